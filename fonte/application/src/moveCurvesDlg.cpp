/*
 * Asks whether the destination group's index should grow when moved curves are larger than it. The
 * constructor builds the whole form in code, and the caller shows the dialog and then reads the
 * answer through isExpandChecked().
 */
#include "moveCurvesDlg.h"

#include "callStack.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MoveCurvesDlg::MoveCurvesDlg(const QString &groupName, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("MoveCurvesDlg::MoveCurvesDlg");
    setObjectName(QStringLiteral("MoveCurvesDlg"));
    setWindowTitle(tr("Movimentar curvas"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("As curvas movimentadas possuem tamanho superior ao índice do grupo \"%1\".\n\n"
                                "É possível adequar o índice do grupo de destino: este pode ser expandido para "
                                "comportar o tamanho das curvas movimentadas.")
                                 .arg(groupName),
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    // The box starts unchecked, so the index is expanded only if the user asks for it.
    m_expandChk = new QCheckBox(tr("Expandir o índice do grupo \"%1\" para comportar as curvas movimentadas").arg(groupName), this);
    m_expandChk->setObjectName(QStringLiteral("expandChk"));
    layout->addWidget(m_expandChk);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    // Ok is the only button and closes the dialog as accepted whatever the box says, so the choice
    // lies in the box and not in the dialog's result.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

MoveCurvesDlg::~MoveCurvesDlg()
{
    CALL_STACK_SCOPE("MoveCurvesDlg::~MoveCurvesDlg");
}

// Reads the live check box, so call it while the dialog object still exists.
bool MoveCurvesDlg::isExpandChecked() const
{
    CALL_STACK_SCOPE("MoveCurvesDlg::isExpandChecked");
    return m_expandChk->isChecked();
}
