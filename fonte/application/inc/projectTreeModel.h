#ifndef PROJECTTREEMODEL_H
#define PROJECTTREEMODEL_H

#include "zornaappExport.h"

#include "projectTreeItemType.h"

#include <QAbstractItemModel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class Project;
class ProjectTreeItem;
class ProjectTreeStaticItem;

// The item model of the project tree: fixed folders whose children mirror the project and are
// built the first time the view asks for them. It has no removeRows: a drag that the view
// reports as a move must never take rows out of the tree while the model still has the data.
class ZORNAAPP_EXPORT ProjectTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // visibleTypes: null shows every kind, else 25 flags (completed upwards); typeFilters: null
    // or 25 tag sets.
    ProjectTreeModel(Project *project, const bool *visibleTypes, const QSet<QString> *typeFilters,
                     QObject *parent, bool checkable);
    ~ProjectTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    ProjectTreeItem *getItem(const QModelIndex &index) const;
    QModelIndex indexOfItem(ProjectTreeItem *item) const;
    ProjectTreeItem *rootItem() const;
    Project *project() const;
    bool isTypeVisible(int kind) const;
    bool isCheckable() const;
    bool acceptsItem(ProjectTreeItem *item) const;

    void itemChanged(ProjectTreeItem *item);
    void beginInsertItems(ProjectTreeItem *parent, int first, int last);
    void beginRemoveItems(ProjectTreeItem *parent, int first, int last);
    void beginMoveItems(ProjectTreeItem *parent, int from, int destination);
    void endInsertItems();
    void endRemoveItems();
    void endMoveItems();
    void setItemCheckState(const QModelIndex &index, int state);

    // Queues the load-error warning: never shown from inside a query of the view.
    void postLoadError(const QString &text);
    // The item's failed load may run again (the view collapsed it).
    void clearLoadFailure(const QModelIndex &index);

    // The duplicate message of a kind for a refused rename; empty outside kinds 0 to 12.
    static QString duplicateMessage(int kind);

private slots:
    void showPendingLoadErrors();

private:
    void completeVisibility();
    void setCheckStateRecursive(const QModelIndex &index, int state, QModelIndex *last);

    Project *m_project;
    ProjectTreeStaticItem *m_rootItem;
    bool m_visibleTypes[ProjectTreeItemTypeCount];
    QVector<QSet<QString>> m_typeFilters;
    bool m_checkable;
    QStringList m_pendingLoadErrors;
};

#endif
