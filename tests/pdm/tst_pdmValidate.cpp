/*
 * Builds one consistent project in memory, applies a seeded change to it and compares the report
 * of PdmValidate with the exact text expected. TstValidateFixture builds the project; each row of
 * seededFaults_data holds a function that alters a fixture and returns its report, and
 * seededFaults runs that function before the validator. Reports are compared whole, so the order
 * of findings and any follow-up finding matter. The other tests check that validation changes and
 * loads nothing, that session objects leave a clean project clean, and that PdmDropUnreachable
 * removes only the right registry entries. Temporary ids come from a counter shared by all tests,
 * which init() resets.
 */
#include "zornaTestUnits.h"
#include "fakePersistence.h"

#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmValidate.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "unitManager.h"

#include <QDateTime>
#include <QHash>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Gives the id in the form the reports print it. The pointer must not be null.
template <class T>
QString tstId(const QSharedPointer<T> &object)
{
    return QString::number(object->id().value());
}

// A numeric carrier without NA, as the database loads index data.
PdmNumericDataHandle tstIndexCarrier(PdmDataManager &dm)
{
    // createShared enters the carrier in the registry of dm; the validator reports hierarchy
    // objects it cannot find there.
    return PdmNumericDataHandle(dm.createShared(new PdmNumericData(false, PdmDefaultNaValue)));
}

// A kind code that the class does not back: kind 0 (numeric) on a plain index.
class TstOddIndex : public PdmIndex
{
public:
    TstOddIndex() : PdmIndex(NumericKind, QStringLiteral("ODD"), PdmId()) {}
    // Claims success without any data, so that the mismatch between kind and class is what the
    // validator has to report.
    bool loadData(QString *) override { return true; }
};

// A curve whose type code is given, whatever its class.
class TstOddCurve : public PdmCurve
{
public:
    TstOddCurve(int type, const QString &name) : PdmCurve(type, name, PdmId()) {}
    bool loadData(QString *) override { return true; }
    // Says that data is loaded although the class holds none, which leaves the type code as the
    // finding.
    bool isDataLoaded() const override { return true; }
};

} // namespace

// One consistent project: two wells, a zone, a section, numeric, interval and sequential
// indexes, numeric, text and multiple curves, attribute groups, a semantic and a chain of
// origins shared by many objects. Clean after construction.
struct TstValidateFixture
{
    // Declared ahead of dm, which gets its address: members are destroyed in reverse order, so the
    // creator outlives the manager.
    FakeCreator creator;
    PdmDataManager dm;
    // Only a target for delayed connections. Since those stay pending, its deleteLater slot is not
    // called through them.
    QObject receiver;
    PdmSharedOrigin fatherOrigin, origin;
    PdmSharedSemantic semantic;
    PdmSharedProject project;
    PdmSharedAttributeGroup projectAttributes, wellGlobal, wellAttributes, well2Attributes;
    PdmSharedWell well1, well2;
    PdmSharedCurveGroup numericGroup, intervalGroup, projectGroup;
    // Kept with their concrete types, so a seed can reach the data vectors directly and change
    // them without going through the group.
    PdmSharedNumericIndex numericIndex;
    PdmSharedIntervalIndex intervalIndex;
    PdmSharedNumericCurve numericCurve;
    PdmSharedTextCurve textCurve;
    PdmSharedMultipleNumericCurve multipleCurve;
    PdmSharedZone zone;
    PdmSharedSection section;
    // Objects and bridges a seeded fault adds, kept alive for the run.
    QList<PdmSharedBaseObject> kept;
    // Handles are given the bridge as a raw pointer, so this list holds the ownership while the
    // validator runs.
    QList<std::shared_ptr<PdmDataManagerDaoBridgeBase>> bridges;

