#include "displayOrgTestKinds.h"

#include "displayOrgDisplay.h"
#include "displayOrgFloatDlg.h"
#include "displayOrgPage.h"
#include "displayOrgTab.h"

#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>
#include <QTest>

namespace {
QStringList shortcutTexts(const QAction *action)
{
    QStringList texts;
    for (const QKeySequence &key : action->shortcuts())
        texts.append(key.toString(QKeySequence::PortableText));
    return texts;
}

bool closeButtonVisible(DisplayOrgTab *tab, int index)
{
    QWidget *button = tab->tabBar()->tabButton(index, QTabBar::RightSide);
    return button && !button->isHidden();
}
}

class TestDisplayOrgManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actionTable_data();
    void actionTable();
    void toolBarPositions();
    void enablingFollowsSelection();
    void oneSelectionAcrossWindows();
    void actionsDisabled();
    void savePageTargetsTabPage();
    void selectDisplayRaisesFloatingPage();
    void destroyedPageClearsSelection();
    void pagePixmap();
    void singleTabRules();
    void fixedPageKeepsNoCloseButton();
    void rename_data();
    void rename();
    void titleFromDisplays();
    void floatAndUnfloat();
    void addFromChooser();

private:
    std::unique_ptr<TestOrganiser> m_org;
    std::unique_ptr<DisplayOrgTab> m_tab;
    QList<QPointer<QWidget>> m_windows;
};

void TestDisplayOrgManager::init()
{
    qRegisterMetaType<DisplayOrgPage *>();
    qRegisterMetaType<DisplayOrgFloatDlg *>();
    qRegisterMetaType<DisplayOrgDisplay *>();
    m_org = std::make_unique<TestOrganiser>();
    QVERIFY2(m_org->loaded, qPrintable(m_org->loadError));
    m_tab = std::make_unique<DisplayOrgTab>(m_org->manager.get());
    m_org->manager->tabToolBar(m_tab.get());
    m_tab->resize(800, 600);
    m_tab->show();
}

void TestDisplayOrgManager::cleanup()
{
    for (const QPointer<QWidget> &window : m_windows)
        delete window.data();
    m_windows.clear();
    m_tab.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_org.reset();
}

void TestDisplayOrgManager::actionTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("0") << 0 << "Escolher template" << QStringList() << "displayChooseTemplate.png" << "Alterar o template da página corrente" << false;
    QTest::newRow("1") << 1 << "Alterar tipo de visualizador" << QStringList() << "displayChooseWidget.png" << "Alterar o tipo de visualizador do visualizador corrente" << false;
    QTest::newRow("2") << 2 << "Dividir a esquerda" << QStringList{"Alt+Left", "Ctrl+Alt+Left"} << "displaySplitLeft.png" << "Dividir o visualizador selecionado a esquerda" << false;
    QTest::newRow("3") << 3 << "Dividir a direita" << QStringList{"Alt+Right", "Ctrl+Alt+Right"} << "displaySplitRight.png" << "Dividir o visualizador selecionado a direita" << false;
    QTest::newRow("4") << 4 << "Dividir acima" << QStringList{"Alt+Up", "Ctrl+Alt+Up"} << "displaySplitUp.png" << "Dividir o visualizador selecionado acima" << false;
    QTest::newRow("5") << 5 << "Dividir abaixo" << QStringList{"Alt+Down", "Ctrl+Alt+Down"} << "displaySplitDown.png" << "Dividir o visualizador selecionado abaixo" << false;
    QTest::newRow("6") << 6 << "Remover visualizador" << QStringList() << "displayRemove.png" << "Remover o visualizador selecionado" << false;
    QTest::newRow("7") << 7 << "Flutuar visualizador" << QStringList() << "displayFloat.png" << "Flutuar o visualizador selecionado em nova janela" << false;
    QTest::newRow("8") << 8 << "Modo de 'Drag && drop'" << QStringList() << "displayDragDropMode.png" << "Habilitar ou desabilitar o modo de 'Drag & drop'" << true;
    QTest::newRow("9") << 9 << "Salvar página" << QStringList() << "displaySaveLayout.png" << "Salvar layout e dados da página corrente" << false;
}

