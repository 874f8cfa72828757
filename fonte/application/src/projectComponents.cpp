/*
 * Defines simple components that belong to a project. Most have just empty construction and
 * destruction here; PdmMarkerManager also keeps a set of default marker types, and BmiInstance
 * ties a project to its geographic data.
 */
#include "projectComponents.h"

#include "callStack.h"
#include "pdmProject.h"

PdmfmImageManager::PdmfmImageManager()
{
    CALL_STACK_SCOPE("PdmfmImageManager::PdmfmImageManager");
}

PdmfmImageManager::~PdmfmImageManager()
{
    CALL_STACK_SCOPE("PdmfmImageManager::~PdmfmImageManager");
}

LithologyManager::LithologyManager()
{
    CALL_STACK_SCOPE("LithologyManager::LithologyManager");
}

LithologyManager::~LithologyManager()
{
    CALL_STACK_SCOPE("LithologyManager::~LithologyManager");
}

GeoData::GeoData()
{
    CALL_STACK_SCOPE("GeoData::GeoData");
}

GeoData::~GeoData()
{
    CALL_STACK_SCOPE("GeoData::~GeoData");
}

PdmMarkerManager::PdmMarkerManager()
{
    CALL_STACK_SCOPE("PdmMarkerManager::PdmMarkerManager");
}

PdmMarkerManager::~PdmMarkerManager()
{
    CALL_STACK_SCOPE("PdmMarkerManager::~PdmMarkerManager");
}

// The types form a set, so adding the same one twice has no further effect.
void PdmMarkerManager::addDefaultType(const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerManager::addDefaultType");
    m_defaultTypes.insert(type);
}

// Returned by value: changing the result does not alter the manager's own set.
QSet<QString> PdmMarkerManager::defaultTypes() const
{
    CALL_STACK_SCOPE("PdmMarkerManager::defaultTypes");
    return m_defaultTypes;
}

// The geoData pointer is stored as given and the destructor body does not delete it, so it has to
// stay valid for as long as geoData() is used.
BmiInstance::BmiInstance(const PdmSharedProject &project, GeoData *geoData)
    : m_project(project), m_geoData(geoData)
{
    CALL_STACK_SCOPE("BmiInstance::BmiInstance");
}

BmiInstance::~BmiInstance()
{
    CALL_STACK_SCOPE("BmiInstance::~BmiInstance");
}

PdmSharedProject BmiInstance::project() const
{
    CALL_STACK_SCOPE("BmiInstance::project");
    return m_project;
}

GeoData *BmiInstance::geoData() const
{
    CALL_STACK_SCOPE("BmiInstance::geoData");
    return m_geoData;
}
