#ifndef SEMANTICTREEMODEL_H
#define SEMANTICTREEMODEL_H

#include "pdmguiExport.h"

#include "pdm.h"

#include <QStandardItemModel>

class PdmSemanticManager;

// The semantic catalogue as a tree (fathers above their children), one column with the
// semantic's name; the user role holds its tag. Built once from the catalogue.
class PDMGUI_EXPORT SemanticTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit SemanticTreeModel(PdmSemanticManager *catalogue, QObject *parent = nullptr);

    PdmSemanticManager *catalogue() const;
    void reload();

private:
    void addSemantic(const PdmSharedSemantic &semantic, QStandardItem *parent);

    PdmSemanticManager *m_catalogue;
};

#endif
