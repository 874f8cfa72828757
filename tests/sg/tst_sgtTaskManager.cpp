/*
 * Checks how the task manager stacks interaction modes, using tasks that record calls instead of
 * acting on them. Tasks and manager write to one shared log, so a test can compare the exact order
 * of starts, stops, hooks and forwarded events. Whether a running task survives a new mode depends
 * on its canStayUnder() answer, and the expected mode stacks, written from bottom to top, follow
 * from the answers fixed in the setup. The numbers in log entries and stacks are interaction
 * modes: 1 is the tip, 2 the locator, 3 zooming in and 16 the new polygon. Most tests clear the
 * log after their preparation, so that just the step under test is compared.
 */
#include "sgInteractionMode.h"
#include "sgtTask.h"
#include "sgtTaskManagerBase.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// A task that logs the calls it receives as "name:call".
class TstLogTask : public SgtTask
{
public:
    TstLogTask(const std::string &name, std::vector<std::string> *log,
               std::function<bool(int)> stayUnder, bool oneShot = false)
        : m_name(name), m_log(log), m_stayUnder(std::move(stayUnder)), m_oneShot(oneShot)
    {
    }
    // Accepts every mode, so the choice of task rests on the key it was registered under.
    bool handlesMode(int) override { return true; }
    void start(int mode) override { note("start" + std::to_string(mode)); }
    void stop() override { note("stop"); }
    void reset() override { note("reset"); }
    void mouseDoubleClickEvent(int, int, int, bool, bool, bool) override { note("double"); }
    void mouseButtonEvent(int, int, int, bool, bool, bool, bool) override { note("button"); }
    void mouseMoveEvent(int, int, bool, bool, bool) override { note("move"); }
    void wheelEvent(int, int, int delta, bool, bool, bool) override { note("wheel" + std::to_string(delta)); }
    void keyPressEvent(int key, bool, bool, bool) override { stopOnEscape(key); }
    void draw(bool isTop) override { note(isTop ? "drawTop" : "draw"); }
    void resized() override { note("resized"); }
    bool isFinished() override { return m_oneShot; }
    // Asks the function given to the constructor, so each test task can have its own rule for
    // staying on the stack.
    bool canStayUnder(int mode) override { return m_stayUnder(mode); }

private:
    void note(const std::string &what) { m_log->push_back(m_name + ":" + what); }
    std::string m_name;
    std::vector<std::string> *m_log;
    std::function<bool(int)> m_stayUnder;
    bool m_oneShot;
};

// A manager without a graphic that logs its hook.
class TstManager : public SgtTaskManagerBase
{
public:
    explicit TstManager(std::vector<std::string> *log) : SgtTaskManagerBase(nullptr), m_log(log) {}
    // Gets the mode that is on top after a change, or 0 once the stack is empty.
    void onInteractionChanged(int mode) override { m_log->push_back("hook" + std::to_string(mode)); }
    std::vector<std::string> *m_log;
};

// The zoom task answers one-shot for modes 9 to 11 only, so it is built per test as needed.
class TstZoomLike : public TstLogTask
{
public:
    TstZoomLike(std::vector<std::string> *log)
        : TstLogTask("zoom", log, [](int m) { return m == Sg::IM_EDGE_SCROLL; })
    {
    }
    void start(int mode) override
    {
        // The mode is stored here because isFinished() depends on it.
        m_mode = mode;
        TstLogTask::start(mode);
    }
    // False for the wheel modes 28 to 31 and for edge scrolling, mode 8, so in those cases it is
    // the manager that has to end the task after passing on the event.
    bool isFinished() override { return m_mode >= 9 && m_mode <= 11; }
    int m_mode = 0;
};

