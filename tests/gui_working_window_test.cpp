#include "names/WorkingWindowNames.h"
#include "working/ShowWorking.h"
#include "working/WorkingChart.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScatterSeries>
#include <QSet>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The present value of n payments of amount at a rate in percent per period.
double seriesPresentValue(double ratePercent, int periods, double amount) {
    // The closed form divides by i, so a rate of 0 % needs its own branch: 360 payments of 600
    // then sum to 600 × 360 = 216000, the sum of the search's first step.
    const double i = ratePercent / 100.0;
    return i == 0.0 ? amount * periods : amount * (1.0 - std::pow(1.0 + i, -periods)) / i;
}

// The rate of 360 payments of 600 against a present value of 80000: the first step of 1 %
// already meets the target, so the reading lies between 0 % and 1 %, far from the root.
calc::Working searchWorking() {
    // The present value the search must meet; the interpolation, the target line and the exact
    // point all use it.
    const double target = 80000.0;
    calc::Working working;
    working.computation = calc::Computation::EqualSeriesRate;
    working.target = calc::SeriesTarget::PresentValue;
    working.inputs = {{calc::Role::Amount, 600.0},
                      {calc::Role::Periods, 360.0},
                      {calc::Role::PresentValue, target}};
    // Steps at 0, 1, 2 and 3 %. The sum is 216000 at 0 % and about 58331 at 1 %, so the target of
    // 80000 is already crossed between the first two steps.
    for (int step = 0; step <= 3; ++step)
        working.steps.push_back({double(step), seriesPresentValue(step, 360, 600.0)});
    const calc::SearchStep before = working.steps[0];
    const calc::SearchStep at = working.steps[1];
    // Linear interpolation along the chord: 0 + (216000 − 80000) / (216000 − 58331) × 1 ≈ 0.8626.
    // This is the " .8626" the tests record as the displayed result, well away from the exact root
    // near 0.686.
    const double reading =
        before.step + (before.sum - target) / (before.sum - at.sum) * (at.step - before.step);
    working.interpolation = calc::Interpolation{before, at, target, reading};
    calc::ExactSolution exact;
    exact.question = {
        calc::ExactQuestion::Kind::EqualSeriesRate, calc::SeriesTarget::PresentValue,   360,
        {calc::Decimal::Make(false, "6", 2)},       calc::Decimal::Make(false, "8", 4), {}};
    exact.monotone = true;
    calc::ExactRoot root;
    // Read as digits times ten to the exponent, the value agrees with approximate. leftSide, read
    // the same way, is 80000.00, the target the root satisfies.
    root.value = calc::Decimal{false, "685998148446", -12};
    root.approximate = 0.685998148446;
    root.leftSide = calc::Decimal{false, "8000000", -2};
    exact.roots = {root};
    // The working keeps the same question the exact solution answers.
    working.question = exact.question;
    working.exact = exact;
    // The result is the interpolated reading, not the exact root; the window's text is expected to
    // hold the displayed " .8626".
    working.result = reading;

    // The chart holds 61 curve points from 0 to 3 % in steps of 0.05. It also has the four steps,
    // a horizontal target, the chord across the bracket, the reading on the target line and the
    // exact point. This is everything the "search" chart case expects to find.
    calc::ChartData& chart = working.chart;
    chart.xAxis = calc::Role::SearchRate;
    chart.yAxis = calc::Role::PresentValue;
    for (int k = 0; k <= 60; ++k)
        chart.curve.push_back({k * 0.05, seriesPresentValue(k * 0.05, 360, 600.0)});
    for (const calc::SearchStep& step : working.steps)
        chart.steps.push_back({step.step, step.sum});
    chart.target = target;
    chart.chord = {{before.step, before.sum}, {at.step, at.sum}};
    chart.reading = calc::ChartPoint{reading, target};
    chart.exact = {calc::ChartPoint{0.6860, target}};
    return working;
}

