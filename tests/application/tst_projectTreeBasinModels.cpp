// The tree's basin-model folders and their actions: models come, are renamed, attached to a
// well, run (their flags written), grouped in Multi-1D models and go, each change one undo
// step, under a model tester.

#include "bmiCommands.h"
#include "bmiModel.h"
#include "bmiSession.h"
#include "dialogScript.h"
#include "displayDataSelector.h"
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmSyncManager.h"
#include "dataActions.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTreeFixture.h"
#include "projectTreeModel.h"
#include "projectTreeModelItem.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QDialog>
#include <QTreeView>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Plays the user in the two list dialogs. Each call notes the title in `questions` and the rows
// offered in `lastItems`, then answers from the fields below, which a test sets before it triggers
// the action.
class TstModelDialogs : public TreeOpsTestDialogs
{
public:
    // A negative `choose` plays Cancel: false is returned and `*chosen` keeps what the caller had
    // put there. The title, rows and preselection are noted first, so a cancelled dialog can be
    // checked too.
    bool chooseItem(const QString &title, const QString &, const QStringList &items, int current, int *chosen) override
    {
        questions << title;
        lastItems = items;
        preselected = current;
        if (choose < 0)
            return false;
        *chosen = choose;
        return true;
    }
    // An empty `checks` plays Cancel. Otherwise the whole list replaces the caller's flags, so it
    // needs one entry for each row offered.
    bool checkItems(const QString &title, const QStringList &items, QList<bool> *checked) override
    {
        questions << title;
        lastItems = items;
        if (checks.isEmpty())
            return false;
        *checked = checks;
        return true;
    }

    // Index into the rows offered, kept until a test changes it. When a well is asked for, row 0
    // is "-- Nenhum --" and 1 the first well.
    int choose = -1;
    // The `current` row the caller passed in the latest call of `chooseItem`.
    int preselected = -1;
    // Flags in the order of the rows: with A and B offered, {false, true} picks B alone.
    QList<bool> checks;
};

} // namespace

// Each test function, and each data row of one, runs between its own `init` and `cleanup`, so no
// model or undo step passes from one to the next. Most tests queue the dialog answers, trigger an
// action, then compare three views of the outcome: the project data, the tree and the undo stack.
class TestProjectTreeBasinModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void createRefused_data();
    void createRefused();
    void modelsComeRunAndGo();
    void renameFromTheTree_data();
    void renameFromTheTree();
    void associateWithAWell();
    void multiModels();
    void runNeedsModels();
    void mapChecks_data();
    void mapChecks();
    void synchronizeInput_data();
    void synchronizeInput();
    void synchronisedTableLooks_data();
    void synchronisedTableLooks();
    void chosenModelOutlivesTheChooser();

private:
    // Builds the parameters an action reads: the mask first, then one id for each object, in the
    // order given.
    QtActionData actionData(int mask, const QList<PdmSharedBaseObject> &objects) const;
    // Finds an item by the text shown below "Modelos". Once a model has a well its text changes,
    // so "A" no longer finds it and "A (well)" does. A deeper path such as "A/Entrada: Calibração"
    // works as well.
    QModelIndex model(const QString &name);
    QSharedPointer<PdmBaseObject> objectAt(const QModelIndex &index) const;

    // Declared before the members that point into its project, so it is destroyed after them even
    // if `cleanup` has not reset them.
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TstModelDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
    std::unique_ptr<ProjectTreeModel> m_model;
    // Watches `m_model`, so it has to be reset before that model is replaced or destroyed.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Runs once, before the first test. If the units cannot be set up, Qt Test skips the test
// functions, and the error text tells why.
void TestProjectTreeBasinModels::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// The fixture comes first because the actions and the tree take the raw pointer to its project.
// Everything is built anew for each data row.
void TestProjectTreeBasinModels::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TstModelDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    m_model = std::make_unique<ProjectTreeModel>(m_f->project.get(), nullptr, nullptr, nullptr, false);
    // In QtTest mode a broken model rule, for instance a wrong row count around an insertion, is
    // reported as a failure of the test that is running. This checks the tree at each change
    // without a line in the tests.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The undo manager is one instance for the whole program. Clearing it here lets the tests
    // compare the stack's count with plain numbers such as 1 or 2.
    PdmuUndoManager::instance()->clear();
}

// Takes down in the reverse order of `init`. The undo steps go first, while the project they were
// made on still exists, and the tester goes before the model it watches.
void TestProjectTreeBasinModels::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_tester.reset();
    m_model.reset();
    m_actions.reset();
    m_dialogs.reset();
    m_f.reset();
}

// Objects travel by id, not by pointer, so the action has to find them in the project again. The
// mask goes in unchanged, and the tests pass the value that goes with the action they trigger.
QtActionData TestProjectTreeBasinModels::actionData(int mask, const QList<PdmSharedBaseObject> &objects) const
{
    QtActionData data;
    data.parameters << QVariant(mask);
    for (const PdmSharedBaseObject &object : objects)
        data.parameters << QVariant::fromValue(object->id());
    return data;
}

QModelIndex TestProjectTreeBasinModels::model(const QString &name)
{
    return projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos/") + name);
}

