// The creation of multi-well displays over the configuration's display script: the failure texts
// with the previous display still shown, the state written with a well left out (and the datum
// only while its base well stays), a state naming a well no longer given, the datum a state holds.
#include "pdmvTstWellRow.h"
#include "geoData.h"
#include "gisRefusedChild.h"
#include "goldenImage.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellPositionAxe.h"
#include "pdmSemantic.h"
#include "pdmvDatumOverlay.h"
#include "pdmvLogTrack.h"
#include "pdmvTrack.h"
#include "luaRef.h"
#include "unit.h"
#include "sgAxe.h"
#include "sgStyle.h"
#include "sgBrush.h"
#include "sgArea.h"
#include "sgPointDataSrc.h"
#include "sgGraphic.h"
#include "sgSeries.h"
#include "sgPainter.h"

#include <lua.hpp>

#include <QApplication>
#include <QDataStream>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

class TstPdmvMultiWellDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wellsSideBySide();
    void indexUnitsShareOneDepthFrame_data();
    void indexUnitsShareOneDepthFrame();
    void failures_data();
    void failures();
    void leftOutWell_data();
    void leftOutWell();
    void stateWellNoLongerGivenIsSkipped();
    void datumOfTheState();
    void constructionAndGlobals();
    void regularPositions_data();
    void regularPositions();
    void defaultMargins_data();
    void defaultMargins();
    // With GIS refused the wells are placed by their own coordinates: the display is made and
    // its distances are those of the same coordinates with GIS.
    void distancesWithGisRefused();
    // Run by distancesWithGisRefused in a child process whose GDAL cannot load.
    void childDistancesWithGisRefused();
    void scriptCallbacksAreChecked_data();
    void scriptCallbacksAreChecked();
    void datumThroughTheScript();
    void positionsThroughTheScript_data();
    void positionsThroughTheScript();
    void getDataSrc_data();
    void getDataSrc();
    void depthOnlyTrackNeedsALengthIndex();
    void incompatibleIndexUnitRemovesTheGroup();
    void curvesOfLaterTracksAreFollowed_data();
    void curvesOfLaterTracksAreFollowed();
    void forwardersOfANegativeWell();
    void hiddenWellNameClearsItsHeaderSelection_data();
    void hiddenWellNameClearsItsHeaderSelection();
    void hiddenWellNameComesBackFromTheState();
    void storedSubtitleHeight_data();
    void storedSubtitleHeight();
    void templateHeaderColour_data();
    void templateHeaderColour();
    void curveKeyDistance_data();
    void curveKeyDistance();
    void tracksPairAcrossWells();
    void wellsAlignedOnAMarkerRender();
    void createReloadDestroyCycles();

private:
    QSharedPointer<PdmvMultiWellDisplay> create(const QList<PdmSharedWell> &wells, const QVariantMap &state = {},
                                                QString *error = nullptr,
                                                PdmDepthVisualizationMode *datum = nullptr);
    QStringList kinds(PdmvMultiWellDisplay *display, int well);

    PdmvTstWell m_wells[3];
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
};

void TstPdmvMultiWellDisplay::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    // Units known, so that an index in seconds is no length.
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvMultiWellDisplay::init()
{
    pdmvTstMakeWellRow(m_wells, 3, 50.0);
    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
}

void TstPdmvMultiWellDisplay::cleanup()
{
    m_host.reset();
    m_canvas.reset();
    for (PdmvTstWell &w : m_wells)
        w = PdmvTstWell();
}

QSharedPointer<PdmvMultiWellDisplay> TstPdmvMultiWellDisplay::create(const QList<PdmSharedWell> &wells,
                                                                     const QVariantMap &state, QString *error,
                                                                     PdmDepthVisualizationMode *datum)
{
    QString message;
    const QSharedPointer<PdmvMultiWellDisplay> display = m_host->createMultiWellDisplay(
        wells, {}, {}, {}, {}, state, QStringLiteral("MultiWellDisplay"), PdmSharedProject(), m_wells[0].dm.get(),
        nullptr, QString(), nullptr, datum, &message);
    if (error)
        *error = message;
    return display;
}

QStringList TstPdmvMultiWellDisplay::kinds(PdmvMultiWellDisplay *display, int well)
{
    QStringList names;
    for (int t = 0; t < display->numTracks(well); ++t) {
        const PdmvMultiWellDisplay::SharedTrack track = display->track(well, t);
        names << (track ? QStringLiteral("%1:%2").arg(track->type()).arg(track->templateName()) : QStringLiteral("?"));
    }
    return names;
}

void TstPdmvMultiWellDisplay::wellsSideBySide()
{
    QString error;
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, &error);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(display->numWells(), 3);
    QCOMPARE(lua_gettop(m_host->luaEnv()->state()), 0);
    for (int w = 0; w < 3; ++w) {
        // A left depth track, then GR, NPHI, RES, RHOB, VSH, then a marker and a layer column.
        QCOMPARE(display->numTracks(w), 8);
        QCOMPARE(kinds(display.data(), w).first(), QStringLiteral("0:LeftDepthTrack"));
        QCOMPARE(kinds(display.data(), w).mid(6), (QStringList{"6:MarkerTrack", "9:LayerTrack"}));
        QVERIFY(display->wellHeaderArea(w));
        QCOMPARE(display->well(w), m_wells[w].well);
        QCOMPARE(display->wellIndex(m_wells[w].well), w);
        // Each well on its own axis, the same for all its tracks.
        QVERIFY(display->wellAxe(w) && display->wellAxe(w) != display->masterAxe());
        QCOMPARE(display->track(w, 3)->xAxe(), display->wellAxe(w));
    }
    QVERIFY(display->wellHeaderArea(0) != display->wellHeaderArea(1));
    // What the program holds of the script's objects outlives a full collection.
    SgAxe *master = display->masterAxe();
    // The depth window spans the logs of the three wells; the columns add nothing to it.
    double low = 0, high = 0;
    master->limits(&low, &high);
    QCOMPARE(qMin(low, high), 1000.0);
    QCOMPARE(qMax(low, high), 1295.0);
    lua_gc(m_host->luaEnv()->state(), LUA_GCCOLLECT, 0);
    QCOMPARE(display->masterAxe(), master);
    master->setLimits(1400, 1200);
    double first = 0, last = 0;
    display->wellAxe(2)->limits(&first, &last);
    QCOMPARE(first, 1400.0);
    QCOMPARE(last, 1200.0);
    QVERIFY(!display->well(3));
    QVERIFY(!display->well(-1));
    QCOMPARE(display->wellIndex(PdmSharedWell()), -1);
    // Tracks change in one well only.
    QVERIFY(!display->addTrack(1, QStringLiteral("NoSuchTrack"), 1));
    QVERIFY(display->addTrack(1, QStringLiteral("LogTrack"), 1));
    QCOMPARE(display->numTracks(1), 9);
    QCOMPARE(display->numTracks(0), 8);
    QVERIFY(!display->addTrack(3, QStringLiteral("LogTrack"), 0));
}

