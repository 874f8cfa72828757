// The state a multi-well display writes: every key of a three-well display with each kind of track
// (against a committed, readable dump), a well removed (the remaining wells keep their own keys and
// the datum follows them), the keys of log axes, curves and fills, column areas read whatever
// they skip, the tip's format, the display's styles kept in the data model by a save, the bindings
// of the curves the display was built with, and the axes a state gave kept by those bindings.
#include "pdmvColumnFixture.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTrackHeaderFixture.h"

#include "luaEnv.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "pdmvCanvas.h"
#include "pdmvDepthTrack.h"
#include "pdmvFillInfo.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLayerTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellTrackState.h"
#include "pdmvStateBlob.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplayBase.h"
#include "pdmvWellTaskManager.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgPen.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sglClassArea.h"
#include "sglLogAxeArea.h"
#include "sglMultiColArea.h"
#include "sgInteractionMode.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QPen>
#include <QTest>

#include <algorithm>
#include <lua.hpp>
#include <memory>
#include <vector>

namespace {

// The alpha is part of the text, so two colours that differ only in opacity give different dump
// lines: opaque red reads #ffff0000, half transparent red #80ff0000.
QString tstMwsColor(const QColor &c)
{
    return c.name(QColor::HexArgb);
}

// A stored value as readable text; byte arrays decoded by what their key holds.
QString tstMwsValue(const QString &key, const QVariant &value)
{
    // The type name goes in front of the value, so an int 2 and a double 2 do not read alike.
    // Doubles get 17 significant digits, enough to tell any two of them apart; 0.1 therefore shows
    // as 0.10000000000000001.
    if (value.typeId() != QMetaType::QByteArray)
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(value.typeName()),
                                           value.typeId() == QMetaType::Double
                                               ? QString::number(value.toDouble(), 'g', 17)
                                               : value.toString());
    // A byte array does not say what it holds, so the key decides how it is decoded. This one is a
    // bare stream, a qint32 followed by a bool, and has to be read in that order and with those
    // widths; the other byte arrays go through pdmvStateUnblob.
    if (key == QLatin1String("workDatum")) {
        const QByteArray bytes = value.toByteArray();
        QDataStream in(bytes);
        qint32 datum = -1;
        bool vertical = false;
        in >> datum >> vertical;
        return QStringLiteral("datum %1 vertical %2").arg(datum).arg(vertical);
    }
    if (key.endsWith(QLatin1String("Pen"))) {
        QPen pen;
        if (!pdmvStateUnblob(value, &pen))
            return QStringLiteral("bad pen");
        return QStringLiteral("pen %1 width %2 style %3 cap %4 join %5")
            .arg(tstMwsColor(pen.color()))
            .arg(pen.widthF())
            .arg(int(pen.style()))
            .arg(int(pen.capStyle()))
            .arg(int(pen.joinStyle()));
    }
    if (key.endsWith(QLatin1String("Font"))) {
        QFont font;
        if (!pdmvStateUnblob(value, &font))
            return QStringLiteral("bad font");
        return QStringLiteral("font %1 %2 bold %3 italic %4")
            .arg(font.family())
            .arg(font.pointSize())
            .arg(font.bold())
            .arg(font.italic());
    }
    // Matched anywhere in the key, not at its end, because keys such as styleBrushFg and
    // styleBrushBg carry a suffix. A brush key that holds a plain number has already returned
    // above.
    if (key.contains(QLatin1String("Brush"))) {
        QBrush brush;
        if (!pdmvStateUnblob(value, &brush))
            return QStringLiteral("bad brush");
        return QStringLiteral("brush %1 style %2").arg(tstMwsColor(brush.color())).arg(int(brush.style()));
    }
    // Whatever byte array is left is taken for a colour. One that cannot be read as such gives
    // "bad colour" in the dump, so the mismatch appears as an ordinary differing line.
    QColor color;
    if (!pdmvStateUnblob(value, &color))
        return QStringLiteral("bad colour");
    return QStringLiteral("colour %1").arg(tstMwsColor(color));
}

// What the display's task manager holds when the state is written.
enum TstMwsTasks { TstMwsTip, TstMwsNoTaskOne, TstMwsNoManager };

// A QVariantMap iterates in key order, so the text does not depend on the order in which the keys
// were written. Each entry takes one line and ends with a newline.
QString tstMwsDump(const QVariantMap &state)
{
    QString text;
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        text += it.key() + QStringLiteral(" = ") + tstMwsValue(it.key(), it.value()) + QLatin1Char('\n');
    return text;
}

} // namespace

// Tests what saveState writes and what is rebuilt from it. Qt Test runs init() and cleanup()
// around each test function and each of its data rows, so every row starts from a newly built
// display of three wells and may change it freely. The private members form one chain of
// dependence, from the wells up to the track wrappers, and are torn down in the opposite
// direction. Wells and tracks are counted from 0 in the calls but from 1 in the state's keys:
// track 1 of well 0 is stored under well1_track2_.
class TstPdmvMultiWellState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTrackKind();
    void wellRemoved_data();
    void wellRemoved();
    void logAxes();
    void curvesAndFills();
    void columnsReadWhateverTheySkip();
    void subdivision_data();
    void subdivision();
    void writerAsPlainInserts_data();
    void writerAsPlainInserts();
    void trackSizesWhereOneRaises();
    void masterAxeFormat_data();
    void masterAxeFormat();
    void stylesStoredWithTheState();
    void indexAxeOfTheFirstWellWithTracks();
    void stylesFollowTracksAddedAfterCreation();
    void depthTitlesGivenOnceTheTracksAreFree();
    void builtCurvesBoundInTheirWell_data();
    void builtCurvesBoundInTheirWell();
    void rebuiltAxesKeepWhatTheStateGave_data();
    void rebuiltAxesKeepWhatTheStateGave();

private:
    QString marker(const QString &name, const QList<double> &depths);
    PdmvLogTrack *logTrack(int well, int index);

    // Declared first and so destroyed last: the project, markers and display below are all built
    // on these wells and on the data manager of the first one.
    std::vector<PdmvTstWell> m_wells;
    PdmSharedProject m_project;
    std::unique_ptr<PdmMarkerManager> m_markers;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    QSharedPointer<PdmvMultiWellDisplay> m_display;
    // The wrappers from the latest logTrack() call. After logTrack(well, 0), first() is the shared
    // handle of the track just returned, which the style tests pass to curveStyle().
    QList<PdmvMultiWellDisplay::SharedTrack> m_kept;
};

void TstPdmvMultiWellState::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    // Qt Test skips all the test functions when this check fails, so a configuration that cannot
    // be loaded shows as one clear message and not as a failure in each test.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Builds the fixture bottom up: wells, project, markers, one layer, canvas, host and finally the
