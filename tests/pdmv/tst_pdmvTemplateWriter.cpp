// Display template files: the single-well and multi-well templates of fixed displays compared byte
// for byte with files a developer has read, the texts of the header read back exactly by a Lua
// state with no library, the value forms of the multi-well body, the base-well question, the
// cached template text and a save that fails without touching the old file.
#include "pdmvSyntheticWell.h"
#include "pdmvTestWellScene.h"
#include "pdmvTrackHeaderFixture.h"

#include "luaQuote.h"
#include "pdmStyle.h"
#include "pdmStyleText.h"
#include "pdmvCanvas.h"
#include "pdmvFillInfo.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellTemplateWriter.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvTemplateWriter.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellDisplayBase.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGrid.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sglLogAxeArea.h"

#include <lua.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QPen>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

// Runs the text in a Lua state without any library and leaves the two results on its stack.
struct TemplateLua
{
    // The state belongs to this object and is closed by the destructor, so the object must not be
    // copied: two copies would close the same state. With no library opened, a template that
    // called a standard function would fail to run.
    lua_State *L = luaL_newstate();
    QString error;
    ~TemplateLua() { lua_close(L); }
    bool run(const QByteArray &text)
    {
        // Asking for exactly two results makes Lua pad a shorter return with nil. A chunk
        // returning one table therefore passes the call but fails the table test below, and error
        // stays empty in that case.
        if (luaL_loadbuffer(L, text.constData(), size_t(text.size()), "template") != 0
            || lua_pcall(L, 0, 2, 0) != 0) {
            error = QString::fromUtf8(lua_tostring(L, -1));
            return false;
        }
        return lua_istable(L, -2) && lua_istable(L, -1);
    }
    // A field along a dotted path from the result table at index (-2 header, -1 body), as text;
    // "nil" when a step is missing.
    QString field(int index, const QString &path)
    {
        // Every way out restores this height, so that -2 and -1 still mean header and body at the
        // next call.
        const int top = lua_gettop(L);
        // The copy is pushed before anything else because a negative index counts from the top of
        // the stack and would shift with each push.
        lua_pushvalue(L, index);
        for (const QString &step : path.split(QLatin1Char('.'))) {
            // Tested at each step: indexing a nil here would raise a Lua error outside any
            // protected call, which ends the process.
            if (!lua_istable(L, -1)) {
                lua_settop(L, top);
                return QStringLiteral("nil");
            }
            bool number = false;
            // A step that reads as a number indexes an array, counted from 1 as in Lua.
            // "tracks.2.curves.1.name" takes the field tracks, element 2, the field curves,
            // element 1 and then the field name. The tables passed on the way stay on the stack
            // until the height is restored.
            const int i = step.toInt(&number);
            if (number)
                lua_rawgeti(L, -1, i);
            else
                lua_getfield(L, -1, step.toUtf8().constData());
        }
        QString out;
        switch (lua_type(L, -1)) {
        case LUA_TBOOLEAN:
            out = lua_toboolean(L, -1) ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case LUA_TNUMBER:
            out = LuaQuote::number(lua_tonumber(L, -1));
            break;
        case LUA_TSTRING: {
            // The length is taken from Lua because the text may contain a zero character, at which
            // a plain C string would stop.
            size_t length = 0;
            const char *text = lua_tolstring(L, -1, &length);
            out = QString::fromUtf8(text, qsizetype(length));
            break;
        }
        case LUA_TTABLE:
            out = QStringLiteral("table");
            break;
        default:
            out = QStringLiteral("nil");
        }
        lua_settop(L, top);
        return out;
    }
};

// What Lua 5.1 gives back of a long-bracket string: every line break (\n, \r, \r\n or \n\r)
// one line feed.
QString luaLongBracketReadBack(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // For "\r\n\r" the first character gives a line feed and skips the \n after it, then the
        // last \r gives a second one. Two equal characters such as "\n\n" are not a pair and stay
        // two breaks.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            if (i + 1 < text.size() && text.at(i + 1) != c
                && (text.at(i + 1) == QLatin1Char('\n') || text.at(i + 1) == QLatin1Char('\r')))
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// A random text of the pieces that break naive quoting.
QString randomTemplateText(QRandomGenerator *random)
{
    // The closing brackets "]]" and "]=]" force longer long brackets, the quote and backslash need
    // escaping in a quoted string, and the non-ASCII pieces take several bytes in UTF-8.
    static const QStringList pieces = {
        QStringLiteral("'"), QStringLiteral("\\"), QStringLiteral("]]"), QStringLiteral("]=]"), QStringLiteral("[["),
        QStringLiteral("]"), QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\""),
        QStringLiteral("ção"), QStringLiteral("Poço"), QStringLiteral("中文"), QStringLiteral("\U0001F600"),
        QStringLiteral("GR"), QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("%s"), QStringLiteral("--")};
    QString text;
    // From 0 to 11 pieces, so empty texts occur too.
    const int count = int(random->bounded(12));
    for (int i = 0; i < count; ++i) {
        if (random->bounded(3) == 0) {
            // A control character, often followed by digits.
            text += QChar(char16_t(random->bounded(32)));
            // Digits straight after a control character are the hard case for decimal escapes:
            // character 1 written as \1 and followed by the text 23 would be read by Lua as the
            // single escape \123.
            if (random->bounded(2))
                text += QString::number(random->bounded(1000));
        } else {
            text += pieces.at(int(random->bounded(pieces.size())));
        }
    }
    return text;
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened reads as empty, the same as an empty file. For a golden file
    // this means that a missing one shows up as a mismatch with any text that is not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares with the golden file; the text written goes beside the build for a mismatch.
