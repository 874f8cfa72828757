/*
 * Edits a cell through a combo box filled from a fixed list of choices, each a text with an
 * optional value. createEditor fills the box, setEditorData selects the cell's text, and
 * setModelData writes back either the text or the attached value of a listed choice, depending on
 * m_useData. An editor of another type is left to the base class.
 */
#include "qtComboDelegate.h"

#include <QComboBox>
#include <QIcon>

#include <algorithm>

namespace {

// Used for every search, so "Red" and "red" are different choices.
const Qt::MatchFlags kComboDelegateMatch = Qt::MatchExactly | Qt::MatchCaseSensitive;

} // namespace

QtComboDelegate::QtComboDelegate(QObject *parent, const QList<QPair<QString, QVariant>> &choices, bool editable,
                                 bool sort, bool useData)
    : QStyledItemDelegate(parent)
    , m_choices(choices)
    , m_editable(editable)
    , m_useData(useData)
{
    if (sort)
        sortChoices();
}

QtComboDelegate::QtComboDelegate(QObject *parent, const QStringList &texts, bool editable, bool sort, bool useData)
    : QStyledItemDelegate(parent)
    , m_editable(editable)
    , m_useData(useData)
{
    // Choices given as plain texts carry an invalid QVariant as their value.
    for (const QString &text : texts)
        m_choices.append(qMakePair(text, QVariant()));
    if (sort)
        sortChoices();
}

void QtComboDelegate::sortChoices()
{
    // Choices with equal texts keep their given order. The comparison is by character code, so
    // "Zebra" comes before "apple".
    std::stable_sort(m_choices.begin(), m_choices.end(),
                     [](const QPair<QString, QVariant> &a, const QPair<QString, QVariant> &b) {
                         return a.first < b.first;
                     });
}

QWidget *QtComboDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    QComboBox *combo = new QComboBox(parent);
    for (const auto &choice : m_choices)
        combo->addItem(QIcon(), choice.first, choice.second);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (m_editable) {
        // Typed text goes to the model but is not added to the box's list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setEditable(true);
        combo->setEditText(text);
    } else {
        // A cell text that is not in the list gives -1, which leaves the box without a selection.
        combo->setCurrentIndex(combo->findText(text, kComboDelegateMatch));
    }
    return combo;
}

void QtComboDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QComboBox *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const int position = combo->findText(index.data(Qt::DisplayRole).toString(), kComboDelegateMatch);
    // Without a match the box stays as createEditor set it, so free text in an editable box is not
    // lost.
    if (position >= 0 && position < combo->count())
        combo->setCurrentIndex(position);
}

void QtComboDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QComboBox *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    QString text = combo->currentText();
    const int position = combo->findText(text, kComboDelegateMatch);
    if (position < 0) {
        // A fixed list with nothing selected must not overwrite the cell, so the model is left
        // alone.
        if (!m_editable)
            return;
        // Only typed text that matches no choice is trimmed; a listed text is written exactly as
        // it stands.
        text = text.trimmed();
    }
    model->setData(index, m_useData ? combo->itemData(position) : QVariant(text), Qt::EditRole);
}
