#ifndef PROJECTTREEGEODATAITEM_H
#define PROJECTTREEGEODATAITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeItem.h"

class GeoData;

// One GIS data set, by its row reference: a row that is gone gives an empty caption.
class ZORNAAPP_EXPORT ProjectTreeGeoDataItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeGeoDataItem(GeoData *geoData, const PdmSharedGroupIndexRef &ref, ProjectTreeModel *model,
                           ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    QIcon icon() const override;
    bool setName(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    // -1 when the data set is gone.
    int geoDataId() const;

private slots:
    void nameChanged(int row);

private:
    int currentRow() const;

    PdmSharedGroupIndexRef m_ref;
    GeoData *m_geoData;
    bool m_renaming = false;
};

#endif
