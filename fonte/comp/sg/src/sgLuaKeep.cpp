// Values that toolkit objects use without owning them, kept for them in Lua's registry.
#define SG_LUA_BIND_NO_MACROS
#include "sgLuaBind.h"
#include "sgLuaStackCheck.h"
#undef SG_LUA_BIND_NO_MACROS
#include "sgLuaModule.h"

#include "luaEnv.h"

#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgDataSrc.h"
#include "sgFont.h"
#include "sgLegendItem.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgLuaSeen.h"
#include "sgMarkStyle.h"
#include "sgObject.h"
#include "sgObserved.h"
#include "sgObserver.h"
#include "sgPalette.h"
#include "sgPattern.h"
#include "sgPen.h"
#include "sgScale.h"
#include "sgTextBox.h"
#include "sglLitoLineSeriesFillObjectStyler.h"

#include <climits>
#include <cstring>
#include <malloc.h>
#include <cstdint>
#include <initializer_list>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Registry: lightuserdata(value) -> its userdata, so that Lua keeps the userdata (and with it the
// way back into Lua's collection) while a keeper uses the value.
const char kSgLuaKeptKey[] = "zorna.sg.kept";
// Registry: the userdata that owns the watch of one state.
const char kSgLuaKeepWatchKey[] = "zorna.sg.keepwatch";

struct SgLuaKeptSlot
{
    const void *value;
    SgLuaDrop drop;
};

// Single nodes of the records of made objects come from a list of spent ones, which only the
// watch's end frees: a script's `delete` or an owner's taking frees nothing of the records.
struct SgLuaNodePool
{
    std::vector<void *> spent;
    ~SgLuaNodePool() { release(); }
    void release()
    {
        for (void *node : spent)
            ::operator delete(node);
        spent = {};
    }
};

