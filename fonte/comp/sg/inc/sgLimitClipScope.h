#ifndef SGLIMITCLIPSCOPE_H
#define SGLIMITCLIPSCOPE_H

#include "sgClipRecord.h"
#include "sgExport.h"

class SgPainter;

// For its lifetime what the painter draws stays below the limit row of the current
// transformation (a fixed header's bottom line), when it has one.
class SG_EXPORT SgLimitClipScope
{
public:
    explicit SgLimitClipScope(SgPainter *painter);
    ~SgLimitClipScope();
    SgLimitClipScope(const SgLimitClipScope &) = delete;
    SgLimitClipScope &operator=(const SgLimitClipScope &) = delete;

private:
    SgPainter *m_painter; // value: the scope's painter, for its lifetime
    SgClipRecord m_record;
    bool m_pushed;
};

#endif
