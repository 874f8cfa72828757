#ifndef PDMVFONTCONFIGDLG_H
#define PDMVFONTCONFIGDLG_H

#include "pdmvExport.h"

#include <QDialog>

class QSpinBox;
class SgFont;
class SgFontEditionWgt;

// Modal font dialog of the chart configuration: family, colour, style and size of a font with
// the desired and minimum text sizes of its area. Nothing is written before "Ok"; then the font
// gets the values through its setters (so its change marks show what moved) and the two
// integers the sizes. The font and integers are the caller's.
class PDMV_EXPORT PdmvFontConfigDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvFontConfigDlg(SgFont *font, int *desiredSize, int *minimumSize, QWidget *parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvFontConfigDlg() override;

    SgFontEditionWgt *fontEditor() const { return m_editor; }
    QSpinBox *desiredSizeSpinBox() const { return m_desired; }
    QSpinBox *minimumSizeSpinBox() const { return m_minimum; }

public slots:
    void accept() override;

private:
    SgFont *m_font;
    int *m_desiredSize;
    int *m_minimumSize;
    SgFontEditionWgt *m_editor;
    QSpinBox *m_desired;
    QSpinBox *m_minimum;
};

#endif
