#ifndef PDMINDEX_H
#define PDMINDEX_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmData.h"
#include "pdmHandle.h"
#include "pdmObject.h"
#include "pdmSemantic.h"
#include "pdmVector.h"
#include "unit.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

class PdmDataManager;

// The row axis of a curve group: a depth or time per row (numeric), a numbered row
// (sequential) or a depth interval per row (interval). The limits are cached so that they can be
// shown and stored without loading the values.
class PDM_EXPORT PdmIndex : public PdmObject
{
    Q_OBJECT
    // The group travels in groupChanged(): moc needs the complete type.
    Q_MOC_INCLUDE("pdmCurveGroup.h")

public:
    // The storage layer keeps the number; code that handles indexes by kind switches on it.
    enum IndexKind : qint32 { NumericKind = 0, SequentialKind = 1, IntervalKind = 2 };

    // Search modes; the Lua API names them "exact", "next", "prev" and "nearest".
    enum FindMode { FindExact = 0, FindNext = 1, FindPrevious = 2, FindNearest = 3 };
    // What an interval search keeps when several intervals contain the value.
    enum MatchChoice {
        AllMatches = 0,
        FirstMatch = 1,
        LastMatch = 2,
        ThickestMatch = 3,
        ThinnestMatch = 4
    };
    // How an interval relates to a range [a, b] in findInRange.
    enum RangeRelation {
        Overlapping = 0,
        Inside = 1,
        CrossingTop = 2,
        CrossingBase = 3,
        CrossingEnds = 4,
        Containing = 5
    };

    // The datum kinds stored in "datumVertical" (the codes of the displays' datum setting).
    enum DatumKind { NoDatum = 1, BurialDatum = 2, MeanSeaLevelDatum = 4, RotaryTableDatum = 8 };

    enum IndexStateBit : quint32 {
        NameBit = 0x10,
        DescriptionBit = 0x20,
        SemanticBit = 0x40,
        GroupBit = 0x80,
        LimitsBit = 0x100,
        // Spacing of a numeric index, unit of an interval index.
        SpacingBit = 0x200,
        IntervalUnitBit = 0x200,
        // Unit of a numeric index.
        NumericUnitBit = 0x400
    };

    ~PdmIndex() override;

    // Keys of the free object attributes that hold the measure datum and the user offset.
    static QString datumVerticalKey();
    static QString userOffsetKey();
    static QString userOffsetUnitKey();

    qint32 kind() const;
    QString name() const;
    void setName(const QString &name);
    QString description() const;
    void setDescription(const QString &description);

    PdmSharedSemantic semantic() const;
    // fromStorage: the storage layer restores an index whose reference is already counted.
    void setSemantic(const PdmSharedSemantic &semantic, bool fromStorage = false);
    bool holdsSemanticReference() const;
    // The data manager calls these when the index leaves and re-enters its registry.
    void releaseSemanticReference();
    void retainSemanticReference();
    // True when the semantic's tag is "verticaldepth".
    bool isVerticalDepth() const;

    // Null when none was set or the group is gone.
    PdmSharedCurveGroup group() const;
    // Moving from one live group to another loads the values first; false with the load error
    // and nothing changed when that fails.
    virtual bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr);

    // From the data when loaded, else the cached limits.
    virtual double firstValue() const;
    virtual double lastValue() const;
    virtual int numValues() const;
    // Exact comparison; bit 256 when any of the three differs.
    virtual void setLimits(double first, double last, int num);

    // Makes sure the values are in memory; false with the storage layer's message.
    virtual bool loadData(QString *error = nullptr) = 0;

    // "datumVertical"; 1 (no datum) when absent.
    int measureDatum() const;
    bool hasMeasureDatum() const;
    // True with the stored offset (in its stored unit) when both attributes exist; otherwise
    // 0 and the empty unit.
    bool userOffset(double *offset, Unit *unit) const;
    bool hasUserOffset() const;

signals:
    void indexDataChanged();
    void internalIndexDataChanged();
    void nameChanged(const QString &oldName);
    void semanticChanged(PdmSharedSemantic oldSemantic);
    void groupChanged(PdmSharedCurveGroup oldGroup);