struct TstSetup
{
    // Declared first and therefore destroyed last, after the manager, which writes to it through a
    // pointer.
    std::vector<std::string> log;
    TstManager manager{&log};
    // The tip stays under any mode, the locator under none and the polygon under zoom modes. The
    // zoom task stays under edge scrolling alone.
    TstLogTask *tip = new TstLogTask("tip", &log, [](int) { return true; });
    TstLogTask *locator = new TstLogTask("locator", &log, [](int) { return false; });
    TstLogTask *polygon = new TstLogTask("polygon", &log, &SgtTask::isZoomMode);
    TstZoomLike *zoom = new TstZoomLike(&log);
    explicit TstSetup(bool withZoom = true)
    {
        manager.setTask(Sg::IM_TIP, tip);
        manager.setTask(Sg::IM_LOCATOR, locator);
        manager.setTask(Sg::IM_NEW_POLYGON, polygon);
        // A zoom task that is not registered has no other holder, so it is deleted here. Its
        // pointer must not be used in a test that passes false.
        if (withZoom)
            manager.setTask(Sg::IM_ZOOM_IN, zoom);
        else
            delete zoom;
    }
    std::vector<int> modes() const { return manager.modeStack(); }
};

using Log = std::vector<std::string>;

} // namespace

class TstSgtTaskManager : public QObject
{
    Q_OBJECT
private slots:
    void sameModeCallsNothing();
    void noneStopsTopToBottom();
    void tipStaysUnderLocatorNotConversely();
    void lowerModeStopsTasksAbove();
    void oneShotModeFinishesInStart();
    void wheelStepStopsLocatorKeepsPolygon();
    void ctrlMoveEdgeScrollsOnce();
    void drawTasksMarksTopOnly();
    void resetReachesIdleTasks();
    void wheelMode_data();
    void wheelMode();
    void highResolutionWheelSumsToSteps();
    void taskKey_data();
    void taskKey();
    void modeWithoutTaskChangesNothing();
    void replacingRunningTaskUnstacksIt();
};

void TstSgtTaskManager::sameModeCallsNothing()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_LOCATOR);
    s.log.clear();
    s.manager.setInteraction(Sg::IM_LOCATOR);
    QVERIFY(s.log.empty());
    QCOMPARE(s.modes(), std::vector<int>{Sg::IM_LOCATOR});
}

void TstSgtTaskManager::noneStopsTopToBottom()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_TIP);
    s.manager.setInteraction(Sg::IM_NEW_POLYGON);
    s.manager.setInteraction(Sg::IM_ZOOM_IN);
    QCOMPARE(s.modes(), (std::vector<int>{1, 16, 3}));
    s.log.clear();
    s.manager.setInteraction(Sg::IM_NONE);
    // Each stop is followed at once by the hook with the mode that has come to the top: 16, then
    // 1, then 0 for the empty stack.
    QCOMPARE(s.log, (Log{"zoom:stop", "hook16", "polygon:stop", "hook1", "tip:stop", "hook0"}));
    QVERIFY(s.modes().empty());
    // With nothing left to stop, stopTask() answers false.
    QVERIFY(!s.manager.stopTask());
}

void TstSgtTaskManager::tipStaysUnderLocatorNotConversely()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_TIP);
    s.manager.setInteraction(Sg::IM_LOCATOR);
    QCOMPARE(s.modes(), (std::vector<int>{1, 2}));
    QCOMPARE(s.manager.currentTask(), s.locator);
    s.manager.setInteraction(Sg::IM_NONE);
    s.manager.setInteraction(Sg::IM_LOCATOR);
    s.log.clear();
    s.manager.setInteraction(Sg::IM_TIP);
    // The locator refuses to stay, so it is stopped and the hook reports 0 before the tip starts.
    QCOMPARE(s.log, (Log{"locator:stop", "hook0", "tip:start1", "hook1"}));
    QCOMPARE(s.modes(), std::vector<int>{1});
}

void TstSgtTaskManager::lowerModeStopsTasksAbove()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_LOCATOR);
    s.manager.setInteraction(Sg::IM_NEW_POLYGON);
    // The locator does not stay under the polygon, so the stack holds 16 alone.
    QCOMPARE(s.modes(), (std::vector<int>{16}));
    s.manager.setInteraction(Sg::IM_ZOOM_IN);
    QCOMPARE(s.modes(), (std::vector<int>{16, 3}));
    s.log.clear();
    s.manager.setInteraction(Sg::IM_NEW_POLYGON);
    // Mode 16 is already on the stack, so the tasks above it are stopped and the polygon simply
    // carries on: there is no second start that could lose its state.
    QCOMPARE(s.log, (Log{"zoom:stop", "hook16"}));
    QCOMPARE(s.modes(), std::vector<int>{16});
}

