/*
 * Exposes the project to Lua. Members taking a PdmLuaCall return their count of Lua results and
 * report misuse through fail(), so that no longjmp skips a destructor.
 */
#ifndef PDMLUAPROJECT_H
#define PDMLUAPROJECT_H

#include "pdmluaExport.h"

#include "pdmLuaObject.h"

class PdmDataManager;

// The global "project" of a data-model script.
class PDMLUA_EXPORT PdmLuaProject : public PdmLuaObject
{
public:
    PdmLuaProject(const PdmSharedProject &project, PdmDataManager *dataManager);
    ~PdmLuaProject() override;

    const void *typeKey() const override;
    // With rights 1, pdmLuaRegisterClass installs refusing functions in place of the write
    // methods.
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    PdmSharedBaseObject object() const override;
    PdmId id() const override;

    int name(PdmLuaCall &c);
    int numWells(PdmLuaCall &c);
    int wellByIndex(PdmLuaCall &c);
    int wellByName(PdmLuaCall &c);
    int numCurveGroups(PdmLuaCall &c);
    int curveGroupByIndex(PdmLuaCall &c);
    int curveGroupByName(PdmLuaCall &c);
    int attributeGroup(PdmLuaCall &c);
    int dm(PdmLuaCall &c);
    int semanticObj(PdmLuaCall &c);
    int semanticObjMap(PdmLuaCall &c);
    int addWell(PdmLuaCall &c);
    int addCurveGroup(PdmLuaCall &c);
    int setAttributeGroup(PdmLuaCall &c);
    int removeWell(PdmLuaCall &c);
    int removeCurveGroup(PdmLuaCall &c);
    int nextTagId(PdmLuaCall &c);

private:
    // Held directly, not through a PdmHandle as in PdmLuaHandle.
    PdmSharedProject m_project;
    // A plain pointer keeps nothing alive: the manager must outlast its use through this proxy,
    // whose lifetime Lua decides.
    PdmDataManager *m_dataManager;
};

#endif
