// The map viewer over the project-tree fixture: the wells it shows and follows, the tree
// selection drawn last and highlighted, sections with their free vertices, the saved state with
// kind-prefixed ids, and an empty viewer when the display script gives no map.
#include "projectTreeFixture.h"

#include "displayViewerGeoWidget.h"
#include "geoData.h"
#include "modalAnswerer.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvCompassRoseImage.h"
#include "pdmvGeoDisplay.h"
#include "pdmvGeoGraphicScale.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvWellGeoSeries.h"
#include "luaEnv.h"
#include "sgAxe.h"
#include "sgLineSeries.h"
#include "sgSeries.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QFile>
#include <QToolBar>
#include <QPointF>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Builds the viewer with no GeoData, so the only layers it can draw here are sections of the
// project. With followAll false it keeps to the listed wells. It works on pointers into the
// fixture, so the caller must let it go before cleanup() resets m_f; a selection model passed in
// must likewise be declared before the viewer.
std::unique_ptr<DisplayViewerGeoWidget> tstGeoViewer(ProjectTreeFixture *f, const QList<PdmSharedWell> &wells,
                                                     const QList<PdmSharedSection> &sections, bool followAll,
                                                     const QVariantMap &state = QVariantMap(),
                                                     QItemSelectionModel *selection = nullptr)
{
    return std::make_unique<DisplayViewerGeoWidget>(f->root, f->dm, nullptr, nullptr, wells, sections, state,
                                                    nullptr, selection, followAll);
}

// The symbol values of the well series' points.
QList<double> tstSymbols(DisplayViewerGeoWidget *viewer)
{
    QList<double> out;
    auto *source = static_cast<SgPointDataSrc *>(viewer->wellSeries()->data());
    // The source is read until an index has neither coordinates nor a symbol value. A point with
    // invalid coordinates but a symbol still counts, so the list stays in step with the series'
    // names.
    for (int i = 0;; ++i) {
        double z = 0;
        double x = 0, y = 0;
        if (!source->values(i, &x, &y) && !source->zValue(i, &z))
            break;
        source->zValue(i, &z);
        out << z;
        // Stops a source that answers every index from looping forever.
        if (i > 1000)
            break;
    }
    return out;
}

// The vertices are set before the section joins the project, so whoever hears of the new section
// finds it complete.
PdmSharedSection tstSection(ProjectTreeFixture *f, const QString &name, const PdmSectionVertexList &vertices)
{
    const PdmSharedSection section = f->dm->createShared(new PdmSection(f->root, name));
    section->setVertexList(vertices);
    f->root->addSection(PdmSectionHandle(section));
    return section;
}

// Copies the well's position, name and projection as they are now and adds a handle to it, so call
// this after the well has been placed. The handle is what tells such a vertex from a free one,
// which is built without it.
PdmSectionVertex tstOnWell(const PdmSharedWell &well)
{
    return PdmSectionVertex(well->x(), well->y(), well->name(), well->projection(), PdmWellHandle(well));
}

// Finds the line by its object name, "S1 - Section Line Serie" for a section "S1", and so needs
// section names that differ within a test. Entries without an object are passed over.
bool tstShowsSeriesOf(DisplayViewerGeoWidget *viewer, const QString &sectionName)
{
    const std::string wanted = sectionName.toStdString() + " - Section Line Serie";
    for (const SgPlotArea::Entry &e : viewer->geoDisplay()->plotArea()->entries())
        if (e.object && e.object->name() == wanted)
            return true;
    return false;
}

} // namespace

// Drives a real viewer through changes of the project and reads the result back from its well
// series, plot area entries, saved state and warning properties. init() gives each data row its
// own project, as the tests move, rename and remove wells and sections. The toolkit is set up once
// for all of them, so a test that changes something global, such as the display configuration or
// the script hook, has to put it back. Most changes are made on the model and not on the viewer,
// to check that its signals arrive.
class TstDisplayViewerGeoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void followsTheProjectsWells_data();
    void followsTheProjectsWells();
    void treeSelectionDrawnLast_data();
    void treeSelectionDrawnLast();
    void freeVerticesJoinTheWells();
    void sectionRemovedFromTheProject();
    void savedIds_data();
    void savedIds();
    void stateRoundTrip();
    void noMapFromTheScript();
    void reprojectedWithTheProject();
    void wellsWithoutCoordinatesLeftOff_data();
    void wellsWithoutCoordinatesLeftOff();
    void toolBarActions();
    void drawingsCutByTheScriptsBudgetShownAsAnError();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstDisplayViewerGeoWidget::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    SglInit();
}