void TestDisplayOrgManager::actionTable()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QStringList, shortcuts);
    QFETCH(QString, icon);
    QFETCH(QString, tip);
    QFETCH(bool, checkable);
    QObject parent;
    QAction *action = m_org->manager->createAction(row, m_tab.get(), &parent);
    QCOMPARE(action->text(), text);
    QCOMPARE(shortcutTexts(action), shortcuts);
    QCOMPARE(action->toolTip(), tip);
    QCOMPARE(action->statusTip(), tip);
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->icon().isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/display/displayOrg_icons/") + icon).isNull());
    QCOMPARE(action->data().value<QObject *>(), m_tab.get());
}

void TestDisplayOrgManager::toolBarPositions()
{
    QToolBar *bar = m_org->manager->tabToolBar(m_tab.get());
    QCOMPARE(bar, m_org->manager->tabToolBar(m_tab.get()));
    QCOMPARE(bar->objectName(), QStringLiteral("displayToolBar"));
    QCOMPARE(bar->windowTitle(), QStringLiteral("Controle de visualizadores"));
    QVERIFY(!bar->isFloatable());
    const QList<QAction *> actions = bar->actions();
    QCOMPARE(actions.size(), 15);
    const QMap<int, QString> texts{{0, "Salvar página"}, {2, "Modo de 'Drag && drop'"}, {3, "Escolher template"},
                                   {4, "Alterar tipo de visualizador"}, {6, "Dividir a esquerda"}, {7, "Dividir a direita"},
                                   {8, "Dividir acima"}, {9, "Dividir abaixo"}, {11, "Remover visualizador"},
                                   {12, "Flutuar visualizador"}, {14, "Flutuar"}};
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(actions.at(it.key())->text(), it.value());
    for (int separator : {1, 5, 10, 13})
        QVERIFY(actions.at(separator)->isSeparator());
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    auto *dlg = new DisplayOrgFloatDlg(m_org->manager.get(), QStringLiteral("B").isEmpty() ? nullptr : new TestFakeViewer, QStringLiteral("B"), -1);
    m_windows.append(dlg);
    Q_UNUSED(page);
    const QList<QAction *> floating = m_org->manager->floatToolBar(dlg->page(), dlg)->actions();
    QCOMPARE(floating.size(), 15);
    QCOMPARE(floating.last()->text(), QStringLiteral("Mover para janela principal"));
}

void TestDisplayOrgManager::enablingFollowsSelection()
{
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    QToolBar *bar = m_org->manager->tabToolBar(m_tab.get());
    QVERIFY(page->selectedDisplay());
    QCOMPARE(m_org->manager->selectedPage(), page);
    const QList<QAction *> actions = bar->actions();
    QVERIFY(!actions.at(11)->isEnabled());
    QVERIFY(!actions.at(12)->isEnabled());
    QVERIFY(actions.at(4)->isEnabled() && actions.at(6)->isEnabled() && actions.at(0)->isEnabled());
    actions.at(7)->trigger();
    QCOMPARE(page->treeText(), QStringLiteral("H[A, DefaultDisplay]"));
    QVERIFY(actions.at(11)->isEnabled());
    QVERIFY(actions.at(12)->isEnabled());
    QSignalSpy selected(m_org->manager.get(), &DisplayOrgManager::displaySelected);
    page->setSelectedDisplay(page->displays().at(1));
    page->setSelectedDisplay(page->displays().at(1));
    QCOMPARE(selected.count(), 1);
    actions.at(2)->trigger();
    QVERIFY(page->dragMode());
    QVERIFY(actions.at(2)->isChecked());
}

