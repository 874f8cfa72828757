/*
 * Checks that commands which tie curves to master curves, or untie them, can be undone to the
 * exact former state. The group tests generate curve groups, push a command and compare text
 * snapshots of the groups taken around it. Undo has to bring back both the link, with its master
 * and options, and the group's rows. Redo synchronises anew instead of replaying stored rows, so
 * the comparisons after a redo allow for new line ids. Each test function and data row runs with
 * managers of its own.
 */
#include "zornaTestUnits.h"
#include "pdmuBigGroup.h"
#include "pdmuSnapshot.h"

#include "pdmuSyncCommands.h"
#include "pdmuUndoManager.h"

#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "unitManager.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Fixes the last argument in one place, so that all comparisons in these tests use the same form
// of snapshot.
QStringList tstSyncSnapshot(PdmDataManager *dm, const PdmSharedCurveGroup &group)
{
    return pdmuBigGroupSnapshot(dm, group, false);
}

} // namespace

class tst_PdmuSyncCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void millionRowGroups();
    void interleavedColumnsShareTheirFill();
    void restore_data();
    void restore();
    void previousMasterComesBack();
    void desynchronize_data();
    void desynchronize();
    void texts();

private:
    // Replaced by init() before each test function and each data row. Commands get the sync
    // manager as a raw pointer, so it must outlive the undo manager that holds them.
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
    PdmSharedProject m_project;
    std::unique_ptr<PdmSyncManager> m_sync;
};

void tst_PdmuSyncCommands::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmuSyncCommands::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
    m_project = m_dm->createShared(new PdmProject());
    // Needs the project, which in turn comes from the data manager; cleanup() takes them down in
    // the opposite order.
    m_sync.reset(new PdmSyncManager(m_project));
}

void tst_PdmuSyncCommands::cleanup()
{
    // The undo stack goes first: its commands still point to the sync manager.
    m_undo.reset();
    m_sync.reset();
    m_project.reset();
    m_dm.reset();
}

void tst_PdmuSyncCommands::millionRowGroups()
{
    // The master's samples fall between the synchronised group's rows: the synchronisation
    // rewrites the whole group.
    const int rows = 1000000;
    PdmSharedCurveGroup synced = pdmuBigGroup(m_dm.get(), QStringLiteral("S"), rows);
    PdmSharedCurveGroup master = pdmuBigGroup(m_dm.get(), QStringLiteral("M"), rows, 1000.05,
                                              0.1, 2, false);
    const QStringList syncedBefore = tstSyncSnapshot(m_dm.get(), synced);
    // The master is recorded too, since undoing the synchronisation must leave it as it was.
    const QStringList masterBefore = tstSyncSnapshot(m_dm.get(), master);
    const PdmSharedCurve curve = synced->curve(QStringLiteral("N1"));

    m_undo->pushCommand(new PdmuSynchronizeCurvesCommand(
        m_sync.get(), {curve}, {master->curve(QStringLiteral("N1"))}, 8));
    QCOMPARE(m_sync->masterCurve(curve), master->curve(QStringLiteral("N1")));
    const QStringList syncedAfter = tstSyncSnapshot(m_dm.get(), synced);
    // Makes sure the synchronisation really changed the group; otherwise the comparison after undo
    // would prove nothing.
    QVERIFY(syncedAfter != syncedBefore);

    m_undo->undoStack()->undo();
    QVERIFY(!m_sync->isSynchronized(curve));
    // Line ids are part of this comparison: undo must bring back the former rows, not rows with
    // equal values.
    QCOMPARE(tstSyncSnapshot(m_dm.get(), synced), syncedBefore);
    QCOMPARE(tstSyncSnapshot(m_dm.get(), master), masterBefore);

    // A redo resamples anew: the rows it inserts get new line ids, everything else is equal.
    m_undo->undoStack()->redo();
    QStringList redone = tstSyncSnapshot(m_dm.get(), synced);
    QStringList expected = syncedAfter;
    // Takes the list by value, so the caller's snapshot keeps its lines. Trimming comes first
    // because the snapshot lines may be indented.
    auto withoutLineIds = [](QStringList lines) {
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &line) {
                                       return line.trimmed().startsWith(QLatin1String("lineIds"));
                                   }),
                    lines.end());
        return lines;
    };
    // The full sizes are compared before filtering. Together with the next check this shows that
    // both snapshots hold the same number of line id lines.
    QCOMPARE(redone.size(), expected.size());
    QCOMPARE(withoutLineIds(redone), withoutLineIds(expected));
    // The redo made rows with new ids, yet this undo still has to end at the original ones.
    m_undo->undoStack()->undo();
    QCOMPARE(tstSyncSnapshot(m_dm.get(), synced), syncedBefore);
}

