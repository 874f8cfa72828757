#ifndef PROJECTTREESELECTION_H
#define PROJECTTREESELECTION_H

#include "zornaappExport.h"

#include "dataItemTypeRestrictions.h"

#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QVariantList>

class QAbstractItemView;
class ProjectTreeItem;
class ProjectTreeModel;

// The selected items of a project-tree view, shallower items first, then in tree order;
// tested against alternative restrictions and turned into the kind mask and identities.
class ZORNAAPP_EXPORT ProjectTreeSelection
{
public:
    explicit ProjectTreeSelection(QAbstractItemView *view);
    virtual ~ProjectTreeSelection();

    virtual QModelIndexList selectedIndexes() const;
    virtual ProjectTreeModel *model() const;

    bool addRestriction(const QString &text);
    bool check() const;
    QList<ProjectTreeItem *> getSelectedItems() const;
    // Inserts the kind mask where the list ends now and appends one PdmId per item with a
    // data object.
    void addSelectedIdsToList(QVariantList &list) const;
    // The indexes in selection order.
    static QModelIndexList sortedIndexes(QModelIndexList indexes);

private:
    QList<DataItemTypeRestrictions> m_restrictions;
    QAbstractItemView *m_view;
};

#endif
