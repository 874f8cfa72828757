/*
 * Links nodes in both directions and gives each a level that is higher than those of its
 * predecessors. addSuccessor() restores that rule through raiseAfter(), and reaches() relies on it
 * to cut its search short. Nodes do not own their neighbours.
 */
#include "pdmOrderGraphNode.h"

#include "callStack.h"

#include <climits>

PdmOrderGraphNode::PdmOrderGraphNode(const QString &name) : m_name(name)
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::PdmOrderGraphNode");
}

PdmOrderGraphNode::~PdmOrderGraphNode()
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::~PdmOrderGraphNode");
}

QString PdmOrderGraphNode::name() const
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::name");
    return m_name;
}

int PdmOrderGraphNode::level() const
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::level");
    return m_level;
}

const QMap<QString, PdmOrderGraphNode *> &PdmOrderGraphNode::successors() const
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::successors");
    return m_successors;
}

const QMap<QString, PdmOrderGraphNode *> &PdmOrderGraphNode::predecessors() const
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::predecessors");
    return m_predecessors;
}

// The caller must rule out a cycle first, as raiseAfter() would keep raising levels around it
// without end.
void PdmOrderGraphNode::addSuccessor(PdmOrderGraphNode *node)
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::addSuccessor");
    if (!node || m_successors.contains(node->m_name))
        return;
    m_successors.insert(node->m_name, node);
    node->m_predecessors.insert(m_name, this);
    node->raiseAfter(this);
}

bool PdmOrderGraphNode::reaches(const PdmOrderGraphNode *target) const
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::reaches");
    if (!target)
        return false;
    if (m_name == target->m_name)
        return true;
    // Levels rise along every edge, so a node at 200 cannot lead to one at 100.
    if (m_level >= target->m_level)
        return false;
    for (const PdmOrderGraphNode *successor : m_successors) {
        if (successor->reaches(target))
            return true;
    }
    return false;
}

void PdmOrderGraphNode::raiseAfter(const PdmOrderGraphNode *p)
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::raiseAfter");
    if (m_level > p->m_level)
        return;
    int lowest = INT_MAX;
    for (const PdmOrderGraphNode *successor : m_successors)
        lowest = qMin(lowest, successor->m_level);
    if (m_successors.isEmpty()) {
        m_level = p->m_level + 100;
    } else if (lowest > p->m_level + 1) {
        // There is room below the lowest successor, so the successors can stay put: between 100
        // and 300 the node gets 200. The sum is taken in double, where it cannot overflow an int.
        m_level = int((double(p->m_level) + double(lowest)) * 0.5);
    } else {
        // No whole number fits between: with p at 100 and a successor at 101, the node goes to 200
        // and the successor must be raised in turn.
        m_level = p->m_level + 100;
        for (PdmOrderGraphNode *successor : m_successors)
            successor->raiseAfter(this);
    }
}

// Drops both directions of the edge but leaves the levels as they are.
void PdmOrderGraphNode::removeSuccessor(PdmOrderGraphNode *node)
{
    CALL_STACK_SCOPE("PdmOrderGraphNode::removeSuccessor");
    if (!node)
        return;
    m_successors.remove(node->m_name);
    node->m_predecessors.remove(m_name);
}