// A well indexed in another length unit (a LIS well's tenths of an inch, feet) draws in the
// display's depth frame: the window, every well's axis and every source's depths are in the
// display's unit, whichever well comes first.
void TstPdmvMultiWellDisplay::indexUnitsShareOneDepthFrame_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("converted");
    QTest::addColumn<bool>("restored");
    for (const bool restored : {false, true}) {
        const char *how = restored ? ", from its state" : "";
        QTest::addRow("tenths of an inch, last%s", how) << QStringLiteral(".1IN") << 2 << restored;
        QTest::addRow("tenths of an inch, first%s", how) << QStringLiteral(".1IN") << 0 << restored;
        QTest::addRow("0.1 in, between%s", how) << QStringLiteral("0.1 in") << 1 << restored;
        QTest::addRow("feet, first%s", how) << QStringLiteral("ft") << 0 << restored;
    }
}

void TstPdmvMultiWellDisplay::indexUnitsShareOneDepthFrame()
{
    QFETCH(QString, unit);
    QFETCH(int, converted);
    QFETCH(bool, restored);
    const Unit metres(QStringLiteral("m"));
    const Unit other(unit);
    QVERIFY2(other.canConvertTo(metres), qPrintable(unit));
    PdmvTstWell &w = m_wells[converted];
    QVector<double> depths(w.index->numValues());
    for (int row = 0; row < depths.size(); ++row)
        depths[row] = metres.convertTo(w.depth(row), other);
    w.index->setData(depths);
    w.index->setUnit(other);
    QString error;
    const QList<PdmSharedWell> wells{m_wells[0].well, m_wells[1].well, m_wells[2].well};
    auto display = create(wells, {}, &error);
    QVERIFY2(display, qPrintable(error));
    if (restored) {
        // Reopened, or built again with a well added: through the state.
        QVariantMap state;
        display->saveState(state, {}, -1);
        display.reset();
        display = create(wells, state, &error);
        QVERIFY2(display, qPrintable(error));
    }
    SgAxe *master = display->masterAxe();
    const Unit shown(QString::fromStdString(master->unit()));
    QVERIFY2(shown.canConvertTo(metres), master->unit().c_str());
    auto inMetres = [&](double value) { return shown.convertTo(value, metres); };
    double low = 0, high = 0;
    master->limits(&low, &high);
    QCOMPARE(qRound(inMetres(qMin(low, high))), 1000);
    QCOMPARE(qRound(inMetres(qMax(low, high))), 1295);
    for (int k = 0; k < 3; ++k) {
        double first = 0, last = 0;
        display->wellAxe(k)->limits(&first, &last);
        QCOMPARE(qRound(inMetres(qMin(first, last))), 1000);
        QCOMPARE(qRound(inMetres(qMax(first, last))), 1295);
        QCOMPARE(display->wellAxe(k)->unit(), master->unit());
        // The well's log sources hand their depths in the axis's unit.
        for (const PdmvMultiWellDisplay::SharedTrack &track : display->trackListByType(k, 1)) {
            auto *log = qobject_cast<PdmvLogTrack *>(track.data());
            QVERIFY(log);
            for (int i = 0; i < log->numYAxes(); ++i) {
                for (SgSeries *series : log->yAxe(i)->series()) {
                    SgPointDataSrc *source = series->rawData();
                    double top = 0, bottom = 0;
                    QVERIFY(source && source->domain(&top, &bottom));
                    QCOMPARE(qRound(inMetres(top)), 1000 + 50 * k);
                    QCOMPARE(qRound(inMetres(bottom)), 1195 + 50 * k);
                }
            }
        }
    }
}

void TstPdmvMultiWellDisplay::failures_data()
{
    QTest::addColumn<int>("wells");
    QTest::addColumn<QString>("message");
    // Nothing at all to show: no text (the viewer never asks for such a display).
    QTest::newRow("nothing") << 0 << QString();
    // A well with nothing chosen shows at least its columns: here its one chosen curve is a basin
    // model's result, which is never shown.
    QTest::newRow("only a basin-model result chosen") << 1 << QStringLiteral("Nenhum dado visualizável encontrado");
}

void TstPdmvMultiWellDisplay::failures()
{
    QFETCH(int, wells);
    QFETCH(QString, message);
    const auto shown = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(shown);
    const int tracks = shown->numTracks(1);
    SgGraphic *graphic = m_host->graphic();
    QList<PdmSharedWell> given;
    QList<PdmSharedCurve> curves;
    if (wells) {
        m_wells[2].group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("bacia 1"));
        given << m_wells[2].well;
        curves << m_wells[2].gr;
    }
    QString error = QStringLiteral("unset");
    QVERIFY(!m_host->createMultiWellDisplay(given, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
                                            PdmSharedProject(), m_wells[0].dm.get(), nullptr, QString(), nullptr,
                                            nullptr, &error));
    QCOMPARE(error, message);
    // The display shown keeps its graphic and answers as before.
    QCOMPARE(m_host->graphic(), graphic);
    QCOMPARE(m_canvas->graphic(), graphic);
    QCOMPARE(shown->numTracks(1), tracks);
}

void TstPdmvMultiWellDisplay::leftOutWell_data()
{
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<int>("base");
    // The datum: 1100 in W1 (the base), 1150 in W2, 1180 in W3.
    QTest::newRow("none") << -1 << QStringList{"0", "1", "2"} << QStringLiteral("1100;1150;1180") << 0;
    QTest::newRow("a well after the base") << 1 << QStringList{"0", "2"} << QStringLiteral("1100;1180") << 0;
    QTest::newRow("the base well") << 0 << QStringList{"1", "2"} << QString() << -1;
}

