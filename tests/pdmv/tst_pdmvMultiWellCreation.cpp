// What a multi-well creation hands to the display script's "MultiDisplay": the order asked for,
// the wells kept (one that gives no table never hides the next), the curves and the marker and
// layer columns a display shows, the positions and their data source, the template's display
// colour and axis format, and the failures, each leaving the display shown before as it was.
#include "pdmvTstWellRow.h"

#include "luaEnv.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"
#include "pdmStyleObject.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrack.h"
#include "pdmSection.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgVectorDataSrc.h"

#include <lua.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// What the wrapped "MultiDisplay" was given, per call.
struct TstMultiCall
{
    // The first argument as the script received it. It also bounds the walk over the well tables,
    // since the length Lua reports for a table with a gap cannot be relied on.
    int n = 0;
    // One entry for each index from 1 to n; a slot that holds no table is recorded as "<hole>", so
    // a gap shows up in the comparison instead of shortening the list.
    QStringList titles;
    // Per well: the curve ids of its track entries, in track order.
    QList<QStringList> curveIds;
    // Per well: its marker and layer columns as "marker:<filter>" and "layer:<filter>".
    QList<QStringList> columns;
    // Whether a well's table still carries a displayColor of its own. Holes add nothing here or to
    // wellAxeFormat, so these two lists line up with titles only when there is no hole.
    QList<bool> wellColor;
    QList<QString> wellAxeFormat;
    // Invalid when the field is absent, which keeps "not set" apart from an explicit false.
    QVariant includeDepthTrack;
    QString positionType;
    // The Lua type of the field, not its value: a colour given as text is recorded as "string", an
    // absent one as an empty string.
    QString displayColor;
    QString masterAxeFormat;
    // tstMulti overwrites both, and a Lua value that is not a number is recorded as 0.
    double start = -1, stop = -1;
    QList<double> positions;
    // An empty text handed over stays empty, while nil or a table becomes "<not text>"; comparing
    // with QString() therefore also checks that some text was passed.
    QString posUnit;
    // Read back from the data source object in the seventh argument; both stay empty when that
    // argument yields no source.
    QList<double> sourceX, sourceY;
};
// Global because tstMulti is a plain C function called by Lua and has no test object to write to.
// init() empties it before each test row, and tests that create more than one display also clear
// it or count on from there.
QList<TstMultiCall> tstCalls;

// Gives a field as "<type>:<text>", so 0 becomes "number:0" and the text "topo" becomes
// "string:topo". An absent field gives an empty string, so isEmpty() tests for presence even when
// the value itself is empty or has no text form. Callers drop the type with section(':', 1), which
// keeps later colons in the text.
QString tstField(lua_State *L, int index, const char *name)
{
    lua_getfield(L, index, name);
    const QString text = lua_isnil(L, -1) ? QString() : QString::fromUtf8(luaL_typename(L, -1)) + QLatin1Char(':') +
                                                              QString::fromUtf8(lua_tostring(L, -1));
    // Removes the value pushed by lua_getfield, so the caller's stack is as it was before the
    // call.
    lua_pop(L, 1);
    return text;
}

