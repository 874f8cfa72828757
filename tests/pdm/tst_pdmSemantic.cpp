/*
 * Checks PdmSemantic, an object with a tag, data type, unit category and place in a father-child
 * tree, together with the free functions that test values, curve types and units against it.
 * Typical tests build a semantic with a non-zero id, which gives a clean state, attach a recorder,
 * call a setter and then compare the stored value, the state bits and the signals in order. Tests
 * that need units rely on the database that initTestCase loads once, and skip themselves if that
 * failed. Tree tests work on shared pointers, because setFather needs the object's own pointer
 * next to the father's.
 */
#include "pdmSemantic.h"
#include "unitManager.h"

#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Records the signals of one semantic, in emission order.
class SemanticRecorder
{
public:
    // The lambdas write into this recorder, so it must not outlive its place in memory; the
    // QObject member also makes it impossible to copy. Attach it after the set-up, since it sees
    // only later signals.
    explicit SemanticRecorder(PdmSemantic *s)
    {
        QObject::connect(s, &PdmSemantic::nameChanged, &m_context,
                         [this](const QString &old) { events << "nameChanged:" + old; });
        QObject::connect(s, &PdmSemantic::tagChanged, &m_context,
                         [this](const QString &old) { events << "tagChanged:" + old; });
        QObject::connect(s, &PdmSemantic::mnemOptionsChanged, &m_context,
                         [this](const QStringList &old) {
                             // The old list is joined with commas, so an empty old list leaves
                             // nothing after the colon.
                             events << "mnemOptionsChanged:" + old.join(QLatin1Char(','));
                         });
        QObject::connect(s, &PdmSemantic::fatherChanged, &m_context,
                         [this]() { events << "fatherChanged"; });
        QObject::connect(s, &PdmSemantic::scriptChanged, &m_context,
                         [this]() { events << "scriptChanged"; });
        QObject::connect(s, &PdmBaseObject::stateChanged, &m_context,
                         [this]() { events << "stateChanged"; });
        QObject::connect(s, &PdmBaseObject::objectChanged, &m_context,
                         [this]() { events << "objectChanged"; });
    }
    // Public so that a test can compare it and clear it between steps.
    QStringList events;

private:
    // Context of the connections. Declared after events and therefore destroyed first, which cuts
    // the connections while the list still exists.
    QObject m_context;
};

// Turns a setter name from a table row into the call, so one test covers many setters. An unknown
// name fails the test. The QTest macros return only from this helper, so the caller's own
// comparisons still run afterwards.
void applySetter(PdmSemantic *s, const QString &setter, const QVariant &arg)
{
    if (setter == "setName")
        s->setName(arg.toString());
    else if (setter == "setDescription")
        s->setDescription(arg.toString());
    else if (setter == "setDataType")
        QVERIFY(s->setDataType(arg.toInt()));
    else if (setter == "setTag")
        s->setTag(arg.toString());
    else if (setter == "setMnemOptions")
        s->setMnemOptions(arg.toStringList());
    else if (setter == "setUnitAdjustScript")
        s->setUnitAdjustScript(arg.toString());
    else if (setter == "setReferenceCount")
        s->setReferenceCount(arg.toInt());
    else if (setter == "setSystemUseOnly")
        s->setSystemUseOnly(arg.toBool());
    else if (setter == "setCreatedByUser")
        s->setCreatedByUser(arg.toBool());
    else
        QFAIL(qPrintable("unknown setter " + setter));
}

// The counterpart of applySetter, keyed by the same names. A setter added to the table needs a
// branch in both; without one here the result is an invalid QVariant.
QVariant storedValue(const PdmSemantic *s, const QString &setter)
{
    if (setter == "setName")
        return s->name();
    if (setter == "setDescription")
        return s->description();
    if (setter == "setDataType")
        return s->dataType();
    if (setter == "setTag")
        return s->tag();
    if (setter == "setMnemOptions")
        return s->mnemOptions();
    if (setter == "setUnitAdjustScript")
        return s->unitAdjustScript();
    if (setter == "setReferenceCount")
        return s->referenceCount();
    if (setter == "setSystemUseOnly")
        return s->systemUseOnly();
    if (setter == "setCreatedByUser")
        return s->createdByUser();
    return QVariant();
}