void TstPdmvMultiWellDisplay::leftOutWell()
{
    QFETCH(int, leftOut);
    QFETCH(QStringList, ids);
    QFETCH(QString, datum);
    QFETCH(int, base);
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    display->setVerticalDatum({1100, 1150, 1180}, 0);
    QVariantMap state;
    display->saveState(state, {{QStringLiteral("layersDrawEnabled"), false}}, leftOut);
    QCOMPARE(state.value(QStringLiteral("nWell")).toInt(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        const int w = ids.at(i).toInt();
        const QString prefix = QStringLiteral("well%1_").arg(i + 1);
        QCOMPARE(state.value(prefix + QStringLiteral("id")).toString(), m_wells[w].well->id().toString());
        QCOMPARE(state.value(prefix + QStringLiteral("nTrack")).toInt(), 8);
    }
    QCOMPARE(state.value(QStringLiteral("datumDepths")).toString(), datum);
    QCOMPARE(state.contains(QStringLiteral("datumBase")), base >= 0);
    QCOMPARE(state.value(QStringLiteral("datumBase"), -1).toInt(), base);
    QCOMPARE(state.value(QStringLiteral("layersDrawEnabled")), QVariant(false));
}

void TstPdmvMultiWellDisplay::stateWellNoLongerGivenIsSkipped()
{
    const auto first = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(first);
    first->moveTrack(2, 0, 3);
    first->removeTrack(2, 1);
    const QStringList w3 = kinds(first.data(), 2);
    QVariantMap state;
    first->saveState(state, {}, -1);
    QString error;
    const auto back = create({m_wells[0].well, m_wells[2].well}, state, &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->wellList(), (QList<PdmSharedWell>{m_wells[0].well, m_wells[2].well}));
    QCOMPARE(kinds(back.data(), 1), w3);
    QCOMPARE(back->numTracks(1), 7);
    QCOMPARE(back->tagId(), first->tagId());
}

void TstPdmvMultiWellDisplay::datumOfTheState()
{
    const auto first = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(first);
    QVariantMap state;
    first->saveState(state, {}, -1);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        out << PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true);
    }
    state.insert(QStringLiteral("datum"), bytes);
    PdmDepthVisualizationMode datum;
    QVERIFY(create({m_wells[0].well, m_wells[1].well}, state, nullptr, &datum));
    QCOMPARE(datum, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    // Bytes that are no datum leave it as it was.
    state.insert(QStringLiteral("datum"), QByteArray("x"));
    PdmDepthVisualizationMode untouched(PdmDepthVisualizationMode::RotaryTable, false);
    QVERIFY(create({m_wells[0].well, m_wells[1].well}, state, nullptr, &untouched));
    QCOMPARE(untouched, PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable, false));
}

namespace {
// Runs a chunk in the display's state; its first result as text ("nil", a type name or the value).
QString tstRun(PdmvGraphic *host, const char *chunk)
{
    lua_State *L = host->luaEnv()->state();
    const int top = lua_gettop(L);
    if (luaL_dostring(L, chunk) != 0) {
        const QString error = QString::fromUtf8(lua_tostring(L, -1));
        lua_settop(L, top);
        return QStringLiteral("error: ") + error;
    }
    QString out;
    for (int i = top + 1; i <= lua_gettop(L); ++i) {
        if (!out.isEmpty())
            out += QLatin1Char(',');
        if (lua_isuserdata(L, i) && lua_getmetatable(L, i)) {
            // tolua++ keeps each class's name under its metatable in the registry.
            lua_rawget(L, LUA_REGISTRYINDEX);
            out += QString::fromUtf8(lua_tostring(L, -1));
            lua_pop(L, 1);
        } else
            out += QString::fromUtf8(luaL_typename(L, i)) == QLatin1String("string") || lua_isnumber(L, i)
                       ? QString::fromUtf8(lua_tostring(L, i))
                       : QString::fromUtf8(luaL_typename(L, i));
    }
    lua_settop(L, top);
    return out;
}
} // namespace

void TstPdmvMultiWellDisplay::constructionAndGlobals()
{
    auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    lua_State *L = m_host->luaEnv()->state();
    for (const char *name : {"DisplayChanged", "GetDataSrc", "DatumChanged", "MarkerChanged", "SetAxePosParameters",
                             "WellPositionChanged"}) {
        lua_getglobal(L, name);
        QVERIFY2(lua_isfunction(L, -1), name);
        lua_pop(L, 1);
    }
    QVERIFY(display->extendedMasterAxe()->inv());
    QCOMPARE(display->extendedMasterAxe()->direction(), 1);
    QVERIFY(display->datumOverlay() && !display->datumOverlay()->isVisible());
    // No datum yet: no base well.
    QCOMPARE(display->baseWell(), -1);
    // Regular positions until the wells are placed.
    PdmvMultiWellPositionAxe *axe = display->positionAxe();
    QVERIFY(axe);
    QCOMPARE(axe->positioningMode(), int(PdmvMultiWellDisplay::Regular));
    QCOMPARE(axe->wellPositions(), QList<double>({(100.0 / 3) * 0.5, (100.0 / 3) * 1.5, (100.0 / 3) * 2.5}));
    // Once the display is gone the script's globals are gone too, and a kept one does nothing.
    QCOMPARE(tstRun(m_host.get(), "KeptDatum = DatumChanged"), QString());
    display.reset();
    lua_getglobal(L, "GetDataSrc");
    QVERIFY(lua_isnil(L, -1));
    lua_pop(L, 1);
    QCOMPARE(tstRun(m_host.get(), "return KeptDatum(1, {1, 2, 3})"), QString());
}

void TstPdmvMultiWellDisplay::regularPositions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("positions");
    QTest::newRow("four") << 4 << QList<double>({12.5, 37.5, 62.5, 87.5});
    QTest::newRow("one") << 1 << QList<double>({50.0});
    QTest::newRow("none") << 0 << QList<double>();
}

