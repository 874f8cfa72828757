// Overlays of a display: their levels and layer buffers, what marks which buffer out of date,
// areas that leave an overlay, and the datum line drawn in its own layer without the display
// beneath being drawn again.
#include "goldenImage.h"
#include "pdmvLuaTestUtil.h"
#include "pdmvTestArea.h"

#include "pdmvCanvas.h"
#include "pdmvDatumOverlay.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgGraphic.h"
#include "sgLayerBuffer.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A multi-well display as far as the overlays reach it: its two extended axes.
class PdmvTestMultiWell : public PdmvMultiWellDisplay
{
public:
    // Both axes get fixed limits with auto mode off, so a depth's place on the vertical axis is
    // known in advance: 1500 lies exactly half-way between 1000 and 2000, which the datum line
    // test relies on to find its row.
    PdmvTestMultiWell(PdmvGraphic *host, LuaRef *table)
        : PdmvMultiWellDisplay(host, table, nullptr),
          m_depth("extendedMasterAxe", SgAxe::X_AXE, SgAxe::VERTICAL, true, "m"),
          m_position("extendedHMasterAxe", SgAxe::Y_AXE, SgAxe::HORIZONTAL, false)
    {
        m_depth.setAutoMode(false);
        m_depth.setLimits(1000, 2000);
        m_position.setAutoMode(false);
        m_position.setLimits(-2, 2);
    }
    // The accessors are const but hand out a mutable axis, hence the cast. The axes are members of
    // the display, so the returned pointers must not outlive it or be deleted by the receiver.
    SgAxe *masterAxe() const override { return const_cast<SgAxe *>(&m_depth); }
    SgAxe *extendedMasterAxe() const override { return const_cast<SgAxe *>(&m_depth); }
    SgAxe *extendedHMasterAxe() const override { return const_cast<SgAxe *>(&m_position); }

private:
    SgAxe m_depth;
    SgAxe m_position;
};

class TstPdmvOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void overlaysStackAboveTheDisplay();
    void onlyTheChangedOverlayIsStale();
    void removedLevelIsReused();
    void keptOverlayIsDisconnected();
    void areaMovedByOthersLeavesTheList();
    void datumLineDrawsAloneInItsLayer();

private:
    void paint();

    // Declared in the order they are built, so that implicit destruction, which runs in reverse,
    // takes the same order as cleanup(): manager, display, host, canvas.
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvTestMultiWell> m_display;
    std::unique_ptr<PdmvDisplayOverlayManager> m_manager;
    // An area over the whole graphic at the display's own level; its draw counter tells whether
    // the display beneath the overlays was drawn again.
    PdmvTestArea *m_base = nullptr;
};

void TstPdmvOverlays::initTestCase()
{
    QString message;
    // A failure here makes Qt Test skip the test functions, so they can count on the recording's
    // configuration being loaded.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording"), &message), qPrintable(message));
}

void TstPdmvOverlays::init()
{
    m_canvas.reset(new PdmvCanvas);
    m_canvas->resize(300, 200);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    // The factory sets the resolution before it constructs the display, so sizes in pixels come
    // out the same whatever screen the test runs on.
    PdmvDisplay *display = m_host->buildDisplay(
        PdmvGraphic::StatsKind, {},
        [](PdmvGraphic *host, LuaRef *table) {
            host->graphic()->painter()->setResolution(96, 96);
            return new PdmvTestMultiWell(host, table);
        },
        {}, &message);
    QVERIFY2(display, qPrintable(message));
    // The cast holds because the factory above makes a PdmvTestMultiWell; from here on the test
    // owns the display.
    m_display.reset(static_cast<PdmvTestMultiWell *>(display));
    m_manager.reset(new PdmvDisplayOverlayManager(m_display.get()));
    // Compares the pointers, not the contents: canvas and manager must share one list, so that a
    // buffer added by the manager is one the canvas paints.
    QCOMPARE(m_canvas->layerBuffers(), m_manager->layerBuffers());
    SgGraphic *g = m_host->graphic();
    m_base = new PdmvTestArea(g, "base", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(),
                              g->topGuideline(), SgColor(225, 232, 240), true);
    m_canvas->show();
    // A widget that is not yet exposed may not paint, so the first paint waits for the window.
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    paint();
}

void TstPdmvOverlays::cleanup()
{
    // Released from the dependents down: each object was built from a pointer to one reset after
    // it.
    m_manager.reset();
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
}

void TstPdmvOverlays::paint()
{
    // repaint() paints before it returns, unlike update(), so callers can read draw counters and
    // drawn() flags on the next line.
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
}

