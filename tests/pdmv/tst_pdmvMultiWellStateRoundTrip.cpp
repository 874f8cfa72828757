// A multi-well display with every track kind saves its state and the state reader reads it back:
// the tables "MultiDisplay" would receive, against a committed dump; then with the second well,
// one image and one curve gone from the project, the rest still read, the datum depths paired
// with the wells found. Log headers with a backup axis and a set height, and column titles over a
// marker column, which the display scripts do not make, are swapped in through the toolkit: their
// keys are written and read back.
#include "contextTranslator.h"
#include "pdmvColumnFixture.h"
#include "pdmvLuaDump.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTrackHeaderFixture.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvFillInfo.h"
#include "pdmvGraphic.h"
#include "pdmvImageTrack.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellStateReader.h"
#include "pdmvStateImageSource.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "sgAxe.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgScale.h"
#include "sglLogAxeArea.h"
#include "sglMultiColArea.h"
#include "sglMultiColTextArea.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <lua.hpp>

#include <memory>
#include <vector>

namespace {
// Toolkit userdata by type; log sources by curve and dimension, so the dump names the curves.
QString tstRtDescribe(lua_State *L, int index)
{
    // Toolkit objects are dumped by type name alone, so the text can be compared between runs. A
    // source that is not a log curve's falls through to the null string at the end.
    if (pdmvToolkitAt(L, index, "SglDataSrc"))
        return QStringLiteral("<SglDataSrc>");
    if (auto *s = pdmvToolkit<SgDataSrc>(L, index, "SgDataSrc")) {
        // A curve source is told apart from other SgDataSrc objects by its class, since the type
        // name asked for above is the same for both.
        if (auto *log = dynamic_cast<PdmvLogDataSrc *>(s))
            return QStringLiteral("<SgDataSrc %1 %2>").arg(log->curve()->name()).arg(log->dimension());
    }
    return QString();
}
// The number (from 1) of the first track of that kind of the first well in a state; 0 when none.
int tstRtTrackNumber(const QVariantMap &state, int type)
{
    // The keys count tracks from 1, so the loop runs up to and including the stored count. A state
    // without that count reads as 0, the loop never starts and the answer is 0.
    for (int n = 1; n <= state.value(QStringLiteral("well1_nTrack")).toInt(); ++n) {
        if (state.value(QStringLiteral("well1_track%1_type").arg(n)).toInt() == type)
            return n;
    }
    return 0;
}
} // namespace

// One image known to the project, limits in metres.
class TstRtImages : public PdmvStateImageSource
{
public:
    // The ids that count as present. init() lists "core1" here and missingObjectsLeftOut() empties
    // the list to make the image vanish; the path, cuts and limits below are given for an id
    // whether it is listed or not.
    QStringList names;
    bool hasImage(const QString &imageId) const override { return names.contains(imageId); }
    QString imagePath(const QString &imageId) const override { return QStringLiteral("/img/%1.png").arg(imageId); }
    Cuts imageCuts(const QString &) const override { return Cuts(); }
    // Answers in metres only. For another unit it returns false and leaves both limits as they
    // were; the image id and the depth mode play no part.
    bool imageLimits(const QString &, const Unit &unit, const PdmDepthVisualizationMode &, double *top, double *bottom,
                     QString *) const override
    {
        if (unit.symbol() != QLatin1String("m"))
            return false;
        *top = 1010;
        *bottom = 1020;
        return true;
    }
};

// Writes with one graphic and reads with another: m_display fills a QVariantMap, and read() hands
// that map to the state reader running in m_reader. The wells, curves and marker manager serve
// both sides. Whatever a test removes or swaps stays within that test, because init() builds all
// of it anew.
class TstPdmvMultiWellStateRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before each test function and before each data row, and cleanup() after
    // it, so the three language rows also start from a fresh display.
    void init();
    void cleanup();
    void everyTrackKindReadBack();
    void missingObjectsLeftOut();
    void headerAreasReadBack();
    // Qt Test finds the rows by the _data suffix, so the two names must change together.
    void defaultTitlesFollowTheLanguage_data();
    void defaultTitlesFollowTheLanguage();