protected:
    PdmIndex(qint32 kind, const QString &name, PdmId id);

    // The attribute steps of setMeasureDatum and setUserOffset; the kinds that have a
    // measureDatumChanged() signal emit it themselves.
    bool storeMeasureDatum(int kind, bool force);
    bool storeUserOffset(double offset, const Unit &unit);

    // The limits as stored, whatever is loaded.
    double cachedFirstValue() const;
    double cachedLastValue() const;
    int cachedNumValues() const;

    // The validity lookups of the searches: row itself when valid, else the nearest valid row
    // after (before) it; -1 when none or when row is past the end (before the start).
    static qsizetype nextValidRow(const PdmNumericVector *vector, qsizetype row);
    static qsizetype previousValidRow(const PdmNumericVector *vector, qsizetype row);
    // The smallest or largest usable value of a vector, with the fallbacks of the limits.
    static double vectorMinimum(const PdmNumericVector *vector);
    static double vectorMaximum(const PdmNumericVector *vector);

private:
    qint32 m_kind;
    QString m_name;
    QString m_description;
    PdmSharedSemantic m_semantic;
    QWeakPointer<PdmCurveGroup> m_group;
    double m_firstValue = 0.0;
    double m_lastValue = 0.0;
    int m_numValues = 0;
    bool m_holdsSemanticReference = false;
};

// One depth or time value per row, ascending, behind a data handle loaded on first use.
class PDM_EXPORT PdmNumericIndex : public PdmIndex, public PdmNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmNumericVectorInterface)

public:
    // The storage layer's constructor: empty data handle, limits set afterwards.
    PdmNumericIndex(const QString &name, PdmId id);
    // A new index (id 0) with a new empty data carrier registered with dm.
    PdmNumericIndex(const QString &name, PdmDataManager *dm);
    ~PdmNumericIndex() override;

    using PdmVectorInterface<double>::setData;
    // Takes the handle's identity, bridge and object (not its change tracker), follows the
    // carrier's changes and refreshes the limits. Emits no data signal.
    void setData(const PdmNumericDataHandle &handle);
    const PdmNumericDataHandle &dataHandle() const;
    // The loaded data vector; null while the data is not loaded.
    PdmNumericVector *dataVector() const;

    Unit unit() const;
    void setUnit(const Unit &unit);
    // 0 means the rows are not regularly spaced.
    double spacing() const;
    void setSpacing(double spacing);

    double firstValue() const override;
    double lastValue() const override;
    int numValues() const override;
    bool loadData(QString *error = nullptr) override;

    // The row for value by mode (FindMode); -1 when none or when the data cannot be loaded.
    int find(double value, int mode, bool validOnly = false) const;

    // Unless force, false when "datumVertical" already holds kind (absent reads as 0).
    bool setMeasureDatum(int kind, bool force = false);
    // Stores both attributes; emits measureDatumChanged() in every case; true when either
    // changed.
    bool setUserOffset(double offset, const Unit &unit);

    // Slot selection for code that changes the rows (the curve group, the change guard).
    using PdmConstVectorInterface<double>::setCurrentVectorIndex;
    using PdmConstVectorInterface<double>::currentVector;
    using PdmConstVectorInterface<double>::vectorAt;

signals:
    void unitChanged();
    void measureDatumChanged();

private slots:
    void indexDataWasChanged();

private:
    // Loads the carrier when needed and fills the cursor slot; the current selection is kept
    // once it has been made. False with the load error.
    bool ensureLoaded(QString *error) const;
    void connectCarrier(const PdmSharedNumericData &carrier) const;

    Unit m_unit;
    double m_spacing = 0.0;
    PdmNumericDataHandle m_data;
};

// Rows numbered 0 to n-1; only the count is stored.
class PDM_EXPORT PdmSequentialIndex : public PdmIndex, public PdmConstNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmConstNumericVectorInterface)

