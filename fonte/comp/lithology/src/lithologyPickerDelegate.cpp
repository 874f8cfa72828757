/*
 * Edits a lithology code cell through a separate picker dialog rather than a widget inside the
 * cell. The view has createEditor build the dialog, then setEditorData selects the cell's code and
 * pops it up. A choice arrives in selectionDone, which marks the dialog and asks the view to
 * commit, and setModelData then writes the code.
 */
#include "lithologyPickerDelegate.h"

#include "callStack.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "lithologyPickerDialog.h"

namespace {

// Set on the picker when the user chose a lithology: a picker closed without a choice writes
// nothing (the code it opened on may not be the cell's exact value).
const char *const kLithologyPickerChosen = "lithologyPickerChosen";

} // namespace

LithologyPickerDelegate::LithologyPickerDelegate(QObject *parent, LithologyManagerBase *catalogue, int role,
                                                 bool showMixed)
    : QStyledItemDelegate(parent), m_catalogue(catalogue), m_role(role), m_showMixed(showMixed)
{
    CALL_STACK_SCOPE("LithologyPickerDelegate::LithologyPickerDelegate");
}

LithologyPickerDelegate::~LithologyPickerDelegate()
{
    CALL_STACK_SCOPE("LithologyPickerDelegate::~LithologyPickerDelegate");
}

QWidget *LithologyPickerDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    CALL_STACK_SCOPE("LithologyPickerDelegate::createEditor");
    // The dialog gets no parent, so its position must be in screen coordinates.
    const QPoint centre = parent ? parent->mapToGlobal(option.rect.center()) : option.rect.center();
    auto *dialog = new LithologyPickerDialog(nullptr, centre, m_catalogue, m_showMixed);
    connect(dialog, &LithologyPickerDialog::selectionDone, this, &LithologyPickerDelegate::selectionDone);
    return dialog;
}

void LithologyPickerDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("LithologyPickerDelegate::setEditorData");
    auto *dialog = qobject_cast<LithologyPickerDialog *>(editor);
    if (!dialog)
        return;
    // The current code is set before the popup; a cell without a number gives 0.
    dialog->setCurrentLithology(index.data(m_role).toInt());
    dialog->popup();
}

void LithologyPickerDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    CALL_STACK_SCOPE("LithologyPickerDelegate::setModelData");
    auto *dialog = qobject_cast<LithologyPickerDialog *>(editor);
    if (!dialog || !model)
        return;
    if (!dialog->property(kLithologyPickerChosen).toBool())
        return;
    const int code = dialog->selectedLithology();
    // An invalid code leaves the cell untouched.
    if (Lithology::isValid(code))
        model->setData(index, code, m_role);
}

void LithologyPickerDelegate::updateEditorGeometry(QWidget *, const QStyleOptionViewItem &,
                                                   const QModelIndex &) const
{
    // Deliberately does nothing: the base class would squeeze the dialog into the cell's
    // rectangle.
    CALL_STACK_SCOPE("LithologyPickerDelegate::updateEditorGeometry");
}

void LithologyPickerDelegate::selectionDone(QWidget *editor)
{
    CALL_STACK_SCOPE("LithologyPickerDelegate::selectionDone");
    // The mark must be set before commitData, because setModelData reads it during that signal;
    // closing comes last, while the editor is no longer needed.
    if (editor)
        editor->setProperty(kLithologyPickerChosen, true);
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
