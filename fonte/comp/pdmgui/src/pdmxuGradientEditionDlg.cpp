#include "pdmxuGradientEditionDlg.h"

#include "callStack.h"
#include "pdmxuGradientEditionWgt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PdmxuGradientEditionDlg::PdmxuGradientEditionDlg(const QString &luaText, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::PdmxuGradientEditionDlg");
    build(luaText, false);
}

PdmxuGradientEditionDlg::PdmxuGradientEditionDlg(const QString &luaText, bool hideTransparency, QWidget *parent,
                                                 Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::PdmxuGradientEditionDlg");
    build(luaText, hideTransparency);
}

PdmxuGradientEditionDlg::~PdmxuGradientEditionDlg()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::~PdmxuGradientEditionDlg");
}

void PdmxuGradientEditionDlg::build(const QString &luaText, bool hideTransparency)
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::build");
    m_widget = new PdmxuGradientEditionWgt(luaText, hideTransparency, this);
    m_ok = new QPushButton(tr("Ok"), this);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setFixedWidth(75);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(m_widget);
    box->addLayout(buttons);
    setMinimumWidth(400);
    setWindowTitle(tr("Editar estilo de mapa"));
    connect(m_ok, &QPushButton::clicked, this, &PdmxuGradientEditionDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString PdmxuGradientEditionDlg::luaText() const
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::luaText");
    return m_widget->luaText();
}

void PdmxuGradientEditionDlg::accept()
{
    CALL_STACK_SCOPE("PdmxuGradientEditionDlg::accept");
    m_notAccepted = false;
    QDialog::accept();
}
