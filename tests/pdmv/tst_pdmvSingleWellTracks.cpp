// The track tables handed to the display script: read back from a saved single-well state, made
// from the plain data of a well, and the curve lookup of templates by semantic and name.
#include "pdmvColumnFixture.h"
#include "pdmvLuaDump.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvFindCurveBySemanticAndName.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvToolkitLua.h"
#include "sgBrush.h"
#include "sgPen.h"

#include <QBrush>
#include <QDataStream>
#include <QElapsedTimer>
#include <QPen>
#include <QTest>

#include <memory>
#include "hangGuard.h"

namespace {
// Gives the bytes QDataStream writes for a value, which is how gridPens and fillBrush put a QPen
// or QBrush into a state map. T needs a QDataStream output operator.
template <class T>
QByteArray tstStored(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The version must be set before the value is written: it decides the byte layout of pens and
    // brushes, and without it the bytes would follow the default of the Qt in use.
    stream.setVersion(QDataStream::Qt_4_8);
    stream << value;
    return bytes;
}

// The text of one field path of the dump, as "tracks[2].curves[1]" would read.
const char *const kFont = "titleFont=<SgFont>,titleTextMinSize=0,titleTextSize=0";
} // namespace

// Each table test pairs a _data function, which adds the rows, with a slot that fetches one row
// and runs it. Most tests let the PdmvGraphic fill a Lua table, turn that table into text and
// compare it with the row's text, so a missing, extra or changed field shows up as a difference.
// The rows name curves by name, since their ids are known only once the well is made.
class TstPdmvSingleWellTracks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before all tests, and init and cleanup around every data row,
    // so each row gets its own well, canvas and host.
    void initTestCase();
    void init();
    void cleanup();
    void stateTracks_data();
    void stateTracks();
    void gridPens_data();
    void gridPens();
    void fillBrush();
    void absurdTrackCountIsCapped();
    void defaultTracks_data();
    void defaultTracks();
    void defaultColumnTracks_data();
    void defaultColumnTracks();
    void defaultIntervalTracks_data();
    void defaultIntervalTracks();
    void findCurve_data();
    void findCurve();

private:
    // The tracks table the state reader fills, as text; the tag id it reads goes to tagId.
    QString stateDump(const QVariantMap &state, const QList<PdmSharedCurve> &curves, int *tagId = nullptr);
    // Replaces each curve name followed by ':' or '"' in text by the curve's id.
    QString withIds(QString text) const;
    QString id(const PdmSharedCurve &curve) const { return curve->id().toString(); }

    // The members are destroyed in reverse order, so the host goes before the canvas it was given
    // a raw pointer to, and both go before the well.
    PdmvTstWell m_well;
    PdmSharedTextCurve m_text;
    PdmSharedCurve m_deleted;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
};

// A failed check here makes Qt Test skip all the test functions, so missing test data is reported
// once, with its message, and not by every row.
void TstPdmvSingleWellTracks::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_TEST_DATA "/pdmv/create"), &message), qPrintable(message));
}

