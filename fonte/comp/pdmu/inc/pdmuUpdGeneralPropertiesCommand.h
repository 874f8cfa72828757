#ifndef PDMUUPDGENERALPROPERTIESCOMMAND_H
#define PDMUUPDGENERALPROPERTIESCOMMAND_H

#include "callStack.h"
#include "pdmuSetPropertyCommand.h"

#include <QSharedPointer>
#include <QString>

// Properties that every named model object shares (wells, curve groups, curves, zones,
// sections). A namespace: moc cannot handle meta-object classes nested in a class.
namespace PdmuUpdGeneralPropertiesCommand
{
    // Renames the object in every redo, the push's included, and gives the old name back on
    // undo; the object emits its own nameChanged.
    template <class Ptr>
    class SetName : public PdmuSetPropertyCommand<Ptr, QString>
    {
    public:
        SetName(const QString &text, const QString &name, const Ptr &object,
                PdmuUndoCommand *parent = nullptr)
            : PdmuSetPropertyCommand<Ptr, QString>(
                  text, object, name, [](const Ptr &o) { return o->name(); },
                  [](const Ptr &o, const QString &n) { o->setName(n); }, PdmuApplyWhen::EveryRedo,
                  parent)
        {
            CALL_STACK_SCOPE("PdmuUpdGeneralPropertiesCommand::SetName::SetName");
        }
    };
}

#endif
