#ifndef PDMVFILLINFO_H
#define PDMVFILLINFO_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QVariant>
#include <QVariantMap>

class SgBrush;
class SgLineSeries;
class SgLineSeriesFillObject;

// The fill settings of one curve of a log track, taken from its toolkit fill object: what the
// track script is told, what saved displays write, and what the log dialog compares to find
// out whether the user changed the fill.
class PDMV_EXPORT PdmvFillInfo
{
public:
    // How the fill is coloured.
    enum StyleMode {
        SolidStyle = 0,
        HatchStyle = 1,
        LithologyStyle = 2,
        ColorScaleStyle = 3,
        PatternStyle = 4,
        OtherLithologyStyle = 5
    };

    // A null fill gives the defaults: mode 1, no filter, no styler, an empty black brush.
    explicit PdmvFillInfo(SgLineSeriesFillObject *fill = nullptr);
    ~PdmvFillInfo();
    PdmvFillInfo(const PdmvFillInfo &) = delete;
    PdmvFillInfo &operator=(const PdmvFillInfo &) = delete;

    // Field by field (curves by object), the brush aside; when all are equal, whether the
    // record's own brush was edited since its change bits were cleared.
    bool differsFrom(SgLineSeriesFillObject *fill) const;
    void clearBrushChanges();

    int mode = 1;
    double userAxe = 0;
    SgLineSeries *cur = nullptr;
    double rangeMin = 0;
    double rangeMax = 0;
    int filter = 0;
    double filterValue1 = 0;
    double filterValue2 = 0;
    PdmSharedCurve filterCurve;
    int filterDim = 0;
    int styleMode = SolidStyle;
    // Owned copy of the fill style's brush.
    SgBrush *brush = nullptr;
    // Position of a colour styler's gradient in the gradient list, -1 when not listed.
    int gradientIndex = 0;
    PdmSharedCurve stylerCurve;
    int stylerDim = 0;
    double stylerMin = 0;
    double stylerMax = 0;
};

// Display states keep a colour-scale fill's gradient by its position in the gradient list. The
// list now starts with the toolkit's two gradients; states written before that counted from the
// first saved gradient, and carry no "toolkitGradientsFirst" mark.
// Multi-well templates carry the same mark in their display table.
PDMV_EXPORT extern const char *const pdmvToolkitGradientsFirstKey;
PDMV_EXPORT void pdmvMarkGradientPositions(QVariantMap &state);
// The list position of a stored fill gradient, read in the form it was written in; a stored -1
// (no listed gradient) stays -1.
PDMV_EXPORT int pdmvStoredGradientPosition(int stored, bool toolkitGradientsFirst);
PDMV_EXPORT int pdmvStoredGradientPosition(const QVariantMap &state, const QVariant &stored);

#endif
