/*
 * Keeps a well with its name, position, vertical datum and geometry and the attribute groups,
 * curve groups and zones below it, and works out the shift between depth datums. Datum and
 * geometry are not held in plain fields but as object attributes under fixed keys: setters write
 * them and then signal, getters parse them back. Children sit in lists of handles that may hold no
 * loaded object, so code walking them has to cope with null. The free functions near the end take
 * a well out of the data manager and bring it back, in both cases with the children before the
 * well.
 */
#include "pdmWell.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmPropertyUpdate.h"
#include "pdmZone.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cmath>

// ---------------------------------------------------------------------------------------------
// PdmDepthVisualizationMode

PdmDepthVisualizationMode::PdmDepthVisualizationMode(qint32 datum, bool vertical)
    : m_datum(MeasuredData), m_vertical(vertical)
{
    CALL_STACK_SCOPE("PdmDepthVisualizationMode::PdmDepthVisualizationMode");
    // Goes through setDatum() so that a mode holds one of the four named datums, whatever number a
    // stream or an attribute supplied.
    setDatum(datum);
}

void PdmDepthVisualizationMode::setDatum(qint32 datum)
{
    CALL_STACK_SCOPE("PdmDepthVisualizationMode::setDatum");
    // Unlike normalizeDatumKind, 0 is no datum to show depths in either.
    const qint32 kind = normalizeDatumKind(datum);
    // Both 0 and an unlisted number end as MeasuredData here, so datumName() has a text for the
    // datum of any mode.
    m_datum = kind == 0 ? qint32(MeasuredData) : kind;
}

void PdmDepthVisualizationMode::setVertical(bool vertical)
{
    CALL_STACK_SCOPE("PdmDepthVisualizationMode::setVertical");
    m_vertical = vertical;
}

bool PdmDepthVisualizationMode::operator==(const PdmDepthVisualizationMode &other) const
{
    CALL_STACK_SCOPE("PdmDepthVisualizationMode::operator==");
    return m_datum == other.m_datum && m_vertical == other.m_vertical;
}

bool PdmDepthVisualizationMode::operator!=(const PdmDepthVisualizationMode &other) const
{
    CALL_STACK_SCOPE("PdmDepthVisualizationMode::operator!=");
    return !(*this == other);
}

QDataStream &operator<<(QDataStream &stream, const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("operator<<(PdmDepthVisualizationMode)");
    // The cast fixes the datum at 32 bits in the stream. Order and types must stay as operator>>
    // reads them, a qint32 and then a bool, or streams already written no longer read back.
    stream << qint32(mode.datum()) << mode.isVertical();
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("operator>>(PdmDepthVisualizationMode)");
    qint32 datum = 0;
    bool vertical = false;
    stream >> datum >> vertical;
    // The mode is replaced as a whole even when the stream runs short: QDataStream then yields 0
    // and false, which the constructor turns into MeasuredData, not verticalised.
    mode = PdmDepthVisualizationMode(normalizeDatumKind(datum), vertical);
    return stream;
}

// Lets 0 and the three real datums through and maps any other number to MeasuredData, so a number
// that is no datum never reaches the offset code. Callers that cannot use 0 must deal with it
// themselves, as setDatum() does.
qint32 normalizeDatumKind(qint32 kind)
{
    CALL_STACK_SCOPE("normalizeDatumKind");
    switch (kind) {
    case 0:
    case PdmDepthVisualizationMode::Burial:
    case PdmDepthVisualizationMode::SeaLevel:
    case PdmDepthVisualizationMode::RotaryTable:
        return kind;
    default:
        return PdmDepthVisualizationMode::MeasuredData;
    }
}

// Does not normalise: 0 or an unlisted number gives empty text instead of the name of
// MeasuredData. Normalise the kind first where a name has to be shown.
QString datumName(qint32 kind)
{
    CALL_STACK_SCOPE("datumName");
    switch (kind) {
    case PdmDepthVisualizationMode::MeasuredData:
        return QCoreApplication::translate("PdmDepthVisualizationMode", "Dado medido");
    case PdmDepthVisualizationMode::Burial:
        return QCoreApplication::translate("PdmDepthVisualizationMode", "Soterramento");
    case PdmDepthVisualizationMode::SeaLevel:
        return QCoreApplication::translate("PdmDepthVisualizationMode", "Nível do mar");
    case PdmDepthVisualizationMode::RotaryTable:
        return QCoreApplication::translate("PdmDepthVisualizationMode", "Mesa Rotativa");
    default:
        return QString();
    }
}

QString datumDescription(qint32 kind, bool verticalised)
{
    CALL_STACK_SCOPE("datumDescription");
    // For Burial with verticalised set this gives "Soterramento, profundidade verticalizada"
    // before translation. The two parts are translated apart, so the comma and the space belong to
    // the second text.
    QString text = datumName(kind);
    if (verticalised)
        text += QCoreApplication::translate("PdmDepthVisualizationMode",
                                            ", profundidade verticalizada");
    return text;
}

// ---------------------------------------------------------------------------------------------
// Helpers of this file

