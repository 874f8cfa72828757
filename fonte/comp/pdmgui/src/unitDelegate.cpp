#include "unitDelegate.h"

#include "callStack.h"
#include "unitComboBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>

namespace {

// Hands Tab and Backtab from the chooser's text field to the chooser, the view's editor, whose
// delegate filter moves to the next cell; in the text field they would move the focus out of the
// table.
class UnitDelegateTabToCombo : public QObject
{
public:
    explicit UnitDelegateTabToCombo(QComboBox *combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || watched == m_combo)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        QCoreApplication::sendEvent(m_combo, event);
        return true;
    }

private:
    QComboBox *m_combo;
};

} // namespace

UnitDelegate::UnitDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    CALL_STACK_SCOPE("UnitDelegate::UnitDelegate");
}

QWidget *UnitDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &) const
{
    CALL_STACK_SCOPE("UnitDelegate::createEditor");
    auto *combo = new QComboBox(parent);
    // The chooser drives the combo and goes with it.
    auto *chooser = new UnitComboBox(combo, combo, true, 0);
    combo->setProperty("unitChooser", QVariant::fromValue<QObject *>(chooser));
    if (QLineEdit *line = combo->lineEdit())
        line->installEventFilter(new UnitDelegateTabToCombo(combo));
    return combo;
}

void UnitDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("UnitDelegate::setEditorData");
    auto *chooser = qobject_cast<UnitComboBox *>(editor->property("unitChooser").value<QObject *>());
    if (chooser)
        chooser->setText(index.data(Qt::EditRole).toString());
}

void UnitDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    CALL_STACK_SCOPE("UnitDelegate::setModelData");
    auto *chooser = qobject_cast<UnitComboBox *>(editor->property("unitChooser").value<QObject *>());
    if (chooser)
        model->setData(index, chooser->text().trimmed(), Qt::EditRole);
}
