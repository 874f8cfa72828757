#ifndef SEMANTICTREEMODEL_H
#define SEMANTICTREEMODEL_H

#include "pdmguiExport.h"

#include "pdm.h"

#include <QStandardItemModel>

class PdmSemanticManager;

// The semantic catalogue as a tree "Semânticas" (fathers above their children), one column with
// the semantic's name; the user role holds its tag, the tool tip its default unit and data type.
// Built once from the catalogue: the top-level semantics of one association type (every one
// for -1) and all that lies below them.
class PDMGUI_EXPORT SemanticTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit SemanticTreeModel(PdmSemanticManager *catalogue, QObject *parent = nullptr);
    SemanticTreeModel(PdmSemanticManager *catalogue, int associationType, QObject *parent);

    // "Unidade padrão: <symbol> - Tipo: <data type>".
    static QString toolTipOf(const PdmSharedSemantic &semantic);

    // Rows are selectable and enabled only; the root has no flags.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    PdmSemanticManager *catalogue() const;
    void reload();

private:
    void addSemantic(const PdmSharedSemantic &semantic, QStandardItem *parent);

    PdmSemanticManager *m_catalogue;
    int m_associationType = -1;
};

#endif
