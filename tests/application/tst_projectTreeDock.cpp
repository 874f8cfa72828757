// The project tree dock: its context menu for typical selections, the action data, the
// default action, the expansion state, drag decoding and the short data actions.

#include "dataActions.h"
#include "dataItemListCodec.h"
#include "displayDataSelector.h"
#include "displayOrg.h"
#include "displayOrgClipboard.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "modalAnswerer.h"
#include "pdmdb.h"
#include "pdmuUndoManager.h"
#include "projectTree.h"
#include "projectTreeContextMenus.h"
#include "projectTreeDock.h"
#include "projectTreeFixture.h"
#include "projectTreeItem.h"
#include "projectTreeModel.h"
#include "treeTestDialogs.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDropEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

// A provider of another class gets parameter actions of its own.
struct OtherProvider
{
    QtActionData getActionData(QtParamActionBase *) { return QtActionData(); }
};

class TestProjectTreeDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsMenuEntries_data();
    void showsMenuEntries();
    void listsDisplayKindsOncePerTitle();
    void buildsActionData();
    void runsDefaultAction();
    void keepsExpansionState();
    void decodesDrags_data();
    void decodesDrags();
    void dispatchesDataActions_data();
    void dispatchesDataActions();
    void createsZone();
    void selectsDataByReference();
    void sharesParameterActions();
    void routesClipboard();
    void restoresWithoutEvents();
    void expandsEverythingOnce_data();
    void expandsEverythingOnce();
    void keysRenameAndRemove();
    void selectDataOpensTheSelector();

private:
    QModelIndex path(const QString &text) const;
    void select(const QStringList &paths);
    QAction *entry(const QString &text) const;

    std::unique_ptr<ProjectTreeFixture> m_fixture;
    std::unique_ptr<DisplayOrgManager> m_organiser;
    DisplayOrgPendingKind m_pendingKind{nullptr};
    DisplayOrgPendingTemplate m_pendingTemplate;
    std::unique_ptr<DisplayOrgTab> m_tab;
    std::unique_ptr<ProjectTreeDock> m_dock;
};

