/*
 * Builds and edits a page of displays as a tree of live widgets: QSplitters are the inner nodes,
 * DisplayOrgDisplay frames the leaves, and the root sits in the page's layout. No separate model
 * of the tree is kept, so displays, splitters and templateTree walk the widgets in one depth-first
 * order, and saving and restoring match data to displays by position in that order. Content
 * widgets come from the manager's registry, either singly or through a template describing a whole
 * tree. One selected frame decides the tool bar, menu and status the page announces through
 * signals.
 */
#include "displayOrgPage.h"

#include "displayOrgClipboard.h"
#include "displayOrgDisplay.h"
#include "displayOrgDragModeFeedback.h"
#include "displayOrgFloatDlg.h"
#include "displayOrgManager.h"
#include "displayOrgPrompter.h"
#include "displayOrgRegistry.h"
#include "displayOrgStateKeys.h"
#include "displayOrgTab.h"
#include "displayOrgTemplateInterface.h"
#include "displayOrgTypeInterface.h"
#include "templateNode.h"

#include "callStack.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

#include <memory>

namespace {
// Shared by all pages and never decremented, so a number is not handed out again when a widget or
// page goes away.
int displayOrgObjectCounter = 0;

// Appends a compact text form of the subtree to out by recursion. A horizontal splitter holding A
// and a vertical splitter with B and C gives "H[A, V[B, C]]". A node that is neither frame nor
// splitter adds no text of its own.
void displayOrgPageTreeText(QWidget *node, QString &out)
{
    if (auto *frame = qobject_cast<DisplayOrgDisplay *>(node)) {
        out += frame->name();
        return;
    }
    auto *splitter = qobject_cast<QSplitter *>(node);
    if (!splitter)
        return;
    out += splitter->orientation() == Qt::Horizontal ? QStringLiteral("H[") : QStringLiteral("V[");
    for (int i = 0; i < splitter->count(); ++i) {
        if (i)
            out += QStringLiteral(", ");
        displayOrgPageTreeText(splitter->widget(i), out);
    }
    out += QLatin1Char(']');
}

// Copies the widget subtree into template nodes that the caller then owns. Both counters are
// passed by reference through the recursion, so numbers run on across branches. A splitter takes
// its number before its children do: for H[A, V[B, C]] with counters at 0 and 1000, H gets 1000, A
// 0, V 1001, B 1 and C 2. saveState counts on this order matching displays() and splitters().
TemplateNode *displayOrgPageNode(QWidget *node, int &displayNumber, int &splitterNumber)
{
    if (auto *frame = qobject_cast<DisplayOrgDisplay *>(node))
        return new TemplateNode(frame->name(), displayNumber++);
    auto *splitter = qobject_cast<QSplitter *>(node);
    if (!splitter)
        return nullptr;
    auto *result = new TemplateNode(splitter->orientation() == Qt::Horizontal ? QStringLiteral("HSPLITTER")
                                                                             : QStringLiteral("VSPLITTER"),
                                    splitterNumber++);
    for (int i = 0; i < splitter->count(); ++i) {
        if (TemplateNode *child = displayOrgPageNode(splitter->widget(i), displayNumber, splitterNumber))
            result->appendChild(child);
    }
    return result;
}
}

// The overlay is a plain child of the page and is kept out of the layout, because rootWidget takes
// the first layout item as the root of the tree. Registration comes last, when the layout and
// overlay already exist. A tab widget that is not a DisplayOrgTab, or a null one, is passed on as
// null.
DisplayOrgPage::DisplayOrgPage(DisplayOrgManager *manager, QTabWidget *tab, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_manager(manager), m_title(tr("Display")), m_layout(new QVBoxLayout(this)),
      m_overlay(new DisplayOrgDragModeFeedback(this))
{
    CALL_STACK_SCOPE("DisplayOrgPage::DisplayOrgPage");
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_overlay->hide();
    if (m_manager)
        m_manager->registerPage(this, qobject_cast<DisplayOrgTab *>(tab));
}

DisplayOrgPage::~DisplayOrgPage()
{
    CALL_STACK_SCOPE("DisplayOrgPage::~DisplayOrgPage");
    // Sent while the child widgets still exist, since QWidget's own destructor deletes them after
    // this body has run.
    emit pageOnClosing(m_displayName);
}

int DisplayOrgPage::nextObjectNumber()
{
    CALL_STACK_SCOPE("DisplayOrgPage::nextObjectNumber");
    return ++displayOrgObjectCounter;
}

// Puts the running number before the kind, so the first object named, if it is a horizontal
// splitter, becomes "1_HSPLITTER" and a vertical one after it "2_VSPLITTER".
QString DisplayOrgPage::objectNameFor(const QString &kind)
{
    CALL_STACK_SCOPE("DisplayOrgPage::objectNameFor");
    return QStringLiteral("%1_%2").arg(nextObjectNumber()).arg(kind);
}

// Any kind other than "HSPLITTER" gives a vertical splitter, so a misspelled kind does not fail
// but changes the direction.
QSplitter *DisplayOrgPage::createSplitter(QWidget *parent, const QString &kind)
{
    CALL_STACK_SCOPE("DisplayOrgPage::createSplitter");
    auto *splitter = new QSplitter(kind == QLatin1String("HSPLITTER") ? Qt::Horizontal : Qt::Vertical, parent);
    splitter->setHandleWidth(3);
    // Children are resized when the handle is released, not at each mouse move, which spares
    // displays that are slow to redraw.
    splitter->setOpaqueResize(false);
    // Keeps a user from dragging a display down to nothing, where it would still be part of the
    // tree but out of sight.
    splitter->setChildrenCollapsible(false);
    splitter->setObjectName(objectNameFor(kind));
    return splitter;
}

// The frame takes over the page's current drag mode, so a display added while dragging is on
// behaves like those setDragMode has already reached. With a null widget only newDisplayCreated is
// emitted; the caller has to emit displayWidgetUpdated once the content is in place, as
// createDisplay does.
DisplayOrgDisplay *DisplayOrgPage::createDisplayFrame(QWidget *parent, QWidget *widget, const QString &name,
                                                      int displayId)
{
    CALL_STACK_SCOPE("DisplayOrgPage::createDisplayFrame");
    auto *frame = new DisplayOrgDisplay(parent, widget, name, displayId);
    frame->setDragMode(m_dragMode);
    if (m_manager) {
        emit m_manager->newDisplayCreated(this);
        if (widget)
            emit m_manager->displayWidgetUpdated(this, frame);
    }
    return frame;
}

// Creates the frame first because the registry needs it as the parent of the content widget.
// Returns null without a manager or when the registry yields no widget, in which case m_lastError
// has been offered to the registry for the reason. The frame's update signals are connected here,
// unlike in createDisplayFrame, so callers of that method must connect them themselves.
DisplayOrgDisplay *DisplayOrgPage::createDisplay(QWidget *parent, const QString &typeName, const QVariantList &data,
                                                 const QVariantMap &attributes, bool askForData)
{
    CALL_STACK_SCOPE("DisplayOrgPage::createDisplay");
    if (!m_manager)
        return nullptr;
    DisplayOrgDisplay *frame = createDisplayFrame(parent, nullptr, QString(), -1);
    QWidget *widget = m_manager->registry()->createDisplay(frame, typeName, data, attributes, askForData, &m_lastError);
    if (!widget) {
        // The empty frame never shows, nor stays in the tree until it goes.
        frame->hide();
        frame->setParent(nullptr);
        frame->deleteLater();
        return nullptr;
    }
    widget->setObjectName(objectNameFor(typeName));
    frame->setWidget(widget, typeName, -1);
    emit m_manager->displayWidgetUpdated(this, frame);
    // setWidget copied the widget's title and status properties to the frame.
    connect(frame, &DisplayOrgDisplay::updateDisplayName, this, &DisplayOrgPage::updateTitle);
    connect(frame, &DisplayOrgDisplay::updateDisplayStatus, this, &DisplayOrgPage::updateStatus);
    connect(frame, &DisplayOrgDisplay::displayChanged, this, &DisplayOrgPage::statusChanged);
    return frame;
}

DisplayOrgManager *DisplayOrgPage::manager() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::manager");
    return m_manager;
}

