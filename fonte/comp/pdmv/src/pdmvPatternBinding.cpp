/*
 * Serves lithology patterns to the toolkit as a palette, keyed by lithology code. update() builds
 * a fresh set of entries from the manager and hands it to setPatterns(), which deletes the entries
 * it replaces; names, colours and brushes are then all looked up through entry(). That lookup
 * falls back to the shared default entry, so the callers here use its result without a null test.
 */
#include "pdmvPatternBinding.h"

#include "callStack.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "pdmvPattern.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgPattern.h"

PdmvPatternBinding::PdmvPatternBinding()
{
    CALL_STACK_SCOPE("PdmvPatternBinding::PdmvPatternBinding");
}

PdmvPatternBinding::~PdmvPatternBinding()
{
    CALL_STACK_SCOPE("PdmvPatternBinding::~PdmvPatternBinding");
    qDeleteAll(m_patterns);
}

// Takes ownership of the entries passed in. An old entry is deleted only if its pointer is absent
// from the new map, so a map that carries some entries over is valid. Pointers obtained earlier
// from entry() dangle once their entry is dropped.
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
    // A null brush still counts as handled; there is just nothing to fill in.
    if (!brush)
        return true;
    const PdmvPattern *e = entry(code);
    // An entry whose picture was null has no pattern and is drawn in its background colour, as if
    // solidOnly had been asked. An unknown code instead gets the default entry's invalid pattern.
    if (solidOnly || !e->pattern()) {
        brush->setFillStyle(FS_SOLID);
        brush->setFgColor(e->color());
        brush->setAlpha(255);
    } else {
        brush->setFillStyle(FS_PATTERN);
        SgPattern *pattern = e->pattern();
        // The entries die at the next update of the catalogue's patterns, while legends and
        // fillers keep their brushes (and may be drawn before they are rebuilt): a brush gets a
        // copy of its own (same serial, same cached texture). The invalid pattern lives on.
        if (pattern == PdmvPattern::invalidPattern())
            brush->setPattern(pattern, false);
        else if (!brush->ownsPattern() || !brush->pattern() || brush->pattern()->serial() != pattern->serial())
            brush->setPattern(new SgPattern(*pattern), true);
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
        // If two lithologies share a code the later one wins; the earlier entry is deleted here
        // because insert() would only overwrite its pointer.
        delete patterns.value(l.code, nullptr);
        // The charts' legends, boxes and tips name the lithology in the interface language.
        patterns.insert(l.code, new PdmvPattern(l.code, LithologyManager::shortName(::Lithology::displayName(l.name)),
                                                l.picture, l.background));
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
    // Each call of the factory makes a new binding with an empty map, so until update() runs every
    // code resolves to the default entry.
    LithologyManager::setBindingFactory([]() -> LithologyPatternBinding * { return new PdmvPatternBinding; });
}
