/*
 * Copies objects from one in-memory project into another with PdmuObjectCopier and checks what
 * arrives in the destination. Each copying test builds its own fixture, a filled source manager
 * beside a nearly empty destination, gives a copier the destination and compares the result with
 * the source objects that the fixture still holds. Nothing passes from one test to the next except
 * the units, which are set up once before the first test. The cases cover missing semantics,
 * inputs of scripted curves, excluded names, replaced values and a group that cannot be copied.
 */
#include "zornaTestUnits.h"
#include "pdmuObjectCopier.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "unit.h"
#include "unitManager.h"

#include <QTest>

#include <memory>

namespace {

// Fathers have to exist before their children, which is why the fixture builds the chain from z
// down to x. If addSemantic gives null, the null is handed back and no father is set.
PdmSharedSemantic tstCopierSemantic(PdmDataManager *dm, const QString &tag,
                                    const PdmSharedSemantic &father)
{
    PdmSharedSemantic s = dm->addSemantic(new PdmSemantic(tag.toUpper(), 2, tag, false, false, 0,
                                                          PdmId()));
    if (s && father)
        s->setFather(father, s);
    return s;
}

// A null curve or one that is not numeric gives an empty vector, so a comparison with expected
// values fails with a message instead of reading through a null pointer.
QVector<double> tstCopierValues(const PdmSharedCurve &curve)
{
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    return numeric ? numeric->dataHandle().data()->vector()->data() : QVector<double>();
}

// Another project's well W-1 with group RUN1 (index 1, 2, 3; a scripted curve A = B*2 over the
// numeric curve B of semantic x, a text curve C; an attribute group with K = 5), an empty well
// attribute group, and a zone. The source catalogue holds the chain z > y > x; the destination
// knows only z.
struct TstCopierFixture
{
    // Both managers are declared before the shared pointers. Members are destroyed in reverse
    // order, so the pointers are released while the managers still exist.
    std::unique_ptr<PdmDataManager> source{new PdmDataManager};
    std::unique_ptr<PdmDataManager> destination{new PdmDataManager};
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    // Originals kept for the tests, which check that a copy is a different object and that the
    // source keeps its values.
    PdmSharedCurve a, b, c;
    PdmSharedAttribute k;

    TstCopierFixture()
    {
        const PdmSharedSemantic z = tstCopierSemantic(source.get(), QStringLiteral("z"), {});
        const PdmSharedSemantic y = tstCopierSemantic(source.get(), QStringLiteral("y"), z);
        const PdmSharedSemantic x = tstCopierSemantic(source.get(), QStringLiteral("x"), y);
        y->setDescription(QStringLiteral("pai de x"));
        // A separate object with the same tag as the source's z. The copied y must hang under this
        // one, so the destination ends with three semantics, not four.
        tstCopierSemantic(destination.get(), QStringLiteral("z"), {});

        well = source->createShared(new PdmWell(QStringLiteral("W-1")));
        well->setPos(500000.0, 7500000.0);
        well->setReclassification(QStringLiteral("LOCACAO"));
        group = source->createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
        auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), source.get());
        index->setUnit(Unit(QStringLiteral("m")));
        PdmSharedIndex sharedIndex = source->createShared<PdmIndex>(index);
        sharedIndex->loadData();
        group->setIndex(sharedIndex, group);
        // The index, B and C get three values each, so that rows match: index 2.0 goes with B =
        // 20.0 and with the missing text of C.
        index->dataVector()->setData({1.0, 2.0, 3.0});

        auto *bRaw = new PdmNumericCurve(QStringLiteral("B"), source.get());
        b = source->createShared<PdmCurve>(bRaw);
        b->loadData();
        group->addCurve(b, group);
        bRaw->dataHandle().data()->vector()->setData({10.0, 20.0, 30.0});
        bRaw->setUnit(Unit(QStringLiteral("m")));
        b->setSemantic(x);
        // The names place tmp at the start, at the end and in the middle. With tmp excluded, a
        // chosen B is expected to lose tmpA and Atmp and to keep AtmpB.
        b->addObjectAttribute(QStringLiteral("tmpA"), 1);
        b->addObjectAttribute(QStringLiteral("Atmp"), 2);
        b->addObjectAttribute(QStringLiteral("AtmpB"), 3);
        // Here tmp equals the excluded name, and AtmpB again has it only in the middle. Both
        // groups get an attribute, so neither is empty.
        for (const QString &name : {QStringLiteral("tmp"), QStringLiteral("AtmpB")}) {
            PdmSharedBaseObject attrs = source->createShared(new PdmBaseObject());
            attrs->addObjectAttribute(QStringLiteral("cor"), name);
            b->addObjectAttributeGroup(name, PdmBaseObjectHandle(attrs));
        }

        auto *cRaw = new PdmTextCurve(QStringLiteral("C"), source.get());
        c = source->createShared<PdmCurve>(cRaw);
        c->loadData();
        group->addCurve(c, group);
        // The null string stands for a row without text and must keep its place between the two
        // others. QString compares null and empty as equal, so the later check does not tell them
        // apart.
        cRaw->setData(QVector<QString>{QStringLiteral("areia"), QString(), QStringLiteral("folhelho")});

