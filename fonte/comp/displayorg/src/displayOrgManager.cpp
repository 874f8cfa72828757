/*
 * Keeps a record of each registered page, held by a tab or by a floating window, and routes
 * toolbar commands and selection to the right page. registerPage, floatDialogCreated and
 * floatDialogClosed replace a page's record as it moves between tab and window. An action carries
 * its target page or tab; when triggered, a stub resolves it through actionTarget and forwards the
 * command. Selection signals from the pages set the selected page and display, which updateActions
 * reads. saveState writes the records into a flat map of numbered keys, and restoreState checks
 * such a map and builds new pages from it.
 */
#include "displayOrgManager.h"

#include "displayOrgClipboard.h"
#include "displayOrgDefaultWidgetTypeInterface.h"
#include "displayOrgDisplay.h"
#include "displayOrgEventManager.h"
#include "displayOrgFloatDlg.h"
#include "displayOrgPage.h"
#include "displayOrgStateKeys.h"
#include "displayOrgTab.h"

#include "callStack.h"
#include "qtCachedIcon.h"
#include "qtWindowGeometry.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QToolBar>

namespace {
// Fixed description of one action. The texts are merely marked for translation here and are looked
// up when createAction runs; a null shortcut1 means the action has no shortcut.
struct DisplayOrgActionRow
{
    const char *text;
    const char *shortcut1;
    const char *shortcut2;
    const char *icon;
    const char *tip;
    bool checkable;
};

// Indexed by the action row, so its order must agree with the row constants and with rowSlots in
// createAction. The doubled && in an action text shows as one &, since a single one would mark a
// mnemonic; tips need no doubling.
const DisplayOrgActionRow displayOrgActionRows[DisplayOrgManager::ActionRowCount] = {
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Escolher template"), nullptr, nullptr, "displayChooseTemplate.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Alterar o template da página corrente"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Alterar tipo de visualizador"), nullptr, nullptr, "displayChooseWidget.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Alterar o tipo de visualizador do visualizador corrente"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Dividir a esquerda"), QT_TRANSLATE_NOOP("DisplayOrgManager", "Alt+Left"),
     QT_TRANSLATE_NOOP("DisplayOrgManager", "Ctrl+Alt+Left"), "displaySplitLeft.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Dividir o visualizador selecionado a esquerda"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Dividir a direita"), QT_TRANSLATE_NOOP("DisplayOrgManager", "Alt+Right"),
     QT_TRANSLATE_NOOP("DisplayOrgManager", "Ctrl+Alt+Right"), "displaySplitRight.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Dividir o visualizador selecionado a direita"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Dividir acima"), QT_TRANSLATE_NOOP("DisplayOrgManager", "Alt+Up"),
     QT_TRANSLATE_NOOP("DisplayOrgManager", "Ctrl+Alt+Up"), "displaySplitUp.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Dividir o visualizador selecionado acima"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Dividir abaixo"), QT_TRANSLATE_NOOP("DisplayOrgManager", "Alt+Down"),
     QT_TRANSLATE_NOOP("DisplayOrgManager", "Ctrl+Alt+Down"), "displaySplitDown.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Dividir o visualizador selecionado abaixo"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Remover visualizador"), nullptr, nullptr, "displayRemove.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Remover o visualizador selecionado"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Flutuar visualizador"), nullptr, nullptr, "displayFloat.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Flutuar o visualizador selecionado em nova janela"), false},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Modo de 'Drag && drop'"), nullptr, nullptr, "displayDragDropMode.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Habilitar ou desabilitar o modo de 'Drag & drop'"), true},
    {QT_TRANSLATE_NOOP("DisplayOrgManager", "Salvar página"), nullptr, nullptr, "displaySaveLayout.png",
     QT_TRANSLATE_NOOP("DisplayOrgManagerTips", "Salvar layout e dados da página corrente"), false},
};

// restoreState refuses a map whose tag or version differs from these, so changing either makes
// states saved earlier unreadable.
const char displayOrgStateTag[] = "DO_1234";
const char displayOrgStateVersion[] = "v1.0";

// Writes the three keys restoreState demands before it looks at any page. pages is an upper limit
// for the page numbers, not a promise that each number is present.
void displayOrgStateHeader(QVariantMap &state, int pages)
{
    state.insert(QStringLiteral("CheckTag"), QString::fromLatin1(displayOrgStateTag));
    state.insert(QStringLiteral("Version"), QString::fromLatin1(displayOrgStateVersion));
    state.insert(QStringLiteral("NumPages"), pages);
}

