#include "zornaTestUnits.h"
#include "pdmuZoneCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"

#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "unitManager.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// A well with the zones "Z1" (100-200 m) and "Z2" (200-250 m); a registered zone "N" and an
// attribute group for it, not yet in the well.
struct TstZoneModel
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedWell well;
    PdmSharedZone z1;
    PdmSharedZone z2;
    PdmSharedZone fresh;
    PdmSharedAttributeGroup freshGroup;

    TstZoneModel()
    {
        well = dm->createShared(new PdmWell(QStringLiteral("P-1"), PdmId()));
        z1 = dm->createShared(new PdmZone(QStringLiteral("Z1"), 100.0, 200.0));
        z2 = dm->createShared(new PdmZone(QStringLiteral("Z2"), 200.0, 250.0));
        for (const PdmSharedZone &zone : {z1, z2}) {
            zone->setUnit(Unit(QStringLiteral("m")));
            well->addZone(PdmZoneHandle(zone), well);
        }
        fresh = dm->createShared(new PdmZone(QStringLiteral("N"), 10.0, 20.0));
        freshGroup = dm->createShared(new PdmAttributeGroup(QStringLiteral("N")));
    }

    QStringList snapshot(bool registryTail = true) const
    {
        return pdmuSnapshot(dm.get(), well, registryTail);
    }

    QList<PdmId> zoneIds() const
    {
        QList<PdmId> ids;
        for (const PdmZoneHandle &zone : well->zones())
            ids << zone.id();
        return ids;
    }
};

enum TstZoneCommand { TstAdd, TstDelLast, TstLimits, TstUnit };

