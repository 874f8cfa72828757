#ifndef DISPLAYVIEWERGENERICCOLUMNCONFIGDLG_H
#define DISPLAYVIEWERGENERICCOLUMNCONFIGDLG_H

#include "displayviewerExport.h"

#include "displayViewerColumnConfigDlg.h"

#include <QList>
#include <QPair>
#include <QString>

// The column manager of plain views (the marker and layer trees): one row per header section
// in visual order, built from (title, hidden) pairs.
class DISPLAYVIEWER_EXPORT DisplayViewerGenericColumnConfigDlg : public DisplayViewerColumnConfigDlg
{
    Q_OBJECT

public:
    DisplayViewerGenericColumnConfigDlg(const QList<QPair<QString, bool>> &columns, QWidget *parent = nullptr);
    ~DisplayViewerGenericColumnConfigDlg() override;

private slots:
    void itemClicked(QListWidgetItem *item) override;
    void columnUp() override;
    void columnDown() override;
    void columnMarkAll() override;
    void columnUnmarkAll() override;

private:
    void moveCurrent(int step);
    void setAllChecked(bool checked);
};

#endif
