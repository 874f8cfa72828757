#ifndef PDMUGEODATACOMMANDS_H
#define PDMUGEODATACOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QString>
#include <QStringList>

class PdmFileRegistry;
class PdmGeoDataList;

// Property changes of one GIS layer. The layer is found again by its identity at every undo
// and redo, so the commands keep working after layers were added or removed before it. Each
// applies its change while built; the push does nothing more.
namespace PdmUndoUpdGeoDataCommand
{
    class PDMU_EXPORT SetName : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        // Under a parent the text is empty: the parent's text is the one shown.
        SetName(PdmGeoDataList *list, const PdmSharedGroupIndexRef &layer, const QString &name,
                PdmuUndoCommand *parent = nullptr);
        ~SetName() override;

        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        void write(const QString &name);

        PdmGeoDataList *m_list;
        int m_id = -1;
        QString m_oldName;
        QString m_newName;
    };

    // The projection as WKT text.
    class PDMU_EXPORT SetProjection : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        SetProjection(PdmGeoDataList *list, const PdmSharedGroupIndexRef &layer,
                      const QString &wktProjection, PdmuUndoCommand *parent = nullptr);
        ~SetProjection() override;

        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        void write(const QString &wkt);

        PdmGeoDataList *m_list;
        int m_id = -1;
        QString m_oldProjection;
        QString m_newProjection;
    };

    // Always a command of its own.
    class PDMU_EXPORT SetDrawingStyle : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        SetDrawingStyle(PdmGeoDataList *list, const PdmSharedGroupIndexRef &layer,
                        const QString &style);
        ~SetDrawingStyle() override;

        void undo() override;
        void doRedo(bool firstTime) override;

    private:
        void write(const QString &style);

        PdmGeoDataList *m_list;
        int m_id = -1;
        QString m_oldStyle;
        QString m_newStyle;
    };
} // namespace PdmUndoUpdGeoDataCommand

// What the add and remove commands keep of a layer to build it again: every field and the full
// paths of its files. A layer that comes back registers its files anew (new tags) under its old
// identity. Neither the list nor the registry is owned.
class PDMU_EXPORT PdmUndoGeoDataBaseCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    ~PdmUndoGeoDataBaseCommand() override;

    // The reasons the files could not be registered again at the latest undo or redo; empty
    // when every file came back.
    QString registrationErrors() const;

protected:
    PdmUndoGeoDataBaseCommand(const QString &text, PdmGeoDataList *list,
                              PdmFileRegistry *registry, PdmuUndoCommand *parent);

    void saveFilePaths(const QString &mainTag, const QStringList &otherTags);
    // New tags for the kept paths; a file that cannot be registered keeps its place with an
    // empty tag and its reason in registrationErrors.
    void registerFiles(QString *mainTag, QStringList *otherTags);
    void addLayer();
    void removeLayer();

    PdmGeoDataList *m_list;
    PdmFileRegistry *m_registry;
    int m_id = -1;
    int m_dataType = 0;
    QString m_name;
    QString m_wktProjection;
    QString m_drawingStyle;
    int m_geomType = 0;
    QString m_unit;
    QString m_description;
    QString m_mainFilePath;
    QStringList m_otherFilePaths;
    QString m_registrationErrors;
};

class PDMU_EXPORT PdmUndoAddGeoDataCommand : public PdmUndoGeoDataBaseCommand
{
    Q_OBJECT

public:
    PdmUndoAddGeoDataCommand(int dataType, const QString &name, const QString &wktProjection,
                             const QString &mainTag, const QStringList &otherTags,
                             const QString &drawingStyle, int geomType, const QString &unit,
                             const QString &description, PdmGeoDataList *list,
                             PdmFileRegistry *registry, PdmuUndoCommand *parent = nullptr);
    ~PdmUndoAddGeoDataCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
};

class PDMU_EXPORT PdmUndoDelGeoDataCommand : public PdmUndoGeoDataBaseCommand
{
    Q_OBJECT

public:
    PdmUndoDelGeoDataCommand(const PdmSharedGroupIndexRef &layer, PdmGeoDataList *list,
                             PdmFileRegistry *registry, PdmuUndoCommand *parent = nullptr);
    ~PdmUndoDelGeoDataCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
};

#endif
