/*
 * Declares a dialog that joins a table of depths, held in a DatumEditModel, to a marker choice
 * made with a check box and a combo box. Changes to the check box, the combo box and the table
 * each have their own slot, and accept is overridden to handle Ok.
 */
#ifndef PDMVDATUMEDITDLG_H
#define PDMVDATUMEDITDLG_H

#include "pdmvguiExport.h"

#include <QDialog>
#include <QSharedPointer>

class DatumEditModel;
class PdmMarkerManager;
class PdmvMultiWellDisplay;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;

// Sets the vertical datum of a multi-well display: one depth per well, typed or taken from a
// marker. Nothing reaches the display before Ok.
class PDMVGUI_EXPORT PdmvDatumEditDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvDatumEditDlg(const QSharedPointer<PdmvMultiWellDisplay> &display, PdmMarkerManager *markerManager,
                     QWidget *parent);
    ~PdmvDatumEditDlg() override;

    // These accessors return the dialog's own objects, so a change made through them acts on the
    // open dialog.
    QCheckBox *markerCheck() const { return m_markerCb; }
    QComboBox *markerCombo() const { return m_markerCmb; }
    QTableView *depthsTable() const { return m_depthsTbl; }
    DatumEditModel *model() const { return m_model; }

public slots:
    void markerCbChanged(int state);
    void markerCmbChanged(int index);
    void tableEdited();
    void accept() override;

private:
    void fitColumns();

    QCheckBox *m_markerCb = nullptr;
    QComboBox *m_markerCmb = nullptr;
    QTableView *m_depthsTbl = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    // Shared ownership keeps the display alive as long as the dialog; the marker manager is a
    // plain pointer and must stay valid while the dialog uses it.
    QSharedPointer<PdmvMultiWellDisplay> m_display;
    PdmMarkerManager *m_markerManager;
    DatumEditModel *m_model = nullptr;
    bool m_hadDatum = false;
};

#endif
