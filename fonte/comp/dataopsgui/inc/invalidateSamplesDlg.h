#ifndef INVALIDATESAMPLESDLG_H
#define INVALIDATESAMPLESDLG_H

#include "dataopsguiExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

class PdmNumericVector;
class Unit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UnitComboBox;

// Clears the valid flag of many samples of one curve (a dimension of a multiple curve) as one
// command: the positions are kept, not one command per sample. The push applies it.
class DATAOPSGUI_EXPORT InvalidateSamplesCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    InvalidateSamplesCommand(const PdmSharedCurve &curve, int dimension, const QVector<int> &positions,
                             PdmuUndoCommand *parent);
    ~InvalidateSamplesCommand() override;

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    void write(bool valid);

    PdmSharedCurve m_curve;
    int m_dimension;
    QVector<int> m_positions;
};

// "Invalidar amostras": the samples of numeric curves outside each curve's predefined limits
// (its style) or outside new limits, with an optional unit, flagged invalid as one undo step.
class DATAOPSGUI_EXPORT InvalidateSamplesDlg : public QDialog
{
    Q_OBJECT

public:
    InvalidateSamplesDlg(const QList<PdmSharedCurve> &curves, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~InvalidateSamplesDlg() override;

    static bool acceptsCurve(const PdmSharedCurve &curve);
    // The positions of valid, not NA samples strictly outside the limits, the values read in
    // unit (the vector's own when empty) through a local conversion; the vector is untouched.
    // Empty with message set when neither limit is given.
    static QVector<int> samplesOutsideLimits(const PdmNumericVector *vector, const Unit &vectorUnit, bool hasNa,
                                             double na, std::optional<double> min, std::optional<double> max,
                                             const QString &unit, QString *message);

    QRadioButton *predefinedRadio() const { return m_predefinedLimitRdb; }
    QRadioButton *newRadio() const { return m_newLimitRdb; }
    QLineEdit *minEdit() const { return m_minLed; }
    QLineEdit *maxEdit() const { return m_maxLed; }
    QComboBox *unitCombo() const { return m_unitCmb; }
    // The text of the last run's log.
    QString logText() const { return m_log; }

public slots:
    void enableNewLimitGrb(bool on);
    void okRequested();

private:
    QList<PdmSharedCurve> m_curves;
    QString m_baseUnit;
    bool m_sameQuantity = true;
    QString m_log;
    QRadioButton *m_predefinedLimitRdb = nullptr;
    QRadioButton *m_newLimitRdb = nullptr;
    QGroupBox *m_newLimitGrb = nullptr;
    QLineEdit *m_minLed = nullptr;
    QLineEdit *m_maxLed = nullptr;
    QLabel *m_unitLbl = nullptr;
    QComboBox *m_unitCmb = nullptr;
    UnitComboBox *m_unitChooser = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

#endif
