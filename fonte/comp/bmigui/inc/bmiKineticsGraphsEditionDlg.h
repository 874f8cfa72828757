#ifndef BMIKINETICSGRAPHSEDITIONDLG_H
#define BMIKINETICSGRAPHSEDITIONDLG_H

#include "bmiguiExport.h"

#include "ui_bmiKineticsGraphsEditionDlg.h"

#include <QDialog>

// The settings of the kinetics curve graphs: temperature range, heating rate, number of
// intervals and the unit of the results. Numbers are read as the user types them.
class BMIGUI_EXPORT BmiKineticsGraphsEditionDlg : public QDialog, public Ui::BmiKineticsGraphsEditionDlg
{
    Q_OBJECT

public:
    BmiKineticsGraphsEditionDlg(QWidget *parent, double tempInit, double tempFinal, double heatRate, int nPoints,
                                bool percentage);

    bool changed() const { return m_changed; }
    double initialTemperature() const { return m_tempInit; }
    double finalTemperature() const { return m_tempFinal; }
    double heatRate() const { return m_heatRate; }
    int numberOfPoints() const { return m_nPoints; }
    bool percentage() const { return percentageRadio->isChecked(); }
    bool validate(QString &error) const;

public slots:
    void accept() override;
    void reject() override;
    void percentageToggled(bool toggled);

private:
    // The number of a field: an empty field reads 0; false, with the message, for other text.
    bool readField(const QLineEdit *edit, const QLabel *label, double *value, QString *error) const;

    double m_tempInit;
    double m_tempFinal;
    double m_heatRate;
    int m_nPoints;
    bool m_percentage;
    bool m_changed = false;
};

#endif
