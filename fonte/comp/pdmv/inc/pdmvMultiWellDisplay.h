#ifndef PDMVMULTIWELLDISPLAY_H
#define PDMVMULTIWELLDISPLAY_H

#include "pdmvDisplay.h"
#include "pdmvFixedHeader.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "platformOwnedPtr.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class PdmDataManager;
class PdmWellDatumWatcher;
class PdmfmImageManager;
class SgPolygon;
class Unit;
class PdmProject;
class PdmvDatumOverlay;
class PdmvDisplayOverlayManager;
class PdmvLuaOwnedGlobal;
class PdmvMasterAxeLimitsCalculator;
class PdmvMultiWellPositionAxe;
class OGRSpatialReference;
class SgPen;
struct lua_State;
class PdmvImageTrack;
class PdmvTrack;
class PdmvWellDisplayBase;
class PdmvTaskWellDisplay;
class PdmvWellTaskManager;
class pdmvTaskWellTip;
class SgArea;
class SgAxe;
class SgGuideline;
class SgPlotArea;
class QTextStream;

// The multi-well correlation display: the wells side by side, each a row of tracks of the
// display script's multi-well object, on one master axis. Each well draws on an axis of its own
// that follows the master axis with an offset: the vertical datum (flattening) sets the offsets so
// that the wells' datum depths line up with the base well's. Track columns count from 0 inside
// their well; wells count from 0.
class PDMV_EXPORT PdmvMultiWellDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    typedef QSharedPointer<PdmvTrack> SharedTrack;

    // For doubles of the framework: no wells, no axes.
    PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context);
    // Takes ownership of the table (the object "MultiDisplay" returned) made for these wells.
    PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, const QList<PdmSharedWell> &wells,
                         PdmProject *project, PdmDataManager *dataManager,
                         const QList<PdmSharedSection> &sections = {});
    ~PdmvMultiWellDisplay() override;

    // The vertical index axis shared by the wells.
    virtual SgAxe *masterAxe() const;
    // "extendedMasterAxe": the master axis stretched over headers and margins.
    virtual SgAxe *extendedMasterAxe() const;
    // "extendedHMasterAxe": the position axis of the wells.
    virtual SgAxe *extendedHMasterAxe() const;

    // The wells and their tracks as the track task sees them; none until the display has wells.
    virtual int numWells() const;
    virtual QList<SharedTrack> trackListByTemplate(int well, const QString &name);
    virtual SgArea *wellHeaderArea(int well) const;
    virtual void setSelectedTrack(int track);
    virtual void setSelectedWell(int well);
    virtual PdmvDisplayOverlayManager *overlayManager() const;

    const QList<PdmSharedWell> &wellList() const { return m_wells; }
    // Null for a position below 0 or not below the number of wells.
    PdmSharedWell well(int i) const;
    int wellIndex(const PdmSharedWell &well) const;
    // -1 for a negative well.
    int numTracks(int well);
    // -1 for a negative well; setTrackSize does nothing when either index is negative.
    double trackSize(int well, int column);
    void setTrackSize(int well, int column, double size);
    // False for a negative well.
    bool showWellName(int well);
    // Hiding the name of the selected well while its header (track -1) is selected clears the
    // selection; the graphic is laid out again.
    void setShowWellName(int well, bool show);
    // The track-selection task leaves its selection mark; nothing without that task.
    void removeTrackSelection();
    int selectedTrack() const { return m_selectedTrack; }
    int selectedWell() const { return m_selectedWell; }
    SharedTrack track(int well, int column);
    QList<SharedTrack> trackListByType(int well, int type);
    // Kind names of the display script ("LogTrack", "DepthTrack"...); false (nothing changed)
    // for a kind it cannot add or a well that does not exist.
    bool addTrack(int well, const QString &type, int pos);
    void removeTrack(int well, int column);
    // Moves by offset, clamped to the well's tracks; false when nothing moved.
    bool moveTrack(int well, int column, int offset);
    // The axis the well's tracks draw on (follows the master axis); null when none.
    SgAxe *wellAxe(int well) const;

    // Position kinds of the position axis.
    enum PositionKind { Proportional = 0, Regular = 1, User = 2 };
    // Kind name passed to and read from the script; empty outside the three kinds.
    static QString positionKindName(int kind);
    static int positionKindFromName(const QString &name);
    // The positions the script object holds ("displayPos"), and their kind ("displayPositionType",
    // regular when missing or unknown).
    int displayPositions(QList<double> *positions) const;
    void positionLimits(double *left, double *right) const;
    // Hands the positions to the script; false (nothing emitted) when it refuses or fails.
    bool setDisplayPosition(int kind, const QList<double> &positions, double left, double right);
    // The position axis: its kind, one position per well and the limits.
    PdmvMultiWellPositionAxe *positionAxe() const;
    const QList<PdmSharedSection> &sections() const { return m_sections; }

    static void regularPositions(int count, QList<double> *positions, double *left, double *right);
    // Distances measured in the project's reference (wells reprojected); one value per well.
    // The project's projection; none with GIS refused: the wells' own coordinates are then
    // measured, as those of a well that cannot be reprojected.
    std::optional<OGRSpatialReference> projectReference() const;
    void cumulativeWellDistances(const QList<PdmSharedWell> &wells, QList<double> *positions) const;
    // Path length along the sections to each display well (first visit, by identity); a well off
    // the sections continues from the previous well in a straight line (with a warning).
    void cumulativeSectionDistances(const QList<PdmSharedSection> &sections, QList<double> *positions) const;
    void wellDistancePositions(const QList<PdmSharedWell> &wells, QList<double> *positions, double *left,
                               double *right) const;
    void sectionDistancePositions(const QList<PdmSharedSection> &sections, QList<double> *positions,
                                  double *left, double *right) const;
    // Margins around the last position: 10 %, or 1 when all positions are 0.
    static void defaultMargins(const QList<double> &positions, double *left, double *right);
    // The project's reference (empty without a projection).
    OGRSpatialReference spatialReference() const;

    // Flattening: every well's datum depth is drawn at the base well's. Needs one depth per well
    // and a base among them; false when refused.
    bool setVerticalDatum(const QList<double> &depths, int baseWell);
    void clearVerticalDatum();
    const QList<double> &datumDepths() const { return m_datumDepths; }
    int baseWell() const { return m_baseWell; }
    PdmvDatumOverlay *datumOverlay() const { return m_datumOverlay; }
    // The depth of a well brought into the base well's frame; unchanged without a datum.
    double datumAlignedDepth(double depth, int well) const;
    // The marker whose depths give the datum (null: chosen by hand); it is followed, but setting
    // it does not recompute the datum.
    void setDatumMarker(const PdmSharedMarker &marker);
    // By key, through the display's marker catalogue.
    void setDatumMarker(const QString &key);
    PdmSharedMarker datumMarkerObject() const { return m_datumMarkerObject; }
    QString datumMarker() const { return m_datumMarker; }

    // Tracks of different wells that show the same data.
    typedef QPair<int, int> TrackRef;
    typedef QMap<TrackRef, QSet<TrackRef>> Correspondence;
    Correspondence trackCorrespondence();
    void updateTrackCorrespondence();
    int correspondingTrack(int sourceWell, int sourceTrack, int targetWell);
    // Curve keys of a log track: name (with " (dim)") and semantic; false for other tracks.
    struct CurveKey {
        QString name;
        PdmSharedSemantic semantic;
        bool operator==(const CurveKey &other) const { return name == other.name && semantic == other.semantic; }
    };
    static bool trackCurveKeys(PdmvTrack *track, QList<CurveKey> *keys);
    static int curveKeyDistance(const QList<CurveKey> &first, const QList<CurveKey> &second);
    bool isFreeForWell(int well, int track, int otherWell) const;
    int matchingTrackIndex(int well, PdmvTrack *track);

    // Follows the curve's meaning (the track pairs) and its removal from its group, once each.
    void curveShown(const PdmSharedCurve &curve) override;
    // Lists the areas in the graphic well by well (its plot area and title, then its tracks'), in
    // the tracks' order, as a display built anew has them: a track made or moved later was drawn
    // after the others, over their shared edges.
    void trackAreasChanged() override;

    // Takes every curve of the group out of the tracks of its well (the group's index can no
    // longer be shown on the display's master axis); nothing for a well not in the panel.
    void removeCurveGroup(const PdmSharedCurveGroup &group);

    // Depth-only tracks need a length index; shows the warning and gives false otherwise.
    bool checkDistanceIndex();
    // Where warnings go (a message box by default; tests record them).
    typedef std::function<void(const QString &title, const QString &text)> WarningSink;
    void setWarningSink(const WarningSink &sink) { m_warningSink = sink; }

    // Fixed header: the "Header" and "Subtitle" rows stay at the top of the scroll canvas while
    // the tracks scroll under them. setFixedHeader redraws; fixHeader and unfixHeader do not (the
    // image saving calls them around its off-screen drawing). The selection area, when given,
    // follows the header rows it lies on. Nothing without a toolkit graphic or a scroll canvas.
    void setFixedHeader(bool on, SgArea *selectionArea = nullptr);
    void fixHeader(SgArea *selectionArea = nullptr);
    void unfixHeader();
    bool fixedHeader() const { return m_fixedHeader && m_fixedHeader->isFixed(); }
    // The topmost guide of the fixed rows; null while the header is not fixed.
    SgGuideline *fixedHeaderGuide() const { return m_fixedHeader ? m_fixedHeader->guide() : nullptr; }
    // Canvas keys of a saved view: virtual size, scroll offsets, the zoom task's scale and scale
    // series. Restoring sets only what the map has; restoreViewState also fixes the header and
    // sets the master axis format when the map says so.
    void saveCanvasState(QVariantMap &state) const;
    void restoreCanvasState(const QVariantMap &state);
    void restoreViewState(const QVariantMap &state);
    // Lets the user choose the images of an image track and shows them; true when one was added
    // or removed. Errors go to the warning sink in one message.
    bool updateTrackImages(int well, int track);
    void removeImageScaleSeries(const QString &name);
    // The pictures the image tracks show without their scale series (a display built from a
    // saved state) get the one placing them makes.
    void addShownImageScaleSeries();
    // Where the choice of images comes from (the image manager by default; tests answer here).
    typedef std::function<QStringList(const PdmSharedWell &well, const QStringList &shown)> ImageChooser;
    void setImageChooser(const ImageChooser &chooser) { m_imageChooser = chooser; }
    void setImageManager(PdmfmImageManager *manager) { m_imageManager = manager; }
    SgPolygon *imageScaleSeries(const QString &name) const { return m_imageScaleSeries.value(name); }
    // True when the index is a length, as proportional positions and depth-only tracks need.
    bool hasDistanceIndex() const;
    void addWellLabel(int well);
    void finishWellLayout();
    void setDisplayOption(int option) { m_displayOption = option; }
    int displayOption() const { return m_displayOption; }
    void setTemplateText(const QString &text) { m_templateText = text; }
    // The cached template text; written first (base well 0, no name, no group) when empty.
    QString templateText();

    // Templates: the groups a template may belong to, key to translated label.
    static QMap<QString, QString> displayGroups();
    // Asked of the user before a template is written, never by the writer itself.
    typedef std::function<int(const QStringList &wellNames)> BaseWellChooser;
    void setBaseWellChooser(const BaseWellChooser &chooser) { m_baseWellChooser = chooser; }
    // The base well of a template: 0 for a single well, else the well chosen in a modal list
    // (0 when none is); keeps the chosen well's plot area ("wellTracks" and its number).
    int selectTemplateBaseWell();
    SgPlotArea *templateBaseArea() const { return m_templateBaseArea; }
    // groups holds, by translated label, whether the user ticked the group.
    bool writeTemplate(int baseWell, const QString &templateName, QTextStream &out, const QString &description,
                       const QString &imageTag, const QHash<QString, bool> &groups);
    bool writeTemplateToText(QString *target, int baseWell, const QString &templateName,
                             const QString &description, const QString &imageTag, const QHash<QString, bool> &groups);
    // Through a temporary file: a failed write keeps the old file and gives false with the reason.
    bool saveTemplate(int baseWell, const QString &templateName, const QString &path, const QString &description,
                      const QString &imageTag, const QHash<QString, bool> &groups, QString *message = nullptr);

    // The settings the viewer keeps beside the tracks ("fixedHeader", the datum).
    void readState(const QVariantMap &state);
    // The whole display state: display, layer settings (the viewer's layer drawing keys), datum,
    // wells and their tracks. The well at leftOut (-1: none) is left out: the datum keys then
    // follow the remaining wells (none when the base well goes) and the display's datum is
    // cleared, as the viewer rebuilds the display from the state.
    void saveState(QVariantMap &state, const QVariantMap &layerSettings, int leftOut);

    // Takes the image out of every image track that shows it; true when any did.
    bool removeImage(const QString &key);
    // The image's depths, cut and axis state read again from the image manager in every track
    // that shows it (taken away where its limits no longer compute); true when any track did.
    bool refreshImage(const QString &key);
    bool insertImage(int well, int column, const QString &key, const QString &filePath, QString *errorText);

    // What the creation hands on: the kind name, the layer and marker types shown over and
    // between the wells, the layers' transparency (76 at first) and the task manager.
    void setDisplayTypeName(const QString &name) { m_displayTypeName = name; }
    QString displayTypeName() const { return m_displayTypeName; }
    void setLayerOverVisibleTypes(const QStringList &types) { m_layerOverTypes = types; }
    void setLayerBetweenVisibleTypes(const QStringList &types) { m_layerBetweenTypes = types; }
    void setMarkerOverVisibleTypes(const QStringList &types) { m_markerOverTypes = types; }
    void setMarkerBetweenVisibleTypes(const QStringList &types) { m_markerBetweenTypes = types; }
    const QStringList &layerOverVisibleTypes() const { return m_layerOverTypes; }
    const QStringList &layerBetweenVisibleTypes() const { return m_layerBetweenTypes; }
    const QStringList &markerOverVisibleTypes() const { return m_markerOverTypes; }
    const QStringList &markerBetweenVisibleTypes() const { return m_markerBetweenTypes; }
    void setLayerTransparency(int value) { m_layerTransparency = value; }
    int layerTransparency() const { return m_layerTransparency; }
    void setTaskManager(PdmvWellTaskManager *tasks) { m_taskManager = tasks; }
    PdmvWellTaskManager *taskManager() const { return m_taskManager; }
    // The value format of the master axis in the tip task; nothing without that task.
    void setMasterAxeFormat(const QString &format);
    QString masterAxeFormat() const;
    // The same format under the name the configuration dialogs use.
    QString currentWellTipText() const { return masterAxeFormat(); }
    void setCurrentWellTipText(const QString &format) { setMasterAxeFormat(format); }

    PdmvWellDisplayBase *base() const { return m_base.get(); }
    PdmDataManager *dataManager() const { return m_dataManager; }