void TestProjectTreeDock::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestProjectTreeDock::init()
{
    m_fixture = buildProjectTreeFixture(false);
    m_organiser = std::make_unique<DisplayOrgManager>();
    // The classes the program registers before it reads the configuration.
    for (const QString &className : DisplayOrgPendingKind::classNames())
        m_organiser->registerType(className, &m_pendingKind);
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        m_organiser->registerTemplateInterface(className, &m_pendingTemplate);
    QString message;
    QVERIFY2(m_organiser->loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua")}, message), qPrintable(message));
    m_tab = std::make_unique<DisplayOrgTab>(m_organiser.get());
    m_dock = std::make_unique<ProjectTreeDock>(m_tab.get());
    m_dock->setProject(m_fixture->project.get());
}

void TestProjectTreeDock::cleanup()
{
    m_dock.reset();
    m_tab.reset();
    m_organiser.reset();
    PdmuUndoManager::instance()->clear();
    m_fixture.reset();
}

QModelIndex TestProjectTreeDock::path(const QString &text) const
{
    return projectTreeFixturePath(m_dock->tree()->model(), text);
}

void TestProjectTreeDock::select(const QStringList &paths)
{
    QItemSelectionModel *selection = m_dock->tree()->selectionModel();
    selection->clear();
    for (const QString &p : paths)
        selection->select(path(p), QItemSelectionModel::Select);
    if (!paths.isEmpty())
        selection->setCurrentIndex(path(paths.first()), QItemSelectionModel::NoUpdate);
}

// Two entries may share a text ("Importar marcadores..."): the visible one first.
QAction *TestProjectTreeDock::entry(const QString &text) const
{
    QAction *hidden = nullptr;
    for (QAction *action : m_dock->contextMenus()->contextMenu()->actions()) {
        if (action->text() != text)
            continue;
        if (action->isVisible())
            return action;
        hidden = action;
    }
    return hidden;
}

void TestProjectTreeDock::showsMenuEntries_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("hidden");
    const QString gr = QStringLiteral("Poços/W1/RUN1/GR");
    const QString rhob = QStringLiteral("Poços/W1/RUN1/RHOB");
    // No display kind takes a curve with its group: the view entry shows, disabled.
    QTest::newRow("curve and its group") << QStringList{gr, "Poços/W1/RUN1"} << QStringList{"Remover"}
                                         << QStringList{"Visualizar", "Estilo...", "Renomear", "Propriedades..."}
                                         << QStringList{"Agrupar em curva N-dim.", "Gerar template...", "Criar..."};
    QTest::newRow("two numeric curves of one group")
        << QStringList{gr, rhob} << QStringList{"Agrupar em curva N-dim.", "Combinar curvas...", "Visualizar", "Semântica..."}
        << QStringList{"Estilo...", "Renomear", "Mapear litologia..."} << QStringList{"Gerar template..."};
    QTest::newRow("two curves of two groups") << QStringList{gr, "Poços/W1/DEEP/DT"} << QStringList{"Combinar curvas..."}
                                              << QStringList{"Agrupar em curva N-dim.", "Dividir curvas..."} << QStringList();
    QTest::newRow("one numeric curve") << QStringList{gr} << QStringList{"Estilo...", "Renomear", "Propriedades..."}
                                       << QStringList{"Agrupar em curva N-dim.", "Combinar curvas..."} << QStringList();
    QTest::newRow("three curves") << QStringList{gr, rhob, "Poços/W1/RUN1/NPHI"} << QStringList{"Agrupar em curva N-dim."}
                                  << QStringList{"Combinar curvas..."} << QStringList();
    QTest::newRow("lithology curve") << QStringList{"Poços/W1/RUN1/LITH"} << QStringList{"Mapear litologia..."}
                                     << QStringList{"Agrupar em curva N-dim."} << QStringList();
    QTest::newRow("zone folder") << QStringList{"Poços/W1/Zonas petrofísicas"} << QStringList{"Criar..."} << QStringList()
                                 << QStringList{"Visualizar", "Remover", "Propriedades..."};
    QTest::newRow("image folder") << QStringList{"Poços/W1/Imagens"} << QStringList{"Importar Imagem"} << QStringList()
                                  << QStringList{"Visualizar", "Remover", "Criar..."};
    QTest::newRow("well markers") << QStringList{"Poços/W1/Marcadores"} << QStringList{"Importar marcadores..."}
                                  << QStringList() << QStringList{"Remover"};
    QTest::newRow("project markers") << QStringList{"Marcadores"} << QStringList() << QStringList{"Importar marcadores..."}
                                     << QStringList{"Remover"};
    QTest::newRow("group") << QStringList{"Poços/W1/RUN1"} << QStringList{"Gerar template...", "Reamostrar...", "Criar..."}
                           << QStringList() << QStringList{"Agrupar em curva N-dim."};
    QTest::newRow("sequential group") << QStringList{"Poços/W1/RUN2"} << QStringList{"Gerar template..."}
                                      << QStringList{"Reamostrar..."} << QStringList();
}

void TestProjectTreeDock::showsMenuEntries()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, hidden);
    select(selection);
    QMenu *menu = m_dock->contextMenus()->getMenuForCurrentSelection(m_dock->selectedItems());
    QVERIFY(menu);
    for (const QString &text : enabled) {
        QAction *action = entry(text);
        QVERIFY2(action && action->isVisible() && action->isEnabled(), qPrintable(text));
    }
    for (const QString &text : disabled) {
        QAction *action = entry(text);
        QVERIFY2(action && action->isVisible() && !action->isEnabled(), qPrintable(text));
    }
    for (const QString &text : hidden) {
        QAction *action = entry(text);
        QVERIFY2(!action || !action->isVisible(), qPrintable(text));
    }
}

