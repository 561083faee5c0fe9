/*
 * Tests for the factor table window, driven through its controls and public calls. Each test
 * builds a Fixture, a bare main widget plus the table window that `FactorTableWindow::Of` attaches
 * to it, and finds controls by the object names in `factor_table`. The tests cover showing and
 * bracketing cells, reshaping the table from the range fields, holding out-of-range typed values
 * with a visible note, copying, CSV and PDF export, the save dialog, tab order and what a screen
 * reader reads. Each case with settings that could leak makes its own Fixture, so every case
 * starts from a fresh window.
 */
#include "names/FactorTableNames.h"
#include "table/FactorTableWindow.h"
#include "tests/support/Exports.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PrintQString.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using calc::FactorKind;

// A stand-in for the calculator's main window and its table window, shown offscreen.
struct Fixture {
    // `main` is declared before `table` because `table`'s initializer calls `main.get()`. Swapping
    // the two members would pass an unconstructed pointer. The window's lifetime follows `main`.
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    FactorTableWindow* table = FactorTableWindow::Of(main.get());

    // Looks the control up by object name among the window's descendants. `findChild` returns null
    // when no child of that type has the name, and most callers dereference the result at once.
    template <class Control> Control* find(const char* name) {
        return table->findChild<Control*>(QString::fromLatin1(name));
    }
};

// `Of` returns one window for a main window and for any widget inside it, and a different window
// for another top-level widget. The window is not modal and is destroyed with its main window.
TEST(FactorTableWindow, OneNonModalWindowPerMainWindow) {
    auto first = std::make_unique<QWidget>();
    auto* field = new QWidget(first.get());
    QWidget second;
    // A `QPointer` rather than a raw pointer, so that after `first` is destroyed the test can see
    // the window is gone instead of holding a dangling address.
    QPointer<FactorTableWindow> table = FactorTableWindow::Of(first.get());
    EXPECT_EQ(FactorTableWindow::Of(field), table);
    EXPECT_NE(FactorTableWindow::Of(&second), table);
    EXPECT_EQ(table->objectName(), factor_table::kWindow);
    EXPECT_EQ(table->windowTitle(), "系数表");
    EXPECT_FALSE(table->isModal());
    first.reset();
    EXPECT_TRUE(table.isNull());
}

