#include "unitDelegate.h"

#include "callStack.h"
#include "unitComboBox.h"

#include <QComboBox>
#include <QVariant>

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
