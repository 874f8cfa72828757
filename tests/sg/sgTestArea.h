/*
 * Counts each draw and, given a log, appends the area's name to it, so areas sharing one log leave
 * their draw order there.
 */
#ifndef SGTESTAREA_H
#define SGTESTAREA_H

#include "sgArea.h"

#include <string>
#include <vector>

// An area that records its draws in a shared log.
class SgTestArea : public SgArea
{
public:
    SgTestArea(SgGraphic *graphic, const std::string &name, SgGuideline *l, SgGuideline *r,
               SgGuideline *b, SgGuideline *t, std::vector<std::string> *log = nullptr)
        : SgArea(graphic, name, l, r, b, t), m_log(log)
    {
    }
    const char *className() const override { return "SgTestArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *) override
    {
        ++draws;
        if (m_log)
            m_log->push_back(name());
    }
    int draws = 0;

private:
    // Not owned, so it has to outlive the last draw; null keeps only the count.
    std::vector<std::string> *m_log;
};

#endif
