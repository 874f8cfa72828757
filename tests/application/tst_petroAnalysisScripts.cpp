// The embedded petrophysical analysis run headless on a fixture well: the equations against
// their textbook forms, the per-zone steps, the checks of pdmMain and the sandbox.

#include "petroFixture.h"

#include <QTest>

#include <QDataStream>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

const double kNa = -999.0;

double clip01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// Textbook forms, written independently of the scripts' algebra.
double textbookArchie(double a, double m, double rw, double rt, double phi)
{
    return std::sqrt(a * rw / (rt * std::pow(phi, m)));
}
// Simandoux with m = n = 2: phi^2 Sw^2 / (a Rw) + Vsh Sw / Rsh = 1 / Rt.
double textbookSimandoux(double a, double rw, double rt, double phi, double vsh, double rsh)
{
    const double qa = phi * phi / (a * rw), qb = vsh / rsh, qc = -1.0 / rt;
    return (-qb + std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
}
// Indonesia: 1 / sqrt(Rt) = (Vsh^(1 - Vsh/2) / sqrt(Rsh) + phi^(m/2) / sqrt(a Rw)) Sw.
double textbookIndonesia(double a, double m, double rw, double rt, double phi, double vsh, double rsh)
{
    return (1.0 / std::sqrt(rt)) / (std::pow(vsh, 1.0 - vsh / 2.0) / std::sqrt(rsh) + std::pow(phi, m / 2.0) / std::sqrt(a * rw));
}
// Dual water with Swb = Vsh, Rwb = Rsh, n = 2, giving the effective saturation.
double textbookDualWater(double a, double m, double rw, double rt, double phi, double vsh, double rsh)
{
    const double qa = std::pow(phi, m) / (a * rw);
    const double qb = std::pow(phi, m) / a * vsh * (1.0 / rsh - 1.0 / rw);
    const double swt = (-qb + std::sqrt(qb * qb + 4.0 * qa / rt)) / (2.0 * qa);
    return (swt - vsh) / (1.0 - vsh);
}

// What the analysis stores, simulated zone by zone over -999 tables, with the closed forms.
struct PetroOracle
{
    int n = 0;
    QVector<double> depth;
    QMap<QString, QVector<double>> out;

    QVector<double> &get(const QString &name)
    {
        if (!out.contains(name))
            out.insert(name, QVector<double>(n, kNa));
        return out[name];
    }
    static double fin(double v) { return std::isfinite(v) ? v : kNa; }

    void zone(int first, int last, const QVariantMap &p)
    {
        auto has = [&p](const char *k) { return p.contains(QLatin1String(k)); };
        auto v = [&p](const char *k) { return p.value(QLatin1String(k)).toDouble(); };
        auto in = [](const char *name, int i) { return PetroTstWell::inputValue(QLatin1String(name), i); };
        if (has("GRMA") && has("GRSH"))
            for (int i = first; i <= last; ++i)
                get("VSHGR")[i] = fin((in("GR", i) - v("GRMA")) / (v("GRSH") - v("GRMA")));
        if (has("SPMA") && has("SPSH"))
            for (int i = first; i <= last; ++i)
                get("VSHSP")[i] = fin((in("SP", i) - v("SPMA")) / (v("SPSH") - v("SPMA")));
        if (has("RMA") && has("RSH"))
            for (int i = first; i <= last; ++i) {
                const double rt = in("RT", i);
                get("VSHRT")[i] = fin(std::pow(v("RSH") / rt * (v("RMA") - rt) / (v("RMA") - v("RSH")), 0.5));
            }
        QList<QString> estimates;
        for (const char *e : {"VSHGR", "VSHSP", "VSHRT"})
            if (out.contains(QLatin1String(e)))
                estimates << QLatin1String(e);
        if (!estimates.isEmpty())
            for (int i = first; i <= last; ++i) {
                double low = std::numeric_limits<double>::infinity();
                for (const QString &e : estimates)
                    if (out[e][i] != kNa)
                        low = std::min(low, out[e][i]);
                get("VSH")[i] = std::isinf(low) ? kNa : clip01(low);
            }
        const double k = has("DTSH") ? std::max(v("DTSH") / 100.0, 1.0) : 1.0;
        if (has("RHOMA") && has("RHOF")) {
            for (int i = first; i <= last; ++i)
                get("PHID")[i] = fin((in("RHOB", i) - v("RHOMA")) / (v("RHOF") - v("RHOMA")));
            if (out.contains("VSH") && has("RHOSH")) {
                const double phidsh = (v("RHOSH") - v("RHOMA")) / (v("RHOF") - v("RHOMA"));
                for (int i = first; i <= last; ++i)
                    get("PHIDE")[i] = out["VSH"][i] == kNa ? kNa : out["PHID"][i] - phidsh * out["VSH"][i];
            }
        }
        if (has("DTMA") && has("DTSH") && has("DTF")) {
            const double dtma = v("DTMA"), dtf = v("DTF"), dtsh = v("DTSH");
            for (int i = first; i <= last; ++i)
                get("PHIS")[i] = (in("DT", i) - dtma) / (dtf - dtma) / k;
            if (out.contains("VSH")) {
                const double phissh = (dtsh - dtma) / (dtf - dtma) / k;
                for (int i = first; i <= last; ++i) {
                    const double vsh = out["VSH"][i];
                    if (vsh == kNa) {
                        get("PHISHR")[i] = kNa;
                        get("PHISE")[i] = kNa;
                        continue;
                    }
                    // Raymer-Hunt-Gardner 1/dt = (1-phi)^2/dtma + phi/dtf solved for phi.
                    const double dtc = in("DT", i) - vsh * (dtsh - dtma);
                    const double qa = 1.0 / dtma, qb = 1.0 / dtf - 2.0 / dtma, qc = 1.0 / dtma - 1.0 / dtc;
                    get("PHISHR")[i] = fin((-qb - std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa));
                    get("PHISE")[i] = out["PHIS"][i] - phissh * vsh;
                }
            }
        }
        QList<QString> porosities;
        for (const char *e : {"PHISE", "PHIDE", "PHISHR"})
            if (out.contains(QLatin1String(e)))
                porosities << QLatin1String(e);
        if (!porosities.isEmpty())
            for (int i = first; i <= last; ++i) {
                double sum = 0.0;
                int count = 0;
                for (const QString &e : porosities)
                    if (out[e][i] != kNa) {
                        sum += out[e][i];
                        ++count;
                    }
                get("PHIE")[i] = count ? sum / count : kNa;
            }
        if (has("TF") && has("RW") && has("TRW")) {
            const double bottom = depth.last();
            for (int i = first; i <= last; ++i) {
                const double t = 25.0 + (v("TF") - 25.0) * depth[i] / bottom;
                get("RW")[i] = v("RW") * (v("TRW") + 21.5) / (t + 21.5);
            }
        }
        const QString eq = p.value("SatEq").toString().contains("Simandoux,Laminar,Dual Water,Indonesia,Simandoux")
                               ? QStringLiteral("simandoux")
                               : QStringLiteral("archie");
        if (out.contains("RW") && out.contains("PHIE")) {
            for (int i = first; i <= last; ++i) {
                const double phie = out["PHIE"][i], rw = out["RW"][i], vsh = out.value("VSH").value(i, kNa);
                double sw = kNa;
                // Only physical inputs give a saturation; a pure shale is wet all the same.
                if (phie != kNa && rw > 0.0 && in("RT", i) > 0.0) {
                    if (eq == QLatin1String("archie") && phie > 0.0)
                        sw = fin(textbookArchie(v("a"), v("m"), rw, in("RT", i), phie));
                    else if (eq != QLatin1String("archie") && vsh == 1.0)
                        sw = 1.0;
                    else if (eq != QLatin1String("archie") && vsh != kNa && phie > 0.0)
                        sw = fin(textbookSimandoux(v("a"), rw, in("RT", i), phie, vsh, v("RSH")));
                }
                get("SW")[i] = sw == kNa ? kNa : clip01(sw);
            }
        }
        if (out.contains("VSH") && out.contains("PHIE") && out.contains("SW")) {
            double sum = 0.0;
            for (int i = first; i <= last; ++i) {
                const double vsh = out["VSH"][i], phie = out["PHIE"][i], sw = out["SW"][i];
                double flag = kNa;
                if (vsh != kNa && phie != kNa && sw != kNa)
                    flag = (vsh <= v("VSHMAX") && phie >= v("PHIMIN") && sw <= v("SWMAX")) ? 1.0 : 0.0;
                get("PAYFLAG")[i] = flag;
                if (flag == 1.0)
                    sum += i > first ? depth[i] - depth[i - 1] : 0.0;
                else
                    sum = 0.0;
                get("NETPAY")[i] = flag == kNa ? kNa : sum;
            }
        }
    }
};

// Rows of the fixture's index inside [top, base] m.
QPair<int, int> rowsOf(double top, double base)
{
    return qMakePair(int(std::ceil((top - 1000.0) / 0.5 - 1e-9)), int(std::floor((base - 1000.0) / 0.5 + 1e-9)));
}

QVector<double> curveValues(const PdmSharedCurveGroup &group, const QString &name)
{
    QVector<double> values;
    const PdmSharedNumericCurve curve = pdmCast<PdmNumericCurve>(group ? group->curve(name) : PdmSharedCurve());
    if (!curve)
        return values;
    curve->loadData();
    for (int i = 0; i < int(curve->size()); ++i)
        values.append(curve->value(i));
    return values;
}

QVariantMap zoneBParams()
{
    QVariantMap p = petroTstParams();
    p.remove("GRMA");
    p["DTSH"] = 120.0;
    p["RW"] = 0.03;
    p["TF"] = 90.0;
    p["SatEq"] = QStringLiteral("Archie,Simandoux,Laminar,Dual Water,Indonesia,Simandoux");
    return p;
}

// The analysis environment over the fixture, without a run.
bool preparedRead(SandboxedLuaEnv *env, PetroTstWell &w, QString *error, int rights = PDML_READ_ONLY)
{
    return petroPrepareEnvironment(env, w.project, w.dm, rights, PDML_NO_UNDO, error);
}

} // namespace

