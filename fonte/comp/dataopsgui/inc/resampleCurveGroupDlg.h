#ifndef RESAMPLECURVEGROUPDLG_H
#define RESAMPLECURVEGROUPDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QBitArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

class PdmDataManager;
class PdmuUndoCommand;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Reamostrar": each selected group gets a new group in its well whose index is regular (start
// + k x spacing) and whose curves are the group's resampled onto it, all in one undo step.
class DATAOPSGUI_EXPORT ResampleCurveGroupDlg : public QDialog
{
    Q_OBJECT

public:
    // The most rows a new index may have.
    static constexpr qint64 maxRows = 10000000;

    ResampleCurveGroupDlg(PdmDataManager *dataManager, const QList<PdmSharedCurveGroup> &groups,
                          QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ResampleCurveGroupDlg() override;

    // The values at targets from samples at increasing x: linear between and beyond the two
    // bracketing samples, an invalid neighbour replaced by the other; with step the last sample
    // at or before the target (the first before all). A sample that is not finite counts as
    // invalid, and with naIsMissing one equal to na too; low and high receive the limits of the values
    // written other than na (for the vector's limits, without another pass).
    static QVector<double> resampleValues(const QVector<double> &x, const QVector<double> &y,
                                          const QBitArray &invalid, double na, const QVector<double> &targets,
                                          bool step, bool naIsMissing = false, double *low = nullptr,
                                          double *high = nullptr);
    // The regular index from start by spacing up to (and one past, when short of) last; empty
    // when it would pass maxRows.
    static QVector<double> regularIndex(double start, double spacing, double last);

    QLineEdit *startEdit() const { return m_firstIndexLed; }
    QLineEdit *spacingEdit() const { return m_resampleSpacingLed; }
    QCheckBox *textCurvesCheck() const { return m_resampleTextCurvesChk; }
    bool validateFields(QString &message);

public slots:
    void okRequested();

private:
    PdmSharedCurveGroup resampleGroup(const PdmSharedCurveGroup &group, double start, double spacing,
                                      PdmuUndoCommand *parent, QStringList *failedCurves);

    PdmDataManager *m_dataManager = nullptr;
    QList<PdmSharedCurveGroup> m_groups;
    QLineEdit *m_firstIndexLed = nullptr;
    QLineEdit *m_resampleSpacingLed = nullptr;
    QCheckBox *m_resampleTextCurvesChk = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

#endif
