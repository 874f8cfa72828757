// The fill object of the well displays: the wait cursor and the busy indicator only around a
// real rebuild, events (user input aside) let through only while the program allows it, a call
// made from inside the rebuild refused, and the canvas holding events back while it paints.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvDisplay.h"
#include "pdmvLineSeriesFillObject.h"
#include "pdmvLogDataSrc.h"
#include "qtBusyProgressBar.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

const QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 17);

class Receiver : public QObject
{
public:
    int received = 0;
    bool event(QEvent *e) override
    {
        if (e->type() != kProbe)
            return QObject::event(e);
        ++received;
        return true;
    }
};

// What the fill looks like from inside its own computation.
class ProbedFill : public PdmvLineSeriesFillObject
{
public:
    using PdmvLineSeriesFillObject::PdmvLineSeriesFillObject;

    void reportProgress() override
    {
        ++calls;
        const QCursor *cursor = QApplication::overrideCursor();
        waitCursorSeen = waitCursorSeen || (cursor && cursor->shape() == Qt::WaitCursor);
        if (busyController() && busyController()->count() > 0)
            busySeen = true;
        // A repaint run by the event loop now would ask the fill again.
        if (askAgain && !innerAsked) {
            innerAsked = true;
            innerAnswer = updateFill();
            innerPieces = pieces().size();
        }
        PdmvLineSeriesFillObject::reportProgress();
    }

    int calls = 0;
    bool waitCursorSeen = false;
    bool busySeen = false;
    bool askAgain = false;
    bool innerAsked = false;
    bool innerAnswer = true;
    size_t innerPieces = 0;
};

// Deletes its series when it receives the probe, as a queued deletion run mid-fill would.
class SeriesDeleter : public QObject
{
public:
    SgLineSeries *series = nullptr;
    bool event(QEvent *e) override
    {
        if (e->type() != kProbe)
            return QObject::event(e);
        delete series;
        series = nullptr;
        return true;
    }
};

// Posts the deletion of its series at the given progress call and has it processed there.
class DeletingFill : public PdmvLineSeriesFillObject
{
public:
    using PdmvLineSeriesFillObject::PdmvLineSeriesFillObject;

    void reportProgress() override
    {
        if (++calls == deleteAt && deleter) {
            QCoreApplication::postEvent(deleter, new QEvent(kProbe));
            QCoreApplication::sendPostedEvents(deleter, kProbe);
        }
        PdmvLineSeriesFillObject::reportProgress();
    }

    SeriesDeleter *deleter = nullptr;
    int deleteAt = 0;
    int calls = 0;
};

class FlagProbe : public PdmvCanvasPreDraw
{
public:
    void preDraw(SgGraphic *) override
    {
        ++draws;
        allowedWhileDrawing = processEventsAllowed;
    }
    int draws = 0;
    bool allowedWhileDrawing = true;
};

} // namespace

class TstPdmvLineSeriesFillObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rebuildUnderCursorAndBar_data();
    void rebuildUnderCursorAndBar();
    void eventsOnlyWhenAllowed_data();
    void eventsOnlyWhenAllowed();
    void callFromInsideTheRebuildIsRefused();
    void seriesDeletedMidFill_data();
    void seriesDeletedMidFill();
    void canvasHoldsEventsWhilePainting();

private:
    std::unique_ptr<SgLineSeries> series()
    {
        auto *source = PdmvLogDataSrc::create(m_well.gr, 0, nullptr, Unit(), Unit(), PdmDepthVisualizationMode(),
                                              nullptr);
        return std::make_unique<SgLineSeries>("s", source, true);
    }

    PdmvTstWell m_well;
};

void TstPdmvLineSeriesFillObject::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    PdmvTstWellOptions options;
    options.rows = 2000;
    options.step = 0.5;
    options.scripted = false;
    m_well = pdmvTstMakeWell(options);
}

void TstPdmvLineSeriesFillObject::cleanup()
{
    processEventsAllowed = true;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TstPdmvLineSeriesFillObject::rebuildUnderCursorAndBar_data()
{
    QTest::addColumn<bool>("withBar");
    QTest::newRow("with the display's busy bar") << true;
    QTest::newRow("without a busy bar") << false;
}

// Two calls, one rebuild: only the rebuild shows the wait cursor and the busy bar with its text,
// and both are gone afterwards.
void TstPdmvLineSeriesFillObject::rebuildUnderCursorAndBar()
{
    QFETCH(bool, withBar);
    QProgressBar bar;
    QLabel label;
    QtBusyProgressBar busy(&bar, &label);
    const std::unique_ptr<SgLineSeries> s = series();
    ProbedFill fill("f", s.get(), withBar ? &busy : nullptr);
    fill.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 50, 150);
    QVERIFY(fill.updateFill());
    QVERIFY(fill.calls > 0);
    QVERIFY(fill.waitCursorSeen);
    QCOMPARE(fill.busySeen, withBar);
    if (withBar)
        QCOMPARE(label.text(), QStringLiteral("Preparando curvas para preenchimento:"));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(busy.count(), 0);
    const size_t pieces = fill.pieces().size();
    // Up to date: the same answer, no computation, no cursor, no bar.
    fill.calls = 0;
    fill.waitCursorSeen = false;
    fill.busySeen = false;
    label.clear();
    QVERIFY(fill.updateFill());
    QCOMPARE(fill.calls, 0);
    QCOMPARE(fill.pieces().size(), pieces);
    QVERIFY(label.text().isEmpty());
}

