#ifndef PDMLUARECORDER_H
#define PDMLUARECORDER_H

#include "pdmluaExport.h"

#include "pdm.h"

#include <lua.hpp>

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class PdmNumericVector;
class PdmBaseObject;
class PdmDataManager;

template <class T> class PdmVector;

// What a script run changed in the model, kept as native steps: each step holds the exact
// values (bit for bit) it needs to take its change back and to make it again, so that the run
// can be undone and redone as one command without generating Lua text. Steps on objects the
// script created itself are not recorded (the objects carry their final state).
class PDMLUA_EXPORT PdmLuaRecorder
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
    // Changes at every attach: a caller that kept what of() gave, with this stamp and the
    // state, may use it again while the stamp has not changed.
    static quint64 attachStamp() { return s_attachStamp; }

    // undo takes the change back, redo makes it again; bytes is the memory the step keeps.
    void add(Action undo, Action redo, qint64 bytes = 64);
    // A step that only keeps the registry in line (an object the script made): alone it is
    // nothing to undo.
    void addBookkeeping(Action undo, Action redo);
    // An object the script made and registered: out of the registry on undo, back on redo
    // (bookkeeping).
    void addCreation(const QSharedPointer<PdmBaseObject> &object, PdmDataManager *dm);
    // An object of the model the run moved from one owner to another: should its new owner be
    // one the script made and left outside the project, it leaves the registry with that owner.
    void noteMoved(const QSharedPointer<PdmBaseObject> &object);
    bool hasMoved() const { return !m_moved.empty(); }
    bool wasMoved(PdmId id) const;
    // An object the script made whose join into an owner it made was recorded (it came back into
    // the registry): its removal from such an owner is recorded too, or redo would leave it in.
    // These four out of line: QSet's insert and contains cost each file including this header
    // 30 ms to instantiate.
    void noteRecordedJoin(PdmId id);
    bool joinRecorded(PdmId id) const;
    // A group, index or curve whose rows a recorded step changed: the row changes after it are
    // recorded too, even for objects the script made.
    void noteRowsRecorded(const void *object);
    bool rowsRecorded(const void *object) const;
    bool hasCreations() const;
    // At the end of the run: the objects made by the script that the project does not reach
    // (unreachable: the ids the validation would report) leave the registry with what lies
    // below them; those, and those the run took out of it, stay out on redo.
    void dropUnattachedCreations(PdmDataManager *dm, const QSet<PdmId> &unreachable);
    // An object taken out of its owner that stays registered (the first step of a move):
    // load(), when given, reads what lies below it. At the end of the run, one that the project
    // does not reach (unreachable) leaves the registry, a step that undo takes back.
    void noteDetached(const QSharedPointer<PdmBaseObject> &object, Action load);
    bool hasDetached() const { return !m_detached.empty(); }
    void dropUnreachableDetached(PdmDataManager *dm, const QSet<PdmId> &unreachable);
    // An owner the run took out of the project (a removed well, a replaced attribute group):
    // what it still lists may move out of it later in the run.
    void noteRemovedOwner(const QSharedPointer<PdmBaseObject> &owner);
    const std::vector<QSharedPointer<PdmBaseObject>> &removedOwners() const { return m_removedOwners; }
    // Before a write to a data vector: the first write since the last other step keeps the
    // vector's whole content (values, validity flags and NA value, shared until the model
    // changes it); the segment's later state is taken before the next other change (see
    // beforeChange) or when the run ends. Many value writes thus cost one copy, not one step
    // each. A vector of an object the script made is kept as bookkeeping (alone nothing to
    // undo): its state at the end of the run is put back after every redo, once the recorded
    // steps (which may change its rows, as those of a group it joined) have run again.
    void noteVectorWrite(PdmNumericVector *vector, const QSharedPointer<PdmBaseObject> &owner,
                         bool bookkeeping = false);
    void noteVectorWrite(PdmVector<QString> *vector, const QSharedPointer<PdmBaseObject> &owner,
                         bool bookkeeping = false);
    // Whether a write to vector is already covered by an open segment (noteVectorWrite would
    // keep nothing more).
    Q_ALWAYS_INLINE bool isNoted(const void *vector) const
    {
        // Once per value written: no call-stack scope, and the common answer without a call.
        return vector && (vector == m_lastOpened || isOpenSegment(vector));
    }
    // Before a change other than a value write: the open segments take their state now, so
    // that redo does not give them the change's effect and then the change again.
    void beforeChange();
    // Takes the state of the open vector segments and, at the end of the run, of the kept
    // vectors of the script's own objects (done by undo and redo too).
    void finish();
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
    template <class V>
    void openSegment(V *vector, const QSharedPointer<PdmBaseObject> &owner, bool bookkeeping);
    bool isOpenSegment(const void *vector) const;

    struct Creation
    {
        QSharedPointer<PdmBaseObject> object;
        std::shared_ptr<bool> kept;
    };
    std::vector<Creation> m_creations;
    struct Detached
    {
        QSharedPointer<PdmBaseObject> object;
        Action load;
    };
    std::vector<Detached> m_detached;
    std::vector<QSharedPointer<PdmBaseObject>> m_removedOwners;
    std::vector<QSharedPointer<PdmBaseObject>> m_moved;
    static quint64 s_attachStamp;
    std::vector<Step> m_steps;
    QHash<const void *, Action> m_openSegments;
    // The vectors of the script's own objects: their state at the end of the run, taken by
    // finish(), and what puts it back after a redo.
    QHash<const void *, Action> m_keptFinal;
    std::vector<Action> m_finalStates;
    // Run by undo after every step.
    std::vector<Action> m_lastUndos;
    // Compared, never dereferenced: the steps hold the objects.
    QSet<const void *> m_rowsRecorded;
    QSet<PdmId> m_recordedJoins;
    bool m_runEnded = false;
    // The vector of the last segment opened, while it is open (most writes go to it).
    const void *m_lastOpened = nullptr;
    qint64 m_bytes = 0;
    int m_changes = 0;
};

#endif