class tst_PetroAnalysisScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void equations_data();
    void equations();
    void laminarResidual();
    void steps_data();
    void steps();
    void saturationCases_data();
    void saturationCases();
    void textHelpers();
    void twoZonesAgainstClosedForms();
    void printedLines();
    void secondRunGetsSuffix();
    void nothingComputed();
    void mainErrors_data();
    void mainErrors();
    void nonFiniteNeverPay();
    void nonPhysicalInputsNeverPay_data();
    void nonPhysicalInputsNeverPay();
    void indexStoredUpward();
    void bottomDepthNotPositive();
    void naDepthInsideZone();
    void numbersIgnoreLocale();
    void sandbox_data();
    void sandbox();
};

void tst_PetroAnalysisScripts::initTestCase()
{
    // As the program does once its application object exists.
    std::setlocale(LC_NUMERIC, "C");
    pdmLuaLibReset();
}

void tst_PetroAnalysisScripts::cleanup()
{
    std::setlocale(LC_NUMERIC, "C");
}

// Each equation of the scripts called on the worked example, against the textbook value.
void tst_PetroAnalysisScripts::equations_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<double>("expected");
    QTest::newRow("archie 0.25") << "sw.equations.archie(1, 2, 20, 0.2, 0.05)" << textbookArchie(1, 2, 0.05, 20, 0.2);
    QTest::newRow("archie a 0.81") << "sw.equations.archie(0.81, 2, 10, 0.25, 0.03)"
                                   << textbookArchie(0.81, 2, 0.03, 10, 0.25);
    QTest::newRow("simandoux") << "sw.equations.simandoux(1, 2, 20, 0.2, 0.05, 0.2, 2)"
                               << textbookSimandoux(1, 0.05, 20, 0.2, 0.2, 2);
    QTest::newRow("simandoux ignores m") << "sw.equations.simandoux(1, 2.5, 20, 0.2, 0.05, 0.2, 2)"
                                         << textbookSimandoux(1, 0.05, 20, 0.2, 0.2, 2);
    QTest::newRow("indonesia") << "sw.equations.indonesia(1, 2, 20, 0.2, 0.05, 0.2, 2)"
                               << textbookIndonesia(1, 2, 0.05, 20, 0.2, 0.2, 2);
    QTest::newRow("indonesia m 2.2") << "sw.equations.indonesia(1, 2.2, 20, 0.2, 0.05, 0.2, 2)"
                                     << textbookIndonesia(1, 2.2, 0.05, 20, 0.2, 0.2, 2);
    QTest::newRow("dual water") << "sw.equations['dual water'](1, 2, 20, 0.2, 0.05, 0.2, 2)"
                                << textbookDualWater(1, 2, 0.05, 20, 0.2, 0.2, 2);
    QTest::newRow("dual water m 2.2") << "sw.equations['dual water'](1, 2.2, 20, 0.2, 0.05, 0.2, 2)"
                                      << textbookDualWater(1, 2.2, 0.05, 20, 0.2, 0.2, 2);
    // The check values of the worked example, as printed by hand.
    QTest::newRow("archie by hand") << "sw.equations.archie(1, 2, 20, 0.2, 0.05)" << 0.25;
}