// Gives the project object behind a tree row, whose id `actionData` then hands to an action. The
// index must be valid, as the item is used without a check.
QSharedPointer<PdmBaseObject> TestProjectTreeBasinModels::objectAt(const QModelIndex &index) const
{
    return m_model->getItem(index)->pdmObject();
}

// Each row is a name to refuse and the warning as `shown` records it, with a bar between heading
// and text. The mark %1 stands for the project's name, which is known only once the fixture is
// built.
void TestProjectTreeBasinModels::createRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("taken") << "A" << "Aviso:|\nO modelo A já existe no projeto %1\n";
    QTest::newRow("separator") << "a;b" << "Aviso:|O nome do modelo não pode conter \";\".";
    QTest::newRow("blank") << "   " << "Aviso:|O nome do modelo não pode ficar em branco.";
}

// A model A is made first, so that the "taken" row has something to clash with. The project name
// is put in only where the warning has a %1, since `arg` on a text without a place mark prints a
// Qt warning.
void TestProjectTreeBasinModels::createRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    m_dialogs->answers = {QStringLiteral("A")};
    m_actions->createModelTriggered(QtActionData(), false);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    m_dialogs->answers = {name};
    // The single answer queued above is used up here. The last call of the test then finds none
    // left, which counts as cancelling.
    m_actions->createModelTriggered(QtActionData(), false);
    // Refused: a message and no command.
    QCOMPARE(m_dialogs->shown, QStringList{warning.contains(QLatin1String("%1")) ? warning.arg(m_f->root->name()) : warning});
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    // The project is asked as well as the stack: a model made without a command would leave the
    // count at 1 and still show here.
    QCOMPARE(bmiModelNames(m_f->root), QStringList{"A"});
    // Cancelled: nothing.
    m_actions->createModelTriggered(QtActionData(), false);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
}

