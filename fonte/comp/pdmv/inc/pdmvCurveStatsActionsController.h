#ifndef PDMVCURVESTATSACTIONSCONTROLLER_H
#define PDMVCURVESTATSACTIONSCONTROLLER_H

#include "pdmvExport.h"

#include "pdmvDefaultActionsController.h"

#include <QList>
#include <QPointer>

class PdmvGraphic;

// The chart tools of the statistics graph viewer: one graphic per tab, in tab order; the tools
// act on the current tab's graphic, and the tool in use carries over when the tab changes.
class PDMV_EXPORT PdmvCurveStatsActionsController : public PdmvDefaultActionsController
{
    Q_OBJECT

public:
    explicit PdmvCurveStatsActionsController(QObject *parent);
    ~PdmvCurveStatsActionsController() override;

    void insertGraphic(int index, PdmvGraphic *graphic);
    // Ignored outside 0 to count - 1; the current index does not change.
    void removeGraphic(int index);
    void moveGraphic(int from, int to);
    void setCurrentIndex(int index);
    // Makes the task under key current in the current tab's graphic.
    void activate(int key);

    int currentIndex() const { return m_current; }
    int count() const { return int(m_graphics.size()); }
    PdmvGraphic *graphic(int index) const;

private:
    // The key of the task active in the current tab (1 without one).
    int currentKey() const;
    PdmvTaskManagerBase *tasksOf(int index) const;

    QList<QPointer<PdmvGraphic>> m_graphics;
    int m_current = -1;
};

#endif
