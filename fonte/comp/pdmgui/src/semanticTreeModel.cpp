/*
 * Shows a catalogue of semantics as a one-column tree that cannot be edited. reload() empties the
 * tree and starts from the semantics without a father; addSemantic() then adds each one and calls
 * itself for the children. Every item keeps its semantic's tag under Qt::UserRole, and
 * SemanticTreeProxy finds the semantic again through it. The items hold copied texts, so a later
 * change in the catalogue shows only after another reload().
 */
#include "semanticTreeModel.h"

#include "callStack.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unit.h"

#include <QStandardItem>

#include <algorithm>

SemanticTreeModel::SemanticTreeModel(PdmSemanticManager *catalogue, QObject *parent)
    : SemanticTreeModel(catalogue, -1, parent)
{
    CALL_STACK_SCOPE("SemanticTreeModel::SemanticTreeModel");
}

SemanticTreeModel::SemanticTreeModel(PdmSemanticManager *catalogue, int associationType, QObject *parent)
    : QStandardItemModel(parent), m_catalogue(catalogue), m_associationType(associationType)
{
    CALL_STACK_SCOPE("SemanticTreeModel::SemanticTreeModel");
    setHorizontalHeaderLabels({tr("Semânticas")});
    reload();
}

QString SemanticTreeModel::toolTipOf(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("SemanticTreeModel::toolTipOf");
    QString type;
    switch (semantic->dataType()) {
    case PdmSemantic::Text:
        type = tr("Texto");
        break;
    case PdmSemantic::Number:
        type = tr("Número");
        break;
    case PdmSemantic::Date:
        type = tr("Data/Hora");
        break;
    default:
        type = tr("Indeterminado");
        break;
    }
    // The lowest marker takes the first argument, so %2 gets the symbol and %3 the type. Both are
    // filled in one pass, so a percent sign in a unit symbol is not read as a marker.
    return tr("Unidade padrão: %2 - Tipo: %3").arg(semantic->defaultUnit().symbol(), type);
}

Qt::ItemFlags SemanticTreeModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("SemanticTreeModel::flags");
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

PdmSemanticManager *SemanticTreeModel::catalogue() const
{
    CALL_STACK_SCOPE("SemanticTreeModel::catalogue");
    return m_catalogue;
}

void SemanticTreeModel::reload()
{
    CALL_STACK_SCOPE("SemanticTreeModel::reload");
    // Removing the rows keeps the header label set in the constructor; clear() would drop it too.
    removeRows(0, rowCount());
    if (!m_catalogue)
        return;
    for (const PdmSharedSemantic &semantic : m_catalogue->semanticMap()) {
        // A semantic with a father is skipped here because its father adds it. The association
        // type is tested on the root alone and the subtree follows it; a negative type takes every
        // root.
        if (semantic && !semantic->father()
            && (m_associationType < 0 || semantic->associationType() == m_associationType))
            addSemantic(semantic, invisibleRootItem());
    }
}

void SemanticTreeModel::addSemantic(const PdmSharedSemantic &semantic, QStandardItem *parent)
{
    CALL_STACK_SCOPE("SemanticTreeModel::addSemantic");
    auto *item = new QStandardItem(semantic->displayName());
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(semantic->tag(), Qt::UserRole);
    item->setToolTip(toolTipOf(semantic));
    parent->appendRow(item);
    QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children) {
        if (child)
            addSemantic(child, item);
    }
}
