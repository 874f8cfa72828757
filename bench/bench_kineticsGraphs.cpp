// Keystroke to redraw of the kinetics editor's two curve graphs: a proportion typed in the
// component table, both graphs recomputed through the engine's test model and drawn, for 5
// components of 50 energies each and 100 intervals. Beside it, the two test-model calls in an
// engine state prepared beforehand (the same model table); no ratio: they are a stage of the
// keystroke's own path, not a floor of the whole redraw. Both graphs must hold a curve per
// component after the edits (exit 1 otherwise).
#include "benchTiming.h"
#include "bmEngine.h"
#include "bmiKineticsBasinModelGraphs.h"
#include "bmiKineticsDisplay.h"
#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsEditorModel.h"
#include "kineticsLibraryFixture.h"
#include "luaRef.h"
#include "luaSandbox.h"
#include "modalAnswerer.h"
#include "pdmvCanvas.h"
#include "pdmvInit.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int components = 5, energies = 50, intervals = 100;
    QList<BmiKineticsCompInfo> comps;
    BmiKineticsDataTables tables;
    for (int c = 0; c < components; ++c) {
        const QString name = QStringLiteral("C%1").arg(c);
        comps.append({name, QStringLiteral("#%1").arg(0x204080 + c * 0x203010, 6, 16, QLatin1Char('0')),
                      100.0 / components, 1e14});
        BmiKineticsDataTable table;
        for (int e = 0; e < energies; ++e)
            table.insert(180 + c * 5 + e, {100.0 / energies, 1e14 * (1 + c)});
        tables.insert(name, table);
    }
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr model = f.model(QStringLiteral("K"), comps, tables);
    BmiKineticsEditorDlg dlg(model, f.project, &f.dm, nullptr);
    dlg.resize(1100, 700);
    dlg.show();
    dlg.showGraph(true);
    if (!dlg.plotGraphF() || !dlg.plotGraphDF()) {
        std::fprintf(stderr, "graphs not built\n");
        return 1;
    }
    BmiKineticsEditorCompModel *comp = dlg.compModel();
    QImage image(dlg.canvas_plot->size(), QImage::Format_ARGB32);
    int round = 0;
    auto keystroke = [&]() {
        // The proportion goes back and forth, so every round changes it.
        comp->setData(comp->index(1, 0), QString::number(round++ % 2 ? 20 : 20.0001));
        image.fill(Qt::white);
        QPainter painter(&image);
        dlg.canvas_plot->render(&painter);
        painter.end();
        QImage other(dlg.canvas_plot_df->size(), QImage::Format_ARGB32);
        QPainter p2(&other);
        dlg.canvas_plot_df->render(&p2);
    };
    keystroke();
    int runs = 0;
    QObject::connect(dlg.dataModel(), &BmiKineticsEditorDataModel::contentChanged, [&]() { ++runs; });
    QObject::connect(comp, &QAbstractItemModel::dataChanged, [&]() { ++runs; });
    const qint64 edit = benchBestOf(7, keystroke);
    int records = int(dlg.plotGraphF()->records().size());
    if (qgetenv("ZORNA_BENCH_TAMPER") == "1")
        ++records;
    if (runs < 7 || records != components || dlg.plotGraphDF()->records().size() != components) {
        std::fprintf(stderr, "the edits did not redraw the curves (%d)\n", runs);
        return 1;
    }

    // The floor: the two test-model calls in one prepared engine state.
    SandboxedLuaEnv env;
    if (!BmEngine::openEngine(&env, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    lua_State *L = env.state();
    auto twoCalls = [&]() {
        for (int k = 0; k < 2; ++k) {
            lua_settop(L, 0);
            lua_getglobal(L, "bmKineticTestModel");
            lua_newtable(L);
            QString e;
            BmiKineticsBasinModelGraphs::buildModelData(L, false, 600, comps, tables, e);
            lua_pushnumber(L, 0);
            lua_pushnumber(L, 300);
            lua_pushnumber(L, 5);
            lua_pushinteger(L, intervals);
            BmEngine::NumericLocaleGuard locale;
            QString callError;
            if (!luaProtectedCall(&env, 5, 1, &callError))
                std::fprintf(stderr, "%s\n", qPrintable(callError));
        }
    };
    twoCalls();
    const qint64 floor = benchBestOf(7, twoCalls);
    // The set-up of one engine state, which each curve update makes anew.
    const qint64 setup = benchBestOf(5, [&]() {
        SandboxedLuaEnv fresh;
        BmEngine::openEngine(&fresh, &error);
    });
    std::printf("keystroke to redraw of both curve graphs (%d components x %d energies x %d intervals): %.1f ms\n",
                components, energies, intervals, edit / 1e6);
    std::printf("beside it, two test-model calls in a prepared state: %.1f ms (no ratio: a stage of the same path)\n",
                floor / 1e6);
    std::printf("one engine state set-up: %.1f ms\n", setup / 1e6);
    return 0;
}
