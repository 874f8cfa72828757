// The burial-history chart of the synthetic three-layer model drawn at 96 dpi under each
// vertical reference, against goldens: the layers filled by lithology, the water above the
// sea floor, and the sea floor at depth 0 throughout under the burial reference.
#include "bmGeohistoryFixture.h"
#include "goldenImage.h"
#include "lithologyShippedFixture.h"
#include "pdmvPatternBinding.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvInit.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sglInit.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

class TstPdmvHistoDisplayRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void references_data();
    void references();
    void overlays_data();
    void overlays();
};

void TstPdmvHistoDisplayRender::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // The lithology fills come from the process's lithology palette.
    SglInit();
    PdmvPatternBinding::install();
}

void TstPdmvHistoDisplayRender::references_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<QString>("golden");
    QTest::newRow("burial") << 0 << "histoBurial.png";
    QTest::newRow("sea level") << 1 << "histoSeaLevel.png";
    QTest::newRow("present sea level") << 2 << "histoPresentSeaLevel.png";
}

void TstPdmvHistoDisplayRender::references()
{
    QFETCH(int, reference);
    QFETCH(QString, golden);
    const BmTstGeohistory model = bmTstThreeLayerModel();
    TstShipped shipped;
    QString error;
    QVERIFY2(shipped.setUp(&error), qPrintable(error));
    PdmvCanvas canvas;
    canvas.resize(800, 500);
    PdmvGraphic host(&canvas);
    std::unique_ptr<PdmvHistoDisplay> chart(host.createHistoDisplay(
        QStringLiteral("modelo"), model.layerOutput, model.geohistory, shipped.manager.get(), &error));
    QVERIFY2(chart, qPrintable(error));
    host.graphic()->painter()->setResolution(96, 96);
    chart->setVerticalReference(reference);
    canvas.show();
    host.relayout();
    QApplication::processEvents();
    canvas.repaint();
    const QImage image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &error, 24,
                                          0.01),
             qPrintable(error));
    // The depth axis is labelled at its round marks only: its top is the room left above the
    // shallowest point, whose label (say "-60") crowded the "0" under it, or pushed it out.
    QVERIFY(!chart->vAxe()->textDrawBounds());
}

void TstPdmvHistoDisplayRender::overlays_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<QString>("golden");
    QTest::newRow("burial") << 0 << "histoOverlaysBurial.png";
    QTest::newRow("sea level") << 1 << "histoOverlaysSeaLevel.png";
    QTest::newRow("present sea level") << 2 << "histoOverlaysPresentSeaLevel.png";
}

// Temperature isobands and EasyRo isolines with their legends: isotherms deepen with burial and
// follow the reference.
void TstPdmvHistoDisplayRender::overlays()
{
    QFETCH(int, reference);
    QFETCH(QString, golden);
    const BmTstGeohistory model = bmTstThreeLayerModel();
    TstShipped shipped;
    QString error;
    QVERIFY2(shipped.setUp(&error), qPrintable(error));
    PdmvCanvas canvas;
    canvas.resize(800, 500);
    PdmvGraphic host(&canvas);
    std::unique_ptr<PdmvHistoDisplay> chart(host.createHistoDisplay(
        QStringLiteral("modelo"), model.layerOutput, model.geohistory, shipped.manager.get(), &error));
    QVERIFY2(chart, qPrintable(error));
    QCOMPARE(chart->isobandOverlays().size(), 5);
    QCOMPARE(chart->isolineOverlays().size(), 3);
    host.graphic()->painter()->setResolution(96, 96);
    PdmvHistoDisplayOverlayItem *temperature = chart->isobandOverlays().at(0);
    PdmvHistoDisplayOverlayItem *easyRo = chart->isolineOverlays().at(2);
    QCOMPARE(temperature->curve()->name(), QStringLiteral("Temperature"));
    QCOMPARE(easyRo->curve()->name(), QStringLiteral("EasyRo"));
    temperature->setIsobandsVisible(true);
    temperature->rebuildIsobands();
    easyRo->setIsolinesVisible(true);
    easyRo->rebuildIsolines();
    chart->setVerticalReference(reference);
    QVERIFY(temperature->hasIsobands());
    QVERIFY(easyRo->hasIsolines());
    canvas.show();
    host.relayout();
    QApplication::processEvents();
    canvas.repaint();
    const QImage image = host.graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &error, 24,
                                          0.01),
             qPrintable(error));
    // The depth axis is labelled at its round marks only: its top is the room left above the
    // shallowest point, whose label (say "-60") crowded the "0" under it, or pushed it out.
    QVERIFY(!chart->vAxe()->textDrawBounds());
}

QTEST_MAIN(TstPdmvHistoDisplayRender)
#include "tst_pdmvHistoDisplayRender.moc"
