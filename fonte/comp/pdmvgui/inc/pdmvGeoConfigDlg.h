#ifndef PDMVGEOCONFIGDLG_H
#define PDMVGEOCONFIGDLG_H

#include "pdmvguiExport.h"

#include <QDialog>

class PdmvCompassRoseImage;
class PdmvGeoGraphicScale;
class QComboBox;
class QListWidget;
class QSpinBox;

// The map's settings: the compass rose's picture, corner and size and the scale bar's corner,
// written into both objects on "Ok" (never the same corner for both).
class PDMVGUI_EXPORT PdmvGeoConfigDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvGeoConfigDlg(PdmvCompassRoseImage *compassRose, PdmvGeoGraphicScale *graphicScale, QWidget *parent = nullptr);
    ~PdmvGeoConfigDlg() override;

public slots:
    void okRequested();

private:
    void fillFromObjects();

    PdmvCompassRoseImage *m_compassRose;
    PdmvGeoGraphicScale *m_graphicScale;
    QListWidget *m_pictures;
    QComboBox *m_rosePosition;
    QSpinBox *m_factor;
    QComboBox *m_scalePosition;
};

#endif