// Adds two curves to the made well that rows depend on: the text curve LITO_TXT, which must never
// become a track curve, and LITHCODE, whose semantic lithologyinternalcode makes it the source of
// lithology codes.
void TstPdmvSingleWellTracks::init()
{
    PdmvTstWellOptions options;
    options.rows = 20;
    options.top = 100.0;
    options.step = 1.0;
    m_well = pdmvTstMakeWell(options);
    m_text = pdmvTstShared(&m_well, new PdmTextCurve(QStringLiteral("LITO_TXT"), m_well.dm.get()));
    m_text->loadData();
    // One null string for each of the 20 rows, so the text curve has as many values as the well
    // has rows.
    m_text->setData(QVector<QString>(options.rows));
    m_well.group->addCurve(m_text, m_well.group);
    // The lithology code is 3 at every depth. The tests compare only the fields around the curve's
    // source, so the value itself does not show in the expected text.
    pdmvTstAddNumeric(&m_well, QStringLiteral("LITHCODE"), QString(), QStringLiteral("lithologyinternalcode"),
                      [](double) { return 3.0; });
    // The canvas must exist first, because the graphic is built on its raw pointer.
    m_canvas.reset(new PdmvCanvas);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    QString message;
    QVERIFY2(m_host->loadDisplayScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
}

// Releases in the reverse order of init: the host before its canvas, and the curve handle before
// the well that the curve was made for. Whatever a row changed, such as the semantic attribute set
// in defaultTracks, is not carried over, since init makes a new well.
void TstPdmvSingleWellTracks::cleanup()
{
    m_host.reset();
    m_canvas.reset();
    m_text.reset();
    m_well = PdmvTstWell();
}

// Replaces names only where a delimiter marks them: "GR" in quotes, GR; and GR: in lists, and
// curveGR_ in keys. If GR had the id 7, track1_curveGR_0_fillMode would become
// track1_curve7_0_fillMode. Matching is case-sensitive, so semantic="gr" stays. For the list forms
// only the right end is delimited, so no curve of the well may have a name that is the tail of
// another's. DELETED is no curve and passes through.
QString TstPdmvSingleWellTracks::withIds(QString text) const
{
    for (const PdmSharedCurve &curve : m_well.group->curveList()) {
        text.replace(QLatin1Char('"') + curve->name() + QLatin1Char('"'), QLatin1Char('"') + id(curve) + QLatin1Char('"'));
        text.replace(curve->name() + QLatin1Char(';'), id(curve) + QLatin1Char(';'));
        text.replace(curve->name() + QLatin1Char(':'), id(curve) + QLatin1Char(':'));
        text.replace(QStringLiteral("curve") + curve->name() + QLatin1Char('_'), QStringLiteral("curve") + id(curve) + QLatin1Char('_'));
        // A value that is nothing but a name, such as NPHI for a lithology track or RHOB for a
        // fillCurId, has no delimiter to match, so it is compared whole.
        if (text == curve->name())
            text = id(curve);
    }
    return text;
}

// Problems come back as text too: "false" when the reader refuses the state and "stack N" when it
// leaves the Lua stack uneven. The caller's comparison then prints the cause next to the expected
// table. The tag id is written only after the reader has succeeded.
QString TstPdmvSingleWellTracks::stateDump(const QVariantMap &state, const QList<PdmSharedCurve> &curves, int *tagId)
{
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    QString text;
    {
        // The new table is also left on top of the Lua stack, which the height check and the dump
        // below count on. The inner block ends the life of this reference before the stack is cut
        // back to its old height.
        const LuaRef tracks = LuaRef::createTable(env);
        int tag = -1;
        if (!m_host->tracksFromSingleWellState(state, tracks, tag, curves, m_well.dm.get()))
            return QStringLiteral("false");
        if (tagId)
            *tagId = tag;
        // Only the tracks table may have been added. Two values left behind by the reader would
        // give "stack 3", and the dump at index -1 would then show the wrong value.
        if (lua_gettop(L) != top + 1)
            return QStringLiteral("stack %1").arg(lua_gettop(L) - top);
        text = pdmvLuaDump(L, -1);
    }
    lua_settop(L, top);
    return text;
}

// In the expected text the fields of a table stand in alphabetical order and toolkit objects
// appear only as their type in angle brackets, so a field added to a track has to be put at its
// sorted place. What is inside a pen or a brush cannot be seen here; gridPens and fillBrush look
// at that.
void TstPdmvSingleWellTracks::stateTracks_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QString>("expected");
    // What a track without any keys of its own turns into: with no type it is read as a depth
    // track in manual mode, with zero for each number, false for each flag and an empty template
    // name.
    const QString depthDefaults = QStringLiteral("{indexAutoMode=false,indexFirst=0,indexLast=0,indexLog=false,"
                                                 "indexMajor=0,indexMinor=0,indexShowMinor=false,templateName=\"\",")
                                  + kFont + QStringLiteral(",trackId=0}");
    // A state without nTrack is still read successfully: the result is an empty table, not
    // "false".
    QTest::newRow("empty") << QVariantMap() << "{}";
    QTest::newRow("three bare tracks")
        << QVariantMap{{"nTrack", 3}}
        << QStringLiteral("{[1]=%1,[2]=%1,[3]=%1}").arg(depthDefaults);
    // In automatic mode the inversion is passed on and the limits are not, so track1_first is
    // absent from the result. The size 120.6 is rounded to the whole number 121.
    QTest::newRow("automatic depth")
        << QVariantMap{{"nTrack", 1}, {"track1_autoMode", true}, {"track1_inv", true}, {"track1_first", 5.0},
                       {"track1_size", 120.6}, {"track1_template", "DepthTrack"}, {"track1_id", 4},
                       {"track1_headerTextSize", 9}, {"track1_headerMinTextSize", 6}}
        << "{[1]={indexAutoMode=true,indexInv=true,indexLog=false,indexShowMinor=false,templateName=\"DepthTrack\","
           "titleFont=<SgFont>,titleTextMinSize=6,titleTextSize=9,trackId=4,trackSize=121}}";
    // The reverse of the row above: in manual mode the limits and steps are passed on, and
    // track1_inv is left out although it is set.
    QTest::newRow("manual depth")
        << QVariantMap{{"nTrack", 1}, {"track1_inv", true}, {"track1_first", 5.0}, {"track1_last", 50.0},
                       {"track1_major", 10.0}, {"track1_minor", 2.0}, {"track1_log", true}}
        << QStringLiteral("{[1]={indexAutoMode=false,indexFirst=5,indexLast=50,indexLog=true,indexMajor=10,"
                          "indexMinor=2,indexShowMinor=false,templateName=\"\",%1,trackId=0}}")
               .arg(QLatin1String(kFont));
    // Deleted, not handed, text and repeated ids; the order of the list is kept.
    const QString logCommon = QStringLiteral("hGridVisible=false,hMajorPen=<SgPen>,hMinorPen=<SgPen>,"
                                             "hRegularGrid=false,templateName=\"\",%1,trackId=0,"
                                             "vGridVisible=false,vMajorPen=<SgPen>,vMinorPen=<SgPen>,"
                                             "vRegularGrid=false}")
                                  .arg(QLatin1String(kFont));
    // Of the six ids only the first, fifth and sixth survive. The table is numbered without gaps,
    // so GR, fifth in the state, becomes [2], and RHOB appears twice.
    QTest::newRow("curves found again")
        << QVariantMap{{"nTrack", 1}, {"track1_type", 1}, {"track1_curves", "RHOB;DELETED;LITO_TXT;NPHI;GR;RHOB;"}}
        << "{[1]={curves={[1]={dataSrc=<SgDataSrc>,dim=0,id=\"RHOB\",semantic=\"rhob\",type=0},"
           "[2]={dataSrc=<SgDataSrc>,dim=0,id=\"GR\",semantic=\"gr\",type=0},"
           "[3]={dataSrc=<SgDataSrc>,dim=0,id=\"RHOB\",semantic=\"rhob\",type=0}},"
               + logCommon + "}";
    // RES has three dimensions and so gives three entries, each with its own settings. Dimension 2
    // has a range filter but no fillMode and therefore gets no fillInfo at all. As a fill partner,
    // GR is kept for dimension 0, while RHOB, which track 1 does not list, is dropped for
    // dimension 1. As the curve of a colour scale the same RHOB is kept for GR, together with its
    // data source.
    QTest::newRow("fills per dimension")
        << QVariantMap{{"nTrack", 2}, {"toolkitGradientsFirst", true}, {"track1_type", 1}, {"track1_curves", "RES;GR;"},
                       {"track1_curveRES_0_fillMode", 4}, {"track1_curveRES_0_fillCurId", "GR"},
                       {"track1_curveRES_0_fillCurDim", 0},
                       {"track1_curveRES_1_fillMode", 4}, {"track1_curveRES_1_fillCurId", "RHOB"},
                       {"track1_curveRES_1_fillCurDim", 0}, {"track1_curveRES_1_rangeFilter", 7},
                       {"track1_curveRES_1_rangeVal1", 1.0}, {"track1_curveRES_1_rangeVal2", 2.0},
                       {"track1_curveRES_1_rangeCurId", "GR"}, {"track1_curveRES_1_rangeCurDim", 0},
                       {"track1_curveRES_2_rangeFilter", 3}, {"track1_curveGR_0_fillMode", 3},
                       {"track1_curveGR_0_fillAxe", 42.5}, {"track1_curveGR_0_rangeFirst", 1.0},
                       {"track1_curveGR_0_styleMode", 3}, {"track1_curveGR_0_styleGradient", 2},
                       {"track1_curveGR_0_styleMin", 10.0}, {"track1_curveGR_0_styleMax", 90.0},
                       {"track1_curveGR_0_styleCurId", "RHOB"}, {"track1_curveGR_0_styleCurDim", 0},
                       {"track2_type", 1}, {"track2_curves", "RHOB;"}}
        << "{[1]={curves={"
           "[1]={dataSrc=<SgDataSrc>,dim=0,fillInfo={fillCurDim=0,fillCurId=\"GR\",fillMode=4,rangeFilter=0,"
           "styleBrush=<SgBrush>,styleMode=0},id=\"RES\",semantic=\"res\",type=3},"
           "[2]={dataSrc=<SgDataSrc>,dim=1,fillInfo={fillMode=4,rangeCurDim=0,rangeCurId=\"GR\",rangeFilter=7,"
           "rangeVal1=1,rangeVal2=2,styleBrush=<SgBrush>,styleMode=0},id=\"RES\",semantic=\"res\",type=3},"
           "[3]={dataSrc=<SgDataSrc>,dim=2,id=\"RES\",semantic=\"res\",type=3},"
           "[4]={dataSrc=<SgDataSrc>,dim=0,fillInfo={fillAxe=42.5,fillMode=3,rangeFilter=0,rangeFirst=1,"
           "styleBrush=<SgBrush>,styleCurDim=0,styleCurId=\"RHOB\",styleDataSrc=<SgDataSrc>,styleGradient=2,"
           "styleMax=90,styleMin=10,"
           "styleMode=3},id=\"GR\",semantic=\"gr\",type=0}},"
               + logCommon
               + ",[2]={curves={[1]={dataSrc=<SgDataSrc>,dim=0,id=\"RHOB\",semantic=\"rhob\",type=0}}," + logCommon
               + "}";
    // The script cannot look sources up while the display is built: a lithology fill gets the
    // codes of the well (not handed here), a colour scale its curve, unless that is gone.
    QTest::newRow("styler sources")
        << QVariantMap{{"nTrack", 1}, {"track1_type", 1}, {"track1_curves", "GR;RHOB;"},
                       {"track1_curveGR_0_fillMode", 1}, {"track1_curveGR_0_styleMode", 2},
                       {"track1_curveRHOB_0_fillMode", 1}, {"track1_curveRHOB_0_styleMode", 3},
                       {"track1_curveRHOB_0_styleGradient", -1}, {"track1_curveRHOB_0_styleCurId", "DELETED"}}
        << "{[1]={curves={"
           "[1]={dataSrc=<SgDataSrc>,dim=0,fillInfo={fillMode=1,rangeFilter=0,styleBrush=<SgBrush>,"
           "styleDataSrc=<SgDataSrc>,styleMode=2},id=\"GR\",semantic=\"gr\",type=0},"
           "[2]={dataSrc=<SgDataSrc>,dim=0,fillInfo={fillMode=1,rangeFilter=0,styleBrush=<SgBrush>,styleCurDim=0,"
           "styleCurId=\"DELETED\",styleGradient=-1,styleMax=0,styleMin=0,styleMode=3},id=\"RHOB\","
           "semantic=\"rhob\",type=0}},"
               + logCommon + "}";
    // hGridMajor is 10 but hRegularGrid is not set, so no horizontal step comes out; the vertical
    // grid is regular and keeps its steps 5 and 1. A log track without a curve list still gets an
    // empty curves table.
    QTest::newRow("irregular grid ignores its steps")
        << QVariantMap{{"nTrack", 1}, {"track1_type", 1}, {"track1_hGridMajor", 10.0}, {"track1_vRegularGrid", true},
                       {"track1_vGridMajor", 5.0}, {"track1_vGridMinor", 1.0}, {"track1_hGridVisible", true}}
        << "{[1]={curves={},hGridVisible=true,hMajorPen=<SgPen>,hMinorPen=<SgPen>,hRegularGrid=false,"
           "templateName=\"\"," + QString::fromLatin1(kFont)
               + ",trackId=0,vGridMajor=5,vGridMinor=1,vGridVisible=false,vMajorPen=<SgPen>,vMinorPen=<SgPen>,"
                 "vRegularGrid=true}}";
    // Marker and image tracks have only the common fields, whatever curve keys they hold.
    QTest::newRow("marker and image")
        << QVariantMap{{"nTrack", 2}, {"track1_type", 6}, {"track1_curves", "GR;"}, {"track2_type", 7},
                       {"track2_curves", "GR;"}}
        << QStringLiteral("{[1]={templateName=\"\",%1,trackId=0},[2]={templateName=\"\",%1,trackId=0}}")
               .arg(QLatin1String(kFont));
    // A lithology track's curve is looked up in the model, handed or not; a deleted one leaves
    // an empty list.
    QTest::newRow("lithology tracks")
        << QVariantMap{{"nTrack", 2}, {"track1_type", 2}, {"track1_curves", "NPHI"}, {"track2_type", 2},
                       {"track2_curves", "DELETED"}}
        << QStringLiteral("{[1]={curves={[1]={dataSrc=<SgDataSrc>,id=\"NPHI\",semantic=\"nphi\",type=0}},"
                          "templateName=\"\",%1,trackId=0},[2]={curves={},templateName=\"\",%1,trackId=0}}")
               .arg(QLatin1String(kFont));
    // The dimensions shown come back alone, in the order shown; a dimension the curve does not
    // have, or one of a plain curve, is dropped.
    QTest::newRow("shown dimensions")
        << QVariantMap{{"nTrack", 1}, {"track1_type", 1}, {"track1_curves", "RES;GR;"},
                       {"track1_curveDims", "RES:2;GR:0;RES:0;RES:7;GR:1;RES:x;"},
                       {"track1_curveRES_2_fillMode", 1}, {"track1_curveRES_0_fillMode", 2}}
        << "{[1]={curves={"
           "[1]={dataSrc=<SgDataSrc>,dim=2,fillInfo={fillMode=1,rangeFilter=0,styleBrush=<SgBrush>,styleMode=0},"
           "id=\"RES\",semantic=\"res\",type=3},"
           "[2]={dataSrc=<SgDataSrc>,dim=0,id=\"GR\",semantic=\"gr\",type=0},"
           "[3]={dataSrc=<SgDataSrc>,dim=0,fillInfo={fillMode=2,rangeFilter=0,styleBrush=<SgBrush>,styleMode=0},"
           "id=\"RES\",semantic=\"res\",type=3}},"
               + logCommon + "}";
}