// Each case expects `showCell` to show the window, switch the kind combo box to the matching
// table, select exactly the one cell with those headers (value at the default 4 decimals) and
// scroll it into view. For 2.5 %, 360 periods and 50 % r, the window must reshape the table, since
// a fresh one does not show them. The value `double(2.55f)` is 2.5499999523…, yet it must still
// land on the 2.55 % column.
TEST(FactorTableWindow, ShowCellSelectsTheCellInView) {
    const struct {
        const char* name;
        FactorKind kind;
        double rate, periods;
        const char *headers, *shown, *kindItem;
    } rows[] = {
        {"a cell of the textbook table", FactorKind::AnnuityPresent, 10, 5, "i = 10% / n = 5",
         "3.7908", "年金现值系数表 (P/A, i, n)"},
        {"a rate between columns", FactorKind::SingleSumFuture, 2.5, 10, "i = 2.5% / n = 10",
         "1.2801", "复利终值系数表 (F/P, i, n)"},
        {"periods beyond the last row", FactorKind::AnnuityPresent, 0.5, 360, "i = 0.5% / n = 360",
         "166.7916", "年金现值系数表 (P/A, i, n)"},
        {"continuous compounding", FactorKind::ContinuousFuture, 50, 1, "r = 50% / n = 1", "1.6487",
         "连续复利终值系数表 eʳⁿ"},
        {"a rate held in single precision", FactorKind::AnnuityPresent, double(2.55f), 3,
         "i = 2.55% / n = 3", "2.8533", "年金现值系数表 (P/A, i, n)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        ASSERT_TRUE(f.table->showCell(row.kind, row.rate, row.periods));
        EXPECT_TRUE(f.table->isVisible());
        EXPECT_EQ(f.find<QComboBox>(factor_table::kKind)->currentText(),
                  QString::fromUtf8(row.kindItem));
        QTableView* view = f.table->view();
        ASSERT_EQ(SelectedHeaders(view), QStringList{row.headers});
        EXPECT_EQ(view->currentIndex().data().toString(), row.shown);
        EXPECT_TRUE(InView(view, view->currentIndex()));
    }
}

// Each refused call must leave the table at a fresh window's shape of 30 rate columns by 50 period
// rows. The inputs are a rate off the 0.01 % grid, 2.5 periods, 1001 periods (the limit is 1000)
// and −100 % (the floor is −99.99 %).
TEST(FactorTableWindow, ShowCellRefusesWhatNoCellHolds) {
    const struct {
        const char* name;
        double rate, periods;
    } rows[] = {
        {"an interpolated rate", 0.8625664, 360},
        {"periods not whole", 10, 2.5},
        {"periods beyond 1000", 10, 1001},
        {"a rate of -100%", -100, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        EXPECT_FALSE(f.table->showCell(FactorKind::AnnuityFuture, row.rate, row.periods));
        EXPECT_EQ(f.table->settings().kind, FactorKind::AnnuityFuture);
        EXPECT_EQ(f.table->model()->rowCount(), 50);
        EXPECT_EQ(f.table->model()->columnCount(), 30);
    }
}

// `showBracket` takes the periods and then two rates, in either order: 13 then 12.5 still selects
// 12.5 % first. `showPeriodBracket` takes the rate and then two periods. Rates of 0.01 % and 150 %
// would need 14,999 columns at a 0.01 % step, past the 1000-column limit, yet both cells must
// still be selected.
TEST(FactorTableWindow, ShowBracketSelectsAndMarksBothCells) {
    const struct {
        const char* name;
        std::function<bool(FactorTableWindow*)> show;
        QStringList headers;
    } rows[] = {
        {"(P/A, i, 360) around 0% and 1%",
         [](FactorTableWindow* t) { return t->showBracket(FactorKind::AnnuityPresent, 360, 0, 1); },
         {"i = 0% / n = 360", "i = 1% / n = 360"}},
        {"(F/A, i, 20) around 12.5% and 13%",
         [](FactorTableWindow* t) {
             return t->showBracket(FactorKind::AnnuityFuture, 20, 13, 12.5);
         },
         {"i = 12.5% / n = 20", "i = 13% / n = 20"}},
        {"(P/A, i, 10) around 0.01% and 150%, too far apart for a step of 0.01%",
         [](FactorTableWindow* t) {
             return t->showBracket(FactorKind::AnnuityPresent, 10, 0.01, 150);
         },
         {"i = 0.01% / n = 10", "i = 150% / n = 10"}},
        {"(P/A, 8%, n) around 9 and 10 periods",
         [](FactorTableWindow* t) {
             return t->showPeriodBracket(FactorKind::AnnuityPresent, 8, 9, 10);
         },
         {"i = 8% / n = 9", "i = 8% / n = 10"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        ASSERT_TRUE(row.show(f.table));
        QTableView* view = f.table->view();
        EXPECT_EQ(SelectedHeaders(view), row.headers);
        // Every selected cell must carry `MarkedRole` true and be scrolled into view, not just the
        // current one.
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
            EXPECT_TRUE(index.data(FactorTableModel::MarkedRole).toBool())
                << Headers(index).toStdString();
            EXPECT_TRUE(InView(view, index)) << Headers(index).toStdString();
        }
    }
}

// Choosing another table unmarks the cells a bracket marked for the one before.
TEST(FactorTableWindow, AnotherTableDropsTheMarks) {
    Fixture f;
    ASSERT_TRUE(f.table->showBracket(FactorKind::AnnuityPresent, 360, 0, 1));
    // Index 0 of the kind combo box is the (F/P, i, n) table, as the caption check below confirms.
    f.find<QComboBox>(factor_table::kKind)->setCurrentIndex(0);
    EXPECT_TRUE(f.table->model()->marked().empty());
    EXPECT_EQ(f.table->model()->caption(), "(F/P, i, n)");
}

TEST(FactorTableWindow, RangeFieldsShapeTheTable) {
    Fixture f;
    // Index 3 of the kind combo box is (P/A, i, n), the table the caption must show at the end.
    f.find<QComboBox>(factor_table::kKind)->setCurrentIndex(3);
    f.find<QDoubleSpinBox>(factor_table::kFirstRate)->setValue(0.01);
    f.find<QDoubleSpinBox>(factor_table::kRateStep)->setValue(0.01);
    // The last rate, 30 %, moves to 10 % with it, and the note says why.
    EXPECT_EQ(f.find<QLabel>(factor_table::kRangeNote)->text(),
              "终止利率随之改为 10.00 %：一张表最多 1000 个利率，且不低于起始利率。");
    // A thousand columns at the most: from 0.01 % by 0.01 % the last rate stops at 10 %.
    f.find<QDoubleSpinBox>(factor_table::kLastRate)->setValue(20);
    // Periods from 0 to 1000 give 1001 rows, with row 360 holding n = 360.
    f.find<QSpinBox>(factor_table::kFirstPeriod)->setValue(0);
    f.find<QSpinBox>(factor_table::kLastPeriod)->setValue(1000);
    f.find<QSpinBox>(factor_table::kDecimals)->setValue(6);
    // With the rates held at 0.01 % to 10 %, column 999 is the 1000th rate, 0.01 + 999 × 0.01 = 10
    // %. The typed 20 % therefore never reaches the model.
    const FactorTableModel* model = f.table->model();
    EXPECT_EQ(model->columnCount(), 1000);
    EXPECT_EQ(model->rowCount(), 1001);
    EXPECT_EQ(model->rateHeader(999), "i = 10%");
    EXPECT_EQ(model->periodHeader(1000), "n = 1000");
    EXPECT_EQ(model->valueText(360, 0), "353.579703");
    EXPECT_EQ(f.find<QWidget>(factor_table::kCaption)->property("text").toString(), "(P/A, i, n)");
}

// A number typed beyond a field's limits, or with more decimals than it keeps, is not cut
// short keystroke by keystroke (Qt's spin boxes would leave "5000" as "500"): on Return it
// becomes the nearest value the field holds, and a note under the fields says so.
TEST(FactorTableWindow, ATypedValueBeyondItsLimitIsHeldVisibly) {
    const struct {
        const char* name;
        const char* field;
        const char *typed, *shown, *note;
    } rows[] = {
        {"5000 periods", factor_table::kLastPeriod, "5000", "1000",
         "终止期数须在 1 到 1000 之间：输入的 5000 已改为 1000。"},
        {"1500 %", factor_table::kLastRate, "1500", "1000.00 %",
         "终止利率须在 1.00 % 到 1000.00 % 之间：输入的 1500 % 已改为 1000.00 %。"},
        {"below -99.99 %", factor_table::kFirstRate, "-100", "-99.99 %",
         "起始利率须在 -99.99 % 到 1000.00 % 之间：输入的 -100 % 已改为 -99.99 %。"},
        {"12 decimals", factor_table::kDecimals, "12", "10",
         "小数位数须在 2 到 10 之间：输入的 12 已改为 10。"},
        {"a third decimal of a percent, rounded half up", factor_table::kRateStep, "2.345",
         "2.35 %", "利率间隔精确到 0.01 %：输入的 2.345 % 已改为 2.35 %。"},
        {"half a period", factor_table::kFirstPeriod, "2.5", "3",
         "起始期数须为整数：输入的 2.5 已改为 3。"},
    };
    // `open()` shows the window so that focus and key events reach the field. `selectAll` makes
    // the typed text replace the field's contents instead of being inserted into them. The note
    // must start hidden and show only after Return.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.table->open();
        auto* field = f.find<QAbstractSpinBox>(row.field);
        auto* note = f.find<QLabel>(factor_table::kRangeNote);
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isHidden());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, row.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), row.shown);
        EXPECT_EQ(note->text(), QString::fromUtf8(row.note));
        EXPECT_FALSE(note->isHidden());
    }
}

