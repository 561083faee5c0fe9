#pragma once

#include "notebook/Notebook.h"
#include "notebook/widgets/ProblemRendering.h"

#include <QWidget>

class NotebookModel;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

inline const QString kNotebookTitle = QStringLiteral("作业本");

// The notebook window (作业本): the problems a student collected from the history, in order,
// each with its title, its text (题目) and the press it came from; moved up and down or
// removed; saved as one file (NotebookFile), opened again, and exported as one PDF or one
// HTML file of the whole homework, the working of each press rendered by the application.
// Unsaved changes are kept until the student says otherwise: closing the window or opening
// another notebook asks first (保存/不保存/取消).
class NotebookWindow : public QWidget {
    Q_OBJECT

  public:
    // A window for a new, unsaved notebook; render gives each press's working to the exports.
    explicit NotebookWindow(RenderProblem render = {}, QWidget* parent = nullptr);

    void setRenderProblem(RenderProblem render) { render_ = std::move(render); }
    const Notebook& notebook() const;
    // The notebook's file, empty until it is saved or opened.
    const QString& filePath() const { return path_; }
    // Its name in the title and the exports: the file's name without extension, or "作业本".
    QString documentName() const;

    // Shows the window, brings it to the front and gives the list the keyboard.
    void open();

    // Opens the notebook at path in place of this one (without asking about unsaved
    // changes: openWithDialog asks). A file that cannot be opened is refused with a message
    // that says why; the notebook shown stays as it was.
    bool openFile(const QString& path);
    // Saves the notebook as path, which becomes its file; a message says why it could not.
    bool saveTo(const QString& path);
    // Write the whole notebook; return whether the file was written.
    bool exportPdf(const QString& path) const;
    bool exportHtml(const QString& path) const;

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
                          bool (NotebookWindow::*write)(const QString&) const);

    RenderProblem render_;
    QString path_;
    NotebookModel* model_;
    QListView* list_;
    QLineEdit* title_;
    QPlainTextEdit* problemText_;
    QLabel* source_;
    QPushButton* moveUp_;
    QPushButton* moveDown_;
    QPushButton* remove_;
};
