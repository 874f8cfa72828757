// The display template readers: the Lua tables they hand on (as dumps against text goldens),
// the structure faults they refuse, the curve search, the sandbox a template runs in, the
// evaluator of colour and font texts, and a seeded mutation loop over the fixtures.
#include "pdmvLuaTestUtil.h"
#include "pdmvSyntheticWell.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvFindTemplateCurve.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvNumberFormat.h"
#include "pdmvToolkitLua.h"
#include "sgDataSrc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include "hangGuard.h"

namespace {

// The fixtures (.lua) and their goldens (.dump) sit side by side under this directory. The literal
// is joined to the ZORNA_TEST_DATA macro at compile time, so that macro must expand to a string
// literal.
const char *const tstTemplatesDir = ZORNA_TEST_DATA "/templates";

// A file that cannot be opened gives the same empty array as an empty file, so callers have to
// check the result themselves. A missing golden still fails its comparison, since a dump ends with
// a newline and is not empty.
QByteArray tstReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A short write counts as a failure, so a test does not go on with half a template. Truncating
// matters for the mutation loop, which writes texts of different lengths to one file name.
bool tstWriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// Deterministic text of a Lua value: keys sorted (numbers first, then strings), explicit
// indices so that holes show, curve ids by curve name, data sources by name and dimension.
class TstLuaDump
{
public:
    // The state is borrowed and must outlive the dumper. The id map is copied; it lets a golden
    // name a curve where the table holds the curve's id.
    TstLuaDump(lua_State *L, const QMap<QString, QString> &idNames) : m_L(L), m_idNames(idNames) {}

    // Leaves the stack as it found it, and recurses through table() for nested tables. The depth
    // sets the indentation and bounds the recursion.
    QString dump(int index, int depth = 0) const
    {
        // The index is fixed before anything is pushed: table() pushes keys and values while it
        // works, and a relative index such as -1 would then point at another slot.
        index = lua_absindex(index);
        // The switch goes by the real type, not by what Lua could convert, so the number 1 and the
        // text "1" stay different in a golden.
        switch (lua_type(m_L, index)) {
        case LUA_TNIL:
            return QStringLiteral("nil");
        case LUA_TBOOLEAN:
            return lua_toboolean(m_L, index) ? QStringLiteral("true") : QStringLiteral("false");
        case LUA_TNUMBER:
            // Fifteen significant digits hide the binary rounding of decimal fractions: 0.1 prints
            // as 0.1 and not as 0.10000000000000001.
            return QString::number(lua_tonumber(m_L, index), 'g', 15);
        case LUA_TSTRING: {
            const QString text = QString::fromUtf8(lua_tostring(m_L, index));
            // The whole text has to be an id. An id inside a longer text is printed as it stands.
            if (m_idNames.contains(text))
                return QStringLiteral("<id %1>").arg(m_idNames.value(text));
            QString quoted = text;
            // Backslashes are doubled first. In the other order the backslash put before a quote
            // would itself be doubled, and a"b would come out as a\\"b instead of a\"b.
            quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
            quoted.replace(QLatin1Char('\n'), QLatin1String("\\n"));
            return QLatin1Char('"') + quoted + QLatin1Char('"');
        }
        case LUA_TUSERDATA: {
            // A data source is described by name and dimension, not by address, because an address
            // would change from run to run and no golden could match it.
            if (auto *source = pdmvToolkit<SgDataSrc>(m_L, index, "SgDataSrc")) {
                if (auto *log = dynamic_cast<PdmvLogDataSrc *>(source))
                    return QStringLiteral("<SgDataSrc %1 dim %2>")
                        .arg(QString::fromStdString(log->name()))
                        .arg(log->dimension());
                return QStringLiteral("<SgDataSrc>");
            }
            return QStringLiteral("<userdata>");
        }
        case LUA_TTABLE:
            return table(index, depth);
        default:
            // Functions, threads and the like show just their type name in angle brackets, again
            // to keep addresses out of the text.
            return QStringLiteral("<%1>").arg(QString::fromLatin1(lua_typename(m_L, lua_type(m_L, index))));
        }
    }

private:
    // Lua 5.1 has no function of this name. Positive indices and pseudo-indices (at or below
    // LUA_REGISTRYINDEX) pass through unchanged; with five values on the stack, -1 becomes 5 + 1 -
    // 1 = 5.
    int lua_absindex(int index) const { return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(m_L) + 1 + index : index; }

    // Works in two passes, first collecting the keys and then looking each one up in sorted order,
    // because lua_next promises no order. Keys that are neither numbers nor strings are left out.
    // The index must be absolute.
    QString table(int index, int depth) const
    {
        // A table that contains itself would otherwise recurse without end. Depths 0 to 16 are
        // written out, and a table at depth 17 becomes {...}.
        if (depth > 16)
            return QStringLiteral("{...}");
        QList<double> numbers;
        QStringList strings;
        lua_pushnil(m_L);
        while (lua_next(m_L, index)) {
            // Drops the value and leaves the key on top, where the next lua_next call expects it.
            lua_pop(m_L, 1);
            // The type is tested before any conversion: lua_tostring on a number key would turn it
            // into a string in place and confuse lua_next.
            if (lua_type(m_L, -1) == LUA_TNUMBER)
                numbers << lua_tonumber(m_L, -1);
            else if (lua_type(m_L, -1) == LUA_TSTRING)
                strings << QString::fromUtf8(lua_tostring(m_L, -1));
        }
        if (numbers.isEmpty() && strings.isEmpty())
            return QStringLiteral("{}");
        // Numbers sort by value, so 2 comes before 10; as strings they would change places.
        std::sort(numbers.begin(), numbers.end());
        strings.sort();
        // Fields are indented one level deeper than the closing brace: at depth 1 a field gets
        // four spaces and the brace two.
        const QString pad(2 * (depth + 1), QLatin1Char(' '));
        QString out = QStringLiteral("{\n");
        for (double n : numbers) {
            lua_pushnumber(m_L, n);
            // Raw access shows what the table itself stores, without an __index metamethod
            // supplying a value.
            lua_rawget(m_L, index);
            out += pad + QStringLiteral("[%1] = ").arg(QString::number(n, 'g', 15)) + dump(-1, depth + 1) + "\n";
            lua_pop(m_L, 1);
        }
        for (const QString &key : strings) {
            lua_pushstring(m_L, key.toUtf8().constData());
            lua_rawget(m_L, index);
            out += pad + key + QStringLiteral(" = ") + dump(-1, depth + 1) + "\n";
            lua_pop(m_L, 1);
        }
        return out + QString(2 * depth, QLatin1Char(' ')) + QLatin1Char('}');
    }

