#ifndef IMPORTLAYERINFORMATIONDLG_H
#define IMPORTLAYERINFORMATIONDLG_H

#include "importExport.h"

#include "importCurveChoice.h"
#include "pdm.h"

#include <QDialog>

class PdmLayerManager;
class PdmMarkerManager;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// Layers of one well, each with its own top and base markers, from the rows of one of its curve
// groups: top and base depth series, a name curve and optional quality curves; one undo step.
// Failures keep the dialog open for another choice.
class IMPORT_EXPORT ImportLayerInformationDlg : public QDialog
{
    Q_OBJECT

public:
    // At most this many new layers per import.
    static constexpr int layerLimit = 500;

    // The marker manager (and the layer manager it owns) is observed: it outlives the modal dialog.
    ImportLayerInformationDlg(PdmMarkerManager *manager, const PdmSharedWell &well,
                              const QString &defaultType, QWidget *parent = nullptr);

    PdmSharedWell well() const { return m_well; }

    QComboBox *curveGroupCmb = nullptr;
    QListWidget *topDepthCurveLst = nullptr;
    QListWidget *bottomDepthCurveLst = nullptr;
    QListWidget *nameCurveLst = nullptr;
    QGroupBox *qualityGrb = nullptr;
    QListWidget *topQualityCurveLst = nullptr;
    QListWidget *bottomQualityCurveLst = nullptr;
    QListWidget *layerQualityCurveLst = nullptr;
    QComboBox *typeCmb = nullptr;
    QCheckBox *updateLayerCb = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void groupChanged(int index);
    void okRequested();

private:
    void buildForm();

    PdmMarkerManager *m_markers;
    PdmLayerManager *m_layers;
    PdmSharedWell m_well;
    ImportCurveGroupMap m_groups;
};

#endif // IMPORTLAYERINFORMATIONDLG_H
