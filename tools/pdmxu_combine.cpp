// Combines the curve group of one LAS file (main) into that of another (destination) of one well,
// as the text-file well import will: the log, the combined group as CSV, then one undo and the
// hashes of both groups before, after and after the undo.
// Usage: pdmxu_combine --main FILE --dest FILE [--create-missing] [--csv OUT]
#include "lasGroupFixture.h"
#include "pdmuSnapshot.h"

#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "unitManager.h"

#include <QGuiApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

int combineFail(const QString &text)
{
    std::fprintf(stderr, "pdmxu_combine: %s\n", qPrintable(text));
    return 1;
}

QByteArray combineHash(PdmDataManager *dm, const PdmSharedCurveGroup &group)
{
    return QCryptographicHash::hash(pdmuSnapshot(dm, group).join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1)
        .toHex();
}

void combineCsv(const PdmSharedCurveGroup &group, QTextStream &out)
{
    const auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    const QList<PdmSharedCurve> curves = group->curveList();
    out << index->name() << " (" << index->unit().symbol() << ")";
    for (const PdmSharedCurve &curve : curves)
        out << ',' << curve->name() << " (" << PdmxuCurveOperations::numericCurveUnit(curve).symbol() << ")";
    out << '\n';
    for (int row = 0; row < index->numValues(); ++row) {
        out << QString::number(index->dataVector()->value(row), 'f', 6);
        for (const PdmSharedCurve &curve : curves) {
            const PdmNumericVector *values = PdmxuCurveOperations::numericValues(curve, 0);
            out << ',';
            if (values && row < values->size())
                out << (values->isNa(row) ? QStringLiteral("NA") : QString::number(values->value(row), 'f', 6));
        }
        out << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The undo manager makes its actions: a GUI application, drawn nowhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString mainPath;
    QString destinationPath;
    QString csvPath;
    bool createMissing = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &key = args.at(i);
        if (key == QLatin1String("--create-missing"))
            createMissing = true;
        else if (key == QLatin1String("--main") && i + 1 < args.size())
            mainPath = args.at(++i);
        else if (key == QLatin1String("--dest") && i + 1 < args.size())
            destinationPath = args.at(++i);
        else if (key == QLatin1String("--csv") && i + 1 < args.size())
            csvPath = args.at(++i);
        else
            return combineFail(QStringLiteral("bad argument %1").arg(key));
    }
    if (mainPath.isEmpty() || destinationPath.isEmpty())
        return combineFail(QStringLiteral("usage: --main FILE --dest FILE [--create-missing] [--csv OUT]"));
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error))
        return combineFail(error);

    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W")));
    project->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup main = lasGroupFromFile(&dm, well, mainPath, QStringLiteral("MAIN"), &error);
    if (!main)
        return combineFail(error);
    const PdmSharedCurveGroup destination = lasGroupFromFile(&dm, well, destinationPath, QStringLiteral("DEST"), &error);
    if (!destination)
        return combineFail(error);
    destination->setLineTracking(true);

    const QByteArray mainBefore = combineHash(&dm, main);
    const QByteArray destinationBefore = combineHash(&dm, destination);
    QString log;
    if (!PdmxuCurveOperations::combineCurveGroups(main, destination, &dm, error, log, nullptr, createMissing))
        return combineFail(QStringLiteral("refused: %1").arg(error));
    std::printf("Log da combinação:\n%s\n\n", qPrintable(log.isEmpty() ? QStringLiteral("(vazio)") : log));

    QFile csvFile(csvPath);
    QTextStream out(stdout);
    if (!csvPath.isEmpty()) {
        if (!csvFile.open(QIODevice::WriteOnly | QIODevice::Text))
            return combineFail(QStringLiteral("cannot write %1").arg(csvPath));
        out.setDevice(&csvFile);
    }
    combineCsv(destination, out);
    out.flush();

    const QByteArray destinationAfter = combineHash(&dm, destination);
    const int combinedRows = destination->index()->numValues();
    PdmuUndoManager::instance()->undoStack()->undo();
    const QByteArray mainUndone = combineHash(&dm, main);
    const QByteArray destinationUndone = combineHash(&dm, destination);
    std::printf("\nrows: main %d + destination %d -> %d\n", main->index()->numValues(),
                destination->index()->numValues(), combinedRows);
    std::printf("main        before %s  after undo %s\n", mainBefore.constData(), mainUndone.constData());
    std::printf("destination before %s  combined %s  after undo %s\n", destinationBefore.constData(),
                destinationAfter.constData(), destinationUndone.constData());
    std::printf("one undo restores both groups: %s\n",
                mainBefore == mainUndone && destinationBefore == destinationUndone ? "yes" : "NO");
    return mainBefore == mainUndone && destinationBefore == destinationUndone ? 0 : 2;
}
