#ifndef PDMWORKOBJECT_H
#define PDMWORKOBJECT_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmData.h"
#include "pdmVector.h"
#include "pdmVectorValueIterator.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitConverter.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

// Lets a work view (a plain class) take part in Qt connections. It belongs to the view and
// calls back into it; the view detaches it before it goes away.
class PDM_EXPORT QObjectDelegate : public QObject
{
    Q_OBJECT

public:
    explicit QObjectDelegate(PdmConstWorkNumericObject *view);
    ~QObjectDelegate() override;
    void detach();

signals:
    void workDatumChanged();

public slots:
    virtual void updateOffset();
    // Rebuilds the converters, then the offset: without a work unit the offset is expressed
    // in the stored unit, which has just changed.
    virtual bool updateUnit();
    virtual void updateGroup();
    virtual void updateWell();
    virtual void updateSemantic();
    // A survey object or the well's geometry changed: the kept trajectory is read again on
    // the next conversion.
    virtual void dropTrajectory();

private:
    PdmConstWorkNumericObject *m_view;
};

// A read-only view of the values of an index or a curve in a work unit and, for depth indexes,
// a work datum and optionally as true vertical depth. Each value is converted when it is read;
// the view never changes the work unit or the current vector of the viewed object, so other
// readers of the object see it unchanged. Views are built through the factories of the index
// and curve kinds, held by shared pointer, configured, loaded (load) and then read.
//
// value() of a depth index on a well with geometry converts along the trajectory. Code that
// reads the survey itself takes stored values through toWorkUnit, which never verticalises.
class PDM_EXPORT PdmConstWorkNumericObject : public PdmConstVectorInterface<double>
{
public:
    virtual ~PdmConstWorkNumericObject();
    PdmConstWorkNumericObject(const PdmConstWorkNumericObject &) = delete;
    PdmConstWorkNumericObject &operator=(const PdmConstWorkNumericObject &) = delete;

    // loadData, then updateOffset; the load result.
    virtual bool load(QString *error = nullptr);
    virtual void updateGroup();
    // Re-reads the group's well; with recompute, the offset as well.
    virtual void updateWell(bool recompute);
    virtual void updateSemantic() = 0;
    // The number of the vector read (the one asked at construction until the data is loaded).
    virtual int currentVector() const;
    virtual int vectorCount() const;
    virtual PdmSharedObject object() const;
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    virtual PdmSharedSemantic semantic() const;
    virtual PdmSharedCurveGroup group() const;
    // The index of the kept group (an index view: the viewed index).
    virtual PdmSharedIndex groupIndex() const;
    virtual bool hasLimits() const;
    virtual bool isIncreasing() const;
    // Stored limits; without limits the NA value when there is one, else 0.
    virtual double min() const;
    virtual double max() const;
    virtual Unit dataUnit() const;
    virtual bool canVerticalize() const;
    virtual bool setWorkDatum(const PdmDepthVisualizationMode &mode, bool force = false);
    virtual bool setWorkUnit(const Unit &unit);
    virtual Unit workUnit() const;
    // toWork of the stored value of row.
    virtual double value(int row) const;
    virtual double workMin() const;
    virtual double workMax() const;
    virtual double first() const;
    virtual double last() const;
    virtual double fromWorkUnit(double value) const;
    virtual double toWorkUnit(double value) const;
    // Along the kept well's trajectory, in the stored unit. NaN, with the reason in error,
    // when the trajectory does not cover the depth or cannot be read.
    virtual double toMeasuredDepth(double value, QString *error = nullptr) const;
    virtual double toVerticalDepth(double value, QString *error = nullptr) const;
    // Stored value to work value and back. NA values and the no-value markers (plus and minus
    // the largest double) pass unchanged; a depth that cannot be verticalised gives NaN.
    virtual double toWork(double value) const;
    virtual double fromWork(double value) const;
    // True when toWork gives every value back as it is (no unit conversion, datum offset or
    // trajectory): readers of many values may then skip it.
    bool toWorkKeepsValues() const;
    virtual bool userOffset(double &value, Unit &unit) const = 0;
    virtual int measureDatum() const;
    virtual void updateOffset();
    virtual bool updateUnit();
    virtual bool isNa(int row) const;
    virtual bool isSameAs(const PdmSharedConstWorkNumericObject &other) const;
    virtual bool isIndex() const;
    virtual bool loadData(QString *error = nullptr) = 0;
    virtual double datumOffset() const;
    virtual void setDatumOffset(double offset);
    virtual void connectSignals() = 0;

