/*
 * Lists the project's GIS data sets as rows under one captioned folder, filled on demand through
 * loadChildren and kept current by two slots that receive row references.
 */
#ifndef PROJECTTREEGEODATAROOTITEM_H
#define PROJECTTREEGEODATAROOTITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeStaticItem.h"

class GeoData;
class Project;

// "Dados Geográficos": the project's GIS data sets.
class ZORNAAPP_EXPORT ProjectTreeGeoDataRootItem : public ProjectTreeStaticItem
{
    Q_OBJECT

public:
    ProjectTreeGeoDataRootItem(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;

private slots:
    void geoDataAdded(const PdmSharedGroupIndexRef &ref);
    void geoDataRemoved(const PdmSharedGroupIndexRef &ref);

private:
    // Plain pointer, not cleared when its object is destroyed, unlike a QPointer.
    GeoData *m_geoData;
};

#endif
