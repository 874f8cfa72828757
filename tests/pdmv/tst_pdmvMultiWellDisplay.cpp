// The creation of multi-well displays over the configuration's display script: the failure texts
// with the previous display still shown, the state written with a well left out (and the datum
// only while its base well stays), a state naming a well no longer given, the datum a state holds.
#include "pdmvSyntheticWell.h"

#include "luaEnv.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "sgAxe.h"

#include <lua.hpp>

#include <QDataStream>
#include <QTest>

#include <memory>

class TstPdmvMultiWellDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wellsSideBySide();
    void failures_data();
    void failures();
    void leftOutWell_data();
    void leftOutWell();
    void stateWellNoLongerGivenIsSkipped();
    void datumOfTheState();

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
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvMultiWellDisplay::init()
{
    PdmvTstWellOptions options;
    options.rows = 40;
    options.step = 5.0;
    for (int i = 0; i < 3; ++i) {
        options.top = 1000.0 + 50.0 * i;
        m_wells[i] = pdmvTstMakeWell(options);
        m_wells[i].well->setName(QStringLiteral("W%1").arg(i + 1));
    }
    // One data manager answers for every well, as a project's does.
    PdmDataManager *dm = m_wells[0].dm.get();
    for (int i = 1; i < 3; ++i) {
        const PdmvTstWell &w = m_wells[i];
        for (const PdmSharedBaseObject &object : QList<PdmSharedBaseObject>{w.well, w.group, w.index, w.gr, w.rhob,
                                                                              w.nphi, w.res, w.vsh})
            dm->addObjectToMap(object);
    }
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
        // A left depth track, then GR, NPHI, RES, RHOB, VSH.
        QCOMPARE(display->numTracks(w), 6);
        QCOMPARE(kinds(display.data(), w).first(), QStringLiteral("0:LeftDepthTrack"));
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
    QCOMPARE(display->numTracks(1), 7);
    QCOMPARE(display->numTracks(0), 6);
    QVERIFY(!display->addTrack(3, QStringLiteral("LogTrack"), 0));
}

void TstPdmvMultiWellDisplay::failures_data()
{
    QTest::addColumn<int>("wells");
    QTest::addColumn<QString>("message");
    QTest::newRow("no well") << 0 << QStringLiteral("Poço não encontrado.");
    QTest::newRow("a well without data") << 1 << QStringLiteral("Nenhum dado visualizável encontrado");
}

void TstPdmvMultiWellDisplay::failures()
{
    QFETCH(int, wells);
    QFETCH(QString, message);
    const auto shown = create({m_wells[0].well, m_wells[1].well});
    QVERIFY(shown);
    SgGraphic *graphic = m_host->graphic();
    QList<PdmSharedWell> given;
    if (wells) {
        PdmDataManager *dm = m_wells[0].dm.get();
        given << dm->createShared(new PdmWell(QStringLiteral("VAZIO"), PdmId()));
    }
    QString error;
    QVERIFY(!create(given, {}, &error));
    QCOMPARE(error, message);
    // The display shown keeps its graphic and answers as before.
    QCOMPARE(m_host->graphic(), graphic);
    QCOMPARE(m_canvas->graphic(), graphic);
    QCOMPARE(shown->numTracks(1), 6);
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
        QCOMPARE(state.value(prefix + QStringLiteral("nTrack")).toInt(), 6);
    }
    QCOMPARE(state.value(QStringLiteral("datumDepths")).toString(), datum);
    QCOMPARE(state.contains(QStringLiteral("datumBaseWell")), base >= 0);
    QCOMPARE(state.value(QStringLiteral("datumBaseWell"), -1).toInt(), base);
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
    QCOMPARE(back->numTracks(1), 5);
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

QTEST_MAIN(TstPdmvMultiWellDisplay)
#include "tst_pdmvMultiWellDisplay.moc"
