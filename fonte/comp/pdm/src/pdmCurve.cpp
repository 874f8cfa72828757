/*
 * Implements the curve kinds of a group (numeric, text, multi-dimensional and scripted) and the
 * operations that copy them or move them out of and back into the registry. Stored kinds reach
 * their values through a handle to a carrier: setData attaches the handle, loadData fetches the
 * carrier and makes its vector the current one, and carrier changes come out as curveDataChanged.
 * A scripted curve owns its values and recomputes them when something it reads changes. The
 * semantic's use count is tied to registry membership, so removal releases it and resurrection
 * takes it again.
 */
#include "pdmCurve.h"

#include "callStack.h"
#include "luaEnv.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>

#include <cmath>

namespace {

// A NaN equals no value, so it marks none missing, and the file keeps no NaN NA number: the
// curve then has no NA value and keeps its old number.
void pdmCurveNoNanNa(bool &hasNa, double &naValue, double old)
{
    // With an old number of -999, a call with true and NaN ends as false and -999. It also keeps
    // the setters' equality tests usable: NaN differs from itself, so each repeated call would
    // otherwise pass as a change.
    if (std::isnan(naValue)) {
        hasNa = false;
        naValue = old;
    }
}

// A handle with identity 0 and no object: nothing to load, and nothing to read either.
QString pdmCurveNoDataText(const QString &curveName)
{
    CALL_STACK_SCOPE("pdmCurveNoDataText");
    return QCoreApplication::translate("PdmCurve", "Pdm: a curva %1 não possui dados.")
        .arg(curveName);
}

// The carrier of a data handle, loaded on first use; false with the loader's message, or the
// no-data text when the handle holds nothing at all.
template <class Data>
bool pdmCurveLoadCarrier(const PdmHandle<Data> &handle, const QString &curveName,
                         QSharedPointer<Data> &carrier, QString *error)
{
    CALL_STACK_SCOPE("pdmCurveLoadCarrier");
    if (!PdmDbLoadHandle(handle, carrier, error))
        return false;
    if (!carrier) {
        if (error)
            *error = pdmCurveNoDataText(curveName);
        return false;
    }
    return true;
}

// Follows the carrier's changes as the curve's data changes: at once when the carrier is
// loaded, else when it is registered.
template <class Data>
void pdmCurveConnectCarrier(const PdmHandle<Data> &handle, PdmCurve *curve)
{
    CALL_STACK_SCOPE("pdmCurveConnectCarrier");
    if (const QSharedPointer<Data> carrier = handle.loadedObject()) {
        carrier->setOwner(curve);
        QObject::connect(carrier.data(), SIGNAL(objectChanged()), curve,
                         SIGNAL(curveDataChanged()));
    } else
        handle.connect(SIGNAL(objectChanged()), curve, SIGNAL(curveDataChanged()));
}

// A carrier the curve gives up no longer speaks for it.
template <class Data>
void pdmCurveDisconnectCarrier(const PdmHandle<Data> &handle, PdmCurve *curve)
{
    CALL_STACK_SCOPE("pdmCurveDisconnectCarrier");
    if (const QSharedPointer<Data> carrier = handle.loadedObject())
        QObject::disconnect(carrier.data(), SIGNAL(objectChanged()), curve,
                            SIGNAL(curveDataChanged()));
}

// Acts only on a carrier already in memory; nothing is loaded just to be removed.
template <class Data>
void pdmCurveRemoveCarrier(PdmDataManager *dataManager, const PdmHandle<Data> &handle)
{
    CALL_STACK_SCOPE("pdmCurveRemoveCarrier");
    if (const QSharedPointer<Data> carrier = handle.loadedObject())
        dataManager->removeObject(carrier.template staticCast<PdmBaseObject>());
}

// Counterpart of pdmCurveRemoveCarrier, again for a loaded carrier only. The bridge is forgotten
// whenever asNew is set, even if no carrier is loaded.
template <class Data>
void pdmCurveResurrectCarrier(PdmDataManager *dataManager, const PdmHandle<Data> &handle,
                              bool asNew)
{
    CALL_STACK_SCOPE("pdmCurveResurrectCarrier");
    if (const QSharedPointer<Data> carrier = handle.loadedObject())
        dataManager->resurrectObject(carrier.template staticCast<PdmBaseObject>(), asNew);
    if (asNew)
        handle.forgetBridge();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// PdmCurve

PdmCurve::PdmCurve(int type, const QString &name, PdmId id)
    : PdmObject(id), m_name(name), m_type(type)
{
    CALL_STACK_SCOPE("PdmCurve::PdmCurve");
}

PdmCurve::~PdmCurve()
{
    CALL_STACK_SCOPE("PdmCurve::~PdmCurve");
}

QString PdmCurve::name() const
{
    CALL_STACK_SCOPE("PdmCurve::name");
    return m_name;
}

QString PdmCurve::description() const
{
    CALL_STACK_SCOPE("PdmCurve::description");
    return m_description;
}

int PdmCurve::type() const
{
    CALL_STACK_SCOPE("PdmCurve::type");
    return m_type;
}

// Listeners can refuse the new name through a flag that is read right after the emit, so they need
// a direct connection. A refusal returns false with the old name still in place and no change
// reported.
bool PdmCurve::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmCurve::setName");
    if (name == m_name)
        return true;
    bool refused = false;
    emit nameChangeRequested(name, &refused);
    if (refused)
        return false;
    const QString oldName = m_name;
    m_name = name;
    // The group re-files the curve under the new name before anyone sees objectChanged().
    emit nameChanged(oldName);
    setChanged(NameBit);
    return true;
}

void PdmCurve::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmCurve::setDescription");
    if (description == m_description)
        return;
    m_description = description;
    setChanged(DescriptionBit);
}