// display. Each step uses objects made by the ones before it.
void TstPdmvMultiWellState::init()
{
    // The evaluator is installed by address, so the object is static and stays valid after this
    // function returns and through the tests that follow.
    static PdmvColumnStyles styles;
    PdmStyleTextEvaluator::install(&styles);
    PdmvTstPanelOptions panel;
    panel.well.rows = 40;
    panel.well.step = 5.0;
    m_wells = pdmvTstMakePanel(panel);
    for (PdmvTstWell &w : m_wells) {
        // Every datum reads the same depth.
        w.well->setIsLand(true);
        w.well->setRotaryTable(0.0, Unit(QStringLiteral("m")));
        w.well->setGroundElevation(0.0, Unit(QStringLiteral("m")));
    }
    // The first well's data manager serves the project, the markers and the display alike.
    // Rebuilding the display later needs this same one.
    PdmDataManager *dm = m_wells[0].dm.get();
    m_project = dm->createShared(new PdmProject());
    for (const PdmvTstWell &w : m_wells)
        m_project->addWell(PdmWellHandle(w.well));
    m_markers = std::make_unique<PdmMarkerManager>();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_project, dm, nullptr, &message), qPrintable(message));
    // One depth per well, in the order of m_wells. The layer is 30 m thick in each: 1100 to 1130,
    // 1160 to 1190 and 1210 to 1240. The three tops are also the depths the tests use as vertical
    // datum.
    const QString top = marker(QStringLiteral("L1_t"), {1100, 1160, 1210});
    const QString bottom = marker(QStringLiteral("L1_b"), {1130, 1190, 1240});
    bool created = false;
    // The red given here is what columnsReadWhateverTheySkip expects back as 0xFF0000, so changing
    // it means changing that test, and the committed dump may have to follow.
    const PdmSharedLayer layer = m_markers->layerManager()->createLayer(
        QStringLiteral("L1"), QStringLiteral("A"), pdmvColumnFill(255, 0, 0), {}, QString(), &created, true);
    QVERIFY(layer);
    // The layer refers to its markers by key, not by object, which is why marker() returns a key.
    m_markers->layerManager()->setTopMarker(layer->key(), top);
    m_markers->layerManager()->setBottomMarker(layer->key(), bottom);
    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    // The curves are chosen, so that the wells get no marker and layer columns of their own: the
    // tests add each kind of track where they need it.
    QList<PdmSharedCurve> curves;
    for (const PdmvTstWell &w : m_wells)
        curves << w.group->curveList();
    // The sixth argument is the state to build from. It is empty here, so the display gets its
    // default tracks; rebuiltAxesKeepWhatTheStateGave passes a saved state in the same place.
    m_display = m_host->createMultiWellDisplay({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, curves, {},
                                               {}, {}, QStringLiteral("MultiWellDisplay"), m_project, dm,
                                               m_markers.get(), QString(), nullptr, nullptr, &message);
    QVERIFY2(m_display, qPrintable(message));
}

// Releases in the reverse order of init(): track wrappers before the display, the display before
// its host and canvas, and the wells last. Resetting a pointer that is already empty does nothing,
// so a fixture that was only partly built can pass through here too.
void TstPdmvMultiWellState::cleanup()
{
    m_kept.clear();
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
    m_markers.reset();
    m_project.reset();
    m_wells.clear();
}

// Creates a marker and sets it in the first depths.size() wells, pairing depths and m_wells by
// position; depths must therefore not be longer than m_wells. Returns the marker's key, or an
// empty string when the marker could not be made.
QString TstPdmvMultiWellState::marker(const QString &name, const QList<double> &depths)
{
    bool created = false;
    const PdmSharedMarker made = m_markers->createMarker(name, QStringLiteral("T"), {}, QString(), &created, true);
    if (!made)
        return QString();
    QString message;
    for (int w = 0; w < depths.size(); ++w)
        m_markers->setWellDepth(made->key(), m_wells[w].well, depths.at(w), Unit(QStringLiteral("m")),
                                PdmDepthVisualizationMode::SeaLevel, &message);
    return made->key();
}

// The index counts the log tracks alone, not all tracks of the well: logTrack(0, 0) is the track
// stored under well1_track2_. Returns null for an index past the last log track, so callers check
// the result. Use the pointer only until the next call, which replaces m_kept and may release the
// wrapper behind it.
PdmvLogTrack *TstPdmvMultiWellState::logTrack(int well, int index)
{
    const QList<PdmvMultiWellDisplay::SharedTrack> tracks = m_display->trackListByType(well, PdmvTrack::LogType);
    // The wrappers are made anew on every call: the test keeps the last ones alive.
    m_kept = tracks;
    return index < tracks.size() ? qobject_cast<PdmvLogTrack *>(tracks.at(index).data()) : nullptr;
}

// Compares the full state of a display holding many kinds of track with a committed text file,
// after taking out the values that change from run to run.
void TstPdmvMultiWellState::everyTrackKind()
{
    // The position is asked anew for each kind, so each track goes behind the one added before it.
    // A failure names the kind that was refused.
    for (const char *kind : {"LitoTrack", "IhcTrack", "BioStratTrack", "MarkerTrack", "LayerTrack", "ImageTrack"})
        QVERIFY2(m_display->addTrack(0, QString::fromLatin1(kind), m_display->numTracks(0)), kind);
    // One setting is changed in the third well, one in the second, and the datum is based on the
    // second, so that the dump holds values other than the defaults under more than one well
    // number.
    m_display->base()->setShowWellName(2, false);
    m_display->base()->setTrackSize(1, 1, 3.5);
    m_display->setVerticalDatum({1100, 1160, 1210}, 1);
    QVariantMap state;
    state.insert(QStringLiteral("kept"), 7);
    // The last argument is the index of a well to leave out of the state; -1 keeps them all.
    m_display->saveState(state, {{QStringLiteral("layerTransparency"), 76}}, -1);
    // A key the writer does not make stays.
    QCOMPARE(state.value(QStringLiteral("kept")), QVariant(7));
    state.remove(QStringLiteral("kept"));
    // Numbers that differ from run to run: the display's tag and the track objects' ids.
    state.remove(QStringLiteral("tagId"));
    // keys() returns a separate list, so the map can be written to inside the loop. The ids are
    // set to 0 and not removed: the dump still proves that each track has its id key.
    for (const QString &key : state.keys()) {
        if (key.endsWith(QLatin1String("_id")) && key.contains(QLatin1String("_track")))
            state.insert(key, 0);
    }
    const QString dump = tstMwsDump(state);
    const QString path = QStringLiteral(ZORNA_TEST_DATA "/pdmv/multiWellState.txt");
    // With the variable set to a non-zero number, the file is first rewritten from this run, and
    // the comparison below then reads back what was just written. Such a run proves nothing by
    // itself; the change to the file has to be read. The inner scope closes the output before the
    // same path is opened for reading.
    if (qEnvironmentVariableIntValue("ZORNA_UPDATE_GOLDENS")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(dump.toUtf8());
    }
    QFile in(path);
    QVERIFY2(in.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = dump.split(QLatin1Char('\n'));
    // Lines are compared up to the shorter length first, so a missing or extra key is reported at
    // the line where the two texts part. The sizes come last and catch a text that is merely cut
    // short.
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
}

// The remaining column holds the wells' numbers in the full display; savedBase is a position among
// the wells that remain. -1 stands for no base.
void TstPdmvMultiWellState::wellRemoved_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("base");
    QTest::addColumn<QList<int>>("remaining");
    QTest::addColumn<QString>("depths");
    QTest::addColumn<int>("savedBase");
    // The datum: 1100 in W1, 1160 in W2, 1210 in W3.
    QTest::newRow("second of three, base first") << 1 << 0 << QList<int>{0, 2} << QStringLiteral("1100;1210") << 0;
    // With the first well gone, the third one, number 2, becomes number 1 of the two that are
    // left, so the saved base goes from 2 to 1.
    QTest::newRow("first, base third") << 0 << 2 << QList<int>{1, 2} << QStringLiteral("1160;1210") << 1;
    // Removing the base itself leaves nothing to hang the datum on: no depths and no base are
    // expected in the state.
    QTest::newRow("the base") << 1 << 1 << QList<int>{0, 2} << QString() << -1;
}

