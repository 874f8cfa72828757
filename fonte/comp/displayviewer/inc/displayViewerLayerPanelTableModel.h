/*
 * Narrows the panel depth table to one layer. The base class lays out the well columns and handles
 * typed depths, asking rowMarker() for the marker behind a row; this class supplies the two rows,
 * the style cells and the slots that receive changes by id. setObject() replaces the layer all of
 * them work on.
 */
#ifndef DISPLAYVIEWERLAYERPANELTABLEMODEL_H
#define DISPLAYVIEWERLAYERPANELTABLEMODEL_H

#include "displayViewerMarkerBasePanelTableModel.h"

#include "pdmLayer.h"

class PdmLayerManager;

// Two rows, the layer's top and base markers: their style ("Estilo", editable), their name
// ("Marcador") and their depth in each well.
class DISPLAYVIEWER_EXPORT DisplayViewerLayerPanelTableModel : public DisplayViewerMarkerBasePanelTableModel
{
    Q_OBJECT

public:
    // Style texts longer than this are refused.
    static constexpr int MaxStyleTextLength = 64 * 1024;

    // The wells fix the columns, one each after the leading ones. Unit and datum can change later
    // through setWorkUnit(), but the base declares no setter for the wells.
    DisplayViewerLayerPanelTableModel(PdmLayerManager *manager, const QList<PdmSharedWell> &wells,
                                      const Unit &workUnit, int datumKind, bool verticalised,
                                      const PdmSharedSemantic &depthSemantic, QObject *parent = nullptr);
    ~DisplayViewerLayerPanelTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    void setObject(const PdmSharedMarkerBaseObject &object) override;
    bool hasObject() const override;
    PdmSharedLayer layer() const { return m_layer; }

public slots:
    void layerDepthChanged(const QString &layerId);
    void markerResurrected(const QString &markerId);
    void markerNameChanged(const QString &markerId);
    void markerStyleChanged(const QString &markerId);

protected:
    QString displayData(const QModelIndex &index) const override;
    QVariant styleData(const QModelIndex &index) const override;
    PdmSharedMarker rowMarker(int row) const override;

private:
    QString rowMarkerKey(int row) const;
    void markerCellChanged(const QString &markerId, int column);

    // Becomes null by itself when the manager is destroyed, so test it before each use.
    QPointer<PdmLayerManager> m_layers;
    // Shared handle to the layer on show; layer() hands out a copy of it.
    PdmSharedLayer m_layer;
};

#endif
