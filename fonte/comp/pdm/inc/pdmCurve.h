#ifndef PDMCURVE_H
#define PDMCURVE_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmData.h"
#include "pdmHandle.h"
#include "pdmObject.h"
#include "pdmSemantic.h"
#include "pdmVector.h"
#include "unit.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWeakPointer>

#include <memory>
#include <vector>

// The signals carry the group by shared pointer: the meta-object code needs the whole class.
Q_MOC_INCLUDE("pdmCurveGroup.h")

class LuaEnv;
struct lua_State;
class UnitConverter;
class PdmDataManager;

// One column of a curve group, sampled at the rows of the group's index. The kind is fixed at
// construction; the values live in data carriers behind handles and load on first use.
class PDM_EXPORT PdmCurve : public PdmObject
{
    Q_OBJECT

public:
    // The kind codes that code handling curves by kind switches on.
    enum CurveType : int {
        NumericCurveType = 0,
        TextCurveType = 1,
        ScriptedNumericCurveType = 2,
        MultipleNumericCurveType = 3
    };

    enum CurveStateBit : quint32 {
        NameBit = 0x10,
        DescriptionBit = 0x20,
        SemanticBit = 0x40,
        GroupBit = 0x80,
        NaValueBit = 0x100,
        UnitBit = 0x200,
        // Dimension names of a multiple curve; script and symbols of a scripted curve.
        DimNameBit = 0x400,
        ScriptBit = 0x400
    };

    ~PdmCurve() override;

    QString name() const;
    QString description() const;
    int type() const;

    // Nothing (true) when equal. A receiver of nameChangeRequested may refuse the name, for
    // instance a group that holds another curve of that name: false, nothing changed.
    // Otherwise nameChanged(old name), then the state bit.
    bool setName(const QString &name);
    void setDescription(const QString &description);

    // Null when none is set or it is gone.
    PdmSharedSemantic semantic() const;
    // The same without a shared copy (the weak pointer's promotion is an atomic exchange), for
    // a read on the data model's thread that keeps no pointer past the call.
    const PdmSemantic *semanticObject() const { return m_semantic.isNull() ? nullptr : m_semanticObject; }
    // True while this curve is counted in its semantic's reference count.
    bool holdsSemanticReference() const;
    // fromStorage: the database layer builds a stored curve whose count the semantic already
    // holds, so the counts are left alone. A working copy (id 0xFFFFFFFF) never counts.
    void setSemantic(const PdmSharedSemantic &semantic, bool fromStorage = false);
    // The data manager calls these when the curve leaves and re-enters its registry.
    void releaseSemanticReference();
    void retainSemanticReference();

    // Null when none is set or it is gone.
    PdmSharedCurveGroup group() const;
    // A move from a live group to another loads the values first; false with the load error
    // and nothing changed when that fails.
    bool setGroup(const PdmSharedCurveGroup &group, QString *error = nullptr);

    // Makes the values readable through the vector interface, loading them when needed; false
    // with the loader's message on failure.
    virtual bool loadData(QString *error = nullptr) = 0;
    // True once the vector interface has a current vector.
    virtual bool isDataLoaded() const = 0;

signals:
    void curveDataChanged();
    void nameChanged(const QString &oldName);
    void semanticChanged(PdmSharedSemantic oldSemantic);
    void groupChanged(PdmSharedCurveGroup oldGroup);
    // Emitted (direct connections only) before a rename; a receiver that must refuse the new
    // name sets *refused to true.
    void nameChangeRequested(const QString &newName, bool *refused);

protected:
    PdmCurve(int type, const QString &name, PdmId id);

private:
    QString m_name;
    QString m_description;
    int m_type;
    QWeakPointer<PdmSemantic> m_semantic;
    // What m_semantic points to, read only while it is not null.
    const PdmSemantic *m_semanticObject = nullptr;
    bool m_holdsSemanticReference = false;
    QWeakPointer<PdmCurveGroup> m_group;
};

// Numbers with a unit and an optional NA value, in one PdmNumericData.
class PDM_EXPORT PdmNumericCurve : public PdmCurve, public PdmNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmNumericVectorInterface)

