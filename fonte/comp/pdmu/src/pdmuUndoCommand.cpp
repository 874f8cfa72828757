#include "pdmuUndoCommand.h"
#include "pdmuRowGroup.h"

#include "callStack.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"

#include <QObject>

PdmuUndoCommand::PdmuUndoCommand(const QString &text, PdmuUndoCommand *parent, QObject *widget,
                                 int tag)
    : QObject(nullptr),
      QUndoCommand(QStringLiteral("- ") + text, parent),
      m_widget(widget),
      m_tag(tag)
{
    CALL_STACK_SCOPE("PdmuUndoCommand::PdmuUndoCommand");
    if (widget)
        connect(widget, &QObject::destroyed, this, &PdmuUndoCommand::setNullWidget);
}

PdmuUndoCommand::~PdmuUndoCommand()
{
    CALL_STACK_SCOPE("PdmuUndoCommand::~PdmuUndoCommand");
}

void PdmuUndoCommand::redo()
{
    CALL_STACK_SCOPE("PdmuUndoCommand::redo");
    if (childCount() > 0)
        QUndoCommand::redo();
    else
        doRedo(m_firstTime);
    m_firstTime = false;
}

void PdmuUndoCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUndoCommand::doRedo");
    Q_UNUSED(firstTime);
}

bool PdmuUndoCommand::isFirstTime() const
{
    CALL_STACK_SCOPE("PdmuUndoCommand::isFirstTime");
    return m_firstTime;
}

QObject *PdmuUndoCommand::widget() const
{
    CALL_STACK_SCOPE("PdmuUndoCommand::widget");
    return m_widget;
}

int PdmuUndoCommand::tag() const
{
    CALL_STACK_SCOPE("PdmuUndoCommand::tag");
    return m_tag;
}

bool PdmuUndoCommand::isWidgetDestroyed() const
{
    CALL_STACK_SCOPE("PdmuUndoCommand::isWidgetDestroyed");
    return m_widgetDestroyed;
}

void PdmuUndoCommand::appendText(const QString &suffix)
{
    CALL_STACK_SCOPE("PdmuUndoCommand::appendText");
    setText(text() + QStringLiteral(": ") + suffix);
}

void PdmuUndoCommand::rowGroups(QList<RowGroup> *groups) const
{
    CALL_STACK_SCOPE("PdmuUndoCommand::rowGroups");
    Q_UNUSED(groups);
}

void PdmuUndoCommand::treeRowGroups(const QUndoCommand *command, QList<RowGroup> *groups)
{
    CALL_STACK_SCOPE("PdmuUndoCommand::treeRowGroups");
    if (!command)
        return;
    if (const auto *own = dynamic_cast<const PdmuUndoCommand *>(command))
        own->rowGroups(groups);
    for (int i = 0; i < command->childCount(); ++i)
        treeRowGroups(command->child(i), groups);
}

QString PdmuUndoCommand::refusal() const
{
    CALL_STACK_SCOPE("PdmuUndoCommand::refusal");
    return QString();
}

namespace {
QString pdmuUndoCommandTreeRefusal(const QUndoCommand *command)
{
    if (!command)
        return QString();
    if (const auto *own = dynamic_cast<const PdmuUndoCommand *>(command)) {
        const QString refusal = own->refusal();
        if (!refusal.isEmpty())
            return refusal;
    }
    for (int i = 0; i < command->childCount(); ++i) {
        const QString refusal = pdmuUndoCommandTreeRefusal(command->child(i));
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}
} // namespace

QString PdmuUndoCommand::rowRefusal() const
{
    CALL_STACK_SCOPE("PdmuUndoCommand::rowRefusal");
    const QString own = pdmuUndoCommandTreeRefusal(this);
    if (!own.isEmpty())
        return own;
    QList<RowGroup> found;
    treeRowGroups(this, &found);
    // A group whose index changed is checked whole, once; in the others each curve named.
    QList<PdmSharedCurveGroup> whole;
    for (const RowGroup &each : std::as_const(found)) {
        if (each.group && !each.curve && !whole.contains(each.group))
            whole.append(each.group);
    }
    for (const PdmSharedCurveGroup &group : std::as_const(whole)) {
        const QString refusal = group->rowRefusal();
        if (!refusal.isEmpty())
            return refusal;
    }
    for (const RowGroup &each : std::as_const(found)) {
        if (!each.group || !each.curve || whole.contains(each.group))
            continue;
        const QString refusal = each.group->rowRefusal(each.curve.data());
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

void PdmuUndoCommand::setNullWidget()
{
    CALL_STACK_SCOPE("PdmuUndoCommand::setNullWidget");
    m_widget = nullptr;
    if (m_tag != 0)
        m_widgetDestroyed = true;
}

int pdmuWorkingCopyTag(quint32 id)
{
    CALL_STACK_SCOPE("pdmuWorkingCopyTag");
    return id == PdmWorkingCopyId ? 2 : 0;
}