// Uses the tag as the name too. The default id 1 is non-zero, so the object starts with a clean
// state; tests with several semantics pass different ids.
PdmSharedSemantic makeSemantic(const QString &tag, int dataType = 0, quint32 id = 1)
{
    return PdmSharedSemantic(new PdmSemantic(tag, dataType, tag, false, false, 1, PdmId(id)));
}

// Keeps the order of the child list, so comparisons check the order as well as the membership.
QStringList childTags(const PdmSharedSemantic &s)
{
    QStringList tags;
    for (const PdmSharedSemantic &c : s->children())
        tags << c->tag();
    return tags;
}

} // namespace

class TestPdmSemantic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction();
    void normalizeAssociationType_data();
    void normalizeAssociationType();
    void setters_data();
    void setters();
    void mnemonicNormalisation_data();
    void mnemonicNormalisation();
    void mnemonicListOrderCounts();

    void referenceCountLocks_data();
    void referenceCountLocks();
    void categoryChangeClearsDefaultUnit();
    void defaultUnit_data();
    void defaultUnit();
    void defaultUnitSameSymbolUnchanged();

    void fatherMoves();
    void fatherCycleRefused_data();
    void fatherCycleRefused();
    void fatherWithForeignSelfRefused();
    void treeIsReleased();
    void originIgnored();

    void isValueOfType_data();
    void isValueOfType();
    void fitsCurveType_data();
    void fitsCurveType();
    void fitsUnit_data();
    void fitsUnit();

private:
    // Stays false when the unit database could not be loaded, which makes the unit tests skip
    // instead of fail.
    bool m_units = false;
    // Filled by UnitManager::init on failure and shown in the skip message.
    QString m_unitError;
};

// The unit manager is one instance for the whole process, so it is initialised only if that has
// not happened yet. A failure is remembered rather than reported, so the tests without units still
// run. ZORNA_CONFIG_DIR has to be defined by the build as a string literal, since QStringLiteral
// accepts nothing else.
void TestPdmSemantic::initTestCase()
{
    UnitManager &units = UnitManager::instance();
    if (!units.isInitialised())
        m_units = units.init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                             QStringLiteral("pdmUnits.lua"), false, &m_unitError);
    else
        m_units = true;
}

// A macro and not a function, because QSKIP returns from the function it stands in: inside a
// helper it would leave only the helper. Put it before the first use of units in a test slot.
#define REQUIRE_UNITS()                                                                          \
    if (!m_units)                                                                                \
    QSKIP(qPrintable("unit database not available: " + m_unitError))

// Looks at a fresh object from both sides: what the constructor takes from its arguments, and
// which fields it leaves empty.
void TestPdmSemantic::construction()
{
    PdmSemantic s(QStringLiteral("Raio gama"), 2, QStringLiteral("  GR "), true, true, 1, PdmId());
    QCOMPARE(s.name(), QStringLiteral("Raio gama"));
    QCOMPARE(s.dataType(), 2);
    QCOMPARE(s.tag(), QStringLiteral("  GR ")); // the constructor stores the tag as given
    QVERIFY(s.systemUseOnly());
    QVERIFY(s.createdByUser());
    QCOMPARE(s.associationType(), 1);
    // Built with an empty id, the semantic starts with state 0x80000000. The one below, built with
    // id 12, starts at 0.
    QCOMPARE(s.state(), quint32(0x80000000u));
    QVERIFY(s.description().isEmpty());
    QVERIFY(s.unitCategory().isEmpty());
    QVERIFY(s.defaultUnit().symbol().isEmpty());
    QVERIFY(s.mnemOptions().isEmpty());
    QVERIFY(s.unitAdjustScript().isEmpty());
    QVERIFY(s.father().isNull());
    QVERIFY(s.children().isEmpty());
    QCOMPARE(s.referenceCount(), 0);
    QVERIFY(!s.isRegistered());

    PdmSemantic stored(QStringLiteral("Densidade"), 2, QStringLiteral("rhob"), false, false, 0,
                       PdmId(12));
    QCOMPARE(stored.state(), quint32(0));
    QCOMPARE(stored.id(), PdmId(12));
}

