// A plot area that leaves the graphic, or is destroyed, while tasks hold it: the locator, the
// tip task, a strip of the zoom task, the selector, the two-point and the polygon task all let
// go of it, and moving the mouse over its old place afterwards touches nothing freed (run this
// under AddressSanitizer).
#include "sgInteractionMode.h"
#include "sgPointSeries.h"
#include "sgTwoPointTask.h"
#include "sgVectorDataSrc.h"
#include "sgtLocatorTask.h"
#include "sgtNewPolygonTask.h"
#include "sgtSelectorTask.h"
#include "sgtTaskDrawPolyline.h"
#include "sgtTaskDrawFence.h"
#include "sgtTestScene.h"
#include "sgtTipTask.h"
#include "sgtZoomTask.h"

#include <QTest>

#include <memory>
#include <vector>

class TstSgtTaskLifetime : public QObject
{
    Q_OBJECT
private slots:
    void areaGoesWhileHeld_data();
    void areaGoesWhileHeld();
    void graphicGoesBeforeTasks();
};

void TstSgtTaskLifetime::areaGoesWhileHeld_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("removed from the graphic") << false;
    QTest::newRow("destroyed") << true;
}

void TstSgtTaskLifetime::areaGoesWhileHeld()
{
    QFETCH(bool, destroy);
    SgtTestScene s(200, 100, 2);
    SgPlotArea *b = s.plots[1];
    const double xs[] = {5.0};
    const double ys[] = {50.0};
    b->addSeries(new SgPointSeries("p", new SgVectorDataSrc("src", 1, xs, "", ys, "", false, 0, false), true),
                 b->axes().front(), true);
    s.graphic->redraw();
    s.painter()->begin();
    SgGraphic *g = s.graphic.get();
    SgPainter *p = s.painter();
    // Device points (y upwards) in the right half, where b is; (150, 50) is b's point.
    SgtLocatorTask locator(g, p);
    SgtTipTask tip(g, p);
    SgtZoomTask zoom(g, p);
    SgtSelectorTask selector(g, p);
    SgTwoPointTask twoPoint(g, p);
    SgtNewPolygonTask polygon(g, p);
    locator.start(Sg::IM_LOCATOR);
    locator.mouseMoveEvent(140, 40, false, false, false);
    tip.mouseMoveEvent(150, 50, false, false, false);
    zoom.start(Sg::IM_ZOOM_HORIZONTAL);
    zoom.mouseButtonEvent(130, 30, 0, true, false, false, false);
    zoom.mouseButtonEvent(130, 30, 0, false, false, false, false);
    zoom.mouseMoveEvent(135, 60, false, false, false);
    selector.mouseButtonEvent(150, 50, 0, true, false, false, false);
    twoPoint.start(Sg::IM_TWO_POINT_RECT);
    twoPoint.mouseButtonEvent(120, 20, 0, true, false, false, false);
    twoPoint.mouseMoveEvent(160, 70, false, false, false);
    polygon.start(Sg::IM_NEW_POLYGON);
    polygon.mouseButtonEvent(120, 20, 0, true, false, false, false);
    polygon.mouseMoveEvent(170, 80, false, false, false);
    QCOMPARE(locator.area(), b);
    QCOMPARE(tip.area(), b);
    QCOMPARE(selector.selectorCount(), 1);
    QCOMPARE(twoPoint.fence()->area(), static_cast<SgArea *>(b));
    QCOMPARE(polygon.polyline()->area(), static_cast<SgArea *>(b));

    std::unique_ptr<SgPlotArea> removed;
    if (destroy) {
        delete b;
    } else {
        g->removeArea(b);
        removed.reset(b);
    }
    QVERIFY(!locator.area());
    QVERIFY(!tip.area());
    QCOMPARE(selector.selectorCount(), 0);
    QVERIFY(!twoPoint.fence()->area());
    QVERIFY(!polygon.polyline()->area());
    s.graphic->redraw();
    s.painter()->begin();
    const QImage clean = s.copy();
    // Over the old place, then into the area that is left, then every task stops.
    std::vector<SgtTask *> tasks{&locator, &tip, &zoom, &selector, &twoPoint, &polygon};
    for (SgtTask *t : tasks) {
        t->mouseMoveEvent(150, 50, false, false, false);
        t->mouseButtonEvent(150, 50, 0, true, false, false, false);
        t->mouseMoveEvent(160, 60, false, false, false);
        t->mouseButtonEvent(160, 60, 0, false, false, false, false);
        t->draw(true);
        t->keyPressEvent(0x1000007, false, false, false);
    }
    QVERIFY(s.same(clean));
    for (SgtTask *t : tasks) {
        t->mouseMoveEvent(50, 50, false, false, false);
        t->stop();
    }
    QVERIFY(s.same(clean));
    // The area that was only removed is destroyed now, after the tasks let go of it.
    removed.reset();
}

void TstSgtTaskLifetime::graphicGoesBeforeTasks()
{
    auto s = std::make_unique<SgtTestScene>(200, 100);
    SgGraphic *g = s->graphic.get();
    SgPainter *p = s->painter();
    auto locator = std::make_unique<SgtLocatorTask>(g, p);
    auto selector = std::make_unique<SgtSelectorTask>(g, p);
    auto polygon = std::make_unique<SgtNewPolygonTask>(g, p);
    locator->mouseMoveEvent(100, 50, false, false, false);
    polygon->start(Sg::IM_NEW_POLYGON);
    polygon->mouseButtonEvent(20, 20, 0, true, false, false, false);
    QVERIFY(locator->area());
    // The graphic takes its areas with it; the tasks then go without touching them.
    s->graphic.reset();
    QVERIFY(!locator->area());
    QVERIFY(!polygon->polyline()->area());
    locator.reset();
    selector.reset();
    polygon.reset();
}

QTEST_MAIN(TstSgtTaskLifetime)
#include "tst_sgtTaskLifetime.moc"