bool sameAsGolden(const QString &text, const QString &name, QString *why)
{
    const QString path = QStringLiteral(ZORNA_TEST_DATA "/templates/") + name;
    const QByteArray golden = readFile(path);
    if (golden == text.toUtf8())
        return true;
    // The golden file itself is never rewritten. The new text goes to the working directory, for
    // example as actual_single.lua, and the message names both paths so they can be compared by
    // hand.
    const QString written = QDir::current().filePath(QStringLiteral("actual_") + name);
    QFile out(written);
    if (out.open(QIODevice::WriteOnly))
        out.write(text.toUtf8());
    *why = QStringLiteral("%1 differs from %2").arg(written, path);
    return false;
}

QString groupsText(const QHash<QString, bool> &groups, PdmvWellDisplay *display)
{
    QString text;
    QTextStream out(&text);
    // The display may be null, which writes the header and an empty list of tracks. The header's
    // values come in the order name, description, image tag, groups.
    PdmvTemplateWriter::writeSingleWell(display, out, {QStringLiteral("T"), QString(), QString(), groups});
    out.flush();
    return text;
}

} // namespace

class TstPdmvTemplateWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsReadBackExactly();
    void descriptionBracket_data();
    void descriptionBracket();
    void groupsFollowTheTickedLabels();
    void singleWellGolden();
    void multiWellGolden();
    void axisSubdivision_data();
    void axisSubdivision();
    void fillsStayWithTheirDimension();
    void logHeaderBackupAxis();
    void baseWellQuestion();
    void templateTextIsCached();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

private:
    // Three wells side by side, one log track with GR and RHOB per well (and RES in the second).
    QSharedPointer<PdmvMultiWellDisplay> multiWell(QString *error);

    // The order of these members matters: they are destroyed in reverse, so the host goes first,
    // then its canvas and the wells last, the same order that multiWell() keeps when it replaces
    // them.
    PdmvTstWell m_wells[3];
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
};

void TstPdmvTemplateWriter::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvTemplateWriter::textsReadBackExactly()
{
    // The fixed seed produces the same 10000 headers in each run, so a failure can be repeated.
    QRandomGenerator random(53);
    for (int i = 0; i < 10000; ++i) {
        // The values in braces are evaluated from left to right, which fixes which random text
        // becomes the name, the description and the tag.
        const PdmvTemplateWriter::Header header{randomTemplateText(&random), randomTemplateText(&random),
                                                randomTemplateText(&random), {}};
        QString text;
        QTextStream out(&text);
        PdmvTemplateWriter::write(out, QStringLiteral("c"), header, PdmvWellDisplay::displayGroups(), {});
        out.flush();
        // A new state for each text, because run() leaves its results on the stack and field()
        // counts from its top.
        TemplateLua lua;
        QVERIFY2(lua.run(text.toUtf8()), qPrintable(lua.error + QLatin1Char('\n') + text));
        QCOMPARE(lua.field(-2, QStringLiteral("templateName")), header.templateName);
        QCOMPARE(lua.field(-2, QStringLiteral("imageTag")), header.imageTag);
        // The name and the tag must come back unchanged, but the description is written as a
        // long-bracket string, in which Lua turns each kind of line break into one line feed. The
        // expected text gets the same treatment.
        QCOMPARE(lua.field(-2, QStringLiteral("description")), luaLongBracketReadBack(header.description));
    }
}

void TstPdmvTemplateWriter::descriptionBracket_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("line");
    // Nothing in the text looks like a closing bracket, so the shortest form is enough.
    QTest::newRow("plain") << "Perfis básicos" << "  description = [[Perfis básicos]],";
    // The "]]" inside would end a plain long bracket early, hence one equals sign.
    QTest::newRow("closing brackets") << "a]]b" << "  description = [=[a]]b]=],";
    // The text has no "]]" of its own, but its last bracket followed by the closing "]]" would
    // make one a character too soon.
    QTest::newRow("ends with a bracket") << "lista [x]" << "  description = [=[lista [x]]=],";
    // The text contains both "]]" and "]=]", so two equals signs are the shortest form left.
    QTest::newRow("both levels taken") << "]]]=]" << "  description = [==[]]]=]]==],";
    // Lua drops a line break that directly follows the opening bracket. One more is written in
    // front so that the text's own survives.
    QTest::newRow("leading line break") << "\nsegunda" << "  description = [[\n\nsegunda]],";
}

