#ifndef PDMVGRAPHIC_H
#define PDMVGRAPHIC_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmvStyleManager.h"

#include <QHash>
#include <QList>
#include <QMultiMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class LithologyManagerBase;
class LuaEnv;
struct lua_State;
class LuaRef;
class PdmDataManager;
class PdmDepthVisualizationMode;
class PdmLayerManager;
class PdmMarkerManager;
class PdmfmImageManager;
class PdmvCanvas;
class PdmvDisplay;
class PdmvDisplayOverlay;
class PdmvDisplaySession;
class PdmvLuaOwnedGlobal;
class PdmvMultiCrossPlotDisplay;
class PdmvHistoDisplay;
class PdmvEventChartDisplay;
class PdmvPlotDisplay;
class PdmvMultiWellDisplay;
class PdmvScrollCanvas;
class PdmvToolkitPool;
class QtBusyProgressBar;
class PdmvWellDisplay;
class PdmWell;
class SgFont;
class SgGraphic;
class SgTaskManager;
class SgVectorDataSrc;
class Unit;

// The host of one display: the canvas that shows it, the toolkit graphic that draws it, and a Lua
// state of its own (the template sandbox with the toolkit modules) in which the display script
// builds the graphic. The script is found in the display library's folder and is trusted no
// further than any template: no io, os, package, debug or loaders; track scripts come in through
// "ConfigRequire"(name); every run has an instruction budget that raises and a memory cap.
class PDMV_EXPORT PdmvGraphic : public QObject
{
    Q_OBJECT

public:
    // The display kinds the host builds through their Lua function.
    enum DisplayKind { MultiCrossPlotKind, GeoKind, HistoKind, PlotKind, StatsKind, BoxplotKind, EventChartKind };
    // What differs between the kinds (see the building steps).
    struct KindSpec
    {
        const char *function;
        bool withLocator;
        // Task manager, canvas, display; otherwise canvas, display, task manager.
        bool tasksFirst;
        bool failureLogged;
    };
    static const KindSpec &kindSpec(DisplayKind kind);

    // Makes the display around the table (the display owns the reference).
    typedef std::function<PdmvDisplay *(PdmvGraphic *host, LuaRef *table)> DisplayMaker;
    // The kind's last step; false releases the display with the message set.
    typedef std::function<bool(PdmvDisplay *display, QString *errorText)> LastStep;
    // Makes the task manager of a new display (with or without the locator task).
    typedef std::function<SgTaskManager *(PdmvGraphic *host, bool withLocator)> TaskManagerMaker;
    // Makes the task manager of a new well display; trackMenu is false for a display without a
    // well, which then opens no track context menu.
    typedef std::function<SgTaskManager *(PdmvGraphic *host, PdmMarkerManager *markerManager,
                                          PdmvWellDisplay *display, bool trackMenu)>
        WellTaskManagerMaker;

    static constexpr qint64 kInstructionLimit = 100000000;
    static constexpr size_t kMemoryLimit = size_t(256) * 1024 * 1024;
    // A correlation's build is one run of the display script over every track asked for: its
    // budget grows by this much per track and half as much per curve of a track (what the
    // shipped script and the toolkit do for a track of one curve takes a fifth of the time and
    // half of the memory in the CI build), counted up to kMaxBudgetTracks tracks.
    static constexpr qint64 kTrackInstructions = 200000;
    static constexpr size_t kTrackMemory = size_t(512) * 1024;
    static constexpr int kMaxBudgetTracks = 20000;
    // The budget's ceiling, whatever the project: 600,000,000 instructions (30 s of processor
    // time; the shipped script's 500-well correlation takes about 5 s of it in the CI build) and
    // 1.5 GiB of memory, no more than a sixteenth of the machine's (what a run counts is about four
    // times what it holds: 460 MB counted for 120 MB resident at 200 wells); never less than the
    // state's own limits.
    static constexpr qint64 kMaxBudgetInstructions = 600000000;
    static constexpr size_t kMaxBudgetMemory = size_t(1536) * 1024 * 1024;
    // Tests lower the ceiling (0: the default's).
    static void setBudgetCeiling(qint64 instructions, size_t memory);
    // The budget of a correlation whose tracks and curves ask for shares halves of a track's, over
    // a state's own limits (0: off, stays off). capped: the ceiling cut it. widthFits: the shipped
    // script's work at that width (a fifth of a share's instructions, half of its memory, over
    // the state's own limits) is within the ceiling, so that a run ending on the budget is the
    // script's failure, not the width's.
    struct Budget
    {
        qint64 instructions = 0;
        size_t memory = 0;
        bool capped = false;
        bool widthFits = true;
    };
    static Budget correlationBudget(qint64 instructions, size_t memory, int shares);
    // A correlation's build or first load that runs past this shows a box whose "Cancelar" ends
    // it (the page stays as it was); the box is served from the script's hook at most this often.
    static constexpr int kProgressAfterMs = 1500;
    static constexpr int kProgressIntervalMs = 50;
    // Tests shorten the wait before the box (0: kProgressAfterMs's).
    static void setProgressAfter(int ms);

