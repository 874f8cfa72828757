#ifndef QTCOPYPASTE_H
#define QTCOPYPASTE_H

#include "qtutilExport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QAbstractItemView;
class QItemSelectionModel;
class QTableView;
class QTreeView;
class QWidget;
class QtBaseModel;

// One cut, copy or paste between an item view and the system clipboard, through the
// QtBaseModel behind the view. Made on the stack for one operation.
//
// Cells travel as tab-separated text: a field holding a tab, a line break, a double quote or
// surrounding blanks is wrapped in double quotes with inner quotes doubled, and a paste undoes
// exactly that, so that any cell text comes back as it was copied.
class QTUTIL_EXPORT QtCopyPaste
{
public:
    // One field of pasted text and what ended it.
    struct Field
    {
        enum End { Tab, LineFeed, EndOfText };
        QString value;
        End end;
    };

    explicit QtCopyPaste(QtBaseModel *model);

    void doCopy(QAbstractItemView *view, bool cut);
    void doPaste(QAbstractItemView *view, bool lithoTree = false);

    // The quoting of one copied cell.
    static QString removeSeparators(const QString &text);
    // The fields of pasted text, quotes undone and blanks outside quotes trimmed.
    static QList<Field> splitFields(const QString &text);
    // Rows and columns of the block that text fills, as splitFields reads it, without making
    // the fields: rows counts the lines, columns the widest line's fields (1 at least).
    static void blockSize(const QString &text, int &rows, int &columns);

    // The errors the model gave during the operation, one per line.
    QString message() const { return m_message; }

private:
    void copyRowsDataToString(QAbstractItemModel *model, QItemSelectionModel *selection,
                              const QModelIndex &parent, const QList<bool> &copied,
                              QStringList &rows, QMap<QString, QByteArray> &internal, bool cut,
                              bool descend, QWidget *widget);
    void writeDataOnTable(int row, int column, QAbstractItemModel *model, QTableView *table);
    void writeDataOnTree(const QModelIndex &current, QAbstractItemModel *model, QTreeView *tree);
    void wrtieDataOnLithoTree(const QModelIndex &current, QAbstractItemModel *model, QWidget *widget);

    bool readClipboard(QString &text, QMap<QString, QByteArray> &internal) const;
    bool pasteInternalOnly(const QModelIndex &index, const QMap<QString, QByteArray> &internal,
                           QWidget *widget);
    void writeField(const QModelIndex &target, const QString &value,
                    const QMap<QString, QByteArray> &internal, QList<QModelIndex> *changed,
                    QAbstractItemModel *model);
    void addError(const QString &error);
    void showMessage(QWidget *widget);

    QtBaseModel *m_model;
    QString m_message;
};

#endif
