/*
 * Declares the tree item that stands for one curve. It overrides neither flags nor the
 * child-loading methods, so ProjectTreeItem decides both.
 */
#ifndef PROJECTTREECURVEITEM_H
#define PROJECTTREECURVEITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeItem.h"

// A curve: tags by kind and semantic, a tool tip with unit, semantic and description.
class ZORNAAPP_EXPORT ProjectTreeCurveItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeCurveItem(const PdmSharedCurve &curve, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    QString toolTip() const override;
    bool setName(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    PdmSharedCurve curve() const;

private slots:
    void nameChanged(const QString &oldName);
    // Receives the semantic that was replaced; the present one has to be taken from the curve.
    void semanticChanged(const PdmSharedSemantic &oldSemantic);

private:
    PdmSharedCurve m_curve;
    bool m_renaming = false;
};

#endif
