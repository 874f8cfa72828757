/*
 * Serves a selection from an index list and a model given at construction instead of a view, which
 * is why the base class receives a null view.
 */
#include "projectTreeStaticSelection.h"

#include "callStack.h"

ProjectTreeStaticSelection::ProjectTreeStaticSelection(ProjectTreeModel *model, const QModelIndexList &indexes)
    : ProjectTreeSelection(nullptr), m_indexes(indexes), m_model(model)
{
    CALL_STACK_SCOPE("ProjectTreeStaticSelection::ProjectTreeStaticSelection");
}

// Plain QModelIndex values do not follow inserted or removed rows, so the list is valid only while
// the model's structure stays unchanged.
QModelIndexList ProjectTreeStaticSelection::selectedIndexes() const
{
    CALL_STACK_SCOPE("ProjectTreeStaticSelection::selectedIndexes");
    return m_indexes;
}

ProjectTreeModel *ProjectTreeStaticSelection::model() const
{
    CALL_STACK_SCOPE("ProjectTreeStaticSelection::model");
    return m_model;
}