private:
    // The tables read from the state over the given wells, ids replaced by names.
    QString read(const QVariantMap &state, const QList<PdmSharedWell> &wells, PdmvMultiWellStateReader::Output *out);
    // Curve and track ids are not fixed text; without this step neither the committed dump nor the
    // searches for names such as "W1.RHOB" could match.
    QString withNames(QString text) const;

    // The first entry's data manager also serves the project, the marker manager, the display and
    // the reader, all through a plain pointer.
    std::vector<PdmvTstWell> m_wells;
    PdmSharedProject m_project;
    std::unique_ptr<PdmMarkerManager> m_markers;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    QSharedPointer<PdmvMultiWellDisplay> m_display;
    std::unique_ptr<PdmvCanvas> m_readCanvas;
    std::unique_ptr<PdmvGraphic> m_reader;
    TstRtImages m_images;
    // GR, RHOB and resistivity of each well, in well order. The same list makes the display and is
    // given to the reader, so a curve taken out between the two is missing for the reader only.
    QList<PdmSharedCurve> m_curves;
    // Saved at the end of init(), before a test has touched the display. Tests that swap a header
    // must save a state of their own.
    QVariantMap m_state;
};

void TstPdmvMultiWellStateRoundTrip::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    // A failure here makes Qt Test skip the test functions, so a wrong configuration directory
    // shows as one message.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvMultiWellStateRoundTrip::init()
{
    // Static because its address is installed and must still be valid after init() returns, while
    // the test itself runs.
    static PdmvColumnStyles styles;
    PdmStyleTextEvaluator::install(&styles);
    PdmvTstPanelOptions panel;
    panel.well.rows = 40;
    panel.well.step = 5.0;
    m_wells = pdmvTstMakePanel(panel);
    // Borrowed from the first well's smart pointer and used until teardown, which is why cleanup()
    // clears m_wells last.
    PdmDataManager *dm = m_wells[0].dm.get();
    m_curves.clear();
    for (const PdmvTstWell &w : m_wells)
        m_curves << w.gr << w.rhob << w.res;
    m_project = dm->createShared(new PdmProject());
    for (const PdmvTstWell &w : m_wells)
        m_project->addWell(PdmWellHandle(w.well));
    m_markers = std::make_unique<PdmMarkerManager>();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_project, dm, nullptr, &message), qPrintable(message));

    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    m_display = m_host->createMultiWellDisplay({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, m_curves, {},
                                               {}, {}, QStringLiteral("MultiWellDisplay"), m_project, dm,
                                               m_markers.get(), QString(), nullptr, nullptr, &message);
    QVERIFY2(m_display, qPrintable(message));
    // The tracks go to the first well only. The track count is asked again on each pass, so each
    // new track gets the next place after those already there.
    for (const char *kind : {"LitoTrack", "IhcTrack", "BioStratTrack", "MarkerTrack", "LayerTrack", "ImageTrack"})
        QVERIFY2(m_display->addTrack(0, QString::fromLatin1(kind), m_display->numTracks(0)), kind);
    const QList<PdmvMultiWellDisplay::SharedTrack> imageTracks = m_display->trackListByType(0, PdmvTrack::ImageType);
    // Calling first() on an empty list is not allowed, so an empty list becomes a null pointer and
    // the check below fails with a message instead of a crash.
    auto *images = imageTracks.isEmpty() ? nullptr : qobject_cast<PdmvImageTrack *>(imageTracks.first().data());
    QVERIFY(images);
    // The id must equal the one put in m_images.names below; that is how the saved image is found
    // again on reading.
    QVERIFY2(images->addImage(QStringLiteral("core1"), QStringLiteral(ZORNA_TEST_DATA "/pdmv/wellMd.png"), message),
             qPrintable(message));
    // GR of the first well filled towards the resistivity, between two values.
    const QList<PdmvMultiWellDisplay::SharedTrack> logs = m_display->trackListByType(0, PdmvTrack::LogType);
    auto *log = logs.isEmpty() ? nullptr : qobject_cast<PdmvLogTrack *>(logs.first().data());
    QVERIFY(log && log->numYAxes() > 0);
    QVERIFY2(log->addLog(m_wells[0].res, 2, &message), qPrintable(message));
    SgSeries *gr = log->yAxe(0)->series().front();
    PdmvFillInfo fill;
    fill.mode = SgLineSeriesFillObject::FILL_CUR;
    // The resistivity was added just above and is taken from the last axis, while GR is on axis 0.
    // addLog() therefore has to run before the fill is set up.
    fill.cur = dynamic_cast<SgLineSeries *>(log->yAxe(log->numYAxes() - 1)->series().front());
    fill.rangeMin = 1010;
    fill.rangeMax = 1100;
    log->setLogFillStyle(gr, fill, true);
    // The filter belongs to the fill object, so it is set after setLogFillStyle(), on the object
    // the series then holds. It limits the fill to values from 60 to 90, while rangeMin and
    // rangeMax above are separate settings.
    if (auto *line = dynamic_cast<SgLineSeries *>(gr)) {
        if (line->fillObject())
            line->fillObject()->setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 60, 90);
    }
    // One depth for each well in display order: 1100, 1160 and 1210. The base well is index 0 here
    // and appears as datumBase=1 in the Lua tables, which count from 1.
    QVERIFY(m_display->setVerticalDatum({1100, 1160, 1210}, 0));
    m_state.clear();
    // The state is saved only after tracks, image, fill and datum are in place, since later
    // changes would not reach m_state. The extra value 90 travels in the same map and comes back
    // as Output::layerTransparency.
    m_display->saveState(m_state, {{QStringLiteral("layerTransparency"), 90}}, -1);

    m_images.names = {QStringLiteral("core1")};
    m_readCanvas = std::make_unique<PdmvCanvas>(nullptr);
    // The reader works in the Lua environment of this second graphic, so the display script is
    // loaded here, before a test calls read().
    m_reader = std::make_unique<PdmvGraphic>(m_readCanvas.get());
    QVERIFY2(m_reader->loadDisplayScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
}

