#ifndef SPSPROGRESSSINK_H
#define SPSPROGRESSSINK_H

#include "spsExport.h"

#include <QtGlobal>

// Told how far a long read or conversion is; answering false stops it, and the work keeps
// nothing of what it had done.
class SPS_EXPORT SpsProgressSink
{
public:
    virtual ~SpsProgressSink();
    virtual bool progress(qint64 done, qint64 total) = 0;
};

#endif
