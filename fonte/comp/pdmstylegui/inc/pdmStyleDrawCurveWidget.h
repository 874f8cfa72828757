#ifndef PDMSTYLEDRAWCURVEWIDGET_H
#define PDMSTYLEDRAWCURVEWIDGET_H

#include "pdmstyleguiExport.h"

#include "pdm.h"
#include "pdmStyleBaseDrawWidget.h"
#include "pdmStyleBaseWidget.h"

// The "Estilo" page of the style dialog for one curve.
class PDMSTYLEGUI_EXPORT PdmStyleDrawCurveWidget : public PdmStyleBaseDrawWidget, public PdmStyleBaseWidget
{
    Q_OBJECT

public:
    explicit PdmStyleDrawCurveWidget(PdmSharedCurve curve, QWidget *parent = nullptr,
                                     Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleDrawCurveWidget() override;

    void loadStyle(int dimension) override;
    bool validateData(QString &errorMsg) override;
    void applyStyle() override;
    void setEditable(bool editable) override;
    void initStyle() override;

private:
    // The value the page shows: the one a level holds, else the one the drawing takes.
    QVariant drawnValue(int attribute, int *level, int dimension) const;

    PdmSharedCurve m_curve;
};

#endif