void tst_PdmuSyncCommands::interleavedColumnsShareTheirFill()
{
    // No row of the group is on the master: the columns the master does not write hold their
    // NA value only, in one array per NA value and kind until one of them is written.
    const int rows = 3000;
    PdmSharedCurveGroup synced = pdmuBigGroup(m_dm.get(), QStringLiteral("S"), rows);
    PdmSharedCurveGroup master = pdmuBigGroup(m_dm.get(), QStringLiteral("M"), rows, 1000.05,
                                              0.1, 2, false);
    const QStringList syncedBefore = tstSyncSnapshot(m_dm.get(), synced);
    const PdmSharedCurve curve = synced->curve(QStringLiteral("N1"));
    m_undo->pushCommand(new PdmuSynchronizeCurvesCommand(
        m_sync.get(), {curve}, {master->curve(QStringLiteral("N1"))}, 8));
    const QStringList syncedAfter = tstSyncSnapshot(m_dm.get(), synced);

    // Looks the curve up anew at each call, so that after undo and redo the test asks for the
    // current vector and uses no pointer from before. The name must be that of a numeric curve:
    // for another kind the cast gives null. The helper below has the same rule for text curves.
    auto numeric = [&synced](const char *name) {
        const PdmSharedCurve c = synced->curve(QString::fromLatin1(name));
        return pdmuBigGroupVector(qobject_cast<PdmNumericCurve *>(c.data())->dataHandle());
    };
    auto text = [&synced](const char *name) {
        const PdmSharedCurve c = synced->curve(QString::fromLatin1(name));
        return qobject_cast<PdmTextCurve *>(c.data())->dataHandle().data()->vector();
    };
    PdmNumericVector *n2 = numeric("N2");
    PdmNumericVector *n3 = numeric("N3");
    const PdmNumericVector *n1 = numeric("N1");
    const PdmNumericVector *masterN1 = pdmuBigGroupVector(
        qobject_cast<PdmNumericCurve *>(master->curve(QStringLiteral("N1")).data())->dataHandle());
    // The synchronised group has as many rows as the master, 3000. All of N2 is NA, yet
    // invalidCount() is 0: NA entries do not count as invalid.
    QCOMPARE(n2->size(), qsizetype(rows));
    QCOMPARE(n2->invalidCount(), qsizetype(0));
    for (qsizetype k = 0; k < n2->size(); ++k)
        QVERIFY(n2->isNa(k) && n3->isNa(k));
    // Compares addresses, not contents: equal pointers mean one shared array. constData() matters
    // here, because non-const access to a shared Qt container would detach it and make a copy.
    QVERIFY(n2->data().constData() == n3->data().constData());
    QVERIFY(text("T0")->data().constData() == text("T2")->data().constData());
    // N1 is the column written from the master, so it must have an array of its own, with contents
    // equal to those of the master's N1.
    QVERIFY(n1->data().constData() != n2->data().constData());
    QCOMPARE(n1->data(), masterN1->data());

    // A write to one of them leaves the others as they are.
    n2->replace(5, 1.5);
    QCOMPARE(n2->value(5), 1.5);
    QVERIFY(n3->isNa(5));
    text("T1")->replace(0, QStringLiteral("escrito"));
    QVERIFY(text("T0")->value(0) != QStringLiteral("escrito"));

    // Undo gives every column back bit for bit; redo resamples to the same group again.
    m_undo->undoStack()->undo();
    // The values written by hand above, 1.5 and "escrito", must be gone as well: undo returns to
    // the state before the synchronisation.
    QCOMPARE(tstSyncSnapshot(m_dm.get(), synced), syncedBefore);
    m_undo->undoStack()->redo();
    // Only the number of lines is compared, as the redone rows carry new line ids.
    QCOMPARE(tstSyncSnapshot(m_dm.get(), synced).size(), syncedAfter.size());
    // N2 had left the shared array through the write above; after the redo it shares one again,
    // here with N14.
    QVERIFY(numeric("N2")->data().constData() == numeric("N14")->data().constData());
    m_undo->undoStack()->undo();
    QCOMPARE(tstSyncSnapshot(m_dm.get(), synced), syncedBefore);
}