    lua_State *m_L;
    QMap<QString, QString> m_idNames;
};

// Test rows carry this as an int column, and the tests cast it back where they need the enum.
enum TstReader { SingleReader, MultiReader };

} // namespace

class TstPdmvTemplateReaders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, then init() and cleanup() around each data row. Every row therefore
    // gets a new host and Lua state, while the well, the curves and the temporary directory are
    // shared by the whole run.
    void initTestCase();
    void init();
    void cleanup();
    void tablesMatchTheirGoldens_data();
    void tablesMatchTheirGoldens();
    void structureFaults_data();
    void structureFaults();
    void bodyComesOnlyFromTheChunk_data();
    void bodyComesOnlyFromTheChunk();
    void missingFileReportsTheFile_data();
    void missingFileReportsTheFile();
    void curveSearch_data();
    void curveSearch();
    void hostileTemplatesChangeNothing_data();
    void hostileTemplatesChangeNothing();
    void templateSeesOnlyItsValues();
    void evalStyleText_data();
    void evalStyleText();
    void numberFormats_data();
    void numberFormats();
    void readerObjectsAreTheHandedSources();
    void mutatedTemplatesNeverBreakTheHost();
    void displayScriptWalksTheHoles();
    void hugeTemplatesAreCut();
    void axisStepBesideItsLabel_data();
    void axisStepBesideItsLabel();

private:
    // Runs a reader over the fixture curves into a new table; the dump of that table.
    bool read(TstReader reader, const QString &source, QString *dump, QString *message);
    // Gives back the path of the new file, or an empty string when it could not be written.
    QString writeTemplate(const QByteArray &text);

    QTemporaryDir m_dir;
    PdmvTstWell m_well;
    // Holds the second group, with its own index, beside the group that comes with m_well.
    PdmSharedCurveGroup m_rowGroup;
    // The order counts: where several curves fit a description, the search takes the first.
    QList<PdmSharedCurve> m_curves;
    // From curve id to curve name, for the dumps.
    QMap<QString, QString> m_idNames;
    // The host is given this canvas as a raw pointer, so the canvas is declared before it and
    // destroyed after it.
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    // Grows over the whole run and is not reset between rows, so no two templates from
    // writeTemplate() share a file name.
    int m_written = 0;
};

void TstPdmvTemplateReaders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString message;
    // Selects the recording configuration, from which init() then loads displayFunctions.lua.
    // displayScriptWalksTheHoles() switches away from it for a moment and has to switch back.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording"), &message), qPrintable(message));
    PdmvTstWellOptions options;
    options.rows = 200;
    m_well = pdmvTstMakeWell(options);
    // A curve of a well's sequential table and a text curve: found, but never shown as logs.
    m_rowGroup = pdmvTstShared(&m_well, new PdmCurveGroup(QStringLiteral("TABELA")));
    m_rowGroup->setWell(m_well.well);
    const PdmSharedIndex rows = m_well.dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    rows->loadData(nullptr);
    // The group gets its sequential index before SP is added, so SP belongs to a table of rows and
    // not to the main group.
    QVERIFY(m_rowGroup->setIndex(rows, m_rowGroup));
    const PdmSharedCurve sp = pdmvTstShared(&m_well, static_cast<PdmCurve *>(new PdmNumericCurve(QStringLiteral("SP"), m_well.dm.get())));
    sp->loadData(nullptr);
    sp->setSemantic(pdmvTstSemantic(&m_well, QStringLiteral("sp")));
    QVERIFY(m_rowGroup->addCurve(sp, m_rowGroup));
    const PdmSharedCurve lito = pdmvTstShared(&m_well, static_cast<PdmCurve *>(new PdmTextCurve(QStringLiteral("LITO"), m_well.dm.get())));
    lito->loadData(nullptr);
    // LITO goes into the main group beside the logs, so what sets it apart is its type and not its
    // index.
    QVERIFY(m_well.group->addCurve(lito, m_well.group));
    // SP and LITO stand last in the list handed to the readers, after the five curves that come
    // from the made well.
    m_curves = {m_well.gr, m_well.rhob, m_well.nphi, m_well.res, m_well.vsh, sp, lito};
    // Filled once, since the curves and their ids stay the same for all rows.
    for (const PdmSharedCurve &curve : m_curves)
        m_idNames.insert(curve->id().toString(), curve->name());
}

// A fresh host for each row keeps globals, reader objects and template text of one row out of the
// next.
void TstPdmvTemplateReaders::init()
{
    m_canvas.reset(new PdmvCanvas);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
}

void TstPdmvTemplateReaders::cleanup()
{
    // The host goes first because it was built on the canvas.
    m_host.reset();
    m_canvas.reset();
}

QString TstPdmvTemplateReaders::writeTemplate(const QByteArray &text)
{
    // The counter is raised before use, so the first file is t1.lua.
    const QString path = m_dir.filePath(QStringLiteral("t%1.lua").arg(++m_written));
    return tstWriteFile(path, text) ? path : QString();
}