// Follows two models through a whole life on one undo stack: created, A run, A removed, then
// everything undone. The counts of `undo` further down depend on exactly these four steps.
void TestProjectTreeBasinModels::modelsComeRunAndGo()
{
    // The folder was opened before the first model came.
    const QModelIndex root = projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos"));
    QVERIFY(root.isValid());
    // Asking for the rows now makes the tree settle on an empty folder, so the creations below
    // must reach it as insertions and not by a first reading.
    QCOMPARE(m_model->rowCount(root), 0);
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    // The dump goes on into the tables below A, so only its first line is compared.
    QCOMPARE(projectTreeFixtureDump(m_model.get(), root).mid(0, 1), QStringList{"A"});
    const QModelIndex a = model(QStringLiteral("A"));
    QVERIFY(a.isValid());
    // Two spaces of indent mark one level down. The lines without indent are thus A's direct rows,
    // numbered from 0, and the row numbers used below rely on this order.
    QCOMPARE(projectTreeFixtureDump(m_model.get(), a),
             (QStringList{"Entrada: Estratigrafia", "Entrada: Condições de Contorno", "  Paleobatimetria",
                          "  Temperatura na superfície", "  Fluxo térmico", "Entrada: Calibração",
                          "  Vitrinita observada", "  Temperatura no poço", "Entrada: Nível do mar",
                          "Saída: Geohistória", "Saída: Temperatura", "Saída: Vitrinita", "Saída: Geração",
                          "Saída: Relatório", "Saída: Carta de Eventos"}));
    // An output table is offered once the model has run.
    const QModelIndex output = m_model->index(4, 0, a);
    // Row 4 is "Saída: Geohistória", the first output after the four input tables in rows 0 to 3.
    // The indented lines of the dump belong to rows 1 and 2 and are not counted.
    QVERIFY(!(m_model->flags(output) & Qt::ItemIsEnabled));
    QVERIFY(m_model->flags(m_model->index(0, 0, a)) & Qt::ItemIsEnabled);
    // Row 1, the boundary conditions, gathers three of the model's groups under one table, each
    // kept by its kind.
    auto *ui = qobject_cast<ProjectTreeModelUiItem *>(m_model->getItem(m_model->index(1, 0, a)));
    QVERIFY(ui && ui->hasTag(QStringLiteral("ModelInput")) && ui->hasTag(QStringLiteral("BoundaryConditionsData")));
    QCOMPARE(ui->modelGroups()->groups().keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(ui->modelGroups()->groups().value(1), bmiModelGroup(m_f->root, "A", BmiPaleoBathymetry)->id());
    // Each single table views its one group of the model.
    const QList<std::pair<int, int>> single{{5, BmiPaleoBathymetry}, {6, BmiSurfaceTemperature}, {7, BmiHeatFlow}};
    // Each pair holds the table kind expected and the kind of the one group behind it, in the
    // order of the child rows. For row 0 that is table kind 5 and the `BmiPaleoBathymetry` group.
    for (int row = 0; row < int(single.size()); ++row) {
        auto *sub = qobject_cast<ProjectTreeModelUiItem *>(m_model->getItem(m_model->index(row, 0, m_model->index(1, 0, a))));
        QVERIFY(sub);
        QCOMPARE(sub->tableKind(), single.at(row).first);
        // The whole map is compared, so a single table that also carried its siblings' groups
        // would fail.
        QCOMPARE(sub->modelGroups()->groups(),
                 (QMap<int, PdmId>{{single.at(row).second, bmiModelGroup(m_f->root, "A", single.at(row).second)->id()}}));
        QCOMPARE(sub->modelGroups()->modelName(), QStringLiteral("A"));
    }
    // Set up before the report is written, so that the signal raised by the push is caught.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Writing a successful report stands in for a real run. It is pushed as a command, so it is
    // the third step on the stack, after the two creations.
    PdmuUndoManager::instance()->pushCommand(new CommandModelingReportWrite(
        m_f->root, "A", true, false, QStringLiteral("relatório")));
    QVERIFY(!changed.isEmpty());
    QVERIFY(m_model->flags(output) & Qt::ItemIsEnabled);
    // The model goes with its tables, and comes back by undo.
    m_actions->removeTriggered(actionData(0, {objectAt(a)}), false);
    // `removeTriggered` asks before it removes, and the fixture's dialogs agree to it. The
    // question names the model and says that its data go too.
    QCOMPARE(m_dialogs->asked.last(),
             QStringLiteral("Atenção|Deseja realmente remover o modelo 'A'?\nTodos os dados pertencentes ao modelo também "
                            "serão removidos."));
    QCOMPARE(bmiModelNames(m_f->root), QStringList{"B"});
    QCOMPARE(projectTreeFixtureDump(m_model.get(), root).mid(0, 1), QStringList{"B"});
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QVERIFY(stack->undoText().startsWith(QStringLiteral("- Remoção de objeto(s)")));
    // Three rounds show that undo and redo can be repeated on the same objects. A comes back
    // behind B, so the order of names is B, A and not the order of creation, and it is still
    // marked as run. The last `redo` leaves A removed.
    for (int round = 0; round < 3; ++round) {
        stack->undo();
        QCOMPARE(bmiModelNames(m_f->root), (QStringList{"B", "A"}));
        QVERIFY(model(QStringLiteral("A")).isValid());
        QVERIFY(bmiModelSimulated(m_f->root, "A"));
        stack->redo();
        QVERIFY(!model(QStringLiteral("A")).isValid());
    }
    // Undoing the creations empties the folder.
    stack->undo();
    // Four in all, newest first: the removal, which the last round had redone, the report, the
    // creation of B and that of A.
    stack->undo();
    stack->undo();
    stack->undo();
    QCOMPARE(m_model->rowCount(root), 0);
    QVERIFY(bmiModelNames(m_f->root).isEmpty());
}

// `renamed` is both what `setData` must return and whether an undo step is expected. The rows
// differ in what the new name for A meets: nothing, the name of B, or a rule on names.
void TestProjectTreeBasinModels::renameFromTheTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    // B shown with its well ("B (W)"): its name is taken all the same.
    QTest::addColumn<bool>("wellModel");
    // The warning the refusal shows, after the edit.
    QTest::addColumn<QString>("told");
    const QString taken = QStringLiteral("Erro...|Nome inválido!\nJá existe outro modelo com este mesmo nome para o projeto corrente.");
    QTest::newRow("new name") << "C" << true << false << QString();
    QTest::newRow("taken") << "B" << false << false << taken;
    QTest::newRow("taken by a well's model") << "B" << false << true << taken;
    // "b" meets the existing "B": names that differ only in letter case count as the same.
    QTest::newRow("taken, other letter case") << "b" << false << true << taken;
    QTest::newRow("separator") << "x;y" << false << false
                               << QStringLiteral("Erro...|Nome inválido!\nO nome do modelo não pode conter \";\".");
    QTest::newRow("blank") << "" << false << false << QStringLiteral("Erro...|Nome não pode ser vazio!");
    // Keeping the name is no error and no change: `setData` returns false, nothing is pushed and
    // no message is shown.
    QTest::newRow("its own name") << "A" << false << false << QString();
}

// Renames A beside B through the tree's own editing path, `setData`, not through an action. A
// refused name must leave both the project and the tree as they were.
void TestProjectTreeBasinModels::renameFromTheTree()
{
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    QFETCH(bool, wellModel);
    QFETCH(QString, told);
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    if (wellModel) {
        // Row 0 would be "-- Nenhum --", so 1 gives B the first well and its text becomes "B
        // (...)".
        m_dialogs->choose = 1;
        m_actions->associateModelTriggered(actionData(0x10, {objectAt(model(QStringLiteral("B")))}), false);
        // Its editor edits the name, not the text with its well.
        const QModelIndex folder = projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos"));
        const QModelIndex b = m_model->index(1, 0, folder);
        QVERIFY(b.data(Qt::DisplayRole).toString().startsWith(QStringLiteral("B (")));
        QCOMPARE(b.data(Qt::EditRole).toString(), QStringLiteral("B"));
    }
    // Leaves only what the rename itself shows to be compared below.
    m_dialogs->shown.clear();
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Two steps after the creations, three when B was given a well, so the test compares with this
    // count and not with a fixed number.
    const int before = stack->count();
    const QString subTable = QStringLiteral("/Entrada: Calibração/Temperatura no poço");
    // Walking this path makes the tree build the table and its single tables before the rename, so
    // that the check further down is on items that had to follow it.
    QVERIFY(model(QStringLiteral("A") + subTable).isValid());
    QCOMPARE(m_model->setData(model(QStringLiteral("A")), name, Qt::EditRole), renamed);
    // Told once the edit has returned.
    QTest::qWait(0);
    QCOMPARE(m_dialogs->shown, told.isEmpty() ? QStringList() : QStringList{told});
    // A refused name pushes nothing.
    QCOMPARE(stack->count(), before + (renamed ? 1 : 0));
    // A renamed model keeps its place: C stands first, where A was.
    QCOMPARE(bmiModelNames(m_f->root), (QStringList{renamed ? name : QStringLiteral("A"), "B"}));
    QVERIFY(model(renamed ? name : QStringLiteral("A")).isValid());
    if (!renamed)
        return;
    // The single tables below a table follow the new name too.
    auto *sub = qobject_cast<ProjectTreeModelUiItem *>(m_model->getItem(model(name + subTable)));
    QVERIFY(sub);
    // The groups object below a single table carries the model's name itself, so it must change
    // along with the model's row.
    QCOMPARE(sub->modelGroups()->modelName(), name);
    // The ending "_C" is written out because "new name" is the only row that gets this far.
    // Another accepted name in the data would need this text built from `name`.
    QCOMPARE(bmiModelGroup(m_f->root, name, BmiStratigraphy)->name(), QStringLiteral("Modeling_Stratigraphic_Data_C"));
    stack->undo();
    QVERIFY(model(QStringLiteral("A")).isValid());
    stack->redo();
    QVERIFY(model(name).isValid());
}