PdmSharedSemantic PdmCurve::semantic() const
{
    CALL_STACK_SCOPE("PdmCurve::semantic");
    return m_semantic.toStrongRef();
}

bool PdmCurve::holdsSemanticReference() const
{
    CALL_STACK_SCOPE("PdmCurve::holdsSemanticReference");
    return m_holdsSemanticReference;
}

// With fromStorage set, the semantic's count is not raised, because the stored count must already
// include this curve; the curve still becomes a holder and will give that count back on release.
// Unlike an attribute, which leaves out only working copies, a curve counts only while its id is
// persistent.
void PdmCurve::setSemantic(const PdmSharedSemantic &semantic, bool fromStorage)
{
    CALL_STACK_SCOPE("PdmCurve::setSemantic");
    const PdmSharedSemantic current = m_semantic.toStrongRef();
    if (current == semantic)
        return;
    pdmAdvanceAttributeGeneration();
    // A working copy or an object of the session (a temporary id) is no use of its semantic.
    if (id().isPersistent()) {
        if (!fromStorage) {
            // Only a count this curve holds is given back: one released when the curve left
            // the registry must not be taken from the semantic a second time.
            if (current && m_holdsSemanticReference)
                current->decrementReferenceCount();
            if (semantic)
                semantic->incrementReferenceCount();
        }
        m_holdsSemanticReference = !semantic.isNull();
    }
    m_semantic = semantic;
    m_semanticObject = semantic.data();
    // The listeners get the previous semantic, possibly null; the local strong reference keeps it
    // alive until they are done. The curve already answers with the new one.
    emit semanticChanged(current);
    setChanged(SemanticBit);
}

// Leaves m_semantic set, so that a curve brought back by PdmCurveResurrectInRegistry can count the
// same semantic again. If the semantic has died meanwhile, only the flag is cleared.
void PdmCurve::releaseSemanticReference()
{
    CALL_STACK_SCOPE("PdmCurve::releaseSemanticReference");
    if (!m_holdsSemanticReference)
        return;
    if (const PdmSharedSemantic semantic = m_semantic.toStrongRef())
        semantic->decrementReferenceCount();
    m_holdsSemanticReference = false;
}

void PdmCurve::retainSemanticReference()
{
    CALL_STACK_SCOPE("PdmCurve::retainSemanticReference");
    // A working copy or an object of the session never counts.
    if (m_holdsSemanticReference || !id().isPersistent())
        return;
    const PdmSharedSemantic semantic = m_semantic.toStrongRef();
    if (!semantic)
        return;
    semantic->incrementReferenceCount();
    m_holdsSemanticReference = true;
}

PdmSharedCurveGroup PdmCurve::group() const
{
    CALL_STACK_SCOPE("PdmCurve::group");
    return m_group.toStrongRef();
}

// Loading is needed only for a move from one group to another; joining a first group or leaving
// for none skips it. If the load fails, the curve stays in its old group and false is returned. On
// success groupChanged carries the group that was left.
bool PdmCurve::setGroup(const PdmSharedCurveGroup &group, QString *error)
{
    CALL_STACK_SCOPE("PdmCurve::setGroup");
    const PdmSharedCurveGroup current = m_group.toStrongRef();
    if (current == group)
        return true;
    // The values may still lie in the database under the old group: take them along.
    if (current && group && !loadData(error))
        return false;
    m_group = group;
    setChanged(GroupBit);
    emit groupChanged(current);
    return true;
}

// ---------------------------------------------------------------------------------------------
// PdmNumericCurve

PdmNumericCurve::PdmNumericCurve(const QString &name, PdmId id)
    : PdmCurve(NumericCurveType, name, id)
{
    CALL_STACK_SCOPE("PdmNumericCurve::PdmNumericCurve");
}

// Creates an empty carrier of its own, registered through the manager when there is one and
// otherwise held only by shared pointer. The curve has no current vector yet, so isDataLoaded()
// stays false until loadData() is called.
PdmNumericCurve::PdmNumericCurve(const QString &name, PdmDataManager *manager)
    : PdmCurve(NumericCurveType, name, PdmId())
{
    CALL_STACK_SCOPE("PdmNumericCurve::PdmNumericCurve");
    auto *carrier = new PdmNumericData(false, PdmDefaultNaValue);
    setData(manager ? manager->createShared(carrier) : PdmSharedNumericData(carrier));
}

PdmNumericCurve::~PdmNumericCurve()
{
    CALL_STACK_SCOPE("PdmNumericCurve::~PdmNumericCurve");
}

Unit PdmNumericCurve::unit() const
{
    CALL_STACK_SCOPE("PdmNumericCurve::unit");
    return m_unit;
}

