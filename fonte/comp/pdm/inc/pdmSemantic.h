#ifndef PDMSEMANTIC_H
#define PDMSEMANTIC_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmObject.h"
#include "unit.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWeakPointer>

class PdmSemanticManager;

// One entry of the semantic catalogue: what a kind of data is (name, data type, unit category
// and default unit, mnemonics, father in the tree, unit-adjust script).
class PDM_EXPORT PdmSemantic : public PdmObject
{
    Q_OBJECT

public:
    enum DataType { Undefined = 0, Text = 1, Number = 2, Date = 3 };

    // State bits of the own properties.
    enum SemanticStateBit : quint32 {
        NameBit = 0x10,
        DescriptionBit = 0x20,
        DataTypeBit = 0x40,
        TagBit = 0x80,
        DefaultUnitBit = 0x100,
        MnemOptionsBit = 0x200,
        FatherBit = 0x400,
        UnitCategoryBit = 0x800,
        ReferenceCountBit = 0x1000,
        UnitAdjustScriptBit = 0x2000,
        SystemUseOnlyBit = 0x4000,
        CreatedByUserBit = 0x8000
    };

    // The values are stored as given (the tag is not normalised here).
    PdmSemantic(const QString &name, int dataType, const QString &tag, bool systemUseOnly,
                bool createdByUser, int associationType, PdmId id);
    // Does not detach itself from its father or its children.
    ~PdmSemantic() override;

    // 1 for 1, 0 for anything else.
    static int normalizeAssociationType(int value);
    // The stored form of one mnemonic string: trimmed; a plain mnemonic and the scope of a
    // regular expression in lower case; the body of a regular expression kept as written.
    static QString normalizeMnemonic(const QString &mnemonic);

    QString name() const;
    QString description() const;
    // The name and description as the interface shows them: the catalogue file's texts are
    // kept as the project stored them and translated here; a name of the user's reads unchanged.
    QString displayName() const;
    QString displayDescription() const;
    int dataType() const;
    QString tag() const;
    QString unitCategory() const;
    Unit defaultUnit() const;
    bool systemUseOnly() const;
    bool createdByUser() const;
    int associationType() const;
    int referenceCount() const;
    QStringList mnemOptions() const;
    QString unitAdjustScript() const;
    PdmSharedSemantic father() const;
    QList<PdmSharedSemantic> children() const;
    // True while the semantic is in a catalogue context.
    bool isRegistered() const;
    // True when other is this semantic or lies below it in the tree.
    bool isAncestorOf(const PdmSemantic *other) const;

    void setName(const QString &name);
    void setDescription(const QString &description);
    // Refused (false) while the reference count is above 0.
    bool setDataType(int dataType);
    void setTag(const QString &tag);
    // Refused (false) when the unit does not fit the unit category.
    bool setDefaultUnit(const Unit &unit);
    void setMnemOptions(const QStringList &mnemOptions);
    // self is the caller's shared reference to this semantic, the one the father's children
    // list holds. Refused (false) when the new father is this semantic or one of its
    // descendants, or when self is not this semantic.
    bool setFather(const PdmSharedSemantic &father, const PdmSharedSemantic &self);
    // Refused (false) while the reference count is above 0.
    bool setUnitCategory(const QString &unitCategory);
    void setReferenceCount(int referenceCount);
    void incrementReferenceCount();
    void decrementReferenceCount();
    void setUnitAdjustScript(const QString &script);
    void setSystemUseOnly(bool systemUseOnly);
    void setCreatedByUser(bool createdByUser);

    // A semantic never has an origin.
    void setOrigin(const PdmHandle<PdmOrigin> &origin) override;

signals:
    void nameChanged(const QString &oldName);
    void tagChanged(const QString &oldTag);
    void mnemOptionsChanged(const QStringList &oldList);
    void fatherChanged();
    void scriptChanged();

private:
    friend class PdmSemanticManager;
    void setRegistered(bool registered);

    QString m_name;
    QString m_description;
    int m_dataType = 0;
    QString m_tag;
    QString m_unitCategory;
    Unit m_defaultUnit;
    bool m_systemUseOnly = false;
    bool m_createdByUser = false;
    int m_associationType = 0;
    int m_referenceCount = 0;
    QStringList m_mnemOptions;
    QString m_unitAdjustScript;
    // The father holds its children; a child only watches its father, so the tree makes no
    // reference cycle.
    QWeakPointer<PdmSemantic> m_father;
    QList<PdmSharedSemantic> m_children;
    bool m_registered = false;
};

// Whether the value may be stored for data of the type (0 undefined, 1 text, 2 number, 3 date).
PDM_EXPORT bool PdmIsValueOfType(int dataType, const QVariant &value);
// Whether data in the unit can be given to the semantic.
PDM_EXPORT bool PdmSemanticFitsUnit(const PdmSharedSemantic &semantic, const QString &unitText);
// Whether a curve of the type (0 numeric, 1 text, 2 scripted, 3 multiple) may carry the semantic.
PDM_EXPORT bool PdmSemanticFitsCurveType(const PdmSharedSemantic &semantic, int curveType);
// Whether the unit belongs to the category given by its SI base expression.
PDM_EXPORT bool PdmUnitFitsCategory(const QString &unitCategory, const Unit &unit);

#endif
