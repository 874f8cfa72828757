// The fill object of the well displays: the wait cursor and the busy indicator only around a
// real rebuild, events (user input aside) let through only while the program allows it, a call
// made from inside the rebuild refused, the canvas holding events back while it paints, and the
// samples read in blocks giving the pieces and the picture of a read sample by sample.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "../sg/sgTestCanvas.h"
#include "../sg/sgTestFillPieces.h"

#include "pdmvCanvas.h"
#include "pdmvDisplay.h"
#include "pdmvLineSeriesFillObject.h"
#include "pdmvLogDataSrc.h"
#include "qtBusyProgressBar.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgStyle.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The log source read sample by sample: it reads no block, so the fill's walks ask values()
// for every sample, as they did before reading in blocks.
class PerSampleLogSource : public PdmvLogDataSrc
{
public:
    using PdmvLogDataSrc::PdmvLogDataSrc;
    int blockValues(int, int, int, double *, double *, bool *) const override { return 0; }
    bool plainArrays(PlainArrays *) const override { return false; }
};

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
    void blockReadsAsPerSample_data();
    void blockReadsAsPerSample();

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


void TstPdmvLineSeriesFillObject::blockReadsAsPerSample_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<bool>("masks");  // RHOB invalid from 1200 to 1210 m, the index from 2500 to 2510 m
    QTest::addColumn<QString>("units"); // "ft": depth in ft below sea level, density in kg/m3
    QTest::addColumn<QString>("setting");
    // GR is NA from 1500 to 1520 m.
    QTest::newRow("GR NA, between") << "GR" << false << "" << "between";
    QTest::newRow("GR NA, ft below sea level") << "GR" << false << "ft" << "between";
    QTest::newRow("RHOB masks, greater") << "RHOB" << true << "" << "greater";
    QTest::newRow("RHOB masks, whole") << "RHOB" << true << "" << "all";
    QTest::newRow("RHOB masks, gaps") << "RHOB" << true << "" << "gaps";
    // The line bridges the invalid samples: the walks go past them.
    QTest::newRow("RHOB masks, bridged, greater") << "RHOB" << true << "" << "bridged greater";
    QTest::newRow("RHOB masks, bridged, colour classes") << "RHOB" << true << "" << "bridged styler";
    QTest::newRow("GR NA, bridged, between") << "GR" << false << "" << "bridged between";
    QTest::newRow("RHOB masks, colour classes") << "RHOB" << true << "" << "styler";
    QTest::newRow("RHOB masks, kg/m3, colour classes") << "RHOB" << true << "ft" << "styler";
    QTest::newRow("GR NA, range") << "GR" << false << "" << "range";
    QTest::newRow("RHOB masks, filtered by GR") << "RHOB" << true << "" << "filter source";
    QTest::newRow("GR NA, against RHOB") << "GR" << true << "" << "cur";
    QTest::newRow("RHOB masks, steps") << "RHOB" << true << "" << "steps";
}

