#ifndef PDMVECTOR_H
#define PDMVECTOR_H

#include "pdmExport.h"

#include "callStack.h"
#include "pdmMath.h"
#include "unit.h"
#include "unitConverter.h"

#include <QBitArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

// The NA value of numeric indexes and curves unless they are given another.
constexpr double PdmDefaultNaValue = -99999.0;

// No call-stack scope in the plain accessors (size, isEmpty, value, data, isValid, isNa, hasNa,
// naValue, invalidCount, invalidMask, min, max, updateDepth), in the per-sample edits (append,
// replace, setNa, setValid and their primitives), in the conversions of one value and in the
// iterators: callers run them in loops over whole columns, where a scope would cost more than
// the work. Operations over whole columns open one scope per call.

// The signals of every data vector and its update blocks. In Qt's meta system every vector is
// a PdmVectorBase: the templates and the numeric vector declare no meta-object of their own.
class PDM_EXPORT PdmVectorBase : public QObject
{
    Q_OBJECT

public:
    // The walks of PdmVectorIterator; the Lua API names them "all", "valid" and "valid_not_na".
    enum IterationStrategy { AllValues, ValidValues, ValidNotNaValues };

    explicit PdmVectorBase(QObject *parent = nullptr);
    ~PdmVectorBase() override;

    // Opens an update block: signals are held back until the outermost block closes.
    virtual void beginUpdate();
    // Closes one block (all of them with force); an unmatched call does nothing.
    virtual void endUpdate(bool force = false);
    // The number of open blocks; 0 means that signals are emitted at once.
    int updateDepth() const { return m_updateDepth; }

signals:
    // The values (their number, order or content) changed.
    void dataChanged();
    // The validity flags changed.
    void invalidDataChanged();

protected:
    enum PendingFlag : quint32 {
        DataPending = 0x1,
        ValidityPending = 0x2,
        LimitsStale = 0x80000000u
    };

    void reportData()
    {
        if (m_updateDepth == 0)
            emit dataChanged();
        else
            m_pendingFlags |= DataPending;
    }
    void reportValidity()
    {
        if (m_updateDepth == 0)
            emit invalidDataChanged();
        else
            m_pendingFlags |= ValidityPending;
    }

    // 0 outside update blocks.
    quint32 m_pendingFlags = 0;
    int m_updateDepth = 0;
};

template <class T> class PdmVectorIterator;

// One column of samples: values, a validity flag per sample and an optional NA value.
// Invariants: invalidCount() equals the number of set bits of the mask; the mask is empty while
// the count is 0 and otherwise has one bit per value; new samples are valid.
// Positions are not checked: callers keep 0 <= index < size() (index <= size() for insert,
// index + count <= size() for remove).
template <class T>
class PdmVector : public PdmVectorBase
{
public:
    PdmVector(bool hasNa, const T &naValue, QObject *parent = nullptr);
    // Shares the values (a Qt 6 list always allows sharing); all samples valid.
    PdmVector(const QVector<T> &values, bool hasNa, const T &naValue, QObject *parent = nullptr);
    // Shares values and mask; the copy starts outside any update block.
    PdmVector(const PdmVector<T> &other, QObject *parent = nullptr);
    ~PdmVector() override;
    // Takes the other's values, NA setting and flags, then reports data (and validity when
    // either side had invalid samples).
    PdmVector<T> &operator=(const PdmVector<T> &other);

    // Editing operations: each changes the contents through one primitive and reports.
    // Reports nothing: the holder announces a change of its NA setting itself.
    virtual void setNaValue(bool hasNa, const T &naValue);
    virtual void setData(const QVector<T> &values);
    virtual void append(const T &value);
    virtual void insert(qsizetype index, qsizetype count, const T &value);
    virtual void insert(qsizetype index, const T &value);
    virtual void remove(qsizetype index, qsizetype count);
    // The sample keeps its validity.
    virtual void replace(qsizetype index, const T &value);
    // The value at from ends at to, the ones between shift by one towards from; each sample
    // takes its validity flag along.
    virtual void move(qsizetype from, qsizetype to);
    // Writes naValue() whatever hasNa() says.
    virtual void setNa(qsizetype index);
    virtual void setValid(qsizetype index, bool valid);
    virtual void clear();