// A page that restored well, kept with its window data until all pages have been tried. geometry
// and windowState stay empty for a page that is not floating.
struct DisplayOrgRestoredPage
{
    DisplayOrgPage *page;
    bool floating;
    QByteArray geometry;
    QByteArray windowState;
};
}

DisplayOrgManager::DisplayOrgManager(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("DisplayOrgManager::DisplayOrgManager");
    m_eventManager = new DisplayOrgEventManager(this);
}

DisplayOrgManager::~DisplayOrgManager()
{
    CALL_STACK_SCOPE("DisplayOrgManager::~DisplayOrgManager");
    // Both helpers were given this manager, so they go first, while its members are still alive.
    delete m_eventManager;
    m_eventManager = nullptr;
    delete m_clipboardManager;
    m_clipboardManager = nullptr;
    // Pages outliving the manager (floating windows) must not call back into it.
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
}

// May be called again: the previous clipboard manager is deleted before the new one takes the
// three actions.
void DisplayOrgManager::setupClipboard(QAction *cut, QAction *copy, QAction *paste)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setupClipboard");
    delete m_clipboardManager;
    m_clipboardManager = new DisplayOrgClipboardManager(this, cut, copy, paste);
}

DisplayOrgClipboardManager *DisplayOrgManager::clipboardManager() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::clipboardManager");
    return m_clipboardManager;
}

void DisplayOrgManager::setPrompter(DisplayOrgPrompter *prompter)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setPrompter");
    m_prompter = prompter;
}

DisplayOrgPrompter *DisplayOrgManager::prompter() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::prompter");
    return m_prompter;
}

void DisplayOrgManager::setDataDragSource(QObject *source)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setDataDragSource");
    m_dataDragSource = source;
}

QObject *DisplayOrgManager::dataDragSource() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::dataDragSource");
    return m_dataDragSource;
}

// The first tab stays: a later call is ignored as long as m_tab is set.
void DisplayOrgManager::setTab(DisplayOrgTab *tab)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setTab");
    if (!m_tab)
        m_tab = tab;
}

DisplayOrgTab *DisplayOrgManager::tab() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::tab");
    return m_tab;
}

void DisplayOrgManager::registerType(const QString &className, DisplayOrgTypeInterface *kind)
{
    CALL_STACK_SCOPE("DisplayOrgManager::registerType");
    m_registry.registerType(className, kind);
}

void DisplayOrgManager::registerTemplateInterface(const QString &className, DisplayOrgTemplateInterface *templateClass)
{
    CALL_STACK_SCOPE("DisplayOrgManager::registerTemplateInterface");
    m_registry.registerTemplateInterface(className, templateClass);
}

// The default widget type is registered before any file is read, so the registry already knows it
// while the templates load.
bool DisplayOrgManager::loadTemplates(const QStringList &files, QString &message)
{
    CALL_STACK_SCOPE("DisplayOrgManager::loadTemplates");
    registerType(DisplayOrgDefaultWidgetTypeInterface::className(), DisplayOrgDefaultWidgetTypeInterface::instance());
    return m_registry.loadTemplateFiles(files, &message);
}

DisplayOrgRegistry *DisplayOrgManager::registry()
{
    CALL_STACK_SCOPE("DisplayOrgManager::registry");
    return &m_registry;
}

// Creates and connects a page but makes no record of it: until registerPage or floatDialogCreated
// runs, pages() does not list it and the toolbars do not know it.
DisplayOrgPage *DisplayOrgManager::createPage(DisplayOrgTab *tab, QWidget *parent, Qt::WindowFlags flags)
{
    CALL_STACK_SCOPE("DisplayOrgManager::createPage");
    auto *page = new DisplayOrgPage(this, tab, parent, flags);
    connect(page, &DisplayOrgPage::pageOnClosing, this, &DisplayOrgManager::pageOnClosing);
    connect(page, &DisplayOrgPage::displayNameChanged, this, &DisplayOrgManager::displayNameChanged);
    connect(page, &DisplayOrgPage::displayChanged, this, &DisplayOrgManager::displayPageChanged);
    return page;
}

