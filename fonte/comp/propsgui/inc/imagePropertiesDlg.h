#ifndef IMAGEPROPERTIESDLG_H
#define IMAGEPROPERTIESDLG_H

#include "propsguiExport.h"

#include "pdm.h"
#include "propertiesDlg.h"

#include <QList>

class PdmfmImageManager;
class PdmfmImagePropertiesWidget;

// "Propriedades" of images: "Gerais" is the image properties form; its apply pushes one undo
// step for all the images.
class PROPSGUI_EXPORT ImagePropertiesDlg : public PropertiesDlg
{
    Q_OBJECT

public:
    ImagePropertiesDlg(const PdmSharedProject &project, PdmfmImageManager *manager,
                       const QList<PdmSharedGroupIndexRef> &images);
    ~ImagePropertiesDlg() override;

    PdmfmImagePropertiesWidget *imagePage() const;
    const QList<PdmSharedGroupIndexRef> &images() const { return m_images; }

protected:
    void applyGeneral() override;
    bool checkGeneral(QString &error) override;
    void applyAttributes() override;

private:
    QList<PdmSharedGroupIndexRef> m_images;
};

#endif
