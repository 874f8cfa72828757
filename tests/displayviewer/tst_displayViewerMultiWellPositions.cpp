// Where the multi-well display places its wells in the viewer's project (distances in the
// project's reference, along sections one value per well) and how a marker aligns them; the
// positioning dialog over three wells: its two drawings made by the configuration scripts
// (markers and axes of the position graph, the map's selected well), the slider between
// neighbours, the refused limits, numbers typed with a comma or a point under the Brazilian
// locale, and scripts found only in the configuration folder, without io or os.
#include "geoData.h"
#include "gisRefusedChild.h"
#include "pdmvGraphic.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmvCanvas.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellPositionAxe.h"
#include "pdmvMultiWellPositionDlg.h"
#include "wellMapPointSeriesMultiWellPosition.h"
#include "wellMapTipTask.h"

#include "geoData.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgGraphic.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"
#include "sglInit.h"
#include "qtNumberText.h"
#include "unit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

// Exercises the display's distance and datum calculations directly, then drives the positioning
// dialog as a user would, through its buttons, sliders and edits. Before each test row a fresh
// project with W1, W2 and W3 is built; the test places the wells, creates a viewer over them and
// works on the viewer's display or on a dialog opened for it. Wells are placed before the viewer
// is made, because the display and dialog take their distances from those places. The dialog's
// messages are gathered in one list, so a test can check both a refusal's wording and that nothing
// was said.
typedef QMap<int, double> TstDepths;

// QTest runs the private slots in declaration order and calls init() and cleanup() around each
// data row, so no row inherits wells, markers or messages from the one before. The message sinks
// and the configuration folder are process-wide and outlive a row, so a test that changes one has
// to put it back.
class TstDisplayViewerMultiWellPositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void markerDatum_data();
    void markerDatum();
    void markerDatumFollowsTheLogs();
    void removedMarkerClearsTheDatum();
    void wellsReprojectedBeforeMeasuring();
    void sectionsGiveOnePositionPerWell_data();
    void sectionsGiveOnePositionPerWell();
    void positioningDialog();
    void typedPositions_data();
    void typedPositions();
    void coincidentWellsRefuseProportional();
    void drawingsFollowTheWells();
    void sliderBetweenNeighbours_data();
    void sliderBetweenNeighbours();
    void stackedNeighboursLeaveNoRoom();
    void limitsRefused_data();
    void limitsRefused();
    void typedNumbersUnderBrazilianLocale_data();
    void typedNumbersUnderBrazilianLocale();
    void unfinishedNumbersTold_data();
    void unfinishedNumbersTold();
    void cancelKeepsWhatApplyWrote();
    void scriptsOnlyFromTheConfigFolder_data();
    void scriptsOnlyFromTheConfigFolder();
    void mapRender();
    // With GIS refused the positioning dialog opens, its map and distances on the wells' own
    // coordinates, and places the wells by distance.
    void dialogWithGisRefused();
    // Run by dialogWithGisRefused in a child process whose GDAL cannot load.
    void childDialogWithGisRefused();

private:
    // Builds a viewer over the three wells as they stand at the call. The tests keep the returned
    // pointer in a local declared before the dialog, so the display, passed to the dialog as a raw
    // pointer, outlives it.
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer(const QList<PdmSharedSection> &sections = {});
    // W1 (0, 0), W2 (300, 0), W3 (300, 400): proportional 0, 300, 700, margins -70 and 770.
    std::unique_ptr<DisplayViewerMultiWellWidget> placedViewer();
    static void writeFile(const QString &path, const QByteArray &text);
    // The keys of depths are indexes into wells(), not well names; {{1, 1250}} puts the marker at
    // 1250 m in W2 and leaves W1 and W3 without a depth.
    PdmSharedMarker marker(const QString &name, const TstDepths &depths);
    // This order is the index used throughout: 0 is W1, 1 is W2, 2 is W3, in marker depths, datum
    // lists, positions, dialog rows and the onWell column. Reordering it would shift the expected
    // values of nearly all the data rows.
    QList<PdmSharedWell> wells() const { return {m_f->w1, m_f->w2, m_w3}; }

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    // Borrowed from the fixture's project, so it is valid only between init() and cleanup().
    PdmMarkerManager *m_markers = nullptr;
    // One entry per dialog message, as title, a bar, then text. A message without a title
    // therefore starts with the bar.
    QStringList m_messages;
};

// A failed QVERIFY2 here makes QTest skip the test functions, which suits a setup that they all
// need: units and the configuration scripts must be loaded before a display or dialog is built.
void TstDisplayViewerMultiWellPositions::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    // The well symbols of the positioning map, as the application's start-up makes them.
    SglInit();
    // The viewer's own messages are dropped while the dialog's, just below, are recorded. Checks
    // on m_messages therefore speak for the dialog alone.
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
    PdmvMultiWellPositionDlg::setMessageSink([this](const QString &title, const QString &text) {
        m_messages << title + QLatin1Char('|') + text;
    });
}

// The dialog's sink captured this test object, so it must not stay installed once the object is
// gone. An empty function takes the place of each sink.
void TstDisplayViewerMultiWellPositions::cleanupTestCase()
{
    DisplayViewerMultiWellWidget::setMessageSink(DisplayViewerMultiWellWidget::MessageSink());
    PdmvMultiWellPositionDlg::setMessageSink(PdmvMultiWellPositionDlg::MessageSink());
}

// The shared fixture supplies W1 and W2 only, so W3 is made here with a curve group of its own and
// added to the project root. The marker manager is set up last, when the root already holds all
// three wells.
void TstDisplayViewerMultiWellPositions::init()
{
    m_f = buildProjectTreeFixture(false);
    m_w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    // markerDatumFollowsTheLogs takes this group as the first one of W3 and casts its index to a
    // numeric one, so it has to stay W3's first group and keep NumericKind.
    const PdmSharedCurveGroup run =
        projectTreeFixtureGroup(m_f->dm, m_w3, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1100, 1900, 1, m_f->depth);
    projectTreeFixtureNumericCurves(m_f->dm, run, {QStringLiteral("GR")}, QStringLiteral("gAPI"));
    m_f->root->addWell(PdmWellHandle(m_w3));
    m_markers = m_f->project->markerManager();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
}

