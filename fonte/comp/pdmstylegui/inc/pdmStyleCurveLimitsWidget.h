#ifndef PDMSTYLECURVELIMITSWIDGET_H
#define PDMSTYLECURVELIMITSWIDGET_H

#include "pdmstyleguiExport.h"

#include "pdm.h"
#include "pdmStyleBaseLimitsForm.h"
#include "pdmStyleBaseWidget.h"

#include <QMap>
#include <QWidget>

class QLineEdit;
class UnitComboBox;

// The "Limites" page: view unit, decimals, automatic or manual limits, inverted axis, and for
// curves the backup limits and the logarithmic scale.
class PDMSTYLEGUI_EXPORT PdmStyleCurveLimitsWidget : public QWidget,
                                                  public Ui::PdmStyleBaseLimitsWidget,
                                                  public PdmStyleBaseWidget
{
    Q_OBJECT

public:
    explicit PdmStyleCurveLimitsWidget(PdmSharedCurve curve, QWidget *parent = nullptr,
                                       Qt::WindowFlags f = Qt::WindowFlags());
    explicit PdmStyleCurveLimitsWidget(PdmSharedIndex index, QWidget *parent = nullptr,
                                       Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleCurveLimitsWidget() override;

    void loadStyle(int dimension) override;
    bool validateData(QString &errorMsg) override;
    void applyStyle() override;
    void setEditable(bool editable) override;
    void initStyle() override;

private slots:
    void changeDigits();
    void changeMode(bool manual);
    void validateDoubleLed();
    void workUnitChanged();
    void doubleChanged();
    void invClicked(bool checked);
    void logClicked(bool checked);

private:
    struct EditedDouble
    {
        QVariant value;
        bool changed = false;
    };

    void connectCommon();
    void clearFields();
    void blockFieldSignals(bool block);
    int limitAttribute(QObject *edit) const;
    void showDoubleValue(QLineEdit *edit);
    void showLimitFields();
    void enableLimitFields(bool manual);
    void commitDouble(int attribute);
    bool syncLimitsMarks();
    bool limitsDefinedOnObject(int dimension) const;
    // Stores value at the object's level when there is none yet, it differs, or the widget is
    // marked as the object's own.
    void collect(int attribute, const QVariant &value, QWidget *widget);
    int digits(bool *valid) const;

    bool m_isCurve;
    UnitComboBox *m_unitCombo = nullptr;
    PdmSharedCurve m_curve;
    PdmSharedIndex m_index;
    QMap<int, EditedDouble> m_editedDoubles;
    bool m_textEdited = false;
    int m_modeAttr;
    int m_firstAttr;
    int m_lastAttr;
    int m_invAttr;

};

#endif