void tst_PetroAnalysisScripts::equations()
{
    QFETCH(QString, call);
    QFETCH(double, expected);
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    SandboxedLuaEnv env;
    QString error;
    QVERIFY2(preparedRead(&env, w, &error), qPrintable(error));
    LuaStackGuard guard(&env);
    QVERIFY2(env.doString("local sw = require('sw') return " + call, "t", &error), qPrintable(error));
    const double got = env.toVariant(LuaEnv::PopValue).toDouble();
    QVERIFY2(std::fabs(got - expected) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    // The published check values of the worked example (six digits).
    static const QMap<QString, double> published = {{"simandoux", 0.195194}, {"indonesia", 0.210842},
                                                    {"dual water", 0.207300}};
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (published.contains(tag))
        QVERIFY(std::fabs(got - published.value(tag)) < 5e-7);
}

// The laminar equation has no textbook form: its own closed form and the residual of
// 1/RT = t1 SW^2 + t2 SW.
void tst_PetroAnalysisScripts::laminarResidual()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    SandboxedLuaEnv env;
    QString error;
    QVERIFY2(preparedRead(&env, w, &error), qPrintable(error));
    LuaStackGuard guard(&env);
    QVERIFY2(env.doString("return require('sw').equations.laminar(1, 2, 20, 0.2, 0.05, 0.2, 2)", "t", &error),
             qPrintable(error));
    const double sw = env.toVariant(LuaEnv::PopValue).toDouble();
    const double t1 = 0.2 * 0.2 / (1 * 0.05 * (1 - 0.04)), t2 = 0.04 / 2;
    const double closed = (-t2 + std::sqrt(t2 * t2 + 4 * t1 / 20)) / (2 * t1);
    QVERIFY(std::fabs(sw - closed) < 1e-12);
    QVERIFY(std::fabs(t1 * sw * sw + t2 * sw - 1.0 / 20) < 1e-12);
    QVERIFY(std::fabs(sw - 0.233243) < 5e-7);
}

// One zone over the whole well with a single point of interest: the first row's inputs are
// overwritten so that each step meets its worked example.
void tst_PetroAnalysisScripts::steps_data()
{
    QTest::addColumn<QString>("input");    // the curve set at row 0 ("" for none)
    QTest::addColumn<double>("value");
    QTest::addColumn<QVariantMap>("params"); // replaced parameters
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("expected");
    const QVariantMap none;
    QTest::newRow("VSHGR linear index") << "GR" << 60.0 << none << "VSHGR" << 0.4;
    QTest::newRow("VSHSP linear index") << "SP" << -40.0 << none << "VSHSP" << 0.5;
    QTest::newRow("VSHRT") << "RT" << 5.0 << none << "VSHRT" << std::sqrt(2.0 / 5.0 * 45.0 / 48.0);
    QTest::newRow("PHID") << "RHOB" << 2.40 << none << "PHID" << (2.40 - 2.65) / (1.0 - 2.65);
    QTest::newRow("PHIS") << "DT" << 80.0 << none << "PHIS" << 24.5 / 133.5;
    QTest::newRow("PHIS compaction") << "DT" << 80.0 << QVariantMap{{"DTSH", 120.0}} << "PHIS" << 24.5 / 133.5 / 1.2;
    QTest::newRow("PHISHR at the matrix") << "DT" << 55.5 << QVariantMap{{"GRMA", 30.0}, {"SPMA", -80.0}}
                                          << "PHISHR" << 0.0;
    QTest::newRow("RW at TF 25") << "" << 0.0 << QVariantMap{{"TF", 25.0}, {"TRW", 60.0}} << "RW"
                                 << 0.05 * (60.0 + 21.5) / 46.5;
}

