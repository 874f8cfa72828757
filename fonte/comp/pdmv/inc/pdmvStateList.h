#ifndef PDMVSTATELIST_H
#define PDMVSTATELIST_H

#include "pdmvExport.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Lists and records of display states, each a byte array written by a data stream of one pinned
// version (so states read back across Qt versions). States are untrusted: a count larger than
// the bytes left could hold reads as nothing, and so does a stream that ends early.
constexpr QDataStream::Version kPdmvStateStreamVersion = QDataStream::Qt_4_8;

PDMV_EXPORT void setStateListValue(QVariantMap &map, const QString &key, const QStringList &list);
// Empty when the key is missing or its value does not read whole.
PDMV_EXPORT QStringList stateListValue(const QVariantMap &map, const QString &key);

// (identity, dimension) entries of the curves of a display's items.
PDMV_EXPORT void setStateCurveListValue(QVariantMap &map, const QString &key, const QList<QPair<PdmId, int>> &list);
PDMV_EXPORT QList<QPair<PdmId, int>> stateCurveListValue(const QVariantMap &map, const QString &key);

// Maps keyed by identities (to texts, or to identities), written as Qt writes a map.
PDMV_EXPORT void setStateIdTextMapValue(QVariantMap &map, const QString &key, const QMap<PdmId, QString> &entries);
PDMV_EXPORT QMap<PdmId, QString> stateIdTextMapValue(const QVariantMap &map, const QString &key);
PDMV_EXPORT void setStateIdMapValue(QVariantMap &map, const QString &key, const QMap<PdmId, PdmId> &entries);
PDMV_EXPORT QMap<PdmId, PdmId> stateIdMapValue(const QVariantMap &map, const QString &key);

// The display datum (qint32 datum kind, bool verticalised); datum kind 1, not verticalised, when
// the key is missing or unreadable.
PDMV_EXPORT void saveDepthVisualizationMode(QVariantMap &map, const QString &key, const PdmDepthVisualizationMode &mode);
PDMV_EXPORT PdmDepthVisualizationMode loadDepthVisualizationMode(const QVariantMap &map, const QString &key);

#endif