// The table takes what the field holds; the next change without a note clears it.
TEST(FactorTableWindow, AHeldValueShapesTheTable) {
    // With the first period at 1, the held 1000 gives exactly 1000 rows. The Down arrow then steps
    // the field to 999, an ordinary change that must hide the earlier note.
    Fixture f;
    f.table->open();
    auto* last = f.find<QSpinBox>(factor_table::kLastPeriod);
    last->setFocus();
    last->selectAll();
    QTest::keyClicks(last, "5000");
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_EQ(f.table->model()->rowCount(), 1000);
    EXPECT_EQ(f.table->model()->periodHeader(999), "n = 1000");
    QTest::keyClick(last, Qt::Key_Down);
    EXPECT_EQ(f.table->model()->rowCount(), 999);
    EXPECT_TRUE(f.find<QLabel>(factor_table::kRangeNote)->isHidden());
}

// The values are drawn right-aligned in a face whose digits are all one width, so that at
// one number of decimals their points line up (the application's Chinese face draws a
// "1" narrower than a "0").
TEST(FactorTableWindow, DigitsLineUpOnTheirPoints) {
    // Alignment is checked through `TextAlignmentRole` on the model. Digit widths are measured in
    // the view's own font, because that font is what draws the cells.
    Fixture f;
    const QModelIndex cell = f.table->model()->index(0, 0);
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    const QFontMetricsF metrics(f.table->view()->font());
    for (char digit = '1'; digit <= '9'; ++digit)
        EXPECT_EQ(metrics.horizontalAdvance(QChar(digit)), metrics.horizontalAdvance(QChar('0')))
            << digit;
}