void TstPdmvMultiWellStateRoundTrip::cleanup()
{
    // Users go before what they use: each graphic before the canvas it was built on, the display
    // before its host, the marker manager before the project. The wells go last because they hold
    // the data manager.
    m_reader.reset();
    m_readCanvas.reset();
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
    m_markers.reset();
    m_project.reset();
    m_curves.clear();
    m_wells.clear();
}

QString TstPdmvMultiWellStateRoundTrip::withNames(QString text) const
{
    // The id is replaced together with its quotes, so it matches only as a whole string: the id of
    // the first well's RHOB becomes "W1.RHOB". NPHI and VSH are covered too, although m_curves
    // does not hold them, so a stray one would also show by name.
    for (const PdmvTstWell &w : m_wells) {
        for (const PdmSharedCurve &curve : QList<PdmSharedCurve>{w.gr, w.rhob, w.nphi, w.res, w.vsh})
            text.replace(QLatin1Char('"') + curve->id().toString() + QLatin1Char('"'),
                         QStringLiteral("\"%1.%2\"").arg(w.well->name(), curve->name()));
    }
    // Track ids are the display script's object numbers.
    return text.replace(QRegularExpression(QStringLiteral("trackId=\\d+")), QStringLiteral("trackId=#"));
}

QString TstPdmvMultiWellStateRoundTrip::read(const QVariantMap &state, const QList<PdmSharedWell> &wells,
                                             PdmvMultiWellStateReader::Output *out)
{
    LuaEnv *env = m_reader->luaEnv();
    lua_State *L = env->state();
    // The reader leaves its result on top of the Lua stack, where the dump takes it at index -1.
    // Restoring the height afterwards drops it, so the dump must come before lua_settop().
    const int top = lua_gettop(L);
    const LuaRef display = LuaRef::createTable(env);
    PdmvMultiWellStateReader::Input input;
    input.wells = wells;
    input.curves = m_curves;
    input.dataManager = m_wells[0].dm.get();
    input.layerManager = m_markers->layerManager();
    input.images = &m_images;
    PdmvMultiWellStateReader::read(m_reader.get(), state, display, input, out);
    const QString text = pdmvLuaDump(L, -1, 0, tstRtDescribe);
    lua_settop(L, top);
    return withNames(text);
}

void TstPdmvMultiWellStateRoundTrip::everyTrackKindReadBack()
{
    PdmvMultiWellStateReader::Output out;
    const QString dump = read(m_state, {m_wells[0].well, m_wells[1].well, m_wells[2].well}, &out);
    QCOMPARE(out.wellCount, 3);
    QCOMPARE(out.layerTransparency, 90);
    QVERIFY(out.message.isEmpty());
    const QString path = QStringLiteral(ZORNA_TEST_DATA "/pdmv/multiWellStateRead.txt");
    // One well table a line, so a difference shows where it is.
    const QString lines = QString(dump).replace(QStringLiteral(",[2]={[1]="), QStringLiteral(",\n[2]={[1]="))
                              .replace(QStringLiteral(",[3]={[1]="), QStringLiteral(",\n[3]={[1]="));
    // Only a non-zero number switches this on; an unset variable or a word such as "yes" reads as
    // 0. When it is on, the dump is written first and then compared with itself, so that run does
    // not test the reader's output.
    if (qEnvironmentVariableIntValue("ZORNA_UPDATE_GOLDENS")) {
        // This QFile lives only inside the block. Its destructor closes and flushes the file
        // before the second QFile opens the same path for reading.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(lines.toUtf8() + '\n');
    }
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
    // The file ends with a newline that the dump lacks, so one is added here to match what the
    // update branch writes.
    QCOMPARE(lines + QLatin1Char('\n'), QString::fromUtf8(file.readAll()));
}

