// The canvas and the scroll canvas: input reaching the graphic's task manager as the toolkit
// counts it, dropped files, when a paint copies and when it draws (and with the event switch
// off), the scroll-bar arithmetic, virtual sizes and positions kept across a resize.
#include "pdmvTestArea.h"

#include "luaEventSwitch.h"
#include "pdmvCanvas.h"
#include "pdmvScrollCanvas.h"
#include "sgGraphic.h"
#include "sgLayerBuffer.h"
#include "sgTaskManager.h"

#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
// Records every input call it receives, one line each.
class PdmvSpyTasks : public SgTaskManager
{
public:
    // Not owned: the list must outlive the task manager, which writes to it on each input call.
    QStringList *log;
    explicit PdmvSpyTasks(QStringList *l) : log(l) {}
    // Fixed places for shift, control and alt, so a missing key leaves a dash: shift with alt
    // gives "S-A", none gives "---".
    static QString mods(bool s, bool c, bool a)
    {
        return QStringLiteral("%1%2%3").arg(s ? "S" : "-", c ? "C" : "-", a ? "A" : "-");
    }
    void setInteraction(int) override {}
    bool stopTask() override { return false; }
    void mouseDoubleClickEvent(int x, int y, int b, bool s, bool c, bool a) override
    {
        *log << QStringLiteral("double %1 %2 %3 %4").arg(b).arg(x).arg(y).arg(mods(s, c, a));
    }
    // Button comes before position, so a left press at x 20, y 69 with shift reads "press 0 20 69
    // S--". The expected lists in the data functions follow this word order.
    void mouseButtonEvent(int x, int y, int b, bool pressed, bool s, bool c, bool a) override
    {
        *log << QStringLiteral("%1 %2 %3 %4 %5").arg(pressed ? "press" : "release").arg(b).arg(x).arg(y).arg(mods(s, c, a));
    }
    void mouseMoveEvent(int x, int y, bool s, bool c, bool a) override
    {
        *log << QStringLiteral("move %1 %2 %3").arg(x).arg(y).arg(mods(s, c, a));
    }
    // Unlike the button lines, the position comes first here and the wheel delta after it.
    void wheelEvent(int x, int y, int d, bool s, bool c, bool a) override
    {
        *log << QStringLiteral("wheel %1 %2 %3 %4").arg(x).arg(y).arg(d).arg(mods(s, c, a));
    }
    void keyPressEvent(int key, bool s, bool c, bool a) override
    {
        *log << QStringLiteral("key %1 %2").arg(key).arg(mods(s, c, a));
    }
    // These calls leave no line, so the log holds input alone and can be compared whole.
    void resized() override {}
    void drawTasks() override {}
    void resetTasks() override {}
    void onInteractionChanged(int) override {}
};

// A graphic that says when it is deleted.
class PdmvCountedGraphic : public SgGraphic
{
public:
    PdmvCountedGraphic(QWidget *w, bool *deleted) : SgGraphic("counted", w), m_deleted(deleted) {}
    ~PdmvCountedGraphic() override { *m_deleted = true; }

private:
    // The flag belongs to the test and is written in the destructor, so it must still exist when
    // the graphic goes.
    bool *m_deleted;
};
} // namespace

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TstPdmvCanvas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsReachTheTasks_data();
    void buttonsReachTheTasks();
    void doubleClicks_data();
    void doubleClicks();
    void wheelAndKeys();
    void dropsGiveLocalPaths_data();
    void dropsGiveLocalPaths();
    void dragsNeedUriLists();
    void setGraphicReplacesAndOwns();
    void paintCopiesUnlessForced();
    void layersRedrawOnlyWhenStale();
    void scrollBarSteps_data();
    void scrollBarSteps();
    void emptyRangeKeepsPositionZero();
    void virtualSizeReportsExtension();
    void resizeKeepsRelativePosition();
    void originFollowsAClampedBar_data();
    void originFollowsAClampedBar();

private:
    // Owns the widget and, through setGraphic, the graphic set on it.
    std::unique_ptr<PdmvCanvas> m_canvas;
    // Declared after the canvas and so destroyed before it; cleanup() deletes the canvas first,
    // while the spy's pointer to this list is still valid.
    QStringList m_log;
};