// Only 1 is kept; the other values tried, 0, 2 and -1, all become 0.
void TestPdmSemantic::normalizeAssociationType_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void TestPdmSemantic::normalizeAssociationType()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(PdmSemantic::normalizeAssociationType(value), expected);
}

// A row holds the setter's name, its argument, the value expected back, the exact state afterwards
// and the signals in order. Rows that set an equal value expect state 0 and no signals.
void TestPdmSemantic::setters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QStringList>("events");

    // The common pair for a change. Name and tag signals come before it, mnemonic and script
    // signals after it, which is why the rows add their own signal on different sides.
    const QStringList changed{"stateChanged", "objectChanged"};
    // Start: name "Raio gama", data type 2, tag "gr", flags false, clean state.
    QTest::newRow("name") << "setName" << QVariant("Raio gama total") << QVariant("Raio gama total")
                          << quint32(0x10) << (QStringList{"nameChanged:Raio gama"} + changed);
    QTest::newRow("name same") << "setName" << QVariant("Raio gama") << QVariant("Raio gama")
                               << quint32(0) << QStringList();
    QTest::newRow("description") << "setDescription" << QVariant("Medida da radioatividade")
                                 << QVariant("Medida da radioatividade") << quint32(0x20)
                                 << changed;
    QTest::newRow("data type") << "setDataType" << QVariant(3) << QVariant(3) << quint32(0x40)
                               << changed;
    QTest::newRow("data type same") << "setDataType" << QVariant(2) << QVariant(2) << quint32(0)
                                    << QStringList();
    // The tag is trimmed and lower-cased before it is stored, unlike in the constructor. The
    // signal carries the old tag, "gr".
    QTest::newRow("tag trimmed, lower case")
        << "setTag" << QVariant(" RHOB ") << QVariant("rhob") << quint32(0x80)
        << (QStringList{"tagChanged:gr"} + changed);
    // The comparison comes after the normalisation: " GR " becomes "gr", which is already stored,
    // so nothing happens.
    QTest::newRow("tag in stored form again") << "setTag" << QVariant(" GR ") << QVariant("gr")
                                              << quint32(0) << QStringList();
    // Both entries become "gr" and both are kept, so duplicates are not merged.
    QTest::newRow("mnemonics") << "setMnemOptions" << QVariant(QStringList{" GR ", "Gr"})
                               << QVariant(QStringList{"gr", "gr"}) << quint32(0x200)
                               << (changed + QStringList{"mnemOptionsChanged:"});
    QTest::newRow("script trimmed")
        << "setUnitAdjustScript" << QVariant("  function(s, m, u, c) return nil end \n")
        << QVariant("function(s, m, u, c) return nil end") << quint32(0x2000)
        << (changed + QStringList{"scriptChanged"});
    // Trimming leaves an empty text, which equals the initial script, so no bit is set.
    QTest::newRow("blank script is no script") << "setUnitAdjustScript" << QVariant(" \n ")
                                               << QVariant("") << quint32(0) << QStringList();
    QTest::newRow("reference count") << "setReferenceCount" << QVariant(3) << QVariant(3)
                                     << quint32(0x1000) << changed;
    QTest::newRow("system use only") << "setSystemUseOnly" << QVariant(true) << QVariant(true)
                                     << quint32(0x4000) << changed;
    QTest::newRow("system use only same") << "setSystemUseOnly" << QVariant(false)
                                          << QVariant(false) << quint32(0) << QStringList();
    QTest::newRow("created by user") << "setCreatedByUser" << QVariant(true) << QVariant(true)
                                     << quint32(0x8000) << changed;
}

// The start values here must match the ones the rows assume, or the rows that expect no change
// would see one.
void TestPdmSemantic::setters()
{
    QFETCH(QString, setter);
    QFETCH(QVariant, argument);
    QFETCH(QVariant, stored);
    QFETCH(quint32, bits);
    QFETCH(QStringList, events);

    PdmSemantic s(QStringLiteral("Raio gama"), 2, QStringLiteral("gr"), false, false, 1, PdmId(7));
    // Guards the later check: since the state starts at 0, the final state consists of just the
    // bits set by this one call.
    QCOMPARE(s.state(), quint32(0));
    SemanticRecorder recorder(&s);
    applySetter(&s, setter, argument);
    QCOMPARE(storedValue(&s, setter), stored);
    QCOMPARE(s.state(), bits);
    QCOMPARE(recorder.events, events);
}

