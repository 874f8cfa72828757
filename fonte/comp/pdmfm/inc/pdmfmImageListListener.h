#ifndef PDMFMIMAGELISTLISTENER_H
#define PDMFMIMAGELISTLISTENER_H

#include "pdmfmExport.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class PdmWell;
class PdmfmImageManager;

// Relays to one display only what concerns the images it shows: their removal, their move to
// another well, their property changes and datum changes of their wells.
class PDMFM_EXPORT PdmfmImageListListener : public QObject
{
    Q_OBJECT

public:
    PdmfmImageListListener(PdmfmImageManager *manager, QObject *parent);
    ~PdmfmImageListListener() override;

    void addImage(const QString &imageId);
    bool removeImage(const QString &imageId);
    QSet<QString> followedImages() const { return m_followed; }

signals:
    void illImageRemoved(const QString &imageId);
    void illImageWellChanged(const QString &imageId);
    void illImagePropertiesChanged(const QString &imageId);
    void illWellDatumChanged(const QSet<QString> &imageIds);

public slots:
    void imageRemovedFromProject(const QString &imageId);
    void imageWellChangedSlot(const QString &imageId);
    void imagePropertiesChangedSlot(const QString &imageId);
    void wellDatumChangedSlot();

private:
    void file(const QString &imageId);
    void takeOut(const QString &imageId);
    void wellDestroyed(QObject *well);

    QPointer<PdmfmImageManager> m_manager;
    QSet<QString> m_followed;
    QMap<PdmWell *, QSet<QString>> m_wells;
};

#endif