template<class T> struct SgLuaPooled
{
    using value_type = T;
    explicit SgLuaPooled(SgLuaNodePool *pool) : pool(pool) {}
    template<class U> SgLuaPooled(const SgLuaPooled<U> &other) : pool(other.pool) {}
    T *allocate(std::size_t n)
    {
        if (n == 1 && !pool->spent.empty() && sizeof(T) <= kNode) {
            void *node = pool->spent.back();
            pool->spent.pop_back();
            return static_cast<T *>(node);
        }
        return static_cast<T *>(::operator new(n == 1 && sizeof(T) <= kNode ? kNode : n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n)
    {
        if (n == 1 && sizeof(T) <= kNode) {
            try {
                pool->spent.push_back(p);
                return;
            } catch (...) {
            }
        }
        ::operator delete(p);
    }
    template<class U> bool operator==(const SgLuaPooled<U> &other) const { return pool == other.pool; }
    template<class U> bool operator!=(const SgLuaPooled<U> &other) const { return pool != other.pool; }
    // Every node size of the records fits.
    static constexpr std::size_t kNode = 64;
    SgLuaNodePool *pool;
};

struct SgLuaKeptValue
{
    int count = 0;
    // Lua owned the value, or a script made it for nobody else: it is Lua's again once let go.
    bool collectable = false;
    void (*destroy)(void *) = nullptr;
};

class SgLuaKeepWatch;

// The watches of the open states, for the ends of the values they saw (sgLuaValueGone), under
// their lock (a value may end on another thread than its state's). Never destroyed: a watch may
// outlive the program's statics (its orphans' users).
std::vector<SgLuaKeepWatch *> &sgLuaOpenWatches()
{
    static auto *open = new std::vector<SgLuaKeepWatch *>();
    return *open;
}

std::mutex &sgLuaOpenWatchesLock()
{
    static auto *lock = new std::mutex();
    return *lock;
}

// Observes the keepers of one state. When a keeper goes, its values are let go at the next call
// into the bindings (the state may be busy). Once the state is closed, the watch outlives it:
// values let go then are destroyed here, and the watch deletes itself when nothing is kept.
class SgLuaKeepWatch : public SgObserver
{
public:
    explicit SgLuaKeepWatch(lua_State *L) : m_state(L)
    {
        const std::lock_guard<std::mutex> lock(sgLuaOpenWatchesLock());
        sgLuaOpenWatches().push_back(this);
    }
    ~SgLuaKeepWatch() override { leaveOpen(); }

    void observedDestroyed(SgObserver *subject) override
    {
        for (auto it = m_slots.lower_bound(std::make_pair(subject, INT_MIN));
             it != m_slots.end() && it->first.first == subject;) {
            m_gone.push_back(it->second.value);
            it = m_slots.erase(it);
        }
        // Every class pushed as an SgObject or an SgDataSrc has it as its first base: the
        // subject's address is the one Lua holds (an address Lua does not hold is not found).
        // Scales and text boxes are held at the address Lua knows them by.
        const auto other = m_others.find(subject);
        void *address = subject;
        int root = -1;
        if (other != m_others.end()) {
            address = other->second.first;
            root = other->second.second;
            m_others.erase(other);
        }
        m_given.erase(address);
        m_records.erase(address);
        const bool orphan = m_orphans.erase(subject) != 0;
        if (!m_closed) {
            forget(address, root);
            // Its owner's removal gives back what it counted against the cap.
            if (LuaEnv *env = LuaEnv::fromState(m_state))
                env->releaseHostObject(address);
        }
        // An orphan's user went, or an orphan itself: the others may be free now.
        if (!m_orphans.empty() && !orphan)
            settleOrphans();
        if (m_closed)
            settleClosed();
    }

    // Objects a script made with new and has not handed to an owner (sgLuaRecordMade).
    struct Made
    {
        const char *type;
        SgObserver *observer;
        unsigned long order;
        // Held for a user that observes it without owning it (a series' borrowed source).
        bool borrowed = false;
    };
    void record(const void *object, const std::string &type, SgObserver *observer)
    {
        // Handed back by an owner, the object is the script's again: free to be given.
        m_given.erase(object);
        const char *name = m_types.insert(type).first->c_str();
        m_records[object] = Made{name, observer, ++m_madeCount};
    }
    void unrecord(const void *object) { m_records.erase(object); }
    bool find(const void *object, Made *made) const
    {
        const auto it = m_records.find(object);
        if (it == m_records.end())
            return false;
        *made = it->second;
        return true;
    }
    void restore(const void *object, const Made &made) { m_records[object] = made; }
    // The records, newest first.
    std::vector<std::pair<const void *, Made>> made() const
    {
        std::vector<std::pair<const void *, Made>> list(m_records.begin(), m_records.end());
        std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.second.order > b.second.order; });
        return list;
    }
    bool recorded(const void *object) const { return m_records.count(object) != 0; }

    // Objects the script made for nobody that live objects still use (they observe them) as the
    // state closes: each is deleted once nothing but other such objects uses it.
    void adopt(const std::vector<std::pair<SgObserver *, unsigned long>> &objects)
    {
        for (const auto &object : objects)
            m_orphans.emplace(object.first, object.second);
        settleOrphans();
    }
    std::size_t orphans() const { return m_orphans.size(); }

    // Toolkit objects a script handed to an owner, while they live.
    void give(const void *object) { m_given.insert(object); }
    bool given(const void *object) const { return m_given.count(object) != 0; }

    // An object a script reached: when its owner destroys it, its userdata reads as freed.
    // Registered under the level kind, whose list most objects already have (observe is
    // idempotent and scans only the object's own short list).
    void watch(SgObserver *object) { observe(object, EV_LEVEL); }
    // The same for a value whose observer part is not at the address Lua holds, or that lives in
    // the userdata table of another root class.
    void watch(SgObserver *object, void *address, int root)
    {
        m_others[object] = std::make_pair(address, root);
        observe(object, EV_LEVEL);
    }

    // The previous value of the slot (null when none) after setting the new one.
    const void *set(SgObserver *keeper, int slot, const void *value, SgLuaDrop drop)
    {
        const auto key = std::make_pair(keeper, slot);
        const auto it = m_slots.find(key);
        const void *old = it == m_slots.end() ? nullptr : it->second.value;
        if (value)
            m_slots[key] = SgLuaKeptSlot{value, drop};
        else if (it != m_slots.end())
            m_slots.erase(it);
        if (value && !isObserving(keeper, EV_LOG_CHANGED))
            observe(keeper, EV_LOG_CHANGED);
        return old;
    }

    // Counts one more use; false when the value was not kept before.
    bool addUse(const void *value, bool collectable, void (*destroy)(void *))
    {
        SgLuaKeptValue &kept = m_values[value];
        if (kept.count++ > 0)
            return true;
        kept.collectable = collectable;
        kept.destroy = destroy;
        return false;
    }

    // Counts one use less; true with the value's record when that was its last use.
    bool dropUse(const void *value, SgLuaKeptValue *record)
    {
        const auto it = m_values.find(value);
        if (it == m_values.end() || --it->second.count > 0)
            return false;
        *record = it->second;
        m_values.erase(it);
        return true;
    }

    bool kept(const void *value) const { return m_values.count(value) != 0; }

    // Takes the value out of every slot that holds it; the keepers and their ways to drop it.
    std::vector<std::pair<SgObserver *, SgLuaDrop>> takeKeepers(const void *value)
    {
        std::vector<std::pair<SgObserver *, SgLuaDrop>> keepers;
        for (auto it = m_slots.begin(); it != m_slots.end();) {
            if (it->second.value == value) {
                keepers.emplace_back(it->first.first, it->second.drop);
                it = m_slots.erase(it);
            } else {
                ++it;
            }
        }
        return keepers;
    }

    // The value has an owner now: letting it go gives it back to nobody.
    void disown(const void *value)
    {
        const auto it = m_values.find(value);
        if (it != m_values.end())
            it->second.collectable = false;
    }

    std::vector<const void *> takeGone()
    {
        std::vector<const void *> gone;
        gone.swap(m_gone);
        return gone;
    }

    // A value the state was handed died (on the state's thread): every userdata of it reads as a
    // freed object's, out of the tables by address, of Lua's collection and of the records.
    // Only raw table reads and removals, as in forget.
    void valueGone(const void *object)
    {
        lua_State *L = m_state;
        if (!L || m_thread != std::this_thread::get_id() || m_valueBoxes.empty())
            return;
        // A destructor may run under the state's memory cap: the stack's growth is not refused.
        LuaEnv::beginUnrefusedAllocations(L);
        if (!lua_checkstack(L, 4)) {
            LuaEnv::endUnrefusedAllocations(L);
            return;
        }
        const int top = lua_gettop(L);
        bool found = false;
        for (const auto &boxes : m_valueBoxes) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, boxes.second);
            if (lua_istable(L, -1)) {
                lua_pushlightuserdata(L, const_cast<void *>(object));
                lua_rawget(L, -2);
                auto **slot = lua_type(L, -1) == LUA_TUSERDATA ? static_cast<void **>(lua_touserdata(L, -1)) : nullptr;
                if (slot && *slot == object) {
                    *slot = nullptr;
                    lua_pushlightuserdata(L, const_cast<void *>(object));
                    lua_pushnil(L);
                    lua_rawset(L, -4);
                    found = true;
                }
            }
            lua_settop(L, top);
            if (found)
                break;
        }
        // A userdata still named it: the collector must not free what comes at the address. Where
        // none does (collected before, or being collected now) the collector took its entry.
        if (found) {
            sgLuaReleaseOwnership(L, object);
            sgLuaClearHeld(L, object);
        }
        m_records.erase(object);
        m_given.erase(object);
        // What it was charged stays until an object made at its address is recorded there, as
        // for any value an owner frees.
        LuaEnv::endUnrefusedAllocations(L);
    }
    // The table of userdata by address of a value class (one reference per table).
    void noteValueBoxes(lua_State *L, int index)
    {
        const void *table = lua_topointer(L, index);
        for (const auto &boxes : m_valueBoxes)
            if (boxes.first == table)
                return;
        lua_pushvalue(L, index);
        const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
        try {
            m_valueBoxes.emplace_back(table, ref);
        } catch (...) {
            luaL_unref(L, LUA_REGISTRYINDEX, ref);
        }
    }

    // Deletes the watch when nothing is kept: it must not be used after.
    void close()
    {
        m_closed = true;
        m_state = nullptr;
        leaveOpen();
        m_valueBoxes = {};
        // What only served the state's calls.
        m_isType.reset();
        m_keepsClass.reset();
        m_classRefs = {};
        m_roots = {};
        m_records.clear();
        m_records.rehash(0);
        m_pool.release();
        settleClosed();
    }

