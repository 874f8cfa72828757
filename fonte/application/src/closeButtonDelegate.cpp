/*
 * Draws a delete icon over the hovered template entry and reports clicks on it. Painting and mouse
 * handling share the same two helpers, one deciding whether an entry has the icon and one placing
 * it, so the drawn area and the clickable area stay identical. The delegate deletes nothing
 * itself; it emits closeButtonClicked and leaves the rest to the receiver.
 */
#include "closeButtonDelegate.h"

#include "callStack.h"
#include "templateListModel.h"

#include <QMouseEvent>
#include <QPainter>

CloseButtonDelegate::CloseButtonDelegate(QObject *parent)
    : QStyledItemDelegate(parent), closePixmap(QStringLiteral(":/template/icons/templateDelete.png"))
{
    CALL_STACK_SCOPE("CloseButtonDelegate::CloseButtonDelegate");
}

bool CloseButtonDelegate::hasCloseButton(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("CloseButtonDelegate::hasCloseButton");
    // The first row has no icon unless closeOnFirstRow is set, and even then it must pass the
    // location test below.
    if (!index.isValid() || (index.row() == 0 && !closeOnFirstRow))
        return false;
    // The default entry has no location; system templates cannot be deleted.
    const QVariant location = index.data(TemplateListModel::LocationRole);
    return location.isValid() && location.toInt() != 4;
}

QRect CloseButtonDelegate::closeRect(const QRect &itemRect) const
{
    CALL_STACK_SCOPE("CloseButtonDelegate::closeRect");
    // QRect::right() is left + width - 1, hence the + 1. For an item at x 0, 200 wide, and a
    // 16-pixel icon: 199 + 1 - 16 = 184, so the icon covers 184 to 199.
    return QRect(QPoint(itemRect.right() + 1 - closePixmap.width(), itemRect.top()), closePixmap.size());
}

void CloseButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("CloseButtonDelegate::paint");
    // The entry is painted first, otherwise it would cover the icon.
    QStyledItemDelegate::paint(painter, option, index);
    if ((option.state & QStyle::State_MouseOver) && hasCloseButton(index))
        painter->drawPixmap(closeRect(option.rect).topLeft(), closePixmap);
}

bool CloseButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    CALL_STACK_SCOPE("CloseButtonDelegate::editorEvent");
    if (event->type() == QEvent::MouseButtonRelease && hasCloseButton(index)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (closeRect(option.rect).contains(mouse->position().toPoint()))
            emit closeButtonClicked(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
