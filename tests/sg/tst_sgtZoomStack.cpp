/*
 * Checks the zoom history, a list of states with a position that back() and forward() move
 * through. A state holds the axis settings before and after one change, so undoing and redoing set
 * recorded values and do not compute them. Most tests use real plot areas and read the axis
 * limits; the test of the undo order uses states that write to a log. A step has to be recorded on
 * the area's present limits and pushed before the next one is made, because the next state starts
 * from what the axes then hold.
 */
#include "sgAxe.h"
#include "sgPlotArea.h"
#include "sgtDefaultZoomStack.h"
#include "sgtDefaultZoomState.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// A state that logs undo and redo as "<name>-" and "<name>+".
class TstLogState : public SgtZoomState
{
public:
    TstLogState(const std::string &name, const void *subject, std::vector<std::string> *log,
                bool changed = true)
        : m_name(name), m_subject(subject), m_log(log), m_changed(changed)
    {
    }
    void redo() override { m_log->push_back(m_name + "+"); }
    void undo() override { m_log->push_back(m_name + "-"); }
    bool changed() override { return m_changed; }
    // The address tells which area a state belongs to; rewind() groups states by it.
    const void *subject() const override { return m_subject; }

private:
    std::string m_name;
    const void *m_subject;
    std::vector<std::string> *m_log;
    bool m_changed;
};

using Log = std::vector<std::string>;

// A plot area without a graphic, x 0..10 and y 0..100.
struct TstArea
{
    SgAxe *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    SgAxe *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    std::unique_ptr<SgPlotArea> area;
    TstArea()
    {
        x->setLimits(0, 10);
        y->setLimits(0, 100);
        area = std::make_unique<SgPlotArea>(nullptr, "p", nullptr, nullptr, nullptr, nullptr, x, y, true);
    }
    // One recorded step that sets both axes.
    SgtDefaultZoomState *step(double x1, double x2, double y1, double y2, SgAxe *yAxe = nullptr)
    {
        // The order matters: the state reads the axes once before and once after the change. The
        // axes are already changed when the state is returned, so pushing it just records the
        // step.
        auto *s = new SgtDefaultZoomState(area.get());
        s->recordBefore(area.get());
        x->setLimits(x1, x2);
        (yAxe ? yAxe : y)->setLimits(y1, y2);
        s->recordAfter(area.get());
        return s;
    }
    static std::pair<double, double> limits(SgAxe *a)
    {
        double lo = 0, hi = 0;
        a->limits(&lo, &hi);
        return {lo, hi};
    }
};

} // namespace

class TstSgtZoomStack : public QObject
{
    Q_OBJECT
private slots:
    void unchangedStateNotRecorded();
    void pushAfterBacksDropsUndone();
    void backAndForward();
    void rewindUndoesFirstStatePerArea();
    void rewindDiscarding();
    void followerRestoredThroughRoot();
    void automaticAxisAutomaticAgain();
    void firstLimits();
};

void TstSgtZoomStack::unchangedStateNotRecorded()
{
    TstArea a;
    SgtDefaultZoomStack stack;
    // Sets the limits the axes already have, so before and after are equal.
    stack.push(a.step(0, 10, 0, 100));
    QVERIFY(stack.isEmpty());
    // Only a mode switch is no change either.
    auto *s = new SgtDefaultZoomState(a.area.get());
    s->recordBefore(a.area.get());
    a.x->setAutoMode(true);
    // Setting limits ends the automatic mode again, so the limits are back at 0 to 10 with nothing
    // to undo.
    a.x->setLimits(0, 10);
    s->recordAfter(a.area.get());
    stack.push(s);
    QVERIFY(stack.isEmpty());
    QCOMPARE(stack.current(), -1);
}

void TstSgtZoomStack::pushAfterBacksDropsUndone()
{
    TstArea a;
    SgtDefaultZoomStack stack;
    stack.push(a.step(1, 9, 10, 90));
    stack.push(a.step(2, 8, 20, 80));
    stack.push(a.step(3, 7, 30, 70));
    QCOMPARE(stack.count(), 3);
    QVERIFY(stack.back());
    QVERIFY(stack.back());
    QCOMPARE(TstArea::limits(a.x), std::make_pair(1.0, 9.0));
    // This step is recorded with 1 to 9 as its starting limits, since two states were undone.
    // Pushing it drops those two, leaving the first state and this one, and the last back()
    // returns to 1 to 9.
    stack.push(a.step(4, 6, 40, 60));
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.next(), 2);
    QCOMPARE(stack.current(), 1);
    QVERIFY(stack.atLast());
    QVERIFY(stack.back());
    QCOMPARE(TstArea::limits(a.x), std::make_pair(1.0, 9.0));
}