// Saves the same display twice, once whole and once without a well, and checks that each remaining
// well has the same values under its new number as it had under its old one.
void TstPdmvMultiWellState::wellRemoved()
{
    QFETCH(int, removed);
    QFETCH(int, base);
    QFETCH(QList<int>, remaining);
    QFETCH(QString, depths);
    QFETCH(int, savedBase);
    // Each well set apart: its header colour, the show-name flag, one track's width and a track more.
    for (int w = 0; w < 3; ++w) {
        SgArea *header = m_display->wellHeaderArea(w);
        QVERIFY(header && header->style() && header->style()->brush());
        // The red part is 10, 20 and 30 for the three wells, so a header colour stored under the
        // wrong well cannot pass for the right one.
        header->style()->brush()->setFgColor(SgColor(static_cast<unsigned char>(10 * (w + 1)), 20, 30));
        m_display->base()->setShowWellName(w, w != 2);
        m_display->base()->setTrackSize(w, 1, 2.0 + w);
    }
    // The third well gets one track more than before, which makes its track count and the
    // numbering of its later tracks differ from those of the first well.
    QVERIFY(m_display->addTrack(2, QStringLiteral("LitoTrack"), 1));
    QVERIFY(m_display->setVerticalDatum({1100, 1160, 1210}, base));
    QList<double> positions;
    // Read before the save that leaves out a well, because that save clears the display's datum.
    // The positions it writes must still be the ones found here.
    m_display->displayPositions(&positions);
    QCOMPARE(positions.size(), 3);
    QVariantMap full;
    // The full save has to come first for the same reason: taken second, it would describe a
    // display without a datum.
    m_display->saveState(full, {}, -1);
    // The wells differ where a mix-up of columns would show.
    QVERIFY(full.value(QStringLiteral("well1_wellHeaderColor")) != full.value(QStringLiteral("well3_wellHeaderColor")));
    QVERIFY(full.value(QStringLiteral("well1_showWellName")) != full.value(QStringLiteral("well3_showWellName")));
    QVERIFY(full.value(QStringLiteral("well1_nTrack")) != full.value(QStringLiteral("well3_nTrack")));
    QVariantMap state;
    m_display->saveState(state, {}, removed);
    QCOMPARE(state.value(QStringLiteral("nWell")).toInt(), 2);
    // The remaining wells are renumbered without a gap, so with two wells left no key may start
    // with well3_.
    QVERIFY(!state.contains(QStringLiteral("well3_id")));
    for (int n = 0; n < 2; ++n) {
        // Every key of a remaining well is the one it had under its own number in the full save.
        const QString now = QStringLiteral("well%1_").arg(n + 1);
        // In the row that removes the first well, remaining is 1 and 2: for n = 0 the keys under
        // well2_ in the full state are looked up under well1_ in the smaller one. The closing
        // underscore keeps the prefix to exactly one well number.
        const QString before = QStringLiteral("well%1_").arg(remaining.at(n) + 1);
        QCOMPARE(state.value(now + QStringLiteral("id")).toString(), m_wells[remaining.at(n)].well->id().toString());
        QCOMPARE(state.value(now + QStringLiteral("displayPosition")).toDouble(), positions.at(remaining.at(n)));
        int compared = 0;
        for (auto it = full.cbegin(); it != full.cend(); ++it) {
            if (!it.key().startsWith(before))
                continue;
            // Only the prefix is exchanged: with the second of three wells removed, well3_nTrack
            // is looked for as well2_nTrack.
            const QString key = now + it.key().mid(before.size());
            QVERIFY2(state.contains(key), qPrintable(key));
            QCOMPARE(state.value(key), it.value());
            ++compared;
        }
        // Without this the loop would also pass when no key matched the prefix at all.
        QVERIFY(compared > 50);
    }
    QCOMPARE(state.value(QStringLiteral("datumDepths")).toString(), depths);
    // The default of -1 lets a missing key count as no base, as the row that removes the base
    // expects.
    QCOMPARE(state.value(QStringLiteral("datumBase"), -1).toInt(), savedBase);
    // The display is rebuilt from the state: its own datum is cleared.
    QVERIFY(m_display->datumDepths().isEmpty());
}

void TstPdmvMultiWellState::logAxes()
{
    PdmvLogTrack *log = logTrack(0, 0);
    QVERIFY(log);
    QString error;
    // Each curve added to the track brings its own axis, so the gamma ray's axis stays at index 0
    // and the new one is at index 1.
    QVERIFY2(log->addLog(m_wells[0].rhob, 0, &error), qPrintable(error));
    QCOMPARE(log->numYAxes(), 2);
    SgAxe *first = log->yAxe(0);
    SgAxe *second = log->yAxe(1);
    // The format shapes the stored text of the interval: the step of 10 is expected as "10.0"
    // under axeInterval, while axeIntervalValue holds the bare number.
    first->setFormat("%.1f");
    // The major step is negative on purpose: the state holds its size, 10. With minor steps of 2
    // the interval falls into five parts, which takes four subdivisions.
    first->setStep(-10, 2);
    // The margin is stored as a whole number with the fraction dropped, so 2.7 is expected as 2
    // and not as 3.
    first->setTextMargin(2.7);
    // Ties 0 to 150 on the first axis to 1.95 to 2.95 on the second. The state keeps these limits
    // with the master's index, under the adjusted axis and not under the master.
    QVERIFY(second->adjustAxe(first, 0, 150, 1.95, 2.95));
    // An axis adjusted to one of another track is no master link of this track.
    PdmvLogTrack *other = logTrack(0, 1);
    QVERIFY(other);
    QVERIFY(other->yAxe(0)->adjustAxe(first, 0, 150, 0, 1));
    QVariantMap state;
    m_display->saveState(state, {}, -1);
    // The number in the key counts all tracks of the well from 1, so logTrack(0, 0) is track2 here
    // and logTrack(0, 1) is track3 below.
    const QString p = QStringLiteral("well1_track2_");
    QCOMPARE(state.value(p + QStringLiteral("axis")).toInt(), 2);
    QCOMPARE(state.value(p + QStringLiteral("axe0_axeInterval")).toString(), QStringLiteral("10.0"));
    QCOMPARE(state.value(p + QStringLiteral("axe0_axeIntervalValue")).toDouble(), 10.0);
    QCOMPARE(state.value(p + QStringLiteral("axe0_axeSubdivision")).toInt(), 4);
    QCOMPARE(state.value(p + QStringLiteral("axe0_axeTextMargin")), QVariant(2));
    QCOMPARE(state.value(p + QStringLiteral("axe0_axeScaleMode")).toBool(), false);
    QCOMPARE(state.value(p + QStringLiteral("axe0_hasMaster")).toBool(), false);
    QCOMPARE(state.value(p + QStringLiteral("axe1_hasMaster")).toBool(), true);
    QCOMPARE(state.value(p + QStringLiteral("axe1_masterIndex")).toInt(), 0);
    QCOMPARE(state.value(p + QStringLiteral("axe1_masterRight")).toDouble(), 150.0);
    QCOMPARE(state.value(p + QStringLiteral("axe1_secondaryLeft")).toDouble(), 1.95);
    QCOMPARE(state.value(p + QStringLiteral("axe1_secondaryRight")).toDouble(), 2.95);
    const QString o = QStringLiteral("well1_track3_");
    QCOMPARE(state.value(o + QStringLiteral("axe0_hasMaster")).toBool(), false);
    // masterIndex is a position among the axes of the same track and would point at the wrong axis
    // here, so the key has to be absent and not merely set to some default.
    QVERIFY(!state.contains(o + QStringLiteral("axe0_masterIndex")));
    // The ids follow the order of the axes, and each one is closed by a semicolon, the last
    // included.
    QCOMPARE(state.value(p + QStringLiteral("curves")).toString(),
             m_wells[0].gr->id().toString() + QLatin1Char(';') + m_wells[0].rhob->id().toString() + QLatin1Char(';'));
}

