#ifndef QTITEMVIEWUTILS_H
#define QTITEMVIEWUTILS_H

#include "qtutilExport.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QAbstractProxyModel;
class QItemSelectionModel;

// The filter of a file dialog for images, from the formats the Qt image reader supports;
// built on the first call and kept.
QTUTIL_EXPORT QString imageFileFilter(bool withAllImages, bool withAllFiles);
// The same from a given list of format names, as the reader would list them.
QTUTIL_EXPORT QString imageFileFilterFor(const QList<QByteArray> &formats, bool withAllImages, bool withAllFiles);

// The selected rows as sorted, merged ranges (first, last); the source model's rows when the
// view shows its model through proxy.
QTUTIL_EXPORT QList<QPair<int, int>> selectedRowRanges(QItemSelectionModel *selection, QAbstractProxyModel *proxy);

#endif
