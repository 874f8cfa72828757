#ifndef TEMPLATENODE_H
#define TEMPLATENODE_H

#include "displayorgExport.h"

#include <QList>
#include <QString>

// A node of a page template: "HSPLITTER" (children side by side), "VSPLITTER" (one above the
// other) or a display type name (a leaf). Owns its children.
class DISPLAYORG_EXPORT TemplateNode
{
public:
    explicit TemplateNode(const QString &type, int saveId = -1, int nodeId = -1, int weight = -1);
    ~TemplateNode();
    TemplateNode(const TemplateNode &) = delete;
    TemplateNode &operator=(const TemplateNode &) = delete;

    bool isSplitter() const;
    static bool isSplitterType(const QString &type);
    // Takes the child over.
    void appendChild(TemplateNode *child);
    // The tree as "H[A, V[B, C]]" (tests and the configuration checker).
    QString toText() const;

    QString type;
    QList<TemplateNode *> children;
    int saveId;
    int nodeId;
    int weight;
};

#endif