// Fills the area between two curves, then checks the lists of curves, the fill's keys and the
// parts of its brush in the state.
void TstPdmvMultiWellState::curvesAndFills()
{
    PdmvLogTrack *log = logTrack(0, 0);
    QVERIFY(log);
    QString error;
    // A multi-dimensional curve shown in two of its dimensions, and a curve to fill against.
    QVERIFY2(log->addLog(m_wells[0].res, 0, &error), qPrintable(error));
    // The same curve is added a second time in its third dimension. It gets an axis of its own, so
    // yAxe(1) shows dimension 0 and yAxe(2) dimension 2.
    QVERIFY2(log->addLog(m_wells[0].res, 2, &error), qPrintable(error));
    SgSeries *gr = log->yAxe(0)->series().front();
    SgSeries *resTwo = log->yAxe(2)->series().front();
    PdmvFillInfo fill;
    fill.mode = SgLineSeriesFillObject::FILL_CUR;
    fill.cur = dynamic_cast<SgLineSeries *>(resTwo);
    fill.rangeMin = 1010;
    fill.rangeMax = 1100;
    // Goes through the track, whose script creates the fill object. The lines below need that
    // object to exist, so this call has to come before them.
    log->setLogFillStyle(gr, fill, true);
    auto *grLine = dynamic_cast<SgLineSeries *>(gr);
    QVERIFY(grLine && grLine->fillObject());
    // The track script sets the mode, the other curve and the range: the value filter and the
    // brush go straight to the fill object.
    grLine->fillObject()->setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 60, 90);
    QVERIFY(grLine->fillObject()->style() && grLine->fillObject()->style()->brush());
    SgBrush *brush = grLine->fillObject()->style()->brush();
    brush->setFgColor(SgColor(200, 10, 10));
    brush->setBgColor(SgColor(0, 0, 250));
    brush->setFillStyle(FS_DIAGCROSS);
    brush->setAlpha(128);
    QVariantMap state;
    m_display->saveState(state, {}, -1);
    const QString p = QStringLiteral("well1_track2_");
    const QString grId = m_wells[0].gr->id().toString();
    const QString resId = m_wells[0].res->id().toString();
    // The curve shown twice is listed once here, while curveDims below has an entry, id:dimension,
    // for each dimension shown.
    QCOMPARE(state.value(p + QStringLiteral("curves")).toString(), grId + QLatin1Char(';') + resId + QLatin1Char(';'));
    QCOMPARE(state.value(p + QStringLiteral("curveDims")).toString(),
             QStringLiteral("%1:0;%2:0;%2:2;").arg(grId, resId));
    // A curve's own keys hold its id and its dimension, so the two dimensions of one curve can be
    // filled differently without sharing a key.
    const QString c = p + QStringLiteral("curve%1_0_").arg(grId);
    // Compared with a plain number and not with the enum value: the number is what saved displays
    // contain, so renumbering the enum must make this fail. The same holds for rangeFilter and
    // styleMode.
    QCOMPARE(state.value(c + QStringLiteral("fillMode")).toInt(), 4);
    QCOMPARE(state.value(c + QStringLiteral("fillCurId")).toString(), resId);
    // The id alone would not tell which of the two shown dimensions is filled against, so the
    // dimension is stored next to it.
    QCOMPARE(state.value(c + QStringLiteral("fillCurDim")).toInt(), 2);
    QCOMPARE(state.value(c + QStringLiteral("rangeFirst")).toDouble(), 1010.0);
    QCOMPARE(state.value(c + QStringLiteral("rangeLast")).toDouble(), 1100.0);
    QCOMPARE(state.value(c + QStringLiteral("rangeFilter")).toInt(), 7);
    QCOMPARE(state.value(c + QStringLiteral("rangeVal1")).toDouble(), 60.0);
    QCOMPARE(state.value(c + QStringLiteral("rangeVal2")).toDouble(), 90.0);
    QCOMPARE(state.value(c + QStringLiteral("styleMode")).toInt(), 1);
    QCOMPARE(state.value(c + QStringLiteral("styleBrushAlpha")).toInt(), 128);
    QCOMPARE(state.value(c + QStringLiteral("styleBrushFillStyle")).toInt(), int(FS_DIAGCROSS));
    QBrush fg, bg;
    QVERIFY(pdmvStateUnblob(state.value(c + QStringLiteral("styleBrushFg")), &fg));
    QVERIFY(pdmvStateUnblob(state.value(c + QStringLiteral("styleBrushBg")), &bg));
    // The colours go opaque; the brush's alpha has its own key.
    QCOMPARE(fg.color(), QColor(200, 10, 10, 255));
    QCOMPARE(bg.color(), QColor(0, 0, 250, 255));
    // The stored brushes carry the colour only and are solid; the cross pattern is found under
    // styleBrushFillStyle.
    QCOMPARE(fg.style(), Qt::SolidPattern);
    // Neither a gradient nor a pattern was set on the brush, and then their keys are left out
    // altogether.
    QVERIFY(!state.contains(c + QStringLiteral("styleGradient")));
    QVERIFY(!state.contains(c + QStringLiteral("patternTag")));
    // Unfilled curves write no curve keys.
    QVERIFY(!state.contains(p + QStringLiteral("curve%1_2_fillMode").arg(resId)));
    QVERIFY(!state.contains(p + QStringLiteral("curve%1_0_fillMode").arg(resId)));
}