private:
    void leaveOpen()
    {
        const std::lock_guard<std::mutex> lock(sgLuaOpenWatchesLock());
        std::vector<SgLuaKeepWatch *> &open = sgLuaOpenWatches();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
    }

    // A destroyed value may be a keeper itself (a colour scale and its gradient): what its end
    // lets go is settled by the outermost call, which alone may delete the watch.
    void settleClosed()
    {
        if (m_settling)
            return;
        m_settling = true;
        while (!m_gone.empty()) {
            for (const void *value : takeGone()) {
                SgLuaKeptValue record;
                if (dropUse(value, &record) && record.collectable && record.destroy)
                    record.destroy(const_cast<void *>(value));
            }
        }
        m_settling = false;
        if (m_slots.empty() && m_orphans.empty() && !m_settlingOrphans)
            delete this;
    }

    // Deletes the orphans that only other orphans (or nothing) use, newest first, and observes
    // the users of the rest, so that their end settles them again.
    void settleOrphans()
    {
        if (m_settlingOrphans)
            return;
        m_settlingOrphans = true;
        for (;;) {
            // Used: observed by a live object that is no orphan, or by a used orphan.
            std::unordered_set<SgObserver *> used;
            std::vector<SgObserver *> reached;
            std::unordered_map<SgObserver *, std::vector<SgObserver *>> usersOf;
            const OrphanBlocks blocks(m_orphans);
            for (const auto &orphan : m_orphans) {
                for (SgObserver *observer : orphan.first->observers()) {
                    SgObserver *user = userOf(blocks, orphan.first, observer);
                    if (!user)
                        continue;
                    if (!m_orphans.count(user)) {
                        if (used.insert(orphan.first).second)
                            reached.push_back(orphan.first);
                    } else {
                        usersOf[user].push_back(orphan.first);
                    }
                }
            }
            while (!reached.empty()) {
                SgObserver *user = reached.back();
                reached.pop_back();
                const auto of = usersOf.find(user);
                if (of == usersOf.end())
                    continue;
                for (SgObserver *orphan : of->second)
                    if (used.insert(orphan).second)
                        reached.push_back(orphan);
            }
            std::vector<std::pair<unsigned long, SgObserver *>> unused;
            for (const auto &orphan : m_orphans)
                if (!used.count(orphan.first))
                    unused.emplace_back(orphan.second, orphan.first);
            if (unused.empty())
                break;
            // Newest first; one whose end an earlier one brought is out of the list already.
            std::sort(unused.begin(), unused.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            for (const auto &orphan : unused) {
                if (m_orphans.erase(orphan.second) == 0)
                    continue;
                delete orphan.second;
            }
        }
        // The users of what is left: their end settles the orphans again.
        const OrphanBlocks blocks(m_orphans);
        for (const auto &orphan : m_orphans)
            for (SgObserver *observer : orphan.first->observers())
                if (SgObserver *user = userOf(blocks, orphan.first, observer); user && !m_orphans.count(user))
                    observe(observer, EV_LEVEL);
        m_settlingOrphans = false;
    }

    // The storage of each orphan, by address. Every orphan was made with new (the watch deletes
    // it), in a block of its own: a link member of an orphan (SgObserved) lies inside its block.
    struct OrphanBlocks
    {
        explicit OrphanBlocks(const std::unordered_map<SgObserver *, unsigned long> &orphans)
        {
            for (const auto &orphan : orphans) {
                const char *start = static_cast<const char *>(dynamic_cast<const void *>(orphan.first));
                blocks.push_back(Block{start, start + malloc_usable_size(const_cast<char *>(start)), orphan.first});
            }
            std::sort(blocks.begin(), blocks.end(), [](const Block &a, const Block &b) { return a.start < b.start; });
        }
        // The orphan whose block holds the link, else null.
        SgObserver *holding(const SgObservedLink *link) const
        {
            const char *at = reinterpret_cast<const char *>(link);
            auto it = std::upper_bound(blocks.begin(), blocks.end(), at,
                                       [](const char *a, const Block &b) { return a < b.start; });
            if (it == blocks.begin())
                return nullptr;
            --it;
            return at < it->end ? it->orphan : nullptr;
        }
        struct Block
        {
            const char *start;
            const char *end;
            SgObserver *orphan;
        };
        std::vector<Block> blocks;
    };

    // Who uses the orphan through the observer: the observer itself, or the orphan whose link
    // member it is; null for the orphan itself and for this watch.
    static SgObserver *userOf(const OrphanBlocks &blocks, SgObserver *orphan, SgObserver *observer)
    {
        if (observer == orphan || dynamic_cast<SgLuaKeepWatch *>(observer))
            return nullptr;
        SgObserver *user = observer;
        if (const auto *link = dynamic_cast<const SgObservedLink *>(observer))
            if (SgObserver *holder = blocks.holding(link))
                user = holder;
        return user == orphan ? nullptr : user;
    }

    // The userdata of a destroyed object: no address, out of the one-userdata-per-address
    // table of its root class and of the collector. Only raw table reads and removals (nothing
    // that allocates or raises): this runs inside destructors, whatever the state is doing.
    void forget(void *object, int root)
    {
        lua_State *L = m_state;
        if (!L || m_gcRef == LUA_NOREF || !lua_checkstack(L, 4))
            return;
        const int top = lua_gettop(L);
        for (int r = 0; r < kRoots; ++r) {
            const int ubox = m_ubox[r];
            if (ubox == LUA_NOREF || (root >= 0 && r != root) || (root < 0 && r >= 2))
                continue;
            lua_rawgeti(L, LUA_REGISTRYINDEX, ubox);
            if (lua_istable(L, -1)) {
                lua_pushlightuserdata(L, object);
                lua_rawget(L, -2);
                auto **slot = static_cast<void **>(lua_touserdata(L, -1));
                if (slot && *slot == object) {
                    *slot = nullptr;
                    lua_pushlightuserdata(L, object);
                    lua_pushnil(L);
                    lua_rawset(L, -4);
                    // One root class holds the object.
                    lua_settop(L, top);
                    break;
                }
            }
            lua_settop(L, top);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_gcRef);
        if (lua_istable(L, -1))
            sgLuaRawClear(L, -1, object);
        lua_settop(L, top);
        // Its held and lent marks end with it: a fresh object the host makes at the address is
        // free to be given.
        sgLuaClearHeld(L, object);
    }

public:
    // The one-userdata-per-address tables of the root classes (SgObject, SgDataSrc, SgScale,
    // SgTextBox, SgLegendItem) and tolua++'s collection table, referenced once per state (taken when the first
    // object of the kind is watched).
    static constexpr int kRoots = 5;
    int m_ubox[kRoots] = {LUA_NOREF, LUA_NOREF, LUA_NOREF, LUA_NOREF, LUA_NOREF};
    // Root class by metatable (see sgLuaWatchResult).
    std::unordered_map<const void *, int> m_roots;
    // tolua++'s answers for a userdata of a class metatable and a type text of the generated
    // binding: whether it is of the type (sgLuaIsUserType), and whether pushed as the type it
    // keeps its metatable (tolua++'s "tolua_super" entry, sgLuaPushUserType). Class metatables
    // live as long as the state, and what each is changes only when a module registers classes
    // (the answers are then forgotten). One answer a slot: a question whose slot holds another is
    // asked of tolua++ again.
    struct TypeAnswer
    {
        const void *metatable = nullptr;
        const char *type = nullptr;
        bool yes = false;
    };
    static constexpr std::size_t kTypeSlots = 512;
    // Both tables go with the state (a watch outlives it while orphans or kept values remain).
    std::unique_ptr<TypeAnswer[]> m_isType{new TypeAnswer[kTypeSlots]};
    std::unique_ptr<TypeAnswer[]> m_keepsClass{new TypeAnswer[kTypeSlots]};
    static std::size_t typeSlot(const void *metatable, const char *type)
    {
        const auto h = (reinterpret_cast<std::uintptr_t>(metatable) >> 4) * 0x9E3779B1u
            ^ (reinterpret_cast<std::uintptr_t>(type) >> 2) * 0x85EBCA6Bu;
        return std::size_t(h >> 7) % kTypeSlots;
    }
    void forgetTypeAnswers()
    {
        for (std::size_t i = 0; m_isType && m_keepsClass && i < kTypeSlots; ++i)
            m_isType[i] = m_keepsClass[i] = TypeAnswer();
    }
    // For sgLuaPushUserType: by type text, the registry references of its class metatable and of
    // the table of its userdata by address. Forgotten with the answers above.
    struct ClassRefs
    {
        int metatable = LUA_NOREF;
        int boxes = LUA_NOREF;
        // Marks an object of a value class as seen (sgLuaSeen.h); null for other classes.
        void (*markSeen)(void *) = nullptr;
    };
    std::unordered_map<const char *, ClassRefs> m_classRefs;
    // Counts of sgLuaPushUserType's pushes and of the guarded calls, and the userdata made by the
    // last push that made one (sgLuaMarkPushes).
    unsigned m_pushes = 0;
    unsigned m_guards = 0;
    const void *m_made = nullptr;
    unsigned m_madeAt = 0;
    // The userdata the last push that found one already at its address found.
    const void *m_found = nullptr;
    unsigned m_foundAt = 0;
    int m_gcRef = LUA_NOREF;

private:
    lua_State *m_state;
    const std::thread::id m_thread = std::this_thread::get_id();
    // The tables of userdata by address of the value classes pushed: (table, reference).
    std::vector<std::pair<const void *, int>> m_valueBoxes;
    std::map<std::pair<SgObserver *, int>, SgLuaKeptSlot> m_slots;
    std::map<const void *, SgLuaKeptValue> m_values;
    // Watched scales and text boxes: the address Lua holds and the root class, by observer.
    std::unordered_map<SgObserver *, std::pair<void *, int>> m_others;
    std::vector<const void *> m_gone;
    std::unordered_set<const void *> m_given;
    SgLuaNodePool m_pool;
    std::unordered_map<const void *, Made, std::hash<const void *>, std::equal_to<const void *>,
                       SgLuaPooled<std::pair<const void *const, Made>>>
        m_records{0, std::hash<const void *>(), std::equal_to<const void *>(),
                  SgLuaPooled<std::pair<const void *const, Made>>(&m_pool)};
    std::set<std::string> m_types;
    unsigned long m_madeCount = 0;
    std::unordered_map<SgObserver *, unsigned long> m_orphans;
    bool m_closed = false;
    bool m_settling = false;
    bool m_settlingOrphans = false;
};

// The watch of the state used last (every bound call with object results asks for it).
lua_State *sgLuaKeepLastState = nullptr;
SgLuaKeepWatch *sgLuaKeepLastWatch = nullptr;

int sgLuaKeepWatchClose(lua_State *L)
{
    SG_LUA_STACK(L, 0);
    auto **slot = static_cast<SgLuaKeepWatch **>(lua_touserdata(L, 1));
    if (slot && *slot) {
        SgLuaKeepWatch *watch = *slot;
        *slot = nullptr;
        if (sgLuaKeepLastWatch == watch) {
            sgLuaKeepLastState = nullptr;
            sgLuaKeepLastWatch = nullptr;
        }
        // Keepers that still live take the watch with them when the last of them goes.
        watch->close();
    }
    return 0;
}

SgLuaKeepWatch *sgLuaKeepWatch(lua_State *L, bool make)
{
    // Only a main thread is remembered: its state's close forgets it (sgLuaKeepWatchClose), where
    // a coroutine's address may hold another state's thread once the coroutine is collected (no
    // coroutine lives at the address of a living state's main thread).
    if (L == sgLuaKeepLastState && sgLuaKeepLastWatch)
        return sgLuaKeepLastWatch;
    const bool mainThread = lua_pushthread(L) == 1;
    lua_pop(L, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, kSgLuaKeepWatchKey);
    auto **slot = static_cast<SgLuaKeepWatch **>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (slot || !make) {
        if (mainThread && slot && *slot) {
            sgLuaKeepLastState = L;
            sgLuaKeepLastWatch = *slot;
        }
        return slot ? *slot : nullptr;
    }
    slot = static_cast<SgLuaKeepWatch **>(lua_newuserdata(L, sizeof(SgLuaKeepWatch *)));
    *slot = new SgLuaKeepWatch(L);
    lua_newtable(L);
    lua_pushcfunction(L, sgLuaKeepWatchClose);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, kSgLuaKeepWatchKey);
    if (mainThread) {
        sgLuaKeepLastState = L;
        sgLuaKeepLastWatch = *slot;
    }
    return *slot;
}