// TstMulti(n, t, start, stop, positions, posUnit, source)
int tstMulti(lua_State *L)
{
    TstMultiCall call;
    call.n = int(lua_tointeger(L, 1));
    for (int i = 1; lua_istable(L, 2) && i <= call.n; ++i) {
        lua_rawgeti(L, 2, i);
        // Kept as an absolute index, because the pushes below would shift a negative one.
        const int well = lua_gettop(L);
        QStringList ids;
        QStringList columns;
        if (lua_istable(L, well)) {
            call.titles << tstField(L, well, "title").section(QLatin1Char(':'), 1);
            call.wellColor << !tstField(L, well, "displayColor").isEmpty();
            call.wellAxeFormat << tstField(L, well, "masterAxeFormat").section(QLatin1Char(':'), 1);
            // Tracks are the array part of the well table; named fields such as title are not
            // counted by lua_objlen.
            for (int t = 1; t <= int(lua_objlen(L, well)); ++t) {
                lua_rawgeti(L, well, t);
                lua_getfield(L, -1, "curves");
                // The condition is evaluated again before each pass with the curves table on top
                // of the stack, which holds because each pass pops the entry it pushed. A track
                // without curves is skipped by the same test.
                for (int c = 1; lua_istable(L, -1) && c <= int(lua_objlen(L, -1)); ++c) {
                    lua_rawgeti(L, -1, c);
                    // Log entries: an id and a dimension.
                    const int entry = lua_gettop(L);
                    const QString semantic = lua_istable(L, entry) ? tstField(L, entry, "semantic") : QString();
                    // The dimension's value does not matter, only that it is there: dimension 0
                    // reads as "number:0" and so still counts as a log entry. Several dimensions
                    // of one curve add its id several times.
                    if (lua_istable(L, entry) && !tstField(L, entry, "dim").isEmpty())
                        ids << tstField(L, entry, "id").section(QLatin1Char(':'), 1);
                    else if (semantic == QLatin1String("string:markerdata")
                             || semantic == QLatin1String("string:layerdata"))
                        columns << semantic.mid(7).chopped(4) + QLatin1Char(':')
                                       + tstField(L, entry, "filter").section(QLatin1Char(':'), 1);
                    // Drops the entry, so the curves table is back on top for the loop condition.
                    lua_pop(L, 1);
                }
                // Drops the curves value and the track, leaving the well table on top.
                lua_pop(L, 2);
            }
        } else {
            call.titles << QStringLiteral("<hole>");
        }
        // Added for a hole too, so curveIds and columns can be indexed by the same position as
        // titles.
        call.curveIds << ids;
        call.columns << columns;
        // Cuts the stack back to the seven arguments, whatever the well's branch left on it.
        lua_settop(L, well - 1);
    }
    if (lua_istable(L, 2)) {
        lua_getfield(L, 2, "includeDepthTrack");
        call.includeDepthTrack = lua_isnil(L, -1) ? QVariant() : QVariant(bool(lua_toboolean(L, -1)));
        lua_pop(L, 1);
        call.positionType = tstField(L, 2, "displayPositionType").section(QLatin1Char(':'), 1);
        call.displayColor = tstField(L, 2, "displayColor").section(QLatin1Char(':'), 0, 0);
        call.masterAxeFormat = tstField(L, 2, "masterAxeFormat").section(QLatin1Char(':'), 1);
    }
    call.start = lua_tonumber(L, 3);
    call.stop = lua_tonumber(L, 4);
    for (int i = 1; lua_istable(L, 5) && i <= int(lua_objlen(L, 5)); ++i) {
        lua_rawgeti(L, 5, i);
        call.positions << lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    // lua_isstring also accepts a number, which would be recorded by its digits.
    call.posUnit = lua_isstring(L, 6) ? QString::fromUtf8(lua_tostring(L, 6)) : QStringLiteral("<not text>");
    // A seventh argument that is no such source leaves the recorded coordinates empty, so a test
    // comparing them fails on the list instead of crashing here.
    if (auto *source = pdmvToolkit<SgVectorDataSrc>(L, 7, "SgVectorDataSrc")) {
        for (int i = 0; i < source->count(); ++i) {
            double x = 0, y = 0;
            source->values(i, &x, &y);
            call.sourceX << x;
            call.sourceY << y;
        }
    }
    tstCalls << call;
    // No results are returned to Lua; the wrapper goes on to call the real function itself.
    return 0;
}

// The configuration's script, its MultiDisplay wrapped to report what it gets; the variants
// append their own lines.
const char *const kWrapper = "local realMultiDisplay = MultiDisplay\n"
                             "function MultiDisplay(n, t, start, stop, positions, posUnit)\n"
                             "  TstMulti(n, t, start, stop, positions, posUnit, GetWellPosDataSrc())\n"
                             "  return realMultiDisplay(n, t, start, stop, positions, posUnit)\n"
                             "end\n";
// Folder name and the Lua text appended after the wrapper. Being last, a variant's MultiDisplay
// replaces the wrapper, so nothing is recorded under it. The error is raised with level 0, which
// keeps Lua from putting the script position before the message and lets the test compare the
// whole text.
const char *const kVariants[][2] = {
    {"ok", ""},
    {"missing", "MultiDisplay = nil\n"},
    {"raises", "function MultiDisplay() error('falhou de propósito', 0) end\n"},
    {"number", "function MultiDisplay() return 42 end\n"},
};

// Copies files with their relative paths, making folders as needed, and stops at the first
// failure. QFile::copy does not overwrite, so the target has to be fresh. A source without files
// counts as success; initTestCase then fails when it opens the script, since no folder was made.
bool tstCopyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}
} // namespace

