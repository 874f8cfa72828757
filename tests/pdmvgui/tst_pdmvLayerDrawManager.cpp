// The layers and markers drawn across the wells of a multi-well display: the shapes made over and
// between three wells (names, vertices, open lines), the visible-type filters and the fills'
// alpha, the updates that move vertices in place instead of rebuilding, shapes made again when
// they turn from line to fill or back, the teardown before a repaint, and the drawing itself;
// marker and layer tracks added to a shown well, which read the catalogue and follow its edits.
#include "pdmvStyleManager.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvColumnFixture.h"
#include "pdmvSyntheticWell.h"

#include "goldenImage.h"
#include "pdmvCanvas.h"
#include "pdmvConfigLayerDrawing.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLayerDrawManager.h"
#include "pdmvLayerTrack.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmvMarkerTrack.h"
#include "sglClassArea.h"
#include "sglMarkerArea.h"
#include "pdmvMultiWellDisplay.h"
#include "sgArea.h"
#include "sgGuideline.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgLayerBuffer.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgTransformation.h"

#include <QSet>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// One vertex per pair, the depth first and then the position across the area, where 0 is its left
// edge and 1 its right edge.
typedef QList<QPair<double, double>> TstLdVertices;

// Reads the vertices back from the shape's data source, in the order they were stored. A null
// polygon or a polygon without a source gives an empty list, so a comparison with expected
// vertices fails as a normal test failure instead of crashing.
TstLdVertices tstLdVertices(SgPolygon *polygon)
{
    TstLdVertices out;
    SgPolygonDataSrc *source = polygon ? polygon->polygonSource() : nullptr;
    for (int i = 0; source && i < source->count(); ++i) {
        double x = 0, y = 0;
        source->values(i, &x, &y);
        out << qMakePair(x, y);
    }
    return out;
}

// Builds the expected list from two parallel lists, so that the test rows can give depths and
// positions apart. Both lists need the same length: the loop runs over the depths and reads the
// position at the same index.
TstLdVertices tstLdPoints(const QList<double> &depths, const QList<double> &positions)
{
    TstLdVertices out;
    for (int i = 0; i < depths.size(); ++i)
        out << qMakePair(depths.at(i), positions.at(i));
    return out;
}

// Every shape sits in one area, and the areas hold nothing else.
bool tstLdShapesInAreas(PdmvLayerDrawManager *manager, int wells)
{
    // Compares two counts: the distinct objects found in the areas, and the shapes the manager
    // lists over its four kinds. A shape dropped from the manager but left in an area makes the
    // first count larger; one listed but not in an area makes the second larger.
    int inAreas = 0, shapes = 0;
    for (int w = 0; w < wells; ++w) {
        // A set, because an area may list the same object in several entries and it must count
        // once.
        QSet<SgObject *> objects;
        for (SgPlotArea *area : {manager->overWellArea(w), manager->betweenWellArea(w)}) {
            // A null area counts as empty. This is the normal case for the last well, which has no
            // gap to its right.
            for (const SgPlotArea::Entry &e : area ? area->entries() : std::list<SgPlotArea::Entry>())
                objects.insert(e.object);
        }
        inAreas += int(objects.size());
    }
    for (const int kind : {0, 1, 2, 3})
        shapes += int(manager->allPolygons(PdmvLayerDrawManager::ShapeKind(kind)).size());
    return inAreas == shapes;
}

// Counts objects, not entries, so a shape listed more than once in the area still counts as one. A
// null area gives 0.
int tstLdSeriesCount(SgPlotArea *area)
{
    QSet<SgObject *> objects;
    for (const SgPlotArea::Entry &e : area ? area->entries() : std::list<SgPlotArea::Entry>())
        objects.insert(e.object);
    return int(objects.size());
}

// The rows of a column source as "name top-base"; with drawnOnly, those that pass its filter.
QStringList tstLdRows(SglDataSrc *data, bool drawnOnly = false)
{
    // The result stays empty when the source is null or of another class, so a wrong source shows
    // up as a mismatch with the expected rows.
    QStringList rows;
    auto *source = dynamic_cast<PdmvColumnDataSrc *>(data);
    for (int i = 0; source && i < source->rowCount(); ++i) {
        double top = 0, base = 0;
        QString text;
        // The call to values() must stand first in this condition. It fills top, base and text as
        // well as telling whether the row passes the filter, and with the operands swapped the
        // short circuit would skip it and list blank rows.
        if (source->values(i, &top, &base, &text) || !drawnOnly)
            rows << QStringLiteral("%1 %2-%3").arg(text).arg(top).arg(base);
    }
    return rows;
}
} // namespace

// Each test function gets a new catalogue, project, canvas and three-well display from init(), and
// cleanup() takes them down again, so a test may edit depths, styles and types freely. Most tests
// build their own draw manager with makeManager(), either after an edit, to check how shapes are
// first made, or before it, to check how existing shapes follow.
class TstPdmvLayerDrawManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shapesOverAndBetweenWells();
    void vertices_data();
    void vertices();
    void filters();
    void transparency();
    void depthChangeMovesVerticesInPlace();
    void undefinedInAWellAndBack();
    void styleChangeKeepsTheAlpha();
    void removalAndCreation();
    void markerListWithoutKeyAddsOnlyMissingLines();
    void lineAndFillAreMadeAgain();
    void datumChangeMatchesAFreshDrawing();
    void logsDatumMovesTheShapes();
    void teardownBeforeRepaint();
    void overlayRepaintsAlone();
    void configDialogAppliesLive();
    void render_data();
    void render();
    void sparedColumnsAsTheWalk();
    void fiveWellsFromATemplate();
    void columnTracksShowTheCatalogue_data();
    void columnTracksShowTheCatalogue();
    void chosenTypesFilterTheColumns_data();
    void chosenTypesFilterTheColumns();

private:
    // The list index of a depth is the well index, and NaN leaves the marker without a depth in
    // that well. Returns the new marker's key, or an empty string when it could not be made.
    QString marker(const QString &name, const QString &type, const QList<double> &depths, const QString &style = {});
    // Tops and bottoms are listed per well like the depths of marker(), with NaN where the layer
    // has no bound.
    QString layer(const QString &name, const QString &type, const QList<double> &tops, const QList<double> &bottoms,
                  const QString &style);
    // The depth is in metres relative to sea level, and the well is an index into m_wells.
    void setDepth(const QString &key, int well, double depth);
    std::unique_ptr<PdmvLayerDrawManager> makeManager();
    PdmLayerManager *layers() const { return m_markers->layerManager(); }

    // The display shows the first three; a template test shows all five.
    PdmvTstWell m_wells[5];
    // These members depend on each other in the order they are declared, from the project down to
    // the display. cleanup() resets them in the opposite order.
    PdmSharedProject m_project;
    std::unique_ptr<PdmMarkerManager> m_markers;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    QSharedPointer<PdmvMultiWellDisplay> m_display;
    // Keys of the layers L1 and L2 and of the marker M, made again for each test by init().
    QString m_l1, m_l2, m_m;
};