void TstDisplayViewerGeoWidget::init()
{
    m_f = buildProjectTreeFixture(false);
    // Both wells get a position here, so the tests start with two points that are apart and can be
    // drawn.
    m_f->w1->setPos(1000, 2000);
    m_f->w2->setPos(3000, 2500);
}

void TstDisplayViewerGeoWidget::cleanup()
{
    m_f.reset();
}

void TstDisplayViewerGeoWidget::followsTheProjectsWells_data()
{
    QTest::addColumn<bool>("followAll");
    QTest::addColumn<QStringList>("afterAdd");
    QTest::addColumn<QStringList>("afterRemove");
    QTest::newRow("whole project") << true << QStringList{"W1", "W2", "W9"} << QStringList{"W2", "W9"};
    // A new well is taken up only when the viewer follows the project, but a removed one leaves
    // the map in both cases.
    QTest::newRow("chosen wells") << false << QStringList{"W1", "W2"} << QStringList{"W2"};
}

void TstDisplayViewerGeoWidget::followsTheProjectsWells()
{
    QFETCH(bool, followAll);
    QFETCH(QStringList, afterAdd);
    QFETCH(QStringList, afterRemove);
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1, m_f->w2}, {}, followAll);
    QVERIFY(viewer->geoDisplay());
    QCOMPARE(viewer->wellSeries()->names, (QStringList{"W1", "W2"}));
    // An empty list of displayed wells stands for "the whole project", not for "none".
    QCOMPARE(viewer->displayedWells().isEmpty(), followAll);
    const PdmSharedWell w9 = m_f->dm->createShared(new PdmWell(QStringLiteral("W9")));
    // Placed before it is added, so the viewer already finds its position when the project tells
    // of the new well.
    w9->setPos(5000, 5000);
    m_f->root->addWell(PdmWellHandle(w9));
    QCOMPARE(viewer->wellSeries()->names, afterAdd);
    m_f->root->removeWell(PdmWellHandle(m_f->w1));
    QCOMPARE(viewer->wellSeries()->names, afterRemove);
    // A renamed well is drawn with its new name.
    m_f->w2->setName(QStringLiteral("W2b"));
    // W1 has been removed by now, so W2 is the first name in both rows.
    QCOMPARE(viewer->wellSeries()->names.first(), QStringLiteral("W2b"));
}

void TstDisplayViewerGeoWidget::treeSelectionDrawnLast_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("highlighted");
    QTest::newRow("none") << QStringList() << QStringList{"W1", "W2", "W3"} << QList<int>{};
    QTest::newRow("first") << QStringList{"W1"} << QStringList{"W2", "W3", "W1"} << QList<int>{2};
    // The wells not selected keep their order and come first, then the selected ones in reverse:
    // W3, W2, W1. The highlighted indexes follow the selection, so W1 is at 2 and W2 at 1.
    QTest::newRow("two") << QStringList{"W1", "W2"} << QStringList{"W3", "W2", "W1"} << QList<int>{2, 1};
    // An item whose text is no well's name must neither reorder nor highlight anything.
    QTest::newRow("no well name") << QStringList{"Seções"} << QStringList{"W1", "W2", "W3"} << QList<int>{};
}

void TstDisplayViewerGeoWidget::treeSelectionDrawnLast()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, highlighted);
    // W3 is given no position: names and indexes are all that is compared, and a well without a
    // valid point keeps both.
    const PdmSharedWell w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    m_f->root->addWell(PdmWellHandle(w3));
    QStandardItemModel tree;
    for (const char *text : {"W1", "W2", "W3", "Seções"})
        tree.appendRow(new QStandardItem(text));
    // Declared before the viewer that listens to it and after the tree it selects in, so they are
    // destroyed in a workable order.
    QItemSelectionModel selection(&tree);
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1, m_f->w2, w3}, {}, false, {}, &selection);
    // One change of the selection, as a click with Ctrl held over both would give.
    QItemSelection chosen;
    for (const QString &text : selected)
        chosen.select(tree.findItems(text).first()->index(), tree.findItems(text).first()->index());
    // A single select() with both ranges gives one selectionChanged; selecting item by item would
    // test two steps and could end in another order.
    selection.select(chosen, QItemSelectionModel::Select);
    QCOMPARE(viewer->wellSeries()->names, order);
    QCOMPARE(viewer->wellSeries()->selectedPoints, highlighted);
    // Rebuilt wells keep the highlight.
    m_f->w1->setPos(1100, 2100);
    QCOMPARE(viewer->wellSeries()->names, order);
    QCOMPARE(viewer->wellSeries()->selectedPoints, highlighted);
}

