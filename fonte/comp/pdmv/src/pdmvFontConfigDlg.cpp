#include "pdmvFontConfigDlg.h"

#include "callStack.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgFontEditionWgt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

PdmvFontConfigDlg::PdmvFontConfigDlg(SgFont *font, int *desiredSize, int *minimumSize, QWidget *parent,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags), m_font(font), m_desiredSize(desiredSize), m_minimumSize(minimumSize),
      m_editor(new SgFontEditionWgt(false, nullptr, nullptr, this)), m_desired(new QSpinBox(this)),
      m_minimum(new QSpinBox(this))
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::PdmvFontConfigDlg");
    setWindowTitle(tr("Fonte"));
    m_editor->setSgFont(font);
    // The editor starts from the font: an Ok without edits must leave it as it was.
    m_editor->updateInterfaceFromFont();
    for (QSpinBox *box : {m_desired, m_minimum})
        box->setRange(0, 999);
    m_desired->setValue(desiredSize ? *desiredSize : 0);
    m_minimum->setValue(minimumSize ? *minimumSize : 0);
    m_desired->setEnabled(desiredSize != nullptr);
    m_minimum->setEnabled(minimumSize != nullptr);

    auto *sizes = new QFormLayout;
    sizes->addRow(tr("Tamanho desejado:"), m_desired);
    sizes->addRow(tr("Tamanho mínimo:"), m_minimum);
    // Without a minimum size to edit, its row is not shown.
    if (!minimumSize)
        sizes->setRowVisible(m_minimum, false);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PdmvFontConfigDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PdmvFontConfigDlg::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addLayout(sizes);
    layout->addWidget(buttons);
}

PdmvFontConfigDlg::~PdmvFontConfigDlg()
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::~PdmvFontConfigDlg");
}

void PdmvFontConfigDlg::accept()
{
    CALL_STACK_SCOPE("PdmvFontConfigDlg::accept");
    if (m_desiredSize && m_minimumSize && m_desired->value() < m_minimum->value()) {
        QMessageBox::warning(nullptr, tr("Erro..."), tr("Tamanho mínimo da fonte deve ser menor ou igual ao tamanho."),
                             QMessageBox::Ok);
        return;
    }
    if (m_font) {
        m_editor->updateFontFromInterface();
        // A font without text style that the user left unstyled is written plain.
        if (m_font->style() == TS_NOTEXT)
            m_font->setStyle(TS_PLAIN);
    }
    if (m_desiredSize)
        *m_desiredSize = m_desired->value();
    if (m_minimumSize)
        *m_minimumSize = m_minimum->value();
    QDialog::accept();
}
