#ifndef QTBASEMODEL_H
#define QTBASEMODEL_H

#include "qtutilExport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class QClipboard;
class QWidget;

// What an item model implements to take part in the cut, copy and paste of QtCopyPaste.
// The model also derives from a Qt model class; this interface holds no Qt object.
class QTUTIL_EXPORT QtBaseModel
{
public:
    QtBaseModel() = default;
    virtual ~QtBaseModel() = default;

    // Adds count rows (or columns) so that a pasted block fits at index.
    virtual bool canAddRows(QWidget *parent, const QModelIndex &index, int &count, QString &error);
    // The model's own typed value of the cell: a MIME type name and a text starting with "@".
    virtual bool internalDataType(const QModelIndex &index, QString &mimeType, QVariant &value);
    // Writes one pasted cell from the text value or from the internal data; an empty value with
    // an empty map clears the cell (cut).
    virtual bool setDataBaseModel(const QModelIndex &index, const QString &value,
                                  const QMap<QString, QByteArray> &internalData, QString &error);
    // Moves index one column right (or one row down) through model; false at the edge.
    virtual bool nextColumn(QModelIndex &index, QAbstractItemModel *model);
    virtual bool nextRow(QModelIndex &index, int column, QAbstractItemModel *model);
    // Refreshes the cells that a paste or cut changed.
    virtual void callUpdateCells(const QList<QModelIndex> &cells);
    // Whether the clipboard's formats suit the table.
    virtual bool supportDataType(const QClipboard *clipboard, QString &error);

    // Rows and columns of the block that text fills.
    static void getNeededSpace(int &rows, int &columns, const QString &text);
    // The check a handler makes before a paste at index: false means the paste must not go ahead.
    bool canPasteData(QWidget *parent, const QModelIndex &index, QString &error,
                      bool byColumns = false, bool spareLastRow = false);

    // Values of each internal type consumed so far by setDataBaseModel in the running paste.
    QMap<QString, int> &positions() { return m_positions; }
    // Out of line: QMap::clear's instantiation cost each file including this header 50 ms.
    void clearPositions();

private:
    QMap<QString, int> m_positions;
};

#endif