    PdmSharedWell well() const;
    // Makes vector number current and recomputes the offset; nothing outside the table.
    void setCurrentVector(int number);
    PdmDepthVisualizationMode workDatum() const;
    // The relay through which the view follows the model (and signals workDatumChanged).
    QObjectDelegate *relay() const;
    // Forgets the kept trajectory (the relay calls it on a change of the survey).
    void dropTrajectory();

protected:
    // vectorCount entries, all empty until the data is loaded; vector becomes current then.
    // (The intermediate kinds use the defaults; the virtual base is built by the concrete one.)
    explicit PdmConstWorkNumericObject(const PdmSharedObject &object = PdmSharedObject(),
                                       int vectorCount = 1, int vector = -1);

    // Points table entry number at a carrier's vector (kept alive with the view).
    void setVectorEntry(int number, const PdmSharedNumericData &carrier);
    void setVectorEntry(int number, PdmNumericVector *vector);
    // The group as the viewed object has it now.
    virtual PdmSharedCurveGroup viewedGroup() const = 0;
    // The stored value of row of a vector; 0 (or NA) outside it.
    static double storedValueIn(const PdmNumericVector *vector, int row);
    static double fallbackOf(const PdmNumericVector *vector);
    // toWork with the NA value of vector.
    double toWorkFrom(const PdmNumericVector *vector, double value) const;
    bool passesUnchanged(const PdmNumericVector *vector, double value) const;
    // The unit the offset is expressed in: the work unit when values convert to it, else the
    // stored unit.
    Unit offsetUnit() const;
    // 1 "depth", 2 "verticaldepth", 0 otherwise.
    int depthTagKind() const;
    // The kept trajectory, read on first use; null when it cannot be read (then error).
    const PdmWellTrajectory *trajectory(QString *error) const;

    PdmSharedObject m_object;
    QSharedPointer<QObjectDelegate> m_relay;
    PdmSharedCurveGroup m_group;
    PdmSharedWell m_well;
    PdmSharedSemantic m_semantic;
    QList<PdmSharedNumericData> m_carriers;
    int m_vectorNumber;
    // isIndex as fixed by the viewed object, for the per-value reads.
    bool m_viewsIndex;
    double m_datumOffset = 0.0;
    PdmDepthVisualizationMode m_workDatum;
    Unit m_workUnit;
    UnitConverter m_toWork;
    UnitConverter m_fromWork;

private:
    mutable std::shared_ptr<PdmWellTrajectory> m_trajectory;
    mutable QString m_trajectoryError;
    mutable bool m_trajectoryRead = false;
    mutable QList<QMetaObject::Connection> m_trajectoryConnections;
};

// The writable view: edits go to the current vector of the viewed object (which signals them
// itself); the ...Work forms take values as the view shows them.
class PDM_EXPORT PdmWorkNumericObject : public virtual PdmConstWorkNumericObject
{
public:
    ~PdmWorkNumericObject() override;

    virtual void beginUpdate();
    virtual void endUpdate();
    virtual void setName(const QString &name) = 0;
    virtual void setDescription(const QString &description) = 0;
    virtual void setSemantic(const PdmSharedSemantic &semantic) = 0;
    virtual bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr) = 0;
    virtual void setUnit(const Unit &unit) = 0;
    virtual void append(double value);
    virtual void insert(int row, int count, double value);
    virtual void insert(int row, double value);
    virtual void replace(int row, double value);
    virtual void remove(int row, int count);
    virtual void clear();
    virtual void setValid(int row, bool valid);
    virtual void appendWork(double value);
    virtual void insertWork(int row, int count, double value);
    virtual void insertWork(int row, double value);
    virtual void replaceWork(int row, double value);

protected:
    PdmWorkNumericObject();
};

// The view of the index of a curve group.
class PDM_EXPORT PdmWorkIndex : public PdmWorkNumericObject
{
public:
    // By the index type: numeric (vector ignored) or interval (0 tops, 1 bases); null for a
    // sequential index and any other type. The view is not loaded: call load first.
    static PdmSharedWorkIndex create(const PdmSharedIndex &index, int vector = 0);
    static PdmSharedConstWorkNumericObject createConst(const PdmSharedIndex &index,
                                                       int vector = 0);
    static PdmSharedWorkNumericObject createWritable(const PdmSharedIndex &index, int vector = 0);

