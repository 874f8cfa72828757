#ifndef PDMVWELLTASKMANAGER_H
#define PDMVWELLTASKMANAGER_H

#include "pdmvTaskManagerBase.h"

#include <QString>

#include <vector>

class PdmvMultiWellDisplay;
class PdmvTaskAlignDatum;
class PdmvTaskLitoTop;
class PdmvTaskTop;
class PdmvTaskWellDisplay;
class PdmvWellDisplay;

// The task manager of the single-well and multi-well log displays: the well zoom and the track
// task over the base's tip and locator, the areas each mode may hit ("Header" and "Subtitle" for
// the pointer, "Display" for tip and locator, "*wellTracks*" for the picking modes), the track
// task kept working under the tip mode, and the values under the cursor.
class PDMV_EXPORT PdmvWellTaskManager : public PdmvTaskManagerBase
{
    Q_OBJECT

public:
    PdmvWellTaskManager(PdmvGraphic *host, PdmvMultiWellDisplay *display);
    PdmvWellTaskManager(PdmvGraphic *host, PdmvWellDisplay *display);
    ~PdmvWellTaskManager() override;

    void applyAreaRule(int mode) override;
    void setInteraction(int mode) override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl, bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void notifyInteraction(int mode) override;
    // Escape in the datum alignment clears its picks and keeps the mode.
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;

    void disableTrackMenu();
    PdmvTaskWellDisplay *trackTask() const { return m_trackTask; }
    PdmvTaskAlignDatum *alignDatumTask() const { return m_alignDatumTask; }
    // The top picking of layers and markers (modes 21 and 23) and of lithology (22); their
    // signals are the viewers' to connect.
    PdmvTaskTop *topTask() const { return m_topTask; }
    PdmvTaskLitoTop *litoTopTask() const { return m_litoTopTask; }

signals:
    void mousePositionChanged(double index, std::vector<double> values, std::vector<QString> names);

private:
    void buildTasks();
    void reportValues(int x, int y);

    PdmvTaskWellDisplay *m_trackTask = nullptr;
    PdmvTaskAlignDatum *m_alignDatumTask = nullptr;
    PdmvTaskTop *m_topTask = nullptr;
    PdmvTaskLitoTop *m_litoTopTask = nullptr;
    PdmvMultiWellDisplay *m_multiWellDisplay = nullptr;
    PdmvWellDisplay *m_wellDisplay = nullptr;
};

#endif
