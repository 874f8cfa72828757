#ifndef BMISYNCHRONIZEINPUTDLG_H
#define BMISYNCHRONIZEINPUTDLG_H

#include "bmiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <memory>

class PdmDataManager;
class QComboBox;
class QLabel;
namespace BmiMain {
class SessionModelGroups;
}
namespace Ui {
class BmiSynchronizeInputDlg;
}

// Where a model's input tables take their values from: nowhere (mode 0), the same tables of
// another model (1) or the model's well logs (2, observed vitrinite and well temperature).
// It changes nothing in the project; the caller reads the choice after it was accepted.
class BMI_EXPORT BmiSynchronizeInputDlg : public QDialog
{
    Q_OBJECT

public:
    BmiSynchronizeInputDlg(PdmDataManager *dataManager, const PdmSharedProject &project,
                           const QSharedPointer<BmiMain::SessionModelGroups> &model, QWidget *parent = nullptr);
    ~BmiSynchronizeInputDlg() override;

    int syncMode() const;
    QString selectedModel(bool *valid = nullptr) const;
    // "%1;%2;%3": the ids of the well, the curve group and the curve.
    QString vitriniteCurveIds(bool *valid = nullptr) const;
    QString temperatureCurveIds(bool *valid = nullptr) const;

private slots:
    void radioChanged();

private:
    void fillCurveBox(QComboBox *box, QLabel *label, const PdmSharedWell &well, const PdmSharedNumericCurve &reference,
                      const QString &tag, PdmDataManager *dataManager);

    std::unique_ptr<Ui::BmiSynchronizeInputDlg> m_ui;
    PdmSharedNumericCurve m_vitriniteReference;
    PdmSharedNumericCurve m_temperatureReference;
};

// How the tables follow their sources: "Sincronizado" (all) or "Sincronizado parcialmente",
// then the source models and well curves; empty when none has a source.
BMI_EXPORT QString bmiSynchronizationText(const PdmSharedProject &project, const QList<PdmSharedCurveGroup> &tables);

// The placeholder item's data of a combo box with nothing to choose.
BMI_EXPORT QString bmiDisabledItemData();

#endif
