#ifndef BMIINSTANCE_H
#define BMIINSTANCE_H

#include "bmiExport.h"

#include "pdm.h"

class GeoData;

// The basin-modelling object of a project.
class BMI_EXPORT BmiInstance
{
public:
    BmiInstance(const PdmSharedProject &project, GeoData *geoData);
    ~BmiInstance();
    PdmSharedProject project() const;
    GeoData *geoData() const;

private:
    PdmSharedProject m_project;
    GeoData *m_geoData;
};

#endif
