/*
 * Edits a marker key in an item view through a popup picker. The view calls createEditor and
 * setEditorData, which opens the popup; the choice is gathered in m_marker, and setModelData
 * writes its key back. The event filter decides how an edit ends: Return or hiding the popup
 * commits, Escape reverts, and all three go through finishEdit. As m_marker belongs to the
 * delegate and not to the picker, one edit at a time is assumed.
 */
#include "pdmMarkerPickerDelegate.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerPickerDialog.h"

#include <QKeyEvent>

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
    // The middle of the cell in the parent's coordinates: edges 10 and 109 give 59. The picker has
    // no parent widget, so the point must be converted to screen coordinates.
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
    // Starts the edit with the cell's present marker, so closing the popup without a choice writes
    // the same marker back and not the one left from an earlier edit.
    m_marker = marker;
    picker->popup();
}

void PdmMarkerPickerDelegate::setModelData(QWidget *, QAbstractItemModel *model, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::setModelData");
    // No marker is written as an invalid QVariant, which empties the value. The key is read under
    // m_keyRole but written under Qt::EditRole, so the model has to accept it there.
    model->setData(index, m_marker ? QVariant(m_marker->key()) : QVariant(), Qt::EditRole);
}

bool PdmMarkerPickerDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *picker = qobject_cast<PdmMarkerPickerDialog *>(object);
    if (!picker)
        return QStyledItemDelegate::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A type row chooses nothing and keeps the popup open.
            if (const PdmSharedMarker marker = picker->currentMarker()) {
                // Must be set before finishEdit, because the commit makes the view call
                // setModelData, which reads it.
                m_marker = marker;
                finishEdit(picker, true);
            }
            return true;
        }
        // The Hide event that follows the closing would commit, but finishEdit has marked the
        // picker as done by then.
        if (key == Qt::Key_Escape) {
            finishEdit(picker, false);
            return true;
        }
        return false;
    }
    // Covers a popup closed in another way, such as by a click outside it: whatever m_marker holds
    // is committed.
    case QEvent::Hide:
        finishEdit(picker, true);
        return false;
    default:
        // The base class would commit again on focus changes of the popup's own window.
        return false;
    }
}

// Ends an edit exactly once. The mark is a property of the picker, so every new picker starts
// without it.
void PdmMarkerPickerDelegate::finishEdit(QWidget *picker, bool commit)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::finishEdit");
    static const char *const kDone = "pdmMarkerPickerDone";
    if (picker->property(kDone).toBool())
        return;
    // Set before the signals, since closing the editor hides it and the Hide event leads back into
    // this method.
    picker->setProperty(kDone, true);
    if (commit)
        emit commitData(picker);
    emit closeEditor(picker, commit ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
}

// Takes effect when the next editor is created; a picker already open keeps the type it was given.
void PdmMarkerPickerDelegate::setType(const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::setType");
    m_type = type;
}

// Only records the choice; the model is written when the edit is committed.
void PdmMarkerPickerDelegate::markerSelectedSlot(PdmSharedMarker marker)
{
    CALL_STACK_SCOPE("PdmMarkerPickerDelegate::markerSelectedSlot");
    m_marker = marker;
}
