#pragma once

#include "calc/TextbookFactors.h"
#include "common/WholeFile.h"
#include "table/FactorTableModel.h"

#include <QPointer>
#include <QWidget>
#include <initializer_list>

class QComboBox;
class QLabel;
class QTableView;
class TableRangeFields;

inline const QString kFactorTableTitle = QStringLiteral("系数表");

// The factor tables of a textbook's appendix, for any rates and periods: a choice of the
// six factors, the ranges of rates and periods and the decimals, and the table itself, with
// buttons to copy the selection and export the whole table as CSV or PDF. One non-modal
// window per main window.
class FactorTableWindow : public QWidget {
    Q_OBJECT

  public:
    // The table window of the main window that holds widget, made (hidden) on first use and
    // deleted with that main window.
    static FactorTableWindow* Of(QWidget* widget);

    // The group whose press or link opens the table: the first time, the window opens beside
    // the calculator but never over it, and Esc gives the keyboard back to it.
    void keepInView(QWidget* group);
    // Shows the window, brings it to the front and gives it the keyboard.
    void open();

    // Opens the window at one factor: chooses its table, widens the ranges as little as
    // needed to hold the rate (in percent, also for continuous compounding) and the periods,
    // selects that cell and scrolls it into view. A rate off the table's grid of 0.01 % or
    // outside −99.99 % … 1000 %, or periods not whole or outside 0 … 1000, choose the table
    // only; then it returns false.
    bool showCell(calc::FactorKind kind, double ratePercent, double periods);
    // The same for the two factors around an interpolation at one number of periods: both
    // cells are selected and marked with a background of their own, and both in view.
    bool showBracket(calc::FactorKind kind, double periods, double rate1Percent,
                     double rate2Percent);
    // The same for two numbers of periods at one rate.
    bool showPeriodBracket(calc::FactorKind kind, double ratePercent, double periods1,
                           double periods2);

    // Shows the given table, ranges and decimals in the fields and the table.
    void applySettings(const FactorTableSettings& settings);
    const FactorTableSettings& settings() const { return model_->settings(); }

    FactorTableModel* model() const { return model_; }
    QTableView* view() const { return view_; }

    // Puts the selected cells on the clipboard (what Ctrl+C and "复制" do).
    void copySelection() const;
    // Write the whole table to a file, whole or not at all (WholeFile): a file already at path
    // stays as it was unless the new one was written entire.
    FileWritten exportCsv(const QString& path) const;
    FileWritten exportPdf(const QString& path) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    explicit FactorTableWindow(QWidget* owner);
    void buildLayout(QWidget* buttons);
    QWidget* makeButtons();
    void kindChosen(int index);
    void fieldsChanged();
    void settingsShown();
    bool showCells(calc::FactorKind kind, std::initializer_list<double> ratesPercent,
                   std::initializer_list<double> periods, bool mark);
    void selectCells(const std::vector<TableCell>& cells);
    void exportWithDialog(const QString& caption, const QString& suffix, const QString& filter,
                          FileWritten (FactorTableWindow::*write)(const QString&) const);

    QWidget* owner_;
    QPointer<QWidget> group_;
    QPointer<QWidget> returnFocusTo_;
    bool placed_ = false;
    FactorTableModel* model_;
    QComboBox* kind_;
    TableRangeFields* fields_;
    QLabel* caption_;
    QTableView* view_;
};
