/*
 * Lists markers in a one-column tree and reports the one the user double-clicks. populate fills
 * the tree and m_items together, and the later lookups from item to marker go through that map.
 * With a blank type the markers hang under type rows, otherwise they are top-level rows. A double
 * click reaches itemSelected, which emits markerSelected first and then accepts the dialog.
 */
#include "pdmMarkerPickerDialog.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

PdmMarkerPickerDialog::PdmMarkerPickerDialog(PdmMarkerManager *manager, const QPoint &position, const QString &type,
                                             QWidget *parent)
    : QtDialogDelegate(position, parent), m_manager(manager), m_tree(new QTreeWidget(this))
{
    CALL_STACK_SCOPE("PdmMarkerPickerDialog::PdmMarkerPickerDialog");
    m_tree->header()->hide();
    m_tree->setColumnCount(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    populate(type);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int) { itemSelected(item); });
}

PdmMarkerPickerDialog::~PdmMarkerPickerDialog()
{
    CALL_STACK_SCOPE("PdmMarkerPickerDialog::~PdmMarkerPickerDialog");
}

QTreeWidget *PdmMarkerPickerDialog::tree() const
{
    CALL_STACK_SCOPE("PdmMarkerPickerDialog::tree");
    return m_tree;
}

void PdmMarkerPickerDialog::populate(const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDialog::populate");
    m_tree->clear();
    // The keys are raw item pointers, and clearing the tree has just deleted those items, so the
    // map has to be emptied with it.
    m_items.clear();
    if (!m_manager)
        return;
    // Trimming serves this test alone: "  " lists all types, while a type that is not blank is
    // passed on as it came.
    if (type.trimmed().isEmpty()) {
        // The catalogue's types are sorted, so the popup reads the same at every run.
        for (const QString &name : m_manager->allTypes()) {
            auto *typeItem = new QTreeWidgetItem(m_tree, QStringList{name});
            for (const PdmSharedMarker &marker : m_manager->markersOfType(name, PdmSharedWell())) {
                auto *item = new QTreeWidgetItem(typeItem, QStringList{marker->name()});
                m_items.insert(item, marker);
            }
        }
        return;
    }
    for (const PdmSharedMarker &marker : m_manager->markersOfType(type, PdmSharedWell())) {
        auto *item = new QTreeWidgetItem(m_tree, QStringList{marker->name()});
        m_items.insert(item, marker);
    }
}

void PdmMarkerPickerDialog::setCurrentMarker(const PdmSharedMarker &marker)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDialog::setCurrentMarker");
    // The first item in tree order, not in the map's pointer order.
    QTreeWidgetItemIterator it(m_tree);
    // A null marker skips the loop and clears the current item. Type rows have no entry in
    // m_items, so they give a null marker and cannot match.
    for (; marker && *it; ++it) {
        if (m_items.value(*it) == marker) {
            m_tree->setCurrentItem(*it, 0);
            return;
        }
    }
    m_tree->setCurrentItem(nullptr);
}

PdmSharedMarker PdmMarkerPickerDialog::currentMarker() const
{
    CALL_STACK_SCOPE("PdmMarkerPickerDialog::currentMarker");
    // With no current item, or with a type row as the current one, the map has no entry and the
    // result is a null marker.
    return m_items.value(m_tree->currentItem());
}

void PdmMarkerPickerDialog::itemSelected(QTreeWidgetItem *item)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDialog::itemSelected");
    // A double click on a type row finds no marker, so nothing is emitted and the dialog stays
    // open.
    const PdmSharedMarker marker = m_items.value(item);
    if (!marker)
        return;
    emit markerSelected(marker);
    accept();
}
