// The datum alignment of the well displays (mode 32): the values a right-click hands on, one per
// axis, in axis units and in click order; clicks outside the well tracks; and its exclusive-or
// lines, on the screen after the clicks and gone after Escape, with the mode kept.
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvTaskAlignDatum.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellTaskManager.h"
#include "sgAxe.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Three well tracks side by side and a header above them: tracks 0 and 2 share the depth axis
// 1000-2000, track 1 has its own, 500-1500.
struct TstAlignScene
{
    std::unique_ptr<PdmvCanvas> canvas;
    std::unique_ptr<PdmvGraphic> host;
    std::vector<std::unique_ptr<SgAxe>> axes;
    std::vector<SgPlotArea *> tracks;
    SgPlotArea *header = nullptr;
    PdmvWellTaskManager *tasks = nullptr;

    ~TstAlignScene()
    {
        host.reset();
        canvas.reset();
        axes.clear();
    }

    SgAxe *axe(double min, double max, int type, int direction)
    {
        axes.emplace_back(new SgAxe("a", type, direction, false));
        axes.back()->setAutoMode(false);
        axes.back()->setLimits(min, max);
        return axes.back().get();
    }

    bool build(QString *error)
    {
        canvas.reset(new PdmvCanvas);
        canvas->resize(300, 400);
        canvas->show();
        if (!QTest::qWaitForWindowExposed(canvas.get())) {
            *error = QStringLiteral("no window");
            return false;
        }
        host.reset(new PdmvGraphic(canvas.get()));
        if (!host->loadScript(QStringLiteral("displayFunctions.lua"), error))
            return false;
        SgGraphic *g = host->graphic();
        g->painter()->setResolution(96, 96);
        canvas->setGraphic(g, false);
        SgAxe *first = axe(1000, 2000, SgAxe::X_AXE, SgAxe::VERTICAL);
        SgAxe *second = axe(500, 1500, SgAxe::X_AXE, SgAxe::VERTICAL);
        SgGuideline *headerBottom = new SgFixedGuideline(g, g->topGuideline(), -20, 1);
        SgGuideline *previous = g->leftGuideline();
        for (int i = 0; i < 3; ++i) {
            SgGuideline *right = new SgFixedGuideline(g, g->leftGuideline(), 25.0 * (i + 1), 1);
            tracks.push_back(new SgPlotArea(g, "wellTracks" + std::to_string(i + 1), previous, right,
                                            g->bottomGuideline(), headerBottom, i == 1 ? second : first,
                                            axe(0, 1, SgAxe::Y_AXE, SgAxe::HORIZONTAL)));
            previous = right;
        }
        header = new SgPlotArea(g, "Header", g->leftGuideline(), g->rightGuideline(), headerBottom, g->topGuideline(),
                                axe(0, 1, SgAxe::X_AXE, SgAxe::VERTICAL), axe(0, 1, SgAxe::Y_AXE, SgAxe::HORIZONTAL));
        tasks = new PdmvWellTaskManager(host.get(), static_cast<PdmvWellDisplay *>(nullptr));
        g->setTaskManager(tasks);
        host->relayout();
        canvas->repaint();
        tasks->setInteraction(32);
        return tasks->currentMode() == 32 && tasks->alignDatumTask();
    }

    // The widget point (rows downwards) at a fraction of an area's depth axis, from its bottom,
    // in the middle of its width.
    QPoint at(SgArea *area, double fraction) const
    {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        const int deviceY = qRound(y1 + fraction * (y2 - y1));
        return QPoint((x1 + x2) / 2, canvas->height() - 1 - deviceY);
    }
    void press(const QPoint &p, int button)
    {
        host->graphic()->mouseButtonEvent(p.x(), p.y(), button, true, false, false, false);
        host->graphic()->mouseButtonEvent(p.x(), p.y(), button, false, false, false, false);
    }
    void move(const QPoint &p) { host->graphic()->mouseMoveEvent(p.x(), p.y(), false, false, false); }
    QImage image() const { return host->graphic()->painter()->screenImage()->copy(); }
};

// Rows of one column that differ between two images.
int tstChangedRows(const QImage &a, const QImage &b, int x)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(QList<SgAxe *>)

class TstPdmvTaskAlignDatum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picks_data();
    void picks();
    void linesComeAndGo();
    void stopRemovesTheLines();
};

void TstPdmvTaskAlignDatum::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    qRegisterMetaType<QList<SgAxe *>>();
}

void TstPdmvTaskAlignDatum::picks_data()
{
    // Clicks "track:fraction:button" (track 3 is the header; button 0 left, 2 right); the axes
    // handed on by the track that holds each, and the values.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("axes");
    QTest::addColumn<QString>("values");
    QTest::newRow("a right-click alone") << "0:0.25:2" << "0" << "1250";
    QTest::newRow("the second click in a track counts") << "0:0.25:0,0:0.5:0,1:0.75:2" << "0,1" << "1500,1250";
    QTest::newRow("in click order") << "1:0.5:0,0:0.25:2" << "1,0" << "1000,1250";
    // Two tracks on one axis: the later click counts, whatever the tracks' addresses.
    QTest::newRow("one axis, later click") << "0:0.25:0,2:0.75:0,1:0.5:2" << "0,1" << "1750,1000";
    QTest::newRow("one axis, later click, other way") << "2:0.75:0,0:0.25:2" << "0" << "1250";
    QTest::newRow("outside the well tracks") << "3:0.5:0,3:0.5:2,0:0.5:2" << "0" << "1500";
}

