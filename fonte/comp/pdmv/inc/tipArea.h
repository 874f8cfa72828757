#ifndef TIPAREA_H
#define TIPAREA_H

#include "pdmvExport.h"
#include "sgArea.h"

#include <string>

class SgTip;
class SgTransformation;

// An area that shows one tip box over another area: the filter of a log track header.
class PDMV_EXPORT TipArea : public SgArea
{
public:
    TipArea(SgGraphic *graphic, SgGuideline *left, SgGuideline *right, SgGuideline *bottom, SgGuideline *top);
    ~TipArea() override;
    TipArea(const TipArea &) = delete;
    TipArea &operator=(const TipArea &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    // Shows text at the device position (x, y) of the area over; the same text again changes
    // nothing.
    void setTip(SgArea *over, int x, int y, const std::string &text);

    SgTip *tip() const { return m_tip; }
    const std::string &text() const { return m_text; }

private:
    void createTip();

    SgTip *m_tip = nullptr;
    SgTransformation *m_tipTransformation = nullptr;
    std::string m_text;
};

#endif