// Each test row starts with a fresh, exposed canvas of 200 by 100 pixels whose graphic reports to
// m_log. The expected y values rest on that height of 100.
void TstPdmvCanvas::init()
{
    m_log.clear();
    m_canvas.reset(new PdmvCanvas);
    m_canvas->resize(200, 100);
    SgGraphic *graphic = new SgGraphic("canvas", m_canvas.get());
    // The spy is in place before the canvas is shown, so the canvas never runs with this graphic
    // and another task manager.
    graphic->setTaskManager(new PdmvSpyTasks(&m_log));
    m_canvas->setGraphic(graphic);
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    // Showing the window can itself deliver input, such as a move when the pointer lies over it;
    // the second clear drops those lines.
    m_log.clear();
}

void TstPdmvCanvas::cleanup()
{
    m_canvas.reset();
}

void TstPdmvCanvas::buttonsReachTheTasks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");
    // y counts upwards from the bottom row: 100 - 30 - 1.
    QTest::newRow("left, shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << QStringList({"press 0 20 69 S--", "release 0 20 69 S--"});
    QTest::newRow("middle, control") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                     << QStringList({"press 1 20 69 -C-", "release 1 20 69 -C-"});
    QTest::newRow("right, alt") << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier)
                                << QStringList({"press 2 20 69 --A", "release 2 20 69 --A"});
    QTest::newRow("left, all three")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
        << QStringList({"press 0 20 69 SCA", "release 0 20 69 SCA"});
    // Back and forward have no number in the toolkit's count of 0, 1 and 2, so neither their press
    // nor their release may reach the tasks.
    QTest::newRow("back") << Qt::BackButton << Qt::KeyboardModifiers() << QStringList();
    QTest::newRow("forward") << Qt::ForwardButton << Qt::KeyboardModifiers() << QStringList();
}

void TstPdmvCanvas::buttonsReachTheTasks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);
    QTest::mousePress(m_canvas.get(), button, modifiers, QPoint(20, 30));
    QTest::mouseRelease(m_canvas.get(), button, modifiers, QPoint(20, 30));
    // Moves that come along with the simulated clicks are not under test. Taking them out keeps
    // the order of press and release, which the comparison checks.
    m_log.removeIf([](const QString &line) { return line.startsWith(QLatin1String("move")); });
    QCOMPARE(m_log, expected);
}

void TstPdmvCanvas::doubleClicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("expected");
    // The event is at y 10 in a canvas 100 high, so the tasks get 100 - 10 - 1 = 89.
    QTest::newRow("left") << Qt::LeftButton << QStringList({"double 0 5 89 ---"});
    QTest::newRow("right") << Qt::RightButton << QStringList({"double 2 5 89 ---"});
    QTest::newRow("back") << Qt::BackButton << QStringList();
}

void TstPdmvCanvas::doubleClicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, expected);
    // Sent directly as one event, because QTest's own double click also sends presses and
    // releases, which would add lines to the log.
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 10), m_canvas->mapToGlobal(QPointF(5, 10)), button,
                      button, Qt::NoModifier);
    QCoreApplication::sendEvent(m_canvas.get(), &event);
    QCOMPARE(m_log, expected);
}

void TstPdmvCanvas::wheelAndKeys()
{
    // The pixel delta is null and the angle delta is -120, one notch of a common wheel; the log
    // must show -120 unscaled. The y of 40 arrives as 100 - 40 - 1 = 59.
    QWheelEvent wheel(QPointF(50, 40), m_canvas->mapToGlobal(QPointF(50, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_canvas.get(), &wheel);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
    QCoreApplication::sendEvent(m_canvas.get(), &key);
    // The key arrives as Qt's own key number, with no translation to another code.
    QCOMPARE(m_log, QStringList({"wheel 50 59 -120 -C-", QStringLiteral("key %1 S--").arg(int(Qt::Key_Escape))}));
}

void TstPdmvCanvas::dropsGiveLocalPaths_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("two local files")
        << QList<QUrl>({QUrl::fromLocalFile("/dados/poco a.las"), QUrl::fromLocalFile("/dados/b.las")})
        << QStringList({"/dados/poco a.las", "/dados/b.las"});
    // No path is expected, yet the drag's entry must still be accepted, as the test body checks
    // for each row: acceptance depends on the list of addresses, and remote ones are left out at
    // the drop.
    QTest::newRow("a remote address") << QList<QUrl>({QUrl("http://example.com/a.las")}) << QStringList();
    QTest::newRow("mixed") << QList<QUrl>({QUrl("https://example.com/x.las"), QUrl::fromLocalFile("/tmp/c.las")})
                           << QStringList({"/tmp/c.las"});
}

void TstPdmvCanvas::dropsGiveLocalPaths()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QStringList, paths);
    // The signal is expected once for each local file, in the order of the list, so the first
    // argument of each emission gives one path.
    QSignalSpy received(m_canvas.get(), &PdmvCanvas::receiveElement);
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A drop follows the drag's entry, as a window system delivers them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_canvas.get(), &enter);
    QVERIFY(enter.isAccepted());
    QCoreApplication::sendEvent(m_canvas.get(), &drop);
    QStringList got;
    for (const QList<QVariant> &args : received)
        got << args.at(0).toString();
    QCOMPARE(got, paths);
}

