#ifndef PDMVSTATSBINSIZEDLG_H
#define PDMVSTATSBINSIZEDLG_H

#include "pdmvguiExport.h"

#include <QDialog>
#include <QPointer>

class PdmvStatsDisplay;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Configurar barras...": how the bars of a histogram are formed (automatic width, a number of
// bars or a width, and where the first bar starts), with a preview of the limits. The display
// changes only on "Ok"; it is the caller's and is not kept beyond it.
class PDMVGUI_EXPORT PdmvStatsBinSizeDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvStatsBinSizeDlg(PdmvStatsDisplay *display, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvStatsBinSizeDlg() override;

    // The request the form holds; an unreadable number reads as 0.
    void readForm(int *numBars, double *width, bool *startAtMin, double *start) const;

signals:
    void displayChanged();

public slots:
    void okRequested();
    void typeChanged(bool on);
    void limitsChanged();

private:
    void updateEnabled();

    QPointer<PdmvStatsDisplay> m_display;
    QRadioButton *m_widthAuto;
    QRadioButton *m_widthNumBars;
    QSpinBox *m_numBars;
    QRadioButton *m_widthUser;
    QLineEdit *m_width;
    QRadioButton *m_startMin;
    QRadioButton *m_startUser;
    QLineEdit *m_start;
    QLabel *m_min;
    QLabel *m_max;
    QLabel *m_startLabel;
    QLabel *m_end;
    QLabel *m_count;
    QLabel *m_barWidth;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

#endif
