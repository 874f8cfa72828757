/*
 * Applies edits to projects opened from copies of one fixture file and checks that an incremental
 * save leaves the same database that a full save of the same model writes. initTestCase writes the
 * fixture, openCopy gives a test its own copy, data manager and database, Session::apply changes
 * the model directly or through undo commands, and saveAndCompare saves, compares dumps with a
 * reference file and reads the result back. The check macros return only from the function they
 * stand in, so a failure inside a helper does not stop its caller; callers ask currentTestFailed
 * for that.
 */
#include "pdmdbBlankDatabase.h"
#include "pdmdbDatabaseDump.h"
#include "pdmdbTestProject.h"

#include "pdmdbChangeTracker.h"
#include "pdmdbSQLite.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIdGenerator.h"
#include "pdmQuery.h"
#include "pdmValidate.h"
#include "pdmuAddCommands.h"
#include "pdmuDeleteCommands.h"
#include "pdmuZoneCommands.h"
#include "unitManager.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <memory>

namespace {

QStringList foreignKeyProblems(PdmDb &db)
{
    QString error;
    QSqlDatabase c = db.getConnection(error);
    QSqlQuery q(c);
    QStringList problems;
    if (!q.exec(QStringLiteral("PRAGMA foreign_key_check")))
        return {q.lastError().text()};
    while (q.next())
        problems << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    return problems;
}

// Unscoped on purpose of use as int: the data rows carry these values in QList<int>, and
// randomEditSequences casts a random number to Edit. Adding or reordering entries changes what the
// fixed seed selects there, and thus all its sequences.
enum Edit {
    RenameWell,
    SwapWellNames,
    ChangeValue,
    AddCurve,
    DeleteCurve,
    AddWell,
    DeleteWell,
    RenameCurve,
    ChangeAttribute,
    AddZone,
    DeleteZone,
    WellObjectAttribute,
    AppendRows,
    ReplaceCurveData,
    Undo,
    Redo,
    // The exclusive bound of the random draw and so the last entry: its value is 16, and draws run
    // from 0 (RenameWell) to 15 (Redo). An edit placed after it would not be drawn.
    EditCount
};

// One open project with its file, an undo stack and a random source for the edits.
struct Session
{
    QString file;
    // The order of these members matters, since they are destroyed from last to first: the stack
    // drops its commands, then the project goes, then the database, and last the manager whose raw
    // pointer the database and the commands were given.
    std::unique_ptr<PdmDataManager> dm;
    std::unique_ptr<PdmDbSQLite> db;
    PdmSharedProject project;
    QUndoStack stack;
    // Feeds generated names as well as curve values, appended rows and zone limits. It only grows,
    // also across undo and redo, so a name handed out once is not handed out again in the session.
    int counter = 0;
    // How the file was opened. saveAndCompare chooses by it what the file read back is compared
    // with.
    bool lazy = false;

    // The counter is shared by all stems: in a new session a first call with "W" gives "W1" and a
    // following one with "c" gives "c2".
    QString unique(const QString &stem) { return stem + QString::number(++counter); }

    // A numeric curve of constant values over the group's rows, added by its command.
    PdmSharedCurve addCurve(const PdmSharedCurveGroup &group, const QString &name, double value)
    {
        // The row count below comes from the loaded index. A group that cannot be loaded yields a
        // null curve, which apply and the tests treat as a failed edit.
        if (!group->loadData())
            return PdmSharedCurve();
        // raw is a typed view of the object that curve holds. It is used for the numeric insert
        // below and must not be deleted here.
        auto *raw = new PdmNumericCurve(name, dm.get());
        PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        // Stays 0 for an index that is neither numeric nor interval; insert is then asked for no
        // rows.
        int rows = 0;
        if (const auto index = group->index().dynamicCast<PdmNumericIndex>())
            rows = int(index->dataVector()->size());
        else if (const auto interval = group->index().dynamicCast<PdmIntervalIndex>())
            rows = int(interval->topVector()->size());
        raw->insert(0, rows, value);
        // QUndoStack::push runs the command's redo at once, so the curve is in the group when this
        // returns. It also discards commands undone earlier, after which a Redo edit has nothing
        // to do.
        stack.push(new PdmuAddCurveCommand(dm.get(), group, curve));
        return curve;
    }

