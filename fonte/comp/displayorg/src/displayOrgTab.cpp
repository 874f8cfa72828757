/*
 * Shows display pages as tabs and lets the user add, close, rename and float them. Each tab holds
 * a container widget with the page inside; addPage is the common way in, for new pages and for
 * pages returning from a floating dialog. The corner buttons and the tab menu share the same
 * QAction objects, and updateActions must run after changes to the tabs to keep their enabled
 * state right. A page's signals reach the tab through slots that find it by sender(), and are cut
 * off while the page floats.
 */
#include "displayOrgTab.h"

#include "displayOrgFloatDlg.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgPrompter.h"

#include "callStack.h"
#include "qtCachedIcon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Source texts of one action, marked for translation in the DisplayOrgTab context; tr() translates
// them when action() builds it. A null icon means that the action has none.
struct DisplayOrgTabActionRow
{
    const char *text;
    const char *icon;
    const char *tip;
};

// A row's position must equal the value of its action kind, because action() uses the kind as the
// index. A new kind needs its row at the matching place.
const DisplayOrgTabActionRow displayOrgTabActionRows[] = {
    {QT_TRANSLATE_NOOP("DisplayOrgTab", "Adicionar"), "tabAdd.png", QT_TRANSLATE_NOOP("DisplayOrgTab", "Adicionar nova ficha")},
    {QT_TRANSLATE_NOOP("DisplayOrgTab", "Fechar"), "tabClose.png", QT_TRANSLATE_NOOP("DisplayOrgTab", "Fechar a ficha corrente")},
    {QT_TRANSLATE_NOOP("DisplayOrgTab", "Flutuar"), "tabFloat.png", QT_TRANSLATE_NOOP("DisplayOrgTab", "Flutuar a ficha corrente")},
    {QT_TRANSLATE_NOOP("DisplayOrgTab", "Renomear"), nullptr, QT_TRANSLATE_NOOP("DisplayOrgTab", "Renomear a ficha corrente")},
    {QT_TRANSLATE_NOOP("DisplayOrgTab", "Mover para janela principal"), "tabUnfloat.png",
     QT_TRANSLATE_NOOP("DisplayOrgTab", "Mover o conteúdo para a janela principal")},
};

// findChild searches the whole subtree, so the page is found also when it is not a direct child.
DisplayOrgPage *displayOrgTabPageIn(QWidget *container)
{
    return container ? container->findChild<DisplayOrgPage *>() : nullptr;
}
}

DisplayOrgTab::DisplayOrgTab(DisplayOrgManager *manager, QWidget *parent) : QTabWidget(parent), m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayOrgTab::DisplayOrgTab");
    setObjectName(QStringLiteral("displayOrgTab"));
    setDocumentMode(true);
    // The slots must exist before the first call of action(), which reads them by index; the
    // corner buttons below already make such calls.
    for (int i = 0; i < 5; ++i)
        m_actions.append(nullptr);
    // Announces this widget to the manager before any page can be created through it.
    if (m_manager)
        m_manager->setTab(this);
    auto *corner = new QWidget(this);
    corner->setObjectName(QStringLiteral("DisplayOrgTabCornerWidget"));
    auto *layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const struct {
        const char *name;
        int kind;
    } buttons[] = {{"DisplayOrgTabAddPage", AddAction}, {"DisplayOrgTabFloatPage", FloatAction},
                   {"DisplayOrgTabClosePage", CloseAction}};
    for (const auto &spec : buttons) {
        auto *button = new QToolButton(corner);
        button->setObjectName(QLatin1String(spec.name));
        button->setAutoRaise(true);
        // The button takes its icon, tip and enabled state from the action, so updateActions has
        // no need to know the buttons.
        button->setDefaultAction(action(spec.kind));
        layout->addWidget(button);
    }
    setCornerWidget(corner, Qt::TopRightCorner);
    setTabsClosable(true);
    setMovable(false);
    connect(this, &QTabWidget::tabCloseRequested, this, &DisplayOrgTab::closeTab);
    connect(this, &QTabWidget::currentChanged, this, &DisplayOrgTab::currentTabChanged);
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar(), &QWidget::customContextMenuRequested, this, &DisplayOrgTab::showTabMenu);
    updateActions();
}