    explicit PdmvGraphic(PdmvCanvas *canvas);
    explicit PdmvGraphic(PdmvScrollCanvas *scrollCanvas);
    ~PdmvGraphic() override;

    // The busy bar lent by the window that shows the host: the fills of its displays report there.
    void setBusyProgress(QtBusyProgressBar *progress);
    QtBusyProgressBar *busyProgress() const;

    // Finds the script in the configuration folder, makes a new session (graphic and Lua state;
    // the previous one lives on only in a display that shares it) and runs the script. On
    // failure neither a graphic nor a state is left.
    bool loadDisplayScript(const QString &scriptName, QString *errorText);
    bool loadScript(const QString &scriptName, QString *errorText) { return loadDisplayScript(scriptName, errorText); }
    // The display gets the object of "CurrentChangeStack" (a table); false otherwise.
    bool attachChangeStack(PdmvDisplay *display, QString *errorText);
    bool attachStyleManager(PdmvDisplay *display, PdmLayerManager *layerManager, PdmfmImageManager *imageManager,
                            QString *errorText);

    // The building of every display kind: the script, the kind's function with luaArgs, a table
    // back, then the task manager, the canvas and the display in the kind's order. Null with the
    // message on failure, which leaves the host with neither graphic nor Lua state.
    PdmvDisplay *buildDisplay(DisplayKind kind, const QVariantList &luaArgs, const DisplayMaker &makeDisplay,
                              const LastStep &lastStep, QString *errorText);

    // One per kind: its Lua function with its strings, over buildDisplay. The kinds with a last
    // step take it; the display classes are the makers' to give.
    // The cross plot of the kind (PdmvMultiCrossPlotDisplay::CrossPlotType) over the managers;
    // a script table lacking one of its objects refuses the build, leaving no graphic.
    PdmvMultiCrossPlotDisplay *createMultiCrossPlotDisplay(int crossPlotType, PdmDataManager *dataManager,
                                                           PdmLayerManager *layerManager,
                                                           LithologyManagerBase *lithologyManager,
                                                           const PdmSharedProject &project, QString *errorText);
    PdmvDisplay *createGeoDisplay(const DisplayMaker &makeDisplay, QString *errorText);
    PdmvDisplay *createHistoDisplay(const QString &first, const DisplayMaker &makeDisplay, const LastStep &lastStep,
                                    QString *errorText);
    // The burial-history chart of the model over its two output groups, initialized; null with
    // the message when the script or the data fail.
    PdmvHistoDisplay *createHistoDisplay(const QString &modelName, const PdmSharedCurveGroup &layerGroup,
                                         const PdmSharedCurveGroup &geohistory,
                                         LithologyManagerBase *lithologyManager, QString *errorText);
    PdmvDisplay *createPlotDisplay(const QString &first, const QString &second, const DisplayMaker &makeDisplay,
                                   const LastStep &lastStep, QString *errorText);
    // The x-y plot of the group's curves (all numeric ones when the list is empty), loaded; null
    // with the message when the script or the curves fail.
    PdmvPlotDisplay *createPlotDisplay(const PdmSharedCurveGroup &group, const QStringList &curveNames,
                                       const QString &title, PdmDataManager *owner, QString *errorText);
    PdmvDisplay *createStatsDisplay(const DisplayMaker &makeDisplay, QString *errorText);
    PdmvDisplay *createBoxplotDisplay(const DisplayMaker &makeDisplay, const LastStep &lastStep, QString *errorText);
    PdmvDisplay *createEventChartDisplay(const QString &first, const DisplayMaker &makeDisplay, QString *errorText);
    // The event chart of the model over its event and stratigraphy tables, initialized; null
    // with the message when the script or the tables fail.
    PdmvEventChartDisplay *createEventChartDisplay(const QString &modelName, const QVariant &owner,
                                                   LithologyManagerBase *lithologyManager,
                                                   const PdmSharedCurveGroup &eventTable,
                                                   const PdmSharedCurveGroup &stratigraphy, QString *errorText);