void TstPdmvCanvas::dragsNeedUriLists()
{
    QMimeData text;
    // The text looks like a path, but plain text is not a URI list, so the drag must be refused.
    text.setText(QStringLiteral("/tmp/a.las"));
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_canvas.get(), &refused);
    QVERIFY(!refused.isAccepted());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a.las")});
    QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_canvas.get(), &accepted);
    QVERIFY(accepted.isAccepted());
    QCOMPARE(accepted.dropAction(), Qt::CopyAction);
}

void TstPdmvCanvas::setGraphicReplacesAndOwns()
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    PdmvCountedGraphic *first = new PdmvCountedGraphic(m_canvas.get(), &firstDeleted);
    m_canvas->setGraphic(first);
    // Setting the graphic already in place must leave it alive; deleting the old one without
    // comparing would leave the canvas with a dangling pointer.
    m_canvas->setGraphic(first);
    QVERIFY(!firstDeleted);
    QCOMPARE(m_canvas->graphic(), first);
    m_canvas->setGraphic(new PdmvCountedGraphic(m_canvas.get(), &secondDeleted));
    QVERIFY(firstDeleted);
    // The canvas goes here, while secondDeleted is still in scope for the destructor to write to.
    // cleanup() then resets an empty pointer, which does nothing.
    m_canvas.reset();
    QVERIFY(secondDeleted);
}

void TstPdmvCanvas::paintCopiesUnlessForced()
{
    SgGraphic *graphic = m_canvas->graphic();
    PdmvTestArea *area = new PdmvTestArea(graphic, "area", graphic->leftGuideline(), graphic->rightGuideline(),
                                          graphic->bottomGuideline(), graphic->topGuideline());
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    // The count after the first forced paint is the baseline; the later checks compare against it
    // and not against a fixed number.
    const int drawn = area->draws;
    QVERIFY(drawn >= 1);
    // No full repaint was asked for, so this paint must copy the stored picture and leave the
    // count alone. repaint() paints at once, so no waiting is needed.
    m_canvas->repaint();
    QCOMPARE(area->draws, drawn);
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    QCOMPARE(area->draws, drawn + 1);
    // Painting uses up the request: the flag is down again, and the next paint would copy.
    QVERIFY(!m_canvas->fullRepaint());
}