// Runs once before all tests. The chooser has to be replaced here, before init() creates its first
// display, because a modal dialog would stop an unattended run.
void TstPdmvLayerDrawManager::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Builds five wells, one catalogue and a display of the first three wells. The depths chosen here
// are the numbers that the expected vertices, rows and pixels in the tests are worked out from.
void TstPdmvLayerDrawManager::init()
{
    // Static because install() is given its address: the object has to outlive this function and
    // serve the following tests too.
    static PdmvColumnStyles styles;
    PdmStyleTextEvaluator::install(&styles);
    PdmvTstWellOptions options;
    // 41 rows at a step of 5 cover 200 m. With the tops 25 m apart, the first well runs from 1000
    // to 1200 m and the fifth from 1100 to 1300 m, so every well has data over the 1100 to 1200 m
    // where the markers lie.
    options.rows = 41;
    options.step = 5.0;
    for (int i = 0; i < 5; ++i) {
        options.top = 1000.0 + 25.0 * i;
        m_wells[i] = pdmvTstMakeWell(options);
        m_wells[i].well->setName(QStringLiteral("W%1").arg(i + 1));
        // Every datum reads the same depth.
        m_wells[i].well->setIsLand(true);
        // With rotary table and ground level both at zero, the sea-level depths given to
        // setDepth() can be compared directly with the drawn vertices.
        m_wells[i].well->setRotaryTable(0.0, Unit(QStringLiteral("m")));
        m_wells[i].well->setGroundElevation(0.0, Unit(QStringLiteral("m")));
    }
    // Every synthetic well comes with a data manager of its own. The project uses that of the
    // first well, so the objects of the other four are registered there as well.
    PdmDataManager *dm = m_wells[0].dm.get();
    for (int i = 1; i < 5; ++i) {
        const PdmvTstWell &w = m_wells[i];
        for (const PdmSharedBaseObject &object : QList<PdmSharedBaseObject>{w.well, w.group, w.index, w.gr, w.rhob,
                                                                              w.nphi, w.res, w.vsh})
            dm->addObjectToMap(object);
    }
    m_project = dm->createShared(new PdmProject());
    for (const PdmvTstWell &w : m_wells)
        m_project->addWell(PdmWellHandle(w.well));
    m_markers.reset(new PdmMarkerManager);
    QString message;
    QVERIFY2(m_markers->setupComponent(m_project, dm, nullptr, &message), qPrintable(message));
    // L1 in every well, L2 only in the second, M in the first and the third.
    m_l1 = layer(QStringLiteral("L1"), QStringLiteral("A"), {1100, 1110, 1120}, {1130, 1150, 1160},
                 pdmvColumnFill(255, 0, 0));
    // Being defined in the second well alone, L2 has no neighbour to connect to and so gets no
    // shape between wells.
    m_l2 = layer(QStringLiteral("L2"), QStringLiteral("B"), {qQNaN(), 1160, qQNaN()}, {qQNaN(), 1170, qQNaN()},
                 pdmvColumnFill(0, 0, 255));
    // M skips the second well, so its two depths are not in neighbouring wells and no gap line is
    // drawn until a test gives it a depth there.
    m_m = marker(QStringLiteral("M"), QStringLiteral("A"), {1140, qQNaN(), 1170}, pdmvColumnFill(0, 128, 0));

    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_canvas->resize(900, 500);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    m_display = m_host->createMultiWellDisplay({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, {}, {}, {},
                                               {}, QStringLiteral("MultiWellDisplay"), m_project, dm,
                                               m_markers.get(), QString(), nullptr, nullptr, &message);
    QVERIFY2(m_display, qPrintable(message));
    // A fixed resolution keeps the layout and the rendered images independent of the screen the
    // test runs on.
    m_host->graphic()->painter()->setResolution(96, 96);
    // The larger depth comes first, which makes depth increase downwards. The window of 1080 to
    // 1200 m holds all the markers, and the pixel checks in render() use the same two numbers.
    m_display->masterAxe()->setLimits(1200, 1080);
}

// Takes things down from the display to the project, since the host holds a plain pointer to the
// canvas and the display was created by the host from the project and the catalogue. The wells are
// replaced by empty ones last, after everything that refers to them.
void TstPdmvLayerDrawManager::cleanup()
{
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
    m_markers.reset();
    m_project.reset();
    for (PdmvTstWell &w : m_wells)
        w = PdmvTstWell();
}

// The style is set before the depths and only when one is given; otherwise the marker keeps the
// style it was created with.
QString TstPdmvLayerDrawManager::marker(const QString &name, const QString &type, const QList<double> &depths,
                                        const QString &style)
{
    bool created = false;
    const PdmSharedMarker made = m_markers->createMarker(name, type, {}, QString(), &created, true);
    if (!made)
        return QString();
    if (!style.isEmpty())
        made->setStyle(style);
    for (int w = 0; w < depths.size(); ++w) {
        // A NaN is skipped, not stored, so the well has no depth for this marker at all.
        if (!qIsNaN(depths.at(w)))
            setDepth(made->key(), w, depths.at(w));
    }
    return made->key();
}

// A layer takes its extent from two markers, named after it with _t and _b. Both are of type T, so
// that tests filtering on the types A, B or C do not catch the bounding markers along with the
// layer. Returns an empty key when the layer could not be made.
QString TstPdmvLayerDrawManager::layer(const QString &name, const QString &type, const QList<double> &tops,
                                       const QList<double> &bottoms, const QString &style)
{
    const QString top = marker(name + QStringLiteral("_t"), QStringLiteral("T"), tops);
    const QString bottom = marker(name + QStringLiteral("_b"), QStringLiteral("T"), bottoms);
    bool created = false;
    const PdmSharedLayer made = layers()->createLayer(name, type, style, {}, QString(), &created, true);
    if (!made)
        return QString();
    // The bounds are attached after creation. When a manager already exists, as in
    // removalAndCreation(), it sees the layer first without bounds and then receives them one at a
    // time.
    layers()->setTopMarker(made->key(), top);
    layers()->setBottomMarker(made->key(), bottom);
    return made->key();
}

// A failed check in here is recorded against the running test but returns from this helper alone;
// the caller goes on with its next statement.
void TstPdmvLayerDrawManager::setDepth(const QString &key, int well, double depth)
{
    QString message;
    QVERIFY2(m_markers->setWellDepth(key, m_wells[well].well, depth, Unit(QStringLiteral("m")),
                                     PdmDepthVisualizationMode::SeaLevel, &message),
             qPrintable(message));
}

// Each call makes an independent manager that reads the catalogue and the display as they stand at
// that moment. Edits made earlier are thus part of the first drawing, while later ones have to
// reach the manager through its updates.
std::unique_ptr<PdmvLayerDrawManager> TstPdmvLayerDrawManager::makeManager()
{
    return std::make_unique<PdmvLayerDrawManager>(layers(), m_display->styleManager(), m_display, nullptr);
}

// Checks which areas and shapes exist, using the three cases set up by init(): a layer in every
// well, a layer in a single well, and a marker that misses the middle well.
void TstPdmvLayerDrawManager::shapesOverAndBetweenWells()
{
    const auto manager = makeManager();
    for (int w = 0; w < 3; ++w) {
        QVERIFY(manager->overWellArea(w));
        QCOMPARE(manager->overWellArea(w)->name(), QStringLiteral("overWell_%1").arg(w + 1).toStdString());
    }
    QCOMPARE(manager->betweenWellArea(0)->name(), std::string("betweenWell_1"));
    QCOMPARE(manager->betweenWellArea(1)->name(), std::string("betweenWell_2"));
    // A gap has the index of the well on its left, so three wells have gaps 0 and 1, and the last
    // well has none.
    QVERIFY(!manager->betweenWellArea(2));
    // Each area on the master axis and its own 0-1 axis, named as the area.
    SgPlotArea *gap = manager->betweenWellArea(1);
    // Sharing the master axis keeps the shapes at the right depth when the display is zoomed or
    // scrolled. The area's own list of axes then holds just the 0-1 axis.
    QCOMPARE(gap->xAxe(), m_display->masterAxe());
    QCOMPARE(gap->axes().size(), size_t(1));
    double first = 0, last = 0;
    gap->axes().front()->limits(&first, &last);
    QCOMPARE(first, 0.0);
    QCOMPARE(last, 1.0);
    QCOMPARE(gap->axes().front()->name(), std::string("betweenWell_2"));

    typedef PdmvLayerDrawManager M;
    QCOMPARE(manager->polygons(M::OverWellLayer, m_l1).keys(), QList<int>({0, 1, 2}));
    QCOMPARE(manager->polygons(M::OverWellLayer, m_l2).keys(), QList<int>({1}));
    QCOMPARE(manager->polygons(M::BetweenWellLayer, m_l1).keys(), QList<int>({0, 1}));
    // A shape between wells needs the layer in both wells beside the gap, and L2 exists in one
    // well.
    QVERIFY(manager->polygons(M::BetweenWellLayer, m_l2).isEmpty());
    QCOMPARE(manager->polygons(M::OverWellMarker, m_m).keys(), QList<int>({0, 2}));
    // The first and third wells are not neighbours, so M gets no line across the middle well.
    QVERIFY(manager->polygons(M::BetweenWellMarker, m_m).isEmpty());

    SgPolygon *p = manager->polygons(M::BetweenWellLayer, m_l1).value(1);
    // The name is made of the kind, the object's key and the well index, joined by underscores.
    // wellIndexFromName() reads the index back from the end.
    QCOMPARE(QString::fromStdString(p->name()), QStringLiteral("BetweenWellLayer_%1_1").arg(m_l1));
    QCOMPARE(QString::fromStdString(p->polygonSource()->name()), QStringLiteral("BetweenWellLayer_%1_1DataSrc").arg(m_l1));
    QCOMPARE(M::wellIndexFromName(QString::fromStdString(p->name())), 1);
    // A name that does not end in a number gives -1, which cannot be mistaken for the first well.
    QCOMPARE(M::wellIndexFromName(QStringLiteral("OverWellMarker_k")), -1);
    // L1, L2 and the lines of their four markers over the second well.
    QCOMPARE(tstLdSeriesCount(manager->overWellArea(1)), 6);
    QVERIFY(tstLdShapesInAreas(manager.get(), 3));
}

// The vertices of a fill go round it: top left, bottom left, bottom right, top right. A band over
// a well has equal depths on both sides, while a shape between wells takes its left side from one
// well and its right side from the next.
void TstPdmvLayerDrawManager::vertices_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("well");
    QTest::addColumn<bool>("datum");
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<QList<double>>("positions");
    typedef PdmvLayerDrawManager M;
    QTest::newRow("band over a well") << int(M::OverWellLayer) << 1 << false << QList<double>{1110, 1150, 1150, 1110}
                                      << QList<double>{0, 0, 1, 1};
    // Gap 1 lies between the second and third wells: L1 spans 1110 to 1150 on the left and 1120 to
    // 1160 on the right, and the right side is listed from the bottom up.
    QTest::newRow("quadrilateral between wells") << int(M::BetweenWellLayer) << 1 << false
                                                 << QList<double>{1110, 1150, 1160, 1120} << QList<double>{0, 0, 1, 1};
    // A marker has one depth per well, so its shape is two vertices at that depth, one at each
    // side of the area.
    QTest::newRow("marker over a well") << int(M::OverWellMarker) << 2 << false << QList<double>{1170, 1170}
                                        << QList<double>{0, 1};
    // Datum 1140 / 1150 / 1170 with the first well as base: wells 2 and 3 rise by 10 and 30.
    QTest::newRow("band aligned on the datum") << int(M::OverWellLayer) << 2 << true
                                               << QList<double>{1090, 1130, 1130, 1090} << QList<double>{0, 0, 1, 1};
    // The left side is the base well and keeps 1100 to 1130. The right side is the second well's
    // 1110 to 1150 raised by 10, giving 1100 to 1140.
    QTest::newRow("quadrilateral aligned") << int(M::BetweenWellLayer) << 0 << true
                                           << QList<double>{1100, 1130, 1140, 1100} << QList<double>{0, 0, 1, 1};
}

