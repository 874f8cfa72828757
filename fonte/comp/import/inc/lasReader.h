#ifndef LASREADER_H
#define LASREADER_H

// Free operations of the LAS reader: sections, header lines and the split of values.

#include "importExport.h"
#include "lasParameterData.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class LasLineReader;

// Reads up to the section title whose first letter is the letter (upper case compared);
// true with the reader just after that title, false at the end of the text.
IMPORT_EXPORT bool findLasSection(LasLineReader &stream, QChar letter);
// Reads up to the next section title and leaves it, trimmed, in line (null at the end).
IMPORT_EXPORT void nextLasSection(LasLineReader &stream, QString *line);
// One header line: mnemonic, unit, value, description, and for LAS 3.0 (version 3) the
// format and the associations. An entry with an empty mnemonic when the line does not parse.
IMPORT_EXPORT LasParameterData parseLasLine(const QString &line, int version, QChar delimiter);
// The values of a line split on the delimiter, quote-aware.
IMPORT_EXPORT QStringList splitLasValues(const QString &line, QChar delimiter);
// The entries of one header section; line receives the next title (null at the end).
IMPORT_EXPORT QList<LasParameterData> readLasSectionEntries(LasLineReader &stream, QString *line,
                                                            int version, QChar delimiter);

#endif