    ~PdmWorkIndex() override;

    virtual int numValues() const = 0;
    virtual double firstValue() const = 0;
    virtual double lastValue() const = 0;
    virtual int type() const;
    virtual bool hasMeasureDatum() const = 0;
    virtual bool setMeasureDatum(int kind, bool force = false) = 0;
    virtual bool isVerticalDepth() const = 0;

    void updateSemantic() override;
    QString name() const override;
    QString description() const override;
    PdmSharedIndex groupIndex() const override;
    bool canVerticalize() const override;
    bool userOffset(double &value, Unit &unit) const override;
    int measureDatum() const override;
    bool isIndex() const override;
    void setName(const QString &name) override;
    void setDescription(const QString &description) override;
    void setSemantic(const PdmSharedSemantic &semantic) override;
    bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr) override;

protected:
    PdmWorkIndex(const PdmSharedIndex &index, int vector);
    PdmSharedCurveGroup viewedGroup() const override;
    // The common steps of the concrete constructors: group, semantic, their signals.
    void followIndex();

    PdmSharedIndex m_index;
};

class PDM_EXPORT PdmWorkNumericIndex : public PdmWorkIndex
{
public:
    static PdmSharedWorkNumericIndex create(const PdmSharedNumericIndex &index);

    explicit PdmWorkNumericIndex(const PdmSharedNumericIndex &index);
    ~PdmWorkNumericIndex() override;

    int numValues() const override;
    double firstValue() const override;
    double lastValue() const override;
    bool hasMeasureDatum() const override;
    bool setMeasureDatum(int kind, bool force = false) override;
    bool isVerticalDepth() const override;
    virtual bool setUserOffset(double value, const Unit &unit);

    int currentVector() const override;
    Unit dataUnit() const override;
    bool loadData(QString *error = nullptr) override;
    void connectSignals() override;
    void setUnit(const Unit &unit) override;

    // The row of a stored value (no conversion) by mode: 0 exact, 1 next, 2 previous,
    // 3 nearest (the lower row on a tie); -1 when none.
    int find(double value, int mode, bool validOnly = false) const;
    // On the first row the strategy (0 all, 1 valid, 2 valid and not NA) accepts, and past
    // the last row; value() of the iterator reads through this view.
    PdmVectorValueIterator valuesBegin(int strategy) const;
    PdmVectorValueIterator valuesEnd(int strategy) const;

private:
    PdmSharedNumericIndex m_numericIndex;
};

// Tops at vector 0, bases at vector 1. The vector-numbered reads take the asked vector from
// the view's table: neither the view's current vector nor the index's own selection changes.
class PDM_EXPORT PdmWorkIntervalIndex : public PdmWorkIndex
{
public:
    static PdmSharedWorkIntervalIndex create(const PdmSharedIntervalIndex &index, int vector);

    PdmWorkIntervalIndex(const PdmSharedIntervalIndex &index, int vector);
    ~PdmWorkIntervalIndex() override;

    int numValues() const override;
    double firstValue() const override;
    double lastValue() const override;
    bool hasMeasureDatum() const override;
    bool setMeasureDatum(int kind, bool force = false) override;
    bool isVerticalDepth() const override;

    virtual double storedValueOf(int vector, int row) const;
    virtual double valueOf(int vector, int row) const;
    virtual double workMinOf(int vector) const;
    virtual double workMaxOf(int vector) const;
    virtual double firstOf(int vector) const;
    virtual double lastOf(int vector) const;
    virtual bool setUserOffset(double value, const Unit &unit);

    int vectorCount() const override;
    Unit dataUnit() const override;
    bool loadData(QString *error = nullptr) override;
    void connectSignals() override;
    void setUnit(const Unit &unit) override;

private:
    PdmSharedIntervalIndex m_intervalIndex;
};

// What the curve views share. Curves are values, not depths: no datum offset, no
// verticalisation, only units.
class PDM_EXPORT PdmConstWorkCurve : public virtual PdmConstWorkNumericObject
{
public:
    // By the curve type: numeric and multiple numeric (with dimension) as writable views,
    // scripted as a read-only one; null for text curves and any other type.
    static PdmSharedConstWorkCurve create(const PdmSharedCurve &curve, int dimension = 0);
    static PdmSharedConstWorkNumericObject createConst(const PdmSharedCurve &curve,
                                                       int dimension = 0);

