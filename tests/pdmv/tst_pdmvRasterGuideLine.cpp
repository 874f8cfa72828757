// The raster guideline of the correlation displays' headers: on its master while the canvas is
// not scrolled, as many device rows below it as the canvas is scrolled while it is (the same row
// of the view at every offset, and so the areas on it), following the master of another raster
// guideline it is attached to, and handing moves to its master.
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvRasterGuideLine.h"
#include "pdmvScrollCanvas.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTextArea.h"
#include "sgTransformation.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <memory>
#include <string>
#include <vector>

class TstPdmvRasterGuideLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onTheMasterUnscrolled();
    void onePageBelowWhenScrolled();
    void sameRowAtEveryOffset_data();
    void sameRowAtEveryOffset();
    void attachedToAnotherRaster();
    void movesGoToTheMaster();
    void scrollPlacesOnlyWhatFollows();
    void scrollPlacesTheHeaderShown();
    void readsAtAnyMomentPlaceIt();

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
    m_scroll->setVirtualHeight(2000);
    const int unscrolled = raster->pixelPos();
    QScrollBar *bar = m_scroll->verticalScrollBar();
    QVERIFY(bar->maximum() > 120);
    bar->setValue(120);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    g->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // As far below the viewport's top row (pageStep - 1) as the master lies below the graphic's
    // (y2): where it was before the scroll.
    QCOMPARE(y2, bar->pageStep() - 1 + 120);
    QCOMPARE(raster->pixelPos(), m_first->pixelPos() + bar->pageStep() - 1 - y2);
    QCOMPARE(raster->pixelPos(), unscrolled);
    QVERIFY(raster->pos() != m_first->pos());
    bar->setValue(0);
    QCOMPARE(raster->pos(), m_first->pos());
}

void TstPdmvRasterGuideLine::sameRowAtEveryOffset_data()
{
    // Masters at fractions of a pixel below the top (96 dpi): the rows once came back from the
    // position and missed by one at some offsets.
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::newRow("10 and 30 mm") << -10.0 << -30.0;
    QTest::newRow("7.3 and 12.9 mm") << -7.3 << -12.9;
    QTest::newRow("3.1 and 41.45 mm") << -3.1 << -41.45;
}

void TstPdmvRasterGuideLine::sameRowAtEveryOffset()
{
    QFETCH(double, upper);
    QFETCH(double, lower);
    SgGraphic *g = m_host->graphic();
    auto *top = new PdmvRasterGuideLine(m_scroll.get(), g, new SgFixedGuideline(g, g->topGuideline(), upper, 1));
    auto *bottom = new PdmvRasterGuideLine(m_scroll.get(), g, new SgFixedGuideline(g, g->topGuideline(), lower, 1));
    SgTextArea area(g, "Header", g->leftGuideline(), g->rightGuideline(), bottom, top, "W1");
    m_scroll->setVirtualHeight(3000);
    QScrollBar *bar = m_scroll->verticalScrollBar();
    QVERIFY(bar->maximum() > 2000);
    g->resize();
    const int topRow = top->pixelPos(), bottomRow = bottom->pixelPos();
    QVERIFY(topRow > bottomRow);
    QStringList moved;
    for (int offset = 1; offset <= bar->maximum(); ++offset) {
        bar->setValue(offset);
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area.transformation()->deviceRect(&x1, &x2, &y1, &y2);
        if (top->pixelPos() != topRow || bottom->pixelPos() != bottomRow || y1 != bottomRow || y2 != topRow)
            moved << QString::number(offset);
    }
    QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("rows moved at %1").arg(moved.join(QLatin1Char(' ')))));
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

