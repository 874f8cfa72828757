#ifndef SGLLOGAXEAREA_H
#define SGLLOGAXEAREA_H

#include "sgAxeArea.h"
#include "sgDrawingCache.h"
#include "sgExport.h"
#include "sgObserved.h"

#include <map>
#include <string>

class SgAxeGuideline;
class SgLineSeriesFillObject;
class SgPen;
class SgStyle;

// The header of a well-log track: one row per curve axis stacked from the top, each drawn as
// a scale, as limits beside a sample line, as a title over a line, or chosen by the room
// available; a colour-bar row under each axis whose curve has a colour-styled fill. The height
// follows the rows through the height guideline unless a fixed height is set.
class SG_EXPORT SglLogAxeArea : public SgAxeArea
{
public:
    enum Presentation { AUTOMATIC = 0, SCALE = 1, LIMITS = 2, TITLE_LINE = 3 };

    // heightGuideline is the one that moves with the header's height: the bottom or the top
    // guideline, or a separate one.
    SglLogAxeArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                  SgGuideline *bottom, SgGuideline *top, SgAxeGuideline *heightGuideline, SgAxe *axe,
                  bool ownsAxes = false);
    ~SglLogAxeArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void updateTransformation(SgPainter *painter) override;
    void addAxe(SgAxe *axe) override;
    void removeAxe(SgAxe *axe) override;
    void observedDestroyed(SgObserver *subject) override;
    // Places the next row (the row counter advances on success); false when there is no room.
    virtual bool axeTransformation(SgPainter *painter, SgTransformation *t, int index, int part);
    virtual bool addBackupAxe(SgAxe *axe, SgAxe *backup);
    virtual SgAxe *backupAxe(SgAxe *axe) const;
    virtual void removeBackupAxe(SgAxe *axe);

    // Axes plus fill rows: the rows the height guideline counts.
    int rowCount() const;
    SgAxeGuideline *heightGuideline() const { return m_heightGuideline; }
    // True when the header deletes the axes it removes and the backups it drops.
    bool ownsAxes() const { return m_ownsAxesCopy; }

    SgStyle *limitsStyle();
    // The limits style the header made and deletes when it is replaced; null when there is none.
    SgStyle *ownLimitsStyle() const { return m_ownsLimitsStyle ? m_limitsStyle : nullptr; }
    void changeLimitsStyle(SgStyle *style);
    void setLimitsSize(int size);
    bool limitsAbove() const { return m_limitsAbove; }
    void setLimitsAbove(bool on) { m_limitsAbove = on; }
    int sizeUnit() const { return m_sizeUnit; }
    void setSizeUnit(int unit) { m_sizeUnit = unit; }
    double horizontalMargin() const { return m_horizontalMargin; }
    void setHorizontalMargin(double margin) { m_horizontalMargin = margin; }
    double bottomMargin() const { return m_bottomMargin; }
    double topMargin() const { return m_topMargin; }
    void setVerticalMargin(double bottom, double top);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing) { m_spacing = spacing; }
    double titleAxeSpacing() const { return m_titleAxeSpacing; }
    void setTitleAxeSpacing(double spacing) { m_titleAxeSpacing = spacing; }

    void setHeaderPresentation(SgAxe *axe, int presentation);
    // -1 for an axis without header settings.
    int headerPresentation(SgAxe *axe) const;
    void setTitleVertical(SgAxe *axe, bool on);
    bool titleVertical(SgAxe *axe) const;

    void updateFillObject();
    int fillObjectSeries() const { return m_fillObjectSeries; }
    SgLineSeriesFillObject *fillRow(SgAxe *axe) const;
    // The description of the fill whose colour-bar row holds the device point, else "".
    std::string fillObjectDescription(SgPainter *painter, int x, int y);

    double height() const;
    bool setHeight(double height);
    // The header's last pixels, copied back while its rows hand the painter the same drawing.
    const SgDrawingCache &drawingCache() const { return m_drawingCache; }
    void setHeightFirst(double height) { m_height = height; }

private:
    struct HeaderSettings
    {
        int presentation = SCALE;
        bool titleVertical = false;
    };
    int pixelsX(SgPainter *painter, double length) const;
    int pixelsY(SgPainter *painter, double length) const;
    void drawRows(SgPainter *painter);
    void drawRow(SgPainter *painter, SgAxe *axe, int presentation);
    void drawScaleRow(SgPainter *painter, SgAxe *axe);
    // Draws the axis with its ticks and labels in the curve's pen and the header's tick and text
    // sizes, then gives the axis back every setting it had.
    void drawAxeAsScale(SgPainter *painter, SgAxe *axe, bool invScale, double offset, const SgPen *curvePen);
    void drawLimitsRow(SgPainter *painter, SgAxe *axe, bool automatic);
    void drawTitleLineRow(SgPainter *painter, SgAxe *axe);
    void drawFillRow(SgPainter *painter, SgLineSeriesFillObject *fill);
    void prepareTitle(SgAxe *axe);
    void drawSampleLine(SgPainter *painter, SgAxe *axe, double x1, double y1, double x2, double y2);
    void drawLimitText(SgPainter *painter, const std::string &text, int alignment, double x, double y);
    void limitTexts(SgAxe *axe, std::string *low, std::string *high) const;
    void measureLimits(SgPainter *painter, SgAxe *axe, std::string *low, std::string *high, int *w1, int *h1,
                       int *w2, int *h2);
    SgStyle *curveStyle(SgAxe *axe) const;

    SgObserved<SgAxeGuideline> m_heightGuideline;
    bool m_ownsAxesCopy;
    bool m_limitsAbove = true;
    int m_sizeUnit = 1;
    double m_horizontalMargin = 5.0, m_bottomMargin = 4.0, m_topMargin = 2.0, m_spacing = 2.7;
    double m_titleAxeSpacing = 0.0;
    const double m_scaleAxeOffset = 1.5;
    int m_rowCounter = 0;
    double m_height = -1.0;
    std::map<SgAxe *, HeaderSettings> m_settings;
    std::map<SgAxe *, SgAxe *> m_backups;
    std::map<SgAxe *, SgLineSeriesFillObject *> m_fillRows;
    int m_fillObjectSeries = 0;
    SgStyle *m_limitsStyle = nullptr;  // kept: unless owned, lent by the bindings
    bool m_ownsLimitsStyle = false;
    SgPen *m_defaultLinePen;
    SgDrawingCache m_drawingCache;
};

#endif