// The last use of the value is over: back into Lua's collection when it is Lua's.
void sgLuaLetGo(lua_State *L, SgLuaKeepWatch *watch, const void *value)
{
    SG_LUA_STACK(L, 0);
    SgLuaKeptValue record;
    if (!watch->dropUse(value, &record))
        return;
    // Handed back whole: out of the keeper's record, and Lua's to collect again.
    const SgLuaRecording recording(L);
    // Lent, it was held for its holders alone: none is left.
    if (record.collectable && sgLuaMarkedLent(L, value))
        sgLuaClearHeld(L, value);
    sgLuaPushRegistryTable(L, kSgLuaKeptKey);
    lua_pushlightuserdata(L, const_cast<void *>(value));
    lua_rawget(L, -2);
    // A value that an owner took meanwhile is the owner's. The metatable is pushed only when the
    // value is still Lua's to collect, and popped on every path.
    if (record.collectable && lua_isuserdata(L, -1) && !sgLuaMarkedHeld(L, value) && lua_getmetatable(L, -1)) {
        sgLuaPushCollected(L);
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, const_cast<void *>(value));
            lua_pushvalue(L, -3);
            lua_rawset(L, -3);
        }
        lua_pop(L, 2);
    }
    lua_pop(L, 1);
    lua_pushlightuserdata(L, const_cast<void *>(value));
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

} // namespace

// tolua++'s own functions are called in parentheses: the binding's macros of the same names
// (sgLuaPackage.h) would make them these functions again in a batch that saw them.
int sgLuaIsUserType(lua_State *L, int lo, const char *type, int def, tolua_Error *err)
{
    SG_LUA_STACK(L, 0);
    SgLuaKeepWatch *watch = lo > 0 && lua_type(L, lo) == LUA_TUSERDATA ? sgLuaKeepWatch(L, false) : nullptr;
    if (!watch || !lua_getmetatable(L, lo))
        return (tolua_isusertype)(L, lo, type, def, err);
    const void *metatable = lua_topointer(L, -1);
    SgLuaKeepWatch::TypeAnswer &known = watch->m_isType[SgLuaKeepWatch::typeSlot(metatable, type)];
    if (known.metatable == metatable && known.type == type) {
        lua_pop(L, 1);
        if (known.yes)
            return 1;
        // As tolua++ tells a refusal.
        err->index = lo;
        err->array = 0;
        err->type = type;
        return 0;
    }
    // Only a class metatable (tolua++ keeps registry[metatable] = its name) is remembered.
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool isClass = lua_type(L, -1) == LUA_TSTRING;
    lua_pop(L, 1);
    const int answer = (tolua_isusertype)(L, lo, type, def, err);
    if (isClass) {
        known.metatable = metatable;
        known.type = type;
        known.yes = answer != 0;
    }
    return answer;
}

void sgLuaForgetTypeAnswers(lua_State *L, bool prepare)
{
    SG_LUA_STACK(L, 0);
    if (SgLuaKeepWatch *watch = sgLuaKeepWatch(L, prepare)) {
        watch->forgetTypeAnswers();
        for (const auto &refs : watch->m_classRefs) {
            luaL_unref(L, LUA_REGISTRYINDEX, refs.second.metatable);
            luaL_unref(L, LUA_REGISTRYINDEX, refs.second.boxes);
        }
        watch->m_classRefs.clear();
    }
}

namespace {
template<class T> void sgLuaMarkSeen(void *object)
{
    static_cast<T *>(object)->luaSeen.seen = true;
}

template<> void sgLuaMarkSeen<SgColorGradient>(void *object)
{
    static_cast<SgColorGradient *>(object)->markLuaSeen();
}

// How an object pushed as type is marked seen: the value classes an owner frees without Lua's
// knowing (sgLuaSeen.h); null for the others (toolkit objects and sources are watched).
void (*sgLuaSeenMarker(const char *type))(void *)
{
    if (!type)
        return nullptr;
    if (std::strncmp(type, "const ", 6) == 0)
        type += 6;
    static const std::pair<const char *, void (*)(void *)> kValues[] = {
        {"SgPen", &sgLuaMarkSeen<SgPen>},
        {"SgBrush", &sgLuaMarkSeen<SgBrush>},
        {"SgFont", &sgLuaMarkSeen<SgFont>},
        {"SgStyle", &sgLuaMarkSeen<SgStyle>},
        {"SgMarkStyle", &sgLuaMarkSeen<SgMarkStyle>},
        {"SgColorGradient", &sgLuaMarkSeen<SgColorGradient>},
        {"SgPattern", &sgLuaMarkSeen<SgPattern>},
        {"SgPalette", &sgLuaMarkSeen<SgPalette>},
        {"SgLineSeriesFillObjectStyler", &sgLuaMarkSeen<SgLineSeriesFillObjectStyler>},
        {"SgLineSeriesFillObjectColorStyler", &sgLuaMarkSeen<SgLineSeriesFillObjectColorStyler>},
        {"SglLitoLineSeriesFillObjectStyler", &sgLuaMarkSeen<SglLitoLineSeriesFillObjectStyler>},
    };
    for (const auto &value : kValues)
        if (std::strcmp(type, value.first) == 0)
            return value.second;
    return nullptr;
}

// The references of the type's class metatable and userdata table, made on first use; null when
// the type has no class metatable (or the references cannot be made).
const SgLuaKeepWatch::ClassRefs *sgLuaClassRefs(lua_State *L, SgLuaKeepWatch *watch, const char *type)
{
    SG_LUA_STACK(L, 0);
    const auto known = watch->m_classRefs.find(type);
    if (known != watch->m_classRefs.end())
        return &known->second;
    if (!lua_checkstack(L, 4))
        return nullptr;
    // Where tolua++ finds them: registry[type], its "tolua_ubox" or the registry's.
    luaL_getmetatable(L, type);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return nullptr;
    }
    lua_pushliteral(L, "tolua_ubox");
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, LUA_REGISTRYINDEX);
    }
    if (!lua_istable(L, -1)) {
        lua_pop(L, 2);
        return nullptr;
    }
    SgLuaKeepWatch::ClassRefs refs;
    refs.markSeen = sgLuaSeenMarker(type);
    // A value's end clears its userdata from this table.
    if (refs.markSeen)
        watch->noteValueBoxes(L, -1);
    refs.boxes = luaL_ref(L, LUA_REGISTRYINDEX);
    refs.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
    try {
        return &watch->m_classRefs.emplace(type, refs).first->second;
    } catch (...) {
        luaL_unref(L, LUA_REGISTRYINDEX, refs.metatable);
        luaL_unref(L, LUA_REGISTRYINDEX, refs.boxes);
        return nullptr;
    }
}