// Replaces any earlier record of the page, so a floating window noted there is forgotten. The
// tab's toolbar is taken over if it exists already; otherwise tabToolBar fills it in later. Unique
// connections keep a page that is registered twice from delivering its signals twice.
void DisplayOrgManager::registerPage(DisplayOrgPage *page, DisplayOrgTab *tab)
{
    CALL_STACK_SCOPE("DisplayOrgManager::registerPage");
    PageEntry entry;
    entry.tab = tab;
    if (tab)
        entry.toolBar = m_tabToolBars.value(tab);
    m_pages.insert(page, entry);
    connect(page, &QObject::destroyed, this, &DisplayOrgManager::displayPageDestroyed, Qt::UniqueConnection);
    connect(page, &DisplayOrgPage::displaySelected, this, &DisplayOrgManager::selectedDisplayChanged,
            Qt::UniqueConnection);
}

// The new record has no tab and no toolbar, so the next floatToolBar call builds a bar for this
// window. The record is stored before the signal, so listeners already see the page as floating.
void DisplayOrgManager::floatDialogCreated(DisplayOrgFloatDlg *dlg)
{
    CALL_STACK_SCOPE("DisplayOrgManager::floatDialogCreated");
    if (!dlg || !dlg->page())
        return;
    PageEntry entry;
    entry.floatingWindow = dlg;
    m_pages.insert(dlg->page(), entry);
    emit newFloatDialog(dlg);
}

// Hands the page back to the main tab and its shared toolbar. The dialog must still hold the page
// at this point, or the record stays as it was.
void DisplayOrgManager::floatDialogClosed(DisplayOrgFloatDlg *dlg)
{
    CALL_STACK_SCOPE("DisplayOrgManager::floatDialogClosed");
    if (!dlg || !dlg->page())
        return;
    PageEntry entry;
    entry.tab = m_tab;
    entry.toolBar = m_tab ? m_tabToolBars.value(m_tab.data()) : nullptr;
    m_pages.insert(dlg->page(), entry);
}

// Builds one action from its table row and connects it to the slot of the same row. Returns null
// for a row outside the table. target is the page or tab the command is meant for, while parent
// owns the action.
QAction *DisplayOrgManager::createAction(int row, QObject *target, QObject *parent)
{
    CALL_STACK_SCOPE("DisplayOrgManager::createAction");
    if (row < 0 || row >= ActionRowCount)
        return nullptr;
    const DisplayOrgActionRow &spec = displayOrgActionRows[row];
    auto *action = new QAction(parent);
    action->setIcon(qtCachedIcon(QStringLiteral(":/display/displayOrg_icons/") + QLatin1String(spec.icon)));
    action->setText(tr(spec.text));
    const QString tip = QCoreApplication::translate("DisplayOrgManagerTips", spec.tip);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    action->setCheckable(spec.checkable);
    if (spec.shortcut1 && spec.shortcut2)
        action->setShortcuts({QKeySequence(tr(spec.shortcut1)), QKeySequence(tr(spec.shortcut2))});
    else if (spec.shortcut1)
        action->setShortcut(QKeySequence(tr(spec.shortcut1)));
    // Read back by actionTarget when the action is triggered.
    action->setData(QVariant::fromValue<QObject *>(target));
    // Same order as displayOrgActionRows. The drag mode entry is null because its slot takes the
    // checked state and so does not fit this pointer type; it is connected separately below.
    void (DisplayOrgManager::*const rowSlots[ActionRowCount])() = {
        &DisplayOrgManager::chooseTemplateStub,        &DisplayOrgManager::chooseDisplayTypeStub,
        &DisplayOrgManager::splitSelectedDisplayLeftStub, &DisplayOrgManager::splitSelectedDisplayRightStub,
        &DisplayOrgManager::splitSelectedDisplayUpStub, &DisplayOrgManager::splitSelectedDisplayDownStub,
        &DisplayOrgManager::removeSelectedDisplayStub,  &DisplayOrgManager::floatSelectedDisplayStub,
        nullptr,                                        &DisplayOrgManager::saveLayout};
    if (row == DragModeAction)
        connect(action, &QAction::triggered, this, &DisplayOrgManager::setDragModeStub);
    else
        connect(action, &QAction::triggered, this, rowSlots[row]);
    return action;
}