void TstPdmvCanvas::layersRedrawOnlyWhenStale()
{
    SgGraphic *graphic = m_canvas->graphic();
    PdmvTestArea *areas[3];
    // One area for each buffer: level 0 falls in the wide range -100..100, while 101 and 102 each
    // have a buffer covering that single level. A redraw of one buffer therefore shows up in the
    // count of one area.
    const int levels[3] = {0, 101, 102};
    QList<SgLayerBuffer *> buffers;
    for (int i = 0; i < 3; ++i) {
        areas[i] = new PdmvTestArea(graphic, "layer", graphic->leftGuideline(), graphic->rightGuideline(),
                                    graphic->bottomGuideline(), graphic->topGuideline());
        areas[i]->setLevel(levels[i]);
        buffers << new SgLayerBuffer(i == 0 ? -100 : levels[i], i == 0 ? 100 : levels[i], i != 0);
    }
    m_canvas->setLayerBuffers(&buffers);
    // A known starting state: the switch must be on before the paint for the two checks below, off
    // while drawing and on afterwards, to mean anything.
    luaSetAllowEventProcessing(true);
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    for (PdmvTestArea *area : areas) {
        QCOMPARE(area->draws, 1);
        QVERIFY(!area->eventsAllowedWhileDrawing);
    }
    QVERIFY(luaAllowEventProcessing());
    // Just the buffer of level 102 is stale, so the forced repaint raises the third count from 1
    // to 2 and takes the other two layers from their buffers.
    buffers.at(2)->setStale();
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    QCOMPARE(areas[0]->draws, 1);
    QCOMPARE(areas[1]->draws, 1);
    QCOMPARE(areas[2]->draws, 2);
    // Now every layer must be drawn again: the first two counts stood at 1 and have to reach at
    // least 2.
    m_canvas->invalidateLayers();
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    for (PdmvTestArea *area : areas)
        QVERIFY(area->draws >= 2);
    // The switch comes back as it was, off included.
    luaSetAllowEventProcessing(false);
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    QVERIFY(!luaAllowEventProcessing());
    // The switch does not belong to the canvas, so it is turned on again for the tests that
    // follow.
    luaSetAllowEventProcessing(true);
    // The canvas was given the address of a local list and lives on until cleanup(), so it has to
    // let go of the list before the buffers are deleted.
    m_canvas->setLayerBuffers(nullptr);
    qDeleteAll(buffers);
}

namespace {
// A scroll canvas without scroll bars taking room, so the view is the widget's size.
std::unique_ptr<PdmvScrollCanvas> pdmvScrollCanvas(int width, int height)
{
    std::unique_ptr<PdmvScrollCanvas> scroll(new PdmvScrollCanvas);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->resize(width, height);
    scroll->show();
    // QVERIFY returns without a value and cannot be used in this function, so a window that never
    // shows gives null, which each caller checks with its own QVERIFY.
    if (!QTest::qWaitForWindowExposed(scroll.get()))
        return nullptr;
    scroll->setGraphic(new SgGraphic("scroll", scroll->canvas()));
    return scroll;
}
} // namespace

void TstPdmvCanvas::scrollBarSteps_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("virtualHeight");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");
    // The maximum is the virtual height less the view, 100 - 25 = 75, and the single step is a
    // tenth of the page rounded down, 25 / 10 = 2.
    QTest::newRow("page 25") << 25 << 100 << 75 << 2;
    QTest::newRow("page 10") << 10 << 100 << 90 << 1;
    QTest::newRow("page 11") << 11 << 100 << 89 << 1;
    QTest::newRow("page 200") << 200 << 1000 << 800 << 20;
    // With nothing to scroll the maximum is 0; the -1 tells the test to skip the page and step
    // checks.
    QTest::newRow("page equals total") << 80 << 80 << 0 << -1;
}

void TstPdmvCanvas::scrollBarSteps()
{
    QFETCH(int, view);
    QFETCH(int, virtualHeight);
    QFETCH(int, maximum);
    QFETCH(int, singleStep);
    std::unique_ptr<PdmvScrollCanvas> scroll = pdmvScrollCanvas(120, view);
    QVERIFY(scroll);
    QCOMPARE(scroll->canvas()->height(), view);
    // The height in effect is returned, and it is never less than the view.
    QCOMPARE(scroll->setVirtualHeight(virtualHeight), qMax(view, virtualHeight));
    QScrollBar *bar = scroll->verticalScrollBar();
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), maximum);
    if (singleStep > 0) {
        QCOMPARE(bar->pageStep(), view);
        QCOMPARE(bar->singleStep(), singleStep);
    }
}

void TstPdmvCanvas::emptyRangeKeepsPositionZero()
{
    std::unique_ptr<PdmvScrollCanvas> scroll = pdmvScrollCanvas(120, 80);
    QVERIFY(scroll);
    scroll->setVirtualHeight(0);
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    // The relative position is the bar's value over its maximum, here 0 over 0; it must come out
    // as 0.0 and not as an undefined number. Restoring from it must then leave the bar at 0.
    scroll->verticalOffsetChanged(0);
    QCOMPARE(scroll->verticalPosition(), 0.0);
    scroll->restoreVerticalPosition();
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
}