// Whether tolua++ leaves a userdata of the class metatable at the top as it is when it is pushed
// as type (registry.tolua_super[metatable][type]); the metatable is popped.
bool sgLuaKeepsClass(lua_State *L, SgLuaKeepWatch *watch, const char *type)
{
    SG_LUA_STACK(L, -1);
    const void *metatable = lua_topointer(L, -1);
    SgLuaKeepWatch::TypeAnswer &known = watch->m_keepsClass[SgLuaKeepWatch::typeSlot(metatable, type)];
    if (known.metatable == metatable && known.type == type) {
        lua_pop(L, 1);
        return known.yes;
    }
    const int at = lua_gettop(L);
    lua_pushliteral(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool keeps = false;
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, at);
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            lua_pushstring(L, type);
            lua_rawget(L, -2);
            keeps = lua_toboolean(L, -1) == 1;
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    // Only a class metatable (registry[metatable] is its name) is remembered.
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool isClass = lua_type(L, -1) == LUA_TSTRING;
    lua_pop(L, 1);
    if (isClass) {
        known.metatable = metatable;
        known.type = type;
        known.yes = keeps;
    }
    return keeps;
}
} // namespace

SgLuaPushMark sgLuaMarkPushes(lua_State *L)
{
    SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false);
    if (!watch)
        return SgLuaPushMark{nullptr, 0, 0};
    return SgLuaPushMark{watch, watch->m_pushes, ++watch->m_guards};
}

bool sgLuaMadeSince(lua_State *L, int index, const SgLuaPushMark &mark)
{
    const SgLuaKeepWatch *watch = mark.watch ? sgLuaKeepWatch(L, false) : nullptr;
    return watch && watch == mark.watch && watch->m_guards == mark.guards && watch->m_pushes == mark.pushes + 1
        && watch->m_madeAt == watch->m_pushes && watch->m_made && lua_type(L, index) == LUA_TUSERDATA
        && lua_topointer(L, index) == watch->m_made;
}

namespace {
void sgLuaPushUserTypeUnrefused(lua_State *L, void *value, const char *type);
} // namespace

// The push is never refused: a constructor's object exists by then (charged to the cap, the
// push's allocation would be refused), and lost with the push it would belong to nobody at all.
void sgLuaPushUserType(lua_State *L, void *value, const char *type)
{
    LuaEnv::beginUnrefusedAllocations(L);
    sgLuaPushUserTypeUnrefused(L, value, type);
    LuaEnv::endUnrefusedAllocations(L);
}

namespace {
void sgLuaPushUserTypeUnrefused(lua_State *L, void *value, const char *type)
{
    SG_LUA_STACK(L, 1);
    SgLuaKeepWatch *watch = value ? sgLuaKeepWatch(L, false) : nullptr;
    // A value's end must find its userdata: its first push makes the watch.
    if (!watch && value && sgLuaSeenMarker(type))
        watch = sgLuaKeepWatch(L, true);
    const SgLuaKeepWatch::ClassRefs *refs = watch ? sgLuaClassRefs(L, watch, type) : nullptr;
    if (!refs) {
        if (watch)
            ++watch->m_pushes;
        (tolua_pushusertype)(L, value, type);
        return;
    }
    ++watch->m_pushes;
    if (refs->markSeen)
        refs->markSeen(value);
    // tolua++'s steps, with the class's tables found by reference.
    lua_rawgeti(L, LUA_REGISTRYINDEX, refs->metatable); // mt
    lua_rawgeti(L, LUA_REGISTRYINDEX, refs->boxes);     // mt ubox
    lua_pushlightuserdata(L, value);
    lua_rawget(L, -2); // mt ubox ubox[value]
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushlightuserdata(L, value);
        // The script's own until an owner takes it, whatever became of its first userdata (the
        // records outlive a collected one): a getter's userdata of it is as free as that one.
        const unsigned marks = watch->recorded(value) ? unsigned(SgLuaBoxFree) : 0u;
        *static_cast<SgLuaBox *>(lua_newuserdata(L, sizeof(SgLuaBox))) = SgLuaBox{value, kSgLuaBoxTag, marks}; // mt ubox key new
        lua_pushvalue(L, -1);
        lua_insert(L, -4); // mt new ubox key new
        lua_rawset(L, -3); // mt new ubox
        lua_pop(L, 1);     // mt new
        lua_pushvalue(L, -2);
        lua_setmetatable(L, -2);
        lua_pushvalue(L, TOLUA_NOPEER);
        lua_setfenv(L, -2);
        watch->m_made = lua_topointer(L, -1);
        watch->m_madeAt = watch->m_pushes;
    } else {
        lua_remove(L, -2); // mt ubox[value]
        watch->m_found = lua_topointer(L, -1);
        watch->m_foundAt = watch->m_pushes;
        // A userdata of a class that is the type or derives from it stays; any other takes the
        // type's metatable.
        if (!lua_getmetatable(L, -1) || !sgLuaKeepsClass(L, watch, type)) {
            lua_pushvalue(L, -2);
            lua_setmetatable(L, -2);
        }
    }
    lua_remove(L, -2);
}
} // namespace

void sgLuaValueGone(const void *object)
{
    // Nothing valueGone does ends an object or makes a watch.
    const std::lock_guard<std::mutex> lock(sgLuaOpenWatchesLock());
    for (SgLuaKeepWatch *watch : sgLuaOpenWatches())
        watch->valueGone(object);
}

void sgLuaSettleKept(lua_State *L)
{
    SG_LUA_STACK(L, 0);
    SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false);
    if (!watch)
        return;
    for (const void *value : watch->takeGone())
        sgLuaLetGo(L, watch, value);
}

