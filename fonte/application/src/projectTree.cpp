/*
 * A tree view that accepts curves and images dragged onto project items, plus functions that save
 * and restore which branches are open. decodeDraggedItems() filters drag enter, move and drop
 * alike; a drop then goes through dropItems(), which settles the target group before dropImages()
 * or dropCurves() takes over. The tree also installs its own clipboard target in the display
 * manager's clipboard manager when it gains focus, and withdraws it, with some exceptions, when
 * focus leaves.
 */
#include "projectTree.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "dataItemListCodec.h"
#include "displayOrg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "projectTreeItem.h"
#include "projectTreeItemType.h"
#include "projectTreeModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>

// A target with nothing to offer: its three queries answer false and its three actions do nothing.
ProjectTreeClipboardTarget::ProjectTreeClipboardTarget(ProjectTree * /*tree*/)
{
    CALL_STACK_SCOPE("ProjectTreeClipboardTarget::ProjectTreeClipboardTarget");
}

bool ProjectTreeClipboardTarget::canCut()
{
    CALL_STACK_SCOPE("ProjectTreeClipboardTarget::canCut");
    return false;
}

bool ProjectTreeClipboardTarget::canCopy()
{
    CALL_STACK_SCOPE("ProjectTreeClipboardTarget::canCopy");
    return false;
}

bool ProjectTreeClipboardTarget::canPaste()
{
    CALL_STACK_SCOPE("ProjectTreeClipboardTarget::canPaste");
    return false;
}

void ProjectTreeClipboardTarget::cut()
{
    CALL_STACK_SCOPE("ProjectTreeClipboardTarget::cut");
}

void ProjectTreeClipboardTarget::copy()
{
    CALL_STACK_SCOPE("ProjectTreeClipboardTarget::copy");
}

void ProjectTreeClipboardTarget::paste()
{
    CALL_STACK_SCOPE("ProjectTreeClipboardTarget::paste");
}

ProjectTree::ProjectTree(QWidget *parent) : QTreeView(parent)
{
    CALL_STACK_SCOPE("ProjectTree::ProjectTree");
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(true);
    setAcceptDrops(true);
    m_clipboardTarget = new ProjectTreeClipboardTarget(this);
    connect(this, &QTreeView::collapsed, this, &ProjectTree::itemCollapsed);
}

ProjectTree::~ProjectTree()
{
    CALL_STACK_SCOPE("ProjectTree::~ProjectTree");
    // The clipboard manager may still point at this target, which is about to be deleted. A target
    // set by another widget is left in place.
    if (m_displayOrgManager && m_displayOrgManager->clipboardManager()
        && m_displayOrgManager->clipboardManager()->target() == m_clipboardTarget)
        m_displayOrgManager->clipboardManager()->setTarget(nullptr);
    delete m_clipboardTarget;
}

void ProjectTree::setDataManager(PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("ProjectTree::setDataManager");
    m_dataManager = dataManager;
}

PdmDataManager *ProjectTree::dataManager() const
{
    CALL_STACK_SCOPE("ProjectTree::dataManager");
    return m_dataManager;
}

void ProjectTree::setDisplayOrgManager(DisplayOrgManager *manager)
{
    CALL_STACK_SCOPE("ProjectTree::setDisplayOrgManager");
    m_displayOrgManager = manager;
}

ProjectTreeClipboardTarget *ProjectTree::clipboardTarget() const
{
    CALL_STACK_SCOPE("ProjectTree::clipboardTarget");
    return m_clipboardTarget;
}

void ProjectTree::focusInEvent(QFocusEvent *event)
{
    CALL_STACK_SCOPE("ProjectTree::focusInEvent");
    QTreeView::focusInEvent(event);
    // A tree without a data manager does not claim the clipboard.
    if (m_displayOrgManager && m_dataManager && m_displayOrgManager->clipboardManager())
        m_displayOrgManager->clipboardManager()->setTarget(m_clipboardTarget);
}

