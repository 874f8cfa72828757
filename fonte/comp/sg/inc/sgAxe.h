#ifndef SGAXE_H
#define SGAXE_H

#include "sgExport.h"
#include "sgObject.h"
#include "sgScale.h"

#include <array>
#include <list>
#include <string>
#include <unordered_map>

class SgGuideline;
class SgPen;
class SgSeries;
class SgTextBox;
class SgTransformation;

// The axis of a plot: limits of one world coordinate (automatic from its series or fixed), the
// scale that places marks and formats labels, and the styles of its line, ticks and labels.
class SG_EXPORT SgAxe : public SgObject
{
public:
    enum Type { X_AXE = 0, Y_AXE = 1 };
    enum Direction { HORIZONTAL = 0, VERTICAL = 1 };
    enum AdjustBits {
        BEGIN_OFFSET = 1,
        END_OFFSET = 2,
        BEGIN_MAJOR = 4,
        END_MAJOR = 8,
        BEGIN_FIXED = 16,
        END_FIXED = 32
    };
    enum AxeChangeBits {
        CH_LIMITS = 0x10,
        CH_LOG = 0x20,
        CH_STEP = 0x40,
        CH_SHOW_MINOR = 0x80,
        CH_AUTO = 0x100,
        CH_INV = 0x200,
        CH_ADJUST = 0x400,
        CH_BORDER = 0x800,
        CH_MAJOR = 0x1000,
        CH_MINOR = 0x2000,
        CH_TEXT_SIZE = 0x4000,
        CH_TEXT_OFFSET = 0x8000,
        CH_TEXT_MARGIN = 0x10000,
        CH_TEXT_BOUNDS = 0x20000,
        CH_TEXT_NOWRAP = 0x40000,
        CH_FORMAT = 0x80000
    };

    SgAxe(const std::string &name, int type, int direction, bool inv, const std::string &unit = "",
          SgSeries *series = nullptr, SgScale *scale = nullptr, bool ownsSeries = false);
    ~SgAxe() override;

    void observedChanged(SgObserver *subject, int kind, int value) override;
    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    void clearChanges() override;
    virtual void setWidth(int pixels, double millimetres);
    virtual bool addSeries(SgSeries *series);
    virtual bool addCalcSeries(SgSeries *series);
    // True when ownership passes to the caller (the axis owned the series and keep is true).
    virtual bool removeSeries(SgSeries *series, bool keep = false);
    virtual bool removeCalcSeries(SgSeries *series);
    virtual bool hasSeries(SgSeries *series) const;

    void limits(double *min, double *max);
    // Changes whenever the limits or the log flag may have changed (a process-wide count, never
    // reused): a transformation set up from the axis is still right while it stays. Brings the
    // limits up to date first, as limits() does. The scale's own stamp is part of it: a script
    // may set the log flag on the scale itself. Both come from the one count, so a change of
    // either gives a larger value than the two before.
    unsigned long long windowStamp()
    {
        if (m_limitsDirty)
            updateLimits();
        const unsigned long long scaleStamp = m_scale->changeStamp();
        return scaleStamp > m_windowStamp ? scaleStamp : m_windowStamp;
    }
    // The limits as last brought up to date, without bringing them up to date (which tells the
    // axis' observers): what a script reads while a drawing runs.
    void currentLimits(double *min, double *max) const
    {
        *min = m_min;
        *max = m_max;
    }
    void autoLimits(double *min, double *max);
    void setLimits(double min, double max, bool force = false);
    void setStep(double major, double minor, bool fromMin = false);
    void setAutoMode(bool on, bool force = false);
    bool autoMode() const { return m_autoMode; }
    void setAdjustMode(int flags, double begin, double end);
    bool setLog(bool on);
    bool log() const;
    void setFormat(const std::string &format);
    void setScale(SgScale *scale);
    SgScale *scale() const { return m_scale; }
    // Refused (false) when the reference depends on this axis.
    bool adjustAxe(SgAxe *reference, double ref1, double ref2, double own1, double own2);
    // The reference of adjustAxe (null: none) and, when given, its four values.
    SgAxe *adjustReference(double *ref1 = nullptr, double *ref2 = nullptr, double *own1 = nullptr,
                           double *own2 = nullptr) const
    {
        if (ref1) *ref1 = m_alignRef1;
        if (ref2) *ref2 = m_alignRef2;
        if (own1) *own1 = m_alignOwn1;
        if (own2) *own2 = m_alignOwn2;
        return m_alignAxe;
    }
    void setSyncAxe(SgAxe *axe);
    SgAxe *syncAxe() const { return m_syncAxe; }
    void setStyleSyncAxe(SgAxe *source, bool shareStyles);
    bool dependsOn(const SgAxe *other) const;
    double tickCrossPosition(SgPainter *painter);

