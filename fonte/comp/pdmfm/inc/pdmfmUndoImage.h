#ifndef PDMFMUNDOIMAGE_H
#define PDMFMUNDOIMAGE_H

#include "pdmfmExport.h"

#include "pdmfmImageManager.h"
#include "pdmuUndoCommand.h"

// The undo commands of the images. They replace undo and redo themselves: the redo at the push
// performs the change. A command whose image row a save deleted changes nothing; its parent
// group then leaves the undo history and says so once.
namespace PdmfmUndoImage
{
    // What the group asks of its children.
    class PDMFM_EXPORT imageCommand : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        imageCommand(const QString &text, PdmfmImageManager *manager, PdmuUndoCommand *parent, QObject *widget);
        // True once an undo or redo found its image gone.
        bool isGone() const { return m_gone; }

    protected:
        // Marks the command gone when the reference's row (or the id's live row) is gone.
        bool alive(const PdmSharedGroupIndexRef &ref);
        bool alive(const QString &imageId);
        PdmfmImageManager *m_manager;

    private:
        bool m_gone = false;
    };

    // The parent that is pushed: it leaves the history when a child's image is gone.
    class PDMFM_EXPORT group : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        explicit group(const QString &text, QObject *widget = nullptr);
        void undo() override;
        void redo() override;
        // The text shown when a command leaves the history (also kept in the manager's warning).
        static QString goneText();

    private:
        void checkChildren();
        bool m_told = false;
    };

    // An image coming in or going out with its picture file: one half of the pair is the undo of
    // the other.
    class PDMFM_EXPORT imageFileCommand : public imageCommand
    {
        Q_OBJECT

    public:
        void undo() override;
        void redo() override;

    protected:
        imageFileCommand(const QString &text, PdmfmImageManager *manager, const QString &path,
                         const PdmSharedGroupIndexRef &ref, bool dropsOnRedo, PdmuUndoCommand *parent, QObject *widget);

    private:
        void apply(bool drop);
        QString m_path;
        PdmSharedGroupIndexRef m_ref;
        bool m_dropsOnRedo;
    };

    class PDMFM_EXPORT importImage : public imageFileCommand
    {
        Q_OBJECT

    public:
        importImage(PdmfmImageManager *manager, const QString &path, const PdmSharedGroupIndexRef &ref,
                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class PDMFM_EXPORT removeImage : public imageFileCommand
    {
        Q_OBJECT

    public:
        removeImage(PdmfmImageManager *manager, const QString &path, const PdmSharedGroupIndexRef &ref,
                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };

    class PDMFM_EXPORT updateImageName : public imageCommand
    {
        Q_OBJECT

    public:
        updateImageName(PdmfmImageManager *manager, const QString &newName, const QString &oldName,
                        const PdmSharedGroupIndexRef &ref, PdmuUndoCommand *parent = nullptr,
                        QObject *widget = nullptr);
        void undo() override;
        void redo() override;

    private:
        QString m_newName;
        QString m_oldName;
        PdmSharedGroupIndexRef m_ref;
    };

    class PDMFM_EXPORT updateImageProperties : public imageCommand
    {
        Q_OBJECT

    public:
        updateImageProperties(PdmfmImageManager *manager, const QString &imageId,
                              const PdmfmImageProperties &newProperties, const PdmfmImageProperties &oldProperties,
                              PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        void undo() override;
        void redo() override;

    private:
        QString m_imageId;
        PdmfmImageProperties m_new;
        PdmfmImageProperties m_old;
    };

    // The images (each with the well it had) go to the new well (null: none); in list order.
    class PDMFM_EXPORT moveImages : public imageCommand
    {
        Q_OBJECT

    public:
        moveImages(PdmfmImageManager *manager, const PdmfmImageWells &previous, const PdmSharedWell &target,
                   PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        void undo() override;
        void redo() override;

    private:
        PdmfmImageWells m_previous;
        PdmSharedWell m_target;
    };
}

#endif
