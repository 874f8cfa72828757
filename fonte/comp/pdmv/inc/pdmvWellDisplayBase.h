#ifndef PDMVWELLDISPLAYBASE_H
#define PDMVWELLDISPLAYBASE_H

#include "pdmvExport.h"

#include "pdm.h"
#include "sgObserver.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QVariantList>

#include <memory>

class LuaRef;
class PdmvDisplay;
class PdmvLuaOwnedGlobal;
class PdmvTrack;
class SgColor;
struct lua_State;

// The program's face of the well display object of the display scripts: every question about
// tracks is a call of one of its methods. Well -2 is the single-well form (no well argument);
// any other well goes to Lua first, plus one. Track positions go plus one, except the target of
// moveTrack. A failed call goes to the debug output and gives the neutral value; the Lua stack is
// always left as found. Tracks are wrapped anew on every call; a kind the factory does not know
// leaves a null wrapper in its place, which every consumer skips.
class PDMV_EXPORT PdmvWellDisplayBase : public QObject, public SgObserver
{
    Q_OBJECT

public:
    typedef QSharedPointer<PdmvTrack> SharedTrack;
    static constexpr int kSingleWell = -2;

    // The reference stays the display's. Registers "GetGradient", "CheckSharedIndexes" and
    // "CreateLineSeriesFillObject" in the display's state; they are cleared with this object.
    PdmvWellDisplayBase(LuaRef *wellDisplay, PdmvDisplay *display);
    ~PdmvWellDisplayBase() override;

    int numTracks(int well);
    SharedTrack track(int well, int i);
    QList<SharedTrack> trackList(int well, const QString &key, const QString &value);
    QList<SharedTrack> trackListByTemplate(int well, const QString &name);
    QList<SharedTrack> trackListByType(int well, int typeIndex);
    bool addTrack(int well, const QString &kind, int pos);
    void removeTrack(int well, int i);
    bool moveTrack(int well, int from, int to);
    double trackSize(int well, int i);
    bool trackAutoSize(int well, int i);
    // trackAutoSize and trackSize of the first count tracks of a well at once (false and 0 where a
    // call fails), each method looked up once; the size is asked only of tracks not sized
    // automatically.
    void trackSizes(int well, int count, QVector<double> *sizes, QVector<bool> *autoSizes);
    void setTrackSize(int well, int i, double size);
    void loadData();
    void setTitle(int well, const QString &title);
    void setDisplayColor(SgColor *color);
    void setHeaderColor(int well, SgColor *color);
    bool showWellName(int well);
    void setShowWellName(int well, bool show);
    // The curve leaves every log track that shows it (each dimension of a multi-dimensional
    // curve), then the host lays out and redraws. Tracks of the other kinds keep their curves.
    void curveRemoved(int well, const PdmSharedCurve &curve);

    PdmvDisplay *display() const { return m_display; }
    LuaRef *wellDisplay() const { return m_wellDisplay; }

private:
    // Calls the method (with the well first unless single) and leaves its results on the stack;
    // the caller's guard restores the top. A colour, when given, goes last.
    bool call(int well, const char *method, const QVariantList &args, int results, const SgColor *color = nullptr);
    // Calls the method pushed at function (its object above it) for a track; one result on the stack.
    bool callTrackMethod(int function, int well, int i);
    static int getGradient(lua_State *L);
    static int checkSharedIndexes(lua_State *L);
    static int createLineSeriesFillObject(lua_State *L);

    LuaRef *m_wellDisplay;
    PdmvDisplay *m_display;
    OwnedPtr<PdmvLuaOwnedGlobal> m_getGradient;
    OwnedPtr<PdmvLuaOwnedGlobal> m_checkSharedIndexes;
    OwnedPtr<PdmvLuaOwnedGlobal> m_createFill;
};

#endif