void TstPdmvLayerDrawManager::vertices()
{
    QFETCH(int, kind);
    QFETCH(int, well);
    QFETCH(bool, datum);
    QFETCH(QList<double>, depths);
    QFETCH(QList<double>, positions);
    // The datum is set before the manager is made, so this covers shapes drawn on a datum from the
    // start. datumChangeMatchesAFreshDrawing() covers a datum that arrives later.
    if (datum)
        m_display->setVerticalDatum({1140, 1150, 1170}, 0);
    const auto manager = makeManager();
    const QString key = kind == PdmvLayerDrawManager::OverWellMarker ? m_m : m_l1;
    SgPolygon *p = manager->polygons(PdmvLayerDrawManager::ShapeKind(kind), key).value(well);
    // value() gives a null pointer for a well without a shape, so this has to be checked before
    // the style is read.
    QVERIFY(p);
    QCOMPARE(tstLdVertices(p), tstLdPoints(depths, positions));
    const bool line = kind == PdmvLayerDrawManager::OverWellMarker;
    // An open source is drawn as a line with the pen; a closed one is filled with the brush.
    QCOMPARE(p->polygonSource()->isOpen(), line);
    if (line) {
        QCOMPARE(p->style()->pen()->color(), SgColor(0, 128, 0));
    } else {
        // A fill without outline, in the layer's colour at alpha 76.
        QCOMPARE(p->style()->pen()->lineStyle(), int(LS_NOLINE));
        QCOMPARE(p->style()->brush()->fgColor(), SgColor(255, 0, 0));
        QCOMPARE(int(p->style()->brush()->alpha()), 76);
    }
}

// The arguments of setFilter() are the type, layer (true) or marker (false), over the wells (true)
// or between them (false), and whether the type is ticked. The four combinations of the two middle
// flags have separate lists, and a shape is visible when its own list contains one of its object's
// types.
void TstPdmvLayerDrawManager::filters()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    // No type is ticked in a new manager, so every shape starts hidden, whatever its kind.
    for (const int kind : {0, 1, 2, 3}) {
        for (SgPolygon *p : manager->allPolygons(M::ShapeKind(kind)))
            QVERIFY(!p->visible());
    }
    QSignalSpy status(manager.get(), &PdmvLayerDrawManager::statusChanged);
    manager->setFilter(QStringLiteral("A"), true, true, true);
    QCOMPARE(status.count(), 1);
    for (SgPolygon *p : manager->allPolygons(M::OverWellLayer))
        QCOMPARE(p->visible(), QString::fromStdString(p->name()).contains(m_l1 + QLatin1Char('_')));
    // Kind 0 is the layers over wells, ticked above. The other three have lists of their own and
    // must not react.
    for (const int kind : {1, 2, 3}) {
        for (SgPolygon *p : manager->allPolygons(M::ShapeKind(kind)))
            QVERIFY(!p->visible());
    }
    // Ticked twice, unticked once: hidden.
    manager->setFilter(QStringLiteral("A"), true, true, true);
    // Ticking a type again does not add it to the list twice, which is why a single untick below
    // is enough to remove it.
    QCOMPARE(manager->layerOverVisibleTypes(), QStringList{"A"});
    manager->setFilter(QStringLiteral("A"), true, true, false);
    for (SgPolygon *p : manager->allPolygons(M::OverWellLayer))
        QVERIFY(!p->visible());
    // Markers between wells by their own list.
    manager->setFilter(QStringLiteral("A"), false, false, true);
    // Ticking A for the markers between wells leaves M hidden over them, although M is of type A.
    for (SgPolygon *p : manager->allPolygons(M::OverWellMarker))
        QVERIFY(!p->visible());
    QCOMPARE(manager->settings().value(QStringLiteral("markerBetweenVisibleTypes")).toString(), QStringLiteral("A"));
    // A list that has become empty is left out of the saved settings, not stored as an empty
    // value.
    QVERIFY(!manager->settings().contains(QStringLiteral("layerOverVisibleTypes")));

    // A layer that has lost its only type is never shown.
    QVERIFY(layers()->removeType(m_l2, QStringLiteral("B")) || !layers()->layer(m_l2)->types().isEmpty());
    manager->setFilter(QStringLiteral("B"), true, true, true);
    // The catalogue may refuse to remove the last type of a layer. The test accepts both outcomes:
    // without a type L2 stays hidden even though B is ticked, and if it kept B it must show.
    const bool typeless = layers()->layer(m_l2)->types().isEmpty();
    QCOMPARE(manager->polygons(M::OverWellLayer, m_l2).value(1)->visible(), !typeless);

    // Lists read from a saved state apply at once.
    const auto restored = std::make_unique<PdmvLayerDrawManager>(
        layers(), m_display->styleManager(), m_display, nullptr,
        QVariantMap{{QStringLiteral("layerBetweenVisibleTypes"), QStringLiteral("X;A")}});
    // The saved value is a list separated by semicolons. X belongs to no layer here and does no
    // harm, and A shows L1 between the wells without any call to setFilter().
    QVERIFY(restored->polygons(M::BetweenWellLayer, m_l1).value(0)->visible());
    // The saved state names the between list alone, so the shapes over the wells stay hidden.
    QVERIFY(!restored->polygons(M::OverWellLayer, m_l1).value(0)->visible());
}

