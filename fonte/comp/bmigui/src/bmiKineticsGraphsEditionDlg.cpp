/*
 * Lets the user edit the two temperatures, the heating rate, the number of points and the
 * percentage choice for a kinetics graph, and keeps the result in members. The fields start from
 * the constructor's values. Ok reads all four texts, stores them only if each one can be read, and
 * checks the stored values before closing. Cancel closes without reading the fields.
 */
#include "bmiKineticsGraphsEditionDlg.h"

#include "qtNumberText.h"

#include <QIntValidator>
#include <QMessageBox>

#include <climits>
#include <cmath>

BmiKineticsGraphsEditionDlg::BmiKineticsGraphsEditionDlg(QWidget *parent, double tempInit, double tempFinal,
                                                         double heatRate, int nPoints, bool percentage)
    : QDialog(parent), m_tempInit(tempInit), m_tempFinal(tempFinal), m_heatRate(heatRate), m_nPoints(nPoints),
      m_percentage(percentage)
{
    setupUi(this);
    for (QLineEdit *edit : {tempInitEdit, tempFinalEdit, heatRateEdit})
        edit->setValidator(new QtNumberValidator(edit));
    nPointsEdit->setValidator(new QIntValidator(0, INT_MAX, nPointsEdit));
    tempInitEdit->setText(QString::number(tempInit));
    tempFinalEdit->setText(QString::number(tempFinal));
    heatRateEdit->setText(QString::number(heatRate));
    nPointsEdit->setText(QString::number(nPoints));
    percentageToggled(percentage);
    connect(okBtn, &QPushButton::clicked, this, &BmiKineticsGraphsEditionDlg::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &BmiKineticsGraphsEditionDlg::reject);
    connect(percentageRadio, &QRadioButton::toggled, this, &BmiKineticsGraphsEditionDlg::percentageToggled);
}

void BmiKineticsGraphsEditionDlg::percentageToggled(bool toggled)
{
    // When this runs as the slot of percentageRadio, the button already has this state, so
    // setChecked sends no second toggled signal and the call does not recurse.
    percentageRadio->setChecked(toggled);
    mggcotRadio->setChecked(!toggled);
}

bool BmiKineticsGraphsEditionDlg::readField(const QLineEdit *edit, const QLabel *label, double *value,
                                            QString *error) const
{
    const QString text = edit->text().trimmed();
    // An empty field counts as 0 and is no error; the error text is written only when reading
    // fails.
    if (text.isEmpty()) {
        *value = 0;
        return true;
    }
    if (qtReadNumber(text, value))
        return true;
    QString name = label->text();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    *error = tr("O valor \"%1\" do campo \"%2\" não é um número.").arg(text, name);
    return false;
}

bool BmiKineticsGraphsEditionDlg::validate(QString &error) const
{
    if (!m_changed)
        return true;
    // Written as a negation so that NaN is refused too, as are equal temperatures such as 100 and
    // 100.
    if (!(m_tempFinal > m_tempInit)) {
        error = tr("Temperatura final deve ser maior que a inicial!");
        return false;
    }
    if (m_nPoints < 2) {
        error = tr("Número de pontos insuficiente!");
        return false;
    }
    return true;
}

void BmiKineticsGraphsEditionDlg::accept()
{
    // A text that is no number is refused as it stands, never taken as 0.
    double init = 0, final = 0, rate = 0, points = 0;
    QString error;
    // The chain stops at the first field that fails, so one message is shown and no member has
    // been changed yet.
    if (!readField(tempInitEdit, tempInitLbl, &init, &error) || !readField(tempFinalEdit, tempFinalLbl, &final, &error) ||
        !readField(heatRateEdit, heatRateLbl, &rate, &error) || !readField(nPointsEdit, nPointsLbl, &points, &error)) {
        QMessageBox::warning(this, tr("Dados inválidos"), error);
        return;
    }
    if (init != m_tempInit || final != m_tempFinal || rate != m_heatRate || points != m_nPoints ||
        percentageRadio->isChecked() != m_percentage) {
        // Not set back after a refusal: a second Ok on the same values finds them equal to the
        // members, and only this flag makes validate check them again.
        m_changed = true;
        m_tempInit = init;
        m_tempFinal = final;
        m_heatRate = rate;
        m_nPoints = int(std::trunc(points));
        m_percentage = percentageRadio->isChecked();
    }
    if (!validate(error)) {
        QMessageBox::warning(this, tr("Dados inválidos"), error);
        return;
    }
    QDialog::accept();
}

void BmiKineticsGraphsEditionDlg::reject()
{
    QDialog::reject();
}