// Chooses for restore() which curves are tied and with which options. The first two cases add a
// second pair of curves, the last keeps the single pair and changes the options.
enum TstSyncCase { TstSyncTwoCurvesOneGroup, TstSyncTwoGroups, TstSyncKeepRows };
Q_DECLARE_METATYPE(TstSyncCase)

void tst_PdmuSyncCommands::restore_data()
{
    QTest::addColumn<TstSyncCase>("which");
    QTest::newRow("two curves of one group") << TstSyncTwoCurvesOneGroup;
    QTest::newRow("curves of two groups") << TstSyncTwoGroups;
    QTest::newRow("rows kept") << TstSyncKeepRows;
}

void tst_PdmuSyncCommands::restore()
{
    QFETCH(TstSyncCase, which);
    PdmSharedCurveGroup a = pdmuBigGroup(m_dm.get(), QStringLiteral("A"), 500);
    PdmSharedCurveGroup b = pdmuBigGroup(m_dm.get(), QStringLiteral("B"), 300, 1000.0, 0.25);
    PdmSharedCurveGroup m = pdmuBigGroup(m_dm.get(), QStringLiteral("M"), 400, 1010.03, 0.07,
                                         3, false);
    // The two lists are matched by position: the curve at index i follows the master at index i.
    // The cases below therefore append to both.
    QList<PdmSharedCurve> curves{a->curve(QStringLiteral("N1"))};
    QList<PdmSharedCurve> masters{m->curve(QStringLiteral("N1"))};
    int options = 14;
    switch (which) {
    case TstSyncTwoCurvesOneGroup:
        // Both curves belong to A, so a single undo has to restore one group that was changed on
        // behalf of two curves.
        curves << a->curve(QStringLiteral("N2"));
        masters << m->curve(QStringLiteral("N2"));
        break;
    case TstSyncTwoGroups:
        curves << b->curve(QStringLiteral("N2"));
        masters << m->curve(QStringLiteral("N2"));
        break;
    case TstSyncKeepRows:
        options = SyncKeepRows | SyncSyncedOwnDatum;
        break;
    }
    const QStringList beforeA = tstSyncSnapshot(m_dm.get(), a);
    const QStringList beforeB = tstSyncSnapshot(m_dm.get(), b);
    m_undo->pushCommand(new PdmuSynchronizeCurvesCommand(m_sync.get(), curves, masters, options));
    // Only A is checked for a change, because B takes part in just one of the cases.
    QVERIFY(tstSyncSnapshot(m_dm.get(), a) != beforeA);
    for (const PdmSharedCurve &curve : curves)
        QVERIFY(m_sync->isSynchronized(curve));
    m_undo->undoStack()->undo();
    for (const PdmSharedCurve &curve : curves)
        QVERIFY(!m_sync->isSynchronized(curve));
    QCOMPARE(tstSyncSnapshot(m_dm.get(), a), beforeA);
    // Where B takes part this checks its restoration, and in the other cases that the command and
    // its undo left it alone.
    QCOMPARE(tstSyncSnapshot(m_dm.get(), b), beforeB);
}