// Both the Copy button and Ctrl+C on the view must put the same text and HTML on the clipboard.
// The selection is the 2 × 2 block whose top-left is the (10 %, 5) cell chosen by `showCell`.
TEST(FactorTableWindow, CopiesTheSelectionAsTextAndHtml) {
    const struct {
        const char* name;
        std::function<void(Fixture&)> copy;
    } rows[] = {
        {"the button", [](Fixture& f) { f.find<QPushButton>(factor_table::kCopy)->click(); }},
        {"Ctrl+C in the table",
         [](Fixture& f) { QTest::keyClick(f.table->view(), Qt::Key_C, Qt::ControlModifier); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        ASSERT_TRUE(f.table->showCell(FactorKind::AnnuityPresent, 10, 5));
        QTableView* view = f.table->view();
        const QModelIndex corner = view->currentIndex();
        view->selectionModel()->select(
            QItemSelection(corner, corner.sibling(corner.row() + 1, corner.column() + 1)),
            QItemSelectionModel::ClearAndSelect);
        // Clearing first means a clipboard left over from an earlier copy cannot pass the checks.
        QGuiApplication::clipboard()->clear();
        row.copy(f);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        // The headers as a spreadsheet reads them: rates in percent, periods as numbers.
        EXPECT_EQ(copied->text(), "(P/A, i, n)\t10%\t11%\n"
                                  "5\t3.7908\t3.6959\n"
                                  "6\t4.3553\t4.2305");
        ASSERT_TRUE(copied->hasHtml());
        EXPECT_TRUE(copied->html().contains("<caption>年金现值系数表 (P/A, i, n)</caption>"));
        EXPECT_TRUE(copied->html().contains("<th>i = 11%</th>"));
        EXPECT_TRUE(copied->html().contains("<th>n = 6</th><td align=\"right\">4.3553</td>"));
    }
}

// Settings are {kind, rates in hundredths of a percent as first, step, last, periods as first,
// step, last, decimals}. Here that is 1 % to 30 % by 1 %, periods 1 to 50, at 4 decimals.
TEST(FactorTableWindow, ExportsCsvWithBomAndHeaders) {
    Fixture f;
    f.table->applySettings({FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4});
    QTemporaryDir dir;
    const QString path = dir.filePath("年金现值系数表.csv");
    ASSERT_TRUE(f.table->exportCsv(path));
    const QByteArray bytes = FileBytes(path);
    // Headers a spreadsheet reads as numbers: "1%" is 0.01, "5" is 5.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"(P/A, i, n)\",1%,2%,"));
    // Skips the 3-byte UTF-8 BOM and splits on CRLF. That gives 51 lines, the header plus one per
    // period. In `lines[5]`, field 10 is the 10 % column, matching the 3.7908 that `showCell`
    // shows.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 51);
    EXPECT_TRUE(lines[0].endsWith(",29%,30%"));
    EXPECT_TRUE(lines[5].startsWith("5,4.8534,"));
    EXPECT_EQ(lines[5].split(',')[10], "3.7908");
    EXPECT_TRUE(lines[50].startsWith("50,"));
}

// The CSV is written row after row, not cell by cell as the window shows it: its digits are
// checked on their own, against the exact fractions ((1 + i)^n − 1) / i from Python's
// fractions module, rounded half up.
TEST(FactorTableWindow, ExportsCsvToTheLastDigit) {
    Fixture f;
    // 2 % and 3 % for periods 949 to 951 at 10 decimals. Values like 53836825028382.1415200942
    // have 24 significant digits, more than a double holds, so they must come out exactly.
    f.table->applySettings({FactorKind::AnnuityFuture, {200, 100, 300}, {949, 1, 951}, 10});
    QTemporaryDir dir;
    const QString path = dir.filePath("table.csv");
    ASSERT_TRUE(f.table->exportCsv(path));
    EXPECT_EQ(QString::fromUtf8(FileBytes(path).mid(3)),
              "\"(F/A, i, n)\",2%,3%\r\n"
              "949,7253255957.6753467402,50746371032500.8120653165\r\n"
              "950,7398321077.8288536750,52268762163476.8364272760\r\n"
              "951,7546287500.3854307485,53836825028382.1415200942\r\n");
}

TEST(FactorTableWindow, ExportToAFolderThatIsNotThereFails) {
    Fixture f;
    // Each export returns a `FileWritten` that tests as false when the target folder does not
    // exist.
    EXPECT_FALSE(f.table->exportCsv("/nonexistent/folder/table.csv"));
    EXPECT_FALSE(f.table->exportPdf("/nonexistent/folder/table.pdf"));
}

// Each export is written whole or not at all: alone in its folder once written, and on a disk
// filled to the last byte it says so and leaves the earlier file of its name as it was.
TEST(FactorTableWindow, ExportsAreWholeOrNothing) {
    const struct {
        const char* name;
        // A pointer to either const export member, so that one loop can run the same checks on
        // both CSV and PDF.
        FileWritten (FactorTableWindow::*write)(const QString&) const;
        QByteArray start;
    } rows[] = {
        {"年金现值系数表.csv", &FactorTableWindow::exportCsv, "\xEF\xBB\xBF\"(P/A, i, n)\""},
        {"年金现值系数表.pdf", &FactorTableWindow::exportPdf, "%PDF"},
    };
    Fixture f;
    f.table->applySettings({FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4});
    // Wraps a row's member pointer into a path-taking callable. It captures `row` by reference,
    // which is fine because `rows` outlives every call.
    const auto writer = [&f](const auto& row) {
        return [&f, &row](const QString& path) { return (f.table->*row.write)(path); };
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ExpectWrittenAlone(folder.path(), row.name, writer(row), row.start);
    }
    // The skip comes after the first loop, so the alone-in-its-folder checks run even where no
    // full disk can be set up.
    if (const QString skip = FullDisk().skipReason(); !skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectWholeOrNothingOnAFullDisk(FullDisk(), row.name, writer(row), row.start);
    }
}

// While alive, answers the save dialog with a path and records any message box, closing
// it. A dialog that does not take the path is cancelled after a few tries, so that a click
// always returns.
class SaveDialogAnswerer {
  public:
    // Polls every 20 ms for the active modal widget. The button click under test blocks in the
    // dialog's own event loop, and the timer fires inside that loop. The path is typed into the
    // name field when the field exists, then the dialog is accepted so its own checks run. Message
    // boxes are recorded and closed.
    explicit SaveDialogAnswerer(const QString& path) {
        QObject::connect(&timer_, &QTimer::timeout, [this, path] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // The dialog's name field, typed into: selectFile leaves a focused field as is.
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    name->setText(path);
                else
                    dialog->selectFile(path);
                // `tries_` counts across every dialog seen while this answerer lives. The fifth
                // appearance is rejected, so a dialog that keeps refusing the path cannot block
                // the click forever.
                if (++tries_ < 5)
                    static_cast<QDialog*>(dialog)->accept(); // the dialog's own check runs
                else
                    dialog->reject();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages_ << box->text();
                box->close();
            }
        });
        timer_.start(20);
    }

    const QStringList& messages() const { return messages_; }

  private:
    QTimer timer_;
    int tries_ = 0;
    QStringList messages_;
};