// A scroll with a fixed header places the header's guidelines again and nothing else: the work of
// scroll steps is the same for a graphic of 20 guidelines and areas below the header and for one
// of 400 (each area's rows as a whole layout puts them).
void TstPdmvRasterGuideLine::scrollPlacesOnlyWhatFollows()
{
    struct Work
    {
        std::uint64_t guidelines = 0, areas = 0;
    };
    QList<Work> work;
    for (int n : {20, 400}) {
        cleanup();
        init();
        SgGraphic *g = m_host->graphic();
        auto *top = new PdmvRasterGuideLine(m_scroll.get(), g, m_first);
        auto *bottom = new PdmvRasterGuideLine(m_scroll.get(), g, m_second);
        SgTextArea header(g, "Header", g->leftGuideline(), g->rightGuideline(), bottom, top, "W1");
        std::vector<std::unique_ptr<SgTextArea>> below;
        SgGuideline *upper = m_second;
        for (int i = 0; i < n; ++i) {
            auto *lower = new SgFixedGuideline(g, g->topGuideline(), -40.0 - 2.0 * i, 1);
            below.push_back(std::make_unique<SgTextArea>(g, "row" + std::to_string(i), g->leftGuideline(),
                                                         g->rightGuideline(), lower, upper, "x"));
            upper = lower;
        }
        m_scroll->setVirtualHeight(4000);
        g->resize();
        QScrollBar *bar = m_scroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 200);
        const Work before{g->guidelinesPlaced(), g->areasLaidOut()};
        for (int step = 1; step <= 10; ++step)
            bar->setValue(step * 17);
        // The header, asked for, is where a layout at this offset puts it.
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        header.transformation()->deviceRect(&x1, &x2, &y1, &y2);
        work << Work{g->guidelinesPlaced() - before.guidelines, g->areasLaidOut() - before.areas};
        const int scrolledTop = y2, scrolledBottom = y1;
        g->resize();
        header.transformation()->deviceRect(&x1, &x2, &y1, &y2);
        QCOMPARE(scrolledTop, y2);
        QCOMPARE(scrolledBottom, y1);
    }
    QVERIFY2(work[1].guidelines == work[0].guidelines && work[1].areas <= work[0].areas + 2,
             qPrintable(QStringLiteral("%1 guidelines placed and %2 areas laid out for 20 rows, %3 and %4 for 400")
                            .arg(work[0].guidelines)
                            .arg(work[0].areas)
                            .arg(work[1].guidelines)
                            .arg(work[1].areas)));
}

