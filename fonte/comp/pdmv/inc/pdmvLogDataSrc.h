#ifndef PDMVLOGDATASRC_H
#define PDMVLOGDATASRC_H

#include "pdmvExport.h"

#include "pdmvDataSrcInterface.h"

#include "pdm.h"
#include "pdmWorkObject.h"
#include "sgPointDataSrc.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class PdmvGraphic;

// One numeric curve (plain, scripted or one dimension of a multi-dimensional curve) against
// its group's numeric index, handed to the toolkit in the x and y work units and the work
// datum. The conversions are done by views the source owns: the curve's own vector view is
// never touched, so other readers of the curve keep their units.
class PDMV_EXPORT PdmvLogDataSrc : public QObject, public SgPointDataSrc, public PdmvDataSrcInterface
{
    Q_OBJECT

public:
    PdmvLogDataSrc(const PdmSharedNumericCurve &curve, PdmvGraphic *graphic, const Unit &unitX,
                   const Unit &unitY, const PdmDepthVisualizationMode &mode);
    PdmvLogDataSrc(const PdmSharedMultipleNumericCurve &curve, int dimension, PdmvGraphic *graphic,
                   const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode);
    PdmvLogDataSrc(const PdmSharedScriptedNumericCurve &curve, PdmvGraphic *graphic,
                   const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode);
    ~PdmvLogDataSrc() override;

    // The source of any curve kind, or null with the reason in message: a text curve, a
    // dimension outside the curve's, a group without a numeric index (sequential or interval),
    // or values that cannot be loaded.
    static PdmvLogDataSrc *create(const PdmSharedCurve &curve, int dimension, PdmvGraphic *graphic,
                                  const Unit &unitX, const Unit &unitY,
                                  const PdmDepthVisualizationMode &mode, QString *message);
    // The checks of create alone.
    static bool canShow(const PdmSharedCurve &curve, int dimension, QString *message);

    int dimension() const { return m_dimension; }
    // The host asked to repaint after data changes; null once it is gone.
    PdmvGraphic *graphic() const;
    // Index rows (0 with no index).
    int numSamples() const;

    std::string name() const override;
    const char *className() const override;
    std::string unitX() const override;
    std::string unitY() const override;
    bool domain(double *min, double *max) const override;
    bool range(double *min, double *max) const override;
    bool sorted() const override;
    void setCurrentDomain() override;
    void setCurrentDomain(double min, double max) override;
    bool currentDomainLimits(int *first, int *last) const override;
    bool values(int i, double *x, double *y) const override;
    bool sendsDataEvents() const override;
    void dataChanged() override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    bool hasZ() const override;
    std::string unitZ() const override;
    bool zRange(double *min, double *max) const override;
    bool zValue(int i, double *z) const override;
    void sourceChanged() override;
    int blockValues(int first, int step, int count, double *x, double *y, bool *valid) const override;
    // A subclass that moves the samples values gives answers false.
    bool plainArrays(PlainArrays *arrays) const override;

public slots:
    // Tells the toolkit's observers and the host; held back while the curve group is inside an
    // update block, and sent once when the block ends.
    void dataUpdated();

signals:
    void dataSrcChanged();

protected:
    void workUnitsChanged() override;
    void workDatumChanged() override;

private slots:
    void groupBlockStarted();
    void groupBlockEnded();
    void curveUnitChanged();
    void updateConversions();

private:
    // A view's conversion of stored values when it is affine (units and datum offsets, not
    // true vertical depth): applied inline in values() and blockValues().
    struct Conversion
    {
        bool affine = false;
        double factor = 1;
        double offset = 0;
        bool hasNa = false;
        double na = 0;
        // Affine, factor 1 and offset 0, with an NA other than zero: factor * v + offset is v +
        // 0.0 (a negative zero turns positive) for every v, the NA and the ends of the range too.
        bool identity = false;
    };
    static Conversion conversionOf(const PdmConstWorkNumericObject *view, bool allowed);
    static double convert(const Conversion &conversion, const PdmConstWorkNumericObject *view,
                          const PdmConstVectorInterface<double> *values, int row);

    void setUp();
    // values() off the stored units' path, out of line and reached by a direct jump (hidden).
    [[gnu::noinline, gnu::visibility("hidden")]] bool convertedValues(int i, double *x, double *y) const;
    bool acceptable(int row) const;
    double storedIndexValue(int row) const;

    QPointer<PdmvGraphic> m_graphic;
    PdmSharedWorkNumericIndex m_workIndex;
    PdmSharedConstWorkCurve m_workCurve;
    PdmSharedNumericCurve m_numericCurve;
    PdmSharedMultipleNumericCurve m_multipleCurve;
    PdmSharedScriptedNumericCurve m_scriptedCurve;
    PdmSharedCurveGroup m_group;
    int m_dimension = 0;
    bool m_enabled = false;
    bool m_inGroupBlock = false;
    bool m_pendingUpdate = false;
    // Both views present and both conversions the identity: values() reads the stored values.
    bool m_storedUnits = false;
    mutable std::string m_name;
    mutable std::string m_unitXText;
    mutable std::string m_unitYText;
    int m_first = 0;
    int m_last = -1;
    Conversion m_indexConversion;
    Conversion m_curveConversion;
    // The views' stored values, reached once through their virtual bases.
    const PdmConstVectorInterface<double> *m_indexValues = nullptr;
    const PdmConstVectorInterface<double> *m_curveValues = nullptr;
};

#endif
