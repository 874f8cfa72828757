#ifndef BMIINSTANCE_H
#define BMIINSTANCE_H

#include "bmiExport.h"

#include "pdm.h"

#include <QList>
#include <QMap>
#include <QObject>

class GeoData;

// The basin-modelling object of a project: keeps the Multi-1D models' "MapId" columns in step
// with the GIS data list. A map that leaves the list becomes -1 where a model names it; its
// return writes the ids back.
class BMI_EXPORT BmiInstance : public QObject
{
    Q_OBJECT

public:
    BmiInstance(const PdmSharedProject &project, GeoData *geoData);
    ~BmiInstance() override;
    PdmSharedProject project() const;
    GeoData *geoData() const;

private slots:
    void geoDataAdded(PdmSharedGroupIndexRef indexRef);
    void geoDataRemoved(PdmSharedGroupIndexRef indexRef);

private:
    struct SavedReference
    {
        PdmSharedCurve column;
        int row;
        int value;
    };
    int idOf(const PdmSharedGroupIndexRef &indexRef) const;

    PdmSharedProject m_project;
    // Observed: the project owns both the list and this instance.
    GeoData *m_geoData;
    QMap<int, QList<SavedReference>> m_removedReferences;
};

#endif
