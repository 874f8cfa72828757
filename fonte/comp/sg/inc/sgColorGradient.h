#ifndef SGCOLORGRADIENT_H
#define SGCOLORGRADIENT_H

#include "sgColor.h"
#include "sgExport.h"
#include "sgLuaSeen.h"

#include <ostream>
#include <string>
#include <vector>

// A named, ordered list of colours from which divisions of a scale take theirs.
class SG_EXPORT SgColorGradient
{
public:
    explicit SgColorGradient(const std::string &name);
    ~SgColorGradient();

    const std::string &name() const { return m_name; }
    void addColor(const SgColor &color);
    int numColors() const { return int(m_colors.size()); }
    const SgColor &colorAt(int index) const;
    // The colour of item i of n: the last colour for the last item, otherwise the colour at
    // i × (colour count / (n − 1)). Out-of-range answers are clamped to the list; an empty
    // gradient gives black.
    SgColor color(int i, int n) const;
    // The gradient as Lua statements that make it again.
    bool write(std::ostream &out) const;

    // The toolkit's two default lists, made on first use and kept for the whole run.
    static SgColorGradient *defaultGradient();
    static SgColorGradient *defaultSequence();
    // True for either default list: holders never delete them.
    static bool isDefault(const SgColorGradient *gradient);

    // A Lua state got a handle to the gradient (sgLuaSeen.h). Kept beside the gradient, not in
    // it: a flag would move it to the allocator's next size of block.
    void markLuaSeen() const;

private:
    std::string m_name;
    std::vector<SgColor> m_colors;
};

#endif