void TstDisplayViewerMultiWellPositions::cleanup()
{
    // The default locale is process-wide, so it is set again after each row instead of being left
    // to whatever the row chose.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_messages.clear();
    // The borrowed pointer and the shared W3 are let go before the fixture, which owns the project
    // and the manager behind them.
    m_markers = nullptr;
    m_w3.clear();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget>
TstDisplayViewerMultiWellPositions::viewer(const QList<PdmSharedSection> &sections)
{
    return std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), m_markers, nullptr, QString(), wells(), sections,
        QList<PdmSharedCurve>(), DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(),
        QVariantMap());
}

std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerMultiWellPositions::placedViewer()
{
    // The distances add up from well to well: W1 to W2 is 300, W2 to W3 another 400, hence 0, 300,
    // 700. The margins lie a tenth of that span outside it, 70 on each side. The straight line
    // from W1 to W3 would be 500, so a mix-up of the two measures shows.
    m_f->w1->setPos(0, 0);
    m_f->w2->setPos(300, 0);
    m_w3->setPos(300, 400);
    auto v = viewer();
    // QVERIFY returns without a value and so cannot be used in a function that returns one. qFatal
    // ends the whole run instead, which spares the callers a null check.
    if (!v->multiWellDisplay())
        qFatal("no multi-well display");
    return v;
}

// Creates the marker and then gives it a depth in metres in each listed well. A well that is not
// listed gets no call at all, which is how the tests describe a marker missing from a well.
PdmSharedMarker TstDisplayViewerMultiWellPositions::marker(const QString &name, const TstDepths &depths)
{
    bool created = false;
    const PdmSharedMarker m = m_markers->createMarker(name, QStringLiteral("Topo"), {}, QString(), &created, true);
    for (auto it = depths.cbegin(); it != depths.cend(); ++it)
        m_markers->setWellDepth(m->key(), wells().at(it.key()), it.value(), Unit(QStringLiteral("m")), 1);
    return m;
}

void TstDisplayViewerMultiWellPositions::markerDatum_data()
{
    QTest::addColumn<TstDepths>("depths");
    QTest::addColumn<QList<double>>("datum");
    QTest::addColumn<int>("base");
    // The first well that has the marker becomes the base. With 1200, 1250 and 1300 that is W1,
    // and a depth of 1300 in W3 is then drawn level with 1200 in W1.
    QTest::newRow("every well") << TstDepths{{0, 1200}, {1, 1250}, {2, 1300}}
                                << QList<double>({1200, 1250, 1300}) << 0;
    // W1 lacks the marker, so W2 is the base and W1 borrows its 1250, which leaves W1 unshifted
    // against the base. The list still has one entry per well.
    QTest::newRow("wells 2 and 3") << TstDepths{{1, 1250}, {2, 1300}} << QList<double>({1250, 1250, 1300}) << 1;
    // A single marked well has nothing to be aligned with, so the datum is empty and the base is
    // -1, just as when the marker is nowhere.
    QTest::newRow("well 2 only") << TstDepths{{1, 1250}} << QList<double>() << -1;
    QTest::newRow("nowhere") << TstDepths() << QList<double>() << -1;
}

void TstDisplayViewerMultiWellPositions::markerDatum()
{
    QFETCH(TstDepths, depths);
    QFETCH(QList<double>, datum);
    QFETCH(int, base);
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QCOMPARE(display->numWells(), 3);
    // A datum from before, which the marker must replace or clear.
    QVERIFY(display->setVerticalDatum({1, 2, 3}, 2));
    const PdmSharedMarker top = marker(QStringLiteral("TOP_A"), depths);
    display->setDatumMarker(top);
    QCOMPARE(display->datumMarkerObject(), top);
    // Choosing the marker and computing its depths are two calls; the datum is read only after the
    // second.
    display->updateMarkerDatumDepths();
    QCOMPARE(display->datumDepths(), datum);
    QCOMPARE(display->baseWell(), base);
    // The rows without a datum have base -1, which the loop below would use as a list index.
    if (datum.isEmpty())
        return;
    // Aligned: the marker's depth of each well sits at the base well's.
    for (int w = 0; w < 3; ++w)
        QCOMPARE(display->datumAlignedDepth(datum.at(w), w), datum.at(base));
    // A new depth of the marker moves the datum at once.
    QSignalSpy spy(display.data(), &PdmvMultiWellDisplay::datumUpdated);
    // No updateMarkerDatumDepths() follows this change on purpose: the display has to hear of the
    // new depth through its own connection and announce it. At least one signal is asked for,
    // since the number of updates is not part of the rule.
    m_markers->setWellDepth(top->key(), m_w3, 1333, Unit(QStringLiteral("m")), 1);
    QVERIFY(spy.count() >= 1);
    QCOMPARE(display->datumDepths().at(2), 1333.0);
}

void TstDisplayViewerMultiWellPositions::markerDatumFollowsTheLogs()
{
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    const PdmSharedMarker top = marker(QStringLiteral("TOP_A"), {{0, 1200}, {1, 1250}, {2, 1300}});
    display->setDatumMarker(top);
    display->updateMarkerDatumDepths();
    QCOMPARE(display->datumDepths(), QList<double>({1200, 1250, 1300}));
    // Shown as measured, W3's logs now from the user's datum 10 m below sea level: its top
    // meets them 10 m higher, and the datum moves with it.
    const PdmSharedCurveGroup run = m_w3->curveGroups().first().data();
    // The group's index is held through a base type; the measure datum and the user offset set
    // below belong to the numeric one, so a failed cast has to stop the test here.
    auto *index = qobject_cast<PdmNumericIndex *>(run->index().data());
    QVERIFY(index);
    index->setMeasureDatum(256, true);
    index->setUserOffset(10.0, Unit(QStringLiteral("m")));
    // Only W3's entry moves, 1300 - 10 = 1290; W1 and W2 keep theirs because their logs were not
    // touched. The display is not asked to recompute, so the change of the index alone must bring
    // this about.
    QCOMPARE(display->datumDepths(), QList<double>({1200, 1250, 1290}));
}

void TstDisplayViewerMultiWellPositions::removedMarkerClearsTheDatum()
{
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    // W2 has no depth in either marker, yet the datum below still has three entries, one for each
    // well shown.
    const PdmSharedMarker top = marker(QStringLiteral("TOP_A"), {{0, 1200}, {2, 1300}});
    const PdmSharedMarker other = marker(QStringLiteral("TOP_B"), {{0, 1400}, {2, 1500}});
    display->setDatumMarker(top);
    display->updateMarkerDatumDepths();
    QCOMPARE(display->datumDepths().size(), 3);
    // Another marker going leaves the datum.
    m_markers->removeMarkers({other->key()});
    QCOMPARE(display->datumDepths().size(), 3);
    m_markers->removeMarkers({top->key()});
    // Removal empties the depths but leaves the chosen marker object in place. The local shared
    // pointer top keeps that object alive, so the comparison that follows is valid.
    QVERIFY(display->datumDepths().isEmpty());
    QCOMPARE(display->datumMarkerObject(), top);
}

// The three wells lie 1 km and then 2 km apart but are stored in three different references.
// Subtracting the stored numbers would mix metres with degrees and one zone with another, so the
// expected 0, 1000, 3000 can come only from converting each well first.
void TstDisplayViewerMultiWellPositions::wellsReprojectedBeforeMeasuring()
{
    // The project in UTM 23S; W2 given in geographic degrees 1 km east of W1, W3 in UTM 24S.
    m_f->root->setProjection(QStringLiteral("EPSG:32723"));
    m_f->w1->setProjection(QStringLiteral("EPSG:32723"));
    m_f->w1->setPos(500000, 7500000);
    // Despite their names these start as easting and northing in metres; transformPoint overwrites
    // them in place with degrees.
    double lon = 500000 + 1000, lat = 7500000;
    const OGRSpatialReference utm23 = spatialReferenceFromWkt(QStringLiteral("EPSG:32723"));
    const OGRSpatialReference wgs84 = spatialReferenceFromWkt(QStringLiteral("EPSG:4326"));
    QVERIFY(transformPoint(&lon, &lat, utm23, wgs84));
    // Guards the axis order. Easting 501000 lies close to the zone's central meridian, 45 degrees
    // west, so the first value must be about -45 and the second about -22.6. A swapped pair would
    // fail here instead of giving odd distances later.
    QVERIFY(lon > -46 && lon < -44 && lat < -22 && lat > -24);
    m_f->w2->setProjection(QStringLiteral("EPSG:4326"));
    m_f->w2->setPos(lon, lat);
    // 2 km due north of W2 in the project's zone, converted afterwards to the neighbouring zone,
    // where W3's stored numbers look quite different.
    double x3 = 500000 + 1000, y3 = 7500000 + 2000;
    QVERIFY(transformPoint(&x3, &y3, utm23, spatialReferenceFromWkt(QStringLiteral("EPSG:32724"))));
    m_w3->setProjection(QStringLiteral("EPSG:32724"));
    m_w3->setPos(x3, y3);
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QList<double> positions;
    double left = 0, right = 0;
    display->wellDistancePositions(wells(), &positions, &left, &right);
    QCOMPARE(positions.size(), 3);
    QCOMPARE(positions.at(0), 0.0);
    // A centimetre of slack absorbs the rounding of the conversion there and back; the exact 0 of
    // the first well needs none.
    QVERIFY2(qAbs(positions.at(1) - 1000) < 0.01, qPrintable(QString::number(positions.at(1))));
    QVERIFY2(qAbs(positions.at(2) - 3000) < 0.01, qPrintable(QString::number(positions.at(2))));
    // The right margin is a tenth of the span: 3000 + 300.
    QVERIFY(qAbs(right - 3300) < 0.01);
    // A project in degrees measures along the earth, in metres, not in degrees.
    m_f->root->setProjection(QStringLiteral("EPSG:4326"));
    // The wells keep their own references; only the project's changes, and the same call must give
    // new distances without a new viewer.
    display->wellDistancePositions(wells(), &positions, &left, &right);
    // The grid shrinks lengths by 0.9996 near the central meridian, so 1000 m on the grid is about
    // 1000.4 m on the ground and 3000 m about 3001.2 m. The slack of one percent covers that,
    // while a result in degrees, about 0.01 for the first kilometre, would be far outside it.
    QVERIFY2(qAbs(positions.at(1) - 1000) < 10, qPrintable(QString::number(positions.at(1))));
    QVERIFY2(qAbs(positions.at(2) - 3000) < 30, qPrintable(QString::number(positions.at(2))));
    // Proportional positions reach the position axis through the script.
    QVERIFY(display->setDisplayPosition(PdmvMultiWellDisplay::Proportional, positions, left, right));
    QCOMPARE(display->positionAxe()->wellPositions(), positions);
}

// Positions are lengths along the joined path, counted from the first well met. In "two sections"
// the steps are 100 + 100 to W2, then 100 over the join and 100 to W3, giving 0, 200, 400. In
// "other order" the path starts at W3, so W2 is at 200 and W1 at 200 + 100 = 300. In "a well off
// the section" W1 is both first and last vertex and keeps its first length, 0 and not 800.
void TstDisplayViewerMultiWellPositions::sectionsGiveOnePositionPerWell_data()
{
    // Vertices: a well (0, 1, 2 of the display) or a free point; sections split by -1 entries.
    QTest::addColumn<QList<QPointF>>("path");
    // Runs parallel to path: 0 to 2 names a well, -2 marks a free point, and -1 starts a new
    // section. The point (-1, -1) beside a -1 only fills the place and is never added.
    QTest::addColumn<QList<int>>("onWell");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<QList<QPointF>>("wellsAt"); // the wells' own places, when no vertex gives them
    // W1 (0,0), free (100,0), W2 (100,100) | free (200,100), W3 (200,200): the join counts.
    QTest::newRow("two sections") << QList<QPointF>({{0, 0}, {100, 0}, {100, 100}, {-1, -1}, {200, 100}, {200, 200}})
                                  << QList<int>({0, -2, 1, -1, -2, 2}) << QList<double>({0, 200, 400}) << QList<QPointF>();
    // A first section without any well: the walk starts at the first well further on.
    QTest::newRow("no well first") << QList<QPointF>({{50, 50}, {-1, -1}, {0, 0}, {0, 100}, {0, 300}})
                                   << QList<int>({-2, -1, 0, 1, 2}) << QList<double>({0, 100, 300}) << QList<QPointF>();
    // The wells in another order along the section: each display well still gets its own length.
    QTest::newRow("other order") << QList<QPointF>({{0, 300}, {0, 100}, {0, 0}})
                                 << QList<int>({2, 1, 0}) << QList<double>({300, 200, 0}) << QList<QPointF>();
    // W2 off the section: it continues from W1 in a straight line; W2 visited twice counts once.
    QTest::newRow("a well off the section") << QList<QPointF>({{0, 0}, {0, 400}, {0, 0}})
                                            << QList<int>({0, 2, 0}) << QList<double>({0, 50, 400}) << QList<QPointF>();
    // Sections of free points only: still one value per well, by the wells' own distances.
    QTest::newRow("no well vertex") << QList<QPointF>({{5, 5}, {6, 6}, {-1, -1}, {7, 7}})
                                    << QList<int>({-2, -2, -1, -2}) << QList<double>({0, 30, 70})
                                    << QList<QPointF>({{0, 0}, {0, 30}, {40, 30}});
}

void TstDisplayViewerMultiWellPositions::sectionsGiveOnePositionPerWell()
{
    QFETCH(QList<QPointF>, path);
    QFETCH(QList<int>, onWell);
    QFETCH(QList<double>, positions);
    QFETCH(QList<QPointF>, wellsAt);
    // Set first so that the later steps can override it: wellsAt replaces it in the last row, and
    // a vertex on W2 replaces it in the loop. In "a well off the section" it stays, 50 from W1,
    // which gives the expected 50.
    m_f->w2->setPos(0, 50); // used only where W2 is off the sections
    for (int i = 0; i < wellsAt.size(); ++i)
        wells().at(i)->setPos(wellsAt.at(i).x(), wellsAt.at(i).y());
    // The list starts with one section so that last() is valid for the first vertex, even when the
    // path does not begin with a split.
    QList<PdmSharedSection> sections{PdmSharedSection(new PdmSection(m_f->root, QStringLiteral("S1")))};
    for (int i = 0; i < path.size(); ++i) {
        if (onWell.at(i) == -1) {
            sections << PdmSharedSection(new PdmSection(m_f->root, QStringLiteral("S%1").arg(sections.size() + 1)));
            continue;
        }
        const QPointF p = path.at(i);
        // The well is moved onto the vertex as well as linked to it, so its own coordinates and
        // the section agree. A free point carries only a label and no well.
        if (onWell.at(i) >= 0) {
            const PdmSharedWell well = wells().at(onWell.at(i));
            well->setPos(p.x(), p.y());
            sections.last()->addVertex(p.x(), p.y(), well->name(), QString(), PdmWellHandle(well));
        } else {
            sections.last()->addVertex(p.x(), p.y(), QStringLiteral("P%1").arg(i), QString());
        }
    }
    // Made only now, after the wells and sections have reached their final state.
    const auto v = viewer(sections);
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QList<double> out;
    double left = 0, right = 0;
    display->sectionDistancePositions(sections, &out, &left, &right);
    QCOMPARE(out, positions);
    QCOMPARE(display->sections().size(), sections.size());
}

