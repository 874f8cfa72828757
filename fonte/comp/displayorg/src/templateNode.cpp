#include "templateNode.h"

#include "callStack.h"

#include <QStringList>

TemplateNode::TemplateNode(const QString &type, int saveId, int nodeId, int weight)
    : type(type), saveId(saveId), nodeId(nodeId), weight(weight)
{
    CALL_STACK_SCOPE("TemplateNode::TemplateNode");
}

TemplateNode::~TemplateNode()
{
    CALL_STACK_SCOPE("TemplateNode::~TemplateNode");
    qDeleteAll(children);
}

bool TemplateNode::isSplitter() const
{
    CALL_STACK_SCOPE("TemplateNode::isSplitter");
    return isSplitterType(type);
}

bool TemplateNode::isSplitterType(const QString &type)
{
    CALL_STACK_SCOPE("TemplateNode::isSplitterType");
    return type == QLatin1String("HSPLITTER") || type == QLatin1String("VSPLITTER");
}

void TemplateNode::appendChild(TemplateNode *child)
{
    CALL_STACK_SCOPE("TemplateNode::appendChild");
    children.append(child);
}

QString TemplateNode::toText() const
{
    CALL_STACK_SCOPE("TemplateNode::toText");
    if (!isSplitter())
        return type;
    QStringList parts;
    for (const TemplateNode *child : children)
        parts.append(child->toText());
    return QString(type.at(0)) + QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
