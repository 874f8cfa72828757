// Cost of reading a saved multi-well display state back into the tables of "MultiDisplay": the
// state of 20 wells of 10 curves x 20,000 samples (a depth track and one log track per curve,
// with their axes, fills, grid pens, fonts and colours, keys as the display writes them), read
// with the data sources made for every curve, beside one walk over the same map's keys and values
// (no ratio: the walk reads the keys, it does not make the tables). Target: under 100 ms; the
// wells, their positions and the panel's limits read back against the state written. Then a state
// claiming 2,000,000,000 wells: answered within 50 ms with at most the one well it names.
#include "benchOutputC.h"
#include "benchPdmvWell.h"
#include "benchTiming.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellStateReader.h"
#include "pdmvStateBlob.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

#include <lua.hpp>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Twenty wells of ten curves give eleven tracks each, 220 in all, since every well also gets a
// depth track. The ten must stay at four or more, because the four logs of the panel wells are
// taken first and only the rest are added.
const int benchMsrWells = 20;
const int benchMsrCurves = 10;
const int benchMsrRounds = 7;

// The keys of one log track of one curve, as the display's writer gives them.
void benchMsrLogTrack(QVariantMap *state, const QString &prefix, const PdmSharedCurve &curve)
{
    const QString id = curve->id().toString();
    // The curve's own keys repeat its id inside the track's prefix, as in
    // well1_track2_curve<id>_0_fillMode, so the id here and the one stored under "curves" must be
    // the same text.
    const QString c = prefix + QStringLiteral("curve%1_0_").arg(id);
    state->insert(prefix + QStringLiteral("template"), QStringLiteral("LogTrack"));
    state->insert(prefix + QStringLiteral("type"), 1);
    state->insert(prefix + QStringLiteral("size"), 120.0);
    state->insert(prefix + QStringLiteral("axis"), 1);
    state->insert(prefix + QStringLiteral("axe0_headerPresentation"), 1);
    // The two ends of the axis travel as one string joined by a semicolon, the same separator as
    // in the datum depths.
    state->insert(prefix + QStringLiteral("axe0_axeInterval"), QStringLiteral("0;150"));
    state->insert(prefix + QStringLiteral("axe0_hasMaster"), false);
    state->insert(prefix + QStringLiteral("curves"), id);
    state->insert(c + QStringLiteral("fillMode"), 3);
    state->insert(c + QStringLiteral("fillAxe"), 75.0);
    state->insert(c + QStringLiteral("rangeFilter"), 0);
    state->insert(c + QStringLiteral("styleMode"), 0);
    state->insert(c + QStringLiteral("styleBrushFg"), pdmvStateBlob(QBrush(QColor(200, 180, 40))));
    state->insert(c + QStringLiteral("styleBrushAlpha"), 255);
    state->insert(c + QStringLiteral("styleBrushTransparent"), false);
    // Both grid directions take the same four keys, told apart by one letter after the track's
    // prefix: well1_track2_hGridVisible and well1_track2_vGridVisible.
    for (const char *side : {"h", "v"}) {
        const QString grid = prefix + QLatin1String(side);
        state->insert(grid + QStringLiteral("RegularGrid"), false);
        state->insert(grid + QStringLiteral("GridVisible"), true);
        state->insert(grid + QStringLiteral("GridMajorPen"), pdmvStateBlob(QPen(QColor(120, 120, 120), 1.0)));
        state->insert(grid + QStringLiteral("GridMinorPen"), pdmvStateBlob(QPen(QColor(200, 200, 200), 0.5)));
    }
}