public:
    // No data carrier: the values come later through setData. Pass identities as PdmId: a
    // literal 0 would pick the data-manager form below.
    explicit PdmNumericCurve(const QString &name, PdmId id = PdmId());
    // Identity 0 and a new empty carrier registered with the manager (unregistered without one).
    PdmNumericCurve(const QString &name, PdmDataManager *manager);
    ~PdmNumericCurve() override;

    // The curve's own settings (the vector interface's read the loaded vector). The NA pair is
    // read per sample by the tables' loops: plain accessors, without a call-stack scope.
    bool hasNa() const { return m_hasNa; }
    double naValue() const { return m_naValue; }
    Unit unit() const;

    // Passed on to the vector when the carrier is loaded.
    void setNaValue(bool hasNa, double naValue);
    // Same symbol: nothing.
    void setUnit(const Unit &unit);

    using PdmNumericVectorInterface::setData;
    // Takes the carrier handle; the carrier's changes come out as curveDataChanged(). No state
    // bit, no signal. The vector interface stops reading a carrier the curve lets go of; the
    // next loadData points it at the new values.
    void setData(const PdmNumericDataHandle &data);
    const PdmNumericDataHandle &dataHandle() const;

    bool loadData(QString *error = nullptr) override;
    bool isDataLoaded() const override;

signals:
    void naValueChanged();
    void unitChanged();

private:
    friend class PdmCurveChangeGuard;

    bool m_hasNa = false;
    double m_naValue = PdmDefaultNaValue;
    Unit m_unit;
    PdmNumericDataHandle m_data;
};

// Texts with an optional NA text, in one PdmTextData.
class PDM_EXPORT PdmTextCurve : public PdmCurve, public PdmTextVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmTextVectorInterface)

public:
    explicit PdmTextCurve(const QString &name, PdmId id = PdmId());
    // Identity 0 and a new empty carrier (empty NA text) registered with the manager.
    PdmTextCurve(const QString &name, PdmDataManager *manager);
    ~PdmTextCurve() override;

    bool hasNa() const;
    QString naValue() const;
    void setNaValue(bool hasNa, const QString &naValue);

    using PdmTextVectorInterface::setData;
    void setData(const PdmTextDataHandle &data);
    const PdmTextDataHandle &dataHandle() const;

    bool loadData(QString *error = nullptr) override;
    bool isDataLoaded() const override;

signals:
    void naValueChanged();

private:
    friend class PdmCurveChangeGuard;

    bool m_hasNa = false;
    QString m_naValue;
    PdmTextDataHandle m_data;
};

// A fixed number of numeric dimensions per row, each with its own name, unit, NA value and
// carrier. Dimension numbers are the caller's to keep in range (0 <= d < dimensions()).
class PDM_EXPORT PdmMultipleNumericCurve : public PdmCurve, public PdmNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmNumericVectorInterface)

public:
    PdmMultipleNumericCurve(int dimensions, const QString &name, PdmId id = PdmId());
    // Identity 0 and one new empty carrier per dimension registered with the manager.
    PdmMultipleNumericCurve(int dimensions, const QString &name, PdmDataManager *manager);
    ~PdmMultipleNumericCurve() override;

    int dimensions() const;
    bool hasNa(int d) const;
    double naValue(int d) const;
    Unit unit(int d) const;
    QString dimName(int d) const;

    void setNaValue(int d, bool hasNa, double naValue);
    void setUnit(int d, const Unit &unit);
    void setDimName(int d, const QString &name);

    using PdmNumericVectorInterface::setData;
    void setData(int d, const PdmNumericDataHandle &data);
    const PdmNumericDataHandle &dataHandle(int d) const;
    // The first dimension whose handle has that identity; -1 when none.
    int dimensionOfData(PdmId id) const;

    // Makes dimension d the vector interface's current vector (none while d is not loaded);
    // false outside the dimensions.
    bool setCurrentDimension(int d);
    // -1 before the first load.
    int currentDimension() const;

    // Moves the row in every dimension, loading the ones not loaded yet.
    void move(qsizetype from, qsizetype to) override;

    // Dimension by dimension; on failure the dimensions before stay loaded. Dimension 0 is
    // current afterwards.
    bool loadData(QString *error = nullptr) override;
    bool isDataLoaded() const override;

