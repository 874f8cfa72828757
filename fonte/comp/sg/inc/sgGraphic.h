#ifndef SGGRAPHIC_H
#define SGGRAPHIC_H

#include "sgExport.h"
#include "sgObserver.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

class QString;
class QWidget;
class SgArea;
class SgAxe;
class SgGuideline;
class SgLayerBuffer;
class LuaEnv;
struct LuaEnvLife;
class SgLuaEnv;
class SgPainter;
class SgStyle;
class SgTaskManager;
class SgTransformation;

// The root of one drawing: painter, default style, canvas transformation, guidelines, areas in
// level order and the task manager that receives the input.
class SG_EXPORT SgGraphic : public SgObserver
{
public:
    SgGraphic(const std::string &name, QWidget *widget);
    ~SgGraphic() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;

    virtual void resize();
    virtual void redraw();
    virtual void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool control, bool alt);
    virtual void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool control,
                                  bool alt);
    virtual void mouseMoveEvent(int x, int y, bool shift, bool control, bool alt);
    virtual void wheelEvent(int x, int y, int delta, bool shift, bool control, bool alt);
    virtual void keyPressEvent(int key, bool shift, bool control, bool alt);

    void drawToLayer(SgLayerBuffer *layer);
    void drawLayer(SgLayerBuffer *layer, bool useCache = false);
    void drawTaskManager();
    void deferFlush();
    void endDeferFlush();

    SgArea *addArea(SgArea *area);
    void removeArea(SgArea *area);
    // Takes an area that is being destroyed out of the list without notifying a removal twice.
    void detachArea(SgArea *area);
    // Moves a listed area after the others of its level, to be drawn over them (no event: it
    // stays listed).
    void raiseArea(SgArea *area);
    // Lists the groups' areas group after group, each group's in the order it has, level by level:
    // from where the first of them at a level stands, and the other areas of that level listed
    // after that place follow them. Without events; areas not listed are left out.
    void restackAreas(const std::vector<std::vector<SgArea *>> &groups);
    SgArea *findArea(const std::string &name) const;
    SgArea *areaAt(int x, int y) const;
    SgArea *visibleAreaAt(int x, int y) const;
    const std::list<SgArea *> &areas() const { return m_areas; }
    // An area's device rectangle changed outside a layout (SgArea tells it): the paint index
    // finds it where it is now.
    void areaMoved(SgArea *area);
    // A paint finds the areas on the device through an index of their device columns (true, the
    // default) or walks them all (false): both draw the same areas in the same order.
    void setPaintIndexed(bool on);
    bool paintIndexed() const { return m_paintIndexed; }
    // Every area whose device columns meet x1 .. x2 (device pixels), in the list's order: found
    // through the paint index while it is on, else by walking the list.
    void areasAcross(int x1, int x2, std::vector<SgArea *> *areas);
    // Empties axes, then appends the listed axes of every area of class exactly "SgPlotArea"
    // whose x axe is xAxe, in area order.
    void axesOfXAxe(SgAxe *xAxe, std::vector<SgAxe *> *axes) const;

    SgGuideline *addGuideline(SgGuideline *g);
    void removeGuideline(SgGuideline *g);
    void detachGuideline(SgGuideline *g);
    void showGuidelines(bool show);
    SgGuideline *leftGuideline() const { return m_left; }
    SgGuideline *rightGuideline() const { return m_right; }
    SgGuideline *bottomGuideline() const { return m_bottom; }
    SgGuideline *topGuideline() const { return m_top; }
    const std::list<SgGuideline *> &guidelines() const { return m_guidelines; }

    SgStyle *style() const { return m_style; }
    const std::string &name() const { return m_name; }
    SgPainter *painter() const { return m_painter; }
    SgTransformation *transformation() const { return m_transformation; }

    void setMinimumSize(double w, double h, int unit = 1);
    void getMinimumSizeMM(double &w, double &h);
    void getMinimumSizePIXELS(int &w, int &h);
    void updateMinimumSize(int direction);
    // A guideline's extent along the direction changed (added, removed, moved, resized): an
    // automatic minimum size that way is computed again when next asked for.
    void guidelineExtentChanged(int direction);
    // A listed guideline shown or hidden: a paint walks the guidelines only while one is shown
    // (a correlation lists thousands, hidden).
    void guidelineShown(const SgGuideline *g, bool shown);
    // A guideline's level changed: the next layout lists the guidelines by level again.
    void guidelineLevelChanged()
    {
        m_relistNeeded = true;
        m_layoutChanged = true;
    }
    // The number of the measure of the guidelines' extents going on (0: none); within one, each
    // guideline's extent is worked out once (SgGuideline::measuredExtent).
    std::uint64_t extentMeasure() const { return m_extentMeasure; }
    // The largest virtual size and origin (a widget's largest size): the layout computes with
    // them in int.
    static constexpr int kMaxVirtualSize = (1 << 24) - 1;
    void setVirtualSize(int w, int h);
    void setOrigin(int x, int y, bool fromTop = false);
    // The origin set and followed: when nothing but the origin changed since the last layout
    // (a scroll), the guidelines keep their places and an area is placed again only when it is
    // next asked for (a paint asks for those the device shows); otherwise, or while a guideline
    // follows the origin, a layout (resize).
    void moveOrigin(int x, int y, bool fromTop = false);
    // The layout's work since the graphic was made: guideline places worked out (in the units
    // of the canvas) and area rectangles worked out.
    std::uint64_t guidelinesPlaced() const { return m_guidelinesPlaced; }
    std::uint64_t areasLaidOut() const { return m_areasLaidOut; }
    // How many times the origin moved without a layout, or a layout ran: an area laid out at
    // another count follows the origin when asked for its transformation (followOrigin).
    std::uint64_t originMoves() const { return m_originMoves; }
    void followOrigin(SgArea *area);
    // The guideline's device pixel where the origin is now.
    int followOrigin(const SgGuideline *g);
    // A guideline placed when asked, placed for the origin as it is now (nothing during a
    // layout, which places every guideline in order, nor before the first).
    void placeAsked(SgGuideline *g);
    int originX() const { return m_originX; }
    int originY(bool &fromTop) const;
    bool laidOut() const { return m_laidOut; }

    void writeChanges(std::ostream &out);
    // False with why in message (when given): the file and the system's reason.
    bool saveChangesToFile(const std::string &fileName, QString *message = nullptr);
    std::string saveChangesToString();
    void clearChanges();

    // The graphic owns its manager; a manager replaced by another is deleted.
    void setTaskManager(SgTaskManager *manager);
    SgTaskManager *taskManager() const { return m_taskManager; }
    // Runs a template file against the graphic in a fresh Lua environment, which then stays
    // the graphic's environment (after a failed run too). setup, when given, runs on the new
    // environment before the template (callbacks, additions to the state). The previous
    // environment is dropped: it lives on while Lua-table sources of its run exist. False with
    // the report in error.
    typedef void (*ScriptSetup)(SgLuaEnv *env, void *data);
    bool runScript(const std::string &fileName, std::string &error, ScriptSetup setup = nullptr,
                   void *setupData = nullptr);
    // The environment of the last template run; null until a template ran.
    SgLuaEnv *luaEnv() const { return m_luaEnv.get(); }
    // The environment of the script that last made an object in the graphic (a host's own
    // sandbox too: a display's), while it lives; null otherwise. Its budget bounds the graphic's
    // layouts and drawings (SgDrawBudget).
    void noteScript(LuaEnv *env);
    LuaEnv *scriptEnv() const;
    // True the first time it is asked after the script was noted: a drawing that spent that
    // script's budget is told once.
    bool firstDrawLimitNotice() const;
    // Where a host that shows its script's errors to the user has a drawing that spent the
    // script's budget told, each time, instead of the log. Called as the drawing ends: the sink
    // must not change the graphic.
    typedef std::function<void(const QString &text)> DrawLimitSink;
    void setDrawLimitSink(DrawLimitSink sink);
    const DrawLimitSink &drawLimitSink() const { return m_drawLimitSink; }

