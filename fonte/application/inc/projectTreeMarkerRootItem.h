#ifndef PROJECTTREEMARKERROOTITEM_H
#define PROJECTTREEMARKERROOTITEM_H

#include "zornaappExport.h"

#include "projectTreeItem.h"

#include <QPointer>

class PdmDataManager;
class PdmMarkerManagerBase;
class Project;

// "Marcadores" and "Camadas", under the project root and under every well: the types of the
// project's markers (layers), each listing its objects. Both folders list the whole project
// and follow the catalogue.
class ZORNAAPP_EXPORT ProjectTreeMarkerRootItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    static ProjectTreeMarkerRootItem *markerFolder(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);
    static ProjectTreeMarkerRootItem *layerFolder(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    Qt::ItemFlags flags() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;

private:
    ProjectTreeMarkerRootItem(PdmMarkerManagerBase *manager, PdmDataManager *dataManager, bool layers,
                              ProjectTreeModel *model, ProjectTreeItem *parent);
    // Builds the type items again once the folder was opened.
    void typeListUpdate();

    QPointer<PdmMarkerManagerBase> m_manager;
    PdmDataManager *m_dataManager;
    bool m_layers;
};

#endif