// Records the stack height, pushes the destination table, runs the chosen reader and dumps the
// table whether or not the reader succeeded. Tests of refused templates rely on that to see that
// nothing was written. The stack is back at its old height on both ways out.
bool TstPdmvTemplateReaders::read(TstReader reader, const QString &source, QString *dump, QString *message)
{
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    bool ok = false;
    {
        // Creating the table also leaves it on top of the stack, which is why one extra slot is
        // expected below and why the dump reads index -1.
        LuaRef table = LuaRef::createTable(env);
        ok = reader == SingleReader
                 ? m_host->wellTemplateToLua(source, table, m_curves, Unit(), m_well.dm.get(), message)
                 : m_host->multiWellTemplateToLua(source, table, m_curves, Unit(QStringLiteral("m")), m_well.dm.get(),
                                                  message);
        // A reader must leave nothing but the destination table. If it does not, index -1 may be
        // some other value, so no dump is made. The message starts with "stack", and the mutation
        // loop looks for that word to tell a broken stack from a plain refusal.
        if (lua_gettop(L) != top + 1) {
            *message = QStringLiteral("stack %1, expected %2").arg(lua_gettop(L)).arg(top + 1);
            lua_settop(L, top);
            return false;
        }
        if (dump)
            *dump = TstLuaDump(L, m_idNames).dump(-1) + QLatin1Char('\n');
    }
    // Takes the destination table off, so one test can call this many times without the stack
    // growing.
    lua_settop(L, top);
    return ok;
}

void TstPdmvTemplateReaders::tablesMatchTheirGoldens_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("asText");
    // The third column says how the fixture is handed over: as a path, or as the template's own
    // text, which the last row tries with the multi-well reader.
    QTest::newRow("single well") << int(SingleReader) << QStringLiteral("singleWell") << false;
    QTest::newRow("multi-well") << int(MultiReader) << QStringLiteral("multiWell") << false;
    QTest::newRow("multi-well given as text") << int(MultiReader) << QStringLiteral("multiWellText") << true;
}

void TstPdmvTemplateReaders::tablesMatchTheirGoldens()
{
    QFETCH(int, reader);
    QFETCH(QString, fixture);
    QFETCH(bool, asText);
    const QString path = QStringLiteral("%1/%2.lua").arg(QLatin1String(tstTemplatesDir), fixture);
    const QString source = asText ? QString::fromUtf8(tstReadFile(path)) : path;
    // Stops here when a fixture is missing, before an empty text could be taken for a template.
    QVERIFY(!source.isEmpty());
    QString dump;
    // The message starts out filled, so the check for an empty one proves that a successful read
    // clears it.
    QString message = QStringLiteral("not cleared");
    QVERIFY2(read(TstReader(reader), source, &dump, &message), qPrintable(message));
    QVERIFY(message.isEmpty());
    // The host keeps the template's text when it was given as text, and has none when it was given
    // a path.
    QCOMPARE(m_host->templateText(), asText ? source : QString());
    const QString golden = QStringLiteral("%1/%2.dump").arg(QLatin1String(tstTemplatesDir), fixture);
    // With ZORNA_UPDATE_GOLDENS set to 1 the golden is written first and then compared with
    // itself, so such a run says nothing about correctness. Look at the changed .dump files before
    // keeping them.
    if (qEnvironmentVariableIntValue("ZORNA_UPDATE_GOLDENS") == 1)
        QVERIFY(tstWriteFile(golden, dump.toUtf8()));
    QCOMPARE(dump, QString::fromUtf8(tstReadFile(golden)));
}

// The last column is the length of the destination table after the run. Tracks finished before a
// fault stay in it: a good first track followed by the text 'LogTrack' gives failure with 1 kept,
// while a track with a bad description inside is not kept at all.
void TstPdmvTemplateReaders::structureFaults_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("tracksKept");
    // Two pairs mark the border between refused and tolerated. A missing tracks field is a fault
    // but an empty one is fine, and a number inside curves is a fault but a number in place of
    // curves is let through with its track.
    const struct {
        const char *name;
        const char *body;
        bool ok;
        int kept;
    } cases[] = {
        {"no templateName", "{ tracks = { { curves = {} } } }", false, 0},
        {"templateName not text", "{ tracks = { { templateName = {} } } }", false, 0},
        {"track not a table", "{ tracks = { { templateName = 'DepthTrack' }, 'LogTrack' } }", false, 1},
        {"description not a table", "{ tracks = { { templateName = 'LogTrack', curves = { 7 } } } }", false, 0},
        {"tracks not a table", "{ tracks = 'LogTrack' }", false, 0},
        {"no tracks", "{ }", false, 0},
        {"empty tracks", "{ tracks = {} }", true, 0},
        {"curves not a table", "{ tracks = { { templateName = 'LogTrack', curves = 3 } } }", true, 1},
    };
    // Both readers must judge these eight bodies alike, which gives sixteen rows; the axis row
    // after the loop runs for the multi-well reader alone.
    for (TstReader reader : {SingleReader, MultiReader}) {
        const char *prefix = reader == SingleReader ? "single: " : "multi: ";
        for (const auto &c : cases)
            QTest::newRow((QByteArray(prefix) + c.name).constData()) << int(reader) << QByteArray(c.body) << c.ok << c.kept;
    }
    QTest::newRow("multi: axis not a table")
        << int(MultiReader) << QByteArray("{ tracks = { { templateName = 'LogTrack', axes = { {}, true } } } }") << false
        << 0;
}

void TstPdmvTemplateReaders::structureFaults()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(int, tracksKept);
    // The template returns two values, an empty table and then the body, which is the shape the
    // readers expect.
    const QString path = writeTemplate("local body = " + body + "\nreturn {}, body\n");
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    LuaRef table = LuaRef::createTable(env);
    QString message = QStringLiteral("not cleared");
    // The readers are called directly rather than through read(), because the test needs the table
    // itself on the stack to measure its length.
    const bool result = reader == SingleReader
                            ? m_host->wellTemplateToLua(path, table, m_curves, Unit(), m_well.dm.get(), &message)
                            : m_host->multiWellTemplateToLua(path, table, m_curves, Unit(), m_well.dm.get(), &message);
    QCOMPARE(result, ok);
    // The structure is the caller's to judge: the run itself went well.
    QCOMPARE(message, QString());
    // Holds for refused bodies too: a reader that gives up half way must still clear its own
    // values off the stack.
    QCOMPARE(lua_gettop(L), top + 1);
    QCOMPARE(int(lua_objlen(L, -1)), tracksKept);
    lua_settop(L, top);
}

