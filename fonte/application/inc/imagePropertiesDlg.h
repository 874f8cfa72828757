/*
 * Edits an image's name through a page widget and the properties dialog that offers it. Both are
 * built from a project, an image manager and a list of image references. The page splits its work
 * into a check, which can refuse with a text, and an apply, which returns nothing.
 */
#ifndef IMAGEPROPERTIESDLG_H
#define IMAGEPROPERTIESDLG_H

#include "zornaappExport.h"

#include "pdm.h"
#include "propertiesDlg.h"

#include <QList>
#include <QString>
#include <QWidget>

class PdmfmImageManager;
class QLineEdit;

// "Gerais" of images: the name of one image. Its apply pushes its own undo step.
class ZORNAAPP_EXPORT PdmfmImagePropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    PdmfmImagePropertiesWidget(const PdmSharedProject &project, PdmfmImageManager *manager,
                               const QList<PdmSharedGroupIndexRef> &images, QWidget *parent = nullptr);
    ~PdmfmImagePropertiesWidget() override;

    bool checkProperties(QString &error);
    void applyProperties();

    QLineEdit *nameLed = nullptr;

private:
    PdmSharedProject m_project;
    // A plain pointer does not keep the manager alive, so the manager must outlast every use the
    // page makes of it.
    PdmfmImageManager *m_manager;
    QList<PdmSharedGroupIndexRef> m_images;
    QString m_initialName;
};

// "Propriedades" of images: "Gerais" only.
class ZORNAAPP_EXPORT ImagePropertiesDlg : public PropertiesDlg
{
    Q_OBJECT

public:
    ImagePropertiesDlg(const PdmSharedProject &project, PdmfmImageManager *manager,
                       const QList<PdmSharedGroupIndexRef> &images);
    ~ImagePropertiesDlg() override;

    PdmfmImagePropertiesWidget *imagePage() const;
    // The reference is to the dialog's own list, so copy it if it is needed after the dialog is
    // destroyed.
    const QList<PdmSharedGroupIndexRef> &images() const { return m_images; }

protected:
    void applyGeneral() override;
    bool checkGeneral(QString &error) override;
    void applyAttributes() override;

private:
    QList<PdmSharedGroupIndexRef> m_images;
};

#endif
