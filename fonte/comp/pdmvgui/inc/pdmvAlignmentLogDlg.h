#ifndef PDMVALIGNMENTLOGDLG_H
#define PDMVALIGNMENTLOGDLG_H

#include "pdmvguiExport.h"

#include "pdmvLimitsRecord.h"

#include "ui_pdmvAlignmentLogDlg.h"

#include <QDialog>

// "Alinhamento de Perfis": aligns a value axis of a log track to another value axis of the same
// track on two pairs of values. Edits only the alignment fields of its own copy of the record,
// which the caller reads back after an accepted exec; changes no axis itself.
class PDMVGUI_EXPORT PdmvAlignmentLogDlg : public QDialog, public Ui::PdmvAlignmentLogDlg
{
    Q_OBJECT

public:
    explicit PdmvAlignmentLogDlg(LimitsRecord record, QWidget *parent = nullptr,
                                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvAlignmentLogDlg() override;

    const LimitsRecord &record() const { return m_record; }
    bool dataChanged() const { return m_dataChanged; }

public slots:
    void okPressed();
    void applyPressed();
    void cancelPressed();
    void setDataChanged();
    void minmaxPressed();

private:
    void loadFields();
    bool validateFields();
    void storeFields();
    bool isLogTrack() const;

    LimitsRecord m_record;
    bool m_dataChanged = false;
};

#endif
