/*
 * Runs edits on a small stored project and checks after the edit, its undo, its redo and a save
 * that the validation reports nothing. One fixture file is built once and serves each data row,
 * which opens it lazily or whole. The road's text picks the branch to run, and each branch must
 * leave exactly one step on the shared undo stack. A second test makes the same kind of drop with
 * objects found through the tree model. Both compare a snapshot taken before the save with one
 * taken after it, then read the file back.
 */
#include "pdmdbScriptRun.h"
#include "importedWellsFixture.h"
#include "treeOpsTestDialogs.h"

#include "displayViewerGenericTableModel.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableWidget.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmuSnapshot.h"
#include "project.h"
#include "projectTree.h"
#include "projectTreeFixture.h"
#include "projectTreeItem.h"
#include "projectTreeModel.h"

#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The roads of the program that load a stored curve group, each on a project opened lazily (as
// the program opens it) and read whole, with the group's data read before or not: the project
// tree's drops, the curve and generic tables opened on a group and a cell committed, a LAS
// import into a stored well. One instance of each object, bound to the parent the file names:
// the validation finds nothing after the step, its undo and redo, and a save leaves the model
// as it was.
class TestLazyGroupRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void stepKeepsHierarchy_data();
    void stepKeepsHierarchy();
    void dropThroughTheTreesItems_data();
    void dropThroughTheTreesItems();

private:
    // Holds the fixture and the files the rows work on; QTemporaryDir deletes the folder when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    // Path of the fixture, set once in initTestCase and used by the rows as their source.
    QString m_fixture;
};

namespace {

// The group of that name, of the well of that name or of the project ("" for the well).
PdmCurveGroupHandle tstLgrHandle(const PdmSharedProject &project, const QString &well, const QString &group)
{
    // An empty well name keeps this first list, the project's own groups. When no group matches, a
    // default handle comes back, and the callers check its id with isNull().
    QList<PdmCurveGroupHandle> handles = project->curveGroups();
    if (!well.isEmpty()) {
        for (const PdmWellHandle &handle : project->wells()) {
            if (handle.data()->name() == well)
                handles = handle.data()->curveGroups();
        }
    }
    for (const PdmCurveGroupHandle &handle : handles) {
        if (handle.data()->name() == group)
            return handle;
    }
    return PdmCurveGroupHandle();
}

// An empty "only" takes all the curves of the group, in the order of its list; otherwise just
// those with exactly that name.
QList<PdmId> tstLgrCurveIds(const PdmSharedCurveGroup &group, const QString &only)
{
    QList<PdmId> ids;
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (only.isEmpty() || curve->name() == only)
            ids << curve->id();
    }
    return ids;
}

} // namespace

void TestLazyGroupRoads::initTestCase()
{
    // Units are set up before the fixture is made. A failed QVERIFY here makes Qt Test skip the
    // test functions, so no row runs without its source file.
    QString error;
    QVERIFY2(pdmdbTestInitUnits(error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    m_fixture = m_dir.filePath(QStringLiteral("fixture.zdb"));
    QVERIFY2(pdmdbScriptFixture(m_fixture, &error), qPrintable(error));
}

void TestLazyGroupRoads::cleanupTestCase()
{
    PdmuUndoManager::destroyInstance();
}

// Qt Test calls this before each data row, so a row doesn't start with commands left on the stack
// by the one before, even if that one stopped early at a failed check.
void TestLazyGroupRoads::init()
{
    PdmuUndoManager::instance()->clear();
}

// The road strings are parsed by the test: their prefix, their last word and "group's" choose what
// runs, so rewording one can change its branch. 13 roads, 2 ways of opening and 2 read states make
// 52 rows, with tags such as "tree: curve moved, lazy, read first".
void TestLazyGroupRoads::stepKeepsHierarchy_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<bool>("readFirst");
    // The tables on a group of each index kind: numeric (run1, run2), interval (tops) and the
    // project's sequential MarkerData.
    for (const char *road : {"tree: curve copied", "tree: curve moved", "tree: group's curves copied",
                             "tree: group's curves moved", "curve table: cell committed in run1",
                             "curve table: cell committed in tops", "curve table: cell committed in run2",
                             "curve table: cell committed in MarkerData", "generic table: cell committed in run1",
                             "generic table: cell committed in tops", "generic table: cell committed in run2",
                             "generic table: cell committed in MarkerData", "LAS import into a stored well"}) {
        for (bool lazy : {true, false}) {
            for (bool readFirst : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2%3")
                                             .arg(QLatin1String(road), lazy ? "lazy" : "read whole",
                                                  readFirst ? ", read first" : "")))
                    << QString::fromLatin1(road) << lazy << readFirst;
        }
    }
}