    int type() const { return m_type; }
    int direction() const { return m_direction; }
    bool inv() const { return m_inv; }
    void setInv(bool on);
    const std::string &unit() const { return m_unit; }
    void setUnit(const std::string &unit) { m_unit = unit; }
    double limitsOffset() const { return m_limitsOffset; }
    void setLimitsOffset(double offset) { m_limitsOffset = offset; }
    void setSizeUnit(int unit) { m_sizeUnit = unit; }
    void setAxeInvScale(bool on);
    bool axeInvScale() const { return m_axeInvScale; }
    void setAxeOffset(double offset) { m_axeOffset = offset; }
    double axeOffset() const { return m_axeOffset; }
    void setAxeBorderSize(double length, double offset);
    void setMajorSize(double length, double offset);
    void setMinorSize(double length, double offset);
    double majorLength() const { return m_majorLength; }
    double majorOffset() const { return m_majorOffset; }
    double minorLength() const { return m_minorLength; }
    double minorOffset() const { return m_minorOffset; }
    bool showMinor() const { return m_showMinor; }
    void setShowMinor(bool on);
    void setTextOffset(double x);
    void setTextMargin(double x);
    double textMargin() const { return m_textMargin; }
    void setTextSize(int desired, int minimum);
    int desiredTextSize() const { return m_desiredTextSize; }
    int minimumTextSize() const { return m_minimumTextSize; }
    void setTextNoWrap(bool on);
    void setTextBorderMargin(bool on) { m_textBorderMargin = on; }
    bool textBorderMargin() const { return m_textBorderMargin; }
    void setTextDrawBounds(bool on);
    bool textDrawBounds() const { return m_textDrawBounds; }
    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool on) { m_multiLine = on; }
    void setLimitGuideline(SgGuideline *g) { m_limitGuideline = g; }
    SgStyle *axeStyle() const { return m_axeStyle; }
    SgStyle *majorStyle() const { return m_majorStyle; }
    SgStyle *minorStyle() const { return m_minorStyle; }
    const std::list<SgSeries *> &series() const { return m_series; }
    const std::list<SgSeries *> &calcSeries() const { return m_calcSeries; }

private:
    void notifyProperty(int bit);
    void updateLimits();
    bool computeAutoLimits(double *first, double *second);
    bool adjustLimits(double *low, double *high);
    bool seriesHaveNonPositive() const;
    void alignAxe();
    double crossLength(SgPainter *painter, double size) const;
    double alongLength(SgPainter *painter, double size) const;
    void drawAcross(SgPainter *painter, double value, double from, double to);
    void drawTicks(SgPainter *painter, bool major, double p);
    // The limits cut to the part of the axis on the painter's device, widened by that part's
    // length each way for labels across the edges: the marks worth drawing.
    void markSpan(SgPainter *painter, double *a, double *b) const;
    void drawLabels(SgPainter *painter);
    bool drawLabel(SgPainter *painter, double *end, double *limit, int mode, double gap, double value,
                   double cross, const std::string &text, bool inverted);
    void forgetSeries(SgSeries *series);
    // After anything of the axis' own that may move the limits or the log flag (the scale's
    // changes have the scale's stamp).
    void windowChanged();

    std::list<SgSeries *> m_series;
    std::list<SgSeries *> m_calcSeries;
    bool m_ownsSeries;
    bool m_ownsStyles = true;
    int m_type;
    int m_direction;
    bool m_inv;
    std::string m_unit;
    bool m_autoMode = true;
    int m_adjustFlags = 0;
    double m_beginAdjust = 0, m_endAdjust = 0;
    double m_limitsOffset = 0;
    SgScale *m_scale;
    double m_min, m_max;
    bool m_limitsDirty = true;
    unsigned long long m_windowStamp = 0;
    int m_sizeUnit = 1;
    bool m_axeInvScale = false;
    double m_axeOffset = 0;
    SgStyle *m_axeStyle;  // kept: unless owned, observes m_styleSyncAxe, whose styles these are
    double m_borderLength = 0, m_borderOffset = 0;
    SgStyle *m_majorStyle;  // kept: as m_axeStyle, observes m_styleSyncAxe
    double m_majorLength = 3.0, m_majorOffset = 0;
    SgStyle *m_minorStyle;  // kept: as m_axeStyle, observes m_styleSyncAxe
    double m_minorLength = 1.0, m_minorOffset = 0;
    bool m_showMinor = false;
    SgPen *m_fallbackPen;
    double m_textOffset;
    double m_textMargin = 1.0;
    int m_minimumTextSize = 8, m_desiredTextSize = 12;
    bool m_textNoWrap = true;
    bool m_textBorderMargin = false;
    bool m_textDrawBounds = true;
    bool m_multiLine;
    SgTextBox *m_labelBox;
    SgAxe *m_syncAxe = nullptr;
    SgAxe *m_styleSyncAxe = nullptr;
    SgGuideline *m_limitGuideline = nullptr; // host: the display framework's limit line
    SgAxe *m_alignAxe = nullptr;
    double m_alignRef1 = 0, m_alignRef2 = 0, m_alignOwn1 = 0, m_alignOwn2 = 0;
    SgTransformation *m_axeTransformation;
    // Label bounds relative to their anchor (world units), for the font and scale of the key:
    // redrawing the same labels measures nothing again.
    std::string m_boundsKey;
    std::unordered_map<std::string, std::array<double, 4>> m_boundsCache;
};

#endif
