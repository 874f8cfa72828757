#ifndef DISPLAYVIEWERTABLEEXPORT_H
#define DISPLAYVIEWERTABLEEXPORT_H

#include "displayviewerExport.h"

#include <QByteArray>
#include <QSet>
#include <QString>

class QAbstractItemView;

// The export of a table or tree view's contents as CSV text. Excluded columns are model
// columns left out; -1 among them leaves the row titles out too.
namespace DisplayViewerTableExport {

// A field as RFC 4180 writes it: enclosed in double quotes when it holds the separator, a
// double quote, CR or LF, with the inner quotes doubled; other fields unchanged.
DISPLAYVIEWER_EXPORT QString escapeCsvField(const QString &text, char fieldSeparator);

// Writes the number as a QVariant's text gives it (the shortest digits that read back the
// same, in the shorter of the plain and exponent forms) into buffer, which holds 40 bytes.
// Returns the length.
DISPLAYVIEWER_EXPORT int writeNumber(double value, char *buffer);

// The lines joined with "\n", no line end after the last. Rows in the view's model order,
// columns in model order; hidden and excluded columns left out; with selectedOnly an empty
// field for a cell of an exported column that is not selected, and no line for a row
// without a selected cell.
DISPLAYVIEWER_EXPORT QString buildExportText(QAbstractItemView *view, bool selectedOnly, bool columnTitles,
                                             bool rowTitles, char fieldSeparator, const QSet<int> &excluded);

// The same text in the system's 8-bit encoding, as a file receives it.
DISPLAYVIEWER_EXPORT QByteArray buildExportBytes(QAbstractItemView *view, bool selectedOnly, bool columnTitles,
                                                 bool rowTitles, char fieldSeparator, const QSet<int> &excluded);

// Builds the text with full precision unless keepFormat and with the decimal separator,
// then writes it to the file (replaced, local 8-bit encoding, text mode) or the clipboard.
// The formatting switches are back to their previous values afterwards. False with the
// message when the file cannot be created.
DISPLAYVIEWER_EXPORT bool exportTable(QAbstractItemView *view, bool toFile, const QString &fileName,
                                      bool selectedOnly, bool keepFormat, bool columnTitles, bool rowTitles,
                                      char decimalSeparator, char fieldSeparator, const QSet<int> &excluded,
                                      QString *message);

} // namespace DisplayViewerTableExport

#endif