void TestDisplayOrgManager::oneSelectionAcrossWindows()
{
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    auto *dlg = new DisplayOrgFloatDlg(m_org->manager.get(), new TestFakeViewer, QStringLiteral("B"), -1);
    m_windows.append(dlg);
    dlg->page()->selectFirstDisplay();
    QCOMPARE(m_org->manager->selectedPage(), dlg->page());
    QVERIFY(!page->selectedDisplay());
    const QList<QAction *> tabActions = m_org->manager->tabToolBar(m_tab.get())->actions();
    for (int i = 4; i <= 12; ++i)
        QVERIFY2(!tabActions.at(i)->isEnabled(), qPrintable(QString::number(i)));
    QVERIFY(tabActions.at(0)->isEnabled());
    const QList<QAction *> floatActions = m_org->manager->floatToolBar(dlg->page(), dlg)->actions();
    QVERIFY(floatActions.at(4)->isEnabled());
    QVERIFY(m_org->manager->isFloating(dlg->page()));
    QVERIFY(!m_org->manager->isFloating(page));
}

void TestDisplayOrgManager::actionsDisabled()
{
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    m_org->manager->setActionsEnabled(false);
    const QList<QAction *> actions = m_org->manager->tabToolBar(m_tab.get())->actions();
    for (QAction *action : actions)
        QVERIFY(!action->isEnabled());
    page->setSelectedDisplay(page->displays().at(1));
    for (QAction *action : actions)
        QVERIFY(!action->isEnabled());
    auto *dlg = new DisplayOrgFloatDlg(m_org->manager.get(), new TestFakeViewer, QStringLiteral("B"), -1);
    m_windows.append(dlg);
    for (QAction *action : m_org->manager->floatToolBar(dlg->page(), dlg)->actions()) {
        if (action->text() != QLatin1String("Mover para janela principal"))
            QVERIFY(!action->isEnabled());
    }
    // Frames refuse drops while no project is open.
    QMimeData mime;
    mime.setData(DisplayOrgDisplay::typeMimeType(), "B");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page->displays().at(0), &enter);
    QVERIFY(!enter.isAccepted());
}

void TestDisplayOrgManager::savePageTargetsTabPage()
{
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    auto *dlg = new DisplayOrgFloatDlg(m_org->manager.get(), new TestFakeViewer, QStringLiteral("B"), -1);
    m_windows.append(dlg);
    dlg->page()->selectFirstDisplay();
    QSignalSpy spy(m_org->manager.get(), &DisplayOrgManager::savePageRequested);
    m_org->manager->tabToolBar(m_tab.get())->actions().at(0)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<DisplayOrgPage *>(), page);
    m_org->manager->floatToolBar(dlg->page(), dlg)->actions().at(0)->trigger();
    QCOMPARE(spy.at(1).at(0).value<DisplayOrgPage *>(), dlg->page());
}

void TestDisplayOrgManager::selectDisplayRaisesFloatingPage()
{
    DisplayOrgPage *first = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    DisplayOrgPage *second = m_tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    QCOMPARE(m_tab->currentPage(), second);
    m_org->manager->selectDisplay(first->displays().at(0)->widget());
    QCOMPARE(m_tab->currentPage(), first);
    QCOMPARE(m_org->manager->selectedPage(), first);
    auto *dlg = new DisplayOrgFloatDlg(m_org->manager.get(), new TestFakeViewer, QStringLiteral("B"), -1);
    m_windows.append(dlg);
    m_org->manager->selectDisplay(dlg->page()->displays().at(0)->widget());
    QCOMPARE(m_org->manager->selectedPage(), dlg->page());
    QCOMPARE(m_org->manager->selectedDisplayWidget(), dlg->page()->displays().at(0)->widget());
    m_org->manager->selectDisplay(nullptr);
}

