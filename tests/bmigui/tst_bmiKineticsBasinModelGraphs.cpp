// The test-model run behind the kinetics curve graphs: the model table handed to the engine,
// the checks of each component and of the composition with their messages, and the curves it
// gives back against a reference computation of the constant-heating model kept here.
#include "bmiKineticsBasinModelGraphs.h"
#include "luaSandbox.h"
#include "zornaTestUnits.h"

#include <QTest>

#include <cmath>

namespace {

// The constant-heating model on its own: the converted fraction and rate of one kinetic model
// (weight, frequency factor 1/s, energy kJ/mol per reaction) at n + 1 temperatures.
struct Reference
{
    // Parallel lists of n + 1 entries: temperature in ºC, converted fraction from 0 to 1, and the
    // fraction's rate per Myr.
    QList<double> temps, f, rate;
};

// Takes ti and tf in ºC and heatRate in ºC per Myr. Neither n nor heatRate may be zero, since both
// are divisors below. The weights are used as given, so they must add up to 1 for the fraction to
// end near 1.
Reference referenceModel(const QList<std::array<double, 3>> &reactions, double ti, double tf, double heatRate, int n)
{
    const double R = 8.3144621;
    const double myr = 3.15576e13;
    // Heating rate in kelvin per second, to match frequency factors given in 1/s.
    const double H = heatRate / myr;
    // Length of one temperature step in Myr: from 0 to 300 ºC in 100 steps at 5 ºC/Myr, each step
    // is 3 ºC and lasts 0.6 Myr.
    const double dt = ((tf - ti) / n) / heatRate;
    // Closed-form approximation of the integral of A·exp(-E/RT) over temperature up to T. T must
    // be in kelvin and above zero, and E in J/mol, so that x has no unit.
    auto integral = [&](double T, double A, double E) {
        const double x = E / (R * T);
        return T * A * (1 - (x * x + 2.334733 * x + 0.250621) / (x * x + 3.330657 * x + 1.681534)) * std::exp(-x);
    };
    Reference ref;
    // One running integral per reaction, kept across the temperature steps; all start at zero, so
    // the first fraction is exactly 0.
    QList<double> dI(reactions.size(), 0.0);
    for (int i = 0; i <= n; ++i) {
        ref.temps << ti + i * (tf - ti) / n;
        double F = 0;
        for (int r = 0; r < reactions.size(); ++r) {
            // kJ/mol becomes J/mol here because R is in J/(mol·K).
            const double A = reactions[r][1], E = reactions[r][2] * 1000;
            if (i > 0) {
                const double T1 = ref.temps[i - 1] + 273.15, T2 = ref.temps[i] + 273.15;
                // Dividing by H turns the integral over temperature into one over time. Adding the
                // differences step by step leaves the integral from ti to the current temperature.
                dI[r] += (integral(T2, A, E) - integral(T1, A, E)) / H;
            }
            // Each reaction is first order: it has converted 1 - exp(-dI) of its own share,
            // independently of the others.
            F += reactions[r][0] * (1 - std::exp(-dI[r]));
        }
        ref.f << F;
        // Backward difference over the step just taken. The first point has no predecessor, so its
        // rate is set to 0.
        ref.rate << (i == 0 ? 0.0 : (F - ref.f[i - 1]) / dt);
    }
    return ref;
}

// The tolerance is absolute, about 1e-6, while the reference b is at most 1 in size, and relative
// above that. So fractions are compared absolutely, and a large rate gets a proportionally larger
// margin. A NaN on either side fails the comparison.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)) + 1e-12;
}