namespace {

// True for the datums that toDatum() can shift between. MeasuredData and 0 are left out because
// they have no known place relative to the others.
bool pdmWellIsDatumKind(qint32 datum)
{
    CALL_STACK_SCOPE("pdmWellIsDatumKind");
    return datum == PdmDepthVisualizationMode::Burial
           || datum == PdmDepthVisualizationMode::SeaLevel
           || datum == PdmDepthVisualizationMode::RotaryTable;
}

// The decimal id of the object, or empty text for none.
template <class T>
QString pdmWellIdText(const QSharedPointer<T> &object)
{
    CALL_STACK_SCOPE("pdmWellIdText");
    // Empty text stands for no curve: isSet() and the resolve helpers below take it so. Writing it
    // therefore clears a geometry key whose attribute stays in place.
    return object ? object->id().toString() : QString();
}

bool pdmWellIsLength(const Unit &unit)
{
    CALL_STACK_SCOPE("pdmWellIsLength");
    if (!unit.isKnown())
        return false;
    static const QString metre = QStringLiteral("m");
    // Goes by what converts, not by the symbol: whatever Unit can turn into metres is a length
    // here. An unknown unit has already been turned down above.
    return unit.canConvertTo(Unit(metre));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// PdmWell

PdmWell::PdmWell(const QString &name, PdmId id) : PdmObject(id), m_name(name)
{
    CALL_STACK_SCOPE("PdmWell::PdmWell");
}

PdmWell::~PdmWell()
{
    CALL_STACK_SCOPE("PdmWell::~PdmWell");
}

const QString &PdmWell::projectionKey()
{
    CALL_STACK_SCOPE("PdmWell::projectionKey");
    return PdmWellProjectionKey();
}

const QString &PdmWell::isLandKey()
{
    CALL_STACK_SCOPE("PdmWell::isLandKey");
    // Built at the first call and then shared, so the returned reference outlives the call; the
    // other keys below work the same way. The text is the name the value is filed under: with
    // another text, values filed before would no longer be found.
    static const QString key = QStringLiteral("isLand");
    return key;
}

const QString &PdmWell::workDatumKey()
{
    CALL_STACK_SCOPE("PdmWell::workDatumKey");
    static const QString key = QStringLiteral("workDatum");
    return key;
}

const QString &PdmWell::rotaryTableKey()
{
    CALL_STACK_SCOPE("PdmWell::rotaryTableKey");
    static const QString key = QStringLiteral("rotaryTable");
    return key;
}

const QString &PdmWell::rotaryTableUnitKey()
{
    CALL_STACK_SCOPE("PdmWell::rotaryTableUnitKey");
    static const QString key = QStringLiteral("rotaryTableUnit");
    return key;
}

const QString &PdmWell::groundElevationKey()
{
    CALL_STACK_SCOPE("PdmWell::groundElevationKey");
    static const QString key = QStringLiteral("groundElevation");
    return key;
}

const QString &PdmWell::groundElevationUnitKey()
{
    CALL_STACK_SCOPE("PdmWell::groundElevationUnitKey");
    static const QString key = QStringLiteral("groundElevationUnit");
    return key;
}

const QString &PdmWell::bathymetryKey()
{
    CALL_STACK_SCOPE("PdmWell::bathymetryKey");
    static const QString key = QStringLiteral("bathymetry");
    return key;
}

const QString &PdmWell::bathymetryUnitKey()
{
    CALL_STACK_SCOPE("PdmWell::bathymetryUnitKey");
    static const QString key = QStringLiteral("bathymetryUnit");
    return key;
}

const QString &PdmWell::verticalDepthKey()
{
    CALL_STACK_SCOPE("PdmWell::verticalDepthKey");
    static const QString key = QStringLiteral("verticalDepth");
    return key;
}

const QString &PdmWell::eastingKey()
{
    CALL_STACK_SCOPE("PdmWell::eastingKey");
    static const QString key = QStringLiteral("easting");
    return key;
}

const QString &PdmWell::northingKey()
{
    CALL_STACK_SCOPE("PdmWell::northingKey");
    static const QString key = QStringLiteral("northing");
    return key;
}

const QString &PdmWell::measuredDepthKey()
{
    CALL_STACK_SCOPE("PdmWell::measuredDepthKey");
    static const QString key = QStringLiteral("measuredDepth");
    return key;
}

const QString &PdmWell::azimuthKey()
{
    CALL_STACK_SCOPE("PdmWell::azimuthKey");
    // Spelled so in stored projects.
    static const QString key = QStringLiteral("azymuth");
    return key;
}

const QString &PdmWell::inclinationKey()
{
    CALL_STACK_SCOPE("PdmWell::inclinationKey");
    static const QString key = QStringLiteral("inclination");
    return key;
}

QString PdmWell::name() const
{
    CALL_STACK_SCOPE("PdmWell::name");
    return m_name;
}

void PdmWell::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmWell::setName");
    // Before the bit: containers keyed by name re-file the well on this signal.
    pdmRename(this, m_name, name, NameBit, [this](const QString &oldName) { emit nameChanged(oldName); });
}

double PdmWell::x() const
{
    CALL_STACK_SCOPE("PdmWell::x");
    return m_x;
}

double PdmWell::y() const
{
    CALL_STACK_SCOPE("PdmWell::y");
    return m_y;
}

bool PdmWell::setPos(double x, double y)
{
    CALL_STACK_SCOPE("PdmWell::setPos");
    // The file keeps no NaN (it reads back as 0) and a section vertex none at all.
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    // Returns true without a signal, since the result tells whether the position was accepted and
    // not whether it changed. The comparison is exact, so even the smallest move is a change.
    if (x == m_x && y == m_y)
        return true;
    m_x = x;
    m_y = y;
    // Both coordinates are stored before anyone is told, so a listener that calls x() and y()
    // never sees a new x with an old y.
    setChanged(PositionBit);
    emit positionChanged(m_x, m_y);
    return true;
}

bool PdmWell::isPseudoWell() const
{
    CALL_STACK_SCOPE("PdmWell::isPseudoWell");
    return m_pseudoWell;
}

void PdmWell::setPseudoWell(bool pseudoWell)
{
    CALL_STACK_SCOPE("PdmWell::setPseudoWell");
    pdmAssignProperty(this, m_pseudoWell, pseudoWell, PseudoWellBit);
}

QString PdmWell::reclassification() const
{
    CALL_STACK_SCOPE("PdmWell::reclassification");
    return m_reclassification;
}

void PdmWell::setReclassification(const QString &reclassification)
{
    CALL_STACK_SCOPE("PdmWell::setReclassification");
    // Copied before the assignment below overwrites it, because the signal carries the old text.
    // If nothing changed, no signal is sent.
    const QString old = m_reclassification;
    if (pdmAssignProperty(this, m_reclassification, reclassification, ReclassificationBit))
        emit reclassificationChanged(old);
}

QString PdmWell::projection() const
{
    CALL_STACK_SCOPE("PdmWell::projection");
    return objectAttribute(projectionKey()).toString();
}

void PdmWell::setProjection(const QString &projection)
{
    CALL_STACK_SCOPE("PdmWell::setProjection");
    // Leaves early for an equal text, so neither the attribute nor the listeners are touched.
    if (projection == this->projection())
        return;
    addObjectAttribute(projectionKey(), projection);
    emit projectionChanged();
}

bool PdmWell::isLand(bool *exists) const
{
    CALL_STACK_SCOPE("PdmWell::isLand");
    // Tells a stored false from an attribute that was never set, which the returned bool alone
    // cannot.
    if (exists)
        *exists = hasObjectAttribute(isLandKey());
    return objectAttribute(isLandKey()).toBool();
}

// Also decides which quantity the offsets use: ground elevation on land, bathymetry otherwise.
// Both may be stored at once, so changing this switches the offsets from one to the other without
// touching either value.
bool PdmWell::setIsLand(bool isLand)
{
    CALL_STACK_SCOPE("PdmWell::setIsLand");
    const bool changed = addObjectAttribute(isLandKey(), isLand);
    emit datumChanged();
    return changed;
}

bool PdmWell::workDatum(PdmDepthVisualizationMode *mode) const
{
    CALL_STACK_SCOPE("PdmWell::workDatum");
    // The result tells whether a datum was stored. Without one the mode still gets a usable value,
    // so a caller that does not care about the difference may ignore the result.
    if (!hasObjectAttribute(workDatumKey())) {
        if (mode)
            *mode = PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false);
        return false;
    }
    // The constructor normalises the stored number, so one that names no datum comes back as
    // MeasuredData.
    if (mode)
        *mode = PdmDepthVisualizationMode(objectAttribute(workDatumKey()).toInt(), false);
    return true;
}

