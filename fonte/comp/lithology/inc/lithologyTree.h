#ifndef LITHOLOGYTREE_H
#define LITHOLOGYTREE_H

#include "lithologyExport.h"
#include "qtTreeTableView.h"

class LithologyTreeModelInterface;

// The tree view of lithologies: shows a lithology proxy and moves lithologies dragged within it
// onto another row.
class LITHOLOGY_EXPORT LithologyTree : public QtTreeTableView
{
    Q_OBJECT

public:
    explicit LithologyTree(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // What a drop of this view's own drag does: a move of the selected names onto target.
    void moveSelectionOnto(const QModelIndex &target, Qt::DropAction action);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    LithologyTreeModelInterface *m_interface = nullptr;
};

#endif