void TstPdmvMultiWellDisplay::regularPositions()
{
    QFETCH(int, count);
    QFETCH(QList<double>, positions);
    QList<double> out{7.0};
    double left = -5, right = -5;
    PdmvMultiWellDisplay::regularPositions(count, &out, &left, &right);
    QCOMPARE(out, positions);
    QCOMPARE(left, 0.0);
    QCOMPARE(right, 100.0);
}

void TstPdmvMultiWellDisplay::defaultMargins_data()
{
    QTest::addColumn<QList<QPointF>>("wells");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("300 apart") << QList<QPointF>({{0, 0}, {300, 0}}) << QList<double>({0, 300}) << -30.0 << 330.0;
    QTest::newRow("one point") << QList<QPointF>({{5, 5}, {5, 5}, {5, 5}}) << QList<double>({0, 0, 0}) << -1.0 << 1.0;
    QTest::newRow("a turn") << QList<QPointF>({{0, 0}, {30, 40}, {30, 0}}) << QList<double>({0, 50, 90}) << -9.0
                            << 99.0;
}

void TstPdmvMultiWellDisplay::defaultMargins()
{
    QFETCH(QList<QPointF>, wells);
    QFETCH(QList<double>, positions);
    QFETCH(double, left);
    QFETCH(double, right);
    const auto display = create({m_wells[0].well});
    QVERIFY(display);
    QList<PdmSharedWell> list;
    for (int i = 0; i < wells.size(); ++i) {
        list << m_wells[i].well;
        m_wells[i].well->setPos(wells.at(i).x(), wells.at(i).y());
    }
    QList<double> out;
    double l = 0, r = 0;
    display->wellDistancePositions(list, &out, &l, &r);
    QCOMPARE(out, positions);
    QCOMPARE(l, left);
    QCOMPARE(r, right);
}

void TstPdmvMultiWellDisplay::scriptCallbacksAreChecked_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::newRow("base 0") << QByteArray("DatumChanged(0, {1, 2, 3})");
    QTest::newRow("base past the wells") << QByteArray("DatumChanged(4, {1, 2, 3})");
    QTest::newRow("base not whole") << QByteArray("DatumChanged(1.5, {1, 2, 3})");
    QTest::newRow("short depths") << QByteArray("DatumChanged(1, {1, 2})");
    QTest::newRow("one depth too many") << QByteArray("DatumChanged(1, {1, 2, 3, 4})");
    QTest::newRow("depth not a number") << QByteArray("DatumChanged(1, {1, 'x', 3})");
    QTest::newRow("no depths") << QByteArray("DatumChanged(1)");
    QTest::newRow("marker well 0") << QByteArray("MarkerChanged(0, nil, true)");
    QTest::newRow("positions too many") << QByteArray("WellPositionChanged({1, 2, 3, 4})");
    QTest::newRow("positions too few") << QByteArray("WellPositionChanged({1})");
    QTest::newRow("axe without limits") << QByteArray("SetAxePosParameters('user', {1, 2, 3})");
    QTest::newRow("axe short") << QByteArray("SetAxePosParameters('user', {1, 2}, 0, 100)");
}

void TstPdmvMultiWellDisplay::scriptCallbacksAreChecked()
{
    QFETCH(QByteArray, chunk);
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    QVERIFY(display->setVerticalDatum({10, 20, 30}, 1));
    const QList<double> positions = display->positionAxe()->wellPositions();
    QSignalSpy datum(display.data(), &PdmvMultiWellDisplay::datumUpdated);
    QSignalSpy marker(display.data(), &PdmvMultiWellDisplay::markerUpdated);
    QSignalSpy moved(display.data(), &PdmvMultiWellDisplay::multiWellPositionChanged);
    // Ignored, not raised: the script goes on.
    QCOMPARE(tstRun(m_host.get(), (chunk + "; return 'on'").constData()), QStringLiteral("on"));
    QCOMPARE(datum.count() + marker.count() + moved.count(), 0);
    QCOMPARE(display->datumDepths(), QList<double>({10, 20, 30}));
    QCOMPARE(display->baseWell(), 1);
    QCOMPARE(display->positionAxe()->wellPositions(), positions);
    QCOMPARE(display->datumAlignedDepth(100, 7), 100.0);
    QCOMPARE(display->datumAlignedDepth(100, -1), 100.0);
}

void TstPdmvMultiWellDisplay::datumThroughTheScript()
{
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    QCOMPARE(display->datumAlignedDepth(1234, 2), 1234.0);
    QSignalSpy spy(display.data(), &PdmvMultiWellDisplay::datumUpdated);
    // Refused before the script: not one depth per well, or no such base.
    QVERIFY(!display->setVerticalDatum({1100, 1150}, 0));
    QVERIFY(!display->setVerticalDatum({1100, 1150, 1200}, 3));
    QCOMPARE(spy.count(), 0);
    QVERIFY(display->setVerticalDatum({1100, 1150, 1220}, 1));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(display->datumDepths(), QList<double>({1100, 1150, 1220}));
    // Depths of other wells come into the base well's frame.
    QCOMPARE(display->datumAlignedDepth(1300, 1), 1300.0);
    QCOMPARE(display->datumAlignedDepth(1300, 0), 1350.0);
    QCOMPARE(display->datumAlignedDepth(1300, 2), 1230.0);
    // The wells' axes follow: the datum depth of each sits where the base well's does.
    double first0 = 0, last0 = 0, first2 = 0, last2 = 0, firstM = 0, lastM = 0;
    display->masterAxe()->limits(&firstM, &lastM);
    display->wellAxe(0)->limits(&first0, &last0);
    display->wellAxe(2)->limits(&first2, &last2);
    QCOMPARE(first0 - firstM, -50.0);
    QCOMPARE(first2 - firstM, 70.0);
    display->clearVerticalDatum();
    QCOMPARE(spy.count(), 2);
    QVERIFY(display->datumDepths().isEmpty());
    QCOMPARE(display->datumAlignedDepth(1300, 2), 1300.0);
    display->wellAxe(2)->limits(&first2, &last2);
    QCOMPARE(first2, firstM);
}

namespace {
const char kGisRefusedChild[] = "ZORNA_MULTI_WELL_GIS_REFUSED_CHILD";
}

