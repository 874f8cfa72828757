// The two legend panels of the map viewer: the layer legend (rows of the GIS data sets and
// sections, ticking, order moves with the delayed order signal, saved ids) and the map legend
// (the colour classes of the one selected raster map), wired into the viewer.
#include "projectTreeFixture.h"

#include "geoMapFixture.h"

#include "displayViewerGeoPanelWidget.h"
#include "displayViewerGeoWidget.h"
#include "displayViewerMapPanelWidget.h"
#include "geoData.h"
#include "geoDataMapLoader.h"
#include "mapImage.h"
#include "modalAnswerer.h"
#include "pdmAttributeGroup.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "pdmvTaskGeoTip.h"
#include "pdmvWellGeoSeries.h"
#include "sgBrush.h"
#include "sgPen.h"
#include "sgReadStyleText.h"
#include "sgStyle.h"
#include "sgColorScale.h"
#include "sgSeries.h"
#include "sgtTaskManagerBase.h"
#include "sglInit.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using Rows = QList<int>;

// Drives the viewer and its two panels through Qt Test against a project rebuilt for each run.
// init() makes the fixture, the file registry, the GIS data list and two sections; cleanup() drops
// them again. A test opens a viewer with viewer(), acts on the panel or on the project, then
// compares the legend rows, the drawn layers and the signals sent. Rows are found by tag: the
// registry key for GIS data, sectionTag() for a section. The starting rows are 0 "forma", 1
// "valores", 2 section A and 3 section B, and the row numbers in the tests rest on that order.
class TstDisplayViewerGeoPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstLegend();
    void moves_data();
    void moves();
    void quickClicksTellOnce();
    void dropTellsAtOnce();
    void movedRowDrawsOver();
    void tickingShowsAndHides();
    void tickingAShownRowSaysNothing();
    void failedLayerIsUnticked();
    void sectionAddedAtTheBottom();
    void sectionRemovedAndRenamed();
    void shownSectionKeepsTheDefaultStyle();
    void screenFollowsChanges_data();
    void screenFollowsChanges();
    void ids_data();
    void ids();
    void panelOrderApplied();
    void selectedData();
    void mapLegendTexts_data();
    void mapLegendTexts();
    void mapLegendFollowsTicks();
    void mapLegendModeSwitchesTheTip();
    void tickedMapShowsItsLegend_data();
    void tickedMapShowsItsLegend();
    void openReloadCloseLoop();

private:
    std::unique_ptr<DisplayViewerGeoWidget> viewer(const QList<PdmSharedSection> &sections = {});
    PdmSharedSection addSection(const QString &name);

    // Holds the shape and raster files, written once in initTestCase() and read by the tests, so a
    // test must not change them.
    QTemporaryDir m_dir;
    std::unique_ptr<ProjectTreeFixture> m_f;
    // Maps a registry key to a file path. It is handed on as a raw pointer, so it has to outlive
    // m_geo.
    std::unique_ptr<GeoMapTestRegistry> m_registry;
    // The GIS data list. The viewer gets it as a raw pointer, and openReloadCloseLoop() deletes it
    // on purpose while a viewer is open.
    std::unique_ptr<GeoData> m_geo;
    // Rows 2 and 3 of the starting legend.
    PdmSharedSection m_a, m_b;
    // Texts caught by the warning sink. Empty after ticking a layer means that its file loaded
    // without complaint.
    QStringList m_warnings;
};

