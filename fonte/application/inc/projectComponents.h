#ifndef PROJECTCOMPONENTS_H
#define PROJECTCOMPONENTS_H

#include "pdm.h"

#include <QSet>
#include <QString>

// The services of one open project that come with their own components later: each is created
// and owned by the project and holds no data yet.

// The images attached to the wells of a project.
class PdmfmImageManager
{
public:
    PdmfmImageManager();
    ~PdmfmImageManager();
};

// The lithology catalogue of a project.
class LithologyManager
{
public:
    LithologyManager();
    virtual ~LithologyManager();
};

// The GIS data list of a project.
class GeoData
{
public:
    GeoData();
    ~GeoData();
};

// The marker catalogue of a project; default marker types are never reported as removed.
class PdmMarkerManager
{
public:
    PdmMarkerManager();
    ~PdmMarkerManager();
    void addDefaultType(const QString &type);
    QSet<QString> defaultTypes() const;

private:
    QSet<QString> m_defaultTypes;
};

// The basin-modelling object of a project.
class BmiInstance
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