PdmuUndoCommand *tstZoneBuild(TstZoneCommand kind, TstZoneModel &m)
{
    switch (kind) {
    case TstAdd:
        return new PdmuAddZoneCommand(m.fresh, m.well, m.freshGroup, m.dm.get());
    case TstDelLast:
        return new PdmuDelZoneCommand(m.dm.get(), m.z2);
    case TstLimits:
        return new PdmuUpdZonePropertiesCommand::SetLimits(m.z1, 110.0, 190.5);
    case TstUnit:
        return new PdmuUpdZonePropertiesCommand::SetUnit(m.z1, Unit(QStringLiteral("ft")));
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(TstZoneCommand)

class tst_PdmuZoneCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void addedZoneLeavesAndReturns();
    void addOfHeldZoneChangesNothing();
    void removedZoneComesBack();
    void removalWithoutWell();
    void equalLimitsAreSilent();
    void unitKeepsLimits();
    void ownClasses();
    void invalidLimitsRefused_data();
    void invalidLimitsRefused();
};

void tst_PdmuZoneCommands::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuZoneCommands::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void tst_PdmuZoneCommands::roundTrip_data()
{
    QTest::addColumn<TstZoneCommand>("kind");
    QTest::addColumn<QString>("actionText");
    QTest::addColumn<bool>("registryTail");
    // The new zone of an addition was registered by its maker and leaves the registry with the
    // undo: its registry line is checked in addedZoneLeavesAndReturns.
    QTest::newRow("add") << TstAdd << QStringLiteral("Desfazer - Adição de zona") << false;
    QTest::newRow("remove last zone")
        << TstDelLast << QStringLiteral("Desfazer - Remoção de Zona") << true;
    QTest::newRow("limits") << TstLimits << QStringLiteral("Desfazer - Ajuste dos limites de zona")
                            << true;
    QTest::newRow("unit") << TstUnit << QStringLiteral("Desfazer - Ajuste de unidade de zona")
                          << true;
}

// Applied while built, unchanged by the push; undo gives the model before, redo the model after.
void tst_PdmuZoneCommands::roundTrip()
{
    QFETCH(TstZoneCommand, kind);
    QFETCH(QString, actionText);
    QFETCH(bool, registryTail);
    TstZoneModel m;
    PdmuUndoManager undo;
    const QStringList before = m.snapshot(registryTail);
    PdmuUndoCommand *cmd = tstZoneBuild(kind, m);
    const QStringList after = m.snapshot(registryTail);
    QVERIFY(after != before);
    undo.pushCommand(cmd);
    QCOMPARE(m.snapshot(registryTail), after);
    QCOMPARE(undo.undoAction()->text(), actionText);
    for (int round = 0; round < 2; ++round) {
        undo.undoStack()->undo();
        QCOMPARE(m.snapshot(registryTail), before);
        undo.undoStack()->redo();
        QCOMPARE(m.snapshot(registryTail), after);
    }
}

// Undo then redo of an addition: one entry, the same object under the same identity, in the
// registry again; the zone keeps its well and attribute group.
void tst_PdmuZoneCommands::addedZoneLeavesAndReturns()
{
    TstZoneModel m;
    PdmuUndoManager undo;
    const PdmId id = m.fresh->id();
    QSignalSpy added(m.well.data(), &PdmWell::zoneAdded);
    undo.pushCommand(tstZoneBuild(TstAdd, m));
    QCOMPARE(added.count(), 1);
    QCOMPARE(m.fresh->well(), m.well);
    QCOMPARE(m.fresh->attributeGroup().id(), m.freshGroup->id());
    QCOMPARE(m.zoneIds(), (QList<PdmId>{m.z1->id(), m.z2->id(), id}));

    undo.undoStack()->undo();
    QCOMPARE(m.zoneIds(), (QList<PdmId>{m.z1->id(), m.z2->id()}));
    QVERIFY(!m.dm->isRegistered(id));

    undo.undoStack()->redo();
    QCOMPARE(m.zoneIds(), (QList<PdmId>{m.z1->id(), m.z2->id(), id}));
    QCOMPARE(m.dm->object(id), PdmSharedBaseObject(m.fresh));
    QCOMPARE(m.fresh->id(), id);
    QCOMPARE(added.count(), 2);
}

// Adding a zone the well already holds must not let the undo take that zone away.
void tst_PdmuZoneCommands::addOfHeldZoneChangesNothing()
{
    TstZoneModel m;
    PdmuUndoManager undo;
    const QStringList before = m.snapshot();
    undo.pushCommand(new PdmuAddZoneCommand(m.z1, m.well, m.freshGroup, m.dm.get()));
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
}

// The zone returns to the same well's list, at the place it had, and to the registry as the same
// object.
void tst_PdmuZoneCommands::removedZoneComesBack()
{
    TstZoneModel m;
    PdmuUndoManager undo;
    const PdmId id = m.z1->id();
    QSignalSpy removed(m.well.data(), &PdmWell::zoneRemoved);
    undo.pushCommand(new PdmuDelZoneCommand(m.dm.get(), m.z1));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(m.zoneIds(), QList<PdmId>{m.z2->id()});
    QVERIFY(!m.dm->isRegistered(id));

    undo.undoStack()->undo();
    QCOMPARE(m.zoneIds(), (QList<PdmId>{id, m.z2->id()}));
    QCOMPARE(m.dm->object(id), PdmSharedBaseObject(m.z1));
    QCOMPARE(m.z1->well(), m.well);

    undo.undoStack()->redo();
    QCOMPARE(m.zoneIds(), QList<PdmId>{m.z2->id()});
    QVERIFY(!m.dm->isRegistered(id));
    QCOMPARE(removed.count(), 2);
}

// A zone without a well, or one the well does not hold, is left alone (and not registered twice).
void tst_PdmuZoneCommands::removalWithoutWell()
{
    TstZoneModel m;
    PdmuUndoManager undo;
    const QStringList before = m.snapshot();
    undo.pushCommand(new PdmuDelZoneCommand(m.dm.get(), m.fresh));
    m.fresh->setWell(m.well);
    undo.pushCommand(new PdmuDelZoneCommand(m.dm.get(), m.fresh));
    m.fresh->setWell(PdmSharedWell());
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->undo();
    undo.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    undo.undoStack()->redo();
    undo.undoStack()->redo();
    QCOMPARE(m.snapshot(), before);
}

void tst_PdmuZoneCommands::equalLimitsAreSilent()
{
    TstZoneModel m;
    PdmuUndoManager undo;
    QSignalSpy limits(m.z1.data(), &PdmZone::limitsChanged);
    undo.pushCommand(new PdmuUpdZonePropertiesCommand::SetLimits(m.z1, 100.0, 200.0));
    undo.undoStack()->undo();
    undo.undoStack()->redo();
    QCOMPARE(limits.count(), 0);

    // The values are taken in the order given: a first limit above the last is refused.
    QVERIFY(!undo.pushCommand(new PdmuUpdZonePropertiesCommand::SetLimits(m.z1, 150.0, 120.0)));
    QCOMPARE(m.z1->first(), 100.0);
    QCOMPARE(m.z1->last(), 200.0);
    QCOMPARE(limits.count(), 0);
}

// A unit change keeps the numbers; its undo restores the unit only.
void tst_PdmuZoneCommands::unitKeepsLimits()
{
    TstZoneModel m;
    PdmuUndoManager undo;
    QSignalSpy units(m.z1.data(), &PdmZone::unitChanged);
    undo.pushCommand(tstZoneBuild(TstUnit, m));
    QCOMPARE(m.z1->unit().symbol(), QStringLiteral("ft"));
    QCOMPARE(m.z1->first(), 100.0);
    QCOMPARE(m.z1->last(), 200.0);
    undo.undoStack()->undo();
    QCOMPARE(m.z1->unit().symbol(), QStringLiteral("m"));
    QCOMPARE(m.z1->first(), 100.0);
    QCOMPARE(m.z1->last(), 200.0);
    QCOMPARE(units.count(), 2);
}

// Three of the commands are meta-object classes, translated in their own contexts.
void tst_PdmuZoneCommands::ownClasses()
{
    TstZoneModel m;
    PdmuUpdZonePropertiesCommand::SetLimits limits(m.z1, 1.0, 2.0);
    PdmuUpdZonePropertiesCommand::SetUnit unit(m.z1, Unit(QStringLiteral("m")));
    PdmuAddZoneCommand add(m.z1, m.well, PdmSharedAttributeGroup(), m.dm.get());
    QCOMPARE(QString::fromLatin1(limits.metaObject()->className()),
             QStringLiteral("PdmuUpdZonePropertiesCommand::SetLimits"));
    QCOMPARE(QString::fromLatin1(unit.metaObject()->className()),
             QStringLiteral("PdmuUpdZonePropertiesCommand::SetUnit"));
    QCOMPARE(QString::fromLatin1(add.metaObject()->className()),
             QStringLiteral("PdmuAddZoneCommand"));
}

void tst_PdmuZoneCommands::invalidLimitsRefused_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<bool>("taken");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("add, last denormal below first") << true << 1000.2 << 4.9e-324 << false;
    QTest::newRow("add, -0 to 0") << true << -0.0 << 0.0 << true;
    QTest::newRow("add, equal limits") << true << 1500.0 << 1500.0 << true;
    QTest::newRow("limits, inverted") << false << 300.0 << -999.25 << false;
    QTest::newRow("limits, NaN") << false << nan << 20.0 << false;
    QTest::newRow("limits, 1e308 apart") << false << -1e308 << 1e308 << true;
}