// Builds the whole state by hand, without a display. The two vectors run in parallel: curves[w]
// holds the curves of wells[w], so curves needs at least as many entries as wells. Wells and
// tracks count from 0 in the loops but from 1 in the keys, so the first well's depth track is
// well1_track1_.
QVariantMap benchMsrState(const std::vector<PdmvTstWell> &wells, const std::vector<QList<PdmSharedCurve>> &curves)
{
    QVariantMap state;
    // These three values are serialised once and shared by all the tracks that use them, while the
    // brush and pens of a log track are serialised anew for each track.
    const QByteArray font = pdmvStateBlob(QFont(QStringLiteral("Arial"), 8));
    const QByteArray black = pdmvStateBlob(QColor(Qt::black));
    const QByteArray grey = pdmvStateBlob(QColor(230, 230, 230));
    QStringList depths;
    state.insert(QStringLiteral("nWell"), int(wells.size()));
    state.insert(QStringLiteral("displayPositionType"), QStringLiteral("regular"));
    state.insert(QStringLiteral("displayColor"), pdmvStateBlob(QColor(Qt::white)));
    state.insert(QStringLiteral("startPos"), 0.0);
    state.insert(QStringLiteral("stopPos"), 100.0);
    for (size_t w = 0; w < wells.size(); ++w) {
        const QString well = QStringLiteral("well%1_").arg(w + 1);
        state.insert(well + QStringLiteral("id"), wells[w].well->id().toString());
        // Each well stands in the middle of an equal share of the range 0 to 100: with 20 wells a
        // share is 5, so the positions run 2.5, 7.5 and so on up to 97.5. The check in main
        // repeats this formula, so a change here must be made there too.
        state.insert(well + QStringLiteral("displayPosition"), 100.0 / wells.size() * (w + 0.5));
        state.insert(well + QStringLiteral("wellHeaderColor"), grey);
        state.insert(well + QStringLiteral("showWellName"), true);
        state.insert(well + QStringLiteral("nTrack"), 1 + int(curves[w].size()));
        depths << QString::number(1000.0 + 10.0 * w);
        // The upper bound is inclusive because track 0 is the depth track and track t shows curve
        // t - 1: ten curves give t from 0 to 10, which agrees with the nTrack of 11 written above.
        for (int t = 0; t <= curves[w].size(); ++t) {
            const QString prefix = well + QStringLiteral("track%1_").arg(t + 1);
            if (t == 0) {
                state.insert(prefix + QStringLiteral("type"), 0);
                state.insert(prefix + QStringLiteral("template"), QStringLiteral("LeftDepthTrack"));
                state.insert(prefix + QStringLiteral("autoMode"), true);
                state.insert(prefix + QStringLiteral("autoSpacerMode"), true);
                state.insert(prefix + QStringLiteral("format"), QStringLiteral("%.1f"));
            } else {
                benchMsrLogTrack(&state, prefix, curves[w].at(t - 1));
            }
            state.insert(prefix + QStringLiteral("id"), t + 1);
            state.insert(prefix + QStringLiteral("titleFont"), font);
            state.insert(prefix + QStringLiteral("titleFontColor"), black);
            state.insert(prefix + QStringLiteral("titleAngle"), 0.0);
            state.insert(prefix + QStringLiteral("headerTextSize"), 8);
            state.insert(prefix + QStringLiteral("headerColor"), grey);
            state.insert(prefix + QStringLiteral("backgroundColor"), black);
        }
    }
    // One string serves all the wells, in well order, so it can only be written after the loop:
    // 1000;1010; and so on up to 1190.
    state.insert(QStringLiteral("datumDepths"), depths.join(QLatin1Char(';')));
    state.insert(QStringLiteral("datumBase"), 0);
    return state;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the application object is made, so the variable has to be
    // set before that. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    PdmvTstPanelOptions panel;
    panel.wells = benchMsrWells;
    panel.top = 0.0;
    panel.topStep = 10.0;
    panel.well.rows = 20000;
    panel.well.step = 0.15;
    panel.well.scripted = false;
    std::vector<PdmvTstWell> wells = pdmvTstMakePanel(panel);
    // The first well's manager serves the whole panel. This is a plain pointer into wells, so that
    // vector must keep its first entry for as long as the reader is used.
    PdmDataManager *dm = wells[0].dm.get();
    std::vector<QList<PdmSharedCurve>> curves(benchMsrWells);
    PdmvMultiWellStateReader::Input input;
    for (int i = 0; i < benchMsrWells; ++i) {
        PdmvTstWell &w = wells[i];
        curves[i] << w.gr << w.rhob << w.nphi << w.res;
        // Starts after the four logs, so c runs from 4 to 9 and the names from K4 to K9. The
        // number also enters the cosine, which gives each added curve of a well its own period.
        for (int c = curves[i].size(); c < benchMsrCurves; ++c) {
            curves[i] << pdmvTstAddNumeric(&w, QStringLiteral("K%1").arg(c), QStringLiteral("ohm.m"), QString(),
                                           [c](double d) { return 1.0 + std::cos(d / (10.0 + c)); });
            // Curves of every well go into the first well's manager, because that is the only one
            // the reader is handed.
            dm->addObjectToMap(curves[i].back());
        }
        input.wells << w.well;
        input.curves << curves[i];
    }
    input.dataManager = dm;
    // Made once, before any timing, so neither the walk nor the read pays for building the map.
    const QVariantMap state = benchMsrState(wells, curves);

    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString error;
    // No display is created in this run, so the script is loaded here, before the first read needs
    // its Lua state.
    if (!host.loadDisplayScript(QStringLiteral("displayFunctions.lua"), &error)) {
        std::fprintf(stderr, "display script: %s\n", qPrintable(error));
        return 1;
    }
    lua_State *L = host.luaEnv()->state();

    // The sum is printed at the end, so the compiler cannot drop the walk as work without a
    // result.
    qint64 touched = 0;
    const qint64 floor = benchBestOf(benchMsrRounds, [&]() {
        for (auto it = state.cbegin(); it != state.cend(); ++it) {
            touched += it.key().size();
            const QVariant &value = it.value();
            touched += value.typeId() == QMetaType::QByteArray ? value.toByteArray().size()
                       : value.typeId() == QMetaType::QString  ? value.toString().size()
                                                                : value.toInt();
        }
    });

    PdmvMultiWellStateReader::Output out;
    bool ok = true;
    const qint64 read = benchBestOf(benchMsrRounds, [&]() {
        // Each round fills a fresh table, so none finds the entries of the round before. Putting
        // the stack top back drops whatever the read left there, and the Lua stack does not grow
        // over the rounds.
        const int top = lua_gettop(L);
        const LuaRef display = LuaRef::createTable(host.luaEnv());
        // The read stands before "&& ok" on purpose: the other way round, one failure would skip
        // the read in later rounds, and an empty round would become the best time.
        ok = PdmvMultiWellStateReader::read(&host, state, display, input, &out) && ok;
        lua_settop(L, top);
    });
    if (!ok || out.wellCount != benchMsrWells) {
        std::fprintf(stderr, "the state did not give %d wells: %s\n", benchMsrWells, qPrintable(out.message));
        return 1;
    }

    BenchOutputCheck check;
    check.expect(out.wells == input.wells, "the wells read are not the wells written");
    check.expect(out.startPos == 0.0 && benchSpoilt(out.stopPos) == 100.0, "limits %g to %g, written 0 to 100",
                 out.startPos, out.stopPos);
    // The size is compared first because at() must not be called past the end, and the loop stops
    // at the first wrong position. Exact equality is fair here, since multiples of 2.5 this small
    // have exact binary values.
    bool placed = out.positions.size() == benchMsrWells;
    for (int w = 0; placed && w < benchMsrWells; ++w)
        placed = out.positions.at(w) == 100.0 / benchMsrWells * (w + 0.5);
    check.expect(placed, "the well positions read are not the positions written");

    // Two thousand million still fits a 32-bit int, whose largest value is 2,147,483,647, so the
    // counts arrive as large positive numbers and not as negative ones. Only one well and one
    // track have keys behind these claims, and a loop running to the claimed count would far
    // overrun the 50 ms.
    QVariantMap hostile{{QStringLiteral("nWell"), 2000000000},
                        {QStringLiteral("well1_id"), wells[0].well->id().toString()},
                        {QStringLiteral("well1_nTrack"), 2000000000},
                        {QStringLiteral("well1_track1_type"), 1},
                        {QStringLiteral("well1_track1_axis"), 2000000000}};
    const qint64 capped = benchBestOf(benchMsrRounds, [&]() {
        const int top = lua_gettop(L);
        const LuaRef display = LuaRef::createTable(host.luaEnv());
        // The result is ignored because only the time and the number of wells are judged. The same
        // output object is used again, so the checks on the full state have to come before this.
        PdmvMultiWellStateReader::read(&host, hostile, display, input, &out);
        lua_settop(L, top);
    });

    check.expect(out.wellCount <= 1, "the state naming one well gave %d", out.wellCount);
    std::printf("state of %d wells x %d curves x 20,000 samples (%lld keys) read: %.2f ms (target < 100 ms: %s); "
                "one walk over the map %.3f ms (no ratio: not the same work)\n",
                benchMsrWells, benchMsrCurves, static_cast<long long>(state.size()), double(read) / 1e6,
                read < 100000000 ? "holds" : "FAILS", double(floor) / 1e6);
    std::printf("state with nWell 2,000,000,000 answered: %.2f ms (target < 50 ms: %s), %d well(s) read\n",
                double(capped) / 1e6, capped < 50000000 ? "holds" : "FAILS", out.wellCount);
    std::printf("(checksum %lld)\n", static_cast<long long>(touched % 1000));
    check.report();
    // Both times are the best round in nanoseconds, so the limits are 100 ms and 50 ms. A missed
    // target passes 2, apart from the 1 returned when the setup or the first read fails.
    return check.exitCode(read < 100000000 && capped < 50000000 ? 0 : 2);
}