void TstPdmvMultiWellDisplay::distancesWithGisRefused()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    const GisRefusedChild child = runGisRefusedChild(kGisRefusedChild, QStringLiteral("childDistancesWithGisRefused"));
    QVERIFY2(child.ended, qPrintable(child.log));
#endif
}

void TstPdmvMultiWellDisplay::childDistancesWithGisRefused()
{
    if (qEnvironmentVariableIsEmpty(kGisRefusedChild))
        QSKIP("run by distancesWithGisRefused");
    QVERIFY(!gisAvailable());
    const QList<QPointF> at{{0, 0}, {30, 40}, {30, 0}};
    QList<PdmSharedWell> wells;
    for (int i = 0; i < at.size(); ++i) {
        m_wells[i].well->setPos(at.at(i).x(), at.at(i).y());
        m_wells[i].well->setProjection(QStringLiteral("EPSG:31983"));
        wells << m_wells[i].well;
    }
    // A display saved with its wells placed by distance, opened again.
    QString error;
    const auto first = create(wells, {}, &error);
    QVERIFY2(first, qPrintable(error));
    QVERIFY(first->setDisplayPosition(PdmvMultiWellDisplay::Proportional, {0, 50, 90}, -9, 99));
    QVariantMap state;
    first->saveState(state, {}, -1);
    const auto display = create(wells, state, &error);
    QVERIFY2(display, qPrintable(error));
    QList<double> shown;
    QCOMPARE(display->displayPositions(&shown), int(PdmvMultiWellDisplay::Proportional));
    QCOMPARE(display->positionAxe()->wellPositions(), QList<double>({0, 50, 90}));
    QList<double> out;
    double left = 0, right = 0;
    display->wellDistancePositions(wells, &out, &left, &right);
    QCOMPARE(out, QList<double>({0, 50, 90}));
}

void TstPdmvMultiWellDisplay::positionsThroughTheScript_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::newRow("proportional") << 0 << QStringLiteral("proportional") << QStringLiteral("m");
    QTest::newRow("regular") << 1 << QStringLiteral("regular") << QString();
    QTest::newRow("user") << 2 << QStringLiteral("user") << QString();
}

void TstPdmvMultiWellDisplay::positionsThroughTheScript()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    QSignalSpy spy(display.data(), &PdmvMultiWellDisplay::multiWellPositionChanged);
    QVERIFY(display->setDisplayPosition(kind, {10, 40, 90}, -5, 95));
    QCOMPARE(spy.count(), 2); // the script's WellPositionChanged, then the call itself
    QList<double> back;
    QCOMPARE(display->displayPositions(&back), kind);
    QCOMPARE(back, QList<double>({10, 40, 90}));
    double left = 0, right = 0;
    display->positionLimits(&left, &right);
    QCOMPARE(left, -5.0);
    QCOMPARE(right, 95.0);
    QCOMPARE(display->displayTable()->getField("posUnit").toString(), unit);
    QCOMPARE(display->displayTable()->getField("displayPositionType").toString(), name);
    PdmvMultiWellPositionAxe *axe = display->positionAxe();
    QCOMPARE(axe->positioningMode(), kind);
    QCOMPARE(axe->wellPositions(), QList<double>({10, 40, 90}));
    QCOMPARE(lua_gettop(m_host->luaEnv()->state()), 0);
    // One value per well or nothing changes.
    QVERIFY(!display->setDisplayPosition(kind, {1, 2}, 0, 100));
    QCOMPARE(spy.count(), 2);
    // A kind the script does not know reads back as regular.
    display->displayTable()->setField("displayPositionType", QStringLiteral("sideways"));
    QCOMPARE(display->displayPositions(&back), 1);
}

void TstPdmvMultiWellDisplay::getDataSrc_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("result");
    QTest::newRow("well 0") << QStringLiteral("'marker', 0, 0") << QStringLiteral("nil");
    QTest::newRow("past the wells") << QStringLiteral("'marker', 0, 3") << QStringLiteral("nil");
    QTest::newRow("well not whole") << QStringLiteral("'marker', 0, 1.5") << QStringLiteral("nil");
    QTest::newRow("no lithology curve") << QStringLiteral("'lito', 0, 1") << QStringLiteral("nil");
    // A named lithology curve must be one: numeric on an interval index.
    QTest::newRow("lithology named by a log") << QStringLiteral("'lito', 0, 2, GR") << QStringLiteral("nil");
    QTest::newRow("not an identity") << QStringLiteral("'abc', 0, 1") << QStringLiteral("nil");
    QTest::newRow("marker") << QStringLiteral("'marker', 0, 2") << QStringLiteral("SglDataSrc,marker");
    QTest::newRow("layer") << QStringLiteral("'layer', 0, 1") << QStringLiteral("SglDataSrc,layer");
    QTest::newRow("numeric curve") << QStringLiteral("GR, 0, 2") << QStringLiteral("SgDataSrc,0");
}

void TstPdmvMultiWellDisplay::getDataSrc()
{
    QFETCH(QString, call);
    QFETCH(QString, result);
    const auto display = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(display);
    const QString chunk = QStringLiteral("local GR = '%1'; return GetDataSrc(%2)")
                              .arg(m_wells[1].gr->id().toString(), call);
    QCOMPARE(tstRun(m_host.get(), chunk.toUtf8().constData()), result);
}

void TstPdmvMultiWellDisplay::depthOnlyTrackNeedsALengthIndex()
{
    for (PdmvTstWell &w : m_wells)
        w.index->setUnit(Unit(QStringLiteral("s")));
    const auto display = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(display);
    QStringList warnings;
    display->setWarningSink([&](const QString &title, const QString &text) { warnings << title << text; });
    const int before = display->numTracks(0);
    QVERIFY(!display->addTrack(0, QStringLiteral("LitoTrack"), 1));
    QCOMPARE(warnings, QStringList({QStringLiteral("Atenção"),
                                    QStringLiteral("Índice incompatível,\nnão é uma unidade de distância.")}));
    QCOMPARE(display->numTracks(0), before);
    // A log track is not checked.
    QSignalSpy spy(display.data(), &PdmvMultiWellDisplay::wellTrackGeometryChanged);
    QVERIFY(display->addTrack(0, QStringLiteral("LogTrack"), 1));
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(spy.count(), 1);
}

