/*
 * Asks one yes-or-no question: whether the destination group's index should grow to fit the curves
 * being moved. The constructor builds the whole window in code, and the caller runs the dialog and
 * then reads the answer from the check box through expandIndex(). Nothing here moves a curve or
 * touches an index.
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
    resize(462, 141);
    auto *layout = new QVBoxLayout(this);
    // The group name goes in after translation, so the text looked up for translation is fixed and
    // keeps its %1 marker.
    auto *label = new QLabel(tr("As curvas movimentadas possuem tamanho superior ao índice do grupo \"%1\".\n\n"
                                "É possível adequar o índice do grupo de destino: este pode ser expandido para "
                                "comportar o tamanho das curvas movimentadas.")
                                 .arg(groupName),
                             this);
    label->setObjectName(QStringLiteral("expandLbl"));
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addSpacing(10);
    m_expandChk = new QCheckBox(tr("Expandir o índice do grupo \"%1\" para comportar as curvas movimentadas").arg(groupName), this);
    m_expandChk->setObjectName(QStringLiteral("expandChk"));
    m_expandChk->setWhatsThis(
        tr("<html><head/><body><p>Durante a movimentação de curvas, os valores originais de uma curva movimentada são "
           "copiados ou interpolados (dependendo do tipo do índice do grupo de curvas de origem e destino da curva). "
           "Esta operação sempre é executada para que os valores da curva movimentada se adequem ao índice do grupo "
           "de curvas de destino (que recebe as curvas movimentadas).</p><p>Se esta opção estiver marcada, além da "
           "operação descrita acima, o índice do grupo de curvas de destino também será expandido para comportar "
           "valores que excedem os seus limites.</p><p>Esta expansão sempre ocorrerá quando o índice do grupo de "
           "curvas de destino estiver inicialmente vazio.</p></body></html>"));
    layout->addWidget(m_expandChk);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Ok is the sole button. Escape or the window's close box ends the dialog as rejected, so the
    // dialog's result code, not the check box, tells whether the user confirmed.
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("okBtn"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

MoveCurvesDlg::~MoveCurvesDlg()
{
    CALL_STACK_SCOPE("MoveCurvesDlg::~MoveCurvesDlg");
}

// Reads the box live, so it must be called while the dialog exists. The box starts unticked: the
// answer is false until the user ticks it.
bool MoveCurvesDlg::expandIndex() const
{
    CALL_STACK_SCOPE("MoveCurvesDlg::expandIndex");
    return m_expandChk->isChecked();
}
