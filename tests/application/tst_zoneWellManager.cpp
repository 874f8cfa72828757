// Petrophysical zones of a well: the name prompt, the default parameter group built from the
// analysis tables, the zone's own copy, and undo of creation and removal.

#include "petroFixture.h"
#include "treeTestDialogs.h"

#include "pdmuAttributeCommands.h"
#include "pdmuUndoManager.h"
#include "zoneWellManager.h"

#include <QTest>

namespace {

PdmSharedAttributeGroup groupNamed(const PdmSharedWell &well, const QString &name)
{
    for (const PdmAttributeGroupHandle &handle : well->attributeGroups())
        if (handle.data() && handle.data()->name() == name)
            return handle.data();
    return PdmSharedAttributeGroup();
}

QStringList zoneNames(const PdmSharedWell &well)
{
    QStringList names;
    for (const PdmZoneHandle &handle : well->zones())
        names << handle.data()->name();
    return names;
}

// name=value unit tag of every attribute, in name order.
QStringList describe(const PdmSharedAttributeGroup &group)
{
    QStringList lines;
    for (const PdmSharedAttribute &a : group->attributes())
        lines << QStringLiteral("%1=%2 %3 %4")
                     .arg(a->name(), a->value().toString(), a->unit().symbol(), a->semantic() ? a->semantic()->tag() : QString());
    return lines;
}

} // namespace

class tst_ZoneWellManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { PdmuUndoManager::instance()->clear(); }
    void promptAsksAgain();
    void refusedNames_data();
    void refusedNames();
    void defaultsFromTablesAndWell();
    void undoRedoCreation();
    void removalUndoes();
};

void tst_ZoneWellManager::promptAsksAgain()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    TreeTestDialogs dialogs;
    ZoneWellManager manager(w.well, w.project, w.dm);
    dialogs.answers << "A";
    QVERIFY(manager.createZone(QString()));
    QCOMPARE(dialogs.lastLabel, QStringLiteral("Nome da nova zona: "));
    QVERIFY(manager.createZone("B"));
    // Empty and taken answers ask again without a message; names differ by case.
    dialogs.questions.clear();
    dialogs.answers << "" << "A" << "a";
    QVERIFY(manager.createZone(QString()));
    QCOMPARE(dialogs.questions, (QStringList{"Criar zona...", "Criar zona...", "Criar zona..."}));
    QCOMPARE(dialogs.lastLabel, QStringLiteral("Zonas existentes: A, B \n\nNome da nova zona: "));
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(zoneNames(w.well), (QStringList{"A", "B", "a"}));
    QCOMPARE(manager.zoneNames(), (QStringList{"A", "B", "a"}));
    // Cancel: nothing.
    const int steps = PdmuUndoManager::instance()->undoStack()->count();
    QVERIFY(!manager.createZone(QString()));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), steps);
}

void tst_ZoneWellManager::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("zone") << "A";
    QTest::newRow("default group") << "petroPhysZoneDefParams";
    QTest::newRow("attribute group") << "Info";
    QTest::newRow("global group") << "Global";
}

void tst_ZoneWellManager::refusedNames()
{
    QFETCH(QString, name);
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    w.well->addAttributeGroup(PdmAttributeGroupHandle(w.dm->createShared(new PdmAttributeGroup("Info"))));
    w.well->setGlobalAttributeGroup(PdmAttributeGroupHandle(w.dm->createShared(new PdmAttributeGroup("Global"))));
    ZoneWellManager manager(w.well, w.project, w.dm);
    QVERIFY(manager.createZone("A"));
    const QStringList before = zoneNames(w.well);
    QVERIFY(!manager.createZone(name));
    QCOMPARE(zoneNames(w.well), before);
}