void tst_PetroAnalysisScripts::steps()
{
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(QVariantMap, params);
    QFETCH(QString, output);
    QFETCH(double, expected);
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    if (!input.isEmpty())
        w.curves.value(input)->replace(0, value);
    QVariantMap p = petroTstParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        p[it.key()] = it.value();
    w.addZone("A", 1000.0, 1100.0, p);
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error + run.printed));
    const QVector<double> values = curveValues(w.result(), output);
    QCOMPARE(values.size(), 201);
    QVERIFY2(std::fabs(values.first() - expected) < 1e-9, qPrintable(QString::number(values.first(), 'g', 17)));
}

// The equation chosen by its repeated name, the parameters each equation needs, and a shaly
// point whose shale volume is 1.
void tst_PetroAnalysisScripts::saturationCases_data()
{
    QTest::addColumn<QString>("equations");
    QTest::addColumn<bool>("withM");
    QTest::addColumn<bool>("pureShaleAtRow0");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<QString>("method");
    const QString all = QStringLiteral("Archie,Simandoux,Laminar,Dual Water,Indonesia");
    QTest::newRow("dual water needs m") << all + ",Dual Water" << false << false << false << "";
    QTest::newRow("simandoux without m") << all + ",Simandoux" << false << false << true << "simandoux";
    QTest::newRow("laminar without m") << all + ",Laminar" << false << false << true << "laminar";
    QTest::newRow("archie needs m") << all << false << false << false << "";
    QTest::newRow("indonesia at VSH 1") << all + ",Indonesia" << true << true << true << "indonesia";
    QTest::newRow("unknown name") << QStringLiteral("Outra") << true << false << true << "outra";
    // Blanks after the commas are not part of the names.
    QTest::newRow("blanks after commas") << "Archie, Simandoux, Laminar, Dual Water, Indonesia, Simandoux" << true
                                         << false << true << "simandoux";
    QTest::newRow("choice appended to a spaced list") << "Archie, Simandoux, Laminar, Dual Water, Indonesia,Laminar"
                                                      << true << false << true << "laminar";
    QTest::newRow("blanks around the only name") << "  Dual Water " << true << false << true << "dual water";
}

void tst_PetroAnalysisScripts::saturationCases()
{
    QFETCH(QString, equations);
    QFETCH(bool, withM);
    QFETCH(bool, pureShaleAtRow0);
    QFETCH(bool, computed);
    QFETCH(QString, method);
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    if (pureShaleAtRow0) {
        // Every estimate 1 at row 0 (RT equals RSH there).
        w.curves.value("GR")->replace(0, 120.0);
        w.curves.value("SP")->replace(0, 0.0);
    }
    QVariantMap p = petroTstParams();
    p["SatEq"] = equations;
    if (!withM)
        p.remove("m");
    w.addZone("A", 1000.0, 1050.0, p);
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    const PdmSharedCurve sw = w.result()->curve("SW");
    QCOMPARE(bool(sw), computed);
    if (!sw)
        return;
    QCOMPARE(sw->description(), QStringLiteral("Saturação de água na formação. Calculada utilizando o método *%1*.").arg(method));
    const QVector<double> values = curveValues(w.result(), "SW");
    if (pureShaleAtRow0)
        QCOMPARE(values.at(0), 1.0);
    // An unknown equation is named in a line of its own; a known one is not.
    const QString unknown =
        QStringLiteral("Equação de saturação desconhecida (%1) na zona A: a saturação de água não será calculada.");
    QCOMPARE(run.printed.contains(unknown.arg(method)), method == QLatin1String("outra"));
    if (method == QLatin1String("outra"))
        QVERIFY(!values.contains(0.5) && values.count(kNa) == values.size());
    else
        QVERIFY(values.count(kNa) < values.size());
    for (double v : values)
        QVERIFY(v == kNa || (v >= 0.0 && v <= 1.0));
}

// The text helpers of the scripts: the repeated name of a list and the print levels.
void tst_PetroAnalysisScripts::textHelpers()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    SandboxedLuaEnv env;
    QString error;
    QVERIFY2(preparedRead(&env, w, &error), qPrintable(error));
    QString printed;
    env.redirectPrint(petroTstCollect, &printed, QStringLiteral("print"));
    LuaStackGuard guard(&env);
    QVERIFY2(env.doString("local s = require('strUtils') "
                          "local a = s.getDuplicate('Archie,Simandoux,Laminar,Dual Water,Indonesia') "
                          "local b = s.getDuplicate('Archie,Simandoux,,Laminar,Simandoux,Archie') "
                          "local c = s.getDuplicate(' Archie , Simandoux,  , Laminar,Simandoux ') "
                          "local d = table.concat(s.split(' a, b ,,c ', ','), '|') "
                          "s.print('DEBUG: a') s.setPrintLevel('INFO') s.print('DEBUG: b') s.print('INFO: c') "
                          "s.setPrintLevel('') s.print('INFO: d') s.print(' + X: e', 1) "
                          "return a .. '|' .. b .. '|' .. c .. '|' .. d",
                          "t", &error),
             qPrintable(error));
    QCOMPARE(env.toVariant(LuaEnv::PopValue).toString(), QStringLiteral("Archie|Simandoux|Simandoux|a|b|c"));
    QCOMPARE(printed, QStringLiteral("DEBUG: a\nINFO: c\n + X: e 1\n"));
}

