#ifndef CREATEWELLDLG_H
#define CREATEWELLDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QDialog>

class GeoDataCoordEditorWidget;
class PdmDataManager;
class Project;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Criar poço": one new, empty well with a name, a position in the project's projection, a
// reclassification symbol, its own global attribute group and a user origin, as one undo step.
class DATAOPSGUI_EXPORT CreateWellDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CreateWellDlg(Project *project, QWidget *parent = nullptr);
    ~CreateWellDlg() override;

    QLineEdit *nameWellLed = nullptr;
    QComboBox *reclassificationCmb = nullptr;
    QGroupBox *coordinatesGrb = nullptr;
    GeoDataCoordEditorWidget *coordEditor = nullptr;
    QPushButton *createBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void create();

private:
    PdmDataManager *m_dataManager = nullptr;
    PdmSharedProject m_projectRoot;
};

#endif
