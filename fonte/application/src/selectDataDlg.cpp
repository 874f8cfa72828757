#include "selectDataDlg.h"

#include "displayOrgManager.h"
#include "displayOrgRegistry.h"
#include "displayTypeEntry.h"
#include "displayTypeInterface.h"
#include "pageTemplateEntry.h"
#include "projectTreeItem.h"
#include "projectTreeItemType.h"
#include "projectTreeModel.h"
#include "projectTreeSelection.h"

#include "callStack.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QTreeView>
#include <QVBoxLayout>

SelectDataDlg::SelectDataDlg(Project *project, int templateIndex, DisplayOrgManager *owner, QWidget *parent,
                             Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("SelectDataDlg::SelectDataDlg");
    buildForm();
    const PageTemplateEntry *entry = owner ? owner->registry()->pageTemplate(templateIndex) : nullptr;
    setupForEntry(project, entry);
}

SelectDataDlg::SelectDataDlg(Project *project, const QString &typeName, const QVariant &, DisplayOrgManager *owner,
                             QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("SelectDataDlg::SelectDataDlg");
    buildForm();
    const DisplayTypeEntry *entry = owner ? owner->registry()->displayType(typeName) : nullptr;
    setupForEntry(project, entry && entry->type == typeName ? entry : nullptr);
    m_typeName = typeName;
}

SelectDataDlg::SelectDataDlg(Project *project, const QString &title, const QString &description,
                             const QStringList &restrictions, const QList<DataItemTypeRestrictions> &furtherRestrictions,
                             QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("SelectDataDlg::SelectDataDlg");
    buildForm();
    iconLbl->hide();
    setWindowTitle(title);
    descriptionLbl->setText(description);
    m_selection = new ProjectTreeSelection(dataTree);
    for (const QString &text : restrictions) {
        DataItemTypeRestrictions restriction(text);
        if (restriction.isValid()) {
            m_selection->addRestriction(text);
            m_restrictions.append(restriction);
        }
    }
    QList<DataItemTypeRestrictions> tree = m_restrictions;
    tree += furtherRestrictions;
    buildTree(project, tree);
}

SelectDataDlg::~SelectDataDlg()
{
    CALL_STACK_SCOPE("SelectDataDlg::~SelectDataDlg");
    delete m_selection;
}