void TstSgtTaskManager::oneShotModeFinishesInStart()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_NEW_POLYGON);
    s.log.clear();
    s.manager.setInteraction(Sg::IM_ZOOM_PREVIOUS);
    // isFinished() is true straight after the start, so the task is stopped again within the same
    // setInteraction() call. The hook still reports mode 10 before it returns to 16.
    QCOMPARE(s.log, (Log{"zoom:start10", "hook10", "zoom:stop", "hook16"}));
    QCOMPARE(s.modes(), std::vector<int>{16});
}

void TstSgtTaskManager::wheelStepStopsLocatorKeepsPolygon()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_LOCATOR);
    s.manager.wheelEvent(5, 5, 120, false, true, false);
    // The locator was stopped for the wheel mode and is not started again afterwards, so the stack
    // ends up empty.
    QVERIFY(s.modes().empty());
    QVERIFY(std::find(s.log.begin(), s.log.end(), "locator:stop") != s.log.end());
    s.manager.setInteraction(Sg::IM_NEW_POLYGON);
    s.log.clear();
    s.manager.wheelEvent(5, 5, -120, false, false, false);
    // The polygon allows zoom modes above it, so it gets no stop and no new start; the wheel mode
    // comes and goes on top of it.
    QCOMPARE(s.log, (Log{"zoom:start30", "hook30", "zoom:wheel-120", "zoom:stop", "hook16"}));
    QCOMPARE(s.modes(), std::vector<int>{16});
}

void TstSgtTaskManager::ctrlMoveEdgeScrollsOnce()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_ZOOM_IN);
    s.log.clear();
    s.manager.mouseMoveEvent(3, 4, false, true, false);
    // One zoom object serves both modes 3 and 8. Stopping it after the edge scroll therefore ends
    // its mode 3 as well, and it has to be started in mode 3 again before it receives the move as
    // an ordinary one.
    QCOMPARE(s.log, (Log{"zoom:start8", "hook8", "zoom:move", "zoom:stop", "zoom:start3", "hook3",
                    "zoom:move"}));
    QCOMPARE(s.modes(), std::vector<int>{3});
    // The task stack holds one entry for the object, as the mode stack does.
    QCOMPARE(s.manager.taskStack(), std::vector<SgtTask *>{s.zoom});
}

void TstSgtTaskManager::drawTasksMarksTopOnly()
{
    TstSetup s;
    s.manager.drawTasks();
    QVERIFY(s.log.empty());
    s.manager.setInteraction(Sg::IM_TIP);
    s.manager.setInteraction(Sg::IM_LOCATOR);
    s.log.clear();
    s.manager.drawTasks();
    s.manager.resized();
    // Both calls go from bottom to top, so the upper task draws last, over the lower one.
    QCOMPARE(s.log, (Log{"tip:draw", "locator:drawTop", "tip:resized", "locator:resized"}));
}

void TstSgtTaskManager::resetReachesIdleTasks()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_LOCATOR);
    s.log.clear();
    s.manager.resetTasks();
    // Ascending key order: tip 1, locator 2, zoom 3, polygon 16.
    QCOMPARE(s.log, (Log{"tip:reset", "locator:reset", "zoom:reset", "polygon:reset"}));
}

void TstSgtTaskManager::wheelMode_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("mode");
    QTest::newRow("forward ctrl") << 120 << true << 29;
    QTest::newRow("forward") << 120 << false << 31;
    QTest::newRow("back ctrl") << -120 << true << 28;
    QTest::newRow("back") << -120 << false << 30;
    // A zero delta counts as backwards.
    QTest::newRow("zero ctrl") << 0 << true << 28;
    QTest::newRow("zero") << 0 << false << 30;
}

void TstSgtTaskManager::wheelMode()
{
    QFETCH(int, delta);
    QFETCH(bool, ctrl);
    QFETCH(int, mode);
    QCOMPARE(SgtTaskManager::wheelMode(delta, ctrl), mode);
}