void TstPdmvTemplateReaders::bodyComesOnlyFromTheChunk_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("text");
    for (TstReader reader : {SingleReader, MultiReader}) {
        const QByteArray prefix = reader == SingleReader ? "single: " : "multi: ";
        QTest::newRow((prefix + "returns nothing").constData()) << int(reader) << QByteArray("local body = { tracks = {} }");
        QTest::newRow((prefix + "returns a number").constData()) << int(reader) << QByteArray("return 42");
        // The body is the last value returned. A proper table before it must not be taken in its
        // place.
        QTest::newRow((prefix + "body last is not a table").constData())
            << int(reader) << QByteArray("return { tracks = {} }, 'x'");
        QTest::newRow((prefix + "empty file").constData()) << int(reader) << QByteArray();
    }
}

// Puts a decoy { tracks = {} } on the stack before the reader runs. A reader that looked for the
// body at a fixed place, without checking that the chunk returned something, would find the decoy
// and report success.
void TstPdmvTemplateReaders::bodyComesOnlyFromTheChunk()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, text);
    const QString path = writeTemplate(text);
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    // A table just below the chunk's place must not pass for its body.
    lua_newtable(L);
    lua_newtable(L);
    // Stores the inner table as the decoy's field and pops it, so one value stays on the stack.
    lua_setfield(L, -2, "tracks");
    LuaRef table = LuaRef::createTable(env);
    QString message;
    const bool result = reader == SingleReader
                            ? m_host->wellTemplateToLua(path, table, m_curves, Unit(), m_well.dm.get(), &message)
                            : m_host->multiWellTemplateToLua(path, table, m_curves, Unit(), m_well.dm.get(), &message);
    QVERIFY(!result);
    QCOMPARE(message, QStringLiteral("Template sem corpo (body)"));
    // The two values are the decoy and the destination table.
    QCOMPARE(lua_gettop(L), top + 2);
    lua_pushnil(L);
    // With nil as the key, lua_next asks for the first entry. Zero means that the table has none,
    // so the refused template wrote nothing into it.
    QCOMPARE(lua_next(L, -2), 0);
    lua_settop(L, top);
}

void TstPdmvTemplateReaders::missingFileReportsTheFile_data()
{
    QTest::addColumn<int>("reader");
    QTest::newRow("single") << int(SingleReader);
    QTest::newRow("multi") << int(MultiReader);
}

void TstPdmvTemplateReaders::missingFileReportsTheFile()
{
    QFETCH(int, reader);
    // The directory does not exist either, so opening must fail whatever other rows have written.
    const QString path = m_dir.filePath(QStringLiteral("naoExiste/modelo.lua"));
    QString dump;
    QString message;
    QVERIFY(!read(TstReader(reader), path, &dump, &message));
    QVERIFY2(message.startsWith(QStringLiteral("Não foi possível abrir o template %1").arg(path)), qPrintable(message));
    // The destination table is still there but empty, which the dumper prints as {} and a newline.
    QCOMPARE(dump, QStringLiteral("{}\n"));
    QCOMPARE(m_host->templateText(), QString());
}

// Each row gives a semantic tag and a curve name as a template would, and the name of the curve
// that should be found. An empty expectation means that no curve fits.
void TstPdmvTemplateReaders::curveSearch_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Curves, in order: A (gr), B (gr), C (rhob), B2 named "B" without semantic, D (no semantic).
    QTest::newRow("semantic and name: the second") << QStringLiteral("gr") << QStringLiteral("B") << QStringLiteral("B");
    QTest::newRow("semantic alone: the first") << QStringLiteral("gr") << QStringLiteral("X") << QStringLiteral("A");
    QTest::newRow("tag trimmed and lower-cased") << QStringLiteral(" GR ") << QStringLiteral("X") << QStringLiteral("A");
    // C and the others have no nphi, so the search falls back to the name and finds D, which has
    // no semantic.
    QTest::newRow("no curve of the semantic: the name") << QStringLiteral("nphi") << QStringLiteral("D")
                                                         << QStringLiteral("D");
    QTest::newRow("unknown tag: the name") << QStringLiteral("nada") << QStringLiteral("B") << QStringLiteral("B");
    QTest::newRow("no tag: the name") << QString() << QStringLiteral("C") << QStringLiteral("C");
    QTest::newRow("nothing fits") << QStringLiteral("nphi") << QStringLiteral("X") << QString();
}

void TstPdmvTemplateReaders::curveSearch()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QList<PdmSharedCurve> curves;
    // Appends a curve to the list, and leaves it without a semantic when that text is empty. The
    // order of the calls below is the order searched.
    auto add = [&](const QString &curveName, const QString &semantic) {
        const PdmSharedCurve curve = pdmvTstShared(&m_well, static_cast<PdmCurve *>(new PdmNumericCurve(curveName, m_well.dm.get())));
        if (!semantic.isEmpty())
            curve->setSemantic(pdmvTstSemantic(&m_well, semantic));
        curves << curve;
        return curve;
    };
    add(QStringLiteral("A"), QStringLiteral("gr"));
    add(QStringLiteral("B"), QStringLiteral("gr"));
    add(QStringLiteral("C"), QStringLiteral("rhob"));
    // A second "B", differing from the first in having no semantic. The check on semantic()
    // further down tells which of the two was found, since their names are equal.
    add(QStringLiteral("B"), QString());
    add(QStringLiteral("D"), QString());
    const PdmSharedCurve found = pdmvFindTemplateCurve(tag, name, curves, m_well.dm->semanticManager());
    QCOMPARE(found ? found->name() : QString(), expected);
    // With the semantic out of play the first "B" is taken, though it has a semantic.
    if (found && !tag.isEmpty() && expected == QLatin1String("B"))
        QVERIFY(found->semantic());
    // With no curves to search the result is null, whatever the tag and name.
    QVERIFY(!pdmvFindTemplateCurve(tag, name, {}, m_well.dm->semanticManager()));
}