// The setting lives in the curve and is mirrored into the vector if the carrier is loaded; a
// carrier still in storage is not loaded for it. The vector is updated before the signals, so
// listeners find both in agreement.
void PdmNumericCurve::setNaValue(bool hasNa, double naValue)
{
    CALL_STACK_SCOPE("PdmNumericCurve::setNaValue");
    pdmCurveNoNanNa(hasNa, naValue, m_naValue);
    if (hasNa == m_hasNa && naValue == m_naValue)
        return;
    m_hasNa = hasNa;
    m_naValue = naValue;
    if (const PdmSharedNumericData carrier = m_data.loadedObject())
        carrier->vector()->setNaValue(hasNa, naValue);
    emit naValueChanged();
    setChanged(NaValueBit);
}

void PdmNumericCurve::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmNumericCurve::setUnit");
    // Copies of one unit share their handle and therefore their symbol.
    if (unit.symbol() == m_unit.symbol())
        return;
    m_unit = unit;
    if (const PdmSharedNumericData carrier = m_data.loadedObject())
        carrier->vector()->setUnit(unit);
    emit unitChanged();
    setChanged(UnitBit);
}

void PdmNumericCurve::setData(const PdmNumericDataHandle &data)
{
    CALL_STACK_SCOPE("PdmNumericCurve::setData");
    // Must come before the assignment: afterwards the old handle is gone, and its carrier would go
    // on raising curveDataChanged for this curve.
    pdmCurveDisconnectCarrier(m_data, this);
    m_data = data;
    // The interface must not keep pointing into a carrier the curve has let go.
    const PdmSharedNumericData carrier = m_data.loadedObject();
    if (currentVector() && (!carrier || currentVector() != carrier->vector()))
        setVectors(QList<Vector *>());
    // Only the signals are connected here. The new vector becomes current with the next
    // loadData(), even when the carrier is already in memory.
    pdmCurveConnectCarrier(m_data, this);
}

const PdmNumericDataHandle &PdmNumericCurve::dataHandle() const
{
    CALL_STACK_SCOPE("PdmNumericCurve::dataHandle");
    return m_data;
}

// Can be called again at little cost: once the carrier's vector is current, nothing is set anew.
// On failure the current vector stays as it was.
bool PdmNumericCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmNumericCurve::loadData");
    PdmSharedNumericData carrier;
    if (!pdmCurveLoadCarrier(m_data, name(), carrier, error))
        return false;
    if (currentVector() != carrier->vector())
        setVectors(QList<Vector *>() << carrier->vector());
    return true;
}

bool PdmNumericCurve::isDataLoaded() const
{
    // Asked per shown cell: a plain accessor, without a call-stack scope (nor currentVector's).
    return m_current != nullptr;
}

// ---------------------------------------------------------------------------------------------
// PdmTextCurve

PdmTextCurve::PdmTextCurve(const QString &name, PdmId id) : PdmCurve(TextCurveType, name, id)
{
    CALL_STACK_SCOPE("PdmTextCurve::PdmTextCurve");
}

PdmTextCurve::PdmTextCurve(const QString &name, PdmDataManager *manager)
    : PdmCurve(TextCurveType, name, PdmId())
{
    CALL_STACK_SCOPE("PdmTextCurve::PdmTextCurve");
    auto *carrier = new PdmTextData(false, QString());
    setData(manager ? manager->createShared(carrier) : PdmSharedTextData(carrier));
}

PdmTextCurve::~PdmTextCurve()
{
    CALL_STACK_SCOPE("PdmTextCurve::~PdmTextCurve");
}

bool PdmTextCurve::hasNa() const
{
    CALL_STACK_SCOPE("PdmTextCurve::hasNa");
    return m_hasNa;
}

QString PdmTextCurve::naValue() const
{
    CALL_STACK_SCOPE("PdmTextCurve::naValue");
    return m_naValue;
}

// Any text may serve as the NA value, the empty one included, so there is no filter like the one
// for NaN in the numeric curves.
void PdmTextCurve::setNaValue(bool hasNa, const QString &naValue)
{
    CALL_STACK_SCOPE("PdmTextCurve::setNaValue");
    if (hasNa == m_hasNa && naValue == m_naValue)
        return;
    m_hasNa = hasNa;
    m_naValue = naValue;
    if (const PdmSharedTextData carrier = m_data.loadedObject())
        carrier->vector()->setNaValue(hasNa, naValue);
    emit naValueChanged();
    setChanged(NaValueBit);
}

void PdmTextCurve::setData(const PdmTextDataHandle &data)
{
    CALL_STACK_SCOPE("PdmTextCurve::setData");
    // Same order as in the numeric curve: let the old carrier go, swap the handle, drop a vector
    // that belongs to the old carrier, then follow the new one.
    pdmCurveDisconnectCarrier(m_data, this);
    m_data = data;
    const PdmSharedTextData carrier = m_data.loadedObject();
    if (currentVector() && (!carrier || currentVector() != carrier->vector()))
        setVectors(QList<Vector *>());
    pdmCurveConnectCarrier(m_data, this);
}

const PdmTextDataHandle &PdmTextCurve::dataHandle() const
{
    CALL_STACK_SCOPE("PdmTextCurve::dataHandle");
    return m_data;
}

