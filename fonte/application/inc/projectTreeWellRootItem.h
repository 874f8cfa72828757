#ifndef PROJECTTREEWELLROOTITEM_H
#define PROJECTTREEWELLROOTITEM_H

#include "zornaappExport.h"

#include "pdmHandle.h"
#include "projectTreeStaticItem.h"

class Project;

// "Poços": the project's wells, loaded when first opened, then following the project.
class ZORNAAPP_EXPORT ProjectTreeWellRootItem : public ProjectTreeStaticItem
{
    Q_OBJECT

public:
    ProjectTreeWellRootItem(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;

private slots:
    void wellAdded(const PdmWellHandle &well);
    void wellRemoved(const PdmWellHandle &well);

private:
    Project *m_project;
    PdmSharedProject m_pdmProject;
};

#endif