// The value is the alpha of the layer fills, from 0 for invisible to 255 for opaque. It applies to
// fills alone; marker lines keep the pen they had.
void TstPdmvLayerDrawManager::transparency()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    QCOMPARE(manager->layerTransparency(), 76);
    SgPolygon *line = manager->polygons(M::OverWellMarker, m_m).value(0);
    const SgColor penColor = line->style()->pen()->color();
    const int penStyle = line->style()->pen()->lineStyle();
    QSignalSpy status(manager.get(), &PdmvLayerDrawManager::statusChanged);
    // 300 lies above the range and must end as 255, both in the brushes and in the value reported
    // back.
    for (const int value : {0, 255, 300}) {
        manager->setLayerTransparency(value);
        // Kinds 0 and 2 are the layers, over and between the wells.
        for (const int kind : {0, 2}) {
            for (SgPolygon *p : manager->allPolygons(M::ShapeKind(kind)))
                QCOMPARE(int(p->style()->brush()->alpha()), qMin(value, 255));
        }
    }
    // One signal for each call, including the last, where 300 is cut to the 255 that was already
    // set.
    QCOMPARE(status.count(), 3);
    QCOMPARE(manager->layerTransparency(), 255);
    QCOMPARE(line->style()->pen()->color(), penColor);
    QCOMPARE(line->style()->pen()->lineStyle(), penStyle);
    QCOMPARE(manager->settings().value(QStringLiteral("layerTransparency")).toInt(), 255);
}

// A depth edit has to change the vertices of the shapes that exist. The polygon pointers taken at
// the start are used again after the edit, which works because the shapes are not made anew.
void TstPdmvLayerDrawManager::depthChangeMovesVerticesInPlace()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    const QList<SgPolygon *> before = manager->allPolygons(M::OverWellLayer) + manager->allPolygons(M::BetweenWellLayer)
                                      + manager->allPolygons(M::OverWellMarker);
    SgPolygon *band = manager->polygons(M::OverWellLayer, m_l1).value(1);
    SgPolygon *gap = manager->polygons(M::BetweenWellLayer, m_l1).value(0);
    // Kept from before the edit to show that the update of one layer does not disturb another
    // layer or a marker.
    const TstLdVertices otherLayer = tstLdVertices(manager->polygons(M::OverWellLayer, m_l2).value(1));
    const TstLdVertices otherMarker = tstLdVertices(manager->polygons(M::OverWellMarker, m_m).value(0));
    // The top of L1 in the second well goes from 1110 to 1115.
    setDepth(layers()->layer(m_l1)->topMarkerKey(), 1, 1115);
    // The top supplies the first and the last vertex, so those two go to 1115 while the base stays
    // at 1150.
    QCOMPARE(tstLdVertices(band), tstLdPoints({1115, 1150, 1150, 1115}, {0, 0, 1, 1}));
    // In the gap between the first two wells the second well is the right side, so the last vertex
    // alone changes.
    QCOMPARE(tstLdVertices(gap), tstLdPoints({1100, 1130, 1150, 1115}, {0, 0, 1, 1}));
    // The same shapes, no more, and the others untouched.
    const QList<SgPolygon *> after = manager->allPolygons(M::OverWellLayer) + manager->allPolygons(M::BetweenWellLayer)
                                     + manager->allPolygons(M::OverWellMarker);
    // Comparing the sets of pointers shows that the same objects are still there. The sizes are
    // compared as well, since a set would hide a shape listed twice.
    QCOMPARE(QSet<SgPolygon *>(after.begin(), after.end()), QSet<SgPolygon *>(before.begin(), before.end()));
    QCOMPARE(after.size(), before.size());
    QCOMPARE(tstLdVertices(manager->polygons(M::OverWellLayer, m_l2).value(1)), otherLayer);
    QCOMPARE(tstLdVertices(manager->polygons(M::OverWellMarker, m_m).value(0)), otherMarker);

    // A marker line follows its marker.
    setDepth(m_m, 0, 1145);
    QCOMPARE(tstLdVertices(manager->polygons(M::OverWellMarker, m_m).value(0)), tstLdPoints({1145, 1145}, {0, 1}));

    // Below the tolerance nothing moves: the stored vertex keeps its value.
    const TstLdVertices exact = tstLdVertices(band);
    // The change is 1115 times 5e-9, about 0.0000056 m.
    setDepth(layers()->layer(m_l1)->topMarkerKey(), 1, 1115 + 1115 * 5e-9);
    QCOMPARE(tstLdVertices(band), exact);
}

void TstPdmvLayerDrawManager::undefinedInAWellAndBack()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    // Ticks layers of type A between the wells but not over them, so that the shapes made again
    // below can be checked for both states.
    manager->setFilter(QStringLiteral("A"), true, false, true);
    // The bottom of L1 above its top in the second well: the layer is not defined there.
    const QString bottom = layers()->layer(m_l1)->bottomMarkerKey();
    setDepth(bottom, 1, 1105);
    // The band of the second well goes while those of the first and third stay.
    QCOMPARE(manager->polygons(M::OverWellLayer, m_l1).keys(), QList<int>({0, 2}));
    // Both gaps border the second well, so each of them loses one side and with it the whole
    // shape.
    QVERIFY(manager->polygons(M::BetweenWellLayer, m_l1).isEmpty());
    QVERIFY(tstLdShapesInAreas(manager.get(), 3));
    // Defined again: made again, and filtered at once.
    setDepth(bottom, 1, 1150);
    QCOMPARE(manager->polygons(M::OverWellLayer, m_l1).keys(), QList<int>({0, 1, 2}));
    QCOMPARE(manager->polygons(M::BetweenWellLayer, m_l1).keys(), QList<int>({0, 1}));
    // The new shapes take their visibility from the lists the manager keeps; no further call to
    // setFilter() is made.
    QVERIFY(manager->polygons(M::BetweenWellLayer, m_l1).value(1)->visible());
    QVERIFY(!manager->polygons(M::OverWellLayer, m_l1).value(1)->visible());
    QCOMPARE(tstLdVertices(manager->polygons(M::BetweenWellLayer, m_l1).value(0)),
             tstLdPoints({1100, 1130, 1150, 1110}, {0, 0, 1, 1}));
    // A marker that gains a depth in the middle well gains its lines.
    setDepth(m_m, 1, 1150);
    QCOMPARE(manager->polygons(M::OverWellMarker, m_m).keys(), QList<int>({0, 1, 2}));
    // With a depth in the middle well both gaps have two ends. In the second gap the line slopes
    // from 1150 on the left to 1170 on the right.
    QCOMPARE(tstLdVertices(manager->polygons(M::BetweenWellMarker, m_m).value(1)), tstLdPoints({1150, 1170}, {0, 1}));
}