void TestLazyGroupRoads::stepKeepsHierarchy()
{
    QFETCH(QString, road);
    QFETCH(bool, lazy);
    QFETCH(bool, readFirst);
    QString error;
    PdmdbScriptSession s;
    QVERIFY2(s.open(m_fixture, m_dir.filePath(QStringLiteral("road.zdb")), lazy, &error), qPrintable(error));
    // Borrowed from the session, which is declared first and so outlives the dialogs, tables and
    // trees built on this pointer below.
    PdmDataManager *dm = s.dm.get();
    // The groups as the tree's items reach them, through their wells' handles; their data
    // stays in the file unless read first.
    const PdmId run1 = tstLgrHandle(s.project, QStringLiteral("7-ABC-1"), QStringLiteral("run1")).id();
    const PdmId run2 = tstLgrHandle(s.project, QStringLiteral("9-XYZ-2"), QStringLiteral("run2")).id();
    QVERIFY(!run1.isNull() && !run2.isNull());
    // The last word of the road: "curve table: cell committed in tops" gives "tops". Roads that
    // end otherwise, such as "tree: curve copied", fall through to run1, which their branches
    // don't use as a shown group.
    const QString tableGroup = road.section(QLatin1Char(' '), -1);
    const PdmId shown = tableGroup == QLatin1String("run2")        ? run2
                        : tableGroup == QLatin1String("tops")       ? tstLgrHandle(s.project, QStringLiteral("7-ABC-1"), tableGroup).id()
                        : tableGroup == QLatin1String("MarkerData") ? tstLgrHandle(s.project, QString(), tableGroup).id()
                                                                    : run1;
    QVERIFY(!shown.isNull());
    if (readFirst) {
        for (const PdmId &id : {run1, run2}) {
            const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(id);
            QVERIFY(group);
            QVERIFY2(group->loadData(&error), qPrintable(error));
        }
    }
    // Checked before the step, so that a finding already there after opening is not blamed on the
    // road.
    QString found = s.findings();
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("before the step: ") + found));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Each road must move this index by exactly one, whichever way it makes its command.
    const int before = stack->index();
    LithologyManager litho(dm);
    TreeOpsTestDialogs dialogs;
    if (road.startsWith(QLatin1String("tree: "))) {
        ProjectTree tree;
        tree.setDataManager(dm);
        // "tree: group's curves moved" gives move and whole both true: all the curves of run2 go
        // to run1. "tree: curve copied" gives both false: only curve b goes, from run1 to run2.
        const bool move = road.endsWith(QLatin1String("moved"));
        const bool whole = road.contains(QLatin1String("group's"));
        // As the tree finds them: by the ids its items hold.
        const PdmSharedCurveGroup source = dm->typedObject<PdmCurveGroup>(whole ? run2 : run1);
        const PdmSharedCurveGroup target = dm->typedObject<PdmCurveGroup>(whole ? run1 : run2);
        QVERIFY(source && target);
        const QList<PdmId> ids = tstLgrCurveIds(source, whole ? QString() : QStringLiteral("b"));
        QVERIFY(!ids.isEmpty());
        QVERIFY2(tree.dropCurves(ids, target, move), qPrintable(dialogs.shown.join(QLatin1Char('\n'))));
    } else if (road.startsWith(QLatin1String("curve table"))) {
        // As the curve table's display kind finds the group its data list names.
        const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(shown);
        QVERIFY(group);
        DisplayViewerTableWidget widget(group, nullptr, &litho, 3);
        displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
        model.setEditionMode(true);
        int column = -1;
        // columns() leaves out the index columns that the model shows first, so their count is
        // added: with one index column, a b at i = 1 is model column 2.
        for (int i = 0; i < model.columns().size(); ++i) {
            if (model.columnName(i) == QLatin1String("b"))
                column = model.indexColumnCount() + i;
        }
        QVERIFY(column >= 0);
        QVERIFY2(model.setData(model.index(1, column), QStringLiteral("33.5")), qPrintable(model.lastError()));
    } else if (road.startsWith(QLatin1String("generic table"))) {
        const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(shown);
        QVERIFY(group);
        QTableView view;
        DisplayViewerGenericTableModel model(group, s.project, dm, &litho, &view);
        QVERIFY(model.init(QStringLiteral("DISPLAY7"), nullptr));
        int column = -1;
        // Here the loop runs over the model's own columns, so no offset is added. Only the start
        // of the header is compared, so text after the name does no harm.
        for (int i = 0; i < model.columnCount(); ++i) {
            if (model.headerData(i, Qt::Horizontal).toString().startsWith(QLatin1Char('b')))
                column = i;
        }
        QVERIFY(column >= 0);
        // The cell is written while the model is editable, then editing is closed and save()
        // called; the single undo step is checked only after all of this.
        model.setEditable(true);
        QVERIFY(model.setData(model.index(1, column), QStringLiteral("40")));
        model.setEditable(false);
        model.save();
    } else {
        ImportedWellsFixture imports;
        imports.dm = dm;
        imports.project = s.project;
        imports.folder = m_dir.path();
        QVERIFY(imports.importLas(QStringLiteral("9-XYZ-2"), importedWellsLas20Metres(QStringLiteral("9-XYZ-2"), 1000.0, 12)));
        // Empty entries are skipped. release() gives up the pointer's ownership as the command
        // goes to the undo manager, so the fixture object doesn't delete it at the end of this
        // branch.
        for (std::unique_ptr<PdmuUndoCommand> &command : imports.commands) {
            if (command)
                PdmuUndoManager::instance()->pushCommand(command.release());
        }
    }
    // Holds for all the roads: a step that succeeds but showed a dialog still fails the row, with
    // the dialog's text as the message.
    QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.join(QLatin1Char('\n'))));
    QCOMPARE(stack->index(), before + 1);
    found = s.findings();
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the step: ") + found));
    stack->undo();
    found = s.findings();
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after undo: ") + found));
    stack->redo();
    found = s.findings();
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after redo: ") + found));
    // Taken after the redo, so the step is in force and the save has to write its result.
    const QStringList held = pdmuSnapshot(dm, s.project);
    QVERIFY2(s.save(&error), qPrintable(error));
    found = s.findings();
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the save: ") + found));
    // The same objects are described again without reopening the file, so a difference means that
    // saving itself changed the model in memory.
    const QStringList saved = pdmuSnapshot(dm, s.project);
    QVERIFY2(saved == held, qPrintable(pdmuSnapshotDiff(saved, held)));
    // The file reads back whole and valid.
    QVERIFY2(!pdmdbScriptReadBack(s.file, false, &error).isEmpty(), qPrintable(error));
}

