// Thousands of presses over every compute button of every group and mode, with field
// texts from realistic numbers to hostile pastes: each press ends in a result text or in
// exactly one message, never a stale result. How long a press takes is measured in the
// benchmarks, not here; the slowest press is only printed.
#include "common/PressCatalogue.h"
#include "names/CoefficientPageNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"
#include "working/PressRun.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace {

// A compute button of the catalogue under its option, as the test presses it.
struct Button {
    // The catalogue row this button was made from; its key, option, result field and
    // promptsAmounts steer each press.
    const press::Row* row;
    int page;           // the tab's index
    // The period list is left out because it is a list chosen by index, not a field given typed
    // text.
    QStringList inputs; // the fields the press reads (not the period list)
    // The unequal panel's reset keeps its last result; every other reset empties the field.
    bool resetKeepsResult = false;
};

// Written into the result field before each press, so a result field the press never touched is
// seen.
const QString kStale = QStringLiteral("stale");

// Every row of the catalogue: the presses are the window's, not a list of the test's own.
std::vector<Button> buttons() {
    // The distinct page names in the order the catalogue first shows them.
    QStringList pages;
    std::vector<Button> all;
    for (const press::Row& row : press::Catalogue()) {
        if (!pages.contains(QString::fromUtf8(row.page)))
            pages << QString::fromUtf8(row.page);
        // The page is the count of distinct pages met so far, this row's own included: rows of the
        // first page seen get 1, the second 2. resetKeepsResult is taken from promptsAmounts, as
        // only the rows that prompt for amounts keep their result.
        Button button{&row, static_cast<int>(pages.size()), {}, row.promptsAmounts};
        for (const press::Input& input : row.inputs)
            if (QLatin1String(input.key) != QLatin1String(unequal_series_rate::kPeriods))
                button.inputs << QString::fromLatin1(input.key);
        all.push_back(button);
    }
    return all;
}

// A seeded source of field texts: the same seed gives the same run of presses, so a failure comes
// back on every run.
class Texts {
  public:
    explicit Texts(std::uint32_t seed) : rng_(seed) {}

    // A uniform integer from 0 to n − 1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<>(0, n - 1)(rng_); }

    // A ten-way draw: four in ten realistic, two extreme, one hostile, one a negated realistic
    // text, one a random real between −1e6 and 1e6, one a whole number from 1 to 40.
    QString any() {
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return realistic();
        case 4:
        case 5:
            return pick(kExtremes);
        case 6:
            return pick(kHostile);
        case 7:
            return QStringLiteral("-") + realistic();
        case 8:
            // Precision 1 to 9 significant digits: 123456.789 with precision 3 prints as
            // "1.23e+05".
            return QString::number(std::uniform_real_distribution<>(-1e6, 1e6)(rng_), 'g',
                                   1 + below(9));
        default:
            return QString::number(below(40) + 1);
        }
    }

  private:
    QString realistic() { return pick(kRealistic); }
    // Each item of a list is equally likely; the list must not be empty.
    QString pick(const QStringList& list) { return list[below(static_cast<int>(list.size()))]; }

    const QStringList kRealistic{"10",  "5",   "12",   "100", "1000", "500", "0.5", "8",   "3",
                                 "2.5", "120", "1500", "700", "6",    "20",  "365", "0.1", "99"};
    // Large and small magnitudes, signed zeros and exponents such as 1e999 that overflow even a
    // double.
    const QStringList kExtremes{"3.4E+38", "1E-45",  "32768",   "32767", "32766", "-100",
                                "-32768",  "1E+38",  "-1E-20",  "1E-20", "0",     "-0",
                                "1e999",   "-1e999", "3.5E+38", "88.8",  "1E-38", "10000"};
    // Full-width digits, thousands separators, a percent sign, hex, blanks, and pastes of 100000
    // nines, a 1 with 100000 spaces and 50000 CJK characters.
    const QStringList kHostile{"nan",
                               "inf",
                               "-inf",
                               "１２",
                               "1,000",
                               "",
                               "abc",
                               "  ",
                               "10%",
                               "1.2.3",
                               "ｅ５",
                               "0x10",
                               QString(100000, QLatin1Char('9')),
                               QStringLiteral("1") + QString(100000, QLatin1Char(' ')),
                               QString(50000, QChar(0x4E00))};
    // The engine's sequence for a seed is fixed by the standard; the distributions on top of it
    // can differ between standard libraries.
    std::mt19937 rng_;
};

