// The style bindings of the well display, on the display of config/displayFunctions.lua with its
// style manager (1600x1000 canvas, offscreen, 96 dpi):
// 1. A style change to the finished paint: 20 curves of 100,000 samples in two log tracks; one
//    curve's own line pen changed in the project (as a style dialog does), then the canvas
//    repainted; beside the repaint alone of the same display, same run, alternating. The pictures
//    of the two colours differ, and each colour gives the same picture every time.
// 2. The first draw of GR classified by 200 layers (100,000 samples, marks on), the palette made
//    anew before each draw so that every sample looks up its layer; beside the same draw with
//    classification off, same run, alternating; the two pictures differ.
// No ratio: the repaint alone and the unclassified draw are less work, not the same work.
#include "benchOutputC.h"
#include "benchTiming.h"
#include "pdmvLayerFixture.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmStyle.h"
#include "pdmStyleText.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvWellDisplay.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgPalette.h"
#include "sgPainter.h"

#include <QApplication>
#include <QBrush>
#include <QPen>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int benchStRows = 100000;
const int benchStRounds = 7;
const int benchStCurves = 20;
const int benchStLayers = 200;

struct BenchStDisplay
{
    PdmvCanvas canvas;
    std::unique_ptr<PdmvGraphic> host;
    std::unique_ptr<PdmvWellDisplay> display;

    bool build(const PdmSharedWell &well, PdmDataManager *dm, const QString &tracks, PdmLayerManager *layers,
               QString *error)
    {
        canvas.resize(1600, 1000);
        host = std::make_unique<PdmvGraphic>(&canvas);
        if (!host->loadScript(QStringLiteral("displayFunctions.lua"), error))
            return false;
        host->graphic()->painter()->setResolution(96, 96);
        LuaEnv *env = host->luaEnv();
        {
            LuaStackGuard guard(env);
            if (!env->doString(QStringLiteral("WD = SingleDisplay({title = 'P', top = 0, bottom = 3000, tracks = {%1}})"
                                              " for i = 2, WD:numTracks() do WD:setTrackSize(i, 180) end return WD")
                                   .arg(tracks),
                               QStringLiteral("bench"), error))
                return false;
            canvas.setGraphic(host->graphic());
            display = std::make_unique<PdmvWellDisplay>(host.get(), new LuaRef(env, -1, true), well,
                                                        QList<PdmSharedCurve>(), nullptr, dm);
        }
        return host->attachStyleManager(display.get(), layers, nullptr, error);
    }
    PdmvLogTrack *log(int i, QSharedPointer<PdmvTrack> *keep)
    {
        *keep = display->track(i);
        return qobject_cast<PdmvLogTrack *>(keep->data());
    }
    void repaint()
    {
        canvas.repaint();
    }
    bool lua(const QString &code)
    {
        QString error;
        LuaStackGuard guard(host->luaEnv());
        if (!host->luaEnv()->doString(code, QStringLiteral("bench"), &error)) {
            std::fprintf(stderr, "lua: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }
};

// The best of three alternations of the two measures, each the best of its rounds.
void benchStAlternate(const std::function<void()> &first, const std::function<void()> &second, qint64 *firstNs,
                      qint64 *secondNs)
{
    *firstNs = -1;
    *secondNs = -1;
    for (int r = 0; r < 3; ++r) {
        const qint64 a = benchBestOf(benchStRounds, first);
        const qint64 b = benchBestOf(benchStRounds, second);
        *firstNs = *firstNs < 0 ? a : qMin(*firstNs, a);
        *secondNs = *secondNs < 0 ? b : qMin(*secondNs, b);
    }
}

int benchStyleChange()
{
    PdmvTstWellOptions options;
    options.rows = benchStRows;
    options.step = 0.03;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);
    QList<PdmSharedCurve> curves;
    for (int c = 0; c < benchStCurves; ++c) {
        const double period = 20.0 + 7.0 * c;
        curves << pdmvTstAddNumeric(&w, QStringLiteral("C%1").arg(c + 1), QStringLiteral("gAPI"), QStringLiteral("gr"),
                                    [period](double d) { return 50.0 + 40.0 * std::sin(d / period); });
    }
    BenchStDisplay d;
    QString error;
    if (!d.build(w.well, w.dm.get(), QStringLiteral("'DepthTrack', 'LogTrack', 'LogTrack'"), nullptr, &error)) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return 1;
    }
    QSharedPointer<PdmvTrack> keep[2];
    for (int t = 0; t < 2; ++t) {
        PdmvLogTrack *log = d.log(t + 1, &keep[t]);
        if (!log || log->addLogs(curves.mid(t * benchStCurves / 2, benchStCurves / 2), &error) != benchStCurves / 2) {
            std::fprintf(stderr, "logs: %s\n", qPrintable(error));
            return 1;
        }
    }
    d.canvas.show();
    d.host->relayout();
    QApplication::processEvents();
    d.host->refresh(true);
    d.repaint();
    const auto floor = [&]() {
        d.host->refresh(true);
        d.repaint();
    };
    int turn = 0;
    const auto change = [&]() {
        const QColor colour = (turn++ % 2) ? QColor(Qt::red) : QColor(Qt::blue);
        curves.first()->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::StyleLinePen),
                                           PdmStyleUtils::penToBytes(QPen(QBrush(colour), 2.0)));
        d.repaint();
    };
    qint64 floorNs = -1, changeNs = -1;
    benchStAlternate(floor, change, &floorNs, &changeNs);
    // Blue, red, blue again: one picture per colour.
    QImage pictures[3];
    for (int k = 0; k < 3; ++k) {
        turn = k % 2;
        change();
        pictures[k] = d.canvas.grab().toImage();
    }
    BenchOutputCheck check;
    benchSpoil(&pictures[2]);
    const qint64 again = benchImageDifference(pictures[0], pictures[2]);
    check.expect(again == 0, "the same pen drew %lld pixels otherwise", static_cast<long long>(again));
    check.expect(benchImageDifference(pictures[0], pictures[1]) > 0, "the pen's colour changed nothing on the screen");
    std::printf("style change to finished paint, 20 curves x 100,000 samples: %.1f ms; the repaint alone %.1f ms "
                "(no ratio)\n",
                double(changeNs) / 1e6, double(floorNs) / 1e6);
    keep[0].clear();
    keep[1].clear();
    d.display.reset();
    check.report();
    return check.exitCode();
}

