// Mixed lithologies by the embedded basin-modelling rules.
#include "lithologyManager.h"
#include "luaEnv.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmDataManager.h"
#include "pdmProject.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Keys of the property map that tstLithology() writes into a lithology. Mixing results use text
// keys instead, so the rows in mix_data() pair the two: values stored under kRho come back under
// "rho".
const int kRho = 2, kCond = 3, kRadHeat = 5, kTsf = 6;

// Sets just the properties present in values and leaves the others unset. Lithology 3 depends on
// this to be a component without kRadHeat.
Lithology tstLithology(int id, const QMap<int, double> &values)
{
    Lithology l(id, -1, QStringLiteral("L%1").arg(id));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        l.setPhysicalPropertyValue(it.key(), it.value());
    return l;
}
} // namespace

// The macros below take one argument, and the comma in QMap<QString, double> would split it in
// two, so the type needs a name of its own.
typedef QMap<QString, double> TstMix;
// The data table keeps its cells as QVariant, so addColumn<TstMix>() and QFETCH need the type to
// be declared to the meta-type system.
Q_DECLARE_METATYPE(TstMix)

class TstLithologyMixing : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row, so no row sees what an earlier one
    // left in the manager.
    void init();
    void cleanup();
    void mix_data();
    void mix();
    void projectFunctionsHelp();

private:
    // Declared before m_manager, which holds a pointer to it: members are destroyed in reverse
    // order, so the manager goes first even without cleanup().
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_manager;
};

void TstLithologyMixing::init()
{
    m_dm.reset(new PdmDataManager());
    const PdmSharedProject project = m_dm->createShared(new PdmProject());
    m_manager.reset(new LithologyManager(m_dm.get()));
    QString error;
    m_manager->setupComponent(project, nullptr, nullptr, QString(), true, error);
    // Conductivities 2 and 8 are chosen for their easy means: with equal weights the geometric
    // mean is 4 and the harmonic mean is 3.2, so the two rules can't be confused.
    m_manager->addLithology(tstLithology(1, {{kRho, 2650}, {kCond, 2}, {kRadHeat, 1.5}, {kTsf, 7}}), true);
    m_manager->addLithology(tstLithology(2, {{kRho, 2710}, {kCond, 8}, {kRadHeat, 0.5}, {kTsf, 9}}), true);
    // Lacks kRadHeat and kTsf, which serves the row about a component without radHeat.
    m_manager->addLithology(tstLithology(3, {{kRho, 2500}, {kCond, 8}}), true);
}

void TstLithologyMixing::cleanup()
{
    // The manager was built on m_dm.get(), so it must go before the data manager.
    m_manager.reset();
    m_dm.reset();
}

void TstLithologyMixing::mix_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<bool>("layered");
    QTest::addColumn<TstMix>("expected");
    QTest::addColumn<QString>("message");
    // Density and heat are weighted arithmetic means: 0.4 * 2650 + 0.6 * 2710 = 2686 and 0.4 * 1.5
    // + 0.6 * 0.5 = 0.9. Conductivity is the weighted geometric mean, about 4.59.
    QTest::newRow("rho homogeneous") << QList<int>{1, 2} << QList<double>{0.4, 0.6} << false
                                     << TstMix{{"rho", 2686}, {"cond", std::pow(2.0, 0.4) * std::pow(8.0, 0.6)}, {"radHeat", 0.9}}
                                     << QString();
    // Layering changes only the conductivity, which becomes the weighted harmonic mean: 1 / (0.2 +
    // 0.075), about 3.64. Density and heat stay as in the homogeneous row.
    QTest::newRow("rho layered") << QList<int>{1, 2} << QList<double>{0.4, 0.6} << true
                                 << TstMix{{"rho", 2686}, {"cond", 1.0 / (0.4 / 2 + 0.6 / 8)}, {"radHeat", 0.9}} << QString();
    QTest::newRow("cond geometric") << QList<int>{1, 2} << QList<double>{0.5, 0.5} << false
                                    << TstMix{{"rho", 2680}, {"cond", 4}, {"radHeat", 1}} << QString();
    QTest::newRow("cond harmonic") << QList<int>{1, 2} << QList<double>{0.5, 0.5} << true
                                   << TstMix{{"rho", 2680}, {"cond", 3.2}, {"radHeat", 1}} << QString();
    // A property that one component lacks is left out of the result; it does not count as zero,
    // which would have given a radHeat of 0.75.
    QTest::newRow("a component lacks radHeat") << QList<int>{1, 3} << QList<double>{0.5, 0.5} << false
                                               << TstMix{{"rho", 2575}, {"cond", 4}} << QString();
    // Repeated ids are accepted and each keeps its own weight, so mixing a lithology with itself
    // gives back its own values.
    QTest::newRow("the same layer twice") << QList<int>{2, 2} << QList<double>{0.5, 0.5} << true
                                          << TstMix{{"rho", 2710}, {"cond", 8}, {"radHeat", 0.5}} << QString();
    // Together with the 1e-7 row below, this brackets the tolerance on the sum of weights: an
    // excess of 5e-13 passes and one of 1e-7 is refused.
    QTest::newRow("weights within 1e-12") << QList<int>{1, 2} << QList<double>{0.5, 0.5 + 5e-13} << false
                                          << TstMix{{"rho", 2680}, {"cond", 4}, {"radHeat", 1}} << QString();
    // On rows with a message the expected map stays empty, because mix() returns before it reads
    // it.
    QTest::newRow("weights off 1") << QList<int>{1, 2} << QList<double>{0.3, 0.6} << false << TstMix()
                                   << QString::fromUtf8("As frações das litologias não somam 1 ao misturar litologias");
    QTest::newRow("weights off by 1e-7") << QList<int>{1, 2} << QList<double>{0.5, 0.5 + 1e-7} << false << TstMix()
                                         << QString::fromUtf8("As frações das litologias não somam 1 ao misturar litologias");
    // The weights add up to 1 and the lists are equally long, so the id 77 is the only reason to
    // refuse.
    QTest::newRow("unknown id") << QList<int>{1, 77} << QList<double>{0.5, 0.5} << false << TstMix()
                                << QString::fromUtf8("Id de litologia desconhecido ao misturar litologias");
    // The single weight is 1.0, so the sum is right and only the lengths can be at fault.
    QTest::newRow("lengths differ") << QList<int>{1, 2} << QList<double>{1.0} << false << TstMix()
                                    << QString::fromUtf8("Listas de litologias e de frações de tamanhos diferentes ao "
                                                         "misturar litologias");
}