bool PdmWell::setWorkDatum(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("PdmWell::setWorkDatum");
    // Keeps the datum alone. The vertical flag of the mode is dropped, and workDatum() reports
    // false for it.
    return addObjectAttribute(workDatumKey(), int(mode.datum()));
}

bool PdmWell::setDatumValue(const QString &key, double value)
{
    CALL_STACK_SCOPE("PdmWell::setDatumValue");
    return addObjectAttribute(key, value);
}

bool PdmWell::setDatumUnit(const QString &key, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWell::setDatumUnit");
    // The unit is kept as its symbol, from which datumQuantity() and checkVerticalDatum() build it
    // again. Value and unit are thus two attributes that can be present or missing independently.
    return addObjectAttribute(key, unit.symbol());
}

bool PdmWell::setRotaryTable(double value, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWell::setRotaryTable");
    // The two results are taken in separate statements on purpose: joined in one || expression, a
    // changed value would keep the unit from being written. Listeners get a single signal once
    // both are stored, never one between them that pairs the new value with the old unit.
    const bool valueChanged = setDatumValue(rotaryTableKey(), value);
    const bool unitChanged = setDatumUnit(rotaryTableUnitKey(), unit);
    if (!valueChanged && !unitChanged)
        return false;
    emit datumChanged();
    return true;
}

bool PdmWell::setRotaryTable(double value)
{
    CALL_STACK_SCOPE("PdmWell::setRotaryTable");
    // The stored unit stays and now applies to the new number: after 25 m, setting 30 means 30 m.
    if (!setDatumValue(rotaryTableKey(), value))
        return false;
    emit datumChanged();
    return true;
}

bool PdmWell::setRotaryTableUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWell::setRotaryTableUnit");
    // Only the label changes, the number is not converted: 25 stored in metres becomes 25 of the
    // new unit. To give the same height in another unit, use the overload that takes both.
    if (!setDatumUnit(rotaryTableUnitKey(), unit))
        return false;
    emit datumChanged();
    return true;
}

// Writes both attributes before the one signal, like setRotaryTable(). The offsets use this
// quantity just for a well on land; on another well it is kept but shifts nothing.
bool PdmWell::setGroundElevation(double value, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWell::setGroundElevation");
    const bool valueChanged = setDatumValue(groundElevationKey(), value);
    const bool unitChanged = setDatumUnit(groundElevationUnitKey(), unit);
    if (!valueChanged && !unitChanged)
        return false;
    emit datumChanged();
    return true;
}

bool PdmWell::setGroundElevation(double value)
{
    CALL_STACK_SCOPE("PdmWell::setGroundElevation");
    // As with the rotary table, the number is taken to be in the unit already stored.
    if (!setDatumValue(groundElevationKey(), value))
        return false;
    emit datumChanged();
    return true;
}

bool PdmWell::setGroundElevationUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWell::setGroundElevationUnit");
    // Relabels the stored number without converting it.
    if (!setDatumUnit(groundElevationUnitKey(), unit))
        return false;
    emit datumChanged();
    return true;
}

// Counterpart of the ground elevation for a well that is not on land. While isLand() is true the
// value is kept, but neither checkVerticalDatum() nor the offsets look at it.
bool PdmWell::setBathymetry(double value, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWell::setBathymetry");
    const bool valueChanged = setDatumValue(bathymetryKey(), value);
    const bool unitChanged = setDatumUnit(bathymetryUnitKey(), unit);
    if (!valueChanged && !unitChanged)
        return false;
    emit datumChanged();
    return true;
}

bool PdmWell::setBathymetry(double value)
{
    CALL_STACK_SCOPE("PdmWell::setBathymetry");
    // Taken in the stored unit, so a caller with a depth in another unit has to pass the unit too.
    if (!setDatumValue(bathymetryKey(), value))
        return false;
    emit datumChanged();
    return true;
}