void ProjectTree::focusOutEvent(QFocusEvent *event)
{
    CALL_STACK_SCOPE("ProjectTree::focusOutEvent");
    QTreeView::focusOutEvent(event);
    DisplayOrgClipboardManager *clipboard = m_displayOrgManager ? m_displayOrgManager->clipboardManager() : nullptr;
    // Popups and the menu bar take focus only for a moment, and a command chosen there still has
    // to find this target.
    if (!clipboard || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason
        || clipboard->enabledFlag())
        return;
    // Only our own target is taken away: another widget may already have set its own.
    if (clipboard->target() == m_clipboardTarget)
        clipboard->setTarget(nullptr);
}

// Tells whether the event carries items this tree can take. Either output may be null, which lets
// the enter and move handlers use it as a plain test; on false neither output is written.
bool ProjectTree::decodeDraggedItems(ProjectTree *tree, const QDropEvent *event, QList<PdmId> *ids, int *kind)
{
    CALL_STACK_SCOPE("ProjectTree::decodeDraggedItems");
    if (!event || !tree)
        return false;
    int mask = 0;
    QList<PdmId> read;
    if (!DataItemListCodec::decodeDrag(event->mimeData(), event->source(), tree, &mask, &read))
        return false;
    int dragKind = 0;
    // Curves need a mask with no bit but 0x8; the second test also allows 0x80. For 0x88, the
    // first test leaves 0x80 and fails, the second leaves 0, so it is an image drag. 0x18 keeps
    // 0x10 in both and is refused.
    if ((mask & ~0x8) == 0)
        dragKind = CurvesDrag;
    else if ((mask & ~0x88) == 0)
        dragKind = ImagesDrag;
    else
        return false;
    if (kind)
        *kind = dragKind;
    if (ids)
        *ids = read;
    return true;
}

void ProjectTree::dragEnterEvent(QDragEnterEvent *event)
{
    CALL_STACK_SCOPE("ProjectTree::dragEnterEvent");
    if (decodeDraggedItems(this, event, nullptr, nullptr))
        QTreeView::dragEnterEvent(event);
    else
        event->ignore();
}

void ProjectTree::dragMoveEvent(QDragMoveEvent *event)
{
    CALL_STACK_SCOPE("ProjectTree::dragMoveEvent");
    if (decodeDraggedItems(this, event, nullptr, nullptr))
        QTreeView::dragMoveEvent(event);
    else
        event->ignore();
}

