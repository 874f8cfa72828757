#include "pdmLuaProject.h"

#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmLuaAttribute.h"
#include "pdmLuaAttributeGroup.h"
#include "pdmLuaCurveGroup.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaRestore.h"
#include "pdmLuaWell.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"

#include <QObject>

namespace {

const char pdmLuaProjectKey = 0;

const PdmLuaMethod<PdmLuaProject> pdmLuaProjectRead[] = {
    {"name", &PdmLuaProject::name},
    {"numWells", &PdmLuaProject::numWells},
    {"wellByIndex", &PdmLuaProject::wellByIndex},
    {"wellByName", &PdmLuaProject::wellByName},
    {"numCurveGroups", &PdmLuaProject::numCurveGroups},
    {"curveGroupByIndex", &PdmLuaProject::curveGroupByIndex},
    {"curveGroupByName", &PdmLuaProject::curveGroupByName},
    {"attributeGroup", &PdmLuaProject::attributeGroup},
    {"dm", &PdmLuaProject::dm},
    {"semanticObj", &PdmLuaProject::semanticObj},
    {"semanticObjMap", &PdmLuaProject::semanticObjMap},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaProject> pdmLuaProjectWrite[] = {
    {"addWell", &PdmLuaProject::addWell},
    {"addCurveGroup", &PdmLuaProject::addCurveGroup},
    {"setAttributeGroup", &PdmLuaProject::setAttributeGroup},
    {"removeWell", &PdmLuaProject::removeWell},
    {"removeCurveGroup", &PdmLuaProject::removeCurveGroup},
    {"nextTagId", &PdmLuaProject::nextTagId},
    {nullptr, nullptr}};

} // namespace

PdmLuaProject::PdmLuaProject(const PdmSharedProject &project, PdmDataManager *dataManager)
    : m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmLuaProject::PdmLuaProject");
}

PdmLuaProject::~PdmLuaProject()
{
    CALL_STACK_SCOPE("PdmLuaProject::~PdmLuaProject");
}

const void *PdmLuaProject::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaProject::typeKey");
    return &pdmLuaProjectKey;
}

void PdmLuaProject::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaProject::registerMethods");
    pdmLuaRegisterClass<PdmLuaProject>(L, metatableIndex, rights, pdmLuaProjectRead, pdmLuaProjectWrite);
}

PdmSharedBaseObject PdmLuaProject::object() const
{
    CALL_STACK_SCOPE("PdmLuaProject::object");
    return m_project;
}

PdmId PdmLuaProject::id() const
{
    CALL_STACK_SCOPE("PdmLuaProject::id");
    return m_project ? m_project->id() : PdmId();
}

int PdmLuaProject::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::name");
    c.pushString(m_project->name());
    return 1;
}

int PdmLuaProject::numWells(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::numWells");
    lua_pushinteger(c.L, lua_Integer(m_project->wells().size()));
    return 1;
}

int PdmLuaProject::wellByIndex(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::wellByIndex");
    int i = 0;
    if (!c.checkInteger(2, &i))
        return 0;
    // The list is read without detaching it: the Lua object's handle is then copied from the
    // project's own entry, which follows the load the script makes.
    const QList<PdmWellHandle> wells = m_project->wells();
    if (i < 1 || i > int(wells.size())) {
        lua_pushnil(c.L);
        return 1;
    }
    c.pushProxy(new PdmLuaWell(wells.at(i - 1)));
    return 1;
}

int PdmLuaProject::wellByName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::wellByName");
    QString wellName;
    if (!c.checkString(2, &wellName))
        return 0;
    QString error;
    const PdmSharedWell well = m_project->wellByName(wellName, &error);
    if (well) {
        c.pushProxy(new PdmLuaWell(PdmWellHandle(well)));
        return 1;
    }
    if (error.isEmpty())
        return 0;
    return c.fail(QObject::tr("Erro carregando poço: %1").arg(error));
}

