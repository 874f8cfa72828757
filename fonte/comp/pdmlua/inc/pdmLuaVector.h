#ifndef PDMLUAVECTOR_H
#define PDMLUAVECTOR_H

#include "pdmluaExport.h"

#include "luaProxy.h"
#include "pdm.h"
// ownerId() below reads the owner's id: the complete class, not its forward declaration.
#include "pdmObject.h"
#include "unitConverter.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <cstddef>

class PdmLuaCall;
class PdmLuaRecorder;
class PdmNumericVector;
template <class T> class PdmVector;

// The methods the numeric and the text views share, written once: View is the view class, whose
// m_vector, m_owner and vectorId() they read.
template <class View>
class PdmLuaVectorView
{
public:
    int id(PdmLuaCall &c);
    int size(PdmLuaCall &c);
    int remove(PdmLuaCall &c);
    int setValid(PdmLuaCall &c);
    int beginUpdate(PdmLuaCall &c);
    int endUpdate(PdmLuaCall &c);

protected:
    bool writeAccess(PdmLuaCall &c);
};

class PdmLuaConstNumericVector;
class PdmLuaTextVector;
extern template class PDMLUA_EXPORT PdmLuaVectorView<PdmLuaConstNumericVector>;
extern template class PDMLUA_EXPORT PdmLuaVectorView<PdmLuaTextVector>;

// Live views of the data vectors of curves and indexes, 1-based. The owner (a curve or an index)
// and its data carrier are held strongly. The work unit a script chooses is kept per vector in
// _workUnits and applied by this view's own converters: the model's vector is never given a work
// unit, so no other reader sees the script's choice.
class PDMLUA_EXPORT PdmLuaConstNumericVector : public LuaProxy::Base,
                                               public PdmLuaVectorView<PdmLuaConstNumericVector>
{
    friend class PdmLuaVectorView<PdmLuaConstNumericVector>;

public:
    PdmLuaConstNumericVector(PdmNumericVector *vector, const PdmSharedBaseObject &owner,
                             const QSharedPointer<QObject> &carrier, int dimension);
    ~PdmLuaConstNumericVector() override;

    const void *typeKey() const override;
    void setupMetatable(lua_State *L, int metatableIndex) override;
    PdmSharedBaseObject sharedObject() const;
    PdmNumericVector *vector() const;
    // "%1:%2": owner identity text and dimension.
    QString vectorId() const;

    int hasData(PdmLuaCall &c);
    int workUnit(PdmLuaCall &c);
    int setWorkUnit(PdmLuaCall &c);
    int toWorkUnit(PdmLuaCall &c);
    int fromWorkUnit(PdmLuaCall &c);
    int at(PdmLuaCall &c);
    int min(PdmLuaCall &c);
    int max(PdmLuaCall &c);
    int values(PdmLuaCall &c);
    int replace(PdmLuaCall &c);
    int insert(PdmLuaCall &c);
    // Appends the numbers of an array table (false for NA) in one change.
    int appendValues(PdmLuaCall &c);

    // Stored value to the script's work unit and back (NA passes unchanged).
    double toWork(PdmLuaCall &c, double value);
    double fromWork(PdmLuaCall &c, double value);
    // The value at a 0-based position as values() yields it.
    void pushIteratedValue(PdmLuaCall &c, qsizetype position);

    // The direct entry points of the methods a loop over the values calls (values, at, size,
    // replace), bound on the metatable instead of the method redirector. Each does the common
    // case itself and hands any other call to the method above, so results, messages and the
    // undo record are the same. Bound on a curve or an index class (Bound, made by
    // bindShortcut), they first take the object's vector from the class's cache, as the Lua
    // copies of the methods do. replace is only bound for a script that may write everything.
    template <bool Bound> static int luaValues(lua_State *L);
    template <bool Bound> static int luaAt(lua_State *L);
    template <bool Bound> static int luaSize(lua_State *L);
    template <bool Bound> static int luaReplace(lua_State *L);
    // pdmLuaBindVectorMethod(method, cache) during the set-up: method bound on a curve or index
    // class whose vectors are kept in cache; nil when method has no direct entry point.
    static int bindShortcut(lua_State *L);
    // Replaces the redirectors of those methods in the method table at methodsIndex: the read
    // ones, and replace when write.
    static void registerShortcuts(lua_State *L, int metatable, int methodsIndex, bool write);
    // Before the userdata goes: the registry entries this view keeps in L.
    void releaseLuaReferences(lua_State *L);

protected:
    // Reads the script's choice from _workUnits and rebuilds the converters when it changed.
    void restoreWorkUnit(PdmLuaCall &c);
    // The same from a direct entry point, whose upvalue keyUpvalue holds the text "_workUnits"
    // (0: made afresh, and what was read is popped; else one or two values stay under the
    // results). The
    // identity text is the one in upvalue idUpvalue when it was made for the owner id idOwner,
    // else the one kept in the registry. Hidden: called once per value from this library only,
    // without going through the PLT.
    Q_DECL_HIDDEN void restoreWorkUnit(lua_State *L, int keyUpvalue, int idUpvalue, quint32 idOwner);
    // Its reading of the field, with _workUnits at the top; the number of values left read (2).
    Q_DECL_HIDDEN int readWorkUnitField(lua_State *L, int idUpvalue, quint32 idOwner);
    // Out of that path: the identity text put in the registry for the owner id owner, and a
    // work unit text other than last time's taken in.
    Q_DECL_HIDDEN void keepIdentity(lua_State *L, quint32 owner);
    Q_DECL_HIDDEN void applyWorkText(const char *bytes, size_t len);
    // The owner's id: an object keeps the id it has (only one without an id is given one, when
    // it is registered), so a loop over the values reads it once.
    Q_ALWAYS_INLINE quint32 ownerId() const
    {
        if (m_ownerId == 0 && m_owner)
            m_ownerId = m_owner->id().value();
        return m_ownerId;
    }
    Q_DECL_HIDDEN double toWork(lua_State *L, int keyUpvalue, double value, int idUpvalue = 0, quint32 idOwner = 0);
    Q_DECL_HIDDEN double fromWork(lua_State *L, int keyUpvalue, double value);
    // fromWork once the work unit is restored: the values of one call share it.
    Q_DECL_HIDDEN double fromRestoredWork(double value) const;
    // The iterator that values() returns.
    static int luaIterate(lua_State *L);

    PdmNumericVector *m_vector;
    PdmSharedBaseObject m_owner;
    QSharedPointer<QObject> m_carrier;
    int m_dimension;
    QString m_workText;
    // What the last restoreWorkUnit read, and the vector id of an owner id: a loop over the
    // values reads them at every step.
    QByteArray m_workBytes;
    mutable quint32 m_idOwner = 0;
    mutable quint32 m_ownerId = 0;
    mutable QString m_id;
    mutable QByteArray m_idBytes;
    // The identity text in the registry (for the direct entry points) and the owner it names.
    int m_idRef = LUA_NOREF;
    quint32 m_idRefOwner = 0;
    // What PdmLuaRecorder::of gave for that state under that attachment stamp.
    PdmLuaRecorder *m_recorder = nullptr;
    lua_State *m_recorderState = nullptr;
    quint64 m_recorderStamp = 0;
    bool m_converting = false;
    // No entry seen in _workUnits by this view so far.
    bool m_workUnitsBare = true;
    UnitConverter m_toWork;
    UnitConverter m_fromWork;
};

