#ifndef SGAXEAREA_H
#define SGAXEAREA_H

#include "sgArea.h"
#include "sgExport.h"

#include <vector>

class SgAxe;

// An area that draws one or more axes side by side outside a plot, each in its own band.
// Adding an axis notifies EV_CHILD_ADDED, removing one EV_CHILD_REMOVED (data: the axis).
class SG_EXPORT SgAxeArea : public SgArea
{
public:
    SgAxeArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
              SgGuideline *bottom, SgGuideline *top, SgAxe *axe, bool ownsAxes);
    ~SgAxeArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void updateTransformation(SgPainter *painter) override;
    void observedDestroyed(SgObserver *subject) override;

    virtual int numAxes() const;
    virtual void addAxe(SgAxe *axe);
    // Refuses to remove the area's only axis.
    virtual void removeAxe(SgAxe *axe);
    SgAxe *axe(int index) const;
    int direction() const { return m_direction; }

private:
    std::vector<SgAxe *> m_axes;
    bool m_ownsAxes;
    int m_direction;
};

#endif
