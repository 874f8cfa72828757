#include "securityDlg.h"

#include "callStack.h"
#include "project.h"
#include "projectPassword.h"

#include <QMessageBox>

SecurityDlg::SecurityDlg(Project *project, bool cancelRejects, QWidget *parent)
    : QDialog(parent), m_project(project)
{
    CALL_STACK_SCOPE("SecurityDlg::SecurityDlg");
    setupUi(this);
    connect(okBtn, &QPushButton::clicked, this, &SecurityDlg::validate);
    QString message = tr("Para realizar essa ação, é necessário a senha do projeto \"%1\". Por favor informe a senha.")
                          .arg((project ? project->name() : QString()) + QStringLiteral(".zrn"));
    if (!project || !project->readOnlyWithoutPassword() || cancelRejects) {
        connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    } else {
        message.chop(1);
        message += tr(" ou clique em \"Cancelar\" para acessar o projeto somente para leitura.");
        connect(cancelBtn, &QPushButton::clicked, this, &QDialog::accept);
    }
    msgLbl->setText(message);
}

SecurityDlg::~SecurityDlg()
{
    CALL_STACK_SCOPE("SecurityDlg::~SecurityDlg");
}

void SecurityDlg::validate()
{
    CALL_STACK_SCOPE("SecurityDlg::validate");
    if (m_project && ProjectPassword::matches(pswdLEd->text(), m_project->accessibility())) {
        m_project->setUnlocked(true);
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Erro..."), tr("Senha incorreta!"), QMessageBox::Ok);
}
