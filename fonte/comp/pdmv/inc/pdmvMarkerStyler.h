#ifndef PDMVMARKERSTYLER_H
#define PDMVMARKERSTYLER_H

#include "pdmvExport.h"
#include "pdm.h"
#include "pdmStyleTextEvaluator.h"
#include "sgPalette.h"

#include <QList>

// Each marker line and name in the style of its marker (item i is marker i of the borrowed list).
class PDMV_EXPORT PdmvMarkerStyler : public SgPalette
{
public:
    explicit PdmvMarkerStyler(const QList<PdmSharedMarkerBaseObject> *markers);
    ~PdmvMarkerStyler() override;
    std::string name() const override;
    std::string itemName(int item) const override;
    bool preparePen(int item, SgPen *pen) override;
    bool prepareBrush(int item, SgBrush *brush, bool solidOnly) override;
    bool prepareFont(int item, SgFont *font) override;
    SgColor getBackColor(int item) const override;

private:
    PdmSharedMarkerBaseObject markerAt(int item) const;
    const QList<PdmSharedMarkerBaseObject> *m_markers;
};

#endif