class PDMLUA_EXPORT PdmLuaNumericVector : public PdmLuaConstNumericVector
{
public:
    using PdmLuaConstNumericVector::PdmLuaConstNumericVector;
    // Closes an update level left open on the vector.
    ~PdmLuaNumericVector() override;
    const void *typeKey() const override;
    void setupMetatable(lua_State *L, int metatableIndex) override;
};

class PDMLUA_EXPORT PdmLuaTextVector : public LuaProxy::Base, public PdmLuaVectorView<PdmLuaTextVector>
{
    friend class PdmLuaVectorView<PdmLuaTextVector>;

public:
    PdmLuaTextVector(PdmVector<QString> *vector, const PdmSharedBaseObject &owner,
                     const QSharedPointer<QObject> &carrier);
    ~PdmLuaTextVector() override;

    const void *typeKey() const override;
    void setupMetatable(lua_State *L, int metatableIndex) override;
    PdmSharedBaseObject sharedObject() const;
    PdmVector<QString> *vector() const;
    // "%1:1": owner identity text.
    QString vectorId() const;
    void pushIteratedValue(PdmLuaCall &c, qsizetype position);

    int at(PdmLuaCall &c);
    int values(PdmLuaCall &c);
    int replace(PdmLuaCall &c);
    int insert(PdmLuaCall &c);

private:
    PdmVector<QString> *m_vector;
    PdmSharedBaseObject m_owner;
    QSharedPointer<QObject> m_carrier;
};

// Before a script writes a numeric vector of an object it did not make: the run's record keeps
// the vector's content (key: the vector's identity text).
PDMLUA_EXPORT void pdmLuaNoteNumericVectorWrite(PdmLuaCall &c, PdmNumericVector *vector, const PdmSharedBaseObject &owner,
                                  const QString &key);

// The arguments of a numeric insert(): value; or pos, value; or pos, value, mode. pos is 0 (the
// end) when not given; an absent value is fallback. False (the call has failed) on a wrong count
// or type; valueArg receives the value's argument.
PDMLUA_EXPORT bool pdmLuaNumericInsertArguments(PdmLuaCall &c, double fallback, int *pos, double *value, QString *mode,
                                  int *valueArg);

// The numeric vector view held by a variant made from its userdata, or null.
PDMLUA_EXPORT PdmLuaConstNumericVector *luaVectorFromVariant(const QVariant &value);

#endif