// Each row runs between init() and cleanup() with new wells, canvas and host. A test calls
// create(), the script reports its arguments through tstMulti into tstCalls, and the test compares
// both that record and the returned display. The hooks and the configuration folders are set up
// once for the whole run.
class TstPdmvMultiWellCreation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void orderAskedFor_data();
    void orderAskedFor();
    void curvesOfEachWell_data();
    void curvesOfEachWell();
    void wellWithoutCurvesShowsItsColumns();
    void wellLeftOutKeepsTheNext_data();
    void wellLeftOutKeepsTheNext();
    void positionsAndTheirSource();
    void templateColourAndAxisFormat();
    void trackHeadersShowTheUnit();
    void finishing();
    void failuresKeepTheShownDisplay_data();
    void failuresKeepTheShownDisplay();
    void pagesOfOneCurveKeepTheirStyles();

private:
    bool useVariant(const QString &name);
    QSharedPointer<PdmvMultiWellDisplay> create(const QList<PdmSharedWell> &wells, const QList<PdmSharedCurve> &curves = {},
                                                const QMultiMap<PdmSharedWell, QString> &markers = {},
                                                const QVariantMap &state = {}, const QString &templatePath = {},
                                                QString *error = nullptr, const QList<PdmSharedSection> &sections = {});
    QStringList ids(int well) const;
    // The style of the display's one binding of the curve.
    static PdmvStyleCurveStyle *curveStyle(const QSharedPointer<PdmvMultiWellDisplay> &display,
                                           const PdmSharedCurve &curve);
    // A correlation page of the curve reopened from its state: its mark size and the level it comes from.
    QVariant reopenedMarkSize(const PdmSharedCurve &curve, const QVariantMap &state, int *level);

    // Holds one full configuration folder per variant, named after it; the folders go away with
    // the test object.
    QTemporaryDir m_dir;
    PdmvTstWell m_wells[3];
    // Declared before the host, which is built on a pointer to it, so that the host is destroyed
    // first.
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    // How often the order chooser ran since it was last set to 0.
    int m_orderAsked = 0;
};

void TstPdmvMultiWellCreation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Each variant gets its own copy, so appending to the script never touches the configuration
    // it was copied from.
    for (const auto &variant : kVariants) {
        const QString folder = m_dir.filePath(QLatin1String(variant[0]));
        QVERIFY(tstCopyTree(QStringLiteral(ZORNA_CONFIG_DIR), folder));
        QFile script(folder + QStringLiteral("/displayFunctions.lua"));
        QVERIFY(script.open(QIODevice::Append));
        // The leading line break keeps the wrapper's first line apart from a last script line that
        // has no line end.
        script.write(QByteArray("\n") + kWrapper + variant[1]);
    }
    // The wrapper calls TstMulti as a global, so the hook has to be in place before a script state
    // is made for a display.
    PdmvGraphic::setScriptStateHook([](LuaEnv *env) { lua_register(env->state(), "TstMulti", &tstMulti); });
    // The order "chosen": the wells reversed.
    PdmvGraphic::setWellOrderChooser([this](QList<PdmSharedWell> *wells) {
        // Counting here lets a test tell "not asked" from "asked, and the order happened to
        // match".
        ++m_orderAsked;
        std::reverse(wells->begin(), wells->end());
    });
}

// Runs before each data row, so the changes a row makes to units or attributes do not reach the
// next one.
void TstPdmvMultiWellCreation::init()
{
    pdmvTstMakeWellRow(m_wells, 3, 50.0);
    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    tstCalls.clear();
    m_orderAsked = 0;
    // Needed on each row because the failure test switches to variants that break MultiDisplay.
    QVERIFY(useVariant(QStringLiteral("ok")));
}

void TstPdmvMultiWellCreation::cleanup()
{
    // The host goes before the canvas it points to, and both go before the wells whose data they
    // display.
    m_host.reset();
    m_canvas.reset();
    for (PdmvTstWell &w : m_wells)
        w = PdmvTstWell();
}

// Initialises from the variant's folder and returns whether that worked. The displays already made
// are expected to keep their own script state; displays created afterwards use the new script.
bool TstPdmvMultiWellCreation::useVariant(const QString &name)
{
    QString message;
    return PdmvInit(m_dir.filePath(name), &message);
}

QSharedPointer<PdmvMultiWellDisplay> TstPdmvMultiWellCreation::create(
    const QList<PdmSharedWell> &wells, const QList<PdmSharedCurve> &curves,
    const QMultiMap<PdmSharedWell, QString> &markers, const QVariantMap &state, const QString &templatePath,
    QString *error, const QList<PdmSharedSection> &sections)
{
    // The preset text shows whether the creation wrote its message at all: a failure that is
    // expected to give an empty message would otherwise pass even if the message were never
    // touched.
    QString message = QStringLiteral("unset");
    // The first well's data manager is passed whichever wells are shown, even when that well is
    // not among them.
    const QSharedPointer<PdmvMultiWellDisplay> display = m_host->createMultiWellDisplay(
        wells, sections, curves, markers, {}, state, QStringLiteral("MultiWellDisplay"), PdmSharedProject(),
        m_wells[0].dm.get(), nullptr, templatePath, nullptr, nullptr, &message);
    if (error)
        *error = message;
    return display;
}

