#include "table/FactorTableWindow.h"
#include "tests/support/Exports.h"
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
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    FactorTableWindow* table = FactorTableWindow::Of(main.get());

    template <class Control> Control* find(const char* name) {
        return table->findChild<Control*>(QString::fromLatin1(name));
    }
};

TEST(FactorTableWindow, OneNonModalWindowPerMainWindow) {
    auto first = std::make_unique<QWidget>();
    auto* field = new QWidget(first.get());
    QWidget second;
    QPointer<FactorTableWindow> table = FactorTableWindow::Of(first.get());
    EXPECT_EQ(FactorTableWindow::Of(field), table);
    EXPECT_NE(FactorTableWindow::Of(&second), table);
    EXPECT_EQ(table->objectName(), "FactorTable");
    EXPECT_EQ(table->windowTitle(), "系数表");
    EXPECT_FALSE(table->isModal());
    first.reset();
    EXPECT_TRUE(table.isNull());
}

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
         "连续复利终值系数表 e^(rn)"},
        {"a rate held in single precision", FactorKind::AnnuityPresent, double(2.55f), 3,
         "i = 2.55% / n = 3", "2.8533", "年金现值系数表 (P/A, i, n)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        ASSERT_TRUE(f.table->showCell(row.kind, row.rate, row.periods));
        EXPECT_TRUE(f.table->isVisible());
        EXPECT_EQ(f.find<QComboBox>("FactorTableKind")->currentText(),
                  QString::fromUtf8(row.kindItem));
        QTableView* view = f.table->view();
        ASSERT_EQ(SelectedHeaders(view), QStringList{row.headers});
        EXPECT_EQ(view->currentIndex().data().toString(), row.shown);
        EXPECT_TRUE(InView(view, view->currentIndex()));
    }
}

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
    f.find<QComboBox>("FactorTableKind")->setCurrentIndex(0);
    EXPECT_TRUE(f.table->model()->marked().empty());
    EXPECT_EQ(f.table->model()->caption(), "(F/P, i, n)");
}

TEST(FactorTableWindow, RangeFieldsShapeTheTable) {
    Fixture f;
    f.find<QComboBox>("FactorTableKind")->setCurrentIndex(3);
    f.find<QDoubleSpinBox>("FactorTableFirstRate")->setValue(0.01);
    f.find<QDoubleSpinBox>("FactorTableRateStep")->setValue(0.01);
    // A thousand columns at the most: from 0.01 % by 0.01 % the last rate stops at 10 %.
    f.find<QDoubleSpinBox>("FactorTableLastRate")->setValue(20);
    f.find<QSpinBox>("FactorTableFirstPeriod")->setValue(0);
    f.find<QSpinBox>("FactorTableLastPeriod")->setValue(1000);
    f.find<QSpinBox>("FactorTableDecimals")->setValue(6);
    const FactorTableModel* model = f.table->model();
    EXPECT_EQ(model->columnCount(), 1000);
    EXPECT_EQ(model->rowCount(), 1001);
    EXPECT_EQ(model->rateHeader(999), "i = 10%");
    EXPECT_EQ(model->periodHeader(1000), "n = 1000");
    EXPECT_EQ(model->valueText(360, 0), "353.579703");
    EXPECT_EQ(f.find<QWidget>("FactorTableCaption")->property("text").toString(), "(P/A, i, n)");
}

TEST(FactorTableWindow, CopiesTheSelectionAsTextAndHtml) {
    const struct {
        const char* name;
        std::function<void(Fixture&)> copy;
    } rows[] = {
        {"the button", [](Fixture& f) { f.find<QPushButton>("FactorTableCopy")->click(); }},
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
        QGuiApplication::clipboard()->clear();
        row.copy(f);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->text(), "3.7908\t3.6959\n4.3553\t4.2305");
        ASSERT_TRUE(copied->hasHtml());
        EXPECT_TRUE(copied->html().contains("<caption>年金现值系数表 (P/A, i, n)</caption>"));
        EXPECT_TRUE(copied->html().contains("<th>i = 11%</th>"));
        EXPECT_TRUE(copied->html().contains("<th>n = 6</th><td align=\"right\">4.3553</td>"));
    }
}