void TstSgtZoomStack::backAndForward()
{
    TstArea a;
    SgtDefaultZoomStack stack;
    QVERIFY(!stack.back());
    QVERIFY(!stack.forward());
    stack.push(a.step(2, 4, 20, 40));
    // There is nothing to redo right after a push.
    QVERIFY(!stack.forward());
    QVERIFY(stack.back());
    QVERIFY(stack.atFirst());
    QCOMPARE(TstArea::limits(a.y), std::make_pair(0.0, 100.0));
    QVERIFY(!stack.back());
    QVERIFY(stack.forward());
    QCOMPARE(TstArea::limits(a.x), std::make_pair(2.0, 4.0));
    QCOMPARE(TstArea::limits(a.y), std::make_pair(20.0, 40.0));
}

void TstSgtZoomStack::rewindUndoesFirstStatePerArea()
{
    Log log;
    // Just their addresses are used, as two different subjects.
    int areaA = 0, areaB = 0;
    SgtDefaultZoomStack stack;
    QVERIFY(!stack.rewind(false));
    stack.push(new TstLogState("A1", &areaA, &log));
    stack.push(new TstLogState("B1", &areaB, &log));
    stack.push(new TstLogState("A2", &areaA, &log));
    stack.push(new TstLogState("none", &areaA, &log, false));
    QVERIFY(stack.rewind(false));
    // A2 is not undone: A1 already holds the limits area A had before any step. The first states
    // are undone from newest to oldest, and the unchanged one was not recorded.
    QCOMPARE(log, (Log{"B1-", "A1-"}));
    // With false the states are kept, so all three can be redone, A2 included, in the order they
    // were pushed.
    QCOMPARE(stack.count(), 3);
    QVERIFY(stack.atFirst());
    log.clear();
    while (stack.forward()) {
    }
    QCOMPARE(log, (Log{"A1+", "B1+", "A2+"}));
}

void TstSgtZoomStack::rewindDiscarding()
{
    TstArea a, b;
    SgtDefaultZoomStack stack;
    stack.push(a.step(1, 2, 10, 20));
    stack.push(b.step(3, 4, 30, 40));
    stack.push(a.step(5, 6, 50, 60));
    QVERIFY(stack.rewind(true));
    QVERIFY(stack.isEmpty());
    // Undoing the first step of the area also removes the effect of its later step to 5 to 6.
    QCOMPARE(TstArea::limits(a.x), std::make_pair(0.0, 10.0));
    QCOMPARE(TstArea::limits(b.y), std::make_pair(0.0, 100.0));
    QVERIFY(!stack.forward());
}

void TstSgtZoomStack::followerRestoredThroughRoot()
{
    TstArea a;
    auto *root = new SgAxe("root", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    root->setLimits(0, 100);
    a.y->setSyncAxe(root);
    SgtDefaultZoomStack stack;
    stack.push(a.step(1, 9, 10, 90, root));
    // The limits were changed on the root, not on the area's own y axis, and the step still counts
    // as a change.
    QCOMPARE(stack.count(), 1);
    // A change the history does not know about. back() still gives 0 to 100, because it writes the
    // recorded limits to the root.
    root->setLimits(-5, 5);
    QVERIFY(stack.back());
    QCOMPARE(TstArea::limits(root), std::make_pair(0.0, 100.0));
    QVERIFY(stack.forward());
    QCOMPARE(TstArea::limits(root), std::make_pair(10.0, 90.0));
    // The root belongs to no area, so the test deletes it, after the follower has let go of its
    // pointer.
    a.y->setSyncAxe(nullptr);
    delete root;
}

void TstSgtZoomStack::automaticAxisAutomaticAgain()
{
    TstArea a;
    a.y->setAutoMode(true);
    QVERIFY(a.y->autoMode());
    SgtDefaultZoomStack stack;
    stack.push(a.step(1, 9, 10, 90));
    // Setting limits switches the automatic mode off; undo has to bring back the mode as well as
    // the limits, and leave x, which was not automatic, as it was.
    QVERIFY(!a.y->autoMode());
    QVERIFY(stack.back());
    QVERIFY(a.y->autoMode());
    QVERIFY(!a.x->autoMode());
    QVERIFY(stack.forward());
    QVERIFY(!a.y->autoMode());
    QCOMPARE(TstArea::limits(a.y), std::make_pair(10.0, 90.0));
}

void TstSgtZoomStack::firstLimits()
{
    TstArea a;
    SgtDefaultZoomStack stack;
    double lo = -1, hi = -1;
    QVERIFY(!stack.firstLimits(a.x, &lo, &hi));
    stack.push(a.step(1, 9, 10, 90));
    stack.push(a.step(2, 8, 20, 80));
    QVERIFY(stack.firstLimits(a.x, &lo, &hi));
    // These are the limits before the oldest step, not the 1 to 9 that the second step started
    // from.
    QCOMPARE(std::make_pair(lo, hi), std::make_pair(0.0, 10.0));
    QVERIFY(stack.firstLimits(a.y, &lo, &hi));
    QCOMPARE(std::make_pair(lo, hi), std::make_pair(0.0, 100.0));
    TstArea other;
    // The axis of an area without recorded steps is not found.
    QVERIFY(!stack.firstLimits(other.y, &lo, &hi));
}

QTEST_MAIN(TstSgtZoomStack)
#include "tst_sgtZoomStack.moc"
