#ifndef SGGRADIENTHOLDER_H
#define SGGRADIENTHOLDER_H

#include "sgExport.h"

class SgColorGradient;

// A colour gradient held by pointer, owned or only borrowed. The toolkit's default lists are
// shared by every holder and never deleted; a gradient handed over as const is only borrowed;
// an owned gradient goes with its holder (when replaced or when the holder is destroyed).
class SG_EXPORT SgGradientHolder
{
public:
    SgGradientHolder();
    ~SgGradientHolder();
    SgGradientHolder(const SgGradientHolder &) = delete;
    SgGradientHolder &operator=(const SgGradientHolder &) = delete;

    // Holds the gradient; owns is ignored for the default lists. False (nothing changes) for a
    // null gradient. Handing over the gradient already held only updates the owning flag.
    bool set(SgColorGradient *gradient, bool owns);
    // The const form only borrows: an owning flag is refused (false, nothing changes).
    bool setConst(const SgColorGradient *gradient, bool owns);

    const SgColorGradient *get() const { return m_gradient; }
    bool owns() const { return m_owns; }

private:
    void hold(const SgColorGradient *gradient, bool owns);

    const SgColorGradient *m_gradient = nullptr;  // kept: unless owned, kept in the registry by the bindings
    bool m_owns = false;
};

#endif
