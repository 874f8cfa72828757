#ifndef SGAXEAREA_H
#define SGAXEAREA_H

#include "sgArea.h"
#include "sgExport.h"

#include <vector>

class SgAxe;
class SgAxeController;
class SgTextBox;

// An area that draws one or more axes outside a plot, each in its own strip with an optional
// title beside it, and coloured bands that mark value ranges on the first axe.
// Adding an axis notifies EV_CHILD_ADDED, removing one EV_CHILD_REMOVED (data: the axis).
class SG_EXPORT SgAxeArea : public SgArea
{
public:
    enum AxeAreaChangeBits { CH_SHOW_TITLES = 0x20, CH_SHOW_AXES = 0x40 };

    struct Band
    {
        int id;
        double from, to;
    };

    SgAxeArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
              SgGuideline *bottom, SgGuideline *top, SgAxe *axe, bool ownsAxes = false);
    ~SgAxeArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void writeChanges(std::ostream &out) override;
    void clearChanges() override;
    void updateTransformation(SgPainter *painter) override;
    bool setTextSize(int desired, int minimum) override;
    void observedDestroyed(SgObserver *subject) override;

    virtual void addAxe(SgAxe *axe);
    // Refuses to remove the area's only axis; leaves alone an axe it does not hold.
    virtual void removeAxe(SgAxe *axe);
    // Moves the axe offset places towards the end (positive) or the start, stopping at either.
    virtual void moveAxe(SgAxe *axe, int offset);
    virtual int axesCount() const;
    // Gives t the device rectangle of axe number index, or of its title.
    virtual void cellOf(SgTransformation *t, int index, bool title);
    virtual void drawAxe(SgAxe *axe, SgPainter *painter);
    virtual void drawTitle(SgAxe *axe, SgPainter *painter);
    virtual void drawBands(SgPainter *painter);
    virtual void createTitleBox();

    int numAxes() const { return axesCount(); }
    SgAxe *axe(int index) const;
    // The first axe's direction: 0 horizontal axes, 1 vertical axes.
    int direction() const { return m_orientation; }
    bool showTitles() const { return m_showTitles; }
    void setShowTitles(bool on);
    bool showAxes() const { return m_showAxes; }
    void setShowAxes(bool on);
    // Made on first use.
    SgStyle *titleStyle();
    // Deletes an owned title style and takes the given one, not owned (null: the default again).
    void changeTitleStyle(SgStyle *style);
    double titleSize() const { return m_titleSize; }
    void setTitleSize(double share) { m_titleSize = share; }
    SgAxeController *axeController() const { return m_axeController; }
    void setAxeController(SgAxeController *controller) { m_axeController = controller; }
    void addBand(double from, double to, int id);
    // -1 removes every band.
    void removeBand(int id);
    const std::vector<Band> &bands() const { return m_bands; }
    SgStyle *bandStyle() const { return m_bandStyle; }
    SgTextBox *titleBox() const { return m_titleBox; }

private:
    std::vector<SgAxe *> m_axes;
    bool m_ownsAxes;
    bool m_showTitles = false;
    bool m_showAxes = true;
    SgTextBox *m_titleBox = nullptr;
    SgStyle *m_titleStyle = nullptr;  // kept: unless owned, kept in the registry by the bindings
    double m_titleSize = 0.4;
    bool m_ownsTitleStyle = false;
    int m_orientation;
    SgAxeController *m_axeController = nullptr; // kept: lent by the bindings
    std::vector<Band> m_bands;
    SgStyle *m_bandStyle;
};

#endif