// Two overlapping zones, added to the well in the reverse of their depth order, with different
// parameters and equations: every output at every row against the closed forms.
void tst_PetroAnalysisScripts::twoZonesAgainstClosedForms()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    w.addZone("B", 1040.0, 1100.0, zoneBParams());
    w.addZone("A", 1000.0, 1050.0, petroTstParams());
    w.addZone("C", 2000.0, 2100.0, petroTstParams()); // not chosen
    PetroTstRun run(w, {"A", "B"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error + run.printed));
    PetroOracle oracle;
    oracle.n = 201;
    for (int i = 0; i < 201; ++i)
        oracle.depth.append(1000.0 + 0.5 * i);
    const QPair<int, int> a = rowsOf(1000.0, 1050.0), b = rowsOf(1040.0, 1100.0);
    oracle.zone(a.first, a.second, petroTstParams());
    oracle.zone(b.first, b.second, zoneBParams());
    const PdmSharedCurveGroup result = w.result();
    QVERIFY(result);
    QStringList names = result->curves().keys();
    QStringList expectedNames = oracle.out.keys();
    std::sort(expectedNames.begin(), expectedNames.end());
    QCOMPARE(names, expectedNames);
    for (const QString &name : expectedNames) {
        const QVector<double> got = curveValues(result, name);
        const QVector<double> want = oracle.out.value(name);
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(std::fabs(got[i] - want[i]) < 1e-9,
                     qPrintable(QStringLiteral("%1[%2]: %3 != %4").arg(name).arg(i).arg(got[i], 0, 'g', 17).arg(want[i], 0, 'g', 17)));
    }
    // Outputs carry their units, semantics and descriptions; the index is a copy.
    const PdmSharedNumericCurve sw = pdmCast<PdmNumericCurve>(result->curve("SW"));
    QCOMPARE(sw->semantic()->tag(), QStringLiteral("saturation"));
    QCOMPARE(sw->description(), QStringLiteral("Saturação de água na formação. Calculada utilizando o método *archie*."));
    QCOMPARE(pdmCast<PdmNumericCurve>(result->curve("NETPAY"))->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(pdmCast<PdmNumericCurve>(result->curve("VSH"))->semantic()->tag(), QStringLiteral("shalevolume"));
    const PdmSharedNumericIndex copy = pdmCast<PdmNumericIndex>(result->index());
    QVERIFY(copy && copy != w.index);
    QCOMPARE(copy->name(), QStringLiteral("DEPT"));
    QCOMPARE(copy->numValues(), 201);
    // Some pay and some non-pay: the cut-offs are exercised.
    const QVector<double> flags = curveValues(result, "PAYFLAG");
    QVERIFY(flags.contains(1.0) && flags.contains(0.0));
}

void tst_PetroAnalysisScripts::printedLines()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    w.addZone("A", 1000.0, 1050.0, petroTstParams());
    w.addZone("Fora", 3000.0, 3100.0, petroTstParams());
    w.addZone("Um", 1010.0, 1010.3, petroTstParams());
    PetroTstRun run(w, {"A", "Fora", "Um"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    const QStringList lines = run.printed.split('\n');
    for (const char *line :
         {"Zona \"Fora\" inválida: profundidade definida fora dos limites do grupo de curvas.",
          "Zona inválida: zona possui tamanho nulo.", "----------------------------------",
          "  Análise petrofísica de perfis.  ", " Limites do indice: 1000 : 1100 (m)",
          " | zona | limite inicial | limite final | unidade", "   A    1000    1050    m",
          " + VSHGR: argilosidade a partir de Gamma-Ray", " + VSHSP: argilosidade a partir de Potencial Espontâneo",
          " + VSHRT: argilosidade a partir do perfil Resistividade Profunda", " + VSH: argilosidade resultante",
          " + PHID: porosidade densidade", " + PHIDE: porosidade densidade efetiva", " + PHIS: porosidade sônica",
          " + PHISHR: porosidade sônica Hunt-Raymer", " + PHISE: porosidade sônica efetiva",
          " + PHIE: porosidade efetiva", " + RW: resistividade da água da formação", " + SW: saturação de água",
          " + PAYFLAG : pontos com recurso recuperável", " + NETPAY : volume de recurso recuperável",
          "Grupo de curvas \"Analysis::RUN1\" resultante da análise encontra-se no poço."})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    QVERIFY(!run.printed.contains("DEBUG:"));
    QVERIFY(!run.printed.contains("INFO:"));
    // Announced once each, although two steps could have made them.
    QCOMPARE(lines.count(" + VSH: argilosidade resultante"), 1);
}

void tst_PetroAnalysisScripts::secondRunGetsSuffix()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    w.addZone("A", 1000.0, 1050.0, petroTstParams());
    PetroTstRun first(w, {"A"}, w.inputs());
    QVERIFY2(first.ok, qPrintable(first.error));
    PetroTstRun second(w, {"A"}, w.inputs());
    QVERIFY2(second.ok, qPrintable(second.error));
    int analysis = 0;
    QString secondName;
    for (const PdmCurveGroupHandle &handle : w.well->curveGroups())
        if (handle.data()->name().startsWith("Analysis::RUN1")) {
            ++analysis;
            secondName = handle.data()->name();
        }
    QCOMPARE(analysis, 2);
    QVERIFY(secondName != "Analysis::RUN1");
    QVERIFY(second.printed.contains(QStringLiteral("Grupo de curvas \"%1\" resultante").arg(secondName)));
}

void tst_PetroAnalysisScripts::nothingComputed()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    w.addZone("A", 1000.0, 1050.0, QVariantMap{{"SatEq", "Archie"}});
    const int groups = w.well->curveGroups().size();
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(run.printed.contains("Esta análise não produziu nenhum resultado a partir dos dados selecionados."));
    QCOMPARE(w.well->curveGroups().size(), groups);
}

