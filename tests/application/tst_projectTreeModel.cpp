// The project tree's model and items over the fixture project: laziness, order, follow-up of
// the model's signals, rename, check states, tool tips, tags, drag payload and load errors.

#include "dataItemListCodec.h"
#include "pdmGroupIndexRef.h"
#include "pdmuUndoManager.h"
#include "pdmuZoneCommands.h"
#include "projectTreeFixture.h"
#include "projectTreeGeoDataItem.h"
#include "projectTreeImageRootItem.h"
#include "projectTreeItem.h"
#include "projectTreeModel.h"
#include "refusedEdit.h"
#include "treeTestDialogs.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {
// Paths are captions joined by slashes, such as "Poços/W1/RUN1/GR". A caption that has changed no
// longer matches, so the tests look rows up again by the new path after a rename.
QModelIndex pathIndex(ProjectTreeModel *model, const QString &path)
{
    return projectTreeFixturePath(model, path);
}

// The model is passed in, so an invalid parent lists the top-level folders. Asking for rows also
// opens the item and loads its objects, as opensLazily() shows, so a comparison made with this has
// the side effect of creating the children.
QStringList childTexts(ProjectTreeModel *model, const QModelIndex &parent)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row)
        texts << model->index(row, 0, parent).data().toString();
    return texts;
}
}

// Exercises ProjectTreeModel and its items over a fixture project holding wells, curve groups,
// zones, images, sections and GIS data. Each test builds its own fixture, puts a model over it,
// finds rows by caption path and then changes either the project or the tree, checking that the
// other side agrees. Undo goes through the one PdmuUndoManager instance, which cleanup() empties
// so that tests may count its entries from zero. Tests of loading use the fixture's bridge to
// count loads and to make chosen objects fail.
class TestProjectTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void opensLazily();
    void showsFoldersAndChildrenInOrder();
    void visibilityCompletes_data();
    void visibilityCompletes();
    void tagFilterKeepsGroups();
    void followsTheModelUnderTester();
    void addsToUnopenedFoldersByThreshold();
    void renames_data();
    void renames();
    void refusedRenameInEditor_data();
    void refusedRenameInEditor();
    void propagatesCheckStates();
    void toolTips_data();
    void toolTips();
    void tagsCurveKinds_data();
    void tagsCurveKinds();
    void writesDragPayloadBytes();
    void decoderSurvivesMutations();
    void warnsOnceAfterFailedLoad();
    void retriesAfterCollapse();
    void movesImagesToAWell();
    void guardsGoneGeoData();
    void movesRowsInPlace();

private:
    // Built in the tests and not in an init(), because the tests that count loads need
    // buildProjectTreeFixture(true) and the others pass false.
    std::unique_ptr<ProjectTreeFixture> m_fixture;
};

void TestProjectTreeModel::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Clears the stack while the project its commands refer to still exists. It also lets renames()
// and movesImagesToAWell() expect exact counts such as 0 and 1, since the manager itself lives on
// between tests.
void TestProjectTreeModel::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_fixture.reset();
}

void TestProjectTreeModel::opensLazily()
{
    m_fixture = buildProjectTreeFixture(true);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    // Building the model and asking hasChildren() must load nothing, or a large project would be
    // read in full just to draw its closed folders. The first rowCount() of the wells folder is
    // what loads.
    QCOMPARE(m_fixture->bridge->loads, 0);
    const QModelIndex wells = model.index(0, 0);
    QVERIFY(model.hasChildren(wells));
    QCOMPARE(m_fixture->bridge->loads, 0);
    QCOMPARE(model.rowCount(wells), 2);
    QCOMPARE(m_fixture->bridge->loads, 2);
    // A second query answers from the children already made. The total of 2 and the count of 1 for
    // each id together show that no well was loaded twice.
    QCOMPARE(model.rowCount(wells), 2);
    QCOMPARE(m_fixture->bridge->loadsById.value(m_fixture->w1->id()), 1);
    QCOMPARE(m_fixture->bridge->loadsById.value(m_fixture->w2->id()), 1);
    // Rows out of range give an invalid index from the model and a null child from the item, not a
    // crash.
    QVERIFY(!model.index(5, 0, wells).isValid());
    QVERIFY(!model.getItem(wells)->child(-1));
}