// A group whose index unit can no longer be shown on the display's depth axis leaves the tracks
// of its own well; the other wells keep their curves.
void TstPdmvMultiWellDisplay::incompatibleIndexUnitRemovesTheGroup()
{
    QString message;
    const QSharedPointer<PdmvMultiWellDisplay> display = m_host->createMultiWellDisplay(
        {m_wells[0].well, m_wells[1].well}, {}, {m_wells[0].gr, m_wells[1].gr}, {}, {}, QVariantMap(),
        QStringLiteral("MultiWellDisplay"), PdmSharedProject(), m_wells[0].dm.get(), nullptr, QString(), nullptr,
        nullptr, &message);
    QVERIFY2(display, qPrintable(message));
    auto shown = [&display](int well) {
        QList<PdmSharedCurve> curves;
        for (const PdmvMultiWellDisplay::SharedTrack &track : display->trackListByType(well, PdmvTrack::LogType)) {
            if (auto *log = qobject_cast<PdmvLogTrack *>(track.data())) {
                for (const PdmvCurveDim &entry : log->curveList())
                    curves << entry.curve;
            }
        }
        return curves;
    };
    QCOMPARE(shown(0), QList<PdmSharedCurve>{m_wells[0].gr});
    QCOMPARE(shown(1), QList<PdmSharedCurve>{m_wells[1].gr});
    // A convertible unit changes nothing.
    m_wells[1].index->setUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(shown(1), QList<PdmSharedCurve>{m_wells[1].gr});
    m_wells[1].index->setUnit(Unit(QStringLiteral("s")));
    QVERIFY(shown(1).isEmpty());
    QCOMPARE(shown(0), QList<PdmSharedCurve>{m_wells[0].gr});
    // A group of a well outside the panel changes nothing.
    display->removeCurveGroup(PdmSharedCurveGroup());
    QCOMPARE(shown(0), QList<PdmSharedCurve>{m_wells[0].gr});
}

void TstPdmvMultiWellDisplay::curvesOfLaterTracksAreFollowed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a log the program adds") << QStringLiteral("addLog");
    QTest::newRow("logs the program adds at once") << QStringLiteral("addLogs");
    QTest::newRow("a log the script adds") << QStringLiteral("script");
}

// A track added after the display was built, with the curves of a group that came after it:
// removing one of them takes it out of the track, and a change of their meaning pairs the tracks
// anew, as for the tracks the display was built with.
void TstPdmvMultiWellDisplay::curvesOfLaterTracksAreFollowed()
{
    QFETCH(QString, how);
    const auto display = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(display);
    // A second run of the second well, registered where the display looks curves up.
    PdmvTstWell &project = m_wells[0];
    const PdmvTstWell &w = m_wells[1];
    const PdmSharedCurveGroup run = pdmvTstShared(&project, new PdmCurveGroup(QStringLiteral("RUN2")));
    run->setWell(w.well);
    w.well->addCurveGroup(PdmCurveGroupHandle(run), w.well);
    const PdmSharedNumericIndex index = pdmvTstShared(&project, new PdmNumericIndex(QStringLiteral("DEPT"), project.dm.get()));
    index->loadData();
    index->setUnit(Unit(QStringLiteral("m")));
    index->setData(w.index->dataVector()->data());
    index->setSemantic(w.index->semantic());
    run->setIndex(index, run);
    QList<PdmSharedCurve> curves;
    for (const QString &name : {QStringLiteral("DT"), QStringLiteral("SP")}) {
        const PdmSharedNumericCurve curve = pdmvTstShared(&project, new PdmNumericCurve(name, project.dm.get()));
        curve->loadData();
        curve->setData(QVector<double>(index->numValues(), curves.size() + 1.0));
        run->addCurve(curve, run);
        curves << curve;
    }
    QString message;
    const int column = display->numTracks(1);
    QVERIFY(display->addTrack(1, QStringLiteral("LogTrack"), column));
    const PdmvMultiWellDisplay::SharedTrack added = display->track(1, column);
    auto *log = qobject_cast<PdmvLogTrack *>(added.data());
    QVERIFY(log);
    if (how == QLatin1String("addLog")) {
        for (const PdmSharedCurve &curve : curves)
            QVERIFY2(log->addLog(curve, 0, &message), qPrintable(message));
    } else if (how == QLatin1String("addLogs")) {
        QCOMPARE(log->addLogs(curves, &message), 2);
    } else {
        lua_State *L = m_host->luaEnv()->state();
        display->displayTable()->push();
        lua_setglobal(L, "D");
        const QString chunk = QStringLiteral("local t = D:track(2, %1)\n"
                                             "for _, id in ipairs({'%2', '%3'}) do\n"
                                             "  assert(t:addLog(t:dataSrc(id, 0), 0, id, ''))\n"
                                             "end\n"
                                             "D = nil return 'on'")
                                  .arg(column + 1)
                                  .arg(curves.at(0)->id().toString(), curves.at(1)->id().toString());
        QCOMPARE(tstRun(m_host.get(), chunk.toUtf8().constData()), QStringLiteral("on"));
    }
    auto shown = [&log]() {
        QList<PdmSharedCurve> out;
        for (const PdmvCurveDim &entry : log->curveList())
            out << entry.curve;
        return out;
    };
    QCOMPARE(shown(), curves);
    // DT and SP come to mean GR: the new track pairs with the first well's GR track (column 1).
    display->updateTrackCorrespondence();
    QVERIFY(!display->trackCorrespondence().value({0, 1}).contains({1, column}));
    for (const PdmSharedCurve &curve : curves)
        curve->setSemantic(m_wells[0].gr->semantic());
    QVERIFY(display->trackCorrespondence().value({0, 1}).contains({1, column}));
    // DT leaves its group: it leaves the track.
    QVERIFY(run->removeCurveObject(curves.at(0)));
    QCOMPARE(shown(), curves.mid(1));
}

