/*
 * Declares a curve list whose entries pair a curve with a dimension, so one multiple curve can
 * appear once per dimension.
 */
#ifndef PDMXUCURVELISTLISTENER_H
#define PDMXUCURVELISTLISTENER_H

#include "pdmCurve.h"
#include "pdmxuExport.h"
#include "pdmxuObjectListListener.h"

#include <QList>

// The list of (curve, dimension) entries of the table viewers.
class PDMXU_EXPORT PdmxuCurveListListener
    : public PdmxuObjectListListener<PdmCurve, PdmxuCurveListListenerAdapter>
{
    Q_OBJECT

public:
    typedef PdmxuObjectListListener<PdmCurve, PdmxuCurveListListenerAdapter> Base;

    PdmxuCurveListListener(const PdmSharedProject &project, PdmDataManager *dataManager, int mask);
    ~PdmxuCurveListListener() override;

    void appendObject(const PdmSharedCurve &curve, int dimension = 0);
    void insertObject(int position, const PdmSharedCurve &curve, int dimension = 0);
    void removeObjects(const QList<int> &positions) override;
    void swapObjects(int i, int j) override;
    int dimension(int i) const override;

private:
    // Runs parallel to the base's list of curves: an insertion, removal or swap there needs the
    // same here, or dimension(i) would answer for another entry.
    QList<int> m_dimensions;
};

#endif