    TstValidateFixture()
    {
        // Installed before the first object is created, because a persistent well without a
        // tracker is itself a finding.
        dm.setPersistanceCreator(&creator);
        const QDateTime when(QDate(2021, 3, 4), QTime(5, 6, 7));
        fatherOrigin = dm.createShared(new PdmOrigin(PdmId(), PdmOrigin::Imported,
                                                     QStringLiteral("ana"), when, false));
        origin = dm.createShared(new PdmOrigin(PdmId(), PdmOrigin::Processed,
                                               QStringLiteral("bia"), when, false));
        // Makes a chain of two: the objects below refer to origin, and origin leads to
        // fatherOrigin. A fault in the father is therefore met once for each object that has this
        // origin.
        origin->setFather(PdmHandle<PdmOrigin>(fatherOrigin));
        const PdmHandle<PdmOrigin> originHandle(origin);

        // No index or curve of the fixture uses this semantic; it is reached through the catalogue
        // alone.
        semantic = dm.addSemantic(new PdmSemantic(QStringLiteral("Raios gama"), 0,
                                                  QStringLiteral("gr"), false, false, 0,
                                                  PdmId()));

        project = dm.createShared(new PdmProject());
        project->setName(QStringLiteral("Bacia"));
        project->setOrigin(originHandle);
        projectAttributes = attributeGroup(QStringLiteral("projeto"), {QStringLiteral("autor")});
        project->setAttributeGroup(PdmAttributeGroupHandle(projectAttributes));

        // well() reads project and origin and adds the new well to the project, so both must be
        // set by now.
        well1 = well(QStringLiteral("W1"), 1.0, 2.0);
        wellGlobal = attributeGroup(QStringLiteral("geral"), {QStringLiteral("sonda")});
        well1->setGlobalAttributeGroup(PdmAttributeGroupHandle(wellGlobal));
        // The curve group and the zone of this well refer to this same group further down. The
        // validator wants such a group in the well's own list, so it is added there too.
        wellAttributes = attributeGroup(QStringLiteral("perfis"),
                                        {QStringLiteral("empresa"), QStringLiteral("corrida")});
        well1->addAttributeGroup(PdmAttributeGroupHandle(wellAttributes));

        numericGroup = dm.createShared(new PdmCurveGroup(QStringLiteral("G1")));
        numericGroup->setOrigin(originHandle);
        numericIndex = dm.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
        numericIndex->setData(tstIndexCarrier(dm));
        numericIndex->setUnit(Unit(QStringLiteral("m")));
        numericIndex->loadData();
        numericGroup->setIndex(numericIndex, numericGroup);
        textCurve = dm.createShared(new PdmTextCurve(QStringLiteral("a"), &dm));
        textCurve->setNaValue(true, QStringLiteral("n/a"));
        numericCurve = dm.createShared(new PdmNumericCurve(QStringLiteral("b"), &dm));
        numericCurve->setUnit(Unit(QStringLiteral("gAPI")));
        numericCurve->setNaValue(true, PdmDefaultNaValue);
        multipleCurve = dm.createShared(new PdmMultipleNumericCurve(2, QStringLiteral("c"), &dm));
        // Only dimension 0 gets an NA value; dimension 1 keeps the defaults of its class.
        multipleCurve->setNaValue(0, true, -1.0);
        // The casts to PdmCurve give the list one element type, so the three kinds of curve can
        // share the loop.
        for (const PdmSharedCurve &curve :
             {textCurve.staticCast<PdmCurve>(), numericCurve.staticCast<PdmCurve>(),
              multipleCurve.staticCast<PdmCurve>()}) {
            curve->setOrigin(originHandle);
            curve->loadData();
            numericGroup->addCurve(curve, numericGroup);
        }
        // Added once the index and the curves are in the group, so that all of them get three rows
        // together. The loop below then only replaces values.
        numericGroup->addRows(0, 3, 0.0, QString());
        for (int row = 0; row < 3; ++row) {
            // Gives 100, 100.5 and 101, which agrees with the spacing of 0.5 set after the loop.
            numericIndex->dataVector()->replace(row, 100.0 + 0.5 * row);
            numericCurve->dataHandle().loadedObject()->vector()->replace(row, 40.0 + row);
            textCurve->dataHandle().loadedObject()->vector()->replace(row, QStringLiteral("x"));
        }
        numericIndex->setSpacing(0.5);
        // With tracking on, the number of line ids must equal the number of rows, here 3.
        numericGroup->setLineTracking(true);
        numericGroup->setAttributeGroup(PdmAttributeGroupHandle(wellAttributes));
        well1->addCurveGroup(PdmCurveGroupHandle(numericGroup), well1);

        zone = dm.createShared(new PdmZone(QStringLiteral("Z1"), 10.0, 20.0));
        zone->setAttributeGroup(PdmAttributeGroupHandle(wellAttributes));
        well1->addZone(PdmZoneHandle(zone), well1);

        well2 = well(QStringLiteral("W2"), 3.0, 4.0);
        // It has the same name as the group of the first well but is another object. Membership is
        // judged by the object, which the row with the zone of well1 and this group relies on.
        well2Attributes = attributeGroup(QStringLiteral("perfis"), {QStringLiteral("empresa")});
        well2->addAttributeGroup(PdmAttributeGroupHandle(well2Attributes));
        intervalGroup = dm.createShared(new PdmCurveGroup(QStringLiteral("G2")));
        intervalIndex = dm.createShared(new PdmIntervalIndex(QStringLiteral("INT"), PdmId()));
        // An interval index needs two carriers, one for the tops and one for the bases.
        intervalIndex->setData(tstIndexCarrier(dm), tstIndexCarrier(dm));
        intervalIndex->setUnit(Unit(QStringLiteral("m")));
        intervalIndex->loadData();
        intervalGroup->setIndex(intervalIndex, intervalGroup);
        intervalGroup->addRows(0, 2, 0.0, QString());
        // The intervals are 10 to 20 and 20 to 30: tops ascend, and no top lies below its base
        // value's limit, so the checks on order and on top against base both pass.
        intervalIndex->topVector()->replace(0, 10.0);
        intervalIndex->topVector()->replace(1, 20.0);
        intervalIndex->baseVector()->replace(0, 20.0);
        intervalIndex->baseVector()->replace(1, 30.0);
        well2->addCurveGroup(PdmCurveGroupHandle(intervalGroup), well2);

        projectGroup = dm.createShared(new PdmCurveGroup(QStringLiteral("PG")));
        // Naming PdmIndex as the template argument makes createShared return the base pointer
        // type. A sequential index is given no data carrier.
        const PdmSharedIndex rows =
            dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
        rows->loadData();
        projectGroup->setIndex(rows, projectGroup);
        const PdmSharedCurve values =
            dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("V"), &dm));
        values->loadData();
        projectGroup->addCurve(values, projectGroup);
        // Gives the group four rows, with 1.0 as the value for its numeric curve.
        projectGroup->addRows(0, 4, 1.0, QString());
        project->addCurveGroup(PdmCurveGroupHandle(projectGroup));

        section = dm.createShared(new PdmSection(project, QStringLiteral("S1")));
        // Position, name and projection repeat those of the well, since the validator compares all
        // three. The last vertex refers to no well and is free to use any name.
        section->addVertex(1.0, 2.0, QStringLiteral("W1"), QStringLiteral("UTM-23S"),
                           PdmWellHandle(well1));
        section->addVertex(3.0, 4.0, QStringLiteral("W2"), QStringLiteral("UTM-23S"),
                           PdmWellHandle(well2));
        section->addVertex(5.0, 6.0, QStringLiteral("livre"), QStringLiteral("UTM-23S"));
        project->addSection(PdmSectionHandle(section));

        // Building the project marks its objects as modified. Without this last step, a run that
        // claims a clean model would report them.
        dm.clearModifications();
    }

    // The group is registered but attached to nothing. The caller must hang it into the project,
    // or the validator may report it as absent from the hierarchy.
    PdmSharedAttributeGroup attributeGroup(const QString &name, const QStringList &attributes)
    {
        const PdmSharedAttributeGroup group = dm.createShared(new PdmAttributeGroup(name));
        for (const QString &attribute : attributes)
            group->addAttribute(dm.createShared(
                new PdmAttribute(attribute, QVariant(QStringLiteral("v")), Unit())));
        return group;
    }

    // Also adds the well to the project and gives it the shared origin, so a later call is enough
    // to bring another well into the hierarchy.
    PdmSharedWell well(const QString &name, double x, double y)
    {
        const PdmSharedWell made = dm.createShared(new PdmWell(name));
        made->setPos(x, y);
        made->setProjection(QStringLiteral("UTM-23S"));
        made->setOrigin(PdmHandle<PdmOrigin>(origin));
        project->addWell(PdmWellHandle(made));
        return made;
    }

    // clean is the claim passed to the validator: true says that nothing has been modified, so
    // every modified object becomes a finding.
    QString validate(bool clean, bool *ok = nullptr)
    {
        // The old text shows that PdmValidate replaces the content of the report; an appended
        // report would fail each comparison.
        QString report = QStringLiteral("left over from before\n");
        const bool result = PdmValidate(&dm, project, clean, &report);
        if (ok)
            *ok = result;
        return report;
    }
};

// Seeds one fault into a clean fixture and returns the report it must give.
typedef std::function<QString(TstValidateFixture &)> TstValidateSeed;
// Lets Qt Test store the function in a table column and fetch it again.
Q_DECLARE_METATYPE(TstValidateSeed)

class TestPdmValidate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void consistentProject();
    void seededFaults_data();
    void seededFaults();
    void validationChangesNothing();
    void lazyProjectLoadsNothing();
    void sessionGroupStaysOfTheSession();
    void unreachableObjectsDropped();
    void unreachableKeepsTheCatalogue();
};

void TestPdmValidate::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void TestPdmValidate::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void TestPdmValidate::init()
{
    // Qt Test calls init before each test function and each data row, so temporary ids start from
    // the same point every time.
    PdmResetTemporaryIdCounter();
}

void TestPdmValidate::consistentProject()
{
    TstValidateFixture f;
    bool ok = false;
    // The fixture must pass under both claims. Otherwise a seeded row could not tell its own
    // finding from one that was there before.
    QCOMPARE(f.validate(true, &ok), QString());
    QVERIFY(ok);
    QCOMPARE(f.validate(false, &ok), QString());
    QVERIFY(ok);
}