// Turns the names in the keys, the values and the expected text into ids of the well made for this
// row, then compares the dump. Only the two curve lists have DELETED replaced by an unknown id; a
// styleCurId of DELETED stays as it is, and the expected text shows it unchanged.
void TstPdmvSingleWellTracks::stateTracks()
{
    QFETCH(QVariantMap, state);
    QFETCH(QString, expected);
    QVariantMap withIdKeys;
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        // Only strings are translated. Numbers and flags go through with their own type, so the
        // reader gets the same kinds of values as the row holds.
        const QVariant value =
            it.value().typeId() == QMetaType::QString ? QVariant(withIds(it.value().toString())) : it.value();
        withIdKeys.insert(withIds(it.key()), value);
    }
    // A curve the data manager no longer knows.
    withIdKeys[QStringLiteral("track1_curves")] =
        withIdKeys.value(QStringLiteral("track1_curves")).toString().replace(QStringLiteral("DELETED"), QStringLiteral("999999"));
    // The assignment above creates the key even when the row has none. It is taken out again, so
    // that such a row tests a missing list and not an empty one.
    if (!state.contains(QStringLiteral("track1_curves")))
        withIdKeys.remove(QStringLiteral("track1_curves"));
    if (state.contains(QStringLiteral("track2_curves")))
        withIdKeys[QStringLiteral("track2_curves")] =
            withIdKeys.value(QStringLiteral("track2_curves")).toString().replace(QStringLiteral("DELETED"), QStringLiteral("999999"));
    int tag = -1;
    // NPHI is left out on purpose, to show that a log track uses only handed curves while a
    // lithology track looks in the model. The text curve is handed, to show that it is skipped for
    // its kind and not for being absent.
    const QList<PdmSharedCurve> handed{m_well.gr, m_well.rhob, m_well.res, m_text};
    QCOMPARE(stateDump(withIdKeys, handed, &tag), withIds(expected));
    // No row has a tagId, so the reader must write 0 itself; the -1 set above would remain if it
    // did not.
    QCOMPARE(tag, 0);
}

