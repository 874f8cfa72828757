// The basin-modelling x-y plot over the synthetic three-layer model: which curves become items
// and how the y title and the unit warning read, the age bar and inverted x axis of an age
// index, the saved state, and a render of the layer temperatures against age.
#include "bmGeohistoryFixture.h"
#include "goldenImage.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvInit.h"
#include "pdmvPlotDisplay.h"
#include "pdmvPlotDisplayConfigDlg.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgLegendArea.h"
#include "sgPainter.h"
#include "sgTextArea.h"
#include "sglAgeBarArea.h"
#include "unit.h"
#include "unitManager.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

// Fields are destroyed in reverse order: first the plot, then the graphic, then the canvas it
// points to, and the model last. Moving a field would change that.
struct PdmvTstPlotHost
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    std::unique_ptr<PdmvPlotDisplay> plot;
    QString error;

    void build(const QStringList &curves, const QString &title = QString())
    {
        // The new plot is created before reset() deletes the old one. When creation fails the
        // pointer is null and the error text tells why, so tests check the plot before they use
        // it.
        plot.reset(graphic.createPlotDisplay(model.geohistory, curves, title, nullptr, &error));
    }
    QStringList keys() const
    {
        QStringList out;
        // A plain curve has no dimension and ends in a bare colon, as in "0:SWIT:". The last two
        // values go in with one arg() call, so a percent sign in a curve name is not taken for a
        // place marker.
        for (const PdmvPlotDisplay::Item &i : plot->items())
            out << QStringLiteral("%1:%2:%3").arg(i.sequence).arg(i.curve, i.dimension);
        return out;
    }
};

} // namespace

class TstPdmvPlotDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void myrUnit();
    void curves_data();
    void curves();
    void allCurvesByDefault();
    void differentUnits();
    void indexUnit_data();
    void indexUnit();
    void savedState();
    void legendAndAction();
    void rebuild();
    void configDialog();
    void render();
};

// Qt Test runs this before the other slots and skips them all if it fails, so they can count on
// units and configuration being loaded.
void TstPdmvPlotDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvPlotDisplay::myrUnit()
{
    // Millions of years beside "Ma", as the basin-model results write ages.
    const Unit myr(QStringLiteral("Myr"));
    const Unit ma(QStringLiteral("Ma"));
    const Unit year(QStringLiteral("a"));
    QVERIFY(myr.isKnown());
    // Offered with the time units, listed before its synonym "Ma": shown as stored.
    QVERIFY(UnitManager::instance().categorySymbols(myr.category()).contains(QStringLiteral("Myr")));
    QCOMPARE(myr.symbol(), QStringLiteral("Myr"));
    QVERIFY(myr.canConvertTo(ma));
    // Both symbols stand for the same size, so the number must come through unchanged, while one
    // "Myr" is a million of "a".
    QCOMPARE(myr.convertTo(2.5, ma), 2.5);
    QCOMPARE(myr.convertTo(1.0, year), 1e6);
}

void TstPdmvPlotDisplay::curves_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("yTitle");
    // Three layers give three items, numbered from 0, but the curve is named only once in the y
    // title.
    QTest::newRow("a three-layer curve") << QStringList{QStringLiteral("Temperature")}
                                         << QStringList{QStringLiteral("0:Temperature:Topo"),
                                                        QStringLiteral("1:Temperature:Meio"),
                                                        QStringLiteral("2:Temperature:Base")}
                                         << QStringLiteral("Temperature [degC]");
    // The names are asked for in the opposite order, so this row fails if items follow the request
    // instead of the group. Both curves are in metres, so the title carries the unit once.
    QTest::newRow("two plain curves, group order")
        << QStringList{QStringLiteral("SeaLevel"), QStringLiteral("Bathymetry")}
        << QStringList{QStringLiteral("0:Bathymetry:"), QStringLiteral("1:SeaLevel:")}
        << QStringLiteral("Bathymetry / SeaLevel [m]");
    // An unknown name is dropped as long as another one is found. A list with unknown names alone
    // is refused, as differentUnits() checks.
    QTest::newRow("unknown names left out") << QStringList{QStringLiteral("SWIT"), QStringLiteral("Nada")}
                                            << QStringList{QStringLiteral("0:SWIT:")} << QStringLiteral("SWIT [degC]");
}

void TstPdmvPlotDisplay::curves()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, keys);
    QFETCH(QString, yTitle);
    PdmvTstPlotHost host;
    host.build(names);
    QVERIFY2(host.plot, qPrintable(host.error));
    QCOMPARE(host.keys(), keys);
    QCOMPARE(QString::fromStdString(host.plot->yAxe()->nameExt()), yTitle);
    // The index unit "Myr" is shown as stored.
    QCOMPARE(QString::fromStdString(host.plot->xAxe()->nameExt()), QStringLiteral("[Myr]"));
    // The keys prove only that the items exist, so their visibility is checked apart.
    for (const PdmvPlotDisplay::Item &i : host.plot->items())
        QVERIFY(i.item->isVisible());
}