    // The single-well display of the well and curves, from the saved state, else the template,
    // else the plain data (a well alone shows every curve of its groups). Built in a new session
    // that replaces the host's only on success: on failure (null, the reason in errorText) the
    // previous display stays shown and working.
    QSharedPointer<PdmvWellDisplay> createWellDisplay(const PdmSharedWell &well, QList<PdmSharedCurve> curves,
                                                      const QVariantMap &state, const PdmSharedProject &project,
                                                      PdmDataManager *dataManager, PdmMarkerManager *markerManager,
                                                      PdmfmImageManager *imageManager, const QString &templatePath,
                                                      QString *errorText);

    // The multi-well display ("MultiDisplay") of the wells (else the wells of the curves), each
    // from the saved state, else the template, else its plain data with its markers and layers;
    // wells the state names that are no longer given are left out. The datum the state holds goes
    // to datum. Built in a new session like the single-well display: on failure (null, with
    // "Poço não encontrado." or "Nenhum dado visualizável encontrado") the previous one stays.
    QSharedPointer<PdmvMultiWellDisplay>
    createMultiWellDisplay(const QList<PdmSharedWell> &wells, const QList<PdmSharedSection> &sections,
                           const QList<PdmSharedCurve> &curves, const QMultiMap<PdmSharedWell, QString> &markers,
                           const QMultiMap<PdmSharedWell, QString> &layers, const QVariantMap &state,
                           const QString &displayType, const PdmSharedProject &project, PdmDataManager *dataManager,
                           PdmMarkerManager *markerManager, const QString &templatePath,
                           PdmfmImageManager *imageManager, PdmDepthVisualizationMode *datum, QString *errorText);

    // Orders the wells of a new multi-well display in place (the well order dialog of
    // pdmvDialogOpeners unless set; tests answer with a fixed order).
    typedef std::function<void(QList<PdmSharedWell> *wells)> WellOrderChooser;
    static void setWellOrderChooser(const WellOrderChooser &chooser);
    // False when the user cancelled: no display is made then.
    static bool chooseWellOrder(QList<PdmSharedWell> *wells);
    // Whether the last createMultiWellDisplay ended because the user cancelled a question.
    bool creationCancelled() const { return m_creationCancelled; }
    // Drops from own (and from widened) the curves a display cannot show: on a sequential index
    // or one without values, or in a unit that does not convert to the depth unit, which the
    // first curve with a unit sets. The first well datum other than measured data wins.
    static void screenWellCurves(QList<PdmSharedCurve> *own, QList<PdmSharedCurve> *widened, Unit *depthUnit,
                                 PdmDepthVisualizationMode *datum);
    // One well's table from the plain data, without the curves of basin-model results.
    bool multiWellDataToLua(const LuaRef &well, const QList<PdmSharedCurve> &curves, const QStringList &markerEntries,
                            const QStringList &layerEntries, const Unit &depthUnit,
                            const PdmDepthVisualizationMode &datum, PdmDataManager *dataManager,
                            PdmLayerManager *layerManager, const PdmSharedWell &shownWell, QString *errorText);
    static void regularWellPositions(int count, QList<double> *positions, double *start, double *stop);