bool PdmTextCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmTextCurve::loadData");
    PdmSharedTextData carrier;
    if (!pdmCurveLoadCarrier(m_data, name(), carrier, error))
        return false;
    if (currentVector() != carrier->vector())
        setVectors(QList<Vector *>() << carrier->vector());
    return true;
}

bool PdmTextCurve::isDataLoaded() const
{
    CALL_STACK_SCOPE("PdmTextCurve::isDataLoaded");
    return currentVector() != nullptr;
}

// ---------------------------------------------------------------------------------------------
// PdmMultipleNumericCurve

PdmMultipleNumericCurve::PdmMultipleNumericCurve(int dimensions, const QString &name, PdmId id)
    : PdmCurve(MultipleNumericCurveType, name, id),
      m_dimensions(qMax(0, dimensions)),
      m_hasNa(m_dimensions, false),
      m_naValue(m_dimensions, PdmDefaultNaValue),
      m_unit(m_dimensions),
      m_dimName(m_dimensions),
      m_data(m_dimensions)
{
    // The initializers size each per-dimension array from m_dimensions, which turns a negative
    // count into 0. Members are initialized in declaration order, so m_dimensions has to be
    // declared before the arrays.
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::PdmMultipleNumericCurve");
}

// Delegates first, so the arrays already have their size when setData() fills the handles. Each
// dimension gets a carrier of its own.
PdmMultipleNumericCurve::PdmMultipleNumericCurve(int dimensions, const QString &name,
                                                 PdmDataManager *manager)
    : PdmMultipleNumericCurve(dimensions, name, PdmId())
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::PdmMultipleNumericCurve");
    for (int d = 0; d < m_dimensions; ++d) {
        auto *carrier = new PdmNumericData(false, PdmDefaultNaValue);
        setData(d, manager ? manager->createShared(carrier) : PdmSharedNumericData(carrier));
    }
}

PdmMultipleNumericCurve::~PdmMultipleNumericCurve()
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::~PdmMultipleNumericCurve");
}

int PdmMultipleNumericCurve::dimensions() const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::dimensions");
    return m_dimensions;
}

// As in the other accessors by dimension, d is used unchecked and must lie between 0 and
// dimensions() - 1.
bool PdmMultipleNumericCurve::hasNa(int d) const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::hasNa");
    return m_hasNa.at(d);
}

double PdmMultipleNumericCurve::naValue(int d) const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::naValue");
    return m_naValue.at(d);
}

Unit PdmMultipleNumericCurve::unit(int d) const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::unit");
    return m_unit.at(d);
}

QString PdmMultipleNumericCurve::dimName(int d) const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::dimName");
    return m_dimName.at(d);
}

void PdmMultipleNumericCurve::setNaValue(int d, bool hasNa, double naValue)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::setNaValue");
    pdmCurveNoNanNa(hasNa, naValue, m_naValue.at(d));
    if (hasNa == m_hasNa.at(d) && naValue == m_naValue.at(d))
        return;
    m_hasNa[d] = hasNa;
    m_naValue[d] = naValue;
    if (const PdmSharedNumericData carrier = m_data.at(d).loadedObject())
        carrier->vector()->setNaValue(hasNa, naValue);
    // The signal names the dimension; the change bit that follows does not, so a listener to the
    // bit alone cannot tell which dimension changed.
    emit naValueChanged(d);
    setChanged(NaValueBit);
}

void PdmMultipleNumericCurve::setUnit(int d, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::setUnit");
    if (unit.symbol() == m_unit.at(d).symbol())
        return;
    m_unit[d] = unit;
    if (const PdmSharedNumericData carrier = m_data.at(d).loadedObject())
        carrier->vector()->setUnit(unit);
    emit unitChanged(d);
    setChanged(UnitBit);
}

void PdmMultipleNumericCurve::setDimName(int d, const QString &name)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::setDimName");
    if (name == m_dimName.at(d))
        return;
    const QString oldName = m_dimName.at(d);
    m_dimName[d] = name;
    // Sent after the name is stored, with the dimension and its former name, so that a listener
    // can find what it filed under the old one. Equal names in two dimensions are not refused.
    emit nameChanged(d, oldName);
    setChanged(DimNameBit);
}

void PdmMultipleNumericCurve::setData(int d, const PdmNumericDataHandle &data)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::setData");
    pdmCurveDisconnectCarrier(m_data.at(d), this);
    m_data[d] = data;
    const PdmSharedNumericData carrier = m_data.at(d).loadedObject();
    PdmNumericVector *slot = vectorAt(d);
    // Clears only the slot of this dimension, and only if it points to a vector other than the new
    // carrier's; the other dimensions stay loaded.
    if (slot && (!carrier || slot != carrier->vector()))
        setSlot(d, nullptr);
    pdmCurveConnectCarrier(m_data.at(d), this);
}

const PdmNumericDataHandle &PdmMultipleNumericCurve::dataHandle(int d) const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::dataHandle");
    return m_data.at(d);
}

// Compares handle ids, so no data is loaded for the search. The first match wins, and -1 means
// that no dimension uses this carrier.
int PdmMultipleNumericCurve::dimensionOfData(PdmId id) const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::dimensionOfData");
    for (int d = 0; d < m_dimensions; ++d) {
        if (m_data.at(d).id() == id)
            return d;
    }
    return -1;
}