    // Primitives: change the contents and report nothing.
    virtual void rawSetNaValue(bool hasNa, const T &naValue);
    virtual void rawSetData(const QVector<T> &values);
    virtual void rawAppend(const T &value);
    // True when a flag moved (a set bit at or after index).
    virtual bool rawInsert(qsizetype index, qsizetype count, const T &value);
    // True when a removed or a moved flag was set.
    virtual bool rawRemove(qsizetype index, qsizetype count);
    virtual void rawReplace(qsizetype index, const T &value);
    // Nothing when the sample already has that validity.
    virtual void rawSetValid(qsizetype index, bool valid);
    virtual void rawClear();
    // A hook for derived vectors; the vectors themselves do not call it.
    virtual void updateHook();

    qsizetype size() const { return m_values.size(); }
    bool isEmpty() const { return m_values.isEmpty(); }
    const T &value(qsizetype index) const { return m_values.at(index); }
    const QVector<T> &data() const { return m_values; }
    bool isValid(qsizetype index) const { return m_invalidCount == 0 || !m_invalid.testBit(index); }
    // True when the vector has an NA value and the sample equals it exactly.
    bool isNa(qsizetype index) const { return m_hasNa && m_values.at(index) == m_naValue; }
    bool hasNa() const { return m_hasNa; }
    const T &naValue() const { return m_naValue; }
    qsizetype invalidCount() const { return m_invalidCount; }
    // Empty while no sample is invalid.
    const QBitArray &invalidMask() const { return m_invalid; }
    // On the first sample that the strategy admits.
    PdmVectorIterator<T> begin(IterationStrategy strategy = AllValues) const;

protected:
    // Everything the assignment copies; true when either side had invalid samples.
    bool assignContents(const PdmVector<T> &other);
    // The assignment proper, so that assigning through a base reference still takes what the
    // derived vector keeps.
    virtual void assign(const PdmVector<T> &other);

    QVector<T> m_values;
    bool m_hasNa;
    T m_naValue;
    QBitArray m_invalid;
    qsizetype m_invalidCount = 0;
};

// Walks a vector under a strategy. It keeps a pointer into the values: the vector must not
// change during the walk.
template <class T>
class PdmVectorIterator
{
public:
    PdmVectorIterator(const PdmVector<T> *vector, PdmVectorBase::IterationStrategy strategy)
        : m_vector(vector),
          m_values(vector ? vector->data().constData() : nullptr),
          m_size(vector ? vector->size() : 0),
          m_strategy(strategy)
    {
        skipRejected();
    }

    bool atEnd() const { return m_position >= m_size; }
    qsizetype position() const { return m_position; }
    const T &value() const { return m_values[m_position]; }
    bool isValid() const { return m_vector->isValid(m_position); }
    PdmVectorBase::IterationStrategy strategy() const { return m_strategy; }

    PdmVectorIterator &operator++()
    {
        ++m_position;
        skipRejected();
        return *this;
    }
    void next() { operator++(); }

private:
    void skipRejected()
    {
        if (m_strategy == PdmVectorBase::AllValues || m_position >= m_size)
            return;
        const bool anyInvalid = m_vector->invalidCount() != 0;
        const bool skipNa = m_strategy == PdmVectorBase::ValidNotNaValues && m_vector->hasNa();
        if (!anyInvalid && !skipNa)
            return;
        const T &na = m_vector->naValue();
        while (m_position < m_size) {
            if (m_vector->isValid(m_position) && !(skipNa && m_values[m_position] == na))
                return;
            ++m_position;
        }
    }

    const PdmVector<T> *m_vector;
    const T *m_values;
    qsizetype m_size;
    qsizetype m_position = 0;
    PdmVectorBase::IterationStrategy m_strategy;
};

template <class T>
PdmVectorIterator<T> PdmVector<T>::begin(IterationStrategy strategy) const
{
    return PdmVectorIterator<T>(this, strategy);
}

extern template class PDM_EXPORT PdmVector<double>;
extern template class PDM_EXPORT PdmVector<QString>;

