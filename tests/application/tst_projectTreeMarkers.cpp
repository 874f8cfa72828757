// The "Marcadores" and "Camadas" folders over the catalogue: types in name order, objects in
// name order regardless of case, tool tips, names and new objects followed.
#include "pdmLayerManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmMarkerManager.h"
#include "pdmDataManager.h"
#include "pdmuUndoManager.h"
#include <QSignalSpy>
#include <QUndoCommand>
#include "treeTestDialogs.h"
#include "projectTreeItem.h"
#include "project.h"
#include "projectTreeFixture.h"
#include "projectTreeModel.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QTest>

// Each test fills the catalogue of a fixture project through its marker manager, builds a
// ProjectTreeModel over that project and walks the tree by caption to compare rows, tool tips and
// signals. init() gives each test, and each row of a data-driven one, a new fixture and a set-up
// manager; cleanup() drops the undo stack and then the fixture. The models are locals of the
// tests, so they are gone before the project they point to. Several tests change the catalogue
// while a model is listening, which is how following is checked.
class TestProjectTreeMarkers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typesAndObjectsInNameOrder();
    void followsTheCatalogue();
    void layersAndWellFolders();
    void markerKeptAfterTheProjectCloses();
    void renameFromTheTree_data();
    void renameFromTheTree();
    void renameKeepsTheEditedItem();
    void updatesInsertAndRemoveSingleRows_data();
    void updatesInsertAndRemoveSingleRows();
    void layerTypeItemsInNameOrder();

private:
    QStringList texts(const QModelIndex &parent) const;
    PdmSharedMarker marker(const QString &name, const QString &type, const QString &description = QString());

    std::unique_ptr<ProjectTreeFixture> m_fixture;
    // Taken from the project in m_fixture and fetched again by init(). It must not be used once
    // m_fixture is reset, so markerKeptAfterTheProjectCloses() works from the marker it holds and
    // not from the manager.
    PdmMarkerManager *m_markers = nullptr;
};

// Runs once, ahead of the first init(). A failure here makes QTest skip the tests, so none of them
// runs without units.
void TestProjectTreeMarkers::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// The manager is set up with the fixture's root and data manager before a test creates its first
// marker. If setupComponent() fails, QTest skips the test body and shows the message.
void TestProjectTreeMarkers::init()
{
    m_fixture = buildProjectTreeFixture(false);
    m_markers = m_fixture->project->markerManager();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_fixture->root, m_fixture->dm, nullptr, &message), qPrintable(message));
}

// The undo manager goes first, so commands left by a rename are released while the project they
// act on still exists. The reset is harmless after markerKeptAfterTheProjectCloses(), where the
// pointer is already null.
void TestProjectTreeMarkers::cleanup()
{
    PdmuUndoManager::destroyInstance();
    m_fixture.reset();
}

// The model is taken from the index itself, so parent must be valid: QModelIndex() has a null
// model() and the top level can't be listed here.
QStringList TestProjectTreeMarkers::texts(const QModelIndex &parent) const
{
    QStringList list;
    const QAbstractItemModel *model = parent.model();
    for (int row = 0; row < model->rowCount(parent); ++row)
        list << model->index(row, 0, parent).data().toString();
    return list;
}

// Creates through the manager, both to fill the catalogue before a model exists and to add to it
// while one listens. The description goes in with a second call, by key, and is left out when
// empty; this gives the tests markers without one.
PdmSharedMarker TestProjectTreeMarkers::marker(const QString &name, const QString &type, const QString &description)
{
    bool created = false;
    PdmSharedMarker m = m_markers->createMarker(name, type, {}, QString(), &created, true);
    if (m && !description.isEmpty())
        m_markers->setDescription(m->key(), description);
    return m;
}

// Returns the first row whose caption matches exactly, letter case included, or an invalid index.
// An invalid parent means the top level, so after a missed step the next lookup searches the root
// folders: with "Poços" missing, "W1" would be sought beside "Marcadores". That is why steps are
// verified in between.
static QModelIndex tstMarkerChild(QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == text)
            return index;
    }
    return QModelIndex();
}