void TstPdmvSingleWellTracks::gridPens_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("lineStyle");
    QTest::addColumn<double>("sgWidth");
    QTest::newRow("dash") << int(Qt::DashLine) << 1.0 << int(LS_DASHED) << 1.0;
    QTest::newRow("custom dash draws no line") << int(Qt::CustomDashLine) << 1.0 << int(LS_NOLINE) << 1.0;
    // A pen width keeps its fraction, unlike the track size, which is rounded; 2.6 would show up
    // as 3 if the pen were rounded too.
    QTest::newRow("fraction kept") << int(Qt::SolidLine) << 2.6 << int(LS_CONTINUOUS) << 2.6;
}

// Stores one pen, the minor one of the vertical grid, and reads the toolkit pen back from
// tracks[1].vMinorPen. The dump in stateTracks would show this pen only as <SgPen>.
void TstPdmvSingleWellTracks::gridPens()
{
    QFETCH(int, style);
    QFETCH(double, width);
    QFETCH(int, lineStyle);
    QFETCH(double, sgWidth);
    QPen pen(QColor(10, 20, 30, 40));
    pen.setStyle(Qt::PenStyle(style));
    pen.setWidthF(width);
    const QVariantMap state{{"nTrack", 1}, {"track1_type", 1}, {"track1_vGridMinorPen", tstStored(pen)}};
    LuaEnv *env = m_host->luaEnv();
    // Declared before the table reference, so it is destroyed after it. The same order is kept in
    // the other tests that use a guard.
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    const LuaRef tracks = LuaRef::createTable(env);
    int tag = 0;
    QVERIFY(m_host->tracksFromSingleWellState(state, tracks, tag, {}, m_well.dm.get()));
    // Each lookup pushes its result, so -1 is first the tracks table, then track 1, then the pen.
    lua_rawgeti(L, -1, 1);
    lua_getfield(L, -1, "vMinorPen");
    SgPen *made = pdmvToolkit<SgPen>(L, -1, "SgPen");
    QVERIFY(made);
    QCOMPARE(made->lineStyle(), lineStyle);
    QCOMPARE(made->width(), sgWidth);
    QCOMPARE(made->widthUnit(), int(PIXELS));
    // Red and blue have different values, so a swap of the two channels would be noticed.
    QCOMPARE(int(made->color().r()), 10);
    QCOMPARE(int(made->color().b()), 30);
}

