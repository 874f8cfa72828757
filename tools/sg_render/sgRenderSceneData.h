#ifndef SGRENDERSCENEDATA_H
#define SGRENDERSCENEDATA_H

struct lua_State;

// The data sg_render offers to the scripts it runs, as a display host offers its sources: the
// global table "SceneData" with wellLogCols(), which installs the well-log columns scene's
// lithology palette and returns its sources { zones, tops, lithology, ihc, wells }. The sources
// belong to sg_render and live until the state is closed (after the graphic): scripts hand them
// to areas and series without an owning flag.
void sgRenderOpenSceneData(lua_State *L);

#endif
