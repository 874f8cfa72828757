#ifndef QTTREETABLEVIEW_H
#define QTTREETABLEVIEW_H

#include "qtutilExport.h"

#include <QStyledItemDelegate>
#include <QTreeView>

class QCheckBox;
class QTableWidget;

// A tree view that the keyboard moves through like a table: Tab and the arrow keys go along
// the row's visible columns, Return goes down, any key starts editing.
class QTUTIL_EXPORT QtTreeTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit QtTreeTableView(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;

private:
    QModelIndex nextVisibleColumn(const QModelIndex &current, int step) const;
};

// Draws a cell's check indicator centred in the cell.
class QTUTIL_EXPORT QtCenteredCheckBoxItemDelegate : public QStyledItemDelegate
{
public:
    explicit QtCenteredCheckBoxItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Check boxes centred in the cells of a table, named "row:column" after their cell.
QTUTIL_EXPORT void addCellCheckBox(QTableWidget *table, int row, int column, bool checked, QObject *receiver = nullptr,
                     const char *slot = nullptr);
QTUTIL_EXPORT QCheckBox *cellCheckBox(QTableWidget *table, int row, int column);
QTUTIL_EXPORT bool isCellCheckBoxChecked(QTableWidget *table, int row, int column);
QTUTIL_EXPORT void setCellCheckBox(QTableWidget *table, int row, int column, bool checked);
// The cell of a check box made by addCellCheckBox (or of the widget that holds it).
QTUTIL_EXPORT void cellOfCheckBox(QWidget *widget, int &row, int &column);

#endif