// Sets every part of a fill brush to a value of its own and follows
// tracks[1].curves[1].fillInfo.styleBrush to the toolkit brush, so that a part stored in the wrong
// place is seen.
void TstPdmvSingleWellTracks::fillBrush()
{
    // The keys of a curve's fill hold the curve's id and then the dimension; a plain curve such as
    // GR has only dimension 0. The id is put in directly here, so withIds is not needed.
    const QString key = QStringLiteral("track1_curve%1_0_").arg(id(m_well.gr));
    // fillMode has to be among the keys, since without it the curve gets no fillInfo and there
    // would be no brush to find.
    const QVariantMap state{{"nTrack", 1},
                            {"track1_type", 1},
                            {"track1_curves", id(m_well.gr) + ';'},
                            {key + "fillMode", 1},
                            {key + "styleMode", 1},
                            {key + "styleBrushFg", tstStored(QBrush(QColor(200, 100, 50)))},
                            {key + "styleBrushTransparent", true},
                            {key + "styleBrushAlpha", 128},
                            {key + "styleBrushBg", tstStored(QBrush(QColor(1, 2, 3)))},
                            {key + "styleBrushFillStyle", 8}};
    LuaEnv *env = m_host->luaEnv();
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    const LuaRef tracks = LuaRef::createTable(env);
    int tag = 0;
    QVERIFY(m_host->tracksFromSingleWellState(state, tracks, tag, {m_well.gr}, m_well.dm.get()));
    lua_rawgeti(L, -1, 1);
    lua_getfield(L, -1, "curves");
    lua_rawgeti(L, -1, 1);
    lua_getfield(L, -1, "fillInfo");
    lua_getfield(L, -1, "styleBrush");
    SgBrush *brush = pdmvToolkit<SgBrush>(L, -1, "SgBrush");
    QVERIFY(brush);
    QCOMPARE(int(brush->fgColor().r()), 200);
    QCOMPARE(int(brush->fgColor().b()), 50);
    QCOMPARE(int(brush->bgColor().g()), 2);
    // The transparent flag and the alpha value are passed on separately: setting one does not
    // change the other.
    QCOMPARE(brush->transparent(), true);
    QCOMPARE(int(brush->alpha()), 128);
    QCOMPARE(brush->fillStyle(), 8);
}

