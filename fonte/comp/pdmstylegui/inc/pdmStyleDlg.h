/*
 * Joins a limits page and a drawing page in one tabbed dialog and drives them by the chosen
 * dimension. The pages derive from PdmStyleBaseWidget and keep their edited values by dimension,
 * so the dialog itself stores only which dimension is current.
 */
#ifndef PDMSTYLEDLG_H
#define PDMSTYLEDLG_H

#include "pdmstyleguiExport.h"

#include "pdm.h"

#include <QDialog>

class PdmStyleCurveLimitsWidget;
class PdmStyleDrawCurveWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The style of one curve or curve-group index. OK writes the object's own values directly
// (style values are not undoable); Cancel writes nothing.
class PDMSTYLEGUI_EXPORT PdmStyleDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PdmStyleDlg(PdmSharedIndex index, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit PdmStyleDlg(PdmSharedCurve curve, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleDlg() override;

    PdmStyleCurveLimitsWidget *limitsPage() const { return m_limits; }
    // Starts null, and the drawing page can be built only from a curve, so test the pointer before
    // use when the dialog was opened on an index.
    PdmStyleDrawCurveWidget *drawPage() const { return m_draw; }

    QGroupBox *dimensionGrb = nullptr;
    QSpinBox *dimensionSpn = nullptr;
    QTabWidget *styleTab = nullptr;
    QLabel *legendLbl = nullptr;
    QPushButton *legendBtn = nullptr;
    QPushButton *removeObjStyleBtn = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

private slots:
    void showLegend();
    void loadDimension(int dimension);
    void okRequested();
    void removeObjStyleSlot();

private:
    void buildForm();
    void connectCommon();
    bool validatePages(QString *errorMsg);

    PdmStyleCurveLimitsWidget *m_limits = nullptr;
    PdmStyleDrawCurveWidget *m_draw = nullptr;
    // Here -1 stands for no dimension, as in the pages' own m_currentDimension.
    int m_currentDimension = -1;
};

#endif
