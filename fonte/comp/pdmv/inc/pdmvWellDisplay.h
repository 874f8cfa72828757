#ifndef PDMVWELLDISPLAY_H
#define PDMVWELLDISPLAY_H

#include "pdmvCurveDim.h"
#include "pdmvDisplay.h"
#include "pdmvFixedHeader.h"
#include "pdmvWellDisplayBase.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "platformOwnedPtr.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class PdmDataManager;
class PdmProject;
class PdmvDisplayOverlayManager;
class PdmvLuaOwnedGlobal;
class PdmvMasterAxeLimitsCalculator;
class QTextStream;
class SgArea;
class SgAxe;
class SgColor;
class SgPlotArea;
struct lua_State;

// The display of one well as a row of tracks over one master axis. Every track operation goes to
// the well display object of the scripts (single-well form). The display follows the model:
// removed curves, curve groups and its well, and the well's new name. It gives the track scripts
// "GetDataSrc"(name, dim), which makes the data sources of their tracks.
class PDMV_EXPORT PdmvWellDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    typedef PdmvWellDisplayBase::SharedTrack SharedTrack;
    // Writes the display as a template (the single-well template of PdmvTemplateWriter unless
    // replaced); false when it fails.
    typedef std::function<bool(PdmvWellDisplay *display, QTextStream &out, const QString &templateName,
                               const QString &description, const QString &imageTag,
                               const QHash<QString, bool> &displayGroups)>
        TemplateWriter;

    // Takes ownership of the table reference. The project and the data manager may be null.
    PdmvWellDisplay(PdmvGraphic *host, LuaRef *wellDisplay, const PdmSharedWell &well,
                    const QList<PdmSharedCurve> &curves, PdmProject *project, PdmDataManager *dataManager);
    ~PdmvWellDisplay() override;

    // The track headers stay at the top of the scroll canvas while a zoomed display scrolls
    // (PdmvFixedHeader), and a depth track in the first column stays at its left while the
    // display scrolls sideways; tracks added, removed or moved meanwhile are fixed again. Redraws.
    void setFixedHeader(bool on);
    bool fixedHeader() const { return m_fixedHeader && m_fixedHeader->isFixed(); }
    bool addTrack(const QString &kind, int pos);
    void removeTrack(int i);
    bool moveTrack(int from, int to);
    void trackAreasChanged() override;
    int numTracks();
    SharedTrack track(int i);
    QList<SharedTrack> trackListByTemplate(const QString &name);
    QList<SharedTrack> trackListByType(int typeIndex);
    double trackSize(int i);
    void setTrackSize(int i, double size);
    void setDisplayColor(SgColor *color);
    void setHeaderColor(SgColor *color);
    bool showWellName();
    void setShowWellName(bool show);

    // A title the user chose: the well's later names no longer replace it.
    void setTitle(const QString &title);
    void reloadData();
    // A numeric lithology curve of the display's own curves, on an interval index, in no well:
    // what a display of no well shows in its lithology tracks.
    PdmSharedCurve wellLessLithologyCurve() const;
    SgArea *headerArea() const;
    void setSelectedTrack(int i) { m_selectedTrack = i; }
    int selectedTrack() const { return m_selectedTrack; }
    void removeCurveGroupCurves(const PdmSharedCurveGroup &group);

    static QMap<QString, QString> displayGroups();
    // Adds the display's keys to the map (never clears it): "tagId", "nTrack" and each track's
    // "track%1_" keys, tracks counted from 1 in the display's order; then the display's styles
    // write their pending values into the data model.
    void saveState(QVariantMap &state);
    // Writes through a temporary file that replaces fileName only when the writer and the stream
    // both succeed; without a writer nothing is written and the answer is false. displayGroups
    // holds, by translated group label, whether the user ticked the group.
    bool saveTemplate(const QString &templateName, const QString &fileName, const QString &description,
                      const QString &imageTag, const QHash<QString, bool> &displayGroups);
    static void setTemplateWriter(const TemplateWriter &writer);

    PdmSharedWell well() const { return m_well; }
    const QList<PdmSharedCurve> &curves() const { return m_curves; }
    PdmvWellDisplayBase *base() const { return m_base.get(); }
    PdmvDisplayOverlayManager *overlayManager() const { return m_overlayManager.get(); }
    SgAxe *masterAxe() const { return m_masterAxe; }
    SgAxe *extendedMasterAxe() const { return m_extendedMasterAxe; }
    SgAxe *extendedHMasterAxe() const { return m_extendedHMasterAxe; }
    PdmvMasterAxeLimitsCalculator *calculator() const { return m_calculator.get(); }
    SgPlotArea *generalPlotAreaOverlay() const { return m_generalPlotArea; }
    PdmDataManager *dataManager() const { return m_dataManager; }
    // The curve groups whose removed curves the display follows.
    const QList<PdmSharedCurveGroup> &followedGroups() const { return m_groups; }

    // The title shown, which a rename of the well still replaces (unlike setTitle).
    void setShownTitle(const QString &title);

public slots:
    void curveRemoved(PdmSharedCurve curve);
    void wellRemoved(const PdmWellHandle &handle);
    // The display's own well back in the project (an undone removal): its logs come back.
    void wellAdded(const PdmWellHandle &handle);
    void wellNameChanged();
    void curveGroupRemoved(const PdmCurveGroupHandle &handle);

private:
    static int getDataSrc(lua_State *L);

    OwnedPtr<PdmvDisplayOverlayManager> m_overlayManager;
    PdmSharedWell m_well;
    QList<PdmSharedCurve> m_curves;
    OwnedPtr<PdmvWellDisplayBase> m_base;
    OwnedPtr<PdmvFixedHeader> m_fixedHeader;
    // The logs of each log track when the well was removed, by track position.
    QList<QPair<int, PdmvCurveDim>> m_removedLogs;
    // Fixes the header rows and the leading depth column.
    void fixHeader();
    // Lists the tracks' areas in the graphic in the tracks' order, as a page built anew has them:
    // a track made or moved later is otherwise drawn after the others, over their shared edges.
    void stackAreasByTrack();
    // Runs a change of the tracks with the header unfixed, fixing it again after.
    template <typename Change> auto withHeaderRefixed(Change change);
    SgAxe *m_masterAxe = nullptr;
    SgAxe *m_extendedMasterAxe = nullptr;
    SgAxe *m_extendedHMasterAxe = nullptr;
    OwnedPtr<PdmvMasterAxeLimitsCalculator> m_calculator;
    SgPlotArea *m_generalPlotArea = nullptr;
    int m_selectedTrack = -1;
    PdmProject *m_project;
    PdmDataManager *m_dataManager;
    QList<PdmSharedCurveGroup> m_groups;
    OwnedPtr<PdmvLuaOwnedGlobal> m_getDataSrc;
};

#endif