// Each row pairs a template with a fragment its error message must contain. For a hidden global
// that is the global's name, because Lua names it when a script tries to index or call a nil
// global.
void TstPdmvTemplateReaders::hostileTemplatesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    // The test builds the same path again from m_dir, so the two must stay the same. If the file
    // exists after a reading, a template has reached the file system.
    const QString marker = m_dir.filePath(QStringLiteral("pwned"));
    const QByteArray m = marker.toUtf8();
    QTest::newRow("os.execute") << QByteArray("os.execute('touch " + m + "') return {}, { tracks = {} }")
                                << QStringLiteral("os");
    QTest::newRow("io.open") << QByteArray("local f = io.open('" + m + "', 'w') f:write('x') f:close() return {}, {tracks = {}}")
                             << QStringLiteral("io");
    QTest::newRow("require") << QByteArray("require('os') return {}, {tracks = {}}") << QStringLiteral("require");
    QTest::newRow("loadstring") << QByteArray("loadstring('os.execute(\"touch " + m + "\")')() return {}, {tracks = {}}")
                                << QStringLiteral("loadstring");
    QTest::newRow("dofile") << QByteArray("dofile('/etc/hostname') return {}, {tracks = {}}") << QStringLiteral("dofile");
    QTest::newRow("getfenv") << QByteArray("getfenv(0).os.execute('touch " + m + "') return {}, {tracks = {}}")
                             << QStringLiteral("getfenv");
    // Methods of strings can be looked up on any text, without the string global. Here dump has to
    // come out as nil, so that calling it fails; rep stays usable, as the memory row below needs
    // it.
    QTest::newRow("string metatable") << QByteArray("local s = ('x').dump return {}, { tracks = { s(print) } }")
                                      << QStringLiteral("nil value");
    QTest::newRow("class table changed") << QByteArray("SgColor.new = function() end return {}, {tracks = {}}")
                                         << QStringLiteral("read-only");
    // The length is passed because the array holds zero bytes, at which a plain C string would
    // end. The byte 0x1b at the start is what marks precompiled Lua.
    QTest::newRow("bytecode") << QByteArray("\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00", 12)
                              << QStringLiteral("Template pré-compilado recusado.");
    // Lua's file loader skips a first line that starts with #, so the mark has to be recognised
    // behind it too. The length is 11 bytes of line and 5 of mark, 16 in all.
    QTest::newRow("bytecode after a # line") << QByteArray("#!/bin/lua\n\x1bLuaQ\x00", 16)
                                             << QStringLiteral("Template pré-compilado recusado.");
    QTest::newRow("endless loop") << QByteArray("while true do end") << QStringLiteral("limite de");
    // Adding i makes each string of about 1 MiB different, so Lua cannot share them and memory
    // really grows. Ten million of them could not fit, so a limit has to end the loop.
    QTest::newRow("memory hog") << QByteArray("local t = {} for i = 1, 1e7 do t[i] = ('x'):rep(1048576) .. i end")
                                << QStringLiteral("limite de");
}

void TstPdmvTemplateReaders::hostileTemplatesChangeNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    const QString marker = m_dir.filePath(QStringLiteral("pwned"));
    // Clears what an earlier row may have left, so a marker found later belongs to this template.
    QFile::remove(marker);
    const QString path = writeTemplate(text);
    // The same template goes to both readers as a file, and to the multi-well reader as text as
    // well, since text takes another way in.
    for (const auto &[reader, source] : {std::make_pair(SingleReader, path), std::make_pair(MultiReader, path),
                                         std::make_pair(MultiReader, QString::fromLatin1(text))}) {
        QElapsedTimer clock;
        clock.start();
        QString dump;
        QString message;
        QVERIFY(!read(reader, source, &dump, &message));
        QVERIFY2(message.contains(expected), qPrintable(message));
        // Bounds the time of one reading; this matters for the endless loop and the memory row,
        // which do not end by themselves.
        QVERIFY2(clock.elapsed() < kTstHangGuardMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(dump, QStringLiteral("{}\n"));
        QVERIFY(!QFileInfo::exists(marker));
    }
    // The host is whole: its classes work and the next template reads.
    LuaEnv *env = m_host->luaEnv();
    QString error;
    {
        LuaStackGuard guard(env);
        // Runs in the host that has just refused the template three times. A damaged SgColor would
        // show here: the green part of (1, 2, 3) must come back as 2.
        QVERIFY2(env->doString(QStringLiteral("local c = SgColor:new(1, 2, 3) return c:g()"), QStringLiteral("check"), &error),
                 qPrintable(error));
        QCOMPARE(lua_tonumber(env->state(), -1), 2.0);
    }
    QString dump;
    // A full fixture still has to read, so the limits hit by one template must not carry over to
    // the next.
    QVERIFY2(read(SingleReader, QStringLiteral("%1/singleWell.lua").arg(QLatin1String(tstTemplatesDir)), &dump, &error),
             qPrintable(error));
}

// The template counts for itself which names it can see and returns the counts in two body fields
// that the reader copies to the destination table.
void TstPdmvTemplateReaders::templateSeesOnlyItsValues()
{
    // The body's own fields reach the caller only through the reader: probe by what a fill
    // settings table keeps of the template's names.
    const QByteArray absent = "os, io, require, loadstring, load, dofile, loadfile, getfenv, setfenv, tolua, pairs, "
                              "ipairs, _G, string, table, math, print, collectgarbage, module, package, debug, "
                              "newproxy, rawset, rawget, setmetatable, getmetatable, Graphic, ConfigRequire, "
                              "ConfigPath, SgGraphic, SglDataSrc, SgAxe, SingleDisplay";
    const QByteArray present = "SgColor, SgPen, SgBrush, SgFont, SgStyle, black, white, dark_gray, LS_CONTINUOUS, "
                               "FS_SOLID, TS_BOLD, CENTER, tr, EvalStyleText";
    // The names are gone through by index up to 60, more than either list holds. The length
    // operator is no use here, since nil entries leave holes, and pairs is itself among the hidden
    // names.
    const QByteArray text = "local a = {" + absent + "}\nlocal p = {" + present + "}\n"
                            "local n = 0 for i = 1, 60 do if a[i] ~= nil then n = n + 1 end end\n"
                            "local m = 0 for i = 1, 60 do if p[i] ~= nil then m = m + 1 end end\n"
                            "local c = SgColor:new(7, 8, 9)\n"
                            "return {}, { displayColor = n, wellHeaderColor = m .. ' ' .. c:b() .. ' ' .. tr('x'), tracks = {} }\n";
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    LuaRef table = LuaRef::createTable(env);
    QString message;
    QVERIFY2(m_host->multiWellTemplateToLua(QString::fromUtf8(text), table, m_curves, Unit(), m_well.dm.get(), &message),
             qPrintable(message));
    QCOMPARE(table.getField("displayColor").toString(), QStringLiteral("0"));
    // Fourteen names are visible, the blue part of (7, 8, 9) is 9, and tr gives the text back. A
    // name added to the visible list has to raise the 14.
    QCOMPARE(table.getField("wellHeaderColor").toString(), QStringLiteral("14 9 x"));
    lua_settop(L, top);
}

