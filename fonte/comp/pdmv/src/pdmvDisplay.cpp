/*
 * Base of a display that is driven by a Lua table and shown in a host graphic. It owns the table
 * reference, the change stack, the style manager and the session, and releases them in a fixed
 * order. Margin and header guidelines are not stored but looked up by name in the Lua environment
 * at each call.
 */
#include "pdmvDisplay.h"

#include "callStack.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvChangeStack.h"
#include "pdmvDisplaySession.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"
#include "unit.h"

bool processEventsAllowed = true;

PdmvDisplay::PdmvDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context)
    : m_context(context), m_host(host), m_displayTable(displayTable)
{
    CALL_STACK_SCOPE("PdmvDisplay::PdmvDisplay");
    // The scroll extent is reset only when the host has both canvases and a graphic.
    if (m_host && m_host->scrollCanvas() && m_host->canvas() && m_host->canvas()->graphic()) {
        m_host->scrollCanvas()->setVirtualWidth(0);
        m_host->scrollCanvas()->setVirtualHeight(0);
    }
}

PdmvGraphic *PdmvDisplay::host() const
{
    return m_host.data();
}

// The table reference is released first and the session last, because the session deletes the Lua
// environment the reference points into, and the graphic too.
PdmvDisplay::~PdmvDisplay()
{
    CALL_STACK_SCOPE("PdmvDisplay::~PdmvDisplay");
    if (m_displayTable)
        m_displayTable->unref();
    delete m_displayTable;
    delete m_changeStack;
    delete m_styleManager;
    m_session.reset();
}

void PdmvDisplay::curveShown(const PdmSharedCurve &)
{
    CALL_STACK_SCOPE("PdmvDisplay::curveShown");
}

void PdmvDisplay::trackAreasChanged()
{
    CALL_STACK_SCOPE("PdmvDisplay::trackAreasChanged");
}

// Accepts any units without using them and leaves the message string untouched.
bool PdmvDisplay::setWorkUnits(const Unit &, const Unit &, QString *, bool)
{
    CALL_STACK_SCOPE("PdmvDisplay::setWorkUnits");
    return true;
}

// Takes ownership and deletes the previous stack. Without the test for the same pointer, setting
// the current stack again would delete it and keep a dangling pointer.
void PdmvDisplay::setChangeStack(PdmvChangeStack *changeStack)
{
    CALL_STACK_SCOPE("PdmvDisplay::setChangeStack");
    if (changeStack == m_changeStack)
        return;
    delete m_changeStack;
    m_changeStack = changeStack;
}

void PdmvDisplay::setStyleManager(PdmvStyleManager *styleManager)
{
    CALL_STACK_SCOPE("PdmvDisplay::setStyleManager");
    if (styleManager == m_styleManager)
        return;
    delete m_styleManager;
    m_styleManager = styleManager;
}

// Null when there is no display table. The type name passed must match the cast, which checks
// nothing at run time.
SgGuideline *PdmvDisplay::guide(const char *name) const
{
    CALL_STACK_SCOPE("PdmvDisplay::guide");
    return m_displayTable ? static_cast<SgGuideline *>(pdmvToolkitGlobal(m_displayTable->env(), name, "SgGuideline"))
                          : nullptr;
}

SgGuideline *PdmvDisplay::leftMarginGuide() const
{
    CALL_STACK_SCOPE("PdmvDisplay::leftMarginGuide");
    return guide("LeftMarginGuide");
}

SgGuideline *PdmvDisplay::rightMarginGuide() const
{
    CALL_STACK_SCOPE("PdmvDisplay::rightMarginGuide");
    return guide("RightMarginGuide");
}

SgGuideline *PdmvDisplay::topMarginGuide() const
{
    CALL_STACK_SCOPE("PdmvDisplay::topMarginGuide");
    return guide("TopMarginGuide");
}

SgGuideline *PdmvDisplay::bottomMarginGuide() const
{
    CALL_STACK_SCOPE("PdmvDisplay::bottomMarginGuide");
    return guide("BottomMarginGuide");
}

SgGuideline *PdmvDisplay::bottomHeaderGuide() const
{
    CALL_STACK_SCOPE("PdmvDisplay::bottomHeaderGuide");
    return guide("BottomHeaderGuide");
}
