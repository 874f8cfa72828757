#include "displayOrgFloatDlg.h"

#include "displayOrgManager.h"
#include "displayOrgPage.h"

#include "callStack.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

DisplayOrgFloatDlg::DisplayOrgFloatDlg(DisplayOrgPage *page, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_manager(page ? page->manager() : nullptr), m_page(page)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::DisplayOrgFloatDlg");
    if (page) {
        page->setParent(this);
        setCentralWidget(page);
        page->show();
    }
    setAcceptDrops(true);
    setup();
    if (page) {
        page->updateToolBar();
        page->updateMenu();
    }
}

DisplayOrgFloatDlg::DisplayOrgFloatDlg(DisplayOrgManager *manager, QWidget *widget, const QString &typeName,
                                       int displayId, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::DisplayOrgFloatDlg");
    DisplayOrgPage *page = manager ? manager->createPage(nullptr, this) : nullptr;
    m_page = page;
    if (page) {
        setCentralWidget(page);
        page->setDisplay(widget, typeName, displayId, QVariantList());
        page->setSelectedDisplay(nullptr);
    }
    setAcceptDrops(true);
    setup();
}

DisplayOrgFloatDlg::~DisplayOrgFloatDlg()
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::~DisplayOrgFloatDlg");
    // The kind's tool bar outlives the window.
    toolBarChanged(nullptr);
}

void DisplayOrgFloatDlg::setup()
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::setup");
    setAttribute(Qt::WA_DeleteOnClose);
    DisplayOrgPage *page = m_page;
    if (page) {
        setWindowTitle(page->displayTitle());
        connect(page, &DisplayOrgPage::titleChanged, this, &QWidget::setWindowTitle);
    }
    m_menuBar = menuBar();
    m_viewMenu = new QMenu(tr("Exibir"), this);
    m_toolBarsMenu = new QMenu(tr("Barra de Ferramentas"), m_viewMenu);
    m_viewMenu->addMenu(m_toolBarsMenu);
    if (m_manager && page) {
        m_manager->floatDialogCreated(this);
        m_organiserToolBar = m_manager->floatToolBar(page, this);
    }
    if (m_organiserToolBar) {
        addToolBar(Qt::RightToolBarArea, m_organiserToolBar);
        m_organiserToolBar->hide();
        m_toolBarsMenu->addAction(m_organiserToolBar->toggleViewAction());
    }
    if (page) {
        connect(page, &DisplayOrgPage::pageToolBarChanged, this, &DisplayOrgFloatDlg::toolBarChanged);
        connect(page, &DisplayOrgPage::pageMenuChanged, this, &DisplayOrgFloatDlg::menuChanged);
        connect(page, &DisplayOrgPage::statusUpdateSignal, this, &DisplayOrgFloatDlg::statusChangedReceived);
    }
    auto *arrange = new QMenu(tr("Organizar página"), m_viewMenu);
    m_viewMenu->addSeparator();
    m_viewMenu->addMenu(arrange);
    if (m_organiserToolBar) {
        const QList<QAction *> actions = m_organiserToolBar->actions();
        for (int i = 0; i < actions.size(); ++i) {
            if (i == 0)
                m_viewMenu->addAction(actions.at(i));
            else
                arrange->addAction(actions.at(i));
        }
    }
    const QList<QAction *> entries = m_menuBar->actions();
    if (entries.isEmpty())
        m_menuBar->addMenu(m_viewMenu);
    else
        m_menuBar->insertMenu(entries.first(), m_viewMenu);

    m_warningIcon = new QLabel(this);
    m_warningIcon->setPixmap(QPixmap(QStringLiteral(":/status/warningIcon")));
    m_warningIcon->hide();
    m_errorIcon = new QLabel(this);
    m_errorIcon->setPixmap(QPixmap(QStringLiteral(":/status/errorIcon")));
    m_errorIcon->hide();
    m_datumLabel = new QLabel(this);
    auto *bar = new QStatusBar(this);
    setStatusBar(bar);
    m_positionLabel = new QLabel(this);
    bar->addPermanentWidget(m_positionLabel, 0);
    bar->addPermanentWidget(m_datumLabel, 0);
    bar->addPermanentWidget(m_warningIcon, 0);
    bar->addPermanentWidget(m_errorIcon, 0);
    if (page)
        page->selectFirstDisplay();
    statusChangedReceived();
}

