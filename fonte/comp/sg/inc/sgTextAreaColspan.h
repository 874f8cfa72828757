#ifndef SGTEXTAREACOLSPAN_H
#define SGTEXTAREACOLSPAN_H

#include "sgExport.h"
#include "sgTextArea.h"

// A text area that can span columns: it may take over the right guideline of the last column
// it spans, and hand a guideline to other areas as their top guideline.
class SG_EXPORT SgTextAreaColspan : public SgTextArea
{
public:
    SgTextAreaColspan(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                      SgGuideline *bottom, SgGuideline *top, const std::string &text, double angle = 0);
    ~SgTextAreaColspan() override;

    const char *className() const override;
    bool inherits(const char *name) const override;

    // A guideline that is not null becomes the colspan guideline and the area's right one.
    void setColspanGuide(SgGuideline *guideline);
    SgGuideline *colspanGuide() const { return m_colspanGuide; }
    // Passes the flag to the guideline's setIgnore; the area itself is not changed.
    void setIgnoreGuideline(SgGuideline *guideline, bool ignore);
    // Retargets the area's top guideline to the given one; when that is refused the given one
    // becomes the area's top guideline. Answers the retarget's result.
    bool adjustTopGuideline(SgGuideline *guideline, SgArea *area);
    SgGuideline *bottomGuide() const { return bottom(); }

    SgGuideline *originalRight() const { return m_originalRight; }
    SgGuideline *originalBottom() const { return m_originalBottom; }
    int colspan() const { return m_colspan; }
    void setColspan(int colspan) { m_colspan = colspan; }
    SgTextAreaColspan *ownerColspan() const { return m_ownerColspan; }
    void setOwnerColspan(SgTextAreaColspan *owner) { m_ownerColspan = owner; }

private:
    SgGuideline *m_originalRight;
    SgGuideline *m_originalBottom;
    SgGuideline *m_colspanGuide = nullptr;
    int m_colspan = 1;
    SgTextAreaColspan *m_ownerColspan = nullptr;
};

#endif
