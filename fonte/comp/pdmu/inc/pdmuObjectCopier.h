#ifndef PDMUOBJECTCOPIER_H
#define PDMUOBJECTCOPIER_H

#include "pdmuExport.h"

#include "pdm.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class PdmDataManager;
class PdmuUndoCommand;

// Builds, in the data manager of the open project, new model objects with the content of
// objects of another project, linked to each other as the sources were. Each copy gets a new
// identity. Semantics are matched by tag: a known one is reused, a missing one is copied into
// the destination catalogue with its missing ancestors. No name is checked: the caller adds
// the results with the add commands and makes names unique.
class PDMU_EXPORT PdmuObjectCopier
{
public:
    // Values to give a copied numeric curve instead of its source's, by source curve.
    typedef QMap<const PdmCurve *, QVector<double>> ReplacementValues;

    // With semanticParent, every semantic copied into the catalogue is recorded by a child
    // command of it, so that undoing the import takes the semantics out again.
    explicit PdmuObjectCopier(PdmDataManager *destination,
                              PdmuUndoCommand *semanticParent = nullptr);
    ~PdmuObjectCopier();

    // curvesByGroup: the names of the curve groups to copy, each with its curve names.
    PdmSharedWell copyWell(const PdmSharedWell &source,
                           const QMap<QString, QStringList> &curvesByGroup,
                           const QStringList &excluded = QStringList(),
                           const ReplacementValues &replacements = ReplacementValues());
    // Null when the source's index is of no known kind.
    PdmSharedCurveGroup copyCurveGroup(const PdmSharedCurveGroup &source,
                                       QStringList curveNames,
                                       const QStringList &excluded = QStringList(),
                                       const ReplacementValues &replacements = ReplacementValues());
    // Null for a curve of no known kind.
    PdmSharedCurve copyCurve(const PdmSharedCurve &source,
                             const QStringList &excluded = QStringList(),
                             const ReplacementValues &replacements = ReplacementValues());
    // Binds the copied scripted curve to copies of its inputs in the destination group,
    // copying the inputs that are not there yet; returns the names of the curves copied.
    QStringList copyScriptedCurveInputs(const PdmSharedCurveGroup &sourceGroup,
                                        const PdmSharedCurveGroup &destinationGroup,
                                        const PdmSharedScriptedNumericCurve &copy);
    PdmSharedAttribute copyAttribute(const PdmSharedAttribute &source,
                                     const QStringList &excluded = QStringList());
    // Already in the destination catalogue.
    PdmSharedSemantic copySemantic(const PdmSharedSemantic &source,
                                   const QStringList &excluded = QStringList());
    // Free attributes and object-attribute groups whose names start or end with an excluded
    // text are left out. False when a group of the source could not be read.
    bool copyObjectAttributes(const PdmSharedBaseObject &source,
                              const PdmSharedBaseObject &destination,
                              const QStringList &excluded = QStringList());

private:
    // The destination's semantic of the same tag, or a copy.
    PdmSharedSemantic findSemantic(const PdmSharedSemantic &source);
    PdmSharedAttributeGroup copyAttributeGroup(const PdmSharedAttributeGroup &source);

    PdmDataManager *m_destination;
    PdmuUndoCommand *m_semanticParent;
};

#endif