    // Readers of the single-well tracks. The saved-state one reads the state's tracks; the
    // plain-data one makes one track per curve that can be shown (then the marker and layer
    // tracks of the filters). Every object they lend to Lua goes to the session's pool.
    bool wellStateToLua(const QVariantMap &state, const LuaRef &tracks, int *tagId, const QList<PdmSharedCurve> &curves,
                        PdmDataManager *dataManager, QString *errorText);
    bool tracksFromSingleWellState(const QVariantMap &state, const LuaRef &tracks, int &tagId,
                                   const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager);
    bool wellDataToLua(const LuaRef &tracks, const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                       const PdmDepthVisualizationMode &datum, PdmDataManager *dataManager,
                       PdmLayerManager *layerManager, QString *errorText, const QStringList &markerEntries,
                       const QStringList &layerEntries, const PdmSharedWell &well);
    bool defaultWellTracks(const LuaRef &tracks, const QList<PdmSharedCurve> &curves, const Unit &indexUnit,
                           const PdmDepthVisualizationMode &datum, PdmDataManager *dataManager,
                           PdmLayerManager *layerManager, const QStringList &markerFilters,
                           const QStringList &layerFilters, const PdmSharedWell &well);

    // The session of the current display, and the pool of the objects lent to its Lua state
    // (null without a session).
    const std::shared_ptr<PdmvDisplaySession> &session() const { return m_session; }
    PdmvToolkitPool *toolkitPool() const;
    // Cap of the track and dimension counts read from states.
    static constexpr int kMaxStateCount = 1000;

    // Template readers: run the template in a sandbox of its own, find again each described
    // curve among curves and hand the tracks on with their data sources (gaps where nothing
    // fits). The single-well one fills tracks [1..n]; the multi-well one fills the well table's
    // fields and its tracks [1..n], and takes a path or the template's text.
    bool wellTemplateToLua(const QString &templatePath, const LuaRef &tracks, const QList<PdmSharedCurve> &curves,
                           const Unit &depthUnit, PdmDataManager *dataManager, QString *errorText);
    bool multiWellTemplateToLua(const QString &templateSource, const LuaRef &well,
                                const QList<PdmSharedCurve> &curves, const Unit &depthUnit,
                                PdmDataManager *dataManager, QString *errorText);
    // The template text the multi-well reader last ran as source (empty until it does).
    QString templateText() const { return m_templateText; }
    // The data sources the readers made and handed to Lua without ownership, for the display
    // they were made for; those never taken are freed with the host, after its Lua state.
    QList<QObject *> takeReaderObjects();
    // The style tables of the curve entries the readers found, by the data source made for each;
    // the display built from them takes them when its curves are bound (its style manager comes
    // after the build). Every creation starts without any.
    PdmvStyleManager::TemplateStyles takeTemplateStyles();

    static void setTaskManagerMaker(const TaskManagerMaker &maker);
    static SgTaskManager *defaultTaskManager(PdmvGraphic *host, bool withLocator);
    static void setWellTaskManagerMaker(const WellTaskManagerMaker &maker);
    // Runs on every new display state just before the display script (tests add globals there).
    static void setScriptStateHook(const std::function<void(LuaEnv *env)> &hook);

    virtual void overlayUpdated(PdmvDisplayOverlay *overlay);
    virtual void refresh(bool invalidateLayers);
    virtual void relayout();

    PdmvCanvas *canvas() const { return m_canvas; }
    PdmvScrollCanvas *scrollCanvas() const { return m_scrollCanvas; }
    SgGraphic *graphic() const { return m_graphic; }
    LuaEnv *luaEnv() const { return m_luaEnv; }
    SgVectorDataSrc *wellPosDataSrc() const { return m_wellPosDataSrc; }
    void setWellPosDataSrc(SgVectorDataSrc *source) { m_wellPosDataSrc = source; }

    // Semantics by which the well-log builders recognise special curves.
    static const char *const kIhcOrigin;
    static const char *const kIhcSample;
    static const char *const kIhcType;
    static const char *const kMarkerData;
    static const char *const kLayerData;

