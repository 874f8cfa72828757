// The tree's basin-model folders and their actions: models come, are renamed, attached to a
// well, run (their flags written), grouped in Multi-1D models and go, each change one undo
// step, under a model tester.

#include "bmiCommands.h"
#include "bmiModel.h"
#include "bmiSession.h"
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
#include <QtTest>

namespace {

class TstModelDialogs : public TreeOpsTestDialogs
{
public:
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
    bool checkItems(const QString &title, const QStringList &items, QList<bool> *checked) override
    {
        questions << title;
        lastItems = items;
        if (checks.isEmpty())
            return false;
        *checked = checks;
        return true;
    }

    int choose = -1;
    int preselected = -1;
    QList<bool> checks;
};

} // namespace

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

private:
    QtActionData actionData(int mask, const QList<PdmSharedBaseObject> &objects) const;
    QModelIndex model(const QString &name);
    QSharedPointer<PdmBaseObject> objectAt(const QModelIndex &index) const;

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TstModelDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
    std::unique_ptr<ProjectTreeModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestProjectTreeBasinModels::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestProjectTreeBasinModels::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TstModelDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    m_model = std::make_unique<ProjectTreeModel>(m_f->project.get(), nullptr, nullptr, nullptr, false);
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    PdmuUndoManager::instance()->clear();
}

void TestProjectTreeBasinModels::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_tester.reset();
    m_model.reset();
    m_actions.reset();
    m_dialogs.reset();
    m_f.reset();
}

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

QSharedPointer<PdmBaseObject> TestProjectTreeBasinModels::objectAt(const QModelIndex &index) const
{
    return m_model->getItem(index)->pdmObject();
}

void TestProjectTreeBasinModels::createRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("taken") << "A" << "Aviso:|\nO modelo A já existe no projeto %1\n";
    QTest::newRow("separator") << "a;b" << "Aviso:|O nome do modelo não pode conter \";\".";
    QTest::newRow("blank") << "   " << "Aviso:|O nome do modelo não pode ficar em branco.";
}

void TestProjectTreeBasinModels::createRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    m_dialogs->answers = {QStringLiteral("A")};
    m_actions->createModelTriggered(QtActionData(), false);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    m_dialogs->answers = {name};
    m_actions->createModelTriggered(QtActionData(), false);
    // Refused: a message and no command.
    QCOMPARE(m_dialogs->shown, QStringList{warning.contains(QLatin1String("%1")) ? warning.arg(m_f->root->name()) : warning});
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    QCOMPARE(bmiModelNames(m_f->root), QStringList{"A"});
    // Cancelled: nothing.
    m_actions->createModelTriggered(QtActionData(), false);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
}

void TestProjectTreeBasinModels::modelsComeRunAndGo()
{
    // The folder was opened before the first model came.
    const QModelIndex root = projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos"));
    QVERIFY(root.isValid());
    QCOMPARE(m_model->rowCount(root), 0);
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    QCOMPARE(projectTreeFixtureDump(m_model.get(), root).mid(0, 1), QStringList{"A"});
    const QModelIndex a = model(QStringLiteral("A"));
    QVERIFY(a.isValid());
    QCOMPARE(projectTreeFixtureDump(m_model.get(), a),
             (QStringList{"Entrada: Estratigrafia", "Entrada: Condições de Contorno", "Entrada: Calibração",
                          "Entrada: Nível do mar", "Saida: Geohistória", "Saida: Temperatura", "Saida: Vitrinita",
                          "Saida: Geração", "Saida: Relatório", "Saida: Carta de Eventos"}));
    // An output table is offered once the model has run.
    const QModelIndex output = m_model->index(4, 0, a);
    QVERIFY(!(m_model->flags(output) & Qt::ItemIsEnabled));
    QVERIFY(m_model->flags(m_model->index(0, 0, a)) & Qt::ItemIsEnabled);
    auto *ui = qobject_cast<ProjectTreeModelUiItem *>(m_model->getItem(m_model->index(1, 0, a)));
    QVERIFY(ui && ui->hasTag(QStringLiteral("ModelInput")) && ui->hasTag(QStringLiteral("BoundaryConditionsData")));
    QCOMPARE(ui->modelGroups()->groups().keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(ui->modelGroups()->groups().value(1), bmiModelGroup(m_f->root, "A", BmiPaleoBathymetry)->id());
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    PdmuUndoManager::instance()->pushCommand(new CommandModelingReportWrite(
        bmiModelAttributeGroup(m_f->root, "A"), true, false, QStringLiteral("relatório")));
    QVERIFY(!changed.isEmpty());
    QVERIFY(m_model->flags(output) & Qt::ItemIsEnabled);
    // The model goes with its tables, and comes back by undo.
    m_actions->removeTriggered(actionData(0, {objectAt(a)}), false);
    QCOMPARE(m_dialogs->asked.last(),
             QStringLiteral("Atenção|Deseja realmente remover o modelo 'A'?\nTodos os dados pertencentes ao modelo também "
                            "serão removidos."));
    QCOMPARE(bmiModelNames(m_f->root), QStringList{"B"});
    QCOMPARE(projectTreeFixtureDump(m_model.get(), root).mid(0, 1), QStringList{"B"});
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QVERIFY(stack->undoText().startsWith(QStringLiteral("- Remoção de objeto(s)")));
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
    stack->undo();
    stack->undo();
    stack->undo();
    QCOMPARE(m_model->rowCount(root), 0);
    QVERIFY(bmiModelNames(m_f->root).isEmpty());
}

void TestProjectTreeBasinModels::renameFromTheTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("new name") << "C" << true;
    QTest::newRow("taken") << "B" << false;
    QTest::newRow("separator") << "x;y" << false;
    QTest::newRow("blank") << "" << false;
}

