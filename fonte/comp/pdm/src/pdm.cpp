/*
 * Converts object ids to text, lists and stream data and back, and hands out temporary ids.
 * Temporary ids count down from PdmFirstTemporaryId, and one shared counter marks the border: an
 * id at or below it counts as persistent, an id above it has been taken. Single ids, lists and
 * QDataStream input all parse through PdmId::fromString, so bad text ends as the default PdmId in
 * each of them.
 */
#include "pdm.h"

#include "callStack.h"

#include <QDataStream>
#include <QMetaType>
#include <QStringList>

namespace {
// The temporary id counter: process-wide, GUI thread only, neither atomic nor locked.
quint32 pdmTemporaryIdCounterValue = PdmFirstTemporaryId;
}

size_t qHash(PdmId id, size_t seed) noexcept
{
    return qHash(id.value(), seed);
}

bool PdmId::isPersistent() const
{
    CALL_STACK_SCOPE("PdmId::isPersistent");
    return m_value <= pdmTemporaryIdCounterValue;
}

QString PdmId::toString() const
{
    CALL_STACK_SCOPE("PdmId::toString");
    return QString::number(m_value);
}

PdmId PdmId::fromString(const QString &text)
{
    CALL_STACK_SCOPE("PdmId::fromString");
    bool ok = false;
    // QString::toUInt also takes a leading '+' and surrounding blanks; only digits form an id.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return PdmId();
    }
    // Empty text and a number too large for uint, such as 4294967296, make toUInt fail and give
    // the default id; 007 reads as 7.
    const uint value = text.toUInt(&ok, 10);
    return ok ? PdmId(value) : PdmId();
}

QString PdmIdListToString(const PdmIdList &ids)
{
    CALL_STACK_SCOPE("PdmIdListToString");
    QStringList parts;
    parts.reserve(ids.size());
    for (const PdmId id : ids)
        parts.append(id.toString());
    return parts.join(QLatin1Char(';'));
}

PdmIdList PdmIdListFromString(const QString &text)
{
    CALL_STACK_SCOPE("PdmIdListFromString");
    PdmIdList ids;
    if (text.isEmpty())
        return ids;
    // Empty parts keep their place: 5;;7 gives three entries, the middle one a default id.
    const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    ids.reserve(parts.size());
    for (const QString &part : parts)
        ids.append(PdmId::fromString(part));
    return ids;
}

QDataStream &operator<<(QDataStream &stream, const PdmId &id)
{
    CALL_STACK_SCOPE("operator<<(QDataStream,PdmId)");
    stream << id.toString();
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PdmId &id)
{
    CALL_STACK_SCOPE("operator>>(QDataStream,PdmId)");
    QString text;
    stream >> text;
    id = PdmId::fromString(text);
    return stream;
}

PdmId PdmTemporaryIdCounter()
{
    CALL_STACK_SCOPE("PdmTemporaryIdCounter");
    return PdmId(pdmTemporaryIdCounterValue);
}

PdmId PdmTakeTemporaryId()
{
    CALL_STACK_SCOPE("PdmTakeTemporaryId");
    const PdmId id(pdmTemporaryIdCounterValue);
    // Lowered only after the id is built: with N taken the counter is N - 1, so N tests as not
    // persistent.
    --pdmTemporaryIdCounterValue;
    return id;
}

// Ids taken before the reset test as persistent again afterwards, so none of them may still be in
// use.
void PdmResetTemporaryIdCounter()
{
    CALL_STACK_SCOPE("PdmResetTemporaryIdCounter");
    pdmTemporaryIdCounterValue = PdmFirstTemporaryId;
}

bool PdmIsPersistentId(PdmId id)
{
    CALL_STACK_SCOPE("PdmIsPersistentId");
    return id.value() <= pdmTemporaryIdCounterValue;
}

void PdmRegisterIdMetaType()
{
    CALL_STACK_SCOPE("PdmRegisterIdMetaType");
    // Q_DECLARE_METATYPE names the type "PdmId" and takes the stream operators declared
    // with it; registering makes the name known to QMetaType::fromName (QVariant streams).
    const QMetaType type = QMetaType::fromType<PdmId>();
    type.id();
    const QByteArray name("PdmId");
    if (QByteArray(type.name()) != name && !QMetaType::fromName(name).isValid())
        QMetaType::registerNormalizedTypedef(name, type);
}

ZORNA_DEFINE_METATYPE(PdmId)