void TstPdmvMultiWellDisplay::forwardersOfANegativeWell()
{
    const auto display = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(display);
    QCOMPARE(display->numTracks(-1), -1);
    QCOMPARE(display->trackSize(-1, 0), -1.0);
    QVERIFY(!display->showWellName(-1));
    QVERIFY(!display->track(-1, 0));
    QVERIFY(display->numTracks(0) > 0);
    const double size = display->trackSize(0, 0);
    QVERIFY(size > 0);
    display->setTrackSize(-1, 0, size + 10);
    display->setTrackSize(0, -1, size + 10);
    QCOMPARE(display->trackSize(0, 0), size);
    display->setTrackSize(0, 0, size + 10);
    QCOMPARE(display->trackSize(0, 0), size + 10);
    display->setShowWellName(-1, false); // nothing, no crash
}

void TstPdmvMultiWellDisplay::hiddenWellNameClearsItsHeaderSelection_data()
{
    QTest::addColumn<int>("selectedTrack");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("the selected well's header") << -1 << 1 << true;
    QTest::newRow("another well's name") << -1 << 0 << false;
    QTest::newRow("a track of the selected well") << 0 << 1 << false;
}

// Hiding the name of the selected well while its header is selected clears the selection; the
// name is hidden (and shown again) through the script.
void TstPdmvMultiWellDisplay::hiddenWellNameClearsItsHeaderSelection()
{
    QFETCH(int, selectedTrack);
    QFETCH(int, hidden);
    QFETCH(bool, cleared);
    const auto display = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(display && display->taskManager());
    display->setSelectedWell(1);
    display->setSelectedTrack(selectedTrack);
    QVERIFY(display->showWellName(hidden));
    display->setShowWellName(hidden, false);
    QVERIFY(!display->showWellName(hidden));
    QCOMPARE(display->selectedWell(), cleared ? -1 : 1);
    QCOMPARE(display->selectedTrack(), cleared ? -1 : selectedTrack);
    display->setShowWellName(hidden, true);
    QVERIFY(display->showWellName(hidden));
    display->removeTrackSelection();
}

// A well name hidden when the state was saved stays hidden in the display built from it.
void TstPdmvMultiWellDisplay::hiddenWellNameComesBackFromTheState()
{
    const auto first = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(first);
    first->setShowWellName(1, false);
    QVariantMap state;
    first->saveState(state, {}, -1);
    QCOMPARE(state.value(QStringLiteral("well2_showWellName")), QVariant(false));
    QCOMPARE(state.value(QStringLiteral("well1_showWellName")), QVariant(true));
    QString error;
    const auto back = create({m_wells[0].well, m_wells[1].well}, state, &error);
    QVERIFY2(back, qPrintable(error));
    QVERIFY(back->showWellName(0));
    QVERIFY(!back->showWellName(1));
}

void TstPdmvMultiWellDisplay::storedSubtitleHeight_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("height");
    QTest::newRow("taller") << QVariant(12.5) << 12.5;
    QTest::newRow("the most") << QVariant(20.0) << 20.0;
    QTest::newRow("past the most") << QVariant(20.5) << 6.0;
    QTest::newRow("zero, as older states keep it") << QVariant(0.0) << 6.0;
    QTest::newRow("negative") << QVariant(-4.0) << 6.0;
    QTest::newRow("huge") << QVariant(1e300) << 6.0;
    QTest::newRow("not a number") << QVariant(std::nan("")) << 6.0;
    QTest::newRow("a text") << QVariant(QStringLiteral("alto")) << 6.0;
}

// A subtitle row's stored height comes back when it is one the header band can take; any other
// leaves the row at its own height.
void TstPdmvMultiWellDisplay::storedSubtitleHeight()
{
    QFETCH(QVariant, stored);
    QFETCH(double, height);
    const auto first = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(first);
    QVariantMap state;
    first->saveState(state, {}, -1);
    const QString key = QStringLiteral("well2_track2_subtitleHeight");
    QCOMPARE(state.value(key).toDouble(), 6.0);
    state.insert(key, stored);
    QString error;
    const auto back = create({m_wells[0].well, m_wells[1].well}, state, &error);
    QVERIFY2(back, qPrintable(error));
    QVariantMap again;
    back->saveState(again, {}, -1);
    QCOMPARE(again.value(key).toDouble(), height);
    QCOMPARE(again.value(QStringLiteral("well1_track2_subtitleHeight")).toDouble(), 6.0);
}

void TstPdmvMultiWellDisplay::templateHeaderColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("band");
    QTest::newRow("a colour") << QStringLiteral("local c = SgColor(200, 220, 255) return c") << QStringLiteral("200,220,255");
    QTest::newRow("none") << QString() << QStringLiteral("255,255,255");
    QTest::newRow("a pen, not a colour") << QStringLiteral("return SgPen:new(black, LS_CONTINUOUS, 1)")
                                         << QStringLiteral("255,255,255");
    QTest::newRow("an error") << QStringLiteral("error('no colour')") << QStringLiteral("255,255,255");
}

// A template's header colour paints every well's header band, its display colour the background;
// a text that gives no colour leaves them as they are and the display is built all the same.
void TstPdmvMultiWellDisplay::templateHeaderColour()
{
    QFETCH(QString, colour);
    QFETCH(QString, band);
    const QString text = QStringLiteral("return {}, {displayColor = [[%1]], wellHeaderColor = [[%1]], "
                                        "tracks = {[1] = {templateName = 'DepthTrack', trackSize = 15}}}")
                             .arg(colour);
    QString message;
    const QSharedPointer<PdmvMultiWellDisplay> display = m_host->createMultiWellDisplay(
        {m_wells[0].well, m_wells[1].well}, {}, {}, {}, {}, QVariantMap(), QStringLiteral("MultiWellDisplay"),
        PdmSharedProject(), m_wells[0].dm.get(), nullptr, text, nullptr, nullptr, &message);
    QVERIFY2(display, qPrintable(message));
    for (int w = 0; w < 2; ++w) {
        SgArea *header = display->wellHeaderArea(w);
        QVERIFY(header && header->style() && header->style()->brush());
        const SgColor c = header->style()->brush()->fgColor();
        QCOMPARE(QStringLiteral("%1,%2,%3").arg(c.r()).arg(c.g()).arg(c.b()), band);
    }
    const SgColor background = m_host->graphic()->style()->brush()->fgColor();
    QCOMPARE(QStringLiteral("%1,%2,%3").arg(background.r()).arg(background.g()).arg(background.b()), band);
}

