#ifndef DISPLAYVIEWERMODELINGREPORTSTATE_H
#define DISPLAYVIEWERMODELINGREPORTSTATE_H

#include "bmiviewerExport.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

// The selection lists of the multi-model report in a saved state: each value is a byte array
// holding the map or list as QDataStream writes it at Qt 4.8's format (the count, then the
// entries). Reading an absent key gives an empty result; damaged bytes (a count larger than the
// bytes left, a short entry, bytes after the last entry) give ok false and an empty map; a
// list keeps the values read before the damage. Maps are written from the highest key down.
BMIVIEWER_EXPORT void dvModelingWriteIntBoolMap(QVariantMap &state, const QString &key,
                                                    const QMap<int, bool> &map);
BMIVIEWER_EXPORT QMap<int, bool> dvModelingReadIntBoolMap(const QVariantMap &state, const QString &key,
                                                              bool *ok = nullptr);
BMIVIEWER_EXPORT void dvModelingWriteIntList(QVariantMap &state, const QString &key, const QList<int> &list);
BMIVIEWER_EXPORT QList<int> dvModelingReadIntList(const QVariantMap &state, const QString &key,
                                                      bool *ok = nullptr);

#endif
