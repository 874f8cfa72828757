#ifndef SECURITYDLG_H
#define SECURITYDLG_H

#include "zornaappExport.h"

#include <QDialog>

#include "ui_securityDlg.h"

class Project;

// "Operação bloqueada...": asks for the password of a protected project. Accepted with the
// right password (the project is then unlocked), or, when the project allows read-only access
// and cancelRejects is false, by "Cancelar" (the project stays locked).
class ZORNAAPP_EXPORT SecurityDlg : public QDialog, protected Ui::SecurityDlg
{
    Q_OBJECT

public:
    SecurityDlg(Project *project, bool cancelRejects, QWidget *parent = nullptr);
    ~SecurityDlg() override;

private slots:
    void validate();

private:
    Project *m_project;
};

#endif