void TestProjectTreeDock::listsDisplayKindsOncePerTitle()
{
    ProjectTreeContextMenus menus(nullptr);
    menus.addDisplayType(QStringLiteral("A"), QStringLiteral("curve"), QStringLiteral("Mesmo"), QString());
    menus.addDisplayType(QStringLiteral("B"), QStringLiteral("curve+"), QStringLiteral("Mesmo"), QString());
    menus.addDisplayType(QStringLiteral("C"), QStringLiteral("well"), QStringLiteral("Outro"), QString());
    menus.addDisplayType(QStringLiteral("D"), QStringLiteral("curves"), QStringLiteral("Ruim"), QString());
    menus.init(m_dock->dataActions(), m_dock.get());
    QStringList titles;
    for (QAction *action : menus.viewMenu()->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"Mesmo", "Outro"}));
    select({QStringLiteral("Poços/W1/RUN1/GR")});
    menus.getMenuForCurrentSelection(m_dock->selectedItems());
    QCOMPARE(menus.viewDisplayType(), QStringLiteral("A"));
    QVERIFY(menus.viewMenu()->actions().first()->isVisible());
    QVERIFY(!menus.viewMenu()->actions().last()->isVisible());
    // Nothing accepts a zone folder: the view action stays but is disabled.
    select({QStringLiteral("Seções")});
    menus.getMenuForCurrentSelection(m_dock->selectedItems());
    QVERIFY(menus.contextMenu()->actions().first()->isVisible());
    QVERIFY(!menus.contextMenu()->actions().first()->isEnabled());
    QVERIFY(!menus.getMenuForCurrentSelection({}));
}

void TestProjectTreeDock::buildsActionData()
{
    select({QStringLiteral("Poços/W1/RUN1/RHOB"), QStringLiteral("Poços/W1/RUN1/GR")});
    QtParamActionBase *properties = m_dock->dataActions()->paramAction(
        m_dock->formAction(QStringLiteral("globalDataPropertiesAct")), m_dock.get(), SLOT(propertiesTriggered(QtActionData, bool)));
    const QtActionData plain = m_dock->getActionData(properties);
    QCOMPARE(plain.source, m_dock.get());
    QCOMPARE(plain.parameters.size(), 3);
    QCOMPARE(plain.parameters.at(0).toInt(), 0x8);
    QCOMPARE(plain.parameters.at(1).value<PdmId>(), m_fixture->run1->curve(QStringLiteral("GR"))->id());
    m_dock->contextMenus()->getMenuForCurrentSelection(m_dock->selectedItems());
    auto *view = static_cast<QtParamActionBase *>(m_dock->contextMenus()->contextMenu()->actions().first());
    const QtActionData viewData = m_dock->getActionData(view);
    QCOMPARE(viewData.parameters.size(), 4);
    QCOMPARE(viewData.parameters.at(0).toString(), QStringLiteral("WellDisplay"));
    QCOMPARE(viewData.parameters.at(1).toInt(), 0x8);
}

void TestProjectTreeDock::runsDefaultAction()
{
    select({QStringLiteral("Poços/W1/RUN1/GR")});
    const int pages = m_tab->count();
    m_dock->execDefaultAction(path(QStringLiteral("Poços/W1/RUN1/GR")));
    QCOMPARE(m_tab->count(), pages + 1);
    QCOMPARE(DisplayOrgTab::displayType(m_tab->widget(m_tab->count() - 1)), QStringLiteral("WellDisplay"));
    select({QStringLiteral("Poços/W1/RUN1/GR"), QStringLiteral("Poços/W1/RUN1/RHOB")});
    m_dock->execDefaultAction(path(QStringLiteral("Poços/W1/RUN1/GR")));
    QCOMPARE(m_tab->count(), pages + 1);
    select({QStringLiteral("Poços/W1")});
    m_dock->execDefaultAction(path(QStringLiteral("Poços/W1")));
    QCOMPARE(m_tab->count(), pages + 1);
    select({QStringLiteral("Poços/W1/Zonas petrofísicas/Z1")});
    m_dock->execDefaultAction(path(QStringLiteral("Poços/W1/Zonas petrofísicas/Z1")));
    QCOMPARE(DisplayOrgTab::displayType(m_tab->widget(m_tab->count() - 1)), QStringLiteral("WellZoneDisplay"));
}