signals:
    void naValueChanged(int d);
    void unitChanged(int d);
    void nameChanged(int d, const QString &oldName);

private:
    friend class PdmCurveChangeGuard;

    // Slot d holds the vector of dimension d once it is loaded; null before.
    void ensureSlots();
    // Points slot d at the loaded carrier's vector.
    void setSlot(int d, PdmNumericVector *vector);

    int m_dimensions;
    QVector<bool> m_hasNa;
    QVector<double> m_naValue;
    QVector<Unit> m_unit;
    QVector<QString> m_dimName;
    QVector<PdmNumericDataHandle> m_data;
};

// One symbol of a scripted curve's expression: the bound curve or attribute and the unit in
// which the expression sees its values (empty: as stored).
struct PDM_EXPORT PdmScriptSymbol
{
    PdmId id;
    Unit unit;
};

typedef QMap<QString, PdmScriptSymbol> PdmScriptSymbolMap;

// A numeric curve whose values a Lua expression computes from other curves of its group and
// attributes of the group's attribute group. The values live in a vector the curve owns.
class PDM_EXPORT PdmScriptedNumericCurve : public PdmCurve, public PdmConstNumericVectorInterface
{
    Q_OBJECT
    Q_INTERFACES(PdmConstNumericVectorInterface)

public:
    // The object attribute group that stores the symbols.
    static const char *const SymbolsGroupName;

    explicit PdmScriptedNumericCurve(const QString &name, PdmId id = PdmId());
    ~PdmScriptedNumericCurve() override;

    // Tests lower the instructions a computation has besides its share per row, so that an
    // endless script ends sooner (0: the product's 20,000,000).
    static void setBaseInstructions(qint64 instructions);

    QString script() const;
    bool hasNa() const;
    double naValue() const;
    Unit unit() const;

    // A new script recomputes a curve that has been read.
    void setScript(const QString &script);
    // Neither recomputes: they change the settings of the stored result.
    void setNaValue(bool hasNa, double naValue);
    void setUnit(const Unit &unit);

    // The stored symbol table; entries that do not parse are skipped.
    PdmScriptSymbolMap symbols();
    // True when one stored entry parses to that identity.
    bool hasSymbolId(PdmId id);
    // A stored symbol value "id;unit": false (identity 0xFFFFFFFF, empty unit) unless it has
    // exactly two fields.
    static bool parseSymbol(const QString &text, PdmScriptSymbol *symbol);
    // Rewrites the stored table and recomputes. A new symbol group of a persistent curve is
    // registered with dataManager when one is given.
    void setSymbols(const PdmScriptSymbolMap &symbols, PdmDataManager *dataManager = nullptr);
    // The attribute with that identity in the attribute group of the curve's group; watches
    // nothing.
    PdmSharedAttribute findSymbolAttribute(PdmId id) const;
    // True when binding other would make this curve depend on itself: other is this curve or
    // reaches it through the stored symbols of the scripted curves in curves.
    bool isReferencedBy(const PdmSharedScriptedNumericCurve &other,
                        const QMap<PdmId, PdmSharedCurve> &curves) const;

    bool loadData(QString *error = nullptr) override;
    bool isDataLoaded() const override;
    bool isDirty() const;
    // The computed values, always present (empty until loadData computes them); the work views
    // read them without a copy.
    PdmNumericVector *computedVector() { return &m_values; }

signals:
    void naValueChanged();
    void unitChanged();
    void scriptChanged();

private slots:
    void whenCurveRemoved(PdmSharedCurve removedCurve);
    void whenCurveAdded(PdmSharedCurve addedCurve);
    void whenIndexDataChanged();
    void whenCurveChanged();
    void whenAttributeRemoved(PdmSharedAttribute removedAttr);
    void whenAttributeAdded(PdmSharedAttribute addedAttr);
    void whenAttributeChanged();
    void curveChanged();

private:
    // A resolved curve symbol as getCurveValue reads it. The conversion to the symbol's unit
    // is its own, so that other readers of the input keep their work unit.
    struct InputCurve
    {
        QByteArray name;
        const PdmNumericVector *vector;
        std::shared_ptr<UnitConverter> converter;
    };
    bool isReferencedBy(const PdmSharedScriptedNumericCurve &other,
                        const QMap<PdmId, PdmSharedCurve> &curves, QSet<PdmId> *visited) const;
    void resolveSymbols();
    void unwatchAll();
    bool setupInputs(QString *error);
    // fromLua false: every value NA (the computation failed).
    void applyResult(bool fromLua);
    static int getCurveValue(lua_State *L);

