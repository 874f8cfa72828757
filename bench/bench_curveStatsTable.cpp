// Speed of the statistics table viewer over 50 statistics objects of 100,000 samples: the window
// and its first screen; a datum change against 50 update() calls on the same objects in the same
// run; a transposition; the settings dialog opened on the same objects. The datum change prints
// no ratio: the update() calls beside it are a stage of its own path. After the datum change
// every object's count, minimum, maximum and mean are compared with the generated values'
// (exit 1 on a difference).
#include "benchOutputB.h"
#include "benchTiming.h"

#include "curveStatsTableModel.h"
#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsDlg.h"
#include "displayViewerCurveStatsTableWidget.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmvDatumComboButton.h"
#include "pdmxuCurveStatistics.h"
#include "unitManager.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTableView>

#include <cstdio>
#include <memory>

namespace {

const int benchTableRows = 100000;
const int benchTableCurves = 50;

struct BenchTableModel
{
    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    QList<PdmSharedCurve> curves;
    QVector<double> values;

    BenchTableModel()
    {
        project = dm.createShared(new PdmProject());
        well = dm.createShared(new PdmWell(QStringLiteral("B-1")));
        project->addWell(PdmWellHandle(well));
        group = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        PdmSharedIndex index = dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        QVector<double> depths(benchTableRows);
        values.resize(benchTableRows);
        QRandomGenerator random(88);
        for (int row = 0; row < benchTableRows; ++row) {
            depths[row] = 1000.0 + 0.1524 * row;
            values[row] = 20.0 + random.bounded(130.0);
        }
        numeric->dataVector()->setData(depths);
        for (int c = 0; c < benchTableCurves; ++c) {
            auto *curve = new PdmNumericCurve(QStringLiteral("C%1").arg(c), &dm);
            curve->setUnit(Unit(QStringLiteral("gAPI")));
            PdmSharedCurve made = dm.createShared<PdmCurve>(curve);
            made->loadData(nullptr);
            group->addCurve(made, group);
            curve->dataHandle().data()->vector()->setData(values);
            curves << made;
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    BenchTableModel model;
    std::unique_ptr<DisplayViewerCurveStatsTableWidget> viewer;
    const qint64 openNs = benchBestOf(3, [&] {
        viewer.reset();
        viewer = std::make_unique<DisplayViewerCurveStatsTableWidget>(model.project, &model.dm, nullptr, model.curves,
                                                                      QVariantMap(),
                                                                      QList<DisplayViewerCurveStatsBase *>());
        viewer->resize(1200, 800);
        viewer->show();
        viewer->view()->viewport()->grab();
        QApplication::processEvents();
    });
    std::printf("table of %d statistics objects of %d samples, window and first screen: %.1f ms (%s 300 ms)\n",
                viewer->statsData()->count(), benchTableRows, openNs / 1e6, openNs < 300000000 ? "under" : "OVER");

    DisplayViewerCurveStatsBaseData *data = viewer->statsData();
    BenchBestTimes datum;
    BenchBestTimes updates;
    int mode = 0;
    for (int round = 0; round < 3; ++round) {
        datum.take([&] {
            const qint32 kinds[] = {PdmDepthVisualizationMode::SeaLevel, PdmDepthVisualizationMode::MeasuredData};
            viewer->datumButton()->setDatumMode(PdmDepthVisualizationMode(kinds[mode++ % 2], false));
        });
        updates.take([&] {
            for (int i = 0; i < data->count(); ++i)
                data->statistics(i)->update();
        });
    }
    std::printf("datum change: %.1f ms; beside it, %d update() calls: %.1f ms (no ratio: a stage of the same path)\n",
                datum.wallNs / 1e6, data->count(), updates.wallNs / 1e6);
    BenchOutputCheck check;
    {
        double low = model.values.first(), high = low, sum = 0.0;
        for (const double value : std::as_const(model.values)) {
            low = std::min(low, value);
            high = std::max(high, value);
            sum += value;
        }
        const double mean = sum / model.values.size();
        check.expect(data->count() == benchTableCurves, "number of statistics objects");
        for (int i = 0; i < data->count(); ++i) {
            const auto stats = data->statistics(i);
            double count = stats->value(PdmxuCurveStatistics::NumConsideredPoints, false);
            if (i == 0)
                benchTamper(count);
            check.expectEqual(count, benchTableRows, "considered points");
            check.expectEqual(stats->value(PdmxuCurveStatistics::MinValue, false), low, "minimum");
            check.expectEqual(stats->value(PdmxuCurveStatistics::MaxValue, false), high, "maximum");
            check.expectEqual(stats->value(PdmxuCurveStatistics::Mean, false), mean, "mean", 1e-12);
        }
    }

    const qint64 transposeNs = benchBestOf(4, [&] {
        viewer->transposeTable();
        QApplication::processEvents();
    });
    std::printf("transpose: %.1f ms (%s 50 ms)\n", transposeNs / 1e6, transposeNs < 50000000 ? "under" : "OVER");

    // The settings dialog over the same 50 objects, built and shown.
    const qint64 dialogNs = benchBestOf(3, [&] {
        DisplayViewerCurveStatsDlg dialog(data, nullptr, nullptr, false, false, viewer->workDatum());
        dialog.show();
        QApplication::processEvents();
    });
    std::printf("settings dialog on %d objects opened: %.1f ms (%s 200 ms)\n", data->count(), dialogNs / 1e6,
                dialogNs < 200000000 ? "under" : "OVER");
    return check.exitCode();
}