// One association is one undo step, and choosing the well already set is none. The choice is made
// in a list whose first row means no well.
void TestProjectTreeBasinModels::associateWithAWell()
{
    m_dialogs->answers = {QStringLiteral("A")};
    m_actions->createModelTriggered(QtActionData(), false);
    const auto object = objectAt(model(QStringLiteral("A")));
    m_dialogs->choose = 1;
    m_actions->associateModelTriggered(actionData(0x10, {object}), false);
    QCOMPARE(m_dialogs->lastItems.first(), QStringLiteral("-- Nenhum --"));
    // A has no well yet, and the list still opens on the first well and not on the row for none.
    QCOMPARE(m_dialogs->preselected, 1);
    const QString well = m_dialogs->lastItems.at(1);
    // The model's text now carries the well, so the path to it does too.
    QVERIFY(model(QStringLiteral("A (%1)").arg(well)).isValid());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // One step for the creation and one for the association.
    QCOMPARE(stack->count(), 2);
    // The same well again: nothing to do, nothing pushed.
    m_actions->associateModelTriggered(actionData(0x10, {object}), false);
    QCOMPARE(stack->count(), 2);
    stack->undo();
    QVERIFY(model(QStringLiteral("A")).isValid());
    // Undo must take the attribute away, not leave an empty value behind: the variant is invalid.
    QVERIFY(!bmiModelAttribute(m_f->root, "A", "WellId").isValid());
}