void tst_PdmuSyncCommands::previousMasterComesBack()
{
    PdmSharedCurveGroup a = pdmuBigGroup(m_dm.get(), QStringLiteral("A"), 200);
    PdmSharedCurveGroup m1 = pdmuBigGroup(m_dm.get(), QStringLiteral("M1"), 150, 1003.0, 0.2,
                                          2, false);
    PdmSharedCurveGroup m2 = pdmuBigGroup(m_dm.get(), QStringLiteral("M2"), 120, 1001.01, 0.3,
                                          2, false);
    const PdmSharedCurve curve = a->curve(QStringLiteral("N1"));
    m_undo->pushCommand(new PdmuSynchronizeCurvesCommand(
        m_sync.get(), {curve}, {m1->curve(QStringLiteral("N1"))}, 14));
    // Taken between the two commands: this, and not the group's first contents, is what undoing
    // the second command must give back.
    const QStringList underFirst = tstSyncSnapshot(m_dm.get(), a);
    m_undo->pushCommand(new PdmuSynchronizeCurvesCommand(
        m_sync.get(), {curve}, {m2->curve(QStringLiteral("N1"))}, 8));
    QCOMPARE(m_sync->masterCurve(curve), m2->curve(QStringLiteral("N1")));

    m_undo->undoStack()->undo();
    // The first command used options 14 and the second 8, so the check on the options tells a
    // restored link from one that kept the later settings.
    QCOMPARE(m_sync->masterCurve(curve), m1->curve(QStringLiteral("N1")));
    QCOMPARE(m_sync->syncOptions(curve), 14);
    QCOMPARE(tstSyncSnapshot(m_dm.get(), a), underFirst);
    // Still following the first master.
    PdmNumericVector *masterValues = pdmuBigGroupVector(
        m1->curve(QStringLiteral("N1")).objectCast<PdmNumericCurve>()->dataHandle());
    // A change in the first master must reach A. This shows that the link works again and is not
    // merely recorded.
    masterValues->replace(10, 12345.0);
    QVERIFY(tstSyncSnapshot(m_dm.get(), a) != underFirst);
}

void tst_PdmuSyncCommands::desynchronize_data()
{
    QTest::addColumn<bool>("hasMaster");
    QTest::newRow("synchronised curve") << true;
    QTest::newRow("curve without master") << false;
}

void tst_PdmuSyncCommands::desynchronize()
{
    QFETCH(bool, hasMaster);
    PdmSharedCurveGroup a = pdmuBigGroup(m_dm.get(), QStringLiteral("A"), 100);
    PdmSharedCurveGroup m = pdmuBigGroup(m_dm.get(), QStringLiteral("M"), 90, 1002.0, 0.1, 2,
                                         false);
    const PdmSharedCurve curve = a->curve(QStringLiteral("N1"));
    const PdmSharedCurve master = m->curve(QStringLiteral("N1"));
    // Synchronised directly and not through a command, so the undo stack holds nothing but the
    // desynchronisation.
    if (hasMaster)
        QVERIFY(m_sync->synchronize(curve, master, PdmSyncFlags(14)));
    const QStringList before = tstSyncSnapshot(m_dm.get(), a);
    auto *cmd = new PdmuDesynchronizeCurvesCommand(m_sync.get(), {curve});
    QCOMPARE(cmd->text(), QStringLiteral("- Dessincronização de curvas"));
    m_undo->pushCommand(cmd);
    QVERIFY(!m_sync->isSynchronized(curve));
    // Cutting the link leaves the rows as they were synchronised.
    QCOMPARE(tstSyncSnapshot(m_dm.get(), a), before);
    m_undo->undoStack()->undo();
    // A curve that had no master before must not gain one through the undo.
    QCOMPARE(m_sync->isSynchronized(curve), hasMaster);
    if (hasMaster)
        QCOMPARE(m_sync->syncOptions(curve), 14);
    QCOMPARE(tstSyncSnapshot(m_dm.get(), a), before);
}

void tst_PdmuSyncCommands::texts()
{
    // Never pushed, so no undo stack owns it and it can live on the call stack. Empty lists are
    // enough to read the text.
    PdmuSynchronizeCurvesCommand sync(m_sync.get(), {}, {}, 8);
    QCOMPARE(sync.text(), QStringLiteral("- Sincronização de curvas"));
}

QTEST_MAIN(tst_PdmuSyncCommands)
#include "tst_pdmuSyncCommands.moc"