void TestDisplayOrgManager::destroyedPageClearsSelection()
{
    m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    DisplayOrgPage *second = m_tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    QCOMPARE(m_org->manager->selectedPage(), second);
    QVERIFY(m_org->manager->selectedDisplayWidget());
    m_tab->setCurrentIndex(1);
    QTest::mouseClick(m_tab.get(), Qt::MiddleButton, Qt::NoModifier,
                      m_tab->tabBar()->mapTo(m_tab.get(), m_tab->tabBar()->tabRect(1).center()));
    QCOMPARE(m_tab->count(), 1);
    QVERIFY(!m_org->manager->selectedDisplayWidget() || m_org->manager->selectedPage() == m_tab->currentPage());
    QCOMPARE(m_org->manager->pages().size(), 1);
}

void TestDisplayOrgManager::pagePixmap()
{
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->setParent(nullptr);
    m_windows.append(page);
    page->resize(800, 400);
    page->show();
    QCoreApplication::processEvents();
    QVERIFY(page->selectedDisplay());
    QCOMPARE(m_org->manager->pagePixmap(page, 200, -1).size(), QSize(200, 100));
    QCOMPARE(m_org->manager->pagePixmap(page).size(), QSize(800, 400));
    const QImage thumb = m_org->manager->pagePixmap(page, 150, 150, true).toImage();
    QCOMPARE(thumb.size(), QSize(150, 75));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(QColor(thumb.pixel(i, 30)), QColor(Qt::black));
        QCOMPARE(QColor(thumb.pixel(60, i)), QColor(Qt::black));
    }
    const QImage full = m_org->manager->pagePixmap(page).toImage();
    DisplayOrgDisplay *selected = page->selectedDisplay();
    const QPoint border = selected->mapTo(page, QPoint(0, selected->height() / 2));
    QVERIFY(QColor(full.pixel(border)) != QColor(255, 0, 0));
    QVERIFY(selected->isSelected());
}

void TestDisplayOrgManager::singleTabRules()
{
    m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    QVERIFY(!m_tab->action(DisplayOrgTab::CloseAction)->isEnabled());
    QVERIFY(!m_tab->action(DisplayOrgTab::FloatAction)->isEnabled());
    QVERIFY(!closeButtonVisible(m_tab.get(), 0));
    m_tab->action(DisplayOrgTab::CloseAction)->trigger();
    QTest::mouseClick(m_tab.get(), Qt::MiddleButton, Qt::NoModifier,
                      m_tab->tabBar()->mapTo(m_tab.get(), m_tab->tabBar()->tabRect(0).center()));
    QCOMPARE(m_tab->count(), 1);
    m_tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    QVERIFY(m_tab->action(DisplayOrgTab::CloseAction)->isEnabled());
    QVERIFY(closeButtonVisible(m_tab.get(), 0));
    m_tab->action(DisplayOrgTab::CloseAction)->trigger();
    QCOMPARE(m_tab->count(), 1);
    QVERIFY(!closeButtonVisible(m_tab.get(), 0));
    QVERIFY(!m_tab->action(DisplayOrgTab::CloseAction)->isEnabled());
}

void TestDisplayOrgManager::fixedPageKeepsNoCloseButton()
{
    m_tab->addDisplayTab(QStringLiteral("A"), QVariantList(), QStringLiteral("Fixa"), true);
    m_tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    m_tab->addDisplayTab(QStringLiteral("C"), QVariantList());
    QVERIFY(!closeButtonVisible(m_tab.get(), 0));
    QVERIFY(closeButtonVisible(m_tab.get(), 1));
    m_tab->setCurrentIndex(0);
    QVERIFY(!m_tab->action(DisplayOrgTab::CloseAction)->isEnabled());
    QVERIFY(!m_tab->action(DisplayOrgTab::FloatAction)->isEnabled());
    QTest::mouseClick(m_tab.get(), Qt::MiddleButton, Qt::NoModifier,
                      m_tab->tabBar()->mapTo(m_tab.get(), m_tab->tabBar()->tabRect(0).center()));
    QCOMPARE(m_tab->count(), 3);
    QCOMPARE(m_tab->tabText(0), QStringLiteral("Fixa"));
}