void TstPdmvMultiWellStateRoundTrip::missingObjectsLeftOut()
{
    // The second well is no longer given, the image is gone, RHOB of the first well deleted.
    m_images.names.clear();
    // The curve is taken from both places the reader is given, the data manager and the curve
    // list. m_wells still holds the object, so withNames() can go on asking for its id.
    m_wells[0].dm->removeObjectFromMap(m_wells[0].rhob->id());
    m_curves.removeAll(m_wells[0].rhob);
    PdmvMultiWellStateReader::Output out;
    const QString dump = read(m_state, {m_wells[0].well, m_wells[2].well}, &out);
    // The wells found keep the order in which they were given.
    QCOMPARE(out.wells, (QList<PdmSharedWell>{m_wells[0].well, m_wells[2].well}));
    QCOMPARE(out.wellCount, 2);
    QCOMPARE(out.positions.size(), 2);
    QVERIFY(out.message.isEmpty());
    // Of 1100, 1160 and 1210 the middle one must go with its well. Taking the depths by place
    // alone would give 1160 to the third well, which now sits at index 2. The base stays 1 because
    // the first well is still there.
    QVERIFY2(dump.contains(QStringLiteral("datumBase=1,datumDepths={[1]=1100,[2]=1210}")), qPrintable(dump.right(200)));
    // This search means something only because withNames() still knows the removed curve: had its
    // id been left in the tables, it would appear here as W1.RHOB.
    QVERIFY(!dump.contains(QStringLiteral("W1.RHOB")));
    QVERIFY(dump.contains(QStringLiteral("W3.RHOB")));
    // The track that held the image is not dropped with it; it is read with no curves and an image
    // count of 0.
    QVERIFY(dump.contains(QStringLiteral("curves={},headerColor=<SgColor>,imageCount=0,subtitle=\"\",")));
    QVERIFY(!dump.contains(QStringLiteral("core1")));
    QVERIFY(!dump.contains(QStringLiteral("W2.")));
    // The well tables are the first and the third well's, closed up.
    QVERIFY(dump.startsWith(QStringLiteral("{[1]={[1]=")));
    QVERIFY(dump.contains(QStringLiteral(",[2]={[1]=")));
    QVERIFY(!dump.contains(QStringLiteral(",[3]={[1]=")));
}