// Members are tracked in two places, the project's list for the Multi-1D model and the rows below
// its tree item. Most steps check both, as either could be left behind by an undo or a removal.
void TestProjectTreeBasinModels::multiModels()
{
    // Answers are used in order: two for the models, the third for the Multi-1D model.
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Norte")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createMultiModelTriggered(QtActionData(), false);
    const QModelIndex norte = projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos Multi-1D/Norte"));
    QVERIFY(norte.isValid());
    QCOMPARE(m_model->rowCount(norte), 0);
    // The list offers the models as A, B, so these flags make B the only member.
    m_dialogs->checks = {false, true};
    m_actions->selectMultiModelsTriggered(actionData(0x20, {objectAt(norte)}), false);
    QCOMPARE(m_dialogs->lastItems, (QStringList{"A", "B"}));
    QCOMPARE(bmiModelNamesOf(m_f->root, "Norte"), QStringList{"B"});
    QCOMPARE(projectTreeFixtureDump(m_model.get(), norte), QStringList{"B"});
    // A member shown under a Multi-1D model has no tables of its own there.
    QVERIFY(!m_model->hasChildren(m_model->index(0, 0, norte)));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Undoes the choice of members alone, as that was the last step. Norte itself stays, with no
    // rows.
    stack->undo();
    QCOMPARE(m_model->rowCount(norte), 0);
    stack->redo();
    // Removing a member drops it from the Multi-1D model; undo puts it back.
    m_actions->removeTriggered(actionData(0, {objectAt(model(QStringLiteral("B")))}), false);
    QVERIFY(bmiModelNamesOf(m_f->root, "Norte").isEmpty());
    QCOMPARE(m_model->rowCount(norte), 0);
    // A single undo brings back both the model B and its place in Norte, so the removal and the
    // loss of membership are one step.
    stack->undo();
    QCOMPARE(projectTreeFixtureDump(m_model.get(), norte), QStringList{"B"});
    // The Multi-1D model itself goes and comes back with its members.
    m_actions->removeTriggered(actionData(0, {objectAt(norte)}), false);
    QVERIFY(bmiMultiModelNames(m_f->root).isEmpty());
    QVERIFY(!projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos Multi-1D/Norte")).isValid());
    stack->undo();
    // Members are kept by the project's data, so this checks more than that the folder shows Norte
    // again.
    QCOMPARE(bmiModelNamesOf(m_f->root, "Norte"), QStringList{"B"});
    QVERIFY(projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos Multi-1D/Norte")).isValid());
}

// The rows show the order of the checks, as each one gets past those before it. With two members
// nothing else is reported, though they have no well either. With three members and no wells, only
// the first, A, is named. With wells set, all models not run are named together.
void TestProjectTreeBasinModels::mapChecks_data()
{
    QTest::addColumn<QList<bool>>("members");
    QTest::addColumn<bool>("wells");
    QTest::addColumn<QString>("warning");
    QTest::newRow("two models") << QList<bool>{true, true, false} << false
                                << "Aviso|Erro no modelo Multi-1D 'Norte': somente 2 modelo(s) encontrado(s).\n"
                                   "Precisa de pelo menos 3 modelos para gerar um mapa.";
    QTest::newRow("a model without a well")
        << QList<bool>{true, true, true} << false
        << "Aviso|Erro no modelo Multi-1D 'Norte': o modelo A não possui poço associado.";
    QTest::newRow("models not run")
        << QList<bool>{true, true, true} << true
        << "Aviso|Os modelos A, B, C do modelo Multi-1D Norte não foram executados com sucesso. Todos os modelos "
           "devem ter sido executados para configurar os mapas";
}

// Creates A, B and C and a Multi-1D model, chooses its members, then asks for its maps. Each row
// must end in exactly one warning and no undo step.
void TestProjectTreeBasinModels::mapChecks()
{
    QFETCH(QList<bool>, members);
    QFETCH(bool, wells);
    QFETCH(QString, warning);
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Norte")};
    for (int i = 0; i < 3; ++i)
        m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createMultiModelTriggered(QtActionData(), false);
    if (wells) {
        // Three wells apart, one per model.
        PdmSharedWell w3 = m_f->project->dataManager()->createShared(new PdmWell());
        // The test uses the fixture's two wells `w1` and `w2`, so a third is made to give each
        // model its own.
        w3->setName(QStringLiteral("W3"));
        m_f->root->addWell(PdmWellHandle(w3));
        const QList<PdmSharedWell> list{m_f->w1, m_f->w2, w3};
        for (int i = 0; i < 3; ++i) {
            // For i = 0, 1, 2 this gives (0, 0), (10, 0) and (0, 10): three separate points that
            // do not lie on one line.
            list.at(i)->setPos(10.0 * (i % 2), 10.0 * (i / 2));
            // Set straight in the project, without the well dialog, so `choose` can stay at its
            // cancelling value.
            bmiSetModelWell(m_f->root, QStringList{"A", "B", "C"}.at(i), list.at(i));
        }
    }
    const QModelIndex norte = projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos Multi-1D/Norte"));
    m_dialogs->checks = members;
    m_actions->selectMultiModelsTriggered(actionData(0x20, {objectAt(norte)}), false);
    // Taken after all the preparation, so only a step pushed by the map action could change it.
    const int steps = PdmuUndoManager::instance()->undoStack()->count();
    m_dialogs->shown.clear();
    m_actions->configureMultiMapsTriggered(actionData(0x20, {objectAt(norte)}), false);
    QCOMPARE(m_dialogs->shown, QStringList{warning});
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), steps);
}

