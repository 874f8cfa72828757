/*
 * Ties one curve, or one dimension of a multiple curve, to a line series on a plot area, with an
 * optional fill between that series and a partner. Both constructors build the style object and
 * then go through setUp, which creates the data source and series and adds the series to the area
 * when area and axis are both given. setLayerFill builds a filler on top of that series, and
 * dropFill clears it away before a new one is made. The plot area and axis are observed, not
 * owned: observedDestroyed clears their pointers, and the removal code tests them first.
 */
#include "pdmvHistoDisplayDataItem.h"

#include "pdmvHistoDisplayDataSrc.h"
#include "pdmvHistoDisplayLayerFiller.h"

#include "pdmCurve.h"
#include "pdmStyleObject.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"

PdmvHistoDisplayDataItem::PdmvHistoDisplayDataItem(const PdmSharedNumericCurve &curve,
                                                   bool visible, const QString &styleContext,
                                                   SgPlotArea *plotArea, SgAxe *axe,
                                                   PdmvGraphic *graphic,
                                                   PdmDataManager *styleOwner)
    : m_plotArea(plotArea), m_axe(axe), m_curve(curve)
{
    // Has to exist before setUp runs, since setUp connects to the signals of m_style.
    m_style = std::make_unique<PdmStyleObject<PdmCurve>>(m_curve, styleContext, QString(),
                                                         styleOwner, 1, false);
    setUp(new PdmvHistoDisplayDataSrc(curve, graphic, Unit(), Unit()), visible,
          curve ? curve->name() : QString());
}

PdmvHistoDisplayDataItem::PdmvHistoDisplayDataItem(const PdmSharedMultipleNumericCurve &curve,
                                                   int dimension, bool visible,
                                                   const QString &styleContext,
                                                   SgPlotArea *plotArea, SgAxe *axe,
                                                   PdmvGraphic *graphic,
                                                   PdmDataManager *styleOwner)
    : m_plotArea(plotArea), m_axe(axe), m_curve(curve), m_dimension(dimension)
{
    m_style = std::make_unique<PdmStyleObject<PdmCurve>>(
        m_curve, styleContext, QString(), styleOwner, curve ? curve->dimensions() : 1, false);
    setUp(new PdmvHistoDisplayDataSrc(curve, dimension, graphic, Unit(), Unit()), visible,
          curve ? curve->dimName(dimension) : QString());
}

// Detaches first, while series and partner still exist, and deletes m_series last because the
// filler was built on it.
PdmvHistoDisplayDataItem::~PdmvHistoDisplayDataItem()
{
    removeFromArea();
    dropFill();
    delete m_series;
}

void PdmvHistoDisplayDataItem::setUp(PdmvHistoDisplayDataSrc *source, bool visible,
                                     const QString &seriesName)
{
    m_source = source;
    m_series = new SgLineSeries(seriesName.toStdString(), source, true);
    m_series->setVisible(visible);
    applyDefaultStyle();
    if (m_plotArea)
        observe(m_plotArea, EV_VISIBLE);
    if (m_axe)
        observe(m_axe, EV_VISIBLE);
    // The series joins the area only with both pointers set; m_inArea records this so that
    // removeFromArea takes out only what went in.
    if (m_plotArea && m_axe) {
        m_plotArea->addSeries(m_series, m_axe);
        m_inArea = true;
    }
    m_series->setLevel(SeriesLevel);
    connect(m_style.get(), &PdmStyle::styleChanged, this, &PdmvHistoDisplayDataItem::styleChanged);
    connect(m_style.get(), &PdmStyle::stylesChanged, this,
            &PdmvHistoDisplayDataItem::dataItemChanged);
}

// Picks a fixed look by the exact, case-sensitive name of the curve, not of the dimension, so the
// dimensions of a multiple curve share one entry. Subsidence alone looks at m_dimension: 0 and 1
// give a line of (255, 255, 0), 2 and above (128, 128, 0). Any other name, or a null curve, leaves
// the series untouched.
void PdmvHistoDisplayDataItem::applyDefaultStyle()
{
    const QString name = m_curve ? m_curve->name() : QString();
    struct Look
    {
        SgColor line;
        double width;
        double markSize;
        SgColor markFill;
    };
    const SgColor darkCyan(0, 128, 128);
    Look look;
    if (name == QLatin1String("Bathymetry"))
        look = {SgColor(0, 0, 255), 2.0, 5.0, SgColor(255, 255, 0)};
    else if (name == QLatin1String("SeaLevelVar"))
        look = {SgColor(128, 0, 0), 2.0, 5.0, SgColor(128, 0, 0)};
    else if (name == QLatin1String("SeaLevel"))
        look = {SgColor(255, 0, 0), 2.0, 5.0, SgColor(255, 0, 0)};
    else if (name == QLatin1String("SLV") || name == QLatin1String("PWD")
             || name == QLatin1String("SWIT") || name == QLatin1String("HF")
             || name == QLatin1String("Ro") || name == QLatin1String("BHT"))
        look = {darkCyan, 3.0, 6.0, darkCyan};
    else if (name == QLatin1String("Bottoms"))
        look = {SgColor(0, 0, 0), 1.0, 5.0, SgColor(0, 255, 0)};
    else if (name == QLatin1String("Subsidence"))
        look = {m_dimension < 2 ? SgColor(255, 255, 0) : SgColor(128, 128, 0), 2.0, 5.0,
                SgColor(255, 255, 0)};
    else
        return; // the toolkit's own series style
    if (SgStyle *style = m_series->style(); style && style->pen()) {
        style->pen()->setColor(look.line);
        style->pen()->setWidth(look.width, PIXELS);
    }
    if (SgMarkStyle *marks = m_series->markerStyle()) {
        marks->setType(MS_CIRCLE + MS_SOLID_CIRCLE);
        marks->setSize(look.markSize, PIXELS);
        if (marks->brush())
            marks->brush()->setFgColor(look.markFill);
    }
}