DisplayOrgManager *DisplayOrgTab::manager() const
{
    CALL_STACK_SCOPE("DisplayOrgTab::manager");
    return m_manager;
}

// Makes an action on first request and returns the same one afterwards, except for UnfloatAction,
// which is new on each call. An unknown kind gives null.
QAction *DisplayOrgTab::action(int kind)
{
    CALL_STACK_SCOPE("DisplayOrgTab::action");
    if (kind < 0 || kind > UnfloatAction)
        return nullptr;
    if (kind < UnfloatAction && m_actions.at(kind))
        return m_actions.at(kind);
    const DisplayOrgTabActionRow &row = displayOrgTabActionRows[kind];
    auto *made = new QAction(tr(row.text), this);
    if (row.icon)
        made->setIcon(qtCachedIcon(QStringLiteral(":/tab/displayOrg_icons/") + QLatin1String(row.icon)));
    made->setToolTip(tr(row.tip));
    switch (kind) {
    case AddAction:
        // addDisplayTab has three overloads; qOverload<>() picks the one without arguments.
        connect(made, &QAction::triggered, this, qOverload<>(&DisplayOrgTab::addDisplayTab));
        break;
    case CloseAction:
        connect(made, &QAction::triggered, this, &DisplayOrgTab::closeCurrentTab);
        break;
    case FloatAction:
        connect(made, &QAction::triggered, this, &DisplayOrgTab::floatCurrentTab);
        break;
    case RenameAction:
        connect(made, &QAction::triggered, this, &DisplayOrgTab::renameCurrentTab);
        break;
    default:
        // Returned before the slot is filled, so that each floating dialog can have its own.
        // unfloatWindow looks for the dialog in the action's parent, so the action has to be given
        // the dialog as parent to work.
        connect(made, &QAction::triggered, this, &DisplayOrgTab::unfloatWindow);
        return made;
    }
    m_actions[kind] = made;
    return made;
}

// Reads the property that addDisplayTab sets for a single display. Pages made from a template do
// not have it and give an empty text.
QString DisplayOrgTab::displayType(QWidget *container)
{
    CALL_STACK_SCOPE("DisplayOrgTab::displayType");
    return container ? container->property("displayType").toString() : QString();
}

void DisplayOrgTab::setCloseButtonVisible(int index, bool visible)
{
    CALL_STACK_SCOPE("DisplayOrgTab::setCloseButtonVisible");
    if (QWidget *button = tabBar()->tabButton(index, QTabBar::RightSide))
        button->setVisible(visible);
}

// The only tab cannot be closed, so its button is hidden; it appears once a second tab exists,
// unless the first page is fixed. Needed after each tab that comes or goes.
void DisplayOrgTab::updateFirstCloseButton()
{
    CALL_STACK_SCOPE("DisplayOrgTab::updateFirstCloseButton");
    if (count() == 0)
        return;
    DisplayOrgPage *first = pageAt(0);
    setCloseButtonVisible(0, count() > 1 && !(first && first->isFixed()));
}