// Plain mnemonics are trimmed and lower-cased as a whole. Patterns of the form re{...} are treated
// in parts, because the case of their body carries meaning.
void TestPdmSemantic::mnemonicNormalisation_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("stored");
    // Order and repetition survive: " GR ", "GrC", "gr" is stored as gr, grc, gr.
    QTest::newRow("plain") << QStringList{" GR ", "GrC", "gr"} << QStringList{"gr", "grc", "gr"};
    QTest::newRow("scoped plain") << QStringList{"LAS::DT "} << QStringList{"las::dt"};
    // A pattern keeps its case: lower-casing \D, \S or \W would reverse what it matches.
    QTest::newRow("pattern body kept") << QStringList{" re{\\D+X} "}
                                       << QStringList{"re{\\D+X}"};
    // Only the scope before the double colon is lower-cased: LAS becomes las, while DT\S* stays as
    // written.
    QTest::newRow("pattern scope lower-cased") << QStringList{"re{LAS::DT\\S*}"}
                                               << QStringList{"re{las::DT\\S*}"};
    // The prefix is recognised in capitals too and stored in lower case, with the body D.*
    // unchanged.
    QTest::newRow("prefix in capitals") << QStringList{"RE{D.*}"} << QStringList{"re{D.*}"};
    // The closing brace is missing, so this is plain text, and being trimmed and lower-case
    // already it comes out the same.
    QTest::newRow("not a pattern") << QStringList{"re{abc"} << QStringList{"re{abc"};
}

void TestPdmSemantic::mnemonicNormalisation()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, stored);
    PdmSemantic s(QStringLiteral("x"), 0, QStringLiteral("x"), false, false, 1, PdmId(1));
    s.setMnemOptions(input);
    QCOMPARE(s.mnemOptions(), stored);
}

// Two lists with the same mnemonics in another order are different lists.
void TestPdmSemantic::mnemonicListOrderCounts()
{
    PdmSemantic s(QStringLiteral("x"), 0, QStringLiteral("x"), false, false, 1, PdmId(1));
    s.setMnemOptions({"gr", "sgr"});
    s.maskState(0);
    SemanticRecorder recorder(&s);
    s.setMnemOptions({"SGR", "GR"});
    QCOMPARE(s.mnemOptions(), (QStringList{"sgr", "gr"}));
    QCOMPARE(s.state(), quint32(0x200));
    // The old list is reported in its own order, gr before sgr.
    QCOMPARE(recorder.events,
             (QStringList{"stateChanged", "objectChanged", "mnemOptionsChanged:gr,sgr"}));
    recorder.events.clear();
    // Normalises to sgr, gr, which is what is stored now, so no signal may follow.
    s.setMnemOptions({" sgr", "gr "});
    QVERIFY(recorder.events.isEmpty());
}

// While a semantic is referenced, its data type and unit category are locked. Asking for the value
// it already has is still answered with true.
void TestPdmSemantic::referenceCountLocks_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("result");
    QTest::newRow("other data type") << "setDataType" << "1" << false;
    QTest::newRow("same data type") << "setDataType" << "2" << true;
    QTest::newRow("other category") << "setUnitCategory" << "m" << false;
    // This is the form in which the category kg/m3 is stored.
    QTest::newRow("same category, same symbol") << "setUnitCategory" << "m-3.kg" << true;
    // g/cm3 differs from kg/m3 only by a factor, so it names the same category and is no change.
    QTest::newRow("same category, another unit") << "setUnitCategory" << "g/cm3" << true;
}

