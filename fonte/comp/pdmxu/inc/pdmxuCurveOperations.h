#ifndef PDMXUCURVEOPERATIONS_H
#define PDMXUCURVEOPERATIONS_H

#include "pdmxuExport.h"

#include "pdm.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "unitConverter.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <list>

class PdmDataManager;
class PdmNumericVector;
class PdmuUndoCommand;

// Copies, resampling, merge checks and the combination of curves between curve groups and
// wells. Nothing here pushes a command unless it says so: changes are children of the caller's
// parent command, which the caller pushes.
namespace PdmxuCurveOperations {

// Warnings that checkIndexCompatibility adds to a caller's set.
enum PrepareWorkWarning {
    // One index gives true vertical depths and the other cannot.
    WarnVerticalDepthMismatch = 0,
    // Only one of the two wells has a complete datum: no datum adjustment is made.
    WarnDatumInOneWell = 1
};
typedef QSet<PrepareWorkWarning> PrepareWorkWarnings;

// NA value of numeric data written where a source has none.
PDMXU_EXPORT double defaultNaValue();
// True for a curve that holds lithology codes (either lithology tag): never interpolated.
PDMXU_EXPORT bool isLithologyCodeCurve(const PdmSharedCurve &curve);
// The value vector of a numeric or scripted curve or of one dimension of a multiple curve.
PDMXU_EXPORT PdmNumericVector *numericValues(const PdmSharedCurve &curve, int dimension);
// The text vector of a text curve; null otherwise.
PDMXU_EXPORT PdmVector<QString> *textValues(const PdmSharedCurve &curve);

// Sets the work unit and datum of both views so that their values compare: 0 prepared, 1 data
// not loadable (or a view, index, group or well missing), 2 units that do not convert, 3 a
// datum refused. The set, when given, is emptied first.
PDMXU_EXPORT int checkIndexCompatibility(const PdmSharedWorkIndex &source, const PdmSharedWorkIndex &destination,
                                         PrepareWorkWarnings *warnings = nullptr);
// Interval views: both load, as many samples, equal tops and bases as the views give them.
PDMXU_EXPORT bool haveSameSamples(const PdmSharedWorkIndex &first, const PdmSharedWorkIndex &second);
// Both indexes in one well, measured from user offsets that are equal.
PDMXU_EXPORT bool haveSameUserOffset(const PdmSharedWorkIndex &first, const PdmSharedWorkIndex &second);

// A row of an index's values that holds a depth: a finite number, not the vector's NA value
// nor a no-value marker (plus or minus the largest double). Rows without one (the -999.25 rows
// logs often end with) take no part in a walk over depths.
PDMXU_EXPORT bool hasDepth(const PdmNumericVector &vector, qsizetype row);
// The work values of an index view with NaN at the rows without a depth (stored or converted).
PDMXU_EXPORT QVector<double> workDepths(const PdmConstWorkNumericObject &view);
// The same, with whether they ascend with a depth on every row (each at least the one before).
PDMXU_EXPORT QVector<double> workDepths(const PdmConstWorkNumericObject &view, bool *ascending);

// All values of a view in its work unit and datum, and values in that unit and datum back in
// the view's stored ones, as the view converts them one by one.
PDMXU_EXPORT QVector<double> workValues(const PdmConstWorkNumericObject &view);
PDMXU_EXPORT QVector<double> storedFromWork(const PdmConstWorkNumericObject &view, const QVector<double> &work);

// Forward-only searches over an ascending view (the hint is the previous result). The
// resampling below takes indexes in any order (stored upward too).
PDMXU_EXPORT int upperSampleIndex(const PdmConstWorkNumericObject &view, double x, int hint);
PDMXU_EXPORT int lowerSampleIndex(const PdmConstWorkNumericObject &view, double x, int hint);

// Data with one value per destination sample, read from the source at the destination's
// depths: linear (beside an NA sample the other one, never a blend) or the lower sample; NA
// outside the source unless extrapolate. *filledNa, when given, tells whether a position got
// the NA because the source had nothing there.
PDMXU_EXPORT PdmSharedNumericData resampleNumericData(PdmDataManager *dataManager, const PdmConstWorkNumericObject &source,
                                                      const PdmConstWorkNumericObject &destination,
                                                      const PdmNumericVector &values, bool interpolate, bool extrapolate,
                                                      bool *filledNa = nullptr);
// Texts: the lower sample, or with nearest the nearer one (a tie takes the later).
PDMXU_EXPORT PdmSharedTextData resampleTextData(PdmDataManager *dataManager, const PdmConstWorkNumericObject &source,
                                                const PdmConstWorkNumericObject &destination,
                                                const PdmVector<QString> &values, bool nearest, bool extrapolate);

// Deep copies under parent: the copy is added to destination, its origin records the operation
// with the source's origin as father, and with move the source leaves its group. False, with
// no command, when an argument is missing or the name is taken. copyCurveToGroup goes row by
// row (pads with NA, cuts a longer source); copyCurveResampled goes through the depths of two
// numeric indexes.
PDMXU_EXPORT bool copyCurveToGroup(PdmDataManager *dataManager, const PdmSharedCurve &source,
                                   const PdmSharedCurveGroup &destination, const QString &name, int operation,
                                   bool move, PdmuUndoCommand *parent);
// The prepared views and work depths of the index pairs one operation resamples between, worked
// out once for all its curves (a drop of the curves of one group onto another). Good only while
// neither index changes: the operation's own.
class PDMXU_EXPORT ResampleDepths
{
public:
    struct Pair
    {
        PdmSharedWorkIndex fromView;
        PdmSharedWorkIndex toView;
        QVector<double> from;
        QVector<double> to;
        // Each ascending with a depth on every row (walked as they are).
        bool fromAscending = false;
        bool toAscending = false;
    };
    ResampleDepths();
    ~ResampleDepths();
    ResampleDepths(const ResampleDepths &) = delete;
    ResampleDepths &operator=(const ResampleDepths &) = delete;
    // Between the source curve's group index and the destination's; null when either is not
    // numeric, does not load or does not compare with the other.
    const Pair *between(const PdmSharedCurve &source, const PdmSharedCurveGroup &destination);

private:
    struct Entry
    {
        PdmSharedIndex from;
        PdmSharedIndex to;
        bool prepared = false;
        Pair pair;
    };
    // A list: the pairs handed out stay where they are as others are added.
    std::list<Entry> m_entries;
};
// depths, when given, keeps the work depths of its index pairs for the next curves.
PDMXU_EXPORT bool copyCurveResampled(PdmDataManager *dataManager, const PdmSharedCurve &source,
                                     const PdmSharedCurveGroup &destination, const QString &name, int operation,
                                     bool move, PdmuUndoCommand *parent, ResampleDepths *depths = nullptr);
// A new attribute group for destination (with copies of source's attributes), unless it
// already has one or belongs to no well.
PDMXU_EXPORT void copyAttributeGroup(const PdmSharedCurveGroup &source, const PdmSharedCurveGroup &destination,
                                     PdmDataManager *dataManager, PdmuUndoCommand *parent);
// Points the copy's symbols at the same-named inputs of its own group (same unit, never the
// copy or a curve that reads it); the others become unresolved.
PDMXU_EXPORT void remapScriptSymbols(const PdmSharedScriptedNumericCurve &source,
                                     const PdmSharedScriptedNumericCurve &copy, PdmDataManager *dataManager,
                                     PdmuUndoCommand *parent);

PDMXU_EXPORT void copyIndexProperties(const PdmSharedIndex &source, const PdmSharedIndex &destination);
// Description and semantic; the numeric form also unit and NA. Both forms give a
// lithology-code curve the "mapping_used" and "original_curve" attributes of its source.
PDMXU_EXPORT void copyCurveProperties(const PdmSharedCurve &source, const PdmSharedCurve &destination);
PDMXU_EXPORT void copyNumericCurveProperties(const PdmSharedNumericCurve &source,
                                             const PdmSharedNumericCurve &destination);
PDMXU_EXPORT void copyTextCurveProperties(const PdmSharedTextCurve &source, const PdmSharedTextCurve &destination);
PDMXU_EXPORT void copyScriptedCurveProperties(const PdmSharedScriptedNumericCurve &source,
                                              const PdmSharedScriptedNumericCurve &destination);
// The "mapping_used" and "original_curve" attributes, when both curves hold lithology codes.
PDMXU_EXPORT void copyLithologyAttributes(const PdmSharedCurve &source, const PdmSharedCurve &destination);
PDMXU_EXPORT void copyDimensionProperties(int dimension, const PdmSharedMultipleNumericCurve &source,
                                          const PdmSharedMultipleNumericCurve &destination);

PDMXU_EXPORT Unit numericCurveUnit(const PdmSharedCurve &curve);
PDMXU_EXPORT bool sameNumericCurveUnit(const PdmSharedCurve &first, const PdmSharedCurve &second);
PDMXU_EXPORT bool sameNumericAttribute(const PdmSharedAttribute &first, const PdmSharedAttribute &second);

// Merge rules: false with the reason (an empty one for null or incomplete arguments).
PDMXU_EXPORT bool unitsCompatible(const Unit &first, const Unit &second);
PDMXU_EXPORT bool checkCurveGroupsForMerge(const PdmSharedCurveGroup &first, const PdmSharedCurveGroup &second,
                                           QString &message, PrepareWorkWarnings *warnings = nullptr);
PDMXU_EXPORT bool checkCurvesForMerge(const PdmSharedCurve &first, const PdmSharedCurve &second, QString &message,
                                      PrepareWorkWarnings *warnings = nullptr, bool checkGroups = true,
                                      bool numericOnly = true);

// How the values of one dimension of a secondary curve read in the main curve's unit: the
// converters are the operation's own, the curves' work units are never touched.
struct PDMXU_EXPORT CurveUnitMatch
{
    bool convert = false;
    UnitConverter toMain;
    UnitConverter fromMain;
    double toMainUnit(double value) const { return convert ? toMain.convert(value) : value; }
    double fromMainUnit(double value) const { return convert ? fromMain.convert(value) : value; }
};
// One match per dimension (one for a numeric curve); false when the kinds or dimension counts
// differ, for text or scripted curves, or when a unit does not convert.
PDMXU_EXPORT bool matchCurveWorkUnits(const PdmSharedCurve &main, const PdmSharedCurve &secondary,
                                      QVector<CurveUnitMatch> *matches = nullptr);

// a below b and not almost equal to it.
PDMXU_EXPORT bool lessWithTolerance(double a, double b);
// Adds the rows of main to destination by depth (destination's row first on ties), pairing
// curves by name, as commands under parent (or a command "Combinação de grupos" of its own,
// pushed). A refusal changes nothing. log: the warnings joined with "\n".
PDMXU_EXPORT bool combineCurveGroups(const PdmSharedCurveGroup &main, const PdmSharedCurveGroup &destination,
                                     PdmDataManager *dataManager, QString &error, QString &log,
                                     PdmuUndoCommand *parent = nullptr, bool createMissingCurves = false);

} // namespace PdmxuCurveOperations

#endif
