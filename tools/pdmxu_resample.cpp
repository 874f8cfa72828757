// Resamples one curve of a LAS file onto a regular grid in metres, as the tree's resampled copy
// does, and writes CSV: the grid depth in m, the source depths converted to m and the source
// values (for a check against another program), and the resampled value (NA when none).
// Usage: pdmxu_resample --las FILE --curve MNEMONIC --step METRES [--start METRES] [--count N]
//        [--op 13|14] [--source OUT] > grid.csv
#include "lasGroupFixture.h"

#include "pdmProject.h"
#include "pdmuUndoCommand.h"
#include "pdmxuCurveOperations.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

int resampleFail(const QString &text)
{
    std::fprintf(stderr, "pdmxu_resample: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString path;
    QString mnemonic;
    QString sourcePath;
    double step = 0.0;
    double start = NAN;
    int count = -1;
    int operation = 13;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString &key = args.at(i);
        const QString &value = args.at(i + 1);
        bool ok = true;
        if (key == QLatin1String("--las"))
            path = value;
        else if (key == QLatin1String("--curve"))
            mnemonic = value;
        else if (key == QLatin1String("--source"))
            sourcePath = value;
        else if (key == QLatin1String("--step"))
            step = value.toDouble(&ok);
        else if (key == QLatin1String("--start"))
            start = value.toDouble(&ok);
        else if (key == QLatin1String("--count"))
            count = value.toInt(&ok);
        else if (key == QLatin1String("--op"))
            operation = value.toInt(&ok);
        else
            ok = false;
        if (!ok)
            return resampleFail(QStringLiteral("bad argument %1 %2").arg(key, value));
    }
    if (path.isEmpty() || mnemonic.isEmpty() || !(step > 0.0))
        return resampleFail(QStringLiteral("usage: --las FILE --curve MNEMONIC --step METRES [--start M] [--count N] "
                                           "[--op 13|14] [--source OUT]"));
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error))
        return resampleFail(error);
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W")));
    project->addWell(PdmWellHandle(well));
    const PdmSharedCurveGroup source = lasGroupFromFile(&dm, well, path, QStringLiteral("LAS"), &error);
    if (!source)
        return resampleFail(error);
    const PdmSharedCurve curve = source->curve(mnemonic);
    if (!curve)
        return resampleFail(QStringLiteral("no curve %1 in %2").arg(mnemonic, path));

    // The source depths in metres, through the index's own unit.
    const auto *index = qobject_cast<PdmNumericIndex *>(source->index().data());
    const Unit metres(QStringLiteral("m"));
    const int rows = index->numValues();
    QVector<double> depths(rows);
    for (int row = 0; row < rows; ++row)
        depths[row] = index->unit().convertTo(index->dataVector()->value(row), metres);
    if (std::isnan(start))
        start = rows ? depths.first() : 0.0;
    if (count < 0)
        count = rows ? int(std::floor((depths.last() - start) / step)) + 1 : 0;
    QVector<double> grid(count);
    for (int k = 0; k < count; ++k)
        grid[k] = start + k * step;

    PdmSharedCurveGroup target = dm.createShared(new PdmCurveGroup(QStringLiteral("GRADE")));
    auto *targetIndex = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
    PdmSharedIndex sharedIndex = dm.createShared<PdmIndex>(targetIndex);
    sharedIndex->loadData(nullptr);
    targetIndex->setUnit(metres);
    targetIndex->dataVector()->setData(grid);
    target->setIndex(sharedIndex, target);
    well->addCurveGroup(PdmCurveGroupHandle(target), well);
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("resample"));
    if (!PdmxuCurveOperations::copyCurveResampled(&dm, curve, target, mnemonic, operation, false, parent.get()))
        return resampleFail(QStringLiteral("the copy was refused"));
    const PdmNumericVector *values = PdmxuCurveOperations::numericValues(target->curve(mnemonic), 0);

    if (!sourcePath.isEmpty()) {
        QFile file(sourcePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return resampleFail(QStringLiteral("cannot write %1").arg(sourcePath));
        QTextStream out(&file);
        const PdmNumericVector *from = PdmxuCurveOperations::numericValues(curve, 0);
        out << "depth_m,value\n";
        for (int row = 0; row < rows; ++row)
            out << QString::number(depths.at(row), 'g', 17) << ','
                << (from->isNa(row) ? QStringLiteral("NA") : QString::number(from->value(row), 'g', 17)) << '\n';
    }
    QTextStream out(stdout);
    out << "depth_m," << mnemonic << '\n';
    for (int k = 0; k < count; ++k)
        out << QString::number(grid.at(k), 'g', 17) << ','
            << (values->isNa(k) ? QStringLiteral("NA") : QString::number(values->value(k), 'g', 17)) << '\n';
    return 0;
}
