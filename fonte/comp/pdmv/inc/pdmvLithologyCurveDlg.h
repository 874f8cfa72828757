#ifndef PDMVLITHOLOGYCURVEDLG_H
#define PDMVLITHOLOGYCURVEDLG_H

#include "pdmvExport.h"
#include "pdm.h"

#include <QDialog>
#include <QList>

class QComboBox;

// Which lithology curve of a well to show: one item per candidate, shown by the curve's name
// and its group's name, carrying the curve's identity.
class PDMV_EXPORT PdmvLithologyCurveDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvLithologyCurveDlg(const QList<PdmSharedCurve> &curves, QWidget *parent = nullptr);
    ~PdmvLithologyCurveDlg() override;

    QComboBox *combo() const { return m_combo; }
    QString chosenCurveName() const;
    QString chosenGroupName() const;
    PdmId chosenCurveId() const;

private:
    QComboBox *m_combo;
};

#endif
