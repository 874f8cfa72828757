#include "displayOrgFloatDlg.h"

#include "displayOrgManager.h"
#include "displayOrgPage.h"

#include "callStack.h"

#include <QToolBar>

DisplayOrgFloatDlg::DisplayOrgFloatDlg(DisplayOrgManager *manager, DisplayOrgPage *page, QWidget *parent)
    : QMainWindow(parent), m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::DisplayOrgFloatDlg");
    adoptPage(page);
}

DisplayOrgFloatDlg::DisplayOrgFloatDlg(DisplayOrgManager *manager, QWidget *widget, const QString &name, int displayId,
                                       QWidget *parent)
    : QMainWindow(parent), m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::DisplayOrgFloatDlg");
    DisplayOrgPage *page = manager ? manager->createPage(nullptr, this) : nullptr;
    if (page)
        page->setDisplay(widget, name, displayId, QVariantList());
    adoptPage(page);
}

void DisplayOrgFloatDlg::adoptPage(DisplayOrgPage *page)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::adoptPage");
    m_page = page;
    if (!page)
        return;
    page->setParent(this);
    setCentralWidget(page);
    page->show();
    setWindowTitle(page->displayTitle());
    setToolTip(page->tip());
    connect(page, &DisplayOrgPage::titleChanged, this, &DisplayOrgFloatDlg::pageTitleChanged);
    if (m_manager) {
        m_manager->floatDialogCreated(this);
        addWindowToolBar(m_manager->floatToolBar(page, this));
    }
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
    takeCentralWidget();
    page->setParent(nullptr);
    m_page = nullptr;
    return page;
}

void DisplayOrgFloatDlg::addWindowToolBar(QToolBar *bar)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::addWindowToolBar");
    if (bar)
        addToolBar(Qt::TopToolBarArea, bar);
}

void DisplayOrgFloatDlg::pageTitleChanged(const QString &title)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::pageTitleChanged");
    setWindowTitle(title);
}
