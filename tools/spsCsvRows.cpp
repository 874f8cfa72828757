// The rows the delimited-text reader takes from files, as JSON (for tools/sps_csv_check.py, which
// compares them with Python's csv module): {"file": [["field", ...], ...], ...}; null for a file
// the reader refuses.
// Usage: spsCsvRows SEPARATOR QUALIFIER file...   (QUALIFIER "" for none)
#include "spsTextFileReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("usage: spsCsvRows SEPARATOR QUALIFIER file...\n", stderr);
        return 2;
    }
    QJsonObject out;
    for (qsizetype i = 3; i < args.size(); ++i) {
        SpsTextFileReader reader;
        if (!reader.loadFileText(args.at(i))) {
            out.insert(args.at(i), QJsonValue());
            continue;
        }
        reader.setCharSeparated(true);
        reader.addCharSeparator(args.at(1).at(0));
        reader.setTextQualifier(args.at(2).isEmpty() ? QChar() : args.at(2).at(0));
        if (!reader.readFile()) {
            out.insert(args.at(i), QJsonValue());
            continue;
        }
        QJsonArray rows;
        for (int r = 0; r < reader.rowCount(); ++r)
            rows.append(QJsonArray::fromStringList(reader.row(r)));
        out.insert(args.at(i), rows);
    }
    const QByteArray json = QJsonDocument(out).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
