#ifndef DISPLAYVIEWERMARKERPANELTABLEMODEL_H
#define DISPLAYVIEWERMARKERPANELTABLEMODEL_H

#include "displayViewerMarkerBasePanelTableModel.h"

// One row: the marker's depth in each well.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerPanelTableModel : public DisplayViewerMarkerBasePanelTableModel
{
    Q_OBJECT

public:
    DisplayViewerMarkerPanelTableModel(PdmMarkerManager *manager, const QList<PdmSharedWell> &wells,
                                       const Unit &workUnit, int datumKind, bool verticalised,
                                       const PdmSharedSemantic &depthSemantic, QObject *parent = nullptr);
    ~DisplayViewerMarkerPanelTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setObject(const PdmSharedMarkerBaseObject &object) override;
    bool hasObject() const override;
    PdmSharedMarker marker() const { return m_marker; }

public slots:
    void markerDepthChanged(const QString &markerId, const QString &wellId);

protected:
    PdmSharedMarker rowMarker(int row) const override;

private:
    PdmSharedMarker m_marker;
};

#endif
