#ifndef QTCOLUMNFIT_H
#define QTCOLUMNFIT_H

#include "qtutilExport.h"

class QTableView;

// Widens the first count columns of the view, where needed, to their header's text and to their
// cells' contents; none is made narrower. A stretched last column takes what is left.
QTUTIL_EXPORT void qtWidenColumnsToFit(QTableView *view, int count);

#endif
