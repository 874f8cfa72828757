#ifndef GENERATEVERTICALGEOMETRYDLG_H
#define GENERATEVERTICALGEOMETRYDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

#include <QDialog>
#include <QString>

class PdmDataManager;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UnitComboBox;

// The vertical geometry (TVD, north, east) of a well from its deviation survey: the curve group
// holding the survey, the three sources (the measured depth may be the group's index) and the
// starting point. It adds nothing to the project: the caller takes the generated curves, the
// sources and the group once it is accepted.
class DATAOPSGUI_EXPORT GenerateVerticalGeometryDlg : public QDialog
{
    Q_OBJECT

public:
    GenerateVerticalGeometryDlg(const PdmSharedWell &well, PdmDataManager *dataManager, QWidget *parent = nullptr);
    ~GenerateVerticalGeometryDlg() override;

    PdmWell::GeometryCurvesNamed generatedGeometry() const { return m_result; }
    PdmWell::GeometryCurves geometrySources() const { return m_sources; }
    PdmSharedCurveGroup geometryGroup() const { return m_group; }

    // The source setters: each loads the object, checks its kind and unit (m, rad) and shows it;
    // a refused object leaves that source empty.
    void setDepthCurve(const PdmSharedCurve &curve);
    void setDepthIndex(const PdmSharedIndex &index);
    void setAzimuthCurve(const PdmSharedCurve &curve);
    void setInclinationCurve(const PdmSharedCurve &curve);

    QLabel *groupLbl = nullptr;
    QLineEdit *groupLed = nullptr;
    QPushButton *groupBtn = nullptr;
    QGroupBox *curvesGrp = nullptr;
    QLineEdit *depthLed = nullptr;
    QPushButton *depthBtn = nullptr;
    QLineEdit *azymuthLed = nullptr;
    QPushButton *azymuthBtn = nullptr;
    QLineEdit *inclinationLed = nullptr;
    QPushButton *inclinationBtn = nullptr;
    QCheckBox *advancedOptionChb = nullptr;
    QGroupBox *initialDataGrp = nullptr;
    QLineEdit *initialDepthLed = nullptr;
    QComboBox *initialDepthUnitCmb = nullptr;
    QLineEdit *eastingLed = nullptr;
    QComboBox *eastingUnitCmb = nullptr;
    QLineEdit *northingLed = nullptr;
    QComboBox *northingUnitCmb = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

public slots:
    void groupBtn_clicked();
    void depthBtn_clicked();
    void inclinationBtn_clicked();
    void azymuthBtn_clicked();
    QString findCurve(const QString &instruction, bool acceptIndex);
    QString findCurve(const QString &instruction);
    void cancelBtn_clicked();
    void okBtn_clicked();
    void advancedOptionChb_toggle(bool visible);

private:
    void buildForm();
    // Loads the object; false after the error box.
    bool loadSource(const PdmSharedObject &object);
    bool checkUnit(const Unit &unit, const Unit &wanted, bool index);
    void takeDepthUnit(const PdmSharedObject &object, const Unit &own);
    void refreshUnits();
    void fillInitialValues();
    void detectSources();
    QString indexLabel(const PdmSharedIndex &index) const;
    QString chooseFromList(const QString &title, const QStringList &items, const QString &instruction);
    // The first stored value of a source in its stored unit; false when it has none.
    static bool firstValue(const PdmSharedObject &source, double *value);
    // The number of samples of a source (its stored values).
    static qsizetype sampleCount(const PdmSharedObject &source);
    bool readInitial(const QLineEdit *field, const UnitComboBox *unit, double *metres) const;
    bool generateGeometry(QString *error);

    PdmSharedWell m_well;
    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    PdmSharedNumericCurve m_depthCurve;
    PdmSharedNumericIndex m_depthIndex;
    PdmSharedNumericCurve m_azimuth;
    PdmSharedNumericCurve m_inclination;
    Unit m_depthUnit;
    UnitComboBox *m_initialDepthUnit = nullptr;
    UnitComboBox *m_eastingUnit = nullptr;
    UnitComboBox *m_northingUnit = nullptr;
    PdmWell::GeometryCurves m_sources;
    PdmWell::GeometryCurvesNamed m_result;
};

#endif