void TstLithologyMixing::mix()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<double>, weights);
    QFETCH(bool, layered);
    QFETCH(TstMix, expected);
    QFETCH(QString, message);
    // The entry put in beforehand shows two things: a failed mix leaves the map untouched, and a
    // successful one adds to it without clearing it.
    TstMix result{{"kept", 1.0}};
    QString error;
    const int statesBefore = LuaEnv::liveStates();
    const bool mixed = m_manager->mixLithologies(ids, weights, layered, result, error);
    // Each call's own state is closed, whatever the outcome.
    QCOMPARE(LuaEnv::liveStates(), statesBefore);
    QVERIFY2(mixed == message.isEmpty(), qPrintable(error));
    if (!message.isEmpty()) {
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(result, (TstMix{{"kept", 1.0}}));
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    expected.insert("kept", 1.0);
    // Compares the key sets before the values, since value() gives 0 for a missing key and an
    // extra key would go unnoticed in the loop below.
    QCOMPARE(result.keys(), expected.keys());
    // The tolerance is relative above 1 and absolute below it: about 2.7e-6 for a density of 2686,
    // and 1e-9 for a radHeat of 0.9.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(std::fabs(result.value(it.key()) - it.value()) < 1e-9 * std::max(1.0, std::fabs(it.value())), qPrintable(it.key()));
    // Lithologies 1 and 2 both carry a kTsf value, yet the mix yields no such entry.
    QVERIFY(!result.contains("t_s_f"));
}

QTEST_MAIN(TstLithologyMixing)
// The project functions' script registers its two methods with the help texts that say what they
// give (the help() of the script console shows them).
void TstLithologyMixing::projectFunctionsHelp()
{
    LuaEnv env;
    QVERIFY(env.newState(0x133));
    // The setup pushes its results on the Lua stack; the height noted here makes top + 1 the first
    // of them.
    const int top = env.top();
    QString error;
    QVERIFY2(PdmLuaSetupEnvironment(&env, m_dm->createShared(new PdmProject()), m_dm.get(), PDML_WRITE_ALL,
                                    QStringLiteral("zornaProject.lua"), PDML_NO_UNDO, &error),
             qPrintable(error));
    QVERIFY(env.top() > top);
    // Pushes a copy, because lua_setglobal() pops what it stores and the original slot is to stay
    // in place.
    lua_pushvalue(env.state(), top + 1);
    lua_setglobal(env.state(), "Topics");
    // Flattens the methods of the topic named "project" into a table from signature (m[1]) to help
    // text (m[2]), so each text can be looked up directly below.
    QVERIFY2(env.doString(QStringLiteral("ProjectHelp = {}\n"
                                         "for _, topic in ipairs(Topics) do\n"
                                         "  if topic.name == 'project' then\n"
                                         "    for _, m in ipairs(topic.methods) do ProjectHelp[m[1]] = m[2] end\n"
                                         "  end\n"
                                         "end"),
                          QStringLiteral("test"), &error),
             qPrintable(error));
    QStringList help;
    for (const char *method : {"project:formationTops()", "project:lithoProperties()"}) {
        QVERIFY2(env.doString(QStringLiteral("HelpText = ProjectHelp['%1']").arg(QLatin1String(method)),
                              QStringLiteral("test"), &error),
                 qPrintable(error));
        lua_getglobal(env.state(), "HelpText");
        // For an unregistered method the global is nil and lua_tostring() gives null, which
        // becomes a null QString, so the comparison at the end fails without a crash.
        help << QString::fromUtf8(lua_tostring(env.state(), -1));
        // Popped only after the text was copied into the QString, since Lua owns the characters
        // and may free them once the value is off the stack.
        lua_pop(env.state(), 1);
    }
    QCOMPARE(help, (QStringList{QStringLiteral("Retorna o grupo de curvas com informações globais de topos de formações."),
                                QStringLiteral("Retorna o grupo de curvas com informações globais de propriedades litológicas.")}));
}

#include "tst_lithologyMixing.moc"