// A result text that NumberText can make, behind an optional "0".
bool isResultText(const QString& text) {
    // A blank or minus in the sign place, then 0, a whole number of up to seven digits with an
    // optional fraction not ending in 0, a bare fraction, or one digit with an exponent of two or
    // more digits. " 12.6825", "-.5" and " 1.5E+08" match; " 1.50" and " 12345678" do not.
    static const QRegularExpression shape(
        QStringLiteral("^0?[ -](0|[1-9][0-9]{0,6}(\\.[0-9]*[1-9])?|\\.[0-9]*[1-9]|"
                       "[1-9](\\.[0-9]*[1-9])?E[+-][0-9]{2,})$"));
    return shape.match(text).hasMatch();
}

// The retry message is first: the press loop tells a retry from the other messages by comparing
// with front().
const QStringList kMessages{kRetryMessage, MessageFor(calc::Reason::InputOutOfRange),
                            MessageFor(calc::Reason::ResultOutOfRange),
                            MessageFor(calc::Reason::NoResultInRange)};

TEST(RandomPresses, EveryPressEndsInAResultOrOneMessage) {
    WindowDriver ui;
    QTabBar* tabs = ui.tabBar();
    auto* periodList = ui.find<QComboBox>(unequal_series_rate::kPeriods);
    const std::vector<Button> all = buttons();
    // A fixed seed: the same 3000 presses on every run.
    Texts texts(20261212);
    qint64 slowest = 0;
    std::string slowestContext;
    constexpr int kPresses = 3000;

    for (int press = 0; press < kPresses; ++press) {
        const Button& b = all[static_cast<std::size_t>(texts.below(static_cast<int>(all.size())))];
        const press::Row& row = *b.row;
        tabs->setCurrentIndex(b.page);
        // The option is chosen before the texts are set, so the panel holding the row's fields is
        // the one shown.
        if (row.option)
            ui.find<QRadioButton>(QString::fromLatin1(row.option))->setChecked(true);
        for (const QString& name : b.inputs)
            ui.field(name)->setText(texts.any());
        std::vector<std::optional<QString>> answers;
        if (row.promptsAmounts) {
            // A period count from 1 to 20; twenty answers are made whatever the count, about one
            // in eight of them absent.
            periodList->setCurrentIndex(texts.below(20));
            for (int i = 0; i < 20; ++i)
                answers.push_back(texts.below(8) == 0 ? std::nullopt
                                                      : std::optional<QString>(texts.any()));
        }
        QLineEdit* result = ui.field(QString::fromLatin1(row.resultField));
        result->setText(kStale);
        // Taken after the texts are set, to check later that a message other than the retry left
        // every input as it was.
        const QStringList inputsBefore = [&] {
            QStringList t;
            for (const QString& name : b.inputs)
                t << ui.text(name);
            return t;
        }();

        // The same press computed from the same texts without the window.
        const press::Run run = press::RunPress(
            row,
            [&](const QString& key) {
                // The period list is read by its shown text; every other key by its field's text.
                if (key == QLatin1String(unequal_series_rate::kPeriods))
                    return periodList->currentText();
                return ui.text(key);
            },
            [&answers](int period) -> std::optional<QString> {
                const std::size_t k = static_cast<std::size_t>(period - 1);
                // Periods past the answers get "0"; period 0 wraps to a huge index and gets "0"
                // too.
                return k < answers.size() ? answers[k] : std::optional(QStringLiteral("0"));
            });

        auto* button = ui.find<QAbstractButton>(QString::fromLatin1(row.key));
        // A disabled button would do nothing on click, so the test stops here rather than judge a
        // press that never ran.
        ASSERT_TRUE(button->isEnabled()) << row.key;
        QCoreApplication::processEvents(); // paint the new texts before the press is timed
        // Answers each prompt from answers and records every box shown during the click.
        ModalAnswerer answerer(answers);
        QElapsedTimer clock;
        clock.start();
        button->click();
        const qint64 total = clock.elapsed();

        // Only message boxes count here; the amount prompts are not messages.
        std::vector<SeenBox> messages;
        for (const SeenBox& box : answerer.seen())
            if (box.kind == QStringLiteral("message"))
                messages.push_back(box);
        const std::string context =
            std::string(row.key) + " with " +
            inputsBefore.join(QStringLiteral(" | ")).left(200).toStdString();
        if (messages.empty()) {
            EXPECT_TRUE(isResultText(result->text()))
                << context << " wrote " << result->text().toStdString();
        } else {
            // Two or more messages end the test at this press.
            ASSERT_EQ(messages.size(), 1u) << context;
            EXPECT_TRUE(kMessages.contains(messages.front().text)) << context;
            const bool retry = messages.front().text == kMessages.front();
            // After a retry the unequal panel still shows "stale", its kept result; any other
            // message leaves the field empty.
            const QString expected = retry && b.resetKeepsResult ? kStale : QString();
            EXPECT_EQ(result->text(), expected)
                << context << " " << messages.front().text.toStdString();
            // A retry resets the group, emptying its inputs, so their texts are compared only
            // after the other messages.
            if (!retry) {
                for (int i = 0; i < b.inputs.size(); ++i)
                    EXPECT_EQ(ui.text(b.inputs[i]), inputsBefore[i]) << context;
            }
        }
        // The window's message must match the windowless run's, with no message matching an empty
        // one.
        EXPECT_EQ(messages.empty() ? QString() : messages.front().text, run.message) << context;
        // A sign-check end resets the group, and the unequal panel's kept text is not part of the
        // run, so the result field is compared only for other ends.
        if (run.end != press::End::SignCheck) {
            EXPECT_EQ(result->text(), run.resultText) << context;
        }
        // Time spent computing: without the prompts a user answers, and up to the message.
        const qint64 computing = answerer.computingMilliseconds(total);
        if (computing > slowest) {
            slowest = computing;
            slowestContext = context;
        }
    }
    // The slowest press is printed, never asserted.
    std::printf("%d presses, slowest computation %lld ms: %s\n", kPresses,
                static_cast<long long>(slowest), slowestContext.c_str());
}

TEST(RandomPresses, AMegabytePasteIsReportedAsOutOfRange) {
    WindowDriver ui;
    // Index 2 is the rate tab, where the single-sum rate fields are.
    ui.tabBar()->setCurrentIndex(2);
    // "12" and then 1048576 fives: 1048578 characters.
    const QString paste = QStringLiteral("12") + QString(1 << 20, QLatin1Char('5'));
    ui.field(single_sum_rate::kFutureValue)->setText(paste);
    // The field holds the whole paste, so nothing cut it to a shorter length before the press.
    EXPECT_EQ(ui.text(single_sum_rate::kFutureValue).size(), paste.size());
    ui.field(single_sum_rate::kPresentValue)->setText(QStringLiteral("100"));
    ui.field(single_sum_rate::kPeriods)->setText(QStringLiteral("10"));
    ModalAnswerer answerer;
    ui.find<QAbstractButton>(single_sum_rate::kCompute)->click();
    // Exactly one box, and it is the out-of-range message.
    ASSERT_EQ(answerer.seen().size(), 1u); // a million digits are beyond single precision
    EXPECT_EQ(answerer.seen().front().text, MessageFor(calc::Reason::InputOutOfRange));
}

} // namespace
