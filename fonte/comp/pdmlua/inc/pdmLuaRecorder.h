#ifndef PDMLUARECORDER_H
#define PDMLUARECORDER_H

#include <lua.hpp>

#include <QtGlobal>

#include <functional>
#include <vector>

// What a script run changed in the model, kept as native steps: each step holds the exact
// values (bit for bit) it needs to take its change back and to make it again, so that the run
// can be undone and redone as one command without generating Lua text. Steps on objects the
// script created itself are not recorded (the objects carry their final state).
class PdmLuaRecorder
{
public:
    typedef std::function<void()> Action;

    PdmLuaRecorder();
    ~PdmLuaRecorder();
    PdmLuaRecorder(const PdmLuaRecorder &) = delete;
    PdmLuaRecorder &operator=(const PdmLuaRecorder &) = delete;

    // The recorder of the state's run; null when the run records nothing.
    static PdmLuaRecorder *of(lua_State *L);
    // Makes this the recorder of the state (null detaches).
    static void attach(lua_State *L, PdmLuaRecorder *recorder);

    // undo takes the change back, redo makes it again; bytes is the memory the step keeps.
    void add(Action undo, Action redo, qint64 bytes = 64);
    bool isEmpty() const;
    int count() const;
    // The memory the recorded values take (an estimate of the steps' own data).
    qint64 bytes() const;

    // Last step first.
    void undo();
    // First step first.
    void redo();

private:
    struct Step
    {
        Action undo;
        Action redo;
    };
    std::vector<Step> m_steps;
    qint64 m_bytes = 0;
};

#endif
