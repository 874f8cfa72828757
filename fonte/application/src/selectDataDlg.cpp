#include "selectDataDlg.h"

#include "dataItemTypeRestrictions.h"
#include "displayOrgManager.h"
#include "displayOrgRegistry.h"
#include "displayTypeEntry.h"
#include "displayTypeInterface.h"
#include "pageTemplateEntry.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "pdmWell.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kSelectDataKindRole = Qt::UserRole;
const int kSelectDataIdRole = Qt::UserRole + 1;

void selectDataAdd(QListWidget *list, const QString &text, int kind, PdmId id)
{
    auto *item = new QListWidgetItem(text, list);
    item->setData(kSelectDataKindRole, kind);
    item->setData(kSelectDataIdRole, QVariant::fromValue(id));
}

} // namespace

SelectDataDlg::SelectDataDlg(Project *project, int templateIndex, DisplayOrgManager *owner, QWidget *parent,
                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_message(new QLabel(this)), m_list(new QListWidget(this))
{
    CALL_STACK_SCOPE("SelectDataDlg::SelectDataDlg");
    const PageTemplateEntry *entry = owner ? owner->registry()->pageTemplate(templateIndex) : nullptr;
    if (entry)
        m_typeName = entry->type;
    build(project, entry);
}

SelectDataDlg::SelectDataDlg(Project *project, const QString &typeName, const QVariant &, DisplayOrgManager *owner,
                             QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_typeName(typeName), m_message(new QLabel(this)), m_list(new QListWidget(this))
{
    CALL_STACK_SCOPE("SelectDataDlg::SelectDataDlg");
    const DisplayTypeEntry *entry = owner ? owner->registry()->displayType(typeName) : nullptr;
    build(project, entry && entry->type == typeName ? entry : nullptr);
}

void SelectDataDlg::build(Project *project, const DisplayOrgEntry *entry)
{
    CALL_STACK_SCOPE("SelectDataDlg::build");
    setWindowTitle(entry && !entry->title.isEmpty() ? entry->title : tr("Selecionar dados"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QVariantMap parameters = entry ? entry->parameters : QVariantMap();
    m_message->setText(parameters.value(QStringLiteral("dataTypesMsg")).toString());
    m_message->setWordWrap(true);
    m_message->setVisible(!m_message->text().isEmpty());

    bool wells = false, groups = false, curves = false;
    const QStringList restrictions = DisplayTypeInterface::readDataTypeList(parameters);
    for (const QString &text : restrictions) {
        const DataItemTypeRestrictions rule(text);
        if (!rule.isValid())
            continue;
        wells = wells || rule.count(WellItemType) != 0;
        groups = groups || rule.count(CurveGroupItemType) != 0;
        curves = curves || rule.count(CurveItemType) != 0;
    }
    if (restrictions.isEmpty())
        wells = groups = curves = true;

    const PdmSharedProject root = project ? project->pdmProject() : PdmSharedProject();
    if (root) {
        for (const PdmWellHandle &handle : root->wells()) {
            const PdmSharedWell well = handle.data();
            if (!well)
                continue;
            if (wells)
                selectDataAdd(m_list, well->name(), WellItemType, well->id());
            for (const PdmCurveGroupHandle &groupHandle : well->curveGroups()) {
                const PdmSharedCurveGroup group = groupHandle.data();
                if (!group)
                    continue;
                const QString groupText = QStringLiteral("%1 / %2").arg(well->name(), group->name());
                if (groups)
                    selectDataAdd(m_list, groupText, CurveGroupItemType, group->id());
                if (curves) {
                    for (const PdmSharedCurve &curve : group->curveList())
                        selectDataAdd(m_list, QStringLiteral("%1 / %2").arg(groupText, curve->name()), CurveItemType,
                                      curve->id());
                }
            }
        }
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(m_list, &QListWidget::itemSelectionChanged, ok,
            [this, ok]() { ok->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

QVariantList SelectDataDlg::selectedData() const
{
    CALL_STACK_SCOPE("SelectDataDlg::selectedData");
    QVariantList ids;
    int mask = 0;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        if (!item->isSelected())
            continue;
        mask |= dataItemTypeBit(item->data(kSelectDataKindRole).toInt());
        ids.append(item->data(kSelectDataIdRole));
    }
    if (ids.isEmpty())
        return QVariantList();
    return QVariantList{m_typeName, mask} + ids;
}

QListWidget *SelectDataDlg::itemList() const
{
    CALL_STACK_SCOPE("SelectDataDlg::itemList");
    return m_list;
}