// Builds the part that tab and floating bars have in common. The bar is created without a parent
// and gets one when it is placed in a window; its actions belong to parent.
QToolBar *DisplayOrgManager::createToolBar(QObject *target, QObject *parent)
{
    CALL_STACK_SCOPE("DisplayOrgManager::createToolBar");
    auto *bar = new QToolBar(tr("Controle de visualizadores"));
    bar->setObjectName(QStringLiteral("displayToolBar"));
    bar->setFloatable(false);
    // updateActions addresses the actions by their position in this list, with separators counted:
    // 2 is drag mode, 4 the display type, 6 to 9 the splits, 11 remove and 12 float. Moving an
    // entry means changing the numbers there too.
    const int layout[] = {SaveLayoutAction, -1,          DragModeAction, ChooseTemplateAction, ChooseDisplayTypeAction,
                          -1,               SplitLeftAction, SplitRightAction, SplitUpAction,   SplitDownAction,
                          -1,               RemoveAction, FloatAction};
    for (int row : layout) {
        if (row < 0)
            bar->addSeparator();
        else
            bar->addAction(createAction(row, target, parent));
    }
    // A bar made while actions are switched off has to start disabled, since setActionsEnabled
    // reaches just the bars that exist when it runs.
    if (!m_actionsEnabled) {
        for (QAction *action : bar->actions())
            action->setEnabled(false);
    }
    return bar;
}

// Returns the page's bar, building it on first use. A page without a record gets null, so
// floatDialogCreated or registerPage has to come first.
QToolBar *DisplayOrgManager::floatToolBar(DisplayOrgPage *page, QWidget *window)
{
    CALL_STACK_SCOPE("DisplayOrgManager::floatToolBar");
    auto it = m_pages.find(page);
    if (it == m_pages.end())
        return nullptr;
    if (it->toolBar)
        return it->toolBar;
    QToolBar *bar = createToolBar(page, window);
    bar->addSeparator()->setEnabled(m_actionsEnabled);
    if (m_tab) {
        QAction *unfloat = m_tab->action(DisplayOrgTab::UnfloatAction);
        // The window becomes the owner, so the action is destroyed along with the bar's window.
        unfloat->setParent(window);
        bar->addAction(unfloat);
    }
    it->toolBar = bar;
    return bar;
}

// One bar serves all pages of a tab: its target is the tab, and actionTarget asks for the current
// page at the moment of the click. The bar is built once and then returned from m_tabToolBars.
QToolBar *DisplayOrgManager::tabToolBar(DisplayOrgTab *tab)
{
    CALL_STACK_SCOPE("DisplayOrgManager::tabToolBar");
    if (!tab)
        return nullptr;
    if (m_tabToolBars.contains(tab))
        return m_tabToolBars.value(tab);
    QToolBar *bar = createToolBar(tab, tab);
    bar->addSeparator()->setEnabled(m_actionsEnabled);
    bar->addAction(tab->action(DisplayOrgTab::FloatAction));
    m_tabToolBars.insert(tab, bar);
    // Pages registered before the bar existed have no toolbar in their records yet, and
    // updateActions would skip them.
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->tab == tab)
            it->toolBar = bar;
    }
    connect(tab, &QObject::destroyed, this, &DisplayOrgManager::tabDestroyed, Qt::UniqueConnection);
    return bar;
}

bool DisplayOrgManager::isFloating(DisplayOrgPage *page) const
{
    CALL_STACK_SCOPE("DisplayOrgManager::isFloating");
    return m_pages.contains(page) && m_pages.value(page).floatingWindow;
}

// A page without a record reads as an empty entry and is therefore looked for in the main tab.
void DisplayOrgManager::bringPageToFront(DisplayOrgPage *page)
{
    CALL_STACK_SCOPE("DisplayOrgManager::bringPageToFront");
    if (!page)
        return;
    const PageEntry entry = m_pages.value(page);
    if (entry.floatingWindow) {
        entry.floatingWindow->activateWindow();
        entry.floatingWindow->raise();
    } else if (m_tab) {
        m_tab->showPage(page);
    }
}

// The keys are QObject pointers because destroyed() delivers one, hence the cast back. The order
// is that of the map's keys, not the order in which pages were opened.
QList<DisplayOrgPage *> DisplayOrgManager::pages() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::pages");
    QList<DisplayOrgPage *> result;
    for (QObject *page : m_pages.keys())
        result.append(static_cast<DisplayOrgPage *>(page));
    return result;
}

DisplayOrgPage *DisplayOrgManager::selectedPage() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::selectedPage");
    return static_cast<DisplayOrgPage *>(m_selectedPage.data());
}