// Checks that a column hidden by the area's skip count is still written with its size, unit and
// colour.
void TstPdmvMultiWellState::columnsReadWhateverTheySkip()
{
    QVERIFY(m_display->addTrack(1, QStringLiteral("LayerTrack"), 1));
    const QList<PdmvMultiWellDisplay::SharedTrack> tracks = m_display->trackListByType(1, PdmvTrack::LayerType);
    QCOMPARE(tracks.size(), 1);
    auto *layer = qobject_cast<PdmvLayerTrack *>(tracks.first().data());
    QVERIFY(layer && layer->classArea());
    SglMultiColArea *area = layer->classArea();
    QVERIFY(area->totalColumns() >= 1);
    // Set before the column is skipped. Column 0 of the area is col1_ in the state.
    area->setColumnSize(0, 4.5, true);
    // With one column skipped, a writer that read just the shown columns would miss this first one
    // or store another column under its number.
    area->setSkipCount(1);
    QVariantMap state;
    m_display->saveState(state, {}, -1);
    const QString p = QStringLiteral("well2_track2_");
    QCOMPARE(state.value(p + QStringLiteral("type")).toInt(), 9);
    QCOMPARE(state.value(p + QStringLiteral("skipCount")).toInt(), 1);
    QCOMPARE(state.value(p + QStringLiteral("columnCount")).toInt(), area->totalColumns());
    QCOMPARE(state.value(p + QStringLiteral("col1_columnSize")).toDouble(), 4.5);
    QCOMPARE(state.value(p + QStringLiteral("col1_fixedColumnSize")).toBool(), true);
    QCOMPARE(state.value(p + QStringLiteral("col1_workUnitX")).toString(), QStringLiteral("m"));
    // The fixed colour as 0xRRGGBB: red in the high byte.
    QCOMPARE(state.value(p + QStringLiteral("col1_fixedColor")).toInt(), 0xFF0000);
    // Reading the columns must not leave a trace: whatever the save does to reach the skipped
    // ones, the area has to skip one column again afterwards.
    QCOMPARE(area->skipCount(), 1);
}

// The writer's map against inserting each key into the state in writing order. Steps: "[prefix"
// begins a group, "]" ends it, anything else is a key; a key's value is its step number, so a
// key written twice shows which value won.
void TstPdmvMultiWellState::writerAsPlainInserts_data()
{
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("steps");
    // Builds the steps of one whole group: the prefix well1_track1_ with the suffix id gives
    // "[well1_track1_", "well1_track1_id" and "]". The opening and closing steps take numbers too,
    // so the id is step 1.
    auto track = [](const QString &prefix, const QStringList &suffixes) {
        QStringList steps{QLatin1Char('[') + prefix};
        for (const QString &suffix : suffixes)
            steps << prefix + suffix;
        return steps << QStringLiteral("]");
    };
    const QStringList log{"template", "id", "type", "axis", "axe0_axeShowMinor", "axe0_axeScaleMode",
                          "axe0_axeInterval", "hGridVisible", "curves", "backgroundColor"};
    QStringList reordered = log;
    std::reverse(reordered.begin(), reordered.end());
    QStringList many;
    // The names run from key200 down to key1, far from their sorted order, in which key10 and
    // key100 come before key2.
    for (int i = 200; i > 0; --i)
        many << QStringLiteral("key%1").arg(i);
    QTest::newRow("singles") << QStringList() << QStringList{"tagId", "nWell", "displayColor", "workDatum"};
    // Tracks numbered past 9 sort before track2; the same keys in another order reuse no order.
    QStringList tracks{"nWell", "well1_id", "well1_wellHeaderColor"};
    for (int t = 1; t <= 11; ++t)
        tracks << track(QStringLiteral("well1_track%1_").arg(t), t == 5 ? reordered : log);
    tracks << "well1_nTrack" << "workDatum";
    QTest::newRow("tracks") << QStringList() << tracks;
    // The id is inserted at steps 1 and 3; the later one, 3, has to remain.
    QTest::newRow("a key twice in a group")
        << QStringList() << track("well1_track1_", {"id", "type", "id"});
    // tagId is written at step 0 and again at step 5, inside a group whose prefix it does not
    // have. The value 5 must win and the key must not gain the prefix.
    QTest::newRow("a group key outside its prefix")
        << QStringList() << (QStringList{"tagId"} + track("well1_track1_", {"id"}) + QStringList{"[well1_track2_", "tagId", "]"});
    // The second group with this prefix adds size and replaces type, 2 becoming 5, while the id
    // from the first group stays at 1.
    QTest::newRow("a group prefix twice")
        << QStringList() << (track("well1_track1_", {"id", "type"}) + track("well1_track1_", {"type", "size"}));
    // The keys of the second group belong between those of the first: well1_track1_b comes after
    // well1_id and before well1_zz, so the two groups cannot be laid one behind the other.
    // well1_track1_id is in both, and the later value, 6, wins.
    QTest::newRow("a group under another")
        << QStringList() << (track("well1_", {"id", "track1_id", "zz"}) + track("well1_track1_", {"id", "b"}));
    // nWell and well1_track1_id replace the held values with 0 and 2. Keys that are not written,
    // zzz and aaa, keep their -1 on either side of the new ones.
    QTest::newRow("keys already held") << QStringList{"nWell", "zzz", "well1_track1_id", "aaa"}
                                       << (QStringList{"nWell"} + track("well1_track1_", {"id", "type"}));
    QTest::newRow("more keys than the room of a group") << QStringList() << track("well1_track1_", many);
    // The second group begins while the first is still open, and the third is never ended before
    // the map is written. No key may be lost in either case.
    QTest::newRow("groups left open") << QStringList()
                                      << QStringList{"[well1_track1_", "well1_track1_b", "[well1_track2_",
                                                     "well1_track2_a", "]", "]", "[well1_track3_", "well1_track3_c"};
    // A group without keys leaves nothing behind; the state holds nWell alone, with the value 2.
    QTest::newRow("an empty group") << QStringList() << QStringList{"[well1_track1_", "]", "nWell"};
    // Groups are placed together, before the next key outside a group or at the end: a key after
    // them still replaces theirs, and a held key is still replaced by theirs.
    QTest::newRow("a key after the groups replaces theirs")
        << QStringList() << (track("well1_track1_", {"id", "type"}) + track("well1_track2_", {"id"})
                             + QStringList{"well1_track1_type", "well1_track2_id"});
    // No single key follows the groups, so nothing but writeTo() can place them. The held
    // well1_track2_id goes from -1 to 6.
    QTest::newRow("groups placed at the end, over held keys")
        << QStringList{"well1_track2_id", "well2_id"}
        << (QStringList{"well2_id"} + track("well1_track1_", {"id", "type"}) + track("well1_track2_", {"id", "size"}));
    // The single keys in the middle force the first group to be placed: well1_track1_a goes from 2
    // to 5. The last group returns to that prefix after another well's group and must still add
    // its key c.
    QTest::newRow("groups of two wells, a key between them")
        << QStringList() << (track("well1_track1_", {"b", "a"}) + QStringList{"well1_nTrack", "well1_track1_a"}
                             + track("well2_track1_", {"a"}) + track("well1_track1_", {"c"}));
}