bool PdmWell::setBathymetryUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmWell::setBathymetryUnit");
    // The stored number stays as it is and is read in the new unit from here on.
    if (!setDatumUnit(bathymetryUnitKey(), unit))
        return false;
    emit datumChanged();
    return true;
}

// Shared reader of the three datum quantities. True means that at least one of the two attributes
// exists, not that the pair can be used: a unit without a value gives true with 0. Use
// checkVerticalDatum() to learn whether it is fit for offsets. Either output pointer may be null.
bool PdmWell::datumQuantity(const QString &valueKey, const QString &unitKey, double *value,
                            Unit *unit) const
{
    CALL_STACK_SCOPE("PdmWell::datumQuantity");
    const bool hasValue = hasObjectAttribute(valueKey);
    const bool hasUnit = hasObjectAttribute(unitKey);
    if (!hasValue && !hasUnit) {
        // Outputs are set here too, so a caller that reuses its variables for the next quantity,
        // as the offset functions do, never carries over the last one.
        if (value)
            *value = 0.0;
        if (unit)
            *unit = Unit();
        return false;
    }
    if (value) {
        bool ok = false;
        const double number = objectAttribute(valueKey).toDouble(&ok);
        *value = ok ? number : 0.0;
    }
    if (unit)
        *unit = hasUnit ? Unit(objectAttribute(unitKey).toString()) : Unit();
    return true;
}

bool PdmWell::rotaryTable(double *value, Unit *unit) const
{
    CALL_STACK_SCOPE("PdmWell::rotaryTable");
    return datumQuantity(rotaryTableKey(), rotaryTableUnitKey(), value, unit);
}

bool PdmWell::groundElevation(double *value, Unit *unit) const
{
    CALL_STACK_SCOPE("PdmWell::groundElevation");
    return datumQuantity(groundElevationKey(), groundElevationUnitKey(), value, unit);
}

bool PdmWell::bathymetry(double *value, Unit *unit) const
{
    CALL_STACK_SCOPE("PdmWell::bathymetry");
    return datumQuantity(bathymetryKey(), bathymetryUnitKey(), value, unit);
}

bool PdmWell::checkVerticalDatum(QString *message) const
{
    CALL_STACK_SCOPE("PdmWell::checkVerticalDatum");
    // A quantity counts only with a number and a length unit: a missing value or a unit of
    // another kind would shift every depth by a wrong amount without a word.
    const auto complete = [this](const QString &valueKey, const QString &unitKey) {
        bool isNumber = false;
        objectAttribute(valueKey).toDouble(&isNumber);
        if (!hasObjectAttribute(valueKey) || !isNumber || !hasObjectAttribute(unitKey))
            return false;
        return pdmWellIsLength(Unit(objectAttribute(unitKey).toString()));
    };
    // The rotary table is needed for any offset, even one between burial and sea level, whose sum
    // does not use it. The check asks whether the well's datum is complete and knows nothing of
    // the shift wanted.
    bool ok = complete(rotaryTableKey(), rotaryTableUnitKey());
    if (ok) {
        ok = isLand() ? complete(groundElevationKey(), groundElevationUnitKey())
                      : complete(bathymetryKey(), bathymetryUnitKey());
    }
    // Appended, so that a caller can gather the messages of several wells in one string. On
    // success the text is left alone, which toDatum() relies on when it later tests its message
    // for being empty.
    if (!ok && message)
        message->append(tr("Informações de datum vertical do poço %1 incompletas.").arg(m_name));
    return ok;
}

bool PdmWell::isDatumComplete() const
{
    CALL_STACK_SCOPE("PdmWell::isDatumComplete");
    return checkVerticalDatum(nullptr);
}

// Gives the number to add to a depth counted from the source datum to have it from the target, in
// the given unit. With a rotary table of 25 m and a bathymetry of 100 m, burial to rotary table
// gives 125: the sea bed, at 0, lies at 125. Since 0 is both a real answer and the answer on
// failure, look at ok. The vertical flags of the modes play no part.
double PdmWell::toDatum(const PdmDepthVisualizationMode &target,
                        const PdmDepthVisualizationMode &source, const Unit &unit, bool *ok,
                        QString *error) const
{
    CALL_STACK_SCOPE("PdmWell::toDatum");
    if (ok)
        *ok = true;
    const qint32 to = target.datum();
    const qint32 from = source.datum();
    // No datum information is needed to stay in one datum or for data without a datum.
    if (to == from || !pdmWellIsDatumKind(to) || !pdmWellIsDatumKind(from))
        return 0.0;

    // Collects here instead of in the caller's string, which may already hold text: the test after
    // the switch must see just the failures of this call.
    QString message;
    if (!checkVerticalDatum(&message)) {
        if (ok)
            *ok = false;
        if (error)
            error->append(message);
        return 0.0;
    }

    double offset = 0.0;
    // One function for each target, which then chooses its terms by the source. The datums differ
    // and both are real ones by now, so the default branches there are not reached from here.
    switch (to) {
    case PdmDepthVisualizationMode::Burial:
        offset = toBurial(source, unit, &message);
        break;
    case PdmDepthVisualizationMode::SeaLevel:
        offset = toSeaLevel(source, unit, &message);
        break;
    case PdmDepthVisualizationMode::RotaryTable:
        offset = toRotaryTable(source, unit, &message);
        break;
    default:
        break;
    }
    // A partial sum would be a wrong shift: report the failure instead.
    if (!message.isEmpty()) {
        if (ok)
            *ok = false;
        if (error)
            error->append(message);
        return 0.0;
    }
    return offset;
}

