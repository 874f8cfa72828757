#ifndef PDMVMULTIWELLSTATEREADING_H
#define PDMVMULTIWELLSTATEREADING_H
// One reading of a multi-well display state (PdmvMultiWellStateReader's files only): the keys of
// the current well and track, and the setters of the Lua table on top of the host's stack.

#include "pdmvMultiWellStateReader.h"
#include "pdmvToolkitLua.h"
#include "pdmvToolkitPool.h"

#include "sgColor.h"
#include "unit.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPen>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QVariant>

#include <lua.hpp>

#include <vector>

struct lua_State;
class QColor;
class PdmvToolkitPool;
class SgFont;

class PdmvMultiWellStateReading
{
public:
    PdmvMultiWellStateReading(PdmvGraphic *host, const QVariantMap &state,
                              const PdmvMultiWellStateReader::Input &input);

    // The display table and out, as PdmvMultiWellStateReader::read says.
    bool readDisplay(const LuaRef &display, PdmvMultiWellStateReader::Output *out);
    // The red, green and blue of a colour (the toolkit's colours are opaque).
    static SgColor toSgColor(const QColor &color);

private:
    void readWell(int number, const PdmSharedWell &well);
    void readTrack();
    void readDepthTrack();
    void readSubtitle();
    void readCommonKeys();
    // Log tracks.
    void readLogTrack();
    void readAxes();
    void readLogCurves();
    void readFillInfo(const QString &curveKey, const QStringList &trackCurveIds);
    void readGrids();
    // Class and image tracks.
    void readLithologyTrack();
    void readColumnTrack(bool layers);
    void readImageTrack();

    // Keys of the current track ("well3_track2_" + name). Looked up by name among the track's
    // own keys, gathered once per track: a search of the whole map per key cost more than the
    // track's reading itself.
    QString key(const QString &name) const { return m_trackPrefix + name; }
    QVariant value(const QString &name) const
    {
        const QVariant *found = m_trackKeys.value(QStringView(name));
        return found ? *found : QVariant();
    }
    bool has(const QString &name) const { return m_trackKeys.contains(QStringView(name)); }
    // Gathers the keys of m_trackPrefix from first, the map's first key not before it.
    void gatherTrackKeys(QVariantMap::const_iterator first);
    // A count of the current track, capped.
    int count(const QString &name) const;

    // Fields of the table on top of the stack.
    void setNumber(const char *field, double value);
    void setBool(const char *field, bool value);
    void setText(const char *field, const QString &value);
    // The object goes to the pool and into the field as borrowed userdata of type.
    template <class T>
    void setToolkit(const char *field, T *object, const void *part, const char *type);
    void setColor(const char *field, const QVariant &stored);
    void setFont(const char *field, const QVariant &font, const QVariant &color, double angle);
    void setPen(const char *field, const QVariant &stored);

    PdmvGraphic *m_host;
    lua_State *m_lua;
    PdmvToolkitPool *m_pool;
    const QVariantMap &m_state;
    const PdmvMultiWellStateReader::Input &m_input;
    // The well of the current number, and the keys' prefixes.
    PdmSharedWell m_well;
    QString m_wellPrefix;
    QString m_trackPrefix;
    // The current track's values by their names after m_trackPrefix (views into the map's keys).
    QHash<QStringView, const QVariant *> m_trackKeys;
    // The pens, fonts and colours decoded, by their stored blobs.
    QHash<QByteArray, QPen> m_pens;
    QHash<QByteArray, QFont> m_fonts;
    QHash<QByteArray, QColor> m_colors;
    // The unit a source over index shows its depths in: the display's, when the index's unit
    // converts to it; else none (the source keeps its index's unit).
    Unit shownUnit(const PdmSharedIndex &index) const;

    // The display's depth unit: the state's, else the x unit of the first log curve read. Every
    // source shows its depths in it; the image limits are asked in it.
    Unit m_workUnit;
    PdmDepthVisualizationMode m_workDatum;
};

// Used by every reader file: defined here so each unity chunk has it.
template <class T>
void PdmvMultiWellStateReading::setToolkit(const char *field, T *object, const void *part, const char *type)
{
    m_pool->adopt(object);
    pdmvPushToolkit(m_lua, part, type);
    lua_setfield(m_lua, -2, field);
}

#endif