// A Lua table as text with sorted keys, numbers with 6 significant digits.
QString dump(lua_State *L, int index)
{
    // lua_type is used because lua_isnumber would also accept a string that reads as a number;
    // this way 1 and "1" dump differently.
    if (lua_type(L, index) == LUA_TNUMBER)
        return QString::number(lua_tonumber(L, index), 'g', 6);
    if (lua_type(L, index) == LUA_TSTRING)
        return QStringLiteral("\"%1\"").arg(QString::fromUtf8(lua_tostring(L, index)));
    if (lua_type(L, index) != LUA_TTABLE)
        return QStringLiteral("?");
    // A relative index would point at something else once the key and value are pushed below, so
    // it is made absolute first: -1 with one item on the stack becomes 1.
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    // Lua does not define the order of a table walk, so the map sorts the entries to make the text
    // comparable. The keys sort as text: "1" comes before "HI", and "10" would come before "2".
    QMap<QString, QString> entries;
    lua_pushnil(L);
    while (lua_next(L, index)) {
        // A numeric key must not go through lua_tostring, which converts the stack slot in place
        // and would confuse the next lua_next.
        const QString key = lua_type(L, -2) == LUA_TNUMBER ? QString::number(lua_tointeger(L, -2))
                                                           : QString::fromUtf8(lua_tostring(L, -2));
        // The value is on top of the stack, so its absolute index is the current top; nested
        // tables recurse the same way.
        entries.insert(key, dump(L, lua_gettop(L)));
        // Drops the value but keeps the key, from which lua_next continues.
        lua_pop(L, 1);
    }
    QStringList parts;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value();
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

typedef QList<BmiKineticsCompInfo> Comps;

} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name. The slots go from the
// model table alone, through the checks and the computed curves, to inputs refused although the
// composition is sound.
class TstBmiKineticsBasinModelGraphs : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other slots; a failure here makes Qt Test skip them all.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    void modelTable_data();
    void modelTable();
    void checks_data();
    void checks();
    void curves_data();
    void curves();
    void engineRefuses_data();
    void engineRefuses();
};

// A component is given as name, colour, proportion in % and frequency factor. Its table maps an
// activation energy to a row's proportion in % and factor. The value -99999 stands for a missing
// number.
void TstBmiKineticsBasinModelGraphs::modelTable_data()
{
    QTest::addColumn<bool>("perComponent");
    QTest::addColumn<Comps>("comps");
    QTest::addColumn<BmiKineticsDataTables>("tables");
    QTest::addColumn<QString>("dumped");
    // With perComponent false the rows' own factors are used and the component's 5e14 is ignored.
    // Rows come out by ascending energy, as {proportion / 100, factor, energy}, so 200 precedes
    // 210 although it was entered second.
    QTest::newRow("one component, factors per row")
        << false << Comps{{"A", "#ff0000", 100, 5e14}}
        << BmiKineticsDataTables{{"A", {{210, {40, 1e14}}, {200, {60, 2e14}}}}}
        << "{comp_1={1={1=0.6,2=2e+14,3=200},2={1=0.4,2=1e+14,3=210},HI=600}}";
    // With perComponent true the component's factor replaces that of its rows, so the missing row
    // factor of B does no harm. Two components also bring the "kinetics" list, with proportions as
    // weights: 40 % becomes 0.4.
    QTest::newRow("two components, factor per component")
        << true << Comps{{"A", "#ff0000", 40, 5e14}, {"B", "#00ff00", 60, 7e13}}
        << BmiKineticsDataTables{{"A", {{200, {100, 1e14}}}}, {"B", {{220, {100, -99999}}}}}
        << "{comp_1={1={1=1,2=5e+14,3=200},HI=600},comp_2={1={1=1,2=7e+13,3=220},HI=600},"
           "kinetics={1={model=\"comp_1\",name=\"A\",weight=0.4},2={model=\"comp_2\",name=\"B\",weight=0.6},HI=600}}";
    // B becomes comp_1 because numbering counts valid components only. With a single one left
    // there is no "kinetics" list, as in the first row.
    QTest::newRow("an invalid component is left out and renumbers the rest")
        << false << Comps{{"X", "#ff0000", -99999, 5e14}, {"B", "#00ff00", 100, 7e13}}
        << BmiKineticsDataTables{{"X", {{200, {100, 1e14}}}}, {"B", {{220, {100, 3e13}}}}}
        << "{comp_1={1={1=1,2=3e+13,3=220},HI=600}}";
}

void TstBmiKineticsBasinModelGraphs::modelTable()
{
    QFETCH(bool, perComponent);
    QFETCH(Comps, comps);
    QFETCH(BmiKineticsDataTables, tables);
    QFETCH(QString, dumped);
    SandboxedLuaEnv env(LuaSandboxProfile::Content);
    lua_State *L = env.state();
    // buildModelData fills the table on top of the stack and must leave it there, since the dump
    // below reads index -1.
    lua_newtable(L);
    QString error;
    // Either result is accepted here, but a refusal has to come with a message; the content of the
    // table is judged by the dump.
    QVERIFY2(BmiKineticsBasinModelGraphs::buildModelData(L, perComponent, 600, comps, tables, error) ||
                 !error.isEmpty(),
             qPrintable(error));
    QCOMPARE(dump(L, -1), dumped);
}

