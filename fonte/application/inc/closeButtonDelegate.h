#ifndef CLOSEBUTTONDELEGATE_H
#define CLOSEBUTTONDELEGATE_H

#include "zornaappExport.h"

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws a delete button at the top right of the item under the mouse and reports a click on it.
// System templates (location 4) have none, nor row 0 unless closeOnFirstRow is set.
class ZORNAAPP_EXPORT CloseButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CloseButtonDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    void setCloseOnFirstRow(bool on) { closeOnFirstRow = on; }
    bool isCloseOnFirstRow() const { return closeOnFirstRow; }
    // Where the button of an item with this rectangle is drawn.
    QRect closeRect(const QRect &itemRect) const;

signals:
    void closeButtonClicked(const QModelIndex &index);

private:
    bool hasCloseButton(const QModelIndex &index) const;

    QPixmap closePixmap;
    bool closeOnFirstRow = true;
};

#endif