public:
    PdmSequentialIndex(const QString &name, PdmId id);
    ~PdmSequentialIndex() override;

    // Refills the own vector with 0 to numValues - 1; always true.
    bool loadData(QString *error = nullptr) override;
    // Stores the count as the limits (0, n - 1, n), refills the vector and signals, or marks
    // the change pending while the update is blocked.
    void setNumPoints(int n);

    // The owning group's update block: while blocked a change of the count is only marked.
    bool isUpdateBlocked() const;
    void setUpdateBlocked(bool blocked);
    bool isChangePending() const;
    // Ends the block; signals a pending change.
    void flushPendingChange();

    using PdmConstVectorInterface<double>::currentVector;

private:
    PdmNumericVector m_vector;
    bool m_updateBlocked = false;
    bool m_changePending = false;
};

// One depth interval per row: a top vector and a base vector of equal length, each behind its
// own data handle. The searches assume that the tops ascend.
class PDM_EXPORT PdmIntervalIndex : public PdmIndex, public PdmNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmNumericVectorInterface)

public:
    // Cursor slots.
    enum VectorSlot { TopSlot = 0, BaseSlot = 1 };

    PdmIntervalIndex(const QString &name, PdmId id);
    // A new index (id 0) with two new empty carriers (tops, then bases) registered with dm.
    PdmIntervalIndex(const QString &name, PdmDataManager *dm);
    ~PdmIntervalIndex() override;

    using PdmVectorInterface<double>::setData;
    void setData(const PdmNumericDataHandle &tops, const PdmNumericDataHandle &bases);
    const PdmNumericDataHandle &topsHandle() const;
    const PdmNumericDataHandle &basesHandle() const;
    // The loaded vectors; null while not loaded.
    PdmNumericVector *topVector() const;
    PdmNumericVector *baseVector() const;

    Unit unit() const;
    void setUnit(const Unit &unit);

    double firstValue() const override;
    double lastValue() const override;
    int numValues() const override;
    bool loadData(QString *error = nullptr) override;

    // The rows whose interval contains value, ascending; noneMode (FindMode) applies when none
    // does, matchChoice (MatchChoice) when several do.
    QList<int> find(double value, int noneMode, int matchChoice, bool validOnly = false) const;
    // The rows in relation (RangeRelation) to the range between a and b, ascending, each once.
    QList<int> findInRange(double a, double b, int relation, bool validOnly = false) const;

    bool setMeasureDatum(int kind, bool force = false);
    bool setUserOffset(double offset, const Unit &unit);

    // Sets the work unit of every loaded vector; true only when the tops were among them and
    // every call succeeded.
    bool setWorkUnit(const Unit &unit) override;

    using PdmConstVectorInterface<double>::setCurrentVectorIndex;
    using PdmConstVectorInterface<double>::currentVector;
    using PdmConstVectorInterface<double>::vectorAt;

signals:
    void unitChanged();
    void measureDatumChanged();

private slots:
    void indexDataWasChanged();

private:
    bool ensureLoaded(QString *error) const;
    void connectCarrier(const PdmSharedNumericData &carrier) const;
    // Fills the cursor slots from the loaded carriers; selects the tops when nothing was
    // selected yet or when select is set.
    void fillSlots(bool select) const;

    Unit m_unit;
    PdmNumericDataHandle m_tops;
    PdmNumericDataHandle m_bases;
};

// Holds back the data signals of an index's vectors for its lifetime, for code that changes
// the values in many steps. Only the blocks it opened are closed again; a sequential index that
// was already blocked (by its group) stays blocked.
class PDM_EXPORT PdmIndexChangeGuard
{
public:
    explicit PdmIndexChangeGuard(const PdmSharedIndex &index);
    ~PdmIndexChangeGuard();
    PdmIndexChangeGuard(const PdmIndexChangeGuard &) = delete;
    PdmIndexChangeGuard &operator=(const PdmIndexChangeGuard &) = delete;

private:
    PdmSharedIndex m_index;
    QPointer<PdmVectorBase> m_first;
    QPointer<PdmVectorBase> m_second;
    bool m_blockedSequential = false;
};

// The registry steps of an index for undo (its data carriers when loaded, its semantic
// reference, the index itself). The data manager dispatches to them by kind.
PDM_EXPORT bool PdmIndexRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedIndex &index);
PDM_EXPORT void PdmIndexResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedIndex &index,
                                 bool asNew);

#endif
