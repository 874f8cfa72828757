#ifndef PDMVRENDERMENU_H
#define PDMVRENDERMENU_H

// The synthetic well in a single-well display shown in a window with the well task manager in
// the tip mode; after half a second a right click on the log track's header opens the track
// menu, and the program ends after the given seconds (for a screenshot under Xvfb).
int pdmvShowTrackMenu(int seconds);

struct PdmvTestWellScene;
struct PdmvTstWell;
// The well's GR and RHOB in two log tracks beside a depth track, 1480-1560 m, in a shown scroll
// canvas of that size with scroll bars; false with the reason printed.
bool pdmvRenderBuildScene(PdmvTestWellScene *scene, const PdmvTstWell &w, int width, int height);

#endif