void TestPdmValidate::seededFaults_data()
{
    QTest::addColumn<bool>("clean");
    // The column holds a function and not a finished text, because the fixture and its ids do not
    // exist yet while the table is filled.
    QTest::addColumn<TstValidateSeed>("seed");

    // Counters.
    QTest::newRow("counters 999 apart") << true << TstValidateSeed([](TstValidateFixture &f) {
        // The warning needs a gap below 1000: 999 apart is reported, while 1000 apart in the next
        // row is not.
        f.dm.idGenerator()->set(PdmId(PdmTemporaryIdCounter().value() - 999));
        return QStringLiteral("Numeradores de objetos persistentes e temporários perigosamente "
                              "próximos. Salve seu projeto e reinicialize o aplicativo! (%1 e %2).\n")
            .arg(PdmTemporaryIdCounter().value())
            .arg(PdmTemporaryIdCounter().value() - 999);
    });
    QTest::newRow("counters 1000 apart") << true << TstValidateSeed([](TstValidateFixture &f) {
        f.dm.idGenerator()->set(PdmId(PdmTemporaryIdCounter().value() - 1000));
        return QString();
    });
    QTest::newRow("counters overlap") << true << TstValidateSeed([](TstValidateFixture &f) {
        f.dm.idGenerator()->set(PdmTemporaryIdCounter());
        // Both counters have the same value here, so one placeholder used twice serves for both.
        return QStringLiteral("Sobreposição entre numeradores de objetos persistentes e "
                              "temporários (%1 e %1).\n")
            .arg(PdmTemporaryIdCounter().value());
    });

    // State against the claim of a clean model.
    QTest::newRow("changed well, clean") << true << TstValidateSeed([](TstValidateFixture &f) {
        // The setter marks the well as modified. That contradicts the claim of a clean model; the
        // next row makes the same change without the claim and expects silence.
        f.well2->setPseudoWell(true);
        return QStringLiteral("Objeto %1 (tipo PdmWell) aparece como modificado em uma cópia 'limpa'.\n")
            .arg(tstId(f.well2));
    });
    QTest::newRow("changed well, not clean") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.well2->setPseudoWell(true);
        return QString();
    });
    QTest::newRow("changed curve data, clean") << true << TstValidateSeed([](TstValidateFixture &f) {
        // The change marks the data carrier and not the curve, so the report names PdmNumericData
        // with the carrier's id.
        f.numericCurve->dataHandle().loadedObject()->vector()->replace(0, 7.0);
        return QStringLiteral("Objeto %1 (tipo PdmNumericData) aparece como modificado em uma cópia 'limpa'.\n")
            .arg(tstId(f.numericCurve->dataHandle().loadedObject()));
    });
    QTest::newRow("dead registry entry, clean") << true << TstValidateSeed([](TstValidateFixture &f) {
        // The returned pointer is dropped, so the zone dies at once and its registry entry points
        // to nothing.
        f.dm.createShared(new PdmZone(QStringLiteral("gone"), PdmId(5000)));
        return QStringLiteral("Referência inválida ao objeto 5000 aparece no DM em uma cópia 'limpa'.\n");
    });
    QTest::newRow("dead registry entry, not clean") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.dm.createShared(new PdmZone(QStringLiteral("gone"), PdmId(5000)));
        return QString();
    });
    QTest::newRow("data manager loading") << true << TstValidateSeed([](TstValidateFixture &f) {
        f.dm.setLoading(true);
        return QStringLiteral("DM encontra-se em estado de ignorar modificações.\n");
    });
    QTest::newRow("catalogue modified, model not") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.dm.semanticManager()->setModified(true);
        // The expectation follows what the data manager says once the flag is set: a divergence is
        // due only if the manager itself does not count as modified.
        return f.dm.isModified() ? QString()
                                 : QStringLiteral("DM e estrutura divergem sobre presença de modificações.\n");
    });
    QTest::newRow("two pending connections of a loaded well") << false << TstValidateSeed([](TstValidateFixture &f) {
        // A delayed connection is meant for an object that is not loaded yet, and well1 is
        // registered. Each request gives its own line, so two requests give two equal lines.
        for (int i = 0; i < 2; ++i)
            f.dm.delayedConnect(f.well1->id(), SIGNAL(objectChanged()), &f.receiver,
                                SLOT(deleteLater()));
        // The text is doubled before arg() runs, and a single arg() fills every %1 in it.
        return QStringLiteral("Encontrada solicitação de conexão postergada para objeto (%1) existente no DM.\n")
            .repeated(2)
            .arg(tstId(f.well1));
    });

    // Registry against hierarchy.
    QTest::newRow("orphan curve group") << true << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedCurveGroup orphan =
            f.dm.createShared(new PdmCurveGroup(QStringLiteral("orphan"), PdmId(5001)));
        // Clears the state flags, so that the clean run reports the group as absent but not as
        // modified as well.
        orphan->maskState(0);
        f.kept << orphan;
        return QStringLiteral("Objeto 5001 presente no DM mas ausente na hierarquia de projeto.\n");
    });
    QTest::newRow("unreached origin") << true << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedOrigin lone = f.dm.createShared(new PdmOrigin(
            PdmId(5002), PdmOrigin::Imported, QStringLiteral("ana"), QDateTime::currentDateTime(), false));
        lone->maskState(0);
        f.kept << lone;
        // An origin that nothing refers to is no finding, in contrast to the curve group of the
        // row above.
        return QString();
    });
    QTest::newRow("attribute group reached twice") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Both wells now lead to the same group, so the group and its single attribute are each
        // met a second time.
        f.well2->setGlobalAttributeGroup(PdmAttributeGroupHandle(f.wellGlobal));
        const PdmSharedAttribute attribute = f.wellGlobal->attributeList().first();
        return QStringLiteral("Objeto %1 (tipo PdmAttributeGroup) aparece mais de uma vez na hierarquia.\n"
                              "Objeto %2 (tipo PdmAttribute) aparece mais de uma vez na hierarquia.\n")
            .arg(tstId(f.wellGlobal), tstId(attribute));
    });
    QTest::newRow("temporary object with persistence data") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedZone session = f.dm.createShared(new PdmZone(QStringLiteral("s"), PdmTakeTemporaryId()));
        // Temporary ids mark objects of the session, which are not saved. The zone hangs nowhere
        // in the project, yet only its tracker is reported.
        session->setPersistenceData(new FakeTracker(PdmPersistanceCreator::ObjectKind));
        f.kept << session;
        return QStringLiteral("Objeto de Sessão (%1) possui dados de persistência!\n").arg(tstId(session));
    });
    QTest::newRow("well without its tracker") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.well2->setPersistenceData(nullptr);
        // The text comes from the function that defines it, so this row tests that the finding is
        // made and not how it is worded.
        return PdmPersistanceCreator::invalidPersistanceDataText(PdmPersistanceCreator::WellKind,
                                                                 f.well2->id())
            + QLatin1Char('\n');
    });
    QTest::newRow("registry holds a text carrier under a numeric carrier's id") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmId id = f.numericCurve->dataHandle().id();
        // The new object takes over the registry entry of the id, while the curve still holds its
        // numeric carrier. The lookup then meets both another type and another object.
        f.kept << f.dm.createShared(new PdmTextData(false, QString(), id));
        return QStringLiteral("Objeto %1 possui tipo distinto no DM do tipo esperado (PdmNumericData).\n"
                              "Hierarquia e DM não compartilham o mesmo objeto (%1 de tipo PdmNumericData).\n")
            .arg(id.value());
    });

    // Handles and origins.
    QTest::newRow("unregistered group behind a null id") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Built without createShared, so the group has no registered id. Its handle therefore
        // holds data behind a null id.
        f.project->setAttributeGroup(PdmAttributeGroupHandle(
            PdmSharedAttributeGroup(new PdmAttributeGroup(QStringLiteral("solto")))));
        // The replaced group is no longer reached from the project, so it leaves the registry too
        // and adds no finding of its own.
        f.dm.removeObject(f.projectAttributes);
        return QStringLiteral("Dados encontrados em handle com id nulo.\n"
                              "Objeto com id Nulo encontrado na hierarquia!\n");
    });
    QTest::newRow("well handle without bridge") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The handle is neither loaded nor able to load, as it has an id but nothing to fetch the
        // object with.
        f.project->addWell(PdmWellHandle(PdmId(7100), nullptr));
        return QStringLiteral("Handle para objeto 7100, não carregado, não possui um bridge.\n");
    });
    QTest::newRow("bridge of another data manager") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Static, because the fixture's project keeps a handle with the raw address of the bridge,
        // which must outlive this function.
        static PdmDataManager other;
        static FakeFactoryBridge<PdmWell> bridge(&other, [](PdmId id) { return new PdmWell(QString(), id); });
        f.project->addWell(PdmWellHandle(PdmId(7200), &bridge));
        return QStringLiteral("Bridge para objeto 7200 possui DM conflitante.\n");
    });
    QTest::newRow("well loaded through its handle still marked new") << false << TstValidateSeed([](TstValidateFixture &f) {
        auto bridge = std::make_shared<FakeFactoryBridge<PdmWell>>(
            &f.dm, [](PdmId id) { return new PdmWell(QStringLiteral("W8"), id); });
        f.bridges << bridge;
        // stored lists the ids this bridge can deliver, so the well must be entered before the
        // handle asks for it.
        bridge->stored << PdmId(8000);
        const PdmWellHandle handle(PdmId(8000), bridge.get());
        // data() loads the well through the bridge. An object that came from storage cannot be
        // new, hence the finding.
        handle.data()->setNew(true);
        f.project->addWell(handle);
        return QStringLiteral("Objeto 8000, carregado via handle, não pode ser marcado como novo.\n");
    });
    QTest::newRow("handle and its well of other ids") << false << TstValidateSeed([](TstValidateFixture &f) {
        auto bridge = std::make_shared<FakeFactoryBridge<PdmWell>>(
            &f.dm, [](PdmId id) { return new PdmWell(QStringLiteral("W8"), PdmId(id + 1)); });
        f.bridges << bridge;
        bridge->stored << PdmId(8001);
        const PdmWellHandle handle(PdmId(8001), bridge.get());
        // Called only to load the well; the mismatch cannot be seen while the handle is unloaded.
        handle.data();
        f.project->addWell(handle);
        // The well's own id is in no handle of the project's list.
        return QStringLiteral("Handle e dados referenciados por este possuem Identificadores distintos (8001 e 8002).\n"
                              "Poço 8002 existe no DM mas não no projeto\n");
    });
    QTest::newRow("no persistence layer") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Without persistence services a missing tracker is no finding, although the same change
        // is reported in the row "well without its tracker".
        f.dm.installPersistanceServices(nullptr, nullptr, nullptr);
        f.well2->setPersistenceData(nullptr);
        return QString();
    });
    QTest::newRow("working copy in the registry") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.kept << f.dm.createShared(new PdmZone(QStringLiteral("copy"), PdmId(PdmWorkingCopyId)));
        return QStringLiteral("Objeto com id Inválido encontrado na hierarquia!\n");
    });
    QTest::newRow("session zone in a well") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedZone session =
            f.dm.createShared(new PdmZone(QStringLiteral("s"), 1.0, 2.0, PdmTakeTemporaryId()));
        // A session object is accepted beside the project but not inside it; here the zone becomes
        // part of the hierarchy.
        f.well1->addZone(PdmZoneHandle(session), f.well1);
        return QStringLiteral("Objeto com id de seção (%1) encontrado na hierarquia!\n").arg(tstId(session));
    });
    QTest::newRow("zone missing from the registry") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Built without createShared, so the well leads to a zone that the registry does not know.
        const PdmSharedZone unregistered(new PdmZone(QStringLiteral("u"), 1.0, 2.0, PdmId(9000)));
        f.well1->addZone(PdmZoneHandle(unregistered), f.well1);
        return QStringLiteral("Objeto 9000 de tipo PdmZone não encontrado no DM.\n");
    });
    QTest::newRow("origin with empty user") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.fatherOrigin->setUser(QString());
        // Every object that shares the chain leads to it once.
        int visits = 0;
        // Counts the objects given the shared origin, seven in the fixture as built. Each leads to
        // the father once, so the line is expected seven times.
        for (const PdmSharedBaseObject &object : {f.project.staticCast<PdmBaseObject>(),
                                                  f.well1.staticCast<PdmBaseObject>(),
                                                  f.well2.staticCast<PdmBaseObject>(),
                                                  f.numericGroup.staticCast<PdmBaseObject>(),
                                                  f.textCurve.staticCast<PdmBaseObject>(),
                                                  f.numericCurve.staticCast<PdmBaseObject>(),
                                                  f.multipleCurve.staticCast<PdmBaseObject>()})
            visits += object ? 1 : 0;
        return QStringLiteral("Origem %1 contém dados inválidos.\n").arg(tstId(f.fatherOrigin)).repeated(visits);
    });
    QTest::newRow("cycle of origins") << false << TstValidateSeed([](TstValidateFixture &f) {
        const QDateTime when = QDateTime::currentDateTime();
        const PdmSharedOrigin first = f.dm.createShared(new PdmOrigin(PdmId(), 1, QStringLiteral("ana"), when, false));
        const PdmSharedOrigin second = f.dm.createShared(new PdmOrigin(PdmId(), 1, QStringLiteral("ana"), when, false));
        // The two origins are each other's father. Starting from the zone, the walk goes first,
        // second, first, and must stop when it meets an origin again.
        first->setFather(PdmHandle<PdmOrigin>(second));
        second->setFather(PdmHandle<PdmOrigin>(first));
        f.zone->setOrigin(PdmHandle<PdmOrigin>(first));
        f.kept << first << second;
        return QStringLiteral("Origem %1 aparece mais de uma vez em sua própria cadeia de origens.\n").arg(tstId(first));
    });

    // Wells, zones and sections.
    QTest::newRow("two wells of one name") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.well2->setName(QStringLiteral("W1"));
        return QStringLiteral("Poços com nomes duplicados encontrados (W1)\n");
    });
    QTest::newRow("three wells of one name") << false << TstValidateSeed([](TstValidateFixture &f) {
        // One line appears for each repetition of a name and not for each well: two wells give one
        // line, three give two.
        f.well2->setName(QStringLiteral("W1"));
        f.kept << f.well(QStringLiteral("W1"), 1.0, 2.0);
        return QStringLiteral("Poços com nomes duplicados encontrados (W1)\n").repeated(2);
    });
    QTest::newRow("zone limits reversed") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.zone->setLimits(10.0, 5.0);
        return QStringLiteral("Zona %1 possui limites inválidos: first = 10, last = 5.\n").arg(tstId(f.zone));
    });
    QTest::newRow("zone of equal limits") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.zone->setLimits(12.5, 12.5);
        // Equal limits are valid; only a first limit greater than the last is reported, as in the
        // row above.
        return QString();
    });
    QTest::newRow("zone of another well") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Changes the zone's reference to its well but leaves the zone in the list of well1, so
        // the two sides disagree.
        f.zone->setWell(f.well2);
        return QStringLiteral("Zona %1 associada com poço distinto de seu pai.\n").arg(tstId(f.zone));
    });
    QTest::newRow("zone attribute group of another well") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The group does exist, but in the list of well2; the zone may use only groups of its own
        // well.
        f.zone->setAttributeGroup(PdmAttributeGroupHandle(f.well2Attributes));
        return QStringLiteral("Grupo de atributos %1 associado à zona %2 não encontrado no poço.\n")
            .arg(tstId(f.well2Attributes), tstId(f.zone));
    });
    QTest::newRow("vertex on a well outside the project") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Made without the fixture's well() helper, which would have added it to the project.
        const PdmSharedWell outside = f.dm.createShared(new PdmWell(QStringLiteral("W9")));
        outside->setPos(9.0, 9.5);
        outside->setProjection(QStringLiteral("SAD69"));
        f.kept << outside;
        // The vertex differs from the well in y (8 against 9.5), in name and in projection, so
        // each comparison gives its own line.
        f.section->addVertex(9.0, 8.0, QStringLiteral("X9"), QStringLiteral("UTM-23S"), PdmWellHandle(outside));
        const QString well = tstId(outside);
        const QString section = tstId(f.section);
        return QStringLiteral("Vértice encontrado na seção %2 referenciando poço %1 inexistente no projeto\n"
                              "Poço %1 e vértice da seção %2 possuem coordenadas conflitantes (9, 9.5) x (9, 8)\n"
                              "Poço %1 e vértice da seção %2 possuem nomes conflitantes (W9 x X9)\n"
                              "Poço %1 e vértice da seção %2 possuem projeções conflitantes (SAD69 x UTM-23S)\n"
                              "Poço %1 existe no DM mas não no projeto\n")
            .arg(well, section);
    });

    // Attribute groups.
    QTest::newRow("attribute renamed behind its group") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedAttribute attribute = f.wellGlobal->attribute(QStringLiteral("sonda"));
        // With signals blocked the group does not hear of the new name and keeps the attribute
        // under "sonda". The data manager misses the change too, which causes the second finding.
        attribute->blockSignals(true);
        attribute->setName(QStringLiteral("broca"));
        attribute->blockSignals(false);
        // No line break of its own: the next finding follows on the same line.
        return QStringLiteral("Nomes conflitantes entre indice do grupo %1 e atributo %2 (sonda e broca)"
                              "DM e estrutura divergem sobre presença de modificações.\n")
            .arg(tstId(f.wellGlobal), tstId(attribute));
    });
    QTest::newRow("attributes of one name") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedAttribute corrida = f.wellAttributes->attribute(QStringLiteral("corrida"));
        corrida->blockSignals(true);
        corrida->setName(QStringLiteral("empresa"));
        corrida->blockSignals(false);
        // Drops the mark left by the hidden rename; it would otherwise add the line about
        // diverging modifications seen in the row above.
        corrida->maskState(0);
        // Keys in order: "corrida" holds "empresa", then "empresa" repeats the name.
        return QStringLiteral("Nomes conflitantes entre indice do grupo %1 e atributo %2 (corrida e empresa)"
                              "Grupo %1 possui mais de um atributo com mesmo nome empresa.\n")
            .arg(tstId(f.wellAttributes), tstId(corrida));
    });
    QTest::newRow("catalogue self-check fails") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The hidden change leaves the catalogue's own index on the old tag "gr", which is what
        // its self-check finds.
        f.semantic->blockSignals(true);
        f.semantic->setTag(QStringLiteral("gamma"));
        f.semantic->blockSignals(false);
        f.semantic->maskState(0);
        QString selfCheck;
        // The expected text starts with whatever the self-check says, so the row does not depend
        // on its wording.
        f.dm.semanticManager()->checkConsistency(&selfCheck);
        // Its semantics are then not walked, so the registry sees them outside the hierarchy.
        return selfCheck
            + QStringLiteral("Objeto %1 presente no DM mas ausente na hierarquia de projeto.\n").arg(tstId(f.semantic));
    });

    // Curve groups.
    QTest::newRow("curve group of another well") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.numericGroup->setWell(f.well2);
        return QStringLiteral("Grupo de curvas %1 associado com poço distinto de seu pai.\n").arg(tstId(f.numericGroup));
    });
    QTest::newRow("curve group attribute group outside its well") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The group is registered but is in no list of the well, so the curve group's reference to
        // it has no counterpart there.
        const PdmSharedAttributeGroup loose = f.attributeGroup(QStringLiteral("solto"), {});
        f.kept << loose;
        f.numericGroup->setAttributeGroup(PdmAttributeGroupHandle(loose));
        // Referenced, so the registry does not call it absent.
        return QStringLiteral("Grupo de atributos %1 associado ao grupo de curvas %2 não encontrado no poço.\n")
            .arg(tstId(loose), tstId(f.numericGroup));
    });
    QTest::newRow("project curve group with an attribute group") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedAttributeGroup loose = f.attributeGroup(QStringLiteral("solto"), {});
        f.kept << loose;
        // A curve group of the project has no well whose list could hold the group. Unlike in the
        // row above, the reference does not count as reaching it, so it is also reported as
        // absent.
        f.projectGroup->setAttributeGroup(PdmAttributeGroupHandle(loose));
        return QStringLiteral("Grupo de atributos %1 associado a grupo de curvas %2 do projeto.\n"
                              "Objeto %1 presente no DM mas ausente na hierarquia de projeto.\n")
            .arg(tstId(loose), tstId(f.projectGroup));
    });
    QTest::newRow("group in an update block") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The block extends from the group to its index and curves, each with a count of 1. The
        // multiple curve is checked by dimension and gives two lines.
        f.numericGroup->beginUpdate();
        return QStringLiteral("Grupo %1 marcado como 'em update block'. Contagem = 1.\n"
                              "Índice %2 marcado como 'em update block'. Contagem = 1.\n"
                              "Curva %3 marcada como 'em update block'. Contagem = 1.\n"
                              "Curva %4 marcada como 'em update block'. Contagem = 1.\n"
                              "Curva %5 marcada como 'em update block'. Contagem = 1. Dimensao = 0\n"
                              "Curva %5 marcada como 'em update block'. Contagem = 1. Dimensao = 1\n")
            .arg(tstId(f.numericGroup), tstId(f.numericIndex), tstId(f.textCurve),
                 tstId(f.numericCurve), tstId(f.multipleCurve));
    });
    QTest::newRow("empty group") << false << TstValidateSeed([](TstValidateFixture &f) {
        // An index without a usable value has no limits to compare.
        const PdmSharedCurveGroup empty = f.dm.createShared(new PdmCurveGroup(QStringLiteral("EMPTY")));
        // Index and curve both have no values, so their counts agree at zero and nothing is to be
        // reported.
        const PdmSharedNumericIndex index = f.dm.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
        index->setData(tstIndexCarrier(f.dm));
        index->loadData();
        empty->setIndex(index, empty);
        const PdmSharedCurve curve = f.dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("C"), &f.dm));
        curve->loadData();
        empty->addCurve(curve, empty);
        f.well2->addCurveGroup(PdmCurveGroupHandle(empty), f.well2);
        return QString();
    });
    QTest::newRow("group without an index") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedCurveGroup bare = f.dm.createShared(new PdmCurveGroup(QStringLiteral("BARE")));
        const PdmSharedCurve curve = f.dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("C"), &f.dm));
        curve->loadData();
        bare->addCurve(curve, bare);
        f.project->addCurveGroup(PdmCurveGroupHandle(bare));
        // Without an index the expected number of points stays at -1, so even an empty curve
        // conflicts with it (0 x -1).
        return QStringLiteral("Grupo (%1) não possui índice.\n"
                              "Curva %2 possui número de pontos conflitante com as demais (0 x -1).\n"
                              "  Grupo = BARE, Curva = C\n")
            .arg(tstId(bare), tstId(curve));
    });
    QTest::newRow("line ids with tracking off") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Tracking was not turned on for this group, so it must hold no ids at all; here the count
        // matches the two rows and is still a finding.
        f.intervalGroup->setLineIds({4, 5});
        return QStringLiteral("Rastreador de objetos para grupo %1 possui tamanho com rastreamento desligado.\n")
            .arg(tstId(f.intervalGroup));
    });
    QTest::newRow("line ids short of the rows") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Tracking is on, and two ids cannot cover the three rows of the index.
        f.numericGroup->setLineIds({0, 1});
        return QStringLiteral("Rastreador de objetos para grupo %1 possui tamanho diferente do índice (2 x 3).\n")
            .arg(tstId(f.numericGroup));
    });

    // Indexes.
    QTest::newRow("spacing off the values") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The values become 100, 100.6 and 101. The spacing says 0.5, while the first step is 0.6.
        f.numericIndex->dataVector()->replace(1, 100.6);
        return QStringLiteral("Índice %1 com espaçamento diferente do valor calculado (0.5 x 0.6)\n")
            .arg(tstId(f.numericIndex));
    });
    QTest::newRow("spacing almost equal") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Differences are compared with a tolerance: 1e-10 beside a step of 0.5 is not reported.
        f.numericIndex->dataVector()->replace(1, 100.5 + 1e-10);
        return QString();
    });
    QTest::newRow("spacing on a single row") << false << TstValidateSeed([](TstValidateFixture &f) {
        // One row is left but the declared spacing stays, and a step needs at least two values.
        f.numericGroup->removeRows(1, 2);
        return QStringLiteral("Índice %1 com menos de dois pontos marcado como tendo espaçamento uniforme\n")
            .arg(tstId(f.numericIndex));
    });
    QTest::newRow("index values out of order") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The values 100, 99 and 101 break the order, and the first step is 99 - 100 = -1, so the
        // spacing check reports as well.
        f.numericIndex->dataVector()->replace(1, 99.0);
        return QStringLiteral("Dados do índice %1 não estão ordenados\n"
                              "Índice %1 com espaçamento diferente do valor calculado (0.5 x -1)\n")
            .arg(tstId(f.numericIndex));
    });
    QTest::newRow("index vector in another unit") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Set on the vector directly, past the index, which still has metres.
        f.numericIndex->dataVector()->setUnit(Unit(QStringLiteral("ft")));
        return QStringLiteral("Unidade conflitante entre índice %1 e seu vetor de dados (m x ft).\n")
            .arg(tstId(f.numericIndex));
    });
    QTest::newRow("index vector with NA") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Index data must not have NA values, which is why the fixture creates its index carriers
        // without them.
        f.numericIndex->dataVector()->setNaValue(true, PdmDefaultNaValue);
        return QStringLiteral("Dados do índice %1 marcados como possuindo dados NA\n").arg(tstId(f.numericIndex));
    });
    QTest::newRow("index cache of another count") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The qualified call uses the PdmIndex version, which changes the cached limits and count
        // only. The limits given are the true ones, so just the count of 7 disagrees with the
        // three stored values.
        f.numericIndex->PdmIndex::setLimits(100.0, 101.0, 7);
        return QStringLiteral("Controle do índice %1 possui número de pontos conflitante com seus dados (7 x 3).\n"
                              "  Grupo = G1\n")
            .arg(tstId(f.numericIndex));
    });
    QTest::newRow("index class of another kind") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedCurveGroup odd = f.dm.createShared(new PdmCurveGroup(QStringLiteral("ODD")));
        // The index states the numeric kind but is not of the numeric class, so the kind cannot be
        // trusted for a cast.
        const PdmSharedIndex index = f.dm.createShared<PdmIndex>(new TstOddIndex());
        odd->setIndex(index, odd);
        f.project->addCurveGroup(PdmCurveGroupHandle(odd));
        return QStringLiteral("Tipo do índice %1 (Numerico) conflitante com tipo do objeto.\n").arg(tstId(index));
    });
    QTest::newRow("interval top above its base") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The second interval now runs from 20 to 15.
        f.intervalIndex->baseVector()->replace(1, 15.0);
        return QStringLiteral("Dados de valor inicial do intervalo maiores que o valor final para índice %1\n")
            .arg(tstId(f.intervalIndex));
    });
    QTest::newRow("interval bases longer than the index") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.intervalIndex->baseVector()->replace(1, 15.0);
        // The bases then have three values against two tops and two rows, printed as "2,3 x 2".
        f.intervalIndex->baseVector()->append(40.0);
        // The count line stops the top-and-base comparison.
        return QStringLiteral("Índice %1 possui número de pontos conflitante com seus dados (2,3 x 2).\n")
            .arg(tstId(f.intervalIndex));
    });
    QTest::newRow("interval tops out of order") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The tops become 25 and 20, which breaks their order, and the first top also exceeds its
        // base of 20. One change gives two findings.
        f.intervalIndex->topVector()->replace(0, 25.0);
        return QStringLiteral("Dados do índice %1 (início) não estão ordenados\n"
                              "Dados de valor inicial do intervalo maiores que o valor final para índice %1\n")
            .arg(tstId(f.intervalIndex));
    });

    // Curves.
    QTest::newRow("curve renamed behind its group") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.numericCurve->blockSignals(true);
        f.numericCurve->setName(QStringLiteral("bb"));
        f.numericCurve->blockSignals(false);
        // Removes the modified mark of the hidden rename, so the conflict of names is the only
        // finding.
        f.numericCurve->maskState(0);
        return QStringLiteral("Nomes conflitantes entre indice do grupo %1 e curva %2 (b e bb)")
            .arg(tstId(f.numericGroup), tstId(f.numericCurve));
    });
    QTest::newRow("curve held by another group") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Only the curve's own reference moves; numericGroup still has the curve in its list.
        f.numericCurve->setGroup(f.intervalGroup);
        return QStringLiteral("Grupo mantido pela curva (%1) conflitante com grupo onde ela está inserida (%2 x %3).\n")
            .arg(tstId(f.numericCurve), tstId(f.numericGroup), tstId(f.intervalGroup));
    });
    QTest::newRow("numeric vector with NA, curve without") << false << TstValidateSeed([](TstValidateFixture &f) {
        const PdmSharedCurve plain = f.dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("d"), &f.dm));
        plain->loadData();
        f.numericGroup->addCurve(plain, f.numericGroup);
        // The curve was created through the base pointer, so a cast is needed to get at its
        // numeric vector.
        PdmNumericVector *vector = qobject_cast<PdmNumericCurve *>(plain.data())->dataHandle().loadedObject()->vector();
        // Three values match the three rows of the group; the NA conflict is then the only
        // finding.
        vector->insert(0, 3, 1.0);
        vector->setNaValue(true, -999.25);
        return QStringLiteral("NA conflitante entre curva %1 e seu vetor de dados (0 x 1, -99999 x -999.25).\n")
            .arg(tstId(plain));
    });
    QTest::newRow("numeric NA values differ") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Both sides have NA turned on, so the flags agree (1 x 1) and only the values differ.
        f.numericCurve->dataHandle().loadedObject()->vector()->setNaValue(true, -1.5);
        return QStringLiteral("NA conflitante entre curva %1 e seu vetor de dados (1 x 1, -99999 x -1.5).\n")
            .arg(tstId(f.numericCurve));
    });
    QTest::newRow("text NA texts differ without NA") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.textCurve->setNaValue(false, QStringLiteral("n/a"));
        // The texts are compared even when NA is off on both sides, so "n/a" against "-" is a
        // conflict.
        f.textCurve->dataHandle().loadedObject()->vector()->setNaValue(false, QStringLiteral("-"));
        return QStringLiteral("NA conflitante entre curva %1 e seu vetor de dados (0 x 0, n/a x -).\n")
            .arg(tstId(f.textCurve));
    });
    QTest::newRow("text vector of another count") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Appending to the vector directly passes by the group, so only this curve grows to four
        // values.
        f.textCurve->dataHandle().loadedObject()->vector()->append(QStringLiteral("y"));
        return QStringLiteral("Curva %1 possui número de pontos conflitante com as demais (4 x 3).\n")
            .arg(tstId(f.textCurve));
    });
    QTest::newRow("curve vector in another unit") << false << TstValidateSeed([](TstValidateFixture &f) {
        f.numericCurve->dataHandle().loadedObject()->vector()->setUnit(Unit(QStringLiteral("m")));
        return QStringLiteral("Unidade conflitante entre curva %1 e seu vetor de dados (gAPI x m).\n")
            .arg(tstId(f.numericCurve));
    });
    QTest::newRow("dimension of another count") << false << TstValidateSeed([](TstValidateFixture &f) {
        // Each dimension has its own vector and is counted by itself, so the report adds which one
        // is off.
        f.multipleCurve->dataHandle(1).loadedObject()->vector()->append(1.0);
        return QStringLiteral("Curva %1 possui número de pontos conflitante com as demais (4 x 3). Dimensao = 1\n")
            .arg(tstId(f.multipleCurve));
    });
    QTest::newRow("dimension NA differs") << false << TstValidateSeed([](TstValidateFixture &f) {
        // The value stays -1 on both sides; only the flag of the vector differs from that of the
        // curve (1 x 0).
        f.multipleCurve->dataHandle(0).loadedObject()->vector()->setNaValue(false, -1.0);
        return QStringLiteral("NA conflitante entre curva %1 e seu vetor de dados (1 x 0, -1 x -1). Dimensao = 0\n")
            .arg(tstId(f.multipleCurve));
    });
    QTest::newRow("curve classes against their type codes") << false << TstValidateSeed([](TstValidateFixture &f) {
        QString expected;
        // Indexed by type code: 0 to 3 have a name in the report, and 4 is a code the validator
        // does not know.
        const char *texts[] = {"Tipo da curva %1 (Numerico) conflitante com tipo do objeto.\n",
                               "Tipo da curva %1 (String) conflitante com tipo do objeto.\n",
                               "Tipo da curva %1 (Scripted) conflitante com tipo do objeto.\n",
                               "Tipo da curva %1 (Múltipla) conflitante com tipo do objeto.\n",
                               "Tipo da curva %1 desconhecido.\n"};
        for (int type = 0; type < 5; ++type) {
            // The digit at the end of the name makes the order of names equal the order of
            // creation, so the expected lines can be joined as the loop goes.
            const PdmSharedCurve odd = f.dm.createShared<PdmCurve>(
                new TstOddCurve(type, QStringLiteral("odd%1").arg(type)));
            f.numericGroup->addCurve(odd, f.numericGroup);
            // The literals hold accented letters, so they are decoded as UTF-8.
            expected += QString::fromUtf8(texts[type]).arg(tstId(odd));
        }
        return expected;
    });
}

