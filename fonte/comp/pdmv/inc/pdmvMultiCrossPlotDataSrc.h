#ifndef PDMVMULTICROSSPLOTDATASRC_H
#define PDMVMULTICROSSPLOTDATASRC_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmLayer.h"
#include "pdmWell.h"
#include "sgPointDataSrc.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include <string>
#include <vector>

class LithologyManagerBase;
class PdmDataManager;
class PdmLayerManager;

// The point source behind one data item of a cross plot: numbered points (x, y) read from
// unit- and datum-converted work views of model curves and indexes, with an optional colour per
// point (the third value) from the layer or the lithology interval holding the point's depth.
// A colour is red * 65536 + green * 256 + blue as a double; white (16777215) for no class.
//
// Failures answer false with the program's text; a fill failure leaves the points without
// colours and says why in fillMessage().
class PDMV_EXPORT PdmvMultiCrossPlotDataSrc : public SgPointDataSrc
{
public:
    enum FillType { NoFill = 0, LayerFill = 1, LithologyFill = 2 };
    static constexpr double noClassColor = 16777215.0;

    PdmvMultiCrossPlotDataSrc(const QString &name, const Unit &xUnit, const Unit &yUnit,
                              const PdmDepthVisualizationMode &datum, PdmLayerManager *layerManager,
                              LithologyManagerBase *lithologyManager, PdmDataManager *dataManager);
    ~PdmvMultiCrossPlotDataSrc() override;

    std::string name() const override;
    std::string unitX() const override;
    std::string unitY() const override;
    bool domain(double *min, double *max) const override;
    bool range(double *min, double *max) const override;
    bool sorted() const override;
    void setCurrentDomain() override;
    void setCurrentDomain(double min, double max) override;
    bool sendsDataEvents() const override;
    void dataChanged() override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    bool hasZ() const override;
    std::string unitZ() const override;
    bool zRange(double *min, double *max) const override;
    bool zValue(int i, double *z) const override;
    void sourceChanged() override;
    // The points as computed when the limits were last brought up to date (validate); before
    // that, and after a change of units, datum, axes or curves, read from the curves.
    bool values(int i, double *x, double *y) const override;
    // While a series draws: points whose entry is set answer no values (null: none hidden).
    void setDrawMask(const std::vector<unsigned char> *mask) { m_drawMask = mask; }

    virtual PdmSharedConstWorkNumericObject xVector() const = 0;
    virtual PdmSharedConstWorkNumericObject yVector() const = 0;
    // The curves the source plots, in its order (two for a pair, one otherwise).
    virtual QList<PdmSharedConstWorkCurve> curves() const = 0;
    // The distinct wells and semantics of the source's curves (one or two).
    virtual QList<PdmSharedWell> wells() const;
    virtual QList<PdmSharedSemantic> semantics() const;
    // The text naming the item in titles and legends.
    virtual QString dataName(bool withWellAndGroup) const;
    virtual Unit indexUnit() const = 0;
    // Depth of the point in indexUnit and the work datum.
    virtual double indexValue(int point) const = 0;
    // The rows of the x and y vectors that make the point; false when it is not valid.
    virtual bool pointRows(int point, int *rowX, int *rowY) const = 0;
    virtual bool loadData(QString *error) = 0;
    // True when the list holds exactly the source's own curves (same object and dimension).
    bool hasSameCurves(const QList<PdmSharedConstWorkCurve> &list) const;
    virtual void swapAxes();

