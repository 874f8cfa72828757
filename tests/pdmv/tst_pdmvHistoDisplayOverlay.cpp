// The property overlays of the burial-history chart over the synthetic three-layer model: the
// isoband polygons covering the mesh in their band colours, the isolines as series of the plot
// with their legend, visibility and legends, the drawing following the vertical reference, and
// the overlays carried over a rebuild.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayMesh.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvInit.h"
#include "sgBrush.h"
#include "sgColorLegendArea.h"
#include "sgGraphic.h"
#include "sgLegendArea.h"
#include "sgLineSeries.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct PdmvTstOverlayHost
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    LithologyManagerBase catalogue;
    std::unique_ptr<PdmvHistoDisplay> chart;
    QString error;

    PdmvTstOverlayHost()
    {
        lithologyFillCatalogue(&catalogue);
        chart.reset(graphic.createHistoDisplay(QStringLiteral("modelo"), model.layerOutput, model.geohistory,
                                               &catalogue, &error));
    }
    PdmvHistoDisplayOverlayItem *overlay(const QString &curveName) const
    {
        for (PdmvHistoDisplayOverlayItem *item : chart->isobandOverlays()) {
            if (item->curve()->name() == curveName)
                return item;
        }
        return nullptr;
    }
};

double pdmvTstPolygonArea(const SgPolygon *polygon)
{
    const SgPolygonDataSrc *source = polygon->polygonSource();
    double area = 0.0;
    for (int i = 0; i < source->count(); ++i) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        source->values(i, &x0, &y0);
        source->values((i + 1) % source->count(), &x1, &y1);
        area += x0 * y1 - x1 * y0;
    }
    return std::fabs(area) / 2.0;
}

double pdmvTstMeshArea(const PdmvHistoDisplayMesh *mesh)
{
    double area = 0.0;
    for (const PdmvHistoDisplayMesh::Triangle *t : mesh->triangles()) {
        const auto *a = t->nodes[0], *b = t->nodes[1], *c = t->nodes[2];
        area += std::fabs((b->age - a->age) * (c->y() - a->y()) - (c->age - a->age) * (b->y() - a->y())) / 2.0;
    }
    return area;
}

bool pdmvTstInPlot(SgPlotArea *plot, const SgObject *object)
{
    return std::any_of(plot->entries().cbegin(), plot->entries().cend(),
                       [object](const auto &entry) { return entry.object == object; });
}

bool pdmvTstInGraphic(SgGraphic *graphic, const SgArea *area)
{
    return std::find(graphic->areas().cbegin(), graphic->areas().cend(), area) != graphic->areas().cend();
}

} // namespace

class TstPdmvHistoDisplayOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lists();
    void isobandsCoverMesh_data();
    void isobandsCoverMesh();
    void isolinesAsSeries();
    void customIsolines();
    void visibilityAndLegends();
    void flatProperty();
    void referenceMovesDrawing();
    void rebuildCarriesOverlays();
};

void TstPdmvHistoDisplayOverlay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvHistoDisplayOverlay::lists()
{
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    QStringList bands, lines;
    for (auto *item : host.chart->isobandOverlays()) {
        bands << item->curve()->name();
        QCOMPARE(item->mesh(), host.chart->mesh());
        QVERIFY(!item->isobandsVisible());
        QVERIFY(!item->isolinesVisible());
        QCOMPARE(item->bandCount(), 12);
        QCOMPARE(item->lineCount(), 11);
        QCOMPARE(item->alpha(), 150);
    }
    for (auto *item : host.chart->isolineOverlays())
        lines << item->curve()->name();
    QCOMPARE(bands, QStringList({"Temperature", "HeatFlow", "Porosity", "Conductivity", "EasyRo"}));
    QCOMPARE(lines, QStringList({"Temperature", "HeatFlow", "EasyRo"}));
    // The sea floor row takes the surface temperature and a zero reflectance; heat flow, porosity
    // and conductivity close every age with the paleo heat flow and the running maxima.
    const QList<double> temperature = host.overlay("Temperature")->ageValues().value(0.0);
    QCOMPARE(temperature.size(), 4);
    QCOMPARE(temperature.first(), BmTstGeohistory::surfaceTemperature(0.0));
    QCOMPARE(host.overlay("EasyRo")->ageValues().value(0.0).first(), 0.0);
    QCOMPARE(host.overlay("HeatFlow")->ageValues().value(0.0).last(), 60.0);
    QCOMPARE(host.overlay("Porosity")->ageValues().value(60.0).last(), 0.4);
    QCOMPARE(host.overlay("Conductivity")->ageValues().value(0.0).last(), 2.2);
    // At 60 Myr only the oldest layer exists: the running maximum still holds the younger ones'.
    QCOMPARE(host.overlay("Conductivity")->ageValues().value(60.0).last(), 2.2);
}

