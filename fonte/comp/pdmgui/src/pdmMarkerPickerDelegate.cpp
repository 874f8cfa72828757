#include "pdmMarkerPickerDelegate.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerPickerDialog.h"

PdmMarkerPickerDelegate::PdmMarkerPickerDelegate(PdmMarkerManager *manager, int keyRole, QObject *parent)
    : QStyledItemDelegate(parent), m_manager(manager), m_keyRole(keyRole)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::PdmMarkerPickerDelegate");
}

PdmMarkerPickerDelegate::~PdmMarkerPickerDelegate()
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::~PdmMarkerPickerDelegate");
}

QWidget *PdmMarkerPickerDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::createEditor");
    const QRect &r = option.rect;
    const QPoint centre((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
    const QPoint global = parent ? parent->mapToGlobal(centre) : centre;
    // A window of its own; the view deletes it when the edit ends.
    auto *picker = new PdmMarkerPickerDialog(m_manager, global, m_type, nullptr);
    connect(picker, &PdmMarkerPickerDialog::markerSelected, this, &PdmMarkerPickerDelegate::markerSelectedSlot,
            Qt::UniqueConnection);
    return picker;
}

void PdmMarkerPickerDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::setEditorData");
    auto *picker = qobject_cast<PdmMarkerPickerDialog *>(editor);
    if (!picker)
        return;
    const QString key = index.data(m_keyRole).toString();
    const PdmSharedMarker marker = m_manager && !key.isEmpty() ? m_manager->marker(key) : PdmSharedMarker();
    picker->setCurrentMarker(marker);
    m_marker = marker;
    picker->popup();
}

void PdmMarkerPickerDelegate::setModelData(QWidget *, QAbstractItemModel *model, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::setModelData");
    model->setData(index, m_marker ? QVariant(m_marker->key()) : QVariant(), Qt::EditRole);
}

void PdmMarkerPickerDelegate::setType(const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::setType");
    m_type = type;
}

void PdmMarkerPickerDelegate::markerSelectedSlot(PdmSharedMarker marker)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::markerSelectedSlot");
    m_marker = marker;
}
