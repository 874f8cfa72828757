#ifndef PROJECTTREEMODELITEM_H
#define PROJECTTREEMODELITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "projectTreeStaticItem.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class PdmDataManager;
class Project;
class BmiSessionModelGroupsBase;
namespace BmiMain {
class SessionModelGroups;
}
namespace BmiMulti1D {
class SessionModelGroups;
}

// "Modelos": the 1-D basin models of the project, in the order of its name list.
class ZORNAAPP_EXPORT ProjectTreeModelRootItem : public ProjectTreeStaticItem
{
    Q_OBJECT

public:
    ProjectTreeModelRootItem(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;

private slots:
    void projectAttrChanged(const QString &name);

private:
    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
};

// One 1-D model: under "Modelos" with its ten tables, under a Multi-1D model alone.
class ZORNAAPP_EXPORT ProjectTreeModelItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeModelItem(PdmDataManager *dataManager, const PdmSharedProject &project, const QString &name,
                         ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    QString text() const override;
    // Refused (false) when blank, with ";", unchanged or taken; else one undo step.
    bool setName(const QString &name) override;
    QIcon icon() const override;
    QFont font() const override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    QString name() const override;
    // A table's view on the groups of these kinds, registered with the data manager.
    QSharedPointer<BmiMain::SessionModelGroups> tableGroups(const QList<int> &kinds) const;

private slots:
    void modelNameChanged(const QString &oldName, const QString &newName);
    void modelAttrChanged(const QString &name);
    void wellNameChanged();

private:
    void followAttributes();
    bool hasWell() const;

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    QString m_name;
    QSharedPointer<BmiMain::SessionModelGroups> m_groups;
    QPointer<QObject> m_attributes;
    PdmSharedCurve m_mapIds;
};

// One table of a 1-D model: a view on some of its curve groups.
class ZORNAAPP_EXPORT ProjectTreeModelUiItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeModelUiItem(int tableKind, const QSharedPointer<BmiMain::SessionModelGroups> &groups,
                           ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    // The boundary-conditions and calibration tables hold their single tables.
    bool hasChildren() override;
    bool loadChildren() override;
    QString text() const override;
    Qt::ItemFlags flags() const override;
    // Italic while the table has nothing to show yet.
    QFont font() const override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    // An input table: how it follows its sources; empty otherwise.
    QString toolTip() const override;
    // An input table all of whose groups follow a source shows the synchronised icon.
    QIcon icon() const override;
    virtual QSharedPointer<BmiMain::SessionModelGroups> modelGroups() const;
    int tableKind() const;
    // Follows a rename of the model, sub-tables included.
    void setModelName(const QString &name);

    // The caption, tag and whether the table is model input, by table kind (0 to 17).
    static QString tableCaption(int kind);
    static QString tableTag(int kind);
    static bool tableIsInput(int kind);

private slots:
    void groupAdded(const PdmCurveGroupHandle &handle);
    void groupAttrAdded(const QString &name, const QVariant &value);
    void groupAttrChanged(const QString &name);

private:
    // Refreshes the row on a change of the group's source and follows that source again.
    void followGroup(const PdmSharedCurveGroup &group);
    // An input table's groups in map order (null for a kind the model lacks); none for an output.
    QList<PdmSharedCurveGroup> inputGroups() const;
    // An output table is ready once the model's run gave it something to show.
    bool isReady() const;
    // The parent when it is the model, else the parent's parent.
    ProjectTreeModelItem *ownerModel() const;

    QSharedPointer<BmiMain::SessionModelGroups> m_groups;
    int m_tableKind;
};

// "Modelos Multi-1D": the Multi-1D models of the project.
class ZORNAAPP_EXPORT ProjectTreeMultiModelRootItem : public ProjectTreeStaticItem
{
    Q_OBJECT

public:
    ProjectTreeMultiModelRootItem(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;

private slots:
    void projectAttrChanged(const QString &name);

private:
    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
};

// One Multi-1D model, with the 1-D models it is made of and then the maps generated from it.
class ZORNAAPP_EXPORT ProjectTreeMultiModelItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeMultiModelItem(PdmDataManager *dataManager, const PdmSharedProject &project, const QString &name,
                              ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    QString text() const override;
    bool setName(const QString &name) override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    QString name() const override;

private slots:
    void modelNameChanged(const QString &oldName, const QString &newName);
    void membersChanged(const QString &name);
    void mapIdsChanged();

private:
    void followAttributes();
    // The members' items, then one item per generated map still in the GIS data.
    QList<ProjectTreeItem *> childItems();
    QList<int> mapPositions() const;

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    QString m_name;
    QSharedPointer<BmiMulti1D::SessionModelGroups> m_groups;
    QPointer<QObject> m_attributes;
    PdmSharedCurve m_mapIds;
};

#endif