void TstPdmvOverlays::overlaysStackAboveTheDisplay()
{
    QList<PdmvDisplayOverlay *> added;
    for (int i = 0; i < 3; ++i) {
        added << new PdmvDisplayOverlay(m_display.get(), nullptr, nullptr, false);
        m_manager->addOverlay(added.last());
    }
    const QList<SgLayerBuffer *> &buffers = *m_manager->layerBuffers();
    // One buffer for the display plus one for each of the three overlays.
    QCOMPARE(buffers.size(), 4);
    QCOMPARE(buffers.at(0)->firstLevel(), -100);
    QCOMPARE(buffers.at(0)->lastLevel(), 100);
    QVERIFY(!buffers.at(0)->transparent());
    for (int i = 0; i < 3; ++i) {
        // The display's buffer covers levels -100 to 100, so overlays start at 101 and each gets a
        // buffer one level deep: for i = 2, overlay level 103 in buffer 3.
        QCOMPARE(added.at(i)->level(), 101 + i);
        QCOMPARE(buffers.at(i + 1)->firstLevel(), 101 + i);
        QCOMPARE(buffers.at(i + 1)->lastLevel(), 101 + i);
        QVERIFY(buffers.at(i + 1)->transparent());
    }
    // An area added to an overlay takes its level and joins the graphic.
    SgGraphic *g = m_host->graphic();
    PdmvTestArea *area = new PdmvTestArea(nullptr, "marca", g->leftGuideline(), g->rightGuideline(),
                                          g->bottomGuideline(), g->topGuideline());
    // The area was built with a null graphic, so finding it in the graphic below proves that
    // addArea() put it there.
    added.at(1)->addArea(area);
    QCOMPARE(area->level(), 102);
    QCOMPARE(added.at(1)->findArea("marca"), area);
    QVERIFY(!added.at(1)->findArea("outra"));
    QCOMPARE(g->findArea("marca"), area);
}

void TstPdmvOverlays::onlyTheChangedOverlayIsStale()
{
    QList<PdmvDisplayOverlay *> added;
    for (int i = 0; i < 3; ++i) {
        added << new PdmvDisplayOverlay(m_display.get(), nullptr, nullptr, false);
        m_manager->addOverlay(added.last());
    }
    paint();
    const QList<SgLayerBuffer *> &buffers = *m_manager->layerBuffers();
    // Establishes that every buffer starts out drawn; without this the stale checks below would
    // prove nothing.
    for (SgLayerBuffer *b : buffers)
        QVERIFY(b->drawn());
    emit added.at(1)->dataChanged(added.at(1));
    QVERIFY(buffers.at(0)->drawn());
    QVERIFY(buffers.at(1)->drawn());
    // Buffer 0 is the display's, so overlay 1 draws into buffer 2.
    QVERIFY(!buffers.at(2)->drawn());
    QVERIFY(buffers.at(3)->drawn());
    m_manager->displayChanged();
    QVERIFY(!buffers.at(0)->drawn());
    // Draws the stale buffers again, so that what is found undrawn next is the work of refresh()
    // alone.
    paint();
    // The host's full refresh marks every layer.
    m_host->refresh(true);
    for (SgLayerBuffer *b : buffers)
        QVERIFY(!b->drawn());
}

void TstPdmvOverlays::removedLevelIsReused()
{
    QList<PdmvDisplayOverlay *> added;
    for (int i = 0; i < 3; ++i) {
        added << new PdmvDisplayOverlay(m_display.get(), nullptr, nullptr, false);
        m_manager->addOverlay(added.last());
    }
    SgGraphic *g = m_host->graphic();
    PdmvTestArea *area = new PdmvTestArea(nullptr, "velha", g->leftGuideline(), g->rightGuideline(),
                                          g->bottomGuideline(), g->topGuideline());
    added.last()->addArea(area);
    // A QPointer turns null when its object is destroyed, which shows that passing false made the
    // manager delete the overlay.
    QPointer<PdmvDisplayOverlay> last = added.last();
    m_manager->removeOverlay(last, false);
    QVERIFY(!last);
    // The deleted overlay's area no longer draws at the level the next overlay takes.
    QVERIFY(!g->findArea("velha"));
    // Deleting the overlay leaves its area alive, so the test has to free it.
    delete area;
    QCOMPARE(m_manager->layerBuffers()->size(), 3);
    PdmvDisplayOverlay *next = new PdmvDisplayOverlay(m_display.get(), nullptr, nullptr, false);
    m_manager->addOverlay(next);
    // The third overlay had 103 (101 + 2); its successor gets the same level rather than 104.
    QCOMPARE(next->level(), 103);
    // An overlay the manager does not hold changes nothing.
    PdmvDisplayOverlay stranger(m_display.get(), nullptr, nullptr, false);
    // The overlay lives on the stack, so a manager that deleted it without looking it up would
    // corrupt memory here. The count stays at four: the display and three overlays.
    m_manager->removeOverlay(&stranger, false);
    QCOMPARE(m_manager->layerBuffers()->size(), 4);
}