// Running is refused in two ways: with a well selected in place of a model, and with no model in
// the project at all. Both only show a message, so the stack stays empty.
void TestProjectTreeBasinModels::runNeedsModels()
{
    m_actions->executeModelTriggered(actionData(0x1, {m_f->w1}), false);
    QCOMPARE(m_dialogs->shown, QStringList{"Aviso:|Por favor selecione na árvore de projeto\no(s) modelo(s) a ser(em) "
                                           "executado(s)."});
    m_actions->executeAllModelsTriggered(QtActionData(), false);
    // `shown` still holds the first message, so only the last one is compared.
    QCOMPARE(m_dialogs->shown.last(), QStringLiteral("Aviso:|Execução inválida."));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// A step is written "model:button:source", the last part only where a model is picked:
// "A:modelRb:B" makes A's table follow B.
void TestProjectTreeBasinModels::synchronizeInput_data()
{
    // Each step: on the calibration table of A or B, the radio button pressed (or "cancel"),
    // the model chosen. After the steps: the undo entries, A's sources and the table's tool tip.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("pushed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("sourceOfA");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("cancelled") << QStringList{"A:cancel"} << 0 << QString() << QString() << QString();
    // The log `RO1` feeds only the vitrinite curve. The borehole temperature is left without a
    // source, which is why the tool tip says "parcialmente".
    QTest::newRow("from the well's logs")
        << QStringList{"A:logRb"} << 1 << QString() << "RO1"
        << "Sincronizado parcialmente a partir da curva RO1";
    QTest::newRow("from another model") << QStringList{"A:modelRb:B"} << 1 << QString() << "B"
                                        << "Sincronizado a partir do modelo B";
    // Starting and ending are separate steps, so two entries are on the stack although A is left
    // as it began.
    QTest::newRow("ended") << QStringList{"A:modelRb:B", "A:desyncRb"} << 2 << QString() << QString() << QString();
    QTest::newRow("nothing to end") << QStringList{"A:desyncRb"} << 0 << QString() << QString() << QString();
    // B already follows A: A cannot follow B; nothing of the refused step remains.
    QTest::newRow("loop refused") << QStringList{"B:modelRb:A", "A:modelRb:B"} << 1
                                  << "Aviso|A sincronização não pode ser estabelecida pois criaria um ciclo." << QString()
                                  << QString();
}

// Drives the real dialog and then compares three things: the source recorded on A's groups, the
// links held by the sync manager, and the tool tip of the tree row. They have to agree after the
// steps, after each redo and on a newly built tree.
void TestProjectTreeBasinModels::synchronizeInput()
{
    QFETCH(QStringList, steps);
    QFETCH(int, pushed);
    QFETCH(QString, warning);
    QFETCH(QString, sourceOfA);
    QFETCH(QString, toolTip);

    PdmDataManager *dm = m_f->dm;
    for (const char *tag : {"ro", "wtep"}) {
        // Only semantics the manager does not know yet are added, so the test does not depend on
        // what the fixture has registered.
        if (!dm->semanticManager()->semanticByTag(QString::fromLatin1(tag)))
            dm->addSemantic(new PdmSemantic(QString::fromLatin1(tag), PdmSemantic::Number, QString::fromLatin1(tag),
                                            false, false, 1, PdmId()));
    }
    m_f->w1->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    m_f->w1->setBathymetry(100.0, Unit(QStringLiteral("m")));
    // From 1000 to 1200 by 100 makes three samples, at 1000, 1100 and 1200, which matches the
    // three values given to `RO1` below.
    const PdmSharedCurveGroup logs = projectTreeFixtureGroup(dm, m_f->w1, QStringLiteral("Ro"), PdmIndex::NumericKind,
                                                             1000.0, 1200.0, 100.0);
    projectTreeFixtureNumericCurves(dm, logs, {QStringLiteral("RO1")}, QStringLiteral("%"));
    const PdmSharedCurve ro1 = logs->curve(QStringLiteral("RO1"));
    ro1->setSemantic(dm->semanticManager()->semanticByTag(QStringLiteral("ro")));
    qobject_cast<PdmNumericCurve *>(ro1.data())->setData(QVector<double>{0.5, 0.6, 0.7});
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")})
        bmiSetModelWell(m_f->root, name, m_f->w1);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Counted after the models and wells are in place, so `pushed` covers the synchronise steps
    // alone.
    const int before = stack->count();
    // Finds the table by its text among the model's rows, so it does not depend on the row's
    // number. Both models are on `w1`, so their text carries its name. An invalid index is
    // returned if no row matches.
    const auto calibration = [this](const QString &name) {
        const QModelIndex item = model(QStringLiteral("%1 (%2)").arg(name, m_f->w1->name()));
        for (int row = 0; row < m_model->rowCount(item); ++row) {
            const QModelIndex child = m_model->index(row, 0, item);
            if (child.data().toString() == QStringLiteral("Entrada: Calibração"))
                return child;
        }
        return QModelIndex();
    };
    const QList<int> kinds{BmiVitrinite, BmiBoreholeTemperature};
    // Reads the recorded sources of A, always vitrinite first and borehole temperature second. An
    // attribute that is not set gives an empty text.
    const auto masters = [this, &kinds] {
        QStringList ids;
        for (int kind : kinds)
            ids << bmiModelGroup(m_f->root, QStringLiteral("A"), kind)->objectAttribute("Modeling::MasterId").toString();
        return ids;
    };
    // The state before any step, used later as the expected result wherever A must end up with no
    // source.
    const QStringList unsynced = masters();
    QVERIFY(calibration(QStringLiteral("A")).isValid());

    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(':'));
        // A new script for each step, filled before the action is triggered, because the dialog is
        // modal and the call returns only after it has been closed.
        DialogScript script;
        // `parts` is captured by value, so the function owns what it needs when the dialog opens.
        script.push([parts](QDialog *dialog) {
            if (parts.at(1) == QLatin1String("cancel")) {
                dialog->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
                return;
            }
            dialog->findChild<QRadioButton *>(parts.at(1))->click();
            if (parts.size() > 2) {
                auto *box = dialog->findChild<QComboBox *>(QStringLiteral("modelCmb"));
                // Picks the source by its text, so the order of the models in the box does not
                // matter.
                box->setCurrentIndex(box->findText(parts.at(2)));
            }
            dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        });
        // The table is looked up again for each step, as the steps may be on A or on B.
        const QModelIndex table = calibration(parts.at(0));
        m_actions->synchronizeModelTriggered(actionData(0, {objectAt(table)}), false);
        // Exactly one dialog of this class must have opened. This also proves that the scripted
        // clicks were made, which matters most in the rows where nothing is expected to change.
        QCOMPARE(script.seen(), QStringList{"BmiSynchronizeInputDlg"});
    }
    QCOMPARE(stack->count() - before, pushed);
    QCOMPARE(m_dialogs->shown, warning.isEmpty() ? QStringList() : QStringList{warning});
    if (pushed > 0)
        QCOMPARE(stack->undoText(), QStringLiteral("- Sincronização de entrada do modelo"));
    const QModelIndex table = calibration(QStringLiteral("A"));
    QCOMPARE(table.data(Qt::ToolTipRole).toString(), toolTip);

    // From here on the manager's live links are checked beside the recorded text, since one could
    // be right without the other.
    PdmSyncManager *sync = m_f->project->syncManager();
    const PdmSharedCurve ro = bmiModelGroup(m_f->root, QStringLiteral("A"), BmiVitrinite)->curve(QStringLiteral("Ro"));
    const PdmSharedCurve bht =
        bmiModelGroup(m_f->root, QStringLiteral("A"), BmiBoreholeTemperature)->curve(QStringLiteral("BHT"));
    QStringList expected;
    // A log is recorded as "well;group;curve", three ids, on the vitrinite group only. A model as
    // source is recorded by one id per group, and both groups have one.
    if (sourceOfA == QLatin1String("RO1")) {
        expected = QStringList{QStringLiteral("%1;%2;%3").arg(m_f->w1->id().toString(), logs->id().toString(),
                                                              ro1->id().toString()),
                               QString()};
        QCOMPARE(sync->masterCurve(ro), ro1);
        QVERIFY(!sync->masterCurve(bht));
    } else if (sourceOfA == QLatin1String("B")) {
        for (int kind : kinds)
            expected << bmiModelGroup(m_f->root, QStringLiteral("B"), kind)->id().toString();
        QCOMPARE(sync->masterCurve(ro),
                 bmiModelGroup(m_f->root, QStringLiteral("B"), BmiVitrinite)->curve(QStringLiteral("Ro")));
        QCOMPARE(sync->masterCurve(bht),
                 bmiModelGroup(m_f->root, QStringLiteral("B"), BmiBoreholeTemperature)->curve(QStringLiteral("BHT")));
    } else {
        expected = unsynced;
        QVERIFY(!sync->masterCurve(ro) && !sync->masterCurve(bht));
    }
    QCOMPARE(masters(), expected);
    // Undone and done again, thrice: one step each way.
    if (pushed == 0)
        return;
    // Each round ends with a redo, so the state after the loop is that of the finished steps,
    // which the part below starts from.
    for (int round = 0; round < 3; ++round) {
        stack->undo();
        // Only where a single step was made does one undo lead back to the unsynchronised state.
        // In "ended", for instance, it leads back to A following B.
        if (pushed == 1 && steps.size() == 1) {
            QCOMPARE(masters(), unsynced);
            QVERIFY(!sync->masterCurve(ro) && !sync->masterCurve(bht));
            QCOMPARE(table.data(Qt::ToolTipRole).toString(), QString());
        }
        stack->redo();
        QCOMPARE(masters(), expected);
        QCOMPARE(table.data(Qt::ToolTipRole).toString(), toolTip);
    }
    // The manager keeps its registrations in memory only: a tree built on the reopened project
    // follows the recorded sources again.
    if (!sourceOfA.isEmpty()) {
        // Drops the live links while the recorded attributes stay, which is the state of a project
        // just opened.
        for (const PdmSharedCurve &curve : {ro, bht})
            sync->desynchronize(curve);
        // The tester goes first, because the assignment below destroys the model it watches.
        m_tester.reset();
        m_model = std::make_unique<ProjectTreeModel>(m_f->project.get(), nullptr, nullptr, nullptr, false);
        QVERIFY(calibration(QStringLiteral("A")).isValid());
        QVERIFY(sync->masterCurve(ro));
        // With `RO1` as source the temperature has no master. With B as source it has one, and it
        // must be found again as well.
        QCOMPARE(!sync->masterCurve(bht), sourceOfA == QLatin1String("RO1"));
        QCOMPARE(masters(), expected);
    }
}

