/*
 * Records a source type, user, date, modified flag and a handle to a father origin, which lets
 * origins form a chain. Each setter ignores a value equal to the stored one; otherwise it stores
 * the value first and then calls setChanged() with its own bit, so slots read the new value.
 */
#include "pdmOrigin.h"

#include "callStack.h"
#include "platformUtils.h"

// Stamps the origin with the current user and the present time.
PdmOrigin::PdmOrigin(PdmId id)
    : PdmBaseObject(id), m_user(currentUserName()), m_date(QDateTime::currentDateTime())
{
    CALL_STACK_SCOPE("PdmOrigin::PdmOrigin");
}

// Takes the given values as they are and raises none of the field bits, so with a non-null id the
// origin starts clean.
PdmOrigin::PdmOrigin(PdmId id, int srcType, const QString &user, const QDateTime &date,
                     bool modified)
    : PdmBaseObject(id), m_srcType(srcType), m_user(user), m_date(date), m_modified(modified)
{
    CALL_STACK_SCOPE("PdmOrigin::PdmOrigin");
}

PdmOrigin::~PdmOrigin()
{
    CALL_STACK_SCOPE("PdmOrigin::~PdmOrigin");
}

int PdmOrigin::srcType() const
{
    CALL_STACK_SCOPE("PdmOrigin::srcType");
    return m_srcType;
}

QString PdmOrigin::user() const
{
    CALL_STACK_SCOPE("PdmOrigin::user");
    return m_user;
}

QDateTime PdmOrigin::date() const
{
    CALL_STACK_SCOPE("PdmOrigin::date");
    return m_date;
}

bool PdmOrigin::modified() const
{
    CALL_STACK_SCOPE("PdmOrigin::modified");
    return m_modified;
}

const PdmHandle<PdmOrigin> &PdmOrigin::father() const
{
    CALL_STACK_SCOPE("PdmOrigin::father");
    return m_father;
}

void PdmOrigin::setSrcType(int srcType)
{
    CALL_STACK_SCOPE("PdmOrigin::setSrcType");
    if (srcType == m_srcType)
        return;
    m_srcType = srcType;
    setChanged(SrcTypeBit);
}

void PdmOrigin::setUser(const QString &user)
{
    CALL_STACK_SCOPE("PdmOrigin::setUser");
    if (user == m_user)
        return;
    m_user = user;
    setChanged(UserBit);
}

void PdmOrigin::setDate(const QDateTime &date)
{
    CALL_STACK_SCOPE("PdmOrigin::setDate");
    // QDateTime compares moments, so 12:00 UTC and 14:00 at UTC+2 are equal and the stored form
    // stays.
    if (date == m_date)
        return;
    m_date = date;
    setChanged(DateBit);
}

void PdmOrigin::setModified(bool modified)
{
    CALL_STACK_SCOPE("PdmOrigin::setModified");
    if (modified == m_modified)
        return;
    m_modified = modified;
    setChanged(ModifiedBit);
}

void PdmOrigin::setFather(const PdmHandle<PdmOrigin> &father)
{
    CALL_STACK_SCOPE("PdmOrigin::setFather");
    // Compared by id, without loading either origin's fields.
    if (father.id() == m_father.id())
        return;
    // The assignment drops the old handle's change tracker and takes no tracker along.
    m_father = father;
    setChanged(FatherBit);
}
