#ifndef PDMVCHANGESTACK_H
#define PDMVCHANGESTACK_H

#include "pdmvExport.h"
#include "platformOwnedPtr.h"

#include <QObject>
#include <QString>

#include <memory>

class LuaRef;
struct lua_State;
class PdmvLuaOwnedGlobal;

// The program's handle on the change history that the display scripts keep in Lua
// ("clearState", "beginGroup", "endGroup", "insideGroup"). It gives the scripts the global
// "StackActionAdded"(name), which announces a recorded action unless a group is open.
// A failed Lua call goes to the debug output and is otherwise ignored.
class PDMV_EXPORT PdmvChangeStack : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the reference.
    explicit PdmvChangeStack(LuaRef *changeStack);
    ~PdmvChangeStack() override;

    void clearState(bool flag);
    // Emits actionAdded(name) after the script's "beginGroup".
    void beginGroup(const QString &name);
    void endGroup();
    // Only a number above 0 counts as inside a group.
    bool insideGroup();

    LuaRef *luaObject() const { return m_changeStack; }

signals:
    void actionAdded(QString name);
    void actionDone();

private:
    static int stackActionAdded(lua_State *L);
    static void reportAction(PdmvChangeStack *stack, const char *name);
    void call(const char *method, const QVariantList &args);

    LuaRef *m_changeStack;
    OwnedPtr<PdmvLuaOwnedGlobal> m_global;
};

#endif
