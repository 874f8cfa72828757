#ifndef PDMLUACURVE_H
#define PDMLUACURVE_H

#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmLuaObject.h"

// Curves in Lua: one class per curve kind, all holding the curve strongly.
class PdmLuaCurve : public PdmLuaObject
{
public:
    explicit PdmLuaCurve(const PdmSharedCurve &curve);
    ~PdmLuaCurve() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    PdmSharedBaseObject object() const override;
    PdmId id() const override;
    PdmSharedCurve curve() const;

    int name(PdmLuaCall &c);
    int description(PdmLuaCall &c);
    int type(PdmLuaCall &c);
    int semantic(PdmLuaCall &c);
    int group(PdmLuaCall &c);
    int dimensions(PdmLuaCall &c);
    int setName(PdmLuaCall &c);
    int setDescription(PdmLuaCall &c);
    int setSemanticByTag(PdmLuaCall &c);

    static int create(lua_State *L);

protected:
    PdmSharedCurve m_curve;
};

// Indexes in Lua, likewise.
class PdmLuaIndex : public PdmLuaObject
{
public:
    explicit PdmLuaIndex(const PdmSharedIndex &index);
    ~PdmLuaIndex() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    PdmSharedBaseObject object() const override;
    PdmId id() const override;
    PdmSharedIndex index() const;

    int name(PdmLuaCall &c);
    int description(PdmLuaCall &c);
    int type(PdmLuaCall &c);
    int limits(PdmLuaCall &c);
    int size(PdmLuaCall &c);
    int semantic(PdmLuaCall &c);
    int group(PdmLuaCall &c);
    int setName(PdmLuaCall &c);
    int setDescription(PdmLuaCall &c);
    int setSemanticByTag(PdmLuaCall &c);

    static int create(lua_State *L);

protected:
    PdmSharedIndex m_index;
};

// Pushes the Lua object of the curve's (index's) kind; nil for null.
void pdmLuaPushCurve(PdmLuaCall &c, const PdmSharedCurve &curve);
void pdmLuaPushIndex(PdmLuaCall &c, const PdmSharedIndex &index);
// A new table 1..n of the curves' Lua objects.
void pdmLuaPushCurveList(PdmLuaCall &c, const QList<PdmSharedCurve> &curves);
// The curve or index of argument arg, or null.
PdmLuaCurve *pdmLuaCurveArg(lua_State *L, int arg);
PdmLuaIndex *pdmLuaIndexArg(lua_State *L, int arg);
// One proxy of every curve and index class, for the class metatables of an environment.
QList<LuaProxy::Base *> pdmLuaCurveMetatableSamples(QStringList *names);

#endif