// Expectations are compared as the start of the result, so an error row can stop where Lua's own
// wording begins. Results read as type and red, green, blue, or as nil and the message.
void TstPdmvTemplateReaders::evalStyleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("colour") << QStringLiteral("local c = SgColor(10, 20, 30) return c")
                            << QStringLiteral("SgColor 10 20 30");
    // The pen starts out dark grey and is then recoloured, so 1 2 3 shows that the statements of
    // the text ran and not just its first expression.
    QTest::newRow("pen on a named colour")
        << QStringLiteral("local p = SgPen(dark_gray, LS_CONTINUOUS) p:setColor(SgColor:new(1, 2, 3)) return p")
        << QStringLiteral("SgPen 1 2 3");
    QTest::newRow("font") << QStringLiteral("local f = SgFont:new('Arial', 9, black, TS_BOLD, CENTER, 0) return f")
                          << QStringLiteral("SgFont 0 0 0");
    // The text runs as a chunk named "style", so Lua puts that name and the line number before the
    // error.
    QTest::newRow("syntax error") << QStringLiteral("local c = SgColor(") << QStringLiteral("nil style:1:");
    QTest::newRow("raises") << QStringLiteral("local x return x.y") << QStringLiteral("nil style:1: attempt to index");
    QTest::newRow("os") << QStringLiteral("os.execute('true')") << QStringLiteral("nil style:1:");
    QTest::newRow("bytecode") << QStringLiteral("\x1bLuaQ") << QStringLiteral("nil EvalStyleText: binary chunk refused");
    // A null QString stands for no text at all and reaches Lua as nil.
    QTest::newRow("not a text") << QString() << QStringLiteral("nil EvalStyleText: text expected");
}

void TstPdmvTemplateReaders::evalStyleText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The readers give the state its evaluator; a template with no tracks is enough.
    QString dump;
    QString message;
    // The template goes in as text, which the multi-well reader accepts.
    QVERIFY(read(MultiReader, QStringLiteral("return {}, { tracks = {} }"), &dump, &message));
    LuaEnv *env = m_host->luaEnv();
    env->setGlobal("StyleText", text.isNull() ? QVariant() : QVariant(text));
    // A colour is used as it is, while a pen or font is asked for its colour, so one line of
    // output serves the three types. A nil result shows the second value, the error.
    const QString probe = QStringLiteral(
        "local v, e = EvalStyleText(StyleText)\n"
        "if v == nil then return 'nil ' .. tostring(e) end\n"
        "local t = tolua.type(v)\n"
        "local c = t == 'SgColor' and v or v:color()\n"
        "return t .. ' ' .. c:r() .. ' ' .. c:g() .. ' ' .. c:b()\n");
    LuaStackGuard guard(env);
    QVERIFY2(env->doString(probe, QStringLiteral("probe"), &message), qPrintable(message));
    const QString result = QString::fromUtf8(lua_tostring(env->state(), -1));
    QVERIFY2(result.startsWith(expected), qPrintable(result));
}

void TstPdmvTemplateReaders::numberFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // Accepted formats come back unchanged. They hold one conversion among literal text, and %%
    // does not count as one, so "%% %E %%" passes.
    for (const char *good : {"%g", "%.1f m", "%5.2e", "%-+ 0#8.3G", "%% %E %%", "Prof. %.0f", "%M", "%12P m", "%p", "%v"})
        QTest::newRow(good) << QString::fromLatin1(good) << QString::fromLatin1(good);
    // Anything else falls back to %g: a conversion of another kind, none at all, two of them, a
    // width or precision of three digits, or a precision on M. The "bad" prefix also gives the
    // empty format a row name that can be read.
    for (const char *bad : {"%s", "%n", "%d", "%.1f%.2f", "sem numero", "%123f", "%.123f", "%", "%*g", "%ls", "",
                            "%M%g", "%123M", "%.2M"})
        QTest::newRow(qPrintable(QStringLiteral("bad %1").arg(QString::fromLatin1(bad))))
            << QString::fromLatin1(bad) << QStringLiteral("%g");
    // The conversion is fine here, but 102 characters in all are too many.
    QTest::newRow("long literal") << QStringLiteral("%g") + QString(100, QLatin1Char('x')) << QStringLiteral("%g");
}

void TstPdmvTemplateReaders::numberFormats()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(pdmvCheckedNumberFormat(format), expected);
}

