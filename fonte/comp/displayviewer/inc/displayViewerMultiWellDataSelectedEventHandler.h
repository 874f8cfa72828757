#ifndef DISPLAYVIEWERMULTIWELLDATASELECTEDEVENTHANDLER_H
#define DISPLAYVIEWERMULTIWELLDATASELECTEDEVENTHANDLER_H

#include "displayviewerExport.h"

#include "displayViewerMultiWellSelectionHandler.h"

#include "pdm.h"
#include "pdmvDisplayOverlay.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QWeakPointer>

#include <map>
#include <memory>

class MultiWellSelectionArea;
class PdmDataManager;
class PdmvDisplayOverlay;
class PdmvGraphic;
class PdmvTrack;
class SgStyle;

// The data points that another display of the page selected ("DataSelected", drawn always) or
// shows ("VisibleData", a curve shown whole draws nothing), as bands over the log tracks that
// draw a selected curve and over the first depth track of a selected index's well. Each source
// keeps its bands until its next event or its departure; they follow the display's units,
// datum and tracks.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiWellDataSelectedEventHandler : public QObject,
                                                                           public DisplayViewerMultiWellSelectionHandler
{
    Q_OBJECT

public:
    // (identity, dimension) to the sample numbers.
    using Selection = QMap<QPair<quint32, int>, QSet<int>>;

    // mode 1 draws every selection, mode 0 skips a curve whose every sample is in it. Without a
    // style the bands are red.
    DisplayViewerMultiWellDataSelectedEventHandler(PdmDataManager *dataManager, int mode,
                                                   std::unique_ptr<SgStyle> style, QObject *parent = nullptr);
    ~DisplayViewerMultiWellDataSelectedEventHandler() override;

    void setDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display) override;
    bool selected(const QVariantMap &eventData, int source) override;
    bool displayDisconnected(int source) override;
    // Draws the selection of the source in place of its previous one.
    bool applySelection(const Selection &selection, int source);
    // The areas that draw bands now, for tests.
    QList<MultiWellSelectionArea *> areas() const;

public slots:
    bool updateAllData() override;

private:
    void clearOverlay();
    void drawSource(int source, const Selection &selection);
    MultiWellSelectionArea *areaFor(PdmvTrack *track, int well);
    void addIntervals(MultiWellSelectionArea *area, const QSet<int> &rows, const PdmSharedIndex &index, int source);

    PdmDataManager *m_dataManager;
    QWeakPointer<PdmvMultiWellDisplay> m_display;
    QPointer<PdmvGraphic> m_host;
    QPointer<PdmvDisplayOverlay> m_overlay;
    std::unique_ptr<SgStyle> m_style;
    int m_mode;
    std::map<int, Selection> m_records;
    // One area per track, made when a band first falls on it.
    std::map<PdmvTrack *, MultiWellSelectionArea *> m_areas;
};

// The depth intervals that another display selected ("DepthSelected": "wellId", "groupId" and
// the sample numbers of each interval's ends under "1", "2", "3", ...) as bands over the first
// depth track of the well. The walk stops at the first interval whose two keys are not both
// there; sample numbers outside the group's index are left out.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiWellDepthSelectedEventHandler
    : public DisplayViewerMultiWellDataSelectedEventHandler
{
    Q_OBJECT

public:
    explicit DisplayViewerMultiWellDepthSelectedEventHandler(PdmDataManager *dataManager, QObject *parent = nullptr);
    bool selected(const QVariantMap &eventData, int source) override;

private:
    PdmDataManager *m_dataManager;
};

#endif