void tst_PetroAnalysisScripts::mainErrors_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("well") << "wellName = 'W9'" << "Poço W9 inexistente no projeto.";
    QTest::newRow("empty inputs") << "inputCurveNames = nil" << "Dados de entrada vazios.";
    QTest::newRow("no curve") << "inputCurveNames = {X = 'RUN1'}" << "Nenhuma curva selecionada para análise.";
    QTest::newRow("two groups") << "inputCurveNames = {GR = 'RUN1', RT = 'RUN2'}"
                                << "Todas as curvas selecionadas para análise devem pertencer a um mesmo grupo de curvas.";
    QTest::newRow("index in seconds") << "project:well('W1'):curveGroup('RUN1'):index():setUnit('s')"
                                      << "As curvas selecionadas para análise devem pertencer a grupo de curvas de índice "
                                         "numérico. Além disso, este índice deve ter unidade compatível com dados de "
                                         "profundidade.";
    QTest::newRow("no valid zone") << "zoneNamesTable = {'Fora'}" << "Não foram selecionadas zonas válidas para a análise.";
    QTest::newRow("no zone") << "zoneNamesTable = {}" << "Não foram selecionadas zonas válidas para a análise.";
    QTest::newRow("semantics") << "project:well('W1'):curveGroup('RUN1'):curve('GR'):setSemantic('') "
                                  "inputCurveNames = {GR = 'RUN1'}"
                               << "Falha ao validar semântica das curvas selecionadas. Curvas não foram identificadas "
                                  "como válidas para a análise petrofísica.";
}

void tst_PetroAnalysisScripts::mainErrors()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    // A second group whose RT has the name of the first group's.
    w.addSecondGroup("RT", "ohm.m");
    w.addZone("A", 1000.0, 1050.0, petroTstParams());
    w.addZone("Fora", 3000.0, 3100.0, petroTstParams());
    PetroTstRun run(w, {"A"}, w.inputs(), nullptr, [&setup](LuaEnv *env) {
        QString error;
        QVERIFY2(env->doString(setup, "setup", &error), qPrintable(error));
    });
    QVERIFY(run.prepared);
    QVERIFY(!run.ok);
    QCOMPARE(run.error, message);
    QVERIFY(!w.result());
}

// A point whose resistivity is negative (an undeclared -999.25 NA read as a value) or whose
// porosity is negative with m 2.2 computes a NaN saturation: it is stored -999 and never pay.
void tst_PetroAnalysisScripts::nonFiniteNeverPay()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    w.curves.value("RT")->setNaValue(false, 0.0);
    w.curves.value("RT")->replace(4, -999.25);
    QVariantMap p = petroTstParams();
    p["m"] = 2.2;
    p["VSHMAX"] = 1.0;
    p["PHIMIN"] = -1.0;
    p["SWMAX"] = 1.0;
    w.addZone("A", 1000.0, 1050.0, p);
    // Row 10: a density above the matrix and a transit time below it give a negative porosity.
    w.curves.value("RHOB")->replace(10, 3.2);
    w.curves.value("DT")->replace(10, 50.0);
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    const PdmSharedCurveGroup result = w.result();
    QVERIFY(curveValues(result, "PHIE").at(10) < 0.0);
    for (int row : {4, 10}) {
        QCOMPARE(curveValues(result, "SW").at(row), kNa);
        QCOMPARE(curveValues(result, "PAYFLAG").at(row), kNa);
        QCOMPARE(curveValues(result, "NETPAY").at(row), kNa);
    }
    // The cut-offs pass everything else: finite neighbours are pay.
    QCOMPARE(curveValues(result, "PAYFLAG").at(5), 1.0);
}

// Every equation: a point whose resistivity is negative (an undeclared -999.25 read as a value)
// or zero, or whose effective porosity is negative, gets no saturation and is never pay, even
// with cut-offs that let everything else through.
void tst_PetroAnalysisScripts::nonPhysicalInputsNeverPay_data()
{
    QTest::addColumn<QString>("equations");
    const QString all = QStringLiteral("Archie,Simandoux,Laminar,Dual Water,Indonesia");
    QTest::newRow("archie") << all;
    QTest::newRow("simandoux") << all + ",Simandoux";
    QTest::newRow("laminar") << all + ",Laminar";
    QTest::newRow("dual water") << all + ",Dual Water";
    QTest::newRow("indonesia") << all + ",Indonesia";
}

void tst_PetroAnalysisScripts::nonPhysicalInputsNeverPay()
{
    QFETCH(QString, equations);
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    const PdmSharedNumericCurve rt = w.curves.value("RT");
    rt->setNaValue(false, 0.0);
    rt->replace(4, -999.25);
    rt->replace(7, 0.0);
    // Row 10: a density above the matrix and a transit time below it give a negative porosity.
    w.curves.value("RHOB")->replace(10, 3.2);
    w.curves.value("DT")->replace(10, 50.0);
    QVariantMap p = petroTstParams();
    p["SatEq"] = equations;
    p["VSHMAX"] = 1.0;
    p["PHIMIN"] = -1.0;
    p["SWMAX"] = 1.0;
    w.addZone("A", 1000.0, 1050.0, p);
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    const PdmSharedCurveGroup result = w.result();
    QVERIFY(curveValues(result, "PHIE").at(10) < 0.0);
    for (int row : {4, 7, 10}) {
        QCOMPARE(curveValues(result, "SW").at(row), kNa);
        QCOMPARE(curveValues(result, "PAYFLAG").at(row), kNa);
        QCOMPARE(curveValues(result, "NETPAY").at(row), kNa);
    }
    // Their neighbours are pay, and the net pay runs again from the point before.
    QCOMPARE(curveValues(result, "PAYFLAG").at(5), 1.0);
    QCOMPARE(curveValues(result, "NETPAY").at(5), 0.5);
    QCOMPARE(curveValues(result, "NETPAY").at(6), 1.0);
}