void TestPdmSemantic::referenceCountLocks()
{
    REQUIRE_UNITS();
    QFETCH(QString, setter);
    QFETCH(QString, argument);
    QFETCH(bool, result);

    PdmSemantic s(QStringLiteral("Densidade"), 2, QStringLiteral("rhob"), false, false, 1,
                  PdmId(3));
    // The category is given as an ordinary unit and stored in base units: kg/m3 becomes m-3.kg.
    QVERIFY(s.setUnitCategory(QStringLiteral("kg/m3")));
    QCOMPARE(s.unitCategory(), QStringLiteral("m-3.kg"));
    QVERIFY(s.setDefaultUnit(Unit(QStringLiteral("g/cm3"), true)));
    // Set only after the category and the default unit, since a count above zero would refuse the
    // category.
    s.setReferenceCount(2);
    s.maskState(0);
    SemanticRecorder recorder(&s);

    const bool r = setter == "setDataType" ? s.setDataType(argument.toInt())
                                           : s.setUnitCategory(argument);
    QCOMPARE(r, result);
    // These checks hold for accepted rows as well as refused ones: no row asks for something both
    // new and allowed, so value, default unit, state and signals must all stay as they were.
    QCOMPARE(s.dataType(), 2);
    QCOMPARE(s.unitCategory(), QStringLiteral("m-3.kg"));
    QCOMPARE(s.defaultUnit().symbol(), QStringLiteral("g/cm3"));
    QCOMPARE(s.state(), quint32(0));
    QVERIFY(recorder.events.isEmpty());
}

// A default unit belongs to its category, so changing the category must drop it. No reference
// count is set here, so the change itself is allowed.
void TestPdmSemantic::categoryChangeClearsDefaultUnit()
{
    REQUIRE_UNITS();
    PdmSemantic s(QStringLiteral("Densidade"), 2, QStringLiteral("rhob"), false, false, 1,
                  PdmId(3));
    QVERIFY(s.setUnitCategory(QStringLiteral("g/cm3")));
    QVERIFY(s.setDefaultUnit(Unit(QStringLiteral("g/cm3"), true)));
    s.maskState(0);

    // ft is stored as the category m. The default g/cm3 does not fit a length and is cleared,
    // which sets 0x100 besides the category's 0x800.
    QVERIFY(s.setUnitCategory(QStringLiteral("ft")));
    QCOMPARE(s.unitCategory(), QStringLiteral("m"));
    QVERIFY(s.defaultUnit().symbol().isEmpty());
    QCOMPARE(s.state(), quint32(0x100 | 0x800));

    // Without a default unit only the category bit is set.
    s.maskState(0);
    // An empty category is accepted and removes the current one.
    QVERIFY(s.setUnitCategory(QString()));
    QVERIFY(s.unitCategory().isEmpty());
    QCOMPARE(s.state(), quint32(0x800));
}

// Rows pair a category with a candidate default unit. The empty unit fits in the rows with and
// without a category, while a real unit has to belong to the category.
void TestPdmSemantic::defaultUnit_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("result");

    QTest::newRow("density takes g/cm3") << "kg/m3" << "g/cm3" << true;
    QTest::newRow("density refuses m") << "kg/m3" << "m" << false;
    QTest::newRow("density takes the empty unit") << "kg/m3" << "" << true;
    QTest::newRow("length takes ft") << "m" << "ft" << true;
    QTest::newRow("length refuses s") << "m" << "s" << false;
    // Without a category a real unit is refused here, although PdmSemanticFitsUnit accepts the
    // same pair further down.
    QTest::newRow("no category refuses m") << "" << "m" << false;
    QTest::newRow("no category refuses unknown") << "" << "xyz" << false;
    QTest::newRow("no category takes the empty unit") << "" << "" << true;
    // An expression the unit database does not know can still be a category, but it matches only
    // the identical expression and neither m nor another unknown one.
    QTest::newRow("unlisted expression takes its own unit") << "xyz" << "xyz" << true;
    QTest::newRow("unlisted expression refuses m") << "xyz" << "m" << false;
    QTest::newRow("unlisted expression refuses another") << "xyz" << "abc" << false;
}