void TstPdmvHistoDisplayOverlay::isobandsCoverMesh_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("reference");
    QTest::newRow("temperature, 12 bands") << "Temperature" << 12 << 1;
    QTest::newRow("temperature, 25 bands, burial") << "Temperature" << 25 << 0;
    QTest::newRow("easyRo, 3 bands, present sea level") << "EasyRo" << 3 << 2;
    QTest::newRow("porosity, layer constant") << "Porosity" << 5 << 1;
    QTest::newRow("heat flow, one band") << "HeatFlow" << 1 << 1;
}

// The band polygons tile the mesh: their areas add up to the mesh's, each polygon in its band's
// colour, solid, without outline, drawn against the age and depth axes.
void TstPdmvHistoDisplayOverlay::isobandsCoverMesh()
{
    QFETCH(QString, curve);
    QFETCH(int, bands);
    QFETCH(int, reference);
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.chart->setVerticalReference(reference);
    PdmvHistoDisplayOverlayItem *item = host.overlay(curve);
    QVERIFY(item);
    item->setBandCount(bands);
    QVERIFY(item->rebuildIsobands());
    QVERIFY(item->hasIsobands());
    QCOMPARE(item->bands().size(), bands);
    double area = 0.0;
    QSet<QRgb> colours;
    for (const auto &band : item->bands())
        colours.insert(band.color.rgb());
    for (SgPolygon *polygon : item->polygonSet()->polygons()) {
        area += pdmvTstPolygonArea(polygon);
        QCOMPARE(polygon->style()->brush()->fillStyle(), int(FS_SOLID));
        QCOMPARE(polygon->style()->pen()->lineStyle(), int(LS_NOLINE));
        const SgColor c = polygon->style()->brush()->fgColor();
        QVERIFY(colours.contains(qRgb(c.r(), c.g(), c.b())));
    }
    const double meshArea = pdmvTstMeshArea(host.chart->mesh());
    QVERIFY(meshArea > 0.0);
    QVERIFY2(std::fabs(area - meshArea) <= 1e-9 * meshArea, qPrintable(QString::number(area - meshArea)));
    QVERIFY(pdmvTstInPlot(host.chart->plotArea(), item->polygonSet()));
    // The polygon set stays the overlay's: taking it out of the plot does not delete it.
    item->removeIsobandsFromPlot();
    QVERIFY(!pdmvTstInPlot(host.chart->plotArea(), item->polygonSet()));
    QVERIFY(item->hasIsobands());
}