void TstPdmvMultiWellState::writerAsPlainInserts()
{
    QFETCH(QStringList, held);
    QFETCH(QStringList, steps);
    QVariantMap expected;
    // Held keys start at -1, which no step number can be, so a value left alone is easily told
    // from one that was written.
    for (const QString &key : held)
        expected.insert(key, -1);
    QVariantMap state = expected;
    PdmvStateWriter writer;
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps.at(i);
        if (step.startsWith(QLatin1Char('['))) {
            writer.beginGroup(step.mid(1));
        } else if (step == QLatin1String("]")) {
            writer.endGroup();
        } else {
            writer.insert(step, i);
            // A plain insert into a map is the reference: the last value for a key wins, and
            // groups play no part.
            expected.insert(step, i);
        }
    }
    writer.writeTo(state);
    QCOMPARE(state, expected);
    // The writer is left empty.
    QVariantMap again;
    writer.writeTo(again);
    QVERIFY(again.isEmpty());
}

// The sizes of a well's tracks are read in one call; where the script raises for one track, the
// others keep theirs and that one reads as sized 0, as when each is asked on its own.
void TstPdmvMultiWellState::trackSizesWhereOneRaises()
{
    PdmvWellDisplayBase *base = m_display->base();
    const int count = m_display->numTracks(0);
    // Two tracks after the first one are needed, as the test sizes those at index 1 and 2.
    QVERIFY(count >= 3);
    base->setTrackSize(0, 1, 3.5);
    base->setTrackSize(0, 2, 4.5);
    QVector<double> sizes;
    QVector<bool> autoSizes;
    base->trackSizes(0, count, &sizes, &autoSizes);
    QCOMPARE(sizes.size(), count);
    bool someSized = false;
    for (int i = 0; i < count; ++i) {
        QCOMPARE(autoSizes.at(i), base->trackAutoSize(0, i));
        // A track that sizes itself reads as 0 in the common call, whatever trackSize() would say
        // of it alone.
        QCOMPARE(sizes.at(i), autoSizes.at(i) ? 0.0 : base->trackSize(0, i));
        someSized = someSized || sizes.at(i) > 0.0;
    }
    // If all the tracks sized themselves, the loop would have compared nothing but zeros.
    QVERIFY(someSized);
    // The script function is replaced by one that raises for track 2, counted from 1 as in Lua,
    // which is index 1 here. The original is kept in a global, both to serve the other tracks and
    // to be put back.
    LuaEnv *env = m_host->luaEnv();
    QString error;
    QVERIFY2(env->doString(QStringLiteral("SizeBefore = MultiWellDisplay.trackSize "
                                          "MultiWellDisplay.trackSize = function(self, w, i) "
                                          "if i == 2 then error('no size') end return SizeBefore(self, w, i) end"),
                           QStringLiteral("test"), &error),
             qPrintable(error));
    QVector<double> raised;
    QVector<bool> raisedAuto;
    // A raised error leaves its message on the Lua stack. The height must be the same afterwards,
    // or each failing read would make the stack grow.
    const int top = lua_gettop(env->state());
    base->trackSizes(0, count, &raised, &raisedAuto);
    QCOMPARE(lua_gettop(env->state()), top);
    // The original function returns before the sizes are compared, so a mismatch there does not
    // leave the raising one in place.
    QVERIFY2(env->doString(QStringLiteral("MultiWellDisplay.trackSize = SizeBefore"), QStringLiteral("test"), &error),
             qPrintable(error));
    QCOMPARE(raisedAuto, autoSizes);
    QVector<double> expected = sizes;
    // Index 1 is the track the script raised for. It was given 3.5 above and now reads 0; the
    // sizes of its neighbours must not change.
    expected[1] = 0.0;
    QCOMPARE(raised, expected);
}

// The expected number is that of the minor marks inside one major interval, one fewer than the
// parts it falls into.
void TstPdmvMultiWellState::subdivision_data()
{
    QTest::addColumn<double>("major");
    QTest::addColumn<double>("minor");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<int>("expected");
    QTest::newRow("10 by 2") << 10.0 << 2.0 << false << 4;
    // 10 / 3 gives three whole parts, and so two marks; the remainder does not count.
    QTest::newRow("10 by 3") << 10.0 << 3.0 << false << 2;
    // A minor step of 0 must not be divided by; it means no subdivision.
    QTest::newRow("no minor step") << 10.0 << 0.0 << false << 0;
    QTest::newRow("logarithmic") << 10.0 << 2.0 << true << 0;
    QTest::newRow("negative major") << -10.0 << 2.0 << false << 4;
    // The quotient is too large even for a double and becomes infinite. Turning that into an int
    // has no defined result, so the expected answer is 0, as without a minor step.
    QTest::newRow("minor far below the major") << 1e300 << 1e-300 << false << 0;
}

void TstPdmvMultiWellState::subdivision()
{
    QFETCH(double, major);
    QFETCH(double, minor);
    QFETCH(bool, logarithmic);
    QFETCH(int, expected);
    QCOMPARE(pdmvAxeSubdivision(major, minor, logarithmic), expected);
}

void TstPdmvMultiWellState::masterAxeFormat_data()
{
    QTest::addColumn<int>("tasks");
    QTest::newRow("tip task") << int(TstMwsTip);
    QTest::newRow("no task under id 1") << int(TstMwsNoTaskOne);
    QTest::newRow("no task manager") << int(TstMwsNoManager);
}

// The format belongs to the tip task, so the key is expected only when the display has a task
// manager and that manager has the tip task. Without either, saving must still work and leave the
// key out.
void TstPdmvMultiWellState::masterAxeFormat()
{
    QFETCH(int, tasks);
    // Kept in a local variable because the display loses its manager in one of the rows and gets
    // it back after the save.
    PdmvWellTaskManager *manager = m_display->taskManager();
    QVERIFY(manager);
    m_display->setMasterAxeFormat(QStringLiteral("%.2f m"));
    // Done after the format has been set, so what is tested is a task missing at the time of
    // saving, not a format that was never given.
    if (tasks == TstMwsNoTaskOne)
        manager->setTask(Sg::IM_TIP, nullptr);
    if (tasks == TstMwsNoManager)
        m_display->setTaskManager(nullptr);
    QVariantMap state;
    m_display->saveState(state, {}, -1);
    // Put back before the first comparison, so the display is whole again for cleanup() even when
    // a comparison fails.
    m_display->setTaskManager(manager);
    QCOMPARE(state.contains(QStringLiteral("masterAxeFormat")), tasks == TstMwsTip);
    if (tasks != TstMwsTip)
        return;
    QCOMPARE(state.value(QStringLiteral("masterAxeFormat")), QVariant(QStringLiteral("%.2f m")));
    // Read back, the tip has its format again.
    m_display->setMasterAxeFormat(QStringLiteral("%M"));
    // The format was changed to %M just before, so finding the old one afterwards shows that it
    // came from the state.
    m_display->restoreViewState(state);
    QCOMPARE(m_display->masterAxeFormat(), QStringLiteral("%.2f m"));
}