// The title is stored even when the page has a display name, but it is announced only without one,
// because the name takes precedence in displayTitle. A fixed title is left alone by updateTitle.
void DisplayOrgPage::setTitle(const QString &title, bool fixed)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setTitle");
    m_titleFixed = fixed;
    m_title = title;
    if (m_displayName.isEmpty())
        emit titleChanged(m_title);
}

QString DisplayOrgPage::title() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::title");
    return m_title;
}

QString DisplayOrgPage::tip() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::tip");
    return m_tip;
}

bool DisplayOrgPage::titleFixed() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::titleFixed");
    return m_titleFixed;
}

QString DisplayOrgPage::displayName() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::displayName");
    return m_displayName;
}

QString DisplayOrgPage::displayTitle() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::displayTitle");
    return m_displayName.isEmpty() ? m_title : m_displayName;
}

void DisplayOrgPage::setDisplayName(const QString &name)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setDisplayName");
    const QString old = m_displayName;
    // Emitted before the member changes, so a receiver that asks this page for displayName() still
    // gets the old name.
    emit displayNameChanged(old, name, this);
    m_displayName = name;
    // An empty name uncovers the stored title again.
    emit titleChanged(name.isEmpty() ? m_title : name);
}

void DisplayOrgPage::clearModified()
{
    CALL_STACK_SCOPE("DisplayOrgPage::clearModified");
    m_modified = false;
    emit titleChanged(m_displayName);
}

bool DisplayOrgPage::isModified() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::isModified");
    return m_modified;
}

void DisplayOrgPage::setFixed(bool fixed)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setFixed");
    m_fixed = fixed;
}

bool DisplayOrgPage::isFixed() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::isFixed");
    return m_fixed;
}

QString DisplayOrgPage::displayError() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::displayError");
    return m_displayError;
}

QString DisplayOrgPage::displayWarning() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::displayWarning");
    return m_displayWarning;
}

QString DisplayOrgPage::displayMessage() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::displayMessage");
    return m_displayMessage;
}

QString DisplayOrgPage::currentDatum() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::currentDatum");
    return m_currentDatum;
}

QString DisplayOrgPage::currentPosition() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::currentPosition");
    return m_currentPosition;
}

int DisplayOrgPage::currentTemplate() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::currentTemplate");
    return m_currentTemplate;
}

bool DisplayOrgPage::dragMode() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::dragMode");
    return m_dragMode;
}

QString DisplayOrgPage::lastError() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::lastError");
    return m_lastError;
}

// Adds the widget at the end of the layout, while rootWidget reads item 0, so a root that is being
// replaced has to leave the layout first. The layout also makes the widget a child of the page.
void DisplayOrgPage::setRoot(QWidget *root)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setRoot");
    m_layout->addWidget(root);
    // A child that joins the page later is stacked above the overlay, which would then no longer
    // cover it during drag mode.
    if (m_dragMode)
        m_overlay->raise();
}

// Fills the page from a type name. A type without a template (index -1) becomes a single frame,
// around the given widget if there is one and otherwise around a newly created one. For a type
// that stands for a template the widget is not used; the data is split by the template's interface
// and applyTemplate builds the tree.
void DisplayOrgPage::setDisplay(QWidget *widget, const QString &typeName, int displayId, const QVariantList &data)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setDisplay");
    if (!m_manager)
        return;
    DisplayOrgRegistry *registry = m_manager->registry();
    const int templateIndex = registry->typeTemplate(typeName);
    if (templateIndex == -1) {
        DisplayOrgDisplay *frame = widget ? createDisplayFrame(this, widget, typeName, displayId)
                                          : createDisplay(this, typeName, data, QVariantMap(), true);
        if (!frame)
            return;
        // createDisplay has already connected these signals for a frame it made, and connecting
        // them again would run each slot twice per signal.
        if (widget) {
            connect(frame, &DisplayOrgDisplay::updateDisplayName, this, &DisplayOrgPage::updateTitle);
            connect(frame, &DisplayOrgDisplay::updateDisplayStatus, this, &DisplayOrgPage::updateStatus);
            connect(frame, &DisplayOrgDisplay::displayChanged, this, &DisplayOrgPage::statusChanged);
        }
        setRoot(frame);
        // updateTitle collects the frames from the root, so it has to follow setRoot.
        updateTitle();
        updateStatus();
        setSelectedDisplay(frame);
        return;
    }
    QList<QVariantList> lists;
    if (DisplayOrgTemplateInterface *templateClass = registry->templateInterface(templateIndex))
        lists = templateClass->splitDataForDisplays(templateIndex, data);
    applyTemplate(templateIndex, lists);
}

// Builds the new tree completely before touching the old one, so if creation fails the page keeps
// its displays, title and selection. Returns false without a manager, for an unknown template
// index, or when no tree could be built.
bool DisplayOrgPage::applyTemplate(int templateIndex, const QList<QVariantList> &data)
{
    CALL_STACK_SCOPE("DisplayOrgPage::applyTemplate");
    if (!m_manager)
        return false;
    DisplayOrgRegistry *registry = m_manager->registry();
    const PageTemplateEntry *entry = registry->pageTemplate(templateIndex);
    if (!entry)
        return false;
    bool askForData = true;
    QList<QVariantList> lists = data;
    if (lists.isEmpty()) {
        // With no data given, the template's interface is asked for it once for the whole page. If
        // it returns none either, the displays are created with askForData false, so they do not
        // each ask in turn. A template without an interface leaves the flag true.
        if (DisplayOrgTemplateInterface *templateClass = registry->templateInterface(templateIndex)) {
            lists = templateClass->getUserData(templateIndex);
            if (lists.isEmpty())
                askForData = false;
        }
    }
    // Copies: the template stays valid even if a kind reloads nothing while we build.
    const QString shortTitle = entry->shortTitle;
    const QSharedPointer<TemplateNode> structure = entry->structure;
    QWidget *root = createFromTemplate(this, structure.data(), lists, QList<QVariantMap>(), askForData);
    // Called before the result is tested, so the interface is also told when building the tree
    // failed.
    if (DisplayOrgTemplateInterface *templateClass = registry->templateInterface(templateIndex))
        templateClass->templateApplied(templateIndex);
    if (!root)
        return false;
    if (QWidget *old = rootWidget()) {
        if (m_selected)
            m_selected->setSelected(false);
        // With the selection cleared, the next two calls announce a null tool bar and menu, so
        // nobody keeps showing ones that belong to a widget about to be deleted. It also lets
        // selectFirstDisplay start from an empty selection.
        m_selected = nullptr;
        updateToolBar();
        updateMenu();
        m_layout->removeWidget(old);
        // This may run from a handler of a widget inside the old root.
        old->hide();
        old->deleteLater();
    }
    setRoot(root);
    root->show();
    // Not fixed, so a later updateTitle may replace the template's short title with one derived
    // from the displays.
    setTitle(shortTitle, false);
    selectFirstDisplay(root);
    m_currentTemplate = templateIndex;
    return true;
}