void tst_ZoneWellManager::defaultsFromTablesAndWell()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    const PdmSharedAttributeGroup global = w.dm->createShared(new PdmAttributeGroup("Global"));
    const PdmSharedAttribute bht = w.dm->createShared(new PdmAttribute("BHT", 95.0, Unit("degF")));
    bht->setSemantic(w.dm->semanticManager()->semanticByTag("well:bottomtemperature"));
    global->addAttribute(bht);
    w.well->setGlobalAttributeGroup(PdmAttributeGroupHandle(global));
    ZoneWellManager manager(w.well, w.project, w.dm);
    QVERIFY(manager.createZone("Topo"));
    const PdmSharedAttributeGroup defaults = groupNamed(w.well, "petroPhysZoneDefParams");
    QVERIFY(defaults);
    QCOMPARE(defaults->attributes().size(), 21);
    const QStringList lines = describe(defaults);
    QVERIFY2(lines.contains("TF=95 degF well:bottomtemperature"), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains("GRMA= gAPI matrix:gr"));
    QVERIFY(lines.contains("a=  archie:a"));
    QVERIFY(lines.contains("SatEq=Archie,Simandoux,Laminar,Dual Water,Indonesia  watersaturationequation"));
    // The zone's group: same contents, new objects.
    const PdmSharedAttributeGroup own = groupNamed(w.well, "Topo");
    QVERIFY(own && own != defaults);
    QCOMPARE(describe(own), lines);
    for (const QString &name : defaults->attributes().keys())
        QVERIFY(own->attribute(name)->id() != defaults->attribute(name)->id());
    const PdmSharedZone zone = w.well->zones().first().data();
    QCOMPARE(zone->attributeGroup().data(), own);
    // A later zone copies the defaults as they are then, edits included.
    defaults->attribute("GRMA")->setValue(25.0);
    QVERIFY(manager.createZone("Base"));
    QCOMPARE(groupNamed(w.well, "Base")->attribute("GRMA")->value().toDouble(), 25.0);
    QVERIFY(groupNamed(w.well, "Topo")->attribute("GRMA")->value().isNull());
    int defaultGroups = 0;
    for (const PdmAttributeGroupHandle &handle : w.well->attributeGroups())
        defaultGroups += handle.data()->name() == "petroPhysZoneDefParams";
    QCOMPARE(defaultGroups, 1);
}

void tst_ZoneWellManager::undoRedoCreation()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    ZoneWellManager manager(w.well, w.project, w.dm);
    QVERIFY(manager.createZone("Topo"));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->undoText(), QStringLiteral("- Adição de nova zona"));
    const PdmSharedAttributeGroup defaults = groupNamed(w.well, "petroPhysZoneDefParams");
    stack->undo();
    // The first creation takes the default group with it.
    QVERIFY(zoneNames(w.well).isEmpty());
    QVERIFY(!groupNamed(w.well, "Topo"));
    QVERIFY(!groupNamed(w.well, "petroPhysZoneDefParams"));
    stack->redo();
    QCOMPARE(zoneNames(w.well), QStringList{"Topo"});
    QCOMPARE(groupNamed(w.well, "petroPhysZoneDefParams"), defaults);
    QCOMPARE(groupNamed(w.well, "Topo")->attributes().size(), 21);
    // A second zone reuses the default group; its undo keeps it.
    QVERIFY(manager.createZone("Base"));
    stack->undo();
    QCOMPARE(groupNamed(w.well, "petroPhysZoneDefParams"), defaults);
    QCOMPARE(zoneNames(w.well), QStringList{"Topo"});
}

void tst_ZoneWellManager::removalUndoes()
{
    PetroTstWell w;
    QVERIFY2(w.ready, qPrintable(w.error));
    ZoneWellManager manager(w.well, w.project, w.dm);
    QVERIFY(manager.createZone("Topo"));
    const PdmSharedZone zone = w.well->zones().first().data();
    const PdmSharedAttributeGroup own = groupNamed(w.well, "Topo");
    own->attribute("GRMA")->setValue(33.0);
    const QStringList before = describe(own);
    auto *removal = new PdmuUndoCommand("Remoção");
    manager.removeZone(zone, removal);
    QCOMPARE(removal->childCount(), 23);
    PdmuUndoManager::instance()->pushCommand(removal);
    QVERIFY(zoneNames(w.well).isEmpty());
    QVERIFY(!groupNamed(w.well, "Topo"));
    QVERIFY(own->attributes().isEmpty());
    QCOMPARE(manager.zoneNames(), QStringList());
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(zoneNames(w.well), QStringList{"Topo"});
    QCOMPARE(groupNamed(w.well, "Topo"), own);
    QCOMPARE(describe(own), before);
    QCOMPARE(zone->attributeGroup().data(), own);
}

QTEST_MAIN(tst_ZoneWellManager)
#include "tst_zoneWellManager.moc"