void TstPdmvTaskAlignDatum::picks()
{
    QFETCH(QString, clicks);
    QFETCH(QString, axes);
    QFETCH(QString, values);
    TstAlignScene scene;
    QString error;
    QVERIFY2(scene.build(&error), qPrintable(error));
    QSignalSpy adjusted(scene.tasks->alignDatumTask(), &PdmvTaskAlignDatum::adjustDatum);
    for (const QString &click : clicks.split(QLatin1Char(','))) {
        const QStringList parts = click.split(QLatin1Char(':'));
        const int track = parts.at(0).toInt();
        SgArea *area = track == 3 ? static_cast<SgArea *>(scene.header) : scene.tracks.at(track);
        scene.press(scene.at(area, parts.at(1).toDouble()), parts.at(2).toInt());
    }
    QCOMPARE(adjusted.count(), 1);
    const auto gotAxes = adjusted.first().at(0).value<QList<SgAxe *>>();
    const auto gotValues = adjusted.first().at(1).value<QList<double>>();
    QList<SgAxe *> expectedAxes;
    for (const QString &t : axes.split(QLatin1Char(',')))
        expectedAxes << scene.tracks.at(t.toInt())->xAxe();
    QCOMPARE(gotAxes, expectedAxes);
    const QStringList expectedValues = values.split(QLatin1Char(','));
    QCOMPARE(gotValues.size(), expectedValues.size());
    // One pixel of the 1000-unit axes is worth about 3 units.
    for (int i = 0; i < gotValues.size(); ++i)
        QVERIFY2(qAbs(gotValues.at(i) - expectedValues.at(i).toDouble()) < 6,
                 qPrintable(QString::number(gotValues.at(i))));
    // Finished: the manager leaves the mode, and nothing is left drawn.
    QVERIFY(!scene.tasks->alignDatumTask()->linesDrawn());
    QCOMPARE(scene.tasks->alignDatumTask()->pickCount(), 0);
}

void TstPdmvTaskAlignDatum::linesComeAndGo()
{
    TstAlignScene scene;
    QString error;
    QVERIFY2(scene.build(&error), qPrintable(error));
    PdmvTaskAlignDatum *task = scene.tasks->alignDatumTask();
    QSignalSpy adjusted(task, &PdmvTaskAlignDatum::adjustDatum);
    const QImage clean = scene.image();
    const QPoint first = scene.at(scene.tracks.at(0), 0.5);
    const QPoint second = scene.at(scene.tracks.at(1), 0.25);
    scene.press(first, 0);
    scene.press(second, 0);
    const QImage picked = scene.image();
    QVERIFY(picked != clean);
    // One line, 2 pixels thick, across each picked track and nowhere else.
    QCOMPARE(tstChangedRows(clean, picked, first.x()), 2);
    QCOMPARE(tstChangedRows(clean, picked, second.x()), 2);
    QCOMPARE(tstChangedRows(clean, picked, scene.at(scene.tracks.at(2), 0.5).x()), 0);
    QVERIFY(picked.pixel(first.x(), first.y()) != clean.pixel(first.x(), first.y()));
    // The moving line follows the cursor, and leaves the picks drawn.
    scene.move(scene.at(scene.tracks.at(2), 0.75));
    const QImage moving = scene.image();
    QCOMPARE(tstChangedRows(clean, moving, scene.at(scene.tracks.at(2), 0.5).x()), 2);
    QCOMPARE(tstChangedRows(clean, moving, first.x()), 2);
    // A click outside the tracks keeps the lines.
    scene.press(scene.at(scene.header, 0.5), 0);
    QCOMPARE(scene.image(), moving);
    // Escape: the screen as it was, no picks, and the mode kept.
    scene.host->graphic()->keyPressEvent(Sg::KEY_ESCAPE, false, false, false);
    QCOMPARE(scene.image(), clean);
    QCOMPARE(task->pickCount(), 0);
    QVERIFY(!task->linesDrawn());
    QCOMPARE(scene.tasks->currentMode(), 32);
    QCOMPARE(adjusted.count(), 0);
    // A repaint draws the lines again over the fresh picture.
    scene.press(first, 0);
    scene.host->refresh(true);
    scene.canvas->repaint();
    QCOMPARE(tstChangedRows(clean, scene.image(), first.x()), 2);
    QVERIFY(task->linesDrawn());
}

void TstPdmvTaskAlignDatum::stopRemovesTheLines()
{
    TstAlignScene scene;
    QString error;
    QVERIFY2(scene.build(&error), qPrintable(error));
    const QImage clean = scene.image();
    scene.press(scene.at(scene.tracks.at(0), 0.5), 0);
    QVERIFY(scene.image() != clean);
    scene.tasks->setInteraction(1);
    QCOMPARE(scene.image(), clean);
    QCOMPARE(scene.tasks->alignDatumTask()->pickCount(), 0);
}

QTEST_MAIN(TstPdmvTaskAlignDatum)
#include "tst_pdmvTaskAlignDatum.moc"