void TestPdmValidate::seededFaults()
{
    QFETCH(bool, clean);
    QFETCH(TstValidateSeed, seed);
    // A new fixture for each row keeps one seeded change from reaching the next.
    TstValidateFixture f;
    // The seed runs before the validator and returns the text only after its change, because that
    // text contains ids from this fixture.
    const QString expected = seed(f);
    bool ok = true;
    const QString report = f.validate(clean, &ok);
    QCOMPARE(report, expected);
    // The return value must agree with the report: true exactly when nothing was found.
    QCOMPARE(ok, expected.isEmpty());
}

void TestPdmValidate::validationChangesNothing()
{
    TstValidateFixture f;
    // A model with findings of many kinds, in an update block, with a dead entry.
    f.numericGroup->beginUpdate();
    f.zone->setLimits(30.0, 20.0);
    f.dm.createShared(new PdmZone(QStringLiteral("gone"), PdmId(5000)));
    // The well is registered, so this request stays pending and is one more thing that the
    // validator must report but not remove.
    f.dm.delayedConnect(f.well1->id(), SIGNAL(objectChanged()), &f.receiver, SLOT(deleteLater()));

    // Taken after all the changes above, so the comparison covers what validation does and not the
    // set-up. Dead entries have no state and are left out.
    QHash<PdmId, quint32> states;
    for (auto it = f.dm.registry().constBegin(); it != f.dm.registry().constEnd(); ++it) {
        if (const PdmSharedBaseObject object = it.value().toStrongRef())
            states.insert(it.key(), object->state());
    }
    const qsizetype entries = f.dm.registry().size();
    const bool modified = f.dm.isModified();
    const PdmId generator = f.dm.idGenerator()->current();
    const PdmId temporary = PdmTemporaryIdCounter();

    const QString first = f.validate(true);
    QVERIFY(!first.isEmpty());
    // Nothing read differs afterwards, so a second run finds the same; the dead entry is
    // still there to be found.
    QCOMPARE(f.validate(true), first);
    QCOMPARE(f.dm.registry().size(), entries);
    // The fixture still holds these objects, so each entry can be turned into a strong pointer
    // again.
    for (auto it = states.constBegin(); it != states.constEnd(); ++it)
        QCOMPARE(f.dm.registry().value(it.key()).toStrongRef()->state(), it.value());
    QCOMPARE(f.dm.isModified(), modified);
    QCOMPARE(f.dm.idGenerator()->current(), generator);
    QCOMPARE(PdmTemporaryIdCounter(), temporary);
    QCOMPARE(f.dm.pendingConnectionCount(), 1);
    // The update block opened above must still be open: the validator reports it but must not end
    // it.
    QCOMPARE(f.numericGroup->updateDepth(), 1);
    f.numericGroup->endUpdate();
}