void TstPdmvPlotDisplay::allCurvesByDefault()
{
    PdmvTstPlotHost host;
    // Curves of many units: the warning is answered.
    ModalAnswerer answerer;
    // An empty list asks for all the curves, unlike a list of names that match nothing, which
    // gives no plot.
    host.build({});
    QVERIFY2(host.plot, qPrintable(host.error));
    // The order goes by character code, capitals before small letters, which puts "SWIT" ahead of
    // "SeaLevel". The 13 names are 7 layer curves, subsidence and 5 plain ones, 30 items in all.
    QCOMPARE(host.plot->curveNames(),
             QStringList({"Bathymetry", "Bottoms", "Conductivity", "EasyRo", "HeatFlow", "PaleoHeatFlow", "Porosity",
                          "SWIT", "SeaLevel", "SeaLevelVar", "Subsidence", "Temperature", "Tops"}));
    // Seven layer curves of three dimensions, subsidence of four, five plain curves.
    QCOMPARE(host.plot->items().size(), 7 * 3 + 4 + 5);
}

void TstPdmvPlotDisplay::differentUnits()
{
    PdmvTstPlotHost host;
    QVector<double> km;
    // One value is made for each age of the model, so the new curve is as long as its index. An
    // age of 50 would give 0.5.
    for (double age : host.model.ages)
        km.append(age / 100.0);
    // The curve has to be in the geohistory before build() looks up the names.
    bmTstNumeric(&host.model, host.model.geohistory, QStringLiteral("Depth"), QStringLiteral("km"), km);
    ModalAnswerer answerer;
    host.build({QStringLiteral("Bathymetry"), QStringLiteral("Depth")});
    QVERIFY2(host.plot, qPrintable(host.error));
    // Comparing whole lists also proves that a single box was shown. Metres and kilometres measure
    // the same quantity, yet the warning still comes, since the units differ.
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso...")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Curvas com unidades diferentes: 'm' e 'km'")});
    QCOMPARE(host.plot->items().size(), 2);
    // A rebuild shows nothing.
    host.plot->rebuildAll();
    QCOMPARE(answerer.titles.size(), 1);
    // Nothing to plot refuses the display.
    PdmvTstPlotHost none;
    none.build({QStringLiteral("Nada")});
    QVERIFY(!none.plot);
    QCOMPARE(none.error, QStringLiteral("Curvas não encontradas."));
}

void TstPdmvPlotDisplay::indexUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("ageBar");
    QTest::newRow("Myr") << QStringLiteral("Myr") << true;
    QTest::newRow("metres") << QStringLiteral("m") << false;
}

void TstPdmvPlotDisplay::indexUnit()
{
    QFETCH(QString, unit);
    QFETCH(bool, ageBar);
    PdmvTstPlotHost host;
    // The cast pointer shares the model's own index, so the unit changes in the model itself. This
    // comes before build() so that the plot is created with the new unit.
    host.model.geohistory->index().objectCast<PdmNumericIndex>()->setUnit(Unit(unit));
    host.build({QStringLiteral("SWIT")});
    QVERIFY2(host.plot, qPrintable(host.error));
    // The age area exists for an index in metres too, only hidden, so the pointer can be checked
    // in both rows.
    QVERIFY(host.plot->ageArea());
    QCOMPARE(host.plot->ageArea()->visible(), ageBar);
    // One flag serves both checks: an index in time units shows the bar and inverts the axis, one
    // in metres does neither.
    QCOMPARE(host.plot->xAxe()->inv(), ageBar);
    QCOMPARE(QString::fromStdString(host.plot->xAxe()->nameExt()), QStringLiteral("[%1]").arg(Unit(unit).symbol()));
}

