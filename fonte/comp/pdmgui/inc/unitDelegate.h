#ifndef UNITDELEGATE_H
#define UNITDELEGATE_H

#include "pdmguiExport.h"

#include <QStyledItemDelegate>

// Edits a unit text of a table column in an editable unit chooser over every unit category.
class PDMGUI_EXPORT UnitDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit UnitDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

#endif