namespace {

// One quantity of an offset, in the requested unit. A quantity whose unit does not convert to
// the requested one counts as 0 and is reported.
double pdmWellTerm(double value, const Unit &stored, const Unit &requested, const char *quantity,
                   const char *operation, QString *error)
{
    CALL_STACK_SCOPE("pdmWellTerm");
    bool ok = false;
    double converted = 0.0;
    // ok stays false when no conversion is tried, so both kinds of failure are reported alike.
    // Called through toDatum(), the stored unit is known to convert to metres, so a failure here
    // mostly points to a requested unit that is no length.
    if (stored.canConvertTo(requested))
        converted = stored.convertTo(value, requested, &ok);
    if (!ok) {
        // A null error loses the report and leaves a bare 0 that looks like a real term. toDatum()
        // always passes a string for this reason.
        if (error)
            error->append(QStringLiteral("Error in conversion of %1 in PdmWell::%2.\n")
                              .arg(QLatin1String(quantity), QLatin1String(operation)));
        return 0.0;
    }
    return converted;
}

} // namespace

// Offsets that end at the rotary table. From sea level the table's height is added. From burial
// the way leads over sea level: on land with a table at 60 and ground at 50 it is 60 - 50 = 10, at
// sea with a table at 25 and 100 of water it is 25 + 100 = 125.
double PdmWell::toRotaryTable(const PdmDepthVisualizationMode &source, const Unit &unit,
                              QString *error) const
{
    CALL_STACK_SCOPE("PdmWell::toRotaryTable");
    static const char operation[] = "toRotaryTable";
    double value = 0.0;
    Unit stored;
    switch (source.datum()) {
    case PdmDepthVisualizationMode::Burial: {
        rotaryTable(&value, &stored);
        double offset = pdmWellTerm(value, stored, unit, "_rt", operation, error);
        if (isLand()) {
            // value and stored are used again for the second quantity, so the first term has to be
            // worked out before this call overwrites them.
            groundElevation(&value, &stored);
            offset -= pdmWellTerm(value, stored, unit, "_ge", operation, error);
        } else {
            bathymetry(&value, &stored);
            offset += pdmWellTerm(value, stored, unit, "_bat", operation, error);
        }
        return offset;
    }
    case PdmDepthVisualizationMode::SeaLevel:
        rotaryTable(&value, &stored);
        return pdmWellTerm(value, stored, unit, "_rt", operation, error);
    default:
        return 0.0;
    }
}

// Offsets that end at sea level. Ground lies above it, so burial on land gives the elevation
// negated, -50 for ground at 50; the sea bed lies below it, so 100 of water gives 100. From the
// rotary table its height is taken off.
double PdmWell::toSeaLevel(const PdmDepthVisualizationMode &source, const Unit &unit,
                           QString *error) const
{
    CALL_STACK_SCOPE("PdmWell::toSeaLevel");
    static const char operation[] = "toSeaLevel";
    double value = 0.0;
    Unit stored;
    switch (source.datum()) {
    case PdmDepthVisualizationMode::Burial:
        if (isLand()) {
            groundElevation(&value, &stored);
            return -pdmWellTerm(value, stored, unit, "_ge", operation, error);
        }
        bathymetry(&value, &stored);
        return pdmWellTerm(value, stored, unit, "_bat", operation, error);
    case PdmDepthVisualizationMode::RotaryTable:
        rotaryTable(&value, &stored);
        return -pdmWellTerm(value, stored, unit, "_rt", operation, error);
    default:
        return 0.0;
    }
}

// Offsets that end at the ground or sea bed, each the negative of the opposite shift in the two
// functions above. From the rotary table: -60 + 50 = -10 on land and -25 - 100 = -125 at sea. A
// change of sign in one of the three functions must be made in its counterpart too, or a shift
// there and back no longer gives the first depth.
double PdmWell::toBurial(const PdmDepthVisualizationMode &source, const Unit &unit,
                         QString *error) const
{
    CALL_STACK_SCOPE("PdmWell::toBurial");
    static const char operation[] = "toBurial";
    double value = 0.0;
    Unit stored;
    switch (source.datum()) {
    case PdmDepthVisualizationMode::SeaLevel:
        if (isLand()) {
            groundElevation(&value, &stored);
            return pdmWellTerm(value, stored, unit, "_ge", operation, error);
        }
        bathymetry(&value, &stored);
        return -pdmWellTerm(value, stored, unit, "_bat", operation, error);
    case PdmDepthVisualizationMode::RotaryTable: {
        rotaryTable(&value, &stored);
        double offset = -pdmWellTerm(value, stored, unit, "_rt", operation, error);
        if (isLand()) {
            groundElevation(&value, &stored);
            offset += pdmWellTerm(value, stored, unit, "_ge", operation, error);
        } else {
            bathymetry(&value, &stored);
            offset -= pdmWellTerm(value, stored, unit, "_bat", operation, error);
        }
        return offset;
    }
    default:
        return 0.0;
    }
}

// Stores ids, not curves, so the well does not keep the curves alive and verticalGeometry() looks
// them up anew. Each of the three keys is overwritten: a curve left null in the argument clears
// what was stored for it.
void PdmWell::setVerticalGeometry(const GeometryCurvesNamed &geometry)
{
    CALL_STACK_SCOPE("PdmWell::setVerticalGeometry");
    // A depth curve wins over the index when both are given. The key does not record which of them
    // the id names; pdmWellResolveDepth() finds that out by trying the curves first.
    const QString depth = geometry.verticalDepth ? pdmWellIdText(geometry.verticalDepth)
                                                 : pdmWellIdText(geometry.index);
    addObjectAttribute(verticalDepthKey(), depth);
    addObjectAttribute(eastingKey(), pdmWellIdText(geometry.easting));
    addObjectAttribute(northingKey(), pdmWellIdText(geometry.northing));
    // Has to come after the attributes, because the type is worked out from them.
    updateGeometryType();
}

