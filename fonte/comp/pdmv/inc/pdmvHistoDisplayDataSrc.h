#ifndef PDMVHISTODISPLAYDATASRC_H
#define PDMVHISTODISPLAYDATASRC_H

#include "pdmvExport.h"
#include "pdmvLogDataSrc.h"

#include <QVector>

// A curve of the burial-history chart against its group's index (the age), with its values
// moved by y' = factor * y + offset[i]: the chart's vertical reference. The offsets are copied.
class PDMV_EXPORT PdmvHistoDisplayDataSrc : public PdmvLogDataSrc
{
    Q_OBJECT

public:
    PdmvHistoDisplayDataSrc(const PdmSharedNumericCurve &curve, PdmvGraphic *graphic,
                            const Unit &unitX, const Unit &unitY);
    PdmvHistoDisplayDataSrc(const PdmSharedMultipleNumericCurve &curve, int dimension,
                            PdmvGraphic *graphic, const Unit &unitX, const Unit &unitY);

    // Nothing happens when factor and offsets are the current ones; null offsets for none.
    void setYTransform(double factor, const QVector<double> *offsets);
    double yFactor() const { return m_yFactor; }
    bool hasYOffsets() const { return m_hasYOffsets; }
    const QVector<double> &yOffsets() const { return m_yOffsets; }
    bool yIdentity() const { return m_yFactor == 1.0 && !m_hasYOffsets; }

    bool values(int i, double *x, double *y) const override;
    // The log source's block with its values moved as values() moves them.
    int blockValues(int first, int step, int count, double *x, double *y, bool *valid) const override;
    // Its samples are moved from the stored ones: never read in place.
    bool plainArrays(PlainArrays *arrays) const override;
    bool range(double *min, double *max) const override;

private:
    double m_yFactor = 1.0;
    bool m_hasYOffsets = false;
    QVector<double> m_yOffsets;
};

#endif
