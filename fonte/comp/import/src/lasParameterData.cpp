/*
 * Holds one LAS header line as text: mnemonic, unit, value, description, format and associations.
 * Nothing is converted when it is set; formatKind() reads the format each time, and getType(),
 * like the importer, decides from its result whether the value is a number, a date or text. The
 * free functions at the end reduce an array name to its base and recognise depth units.
 */
#include "lasParameterData.h"

#include "callStack.h"

LasParameterData::LasParameterData(const QString &mnemonic, const QString &unit,
                                   const QString &value, const QString &description)
    : m_mnemonic(mnemonic), m_unit(unit), m_value(value), m_description(description)
{
    CALL_STACK_SCOPE("LasParameterData::LasParameterData");
}

QString LasParameterData::getName() const
{
    CALL_STACK_SCOPE("LasParameterData::getName");
    return m_mnemonic;
}

// Groups the format kinds into three: 1 for numbers, 2 for dates and times, 0 for the rest.
int LasParameterData::getType() const
{
    CALL_STACK_SCOPE("LasParameterData::getType");
    switch (formatKind()) {
    case 0:
    case 1:
    case 2:
        return 1;
    case 5:
        return 2;
    default:
        return 0;
    }
}

QString LasParameterData::getUnit() const
{
    CALL_STACK_SCOPE("LasParameterData::getUnit");
    return m_unit;
}

void LasParameterData::setUnit(const QString &unit)
{
    CALL_STACK_SCOPE("LasParameterData::setUnit");
    m_unit = unit;
}

QString LasParameterData::mnemonic() const
{
    CALL_STACK_SCOPE("LasParameterData::mnemonic");
    return m_mnemonic;
}

void LasParameterData::setMnemonic(const QString &mnemonic)
{
    CALL_STACK_SCOPE("LasParameterData::setMnemonic");
    m_mnemonic = mnemonic;
}

QString LasParameterData::unit() const
{
    CALL_STACK_SCOPE("LasParameterData::unit");
    return m_unit;
}

QString LasParameterData::value() const
{
    CALL_STACK_SCOPE("LasParameterData::value");
    return m_value;
}

void LasParameterData::setValue(const QString &value)
{
    CALL_STACK_SCOPE("LasParameterData::setValue");
    m_value = value;
}

QString LasParameterData::description() const
{
    CALL_STACK_SCOPE("LasParameterData::description");
    return m_description;
}

void LasParameterData::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("LasParameterData::setDescription");
    m_description = description;
}

QString LasParameterData::format() const
{
    CALL_STACK_SCOPE("LasParameterData::format");
    return m_format;
}

void LasParameterData::setFormat(const QString &format)
{
    CALL_STACK_SCOPE("LasParameterData::setFormat");
    m_format = format;
}

QStringList LasParameterData::associations() const
{
    CALL_STACK_SCOPE("LasParameterData::associations");
    return m_associations;
}

void LasParameterData::setAssociations(const QStringList &associations)
{
    CALL_STACK_SCOPE("LasParameterData::setAssociations");
    m_associations = associations;
}

// Judges by the first letter, or by the second when an "A" marks an array: "F10.4" and "AF10.4"
// both give 1. No format gives 0, which callers treat as a number, and an "A" alone gives 4.
int LasParameterData::formatKind() const
{
    CALL_STACK_SCOPE("LasParameterData::formatKind");
    if (m_format.isEmpty())
        return 0;
    const QChar letter = (m_format.startsWith(QLatin1Char('A')) && m_format.size() > 1)
                             ? m_format.at(1).toUpper()
                             : m_format.at(0).toUpper();
    switch (letter.unicode()) {
    case 'F':
        return 1;
    case 'I':
        return 2;
    case 'E':
        return 3;
    case 'S':
        return 4;
    case 'D':
    case 'M':
    case 'Y':
    case 'H':
        return 5;
    default:
        return 4;
    }
}

bool LasParameterData::isArray() const
{
    CALL_STACK_SCOPE("LasParameterData::isArray");
    return m_format.startsWith(QLatin1Char('A'));
}

// Ends the old text with a full stop and starts a new line: "Bit size" plus "In inches" gives "Bit
// size.", then "In inches." below it.
void LasParameterData::appendToDescription(const QString &text)
{
    CALL_STACK_SCOPE("LasParameterData::appendToDescription");
    if (!m_description.isEmpty())
        m_description += m_description.endsWith(QLatin1Char('.')) ? QStringLiteral("\n")
                                                                  : QStringLiteral(".\n");
    m_description += text;
    if (!text.endsWith(QLatin1Char('.')))
        m_description += QLatin1Char('.');
}

// Qt wants lower-case day and year letters, so "DD/MM/YYYY" becomes "dd/MM/yyyy". M stays in upper
// case, because "mm" means minutes in Qt.
QString LasParameterData::dateTimeMask() const
{
    CALL_STACK_SCOPE("LasParameterData::dateTimeMask");
    QString mask = m_format;
    mask.replace(QLatin1Char('D'), QLatin1Char('d'));
    mask.replace(QLatin1Char('Y'), QLatin1Char('y'));
    return mask;
}

// Cuts at the last "[", so "T2[3]" gives "T2" and a name without brackets comes back unchanged.
QString lasBaseName(const QString &name)
{
    CALL_STACK_SCOPE("lasBaseName");
    const qsizetype open = name.lastIndexOf(QLatin1Char('['));
    if (open < 0)
        return name;
    return name.left(open).trimmed();
}

// Returns a null unit for blank text and for units that do not convert to metres, so callers can
// test for it and choose their own fallback. "F" must be caught before the general case, to be
// read as feet.
Unit lasDepthUnit(const QString &text)
{
    CALL_STACK_SCOPE("lasDepthUnit");
    const QString symbol = text.trimmed();
    if (symbol.isEmpty())
        return Unit();
    const Unit metres(QStringLiteral("m"));
    if (symbol.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
        return Unit(QStringLiteral("ft"));
    const Unit unit(symbol);
    return unit.canConvertTo(metres) ? unit : Unit();
}
