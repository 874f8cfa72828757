#ifndef PROJECTTREEMARKERTYPEITEM_H
#define PROJECTTREEMARKERTYPEITEM_H

#include "zornaappExport.h"

#include "projectTreeItem.h"

#include <QPointer>

class PdmDataManager;
class PdmMarkerManagerBase;

// One type of markers (or of layers) under a "Marcadores" ("Camadas") folder: the objects of
// the whole project that have the type, in name order regardless of letter case. Its data
// object is a type reference naming the type and the well the folder stands under.
class ZORNAAPP_EXPORT ProjectTreeMarkerTypeItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeMarkerTypeItem(const QString &typeName, PdmMarkerManagerBase *manager, PdmDataManager *dataManager,
                              bool layers, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    Qt::ItemFlags flags() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;

    QString typeName() const;
    // Shows the objects the type has now (once the item was opened): rows of objects that left
    // go, new objects come in at their place in the name order, the others stay untouched.
    void itemTypeUpdate();
    // Moves the child to its place in the name order after its object was renamed; the item
    // itself is kept, so the model's edit notification still finds it.
    void itemNameChanged(ProjectTreeItem *child);

private:
    QString m_typeName;
    QPointer<PdmMarkerManagerBase> m_manager;
    bool m_layers;
    QSharedPointer<PdmBaseObject> m_typeRef;
};

#endif
