#ifndef PDMWORKOBJECT_H
#define PDMWORKOBJECT_H

#include "pdm.h"
#include "pdmData.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitConverter.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class PdmConstWorkNumericObject;

// Lets a work view (a plain class) take part in Qt connections. It belongs to the view and
// calls back into it; the view detaches it before it goes away.
class QObjectDelegate : public QObject
{
    Q_OBJECT

public:
    explicit QObjectDelegate(PdmConstWorkNumericObject *view);
    ~QObjectDelegate() override;
    void detach();

signals:
    void workDatumChanged();

public slots:
    void updateOffset();
    // Rebuilds the converters, then the offset (it is kept in the work unit).
    bool updateUnit();
    void updateGroup();
    void updateWell();
    void updateSemantic();

private:
    PdmConstWorkNumericObject *m_view;
};

// A read-only view of the values of an index or a curve in a unit and a depth datum of the
// reader's own. The view keeps its own cursor over the viewed vectors and its own converters:
// it never changes the work unit or the current vector of the viewed object, so other readers
// of the same object see it unchanged.
class PdmConstWorkNumericObject : public PdmConstVectorInterface<double>
{
public:
    virtual ~PdmConstWorkNumericObject();
    PdmConstWorkNumericObject(const PdmConstWorkNumericObject &) = delete;
    PdmConstWorkNumericObject &operator=(const PdmConstWorkNumericObject &) = delete;

    // loadData, then updateOffset; the load result.
    virtual bool load(QString *error = nullptr);
    virtual void updateGroup();
    // Re-reads the group's well; with refresh, the offset as well.
    virtual void updateWell(bool refresh);
    virtual void updateSemantic() = 0;
    virtual int currentVectorNumber() const;
    virtual int vectorCount() const;
    virtual PdmSharedObject object() const;
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    virtual PdmSharedSemantic semantic() const;
    virtual PdmSharedCurveGroup group() const;
    virtual PdmSharedIndex index() const;
    virtual bool hasValidValues() const;
    virtual bool isSorted() const;
    // In the storage unit; the NA value (or 0 without one) when no value is usable.
    virtual double minimum() const;
    virtual double maximum() const;
    virtual Unit unit() const;
    virtual bool canShowVertical() const;
    virtual bool setWorkDatum(const PdmDepthVisualizationMode &mode, bool force = false);
    PdmDepthVisualizationMode workDatum() const;
    virtual bool setWorkUnit(const Unit &unit);
    virtual Unit workUnit() const;
    virtual double workValue(int row) const;
    virtual double workMinimum() const;
    virtual double workMaximum() const;
    virtual double workFirstValue() const;
    virtual double workLastValue() const;
    virtual double fromWorkUnit(double value) const;
    virtual double toWorkUnit(double value) const;
    // Along the well's trajectory. Until trajectories are computed both return the value
    // unchanged and say so in message.
    virtual double verticalToMeasured(double value, QString *message) const;
    virtual double measuredToVertical(double value, QString *message) const;
    // NA values and the no-value markers pass unchanged.
    virtual double toWork(double value) const;
    virtual double fromWork(double value) const;
    virtual bool userOffset(double *offset, Unit *unit) const = 0;
    virtual int measureDatum() const;
    virtual void updateOffset();
    virtual bool updateUnit();
    virtual bool isNa(int row) const;
    virtual bool refersToSame(const PdmConstWorkNumericObject &other) const;
    virtual bool isIndex() const;
    virtual bool loadData(QString *error = nullptr) = 0;
    virtual double datumOffset() const;
    virtual void setDatumOffset(double offset);
    virtual void connectViewed() = 0;

    PdmSharedWell well() const;
    QObjectDelegate *relay() const;

protected:
    PdmConstWorkNumericObject();
    // The most derived class calls it from its constructor (the base is virtual).
    void setViewedObject(const PdmSharedObject &object);
    // The group and the semantic as the viewed object has them now.
    virtual PdmSharedCurveGroup viewedGroup() const = 0;
    // Points the cursor at the carriers' vectors, keeping the current position when it stays
    // in range.
    void setCarriers(const QList<PdmSharedNumericData> &carriers);
    // The factories' last step: loads, connects and applies group, well, semantic and unit.
    bool initialise(QString *error);
    // The unit the offset is expressed in: the work unit when it converts, else the storage
    // unit.
    Unit offsetUnit() const;
    // The current vector's value for a row or its limits, with the fallbacks of minimum.
    double storedValue(int row) const;
    double fallbackValue() const;
    bool passesUnchanged(double value) const;