// Brings m_vectors to one slot per dimension, null until loaded; three dimensions give three null
// slots. The current vector and index are reset along with it, since they referred to the list
// being replaced. A list of the right size is left alone, so loaded slots survive repeated calls.
void PdmMultipleNumericCurve::ensureSlots()
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::ensureSlots");
    if (m_vectors.size() != m_dimensions) {
        m_vectors = QList<Vector *>(m_dimensions, nullptr);
        m_current = nullptr;
        m_currentIndex = -1;
    }
}

void PdmMultipleNumericCurve::setSlot(int d, PdmNumericVector *vector)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::setSlot");
    ensureSlots();
    m_vectors[d] = vector;
    // m_current duplicates the current slot. Without this line it would keep pointing to the
    // former vector after a carrier is exchanged.
    if (m_currentIndex == d)
        m_current = vector;
}

// True means only that d is in range. The slot may still be null if loadData() has not run, so a
// caller must check the current vector before using it.
bool PdmMultipleNumericCurve::setCurrentDimension(int d)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::setCurrentDimension");
    if (d < 0 || d >= m_dimensions)
        return false;
    ensureSlots();
    setCurrentVectorIndex(d);
    return true;
}

int PdmMultipleNumericCurve::currentDimension() const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::currentDimension");
    return m_currentIndex;
}

// The row moves in each dimension that has a carrier, because one row is spread over the vectors
// and they have to stay aligned.
void PdmMultipleNumericCurve::move(qsizetype from, qsizetype to)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::move");
    for (int d = 0; d < m_dimensions; ++d) {
        if (const PdmSharedNumericData carrier = m_data.at(d).data())
            carrier->vector()->move(from, to);
    }
}

// Loads the dimensions in order and stops at the first failure: if dimension 2 fails, 0 and 1 stay
// bound, while a slot still null keeps isDataLoaded() false. After success dimension 0 is current,
// whichever one was current before.
bool PdmMultipleNumericCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::loadData");
    ensureSlots();
    for (int d = 0; d < m_dimensions; ++d) {
        PdmSharedNumericData carrier;
        if (!pdmCurveLoadCarrier(m_data.at(d), name(), carrier, error))
            return false;
        setSlot(d, carrier->vector());
        setCurrentVectorIndex(d);
    }
    if (m_dimensions > 0)
        setCurrentVectorIndex(0);
    return true;
}

bool PdmMultipleNumericCurve::isDataLoaded() const
{
    CALL_STACK_SCOPE("PdmMultipleNumericCurve::isDataLoaded");
    // The sizes differ until ensureSlots() has run, and a curve with dimensions is then not
    // loaded. A curve without dimensions has nothing to load and counts as loaded.
    if (m_vectors.size() != m_dimensions)
        return m_dimensions == 0;
    for (const Vector *vector : m_vectors) {
        if (!vector)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// PdmScriptedNumericCurve

const char *const PdmScriptedNumericCurve::SymbolsGroupName = "symbolsAttrGroup";

PdmScriptedNumericCurve::PdmScriptedNumericCurve(const QString &name, PdmId id)
    : PdmCurve(ScriptedNumericCurveType, name, id), m_values(false, PdmDefaultNaValue)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::PdmScriptedNumericCurve");
    // A new script thus takes the same path as a change in an input: curveChanged() recomputes if
    // the curve has been read before.
    connect(this, &PdmScriptedNumericCurve::scriptChanged, this,
            &PdmScriptedNumericCurve::curveChanged);
}

PdmScriptedNumericCurve::~PdmScriptedNumericCurve()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::~PdmScriptedNumericCurve");
    // The curve owns its Lua environment; deleting a null pointer is harmless if none was created.
    delete m_luaEnv;
}

QString PdmScriptedNumericCurve::script() const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::script");
    return m_script;
}

bool PdmScriptedNumericCurve::hasNa() const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::hasNa");
    return m_hasNa;
}

double PdmScriptedNumericCurve::naValue() const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::naValue");
    return m_naValue;
}

Unit PdmScriptedNumericCurve::unit() const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::unit");
    return m_unit;
}

void PdmScriptedNumericCurve::setScript(const QString &script)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::setScript");
    if (script == m_script)
        return;
    m_script = script;
    // Sent before setChanged(), so in the usual direct connection a loaded curve has already gone
    // through curveChanged() when ScriptBit is reported.
    emit scriptChanged();
    setChanged(ScriptBit);
}

void PdmScriptedNumericCurve::setNaValue(bool hasNa, double naValue)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::setNaValue");
    pdmCurveNoNanNa(hasNa, naValue, m_naValue);
    if (hasNa == m_hasNa && naValue == m_naValue)
        return;
    // Rows the last computation left missing hold the old NA number: they stay missing.
    if (naValue != m_naValue && !m_values.isEmpty()) {
        // Works on a copy and writes it back only if a row matched. This has to happen before
        // m_naValue is overwritten, since the old number identifies the rows: with old -999 and
        // new -1, the values 4, -999, 7 become 4, -1, 7.
        QVector<double> values = m_values.data();
        bool remapped = false;
        for (double &value : values) {
            if (value == m_naValue) {
                value = naValue;
                remapped = true;
            }
        }
        if (remapped)
            m_values.rawSetData(values);
    }
    m_hasNa = hasNa;
    m_naValue = naValue;
    m_values.setNaValue(hasNa, naValue);
    emit naValueChanged();
    setChanged(NaValueBit);
}