// Puts the page into its container and the container into a new tab, then wires the page's
// signals. An empty title means the page's own. Null is returned, with nothing changed, when
// container or page is missing.
DisplayOrgPage *DisplayOrgTab::addPage(QWidget *container, DisplayOrgPage *page, const QString &title, bool fixed,
                                       const QString &tip, bool select)
{
    CALL_STACK_SCOPE("DisplayOrgTab::addPage");
    if (!container || !page)
        return nullptr;
    page->setFixed(fixed);
    const QString text = title.isEmpty() ? page->title() : title;
    // unfloatWindow passes a bare QWidget, which has no layout yet.
    if (!container->layout()) {
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    page->setParent(container);
    container->layout()->addWidget(page);
    page->show();
    const int index = addTab(container, text);
    setTabToolTip(index, tip);
    updateFirstCloseButton();
    // floatCurrentTab cuts these connections, and a returning page gets them back here.
    connect(page, &DisplayOrgPage::titleChanged, this, &DisplayOrgTab::displayTitleChanged);
    connect(page, &DisplayOrgPage::tipChanged, this, &DisplayOrgTab::displayTipChanged);
    connect(page, &DisplayOrgPage::pageToolBarChanged, this, &DisplayOrgTab::toolBarChanged);
    connect(page, &DisplayOrgPage::pageMenuChanged, this, &DisplayOrgTab::menuChanged);
    connect(page, &DisplayOrgPage::statusUpdateSignal, this, &DisplayOrgTab::statusChanged);
    if (select) {
        page->setSelectedDisplay(nullptr);
        // Changing the index runs currentTabChanged, which selects the first display. The first
        // page added is already current after addTab, and no signal would follow, so the selection
        // is made directly.
        if (currentIndex() != index)
            setCurrentIndex(index);
        else
            page->selectFirstDisplay();
    }
    updateActions();
    // Comes after updateFirstCloseButton, which deals with tab 0 only; a fixed page at another
    // index is handled here.
    if (fixed)
        setCloseButtonVisible(index, false);
    return page;
}

DisplayOrgPage *DisplayOrgTab::addDisplayTab(int templateId, const QList<QVariantList> &data, const QString &title,
                                             bool fixed)
{
    CALL_STACK_SCOPE("DisplayOrgTab::addDisplayTab");
    if (!m_manager)
        return nullptr;
    auto *container = new QWidget;
    DisplayOrgPage *page = m_manager->createPage(this, container);
    if (!page->applyTemplate(templateId, data)) {
        // The container has no parent and is not in a tab yet, so nobody else would delete it.
        delete container;
        return nullptr;
    }
    return addPage(container, page, title, fixed, QString(), true);
}

// Makes a page with a single display of the given type. Without a title, the name and the tip are
// put together from properties of the page's children.
DisplayOrgPage *DisplayOrgTab::addDisplayTab(const QString &displayType, const QVariantList &data, const QString &title,
                                             bool fixed)
{
    CALL_STACK_SCOPE("DisplayOrgTab::addDisplayTab");
    if (!m_manager)
        return nullptr;
    auto *container = new QWidget;
    container->setProperty("displayType", displayType);
    DisplayOrgPage *page = m_manager->createPage(this, container);
    // May ask the user for data, so it can end without a display; the test below looks at the
    // result.
    page->setDisplay(nullptr, displayType, -1, data);
    if (!page->rootWidget()) {
        // No display came (the kind failed, or the user cancelled its questions): no empty
        // page is left behind, to be saved with the project's state and fail at the next start.
        delete container;
        return nullptr;
    }
    QString solo;
    QString shared;
    QString tip;
    int counter = 0;
    for (QObject *child : page->children()) {
        solo = child->property("solo").toString();
        const QString s = child->property("shared").toString();
        if (!s.isEmpty()) {
            ++counter;
            // The first shared title is kept as long as the others agree: "Mapa" and "Mapa" stay
            // "Mapa", while "Mapa" and "Tabela" become the composite title.
            if (shared.isEmpty())
                shared = s;
        }
        if (!s.isEmpty() && s != shared)
            shared = tr("Visualizador Composto");
        tip += child->property("tip").toString();
    }
    // The solo title is used when at most one child has a shared title; with two or more the
    // shared one applies.
    const QString ownTitle = counter <= 1 && !solo.isEmpty() ? solo : shared;
    // A page named by default (also in a state of an older session) is saved without its name,
    // so it reads back in the language of the next session.
    container->setProperty("defaultTitle", title.isEmpty() || title == ownTitle);
    const QString pageTitle = title.isEmpty() ? ownTitle : title;
    // The collected tip goes with the default name only; a page named by the caller starts without
    // one.
    if (!title.isEmpty())
        tip.clear();
    return addPage(container, page, pageTitle, fixed, tip, true);
}

// Only stores the flag; the add and rename actions follow at the next updateActions().
void DisplayOrgTab::setActionsEnabled(bool enabled)
{
    CALL_STACK_SCOPE("DisplayOrgTab::setActionsEnabled");
    m_actionsEnabled = enabled;
}

DisplayOrgPage *DisplayOrgTab::currentPage() const
{
    CALL_STACK_SCOPE("DisplayOrgTab::currentPage");
    return displayOrgTabPageIn(currentWidget());
}

DisplayOrgPage *DisplayOrgTab::pageAt(int index) const
{
    CALL_STACK_SCOPE("DisplayOrgTab::pageAt");
    return displayOrgTabPageIn(widget(index));
}

// Takes a QObject so that slots can pass sender() directly. The page must be a direct child of its
// container, as addPage arranges; null or a page outside the tabs gives -1.
int DisplayOrgTab::indexOfPage(QObject *page) const
{
    CALL_STACK_SCOPE("DisplayOrgTab::indexOfPage");
    for (int i = 0; i < count(); ++i) {
        if (page && widget(i) == page->parent())
            return i;
    }
    return -1;
}

void DisplayOrgTab::showPage(DisplayOrgPage *page)
{
    CALL_STACK_SCOPE("DisplayOrgTab::showPage");
    const int index = indexOfPage(page);
    if (index >= 0)
        setCurrentIndex(index);
}

// Closing and floating both take a page out of the tabs, so they need at least two tabs and a
// current page that is not fixed.
void DisplayOrgTab::updateActions()
{
    CALL_STACK_SCOPE("DisplayOrgTab::updateActions");
    DisplayOrgPage *page = currentPage();
    const bool several = count() >= 2 && !(page && page->isFixed());
    action(AddAction)->setEnabled(m_actionsEnabled);
    action(RenameAction)->setEnabled(m_actionsEnabled);
    action(CloseAction)->setEnabled(several);
    action(FloatAction)->setEnabled(several);
}

// Removes all pages, fixed ones included, without asking canClose().
void DisplayOrgTab::closeAllPages()
{
    CALL_STACK_SCOPE("DisplayOrgTab::closeAllPages");
    // Sent before the signals are blocked and the pages deleted, so that listeners can let go of
    // the tool bar and menu of a page about to vanish.
    emit toolBarChanged(nullptr);
    emit menuChanged(nullptr);
    // Without this, each removeTab would change the current tab and select a display in a page
    // that is to be deleted next. As currentTabChanged does not run, updateActions is called by
    // hand at the end.
    const bool blocked = blockSignals(true);
    QList<QWidget *> containers;
    while (count() > 0) {
        containers.append(widget(0));
        // removeTab takes a widget out of the tabs but does not delete it, so the containers are
        // collected first.
        removeTab(0);
    }
    qDeleteAll(containers);
    blockSignals(blocked);
    updateActions();
}

void DisplayOrgTab::addDisplayTab()
{
    CALL_STACK_SCOPE("DisplayOrgTab::addDisplayTab");
    if (!m_manager || !m_manager->prompter())
        return;
    const int chosen = m_manager->prompter()->chooseTemplate(m_manager->registry(), 0, window());
    // The prompter returns -1 when no template was chosen.
    if (chosen != -1)
        addDisplayTab(chosen, QList<QVariantList>(), QString(), false);
}

void DisplayOrgTab::closeCurrentTab()
{
    CALL_STACK_SCOPE("DisplayOrgTab::closeCurrentTab");
    if (count() >= 2)
        closeTab(currentIndex());
}

// Used by the close button, the action and the middle mouse button, so the rules stand here: the
// last tab stays, a fixed page stays, and the page may refuse through canClose().
void DisplayOrgTab::closeTab(int index)
{
    CALL_STACK_SCOPE("DisplayOrgTab::closeTab");
    QWidget *container = widget(index);
    if (count() < 2 || !container)
        return;
    DisplayOrgPage *page = displayOrgTabPageIn(container);
    if (page && (page->isFixed() || !page->canClose()))
        return;
    removeTab(index);
    delete container;
    updateFirstCloseButton();
    updateActions();
}

// Moves the current page into a dialog of its own. The page itself lives on; only its tab and
// container go.
void DisplayOrgTab::floatCurrentTab()
{
    CALL_STACK_SCOPE("DisplayOrgTab::floatCurrentTab");
    DisplayOrgPage *page = currentPage();
    if (count() < 2 || !page || page->isFixed())
        return;
    QWidget *container = currentWidget();
    // Read while the page is still laid out in the tab, to give the dialog the same size.
    const QSize size = page->size();
    container->layout()->removeWidget(page);
    // The page must leave the container before that is deleted, or it would be deleted as its
    // child.
    page->setParent(nullptr);
    // A floating page must no longer drive the tool bar and menu of the tabs.
    disconnect(page, nullptr, this, nullptr);
    removeTab(currentIndex());
    delete container;
    updateActions();
    updateFirstCloseButton();
    auto *dlg = new DisplayOrgFloatDlg(page);
    // The dialog has no other owner here and deletes itself when closed.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->resize(size);
    dlg->show();
}

void DisplayOrgTab::renameCurrentTab()
{
    CALL_STACK_SCOPE("DisplayOrgTab::renameCurrentTab");
    DisplayOrgPage *page = currentPage();
    if (!page || !m_manager || !m_manager->prompter())
        return;
    // Offers the present tab text, and getText puts the user's answer in its place. A cancelled or
    // empty answer changes nothing.
    QString text = tabText(currentIndex());
    if (m_manager->prompter()->getText(this, tr("Renomear:"), tr("Entre com o novo nome da ficha:"), text)
        && !text.isEmpty()) {
        page->setTitle(text, true);
        // Named by the user: the saved state keeps the name.
        currentWidget()->setProperty("defaultTitle", false);
    }
}

void DisplayOrgTab::unfloatWindow()
{
    CALL_STACK_SCOPE("DisplayOrgTab::unfloatWindow");
    // The dialog is found through the action that was triggered, so the slot does nothing when
    // called directly.
    auto *source = qobject_cast<QAction *>(sender());
    auto *dlg = source ? qobject_cast<DisplayOrgFloatDlg *>(source->parent()) : nullptr;
    if (!dlg)
        return;
    // Taken out first, so that the page does not go down with the dialog.
    DisplayOrgPage *page = dlg->takePage();
    dlg->hide();
    // Deleted later because the signal being handled comes from an action that is a child of this
    // dialog.
    dlg->deleteLater();
    if (page)
        addPage(new QWidget, page, page->displayTitle(), false, page->tip(), true);
}

void DisplayOrgTab::currentTabChanged(int index)
{
    CALL_STACK_SCOPE("DisplayOrgTab::currentTabChanged");
    // The index is -1 when the last tab has gone; the actions are still brought up to date.
    if (index >= 0) {
        if (DisplayOrgPage *page = pageAt(index))
            page->selectFirstDisplay();
    }
    updateActions();
}

void DisplayOrgTab::showTabMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("DisplayOrgTab::showTabMenu");
    const int index = tabBar()->tabAt(pos);
    if (index < 0)
        return;
    // The menu's actions work on the current tab, so the tab under the pointer has to become
    // current first.
    if (index != currentIndex())
        setCurrentIndex(index);
    QMenu menu;
    menu.addAction(action(CloseAction));
    // Made with the menu as parent, unlike the shared actions from action(), so it goes away
    // together with the menu.
    if (m_manager)
        menu.addAction(m_manager->createAction(DisplayOrgManager::SaveLayoutAction, this, &menu));
    menu.addAction(action(FloatAction));
    menu.addSeparator();
    menu.addAction(action(RenameAction));
    menu.exec(tabBar()->mapToGlobal(pos));
}

void DisplayOrgTab::displayTitleChanged(const QString &title)
{
    CALL_STACK_SCOPE("DisplayOrgTab::displayTitleChanged");
    // The sender is the page whose title changed, which need not be the current one; a page not in
    // a tab is ignored.
    const int index = indexOfPage(sender());
    if (index >= 0)
        setTabText(index, title);
}

void DisplayOrgTab::displayTipChanged(const QString &tip)
{
    CALL_STACK_SCOPE("DisplayOrgTab::displayTipChanged");
    const int index = indexOfPage(sender());
    if (index >= 0)
        setTabToolTip(index, tip);
}

void DisplayOrgTab::mousePressEvent(QMouseEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgTab::mousePressEvent");
    if (event->button() == Qt::MiddleButton) {
        // The event position is relative to the whole widget and must be mapped to the tab bar; a
        // click beside the tabs gives -1. Middle clicks are not passed on to QTabWidget.
        const int index = tabBar()->tabAt(tabBar()->mapFrom(this, event->position().toPoint()));
        if (index >= 0)
            closeTab(index);
        return;
    }
    QTabWidget::mousePressEvent(event);
}