// The ids of the five curves expected when nothing was chosen for a well. Callers compare them as
// a set, so this order says nothing about the order of the tracks.
QStringList TstPdmvMultiWellCreation::ids(int well) const
{
    const PdmvTstWell &w = m_wells[well];
    return {w.gr->id().toString(), w.rhob->id().toString(), w.nphi->id().toString(), w.res->id().toString(),
            w.vsh->id().toString()};
}

void TstPdmvMultiWellCreation::orderAskedFor_data()
{
    QTest::addColumn<int>("wells");
    QTest::addColumn<bool>("withState");
    QTest::addColumn<bool>("withSection");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("one well") << 1 << false << false << QStringList{"W1"};
    QTest::newRow("two wells") << 2 << false << false << QStringList{"W2", "W1"};
    QTest::newRow("three wells") << 3 << false << false << QStringList{"W3", "W2", "W1"};
    // The titles here are in the given order; the test reverses them, because the display whose
    // state is saved was itself reversed. Given W1, W2, the first display shows W2, W1, and the
    // reopened one has to show W2, W1 without asking.
    QTest::newRow("a state") << 2 << true << false << QStringList{"W1", "W2"};
    // A section also keeps the chooser from running, so the wells stay in the given order.
    QTest::newRow("a section") << 2 << false << true << QStringList{"W1", "W2"};
}

void TstPdmvMultiWellCreation::orderAskedFor()
{
    QFETCH(int, wells);
    QFETCH(bool, withState);
    QFETCH(bool, withSection);
    QFETCH(QStringList, titles);
    QList<PdmSharedWell> given;
    for (int i = 0; i < wells; ++i)
        given << m_wells[i].well;
    QVariantMap state;
    if (withState) {
        // Made without a state, so this creation does ask for the order; its call and its count
        // are cleared afterwards to leave only the reopening to be checked.
        const auto first = create(given);
        QVERIFY(first);
        first->saveState(state, {}, -1);
        // The saved display shows the order chosen then; the state keeps it.
        std::reverse(titles.begin(), titles.end());
        tstCalls.clear();
        m_orderAsked = 0;
    }
    QList<PdmSharedSection> sections;
    if (withSection)
        sections << PdmSharedSection(new PdmSection(PdmSharedProject(), QStringLiteral("S1")));
    QString error;
    const auto display = create(given, {}, {}, state, QString(), &error, sections);
    QVERIFY2(display, qPrintable(error));
    // One well leaves nothing to order, and a state or a section already settles it; in the
    // remaining rows the chooser must run exactly once.
    QCOMPARE(m_orderAsked, wells >= 2 && !withState && !withSection ? 1 : 0);
    QCOMPARE(tstCalls.size(), 1);
    QCOMPARE(tstCalls.first().titles, titles);
    // The display's wells are those handed to the script, in its order.
    QStringList shown;
    for (const PdmSharedWell &well : display->wellList())
        shown << well->name();
    QCOMPARE(shown, titles);
}

void TstPdmvMultiWellCreation::curvesOfEachWell_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("curves");
    // Per well shown, its columns separated by spaces.
    QTest::addColumn<QStringList>("columns");
    // Given in the order W1, W2, W3, shown reversed. W1 is given GR only: no columns. W3 nothing:
    // all its curves and a marker and a layer column of every type. W2 is given a marker entry
    // and no curve: its marker column and no curves.
    QTest::newRow("as chosen") << QString() << QStringList{"W3", "W2", "W1"} << QStringList{"all", "none", "gr"}
                               << QStringList{"marker: layer:", "marker:topo", ""};
    // An index in seconds after one in metres cannot share the axis.
    QTest::newRow("time index after metres") << QStringLiteral("seconds") << QStringList{"W3", "W2"}
                                             << QStringList{"all", "none"}
                                             << QStringList{"marker: layer:", "marker:topo"};
    // Columns need a length: on W3's time index neither W3 nor W2 gets one, and W2 has nothing
    // else to show; W1's metres cannot share the axis.
    QTest::newRow("nothing chosen on a time index") << QStringLiteral("W3 seconds") << QStringList{"W3"}
                                                    << QStringList{"all"} << QStringList{""};
    // Basin-model results are never shown as data; their well still shows its columns.
    QTest::newRow("model results") << QStringLiteral("model") << QStringList{"W3", "W2", "W1"}
                                   << QStringList{"none", "none", "gr"}
                                   << QStringList{"marker: layer:", "marker:topo", ""};
}

