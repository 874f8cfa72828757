#ifndef PDMVCOLUMNDLGSCENE_H
#define PDMVCOLUMNDLGSCENE_H
// A multi-well display of the real display scripts over a row of synthetic wells W1..Wn (GR and
// RHOB shown in each), whose display object, change stack and log tracks log the commands the
// column dialogs send (tests/data/pdmv/trackColumns/recordCalls.lua). Needs PdmvInit of the
// configuration folder and the units.
#include "pdmvLuaTestUtil.h"
#include "pdmvTstWellRow.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvChangeStack.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplayBase.h"

#include <QImage>
#include <QSharedPointer>
#include <QStringList>

#include <memory>
#include <vector>

struct PdmvColumnDlgScene
{
    std::vector<PdmvTstWell> wells;
    std::unique_ptr<PdmvCanvas> canvas;
    std::unique_ptr<PdmvGraphic> host;
    QSharedPointer<PdmvMultiWellDisplay> display;
    QStringList warnings;

    ~PdmvColumnDlgScene()
    {
        display.reset();
        host.reset();
        canvas.reset();
    }

    // timeUnit: the wells' index unit ("s" gives a display whose index is no distance).
    bool build(int count, QString *error, const QString &indexUnit = QStringLiteral("m"))
    {
        wells.resize(count);
        pdmvTstMakeWellRow(wells.data(), count, 50.0);
        QList<PdmSharedWell> list;
        QList<PdmSharedCurve> curves;
        // One semantic catalogue, as in a project: the wells' logs of one meaning correspond.
        for (PdmvTstWell &w : wells) {
            w.gr->setSemantic(wells.front().gr->semantic());
            w.rhob->setSemantic(wells.front().rhob->semantic());
            w.nphi->setSemantic(wells.front().nphi->semantic());
            w.res->setSemantic(wells.front().res->semantic());
        }
        for (PdmvTstWell &w : wells) {
            w.index->setUnit(Unit(indexUnit));
            list << w.well;
            curves << w.gr << w.rhob;
        }
        canvas = std::make_unique<PdmvCanvas>(nullptr);
        canvas->resize(1400, 600);
        host = std::make_unique<PdmvGraphic>(canvas.get());
        display = host->createMultiWellDisplay(list, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
                                               PdmSharedProject(), wells.front().dm.get(), nullptr, QString(),
                                               nullptr, nullptr, error);
        if (!display)
            return false;
        display->setWarningSink([this](const QString &title, const QString &text) { warnings << title << text; });
        return record(error);
    }

    LuaEnv *env() const { return host->luaEnv(); }

    // Wraps the display's track operations, the change stack's groups and the log commands of
    // every track shown now.
    bool record(QString *error)
    {
        if (!env()->doFile(QStringLiteral(ZORNA_TEST_DATA "/pdmv/trackColumns/recordCalls.lua"), QString(), error))
            return false;
        if (!wrap(display->base()->wellDisplay(),
                  "{'addTrack', 'removeTrack', 'moveTrack', 'setTrackSize', 'setVerticalDatum', "
                  "'clearVerticalDatum'}",
                  error))
            return false;
        if (display->changeStack() && !wrap(display->changeStack()->luaObject(), "{'beginGroup', 'endGroup'}", error))
            return false;
        for (int w = 0; w < int(wells.size()); ++w) {
            for (const QSharedPointer<PdmvTrack> &track : display->trackListByTemplate(w, QString())) {
                if (track && !wrap(track->luaObject(), "{'addLog', 'removeLog', 'moveLog'}", error))
                    return false;
            }
        }
        clearLog();
        return true;
    }

    bool wrap(LuaRef *object, const char *names, QString *error)
    {
        lua_State *L = env()->state();
        const int top = lua_gettop(L);
        lua_getglobal(L, "RecordMethods");
        object->push();
        if (luaL_loadstring(L, (QByteArray("return ") + names).constData()) != 0 || lua_pcall(L, 0, 1, 0) != 0
            || lua_pcall(L, 2, 0, 0) != 0) {
            *error = QString::fromUtf8(lua_tostring(L, -1));
            lua_settop(L, top);
            return false;
        }
        return true;
    }

    QStringList callLog() const { return pdmvCallLog(env()); }
    void clearLog() const { pdmvClearCallLog(env()); }

    // The display drawn now, on white.
    QImage image() const
    {
        host->relayout();
        QImage drawn(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        canvas->render(&drawn);
        return drawn;
    }

    QStringList templates(int well) const
    {
        QStringList names;
        for (const QSharedPointer<PdmvTrack> &track : display->trackListByTemplate(well, QString()))
            names << (track ? track->templateName() : QString());
        return names;
    }
};

#endif