// The icon appears only when every group of an input table has a source, while the tool tip
// already appears with one. The calibration table has two groups, so one followed gives a tool tip
// alone.
void TestProjectTreeBasinModels::synchronisedTableLooks_data()
{
    // A table of A, the kinds of A's groups that follow B's, then the row's icon and tool tip.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("followed");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("input, none") << "Entrada: Calibração" << QList<int>() << false << QString();
    QTest::newRow("input, partly") << "Entrada: Calibração" << QList<int>{BmiVitrinite} << false
                                   << "Sincronizado parcialmente a partir do modelo B";
    QTest::newRow("input, fully") << "Entrada: Calibração" << QList<int>{BmiVitrinite, BmiBoreholeTemperature}
                                  << true << "Sincronizado a partir do modelo B";
    // This table has a single group, so following one is already following in full.
    QTest::newRow("input, one group") << "Entrada: Estratigrafia" << QList<int>{BmiStratigraphy} << true
                                      << "Sincronizado a partir do modelo B";
    // Output tables show neither sign, even if groups they read have a source.
    QTest::newRow("output") << "Saída: Temperatura"
                            << QList<int>{BmiLayerOutput, BmiGeohistoryOutput, BmiBoreholeTemperature} << false
                            << QString();
}

// Writes the source attributes straight on the groups, without the action or its dialog. The tree
// can then learn of them only from the change in the project, and the test checks that it does.
void TestProjectTreeBasinModels::synchronisedTableLooks()
{
    QFETCH(QString, table);
    QFETCH(QList<int>, followed);
    QFETCH(bool, icon);
    QFETCH(QString, toolTip);

    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    const QModelIndex index = model(QStringLiteral("A/") + table);
    QVERIFY(index.isValid());
    // Kept as a persistent index so that it still names the same row if the tree's rows move.
    QPersistentModelIndex row(index);
    const QString masterKey = QStringLiteral("Modeling::MasterId");
    // Looks only at the first index of each `dataChanged`. A signal for a range that starts at an
    // earlier row would not count as a refresh of this one.
    const auto refreshed = [&row](const QSignalSpy &spy) {
        for (const QList<QVariant> &args : spy) {
            if (args.at(0).toModelIndex() == row)
                return true;
        }
        return false;
    };
    QSignalSpy spy(m_model.get(), &QAbstractItemModel::dataChanged);
    // As the synchronise action writes it: the source group's identity.
    for (int kind : followed) {
        const PdmSharedCurveGroup source = bmiModelGroup(m_f->root, QStringLiteral("B"), kind);
        QVERIFY(bmiModelGroup(m_f->root, QStringLiteral("A"), kind)->addObjectAttribute(masterKey, source->id().toString()));
    }
    // Only input tables must be refreshed when a source changes. For an output table the test asks
    // just that its look stays plain.
    const bool input = ProjectTreeModelUiItem::tableIsInput(
        static_cast<ProjectTreeModelUiItem *>(m_model->getItem(row))->tableKind());
    if (input && !followed.isEmpty())
        QVERIFY(refreshed(spy));

    const QVariant decoration = row.data(Qt::DecorationRole);
    QCOMPARE(decoration.isValid(), icon);
    if (icon) {
        const QString path = QStringLiteral(":/projectTree/icons/projectTreeSynchronizedItem.png");
        // Guards the comparison below: if the resource were not loaded, both pixmaps would be
        // empty and would compare equal.
        QCOMPARE(QImage(path).size(), QSize(16, 16));
        // Icons have no comparison of their own, so the drawn pixels are compared.
        QCOMPARE(qvariant_cast<QIcon>(decoration).pixmap(16, 16).toImage(), QIcon(path).pixmap(16, 16).toImage());
    }
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), toolTip);

    // A tree built on the project as it stands looks the same and follows the groups too.
    m_tester.reset();
    m_model = std::make_unique<ProjectTreeModel>(m_f->project.get(), nullptr, nullptr, nullptr, false);
    // The old index became invalid with its model, so the row is looked up in the new one.
    row = model(QStringLiteral("A/") + table);
    QVERIFY(row.isValid());
    QCOMPARE(row.data(Qt::DecorationRole).isValid(), icon);
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), toolTip);

    // A source dropped: the row is refreshed and no longer shows the icon.
    if (followed.isEmpty())
        return;
    // The first spy watched the model that has been replaced, so the new one needs its own.
    QSignalSpy dropped(m_model.get(), &QAbstractItemModel::dataChanged);
    // Drops one source out of those set. With both calibration groups followed, one is left and
    // the tool tip turns to "parcialmente". With just one followed, nothing is left and it becomes
    // empty.
    bmiModelGroup(m_f->root, QStringLiteral("A"), followed.first())->removeObjectAttribute(masterKey);
    if (input)
        QVERIFY(refreshed(dropped));
    QVERIFY(!row.data(Qt::DecorationRole).isValid());
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), input && followed.size() > 1
                                                       ? QStringLiteral("Sincronizado parcialmente a partir do modelo B")
                                                       : QString());
}