// An index stored upward (1100 m down to 1000 m, as logged while pulling out): the temperature
// grows to TF at the deepest point, not at the last row, and the net pay accumulates as the
// depth increases, never negative.
void tst_PetroAnalysisScripts::indexStoredUpward()
{
    PetroTstWell w(201, 1100.0, -0.5);
    QVERIFY2(w.ready, qPrintable(w.error));
    const QVariantMap p = petroTstParams();
    w.addZone("A", 990.0, 1110.0, p);
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    const PdmSharedCurveGroup result = w.result();
    QVERIFY(result);
    const QVector<double> rw = curveValues(result, "RW");
    const QVector<double> flag = curveValues(result, "PAYFLAG");
    const QVector<double> netpay = curveValues(result, "NETPAY");
    QCOMPARE(rw.size(), 201);
    QCOMPARE(netpay.size(), 201);
    const auto depth = [](int i) { return 1100.0 - 0.5 * i; };
    double sum = 0.0;
    double most = 0.0;
    for (int i = 200; i >= 0; --i) {
        const double t = 25.0 + (p.value("TF").toDouble() - 25.0) * depth(i) / 1100.0;
        const double want = p.value("RW").toDouble() * (p.value("TRW").toDouble() + 21.5) / (t + 21.5);
        QVERIFY2(std::fabs(rw.at(i) - want) < 1e-9, qPrintable(QStringLiteral("RW[%1]").arg(i)));
        if (flag.at(i) == 1.0)
            sum += i == 200 ? 0.0 : depth(i) - depth(i + 1);
        else
            sum = 0.0;
        const double expected = flag.at(i) == kNa ? kNa : sum;
        QVERIFY2(std::fabs(netpay.at(i) - expected) < 1e-9,
                 qPrintable(QStringLiteral("NETPAY[%1]: %2 != %3").arg(i).arg(netpay.at(i)).arg(expected)));
        most = std::max(most, netpay.at(i));
    }
    // Runs of several pay points exist, so the accumulation is seen.
    QVERIFY(most >= 1.0);
}

// An index that ends at 0 m: no temperature gradient, so no RW, SW or pay, with a line.
void tst_PetroAnalysisScripts::bottomDepthNotPositive()
{
    PetroTstWell w(201, -100.0, 0.5);
    QVERIFY2(w.ready, qPrintable(w.error));
    w.addZone("A", -100.0, -50.0, petroTstParams());
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY(run.printed.contains(
        "Profundidade final do índice inválida (0): resistividade da água e saturação não serão calculadas."));
    const PdmSharedCurveGroup result = w.result();
    QVERIFY(result && result->curve("PHIE"));
    QVERIFY(!result->curve("RW") && !result->curve("SW") && !result->curve("PAYFLAG"));
}

// NA depths inside a zone and at the last row: no raw Lua error; those rows get no RW, SW or
// NETPAY step, and the bottom is the last valid depth.
void tst_PetroAnalysisScripts::naDepthInsideZone()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    PdmNumericVector *depths = w.index->dataVector();
    depths->setNaValue(true, -999.25);
    depths->replace(200, -999.25);
    depths->replace(20, -999.25);
    QVariantMap p = petroTstParams();
    p["VSHMAX"] = 1.0;
    p["PHIMIN"] = -1.0;
    p["SWMAX"] = 1.0;
    w.addZone("A", 1000.0, 1050.0, p);
    PetroTstRun run(w, {"A"}, w.inputs());
    QVERIFY2(run.ok, qPrintable(run.error));
    const PdmSharedCurveGroup result = w.result();
    QCOMPARE(curveValues(result, "RW").at(20), kNa);
    QCOMPARE(curveValues(result, "SW").at(20), kNa);
    QCOMPARE(curveValues(result, "NETPAY").at(20), kNa);
    // Bottom 1099.5 m: the gradient of TF 80 over it.
    const double t = 25.0 + (80.0 - 25.0) * 1000.0 / 1099.5;
    QVERIFY(std::fabs(curveValues(result, "RW").at(0) - 0.05 * 46.5 / (t + 21.5)) < 1e-12);
    // Pay resumes after the gap without the thickness across it.
    QCOMPARE(curveValues(result, "NETPAY").at(21), 0.0);
    QCOMPARE(curveValues(result, "NETPAY").at(22), 0.5);
}