void TestDisplayOrgManager::rename_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("tabText");
    QTest::newRow("renamed") << true << "Novo" << "" << "Novo";
    QTest::newRow("empty") << true << "" << "" << "A";
    QTest::newRow("cancelled") << false << "Novo" << "" << "A";
    QTest::newRow("a saved view keeps its name") << true << "Novo" << "Vista" << "Vista";
}

void TestDisplayOrgManager::rename()
{
    QFETCH(bool, accepted);
    QFETCH(QString, answer);
    QFETCH(QString, displayName);
    QFETCH(QString, tabText);
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    if (!displayName.isEmpty())
        page->setDisplayName(displayName);
    m_org->prompter.textAccepted = accepted;
    m_org->prompter.textAnswer = answer;
    m_tab->action(DisplayOrgTab::RenameAction)->trigger();
    QCOMPARE(m_tab->tabText(0), tabText);
    QCOMPARE(page->titleFixed(), accepted && !answer.isEmpty());
}

void TestDisplayOrgManager::titleFromDisplays()
{
    m_org->kind.solo.insert(QStringLiteral("A"), QStringLiteral("Só A"));
    m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    QCOMPARE(m_tab->tabText(0), QStringLiteral("Só A"));
    QCOMPARE(m_tab->tabToolTip(0), QStringLiteral("tip A"));
    m_tab->addDisplayTab(QStringLiteral("A"), QVariantList(), QStringLiteral("Dado"));
    QCOMPARE(m_tab->tabText(1), QStringLiteral("Dado"));
    QCOMPARE(m_tab->tabToolTip(1), QString());
    m_tab->addDisplayTab(QStringLiteral("Pair"), QVariantList());
    QCOMPARE(m_tab->tabText(2), QStringLiteral("Par"));
    QCOMPARE(DisplayOrgTab::displayType(m_tab->widget(0)), QStringLiteral("A"));
}

void TestDisplayOrgManager::floatAndUnfloat()
{
    m_tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("B"), QVariantList(), QStringLiteral("Bê"));
    QSignalSpy floats(m_org->manager.get(), &DisplayOrgManager::newFloatDialog);
    m_tab->action(DisplayOrgTab::FloatAction)->trigger();
    QCOMPARE(m_tab->count(), 1);
    QCOMPARE(floats.count(), 1);
    auto *dlg = floats.at(0).at(0).value<DisplayOrgFloatDlg *>();
    m_windows.append(dlg);
    QCOMPARE(dlg->page(), page);
    QVERIFY(m_org->manager->isFloating(page));
    QAction *unfloat = m_org->manager->floatToolBar(page, dlg)->actions().last();
    unfloat->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_tab->count(), 2);
    QCOMPARE(m_tab->currentIndex(), 1);
    QCOMPARE(m_tab->currentPage(), page);
    // The tab shows the page's own title; the name given to the first tab stayed with that tab.
    QCOMPARE(m_tab->tabText(1), page->displayTitle());
    QVERIFY(!page->isFixed());
    QVERIFY(!m_org->manager->isFloating(page));
}

void TestDisplayOrgManager::addFromChooser()
{
    m_org->prompter.templateAnswer = -1;
    m_tab->action(DisplayOrgTab::AddAction)->trigger();
    QCOMPARE(m_tab->count(), 0);
    m_org->prompter.templateAnswer = 0;
    m_tab->action(DisplayOrgTab::AddAction)->trigger();
    QCOMPARE(m_tab->count(), 1);
    QCOMPARE(m_tab->currentPage()->displays().size(), 4);
    QCOMPARE(m_tab->tabText(0), QStringLiteral("Quatro"));
    QCOMPARE(m_tab->addDisplayTab(9), nullptr);
    QCOMPARE(m_tab->count(), 1);
}

QTEST_MAIN(TestDisplayOrgManager)
#include "tst_displayOrgManager.moc"