    // Loads, fills and computes the limits; false (and disabled) with the reason.
    bool validate(QString *error);
    bool updateLimits();
    void updateFillValues();
    // False when nothing changed; the caller redraws.
    bool setFill(int type, const QSet<QString> &layerTypes, const PdmSharedConstWorkCurve &lithologyCurve);
    // Other curves for the same item; on failure the source keeps its curves, units and fill curve.
    bool replaceData(const QList<PdmSharedConstWorkCurve> &curves, bool adaptUnits, QString *error);
    static bool checkUnit(const PdmSharedConstWorkNumericObject &vector, const Unit &unit, QString *error);
    void setUnits(const Unit &xUnit, const Unit &yUnit);
    void setWorkDatum(const PdmDepthVisualizationMode &datum);
    Unit xUnit() const { return m_xUnit; }
    Unit yUnit() const { return m_yUnit; }
    PdmDepthVisualizationMode workDatum() const { return m_datum; }
    int fillType() const { return m_fillType; }
    bool hasFillValues() const { return m_fillType != NoFill && !m_fillValues.isEmpty(); }
    PdmSharedConstWorkCurve fillCurve() const { return m_fillCurve; }
    QSet<QString> fillLayerTypes() const { return m_fillLayerTypes; }
    QSet<QString> fillLayerNames() const;
    QSet<int> fillLithologyCodes() const;
    QString fillMessage() const { return m_fillMessage; }
    // The unit a curve or index is shown in: the work unit of its display style (for a curve,
    // of the view's dimension) when that is set and its own unit converts to it, else its own
    // unit (also when that has no symbol).
    static Unit displayUnit(const PdmSharedConstWorkNumericObject &view);
    static Unit displayUnit(const PdmSharedNumericIndex &index);
    // The back colour of the layer's brush, encoded; black without style or brush.
    static double layerColor(const PdmSharedLayer &layer);
    static double encodeColor(int red, int green, int blue);

protected:
    // A point read from the curves (what values() keeps).
    virtual bool computeValues(int i, double *x, double *y) const = 0;
    // The kept points no longer hold.
    void invalidatePoints() { m_pointsKept = false; }
    // The kind's own curves are replaced (no reload); false with the kind's text for a wrong count.
    virtual bool setCurves(const QList<PdmSharedConstWorkCurve> &curves, bool adaptUnits, QString *error) = 0;
    // A sample of a vector that can make a point: present and not marked invalid.
    static bool usable(const PdmConstWorkNumericObject *vector, int row);
    static QString loadFailure(const QString &loaderText);
    // The numeric index of the curve's group; null with text when it is of another kind.
    static PdmSharedNumericIndex numericIndexOf(const PdmSharedConstWorkCurve &curve, const QString &text,
                                                QString *error);
    // currentDomainLimits over count points: 0..count-1, false without points.
    static bool pointRange(int count, int *first, int *last);
    // values() of a point whose rows are known.
    static bool pointValues(bool valid, const PdmConstWorkNumericObject *x, int rowX,
                            const PdmConstWorkNumericObject *y, int rowY, double *xValue, double *yValue);

    Unit m_xUnit;
    Unit m_yUnit;
    PdmDepthVisualizationMode m_datum;

private:
    void fillByLayer(int first, int last, const PdmSharedWell &well);
    void fillByLithology(int first, int last, const PdmSharedWell &well);

    std::string m_name;
    bool m_enabled = true;
    double m_xMin = 0, m_xMax = 1, m_yMin = 0, m_yMax = 1;
    mutable std::string m_unitXText, m_unitYText;
    QPointer<PdmLayerManager> m_layerManager;
    QSet<QString> m_fillLayerTypes;
    QMap<QString, double> m_layerColors;
    QPointer<LithologyManagerBase> m_lithologyManager;
    PdmSharedConstWorkCurve m_fillCurve;
    QMap<int, double> m_lithologyColors;
    PdmDataManager *m_dataManager;
    QVector<double> m_fillValues;
    // Points kept by updateLimits: the drawing, fit and selection read each point many times.
    std::vector<double> m_keptX, m_keptY;
    std::vector<unsigned char> m_keptValid;
    bool m_pointsKept = false;
    const std::vector<unsigned char> *m_drawMask = nullptr;
    int m_fillType = NoFill;
    QString m_fillMessage;
};

#endif
