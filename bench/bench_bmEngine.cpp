// The simulation engine: a 50-layer model to convergence in the Engine profile against plain
// lua5.1 on the same file, the kinetic step against a plain Lua loop over the same integrals,
// and the kinetics graphs' test model of 1000 steps. The engine's report is compared with the
// plain interpreter's, and the kinetic step's sum with the plain loop's (exit 1 on a difference).
#include "benchOutputB.h"
#include "benchTiming.h"
#include "bmEngine.h"
#include "luaSandbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include <cstdio>

namespace {

// Defined before model, which is built from it: objects at namespace scope in one file are
// initialised in the order they are defined, so swapping the two lines would build the path from a
// string not yet constructed.
const QString source = QStringLiteral(ZORNA_SOURCE_DIR);
const QString model = source + QStringLiteral("/tests/bmengine/models/fiftyLayers.lua");

// Swallows a printed line, so the cost of showing text does not enter the timings.
void discardPrint(void *, const QString &)
{
}

// The first argument is the pointer given to redirectPrint, here the QString that collects the
// text; it must outlive the state that prints. A line break is added where the line has none, so
// "a" and "a\n" are both kept as "a\n".
void keepPrint(void *text, const QString &line)
{
    QString *kept = static_cast<QString *>(text);
    *kept += line;
    if (!line.endsWith(QLatin1Char('\n')))
        *kept += QLatin1Char('\n');
}

// Lines without their trailing blanks and without the clock's lines, so both runs' texts compare.
QString benchReportLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The filter works on the whole line: one holding " em: " or "Tempo" anywhere is left out of
    // both texts and so takes no part in the comparison.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &line) {
                                   return line.contains(QLatin1String(" em: ")) || line.contains(QLatin1String("Tempo"));
                               }),
                lines.end());
    // A carriage return counts as a trailing blank too, so text with either kind of line ending
    // compares equal.
    for (QString &line : lines)
        while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('\t')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Runs after the blanks are cut, because a last line of spaces alone becomes empty only then.
    // Empty lines inside the report stay and are compared.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// Leaves the state with its print output discarded. A caller that wants the text redirects print
// again afterwards, as the timed engine run does with keepPrint.
bool openEngine(SandboxedLuaEnv *env)
{
    QString error;
    if (!BmEngine::openEngine(env, &error)) {
        std::fprintf(stderr, "engine: %s\n", qPrintable(error));
        return false;
    }
    env->redirectPrint(discardPrint, nullptr, QStringLiteral("print"));
    return true;
}

bool run(SandboxedLuaEnv *env, const QString &code)
{
    QString error;
    if (!env->doString(code, QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "run: %s\n", qPrintable(error));
        return false;
    }
    // Drops whatever the chunk left on the Lua stack, so repeated rounds in one state do not pile
    // values up.
    env->setTop(0);
    return true;
}

// The kinetic step through the engine and the same integrals written out in one loop.
const char *const kKineticCode = R"(
local easy = bmCreateKineticList():model("EasyRo")
local N = 20000
local T1s, T2s = {}, {}
for i = 1, N do T1s[i] = 20 + i * 0.005 T2s[i] = T1s[i] + 1.3 end
function benchEngineStep()
    local acc = 0
    for i = 1, N do acc = acc + easy:convertedFraction(T1s[i], T2s[i], 1, {}) end
    return acc
end
local w, A, E = {}, {}, {}
for i, r in ipairs(easy.wAE) do w[i], A[i], E[i] = r[1], r[2], r[3] * 1000 end
function benchPlainStep()
    local R, S, exp = 8.3144621, 3.15576e13, math.exp
    local acc = 0
    for i = 1, N do
        local K1, K2 = T1s[i] + 273.15, T2s[i] + 273.15
        local H = (K2 - K1) / S
        local F = 0
        for j = 1, 20 do
            local x1, x2 = E[j] / (R * K1), E[j] / (R * K2)
            local I1 = K1 * A[j] * (1 - (x1 * x1 + 2.334733 * x1 + 0.250621) / (x1 * x1 + 3.330657 * x1 + 1.681534)) * exp(-x1)
            local I2 = K2 * A[j] * (1 - (x2 * x2 + 2.334733 * x2 + 0.250621) / (x2 * x2 + 3.330657 * x2 + 1.681534)) * exp(-x2)
            F = F + w[j] * (1 - exp(-((I2 - I1) / H)))
        end
        acc = acc + F
    end
    return acc