// A value chosen in the display must be kept in the data model by a save. A second style object on
// the same curve shows it: it does not find the value before the save and does after.
void TstPdmvMultiWellState::stylesStoredWithTheState()
{
    PdmvStyleManager *styles = m_display->styleManager();
    QVERIFY(styles);
    PdmvLogTrack *log = logTrack(0, 0);
    QVERIFY(log);
    // The curve has to be a stored one with a persistent identity, as checked below.
    const PdmSharedCurve curve = pdmvTstAddStoredNumeric(&m_wells[0], QStringLiteral("ILD"), QStringLiteral("ohm.m"),
                                                         [](double depth) { return 1.0 + depth / 1000.0; });
    QVERIFY(curve->id().isPersistent());
    QString error;
    QVERIFY2(log->addLog(curve, 0, &error), qPrintable(error));
    PdmvStyleCurveStyle *style = styles->curveStyle(curve, m_kept.first());
    QVERIFY(style);
    // Chosen in the display, held by its style only.
    const QString title = QStringLiteral("Indução (poço 1)");
    // The title has letters outside ASCII, so a wrong text conversion on the way to the data model
    // and back would show as well.
    style->setDisplayValue(PdmStyle::LimitsTitle, title, 0);
    // Made with the same display key and item key as the first style, so both look in the same
    // context group; the next line makes sure of it. Otherwise the reader would look in the wrong
    // place and the test would fail for no good reason.
    PdmStyleObject<PdmCurve> reader(curve, styles->displayKey(), style->itemKey(), nullptr, 1, false);
    QCOMPARE(reader.contextGroupName(), style->contextGroupName());
    int level = -1;
    reader.indexedAttributeValue(PdmStyle::LimitsTitle, &level, 0);
    // Before the save the context level must not answer, or the check after it would prove
    // nothing.
    QVERIFY(level != PdmStyle::ContextLevel);
    // Counted right before the save, so that commands from the set-up above do not matter.
    const int commands = PdmuUndoManager::instance()->undoStack()->count();
    QVariantMap state;
    m_display->saveState(state, {}, -1);
    // Another style of the curve in this display reads the value from the data model.
    QCOMPARE(reader.indexedAttributeValue(PdmStyle::LimitsTitle, &level, 0), QVariant(title));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    // As every style the display keeps, the stored value is no edit of the project: nothing to undo.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), commands);
}

// The index axis (whose sources give the saved depth unit) is the first track's of the first
// well that has tracks; the wells after it are not asked.
void TstPdmvMultiWellState::indexAxeOfTheFirstWellWithTracks()
{
    PdmvStyleManager *styles = m_display->styleManager();
    QVERIFY(styles);
    const QList<PdmvMultiWellDisplay::SharedTrack> first = m_display->trackListByTemplate(0, QString());
    const QList<PdmvMultiWellDisplay::SharedTrack> second = m_display->trackListByTemplate(1, QString());
    QVERIFY(!first.isEmpty() && first.first() && first.first()->xAxe());
    QVERIFY(!second.isEmpty() && second.first() && second.first()->xAxe());
    // The two wells must have different index axes; with a shared one the last comparison would
    // hold without any change of well.
    QVERIFY(first.first()->xAxe() != second.first()->xAxe());
    QCOMPARE(styles->indexAxe(), first.first()->xAxe());
    // Removing track 0 moves the others down, so the first position is taken until the well is
    // empty.
    while (m_display->numTracks(0) > 0)
        m_display->removeTrack(0, 0);
    QCOMPARE(m_display->numTracks(0), 0);
    QCOMPARE(styles->indexAxe(), second.first()->xAxe());
}

// The display's creation reads its tracks once for all its index bindings; afterwards the style
// manager sees the tracks as they are again.
void TstPdmvMultiWellState::stylesFollowTracksAddedAfterCreation()
{
    PdmvStyleManager *styles = m_display->styleManager();
    QVERIFY(styles);
    // The style manager lists the tracks of all the wells together, so the count is summed over
    // them.
    int count = 0;
    for (int w = 0; w < m_display->numWells(); ++w)
        count += m_display->numTracks(w);
    QCOMPARE(int(styles->tracks().size()), count);
    QVERIFY(m_display->addTrack(1, QStringLiteral("LogTrack"), 1));
    // If the list read during creation were still in use, the new track would be missing and the
    // count unchanged.
    QCOMPARE(int(styles->tracks().size()), count + 1);
    // The map is keyed by the well's index from 0; 1 is the well that just got the track.
    QCOMPARE(int(styles->trackMap().value(1).size()), m_display->numTracks(1));
}

// The depth tracks' titles follow the index unit; while the tracks are fixed (the indexes being
// bound) they are given once, when the tracks are free again.
void TstPdmvMultiWellState::depthTitlesGivenOnceTheTracksAreFree()
{
    PdmvStyleManager *styles = m_display->styleManager();
    QVERIFY(styles);
    // The title is the unit's symbol in brackets, (m) for metres.
    const QString title = QStringLiteral("(%1)").arg(styles->indexWorkUnit().symbol());
    QList<PdmvMultiWellDisplay::SharedTrack> depths;
    for (int w = 0; w < m_display->numWells(); ++w)
        depths << m_display->trackListByType(w, PdmvTrack::DepthType);
    QVERIFY(!depths.isEmpty());
    // Gives an empty text for a header that is not a text area, which then fails the comparison
    // with the title instead of crashing.
    auto shown = [](const PdmvMultiWellDisplay::SharedTrack &track) {
        auto *text = dynamic_cast<SgTextArea *>(track->headerArea());
        return text ? QString::fromStdString(text->text()) : QString();
    };
    for (const PdmvMultiWellDisplay::SharedTrack &track : depths) {
        QCOMPARE(shown(track), title);
        // A title no update would give, so it can be seen exactly when the titles are written
        // again.
        qobject_cast<PdmvDepthTrack *>(track.data())->setHeaderTitle(QStringLiteral("x"));
    }
    styles->setTracksFixed(true);
    // Asked for twice while the tracks are fixed: neither request may touch the headers, which
    // still read x below. Releasing the tracks then has to bring the title back with no further
    // request.
    styles->updateDepthTrackTitles();
    styles->updateDepthTrackTitles();
    for (const PdmvMultiWellDisplay::SharedTrack &track : depths)
        QCOMPARE(shown(track), QStringLiteral("x"));
    styles->setTracksFixed(false);
    for (const PdmvMultiWellDisplay::SharedTrack &track : depths)
        QCOMPARE(shown(track), title);
}

// The curves the display was built with (not only those added later) have their bindings, each
// finding its series in a track of its own well, where the tracks are numbered on their own: a
// pen set in the display is drawn.
void TstPdmvMultiWellState::builtCurvesBoundInTheirWell_data()
{
    QTest::addColumn<int>("well");
    QTest::newRow("first well") << 0;
    QTest::newRow("second well") << 1;
    QTest::newRow("third well") << 2;
}

