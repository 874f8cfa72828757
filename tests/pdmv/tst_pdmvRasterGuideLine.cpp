// The raster guideline of the correlation displays' headers: on its master while the canvas is
// not scrolled, one scroll page below it in device pixels while it is, following the master of
// another raster guideline it is attached to, and handing moves to its master.
#include "zornaTestUnits.h"

#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvRasterGuideLine.h"
#include "pdmvScrollCanvas.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QScrollBar>
#include <QTest>

#include <memory>

class TstPdmvRasterGuideLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onTheMasterUnscrolled();
    void onePageBelowWhenScrolled();
    void attachedToAnotherRaster();
    void movesGoToTheMaster();

private:
    std::unique_ptr<PdmvScrollCanvas> m_scroll;
    std::unique_ptr<PdmvGraphic> m_host;
    SgGuideline *m_first = nullptr;
    SgGuideline *m_second = nullptr;
};

void TstPdmvRasterGuideLine::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvRasterGuideLine::init()
{
    m_scroll.reset(new PdmvScrollCanvas);
    m_scroll->resize(300, 300);
    m_scroll->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_scroll.get()));
    m_host.reset(new PdmvGraphic(m_scroll.get()));
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    SgGraphic *g = m_host->graphic();
    g->painter()->setResolution(96, 96);
    m_scroll->setGraphic(g);
    m_first = new SgFixedGuideline(g, g->topGuideline(), -10, 1);
    m_second = new SgFixedGuideline(g, g->topGuideline(), -30, 1);
    m_host->relayout();
}

void TstPdmvRasterGuideLine::cleanup()
{
    m_host.reset();
    m_scroll.reset();
}

void TstPdmvRasterGuideLine::onTheMasterUnscrolled()
{
    SgGraphic *g = m_host->graphic();
    auto *raster = new PdmvRasterGuideLine(m_scroll.get(), g, m_first);
    QCOMPARE(QString::fromLatin1(raster->className()), QStringLiteral("PdmvGuideline"));
    QVERIFY(raster->inherits("PdmvRasterGuideLine"));
    QVERIFY(raster->inherits("SgGuideline"));
    QCOMPARE(raster->direction(), 0);
    QCOMPARE(m_scroll->verticalScrollBar()->value(), 0);
    QCOMPARE(raster->pos(), m_first->pos());
    g->resize();
    QCOMPARE(raster->pos(), m_first->pos());
    QCOMPARE(raster->pixelPos(), m_first->pixelPos());
    QVERIFY(raster->level() > m_first->level());
}

void TstPdmvRasterGuideLine::onePageBelowWhenScrolled()
{
    SgGraphic *g = m_host->graphic();
    auto *raster = new PdmvRasterGuideLine(m_scroll.get(), g, m_first);
    QScrollBar *bar = m_scroll->verticalScrollBar();
    bar->setRange(0, 1000);
    bar->setPageStep(250);
    bar->setValue(120);
    g->resize();
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    g->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // As far below the viewport's top row (249) as the master lies below the graphic's (y2).
    QCOMPARE(raster->pixelPos(), m_first->pixelPos() + 249 - y2);
    QVERIFY(raster->pos() != m_first->pos());
    bar->setValue(0);
    g->resize();
    QCOMPARE(raster->pos(), m_first->pos());
}

void TstPdmvRasterGuideLine::attachedToAnotherRaster()
{
    SgGraphic *g = m_host->graphic();
    auto *a = new PdmvRasterGuideLine(m_scroll.get(), g, m_first);
    auto *b = new PdmvRasterGuideLine(m_scroll.get(), g, m_second);
    g->resize();
    QVERIFY(a->pos() != b->pos());
    QVERIFY(b->setTarget(a));
    QCOMPARE(b->master(), m_first);
    g->resize();
    QCOMPARE(b->pos(), a->pos());
    // Attached to a plain guideline, it follows that one.
    QVERIFY(a->setTarget(m_second));
    QCOMPARE(a->master(), m_second);
    g->resize();
    QCOMPARE(a->pos(), m_second->pos());
    // Never to itself.
    QVERIFY(a->setTarget(a));
    QCOMPARE(a->master(), m_second);
}

void TstPdmvRasterGuideLine::movesGoToTheMaster()
{
    SgGraphic *g = m_host->graphic();
    auto *raster = new PdmvRasterGuideLine(m_scroll.get(), g, m_first);
    QCOMPARE(raster->size(), m_first->size());
    QCOMPARE(raster->extent(), m_first->extent());
    QVERIFY(raster->setSize(15));
    QCOMPARE(m_first->size(), 15.0);
    raster->setIgnore(true);
    QVERIFY(m_first->ignore());
}

QTEST_MAIN(TstPdmvRasterGuideLine)
#include "tst_pdmvRasterGuideLine.moc"