void TstPdmvTemplateWriter::descriptionBracket()
{
    QFETCH(QString, description);
    QFETCH(QString, line);
    QString text;
    QTextStream out(&text);
    PdmvTemplateWriter::write(out, QStringLiteral("c"), {QString(), description, QString(), {}},
                              PdmvWellDisplay::displayGroups(), {});
    out.flush();
    // The line feed added here makes sure that nothing follows the comma on the line.
    QVERIFY2(text.contains(line + QLatin1Char('\n')), qPrintable(text));
    TemplateLua lua;
    QVERIFY2(lua.run(text.toUtf8()), qPrintable(lua.error));
    // Compared without adjusting line breaks, since no row has a carriage return.
    QCOMPARE(lua.field(-2, QStringLiteral("description")), description);
}

void TstPdmvTemplateWriter::groupsFollowTheTickedLabels()
{
    // Maps each group's key, which the template writes, to the label shown to the user.
    const QMap<QString, QString> groups = PdmvWellDisplay::displayGroups();
    // With no label ticked each group is still written, as false, and the keys come in ascending
    // order.
    const QString none = groupsText(PdmvTemplateWriter::chosenGroups(groups, {}), nullptr);
    QVERIFY(none.contains(QStringLiteral("  displayGroups = {\n    geochemistry = false,\n    petrophysical = false,\n"
                                         "    stratigraphy = false,\n  },\n")));
    // The dialog gives labels; a key is not a label.
    const QString one = groupsText(
        PdmvTemplateWriter::chosenGroups(groups, {groups.value(QStringLiteral("stratigraphy")), QStringLiteral("petrophysical")}),
        nullptr);
    QVERIFY2(one.contains(QStringLiteral("    petrophysical = false,\n    stratigraphy = true,\n")), qPrintable(one));
    // The frame of an empty display, to its last line.
    QVERIFY2(none.endsWith(QStringLiteral("local body = {\n  tracks = {\n  },\n}\n\nreturn header, body\n")),
             qPrintable(none));
    QVERIFY(none.startsWith(QString(45, QLatin1Char('-')) + QStringLiteral("\n-- Arquivo de template gerado "
                                                                          "automaticamente\n")));
}