// Recursively builds the widgets for a template node and returns null if any part fails, since a
// failing child makes each splitter above it give up too. A leaf finds its data by its own number,
// not by the order of creation. The className, tip and shared properties of a splitter combine
// those of its children, which lets an outer splitter read a nested one just like a display.
QWidget *DisplayOrgPage::createFromTemplate(QWidget *parent, const TemplateNode *node, const QList<QVariantList> &data,
                                            const QList<QVariantMap> &attributes, bool askForData)
{
    CALL_STACK_SCOPE("DisplayOrgPage::createFromTemplate");
    if (!node)
        return nullptr;
    if (node->isSplitter()) {
        QSplitter *splitter = createSplitter(parent, node->type);
        QStringList classNames;
        QStringList tips;
        QString shared;
        bool sharedSet = false;
        bool weighted = true;
        QList<int> sizes;
        for (const TemplateNode *child : node->children) {
            QWidget *widget = createFromTemplate(splitter, child, data, attributes, askForData);
            if (!widget) {
                // Also frees the children already built, because they belong to the splitter.
                delete splitter;
                return nullptr;
            }
            splitter->addWidget(widget);
            classNames.append(widget->property("className").toString());
            tips.append(widget->property("tip").toString());
            const QString childShared = widget->property("shared").toString();
            if (!sharedSet) {
                shared = childShared;
                sharedSet = true;
            } else if (shared != childShared) {
                // The shared title survives only if all children agree: "Map" and "Map" keep
                // "Map", while "Map" and "Curve" give an empty text. It stays empty after that,
                // since a later value either equals the empty text or clears it again.
                shared.clear();
            }
            // One negative weight is enough to leave all sizes to the splitter's own layout.
            if (child->weight < 0)
                weighted = false;
            // QSplitter spreads its space in proportion to the values it gets, so weights 2 and 1
            // become 20 and 10 and the first child gets about two thirds.
            sizes.append(child->weight * 10);
        }
        splitter->setProperty("className", classNames.join(QLatin1Char('\n')));
        splitter->setProperty("solo", QString());
        splitter->setProperty("shared", shared);
        splitter->setProperty("tip", tips.join(QLatin1Char('\n')));
        if (weighted)
            splitter->setSizes(sizes);
        return splitter;
    }
    // A saved id goes before the node's own number when choosing the entry in data and attributes.
    // An index outside data creates the display with no data, and one outside attributes alone
    // just leaves those empty.
    const int index = node->saveId != -1 ? node->saveId : node->nodeId;
    DisplayOrgDisplay *frame = nullptr;
    if (index >= 0 && index < data.size())
        frame = createDisplay(parent, node->type, data.at(index),
                              index < attributes.size() ? attributes.at(index) : QVariantMap(), askForData);
    else
        frame = createDisplay(parent, node->type, QVariantList(), QVariantMap(), askForData);
    // m_substitutions is non-null only while restoreState builds its tree. In other uses a missing
    // display makes the whole tree fail.
    if (!frame && m_substitutions) {
        // While restoring, one display that does not come back must not take its page along.
        frame = createDisplay(parent, QStringLiteral("DefaultDisplay"), QVariantList(), QVariantMap(), false);
        if (frame)
            m_substitutions->append(tr("O visualizador %1 de tipo %2 não pôde ser criado e foi substituído por um visualizador padrão.\n")
                                        .arg(index + 1)
                                        .arg(node->type));
    }
    return frame;
}

// For a plain type the frame stays and only its content changes, so position, size and selection
// are kept. A type that stands for a template replaces the whole tree, and is therefore applied
// only when the page holds at most one display. An unknown type sets m_lastError and changes
// nothing.
void DisplayOrgPage::changeDisplayType(DisplayOrgDisplay *frame, const QString &typeName)
{
    CALL_STACK_SCOPE("DisplayOrgPage::changeDisplayType");
    if (!m_manager || !frame)
        return;
    DisplayOrgRegistry *registry = m_manager->registry();
    if (!registry->displayType(typeName)) {
        m_lastError = QObject::tr("Tipo de visualizador desconhecido: %1", "DisplayOrgTemplates").arg(typeName);
        return;
    }
    const int templateIndex = registry->typeTemplate(typeName);
    if (templateIndex == -1) {
        // The new widget is created while the old one is still in place, so a failure leaves the
        // display as it was.
        QWidget *widget = registry->createDisplay(frame, typeName, QVariantList(), QVariantMap(), true, &m_lastError);
        if (!widget)
            return;
        widget->setObjectName(objectNameFor(typeName));
        QWidget *old = frame->widget();
        replaceWidget(old, widget, typeName, -1);
        widget->show();
        // May be the widget whose handler runs now.
        if (old)
            old->deleteLater();
        updateTitle();
        updateStatus();
        return;
    }
    if (holdsSingleDisplay() && applyTemplate(templateIndex, QList<QVariantList>())) {
        updateTitle();
        updateStatus();
    }
}

void DisplayOrgPage::changeSelectedDisplayType(const QString &typeName)
{
    CALL_STACK_SCOPE("DisplayOrgPage::changeSelectedDisplayType");
    if (m_selected)
        changeDisplayType(m_selected, typeName);
}