void TstDisplayViewerGeoWidget::freeVerticesJoinTheWells()
{
    const PdmSharedSection onWells =
        tstSection(m_f.get(), QStringLiteral("S1"), {tstOnWell(m_f->w1), tstOnWell(m_f->w2)});
    const PdmSharedSection free = tstSection(
        m_f.get(), QStringLiteral("S2"),
        {tstOnWell(m_f->w1), PdmSectionVertex(2000, 4000, QStringLiteral("Vértice 1"), QString())});
    // Only S1 is handed over. S2 belongs to the project but is not drawn until its tag is switched
    // on below.
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1, m_f->w2}, {onWells}, false);
    QVERIFY(tstShowsSeriesOf(viewer.get(), QStringLiteral("S1")));
    QCOMPARE(viewer->wellSeries()->names, (QStringList{"W1", "W2"}));
    const QString tag = DisplayViewerGeoWidget::sectionTag(free->id());
    viewer->setGeoDataVisible(tag, true);
    QVERIFY(viewer->isTagShown(tag));
    // S2 also passes through W1, which is already drawn, so only its free vertex adds a name.
    QCOMPARE(viewer->wellSeries()->names, (QStringList{"W1", "W2", "Vértice 1"}));
    // The symbol value -1 marks a free vertex; the vertices come after the wells, hence last().
    QCOMPARE(tstSymbols(viewer.get()).last(), -1.0);
    // A vertex added to the shown section moves its line and adds its symbol.
    PdmSectionVertexList vertices = free->vertices();
    vertices << PdmSectionVertex(2500, 4500, QStringLiteral("Vértice 2"), QString());
    // The edited list is a copy, so the section, and through it the viewer, learns of the new
    // vertex only here.
    free->setVertexList(vertices);
    QCOMPARE(viewer->wellSeries()->names, (QStringList{"W1", "W2", "Vértice 1", "Vértice 2"}));
    // Hiding the section must take away its line and both free vertices, while W1, shown in its
    // own right, stays.
    viewer->setGeoDataVisible(tag, false);
    QVERIFY(!viewer->isTagShown(tag));
    QVERIFY(!tstShowsSeriesOf(viewer.get(), QStringLiteral("S2")));
    QCOMPARE(viewer->wellSeries()->names, (QStringList{"W1", "W2"}));
}

void TstDisplayViewerGeoWidget::sectionRemovedFromTheProject()
{
    const PdmSharedSection section = tstSection(
        m_f.get(), QStringLiteral("S1"), {tstOnWell(m_f->w1), PdmSectionVertex(1, 2, QStringLiteral("V"), QString())});
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1}, {section}, false);
    QVERIFY(tstShowsSeriesOf(viewer.get(), QStringLiteral("S1")));
    // The viewer is not told directly; it has to drop the line, the tag and the vertex "V" on the
    // project's signal. The local pointer keeps the section alive, so its id can still be asked
    // for afterwards.
    m_f->root->removeSection(PdmSectionHandle(section));
    QVERIFY(!tstShowsSeriesOf(viewer.get(), QStringLiteral("S1")));
    QVERIFY(!viewer->isTagShown(DisplayViewerGeoWidget::sectionTag(section->id())));
    QCOMPARE(viewer->wellSeries()->names, QStringList{"W1"});
}

void TstDisplayViewerGeoWidget::savedIds_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("section");
    QTest::addColumn<bool>("gisTag");
    // %1 is the id of a section of the project.
    QTest::newRow("section") << "s:%1" << true << false;
    QTest::newRow("GIS data with the section's id") << "g:%1" << false << true;
    QTest::newRow("old plain id of a section") << "%1" << true << false;
    QTest::newRow("old plain GIS tag") << "mapa-topo" << false << true;
}