void TstPdmvCanvas::virtualSizeReportsExtension()
{
    std::unique_ptr<PdmvScrollCanvas> scroll = pdmvScrollCanvas(120, 80);
    QVERIFY(scroll);
    QSignalSpy extended(scroll.get(), &PdmvScrollCanvas::virtualCanvasExtended);
    // Zero gives the view's height without counting as an extension, unlike the request for 50
    // further down, which is a real size below the view's 80.
    QCOMPARE(scroll->setVirtualHeight(0), 80);
    QCOMPARE(extended.count(), 0);
    QCOMPARE(scroll->setVirtualHeight(500), 500);
    QCOMPARE(extended.count(), 0);
    // Asked smaller than the view, the graphic still fills it.
    QCOMPARE(scroll->setVirtualHeight(50), 80);
    QCOMPARE(extended.count(), 1);
    // The first argument stands for the width and the second for the height: the height request
    // gives false, true and the width request below gives true, false.
    QCOMPARE(extended.at(0).at(0).toBool(), false);
    QCOMPARE(extended.at(0).at(1).toBool(), true);
    QCOMPARE(scroll->setVirtualWidth(60), 120);
    QCOMPARE(extended.count(), 2);
    QCOMPARE(extended.at(1).at(0).toBool(), true);
    QCOMPARE(extended.at(1).at(1).toBool(), false);
}

void TstPdmvCanvas::resizeKeepsRelativePosition()
{
    std::unique_ptr<PdmvScrollCanvas> scroll = pdmvScrollCanvas(120, 100);
    QVERIFY(scroll);
    scroll->setVirtualHeight(1000);
    QScrollBar *bar = scroll->verticalScrollBar();
    QCOMPARE(bar->maximum(), 900);
    bar->setValue(450);
    // 450 of a maximum of 900 is one half, the fraction that has to survive the resize.
    QCOMPARE(scroll->verticalPosition(), 0.5);
    scroll->resize(120, 300);
    // The canvas may get its new size only after the event loop has run, hence the checks that
    // retry.
    QTRY_COMPARE(scroll->canvas()->height(), 300);
    QTRY_COMPARE(bar->maximum(), 700);
    // Half of the new maximum, 1000 - 300 = 700, is 350; one pixel is allowed for rounding the
    // fraction to a whole bar value.
    QVERIFY(qAbs(bar->value() - 350) <= 1);
}

void TstPdmvCanvas::originFollowsAClampedBar_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("height");
    // A view of 300 leaves a maximum of 700, so 900 is past the new range, and so is 850 in the
    // next row; 450 still fits.
    QTest::newRow("at the bottom, the view taller") << 900 << 300;
    QTest::newRow("near the bottom, the view taller") << 850 << 300;
    QTest::newRow("in the middle, the view taller") << 450 << 300;
    // The shorter view widens the range to 1000 - 60 = 940, so here the old value is not clamped.
    QTest::newRow("at the bottom, the view shorter") << 900 << 60;
    QTest::newRow("at the top") << 0 << 300;
}

// The graphic's origin is where the bar says, after a relayout whose new range clamps the bar
// (before, the origin stayed past the range: the picture was off the bar's place by the clamp,
// and every later scroll kept that offset).
void TstPdmvCanvas::originFollowsAClampedBar()
{
    QFETCH(int, value);
    QFETCH(int, height);
    std::unique_ptr<PdmvScrollCanvas> scroll = pdmvScrollCanvas(120, 100);
    QVERIFY(scroll);
    scroll->setVirtualHeight(1000);
    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(value);
    SgGraphic *graphic = scroll->canvas()->graphic();
    // Filled in by originY; starting from false makes the later check show that the origin is
    // counted from the top.
    bool fromTop = false;
    QCOMPARE(graphic->originY(fromTop), value);
    scroll->resize(120, height);
    QTRY_COMPARE(scroll->canvas()->height(), height);
    QTRY_COMPARE(bar->maximum(), 1000 - height);
    // Compared with the bar's current value and not with a number, since the rule is that the two
    // agree wherever the relayout puts the bar.
    QCOMPARE(graphic->originY(fromTop), bar->value());
    QVERIFY(fromTop);
    // Scrolling back to the top must give exactly 0, which shows that no offset is left from the
    // resize.
    bar->setValue(0);
    QCOMPARE(graphic->originY(fromTop), 0);
}

// The tests show real widgets, so they need the full application object that this macro creates.
QTEST_MAIN(TstPdmvCanvas)
#include "tst_pdmvCanvas.moc"
