#ifndef SGRENDERSCENEDATA_H
#define SGRENDERSCENEDATA_H

struct lua_State;
struct SgWellLogColsData;

// The data sg_render offers to the scripts it runs, as a display host offers its sources: the
// global table "SceneData" with wellLogCols(), which installs the well-log columns scene's
// lithology palette and returns its sources { zones, tops, lithology, ihc, wells, gr, grStyle }
// (the gamma ray for the curve and for the colours of its fill), and wellLog(), which returns the
// well-log scene's five curves { gr, rhob, nphi, ild, dt } as a list. The sources
// belong to sg_render and live until the state is closed (after the graphic): scripts hand them
// to areas and series without an owning flag.
void sgRenderOpenSceneData(lua_State *L);
// Pushes the table of the well-log columns sources that SceneData.wellLogCols returns.
void sgRenderPushWellLogCols(lua_State *L, const SgWellLogColsData &data);

#endif
