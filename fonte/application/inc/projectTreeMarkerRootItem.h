#ifndef PROJECTTREEMARKERROOTITEM_H
#define PROJECTTREEMARKERROOTITEM_H

#include "zornaappExport.h"

#include "projectTreeItem.h"

class Project;

// "Marcadores" and "Camadas", under the project root and under every well. The marker and
// layer catalogue is not part of the program yet: the folders list nothing until it is.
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
    QSharedPointer<PdmBaseObject> pdmObject() const override;

private:
    ProjectTreeMarkerRootItem(bool layers, ProjectTreeModel *model, ProjectTreeItem *parent);

    bool m_layers;
};

#endif
