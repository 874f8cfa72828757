/*
 * Gives the view's destructor its body, which releases nothing itself.
 */
#include "pdmfmCopyView.h"

#include "callStack.h"

PdmfmCopyView::~PdmfmCopyView()
{
    CALL_STACK_SCOPE("PdmfmCopyView::~PdmfmCopyView");
}