void TestProjectTreeDock::keepsExpansionState()
{
    ProjectTree *tree = m_dock->tree();
    tree->expand(path(QStringLiteral("Poços")));
    tree->expand(path(QStringLiteral("Poços/W1")));
    const QString state = m_dock->treeState();
    QCOMPARE(state, QStringLiteral("1(1(00000000)0)0000000"));
    tree->collapseAll();
    QVERIFY(m_dock->restoreTreeState(state));
    QCOMPARE(m_dock->treeState(), state);
    QVERIFY(!m_dock->restoreTreeState(QStringLiteral("1(0")));
    QVERIFY(!m_dock->restoreTreeState(QStringLiteral(")")));
    QVERIFY(!tree->isExpanded(path(QStringLiteral("Poços"))));
    // One well fewer than the text describes: restores what fits, then fails.
    QVERIFY(!m_dock->restoreTreeState(QStringLiteral("1(0)00000")));
    QVERIFY(tree->isExpanded(path(QStringLiteral("Poços"))));
    m_dock->setProject(m_fixture->project.get());
    QVERIFY(tree->model());
    m_dock->setProject(nullptr);
    QVERIFY(!tree->model());
    QCOMPARE(m_dock->treeState(), QString());
}

void TestProjectTreeDock::decodesDrags_data()
{
    QTest::addColumn<bool>("ownTree");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ids");
    auto payload = [](int mask, int ids) {
        QVariantList list{mask};
        for (int i = 0; i < ids; ++i)
            list << QVariant::fromValue(PdmId(100 + i));
        return DataItemListCodec::encode(list);
    };
    QTest::newRow("curves") << true << payload(0x8, 2) << true << 8 << 2;
    QTest::newRow("images") << true << payload(0x80, 1) << true << 128 << 1;
    QTest::newRow("images and curves") << true << payload(0x88, 2) << true << 128 << 2;
    QTest::newRow("well and curve") << true << payload(0x9, 2) << false << 0 << 0;
    QTest::newRow("group and curve") << true << payload(0xC, 2) << false << 0 << 0;
    QTest::newRow("mask only") << true << payload(0x8, 0) << true << 8 << 0;
    QTest::newRow("other widget") << false << payload(0x8, 1) << false << 0 << 0;
    QTest::newRow("truncated") << true << payload(0x8, 2).left(20) << false << 0 << 0;
    QVariantList foreign{0x8, QStringLiteral("12")};
    QTest::newRow("text instead of id") << true << DataItemListCodec::encode(foreign) << false << 0 << 0;
}

void TestProjectTreeDock::decodesDrags()
{
    QFETCH(bool, ownTree);
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);
    QFETCH(int, kind);
    QFETCH(int, ids);
    QMimeData mime;
    mime.setData(DataItemListCodec::mimeType(), payload);
    QWidget other;
    QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The source of a drop event is the drag's source widget; set it as a drag would.
    QObject *source = ownTree ? static_cast<QObject *>(m_dock->tree()) : &other;
    int mask = 0;
    QList<PdmId> read;
    const bool decoded = DataItemListCodec::decodeDrag(&mime, source, m_dock->tree(), &mask, &read);
    int readKind = 0;
    if (decoded) {
        if ((mask & ~0x8) == 0)
            readKind = 8;
        else if ((mask & ~0x88) == 0)
            readKind = 128;
    }
    QCOMPARE(decoded && readKind != 0, accepted);
    if (accepted) {
        QCOMPARE(readKind, kind);
        QCOMPARE(int(read.size()), ids);
    }
    // A drop event without a drag started in this tree is always refused.
    QVERIFY(!ProjectTree::decodeDraggedItems(m_dock->tree(), &event, nullptr, nullptr));
}