    ~PdmConstWorkCurve() override;

    virtual bool hasNaValue() const = 0;
    virtual double naValue() const = 0;

    PdmSharedCurve curve() const;
    void updateSemantic() override;
    QString name() const override;
    QString description() const override;
    bool userOffset(double &value, Unit &unit) const override;
    int measureDatum() const override;
    bool isNa(int row) const override;
    bool isIndex() const override;

protected:
    explicit PdmConstWorkCurve(const PdmSharedCurve &curve);
    PdmSharedCurveGroup viewedGroup() const override;

    PdmSharedCurve m_curve;
};

class PDM_EXPORT PdmWorkCurve : public PdmWorkNumericObject, public PdmConstWorkCurve
{
public:
    // Numeric and multiple numeric curves (with dimension); null for text and scripted
    // curves, any other type and a dimension outside the curve's.
    static PdmSharedWorkCurve create(const PdmSharedCurve &curve, int dimension = 0);
    static PdmSharedWorkNumericObject createWritable(const PdmSharedCurve &curve,
                                                     int dimension = 0);

    ~PdmWorkCurve() override;

    virtual void setNaValue(bool hasNa, double naValue) = 0;
    // The stored value of row becomes the current vector's NA value.
    virtual void setNa(int row);

    void setName(const QString &name) override;
    void setDescription(const QString &description) override;
    void setSemantic(const PdmSharedSemantic &semantic) override;
    bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr) override;

protected:
    explicit PdmWorkCurve(const PdmSharedCurve &curve);
    // Semantic and group, and their signals.
    void followCurve();
};

class PDM_EXPORT PdmWorkNumericCurve : public PdmWorkCurve
{
public:
    static PdmSharedWorkNumericCurve create(const PdmSharedNumericCurve &curve);

    explicit PdmWorkNumericCurve(const PdmSharedNumericCurve &curve);
    ~PdmWorkNumericCurve() override;

    bool hasNaValue() const override;
    double naValue() const override;
    void setNaValue(bool hasNa, double naValue) override;
    void setUnit(const Unit &unit) override;
    Unit dataUnit() const override;
    bool loadData(QString *error = nullptr) override;
    void connectSignals() override;

private:
    PdmSharedNumericCurve m_numericCurve;
};

// One dimension of a multiple numeric curve at a time; the view's vectors are the dimensions.
class PDM_EXPORT PdmWorkMultipleNumericCurve : public PdmWorkCurve
{
public:
    // Null for a dimension outside the curve's.
    static PdmSharedWorkMultipleNumericCurve create(const PdmSharedMultipleNumericCurve &curve,
                                                    int dimension);

    PdmWorkMultipleNumericCurve(const PdmSharedMultipleNumericCurve &curve, int dimension);
    ~PdmWorkMultipleNumericCurve() override;

    virtual QString dimName() const;

    int vectorCount() const override;
    bool hasNaValue() const override;
    double naValue() const override;
    void setNaValue(bool hasNa, double naValue) override;
    void setUnit(const Unit &unit) override;
    Unit dataUnit() const override;
    bool loadData(QString *error = nullptr) override;
    void connectSignals() override;

private:
    // Points every loaded dimension's entry at its vector; true when all are loaded.
    bool fillEntries();

    PdmSharedMultipleNumericCurve m_multipleCurve;
};

// A computed curve: read-only except for its unit and NA value.
class PDM_EXPORT PdmWorkScriptedCurve : public PdmConstWorkCurve
{
public:
    static PdmSharedWorkScriptedCurve create(const PdmSharedScriptedNumericCurve &curve);

    explicit PdmWorkScriptedCurve(const PdmSharedScriptedNumericCurve &curve);
    ~PdmWorkScriptedCurve() override;

    bool hasNaValue() const override;
    double naValue() const override;
    virtual void setUnit(const Unit &unit);
    virtual QString script() const;
    virtual void setNaValue(bool hasNa, double naValue);

    Unit dataUnit() const override;
    bool loadData(QString *error = nullptr) override;
    void connectSignals() override;

private:
    PdmSharedScriptedNumericCurve m_scriptedCurve;
};

#endif
