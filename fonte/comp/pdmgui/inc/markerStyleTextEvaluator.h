#ifndef MARKERSTYLETEXTEVALUATOR_H
#define MARKERSTYLETEXTEVALUATOR_H

#include "pdmguiExport.h"

#include "pdmStyleTextEvaluator.h"

// The data model's style evaluator, done by the toolkit's reader of stored style texts (its
// restricted style sandbox). The application installs one at start-up
// (PdmStyleTextEvaluator::install).
class PDMGUI_EXPORT MarkerStyleTextEvaluator : public PdmStyleTextEvaluator
{
public:
    MarkerStyleTextEvaluator();
    ~MarkerStyleTextEvaluator() override;

    PdmSharedSgStyle evaluate(const QString &text) const override;
};

#endif