DisplayOrgDisplay *DisplayOrgManager::selectedDisplay() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::selectedDisplay");
    return m_selectedDisplay;
}

QWidget *DisplayOrgManager::selectedDisplayWidget() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::selectedDisplayWidget");
    return m_selectedDisplay ? m_selectedDisplay->widget() : nullptr;
}

// Adjusts the toolbar of the selected page alone. Does nothing while setActionsEnabled has
// switched actions off, so a change of selection cannot bring them back.
void DisplayOrgManager::updateActions(bool enable)
{
    CALL_STACK_SCOPE("DisplayOrgManager::updateActions");
    DisplayOrgPage *selected = selectedPage();
    if (!m_actionsEnabled || !selected)
        return;
    const PageEntry entry = m_pages.value(selected);
    QToolBar *bar = entry.toolBar;
    if (!bar)
        return;
    const QList<QAction *> actions = bar->actions();
    if (!enable) {
        // Positions from createToolBar: display type, splits, remove and float need a selected
        // display. Save, drag mode and template, at 0, 2 and 3, stay as they are.
        for (int i = 4; i <= 12 && i < actions.size(); ++i)
            actions.at(i)->setEnabled(false);
    } else {
        for (QAction *action : actions)
            action->setEnabled(true);
        // The only display of a page can be neither removed (11) nor floated (12).
        if (selected->holdsSingleDisplay()) {
            for (int i : {11, 12}) {
                if (i < actions.size())
                    actions.at(i)->setEnabled(false);
            }
        }
    }
    // Drag mode belongs to the page while the bar may be shared by a whole tab, so the check mark
    // is set again for the page now selected.
    if (actions.size() > 2)
        actions.at(2)->setChecked(selected->dragMode());
}

void DisplayOrgManager::setActionsEnabled(bool enable)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setActionsEnabled");
    if (enable == m_actionsEnabled)
        return;
    QList<QToolBar *> bars;
    // Pages in a tab share its bar, which comes from m_tabToolBars below; the records add the bars
    // of pages outside any tab.
    for (const PageEntry &entry : m_pages) {
        if (entry.toolBar && !entry.tab)
            bars.append(entry.toolBar);
    }
    for (const QPointer<QToolBar> &bar : m_tabToolBars) {
        if (bar)
            bars.append(bar);
    }
    for (QToolBar *bar : bars) {
        for (QAction *action : bar->actions())
            action->setEnabled(enable);
    }
    m_actionsEnabled = enable;
}

bool DisplayOrgManager::actionsEnabled() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::actionsEnabled");
    return m_actionsEnabled;
}

// Closes every recorded page without asking; canCloseAllPages is the question to put first.
// Floating windows are deleted one by one, tabs are told to close their pages, and the selection
// is cleared without a signal.
void DisplayOrgManager::closeAll()
{
    CALL_STACK_SCOPE("DisplayOrgManager::closeAll");
    QSet<DisplayOrgTab *> tabs;
    // Iterates over a copy, so changes to m_pages during the deletions cannot disturb the loop.
    // The disconnect comes before the deletions, so displayPageDestroyed is not called for these
    // pages.
    const QMap<QObject *, PageEntry> pages = m_pages;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        if (it->floatingWindow) {
            it->floatingWindow->hide();
            delete it->floatingWindow.data();
        } else if (it->tab) {
            tabs.insert(it->tab);
        }
    }
    // The set holds a tab once however many pages it has, and the tabs close after the walk over
    // the records is done.
    for (DisplayOrgTab *tab : tabs)
        tab->closeAllPages();
    m_pages.clear();
    m_selectedPage = nullptr;
    m_selectedDisplay = nullptr;
}

// Asks page after page and stops at the first refusal, so later pages may not be asked at all.
// Nothing is closed here.
bool DisplayOrgManager::canCloseAllPages()
{
    CALL_STACK_SCOPE("DisplayOrgManager::canCloseAllPages");
    for (DisplayOrgPage *page : pages()) {
        if (!page->canClose())
            return false;
    }
    return true;
}

bool DisplayOrgManager::canSaveAllPages()
{
    CALL_STACK_SCOPE("DisplayOrgManager::canSaveAllPages");
    for (DisplayOrgPage *page : pages()) {
        if (!page->canSave())
            return false;
    }
    return true;
}

