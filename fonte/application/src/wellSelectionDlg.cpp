#include "wellSelectionDlg.h"

#include "callStack.h"
#include "pdmWell.h"
#include "projectTreeItem.h"
#include "projectTreeItemType.h"
#include "projectTreeModel.h"
#include "projectTreeSelection.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTreeView>

WellSelectionDlg::WellSelectionDlg(Project *project, QWidget *parent) : QDialog(parent)
{
    CALL_STACK_SCOPE("WellSelectionDlg::WellSelectionDlg");
    setObjectName(QStringLiteral("WellSelectionDlg"));
    setWindowTitle(tr("Seleção de poço"));
    resize(286, 220);
    auto *grid = new QGridLayout(this);
    label = new QLabel(tr("Selecione o poço onde a litologia deve ser inserida."), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0);
    wellTree = new QTreeView(this);
    wellTree->setObjectName(QStringLiteral("wellTree"));
    wellTree->setHeaderHidden(true);
    grid->addWidget(wellTree, 1, 0);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(buttonBox, 2, 0);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &WellSelectionDlg::verify);

    bool kinds[ProjectTreeItemTypeCount] = {};
    kinds[WellItemType] = true;
    QSet<QString> filters[ProjectTreeItemTypeCount];
    m_model = new ProjectTreeModel(project, kinds, filters, this, false);
    wellTree->setModel(m_model);
}

WellSelectionDlg::~WellSelectionDlg()
{
    CALL_STACK_SCOPE("WellSelectionDlg::~WellSelectionDlg");
    // The view goes first: it must not read a model being torn down.
    wellTree->setModel(nullptr);
    delete m_model;
}

void WellSelectionDlg::verify()
{
    CALL_STACK_SCOPE("WellSelectionDlg::verify");
    if (wellTree->selectionModel() && !wellTree->selectionModel()->selectedIndexes().isEmpty()) {
        accept();
        return;
    }
    QMessageBox::critical(this, tr("Erro!"), tr("Nenhum poço foi selecionado."), QMessageBox::Ok);
}

PdmSharedWell WellSelectionDlg::selectedWell() const
{
    CALL_STACK_SCOPE("WellSelectionDlg::selectedWell");
    if (!wellTree->selectionModel())
        return PdmSharedWell();
    const QModelIndexList rows = ProjectTreeSelection::sortedIndexes(wellTree->selectionModel()->selectedIndexes());
    if (rows.isEmpty())
        return PdmSharedWell();
    ProjectTreeItem *item = m_model->getItem(rows.first());
    if (!item || item->itemType() != WellItemType)
        return PdmSharedWell();
    return item->pdmObject().objectCast<PdmWell>();
}
