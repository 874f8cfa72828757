#ifndef PDMVMULTIWELLDISPLAY_H
#define PDMVMULTIWELLDISPLAY_H

#include "pdmvDisplay.h"

#include "pdm.h"
#include "pdmHandle.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class PdmDataManager;
class PdmProject;
class PdmvDatumOverlay;
class PdmvDisplayOverlayManager;
class PdmvMasterAxeLimitsCalculator;
class PdmvTrack;
class PdmvWellDisplayBase;
class SgArea;
class SgAxe;
class SgGuideline;
class SgPlotArea;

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
                         PdmProject *project, PdmDataManager *dataManager);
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
    int numTracks(int well);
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

    // Flattening: every well's datum depth is drawn at the base well's.
    void setVerticalDatum(const QList<double> &depths, int baseWell);
    void clearVerticalDatum();
    const QList<double> &datumDepths() const { return m_datumDepths; }
    int baseWell() const { return m_baseWell; }
    PdmvDatumOverlay *datumOverlay() const { return m_datumOverlay; }
    // The marker whose depths gave the datum; empty when chosen by hand.
    void setDatumMarker(const QString &key) { m_datumMarker = key; }
    QString datumMarker() const { return m_datumMarker; }

    // The headers stay in view while the tracks scroll under them.
    void setFixedHeader(bool on, SgArea *headerArea = nullptr);
    bool fixedHeader() const { return m_fixedHeader; }
    // Null until the header is fixed.
    SgGuideline *fixedHeaderGuide() const { return m_fixedHeader ? bottomHeaderGuide() : nullptr; }
    // Wells spaced by distance along a section (not shown by this display yet).
    bool hasDistanceIndex() const { return false; }
    void addWellLabel(int well);
    void finishWellLayout();
    void setDisplayOption(int option) { m_displayOption = option; }
    int displayOption() const { return m_displayOption; }
    void setTemplateText(const QString &text) { m_templateText = text; }
    QString templateText() const { return m_templateText; }

    // The settings the viewer keeps beside the tracks ("fixedHeader", "masterAxeFormat", the datum).
    void readState(const QVariantMap &state);
    // The whole display state with the layer settings; the well at leftOut (-1: none) is left out,
    // and the datum goes with it.
    void saveState(QVariantMap &state, const QVariantMap &layerSettings, int leftOut);

    // Takes the image out of every image track that shows it; true when any did.
    bool removeImage(const QString &key);
    bool insertImage(int well, int column, const QString &key, const QString &filePath, QString *errorText);

    PdmvWellDisplayBase *base() const { return m_base.get(); }
    PdmDataManager *dataManager() const { return m_dataManager; }

signals:
    void datumUpdated(const QList<double> &depths, int baseWell);
    void wellTrackGeometryChanged(int well);
    void actionAdded(const QString &name);

public slots:
    void resetTemporaryTemplateStr();

private:
    void followWellAxes();

    QList<PdmSharedWell> m_wells;
    PdmProject *m_project = nullptr;
    PdmDataManager *m_dataManager = nullptr;
    std::unique_ptr<PdmvWellDisplayBase> m_base;
    std::unique_ptr<PdmvDisplayOverlayManager> m_overlayManager;
    std::unique_ptr<PdmvMasterAxeLimitsCalculator> m_calculator;
    SgAxe *m_masterAxe = nullptr;
    SgAxe *m_extendedMasterAxe = nullptr;
    SgAxe *m_extendedHMasterAxe = nullptr;
    SgPlotArea *m_generalPlotArea = nullptr;
    PdmvDatumOverlay *m_datumOverlay = nullptr;
    QList<double> m_datumDepths;
    int m_baseWell = -1;
    QString m_datumMarker;
    bool m_fixedHeader = false;
    int m_selectedTrack = -1;
    int m_selectedWell = -1;
    int m_displayOption = 0;
    QString m_templateText;
};

#endif
