#ifndef PDMVFONTCONFIGDLG_H
#define PDMVFONTCONFIGDLG_H

#include "pdmvguiExport.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QColor;
class QFont;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QtColorPicker;
class SgFont;

// Modal font dialog of the chart configuration: family, colour, bold, italic and size of a font,
// with the caller's size and minimum size when given. Nothing is written before "Ok"; then the
// font gets the values through its setters (so its change marks show what moved) and the two
// integers the sizes. The font and integers are the caller's.
class PDMVGUI_EXPORT PdmvFontConfigDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvFontConfigDlg(SgFont *font, int *desiredSize, int *minimumSize, QWidget *parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvFontConfigDlg() override;

    QFontComboBox *familyComboBox() const { return fontCmb; }
    QtColorPicker *colorPicker() const { return m_colorPicker; }
    QCheckBox *boldCheckBox() const { return boldChk; }
    QCheckBox *italicCheckBox() const { return italicChk; }
    QSpinBox *desiredSizeSpinBox() const { return sizeSpb; }
    QSpinBox *minimumSizeSpinBox() const { return minSizeSpb; }
    QLabel *previewLabel() const { return previewLbl; }

public slots:
    // Runs okPressed(): an accept from outside passes the same check.
    void accept() override;
    void okPressed();
    void familyChanged(const QFont &font);
    void colorChanged(const QColor &color);
    void boldStyleChanged(bool bold);
    void italicStyleChanged(bool italic);
    void sizeChanged(int size);

private:
    SgFont *m_font;
    int *m_desiredSize;
    int *m_minimumSize;
    QFontComboBox *fontCmb;
    QSpinBox *sizeSpb;
    QLabel *minSizeLbl;
    QSpinBox *minSizeSpb;
    QtColorPicker *m_colorPicker;
    QCheckBox *boldChk;
    QCheckBox *italicChk;
    QLabel *previewLbl;
    QPushButton *okBtn;
    QPushButton *cancelBtn;
    // The family as loaded and as the family list showed it: a family the font database names
    // otherwise (an alias) is kept unless the user picks another one.
    QString m_loadedFamily;
    QString m_shownFamily;
};

#endif
