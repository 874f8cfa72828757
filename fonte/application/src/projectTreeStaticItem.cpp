/*
 * Implements a tree node with a fixed caption and no data object behind its text. It can be
 * selected and is enabled, and gains a check box flag when the model is checkable. The editable
 * flag is not set, so views offer no in-place renaming.
 */
#include "projectTreeStaticItem.h"

#include "callStack.h"
#include "projectTreeModel.h"

ProjectTreeStaticItem::ProjectTreeStaticItem(const QString &caption, ProjectTreeModel *model,
                                             ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_caption(caption)
{
    CALL_STACK_SCOPE("ProjectTreeStaticItem::ProjectTreeStaticItem");
}

int ProjectTreeStaticItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeStaticItem::itemType");
    return StaticItemType;
}

QString ProjectTreeStaticItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeStaticItem::text");
    return m_caption;
}

Qt::ItemFlags ProjectTreeStaticItem::folderFlags() const
{
    CALL_STACK_SCOPE("ProjectTreeStaticItem::folderFlags");
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The model is asked on each call, so the flags follow its current checkable state.
    if (m_model->isCheckable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

Qt::ItemFlags ProjectTreeStaticItem::flags() const
{
    CALL_STACK_SCOPE("ProjectTreeStaticItem::flags");
    return folderFlags();
}