// Asks for a thousand million tracks. The reader has to stop at kMaxStateCount and still succeed;
// making a table for every one would use up time and memory long before the comparison.
void TstPdmvSingleWellTracks::absurdTrackCountIsCapped()
{
    QElapsedTimer timer;
    timer.start();
    const QString dump = stateDump({{"nTrack", 1000000000}, {"tagId", 3}}, {});
    QVERIFY(timer.elapsed() < kTstHangGuardMs);
    // Every track, whatever its type, has exactly one trackId field, so counting that text counts
    // the tracks.
    QCOMPARE(dump.count(QStringLiteral("trackId=")), int(PdmvGraphic::kMaxStateCount));
}

// A digits value of -1 leaves the semantic alone. The result is false exactly where the expected
// table is empty, so the return value tells whether a track was made.
void TstPdmvSingleWellTracks::defaultTracks_data()
{
    QTest::addColumn<QString>("curves");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no curves") << "" << -1 << false << "{}";
    QTest::newRow("text curve") << "LITO_TXT" << -1 << false << "{}";
    // Each curve gets a track of its own, while the dimensions of one curve share a track: three
    // curves give three tracks, and the three entries of RES stand together in the second.
    QTest::newRow("numeric, multiple, scripted")
        << "GR RES VSH" << -1 << true
        << "{[1]={curves={[1]={dataSrc=<SgDataSrc>,dim=0,id=\"GR\",semantic=\"gr\",type=0}}},"
           "[2]={curves={[1]={dataSrc=<SgDataSrc>,dim=0,id=\"RES\",semantic=\"res\",type=3},"
           "[2]={dataSrc=<SgDataSrc>,dim=1,id=\"RES\",semantic=\"res\",type=3},"
           "[3]={dataSrc=<SgDataSrc>,dim=2,id=\"RES\",semantic=\"res\",type=3}}},"
           "[3]={curves={[1]={dataSrc=<SgDataSrc>,dim=0,id=\"VSH\",semantic=\"vsh\",type=2}}}}";
    // Two digits on the semantic become the format "%2v" for both the index and its tip. The rows
    // without the attribute have neither field.
    QTest::newRow("semantic digits")
        << "GR" << 2 << true
        << "{[1]={curves={[1]={dataSrc=<SgDataSrc>,dim=0,id=\"GR\",semantic=\"gr\",type=0}},"
           "indexFormat=\"%2v\",indexTipFormat=\"%2v\"}}";
}

void TstPdmvSingleWellTracks::defaultTracks()
{
    QFETCH(QString, curves);
    QFETCH(int, digits);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    QList<PdmSharedCurve> list;
    // Skipping empty parts makes "" an empty list; otherwise it would ask the group for a curve
    // with an empty name.
    for (const QString &name : curves.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list << m_well.group->curve(name);
    // Has to happen before the tracks are made, because the formats are derived from the semantic
    // at that moment.
    if (digits >= 0)
        QVERIFY(m_well.semantics.value(QStringLiteral("gr"))->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"),
                                                                                 digits));
    LuaEnv *env = m_host->luaEnv();
    lua_State *L = env->state();
    const int top = lua_gettop(L);
    {
        const LuaRef tracks = LuaRef::createTable(env);
        QCOMPARE(m_host->defaultWellTracks(tracks, list, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(1, false),
                                           m_well.dm.get(), nullptr, {}, {}, PdmSharedWell()),
                 result);
        // Checked for the rows that return false as well: the call must leave nothing but the
        // table on the stack, or the dump would read another value.
        QCOMPARE(lua_gettop(L), top + 1);
        QCOMPARE(pdmvLuaDump(L, -1), withIds(expected));
    }
    lua_settop(L, top);
}