TEST(FactorTableWindow, ExportsCsvWithBomAndHeaders) {
    Fixture f;
    f.table->applySettings({FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4});
    QTemporaryDir dir;
    const QString path = dir.filePath("年金现值系数表.csv");
    ASSERT_TRUE(f.table->exportCsv(path));
    const QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"(P/A, i, n)\",i = 1%,i = 2%,"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 51);
    EXPECT_TRUE(lines[0].endsWith(",i = 29%,i = 30%"));
    EXPECT_TRUE(lines[5].startsWith("n = 5,4.8534,"));
    EXPECT_EQ(lines[5].split(',')[10], "3.7908");
    EXPECT_TRUE(lines[50].startsWith("n = 50,"));
}

TEST(FactorTableWindow, ExportsPdfPagesLikeAPrintedAppendix) {
    const struct {
        const char* name;
        FactorTableSettings settings;
        int pages;
    } rows[] = {
        {"one cell", {FactorKind::AnnuityPresent, {500, 100, 500}, {10, 1, 10}, 4}, 1},
        {"the textbook's 30 rates by 50 periods",
         {FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4},
         3},
        {"25 rates by 120 periods, ten decimals",
         {FactorKind::SingleSumFuture, {100, 100, 2500}, {1, 1, 120}, 10},
         9},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.table->applySettings(row.settings);
        const QString path = dir.filePath("table.pdf");
        ASSERT_TRUE(f.table->exportPdf(path));
        const QByteArray pdf = FileBytes(path);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(PdfPages(pdf), row.pages);
    }
}

TEST(FactorTableWindow, ExportToAFolderThatIsNotThereFails) {
    Fixture f;
    EXPECT_FALSE(f.table->exportCsv("/nonexistent/folder/table.csv"));
    EXPECT_FALSE(f.table->exportPdf("/nonexistent/folder/table.pdf"));
}

// While alive, answers the save dialog with a path and records any message box, closing
// it. A dialog that does not take the path is cancelled after a few tries, so that a click
// always returns.
class SaveDialogAnswerer {
  public:
    explicit SaveDialogAnswerer(const QString& path) {
        QObject::connect(&timer_, &QTimer::timeout, [this, path] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // The dialog's name field, typed into: selectFile leaves a focused field as is.
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    name->setText(path);
                else
                    dialog->selectFile(path);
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
         "FactorTableExportCsv",
         dir.filePath("table"),
         dir.filePath("table.csv"),
         "\xEF\xBB\xBF",
         {}},
        {"PDF, the suffix added",
         "FactorTableExportPdf",
         dir.filePath("table"),
         dir.filePath("table.pdf"),
         "%PDF",
         {}},
        {"a folder that is not there",
         "FactorTableExportCsv",
         dir.filePath("no/table.csv"),
         {},
         {},
         {"文件未能保存：" + dir.filePath("no/table.csv")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        SaveDialogAnswerer answerer(row.answer);
        f.find<QPushButton>(row.button)->click();
        EXPECT_EQ(answerer.messages(), row.messages);
        if (!row.written.isEmpty()) {
            EXPECT_TRUE(FileBytes(row.written).startsWith(row.start));
        }
    }
}

// The name of the control that has the keyboard: a spin box's, not its inner line's.
QString Focused() {
    QWidget* widget = QApplication::focusWidget();
    while (widget && widget->objectName().startsWith("qt_"))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

TEST(FactorTableWindow, TabVisitsChoiceRangesTableAndButtons) {
    Fixture f;
    f.table->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.table));
    f.find<QComboBox>("FactorTableKind")->setFocus();
    QStringList visited{Focused()};
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << Focused();
    }
    EXPECT_EQ(visited,
              (QStringList{"FactorTableKind", "FactorTableFirstRate", "FactorTableRateStep",
                           "FactorTableLastRate", "FactorTableFirstPeriod", "FactorTableLastPeriod",
                           "FactorTableDecimals", "FactorTableView", "FactorTableCopy",
                           "FactorTableExportCsv", "FactorTableExportPdf"}));
}

// What a screen reader is given for the table and a cell.
TEST(FactorTableWindow, CellsReadOutTheirFactor) {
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