bool PdmvHistoDisplayDataItem::isVisible() const
{
    return m_series->visible();
}

// Emits dataItemChanged only on a real change. The partner follows only while a filler exists, and
// the filler may ignore a request to show when its style has nothing to paint.
void PdmvHistoDisplayDataItem::setVisible(bool visible)
{
    if (m_series->visible() == visible)
        return;
    m_series->setVisible(visible);
    if (m_filler) {
        m_filler->setVisible(visible);
        if (m_partner)
            m_partner->setVisible(visible);
    }
    emit dataItemChanged();
}

PdmvHistoDisplayDataSrc *PdmvHistoDisplayDataItem::dataSrc() const
{
    return m_source;
}

QString PdmvHistoDisplayDataItem::displayName() const
{
    // The cast yields null for a plain curve, which then answers with its own name instead of a
    // dimension name.
    if (const auto multiple = m_curve.objectCast<PdmMultipleNumericCurve>())
        return multiple->dimName(m_dimension);
    return m_curve ? m_curve->name() : QString();
}

// Deletes the filler before the partner it was built on. A partner that is not owned is only
// forgotten and stays with its owner.
void PdmvHistoDisplayDataItem::dropFill()
{
    if (m_filler) {
        if (m_plotArea)
            m_plotArea->removeObject(m_filler);
        delete m_filler;
        m_filler = nullptr;
    }
    if (m_ownsPartner) {
        if (m_plotArea && m_axe)
            m_plotArea->removeSeries(m_partner, m_axe);
        delete m_partner;
    }
    m_partner = nullptr;
    m_ownsPartner = false;
}

void PdmvHistoDisplayDataItem::setLayerFill(SgSeries *partner, SgAxe *axe, int lithologyCode,
                                            const QString &elementType,
                                            const SgColor &layerColor,
                                            const std::string &patternTag, bool ownsPartner)
{
    // Deletes an owned partner of the previous fill, so the caller must not pass that same series
    // in again.
    dropFill();
    m_partner = partner;
    // Masking with partner keeps m_ownsPartner false for a null partner, which lets dropFill use
    // m_partner without testing it.
    m_ownsPartner = ownsPartner && partner;
    // A partner of another series type gives null here and the filler gets no second line, yet
    // m_partner is still shown and levelled.
    auto *partnerLine = dynamic_cast<SgLineSeries *>(partner);
    m_filler = new PdmvHistoDisplayLayerFiller("Fill Layer " + m_series->name(), axe, m_series,
                                               m_axe, partnerLine);
    m_filler->setLayerProperties(lithologyCode, elementType, layerColor, patternTag);
    if (m_plotArea)
        m_plotArea->addXObject(m_filler, false, false);
    m_filler->setLevel(FillLevel);
    if (m_partner) {
        m_partner->setVisible(true);
        m_partner->setLevel(PartnerLevel);
    }
    // Connected last, so fillStyleChanged signals sent while the filler is being prepared do not
    // reach dataItemChanged.
    connect(m_filler, &PdmvHistoDisplayLayerFiller::fillStyleChanged, this,
            &PdmvHistoDisplayDataItem::dataItemChanged);
}

// Only detaches: the series, filler and partner stay alive and their pointers stay set.
void PdmvHistoDisplayDataItem::removeFromArea()
{
    if (!m_plotArea)
        return;
    if (m_inArea && m_axe)
        m_plotArea->removeSeries(m_series, m_axe);
    m_inArea = false;
    if (m_filler)
        m_plotArea->removeObject(m_filler);
    if (m_ownsPartner && m_partner && m_axe)
        m_plotArea->removeSeries(m_partner, m_axe);
}

void PdmvHistoDisplayDataItem::styleChanged(PdmStyle::Style, int)
{
}

void PdmvHistoDisplayDataItem::observedDestroyed(SgObserver *subject)
{
    if (subject == m_plotArea)
        m_plotArea = nullptr;
    if (subject == m_axe)
        m_axe = nullptr;
}
