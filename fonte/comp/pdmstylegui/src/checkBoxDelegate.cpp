/*
 * Paints the check box of column 1 centred by handing the base class a narrowed rectangle, and
 * toggles a checkable item by writing the new state straight to the model when the mouse is
 * released on the box or a selection key is pressed.
 */
#include "checkBoxDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace {
int focusMargin(const QStyleOptionViewItem &option)
{
    // An option without a widget falls back to the application style.
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
}
} // namespace

CheckBoxDelegate::CheckBoxDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void CheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem centred(option);
    if (index.column() == 1) {
        const int margin = focusMargin(option);
        const QSize size(option.decorationSize.width() + 5, option.decorationSize.height());
        centred.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size,
                                           option.rect.adjusted(margin, 0, -margin, 0));
    }
    QStyledItemDelegate::paint(painter, centred, index);
}

// A release outside the box, other keys and other events return false and change nothing. With a
// cell 100 wide at x 0, a margin of 3 and a decoration 16 wide, the box covers x 45 to 60.
bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    const Qt::ItemFlags flags = model->flags(index);
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled) || !state.isValid())
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const int margin = focusMargin(option);
        const QRect box = QStyle::alignedRect(option.direction, Qt::AlignCenter, option.decorationSize,
                                              QRect(option.rect.x() + 2 * margin, option.rect.y(),
                                                    option.rect.width() - 2 * margin, option.rect.height()));
        if (!box.contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            return false;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
    } else {
        return false;
    }
    // Only Checked turns into Unchecked, so a partially checked item becomes checked.
    const Qt::CheckState next = state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    return model->setData(index, next, Qt::CheckStateRole);
}