void SelectDataDlg::buildForm()
{
    CALL_STACK_SCOPE("SelectDataDlg::buildForm");
    setObjectName(QStringLiteral("SelectDataDlg"));
    resize(327, 485);
    setWindowTitle(tr("Preenchido pela applicação"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout();
    iconLbl = new QLabel(QStringLiteral("IconLabel"), this);
    iconLbl->setObjectName(QStringLiteral("iconLbl"));
    top->addWidget(iconLbl);
    top->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    descriptionLbl = new QLabel(this);
    descriptionLbl->setObjectName(QStringLiteral("descriptionLbl"));
    descriptionLbl->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    descriptionLbl->setWordWrap(true);
    top->addWidget(descriptionLbl, 1);
    layout->addLayout(top);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    dataTree = new QTreeView(this);
    dataTree->setObjectName(QStringLiteral("dataTree"));
    dataTree->setHeaderHidden(true);
    dataTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(dataTree);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);
}

void SelectDataDlg::setupForEntry(Project *project, const DisplayOrgEntry *entry)
{
    CALL_STACK_SCOPE("SelectDataDlg::setupForEntry");
    const QVariantMap parameters = entry ? entry->parameters : QVariantMap();
    if (entry) {
        m_typeName = entry->type;
        setWindowTitle(entry->title);
        iconLbl->setPixmap(QPixmap(entry->image));
    }
    const QString message = parameters.value(QStringLiteral("dataTypesMsg")).toString();
    descriptionLbl->setText(message.isEmpty() ? tr("Selecione os dados a serem visualizados") : message);
    m_selection = new ProjectTreeSelection(dataTree);
    for (const QString &text : DisplayTypeInterface::readDataTypeList(parameters)) {
        DataItemTypeRestrictions restriction(text);
        if (restriction.isValid()) {
            m_selection->addRestriction(text);
            m_restrictions.append(restriction);
        }
    }
    QList<DataItemTypeRestrictions> tree = m_restrictions;
    for (int n = 1;; ++n) {
        const QString text = parameters.value(QStringLiteral("additionalRestriction%1").arg(n)).toString();
        if (text.isEmpty())
            break;
        DataItemTypeRestrictions restriction(text);
        if (restriction.isValid())
            tree.append(restriction);
    }
    buildTree(project, tree);
}

void SelectDataDlg::buildTree(Project *project, const QList<DataItemTypeRestrictions> &restrictions)
{
    CALL_STACK_SCOPE("SelectDataDlg::buildTree");
    bool allowed[ProjectTreeItemTypeCount] = {};
    bool anyName[ProjectTreeItemTypeCount] = {};
    QSet<QString> names[ProjectTreeItemTypeCount];
    bool extended = false;
    // No restriction puts no restriction on the choice: the whole tree.
    const bool everything = restrictions.isEmpty();
    for (const DataItemTypeRestrictions &restriction : restrictions) {
        int singles = 0;
        for (int kind = 0; kind < ProjectTreeItemTypeCount; ++kind) {
            const int count = restriction.count(kind);
            if (count == 0)
                continue;
            allowed[kind] = true;
            const QString name = restriction.tag(kind);
            if (name.isEmpty()) {
                anyName[kind] = true;
                names[kind].clear();
            } else if (!anyName[kind]) {
                names[kind].insert(name);
            }
            if (count < 0 || count > 1 || (count == 1 && ++singles > 1))
                extended = true;
        }
    }
    // The folders that hold those basin-model items in the tree.
    QSet<QString> &model = names[ModelUiItemType];
    if (allowed[ModelUiItemType]) {
        if (model.contains(QStringLiteral("PWDData")) || model.contains(QStringLiteral("SWITData"))
            || model.contains(QStringLiteral("HFData")))
            model.insert(QStringLiteral("BoundaryConditionsData"));
        if (model.contains(QStringLiteral("ROData")) || model.contains(QStringLiteral("BHTData")))
            model.insert(QStringLiteral("CalibrationData"));
    }
    m_model = new ProjectTreeModel(project, everything ? nullptr : allowed, everything ? nullptr : names, this, false);
    dataTree->setModel(m_model);
    dataTree->setSelectionMode(extended || everything ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    if (m_model->rowCount() == 1)
        dataTree->expand(m_model->index(0, 0));
    connect(okBtn, &QPushButton::clicked, this, &SelectDataDlg::okRequested, Qt::UniqueConnection);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject, Qt::UniqueConnection);
    connect(dataTree, &QTreeView::doubleClicked, this, &SelectDataDlg::doubleClicked, Qt::UniqueConnection);
}

void SelectDataDlg::okRequested()
{
    CALL_STACK_SCOPE("SelectDataDlg::okRequested");
    if (!m_selection->check()) {
        QMessageBox::warning(this, tr("Erro..."),
                             tr("Dados selecionados não são compatíveis com o tipo de visualizador.\n\n"
                                "Por favor, selecione dados de acordo com a descrição contida no topo do diálogo."),
                             QMessageBox::Ok);
        return;
    }
    m_result.clear();
    m_result.append(m_typeName);
    m_selection->addSelectedIdsToList(m_result);
    accept();
}

void SelectDataDlg::doubleClicked(const QModelIndex &index)
{
    CALL_STACK_SCOPE("SelectDataDlg::doubleClicked");
    if (index.isValid() && !m_model->hasChildren(index))
        okRequested();
}

QVariantList SelectDataDlg::selectedData() const
{
    CALL_STACK_SCOPE("SelectDataDlg::selectedData");
    return m_result;
}