// Applying a new style replaces the brush, and the style text knows nothing of the chosen
// transparency or of the missing outline. Both have to be put back after every style change, or a
// recoloured layer would turn opaque and gain a border.
void TstPdmvLayerDrawManager::styleChangeKeepsTheAlpha()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    manager->setLayerTransparency(100);
    QVERIFY(layers()->setStyle(m_l1, pdmvColumnFill(0, 200, 0)));
    for (const int kind : {0, 2}) {
        for (SgPolygon *p : manager->polygons(M::ShapeKind(kind), m_l1)) {
            QCOMPARE(p->style()->brush()->fgColor(), SgColor(0, 200, 0));
            QCOMPARE(int(p->style()->brush()->alpha()), 100);
            QCOMPARE(p->style()->pen()->lineStyle(), int(LS_NOLINE));
        }
    }
    // The style of L1 must not spill over to L2.
    QCOMPARE(manager->polygons(M::OverWellLayer, m_l2).value(1)->style()->brush()->fgColor(), SgColor(0, 0, 255));
    QVERIFY(m_markers->setStyle(m_m, pdmvColumnFill(10, 20, 30)));
    // A marker is given a fill style like a layer, but as it is drawn as a line, the fill's colour
    // ends up in the pen.
    QCOMPARE(manager->polygons(M::OverWellMarker, m_m).value(2)->style()->pen()->color(), SgColor(10, 20, 30));
}

void TstPdmvLayerDrawManager::removalAndCreation()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    // C is ticked before any layer of that type exists, so the layer made further down has to be
    // filtered at the moment its shapes appear.
    manager->setFilter(QStringLiteral("C"), true, true, true);
    layers()->removeObject(m_l1);
    QVERIFY(manager->polygons(M::OverWellLayer, m_l1).isEmpty());
    QVERIFY(manager->polygons(M::BetweenWellLayer, m_l1).isEmpty());
    QVERIFY(tstLdShapesInAreas(manager.get(), 3));
    // The manager is already there, so it learns of this layer from the catalogue's edits alone:
    // its creation, then its top marker, then its bottom marker.
    const QString made = layer(QStringLiteral("L3"), QStringLiteral("C"), {1100, 1100, 1100}, {1190, 1190, 1190},
                               pdmvColumnFill(0, 0, 0));
    QCOMPARE(manager->polygons(M::OverWellLayer, made).keys(), QList<int>({0, 1, 2}));
    QCOMPARE(manager->polygons(M::BetweenWellLayer, made).keys(), QList<int>({0, 1}));
    QVERIFY(manager->polygons(M::OverWellLayer, made).value(2)->visible());
    QVERIFY(!manager->polygons(M::BetweenWellLayer, made).value(0)->visible());
    // Followed by the later depth updates like any other.
    manager->updateIndexStyle();
    // Updating all depths must find the three shapes already made and not add a second set.
    QCOMPARE(manager->polygons(M::OverWellLayer, made).size(), 3);
    m_markers->removeObject(m_m);
    QVERIFY(manager->polygons(M::OverWellMarker, m_m).isEmpty());
}

// An empty key stands for the whole list of markers instead of one. Repeating such an update must
// leave the number of lines unchanged, both in the manager and in the area.
void TstPdmvLayerDrawManager::markerListWithoutKeyAddsOnlyMissingLines()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    const int lines = manager->allPolygons(M::OverWellMarker).size();
    const int area0 = tstLdSeriesCount(manager->overWellArea(0));
    // The slot is called by name through the meta object. Manager and test share a thread, so each
    // call has finished before the next one starts.
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(manager.get(), "updateMarkerList", Q_ARG(QString, QString()));
    QCOMPARE(manager->allPolygons(M::OverWellMarker).size(), lines);
    QCOMPARE(tstLdSeriesCount(manager->overWellArea(0)), area0);
    QCOMPARE(manager->polygons(M::OverWellMarker, m_m).keys(), QList<int>({0, 2}));
}

// A layer without thickness is drawn as a line, one with thickness as a fill. The two differ in
// source and style, so crossing from one to the other replaces the polygon, and a pointer taken
// earlier must not be used afterwards.
void TstPdmvLayerDrawManager::lineAndFillAreMadeAgain()
{
    typedef PdmvLayerDrawManager M;
    // Top and base are both at 1180 m in all three wells, so every shape of this layer starts as a
    // line.
    const QString thin = layer(QStringLiteral("L4"), QStringLiteral("A"), {1180, 1180, 1180}, {1180, 1180, 1180},
                               pdmvColumnFill(0, 0, 255));
    const auto manager = makeManager();
    SgPolygon *line = manager->polygons(M::OverWellLayer, thin).value(0);
    QVERIFY(line->polygonSource()->isOpen());
    QCOMPARE(line->style()->pen()->color(), SgColor(0, 0, 255));
    QVERIFY(manager->polygons(M::BetweenWellLayer, thin).value(0)->polygonSource()->isOpen());
    manager->setFilter(QStringLiteral("A"), true, true, true);
    // Counted before the change, so that a line left behind in the area when its fill is added
    // would show as one object too many.
    const int inFirst = tstLdSeriesCount(manager->overWellArea(0));
    // The base of the first well moves down: a fill there, and in the gap beside it.
    setDepth(layers()->layer(thin)->bottomMarkerKey(), 0, 1190);
    // Fetched anew from the manager, since the earlier pointer belongs to the line that was
    // replaced.
    SgPolygon *fill = manager->polygons(M::OverWellLayer, thin).value(0);
    QVERIFY(!fill->polygonSource()->isOpen());
    QCOMPARE(fill->style()->pen()->lineStyle(), int(LS_NOLINE));
    QCOMPARE(fill->style()->brush()->fgColor(), SgColor(0, 0, 255));
    QCOMPARE(int(fill->style()->brush()->alpha()), 76);
    // The replacement has to take over the visibility as well, because type A was ticked before it
    // was made.
    QVERIFY(fill->visible());
    QCOMPARE(tstLdVertices(fill), tstLdPoints({1180, 1190, 1190, 1180}, {0, 0, 1, 1}));
    // Thickness on one side is enough for a fill: this gap runs from 1180-1190 on the left to
    // 1180-1180 on the right, a wedge.
    QVERIFY(!manager->polygons(M::BetweenWellLayer, thin).value(0)->polygonSource()->isOpen());
    // The second gap does not touch the first well and has no thickness at either side, so it
    // stays a line.
    QVERIFY(manager->polygons(M::BetweenWellLayer, thin).value(1)->polygonSource()->isOpen());
    QCOMPARE(tstLdSeriesCount(manager->overWellArea(0)), inFirst);
    QVERIFY(tstLdShapesInAreas(manager.get(), 3));
    // And back: a line again, as a new drawing would make it.
    setDepth(layers()->layer(thin)->bottomMarkerKey(), 0, 1180);
    SgPolygon *again = manager->polygons(M::OverWellLayer, thin).value(0);
    QVERIFY(again->polygonSource()->isOpen());
    // The fill had no outline. The line made from it needs a continuous pen again, or nothing
    // would be seen.
    QCOMPARE(again->style()->pen()->lineStyle(), int(LS_CONTINUOUS));
    QVERIFY(manager->polygons(M::BetweenWellLayer, thin).value(0)->polygonSource()->isOpen());
    QCOMPARE(tstLdSeriesCount(manager->overWellArea(0)), inFirst);
    QVERIFY(tstLdShapesInAreas(manager.get(), 3));
}

