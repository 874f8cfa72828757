#ifndef GEODATACOORDEDITORWIDGET_H
#define GEODATACOORDEDITORWIDGET_H

#include "mapsExport.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QComboBox;
class PdmfmAppFolders;

// Chooses the projection in which geographic data are shown. Offers the usual systems of
// Brazilian basins by their EPSG codes; coordinate pairs are not edited here yet.
class MAPS_EXPORT GeoDataCoordEditorWidget : public QWidget
{
    Q_OBJECT

public:
    GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *appFolders,
                             const QList<QString> &spatialReferences, QWidget *parent = nullptr,
                             const QList<QPair<double, double>> &coordinates = {},
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~GeoDataCoordEditorWidget() override;

    // Null when no projection was chosen.
    QString projectionWkt() const;
    bool checkCoordinates(QString &error) const;
    QComboBox *projectionCombo() const;

    // The WKT of an EPSG code; empty when GDAL does not know it.
    static QString wktOfEpsg(int code);

private:
    QComboBox *m_projection;
};

#endif