// Regular isolines: one series per line at level 10002, 2 pixels, in the colour of its value,
// added to the plot; the legend lists each value once, in ascending order.
void TstPdmvHistoDisplayOverlay::isolinesAsSeries()
{
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvHistoDisplayOverlayItem *item = host.overlay("EasyRo");
    item->setLineCount(5);
    item->setIsolinesVisible(true);
    QVERIFY(item->rebuildIsolines());
    QVERIFY(item->hasIsolines());
    QCOMPARE(item->regularColors().size(), 5);
    QStringList names;
    for (const auto &entry : item->serieSet()->series()) {
        SgLineSeries *series = entry.second;
        QCOMPARE(series->level(), 10002);
        QCOMPARE(series->style()->pen()->width(), 2.0);
        const QColor expected = item->regularColors().value(entry.first);
        const SgColor c = series->style()->pen()->color();
        QCOMPARE(QColor(c.r(), c.g(), c.b()), expected);
        QCOMPARE(QString::fromStdString(series->name()), QString::number(entry.first, 'g', 6));
        QVERIFY(series->visible());
        QVERIFY(pdmvTstInPlot(host.chart->plotArea(), series));
        if (!names.contains(QString::fromStdString(series->name())))
            names << QString::fromStdString(series->name());
    }
    QCOMPARE(names.size(), 5);
    SgLegendArea *legend = item->isolinesLegend();
    QVERIFY(legend);
    QCOMPARE(QString::fromStdString(legend->name()), QStringLiteral("isolinesLegendArea"));
    QCOMPARE(int(legend->items().size()), 5);
    QVERIFY(legend->visible());
    // A property growing with burial: every isoline runs across ages.
    for (const auto &entry : item->serieSet()->series()) {
        double first = 0, last = 0;
        QVERIFY(entry.second->data()->domain(&first, &last));
        QVERIFY(last > first);
    }
    // Rebuilding replaces the series, it does not add to them.
    const size_t count = item->serieSet()->series().size();
    item->rebuildIsolines();
    QCOMPARE(item->serieSet()->series().size(), count);
    QCOMPARE(int(legend->items().size()), 5);
}

void TstPdmvHistoDisplayOverlay::customIsolines()
{
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvHistoDisplayOverlayItem *item = host.overlay("Temperature");
    item->setRegularIsolines(false);
    item->setCustomIsolines(true);
    item->setCustomIsoline(35.0, QColor(10, 20, 30), QStringLiteral("janela"));
    item->setIsolinesVisible(true);
    item->rebuildIsolines();
    QVERIFY(item->hasIsolines());
    for (const auto &entry : item->serieSet()->series()) {
        QCOMPARE(entry.first, 35.0);
        QCOMPARE(entry.second->name(), std::string("janela"));
        QCOMPARE(entry.second->level(), 10003);
        QCOMPARE(entry.second->style()->pen()->width(), 3.0);
        QCOMPARE(entry.second->style()->pen()->color().r(), 10);
    }
    QCOMPARE(int(item->isolinesLegend()->items().size()), 1);
    // Off: nothing drawn.
    item->setCustomIsolines(false);
    item->rebuildIsolines();
    QVERIFY(!item->hasIsolines());
}

void TstPdmvHistoDisplayOverlay::visibilityAndLegends()
{
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvHistoDisplayOverlayItem *item = host.overlay("Temperature");
    QSignalSpy changed(item, &PdmvHistoDisplayOverlayItem::overlayItemChanged);
    item->setIsobandsVisible(false);
    QCOMPARE(changed.count(), 0);
    item->setIsobandsVisible(true);
    QCOMPARE(changed.count(), 1);
    item->rebuildIsobands();
    SgColorLegendArea *legend = item->isobandsLegend();
    QVERIFY(legend);
    QCOMPARE(QString::fromStdString(legend->name()), QStringLiteral("isobandsLegendArea"));
    QVERIFY(legend->visible());
    QCOMPARE(int(legend->items().size()), 12);
    QVERIFY(pdmvTstInGraphic(host.graphic.graphic(), legend));
    item->setIsobandsVisible(false);
    QVERIFY(!item->isobandsLegend()->visible());
    QVERIFY(!item->polygonSet()->visible());
    // The legend choice waits for the overlay to be shown.
    item->setIsobandsLegendVisible(false);
    item->setIsobandsVisible(true);
    QVERIFY(!item->isobandsLegend()->visible());
    item->setIsobandsLegendVisible(true);
    QVERIFY(item->isobandsLegend()->visible());
    item->removeFromPlot();
    QVERIFY(!pdmvTstInGraphic(host.graphic.graphic(), item->isobandsLegend()));
}

// A property of one value everywhere: one band in the minimum colour, its regular isovalues all
// at that value, no isoline.
void TstPdmvHistoDisplayOverlay::flatProperty()
{
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvHistoDisplayOverlayItem item(host.overlay("HeatFlow")->curve(), host.chart->displayTable());
    for (auto it = host.chart->depthsByAge().cbegin(); it != host.chart->depthsByAge().cend(); ++it)
        item.addAgeValues(it.key(), QList<double>(it.value().size(), 7.0));
    item.setMesh(host.chart->mesh());
    item.rebuildIsobands();
    QCOMPARE(item.bands().size(), 1);
    QCOMPARE(item.bands().first().color, item.colors().minColor);
    QCOMPARE(item.polygonSet()->polygons().size(), host.chart->mesh()->triangles().size());
    item.rebuildIsolines();
    QCOMPARE(item.regularColors().size(), 1);
    QCOMPARE(item.regularColors().firstKey(), 7.0);
    QVERIFY(!item.hasIsolines());
}