void TstPdmvMultiWellStateRoundTrip::headerAreasReadBack()
{
    const QList<PdmvMultiWellDisplay::SharedTrack> logs = m_display->trackListByType(0, PdmvTrack::LogType);
    const QList<PdmvMultiWellDisplay::SharedTrack> markers = m_display->trackListByType(0, PdmvTrack::MarkerType);
    auto *log = logs.isEmpty() ? nullptr : qobject_cast<PdmvLogTrack *>(logs.first().data());
    PdmvTrack *marker = markers.isEmpty() ? nullptr : markers.first().data();
    // Two axes are expected, GR and the resistivity added in init(); the checks of the axe0 and
    // axe1 keys below depend on that.
    QVERIFY(log && marker && log->numYAxes() == 2);
    SgArea *logTitle = log->headerArea();
    SgArea *markerTitle = marker->headerArea();
    auto *columns = dynamic_cast<SglMultiColArea *>(marker->plotArea());
    QVERIFY(logTitle && markerTitle && columns);

    // GR's header row as the script makes it: shown by its limits, its title vertical, a
    // logarithmic backup axis from 1 to 1000 with minor ticks; the header 31.5 mm high.
    log->setLogAxeBackup(log->yAxe(0), true, 1, 1000);
    QString error;
    // The script counts axes from 1, so axis 1 here is yAxe(0) and its keys start with axe0. The
    // backup axis is switched on just before, then given its scale. The Lua assert turns a refused
    // header height into a script error, which ends up in the message.
    QVERIFY2(pdmvTstTrackScript(log,
                                QStringLiteral("track:setLogAxeHeader(1, 2, true) "
                                               "track:setLogAxeBackupScale(1, {backupLog = true, backupShowMinor = true, "
                                               "backupScaleMode = false, backupStep = 10}) "
                                               "assert(track:setHeaderHeight(31.5))"),
                                &error),
             qPrintable(error));
    QVERIFY(log->headerArea()->inherits("SglLogAxeArea"));
    // Off the graphic: the column titles are read, never drawn.
    SglMultiColTextArea titles(nullptr, "Header", markerTitle->left(), markerTitle->right(), markerTitle->bottom(),
                               markerTitle->top(), "Topos", columns);
    titles.setShowColumnTitles(true);
    // Column 0 here is written under col1 in the state, as columns are counted from 1 in the keys.
    titles.setColumnTitle(0, "Marcadores 'A'");
    titles.setColumnVerticalTitle(0, true);
    // The track now points to an object on this function's stack. No check may stand between this
    // call and the one that puts markerTitle back, because a failed check returns at once and
    // would leave the track with a dangling header.
    pdmvTstSetHeaderArea(marker, &titles);
    QVariantMap state;
    m_display->saveState(state, {}, -1);
    pdmvTstSetHeaderArea(marker, markerTitle);

    // The track number is looked up in the state, not assumed; with the log track in second place
    // the prefix would be "well1_track2_".
    const QString l = QStringLiteral("well1_track%1_").arg(tstRtTrackNumber(state, PdmvTrack::LogType));
    QCOMPARE(state.value(l + QStringLiteral("height")).toDouble(), 31.5);
    QCOMPARE(state.value(l + QStringLiteral("axe0_headerPresentation")).toInt(), int(SglLogAxeArea::LIMITS));
    QCOMPARE(state.value(l + QStringLiteral("axe0_titleVertical")).toBool(), true);
    QCOMPARE(state.value(l + QStringLiteral("axe0_backup")).toBool(), true);
    QCOMPARE(state.value(l + QStringLiteral("axe0_backupLog")).toBool(), true);
    QCOMPARE(state.value(l + QStringLiteral("axe0_backupShowMinor")).toBool(), true);
    QCOMPARE(state.value(l + QStringLiteral("axe0_backupScaleMode")).toBool(), false);
    // Only the presence of this key is checked, not its value; the same holds for the column title
    // font below.
    QVERIFY(state.contains(l + QStringLiteral("axe0_backupInterval")));
    QCOMPARE(state.value(l + QStringLiteral("axe0_backupLeft")).toDouble(), 1.0);
    QCOMPARE(state.value(l + QStringLiteral("axe0_backupRight")).toDouble(), 1000.0);
    // Only the axis with a backup writes its keys; the other is held with the default look.
    QVERIFY(!state.contains(l + QStringLiteral("axe1_backup")));
    QCOMPARE(state.value(l + QStringLiteral("axe1_headerPresentation")).toInt(), int(SglLogAxeArea::SCALE));
    const QString m = QStringLiteral("well1_track%1_").arg(tstRtTrackNumber(state, PdmvTrack::MarkerType));
    QCOMPARE(state.value(m + QStringLiteral("title")).toString(), QStringLiteral("Topos"));
    QCOMPARE(state.value(m + QStringLiteral("showColumnTitles")).toBool(), true);
    QCOMPARE(state.value(m + QStringLiteral("col1_headerColumnTitle")).toString(), QStringLiteral("Marcadores 'A'"));
    QCOMPARE(state.value(m + QStringLiteral("col1_headerColumnTitleVertical")).toBool(), true);
    QVERIFY(state.contains(m + QStringLiteral("headerColumnTitleFont")));

    // Read back: the first well's tables carry them.
    PdmvMultiWellStateReader::Output out;
    const QString dump = read(state, {m_wells[0].well, m_wells[1].well, m_wells[2].well}, &out);
    // The text is cut before the second well's table, so the searches below cannot be satisfied by
    // another well.
    const QString first = dump.left(dump.indexOf(QStringLiteral(",[2]={[1]=")));
    QVERIFY2(first.contains(QStringLiteral("height=31.5")), qPrintable(first));
    // Searches that span two keys rely on the dump writing those keys next to each other in this
    // order, so a new key sorted between them would break the match.
    QVERIFY2(first.contains(QStringLiteral("backup=true,backupInterval=")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("backupLeft=1,")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("backupRight=1000,")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("backupLog=true,")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("backupScaleMode=false,backupShowMinor=true")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("header=2,")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("headerColumnTitle=\"Marcadores 'A'\",headerColumnTitleVertical=true")),
             qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("showColumnTitles=true")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("title=\"Topos\"")), qPrintable(first));
    // The wells whose headers are the scripts' own have none of it.
    QVERIFY(!dump.mid(first.size()).contains(QStringLiteral("backup=")));
}