// Checks that the sources seen from Lua are the very objects the host hands over, and that taking
// them passes their ownership to the caller.
void TstPdmvTemplateReaders::readerObjectsAreTheHandedSources()
{
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    LuaRef table = LuaRef::createTable(env);
    QString message;
    QVERIFY2(m_host->wellTemplateToLua(QStringLiteral("%1/singleWell.lua").arg(QLatin1String(tstTemplatesDir)), table,
                                       m_curves, Unit(), m_well.dm.get(), &message),
             qPrintable(message));
    // Every handed data source, by address, in the order made.
    QList<QObject *> handed;
    lua_rawgeti(L, -1, 2);
    lua_getfield(L, -1, "curves");
    const int curves = lua_gettop(L);
    // The list has holes, so the loop goes by index and skips what is not a table; stopping at the
    // first nil would miss the later entries.
    for (int j = 1; j <= 8; ++j) {
        lua_rawgeti(L, curves, j);
        if (lua_istable(L, -1)) {
            lua_getfield(L, -1, "dataSrc");
            // The Lua value is typed as SgDataSrc. The cast gets to the concrete class, which then
            // converts to the QObject pointer needed for comparing with the host's list.
            auto *source = dynamic_cast<PdmvLogDataSrc *>(pdmvToolkit<SgDataSrc>(L, -1, "SgDataSrc"));
            QVERIFY(source);
            handed << source;
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    // The table leaves the stack before its sources are deleted below.
    lua_settop(L, top);
    const QList<QObject *> taken = m_host->takeReaderObjects();
    QCOMPARE(taken.size(), 5);
    // The track's sources come first in the host's list and in the same order. The comparison is
    // cut to their number because the host may have made more than this track shows.
    QCOMPARE(taken.mid(0, handed.size()), handed);
    // A second call gives nothing, as the first emptied the list. Each object is therefore deleted
    // once, by the caller.
    QVERIFY(m_host->takeReaderObjects().isEmpty());
    qDeleteAll(taken);
}

// One host and one Lua state go through all the rounds, so damage done by one mutant can still
// show in a later one.
void TstPdmvTemplateReaders::mutatedTemplatesNeverBreakTheHost()
{
    // Each fixture, cut, repeated and salted with tokens: the readers answer and the stack
    // stays; a seed in ZORNA_MUTATION_SEED replays one run.
    const quint32 seed = qEnvironmentVariableIsSet("ZORNA_MUTATION_SEED")
                             ? quint32(qEnvironmentVariableIntValue("ZORNA_MUTATION_SEED"))
                             : 20261217u;
    const int rounds = qEnvironmentVariableIsSet("ZORNA_MUTATION_ROUNDS")
                           ? qEnvironmentVariableIntValue("ZORNA_MUTATION_ROUNDS")
                           : 150;
    QRandomGenerator random(seed);
    // A mix of Lua punctuation, extreme numbers such as 1e308 and 0/0, and fields the readers look
    // at with values out of range or of the wrong type. Purely random bytes would mostly end in
    // syntax errors.
    const QList<QByteArray> tokens = {"{", "}", ",", "=", "nil", "'", "\"", "[[", "]]", "\x1b", "\n", "-1",
                                      "1e308", "0/0", "true", "tracks", "curves", "axes", "fillInfo",
                                      "templateName = 'LayerTrack',", "type = 3,", "dim = 99,", "dim = -1,",
                                      "fillMode = 4,", "hasMaster = true,", "backup = 1,", "[1e9] = {},",
                                      "subtitle = {},", "EvalStyleText('x')", "SgColor(1,2,3)", "tr(1)"};
    QList<QByteArray> fixtures;
    for (const char *name : {"singleWell", "multiWell", "multiWellText"})
        fixtures << tstReadFile(QStringLiteral("%1/%2.lua").arg(QLatin1String(tstTemplatesDir), QLatin1String(name)));
    int accepted = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < rounds; ++round) {
        // The fixtures take turns: with three of them, round 4 starts from the second (4 % 3 = 1).
        QByteArray text = fixtures.at(round % fixtures.size());
        // One to four edits. Few edits leave a fair chance that the text still parses and reaches
        // the readers.
        const int edits = 1 + int(random.bounded(4));
        // Also ends when the removals have eaten the whole text, since there is then no position
        // left to draw.
        for (int e = 0; e < edits && !text.isEmpty(); ++e) {
            const int at = int(random.bounded(text.size()));
            switch (random.bounded(4)) {
            case 0:
                text.remove(at, 1 + int(random.bounded(40)));
                break;
            case 1:
                text.insert(at, tokens.at(int(random.bounded(tokens.size()))));
                break;
            case 2:
                // Copies a piece of up to 80 bytes from one place to another, which can double or
                // nest tables.
                text.insert(at, text.mid(int(random.bounded(text.size())), 1 + int(random.bounded(80))));
                break;
            default:
                // Any byte value, zero and invalid UTF-8 included.
                text[at] = char(random.bounded(256));
                break;
            }
        }
        const QString path = m_dir.filePath(QStringLiteral("mutant.lua"));
        QVERIFY(tstWriteFile(path, text));
        // The text variant passes through UTF-8 decoding, which replaces invalid bytes, so it may
        // be judged differently from the file with the same bytes.
        for (const auto &[reader, source] : {std::make_pair(SingleReader, path), std::make_pair(MultiReader, path),
                                             std::make_pair(MultiReader, QString::fromUtf8(text))}) {
            QString dump;
            QString message;
            const bool ok = read(reader, source, &dump, &message);
            // A refusal is a fair answer to a mutant. What fails the test is the message read()
            // writes itself when the stack height is wrong.
            QVERIFY2(!message.startsWith(QLatin1String("stack")), qPrintable(QStringLiteral("seed %1 round %2: %3")
                                                                             .arg(seed).arg(round).arg(message)));
            accepted += ok ? 1 : 0;
        }
        // Taken after the three readings of a round, so sources do not pile up over the run.
        qDeleteAll(m_host->takeReaderObjects());
    }
    // Some mutants still read: the loop reaches the readers' table walks, not only the parser.
    QVERIFY2(accepted > 0, qPrintable(QString::number(accepted)));
    qDebug("%d of %d readings accepted in %lld ms", accepted, 3 * rounds, qint64(clock.elapsed()));
}

void TstPdmvTemplateReaders::displayScriptWalksTheHoles()
{
    // The configuration's own script, with a single-well template's second track (a hole at
    // 2 and at 5) and a multi-well template's colour texts.
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    PdmvCanvas canvas;
    // A host of its own, because the one from init() has already loaded the script of the
    // recording configuration.
    PdmvGraphic host(&canvas);
    const bool loaded = host.loadScript(QStringLiteral("displayFunctions.lua"), &message);
    // The recording configuration is put back before the load is judged. A failed check leaves the
    // function at once, and later rows would otherwise run with the wrong configuration.
    QVERIFY(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/recording"), &message));
    QVERIFY2(loaded, qPrintable(message));
    LuaEnv *env = host.luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    {
        LuaRef tracks = LuaRef::createTable(env);
        QVERIFY2(host.wellTemplateToLua(QStringLiteral("%1/singleWell.lua").arg(QLatin1String(tstTemplatesDir)), tracks,
                                        m_curves, Unit(), m_well.dm.get(), &message),
                 qPrintable(message));
        // Takes the table off the stack and keeps it as a global for the probe, so the next table
        // starts from the same height.
        lua_setglobal(L, "SingleTracks");
        LuaRef well = LuaRef::createTable(env);
        QVERIFY2(host.multiWellTemplateToLua(QStringLiteral("%1/multiWell.lua").arg(QLatin1String(tstTemplatesDir)), well,
                                             m_curves, Unit(), m_well.dm.get(), &message),
                 qPrintable(message));
        lua_setglobal(L, "WellTable");
    }
    QCOMPARE(lua_gettop(L), top);
    // TemplateEntries must collect the entries on both sides of the holes, where plain ipairs over
    // the list would stop at 2. TemplateStyle turns a text into its object and falls back to its
    // second argument when the text raises an error, as 'error(1)' does.
    const QString probe = QStringLiteral(
        "local names = {}\n"
        "for _, e in ipairs(TemplateEntries(SingleTracks[2].curves)) do names[#names + 1] = e.dataSrc:name() end\n"
        "local c = TemplateStyle(WellTable.displayColor, black)\n"
        "local f = TemplateStyle(WellTable[2].subtitleFont, nil)\n"
        "local d = TemplateStyle('error(1)', white)\n"
        "return table.concat(names, ',') .. ' ' .. c:r() .. '/' .. c:g() .. '/' .. c:b() .. ' '\n"
        "  .. tolua.type(f) .. ' ' .. d:r() .. ' ' .. #TemplateEntries(WellTable[3].curves) .. ' '\n"
        "  .. #TemplateEntries(nil)\n");
    LuaStackGuard guard(env);
    QVERIFY2(env->doString(probe, QStringLiteral("probe"), &message), qPrintable(message));
    // In order: the four curve names in spite of the holes, the display colour, the type of the
    // subtitle font, 255 for the red of the fallback white, and two empty lists, the last one from
    // nil.
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("GR,RES (RASA),RES (2),VSH 255/255/240 SgFont 255 0 0"));
    qDeleteAll(host.takeReaderObjects());
}

void TstPdmvTemplateReaders::hugeTemplatesAreCut()
{
    // 1500 tracks, the first with 1200 descriptions of one curve: the reading stops at 1000
    // tracks and 1000 data sources, and the rest are left out, not failed.
    const QByteArray text = "local tracks = {}\n"
                            "for i = 1, 1500 do tracks[i] = { templateName = 'LogTrack' } end\n"
                            "local curves = {}\n"
                            "for j = 1, 1200 do curves[j] = { name = 'GR', type = 0 } end\n"
                            "tracks[1].curves = curves\n"
                            "return {}, { tracks = tracks }\n";
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    LuaRef table = LuaRef::createTable(env);
    QString message;
    QVERIFY2(m_host->wellTemplateToLua(writeTemplate(text), table, m_curves, Unit(), m_well.dm.get(), &message),
             qPrintable(message));
    // Tracks 1001 to 1500 are missing, yet the reading above counted as a success.
    QCOMPARE(int(lua_objlen(L, -1)), 1000);
    lua_rawgeti(L, -1, 1);
    lua_getfield(L, -1, "curves");
    QCOMPARE(int(lua_objlen(L, -1)), 1000);
    // The length of a table with holes may be any border, so the entry after the limit is checked
    // as well.
    lua_rawgeti(L, -1, 1001);
    QVERIFY(lua_isnil(L, -1));
    lua_settop(L, top);
    const QList<QObject *> made = m_host->takeReaderObjects();
    // The 1000 sources come from the first track, as the others have no curves. Nothing was made
    // for the 200 descriptions left out.
    QCOMPARE(made.size(), 1000);
    qDeleteAll(made);
}

void TstPdmvTemplateReaders::axisStepBesideItsLabel_data()
{
    // The same step is used for the axis and for its backup. An empty expectation means that the
    // field must be absent from the table.
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QString>("read");
    // The label text is '1' while the step is 0.5, so the exact number has to come from axeStep
    // and not from the label.
    QTest::newRow("a step the label rounds") << QByteArray("0.5") << "axeStep = 0.5";
    QTest::newRow("zero") << QByteArray("0") << QString();
    QTest::newRow("negative") << QByteArray("-2") << QString();
    QTest::newRow("not a number") << QByteArray("'x'") << QString();
    // In Lua 1/0 is infinity, which is above 0 but still not a usable step.
    QTest::newRow("infinite") << QByteArray("1/0") << QString();
}

void TstPdmvTemplateReaders::axisStepBesideItsLabel()
{
    QFETCH(QByteArray, step);
    QFETCH(QString, read);
    const QByteArray text = "return {}, { tracks = { [1] = { templateName = 'LogTrack', axes = { [1] = {\n"
                            "  axeInterval = '1', axeStep = " + step + ", axeSubdivision = 4, axeTextMargin = 1\n"
                            "  ,backup = 1, backupInterval = '1', backupStep = " + step + "\n} } } } }\n";
    QString dump;
    QString message;
    // The local column named read hides the method, hence the explicit this. The reading must
    // succeed in every row: a bad step is dropped and does not refuse the template.
    QVERIFY2(this->read(MultiReader, QString::fromUtf8(text), &dump, &message), qPrintable(message));
    // Only a number above 0 comes through, for the axis and for its backup.
    QCOMPARE(dump.count(QStringLiteral("axeStep = ")), read.isEmpty() ? 0 : 1);
    QCOMPARE(dump.count(QStringLiteral("backupStep = ")), read.isEmpty() ? 0 : 1);
    if (!read.isEmpty())
        QVERIFY2(dump.contains(read), qPrintable(dump));
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TstPdmvTemplateReaders)
#include "tst_pdmvTemplateReaders.moc"