void TstPdmvMultiWellCreation::curvesOfEachWell()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, curves);
    QFETCH(QStringList, columns);
    if (setting == QLatin1String("seconds"))
        m_wells[0].index->setUnit(Unit(QStringLiteral("s")));
    else if (setting == QLatin1String("W3 seconds"))
        m_wells[2].index->setUnit(Unit(QStringLiteral("s")));
    else if (setting == QLatin1String("model"))
        m_wells[2].group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("bacia 1"));
    QMultiMap<PdmSharedWell, QString> markers;
    // W2 gets a marker but no curve, which counts as something chosen for it; W3 is in neither
    // list and so falls back to everything it has.
    markers.insert(m_wells[1].well, QStringLiteral("topo"));
    QString error;
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {m_wells[0].gr}, markers, {},
                                QString(), &error);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(tstCalls.size(), 1);
    const TstMultiCall &call = tstCalls.first();
    QCOMPARE(call.titles, titles);
    for (int k = 0; k < titles.size(); ++k) {
        // The expected titles drive the lookup: "W3" gives 3 - 1 = 2, the well's place in m_wells,
        // while k is its place in the display.
        const int w = titles.at(k).mid(1).toInt() - 1;
        // Safe to index by k because the titles were compared first and curveIds has one entry per
        // title.
        const QStringList &got = call.curveIds.at(k);
        if (curves.at(k) == QLatin1String("none"))
            QVERIFY(got.isEmpty());
        else if (curves.at(k) == QLatin1String("gr"))
            QCOMPARE(got, QStringList{m_wells[w].gr->id().toString()});
        else {
            const QStringList all = ids(w);
            // Compared as sets, since the split into tracks may list the ids in another order, and
            // a curve with several dimensions repeats its id.
            QCOMPARE(QSet<QString>(got.cbegin(), got.cend()), QSet<QString>(all.cbegin(), all.cend()));
        }
        QCOMPARE(call.columns.at(k).join(QLatin1Char(' ')), columns.at(k));
    }
    // Expected when neither a state nor a template is given; the tests that pass one of those
    // expect the field to be absent.
    QCOMPARE(call.includeDepthTrack, QVariant(true));
}

void TstPdmvMultiWellCreation::wellWithoutCurvesShowsItsColumns()
{
    // A well without a single curve, so the columns are the only thing that can give it a table.
    const PdmSharedWell empty = m_wells[0].dm->createShared(new PdmWell(QStringLiteral("VAZIO"), PdmId()));
    QString error;
    const auto display = create({empty}, {}, {}, {}, QString(), &error);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(tstCalls.size(), 1);
    QCOMPARE(tstCalls.first().titles, QStringList{"VAZIO"});
    QVERIFY(tstCalls.first().curveIds.first().isEmpty());
    // Nothing follows the colon because no type was chosen, so the columns carry no filter.
    QCOMPARE(tstCalls.first().columns.first(), (QStringList{"marker:", "layer:"}));
    QCOMPARE(display->trackListByType(0, PdmvTrack::MarkerType).size(), 1);
    QCOMPARE(display->trackListByType(0, PdmvTrack::LayerType).size(), 1);
}

void TstPdmvMultiWellCreation::wellLeftOutKeepsTheNext_data()
{
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("the first") << 0 << QStringList{"W3", "W2"};
    // The case that leaves a gap between two good tables: the script must get 2 wells without a
    // hole, W3 and then W1.
    QTest::newRow("the middle one") << 1 << QStringList{"W3", "W1"};
    QTest::newRow("the last") << 2 << QStringList{"W2", "W1"};
}