// A GIS data set whose id equals a section's id comes back as GIS data.
void TstDisplayViewerGeoWidget::savedIds()
{
    QFETCH(QString, saved);
    QFETCH(bool, section);
    QFETCH(bool, gisTag);
    const PdmSharedSection s = tstSection(m_f.get(), QStringLiteral("S1"), {tstOnWell(m_f->w1)});
    const QString id = s->id().toString();
    // The viewer shows no section, so a plain id has to be recognised by looking in the project,
    // not among the sections drawn.
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1}, {}, false);
    const QString text = saved.contains(QLatin1String("%1")) ? saved.arg(id) : saved;
    const QString tag = viewer->tagOfSavedId(text);
    QCOMPARE(DisplayViewerGeoWidget::isSectionTag(tag), section);
    if (section)
        QCOMPARE(DisplayViewerGeoWidget::sectionIdOfTag(tag), s->id());
    // mid(2) drops the "g:", leaving the bare tag of the data set.
    if (gisTag)
        QCOMPARE(tag, text.startsWith(QLatin1String("g:")) ? text.mid(2) : text);
    // Written back with its kind.
    if (saved.contains(QLatin1Char(':')))
        QCOMPARE(viewer->savedTagId(tag), text);
}

void TstDisplayViewerGeoWidget::stateRoundTrip()
{
    const PdmSharedSection a = tstSection(m_f.get(), QStringLiteral("S1"), {tstOnWell(m_f->w1), tstOnWell(m_f->w2)});
    const PdmSharedSection b = tstSection(m_f.get(), QStringLiteral("S2"), {tstOnWell(m_f->w2)});
    QVariantMap state;
    {
        // The sections go in as b, a, while the restored viewer is expected to list a, b: the
        // order shown must not depend on the order given.
        auto viewer = tstGeoViewer(m_f.get(), {m_f->w1, m_f->w2}, {b, a}, false);
        viewer->geoDisplay()->compassRose()->setPosition(1);
        viewer->geoDisplay()->compassRose()->setFactor(25);
        viewer->geoDisplay()->compassRose()->setImage(3);
        // Differs from the compass rose's position 1, so a mix-up of the two saved values would
        // show.
        viewer->geoDisplay()->graphicScale()->setPosition(2);
        state = viewer->saveStateAttributes();
    }
    QStringList ids{QStringLiteral("s:") + a->id().toString(), QStringLiteral("s:") + b->id().toString()};
    // The saved list is in text order. The ids decide which section comes first, so the expected
    // list is sorted the same way.
    ids.sort();
    QCOMPARE(state.value("visibleGeoDataIDList").toString(), ids.join(QLatin1Char(';')));
    // No sections are passed this time, so whatever is shown comes from the state.
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1, m_f->w2}, {}, false, state);
    QCOMPARE(viewer->geoDisplay()->compassRose()->position(), 1);
    QCOMPARE(viewer->geoDisplay()->compassRose()->factor(), 25);
    QCOMPARE(viewer->geoDisplay()->compassRose()->imageKey(), 3);
    // Nothing in this test sets a width: 130 comes with image 3, which shows that the image itself
    // was restored and not just its number.
    QCOMPARE(viewer->geoDisplay()->compassRose()->imageWidth(), 130);
    QCOMPARE(viewer->geoDisplay()->graphicScale()->position(), 2);
    QCOMPARE(viewer->shownSections(), (QList<PdmSharedSection>{a, b}));
    // Saving again must give an equal map, so opening and closing a viewer does not alter a saved
    // state.
    QCOMPARE(viewer->saveStateAttributes(), state);
}

