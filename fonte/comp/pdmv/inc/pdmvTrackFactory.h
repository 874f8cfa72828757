#ifndef PDMVTRACKFACTORY_H
#define PDMVTRACKFACTORY_H

#include "pdmvExport.h"

#include <QMap>
#include <QString>

class LuaRef;
class PdmvDisplay;
class PdmvTrack;

// Makes the track wrapper of a kind key ("depth", "log", ...). One process-wide table of creators,
// filled at start-up; the creators live until the process ends.
class PDMV_EXPORT PdmvTrackFactory
{
public:
    class PDMV_EXPORT FactoryCreatorBase
    {
    public:
        virtual ~FactoryCreatorBase();
        virtual PdmvTrack *create(PdmvDisplay *display, LuaRef *track) = 0;
    };

    template <class Track>
    class FactoryCreator : public FactoryCreatorBase
    {
    public:
        PdmvTrack *create(PdmvDisplay *display, LuaRef *track) override { return new Track(display, track); }
    };

    static QMap<QString, FactoryCreatorBase *> &registry();

    // A later registration of the same key replaces the creator (the old one stays alive).
    template <class Track>
    static void registerCreator(const QString &key)
    {
        addCreator(key, new FactoryCreator<Track>);
    }
    static void addCreator(const QString &key, FactoryCreatorBase *creator);

    // Null for a key nobody registered. The reference always passes to the factory (to the track,
    // or deleted); the caller owns the track.
    static PdmvTrack *create(const QString &key, PdmvDisplay *display, LuaRef *track);
    static bool isRegistered(const QString &key);
    // The keys in registration order.
    static QStringList keys();
};

#endif
