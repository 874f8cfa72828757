#ifndef SGTEXTAREACOLSPAN_H
#define SGTEXTAREACOLSPAN_H

#include "sgExport.h"
#include "sgTextArea.h"

// A text area that can span several columns of a layout: it keeps the right and bottom
// guidelines it was built with and may take another guideline as its right edge.
class SG_EXPORT SgTextAreaColspan : public SgTextArea
{
public:
    SgTextAreaColspan(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                      SgGuideline *bottom, SgGuideline *top, const std::string &text, double angle = 0);

    const char *className() const override;
    bool inherits(const char *name) const override;
    void observedDestroyed(SgObserver *subject) override;

    // A non-null guideline becomes the colspan guide and the right guideline; null: nothing.
    void setColspanGuide(SgGuideline *guideline);
    SgGuideline *colspanGuide() const { return m_colspanGuide; }
    // Calls the guideline's setIgnore; the area itself is not changed.
    void setIgnoreGuideline(SgGuideline *guideline, bool ignore);
    // Asks the area's top guideline to take the guideline as its target; when it declines, the
    // guideline becomes the area's top. Null arguments change nothing (false).
    bool adjustTopGuideline(SgGuideline *guideline, SgArea *area);
    SgGuideline *bottomGuide() const { return bottom(); }
    SgGuideline *originalRight() const { return m_originalRight; }
    SgGuideline *originalBottom() const { return m_originalBottom; }

    int colspan() const { return m_colspan; }
    void setColspan(int count) { m_colspan = count; }
    SgTextAreaColspan *ownerColspan() const { return m_ownerColspan; }
    void setOwnerColspan(SgTextAreaColspan *owner);

private:
    SgGuideline *m_originalRight;
    SgGuideline *m_originalBottom;
    SgGuideline *m_colspanGuide = nullptr;
    int m_colspan = 1;
    SgTextAreaColspan *m_ownerColspan = nullptr;
};

#endif