    // Carries out one edit and tells whether it was done. False means that the model in its
    // present state offers nothing to act on: random sequences skip such an edit, the tests with
    // fixed edits fail on it. Renames, values, rows and attributes are changed directly; adding or
    // deleting curves, wells and zones goes through the stack, and only that can be undone.
    bool apply(Edit edit, QRandomGenerator &random)
    {
        const QList<PdmWellHandle> wells = project->wells();
        // Drawn before the switch, so while there are wells each call uses up one random number,
        // even for an edit that ignores the well. Moving the draw changes what the fixed seeds
        // select. Once deletions have emptied the project the well is null, and the cases that use
        // it return false.
        const PdmSharedWell well =
            wells.isEmpty() ? PdmSharedWell() : wells.at(random.bounded(int(wells.size()))).data();
        switch (edit) {
        case RenameWell:
            if (!well)
                return false;
            well->setName(unique(QStringLiteral("W")));
            return true;
        // Takes the first two wells, not the drawn one. With names A and B the first becomes
        // "tmp-swap", the second A, the first B, so the two wells share no name at any moment. In
        // the file, however, each new name still belongs to the other well's row when the save
        // starts.
        case SwapWellNames: {
            if (wells.size() < 2)
                return false;
            const PdmSharedWell a = wells.at(0).data();
            const PdmSharedWell b = wells.at(1).data();
            const QString nameA = a->name();
            a->setName(QStringLiteral("tmp-swap"));
            const QString nameB = b->name();
            b->setName(nameA);
            a->setName(nameB);
            return true;
        }
        // These cases share the choice of a group. A drawn group that cannot be had ends the edit,
        // although another group of the well might do.
        case ChangeValue:
        case ReplaceCurveData:
        case AddCurve:
        case DeleteCurve:
        case RenameCurve:
        case AppendRows: {
            if (!well || well->curveGroups().isEmpty())
                return false;
            const QList<PdmCurveGroupHandle> groups = well->curveGroups();
            const PdmSharedCurveGroup group =
                groups.at(random.bounded(int(groups.size()))).data();
            if (!group)
                return false;
            const PdmCurveGroup::CurveMap curves = group->curves();
            // Appending rows and adding a curve come before the test for an empty map, because
            // they can work on a group that has no curves.
            if (edit == AppendRows)
                return group->appendRows(2, 5000.0 + counter++, QStringLiteral("x"));
            if (edit == AddCurve)
                return !addCurve(group, unique(QStringLiteral("n")), 1.5 * counter).isNull();
            if (curves.isEmpty())
                return false;
            // values() turns the map into a list that can be indexed. The draw decides the curve
            // for delete and rename; the two value edits make it as well but then use the first
            // numeric curve.
            const PdmSharedCurve curve = curves.values().at(random.bounded(int(curves.size())));
            if (edit == DeleteCurve) {
                stack.push(new PdmuDelCurveCommand(dm.get(), curve));
                return true;
            }
            // The answer of setName is passed on, so a refused curve name counts as an edit not
            // done.
            if (edit == RenameCurve)
                return curve->setName(unique(QStringLiteral("c")));
            // Takes the first numeric curve in map order. A group holding only curves of other
            // kinds leaves this null, and the edit returns false.
            PdmNumericCurve *numeric = nullptr;
            for (const PdmSharedCurve &candidate : curves) {
                if (!numeric)
                    numeric = qobject_cast<PdmNumericCurve *>(candidate.data());
            }
            // On a lazily opened project the values have to be read before size() and replace()
            // can be relied on. An empty curve is turned down, since there is no row to draw.
            if (!numeric || !numeric->loadData(nullptr) || numeric->size() == 0)
                return false;
            if (edit == ReplaceCurveData) {
                // A new carrier of the same length under a stored curve.
                QVector<double> values(numeric->size(), 2.5 * ++counter);
                // hasNa and naValue are carried over from the old data, so just the values and the
                // data object itself differ. The session's first replacement fills the curve with
                // 2.5, if no other edit has moved the counter.
                numeric->setData(PdmNumericDataHandle(
                    dm->createShared(new PdmNumericData(values, numeric->hasNa(), numeric->naValue()))));
                return true;
            }
            // One row gets a value from 0 up to but not including 100; the other rows keep theirs.
            numeric->replace(random.bounded(int(numeric->size())),
                             random.generateDouble() * 100.0);
            return true;
        }
        // The well is completed with its group before the command is pushed, so a single undo or
        // redo takes away or brings back the well with its content. The group gets the same two
        // settings as the fixture's second well.
        case AddWell: {
            PdmSharedWell added = dm->createShared(new PdmWell(unique(QStringLiteral("novo-"))));
            PdmSharedCurveGroup group = pdmuTstMakeGroup(dm.get(), PdmuTstNumeric, 4);
            group->setLineTracking(false);
            dropIndexNa(group);
            added->addCurveGroup(PdmCurveGroupHandle(group), added);
            stack.push(new PdmuAddWellCommand(dm.get(), project, added));
            return true;
        }
        case DeleteWell:
            if (!well)
                return false;
            stack.push(new PdmuDelWellCommand(dm.get(), project, well));
            return true;
        // Works on the project's own attribute group; the drawn well plays no part.
        case ChangeAttribute: {
            const PdmSharedAttributeGroup group = project->attributeGroup().data();
            if (!group || group->attributes().isEmpty())
                return false;
            group->attributes().first()->setValue(unique(QStringLiteral("v")));
            return true;
        }
        case AddZone: {
            if (!well)
                return false;
            // The second limit is at least 2000 whatever the counter holds, so it stays above the
            // first.
            QSharedPointer<PdmZone> zone = dm->createShared(
                new PdmZone(unique(QStringLiteral("Z")), 1990.0, 2000.0 + counter));
            stack.push(new PdmuAddZoneCommand(zone, well, PdmSharedAttributeGroup(), dm.get()));
            return true;
        }
        // Deletes the first zone of the first well that has one. The loop runs on after a find,
        // but the test on zone keeps the first. The drawn well is not used, so the result is the
        // same for every seed.
        case DeleteZone: {
            PdmSharedZone zone;
            for (const PdmWellHandle &handle : wells) {
                const PdmSharedWell owner = handle.data();
                if (!zone && owner && !owner->zones().isEmpty())
                    zone = owner->zones().first().data();
            }
            if (!zone)
                return false;
            stack.push(new PdmuDelZoneCommand(dm.get(), zone));
            return true;
        }
        case WellObjectAttribute:
            if (!well)
                return false;
            well->addObjectAttribute(QStringLiteral("nota"), unique(QStringLiteral("n")));
            return true;
        // Takes back the latest command, which need not be the latest edit: after AddCurve and
        // RenameWell it removes the curve, and the new well name stays.
        case Undo:
            if (!stack.canUndo())
                return false;
            stack.undo();
            return true;
        case Redo:
            if (!stack.canRedo())
                return false;
            stack.redo();
            return true;
        // Named so that the switch covers each enumerator; it ends in the false below.
        case EditCount:
            break;
        }
        return false;
    }
};

}