void TstDisplayViewerMultiWellPositions::positioningDialog()
{
    m_f->w1->setPos(0, 0);
    m_f->w2->setPos(300, 0);
    m_w3->setPos(300, 400);
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QAction *action = v->viewerAction(DisplayViewerMultiWellWidget::WellPositionsAct);
    QVERIFY(action && action->isEnabled());
    QCOMPARE(action->text(), QStringLiteral("Definir posição dos poços..."));
    int runs = 0;
    // The runner receives the dialog and its return value stands for the dialog's result. It must
    // return an int, whereas the QTest macros return nothing on failure, so the checks sit in an
    // inner lambda called on the spot. A failed check leaves only that inner lambda, and the
    // dialog is still closed through its OK button.
    DisplayViewerMultiWellWidget::setDialogRunner([&](QDialog *dialog) {
        ++runs;
        auto *positions = qobject_cast<PdmvMultiWellPositionDlg *>(dialog);
        if (!positions)
            return int(QDialog::Rejected);
        // It opens in the display's mode, on the first well.
        [&] {
            QCOMPARE(positions->windowTitle(), QStringLiteral("Posicionamento dos Poços"));
            // The mode numbers used in these tests are 1 for regular, 0 for proportional and 2 for
            // user positions.
            QCOMPARE(positions->mode(), 1);
            QCOMPARE(positions->currentWell(), 0);
            QCOMPARE(positions->leftLimit(), 0.0);
            QCOMPARE(positions->rightLimit(), 100.0);
            // Proportional: the distances, with their margins.
            positions->findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
            QCOMPARE(positions->positions(), QList<double>({0, 300, 700}));
            QCOMPARE(positions->leftLimit(), -70.0);
            QCOMPARE(positions->rightLimit(), 770.0);
            // Applying writes to the display while the dialog stays open, so the axis can be
            // compared before OK is pressed.
            QVERIFY(positions->applyPositions());
            QCOMPARE(display->positionAxe()->wellPositions(), QList<double>({0, 300, 700}));
            QCOMPARE(display->positionAxe()->positioningMode(), 0);
            // User: percentages of the margin range; the slider moves a well between its neighbours.
            positions->findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
            // Changing to user mode turns each distance into a share of the range from margin to
            // margin: (300 + 70) / 840 gives about 44.05 percent for W2.
            QCOMPARE(positions->positions().at(1), (300.0 + 70) / 840 * 100);
            positions->findChild<QSlider *>(QStringLiteral("positionSld"))->setValue(100);
            QCOMPARE(positions->positions().at(0), positions->positions().at(1));
            // The slider may put W1 exactly on W2, but two wells may not share a place when
            // applied. The refusal must leave the display as the earlier apply set it, in mode 0.
            QVERIFY(!positions->applyPositions());
            QCOMPARE(m_messages, QStringList({QStringLiteral("|A posição de cada poço deve ser única.")}));
            QCOMPARE(display->positionAxe()->positioningMode(), 0);
            // Brings W1 to the left limit, 0, so the positions differ again and the OK button
            // below can apply them.
            positions->findChild<QSlider *>(QStringLiteral("positionSld"))->setValue(0);
            QCOMPARE(positions->positions().at(0), 0.0);
        }();
        positions->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        return positions->result();
    });
    action->trigger();
    DisplayViewerMultiWellWidget::setDialogRunner(DisplayViewerMultiWellWidget::DialogRunner());
    // The checks live inside the runner; without this count the test could pass with the dialog
    // never opened.
    QCOMPARE(runs, 1);
    QCOMPARE(display->positionAxe()->positioningMode(), 2);
    QCOMPARE(display->positionAxe()->wellPositions().first(), 0.0);
    QList<double> back;
    QCOMPARE(display->displayPositions(&back), 2);
    QCOMPARE(back, display->positionAxe()->wellPositions());
}

void TstDisplayViewerMultiWellPositions::typedPositions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("message");
    const QString title = QStringLiteral("Erro validando posição...|");
    // Well 2 between its neighbours at about 8.3 and 91.7.
    QTest::newRow("point") << QStringLiteral("40.5") << 40.5 << QString();
    QTest::newRow("comma") << QStringLiteral("40,5") << 40.5 << QString();
    QTest::newRow("empty") << QString() << 50.0
                           << title + QStringLiteral("Posição do poço é obrigatória e não pode ser omitida.");
    QTest::newRow("before the previous") << QStringLiteral("8") << 50.0
                                     << title + QStringLiteral("Posição do poço deve ser maior que posição do poço/margem anterior.");
    QTest::newRow("past the next") << QStringLiteral("95") << 50.0
                                   << title + QStringLiteral("Posição do poço deve ser menor que posição do poço/margem posterior.");
}

// Setting the text from code does not emit editingFinished, so the dialog's handler is called by
// hand. Typing through the keyboard is covered by typedNumbersUnderBrazilianLocale.
void TstDisplayViewerMultiWellPositions::typedPositions()
{
    QFETCH(QString, typed);
    QFETCH(double, position);
    QFETCH(QString, message);
    // Proportional 0, 100, 200 with margins -20 and 220: as percentages 8.3, 50, 91.7.
    m_f->w1->setPos(0, 0);
    m_f->w2->setPos(100, 0);
    m_w3->setPos(200, 0);
    const auto v = viewer();
    QVERIFY(v->multiWellDisplay());
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
    QCOMPARE(dialog.mode(), 2);
    dialog.wellChanged(1);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("wellPosLed"));
    QVERIFY(edit->isEnabled());
    const QList<double> before = dialog.positions();
    edit->setText(typed);
    dialog.positionChanged();
    QCOMPARE(dialog.positions().at(1), position);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList({message}));
    QCOMPARE(dialog.positions().at(0), before.at(0));
    // A refused edit shows the stored value again.
    QCOMPARE(edit->text(), QString::number(position, 'g', 6));
}

// W1 and W2 share one place, so their distances would be 0, 0, 40 and break the rule that
// positions are unique. The proportional choice is therefore disabled, regular stays checked, and
// the left limit cannot be edited in that mode.
void TstDisplayViewerMultiWellPositions::coincidentWellsRefuseProportional()
{
    m_f->w1->setPos(10, 10);
    m_f->w2->setPos(10, 10);
    m_w3->setPos(50, 10);
    const auto v = viewer();
    QVERIFY(v->multiWellDisplay());
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    QVERIFY(!dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->isEnabled());
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("regularRdb"))->isChecked());
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"))->isEnabled());
}