// Renders a page into a transparent pixmap, optionally scaled and framed. -1 for width or height
// means the page's own measure; a null page gives a null pixmap.
QPixmap DisplayOrgManager::pagePixmap(DisplayOrgPage *page, int width, int height, bool frame)
{
    CALL_STACK_SCOPE("DisplayOrgManager::pagePixmap");
    if (!page)
        return QPixmap();
    DisplayOrgDisplay *selected = page->selectedDisplay();
    // The selection mark is taken off for the rendering, so that it does not show in the picture,
    // and put back afterwards.
    if (selected)
        selected->setSelected(false);
    QPixmap pixmap(page->size());
    pixmap.fill(Qt::transparent);
    page->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (selected)
        selected->setSelected(true);
    // The two measures form a box the picture must fit into with its proportions kept: a page of
    // 800 by 600 with width 400 and height -1 gets a box of 400 by 600 and ends as 400 by 300.
    if (width != -1 || height != -1) {
        const int w = width == -1 ? page->width() : width;
        const int h = height == -1 ? page->height() : height;
        pixmap = pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (frame) {
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::black, 3));
        // A QRect built from two corners includes both, so for a width of 400 the corner at 398
        // gives a width of 399, and the right line runs at 399, the last column.
        painter.drawRect(QRect(QPoint(0, 0), QPoint(pixmap.width() - 2, pixmap.height() - 2)));
    }
    return pixmap;
}

// Finds the display and page around any widget inside them. The page is brought to the front
// before its selection changes; a widget outside a display or page is ignored.
void DisplayOrgManager::selectDisplay(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayOrgManager::selectDisplay");
    DisplayOrgDisplay *frame = widget ? DisplayOrgPage::parentDisplay(widget) : nullptr;
    DisplayOrgPage *page = frame ? DisplayOrgPage::parentPage(frame) : nullptr;
    if (!page)
        return;
    bringPageToFront(page);
    page->setSelectedDisplay(frame);
}

// The object is past its page destructor here, so its address serves as a key and nothing more is
// read from it.
void DisplayOrgManager::displayPageDestroyed(QObject *object)
{
    CALL_STACK_SCOPE("DisplayOrgManager::displayPageDestroyed");
    m_pages.remove(object);
    // A guarded pointer is already cleared when destroyed() is emitted, so a null selected page
    // may be the one going away. The selection survives when another page is destroyed.
    if (m_selectedPage.isNull() || m_selectedPage.data() == object) {
        m_selectedPage = nullptr;
        m_selectedDisplay = nullptr;
    }
}

void DisplayOrgManager::tabDestroyed(QObject *object)
{
    CALL_STACK_SCOPE("DisplayOrgManager::tabDestroyed");
    m_tabToolBars.remove(object);
}

// Keeps one selection across all pages. Deselections are ignored, so the last selected display
// stays current until another is selected or its page is destroyed.
void DisplayOrgManager::selectedDisplayChanged(DisplayOrgDisplay *display, bool selected)
{
    CALL_STACK_SCOPE("DisplayOrgManager::selectedDisplayChanged");
    if (!selected)
        return;
    // The page is known only as the sender, so this has to run as a slot of a page's signal.
    auto *sender = qobject_cast<DisplayOrgPage *>(QObject::sender());
    if (!sender)
        return;
    // Clears the mark on the old page first. updateActions(false) must run before m_selectedPage
    // changes, because it works on the toolbar of the page still stored there.
    if (m_selectedPage && m_selectedPage != sender) {
        selectedPage()->setSelectedDisplay(nullptr);
        updateActions(false);
    }
    DisplayOrgDisplay *previous = m_selectedDisplay;
    m_selectedPage = sender;
    m_selectedDisplay = display;
    updateActions(true);
    // Selecting the same display again refreshes the actions but emits nothing.
    if (display != previous)
        emit displaySelected(display);
}

// Works only while a slot triggered by one of the actions is running, since it reads sender(). A
// page target is returned directly; a tab target gives the page that is current now, not the one
// shown when the action was made.
DisplayOrgPage *DisplayOrgManager::actionTarget() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::actionTarget");
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return nullptr;
    QObject *target = action->data().value<QObject *>();
    if (auto *page = qobject_cast<DisplayOrgPage *>(target))
        return page;
    if (auto *tab = qobject_cast<DisplayOrgTab *>(target))
        return tab->currentPage();
    return nullptr;
}

