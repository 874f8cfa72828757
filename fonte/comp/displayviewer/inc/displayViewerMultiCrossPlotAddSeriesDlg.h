#ifndef DISPLAYVIEWERMULTICROSSPLOTADDSERIESDLG_H
#define DISPLAYVIEWERMULTICROSSPLOTADDSERIESDLG_H

#include "displayviewerExport.h"

#include "pdm.h"

#include <QDialog>
#include <QPointer>

class PdmDataManager;
class PdmvMultiCrossPlotDataSrc;
class PdmvMultiCrossPlotDisplay;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Adds a series to a cross plot, or replaces the curves of one, by choosing well, curve group,
// curve and dimension for each axis (one curve for a curve against its index or duplicated
// samples). Only curves the display can plot are offered.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiCrossPlotAddSeriesDlg : public QDialog
{
    Q_OBJECT

public:
    DisplayViewerMultiCrossPlotAddSeriesDlg(const PdmSharedProject &project, PdmDataManager *dataManager,
                                            PdmvMultiCrossPlotDisplay *display, QWidget *parent = nullptr,
                                            Qt::WindowFlags flags = Qt::WindowFlags());

    // Replace mode for the item, its curves chosen; stays in add mode when they cannot be shown.
    void setDataSource(PdmvMultiCrossPlotDataSrc *source);
    PdmvMultiCrossPlotDataSrc *editedDataSource() const { return m_edited; }
    // axis 0 X, 1 Y.
    PdmSharedConstWorkCurve selectedCurve(int axis, QString *error) const;

    QComboBox *wellCombo(int axis) const { return m_well[axis]; }
    QComboBox *groupCombo(int axis) const { return m_group[axis]; }
    QComboBox *curveCombo(int axis) const { return m_curve[axis]; }
    QComboBox *dimensionCombo(int axis) const { return m_dimension[axis]; }
    QGroupBox *axisBox(int axis) const { return m_box[axis]; }

private slots:
    void wellChanged(int index);
    void curveGroupChanged(int index);
    void curveChanged(int index);
    void okRequested();

private:
    int axisOf(QObject *sender) const;
    bool selectCurve(int axis, const PdmSharedConstWorkCurve &curve);
    static bool selectComboText(QComboBox *combo, const QString &text);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<PdmvMultiCrossPlotDisplay> m_display;
    PdmvMultiCrossPlotDataSrc *m_edited = nullptr;
    QGroupBox *m_box[2];
    QComboBox *m_well[2];
    QComboBox *m_group[2];
    QComboBox *m_curve[2];
    QLabel *m_dimensionLabel[2];
    QComboBox *m_dimension[2];
    QPushButton *m_okBtn;
    QPushButton *m_cancelBtn;
};

#endif
