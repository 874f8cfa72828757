// The simulation run in the project against the engine alone: a 50-layer model (the engine
// benchmark's layers, lithologies and histories, without its source rock) run by runBasinModel
// on a project, and by bmExec in the Engine profile on the engine tests' Lua fake project; then
// the undo and the redo of the run, and the bytes its record keeps. The output tables of both
// runs (geohistory and layer output: index and every curve's values) are compared (exit 1 on a
// difference).
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "bmEngine.h"
#include "bmiCommands.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "lithologyManager.h"
#include "luaSandbox.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "unitManager.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

// The project's stratigraphy has kLayers + 1 rows, the last being the base below the deepest
// layer.
const int kLayers = 50;

// Keeps the engine's printed lines out of the output and their cost out of the timing.
void discardPrint(void *, const QString &)
{
}

// The layers as the engine benchmark's model file gives them.
struct BenchLayers
{
    QVector<double> tops, begin, end, litho;
    QVector<QString> names;
    BenchLayers()
    {
        // Layers of 80 and 4 Myr each, joined without a gap: row 0 lies at 0 and spans ages 4 to
        // 0, row 49 lies at 3920 and spans 200 to 196. Row 50 is the base at 4000, without a name
        // and with -99999.0 in the other columns.
        for (int i = 0; i <= kLayers; ++i) {
            tops << 80.0 * i;
            names << (i < kLayers ? QStringLiteral("L%1").arg(i + 1, 2, 10, QLatin1Char('0')) : QString());
            begin << (i < kLayers ? 4.0 * (i + 1) : -99999.0);
            end << (i < kLayers ? 4.0 * i : -99999.0);
            // Even rows take lithology 2 and odd rows 1, the numbers given to Ss and Sh both in
            // the catalogue and in the fake project's table.
            litho << (i < kLayers ? (i % 2 == 0 ? 2.0 : 1.0) : -99999.0);
        }
    }
};

// Fills a table that must still be empty: it appends as many rows as the index has values and then
// replaces whole columns, so every column passed in needs that same length. The keys must name
// curves of the table of the matching kind, since the result of each cast is used at once.
void fill(const PdmSharedCurveGroup &g, const QVector<double> &index, const QMap<QString, QVector<double>> &numbers,
          const QMap<QString, QVector<QString>> &texts)
{
    QString error;
    g->loadData(&error);
    g->appendRows(int(index.size()), -99999.0, QString(), &error);
    // Lives until the function returns, so the index and all the columns are set within one block.
    PdmCurveGroupUpdateBlock block(g);
    qobject_cast<PdmNumericIndex *>(g->index().data())->setData(index);
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        qobject_cast<PdmNumericCurve *>(g->curve(it.key()).data())->setData(it.value());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        qobject_cast<PdmTextCurve *>(g->curve(it.key()).data())->setData(it.value());
}

// The parameters stand in the order of the columns in the fake project's LithologyTable, which
// makes the two easy to compare; the array below has another order.
Lithology benchLithology(int id, const char *name, double rho, double phi0, double phic, double cond, double specHeat,
                         double radHeat)
{
    Lithology l(id, -1, QString::fromLatin1(name), QString::fromLatin1(name), QString(), Qt::gray);
    // The position in this array is the property's number for setPhysicalPropertyValue: phi0 is 0,
    // phic 1 and rho 2. Reordering it would give the lithology another property's value without
    // any error.
    const double values[] = {phi0, phic, rho, cond, specHeat, radHeat};
    for (int p = 0; p < 6; ++p)
        l.setPhysicalPropertyValue(p, values[p]);
    return l;
}

