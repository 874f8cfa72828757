#ifndef PDMSTYLESEMANTIC_H
#define PDMSTYLESEMANTIC_H

#include "pdmstyleExport.h"

#include "pdmStyleObject.h"
#include "pdmStyleSemanticWrapper.h"

class PdmDataManager;

// The style of a semantic: its own free attributes are found at the object level. It signals
// only when the semantic leaves (or comes back to) the catalogue, and saves nothing.
class PDMSTYLE_EXPORT PdmStyleSemantic : public PdmStyleObject<PdmStyleSemanticWrapper>
{
public:
    PdmStyleSemantic(const PdmSharedSemantic &semantic, PdmDataManager *dataManager);
    ~PdmStyleSemantic() override;

    void refreshStyle(PdmSharedSemantic semantic) override;
    void saveStyle(bool withDefaults) override;
};

#endif