void TestProjectTreeDock::dispatchesDataActions_data()
{
    QTest::addColumn<QString>("formAction");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("dialogs");
    const QByteArray create = SLOT(createTriggered(QtActionData, bool));
    const QByteArray properties = SLOT(propertiesTriggered(QtActionData, bool));
    QTest::newRow("create on wells") << "globalDataCreateAct" << create << QStringList{"Poços/W1", "Poços/W2"}
                                     << QStringList{"CreateCurveGroupDlg"};
    QTest::newRow("create on a group") << "globalDataCreateAct" << create << QStringList{"Poços/W1/RUN1"}
                                       << QStringList{"CreateCurvesDlg"};
    QTest::newRow("create on the well folder") << "globalDataCreateAct" << create << QStringList{"Poços"}
                                               << QStringList{"CreateWellDlg"};
    QTest::newRow("create on the section folder") << "globalDataCreateAct" << create << QStringList{"Seções"}
                                                  << QStringList{"CreateSectionDlg"};
    QTest::newRow("create on well and group") << "globalDataCreateAct" << create << QStringList{"Poços/W1", "Poços/W1/RUN1"}
                                              << QStringList();
    QTest::newRow("properties of wells") << "globalDataPropertiesAct" << properties << QStringList{"Poços/W1", "Poços/W2"}
                                         << QStringList{"WellPropertiesDlg"};
    QTest::newRow("properties of curves") << "globalDataPropertiesAct" << properties << QStringList{"Poços/W1/RUN1/GR"}
                                          << QStringList{"CurvePropertiesDlg"};
    QTest::newRow("properties of GIS data") << "globalDataPropertiesAct" << properties << QStringList{"Dados Geográficos/Mapa topo"}
                                            << QStringList{"GeoDataPropertiesDlg"};
    QTest::newRow("properties of sections") << "globalDataPropertiesAct" << properties << QStringList{"Seções/S1"}
                                            << QStringList{"SectionPropertiesDlg"};
    QTest::newRow("properties of images") << "globalDataPropertiesAct" << properties << QStringList{"Imagens/Logo"}
                                          << QStringList{"ImagePropertiesDlg"};
    QTest::newRow("properties of two kinds") << "globalDataPropertiesAct" << properties << QStringList{"Poços/W1", "Seções/S1"}
                                             << QStringList();
    QTest::newRow("template per group") << "globalDataCreateTemplatecAct" << QByteArray(SLOT(createTemplateTriggered(QtActionData, bool)))
                                        << QStringList{"Poços/W1/RUN1", "Poços/W1/DEEP"}
                                        << QStringList{"createTemplateDlg", "createTemplateDlg"};
}

void TestProjectTreeDock::dispatchesDataActions()
{
    QFETCH(QString, formAction);
    QFETCH(QByteArray, slot);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, dialogs);
    TreeTestDialogs recorder;
    select(selection);
    QtParamActionBase *action = m_dock->dataActions()->paramAction(m_dock->formAction(formAction), m_dock.get(), slot.constData());
    action->trigger();
    QCOMPARE(recorder.dialogs, dialogs);
    if (formAction == QLatin1String("globalDataPropertiesAct") && !dialogs.isEmpty())
        QCOMPARE(recorder.dialogObjects.first().toList().size(), selection.size());
}

void TestProjectTreeDock::createsZone()
{
    TreeTestDialogs recorder;
    recorder.answers << QStringLiteral("  Z3 ");
    select({QStringLiteral("Poços/W1/Zonas petrofísicas")});
    QtParamActionBase *action = m_dock->dataActions()->paramAction(
        m_dock->formAction(QStringLiteral("globalDataCreateAct")), m_dock.get(), SLOT(createTriggered(QtActionData, bool)));
    action->trigger();
    QCOMPARE(recorder.questions, QStringList{"Criar zona..."});
    QCOMPARE(recorder.lastLabel, QStringLiteral("Zonas existentes: Z1, Z2 \n\nNome da nova zona: "));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->undoText(), QStringLiteral("- Adição de nova zona"));
    QVERIFY(path(QStringLiteral("Poços/W1/Zonas petrofísicas/Z3")).isValid());
    stack->undo();
    QVERIFY(!path(QStringLiteral("Poços/W1/Zonas petrofísicas/Z3")).isValid());
    // A taken name asks again; cancelling then pushes nothing.
    recorder.questions.clear();
    recorder.answers << QStringLiteral("Z1");
    action->trigger();
    QCOMPARE(recorder.questions, (QStringList{"Criar zona...", "Criar zona..."}));
    QVERIFY(recorder.shown.isEmpty());
    QCOMPARE(stack->index(), 0);
}