// Opening for writing truncates an existing file, and the file is closed when the local object
// goes out of scope. A failed QVERIFY returns only from this helper, not from the test that called
// it.
void TstDisplayViewerMultiWellPositions::writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TstDisplayViewerMultiWellPositions::drawingsFollowTheWells()
{
    const auto v = placedViewer();
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QCOMPARE(dialog.size(), QSize(644, 516));
    QVERIFY(dialog.positionCanvas()->graphic() && dialog.mapCanvas()->graphic());
    QCOMPARE(dialog.markers().size(), 3);
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->item(2)->text(), QStringLiteral("W3"));
    QVERIFY(!dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->item(0)->icon().isNull());
    // Holds each view of the dialog to the same state: markers, data source, map selection and
    // both axes must agree with positions() and the limits after a change of well or mode. Just
    // one marker may be red, the selected one.
    const auto check = [&](int selected) {
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dialog.markers().at(i)->val(), dialog.positions().at(i));
            double x = 0, y = 0;
            QVERIFY(dialog.positionDataSource()->values(i, &x, &y));
            QCOMPARE(x, dialog.positions().at(i));
            QCOMPARE(dialog.markers().at(i)->style()->pen()->color(),
                     i == selected ? SgColor(255, 0, 0) : SgColor(0, 0, 255));
        }
        QCOMPARE(dialog.mapSeries()->selectedIndex(), selected);
        for (int a = 0; a < 2; ++a) {
            double min = 0, max = 0;
            dialog.positionAxe(a)->limits(&min, &max);
            QCOMPARE(min, dialog.leftLimit());
            QCOMPARE(max, dialog.rightLimit());
        }
    };
    // Regular at first (the display's mode), the first well selected.
    const QList<double> regular{100.0 / 6, 50, 500.0 / 6};
    for (int i = 0; i < 3; ++i)
        QVERIFY(qAbs(dialog.positions().at(i) - regular.at(i)) < 1e-9);
    check(0);
    dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->setCurrentRow(2);
    check(2);
    // The field shows the accumulated distance, 300 + 400, even though the positions are still the
    // regular ones.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("distanceLed"))->text(), QStringLiteral("700"));
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    QCOMPARE(dialog.positions(), QList<double>({0, 300, 700}));
    check(2);
    // Tips name the wells.
    WellMapTipTask tip(dialog.mapCanvas()->graphic(), dialog.mapCanvas()->graphic()->painter(),
                       v->multiWellDisplay().data());
    // The point number is the well's index. Numbers outside 0 to 2, such as the -1 and 3 below,
    // must give an empty text and not reach past the list.
    QCOMPARE(tip.pointText(nullptr, 1, 0, 0), std::string("W2"));
    QCOMPARE(tip.pointText(nullptr, -1, 0, 0), std::string());
    QCOMPARE(tip.pointText(nullptr, 3, 0, 0), std::string());
}

void TstDisplayViewerMultiWellPositions::sliderBetweenNeighbours_data()
{
    QTest::addColumn<int>("well");
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("position");
    // User positions from the margins -70 and 770: 8.33, 44.05, 91.67, between the limits 0 and 100.
    const double p0 = 70.0 / 840 * 100, p2 = 770.0 / 840 * 100;
    QTest::newRow("first well at 0: the left limit") << 0 << 0 << 0.0;
    QTest::newRow("first well at 100: its next well") << 0 << 100 << 370.0 / 840 * 100;
    QTest::newRow("middle well at 0: its previous well") << 1 << 0 << p0;
    QTest::newRow("middle well at 50") << 1 << 50 << (p0 + p2) / 2;
    QTest::newRow("last well at 100: the right limit") << 2 << 100 << 100.0;
}

// The slider runs from 0 to 100 between the two neighbours of the current well; the first and last
// wells use the limits 0 and 100 as the missing neighbour. For W2 at 50 that is halfway between
// 8.33 and 91.67, so 50.
void TstDisplayViewerMultiWellPositions::sliderBetweenNeighbours()
{
    QFETCH(int, well);
    QFETCH(int, slider);
    QFETCH(double, position);
    const auto v = placedViewer();
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
    dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->setCurrentRow(well);
    auto *sld = dialog.findChild<QSlider *>(QStringLiteral("positionSld"));
    QVERIFY(sld->isEnabled());
    // QSlider emits valueChanged only when the value differs. If it already stood at the wanted
    // value it is first moved one step away, with 100 wrapping round to 0, so the second call
    // surely reaches the dialog.
    sld->setValue(slider == sld->value() ? (slider + 1) % 101 : slider);
    sld->setValue(slider);
    QVERIFY(qAbs(dialog.positions().at(well) - position) < 1e-9);
    QCOMPARE(dialog.markers().at(well)->val(), dialog.positions().at(well));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("wellPosLed"))->text(), QString::number(position, 'g', 6));
    // A quarter of the way between the neighbours reads 25.
    const double previous = well == 0 ? 0.0 : dialog.positions().at(well - 1);
    const double next = well == 2 ? 100.0 : dialog.positions().at(well + 1);
    QCOMPARE(dialog.positionToSlider(previous + 0.25 * (next - previous)), 25);
}

void TstDisplayViewerMultiWellPositions::stackedNeighboursLeaveNoRoom()
{
    const auto v = placedViewer();
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
    // This local list widget hides the member function wells() for the rest of the test.
    auto *wells = dialog.findChild<QListWidget *>(QStringLiteral("wellLst"));
    auto *sld = dialog.findChild<QSlider *>(QStringLiteral("positionSld"));
    // W1 onto W2, then W3 onto W2: W2's neighbours coincide.
    wells->setCurrentRow(0);
    sld->setValue(100);
    wells->setCurrentRow(2);
    // The slider goes to 50 first so that the following 0 is a real change and is signalled. W3
    // passes through about 72.02, halfway from 44.05 to 100, and ends on W2 at 44.05.
    sld->setValue(50);
    sld->setValue(0);
    const double middle = dialog.positions().at(1);
    QCOMPARE(dialog.positions().at(0), middle);
    QCOMPARE(dialog.positions().at(2), middle);
    wells->setCurrentRow(1);
    QCOMPARE(sld->value(), 0);
    // With both neighbours at 44.05 the range has no width, and turning a position into a share of
    // it would divide by zero. The slider must read 0 in that case, and moving it to 70 adds 70
    // percent of nothing.
    QCOMPARE(dialog.positionToSlider(middle), 0);
    sld->setValue(70);
    QCOMPARE(dialog.positions().at(1), middle);
    QVERIFY(!dialog.applyPositions());
    QCOMPARE(m_messages, QStringList{QStringLiteral("|A posição de cada poço deve ser única.")});
}

void TstDisplayViewerMultiWellPositions::limitsRefused_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    const QString title = QStringLiteral("Erro validando limites...|");
    QTest::newRow("accepted") << "-50" << "800" << QString();
    QTest::newRow("empty") << "" << "800" << title + QStringLiteral("Limites são obrigatórios e não podem ser omitidos.");
    // The comparison is strict: a limit equal to the outermost well, 0 on the left or 700 on the
    // right, is refused too.
    QTest::newRow("left on the first well")
        << "0" << "800" << title + QStringLiteral("Limite esquerdo deve ser menor que a posição do primeiro poço.");
    QTest::newRow("right on the last well")
        << "-50" << "700" << title + QStringLiteral("Limite direito deve ser maior que a posição do último poço.");
}

void TstDisplayViewerMultiWellPositions::limitsRefused()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, message);
    const auto v = placedViewer();
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"))->setText(left);
    dialog.findChild<QLineEdit *>(QStringLiteral("rightLed"))->setText(right);
    dialog.limitsChanged();
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    // Both limits are taken or refused together. In the row with "0" and "800" the right limit is
    // acceptable by itself, yet it stays at 770.
    const double l = message.isEmpty() ? -50.0 : -70.0, r = message.isEmpty() ? 800.0 : 770.0;
    QCOMPARE(dialog.leftLimit(), l);
    QCOMPARE(dialog.rightLimit(), r);
    double min = 0, max = 0;
    dialog.positionAxe(0)->limits(&min, &max);
    QCOMPARE(min, l);
    QCOMPARE(max, r);
    // The edits show the stored limits again.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"))->text(), QString::number(l));
}

void TstDisplayViewerMultiWellPositions::typedNumbersUnderBrazilianLocale_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("left");
    QTest::newRow("decimal point") << "-12.5" << -12.5;
    QTest::newRow("decimal comma") << "-12,5" << -12.5;
    QTest::newRow("whole number") << "-12" << -12.0;
}

void TstDisplayViewerMultiWellPositions::typedNumbersUnderBrazilianLocale()
{
    QFETCH(QString, typed);
    QFETCH(double, left);
    const auto v = placedViewer();
    // Set before the dialog is built, so the edits are created under this locale even when this
    // test is the first to run.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"));
    // QLineEdit also emits editingFinished on losing the focus, so a count of one shows that a
    // single Return is read once.
    QSignalSpy finished(edit, &QLineEdit::editingFinished);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.leftLimit(), left);
    QVERIFY(m_messages.isEmpty());
    // What the dialog writes back reads again as the same number.
    double again = 0;
    // Closes the circle: the text that the dialog formats must be accepted by the same reader that
    // handles typed text, otherwise leaving the field untouched could change the limit.
    QVERIFY(qtReadNumber(edit->text(), &again));
    QCOMPARE(again, left);
}

void TstDisplayViewerMultiWellPositions::unfinishedNumbersTold_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString limits = QStringLiteral("Erro validando limites...|Os limites devem ser números.");
    const QString position = QStringLiteral("Erro validando posição...|A posição do poço deve ser um número.");
    // "-" and "1e" are the beginnings of valid numbers, while "meio" can never become one. All
    // three must end in a message.
    QTest::newRow("left limit, a sign") << "leftLed" << "-" << limits;
    QTest::newRow("right limit, no exponent yet") << "rightLed" << "1e" << limits;
    QTest::newRow("well position, a word") << "wellPosLed" << "meio" << position;
}

// A text that is no number, typed and ended with Return, is told and the field shows the stored
// value again; Return used to leave it in the field, unread, without a word.
void TstDisplayViewerMultiWellPositions::unfinishedNumbersTold()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const auto v = placedViewer();
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    const bool position = field == QLatin1String("wellPosLed");
    // The limits are tried in proportional mode and the well position in user mode, where the
    // enabled check further down expects the field to accept typing.
    dialog.findChild<QRadioButton *>(position ? QStringLiteral("userRdb") : QStringLiteral("proportionalRdb"))->click();
    dialog.wellChanged(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<QLineEdit *>(field);
    QVERIFY(edit && edit->isEnabled());
    // Taken after the mode and the well are chosen, since both decide what the field shows.
    const QString shown = edit->text();
    const QList<double> before = dialog.positions();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(edit->text(), shown);
    QCOMPARE(dialog.positions(), before);
}

// Cancel drops only what was chosen since the last apply. The proportional positions 0, 300, 700
// were already written, so they stay, and the later switch to regular never reaches the display.
void TstDisplayViewerMultiWellPositions::cancelKeepsWhatApplyWrote()
{
    const auto v = placedViewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    PdmvMultiWellPositionDlg dialog(display.data());
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("applyBtn"))->click();
    QCOMPARE(display->positionAxe()->wellPositions(), QList<double>({0, 300, 700}));
    dialog.findChild<QRadioButton *>(QStringLiteral("regularRdb"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(display->positionAxe()->positioningMode(), 0);
    QCOMPARE(display->positionAxe()->wellPositions(), QList<double>({0, 300, 700}));
}

// Each row is checked by the start of its message only, since for the io and os rows the rest is
// the script engine's own wording. There the two libraries are absent, so using them has to fail
// as a script error.
void TstDisplayViewerMultiWellPositions::scriptsOnlyFromTheConfigFolder_data()
{
    QTest::addColumn<QByteArray>("configScript");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray()
                             << QStringLiteral("Erro carregando script...|Script 'wellPosGraph.lua' não encontrado!");
    QTest::newRow("reaching for io") << QByteArray("function SetupWellPosGraph() io.open(Out, 'w') end")
                                     << QStringLiteral("Erro carregando script...|");
    QTest::newRow("reaching for os") << QByteArray("function SetupWellPosGraph() os.remove(Out) end")
                                     << QStringLiteral("Erro carregando script...|");
    QTest::newRow("no setup function") << QByteArray("x = 1")
                                       << QStringLiteral("Erro carregando script...|Função SetupWellPosGraph não encontrada");
}

void TstDisplayViewerMultiWellPositions::scriptsOnlyFromTheConfigFolder()
{
    QFETCH(QByteArray, configScript);
    QFETCH(QString, message);
    // The viewer is built while the usual configuration is still in force; only the dialog is to
    // meet the altered folder.
    const auto v = placedViewer();
    QTemporaryDir config, work;
    QVERIFY(config.isValid() && work.isValid());
    const QString victim = work.filePath(QStringLiteral("victim.txt"));
    writeFile(victim, "keep");
    // Put before both scripts as a global, so each one knows which file to write to or delete.
    const QByteArray out = "Out = '" + victim.toUtf8() + "'\n";
    // A script of the same name in the working folder must never run.
    writeFile(work.filePath(QStringLiteral("wellPosGraph.lua")),
              out + "local f = io.open(Out, 'w') f:write('planted') f:close()\n"
                    "function SetupWellPosGraph() error('planted') end\n");
    if (!configScript.isEmpty())
        writeFile(config.filePath(QStringLiteral("wellPosGraph.lua")), out + configScript);
    // The map's script is a good copy, so the position graph's is the only one that can fail and
    // exactly one message is expected.
    QFile::copy(QStringLiteral(ZORNA_CONFIG_DIR "/wellMapGraph.lua"), config.filePath(QStringLiteral("wellMapGraph.lua")));
    const QString before = QDir::currentPath();
    // Making the folder with the planted script the current one gives a lookup by relative name
    // something to find. The old folder is kept to return to, since this one is deleted at the end
    // of the test.
    QVERIFY(QDir::setCurrent(work.path()));
    QString error;
    QVERIFY(PdmvInit(config.path(), &error));
    {
        PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(message), qPrintable(m_messages.first()));
        // The planted setup function raises an error with this word, so its presence in the
        // message would reveal that the wrong script ran.
        QVERIFY(!m_messages.first().contains(QLatin1String("planted")));
        QVERIFY(!dialog.positionCanvas()->graphic());
        QVERIFY(dialog.markers().isEmpty());
        // Construction stopped: nothing is connected.
        const int mode = dialog.mode();
        dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
        QCOMPARE(dialog.mode(), mode);
    }
    // Restored only after the inner block has destroyed the dialog, so that later tests load the
    // usual scripts again.
    QVERIFY(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error));
    QVERIFY(QDir::setCurrent(before));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The last proof that nothing ran: the planted script would have written "planted" here, and
    // the io and os rows would have emptied or removed the file.
    QCOMPARE(file.readAll(), QByteArray("keep"));
}