end
)";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Comes after the application object, which on Unix takes the process locale from the
    // environment; Lua and printf write their decimal separator by that locale, and the reports
    // are compared as text.
    BmEngine::NumericLocaleGuard locale;
    const int rounds = 5;

    // Whole run to convergence: plain interpreter (a process of its own) and Engine profile, in turn.
    BenchBestTimes plain, engine, start;
    QString plainReport, engineReport;
    // The three measurements take turns within a round, so a slow spell of the machine falls on
    // all of them and not on one side of the ratio.
    for (int round = 0; round < rounds; ++round) {
        // Runs an empty chunk: what remains is the cost of starting and ending the interpreter's
        // process.
        start.take([] {
            QProcess p;
            p.start(QStringLiteral("lua5.1"), {QStringLiteral("-e"), QString()});
            p.waitForFinished(-1);
        });
        plain.take([&] {
            QProcess p;
            // The script is given by a relative path, which is looked up from this directory.
            p.setWorkingDirectory(source);
            p.start(QStringLiteral("lua5.1"), {QStringLiteral("tools/bmRunModel.lua"), model});
            p.waitForFinished(-1);
            if (p.exitCode() != 0)
                std::fprintf(stderr, "lua5.1 run failed: %s\n", p.readAllStandardError().constData());
            // Overwritten each round, so the last round's output is the one compared. If the
            // interpreter cannot start, it stays empty, which the check after the rounds reports.
            plainReport = QString::fromUtf8(p.readAllStandardOutput());
        });
        engine.take([&] {
            // The state is built, opened and destroyed inside the timed call, so the engine's time
            // includes its own set-up.
            SandboxedLuaEnv env;
            // keepPrint appends, so without this the report would hold the text of all rounds so
            // far.
            engineReport.clear();
            if (openEngine(&env)) {
                env.redirectPrint(keepPrint, &engineReport, QStringLiteral("print"));
                run(&env, QStringLiteral("bmRunReport('%1', function() return bmLoadDataFromModelFile('%1') end, false)")
                              .arg(model));
            }
        });
    }
    // The engine runs inside this process, so the start of the other process is taken off the
    // plain time: 250 ms for the process and 5 ms for an empty one would give 245 ms.
    const double plainMs = (plain.wallNs - start.wallNs) / 1e6;
    const double engineMs = engine.wallNs / 1e6;
    std::printf("50 layers, 50 events over 200 Myr, SSHF_Q, EasyRo, one source rock, to convergence:\n");
    std::printf("  Engine profile: %.1f ms (processor %.1f ms)\n", engineMs, engine.cpuNs / 1e6);
    std::printf("  plain lua5.1: %.1f ms (process %.1f ms less its start %.1f ms)\n", plainMs, plain.wallNs / 1e6,
                start.wallNs / 1e6);
    std::printf("  ratio Engine / plain: %.2f\n", engineMs / plainMs);
    BenchOutputCheck check;
    benchTamper(engineReport);
    // Needed beside the comparison below, since two empty reports would compare equal.
    check.expect(!plainReport.isEmpty(), "the plain interpreter's report is empty");
    // The files are written when the reports differ and the environment variable is set. They hold
    // the raw reports, with the lines and blanks that benchReportLines drops.
    if (!check.expectEqual(benchReportLines(engineReport), benchReportLines(plainReport),
                           "the engine's report against the plain interpreter's")
        && qEnvironmentVariableIsSet("ZORNA_BENCH_KEEP")) {
        QFile a(QStringLiteral("/tmp/bench_bmEngine_engine.txt")), b(QStringLiteral("/tmp/bench_bmEngine_plain.txt"));
        if (a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly)) {
            a.write(engineReport.toUtf8());
            b.write(plainReport.toUtf8());
        }
    }

    // One state serves both kinetic steps and the test model below, since the functions and tables
    // of kKineticCode live in it. The temperature pairs run from 20.005 and 21.305 up to 120 and
    // 121.3.
    SandboxedLuaEnv env;
    if (!openEngine(&env) || !run(&env, QString::fromLatin1(kKineticCode)))
        return 1;
    BenchBestTimes step, loop;
    for (int round = 0; round < rounds; ++round) {
        // The sum goes into a Lua global so that it can be read after the rounds, outside the
        // timing.
        step.take([&env] { run(&env, QStringLiteral("benchEngineSum = benchEngineStep()")); });
        loop.take([&env] { run(&env, QStringLiteral("benchPlainSum = benchPlainStep()")); });
    }
    double engineSum = env.global(QStringLiteral("benchEngineSum")).toDouble();
    benchTamper(engineSum);
    check.expectEqual(engineSum, env.global(QStringLiteral("benchPlainSum")).toDouble(),
                      "the kinetic step's sum against the plain loop's", 1e-9);
    std::printf("kinetic step, 20,000 temperature pairs x 20 reactions: engine %.1f ms, plain loop %.1f ms, "
                "ratio %.2f\n",
                step.wallNs / 1e6, loop.wallNs / 1e6, double(step.wallNs) / double(loop.wallNs));

    // The same loop in a state with every library and no sandbox, for the cost of the state itself.
    LuaEnv full(LuaEnv::LibAll);
    QString error;
    // Pieces kKineticCode together without the engine, which this state does not have: the text
    // before "local w, A, E" less the line that makes easy, then a made-up reaction table, then
    // the text from benchPlainStep on. The 20 weights of 0.05 add up to 1, and E runs from 34 *
    // 4186.8 = 142351.2 to 72 * 4186.8 = 301449.6. The strings searched for must match
    // kKineticCode to the letter, or the pieces no longer join. benchEngineStep is still defined
    // but not called.
    full.doString(QString::fromLatin1(kKineticCode).section(QStringLiteral("local w, A, E"), 0, 0)
                      .remove(QStringLiteral("local easy = bmCreateKineticList():model(\"EasyRo\")")) +
                      QStringLiteral("local w, A, E = {}, {}, {} for i = 1, 20 do w[i], A[i], E[i] = 0.05, 1e13, "
                                     "(32 + 2 * i) * 4186.8 end ") +
                      QString::fromLatin1(kKineticCode).section(QStringLiteral("easy.wAE) do w[i], A[i], E[i] = r[1], r[2], r[3] * 1000 end"), 1),
                  QStringLiteral("plain"), &error);
    full.setTop(0);
    BenchBestTimes fullLoop;
    for (int round = 0; round < rounds; ++round)
        fullLoop.take([&full] {
            QString e;
            // The sum is dropped here: this table of reactions is not the engine's, so there is
            // nothing to compare it with.
            full.doString(QStringLiteral("benchPlainStep()"), QString(), &e);
            full.setTop(0);
        });
    std::printf("  the plain loop in an unsandboxed state of every library: %.1f ms%s\n", fullLoop.wallNs / 1e6,
                error.isEmpty() ? "" : qPrintable(error));

    BenchBestTimes test;
    for (int round = 0; round < rounds; ++round) {
        // Timed alone, in the state the engine was opened in; its result is not compared.
        test.take([&env] {
            run(&env, QStringLiteral("bmKineticTestModel({K = {HI = 500, {0.2, 1e14, 205}, {0.5, 1e14, 213}, "
                                     "{0.3, 1e14, 221}}}, 0, 250, 2, 1000)"));
        });
    }
    std::printf("bmKineticTestModel, 3 reactions and EasyRo, 1000 steps: %.2f ms\n", test.wallNs / 1e6);
    return check.exitCode();
}