// The markers are created as charlie, Alpha, bravo, so creation order can't pass for name order.
void TestProjectTreeMarkers::typesAndObjectsInNameOrder()
{
    marker("charlie", "Topo");
    marker("Alpha", "Topo", "Primeiro");
    marker("bravo", "Topo");
    marker("Zeta", "base");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    // Checks the model's consistency at each notification and aborts the program on a breach. It
    // is declared after the model so that it is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex markers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    QVERIFY(markers.isValid());
    QVERIFY(model.hasChildren(markers));
    // Upper-case letters sort before lower-case ones among types; objects ignore letter case.
    QStringList types = texts(markers);
    // The two places are compared, not the whole list, so further types would not matter. A
    // missing type fails as well: indexOf gives -1, which the first test refuses for "Topo", and
    // no place from 0 up is less than -1 for "base".
    QVERIFY2(types.indexOf("Topo") >= 0 && types.indexOf("Topo") < types.indexOf("base"), qPrintable(types.join(',')));
    const QModelIndex topo = tstMarkerChild(&model, markers, "Topo");
    QCOMPARE(texts(topo), (QStringList{"Alpha", "bravo", "charlie"}));
    // The description takes the first line when there is one, then the heading and the types. For
    // bravo, without a description, the tip starts at the heading with no blank line before it.
    QCOMPARE(model.index(0, 0, topo).data(Qt::ToolTipRole).toString(), QString("Primeiro\nTipos:\nTopo"));
    QCOMPARE(model.index(1, 0, topo).data(Qt::ToolTipRole).toString(), QString("Tipos:\nTopo"));
    QVERIFY(model.flags(model.index(0, 0, topo)) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(topo) & Qt::ItemIsEditable));
    QVERIFY(!(model.flags(markers) & Qt::ItemIsEditable));
}

void TestProjectTreeMarkers::followsTheCatalogue()
{
    marker("Alpha", "Topo");
    marker("Delta", "Topo");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex markers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    QModelIndex topo = tstMarkerChild(&model, markers, "Topo");
    // Listing the rows also opens the type item, so the changes below reach an item that already
    // has its children.
    QCOMPARE(texts(topo), (QStringList{"Alpha", "Delta"}));
    // Two new markers in one update, and a new type.
    m_markers->beginObjectsEdition();
    // Gamma is created before Beta so that appending would give the wrong order. The rows are
    // compared after endObjectsEdition(), when the update is complete.
    marker("Gamma", "Topo");
    marker("Beta", "Topo");
    marker("Sill", "Intrusão");
    m_markers->endObjectsEdition();
    // Looked up again because a plain QModelIndex doesn't follow inserted rows: "Intrusão" sorts
    // before "Topo" and pushes it down by one.
    topo = tstMarkerChild(&model, markers, "Topo");
    QCOMPARE(texts(topo), (QStringList{"Alpha", "Beta", "Delta", "Gamma"}));
    QVERIFY(tstMarkerChild(&model, markers, "Intrusão").isValid());
    // A rename shows at once.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The name is changed in the manager and not through the tree, so the notification has to come
    // from the model following the catalogue.
    QVERIFY(m_markers->setName(m_markers->markerByName("Delta")->key(), "Delta2"));
    QVERIFY(changed.count() >= 1);
    QVERIFY(texts(topo).contains("Delta2"));
    // Removed markers leave their type item.
    m_markers->removeMarkers(m_markers->keys());
    topo = tstMarkerChild(&model, markers, "Topo");
    // Both outcomes are accepted: the type item may go or stay without children. The validity test
    // must come first, since rowCount() of an invalid index counts the top-level folders.
    QVERIFY(!topo.isValid() || model.rowCount(topo) == 0);
    QVERIFY(!tstMarkerChild(&model, markers, QString::fromUtf8("Intrusão")).isValid()
            || model.rowCount(tstMarkerChild(&model, markers, QString::fromUtf8("Intrusão"))) == 0);
}