void TstPdmvLineSeriesFillObject::eventsOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("held back") << false;
}

// A posted event is delivered during the rebuild only while the program allows it.
void TstPdmvLineSeriesFillObject::eventsOnlyWhenAllowed()
{
    QFETCH(bool, allowed);
    const std::unique_ptr<SgLineSeries> s = series();
    PdmvLineSeriesFillObject fill("f", s.get(), nullptr);
    fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 60);
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(kProbe));
    processEventsAllowed = allowed;
    QVERIFY(fill.updateFill());
    QCOMPARE(receiver.received, allowed ? 1 : 0);
    processEventsAllowed = true;
    QCoreApplication::sendPostedEvents(&receiver, kProbe);
    QCOMPARE(receiver.received, 1);
}

// A repaint run from the progress hook finds nothing to draw instead of half-built pieces, and
// the rebuild that was running ends with the whole fill.
void TstPdmvLineSeriesFillObject::callFromInsideTheRebuildIsRefused()
{
    const std::unique_ptr<SgLineSeries> s = series();
    ProbedFill fill("f", s.get(), nullptr);
    fill.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 50, 150);
    fill.askAgain = true;
    QVERIFY(fill.updateFill());
    QVERIFY(fill.innerAsked);
    QVERIFY(!fill.innerAnswer);
    QVERIFY(!fill.isUpdating());
    PdmvLineSeriesFillObject plain("g", s.get(), nullptr);
    plain.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 50, 150);
    QVERIFY(plain.updateFill());
    QCOMPARE(fill.pieces().size(), plain.pieces().size());
    QVERIFY(!fill.pieces().empty());
}

// The display canvas clears the flag while it paints and sets it again afterwards.
void TstPdmvLineSeriesFillObject::canvasHoldsEventsWhilePainting()
{
    PdmvCanvas canvas(nullptr);
    canvas.resize(120, 80);
    canvas.setGraphic(new SgGraphic("canvas", &canvas));
    FlagProbe probe;
    canvas.setPreDraw(&probe);
    const auto detach = qScopeGuard([&canvas]() { canvas.setPreDraw(nullptr); });
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    canvas.setFullRepaint(true);
    canvas.repaint();
    QVERIFY(probe.draws > 0);
    QVERIFY(!probe.allowedWhileDrawing);
    QVERIFY(processEventsAllowed);
}

void TstPdmvLineSeriesFillObject::seriesDeletedMidFill_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("deleteAt");
    // 0: the event is posted before the rebuild and delivered by the hook's first call.
    QTest::newRow("posted before, no filter") << int(SgLineSeriesFillObject::FILTER_ALL) << 0;
    QTest::newRow("posted before, between") << int(SgLineSeriesFillObject::FILTER_BETWEEN) << 0;
    QTest::newRow("after the runs") << int(SgLineSeriesFillObject::FILTER_BETWEEN) << 3;
    QTest::newRow("inside the filter search") << int(SgLineSeriesFillObject::FILTER_GT) << 5;
    QTest::newRow("after the filter search") << int(SgLineSeriesFillObject::FILTER_BETWEEN) << 6;
}

// A series deleted by an event processed during the rebuild ends it without touching the freed
// series or its data: nothing to draw, and the fill stays usable.
void TstPdmvLineSeriesFillObject::seriesDeletedMidFill()
{
    QFETCH(int, filter);
    QFETCH(int, deleteAt);
    SeriesDeleter deleter;
    deleter.series = series().release();
    DeletingFill fill("f", deleter.series, nullptr);
    fill.setFilter(filter, 60, 150);
    if (deleteAt == 0)
        QCoreApplication::postEvent(&deleter, new QEvent(kProbe));
    else {
        fill.deleter = &deleter;
        fill.deleteAt = deleteAt;
    }
    QVERIFY(!fill.updateFill());
    QVERIFY(!deleter.series);
    QVERIFY(!fill.series());
    QVERIFY(fill.pieces().empty());
    QVERIFY(!fill.updateFill());
}

QTEST_MAIN(TstPdmvLineSeriesFillObject)
#include "tst_pdmvLineSeriesFillObject.moc"
