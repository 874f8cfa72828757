/*
 * Holds the state shared by the session model groups of BmiMain and BmiMulti1D: a project, a model
 * name and a map from an integer kind to a group id. The setters only replace the stored values.
 */
#include "bmiSession.h"

BmiSessionModelGroupsBase::BmiSessionModelGroupsBase(const PdmSharedProject &project, const QString &name,
                                                     const QMap<int, PdmId> &groups)
    : PdmBaseObject(PdmTakeTemporaryId()), m_project(project), m_name(name), m_groups(groups)
{
}

BmiSessionModelGroupsBase::~BmiSessionModelGroupsBase() = default;

PdmSharedProject BmiSessionModelGroupsBase::project() const
{
    return m_project;
}

QString BmiSessionModelGroupsBase::modelName() const
{
    return m_name;
}

void BmiSessionModelGroupsBase::setModelName(const QString &name)
{
    m_name = name;
}

// Returns a reference to the member, so a later setGroups changes what a caller still holding it
// sees; copy the map to keep a snapshot.
const QMap<int, PdmId> &BmiSessionModelGroupsBase::groups() const
{
    return m_groups;
}

void BmiSessionModelGroupsBase::setGroups(const QMap<int, PdmId> &groups)
{
    m_groups = groups;
}

BmiMain::SessionModelGroups::~SessionModelGroups() = default;

BmiMulti1D::SessionModelGroups::~SessionModelGroups() = default;
