/*
 * Gives each index a plain QLineEdit as its editor; QStyledItemDelegate's own code moves the text
 * between model and editor.
 */
#include "qtLineEditDelegate.h"

#include <QLineEdit>

QtLineEditDelegate::QtLineEditDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QWidget *QtLineEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return new QLineEdit(parent);
}