// Moves existing shapes to a new datum and compares them with shapes drawn on that datum from the
// start. Any difference means that the update and the first drawing work out depths differently.
void TstPdmvLayerDrawManager::datumChangeMatchesAFreshDrawing()
{
    typedef PdmvLayerDrawManager M;
    setDepth(m_m, 1, 1150);
    const auto manager = makeManager();
    const QList<SgPolygon *> before = manager->allPolygons(M::OverWellLayer);
    m_display->setVerticalDatum({1140, 1150, 1170}, 0);
    // Moved, not rebuilt.
    QCOMPARE(manager->allPolygons(M::OverWellLayer), before);
    // Both managers exist at the same time over the same display, and each has its own shapes.
    const auto fresh = makeManager();
    for (const int kind : {0, 1, 2, 3}) {
        for (const QString &key : {m_l1, m_l2, m_m}) {
            const QMap<int, SgPolygon *> moved = manager->polygons(M::ShapeKind(kind), key);
            const QMap<int, SgPolygon *> made = fresh->polygons(M::ShapeKind(kind), key);
            // The wells are compared first, so that the loop below finds a shape on both sides.
            // For a kind that does not fit the key, both lists are empty.
            QCOMPARE(moved.keys(), made.keys());
            for (const int w : moved.keys())
                QCOMPARE(tstLdVertices(moved.value(w)), tstLdVertices(made.value(w)));
        }
    }
    m_display->clearVerticalDatum();
    // The third well had been raised by 30 to 1090-1130. Clearing the datum must bring back its
    // own 1120-1160.
    QCOMPARE(tstLdVertices(manager->polygons(M::OverWellLayer, m_l1).value(2)),
             tstLdPoints({1120, 1160, 1160, 1120}, {0, 0, 1, 1}));
}

void TstPdmvLayerDrawManager::logsDatumMovesTheShapes()
{
    typedef PdmvLayerDrawManager M;
    // Set before the manager is made, so that the first vertices are already worked out in this
    // mode.
    m_display->styleManager()->indexStyles().first()->setWorkDatum(
        PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false));
    const auto manager = makeManager();
    SgPolygon *band = manager->polygons(M::OverWellLayer, m_l1).value(1);
    QCOMPARE(tstLdVertices(band), tstLdPoints({1110, 1150, 1150, 1110}, {0, 0, 1, 1}));
    // Shown as measured, the second well's logs now from the user's datum 10 m below sea level:
    // its layers meet them 10 m higher.
    m_wells[1].index->setMeasureDatum(256, true);
    m_wells[1].index->setUserOffset(10.0, Unit(QStringLiteral("m")));
    // No update is asked for here: the band has to follow the change of the index by itself, with
    // 1110 and 1150 each less 10.
    QCOMPARE(tstLdVertices(band), tstLdPoints({1100, 1140, 1140, 1100}, {0, 0, 1, 1}));
}

// The manager puts areas into the graphic and an overlay into the display. Both must be gone once
// it is destroyed, because the next paint goes through whatever is still registered there.
void TstPdmvLayerDrawManager::teardownBeforeRepaint()
{
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    // Repeated so that leftovers of one round would meet the areas of the next, which have the
    // same names.
    for (int cycle = 0; cycle < 3; ++cycle) {
        auto manager = makeManager();
        manager->setFilter(QStringLiteral("A"), true, true, true);
        m_host->relayout();
        m_canvas->setFullRepaint(true);
        m_canvas->repaint();
        // Counted while the manager lives. Its destruction must remove exactly one overlay, its
        // own.
        const int overlays = m_display->overlayManager()->overlays().size();
        manager.reset();
        QCOMPARE(m_display->overlayManager()->overlays().size(), overlays - 1);
        for (SgArea *area : m_host->graphic()->areas()) {
            QVERIFY(area->name().find("overWell_") == std::string::npos);
            QVERIFY(area->name().find("betweenWell_") == std::string::npos);
        }
        // Paints once more without the manager, which would reach any area or shape that had been
        // left behind.
        m_canvas->setFullRepaint(true);
        m_canvas->repaint();
    }
    // A manager outliving its display leaves without touching it.
    auto late = makeManager();
    // This takes away the display while the manager still exists. cleanup() resets the pointer
    // again, which does nothing when it is already empty.
    m_display.reset();
    late.reset();
}

// Changing a filter must invalidate the manager's own layer buffer and leave the base buffer
// valid, so that the tracks and curves below are not drawn again for every tick.
void TstPdmvLayerDrawManager::overlayRepaintsAlone()
{
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    const auto manager = makeManager();
    m_host->relayout();
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    const QList<SgLayerBuffer *> &buffers = *m_display->overlayManager()->layerBuffers();
    SgLayerBuffer *base = m_display->overlayManager()->baseBuffer();
    // The manager was made after the display, so its buffer is the last in the list.
    SgLayerBuffer *own = buffers.last();
    // Both buffers have to be drawn before the change, otherwise the check for an invalid one
    // below would prove nothing.
    QVERIFY(base->drawn() && own->drawn());
    manager->setFilter(QStringLiteral("A"), true, true, true);
    QVERIFY(base->drawn());
    // Checked right after the filter call, before another paint can mark the buffer as drawn
    // again.
    QVERIFY(!own->drawn());
}

// The dialog is modal and blocks the test, so the user's actions are queued beforehand and run
// inside the dialog's own event loop.
void TstPdmvLayerDrawManager::configDialogAppliesLive()
{
    typedef PdmvLayerDrawManager M;
    const auto manager = makeManager();
    QSignalSpy status(manager.get(), &PdmvLayerDrawManager::statusChanged);
    bool answered = false;
    // The user ticks layer type A between the wells, moves the slider to 0% and closes.
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = qobject_cast<PdmvConfigLayerDrawing *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTableWidget *table = dialog->layerTable();
        for (int row = 0; row < table->rowCount(); ++row) {
            // Column 0 holds the type and column 2 the tick for drawing between wells. Emitting
            // the signal stands in for a mouse click and does not depend on where the cell is on
            // the screen.
            if (table->item(row, 0)->text() == QLatin1String("A"))
                emit table->cellClicked(row, 2);
        }
        // Live: the shapes change while the dialog is still open.
        answered = manager->polygons(M::BetweenWellLayer, m_l1).value(0)->visible();
        // The slider shows transparency while the manager stores alpha, so 0% becomes 255.
        dialog->findChild<QSlider *>(QStringLiteral("transparencySlider"))->setValue(0);
        dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    });
    // Returns when the queued click has closed the dialog.
    manager->showConfigDialog();
    QVERIFY(answered);
    QCOMPARE(manager->layerBetweenVisibleTypes(), QStringList{"A"});
    QCOMPARE(manager->layerTransparency(), 255);
    QCOMPARE(int(manager->polygons(M::OverWellLayer, m_l1).value(0)->style()->brush()->alpha()), 255);
    // One signal for the tick and one for the slider; closing adds none.
    QCOMPARE(status.count(), 2);
}

void TstPdmvLayerDrawManager::render_data()
{
    QTest::addColumn<bool>("datum");
    QTest::addColumn<QString>("golden");
    QTest::newRow("measured depths") << false << QStringLiteral("layerDrawing.png");
    QTest::newRow("aligned on the marker") << true << QStringLiteral("layerDrawingAligned.png");
}

