/*
 * Stands in for a plotted object but paints nothing: draw() notes in a log which transformation
 * the painter held at that moment. Recorders given the same log show their draw order in it.
 */
#ifndef SGTESTRECORDER_H
#define SGTESTRECORDER_H

#include "sgObject.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <array>
#include <string>
#include <vector>

// A plotted object that records, at each draw, its name, the id and the world window of the
// transformation it was drawn with.
class SgTestRecorder : public SgObject
{
public:
    struct Draw
    {
        std::string name;
        int transformationId = -1;
        std::array<double, 4> window{};
    };

    SgTestRecorder(const std::string &name, std::vector<Draw> *log, int level = 0)
        : SgObject(name, true, level), m_log(log)
    {
    }
    ~SgTestRecorder() override { ++destroyed; }
    const char *className() const override { return "SgTestRecorder"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || sgObjectInherits(n); }
    void draw(SgPainter *painter) override
    {
        Draw d;
        d.name = name();
        SgTransformation *t = painter->transformation();
        // Without a transformation the id is -1 and the window stays all zeros.
        d.transformationId = t ? t->id() : -1;
        if (t)
            t->worldWindow(&d.window[0], &d.window[1], &d.window[2], &d.window[3]);
        m_log->push_back(d);
    }
    SgStyle *style() override { return nullptr; }

    // Counts over all recorders and is not reset here, so compare it with a value taken
    // beforehand.
    static int destroyed;

private:
    // Not owned; it has to be non-null and outlive the last draw.
    std::vector<Draw> *m_log;
};

#endif