private:
    // Opens the painter's update bracket around one input event for the task manager; the
    // callback receives the device height to flip y.
    void forwardInput(const std::function<void(int)> &forward);
    void insertArea(SgArea *area);
    void insertGuideline(SgGuideline *g);
    void updateGuidelines();
    void drawAreas(int first, int last);
    void paintLayer(SgLayerBuffer *layer);
    void paintBackground();
    double guidelineExtent(int direction);
    void computeMinimumSize();
    // The canvas the device shows part of, and the device's first column and row on it.
    void canvasPlace(int *l, int *o, int *canvasW, int *canvasH);
    // The canvas's extents under the graphic's transformation (pushed), which guidelines are
    // placed along; a guideline so placed, noted for the origin as it is.
    struct CanvasExtents
    {
        int w = 0, h = 0;
        double wMm = 0, hMm = 0;
    };
    CanvasExtents canvasExtents() const;
    void placeGuideline(SgGuideline *g, const CanvasExtents &e);
    void noteOriginFollowers();
    bool sameLayerState(const SgLayerBuffer *layer) const;
    void recordLayerState(SgLayerBuffer *layer) const;

    std::shared_ptr<SgLuaEnv> m_luaEnv;
    std::weak_ptr<LuaEnvLife> m_scriptLife;
    mutable bool m_drawLimitTold = false;
    DrawLimitSink m_drawLimitSink;
    SgPainter *m_painter;
    SgStyle *m_style;
    SgTransformation *m_transformation;
    SgGuideline *m_left = nullptr, *m_right = nullptr, *m_bottom = nullptr, *m_top = nullptr; // owned: in m_guidelines
    std::list<SgGuideline *> m_guidelines; // owned: deleted in the destructor
    std::uint64_t m_extentMeasure = 0;
    // Listed guidelines shown.
    int m_shownGuidelines = 0;
    std::uint64_t m_extentMeasures = 0;
    // Where each guideline is in m_guidelines (list positions stay valid through inserts, erases
    // and sorts): a graphic of many columns finds and removes one at once.
    std::unordered_map<const SgGuideline *, std::list<SgGuideline *>::iterator> m_guidelineAt;
    // The list is in the order of the levels the guidelines were listed at (a level raised later
    // counts from the next layout, which sorts the list again): the last one listed at each
    // level, where a new guideline of that level or the next goes (a correlation lists thousands
    // of wells' guidelines, then low-level ones for each well).
    std::map<int, std::list<SgGuideline *>::iterator> m_levelLast;
    std::unordered_map<const SgGuideline *, int> m_listedLevel;
    void relistLevels();
    // No level changed since the guidelines were last listed by level: the list, kept in order
    // as guidelines come and go, is in order still (a correlation lists tens of thousands).
    bool m_relistNeeded = true;
    std::list<SgArea *> m_areas; // owned: deleted in the destructor
    // Where each area is in m_areas (a correlation of many wells adds thousands of areas), when it
    // was placed there (the list is in the order of level, then of that number), and its place in
    // the paint index.
    struct AreaPlace
    {
        std::list<SgArea *>::iterator at;
        std::uint64_t placed = 0;
        // In m_paintIndex, or -1.
        std::ptrdiff_t slot = -1;
        bool loose = false;
    };
    std::unordered_map<const SgArea *, AreaPlace> m_areaAt;
    std::uint64_t m_areasPlaced = 0;
    // The paint index: the areas by their device columns as laid out, counted from the canvas's
    // left edge (a scroll moves them all alike), sorted by their left column, with the largest
    // right column of each span of them in a tree (m_paintReach), so that a paint finds the
    // areas on the device without walking the others. Areas added or moved since it was made are
    // loose: each paint tests them all. Made again at the paint after a layout that changed it.
    struct PaintEntry
    {
        int x1 = 0, x2 = 0; // leftmost and rightmost
        SgArea *area = nullptr; // null once the area left the graphic
    };
    std::vector<PaintEntry> m_paintIndex;
    std::vector<int> m_paintReach;
    std::vector<SgArea *> m_paintLoose; // owner: this graphic (areas of m_areas, taken out as they leave)
    bool m_paintIndexValid = false;
    bool m_paintIndexed = true;
    // Within a layout's pass over the areas: the index follows them once, after it.
    bool m_layingOut = false;
    void followLayout();
    void buildPaintIndex();
    void dropFromPaintIndex(AreaPlace &place);
    void makeLoose(SgArea *area, AreaPlace &place);
    // The indexed and loose areas whose columns may meet device columns x1 .. x2 (each at most
    // twice, in no order).
    void paintIndexFind(int x1, int x2, std::vector<SgArea *> *found);
    // Those of areas that keep accepts, once each, in the list's order.
    void keepInListOrder(std::vector<SgArea *> *areas, const std::function<bool(SgArea *)> &keep) const;
    void paintCandidates(int first, int last, int w, int h, std::vector<SgArea *> *areas);
    // The last area of the list that takes input at device (x, y); only a visible one if asked.
    SgArea *topAreaAt(int x, int y, bool visibleOnly) const;
    std::string m_name;
    double m_minWidth = -1.0, m_minHeight = -1.0;
    unsigned m_autoBits = 3;
    int m_minUnit = 1;
    int m_originX = 0, m_originY = 0;
    bool m_originFromTop = false;
    int m_virtualWidth = 0, m_virtualHeight = 0;
    SgTaskManager *m_taskManager = nullptr;
    std::string m_changeText;
    bool m_laidOut = false;
    // What the last layout was worked out for; whether a guideline came, went or changed its
    // extent or level since.
    struct LaidOutFor
    {
        int deviceW = -1, deviceH = -1, canvasW = -1, canvasH = -1;
        double dpiX = 0, dpiY = 0;
        bool operator==(const LaidOutFor &o) const
        {
            return deviceW == o.deviceW && deviceH == o.deviceH && canvasW == o.canvasW && canvasH == o.canvasH
                   && dpiX == o.dpiX && dpiY == o.dpiY;
        }
    };
    LaidOutFor m_laidOutFor;
    bool m_layoutChanged = true;
    // Guidelines laid out that follow the origin (SgGuideline::followsOrigin).
    int m_originFollowers = 0;
    // Those and the guidelines computed from them, in the list's order, as the last layout
    // found them (a guideline added or removed since lays the graphic out again): a scroll
    // places them again and nothing else. A follower that keeps its column (a depth column
    // kept at the left) moves areas across the paint index: the graphic is laid out whole.
    std::vector<SgGuideline *> m_originPlaced; // owner: this graphic (guidelines of m_guidelines; one leaving marks the layout changed)
    bool m_sidewaysFollowers = false;
    std::uint64_t m_originMoves = 0;
    std::uint64_t m_guidelinesPlaced = 0;
    std::uint64_t m_areasLaidOut = 0;
    bool m_deferredFlush = false;
    bool m_destroying = false;
};

#endif
