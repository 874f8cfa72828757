/*
 * Copies the look and behaviour of one action to another, and turns QAction::triggered into
 * signals that carry a QtActionData. Each trigger fetches the data anew through getActionData, and
 * nothing is sent if it has no source.
 */
#include "qtParamAction.h"

void copyActionProperties(QAction *target, const QAction *source)
{
    if (!target || !source)
        return;
    target->setText(source->text());
    target->setCheckable(source->isCheckable());
    target->setChecked(source->isChecked());
    target->setIcon(source->icon());
    target->setIconText(source->iconText());
    target->setIconVisibleInMenu(source->isIconVisibleInMenu());
    target->setStatusTip(source->statusTip());
    target->setToolTip(source->toolTip());
    target->setWhatsThis(source->whatsThis());
    target->setShortcut(source->shortcut());
    target->setShortcutContext(source->shortcutContext());
}

QtParamActionBase::QtParamActionBase(QObject *parent) : QAction(parent)
{
    connect(this, &QAction::triggered, this, &QtParamActionBase::actionTriggered);
}

// Does nothing by default; a subclass overrides it to take back updatable data.
void QtParamActionBase::updateActionData(QtActionData &)
{
}

void QtParamActionBase::actionTriggered(bool checked)
{
    QtActionData data = getActionData();
    if (!data.source)
        return;
    // The update comes after the signal, so directly connected receivers have finished by then.
    if (data.updatable) {
        emit triggeredUpdatable(data, checked);
        updateActionData(data);
    } else {
        emit triggered(data, checked);
    }
}

ZORNA_DEFINE_METATYPE(QtActionData)