    PdmSharedObject m_object;
    QSharedPointer<QObjectDelegate> m_relay;
    PdmSharedCurveGroup m_group;
    PdmSharedWell m_well;
    PdmSharedSemantic m_semantic;
    QList<PdmSharedNumericData> m_carriers;
    double m_datumOffset = 0.0;
    PdmDepthVisualizationMode m_workDatum;
    Unit m_workUnit;
    UnitConverter m_toWork;
    UnitConverter m_fromWork;
    QMetaObject::Connection m_groupConnection;
    QMetaObject::Connection m_wellConnection;
};

// The writable view: edits go to the viewed vector, the ...Work forms take values as shown.
class PdmWorkNumericObject : public virtual PdmConstWorkNumericObject
{
public:
    ~PdmWorkNumericObject() override;

    virtual void beginUpdate();
    virtual void endUpdate();
    virtual void setName(const QString &name) = 0;
    virtual void setDescription(const QString &description) = 0;
    virtual void setSemantic(const PdmSharedSemantic &semantic, bool fromStorage = false) = 0;
    virtual bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr) = 0;
    virtual void setUnit(const Unit &unit) = 0;
    virtual void append(double value);
    virtual void insert(int index, int count, double value);
    virtual void insert(int index, double value);
    virtual void replace(int index, double value);
    virtual void remove(int index, int count);
    virtual void clear();
    virtual void setValid(int index, bool valid);
    virtual void appendWork(double value);
    virtual void insertWork(int index, int count, double value);
    virtual void insertWork(int index, double value);
    virtual void replaceWork(int index, double value);

protected:
    PdmWorkNumericObject() = default;
};

// The view of an index.
class PdmWorkIndex : public PdmWorkNumericObject
{
public:
    // A numeric or interval view over the index, loaded and connected; null for a sequential
    // index or when the values cannot be loaded (then with the load error).
    static PdmSharedWorkIndex create(const PdmSharedIndex &index, QString *error = nullptr);

    ~PdmWorkIndex() override;

    void setName(const QString &name) override;
    void setDescription(const QString &description) override;
    void setSemantic(const PdmSharedSemantic &semantic, bool fromStorage = false) override;
    bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr) override;

    virtual int numValues() const = 0;
    virtual double firstValue() const = 0;
    virtual double lastValue() const = 0;
    virtual int kind() const;
    virtual bool hasMeasureDatum() const = 0;
    virtual bool setMeasureDatum(int kind, bool force = false) = 0;
    virtual bool isVerticalDepth() const = 0;
    virtual bool setUserOffset(double offset, const Unit &unit) = 0;

    void updateSemantic() override;
    QString name() const override;
    QString description() const override;
    PdmSharedIndex index() const override;
    bool canShowVertical() const override;
    bool isIndex() const override;

protected:
    PdmWorkIndex() = default;
    PdmSharedCurveGroup viewedGroup() const override;

    PdmSharedIndex m_index;
};

class PdmWorkNumericIndex : public PdmWorkIndex
{
public:
    explicit PdmWorkNumericIndex(const PdmSharedNumericIndex &index);
    ~PdmWorkNumericIndex() override;

    void setUnit(const Unit &unit) override;
    int numValues() const override;
    double firstValue() const override;
    double lastValue() const override;
    bool hasMeasureDatum() const override;
    bool setMeasureDatum(int kind, bool force = false) override;
    bool isVerticalDepth() const override;
    bool setUserOffset(double offset, const Unit &unit) override;

    int currentVectorNumber() const override;
    Unit unit() const override;
    bool userOffset(double *offset, Unit *unit) const override;
    int measureDatum() const override;
    bool loadData(QString *error = nullptr) override;
    void connectViewed() override;

private:
    PdmSharedNumericIndex m_numericIndex;
    bool m_connected = false;
};