// Swaps the content of a frame, which it finds as the parent of oldWidget; if that parent is no
// DisplayOrgDisplay, or newWidget is null, nothing happens. The old widget is hidden and taken out
// but not deleted: that is left to the caller.
void DisplayOrgPage::replaceWidget(QWidget *oldWidget, QWidget *newWidget, const QString &name, int displayId)
{
    CALL_STACK_SCOPE("DisplayOrgPage::replaceWidget");
    auto *frame = oldWidget ? qobject_cast<DisplayOrgDisplay *>(oldWidget->parentWidget()) : nullptr;
    if (!frame || !newWidget)
        return;
    // Makes setSelectedDisplay ignore any request that arrives during the swap, so the selection
    // cannot move while the frame has no complete content. It must be released again on the way
    // out, or the page would never change its selection any more.
    m_selectionLocked = true;
    // A retyped display keeps the clipboard; the kind is asked again below.
    DisplayOrgClipboardManager *clipboard = m_manager ? m_manager->clipboardManager() : nullptr;
    const bool clipboardTarget = clipboard && clipboard->displayTarget() == frame;
    oldWidget->hide();
    frame->takeWidget();
    frame->setWidget(newWidget, name, displayId);
    if (clipboardTarget)
        clipboard->setDisplayTarget(frame);
    if (m_manager)
        emit m_manager->displayWidgetUpdated(this, frame);
    m_selectionLocked = false;
    // The selected frame is the same but its type may be new, and setSelectedDisplay does nothing
    // for a display already selected, so tool bar and menu are refreshed here.
    if (frame == m_selected || !m_selected) {
        updateToolBar();
        updateMenu();
    }
    updateTitle();
    updateStatus();
    layoutChanged();
}

// Takes a content widget and its frame out of the tree, then removes the parent splitter if at
// most one child is left in it. H[A, V[B, C]] without C becomes H[A, B]. Returns false when the
// frame is not inside a splitter, so a display that is alone on the page stays. On true the widget
// belongs to the caller, who must float or delete it, and must also pick a new selection.
bool DisplayOrgPage::removeDisplay(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayOrgPage::removeDisplay");
    auto *frame = widget ? qobject_cast<DisplayOrgDisplay *>(widget->parentWidget()) : nullptr;
    auto *parentSplitter = frame ? qobject_cast<QSplitter *>(frame->parentWidget()) : nullptr;
    if (!parentSplitter)
        return false;
    // The tree no longer matches the template it was built from.
    m_currentTemplate = -1;
    if (frame == m_selected)
        m_selected = nullptr;
    // The content has to leave the frame first; otherwise it would be deleted together with it,
    // although the callers still use it.
    frame->takeWidget();
    // Detached now, freed later: the request may come from the frame's own handler.
    frame->hide();
    frame->setParent(nullptr);
    frame->deleteLater();
    // The splitter drops the frame from its count as soon as the frame loses its parent, so this
    // already counts what is left.
    if (parentSplitter->count() > 1)
        return true;
    QWidget *remaining = parentSplitter->widget(0);
    if (parentSplitter == rootWidget()) {
        m_layout->removeWidget(parentSplitter);
        if (remaining) {
            // Changing the parent hides a widget, which is why show() follows once it is in the
            // layout.
            remaining->setParent(this);
            setRoot(remaining);
            remaining->show();
        }
    } else if (auto *outer = qobject_cast<QSplitter *>(parentSplitter->parentWidget())) {
        // Read before the inner splitter leaves, so the remaining display can be given the very
        // space that splitter had. With sizes 300 and 500 and the splitter at index 1, the display
        // goes to index 1 and gets the 500.
        const QList<int> sizes = outer->sizes();
        const int index = outer->indexOf(parentSplitter);
        parentSplitter->hide();
        parentSplitter->setParent(nullptr);
        if (remaining) {
            outer->insertWidget(index, remaining);
            remaining->show();
        }
        outer->setSizes(sizes);
    }
    parentSplitter->hide();
    parentSplitter->setParent(nullptr);
    parentSplitter->deleteLater();
    return true;
}

// Returns null for an empty page; otherwise the caller owns the tree. Splitter numbers start at
// 1000 and display numbers at 0, the same numbers saveState uses in its keys.
TemplateNode *DisplayOrgPage::templateTree() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::templateTree");
    int displayNumber = 0;
    int splitterNumber = 1000;
    QWidget *root = rootWidget();
    return root ? displayOrgPageNode(root, displayNumber, splitterNumber) : nullptr;
}

QString DisplayOrgPage::treeText() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::treeText");
    QString out;
    if (QWidget *root = rootWidget())
        displayOrgPageTreeText(root, out);
    return out;
}

// The root is not remembered in a member but read from the layout, so it is null whenever the
// layout is empty.
QWidget *DisplayOrgPage::rootWidget() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::rootWidget");
    QLayoutItem *item = m_layout->itemAt(0);
    return item ? item->widget() : nullptr;
}

// True for an empty page as well, so a template can also be applied where there is no display yet.
bool DisplayOrgPage::holdsSingleDisplay() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::holdsSingleDisplay");
    QWidget *root = rootWidget();
    return !root || qobject_cast<DisplayOrgDisplay *>(root);
}

// Lists the frames depth-first, in the order of the splitters' children, starting at the root when
// from is null. Saved data is numbered by position in this list, so a change of order would hand
// saved data to the wrong displays.
QList<DisplayOrgDisplay *> DisplayOrgPage::displays(QWidget *from) const
{
    CALL_STACK_SCOPE("DisplayOrgPage::displays");
    QList<DisplayOrgDisplay *> result;
    QWidget *node = from ? from : rootWidget();
    if (auto *frame = qobject_cast<DisplayOrgDisplay *>(node)) {
        result.append(frame);
    } else if (auto *splitter = qobject_cast<QSplitter *>(node)) {
        for (int i = 0; i < splitter->count(); ++i)
            result.append(displays(splitter->widget(i)));
    }
    return result;
}

QList<QSplitter *> DisplayOrgPage::splitters() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::splitters");
    QList<QSplitter *> result;
    QList<QWidget *> stack;
    if (QWidget *root = rootWidget())
        stack.append(root);
    while (!stack.isEmpty()) {
        QWidget *node = stack.takeFirst();
        auto *splitter = qobject_cast<QSplitter *>(node);
        if (!splitter)
            continue;
        result.append(splitter);
        QList<QWidget *> children;
        for (int i = 0; i < splitter->count(); ++i)
            children.append(splitter->widget(i));
        // Children go in front of what is still waiting, which makes the walk depth-first. For
        // H[V[A, B], H[C, D]] the outer splitter comes first, then V, then the inner H. Adding
        // them at the end would go level by level and no longer match the numbering of
        // templateTree in deeper trees.
        stack = children + stack;
    }
    return result;
}

QString DisplayOrgPage::selectedDisplayType() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::selectedDisplayType");
    return m_selected ? m_selected->name() : QString();
}

DisplayOrgDisplay *DisplayOrgPage::selectedDisplay() const
{
    CALL_STACK_SCOPE("DisplayOrgPage::selectedDisplay");
    return m_selected;
}

// The search begins with the object itself, so a page passed in is its own result. A null object,
// or one outside any page, gives null.
DisplayOrgPage *DisplayOrgPage::parentPage(QObject *object)
{
    CALL_STACK_SCOPE("DisplayOrgPage::parentPage");
    for (; object; object = object->parent()) {
        if (auto *page = qobject_cast<DisplayOrgPage *>(object))
            return page;
    }
    return nullptr;
}

