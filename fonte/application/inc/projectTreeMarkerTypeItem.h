#ifndef PROJECTTREEMARKERTYPEITEM_H
#define PROJECTTREEMARKERTYPEITEM_H

#include "zornaappExport.h"

#include "projectTreeItem.h"

#include <QPointer>

class PdmMarkerManagerBase;

// One type of markers (or of layers) under a "Marcadores" ("Camadas") folder: the objects of
// the whole project that have the type, in name order regardless of letter case.
class ZORNAAPP_EXPORT ProjectTreeMarkerTypeItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeMarkerTypeItem(const QString &typeName, PdmMarkerManagerBase *manager, bool layers,
                              ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    Qt::ItemFlags flags() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;

    QString typeName() const;

private:
    QString m_typeName;
    QPointer<PdmMarkerManagerBase> m_manager;
    bool m_layers;
};

#endif