// A fixed header of many wells side by side, each column's rows on raster guidelines of their own
// (a correlation): a scroll step and its paint place the guidelines of the columns the window
// shows, as many for 400 columns as for 20, and what a step leaves unplaced is where a layout
// puts it when asked (positions, rows, the picture).
void TstPdmvRasterGuideLine::scrollPlacesTheHeaderShown()
{
    QList<std::uint64_t> placed;
    for (int n : {20, 400}) {
        cleanup();
        init();
        SgGraphic *g = m_host->graphic();
        std::vector<std::unique_ptr<SgTextArea>> headers;
        std::vector<PdmvRasterGuideLine *> rasters;
        SgGuideline *left = g->leftGuideline();
        for (int i = 0; i < n; ++i) {
            auto *right = new SgFixedGuideline(g, left, 25, 1);
            // Each column's own masters, as each well has its own header rows.
            auto *top = new PdmvRasterGuideLine(m_scroll.get(), g, new SgFixedGuideline(g, g->topGuideline(), -5, 1));
            auto *bottom =
                new PdmvRasterGuideLine(m_scroll.get(), g, new SgFixedGuideline(g, g->topGuideline(), -12.5, 1));
            rasters.push_back(top);
            rasters.push_back(bottom);
            headers.push_back(
                std::make_unique<SgTextArea>(g, "Header", left, right, bottom, top, "W" + std::to_string(i)));
            left = right;
        }
        m_scroll->setVirtualWidth(n * 95 + 10);
        m_scroll->setVirtualHeight(4000);
        g->resize();
        QImage image(m_host->canvas()->size(), QImage::Format_ARGB32_Premultiplied);
        m_host->canvas()->render(&image);
        QScrollBar *across = m_scroll->horizontalScrollBar();
        QScrollBar *down = m_scroll->verticalScrollBar();
        QVERIFY(across->maximum() > 1000 && down->maximum() > 200);
        const std::uint64_t before = g->guidelinesPlaced();
        for (int step = 1; step <= 10; ++step) {
            (step % 2 ? down : across)->setValue(step * 23);
            m_host->canvas()->render(&image);
        }
        placed << g->guidelinesPlaced() - before;
        // Asked for now, every raster and header is where a layout at this offset puts it.
        std::vector<double> positions;
        std::vector<int> rows;
        std::vector<std::array<int, 4>> rects;
        for (PdmvRasterGuideLine *r : rasters) {
            positions.push_back(r->pos());
            rows.push_back(r->pixelPos());
        }
        for (const auto &h : headers) {
            std::array<int, 4> rect{};
            h->transformation()->deviceRect(&rect[0], &rect[1], &rect[2], &rect[3]);
            rects.push_back(rect);
        }
        const QImage stepped = image;
        g->resize();
        m_host->canvas()->render(&image);
        QCOMPARE(stepped, image);
        for (size_t k = 0; k < rasters.size(); ++k) {
            QCOMPARE(positions[k], rasters[k]->pos());
            QCOMPARE(rows[k], rasters[k]->pixelPos());
        }
        for (size_t k = 0; k < headers.size(); ++k) {
            std::array<int, 4> rect{};
            headers[k]->transformation()->deviceRect(&rect[0], &rect[1], &rect[2], &rect[3]);
            QCOMPARE(rects[k], rect);
        }
    }
    QVERIFY2(placed[1] <= placed[0] + 4,
             qPrintable(QStringLiteral("%1 guidelines placed for 20 columns, %2 for 400").arg(placed[0]).arg(placed[1])));
}

// A raster guideline left by a scroll is placed by whatever reads it, at any moment: a guideline
// computed from it during the next step (before any paint), its drawing, a read after its master
// went, and reads between two layouts give what a layout at that offset gives.
void TstPdmvRasterGuideLine::readsAtAnyMomentPlaceIt()
{
    SgGraphic *g = m_host->graphic();
    auto *raster = new PdmvRasterGuideLine(m_scroll.get(), g, m_first);
    auto *below = new SgFixedGuideline(g, raster, -5, 1);
    auto *orphanMaster = new SgFixedGuideline(g, g->topGuideline(), -20, 1);
    auto *orphan = new PdmvRasterGuideLine(m_scroll.get(), g, orphanMaster);
    raster->setVisible(true);
    m_scroll->setVirtualHeight(3000);
    g->resize();
    QScrollBar *bar = m_scroll->verticalScrollBar();
    QVERIFY(bar->maximum() > 500);
    QImage image(m_host->canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    for (int offset : {37, 211, 480}) {
        bar->setValue(offset);
        // Read in this order, before any paint: the computed one first.
        const double belowPos = below->pos();
        const double rasterPos = raster->pos();
        const int rasterRow = raster->pixelPos();
        m_host->canvas()->render(&image);
        const QImage stepped = image;
        g->resize();
        QCOMPARE(belowPos, below->pos());
        QCOMPARE(rasterPos, raster->pos());
        QCOMPARE(rasterRow, raster->pixelPos());
        // The shown raster drawn where the layout draws it.
        m_host->canvas()->render(&image);
        QCOMPARE(stepped, image);
    }
    // Its master gone, a raster keeps its last place and reads end at once.
    const double kept = orphan->pos();
    delete orphanMaster;
    bar->setValue(100);
    QCOMPARE(orphan->pos(), kept);
    g->resize();
    QCOMPARE(orphan->pos(), kept);
}

QTEST_MAIN(TstPdmvRasterGuideLine)
#include "tst_pdmvRasterGuideLine.moc"
