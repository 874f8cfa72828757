/*
 * Presents a semantic as a style object by handing the base class a wrapper around it. Refreshes
 * reach the base class only for a non-null semantic, and saving writes nothing.
 */
#include "pdmStyleSemantic.h"

#include "callStack.h"

// The shared pointer given to the base owns the wrapper, but the wrapper does not keep the
// semantic alive.
PdmStyleSemantic::PdmStyleSemantic(const PdmSharedSemantic &semantic, PdmDataManager *dataManager)
    : PdmStyleObject<PdmStyleSemanticWrapper>(
          QSharedPointer<PdmStyleSemanticWrapper>(new PdmStyleSemanticWrapper(semantic)),
          QString(), QString(), dataManager, 1, false)
{
    CALL_STACK_SCOPE("PdmStyleSemantic::PdmStyleSemantic");
}

PdmStyleSemantic::~PdmStyleSemantic()
{
    CALL_STACK_SCOPE("PdmStyleSemantic::~PdmStyleSemantic");
}

void PdmStyleSemantic::refreshStyle(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmStyleSemantic::refreshStyle");
    // Changes of the semantic's own attributes are not followed, only the catalogue.
    if (semantic)
        PdmStyleObject<PdmStyleSemanticWrapper>::refreshStyle(semantic);
}

void PdmStyleSemantic::saveStyle(bool withDefaults)
{
    CALL_STACK_SCOPE("PdmStyleSemantic::saveStyle");
    Q_UNUSED(withDefaults);
}
