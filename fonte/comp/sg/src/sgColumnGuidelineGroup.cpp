/*
 * Divides the stretch between two guidelines into columns and places a guideline at every column
 * edge. n columns need n + 1 members, column i lying between members i and i + 1, and the methods
 * that insert and remove columns keep both lists in step. Sizes are held in millimetres beside
 * running sums, from which updatePos decides whether to grow from the normal sizes or start from
 * the minimum ones. distribute then works out the sizes, and updatePos turns them into positions.
 */
#include "sgColumnGuidelineGroup.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgGroupedGuideline.h"
#include "sgPainter.h"

#include <algorithm>
#include <cmath>

namespace {
// Tolerance in millimetres, for comparing sizes and for a rest too small to share out.
constexpr double kSgColumnEps = 1e-6;
}

SgColumnGuidelineGroup::SgColumnGuidelineGroup(SgGraphic *graphic, SgGuideline *first, SgGuideline *second)
    : SgGuidelineGroup(graphic, first ? first->direction() : 0, false), m_first(first), m_second(second)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::SgColumnGuidelineGroup");
    // The level is one above the higher of the two, so levels 2 and 5 give 6. With both null it is
    // not set here.
    const int l1 = first ? first->level() : 0, l2 = second ? second->level() : 0;
    if (first || second)
        initLevel(std::max(l1, l2) + 1);
    watch(first);
    watch(second);
    registerWithGraphic();
}

SgColumnGuidelineGroup::~SgColumnGuidelineGroup() = default;

const char *SgColumnGuidelineGroup::className() const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::className");
    static const char kName[] = "SgColumnGuidelineGroup";
    return kName;
}

bool SgColumnGuidelineGroup::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::inherits");
    return sameClassName(name, "SgColumnGuidelineGroup") || SgGuidelineGroup::inherits(name);
}

void SgColumnGuidelineGroup::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::references");
    out.push_back(m_first);
    out.push_back(m_second);
}

void SgColumnGuidelineGroup::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::observedDestroyed");
    // Two separate tests, since one guideline may serve as both edges. updatePos and extent rely
    // on a destroyed guideline having become null here.
    if (subject == static_cast<SgObserver *>(m_first))
        m_first = nullptr;
    if (subject == static_cast<SgObserver *>(m_second))
        m_second = nullptr;
    SgGuidelineGroup::observedDestroyed(subject);
}

// Unit 0 means pixels; a size in another unit is returned as it is. Fractions of a pixel are
// dropped first, and without a painter 96 pixels count as 25.4 mm, so 48.9 becomes 48 and then
// 12.7.
double SgColumnGuidelineGroup::toMm(double size, int unit) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::toMm");
    if (unit != 0)
        return size;
    const double pixels = std::trunc(size);
    SgPainter *p = m_graphic ? m_graphic->painter() : nullptr;
    return p ? p->pixelsToMmX(int(pixels)) : pixels * 25.4 / 96.0;
}

void SgColumnGuidelineGroup::convert(double &normal, double &minimum, double &maximum, int unit) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::convert");
    normal = toMm(normal, unit);
    minimum = toMm(minimum, unit);
    // A negative maximum is no length but a weight for sharing spare room, so it must keep its
    // value.
    if (maximum >= 0)
        maximum = toMm(maximum, unit);
}

// Sign 1 adds a column to the totals and -1 takes it out again. It has to be given the column as
// stored, after conversion, or the totals drift away from m_columns.
void SgColumnGuidelineGroup::addToSums(const Column &c, int sign)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::addToSums");
    m_sumMinimum += sign * c.minimum;
    m_sumNormal += sign * c.normal;
    if (c.maximum < 0)
        m_withoutMaximum += sign;
}

bool SgColumnGuidelineGroup::insertColumn(int index, double normal, double minimum, double maximum, int unit)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::insertColumn");
    // An index equal to the column count is accepted and appends.
    if (index < 0 || index > int(m_columns.size()))
        return false;
    convert(normal, minimum, maximum, unit);
    // The size stays 0 until updatePos next lays the columns out.
    const Column c{minimum, normal, maximum, 0};
    m_columns.insert(m_columns.begin() + index, c);
    // The first column also brings the leading edge, member 0; a later one adds just its closing
    // edge. Three insertions therefore leave four members.
    if (m_columns.size() == 1)
        insertMember(0, new SgGroupedGuideline(m_graphic, this));
    insertMember(index + 1, new SgGroupedGuideline(m_graphic, this));
    addToSums(c, 1);
    return true;
}

bool SgColumnGuidelineGroup::addColumn(double normal, double minimum, double maximum, int unit)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::addColumn");
    return insertColumn(int(m_columns.size()), normal, minimum, maximum, unit);
}

bool SgColumnGuidelineGroup::setColumnSize(int index, double normal, double minimum, double maximum, int unit)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::setColumnSize");
    if (index < 0 || index >= int(m_columns.size()))
        return false;
    convert(normal, minimum, maximum, unit);
    // The old values must leave the sums before they are overwritten.
    addToSums(m_columns[size_t(index)], -1);
    m_columns[size_t(index)] = Column{minimum, normal, maximum, 0};
    addToSums(m_columns[size_t(index)], 1);
    return true;
}