void TestProjectTreeDock::selectsDataByReference()
{
    TreeTestDialogs recorder;
    DataActions *actions = m_dock->dataActions();
    QtActionData data;
    data.parameters = {QStringLiteral("CurveStatsTableDisplay"), 0x8};
    actions->selectDataTriggered(data, false);
    QCOMPARE(data.parameters.size(), 2);
    recorder.acceptSelection = true;
    recorder.selection = {0x8, QVariant::fromValue(PdmId(7))};
    actions->selectDataTriggered(data, false);
    QCOMPARE(data.parameters, recorder.selection);
    QtActionData dup;
    dup.parameters = {QStringLiteral("DupSamplesTableDisplay"), 0x8};
    const int pages = m_tab->count();
    actions->openDupSamplesTableTriggered(dup, false);
    QCOMPARE(m_tab->count(), pages);
    dup.parameters << QVariant::fromValue(m_fixture->run1->curve(QStringLiteral("GR"))->id());
    actions->openDupSamplesTableTriggered(dup, false);
    QCOMPARE(m_tab->count(), pages + 1);
}

void TestProjectTreeDock::sharesParameterActions()
{
    DataActions *actions = m_dock->dataActions();
    QAction *form = m_dock->formAction(QStringLiteral("globalDataExecSimulationAct"));
    QtParamActionBase *a = actions->paramAction(form, m_dock.get(), SLOT(executeModelTriggered(QtActionData, bool)));
    QtParamActionBase *b = actions->paramAction(form, m_dock.get(), SLOT(executeModelTriggered(QtActionData, bool)));
    QCOMPARE(a, b);
    QCOMPARE(a->text(), QStringLiteral("Executar simulação"));
    OtherProvider provider;
    QtParamActionBase *other = actions->paramAction(form, &provider, SLOT(executeModelTriggered(QtActionData, bool)));
    QVERIFY(other != a);
    QCOMPARE(m_dock->formActions().size(), 46);
}

