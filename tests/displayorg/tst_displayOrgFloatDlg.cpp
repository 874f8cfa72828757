#include "displayOrgTestKinds.h"

#include "displayOrgDisplay.h"
#include "displayOrgFloatDlg.h"
#include "displayOrgPage.h"
#include "displayOrgTab.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTest>

// The window of a floating page: its menu bar, tool bars, status bar and close check.
class TestDisplayOrgFloatDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuBarOrder();
    void organiserBarHiddenOnTheRight();
    void statusIcons_data();
    void statusIcons();
    void closeAsksThePage();
    void takePageKeepsKindToolBar();

private:
    DisplayOrgFloatDlg *floatPair();
    static QStringList menuTitles(QMenuBar *bar);

    std::unique_ptr<TestOrganiser> m_org;
    std::unique_ptr<DisplayOrgTab> m_tab;
    std::unique_ptr<QMenu> m_editMenu;
    std::unique_ptr<QMenu> m_menuA;
    std::unique_ptr<QMenu> m_menuB;
    std::unique_ptr<QToolBar> m_barA;
    QList<QPointer<QWidget>> m_windows;
};

void TestDisplayOrgFloatDlg::init()
{
    m_org = std::make_unique<TestOrganiser>();
    QVERIFY2(m_org->loaded, qPrintable(m_org->loadError));
    m_tab = std::make_unique<DisplayOrgTab>(m_org->manager.get());
    m_org->manager->setTab(m_tab.get());
    m_org->manager->tabToolBar(m_tab.get());
    m_tab->show();
    m_editMenu = std::make_unique<QMenu>(QStringLiteral("Editar"));
    m_menuA = std::make_unique<QMenu>(QStringLiteral("Menu A"));
    m_menuB = std::make_unique<QMenu>(QStringLiteral("Menu B"));
    m_barA = std::make_unique<QToolBar>(QStringLiteral("Barra A"));
    m_org->kind.menus = {{QStringLiteral("A"), m_menuA.get()}, {QStringLiteral("B"), m_menuB.get()}};
    m_org->kind.toolBars = {{QStringLiteral("A"), m_barA.get()}};
    // As the main window does for every new floating window.
    connect(m_org->manager.get(), &DisplayOrgManager::newFloatDialog, this,
            [this](DisplayOrgFloatDlg *dlg) { dlg->menuBar()->addMenu(m_editMenu.get()); });
}

void TestDisplayOrgFloatDlg::cleanup()
{
    for (const QPointer<QWidget> &window : m_windows)
        delete window.data();
    m_windows.clear();
    m_tab.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_org.reset();
    m_barA.reset();
    m_menuA.reset();
    m_menuB.reset();
    m_editMenu.reset();
}

QStringList TestDisplayOrgFloatDlg::menuTitles(QMenuBar *bar)
{
    QStringList titles;
    for (QAction *action : bar->actions())
        titles.append(action->text());
    return titles;
}

// The page "Pair" (A beside B) floated from the tabs.
DisplayOrgFloatDlg *TestDisplayOrgFloatDlg::floatPair()
{
    m_tab->addDisplayTab(QStringLiteral("C"), QVariantList());
    DisplayOrgPage *page = m_tab->addDisplayTab(QStringLiteral("Pair"), QVariantList());
    m_tab->action(DisplayOrgTab::FloatAction)->trigger();
    auto *dlg = qobject_cast<DisplayOrgFloatDlg *>(page->window());
    m_windows.append(dlg);
    return dlg;
}

void TestDisplayOrgFloatDlg::menuBarOrder()
{
    DisplayOrgFloatDlg *dlg = floatPair();
    QVERIFY(dlg);
    DisplayOrgPage *page = dlg->page();
    // The first display (A) is selected as the window is set up.
    QCOMPARE(page->selectedDisplay(), page->displays().at(0));
    QCOMPARE(menuTitles(dlg->menuBar()), (QStringList{"Exibir", "Menu A", "Editar"}));
    page->setSelectedDisplay(page->displays().at(1));
    QCOMPARE(menuTitles(dlg->menuBar()), (QStringList{"Exibir", "Menu B", "Editar"}));
    // A kind without a menu leaves only the two.
    m_org->kind.menus.remove(QStringLiteral("A"));
    page->setSelectedDisplay(page->displays().at(0));
    QCOMPARE(menuTitles(dlg->menuBar()), (QStringList{"Exibir", "Editar"}));
    QStringList view;
    for (QAction *action : dlg->viewMenu()->actions())
        view.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(view, (QStringList{"Barra de Ferramentas", "-", "Organizar página", "Salvar página"}));
}