// The same tables in the engine tests' fake project.
QString fakeProjectCode(const BenchLayers &layers)
{
    // Writes the first n values as a Lua table. With 17 significant digits each double is read
    // back exactly, so both runs start from the same numbers. n lets the columns leave out the
    // base row, which the tops keep.
    auto list = [](const QVector<double> &v, int n) {
        QStringList parts;
        for (int i = 0; i < n; ++i)
            parts << QString::number(v.at(i), 'g', 17);
        return QStringLiteral("{") + parts.join(QLatin1Char(',')) + QStringLiteral("}");
    };
    QStringList names, styles, empties;
    for (int i = 0; i < kLayers; ++i) {
        names << QLatin1Char('\'') + layers.names.at(i) + QLatin1Char('\'');
        styles << QStringLiteral("'s'");
        empties << QStringLiteral("''");
    }
    // %7 and %8 each serve several columns, one text going into every place that bears its number.
    // The lithologies and the four short histories are written out here and given again in main; a
    // change to one side alone makes the two runs solve different models, and the comparison at
    // the end fails.
    return QStringLiteral(
               "project = bmfProject({"
               "bmfGroup('Modeling_Stratigraphic_Data_M', 'numeric', %1, {Name = {%2}, Lithology = %3, "
               "['Deposition Age Begin'] = %4, ['Deposition Age End'] = %5, Style = {%6}, Element = {%7}, "
               "Kinetics = {%7}, ['Eroded Thickness'] = %8, ['Erosion Age Begin'] = %8, ['Erosion Age End'] = %8}),"
               "bmfGroup('LithologyTable', 'numeric', {1, 2}, {Name = {'Sh', 'Ss'}, rho = {2700, 2650}, "
               "phi0 = {0.6, 0.45}, phic = {0.0006, 0.0004}, cond = {2, 3}, specHeat = {850, 800}, radHeat = {1.5, 0.8}}),"
               "bmfGroup('Modeling_PWD_Data_M', 'numeric', {0}, {PWD = {0}}),"
               "bmfGroup('Modeling_SWIT_Data_M', 'numeric', {0, 200}, {SWIT = {10, 20}}),"
               "bmfGroup('Modeling_HF_Data_M', 'numeric', {0, 200}, {HF = {60, 70}}),"
               "bmfGroup('Modeling_SeaLevel_Data_M', 'numeric', {0}, {SLV = {0}}),"
               "bmfGroup('Modeling_LayerOutput_Data_M', 'sequential', {}, {}),"
               "bmfGroup('Modeling_GeohistoryOutput_Data_M', 'numeric', {}, {})}, nil)")
        .arg(list(layers.tops, kLayers + 1), names.join(QLatin1Char(',')), list(layers.litho, kLayers),
             list(layers.begin, kLayers), list(layers.end, kLayers), styles.join(QLatin1Char(',')),
             empties.join(QLatin1Char(',')), list(QVector<double>(kLayers, 0.0), kLayers));
}