// Asks the setter and PdmUnitFitsCategory the same question and requires the same answer, so a
// caller can test a unit before setting it.
void TestPdmSemantic::defaultUnit()
{
    REQUIRE_UNITS();
    QFETCH(QString, category);
    QFETCH(QString, unit);
    QFETCH(bool, result);

    PdmSemantic s(QStringLiteral("x"), 2, QStringLiteral("x"), false, false, 1, PdmId(3));
    QVERIFY(s.setUnitCategory(category));
    s.maskState(0);
    // An empty cell stands for a default-constructed Unit, not for a unit parsed from an empty
    // text.
    const Unit u = unit.isEmpty() ? Unit() : Unit(unit, true);
    QCOMPARE(s.setDefaultUnit(u), result);
    QCOMPARE(PdmUnitFitsCategory(s.unitCategory(), u), result);
    // The empty unit is accepted but changes nothing, since no default was set before. It
    // therefore shares the other branch with the refused units: symbol empty, state 0.
    if (result && !unit.isEmpty()) {
        QCOMPARE(s.defaultUnit().symbol(), u.symbol());
        QCOMPARE(s.state(), quint32(0x100));
    } else {
        QVERIFY(s.defaultUnit().symbol().isEmpty());
        QCOMPARE(s.state(), quint32(0));
    }
}

void TestPdmSemantic::defaultUnitSameSymbolUnchanged()
{
    REQUIRE_UNITS();
    PdmSemantic s(QStringLiteral("x"), 2, QStringLiteral("x"), false, false, 1, PdmId(3));
    QVERIFY(s.setUnitCategory(QStringLiteral("m")));
    QVERIFY(s.setDefaultUnit(Unit(QStringLiteral("ft"), true)));
    s.maskState(0);
    // Blanks around the symbol do not make it another unit, so the state stays clean.
    QVERIFY(s.setDefaultUnit(Unit(QStringLiteral(" ft "), true)));
    QCOMPARE(s.state(), quint32(0));
    // Equal definitions but another symbol is a change.
    QVERIFY(s.setDefaultUnit(Unit(QStringLiteral("m"), true)));
    QCOMPARE(s.defaultUnit().symbol(), QStringLiteral("m"));
    QCOMPARE(s.state(), quint32(0x100));
}

// setFather takes the new father and the shared pointer of the object it is called on, as the
// father's child list holds shared pointers. A move has to update both child lists and the child's
// own father.
void TestPdmSemantic::fatherMoves()
{
    const PdmSharedSemantic a = makeSemantic("a", 0, 1);
    const PdmSharedSemantic b = makeSemantic("b", 0, 2);
    const PdmSharedSemantic c = makeSemantic("c", 0, 3);
    const PdmSharedSemantic d = makeSemantic("d", 0, 4);
    QVERIFY(d->setFather(a, d));
    QVERIFY(c->setFather(a, c));
    // Children stand in the order they were attached, d before c, not in the order of their ids.
    QCOMPARE(childTags(a), (QStringList{"d", "c"}));
    c->maskState(0);

    SemanticRecorder recorder(c.data());
    // One call takes c out of a's list and puts it into b's; no detaching beforehand is needed.
    QVERIFY(c->setFather(b, c));
    QCOMPARE(c->father(), b);
    QCOMPARE(childTags(a), QStringList{"d"});
    QCOMPARE(childTags(b), QStringList{"c"});
    QCOMPARE(c->state(), quint32(0x400));
    QCOMPARE(recorder.events, (QStringList{"stateChanged", "objectChanged", "fatherChanged"}));

    recorder.events.clear();
    // Setting the same father again must not list c a second time under b.
    QVERIFY(c->setFather(b, c));
    QVERIFY(recorder.events.isEmpty());
    QCOMPARE(childTags(b), QStringList{"c"});

    // A null father detaches the semantic from the tree.
    QVERIFY(c->setFather(PdmSharedSemantic(), c));
    QVERIFY(c->father().isNull());
    QVERIFY(b->children().isEmpty());
    // There is no stateChanged this time: bit 0x400 is still set from the move to b, so the state
    // value does not change.
    QCOMPARE(recorder.events, (QStringList{"objectChanged", "fatherChanged"}));
}

// In the tree r is the father of a and a the father of c. The rows ask for a father that is the
// semantic itself or one of its descendants, at different depths.
void TestPdmSemantic::fatherCycleRefused_data()
{
    QTest::addColumn<QString>("semantic");
    QTest::addColumn<QString>("father");
    QTest::newRow("itself") << "r" << "r";
    QTest::newRow("its child") << "r" << "a";
    QTest::newRow("its grandchild") << "r" << "c";
    // Here the semantic already has a father, so the refusal must also leave a in its place under
    // r.
    QTest::newRow("middle under its child") << "a" << "c";
}

