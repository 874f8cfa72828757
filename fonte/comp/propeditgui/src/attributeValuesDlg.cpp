/*
 * Shows attribute values in a table that cannot be edited, one row per value, headed by the label
 * of the group it belongs to. The constructor builds the empty table; setValues checks that its
 * parallel lists fit together, decides which group gets which value and passes each row to addRow,
 * which appends it. Nothing here clears the table, so rows add up over successive calls.
 */
#include "attributeValuesDlg.h"

#include "attributeEditorWidget.h"
#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unit.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

AttributeValuesDlg::AttributeValuesDlg(const QString &title, const QString &iconFolder, QWidget *parent,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), m_iconFolder(iconFolder)
{
    CALL_STACK_SCOPE("AttributeValuesDlg::AttributeValuesDlg");
    setObjectName(QStringLiteral("AttributeValuesDlg"));
    resize(650, 319);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    // The column order is shared with addRow, which writes by number: 0 value, 1 unit, 2 semantic,
    // 3 description.
    attributeValuesTable = new QTableWidget(0, 4, this);
    attributeValuesTable->setObjectName(QStringLiteral("attributeValuesTable"));
    attributeValuesTable->setHorizontalHeaderLabels({tr("Valor"), tr("Unidade"), tr("Semântica"), tr("Descrição")});
    attributeValuesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    attributeValuesTable->setSelectionMode(QAbstractItemView::NoSelection);
    attributeValuesTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(attributeValuesTable);
    setWindowTitle(title);
}

AttributeValuesDlg::~AttributeValuesDlg()
{
    CALL_STACK_SCOPE("AttributeValuesDlg::~AttributeValuesDlg");
}

void AttributeValuesDlg::setValues(const QList<PdmId> &ids, const QVariantList &descriptions,
                                   const QVariantList &values, const QVariantList &units, const QVariantList &tags,
                                   bool replicate, const QHash<PdmId, PdmId> &groupOfAttribute,
                                   const QMap<PdmId, QString> &groupLabels, PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("AttributeValuesDlg::setValues");
    // The lists are parallel, so entry i of each describes the same row. Requiring values to be
    // non-empty and the others equally long is what makes the first() and at(i) calls below valid.
    // A refused call returns silently and leaves the table as it was.
    if (!catalogue || ids.size() > groupLabels.size() || values.isEmpty() || descriptions.size() != values.size() ||
        units.size() != values.size() || tags.size() != values.size())
        return;
    // Without ids, each labelled group gets a row with the first value, whatever replicate says.
    if (ids.isEmpty()) {
        for (auto it = groupLabels.cbegin(); it != groupLabels.cend(); ++it)
            addRow(it.value(), descriptions.first(), values.first(), units.first(), tags.first(), catalogue);
        return;
    }
    if (ids.size() != values.size())
        return;
    QSet<PdmId> shown;
    for (int i = 0; i < ids.size(); ++i) {
        // An id missing from the hash yields a default PdmId, and a group without a label yields
        // an empty row header.
        const PdmId group = groupOfAttribute.value(ids.at(i));
        addRow(groupLabels.value(group), descriptions.at(i), values.at(i), units.at(i), tags.at(i), catalogue);
        shown.insert(group);
    }
    if (!replicate || attributeValuesTable->rowCount() >= groupLabels.size())
        return;
    // Groups that got no row above are filled from the first entry, in key order after the rows
    // already added. With labels for groups 1, 2 and 3 and ids covering 1 and 3, group 2 is added
    // last.
    for (auto it = groupLabels.cbegin(); it != groupLabels.cend(); ++it) {
        if (!shown.contains(it.key()))
            addRow(it.value(), descriptions.first(), values.first(), units.first(), tags.first(), catalogue);
    }
}

void AttributeValuesDlg::addRow(const QString &label, const QVariant &description, const QVariant &value,
                                const QVariant &unit, const QVariant &tag, PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("AttributeValuesDlg::addRow");
    const int row = attributeValuesTable->rowCount();
    attributeValuesTable->insertRow(row);
    attributeValuesTable->setVerticalHeaderItem(row, new QTableWidgetItem(label));
    attributeValuesTable->setItem(row, 3, new QTableWidgetItem(description.toString()));
    auto *valueCell = new QTableWidgetItem(value.toString());
    attributeValuesTable->setItem(row, 0, valueCell);
    attributeValuesTable->setItem(row, 1, new QTableWidgetItem(unit.toString()));
    // An empty tag skips the lookup; a null semantic then leaves its cell without text or icon.
    const PdmSharedSemantic semantic =
        catalogue && !tag.toString().isEmpty() ? catalogue->semanticByTag(tag.toString()) : PdmSharedSemantic();
    // The last argument is true only for a variant that holds a double; an int or a text such as
    // "1.5" gives false.
    formatValueCell(valueCell, Unit(unit.toString()), semantic, value.typeId() == QMetaType::Double);
    auto *semanticCell = new QTableWidgetItem(semantic ? semantic->displayName() : QString());
    if (semantic)
        semanticCell->setIcon(semanticIcon(m_iconFolder, semantic));
    attributeValuesTable->setItem(row, 2, semanticCell);
}
