#ifndef PDMVMARKERDATASRC_H
#define PDMVMARKERDATASRC_H

#include "pdmvMarkerDataSrcBase.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class PdmMarkerManager;

// The markers of one well as a marker column, in depth order, each named by its visible name
// and drawn in its style; a filter of marker types joined by ":" selects the markers drawn.
// The rows live in the source: nothing is added to the project or to the well.
class PDMV_EXPORT PdmvMarkerDataSrc : public PdmvMarkerDataSrcBase
{
    Q_OBJECT

public:
    PdmvMarkerDataSrc(PdmMarkerManager *manager, const PdmSharedWell &well, PdmvGraphic *graphic, const Unit &unitX,
                      const Unit &unitY, const PdmDepthVisualizationMode &mode);
    ~PdmvMarkerDataSrc() override;
    const char *className() const override;
    using PdmvColumnDataSrc::setFilter;
    void setFilter(const QString &text) override;
    // Same manager, well, host, units, datum and filter.
    PdmvMarkerDataSrc *clone() const;
    const QList<PdmSharedMarkerBaseObject> &markers() const { return m_markers; }
    PdmSharedWell well() const { return m_well; }

protected:
    void readRows(std::vector<Row> *rows) override;
    bool passesFilter(int row) const override;

private slots:
    void updateMarkerData();

private:
    QPointer<PdmMarkerManager> m_manager;
    PdmSharedWell m_well;
    QList<PdmSharedMarkerBaseObject> m_markers;
    QStringList m_types;
};

#endif
