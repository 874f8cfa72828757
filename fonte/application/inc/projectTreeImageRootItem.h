#ifndef PROJECTTREEIMAGEROOTITEM_H
#define PROJECTTREEIMAGEROOTITEM_H

#include "zornaappExport.h"

#include "pdm.h"
#include "projectTreeItem.h"

#include <QList>

class PdmfmImageManager;
class Project;

// "Imagens": the images of the parent well, or at project level those of no well. Every image
// folder hears every image signal and acts only for its own well.
class ZORNAAPP_EXPORT ProjectTreeImageRootItem : public ProjectTreeItem
{
    Q_OBJECT

public:
    ProjectTreeImageRootItem(Project *project, ProjectTreeModel *model, ProjectTreeItem *parent);

    int itemType() const override;
    QString text() const override;
    Qt::ItemFlags flags() const override;
    bool hasChildren() override;
    bool loadChildren() override;
    QSharedPointer<PdmBaseObject> pdmObject() const override;
    PdmfmImageManager *imageManager() const;
    // Dropped images come to this folder's well as one undo step; those already here stay.
    void moveImagesHere(const QList<PdmSharedGroupIndexRef> &images);

private slots:
    void imageListUpdate();
    void addNewImage(const PdmSharedGroupIndexRef &ref, const QString &name);
    void removeImage(const PdmSharedGroupIndexRef &ref, const QString &name);
    void setChildName(const PdmSharedGroupIndexRef &ref, const QString &name);

private:
    PdmSharedWell folderWell() const;

    PdmfmImageManager *m_imageManager;
};

#endif
