#ifndef PDMVGEOZOOMSTATE_H
#define PDMVGEOZOOMSTATE_H

#include "pdmvExport.h"
#include "pdmvGeoTaskZoom.h"
#include "pdmvZoomState.h"

#include <QPointer>

#include <memory>
#include <optional>

class PdmvScrollCanvas;

// One step of a map's zoom history: the scale and the zoom area before and after, with the
// scroll canvas's own state, so that going back or forth restores all three together.
class PDMV_EXPORT PdmvGeoZoomState : public SgtZoomState
{
public:
    struct Record
    {
        int scale = 0;
        // All 0 when the task had no zoom area.
        PdmvGeoZoomArea area;
        bool operator==(const Record &o) const { return scale == o.scale && area == o.area; }
    };

    PdmvGeoZoomState(PdmvGeoTaskZoom *task, PdmvScrollCanvas *canvas);
    ~PdmvGeoZoomState() override;
    PdmvGeoZoomState(const PdmvGeoZoomState &) = delete;
    PdmvGeoZoomState &operator=(const PdmvGeoZoomState &) = delete;

    // Each is taken once; the area may be null.
    void recordBefore(double scale, const PdmvGeoZoomArea *area);
    void recordAfter(double scale, const PdmvGeoZoomArea *area);
    void redo() override;
    void undo() override;
    bool changed() override;
    const void *subject() const override;

    const std::optional<Record> &before() const { return m_before; }
    const std::optional<Record> &after() const { return m_after; }

private:
    static Record take(double scale, const PdmvGeoZoomArea *area);
    void apply(const Record &record);

    QPointer<PdmvGeoTaskZoom> m_task;
    PdmvScrollCanvas *m_canvas;
    std::unique_ptr<PdmvZoomState> m_canvasState;
    std::optional<Record> m_before;
    std::optional<Record> m_after;
};

#endif
