#ifndef PDMVDISPLAYOVERLAY_H
#define PDMVDISPLAYOVERLAY_H

#include "pdmvExport.h"

#include "sgObserver.h"

#include <QList>
#include <QObject>

#include <string>

class PdmvDisplay;
class SgArea;
class SgGraphic;

// Transient areas drawn over a display in a layer buffer of their own, so that they change and
// repaint without the display beneath being drawn again. The areas are not owned.
class PDMV_EXPORT PdmvDisplayOverlay : public QObject, public SgObserver
{
    Q_OBJECT

public:
    PdmvDisplayOverlay(PdmvDisplay *display, SgObserver *firstAxis, SgObserver *secondAxis, bool bufferFlag);
    ~PdmvDisplayOverlay() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;

    SgArea *addArea(SgArea *area);
    void removeArea(SgArea *area);
    void setLevel(int level);
    int level() const { return m_level; }
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    SgArea *findArea(const std::string &name) const;
    const QList<SgArea *> &areas() const { return m_areas; }
    bool bufferFlag() const { return m_bufferFlag; }
    // Reports the change through the display's host (only this overlay's layer is redrawn).
    void refresh();

    PdmvDisplay *display() const { return m_display; }
    SgGraphic *graphic() const { return m_graphic; }

signals:
    void dataChanged(PdmvDisplayOverlay *overlay);

private:
    PdmvDisplay *m_display;
    SgGraphic *m_graphic;
    SgObserver *m_firstAxis;
    SgObserver *m_secondAxis;
    int m_level = 0;
    QList<SgArea *> m_areas;
    // Areas observed, including those that left the list when someone else moved them.
    QList<SgArea *> m_observed;
    bool m_visible = true;
    bool m_bufferFlag;
};

#endif