void ProjectTree::dropEvent(QDropEvent *event)
{
    CALL_STACK_SCOPE("ProjectTree::dropEvent");
    QList<PdmId> ids;
    int kind = 0;
    const QModelIndex index = indexAt(event->position().toPoint());
    auto *treeModel = qobject_cast<ProjectTreeModel *>(model());
    ProjectTreeItem *item = index.isValid() && treeModel ? treeModel->getItem(index) : nullptr;
    // The order matters: the payload is decoded only when there is an item under the cursor, and
    // dropItems() uses the ids and kind that decodeDraggedItems() has just filled in. A drop on
    // empty space has no item and is refused.
    const bool done = m_dataManager && item && decodeDraggedItems(this, event, &ids, &kind) &&
                      dropItems(ids, kind, item, event->dropAction() == Qt::MoveAction);
    if (!done) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    // The model follows the moves through its own signals: the view must not take the dragged
    // rows out as it does after a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Resolves the item under the cursor to a group and passes the ids on. The move flag matters only
// for curves; images are handled the same way for either action.
bool ProjectTree::dropItems(const QList<PdmId> &ids, int kind, ProjectTreeItem *item, bool move)
{
    CALL_STACK_SCOPE("ProjectTree::dropItems");
    if (!m_dataManager || !item)
        return false;
    if (kind == ImagesDrag) {
        // Dropping on an image means dropping into the group that holds it, so the parent is
        // tested instead.
        if (item->itemType() == ImageItemType)
            item = item->parentItem();
        if (!item || item->itemType() != ImageRootItemType) {
            DataActionDialogs::instance()->warning(tr("Aviso"), tr("Não é permitido mover imagens para este grupo."));
            return false;
        }
        return dropImages(ids, item);
    }
    // Stays null unless the item is a curve group or a curve, in which case the curve's own group
    // is the target. A null target ends in the warning below.
    PdmSharedCurveGroup target;
    if (item->itemType() == CurveGroupItemType) {
        target = pdmCast<PdmCurveGroup>(item->pdmObject());
    } else if (item->itemType() == CurveItemType) {
        if (const PdmSharedCurve curve = pdmCast<PdmCurve>(item->pdmObject()))
            target = curve->group();
    }
    if (!target || !target->index()) {
        DataActionDialogs::instance()->warning(tr("Aviso"),
                                               tr("É permitido mover ou copiar curvas somente para grupos de curvas."));
        return false;
    }
    return dropCurves(ids, target, move);
}

void ProjectTree::itemCollapsed(const QModelIndex &index)
{
    CALL_STACK_SCOPE("ProjectTree::itemCollapsed");
    // A folder that failed to load tries again when it is opened the next time.
    if (auto *treeModel = qobject_cast<ProjectTreeModel *>(model()))
        treeModel->clearLoadFailure(index);
}

// Writes '0' for a closed item and "1(" children ")" for an open one. An open item with a closed
// child followed by an open, childless one gives "1(01())". What lies below a closed item is not
// recorded.
void appendExpansionState(QTreeView *view, QString &text, const QModelIndex &index)
{
    CALL_STACK_SCOPE("appendExpansionState");
    if (!index.isValid())
        return;
    if (!view->isExpanded(index)) {
        text += QLatin1Char('0');
        return;
    }
    text += QLatin1String("1(");
    // There is no row count here: the loop ends at the first row for which the model returns an
    // invalid index.
    for (int row = 0;; ++row) {
        const QModelIndex child = view->model()->index(row, 0, index);
        if (!child.isValid())
            break;
        appendExpansionState(view, text, child);
    }
    text += QLatin1Char(')');
}

// Fetches one child for the restore. A missing row means the text was saved from a different tree,
// so everything is collapsed rather than left half restored.
bool expansionChild(QTreeView *view, const QModelIndex &parent, QModelIndex &child, int row)
{
    CALL_STACK_SCOPE("expansionChild");
    child = view->model()->index(row, 0, parent);
    if (child.isValid())
        return true;
    view->collapseAll();
    return false;
}

// Reads text as the states of parent's children: each digit is one row, and a bracketed part holds
// the children of the digit before it. In "1(01())" the first digit opens row 0, then the inner
// "01()" is restored below it by recursion.
bool restoreExpansionState(QTreeView *view, const QString &text, const QModelIndex &parent)
{
    CALL_STACK_SCOPE("restoreExpansionState");
    // Nothing recorded is not an error. "1()" therefore succeeds even if that item has gained
    // children since.
    if (text.isEmpty())
        return true;
    if (!view->model())
        return false;
    int counter = 0;
    for (int pos = 0; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char('(')) {
            // Finds the bracket that closes this one by counting depth, since children can hold
            // brackets of their own. Text that runs out first is refused.
            int depth = 0;
            int end = pos;
            for (; end < text.size(); ++end) {
                if (text.at(end) == QLatin1Char('('))
                    ++depth;
                else if (text.at(end) == QLatin1Char(')') && --depth == 0)
                    break;
            }
            if (end >= text.size())
                return false;
            QModelIndex child;
            // counter already points past the last digit, so its row is counter - 1. A bracket
            // with no digit before it asks for row -1, which is no valid child.
            if (!expansionChild(view, parent, child, counter - 1))
                return false;
            if (!restoreExpansionState(view, text.mid(pos + 1, end - pos - 1), child))
                return false;
            // Jumps to the closing bracket; the loop's own increment then steps past it.
            pos = end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('1')) {
            QModelIndex child;
            if (!expansionChild(view, parent, child, counter))
                return false;
            ++counter;
            // The row is opened before the bracketed part is read, so children that load on
            // opening can be there when the recursion looks them up.
            view->setExpanded(child, c == QLatin1Char('1'));
        } else {
            view->collapseAll();
            return false;
        }
    }
    // The text has to cover every row of parent: two entries for three rows give false.
    return counter == view->model()->rowCount(parent);
}
