// The view features of the demo's multi-well viewer, driven from the command line.
#ifndef MULTIWELLVIEWDEMO_H
#define MULTIWELLVIEWDEMO_H

#include "pdm.h"

#include <QStringList>

class DisplayViewerMultiWellWidget;
class PdmfmImageManager;

// --zoom N (scale 1:N), --fixed-header, --scroll PX, --image PATH (shown in a new image track of
// the first well between 1300 and 1500 m), --backup (a backup scale for the first well's first
// log), --band-zoom A,B (a rubber band from A % to B % of the tracks' height, after the fixed
// header) and --save-image PATH (through the viewer's save-image tool, answered at once). False with
// the reason in message.
bool multiWellViewDemo(DisplayViewerMultiWellWidget *viewer, const QStringList &args, PdmfmImageManager *images,
                       QString *message);

#endif
