#ifndef PROJECTTREESTATICSELECTION_H
#define PROJECTTREESTATICSELECTION_H

#include "zornaappExport.h"

#include "projectTreeSelection.h"

// A selection over a fixed list of indexes (a drag, a dialog's choice).
class ZORNAAPP_EXPORT ProjectTreeStaticSelection : public ProjectTreeSelection
{
public:
    ProjectTreeStaticSelection(ProjectTreeModel *model, const QModelIndexList &indexes);

    QModelIndexList selectedIndexes() const override;
    ProjectTreeModel *model() const override;

private:
    QModelIndexList m_indexes;
    ProjectTreeModel *m_model;
};

#endif