void TstDisplayViewerMultiWellPositions::mapRender()
{
    const auto v = placedViewer();
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    dialog.findChild<QListWidget *>(QStringLiteral("wellLst"))->setCurrentRow(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Converted to a format without transparency so that pixel() can be compared directly with
    // qRgb values, which are opaque.
    const QImage map = dialog.mapCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage graph = dialog.positionCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Writes the pictures to disk on request only; the variable holds the path for the dialog, and
    // the map's path is the same with a suffix added.
    if (qEnvironmentVariableIsSet("ZORNA_DIALOG_SHOT")) {
        dialog.grab().save(qEnvironmentVariable("ZORNA_DIALOG_SHOT"));
        map.save(qEnvironmentVariable("ZORNA_DIALOG_SHOT") + QStringLiteral(".map.png"));
    }
    // Symbols: one well red, two blue, about the same amount of ink each.
    const auto count = [](const QImage &image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    const int red = count(map, qRgb(255, 0, 0)), blue = count(map, qRgb(0, 0, 255));
    QVERIFY2(red > 10 && blue > red, qPrintable(QStringLiteral("%1 red, %2 blue").arg(red).arg(blue)));
    // The red symbol lies where the selected well W2 (300, 0) is: right of the blue W1 (0, 0), both
    // on the bottom row of the map, below the blue W3 (300, 400).
    QPoint redAt, blueLow;
    // The scan goes from top to bottom. redAt is overwritten at each hit and ends on the lowest
    // red row; blueLow moves only to a strictly lower row, so it stops at the first blue pixel of
    // the lowest blue row. Both thus mark the bottom edge of a symbol, W2's and W1's, and can be
    // compared in height.
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            if (map.pixel(x, y) == qRgb(255, 0, 0))
                redAt = QPoint(x, y);
            if (map.pixel(x, y) == qRgb(0, 0, 255) && y > blueLow.y())
                blueLow = QPoint(x, y);
        }
    QVERIFY(redAt.x() > blueLow.x());
    QVERIFY(qAbs(redAt.y() - blueLow.y()) < 12);
    // The position graph draws the selected marker red too.
    QVERIFY(count(graph, qRgb(255, 0, 0)) > 10);
}

namespace {
// The name of the environment variable that tells the child process it is the child. Parent and
// child must use the same one.
const char kGisRefusedChild[] = "ZORNA_POSITIONS_GIS_REFUSED_CHILD";
}

void TstDisplayViewerMultiWellPositions::dialogWithGisRefused()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    // Whether GDAL loads is settled per process, so the refusal is tried in a separate process
    // that runs only the named test function. Its log is shown if it does not end as expected.
    const GisRefusedChild child = runGisRefusedChild(kGisRefusedChild, QStringLiteral("childDialogWithGisRefused"));
    QVERIFY2(child.ended, qPrintable(child.log));
#endif
}

void TstDisplayViewerMultiWellPositions::childDialogWithGisRefused()
{
    // QTest also calls this slot in an ordinary run, where GDAL may well load; without the
    // variable the test steps aside.
    if (qEnvironmentVariableIsEmpty(kGisRefusedChild))
        QSKIP("run by dialogWithGisRefused");
    // Confirms the premise first. If GIS were available, the rest would pass without showing
    // anything about the refused case.
    QVERIFY(!gisAvailable());
    const auto v = placedViewer();
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
    QCOMPARE(dialog.positions(), QList<double>({0, 300, 700}));
    QVERIFY(dialog.applyPositions());
    QCOMPARE(v->multiWellDisplay()->positionAxe()->wellPositions(), QList<double>({0, 300, 700}));
}

// Supplies main() with the application object that the widgets need. The class is declared in a
// .cpp file with Q_OBJECT, so its generated moc code has to be included below, after the class.
QTEST_MAIN(TstDisplayViewerMultiWellPositions)
#include "tst_displayViewerMultiWellPositions.moc"