// The drawing holds moved coordinates: the shown overlays are drawn again at the new reference,
// the hidden ones dropped until shown; custom isolines survive.
void TstPdmvHistoDisplayOverlay::referenceMovesDrawing()
{
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvHistoDisplayOverlayItem *shown = host.overlay("Temperature");
    PdmvHistoDisplayOverlayItem *hidden = host.overlay("EasyRo");
    shown->setIsobandsVisible(true);
    shown->rebuildIsobands();
    hidden->setCustomIsoline(0.3, QColor(1, 2, 3), QStringLiteral("óleo"));
    hidden->rebuildIsobands();
    hidden->rebuildIsolines();
    QVERIFY(hidden->hasIsobands());
    const auto minY = [](const PdmvHistoDisplayOverlayItem *item) {
        double low = 1e300;
        for (SgPolygon *polygon : item->polygonSet()->polygons()) {
            for (int i = 0; i < polygon->polygonSource()->count(); ++i) {
                double x = 0, y = 0;
                polygon->polygonSource()->values(i, &x, &y);
                low = std::min(low, y);
            }
        }
        return low;
    };
    // Sea level: the shallowest node is the present sea floor.
    QCOMPARE(minY(shown), BmTstGeohistory::bathymetry(0.0));
    host.chart->setVerticalReference(0);
    QVERIFY(shown->hasIsobands());
    QVERIFY(std::fabs(minY(shown)) < 1e-9);
    QVERIFY(!hidden->hasIsobands());
    QVERIFY(!hidden->hasIsolines());
    QCOMPARE(hidden->customNames().value(0.3), QStringLiteral("óleo"));
}

void TstPdmvHistoDisplayOverlay::rebuildCarriesOverlays()
{
    PdmvTstOverlayHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    host.overlay("Temperature")->setIsobandsVisible(true);
    host.overlay("Temperature")->setBandCount(5);
    host.overlay("Temperature")->rebuildIsobands();
    host.overlay("EasyRo")->setIsolinesVisible(true);
    host.overlay("EasyRo")->setCustomIsolines(true);
    host.overlay("EasyRo")->setCustomIsoline(0.25, QColor(9, 9, 9), QStringLiteral("janela"));
    host.overlay("EasyRo")->rebuildIsolines();
    host.chart->rebuildAll();
    PdmvHistoDisplayOverlayItem *temperature = host.overlay("Temperature");
    PdmvHistoDisplayOverlayItem *easyRo = host.overlay("EasyRo");
    QVERIFY(temperature->isobandsVisible());
    QVERIFY(temperature->hasIsobands());
    QVERIFY(!temperature->isolinesVisible());
    QVERIFY(easyRo->isolinesVisible());
    QVERIFY(easyRo->hasIsolines());
    QVERIFY(!host.overlay("HeatFlow")->isobandsVisible());
    // The options go along: a rebuild (a new catalogue, a new run) keeps what the user chose.
    QCOMPARE(temperature->bandCount(), 5);
    QCOMPARE(temperature->bands().size(), 5);
    QCOMPARE(easyRo->customNames().value(0.25), QStringLiteral("janela"));
    QVERIFY(easyRo->serieSet()->series().count(0.25) > 0);
    QCOMPARE(temperature->mesh(), host.chart->mesh());
    // One legend of each kind in the graphic: the old overlays took theirs along.
    int isobandLegends = 0;
    for (SgArea *area : host.graphic.graphic()->areas())
        isobandLegends += area->name() == "isobandsLegendArea";
    QCOMPARE(isobandLegends, 1);
}

QTEST_MAIN(TstPdmvHistoDisplayOverlay)
#include "tst_pdmvHistoDisplayOverlay.moc"
