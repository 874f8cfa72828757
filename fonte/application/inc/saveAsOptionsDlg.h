#ifndef SAVEASOPTIONSDLG_H
#define SAVEASOPTIONSDLG_H

#include "zornaappExport.h"

#include <QDialog>

#include "ui_saveAsOptionsDlg.h"

// Before a save as: whether the linked files and the files of the user folder that the project
// refers to are to be copied into the new project. Only the kinds present are offered.
class ZORNAAPP_EXPORT SaveAsOptionsDlg : public QDialog, public Ui::SaveAsOptionsDlg
{
    Q_OBJECT

public:
    SaveAsOptionsDlg(bool hasLinked, bool hasUser, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SaveAsOptionsDlg() override;
};

#endif