void TestPdmValidate::lazyProjectLoadsNothing()
{
    PdmDataManager dm;
    FakeCreator creator;
    dm.setPersistanceCreator(&creator);
    // These bridges build an object from its id and count the loads, so a load caused by the
    // validator shows up in loadCount.
    FakeFactoryBridge<PdmWell> wells(&dm, [](PdmId id) { return new PdmWell(QStringLiteral("P%1").arg(id.value()), id); });
    FakeFactoryBridge<PdmCurveGroup> groups(&dm, [](PdmId id) { return new PdmCurveGroup(QString(), id); });
    FakeFactoryBridge<PdmNumericData> carriers(&dm, [](PdmId id) { return new PdmNumericData(false, PdmDefaultNaValue, id); });

    const PdmSharedProject project = dm.createShared(new PdmProject(PdmId(1)));
    // Stored wells 10 and 20; 10 has been loaded elsewhere, 20 nowhere.
    wells.stored << PdmId(10) << PdmId(20);
    groups.stored << PdmId(11) << PdmId(12);
    carriers.stored << PdmId(14) << PdmId(15);
    // A handle of its own loads well 10 into the registry. The project gets a separate handle
    // later, which stays unloaded.
    PdmWellHandle elsewhere(PdmId(10), &wells);
    const PdmSharedWell loaded = elsewhere.data();
    QVERIFY(loaded);
    // Group 11 stays in storage: the well knows it only by id and bridge.
    loaded->addCurveGroup(PdmCurveGroupHandle(PdmId(11), &groups), loaded);

    // A loaded group whose index data and curve data are still in storage.
    const PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("G"), PdmId(12)));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(13));
    index->setData(PdmNumericDataHandle(PdmId(14), &carriers));
    // The index data is not loaded, so the limits and the count of 100 must come from this cache.
    index->setLimits(0.0, 99.0, 100);
    group->setIndex(dm.createShared<PdmIndex>(index), group);
    auto *curve = new PdmNumericCurve(QStringLiteral("GR"), PdmId(16));
    curve->setData(PdmNumericDataHandle(PdmId(15), &carriers));
    group->addCurve(dm.createShared<PdmCurve>(curve), group);
    // Loaded values are counted against the index's cached count, since its data is not.
    auto *caliper = new PdmNumericCurve(QStringLiteral("CAL"), PdmId(17));
    // 100 loaded values agree with the cached count of 100; any other number would be a conflict
    // even though the index data is not loaded.
    caliper->setData(PdmNumericDataHandle(dm.createShared(
        new PdmNumericData(QVector<double>(100, 8.5), false, PdmDefaultNaValue, PdmId(18)))));
    group->addCurve(dm.createShared<PdmCurve>(caliper), group);
    loaded->addCurveGroup(PdmCurveGroupHandle(group), loaded);

    project->addWell(PdmWellHandle(PdmId(10), &wells));
    project->addWell(PdmWellHandle(PdmId(20), &wells));
    // The ids above were given by hand and go up to 20, so the generator is moved to the same
    // point.
    dm.idGenerator()->set(PdmId(20));
    dm.clearModifications();
    // Read after the set-up, which has already loaded well 10; only loads made by the validator
    // would change the numbers.
    const int wellLoads = wells.loadCount;
    const int groupLoads = groups.loadCount;
    const int carrierLoads = carriers.loadCount;
    const qsizetype entries = dm.registry().size();

    QString report;
    QVERIFY2(PdmValidate(&dm, project, true, &report), qPrintable(report));
    QCOMPARE(wells.loadCount, wellLoads);
    QCOMPARE(groups.loadCount, groupLoads);
    QCOMPARE(carriers.loadCount, carrierLoads);
    QCOMPARE(dm.registry().size(), entries);
    // Well 20 is known by its handle alone, and looking at it must not bring it into the registry.
    QVERIFY(!dm.isRegistered(PdmId(20)));
    QVERIFY(!index->dataHandle().isLoaded());
    QVERIFY(!curve->dataHandle().isLoaded());
    // The project's own handle is left as it was.
    QVERIFY(!project->wells().first().isLoaded());
    // The well taken from the registry was checked in full: its group is part of the hierarchy.
    group->setName(QStringLiteral("G2"));
    // Well 10 is reached through the registry although the project's handle is unloaded; otherwise
    // the renamed group would go unnoticed.
    QVERIFY(!PdmValidate(&dm, project, true, &report));
    QCOMPARE(report, QStringLiteral("Objeto 12 (tipo PdmCurveGroup) aparece como modificado em uma cópia 'limpa'.\n"));
}

