#ifndef PDM_H
#define PDM_H

#include "pdmExport.h"
#include "platformMetaType.h"

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class QDataStream;

// Identity of a model object. A thin strong type over quint32 so that the meta-type "PdmId"
// has its own stream form (decimal text) instead of being an alias of uint.
class PDM_EXPORT PdmId
{
public:
    constexpr PdmId() noexcept : m_value(0) {}
    constexpr PdmId(quint32 value) noexcept : m_value(value) {}
    constexpr operator quint32() const noexcept { return m_value; }

    constexpr quint32 value() const noexcept { return m_value; }
    constexpr bool isNull() const noexcept { return m_value == 0; }
    // Persistent ids lie at or below the temporary id counter; the others are temporary.
    bool isPersistent() const;
    bool isTemporary() const { return !isPersistent(); }

    // Unsigned decimal text.
    QString toString() const;
    // An unsigned base-10 number; any other text gives 0.
    static PdmId fromString(const QString &text);

private:
    quint32 m_value;
};

typedef QList<PdmId> PdmIdList;

// Marks a working copy that is never registered (and an attribute without semantic reference).
constexpr quint32 PdmWorkingCopyId = 0xFFFFFFFFu;
// The first temporary id handed out after start-up.
constexpr quint32 PdmFirstTemporaryId = 0xFFFFFFFEu;

// Out of line: the call's overload resolution among Qt's qHash functions cost every file
// including the model's headers 8 ms.
PDM_EXPORT size_t qHash(PdmId id, size_t seed = 0) noexcept;

// Ids joined with ";" (no trailing separator); an empty list gives an empty text.
PDM_EXPORT QString PdmIdListToString(const PdmIdList &ids);
// Split at ";" keeping empty parts (each giving 0); an empty text gives an empty list.
PDM_EXPORT PdmIdList PdmIdListFromString(const QString &text);

// Stream form: the decimal text as a QString.
PDM_EXPORT QDataStream &operator<<(QDataStream &stream, const PdmId &id);
PDM_EXPORT QDataStream &operator>>(QDataStream &stream, PdmId &id);

// The temporary id counter: one process-wide variable, starting at 0xFFFFFFFE and counting
// down. GUI thread only.
PDM_EXPORT PdmId PdmTemporaryIdCounter();
// Returns the counter's current value as a new temporary id and lowers the counter by one.
PDM_EXPORT PdmId PdmTakeTemporaryId();
// Puts the counter back to its start value (tests, program start).
PDM_EXPORT void PdmResetTemporaryIdCounter();
// id <= temporary id counter.
PDM_EXPORT bool PdmIsPersistentId(PdmId id);

// Registers "PdmId" with the meta-type system (stream operators included).
PDM_EXPORT void PdmRegisterIdMetaType();

ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmId)
// Model kinds, so that pointer and handle types can be named before their classes exist.
class PdmBaseObject;
class PdmObject;
class PdmProject;
class PdmWell;
class PdmCurveGroup;
class PdmCurve;
class PdmNumericCurve;
class PdmTextCurve;
class PdmScriptedNumericCurve;
class PdmMultipleNumericCurve;
class PdmIndex;
class PdmNumericIndex;
class PdmSequentialIndex;
class PdmIntervalIndex;
class PdmSemantic;
class PdmAttribute;
class PdmAttributeGroup;
class PdmSection;
class PdmZone;
class PdmOrigin;
class PdmData;
class PdmNumericData;
class PdmTextData;
class PdmGroupIndexRef;
class PdmMarker;
class PdmMarkerBaseObject;
class PdmWorkIndex;
class PdmDataManager;

typedef QSharedPointer<PdmBaseObject> PdmSharedBaseObject;
typedef QSharedPointer<PdmObject> PdmSharedObject;
typedef QSharedPointer<PdmProject> PdmSharedProject;
typedef QSharedPointer<PdmWell> PdmSharedWell;
typedef QSharedPointer<PdmCurveGroup> PdmSharedCurveGroup;
typedef QSharedPointer<PdmCurve> PdmSharedCurve;
typedef QSharedPointer<PdmNumericCurve> PdmSharedNumericCurve;
typedef QSharedPointer<PdmTextCurve> PdmSharedTextCurve;
typedef QSharedPointer<PdmScriptedNumericCurve> PdmSharedScriptedNumericCurve;
typedef QSharedPointer<PdmMultipleNumericCurve> PdmSharedMultipleNumericCurve;
typedef QSharedPointer<PdmIndex> PdmSharedIndex;
typedef QSharedPointer<PdmNumericIndex> PdmSharedNumericIndex;
typedef QSharedPointer<PdmSequentialIndex> PdmSharedSequentialIndex;
typedef QSharedPointer<PdmIntervalIndex> PdmSharedIntervalIndex;
typedef QSharedPointer<PdmSemantic> PdmSharedSemantic;
typedef QSharedPointer<PdmAttribute> PdmSharedAttribute;
typedef QSharedPointer<PdmAttributeGroup> PdmSharedAttributeGroup;
typedef QSharedPointer<PdmSection> PdmSharedSection;
typedef QSharedPointer<PdmZone> PdmSharedZone;
typedef QSharedPointer<PdmOrigin> PdmSharedOrigin;
typedef QSharedPointer<PdmData> PdmSharedData;
typedef QSharedPointer<PdmNumericData> PdmSharedNumericData;
typedef QSharedPointer<PdmTextData> PdmSharedTextData;
typedef QSharedPointer<PdmGroupIndexRef> PdmSharedGroupIndexRef;
typedef QSharedPointer<PdmMarker> PdmSharedMarker;
typedef QSharedPointer<PdmMarkerBaseObject> PdmSharedMarkerBaseObject;
typedef QSharedPointer<PdmWorkIndex> PdmSharedWorkIndex;

// The work views (pdmWorkObject.h), for headers that only pass them around.
class PdmConstWorkNumericObject;
class PdmWorkNumericObject;
class PdmConstWorkCurve;
class PdmWorkCurve;
class PdmWorkNumericIndex;
class PdmWorkIntervalIndex;
class PdmWorkNumericCurve;
class PdmWorkMultipleNumericCurve;
class PdmWorkScriptedCurve;
class PdmWellTrajectory;

typedef QSharedPointer<PdmConstWorkNumericObject> PdmSharedConstWorkNumericObject;
typedef QSharedPointer<PdmWorkNumericObject> PdmSharedWorkNumericObject;
typedef QSharedPointer<PdmConstWorkCurve> PdmSharedConstWorkCurve;
typedef QSharedPointer<PdmWorkCurve> PdmSharedWorkCurve;
typedef QSharedPointer<PdmWorkNumericIndex> PdmSharedWorkNumericIndex;
typedef QSharedPointer<PdmWorkIntervalIndex> PdmSharedWorkIntervalIndex;
typedef QSharedPointer<PdmWorkNumericCurve> PdmSharedWorkNumericCurve;
typedef QSharedPointer<PdmWorkMultipleNumericCurve> PdmSharedWorkMultipleNumericCurve;
typedef QSharedPointer<PdmWorkScriptedCurve> PdmSharedWorkScriptedCurve;

// The object cast to Kind; null when the pointer is null or the object is of another kind.
template <class Kind, class Base>
QSharedPointer<Kind> pdmCast(QSharedPointer<Base> object)
{
    if (!object)
        return QSharedPointer<Kind>();
    return object.template objectCast<Kind>();
}

#endif
