#include "pdmvPatternBinding.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmvPattern.h"
#include "sgBrush.h"
#include "sgDefs.h"

PdmvPatternBinding::PdmvPatternBinding()
{
    CALL_STACK_SCOPE("PdmvPatternBinding::PdmvPatternBinding");
}

PdmvPatternBinding::~PdmvPatternBinding()
{
    CALL_STACK_SCOPE("PdmvPatternBinding::~PdmvPatternBinding");
    qDeleteAll(m_patterns);
}

void PdmvPatternBinding::setPatterns(const QMap<int, PdmvPattern *> &patterns)
{
    CALL_STACK_SCOPE("PdmvPatternBinding::setPatterns");
    for (PdmvPattern *p : std::as_const(m_patterns)) {
        if (!patterns.values().contains(p))
            delete p;
    }
    m_patterns = patterns;
}

const PdmvPattern *PdmvPatternBinding::entry(int code) const
{
    CALL_STACK_SCOPE("PdmvPatternBinding::entry");
    const PdmvPattern *p = m_patterns.value(code, nullptr);
    return p ? p : PdmvPattern::defaultEntry();
}

std::string PdmvPatternBinding::name() const
{
    CALL_STACK_SCOPE("PdmvPatternBinding::name");
    return "LithoList";
}

std::string PdmvPatternBinding::itemName(int code) const
{
    CALL_STACK_SCOPE("PdmvPatternBinding::itemName");
    return entry(code)->name();
}

bool PdmvPatternBinding::preparePen(int, SgPen *)
{
    CALL_STACK_SCOPE("PdmvPatternBinding::preparePen");
    return false;
}

bool PdmvPatternBinding::prepareFont(int, SgFont *)
{
    CALL_STACK_SCOPE("PdmvPatternBinding::prepareFont");
    return false;
}

bool PdmvPatternBinding::prepareBrush(int code, SgBrush *brush, bool solidOnly)
{
    CALL_STACK_SCOPE("PdmvPatternBinding::prepareBrush");
    if (!brush)
        return true;
    const PdmvPattern *e = entry(code);
    if (solidOnly || !e->pattern()) {
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(e->color());
        brush->setAlpha(255);
    } else {
        brush->setFillStyle(FS_PATTERN);
        brush->setPattern(e->pattern(), false);
    }
    return true;
}

SgColor PdmvPatternBinding::getBackColor(int code) const
{
    CALL_STACK_SCOPE("PdmvPatternBinding::getBackColor");
    return entry(code)->color();
}

void PdmvPatternBinding::update(const LithologyManager &manager)
{
    CALL_STACK_SCOPE("PdmvPatternBinding::update");
    QMap<int, PdmvPattern *> patterns;
    for (const LithologyManager::Lithology &l : manager.lithologies()) {
        delete patterns.value(l.code, nullptr);
        patterns.insert(l.code,
                        new PdmvPattern(l.code, LithologyManager::shortName(l.name), l.picture, l.background));
    }
    setPatterns(patterns);
}

SgPalette *PdmvPatternBinding::palette()
{
    CALL_STACK_SCOPE("PdmvPatternBinding::palette");
    return this;
}

void PdmvPatternBinding::install()
{
    CALL_STACK_SCOPE("PdmvPatternBinding::install");
    LithologyManager::setBindingFactory([]() -> LithologyPatternBinding * { return new PdmvPatternBinding; });
}
