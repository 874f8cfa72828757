#ifndef QTCHECKTREEMODEL_H
#define QTCHECKTREEMODEL_H

#include "qtutilExport.h"

#include "qtCheckListItem.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QStyledItemDelegate>

// A tree of check-list items. Unchecking a node disables its whole subtree (the states below
// are kept); checking it enables the subtree again.
class QTUTIL_EXPORT QtCheckTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    QtCheckTreeModel(const QList<QtCheckListItem> &items, int columnCount);
    ~QtCheckTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The items below parent that pass filter; pre-order over the whole subtree when recursive.
    QList<QtCheckListItem> getItems(int filter = 0, bool recursive = false,
                                    const QModelIndex &parent = QModelIndex()) const;
    // Adds a child item under parent (callers build trees with it).
    QModelIndex appendItem(const QtCheckListItem &item, const QModelIndex &parent = QModelIndex());

    QStringList headerTexts;

public slots:
    void checkAll(bool checked);

private:
    struct Node;
    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(Node *node, int column) const;
    void setSubtreeEnabled(Node *node, bool enabled);
    void checkAllFrom(Node *node, int value);
    void collect(Node *node, int filter, bool recursive, QList<QtCheckListItem> &items) const;

    Node *m_root;
    int m_columnCount;
};

// Toggles a check box on a mouse release anywhere on the cell, or on Space and Select.
class QTUTIL_EXPORT QtCheckTreeEditorEvent : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit QtCheckTreeEditorEvent(QObject *parent = nullptr);

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif
