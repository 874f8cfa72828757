/*
 * Shows one scale record on two pages of the same shape, one for the main axis and one for the
 * backup. The constructor takes the record by value, so the caller's own record stays untouched
 * until the caller copies the result back.
 */
#ifndef PDMSTYLESCALECONFIGDLG_H
#define PDMSTYLESCALECONFIGDLG_H

#include "pdmstyleguiExport.h"

#include "scaleHeaderConfig.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// "Configuração da Escala no Cabeçalho": edits a copy of the record; after exec() the caller
// takes scaleConfig when changesAccepted is set.
class PDMSTYLEGUI_EXPORT PdmStyleScaleConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PdmStyleScaleConfigDlg(ScaleHeaderConfig config, QWidget *parent = nullptr,
                                    Qt::WindowFlags f = Qt::WindowFlags());
    ~PdmStyleScaleConfigDlg() override;

    ScaleHeaderConfig scaleConfig;
    // Starts false, so a dialog closed without setting it tells the caller to keep the old record.
    bool changesAccepted = false;

    // The widgets of one axis page.
    struct AxisPage
    {
        QWidget *tab = nullptr;
        QGroupBox *group = nullptr;
        QCheckBox *showSubdivsChk = nullptr;
        QCheckBox *logChk = nullptr;
        QRadioButton *manualRdb = nullptr;
        QRadioButton *autoRdb = nullptr;
        QLineEdit *intervalLed = nullptr;
        QSpinBox *subdivSpb = nullptr;
        QSpinBox *marginTextSpb = nullptr;
    };
    QTabWidget *tabWidget = nullptr;
    // Both pages share one struct, so code that shows or enables the fields is written once and is
    // given the page to work on.
    AxisPage axe;
    AxisPage backup;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

private slots:
    void okPressed();
    void cancelPressed();
    // Receives only the checked state, not the page whose button changed.
    void axesSpacerAutoModeChanged(bool checked);
    void setDataChanged();

private:
    void buildPage(AxisPage *page, bool main);
    void showConfig();
    void showAxis(const AxisPage &page, bool showSubdivisions, bool automatic, bool logarithmic,
                  const QByteArray &interval, int subdivisions, int textMargin);
    void updateEnabled(const AxisPage &page);

    // Tells that a field was touched; changesAccepted is the separate answer that the caller
    // reads.
    bool m_dataChanged = false;
};

#endif
