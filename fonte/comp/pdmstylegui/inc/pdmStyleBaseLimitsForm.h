/*
 * Declares the widgets of a limits page and the function that builds them. Both limits pages
 * inherit the struct beside QWidget, so the fields are members of the page itself and can be
 * reached from outside it.
 */
#ifndef PDMSTYLEBASELIMITSFORM_H
#define PDMSTYLEBASELIMITSFORM_H

#include "pdmstyleguiExport.h"

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Ui {
// The limits form shared by the object and the semantic "Limites" pages, under the object names
// of the form.
struct PDMSTYLEGUI_EXPORT PdmStyleBaseLimitsWidget
{
    // Texts are looked up under this context rather than the struct's own name, so translations
    // must be filed under PdmStyleCurveLimitsWidget.
    Q_DECLARE_TR_FUNCTIONS(PdmStyleCurveLimitsWidget)

public:
    // Must run before a field is used, since every pointer below starts null.
    void setupUi(QWidget *form);

    QGroupBox *unitGrb = nullptr;
    QComboBox *workUnitCmb = nullptr;
    QGroupBox *decimalGrb = nullptr;
    QLineEdit *digitsLed = nullptr;
    QGroupBox *limitsGrb = nullptr;
    QRadioButton *manualRdb = nullptr;
    QRadioButton *autoRdb = nullptr;
    QLabel *limitFirstLbl = nullptr;
    QLineEdit *limitFirstLed = nullptr;
    QCheckBox *invChk = nullptr;
    QLabel *limitLastLbl = nullptr;
    QLineEdit *limitLastLed = nullptr;
    QGroupBox *backupGrb = nullptr;
    QLineEdit *backupLeftLed = nullptr;
    QLineEdit *backupRightLed = nullptr;
    QGroupBox *scaleGrb = nullptr;
    QCheckBox *logChk = nullptr;
    QPushButton *scaleAdvancedConfigBtn = nullptr;
    QGroupBox *sampleGrb = nullptr;
    QLineEdit *sampleValidMinLed = nullptr;
    QLineEdit *sampleValidMaxLed = nullptr;
};
} // namespace Ui

#endif