// Compares the whole picture with a stored image, then checks single pixels against worked-out
// colours, which tells where a difference lies and also guards the stored image itself.
void TstPdmvLayerDrawManager::render()
{
    QFETCH(bool, datum);
    QFETCH(QString, golden);
    // The marker in every well, so that the alignment has a depth in each.
    setDepth(m_m, 1, 1150);
    if (datum)
        m_display->setVerticalDatum({1140, 1150, 1170}, 0);
    // A depth track and GR per well, so that the three wells fit.
    for (int w = 0; w < 3; ++w) {
        // Runs from the last column down, since removing a track shifts the ones after it. Columns
        // 0 and 1 stay.
        for (int column = m_display->numTracks(w) - 1; column > 1; --column)
            m_display->removeTrack(w, column);
    }
    const auto manager = makeManager();
    // Each call ticks one of the four lists, so that layers and markers show both over and between
    // the wells.
    manager->setFilter(QStringLiteral("A"), true, true, true);
    manager->setFilter(QStringLiteral("A"), true, false, true);
    manager->setFilter(QStringLiteral("A"), false, true, true);
    manager->setFilter(QStringLiteral("A"), false, false, true);
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    // The layout has to be settled before the paint, and the paint finished before the screen
    // image is read.
    m_host->relayout();
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    // A fixed pixel format makes the comparison independent of the one the painter uses.
    const QImage image = m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);

    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &message),
             qPrintable(message));
    // The band of L1 over the first well at alpha 76 on white, in the middle of a gap.
    SgPlotArea *gap = manager->betweenWellArea(0);
    QVERIFY(gap);
    SgPainter *painter = m_host->graphic()->painter();
    // The area's device rectangle; the master axis runs down it from 1080 to 1200 m.
    auto at = [&](SgPlotArea *area, double depth, double position) {
        // Brings the transformation to this area's place on the device first; deviceRect() reads
        // from it.
        area->updateTransformation(painter);
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        const int x = x1 + qRound(position * (x2 - x1));
        // Device rows count from the bottom.
        const int top = image.height() - 1 - qMax(y1, y2), bottom = image.height() - 1 - qMin(y1, y2);
        // Depth is mapped linearly over the 120 m of the axis: 1080 gives the top row, 1140 the
        // middle and 1200 the bottom.
        return image.pixel(x, top + qRound((depth - 1080) / 120 * (bottom - top)));
    };
    // Between the first two wells L1 runs from 1100-1130 on the left to 1110-1150 on the right.
    const QRgb inside = at(gap, 1120, 0.5);
    // Red at alpha 76 over white leaves red at 255 and gives 255 - 76 = 179 for green and blue.
    // The margin of 3 allows for rounding in the blending.
    QVERIFY2(qAbs(qRed(inside) - 255) <= 3 && qAbs(qGreen(inside) - 179) <= 3 && qAbs(qBlue(inside) - 179) <= 3,
             qPrintable(QStringLiteral("%1 %2 %3").arg(qRed(inside)).arg(qGreen(inside)).arg(qBlue(inside))));
    // Above the quadrilateral the gap keeps its white.
    QCOMPARE(at(gap, 1090, 0.5), qRgb(255, 255, 255));
    // Over the third well the band stands at that well's depths: 1120-1160, or 1090-1130 aligned.
    SgPlotArea *third = manager->overWellArea(2);
    // The third well's marker at 1170 is raised to the base well's 1140, so all its depths are 30
    // less when aligned.
    const double shift = datum ? 30 : 0;
    // 1115 lies 5 m above the top of the band.
    QCOMPARE(at(third, 1115 - shift, 0.05), qRgb(255, 255, 255));
    // The band leaves the depth track (its left third, between its labels) clear and covers
    // the log track beside it, grid and curve aside.
    QCOMPARE(at(third, 1135 - shift, 0.05), qRgb(255, 255, 255));
    int banded = 0;
    // Takes 65 samples from 35% to 99% of the width. More than 40 must have the band's tint; the
    // rest may fall on grid lines or the curve.
    for (int i = 35; i < 100; ++i) {
        const QRgb band = at(third, 1125 - shift, i / 100.0);
        banded += qAbs(qRed(band) - 255) <= 3 && qAbs(qGreen(band) - 179) <= 3;
    }
    QVERIFY2(banded > 40, qPrintable(QString::number(banded)));
    // Aligned on M, its line crosses both gaps at one depth.
    if (datum) {
        for (SgPlotArea *area : {gap, manager->betweenWellArea(1)}) {
            // The area is needed here just to choose the gap: 0 is left of the second well and 1
            // is right of it.
            const TstLdVertices line = tstLdVertices(manager->polygons(PdmvLayerDrawManager::BetweenWellMarker, m_m).value(area == gap ? 0 : 1));
            QCOMPARE(line.value(0).first, 1140.0);
            QCOMPARE(line.value(1).first, 1140.0);
        }
    }
}

// On a canvas narrower than the wells, scrolled across them, the shapes over each well spare
// the depth tracks on the device as they do when a paint walks every area of the graphic.
void TstPdmvLayerDrawManager::sparedColumnsAsTheWalk()
{
    setDepth(m_m, 1, 1150);
    // Every list is ticked below, so all four kinds of shape take part in the comparison.
    const auto manager = makeManager();
    for (const bool over : {true, false}) {
        manager->setFilter(QStringLiteral("A"), true, over, true);
        manager->setFilter(QStringLiteral("A"), false, over, true);
    }
    m_canvas->resize(260, 500);
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    SgGraphic *graphic = m_host->graphic();
    int w = 0, h = 0;
    graphic->getMinimumSizePIXELS(w, h);
    // The wells must be more than two canvas widths wide, or the scroll positions below would show
    // nearly the same part of them.
    QVERIFY2(w > 2 * 260, qPrintable(QString::number(w)));
    // The buffers are invalidated so that each picture is drawn anew instead of being taken from
    // the paint before. The copy keeps the result when the next paint overwrites the screen image.
    const auto paint = [&]() {
        m_canvas->setFullRepaint(true);
        m_canvas->invalidateLayers();
        m_canvas->repaint();
        return graphic->painter()->screenImage()->copy();
    };
    // The left end, one third, the middle and the right end, where the canvas just reaches the
    // full width.
    for (const int x : {0, w / 3, w / 2, w - 260}) {
        graphic->setOrigin(x, 0, true);
        m_host->relayout();
        const QImage indexed = paint();
        graphic->setPaintIndexed(false);
        const QImage walked = paint();
        // Switched back on before the next scroll position, whose first picture must again come
        // from the indexed paint.
        graphic->setPaintIndexed(true);
        // Two null images would compare as equal, so one is checked before the comparison.
        QVERIFY(!walked.isNull());
        QVERIFY2(indexed == walked, qPrintable(QStringLiteral("scrolled to %1 of %2").arg(x).arg(w)));
    }
}

// The test class is declared in this source file, so its moc output is included here. The
// functions defined further down run as well, because the meta object lists them from the class
// declaration.
QTEST_MAIN(TstPdmvLayerDrawManager)
#include "tst_pdmvLayerDrawManager.moc"

void TstPdmvLayerDrawManager::fiveWellsFromATemplate()
{
    // L3 in all five wells, deeper from well to well.
    const QString l3 = layer(QStringLiteral("L3"), QStringLiteral("A"), {1100, 1105, 1110, 1115, 1120},
                             {1130, 1140, 1150, 1160, 1170}, pdmvColumnFill(255, 0, 0));
    QList<PdmSharedWell> wells;
    for (const PdmvTstWell &w : m_wells)
        wells << w.well;
    m_canvas->resize(1200, 500);
    QString message;
    // The old display is released when the new one is assigned, so for a moment the host has both.
    m_display = m_host->createMultiWellDisplay(wells, {}, {}, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
                                               m_project, m_wells[0].dm.get(), m_markers.get(),
                                               QStringLiteral(ZORNA_TEST_DATA "/pdmv/fiveWellTemplate.lua"), nullptr,
                                               nullptr, &message);
    QVERIFY2(m_display, qPrintable(message));
    QCOMPARE(m_display->numWells(), 5);
    QCOMPARE(m_display->masterAxeFormat(), QStringLiteral("%.0f m"));
    // The axis limits belong to the display, so those set by init() do not carry over to this one
    // and are set again.
    m_host->graphic()->painter()->setResolution(96, 96);
    m_display->masterAxe()->setLimits(1200, 1080);
    const auto manager = makeManager();
    for (bool layer : {true, false}) {
        for (bool over : {true, false})
            manager->setFilter(QStringLiteral("A"), layer, over, true);
    }
    m_canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    m_host->relayout();
    m_canvas->setFullRepaint(true);
    m_canvas->repaint();
    // Columns centred at 10, 30, 50, 70 and 90 % of the width between the margins.
    QList<double> centres;
    for (int w = 0; w < 5; ++w) {
        SgArea *header = m_display->wellHeaderArea(w);
        QVERIFY(header);
        // The middle between the two guidelines that bound the well's header, as a fraction of the
        // page width.
        centres << (header->left()->pos() + header->right()->pos()) / 2;
    }
    // The outer centres stand at 10% and 90%, so their distance is 0.8 of the width between the
    // margins. The left margin follows as one tenth of that width before the first centre.
    const double span = (centres.last() - centres.first()) / 0.8;
    const double left = centres.first() - 0.1 * span;
    for (int w = 0; w < 5; ++w)
        QVERIFY2(qAbs((centres.at(w) - left) / span - (0.1 + 0.2 * w)) < 0.005, qPrintable(QString::number(w)));
    // The margins are alike on both sides: the span is the width between them.
    QVERIFY2(qAbs(left + span / 2 - 0.5) < 0.005, qPrintable(QString::number(left + span / 2)));
    // L3 is defined in neighbouring wells, so shapes between them must exist before the picture is
    // compared.
    QVERIFY(!manager->polygons(PdmvLayerDrawManager::BetweenWellLayer, l3).isEmpty());
    const QImage image = m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/fiveWellsTemplate.png"),
                                          &message),
             qPrintable(message));
}