// The future-value factor (F/P, 10 %, 5) over the periods 0 … 5.
calc::Working factorWorking() {
    // (F/P, 10 %, 5) = 1.1^5 = 1.61051, the " 1.61051" the tests record. The working sets no
    // target, so the chart test skips its target checks for it.
    calc::Working working;
    working.computation = calc::Computation::CompoundFutureFactor;
    working.inputs = {{calc::Role::Rate, 10.0}, {calc::Role::Periods, 5.0}};
    working.result = std::pow(1.1, 5);
    working.chart.xAxis = calc::Role::Periods;
    working.chart.yAxis = calc::Role::Answer;
    // Six curve points, n = 0 … 5; SkipsPointsThatAreNotFinite counts on exactly six finite
    // points.
    for (int n = 0; n <= 5; ++n)
        working.chart.curve.push_back({double(n), std::pow(1.1, n)});
    working.chart.reading = calc::ChartPoint{5.0, std::pow(1.1, 5)};
    return working;
}

// A stand-in for the main window: two calculator groups, each with an input and a result
// field and its record, and one field outside any group.
struct Fixture {
    // The groups, fields and records below are created without owners, then placed in this
    // window's layouts or parented to a group, so Qt deletes them with the window.
    QWidget window;
    QGroupBox* rateGroup;
    QLineEdit* rateInput;
    QLineEdit* rateResult;
    WorkingRecord* rateRecord;
    QGroupBox* factorGroup;
    QLineEdit* factorInput;
    QLineEdit* factorResult;
    WorkingRecord* factorRecord;
    QLineEdit* outside;

    // The window is shown and waited on until active, so that key clicks and checks of the active
    // window start from it. The focus in rateInput is where a test expects the keyboard to come
    // back.
    Fixture() {
        window.setObjectName(QStringLiteral("Fixture"));
        auto* layout = new QVBoxLayout(&window);
        addGroup(layout, QStringLiteral("等额系列求利率"), rateGroup, rateInput, rateResult,
                 rateRecord);
        addGroup(layout, QStringLiteral("单利和复利"), factorGroup, factorInput, factorResult,
                 factorRecord);
        outside = new QLineEdit;
        layout->addWidget(outside);
        rateInput->setText(QStringLiteral("600"));
        factorInput->setText(QStringLiteral("10"));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        rateInput->setFocus();
    }

    // The caption serves as both the group's title and the record's name; the working window's
    // title is kWorkingTitlePrefix plus that caption. The record is parented to the group, and the
    // action is given the result field, whose context menu then carries it.
    static void addGroup(QVBoxLayout* layout, const QString& caption, QGroupBox*& group,
                         QLineEdit*& input, QLineEdit*& result, WorkingRecord*& record) {
        group = new QGroupBox(caption);
        auto* fields = new QVBoxLayout(group);
        input = new QLineEdit;
        result = new QLineEdit;
        fields->addWidget(input);
        fields->addWidget(result);
        layout->addWidget(group);
        record = new WorkingRecord(caption, group);
        AddShowWorkingAction(group, record, {result});
    }

    // Presses the working key with the focus in field, as the user would.
    WorkingWindow* pressShowWorking(QLineEdit* field) {
        // Only the first key of the shortcut is clicked, with the focus in field. The action's
        // context is the widget with its children, so the click acts only when field lies inside a
        // group.
        field->setFocus();
        QTest::keyClick(field, ShowWorkingShortcut()[0].key());
        return openWorkingWindow();
    }

    // Returns nullptr when no working window has been opened, when it was hidden or closed, or
    // when the widget so named is not a WorkingWindow.
    WorkingWindow* openWorkingWindow() {
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (topLevel->objectName() == working_window::kWindow && topLevel->isVisible())
                return qobject_cast<WorkingWindow*>(topLevel);
        return nullptr;
    }
};

// The order in which Tab walks the fixture's controls.
QList<QWidget*> focusChain(QWidget* start) {
    // Follows nextInFocusChain until it comes back to start; the cap of 100 ends the walk if it
    // never returns.
    QList<QWidget*> chain{start};
    for (QWidget* next = start->nextInFocusChain(); next != start && chain.size() < 100;
         next = next->nextInFocusChain())
        chain << next;
    return chain;
}