        PdmSharedAttributeGroup attributes = source->createShared(
            new PdmAttributeGroup(QStringLiteral("constantes")));
        k = source->createShared(new PdmAttribute(QStringLiteral("K"), 5.0, Unit()));
        attributes->addAttribute(k);
        // This same group is also given to the well below. The copy has to keep that sharing
        // instead of making one group for each owner.
        group->setAttributeGroup(PdmAttributeGroupHandle(attributes));

        auto *aRaw = new PdmScriptedNumericCurve(QStringLiteral("A"));
        a = source->createShared<PdmCurve>(aRaw);
        group->addCurve(a, group);
        aRaw->setScript(QStringLiteral("B*2"));
        // The script knows B by name, and this map ties the name to B's id in the source manager,
        // so B must already exist. The copier has to replace that id with the one of the copied B.
        PdmScriptSymbolMap symbols;
        symbols.insert(QStringLiteral("B"), PdmScriptSymbol{b->id(), Unit(QStringLiteral("m"))});
        aRaw->setSymbols(symbols, source.get());

        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        well->addAttributeGroup(PdmAttributeGroupHandle(attributes));
        well->addAttributeGroup(PdmAttributeGroupHandle(
            source->createShared(new PdmAttributeGroup(QStringLiteral("vazio")))));
        PdmSharedZone zone = source->createShared(new PdmZone(QStringLiteral("Z1"), 1.5, 2.5));
        zone->setUnit(Unit(QStringLiteral("m")));
        PdmSharedAttributeGroup zoneAttributes = source->createShared(
            new PdmAttributeGroup(QStringLiteral("zona")));
        zoneAttributes->addAttribute(source->createShared(
            new PdmAttribute(QStringLiteral("NTG"), 0.7, Unit())));
        zone->setAttributeGroup(PdmAttributeGroupHandle(zoneAttributes));
        well->addZone(PdmZoneHandle(zone), well);
    }
};

} // namespace

// QTest runs the private slots. A slot ending in _data fills the rows for the slot of the same
// name, which then runs once for each row.
class tst_PdmuObjectCopier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wellWithMissingSemanticChain();
    void scriptedInputsCopiedOnce_data();
    void scriptedInputsCopiedOnce();
    void replacementValues();
    void unknownIndexKindGivesNothing();
};

