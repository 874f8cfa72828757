#ifndef PDMVTRACKCOLUMNSCONFIGURATIONDLG_H
#define PDMVTRACKCOLUMNSCONFIGURATIONDLG_H

#include "pdmvExport.h"

#include <QDialog>
#include <QList>

class PdmvMultiWellDisplay;
class PdmvWellDisplay;
class PdmvWellDisplayBase;
class QDoubleSpinBox;
class QTableWidget;

// The track columns of a well display, one row per track with its width in millimetres. The
// widths changed are applied to the display by "Aplicar" and "Ok", which then signal.
class PDMV_EXPORT PdmvTrackColumnsConfigurationDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvTrackColumnsConfigurationDlg(PdmvWellDisplay *display, QWidget *parent = nullptr);
    // The tracks of one well (its position in the display) of a multi-well display.
    PdmvTrackColumnsConfigurationDlg(PdmvMultiWellDisplay *display, int well, QWidget *parent = nullptr);
    ~PdmvTrackColumnsConfigurationDlg() override;

    QTableWidget *table() const;
    QDoubleSpinBox *widthBox(int row) const;

signals:
    void statusChanged();

public slots:
    void apply();
    void accept() override;

private:
    PdmvTrackColumnsConfigurationDlg(PdmvWellDisplayBase *base, int baseWell, QWidget *parent);

    PdmvWellDisplayBase *m_base;
    int m_baseWell;
    QTableWidget *m_table;
    QList<QDoubleSpinBox *> m_widths;
    QList<double> m_shown;
};

#endif
