#ifndef LUAREF_H
#define LUAREF_H

#include "luaenvExport.h"
#include "platformMetaType.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class LuaEnv;
struct LuaEnvLife;

// A handle on one Lua table or function of a LuaEnv: either a registry reference (keeps the value
// alive until released) or a stack reference (valid while its stack slot holds the value).
// A reference whose environment was closed or destroyed becomes empty: every access then does
// nothing and reads give an invalid variant.
class LUAENV_EXPORT LuaRef
{
public:
    LuaRef();
    // With useRegistry the value at index is referenced in the registry; otherwise the reference
    // names the (absolute) stack slot.
    LuaRef(LuaEnv *env, int index, bool useRegistry = true);
    LuaRef(const LuaRef &other);
    LuaRef &operator=(const LuaRef &other);
    ~LuaRef();

    // A new empty table pushed on the stack; the result is a stack reference to its slot.
    static LuaRef createTable(LuaEnv *env);

    // Releases the registry reference, if any; the reference becomes empty.
    void unref();

    // Null when empty or when the environment's state has been closed since.
    LuaEnv *env() const;
    bool isValid() const;
    bool isRegistryRef() const;
    int stackIndex() const;
    int registryRef() const;
    // Lua type of the referenced value (LUA_TNONE when not valid).
    int type() const;
    bool isTable() const;
    bool isFunction() const;

    // Pushes the referenced value.
    void push() const;
    // Stack index of the value: the slot of a stack reference, or the new top after pushing a
    // registry-referenced value (the caller removes that copy).
    int pushValue() const;

    QVariant getIndex(int i, int mode = 0) const;
    QVariant getField(const char *name, int mode = 0) const;
    QVariant getField(const QString &name, int mode = 0) const;
    void setIndex(int i, const QVariant &value) const;
    void setField(const char *name, const QVariant &value) const;
    void setField(const QString &name, const QVariant &value) const;
    void set(const QVariant &key, const QVariant &value) const;
    int length() const;
    QStringList toStringList() const;
    // Visits every key/value pair of the table in Lua's traversal order (strings as QString,
    // numbers as double, booleans as bool, tables as "LuaTable"); stops when the visitor returns
    // false. The result is the last visitor result, true for an empty table or no table.
    bool forEachPair(const std::function<bool(const QVariant &key, const QVariant &value)> &visitor) const;

    // Method calls on the referenced table: self and the arguments; results stay on the stack.
    bool prepareMethodCall(const char *name, QString *errorText) const;
    bool callMethod(const char *name, int nResults, QString *errorText) const;
    bool callMethod1(const char *name, const QVariant &a1, int nResults, QString *errorText) const;
    bool callMethod2(const char *name, const QVariant &a1, const QVariant &a2, int nResults,
                     QString *errorText) const;
    bool callMethod3(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                     int nResults, QString *errorText) const;
    bool callMethod4(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                     const QVariant &a4, int nResults, QString *errorText) const;
    bool callMethod5(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                     const QVariant &a4, const QVariant &a5, int nResults, QString *errorText) const;
    bool callMethod7(const char *name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                     const QVariant &a4, const QVariant &a5, const QVariant &a6, const QVariant &a7,
                     int nResults, QString *errorText) const;

    // Calls of the referenced function; results stay on the stack (all of them for nResults -1).
    bool call0(int nResults, QString *errorText) const;
    bool call1(const QVariant &a1, int nResults, QString *errorText) const;
    bool call2(const QVariant &a1, const QVariant &a2, int nResults, QString *errorText) const;
    bool call3(const QVariant &a1, const QVariant &a2, const QVariant &a3, int nResults,
               QString *errorText) const;
    bool call4(const QVariant &a1, const QVariant &a2, const QVariant &a3, const QVariant &a4,
               int nResults, QString *errorText) const;
    bool call5(const QVariant &a1, const QVariant &a2, const QVariant &a3, const QVariant &a4,
               const QVariant &a5, int nResults, QString *errorText) const;
    bool call6(const QVariant &a1, const QVariant &a2, const QVariant &a3, const QVariant &a4,
               const QVariant &a5, const QVariant &a6, int nResults, QString *errorText) const;
    // Any number of arguments.
    bool callWith(const QVariantList &args, int nResults, QString *errorText) const;
    bool callMethodWith(const char *name, const QVariantList &args, int nResults,
                        QString *errorText) const;

private:
    void copyFrom(const LuaRef &other);

    LuaEnv *m_env = nullptr;
    int m_stackIndex = 0;
    int m_registryRef = -2; // LUA_NOREF
    std::weak_ptr<LuaEnvLife> m_life;
};

ZORNA_DECLARE_METATYPE(LUAENV_EXPORT, LuaRef)
// Calls the function below the nArgs arguments on top of the stack in protected mode. On an error
// the message is popped into errorText and the result is false.
LUAENV_EXPORT bool luaProtectedCall(LuaEnv *env, int nArgs, int nResults, QString *errorText);

#endif