    QString m_script;
    bool m_hasNa = false;
    double m_naValue = PdmDefaultNaValue;
    Unit m_unit;
    PdmNumericVector m_values;
    // Set while the stored symbols are rewritten, so that the curve ignores its own changes.
    bool m_busy = false;
    bool m_dirty = true;
    QMap<QString, QPair<PdmSharedAttribute, Unit>> m_resolvedAttributes;
    // Weak: curves of one group may refer to each other, and a strong link would keep a cycle
    // of scripted curves alive for ever.
    QMap<QString, QPair<QWeakPointer<PdmCurve>, Unit>> m_resolvedCurves;
    // The objects whose signals the curve is connected to.
    QList<QPointer<QObject>> m_watchedAttributeGroups;
    QList<QPointer<QObject>> m_watchedCurveGroups;
    QList<QPointer<QObject>> m_watchedAttributes;
    QList<QPointer<QObject>> m_watchedCurves;
    // Present only during a computation.
    LuaEnv *m_luaEnv = nullptr;
    // Inside loadData's computation: a curve met again there closes a cycle.
    bool m_computing = false;
    // Inside curveChanged: a change that comes back through a cycle of curves stops here.
    bool m_propagating = false;
    // The readers of getCurveValue, one per resolved curve symbol.
    std::vector<InputCurve> m_inputs;
};

// Numeric kinds (numeric or scripted) can feed a scripted curve.
PDM_EXPORT bool isNumericCurve(const PdmSharedCurve &curve);
// Not null and its value converts to a double.
PDM_EXPORT bool isNumericAttribute(const PdmSharedAttribute &attribute);
// Whether a symbol may read the object's values in symbolUnit; message (optional) says why not.
PDM_EXPORT bool checkSymbolUnit(const Unit &symbolUnit, const Unit &objectUnit, QString *message = nullptr);

// Holds back the data signals of a curve's vectors for its lifetime: an update block on the
// vector of a numeric or text curve, on every dimension of a multiple curve (whose current
// vector is its last dimension afterwards), nothing on a scripted curve. The values must be
// loaded before.
class PDM_EXPORT PdmCurveChangeGuard
{
public:
    explicit PdmCurveChangeGuard(const PdmSharedCurve &curve);
    ~PdmCurveChangeGuard();
    PdmCurveChangeGuard(const PdmCurveChangeGuard &) = delete;
    PdmCurveChangeGuard &operator=(const PdmCurveChangeGuard &) = delete;

private:
    PdmSharedCurve m_curve;
    // The vectors whose blocks this guard opened (one per dimension of a multiple curve),
    // closed even if the curve changed carriers in between.
    QList<QPointer<PdmVectorBase>> m_blocked;
};

// A raw copy of the source's values into the destination, both of one kind, the carriers
// loaded through their handles: the whole vector (values, NA setting, validity, units) of a
// numeric or text curve, each of the source's dimensions of a multiple curve. A scripted
// destination is left alone. False with a message when the kinds differ, a carrier cannot be
// loaded or the destination has fewer dimensions.
PDM_EXPORT bool copyCurveData(const PdmSharedCurve &source, const PdmSharedCurve &destination,
                   QString *error = nullptr);

// The registry steps of a curve for undo, by kind: the loaded data carriers, the semantic
// reference, then the curve itself. The data manager dispatches to them.
PDM_EXPORT bool PdmCurveRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedCurve &curve);
PDM_EXPORT void PdmCurveResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedCurve &curve,
                                 bool asNew);

// Registers "PdmSharedCurve" with the meta-type system.
PDM_EXPORT void PdmRegisterCurveMetaType();

#endif