DisplayOrgDisplay *DisplayOrgPage::parentDisplay(QObject *object)
{
    CALL_STACK_SCOPE("DisplayOrgPage::parentDisplay");
    for (; object; object = object->parent()) {
        if (auto *frame = qobject_cast<DisplayOrgDisplay *>(object))
            return frame;
    }
    return nullptr;
}

// Moves the selection and announces the change: the old frame is deselected and reported first,
// then the new one. A null display clears the selection. Nothing is emitted when the display is
// already selected or while replaceWidget holds the lock.
void DisplayOrgPage::setSelectedDisplay(DisplayOrgDisplay *display)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setSelectedDisplay");
    if (m_selectionLocked || display == m_selected)
        return;
    if (m_selected) {
        DisplayOrgDisplay *old = m_selected;
        old->setSelected(false);
        emit displaySelected(old, false);
        updateStatus();
    }
    m_selected = display;
    if (display) {
        display->setSelected(true);
        emit displaySelected(display, true);
    }
    updateToolBar();
    updateMenu();
    updateStatus();
}

// Follows the first child of each splitter down to a frame. An empty splitter or an empty page
// ends the walk at null and leaves the selection unchanged.
void DisplayOrgPage::selectFirstDisplay(QWidget *node)
{
    CALL_STACK_SCOPE("DisplayOrgPage::selectFirstDisplay");
    QWidget *current = node ? node : rootWidget();
    while (auto *splitter = qobject_cast<QSplitter *>(current))
        current = splitter->count() ? splitter->widget(0) : nullptr;
    if (auto *frame = qobject_cast<DisplayOrgDisplay *>(current))
        setSelectedDisplay(frame);
}

// Guards the commands that act on the selection; without one it warns the user, if there is a
// prompter, and returns false.
bool DisplayOrgPage::checkSelectedDisplay()
{
    CALL_STACK_SCOPE("DisplayOrgPage::checkSelectedDisplay");
    if (m_selected)
        return true;
    if (m_manager && m_manager->prompter())
        m_manager->prompter()->warning(window(), tr("Aviso:"),
                                       tr("Nenhum visualizador está selecionado.\nPor favor selecione um visualizador antes de executar esta operação."));
    return false;
}

// Announces null when nothing is selected or the selected type has no interface, so the receiver
// can take down the previous tool bar. updateMenu works the same way.
void DisplayOrgPage::updateToolBar()
{
    CALL_STACK_SCOPE("DisplayOrgPage::updateToolBar");
    DisplayOrgTypeInterface *kind = m_selected && m_manager ? m_manager->registry()->typeInterface(m_selected->name()) : nullptr;
    emit pageToolBarChanged(kind ? kind->toolBar(m_selected->widget()) : nullptr);
}

void DisplayOrgPage::updateMenu()
{
    CALL_STACK_SCOPE("DisplayOrgPage::updateMenu");
    DisplayOrgTypeInterface *kind = m_selected && m_manager ? m_manager->registry()->typeInterface(m_selected->name()) : nullptr;
    emit pageMenuChanged(kind ? kind->menu(m_selected->widget()) : nullptr);
}

// Records a change to the tree or to a display's type. A page without a display name is never
// marked as modified, so canClose does not ask about losing its changes.
void DisplayOrgPage::layoutChanged()
{
    CALL_STACK_SCOPE("DisplayOrgPage::layoutChanged");
    if (!m_displayName.isEmpty()) {
        m_modified = true;
        emit displayChanged(m_displayName);
    }
}

// The four direction slots differ only in orientation and side. Holding Ctrl when the slot runs
// splits the whole page instead of the selected display.
void DisplayOrgPage::splitSelectedDisplayLeft()
{
    CALL_STACK_SCOPE("DisplayOrgPage::splitSelectedDisplayLeft");
    splitSelectedDisplay(Qt::Horizontal, true, QApplication::keyboardModifiers() & Qt::ControlModifier);
}

void DisplayOrgPage::splitSelectedDisplayRight()
{
    CALL_STACK_SCOPE("DisplayOrgPage::splitSelectedDisplayRight");
    splitSelectedDisplay(Qt::Horizontal, false, QApplication::keyboardModifiers() & Qt::ControlModifier);
}

void DisplayOrgPage::splitSelectedDisplayUp()
{
    CALL_STACK_SCOPE("DisplayOrgPage::splitSelectedDisplayUp");
    splitSelectedDisplay(Qt::Vertical, true, QApplication::keyboardModifiers() & Qt::ControlModifier);
}

void DisplayOrgPage::splitSelectedDisplayDown()
{
    CALL_STACK_SCOPE("DisplayOrgPage::splitSelectedDisplayDown");
    splitSelectedDisplay(Qt::Vertical, false, QApplication::keyboardModifiers() & Qt::ControlModifier);
}

// Adds a default display beside the selected one, or beside everything on the page. In H[A, B]
// with B selected, splitting to the right gives H[A, B, C], while splitting down gives H[A, V[B,
// C]], so a new level appears only when the direction differs.
void DisplayOrgPage::splitSelectedDisplay(Qt::Orientation orientation, bool before, bool wholePage)
{
    CALL_STACK_SCOPE("DisplayOrgPage::splitSelectedDisplay");
    if (!checkSelectedDisplay())
        return;
    m_currentTemplate = -1;
    const QString kind = orientation == Qt::Horizontal ? QStringLiteral("HSPLITTER") : QStringLiteral("VSPLITTER");
    DisplayOrgDisplay *selected = m_selected;
    QWidget *root = rootWidget();
    if (wholePage || selected == root) {
        QSplitter *splitter = createSplitter(this, kind);
        // The new display is made before the old root is moved, so a failure only has to delete
        // the new splitter and the tree stays whole.
        DisplayOrgDisplay *added = createDisplay(splitter, QStringLiteral("DefaultDisplay"), QVariantList(), QVariantMap(), true);
        if (!added) {
            delete splitter;
            return;
        }
        m_layout->removeWidget(root);
        splitter->addWidget(root);
        splitter->insertWidget(before ? 0 : 1, added);
        setRoot(splitter);
        splitter->show();
    } else {
        auto *parentSplitter = qobject_cast<QSplitter *>(selected->parentWidget());
        if (!parentSplitter)
            return;
        // The parent already runs in the wanted direction, so the display joins it as a sibling
        // instead of nesting another splitter.
        if (parentSplitter->orientation() == orientation) {
            DisplayOrgDisplay *added = createDisplay(parentSplitter, QStringLiteral("DefaultDisplay"), QVariantList(),
                                                     QVariantMap(), true);
            if (!added)
                return;
            const int index = parentSplitter->indexOf(selected);
            parentSplitter->insertWidget(before ? index : index + 1, added);
        } else {
            const int index = parentSplitter->indexOf(selected);
            QSplitter *splitter = createSplitter(parentSplitter, kind);
            DisplayOrgDisplay *added = createDisplay(splitter, QStringLiteral("DefaultDisplay"), QVariantList(),
                                                     QVariantMap(), true);
            if (!added) {
                delete splitter;
                return;
            }
            // Read before the selected display leaves this splitter, so the nested splitter that
            // takes its place can be given the same share of space and the neighbours keep theirs.
            const QList<int> sizes = parentSplitter->sizes();
            parentSplitter->insertWidget(index, splitter);
            splitter->addWidget(selected);
            splitter->insertWidget(before ? 0 : 1, added);
            parentSplitter->setSizes(sizes);
        }
    }
    if (m_dragMode)
        m_overlay->raise();
    if (m_manager)
        m_manager->updateActions(true);
    layoutChanged();
}