// The marker and layer columns hold filter names, and each filter makes a track of its own. These
// names are not curves, so withIds leaves them unchanged.
void TstPdmvSingleWellTracks::defaultColumnTracks_data()
{
    QTest::addColumn<QString>("curves");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    const QString gr = QStringLiteral("[1]={curves={[1]={dataSrc=<SgDataSrc>,dim=0,id=\"GR\",semantic=\"gr\",type=0}}}");
    // The semantic alone makes this a lithology track: its curve entry has no dim, just like the
    // lithology tracks read from a state.
    QTest::newRow("lithology code curve") << "LITHCODE" << "m" << QStringList() << QStringList() << true
        << "{[1]={curves={[1]={dataSrc=<SgDataSrc>,id=\"LITHCODE\",semantic=\"lithologyinternalcode\",type=0}}}}";
    QTest::newRow("index in time: no markers or layers")
        << "GR" << "s" << QStringList{"Topo", "Base"} << QStringList{"Camada"} << true << "{" + gr + "}";
    // A marker filter is enough for a track, so the result is true even with an empty curve list.
    QTest::newRow("filters alone in feet") << "" << "ft" << QStringList{"Topo"} << QStringList() << true
        << "{[1]={curves={[1]={dataSrc=<SglDataSrc>,filter=\"Topo\",semantic=\"markerdata\"}}}}";
    // One curve, two markers and one layer give four tracks in that order, and within each kind
    // the order of the filters is kept.
    QTest::newRow("markers then layers after the curves")
        << "GR" << "ft" << QStringList{"Topo", "Base"} << QStringList{"Camada"} << true
        << "{" + gr
               + ",[2]={curves={[1]={dataSrc=<SglDataSrc>,filter=\"Topo\",semantic=\"markerdata\"}}},"
                 "[3]={curves={[1]={dataSrc=<SglDataSrc>,filter=\"Base\",semantic=\"markerdata\"}}},"
                 "[4]={curves={[1]={dataSrc=<SglDataSrc>,filter=\"Camada\",semantic=\"layerdata\"}}}}";
}

