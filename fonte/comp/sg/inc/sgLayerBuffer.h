#ifndef SGLAYERBUFFER_H
#define SGLAYERBUFFER_H

#include "sgPainterBuffer.h"

// A buffer that holds one range of object levels, with the canvas state it was drawn for so
// that the graphic can tell whether it may reuse it.
class SG_EXPORT SgLayerBuffer : public SgPainterBuffer
{
public:
    // The device and virtual-canvas state a layer was drawn for.
    struct State {
        int deviceWidth = -1;
        int deviceHeight = -1;
        double virtualWidth = 0;
        double virtualHeight = 0;
        double originX = 0;
        double originY = 0;
        bool originFromTop = false;
        bool operator==(const State &o) const
        {
            return deviceWidth == o.deviceWidth && deviceHeight == o.deviceHeight
                && virtualWidth == o.virtualWidth && virtualHeight == o.virtualHeight
                && originX == o.originX && originY == o.originY
                && originFromTop == o.originFromTop;
        }
        bool operator!=(const State &o) const { return !(*this == o); }
    };

    SgLayerBuffer(int firstLevel, int lastLevel, bool transparent = true);
    ~SgLayerBuffer() override;

    int firstLevel() const { return m_firstLevel; }
    int lastLevel() const { return m_lastLevel; }
    // Makes the layer stale.
    void setLevels(int first, int last);
    bool containsLevel(int level) const { return level >= m_firstLevel && level <= m_lastLevel; }

    bool drawn() const { return m_drawn; }
    // Marks the layer as filled for state.
    void setDrawn(const State &state);
    void setStale() { m_drawn = false; }
    const State &drawnState() const { return m_state; }
    // Drawn, and for the same state.
    bool isCurrent(const State &state) const { return m_drawn && m_state == state; }

private:
    int m_firstLevel;
    int m_lastLevel;
    bool m_drawn = false;
    State m_state;
};

#endif
