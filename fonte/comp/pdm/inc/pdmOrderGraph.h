#ifndef PDMORDERGRAPH_H
#define PDMORDERGRAPH_H

#include "pdmExport.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class PdmOrderGraphNode;

// Merges ordered lists of names into one numbering and records the pairs whose order differs
// between lists. Built, fed, numbered once and thrown away.
class PDM_EXPORT PdmOrderGraph
{
public:
    PdmOrderGraph();
    ~PdmOrderGraph();
    PdmOrderGraph(const PdmOrderGraph &) = delete;
    PdmOrderGraph &operator=(const PdmOrderGraph &) = delete;

    PdmOrderGraphNode *createNode(const QString &name);
    // Links neighbouring names; a pair against what is known goes to conflicts both ways.
    void addSequence(const QStringList &names, QMap<QString, QSet<QString>> &conflicts);
    // Every name to its position. Consumes the edges: call once, after the last sequence.
    // Unrelated names are numbered roots in name order, successors in name order.
    QMap<QString, int> order();
    PdmOrderGraphNode *node(const QString &name) const;
    QSet<QString> roots() const;

private:
    QSet<QString> m_roots;
    QMap<QString, PdmOrderGraphNode *> m_nodes;
};

#endif
