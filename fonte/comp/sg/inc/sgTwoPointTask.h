#ifndef SGTWOPOINTTASK_H
#define SGTWOPOINTTASK_H

#include "sgExport.h"
#include "sgtAxisShapeTask.h"

class SgAxe;
class SgGraphic;
class SgPainter;
class SgPlotArea;
class SgTransformation;
class SgVectorDataSrc;
class SgtTaskDrawFence;
class SgtTipTask;

// A rectangle or circle dragged in a plot area in the units of its axes; a rectangle becomes a
// data source of its four corners, handed to twoPointsDone. It keeps running under zoom modes.
class SG_EXPORT SgTwoPointTask : public SgtAxisShapeTask
{
public:
    SgTwoPointTask(SgGraphic *graphic, SgPainter *painter);
    ~SgTwoPointTask() override;
    SgTwoPointTask(const SgTwoPointTask &) = delete;
    SgTwoPointTask &operator=(const SgTwoPointTask &) = delete;

    bool handlesMode(int mode) override;
    void start(int mode) override;
    void stop() override;
    void reset() override;
    void mouseDoubleClickEvent(int x, int y, int button, bool shift, bool ctrl, bool alt) override;
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool shift, bool ctrl,
                          bool alt) override;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override;
    void wheelEvent(int x, int y, int delta, bool shift, bool ctrl, bool alt) override;
    void keyPressEvent(int key, bool shift, bool ctrl, bool alt) override;
    void draw(bool isTop) override;
    void resized() override;
    bool isFinished() override;

    // Receives the result (null for a circle or an empty rectangle) and owns it.
    virtual void twoPointsDone(SgPlotArea *area, SgAxe *yAxis, SgVectorDataSrc *result);

    SgtTaskDrawFence *fence() const { return m_fence; }

protected:
    SgArea *shapeArea() const override;
    void shapeAreaRemoved(SgArea *area) override;

private:
    void buildResult(SgPlotArea *area);

    SgtTaskDrawFence *m_fence;
    SgVectorDataSrc *m_result = nullptr;
};

#endif