void TstPdmvPlotDisplay::savedState()
{
    PdmvTstPlotHost host;
    host.build({QStringLiteral("Temperature")}, QStringLiteral("Temperaturas"));
    QVERIFY2(host.plot, qPrintable(host.error));
    QVERIFY(host.plot->titleArea()->visible());
    QVERIFY(!host.plot->subtitleArea()->visible());
    QVariantMap state;
    // The prefix is joined to the front of the keys, so "v_" and "PlotDisplay_Title" make
    // "v_PlotDisplay_Title". Restoring needs the same prefix.
    host.plot->saveState(state, QStringLiteral("v_"));
    QCOMPARE(state.value(QStringLiteral("v_PlotDisplay_Title")).toString(), QStringLiteral("Temperaturas"));
    QVERIFY(state.contains(QStringLiteral("v_PlotDisplay_GraphStyle")));
    QVERIFY(state.contains(QStringLiteral("v_PlotDisplay_xAxemode")));
    // Untouched limits are left out.
    host.plot->setLimitsUntouched(true);
    // A fresh map is needed, because the first one already holds the axis mode and would hide
    // whether this save left it out.
    QVariantMap untouched;
    host.plot->saveState(untouched, QString());
    QVERIFY(!untouched.contains(QStringLiteral("PlotDisplay_xAxemode")));
    // A state without a title must clear the present one and hide its area, not leave
    // "Temperaturas" standing.
    state.remove(QStringLiteral("v_PlotDisplay_Title"));
    state.insert(QStringLiteral("v_PlotDisplay_SubTitle"), QStringLiteral("Poço 1"));
    host.plot->restoreState(state, QStringLiteral("v_"));
    QCOMPARE(QString::fromStdString(host.plot->titleArea()->text()), QString());
    QVERIFY(!host.plot->titleArea()->visible());
    QVERIFY(host.plot->subtitleArea()->visible());
    // The flag was true before the restore, and the map still carries the axis mode from the first
    // save.
    QVERIFY(!host.plot->limitsUntouched());
}

void TstPdmvPlotDisplay::legendAndAction()
{
    PdmvTstPlotHost host;
    host.build({QStringLiteral("Temperature")});
    QVERIFY2(host.plot, qPrintable(host.error));
    // Creating the plot makes no legend; it appears only once buildLegend() is called.
    QVERIFY(!host.plot->legendArea());
    host.plot->buildLegend();
    QVERIFY(host.plot->legendArea());
    host.plot->buildLegend();
    // A second call must not add the layers again: 3 entries, not 6. The cast gives both sides of
    // the comparison the same type.
    QCOMPARE(int(host.plot->legendArea()->items().size()), 3);
    QAction *action = host.plot->configAction();
    QVERIFY(action);
    // Asking twice must give the same action, not a second one.
    QCOMPARE(action, host.plot->configAction());
    QCOMPARE(action->text(), QStringLiteral("Configurar gráfico..."));
}

void TstPdmvPlotDisplay::rebuild()
{
    PdmvTstPlotHost host;
    // Creation uses the numbers 0 to 2, so the three items of the rebuild take 3 to 5.
    host.build({QStringLiteral("Temperature")});
    QVERIFY2(host.plot, qPrintable(host.error));
    host.plot->rebuildAll();
    // New items, their numbers going on from the earlier ones.
    QCOMPARE(host.keys(), QStringList({QStringLiteral("3:Temperature:Topo"), QStringLiteral("4:Temperature:Meio"),
                                       QStringLiteral("5:Temperature:Base")}));
}

void TstPdmvPlotDisplay::configDialog()
{
    PdmvTstPlotHost host;
    host.build({QStringLiteral("Temperature")}, QStringLiteral("Temperaturas"));
    QVERIFY2(host.plot, qPrintable(host.error));
    PlotDisplaySet set(host.plot.get());
    QCOMPARE(set.title(), QStringLiteral("Temperaturas"));
    QCOMPARE(set.axeAreas.size(), 2);
    // The dialog and the set above both work on the host's plot through a plain pointer. They are
    // declared after the host and so are gone before it.
    PlotDisplayConfigDlg dlg(host.plot.get());
    // A title emptied in the dialog frees its room once the dialog has applied it.
    set.setTitle(QString());
    // Emptying the title changes the text alone; the area stays until applyOwnSettings() runs.
    QVERIFY(host.plot->titleArea()->visible());
    dlg.applyOwnSettings();
    QVERIFY(!host.plot->titleArea()->visible());
}

void TstPdmvPlotDisplay::render()
{
    PdmvTstPlotHost host;
    // The canvas gets its size before the plot is built, and the stored picture must have been
    // made at this same size.
    host.canvas.resize(800, 500);
    host.build({QStringLiteral("Temperature")}, QStringLiteral("Temperatura das camadas"));
    QVERIFY2(host.plot, qPrintable(host.error));
    host.plot->buildLegend();
    // A fixed 96 dpi replaces the resolution of whatever screen the test runs on. It is set before
    // relayout() so that the layout uses it.
    host.graphic.graphic()->painter()->setResolution(96, 96);
    host.canvas.show();
    host.graphic.relayout();
    // Pending show and resize events are delivered first; repaint() then draws at once, so the
    // image read next is up to date.
    QApplication::processEvents();
    host.canvas.repaint();
    const QImage image = host.graphic.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/plotTemperature.png"), &error,
                                          24, 0.01),
             qPrintable(error));
}

// Widgets need the QApplication that this main() creates. The moc file is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstPdmvPlotDisplay)
#include "tst_pdmvPlotDisplay.moc"