namespace {

const char kLocaleChildOut[] = "ZORNA_TST_LOCALE_OUT";

// The analysis with text parameters, its curves and printed lines; the numeric locale from the
// environment during the run when asked (the unit database is read in C, as the program does).
bool localeRun(QMap<QString, QVector<double>> *out, QString *printed, QString *error, bool environmentLocale = false)
{
    PetroTstWell w;
    if (!w.ready) {
        *error = w.error;
        return false;
    }
    QVariantMap p = petroTstParams();
    p["a"] = QStringLiteral("0.81"); // typed as text
    p["m"] = QStringLiteral("2.15");
    w.addZone("A", 1000.0, 1050.0, p);
    if (environmentLocale) {
        std::setlocale(LC_NUMERIC, "");
        if (QByteArray(std::localeconv()->decimal_point) != ",") {
            *error = QStringLiteral("LC_NUMERIC from LANG has no decimal comma");
            return false;
        }
    }
    PetroTstRun r(w, {"A"}, w.inputs());
    std::setlocale(LC_NUMERIC, "C");
    if (!r.ok) {
        *error = r.error;
        return false;
    }
    for (const QString &name : w.result()->curves().keys())
        out->insert(name, curveValues(w.result(), name));
    *printed = r.printed;
    return true;
}

enum class LocaleState { Ready, NoLocaledef, Failed };

// A pt_BR.UTF-8 for the child: the system's, or one compiled with localedef into the folder
// with LOCPATH pointing there (a fresh system has none installed).
LocaleState ptBrLocale(QTemporaryDir *folder, QProcessEnvironment *env, QString *why)
{
    const bool installed = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") != nullptr;
    std::setlocale(LC_NUMERIC, "C");
    if (installed)
        return LocaleState::Ready;
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        return LocaleState::NoLocaledef;
    if (!QFileInfo::exists(QStringLiteral("/usr/share/i18n/locales/pt_BR"))) {
        *why = QStringLiteral("/usr/share/i18n/locales/pt_BR missing: install the locales package (scripts/setup.sh)");
        return LocaleState::Failed;
    }
    QProcess compile;
    compile.setProcessChannelMode(QProcess::MergedChannels);
    compile.start(localedef, {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                              folder->filePath(QStringLiteral("pt_BR.UTF-8"))});
    // localedef exits 1 on warnings alone; the compiled folder is what counts.
    if (!compile.waitForFinished(120000)
        || !QFileInfo::exists(folder->filePath(QStringLiteral("pt_BR.UTF-8/LC_NUMERIC")))) {
        *why = QStringLiteral("localedef failed: ") + QString::fromLocal8Bit(compile.readAll());
        return LocaleState::Failed;
    }
    env->insert(QStringLiteral("LOCPATH"), folder->path());
    return LocaleState::Ready;
}

} // namespace

// Lua reads and writes numbers in the C form under any process locale: a child run under
// LANG=pt_BR.UTF-8 with the decimal comma in LC_NUMERIC gives the same bits as one in C.
void tst_PetroAnalysisScripts::numbersIgnoreLocale()
{
    const QByteArray childOut = qgetenv(kLocaleChildOut);
    if (!childOut.isEmpty()) {
        // The child: Lua runs with the decimal comma of LANG in LC_NUMERIC.
        QMap<QString, QVector<double>> out;
        QString printed, error;
        QVERIFY2(localeRun(&out, &printed, &error, true), qPrintable(error));
        QFile file(QString::fromLocal8Bit(childOut));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream stream(&file);
        stream << out << printed;
        return;
    }
    QMap<QString, QVector<double>> inC, inLocale;
    QString printedC, printedLocale, error;
    QVERIFY2(localeRun(&inC, &printedC, &error), qPrintable(error));
    QVERIFY(inC.contains("SW"));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString why;
    const LocaleState state = ptBrLocale(&folder, &env, &why);
    if (state == LocaleState::NoLocaledef)
        QSKIP("no pt_BR.UTF-8 locale and no localedef to compile one: the decimal comma run did not happen");
    QVERIFY2(state == LocaleState::Ready, qPrintable(why));
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8"));
    const QString outFile = folder.filePath(QStringLiteral("child.bin"));
    env.insert(QLatin1String(kLocaleChildOut), outFile);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("numbersIgnoreLocale")});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray log = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, log.constData());
    QFile file(outFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), log.constData());
    QDataStream stream(&file);
    stream >> inLocale >> printedLocale;
    QCOMPARE(stream.status(), QDataStream::Ok);

    // The printed lines too (the zone limits).
    QCOMPARE(printedLocale, printedC);
    QCOMPARE(inLocale.keys(), inC.keys());
    for (const QString &name : inC.keys())
        QVERIFY2(inLocale[name].size() == inC[name].size()
                     && memcmp(inC[name].constData(), inLocale[name].constData(), sizeof(double) * inC[name].size()) == 0,
                 qPrintable(name));
}

void tst_PetroAnalysisScripts::sandbox_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("io") << "return io == nil";
    QTest::newRow("os") << "return os == nil";
    QTest::newRow("os.execute") << "return not pcall(function() os.execute('touch zorna_x') end)";
    QTest::newRow("debug") << "return debug == nil and package == nil";
    QTest::newRow("loaders") << "return load == nil and loadstring == nil and loadfile == nil";
    QTest::newRow("environments") << "return getfenv == nil and setfenv == nil and collectgarbage == nil";
    QTest::newRow("dofile outside") << "return not pcall(dofile, '../x.lua') and not pcall(dofile, '/etc/passwd')";
    QTest::newRow("require outside") << "return not pcall(require, '../../zornaProject')";
    QTest::newRow("bytecode") << "return string.dump == nil";
}

void tst_PetroAnalysisScripts::sandbox()
{
    QFETCH(QString, code);
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    SandboxedLuaEnv env;
    QString error;
    QVERIFY2(preparedRead(&env, w, &error, PDML_WRITE_ALL), qPrintable(error));
    LuaStackGuard guard(&env);
    QVERIFY2(env.doString(code, "t", &error), qPrintable(error));
    QCOMPARE(env.toVariant(LuaEnv::PopValue).toBool(), true);
    QVERIFY(!QFile::exists("zorna_x"));
    // A runaway loop ends at the budget instead of hanging.
    env.setInstructionLimit(1000000);
    QVERIFY(!env.doString("while true do end", "t", &error));
}

QTEST_MAIN(tst_PetroAnalysisScripts)
#include "tst_petroAnalysisScripts.moc"
