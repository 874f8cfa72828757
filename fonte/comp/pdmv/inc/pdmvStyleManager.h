#ifndef PDMVSTYLEMANAGER_H
#define PDMVSTYLEMANAGER_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmStyle.h"
#include "pdmWell.h"
#include "unit.h"
#include "platformOwnedPtr.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class LuaRef;
class PdmDataManager;
class PdmLayerManager;
class PdmfmImageManager;
class PdmvDisplay;
class PdmvImageLimitsSource;
class PdmvLogDataSrc;
class PdmvLuaOwnedGlobal;
class PdmvStyleCurveStyle;
class PdmvStyleIndexStyle;
class PdmvTrack;
class SgAxe;
class SgSeries;
struct lua_State;

// The link between the styles the model keeps for curves and indexes and the series and axes the
// display scripts build. The scripts say which series shows which curve in which track
// ("StyleManagerAttach") and which value a template or the user chose ("StyleManagerSetStyle");
// from then on every change of a style, whatever its level, reaches the drawing through the
// bindings, which follow their style objects. One curve binding per curve and track, one index
// binding per index and display.
class PDMV_EXPORT PdmvStyleManager : public QObject
{
    Q_OBJECT

public:
    // (object identity, key text), ordered by identity then text.
    typedef QPair<quint32, QString> BindingKey;
    typedef QSharedPointer<PdmvTrack> SharedTrack;
    typedef QMap<int, QVariant> StyleValues;
    // What a display template gave one curve entry ("style" = {curve = ..., index = ...}), by the
    // data source its reader made for the entry.
    struct TemplateStyle
    {
        StyleValues curve;
        StyleValues index;
    };
    typedef QHash<const PdmvLogDataSrc *, TemplateStyle> TemplateStyles;

    // The longest Base64 text a style table value may have; longer ones are dropped.
    static constexpr int MaxStyleValueText = 64 * 1024;

    // Takes ownership of the reference; registers "StyleManagerAttach" and "StyleManagerSetStyle"
    // in its Lua state (cleared again with the manager) and calls the Lua object's "init" once
    // (a failure goes to the debug output).
    PdmvStyleManager(PdmvDisplay *display, LuaRef *styleManager, PdmLayerManager *layerManager,
                     PdmfmImageManager *imageManager);
    ~PdmvStyleManager() override;

    void attach(const PdmSharedCurve &curve, const QString &curveKey, const PdmSharedIndex &index,
                const QString &indexKey, const StyleValues &curveValues, const StyleValues &indexValues);
    // keepShownAxes: a new binding first keeps what the curve's axes show of their own
    // (PdmvStyleCurveStyle::keepShownAxe).
    void attachCurve(const PdmSharedCurve &curve, const QString &key, const StyleValues &values,
                     bool keepShownAxes = false);
    void attachIndex(const PdmSharedIndex &index, const QString &key, const StyleValues &values);
    // While the tracks stay as they are (a display being bound), the curve styles made take the
    // log tracks the first of them read, and the index bindings the track list read first,
    // instead of asking the script each; the depth tracks' titles are given once, when the
    // tracks are no longer fixed.
    void setTracksFixed(bool fixed);
    // Every index binding's update (of its unit and datum), as a new binding asks for.
    void updateIndexBindings();
    // The curves the script drew before the manager existed (a display is built first): each
    // curve of the log tracks given gets its binding, each of their indexes one, once. The
    // tracks stay fixed meanwhile. keepShownAxes as for attachCurve. A series drawn from a source
    // of templateStyles starts from that entry's values: its curve values for its dimension (after
    // what its axis keeps), its index values as an index attachment takes them.
    void attachShownCurves(const QList<SharedTrack> &tracks, bool keepShownAxes = false,
                           const TemplateStyles &templateStyles = TemplateStyles());
    QString displayKey() const;
    // The key every well-log display once had (none was numbered): a display's styles start from
    // what it holds until the display saves its own.
    static QString unnumberedDisplayKey();

