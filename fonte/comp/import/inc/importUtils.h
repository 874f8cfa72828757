#ifndef IMPORTUTILS_H
#define IMPORTUTILS_H

// The steps every import of well data shares: the target well, attribute groups and their
// merge, typical well attributes, well position and projection, log reference, elevations,
// the vertical-depth flag, semantics of attributes and lithology mapping. They never push a
// command: each change is a child of the caller's parent command, so an import is one undo
// step (with a null parent where a function says so, the change is made directly).

#include "importExport.h"
#include "pdm.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class LithologyManager;
class PdmMarkerManager;
class PdmxuSampleSource;
class QModelIndex;
class PdmDataManager;
class PdmSemanticManager;
class PdmuUndoCommand;
class QComboBox;
class QPlainTextEdit;
class QWidget;
class Unit;

namespace ImportUtils {

// Where warnings of the imports go (title, text); the application shows them in a box.
typedef std::function<void(const QString &title, const QString &text)> WarningSink;
IMPORT_EXPORT void setWarningSink(const WarningSink &sink);

// The files a user typed in a file field: names separated by ";" or each in quotes (the file
// dialog's "a.las" "b.las"), "~" for the home folder; a name without a folder is one of the folder of the name before it, the first
// one of base (else the current folder).
IMPORT_EXPORT QStringList typedPaths(const QString &typed, const QString &base);

// Of the files (name, destination well), those some group of that well was imported from
// before, as "file (poço well)" lines.
IMPORT_EXPORT QStringList importedBefore(const PdmSharedProject &project,
                                         const QList<QPair<QString, QString>> &fileWells);
// True when none was imported before, or the user answers that they import again ("Arquivo já
// importado"): every import wizard asks the same.
IMPORT_EXPORT bool confirmImportAgain(QWidget *parent, const PdmSharedProject &project,
                                      const QList<QPair<QString, QString>> &fileWells);

// File-kind codes kept by the well's origin.
enum FileKind { AgpFile = 0, LasFile = 1, LisFile = 2, DlisFile = 3, TextFile = 4 };

// Merge modes of mergeAttributes.
enum MergeMode { Keep = 0, Overwrite = 1, Copy = 2 };

IMPORT_EXPORT QString attributeGroupName();

IMPORT_EXPORT PdmSharedWell findOrCreateWell(const QString &file, int fileKind,
                                             const QString &wellName, PdmDataManager *dataManager,
                                             const PdmSharedProject &project,
                                             QSet<QString> *groupNames, PdmuUndoCommand *parent);
IMPORT_EXPORT PdmSharedAttributeGroup wellGlobalAttrGroup(const PdmSharedWell &well, bool *created,
                                                          PdmDataManager *dataManager,
                                                          PdmuUndoCommand *parent);
IMPORT_EXPORT PdmSharedAttributeGroup createCurveGroupAttrGroup(const PdmSharedCurveGroup &group,
                                                                const PdmSharedWell &well,
                                                                PdmDataManager *dataManager,
                                                                PdmuUndoCommand *parent);
IMPORT_EXPORT void mergeAttributes(const PdmSharedAttributeGroup &group,
                                   const QList<PdmSharedAttribute> &attributes, int mode,
                                   PdmDataManager *dataManager, PdmuUndoCommand *parent);
// Attribute values compare as numbers (almost equal) when both are numbers, else as texts.
IMPORT_EXPORT bool sameAttributeValue(const QVariant &a, const QVariant &b);
// Units compare by their handle, else by the text the unit database records.
IMPORT_EXPORT bool sameUnit(const Unit &a, const Unit &b);

IMPORT_EXPORT QString pathInFolder(const QString &folder, const QString &name);
IMPORT_EXPORT QSet<QString> getTypicalWellAttrSet(const QString &configFolder, bool reload);
// Copies (name, value, unit, description, semantic) of the typical attributes found in the
// well's attribute groups into its global group: directly when this import created that
// group, else by commands under parent.
IMPORT_EXPORT void copyTypicalWellAttributes(const QString &configFolder, const PdmSharedWell &well,
                                             PdmDataManager *dataManager,
                                             PdmuUndoCommand *parent);
IMPORT_EXPORT void setOverwriteWhatsThis(QWidget *widget);

// Well position and projection.
IMPORT_EXPORT void normalizeDatumName(QString *name);
IMPORT_EXPORT void loadDatumTable();
// Normalised datum name -> (EPSG code, name).
IMPORT_EXPORT QMap<QString, QPair<int, QString>> datumTable();
// Where the position needs GIS and GIS is refused, the well is left without it and unplaced
// gets a line naming the well and why: the import goes on whole.
IMPORT_EXPORT void setWellPositionFromAttributes(const PdmSharedWell &well,
                                                 const PdmSharedProject &project,
                                                 PdmuUndoCommand *parent, QStringList *unplaced = nullptr);
// The line of a well whose position was not imported, with the reason.
IMPORT_EXPORT QString unplacedWellLine(const QString &wellName, const QString &reason);
// One box for the wells whose position was not imported (nothing when none).
IMPORT_EXPORT void warnUnplacedWells(const QStringList &lines);

// Log reference, elevations and vertical depth.
IMPORT_EXPORT void attributeNumberBySemantic(const PdmSharedSemantic &semantic,
                                             const PdmSharedAttributeGroup &group, double *value,
                                             Unit *unit);
IMPORT_EXPORT void attributeTextBySemantic(const PdmSharedSemantic &semantic,
                                           const PdmSharedAttributeGroup &group, QString *text);
// The datum kind a log reference text names: 8 rotary table, 2 burial, 4 sea level, 1 none.
IMPORT_EXPORT int logReferenceDatumKind(const QString &text);
IMPORT_EXPORT void setIndexDatumFromLogReference(PdmDataManager *dataManager,
                                                 const PdmSharedAttributeGroup &group,
                                                 const PdmSharedIndex &index, bool overwrite,
                                                 PdmuUndoCommand *parent);
// An elevation out of what the Earth has (a rotary table or ground beyond -11 000 m .. 9 000 m, a
// water depth beyond 11 000 m) is a reading fault: it is not stored, and a line naming it is
// appended to dropped (when given) for the import's summary.
IMPORT_EXPORT void setWellElevationsFromAttributes(PdmDataManager *dataManager,
                                                   const PdmSharedWell &well, bool overwrite,
                                                   PdmuUndoCommand *parent, QStringList *dropped = nullptr);
// Tells the user of the elevations an import dropped (nothing when none).
IMPORT_EXPORT void warnDroppedElevations(const QStringList &dropped);
// The "tvd" flag is read from the attribute groups of this file (fileGroups, in order) and
// applied to the numeric indexes of the curve groups this import created; nothing happens
// when the catalogue has no "verticaldepth" semantic.
IMPORT_EXPORT void setVerticalDepthSemantic(PdmDataManager *dataManager,
                                            const QList<PdmSharedAttributeGroup> &fileGroups,
                                            const QList<PdmSharedCurveGroup> &importedGroups,
                                            PdmuUndoCommand *parent);

// Semantics and lithology.
IMPORT_EXPORT void associatePropertiesSemantics(const PdmSharedAttributeGroup &group,
                                                PdmSemanticManager *catalogue,
                                                PdmuUndoCommand *parent);
// The values the mapping does not know are told per curve: in the caller's import log when it
// gives one (report), else in a warning.
IMPORT_EXPORT void doLithoMapping(LithologyManager *manager, const QString &mappingName,
                                  const PdmSharedCurveGroup &group, PdmuUndoCommand *parent,
                                  int option, QStringList *report = nullptr);
IMPORT_EXPORT void controlLithoMappingVisibility(QComboBox *mapping, QWidget *first,
                                                 QWidget *second);

// Messages and details.
IMPORT_EXPORT void warnWellLoadFailures(const QStringList &fileNames);
// The curve name free among taken (then taken): the file's own, else "%1_%2" from 2. A renamed
// curve, two of one name in one group of the file, gives a line for renamed naming the file,
// the group and both names.
IMPORT_EXPORT QString uniqueCurveName(const QString &name, QSet<QString> *taken, const QString &fileName,
                                      const QString &groupName, QStringList *renamed);
// Tells the user of the curves an import renamed (nothing when none).
IMPORT_EXPORT void warnRenamedCurves(const QStringList &lines);
// Names the files that gave no curve group (nothing was made of them); silent when none.
IMPORT_EXPORT void warnEmptyFiles(const QStringList &fileNames);
IMPORT_EXPORT void showSemanticDetails(const QString &tag, QPlainTextEdit *box,
                                       PdmSemanticManager *catalogue);

// Points the column at the curve whose id the chosen item carries in Qt::UserRole (its
// dimension in the next role for a multiple curve), else at the group's index (top 0 or
// base 1 of an interval index); false when that cannot be loaded.
IMPORT_EXPORT bool setColumnFromItem(PdmxuSampleSource &column, const QModelIndex &item,
                                     const PdmSharedCurveGroup &group);
// Markers and layers from the rows of a table, as one undo step. Names taken already are made
// unique with " (%1)"; the file's name is then kept in "_sys_visname". Rows without a valid
// depth or a name are skipped; the scan stops at the maximum of new objects. Nothing is pushed
// with a parent. False (nothing created) with a message when the depths cannot be referred to
// sea level because the well's datum is incomplete.
IMPORT_EXPORT bool createMarkersFromColumns(PdmMarkerManager *manager, const PdmSharedWell &well,
                                            const QString &markerType, int maximum,
                                            PdmxuSampleSource &depthColumn,
                                            const PdmSharedTextCurve &nameColumn,
                                            const PdmSharedTextCurve &qualityColumn,
                                            QSet<QString> &existingNames, bool updateExisting,
                                            PdmuUndoCommand *parent, QString *message = nullptr);
// The same from values read elsewhere: per row its depth (NaN: none) in the unit and datum kind,
// its name (empty: none) and its quality text (null: none).
IMPORT_EXPORT bool createMarkersFromValues(PdmMarkerManager *manager, const PdmSharedWell &well,
                                           const QString &markerType, int maximum,
                                           const QVector<double> &depths, const QVector<QString> &names,
                                           const QVector<QString> &qualities, const Unit &unit,
                                           int datumKind, QSet<QString> &existingNames,
                                           bool updateExisting, PdmuUndoCommand *parent,
                                           QString *message = nullptr);
// Layers with a top and a base marker each (named after the layer with "_Topo" and "_Base",
// of type "Marcadores importados"); existingLayers maps a layer name to its (top marker name,
// base marker name) and is extended.
IMPORT_EXPORT bool createLayersFromColumns(PdmMarkerManager *manager, const PdmSharedWell &well,
                                           const QString &layerType, int maximum,
                                           PdmxuSampleSource &topColumn, PdmxuSampleSource &baseColumn,
                                           const PdmSharedTextCurve &nameColumn,
                                           const PdmSharedTextCurve &topQualityColumn,
                                           const PdmSharedTextCurve &baseQualityColumn,
                                           const PdmSharedTextCurve &layerQualityColumn,
                                           QMap<QString, QPair<QString, QString>> &existingLayers,
                                           bool updateExisting, PdmuUndoCommand *parent,
                                           QString *message = nullptr);
// The next candidate of a unique name: "X(3)" gives "X(4)", a name ending in another ")"
// gets "_(1)", any other name "(1)".
IMPORT_EXPORT QString incrementNameSuffix(const QString &name);

} // namespace ImportUtils

#endif