// A numeric column: adds the storage unit, an optional work unit with converters both ways,
// and the limits of the usable samples (valid and not NA), kept up to date incrementally.
class PDM_EXPORT PdmNumericVector : public PdmVector<double>
{
public:
    PdmNumericVector(bool hasNa, double naValue, QObject *parent = nullptr);
    PdmNumericVector(const QVector<double> &values, bool hasNa, double naValue,
                     QObject *parent = nullptr);
    // Copies values, flags, limits, units and converters; no parent.
    PdmNumericVector(const PdmNumericVector &other);
    ~PdmNumericVector() override;
    PdmNumericVector &operator=(const PdmNumericVector &other);

    void endUpdate(bool force = false) override;

    void rawSetNaValue(bool hasNa, const double &naValue) override;
    void rawSetData(const QVector<double> &values) override;
    void rawAppend(const double &value) override;
    bool rawInsert(qsizetype index, qsizetype count, const double &value) override;
    bool rawRemove(qsizetype index, qsizetype count) override;
    void rawReplace(qsizetype index, const double &value) override;
    void rawSetValid(qsizetype index, bool valid) override;
    void rawClear() override;

    // The storage unit. Nothing when the symbol is the current one; else the work unit and
    // both converters are emptied. Values are not converted.
    virtual void setUnit(const Unit &unit);
    // Chooses the unit of toWorkUnit/fromWorkUnit; false when it does not convert from the
    // storage unit (values then read and write unconverted).
    virtual bool setWorkUnit(const Unit &unit);
    // x in the work unit. NA and the no-value markers (plus and minus the largest double) are
    // left as they are.
    virtual double toWorkUnit(double x) const;
    // x from the work unit to the storage unit, with the same exceptions.
    virtual double fromWorkUnit(double x) const;

    // The smallest and largest usable value; the largest double and its negative when there is
    // none. Inside an update block they may lag until the block closes. Of values given whole at
    // construction they are found at the first ask: a vector nobody asks costs no pass.
    double min() const
    {
        if (m_limitsUnknown)
            findLimits();
        return m_min;
    }
    double max() const
    {
        if (m_limitsUnknown)
            findLimits();
        return m_max;
    }
    Unit unit() const;
    // The target of the to-work converter when it converts, else the storage unit.
    Unit workUnit() const;
    // True when the usable samples ascend (neighbours almost equal count as in order).
    bool isSorted() const;
    // A full pass over the usable samples; inside an update block it waits for the block's end.
    void updateLimits();

    // A rewrite of all count values in one pass, as a pair inside an update block. The array to
    // fill: the vector's own when nothing else shares it and it holds count values (its memory
    // is already in place), else an empty one; the vector holds no values until
    // setDataAndLimits gives it the new ones.
    QVector<double> takeDataForRewrite(qsizetype count);
    // The values with their invalid samples (one bit per value, or empty when all are valid) and
    // the limits the caller computed over them as updateLimits does: no pass over the values.
    // Reports as setData and then setValid do.
    void setDataAndLimits(const QVector<double> &values, const QBitArray &invalid, double min, double max);

protected:
    void assign(const PdmVector<double> &other) override;

private:
    // Limits not found yet stay so through changes: the pass that finds them sees the values then.
    void widenLimits(double value)
    {
        if (m_limitsUnknown)
            return;
        if (value < m_min)
            m_min = value;
        if (value > m_max)
            m_max = value;
    }
    bool isLimit(double value) const { return !m_limitsUnknown && (value == m_min || value == m_max); }
    void resetLimits();
    // The pass over the values, at once, inside an update block as well.
    void passLimits();
    void findLimits() const;

    double m_min;
    double m_max;
    bool m_limitsUnknown = false;
    Unit m_unit;
    Unit m_workUnit;
    UnitConverter m_toWork;
    UnitConverter m_fromWork;
};

// Closes one update block of a vector when it goes out of scope. It does not open one: the code
// that holds it has called beginUpdate.
class PDM_EXPORT PdmVectorChangeGuard
{
public:
    explicit PdmVectorChangeGuard(PdmVectorBase *vector);
    ~PdmVectorChangeGuard();
    PdmVectorChangeGuard(const PdmVectorChangeGuard &) = delete;
    PdmVectorChangeGuard &operator=(const PdmVectorChangeGuard &) = delete;

private:
    QPointer<PdmVectorBase> m_vector;
};

