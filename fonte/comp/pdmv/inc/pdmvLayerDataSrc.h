#ifndef PDMVLAYERDATASRC_H
#define PDMVLAYERDATASRC_H

#include "pdmvClassDataSrcBase.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class PdmLayerManager;
class PdmvLayerStyler;

// The layers of one well as a class column, in depth order (top, then base), each named by its
// visible name and drawn in its style. A filter of layer types joined by ":" selects the layers
// drawn; "__INTER_TYPE_OVERLAP__" or "__INTRA_TYPE_OVERLAP__" among them turns the rows into
// the depth intervals where layers (of any type, or of one same type) overlap, in one fixed
// colour. The rows live in the source: nothing is added to the project or to the well.
class PDMV_EXPORT PdmvLayerDataSrc : public PdmvClassDataSrcBase
{
    Q_OBJECT

public:
    PdmvLayerDataSrc(PdmLayerManager *manager, const PdmSharedWell &well, PdmvGraphic *graphic, const Unit &unitX,
                     const Unit &unitY, const PdmDepthVisualizationMode &mode);
    ~PdmvLayerDataSrc() override;
    const char *className() const override;
    using PdmvColumnDataSrc::setFilter;
    void setFilter(const QString &text) override;
    // Same manager, well, host, units and datum; not the filter.
    PdmvLayerDataSrc *clone() const;
    // The layers of the rows (normal mode), in row order.
    const QList<PdmSharedMarkerBaseObject> &layers() const { return m_layers; }
    PdmLayerManager *layerManager() const;
    PdmSharedWell well() const { return m_well; }
    PdmvLayerStyler *layerStyler() const;

protected:
    void readRows(std::vector<Row> *rows) override;
    bool passesFilter(int row) const override;

private slots:
    void updateLayerData();

private:
    void readOverlaps(std::vector<Row> *rows);
    QPointer<PdmLayerManager> m_manager;
    PdmSharedWell m_well;
    QList<PdmSharedMarkerBaseObject> m_layers;
    bool m_inter = false;
    bool m_intra = false;
    QStringList m_types;
};

#endif
