#ifndef IMPORTFROMPROJECT_H
#define IMPORTFROMPROJECT_H

#include "importExport.h"

#include "pdm.h"
#include "pdmuObjectCopier.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class LithologyManager;
class PdmuUndoCommand;
class Project;
class QAbstractItemModel;

// The copy of checked data of another project (the source) into the open one (the
// destination): lithologies, wells with curve groups and curves, markers and layers, every
// change a child of one undo command. Widget-free: the dialog gives the selection and shows the
// progress.
class IMPORT_EXPORT ImportFromProject
{
public:
    // What the user checked in the source's tree.
    struct Selection
    {
        // Well name -> (curve-group name -> checked curve names, in tree order).
        QMap<QString, QMap<QString, QStringList>> wells;
        // Layer name -> layer types it is checked under, each once.
        QMap<QString, QStringList> layers;
        // Marker name -> marker types it is checked under.
        QMap<QString, QStringList> markers;
        // Checked lithology-code curves with their values, in well, group and curve order.
        QList<QPair<PdmSharedCurve, QVector<double>>> lithologyCurves;

        int size() const;
    };

    // Called with each progress value; false asks to stop (the import is then undone).
    typedef std::function<bool(int value)> Progress;

    // True when the source's file no longer holds the state that was read (another window
    // saved it): what was read since may mix two saved states.
    typedef std::function<bool()> SourceCheck;

    // SourceChanged: the source changed on disk during the import, which was undone. Refused:
    // the undo stack refused the step (a group of the source with vectors of different lengths,
    // say), which changed nothing; errors then holds why.
    enum Result { Imported, NothingImported, Cancelled, SourceChanged, Refused };

    ImportFromProject(Project *destination, Project *source);

    // The source's file, whose base name stands for a source project without a name.
    void setSourceFile(const QString &file) { m_sourceFile = file; }
    // Asked before the import, after each of its steps and before its undo step is pushed.
    void setSourceCheck(const SourceCheck &check) { m_sourceCheck = check; }
    QString sourceName() const;

    // The selection of a tree over the source (the layout of ImportProjectSource::treeModel).
    static Selection selection(const QAbstractItemModel *tree, const PdmSharedProject &source);

    // The whole import under "Importação de dado(s) do projeto <source>", pushed on the undo
    // manager when it changed something. errors receives the lines of wells that could not be
    // read.
    Result run(const Selection &selection, bool unify, const Progress &progress, QString *errors);

    // The steps, each building children of parent; false when the progress asked to stop.
    bool importLithologies(const Selection &selection, PdmuUndoCommand *parent,
                           PdmuObjectCopier::ReplacementValues *translated);
    // Copies the source lithology of the code (and its missing parents) into the destination;
    // the new code, or -1 when the destination refused it.
    int importLithology(int code, PdmuUndoCommand *parent);
    bool importWells(const Selection &selection, const PdmuObjectCopier::ReplacementValues &translated,
                     PdmuObjectCopier *copier, PdmuUndoCommand *parent, QString *errors);
    bool importMarkersAndLayers(const Selection &selection, bool unify, PdmuUndoCommand *parent);

    // The object-attribute keys the copies leave out.
    static QStringList excludedKeys();

private:
    bool step();
    bool sourceChanged();
    QString uniqueName(const QString &name, QSet<QString> *taken) const;
    QString bringMarker(const PdmSharedMarker &marker, bool unify, PdmuUndoCommand *parent,
                        QSet<QString> *names, QSet<QString> *handled, bool *skipped);
    void copyDepths(const PdmSharedMarker &marker, const QString &key, PdmuUndoCommand *parent);

    Project *m_destination;
    Project *m_source;
    QString m_sourceFile;
    Progress m_progress;
    SourceCheck m_sourceCheck;
    bool m_sourceChanged = false;
    int m_counter = 0;
    // Source lithology code -> destination code, for every code met in this run.
    QMap<int, int> m_lithologyCodes;
    QSet<int> m_lithologyCodesSeen;
    bool m_catalogueChanged = false;
    QStringList m_addedPatterns;
};

#endif