void PdmWell::setTrajectoryData(const GeometryCurves &geometry)
{
    CALL_STACK_SCOPE("PdmWell::setTrajectoryData");
    // Same choice as for the vertical depth: the index stands in when no measured depth curve is
    // given, for curves whose depths are the index itself.
    const QString depth = geometry.measuredDepth ? pdmWellIdText(geometry.measuredDepth)
                                                 : pdmWellIdText(geometry.index);
    addObjectAttribute(measuredDepthKey(), depth);
    addObjectAttribute(azimuthKey(), pdmWellIdText(geometry.azimuth));
    addObjectAttribute(inclinationKey(), pdmWellIdText(geometry.inclination));
    updateGeometryType();
}

bool PdmWell::isSet(const QString &key) const
{
    CALL_STACK_SCOPE("PdmWell::isSet");
    // An attribute with empty text counts as not set, since the geometry setters store that for a
    // missing curve.
    return hasObjectAttribute(key) && !objectAttribute(key).toString().isEmpty();
}

namespace {

// The numeric curve, or else the numeric index of one of the well's groups, of the depth key.
void pdmWellResolveDepth(const PdmWell &well, const QString &key, PdmSharedNumericCurve *curve,
                         PdmSharedNumericIndex *index)
{
    CALL_STACK_SCOPE("pdmWellResolveDepth");
    // The outputs are left as the caller made them, null in both uses, if the key is empty or
    // holds no id. At most one of the two is set at the end.
    const QString text = well.objectAttribute(key).toString();
    if (text.isEmpty())
        return;
    const PdmId id = PdmId::fromString(text);
    if (id.isNull())
        return;
    *curve = pdmCast<PdmNumericCurve>(well.curveById(id));
    // An index is looked for just when no numeric curve has this id.
    if (*curve)
        return;
    const QList<PdmCurveGroupHandle> groups = well.curveGroups();
    for (const PdmCurveGroupHandle &handle : groups) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        const PdmSharedIndex groupIndex = group->index();
        // After this test the id matches, yet the index may still not be numeric; the cast then
        // gives null and the search goes on with the next group.
        if (!groupIndex || groupIndex->id() != id)
            continue;
        *index = pdmCast<PdmNumericIndex>(groupIndex);
        if (*index)
            return;
    }
}

PdmSharedNumericCurve pdmWellResolveCurve(const PdmWell &well, const QString &key)
{
    CALL_STACK_SCOPE("pdmWellResolveCurve");
    const QString text = well.objectAttribute(key).toString();
    if (text.isEmpty())
        return PdmSharedNumericCurve();
    const PdmId id = PdmId::fromString(text);
    if (id.isNull())
        return PdmSharedNumericCurve();
    // Null if no group yields the curve or if it is not numeric, so a key may be set while its
    // curve cannot be found.
    return pdmCast<PdmNumericCurve>(well.curveById(id));
}

} // namespace

// Reads back what setVerticalGeometry() stored. A depth given as an index returns in index with
// verticalDepth null, so callers have to look at both. The lookup runs through the curve groups on
// each call; keep the result instead of asking again in a loop.
PdmWell::GeometryCurvesNamed PdmWell::verticalGeometry() const
{
    CALL_STACK_SCOPE("PdmWell::verticalGeometry");
    GeometryCurvesNamed geometry;
    pdmWellResolveDepth(*this, verticalDepthKey(), &geometry.verticalDepth, &geometry.index);
    geometry.northing = pdmWellResolveCurve(*this, northingKey());
    geometry.easting = pdmWellResolveCurve(*this, eastingKey());
    return geometry;
}

// Counterpart of setTrajectoryData(), with the same rule for the depth: either measuredDepth or
// index is set, or neither if the id is not found.
PdmWell::GeometryCurves PdmWell::trajectoryData() const
{
    CALL_STACK_SCOPE("PdmWell::trajectoryData");
    GeometryCurves geometry;
    pdmWellResolveDepth(*this, measuredDepthKey(), &geometry.measuredDepth, &geometry.index);
    geometry.azimuth = pdmWellResolveCurve(*this, azimuthKey());
    geometry.inclination = pdmWellResolveCurve(*this, inclinationKey());
    return geometry;
}

// Derives the type from which keys are set, without checking that their curves exist. Both depths
// give VerticalDepthGeometry, and azimuth and inclination on top of them give TrajectoryGeometry.
// With the vertical depth alone the type is NoGeometry until setTrajectoryData() adds the measured
// depth. Easting and northing do not count. The richer case must be tested first, since it meets
// the second condition as well.
int PdmWell::updateGeometryType()
{
    CALL_STACK_SCOPE("PdmWell::updateGeometryType");
    if (isSet(verticalDepthKey()) && isSet(measuredDepthKey()) && isSet(azimuthKey())
        && isSet(inclinationKey()))
        m_geometryType = TrajectoryGeometry;
    else if (isSet(verticalDepthKey()) && isSet(measuredDepthKey()))
        m_geometryType = VerticalDepthGeometry;
    else
        m_geometryType = NoGeometry;
    // Sent even when the type stays the same, because one curve may have taken the place of
    // another of the same kind.
    emit geometryChanged();
    return m_geometryType;
}

int PdmWell::geometryType() const
{
    CALL_STACK_SCOPE("PdmWell::geometryType");
    // The type found by the last updateGeometryType(), not worked out anew. Code that writes the
    // geometry keys itself has to call that function afterwards.
    return m_geometryType;
}

const PdmAttributeGroupHandle &PdmWell::globalAttributeGroup() const
{
    CALL_STACK_SCOPE("PdmWell::globalAttributeGroup");
    return m_globalAttributeGroup;
}

void PdmWell::setGlobalAttributeGroup(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmWell::setGlobalAttributeGroup");
    pdmAssignAttributeGroup(this, m_globalAttributeGroup, group, GlobalAttributeGroupBit);
}

QList<PdmAttributeGroupHandle> PdmWell::attributeGroups() const
{
    CALL_STACK_SCOPE("PdmWell::attributeGroups");
    return m_attributeGroups;
}

