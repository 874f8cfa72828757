#ifndef PDMXUGRADIENTCREATIONDLG_H
#define PDMXUGRADIENTCREATIONDLG_H

#include "pdmguiExport.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QtColorPicker;
class SgColorGradient;
class SgGradientCreationTable;

// "Criação de um novo gradiente...": a gradient interpolated between two or three colours, or
// made of a list of colours; Ok adds it to the saved gradients of the open project.
class PDMGUI_EXPORT PdmxuGradientCreationDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PdmxuGradientCreationDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmxuGradientCreationDlg() override;

    // A new gradient of the dialog's colours, owned by the caller.
    SgColorGradient *buildGradient(const QString &name) const;
    // first·(1 − x) + last·x, or through middle when it is valid; each channel truncated.
    static QColor gradientColorAt(const QColor &first, const QColor &middle, const QColor &last, double x);

    QRadioButton *autoButton() const { return m_autoRdb; }
    QRadioButton *manualButton() const { return m_manualRdb; }
    QSpinBox *colorCountBox() const { return m_nbColorsSpb; }
    QCheckBox *middleCheck() const { return m_midChk; }
    QtColorPicker *minPicker() const { return m_minPkr; }
    QtColorPicker *midPicker() const { return m_midPkr; }
    QtColorPicker *maxPicker() const { return m_maxPkr; }
    SgGradientCreationTable *colorTable() const { return m_table; }
    QLabel *previewLabel() const { return m_previewLbl; }
    QPushButton *okButton() const { return m_okBtn; }

    // Where the warning goes; null shows a message box. Tests record it.
    typedef void (*WarningSink)(QWidget *parent, const QString &title, const QString &text);
    static void setWarningSink(WarningSink sink);

signals:
    void configChanged();

public slots:
    void creationChangeMode(bool automatic);
    void midColorChangeState(int state);
    void addColor();
    void removeColor();
    void updatePreview();
    void okPressed();

private:
    QGroupBox *m_modeBox = nullptr;
    QRadioButton *m_autoRdb = nullptr;
    QRadioButton *m_manualRdb = nullptr;
    QStackedWidget *m_stackedWgt = nullptr;
    QWidget *m_autoPage = nullptr;
    QWidget *m_manualPage = nullptr;
    QSpinBox *m_nbColorsSpb = nullptr;
    QtColorPicker *m_minPkr = nullptr;
    QCheckBox *m_midChk = nullptr;
    QtColorPicker *m_midPkr = nullptr;
    QtColorPicker *m_maxPkr = nullptr;
    SgGradientCreationTable *m_table = nullptr;
    QPushButton *m_addBtn = nullptr;
    QPushButton *m_removeBtn = nullptr;
    QLabel *m_previewLbl = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

#endif