// Plays the chooser through to OK, takes the id it returns and looks the object up after the
// chooser has closed. It then checks that the object is let go again and not kept for good.
void TestProjectTreeBasinModels::chosenModelOutlivesTheChooser()
{
    // A model picked in the data chooser is an object of the chooser's own tree: the display or
    // page asked for is built after the chooser has gone, and must still find it.
    m_dialogs->answers = {QStringLiteral("A")};
    m_actions->createModelTriggered(QtActionData(), false);
    ModalAnswerer answerer(ModalAnswerer::RejectDialogs);
    // The handler stands in for the user: it selects A and presses OK. If either widget is missing
    // it rejects the dialog, so the test fails on the size of the result and does not hang.
    answerer.dialogHandler = [](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("dataTree"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okBtn"));
        if (!tree || !ok)
            return dialog->reject();
        // The chooser has its own tree model, so the path is walked there and not in `m_model`.
        tree->setCurrentIndex(projectTreeFixturePath(tree->model(), QStringLiteral("Modelos/A")));
        ok->click();
    };
    const QVariantList chosen = DisplayDataSelector::current()->selectDisplayData(
        m_f->project.get(), QStringLiteral("AnalysisTemperatureDisplay"), nullptr);
    // The third of the three values is the id of the picked object, which is read below.
    QCOMPARE(chosen.size(), 3);
    // A weak pointer lets the test see the object go without keeping it alive itself.
    QWeakPointer<BmiMain::SessionModelGroups> weak;
    {
        // The strong pointer lives only inside this block. Held any longer, it would itself keep
        // the object alive and the wait below would fail.
        const auto model = m_f->dm->typedObject<BmiMain::SessionModelGroups>(chosen.at(2).value<PdmId>());
        QVERIFY(model);
        QCOMPARE(model->modelName(), QStringLiteral("A"));
        weak = model;
    }
    // Kept only until the event loop runs again.
    QTRY_VERIFY(!weak.toStrongRef());
}

// The test class is declared in a source file, so the moc output has to be included below for its
// slots and meta-object to be built.
QTEST_MAIN(TestProjectTreeBasinModels)
#include "tst_projectTreeBasinModels.moc"
