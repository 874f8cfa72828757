#ifndef PROJECTTREEMARKERITEM_H
#define PROJECTTREEMARKERITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeItem.h"

// A marker or a layer of the catalogue under its type item; its caption follows the name.
class ZORNAAPP_EXPORT ProjectTreeMarkerItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeMarkerItem(const PdmSharedMarkerBaseObject &object, bool layer, ProjectTreeModel *model,
                          ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    QString toolTip() const override;
    Qt::ItemFlags flags() const override;
    bool hasChildren() override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    // Renames through the catalogue's undoable rename, after its name check.
    bool setName(const QString &name) override;
    // Exact letter case, over every object of the catalogue.
    bool isNameUnique(const QString &name) override;
    PdmSharedMarkerBaseObject object() const;

    // Orders markers and layers by name, regardless of letter case.
    static bool nameLess(const PdmSharedMarkerBaseObject &a, const PdmSharedMarkerBaseObject &b);

private slots:
    void dataChanged();

private:
    PdmSharedMarkerBaseObject m_object;
    bool m_layer;
};

#endif
