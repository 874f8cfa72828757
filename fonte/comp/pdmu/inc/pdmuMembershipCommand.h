#ifndef PDMUMEMBERSHIPCOMMAND_H
#define PDMUMEMBERSHIPCOMMAND_H

#include "callStack.h"
#include "pdmuDeleteCommands.h"
#include "pdmuUndoCommand.h"

#include <QObject>
#include <QString>

class PdmDataManager;

// What a membership command does while built; its undo does the other.
enum class PdmuMembership {
    Adds,
    Removes
};

// The undo command that puts an item (a shared pointer) into its owner or takes it out, while
// built and only when both are set and the check agrees; redo and undo then act only when that
// first change took. Insert gets "again" false only for an add's first application: every later
// insertion brings the item back, into the data manager's registry first. An owner that keeps
// its items in order gives place (where the item stands, -1 when not there): a removal's undo
// inserts it back there, otherwise (-1) at the end. Functions are plain
// (or captureless lambdas), so that a named command stays a constructor that names them.
// What an undo needs of an item taken out: a save in between deletes its rows, so what is below
// it and still in the file is read first.
template <class Item>
void pdmuMembershipLoad(const Item &)
{
}
inline void pdmuMembershipLoad(const PdmSharedAttributeGroup &group)
{
    pdmuLoadSubtree(group);
}
inline void pdmuMembershipLoad(const PdmSharedAttribute &attribute)
{
    pdmuLoadSubtree(attribute);
}

template <class Owner, class Item>
class PdmuMembershipCommand : public PdmuUndoCommand
{
public:
    using Check = bool (*)(const Owner &, const Item &);
    using Insert = bool (*)(PdmDataManager *, const Owner &, const Item &, bool again, int position);
    using Remove = bool (*)(PdmDataManager *, const Owner &, const Item &);
    using Place = int (*)(const Owner &, const Item &);

    PdmuMembershipCommand(const QString &text, PdmDataManager *dataManager, const Owner &owner, const Item &item,
                          PdmuMembership change, Check check, Insert insert, Remove remove,
                          PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr, Place place = nullptr)
        : PdmuUndoCommand(text, parent, widget, 0),
          m_dataManager(dataManager),
          m_owner(owner),
          m_item(item),
          m_adds(change == PdmuMembership::Adds),
          m_insert(insert),
          m_remove(remove)
    {
        CALL_STACK_SCOPE("PdmuMembershipCommand::PdmuMembershipCommand");
        if (!m_owner || !m_item || !check(m_owner, m_item))
            return;
        if (!m_adds && place)
            m_position = place(m_owner, m_item);
        if (!m_adds)
            pdmuMembershipLoad(m_item);
        m_applied = m_adds ? m_insert(m_dataManager, m_owner, m_item, false, -1)
                           : m_remove(m_dataManager, m_owner, m_item);
    }

    void undo() override
    {
        CALL_STACK_SCOPE("PdmuMembershipCommand::undo");
        if (m_applied)
            change(!m_adds);
    }

    void doRedo(bool firstTime) override
    {
        CALL_STACK_SCOPE("PdmuMembershipCommand::doRedo");
        if (!firstTime && m_applied)
            change(m_adds);
    }

private:
    void change(bool add)
    {
        CALL_STACK_SCOPE("PdmuMembershipCommand::change");
        if (add) {
            m_insert(m_dataManager, m_owner, m_item, true, m_position);
        } else {
            pdmuMembershipLoad(m_item);
            m_remove(m_dataManager, m_owner, m_item);
        }
    }

    PdmDataManager *m_dataManager;
    Owner m_owner;
    Item m_item;
    bool m_adds;
    Insert m_insert;
    Remove m_remove;
    bool m_applied = false;
    // Where a removed item stood in its owner (-1: unknown, or an add).
    int m_position = -1;
};

#endif