// Works like defaultTracks, but the depth unit and the filters come from the row. The unit
// matters: the same filters give tracks in feet and none in seconds.
void TstPdmvSingleWellTracks::defaultColumnTracks()
{
    QFETCH(QString, curves);
    QFETCH(QString, unit);
    QFETCH(QStringList, markers);
    QFETCH(QStringList, layers);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    QList<PdmSharedCurve> list;
    for (const QString &name : curves.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list << m_well.group->curve(name);
    LuaEnv *env = m_host->luaEnv();
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    const LuaRef tracks = LuaRef::createTable(env);
    QCOMPARE(m_host->defaultWellTracks(tracks, list, Unit(unit), PdmDepthVisualizationMode(1, false), m_well.dm.get(),
                                       nullptr, markers, layers, PdmSharedWell()),
             result);
    QCOMPARE(pdmvLuaDump(L, -1), withIds(expected));
}

// The IHC track carries the id of the sample curve AMOSTRA, not that of TIPO. Five curves
// therefore give three tracks.
void TstPdmvSingleWellTracks::defaultIntervalTracks_data()
{
    QTest::addColumn<QString>("curves");
    QTest::addColumn<bool>("withSample");
    QTest::addColumn<QString>("expected");
    const QString bio = QStringLiteral("{curves={[1]={dataSrc=<SglDataSrc>,id=\"ZONA\",semantic=\"biostratigraphy\",type=1}}}");
    const QString lito =
        QStringLiteral("{curves={[1]={dataSrc=<SgDataSrc>,id=\"LITO\",semantic=\"lithologyinternalcode\",type=0}}}");
    const QString ihc = QStringLiteral("{curves={[1]={dataSrc=<SgPointDataSrc>,id=\"AMOSTRA\",type=\"ihc\"}}}");
    // The origin and sample curves add no track of their own.
    QTest::newRow("biostratigraphy, IHC, lithology")
        << "ZONA TIPO ORIGEM AMOSTRA LITO" << true
        << QStringLiteral("{[1]=%1,[2]=%2,[3]=%3}").arg(bio, ihc, lito);
    // With no sample curve to be found, TIPO makes no track either, and the lithology track moves
    // up to [1].
    QTest::newRow("IHC without its sample curve") << "TIPO ORIGEM LITO" << false
                                                   << QStringLiteral("{[1]=%1}").arg(lito);
}

// Uses a column well with interval curves in place of m_well, and also passes its layers and the
// well itself, which the other default-track tests leave null or empty.
void TstPdmvSingleWellTracks::defaultIntervalTracks()
{
    QFETCH(QString, curves);
    QFETCH(bool, withSample);
    QFETCH(QString, expected);
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    pdmvColumnSynthetic(w);
    QList<PdmSharedCurve> all;
    for (const PdmCurveGroupHandle &handle : w.well->curveGroups())
        all << handle.data()->curveList();
    QList<PdmSharedCurve> list;
    // The names form the outer loop, so the list follows the order in the row and not the order of
    // the curves in the model.
    for (const QString &name : curves.split(QLatin1Char(' '))) {
        for (const PdmSharedCurve &curve : std::as_const(all)) {
            if (curve->name() == name)
                list << curve;
            // Leaving AMOSTRA out of the list is not enough, because the whole well is handed over
            // too. Taking the semantic from the model's own curve hides it there as well. This is
            // repeated for every name, with the same outcome.
            if (curve->name() == QLatin1String("AMOSTRA") && !withSample)
                curve->setSemantic(PdmSharedSemantic());
        }
    }
    for (const PdmSharedCurve &curve : std::as_const(all))
        expected.replace(QLatin1Char('"') + curve->name() + QLatin1Char('"'), QLatin1Char('"') + curve->id().toString() + QLatin1Char('"'));
    // A host of this model's own.
    PdmvCanvas canvas;
    // The host is declared after the canvas and the well, so it is destroyed before both.
    PdmvGraphic host(&canvas);
    QString message;
    QVERIFY2(host.loadDisplayScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    LuaEnv *env = host.luaEnv();
    LuaStackGuard guard(env);
    const LuaRef tracks = LuaRef::createTable(env);
    QVERIFY(host.defaultWellTracks(tracks, list, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(1, false),
                                   &w.project.dm, w.layers(), {}, {}, w.well));
    QCOMPARE(pdmvLuaDump(env->state(), -1), expected);
}

// A curve matching both semantic and name wins, then the first with the semantic, then a curve
// without a semantic whose name matches. A dash stands for no semantic.
void TstPdmvSingleWellTracks::findCurve_data()
{
    QTest::addColumn<QString>("curves");
    QTest::addColumn<QString>("semantic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // Curves as semantic:name, found by their position (-1: none).
    QTest::newRow("empty list") << "" << "S" << "X" << -1;
    // Without a wanted semantic the name alone decides, even for curves that have one, and the
    // first of two equal names is taken.
    QTest::newRow("no semantic: first by name") << "S:Y T:Y" << "" << "Y" << 0;
    QTest::newRow("semantic and name beat an earlier semantic") << "S:X S:Y" << "S" << "Y" << 1;
    // The semantic counts for more than the name: T:Y has the right name and stands first, yet S:Z
    // at position 1 is found.
    QTest::newRow("semantic beats an earlier name") << "T:Y S:Z" << "S" << "Y" << 1;
    QTest::newRow("name without a semantic") << "-:Y" << "S" << "Y" << 0;
    QTest::newRow("first of two semantics") << "S:A S:B" << "S" << "Y" << 0;
    // Names are compared with their letter case, so y does not match Y.
    QTest::newRow("letter case differs") << "-:y" << "S" << "Y" << -1;
}

void TstPdmvSingleWellTracks::findCurve()
{
    QFETCH(QString, curves);
    QFETCH(QString, semantic);
    QFETCH(QString, name);
    QFETCH(int, expected);
    QList<PdmSharedCurve> list;
    for (const QString &item : curves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        // The curve is not added to the group, so the lookup can find it only through the list it
        // is given.
        const PdmSharedNumericCurve curve = pdmvTstShared(&m_well, new PdmNumericCurve(parts.at(1), m_well.dm.get()));
        if (parts.at(0) != QLatin1String("-"))
            curve->setSemantic(pdmvTstSemantic(&m_well, parts.at(0)));
        list << curve;
    }
    // An empty text stands for a null semantic, which is the case of a template that names a curve
    // only.
    const PdmSharedSemantic wanted = semantic.isEmpty() ? PdmSharedSemantic() : pdmvTstSemantic(&m_well, semantic);
    const PdmSharedCurve found = findCurveBySemanticAndName(wanted, name, list);
    // A null result becomes -1. Every item is a newly made curve, so the position identifies it
    // even when names or semantics repeat.
    QCOMPARE(found ? int(list.indexOf(found)) : -1, expected);
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class definition.
QTEST_MAIN(TstPdmvSingleWellTracks)
#include "tst_pdmvSingleWellTracks.moc"