void PdmScriptedNumericCurve::setUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::setUnit");
    if (unit.symbol() == m_unit.symbol())
        return;
    m_unit = unit;
    m_values.setUnit(unit);
    emit unitChanged();
    setChanged(UnitBit);
}

// Reads an entry of the form id;unit. 12;m gives id 12 and unit m, while 12; gives id 12 and the
// default unit. 12 alone has one part, so the result is false and the id PdmWorkingCopyId. Only
// the number of parts decides success: x;m returns true with the default id. A symbol pointer, if
// given, is filled in either case.
bool PdmScriptedNumericCurve::parseSymbol(const QString &text, PdmScriptSymbol *symbol)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::parseSymbol");
    const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    PdmScriptSymbol parsed;
    bool ok = parts.size() == 2;
    if (ok) {
        parsed.id = PdmId::fromString(parts.at(0));
        if (!parts.at(1).isEmpty())
            parsed.unit = Unit(parts.at(1), true);
    } else {
        parsed.id = PdmId(PdmWorkingCopyId);
    }
    if (symbol)
        *symbol = parsed;
    return ok;
}

// Parses the stored attribute group afresh on each call. A group that is missing or cannot be had
// yields an empty map and its error text is dropped; entries that parseSymbol() rejects are left
// out.
PdmScriptSymbolMap PdmScriptedNumericCurve::symbols()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::symbols");
    PdmScriptSymbolMap symbols;
    QString error;
    const PdmSharedBaseObject group =
        objectAttributeGroup(QString::fromLatin1(SymbolsGroupName), &error);
    if (!group)
        return symbols;
    const QMap<QString, QVariant> &entries = group->objectAttributes();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        PdmScriptSymbol symbol;
        if (parseSymbol(it.value().toString(), &symbol))
            symbols.insert(it.key(), symbol);
    }
    return symbols;
}

bool PdmScriptedNumericCurve::hasSymbolId(PdmId id)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::hasSymbolId");
    const PdmScriptSymbolMap stored = symbols();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        if (it.value().id == id)
            return true;
    }
    return false;
}

// loadData and the computation live in pdmScriptedCurve.cpp.

bool PdmScriptedNumericCurve::isDataLoaded() const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::isDataLoaded");
    return currentVector() != nullptr;
}

bool PdmScriptedNumericCurve::isDirty() const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::isDirty");
    return m_dirty;
}

// Looks in the curves resolved for the script, comparing ids instead of pointers. Entries whose
// curve has already died are passed over.
void PdmScriptedNumericCurve::whenCurveRemoved(PdmSharedCurve removedCurve)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::whenCurveRemoved");
    if (!removedCurve)
        return;
    for (auto it = m_resolvedCurves.constBegin(); it != m_resolvedCurves.constEnd(); ++it) {
        const PdmSharedCurve resolved = it.value().first.toStrongRef();
        if (resolved && resolved->id() == removedCurve->id()) {
            // One recomputation is enough even if several symbols name the curve. Returning at
            // once also means that the iterator is not used after a recomputation has run.
            curveChanged();
            return;
        }
    }
}

// An added curve may be one the script names but has not resolved, so the stored symbols are asked
// here, not m_resolvedCurves.
void PdmScriptedNumericCurve::whenCurveAdded(PdmSharedCurve addedCurve)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::whenCurveAdded");
    if (addedCurve && hasSymbolId(addedCurve->id()))
        curveChanged();
}

void PdmScriptedNumericCurve::whenIndexDataChanged()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::whenIndexDataChanged");
    curveChanged();
}

void PdmScriptedNumericCurve::whenCurveChanged()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::whenCurveChanged");
    curveChanged();
}

// Works like whenCurveRemoved(), on the attributes resolved for the script: the first entry with
// the same id triggers the recomputation and ends the loop.
void PdmScriptedNumericCurve::whenAttributeRemoved(PdmSharedAttribute removedAttr)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::whenAttributeRemoved");
    if (!removedAttr)
        return;
    for (auto it = m_resolvedAttributes.constBegin(); it != m_resolvedAttributes.constEnd();
         ++it) {
        if (it.value().first && it.value().first->id() == removedAttr->id()) {
            curveChanged();
            return;
        }
    }
}

// As with added curves, the stored symbols decide, because an attribute just added may not have
// been resolved yet.
void PdmScriptedNumericCurve::whenAttributeAdded(PdmSharedAttribute addedAttr)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::whenAttributeAdded");
    if (addedAttr && hasSymbolId(addedAttr->id()))
        curveChanged();
}

void PdmScriptedNumericCurve::whenAttributeChanged()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::whenAttributeChanged");
    curveChanged();
}