void DisplayOrgManager::chooseTemplateStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::chooseTemplateStub");
    if (DisplayOrgPage *page = actionTarget())
        page->chooseTemplate();
}

void DisplayOrgManager::chooseDisplayTypeStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::chooseDisplayTypeStub");
    if (DisplayOrgPage *page = actionTarget())
        page->chooseDisplayType();
}

void DisplayOrgManager::splitSelectedDisplayLeftStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::splitSelectedDisplayLeftStub");
    if (DisplayOrgPage *page = actionTarget())
        page->splitSelectedDisplayLeft();
}

void DisplayOrgManager::splitSelectedDisplayRightStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::splitSelectedDisplayRightStub");
    if (DisplayOrgPage *page = actionTarget())
        page->splitSelectedDisplayRight();
}

void DisplayOrgManager::splitSelectedDisplayUpStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::splitSelectedDisplayUpStub");
    if (DisplayOrgPage *page = actionTarget())
        page->splitSelectedDisplayUp();
}

void DisplayOrgManager::splitSelectedDisplayDownStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::splitSelectedDisplayDownStub");
    if (DisplayOrgPage *page = actionTarget())
        page->splitSelectedDisplayDown();
}

void DisplayOrgManager::removeSelectedDisplayStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::removeSelectedDisplayStub");
    if (DisplayOrgPage *page = actionTarget())
        page->removeSelectedDisplay();
}

void DisplayOrgManager::floatSelectedDisplayStub()
{
    CALL_STACK_SCOPE("DisplayOrgManager::floatSelectedDisplayStub");
    if (DisplayOrgPage *page = actionTarget())
        page->floatSelectedDisplay();
}

void DisplayOrgManager::setDragModeStub(bool mode)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setDragModeStub");
    if (DisplayOrgPage *page = actionTarget())
        page->setDragMode(mode);
}

// Stores nothing itself: the signal names the page and leaves the saving to whoever listens.
void DisplayOrgManager::saveLayout()
{
    CALL_STACK_SCOPE("DisplayOrgManager::saveLayout");
    if (DisplayOrgPage *page = actionTarget())
        emit savePageRequested(page);
}

DisplayOrgEventManager *DisplayOrgManager::eventManager() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::eventManager");
    return m_eventManager;
}

// Writes a header and then the keys of each page under a prefix such as Page2_. Floating pages
// also store their window geometry and dock state.
QVariantMap DisplayOrgManager::saveState() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::saveState");
    QVariantMap state;
    displayOrgStateHeader(state, int(m_pages.size()));
    // Tab pages take their tab order; the others follow in the records' order.
    QList<DisplayOrgPage *> tabPages;
    if (m_tab) {
        for (int i = 0; i < m_tab->count(); ++i) {
            DisplayOrgPage *page = m_tab->pageAt(i);
            if (page && m_pages.contains(page))
                tabPages.append(page);
        }
    }
    int running = 0;
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        auto *page = static_cast<DisplayOrgPage *>(it.key());
        // A page without a display has nothing to restore (its number is left out).
        if (!page->rootWidget())
            continue;
        const int tabIndex = int(tabPages.indexOf(page));
        // Tab pages are numbered from 1 in tab order and the others go on after them: with two tab
        // pages, two floating ones become 3 and 4. If the second of three tab pages has no
        // display, 1 and 3 are written while NumPages stays 3, and restoreState copes with the
        // gap.
        const int number = tabIndex >= 0 ? tabIndex + 1 : int(tabPages.size()) + ++running;
        const QString prefix = QStringLiteral("Page%1_").arg(number);
        DisplayOrgFloatDlg *window = it->floatingWindow;
        state.insert(prefix + QStringLiteral("Floating"), window != nullptr);
        if (window) {
            state.insert(prefix + QStringLiteral("Floating_Geo"), window->saveGeometry());
            // restoreState passes the same 0 when it reads this back; the two belong together.
            state.insert(prefix + QStringLiteral("Floating_Dock"), window->saveState(0));
        }
        page->saveState(state, number);
    }
    return state;
}

