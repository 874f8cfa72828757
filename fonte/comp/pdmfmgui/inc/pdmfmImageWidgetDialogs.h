#ifndef PDMFMIMAGEWIDGETDIALOGS_H
#define PDMFMIMAGEWIDGETDIALOGS_H

#include "pdmfmguiExport.h"

#include "pdmfmImageManager.h"

// The image manager's choosers and warnings as the program shows them: the selection dialog and
// message boxes. The application registers one (PdmfmImageManager::setDialogs).
class PDMFMGUI_EXPORT PdmfmImageWidgetDialogs : public PdmfmImageDialogs
{
public:
    QString selectImage(PdmfmImageManager *manager, QString *imageId, const PdmSharedWell &well, bool infoMode,
                        QObject *parent) override;
    QStringList selectImages(PdmfmImageManager *manager, const PdmSharedWell &well, bool infoMode,
                             const QStringList &tickedIds, QObject *parent) override;
    void warning(const QString &title, const QString &text) override;

    // The one the application registers.
    static PdmfmImageWidgetDialogs *instance();
};

#endif