// Runs before the test functions; if it fails, QTest runs none of them. The fixture builds units
// such as m, so the units come first.
void tst_PdmuObjectCopier::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuObjectCopier::wellWithMissingSemanticChain()
{
    TstCopierFixture f;
    PdmuUndoManager undo;
    // Parent command handed to the copier, which adds its undoable steps as children.
    auto *import = new PdmuUndoCommand(QStringLiteral("Importação de outro projeto"));
    PdmuObjectCopier copier(f.destination.get(), import);
    QMap<QString, QStringList> choice;
    // Only A is asked for. B must come along because the script of A reads it, and C must stay
    // behind.
    choice.insert(QStringLiteral("RUN1"), {QStringLiteral("A")});
    const PdmSharedWell well = copier.copyWell(f.well, choice, {QStringLiteral("tmp")});
    QVERIFY(well);
    // The copy must be registered in the destination under its own id, not merely returned.
    QCOMPARE(f.destination->object(well->id()), PdmSharedBaseObject(well));
    QCOMPARE(well->name(), QStringLiteral("W-1"));
    QCOMPARE(well->x(), 500000.0);
    QCOMPARE(well->reclassification(), QStringLiteral("LOCACAO"));

    // The chain: y and x are copied, y under the destination's own z.
    PdmSemanticManager *catalogue = f.destination->semanticManager();
    const PdmSharedSemantic z = catalogue->semanticByTag(QStringLiteral("z"));
    const PdmSharedSemantic y = catalogue->semanticByTag(QStringLiteral("y"));
    const PdmSharedSemantic x = catalogue->semanticByTag(QStringLiteral("x"));
    QVERIFY(y && x);
    // This compares objects, not tags: the father has to be the z that the destination already
    // had.
    QCOMPARE(y->father(), z);
    QCOMPARE(x->father(), y);
    QVERIFY(x->createdByUser());
    QCOMPARE(y->description(), QStringLiteral("pai de x"));
    QCOMPARE(catalogue->semanticMap().size(), 3);

    QCOMPARE(well->curveGroups().size(), 1);
    const PdmSharedCurveGroup group = well->curveGroups().first().data();
    QCOMPARE(group->curveNames(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    const PdmSharedCurve b = group->curve(QStringLiteral("B"));
    QVERIFY(b != f.b);
    QCOMPARE(b->semantic(), x);
    QCOMPARE(tstCopierValues(b), QVector<double>({10.0, 20.0, 30.0}));
    // Inputs are copied whole: the excluded patterns apply to the chosen curves only.
    QCOMPARE(b->objectAttributes().keys(), f.b->objectAttributes().keys());

    const auto a = group->curve(QStringLiteral("A")).objectCast<PdmScriptedNumericCurve>();
    QVERIFY(a);
    QCOMPARE(a->script(), QStringLiteral("B*2"));
    // The symbol must name the copied B. With the source id carried over, A would point to an
    // object of the other project.
    QCOMPARE(a->symbols().value(QStringLiteral("B")).id, b->id());

    // The group's attribute group once, the empty one dropped; the zone with its group.
    QCOMPARE(well->attributeGroups().size(), 1);
    QCOMPARE(well->attributeGroups().first().data(), group->attributeGroup().data());
    QCOMPARE(group->attributeGroup().data()->attribute(QStringLiteral("K"))->value().toDouble(),
             5.0);
    QVERIFY(group->attributeGroup().data()->attribute(QStringLiteral("K")) != f.k);
    QCOMPARE(well->zones().size(), 1);
    const PdmSharedZone zone = well->zones().first().data();
    QCOMPARE(zone->first(), 1.5);
    QCOMPARE(zone->last(), 2.5);
    QCOMPARE(zone->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(zone->well(), well);
    QCOMPARE(zone->attributeGroup().data()->attribute(QStringLiteral("NTG"))->value().toDouble(),
             0.7);

    // Undoing the import takes the copied semantics out of the catalogue again.
    QCOMPARE(import->childCount(), 2);
    undo.pushCommand(import);
    undo.undoStack()->undo();
    QVERIFY(!catalogue->semanticByTag(QStringLiteral("x")));
    QVERIFY(!catalogue->semanticByTag(QStringLiteral("y")));
    QVERIFY(catalogue->semanticByTag(QStringLiteral("z")));
}

void tst_PdmuObjectCopier::scriptedInputsCopiedOnce_data()
{
    // The first two rows expect the same result: B arrives once, whether it is only read by A or
    // also chosen. The last row has no scripted curve, so B is copied as a chosen curve.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("scripted curve alone") << QStringList{QStringLiteral("A")}
                                          << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    QTest::newRow("scripted curve and its input")
        << QStringList{QStringLiteral("A"), QStringLiteral("B")}
        << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    QTest::newRow("input and text") << QStringList{QStringLiteral("B"), QStringLiteral("C")}
                                    << QStringList{QStringLiteral("B"), QStringLiteral("C")};
}

void tst_PdmuObjectCopier::scriptedInputsCopiedOnce()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, expected);
    TstCopierFixture f;
    // No parent command is given here, so copying has to work without undo as well, although the
    // semantics of B are missing in the destination.
    PdmuObjectCopier copier(f.destination.get());
    const PdmSharedCurveGroup group = copier.copyCurveGroup(f.group, chosen,
                                                            {QStringLiteral("tmp")});
    QVERIFY(group);
    QCOMPARE(group->curveNames(), expected);
    if (!chosen.contains(QStringLiteral("A"))) {
        // A chosen curve leaves its excluded attributes and groups behind; as the input of A
        // (copied first, in name order) B came whole.
        const PdmSharedCurve b = group->curve(QStringLiteral("B"));
        QCOMPARE(b->objectAttributes().keys(), QStringList({QStringLiteral("AtmpB")}));
        QCOMPARE(b.objectCast<PdmObject>()->objectAttributeGroupNames(),
                 QStringList({QStringLiteral("AtmpB")}));
    }
    if (chosen.contains(QStringLiteral("C"))) {
        auto *c = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("C")).data());
        QCOMPARE(c->data(), QVector<QString>({QStringLiteral("areia"), QString(),
                                               QStringLiteral("folhelho")}));
    }
}

// Replacement values are keyed by the pointer of the source curve. The copy takes 7, 8, 9 in place
// of 10, 20, 30 but still gets its unit from the source, which itself stays unchanged.
void tst_PdmuObjectCopier::replacementValues()
{
    TstCopierFixture f;
    PdmuObjectCopier copier(f.destination.get());
    PdmuObjectCopier::ReplacementValues replacements;
    replacements.insert(f.b.data(), {7.0, 8.0, 9.0});
    const PdmSharedCurve b = copier.copyCurve(f.b, {}, replacements);
    QCOMPARE(tstCopierValues(b), QVector<double>({7.0, 8.0, 9.0}));
    QCOMPARE(tstCopierValues(f.b), QVector<double>({10.0, 20.0, 30.0}));
    QCOMPARE(qobject_cast<PdmNumericCurve *>(b.data())->unit().symbol(), QStringLiteral("m"));
}

void tst_PdmuObjectCopier::unknownIndexKindGivesNothing()
{
    TstCopierFixture f;
    PdmuObjectCopier copier(f.destination.get());
    // This group never gets an index, and the copier is expected to return null instead of a group
    // without one.
    const PdmSharedCurveGroup empty = f.source->createShared(new PdmCurveGroup(QStringLiteral("E")));
    QVERIFY(!copier.copyCurveGroup(empty, {}));
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(tst_PdmuObjectCopier)
#include "tst_pdmuObjectCopier.moc"