// The vector class that holds samples of type T.
template <class T> struct PdmVectorOf { typedef PdmVector<T> Type; };
template <> struct PdmVectorOf<double> { typedef PdmNumericVector Type; };

// Read access to the vectors of an index or a curve. The implementing object owns the vectors
// (through its data carriers) and sets them up; every read goes to the current vector. Without
// a current vector size() is 0.
template <class T>
class PdmConstVectorInterface
{
public:
    typedef typename PdmVectorOf<T>::Type Vector;

    int vectorCount() const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::vectorCount");
        return int(m_vectors.size());
    }
    // -1 until the vectors are set up.
    int currentVectorIndex() const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::currentVectorIndex");
        return m_currentIndex;
    }

    qsizetype size() const { return m_current ? m_current->size() : 0; }
    const T &value(qsizetype index) const { return m_current->value(index); }
    bool isValid(qsizetype index) const { return m_current->isValid(index); }
    bool isNa(qsizetype index) const { return m_current->isNa(index); }
    bool hasNa() const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::hasNa");
        return m_current && m_current->hasNa();
    }
    T naValue() const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::naValue");
        return m_current ? m_current->naValue() : T();
    }
    qsizetype invalidCount() const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::invalidCount");
        return m_current ? m_current->invalidCount() : 0;
    }
    // The current vector's mask of invalid samples; empty while none is invalid.
    const QBitArray &invalidMask() const
    {
        static const QBitArray none;
        return m_current ? m_current->invalidMask() : none;
    }
    // The values of the current vector; an empty list without one.
    const QVector<T> &data() const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::data");
        static const QVector<T> none;
        return m_current ? m_current->data() : none;
    }
    PdmVectorIterator<T> begin(PdmVectorBase::IterationStrategy strategy = PdmVectorBase::AllValues) const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::begin");
        return PdmVectorIterator<T>(m_current, strategy);
    }

protected:
    PdmConstVectorInterface() = default;
    ~PdmConstVectorInterface() = default;
    PdmConstVectorInterface(const PdmConstVectorInterface &) = default;
    PdmConstVectorInterface &operator=(const PdmConstVectorInterface &) = default;

    // The first vector becomes the current one; an empty list leaves none.
    void setVectors(const QList<Vector *> &vectors)
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::setVectors");
        m_vectors = vectors;
        setCurrentVectorIndex(vectors.isEmpty() ? -1 : 0);
    }
    // False (and no current vector) for a position outside the vectors.
    bool setCurrentVectorIndex(int position)
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::setCurrentVectorIndex");
        if (position < 0 || position >= m_vectors.size()) {
            m_currentIndex = -1;
            m_current = nullptr;
            return false;
        }
        m_currentIndex = position;
        m_current = m_vectors.at(position);
        return true;
    }
    Vector *currentVector() const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::currentVector");
        return m_current;
    }
    Vector *vectorAt(int position) const
    {
        CALL_STACK_SCOPE("PdmConstVectorInterface::vectorAt");
        return position >= 0 && position < m_vectors.size() ? m_vectors.at(position) : nullptr;
    }

    QList<Vector *> m_vectors;
    Vector *m_current = nullptr;
    int m_currentIndex = -1;
};

// Read and write access to the current vector. Writes without a current vector do nothing.
template <class T>
class PdmVectorInterface : public PdmConstVectorInterface<T>
{
public:
    // Forwards to the vector's move; kinds with several parallel vectors move every one.
    virtual void move(qsizetype from, qsizetype to)
    {
        CALL_STACK_SCOPE("PdmVectorInterface::move");
        if (this->m_current)
            this->m_current->move(from, to);
    }

