// Speed of the basin-modelling charts over the shipped display script: the event chart with 200
// events redrawn with the names beside the bars against the same events with the names inside
// (same run, alternating rounds), and once more after each zoom step, when every outside name
// box is measured again; the synchronisation of an event table with a 500-layer stratigraphy
// after every layer was renamed; and an x-y plot of 50 curves over 10,000 ages redrawn. No
// ratio: the names inside the bars are another drawing, not a plain floor of the same one; both
// times are printed. The charts' bars and the plot's curves are compared with the layers and
// curves the generator made, before and after the renaming (exit 1 on a difference).
#include "benchOutputB.h"
#include "benchTiming.h"
#include "bmGeohistoryFixture.h"
#include "zornaTestUnits.h"

#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvEventChartDisplay.h"
#include "pdmvEventChartItem.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvPlotDisplay.h"
#include "sgAxe.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// A whole redraw: the cached layers are dropped first.
void benchPaint(PdmvCanvas *canvas)
{
    canvas->invalidateLayers();
    canvas->setFullRepaint(true);
    canvas->repaint();
}

QList<BmTstStratLayer> benchLayers(int n, const QString &suffix = QString())
{
    static const char *roles[] = {"Rocha Geradora", "Rocha Reservatório", "Rocha Selante", "Rocha Sobreposta"};
    QList<BmTstStratLayer> layers;
    for (int i = 0; i < n; ++i) {
        const double begin = 300.0 - i * 1.3;
        layers.append({double(i + 1), QStringLiteral("Camada %1%2").arg(i + 1).arg(suffix),
                       QString::fromUtf8(roles[i % 4]), begin, begin - 12.0, PdmDefaultNaValue, QString()});
    }
    return layers;
}

struct BenchEventChart
{
    BmTstEventModel model;
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    std::unique_ptr<PdmvEventChartDisplay> chart;

    BenchEventChart(int layers, int textPosition) : model(bmTstMakeEventModel(QStringLiteral("m"), benchLayers(layers)))
    {
        canvas.resize(1200, 600);
        QString error;
        chart.reset(graphic.createEventChartDisplay(QStringLiteral("m"), QVariant(), nullptr, model.events,
                                                    model.stratigraphy, &error));
        if (!chart) {
            std::printf("%s\n", qPrintable(error));
            return;
        }
        if (textPosition) {
            for (PdmvEventChartItem *item : chart->items())
                item->setTextPosition(textPosition);
            chart->userChangedData();
        }
        canvas.show();
        graphic.relayout();
        QApplication::processEvents();
        benchPaint(&canvas);
    }
};

// The names of a chart's bars that are layers, in order.
QStringList benchBarNames(const PdmvEventChartDisplay &chart)
{
    QStringList names;
    for (const PdmvEventChartItem *item : chart.items())
        if (item->name().startsWith(QLatin1String("Camada ")))
            names << item->name();
    return names;
}

