#ifndef PDMVTASKMANAGERBASE_H
#define PDMVTASKMANAGERBASE_H

#include "pdmvExport.h"
#include "sgtTaskManagerBase.h"

#include <QObject>

#include <map>
#include <vector>

class PdmvGraphic;
class SgArea;

// The task manager of every display: the zoom, tip and (optionally) locator tasks, the areas
// that take part in each mode, their interaction flags saved and restored around each task,
// Escape, and the world position of the mouse. The task, mode and flag stacks move together;
// no mode is pushed without an installed task, and no entry is pushed twice in a row.
class PDMV_EXPORT PdmvTaskManagerBase : public QObject, public SgtTaskManagerBase
{
    Q_OBJECT

public:
    PdmvTaskManagerBase(PdmvGraphic *host, bool withLocator);
    ~PdmvTaskManagerBase() override;

    virtual void applyAreaRule(int mode);

    void setInteraction(int mode) override;
    // Stops and pops the current task unless the stack is empty or the mode is 0.
    bool stopTask() override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void onInteractionChanged(int mode) override;
    void setTask(int mode, SgtTask *task) override;
    void observedEvent(SgObserver *subject, int kind, void *data) override;

    virtual void notifyInteraction(int mode);
    // The top of the mode stack; 1 (tip) when it is empty.
    virtual int currentMode();
    int previousMode(bool *has);
    int currentInteraction() override { return currentMode(); }

    PdmvGraphic *host() const { return m_host; }
    int snapshotCount() const { return int(m_flagStack.size()); }
    const std::vector<std::map<SgArea *, bool>> &flagStack() const { return m_flagStack; }

signals:
    void stackStateChanged(bool onFirst, bool onLast);
    void tipTaskSelected();
    void zoomAction();
    void interactionChanged(int mode);
    void positionChanged(double x, std::vector<double> values);

protected:
    void pushSnapshot();
    void restoreSnapshot();
    // Stops, pops and restores without reporting.
    void dropTop();

private:
    PdmvGraphic *m_host;
    std::vector<std::map<SgArea *, bool>> m_flagStack;
};

#endif