    void beginUpdate()
    {
        CALL_STACK_SCOPE("PdmVectorInterface::beginUpdate");
        if (this->m_current)
            this->m_current->beginUpdate();
    }
    void endUpdate(bool force = false)
    {
        CALL_STACK_SCOPE("PdmVectorInterface::endUpdate");
        if (this->m_current)
            this->m_current->endUpdate(force);
    }
    void setNaValue(bool hasNa, const T &naValue)
    {
        CALL_STACK_SCOPE("PdmVectorInterface::setNaValue");
        if (this->m_current)
            this->m_current->setNaValue(hasNa, naValue);
    }
    void setData(const QVector<T> &values)
    {
        CALL_STACK_SCOPE("PdmVectorInterface::setData");
        if (this->m_current)
            this->m_current->setData(values);
    }
    void append(const T &value)
    {
        if (this->m_current)
            this->m_current->append(value);
    }
    void insert(qsizetype index, qsizetype count, const T &value)
    {
        CALL_STACK_SCOPE("PdmVectorInterface::insert");
        if (this->m_current)
            this->m_current->insert(index, count, value);
    }
    void insert(qsizetype index, const T &value)
    {
        CALL_STACK_SCOPE("PdmVectorInterface::insert");
        if (this->m_current)
            this->m_current->insert(index, value);
    }
    void remove(qsizetype index, qsizetype count)
    {
        CALL_STACK_SCOPE("PdmVectorInterface::remove");
        if (this->m_current)
            this->m_current->remove(index, count);
    }
    void replace(qsizetype index, const T &value)
    {
        if (this->m_current)
            this->m_current->replace(index, value);
    }
    void setNa(qsizetype index)
    {
        if (this->m_current)
            this->m_current->setNa(index);
    }
    void setValid(qsizetype index, bool valid)
    {
        if (this->m_current)
            this->m_current->setValid(index, valid);
    }
    void clear()
    {
        CALL_STACK_SCOPE("PdmVectorInterface::clear");
        if (this->m_current)
            this->m_current->clear();
    }

protected:
    PdmVectorInterface() = default;
    virtual ~PdmVectorInterface() = default;
    PdmVectorInterface(const PdmVectorInterface &) = default;
    PdmVectorInterface &operator=(const PdmVectorInterface &) = default;
};

typedef PdmVectorInterface<QString> PdmTextVectorInterface;

// Numeric read and write access: numeric indexes, interval indexes, numeric and multiple curves.
class PDM_EXPORT PdmNumericVectorInterface : public PdmVectorInterface<double>
{
public:
    // Forwards to the current vector; false without one.
    virtual bool setWorkUnit(const Unit &unit);
    // The value at index through the current vector's toWorkUnit.
    virtual double workValue(qsizetype index) const;

    double min() const;
    double max() const;
    Unit unit() const;
    Unit workUnit() const;
    bool isSorted() const;
    double toWorkUnit(double x) const;
    double fromWorkUnit(double x) const;

protected:
    PdmNumericVectorInterface() = default;
    ~PdmNumericVectorInterface() override = default;
    PdmNumericVectorInterface(const PdmNumericVectorInterface &) = default;
    PdmNumericVectorInterface &operator=(const PdmNumericVectorInterface &) = default;
};

// Read-only numeric access: the sequential index and the scripted curve.
class PDM_EXPORT PdmConstNumericVectorInterface : public PdmConstVectorInterface<double>
{
public:
    double min() const;
    double max() const;
    Unit unit() const;
    Unit workUnit() const;
    bool isSorted() const;
    // The value at index through the current vector's toWorkUnit.
    double workValue(qsizetype index) const;
    double toWorkUnit(double x) const;

protected:
    PdmConstNumericVectorInterface() = default;
    ~PdmConstNumericVectorInterface() = default;
    PdmConstNumericVectorInterface(const PdmConstNumericVectorInterface &) = default;
    PdmConstNumericVectorInterface &operator=(const PdmConstNumericVectorInterface &) = default;
};

// Objects are asked for their vectors through qobject_cast by these identifiers; each kind
// answers only its own (a numeric curve is not a PdmConstNumericVectorInterface).
Q_DECLARE_INTERFACE(PdmNumericVectorInterface, "PdmNumericVectorInterface")
Q_DECLARE_INTERFACE(PdmTextVectorInterface, "PdmTextVectorInterface")
Q_DECLARE_INTERFACE(PdmConstNumericVectorInterface, "PdmConstNumericVectorInterface")

#endif
