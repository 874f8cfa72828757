#ifndef MARKERMAPCONFIGSET_H
#define MARKERMAPCONFIGSET_H

#include "mapgenguiExport.h"

#include "mapConfigSet.h"
#include "pdm.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class LithologyManager;

// The maps of marker depths, layer thicknesses and lithology percentages of the project's wells.
class MAPGENGUI_EXPORT MarkerMapConfigSet : public MapConfigSet
{
    Q_DECLARE_TR_FUNCTIONS(MarkerMapConfigSet)

public:
    enum ReferenceKind { NoReference = 0, MarkerReference = 1, LayerReference = 2 };

    MarkerMapConfigSet(const QString &projectionWkt, LithologyManager *lithologyManager);
    ~MarkerMapConfigSet() override;

    bool validate(QString *message) const override;
    bool checkData(QString *message) const override;
    void collectValues(QList<double> *x, QList<double> *y, QList<double> *values) const override;
    void collectNamedValues(QList<double> *x, QList<double> *y, QList<double> *values,
                            QStringList *names) const override;

    bool checkMarkerData(QString *message) const;
    static QList<PdmSharedWell> definedWells(int kind, const PdmSharedMarkerBaseObject &object);

    QString projection;
    QList<PdmSharedWell> wells;
    int verticalLocation = 0;
    int referenceKind = NoReference;
    PdmSharedMarkerBaseObject reference;
    int lithologyId = -1;
    QStringList lithologyCurveNames;

private:
    QPointer<LithologyManager> m_lithologyManager; // the project's; observed
};

// The share (0..1) of the layer interval [top, bottom] (m, at sea level, vertical) that the
// curve's intervals of the lithology cover, seen in the same frame; 0 when the curve's group has
// no interval index. Intervals whose top or base is no depth cover nothing.
MAPGENGUI_EXPORT double lithologyFraction(int lithologyId, double top, double bottom, const PdmSharedNumericCurve &curve,
                                          const PdmSharedCurveGroup &group);
// The first curve of the well with the name, and its group; null when none.
MAPGENGUI_EXPORT PdmSharedCurve mapWellCurve(const PdmSharedWell &well, const QString &name,
                                             PdmSharedCurveGroup *group = nullptr);

#endif