QStringList seriesNames(const QChart& chart) {
    QStringList names;
    for (const QAbstractSeries* series : chart.series())
        names << series->name();
    return names;
}

// Gives the first series with that name, or nullptr when there is none or it is not of type
// Series.
template <typename Series> Series* seriesNamed(const QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series())
        if (series->name() == name)
            return qobject_cast<Series*>(series);
    return nullptr;
}

// Whether the window shows the working titled title, and the result as it was displayed:
// the title on the first line, the displayed digits further down.
testing::AssertionResult Shows(const WorkingWindow* working, const char* title,
                               const char* displayed) {
    // The title must fill the whole first line, hence the newline after it. displayed is trimmed,
    // so " .8626" matches ".8626" anywhere in the text.
    const QString text = working->text();
    if (text.startsWith(QString::fromUtf8(title) + QLatin1Char('\n')) &&
        text.contains(QString::fromLatin1(displayed).trimmed()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << text.toStdString();
}

// How far the scale factor under test enlarges what is drawn.
qreal expectedPixelRatio() {
    // An unset or unreadable QT_SCALE_FACTOR counts as 1.0; with "2" the grab is expected at twice
    // the view's size.
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

TEST(WorkingWindow, ActionIsInTheGroupAndInTheResultFieldsMenu) {
    Fixture ui;
    // Only direct children of the group are searched, so the action found is the group's own
    // action.
    auto* action =
        ui.rateGroup->findChild<QAction*>(working_window::kShowAction, Qt::FindDirectChildrenOnly);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), kShowWorkingText);
    EXPECT_EQ(action->shortcut(), ShowWorkingShortcut());
    EXPECT_EQ(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    EXPECT_TRUE(ui.rateGroup->actions().contains(action));
    EXPECT_TRUE(ShowWorkingHint().contains(ShowWorkingShortcut().toString()));

    // The signal is emitted directly rather than by a mouse click; the menu it opens is then the
    // active popup.
    emit ui.rateResult->customContextMenuRequested(QPoint(4, 4));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    EXPECT_EQ(entries.last(), action);
    // The standard entries stay, then a separator and the working.
    const std::unique_ptr<QMenu> standard(ui.rateResult->createStandardContextMenu());
    // Two more entries than the standard menu: the separator and the working action, both at the
    // end.
    ASSERT_EQ(entries.size(), standard->actions().size() + 2);
    for (qsizetype i = 0; i < standard->actions().size(); ++i)
        EXPECT_EQ(entries[i]->text(), standard->actions()[i]->text()) << i;
    EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
    entries.last()->trigger();
    menu->close();
    WorkingWindow* working = ui.openWorkingWindow();
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->record(), ui.rateRecord);
}

// F2 opens the working and gives it the keyboard; F2 or Esc there gives the keyboard back to
// the field it came from. The main window's fields and focus chain stay as they were.
TEST(WorkingWindow, ShortcutOpensItAndGivesTheKeyboardBack) {
    // Each key gets a fresh Fixture, so the Esc run does not start from the F2 run's window.
    for (const Qt::Key back : {Qt::Key_F2, Qt::Key_Escape}) {
        SCOPED_TRACE(back == Qt::Key_F2 ? "F2" : "Esc");
        Fixture ui;
        // Recording before opening means the window opens on the search working rather than on
        // kNotComputedText.
        ui.rateRecord->record(searchWorking(), QStringLiteral(" .8626"));
        const QList<QWidget*> chainBefore = focusChain(ui.rateInput);
        const QString inputBefore = ui.rateInput->text();
        const QString resultBefore = ui.rateResult->text();

        WorkingWindow* working = ui.pressShowWorking(ui.rateInput);
        ASSERT_NE(working, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(working));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == working; }));
        EXPECT_EQ(QApplication::focusWidget(), working->textView());
        EXPECT_FALSE(working->isModal());
        EXPECT_TRUE(working->isWindow());
        EXPECT_EQ(working->windowTitle(), kWorkingTitlePrefix + QStringLiteral("等额系列求利率"));

        QTest::keyClick(working->textView(), back);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &ui.window; }));
        EXPECT_EQ(ui.window.focusWidget(), ui.rateInput);
        // F2 returns the keyboard and leaves the window visible; Esc returns it and hides the
        // window.
        EXPECT_EQ(working->isVisible(), back == Qt::Key_F2);
        EXPECT_EQ(focusChain(ui.rateInput), chainBefore);
        EXPECT_EQ(ui.rateInput->text(), inputBefore);
        EXPECT_EQ(ui.rateResult->text(), resultBefore);
    }
}

