#ifndef PDMFMUNDOIMAGE_H
#define PDMFMUNDOIMAGE_H

#include "pdmfmExport.h"

#include "pdmfmImageManager.h"
#include "pdmuUndoCommand.h"

// Undo commands of the images. Each applies its change while built; the push does nothing more.
namespace PdmfmUndoImage
{
    // Gives the images a new well (null: none); undo gives each its previous well back.
    class PDMFM_EXPORT moveImages : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        moveImages(PdmfmImageManager *manager, const PdmfmImageWells &previous, const PdmSharedWell &target,
                   PdmuUndoCommand *parent = nullptr);
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmfmImageManager *m_manager;
        PdmfmImageWells m_previous;
        PdmSharedWell m_target;
    };

    class PDMFM_EXPORT updateImageName : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        updateImageName(PdmfmImageManager *manager, const QString &newName, const QString &oldName,
                        const PdmSharedGroupIndexRef &ref, PdmuUndoCommand *parent = nullptr);
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmfmImageManager *m_manager;
        QString m_newName;
        QString m_oldName;
        PdmSharedGroupIndexRef m_ref;
    };

    class PDMFM_EXPORT removeImage : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        removeImage(PdmfmImageManager *manager, const PdmSharedGroupIndexRef &ref, PdmuUndoCommand *parent = nullptr);
        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        PdmfmImageManager *m_manager;
        PdmSharedGroupIndexRef m_ref;
    };
}

#endif