void TestProjectTreeMarkers::layersAndWellFolders()
{
    marker("Topo A", "Topo");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A well's own folder lists the project's markers too.
    const QModelIndex wells = tstMarkerChild(&model, QModelIndex(), QString::fromUtf8("Poços"));
    QVERIFY(wells.isValid());
    const QModelIndex w1 = tstMarkerChild(&model, wells, "W1");
    const QModelIndex wellMarkers = tstMarkerChild(&model, w1, "Marcadores");
    QVERIFY(wellMarkers.isValid());
    const QModelIndex wellTopo = tstMarkerChild(&model, wellMarkers, "Topo");
    QCOMPARE(texts(wellTopo), QStringList{"Topo A"});
    // A type item's data object names the type and the well it stands under, and stays found
    // by its identity.
    const auto ref = model.getItem(wellTopo)->pdmObject().objectCast<PdmMarkerBaseObjTypeRef>();
    // objectCast gives null for an object of another class, so this guards the calls below.
    QVERIFY(ref);
    QVERIFY(ref->id().isTemporary());
    QCOMPARE(ref->kind(), 1);
    QCOMPARE(ref->typeName(), QString("Topo"));
    // The well tells this reference from the one under the project folder, which names the same
    // type but has a null well.
    QCOMPARE(ref->well(), m_fixture->w1);
    QCOMPARE(ref->objectAttribute("type").toString(), QString("markertype"));
    QCOMPARE(ref->objectAttribute("markertype").toString(), QString("Topo"));
    // Although the id is temporary, the data manager finds the object by it and returns this very
    // one, not an equal copy.
    QCOMPARE(m_fixture->dm->object(ref->id()), ref.staticCast<PdmBaseObject>());
    const QModelIndex projectMarkers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    const auto global = model.getItem(tstMarkerChild(&model, projectMarkers, "Topo"))
                            ->pdmObject().objectCast<PdmMarkerBaseObjTypeRef>();
    QVERIFY(global && !global->well());
    // At least two, as "Topo" under W1 and "Topo" under the project folder have separate
    // references and both are held here.
    QVERIFY(m_markers->typeRefCount() >= 2);
    // The layer folder lists the layer manager's types.
    const QModelIndex layers = tstMarkerChild(&model, QModelIndex(), "Camadas");
    QVERIFY(layers.isValid());
    // Compared with the manager instead of a fixed value, so the test holds whether or not the
    // fixture has layer types; an empty list must give a folder without children.
    QCOMPARE(model.hasChildren(layers), !m_markers->layerManager()->allTypes().isEmpty());
}

// A marker held past the project's close answers as an absent key, without touching freed memory
// (run under AddressSanitizer).
void TestProjectTreeMarkers::markerKeptAfterTheProjectCloses()
{
    // Name, type and description are all filled in, so the empty answers further down can only
    // come from the close.
    PdmSharedMarker kept = marker("Topo A", "Topo", "d");
    QVERIFY(kept);
    const QString key = kept->key();
    {
        // The inner scope ends the model before the fixture is reset, because the model was given
        // a plain pointer to the project.
        ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
        QVERIFY(model.rowCount(QModelIndex()) > 0);
    }
    m_fixture.reset();
    // The key outlives the project, while the name, description and types come back empty.
    QCOMPARE(kept->key(), key);
    QVERIFY(kept->name().isEmpty());
    QVERIFY(kept->description().isEmpty());
    QVERIFY(kept->types().isEmpty());
    // Released here on purpose, so that letting go of the marker is also exercised with the
    // project gone.
    kept.reset();
}

// Renames through the tree: one undo step, the item moves to its place in the name order, and
// undo and redo move it back and forth.
void TestProjectTreeMarkers::renameFromTheTree_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("warning");
    const QString duplicate = QString::fromUtf8("Erro...|Nome inválido!\nJá existe outro marcador com o mesmo nome.");
    // The spaces around the typed text are dropped before the name is stored and sorted: "  Alpha
    // " becomes "Alpha" and goes from the last row to the first.
    QTest::newRow("Zeta to Alpha goes first") << "Zeta" << "  Alpha " << true
                                              << QStringList{"Alpha", "Beta", "Gamma"} << QString();
    QTest::newRow("Beta to Zulu goes last") << "Beta" << "Zulu" << true
                                            << QStringList{"Gamma", "Zeta", "Zulu"} << QString();
    // Marker names differing in letter case count as different, so "gamma" may stand beside
    // "Gamma". The order ignores case; a case-sensitive one would put "Gamma" ahead of "gamma".
    QTest::newRow("other letter case of another name") << "Zeta" << "gamma" << true
                                                       << QStringList{"Beta", "gamma", "Gamma"} << QString();
    QTest::newRow("another marker's name") << "Zeta" << "Gamma" << false
                                           << QStringList{"Beta", "Gamma", "Zeta"} << duplicate;
    // "Sill" belongs to "Intrusão", not "Topo": a name must be free in the whole catalogue, not
    // just among siblings.
    QTest::newRow("a name of another type") << "Zeta" << "Sill" << false
                                            << QStringList{"Beta", "Gamma", "Zeta"} << duplicate;
    QTest::newRow("blank") << "Zeta" << "   " << false << QStringList{"Beta", "Gamma", "Zeta"}
                           << QString::fromUtf8("Erro...|Nome não pode ser vazio!");
    // Typing the same name returns false like a refusal, but with no warning and no undo entry.
    QTest::newRow("same name") << "Zeta" << "Zeta" << false << QStringList{"Beta", "Gamma", "Zeta"} << QString();
}

