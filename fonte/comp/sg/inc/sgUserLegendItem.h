#ifndef SGUSERLEGENDITEM_H
#define SGUSERLEGENDITEM_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgLegendItem.h"

#include <string>

// A legend entry of a script: a box (when the style fills) or a line in a style of its own,
// and a text.
class SG_EXPORT SgUserLegendItem : public SgLegendItem
{
public:
    // Without a style the item's default style is used.
    SgUserLegendItem(SgStyle *style, const std::string &text, bool ownsStyle = false);
    ~SgUserLegendItem() override;
    SgUserLegendItem(const SgUserLegendItem &) = delete;
    SgUserLegendItem &operator=(const SgUserLegendItem &) = delete;

    void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) override;
    bool visible() const override;
    // Sends EV_VISIBLE when the flag changes.
    void setVisible(bool on);

    SgStyle *userStyle() const { return m_userStyle; }
    const std::string &text() const { return m_text; }
    // Kept for scripts; not used in drawing.
    SgObject *referenceObject() const { return m_referenceObject; }
    void setReferenceObject(SgObject *object);

private:
    SgStyle *m_userStyle;  // kept: unless owned, lent by the bindings
    bool m_ownsStyle;
    std::string m_text;
    SgObserved<SgObject> m_referenceObject;
    bool m_visible = true;
};

#endif
