#ifndef PDMVWELLORDERDLG_H
#define PDMVWELLORDERDLG_H

#include "pdmvguiExport.h"

#include "pdm.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;

// Lets the user put the wells of a new multi-well display in order, with the buttons or by
// dragging rows; Ok reorders the caller's list in place. Rows carry the well they stand for, so
// wells of one name keep their identity.
class PDMVGUI_EXPORT PdmvWellOrderDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvWellOrderDlg(QList<PdmSharedWell> *wells, QWidget *parent);
    ~PdmvWellOrderDlg() override;

    QListWidget *wellList() const { return m_list; }

private slots:
    void on_upBtn_clicked();
    void on_downBtn_clicked();
    void on_okBtn_clicked();

private:
    void moveCurrent(int step);

    QList<PdmSharedWell> *m_wells;
    QListWidget *m_list;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_ok;
};

#endif