void TstPdmvMultiWellCreation::wellLeftOutKeepsTheNext()
{
    QFETCH(int, leftOut);
    QFETCH(QStringList, titles);
    // A well whose curves are all on a time index gives no table once another set metres.
    m_wells[leftOut].index->setUnit(Unit(QStringLiteral("s")));
    // The well in seconds must not come first, or it would set the unit: the first shown well
    // is the last given (reversed order).
    QList<PdmSharedWell> given{m_wells[0].well, m_wells[1].well, m_wells[2].well};
    // W3, W1, W2 reversed is W2, W1, W3, so the well in seconds comes last. In the usual order W3
    // would come first after reversing and set the axis to seconds.
    if (leftOut == 2)
        given = {m_wells[2].well, m_wells[0].well, m_wells[1].well};
    // Choosing one curve per well keeps the marker and layer columns out; with them a well in
    // seconds might still have something to show.
    QList<PdmSharedCurve> curves;
    for (const PdmSharedWell &well : given) {
        for (const PdmvTstWell &w : m_wells) {
            if (w.well == well)
                curves << w.gr;
        }
    }
    QString error;
    const auto display = create(given, curves, {}, {}, QString(), &error);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(tstCalls.first().titles, titles);
    // The count has to shrink along with the tables; a count of 3 would make the script look for a
    // third well.
    QCOMPARE(tstCalls.first().n, 2);
    QCOMPARE(display->wellList().size(), 2);
    QCOMPARE(display->wellList().first()->name(), titles.first());
    QCOMPARE(display->wellList().last()->name(), titles.last());
}

