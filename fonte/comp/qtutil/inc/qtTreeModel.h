#ifndef QTTREEMODEL_H
#define QTTREEMODEL_H

#include "qtutilExport.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>

// An item of a QtTreeModel; owns its children.
class QTUTIL_EXPORT QtTreeItem : public QObject
{
public:
    explicit QtTreeItem(QtTreeItem *parent = nullptr);
    ~QtTreeItem() override;

    virtual QString text() const = 0;

    void appendChild(QtTreeItem *item);
    void removeChild(int row);
    QtTreeItem *child(int row) const;
    int childCount() const;
    int row() const;
    QtTreeItem *parentItem() const { return m_parent; }

private:
    QList<QtTreeItem *> m_children;
    QtTreeItem *m_parent;
};

// An abstract tree model over a tree of owned items; the root item is never shown.
class QTUTIL_EXPORT QtTreeModel : public QAbstractItemModel
{
public:
    explicit QtTreeModel(QObject *parent = nullptr);
    ~QtTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;

protected:
    QtTreeItem *itemOf(const QModelIndex &index) const;
    // Takes ownership of root and deletes the one it had.
    void setRootItem(QtTreeItem *root);
    QtTreeItem *rootItem() const { return m_root; }

private:
    QtTreeItem *m_root = nullptr;
};

#endif
