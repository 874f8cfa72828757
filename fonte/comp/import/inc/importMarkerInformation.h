#ifndef IMPORTMARKERINFORMATION_H
#define IMPORTMARKERINFORMATION_H

#include "importExport.h"

#include "importCurveChoice.h"
#include "pdm.h"

#include <QDialog>
#include <QPointer>

class PdmMarkerManager;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

// Markers of one well from the rows of one of its curve groups: a depth series and a text curve
// of names, one undo step. Failures keep the dialog open for another choice.
class IMPORT_EXPORT ImportMarkerInformation : public QDialog
{
    Q_OBJECT

public:
    // At most this many new markers per import.
    static constexpr int markerLimit = 1000;

    // The manager is observed, not owned: it outlives the modal dialog.
    ImportMarkerInformation(PdmMarkerManager *manager, const PdmSharedWell &well,
                            const QString &defaultType, QWidget *parent = nullptr);

    PdmSharedWell well() const { return m_well; }

    QComboBox *groupCmb = nullptr;
    QListWidget *depthCurveListWidget = nullptr;
    QListWidget *nameCurveListWidget = nullptr;
    QComboBox *typeCmb = nullptr;
    QCheckBox *updateMarkerCb = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void groupChanged(int index);
    void accept() override;

private:
    void buildForm();

    PdmMarkerManager *m_manager;
    PdmSharedWell m_well;
    ImportCurveGroupMap m_groups;
};

#endif // IMPORTMARKERINFORMATION_H
