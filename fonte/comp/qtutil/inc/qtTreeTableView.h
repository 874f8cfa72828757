#ifndef QTTREETABLEVIEW_H
#define QTTREETABLEVIEW_H

#include <QStyledItemDelegate>
#include <QTreeView>

class QCheckBox;
class QTableWidget;

// A tree view that the keyboard moves through like a table: Tab and the arrow keys go along
// the row's visible columns, Return goes down, any key starts editing.
class QtTreeTableView : public QTreeView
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
class QtCenteredCheckBoxItemDelegate : public QStyledItemDelegate
{
public:
    explicit QtCenteredCheckBoxItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Check boxes centred in the cells of a table, named "row:column" after their cell.
void addCellCheckBox(QTableWidget *table, int row, int column, bool checked, QObject *receiver = nullptr,
                     const char *slot = nullptr);
QCheckBox *cellCheckBox(QTableWidget *table, int row, int column);
bool isCellCheckBoxChecked(QTableWidget *table, int row, int column);
void setCellCheckBox(QTableWidget *table, int row, int column, bool checked);
// The cell of a check box made by addCellCheckBox (or of the widget that holds it).
void cellOfCheckBox(QWidget *widget, int &row, int &column);

#endif
