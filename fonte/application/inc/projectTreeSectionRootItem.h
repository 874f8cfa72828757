/*
 * Lists the project's sections under one captioned folder, loaded on demand and then updated by
 * slots that receive section handles.
 */
#ifndef PROJECTTREESECTIONROOTITEM_H
#define PROJECTTREESECTIONROOTITEM_H

#include "zornaappExport.h"

#include "pdmHandle.h"
#include "projectTreeStaticItem.h"

class Project;

// "Seções": the project's sections.
class ZORNAAPP_EXPORT ProjectTreeSectionRootItem : public ProjectTreeStaticItem
{
    Q_OBJECT

public:
    ProjectTreeSectionRootItem(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;

private slots:
    // A handle may fail to load: the base's addHandle then reports its loadError() and adds no
    // row.
    void sectionAdded(const PdmSectionHandle &section);
    void sectionRemoved(const PdmSectionHandle &section);

private:
    PdmSharedProject m_pdmProject;
};

#endif