DisplayOrgPage *DisplayOrgFloatDlg::page() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::page");
    return m_page;
}

DisplayOrgPage *DisplayOrgFloatDlg::takePage()
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::takePage");
    DisplayOrgPage *page = m_page;
    if (!page)
        return nullptr;
    disconnect(page, nullptr, this, nullptr);
    if (m_manager)
        m_manager->floatDialogClosed(this);
    toolBarChanged(nullptr);
    takeCentralWidget();
    m_page = nullptr;
    page->setParent(nullptr);
    return page;
}

void DisplayOrgFloatDlg::addWindowToolBar(QToolBar *bar)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::addWindowToolBar");
    if (!bar)
        return;
    addToolBar(Qt::TopToolBarArea, bar);
    m_toolBarsMenu->addAction(bar->toggleViewAction());
}

QMenu *DisplayOrgFloatDlg::viewMenu() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::viewMenu");
    return m_viewMenu;
}

QMenu *DisplayOrgFloatDlg::toolBarsMenu() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::toolBarsMenu");
    return m_toolBarsMenu;
}

QToolBar *DisplayOrgFloatDlg::organiserToolBar() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::organiserToolBar");
    return m_organiserToolBar;
}

QToolBar *DisplayOrgFloatDlg::displayToolBar() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::displayToolBar");
    return m_displayToolBar;
}

QLabel *DisplayOrgFloatDlg::warningIcon() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::warningIcon");
    return m_warningIcon;
}

QLabel *DisplayOrgFloatDlg::errorIcon() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::errorIcon");
    return m_errorIcon;
}

QLabel *DisplayOrgFloatDlg::datumLabel() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::datumLabel");
    return m_datumLabel;
}

QLabel *DisplayOrgFloatDlg::positionLabel() const
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::positionLabel");
    return m_positionLabel;
}

void DisplayOrgFloatDlg::closeEvent(QCloseEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::closeEvent");
    // The page or its kinds ask the user themselves.
    if (m_page && !m_page->canClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

void DisplayOrgFloatDlg::toolBarChanged(QToolBar *toolbar)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::toolBarChanged");
    if (m_displayToolBar) {
        removeToolBar(m_displayToolBar);
        m_displayToolBar->setParent(nullptr);
        if (m_toolBarsMenu)
            m_toolBarsMenu->removeAction(m_displayToolBar->toggleViewAction());
    }
    m_displayToolBar = toolbar;
    if (toolbar) {
        addToolBar(Qt::TopToolBarArea, toolbar);
        toolbar->show();
        m_toolBarsMenu->addAction(toolbar->toggleViewAction());
    }
}

void DisplayOrgFloatDlg::menuChanged(QMenu *menu)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::menuChanged");
    if (m_displayMenuAction && m_menuBar->actions().contains(m_displayMenuAction.data()))
        m_menuBar->removeAction(m_displayMenuAction);
    m_displayMenuAction = nullptr;
    if (!menu)
        return;
    m_displayMenuAction = menu->menuAction();
    const QList<QAction *> entries = m_menuBar->actions();
    if (entries.size() > 1)
        m_menuBar->insertAction(entries.at(1), m_displayMenuAction);
    else
        m_menuBar->addAction(m_displayMenuAction);
}

void DisplayOrgFloatDlg::statusChangedReceived()
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::statusChangedReceived");
    DisplayOrgPage *page = m_page;
    if (!page)
        return;
    m_datumLabel->setText(page->currentDatum());
    m_positionLabel->setText(page->currentPosition());
    const QString warning = page->displayWarning().trimmed();
    m_warningIcon->setVisible(!page->displayWarning().isEmpty());
    m_warningIcon->setToolTip(warning);
    const QString error = page->displayError().trimmed();
    m_errorIcon->setVisible(!page->displayError().isEmpty());
    m_errorIcon->setToolTip(error);
    statusBar()->showMessage(page->displayMessage());
}