void TstPdmvTemplateWriter::singleWellGolden()
{
    PdmvTstWellOptions options;
    // Fixed well data, so that the template written is the same in each run and can be compared
    // byte for byte.
    options.rows = 40;
    options.step = 5.0;
    options.top = 1000.0;
    options.scripted = false;
    PdmvTstWell well = pdmvTstMakeWell(options);
    well.well->setName(QStringLiteral("Poço 'A'"));
    PdmvTestWellScene scene;
    scene.well = well.well;
    scene.curves = {well.gr, well.rhob};
    QString error;
    QVERIFY2(scene.build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LitoTrack")}, 600,
                         400, &error),
             qPrintable(error));
    // Track 1 of the display, counted from 0, is the log track; it gets both curves and the size
    // 25.5, which the Lua checks below find in tracks.2.
    QVERIFY2(scene.addLogs(1, {well.gr, well.rhob}, 25.5, &error), qPrintable(error));
    PdmvWellDisplay *display = scene.display.data();
    // Held for the whole test: the style is looked up with this pointer and the raw track pointer
    // below is taken from it.
    const PdmvWellDisplay::SharedTrack log = display->track(1);
    // Styling done in the display: a red line on GR and a fixed first limit on its axis.
    PdmvStyleCurveStyle *style = display->styleManager()->curveStyle(well.gr, log);
    QVERIFY(style);
    style->setIndexedAttributeValue(PdmStyle::StyleLinePen, PdmStyleUtils::penToBytes(QPen(Qt::red)),
                                    PdmStyle::ContextLevel, 0);
    style->setIndexedAttributeValue(PdmStyle::LimitsFirst, 0.25, PdmStyle::ContextLevel, 0);
    auto *logTrack = qobject_cast<PdmvLogTrack *>(log.data());
    // The grid's colour is set on the grid's own pen and not through the style manager, so the
    // golden file covers both ways of styling.
    logTrack->vGrid()->style()->pen()->setColor(SgColor(200, 10, 10));
    // The quotes and the tab test the quoted form of the name. The description below has a line
    // break and ends in "]]", so it needs a long bracket with an equals sign.
    const QString name = QStringLiteral("Perfis 'básicos'\t1");
    QString text;
    QTextStream out(&text);
    PdmvTemplateWriter::writeSingleWell(display, out,
                                        {name, QStringLiteral("Dois perfis\ne litologia ]]"), QStringLiteral("img"),
                                         PdmvTemplateWriter::chosenGroups(PdmvWellDisplay::displayGroups(),
                                                                          {PdmvWellDisplay::tr("Petrofísica")})});
    out.flush();
    // The golden file comes first. The checks after it read single fields and so tell more plainly
    // what a changed template got wrong.
    QVERIFY2(sameAsGolden(text, QStringLiteral("single.lua"), &error), qPrintable(error));
    TemplateLua lua;
    QVERIFY2(lua.run(text.toUtf8()), qPrintable(lua.error));
    QCOMPARE(lua.field(-2, QStringLiteral("templateName")), name);
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.trackSize")), QStringLiteral("25.5"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.curves.1.name")), QStringLiteral("GR"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.curves.2.semantic")), QStringLiteral("rhob"));
    // The third track, the LitoTrack, holds no curves and must leave the field out.
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.3.curves")), QStringLiteral("nil"));
    // The template sandbox of the readers takes it: its tracks, their curves and the styles.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("single.lua"));
    // saveFile opens the file and hands its stream to the callback, whose return value tells
    // whether the writing succeeded.
    QVERIFY(PdmvTemplateWriter::saveFile(path, [&](QTextStream &file) {
        file << text;
        return true;
    }));
    LuaEnv *env = scene.host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    LuaRef tracks = LuaRef::createTable(env);
    QVERIFY2(scene.host->wellTemplateToLua(path, tracks, {well.gr, well.rhob}, Unit(), well.dm.get(), &error),
             qPrintable(error));
    // The count is read from the table on top of the stack after the reader's call, so nothing may
    // be pushed in between. It has one entry for each of the three tracks built above.
    QCOMPARE(int(lua_objlen(L, -1)), 3);
    lua_settop(L, top);
    // The reader's objects are handed over by this call, so the test has to delete them.
    qDeleteAll(scene.host->takeReaderObjects());
}

QSharedPointer<PdmvMultiWellDisplay> TstPdmvTemplateWriter::multiWell(QString *error)
{
    // The previous display's host and canvas go before its wells.
    m_host.reset();
    m_canvas.reset();
    PdmvTstWellOptions options;
    options.rows = 40;
    options.step = 5.0;
    options.scripted = false;
    QList<PdmSharedWell> wells;
    QList<PdmSharedCurve> curves;
    for (int i = 0; i < 3; ++i) {
        // The wells start at 1000, 1050 and 1100, so their depths are not the same.
        options.top = 1000.0 + 50.0 * i;
        m_wells[i] = pdmvTstMakeWell(options);
        m_wells[i].well->setName(QStringLiteral("W%1").arg(i + 1));
        wells << m_wells[i].well;
        // Only GR is passed on, so a log track starts with one y axis. The tests add RHOB and RES
        // themselves with addLog.
        curves << m_wells[i].gr;
    }
    PdmDataManager *dm = m_wells[0].dm.get();
    // The first well's data manager serves the whole display, so the objects of the other two are
    // added to it; its own are left out of the loop.
    for (int i = 1; i < 3; ++i) {
        const PdmvTstWell &w = m_wells[i];
        for (const PdmSharedBaseObject &object :
             QList<PdmSharedBaseObject>{w.well, w.group, w.index, w.gr, w.rhob, w.nphi, w.res})
            dm->addObjectToMap(object);
    }
    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    return m_host->createMultiWellDisplay(wells, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
                                          PdmSharedProject(), dm, nullptr, QString(), nullptr, nullptr, error);
}

