/*
 * Warns before a save-as about linked objects and data in the user directory, fitting the text and
 * the check boxes to whichever of the two is present.
 */
#include "saveAsOptionsDlg.h"

#include "callStack.h"
#include "qtDisplayPixmap.h"

SaveAsOptionsDlg::SaveAsOptionsDlg(bool hasLinked, bool hasUser, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("SaveAsOptionsDlg::SaveAsOptionsDlg");
    setupUi(this);
    // With both kinds present the two check boxes stay visible; with one kind, the box for the
    // other is hidden because it would have nothing to act on.
    if (hasLinked && hasUser)
        warningLbl->setText(warningLbl->text().arg(QStringLiteral("objetos ligados e a dados no diretório do usuário")));
    else if (hasLinked) {
        warningLbl->setText(warningLbl->text().arg(QStringLiteral("objetos ligados")));
        userChk->hide();
    } else if (hasUser) {
        warningLbl->setText(warningLbl->text().arg(QStringLiteral("dados no diretório do usuário")));
        linkedChk->hide();
    }
    iconLbl->setPixmap(qtMessageBoxIcon(QMessageBox::Warning));
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

SaveAsOptionsDlg::~SaveAsOptionsDlg()
{
    CALL_STACK_SCOPE("SaveAsOptionsDlg::~SaveAsOptionsDlg");
}
