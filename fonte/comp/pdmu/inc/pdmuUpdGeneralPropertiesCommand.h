#ifndef PDMUUPDGENERALPROPERTIESCOMMAND_H
#define PDMUUPDGENERALPROPERTIESCOMMAND_H

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmuSetPropertyCommand.h"

#include <QSharedPointer>
#include <QString>

#include <type_traits>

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
            // A catalogue finds its groups and columns by name: the step is refused rather than
            // recorded as a rename that changes nothing.
            if constexpr (std::is_base_of_v<PdmCurve, typename Ptr::Type>) {
                const PdmSharedCurveGroup group = object ? object->group() : PdmSharedCurveGroup();
                if (group && name != object->name())
                    m_refusal = group->catalogueRefusal(object->name());
            } else if constexpr (std::is_base_of_v<PdmCurveGroup, typename Ptr::Type>) {
                if (object && name != object->name())
                    m_refusal = object->catalogueRefusal();
            }
        }
        QString refusal() const override { return m_refusal; }

    private:
        QString m_refusal;
    };
}

#endif