void DisplayOrgPage::removeSelectedDisplay()
{
    CALL_STACK_SCOPE("DisplayOrgPage::removeSelectedDisplay");
    if (!checkSelectedDisplay())
        return;
    DisplayOrgTypeInterface *kind = m_manager ? m_manager->registry()->typeInterface(m_selected->name()) : nullptr;
    QWidget *widget = m_selected->widget();
    // The display's type may refuse, and then nothing is removed.
    if (kind && !kind->canClose(widget))
        return;
    if (widget && removeDisplay(widget)) {
        selectFirstDisplay();
        // Later: the request may come from inside the widget.
        widget->deleteLater();
        if (m_manager)
            m_manager->updateActions(true);
    }
    layoutChanged();
}

void DisplayOrgPage::floatSelectedDisplay()
{
    CALL_STACK_SCOPE("DisplayOrgPage::floatSelectedDisplay");
    if (!checkSelectedDisplay())
        return;
    // Widget, name, id and size are read up front, because removeDisplay clears the selection and
    // selectFirstDisplay then points it at another display.
    QWidget *widget = m_selected->widget();
    const QString name = m_selected->name();
    const int id = m_selected->displayId();
    const QSize size = widget ? widget->size() : QSize();
    if (widget && removeDisplay(widget)) {
        selectFirstDisplay();
        auto *dlg = new DisplayOrgFloatDlg(m_manager, widget, name, id);
        // Nothing here keeps the dialog, so it frees itself when it is closed.
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        // Keeps the widget's size but at least 200 by 150: a display of 120 by 400 opens at 200 by
        // 400.
        dlg->resize(size.expandedTo(QSize(200, 150)));
        dlg->show();
        if (m_manager)
            m_manager->updateActions(true);
    }
    layoutChanged();
}

void DisplayOrgPage::chooseDisplayType()
{
    CALL_STACK_SCOPE("DisplayOrgPage::chooseDisplayType");
    if (!checkSelectedDisplay() || !m_manager)
        return;
    DisplayOrgTypeInterface *kind = m_manager->registry()->typeInterface(m_selected->name());
    if (kind && !kind->canClose(m_selected->widget()))
        return;
    DisplayOrgPrompter *prompter = m_manager->prompter();
    if (!prompter)
        return;
    const QString current = m_selected->name();
    // The prompter is told whether the page holds a single display, since changeDisplayType
    // applies a type with a template only in that case.
    const QString chosen = prompter->chooseDisplayType(m_manager->registry(), current, holdsSingleDisplay(), this);
    if (!chosen.isEmpty() && chosen != current)
        changeSelectedDisplayType(chosen);
}

void DisplayOrgPage::chooseTemplate()
{
    CALL_STACK_SCOPE("DisplayOrgPage::chooseTemplate");
    // Applying a template discards the displays on the page, so canClose gets its say before the
    // user picks one.
    if (!canClose() || !m_manager || !m_manager->prompter())
        return;
    const int chosen = m_manager->prompter()->chooseTemplate(m_manager->registry(),
                                                             m_currentTemplate == -1 ? 0 : m_currentTemplate, this);
    // The test for -1 is needed apart from the comparison, because m_currentTemplate may itself
    // hold the index of a real template when the prompter returns no choice.
    if (chosen == -1 || chosen == m_currentTemplate)
        return;
    if (applyTemplate(chosen, QList<QVariantList>())) {
        updateTitle();
        updateStatus();
        if (m_manager)
            m_manager->updateActions(true);
        layoutChanged();
    }
}

// Derives title and tip from the properties of the frames. One display supplies its "solo" title;
// several supply their "shared" titles, which must agree or the page is called a composite
// display. The tip is updated even when the title is fixed, and its signal is sent only on a real
// change.
void DisplayOrgPage::updateTitle()
{
    CALL_STACK_SCOPE("DisplayOrgPage::updateTitle");
    QString title;
    QString tip;
    const QList<DisplayOrgDisplay *> frames = displays();
    if (frames.size() == 1) {
        title = frames.first()->property("solo").toString();
        tip = frames.first()->property("tip").toString();
    } else {
        for (DisplayOrgDisplay *frame : frames) {
            // A frame without a class name contributes neither title nor tip, so an unconfigured
            // display does not turn the page into a composite one.
            if (frame->property("className").toString().trimmed().isEmpty())
                continue;
            const QString shared = frame->property("shared").toString();
            const QString t = frame->property("tip").toString();
            // "Map" and "Map" leave "Map"; a following "Curve" switches to the composite text,
            // which then differs from ordinary shared titles and so stays.
            if (!title.isEmpty() && title != shared)
                title = tr("Visualizador composto");
            else if (title.isEmpty())
                title = shared;
            if (!t.trimmed().isEmpty())
                tip += t + QLatin1Char('\n');
        }
        if (tip.endsWith(QLatin1Char('\n')))
            tip.chop(1);
    }
    if (!m_titleFixed) {
        if (title.trimmed().isEmpty())
            title = QStringLiteral("Display");
        setTitle(title, false);
    }
    if (tip != m_tip) {
        m_tip = tip;
        emit tipChanged(m_tip);
    }
}

// Copies the status of the selected display into the page, from where the getters serve it. The
// members are cleared first and the signal is sent in any case, so with no selection the old texts
// disappear.
void DisplayOrgPage::updateStatus()
{
    CALL_STACK_SCOPE("DisplayOrgPage::updateStatus");
    m_displayError.clear();
    m_displayWarning.clear();
    m_displayMessage.clear();
    m_currentDatum.clear();
    m_currentPosition.clear();
    if (m_selected) {
        m_displayError = m_selected->property("displayError").toString();
        m_displayWarning = m_selected->property("displayWarning").toString();
        m_displayMessage = m_selected->property("displayMessage").toString();
        m_currentDatum = m_selected->property("currentDatum").toString();
        m_currentPosition = m_selected->property("currentPosition").toString();
    }
    emit statusUpdateSignal(this);
}

// Reacts to the first change of a named page only: "North" is then announced as "North*". While
// the page is modified, further changes emit nothing here.
void DisplayOrgPage::statusChanged()
{
    CALL_STACK_SCOPE("DisplayOrgPage::statusChanged");
    if (m_displayName.isEmpty() || m_modified)
        return;
    m_modified = true;
    emit displayChanged(m_displayName);
    emit titleChanged(m_displayName + QLatin1Char('*'));
}

void DisplayOrgPage::setDisplaysDragMode(QWidget *from)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setDisplaysDragMode");
    for (DisplayOrgDisplay *frame : displays(from))
        frame->setDragMode(m_dragMode);
}

