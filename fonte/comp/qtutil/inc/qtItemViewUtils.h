#ifndef QTITEMVIEWUTILS_H
#define QTITEMVIEWUTILS_H

#include "qtutilExport.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QAbstractProxyModel;
class QObject;
class QItemSelectionModel;

// The filter of a file dialog for images, from the formats the Qt image reader supports;
// built on the first call and kept.
QTUTIL_EXPORT QString imageFileFilter(bool withAllImages, bool withAllFiles);
// The same from a given list of format names, as the reader would list them.
QTUTIL_EXPORT QString imageFileFilterFor(const QList<QByteArray> &formats, bool withAllImages, bool withAllFiles);

// The selected rows as sorted, merged ranges (first, last); the source model's rows when the
// view shows its model through proxy.
QTUTIL_EXPORT QList<QPair<int, int>> selectedRowRanges(QItemSelectionModel *selection, QAbstractProxyModel *proxy);

// Runs `show` (a refusal's message box) once control is back in the event loop. A value refused
// while an item view commits its editor (setData, a delegate's setModelData, an editor's focus
// out) must not open a modal box there: the box's event loop lets the view close and delete the
// editor it is still committing. Nothing runs when `context` is gone by then. An editor a view
// still holds by then (the next cell's, opened by Tab or Backtab) is closed, uncommitted, before
// `show` runs: no box comes over an open editor.
QTUTIL_EXPORT void showAfterEdit(QObject *context, std::function<void()> show);

#endif
