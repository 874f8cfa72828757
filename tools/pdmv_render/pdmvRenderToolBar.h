#ifndef PDMVRENDERTOOLBAR_H
#define PDMVRENDERTOOLBAR_H

// The synthetic well's single-well display in a main window under a tool bar made as the well
// viewers make theirs: the standard actions of the actions controller in key order, the marker,
// layer and lithology tools, the datum chooser and the scale chooser. After half a second the
// zoom button's menu (menu "zoom") or the datum menu (menu "datum") opens; the program ends after
// the given seconds (for a screenshot under Xvfb).
#include <QString>

int pdmvShowToolBar(int seconds, const QString &menu);

#endif