void TstPdmvOverlays::keptOverlayIsDisconnected()
{
    PdmvDisplayOverlay *first = new PdmvDisplayOverlay(m_display.get(), nullptr, nullptr, false);
    PdmvDisplayOverlay *kept = new PdmvDisplayOverlay(m_display.get(), nullptr, nullptr, true);
    m_manager->addOverlay(first);
    m_manager->addOverlay(kept);
    m_manager->removeOverlay(kept, true);
    // Passing true leaves the overlay alive and in the caller's hands; the smart pointer frees it
    // even if a check below returns early.
    std::unique_ptr<PdmvDisplayOverlay> owned(kept);
    QCOMPARE(m_manager->overlays(), QList<PdmvDisplayOverlay *>({first}));
    // With the remaining buffers drawn first, a connection left behind would show up as a buffer
    // marked stale by the signal.
    paint();
    emit kept->dataChanged(kept);
    for (SgLayerBuffer *b : *m_manager->layerBuffers())
        QVERIFY(b->drawn());
    QVERIFY(kept->bufferFlag());
}

void TstPdmvOverlays::areaMovedByOthersLeavesTheList()
{
    PdmvDisplayOverlay *overlay = new PdmvDisplayOverlay(m_display.get(), nullptr, nullptr, false);
    m_manager->addOverlay(overlay);
    SgGraphic *g = m_host->graphic();
    PdmvTestArea *area = new PdmvTestArea(nullptr, "movida", g->leftGuideline(), g->rightGuideline(),
                                          g->bottomGuideline(), g->topGuideline());
    overlay->addArea(area);
    QCOMPARE(overlay->areas().size(), 1);
    // The level is set on the area itself, not through the overlay, which must still drop it from
    // its list. Level 7 falls in the display's range of -100 to 100.
    area->setLevel(7);
    QVERIFY(overlay->areas().isEmpty());
    QCOMPARE(g->findArea("movida"), area);
    // Still drawn by the graphic, with the display's layer.
    m_manager->displayChanged();
    const int before = area->draws;
    paint();
    // Exactly one more draw: the area is neither lost nor drawn a second time by the overlay it
    // left.
    QCOMPARE(area->draws, before + 1);
}

void TstPdmvOverlays::datumLineDrawsAloneInItsLayer()
{
    PdmvDatumOverlay *datum = new PdmvDatumOverlay(m_display.get());
    // Hidden at first, so that the baseline below is counted before the line appears.
    datum->setVisible(false);
    m_manager->addOverlay(datum);
    QCOMPARE(datum->plotArea()->name(), std::string("datumOverlayArea"));
    SgAxeMarker *marker = datum->datumMarker();
    QCOMPARE(marker->name(), std::string("VerticalDatumMarker"));
    QCOMPARE(marker->style()->pen()->color(), SgColor(255, 0, 0));
    QCOMPARE(marker->style()->pen()->width(), 3.0);
    QCOMPARE(marker->style()->pen()->widthUnit(), int(PIXELS));
    QCOMPARE(marker->style()->pen()->lineStyle(), int(LS_DASHED));
    m_host->relayout();
    paint();
    const int baseDraws = m_base->draws;
    // Guards the later comparison, which would also pass for an area that had not been drawn at
    // all.
    QVERIFY(baseDraws >= 1);

    QSignalSpy changed(datum, &PdmvDisplayOverlay::dataChanged);
    datum->setDatum(1500);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(marker->val(), 1500.0);
    datum->setVisible(true);
    datum->setShown(true);
    datum->refresh();
    // Runs the event loop until the overlay's layer has been drawn, or fails at the timeout.
    QTRY_VERIFY(m_manager->layerBuffers()->last()->drawn());
    // Calls repaint() directly because paint() would request a full repaint, and the point here is
    // that the base area's count stays as it was.
    m_canvas->repaint();
    QCOMPARE(m_base->draws, baseDraws);

    // RGB32 pixels read back with full alpha, as qRgb() builds them, so colours can be compared
    // for equality.
    const QImage image = m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(300, 200));
    // 1500 m is half-way down the plot region, which the margins keep symmetric.
    QList<int> redRows;
    for (int y = 0; y < image.height(); ++y) {
        int red = 0;
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
        // More than 20 red pixels out of 300 make a row part of the line: low enough for a dashed
        // line, high enough to pass over a few stray pixels.
        if (red > 20)
            redRows << y;
    }
    QCOMPARE(redRows.size(), 3);
    // Rows were collected in ascending order, so three rows spanning a difference of 2 are
    // adjacent, as a pen 3 pixels wide demands.
    QCOMPARE(redRows.last() - redRows.first(), 2);
    // For a height of 200 the centre is (200 - 1) / 2 = 99, so the middle row may be 98, 99 or
    // 100.
    QVERIFY(qAbs(redRows.at(1) - (image.height() - 1) / 2) <= 1);
    // Dashed: along the line red runs alternate with the display's colour.
    int runs = 0;
    bool inRed = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool isRed = image.pixel(x, redRows.at(1)) == qRgb(255, 0, 0);
        // Counts each change into red, so a row reading red, red, blank, red has two runs; a solid
        // line would give one.
        if (isRed && !inRed)
            ++runs;
        inRed = isRed;
    }
    QVERIFY2(runs >= 4, qPrintable(QString::number(runs)));
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/datumOverlay.png"), &message),
             qPrintable(message));
}

QTEST_MAIN(TstPdmvOverlays)
#include "tst_pdmvOverlays.moc"
