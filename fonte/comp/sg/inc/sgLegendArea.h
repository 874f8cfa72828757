#ifndef SGLEGENDAREA_H
#define SGLEGENDAREA_H

#include "sgArea.h"
#include "sgExport.h"

#include <vector>

class SgAxe;
class SgLegendItem;

// An area that lays legend items out in a grid of equal cells: one item per series of the
// axes it follows, or items added one by one. It owns its items and notifies EV_ITEM_ADDED and
// EV_ITEM_REMOVED when the listed items change.
class SG_EXPORT SgLegendArea : public SgArea
{
public:
    enum { LDS_DRAWBOX = 1 };
    enum { NO_ITEM_LIMIT = 9999 };
    enum LegendChangeBits {
        CH_SIZE_LIMITS = 0x20,
        CH_SYMBOL_SIZE = 0x40,
        CH_ITEM_LIMIT = 0x80,
        CH_SIZE_UNIT = 0x100,
        CH_MARGIN = 0x200,
        CH_DRAW_STYLE = 0x400,
        CH_SHOW_HIDDEN = 0x800
    };

    // orientation 1 fills columns top to bottom, 0 fills rows left to right; columns is the
    // number of groups while there is no item limit.
    SgLegendArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                 SgGuideline *bottom, SgGuideline *top, int orientation, int columns, SgAxe *axe = nullptr);
    ~SgLegendArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void writeChanges(std::ostream &out) override;
    bool setTextSize(int desired, int minimum) override;
    void observedEvent(SgObserver *subject, int kind, void *data) override;
    // The number of groups of the grid.
    virtual int numColumns() const;

    void addItem(SgLegendItem *item);
    void addAxe(SgAxe *axe);
    void removeItem(SgLegendItem *item);
    void clearItems();
    int groupCount() const;
    const std::vector<SgLegendItem *> &items() const { return m_items; }
    const std::vector<SgLegendItem *> &visibleItems() const { return m_visibleItems; }

    int direction() const { return m_orientation; }
    int orientation() const { return m_orientation; }
    int columns() const { return m_columns; }
    void setSizeUnit(int unit);
    int sizeUnit() const { return m_sizeUnit; }
    void setMargin(double margin);
    double margin() const { return m_margin; }
    void setSymbolSize(double size);
    double symbolSize() const { return m_symbolSize; }
    void setSizeLimits(double minWidth, double maxWidth, double minHeight, double maxHeight);
    void setItemLimit(int n);
    int itemLimit() const { return m_itemLimit; }
    void setDrawStyle(int style);
    int drawStyle() const { return m_drawStyle; }
    void setShowHiddenItems(bool on);
    bool showHiddenItems() const { return m_showHidden; }

private:
    void layoutItems(SgPainter *painter);
    void itemVisibilityChanged(SgLegendItem *item);
    void takeItem(std::vector<SgLegendItem *>::iterator it);

    std::vector<SgLegendItem *> m_items; // owned: deleted when removed and in the destructor
    std::vector<SgLegendItem *> m_visibleItems; // self: a subset of m_items
    int m_orientation;
    int m_columns;
    int m_sizeUnit = 1;
    double m_margin = 1.0;
    double m_minWidth = 5.0, m_minHeight = 3.0, m_maxWidth = 99999.0, m_maxHeight = 99999.0;
    double m_symbolSize = 5.0;
    int m_itemLimit = NO_ITEM_LIMIT;
    int m_drawStyle = 0;
    bool m_showHidden = false;
    bool m_textChanged = true;
    bool m_itemsChanged = false;
};

#endif
