// The 40 statistics of one curve of a LAS file as JSON, computed as the statistics viewers do.
// Usage: pdmxu_stats_dump --las FILE --curve MNEMONIC [--top DEPTH --bottom DEPTH]
//        [--dup none|first|min|max|mean|median] [--outliers none|z|mz|iqr] [--samples OUT]
// --samples writes the considered values, one a line, for a check against another program.
#include "lasFile.h"
#include "lasGroupData.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmxuCurveStatistics.h"
#include "unitManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The table is read by position: main writes results()[s] under statsDumpNames[s], so the order of
// the names must follow the order of the values in PdmxuCurveStatistics. The array bound catches a
// name too many at compile time, but a name too few compiles and leaves a null pointer at the end.
const char *const statsDumpNames[PdmxuCurveStatistics::NumStatistics] = {
    "NumTotalPoints", "NumIntervalPoints", "NumConsideredPoints", "NumNaPoints", "NumInvalidPoints",
    "NumDuplicates", "NumDuplicatedSamples", "NumOutliers", "MinValue", "MaxValue", "Mean", "Median",
    "Variance", "StdDeviation", "InterQuartileRange", "MedianAbsDeviation", "Quartile1", "Quartile2",
    "Quartile3", "Percentile1", "Percentile5", "Percentile95", "Percentile99", "MinValueNoOutliers",
    "MaxValueNoOutliers", "MeanNoOutliers", "MedianNoOutliers", "VarianceNoOutliers", "StdDeviationNoOutliers",
    "InterQuartileRangeNoOutliers", "MedianAbsDeviationNoOutliers", "Quartile1NoOutliers", "Quartile2NoOutliers",
    "Quartile3NoOutliers", "Percentile1NoOutliers", "Percentile5NoOutliers", "Percentile95NoOutliers",
    "Percentile99NoOutliers", "IndexTop", "IndexBottom"};

