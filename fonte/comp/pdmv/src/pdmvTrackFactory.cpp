/*
 * Builds tracks by looking up a creator under a string key. The map, the key order and the owned
 * creators share one function-local static table, built on first use, so creators can be
 * registered from static initialisers in whatever order those run.
 */
#include "pdmvTrackFactory.h"

#include "callStack.h"
#include "luaRef.h"
#include "pdmvTrack.h"

#include <QStringList>

namespace {
// The creators live until the process ends.
struct PdmvTrackFactoryTable
{
    QMap<QString, PdmvTrackFactory::FactoryCreatorBase *> creators;
    QStringList order;
    // Owns the creators. One whose key is registered again drops out of the map but stays here
    // until the table is destroyed, so the same pointer must not be added twice.
    QList<PdmvTrackFactory::FactoryCreatorBase *> all;
    ~PdmvTrackFactoryTable() { qDeleteAll(all); }
};

PdmvTrackFactoryTable &pdmvTrackFactoryTable()
{
    static PdmvTrackFactoryTable table;
    return table;
}
} // namespace

PdmvTrackFactory::FactoryCreatorBase::~FactoryCreatorBase() = default;

QMap<QString, PdmvTrackFactory::FactoryCreatorBase *> &PdmvTrackFactory::registry()
{
    CALL_STACK_SCOPE("PdmvTrackFactory::registry");
    return pdmvTrackFactoryTable().creators;
}

void PdmvTrackFactory::addCreator(const QString &key, FactoryCreatorBase *creator)
{
    CALL_STACK_SCOPE("PdmvTrackFactory::addCreator");
    PdmvTrackFactoryTable &table = pdmvTrackFactoryTable();
    table.creators.insert(key, creator);
    table.all.append(creator);
    // Registering a key again moves it to the end: A, B, A gives B, A.
    table.order.removeAll(key);
    table.order.append(key);
}

PdmvTrack *PdmvTrackFactory::create(const QString &key, PdmvDisplay *display, LuaRef *track)
{
    CALL_STACK_SCOPE("PdmvTrackFactory::create");
    FactoryCreatorBase *creator = registry().value(key);
    if (!creator) {
        // The reference is the factory's either way.
        delete track;
        return nullptr;
    }
    return creator->create(display, track);
}

bool PdmvTrackFactory::isRegistered(const QString &key)
{
    CALL_STACK_SCOPE("PdmvTrackFactory::isRegistered");
    return registry().contains(key);
}

QStringList PdmvTrackFactory::keys()
{
    CALL_STACK_SCOPE("PdmvTrackFactory::keys");
    return pdmvTrackFactoryTable().order;
}