void TestDisplayOrgFloatDlg::organiserBarHiddenOnTheRight()
{
    DisplayOrgFloatDlg *dlg = floatPair();
    QToolBar *bar = dlg->organiserToolBar();
    QVERIFY(bar);
    QCOMPARE(dlg->toolBarArea(bar), Qt::RightToolBarArea);
    QVERIFY(bar->isHidden());
    QVERIFY(dlg->toolBarsMenu()->actions().contains(bar->toggleViewAction()));
    bar->toggleViewAction()->trigger();
    QVERIFY(!bar->isHidden());
    // The kind's bar of the selected display is shown at the top.
    QCOMPARE(dlg->displayToolBar(), m_barA.get());
    QCOMPARE(dlg->toolBarArea(m_barA.get()), Qt::TopToolBarArea);
    QVERIFY(!m_barA->isHidden());
}

void TestDisplayOrgFloatDlg::statusIcons_data()
{
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("warning") << "  Curva fora da escala \n" << QString();
    QTest::newRow("error") << QString() << "Sem dados";
    QTest::newRow("blank warning") << " " << QString();
}

void TestDisplayOrgFloatDlg::statusIcons()
{
    QFETCH(QString, warning);
    QFETCH(QString, error);
    DisplayOrgFloatDlg *dlg = floatPair();
    auto *viewer = qobject_cast<TestFakeViewer *>(dlg->page()->selectedDisplay()->widget());
    QVERIFY(viewer);
    viewer->setProperty("displayWarning", warning);
    viewer->setProperty("displayError", error);
    viewer->setProperty("displayMessage", QStringLiteral("Profundidade 1200 m"));
    viewer->setProperty("currentDatum", QStringLiteral("Mesa rotativa"));
    viewer->setProperty("currentPosition", QStringLiteral("MD 1200"));
    viewer->announceStatus();
    QCOMPARE(dlg->warningIcon()->isVisibleTo(dlg), !warning.isEmpty());
    QCOMPARE(dlg->warningIcon()->toolTip(), warning.trimmed());
    QCOMPARE(dlg->errorIcon()->isVisibleTo(dlg), !error.isEmpty());
    QCOMPARE(dlg->errorIcon()->toolTip(), error.trimmed());
    QCOMPARE(dlg->datumLabel()->text(), QStringLiteral("Mesa rotativa"));
    QCOMPARE(dlg->positionLabel()->text(), QStringLiteral("MD 1200"));
    QCOMPARE(dlg->statusBar()->currentMessage(), QStringLiteral("Profundidade 1200 m"));
}

void TestDisplayOrgFloatDlg::closeAsksThePage()
{
    DisplayOrgFloatDlg *dlg = floatPair();
    QPointer<DisplayOrgFloatDlg> guard(dlg);
    QPointer<DisplayOrgPage> page(dlg->page());
    m_org->kind.refuseClose.insert(page->displays().at(1)->widget());
    QVERIFY(!dlg->close());
    QVERIFY(dlg->isVisible());
    m_org->kind.refuseClose.clear();
    QVERIFY(dlg->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QVERIFY(!page);
    QVERIFY(m_org->manager->pages().size() == 1);
}

void TestDisplayOrgFloatDlg::takePageKeepsKindToolBar()
{
    DisplayOrgFloatDlg *dlg = floatPair();
    QCOMPARE(dlg->displayToolBar(), m_barA.get());
    QPointer<QToolBar> bar(m_barA.get());
    DisplayOrgPage *page = dlg->takePage();
    QVERIFY(page);
    QVERIFY(!dlg->page());
    QVERIFY(!dlg->displayToolBar());
    delete dlg;
    QVERIFY(bar);
    QVERIFY(!bar->parent());
    m_tab->addPage(new QWidget, page, page->displayTitle(), false, page->tip(), true);
    QCOMPARE(m_tab->count(), 2);
    QVERIFY(!m_org->manager->isFloating(page));
    // Deleting a window that still shows the bar gives it back too.
    DisplayOrgFloatDlg *again = floatPair();
    QCOMPARE(again->displayToolBar(), m_barA.get());
    delete again;
    QVERIFY(bar);
}

QTEST_MAIN(TestDisplayOrgFloatDlg)
#include "tst_displayOrgFloatDlg.moc"
