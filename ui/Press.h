#pragma once

#include "common/PressCatalogue.h"
#include "notebook/PressEntry.h"
#include "working/PressRun.h"

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class FactorTableLink;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class WorkingRecord;

// The presses of one calculator group, bound to the catalogue's rows (common/PressCatalogue):
// a click on a compute button runs the row of the option now chosen from the texts of the
// group's fields (press::RunPress, which needs no window), then shows what came back: the
// result in its field, the working recorded, the marks of what is doubtful and the message,
// or the retry message and the group's reset. The press, as the history keeps it, then goes
// to the window's log (PressLog), where there is one.
class GroupPresses : public QObject {
    Q_OBJECT

  public:
    // group: the calculator group; record: where its presses' working is kept; reset: what
    // the group does when the sign check fails.
    GroupPresses(QWidget* group, WorkingRecord* record, std::function<void()> reset);

    // A compute button of the group: its click runs the row of the option chosen.
    void bind(QPushButton* button);
    // The factor table the group's factors aim at.
    void setTable(FactorTableLink* table) { table_ = table; }
    // The next press answers its prompts with these instead of asking (a press filled back);
    // nullopt cancels a prompt.
    void answerPromptsWith(std::vector<std::optional<QString>> answers);

    // The row of the latest press the record holds, or nullptr after a reset.
    const press::Row* lastRow() const { return lastRow_; }
    // The options of the group's frame now chosen, by objectName.
    QList<QString> chosenOptions() const;

  private:
    void press(const press::Row& row);
    QString textOf(const QString& key) const;
    std::optional<QString> ask(int period);
    void show(const press::Run& run);
    void markDoubts(const press::Run& run, QLineEdit* resultField);
    void aimTable(const press::Run& run);

    QWidget* group_;
    WorkingRecord* record_;
    std::function<void()> reset_;
    FactorTableLink* table_ = nullptr;
    std::vector<std::optional<QString>> recordedAnswers_;
    const press::Row* lastRow_ = nullptr;
    std::optional<press::Run> lastRun_; // the press the record holds, for its marks
};

// The marks a press leaves on its group's fields, as the amber frames say them: the fields
// read only in part, and the answer's doubts (those its exact solution adds too, once known).
QList<PressMark> PressMarks(const press::Run& run, const WorkingRecord& record);

// Clears the fields in the order given, as every reset does.
void ClearFields(std::initializer_list<QLineEdit*> fields);