TEST(WorkingWindow, ShortcutActsOnlyInsideAGroup) {
    Fixture ui;
    // The outside field is in no group, so the shortcut finds no action and no window opens.
    EXPECT_EQ(ui.pressShowWorking(ui.outside), nullptr);
}

TEST(WorkingWindow, FollowsTheGroupsPressesAndItsReset) {
    Fixture ui;
    WorkingWindow* working = ui.pressShowWorking(ui.rateResult);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->text(), kNotComputedText);
    EXPECT_TRUE(working->chartView()->chart()->series().isEmpty());

    // The window is already open, so the record updates it in place. The chart, empty before the
    // press, now has series.
    ui.rateRecord->record(searchWorking(), QStringLiteral(" .8626"));
    EXPECT_TRUE(Shows(working, "等额系列求利率（根据现值）", " .8626"));
    EXPECT_FALSE(working->chartView()->chart()->series().isEmpty());

    calc::Working next = searchWorking();
    // Only the target changes, yet the title line changes with it, and the earlier " .8626" must
    // be gone.
    next.target = calc::SeriesTarget::FutureValue;
    ui.rateRecord->record(next, QStringLiteral(" 1.5"));
    EXPECT_TRUE(Shows(working, "等额系列求利率（根据终值，各期期初付款）", " 1.5"));
    EXPECT_FALSE(working->text().contains(QStringLiteral(".8626")));

    // Clearing the record brings back the not-computed text and an empty chart.
    ui.rateRecord->clear();
    EXPECT_EQ(working->text(), kNotComputedText);
    EXPECT_TRUE(working->chartView()->chart()->series().isEmpty());
}

TEST(WorkingWindow, OpenedFromAnotherGroupItFollowsThatGroup) {
    Fixture ui;
    ui.rateRecord->record(searchWorking(), QStringLiteral(" .8626"));
    ui.factorRecord->record(factorWorking(), QStringLiteral(" 1.61051"));

    WorkingWindow* first = ui.pressShowWorking(ui.rateInput);
    ASSERT_NE(first, nullptr);
    WorkingWindow* second = ui.pressShowWorking(ui.factorInput);
    // Opening from the second group reuses the same window and retitles it.
    EXPECT_EQ(second, first) << "one working window per main window";
    EXPECT_EQ(second->windowTitle(), kWorkingTitlePrefix + QStringLiteral("单利和复利"));
    EXPECT_TRUE(Shows(second, "复利终值系数", " 1.61051"));

    // The window now follows the factor group, so clearing the rate group's record leaves its text
    // alone.
    ui.rateRecord->clear(); // the group no longer followed
    EXPECT_TRUE(Shows(second, "复利终值系数", " 1.61051"));
}

TEST(WorkingWindow, ClosedWindowShowsTheLatestPressWhenOpenedAgain) {
    Fixture ui;
    WorkingWindow* working = ui.pressShowWorking(ui.factorInput);
    ASSERT_NE(working, nullptr);
    // The record is updated while the window is closed; reopening must show this latest press.
    working->close();
    ui.factorRecord->record(factorWorking(), QStringLiteral(" 1.61051"));
    EXPECT_EQ(ui.pressShowWorking(ui.factorInput), working);
    EXPECT_TRUE(Shows(working, "复利终值系数", " 1.61051"));
}