// The expected message is the whole text, in order, with each entry starting with a line break and
// a dash. Success does not imply an empty message.
void TstBmiKineticsBasinModelGraphs::checks_data()
{
    QTest::addColumn<bool>("perComponent");
    QTest::addColumn<Comps>("comps");
    QTest::addColumn<BmiKineticsDataTables>("tables");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    const BmiKineticsDataTable full{{200, {100, 1e14}}};
    QTest::newRow("sound") << false << Comps{{"A", "#f00", 100, 1e14}} << BmiKineticsDataTables{{"A", full}} << true
                           << "";
    // 49.95 + 50 = 99.95: a sum 0.05 short of 100 still counts as complete, without a warning.
    QTest::newRow("rows 99.95 accepted")
        << false << Comps{{"A", "#f00", 100, 1e14}}
        << BmiKineticsDataTables{{"A", {{200, {49.95, 1e14}}, {210, {50, 1e14}}}}} << true << "";
    // 50.2 + 50 = 100.2 is too far off. The only component then becomes invalid, which brings the
    // two messages on the composition as well.
    QTest::newRow("rows 100.2 refused")
        << false << Comps{{"A", "#f00", 100, 1e14}}
        << BmiKineticsDataTables{{"A", {{200, {50.2, 1e14}}, {210, {50, 1e14}}}}} << false
        << "\n- A soma das proporções do componente \"A\" não é igual a 100%."
           "\n- A soma das proporções dos componentes válidos não é igual a 100%.\n- Não há componentes válidos.";
    // X is left out with a warning, but A alone makes 100 %, so the run succeeds and the message
    // still tells about X.
    QTest::newRow("missing proportion beside a sound composition")
        << false << Comps{{"X", "#f00", -99999, 1e14}, {"A", "#0f0", 100, 1e14}}
        << BmiKineticsDataTables{{"X", full}, {"A", full}} << true << "\n- A proporção do componente \"X\" não é válida.";
    // With perComponent true the valid factor in the row does not stand in for the missing one of
    // the component.
    QTest::newRow("missing component factor")
        << true << Comps{{"A", "#f00", 100, -99999}} << BmiKineticsDataTables{{"A", full}} << false
        << "\n- O fator de frequência do componente \"A\" não é válido."
           "\n- A soma das proporções dos componentes válidos não é igual a 100%.\n- Não há componentes válidos.";
    // The reverse case: with perComponent false the component's 1e14 does not fill in for the row.
    QTest::newRow("missing row factor")
        << false << Comps{{"A", "#f00", 100, 1e14}} << BmiKineticsDataTables{{"A", {{200, {100, -99999}}}}} << false
        << "\n- O componente \"A\" não aprensenta todos os valores de fator de frequência na tabela de energia de "
           "ativação.\n- A soma das proporções dos componentes válidos não é igual a 100%.\n- Não há componentes "
           "válidos.";
    // A component without a table is reported like one whose rows add up to something other than
    // 100 %.
    QTest::newRow("no rows") << false << Comps{{"A", "#f00", 100, 1e14}} << BmiKineticsDataTables{} << false
                             << "\n- A soma das proporções do componente \"A\" não é igual a 100%."
                                "\n- A soma das proporções dos componentes válidos não é igual a 100%."
                                "\n- Não há componentes válidos.";
    // Both components are sound by themselves, but 30 + 50 = 80. The closing entry then names the
    // valid ones instead of saying there are none.
    QTest::newRow("valid ones add up to 80")
        << false << Comps{{"A", "#f00", 30, 1e14}, {"B", "#0f0", 50, 1e14}}
        << BmiKineticsDataTables{{"A", full}, {"B", full}} << false
        << "\n- A soma das proporções dos componentes válidos não é igual a 100%.\n- Componente(s) válido(s): A, B.";
}

void TstBmiKineticsBasinModelGraphs::checks()
{
    QFETCH(bool, perComponent);
    QFETCH(Comps, comps);
    QFETCH(BmiKineticsDataTables, tables);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    BmiKineticsBasinModelGraphs graphs(PdmSharedProject(), nullptr);
    QMap<QString, BmiKineticsBasinModelGraphs::Curve> results;
    QList<double> temps;
    QString error;
    // The numbers are 0 to 300 ºC, 5 ºC/Myr, a hydrogen index of 600 and 10 steps.
    QCOMPARE(graphs.runScriptLua(perComponent, 0, 300, 5, 600, 10, comps, tables, results, temps, error), ok);
    QCOMPARE(error, message);
    // 10 steps give 11 temperatures; a refused run must leave the list empty.
    QCOMPARE(temps.size(), ok ? 11 : 0);
}

