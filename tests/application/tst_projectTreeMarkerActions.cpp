// The project tree's marker and layer actions: "Gerar camadas" on a marker type under a well,
// and "Criar..." on the "Marcadores" and "Camadas" folders through the creation dialog; each one
// undo step that the tree follows.
#include "dataActions.h"
#include "displayOrg.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "modalAnswerer.h"
#include "pdmLayerManager.h"
#include "pdmMarkerCreationDlg.h"
#include "pdmMarkerManager.h"
#include "pdmuUndoManager.h"
#include "projectTree.h"
#include "projectTreeDock.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoCommand>
#include <QTest>

class TestProjectTreeMarkerActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void generatesLayersFromMarkers();
    void createsFromTheFolders_data();
    void createsFromTheFolders();

private:
    QModelIndex path(const QString &text) const;
    void select(const QString &path);
    void trigger(const char *formAction, const char *slot);

    TestSettingsSandbox m_settings;
    std::unique_ptr<ProjectTreeFixture> m_fixture;
    std::unique_ptr<DisplayOrgManager> m_organiser;
    DisplayOrgPendingKind m_pendingKind{nullptr};
    DisplayOrgPendingTemplate m_pendingTemplate;
    std::unique_ptr<DisplayOrgTab> m_tab;
    std::unique_ptr<ProjectTreeDock> m_dock;
    PdmMarkerManager *m_markers = nullptr;
};

void TestProjectTreeMarkerActions::initTestCase()
{
    QVERIFY(m_settings.holdsStore());
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestProjectTreeMarkerActions::init()
{
    m_fixture = buildProjectTreeFixture(false);
    m_markers = m_fixture->project->markerManager();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_fixture->root, m_fixture->dm, nullptr, &message), qPrintable(message));
    m_organiser = std::make_unique<DisplayOrgManager>();
    // The shipped display types need their classes registered before the file loads.
    for (const QString &className : DisplayOrgPendingKind::classNames())
        m_organiser->registerType(className, &m_pendingKind);
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        m_organiser->registerTemplateInterface(className, &m_pendingTemplate);
    QVERIFY2(m_organiser->loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua")}, message),
             qPrintable(message));
    m_tab = std::make_unique<DisplayOrgTab>(m_organiser.get());
    m_dock = std::make_unique<ProjectTreeDock>(m_tab.get());
    m_dock->setProject(m_fixture->project.get());
}

void TestProjectTreeMarkerActions::cleanup()
{
    m_dock.reset();
    m_tab.reset();
    m_organiser.reset();
    PdmuUndoManager::instance()->clear();
    m_fixture.reset();
}

QModelIndex TestProjectTreeMarkerActions::path(const QString &text) const
{
    return projectTreeFixturePath(m_dock->tree()->model(), text);
}

void TestProjectTreeMarkerActions::select(const QString &text)
{
    QItemSelectionModel *selection = m_dock->tree()->selectionModel();
    selection->clear();
    selection->select(path(text), QItemSelectionModel::Select);
    selection->setCurrentIndex(path(text), QItemSelectionModel::NoUpdate);
}

void TestProjectTreeMarkerActions::trigger(const char *formAction, const char *slot)
{
    m_dock->dataActions()->paramAction(m_dock->formAction(QString::fromLatin1(formAction)), m_dock.get(), slot)->trigger();
}

// The Part's example: M1 1000, M2 1200, M3 1100 in W1 give "M1-M3" and "M3-M2" of type
// "Camadas geradas", one undo step, shown in the tree.
void TestProjectTreeMarkerActions::generatesLayersFromMarkers()
{
    QStringList keys{QString(), QString(), QString()};
    QVERIFY(m_markers->createMarkers({"M1", "M2", "M3"}, m_fixture->w1, {1000.0, 1200.0, 1100.0}, Unit("m"), 4,
                                     "Topo", {}, &keys));
    select(QString::fromUtf8("Poços/W1/Marcadores/Topo"));
    QVERIFY(path(QString::fromUtf8("Poços/W1/Marcadores/Topo")).isValid());
    trigger("layersFromMarkesAct", SLOT(layersFromMarkersTriggered(QtActionData, bool)));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QString::fromUtf8("- Geração de camadas"));
    QVERIFY(path("Camadas/Camadas geradas/M1-M3").isValid());
    QVERIFY(path("Camadas/Camadas geradas/M3-M2").isValid());
    const PdmSharedLayer layer = m_markers->layerManager()->layerByName("M1-M3");
    QCOMPARE(layer->topMarkerKey(), keys.at(0));
    QCOMPARE(layer->bottomMarkerKey(), keys.at(2));
    stack->undo();
    QVERIFY(m_markers->layerManager()->keys().isEmpty());
    QVERIFY(!path("Camadas/Camadas geradas").isValid());
    // At project level the type names no well: nothing is generated.
    select("Marcadores/Topo");
    trigger("layersFromMarkesAct", SLOT(layersFromMarkersTriggered(QtActionData, bool)));
    QCOMPARE(stack->index(), 0);
}

void TestProjectTreeMarkerActions::createsFromTheFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("marker") << "Marcadores" << false << "Criar marcador" << QString::fromUtf8("- Criação de um marcador")
                            << "Marcadores/Novo tipo/Novo";
    QTest::newRow("layer") << "Camadas" << false << "Criar camada" << QString::fromUtf8("- Criação de camada")
                           << "Camadas/Novo tipo/Novo";
    QTest::newRow("layer with automatic markers")
        << "Camadas" << true << "Criar camada" << QString::fromUtf8("- Criação de camada")
        << QString::fromUtf8("Marcadores/Marcadores automáticos/Novo_Topo");
}

void TestProjectTreeMarkerActions::createsFromTheFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, tick);
    QFETCH(QString, title);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QSettings().setValue(PdmMarkerCreationDlg::autoMarkerKey(), tick);
    ModalAnswerer answerer;
    QStringList titles;
    answerer.dialogHandler = [&titles](QDialog *dialog) {
        auto *creation = qobject_cast<PdmMarkerCreationDlg *>(dialog);
        if (!creation) {
            dialog->reject();
            return;
        }
        titles << creation->windowTitle();
        creation->nameLed->setText(QStringLiteral("Novo"));
        creation->typeCmb->setEditText(QStringLiteral("Novo tipo"));
        creation->okBtn->click();
    };
    select(folder);
    trigger("globalDataCreateSingleAct", SLOT(createSingleTriggered(QtActionData, bool)));
    QCOMPARE(titles, QStringList{title});
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), entry);
    QVERIFY2(path(shown).isValid(), qPrintable(shown));
    stack->undo();
    QVERIFY(!path(shown).isValid());
    QVERIFY(m_markers->keys().isEmpty());
}

QTEST_MAIN(TestProjectTreeMarkerActions)
#include "tst_projectTreeMarkerActions.moc"
