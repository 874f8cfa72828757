#ifndef UNIT_H
#define UNIT_H

#include "pdmExport.h"
#include "platformMetaType.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class UnitConverter;
struct UnitHandle;

// A unit of measure made from its symbol through the unit database (UnitManager).
// A plain value: copies share the parsed unit and never parse or format again.
class PDM_EXPORT Unit
{
public:
    // The empty unit: no handle, category 0, empty symbol and definition.
    Unit();
    // The unit the database gives for the trimmed symbol. With useCategorySymbol true, a symbol
    // that only aliases a unit listed in its category comes back as the listed unit.
    explicit Unit(const QString &symbol, bool useCategorySymbol = true);
    Unit(const Unit &other);
    Unit &operator=(const Unit &other);
    ~Unit();

    QString symbol() const;
    // The definition in base units ("0.3048 m", "K @ 273.15"); the symbol itself when unknown.
    QString definition() const;
    // Category number from 1; 0 when the unit belongs to no category or is unknown.
    int category() const;
    // True when the unit database recognised the symbol.
    bool isKnown() const;
    // True when the database did not recognise the symbol (or it was empty). Inline, as the
    // comparison's shared-handle test: a depth query asks both of its unit every call.
    bool isNull() const { return m_handle.isNull(); }
    // The base-unit part of the definition, without offset and factor ("m", "K", "m-3.kg").
    QString plainSymbol() const;

    // Same non-null handle, or equal definitions.
    bool operator==(const Unit &other) const
    {
        return (m_handle && m_handle == other.m_handle) || sameDefinition(other);
    }
    bool operator!=(const Unit &other) const;

    bool canConvertTo(const Unit &other) const;
    UnitConverter getConverter(const Unit &to) const;
    // The value in unit to; on failure the value unchanged and *ok false.
    double convertTo(double value, const Unit &to, bool *ok = nullptr) const;

    // Reduces a definition text as plainSymbol does.
    static QString plainSymbolOf(const QString &definition);

private:
    bool sameDefinition(const Unit &other) const;

    friend class UnitManager;
    friend class UnitConverter;

    QSharedPointer<UnitHandle> m_handle;
    qint32 m_category = 0;
    QString m_symbol;
    QString m_definition;
};

// The unit value carried by the model's signals.
typedef Unit PdmUnit;

ZORNA_DECLARE_METATYPE(PDM_EXPORT, Unit)
#endif