// The limits are checked where the zone is made or changed: a step with a zone whose last
// limit is above its first is refused whole, with the zone named, and leaves the well as it was.
void tst_PdmuZoneCommands::invalidLimitsRefused()
{
    QFETCH(bool, add);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(bool, taken);
    TstZoneModel m;
    PdmuUndoManager undo;
    const QStringList before = m.snapshot(false);
    auto *step = new PdmuUndoCommand(QStringLiteral("Adição de nova zona"));
    if (add) {
        QVERIFY(m.fresh->setLimits(first, last));
        new PdmuAddZoneCommand(m.fresh, m.well, m.freshGroup, m.dm.get(), step);
    } else {
        new PdmuUpdZonePropertiesCommand::SetLimits(m.z1, first, last, step);
    }
    QString refusal;
    const bool pushed = undo.pushCommand(step, &refusal);
    QCOMPARE(pushed, taken);
    if (!taken) {
        QVERIFY2(refusal.contains(add ? QStringLiteral("N") : QStringLiteral("Z1")), qPrintable(refusal));
        QCOMPARE(m.snapshot(false), before);
        QCOMPARE(undo.undoStack()->count(), 0);
        return;
    }
    QVERIFY(refusal.isEmpty());
    const QStringList after = m.snapshot(false);
    undo.undoStack()->undo();
    QCOMPARE(m.snapshot(false), before);
    undo.undoStack()->redo();
    QCOMPARE(m.snapshot(false), after);
}

QTEST_MAIN(tst_PdmuZoneCommands)
#include "tst_pdmuZoneCommands.moc"
