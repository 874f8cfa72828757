#ifndef PDMORDERGRAPHNODE_H
#define PDMORDERGRAPHNODE_H

#include "pdmExport.h"

#include <QMap>
#include <QString>

// One name of an order graph. Levels only grow and are smaller at the source of every edge
// than at its target, so a reachability test can give up on a branch early.
class PDM_EXPORT PdmOrderGraphNode
{
public:
    explicit PdmOrderGraphNode(const QString &name);
    ~PdmOrderGraphNode();

    QString name() const;
    int level() const;
    const QMap<QString, PdmOrderGraphNode *> &successors() const;
    const QMap<QString, PdmOrderGraphNode *> &predecessors() const;

    // Nothing when already a successor; else links and raises the successor after this node.
    void addSuccessor(PdmOrderGraphNode *node);
    // This node is the target or reaches it along edges.
    bool reaches(const PdmOrderGraphNode *target) const;
    // Raises this node's level above p's, pushing its successors when there is no room.
    void raiseAfter(const PdmOrderGraphNode *p);
    void removeSuccessor(PdmOrderGraphNode *node);

private:
    QString m_name;
    int m_level = 100;
    QMap<QString, PdmOrderGraphNode *> m_successors;
    QMap<QString, PdmOrderGraphNode *> m_predecessors;
};

#endif
