#ifndef PDMLUACURVE_H
#define PDMLUACURVE_H

#include "pdmluaExport.h"

#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmLuaObject.h"

// What the classes of curves and of indexes share (T: PdmCurve or PdmIndex), each holding its
// object strongly: the reads and writes of a member of a curve group.
template <class T>
class PdmLuaGroupItem : public PdmLuaObject
{
public:
    explicit PdmLuaGroupItem(const QSharedPointer<T> &item);

    PdmSharedBaseObject object() const override;
    PdmId id() const override;

    int name(PdmLuaCall &c);
    int description(PdmLuaCall &c);
    int semantic(PdmLuaCall &c);
    int group(PdmLuaCall &c);
    int setDescription(PdmLuaCall &c);
    // Empty removes the semantic, an unknown tag changes nothing.
    int setSemanticByTag(PdmLuaCall &c);

protected:
    QSharedPointer<T> m_item;
};

extern template class PDMLUA_EXPORT PdmLuaGroupItem<PdmCurve>;
extern template class PDMLUA_EXPORT PdmLuaGroupItem<PdmIndex>;

// Curves in Lua: one class per curve kind.
class PDMLUA_EXPORT PdmLuaCurve : public PdmLuaGroupItem<PdmCurve>
{
public:
    explicit PdmLuaCurve(const PdmSharedCurve &curve);
    ~PdmLuaCurve() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    PdmSharedCurve curve() const;

    int type(PdmLuaCall &c);
    int dimensions(PdmLuaCall &c);
    int setName(PdmLuaCall &c);

    static int create(lua_State *L);
};

class PDMLUA_EXPORT PdmLuaNumericCurve : public PdmLuaCurve
{
public:
    using PdmLuaCurve::PdmLuaCurve;
    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    int data(PdmLuaCall &c);
    int naValue(PdmLuaCall &c);
    int unit(PdmLuaCall &c);
    int setNaValue(PdmLuaCall &c);
    int setUnit(PdmLuaCall &c);
};

class PDMLUA_EXPORT PdmLuaTextCurve : public PdmLuaCurve
{
public:
    using PdmLuaCurve::PdmLuaCurve;
    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    int data(PdmLuaCall &c);
    int naValue(PdmLuaCall &c);
    int setNaValue(PdmLuaCall &c);
};

class PDMLUA_EXPORT PdmLuaScriptedCurve : public PdmLuaCurve
{
public:
    using PdmLuaCurve::PdmLuaCurve;
    const void *typeKey() const override;
};

class PDMLUA_EXPORT PdmLuaMultipleNumericCurve : public PdmLuaCurve
{
public:
    using PdmLuaCurve::PdmLuaCurve;
    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    int data(PdmLuaCall &c);
    int naValue(PdmLuaCall &c);
    int unit(PdmLuaCall &c);
    int dimName(PdmLuaCall &c);
    int setNaValue(PdmLuaCall &c);
    int setUnit(PdmLuaCall &c);
    int setDimName(PdmLuaCall &c);

private:
    // The 0-based dimension of argument 2, or -1 (the call has failed).
    int dimensionArg(PdmLuaCall &c, const char *method);
};

// Indexes in Lua, likewise.
class PDMLUA_EXPORT PdmLuaIndex : public PdmLuaGroupItem<PdmIndex>
{
public:
    explicit PdmLuaIndex(const PdmSharedIndex &index);
    ~PdmLuaIndex() override;

    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    PdmSharedIndex index() const;

    int type(PdmLuaCall &c);
    int limits(PdmLuaCall &c);
    int size(PdmLuaCall &c);
    int setName(PdmLuaCall &c);

    static int create(lua_State *L);
};