// Runs once, before the first init(). The project is not touched here, as it does not exist yet.
void TstDisplayViewerGeoPanels::initTestCase()
{
    QString error;
    QVERIFY2(geoMapInitToolkit(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    QVERIFY(!geoMapWriteShape(m_dir.filePath("area.shp")).isEmpty());
    // A raster of 100 by 100 cells; mapLegendTexts() relies on its highest value being 99099.
    QVERIFY(!geoMapWriteValueRaster(m_dir.filePath("values.tif"), 100, 100, 0, 0, 40, true).isEmpty());
    QVERIFY(!geoMapWriteRgbRaster(m_dir.filePath("green.tif")).isEmpty());
    // One sink serves the whole run and captures this object, so init() has to empty the list or a
    // test would see the warnings of the one before.
    setGeoDataWarningSink([this](const QString &, const QString &text) { m_warnings << text; });
}

// Makes a section with a diagonal line of two vertices and puts it in the project. The vertices
// are set before the section joins the root, so an open viewer that is told of the new section
// already finds a line to draw.
PdmSharedSection TstDisplayViewerGeoPanels::addSection(const QString &name)
{
    const PdmSharedSection section = m_f->dm->createShared(new PdmSection(m_f->root, name));
    section->setVertexList({PdmSectionVertex(500, 500, "V1", geoMapUtmWkt()),
                            PdmSectionVertex(3500, 3500, "V2", geoMapUtmWkt())});
    m_f->root->addSection(PdmSectionHandle(section));
    return section;
}

// Runs before each test function, and again for each of its data rows, so no row sees what another
// one moved, renamed or removed.
void TstDisplayViewerGeoPanels::init()
{
    m_warnings.clear();
    m_f = buildProjectTreeFixture(false);
    m_registry = std::make_unique<GeoMapTestRegistry>();
    // The keys must equal the fourth argument of addGeoData(), which is also the tag of the legend
    // row. "verde" is registered here, but the tests that want it add it to the list themselves.
    m_registry->paths.insert("forma", m_dir.filePath("area.shp"));
    m_registry->paths.insert("valores", m_dir.filePath("values.tif"));
    m_registry->paths.insert("verde", m_dir.filePath("green.tif"));
    QString error;
    m_geo = geoMapPrepareProject(m_f.get(), m_registry.get(), m_dir.path(), &error);
    QVERIFY2(m_geo, qPrintable(error));
    // The order of these two calls gives the indexes used later: getIdAt(0) and row 0 are the
    // shape, getIdAt(1) and row 1 the raster.
    m_geo->addGeoData(0, "Forma", geoMapUtmWkt(), "forma", {}, QString(), 3, QString(), QString());
    m_geo->addGeoData(1, "Valores", geoMapUtmWkt(), "valores", {}, QString(), 4, "m", QString());
    // The legend's own two sections only.
    for (const PdmSectionHandle &old : m_f->root->sections())
        m_f->root->removeSection(old);
    m_a = addSection("Seção A");
    m_b = addSection("Seção B");
}

// Releases the users before what they use: the list was built from the fixture and the registry,
// so it goes before both. After openReloadCloseLoop() m_geo is already empty, and resetting it
// again does nothing.
void TstDisplayViewerGeoPanels::cleanup()
{
    m_a.reset();
    m_b.reset();
    m_geo.reset();
    m_registry.reset();
    m_f.reset();
}

// Opens a viewer on the current project with the fixture's two wells. The sections passed in are
// those ticked and drawn from the start; without them the legend has the same rows, all unticked.
// The caller owns the viewer, and as a local of the test it is gone before cleanup() runs.
std::unique_ptr<DisplayViewerGeoWidget> TstDisplayViewerGeoPanels::viewer(const QList<PdmSharedSection> &sections)
{
    return std::make_unique<DisplayViewerGeoWidget>(m_f->root, m_f->dm, m_geo.get(), nullptr,
                                                    QList<PdmSharedWell>{m_f->w1, m_f->w2}, sections, QVariantMap(),
                                                    nullptr, nullptr, false);
}

namespace {

// The tag comes from the id and not from the name, so it still finds the row after a rename.
QString tstSecTag(const PdmSharedSection &s)
{
    return DisplayViewerGeoWidget::sectionTag(s->id());
}

// Tags of the ticked rows from top to bottom, so comparing the result checks the row order as well
// as the ticks. The tag is read from the item's UserRole.
QStringList tstChecked(DisplayViewerGeoPanelWidget *panel)
{
    QStringList out;
    for (int i = 0; i < panel->list()->count(); ++i)
        if (panel->list()->item(i)->checkState() == Qt::Checked)
            out << panel->list()->item(i)->data(Qt::UserRole).toString();
    return out;
}

// The panel's half-second delay before it tells a new order is checked in quickClicksTellOnce;
// elsewhere a shorter one tells the same, nothing but an event loop's turn coming between.
void tstShortenRowDelay(DisplayViewerGeoPanelWidget *panel)
{
    panel->rowChangeTimer()->setInterval(50);
}

// Replaces the selection, one row at a time, so a single call can send several selection signals,
// the last one with the full set. An empty list just clears the selection. The rows must exist, as
// item() returns null outside the list.
void tstSelectRows(DisplayViewerGeoPanelWidget *panel, const Rows &rows)
{
    panel->list()->clearSelection();
    for (int r : rows)
        panel->list()->item(r)->setSelected(true);
}

// Counts the pixels that are not fully transparent, at the legend's icon size. A null icon gives
// an empty image and so 0, which is how a row without a style is told apart.
int tstPaintedPixels(const QIcon &icon)
{
    const QImage image = icon.pixmap(QSize(30, 20)).toImage();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    return painted;
}

// Sorted because selectedItems() promises no order; the tests compare with rising row numbers.
Rows tstSelectedRows(DisplayViewerGeoPanelWidget *panel)
{
    Rows rows;
    for (QListWidgetItem *item : panel->list()->selectedItems())
        rows << panel->list()->row(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

void TstDisplayViewerGeoPanels::firstLegend()
{
    auto map = viewer({m_b});
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    QVERIFY(panel && map->mapPanel());
    // While it lives, the tester watches the list's model and turns a broken row insertion, move
    // or removal into a test failure.
    QAbstractItemModelTester tester(panel->list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The GIS data in the list's order, then the sections in the project's order.
    QCOMPARE(panel->tags(), (QStringList{"forma", "valores", tstSecTag(m_a), tstSecTag(m_b)}));
    QCOMPARE(panel->list()->item(0)->text(), QStringLiteral("Forma"));
    QCOMPARE(panel->list()->item(2)->text(), QStringLiteral("Seção A"));
    // Only the section the viewer was opened with is ticked, and it is drawn.
    QCOMPARE(tstChecked(panel), QStringList{tstSecTag(m_b)});
    QVERIFY(map->isTagShown(tstSecTag(m_b)));
    QVERIFY(!map->isTagShown(tstSecTag(m_a)));
    QCOMPARE(panel->list()->iconSize(), QSize(30, 20));
    QCOMPARE(panel->list()->dragDropMode(), QAbstractItemView::InternalMove);
    QCOMPARE(panel->list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The map legend waits for its button.
    QVERIFY(map->mapPanel()->isHidden());
    // The shape's row shows its style: some pixels of its icon are painted.
    const int painted = tstPaintedPixels(panel->list()->item(0)->icon());
    // At a pixel ratio of 1 the icon has 30 × 20 = 600 pixels, so more than 50 means a visible
    // part of it is painted and not a stray dot.
    QVERIFY2(painted > 50, qPrintable(QString::number(painted)));
}

// A shown section without a style takes the editor's default (black line, no fill) into its
// "style" attribute, so its legend row has an icon; an unreadable text is left as it is.
void TstDisplayViewerGeoPanels::shownSectionKeepsTheDefaultStyle()
{
    const QString key = QStringLiteral("style");
    // The third section takes row 4. Its text is set before the viewer opens, so the viewer meets
    // an attribute that exists but cannot be read.
    const PdmSharedSection broken = addSection("Seção C");
    broken->addObjectAttribute(key, QStringLiteral("return nil +"));
    auto map = viewer({m_b, broken});
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    const QString text = m_b->objectAttribute(key).toString();
    QVERIFY(!text.isEmpty());
    // The parsed style belongs to the caller, hence the unique_ptr; it is tested for null before
    // its pen and brush are used.
    const std::unique_ptr<SgStyle> style(sgReadStyleText(text));
    QVERIFY2(style && style->pen() && style->brush(), qPrintable(text));
    QCOMPARE(style->pen()->color(), SgColor(0, 0, 0));
    QCOMPARE(style->brush()->fillStyle(), int(FS_NOFILL));
    QVERIFY(tstPaintedPixels(panel->list()->item(3)->icon()) > 0);
    // An unticked section is not drawn and gets nothing.
    QVERIFY(!m_a->hasObjectAttribute(key));
    // Row 2 is section A, which was not passed to viewer().
    QCOMPARE(tstPaintedPixels(panel->list()->item(2)->icon()), 0);
    QCOMPARE(broken->objectAttribute(key).toString(), QStringLiteral("return nil +"));
    // A style taken back (an undone edit) leaves the section without one: the default comes back.
    m_b->addObjectAttribute(key, QStringLiteral("return SgStyle(SgPen(SgColor(255, 0, 0), 0, 3, 0))"));
    // Removing the attribute makes the viewer write the default at once, so the next line reads
    // the same text as after opening, without a turn of the event loop.
    m_b->removeObjectAttribute(key);
    QCOMPARE(m_b->objectAttribute(key).toString(), text);
    QVERIFY(tstPaintedPixels(panel->list()->item(3)->icon()) > 0);
}

// The names choose the branch in screenFollowsChanges(); an unknown one would fall into the vertex
// case.
void TstDisplayViewerGeoPanels::screenFollowsChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("style") << "style";
    QTest::newRow("ticked") << "ticked";
    QTest::newRow("vertex moved") << "vertex";
}

// What the screen shows after a change: the canvas keeps its last picture, so each change must
// have it drawn again (a restyled section stayed black on screen while its legend icon changed).
void TstDisplayViewerGeoPanels::screenFollowsChanges()
{
    QFETCH(QString, change);
    const QString red = QStringLiteral("local style = SgStyle:new(SgPen:new(black), SgBrush:new(white))\n"
                                       "style:pen():setColor(SgColor:new(255, 0, 0))\n"
                                       "style:pen():setWidth(4, 0)\nreturn style");
    // The vertex case needs a red line in the first picture, to measure how much of it goes away.
    // The other two cases must start without red.
    if (change == QLatin1String("vertex"))
        m_b->addObjectAttribute(QStringLiteral("style"), red);
    auto map = viewer({m_b});
    // Gives the canvas its first picture, the one that a missed redraw would leave on screen.
    QVERIFY(!geoMapRender(map.get(), QSize(640, 480)).isNull());
    PdmvCanvas *canvas = map->graphic()->canvas();
    SgPainter *painter = map->graphic()->graphic()->painter();
    // As a paint event on the screen draws it.
    auto redPixels = [canvas, painter]() {
        canvas->repaint();
        // A fixed pixel format, so that the colour test reads the same whatever format the painter
        // uses.
        const QImage image = painter->screenImage()->convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                // The limits leave room for the blended pixels at the edge of the line, while
                // black, white and grey stay out.
                count += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
            }
        return count;
    };
    if (change == QLatin1String("style")) {
        // Section B is drawn in the default black here, so red pixels counted later can come only
        // from the new style.
        QCOMPARE(redPixels(), 0);
        m_b->addObjectAttribute(QStringLiteral("style"), red);
    } else if (change == QLatin1String("ticked")) {
        // Section A is styled while unticked: its red must stay off the screen until the tick two
        // lines below.
        m_a->addObjectAttribute(QStringLiteral("style"), red);
        QCOMPARE(redPixels(), 0);
        map->setGeoDataVisible(tstSecTag(m_a), true);
    } else {
        const int before = redPixels();
        QVERIFY(before > 0);
        // The line shortened to a tenth: far fewer red pixels.
        PdmSectionVertexList vertices = m_b->vertices();
        // The first vertex stays at (500, 500). The second goes from 3500 to 800 on both axes, so
        // 300 of the former 3000 units are left.
        vertices[1] = PdmSectionVertex(800, 800, "V2", geoMapUtmWkt());
        m_b->setVertexList(vertices);
        // A tenth of the length should leave about a tenth of the red pixels; a third is a loose
        // limit that allows for the line's width.
        QVERIFY2(redPixels() < before / 3, qPrintable(QStringLiteral("%1 %2").arg(redPixels()).arg(before)));
        // The check at the end is for changes that bring red in, which does not fit a line that
        // has just shrunk.
        return;
    }
    QVERIFY(redPixels() > 100);
}

// Qt Test calls a data function before init(), when the sections and their ids do not exist yet.
// "A" and "B" therefore stand for them, and moves() puts the real tags in.
void TstDisplayViewerGeoPanels::moves_data()
{
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<Rows>("selectedAfter");
    QTest::addColumn<bool>("warned");
    const QStringList start{"forma", "valores", "A", "B"};
    // Row 0 cannot go higher, and that stops the whole move: row 2 stays where it is too, although
    // there is room above it.
    QTest::newRow("top row selected, up") << Rows{0, 2} << true << start << Rows{0, 2} << false;
    // Two separate swaps: "valores" goes over "forma" and B over A. The selection travels with the
    // rows, from 1 and 3 to 0 and 2.
    QTest::newRow("1 and 3 up") << Rows{1, 3} << true << QStringList{"valores", "forma", "B", "A"} << Rows{0, 2}
                                << false;
    QTest::newRow("0 and 2 down") << Rows{0, 2} << false << QStringList{"valores", "forma", "B", "A"} << Rows{1, 3}
                                  << false;
    // The same rule at the other end: row 3 is the last one, so row 1 does not move down either.
    QTest::newRow("bottom row down") << Rows{1, 3} << false << start << Rows{1, 3} << false;
    // The one case with a message box; order and selection stay as they were.
    QTest::newRow("nothing selected") << Rows{} << true << start << Rows{} << true;
}

void TstDisplayViewerGeoPanels::moves()
{
    QFETCH(Rows, selected);
    QFETCH(bool, up);
    QFETCH(QStringList, order);
    QFETCH(Rows, selectedAfter);
    QFETCH(bool, warned);
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    tstShortenRowDelay(panel);
    QAbstractItemModelTester tester(panel->list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy rowChanged(panel, &DisplayViewerGeoPanelWidget::geoDataRowChanged);
    tstSelectRows(panel, selected);
    // Has to exist before the click, as the warning is a modal box that would otherwise wait for a
    // user. It also keeps the titles and texts for the checks below.
    ModalAnswerer answerer;
    QTest::mouseClick(up ? panel->upButton() : panel->downButton(), Qt::LeftButton);
    QStringList expected;
    for (const QString &t : order)
        expected << (t == "A" ? tstSecTag(m_a) : t == "B" ? tstSecTag(m_b) : t);
    QCOMPARE(panel->tags(), expected);
    QCOMPARE(tstSelectedRows(panel), selectedAfter);
    if (warned) {
        QCOMPARE(answerer.titles, QStringList{"Aviso"});
        QCOMPARE(answerer.texts, QStringList{"Para modificar a ordem de desenho, um dado geográfico deve estar "
                                             "selecionado no painel."});
    } else {
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    }
    // An order equal to the starting one means that nothing moved, and then the delay timer must
    // not have been started.
    const bool moved = expected != QStringList{"forma", "valores", tstSecTag(m_a), tstSecTag(m_b)};
    QCOMPARE(panel->rowChangeTimer()->isActive(), moved);
    // Right after the click nothing has been told, even when rows moved: the signal waits for the
    // timer.
    QCOMPARE(rowChanged.count(), 0);
    if (moved)
        QTRY_COMPARE_WITH_TIMEOUT(rowChanged.count(), 1, 60000);
}

// Each click has to restart the delay, so that a run of clicks gives one signal and one reordering
// of the map.
void TstDisplayViewerGeoPanels::quickClicksTellOnce()
{
    auto map = viewer({m_a, m_b});
    // Shows the shape before the spies are made: it needs a series whose level can be read at the
    // end, and its own display change must not be counted.
    map->setGeoDataVisible("forma", true);
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    QCOMPARE(panel->rowChangeTimer()->interval(), 500);
    QVERIFY(panel->rowChangeTimer()->isSingleShot());
    QSignalSpy rowChanged(panel, &DisplayViewerGeoPanelWidget::geoDataRowChanged);
    QSignalSpy displayChanged(map.get(), &DisplayViewerWidget::displayChanged);
    tstSelectRows(panel, {3});
    QElapsedTimer clock;
    clock.start();
    // Section B climbs to the top in three clicks, 100 ms apart; the order is told once.
    for (int i = 0; i < 3; ++i) {
        // The selection follows the row, so the same button can be clicked again: B goes 3 to 2, 2
        // to 1, 1 to 0.
        QTest::mouseClick(panel->upButton(), Qt::LeftButton);
        QTest::qWait(100);
    }
    QCOMPARE(panel->rowOfTag(tstSecTag(m_b)), 0);
    QCOMPARE(rowChanged.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rowChanged.count(), 1, 60000);
    // About 500 ms after the last click, not after the first.
    QVERIFY2(clock.elapsed() >= 200 + 450, qPrintable(QString::number(clock.elapsed())));
    // Longer than the delay, so a second signal still under way would show up in the next check.
    QTest::qWait(700);
    QCOMPARE(rowChanged.count(), 1);
    // The levels follow the legend rows: the new top row takes 0, the shape below -1.
    QCOMPARE(map->geoSeriesOf("forma").first()->level(), -1);
    QCOMPARE(displayChanged.count(), 1);
}

// Sends the list's own drop signal in place of a real mouse drag. The panel must pass it on within
// the same call, without starting the timer that the buttons use.
void TstDisplayViewerGeoPanels::dropTellsAtOnce()
{
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    QSignalSpy rowChanged(panel, &DisplayViewerGeoPanelWidget::geoDataRowChanged);
    emit panel->list()->geoItensDropped();
    QCOMPARE(rowChanged.count(), 1);
    QVERIFY(!panel->rowChangeTimer()->isActive());
}

void TstDisplayViewerGeoPanels::movedRowDrawsOver()
{
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    tstShortenRowDelay(panel);
    panel->setItemChecked("forma", true);
    panel->setItemChecked("valores", true);
    // value(0) gives null for an empty list, which the check below reports, where first() would
    // not be allowed.
    SgSeries *shape = map->geoSeriesOf("forma").value(0);
    MapImage *raster = map->mapImageOf("valores");
    QVERIFY(shape && raster);
    // A level is the row number negated: row 0 has level 0, row 1 has level -1, and the higher
    // level is drawn later, on top.
    QCOMPARE(shape->level(), 0);
    QCOMPARE(raster->level(), -1);
    QVERIFY(geoMapDrawIndex(map.get(), raster) < geoMapDrawIndex(map.get(), shape));
    tstSelectRows(panel, {1});
    QTest::mouseClick(panel->upButton(), Qt::LeftButton);
    // The map is reordered when the delayed signal comes, not at the click. The minute is only an
    // upper limit; the wait ends as soon as the level changes.
    QTRY_COMPARE_WITH_TIMEOUT(raster->level(), 0, 60000);
    QCOMPARE(shape->level(), -1);
    QVERIFY(geoMapDrawIndex(map.get(), raster) > geoMapDrawIndex(map.get(), shape));
    QCOMPARE(map->layerOrder(), (QStringList{"valores", "forma"}));
    // The wells stay over every layer.
    QVERIFY(geoMapDrawIndex(map.get(), map->wellSeries()) > geoMapDrawIndex(map.get(), raster));
}

void TstDisplayViewerGeoPanels::tickingShowsAndHides()
{
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    // The signal has two forms with the same name. This one carries the tag and the new state; the
    // form with the tag alone is watched in tickingAShownRowSaysNothing().
    QSignalSpy visible(panel, qOverload<const QString &, bool>(&DisplayViewerGeoPanelWidget::geoDataVisibilityChanged));
    panel->setItemChecked("valores", true);
    QVERIFY(map->isTagShown("valores"));
    QVERIFY(map->mapImageOf("valores"));
    panel->setItemChecked(tstSecTag(m_a), true);
    QVERIFY(map->isTagShown(tstSecTag(m_a)));
    QCOMPARE(visible.count(), 2);
    panel->setItemChecked("valores", false);
    QVERIFY(!map->isTagShown("valores"));
    QVERIFY(!map->mapImageOf("valores"));
    QCOMPARE(visible.last().at(1).toBool(), false);
    // The viewer's own changes tick the row without a second round.
    map->setGeoDataVisible("forma", true);
    QCOMPARE(tstChecked(panel), (QStringList{"forma", tstSecTag(m_a)}));
    // Still the three changes made through the panel: "valores" on, section A on, "valores" off.
    // setGeoDataVisible() ticked the row without adding a fourth.
    QCOMPARE(visible.count(), 3);
}

void TstDisplayViewerGeoPanels::tickingAShownRowSaysNothing()
{
    auto map = viewer({m_a});
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    QSignalSpy visible(panel, qOverload<const QString &>(&DisplayViewerGeoPanelWidget::geoDataVisibilityChanged));
    QListWidgetItem *item = panel->itemOfTag(tstSecTag(m_a));
    // Another role of the row changes: its tick is what the map shows.
    item->setText("Renomeada");
    QCOMPARE(visible.count(), 0);
    // Calls the handler directly with a tick that already agrees with the map. It must compare the
    // two and stay silent, or a mere text change would load the layer again.
    panel->itemChanged(item);
    QCOMPARE(visible.count(), 0);
}

void TstDisplayViewerGeoPanels::failedLayerIsUnticked()
{
    // The key is known but its file does not exist, so the failure comes when the layer is ticked
    // and not when it joins the list.
    m_registry->paths.insert("sumida", m_dir.filePath("no-such-file.shp"));
    m_geo->addGeoData(0, "Sumida", geoMapUtmWkt(), "sumida", {}, QString(), 3, QString(), QString());
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    // Added before the viewer opens, the data takes its place in list order, after the other GIS
    // data and above the sections.
    QCOMPARE(panel->rowOfTag("sumida"), 2);
    panel->setItemChecked("sumida", true);
    QVERIFY(!m_warnings.isEmpty());
    QVERIFY(!map->isTagShown("sumida"));
    // The tick is taken back after the failed load, so that the legend does not claim a layer the
    // map lacks.
    QCOMPARE(panel->itemOfTag("sumida")->checkState(), Qt::Unchecked);
}

void TstDisplayViewerGeoPanels::sectionAddedAtTheBottom()
{
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    QAbstractItemModelTester tester(panel->list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Added while the viewer is open, a section is ticked and drawn at once, unlike the sections
    // found at opening, which are ticked only when passed in.
    const PdmSharedSection c = addSection("Seção C");
    QCOMPARE(panel->rowOfTag(tstSecTag(c)), 4);
    QCOMPARE(panel->itemOfTag(tstSecTag(c))->checkState(), Qt::Checked);
    QVERIFY(map->isTagShown(tstSecTag(c)));
    // GIS data added later joins at the top, drawn over what was there (a map under an opaque
    // GeoTIFF would not be seen), unticked; the section keeps its place under the others.
    m_geo->addGeoData(1, "Verde", geoMapUtmWkt(), "verde", {}, QString(), 4, QString(), QString());
    QCOMPARE(panel->rowOfTag("verde"), 0);
    // The new top row pushes the section from 4 to 5.
    QCOMPARE(panel->rowOfTag(tstSecTag(c)), 5);
    QCOMPARE(panel->itemOfTag("verde")->checkState(), Qt::Unchecked);
}

void TstDisplayViewerGeoPanels::sectionRemovedAndRenamed()
{
    auto map = viewer({m_a});
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    m_a->setName("Nova");
    QCOMPARE(panel->itemOfTag(tstSecTag(m_a))->text(), QStringLiteral("Nova"));
    m_geo->setNameAt(0, "Contorno");
    QCOMPARE(panel->itemOfTag("forma")->text(), QStringLiteral("Contorno"));
    const QString tag = tstSecTag(m_a);
    // m_a still holds the section here, so the row has to go because the project dropped it, not
    // because the object died.
    m_f->root->removeSection(PdmSectionHandle(m_a));
    QCOMPARE(panel->rowOfTag(tag), -1);
    QVERIFY(!map->isTagShown(tag));
    // Index 0 is the shape, now called "Contorno"; its tag is still "forma", as the rename did not
    // touch the key.
    m_geo->removeGeoData(m_geo->getGroupRefAt(0));
    QCOMPARE(panel->rowOfTag("forma"), -1);
    QCOMPARE(panel->tags(), (QStringList{"valores", tstSecTag(m_b)}));
}

// "GIS1", "SEC_A" and "BOTH" are replaced by real ids in ids(), as these are not known before
// init(). An empty tag means that no row is found.
void TstDisplayViewerGeoPanels::ids_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("tag");
    QTest::newRow("not a number") << "abc" << QString();
    QTest::newRow("negative") << "-1" << QString();
    QTest::newRow("unknown") << "987654" << QString();
    QTest::newRow("GIS data") << "GIS1" << "valores";
    QTest::newRow("section") << "SEC_A" << "A";
    // The old plain ids are ambiguous: a section wins.
    QTest::newRow("section and GIS data") << "BOTH" << "A";
}

void TstDisplayViewerGeoPanels::ids()
{
    QFETCH(QString, id);
    QFETCH(QString, tag);
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    const QString sectionId = m_a->id().toString();
    const QString gisId = QString::number(m_geo->getIdAt(1));
    if (id == "GIS1")
        id = gisId;
    else if (id == "SEC_A")
        id = sectionId;
    else if (id == "BOTH") {
        // The last argument forces the id of the new data to that of section A, so one number now
        // names two rows. The layer is not ticked, so its key needs no file in the registry.
        m_geo->addGeoData(0, "Mesma", geoMapUtmWkt(), "mesma", {}, QString(), 3, QString(), QString(),
                          sectionId.toInt());
        // Makes sure the list really took the given id; otherwise the clash would not exist and
        // the check below would prove nothing.
        QCOMPARE(m_geo->getIdAt(2), sectionId.toInt());
        id = sectionId;
    }
    QCOMPARE(panel->tagOfId(id), tag == "A" ? tstSecTag(m_a) : tag);
    QStringList ids;
    panel->appendIdOfTag(tstSecTag(m_a), &ids);
    panel->appendIdOfTag("valores", &ids);
    // Ids are added at the end in the order of the calls, as plain numbers that do not say whether
    // they name a section or GIS data.
    QCOMPARE(ids, (QStringList{sectionId, gisId}));
}

void TstDisplayViewerGeoPanels::panelOrderApplied()
{
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    const QStringList before = panel->panelOrderIds();
    QCOMPARE(before.size(), 4);
    // An empty order, as when nothing was stored, leaves the rows alone.
    panel->applyPanelOrder({});
    QCOMPARE(panel->panelOrderIds(), before);
    // The stored rows go to the top in their order; unknown ids are skipped.
    panel->applyPanelOrder({m_b->id().toString(), "x", "424242", before.at(1)});
    // Section B and "valores" were named and come first; "x" is no number and 424242 names no row.
    // The rows left over, "forma" and section A, follow in their former order.
    QCOMPARE(panel->tags(), (QStringList{tstSecTag(m_b), "valores", "forma", tstSecTag(m_a)}));
    panel->setCheckStates({"valores", tstSecTag(m_a)});
    QCOMPARE(tstChecked(panel), (QStringList{"valores", tstSecTag(m_a)}));
    // Silently: the map is not asked.
    QVERIFY(!map->isTagShown("valores"));
}

void TstDisplayViewerGeoPanels::selectedData()
{
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    QSignalSpy selection(panel, &DisplayViewerGeoPanelWidget::geoDataSelectionChanged);
    tstSelectRows(panel, {1, 3});
    // At least one and not exactly one, as the helper selects row by row; the last signal carries
    // the final selection.
    QVERIFY(selection.count() >= 1);
    QStringList last = selection.last().at(0).toStringList();
    // The order of the tags within the signal is not part of the check, so both lists are sorted.
    last.sort();
    QStringList expected{"valores", tstSecTag(m_b)};
    expected.sort();
    QCOMPARE(last, expected);
    // The selection is split by kind: row 1 comes back as GIS data, and row 3 as a section in the
    // next check.
    QCOMPARE(map->selectedGeoData(), QList<PdmSharedGroupIndexRef>{m_geo->getGroupRefAt(1)});
    QCOMPARE(map->selectedSections(), QList<PdmSharedSection>{m_b});
    // The context menu's action is on only for a single row.
    QAction style("Estilo...", nullptr);
    map->setPanelContextAction({&style});
    QCOMPARE(panel->contextMenu()->actions(), QList<QAction *>{&style});
    QTimer::singleShot(0, panel->contextMenu(), &QMenu::close);
    // The timer set just before closes the menu on the first turn of an event loop, the menu's own
    // included, so the test does not hang on an open menu. The action's state is set as the menu
    // is requested, which is why it is read only afterwards.
    panel->geoListMenuRequested(QPoint());
    QVERIFY(!style.isEnabled());
    tstSelectRows(panel, {1});
    QTimer::singleShot(0, panel->contextMenu(), &QMenu::close);
    panel->geoListMenuRequested(QPoint());
    QVERIFY(style.isEnabled());
}

// "verde" is added before the viewer opens, so the rows here are 0 "forma", 1 "valores", 2
// "verde", 3 section A and 4 section B.
void TstDisplayViewerGeoPanels::mapLegendTexts_data()
{
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("table");
    QTest::newRow("nothing") << Rows{} << QStringList{} << "Selecionar um dado geográfico." << false;
    // Two selected rows give the same text as none: the legend describes exactly one layer.
    QTest::newRow("two rows") << Rows{0, 1} << QStringList{} << "Selecionar um dado geográfico." << false;
    QTest::newRow("section") << Rows{3} << QStringList{} << "O dado geográfico 'Seção A' não é do tipo mapa."
                             << false;
    QTest::newRow("shape") << Rows{0} << QStringList{"forma"} << "O dado geográfico 'Forma' não é do tipo mapa."
                           << false;
    // The raster is selected but not ticked; the legend asks for a visible map before it shows any
    // classes.
    QTest::newRow("raster not shown") << Rows{1} << QStringList{} << "O mapa 'Valores' não está visivel." << false;
    QTest::newRow("raster shown") << Rows{1} << QStringList{"valores"} << "Nome:\tValores\nUnidade:\tm" << true;
    QTest::newRow("colours of its own") << Rows{2} << QStringList{"verde"}
                                        << "O mapa 'Verde' não possue dados de escala." << false;
}

void TstDisplayViewerGeoPanels::mapLegendTexts()
{
    QFETCH(Rows, selected);
    QFETCH(QStringList, ticked);
    QFETCH(QString, text);
    QFETCH(bool, table);
    m_geo->addGeoData(1, "Verde", geoMapUtmWkt(), "verde", {}, QString(), 4, QString(), QString());
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    DisplayViewerMapPanelWidget *legend = map->mapPanel();
    for (const QString &tag : ticked)
        panel->setItemChecked(tag, true);
    // Without this check a layer that failed to load would pass for one that is merely not
    // visible.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    // Selected after the ticking, because ticking a map of values may move the selection by
    // itself.
    tstSelectRows(panel, selected);
    QCOMPARE(legend->legendText()->toPlainText(), text);
    QCOMPARE(!legend->legendTable()->isHidden(), table);
    if (!table)
        return;
    SgColorScale *scale = m_geo->cachedMapLoader("valores")->colorScale();
    QVERIFY(scale);
    QTableWidget *cells = legend->legendTable();
    QCOMPARE(cells->rowCount(), scale->numDivs());
    QCOMPARE(cells->columnCount(), 4);
    // The first and the last class stand for the rest. Row i runs from limit i to limit i + 1, so
    // n classes need n + 1 limits, and the last row is the one that reads limit n.
    for (int i : {0, scale->numDivs() - 1}) {
        const SgColor c = scale->colorOfDivision(i);
        QCOMPARE(cells->item(i, 0)->background().color(), QColor(c.r(), c.g(), c.b()));
        QCOMPARE(cells->item(i, 1)->text(), QString::fromStdString(scale->formatValue(i)));
        QCOMPARE(cells->item(i, 1)->text(), m_geo->cachedMapLoader("valores")->colorScaleText(i));
        QCOMPARE(cells->item(i, 2)->text(), QStringLiteral("a"));
        QCOMPARE(cells->item(i, 3)->text(), QString::fromStdString(scale->formatValue(i + 1)));
        QCOMPARE(cells->item(i, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        // Enabled and nothing else: the cells can be neither selected nor edited.
        QCOMPARE(cells->item(i, 1)->flags(), Qt::ItemIsEnabled);
        QCOMPARE(cells->rowHeight(i), 20);
    }
    // The labels run through the values of the map (0 up to 99 + 1000 × 99).
    double low = 0, high = 0;
    scale->limits(&low, &high);
    QVERIFY2(low <= 10 && high >= 99099, qPrintable(QStringLiteral("%1 %2").arg(low).arg(high)));
}

void TstDisplayViewerGeoPanels::mapLegendFollowsTicks()
{
    auto map = viewer();
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    DisplayViewerMapPanelWidget *legend = map->mapPanel();
    panel->setItemChecked("valores", true);
    tstSelectRows(panel, {1});
    QVERIFY(!legend->legendTable()->isHidden());
    // Unticking the selected map takes the table away; ticking it again brings it back.
    panel->itemOfTag("valores")->setCheckState(Qt::Unchecked);
    QCOMPARE(legend->legendText()->toPlainText(), QStringLiteral("O mapa 'Valores' não está visivel."));
    QVERIFY(legend->legendTable()->isHidden());
    panel->itemOfTag("valores")->setCheckState(Qt::Checked);
    // The selection was left alone throughout, so the tick by itself is enough to bring the table
    // back.
    QVERIFY(!legend->legendTable()->isHidden());
    // A new name is shown at once.
    m_geo->setNameAt(1, "Profundidade");
    QCOMPARE(legend->legendText()->toPlainText(), QStringLiteral("Nome:\tProfundidade\nUnidade:\tm"));
}

void TstDisplayViewerGeoPanels::mapLegendModeSwitchesTheTip()
{
    auto map = viewer();
    auto *tasks = dynamic_cast<SgtTaskManagerBase *>(map->graphic()->graphic()->taskManager());
    QVERIFY(tasks);
    // The tip task is registered under key 1; the cast gives null for any other kind of task, and
    // the check stops the test there.
    auto *tip = dynamic_cast<PdmvTaskGeoTip *>(tasks->taskFor(1));
    QVERIFY(tip);
    QSignalSpy mode(map.get(), &DisplayViewerGeoWidget::tipModeChanged);
    map->geoPanel()->mapLegendButton()->click();
    QVERIFY(!map->mapPanel()->isHidden());
    // The tip's mode goes with the panel: 1 while the map legend is open, 0 once it is closed.
    QCOMPARE(tip->mapMode(), 1);
    map->geoPanel()->mapLegendButton()->click();
    QVERIFY(map->mapPanel()->isHidden());
    QCOMPARE(tip->mapMode(), 0);
    // One signal for each of the two clicks, the first carrying mode 1.
    QCOMPARE(mode.count(), 2);
    QCOMPARE(mode.at(0).at(0).toInt(), 1);
}

void TstDisplayViewerGeoPanels::tickedMapShowsItsLegend_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("legend");
    QTest::newRow("interpolated map") << "valores" << true;
    QTest::newRow("picture of its own colours") << "verde" << false;
    QTest::newRow("shape") << "forma" << false;
}

// Ticking a map of values by its box (which selects nothing) opens the map legend on it, with its
// colour classes drawn; other data leave the legend and the selection as they were.
void TstDisplayViewerGeoPanels::tickedMapShowsItsLegend()
{
    QFETCH(QString, tag);
    QFETCH(bool, legend);
    m_geo->addGeoData(1, "Verde", geoMapUtmWkt(), "verde", {}, QString(), 4, QString(), QString());
    auto map = viewer();
    map->resize(900, 700);
    map->show();
    // The colours are read from a grab of the table further down, so the window has to be on
    // screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(map.get()));
    DisplayViewerGeoPanelWidget *panel = map->geoPanel();
    DisplayViewerMapPanelWidget *mapLegend = map->mapPanel();
    QVERIFY(mapLegend->isHidden());
    // Selects another row first, so that a selection moved by the tick can be told from one that
    // was left alone.
    tstSelectRows(panel, {0});
    panel->setItemChecked(tag, true);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QVERIFY(map->isTagShown(tag));
    QCOMPARE(!mapLegend->isHidden(), legend);
    QCOMPARE(panel->mapLegendButton()->isChecked(), legend);
    if (!legend) {
        QCOMPARE(tstSelectedRows(panel), Rows{0});
        return;
    }
    // Here the tick also moved the selection, from the shape in row 0 to the map in row 1, as the
    // legend follows the selected row.
    QCOMPARE(tstSelectedRows(panel), Rows{1});
    QCOMPARE(mapLegend->legendText()->toPlainText(), QStringLiteral("Nome:\tValores\nUnidade:\tm"));
    QTableWidget *cells = mapLegend->legendTable();
    QVERIFY(!cells->isHidden());
    SgColorScale *scale = m_geo->cachedMapLoader(tag)->colorScale();
    QVERIFY(scale && cells->rowCount() == scale->numDivs());
    // Lets pending layout and paint events run, so that the table has its final size before it is
    // grabbed.
    QCoreApplication::processEvents();
    // The viewport alone, without headers or frame, so its coordinates are those of
    // visualItemRect().
    const QImage shown = cells->viewport()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (int row : {0, 1}) {
        const SgColor c = scale->colorOfDivision(row);
        // The rectangle is in logical pixels and the grab in device pixels: at a ratio of 2 a
        // centre of (20, 10) is the pixel (40, 20).
        const QPoint centre = cells->visualItemRect(cells->item(row, 0)).center() * ratio;
        QCOMPARE(shown.pixelColor(centre).rgb(), QColor(c.r(), c.g(), c.b()).rgb());
    }
}

// Opens, reprojects and closes a viewer four times on the same project, so that anything a closed
// viewer leaves connected meets the changes of the next round.
void TstDisplayViewerGeoPanels::openReloadCloseLoop()
{
    const QString utm23 = geoMapUtmWkt();
    const QString utm22 = spatialReferenceToWkt(spatialReferenceFromEpsg(31982));
    for (int round = 0; round < 4; ++round) {
        auto map = viewer({m_a});
        DisplayViewerGeoPanelWidget *panel = map->geoPanel();
        panel->setItemChecked("forma", true);
        panel->setItemChecked("valores", true);
        map->geoPanel()->mapLegendButton()->setChecked(true);
        tstSelectRows(panel, {1});
        // Kept to show that the new projection brought a new loader and not just a redraw of the
        // old one.
        const GeoDataMapLoaderPtr before = map->mapImageOf("valores")->loader();
        // The GIS data list reloads what the page shows in the new projection.
        m_f->root->setProjection(round % 2 ? utm23 : utm22);
        // Rounds 0 and 2 go to the second projection and rounds 1 and 3 back to the first, so from
        // round 1 on there is always a real change to react to.
        QVERIFY(map->mapImageOf("valores"));
        QVERIFY(map->mapImageOf("valores")->loader() != before);
        // One series and not two: the reload must replace the old shape, not add to it.
        QCOMPARE(map->geoSeriesOf("forma").size(), 1);
        QCOMPARE(tstChecked(panel), (QStringList{"forma", "valores", tstSecTag(m_a)}));
        // The raster stayed selected through the reload, and the legend has to describe the new
        // loader's map.
        QCOMPARE(map->mapPanel()->legendText()->toPlainText(), QStringLiteral("Nome:\tValores\nUnidade:\tm"));
        map->resize(400, 300);
        QVERIFY(!map->grab().isNull());
        // Only in the last round, as the earlier ones need the list for the next viewer.
        if (round == 3) {
            // The list goes while the page is open: the layers and the legend's link with it.
            m_geo.reset();
            // The open viewer must drop its layers by itself when the list is deleted; the grab
            // after it makes the page draw once more without them.
            QVERIFY(!map->mapImageOf("valores"));
            QVERIFY(!map->grab().isNull());
        }
    }
}

// Supplies main() with an application object and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstDisplayViewerGeoPanels)
#include "tst_displayViewerGeoPanels.moc"