void TestProjectTreeModel::showsFoldersAndChildrenInOrder()
{
    m_fixture = buildProjectTreeFixture(false);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    // An invalid parent lists the top level.
    QCOMPARE(childTexts(&model, QModelIndex()),
             (QStringList{"Poços", "Seções", "Dados Geográficos", "Imagens", "Marcadores", "Camadas", "Modelos",
                          "Modelos Multi-1D"}));
    const QModelIndex w1 = pathIndex(&model, QStringLiteral("Poços/W1"));
    // Curve groups come first and the well's four folders after them. The groups aren't in name
    // order, as DEEP stands between RUN1 and RUN2, whereas the curves of RUN1 below are.
    QCOMPARE(childTexts(&model, w1), (QStringList{"RUN1", "DEEP", "RUN2", "INT", "Zonas petrofísicas", "Imagens",
                                                 "Marcadores", "Camadas"}));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W1/RUN1"))),
             (QStringList{"GR", "LITH", "NPHI", "PERM", "RHOB"}));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W1/Zonas petrofísicas"))),
             (QStringList{"Z1", "Z2"}));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W1/Imagens"))), (QStringList{"Foto 1", "Foto 2"}));
    // The photos of W1 are absent here: the project folder lists images that belong to no well.
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Imagens"))), QStringList{"Logo"});
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Seções"))), (QStringList{"S1", "S2"}));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Dados Geográficos"))),
             (QStringList{"Mapa topo", "Contorno"}));
    // With no marker in the project the folder is shown but offers nothing to expand.
    QVERIFY(!model.hasChildren(pathIndex(&model, QStringLiteral("Marcadores"))));
    // A group added later comes after the folders, also one with "datatype".
    PdmDataManager *dm = m_fixture->dm;
    // The name would come first in name order, so finding it last shows that a late group is
    // appended after the folders. W1 was opened above, so this goes through the insertion of a row
    // and not the first filling.
    PdmSharedCurveGroup late = projectTreeFixtureGroup(dm, m_fixture->w1, QStringLiteral("AAA"), PdmIndex::SequentialKind, 0, 2, 1);
    QCOMPARE(childTexts(&model, w1).last(), QStringLiteral("AAA"));
}

void TestProjectTreeModel::visibilityCompletes_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("wellChildren");
    // Asking for curves alone must bring in what leads to them: the wells folder, the wells and
    // their groups. What doesn't lead to a curve, such as the zone folder or the images, stays
    // out.
    QTest::newRow("curves") << QList<int>{CurveItemType} << QStringList{"Poços"} << QStringList{"RUN1", "DEEP", "RUN2", "INT"};
    QTest::newRow("zones") << QList<int>{ZoneItemType} << QStringList{"Poços"} << QStringList{"Zonas petrofísicas"};
    QTest::newRow("layers") << QList<int>{LayerItemType} << QStringList{"Camadas"} << QStringList();
    // Wells are the deepest kind asked for, so W1 is shown without children.
    QTest::newRow("wells only") << QList<int>{WellItemType} << QStringList{"Poços"} << QStringList();
}

void TestProjectTreeModel::visibilityCompletes()
{
    QFETCH(QList<int>, shown);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, wellChildren);
    m_fixture = buildProjectTreeFixture(false);
    // Starts with all kinds off; the loop turns on those the row names. A null pointer in place of
    // this array, as in the other tests, gives the full tree.
    bool visible[ProjectTreeItemTypeCount] = {};
    for (int kind : shown)
        visible[kind] = true;
    ProjectTreeModel model(m_fixture->project.get(), visible, nullptr, nullptr, false);
    QCOMPARE(childTexts(&model, QModelIndex()), folders);
    // The "layers" row ends here, having no wells folder to look into.
    if (!folders.contains(QStringLiteral("Poços")))
        return;
    const QModelIndex w1 = pathIndex(&model, QStringLiteral("Poços/W1"));
    QVERIFY(w1.isValid());
    // hasChildren() is asked before the rows are, and must already agree with them; otherwise a
    // view would draw an expand mark that opens onto nothing.
    QCOMPARE(model.hasChildren(w1), !wellChildren.isEmpty());
    QCOMPARE(childTexts(&model, w1), wellChildren);
}

void TestProjectTreeModel::tagFilterKeepsGroups()
{
    m_fixture = buildProjectTreeFixture(false);
    // One set of tags for each item kind. The sets left empty filter nothing, which is why wells
    // and groups still show while the curves are narrowed down.
    QSet<QString> filters[ProjectTreeItemTypeCount];
    filters[CurveItemType] = {QStringLiteral("NumericDataCurve")};
    ProjectTreeModel model(m_fixture->project.get(), nullptr, filters, nullptr, false);
    // LITH is a text curve and PERM a multiple one, so neither carries the wanted tag and both
    // drop out of the five.
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W1/RUN1"))),
             (QStringList{"GR", "NPHI", "RHOB"}));
    // INT has no numeric curve left to show, yet the group itself stays: the filter applies to the
    // curves and doesn't remove their parent.
    QVERIFY(pathIndex(&model, QStringLiteral("Poços/W1/INT")).isValid());
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W1/INT"))), QStringList());
}