void TstDisplayViewerGeoWidget::noMapFromTheScript()
{
    QTemporaryDir config;
    QFile script(config.filePath(QStringLiteral("displayFunctions.lua")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("function GeoDisplay() return nil end\n");
    // Closed before PdmvInit reads the folder, so that the script is on disk in full.
    script.close();
    QString error;
    QVERIFY2(PdmvInit(config.path(), &error), qPrintable(error));
    std::unique_ptr<DisplayViewerGeoWidget> viewer;
    {
        // The constructor reports the problem in a modal box. The answerer must exist before it,
        // or the test would wait for a click, and it is limited to this block so that it answers
        // nothing later.
        ModalAnswerer answers;
        viewer = tstGeoViewer(m_f.get(), {m_f->w1}, {}, true);
        QCOMPARE(answers.titles, QStringList{QStringLiteral("Erro carregando template...")});
        QCOMPARE(answers.texts, QStringList{QStringLiteral("Chamada a GeoDisplay não retornou display válido!")});
    }
    // PdmvInit acts on the whole process and initTestCase() runs once, so the normal configuration
    // is put back for the tests that follow.
    QVERIFY(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error));
    QVERIFY(!viewer->geoDisplay());
    QVERIFY(!viewer->wellSeries());
    // The same text stays on the viewer as a property after the box has been closed.
    QCOMPARE(viewer->property("displayWarning").toString(),
             QStringLiteral("Chamada a GeoDisplay não retornou display válido!"));
    // With no map there is nothing to save, and the state is empty rather than a set of defaults.
    QVERIFY(viewer->saveStateAttributes().isEmpty());
    // The model's signals reach nothing that needs the map.
    const PdmSharedWell w9 = m_f->dm->createShared(new PdmWell(QStringLiteral("W9")));
    // followAll is true here, so this signal does reach the viewer and has to be handled with a
    // null display and a null well series. The two calls after it take the same test from the
    // outside.
    m_f->root->addWell(PdmWellHandle(w9));
    viewer->setGeoDataVisible(QStringLiteral("section - 1"), true);
    viewer->selectionChanged();
}

// Wells and section lines are drawn in the project's projection, also after it changes.
void TstDisplayViewerGeoWidget::reprojectedWithTheProject()
{
    const QString geographic = spatialReferenceToWkt(spatialReferenceFromEpsg(4326));
    const QString utm = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    m_f->w1->setProjection(geographic);
    m_f->w1->setPos(-45, -23);
    m_f->w2->setProjection(geographic);
    m_f->w2->setPos(-44.9, -23.1);
    m_f->root->setProjection(utm);
    // Created after the wells have their projections, since tstOnWell copies them into the
    // vertices.
    const PdmSharedSection section =
        tstSection(m_f.get(), QStringLiteral("S1"), {tstOnWell(m_f->w1), tstOnWell(m_f->w2)});
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1, m_f->w2}, {section}, false);
    // Leaves (0, 0) when the source has no valid point 0; neither projection below would give that
    // for W1.
    auto firstPoint = [](SgPointDataSrc *source) {
        double x = 0, y = 0;
        source->values(0, &x, &y);
        return QPointF(x, y);
    };
    SgSeries *line = nullptr;
    for (const SgPlotArea::Entry &e : viewer->geoDisplay()->plotArea()->entries())
        if (e.object && e.object->name() == "S1 - Section Line Serie")
            line = static_cast<SgSeries *>(e.object);
    QVERIFY(line);
    // Both sources are fetched once and read again after the projection changes, so the viewer has
    // to refill the same objects and not replace them.
    auto *wells = static_cast<SgPointDataSrc *>(viewer->wellSeries()->data());
    auto *vertices = static_cast<SgPointDataSrc *>(line->data());
    // 45 W lies on the central meridian of zone 23: false easting 500 km.
    QVERIFY2(qAbs(firstPoint(wells).x() - 500000) < 1, qPrintable(QString::number(firstPoint(wells).x())));
    // At 23 S the equator is some 2544 km away; taken from the false northing of 10 000 km this
    // leaves about 7 456 000 m.
    QVERIFY(firstPoint(wells).y() > 7400000 && firstPoint(wells).y() < 7500000);
    // The section's first vertex lies on W1, so the line and the well must come out at the same
    // point.
    QCOMPARE(firstPoint(vertices), firstPoint(wells));
    m_f->root->setProjection(geographic);
    // 1e-6 degree is about 0.1 m on the ground, enough room for the rounding of a reprojection.
    QVERIFY(qAbs(firstPoint(wells).x() + 45) < 1e-6);
    QVERIFY(qAbs(firstPoint(vertices).x() + 45) < 1e-6);
    QVERIFY(qAbs(firstPoint(vertices).y() + 23) < 1e-6);
}

