#include "semanticTreeModel.h"

#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QStandardItem>

#include <algorithm>

SemanticTreeModel::SemanticTreeModel(PdmSemanticManager *catalogue, QObject *parent)
    : QStandardItemModel(parent), m_catalogue(catalogue)
{
    CALL_STACK_SCOPE("SemanticTreeModel::SemanticTreeModel");
    setHorizontalHeaderLabels({tr("Semântica")});
    reload();
}

PdmSemanticManager *SemanticTreeModel::catalogue() const
{
    CALL_STACK_SCOPE("SemanticTreeModel::catalogue");
    return m_catalogue;
}

void SemanticTreeModel::reload()
{
    CALL_STACK_SCOPE("SemanticTreeModel::reload");
    removeRows(0, rowCount());
    if (!m_catalogue)
        return;
    for (const PdmSharedSemantic &semantic : m_catalogue->semanticMap()) {
        if (semantic && !semantic->father())
            addSemantic(semantic, invisibleRootItem());
    }
}

void SemanticTreeModel::addSemantic(const PdmSharedSemantic &semantic, QStandardItem *parent)
{
    CALL_STACK_SCOPE("SemanticTreeModel::addSemantic");
    auto *item = new QStandardItem(semantic->name());
    item->setEditable(false);
    item->setData(semantic->tag(), Qt::UserRole);
    item->setToolTip(semantic->tag());
    parent->appendRow(item);
    QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children) {
        if (child)
            addSemantic(child, item);
    }
}
