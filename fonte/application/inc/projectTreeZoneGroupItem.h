#ifndef PROJECTTREEZONEGROUPITEM_H
#define PROJECTTREEZONEGROUPITEM_H

#include "zornaappExport.h"

#include "pdmHandle.h"
#include "projectTreeStaticItem.h"

// "Zonas petrofísicas": the zones of one well.
class ZORNAAPP_EXPORT ProjectTreeZoneGroupItem : public ProjectTreeStaticItem
{
    Q_OBJECT

public:
    ProjectTreeZoneGroupItem(const PdmSharedWell &well, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;

private slots:
    void zoneAdded(const PdmZoneHandle &zone);
    void zoneRemoved(const PdmZoneHandle &zone);

private:
    PdmSharedWell m_well;
};

#endif