// Tops at vector 0, bases at vector 1. The vector-numbered reads select the vector in the
// view's own cursor and leave it selected there; the index's cursor is not touched.
class PdmWorkIntervalIndex : public PdmWorkIndex
{
public:
    explicit PdmWorkIntervalIndex(const PdmSharedIntervalIndex &index);
    ~PdmWorkIntervalIndex() override;

    void setUnit(const Unit &unit) override;
    int numValues() const override;
    double firstValue() const override;
    double lastValue() const override;
    bool hasMeasureDatum() const override;
    bool setMeasureDatum(int kind, bool force = false) override;
    bool isVerticalDepth() const override;
    bool setUserOffset(double offset, const Unit &unit) override;

    double vectorValue(int i, int row);
    double vectorWorkValue(int i, int row);
    double vectorWorkMinimum(int i);
    double vectorWorkMaximum(int i);
    double vectorWorkFirstValue(int i);
    double vectorWorkLastValue(int i);
    // Makes vector i (0 tops, 1 bases) the view's current one; false outside.
    bool selectVector(int i);

    int vectorCount() const override;
    Unit unit() const override;
    bool userOffset(double *offset, Unit *unit) const override;
    int measureDatum() const override;
    bool loadData(QString *error = nullptr) override;
    void connectViewed() override;

private:
    PdmSharedIntervalIndex m_intervalIndex;
    bool m_connected = false;
};

// What the curve views share: name, description and semantic of the curve, NA of the viewed
// vector. Curves carry no datum of their own: the work datum stays "as measured".
class PdmConstWorkCurve : public virtual PdmConstWorkNumericObject
{
public:
    ~PdmConstWorkCurve() override;

    PdmSharedCurve curve() const;
    void updateSemantic() override;
    QString name() const override;
    QString description() const override;
    bool userOffset(double *offset, Unit *unit) const override;
    bool isNa(int row) const override;

protected:
    PdmConstWorkCurve() = default;
    PdmSharedCurveGroup viewedGroup() const override;

    PdmSharedCurve m_curve;
};

class PdmWorkCurve;
typedef QSharedPointer<PdmWorkCurve> PdmSharedWorkCurve;

class PdmWorkCurve : public PdmWorkNumericObject, public PdmConstWorkCurve
{
public:
    // A view of a numeric curve, or of dimension of a multiple numeric curve; null for the other
    // kinds, a dimension out of range or values that cannot be loaded (then with the error).
    static PdmSharedWorkCurve create(const PdmSharedCurve &curve, int dimension = 0,
                                     QString *error = nullptr);

    ~PdmWorkCurve() override;

    void setName(const QString &name) override;
    void setDescription(const QString &description) override;
    void setSemantic(const PdmSharedSemantic &semantic, bool fromStorage = false) override;
    bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr) override;

protected:
    PdmWorkCurve() = default;
};

class PdmWorkNumericCurve : public PdmWorkCurve
{
public:
    explicit PdmWorkNumericCurve(const PdmSharedNumericCurve &curve);
    ~PdmWorkNumericCurve() override;

    void setUnit(const Unit &unit) override;
    Unit unit() const override;
    bool loadData(QString *error = nullptr) override;
    void connectViewed() override;

private:
    PdmSharedNumericCurve m_numericCurve;
    bool m_connected = false;
};

// One dimension of a multiple numeric curve.
class PdmWorkMultipleNumericCurve : public PdmWorkCurve
{
public:
    PdmWorkMultipleNumericCurve(const PdmSharedMultipleNumericCurve &curve, int dimension);
    ~PdmWorkMultipleNumericCurve() override;

    int dimension() const;
    void setUnit(const Unit &unit) override;
    Unit unit() const override;
    int currentVectorNumber() const override;
    bool loadData(QString *error = nullptr) override;
    void connectViewed() override;

private:
    PdmSharedMultipleNumericCurve m_multipleCurve;
    int m_dimension;
    bool m_connected = false;
};

#endif