// Marks the values stale, recomputes them if the curve is in a group, then tells its own
// dependents. Without a group the curve stays dirty but still sends the signal. A load error is
// dropped here, since this runs as a slot with no caller to hand it to.
void PdmScriptedNumericCurve::curveChanged()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::curveChanged");
    // A curve nobody has read is computed on its first load; a change that comes back while
    // this curve computes or propagates (a cycle of curves) stops here.
    if (m_busy || m_computing || m_propagating || !isDataLoaded())
        return;
    // Stays set during both the load and the signal. If curves A and B read each other, a change
    // in A makes B recompute, B's signal comes back to A, and A returns at the test above instead
    // of looping.
    m_propagating = true;
    m_dirty = true;
    if (group()) {
        QString ignored;
        loadData(&ignored);
    }
    emit curveDataChanged();
    m_propagating = false;
}

// Covers the kinds with a single column of numbers, stored or computed. A multi-dimensional curve
// and a null pointer give false.
bool isNumericCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("isNumericCurve");
    return curve
           && (curve->type() == PdmCurve::NumericCurveType
               || curve->type() == PdmCurve::ScriptedNumericCurveType);
}

// ---------------------------------------------------------------------------------------------
// PdmCurveChangeGuard

PdmCurveChangeGuard::PdmCurveChangeGuard(const PdmSharedCurve &curve) : m_curve(curve)
{
    // Opens an update block on the vectors of a stored curve until the guard is destroyed.
    // Scripted curves fall to the default case and are not blocked. A curve whose data is not
    // loaded adds a null entry, which is skipped when the blocks are opened and closed.
    CALL_STACK_SCOPE("PdmCurveChangeGuard::PdmCurveChangeGuard");
    if (!m_curve)
        return;
    switch (m_curve->type()) {
    case PdmCurve::NumericCurveType:
        if (PdmNumericCurve *numeric = qobject_cast<PdmNumericCurve *>(m_curve.data()))
            m_blocked.append(numeric->currentVector());
        break;
    case PdmCurve::TextCurveType:
        if (PdmTextCurve *text = qobject_cast<PdmTextCurve *>(m_curve.data()))
            m_blocked.append(text->currentVector());
        break;
    case PdmCurve::MultipleNumericCurveType:
        if (PdmMultipleNumericCurve *multiple =
                qobject_cast<PdmMultipleNumericCurve *>(m_curve.data())) {
            for (int d = 0; d < multiple->dimensions(); ++d) {
                multiple->setCurrentDimension(d);
                // Appended even when null: the destructor takes the position in m_blocked as the
                // dimension number, so no dimension may be left out. The walk leaves the last
                // dimension current.
                m_blocked.append(multiple->currentVector());
            }
        }
        break;
    default:
        break;
    }
    for (const QPointer<PdmVectorBase> &vector : std::as_const(m_blocked)) {
        if (vector)
            vector->beginUpdate();
    }
}

PdmCurveChangeGuard::~PdmCurveChangeGuard()
{
    CALL_STACK_SCOPE("PdmCurveChangeGuard::~PdmCurveChangeGuard");
    PdmMultipleNumericCurve *multiple =
        m_curve && m_curve->type() == PdmCurve::MultipleNumericCurveType
            ? qobject_cast<PdmMultipleNumericCurve *>(m_curve.data())
            : nullptr;
    for (int i = 0; i < m_blocked.size(); ++i) {
        // Each dimension is current while its held-back signals come out.
        if (multiple)
            multiple->setCurrentDimension(i);
        // The list holds QPointers, so a vector destroyed while the guard was alive reads as null
        // and is skipped.
        if (PdmVectorBase *vector = m_blocked.at(i))
            vector->endUpdate(false);
    }
    m_curve.reset();
}

// ---------------------------------------------------------------------------------------------
// Copy, registry and meta-type

namespace {

// Loads both carriers and assigns the vector's content, so the destination keeps its own carrier
// and handle. Two handles to one carrier need no copy and succeed at once.
template <class Data>
bool pdmCurveCopyCarrier(const PdmHandle<Data> &from, const QString &fromName,
                         const PdmHandle<Data> &to, const QString &toName, QString *error)
{
    CALL_STACK_SCOPE("pdmCurveCopyCarrier");
    QSharedPointer<Data> source;
    QSharedPointer<Data> destination;
    if (!pdmCurveLoadCarrier(from, fromName, source, error)
        || !pdmCurveLoadCarrier(to, toName, destination, error))
        return false;
    if (source != destination)
        *destination->vector() = *source->vector();
    return true;
}

} // namespace