void TstPdmvTemplateWriter::multiWellGolden()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = multiWell(&error);
    QVERIFY2(display, qPrintable(error));
    // The second well is the base: its log track gets RHOB and RES (dimensions 0 and 2) beside GR.
    const int base = 1;
    // The list must stay in scope while log is used, as it holds the track that log points to.
    QList<PdmvMultiWellDisplay::SharedTrack> logs = display->trackListByType(base, PdmvTrack::LogType);
    QVERIFY(!logs.isEmpty());
    auto *log = qobject_cast<PdmvLogTrack *>(logs.first().data());
    PdmvTstWell &w = m_wells[base];
    QVERIFY2(log->addLog(w.rhob, 0, &error), qPrintable(error));
    QVERIFY2(log->addLog(w.res, 0, &error), qPrintable(error));
    QVERIFY2(log->addLog(w.res, 2, &error), qPrintable(error));
    // One axis for each log, in the order added: GR at 0, RHOB at 1, then RES dimension 0 at 2 and
    // dimension 2 at 3. The indices below rely on this.
    QCOMPARE(log->numYAxes(), 4);
    QCOMPARE(display->track(base, 1)->type(), int(PdmvTrack::LogType));
    display->base()->setTrackSize(base, 1, 35.5);
    // A backup axis on GR, RHOB's axis following GR's, a hatched fill from GR to RHOB and a
    // solid one on the third dimension of RES.
    log->setLogAxeBackup(log->yAxe(0), true, 150, 300);
    log->yAxe(1)->setStep(0.5, 0.1);
    QVERIFY(log->yAxe(1)->adjustAxe(log->yAxe(0), 0, 150, 1.95, 2.95));
    log->yAxe(1)->setTextMargin(2.9);
    // The casts are unchecked; they count on each log's first series being its line.
    auto *gr = static_cast<SgLineSeries *>(log->yAxe(0)->series().front());
    auto *rhob = static_cast<SgLineSeries *>(log->yAxe(1)->series().front());
    auto *res2 = static_cast<SgLineSeries *>(log->yAxe(3)->series().front());
    PdmvFillInfo hatch;
    hatch.mode = SgLineSeriesFillObject::FILL_CUR;
    // This fill refers to another curve of the same track, so the writer has to express the
    // reference in the template and not just a colour.
    hatch.cur = rhob;
    hatch.styleMode = PdmvFillInfo::HatchStyle;
    hatch.brush->setFillStyle(FS_HORIZONTAL);
    hatch.brush->setFgColor(SgColor(0, 128, 0));
    log->setLogFillStyle(gr, hatch, true);
    PdmvFillInfo solid;
    solid.mode = SgLineSeries::FILL_USER;
    solid.userAxe = 20;
    solid.brush->setFillStyle(FS_SOLID);
    solid.brush->setFgColor(SgColor(250, 200, 0));
    log->setLogFillStyle(res2, solid, true);
    // The fill objects are there once setLogFillStyle has run, so the filter can only be set after
    // it.
    QVERIFY(gr->fillObject() && res2->fillObject());
    // The hatch only where GR is above 60.
    gr->fillObject()->setFilter(SgLineSeriesFillObject::FILTER_GT, 60);

    int asked = 0;
    // Returns a row of the list shown; W2 is row 1, the same as base.
    display->setBaseWellChooser([&asked](const QStringList &names) {
        ++asked;
        return names.indexOf(QStringLiteral("W2"));
    });
    QCOMPARE(display->selectTemplateBaseWell(), base);
    QCOMPARE(asked, 1);
    QString text;
    QVERIFY(display->writeTemplateToText(&text, base, QStringLiteral("Correlação"), QStringLiteral("Três poços"),
                                         QString(), {}));
    // Still one: writing with a given base well does not ask again.
    QCOMPARE(asked, 1);
    QVERIFY2(sameAsGolden(text, QStringLiteral("multi.lua"), &error), qPrintable(error));
    TemplateLua lua;
    QVERIFY2(lua.run(text.toUtf8()), qPrintable(lua.error));
    // The text "1" shows that the flag is not written as a Lua boolean, which field() would give
    // as "true".
    QCOMPARE(lua.field(-1, QStringLiteral("showWellName")), QStringLiteral("1"));
    // The multi-well reader runs it in the template sandbox.
    LuaEnv *env = m_host->luaEnv();
    // This state belongs to the host and is used again, so its stack is put back to this height
    // after the reader has run.
    const int top = lua_gettop(env->state());
    LuaRef well = LuaRef::createTable(env);
    // Unlike the single-well reader, which takes a path, this one takes the template's text.
    QVERIFY2(m_host->multiWellTemplateToLua(text, well, {w.gr, w.rhob, w.res}, Unit(), w.dm.get(), &error),
             qPrintable(error));
    lua_settop(env->state(), top);
    qDeleteAll(m_host->takeReaderObjects());
}

void TstPdmvTemplateWriter::axisSubdivision_data()
{
    QTest::addColumn<double>("major");
    QTest::addColumn<double>("minor");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("lines");
    // The subdivision counts the marks between two major steps and not the parts: 10 / 2 gives 5
    // parts and so 4 marks.
    QTest::newRow("10 by 2") << 10.0 << 2.0 << false << "%g" << "axeInterval = '10',\naxeStep = 10,\naxeSubdivision = 4,";
    // 10 / 2.5 gives 4 parts, so 3 marks.
    QTest::newRow("10 by 2.5") << 10.0 << 2.5 << false << "%g" << "axeSubdivision = 3,";
    // A zero minor step means no marks and must not be divided by.
    QTest::newRow("no minor step") << 10.0 << 0.0 << false << "%g" << "axeSubdivision = 0,";
    // The same steps as the first row, but a logarithmic axis is written without a subdivision.
    QTest::newRow("logarithmic") << 10.0 << 2.0 << true << "%g" << "axeSubdivision = 0,";
    // The label of the step carries the step's decimals, whatever the format's.
    QTest::newRow("rounding format") << 0.5 << 0.1 << false << "%.0f" << "axeInterval = '0.5',\naxeStep = 0.5,";
    // The step is written without its sign.
    QTest::newRow("negative step") << -10.0 << 2.0 << false << "%g" << "axeInterval = '10',\naxeStep = 10,";
}

