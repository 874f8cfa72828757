#ifndef CURVEPROPERTIESWIDGET_H
#define CURVEPROPERTIESWIDGET_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class CurveMultipleTableModel;
class PdmuUndoCommand;
class Project;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QComboBox;
class UnitComboBox;

// "Gerais" of curves: name, description, kind, null value, unit and semantic, or for
// N-dimensional curves of one dimension count the dimensions table. Kind, unit and semantic
// edits go to working curves; applying only builds commands under the dialog's command.
class PROPSGUI_EXPORT CurvePropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    // Asks the separators of the texts a text curve becomes numeric from: the decimal and the
    // thousands separator (null for none), preset with the current answer.
    using SeparatorQuestion = std::function<void(QWidget *parent, QChar *decimal, QChar *thousands)>;

    CurvePropertiesWidget(Project *project, const QList<PdmSharedCurve> &curves, PdmuUndoCommand *command,
                          QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CurvePropertiesWidget() override;

    bool checkProperties(QString &error);
    void applyProperties();
    void setSeparatorQuestion(const SeparatorQuestion &question) { m_separatorQuestion = question; }
    const QList<PdmSharedCurve> &tempCurves() const { return m_tempCurves; }
    CurveMultipleTableModel *dimensionsModel() const { return m_dimensionsModel; }

    QLineEdit *nameLed = nullptr;
    QPlainTextEdit *descriptionTed = nullptr;
    QLabel *multipleTypesLbl = nullptr;
    QRadioButton *numericTypeRdb = nullptr;
    QRadioButton *textTypeRdb = nullptr;
    QRadioButton *scriptedTypeRdb = nullptr;
    QRadioButton *dimensionalTypeRdb = nullptr;
    QLabel *nullValueLbl = nullptr;
    QLineEdit *nullValueLed = nullptr;
    QLabel *unitLbl = nullptr;
    QComboBox *unitCmb = nullptr;
    QLineEdit *semanticLed = nullptr;
    QPushButton *semanticBtn = nullptr;
    QGroupBox *multipleCurveGrb = nullptr;
    QTableView *multipleCurveTbl = nullptr;
    QLabel *warningLbl = nullptr;

public slots:
    void openSemanticDlg();
    void changeTempCurvesToNumeric();
    void changeTempCurvesToText();

private:
    void loadProperties();
    void updateUnitText();
    void applyUnitToTempCurves();
    void updateSemanticText();
    void applyCurveProperties();
    void applyMultipleCurveProperties();
    void copyGeneralProperties(const PdmSharedCurve &newCurve, const PdmSharedCurve &curve,
                               const PdmSharedCurve &temp) const;
    // The null value typed in the field: false when unchanged since loading.
    bool editedNaValue(bool *hasNa, double *value) const;
    PdmSharedCurve convertToText(const PdmSharedCurve &curve, const PdmSharedCurve &temp, PdmDataManager *dm);
    PdmSharedCurve convertToNumeric(const PdmSharedCurve &curve, const PdmSharedCurve &temp, PdmDataManager *dm);

    Project *m_project;
    PdmuUndoCommand *m_command;
    QString m_differentValues;
    QList<PdmSharedCurve> m_curves;
    QList<PdmSharedCurve> m_tempCurves;
    QString m_initialName;
    QString m_initialDescription;
    QString m_initialNaText;
    UnitComboBox *m_unitComboBox = nullptr;
    CurveMultipleTableModel *m_dimensionsModel = nullptr;
    QChar m_decimalSeparator = QLatin1Char('.');
    QChar m_thousandsSeparator;
    bool m_typeChanged = false;
    SeparatorQuestion m_separatorQuestion;
};

#endif
