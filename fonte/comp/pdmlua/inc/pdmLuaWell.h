/*
 * Presents a well to Lua scripts as a proxy built on PdmLuaHandle, which holds the PdmWellHandle.
 * Script calls reach the int methods through a PdmLuaCall, and the int they return is the number
 * of results left on the Lua stack. registerMethods receives the script's rights along with the
 * metatable to fill.
 */
#ifndef PDMLUAWELL_H
#define PDMLUAWELL_H

#include "pdmluaExport.h"

#include "pdmLuaObject.h"
#include "pdmWell.h"

class PDMLUA_EXPORT PdmLuaWell : public PdmLuaHandle<PdmWell>
{
public:
    explicit PdmLuaWell(const PdmWellHandle &well);
    ~PdmLuaWell() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;

    int name(PdmLuaCall &c);
    int coord(PdmLuaCall &c);
    int pseudoWell(PdmLuaCall &c);
    int reclassification(PdmLuaCall &c);
    int numCurveGroups(PdmLuaCall &c);
    int curveGroupByIndex(PdmLuaCall &c);
    int curveGroupByName(PdmLuaCall &c);
    int globalAttributeGroup(PdmLuaCall &c);
    int numAttributeGroups(PdmLuaCall &c);
    int attributeGroupByIndex(PdmLuaCall &c);
    int attributeGroupByName(PdmLuaCall &c);
    int numZones(PdmLuaCall &c);
    int zone(PdmLuaCall &c);
    int curve(PdmLuaCall &c);
    int findCurveByTag(PdmLuaCall &c);
    int setName(PdmLuaCall &c);
    int setCoord(PdmLuaCall &c);
    int setPseudoWell(PdmLuaCall &c);
    int setReclassification(PdmLuaCall &c);
    int addCurveGroup(PdmLuaCall &c);
    int setGlobalAttributeGroup(PdmLuaCall &c);
    int addAttributeGroup(PdmLuaCall &c);
    int addZone(PdmLuaCall &c);
    int removeCurveGroup(PdmLuaCall &c);
    int removeAttributeGroup(PdmLuaCall &c);
    int removeZone(PdmLuaCall &c);

    /* Static, with the signature of a plain Lua C function: a script calls it before it has any
       well proxy to call a method on. */
    static int create(lua_State *L);
};

#endif