// While the tree has the focus it is the clipboard target; losing the focus to a menu keeps it,
// to another widget clears it; without a project it never takes the clipboard.
void TestProjectTreeDock::routesClipboard()
{
    QAction cut, copy, paste;
    m_organiser->setupClipboard(&cut, &copy, &paste);
    DisplayOrgClipboardManager *clipboard = m_organiser->clipboardManager();
    ProjectTree *tree = m_dock->tree();
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(tree, &in);
    QCOMPARE(clipboard->target(), tree->clipboardTarget());
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(tree, &toMenu);
    QCOMPARE(clipboard->target(), tree->clipboardTarget());
    QFocusEvent away(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(tree, &away);
    QCOMPARE(clipboard->target(), nullptr);
    m_dock->setProject(nullptr);
    QCoreApplication::sendEvent(tree, &in);
    QCOMPARE(clipboard->target(), nullptr);
}

// Restoring the expansion loads wells from the database with its event processing off, and
// switches it back on afterwards.
void TestProjectTreeDock::restoresWithoutEvents()
{
    auto lazy = buildProjectTreeFixture(true);
    QList<bool> allowedAtLoad;
    lazy->bridge->onLoad = [&allowedAtLoad]() { allowedAtLoad << PdmDbProcessEventsAllowed(); };
    m_dock->setProject(lazy->project.get());
    PdmDbSetProcessEventsAllowed(true);
    QVERIFY(m_dock->restoreTreeState(QStringLiteral("1(00)0000000")));
    QCOMPARE(allowedAtLoad, (QList<bool>{false, false}));
    QVERIFY(PdmDbProcessEventsAllowed());
    m_dock->setProject(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestProjectTreeDock::expandsEverythingOnce_data()
{
    QTest::addColumn<bool>("tester");
    QTest::newRow("plain") << false;
    QTest::newRow("model tester attached") << true;
}

// * on the wells folder opens every well and group below it, each loaded once, although the
// loads serve events while the view's layout is pending (the database refuses a second load of
// the object under way, with a warning).
void TestProjectTreeDock::expandsEverythingOnce()
{
    QFETCH(bool, tester);
    const QStringList expected = projectTreeFixtureDump(m_dock->tree()->model());
    QVERIFY(expected.contains(QStringLiteral("    RUN1")));
    TreeTestDialogs dialogs;
    auto lazy = buildProjectTreeFixture(true);
    projectTreeFixtureGroupsBehindBridge(*lazy);
    lazy->bridge->onLoad = []() { PdmDbProcessEvents(); };
    lazy->groupBridge->onLoad = []() { PdmDbProcessEvents(); };
    PdmDbSetProcessEventsAllowed(true);
    m_dock->setProject(lazy->project.get());
    ProjectTree *tree = m_dock->tree();
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    if (tester)
        modelTester = std::make_unique<QAbstractItemModelTester>(tree->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_dock->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
    const QModelIndex wells = path(QStringLiteral("Poços"));
    tree->setCurrentIndex(wells);
    QTest::keyClick(tree, Qt::Key_Asterisk);
    QCoreApplication::processEvents();
    QCOMPARE(lazy->bridge->refusedWhileLoading, 0);
    QCOMPARE(lazy->groupBridge->refusedWhileLoading, 0);
    QCOMPARE(dialogs.shown, QStringList());
    for (const PdmSharedWell &well : {lazy->w1, lazy->w2})
        QCOMPARE(lazy->bridge->loadsById.value(well->id()), 1);
    for (const PdmSharedCurveGroup &group : {lazy->run1, lazy->deep, lazy->w2run1})
        QCOMPARE(lazy->groupBridge->loadsById.value(group->id()), 1);
    QCOMPARE(projectTreeFixtureDump(tree->model()), expected);
    QVERIFY(tree->isExpanded(wells));
    QCOMPARE(projectTreeFixtureClosed(tree, wells), QStringList());
    modelTester.reset();
    m_dock->setProject(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestProjectTreeDock::keysRenameAndRemove()
{
    // A click on a selected item selects, as desktop trees do; F2 renames and Delete asks
    // before it removes.
    struct Asking : TreeTestDialogs
    {
        bool question(const QString &, const QString &, const QString &text, bool, const QString &) override
        {
            asked << text;
            return false;
        }
        QStringList asked;
    } dialogs;
    ProjectTree *tree = m_dock->tree();
    m_dock->show();
    QApplication::setActiveWindow(m_dock.get());
    QVERIFY(QTest::qWaitForWindowActive(m_dock.get()));
    tree->setFocus();
    select({"Poços/W1"});
    const QRect rect = tree->visualRect(path("Poços/W1"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    auto editing = [tree] {
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return editor && tree->isAncestorOf(editor);
    };
    QVERIFY(!editing());
    QTest::keyClick(tree, Qt::Key_Delete);
    QCOMPARE(dialogs.asked.size(), 1);
    QVERIFY(path("Poços/W1").isValid());
    QTest::keyClick(tree, Qt::Key_F2);
    QTRY_VERIFY(editing());
}

void TestProjectTreeDock::selectDataOpensTheSelector()
{
    // "Selecionar dados..." asks the display selector (the data list dialog) for the project's data.
    struct Selector : DisplayDataSelector
    {
        QVariantList selectDisplayData(Project *p, const QString &type, DisplayOrgManager *o) override
        {
            project = p;
            typeName = type;
            owner = o;
            return {type, 0x8, QVariant::fromValue(PdmId(7))};
        }
        QVariantList selectTemplateData(Project *, int, DisplayOrgManager *) override { return {}; }
        Project *project = nullptr;
        DisplayOrgManager *owner = nullptr;
        QString typeName;
    } selector;
    ModalAnswerer boxes;
    DisplayDataSelector::setCurrent(&selector);
    QtActionData data;
    data.parameters = {QStringLiteral("CurveStatsTableDisplay"), 0x8};
    m_dock->dataActions()->selectDataTriggered(data, false);
    DisplayDataSelector::setCurrent(nullptr);
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(selector.typeName, QStringLiteral("CurveStatsTableDisplay"));
    QCOMPARE(selector.project, m_fixture->project.get());
    QCOMPARE(selector.owner, m_organiser.get());
    QCOMPARE(data.parameters,
             (QVariantList{QStringLiteral("CurveStatsTableDisplay"), 0x8, QVariant::fromValue(PdmId(7))}));
}

QTEST_MAIN(TestProjectTreeDock)
#include "tst_projectTreeDock.moc"