void TstSgtTaskManager::highResolutionWheelSumsToSteps()
{
    TstSetup s;
    // 40 is a third of a step: the third event reaches 120 and makes one step, and the last two
    // leave 80 over.
    for (int i = 0; i < 5; ++i)
        s.manager.wheelEvent(1, 1, 40, false, false, false);
    QCOMPARE(s.log, (Log{"zoom:start31", "hook31", "zoom:wheel120", "zoom:stop", "hook0"}));
    // 80 forward left over is dropped by a turn backwards.
    s.log.clear();
    // The sum restarts at -60 and reaches -120 with the second event. Had the 80 been kept, the
    // sum would be -40 and no step would follow.
    s.manager.wheelEvent(1, 1, -60, false, false, false);
    s.manager.wheelEvent(1, 1, -60, false, false, false);
    QCOMPARE(s.log, (Log{"zoom:start30", "hook30", "zoom:wheel-120", "zoom:stop", "hook0"}));
    s.log.clear();
    // 240 is split into two steps of 120, so the task does not have to deal with larger deltas.
    s.manager.wheelEvent(1, 1, 240, false, true, false);
    QCOMPARE(std::count(s.log.begin(), s.log.end(), "zoom:wheel120"), 2);
}

void TstSgtTaskManager::taskKey_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    for (int m : {0, 1, 2, 12, 15, 16, 18, 22, 25, 32, 33, 35, 36})
        QTest::addRow("own %d", m) << m << m;
    // All these modes share the one task registered under 3.
    for (int m : {3, 4, 5, 6, 7, 8, 9, 10, 11, 28, 29, 30, 31})
        QTest::addRow("zoom %d", m) << m << 3;
    // Modes 21 and 23 share a task as well, registered under 23.
    QTest::newRow("21") << 21 << 23;
    QTest::newRow("23") << 23 << 23;
    // -1 means that no task belongs to the mode; -1 itself, passed as a mode, gives the same
    // answer.
    for (int m : {13, 14, 17, 19, 20, 24, 26, 27, 34, 37, -1})
        QTest::addRow("other %d", m) << m << -1;
}

void TstSgtTaskManager::taskKey()
{
    QFETCH(int, mode);
    QFETCH(int, key);
    QCOMPARE(SgtTaskManagerBase::taskKey(mode), key);
}

void TstSgtTaskManager::modeWithoutTaskChangesNothing()
{
    TstSetup s(false);
    s.manager.setInteraction(Sg::IM_LOCATOR);
    s.log.clear();
    // The locator would not stay under either mode, yet it keeps running: a mode without a task
    // must be turned down before anything is stopped.
    s.manager.setInteraction(Sg::IM_SELECT);
    s.manager.setInteraction(Sg::IM_ZOOM_IN);
    s.manager.wheelEvent(2, 2, 120, false, true, false);
    s.manager.mouseMoveEvent(2, 2, false, true, false);
    // The wheel event disappears, while the move with ctrl, having no zoom task for edge
    // scrolling, reaches the locator as a plain move.
    QCOMPARE(s.log, Log{"locator:move"});
    QCOMPARE(s.modes(), std::vector<int>{Sg::IM_LOCATOR});
}

void TstSgtTaskManager::replacingRunningTaskUnstacksIt()
{
    TstSetup s;
    s.manager.setInteraction(Sg::IM_TIP);
    s.manager.setInteraction(Sg::IM_LOCATOR);
    std::vector<std::string> other;
    // The old tip lies at the bottom with the locator above it. Replacing it empties the whole
    // stack, the locator included, so no pointer to the old task stays there.
    s.manager.setTask(Sg::IM_TIP, new TstLogTask("tip2", &other, [](int) { return true; }));
    QVERIFY(s.modes().empty());
    s.manager.drawTasks();
    s.manager.setInteraction(Sg::IM_TIP);
    // A single entry shows that neither registering the new task nor drawing the empty stack
    // called it.
    QCOMPARE(other, Log{"tip2:start1"});
}

QTEST_MAIN(TstSgtTaskManager)
#include "tst_sgtTaskManager.moc"