void TstPdmvTemplateWriter::axisSubdivision()
{
    QFETCH(double, major);
    QFETCH(double, minor);
    QFETCH(bool, logarithmic);
    QFETCH(QString, format);
    QFETCH(QString, lines);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = multiWell(&error);
    QVERIFY2(display, qPrintable(error));
    // The wrapper lives as long as this pointer to it.
    const PdmvMultiWellDisplay::SharedTrack track = display->trackListByType(1, PdmvTrack::LogType).value(0);
    auto *log = qobject_cast<PdmvLogTrack *>(track.data());
    QVERIFY(log);
    // With GR alone the text has one axis block for the track, which keeps the search below
    // simple.
    QVERIFY(log->numYAxes() == 1);
    SgAxe *axe = log->yAxe(0);
    QVERIFY(axe->setLog(logarithmic));
    axe->setAutoMode(false);
    QCOMPARE(axe->log(), logarithmic);
    axe->setStep(major, minor);
    axe->setFormat(format.toStdString());
    // The scale may adjust a step it is given. The row is then skipped and not failed, because the
    // expected lines were worked out for the step as asked.
    if (axe->scale()->majorStep() != major)
        QSKIP("the scale does not keep this step");
    QString text;
    QVERIFY(display->writeTemplateToText(&text, 1, QString(), QString(), QString(), {}));
    // Only the part from the axes to the track's height is searched. Spaces are removed here and
    // in the expected text, so alignment does not matter, but line breaks stay, so the lines must
    // follow each other directly.
    QString block = text.mid(text.indexOf(QStringLiteral("axes = {")));
    block = block.left(block.indexOf(QStringLiteral("height = ")));
    block.remove(QLatin1Char(' '));
    QString expected = lines;
    expected.remove(QLatin1Char(' '));
    QVERIFY2(block.contains(expected), qPrintable(block));
    // Without backup and master: the margin line ends the fields and hasMaster 0 is the last.
    QVERIFY2(block.contains(QStringLiteral("axeTextMargin=1\n,hasMaster=0\n},")), qPrintable(block));
}

void TstPdmvTemplateWriter::fillsStayWithTheirDimension()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = multiWell(&error);
    QVERIFY2(display, qPrintable(error));
    // The wrapper lives as long as this pointer to it.
    const PdmvMultiWellDisplay::SharedTrack track = display->trackListByType(1, PdmvTrack::LogType).value(0);
    auto *log = qobject_cast<PdmvLogTrack *>(track.data());
    QVERIFY(log);
    PdmvTstWell &w = m_wells[1];
    QVERIFY2(log->addLog(w.res, 0, &error), qPrintable(error));
    QVERIFY2(log->addLog(w.res, 2, &error), qPrintable(error));
    PdmvFillInfo fill;
    fill.mode = SgLineSeries::FILL_USER;
    fill.brush->setFillStyle(FS_SOLID);
    // Axis 2 is the second RES log added, dimension 2; axis 1 holds dimension 0 and gets no fill.
    log->setLogFillStyle(log->yAxe(2)->series().front(), fill, true);
    QString text;
    QVERIFY(display->writeTemplateToText(&text, 1, QString(), QString(), QString(), {}));
    TemplateLua lua;
    QVERIFY2(lua.run(text.toUtf8()), qPrintable(lua.error));
    // Lua counts from 1, so curves.1 is GR, curves.2 is RES dimension 0 and curves.3 is RES
    // dimension 2.
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.curves.2.dim")), QStringLiteral("0"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.curves.2.fillInfo")), QStringLiteral("nil"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.curves.3.dim")), QStringLiteral("2"));
    // FILL_USER is written as the number 3.
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.curves.3.fillInfo.fillMode")), QStringLiteral("3"));
    // One fill in the whole text, so GR has not received it either.
    QCOMPARE(text.count(QStringLiteral("fillInfo = {")), 1);
}

