#include "importCurveGroupAttributesDlg.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ImportCurveGroupAttributesDlg::ImportCurveGroupAttributesDlg(const PdmSharedWell &well)
    : QDialog(nullptr)
{
    CALL_STACK_SCOPE("ImportCurveGroupAttributesDlg::ImportCurveGroupAttributesDlg");
    setWindowTitle(tr("Importação de atributos de grupo de curvas"));
    if (well) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            if (group && group->attributeGroup().data())
                m_groups.insert(group->name(), group);
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Grupo de curvas para importar conjunto de atributos:"), this));
    auto *comboRow = new QHBoxLayout;
    m_combo = new QComboBox(this);
    comboRow->addWidget(m_combo);
    comboRow->addStretch();
    layout->addLayout(comboRow);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_combo, &QComboBox::currentTextChanged, this, &ImportCurveGroupAttributesDlg::setCurrentGroup);
    m_combo->addItems(m_groups.keys());
}

ImportCurveGroupAttributesDlg::~ImportCurveGroupAttributesDlg()
{
    CALL_STACK_SCOPE("ImportCurveGroupAttributesDlg::~ImportCurveGroupAttributesDlg");
}

PdmSharedCurveGroup ImportCurveGroupAttributesDlg::currentGroup() const
{
    CALL_STACK_SCOPE("ImportCurveGroupAttributesDlg::currentGroup");
    return m_currentGroup;
}

QComboBox *ImportCurveGroupAttributesDlg::comboBox() const
{
    CALL_STACK_SCOPE("ImportCurveGroupAttributesDlg::comboBox");
    return m_combo;
}

void ImportCurveGroupAttributesDlg::setCurrentGroup(QString selectedGroup)
{
    CALL_STACK_SCOPE("ImportCurveGroupAttributesDlg::setCurrentGroup");
    m_currentGroup = m_groups.value(selectedGroup);
}