// The fake project's output group as text: index values, then each curve (by name) and dimension.
const char *const kFakeDump = R"(
function benchDump(groupName)
    local g = project:curveGroup(groupName)
    local function text(x)
        if x == nil or x == '' then return 'nil' end
        if type(x) == 'number' then return string.format('%.10g', x) end
        return tostring(x)
    end
    local out = {}
    local idx = g:index()
    for i = 1, idx:size() do out[#out + 1] = text(idx.v[i]) end
    local names = {}
    for n in pairs(g.curves) do names[#names + 1] = n end
    table.sort(names)
    for _, n in ipairs(names) do
        local c = g.curves[n]
        for d, v in ipairs(c.dims or {c}) do
            out[#out + 1] = n .. ':' .. d
            for i = 1, v.n do out[#out + 1] = text(v.v[i]) end
        end
    end
    return table.concat(out, ' ')
end
)";

// The same text of the project's output group.
QString benchDump(const PdmSharedCurveGroup &group)
{
    // Must give the same text as kFakeDump, token for token: the index values, then for each curve
    // its name with the dimension's number and its values, all joined by blanks. A group that is
    // missing or cannot be loaded gives an empty text.
    QStringList out;
    if (!group || !group->loadData(nullptr))
        return QString();
    // The same format as in kFakeDump. Ten significant digits hide differences beyond the tenth,
    // so 1/3 is written as 0.3333333333 on both sides.
    const auto text = [](double x) { return QString::asprintf("%.10g", x); };
    // An index that is not numeric gives one nil per row, which is what the Lua side writes for an
    // index value that is unset.
    if (const auto *index = qobject_cast<PdmNumericIndex *>(group->index().data()))
        for (int i = 0; i < index->size(); ++i)
            out << text(index->value(i));
    else if (group->index())
        for (int i = 0; i < group->index()->numValues(); ++i)
            out << QStringLiteral("nil");
    // The map walks the curves by name, as the Lua side does after sorting; the group's own order
    // need not be the same.
    QMap<QString, PdmSharedCurve> curves;
    for (const PdmSharedCurve &curve : group->curveList())
        curves.insert(curve->name(), curve);
    for (auto it = curves.cbegin(); it != curves.cend(); ++it) {
        it.value()->loadData(nullptr);
        // Asked before the plain numeric kind, so that a curve with several dimensions has all of
        // them written even where the plain cast would succeed as well.
        if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(it.value().data())) {
            for (int d = 0; d < multiple->dimensions(); ++d) {
                multiple->setCurrentDimension(d);
                // Lua counts from 1, so dimension 0 is labelled with 1, as in "Temperature:1".
                out << QStringLiteral("%1:%2").arg(it.key()).arg(d + 1);
                for (int i = 0; i < multiple->size(); ++i)
                    out << (multiple->isNa(i) ? QStringLiteral("nil") : text(multiple->value(i)));
            }
            // Put back to the first dimension, because the curve belongs to the project that later
            // rounds run on.
            multiple->setCurrentDimension(0);
        } else if (auto *numeric = qobject_cast<PdmNumericCurve *>(it.value().data())) {
            // The Lua side treats a curve without dims as a list of one, hence the fixed 1.
            out << it.key() + QStringLiteral(":1");
            for (int i = 0; i < numeric->size(); ++i)
                out << (numeric->isNa(i) ? QStringLiteral("nil") : text(numeric->value(i)));
        } else if (auto *texts = qobject_cast<PdmTextCurve *>(it.value().data())) {
            out << it.key() + QStringLiteral(":1");
            // A missing text is its empty text; the engine leaves it empty or unset.
            for (int i = 0; i < texts->size(); ++i)
                out << (texts->isNa(i) || texts->value(i).isEmpty() ? QStringLiteral("nil") : texts->value(i));
        }
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object is made, which picks its platform plugin at
    // construction; with offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }
    const int rounds = 5;
    const BenchLayers layers;

    // The project.
    auto dm = std::make_unique<PdmDataManager>();
    const PdmSharedProject project = dm->createShared(new PdmProject());
    project->setName(QStringLiteral("Bench"));
    LithologyManager catalogue(dm.get());
    catalogue.setupComponent(project, nullptr, nullptr, QString(), true, error);
    // The numbers 1 and 2 are those BenchLayers puts in its litho column, and the values repeat
    // the fake project's LithologyTable row by row.
    catalogue.addLithology(benchLithology(1, "Sh", 2700, 0.6, 0.0006, 2, 850, 1.5), true);
    catalogue.addLithology(benchLithology(2, "Ss", 2650, 0.45, 0.0004, 3, 800, 0.8), true);
    catalogue.saveTable(QStringLiteral("LithologyTable"), error);
    const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, dm.get(), &catalogue, QStringLiteral("M"), error);
    delete new BmiCommandAddDelModel(false, dm.get(), &catalogue, project, QStringLiteral("M"), tables);
    // As long as the tops, base row included, because fill expects columns of equal length.
    const QVector<double> zeros(kLayers + 1, 0.0);
    fill(tables.at(BmiStratigraphy), layers.tops,
         {{"Deposition Age Begin", layers.begin}, {"Deposition Age End", layers.end}, {"Lithology", layers.litho},
          {"Eroded Thickness", zeros}, {"Erosion Age Begin", zeros}, {"Erosion Age End", zeros}},
         {{"Name", layers.names}, {"Style", QVector<QString>(kLayers + 1, QStringLiteral("s"))},
          {"Element", QVector<QString>(kLayers + 1, QStringLiteral("Selo"))}});
    // The same values as in fakeProjectCode: one row at 0 for PWD and SLV, and two rows, at 0 and
    // 200, for SWIT and HF.
    fill(tables.at(BmiPaleoBathymetry), {0.0}, {{"PWD", {0}}}, {});
    fill(tables.at(BmiSurfaceTemperature), {0.0, 200.0}, {{"SWIT", {10, 20}}}, {});
    fill(tables.at(BmiHeatFlow), {0.0, 200.0}, {{"HF", {60, 70}}}, {});
    fill(tables.at(BmiSeaLevel), {0.0}, {{"SLV", {0}}}, {});
    // Sends warnings raised during a run to the error output, where they do not mix with the
    // printed times.
    pdmLuaSetWarningSink([](const QString &title, const QString &text, const QString &) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    });

    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    BenchBestTimes run, undo, redo, engine;
    qint64 recordBytes = 0;
    int steps = 0;
    const QString fake = fakeProjectCode(layers);
    // The macro is a string literal, so the compiler joins it with the rest of the path. The file
    // is read once, ahead of the rounds, and so stays out of the timings.
    QFile harness(QStringLiteral(ZORNA_CONFIG_DIR "/../tests/bmengine/lua/bmFakeProject.lua"));
    if (!harness.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fake project: %s\n", qPrintable(harness.errorString()));
        return 1;
    }
    const QString harnessCode = QString::fromUtf8(harness.readAll());
    BmEngine::NumericLocaleGuard locale;
    QString fakeGeohistory, fakeLayers, geohistory, layerOutput;
    // The engine's state over the fake project's tables, made before each engine run.
    const auto openFake = [&](SandboxedLuaEnv *env) {
        // The order counts: the engine first, then the harness, then the tables, whose code calls
        // bmfProject and bmfGroup. A failure at any step skips the later ones and prints its own
        // error.
        if (!BmEngine::openEngine(env, &error) || !env->doString(harnessCode, QStringLiteral("fake"), &error)
            || !env->doString(fake, QStringLiteral("fake"), &error)) {
            std::fprintf(stderr, "engine: %s\n", qPrintable(error));
            return false;
        }
        env->redirectPrint(discardPrint, nullptr, QStringLiteral("print"));
        return true;
    };
    for (int round = 0; round < rounds; ++round) {
        // A new state each round, because bmExec leaves its results in the fake project's tables;
        // a second run there would not start from empty outputs. It is made before the timed call,
        // so the engine's time covers bmExec alone.
        SandboxedLuaEnv env;
        if (!openFake(&env))
            return 1;
        engine.take([&] {
            if (!env.callFunction1(QStringLiteral("bmExec"), QVariant(QStringLiteral("M")), 0, &error))
                std::fprintf(stderr, "engine run: %s\n", qPrintable(error));
        });
        // One dump is enough, as every round runs the same input. It is taken after the timed call
        // and adds nothing to the engine's time.
        if (round == 0 && env.doString(QString::fromLatin1(kFakeDump), QStringLiteral("dump"), &error)
            && env.doString(QStringLiteral("benchG = benchDump('Modeling_GeohistoryOutput_Data_M') "
                                           "benchL = benchDump('Modeling_LayerOutput_Data_M')"),
                            QStringLiteral("dump"), &error)) {
            fakeGeohistory = env.global(QStringLiteral("benchG")).toString();
            fakeLayers = env.global(QStringLiteral("benchL")).toString();
        }
        bool ok = false;
        // Runs on the same project in every round, which works because each round ends with the
        // run undone. A failed run ends the program with 1.
        run.take([&] { ok = runBasinModel(project, dm.get(), &catalogue, QStringLiteral("M"), nullptr); });
        if (!ok)
            return 1;
        // The tables have to be read here, before the undo below takes the run's results away
        // again.
        if (round == 0) {
            geohistory = benchDump(bmiModelGroup(project, QStringLiteral("M"), BmiGeohistoryOutput));
            layerOutput = benchDump(bmiModelGroup(project, QStringLiteral("M"), BmiLayerOutput));
        }
        // The command on top of the stack is the run just made, and its second child is looked at
        // for the record. If that child is of another type the cast gives null, and the size and
        // the number of steps are printed as 0.
        const auto *script = dynamic_cast<const CommandScript *>(stack->command(stack->count() - 1)->child(1));
        recordBytes = script && script->record() ? script->record()->recordBytes() : 0;
        steps = script && script->record() ? script->record()->stepCount() : 0;
        // Undo, redo, undo: the first two are timed, and the last leaves the project as it was
        // before the run, so the next round starts from the same tables.
        undo.take([&] { stack->undo(); });
        redo.take([&] { stack->redo(); });
        stack->undo();
    }
    // Under callgrind: the instructions of one more run of each, the engine's state made
    // beforehand as in the rounds.
    if (benchUnderCallgrind()) {
        // The state is opened before the counted part, so the floor holds the instructions of
        // bmExec and not those of loading the engine and the tables.
        SandboxedLuaEnv env;
        if (!openFake(&env))
            return 1;
        benchCallgrindRatio(
            "runBasinModel on the project (engine alone as floor)",
            [&] { runBasinModel(project, dm.get(), &catalogue, QStringLiteral("M"), nullptr); },
            [&] { env.callFunction1(QStringLiteral("bmExec"), QVariant(QStringLiteral("M")), 0, &error); });
        // Takes back the run made under callgrind, as at the end of each round.
        stack->undo();
    }
    std::printf("50 layers over 200 Myr, SSHF_Q, EasyRo, to convergence:\n");
    std::printf("  runBasinModel on the project: %.1f ms (processor %.1f ms)\n", run.wallNs / 1e6, run.cpuNs / 1e6);
    std::printf("  bmExec alone, Engine profile, Lua fake project: %.1f ms (processor %.1f ms)\n", engine.wallNs / 1e6,
                engine.cpuNs / 1e6);
    // The two sides do not cover the same work: opening the engine's state is left out of the
    // engine's time, while runBasinModel is timed as a whole, with all it does around the
    // simulation.
    std::printf("  ratio run / engine alone: %.2f\n", double(run.wallNs) / double(engine.wallNs));
    std::printf("  undo of the run: %.2f ms, redo: %.2f ms\n", undo.wallNs / 1e6, redo.wallNs / 1e6);
    // Both figures come from the last round's record.
    std::printf("  the run's record: %d steps, %lld bytes\n", steps, static_cast<long long>(recordBytes));
    // The comparison follows the printing, so the times are shown even when the tables differ.
    BenchOutputCheck check;
    benchTamper(geohistory);
    // Two empty dumps would compare equal, so the engine's must hold something; an empty one from
    // the project alone then shows up as a difference.
    check.expect(!fakeGeohistory.isEmpty() && !fakeLayers.isEmpty(), "the engine's output tables");
    check.expectEqual(geohistory, fakeGeohistory, "the run's geohistory output against the engine's");
    check.expectEqual(layerOutput, fakeLayers, "the run's layer output against the engine's");
    // On a difference, and with the variable set, both dumps are kept for a look side by side:
    // geohistory on the first line and layer output on the second, in the same order in both
    // files.
    if (check.failed() && qEnvironmentVariableIsSet("ZORNA_BENCH_KEEP")) {
        QFile a(QStringLiteral("/tmp/bench_bmiRun_product.txt")), b(QStringLiteral("/tmp/bench_bmiRun_engine.txt"));
        if (a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly)) {
            a.write((geohistory + QLatin1Char('\n') + layerOutput).toUtf8());
            b.write((fakeGeohistory + QLatin1Char('\n') + fakeLayers).toUtf8());
        }
    }
    return check.exitCode();
}