signals:
    void datumUpdated(const QList<double> &depths, int baseWell);
    void markerUpdated(int well, SgPen *pen, bool visible);
    void multiWellPositionChanged();
    void wellTrackGeometryChanged(int well);
    void actionAdded(const QString &name);

public slots:
    void resetTemporaryTemplateStr();
    void updateMarkerDatumDepths();
    void markerRemoved(const QString &key);
    void curveSemanticChanged();
    void wellNameChanged();
    void curveRemoved(int well, const PdmSharedCurve &curve);
    void curveRemoved(const PdmSharedCurve &curve);
    void curveGroupRemoved(const PdmCurveGroupHandle &handle);

private:
    // The tip task of the task manager (task 1), when it is one.
    pdmvTaskWellTip *tipTask() const;
    void followWellAxes();
    void initPositions();
    void registerGlobals();
    void warn(const QString &title, const QString &text);
    // Shows the named picture in the image track at (well, column) between its limits, with its
    // record's cut and horizontal log state, the track as wide as the picture; false with the
    // reason (badLimits set when the limits failed). True with a reason: shown whole, its cut
    // did not fit.
    bool placeImage(int well, int column, PdmvImageTrack *image, const QString &name, const QString &path,
                    QString *reason, bool *badLimits);
    // The picture's depths in the display's index unit and datum; false with the reason.
    QString imageTitle(const QString &imageId) const;
    bool imageDepths(const QString &name, double *top, double *bottom, Unit *unit, QString *reason) const;
    // The picture's depths as a series of the master axis, whose limits then reach them.
    void addImageScaleSeries(const QString &name, double top, double bottom, const Unit &unit);
    // The script's callbacks: each checks its arguments and never raises.
    static int luaDisplayChanged(lua_State *L);
    static int luaGetDataSrc(lua_State *L);
    static int luaDatumChanged(lua_State *L);
    static int luaMarkerChanged(lua_State *L);
    static int luaSetAxePosParameters(lua_State *L);
    static int luaWellPositionChanged(lua_State *L);

    QList<PdmSharedWell> m_wells;
    QList<PdmSharedSection> m_sections;
    PdmProject *m_project = nullptr;
    PdmDataManager *m_dataManager = nullptr;
    OwnedPtr<PdmvWellDisplayBase> m_base;
    OwnedPtr<PdmvDisplayOverlayManager> m_overlayManager;
    OwnedPtr<PdmvMasterAxeLimitsCalculator> m_calculator;
    SgAxe *m_masterAxe = nullptr;
    SgAxe *m_extendedMasterAxe = nullptr;
    SgAxe *m_extendedHMasterAxe = nullptr;
    SgPlotArea *m_generalPlotArea = nullptr;
    PdmvDatumOverlay *m_datumOverlay = nullptr;
    QList<double> m_datumDepths;
    int m_baseWell = -1;
    QString m_datumMarker;
    PdmSharedMarker m_datumMarkerObject;
    QList<QMetaObject::Connection> m_datumMarkerConnections;
    // While a marker sets the datum: one per well, the datum follows the datum of its logs.
    QList<PdmWellDatumWatcher *> m_datumMarkerWatchers;
    Correspondence m_correspondence;
    WarningSink m_warningSink;
    std::vector<OwnedPtr<PdmvLuaOwnedGlobal>> m_globals;
    OwnedPtr<PdmvFixedHeader> m_fixedHeader;
    QMap<QString, SgPolygon *> m_imageScaleSeries;
    ImageChooser m_imageChooser;
    PdmfmImageManager *m_imageManager = nullptr;
    void trackAddedWhileFixed(int well, int column);
    PdmvTaskWellDisplay *trackSelectionTask() const;
    int m_selectedTrack = -1;
    int m_selectedWell = -1;
    int m_displayOption = 0;
    QString m_templateText;
    QString m_displayTypeName;
    QStringList m_layerOverTypes, m_layerBetweenTypes, m_markerOverTypes, m_markerBetweenTypes;
    int m_layerTransparency = 76;
    // The graphic owns it (and outlives the display in their session).
    PdmvWellTaskManager *m_taskManager = nullptr;
    BaseWellChooser m_baseWellChooser;
    SgPlotArea *m_templateBaseArea = nullptr;
};

#endif
