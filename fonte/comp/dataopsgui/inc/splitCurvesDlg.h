#ifndef SPLITCURVESDLG_H
#define SPLITCURVESDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

class PdmDataManager;
class QLabel;
class QLineEdit;
class QPushButton;

// "Dividir curvas": the selected curves of one group cut in two at an index position, into two
// new groups "_dividido1" and "_dividido2" of the well, as one undo step.
class DATAOPSGUI_EXPORT SplitCurvesDlg : public QDialog
{
    Q_OBJECT

public:
    SplitCurvesDlg(PdmDataManager *dataManager, const QList<PdmSharedCurve> &curves, QWidget *parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~SplitCurvesDlg() override;

    // False with the reason for no curve, curves of several groups, or a group index of fewer
    // than two values.
    static bool checkSelection(const QList<PdmSharedCurve> &curves, QString *message);
    // Per row of the index, true for the rows of the first part (at or before the position);
    // empty when the index is unsorted.
    static QVector<bool> firstPartRows(const PdmSharedIndex &index, double position);

    QLineEdit *positionEdit() const { return m_splitValueLed; }
    bool validateFields(QString &message);

public slots:
    void okRequested();

private:
    PdmDataManager *m_dataManager = nullptr;
    QList<PdmSharedCurve> m_curves;
    QLabel *m_splitValueLbl = nullptr;
    QLineEdit *m_splitValueLed = nullptr;
    QLineEdit *m_indexUnitLed = nullptr;
    QLineEdit *m_indexStartLed = nullptr;
    QLineEdit *m_indexEndLed = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

#endif