void TstPdmvMultiWellStateRoundTrip::defaultTitlesFollowTheLanguage_data()
{
    // The columns follow the round trip: language while saving, title on screen, title in the
    // state, language while reading, title read. Each row must give its values in this order.
    QTest::addColumn<bool>("savedInEnglish");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("readInEnglish");
    QTest::addColumn<QString>("reopened");
    QTest::newRow("Portuguese default, reopened in English")
        << false << QString("Marcadores") << QString("Marcadores") << true << QString("EN Marcadores");
    // The state must hold the untranslated text: "EN Camadas" on screen is stored as "Camadas" and
    // reads as "Camadas" once the translator is gone. The layer default is tried on the marker
    // track here, as is every row.
    QTest::newRow("English default, reopened in Portuguese")
        << true << QString("EN Camadas") << QString("Camadas") << false << QString("Camadas");
    // A title that matches neither default must pass through both steps without gaining the "EN "
    // prefix.
    QTest::newRow("the user's own title stays")
        << false << QString("Topos") << QString("Topos") << true << QString("Topos");
}

// The marker and layer tracks' default titles follow the session's language when a page is
// reopened ("Marcadores" stayed Portuguese in English); a title of the user's own stays.
void TstPdmvMultiWellStateRoundTrip::defaultTitlesFollowTheLanguage()
{
    QFETCH(bool, savedInEnglish);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(bool, readInEnglish);
    QFETCH(QString, reopened);
    const QList<PdmvMultiWellDisplay::SharedTrack> markers = m_display->trackListByType(0, PdmvTrack::MarkerType);
    PdmvTrack *marker = markers.isEmpty() ? nullptr : markers.first().data();
    QVERIFY(marker);
    SgArea *markerTitle = marker->headerArea();
    auto *columns = dynamic_cast<SglMultiColArea *>(marker->plotArea());
    QVERIFY(markerTitle && columns);
    // Installed separately around the save and around the read, so the two languages can differ
    // within one row.
    ContextTranslator english("luaContext");
    if (savedInEnglish)
        QCoreApplication::installTranslator(&english);
    SglMultiColTextArea titles(nullptr, "Header", markerTitle->left(), markerTitle->right(), markerTitle->bottom(),
                               markerTitle->top(), shown.toStdString(), columns);
    // As in headerAreasReadBack(), the title area is on the stack and must be swapped out again
    // before the first check that could return early.
    pdmvTstSetHeaderArea(marker, &titles);
    QVariantMap state;
    m_display->saveState(state, {}, -1);
    pdmvTstSetHeaderArea(marker, markerTitle);
    // Removed before the next check, so a failing row cannot leave English on for the next one. If
    // it was never installed, Qt simply returns false.
    QCoreApplication::removeTranslator(&english);
    const QString m = QStringLiteral("well1_track%1_").arg(tstRtTrackNumber(state, PdmvTrack::MarkerType));
    QCOMPARE(state.value(m + QStringLiteral("title")).toString(), stored);

    // The title is translated while the tables are being read, so the translator has to be in
    // place before read() and may go as soon as the dump is made.
    if (readInEnglish)
        QCoreApplication::installTranslator(&english);
    PdmvMultiWellStateReader::Output out;
    const QString dump = read(state, {m_wells[0].well, m_wells[1].well, m_wells[2].well}, &out);
    QCoreApplication::removeTranslator(&english);
    const QString first = dump.left(dump.indexOf(QStringLiteral(",[2]={[1]=")));
    QVERIFY2(first.contains(QStringLiteral("title=\"%1\"").arg(reopened)), qPrintable(first));
}

// The macro creates the application object that the canvases and the installed translators need.
// The moc file is included below because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_MAIN(TstPdmvMultiWellStateRoundTrip)
#include "tst_pdmvMultiWellStateRoundTrip.moc"
