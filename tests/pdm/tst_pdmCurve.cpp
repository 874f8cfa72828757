/*
 * Runs Qt Test cases on four curve kinds (numeric, text, scripted, multiple numeric) and on the
 * free functions that copy, guard, register and classify curves. A test usually builds a curve
 * with tstCurveMake, or by identity with handles into a fake storage bridge, then acts on it and
 * compares the signals, state bits, reference counts and storage reads that follow. Signal order
 * is part of what is checked: TstCurveLog writes emissions into one list, so it has to be attached
 * after the setup whose signals should stay out. Data rows name the kind by its numeric type code,
 * 0 to 3, which the tests use to choose the class. Units come from a database loaded before the
 * first test.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmSemantic.h"
#include "unit.h"
#include "unitManager.h"

#include "fakePersistence.h"

#include <QMetaType>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <functional>

namespace {

template <class T>
using TstCurveBridge = FakeFactoryBridge<T>;

// Stored numeric carriers hold id*10, id*10+1, id*10+2; text carriers "a<id>", "b<id>".
TstCurveBridge<PdmNumericData> *tstCurveNumericBridge(PdmDataManager *dataManager)
{
    // The lambda runs when a handle asks the bridge for an id. Tests put the ids that exist into
    // the bridge's stored set; an id left out makes the load fail with "no row <id>". The caller
    // owns the returned bridge.
    return new TstCurveBridge<PdmNumericData>(dataManager, [](PdmId id) {
        // Values derived from the id show which carrier was read: id 7 gives 70, 71, 72 and id 101
        // gives 1010, 1011, 1012, so a mix-up between dimensions is visible in the numbers.
        const double base = id.value() * 10.0;
        return new PdmNumericData(QVector<double>{base, base + 1, base + 2}, false,
                                  PdmDefaultNaValue, id);
    });
}

TstCurveBridge<PdmTextData> *tstCurveTextBridge(PdmDataManager *dataManager)
{
    return new TstCurveBridge<PdmTextData>(dataManager, [](PdmId id) {
        auto *data = new PdmTextData(false, QString(), id);
        // The id goes into the text itself, so carrier 7 holds "a7" and "b7" and cannot be
        // confused with that of another id.
        data->vector()->append(QStringLiteral("a%1").arg(id.toString()));
        data->vector()->append(QStringLiteral("b%1").arg(id.toString()));
        return data;
    });
}

// Builds a semantic whose reference count starts at a chosen number, so a test can tell a count
// the curve added from one that was there before. The lower-case tag is what TstCurveLog prints in
// semanticChanged entries.
PdmSharedSemantic tstCurveSemantic(const QString &tag, int referenceCount)
{
    PdmSharedSemantic semantic(new PdmSemantic(tag.toUpper(), 2, tag, false, false, 0, PdmId()));
    semantic->setReferenceCount(referenceCount);
    return semantic;
}

// Every kind made by its constructor with a data manager (scripted: by identity).
PdmSharedCurve tstCurveMake(int type, const QString &name, PdmDataManager *dataManager)
{
    // A scripted curve ignores the data manager and gets id 500, so unlike the other kinds it does
    // not start as a new object. Type codes outside the three listed ones end in the default
    // branch and give a multiple curve with two dimensions.
    switch (type) {
    case PdmCurve::NumericCurveType:
        return PdmSharedCurve(new PdmNumericCurve(name, dataManager));
    case PdmCurve::TextCurveType:
        return PdmSharedCurve(new PdmTextCurve(name, dataManager));
    case PdmCurve::ScriptedNumericCurveType:
        return PdmSharedCurve(new PdmScriptedNumericCurve(name, PdmId(500)));
    default:
        return PdmSharedCurve(new PdmMultipleNumericCurve(2, name, dataManager));
    }
}

// Leaves d as the current dimension, so later reads and appends through the curve go there too.
// The result of setCurrentDimension is ignored, so d has to be a valid dimension for the values to
// be those of d.
QVector<double> tstCurveValues(PdmMultipleNumericCurve *curve, int d)
{
    curve->setCurrentDimension(d);
    return curve->data();
}

} // namespace

// Records the signals of one curve, in emission order.
class TstCurveLog : public QObject
{
    Q_OBJECT

public:
    // Connects the common signals first and then those of the concrete class, found by
    // qobject_cast, which gives null for the other kinds. The log is the context object of the
    // connections, so they end when it is destroyed. Kinds that share a signal name write the same
    // text, which lets one data row format serve several classes.
    void watch(PdmCurve *curve)
    {
        connect(curve, &PdmCurve::curveDataChanged, this, [this] { entries << "curveDataChanged"; });
        connect(curve, &PdmCurve::nameChanged, this,
                [this](const QString &old) { entries << QStringLiteral("nameChanged(%1)").arg(old); });
        connect(curve, &PdmCurve::semanticChanged, this, [this](PdmSharedSemantic old) {
            // A null previous semantic is written as an empty argument, so the first assignment
            // reads "semanticChanged()" and a later one "semanticChanged(gr)". groupChanged below
            // follows the same pattern.
            entries << QStringLiteral("semanticChanged(%1)").arg(old ? old->tag() : QString());
        });
        connect(curve, &PdmCurve::groupChanged, this, [this](PdmSharedCurveGroup old) {
            entries << QStringLiteral("groupChanged(%1)").arg(old ? old->name() : QString());
        });
        connect(curve, &PdmBaseObject::stateChanged, this, [this] { entries << "stateChanged"; });
        connect(curve, &PdmBaseObject::objectChanged, this, [this] { entries << "objectChanged"; });
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve)) {
            connect(numeric, &PdmNumericCurve::naValueChanged, this, [this] { entries << "naValueChanged"; });
            connect(numeric, &PdmNumericCurve::unitChanged, this, [this] { entries << "unitChanged"; });
        }
        if (auto *text = qobject_cast<PdmTextCurve *>(curve))
            connect(text, &PdmTextCurve::naValueChanged, this, [this] { entries << "naValueChanged"; });
        if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve)) {
            connect(multiple, &PdmMultipleNumericCurve::naValueChanged, this,
                    [this](int d) { entries << QStringLiteral("naValueChanged(%1)").arg(d); });
            connect(multiple, &PdmMultipleNumericCurve::unitChanged, this,
                    [this](int d) { entries << QStringLiteral("unitChanged(%1)").arg(d); });
            // This signal carries a dimension and is separate from PdmCurve::nameChanged connected
            // above. Renaming dimension 2 from an empty name gives "nameChanged(2,)", while
            // renaming the curve itself gives "nameChanged(GR)".
            connect(multiple, &PdmMultipleNumericCurve::nameChanged, this,
                    [this](int d, const QString &old) {
                        entries << QStringLiteral("nameChanged(%1,%2)").arg(d).arg(old);
                    });
        }
        if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve)) {
            connect(scripted, &PdmScriptedNumericCurve::naValueChanged, this, [this] { entries << "naValueChanged"; });
            connect(scripted, &PdmScriptedNumericCurve::unitChanged, this, [this] { entries << "unitChanged"; });
            connect(scripted, &PdmScriptedNumericCurve::scriptChanged, this, [this] { entries << "scriptChanged"; });
        }
    }

    // Public so that tests can compare it whole and clear it between steps.
    QStringList entries;
};

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// rows for the slot of the same name, and initTestCase, cleanupTestCase and cleanup are called by
// the framework around the tests. A new test therefore has to be declared among these slots to run
// at all.
class tst_PdmCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void kinds_data();
    void kinds();
    void constructorsRegisterCarriers_data();
    void constructorsRegisterCarriers();
    void setName();
    void setNameRefused();
    void setDescription();
    void naValues_data();
    void naValues();
    void units_data();
    void units();
    void unitWithSameSymbolAndOtherHandle();
    void lazyLoad_data();
    void lazyLoad();
    void multipleLoadStopsAtFailingDimension();
    void loadWithoutCarrier_data();
    void loadWithoutCarrier();
    void carrierChangesReachCurve_data();
    void carrierChangesReachCurve();
    void setDataReplacesCarrier();
    void semanticCounting_data();
    void semanticCounting();
    void releaseAndRetain();
    void setGroup();
    void setGroupLoadFailure();
    void dimensions();
    void dimensionOfData_data();
    void dimensionOfData();
    void multipleMoveLoadsEveryDimension();
    void changeGuard_data();
    void changeGuard();
    void copyCurveData_data();
    void copyCurveData();
    void copyCurveDataRefusals();
    void registry_data();
    void registry();
    void scriptedShell();
    void parseSymbol_data();
    void parseSymbol();
    void metaType();
};

// Loads the unit database that symbols such as "ft" and "m" are looked up in. If this fails, Qt
// Test does not run the test functions.
void tst_PdmCurve::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

// The manager is a singleton, so what initTestCase loaded would otherwise stay in it after the
// last test.
void tst_PdmCurve::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void tst_PdmCurve::cleanup()
{
    // Runs after each test function and each data row. The counter is shared state outside the
    // data managers, so resetting it keeps temporary ids low and independent of the tests run
    // before; copyCurveData counts on new carriers staying below id 101.
    PdmResetTemporaryIdCounter();
}

// otherInterface names an interface the kind must not offer. The scripted row is the mirror of the
// numeric one: a scripted curve offers the read-only vector interface and not the writable one.
void tst_PdmCurve::kinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("interfaceName");
    QTest::addColumn<QByteArray>("otherInterface");

    QTest::newRow("numeric") << 0 << QByteArray("PdmNumericCurve")
                             << QByteArray("PdmNumericVectorInterface")
                             << QByteArray("PdmConstNumericVectorInterface");
    QTest::newRow("text") << 1 << QByteArray("PdmTextCurve")
                          << QByteArray("PdmTextVectorInterface")
                          << QByteArray("PdmNumericVectorInterface");
    QTest::newRow("scripted") << 2 << QByteArray("PdmScriptedNumericCurve")
                              << QByteArray("PdmConstNumericVectorInterface")
                              << QByteArray("PdmNumericVectorInterface");
    QTest::newRow("multiple") << 3 << QByteArray("PdmMultipleNumericCurve")
                              << QByteArray("PdmNumericVectorInterface")
                              << QByteArray("PdmTextVectorInterface");
}

void tst_PdmCurve::kinds()
{
    QFETCH(int, type);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, interfaceName);
    QFETCH(QByteArray, otherInterface);

    PdmDataManager dataManager;
    const PdmSharedCurve curve = tstCurveMake(type, QStringLiteral("GR"), &dataManager);
    QCOMPARE(curve->type(), type);
    QCOMPARE(curve->name(), QStringLiteral("GR"));
    QVERIFY(curve->description().isEmpty());
    QVERIFY(!curve->semantic());
    QVERIFY(!curve->holdsSemanticReference());
    QVERIFY(!curve->group());
    QCOMPARE(QByteArray(curve->metaObject()->className()), className);
    QVERIFY(curve->qt_metacast("PdmCurve"));
    // qt_metacast compares plain class-name strings, so an interface is found here only if the
    // class declares it to the meta-object system. Inheriting it in C++ alone would not be enough.
    QVERIFY(curve->qt_metacast(interfaceName.constData()));
    QVERIFY(!curve->qt_metacast(otherInterface.constData()));
    // Nothing is readable before the first load; only a curve without identity is new.
    QVERIFY(!curve->isDataLoaded());
    // Type 2 expects 0 because tstCurveMake gives the scripted curve an identity; the other kinds
    // are made with a data manager and carry the new-object bit.
    QCOMPARE(curve->state(), type == 2 ? 0u : quint32(PdmBaseObject::NewObjectBit));
}

// carriers is the number of value objects the constructor should put in the registry: one for a
// numeric or text curve and one per dimension for the two-dimensional multiple curve. Scripted
// curves have no row because tstCurveMake does not build them with the data manager.
void tst_PdmCurve::constructorsRegisterCarriers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("carriers");

    QTest::newRow("numeric") << 0 << 1;
    QTest::newRow("text") << 1 << 1;
    QTest::newRow("multiple") << 3 << 2;
}

void tst_PdmCurve::constructorsRegisterCarriers()
{
    QFETCH(int, type);
    QFETCH(int, carriers);

    PdmDataManager dataManager;
    const PdmSharedCurve curve = tstCurveMake(type, QStringLiteral("C"), &dataManager);
    QCOMPARE(curve->id(), PdmId(0));
    // Only the carriers are registered by the constructor. The curve itself still has id 0 and is
    // entered separately with addObjectToMap, as the registry test does.
    QCOMPARE(int(dataManager.registry().size()), carriers);
    QVERIFY(!curve->isDataLoaded());

    QString error;
    // The carriers already exist in memory, yet the curve does not count as loaded until this call
    // points its vector interface at them.
    QVERIFY2(curve->loadData(&error), qPrintable(error));
    QVERIFY(curve->isDataLoaded());

    // pdmCast gives null for a curve of another kind, so exactly the branch for the row's type
    // runs.
    if (const auto numeric = pdmCast<PdmNumericCurve>(curve)) {
        QVERIFY(dataManager.isRegistered(numeric->dataHandle().id()));
        QCOMPARE(numeric->vectorCount(), 1);
        QCOMPARE(numeric->size(), qsizetype(0));
        // A new carrier starts with -99999.0 as its missing value but with the setting switched
        // off, so the number alone does not mean that missing values are in use.
        QCOMPARE(numeric->dataHandle().loadedObject()->vector()->naValue(), -99999.0);
        QVERIFY(!numeric->dataHandle().loadedObject()->vector()->hasNa());
    } else if (const auto text = pdmCast<PdmTextCurve>(curve)) {
        QVERIFY(dataManager.isRegistered(text->dataHandle().id()));
        QCOMPARE(text->dataHandle().loadedObject()->vector()->naValue(), QString());
    } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
        QCOMPARE(multiple->vectorCount(), 2);
        QCOMPARE(multiple->currentDimension(), 0);
        // Two dimensions sharing one carrier would write into the same vector, so their ids must
        // differ.
        QVERIFY(multiple->dataHandle(0).id() != multiple->dataHandle(1).id());
        for (int d = 0; d < 2; ++d) {
            QVERIFY(dataManager.isRegistered(multiple->dataHandle(d).id()));
            QCOMPARE(multiple->naValue(d), -99999.0);
            QVERIFY(!multiple->hasNa(d));
        }
    }

    // Without a data manager the carrier is made all the same, only unregistered.
    const PdmSharedCurve loose = tstCurveMake(type, QStringLiteral("L"), nullptr);
    QVERIFY2(loose->loadData(&error), qPrintable(error));
    QVERIFY(loose->isDataLoaded());
}

void tst_PdmCurve::setName()
{
    // Constructed by identity, so the state starts at 0 and the comparison at the end sees just
    // the bit that the rename sets.
    PdmNumericCurve curve(QStringLiteral("GR"), PdmId(7));
    TstCurveLog log;
    log.watch(&curve);

    // Setting the present name counts as success, not as a refusal, but emits nothing and leaves
    // the state alone. False is kept for a name that a listener turned down.
    QVERIFY(curve.setName(QStringLiteral("GR")));
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(curve.state(), 0u);

    QVERIFY(curve.setName(QStringLiteral("GR2")));
    QCOMPARE(curve.name(), QStringLiteral("GR2"));
    // The specific signal comes first, then the state change, then the general objectChanged.
    QCOMPARE(log.entries,
             QStringList({"nameChanged(GR)", "stateChanged", "objectChanged"}));
    QCOMPARE(curve.state(), quint32(PdmCurve::NameBit));
}

void tst_PdmCurve::setNameRefused()
{
    PdmTextCurve curve(QStringLiteral("LITO"), PdmId(7));
    QString asked;
    // A listener vetoes a rename by writing through the pointer. That works because the connection
    // is direct: the lambda has run, and the flag is set, by the time the emission inside setName
    // returns.
    connect(&curve, &PdmCurve::nameChangeRequested, this,
            [&asked](const QString &name, bool *refused) {
                asked = name;
                *refused = name == QLatin1String("TAKEN");
            });
    TstCurveLog log;
    log.watch(&curve);

    // A refused name must leave no trace: the old name stays, no signal goes out and no change bit
    // is set.
    QVERIFY(!curve.setName(QStringLiteral("TAKEN")));
    QCOMPARE(asked, QStringLiteral("TAKEN"));
    QCOMPARE(curve.name(), QStringLiteral("LITO"));
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(curve.state(), 0u);

    QVERIFY(curve.setName(QStringLiteral("FREE")));
    QCOMPARE(curve.name(), QStringLiteral("FREE"));
}

void tst_PdmCurve::setDescription()
{
    PdmNumericCurve curve(QStringLiteral("GR"), PdmId(7));
    TstCurveLog log;
    log.watch(&curve);
    // The description is empty to begin with, and a null QString compares equal to an empty one,
    // so this is no change.
    curve.setDescription(QString());
    QVERIFY(log.entries.isEmpty());
    curve.setDescription(QStringLiteral("raios gama"));
    QCOMPARE(curve.description(), QStringLiteral("raios gama"));
    // There is no signal for the description alone; listeners learn of it through the two general
    // ones.
    QCOMPARE(log.entries, QStringList({"stateChanged", "objectChanged"}));
    QCOMPARE(curve.state(), quint32(PdmCurve::DescriptionBit));
}

void tst_PdmCurve::naValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("signal");

    QTest::newRow("numeric loaded") << 0 << true << "naValueChanged";
    QTest::newRow("numeric not loaded") << 0 << false << "naValueChanged";
    QTest::newRow("text loaded") << 1 << true << "naValueChanged";
    QTest::newRow("text not loaded") << 1 << false << "naValueChanged";
    QTest::newRow("multiple loaded") << 3 << true << "naValueChanged(1)";
    QTest::newRow("multiple not loaded") << 3 << false << "naValueChanged(1)";
    // loaded is true here although a scripted curve has no stored carrier. The load succeeds
    // without using a bridge, which is why the read count at the end of the test leaves type 2
    // out.
    QTest::newRow("scripted") << 2 << true << "naValueChanged";
}

void tst_PdmCurve::naValues()
{
    QFETCH(int, type);
    QFETCH(bool, loaded);
    QFETCH(QString, signal);

    PdmDataManager dataManager;
    // Declared after the data manager and before the curve, so destruction runs curve, bridges,
    // data manager. The handles hold plain pointers to the bridges, which must therefore outlive
    // the curve.
    QScopedPointer<TstCurveBridge<PdmNumericData>> numericBridge(tstCurveNumericBridge(&dataManager));
    QScopedPointer<TstCurveBridge<PdmTextData>> textBridge(tstCurveTextBridge(&dataManager));
    numericBridge->stored << PdmId(1) << PdmId(2);
    textBridge->stored << PdmId(3);

    PdmSharedCurve curve;
    switch (type) {
    case 0: {
        auto *numeric = new PdmNumericCurve(QStringLiteral("C"), PdmId(10));
        // A handle made from an id and a bridge names a carrier without reading it, so after this
        // the curve knows its carrier but has no values yet.
        numeric->setData(PdmNumericDataHandle(PdmId(1), numericBridge.data()));
        curve.reset(numeric);
        break;
    }
    case 1: {
        auto *text = new PdmTextCurve(QStringLiteral("C"), PdmId(10));
        text->setData(PdmTextDataHandle(PdmId(3), textBridge.data()));
        curve.reset(text);
        break;
    }
    case 2:
        curve.reset(new PdmScriptedNumericCurve(QStringLiteral("C"), PdmId(10)));
        break;
    default: {
        auto *multiple = new PdmMultipleNumericCurve(2, QStringLiteral("C"), PdmId(10));
        multiple->setData(0, PdmNumericDataHandle(PdmId(1), numericBridge.data()));
        multiple->setData(1, PdmNumericDataHandle(PdmId(2), numericBridge.data()));
        curve.reset(multiple);
        break;
    }
    }
    if (loaded)
        QVERIFY(curve->loadData());
    // Attached after the setup and the optional load, so that the list compared at the end holds
    // the signals of setNaValue alone.
    TstCurveLog log;
    log.watch(curve.data());

    switch (type) {
    case 0: {
        auto *numeric = static_cast<PdmNumericCurve *>(curve.data());
        // These are the values a curve starts with, so nothing changes and nothing is signalled.
        numeric->setNaValue(false, -99999.0);
        QVERIFY(log.entries.isEmpty());
        numeric->setNaValue(true, -999.25);
        QVERIFY(numeric->hasNa());
        QCOMPARE(numeric->naValue(), -999.25);
        // loadedObject does not trigger a read; it is null while the carrier is still in storage.
        // That makes it usable here to check that setNaValue did not load anything.
        const PdmSharedNumericData carrier = numeric->dataHandle().loadedObject();
        QCOMPARE(bool(carrier), loaded);
        if (loaded) {
            // With the carrier in memory the setting must reach its vector as well, otherwise the
            // curve and its values would disagree on what counts as missing.
            QVERIFY(carrier->vector()->hasNa());
            QCOMPARE(carrier->vector()->naValue(), -999.25);
        }
        break;
    }
    case 1: {
        auto *text = static_cast<PdmTextCurve *>(curve.data());
        text->setNaValue(false, QString());
        QVERIFY(log.entries.isEmpty());
        text->setNaValue(true, QStringLiteral("-"));
        QVERIFY(text->hasNa());
        QCOMPARE(text->naValue(), QStringLiteral("-"));
        const PdmSharedTextData carrier = text->dataHandle().loadedObject();
        QCOMPARE(bool(carrier), loaded);
        if (loaded)
            QCOMPARE(carrier->vector()->naValue(), QStringLiteral("-"));
        break;
    }
    case 2: {
        auto *scripted = static_cast<PdmScriptedNumericCurve *>(curve.data());
        scripted->setNaValue(false, -99999.0);
        QVERIFY(log.entries.isEmpty());
        scripted->setNaValue(true, -999.25);
        QCOMPARE(scripted->naValue(), -999.25);
        // The qualified calls ask the vector interface rather than the curve class, so they show
        // that the setting also reached the vector behind the curve.
        QVERIFY(scripted->PdmConstNumericVectorInterface::hasNa());
        QCOMPARE(scripted->PdmConstNumericVectorInterface::naValue(), -999.25);
        break;
    }
    default: {
        auto *multiple = static_cast<PdmMultipleNumericCurve *>(curve.data());
        multiple->setNaValue(1, false, -99999.0);
        QVERIFY(log.entries.isEmpty());
        multiple->setNaValue(1, true, -999.25);
        // The change was made to dimension 1, so dimension 0 has to keep its own setting, both in
        // the curve and, when loaded, in its vector.
        QVERIFY(!multiple->hasNa(0));
        QVERIFY(multiple->hasNa(1));
        QCOMPARE(multiple->naValue(1), -999.25);
        QCOMPARE(bool(multiple->dataHandle(1).loadedObject()), loaded);
        if (loaded) {
            QCOMPARE(multiple->dataHandle(1).loadedObject()->vector()->naValue(), -999.25);
            QVERIFY(!multiple->dataHandle(0).loadedObject()->vector()->hasNa());
        }
        break;
    }
    }
    QCOMPARE(log.entries, QStringList({signal, "stateChanged", "objectChanged"}));
    QCOMPARE(curve->state(), quint32(PdmCurve::NaValueBit));
    // Not loaded: the curve's setting only, nothing read from storage.
    QCOMPARE(numericBridge->loadCount + textBridge->loadCount, loaded && type != 2 ? (type == 3 ? 2 : 1) : 0);
}

// Text curves have no row, and the helper lambdas of the test handle just the three kinds listed.
// The multiple curve's signal names dimension 1, the one the lambdas use.
void tst_PdmCurve::units_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("signal");

    QTest::newRow("numeric") << 0 << "unitChanged";
    QTest::newRow("scripted") << 2 << "unitChanged";
    QTest::newRow("multiple") << 3 << "unitChanged(1)";
}

void tst_PdmCurve::units()
{
    QFETCH(int, type);
    QFETCH(QString, signal);

    PdmDataManager dataManager;
    const PdmSharedCurve curve = tstCurveMake(type, QStringLiteral("DEPT"), &dataManager);
    QVERIFY(curve->loadData());
    // Masking with 0 clears all state bits, including the new-object bit that the data manager
    // constructors set, so the later comparison can expect UnitBit alone.
    curve->maskState(0);
    TstCurveLog log;
    log.watch(curve.data());

    const Unit feet(QStringLiteral("ft"));
    const Unit unknown(QStringLiteral("xyz"));
    // Brings the different setter signatures to one call. The multiple curve takes a dimension,
    // and using 1 rather than 0 would show a setter that ignored it.
    auto setUnit = [&](const Unit &unit) {
        if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
            numeric->setUnit(unit);
        else if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve))
            scripted->setUnit(unit);
        else
            pdmCast<PdmMultipleNumericCurve>(curve)->setUnit(1, unit);
    };
    auto curveUnit = [&]() {
        if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
            return numeric->unit();
        if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve))
            return scripted->unit();
        return pdmCast<PdmMultipleNumericCurve>(curve)->unit(1);
    };
    // Reads the unit from the vector instead of the curve's own setting. For a multiple curve the
    // interface answers for the current dimension, so dimension 1 must be selected first or the
    // unit of another dimension would be returned.
    auto vectorUnit = [&]() {
        if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
            return numeric->PdmNumericVectorInterface::unit();
        if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve))
            return scripted->PdmConstNumericVectorInterface::unit();
        const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        multiple->setCurrentDimension(1);
        return multiple->PdmNumericVectorInterface::unit();
    };

    // A default Unit equals the one the curve starts with, so no signal is expected.
    setUnit(Unit());
    QVERIFY(log.entries.isEmpty());
    setUnit(feet);
    QCOMPARE(curveUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(vectorUnit().symbol(), QStringLiteral("ft"));
    QCOMPARE(log.entries, QStringList({signal, "stateChanged", "objectChanged"}));
    QCOMPARE(curve->state(), quint32(PdmCurve::UnitBit));

    // Units the database does not know compare by their symbol.
    setUnit(unknown);
    log.entries.clear();
    // A second Unit object is built on purpose: equality has to come from the symbol "xyz" and not
    // from passing the same object again.
    setUnit(Unit(QStringLiteral("xyz")));
    QVERIFY(log.entries.isEmpty());
}

void tst_PdmCurve::unitWithSameSymbolAndOtherHandle()
{
    PdmNumericCurve curve(QStringLiteral("DEPT"), PdmId(4));
    // This unit is parsed with the database that is about to be thrown away, and the curve goes on
    // holding it across the reset below.
    curve.setUnit(Unit(QStringLiteral("m")));
    curve.maskState(0);

    // A database read again parses the symbol into a new handle.
    QString error;
    UnitManager::instance().reset();
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
    const Unit metres(QStringLiteral("m"));
    // Makes sure the new unit was really found in the reloaded database. Unknown units compare by
    // symbol anyway, so without this check the test could pass for the wrong reason.
    QVERIFY(metres.isKnown());

    QSignalSpy unitSpy(&curve, &PdmNumericCurve::unitChanged);
    curve.setUnit(metres);
    // The same symbol under another handle must not look like an edit; otherwise reloading the
    // units would mark unchanged curves as modified.
    QCOMPARE(unitSpy.count(), 0);
    QCOMPARE(curve.state(), 0u);
}

// The message names row 7 for the multiple curve too, because its dimension 0 points at carrier 7
// and loading stops at the first failure.
void tst_PdmCurve::lazyLoad_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("error");

    QTest::newRow("numeric") << 0 << true << QString();
    QTest::newRow("numeric missing row") << 0 << false << "no row 7";
    QTest::newRow("text") << 1 << true << QString();
    QTest::newRow("text missing row") << 1 << false << "no row 7";
    QTest::newRow("multiple") << 3 << true << QString();
    QTest::newRow("multiple missing row") << 3 << false << "no row 7";
}

void tst_PdmCurve::lazyLoad()
{
    QFETCH(int, type);
    QFETCH(bool, stored);
    QFETCH(QString, error);

    PdmDataManager dataManager;
    QScopedPointer<TstCurveBridge<PdmNumericData>> numericBridge(tstCurveNumericBridge(&dataManager));
    QScopedPointer<TstCurveBridge<PdmTextData>> textBridge(tstCurveTextBridge(&dataManager));
    if (stored) {
        numericBridge->stored << PdmId(7) << PdmId(8);
        textBridge->stored << PdmId(7);
    }

    PdmSharedCurve curve;
    if (type == 0) {
        auto *numeric = new PdmNumericCurve(QStringLiteral("C"), PdmId(20));
        numeric->setData(PdmNumericDataHandle(PdmId(7), numericBridge.data()));
        curve.reset(numeric);
    } else if (type == 1) {
        auto *text = new PdmTextCurve(QStringLiteral("C"), PdmId(20));
        text->setData(PdmTextDataHandle(PdmId(7), textBridge.data()));
        curve.reset(text);
    } else {
        auto *multiple = new PdmMultipleNumericCurve(2, QStringLiteral("C"), PdmId(20));
        multiple->setData(0, PdmNumericDataHandle(PdmId(7), numericBridge.data()));
        multiple->setData(1, PdmNumericDataHandle(PdmId(8), numericBridge.data()));
        curve.reset(multiple);
    }
    // Nothing loads until the values are asked for.
    QCOMPARE(numericBridge->loadCount + textBridge->loadCount, 0);
    QVERIFY(!curve->isDataLoaded());
    QCOMPARE(curve->state(), 0u);

    QString message;
    // The result, the message and isDataLoaded have to agree: for a missing row the load returns
    // false, reports "no row 7" and leaves the curve unloaded.
    QCOMPARE(curve->loadData(&message), stored);
    QCOMPARE(message, error);
    QCOMPARE(curve->isDataLoaded(), stored);
    const int loads = numericBridge->loadCount + textBridge->loadCount;
    // A failed attempt counts as one read. A multiple curve therefore shows 2 when both carriers
    // are stored but 1 when they are not, since dimension 1 is not tried after dimension 0 fails.
    QCOMPARE(loads, stored && type == 3 ? 2 : 1);
    if (!stored)
        return;

    if (const auto numeric = pdmCast<PdmNumericCurve>(curve))
        QCOMPARE(numeric->data(), QVector<double>({70, 71, 72}));
    else if (const auto text = pdmCast<PdmTextCurve>(curve))
        QCOMPARE(text->data(), QVector<QString>({"a7", "b7"}));
    else {
        const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        // Loading a multiple curve selects dimension 0, so data() can be called straight away.
        QCOMPARE(multiple->currentDimension(), 0);
        QCOMPARE(multiple->data(), QVector<double>({70, 71, 72}));
        QCOMPARE(tstCurveValues(multiple.data(), 1), QVector<double>({80, 81, 82}));
    }

    // Loaded once: a second load reads nothing.
    QVERIFY(curve->loadData(&message));
    QCOMPARE(numericBridge->loadCount + textBridge->loadCount, loads);
    // Reading values from storage is not an edit, so no change bit may be set by it.
    QCOMPARE(curve->state(), 0u);
}

void tst_PdmCurve::multipleLoadStopsAtFailingDimension()
{
    PdmDataManager dataManager;
    QScopedPointer<TstCurveBridge<PdmNumericData>> bridge(tstCurveNumericBridge(&dataManager));
    // Dimensions 0, 1 and 2 point at ids 1, 2 and 3, so with id 2 left out it is the middle
    // dimension that fails.
    bridge->stored << PdmId(1) << PdmId(3);
    PdmMultipleNumericCurve curve(3, QStringLiteral("T2"), PdmId(30));
    for (int d = 0; d < 3; ++d)
        curve.setData(d, PdmNumericDataHandle(PdmId(d + 1), bridge.data()));

    QString error;
    QVERIFY(!curve.loadData(&error));
    QCOMPARE(error, QStringLiteral("no row 2"));
    QVERIFY(!curve.isDataLoaded());
    // The dimension before the failing one stays loaded and readable; the later one is not read.
    QCOMPARE(bridge->loadCount, 2);
    QCOMPARE(curve.currentDimension(), 0);
    QCOMPARE(curve.data(), QVector<double>({10, 11, 12}));
    // An unloaded dimension may be selected all the same; it simply has size 0. Only the range 0
    // to 2 is accepted for three dimensions, as the two calls after it show.
    QVERIFY(curve.setCurrentDimension(2));
    QCOMPARE(curve.size(), qsizetype(0));
    QVERIFY(!curve.setCurrentDimension(3));
    QVERIFY(!curve.setCurrentDimension(-1));

    bridge->stored << PdmId(2);
    // A failed load can be tried again once the row exists, without rebuilding the curve or its
    // handles.
    QVERIFY2(curve.loadData(&error), qPrintable(error));
    QVERIFY(curve.isDataLoaded());
    // Dimension 0 is current again after the completed load, although dimension 2 had been
    // selected above.
    QCOMPARE(curve.currentDimension(), 0);
    QCOMPARE(tstCurveValues(&curve, 1), QVector<double>({20, 21, 22}));
    QCOMPARE(tstCurveValues(&curve, 2), QVector<double>({30, 31, 32}));
}

void tst_PdmCurve::loadWithoutCarrier_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("numeric") << 0;
    QTest::newRow("text") << 1;
    QTest::newRow("multiple") << 3;
}

// Curves built by identity get no carrier from the constructor, so until setData is called their
// handles are empty. This differs from a multiple curve with zero dimensions, whose load succeeds,
// as the dimensions test shows.
void tst_PdmCurve::loadWithoutCarrier()
{
    QFETCH(int, type);
    PdmSharedCurve curve;
    if (type == 0)
        curve.reset(new PdmNumericCurve(QStringLiteral("SEM"), PdmId(3)));
    else if (type == 1)
        curve.reset(new PdmTextCurve(QStringLiteral("SEM"), PdmId(3)));
    else
        curve.reset(new PdmMultipleNumericCurve(2, QStringLiteral("SEM"), PdmId(3)));

    // Nothing to point the values at: a failure, not an empty success.
    QString error;
    QVERIFY(!curve->loadData(&error));
    // The message carries the curve's name, and tests compare the text exactly, so changing its
    // wording means changing them as well.
    QCOMPARE(error, QStringLiteral("Pdm: a curva SEM não possui dados."));
    QVERIFY(!curve->isDataLoaded());
}

// The curve relays its carrier's changes in both cases, but the connection is made at different
// times: at once for a carrier in memory, or when it is read for one still in storage.
void tst_PdmCurve::carrierChangesReachCurve_data()
{
    QTest::addColumn<bool>("loadedFirst");
    QTest::newRow("carrier loaded") << true;
    QTest::newRow("carrier still stored") << false;
}

void tst_PdmCurve::carrierChangesReachCurve()
{
    QFETCH(bool, loadedFirst);

    PdmDataManager dataManager;
    QScopedPointer<TstCurveBridge<PdmNumericData>> bridge(tstCurveNumericBridge(&dataManager));
    bridge->stored << PdmId(5);
    PdmNumericCurve curve(QStringLiteral("RHOB"), PdmId(40));
    QSignalSpy dataSpy(&curve, &PdmCurve::curveDataChanged);
    if (loadedFirst) {
        const PdmNumericDataHandle stored(PdmId(5), bridge.data());
        // stored.data() reads the carrier, and a handle built from the resulting object is loaded
        // from the start, so nothing has to wait in the data manager.
        curve.setData(PdmNumericDataHandle(stored.data()));
        QCOMPARE(dataManager.pendingConnectionCount(), 0);
    } else {
        curve.setData(PdmNumericDataHandle(PdmId(5), bridge.data()));
        // Waits in the data manager until the carrier is read.
        QCOMPARE(dataManager.pendingConnectionCount(PdmId(5)), 1);
    }
    QCOMPARE(curve.state(), 0u);
    QCOMPARE(dataSpy.count(), 0);

    QVERIFY(curve.loadData());
    // The waiting entry has been used up by the load. The append that follows shows that it became
    // a real connection and was not just dropped.
    QCOMPARE(dataManager.pendingConnectionCount(), 0);
    // The append goes through the curve's interface into the carrier's vector; the carrier reports
    // the change and the curve passes it on as curveDataChanged, once per edit.
    curve.append(73.0);
    QCOMPARE(dataSpy.count(), 1);
    // Marking a value as invalid counts as a change to the data, just as appending one does.
    curve.setValid(0, false);
    QCOMPARE(dataSpy.count(), 2);
    // The values live in the carrier: the curve's own state is untouched.
    QCOMPARE(curve.state(), 0u);
}

void tst_PdmCurve::setDataReplacesCarrier()
{
    PdmDataManager dataManager;
    PdmNumericCurve curve(QStringLiteral("NPHI"), &dataManager);
    QVERIFY(curve.loadData());
    curve.append(1.0);
    // Keeps the first carrier alive after the curve lets go of it, so that the test can still edit
    // it below and see that the curve stays silent.
    const PdmSharedNumericData first = curve.dataHandle().loadedObject();
    QVERIFY(first);

    const PdmSharedNumericData second =
        dataManager.createShared(new PdmNumericData(QVector<double>{5, 6}, false, -99999.0));
    QSignalSpy dataSpy(&curve, &PdmCurve::curveDataChanged);
    curve.setData(PdmNumericDataHandle(second));
    QCOMPARE(curve.dataHandle().id(), second->id());
    // The bit dates from construction. Exchanging the carrier sets no bit of its own and, as the
    // next check shows, does not emit curveDataChanged either.
    QCOMPARE(curve.state(), quint32(PdmBaseObject::NewObjectBit));
    QCOMPARE(dataSpy.count(), 0);
    // The interface no longer reads the carrier the curve let go of, and the next load points
    // it at the new one.
    QVERIFY(!curve.isDataLoaded());
    QCOMPARE(curve.size(), qsizetype(0));
    QVERIFY(curve.loadData());
    QCOMPARE(curve.data(), QVector<double>({5, 6}));

    // The connection to the old carrier must have been cut; if it were still there, edits to
    // values the curve no longer shows would be reported as its own.
    first->vector()->append(2.0);
    QCOMPARE(dataSpy.count(), 0);
    second->vector()->append(7.0);
    QCOMPARE(dataSpy.count(), 1);

    // Giving the same carrier again does not relay its changes twice.
    curve.setData(PdmNumericDataHandle(second));
    // Unlike a new carrier, the same one leaves the curve loaded, so its values stay readable
    // without another load.
    QVERIFY(curve.isDataLoaded());
    second->vector()->append(8.0);
    QCOMPARE(dataSpy.count(), 2);
}

void tst_PdmCurve::semanticCounting_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<bool>("fromStorage");
    QTest::addColumn<int>("firstCount");   // of A after setSemantic(A)
    QTest::addColumn<int>("secondCount");  // of A after setSemantic(B)
    QTest::addColumn<int>("otherCount");   // of B after setSemantic(B)
    QTest::addColumn<bool>("holds");       // after setSemantic(B)

    // A and B start with 5 references each.
    QTest::newRow("editing") << 9u << false << 6 << 5 << 6 << true;
    // From storage the counts stay at 5 throughout, yet the curve still regards itself as holding
    // a reference. Adding one would count the same curve twice after each read.
    QTest::newRow("from storage") << 9u << true << 5 << 5 << 5 << true;
    // A working copy neither counts nor holds, so its semantic's count does not depend on how many
    // copies are made of a curve.
    QTest::newRow("working copy") << PdmWorkingCopyId << false << 5 << 5 << 5 << false;
}

void tst_PdmCurve::semanticCounting()
{
    QFETCH(quint32, id);
    QFETCH(bool, fromStorage);
    QFETCH(int, firstCount);
    QFETCH(int, secondCount);
    QFETCH(int, otherCount);
    QFETCH(bool, holds);

    const PdmSharedSemantic a = tstCurveSemantic(QStringLiteral("gr"), 5);
    const PdmSharedSemantic b = tstCurveSemantic(QStringLiteral("sp"), 5);
    PdmNumericCurve curve(QStringLiteral("GR"), PdmId(id));
    TstCurveLog log;
    log.watch(&curve);

    curve.setSemantic(a, fromStorage);
    QCOMPARE(curve.semantic(), a);
    QCOMPARE(curve.semanticObject(), a.data());
    QCOMPARE(a->referenceCount(), firstCount);
    QCOMPARE(log.entries, QStringList({"semanticChanged()", "stateChanged", "objectChanged"}));
    QCOMPARE(curve.state(), quint32(PdmCurve::SemanticBit));

    log.entries.clear();
    // Setting the same semantic again must be silent and must not count it a second time.
    curve.setSemantic(a, fromStorage);
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(a->referenceCount(), firstCount);

    curve.setSemantic(b, fromStorage);
    QCOMPARE(curve.semanticObject(), b.data());
    QCOMPARE(a->referenceCount(), secondCount);
    QCOMPARE(b->referenceCount(), otherCount);
    QCOMPARE(curve.holdsSemanticReference(), holds);
    // No stateChanged this time: SemanticBit was already set by the first assignment, and that
    // signal appears only when the state really changes.
    QCOMPARE(log.entries, QStringList({"semanticChanged(gr)", "objectChanged"}));

    curve.setSemantic(PdmSharedSemantic(), fromStorage);
    QVERIFY(!curve.semantic());
    QVERIFY(!curve.semanticObject());
    // All three rows end where they began, at 5, which shows that each reference added was also
    // given back.
    QCOMPARE(b->referenceCount(), 5);
    QVERIFY(!curve.holdsSemanticReference());
}

void tst_PdmCurve::releaseAndRetain()
{
    const PdmSharedSemantic a = tstCurveSemantic(QStringLiteral("gr"), 0);
    const PdmSharedSemantic b = tstCurveSemantic(QStringLiteral("sp"), 0);
    PdmNumericCurve curve(QStringLiteral("GR"), PdmId(9));
    curve.setSemantic(a);
    QCOMPARE(a->referenceCount(), 1);

    // Called twice on purpose. The curve remembers whether it holds a reference, so the second
    // call does nothing; without that the count would fall from 0 to -1.
    curve.releaseSemanticReference();
    curve.releaseSemanticReference();
    QCOMPARE(a->referenceCount(), 0);
    QVERIFY(!curve.holdsSemanticReference());
    // Releasing gives up the count but not the link: the curve still knows its semantic, which is
    // what allows retainSemanticReference to take the count again.
    QCOMPARE(curve.semantic(), a);

    curve.retainSemanticReference();
    curve.retainSemanticReference();
    QCOMPARE(a->referenceCount(), 1);
    QVERIFY(curve.holdsSemanticReference());

    // A count released with the curve is not taken from the semantic a second time.
    curve.releaseSemanticReference();
    // The reference to A was given back just before, so changing to B must leave A at 0 and not
    // take it to -1.
    curve.setSemantic(b);
    QCOMPARE(a->referenceCount(), 0);
    QCOMPARE(b->referenceCount(), 1);

    PdmTextCurve bare(QStringLiteral("LITO"), PdmId(10));
    // Without a semantic there is nothing to hold, so the call has no effect.
    bare.retainSemanticReference();
    QVERIFY(!bare.holdsSemanticReference());

    // A semantic that is gone is simply not counted, nor read in place.
    PdmNumericCurve orphan(QStringLiteral("X"), PdmId(11));
    {
        // The scope ends the only strong reference to this semantic. The curve does not keep it
        // alive, so both accessors must return null afterwards instead of a stale pointer.
        const PdmSharedSemantic gone = tstCurveSemantic(QStringLiteral("x"), 0);
        orphan.setSemantic(gone);
        QCOMPARE(orphan.semanticObject(), gone.data());
    }
    QVERIFY(!orphan.semantic());
    QVERIFY(!orphan.semanticObject());
    // With the semantic destroyed there is no count left to lower; the call has to cope with that
    // and still end with no reference held.
    orphan.releaseSemanticReference();
    QVERIFY(!orphan.holdsSemanticReference());
}

void tst_PdmCurve::setGroup()
{
    PdmDataManager dataManager;
    QScopedPointer<TstCurveBridge<PdmNumericData>> bridge(tstCurveNumericBridge(&dataManager));
    bridge->stored << PdmId(5);
    const PdmSharedCurveGroup first(new PdmCurveGroup(QStringLiteral("run1"), PdmId(100)));
    const PdmSharedCurveGroup second(new PdmCurveGroup(QStringLiteral("run2"), PdmId(101)));
    const auto curve = PdmSharedNumericCurve::create(QStringLiteral("GR"), PdmId(50));
    curve->setData(PdmNumericDataHandle(PdmId(5), bridge.data()));
    TstCurveLog log;
    log.watch(curve.data());

    QString error;
    // A first group never loads.
    QVERIFY(curve->setGroup(first, &error));
    QCOMPARE(curve->group(), first);
    QCOMPARE(bridge->loadCount, 0);
    // groupChanged comes last here, after objectChanged, unlike nameChanged or unitChanged, which
    // come before the general signals.
    QCOMPARE(log.entries, QStringList({"stateChanged", "objectChanged", "groupChanged()"}));
    QCOMPARE(curve->state(), quint32(PdmCurve::GroupBit));

    log.entries.clear();
    // Joining the group it is already in succeeds without signals and without reading the values.
    QVERIFY(curve->setGroup(first, &error));
    QVERIFY(log.entries.isEmpty());

    // A move between live groups takes the values along.
    QVERIFY(curve->setGroup(second, &error));
    QCOMPARE(bridge->loadCount, 1);
    QVERIFY(curve->isDataLoaded());
    QCOMPARE(curve->group(), second);
    // GroupBit is still set from the first group, so there is no stateChanged. The entry names
    // run1 because the signal carries the group that was left.
    QCOMPARE(log.entries, QStringList({"objectChanged", "groupChanged(run1)"}));

    // Detaching never loads.
    log.entries.clear();
    QVERIFY(curve->setGroup(PdmSharedCurveGroup(), &error));
    QVERIFY(!curve->group());
    QCOMPARE(log.entries, QStringList({"objectChanged", "groupChanged(run2)"}));
}

void tst_PdmCurve::setGroupLoadFailure()
{
    PdmDataManager dataManager;
    // Nothing is put into the stored set, so any attempt to read carrier 5 fails.
    QScopedPointer<TstCurveBridge<PdmNumericData>> bridge(tstCurveNumericBridge(&dataManager));
    PdmSharedCurveGroup first(new PdmCurveGroup(QStringLiteral("run1"), PdmId(100)));
    const PdmSharedCurveGroup second(new PdmCurveGroup(QStringLiteral("run2"), PdmId(101)));
    const auto curve = PdmSharedNumericCurve::create(QStringLiteral("GR"), PdmId(50));
    curve->setData(PdmNumericDataHandle(PdmId(5), bridge.data()));
    QVERIFY(curve->setGroup(first));
    // Clears GroupBit, so that a refused move that set it again would show in the state check
    // below.
    curve->maskState(0);
    QSignalSpy groupSpy(curve.data(), &PdmCurve::groupChanged);

    QString error;
    // Moving between two live groups needs the values, so a failed read refuses the move. The old
    // group, the state and the signal count must then be exactly as before.
    QVERIFY(!curve->setGroup(second, &error));
    QCOMPARE(error, QStringLiteral("no row 5"));
    QCOMPARE(curve->group(), first);
    QCOMPARE(groupSpy.count(), 0);
    QCOMPARE(curve->state(), 0u);

    // Once the old group is gone the curve may join another without loading.
    const PdmSharedCurveGroup third(new PdmCurveGroup(QStringLiteral("run3"), PdmId(102)));
    const int loads = bridge->loadCount;
    // Becoming null right after the reset shows that nothing else owns the group: the curve refers
    // to it without keeping it alive.
    QWeakPointer<PdmCurveGroup> watch = first;
    first.reset();
    QVERIFY(!watch);
    QVERIFY(!curve->group());
    // Row 5 still cannot be read, so success here proves that the carrier was not asked for, and
    // the unchanged load count confirms it.
    QVERIFY(curve->setGroup(third, &error));
    QCOMPARE(bridge->loadCount, loads);
    QCOMPARE(curve->group(), third);
}

void tst_PdmCurve::dimensions()
{
    PdmDataManager dataManager;
    PdmMultipleNumericCurve curve(3, QStringLiteral("T2DIST"), &dataManager);
    QCOMPARE(curve.dimensions(), 3);
    // No dimension is current before the first load; -1 stands for that, and loading selects 0.
    QCOMPARE(curve.currentDimension(), -1);
    curve.maskState(0);
    TstCurveLog log;
    log.watch(&curve);

    curve.setDimName(2, QString());
    QVERIFY(log.entries.isEmpty());
    curve.setDimName(2, QStringLiteral("T2_3"));
    QCOMPARE(curve.dimName(2), QStringLiteral("T2_3"));
    QVERIFY(curve.dimName(1).isEmpty());
    curve.setDimName(2, QStringLiteral("T2_4"));
    // The first rename sets DimNameBit and so emits stateChanged; the second finds the bit set and
    // emits just its own signal and objectChanged. The previous name is given each time, first
    // empty and then T2_3.
    QCOMPARE(log.entries, QStringList({"nameChanged(2,)", "stateChanged", "objectChanged",
                                       "nameChanged(2,T2_3)", "objectChanged"}));
    QCOMPARE(curve.state(), quint32(PdmCurve::DimNameBit));
    // The curve's own name is another signal.
    QCOMPARE(curve.name(), QStringLiteral("T2DIST"));

    // Each dimension has its own vector and settings.
    QVERIFY(curve.loadData());
    // append acts on the current dimension, so the two selections here put 4 into dimension 1 and
    // 5, 6 into dimension 2, leaving dimension 0 empty.
    curve.setCurrentDimension(1);
    curve.append(4.0);
    curve.setCurrentDimension(2);
    curve.append(5.0);
    curve.append(6.0);
    QCOMPARE(tstCurveValues(&curve, 0), QVector<double>());
    QCOMPARE(tstCurveValues(&curve, 1), QVector<double>({4}));
    QCOMPARE(tstCurveValues(&curve, 2), QVector<double>({5, 6}));

    curve.setUnit(0, Unit(QStringLiteral("ms")));
    QCOMPARE(curve.unit(0).symbol(), QStringLiteral("ms"));
    QVERIFY(curve.unit(1).symbol().isEmpty());
    // With the carrier loaded the unit is also written to its vector, and just to the one of
    // dimension 0.
    QCOMPARE(curve.dataHandle(0).loadedObject()->vector()->unit().symbol(), QStringLiteral("ms"));

    // A negative count makes a curve without dimensions.
    PdmMultipleNumericCurve none(-2, QStringLiteral("N"), PdmId(4));
    QCOMPARE(none.dimensions(), 0);
    // With no dimensions nothing can be missing, so the load succeeds, while a curve that has
    // dimensions but no carriers fails.
    QVERIFY(none.loadData());
    // 4 is the id of the curve itself. The search looks at carrier ids, so it finds nothing.
    QCOMPARE(none.dimensionOfData(PdmId(4)), -1);
}

void tst_PdmCurve::dimensionOfData_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("dimension");

    // Dimensions hold the carriers 11, 12 and 11.
    QTest::newRow("first") << 11u << 0;
    QTest::newRow("second") << 12u << 1;
    QTest::newRow("unknown") << 99u << -1;
}

void tst_PdmCurve::dimensionOfData()
{
    QFETCH(quint32, id);
    QFETCH(int, dimension);

    PdmMultipleNumericCurve curve(3, QStringLiteral("M"), PdmId(60));
    // The handles have no bridge and are not loaded in this test; the search compares ids alone.
    // Carrier 11 stands in dimensions 0 and 2, and the lowest index, 0, is the expected answer.
    curve.setData(0, PdmNumericDataHandle(PdmId(11), nullptr));
    curve.setData(1, PdmNumericDataHandle(PdmId(12), nullptr));
    curve.setData(2, PdmNumericDataHandle(PdmId(11), nullptr));
    QCOMPARE(curve.dimensionOfData(PdmId(id)), dimension);
}

void tst_PdmCurve::multipleMoveLoadsEveryDimension()
{
    PdmDataManager dataManager;
    QScopedPointer<TstCurveBridge<PdmNumericData>> bridge(tstCurveNumericBridge(&dataManager));
    bridge->stored << PdmId(1) << PdmId(2) << PdmId(3);
    PdmMultipleNumericCurve curve(3, QStringLiteral("M"), PdmId(60));
    // Only dimension 0 is loaded before the move.
    const PdmNumericDataHandle stored(PdmId(1), bridge.data());
    // Built from the object, so this dimension is in memory, while the two below are still in
    // storage when the rows are moved.
    curve.setData(0, PdmNumericDataHandle(stored.data()));
    curve.setData(1, PdmNumericDataHandle(PdmId(2), bridge.data()));
    curve.setData(2, PdmNumericDataHandle(PdmId(3), bridge.data()));

    // Takes the row at index 0 to index 2 in each dimension, turning 10, 11, 12 into 11, 12, 10.
    // Dimensions still in storage must be read first; if they were skipped they would later load
    // in their stored order and their rows would no longer line up with dimension 0.
    curve.move(0, 2);
    QVERIFY(curve.loadData());
    QCOMPARE(tstCurveValues(&curve, 0), QVector<double>({11, 12, 10}));
    QCOMPARE(tstCurveValues(&curve, 1), QVector<double>({21, 22, 20}));
    QCOMPARE(tstCurveValues(&curve, 2), QVector<double>({31, 32, 30}));

    // Through the interface, as the curve group calls it.
    PdmNumericVectorInterface *rows = &curve;
    // The call through the base pointer must reach the multiple curve's own version and not move
    // the current dimension alone. Moving index 2 to 0 undoes the first move: 11, 12, 10 becomes
    // 10, 11, 12.
    rows->move(2, 0);
    QCOMPARE(tstCurveValues(&curve, 0), QVector<double>({10, 11, 12}));
    QCOMPARE(tstCurveValues(&curve, 2), QVector<double>({30, 31, 32}));
}

void tst_PdmCurve::changeGuard_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dataSignals");  // curveDataChanged when the guard ends

    QTest::newRow("numeric") << 0 << 1;
    QTest::newRow("text") << 1 << 1;
    // The multiple curve has one carrier per dimension and each reports once when its block ends,
    // hence 2. The scripted row gives 0 because the edit lambda does nothing for that kind.
    QTest::newRow("multiple") << 3 << 2;
    QTest::newRow("scripted") << 2 << 0;
}

void tst_PdmCurve::changeGuard()
{
    QFETCH(int, type);
    QFETCH(int, dataSignals);

    PdmDataManager dataManager;
    PdmSharedCurve curve = tstCurveMake(type, QStringLiteral("C"), &dataManager);
    QVERIFY(curve->loadData());
    QSignalSpy dataSpy(curve.data(), &PdmCurve::curveDataChanged);

    auto edit = [&]() {
        if (const auto numeric = pdmCast<PdmNumericCurve>(curve)) {
            numeric->append(1.0);
            numeric->append(2.0);
            numeric->append(3.0);
        } else if (const auto text = pdmCast<PdmTextCurve>(curve)) {
            text->append(QStringLiteral("a"));
            text->append(QStringLiteral("b"));
        } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
            for (int d = 0; d < 2; ++d) {
                multiple->setCurrentDimension(d);
                multiple->append(1.0);
                multiple->append(2.0);
            }
        }
    };
    {
        // While the guard lives, changes are held back; they come out as one signal per carrier
        // when it is destroyed. Three appends to a numeric curve thus give one curveDataChanged
        // instead of three.
        PdmCurveChangeGuard guard(curve);
        edit();
        QCOMPARE(dataSpy.count(), 0);
        if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve))
            QCOMPARE(multiple->currentDimension(), 1);
    }
    QCOMPARE(dataSpy.count(), dataSignals);
    if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
        // Ending the guard deals with both dimensions but has to leave the selection where the
        // edit put it, at 1.
        QCOMPARE(multiple->currentDimension(), 1);
        QCOMPARE(tstCurveValues(multiple.data(), 0), QVector<double>({1, 2}));
    }

    // The guard keeps the curve alive and closes its blocks even when the curve's own
    // reference is gone.
    QWeakPointer<PdmCurve> watch = curve;
    {
        PdmCurveChangeGuard guard(curve);
        // Drops the last reference outside the guard. The curve must survive until the guard has
        // ended its blocks, and be gone directly after, which the weak pointer checks on both
        // sides of the scope.
        curve.reset();
        QVERIFY(watch);
    }
    QVERIFY(!watch);
}

void tst_PdmCurve::copyCurveData_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("numeric") << 0;
    QTest::newRow("text") << 1;
    QTest::newRow("multiple") << 3;
}

void tst_PdmCurve::copyCurveData()
{
    QFETCH(int, type);

    PdmDataManager dataManager;
    QScopedPointer<TstCurveBridge<PdmNumericData>> numericBridge(tstCurveNumericBridge(&dataManager));
    QScopedPointer<TstCurveBridge<PdmTextData>> textBridge(tstCurveTextBridge(&dataManager));
    // Ids above the ones the data manager hands to the destination's new carriers.
    numericBridge->stored << PdmId(101) << PdmId(102);
    textBridge->stored << PdmId(101);

    // The source still lies in storage: the copy reads it through its handles.
    PdmSharedCurve source;
    const PdmSharedCurve destination = tstCurveMake(type, QStringLiteral("D"), &dataManager);
    if (type == 0) {
        auto *numeric = new PdmNumericCurve(QStringLiteral("S"), PdmId(70));
        numeric->setData(PdmNumericDataHandle(PdmId(101), numericBridge.data()));
        source.reset(numeric);
    } else if (type == 1) {
        auto *text = new PdmTextCurve(QStringLiteral("S"), PdmId(70));
        text->setData(PdmTextDataHandle(PdmId(101), textBridge.data()));
        source.reset(text);
    } else {
        auto *multiple = new PdmMultipleNumericCurve(2, QStringLiteral("S"), PdmId(70));
        multiple->setData(0, PdmNumericDataHandle(PdmId(101), numericBridge.data()));
        multiple->setData(1, PdmNumericDataHandle(PdmId(102), numericBridge.data()));
        source.reset(multiple);
    }
    // Points the destination's interface at its new, empty carriers, so that the copied values can
    // be read through the curve afterwards.
    QVERIFY(destination->loadData());
    QSignalSpy dataSpy(destination.data(), &PdmCurve::curveDataChanged);

    QString error;
    // The leading :: is needed because this test slot has the same name and would hide the free
    // function inside the class.
    QVERIFY2(::copyCurveData(source, destination, &error), qPrintable(error));
    // Just a lower bound: a multiple curve has two carriers to fill, so the number of signals may
    // differ between kinds.
    QVERIFY(dataSpy.count() >= 1);
    if (const auto numeric = pdmCast<PdmNumericCurve>(source)) {
        // The first copy has read the source's carrier, so loadedObject is no longer null. The
        // unit is set directly on the vector, past the curve's own setting, so that the second
        // copy can show whether the vector's attributes travel with its values.
        numeric->dataHandle().loadedObject()->vector()->setUnit(Unit(QStringLiteral("ft")));
        const auto copy = pdmCast<PdmNumericCurve>(destination);
        QCOMPARE(copy->data(), QVector<double>({1010, 1011, 1012}));
        // A raw copy: the vector is assigned whole.
        QVERIFY2(::copyCurveData(source, destination, &error), qPrintable(error));
        // Asked of the interface because the unit arrived with the vector and not through setUnit
        // on the destination curve.
        QCOMPARE(copy->PdmNumericVectorInterface::unit().symbol(), QStringLiteral("ft"));
        // The range has to match the copied values, 1010 to 1012.
        QCOMPARE(copy->min(), 1010.0);
        QCOMPARE(copy->max(), 1012.0);
    } else if (pdmCast<PdmTextCurve>(source)) {
        QCOMPARE(pdmCast<PdmTextCurve>(destination)->data(), QVector<QString>({"a101", "b101"}));
    } else {
        const auto copy = pdmCast<PdmMultipleNumericCurve>(destination);
        QCOMPARE(tstCurveValues(copy.data(), 0), QVector<double>({1010, 1011, 1012}));
        QCOMPARE(tstCurveValues(copy.data(), 1), QVector<double>({1020, 1021, 1022}));
    }
}

void tst_PdmCurve::copyCurveDataRefusals()
{
    PdmDataManager dataManager;
    const PdmSharedCurve numeric = tstCurveMake(0, QStringLiteral("N"), &dataManager);
    const PdmSharedCurve text = tstCurveMake(1, QStringLiteral("T"), &dataManager);
    const auto two = PdmSharedCurve(new PdmMultipleNumericCurve(2, QStringLiteral("M2"), &dataManager));
    const auto three = PdmSharedCurve(new PdmMultipleNumericCurve(3, QStringLiteral("M3"), &dataManager));
    const PdmSharedCurve empty(new PdmNumericCurve(QStringLiteral("E"), PdmId(80)));

    QString error;
    QVERIFY(!::copyCurveData(numeric, text, &error));
    QCOMPARE(error, QStringLiteral("Pdm: as curvas N e T são de tipos diferentes."));
    // The arguments are source and then destination, so three dimensions do not fit into two, and
    // the message names the destination first.
    QVERIFY(!::copyCurveData(three, two, &error));
    QCOMPARE(error, QStringLiteral("Pdm: a curva M2 tem menos dimensões que a curva M3."));
    QVERIFY(!::copyCurveData(numeric, empty, &error));
    QCOMPARE(error, QStringLiteral("Pdm: a curva E não possui dados."));
    // A null curve is reported as an error and not dereferenced.
    QVERIFY(!::copyCurveData(PdmSharedCurve(), numeric, &error));
    QCOMPARE(error, QStringLiteral("Pdm: curva inexistente."));

    // More dimensions in the destination: the source's are copied.
    pdmCast<PdmMultipleNumericCurve>(two)->dataHandle(1).loadedObject()->vector()->append(9.0);
    QVERIFY2(::copyCurveData(two, three, &error), qPrintable(error));
    QVERIFY(three->loadData());
    QCOMPARE(tstCurveValues(pdmCast<PdmMultipleNumericCurve>(three).data(), 1), QVector<double>({9}));

    // A scripted curve is left alone.
    const PdmSharedCurve scriptedA(new PdmScriptedNumericCurve(QStringLiteral("SA"), PdmId(81)));
    const PdmSharedCurve scriptedB(new PdmScriptedNumericCurve(QStringLiteral("SB"), PdmId(82)));
    // Returns true although nothing is copied: a scripted curve's values are computed from its
    // script, so there is nothing to transfer and the destination stays unloaded.
    QVERIFY(::copyCurveData(scriptedA, scriptedB, &error));
    QVERIFY(!scriptedB->isDataLoaded());
}

void tst_PdmCurve::registry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("carriers");  // registered carriers that leave with the curve

    QTest::newRow("numeric") << 0 << 1;
    QTest::newRow("text") << 1 << 1;
    QTest::newRow("scripted") << 2 << 0;
    QTest::newRow("multiple") << 3 << 2;
}

void tst_PdmCurve::registry()
{
    QFETCH(int, type);
    QFETCH(int, carriers);

    PdmDataManager dataManager;
    FakeDeletedIds deleted;
    dataManager.setDeletedIds(&deleted);
    PdmSharedCurve curve = tstCurveMake(type, QStringLiteral("C"), &dataManager);
    dataManager.addObjectToMap(curve);
    const PdmId curveId = curve->id();
    // The curve was added by the call above and its carriers by its constructor, hence the extra
    // one.
    QCOMPARE(int(dataManager.registry().size()), carriers + 1);
    const PdmSharedSemantic semantic = tstCurveSemantic(QStringLiteral("gr"), 0);
    curve->setSemantic(semantic);
    QCOMPARE(semantic->referenceCount(), 1);
    // Clears the new-object bit, so that isNew at the end can be true only because resurrecting
    // the curve set it.
    curve->maskState(0);

    // Removal takes out the curve together with its loaded carriers and gives back its semantic
    // reference, from 1 to 0. Resurrecting must reverse each of these steps, or the registry and
    // the count would drift apart over repeated undo and redo.
    QVERIFY(PdmCurveRemoveFromRegistry(&dataManager, curve));
    QCOMPARE(int(dataManager.registry().size()), 0);
    QCOMPARE(semantic->referenceCount(), 0);
    QVERIFY(!curve->holdsSemanticReference());

    // The curve's stored row was deleted meanwhile: it comes back as new.
    deleted.ids << curveId;
    PdmCurveResurrectInRegistry(&dataManager, curve, false);
    QCOMPARE(int(dataManager.registry().size()), carriers + 1);
    QVERIFY(dataManager.isRegistered(curveId));
    QCOMPARE(semantic->referenceCount(), 1);
    QVERIFY(curve->holdsSemanticReference());
    QVERIFY(curve->isNew());

    // Carriers still in storage are left to the database.
    if (type == 3) {
        auto *multiple = new PdmMultipleNumericCurve(2, QStringLiteral("M"), PdmId(90));
        const PdmSharedNumericData first = dataManager.createShared(new PdmNumericData(false, -99999.0));
        multiple->setData(0, PdmNumericDataHandle(first));
        // This carrier has an id but was neither read nor registered. Removal must still succeed
        // and take out the curve and the carrier that is in memory.
        multiple->setData(1, PdmNumericDataHandle(PdmId(91), nullptr));
        const PdmSharedCurve partly(multiple);
        dataManager.addObjectToMap(partly);
        QVERIFY(PdmCurveRemoveFromRegistry(&dataManager, partly));
        QVERIFY(!dataManager.isRegistered(first->id()));
        QVERIFY(!dataManager.isRegistered(PdmId(90)));
    }
    // A null data manager or a null curve gives false instead of a crash.
    QVERIFY(!PdmCurveRemoveFromRegistry(nullptr, curve));
    QVERIFY(!PdmCurveRemoveFromRegistry(&dataManager, PdmSharedCurve()));
}

void tst_PdmCurve::scriptedShell()
{
    PdmScriptedNumericCurve curve(QStringLiteral("VSH"), PdmId(120));
    QCOMPARE(curve.type(), 2);
    QVERIFY(curve.script().isEmpty());
    // Dirty means that the values still have to be computed, which is so from the start, even with
    // an empty script.
    QVERIFY(curve.isDirty());
    QVERIFY(!curve.hasNa());
    QCOMPARE(curve.naValue(), -99999.0);
    TstCurveLog log;
    log.watch(&curve);

    // Never read: a new script only records the change.
    curve.setScript(QStringLiteral("GR/150"));
    // There is no curveDataChanged in the list, because nobody has read values that could now be
    // out of date.
    QCOMPARE(log.entries, QStringList({"scriptChanged", "stateChanged", "objectChanged"}));
    QCOMPARE(curve.state(), quint32(PdmCurve::ScriptBit));
    log.entries.clear();
    curve.setScript(QStringLiteral("GR/150"));
    QVERIFY(log.entries.isEmpty());

    // With an empty script there is nothing to compute and the curve counts as read.
    curve.setScript(QString());
    QString error;
    QVERIFY(curve.loadData(&error));
    QVERIFY(curve.isDataLoaded());
    QCOMPARE(curve.size(), qsizetype(0));

    // Without a group there is nothing to compute from: no values, and the curve stays dirty
    // for its first load in a group.
    log.entries.clear();
    // The curve now counts as read, so a new script makes its values stale and curveDataChanged is
    // emitted as well. ScriptBit is set since the first change, which is why stateChanged is
    // absent.
    curve.setScript(QStringLiteral("2*3"));
    // The curve's own reaction to scriptChanged was connected first.
    QCOMPARE(log.entries, QStringList({"curveDataChanged", "scriptChanged", "objectChanged"}));
    // Success with no values and no message: lacking a group is not an error. If the dirty flag
    // were cleared here, the curve would stay empty after joining a group.
    QVERIFY(curve.loadData(&error));
    QVERIFY(error.isEmpty());
    QCOMPARE(curve.size(), qsizetype(0));
    QVERIFY(curve.isDirty());

    QVERIFY(curve.symbols().isEmpty());
    QVERIFY(!curve.hasSymbolId(PdmId(57)));
    // Numeric here means a single series of numbers, stored or scripted. The multiple curve is
    // excluded although it offers the numeric vector interface, and a null curve gives false.
    QVERIFY(isNumericCurve(PdmSharedCurve(new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId(1)))));
    QVERIFY(isNumericCurve(PdmSharedCurve(new PdmNumericCurve(QStringLiteral("N"), PdmId(2)))));
    QVERIFY(!isNumericCurve(PdmSharedCurve(new PdmTextCurve(QStringLiteral("T"), PdmId(3)))));
    QVERIFY(!isNumericCurve(PdmSharedCurve(new PdmMultipleNumericCurve(2, QStringLiteral("M"), PdmId(4)))));
    QVERIFY(!isNumericCurve(PdmSharedCurve()));
}

void tst_PdmCurve::parseSymbol_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("unit");

    // The text is "<curve id>;<unit>" and must have exactly two fields.
    QTest::newRow("curve in metres") << "57;m" << true << 57u << "m";
    QTest::newRow("no unit") << "57;" << true << 57u << "";
    // Just the number of fields decides success, so a first field that is not a number still
    // parses, with id 0.
    QTest::newRow("not a number") << "x;m" << true << 0u << "m";
    // On failure the symbol is expected to have the working copy id and an empty unit, so it does
    // not refer to a stored curve.
    QTest::newRow("no separator") << "57" << false << PdmWorkingCopyId << "";
    QTest::newRow("three fields") << "57;m;s" << false << PdmWorkingCopyId << "";
}

void tst_PdmCurve::parseSymbol()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(quint32, id);
    QFETCH(QString, unit);

    PdmScriptSymbol symbol;
    QCOMPARE(PdmScriptedNumericCurve::parseSymbol(text, &symbol), ok);
    QCOMPARE(symbol.id, PdmId(id));
    QCOMPARE(symbol.unit.symbol(), unit);

    // Stored in the curve's symbol group, entries that do not parse are skipped.
    PdmDataManager dataManager;
    // The symbols are kept as attributes of a plain object, with the symbol's name as the key and
    // the "id;unit" text as the value. The curve refers to that object as one of its attribute
    // groups.
    const PdmSharedBaseObject group = dataManager.createShared(new PdmBaseObject());
    group->addObjectAttribute(QStringLiteral("X"), text);
    // An entry that parses in every row, so each row also shows that a bad X does not stop the
    // reading of Y.
    group->addObjectAttribute(QStringLiteral("Y"), QStringLiteral("12;"));
    PdmScriptedNumericCurve curve(QStringLiteral("S"), PdmId(130));
    curve.addObjectAttributeGroup(QString::fromLatin1(PdmScriptedNumericCurve::SymbolsGroupName),
                                  PdmBaseObjectHandle(group));
    const PdmScriptSymbolMap symbols = curve.symbols();
    QCOMPARE(symbols.contains(QStringLiteral("X")), ok);
    QCOMPARE(symbols.value(QStringLiteral("Y")).id, PdmId(12));
    // The extra id check is for the row "x;m": it parses, and X is in the map, but with id 0, so
    // 57 is not found.
    QCOMPARE(curve.hasSymbolId(PdmId(57)), ok && id == 57u);
    QVERIFY(curve.hasSymbolId(PdmId(12)));
}

void tst_PdmCurve::metaType()
{
    PdmRegisterCurveMetaType();
    // Called a second time because registering again has to be harmless; callers need not know
    // whether it was done before.
    PdmRegisterCurveMetaType();
    // Looking a type up by its name string works only once that name is registered. It has to lead
    // to the same meta type as the C++ type itself.
    const QMetaType type = QMetaType::fromName("PdmSharedCurve");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<PdmSharedCurve>());
}

// Generates a main with a QCoreApplication, which gives an event system without needing a display.
// The moc output is included after it because the Q_OBJECT classes are declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmCurve)
#include "tst_pdmCurve.moc"