int PdmLuaProject::numCurveGroups(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::numCurveGroups");
    lua_pushinteger(c.L, lua_Integer(m_project->curveGroups().size()));
    return 1;
}

int PdmLuaProject::curveGroupByIndex(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::curveGroupByIndex");
    int i = 0;
    if (!c.checkInteger(2, &i))
        return 0;
    const QList<PdmCurveGroupHandle> groups = m_project->curveGroups();
    if (i < 1 || i > int(groups.size()))
        return 0;
    c.pushProxy(new PdmLuaCurveGroup(groups.at(i - 1)));
    return 1;
}

int PdmLuaProject::curveGroupByName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::curveGroupByName");
    QString groupName;
    if (!c.checkString(2, &groupName))
        return 0;
    const QList<PdmCurveGroupHandle> groups = m_project->curveGroups();
    for (const PdmCurveGroupHandle &handle : groups) {
        QString error;
        PdmSharedCurveGroup group;
        if (!PdmDbLoadHandle(handle, group, &error))
            return c.fail(QObject::tr("Erro carregando grupo: %1").arg(error));
        if (group && group->name() == groupName) {
            c.pushProxy(new PdmLuaCurveGroup(handle));
            return 1;
        }
    }
    return 0;
}

int PdmLuaProject::attributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::attributeGroup");
    return pdmLuaPushOwnedAttributeGroup(c, m_project->attributeGroup());
}

int PdmLuaProject::dm(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::dm");
    lua_pushlightuserdata(c.L, m_dataManager);
    return 1;
}

int PdmLuaProject::semanticObj(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::semanticObj");
    QString tag;
    if (!c.checkString(2, &tag))
        return 0;
    const PdmSharedSemantic semantic = m_dataManager->semanticManager()->semanticByTag(tag.trimmed().toLower());
    if (!semantic)
        return 0;
    c.pushProxy(new PdmLuaSemantic(semantic));
    return 1;
}

int PdmLuaProject::semanticObjMap(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::semanticObjMap");
    lua_newtable(c.L);
    const QMap<QString, PdmSharedSemantic> &map = m_dataManager->semanticManager()->semanticMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        c.pushString(it.key());
        c.pushProxy(new PdmLuaSemantic(it.value()));
        lua_rawset(c.L, -3);
    }
    return 1;
}

int PdmLuaProject::addWell(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::addWell");
    PdmLuaWell *well = dynamic_cast<PdmLuaWell *>(luaToProxyObject(c.L, 2));
    if (!well)
        return c.fail(QObject::tr("addWell() chamada com Poço inválido"));
    if (!c.checkWriteAccess(well->id()) || !c.checkSameObjectKind(id(), well->id()))
        return 0;
    const PdmWellHandle handle = well->handle();
    if (pdmHandleIndex(m_project->wells(), handle.id()) >= 0)
        return 0;
    m_project->addWell(handle);
    if (PdmLuaRecorder *recorder = c.recorder()) {
        const PdmSharedProject project = m_project;
        PdmDataManager *dm = m_dataManager;
        const PdmSharedWell object = handle.data();
        recorder->add([project, handle, dm]() { project->removeWell(handle, dm); },
                      [project, object, dm]() { pdmLuaRestoreWell(project, object, -1, dm); });
    }
    return 0;
}

int PdmLuaProject::addCurveGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::addCurveGroup");
    PdmLuaCurveGroup *group = dynamic_cast<PdmLuaCurveGroup *>(luaToProxyObject(c.L, 2));
    if (!group)
        return c.fail(QObject::tr("addCurveGroup() chamada com grupo inválido"));
    if (!c.checkWriteAccess(group->id()) || !c.checkSameObjectKind(id(), group->id()))
        return 0;
    const PdmCurveGroupHandle handle = group->handle();
    if (pdmHandleIndex(m_project->curveGroups(), handle.id()) >= 0)
        return 0;
    m_project->addCurveGroup(handle);
    if (PdmLuaRecorder *recorder = c.recorder()) {
        const PdmSharedProject project = m_project;
        PdmDataManager *dm = m_dataManager;
        const PdmSharedCurveGroup object = handle.data();
        recorder->add([project, handle, dm]() { project->removeCurveGroup(handle, dm); },
                      [project, object, dm]() { pdmLuaRestoreProjectCurveGroup(project, object, -1, dm); });
    }
    return 0;
}

