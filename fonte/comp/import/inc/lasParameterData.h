#ifndef LASPARAMETERDATA_H
#define LASPARAMETERDATA_H

#include "importCurveBase.h"
#include "importExport.h"
#include "unit.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One header line of a LAS file: a well entry, a parameter or a curve definition.
class IMPORT_EXPORT LasParameterData : public ImportCurveBase
{
    Q_DECLARE_TR_FUNCTIONS(LasParameterData)

public:
    LasParameterData() = default;
    LasParameterData(const QString &mnemonic, const QString &unit, const QString &value,
                     const QString &description);

    QString getName() const override;
    // 1 number (format kinds 0, 1, 2), 2 date and time (kind 5), 0 text.
    int getType() const override;
    QString getUnit() const override;
    void setUnit(const QString &unit) override;

    QString mnemonic() const;
    void setMnemonic(const QString &mnemonic);
    QString unit() const;
    QString value() const;
    void setValue(const QString &value);
    QString description() const;
    void setDescription(const QString &description);
    QString format() const;
    void setFormat(const QString &format);
    QStringList associations() const;
    void setAssociations(const QStringList &associations);

    // 0 none, 1 floating point, 2 integer, 3 exponential, 4 string, 5 date or time.
    int formatKind() const;
    // The format names an array element (it begins with "A").
    bool isArray() const;
    // Appends a sentence on a line of its own, each sentence ending with a period.
    void appendToDescription(const QString &text);
    // The format as a Qt date-time format ("DD/MM/YYYY" gives "dd/MM/yyyy").
    QString dateTimeMask() const;

private:
    QString m_mnemonic;
    QString m_unit;
    QString m_value;
    QString m_description;
    QString m_format;
    QStringList m_associations;
};

// The text before the last "[" of a curve or group name, trimmed; the whole name without "[".
IMPORT_EXPORT QString lasBaseName(const QString &name);

// A depth unit as a LAS header writes it, as a unit convertible to metres: "F" (any case) is the
// foot, as LAS 3.0 defines it, not the farad the unit database reads; a null unit when the text
// is empty or names no length.
IMPORT_EXPORT Unit lasDepthUnit(const QString &text);

#endif