void TstPdmvMultiWellCreation::positionsAndTheirSource()
{
    // Three wells share 0 to 100 in equal slots of 33.3 and stand in the middle of each: about
    // 16.7, 50 and 83.3.
    const QList<double> regular{(100.0 / 3) * 0.5, (100.0 / 3) * 1.5, (100.0 / 3) * 2.5};
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    // Refers into tstCalls, which the second creation below appends to and may move; the later
    // checks therefore go through last().
    const TstMultiCall &call = tstCalls.first();
    QCOMPARE(call.n, 3);
    QCOMPARE(call.positions, regular);
    QCOMPARE(call.start, 0.0);
    QCOMPARE(call.stop, 100.0);
    QCOMPARE(call.positionType, QStringLiteral("regular"));
    QCOMPARE(call.posUnit, QString());
    QCOMPARE(call.sourceX, regular);
    QCOMPARE(call.sourceY, QList<double>({0.0, 0.0, 0.0}));
    // The host offers the same positions after the creation, not just while the script runs.
    QVERIFY(m_host->wellPosDataSrc());
    QCOMPARE(m_host->wellPosDataSrc()->count(), 3);
    // A state's position unit is not handed on either.
    QVariantMap state;
    display->saveState(state, {}, -1);
    // Inserted after saveState so that it replaces any value saved under that key.
    state.insert(QStringLiteral("posUnit"), QStringLiteral("km"));
    QVERIFY(create({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, {}, state));
    QCOMPARE(tstCalls.size(), 2);
    QCOMPARE(tstCalls.last().posUnit, QString());
    QCOMPARE(tstCalls.last().includeDepthTrack, QVariant());
}

void TstPdmvMultiWellCreation::templateColourAndAxisFormat()
{
    QString error;
    const auto display = create({m_wells[0].well, m_wells[1].well}, {}, {}, {},
                                QStringLiteral(ZORNA_TEST_DATA "/templates/multiWell.lua"), &error);
    QVERIFY2(display, qPrintable(error));
    const TstMultiCall &call = tstCalls.first();
    QCOMPARE(call.n, 2);
    // The colour moves up from every well table; the axis format is copied up and stays.
    QCOMPARE(call.wellColor, QList<bool>({false, false}));
    // Only the type is recorded, so this checks that a colour text arrived at the display level,
    // not which colour it is.
    QCOMPARE(call.displayColor, QStringLiteral("string"));
    QCOMPARE(call.wellAxeFormat, QList<QString>({QStringLiteral("%.1f m"), QStringLiteral("%.1f m")}));
    QCOMPARE(call.masterAxeFormat, QStringLiteral("%.1f m"));
    // With a template the depth track is not asked for here, unlike the plain creation in
    // curvesOfEachWell.
    QCOMPARE(call.includeDepthTrack, QVariant());
    QCOMPARE(display->masterAxeFormat(), QStringLiteral("%.1f m"));
}

// Each value axis of a log track is titled with its curve's name and unit, as a single well's.
void TstPdmvMultiWellCreation::trackHeadersShowTheUnit()
{
    QString error;
    const auto display = create({m_wells[0].well}, {m_wells[0].gr, m_wells[0].res}, {}, {}, QString(), &error);
    QVERIFY2(display, qPrintable(error));
    QStringList titles;
    for (const PdmvMultiWellDisplay::SharedTrack &track : display->trackListByType(0, 1)) {
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        // A track of the requested type that is no log track stops the test here, before the
        // pointer is used.
        QVERIFY(log);
        for (int i = 0; i < log->numYAxes(); ++i) {
            // Axes without a series carry no curve, so their titles are left out of the
            // comparison.
            if (!log->yAxe(i)->series().empty())
                titles << QString::fromStdString(log->yAxe(i)->nameExt());
        }
    }
    // Sorting makes the check independent of how tracks and axes are arranged; the digit in "RES
    // (2)" sorts before the letters.
    titles.sort();
    // The resistivity's dimensions by their names, the last one unnamed.
    QCOMPARE(titles, QStringList({QStringLiteral("GR (gAPI)"), QStringLiteral("RES (2) (ohm.m)"),
                                  QStringLiteral("RES (MEDIA) (ohm.m)"), QStringLiteral("RES (RASA) (ohm.m)")}));
}

void TstPdmvMultiWellCreation::finishing()
{
    const auto display = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(display);
    QCOMPARE(display->displayTypeName(), QStringLiteral("MultiWellDisplay"));
    QCOMPARE(display->layerTransparency(), 76);
    // Without a template or a state, no layer or marker type is switched on beyond the columns.
    QVERIFY(display->layerOverVisibleTypes().isEmpty() && display->markerBetweenVisibleTypes().isEmpty());
    QVERIFY(display->taskManager());
    // The plain data's tip format stays the tip task's own.
    QCOMPARE(display->masterAxeFormat(), QStringLiteral("%M"));
    // A creation must pop what it pushes; values left behind would pile up in a state that the
    // display goes on using.
    QCOMPARE(lua_gettop(m_host->luaEnv()->state()), 0);
}

void TstPdmvMultiWellCreation::failuresKeepTheShownDisplay_data()
{
    QTest::addColumn<QString>("variant");
    // What the test passes on: 0 nothing, 1 a curve but no well, 2 W3 with a curve marked as a
    // model result, 3 W3 alone.
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("message");
    // This one fails with an empty message, which create() can tell from a message that was never
    // written.
    QTest::newRow("nothing given") << "ok" << 0 << QString();
    QTest::newRow("curves without wells") << "ok" << 1 << QStringLiteral("Poço não encontrado.");
    QTest::newRow("only a basin-model result chosen") << "ok" << 2
                                                     << QStringLiteral("Nenhum dado visualizável encontrado");
    QTest::newRow("script function missing") << "missing" << 3 << QStringLiteral("Função MultiDisplay não encontrada")
                                           ;
    QTest::newRow("script raises") << "raises" << 3 << QStringLiteral("falhou de propósito");
    QTest::newRow("script returns a number") << "number" << 3 << QStringLiteral("Nenhum dado visualizável encontrado")
                                           ;
}

void TstPdmvMultiWellCreation::failuresKeepTheShownDisplay()
{
    QFETCH(QString, variant);
    QFETCH(int, given);
    QFETCH(QString, message);
    // Made under the working script, so there is a display to lose when the next creation fails.
    const auto shown = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(shown);
    const int tracks = shown->numTracks(1);
    SgGraphic *graphic = m_host->graphic();
    SgVectorDataSrc *positions = m_host->wellPosDataSrc();
    LuaEnv *env = m_host->luaEnv();
    // Drops the call recorded for the first display; after this a recorded call could only come
    // from the failing creation. With the "ok" rows the wrapper is still in place, so an empty
    // list there means the creation gave up before calling the script.
    tstCalls.clear();
    QVERIFY(useVariant(variant));
    QList<PdmSharedWell> wells;
    QList<PdmSharedCurve> curves;
    if (given == 1)
        curves << m_wells[2].gr;
    else if (given == 2) {
        m_wells[2].group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("bacia 1"));
        wells << m_wells[2].well;
        curves << m_wells[2].gr;
    } else if (given == 3)
        wells << m_wells[2].well;
    QString error;
    QVERIFY(!create(wells, curves, {}, {}, QString(), &error));
    QCOMPARE(error, message);
    // None of them reached the recording wrapper (the variants replace it).
    QVERIFY(tstCalls.isEmpty());
    // The display shown keeps its graphic, state and positions, and answers as before.
    QCOMPARE(m_host->graphic(), graphic);
    QCOMPARE(m_canvas->graphic(), graphic);
    QCOMPARE(m_host->luaEnv(), env);
    QCOMPARE(m_host->wellPosDataSrc(), positions);
    QCOMPARE(shown->numWells(), 2);
    QCOMPARE(shown->numTracks(1), tracks);
    // Moving the two wells to 20 and 80 shows that the display still works and is not merely still
    // there.
    QVERIFY(shown->setDisplayPosition(PdmvMultiWellDisplay::User, {20, 80}, 0, 100));
    // A creation that works after the failure replaces it.
    QVERIFY(useVariant(QStringLiteral("ok")));
    QVERIFY(create({m_wells[2].well}));
    QVERIFY(m_host->graphic() != graphic);
}

