#ifndef GEODATAPROPERTIESDLG_H
#define GEODATAPROPERTIESDLG_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <ogr_spatialref.h>

class GeoData;
class GeoDataCoordEditorWidget;
class PdmfmAppFolders;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Propiedades" of GIS data sets: the name of one, the projection of one or several. OK pushes
// its own undo step, ending with the (new) name of the first data set.
class PROPSGUI_EXPORT GeoDataPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    GeoDataPropertiesDlg(GeoData *geoData, const QList<PdmSharedGroupIndexRef> &items, PdmfmAppFolders *appFolders,
                         QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GeoDataPropertiesDlg() override;

    bool checkData(QString &message);
    GeoDataCoordEditorWidget *coordEditor() const { return m_coordEditor; }
    const QList<PdmSharedGroupIndexRef> &items() const { return m_items; }

    QLineEdit *geoDataNameLed = nullptr;
    QGroupBox *coordinatesGrb = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void okRequested();

private:
    GeoData *m_geoData;
    QList<PdmSharedGroupIndexRef> m_items;
    // The items' projections as stored (WKT): read without GDAL, so the dialog opens with GIS refused.
    QList<QString> m_itemReferences;
    QString m_loadedName;
    GeoDataCoordEditorWidget *m_coordEditor = nullptr;
};

#endif
