#include "qtColumnFit.h"

#include <QHeaderView>
#include <QTableView>

void qtWidenColumnsToFit(QTableView *view, int count)
{
    QHeaderView *header = view->horizontalHeader();
    for (int column = 0; column < count; ++column) {
        const int contents = static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column);
        const int wanted = qMax(header->sectionSizeHint(column), contents);
        if (wanted > view->columnWidth(column))
            view->setColumnWidth(column, wanted);
    }
}
