#ifndef QTCOLUMNFIT_H
#define QTCOLUMNFIT_H

#include "qtutilExport.h"

class QTableView;

// Widens the first count columns of the view, where needed, to their header's text and to their
// cells' contents; none is made narrower. A stretched last column takes what is left.
QTUTIL_EXPORT void qtWidenColumnsToFit(QTableView *view, int count);

// A long text of the given column (a file name) must not take the room of the last column (the
// messages, stretched): where both do not fit, the view's window grows up to its screen's width,
// then the column gives up what the last one needs, down to its header and to half of the room
// the two share, its texts elided in the middle by a delegate of its own (a tool tip should hold
// them whole).
QTUTIL_EXPORT void qtShareRoomWithLastColumn(QTableView *view, int column);

#endif