int PdmLuaProject::setAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::setAttributeGroup");
    const auto owner = m_project;
    return pdmLuaSetAttributeGroupOf(
        c, id(), QObject::tr("setAttributeGroup() chamada com grupo inválido"), [owner]() { return owner->attributeGroup(); },
        [owner](const PdmAttributeGroupHandle &h) { owner->setAttributeGroup(h); });
}

int PdmLuaProject::removeWell(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::removeWell");
    PdmLuaWell *well = dynamic_cast<PdmLuaWell *>(luaToProxyObject(c.L, 2));
    if (!well)
        return c.fail(QObject::tr("removeWell() chamada com Poço inválido"));
    if (!c.checkWriteAccess(well->id()))
        return 0;
    const PdmWellHandle handle = well->handle();
    const int position = int(pdmHandleIndex(m_project->wells(), handle.id()));
    PdmLuaRecorder *recorder = position >= 0 ? c.recorder() : nullptr;
    const PdmSharedWell object = recorder ? handle.data() : PdmSharedWell();
    if (recorder && !object)
        return c.fail(QObject::tr("Erro carregando dados do objeto %1\n%2.").arg(pdmLuaIdText(handle.id()), handle.loadError()));
    if (!m_project->removeWell(handle, m_dataManager) || !recorder)
        return 0;
    const PdmSharedProject project = m_project;
    PdmDataManager *dm = m_dataManager;
    recorder->add([project, object, position, dm]() { pdmLuaRestoreWell(project, object, position, dm); },
                  [project, object, dm]() { project->removeWell(PdmWellHandle(object), dm); });
    return 0;
}

int PdmLuaProject::removeCurveGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::removeCurveGroup");
    PdmLuaCurveGroup *group = dynamic_cast<PdmLuaCurveGroup *>(luaToProxyObject(c.L, 2));
    if (!group)
        return c.fail(QObject::tr("removeCurveGroup() chamada com grupo inválido"));
    if (!c.checkWriteAccess(group->id()))
        return 0;
    const PdmCurveGroupHandle handle = group->handle();
    const int position = int(pdmHandleIndex(m_project->curveGroups(), handle.id()));
    PdmLuaRecorder *recorder = position >= 0 ? c.recorder() : nullptr;
    const PdmSharedCurveGroup object = recorder ? handle.data() : PdmSharedCurveGroup();
    if (recorder && !object)
        return c.fail(QObject::tr("Erro carregando dados do objeto %1\n%2.").arg(pdmLuaIdText(handle.id()), handle.loadError()));
    if (!m_project->removeCurveGroup(handle, m_dataManager) || !recorder)
        return 0;
    const PdmSharedProject project = m_project;
    PdmDataManager *dm = m_dataManager;
    recorder->add([project, object, position, dm]() { pdmLuaRestoreProjectCurveGroup(project, object, position, dm); },
                  [project, object, dm]() { project->removeCurveGroup(PdmCurveGroupHandle(object), dm); });
    return 0;
}

int PdmLuaProject::nextTagId(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaProject::nextTagId");
    QString tag;
    if (!c.checkString(2, &tag))
        return 0;
    if (tag.isEmpty())
        return c.fail(QObject::tr("nextTagId() chamada com a tag inválida"));
    c.pushString(QString::number(m_dataManager->idGenerator()->next(tag)));
    return 1;
}