    PdmvStyleCurveStyle *curveStyle(const PdmSharedCurve &curve, const SharedTrack &track) const;
    PdmvStyleCurveStyle *curveStyle(const PdmSharedCurve &curve, const QString &key) const;
    PdmvStyleIndexStyle *indexStyle(const PdmSharedIndex &index) const;
    // Only the tip format (attribute 21) of the series' curve; invalid otherwise.
    QVariant seriesStyleValue(int attribute, const QString &bindingKey, SgSeries *series) const;
    // Every curve style, then every index style, writes the values it holds (with its defaults)
    // into its object's attribute groups, made when missing. The state writers call it last.
    void storeStyles();
    void saveStyles() { storeStyles(); }
    // While one lives, storeStyles writes nothing: the display states the program writes for
    // itself (a second after the window moved, at the closing) leave the project as it is,
    // unmodified; the write before a save and a page saved as a view keep the styles.
    class PDMV_EXPORT StoreSuspension
    {
    public:
        StoreSuspension();
        ~StoreSuspension();
        StoreSuspension(const StoreSuspension &) = delete;
        StoreSuspension &operator=(const StoreSuspension &) = delete;
    };
    bool isIndexCompatible(const PdmSharedIndex &index) const;
    bool hasIndexStyle() const { return !m_indexStyles.isEmpty(); }
    void detachIndex(const PdmSharedIndex &index);
    void removeIndexStyle(const PdmSharedIndex &index, const QString &key);
    QMap<int, QList<SharedTrack>> trackMap() const;
    // The log tracks by id that may show the curve: a single well's, or those of the curve's own
    // well in a multi-well display (the wells number their tracks each on its own). While the
    // tracks are fixed each well's are read once.
    QMap<QString, SharedTrack> logTracksOf(const PdmSharedCurve &curve) const;
    QList<SharedTrack> tracks() const;
    // The x work unit of the first source on the index axis that has one; invalid otherwise.
    Unit indexWorkUnit() const;
    // The work datum of the first source on the index axis; as measured without one.
    PdmDepthVisualizationMode indexWorkDatum() const;
    void updateDepthTrackTitles();
    // The display's index axis: the x axis of its first track.
    SgAxe *indexAxe() const;
    // An axis's series followed by its calculated series.
    static std::vector<SgSeries *> axisSeries(SgAxe *axe);

    // A value of a display template: Base64 of a serialised variant, read with the pinned stream
    // version. Invalid unless the text is within the size cap, the stream reads cleanly to its
    // end and the value has the attribute's own type (pens, brushes, fonts and colours must
    // also hold their kind).
    static QVariant decodeStyleValue(int attribute, const QByteArray &base64);
    // The values of one field ("curve" or "index") of a style table at index; the stack is left
    // as found. Values that do not decode are left out.
    static StyleValues readStyleValues(lua_State *L, int table, const char *field);

    PdmvDisplay *display() const { return m_display; }
    LuaRef *luaObject() const { return m_styleManager; }
    PdmLayerManager *layerManager() const { return m_layerManager; }
    PdmfmImageManager *imageManager() const { return m_imageManager; }
    // Where image limits come from (not owned); none leaves images as they are.
    void setImageLimitsSource(PdmvImageLimitsSource *source) { m_imageLimits = source; }
    PdmvImageLimitsSource *imageLimitsSource() const { return m_imageLimits; }
    // Whether image limits can be asked: a limits source, else the project's images.
    bool knowsImageLimits() const { return m_imageLimits || m_imageManager; }
    // The named image's limits in unit and datum from the limits source, else from the project's
    // images; false (with the reason when one is known) when they are not found.
    bool imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &datum,
                     double *top, double *bottom, QString *message) const;
    // The data manager of the display, which the styles follow.
    PdmDataManager *dataManager() const;
    const QMap<BindingKey, PdmvStyleCurveStyle *> &curveStyles() const { return m_curveStyles; }
    const QMap<BindingKey, PdmvStyleIndexStyle *> &indexStyles() const { return m_indexStyles; }

signals:
    void indexWorkUnitChanged();
    void indexWorkDatumChanged();

private:
    // attachCurve, a new binding also taking byDimension's values, each for its own dimension.
    void bindCurve(const PdmSharedCurve &curve, const QString &key, const StyleValues &values,
                   const QMap<int, StyleValues> &byDimension, bool keepShownAxes);
    static int styleManagerAttach(lua_State *L);
    static int styleManagerSetStyle(lua_State *L);
    // The curve style of a series whose source is a curve source, with the source's dimension.
    PdmvStyleCurveStyle *seriesStyle(SgSeries *series, const QString &key, int *dimension) const;
    void setStyle(const QString &styleKey, const QString &bindingKey, lua_State *L);

    PdmvDisplay *m_display;
    LuaRef *m_styleManager;
    PdmLayerManager *m_layerManager;
    PdmfmImageManager *m_imageManager;
    PdmvImageLimitsSource *m_imageLimits = nullptr;
    QMap<BindingKey, PdmvStyleCurveStyle *> m_curveStyles;
    QMap<BindingKey, PdmvStyleIndexStyle *> m_indexStyles;
    bool m_tracksFixed = false;
    mutable QMap<int, QMap<QString, SharedTrack>> m_fixedTracks;
    mutable QMap<int, QList<SharedTrack>> m_fixedTrackMap;
    mutable bool m_fixedTrackMapRead = false;
    mutable SharedTrack m_fixedFirstTrack;
    mutable bool m_fixedFirstTrackRead = false;
    bool m_titlesPending = false;
    // Index bindings made while the tracks are fixed, whose update of every binding is owed.
    bool m_indexUpdatesPending = false;
    OwnedPtr<PdmvLuaOwnedGlobal> m_attachGlobal;
    OwnedPtr<PdmvLuaOwnedGlobal> m_setStyleGlobal;
};

#endif
