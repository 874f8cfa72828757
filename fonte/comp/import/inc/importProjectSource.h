#ifndef IMPORTPROJECTSOURCE_H
#define IMPORTPROJECTSOURCE_H

#include "importExport.h"

#include <QString>

#include <functional>

class Project;
class QAbstractItemModel;

// Another project opened beside the open one, for an import from it: its own project manager
// holds it, so the open project's manager, tree and displays are not touched. The application
// makes it (the import component cannot see the project manager or the project tree).
class IMPORT_EXPORT ImportProjectSource
{
public:
    // Closes the project without touching the undo history of the open project.
    virtual ~ImportProjectSource();

    virtual Project *project() const = 0;
    // The checkable, read-only tree of the project: root rows "Poços" (wells, curve groups,
    // curves), "Marcadores" (types, markers) and "Camadas" (types, layers). Owned by the source.
    virtual QAbstractItemModel *treeModel() const = 0;
    // The project is read without its lock: another window may save it while it is open here.
    // True, with the reason, once its file holds another saved state than the one opened; its
    // objects not yet read are then refused rather than read from that state.
    virtual bool changedOnDisk(QString *why) const = 0;
};

// Opens the project file; wellFolders also shows each well's own marker and layer folders.
// Null with the reason in message when the file or its database cannot be opened.
typedef std::function<ImportProjectSource *(Project *destination, const QString &file, bool wellFolders,
                                            QString *message)>
    ImportProjectSourceOpener;

IMPORT_EXPORT void importSetProjectSourceOpener(const ImportProjectSourceOpener &opener);
// Null with a message when no opener was registered or opening fails.
IMPORT_EXPORT ImportProjectSource *importOpenProjectSource(Project *destination, const QString &file,
                                                           bool wellFolders, QString *message);

#endif
