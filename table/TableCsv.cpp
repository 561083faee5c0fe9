#include "table/TableCsv.h"

#include "table/FactorDigits.h"
#include "table/FactorTableModel.h"

#include <QString>

namespace {

// A field quoted where it holds a separator or a quote, as "(P/A, i, n)" does.
QByteArray CsvField(const QString& text) {
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\n'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

} // namespace

FileWritten WriteTableCsv(const FactorTableModel& model, const QString& path) {
    return WriteWholeFile(path, [&model](WholeFile& file) {
        const auto writeLine = [&file](QByteArray line) {
            line += "\r\n";
            return file.write(line) == line.size();
        };
        QByteArray line = "\xEF\xBB\xBF" + CsvField(model.caption());
        for (int column = 0; column < model.columnCount(); ++column)
            line += ',' + CsvField(model.rateNumber(column));
        if (!writeLine(line))
            return false;
        // A line at a time: a table of a million cells never stands whole in memory, and a
        // full disk stops the rows at the first that is not taken.
        const FactorTableSettings& settings = model.settings();
        FactorRowDigits rows(settings.kind, model.rates(0, model.columnCount()),
                             settings.periods.first, settings.periods.step, settings.decimals);
        for (int row = 0; row < model.rowCount(); ++row) {
            line = CsvField(model.periodNumber(row));
            for (const std::string& value : rows.next())
                line += ',' + QByteArray::fromStdString(value);
            if (!writeLine(line))
                return false;
        }
        return true;
    });
}