void PdmWell::addAttributeGroup(const PdmAttributeGroupHandle &group, int position)
{
    CALL_STACK_SCOPE("PdmWell::addAttributeGroup");
    // When the handle is not inserted, nothing else happens: no owner, no change bit, no signal.
    if (!pdmInsertHandle(m_attributeGroups, group, position))
        return;
    // A group that is not loaded is not fetched just to learn its owner. The owner is set before
    // the signal, so listeners find the group already in place.
    if (group.isLoaded())
        group.loadedObject()->setOwner(this);
    setChanged(AttributeGroupsBit);
    emit attributeGroupAdded(group);
}

bool PdmWell::removeAttributeGroup(const PdmAttributeGroupHandle &group,
                                   PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmWell::removeAttributeGroup");
    return pdmRemoveHandle(
        this, m_attributeGroups, group, AttributeGroupsBit, dataManager,
        [this](const PdmAttributeGroupHandle &removed) {
            // The group leaves this well before listeners hear of it. As when adding, an object
            // that is not loaded is left unloaded.
            if (removed.isLoaded())
                removed.loadedObject()->leaveOwner(this);
            emit attributeGroupRemoved(removed);
        },
        [](PdmDataManager *manager, const PdmSharedAttributeGroup &object) { manager->removeObject(object); });
}

QList<PdmCurveGroupHandle> PdmWell::curveGroups() const
{
    CALL_STACK_SCOPE("PdmWell::curveGroups");
    return m_curveGroups;
}

// self is the shared pointer to this very well. It has to be passed in because setWell() takes a
// shared pointer and a second one made from this would delete the well twice. With a null self the
// group is still listed, but its well is not set.
void PdmWell::addCurveGroup(const PdmCurveGroupHandle &group, const PdmSharedWell &self, int position)
{
    CALL_STACK_SCOPE("PdmWell::addCurveGroup");
    if (!pdmInsertHandle(m_curveGroups, group, position))
        return;
    if (self && group.isLoaded())
        group.loadedObject()->setWell(self);
    setChanged(CurveGroupsBit);
    emit curveGroupAdded(group);
}

bool PdmWell::removeCurveGroup(const PdmCurveGroupHandle &group, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmWell::removeCurveGroup");
    // The last argument is the step that takes the group out of the registry, the same one
    // PdmWellRemoveFromRegistry() uses for each loaded group when the whole well goes.
    return pdmRemoveHandle(this, m_curveGroups, group, CurveGroupsBit, dataManager,
                           [this](const PdmCurveGroupHandle &removed) { emit curveGroupRemoved(removed); },
                           PdmCurveGroupRemoveFromRegistry);
}

QList<PdmZoneHandle> PdmWell::zones() const
{
    CALL_STACK_SCOPE("PdmWell::zones");
    return m_zones;
}

// Follows addCurveGroup(), with the same need for self: without it the zone is listed but not told
// its well.
void PdmWell::addZone(const PdmZoneHandle &zone, const PdmSharedWell &self, int position)
{
    CALL_STACK_SCOPE("PdmWell::addZone");
    if (!pdmInsertHandle(m_zones, zone, position))
        return;
    if (self && zone.isLoaded())
        zone.loadedObject()->setWell(self);
    setChanged(ZonesBit);
    emit zoneAdded(zone);
}

bool PdmWell::removeZone(const PdmZoneHandle &zone, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmWell::removeZone");
    return pdmRemoveHandle(this, m_zones, zone, ZonesBit, dataManager,
                           [this](const PdmZoneHandle &removed) { emit zoneRemoved(removed); },
                           PdmZoneRemoveFromRegistry);
}

// Two cases return null. For an id that is not in the list error stays untouched; for a listed
// group that yields no object it gets the reason, replacing any text in it. Clear the string
// before the call to tell the two apart.
PdmSharedCurveGroup PdmWell::curveGroup(PdmId id, QString *error) const
{
    CALL_STACK_SCOPE("PdmWell::curveGroup");
    const qsizetype position = pdmHandleIndex(m_curveGroups, id);
    if (position < 0)
        return PdmSharedCurveGroup();
    const PdmCurveGroupHandle &handle = m_curveGroups.at(position);
    const PdmSharedCurveGroup group = handle.data();
    if (!group && error)
        *error = handle.loadError();
    return group;
}

// Searches the groups in list order and returns the first hit. A group that yields no object is
// passed over in silence, so null does not prove that the well has no such curve.
PdmSharedCurve PdmWell::curveById(PdmId id) const
{
    CALL_STACK_SCOPE("PdmWell::curveById");
    for (const PdmCurveGroupHandle &handle : m_curveGroups) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        if (const PdmSharedCurve found = group->curveById(id))
            return found;
    }
    return PdmSharedCurve();
}

// Adds to the list without clearing it, and takes at most one curve from each group, the one that
// group->curve() answers for the name. With firstOnly the search ends at the first group that has
// it, so the order of the groups decides.
void PdmWell::curve(const QString &name, QList<PdmSharedCurve> *curves, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmWell::curve");
    if (!curves)
        return;
    for (const PdmCurveGroupHandle &handle : m_curveGroups) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        if (const PdmSharedCurve found = group->curve(name)) {
            curves->append(found);
            if (firstOnly)
                return;
        }
    }
}

void PdmWell::findCurvesBySemantic(const PdmSharedSemantic &semantic,
                                   QList<PdmSharedCurve> *curves, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmWell::findCurvesBySemantic");
    // The search is shared code that works on a list of group handles, so the well just supplies
    // its own.
    PdmFindCurvesBySemantic(m_curveGroups, semantic, curves, firstOnly);
}

// ---------------------------------------------------------------------------------------------
// Registry steps