// Tests do not share files: each opens a copy of its own, and what they write stays in m_dir until
// the object is destroyed, told apart by the number in m_files.
class TestPdmDbIncrementalSave : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if a check fails here, Qt Test skips them all.
    void initTestCase()
    {
        QString error;
        QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
        QVERIFY(m_dir.isValid());
        // The fixture: two wells, written once by a full save.
        m_fixture = m_dir.filePath(QStringLiteral("fixture.zdb"));
        // Manager, project and database are local, so the tests meet the fixture only as a file.
        // They either copy it or, in deleteSaveUndoLosesNothing, read it without saving.
        PdmDataManager dm;
        PdmSharedProject project = buildProject(&dm);
        PdmSharedWell second = dm.createShared(new PdmWell(QStringLiteral("9-XYZ-2")));
        PdmSharedCurveGroup group = pdmuTstMakeGroup(&dm, PdmuTstNumeric, 5);
        group->setName(QStringLiteral("run2"));
        group->setLineTracking(false);
        dropIndexNa(group);
        second->addCurveGroup(PdmCurveGroupHandle(group), second);
        project->addWell(PdmWellHandle(second));
        PdmDbSQLite db(m_fixture, &dm);
        // The versions are filled in before the database is created, the same order as in
        // saveIntoNewFile and saveAndCompare.
        db.versionMap() = creationKeys();
        QVERIFY2(db.createDatabase(error), qPrintable(error));
        db.setProject(project);
        QVERIFY2(db.save(false, error), qPrintable(error));
    }

    // Each edit, on a project loaded lazily and on one loaded whole: the incremental save
    // leaves the file as a full save of the same model would, and the file reads back as
    // the model in memory.
    void savesOnlyWhatChanged_data()
    {
        QTest::addColumn<QList<int>>("edits");
        QTest::addColumn<bool>("lazy");
        const QList<QPair<const char *, QList<int>>> cases = {
            {"rename well", {RenameWell}},
            {"swap well names", {SwapWellNames}},
            {"change one value", {ChangeValue}},
            {"add curve", {AddCurve}},
            {"delete curve", {DeleteCurve}},
            {"delete and add curve", {DeleteCurve, AddCurve}},
            {"add well", {AddWell}},
            {"delete well", {DeleteWell}},
            {"rename curve", {RenameCurve}},
            {"attribute value", {ChangeAttribute}},
            {"add zone", {AddZone}},
            {"delete zone", {DeleteZone}},
            {"object attribute", {WellObjectAttribute}},
            {"append rows", {AppendRows}},
            {"replace curve data", {ReplaceCurveData}},
            {"delete curve then undo", {DeleteCurve, Undo}},
            {"delete well then undo", {DeleteWell, Undo}},
        };
        // Two rows for each of the 17 cases, 34 in all, named like "rename well, lazy". Qt Test
        // copies the row name, so the temporary string may go.
        for (const auto &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, lazy").arg(c.first))) << c.second << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, eager").arg(c.first)))
                << c.second << false;
        }
    }

    void savesOnlyWhatChanged()
    {
        QFETCH(QList<int>, edits);
        QFETCH(bool, lazy);
        Session s;
        openCopy(s, lazy);
        // A failed check in openCopy returns from openCopy only. Without this test the edits below
        // would run on a null project.
        if (QTest::currentTestFailed())
            return;
        // A fixed seed, started anew for each row, so a row picks the same wells, groups and
        // curves on every run.
        QRandomGenerator random(7);
        // Each edit has to take effect; one that found nothing to act on would leave the row
        // testing less than its name says.
        for (int edit : edits)
            QVERIFY(s.apply(Edit(edit), random));
        // Holds for the rows ending in Undo as well: a delete taken back still counts as a change
        // to be saved.
        QVERIFY(s.dm->isModified());
        saveAndCompare(s);
    }

    // Deleting, saving and undoing the delete brings everything back, values never loaded
    // before the delete included, and the next save stores it again.
    void deleteSaveUndoLosesNothing_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("well") << int(DeleteWell);
        QTest::newRow("curve") << int(DeleteCurve);
        QTest::newRow("zone") << int(DeleteZone);
    }

    void deleteSaveUndoLosesNothing()
    {
        QFETCH(int, edit);
        // The expected state comes from the fixture through a manager of its own. Reading it from
        // the session would load the very values that must still be unread when the delete
        // happens. The block closes this reader before the session opens.
        QStringList before;
        {
            PdmDataManager dm;
            PdmDbSQLite db(m_fixture, &dm);
            QString error;
            const PdmSharedProject project = db.loadDatabase(false, error);
            QVERIFY2(project, qPrintable(error));
            before = storedState(&dm, project);
        }
        Session s;
        openCopy(s, true);
        if (QTest::currentTestFailed())
            return;
        QRandomGenerator random(3);
        QVERIFY(s.apply(Edit(edit), random));
        QString error;
        QVERIFY2(s.db->save(false, error), qPrintable(error));
        // The first save has already removed the rows, so what the undo brings back is no longer
        // in the file and the next save has to insert it.
        s.stack.undo();
        // What comes back new no longer names the file through its handles (the fixture's zone
        // has limits the validation refuses, found once it is read).
        QString findings;
        // The return value is left aside, because the fixture's zone yields findings of its own;
        // only the one message about objects marked as new matters here.
        PdmValidate(s.dm.get(), s.project, false, &findings);
        QVERIFY2(!findings.contains(QString::fromUtf8("não pode ser marcado como novo")), qPrintable(findings));
        QVERIFY2(s.db->save(false, error), qPrintable(error));
        QCOMPARE(foreignKeyProblems(*s.db), QStringList());
        // A new manager holds nothing of the session, so this state can come only from the file.
        PdmDataManager dm;
        PdmDbSQLite reader(s.file, &dm);
        const PdmSharedProject read = reader.loadDatabase(false, error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(storedState(&dm, read), before);
    }

    // A second save with nothing changed in between changes no stored row.
    void saveWithoutChanges()
    {
        Session s;
        openCopy(s, true);
        if (QTest::currentTestFailed())
            return;
        QRandomGenerator random(5);
        QVERIFY(s.apply(ChangeValue, random));
        QString error;
        QVERIFY2(s.db->save(false, error), qPrintable(error));
        // Taken after the save that stores the changed value; the dump at the end has to match it
        // row for row.
        const QStringList after = databaseDump(s.file);
        QVERIFY(!s.dm->isModified());
        // Only the frame's rows (Version and TagIdSeries) are written again.
        QSqlDatabase c = s.db->getConnection(error);
        // Runs on the connection the save writes through, because SQLite's total_changes() counts
        // inserted, updated and deleted rows per connection. A query that fails gives -1.
        auto scalar = [&c](const char *sql) {
            QSqlQuery q(c);
            return q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0).toInt() : -1;
        };
        const int frameRows = scalar("SELECT (SELECT count(*) FROM Version) + "
                                     "(SELECT count(*) FROM TagIdSeries)");
        const int changesBefore = scalar("SELECT total_changes()");
        QVERIFY2(s.db->save(false, error), qPrintable(error));
        const int written = scalar("SELECT total_changes()") - changesBefore;
        // Leaves room for one delete and one insert per frame row: with 3 such rows up to 6
        // changes pass. The row count was read before this save, and the dump below shows that the
        // content stayed the same.
        QVERIFY2(written <= 2 * frameRows, qPrintable(QString::number(written)));
        QCOMPARE(databaseDump(s.file), after);
    }

    // A save failing half-way (a row the file refuses) leaves the file's bytes as they were
    // and every change mark in place; once the cause is gone the same save succeeds.
    void failedIncrementalSaveKeepsFileAndMarks()
    {
        Session s;
        openCopy(s, true);
        if (QTest::currentTestFailed())
            return;
        QString error;
        {
            // A QSqlDatabase copy keeps the connection in use; the block lets this one go before
            // closeConnection is called below.
            QSqlDatabase c = s.db->getConnection(error);
            // SQLite fires the trigger for any updated row of Zone, and RAISE(ABORT) fails that
            // statement with the given text. The renamed zone below is what sets it off.
            QVERIFY(QSqlQuery(c).exec(QStringLiteral(
                "CREATE TRIGGER refuseZone BEFORE UPDATE ON Zone BEGIN "
                "SELECT RAISE(ABORT, 'zona recusada'); END")));
        }
        QRandomGenerator random(11);
        const PdmSharedWell well = s.project->wells().first().data();
        // The name, a value and a new curve give the save other rows to write besides the refused
        // one, so the unchanged hash below covers them too.
        well->setName(QStringLiteral("renomeado"));
        QVERIFY(s.apply(ChangeValue, random));
        QVERIFY(s.apply(AddCurve, random));
        const PdmSharedZone zone = well->zones().first().data();
        zone->setName(QStringLiteral("Res2"));
        // Closed before each hash, so the bytes are read while this database object has no
        // connection open on the file.
        s.db->closeConnection();
        const QByteArray hash = fileHash(s.file);
        QVERIFY(!s.db->save(false, error));
        QVERIFY2(error.contains(QLatin1String("zona recusada")), qPrintable(error));
        s.db->closeConnection();
        QCOMPARE(fileHash(s.file), hash);
        QVERIFY(s.dm->isModified());
        // Marks cleared by the failed save would make the next one skip these objects, and the
        // final comparison would then find old rows.
        QVERIFY(well->state() != 0);
        QVERIFY(zone->state() != 0);

        QSqlDatabase c = s.db->getConnection(error);
        QVERIFY(QSqlQuery(c).exec(QStringLiteral("DROP TRIGGER refuseZone")));
        error.clear();
        saveAndCompare(s);
    }

    // Seeded random sequences of edits over the small fixture: after every save the file
    // holds what a full save of the model would write, and reads back as the model.
    void randomEditSequences()
    {
        // One generator serves all sequences. Each therefore depends on the number of draws made
        // by those before it, and a failing sequence cannot be repeated by itself with the seed
        // alone.
        QRandomGenerator random(20261217);
        const int sequences = 200;
        for (int sequence = 0; sequence < sequences; ++sequence) {
            Session s;
            openCopy(s, random.bounded(2) == 0);
            if (QTest::currentTestFailed())
                return;
            // From 1 to 3 saves, each after 1 to 4 tried edits, since bounded(n) gives 0 to n - 1.
            const int saves = 1 + random.bounded(3);
            QStringList history;
            for (int save = 0; save < saves; ++save) {
                QStringList applied;
                const int edits = 1 + random.bounded(4);
                for (int i = 0; i < edits; ++i) {
                    const Edit edit = Edit(random.bounded(int(EditCount)));
                    // Only edits that took effect are recorded, as enum values: "2,14" stands for
                    // ChangeValue followed by Undo. If none did, the entry is empty and the save
                    // is checked all the same.
                    if (s.apply(edit, random))
                        applied << QString::number(edit);
                }
                history << applied.join(QLatin1Char(','));
                // A failure names its place, for instance "sequence 12 (lazy, 1) edits 2,14 | 5":
                // the second save of that sequence, reached by ChangeValue and Undo, a save, then
                // AddWell.
                const QString context = QStringLiteral("sequence %1 (%2, %3) edits %4")
                                            .arg(sequence)
                                            .arg(s.lazy ? "lazy" : "eager")
                                            .arg(save)
                                            .arg(history.join(QLatin1String(" | ")));
                saveAndCompare(s, context);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // Save into a new file as the project storage runs it: afterwards every handle, those an
    // undo command holds included, reads the new file, the old file can go, and the next
    // ordinary save is incremental and complete.
    void saveIntoNewFile()
    {
        Session s;
        openCopy(s, true);
        if (QTest::currentTestFailed())
            return;
        QRandomGenerator random(13);
        QVERIFY(s.apply(RenameWell, random));
        QVERIFY(s.apply(AddZone, random));
        // The second well is deleted unread; its undo command holds it.
        const PdmSharedWell second = s.project->wellById(s.project->wells().at(1).id());
        QVERIFY(second);
        s.stack.push(new PdmuDelWellCommand(s.dm.get(), s.project, second));
        const QString oldFile = s.file;
        // The session's path moves to the new file here, so the closing saveAndCompare reads that
        // one.
        s.file = m_dir.filePath(QStringLiteral("saved-as%1.zdb").arg(++m_files));
        QString error;
        {
            // The sequence matters: create the schema, set the project, take over the deleted ids
            // and trackers, save, and only then install the services and update the bridges. The
            // old database is an argument up to updateBridges, so it must live until then; the
            // move into s.db destroys it.
            std::unique_ptr<PdmDbSQLite> next(new PdmDbSQLite(s.file, s.dm.get()));
            next->versionMap() = creationKeys();
            QVERIFY2(next->createDatabase(error), qPrintable(error));
            next->setProject(s.project);
            next->copyDeletedIds(*s.db);
            next->copyChangeTrackers(*s.db);
            next->copySemanticManagerTracker(*s.db);
            QVERIFY2(next->save(true, error), qPrintable(error));
            next->installPersistenceServices();
            next->updateBridges(*s.db);
            QVERIFY(!s.dm->isModified());
            s.db = std::move(next);
        }
        // From here on, a handle still reading through the old path would have no file. On Windows
        // the removal would also fail while something keeps the file open.
        QVERIFY(QFile::remove(oldFile));
        QCOMPARE(foreignKeyProblems(*s.db), QStringList());

        // Undo brings the deleted well back; redo and undo again; everything still reads.
        while (s.stack.canUndo())
            s.stack.undo();
        QVERIFY(s.apply(ChangeValue, random));
        saveAndCompare(s);
    }

    // A curve moved to another group while a new curve takes its name in the old one; later
    // the moved curve is deleted and the delete undone: every save goes through and the
    // moved curve is never taken for a deleted one.
    void moveCurveBetweenGroups()
    {
        Session s;
        openCopy(s, false);
        if (QTest::currentTestFailed())
            return;
        // Needs a first well with at least two curve groups, which the fixture's first well
        // provides.
        const PdmSharedWell well = s.project->wells().first().data();
        const PdmSharedCurveGroup from = well->curveGroups().at(0).data();
        const PdmSharedCurveGroup to = well->curveGroups().at(1).data();
        QVERIFY(from && to);
        const PdmSharedCurve moved = s.addCurve(from, QStringLiteral("gr"), 1.0);
        QVERIFY(moved);
        saveAndCompare(s, QStringLiteral("new curve"));

        // The move goes past the undo stack, which still holds only the command that added the
        // curve. Afterwards two curves are called "gr", one in each group.
        QVERIFY(from->removeCurveObject(moved));
        QVERIFY(to->addCurve(moved, to));
        QVERIFY(s.addCurve(from, QStringLiteral("gr"), 2.0));
        saveAndCompare(s, QStringLiteral("moved, name taken again"));
        // Leaving a group is not a deletion. With its id in this list, the moved curve would count
        // as deleted although it lives on in the other group.
        QVERIFY(!s.db->deletedIds().contains(moved->id()));

        // Now the curve really is deleted, from its second group, and saved; the undo then has to
        // restore it after its rows are gone.
        s.stack.push(new PdmuDelCurveCommand(s.dm.get(), moved));
        saveAndCompare(s, QStringLiteral("moved curve deleted"));
        s.stack.undo();
        saveAndCompare(s, QStringLiteral("delete undone"));
    }

    // A lazily opened well with its global group deleted and the delete undone, with saves in
    // between: the stored group is never taken for deleted (nor inserted again), and a group
    // whose rows the save did delete comes back whole.
    void deleteWellUndoneKeepsGlobalGroup_data()
    {
        QTest::addColumn<bool>("otherFirst");
        QTest::newRow("other well deleted and saved first") << true;
        QTest::newRow("delete saved before the undo") << false;
    }

    void deleteWellUndoneKeepsGlobalGroup()
    {
        QFETCH(bool, otherFirst);
        Session s;
        openCopy(s, true);
        if (QTest::currentTestFailed())
            return;
        // The wells are told apart by their global group: the conditional selects which variable
        // receives the candidate. Two wells of the same sort would leave one variable null and
        // fail the check after the loop.
        PdmSharedWell well;
        PdmSharedWell other;
        for (const PdmWellHandle &handle : s.project->wells()) {
            const PdmSharedWell candidate = handle.data();
            QVERIFY(candidate);
            (candidate->globalAttributeGroup().id().isNull() ? other : well) = candidate;
        }
        QVERIFY(well && other);
        const PdmId global = well->globalAttributeGroup().id();
        // The case under test needs a stored group that has not been read yet; this guards that
        // precondition.
        QVERIFY(!well->globalAttributeGroup().isLoaded());
        if (otherFirst) {
            s.stack.push(new PdmuDelWellCommand(s.dm.get(), s.project, other));
            saveAndCompare(s, QStringLiteral("other well deleted"));
            // Deleting the other well must list neither this well's global group nor the project's
            // attribute group as deleted.
            QVERIFY(!s.db->deletedIds().contains(global));
            QVERIFY(!s.db->deletedIds().contains(s.project->attributeGroup().id()));
            // Reads the group now, so the delete and undo that follow act on a loaded one. No save
            // lies between them, hence its row is still in the file and must not be inserted
            // twice.
            QVERIFY(well->globalAttributeGroup().data());
            s.stack.push(new PdmuDelWellCommand(s.dm.get(), s.project, well));
            s.stack.undo();
            saveAndCompare(s, QStringLiteral("delete undone"));
        } else {
            s.stack.push(new PdmuDelWellCommand(s.dm.get(), s.project, well));
            saveAndCompare(s, QStringLiteral("well deleted"));
            // Here the delete is saved first, and the group counts as deleted although it was
            // unread. The undo has to bring back its content as well as its row.
            QVERIFY(s.db->deletedIds().contains(global));
            s.stack.undo();
            saveAndCompare(s, QStringLiteral("delete undone"));
        }
        if (QTest::currentTestFailed())
            return;
        QString error;
        PdmDataManager dm;
        PdmDbSQLite reader(s.file, &dm);
        const PdmSharedProject read = reader.loadDatabase(false, error);
        QVERIFY2(read, qPrintable(error));
        // The lookup by id shows that the well kept its identity through delete and undo; the same
        // is asked of its group below.
        const PdmSharedWell back = read->wellById(well->id());
        QVERIFY(back);
        QCOMPARE(back->globalAttributeGroup().id(), global);
        const PdmSharedAttributeGroup group = back->globalAttributeGroup().data();
        QVERIFY(group);
        QCOMPARE(group->attribute(QStringLiteral("campo"))->value().toString(),
                 QStringLiteral("Norte"));
    }

    // A change that reaches the model while a save runs (a timer served while the window is
    // kept painted) rolls the save back with its message; the next save writes it all.
    void changeDuringSaveIsRefused()
    {
        Session s;
        openCopy(s, true);
        if (QTest::currentTestFailed())
            return;
        const PdmSharedWell well = s.project->wellById(s.project->wells().first().id());
        QVERIFY(well);
        // A zero timer fires when events are next processed. Nothing between here and the save
        // does that, so the new name arrives while the save is running.
        QTimer::singleShot(0, well.data(), [well]() { well->setName(QStringLiteral("no meio")); });
        s.db->closeConnection();
        const QByteArray hash = fileHash(s.file);
        QString error;
        QVERIFY(!s.db->save(true, error));
        QVERIFY2(error.contains(QStringLiteral("alterado durante a gravação")), qPrintable(error));
        s.db->closeConnection();
        QCOMPARE(fileHash(s.file), hash);
        // Just the file is rolled back. The model keeps the new name and its change mark, and as
        // the timer fires once, the save below runs undisturbed.
        QCOMPARE(well->name(), QStringLiteral("no meio"));
        QVERIFY(well->state() != 0);
        saveAndCompare(s);
    }

    // A lookup by name does not return a group renamed since the last save under its old name.
    void renamedGroupNotFoundUnderOldName()
    {
        Session s;
        openCopy(s, true);
        if (QTest::currentTestFailed())
            return;
        const PdmSharedWell well = s.project->wellById(s.project->wells().first().id());
        const PdmSharedCurveGroup group = well->curveGroups().first().data();
        const QString old = group->name();
        // Not saved, so the file still stores the old name; a lookup that trusted the file alone
        // would find the group there.
        group->setName(QStringLiteral("renomeado"));
        QString error;
        QVERIFY(!PdmQuery::findWellCurveGroup(well, s.dm.get(), old, &error));
        // Not finding a group is an ordinary result and leaves the error text empty.
        QVERIFY(error.isEmpty());
        QCOMPARE(PdmQuery::findWellCurveGroup(well, s.dm.get(), QStringLiteral("renomeado"),
                                              &error),
                 group);
    }

private:
    // Its checks return from here only: callers stop when the test failed.
    void openCopy(Session &s, bool lazy)
    {
        // The number makes the name new each time, which the copy needs, since QFile::copy does
        // not overwrite an existing file.
        s.file = m_dir.filePath(QStringLiteral("copy%1.zdb").arg(++m_files));
        QVERIFY(QFile::copy(m_fixture, s.file));
        s.lazy = lazy;
        s.dm.reset(new PdmDataManager);
        s.db.reset(new PdmDbSQLite(s.file, s.dm.get()));
        QString error;
        s.project = s.db->loadDatabase(lazy, error);
        QVERIFY2(s.project, qPrintable(error));
    }

    // Saves incrementally, then checks that no change mark or broken reference remains, that the
    // dump equals that of a full save, and that the file reads back as the model. The context text
    // leads the failure messages so that tests with several saves can tell them apart.
    void saveAndCompare(Session &s, const QString &context = QString())
    {
        QString error;
        if (!s.db->save(false, error)) {
            // A failed save reports the well ids named by section vertices next to those of the
            // project's wells, so a vertex naming a well outside the project can be seen in the
            // message.
            QStringList state;
            const QList<PdmSectionHandle> sections = s.project->sections();
            for (const PdmSectionHandle &h : sections) {
                if (const PdmSharedSection section = h.data()) {
                    for (const PdmSectionVertex &v : section->vertices())
                        state << QStringLiteral("vertex well %1").arg(v.well.id().value());
                }
            }
            const QList<PdmWellHandle> wells = s.project->wells();
            for (const PdmWellHandle &h : wells)
                state << QStringLiteral("well %1").arg(h.id().value());
            QFAIL(qPrintable(context + QLatin1Char(' ') + error + QLatin1Char('\n')
                             + state.join(QLatin1Char('\n'))));
        }
        QVERIFY2(!s.dm->isModified(), qPrintable(context));
        QCOMPARE(foreignKeyProblems(*s.db), QStringList());

        // The same model written whole into a new file.
        const QString reference = m_dir.filePath(QStringLiteral("ref%1.zdb").arg(++m_files));
        {
            // Writes the session's own project through the session's manager. The block ends this
            // database before the reference file is opened for reading.
            PdmdbBlankDatabase full(reference, s.dm.get());
            full.versionMap() = s.db->versionMap();
            QVERIFY2(full.createFromBlank(error), qPrintable(error));
            full.setProject(s.project);
            QVERIFY2(full.save(true, error), qPrintable(context + QLatin1Char(' ') + error));
        }
        // Each file dumped through the new connection that reads it below.
        PdmDataManager dm;
        PdmDbSQLite reader(s.file, &dm);
        const QStringList incremental = databaseDumpThrough(reader);
        PdmDataManager wholeDm;
        // Created only for a lazy session and kept to the end, since the same reader later loads
        // the reference as the model to compare with.
        std::unique_ptr<PdmDbSQLite> wholeReader;
        if (s.lazy)
            wholeReader = std::make_unique<PdmDbSQLite>(reference, &wholeDm);
        const QStringList wholeDump = s.lazy ? databaseDumpThrough(*wholeReader) : databaseDump(reference);
        if (incremental != wholeDump) {
            // Runs to the longer length. value(i) gives an empty string past the end of a list, so
            // a surplus row shows up against an empty one. Only the first difference is reported.
            for (int i = 0; i < qMax(incremental.size(), wholeDump.size()); ++i) {
                const QString a = incremental.value(i);
                const QString b = wholeDump.value(i);
                if (a != b)
                    QFAIL(qPrintable(QStringLiteral("%1\nincremental: %2\nfull:        %3")
                                         .arg(context, a, b)));
            }
        }

        const PdmSharedProject read = reader.loadDatabase(false, error);
        QVERIFY2(read, qPrintable(error));
        // An eager model is wholly in memory and can be compared directly.
        if (!s.lazy) {
            // The file keeps no order of the project's wells: a well put back by an undo
            // reads back in id order.
            QStringList fromFile = storedState(&dm, read);
            QStringList inMemory = storedState(s.dm.get(), s.project);
            fromFile.sort();
            inMemory.sort();
            QCOMPARE(fromFile, inMemory);
            return;
        }
        // A lazy model holds handles that were never read; its full save, which the round-trip
        // tests show to read back as the model, stands for it.
        const PdmSharedProject whole = wholeReader->loadDatabase(false, error);
        QVERIFY2(whole, qPrintable(error));
        QCOMPARE(storedState(&dm, read), storedState(&wholeDm, whole));
    }

    QTemporaryDir m_dir;
    QString m_fixture;
    // Counts copies, references and saved-as files together, so the first test may use copy1.zdb
    // and ref2.zdb.
    int m_files = 0;
};

// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// after it.
QTEST_MAIN(TestPdmDbIncrementalSave)
#include "tst_pdmdbIncrementalSave.moc"
