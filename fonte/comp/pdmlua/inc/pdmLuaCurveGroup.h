#ifndef PDMLUACURVEGROUP_H
#define PDMLUACURVEGROUP_H

#include "pdmluaExport.h"

#include "pdmLuaObject.h"

class PDMLUA_EXPORT PdmLuaCurveGroup : public PdmLuaHandle<PdmCurveGroup>
{
public:
    explicit PdmLuaCurveGroup(const PdmCurveGroupHandle &group);
    // Closes an update block that a script left open on the group.
    ~PdmLuaCurveGroup() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;

    int name(PdmLuaCall &c);
    int index(PdmLuaCall &c);
    int curveMap(PdmLuaCall &c);
    int curve(PdmLuaCall &c);
    int findCurveByTag(PdmLuaCall &c);
    int attributeGroup(PdmLuaCall &c);
    int well(PdmLuaCall &c);
    int setName(PdmLuaCall &c);
    int setIndex(PdmLuaCall &c);
    int addCurve(PdmLuaCall &c);
    int removeCurve(PdmLuaCall &c);
    int setAttributeGroup(PdmLuaCall &c);
    int setWell(PdmLuaCall &c);
    int addRows(PdmLuaCall &c);
    int removeRows(PdmLuaCall &c);
    int clearRows(PdmLuaCall &c);
    int beginUpdate(PdmLuaCall &c);
    int endUpdate(PdmLuaCall &c);

    static int create(lua_State *L);

private:
    // The group of a change of rows or update level: null when the script may not write it or
    // its data do not load (the call has failed).
    PdmSharedCurveGroup writableData(PdmLuaCall &c);
    // beginUpdate (open) and endUpdate: one level opened or closed; the step does the other.
    int updateLevel(PdmLuaCall &c, bool open);
};

#endif
