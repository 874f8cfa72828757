#include "wellSelectionDlg.h"

#include "callStack.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "project.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

WellSelectionDlg::WellSelectionDlg(Project *project, QWidget *parent)
    : QDialog(parent)
{
    CALL_STACK_SCOPE("WellSelectionDlg::WellSelectionDlg");
    setObjectName(QStringLiteral("WellSelectionDlg"));
    setWindowTitle(tr("Seleção de poço"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("wellList"));
    const PdmSharedProject pdmProject = project ? project->pdmProject() : PdmSharedProject();
    if (pdmProject) {
        for (const PdmWellHandle &handle : pdmProject->wells()) {
            if (const PdmSharedWell well = handle.data()) {
                m_wells.append(well);
                m_list->addItem(well->name());
            }
        }
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

WellSelectionDlg::~WellSelectionDlg() = default;

PdmSharedWell WellSelectionDlg::selectedWell() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_wells.size() && m_list->item(row)->isSelected() ? m_wells.at(row) : PdmSharedWell();
}