void DisplayOrgPage::setDragMode(bool mode)
{
    CALL_STACK_SCOPE("DisplayOrgPage::setDragMode");
    if (mode == m_dragMode)
        return;
    // Set before the call below, because setDisplaysDragMode passes this member on to the frames.
    m_dragMode = mode;
    setDisplaysDragMode(nullptr);
    if (mode) {
        m_overlay->setGeometry(rect());
        m_overlay->raise();
        m_overlay->show();
        setCursor(Qt::OpenHandCursor);
    } else {
        m_overlay->hide();
        unsetCursor();
    }
}

// Asks the user only when a named page has changes, then lets each display's type refuse. The
// first refusal ends the check. A display whose type has no interface does not stand in the way.
bool DisplayOrgPage::canClose()
{
    CALL_STACK_SCOPE("DisplayOrgPage::canClose");
    if (!m_displayName.isEmpty() && m_modified && m_manager && m_manager->prompter()) {
        if (!m_manager->prompter()->question(nullptr, tr("Visualização modificada"),
                                             tr("Todas as modificações feitas na visão %1 serão perdidas,\ndeseja realmente fechar?")
                                                 .arg(m_displayName)))
            return false;
    }
    for (DisplayOrgDisplay *frame : displays()) {
        DisplayOrgTypeInterface *kind = m_manager ? m_manager->registry()->typeInterface(frame->name()) : nullptr;
        if (kind && !kind->canClose(frame->widget()))
            return false;
    }
    return true;
}

bool DisplayOrgPage::canSave()
{
    CALL_STACK_SCOPE("DisplayOrgPage::canSave");
    for (DisplayOrgDisplay *frame : displays()) {
        DisplayOrgTypeInterface *kind = m_manager ? m_manager->registry()->typeInterface(frame->name()) : nullptr;
        if (kind && !kind->canSaveState(frame->widget()))
            return false;
    }
    return true;
}

QMenu *DisplayOrgPage::contextMenu()
{
    CALL_STACK_SCOPE("DisplayOrgPage::contextMenu");
    // The menu is built once and kept. Without a manager there are no actions to offer, so the
    // page gets an empty menu instead of null.
    if (m_contextMenu || !m_manager)
        return m_contextMenu ? m_contextMenu : (m_contextMenu = new QMenu(this));
    m_contextMenu = new QMenu(this);
    const int rows[] = {DisplayOrgManager::ChooseDisplayTypeAction, DisplayOrgManager::ChooseTemplateAction, -1,
                        DisplayOrgManager::SplitLeftAction,         DisplayOrgManager::SplitRightAction,
                        DisplayOrgManager::SplitUpAction,           DisplayOrgManager::SplitDownAction,
                        DisplayOrgManager::RemoveAction,            DisplayOrgManager::FloatAction};
    for (int row : rows) {
        if (row < 0) {
            m_contextMenu->addSeparator();
            continue;
        }
        QAction *action = m_manager->createAction(row, this, m_contextMenu);
        m_contextMenu->addAction(action);
        if (row == DisplayOrgManager::ChooseDisplayTypeAction)
            m_contextMenu->setDefaultAction(action);
    }
    return m_contextMenu;
}

void DisplayOrgPage::resizeEvent(QResizeEvent *event)
{
    CALL_STACK_SCOPE("DisplayOrgPage::resizeEvent");
    QWidget::resizeEvent(event);
    // The overlay is not managed by the layout, so it has to be fitted to the new size by hand,
    // even while hidden.
    m_overlay->setGeometry(QRect(QPoint(0, 0), event->size()));
}

// Writes the page under keys that begin with its index, such as "Page2_Title". Displays are
// numbered from 0 and splitters from 1000, both depth-first, and restoreState relies on the same
// numbering. Displays with nothing to restore are stored as default ones, and the script
// describing the tree is written last because it has to show those changed types.
void DisplayOrgPage::saveState(QVariantMap &state, int pageIndex) const
{
    CALL_STACK_SCOPE("DisplayOrgPage::saveState");
    const QString prefix = QStringLiteral("Page%1_").arg(pageIndex);
    state.insert(prefix + QStringLiteral("Title"), m_title);
    state.insert(prefix + QStringLiteral("DisplayName"), m_displayName);
    std::unique_ptr<TemplateNode> root(templateTree());
    QList<TemplateNode *> leaves;
    // A std::function, because the lambda has to call itself by name. The collected pointers lead
    // into the tree held by root and are good only as long as it lives.
    std::function<void(TemplateNode *)> collect = [&](TemplateNode *node) {
        if (!node)
            return;
        if (!node->isSplitter())
            leaves.append(node);
        for (TemplateNode *child : node->children)
            collect(child);
    };
    collect(root.get());
    const QList<DisplayOrgDisplay *> frames = displays();
    const QList<QSplitter *> allSplitters = splitters();
    state.insert(prefix + QStringLiteral("NumChildren"), int(frames.size()));
    state.insert(prefix + QStringLiteral("NumSplitters"), int(allSplitters.size()));
    // Gives -1 when nothing is selected, which restoreState reads as a request to select the first
    // display.
    state.insert(prefix + QStringLiteral("CurrDisplay"), int(frames.indexOf(m_selected.data())));
    for (int i = 0; i < allSplitters.size(); ++i)
        state.insert(prefix + QStringLiteral("Split%1_State").arg(i + 1000), allSplitters.at(i)->saveState());
    DisplayOrgRegistry *registry = m_manager ? m_manager->registry() : nullptr;
    for (int i = 0; i < frames.size(); ++i) {
        QString type = frames.at(i)->name();
        QWidget *widget = frames.at(i)->widget();
        DisplayOrgTypeInterface *kind = registry ? registry->typeInterface(type) : nullptr;
        QVariantList data = kind ? kind->data(widget, true) : QVariantList();
        QVariantMap attributes = kind ? kind->stateAttributes(widget) : QVariantMap();
        const bool statistics = type == QLatin1String("BoxplotDisplay") || type == QLatin1String("CurveStatsTableDisplay")
                                || type == QLatin1String("CurveStatsGraphDisplay");
        // The three statistics types count as empty as soon as they have no data, even if they
        // have attributes. Other types must lack both before they are replaced.
        if ((statistics && data.isEmpty()) || (!statistics && data.isEmpty() && attributes.isEmpty())) {
            // Nothing of it to restore: it comes back as an unconfigured display.
            type = QStringLiteral("DefaultDisplay");
            kind = registry ? registry->typeInterface(type) : nullptr;
            data = kind ? kind->data(widget, true) : QVariantList();
            attributes = kind ? kind->stateAttributes(widget) : QVariantMap();
            // Leaves and frames share their order, so the same index reaches the matching node.
            // Changing its type keeps the script in step with the type key written below.
            if (i < leaves.size())
                leaves.at(i)->type = type;
            // restoreState takes a missing key as true, so this entry is what lets the restored
            // page derive its title from its displays again.
            state.insert(prefix + QStringLiteral("Fixed"), false);
        }
        state.insert(prefix + QStringLiteral("Data%1_Type").arg(i), type);
        if (!data.isEmpty() && kind)
            state.insert(prefix + QStringLiteral("Data%1").arg(i), kind->encodeData(data));
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            state.insert(prefix + QStringLiteral("Attr%1_").arg(i) + it.key(), it.value());
    }
    state.insert(prefix + QStringLiteral("Script"), DisplayOrgRegistry::templateText(m_title, QStringLiteral("dummy"), root.get()));
}