void TestLazyGroupRoads::dropThroughTheTreesItems_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("lazy");
    for (bool move : {false, true}) {
        for (bool lazy : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(move ? "moved" : "copied", lazy ? "lazy" : "read whole")))
                << move << lazy;
    }
}

// The same drop with the objects as the project tree's own items load them: the program's
// project around the file, its tree model walked down to the curve and the target group.
void TestLazyGroupRoads::dropThroughTheTreesItems()
{
    QFETCH(bool, move);
    QFETCH(bool, lazy);
    const QString file = m_dir.filePath(QStringLiteral("tree.zdb"));
    // QFile::copy refuses to overwrite, so the file of the row before must go first. On the first
    // row there is none, which is why the result isn't checked.
    QFile::remove(file);
    QVERIFY(QFile::copy(m_fixture, file));
    // Declared before the database and the tree model that use it, so it is destroyed after them.
    Project project(nullptr, nullptr);
    PdmDataManager *dm = project.dataManager();
    PdmDbSQLite db(file, dm);
    QString error;
    const PdmSharedProject root = db.loadDatabase(lazy, error);
    QVERIFY2(root, qPrintable(error));
    project.setProject(root);
    ProjectTreeModel model(&project, nullptr, nullptr, nullptr, false);
    // Gives a null object when the path leads to no item; the check below then fails and prints
    // the tree as it stands.
    const auto object = [&model](const QString &path) {
        ProjectTreeItem *item = model.getItem(projectTreeFixturePath(&model, path));
        return item ? item->pdmObject() : PdmSharedBaseObject();
    };
    const PdmSharedBaseObject curve = object(QStringLiteral("Poços/7-ABC-1/run1/b"));
    const PdmSharedCurveGroup target = pdmCast<PdmCurveGroup>(object(QStringLiteral("Poços/9-XYZ-2/run2")));
    QVERIFY2(curve && target, qPrintable(projectTreeFixtureDump(&model).join(QLatin1Char('\n'))));
    // An empty report means nothing was found. The root is captured by value, so the lambda holds
    // its own reference.
    const auto findings = [dm, root]() {
        QString report;
        PdmValidate(dm, root, false, &report);
        return report;
    };
    TreeOpsTestDialogs dialogs;
    ProjectTree tree;
    tree.setDataManager(dm);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QVERIFY2(tree.dropCurves({curve->id()}, target, move), qPrintable(dialogs.shown.join(QLatin1Char('\n'))));
    // The total count can be tested here, since init() emptied the stack before the row.
    QCOMPARE(stack->count(), 1);
    // The first pass changes nothing and checks what the drop left; the next two undo and redo it.
    // QByteArray makes the comparison one of text, not of pointers.
    for (const char *step : {"drop", "undo", "redo"}) {
        if (QByteArray(step) == "undo")
            stack->undo();
        else if (QByteArray(step) == "redo")
            stack->redo();
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the %1: ").arg(QLatin1String(step)) + found));
    }
    const QStringList held = pdmuSnapshot(dm, root);
    QVERIFY2(db.save(false, error), qPrintable(error));
    QVERIFY2(findings().isEmpty(), qPrintable(QStringLiteral("after the save: ") + findings()));
    const QStringList saved = pdmuSnapshot(dm, root);
    QVERIFY2(saved == held, qPrintable(pdmuSnapshotDiff(saved, held)));
    QVERIFY2(!pdmdbScriptReadBack(file, false, &error).isEmpty(), qPrintable(error));
    // The undo manager outlives this function, while the project and its data manager end with it,
    // so the commands are dropped while both still exist.
    PdmuUndoManager::instance()->clear();
}

// Provides main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestLazyGroupRoads)
#include "tst_lazyGroupRoads.moc"
