/*
 * Takes over both the painting and the event handling of a view's cells.
 */
#ifndef CHECKBOXDELEGATE_H
#define CHECKBOXDELEGATE_H

#include "pdmstyleguiExport.h"

#include <QStyledItemDelegate>

// Draws and toggles a check box centred in its cell.
class PDMSTYLEGUI_EXPORT CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CheckBoxDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The model arrives non-const, so a toggle can be written to it without an editor widget;
    // returning true tells the view that the event is used up.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif
