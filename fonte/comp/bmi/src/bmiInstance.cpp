#include "bmiInstance.h"

#include "callStack.h"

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