// Saves a single page as number 1, in a form restoreState accepts. Only the floating flag is kept,
// without geometry, so a floating page comes back in a window with its default placement. A null
// page gives an empty map without a header.
QVariantMap DisplayOrgManager::savePageState(DisplayOrgPage *page) const
{
    CALL_STACK_SCOPE("DisplayOrgManager::savePageState");
    QVariantMap state;
    if (!page)
        return state;
    displayOrgStateHeader(state, 1);
    state.insert(QStringLiteral("Page1_Floating"), isFloating(page));
    page->saveState(state, 1);
    return state;
}

// Adds the pages of a saved state to those already open. The header is checked before any page is
// built; then every page is tried, and one that fails does not stop the others. The result is true
// if at least one page came back, so error may hold messages even on success.
bool DisplayOrgManager::restoreState(const QVariantMap &state, QString *error, const QString &displayName)
{
    CALL_STACK_SCOPE("DisplayOrgManager::restoreState");
    QString collected;
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!state.contains(QStringLiteral("CheckTag"))
        || state.value(QStringLiteral("CheckTag")).toString() != QLatin1String(displayOrgStateTag)
        || !state.contains(QStringLiteral("Version")) || !state.contains(QStringLiteral("NumPages")))
        return fail(tr("Estado inválido. O estado recebido não foi gerado pelo sistema ou apresenta-se corrompido."));
    if (state.value(QStringLiteral("Version")).toString() != QLatin1String(displayOrgStateVersion))
        return fail(tr("Versão inválida. Estado não pode ser recuperado."));
    bool isNumber = false;
    const int count = state.value(QStringLiteral("NumPages")).toInt(&isNumber);
    if (!isNumber || count <= 0)
        return fail(tr("Estado inválido. Nenhuma página salva."));
    // A stored count is no loop bound: every page brings keys of its own, and a gap in the
    // numbering drops none of the pages after it.
    const QList<int> numbers = displayOrgStateKeyNumbers(state, QStringLiteral("Page"), QStringLiteral("_"));
    QList<DisplayOrgRestoredPage> restored;
    for (const int number : numbers) {
        // Numbers beyond the stored count are ignored: with NumPages 3, Page1_ and Page3_ are
        // restored while Page7_ is skipped.
        if (number < 1 || number > count)
            continue;
        const QString prefix = QStringLiteral("Page%1_").arg(number);
        DisplayOrgRestoredPage entry;
        entry.floating = state.value(prefix + QStringLiteral("Floating"), false).toBool();
        if (entry.floating) {
            entry.geometry = state.value(prefix + QStringLiteral("Floating_Geo")).toByteArray();
            entry.windowState = state.value(prefix + QStringLiteral("Floating_Dock")).toByteArray();
        }
        DisplayOrgPage *page = createPage(entry.floating ? nullptr : m_tab.data(), nullptr, Qt::WindowFlags());
        QString message;
        const bool ok = page->restoreState(state, number, message);
        // A given name replaces the restored one, and does so for every page in the state.
        if (!displayName.isEmpty())
            page->setDisplayName(displayName);
        if (!message.isEmpty()) {
            if (!collected.isEmpty())
                collected += QLatin1Char('\n');
            collected += message;
        }
        // Only pages that restored well go on; a failed one is deleted at once and leaves just its
        // message in collected.
        if (ok) {
            entry.page = page;
            restored.append(entry);
        } else {
            delete page;
        }
    }
    if (restored.isEmpty())
        return fail(tr("Erro recuperando estado.  Nenhuma página pode ser recuperada.\nErros reportados:\n\n%1").arg(collected));
    // Windows and tabs are filled after all pages have been tried, so a state without one usable
    // page changes nothing on screen.
    for (int i = 0; i < restored.size(); ++i) {
        const DisplayOrgRestoredPage &entry = restored.at(i);
        // Without a main tab, pages saved in a tab get a window of their own instead.
        if (entry.floating || !m_tab) {
            auto *window = new DisplayOrgFloatDlg(entry.page, nullptr, Qt::WindowFlags());
            if (!entry.geometry.isEmpty())
                qtRestoreWindowGeometry(window, entry.geometry);
            if (!entry.windowState.isEmpty())
                window->restoreState(entry.windowState, 0);
            // Shown after geometry and state are applied, so the window opens in its saved place.
            window->show();
        } else {
            // The last argument is true just for the entry at the end of the restored list.
            m_tab->addPage(new QWidget, entry.page, entry.page->displayTitle(), false, entry.page->tip(),
                           i == restored.size() - 1);
        }
    }
    if (error)
        *error = collected;
    return true;
}