// A group of the session (a display's own profile, never saved) built with unregistered data
// carriers: each carrier takes a temporary id with its curve or index, so the registry holds
// nothing outside the project's hierarchy, and the clean project stays clean, its semantics'
// use counts too.
void TestPdmValidate::sessionGroupStaysOfTheSession()
{
    TstValidateFixture f;
    QVERIFY(!f.dm.isModified());
    const PdmId persistent = f.dm.idGenerator()->current();
    // A typed null pointer selects the constructor that takes a data manager, beside the one that
    // takes an id.
    PdmDataManager *const unregistered = nullptr;
    const PdmSharedCurveGroup group = f.dm.createShared(new PdmCurveGroup(QStringLiteral("Perfil"), PdmTakeTemporaryId()));
    auto *depth = new PdmNumericIndex(QStringLiteral("Depth"), unregistered);
    // The id is set before createShared, so that the index is registered under its temporary id.
    depth->setId(PdmTakeTemporaryId());
    QVERIFY(group->setIndex(f.dm.createShared<PdmIndex>(depth), group));
    auto *numeric = new PdmNumericCurve(QStringLiteral("Temp"), unregistered);
    auto *text = new PdmTextCurve(QStringLiteral("Camada"), unregistered);
    auto *multiple = new PdmMultipleNumericCurve(2, QStringLiteral("Frac"), unregistered);
    QList<PdmSharedCurve> curves;
    // The three curves differ in class, so the list names the base pointer type explicitly.
    for (PdmCurve *curve : std::initializer_list<PdmCurve *>{numeric, text, multiple}) {
        curve->setId(PdmTakeTemporaryId());
        curves << f.dm.createShared(curve);
        QVERIFY(group->addCurve(curves.last(), group));
    }
    auto *intervals = new PdmIntervalIndex(QStringLiteral("Depth"), unregistered);
    intervals->setId(PdmTakeTemporaryId());
    // This index belongs to no group. With a temporary id it may be in the registry without being
    // reported as absent.
    const PdmSharedIndex intervalIndex = f.dm.createShared<PdmIndex>(intervals);
    QVERIFY(group->loadData(nullptr));
    // Their semantics count no use: the catalogue stays as stored.
    const int uses = f.semantic->referenceCount();
    group->index()->setSemantic(f.semantic);
    curves.first()->setSemantic(f.semantic);
    QCOMPARE(f.semantic->referenceCount(), uses);
    // Covers every numeric carrier made here: index, curve, both dimensions, tops and bases. The
    // text carrier has another handle type and is checked after the loop.
    for (const PdmNumericDataHandle &h : {depth->dataHandle(), numeric->dataHandle(), multiple->dataHandle(0),
                                          multiple->dataHandle(1), intervals->topsHandle(), intervals->basesHandle()}) {
        QVERIFY(h.isLoaded());
        QVERIFY(h.id().isTemporary());
        QCOMPARE(h.id(), h.loadedObject()->id());
        // Registered although the constructors got no data manager, so the carriers entered the
        // registry along with their owners.
        QVERIFY(f.dm.isRegistered(h.id()));
    }
    QVERIFY(text->dataHandle().id().isTemporary());
    QVERIFY(f.dm.isRegistered(text->dataHandle().id()));
    // An unmoved generator shows that no persistent id was used up for the session.
    QCOMPARE(f.dm.idGenerator()->current(), persistent);
    QVERIFY(!f.dm.isModified());
    bool ok = false;
    QCOMPARE(f.validate(true, &ok), QString());
    QVERIFY(ok);
}