int benchClassifiedDraw()
{
    MarkerTestProject project;
    if (!project.ok) {
        std::fprintf(stderr, "catalogue: %s\n", qPrintable(project.message));
        return 1;
    }
    pdmvLayerInstallEvaluator();
    const double thickness = 3000.0 / benchStLayers;
    for (int i = 0; i < benchStLayers; ++i)
        pdmvAddLayer(&project, QStringLiteral("L%1").arg(i), QStringLiteral("Formacao"), i * thickness,
                     (i + 1) * thickness,
                     QStringLiteral("solid %1 %2 %3").arg(37 * i % 256).arg(91 * i % 256).arg(173 * i % 256));
    const PdmvLayerWell well = pdmvLayerWell(&project, benchStRows, 0.0, 0.03,
                                             [](double depth) { return 50.0 + 40.0 * std::sin(depth / 30.0); });
    BenchStDisplay d;
    QString error;
    if (!d.build(project.w1, &project.dm, QStringLiteral("'DepthTrack', 'LogTrack'"), project.layers(), &error)) {
        std::fprintf(stderr, "display: %s\n", qPrintable(error));
        return 1;
    }
    QSharedPointer<PdmvTrack> keep;
    PdmvLogTrack *log = d.log(1, &keep);
    if (!log || !log->addLog(well.gr, 0, &error)) {
        std::fprintf(stderr, "log: %s\n", qPrintable(error));
        return 1;
    }
    const QString set = QStringLiteral("StyleManagerSetStyle('%1', 'TRACK' .. WD.tracks[2]._oid, WD.tracks[2].logs[1].%2, %3)");
    if (!d.lua(QStringLiteral("StyleManagerSetStyle('WORK_DATUM', '', WD.xaxe, 4)\n")
               + set.arg("MARK_TYPE", "series", "MS_SOLID_SQUARE") + QLatin1Char('\n') + set.arg("MARK_SIZE", "series", "3")
               + QLatin1Char('\n') + set.arg("CLASSIFY_FILTER", "series", "'Formacao'")))
        return 1;
    d.canvas.show();
    d.host->relayout();
    QApplication::processEvents();
    const QString on = set.arg("CLASSIFY_MODE", "series", "true");
    const QString off = set.arg("CLASSIFY_MODE", "series", "false");
    // Each classified round makes a new palette: every sample looks its layer up again.
    const auto classified = [&]() {
        d.lua(on);
        d.host->refresh(true);
        d.repaint();
        d.lua(off);
    };
    const auto plain = [&]() {
        d.lua(off);
        d.host->refresh(true);
        d.repaint();
    };
    classified();
    plain();
    const QImage plainPicture = d.canvas.grab().toImage();
    d.lua(on);
    d.host->refresh(true);
    d.repaint();
    QImage classifiedPicture = d.canvas.grab().toImage();
    d.lua(off);
    BenchOutputCheck check;
    if (benchBreakOutput())
        classifiedPicture = plainPicture;
    check.expect(benchImageDifference(classifiedPicture, plainPicture) > 0, "the classification changed nothing");
    check.expect(benchImageInk(plainPicture) > 0, "the unclassified draw drew nothing");
    qint64 classifiedNs = -1, plainNs = -1;
    benchStAlternate(plain, classified, &plainNs, &classifiedNs);
    // The palette kept: the cache is filled, so this is the drawing of per-sample brushes alone.
    d.lua(on);
    d.host->refresh(true);
    d.repaint();
    const qint64 warmNs = benchBestOf(benchStRounds, [&]() {
        d.host->refresh(true);
        d.repaint();
    });
    d.lua(off);
    // The palette alone: made, then every sample's layer looked up once.
    const qint64 lookupNs = benchBestOf(benchStRounds, [&]() {
        d.lua(on);
        SgLineSeries *series = static_cast<SgLineSeries *>(log->yAxe(0)->series().front());
        SgBrush brush;
        for (int i = 0; i < benchStRows; ++i)
            series->palette()->prepareBrush(i, &brush, true);
        d.lua(off);
    });
    std::printf("  classified again with the palette kept: %.1f ms; palette made and every sample looked up: %.1f ms\n",
                double(warmNs) / 1e6, double(lookupNs) / 1e6);
    std::printf("first draw of GR classified by %d layers, %d samples with marks: %.1f ms; unclassified %.1f ms "
                "(no ratio)\n",
                benchStLayers, benchStRows, double(classifiedNs) / 1e6, double(plainNs) / 1e6);
    keep.clear();
    d.display.reset();
    check.report();
    return check.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return 1;
    }
    const int changed = benchStyleChange();
    const int classified = benchClassifiedDraw();
    return changed != 0 ? changed : classified;
}