// Walks the bindings and returns the first whose key starts with the curve's id, or null when
// there is no display, no style manager or no such binding. Callers check for null and keep the
// display while they use the style.
PdmvStyleCurveStyle *TstPdmvMultiWellCreation::curveStyle(const QSharedPointer<PdmvMultiWellDisplay> &display,
                                                          const PdmSharedCurve &curve)
{
    if (!display || !display->styleManager())
        return nullptr;
    const auto &styles = display->styleManager()->curveStyles();
    for (auto it = styles.constBegin(); it != styles.constEnd(); ++it) {
        if (it.key().first == curve->id().value())
            return it.value();
    }
    return nullptr;
}

QVariant TstPdmvMultiWellCreation::reopenedMarkSize(const PdmSharedCurve &curve, const QVariantMap &state, int *level)
{
    QString message;
    // Held in a local while its style is read. The second well's curve gives that well something
    // to show beside the tested one.
    const auto display = create({m_wells[0].well, m_wells[1].well}, {curve, m_wells[1].gr}, {}, state, {}, &message);
    PdmvStyleCurveStyle *style = curveStyle(display, curve);
    // The text can never equal the number a caller expects, so the comparison fails and prints the
    // reason; the level is left as it was.
    if (!style)
        return QStringLiteral("no style: ") + message;
    return style->indexedAttributeValue(PdmStyle::StyleMarkSize, level, 0);
}

void TstPdmvMultiWellCreation::pagesOfOneCurveKeepTheirStyles()
{
    const PdmSharedCurve curve = pdmvTstAddStoredNumeric(&m_wells[0], QStringLiteral("ILD"), QStringLiteral("ohm.m"),
                                                         [](double depth) { return 1.0 + depth / 1000.0; });
    QVariantMap states[2];
    QString itemKey;
    // The first page gets mark size 7 and the second 8, so a value read back tells which page it
    // came from.
    int size = 7;
    for (QVariantMap &state : states) {
        QString message;
        const auto display = create({m_wells[0].well, m_wells[1].well}, {curve, m_wells[1].gr}, {}, {}, {}, &message);
        PdmvStyleCurveStyle *style = curveStyle(display, curve);
        QVERIFY2(style, qPrintable(message));
        itemKey = style->itemKey();
        // Each display starts without a state, so the two pages are separate displays that style
        // the same curve.
        style->setDisplayValue(PdmStyle::StyleMarkSize, size++, 0);
        display->saveState(state, {}, -1);
    }
    int level = -1;
    // Reopened only after both pages were saved: if they shared a key, the second save would have
    // replaced 7 with 8. The level shows that the value comes from the page's own style and not
    // from a more general one.
    QCOMPARE(reopenedMarkSize(curve, states[0], &level), QVariant(7));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    QCOMPARE(reopenedMarkSize(curve, states[1], &level), QVariant(8));
    // A page saved when every display wrote its styles under one key shows them.
    const QString own = QStringLiteral("PDMSTYLE_DISPLAY%1").arg(states[1].value(QStringLiteral("tagId")).toInt());
    // The removal has to succeed, which proves that the second page had written its styles under
    // its own number; with a tagId of 2 the group would be PDMSTYLE_DISPLAY2. The _DEFAULT group
    // may not exist, so its result is not checked.
    QVERIFY(curve->removeObjectAttributeGroup(own, m_wells[0].dm.get()));
    curve->removeObjectAttributeGroup(own + QStringLiteral("_DEFAULT"), m_wells[0].dm.get());
    PdmStyleObject<PdmCurve> unnumbered(curve, QStringLiteral("DISPLAY0"), itemKey, m_wells[0].dm.get(), 1, false);
    unnumbered.setIndexedAttributeValue(PdmStyle::StyleMarkSize, 5, PdmStyle::ContextLevel, 0);
    unnumbered.saveStyle(false);
    // With its own group gone the second page falls back to the shared one and shows 5, while the
    // first page below still finds its own group and keeps 7.
    QCOMPARE(reopenedMarkSize(curve, states[1], &level), QVariant(5));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    QCOMPARE(reopenedMarkSize(curve, states[0], &level), QVariant(7));
}

// Supplies main() and runs the private slots. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TstPdmvMultiWellCreation)
#include "tst_pdmvMultiWellCreation.moc"