void TstPdmvLineSeriesFillObject::blockReadsAsPerSample()
{
    QFETCH(QString, curve);
    QFETCH(bool, masks);
    QFETCH(QString, units);
    QFETCH(QString, setting);
    PdmvTstWellOptions options;
    options.rows = 6001;
    options.step = 0.5;
    options.masks = masks;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    // The masked samples hold values far off the curve: a read that took them for valid samples
    // would cross the classes and the bands there.
    if (masks) {
        for (int row = 0; row < options.rows; ++row) {
            if (!w.rhob->isValid(row) || !w.index->dataVector()->isValid(row))
                w.rhob->replace(row, 2.65);
        }
    }
    const bool gr = curve == QLatin1String("GR");
    const Unit depthUnit = units.isEmpty() ? Unit() : Unit(QStringLiteral("ft"));
    const Unit valueUnit = units.isEmpty() || gr ? Unit() : Unit(QStringLiteral("kg/m3"));
    const PdmDepthVisualizationMode datum(units.isEmpty() ? 1 : 4);
    const double scale = units.isEmpty() || gr ? 1.0 : 1000.0;
    // The work depth of the row at a measured depth.
    const auto rowOf = [](double depth) { return int(std::lround(depth / 0.5)); };
    // Each side's fill, its pieces and its picture of 1100..1600 m.
    struct Side
    {
        std::vector<SgFillPiece> pieces;
        std::vector<std::pair<int, int>> curPieces;
        QImage image;
    };
    Side sides[2];
    for (int k = 0; k < 2; ++k) {
        auto source = [&](const PdmSharedNumericCurve &c, const Unit &y) -> PdmvLogDataSrc * {
            PdmvLogDataSrc *made = k == 0 ? new PdmvLogDataSrc(c, nullptr, depthUnit, y, PdmDepthVisualizationMode())
                                          : new PerSampleLogSource(c, nullptr, depthUnit, y, PdmDepthVisualizationMode());
            made->setWorkDatum(datum);
            return made;
        };
        SgLineSeries series("s", source(gr ? w.gr : w.rhob, valueUnit), true);
        series.setType(setting == QLatin1String("steps") ? SgLineSeries::STEPS_PLOT : SgLineSeries::LINE_PLOT);
        // Gaps at invalid samples, but where the line bridges them.
        series.setInterpolationMode(setting == QLatin1String("all") || setting.startsWith(QLatin1String("bridged")));
        SgLineSeries curSeries("cur", source(w.rhob, Unit()), true);
        std::unique_ptr<PdmvLogDataSrc> filterSource(source(w.gr, Unit()));
        SgAxe curAxe("a", 0, SgAxe::VERTICAL, false);
        curAxe.setLimits(2.0, 2.7, true);
        SgLineSeriesFillObject fill("f", &series);
        fill.style()->brush()->setFgColor(SgColor(255, 0, 0));
        if (setting == QLatin1String("between") || setting == QLatin1String("steps")
            || setting == QLatin1String("bridged between")) {
            fill.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, gr ? 60 : 2.3 * scale, gr ? 95 : 2.45 * scale);
        } else if (setting == QLatin1String("greater") || setting == QLatin1String("bridged greater")) {
            fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 2.4 * scale);
        } else if (setting == QLatin1String("styler") || setting == QLatin1String("bridged styler")) {
            auto *gradient = new SgColorGradient("three");
            gradient->addColor(SgColor(255, 0, 0));
            gradient->addColor(SgColor(0, 255, 0));
            gradient->addColor(SgColor(0, 0, 255));
            auto *classes = new SgColorScale(gradient, true);
            classes->setNumDivs(3);
            classes->setLimits(2.15 * scale, 2.55 * scale);
            fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(classes), true);
        } else if (setting == QLatin1String("range")) {
            double from = 0, to = 0;
            series.data()->values(rowOf(1195.0), &from, nullptr);
            series.data()->values(rowOf(2510.0), &to, nullptr);
            fill.setRange(std::min(from, to) + 0.1, std::max(from, to) + 0.1);
        } else if (setting == QLatin1String("filter source")) {
            fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 80);
            fill.setFilterSrc(filterSource.get(), false, true);
        } else if (setting == QLatin1String("cur")) {
            fill.setMode(SgLineSeriesFillObject::FILL_CUR);
            fill.setCur(&curSeries, &curAxe);
        }
        QVERIFY(fill.updateFill());
        sides[k].pieces = fill.pieces();
        sides[k].curPieces = fill.curPieces();
        double low = 0, high = 0;
        series.data()->values(rowOf(1100.0), &low, nullptr);
        series.data()->values(rowOf(1600.0), &high, nullptr);
        SgTestCanvas canvas(500, 120, std::min(low, high), std::max(low, high), gr ? 0 : 2.0 * scale,
                            gr ? 150 : 2.7 * scale);
        fill.draw(canvas.painter.get());
        sides[k].image = canvas.image().copy();
    }
    const Side &blocks = sides[0], &samples = sides[1];
    QVERIFY(!samples.pieces.empty());
    const QString differ = sgTestPiecesDiffer(blocks.pieces, samples.pieces);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QCOMPARE(blocks.curPieces, samples.curPieces);
    QVERIFY(samples.image.pixelColor(0, 0).isValid());
    QCOMPARE(blocks.image, samples.image);
    // Something was filled in the window.
    bool red = false;
    for (int y = 0; y < samples.image.height() && !red; ++y)
        for (int x = 0; x < samples.image.width() && !red; ++x)
            red = samples.image.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(red);
}

QTEST_MAIN(TstPdmvLineSeriesFillObject)
#include "tst_pdmvLineSeriesFillObject.moc"