bool sgLuaPushFoundOld(lua_State *L, int index)
{
    const SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false);
    return watch && watch->m_found && watch->m_foundAt == watch->m_pushes && lua_type(L, index) == LUA_TUSERDATA
        && lua_topointer(L, index) == watch->m_found;
}

void sgLuaFreshObject(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    sgLuaClearHeld(L, object);
    sgLuaForgetPartAt(L, object);
    // Whatever userdata still holds the address named an object that went: the new object gets
    // its own. The classes pushed so far share a few tables of userdata by address.
    SgLuaKeepWatch *watch = object ? sgLuaKeepWatch(L, false) : nullptr;
    if (!watch || !lua_checkstack(L, 4))
        return;
    const int top = lua_gettop(L);
    for (const auto &refs : watch->m_classRefs) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, refs.second.boxes);
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, const_cast<void *>(object));
            lua_rawget(L, -2);
            if (lua_type(L, -1) == LUA_TUSERDATA)
                sgLuaForgetStaleAt(L, -1);
        }
        lua_settop(L, top);
    }
}

void sgLuaHostOwns(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    if (!object)
        return;
    sgLuaMarkHeld(L, object);
    if (SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false))
        watch->disown(object);
}

bool sgLuaKeptFor(lua_State *L, const void *value)
{
    SG_LUA_STACK(L, 0);
    const SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false);
    return watch && value && watch->kept(value);
}

void sgLuaDropKept(lua_State *L, const void *value)
{
    SG_LUA_STACK(L, 0);
    SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false);
    if (!watch || !value)
        return;
    for (const auto &keeper : watch->takeKeepers(value)) {
        if (keeper.second)
            keeper.second(keeper.first);
        sgLuaLetGo(L, watch, value);
    }
}

void sgLuaKeepFor(lua_State *L, SgObserver *keeper, int slot, int index, void (*destroy)(void *), SgLuaDrop drop)
{
    SG_LUA_STACK(L, 0);
    if (!keeper)
        return;
    const SgLuaRecording recording(L);
    SgLuaKeepWatch *watch = sgLuaKeepWatch(L, true);
    sgLuaSettleKept(L);
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    void *value = index != 0 && lua_isuserdata(L, index) ? *static_cast<void **>(lua_touserdata(L, index)) : nullptr;
    if (value) {
        bool collectable = false;
        // Out of Lua's collection while kept.
        sgLuaPushCollected(L);
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, value);
            lua_rawget(L, -2);
            collectable = !lua_isnil(L, -1);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        const bool madeForNobody = !collectable && sgLuaIsFree(L, index) && !sgLuaMarkedHeld(L, value);
        // Kept, the value is the keepers' until they let it go.
        watch->unrecord(value);
        if (!watch->addUse(value, collectable || madeForNobody, destroy)) {
            sgLuaReleaseOwnership(L, value);
            sgLuaPushRegistryTable(L, kSgLuaKeptKey);
            lua_pushlightuserdata(L, value);
            lua_pushvalue(L, index);
            lua_rawset(L, -3);
            lua_pop(L, 1);
        }
    }
    if (const void *old = watch->set(keeper, slot, value, drop))
        sgLuaLetGo(L, watch, old);
}

namespace {
const char *const sgLuaWatchRoots[] = {"SgObject", "SgDataSrc", "SgScale", "SgTextBox", "SgLegendItem"};

// The root class of the userdata at index (an index of sgLuaWatchRoots, or -1), cached per
// metatable (class metatables live as long as the state).
int sgLuaWatchRoot(lua_State *L, int index, SgLuaKeepWatch *watch)
{
    SG_LUA_STACK(L, 0);
    if (!lua_getmetatable(L, index))
        return -1;
    const void *metatable = lua_topointer(L, -1);
    lua_pop(L, 1);
    const auto cached = watch->m_roots.find(metatable);
    if (cached != watch->m_roots.end())
        return cached->second;
    tolua_Error error;
    int root = -1;
    for (int r = 0; r < SgLuaKeepWatch::kRoots && root < 0; ++r) {
        const std::string type = std::string("const ") + sgLuaWatchRoots[r];
        if (tolua_isusertype(L, index, type.c_str(), 0, &error))
            root = r;
    }
    watch->m_roots.emplace(metatable, root);
    return root;
}

// The observer part of an object of the root class (null for a scale that tells nobody of its
// end). Every class pushed as one of the roots has it as its first base.
SgObserver *sgLuaRootObserver(void *object, int root)
{
    switch (root) {
    case 0: return static_cast<SgObject *>(object);
    case 1: return static_cast<SgDataSrc *>(object);
    case 2: return dynamic_cast<SgObserver *>(static_cast<SgScale *>(object));
    case 3: return static_cast<SgTextBox *>(object);
    default: return static_cast<SgLegendItem *>(object);
    }
}

// The tolua++ table of the root class's userdata by address, referenced in the registry.
int sgLuaWatchUboxRef(lua_State *L, const char *root)
{
    SG_LUA_STACK(L, 0);
    luaL_getmetatable(L, root);
    if (lua_istable(L, -1)) {
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, -2);
        lua_remove(L, -2);
    }
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, LUA_REGISTRYINDEX);
    }
    return luaL_ref(L, LUA_REGISTRYINDEX);
}
} // namespace

bool sgLuaGiveWatched(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    const SgLuaRecording recording(L);
    if (!sgLuaWatchResult(L, index))
        return false;
    sgLuaKeepWatch(L, true)->give(*static_cast<void **>(lua_touserdata(L, index)));
    return true;
}

bool sgLuaGivenWatched(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    const SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false);
    return watch && object && watch->given(object);
}