// Adds, removes and renames every kind of item while the tester checks each notification.
void TestProjectTreeModel::followsTheModelUnderTester()
{
    m_fixture = buildProjectTreeFixture(false);
    TreeTestDialogs dialogs;
    PdmDataManager *dm = m_fixture->dm;
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Open everything so that every item family follows its signals.
    std::function<void(const QModelIndex &)> openAll = [&](const QModelIndex &parent) {
        // rowCount() is what opens an item, so this walks down and opens the whole tree. Items
        // made later start unopened, hence the further calls after a well or a group is added.
        for (int row = 0; row < model.rowCount(parent); ++row)
            openAll(model.index(row, 0, parent));
    };
    openAll(QModelIndex());
    PdmSharedWell w3 = dm->createShared(new PdmWell(QStringLiteral("W3")));
    m_fixture->root->addWell(PdmWellHandle(w3));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços"))), (QStringList{"W1", "W2", "W3"}));
    openAll(QModelIndex());
    PdmSharedCurveGroup g = projectTreeFixtureGroup(dm, w3, QStringLiteral("G"), PdmIndex::NumericKind, 0, 10, 1);
    projectTreeFixtureNumericCurves(dm, g, {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("m"));
    openAll(QModelIndex());
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W3/G"))), (QStringList{"A", "B"}));
    g->removeCurve(QStringLiteral("A"), dm);
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W3/G"))), QStringList{"B"});
    PdmSharedZone zone = dm->createShared(new PdmZone(QStringLiteral("Z3")));
    auto *addZone = new PdmuAddZoneCommand(zone, w3, PdmSharedAttributeGroup(), dm);
    // Pushing the command runs it, so the zone is in the well when this returns.
    PdmuUndoManager::instance()->pushCommand(addZone);
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W3/Zonas petrofísicas"))), QStringList{"Z3"});
    PdmuUndoManager::instance()->undoStack()->undo();
    // The folder itself must survive the undo: if it were gone, the path would be invalid and
    // childTexts() would list the top-level folders instead of nothing.
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W3/Zonas petrofísicas"))), QStringList());
    PdmfmImageManager *images = m_fixture->project->imageManager();
    const QString imageId = tstAddImage(images, m_fixture->pictures->path(), QStringLiteral("Foto 3"), w3);
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W3/Imagens"))), QStringList{"Foto 3"});
    images->removeImage(images->imageRef(imageId));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W3/Imagens"))), QStringList());
    PdmSharedGroupIndexRef map = m_fixture->project->geoData()->addGeoData(1, QStringLiteral("Novo"), QString(), QString(),
                                                                             QStringList(), QString(), 4, QString(), QString());
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Dados Geográficos"))).last(), QStringLiteral("Novo"));
    // Removes the first data set, "Mapa topo", so the rows after it move up and "Novo", added
    // last, stays last.
    m_fixture->project->geoData()->removeGeoData(m_fixture->project->geoData()->getGroupRefAt(0));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Dados Geográficos"))), (QStringList{"Contorno", "Novo"}));
    QVERIFY(model.setData(pathIndex(&model, QStringLiteral("Dados Geográficos/Novo")), QStringLiteral("Renomeado"), Qt::EditRole));
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Dados Geográficos"))), (QStringList{"Contorno", "Renomeado"}));
    QVERIFY(model.setData(pathIndex(&model, QStringLiteral("Poços/W3/G/B")), QStringLiteral("C"), Qt::EditRole));
    QVERIFY(model.setData(pathIndex(&model, QStringLiteral("Poços/W3")), QStringLiteral("W4"), Qt::EditRole));
    QVERIFY(model.setData(pathIndex(&model, QStringLiteral("Seções/S1")), QStringLiteral("S9"), Qt::EditRole));
    QVERIFY(model.setData(pathIndex(&model, QStringLiteral("Poços/W1/Imagens/Foto 1")), QStringLiteral("Foto 9"), Qt::EditRole));
    QVERIFY(pathIndex(&model, QStringLiteral("Poços/W1/Imagens/Foto 9")).isValid());
    // Takes back the latest rename alone, that of the image. The well keeps the name W4, which the
    // paths below rely on.
    PdmuUndoManager::instance()->undoStack()->undo();
    QVERIFY(pathIndex(&model, QStringLiteral("Poços/W1/Imagens/Foto 1")).isValid());
    w3->removeCurveGroup(PdmCurveGroupHandle(g), dm);
    // With its group removed the well is left with its four folders: zones, images, markers and
    // layers.
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços/W4"))).size(), 4);
    m_fixture->root->removeWell(PdmWellHandle(w3), dm);
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços"))), (QStringList{"W1", "W2"}));
    // A well put back at its place (an undone removal) shows at that place.
    QVERIFY(m_fixture->root->removeWell(PdmWellHandle(m_fixture->w1)));
    // The position matters: without the 0 the well would have to go after W2, and the order below
    // would not hold.
    m_fixture->root->addWell(PdmWellHandle(m_fixture->w1), 0);
    QCOMPARE(childTexts(&model, pathIndex(&model, QStringLiteral("Poços"))), (QStringList{"W1", "W2"}));
    // No accepted change may open a dialog.
    QVERIFY(dialogs.shown.isEmpty());
}

void TestProjectTreeModel::addsToUnopenedFoldersByThreshold()
{
    m_fixture = buildProjectTreeFixture(false);
    PdmDataManager *dm = m_fixture->dm;
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    // Made before the first change, so it sees what the model announces for folders that haven't
    // been opened.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QModelIndex wells = model.index(0, 0);
    // Two wells already: a third one waits for the folder to open, and shows once.
    m_fixture->root->addWell(PdmWellHandle(dm->createShared(new PdmWell(QStringLiteral("W3")))));
    // An unopened folder that already has children needs no notice, since it reads the wells when
    // it opens. Announcing W3 now and reading it again then would show it twice.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(childTexts(&model, wells), (QStringList{"W1", "W2", "W3"}));
    // The first curve of a group whose item never opened shows at once; a second waits.
    const QModelIndex w2 = pathIndex(&model, QStringLiteral("Poços/W2"));
    // Opens W2 so that the new group gets its row at once and can be found by path.
    model.rowCount(w2);
    PdmSharedCurveGroup empty = projectTreeFixtureGroup(dm, m_fixture->w2, QStringLiteral("VAZIO"), PdmIndex::NumericKind, 0, 1, 1);
    const QModelIndex group = pathIndex(&model, QStringLiteral("Poços/W2/VAZIO"));
    QVERIFY(!model.hasChildren(group));
    // Drops the row announced for the group itself, so that the count below is for the curve.
    inserted.clear();
    projectTreeFixtureNumericCurves(dm, empty, {QStringLiteral("X")}, QStringLiteral("m"));
    // The group goes from no children to one, and a view that took it for a leaf has to learn that
    // it can be expanded now.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(childTexts(&model, group), QStringList{"X"});
}

// An empty message means that no dialog is shown and an empty undoText that nothing is pushed;
// caption is what the row shows afterwards, so refused rows give the old name there.
void TestProjectTreeModel::renames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("caption");
    // Once trimmed the name is unchanged, so the edit returns false without a message, unlike the
    // refusals that follow.
    QTest::newRow("same name with spaces") << "Poços/W1" << "  W1  " << false << "" << "" << "W1";
    QTest::newRow("empty") << "Poços/W1" << "   " << false << "Erro...|Nome não pode ser vazio!" << "" << "W1";
    // Well names are compared without regard to letter case: "w2" clashes with W2. The curve and
    // zone rows, "rhob" and "z2", check the same rule for their kinds.
    QTest::newRow("well taken in other case") << "Poços/W1" << "w2" << false
                                              << "Erro...|Nome inválido!\nJá existe outro poço com este mesmo nome." << "" << "W1";
    QTest::newRow("well") << "Poços/W1" << " Poço-1 " << true << "" << "- Renomeação de poço" << "Poço-1";
    // The undo text carries the place as well as the kind: well and group for a curve, the well
    // alone for a group or a zone.
    QTest::newRow("curve") << "Poços/W1/RUN1/GR" << "GR2" << true << "" << "- Renomeação de curva: em W1::RUN1" << "GR2";
    QTest::newRow("curve taken") << "Poços/W1/RUN1/GR" << "rhob" << false
                                 << "Erro...|Nome inválido!\nJá existe outra curva com este mesmo nome no grupo de curvas corrente." << "" << "GR";
    QTest::newRow("group") << "Poços/W1/RUN1" << "CORRIDA" << true << "" << "- Renomeação de grupo de curvas: em W1" << "CORRIDA";
    QTest::newRow("zone") << "Poços/W1/Zonas petrofísicas/Z1" << "Topo" << true << "" << "- Renomeação de zona: em W1" << "Topo";
    QTest::newRow("zone taken") << "Poços/W1/Zonas petrofísicas/Z1" << "z2" << false
                                << "Erro...|Nome inválido!\nJá existe outra zona com este mesmo nome." << "" << "Z1";
    QTest::newRow("section") << "Seções/S1" << "Norte" << true << "" << "- Renomeação de seção" << "Norte";
    QTest::newRow("image") << "Poços/W1/Imagens/Foto 1" << "Foto 3" << true << "" << "- Alteração do nome da imagem." << "Foto 3";
    // Another image of the project has that name, even outside this folder.
    QTest::newRow("image taken") << "Poços/W1/Imagens/Foto 1" << "Logo" << false
                                 << "Erro...|Nome inválido!\nJá existe outra imagem com este mesmo nome." << "" << "Foto 1";
}

