/*
 * Limits how much text one layout or drawing may process, with a budget derived from the script
 * environment's instruction limit. Budgets nest per thread: the outermost one sets the limit and
 * reports its exhaustion on closing, while inner ones share its state. Texts are charged through
 * spendText, and mark and rewind let a caller take back the charges of a trial run.
 */
#include "sgDrawBudget.h"

#include "sgGraphic.h"
#include "sgLuaEnv.h"

#include "luaEnv.h"

namespace {

struct SgDrawBudgetState
{
    // Number of budgets open on this thread; going from 0 to 1 marks the outermost.
    int depth = 0;
    qint64 limit = 0; // 0: no budget
    qint64 spent = 0;
    bool exhausted = false;
    qint64 lastLimit = 0;
    qint64 lastSpent = 0;
};

thread_local SgDrawBudgetState sgDrawBudgetState;

} // namespace

// No call-stack scopes: opened by every layout and drawing, charged by every text.
SgDrawBudget::SgDrawBudget(const SgGraphic *graphic)
{
    SgDrawBudgetState &state = sgDrawBudgetState;
    if (state.depth++ > 0)
        return;
    m_outermost = true;
    state.limit = 0;
    state.spent = 0;
    state.exhausted = false;
    m_graphic = graphic;
    m_env = graphic ? graphic->luaEnv() : nullptr;
    // A host's own sandbox (a display's) when the graphic ran no template of its own.
    const LuaEnv *lua = m_env ? m_env->luaEnv() : graphic ? graphic->scriptEnv() : nullptr;
    // At least 1, because a small limit divided down to 0 would mean no budget.
    if (lua && lua->instructionLimit() > 0)
        state.limit = std::max<qint64>(1, lua->instructionLimit() / kBudgetShare);
}

SgDrawBudget::~SgDrawBudget()
{
    SgDrawBudgetState &state = sgDrawBudgetState;
    --state.depth;
    if (!m_outermost)
        return;
    state.lastLimit = state.limit;
    state.lastSpent = state.spent;
    const bool exhausted = state.exhausted;
    // The budget is closed before reporting, so a text charged by the reporting code meets no
    // limit.
    state.limit = 0;
    state.exhausted = false;
    if (!exhausted)
        return;
    if (m_env)
        m_env->reportDrawLimit(state.lastLimit);
    else if (m_graphic && m_graphic->drawLimitSink())
        m_graphic->drawLimitSink()(SgLuaEnv::drawLimitText(state.lastLimit));
    else if (m_graphic && m_graphic->firstDrawLimitNotice())
        qWarning("%s", qPrintable(SgLuaEnv::drawLimitText(state.lastLimit)));
}

bool SgDrawBudget::spendText(size_t characters)
{
    SgDrawBudgetState &state = sgDrawBudgetState;
    if (state.limit <= 0)
        return true;
    if (state.exhausted)
        return false;
    // The cap of 2^40 keeps the product within 64 bits for cost factors below 2^23.
    const qint64 cost = kTextByteCost * qint64(std::min<size_t>(characters, size_t(1) << 40));
    if (state.spent + cost > state.limit) {
        // Exhaustion sticks: with limit 100 and 90 spent, a cost of 20 is refused uncharged, and a
        // later cost of 5 is refused too.
        state.exhausted = true;
        return false;
    }
    state.spent += cost;
    return true;
}

SgDrawBudget::Mark SgDrawBudget::mark()
{
    const SgDrawBudgetState &state = sgDrawBudgetState;
    return Mark{state.spent, state.exhausted};
}

void SgDrawBudget::rewind(const Mark &mark)
{
    SgDrawBudgetState &state = sgDrawBudgetState;
    if (state.depth == 0 || state.limit <= 0)
        return;
    // Rewinding can lower the charge but not raise it, and exhaustion that was already there at
    // the mark remains.
    state.spent = std::min(state.spent, mark.spent);
    state.exhausted = state.exhausted && mark.exhausted;
}

qint64 SgDrawBudget::lastLimit()
{
    return sgDrawBudgetState.lastLimit;
}

qint64 SgDrawBudget::lastSpent()
{
    return sgDrawBudgetState.lastSpent;
}
