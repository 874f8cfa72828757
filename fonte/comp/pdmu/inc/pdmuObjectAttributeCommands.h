#ifndef PDMUOBJECTATTRIBUTECOMMANDS_H
#define PDMUOBJECTATTRIBUTECOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QString>
#include <QVariant>

// Sets one free attribute of a model object (adding it or replacing its value) when built.
// Undo gives back the old value, or removes the attribute when it did not exist before. No
// text of its own: it is meant as a child of a command that names the user's step.
class PDMU_EXPORT PdmuAddObjectAttributeCommand : public PdmuUndoCommand
{
public:
    PdmuAddObjectAttributeCommand(const PdmSharedBaseObject &object, const QString &name,
                                  const QVariant &value, PdmuUndoCommand *parent = nullptr);
    ~PdmuAddObjectAttributeCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedBaseObject m_object;
    QString m_name;
    bool m_existed = false;
    QVariant m_oldValue;
    QVariant m_newValue;
};

// Removes one free attribute of a model object when built. Undo puts the old value back, and
// only when the attribute existed: removing an absent attribute undoes to an absent one.
class PDMU_EXPORT PdmuDelObjectAttributeCommand : public PdmuUndoCommand
{
public:
    PdmuDelObjectAttributeCommand(const PdmSharedBaseObject &object, const QString &name,
                                  PdmuUndoCommand *parent = nullptr);
    ~PdmuDelObjectAttributeCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedBaseObject m_object;
    QString m_name;
    // Invalid when the attribute did not exist.
    QVariant m_oldValue;
    bool m_existed = false;
};

#endif