// A log header with a backup axis and a set height, made by the track's script: the axis block
// carries the backup with its limits, the track its height.
void TstPdmvTemplateWriter::logHeaderBackupAxis()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = multiWell(&error);
    QVERIFY2(display, qPrintable(error));
    const PdmvMultiWellDisplay::SharedTrack track = display->trackListByType(0, PdmvTrack::LogType).value(0);
    auto *log = qobject_cast<PdmvLogTrack *>(track.data());
    QVERIFY(log);
    QVERIFY2(log->addLog(m_wells[0].rhob, 0, &error), qPrintable(error));
    QCOMPARE(log->numYAxes(), 2);
    // RHOB's backup axis from 0 to 300 with half steps, and a taller header, as the track's
    // script makes them.
    log->setLogAxeBackup(log->yAxe(1), true, 0, 300);
    // The script counts axes from 1, so its axis 2 is yAxe(1), RHOB. The assert turns a refused
    // height into a script error, which fails the test here.
    QVERIFY2(pdmvTstTrackScript(log,
                                QStringLiteral("track:setLogAxeBackupScale(2, {backupScaleMode = false, backupStep = 0.5, "
                                               "backupSubdivision = 4}) assert(track:setHeaderHeight(32.25))"),
                                &error),
             qPrintable(error));
    QString text;
    QVERIFY(display->writeTemplateToText(&text, 0, QString(), QString(), QString(), {}));
    TemplateLua lua;
    QVERIFY2(lua.run(text.toUtf8()), qPrintable(lua.error));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.height")), QStringLiteral("32.25"));
    // GR has no backup axis, so its block leaves the field out.
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.1.backup")), QStringLiteral("nil"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.2.backup")), QStringLiteral("1"));
    // The false given in the script is written as 0.
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.2.backupScaleMode")), QStringLiteral("0"));
    // The step as a number: the label of a coarse format would lose the half.
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.2.backupStep")), QStringLiteral("0.5"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.2.backupSubdivision")), QStringLiteral("4"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.2.backupLeft")), QStringLiteral("0"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.2.backupRight")), QStringLiteral("300"));
    QCOMPARE(lua.field(-1, QStringLiteral("tracks.2.axes.2.hasMaster")), QStringLiteral("0"));
    // The multi-well reader takes it in the template sandbox.
    LuaEnv *env = m_host->luaEnv();
    const int top = lua_gettop(env->state());
    LuaRef well = LuaRef::createTable(env);
    const PdmvTstWell &w = m_wells[0];
    QVERIFY2(m_host->multiWellTemplateToLua(text, well, {w.gr, w.rhob}, Unit(), w.dm.get(), &error),
             qPrintable(error));
    lua_settop(env->state(), top);
    qDeleteAll(m_host->takeReaderObjects());

    // A display built from the template has the backup and the height back: its own template
    // says the same of its header.
    QList<PdmSharedCurve> curves;
    for (const PdmvTstWell &each : m_wells)
        curves << each.gr << each.rhob;
    // Made on the existing host and not with multiWell(), which would destroy the host while
    // display and track are still held.
    const QSharedPointer<PdmvMultiWellDisplay> rebuilt = m_host->createMultiWellDisplay(
        {m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
        PdmSharedProject(), m_wells[0].dm.get(), nullptr, text, nullptr, nullptr, &error);
    QVERIFY2(rebuilt, qPrintable(error));
    QString again;
    QVERIFY(rebuilt->writeTemplateToText(&again, 0, QString(), QString(), QString(), {}));
    // Keeps only the lines about the backup, the presentation, the vertical title and the height,
    // trimmed and in order. The two displays hold different curves, so the whole texts are not
    // compared.
    const auto header = [](const QString &written) {
        QStringList lines;
        for (const QString &line : written.split(QLatin1Char('\n'))) {
            const QString t = line.trimmed();
            if (t.startsWith(QLatin1String(",backup")) || t.startsWith(QLatin1String("headerPresentation"))
                || t.startsWith(QLatin1String("titleVertical")) || t.startsWith(QLatin1String("height")))
                lines << t;
        }
        return lines;
    };
    // Makes sure that the filter finds the backup lines; two empty lists would be equal as well.
    QVERIFY(header(text).contains(QStringLiteral(",backupRight = 300")));
    QCOMPARE(header(again), header(text));
}