void TstBmiKineticsBasinModelGraphs::curves_data()
{
    QTest::addColumn<Comps>("comps");
    QTest::addColumn<BmiKineticsDataTables>("tables");
    QTest::addColumn<double>("heatRate");
    QTest::addColumn<int>("n");
    QTest::newRow("one component, two reactions")
        << Comps{{"A", "#f00", 100, 1e14}} << BmiKineticsDataTables{{"A", {{205, {40, 1e14}}, {215, {60, 2e14}}}}}
        << 5.0 << 100;
    // The rows of each component add up to 100 % on their own; the shares 40 and 60 must not show
    // in the curves. At 2 ºC/Myr and 60 steps, a step is 5 ºC and 2.5 Myr.
    QTest::newRow("two components, each its own curve")
        << Comps{{"A", "#f00", 40, 1e14}, {"B", "#0f0", 60, 1e14}}
        << BmiKineticsDataTables{{"A", {{200, {100, 1e14}}}}, {"B", {{230, {50, 3e14}}, {240, {50, 3e14}}}}} << 2.0
        << 60;
}

void TstBmiKineticsBasinModelGraphs::curves()
{
    QFETCH(Comps, comps);
    QFETCH(BmiKineticsDataTables, tables);
    QFETCH(double, heatRate);
    QFETCH(int, n);
    BmiKineticsBasinModelGraphs graphs(PdmSharedProject(), nullptr);
    QMap<QString, BmiKineticsBasinModelGraphs::Curve> results;
    QList<double> temps;
    QString error;
    // perComponent has to be false here because the reference below takes the factors from the
    // rows.
    QVERIFY2(graphs.runScriptLua(false, 0, 300, heatRate, 600, n, comps, tables, results, temps, error),
             qPrintable(error));
    QCOMPARE(temps.size(), n + 1);
    QCOMPARE(results.size(), comps.size());
    for (const BmiKineticsCompInfo &c : std::as_const(comps)) {
        QList<std::array<double, 3>> reactions;
        const BmiKineticsDataTable table = tables.value(c.name);
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            reactions.append({it->proportion / 100, it->freqFact, it.key()});
        // The reference does not get the hydrogen index of 600: the curves hold fractions, which
        // do not depend on it.
        const Reference ref = referenceModel(reactions, 0, 300, heatRate, n);
        const BmiKineticsBasinModelGraphs::Curve curve = results.value(c.name);
        // A component missing from the results would give an empty curve, so this check must
        // precede the indexed reads below.
        QCOMPARE(curve.size(), n + 1);
        for (int i = 0; i <= n; ++i) {
            QVERIFY2(near(temps[i], ref.temps[i]), qPrintable(QString::number(i)));
            QVERIFY2(near(curve[i].first, ref.f[i]),
                     qPrintable(QStringLiteral("%1 F %2 %3").arg(i).arg(curve[i].first).arg(ref.f[i])));
            QVERIFY2(near(curve[i].second, ref.rate[i]),
                     qPrintable(QStringLiteral("%1 rate %2 %3").arg(i).arg(curve[i].second).arg(ref.rate[i])));
        }
        // Not weighted by the component's share: each rises to (nearly) all of its kerogen.
        QCOMPARE(curve.first().first, 0.0);
        // By 300 ºC the reactions chosen in the rows are practically complete, so the last
        // fraction must lie just below or at 1.
        QVERIFY(curve.last().first > 0.99 && curve.last().first <= 1.0);
    }
}

// An empty temperature range makes the step zero, and a zero heating rate would make the time per
// step infinite.
void TstBmiKineticsBasinModelGraphs::engineRefuses_data()
{
    QTest::addColumn<double>("ti");
    QTest::addColumn<double>("tf");
    QTest::addColumn<double>("heatRate");
    QTest::newRow("no range") << 300.0 << 300.0 << 5.0;
    QTest::newRow("no heating") << 0.0 << 300.0 << 0.0;
}

void TstBmiKineticsBasinModelGraphs::engineRefuses()
{
    QFETCH(double, ti);
    QFETCH(double, tf);
    QFETCH(double, heatRate);
    BmiKineticsBasinModelGraphs graphs(PdmSharedProject(), nullptr);
    QMap<QString, BmiKineticsBasinModelGraphs::Curve> results;
    QList<double> temps;
    QString error;
    // The composition is sound, one component with one full row, so the refusal can only be due to
    // the range or the heating rate.
    QVERIFY(!graphs.runScriptLua(false, ti, tf, heatRate, 600, 10, {{"A", "#f00", 100, 1e14}},
                                 {{"A", {{200, {100, 1e14}}}}}, results, temps, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(temps.isEmpty());
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(TstBmiKineticsBasinModelGraphs)
#include "tst_bmiKineticsBasinModelGraphs.moc"