void TestProjectTreeMarkers::renameFromTheTree()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, accepted);
    QFETCH(QStringList, after);
    QFETCH(QString, warning);
    TreeTestDialogs dialogs;
    marker("Gamma", "Topo");
    marker("Zeta", "Topo");
    marker("Beta", "Topo");
    marker("Sill", QString::fromUtf8("Intrusão"));
    const QStringList before{"Beta", "Gamma", "Zeta"};
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex markers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    const QModelIndex topo = tstMarkerChild(&model, markers, "Topo");
    QCOMPARE(texts(topo), before);
    // The key stays the same through rename, undo and redo, so it is the way to ask for this
    // marker's name afterwards.
    const QString key = m_markers->markerByName(from)->key();
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Taken before the rename so that the check below counts what the rename itself adds.
    const int entries = stack->count();
    QCOMPARE(model.setData(tstMarkerChild(&model, topo, from), to, Qt::EditRole), accepted);
    QCOMPARE(texts(topo), after);
    // The refusal is told once control is back in the event loop.
    QTRY_COMPARE(dialogs.shown, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(stack->count(), entries + (accepted ? 1 : 0));
    // A refused rename ends here: it left nothing on the stack to undo.
    if (!accepted) {
        QCOMPARE(m_markers->name(key), from);
        return;
    }
    QCOMPARE(m_markers->name(key), to.trimmed());
    QCOMPARE(stack->command(stack->count() - 1)->text(), QString::fromUtf8("- Alteração do nome de um marcador"));
    // Undo acts on the catalogue; the open tree has to put the row back by itself, at its former
    // place.
    stack->undo();
    QCOMPARE(m_markers->name(key), from);
    QCOMPARE(texts(topo), before);
    stack->redo();
    QCOMPARE(texts(topo), after);
}

// The model announces the edited index after the item has moved: the notification names the
// renamed row where it stands now (a deleted item would be caught by AddressSanitizer).
void TestProjectTreeMarkers::renameKeepsTheEditedItem()
{
    TreeTestDialogs dialogs;
    marker("Alpha", "Topo");
    marker("Delta", "Topo");
    marker("Zeta", "Topo");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex markers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    const QModelIndex topo = tstMarkerChild(&model, markers, "Topo");
    // Persistent indexes are kept up to date by the move notification. Zeta starts at row 2 and
    // Delta at row 1; after the rename to Beta the order is Alpha, Beta, Delta, so they swap rows.
    QPersistentModelIndex zeta = tstMarkerChild(&model, topo, "Zeta");
    QPersistentModelIndex delta = tstMarkerChild(&model, topo, "Delta");
    ProjectTreeItem *item = model.getItem(zeta);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QVERIFY(model.setData(zeta, "Beta", Qt::EditRole));
    int movesHere = 0;
    // Argument 0 of rowsMoved is the source parent. Moves under other folders are left out, and
    // exactly one is wanted here.
    for (const QList<QVariant> &args : std::as_const(moved))
        movesHere += args.at(0).toModelIndex() == topo ? 1 : 0;
    QCOMPARE(movesHere, 1);
    // Rules out a move done as a removal and an insertion, which would lose the item, the
    // selection and the persistent indexes.
    QCOMPARE(removed.count(), 0);
    QVERIFY(zeta.isValid());
    QCOMPARE(zeta.row(), 1);
    QCOMPARE(model.getItem(zeta), item);
    QCOMPARE(delta.row(), 2);
    QVERIFY(!changed.isEmpty());
    for (const QList<QVariant> &args : std::as_const(changed)) {
        const QModelIndex index = args.at(0).toModelIndex();
        QVERIFY(index.isValid());
        QVERIFY(!index.data().toString().isEmpty());
    }
    QCOMPARE(changed.last().at(0).toModelIndex().data().toString(), QString("Beta"));
}

// A catalogue update touches only the rows that change: new objects come in one row at a time at
// their place, rows kept stay the same items, under the project folder and under a well's.
void TestProjectTreeMarkers::updatesInsertAndRemoveSingleRows_data()
{
    QTest::addColumn<bool>("underWell");
    QTest::newRow("project") << false;
    QTest::newRow("well") << true;
}

