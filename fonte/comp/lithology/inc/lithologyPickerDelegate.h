#ifndef LITHOLOGYPICKERDELEGATE_H
#define LITHOLOGYPICKERDELEGATE_H

#include "lithologyExport.h"

#include <QPointer>
#include <QStyledItemDelegate>

class LithologyManagerBase;

// Edits a cell holding a lithology code (in the given role) through the lithology picker.
class LITHOLOGY_EXPORT LithologyPickerDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    LithologyPickerDelegate(QObject *parent, LithologyManagerBase *catalogue, int role, bool showMixed);
    ~LithologyPickerDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // The popup places itself: the view must not move it into the cell.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private slots:
    void selectionDone(QWidget *editor);

private:
    QPointer<LithologyManagerBase> m_catalogue;
    int m_role;
    bool m_showMixed;
};

#endif
