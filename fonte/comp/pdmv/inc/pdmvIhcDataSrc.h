#ifndef PDMVIHCDATASRC_H
#define PDMVIHCDATASRC_H

#include "pdmvExport.h"
#include "pdmvDataSrcInterface.h"
#include "pdm.h"
#include "sgPointDataSrc.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

class PdmvGraphic;

// The hydrocarbon indications of a well for the IHC column: three text curves (type, origin,
// sample) over one interval index; each interval gives two points, its top and its base, with
// the symbol code of its three texts as z.
class PDMV_EXPORT PdmvIhcDataSrc : public QObject, public SgPointDataSrc, public PdmvDataSrcInterface
{
    Q_OBJECT

public:
    PdmvIhcDataSrc(const PdmSharedTextCurve &type, const PdmSharedTextCurve &origin, const PdmSharedTextCurve &sample,
                   PdmvGraphic *graphic, const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode);
    ~PdmvIhcDataSrc() override;

    // The symbol code (0 to 10) of a type, an origin and a sample text.
    static int ihcCode(const QString &type, const QString &origin, const QString &sample);

    PdmSharedTextCurve typeCurve() const { return m_type; }
    PdmSharedTextCurve originCurve() const { return m_origin; }
    PdmSharedTextCurve sampleCurve() const { return m_sample; }
    int updateCount() const { return m_updates; }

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

public slots:
    void dataUpdated();

protected:
    void workUnitsChanged() override;
    void workDatumChanged() override;

private:
    int intervals() const;
    // Whether the row's interval holds a depth (its top and base neither NA nor a no-value mark).
    bool hasDepth(int row) const;
    int codeOf(int row) const;
    bool textValid(const PdmSharedTextCurve &curve, int row) const;
    void prepare() const;

    PdmSharedTextCurve m_type;
    PdmSharedTextCurve m_origin;
    PdmSharedTextCurve m_sample;
    PdmSharedIntervalIndex m_index;
    QPointer<PdmvGraphic> m_graphic;
    PdmSharedWorkIntervalIndex m_workIndex;
    bool m_enabled = true;
    mutable std::string m_unitXText;
    int m_updates = 0;
};

#endif
