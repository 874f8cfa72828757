#ifndef SGDATASRC_H
#define SGDATASRC_H

#include "sgExport.h"
#include "sgObserver.h"

#include <string>

// Abstract data source of series.
class SG_EXPORT SgDataSrc : public SgObserver
{
public:
    ~SgDataSrc() override;
    virtual std::string name() const = 0;
    virtual const char *className() const = 0;
    // True once the source can answer nothing more (the script behind it was stopped): walks
    // over its samples end there instead of asking every index in vain.
    bool exhausted() const { return m_exhausted; }

protected:
    void setExhausted() const { m_exhausted = true; }

private:
    mutable bool m_exhausted = false;
};

#endif
