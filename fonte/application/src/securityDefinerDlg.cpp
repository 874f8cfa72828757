#include "securityDefinerDlg.h"

#include "callStack.h"
#include "project.h"
#include "projectPassword.h"

#include <QMessageBox>

SecurityDefinerDlg::SecurityDefinerDlg(QWidget *parent) : QDialog(parent)
{
    CALL_STACK_SCOPE("SecurityDefinerDlg::SecurityDefinerDlg");
    setupUi(this);
    obligationMsg->hide();
    connect(okBtn, &QPushButton::clicked, this, &SecurityDefinerDlg::validate);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(pswdChkBox, &QCheckBox::stateChanged, this, &SecurityDefinerDlg::enable);
}

SecurityDefinerDlg::~SecurityDefinerDlg()
{
    CALL_STACK_SCOPE("SecurityDefinerDlg::~SecurityDefinerDlg");
}

QByteArray SecurityDefinerDlg::accessibility() const
{
    CALL_STACK_SCOPE("SecurityDefinerDlg::accessibility");
    return pswdChkBox->isChecked() ? m_digest : QByteArray();
}

bool SecurityDefinerDlg::readOnlyWithoutPassword() const
{
    CALL_STACK_SCOPE("SecurityDefinerDlg::readOnlyWithoutPassword");
    return pswdChkBox->isChecked() && m_readOnlyWithoutPassword;
}

void SecurityDefinerDlg::setupFromProject(Project *project)
{
    CALL_STACK_SCOPE("SecurityDefinerDlg::setupFromProject");
    if (!project)
        return;
    if (project->hasPassword())
        pswdChkBox->setChecked(true);
    if (project->readOnlyWithoutPassword())
        readOnlyChkBox->setChecked(true);
}

void SecurityDefinerDlg::enable(int state)
{
    CALL_STACK_SCOPE("SecurityDefinerDlg::enable");
    const bool on = state == Qt::Checked;
    pswdLEd->setEnabled(on);
    pswdLbl->setEnabled(on);
    cfmtLbl->setEnabled(on);
    cfmtLEd->setEnabled(on);
    readOnlyChkBox->setEnabled(on);
    obligationMsg->setVisible(on);
}

void SecurityDefinerDlg::validate()
{
    CALL_STACK_SCOPE("SecurityDefinerDlg::validate");
    // The texts are compared as typed: two passwords that differ only outside Latin-1 differ.
    const QString password = pswdLEd->text();
    const QString confirmation = cfmtLEd->text();
    if (pswdChkBox->isChecked() && (password.isEmpty() || confirmation.isEmpty())) {
        QMessageBox::warning(this, tr("Erro!"), tr("Por favor preencher os campos obrigatórios."), QMessageBox::Ok);
        return;
    }
    if (password != confirmation) {
        QMessageBox::warning(this, tr("Erro!"),
                             tr("A senha informada está diferente de sua confirmação. Por favor, verificar os dados "
                                "informados."),
                             QMessageBox::Ok);
        return;
    }
    m_digest = pswdChkBox->isChecked() ? ProjectPassword::digest(password) : QByteArray();
    m_readOnlyWithoutPassword = readOnlyChkBox->isChecked();
    accept();
}
