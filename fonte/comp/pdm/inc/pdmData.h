#ifndef PDMDATA_H
#define PDMDATA_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmObject.h"
#include "pdmVector.h"

#include <QPointer>
#include <QString>
#include <QVector>

// Base of the persistent data carriers: a base object that owns one data vector and turns the
// vector's two signals into its own state bits, so that every change of the values or of their
// validity reaches the model as objectChanged().
class PDM_EXPORT PdmData : public PdmBaseObject
{
    Q_OBJECT

public:
    // Fixed by the concrete class.
    enum DataType : qint32 { NumericDataType = 0, TextDataType = 1 };
    // A direct base object uses 0x4 and 0x8 for its own properties.
    enum DataStateBit : quint32 { VectorDataChangedBit = 0x4, VectorInvalidDataChangedBit = 0x8 };

    ~PdmData() override;

    qint32 dataType() const;
    // The curve or index whose values these are; null when none has taken them or it is gone.
    PdmBaseObject *owner() const;
    void setOwner(PdmBaseObject *owner);
    // The owned vector, seen as the base of every vector.
    virtual PdmVectorBase *vectorBase() = 0;

protected:
    PdmData(qint32 dataType, PdmId id);
    // Relays the vector's dataChanged() and invalidDataChanged(); the concrete class calls it
    // once, from its constructor.
    void connectVector(PdmVectorBase *vector);

private slots:
    void vectorDataChanged();
    void vectorInvalidDataChanged();

private:
    qint32 m_dataType;
    QPointer<PdmBaseObject> m_owner;
};

// The values of a numeric index, of an interval index's tops or bases, of a numeric curve or
// of one dimension of a multiple curve.
class PDM_EXPORT PdmNumericData : public PdmData
{
    Q_OBJECT

public:
    // An empty vector with these NA settings.
    PdmNumericData(bool hasNa, double naValue, PdmId id = PdmId());
    // A vector sharing the values.
    PdmNumericData(const QVector<double> &values, bool hasNa, double naValue, PdmId id = PdmId());
    ~PdmNumericData() override;

    PdmNumericVector *vector();
    const PdmNumericVector *vector() const;
    PdmVectorBase *vectorBase() override;

private:
    PdmNumericVector m_vector;
};

// The values of a text curve.
class PDM_EXPORT PdmTextData : public PdmData
{
    Q_OBJECT

public:
    // An empty vector with these NA settings.
    PdmTextData(bool hasNa, const QString &naValue, PdmId id = PdmId());
    ~PdmTextData() override;

    PdmVector<QString> *vector();
    const PdmVector<QString> *vector() const;
    PdmVectorBase *vectorBase() override;

private:
    PdmVector<QString> m_vector;
};

#endif
