#ifndef PDMVLOGFILLCONFIGDLG_H
#define PDMVLOGFILLCONFIGDLG_H

#include "pdmvguiExport.h"

#include "pdm.h"

#include "ui_pdmvLogFillConfigDlg.h"

#include <QDialog>
#include <QList>

class LithologyManager;
class PdmvFillInfo;
class PdmvLogDataSrc;
class PdmvLogFillConfigDlgModelFilter;
class PdmvWellLogModel;
class SgLineSeries;

// "Estilo de preenchimento": how one log curve is filled (towards what, over which region, for
// which values, with which paint and transparency). It edits only the fill record it is given:
// "Ok" after an edit writes the record and accepts; "Ok" without one rejects.
class PDMVGUI_EXPORT PdmvLogFillConfigDlg : public QDialog, public Ui::PdmvLogFillConfigDlg
{
    Q_OBJECT

public:
    // candidates: the other line series of the curve's column, the possible additional curves.
    PdmvLogFillConfigDlg(const PdmSharedWell &well, PdmvFillInfo *fillInfo, PdmvLogDataSrc *source,
                         const QList<SgLineSeries *> *candidates, LithologyManager *lithologyManager,
                         QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvLogFillConfigDlg() override;

    // The hatch entry for a fill style and transparent flag, and back; shared with the tests.
    static int hatchEntry(int fillStyle, bool transparent);
    static int hatchFillStyle(int entry, bool *transparent);
    static int sliderFromAlpha(int alpha) { return 100 - alpha * 100 / 255; }
    static int alphaFromSlider(int value) { return 255 - value * 255 / 100; }

    bool dataChanged() const { return m_dataChanged; }
    PdmvWellLogModel *curveModel() const { return m_model; }
    PdmvLogFillConfigDlgModelFilter *curveFilter() const { return m_filter; }

private slots:
    void okPressed();
    void cancelPressed();
    void openGradientCreationDlg();
    void updateGradientCmb();
    void setGradientLimits();
    void curComboIndexChanged(int index);
    void setDataChanged();
    void clearDataChanged();
    void fillModeChanged(int index);
    void filterModeChanged(int index);
    void styleModeChanged(int index);
    void colorChanged(const QColor &color);

private:
    void updateWidgets();
    void fillHatchCombo(const QColor &front, const QColor &back);
    void setupCurveCombo(QComboBox *combo, const PdmSharedCurve &curve, int dimension);
    PdmSharedCurve selectedCurve(QComboBox *combo, int *dimension) const;
    bool validateFields();
    void writeRecord();
    void connectEdits();

    PdmvFillInfo *m_fillInfo;
    PdmSharedCurve m_curve;
    int m_curveDimension = 0;
    const QList<SgLineSeries *> *m_candidates;
    LithologyManager *m_lithologyManager;
    bool m_dataChanged = false;
    bool m_blocking = false;
    PdmvWellLogModel *m_model = nullptr;
    PdmvLogFillConfigDlgModelFilter *m_filter = nullptr;
};

#endif