// However the splitter is set, the text keeps a readable width beside the chart, and the
// chart its size beside the text.
TEST(WorkingWindow, TextAndChartKeepReadableSizes) {
    Fixture ui;
    ui.rateRecord->record(searchWorking(), QStringLiteral(" .8626"));
    WorkingWindow* working = ui.pressShowWorking(ui.rateInput);
    ASSERT_NE(working, nullptr);
    auto* splitter = working->findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    // The splitter cannot collapse a pane; dragging either extreme still leaves at least 320
    // pixels for the text and 420 for the chart.
    EXPECT_FALSE(splitter->childrenCollapsible());
    splitter->setSizes({0, 5000});
    EXPECT_GE(working->textView()->width(), 320);
    splitter->setSizes({5000, 0});
    EXPECT_GE(working->chartView()->width(), 420);
}

TEST(WorkingWindow, CopyPutsTheTextOnTheClipboardAsUtf8AndHtml) {
    Fixture ui;
    ui.rateRecord->record(searchWorking(), QStringLiteral(" .8626"));
    WorkingWindow* working = ui.pressShowWorking(ui.rateInput);
    ASSERT_NE(working, nullptr);
    // Clearing first means clipboard data left by an earlier test cannot make the checks pass.
    QGuiApplication::clipboard()->clear();

    QPushButton* copy = nullptr;
    // The copy button is found by its caption alone, not by object name.
    for (QPushButton* button : working->findChildren<QPushButton*>())
        if (button->text() == kCopyCaption)
            copy = button;
    ASSERT_NE(copy, nullptr);
    copy->click();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), working->text());
    EXPECT_EQ(QString::fromUtf8(data->data(QStringLiteral("text/plain;charset=utf-8"))),
              working->text());
    EXPECT_TRUE(data->html().contains(QStringLiteral("<p")));
    EXPECT_TRUE(data->html().contains(QStringLiteral("等额系列求利率（根据现值）")));
}

TEST(WorkingWindow, SavesTheChartAsPng) {
    Fixture ui;
    ui.rateRecord->record(searchWorking(), QStringLiteral(" .8626"));
    WorkingWindow* working = ui.pressShowWorking(ui.rateInput);
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(working));
    bool saveButton = false;
    for (QPushButton* button : working->findChildren<QPushButton*>())
        saveButton |= button->text() == kSaveChartCaption;
    EXPECT_TRUE(saveButton);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("图表.png"));
    // The file is written as PNG at a fixed 1600 × 1000 whatever the screen scale. A path inside a
    // directory that does not exist makes saveChart return false.
    ASSERT_TRUE(working->saveChart(path));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    // The same size at any scale of the screen.
    EXPECT_EQ(image.size(), QSize(1600, 1000));

    EXPECT_FALSE(working->saveChart(folder.filePath(QStringLiteral("无此目录/图表.png"))));
}

// One expected chart: the series names, which line series draws the curve, and which scatter
// series holds the reading.
struct ChartCase {
    const char* name;
    calc::Working working;
    QStringList series;
    QString curveSeries;
    QString readingSeries;
};