bool sgLuaWatchResult(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    if (lua_type(L, index) != LUA_TUSERDATA)
        return false;
    void **slot = static_cast<void **>(lua_touserdata(L, index));
    if (!slot || !*slot)
        return false;
    const SgLuaRecording recording(L);
    SgLuaKeepWatch *watch = sgLuaKeepWatch(L, true);
    const int root = sgLuaWatchRoot(L, index, watch);
    if (root < 0)
        return false;
    SgObserver *object = sgLuaRootObserver(*slot, root);
    // A scale that tells nobody of its end is found again through its owner instead.
    if (!object)
        return false;
    if (watch->m_ubox[root] == LUA_NOREF) {
        // A root without a class table of its own (the legend item) leaves the userdata to its
        // class's table.
        if (root == 4 && lua_getmetatable(L, index)) {
            lua_pushliteral(L, "tolua_ubox");
            lua_rawget(L, -2);
            lua_remove(L, -2);
            if (lua_istable(L, -1))
                watch->m_ubox[root] = luaL_ref(L, LUA_REGISTRYINDEX);
            else
                lua_pop(L, 1);
        }
        if (watch->m_ubox[root] == LUA_NOREF)
            watch->m_ubox[root] = sgLuaWatchUboxRef(L, sgLuaWatchRoots[root]);
    }
    if (watch->m_gcRef == LUA_NOREF) {
        lua_pushliteral(L, "tolua_gc");
        lua_rawget(L, LUA_REGISTRYINDEX);
        watch->m_gcRef = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    if (root < 2)
        watch->watch(object);
    else
        watch->watch(object, *slot, root);
    return true;
}

void sgLuaRecordMade(lua_State *L, int index)
{
    SG_LUA_STACK(L, 0);
    index = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
    void **slot = lua_type(L, index) == LUA_TUSERDATA ? static_cast<void **>(lua_touserdata(L, index)) : nullptr;
    if (!slot || !*slot || !lua_getmetatable(L, index))
        return;
    const SgLuaRecording recording(L);
    // tolua++ keeps registry[metatable] = the class's name.
    lua_rawget(L, LUA_REGISTRYINDEX);
    const std::string type = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    if (type.empty())
        return;
    SgLuaKeepWatch *watch = sgLuaKeepWatch(L, true);
    SgObserver *observer = nullptr;
    // A toolkit object is watched: its end, whoever frees it, takes it out of the records.
    if (sgLuaWatchResult(L, index))
        observer = sgLuaRootObserver(*slot, sgLuaWatchRoot(L, index, watch));
    watch->record(*slot, type, observer);
}

void sgLuaForgetMade(lua_State *L, const void *object)
{
    SG_LUA_STACK(L, 0);
    if (SgLuaKeepWatch *watch = object ? sgLuaKeepWatch(L, false) : nullptr)
        watch->unrecord(object);
}

void sgLuaHoldBorrowed(lua_State *L, const void *object, int index)
{
    SG_LUA_STACK(L, 0);
    // Lua's until now (the host's sources of a display): the state's from here on.
    void **slot = object && lua_type(L, index) == LUA_TUSERDATA ? static_cast<void **>(lua_touserdata(L, index)) : nullptr;
    if (slot && *slot == object && !sgLuaRecordedMade(L, object)) {
        sgLuaPushCollected(L);
        lua_pushlightuserdata(L, const_cast<void *>(object));
        lua_rawget(L, -2);
        const bool luaOwned = !lua_isnil(L, -1);
        lua_pop(L, 2);
        if (luaOwned)
            sgLuaRecordMade(L, index);
    }
    SgLuaKeepWatch *watch = object ? sgLuaKeepWatch(L, false) : nullptr;
    SgLuaKeepWatch::Made made{};
    const bool recorded = watch && watch->find(object, &made);
    sgLuaMarkHeld(L, object);
    if (recorded) {
        const SgLuaRecording recording(L);
        made.borrowed = true;
        watch->restore(object, made);
    }
}

bool sgLuaRecordedMade(lua_State *L, const void *object)
{
    const SgLuaKeepWatch *watch = object ? sgLuaKeepWatch(L, false) : nullptr;
    return watch && watch->recorded(object);
}

namespace {
// Whether a toolkit object of its own owns the object (an area or a guideline its graphic, a
// marker its area). A group only lists its guidelines (it observes them).
bool sgLuaHeldByItsOwner(SgObserver *observer)
{
    if (const auto *area = dynamic_cast<const SgArea *>(observer))
        return area->graphic() != nullptr;
    if (const auto *guideline = dynamic_cast<const SgGuideline *>(observer))
        return guideline->graphic() != nullptr;
    if (const auto *marker = dynamic_cast<const SgAxeMarker *>(observer))
        return marker->area() != nullptr;
    return false;
}

// The state's records settled as it closes (a protected call: a push may fail).
int sgLuaSettleMade(lua_State *L)
{
    auto *watch = static_cast<SgLuaKeepWatch *>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    sgLuaSettleKept(L);
    std::vector<std::pair<SgObserver *, unsigned long>> unowned;
    for (const auto &made : watch->made()) {
        const void *object = made.first;
        // A value freed meanwhile was taken out of the records by the way it went.
        if (!watch->recorded(object))
            continue;
        SgObserver *observer = made.second.observer;
        const bool borrowed = made.second.borrowed;
        // A borrowed value is held for users that observe it: freed once they are gone. One that
        // cannot be observed stays.
        const bool held = (sgLuaMarkedHeld(L, object) && !borrowed) || (borrowed && !observer) || watch->kept(object)
            || watch->given(object) || (observer && sgLuaHeldByItsOwner(observer));
        if (held) {
            watch->unrecord(object);
            continue;
        }
        sgLuaPushUserType(L, const_cast<void *>(object), made.second.type);
        // Lua's already, or handed over, kept or reached through a getter: not the state's to free.
        const bool handedOver = sgLuaHandedOver(L, -1);
        if (!handedOver && observer) {
            unowned.emplace_back(observer, made.second.order);
        } else if (!handedOver) {
            // A value: Lua's collector frees it as the state closes, as it frees what Lua owns.
            (tolua_register_gc)(L, lua_gettop(L));
        }
        lua_pop(L, 1);
        watch->unrecord(object);
    }
    // The objects no live object uses go now; the others when their last user goes.
    watch->adopt(unowned);
    return 0;
}
} // namespace

void sgLuaFreeMadeAtClose(lua_State *L)
{
    SgLuaKeepWatch *watch = sgLuaKeepWatch(L, false);
    if (!watch)
        return;
    LuaEnv::beginUnrefusedAllocations(L);
    if (lua_cpcall(L, sgLuaSettleMade, watch) != 0)
        lua_pop(L, 1);
    LuaEnv::endUnrefusedAllocations(L);
}