// Copies values between curves of the same type and returns false with a message on a null curve,
// a type mismatch or a failed load. Copying a curve onto itself succeeds without loading anything.
bool copyCurveData(const PdmSharedCurve &source, const PdmSharedCurve &destination,
                   QString *error)
{
    CALL_STACK_SCOPE("copyCurveData");
    if (!source || !destination) {
        if (error)
            *error = QCoreApplication::translate("PdmCurve", "Pdm: curva inexistente.");
        return false;
    }
    if (source->type() != destination->type()) {
        if (error)
            *error = QCoreApplication::translate("PdmCurve",
                                                 "Pdm: as curvas %1 e %2 são de tipos diferentes.")
                         .arg(source->name(), destination->name());
        return false;
    }
    if (source == destination)
        return true;
    switch (source->type()) {
    case PdmCurve::NumericCurveType: {
        const PdmSharedNumericCurve from = pdmCast<PdmNumericCurve>(source);
        const PdmSharedNumericCurve to = pdmCast<PdmNumericCurve>(destination);
        if (!from || !to)
            break;
        return pdmCurveCopyCarrier(from->dataHandle(), from->name(), to->dataHandle(),
                                   to->name(), error);
    }
    case PdmCurve::TextCurveType: {
        const PdmSharedTextCurve from = pdmCast<PdmTextCurve>(source);
        const PdmSharedTextCurve to = pdmCast<PdmTextCurve>(destination);
        if (!from || !to)
            break;
        return pdmCurveCopyCarrier(from->dataHandle(), from->name(), to->dataHandle(),
                                   to->name(), error);
    }
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve from = pdmCast<PdmMultipleNumericCurve>(source);
        const PdmSharedMultipleNumericCurve to = pdmCast<PdmMultipleNumericCurve>(destination);
        if (!from || !to)
            break;
        // The destination may have more dimensions but not fewer: copying 2 dimensions into 3
        // leaves the third as it was. This is checked before the loop, so a destination that is
        // too small is not partly overwritten. A load failure inside the loop does leave the
        // earlier dimensions copied.
        if (to->dimensions() < from->dimensions()) {
            if (error)
                *error = QCoreApplication::translate(
                             "PdmCurve", "Pdm: a curva %1 tem menos dimensões que a curva %2.")
                             .arg(to->name(), from->name());
            return false;
        }
        for (int d = 0; d < from->dimensions(); ++d) {
            if (!pdmCurveCopyCarrier(from->dataHandle(d), from->name(), to->dataHandle(d),
                                     to->name(), error))
                return false;
        }
        return true;
    }
    case PdmCurve::ScriptedNumericCurveType:
        // Computed values are never copied: the destination computes its own.
        return true;
    default:
        break;
    }
    if (error)
        *error = QCoreApplication::translate("PdmCurve",
                                             "Pdm: as curvas %1 e %2 são de tipos diferentes.")
                     .arg(source->name(), destination->name());
    return false;
}

// Takes a curve and its loaded carriers out of the registry while the objects live on with their
// holder, ready for PdmCurveResurrectInRegistry. The cast in each case comes before any removal,
// so a curve whose type() does not fit its class is refused with nothing changed.
bool PdmCurveRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmCurveRemoveFromRegistry");
    if (!dataManager || !curve)
        return false;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve);
        if (!numeric)
            return false;
        pdmCurveRemoveCarrier(dataManager, numeric->dataHandle());
        break;
    }
    case PdmCurve::TextCurveType: {
        const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve);
        if (!text)
            return false;
        pdmCurveRemoveCarrier(dataManager, text->dataHandle());
        break;
    }
    case PdmCurve::ScriptedNumericCurveType:
        if (!pdmCast<PdmScriptedNumericCurve>(curve))
            return false;
        break;
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        if (!multiple)
            return false;
        for (int d = 0; d < multiple->dimensions(); ++d)
            pdmCurveRemoveCarrier(dataManager, multiple->dataHandle(d));
        break;
    }
    default:
        return false;
    }
    // A curve that lives only in an undo command is no use of its semantic.
    curve->releaseSemanticReference();
    return dataManager->removeObjectFromMap(curve.staticCast<PdmObject>());
}

// Reverses PdmCurveRemoveFromRegistry: first the carriers, then the semantic's count, then the
// curve itself. The count is taken only if the curve does not hold it already and its id is
// persistent.
void PdmCurveResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedCurve &curve,
                                 bool asNew)
{
    CALL_STACK_SCOPE("PdmCurveResurrectInRegistry");
    if (!dataManager || !curve)
        return;
    // A curve whose row the data manager reports as deleted comes back as new even if the caller
    // did not ask for it. This is settled before the switch, so the carriers and the curve return
    // in the same way.
    if (!asNew)
        asNew = dataManager->rowDeleted(*curve);
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve);
        if (!numeric)
            return;
        pdmCurveResurrectCarrier(dataManager, numeric->dataHandle(), asNew);
        break;
    }
    case PdmCurve::TextCurveType: {
        const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve);
        if (!text)
            return;
        pdmCurveResurrectCarrier(dataManager, text->dataHandle(), asNew);
        break;
    }
    case PdmCurve::ScriptedNumericCurveType:
        if (!pdmCast<PdmScriptedNumericCurve>(curve))
            return;
        break;
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        if (!multiple)
            return;
        for (int d = 0; d < multiple->dimensions(); ++d)
            pdmCurveResurrectCarrier(dataManager, multiple->dataHandle(d), asNew);
        break;
    }
    default:
        return;
    }
    curve->retainSemanticReference();
    dataManager->returnObjectToMap(curve.staticCast<PdmObject>(), asNew);
}

void PdmRegisterCurveMetaType()
{
    CALL_STACK_SCOPE("PdmRegisterCurveMetaType");
    const QMetaType type = QMetaType::fromType<PdmSharedCurve>();
    type.id();
    const QByteArray name("PdmSharedCurve");
    // The alias is added only if the type goes by another name and PdmSharedCurve is still
    // unknown, so calling this again does no harm.
    if (QByteArray(type.name()) != name && !QMetaType::fromName(name).isValid())
        QMetaType::registerNormalizedTypedef(name, type);
}