TEST(WorkingChart, DrawsWhatTheWorkingHolds) {
    const ChartCase cases[] = {
        {"search",
         searchWorking(),
         {kValueFunctionSeries, kTargetSeries, kStepsSeries, kChordSeries, kReadingSeries,
          kExactSeries},
         kValueFunctionSeries,
         kReadingSeries},
        {"factor",
         factorWorking(),
         {kFactorCurveSeries, kAnswerSeries},
         kFactorCurveSeries,
         kAnswerSeries},
    };
    for (const ChartCase& row : cases) {
        SCOPED_TRACE(row.name);
        const calc::ChartData& data = row.working.chart;
        // Drawn with both axis titles and the whole curve in view; unique_ptr owns the chart.
        std::unique_ptr<QChart> chart(MakeWorkingChart(
            data, QStringLiteral("横轴 (期)"), QStringLiteral("纵轴"), {}, ChartSpan::WholeCurve));
        // Both lists are sorted, so only the set of series names counts, not the order of drawing.
        QStringList names = seriesNames(*chart), expected = row.series;
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected);

        const auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_TRUE(x->titleText().startsWith(QStringLiteral("横轴 (期)")));
        EXPECT_TRUE(y->titleText().startsWith(QStringLiteral("纵轴")));
        EXPECT_EQ(x->titleFont().family(), QApplication::font().family());
        EXPECT_EQ(chart->legend()->font().family(), QApplication::font().family());
        // Every point drawn lies inside the axes.
        for (const calc::ChartPoint& point : data.curve) {
            EXPECT_TRUE(x->min() <= point.x && point.x <= x->max()) << point.x;
            EXPECT_TRUE(y->min() <= point.y && point.y <= y->max()) << point.y;
        }

        const auto* curve = seriesNamed<QLineSeries>(*chart, row.curveSeries);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->count(), qsizetype(data.curve.size()));
        const auto* reading = seriesNamed<QScatterSeries>(*chart, row.readingSeries);
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(reading->points(), QList<QPointF>{QPointF(data.reading->x, data.reading->y)});
        // The factor case has no target, and with it no chord, steps or exact point, so its checks
        // end here.
        if (!data.target)
            continue;

        const auto* target = seriesNamed<QLineSeries>(*chart, kTargetSeries);
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->count(), 2);
        // The target line runs the full width of the horizontal axis at the height of the target.
        EXPECT_EQ(target->at(0), QPointF(x->min(), *data.target));
        EXPECT_EQ(target->at(1), QPointF(x->max(), *data.target));
        const auto* chord = seriesNamed<QLineSeries>(*chart, kChordSeries);
        ASSERT_NE(chord, nullptr);
        EXPECT_EQ(chord->points(), (QList<QPointF>{{data.chord[0].x, data.chord[0].y},
                                                   {data.chord[1].x, data.chord[1].y}}));
        EXPECT_TRUE(chord->pointsVisible());
        EXPECT_EQ(seriesNamed<QScatterSeries>(*chart, kStepsSeries)->count(),
                  qsizetype(data.steps.size()));
        EXPECT_EQ(seriesNamed<QScatterSeries>(*chart, kExactSeries)->points(),
                  QList<QPointF>{QPointF(data.exact[0].x, data.exact[0].y)});
    }
}

TEST(WorkingChart, SkipsPointsThatAreNotFinite) {
    // One infinite y and one NaN x are appended; the curve must keep only the original six points,
    // and the vertical axis must stay finite.
    calc::ChartData data = factorWorking().chart;
    data.curve.push_back({6.0, INFINITY});
    data.curve.push_back({NAN, 1.0});
    std::unique_ptr<QChart> chart(MakeWorkingChart(data, {}, {}));
    EXPECT_EQ(seriesNamed<QLineSeries>(*chart, kFactorCurveSeries)->count(), 6);
    const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(std::isfinite(y->max()));
}

// Runs once at the normal scale and once at twice it (a second test entry).
TEST(WorkingChart, GrabbedOffscreenAtTheScreenScale) {
    Fixture ui;
    ui.rateRecord->record(searchWorking(), QStringLiteral(" .8626"));
    WorkingWindow* working = ui.pressShowWorking(ui.rateInput);
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(working));

    QChartView* view = working->chartView();
    const QPixmap grab = view->grab();
    ASSERT_FALSE(grab.isNull());
    // The grab carries the screen's scale, so its pixel size is the view's size times that factor.
    EXPECT_EQ(grab.devicePixelRatio(), expectedPixelRatio());
    EXPECT_EQ(grab.size(), view->size() * expectedPixelRatio());
    EXPECT_GE(view->width(), 280);
    EXPECT_GE(view->height(), 200);

    // Something is drawn: far more than a blank background's few colours.
    const QImage image = grab.toImage();
    // Every third pixel in each direction is sampled; more than 20 distinct colours count as
    // something drawn.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
}

} // namespace
