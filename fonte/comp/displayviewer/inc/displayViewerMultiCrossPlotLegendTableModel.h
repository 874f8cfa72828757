#ifndef DISPLAYVIEWERMULTICROSSPLOTLEGENDTABLEMODEL_H
#define DISPLAYVIEWERMULTICROSSPLOTLEGENDTABLEMODEL_H

#include "displayviewerExport.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>

class LithologyManagerBase;
class PdmLayerManager;
class PdmvMultiCrossPlotDisplay;

// The classes by which a cross plot fills its points, with their colours: the layer types when
// the display fills by layer (fill style 3), the lithologies when it fills by lithology (4);
// nothing otherwise. Column 0 is the colour (background role), column 1 the name.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiCrossPlotLegendTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    DisplayViewerMultiCrossPlotLegendTableModel(PdmvMultiCrossPlotDisplay *display, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // "Legenda (camadas):", "Legenda (litologias):" or empty.
    QString title() const;

public slots:
    void reloadAll();
    void layerNameChanged(const QString &layerId);

private:
    int fillStyleType() const;
    QColor layerTypeColor(const QString &type) const;

    QPointer<PdmvMultiCrossPlotDisplay> m_display;
    QPointer<PdmLayerManager> m_layerManager;
    QPointer<LithologyManagerBase> m_lithologyManager;
    QStringList m_layerKeys;
    QList<int> m_lithologyIds;
};

#endif