void TestProjectTreeModel::renames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(QString, undoText);
    QFETCH(QString, caption);
    m_fixture = buildProjectTreeFixture(false);
    TreeTestDialogs dialogs;
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    // A plain index may be kept through the whole test because these renames leave the row where
    // it is; the caption is read back through it after the edit and after the undo.
    const QModelIndex index = pathIndex(&model, path);
    QVERIFY(index.isValid());
    const QString before = index.data().toString();
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(model.setData(index, name, Qt::EditRole), accepted);
    // The refusal is told once control is back in the event loop.
    QTRY_COMPARE(dialogs.shown, message.isEmpty() ? QStringList() : QStringList{message});
    // An exact count, possible because cleanup() empties the stack between rows. A refused or
    // unchanged name must leave no entry behind.
    QCOMPARE(stack->count(), undoText.isEmpty() ? 0 : 1);
    QCOMPARE(stack->undoText(), undoText);
    QCOMPARE(index.data().toString(), caption);
    if (accepted) {
        stack->undo();
        QCOMPARE(index.data().toString(), before);
    }
}

void TestProjectTreeModel::refusedRenameInEditor_data()
{
    // Supplies the rows with the "ending" column, one for each way of ending the edition that is
    // tried.
    refusedEditEndings();
}

// A name refused in the tree's editor is told after the editor closed, however the edition ends.
void TestProjectTreeModel::refusedRenameInEditor()
{
    // The column holds an int, turned back into EditEnding where it is used.
    QFETCH(int, ending);
    m_fixture = buildProjectTreeFixture(false);
    QTreeView view;
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    view.setModel(&model);
    const QModelIndex index = pathIndex(&model, QStringLiteral("Poços/W1/Zonas petrofísicas/Z1"));
    QVERIFY(index.isValid());
    // The view can edit a row only where it is laid out, so each ancestor of Z1 is expanded first.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        view.expand(up);
    const RefusedEditOutcome outcome = refusedEdit(&view, index, QStringLiteral("Z2"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    // A box opened while the editor is still there would take its focus and could end the edition
    // a second time.
    QCOMPARE(outcome.boxesOverEditor, 0);
    const QStringList told{QString::fromUtf8("Nome inválido!\nJá existe outra zona com este mesmo nome.")};
    // Escape gives up the typed text, so nothing is refused and nothing told. The other endings
    // commit "Z2", which another zone of W1 has, and must give one message, not two.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    QCOMPARE(pathIndex(&model, QStringLiteral("Poços/W1/Zonas petrofísicas/Z1")).isValid(), true);
}

void TestProjectTreeModel::propagatesCheckStates()
{
    m_fixture = buildProjectTreeFixture(false);
    // The last argument turns on the check boxes; the other tests pass false.
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex wells = model.index(0, 0);
    const QModelIndex w2 = pathIndex(&model, QStringLiteral("Poços/W2"));
    QVERIFY(model.setData(w2, int(Qt::Checked), Qt::CheckStateRole));
    // A check goes down to the curves, and up as a mixed state: with W2 checked and W1 not, the
    // wells folder is partially checked.
    QCOMPARE(pathIndex(&model, QStringLiteral("Poços/W2/RUN1/GR")).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(wells.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    // Clears W2 again, so that from here on the state of the folder depends on the one curve of
    // W1.
    QVERIFY(model.setData(w2, int(Qt::Unchecked), Qt::CheckStateRole));
    const QModelIndex gr = pathIndex(&model, QStringLiteral("Poços/W1/RUN1/GR"));
    QVERIFY(model.setData(gr, int(Qt::Checked), Qt::CheckStateRole));
    // One checked curve among several makes its ancestors partially checked, here two levels up.
    QCOMPARE(pathIndex(&model, QStringLiteral("Poços/W1")).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QVERIFY(model.setData(gr, int(Qt::Unchecked), Qt::CheckStateRole));
    // Unchecking the last checked curve has to clear the whole chain; an ancestor computed from
    // stale child states would stay partially checked.
    for (const char *path : {"Poços/W1/RUN1", "Poços/W1", "Poços"})
        QCOMPARE(pathIndex(&model, QString::fromUtf8(path)).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TestProjectTreeModel::toolTips_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("tip");
    QTest::newRow("numeric group") << "Poços/W1/RUN1"
                                   << "Índice:\n  Unidade: m\n  Semântica: Profundidade\n  Menor valor: 1000\n  Maior valor: 2000";
    // A sequential index gives an empty tip, not a heading without values.
    QTest::newRow("sequential group") << "Poços/W1/RUN2" << "";
    QTest::newRow("numeric curve") << "Poços/W1/RUN1/GR" << "Unidade: gAPI\nSemântica: Raios gama\nDescrição: raios gama";
    // The line that holds the unit in the tip of GR is still there but empty, so the text starts
    // with a line break.
    QTest::newRow("text curve") << "Poços/W1/RUN1/LITH" << "\nSemântica: Litologia externa";
    // A multiple curve gives one unit per column, joined by commas, even when they are the same.
    QTest::newRow("multiple curve") << "Poços/W1/RUN1/PERM" << "Unidade: mD, mD";
}

void TestProjectTreeModel::toolTips()
{
    QFETCH(QString, path);
    QFETCH(QString, tip);
    m_fixture = buildProjectTreeFixture(false);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QCOMPARE(pathIndex(&model, path).data(Qt::ToolTipRole).toString(), tip);
}

// The expected tags are written in sorted order, capitals first, because the test sorts what it
// finds. That is why "gammaray" and "lithologyexternaldata" come last.
void TestProjectTreeModel::tagsCurveKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("tags");
    QTest::newRow("numeric") << "Poços/W1/RUN1/RHOB" << QStringList{"DataCurve", "NumOrMultDataCurve", "NumericDataCurve", "RealDataCurve"};
    // Compared with RHOB, the semantic of GR adds one tag and takes none away, so a filter on the
    // curve kind still finds it.
    QTest::newRow("numeric with semantic") << "Poços/W1/RUN1/GR"
                                           << QStringList{"DataCurve", "NumOrMultDataCurve", "NumericDataCurve", "RealDataCurve", "gammaray"};
    QTest::newRow("text") << "Poços/W1/RUN1/LITH" << QStringList{"DataCurve", "TextDataCurve", "lithologyexternaldata"};
    QTest::newRow("multiple") << "Poços/W1/RUN1/PERM" << QStringList{"DataCurve", "MultipleDataCurve", "NumOrMultDataCurve", "RealDataCurve"};
    QTest::newRow("numeric group") << "Poços/W1/RUN1" << QStringList{"DataGroup", "NumericDataGroup"};
    QTest::newRow("interval group") << "Poços/W1/INT" << QStringList{"DataGroup", "IntervalDataGroup"};
    QTest::newRow("zone") << "Poços/W1/Zonas petrofísicas/Z1" << QStringList{"ZoneData"};
    QTest::newRow("well markers") << "Poços/W1/Marcadores" << QStringList{"WellMarkerRoot"};
    QTest::newRow("project layers") << "Camadas" << QStringList{"GlobalLayerRoot"};
}

void TestProjectTreeModel::tagsCurveKinds()
{
    QFETCH(QString, path);
    QFETCH(QStringList, tags);
    m_fixture = buildProjectTreeFixture(false);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    // The tags come out of a set in no fixed order, so they are sorted before the comparison.
    QStringList found = model.getItem(pathIndex(&model, path))->tags().values();
    found.sort();
    QCOMPARE(found, tags);
}

void TestProjectTreeModel::writesDragPayloadBytes()
{
    m_fixture = buildProjectTreeFixture(false);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    // Given deepest first: the well still comes first.
    const QModelIndexList indexes = {pathIndex(&model, QStringLiteral("Poços/W1/RUN1/RHOB")),
                                     pathIndex(&model, QStringLiteral("Poços/W1/RUN1/GR")),
                                     pathIndex(&model, QStringLiteral("Poços/W1"))};
    // mimeData() hands its result to the caller, so it is owned here.
    std::unique_ptr<QMimeData> mime(model.mimeData(indexes));
    // The format of Qt's own item views is still offered beside the tree's own one.
    QVERIFY(mime->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist")));
    const QByteArray bytes = mime->data(QStringLiteral("application/x-DataItemList"));
    QByteArray expected;
    // Writes the highest byte first, as QDataStream does by default: 6 becomes 00 00 00 06.
    auto put32 = [&expected](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            expected.append(char((v >> shift) & 0xff));
    };
    // Spells out one id by hand, so that a change in the stream format shows up even if encoder
    // and decoder change together. The type name is five letters and a closing zero, hence the
    // length 6. The text follows as UTF-16 after its length in bytes, so a two-digit text has
    // length 4. The zero high byte assumes plain ASCII characters.
    auto putId = [&](PdmId id) {
        put32(127);
        expected.append(char(0));
        put32(6);
        expected.append("PdmId", 6);
        const QString text = id.toString();
        put32(quint32(text.size() * 2));
        for (QChar c : text) {
            expected.append(char(0));
            expected.append(char(c.unicode()));
        }
    };
    // Four entries follow: the mask and three ids.
    put32(4);
    put32(2);
    expected.append(char(0));
    put32(0x9);
    putId(m_fixture->w1->id());
    // GR precedes RHOB although RHOB was given first, so the ids follow the tree and not the
    // selection.
    putId(m_fixture->run1->curve(QStringLiteral("GR"))->id());
    putId(m_fixture->run1->curve(QStringLiteral("RHOB"))->id());
    // Compared as spaced hex so that a failure shows which byte differs.
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    int mask = 0;
    QList<PdmId> ids;
    // The same bytes are read back, which ties the decoder to the layout written out above.
    QVERIFY(DataItemListCodec::decode(bytes, &mask, &ids));
    QCOMPARE(mask, 0x9);
    QCOMPARE(ids, (QList<PdmId>{m_fixture->w1->id(), m_fixture->run1->curve(QStringLiteral("GR"))->id(),
                                m_fixture->run1->curve(QStringLiteral("RHOB"))->id()}));
}

// Random byte flips, cuts and insertions of a real payload: the decoder answers, never crashes,
// and whatever it accepts has a mask and PdmId values only.
void TestProjectTreeModel::decoderSurvivesMutations()
{
    // The second id is beyond 2147483647, the largest signed 32-bit number, so reading ids as
    // signed would be noticed.
    QVariantList list{QVariant(0x9), QVariant::fromValue(PdmId(12)), QVariant::fromValue(PdmId(4000000000u))};
    const QByteArray good = DataItemListCodec::encode(list);
    // A fixed seed gives the same mutations in each run, so a failure can be repeated.
    QRandomGenerator random(20261217);
    int accepted = 0;
    // Qt warns about every unknown type name it meets; the loop meets thousands.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes = good;
        const int edits = 1 + int(random.bounded(4));
        // A cut at position 0 leaves nothing, and then there is no position left to choose; the
        // edits stop there.
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            // The position lies from 0 to size - 1, so a cut takes off at least one byte and a
            // flip hits an existing one.
            const int at = int(random.bounded(quint32(bytes.size())));
            switch (random.bounded(3)) {
            case 0: bytes[at] = char(random.bounded(256)); break;
            case 1: bytes.truncate(at); break;
            default: bytes.insert(at, char(random.bounded(256))); break;
            }
        }
        int mask = -1;
        QList<PdmId> ids;
        if (DataItemListCodec::decode(bytes, &mask, &ids)) {
            ++accepted;
            // The good payload holds two ids. More than two can't come out of a payload shorter
            // than that one, as each id needs its own bytes.
            QVERIFY(ids.size() <= 2 || bytes.size() >= good.size());
        }
    }
    qInstallMessageHandler(previous);
    // Some damaged payloads must still decode, or the check inside the loop would have tested
    // nothing.
    QVERIFY(accepted > 0);
    // A forged text length is refused before anything is allocated for it.
    QByteArray forged = good;
    // The text length of the first id comes right after the six bytes of the type name. Its
    // highest byte is first, so writing 0x7f there claims at least 2130706432 bytes of text in a
    // payload of a few dozen.
    const int lengthAt = int(forged.indexOf(QByteArray("PdmId", 6))) + 6;
    forged[lengthAt] = char(0x7f);
    // The results aren't wanted, so null is passed for both; what counts is the refusal. An empty
    // payload is refused too.
    QVERIFY(!DataItemListCodec::decode(forged, nullptr, nullptr));
    QVERIFY(!DataItemListCodec::decode(QByteArray(), nullptr, nullptr));
}

void TestProjectTreeModel::warnsOnceAfterFailedLoad()
{
    m_fixture = buildProjectTreeFixture(true);
    // W2 fails while W1 loads, so the folder ends up with one of its two rows.
    m_fixture->bridge->failing.insert(m_fixture->w2->id());
    TreeTestDialogs dialogs;
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    const QModelIndex wells = model.index(0, 0);
    QCOMPARE(model.rowCount(wells), 1);
    // Nothing is shown from inside the view's query, and the failure is not loaded again.
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(model.rowCount(wells), 1);
    // Two loads in total, the good one and the failed one: the second query tried nothing again.
    QCOMPARE(m_fixture->bridge->loads, 2);
    // Runs the event loop, where the message has been waiting since the first query.
    QCoreApplication::processEvents();
    const QString text = QStringLiteral("PROJECT_TREE_LOAD_ERROR|Erro carregando dados|Erro ao tentar carregar 2 objetos.\n"
                                        "Apenas 1 objetos foram carregados com sucesso\n\nErro associado com a primeira falha:\n"
                                        "falha ao ler %1").arg(m_fixture->w2->id().toString());
    QCOMPARE(dialogs.shown, QStringList{text});
    // A second pass checks that no other message was queued by the repeated query.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.shown.size(), 1);

}

// A folder whose objects all fail keeps no children and loads again only after a collapse.
void TestProjectTreeModel::retriesAfterCollapse()
{
    m_fixture = buildProjectTreeFixture(true);
    m_fixture->bridge->failing = {m_fixture->w1->id(), m_fixture->w2->id()};
    TreeTestDialogs dialogs;
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    const QModelIndex wells = model.index(0, 0);
    QCOMPARE(model.rowCount(wells), 0);
    // Repeated because an empty folder looks like one not yet opened; the failure has to be
    // remembered or each repaint would load again.
    QCOMPARE(model.rowCount(wells), 0);
    QCOMPARE(m_fixture->bridge->loads, 2);
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.shown.size(), 1);
    // When nothing could be loaded the message uses another sentence than for a partial failure.
    // It is compared up to the id at its end.
    QVERIFY(dialogs.shown.first().contains(QStringLiteral("Erro ao tentar carregar 2 objetos.\nNenhum objeto foi carregado.\n\nErro associado com a primeira falha:\nfalha ao ler ")));
    // Removing the cause isn't enough by itself: the folder keeps its failure until
    // clearLoadFailure(), called here as for a collapse.
    m_fixture->bridge->failing.clear();
    model.clearLoadFailure(wells);
    QCOMPARE(model.rowCount(wells), 2);
    // The two failed loads and the two that succeed now.
    QCOMPARE(m_fixture->bridge->loads, 4);
}

void TestProjectTreeModel::movesImagesToAWell()
{
    m_fixture = buildProjectTreeFixture(false);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex w1Images = pathIndex(&model, QStringLiteral("Poços/W1/Imagens"));
    const QModelIndex projectImages = pathIndex(&model, QStringLiteral("Imagens"));
    model.rowCount(w1Images);
    // The cast isn't checked at run time, so the path must lead to an image folder.
    auto *folder = static_cast<ProjectTreeImageRootItem *>(model.getItem(w1Images));
    PdmfmImageManager *images = m_fixture->project->imageManager();
    const PdmSharedGroupIndexRef own = images->wellImages(m_fixture->w1).first().first;
    // A null well stands for the project itself, whose one image is Logo.
    const PdmSharedGroupIndexRef logo = images->wellImages(PdmSharedWell()).first().first;
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // The image is already in this folder, so nothing changes and no undo step is left.
    folder->moveImagesHere({own});
    QCOMPARE(stack->count(), 0);
    // In a mixed list the image already here is passed over and the other one moved, in a single
    // undo step.
    folder->moveImagesHere({own, logo});
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("- Alteração da localização de imagens."));
    QCOMPARE(childTexts(&model, w1Images), (QStringList{"Foto 1", "Foto 2", "Logo"}));
    QCOMPARE(childTexts(&model, projectImages), QStringList());
    stack->undo();
    // One undo brings Logo back to the project folder and out of the well, with both folders open.
    QCOMPARE(childTexts(&model, projectImages), QStringList{"Logo"});
    QCOMPARE(childTexts(&model, w1Images), (QStringList{"Foto 1", "Foto 2"}));
}

// A GIS item whose data set is gone answers an empty caption, no icon and no identity, and
// refuses a rename; the icon tells maps from shapes while the data set exists.
void TestProjectTreeModel::guardsGoneGeoData()
{
    m_fixture = buildProjectTreeFixture(false);
    GeoData *geo = m_fixture->project->geoData();
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    const QModelIndex map = pathIndex(&model, QStringLiteral("Dados Geográficos/Mapa topo"));
    const QModelIndex shape = pathIndex(&model, QStringLiteral("Dados Geográficos/Contorno"));
    QVERIFY(map.isValid() && shape.isValid());
    const PdmSharedGroupIndexRef ref = geo->getGroupRefAt(0);
    // Built by hand without a parent, so it isn't among the tree's rows and outlives the removal
    // of its data set, which takes the tree's own item away.
    ProjectTreeGeoDataItem stale(geo, ref, &model, nullptr);
    QCOMPARE(stale.geoDataId(), geo->getIdAt(0));
    geo->removeGeoData(ref);
    // The reference follows its data set and gives -1 once it is gone. The item's answers below
    // rest on that.
    QCOMPARE(ref->row(), -1);
    QCOMPARE(stale.text(), QString());
    QVERIFY(stale.icon().isNull());
    QCOMPARE(stale.geoDataId(), -1);
    QVERIFY(!stale.setName(QStringLiteral("Outro")));
    // The lookups behind the item accept bad input: row -1 gives an empty name, row 5 a null
    // reference, as one data set is left, and an unknown id the position -1.
    QCOMPARE(geo->getNameAt(-1), QString());
    QVERIFY(!geo->getGroupRefAt(5));
    QCOMPARE(geo->getPosInGeoDataGroupByID(999), -1);
}

// An item that changes its place among its siblings (a renamed marker keeps the name order)
// moves with the view's move notification: its index stays valid, no row is rebuilt.
void TestProjectTreeModel::movesRowsInPlace()
{
    m_fixture = buildProjectTreeFixture(false);
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex group = pathIndex(&model, QStringLiteral("Poços/W1/RUN1"));
    QPersistentModelIndex gr = pathIndex(&model, QStringLiteral("Poços/W1/RUN1/GR"));
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    // The second argument is the row where the child ends up. For a move down, beginMoveRows()
    // counts the destination before the row is taken out, so 0 to 4 is announced there as 5; for
    // the move up from 4 to 1 the two agree.
    model.getItem(group)->moveChild(0, 4);
    QCOMPARE(childTexts(&model, group), (QStringList{"LITH", "NPHI", "PERM", "RHOB", "GR"}));
    QCOMPARE(gr.row(), 4);
    model.getItem(group)->moveChild(4, 1);
    // GR goes in at row 1 and the three curves after it move down by one.
    QCOMPARE(childTexts(&model, group), (QStringList{"LITH", "GR", "NPHI", "PERM", "RHOB"}));
    QCOMPARE(gr.row(), 1);
    // One notification for each move.
    QCOMPARE(moved.count(), 2);
}

// Here too the test class lives in the source file, so its moc output is included after it.
QTEST_MAIN(TestProjectTreeModel)
#include "tst_projectTreeModel.moc"