// Gives the exit code 1 back, so that main can print and leave in one return statement. The
// message goes to stderr, which keeps stdout for the JSON.
int statsDumpFail(const QString &text)
{
    std::fprintf(stderr, "pdmxu_stats_dump: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    typedef PdmxuCurveStatistics S;
    QString path;
    QString mnemonic;
    QString samplesPath;
    // Whether a depth was given is kept apart from its value, because 0.0 is itself a depth that
    // can be asked for.
    bool hasTop = false;
    bool hasBottom = false;
    double top = 0.0;
    double bottom = 0.0;
    S::DuplicateTreatment treatment = S::NoTreatment;
    S::OutlierMode mode = S::NoOutlierDetection;
    const QStringList args = app.arguments().mid(1);
    // Each pass takes a key and the value after it: with "--las a.las --curve GR" the passes are i
    // = 0 and i = 2.
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString &key = args.at(i);
        const QString &value = args.at(i + 1);
        bool ok = true;
        if (key == QLatin1String("--las"))
            path = value;
        else if (key == QLatin1String("--curve"))
            mnemonic = value;
        else if (key == QLatin1String("--samples"))
            samplesPath = value;
        else if (key == QLatin1String("--top"))
            top = value.toDouble(&ok), hasTop = true;
        else if (key == QLatin1String("--bottom"))
            bottom = value.toDouble(&ok), hasBottom = true;
        else if (key == QLatin1String("--dup")) {
            // The position in this list is cast to the enum, so the words must stay in the order
            // of DuplicateTreatment: "min" is at 2 and becomes DuplicateTreatment(2). An unknown
            // word gives -1, but ok is then false and the program ends before the value is used.
            const QStringList names{"none", "first", "min", "max", "mean", "median"};
            ok = names.contains(value);
            treatment = S::DuplicateTreatment(names.indexOf(value));
        } else if (key == QLatin1String("--outliers")) {
            // The same rule holds for OutlierMode: "iqr" is at 3 and becomes OutlierMode(3).
            const QStringList names{"none", "z", "mz", "iqr"};
            ok = names.contains(value);
            mode = S::OutlierMode(names.indexOf(value));
        } else
            ok = false;
        if (!ok)
            return statsDumpFail(QStringLiteral("bad argument %1 %2").arg(key, value));
    }
    // hasTop != hasBottom refuses one limit without the other, since setInterval below takes both
    // in one call.
    if (path.isEmpty() || mnemonic.isEmpty() || hasTop != hasBottom)
        return statsDumpFail(QStringLiteral("usage: --las FILE --curve MNEMONIC [--top D --bottom D] "
                                            "[--dup ...] [--outliers ...] [--samples OUT]"));
    QString error;
    // The units are loaded before the Unit objects below are built from the file's unit texts.
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error))
        return statsDumpFail(error);

    LasFile file(path);
    if (!file.readFile())
        return statsDumpFail(QStringLiteral("cannot read %1").arg(path));
    file.parse(false, false, nullptr);
    file.readData();
    double nullValue = -999.25;
    const bool hasNull = file.nullValue(&nullValue);
    const LasGroupData *found = nullptr;
    int column = -1;
    for (const LasGroupData &group : file.groups()) {
        const QList<LasParameterData> definitions = group.curveDefinitions();
        // The search starts at 1 because column 0 serves as the index below. The first match in
        // the first group that has one wins, and case is ignored: "gr" finds "GR", and the JSON
        // shows the file's spelling.
        for (int c = 1; c < definitions.size(); ++c) {
            if (group.curveName(c).compare(mnemonic, Qt::CaseInsensitive) == 0) {
                found = &group;
                column = c;
                break;
            }
        }
        if (found)
            break;
    }
    if (!found)
        return statsDumpFail(QStringLiteral("no curve %1 in %2").arg(mnemonic, path));

    PdmDataManager dm;
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("LAS")));
    PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(found->name()));
    auto *index = new PdmNumericIndex(found->curveName(0), &dm);
    PdmSharedIndex sharedIndex = dm.createShared<PdmIndex>(index);
    sharedIndex->loadData(nullptr);
    index->setUnit(Unit(found->curveUnit(0)));
    group->setIndex(sharedIndex, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    auto *curve = new PdmNumericCurve(found->curveName(column), &dm);
    // A null value stated by the file becomes the curve's mark for absent data; -999.25 stands in
    // when there is none. The row loop gives unreadable cells the same mark.
    curve->setNaValue(true, hasNull ? nullValue : -999.25);
    curve->setUnit(Unit(found->curveUnit(column)));
    PdmSharedCurve sharedCurve = dm.createShared<PdmCurve>(curve);
    sharedCurve->loadData(nullptr);
    group->addCurve(sharedCurve, group);
    QVector<double> depths;
    QVector<double> values;
    for (int row = 0; row < found->rowsRead(); ++row) {
        const QStringList cells = found->rowValues(row);
        if (cells.size() <= column)
            continue;
        bool okDepth = false;
        bool okValue = false;
        const double depth = cells.at(0).toDouble(&okDepth);
        const double value = cells.at(column).toDouble(&okValue);
        // A row without a readable depth is dropped whole, while a readable depth with an
        // unreadable value stays with the absent mark: "1000.5" and "abc" give 1000.5 and naValue.
        // Both vectors thus keep the same length.
        if (!okDepth)
            continue;
        depths << depth;
        values << (okValue ? value : curve->naValue());
    }
    // Depths must ascend for the interval search.
    if (depths.size() > 1 && depths.first() > depths.last()) {
        // Both vectors are turned together so that each value stays with its depth: depths 1100,
        // 1099.5, 1099 become 1099, 1099.5, 1100.
        std::reverse(depths.begin(), depths.end());
        std::reverse(values.begin(), values.end());
    }
    group->addRows(0, int(depths.size()), 0.0, QString());
    index->dataVector()->setData(depths);
    curve->setData(values);

    // The treatment, the outlier mode and the interval are all set before update(), which computes
    // with them. Without --top and --bottom, setInterval is not called and the object's initial
    // interval stands.
    PdmxuCurveStatistics statistics(sharedCurve, PdmDepthVisualizationMode(), Unit(), Unit(), 0, nullptr, true);
    statistics.setDuplicateTreatment(treatment);
    statistics.setOutlierMode(mode, 0.0);
    if (hasTop && !statistics.setInterval(S::UserLimit, top, QString(), S::UserLimit, bottom, QString(), false))
        return statsDumpFail(QStringLiteral("the interval %1 to %2 is refused").arg(top).arg(bottom));
    statistics.update();

    QJsonObject results;
    for (int s = 0; s < S::NumStatistics; ++s) {
        // JSON has no NaN or infinity, so such a result is written as null and its key stays in
        // the output.
        const double v = statistics.results()[size_t(s)];
        results.insert(QLatin1String(statsDumpNames[s]), std::isfinite(v) ? QJsonValue(v) : QJsonValue());
    }
    QJsonObject out;
    out.insert(QStringLiteral("file"), path);
    out.insert(QStringLiteral("curve"), found->curveName(column));
    out.insert(QStringLiteral("unit"), statistics.unitName());
    out.insert(QStringLiteral("statistics"), results);
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Indented).constData(), stdout);

    if (!samplesPath.isEmpty()) {
        QFile samples(samplesPath);
        if (!samples.open(QIODevice::WriteOnly | QIODevice::Text))
            return statsDumpFail(QStringLiteral("cannot write %1").arg(samplesPath));
        QTextStream stream(&samples);
        // Seventeen significant digits are enough for a double to be read back unchanged: 0.1 is
        // written as 0.10000000000000001.
        stream.setRealNumberPrecision(17);
        for (double v : statistics.samples())
            stream << v << '\n';
    }
    return 0;
}
