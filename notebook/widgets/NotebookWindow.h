#pragma once

#include "common/WholeFile.h"
#include "notebook/Notebook.h"
#include "notebook/widgets/ProblemRendering.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class ExactPlainText;
class NotebookModel;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

inline const QString kNotebookTitle = QStringLiteral("作业本");

// The file dialogs' filter: "作业本 (*.orvanta-notebook)".
QString NotebookFileFilter();
// Where the file dialogs of a notebook without a file start: the folder a notebook was last
// opened from or saved to in this run, else the user's documents folder.
QString NotebookStartFolder();

// The notebook window (作业本): the problems a student collected from the history, in order,
// each with its title, its text (题目) and the press it came from; moved up and down or
// removed; saved as one file (NotebookFile), opened again, and exported as one PDF or one
// HTML file of the whole homework, the working of each press rendered by the application;
// beside the list, the selected problem's working as the exports show it, rendered when the
// selection changes. Unsaved changes are kept until the student says otherwise: closing the
// window or opening another notebook asks first (保存/不保存/取消). A long opening or export
// shows its progress and can be called off (NotebookProgress).
class NotebookWindow : public QWidget {
    Q_OBJECT

  public:
    // A window for a new, unsaved notebook; render gives each press's working to the exports.
    explicit NotebookWindow(RenderProblem render = {}, QWidget* parent = nullptr);

    void setRenderProblem(RenderProblem render);
    const Notebook& notebook() const;
    // The notebook's file, empty until it is saved or opened.
    const QString& filePath() const { return path_; }
    // Its name in the title and the exports: the file's name without extension, or "作业本".
    QString documentName() const;
    // Where its save, open and export dialogs start: its file's folder, or NotebookStartFolder.
    QString folder() const;

    // Shows the window, brings it to the front and gives the list the keyboard.
    void open();

    // Opens the notebook at path in place of this one (without asking about unsaved
    // changes: openWithDialog asks). A file that cannot be opened is refused with a message
    // that says why; the notebook shown stays as it was, as it does when the reading, off the
    // user-interface thread, is called off.
    bool openFile(const QString& path);
    // Shows a notebook read from path (ReadNotebookWithProgress) in place of this one, path
    // its file.
    void showOpened(const QString& path, const Notebook& notebook);
    // Saves the notebook as path, which becomes its file; a message says why it could not.
    bool saveTo(const QString& path);
    // Write the whole notebook, whole or not at all (WholeFile); say why not. Each problem's
    // working is rendered first, with a progress dialog whose "取消" calls the export off
    // before anything is written: then nothing is, and exportCancelled() says so.
    FileWritten exportPdf(const QString& path) const;
    FileWritten exportHtml(const QString& path) const;
    bool exportCancelled() const { return exportCancelled_; }

  public slots:
    // Adds a press as the last problem ("第 n 题"), selected for its text to be written.
    void addEntry(const PressEntry& entry);
    // 保存: to its file, or where the student chooses when it has none yet.
    bool save();
    bool saveAs();
    void openWithDialog();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* makeEditor();
    QWidget* makeProblemButtons();
    QWidget* makeFileButtons();
    void buildLayout(QWidget* problemButtons, QWidget* editor, QWidget* fileButtons);
    int currentRow() const;
    void showCurrent();
    void moveCurrent(int offset);
    void removeCurrent();
    void setModified(bool modified);
    void showTitle();
    // Asks what to do with unsaved changes; true when the caller may go on.
    bool settleUnsaved();
    void exportWithDialog(const QString& caption, const QString& suffix, const QString& filter,
                          FileWritten (NotebookWindow::*write)(const QString&) const);
    // Every problem's working for an export, given back in order as the writer asks for it;
    // nothing when the person called the export off.
    std::optional<RenderProblem> renderEveryProblem() const;
    // Shows the selected problem's working (renderTimer_ calls it once the selection rests).
    void showWorking();

    RenderProblem render_;
    QString path_;
    NotebookModel* model_;
    QListView* list_;
    QLineEdit* title_;
    QPlainTextEdit* problemText_;
    ExactPlainText* exactText_; // the 题目 as stored, whatever the editor makes of it
    int textRow_ = -1;          // the problem whose 题目 the editor holds
    QLabel* source_;
    QTextBrowser* working_;
    QPushButton* moveUp_;
    QPushButton* moveDown_;
    QPushButton* remove_;
    QTimer renderTimer_;
    // The press whose working is shown, once shown; a render under way waits for its exact
    // solution with the event loop running, so a render asked for meanwhile follows it.
    std::optional<PressEntry> workingShown_;
    bool rendering_ = false;
    QList<std::pair<PressEntry, QString>> renderedLately_; // the latest few, newest last
    mutable bool exportCancelled_ = false;
};
