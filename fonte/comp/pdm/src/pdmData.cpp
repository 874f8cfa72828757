/*
 * Wraps a column of numbers or of text in a PDM object, so that a change of the values becomes a
 * change of the object's state. The numeric and the text class each hold their vector as a member
 * and pass it to connectVector() in the constructor; from then on its two signals end in
 * setChanged(), each with a bit of its own. The owner is a back link, which the data manager
 * follows upwards when it gathers what a save has to reach.
 */
#include "pdmData.h"

#include "callStack.h"

PdmData::PdmData(qint32 dataType, PdmId id) : PdmBaseObject(id), m_dataType(dataType)
{
    CALL_STACK_SCOPE("PdmData::PdmData");
}

PdmData::~PdmData()
{
    CALL_STACK_SCOPE("PdmData::~PdmData");
}

qint32 PdmData::dataType() const
{
    CALL_STACK_SCOPE("PdmData::dataType");
    return m_dataType;
}

PdmBaseObject *PdmData::owner() const
{
    CALL_STACK_SCOPE("PdmData::owner");
    return m_owner.data();
}

void PdmData::setOwner(PdmBaseObject *owner)
{
    CALL_STACK_SCOPE("PdmData::setOwner");
    m_owner = owner;
}

void PdmData::connectVector(PdmVectorBase *vector)
{
    CALL_STACK_SCOPE("PdmData::connectVector");
    connect(vector, &PdmVectorBase::dataChanged, this, &PdmData::vectorDataChanged);
    connect(vector, &PdmVectorBase::invalidDataChanged, this, &PdmData::vectorInvalidDataChanged);
}

void PdmData::vectorDataChanged()
{
    CALL_STACK_SCOPE("PdmData::vectorDataChanged");
    setChanged(VectorDataChangedBit);
}

void PdmData::vectorInvalidDataChanged()
{
    CALL_STACK_SCOPE("PdmData::vectorInvalidDataChanged");
    setChanged(VectorInvalidDataChangedBit);
}

PdmNumericData::PdmNumericData(bool hasNa, double naValue, PdmId id)
    : PdmData(NumericDataType, id), m_vector(hasNa, naValue, this)
{
    CALL_STACK_SCOPE("PdmNumericData::PdmNumericData");
    // Left to the body because the base constructor runs before m_vector exists.
    connectVector(&m_vector);
}

PdmNumericData::PdmNumericData(const QVector<double> &values, bool hasNa, double naValue,
                               PdmId id)
    : PdmData(NumericDataType, id), m_vector(values, hasNa, naValue, this)
{
    CALL_STACK_SCOPE("PdmNumericData::PdmNumericData");
    // The initial values are in the vector before this connection is made, so filling it sets no
    // VectorDataChangedBit.
    connectVector(&m_vector);
}

PdmNumericData::~PdmNumericData()
{
    CALL_STACK_SCOPE("PdmNumericData::~PdmNumericData");
}

PdmNumericVector *PdmNumericData::vector()
{
    CALL_STACK_SCOPE("PdmNumericData::vector");
    return &m_vector;
}

const PdmNumericVector *PdmNumericData::vector() const
{
    CALL_STACK_SCOPE("PdmNumericData::vector");
    return &m_vector;
}

// Gives the same vector as vector(), for callers that do not know the element type.
PdmVectorBase *PdmNumericData::vectorBase()
{
    CALL_STACK_SCOPE("PdmNumericData::vectorBase");
    return &m_vector;
}

PdmTextData::PdmTextData(bool hasNa, const QString &naValue, PdmId id)
    : PdmData(TextDataType, id), m_vector(hasNa, naValue, this)
{
    CALL_STACK_SCOPE("PdmTextData::PdmTextData");
    connectVector(&m_vector);
}

PdmTextData::~PdmTextData()
{
    CALL_STACK_SCOPE("PdmTextData::~PdmTextData");
}

PdmVector<QString> *PdmTextData::vector()
{
    CALL_STACK_SCOPE("PdmTextData::vector");
    return &m_vector;
}

const PdmVector<QString> *PdmTextData::vector() const
{
    CALL_STACK_SCOPE("PdmTextData::vector");
    return &m_vector;
}

PdmVectorBase *PdmTextData::vectorBase()
{
    CALL_STACK_SCOPE("PdmTextData::vectorBase");
    return &m_vector;
}