    // A toolkit font from a stored colour and font (the platform's stream forms); the caller
    // owns it.
    // streamVersion 0 reads with the stream's default version.
    static SgFont *sgFontFromStoredFont(const QByteArray &color, const QByteArray &font, double angle,
                                        int streamVersion = 0);

signals:
    // A drawing of what the display script made spent its share of the script's budget and left
    // texts out: the message, once per such drawing, sent after the drawing (queued), for the
    // viewer to show as it shows the script's errors.
    void drawLimitReached(const QString &text);

private:
    void releaseScript();
    void useSession(const std::shared_ptr<PdmvDisplaySession> &session);
    void setUpState(const QString &scriptFolder);
    // Shows the current session's graphic on the canvas (the session keeps owning it).
    void giveGraphicToCanvas();
    // The well display object of "SingleDisplay" over the tracks of the first source that gives
    // some (a new reference), or null with the reason; the stack is left as found.
    LuaRef *singleDisplayObject(const PdmSharedWell &well, QList<PdmSharedCurve> *curves, const QVariantMap &state,
                                PdmDataManager *dataManager, PdmMarkerManager *markerManager,
                                const QString &templatePath, int *tagId, bool *loadFailed, QString *errorText);
    // What one multi-well creation gathers before "MultiDisplay": the wells shown (in step with
    // the well tables), their positions, the layer and marker filters, the tag id.
    struct MultiWellBuild
    {
        QList<PdmSharedWell> wells;
        QList<double> positions;
        double start = 0.0;
        double stop = 100.0;
        QStringList layersOver, layersBetween, markersOver, markersBetween;
        int transparency = 76;
        int tagId = -1;
        QString masterAxeFormat;
    };
    // The display table's well tables [1..n] from a saved state; build->wells becomes the
    // stored wells still given, in the stored order.
    bool readMultiWellState(const QVariantMap &state, const LuaRef &display, MultiWellBuild *build,
                            const QList<PdmSharedCurve> &curves, PdmDataManager *dataManager,
                            PdmLayerManager *layerManager, const PdmDepthVisualizationMode &workDatum,
                            PdmfmImageManager *imageManager, QString *errorText);
    // The well tables [1..n] from a template or the plain data; a well that gives none is left
    // out. False when none gives one.
    bool multiWellTables(const QList<PdmSharedWell> &wells, const QHash<PdmWell *, QList<PdmSharedCurve>> &byWell,
                         QList<PdmSharedCurve> *widened, QMultiMap<PdmSharedWell, QString> *markers,
                         QMultiMap<PdmSharedWell, QString> *layers, const QString &templatePath,
                         const LuaRef &display, MultiWellBuild *build, PdmDataManager *dataManager,
                         PdmLayerManager *layerManager, QString *errorText);
    // "MultiDisplay" with its arguments under the budget of a display that asks for that many
    // halves of a track's budget, its table left on the stack; false with the message
    // otherwise, overBudget set when the run ended on its budget.
    bool callMultiDisplay(const QVariantList &arguments, int shares, bool *overBudget, QString *errorText);
    // Takes the previous session back after a failed creation, showing its graphic again.
    void restoreSession(const std::shared_ptr<PdmvDisplaySession> &previous, void *previousPreDraw);
    // Loads every curve and its group's index; false at the first failure.
    static bool loadCurveValues(const QList<PdmSharedCurve> &curves, QString *errorText);
    void failBuild(const KindSpec &spec, const QString &errorText);
    // The histogram's and the box plot's maker: the session first takes the two axis controllers
    // of the table, which the chart then only uses.
    static DisplayMaker chartMaker(const DisplayMaker &makeDisplay);
    // The table the script function returns (a new reference), or null with the reason told.
    LuaRef *scriptObject(const char *function, QString *errorText);
    static int configRequire(lua_State *L);
    static int newMultiWellPositionAxe(lua_State *L);
    static int displayOwns(lua_State *L);
    static int displayKeepsSpareArea(lua_State *L);
    static int showsSaved(lua_State *L);
    // True (with the text) while a correlation is being built on the page.
    bool refusedWhileBuilding(QString *errorText) const;

    PdmvCanvas *m_canvas;
    PdmvScrollCanvas *m_scrollCanvas = nullptr;
    // The current session and, for reading, its graphic and state.
    std::shared_ptr<PdmvDisplaySession> m_session;
    SgGraphic *m_graphic = nullptr;
    LuaEnv *m_luaEnv = nullptr;
    SgVectorDataSrc *m_wellPosDataSrc = nullptr;
    bool m_creationCancelled = false;
    // While a correlation is built its progress box serves the application's events, queued calls
    // among them: the page takes no other build meanwhile (it would replace the running state).
    bool m_building = false;
    QString m_templateText;
    QList<QObject *> m_readerObjects;
    PdmvStyleManager::TemplateStyles m_templateStyles;
    QPointer<QtBusyProgressBar> m_busyProgress;
};

#endif
