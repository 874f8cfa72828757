#ifndef COLUMNROOMCHECK_H
#define COLUMNROOMCHECK_H

// Whether a long text of a column (a file name) leaves the stretched last column (the messages)
// its room: what the last column needs, or at least half of what the two share; the column keeps
// at least its header and elides in the middle. Empty when it does, else what is wrong.

#include <QAbstractItemView>
#include <QHeaderView>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableView>

inline QString columnRoomProblem(QTableView *view, int column)
{
    const int last = view->horizontalHeader()->count() - 1;
    const int needed = static_cast<QAbstractItemView *>(view)->sizeHintForColumn(last);
    const int room = view->columnWidth(column) + view->columnWidth(last);
    if (view->columnWidth(last) < qMin(needed, room / 2 - 1))
        return QStringLiteral("last column %1 < %2 (room %3)").arg(view->columnWidth(last)).arg(needed).arg(room);
    if (view->columnWidth(column) < view->horizontalHeader()->sectionSizeHint(column))
        return QStringLiteral("column %1 narrower than its header").arg(column);
    if (view->columnViewportPosition(last) + view->columnWidth(last) > view->viewport()->width())
        return QStringLiteral("last column past the view's edge");
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.textElideMode = view->textElideMode();
    const QModelIndex first = view->model()->index(0, column);
    if (auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(first))) {
        // What the delegate paints with: its protected preparation, reached through a subclass.
        struct Opener : QStyledItemDelegate
        {
            static void prepare(QStyledItemDelegate *d, QStyleOptionViewItem *o, const QModelIndex &i)
            {
                (d->*(&Opener::initStyleOption))(o, i);
            }
        };
        Opener::prepare(delegate, &option, first);
    }
    if (option.textElideMode != Qt::ElideMiddle)
        return QStringLiteral("names not elided in the middle");
    return QString();
}

#endif
