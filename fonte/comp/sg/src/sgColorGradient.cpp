/*
 * Holds a named, ordered list of colours and picks one for a given division out of n. The list can
 * be written out as Lua statements that rebuild it. Two built-in gradients are created on first
 * use and never deleted. A per-thread set records which gradients Lua has seen, so that the
 * destructor reports the end of just those.
 */
#include "sgColorGradient.h"

#include "callStack.h"
#include "sgLuaText.h"

#include <new>
#include <unordered_set>

SgColorGradient::SgColorGradient(const std::string &name) : m_name(name)
{
    CALL_STACK_SCOPE("SgColorGradient::SgColorGradient");
}

namespace {
// The gradients a Lua state of this thread was handed. Never destroyed: a gradient may end
// after the thread's own objects (a static owner's).
std::unordered_set<const SgColorGradient *> &sgSeenGradients()
{
    thread_local auto *seen = new std::unordered_set<const SgColorGradient *>();
    return *seen;
}
} // namespace

SgColorGradient::~SgColorGradient()
{
    std::unordered_set<const SgColorGradient *> &seen = sgSeenGradients();
    // Erasing the entry also keeps a later gradient at the same address from passing as already
    // seen.
    if (!seen.empty() && seen.erase(this) != 0)
        sgLuaValueGone(this);
}

void SgColorGradient::markLuaSeen() const
{
    try {
        sgSeenGradients().insert(this);
    } catch (const std::bad_alloc &) {
        // Unmarked, its handles outlive it as before.
    }
}

void SgColorGradient::addColor(const SgColor &color)
{
    CALL_STACK_SCOPE("SgColorGradient::addColor");
    m_colors.push_back(color);
}

// colorAt and color run per sample (marks coloured by z): no call-stack scope.
const SgColor &SgColorGradient::colorAt(int index) const
{
    // The function returns a reference, so the colour for an empty gradient has to be static to
    // outlive the call. Otherwise the index is clamped: with 5 colours, -2 gives the first and 9
    // the last.
    static const SgColor none;
    if (m_colors.empty())
        return none;
    if (index < 0)
        index = 0;
    if (index >= int(m_colors.size()))
        index = int(m_colors.size()) - 1;
    return m_colors[size_t(index)];
}

SgColor SgColorGradient::color(int i, int n) const
{
    const int c = int(m_colors.size());
    if (c == 0)
        return SgColor();
    // Also covers n of 1 or less, which would otherwise divide by zero below.
    if (n <= 1 || i >= n - 1)
        return m_colors.back();
    if (i <= 0)
        return m_colors.front();
    // The step is a whole number. With 20 colours and 5 divisions it is 20 / 4 = 5, so divisions 0
    // to 3 take colours 0, 5, 10 and 15, and division 4 has already taken the last. SgColorScale
    // caps its divisions at the number of colours, which keeps the step from falling to 0.
    return colorAt(i * (c / (n - 1)));
}

bool SgColorGradient::write(std::ostream &out) const
{
    CALL_STACK_SCOPE("SgColorGradient::write");
    const std::string target = SgLuaText::globalName(m_name);
    out << target << " = SgColorGradient:new(" << SgLuaText::string(m_name) << ") \n";
    for (const SgColor &c : m_colors)
        out << target << ":addColor(SgColor:new(" << int(c.r()) << "," << int(c.g()) << "," << int(c.b())
            << ")) \n";
    return true;
}

SgColorGradient *SgColorGradient::defaultGradient()
{
    CALL_STACK_SCOPE("SgColorGradient::defaultGradient");
    // The static initialiser runs once, even with several threads calling. Callers share this one
    // object, so a colour added to it shows everywhere.
    static SgColorGradient *gradient = [] {
        static const unsigned char rgb[20][3] = {
            {0, 0, 128},     {0, 0, 195},     {0, 0, 255},    {0, 109, 255},  {0, 145, 255},
            {0, 182, 255},   {0, 188, 72},    {0, 210, 90},   {0, 234, 76},   {255, 229, 0},
            {255, 215, 0},   {255, 203, 0},   {239, 186, 0},  {255, 165, 0},  {255, 149, 121},
            {255, 127, 80},  {255, 111, 64},  {255, 95, 48},  {255, 79, 32},  {255, 0, 0}};
        auto *g = new SgColorGradient("defColorGradient");
        for (const auto &c : rgb)
            g->addColor(SgColor(c[0], c[1], c[2]));
        return g;
    }();
    return gradient;
}

SgColorGradient *SgColorGradient::defaultSequence()
{
    CALL_STACK_SCOPE("SgColorGradient::defaultSequence");
    static SgColorGradient *sequence = [] {
        static const unsigned char rgb[12][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                                 {0, 255, 255}, {255, 0, 255}, {255, 255, 0},
                                                 {128, 0, 0},   {0, 128, 0},   {0, 0, 128},
                                                 {0, 128, 128}, {128, 0, 128}, {128, 128, 0}};
        auto *g = new SgColorGradient("defColorSequence");
        for (const auto &c : rgb)
            g->addColor(SgColor(c[0], c[1], c[2]));
        return g;
    }();
    return sequence;
}

bool SgColorGradient::isDefault(const SgColorGradient *gradient)
{
    CALL_STACK_SCOPE("SgColorGradient::isDefault");
    // Compared by address, so another gradient with the same colours is not a default.
    return gradient && (gradient == defaultGradient() || gradient == defaultSequence());
}