bool SgColumnGuidelineGroup::removeColumn(int index)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::removeColumn");
    if (index < 0 || index >= int(m_columns.size()))
        return false;
    // Removing column 1 of 3 deletes member 2: column 0 keeps both its edges, and the former
    // column 2 now begins at member 1.
    addToSums(m_columns[size_t(index)], -1);
    m_columns.erase(m_columns.begin() + index);
    // A member destroyed elsewhere has already left the set.
    if (index + 1 < int(m_members.size()))
        deleteMember(index + 1);
    // Without columns the leading edge bounds nothing. Deleting it also lets insertColumn start
    // again from an empty member list.
    if (m_columns.empty())
        while (!m_members.empty())
            deleteMember(0);
    return true;
}

SgGuideline *SgColumnGuidelineGroup::firstGuideline(int index) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::firstGuideline");
    if (index < 0 || index >= int(m_columns.size()))
        return nullptr;
    return member(index);
}

// The edge is shared: the second guideline of column i is the first guideline of column i + 1.
SgGuideline *SgColumnGuidelineGroup::secondGuideline(int index) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::secondGuideline");
    if (index < 0 || index >= int(m_columns.size()))
        return nullptr;
    return member(index + 1);
}

double SgColumnGuidelineGroup::columnSize(int index) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::columnSize");
    if (index < 0 || index >= int(m_columns.size()))
        return 0;
    return m_columns[size_t(index)].size;
}

// Fills sizes and returns the length no column could take. Growing starts at the normal size and
// is capped by the maximum; otherwise it starts at the minimum and is capped by the normal size.
// With minimums 10 and 10, normals 30 and 20 and x = 35, 15 is left for rooms of 20 and 10, which
// gives 20 and 15.
double SgColumnGuidelineGroup::distribute(double x, bool grow, std::vector<double> &sizes) const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::distribute");
    const size_t n = m_columns.size();
    // Growing shares by weight while some column has no maximum, otherwise by room.
    const bool byWeight = grow && m_withoutMaximum > 0;
    sizes.assign(n, 0);
    std::vector<double> room(n, 0);
    std::vector<char> done(n, 0);
    double total = 0;
    bool pending = false;
    for (size_t i = 0; i < n; ++i) {
        const Column &c = m_columns[i];
        const double base = grow ? c.normal : c.minimum;
        const double cap = grow ? c.maximum : c.normal;
        sizes[i] = base;
        // When the starting sizes need more than is available, x drops below zero, the sharing
        // loop is skipped and those sizes stand.
        x -= base;
        if (cap >= 0 && !byWeight) {
            room[i] = cap - base;
            done[i] = std::fabs(base - cap) < kSgColumnEps;
        } else if (cap >= 0) {
            // While some column has no maximum, those that have one stay at their normal size.
            done[i] = 1;
        } else if (byWeight) {
            // The weight is the negated maximum: normals of 10 and 10, maximums of -1 and -3 and x
            // = 60 leave 40 to share as 10 and 30.
            room[i] = -cap;
        } else {
            done[i] = 1;
        }
        if (!done[i]) {
            total += room[i];
            pending = true;
        }
    }
    // Sharing by room caps at least one column or hands out everything per pass.
    for (size_t pass = 0; pending && x > kSgColumnEps && total > 0 && pass <= n + 1; ++pass) {
        // Shares are measured against the rest at the start of the pass, because x shrinks while
        // the pass runs.
        const double y = x;
        double next = 0;
        pending = false;
        for (size_t j = 0; j < n; ++j) {
            if (done[j])
                continue;
            const double e = room[j] / total * y;
            const double cap = grow ? m_columns[j].maximum : m_columns[j].normal;
            if (!byWeight && sizes[j] + e > cap - kSgColumnEps) {
                // Only what was missing up to the cap is taken from x. Normals 10 and 10 with
                // maximums 15 and 30 and x = 50 both end at their caps, and 5 is returned.
                x -= cap - sizes[j];
                sizes[j] = cap;
                room[j] = 0;
                done[j] = 1;
                continue;
            }
            x -= e;
            sizes[j] += e;
            if (byWeight) {
                // One pass by weight hands out the whole rest, so no column stays pending.
                done[j] = 1;
            } else {
                room[j] = cap - sizes[j];
                next += room[j];
                pending = true;
            }
        }
        total = next;
    }
    return x >= 0 ? x : 0;
}

void SgColumnGuidelineGroup::updatePos(int, double mm)
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::updatePos");
    if (m_columns.empty() || !m_first || !m_second || mm <= 0 || m_members.size() != m_columns.size() + 1)
        return;
    // Positions are fractions of the length mm: edges at 0.1 and 0.9 of 200 mm leave 160 mm.
    const double available = (m_second->pos() - m_first->pos()) * mm;
    const bool grow = m_sumNormal < available || std::fabs(m_sumNormal - available) < kSgColumnEps;
    std::vector<double> sizes;
    const double leftover = distribute(available, grow, sizes);
    double s = m_first->pos();
    // Half of the unused length goes before the first column, which centres the columns between
    // the two guidelines.
    if (leftover > 0 && std::fabs(leftover) >= kSgColumnEps)
        s += leftover / mm / 2;
    m_members[0]->setPos(s);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        s += sizes[i] / mm;
        m_members[i + 1]->setPos(s);
        m_columns[i].size = sizes[i];
    }
}

// The larger extent of the two guidelines plus the minimum widths, the least the columns can be
// laid out in.
double SgColumnGuidelineGroup::extent() const
{
    CALL_STACK_SCOPE("SgColumnGuidelineGroup::extent");
    const double a = m_first ? m_first->measuredExtent() : 0.0;
    const double b = m_second ? m_second->measuredExtent() : 0.0;
    return std::max(a, b) + m_sumMinimum;
}