void TstPdmvTemplateWriter::baseWellQuestion()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = multiWell(&error);
    QVERIFY2(display, qPrintable(error));
    QStringList shown;
    // Captured by reference, so changing it changes what the chooser returns next time.
    int answer = -1;
    display->setBaseWellChooser([&](const QStringList &names) {
        shown = names;
        return answer;
    });
    // No row chosen: the first well, whose plot area is kept.
    QCOMPARE(display->selectTemplateBaseWell(), 0);
    QCOMPARE(shown, QStringList({"W1", "W2", "W3"}));
    QVERIFY(display->templateBaseArea());
    // The plot areas are numbered from 1: well 0 has wellTracks1 and well 2 has wellTracks3.
    QCOMPARE(display->templateBaseArea()->name(), std::string("wellTracks1"));
    answer = 2;
    QCOMPARE(display->selectTemplateBaseWell(), 2);
    QCOMPARE(display->templateBaseArea()->name(), std::string("wellTracks3"));
    // A row past the three wells falls back to the first well, just as -1 does.
    answer = 7;
    QCOMPARE(display->selectTemplateBaseWell(), 0);
    // The default question: a modal list closed by its Ok button, here with the second row.
    display->setBaseWellChooser({});
    // Queued before the question is asked, because the call below does not return until the modal
    // dialog closes. The timer fires inside the dialog's own event loop and closes it from there.
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("baseWellList"));
        QVERIFY(list && list->count() == 3);
        list->setCurrentRow(1);
        dialog->findChild<QPushButton *>()->click();
    });
    QCOMPARE(display->selectTemplateBaseWell(), 1);
    // A single well is the base without a question.
    const QSharedPointer<PdmvMultiWellDisplay> one = m_host->createMultiWellDisplay(
        {m_wells[2].well}, {}, {m_wells[2].gr}, {}, {}, {}, QStringLiteral("MultiWellDisplay"), PdmSharedProject(),
        m_wells[0].dm.get(), nullptr, QString(), nullptr, nullptr, &error);
    QVERIFY2(one, qPrintable(error));
    bool asked = false;
    one->setBaseWellChooser([&asked](const QStringList &) {
        asked = true;
        return 0;
    });
    QCOMPARE(one->selectTemplateBaseWell(), 0);
    QVERIFY(!asked);
    // W3 is the only well here, yet its area is wellTracks1: the number is the position in the
    // display and not that of the well.
    QCOMPARE(one->templateBaseArea()->name(), std::string("wellTracks1"));
}

void TstPdmvTemplateWriter::templateTextIsCached()
{
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = multiWell(&error);
    QVERIFY2(display, qPrintable(error));
    int asked = 0;
    display->setBaseWellChooser([&asked](const QStringList &) {
        ++asked;
        return 1;
    });
    const QString first = display->templateText();
    QVERIFY(first.endsWith(QStringLiteral("return header, body\n")));
    // Changes the display after its text was made, so that the next call shows whether the kept
    // text is returned.
    QVERIFY(display->addTrack(0, QStringLiteral("DepthTrack"), 0));
    QCOMPARE(display->templateText(), first);
    // Drops the kept text; without this call the added track would not appear.
    display->resetTemporaryTemplateStr();
    const QString second = display->templateText();
    QVERIFY(second != first);
    // One more depth track than before, the one added to the first well.
    QCOMPARE(second.count(QStringLiteral("templateName = 'DepthTrack'")),
             first.count(QStringLiteral("templateName = 'DepthTrack'")) + 1);
    // The text is written without asking for a base well.
    QCOMPARE(asked, 0);
}

void TstPdmvTemplateWriter::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only file") << "readonly";
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("a folder in the way") << "folder";
}

void TstPdmvTemplateWriter::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, how);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = multiWell(&error);
    QVERIFY2(display, qPrintable(error));
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("modelo.lua"));
    const QByteArray old = "return {}, {}\n";
    if (how == QLatin1String("readonly")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        // Only the file loses its write permission. The folder stays writable, so replacing the
        // file by renaming another over it would still be possible, and the save has to refuse
        // that too.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (how == QLatin1String("missing")) {
        // The folder nada is not created, neither here nor by the save.
        path = dir.filePath(QStringLiteral("nada/modelo.lua"));
    } else {
        // A folder takes the very name the file should get.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("modelo.lua")));
    }
    QString message;
    QVERIFY(!display->saveTemplate(0, QStringLiteral("T"), path, QString(), QString(), {}, &message));
    QVERIFY(!message.isEmpty());
    if (how == QLatin1String("readonly"))
        QCOMPARE(readFile(path), old);
    else if (how == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else
        QVERIFY(!QFileInfo::exists(path));
    // Nothing but what was there.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // With the folder missing, nothing at all may have appeared, not even that folder.
    QCOMPARE(left, how == QLatin1String("missing") ? QStringList() : QStringList({"modelo.lua"}));
    // A writable place takes it, and the file is the text.
    const QString good = dir.filePath(QStringLiteral("bom.lua"));
    // The same display saves after the failure, so a refused save leaves it usable.
    QVERIFY(display->saveTemplate(0, QStringLiteral("T"), good, QString(), QString(), {}, &message));
    QString text;
    QVERIFY(display->writeTemplateToText(&text, 0, QStringLiteral("T"), QString(), QString(), {}));
    // The saved file is the UTF-8 form of what writeTemplateToText gives for the same well and
    // header.
    QCOMPARE(readFile(good), text.toUtf8());
}

QTEST_MAIN(TstPdmvTemplateWriter)
#include "tst_pdmvTemplateWriter.moc"