// Rebuilds a page from what saveState wrote. Types, data and script are all checked before any
// widget is created, so a page rejected there leaves no half-built tree. False with empty errors
// means there was no manager or nothing to restore; warnings can also be present in errors when
// the result is true.
bool DisplayOrgPage::restoreState(const QVariantMap &state, int pageIndex, QString &errors)
{
    CALL_STACK_SCOPE("DisplayOrgPage::restoreState");
    errors.clear();
    if (!m_manager)
        return false;
    DisplayOrgRegistry *registry = m_manager->registry();
    const QString prefix = QStringLiteral("Page%1_").arg(pageIndex);
    const QString title = state.value(prefix + QStringLiteral("Title")).toString();
    const QString name = state.value(prefix + QStringLiteral("DisplayName")).toString();
    const auto fixedValue = state.constFind(prefix + QStringLiteral("Fixed"));
    setTitle(title, fixedValue == state.cend() ? true : fixedValue.value().toBool());
    setDisplayName(name);
    const QString script = state.value(prefix + QStringLiteral("Script")).toString();
    // Stored counts are no loop bounds: each display and splitter brings keys of its own.
    const int count = qBound(0, state.value(prefix + QStringLiteral("NumChildren")).toInt(),
                             displayOrgStateKeyCount(state, prefix + QStringLiteral("Data"), QStringLiteral("_Type")));
    const int splitterCount =
        qBound(0, state.value(prefix + QStringLiteral("NumSplitters")).toInt(),
               displayOrgStateKeyCount(state, prefix + QStringLiteral("Split"), QStringLiteral("_State")));
    const int current = state.value(prefix + QStringLiteral("CurrDisplay"), -1).toInt();
    // An empty page that older sessions wrote: nothing to restore, and nothing to say.
    if (count == 0 && splitterCount == 0 && state.value(prefix + QStringLiteral("NumChildren")).toInt() == 0)
        return false;
    QList<QVariantList> dataLists;
    QList<QVariantMap> attributeLists;
    for (int i = 0; i < count; ++i) {
        const QString type = state.value(prefix + QStringLiteral("Data%1_Type").arg(i)).toString();
        DisplayOrgTypeInterface *kind = registry->typeInterface(type);
        if (!kind) {
            errors += tr("Página %1 - '%2'\nO visualizador %3 de tipo %4 não está mais disponível.\nA visualização salva não poderá ser recuperada.\n")
                          .arg(pageIndex)
                          .arg(title)
                          .arg(i + 1)
                          .arg(type);
            return false;
        }
        QVariantList data = kind->decodeData(state.value(prefix + QStringLiteral("Data%1").arg(i)).toString());
        if (!data.isEmpty()) {
            bool changed = false;
            QString message;
            // Data that fails the check ends the restore of the page, while data that was merely
            // changed adds a warning and goes on.
            if (!kind->checkData(data, &changed, &message)) {
                // Added to what earlier displays of the page reported.
                errors += tr("Página %1 - '%2'\nDados salvos para o visualizador %3 de tipo %4 não estão mais disponíveis.\nA visualização salva não poderá ser recuperada.\n")
                             .arg(pageIndex)
                             .arg(title)
                             .arg(i + 1)
                             .arg(type);
                if (!message.isEmpty())
                    errors += tr("Erro: %1\n").arg(message);
                return false;
            }
            if (changed) {
                if (errors.isEmpty())
                    errors += tr("Página %1 - '%2'\n").arg(pageIndex).arg(title);
                errors += tr("Alguns dos dados salvos para o visualizador %1 de tipo %2 não estão mais disponíveis.\nA visualização recuperada poderá ser diferente da salva originalmente.\n")
                              .arg(i + 1)
                              .arg(type);
                if (!message.isEmpty())
                    errors += tr("Erro: %1\n").arg(message);
            }
        }
        // One entry is added per display even if it is empty, because createFromTemplate looks
        // entries up by number and a gap would shift all later ones.
        dataLists.append(data);
        const QString attributePrefix = prefix + QStringLiteral("Attr%1_").arg(i);
        QVariantMap attributes;
        // The map is sorted, so all keys with this prefix lie together and the scan can stop at
        // the first other key. The closing underscore keeps "Page0_Attr1_" from also matching
        // "Page0_Attr10_" keys.
        for (auto it = state.lowerBound(attributePrefix); it != state.cend() && it.key().startsWith(attributePrefix); ++it)
            attributes.insert(it.key().mid(attributePrefix.size()), it.value());
        attributeLists.append(attributes);
    }
    PageTemplateEntry entry;
    QString readError;
    if (!registry->readTemplateText(script, entry, &readError)) {
        // Named, so that the reader of a layout of several pages knows which one is missing.
        if (errors.isEmpty())
            errors += tr("Página %1 - '%2'\n").arg(pageIndex).arg(title);
        errors += readError;
        if (!errors.endsWith(QLatin1Char('\n')))
            errors += QLatin1Char('\n');
        return false;
    }
    QStringList substitutions;
    // Points to a local list and switches on the replacement of failed displays, so it must be
    // reset right after the call and before any return.
    m_substitutions = &substitutions;
    QWidget *root = createFromTemplate(this, entry.structure.data(), dataLists, attributeLists, true);
    m_substitutions = nullptr;
    if (!substitutions.isEmpty()) {
        if (errors.isEmpty())
            errors += tr("Página %1 - '%2'\n").arg(pageIndex).arg(title);
        errors += substitutions.join(QString());
    }
    if (!root) {
        // Said, not dropped: the page would vanish from the restored layout without a word.
        errors += tr("Página %1 - '%2'\nNão foi possível criar os visualizadores da página.\n").arg(pageIndex).arg(title);
        return false;
    }
    setRoot(root);
    root->show();
    updateTitle();
    updateStatus();
    // Position i in this list belongs to key i + 1000, as in saveState. The loop is bounded by
    // both counts, since the rebuilt tree may hold fewer or more splitters than there are saved
    // states.
    const QList<QSplitter *> allSplitters = splitters();
    for (int i = 0; i < splitterCount && i < allSplitters.size(); ++i)
        allSplitters.at(i)->restoreState(state.value(prefix + QStringLiteral("Split%1_State").arg(i + 1000)).toByteArray());
    const QList<DisplayOrgDisplay *> frames = displays();
    // An index beyond the restored frames selects nothing.
    if (current == -1)
        selectFirstDisplay();
    else if (current >= 0 && current < frames.size())
        setSelectedDisplay(frames.at(current));
    return true;
}