void TstDisplayViewerGeoWidget::wellsWithoutCoordinatesLeftOff_data()
{
    QTest::addColumn<bool>("w1Projected");
    QTest::addColumn<bool>("w1Placed");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no projection at the origin") << false << false
                                                 << QStringLiteral("1 poço(s) sem coordenadas fora do mapa.");
    // With a projection, (0, 0) is a position like any other, so the well is drawn and no warning
    // is given.
    QTest::newRow("projected at the origin") << true << true << QString();
}

// A well with neither projection nor position is not put at the origin of the map: its point
// stays (names and selection keep their indexes) but is invalid, and the extent leaves it out.
void TstDisplayViewerGeoWidget::wellsWithoutCoordinatesLeftOff()
{
    QFETCH(bool, w1Projected);
    QFETCH(bool, w1Placed);
    QFETCH(QString, warning);
    const QString utm = spatialReferenceToWkt(spatialReferenceFromEpsg(31983));
    m_f->root->setProjection(utm);
    m_f->w1->setProjection(w1Projected ? utm : QString());
    m_f->w1->setPos(0, 0);
    m_f->w2->setPos(300000, 7400000);
    const PdmSharedWell w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    w3->setPos(320000, 7420000);
    m_f->root->addWell(PdmWellHandle(w3));
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1, m_f->w2, w3}, {}, false);
    QCOMPARE(viewer->wellSeries()->names, (QStringList{"W1", "W2", "W3"}));
    auto *wells = static_cast<SgPointDataSrc *>(viewer->wellSeries()->data());
    double x = 0, y = 0;
    // The return value tells whether the point is valid. W1 keeps index 0 either way, so W2 is
    // still at 1.
    QCOMPARE(wells->values(0, &x, &y), w1Placed);
    QVERIFY(wells->values(1, &x, &y));
    double x1 = 0, x2 = 0;
    viewer->geoDisplay()->hAxe()->limits(&x1, &x2);
    // W2 and W3 lie at 300000 and 320000, so an axis that leaves W1 out starts above 200000. With
    // W1 in the extent it has to start at 0 or below.
    QVERIFY2(w1Placed ? x1 < 1 : x1 > 200000, qPrintable(QStringLiteral("%1 %2").arg(x1).arg(x2)));
    const QString shown = viewer->property("displayWarning").toString();
    // Other warnings may stand in the same property, so only the part about coordinates is looked
    // for.
    QVERIFY2(warning.isEmpty() ? !shown.contains(QStringLiteral("sem coordenadas")) : shown.contains(warning),
             qPrintable(shown));
    // Said on the map itself too, by name, not only in a status-bar icon's tooltip.
    auto *onMap = viewer->findChild<QLabel *>(QStringLiteral("unplacedWellsLbl"));
    // The viewer is never shown in this test, so isVisible() would be false in any case;
    // isVisibleTo() tells whether the label would show along with it. The label may also not exist
    // when no well is left off.
    QCOMPARE(onMap && onMap->isVisibleTo(viewer.get()), !w1Placed);
    if (!w1Placed)
        QCOMPARE(onMap->text(), QString::fromUtf8("Fora do mapa, sem coordenadas: W1."));
    // A section through it leaves that vertex off as well, not at the origin.
    const PdmSharedSection section =
        tstSection(m_f.get(), QStringLiteral("S1"), {tstOnWell(m_f->w1), tstOnWell(m_f->w2), tstOnWell(w3)});
    viewer->setGeoDataVisible(DisplayViewerGeoWidget::sectionTag(section->id()), true);
    SgSeries *line = nullptr;
    for (const SgPlotArea::Entry &e : viewer->geoDisplay()->plotArea()->entries())
        if (e.object && e.object->name() == "S1 - Section Line Serie")
            line = static_cast<SgSeries *>(e.object);
    QVERIFY(line);
    auto *vertices = static_cast<SgPointDataSrc *>(line->data());
    // The vertex stays in the line as an invalid point, so the one on W2 is still at index 1.
    QCOMPARE(vertices->values(0, &x, &y), w1Placed);
    QVERIFY(vertices->values(1, &x, &y));
    // Given a position, the well joins the map and the count goes.
    m_f->w1->setPos(310000, 7410000);
    // In the first row W1 still has no projection: a position other than the origin is enough to
    // place it.
    QVERIFY(wells->values(0, &x, &y));
    QVERIFY(!viewer->property("displayWarning").toString().contains(QStringLiteral("sem coordenadas")));
    QVERIFY(!onMap || !onMap->isVisibleTo(viewer.get()));
}