void TstPdmvMultiWellDisplay::curveKeyDistance_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("distance");
    QTest::newRow("both empty") << QStringList() << QStringList() << 0;
    QTest::newRow("one empty") << QStringList({"a"}) << QStringList() << -1;
    QTest::newRow("one more") << QStringList({"GR"}) << QStringList({"GR", "RHOB"}) << 1;
    QTest::newRow("one less") << QStringList({"GR", "RHOB"}) << QStringList({"GR"}) << 1;
    QTest::newRow("apart") << QStringList({"GR", "NPHI"}) << QStringList({"GR", "RHOB"}) << -1;
    QTest::newRow("same") << QStringList({"GR", "RHOB"}) << QStringList({"RHOB", "GR"}) << 0;
}

void TstPdmvMultiWellDisplay::curveKeyDistance()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, distance);
    auto keys = [](const QStringList &names) {
        QList<PdmvMultiWellDisplay::CurveKey> out;
        for (const QString &name : names)
            out.append({name, PdmSharedSemantic()});
        return out;
    };
    QCOMPARE(PdmvMultiWellDisplay::curveKeyDistance(keys(first), keys(second)), distance);
    // One semantic makes different names match.
    const PdmSharedSemantic gamma(new PdmSemantic(QStringLiteral("GAMMA"), 0, QStringLiteral("GR"), false, false, 0, PdmId()));
    QCOMPARE(PdmvMultiWellDisplay::curveKeyDistance({{QStringLiteral("GR1"), gamma}}, {{QStringLiteral("GR_2"), gamma}}),
             0);
    QCOMPARE(PdmvMultiWellDisplay::curveKeyDistance({{QStringLiteral("GR"), gamma}}, {{QStringLiteral("GR"), {}}}), -1);
}

void TstPdmvMultiWellDisplay::tracksPairAcrossWells()
{
    // One catalogue, as in a project: well 3's GR is named otherwise but means the same.
    for (int i = 1; i < 3; ++i) {
        const QList<QPair<PdmSharedCurve, PdmSharedCurve>> pairs{
            {m_wells[i].gr, m_wells[0].gr}, {m_wells[i].rhob, m_wells[0].rhob}, {m_wells[i].nphi, m_wells[0].nphi},
            {m_wells[i].res, m_wells[0].res}, {m_wells[i].vsh, m_wells[0].vsh}};
        for (const auto &pair : pairs)
            pair.first->setSemantic(pair.second->semantic());
    }
    m_wells[2].gr->setName(QStringLiteral("GR_2"));
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    // The same curves in every well: each track pairs with its own column.
    for (int t = 0; t < display->numTracks(0); ++t)
        QCOMPARE(display->correspondingTrack(0, t, 1), t);
    const PdmvMultiWellDisplay::Correspondence map = display->trackCorrespondence();
    QCOMPARE(map.size(), 3 * display->numTracks(0));
    for (int t = 0; t < display->numTracks(0); ++t) {
        QCOMPARE(map.value({0, t}), QSet<PdmvMultiWellDisplay::TrackRef>({{1, t}, {2, t}}));
        QVERIFY(map.value({2, t}).contains({0, t}));
    }
    // Symmetric.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        for (const PdmvMultiWellDisplay::TrackRef &partner : it.value())
            QVERIFY(map.value(partner).contains(it.key()));
    // Once paired, a depth track has no free partner left in that well; a log track keeps its exact match.
    QCOMPARE(display->correspondingTrack(0, 0, 1), -1);
    QCOMPARE(display->correspondingTrack(0, 2, 1), 2);
    // The same track needs the very same curves: another well's curves of the same meaning do not do.
    QCOMPARE(display->matchingTrackIndex(0, display->track(0, 2).data()), 2);
    QCOMPARE(display->matchingTrackIndex(1, display->track(0, 2).data()), -1);
    QCOMPARE(display->matchingTrackIndex(-1, display->track(0, 2).data()), -1);
    QCOMPARE(display->correspondingTrack(0, 1, -1), -1);
}

void TstPdmvMultiWellDisplay::wellsAlignedOnAMarkerRender()
{
    m_canvas->resize(1500, 420);
    const auto display = create({m_wells[0].well, m_wells[1].well, m_wells[2].well});
    QVERIFY(display);
    // A small resolution, so that the three wells with their marker and layer columns fit side by
    // side.
    m_host->graphic()->painter()->setResolution(44, 44);
    display->masterAxe()->setLimits(1100, 1000);
    // The wells start 50 m apart with the same logs: a datum 100 m below each top lines them up.
    QVERIFY(display->setVerticalDatum({1100, 1150, 1200}, 0));
    m_canvas->show();
    m_host->relayout();
    QApplication::processEvents();
    m_canvas->repaint();
    const QImage image = m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QString error;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/multiWellAligned.png"), &error),
             qPrintable(error));
}

void TstPdmvMultiWellDisplay::createReloadDestroyCycles()
{
    // Run under AddressSanitizer as well: every cycle leaves the script state with globals that
    // must find no display, and axes the script and the display must not both delete.
    const QList<PdmSharedWell> wells{m_wells[0].well, m_wells[1].well, m_wells[2].well};
    for (int cycle = 0; cycle < 50; ++cycle) {
        auto display = create(wells);
        QVERIFY(display);
        QVERIFY(display->setVerticalDatum({1100, 1150, 1200}, cycle % 3));
        QVERIFY(display->setDisplayPosition(cycle % 3, {0, 10.0 + cycle, 100.0 + cycle}, -10, 200));
        m_host->refresh(true);
        QVariantMap state;
        display->saveState(state, {}, -1);
        display.reset();
        // Reload from the state, then once more a datum callback after the display went.
        display = create(wells, state);
        QVERIFY(display);
        display->readState(state);
        QCOMPARE(display->datumDepths(), QList<double>({1100, 1150, 1200}));
        QCOMPARE(tstRun(m_host.get(), "Kept = DatumChanged"), QString());
        display.reset();
        QCOMPARE(tstRun(m_host.get(), "Kept(1, {1, 2, 3}); return 'on'"), QStringLiteral("on"));
    }
}

QTEST_MAIN(TstPdmvMultiWellDisplay)
#include "tst_pdmvMultiWellDisplay.moc"
