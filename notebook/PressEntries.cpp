/*
 * Builds history entries from finished presses and maps recorded entries back to catalogue rows.
 * PressEntryOf takes the keys from the run's row and lets WithCaptions fill in the captions.
 * RowOfEntry resolves an entry's keys to a row, and RunAgain replays an entry through that row
 * with its recorded inputs.
 */
#include "notebook/PressEntries.h"

#include <QDateTime>

PressEntry PressEntryOf(const press::Run& run) {
    // run.row is dereferenced without a check, so the run must carry a row.
    const press::Row& row = *run.row;
    PressEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.groupKey = QString::fromLatin1(row.key);
    entry.option = row.option ? QString::fromLatin1(row.option) : QString();
    // Captions are filled only after groupKey and option are set, because WithCaptions looks the
    // row up by those keys.
    entry = WithCaptions(std::move(entry));
    for (const press::Read& read : run.read)
        entry.inputs.push_back({read.key, read.label, read.text, read.cancelled});
    entry.result = run.resultText;
    entry.message = run.message;
    return entry;
}

const press::Row* RowOfEntry(const PressEntry& entry) {
    if (entry.groupKey.isEmpty())
        return nullptr;
    if (const press::Row* row = press::RowNamed(entry.groupKey, entry.option))
        return row;
    // Kept before options were kept by key: the option is named in the group's caption.
    if (entry.option.isEmpty())
        for (const press::Row& row : press::Catalogue())
            if (entry.groupKey == QLatin1String(row.key) && entry.group == row.groupCaption())
                return &row;
    return nullptr;
}

PressEntry WithCaptions(PressEntry entry) {
    if (const press::Row* row = RowOfEntry(entry)) {
        entry.page = QString::fromUtf8(row->page);
        entry.group = row->groupCaption();
        entry.button = QString::fromUtf8(row->button);
    }
    return entry;
}

std::optional<press::Run> RunAgain(const PressEntry& entry) {
    const press::Row* row = RowOfEntry(entry);
    if (!row)
        return std::nullopt;
    // A field that has no recorded input is replayed as empty text.
    const auto typed = [&entry](const QString& key) {
        for (const PressInput& input : entry.inputs)
            if (input.key == key)
                return input.typed;
        return QString();
    };
    // A cancelled prompt answers nullopt, so the replay cancels it again: a cancelled "prompt:3"
    // gives nullopt, while a "prompt:3" that was never recorded gives "0".
    const auto answer = [&entry](int period) -> std::optional<QString> {
        const QString key = press::PromptKey(period);
        for (const PressInput& input : entry.inputs)
            if (input.key == key)
                return input.cancelled ? std::nullopt : std::optional(input.typed);
        return QStringLiteral("0"); // an answer never recorded reads as the prompt's default
    };
    return press::RunPress(*row, typed, answer);
}