bool PdmWellRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmWellRemoveFromRegistry");
    // False here means that nothing was done. Further down the result is that of removing the well
    // itself; the results for its children are not passed on.
    if (!dataManager || !well)
        return false;
    // A group loaded through another handle is taken into the well's own handle first (from
    // the registry, never from storage), so that undo finds it and gives it back.
    well->m_globalAttributeGroup.load();
    if (const PdmSharedAttributeGroup global = well->m_globalAttributeGroup.loadedObject())
        dataManager->removeObject(global);
    // as_const keeps the loop from detaching the list, so load() works on the handles the well
    // shares with copies of the list and not on fresh ones.
    for (const PdmAttributeGroupHandle &handle : std::as_const(well->m_attributeGroups)) {
        handle.load();
        if (const PdmSharedAttributeGroup group = handle.loadedObject())
            dataManager->removeObject(group);
    }
    // Curve groups and zones are taken as far as they are loaded, each through its own function.
    // There is no load() for these handles here.
    for (const PdmCurveGroupHandle &handle : std::as_const(well->m_curveGroups)) {
        if (const PdmSharedCurveGroup group = handle.loadedObject())
            PdmCurveGroupRemoveFromRegistry(dataManager, group);
    }
    for (const PdmZoneHandle &handle : std::as_const(well->m_zones)) {
        if (const PdmSharedZone zone = handle.loadedObject())
            PdmZoneRemoveFromRegistry(dataManager, zone);
    }
    // The well goes last, after everything loaded below it.
    return dataManager->removeObjectFromMap(well.staticCast<PdmObject>());
}

// Reverse of PdmWellRemoveFromRegistry() for undo: returns the loaded children and then the well.
// asNew means that the objects have no stored row to go back to and must be written again.
void PdmWellResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedWell &well,
                                bool asNew)
{
    CALL_STACK_SCOPE("PdmWellResurrectInRegistry");
    if (!dataManager || !well)
        return;
    // A well whose stored row was deleted since comes back new with everything below it.
    const bool forced = asNew;
    // Asked just when the caller did not force it. forced keeps the caller's own wish, because
    // asNew may turn true here and then means less for the children.
    if (!asNew)
        asNew = dataManager->rowDeleted(*well);
    // A loaded child that had left the well before the save that deleted its row keeps its own
    // row; one not read went with the well.
    const auto childNew = [&](const PdmBaseObject *child) {
        // With forced set each child is new. If the well's row still exists none is. If it was
        // deleted, a child that was never read is new, and a loaded one is new when its row was
        // deleted along with this well.
        return forced || (asNew && (!child || dataManager->rowDeletedBelow(well->id(), *child)));
    };
    // The lists share the well's handles (never detached): a handle of an object that comes
    // back new stops naming the file, whether the well does or the object alone (a save deleted
    // its row while it was in a well made since).
    const auto forget = [](const auto &handle, bool isNew) {
        // Called after the object has been resurrected, so that isNew() shows the state it was
        // left in. A handle that still named the file would point to a row that is gone.
        const auto object = handle.loadedObject();
        if (isNew || (object && object->isNew()))
            handle.forgetBridge();
    };
    const PdmSharedAttributeGroup global = well->globalAttributeGroup().loadedObject();
    // Worked out even when no global group is loaded, since the null object has its own answer in
    // childNew() and the handle may need to forget the file all the same.
    const bool globalNew = childNew(global.data());
    if (global)
        dataManager->resurrectObject(global, globalNew);
    forget(well->globalAttributeGroup(), globalNew);
    // The copy shares its data with the well's list as long as it stays const. Walked as a
    // non-const list it would detach, and forgetBridge() would then act on copies of the handles.
    const QList<PdmAttributeGroupHandle> groups = well->attributeGroups();
    for (const PdmAttributeGroupHandle &handle : groups) {
        const PdmSharedAttributeGroup group = handle.loadedObject();
        const bool isNew = childNew(group.data());
        if (group)
            dataManager->resurrectObject(group, isNew);
        forget(handle, isNew);
    }
    const QList<PdmCurveGroupHandle> curveGroups = well->curveGroups();
    for (const PdmCurveGroupHandle &handle : curveGroups) {
        const PdmSharedCurveGroup group = handle.loadedObject();
        const bool isNew = childNew(group.data());
        // Curve groups and zones go through their own functions instead of resurrectObject(),
        // matching the way they were taken out.
        if (group)
            PdmCurveGroupResurrectInRegistry(dataManager, group, isNew);
        forget(handle, isNew);
    }
    const QList<PdmZoneHandle> zones = well->zones();
    for (const PdmZoneHandle &handle : zones) {
        const PdmSharedZone zone = handle.loadedObject();
        const bool isNew = childNew(zone.data());
        if (zone)
            PdmZoneResurrectInRegistry(dataManager, zone, isNew);
        forget(handle, isNew);
    }
    // Uses asNew as updated above, so a well whose row was deleted returns as new even if the
    // caller did not ask for it.
    dataManager->returnObjectToMap(well.staticCast<PdmObject>(), asNew);
}

void PdmRegisterWellMetaTypes()
{
    CALL_STACK_SCOPE("PdmRegisterWellMetaTypes");
    // Registering under the plain names lets Qt find these types by the way they are written in
    // signals, which queued connections need to copy their arguments. It must have run before the
    // first such connection is made.
    qRegisterMetaType<PdmSharedWell>("PdmSharedWell");
    qRegisterMetaType<PdmSharedZone>("PdmSharedZone");
    qRegisterMetaType<PdmDepthVisualizationMode>("PdmDepthVisualizationMode");
    qRegisterMetaType<PdmWellHandle>("PdmWellHandle");
    qRegisterMetaType<PdmZoneHandle>("PdmZoneHandle");
    qRegisterMetaType<PdmCurveGroupHandle>("PdmCurveGroupHandle");
    qRegisterMetaType<PdmAttributeGroupHandle>("PdmAttributeGroupHandle");
}

ZORNA_DEFINE_METATYPE(PdmDepthVisualizationMode)
