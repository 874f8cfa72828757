/*
 * Keeps a dimension number beside each curve of the list its base class holds, in a second list
 * with the same positions. Insert, remove and swap change m_dimensions first and then call the
 * base with the same positions, so the two lists have to stay equally long.
 */
#include "pdmxuCurveListListener.h"

#include "callStack.h"

PdmxuCurveListListener::PdmxuCurveListListener(const PdmSharedProject &project, PdmDataManager *dataManager,
                                               int mask)
    : Base(project, dataManager, mask)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::PdmxuCurveListListener");
}

PdmxuCurveListListener::~PdmxuCurveListListener()
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::~PdmxuCurveListListener");
}

void PdmxuCurveListListener::appendObject(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::appendObject");
    insertObject(count(), curve, dimension);
}

void PdmxuCurveListListener::insertObject(int position, const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::insertObject");
    if (!curve)
        return;
    // Clamped before either insert, so that both lists use the same position.
    position = qBound(0, position, count());
    m_dimensions.insert(position, dimension);
    Base::insertObject(position, curve);
}

void PdmxuCurveListListener::removeObjects(const QList<int> &positions)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::removeObjects");
    // Going from the last entry back needs positions in ascending order: for {1, 3}, taking out 3
    // first leaves 1 where it was.
    for (int k = int(positions.size()) - 1; k >= 0; --k) {
        const int position = positions.at(k);
        if (position >= 0 && position < m_dimensions.size())
            m_dimensions.removeAt(position);
    }
    Base::removeObjects(positions);
}

void PdmxuCurveListListener::swapObjects(int i, int j)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::swapObjects");
    const int n = count();
    if (i < 0 || j < 0 || i >= n || j >= n || i == j)
        return;
    m_dimensions.swapItemsAt(i, j);
    Base::swapObjects(i, j);
}

int PdmxuCurveListListener::dimension(int i) const
{
    return i >= 0 && i < m_dimensions.size() ? m_dimensions.at(i) : 0;
}