void TestProjectTreeBasinModels::renameFromTheTree()
{
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int before = stack->count();
    QCOMPARE(m_model->setData(model(QStringLiteral("A")), name, Qt::EditRole), renamed);
    // A refused name pushes nothing.
    QCOMPARE(stack->count(), before + (renamed ? 1 : 0));
    QCOMPARE(bmiModelNames(m_f->root), (QStringList{renamed ? name : QStringLiteral("A"), "B"}));
    QVERIFY(model(renamed ? name : QStringLiteral("A")).isValid());
    if (!renamed)
        return;
    QCOMPARE(bmiModelGroup(m_f->root, name, BmiStratigraphy)->name(), QStringLiteral("Modeling_Stratigraphic_Data_C"));
    stack->undo();
    QVERIFY(model(QStringLiteral("A")).isValid());
    stack->redo();
    QVERIFY(model(name).isValid());
}

void TestProjectTreeBasinModels::associateWithAWell()
{
    m_dialogs->answers = {QStringLiteral("A")};
    m_actions->createModelTriggered(QtActionData(), false);
    const auto object = objectAt(model(QStringLiteral("A")));
    m_dialogs->choose = 1;
    m_actions->associateModelTriggered(actionData(0x10, {object}), false);
    QCOMPARE(m_dialogs->lastItems.first(), QStringLiteral("-- Nenhum --"));
    QCOMPARE(m_dialogs->preselected, 1);
    const QString well = m_dialogs->lastItems.at(1);
    QVERIFY(model(QStringLiteral("A (%1)").arg(well)).isValid());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 2);
    // The same well again: nothing to do, nothing pushed.
    m_actions->associateModelTriggered(actionData(0x10, {object}), false);
    QCOMPARE(stack->count(), 2);
    stack->undo();
    QVERIFY(model(QStringLiteral("A")).isValid());
    QVERIFY(!bmiModelAttribute(m_f->root, "A", "WellId").isValid());
}

void TestProjectTreeBasinModels::multiModels()
{
    m_dialogs->answers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Norte")};
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createModelTriggered(QtActionData(), false);
    m_actions->createMultiModelTriggered(QtActionData(), false);
    const QModelIndex norte = projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos Multi-1D/Norte"));
    QVERIFY(norte.isValid());
    QCOMPARE(m_model->rowCount(norte), 0);
    m_dialogs->checks = {false, true};
    m_actions->selectMultiModelsTriggered(actionData(0x20, {objectAt(norte)}), false);
    QCOMPARE(m_dialogs->lastItems, (QStringList{"A", "B"}));
    QCOMPARE(bmiModelNamesOf(m_f->root, "Norte"), QStringList{"B"});
    QCOMPARE(projectTreeFixtureDump(m_model.get(), norte), QStringList{"B"});
    // A member shown under a Multi-1D model has no tables of its own there.
    QVERIFY(!m_model->hasChildren(m_model->index(0, 0, norte)));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(m_model->rowCount(norte), 0);
    stack->redo();
    // Removing a member drops it from the Multi-1D model; undo puts it back.
    m_actions->removeTriggered(actionData(0, {objectAt(model(QStringLiteral("B")))}), false);
    QVERIFY(bmiModelNamesOf(m_f->root, "Norte").isEmpty());
    QCOMPARE(m_model->rowCount(norte), 0);
    stack->undo();
    QCOMPARE(projectTreeFixtureDump(m_model.get(), norte), QStringList{"B"});
    // The Multi-1D model itself goes and comes back with its members.
    m_actions->removeTriggered(actionData(0, {objectAt(norte)}), false);
    QVERIFY(bmiMultiModelNames(m_f->root).isEmpty());
    QVERIFY(!projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos Multi-1D/Norte")).isValid());
    stack->undo();
    QCOMPARE(bmiModelNamesOf(m_f->root, "Norte"), QStringList{"B"});
    QVERIFY(projectTreeFixturePath(m_model.get(), QStringLiteral("Modelos Multi-1D/Norte")).isValid());
}

void TestProjectTreeBasinModels::runNeedsModels()
{
    m_actions->executeModelTriggered(actionData(0x1, {m_f->w1}), false);
    QCOMPARE(m_dialogs->shown, QStringList{"Aviso:|Por favor selecione na árvore de projeto\no(s) modelo(s) a ser(em) "
                                           "executado(s)."});
    m_actions->executeAllModelsTriggered(QtActionData(), false);
    QCOMPARE(m_dialogs->shown.last(), QStringLiteral("Aviso:|Execução inválida."));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

QTEST_MAIN(TestProjectTreeBasinModels)
#include "tst_projectTreeBasinModels.moc"
