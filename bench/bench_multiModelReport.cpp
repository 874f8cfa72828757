// The Multi-1D report: a rebuild of the stratigraphy report over 30 member models of 200 layers
// each, same run, best of 5 (goal < 500 ms). Beside it, a plain loop that loads the same curves
// of the same tables, finds each layer's row in each model and sorts the names; no ratio: it
// builds neither the common layer order nor the cells the report shows (less work). The
// report's layers and models are compared with the loop's names and the members (exit 1 on a
// difference).
#include "benchOutputB.h"
#include "benchTiming.h"
#include "bmMultiReportFixture.h"

#include "displayViewerModelingStratiReportModel.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kModels = 30;
constexpr int kLayers = 200;

// What the report reads of each model, read the plainest way.
qint64 plainLoop(const PdmSharedProject &project, const QStringList &members, QStringList *sorted)
{
    // The names of every model but their last rows, without the common order.
    QSet<QString> unique;
    for (const QString &model : members) {
        const PdmSharedCurveGroup group = bmiModelGroup(project, model, BmiStratigraphy);
        const auto text = group && group->loadData(nullptr) ? group->curve(QStringLiteral("Name")).objectCast<PdmTextCurve>()
                                                            : QSharedPointer<PdmTextCurve>();
        for (int i = 0; text && i + 1 < text->size(); ++i)
            unique.insert(text->value(i));
    }
    QStringList names(unique.begin(), unique.end());
    double sum = 0.0;
    for (const QString &layer : std::as_const(names)) {
        for (const QString &model : members) {
            const PdmSharedCurveGroup group = bmiModelGroup(project, model, BmiStratigraphy);
            if (!group || !group->loadData(nullptr))
                continue;
            const auto text = group->curve(QStringLiteral("Name")).objectCast<PdmTextCurve>();
            const auto index = group->index().objectCast<PdmNumericIndex>();
            const auto begin = group->curve(QStringLiteral("Deposition Age Begin")).objectCast<PdmNumericCurve>();
            const auto end = group->curve(QStringLiteral("Deposition Age End")).objectCast<PdmNumericCurve>();
            const auto lithology = group->curve(QStringLiteral("Lithology")).objectCast<PdmNumericCurve>();
            for (int i = 0; text && i < text->size(); ++i) {
                if (text->value(i) == layer) {
                    sum += index->value(i) + begin->value(i) + end->value(i) + lithology->value(i);
                    break;
                }
            }
        }
    }
    std::sort(names.begin(), names.end());
    *sorted = names;
    return qint64(sum);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BmTstMultiReport p;
    QStringList members;
    for (int m = 0; m < kModels; ++m) {
        const QString name = QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0'));
        bmTstAddModel(p.project, &p.dm, &p.catalogue, name);
        QList<BmTstStratiRow> rows;
        // Every third model swaps two neighbouring layers; every fifth lacks one.
        for (int k = 0; k <= kLayers; ++k) {
            if (m % 5 == 4 && k == m)
                continue;
            int layer = k;
            if (m % 3 == 2 && (k == 10 || k == 11))
                layer = k == 10 ? 11 : 10;
            const QString layerName = k == kLayers ? QStringLiteral("Base") : QStringLiteral("Camada %1").arg(layer);
            rows.append({layerName, 10.0 * k, 1.0 + layer, 0.5 + layer, double(layer % 2 ? 5 : 10001), "", ""});
        }
        bmTstSetStratigraphy(p.project, name, rows);
        members << name;
    }
    bmTstMakeMulti(p.project, &p.dm, QStringLiteral("Multi"), members);
    DisplayViewerModelingStratiReportModel report(p.project, &p.catalogue, QStringLiteral("Multi"), 1);
    std::printf("report: %d rows x %d columns\n", report.rowCount(), report.columnCount());
    BenchBestTimes rebuild;
    BenchBestTimes plain;
    QStringList sorted;
    qint64 sink = 0;
    for (int round = 0; round < 5; ++round) {
        rebuild.take([&] { report.rebuildModel(); });
        plain.take([&] { sink += plainLoop(p.project, members, &sorted); });
    }
    std::printf("rebuild of %d models x %d layers: %.1f ms (cpu %.1f; goal < 500 ms); beside it, the plain loop %.1f ms "
                "(cpu %.1f; no ratio: less work) (%lld, %d names)\n",
                kModels, kLayers, rebuild.wallNs / 1e6, rebuild.cpuNs / 1e6, plain.wallNs / 1e6, plain.cpuNs / 1e6,
                static_cast<long long>(sink), int(sorted.size()));
    BenchOutputCheck check;
    int rows = report.rowCount();
    benchTamper(rows);
    const int blockRows = int(rows / qMax<qsizetype>(1, sorted.size()));
    check.expect(sorted.size() == kLayers && blockRows > 0 && rows == blockRows * int(sorted.size()),
                 "the report's layers against the loop's names");
    check.expect(report.columnCount() == kModels, "the report's models against the members");
    return check.exitCode();
}