void TestProjectTreeMarkers::updatesInsertAndRemoveSingleRows()
{
    QFETCH(bool, underWell);
    marker("Alpha", "Topo");
    marker("Delta", "Topo");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Stays invalid for the "project" row: its "Marcadores" folder is at the top level, which is
    // what an invalid parent searches.
    QModelIndex parent;
    if (underWell) {
        const QModelIndex wells = tstMarkerChild(&model, QModelIndex(), QString::fromUtf8("Poços"));
        parent = tstMarkerChild(&model, wells, "W1");
    }
    const QModelIndex markers = tstMarkerChild(&model, parent, "Marcadores");
    const QPersistentModelIndex topo = tstMarkerChild(&model, markers, "Topo");
    QCOMPARE(texts(topo), (QStringList{"Alpha", "Delta"}));
    const QPersistentModelIndex alpha = model.index(0, 0, topo);
    const QPersistentModelIndex delta = model.index(1, 0, topo);
    ProjectTreeItem *deltaItem = model.getItem(delta);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    m_markers->beginObjectsEdition();
    marker("Charlie", "Topo");
    marker("Beta", "Topo");
    m_markers->endObjectsEdition();
    QCOMPARE(texts(topo), (QStringList{"Alpha", "Beta", "Charlie", "Delta"}));
    QCOMPARE(removed.count(), 0);
    QStringList rows;
    for (const QList<QVariant> &args : std::as_const(inserted)) {
        // The same markers may be announced under another folder too, so rows are counted for this
        // type item alone. Arguments 1 and 2 are the first and last row inserted.
        if (args.at(0).toModelIndex() == QModelIndex(topo))
            rows << QString("%1-%2").arg(args.at(1).toInt()).arg(args.at(2).toInt());
    }
    // Charlie came first, then Beta before it: one row each, nothing rebuilt.
    QCOMPARE(rows, (QStringList{"1-1", "1-1"}));
    QVERIFY(alpha.isValid() && delta.isValid());
    // Delta goes from row 1 to 2 when Charlie comes in and to 3 when Beta follows, still held by
    // the same item.
    QCOMPARE(delta.row(), 3);
    QCOMPARE(model.getItem(delta), deltaItem);
    // A removal takes out its own row only.
    inserted.clear();
    m_markers->removeMarkers({m_markers->markerByName("Beta")->key()});
    QCOMPARE(texts(topo), (QStringList{"Alpha", "Charlie", "Delta"}));
    QCOMPARE(inserted.count(), 0);
    int topoRemovals = 0;
    for (const QList<QVariant> &args : std::as_const(removed)) {
        // The spy was still empty before this removal, so what it holds now comes from it. Beta
        // stood at row 1, hence first and last row 1.
        if (args.at(0).toModelIndex() == QModelIndex(topo)) {
            ++topoRemovals;
            QCOMPARE(args.at(1).toInt(), 1);
            QCOMPARE(args.at(2).toInt(), 1);
        }
    }
    QCOMPARE(topoRemovals, 1);
    QCOMPARE(model.getItem(delta), deltaItem);
    // Row 1 is Charlie now; its tip shows that the row answers from the right item after the
    // removal.
    QCOMPARE(model.index(1, 0, topo).data(Qt::ToolTipRole).toString(), QString("Tipos:\nTopo"));
}

void TestProjectTreeMarkers::layerTypeItemsInNameOrder()
{
    PdmLayerManager *layers = m_markers->layerManager();
    bool created = false;
    layers->createLayer("charlie", "Zonas", QString(), {}, QString(), &created, true);
    layers->createLayer("Alpha", "Zonas", QString(), {}, QString(), &created, true);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex folder = tstMarkerChild(&model, QModelIndex(), "Camadas");
    const QModelIndex zonas = tstMarkerChild(&model, folder, "Zonas");
    QCOMPARE(texts(zonas), (QStringList{"Alpha", "charlie"}));
    // Added with the type item already open and outside an edition, so the row must appear at
    // once, between the two others.
    layers->createLayer("bravo", "Zonas", QString(), {}, QString(), &created, true);
    QCOMPARE(texts(zonas), (QStringList{"Alpha", "bravo", "charlie"}));
    const auto multiTypes = layers->layerByName("bravo");
    layers->addType(multiTypes->key(), "T2");
    // A second type adds a line to the tip. The types stand in the order they were given, "Zonas"
    // then "T2", not in name order.
    QCOMPARE(model.index(1, 0, zonas).data(Qt::ToolTipRole).toString(), QString("Tipos:\nZonas\nT2"));
}

// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestProjectTreeMarkers)
#include "tst_projectTreeMarkers.moc"