// Given a bare name, the dialog flow must add the suffix of the chosen format. A path under a
// missing folder must produce exactly one message box naming the folder problem and the path.
TEST(FactorTableWindow, ExportButtonsAskForAFile) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        const char* button;
        QString answer, written;
        QByteArray start;
        QStringList messages;
    } rows[] = {
        {"CSV, the suffix added",
         factor_table::kExportCsv,
         dir.filePath("table"),
         dir.filePath("table.csv"),
         "\xEF\xBB\xBF",
         {}},
        {"PDF, the suffix added",
         factor_table::kExportPdf,
         dir.filePath("table"),
         dir.filePath("table.pdf"),
         "%PDF",
         {}},
        {"a folder that is not there",
         factor_table::kExportCsv,
         dir.filePath("no/table.csv"),
         {},
         {},
         {"文件未能保存：文件夹不存在\n" + dir.filePath("no/table.csv")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        SaveDialogAnswerer answerer(row.answer);
        f.find<QPushButton>(row.button)->click();
        EXPECT_EQ(answerer.messages(), row.messages);
        // A case with no expected file (the missing folder) checks only the messages.
        if (!row.written.isEmpty()) {
            EXPECT_TRUE(FileBytes(row.written).startsWith(row.start));
        }
    }
}

// The name of the control that has the keyboard: a spin box's, not its inner line's.
QString Focused() {
    // Climbs past Qt's internal children, whose names begin "qt_", such as a spin box's inner line
    // edit. The result is the named control, or an empty string when nothing has focus.
    QWidget* widget = QApplication::focusWidget();
    while (widget && widget->objectName().startsWith("qt_"))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

TEST(FactorTableWindow, TabVisitsChoiceRangesTableAndButtons) {
    Fixture f;
    f.table->open();
    // Keyboard focus and Tab moves take effect only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.table));
    f.find<QComboBox>(factor_table::kKind)->setFocus();
    QStringList visited{Focused()};
    // Ten Tabs from the kind combo box must visit all eleven named controls in order, ending at
    // the PDF export button.
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << Focused();
    }
    EXPECT_EQ(
        visited,
        (QStringList{factor_table::kKind, factor_table::kFirstRate, factor_table::kRateStep,
                     factor_table::kLastRate, factor_table::kFirstPeriod, factor_table::kLastPeriod,
                     factor_table::kDecimals, factor_table::kView, factor_table::kCopy,
                     factor_table::kExportCsv, factor_table::kExportPdf}));
}

// What a screen reader is given for the table and a cell.
TEST(FactorTableWindow, CellsReadOutTheirFactor) {
    // The view's accessible name is the full table title. Each cell's name spells out its factor
    // with the rate and periods filled in and its shown value.
    Fixture f;
    ASSERT_TRUE(f.table->showCell(FactorKind::AnnuityPresent, 5, 10));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(f.table->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), "年金现值系数表 (P/A, i, n)");
    QAccessibleTableInterface* table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    const QModelIndex current = f.table->view()->currentIndex();
    QAccessibleInterface* cell = table->cellAt(current.row(), current.column());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "(P/A, 5%, 10) = 7.7217");
}

} // namespace
