#ifndef PDMVSTATEBLOB_H
#define PDMVSTATEBLOB_H

#include "pdmvExport.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QBrush;
class QColor;
class QFont;
class QPen;
class SgFont;

// The stored byte form of colours, pens, brushes and fonts in display states. The stream version
// is pinned to the one earlier states were written with, so states read back across Qt versions.
constexpr int kPdmvStateBlobMaxBytes = 64 * 1024;

PDMV_EXPORT QByteArray pdmvStateBlob(const QColor &color);
PDMV_EXPORT QByteArray pdmvStateBlob(const QPen &pen);
PDMV_EXPORT QByteArray pdmvStateBlob(const QBrush &brush);
PDMV_EXPORT QByteArray pdmvStateBlob(const QFont &font);

// States are untrusted: false, with *out untouched, for a value that is not a byte array, is
// larger than kPdmvStateBlobMaxBytes or does not stream in whole. A texture brush (or a pen's)
// reads as solid of its colour.
PDMV_EXPORT bool pdmvStateUnblob(const QVariant &value, QColor *out);
PDMV_EXPORT bool pdmvStateUnblob(const QVariant &value, QPen *out);
PDMV_EXPORT bool pdmvStateUnblob(const QVariant &value, QBrush *out);
PDMV_EXPORT bool pdmvStateUnblob(const QVariant &value, QFont *out);

// A toolkit font as the states keep it (family, size, bold and italic on Qt 6's weights), and
// the toolkit's style code of a font read back.
PDMV_EXPORT QFont pdmvStateQFont(const SgFont &font);
PDMV_EXPORT int pdmvStateSgFontStyle(const QFont &font);

// A count read from a state, clamped to [0, limit]; absent or not an integer gives 0.
PDMV_EXPORT int pdmvStateCount(const QVariantMap &state, const QString &key, int limit);

#endif