void TstPdmvMultiWellState::builtCurvesBoundInTheirWell()
{
    QFETCH(int, well);
    PdmvStyleManager *styles = m_display->styleManager();
    QVERIFY(styles);
    const QList<PdmvMultiWellDisplay::SharedTrack> logs = m_display->trackListByType(well, PdmvTrack::LogType);
    // Counts the curves checked, so that a well without log tracks or curves cannot pass
    // unnoticed.
    int bound = 0;
    for (const PdmvMultiWellDisplay::SharedTrack &track : logs) {
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        QVERIFY(log);
        for (const PdmvCurveDim &shown : log->curveList()) {
            PdmvStyleCurveStyle *style = styles->curveStyle(shown.curve, track);
            QVERIFY2(style, qPrintable(shown.curve->name()));
            // Compared by id and not by pointer, since different wrapper objects can stand for the
            // same track.
            QCOMPARE(style->track() ? style->track()->id() : QString(), track->id());
            int axe = -1;
            // Finds the drawn series of this dimension and fills in the index of its axis. The -1
            // set before shows when none was found, and the axis must really hold that series,
            // which would fail if the track had been looked up in another well.
            auto *series = dynamic_cast<SgLineSeries *>(style->series(shown.dimension, PdmvStyleCurveStyle::SharedTrack(), &axe));
            QVERIFY2(series, qPrintable(shown.curve->name()));
            QVERIFY(axe >= 0 && log->yAxe(axe)->hasSeries(series));
            SgPen pen(SgColor(200, 30, 120), LS_CONTINUOUS, 3, PIXELS);
            // The pen is set on the style and read from the series: only a working binding between
            // the two carries it over.
            style->setLinePen(&pen, shown.dimension);
            const SgPen *drawn = series->style()->pen();
            // Colour and width go into one text, so a failure shows all four numbers at once.
            QCOMPARE(QStringLiteral("%1,%2,%3 %4").arg(drawn->color().r()).arg(drawn->color().g())
                         .arg(drawn->color().b()).arg(drawn->width()),
                     QStringLiteral("200,30,120 3"));
            ++bound;
        }
    }
    QVERIFY(bound >= 1);
}

// Built again from its state, over curves whose styles were never stored (their identities are
// temporary), a correlation's axes keep the backup axis and the fixed steps the state gave them,
// also on an axis adjusted to another (fixed limits, where the curve's style would make it
// automatic); the new bindings hold them as the display's values.
void TstPdmvMultiWellState::rebuiltAxesKeepWhatTheStateGave_data()
{
    QTest::addColumn<bool>("adjusted");
    QTest::newRow("backup axis") << false;
    QTest::newRow("axis adjusted to another") << true;
}

void TstPdmvMultiWellState::rebuiltAxesKeepWhatTheStateGave()
{
    QFETCH(bool, adjusted);
    PdmvLogTrack *log = logTrack(0, 0);
    QVERIFY(log && log->numYAxes() == 1);
    QString error;
    // The test depends on a temporary identity. With a stored curve, the styles in the data model
    // could supply the values the state is meant to give.
    QVERIFY(!m_wells[0].res->id().isPersistent());
    QVERIFY2(log->addLog(m_wells[0].res, 0, &error), qPrintable(error));
    const int axe = adjusted ? 1 : 0;
    // Through the track's script only: no style is told.
    const QString code = adjusted ? QStringLiteral("track.logs[2].axe:adjustAxe(track.logs[1].axe, 20, 120, 5, 45) "
                                                   "track.logs[2].axe:setStep(8, 2)")
                                  : QStringLiteral("track:makeBackup(track.logs[1], 150, 300) "
                                                   "track.logs[1].axe:setStep(20, 5) "
                                                   "track:setLogAxeBackupScale(1, {backupScaleMode = false, "
                                                   "backupStep = 50, backupSubdivision = 4})");
    QVERIFY2(pdmvTstTrackScript(log, code, &error), qPrintable(error));
    QVariantMap state;
    m_display->saveState(state, {}, -1);

    QList<PdmSharedCurve> curves;
    for (const PdmvTstWell &w : m_wells)
        curves << w.group->curveList();
    // The wrappers and the old display go before the new one is made on the same host, so nothing
    // of the old axes can be reused. Pointers to its tracks and axes end here.
    m_kept.clear();
    m_display.reset();
    m_display = m_host->createMultiWellDisplay({m_wells[0].well, m_wells[1].well, m_wells[2].well}, {}, curves, {},
                                               {}, state, QStringLiteral("MultiWellDisplay"), m_project,
                                               m_wells[0].dm.get(), m_markers.get(), QString(), nullptr, nullptr,
                                               &error);
    QVERIFY2(m_display, qPrintable(error));
    // Fetched again, as the earlier pointer belonged to the display that is gone. This also
    // refills m_kept for the style lookup below.
    log = logTrack(0, 0);
    QVERIFY(log && log->numYAxes() == 2);
    SgAxe *shown = log->yAxe(axe);
    QVERIFY(!shown->scale()->autoMode());
    // A fixed step survives only if the new bindings did not return the scale to automatic steps;
    // 8 and 20 are the values set by the scripts.
    QCOMPARE(shown->scale()->majorStep(), adjusted ? 8.0 : 20.0);
    const PdmSharedCurve curve = adjusted ? PdmSharedCurve(m_wells[0].res) : PdmSharedCurve(m_wells[0].gr);
    PdmvStyleCurveStyle *style = m_display->styleManager()->curveStyle(curve, m_kept.first());
    QVERIFY(style);
    // Gives the value only when the display's own context supplies it. A default that happens to
    // be equal reads "not held", so it cannot pass for a value taken from the state.
    const auto held = [style](PdmStyle::Style attribute) {
        int level = -1;
        const QVariant value = style->indexedAttributeValue(attribute, &level, 0);
        return level == PdmStyle::ContextLevel ? value.toString() : QStringLiteral("not held");
    };
    auto *header = dynamic_cast<SglLogAxeArea *>(log->headerArea());
    QVERIFY(header);
    // The adjusted axis must keep its fixed limits, and the backup axis belongs to the other row
    // alone, so none may turn up here.
    if (adjusted) {
        QVERIFY(!shown->autoMode());
        QCOMPARE(held(PdmStyle::LimitsAuto), QStringLiteral("false"));
        QVERIFY(!header->backupAxe(shown));
    } else {
        // The backup axis hangs on the header area, looked up by its main axis. Its limits are
        // checked on the axis itself and then in the style, as drawing and binding could disagree.
        SgAxe *backup = header->backupAxe(shown);
        QVERIFY(backup);
        double left = 0, right = 0;
        backup->limits(&left, &right);
        QCOMPARE(QStringLiteral("%1 %2").arg(left).arg(right), QStringLiteral("150 300"));
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(held(PdmStyle::LimitsHasBackup), held(PdmStyle::LimitsLeftBackup),
                                                held(PdmStyle::LimitsRightBackup)),
                 QStringLiteral("true 150 300"));
    }
    // Written again, the state is the same.
    QVariantMap again;
    m_display->saveState(again, {}, -1);
    // Gathers all the differing keys as key=before|after, so one run shows everything that changed
    // and not just the first key.
    QStringList differ;
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        if (again.value(it.key()) != it.value())
            differ << it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char('|')
                          + again.value(it.key()).toString();
    }
    // The loop walks the keys of the first state only; the equal size rules out extra keys in the
    // second. Together the two checks make the states the same.
    QCOMPARE(again.size(), state.size());
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char(' '))));
}

// Supplies main() with the application object the widgets need. The test class is declared in this
// source file, so its moc output is included after it; without that its Q_OBJECT parts would be
// undefined.
QTEST_MAIN(TstPdmvMultiWellState)
#include "tst_pdmvMultiWellState.moc"
