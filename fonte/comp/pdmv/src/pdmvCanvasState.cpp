/*
 * Saves and restores the scroll canvas of a graphic host, that is its virtual size, its scroll
 * offsets and the scale of its zoom task, through a QVariantMap. Both functions find the zoom task
 * with the same helper and do without it when it is absent, and both must use the same keys.
 */
#include "pdmvCanvasState.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "pdmvWellTaskZoom.h"
#include "sgGraphic.h"
#include "sgPointDataSrc.h"
#include "sgPolygon.h"
#include "sgtTaskManagerBase.h"

namespace {

// Gives nullptr if any link of the chain is missing or if slot 3 holds another kind of task.
PdmvWellTaskZoom *pdmvCanvasZoomTask(PdmvGraphic *host)
{
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    auto *manager = graphic ? dynamic_cast<SgtTaskManagerBase *>(graphic->taskManager()) : nullptr;
    return manager ? dynamic_cast<PdmvWellTaskZoom *>(manager->taskFor(3)) : nullptr;
}

} // namespace

void pdmvSaveCanvasState(PdmvGraphic *host, QVariantMap &state)
{
    CALL_STACK_SCOPE("pdmvSaveCanvasState");
    PdmvScrollCanvas *scroll = host ? host->scrollCanvas() : nullptr;
    // One virtual size other than zero is enough to save; with both at zero the map is left
    // untouched.
    if (!scroll || (scroll->virtualHeight() == 0 && scroll->virtualWidth() == 0))
        return;
    state.insert(QStringLiteral("virtualCanvasHeight"), scroll->virtualHeight());
    state.insert(QStringLiteral("virtualCanvasWidth"), scroll->virtualWidth());
    state.insert(QStringLiteral("verticalOffset"), scroll->verticalPosition());
    state.insert(QStringLiteral("horizontalOffset"), scroll->horizontalPosition());
    PdmvWellTaskZoom *zoom = pdmvCanvasZoomTask(host);
    if (!zoom)
        return;
    state.insert(QStringLiteral("scaleFromTask"), zoom->currentScale());
    SgPointDataSrc *source = zoom->scaleMapSeries() ? zoom->scaleMapSeries()->data() : nullptr;
    if (source) {
        double first = 0, last = 0, y = 0;
        // The range is kept in the x values of points 0 and 1; y is needed for the call and then
        // ignored.
        source->values(0, &first, &y);
        source->values(1, &last, &y);
        state.insert(QStringLiteral("scale_serie_first"), first);
        state.insert(QStringLiteral("scale_serie_last"), last);
    }
}

void pdmvRestoreCanvasState(PdmvGraphic *host, const QVariantMap &state)
{
    CALL_STACK_SCOPE("pdmvRestoreCanvasState");
    PdmvScrollCanvas *scroll = host ? host->scrollCanvas() : nullptr;
    if (!scroll)
        return;
    // A key the map lacks (an older view) leaves its value as it is.
    auto number = [&state](const char *key, double *out) {
        bool ok = false;
        const double v = state.value(QLatin1String(key)).toDouble(&ok);
        // Text that is no number is treated like a missing key: the output stays untouched and the
        // result is false.
        if (ok && state.contains(QLatin1String(key)))
            *out = v;
        return ok && state.contains(QLatin1String(key));
    };
    if (PdmvWellTaskZoom *zoom = pdmvCanvasZoomTask(host)) {
        double scale = 0;
        if (number("scaleFromTask", &scale) && scale > 0)
            zoom->setCurrentScale(int(scale));
        double first = 0, last = 0;
        // Both ends must be present, so a half-saved range is never applied.
        if (number("scale_serie_first", &first) && number("scale_serie_last", &last))
            zoom->setScaleMapRange(first, last);
    }
    double value = 0;
    // Negative sizes are ignored and large ones are capped while still a double, before the
    // conversion to int could overflow.
    if (number("virtualCanvasHeight", &value) && value >= 0)
        scroll->setVirtualHeight(int(qMin(value, double(PdmvWellTaskZoom::kMaxVirtualSize))));
    if (number("virtualCanvasWidth", &value) && value >= 0)
        scroll->setVirtualWidth(int(qMin(value, double(PdmvWellTaskZoom::kMaxVirtualSize))));
    if (number("verticalOffset", &value)) {
        // Offsets are fractions from 0 to 1, so a stored 1.7 becomes 1.0. They are applied after
        // the virtual sizes have been set.
        scroll->setVerticalPosition(qBound(0.0, value, 1.0));
        scroll->restoreVerticalPosition();
    }
    if (number("horizontalOffset", &value)) {
        scroll->setHorizontalPosition(qBound(0.0, value, 1.0));
        scroll->restoreHorizontalPosition();
    }
}