// A refused father must leave no trace: no signal, no state bit, and neither the old nor the
// requested father's child list altered.
void TestPdmSemantic::fatherCycleRefused()
{
    QFETCH(QString, semantic);
    QFETCH(QString, father);
    // r <- a <- c
    QMap<QString, PdmSharedSemantic> tree;
    tree["r"] = makeSemantic("r", 0, 1);
    tree["a"] = makeSemantic("a", 0, 2);
    tree["c"] = makeSemantic("c", 0, 3);
    QVERIFY(tree["a"]->setFather(tree["r"], tree["a"]));
    QVERIFY(tree["c"]->setFather(tree["a"], tree["c"]));
    // Building the tree has marked a and c as changed, so the states are cleared before the
    // refused call.
    for (const PdmSharedSemantic &s : tree)
        s->maskState(0);

    const PdmSharedSemantic s = tree[semantic];
    const PdmSharedSemantic oldFather = s->father();
    QSignalSpy spy(s.data(), &PdmSemantic::fatherChanged);
    QVERIFY(!s->setFather(tree[father], s));
    QCOMPARE(s->father(), oldFather);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(s->state(), quint32(0));
    // The whole tree is checked and not just the semantic, since a half-done move would show in
    // another node's list.
    QCOMPARE(childTags(tree["r"]), QStringList{"a"});
    QCOMPARE(childTags(tree["a"]), QStringList{"c"});
    QVERIFY(tree["c"]->children().isEmpty());
    QVERIFY(tree["r"]->father().isNull());
}

// The second argument must point to the object the call is made on. Calling c with b's pointer is
// refused, as otherwise a could list b as its child while c named a as its father.
void TestPdmSemantic::fatherWithForeignSelfRefused()
{
    const PdmSharedSemantic a = makeSemantic("a", 0, 1);
    const PdmSharedSemantic b = makeSemantic("b", 0, 2);
    const PdmSharedSemantic c = makeSemantic("c", 0, 3);
    QVERIFY(!c->setFather(a, b));
    QVERIFY(a->children().isEmpty());
    QVERIFY(c->father().isNull());
}

void TestPdmSemantic::treeIsReleased()
{
    // QPointer does not keep its object alive and turns null when the object is deleted, so it can
    // watch the two without affecting their lifetime.
    QPointer<PdmSemantic> fatherWatch;
    QPointer<PdmSemantic> childWatch;
    {
        // The inner block ends the only shared pointers the test holds. Whatever survives it is
        // kept alive by the tree itself.
        const PdmSharedSemantic father = makeSemantic("f", 0, 1);
        const PdmSharedSemantic child = makeSemantic("c", 0, 2);
        QVERIFY(child->setFather(father, child));
        fatherWatch = father.data();
        childWatch = child.data();
    }
    // Father and child must not keep each other alive.
    QVERIFY(fatherWatch.isNull());
    QVERIFY(childWatch.isNull());
}

// Semantics have no origin: the setter only writes a debug message and leaves both the id and the
// state alone.
void TestPdmSemantic::originIgnored()
{
    PdmSemantic s(QStringLiteral("x"), 0, QStringLiteral("x"), false, false, 1, PdmId(3));
    // Must come before the call. The text has to match exactly, accents included, and QTest fails
    // the test if the message does not appear.
    QTest::ignoreMessage(QtDebugMsg, "Semânticas não devem possuir origens...");
    s.setOrigin(PdmHandle<PdmOrigin>(PdmId(5), nullptr));
    QCOMPARE(s.origin().id(), PdmId(0));
    QCOMPARE(s.state(), quint32(0));
}

