#ifndef PDMVHISTODISPLAYDATAITEM_H
#define PDMVHISTODISPLAYDATAITEM_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmStyle.h"
#include "sgColor.h"
#include "sgObserver.h"
#include "platformOwnedPtr.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class PdmDataManager;
class PdmvGraphic;
class PdmvHistoDisplayDataSrc;
class PdmvHistoDisplayLayerFiller;
class SgAxe;
class SgLineSeries;
class SgPlotArea;
class SgSeries;
template <class T>
class PdmStyleObject;

// One result curve (or one dimension of a multi-dimensional curve) in a chart: its series at
// drawing level 10000 in the plot area, the series' source, the curve's style and, when asked,
// a layer fill between the series and a partner series (levels 5000 and 5001).
class PDMV_EXPORT PdmvHistoDisplayDataItem : public QObject, public SgObserver
{
    Q_OBJECT

public:
    PdmvHistoDisplayDataItem(const PdmSharedNumericCurve &curve, bool visible,
                             const QString &styleContext, SgPlotArea *plotArea, SgAxe *axe,
                             PdmvGraphic *graphic, PdmDataManager *styleOwner);
    PdmvHistoDisplayDataItem(const PdmSharedMultipleNumericCurve &curve, int dimension,
                             bool visible, const QString &styleContext, SgPlotArea *plotArea,
                             SgAxe *axe, PdmvGraphic *graphic, PdmDataManager *styleOwner);
    ~PdmvHistoDisplayDataItem() override;

    bool isVisible() const;
    void setVisible(bool visible);
    PdmvHistoDisplayDataSrc *dataSrc() const;
    SgLineSeries *series() const { return m_series; }
    PdmvHistoDisplayLayerFiller *filler() const { return m_filler; }
    SgSeries *fillPartner() const { return m_partner; }
    int dimension() const { return m_dimension; }
    QString displayName() const;

    // Replaces an earlier fill; the earlier partner is deleted only when the item owned it.
    void setLayerFill(SgSeries *partner, SgAxe *axe, int lithologyCode,
                      const QString &elementType, const SgColor &layerColor,
                      const std::string &patternTag, bool ownsPartner);
    // Takes the series, the fill and an owned partner out of the plot area.
    void removeFromArea();

    // The plot area and axe are observed: once gone they are no longer touched.
    void observedDestroyed(SgObserver *subject) override;

    static constexpr int SeriesLevel = 10000;
    static constexpr int FillLevel = 5000;
    static constexpr int PartnerLevel = 5001;

signals:
    void dataItemChanged();

public slots:
    void styleChanged(PdmStyle::Style attribute, int dim);

private:
    void setUp(PdmvHistoDisplayDataSrc *source, bool visible, const QString &seriesName);
    void applyDefaultStyle();
    void dropFill();

    SgPlotArea *m_plotArea = nullptr;
    SgAxe *m_axe = nullptr;
    PdmSharedCurve m_curve;
    int m_dimension = 0;
    OwnedPtr<PdmStyleObject<PdmCurve>> m_style;
    SgLineSeries *m_series = nullptr;
    // Owned by the series.
    PdmvHistoDisplayDataSrc *m_source = nullptr;
    SgSeries *m_partner = nullptr;
    PdmvHistoDisplayLayerFiller *m_filler = nullptr;
    bool m_ownsPartner = false;
    bool m_inArea = false;
};

#endif
