#ifndef PDMVLITHOLOGYCURVEDLG_H
#define PDMVLITHOLOGYCURVEDLG_H

#include "pdmvguiExport.h"
#include "pdm.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QPushButton;

// Which lithology curve of a well to show: one entry per candidate, in the caller's order, shown
// by the curve's name with its group's name as item data, and carrying the curve's identity so
// that two curves of one name in two groups stay apart.
class PDMVGUI_EXPORT PdmvLithologyCurveDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvLithologyCurveDlg(const QList<PdmSharedCurve> &curves, QWidget *parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvLithologyCurveDlg() override;

    QComboBox *combo() const { return m_lithologyCmb; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }
    QString selectedCurveName() const;
    QString selectedGroupName() const;
    PdmId chosenCurveId() const;

public slots:
    void okPressed();
    void cancelPressed();

private:
    QGroupBox *m_groupBox = nullptr;
    QComboBox *m_lithologyCmb = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    // Kept alive while the choice is open, never changed.
    QList<PdmSharedCurve> m_curves;
};

#endif
