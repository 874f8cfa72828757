#ifndef PDMUSETPROPERTYCOMMAND_H
#define PDMUSETPROPERTYCOMMAND_H

#include "callStack.h"
#include "pdmuUndoCommand.h"

#include <QObject>
#include <QString>

// When a property command writes its new value.
enum class PdmuApplyWhen {
    // Every redo, the push's included: a command that is never pushed changes nothing.
    EveryRedo,
    // While built; the push's redo does nothing and later redos write it again.
    OnBuild
};

// The undo command of one property of one target (a shared pointer to a model object). It
// reads the old value while built, when the target is set; undo writes the old value, redo the
// new one, and nothing happens without a target. Getter and setter are plain functions (or
// captureless lambdas) so a named command stays a constructor that names them.
template <class Target, class Value>
class PdmuSetPropertyCommand : public PdmuUndoCommand
{
public:
    using Getter = Value (*)(const Target &);
    using Setter = void (*)(const Target &, const Value &);

    PdmuSetPropertyCommand(const QString &text, const Target &target, const Value &value,
                           Getter getter, Setter setter, PdmuApplyWhen when,
                           PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr)
        : PdmuUndoCommand(text, parent, widget, 0),
          m_target(target),
          m_newValue(value),
          m_setter(setter),
          m_when(when)
    {
        CALL_STACK_SCOPE("PdmuSetPropertyCommand::PdmuSetPropertyCommand");
        if (!m_target)
            return;
        m_oldValue = getter(m_target);
        if (m_when == PdmuApplyWhen::OnBuild)
            m_setter(m_target, m_newValue);
    }

    void undo() override
    {
        CALL_STACK_SCOPE("PdmuSetPropertyCommand::undo");
        if (m_target)
            m_setter(m_target, m_oldValue);
    }

    void doRedo(bool firstTime) override
    {
        CALL_STACK_SCOPE("PdmuSetPropertyCommand::doRedo");
        if (firstTime && m_when == PdmuApplyWhen::OnBuild)
            return;
        if (m_target)
            m_setter(m_target, m_newValue);
    }

private:
    Target m_target;
    Value m_oldValue{};
    Value m_newValue;
    Setter m_setter;
    PdmuApplyWhen m_when;
};

// ---- A property kept as an object attribute under a key

// PdmuSetPropertyCommand's every-redo form for a property the target keeps as an object
// attribute under a key it may lack. Undo of a value the target did not have when built takes
// the attribute away again rather than writing a default, and then calls announceRemoval (when
// given) for the signal a setter would have sent.
template <class Target, class Value>
class PdmuSetKeyedPropertyCommand : public PdmuSetPropertyCommand<Target, Value>
{
    using SetCommand = PdmuSetPropertyCommand<Target, Value>;

public:
    using Announce = void (*)(const Target &);

    PdmuSetKeyedPropertyCommand(const QString &text, const Target &target, const QString &key,
                                const Value &value, typename SetCommand::Getter getter,
                                typename SetCommand::Setter setter, Announce announceRemoval,
                                PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr)
        : SetCommand(text, target, value, getter, setter, PdmuApplyWhen::EveryRedo, parent,
                     widget),
          m_target(target),
          m_key(key),
          m_existed(target && target->hasObjectAttribute(key)),
          m_announceRemoval(announceRemoval)
    {
        CALL_STACK_SCOPE("PdmuSetKeyedPropertyCommand::PdmuSetKeyedPropertyCommand");
    }

    void undo() override
    {
        CALL_STACK_SCOPE("PdmuSetKeyedPropertyCommand::undo");
        if (!m_target)
            return;
        if (m_existed) {
            SetCommand::undo();
            return;
        }
        if (!m_target->hasObjectAttribute(m_key))
            return;
        m_target->removeObjectAttribute(m_key);
        if (m_announceRemoval)
            m_announceRemoval(m_target);
    }

private:
    Target m_target;
    QString m_key;
    bool m_existed;
    Announce m_announceRemoval;
};

#endif