// The work frame of a numeric index (unit, datum, vertical depth) is a work view of this object's
// own: the script's choices never reach the index that other readers see.
class PDMLUA_EXPORT PdmLuaNumericIndex : public PdmLuaIndex
{
public:
    using PdmLuaIndex::PdmLuaIndex;
    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    int data(PdmLuaCall &c);
    int at(PdmLuaCall &c);
    int min(PdmLuaCall &c);
    int max(PdmLuaCall &c);
    int unit(PdmLuaCall &c);
    int spacing(PdmLuaCall &c);
    int find(PdmLuaCall &c);
    int datum(PdmLuaCall &c);
    // The work unit of the index itself, kept for the script under the index's identity.
    int workUnit(PdmLuaCall &c);
    int setWorkUnit(PdmLuaCall &c);
    int toWorkUnit(PdmLuaCall &c);
    int fromWorkUnit(PdmLuaCall &c);
    int workDatum(PdmLuaCall &c);
    int setWorkDatum(PdmLuaCall &c);
    int workTvd(PdmLuaCall &c);
    int setWorkTvd(PdmLuaCall &c);
    int toWork(PdmLuaCall &c);
    int fromWork(PdmLuaCall &c);
    int setUnit(PdmLuaCall &c);
    int setDatum(PdmLuaCall &c);
    // In the work frame (unit, datum, vertical depth) of this object's view; "baseUnit" as stored.
    int values(PdmLuaCall &c);
    int replace(PdmLuaCall &c);
    int insert(PdmLuaCall &c);
    // Applies the script's work unit of the index with that identity text to a work view.
    static void refreshWorkUnit(PdmLuaCall &c, PdmWorkNumericIndex *work, const QString &key);

    // "no_datum", "burial", "meansealevel", "rotarytable"; kind 1 for any other text.
    static QString datumKindText(int kind);
    static int datumKindFromText(const QString &text);

private:
    // The view, loaded, with the script's work unit (and with datum when asked) applied.
    PdmWorkNumericIndex *view(PdmLuaCall &c, bool withDatum);
    // 0 the work minimum, 1 the maximum, 2 argument 2 to the work frame, 3 back from it,
    // 4 argument 2 to the work unit, 5 back from it.
    int pushWork(PdmLuaCall &c, int what);
    // The stored value of a write: value as given with base, else from the work frame; false
    // (the call has failed) when a work value has no measured depth on the well's trajectory.
    bool storedValue(PdmLuaCall &c, PdmWorkNumericIndex *work, double value, bool base, const char *method,
                     double *out);
    QSharedPointer<PdmWorkNumericIndex> m_view;
};

// Its replace and insert write the index's values.
template <>
struct PdmLuaWritesValues<PdmLuaNumericIndex> : std::true_type
{
};

class PDMLUA_EXPORT PdmLuaSequentialIndex : public PdmLuaIndex
{
public:
    using PdmLuaIndex::PdmLuaIndex;
    const void *typeKey() const override;
    void registerMethods(lua_State *L, int metatableIndex, int rights) override;
    int data(PdmLuaCall &c);
    int setNumPoints(PdmLuaCall &c);
};

class PDMLUA_EXPORT PdmLuaIntervalIndex : public PdmLuaIndex
{
public:
    using PdmLuaIndex::PdmLuaIndex;
    const void *typeKey() const override;
};

// Pushes the Lua object of the curve's (index's) kind; nil for null.
PDMLUA_EXPORT void pdmLuaPushCurve(PdmLuaCall &c, const PdmSharedCurve &curve);
PDMLUA_EXPORT void pdmLuaPushIndex(PdmLuaCall &c, const PdmSharedIndex &index);
// A new table 1..n of the curves' Lua objects.
PDMLUA_EXPORT void pdmLuaPushCurveList(PdmLuaCall &c, const QList<PdmSharedCurve> &curves);
// The curve or index of argument arg, or null.
PDMLUA_EXPORT PdmLuaCurve *pdmLuaCurveArg(lua_State *L, int arg);
PDMLUA_EXPORT PdmLuaIndex *pdmLuaIndexArg(lua_State *L, int arg);
// One proxy of every curve and index class, for the class metatables of an environment.
PDMLUA_EXPORT QList<LuaProxy::Base *> pdmLuaCurveMetatableSamples(QStringList *names);

#endif