// The map's tools, then "Configurações..." and the scale box last.
void TstDisplayViewerGeoWidget::toolBarActions()
{
    auto viewer = tstGeoViewer(m_f.get(), {m_f->w1}, {}, true);
    QStringList texts;
    // Separators and the scale box are left out, so texts.last() is the last ordinary action.
    for (QAction *action : viewer->toolBar()->actions())
        if (!action->isSeparator() && action != viewer->scaleAction())
            texts << action->text();
    QVERIFY2(texts.contains(QStringLiteral("Identificador de Pontos")), qPrintable(texts.join(", ")));
    QVERIFY(texts.contains(QStringLiteral("Localizador")));
    QVERIFY(texts.contains(QStringLiteral("Mover gráfico")));
    QCOMPARE(texts.last(), QStringLiteral("Configurações..."));
    // The scale box closes the tool bar.
    QCOMPARE(viewer->toolBar()->actions().last(), viewer->scaleAction());
    QCOMPARE(viewer->toolBar()->objectName(), QStringLiteral("geoViewerDisplayToolBar"));
    QCOMPARE(viewer->toolBar()->windowTitle(), QStringLiteral("Visualizador de dados geográficos"));
}

// A display script that leaves the host more text to draw than its budget gives: each drawing is
// cut, and the viewer shows that as an error of the display (where the organiser shows the
// script's errors), told once however many drawings were cut.
void TstDisplayViewerGeoWidget::drawingsCutByTheScriptsBudgetShownAsAnError()
{
    // The hook runs a script in the viewer's Lua state. The string starts with 2 characters and
    // doubles 15 times to 65536, and 1500 text areas each draw it. The global table "heavy" keeps
    // them from being collected before the drawing.
    PdmvGraphic::setScriptStateHook([](LuaEnv *env) {
        QString error;
        QVERIFY2(env->doString(QStringLiteral("local g = Graphic\n"
                                              "local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()\n"
                                              "local s = 'w ' while #s < 65536 do s = s .. s end heavy = {}\n"
                                              "for i = 1, 1500 do heavy[i] = SgTextArea:new(g, 'ta' .. i, l, r, b, t, s) end"),
                               QStringLiteral("heavy"), &error),
                 qPrintable(error));
    });
    // The hook is static, so it would load the heavy script into later viewers as well. The guard
    // clears it even when a check returns early and, being declared before the viewer, runs after
    // the viewer is destroyed.
    const auto noHook = qScopeGuard([] { PdmvGraphic::setScriptStateHook({}); });
    const std::unique_ptr<DisplayViewerGeoWidget> viewer = tstGeoViewer(m_f.get(), {m_f->w1}, {}, true);
    QVERIFY(viewer->geoDisplay());
    // Building the display stays within the budget; the error may come only from drawing.
    QVERIFY(viewer->property("displayError").toString().isEmpty());
    QSignalSpy status(viewer.get(), &DisplayViewerWidget::updateDisplayStatus);
    auto *canvas = viewer->findChild<PdmvCanvas *>();
    QVERIFY(canvas);
    viewer->resize(640, 480);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    QList<int> told;
    // Two full repaints, with the spy emptied before each, so told holds the signals of each pass:
    // one for the first cut, none for the second.
    for (int i = 0; i < 2; ++i) {
        status.clear();
        canvas->setFullRepaint(true);
        canvas->repaint();
        // Delivers what the repaint left in the event queue before the signals are counted.
        QCoreApplication::processEvents();
        told << int(status.count());
    }
    // The message quotes a tenth of kInstructionLimit, so the expected text is worked out from the
    // constant and follows it when it changes.
    const QString said = QStringLiteral("Desenho interrompido: limite de %1 instruções excedido.")
                             .arg(PdmvGraphic::kInstructionLimit / 10);
    QCOMPARE(viewer->property("displayError").toString(), said);
    QCOMPARE(told, (QList<int>{1, 0}));
}

QTEST_MAIN(TstDisplayViewerGeoWidget)
#include "tst_displayViewerGeoWidget.moc"
