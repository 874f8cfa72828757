#ifndef SGCOLORSCALE_H
#define SGCOLORSCALE_H

#include "sgColor.h"
#include "sgExport.h"
#include "sgGradientHolder.h"
#include "sgObserver.h"
#include "sgRegularScale.h"

#include <string>

class SgColorGradient;
class SgPainter;
class SgStyle;
class SgTextBox;

// A regular scale whose divisions take the colours of a gradient: values map to divisions, and
// the scale draws itself as a bar of coloured cells with its limits and a title. It is a subject
// too, so that those who show it (a colour legend) learn of its end.
class SG_EXPORT SgColorScale : public SgRegularScale, public SgObserver
{
public:
    // Without a gradient the default gradient is used. The default lists are never owned. The
    // number of divisions is the gradient's colour count.
    explicit SgColorScale(SgColorGradient *gradient = nullptr, bool ownsGradient = false);
    ~SgColorScale() override;
    SgColorScale(const SgColorScale &) = delete;
    SgColorScale &operator=(const SgColorScale &) = delete;

    // At most the gradient's colour count.
    bool setNumDivs(int numDivs) override;
    virtual void createTitleBox();

    const SgColorGradient *gradient() const { return m_gradient.get(); }
    // The previous gradient is deleted when it was owned; false (nothing changes) for null.
    bool setGradient(SgColorGradient *gradient, bool owned = false);
    // A const gradient is only borrowed: false (nothing changes) with an owning flag.
    bool setGradient(const SgColorGradient *gradient, bool owned);
    bool ownsGradient() const { return m_gradient.owns(); }
    SgColor color(double value) const;
    SgColor colorOfDivision(int division) const;
    // 0 at or below the start (and for a division width of 0 or a value that is not a number),
    // n − 1 at or beyond the last division.
    int divisionOf(double value) const;
    double startValue() const { return m_first; }
    double divisionWidth() const { return m_step; }
    SgStyle *style();
    SgTextBox *titleBox() const { return m_titleBox; }
    // Draws the bar in the current transformation's world 0..1 × 0..1: cells from xMargin to
    // 1 − xMargin up to barHeight, the two limit labels above its ends and the title centred
    // above the bar.
    void drawBar(SgPainter *painter, double xMargin, double barHeight, const std::string &title);

private:
    void gradientChanged();

    SgTextBox *m_titleBox = nullptr;
    SgStyle *m_style = nullptr;
    SgGradientHolder m_gradient;
};

#endif
