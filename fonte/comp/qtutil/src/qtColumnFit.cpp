/*
 * Sizes table columns to their contents. One function widens the first columns as needed; the
 * other lets one wide column give way so the last column gets room, first growing the window and
 * then narrowing and eliding that column. Widening first gives the second function real widths to
 * work with.
 */
#include "qtColumnFit.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// Elides the column's texts in the middle (a file name keeps its start and its extension); the
// other columns keep the view's elision.
class QtMiddleElideDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};

} // namespace

void qtWidenColumnsToFit(QTableView *view, int count)
{
    QHeaderView *header = view->horizontalHeader();
    for (int column = 0; column < count; ++column) {
        // The cast is needed because sizeHintForColumn is protected in QTableView but public in
        // the base class.
        const int contents = static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column);
        const int wanted = qMax(header->sectionSizeHint(column), contents);
        // Only widens; a column that is already wider keeps its width.
        if (wanted > view->columnWidth(column))
            view->setColumnWidth(column, wanted);
    }
}

void qtShareRoomWithLastColumn(QTableView *view, int column)
{
    QHeaderView *header = view->horizontalHeader();
    const int last = header->count() - 1;
    // The column must lie before the last one, or there is nothing to share.
    if (column < 0 || column >= last)
        return;
    QWidget *window = view->window();
    const int wantedLast = static_cast<QAbstractItemView *>(view)->sizeHintForColumn(last);
    int others = 0;
    for (int c = 0; c < last; ++c) {
        if (c != column)
            others += view->columnWidth(c);
    }
    // What the window's width gives to other things than the columns (the view may not be laid
    // out yet).
    const QLayout *layout = window->layout();
    const int margins = layout ? layout->contentsMargins().left() + layout->contentsMargins().right() : 0;
    const int chrome = 2 * view->frameWidth() + view->verticalHeader()->sizeHint().width() +
                       view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins;
    const int wanted = chrome + others + view->columnWidth(column) + wantedLast;
    const QScreen *screen = window->screen();
    // The window only grows, up to 40 pixels less than the screen: on a 1920 pixel screen, a
    // wanted width of 3000 gives 1880.
    if (wanted > window->width() && screen)
        window->resize(qMax(window->width(), qMin(wanted, screen->availableGeometry().width() - 40)),
                       window->height());
    const int room = window->width() - chrome - others;
    // The last column gets its wanted width, but at most half of the room. With 600 pixels to
    // share, a last column wanting 150 leaves 450; one wanting 400 leaves 300, not 200. The
    // header's own width is the lower limit.
    const int width = qMax(header->sectionSizeHint(column), qMax(room - wantedLast, room / 2));
    if (view->columnWidth(column) > width) {
        view->setColumnWidth(column, width);
        // The view does not take ownership of a column delegate, so it is made the parent here.
        view->setItemDelegateForColumn(column, new QtMiddleElideDelegate(view));
    }
}
