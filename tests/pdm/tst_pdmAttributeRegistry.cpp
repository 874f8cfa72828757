/*
 * Checks what happens to attributes and groups when they leave the manager's registry and come
 * back for undo. build() makes one semantic and a group of two attributes that use it, then clears
 * the modifications; the tests remove and resurrect objects and follow isRegistered(), isNew() and
 * the semantic's reference count. That count tallies the registered attributes: 2 after build(), 1
 * with one removed, 0 with the group removed, and 2 again after the return. The fixture's shared
 * pointers keep removed objects alive in between, as an undo command would.
 */
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"

#include <QTest>

// The attribute kinds in the registry of loaded objects: remove and resurrect for undo, and
// the semantic reference count that follows an attribute in and out of the registry.
class tst_PdmAttributeRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void attributeLeavesAndReturns();
    void removedTwiceReleasesOnce();
    void groupRemovalRemovesAttributes();
    void groupRemovalThroughBaseObject();
    void removeAttributeWithDataManager();
    void resurrectMarksNew_data();
    void resurrectMarksNew();
    void namedAttributeGroupsOfAnAttribute();

private:
    // Members are destroyed in reverse order, so the fixture's references to the objects go before
    // the manager they are registered with.
    struct Fixture
    {
        PdmDataManager manager;
        FakeDeletedIds deleted;
        PdmSharedSemantic semantic;
        PdmSharedAttributeGroup group;
        PdmSharedAttribute top;
        PdmSharedAttribute base;
    };
    // A registered group of two registered attributes, both with the one semantic.
    static void build(Fixture &f);
};

// Runs before each test and each data row, so the temporary ids do not depend on which tests ran
// earlier.
void tst_PdmAttributeRegistry::init()
{
    PdmResetTemporaryIdCounter();
}

void tst_PdmAttributeRegistry::build(Fixture &f)
{
    // The manager reads this set through the pointer: ids that resurrectMarksNew() inserts later,
    // after the removal, still count.
    f.manager.setDeletedIds(&f.deleted);
    f.semantic = f.manager.createShared(
        new PdmSemantic(QStringLiteral("GR"), 2, QStringLiteral("gr"), false, false, 0, PdmId()));
    f.group = f.manager.createShared(new PdmAttributeGroup(QStringLiteral("data")));
    f.top = f.manager.createShared(new PdmAttribute(QStringLiteral("top"), QVariant(1.0), Unit()));
    f.base = f.manager.createShared(new PdmAttribute(QStringLiteral("base"), QVariant(2.0), Unit()));
    f.top->setSemantic(f.semantic);
    f.base->setSemantic(f.semantic);
    QVERIFY(f.group->addAttribute(f.top));
    QVERIFY(f.group->addAttribute(f.base));
    QCOMPARE(f.semantic->referenceCount(), 2);
    // Drops the modified flag and the new marks that building left behind, so what the tests see
    // of isModified() and isNew() comes from their own steps.
    f.manager.clearModifications();
}

void tst_PdmAttributeRegistry::attributeLeavesAndReturns()
{
    Fixture f;
    build(f);
    const PdmId id = f.top->id();

    QVERIFY(f.manager.removeObject(f.top));
    QVERIFY(!f.manager.isRegistered(id));
    QCOMPARE(f.semantic->referenceCount(), 1);
    QVERIFY(!f.top->holdsSemanticReference());
    QVERIFY(f.manager.isModified());

    f.manager.resurrectObject(f.top, false);
    QVERIFY(f.manager.isRegistered(id));
    QCOMPARE(f.manager.object(id), f.top.staticCast<PdmBaseObject>());
    QCOMPARE(f.semantic->referenceCount(), 2);
    QVERIFY(f.top->holdsSemanticReference());
    QVERIFY(!f.top->isNew());
}

// Remove and resurrect must each move the count once: 2 to 1, then back to 2 and not 3. The second
// removal returns false, and so does removing a null pointer.
void tst_PdmAttributeRegistry::removedTwiceReleasesOnce()
{
    Fixture f;
    build(f);
    QVERIFY(f.manager.removeObject(f.top));
    QVERIFY(!f.manager.removeObject(f.top));
    QCOMPARE(f.semantic->referenceCount(), 1);
    f.manager.resurrectObject(f.top, false);
    f.manager.resurrectObject(f.top, false);
    QCOMPARE(f.semantic->referenceCount(), 2);
    QVERIFY(!f.manager.removeObject(PdmSharedAttribute()));
    f.manager.resurrectObject(PdmSharedAttribute(), false);
}