// The repair before a save: what nothing in the hierarchy reaches and was never stored leaves
// the registry, and the check finds it no more; a stored one stays (it is still reported), and
// so do the hierarchy's own objects.
void TestPdmValidate::unreachableObjectsDropped()
{
    TstValidateFixture f;
    const PdmSharedCurveGroup loose = f.dm.createShared(new PdmCurveGroup(QStringLiteral("Solta")));
    // A numeric curve brings its data carrier along, so this one statement adds two objects that
    // the project does not reach.
    const PdmSharedNumericCurve looseCurve = f.dm.createShared(new PdmNumericCurve(QStringLiteral("GR"), &f.dm));
    // The id given by hand stands for an object read from storage, whereas the two above are new.
    const PdmSharedCurveGroup stored = f.dm.createShared(new PdmCurveGroup(QStringLiteral("Lida"), PdmId(90000)));
    const qsizetype entries = f.dm.registry().size();
    // Validated without the clean claim, since the new objects count as modified and would add
    // lines of their own.
    QString report = f.validate(false);
    // The four are the loose group, the loose curve, the curve's data carrier and the stored
    // group.
    QCOMPARE(report.count(QStringLiteral("ausente na hierarquia de projeto")), 4);
    QVERIFY(report.contains(QStringLiteral("Objeto %1 presente no DM mas ausente").arg(loose->id().value())));
    // Three entries go and the stored group stays. Only the registry lets go: the local pointers
    // still hold the objects.
    QCOMPARE(PdmDropUnreachable(&f.dm, f.project), 3);
    QCOMPARE(f.dm.registry().size(), entries - 3);
    QVERIFY(!f.dm.isRegistered(loose->id()));
    QVERIFY(!f.dm.isRegistered(looseCurve->dataHandle().id()));
    QVERIFY(f.dm.isRegistered(stored->id()));
    QVERIFY(f.dm.isRegistered(f.numericCurve->id()));
    report = f.validate(false);
    QCOMPARE(report.count(QStringLiteral("ausente na hierarquia de projeto")), 1);
    QVERIFY(report.contains(QStringLiteral("Objeto 90000 presente no DM mas ausente")));
    // A second run has nothing left to drop, so the repair can be repeated.
    QCOMPARE(PdmDropUnreachable(&f.dm, f.project), 0);
}

// A catalogue whose indexes disagree with its semantics (its self-check fails) still holds them:
// they are not among the objects nothing reaches, and the repair before a save leaves them
// registered.
void TestPdmValidate::unreachableKeepsTheCatalogue()
{
    TstValidateFixture f;
    // Changes the tag without the catalogue noticing, so that its index still has the semantic
    // under "gr".
    f.semantic->blockSignals(true);
    f.semantic->setTag(QStringLiteral("gamma"));
    f.semantic->blockSignals(false);
    f.semantic->maskState(0);
    // Confirms that the seeded change does make the self-check fail; without that, the rest of the
    // test would show nothing.
    QVERIFY(!f.dm.semanticManager()->checkConsistency(nullptr));
    // PdmValidate does not walk the semantics after a failed self-check and reports this one as
    // absent. The list of objects to drop must not follow it there, or the repair would remove a
    // semantic still in the catalogue.
    QVERIFY(!PdmUnreachableIds(&f.dm, f.project).contains(f.semantic->id()));
    PdmDropUnreachable(&f.dm, f.project);
    QVERIFY(f.dm.isRegistered(f.semantic->id()));
}

QTEST_MAIN(TestPdmValidate)
#include "tst_pdmValidate.moc"