// Types 0 and 1 take whatever is tried, type 2 wants a number and type 3 a date. Text with no
// content passes for types 2 and 3 and even for the unknown type 4, so an empty value is not a
// type error.
void TestPdmSemantic::isValueOfType_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");
    QTest::newRow("undefined, letters") << 0 << QVariant("abc") << true;
    QTest::newRow("text, number") << 1 << QVariant(42) << true;
    QTest::newRow("text, invalid variant") << 1 << QVariant() << true;
    QTest::newRow("number, letters") << 2 << QVariant("abc") << false;
    QTest::newRow("number, decimal text") << 2 << QVariant("1.5") << true;
    // Numbers in text use a decimal point; with a comma the text is refused.
    QTest::newRow("number, decimal comma") << 2 << QVariant("1,5") << false;
    QTest::newRow("number, empty text") << 2 << QVariant("") << true;
    QTest::newRow("number, double") << 2 << QVariant(2.5) << true;
    QTest::newRow("date, letters") << 3 << QVariant("x") << false;
    QTest::newRow("date, ISO text") << 3 << QVariant("2020-05-17T10:30:00") << true;
    QTest::newRow("date, date-time") << 3 << QVariant(QDateTime(QDate(2020, 5, 17), QTime(1, 2)))
                                     << true;
    QTest::newRow("date, empty text") << 3 << QVariant("") << true;
    // An unknown type refuses any content it is tried with, even a plain "1".
    QTest::newRow("unknown type, text") << 4 << QVariant("1") << false;
    QTest::newRow("unknown type, empty") << 4 << QVariant("") << true;
}

void TestPdmSemantic::isValueOfType()
{
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    QCOMPARE(PdmIsValueOfType(dataType, value), expected);
}

// Position i in the list is the answer for curve type i. Undefined and text semantics fit all
// four, a number only curve type 0, a date only curve type 1, and the unknown type 7 none.
void TestPdmSemantic::fitsCurveType_data()
{
    QTest::addColumn<int>("dataType"); // -1: no semantic
    QTest::addColumn<QList<bool>>("fits"); // for curve types 0..3
    QTest::newRow("no semantic") << -1 << QList<bool>{true, true, true, true};
    QTest::newRow("undefined") << 0 << QList<bool>{true, true, true, true};
    QTest::newRow("text") << 1 << QList<bool>{true, true, true, true};
    QTest::newRow("number") << 2 << QList<bool>{true, false, false, false};
    QTest::newRow("date") << 3 << QList<bool>{false, true, false, false};
    QTest::newRow("unknown") << 7 << QList<bool>{false, false, false, false};
}

void TestPdmSemantic::fitsCurveType()
{
    QFETCH(int, dataType);
    QFETCH(QList<bool>, fits);
    // A negative type stands for a null pointer, which the function has to accept and treat as
    // fitting.
    const PdmSharedSemantic s = dataType < 0 ? PdmSharedSemantic() : makeSemantic("s", dataType);
    for (int curveType = 0; curveType < fits.size(); ++curveType)
        QCOMPARE(PdmSemanticFitsCurveType(s, curveType), fits.at(curveType));
}

// This check is more lenient than setting a default unit: with no semantic or no category there is
// nothing to contradict, so m is accepted. Once a category is set, a unit of another kind and an
// unknown one are both refused.
void TestPdmSemantic::fitsUnit_data()
{
    QTest::addColumn<bool>("withSemantic");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no semantic") << false << "" << "m" << true;
    QTest::newRow("empty unit") << true << "kg/m3" << "" << true;
    QTest::newRow("no category") << true << "" << "m" << true;
    QTest::newRow("density, g/cm3") << true << "kg/m3" << "g/cm3" << true;
    QTest::newRow("density, m") << true << "kg/m3" << "m" << false;
    QTest::newRow("density, unknown") << true << "kg/m3" << "xyz" << false;
    QTest::newRow("length, ft") << true << "m" << "ft" << true;
}

void TestPdmSemantic::fitsUnit()
{
    REQUIRE_UNITS();
    QFETCH(bool, withSemantic);
    QFETCH(QString, category);
    QFETCH(QString, unit);
    QFETCH(bool, expected);
    // Stays null in the row without a semantic and is passed on like that.
    PdmSharedSemantic s;
    if (withSemantic) {
        s = makeSemantic("s", 2);
        // This must succeed for the empty category too, which the semantic already has.
        QVERIFY(s->setUnitCategory(category));
    }
    QCOMPARE(PdmSemanticFitsUnit(s, unit), expected);
}

// Runs on a QCoreApplication without a display. The moc include has to follow, because the
// Q_OBJECT test class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestPdmSemantic)
#include "tst_pdmSemantic.moc"