// Removing the group takes its two attributes along and so brings the count from 2 to 0.
// Resurrecting the group has to find them again, which is why it stays filled.
void tst_PdmAttributeRegistry::groupRemovalRemovesAttributes()
{
    Fixture f;
    build(f);
    const PdmId groupId = f.group->id();

    QVERIFY(f.manager.removeObject(f.group));
    QVERIFY(!f.manager.isRegistered(groupId));
    QVERIFY(!f.manager.isRegistered(f.top->id()));
    QVERIFY(!f.manager.isRegistered(f.base->id()));
    QCOMPARE(f.semantic->referenceCount(), 0);
    // The group keeps its members while an undo command holds it.
    QCOMPARE(f.group->attributeCount(), 2);

    f.manager.resurrectObject(f.group, false);
    QVERIFY(f.manager.isRegistered(groupId));
    QVERIFY(f.manager.isRegistered(f.top->id()));
    QVERIFY(f.manager.isRegistered(f.base->id()));
    QCOMPARE(f.semantic->referenceCount(), 2);
}

void tst_PdmAttributeRegistry::groupRemovalThroughBaseObject()
{
    // The overload for any object finds the kind itself.
    Fixture f;
    build(f);
    QVERIFY(f.manager.removeObject(f.group.staticCast<PdmBaseObject>()));
    QVERIFY(!f.manager.isRegistered(f.top->id()));
    QCOMPARE(f.semantic->referenceCount(), 0);
    f.manager.resurrectObject(f.group.staticCast<PdmBaseObject>(), false);
    QVERIFY(f.manager.isRegistered(f.top->id()));
    QCOMPARE(f.semantic->referenceCount(), 2);

    QVERIFY(f.manager.removeObject(f.base.staticCast<PdmBaseObject>()));
    QCOMPARE(f.semantic->referenceCount(), 1);
    f.manager.resurrectObject(f.base.staticCast<PdmBaseObject>(), false);
    QCOMPARE(f.semantic->referenceCount(), 2);
}

// Leaving a group and leaving the registry are two steps. base leaves just the group and keeps its
// count; top, removed with the manager given, returns its count, so 2 becomes 1.
void tst_PdmAttributeRegistry::removeAttributeWithDataManager()
{
    Fixture f;
    build(f);
    const PdmId id = f.top->id();

    // Without a data manager the registry is left alone.
    QVERIFY(f.group->removeAttribute(QStringLiteral("base")));
    QVERIFY(f.manager.isRegistered(f.base->id()));
    QCOMPARE(f.semantic->referenceCount(), 2);

    QVERIFY(f.group->removeAttribute(QStringLiteral("top"), &f.manager));
    QVERIFY(!f.manager.isRegistered(id));
    QCOMPARE(f.semantic->referenceCount(), 1);

    // Undo: back into the registry, then into the group.
    f.manager.resurrectObject(f.top, false);
    // Adding to the group does not touch the count; the resurrection already brought it to 2, with
    // base still counted.
    QVERIFY(f.group->addAttribute(f.top));
    QVERIFY(f.manager.isRegistered(id));
    QCOMPARE(f.semantic->referenceCount(), 2);
}

// deleted names the object whose id is put among the deleted ids; the last three columns are the
// isNew() expected of the group and its attributes. A deleted group makes its attributes new as
// well, while a deleted attribute marks itself alone.
void tst_PdmAttributeRegistry::resurrectMarksNew_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<bool>("asNew");
    QTest::addColumn<bool>("groupNew");
    QTest::addColumn<bool>("topNew");
    QTest::addColumn<bool>("baseNew");

    QTest::newRow("nothing deleted") << "" << false << false << false << false;
    QTest::newRow("asked as new") << "" << true << true << true << true;
    QTest::newRow("group row deleted") << "group" << false << true << true << true;
    QTest::newRow("one attribute row deleted") << "top" << false << false << true << false;
}

void tst_PdmAttributeRegistry::resurrectMarksNew()
{
    QFETCH(QString, deleted);
    QFETCH(bool, asNew);
    QFETCH(bool, groupNew);
    QFETCH(bool, topNew);
    QFETCH(bool, baseNew);

    Fixture f;
    build(f);
    QVERIFY(f.manager.removeObject(f.group));
    if (deleted == QLatin1String("group"))
        f.deleted.ids.insert(f.group->id());
    else if (deleted == QLatin1String("top"))
        f.deleted.ids.insert(f.top->id());

    f.manager.resurrectObject(f.group, asNew);
    QCOMPARE(f.group->isNew(), groupNew);
    QCOMPARE(f.top->isNew(), topNew);
    QCOMPARE(f.base->isNew(), baseNew);
}

void tst_PdmAttributeRegistry::namedAttributeGroupsOfAnAttribute()
{
    // An attribute is a model object too: its loaded named attribute groups go and come with it.
    Fixture f;
    build(f);
    // A plain PdmBaseObject is enough here, since the manager is asked just whether it is
    // registered.
    const PdmSharedBaseObject named = f.manager.createShared(new PdmBaseObject());
    QVERIFY(f.top->addObjectAttributeGroup(QStringLiteral("extra"), PdmBaseObjectHandle(named)));
    QVERIFY(f.manager.removeObject(f.top));
    QVERIFY(!f.manager.isRegistered(named->id()));
    f.manager.resurrectObject(f.top, false);
    QVERIFY(f.manager.isRegistered(named->id()));
}

QTEST_GUILESS_MAIN(tst_PdmAttributeRegistry)
#include "tst_pdmAttributeRegistry.moc"