// The generator's layer names, in order.
QStringList benchLayerNames(int n, const QString &suffix = QString())
{
    QStringList names;
    for (const BmTstStratLayer &layer : benchLayers(n, suffix))
        names << layer.name;
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }

    BenchOutputCheck check;
    {
        BenchEventChart outside(200, PdmvEventChartItem::TextLeft);
        BenchEventChart inside(200, 0);
        if (!outside.chart || !inside.chart)
            return 1;
        BenchBestTimes outer, inner, rescaled;
        for (int round = 0; round < 10; ++round) {
            outer.take([&] { benchPaint(&outside.canvas); });
            inner.take([&] { benchPaint(&inside.canvas); });
        }
        // A new scale: every outside name box is measured again in the paint.
        SgAxe *time = outside.chart->hAxe();
        for (int round = 0; round < 10; ++round) {
            time->setAutoMode(false);
            time->setLimits(300.0 - round, 0.0 + round);
            rescaled.take([&] { benchPaint(&outside.canvas); });
        }
        std::printf("event chart, 200 events, names beside the bars, redrawn: %.1f ms (%s 50 ms)\n",
                    outer.wallNs / 1e6, outer.wallNs < 50000000 ? "<" : "NOT <");
        std::printf("  the same events, names inside: %.1f ms (no ratio: another drawing)\n", inner.wallNs / 1e6);
        QStringList bars = benchBarNames(*outside.chart);
        if (!bars.isEmpty())
            benchTamper(bars.first());
        const QStringList layers = benchLayerNames(200);
        check.expect(QSet<QString>(bars.cbegin(), bars.cend()) == QSet<QString>(layers.cbegin(), layers.cend()),
                     "the chart's bars against the generator's layers");
        check.expect(benchBarNames(*inside.chart) == benchBarNames(*outside.chart), "both charts' bars");
        std::printf("  names beside the bars after a zoom step (boxes measured again): %.1f ms\n",
                    rescaled.wallNs / 1e6);
    }

    {
        BenchEventChart chart(500, 0);
        if (!chart.chart)
            return 1;
        BenchBestTimes sync;
        // The timed call is the one the change signal makes; the signal itself is left out.
        QObject::disconnect(chart.model.stratigraphy.data(), nullptr, chart.chart.get(), nullptr);
        for (int round = 0; round < 5; ++round) {
            bmTstSetStratigraphy(chart.model.stratigraphy, benchLayers(500, QStringLiteral(" r%1").arg(round)));
            sync.take([&] { chart.chart->stratiCurveDataChanged(); });
        }
        const QStringList renamed = benchLayerNames(500, QStringLiteral(" r4"));
        const QStringList synced = benchBarNames(*chart.chart);
        check.expect(QSet<QString>(synced.cbegin(), synced.cend()) == QSet<QString>(renamed.cbegin(), renamed.cend()),
                     "the synchronised bars against the renamed layers");
        const qint64 rebuild = benchBestOf(3, [&] { chart.chart->rebuildItems(); });
        check.expect(benchBarNames(*chart.chart) == synced, "the rebuilt bars against the synchronised ones");
        std::printf("  of which the rebuild of the 500 bars from the table: %.1f ms\n", rebuild / 1e6);
        std::printf("synchronisation with a 500-layer stratigraphy, every layer renamed: %.1f ms (%s 100 ms)\n",
                    sync.wallNs / 1e6, sync.wallNs < 100000000 ? "<" : "NOT <");
        PdmuUndoManager::instance()->clear();
    }

    {
        const int ages = 10000;
        BmTstGeohistory model;
        model.dm = std::make_unique<PdmDataManager>();
        model.geohistory = model.dm->createShared(new PdmCurveGroup(QStringLiteral("Modeling_GeohistoryOutput_Data")));
        auto *index = new PdmNumericIndex(QStringLiteral("Age"), model.dm.get());
        const PdmSharedIndex shared = model.dm->createShared<PdmIndex>(index);
        shared->loadData(nullptr);
        index->setUnit(Unit(QStringLiteral("Myr")));
        QVector<double> values(ages);
        for (int k = 0; k < ages; ++k)
            values[k] = k * 0.05;
        index->setData(values);
        model.geohistory->setIndex(shared, model.geohistory);
        QStringList names;
        for (int c = 0; c < 50; ++c) {
            QVector<double> curve(ages);
            for (int k = 0; k < ages; ++k)
                curve[k] = 20.0 + c + 10.0 * std::sin(k * 0.001 * (c + 1));
            const QString name = QStringLiteral("T%1").arg(c, 2, 10, QLatin1Char('0'));
            bmTstNumeric(&model, model.geohistory, name, QStringLiteral("degC"), curve);
            names << name;
        }
        PdmvCanvas canvas;
        canvas.resize(1200, 700);
        PdmvGraphic graphic(&canvas);
        std::unique_ptr<PdmvPlotDisplay> plot(graphic.createPlotDisplay(model.geohistory, names, QStringLiteral("50"),
                                                                        nullptr, &error));
        if (!plot) {
            std::printf("%s\n", qPrintable(error));
            return 1;
        }
        canvas.show();
        graphic.relayout();
        QApplication::processEvents();
        benchPaint(&canvas);
        const qint64 redraw = benchBestOf(10, [&] { benchPaint(&canvas); });
        std::printf("x-y plot of 50 curves x 10,000 ages redrawn: %.1f ms (%s 150 ms)\n", redraw / 1e6,
                    redraw < 150000000 ? "<" : "NOT <");
        check.expect(plot->curveNames() == names, "the plot's curves against the generator's");
    }
    return check.exitCode();
}