// Each row gives the content of a column before and after the two edits. The entries come in order
// of depth, so M appears between L1_b and L2_t once it has a depth in the second well.
void TstPdmvLayerDrawManager::columnTracksShowTheCatalogue_data()
{
    QTest::addColumn<bool>("layer");
    QTest::addColumn<int>("well");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("moved");
    // The moves: M to 1155 m in the second well, L2's top to 1165 m there.
    QTest::newRow("markers") << false << 1 << QStringList({"L1_t 1110-1110", "L1_b 1150-1150", "L2_t 1160-1160", "L2_b 1170-1170"})
                             << QStringList({"L1_t 1110-1110", "L1_b 1150-1150", "M 1155-1155", "L2_t 1165-1165",
                                             "L2_b 1170-1170"});
    // Both edits are made in the second well, so the column of the first well must list the same
    // entries afterwards.
    QTest::newRow("markers, well untouched") << false << 0 << QStringList({"L1_t 1100-1100", "L1_b 1130-1130", "M 1140-1140"})
                                             << QStringList({"L1_t 1100-1100", "L1_b 1130-1130", "M 1140-1140"});
    QTest::newRow("layers") << true << 1 << QStringList({"L1 1110-1150", "L2 1160-1170"})
                            << QStringList({"L1 1110-1150", "L2 1165-1170"});
}

void TstPdmvLayerDrawManager::columnTracksShowTheCatalogue()
{
    QFETCH(bool, layer);
    QFETCH(int, well);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, moved);
    // The numbers by which trackListByType() finds layer tracks (9) and marker tracks (6).
    const int type = layer ? 9 : 6;
    // The well's own column, made with the display (nothing was chosen in it), then one added
    // before it.
    QCOMPARE(m_display->trackListByType(well, type).size(), 1);
    QVERIFY(m_display->addTrack(well, layer ? QStringLiteral("LayerTrack") : QStringLiteral("MarkerTrack"), 1));
    const QList<PdmvMultiWellDisplay::SharedTrack> tracks = m_display->trackListByType(well, type);
    QCOMPARE(tracks.size(), 2);
    // The common base of the layer and marker areas, so that one loop can read the rows of either.
    QList<SglMultiColArea *> areas;
    for (const PdmvMultiWellDisplay::SharedTrack &shared : tracks) {
        SglMultiColArea *area = nullptr;
        if (layer) {
            auto *track = qobject_cast<PdmvLayerTrack *>(shared.data());
            area = track ? track->classArea() : nullptr;
        } else {
            auto *track = qobject_cast<PdmvMarkerTrack *>(shared.data());
            area = track ? track->markerArea() : nullptr;
        }
        // Also fails when the track is of the wrong class, since the cast then leaves the area
        // null.
        QVERIFY(area);
        QCOMPARE(tstLdRows(area->data()), rows);
        areas << area;
    }
    // Two columns showing the same catalogue must still have separate sources, as each can carry a
    // filter of its own.
    QVERIFY(areas.first()->data() != areas.last()->data());
    // A depth set in the catalogue (as a pick on the track does) shows at once in both.
    QList<int> updates;
    for (SglMultiColArea *area : areas)
        updates << dynamic_cast<PdmvColumnDataSrc *>(area->data())->updateCount();
    setDepth(m_m, 1, 1155);
    setDepth(layers()->topMarkerKey(m_l2), 1, 1165);
    for (int i = 0; i < areas.size(); ++i) {
        QCOMPARE(tstLdRows(areas.at(i)->data()), moved);
        // The count has to rise in the unaffected well too, where the rows stay the same: a source
        // is refreshed on an edit in any of these wells.
        QVERIFY(dynamic_cast<PdmvColumnDataSrc *>(areas.at(i)->data())->updateCount() > updates.at(i));
    }
}

// Gives the one type chosen for a well and the entries that may then be drawn in its column.
void TstPdmvLayerDrawManager::chosenTypesFilterTheColumns_data()
{
    QTest::addColumn<bool>("layer");
    QTest::addColumn<int>("well");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("rows");
    // The layers' own markers are of type T, M of type A.
    QTest::newRow("markers of type A") << false << 0 << QStringLiteral("A") << QStringList({"M 1140-1140"});
    QTest::newRow("markers of type T") << false << 1 << QStringLiteral("T")
                                       << QStringList({"L1_t 1110-1110", "L1_b 1150-1150", "L2_t 1160-1160",
                                                       "L2_b 1170-1170"});
    QTest::newRow("layers of type B") << true << 1 << QStringLiteral("B") << QStringList({"L2 1160-1170"});
    QTest::newRow("layers of type A") << true << 1 << QStringLiteral("A") << QStringList({"L1 1110-1150"});
}

void TstPdmvLayerDrawManager::chosenTypesFilterTheColumns()
{
    QFETCH(bool, layer);
    QFETCH(int, well);
    QFETCH(QString, type);
    QFETCH(QStringList, rows);
    // One well chosen by a marker or layer type, as from the project tree; the others by nothing.
    QMultiMap<PdmSharedWell, QString> markers, layerTypes;
    (layer ? layerTypes : markers).insert(m_wells[well].well, type);
    // Lets go of the display made by init() before another is created on the same host.
    m_display.reset();
    QString message;
    m_display = m_host->createMultiWellDisplay({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, {}, markers,
                                               layerTypes, {}, QStringLiteral("MultiWellDisplay"), m_project,
                                               m_wells[0].dm.get(), m_markers.get(), QString(), nullptr, nullptr,
                                               &message);
    QVERIFY2(m_display, qPrintable(message));
    const QList<PdmvMultiWellDisplay::SharedTrack> columns = m_display->trackListByType(well, layer ? 9 : 6);
    QCOMPARE(columns.size(), 1);
    // Only the column of the type chosen, and no curves.
    QVERIFY(m_display->trackListByType(well, layer ? 6 : 9).isEmpty());
    QVERIFY(m_display->trackListByType(well, 1).isEmpty());
    SglMultiColArea *area = nullptr;
    if (layer) {
        auto *track = qobject_cast<PdmvLayerTrack *>(columns.first().data());
        area = track ? track->classArea() : nullptr;
    } else {
        auto *track = qobject_cast<PdmvMarkerTrack *>(columns.first().data());
        area = track ? track->markerArea() : nullptr;
    }
    // An area without data would make the two comparisons below read through a null pointer.
    QVERIFY(area && area->data());
    QCOMPARE(QString::fromStdString(area->data()->filter()), type);
    // The source may still hold entries of other types. The filter decides what is drawn, so the
    // rows are read with drawnOnly set.
    QCOMPARE(tstLdRows(area->data(), true), rows);
}
