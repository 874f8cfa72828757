#ifndef QTLINEEDITDELEGATE_H
#define QTLINEEDITDELEGATE_H

#include "qtutilExport.h"

#include <QStyledItemDelegate>

// Edits a cell in a plain line edit, whatever the type of the cell's value.
class QTUTIL_EXPORT QtLineEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit QtLineEditDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

#endif
