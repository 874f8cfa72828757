/*
 * Merges several name sequences into one order. addSequence() turns neighbours into edges between
 * nodes, refusing an edge that would close a cycle and reporting the pair instead, so earlier
 * sequences win. order() then numbers the nodes from the roots on and uses up the edges, so it
 * belongs after the last addSequence().
 */
#include "pdmOrderGraph.h"

#include "callStack.h"
#include "pdmOrderGraphNode.h"

#include <QList>

#include <algorithm>

PdmOrderGraph::PdmOrderGraph()
{
    CALL_STACK_SCOPE("PdmOrderGraph::PdmOrderGraph");
}

PdmOrderGraph::~PdmOrderGraph()
{
    CALL_STACK_SCOPE("PdmOrderGraph::~PdmOrderGraph");
    qDeleteAll(m_nodes);
}

PdmOrderGraphNode *PdmOrderGraph::createNode(const QString &name)
{
    CALL_STACK_SCOPE("PdmOrderGraph::createNode");
    PdmOrderGraphNode *node = new PdmOrderGraphNode(name);
    delete m_nodes.value(name);
    m_nodes.insert(name, node);
    m_roots.insert(name);
    return node;
}

// The graph keeps ownership of the node; an unknown name gives null.
PdmOrderGraphNode *PdmOrderGraph::node(const QString &name) const
{
    CALL_STACK_SCOPE("PdmOrderGraph::node");
    return m_nodes.value(name);
}

QSet<QString> PdmOrderGraph::roots() const
{
    CALL_STACK_SCOPE("PdmOrderGraph::roots");
    return m_roots;
}

void PdmOrderGraph::addSequence(const QStringList &names, QMap<QString, QSet<QString>> &conflicts)
{
    CALL_STACK_SCOPE("PdmOrderGraph::addSequence");
    if (names.isEmpty())
        return;
    PdmOrderGraphNode *previous = m_nodes.value(names.first());
    if (!previous)
        previous = createNode(names.first());
    for (int i = 1; i < names.size(); ++i) {
        PdmOrderGraphNode *current = m_nodes.value(names.at(i));
        // After A, B the sequence B, A finds that A already reaches B: each is entered as the
        // other's conflict, no edge is made, and the walk goes on from A.
        if (current && current->reaches(previous)) {
            conflicts[current->name()].insert(previous->name());
            conflicts[previous->name()].insert(current->name());
        } else {
            if (!current) {
                current = new PdmOrderGraphNode(names.at(i));
                m_nodes.insert(names.at(i), current);
            }
            previous->addSuccessor(current);
        }
        previous = current;
    }
    // A known root may have gained a predecessor: A, B followed by C, A leaves only C as root.
    for (auto it = m_roots.begin(); it != m_roots.end();) {
        const PdmOrderGraphNode *root = m_nodes.value(*it);
        if (root && !root->predecessors().isEmpty())
            it = m_roots.erase(it);
        else
            ++it;
    }
}

QMap<QString, int> PdmOrderGraph::order()
{
    CALL_STACK_SCOPE("PdmOrderGraph::order");
    QMap<QString, int> result;
    QList<PdmOrderGraphNode *> queue;
    // The roots in name order, so that unrelated names never take a hash order.
    QStringList rootNames(m_roots.cbegin(), m_roots.cend());
    std::sort(rootNames.begin(), rootNames.end());
    for (const QString &name : rootNames) {
        PdmOrderGraphNode *node = m_nodes.value(name);
        if (node && node->predecessors().isEmpty())
            queue.append(node);
    }
    int n = 0;
    while (!queue.isEmpty()) {
        PdmOrderGraphNode *node = queue.takeFirst();
        result.insert(node->name(), n++);
        // A copy, because removeSuccessor() changes the node's own map during the loop.
        const QMap<QString, PdmOrderGraphNode *> successors = node->successors();
        for (PdmOrderGraphNode *successor : successors) {
            node->removeSuccessor(successor);
            // Queued only once its last predecessor is numbered: with A, C and B, C the result is
            // A 0, B 1, C 2.
            if (successor->predecessors().isEmpty())
                queue.append(successor);
        }
    }
    return result;
}
