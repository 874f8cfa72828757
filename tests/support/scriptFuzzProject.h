#ifndef SCRIPTFUZZPROJECT_H
#define SCRIPTFUZZPROJECT_H

// A small project for random data-model scripts (three wells with numeric, interval and
// sequential groups, curves of every kind, zones, attribute groups used by groups and zones,
// object-attribute groups on the wells' indexes and curves, a project group and a section on two
// of the wells) and the random scripts themselves.

#include "pdmdbTestProject.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <iterator>

inline PdmSharedProject scriptFuzzBuildProject(PdmDataManager *dm)
{
    PdmSharedProject project = dm->createShared(new PdmProject());
    project->setName(QStringLiteral("Bacia de Santos"));
    PdmSharedAttributeGroup general = dm->createShared(new PdmAttributeGroup(QStringLiteral("geral")));
    general->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("operador"), QStringLiteral("X"), Unit())));
    project->setAttributeGroup(PdmAttributeGroupHandle(general));

    const auto makeGroup = [dm](PdmuTstIndexKind kind, int rows, const QString &name) {
        PdmSharedCurveGroup group = pdmuTstMakeGroup(dm, kind, rows);
        group->setName(name);
        // Row ids live in memory only.
        group->setLineTracking(false);
        dropIndexNa(group);
        return group;
    };
    const auto makeAttributeGroup = [dm](const QString &name, const QString &attribute, const QVariant &value) {
        PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(name));
        group->addAttribute(dm->createShared(value.typeId() == QMetaType::Double
                                                 ? new PdmAttribute(attribute, value.toDouble(), Unit(QStringLiteral("m")))
                                                 : new PdmAttribute(attribute, value.toString(), Unit())));
        return group;
    };

    struct WellPlan
    {
        const char *name;
        double x;
        double y;
    };
    const WellPlan plans[] = {{"7-ABC-1", 500000.5, 7400000.25}, {"3-XYZ-2 ção", 501200.0, 7401500.0},
                              {"1-RJS-3", 499000.0, 7399000.0}};
    QList<PdmSharedWell> wells;
    for (int w = 0; w < 3; ++w) {
        PdmSharedWell well = dm->createShared(new PdmWell(QString::fromUtf8(plans[w].name)));
        well->setPos(plans[w].x, plans[w].y);
        well->setProjection(QStringLiteral("UTM 23S"));
        PdmSharedAttributeGroup global = makeAttributeGroup(QString(), QStringLiteral("campo"), QStringLiteral("Norte"));
        well->setGlobalAttributeGroup(PdmAttributeGroupHandle(global));
        PdmSharedAttributeGroup petro = makeAttributeGroup(QStringLiteral("petro"), QStringLiteral("rw"), 0.05);
        well->addAttributeGroup(PdmAttributeGroupHandle(petro));
        PdmSharedAttributeGroup core = makeAttributeGroup(QStringLiteral("núcleo"), QStringLiteral("litologia"),
                                                          QStringLiteral("arenito"));
        well->addAttributeGroup(PdmAttributeGroupHandle(core));
        const PdmuTstIndexKind second = w == 2 ? PdmuTstSequential : PdmuTstInterval;
        PdmSharedCurveGroup logs = makeGroup(PdmuTstNumeric, 6, QStringLiteral("run1"));
        logs->setAttributeGroup(PdmAttributeGroupHandle(petro));
        well->addCurveGroup(PdmCurveGroupHandle(logs), well);
        well->addCurveGroup(PdmCurveGroupHandle(makeGroup(second, 4 + w, QStringLiteral("topos"))), well);
        PdmSharedZone zone = dm->createShared(new PdmZone(QStringLiteral("Res"), 1000.1, 1000.4));
        zone->setAttributeGroup(PdmAttributeGroupHandle(w == 1 ? core : petro));
        well->addZone(PdmZoneHandle(zone), well);
        well->addZone(PdmZoneHandle(dm->createShared(new PdmZone(QStringLiteral("Base"), 1000.4, 1000.5))), well);
        well->addObjectAttribute(QStringLiteral("sonda"), QStringLiteral("NS-%1").arg(w));
        project->addWell(PdmWellHandle(well));
        wells << well;
    }
    PdmSharedCurveGroup markers = makeGroup(PdmuTstSequential, 3, QStringLiteral("MarkerData"));
    project->addCurveGroup(PdmCurveGroupHandle(markers));
    // Object-attribute groups on the indexes and on a curve of every group: what a removal
    // must read before a save deletes its rows.
    for (const PdmSharedWell &well : std::as_const(wells)) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            for (const PdmSharedObject &owner : {PdmSharedObject(group->index()), PdmSharedObject(group->curves().first())}) {
                const PdmSharedBaseObject holder = dm->createShared(new PdmBaseObject());
                holder->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("azul"));
                owner->addObjectAttributeGroup(QStringLiteral("estilo"), PdmBaseObjectHandle(holder));
            }
        }
    }

    PdmSharedSection section = dm->createShared(new PdmSection(project, QStringLiteral("A-A'")));
    section->addVertex(1.0, 2.0, QStringLiteral("v0"), QString());
    for (int w = 0; w < 2; ++w)
        section->addVertex(plans[w].x, plans[w].y, wells.at(w)->name(), QString(), PdmWellHandle(wells.at(w)));
    project->addSection(PdmSectionHandle(section));
    return project;
}

// The kinds of call a random script makes (the Lua text of each below).
inline QStringList scriptFuzzCallKinds()
{
    return {
        // Wells.
        "local w = createWell('N%1') project:addWell(w) made.w[#made.w + 1] = w",
        "project:removeWell(W(%1))",
        "W(%1):setName('W-%4')",
        "W(%1):setCoord(%5 * 1000, %6 * 1000, ({'UTM 23S', 'UTM 2303', 'SAD69'})[%4 % 3 + 1])",
        "W(%1):setPseudoWell(%4 % 2 == 0)",
        "W(%1):setReclassification('R%4')",
        "W(%1):setAttribute('k%4', %5)",
        "W(%1):setGlobalAttributeGroup(createAttributeGroup('GL%4'))",
        // Curve groups.
        "local g = createCurveGroup('G%4') if %5 % 3 == 0 then createIndex('v', 'interval') end "
        "local i = createIndex('D', 'numeric') for v = 1, %4 % 5 do i:insert(1000 + v) end g:setIndex(i) "
        "local c = createCurve('x', 'numeric') for v = 1, %4 % 5 do c:insert(v * 1.5) end g:addCurve(c) "
        "local t = createCurve('t', 'text') for v = 1, %4 % 5 do t:insert('s' .. v) end g:addCurve(t) "
        "W(%1):addCurveGroup(g) made.g[#made.g + 1] = g",
        "W(%1):removeCurveGroup(G(%1, %2))",
        "W(%3):addCurveGroup(G(%1, %2))",
        "local g = G(%1, %2) local w = g:well() w:removeCurveGroup(g, true) W(%3):addCurveGroup(g)",
        "project:addCurveGroup(G(%1, %2))",
        "project:removeCurveGroup(PG(%1))",
        "G(%1, %2):setName('G-%4')",
        "local g = G(%1, %2) g:addRows(pick(rows(g) + 1, %3), %4 % 3 + 1)",
        "local g = G(%1, %2) g:removeRows(pick(rows(g), %3), %4 % 3 + 1)",
        "G(%1, %2):clearRows()",
        "local g = G(%1, %2) g:beginUpdate() g:addRows(1) g:endUpdate()",
        "G(%1, %2):setAttributeGroup(%4 % 4 == 0 and nil or AG(%1, %3))",
        "local g = G(%1, %2) local i = createIndex('I%4', 'numeric') for v = 1, rows(g) do i:insert(2000 + v) end "
        "g:setIndex(i)",
        // Curves.
        "local g = G(%1, %2) local c = createCurve('n%4', %5 % 2 == 0 and 'numeric' or 'text') "
        "for v = 1, rows(g) + (%6 % 7 == 0 and 1 or 0) do c:insert(%5 % 2 == 0 and v or 'x' .. v) end g:addCurve(c) "
        "made.c[#made.c + 1] = c",
        "local c = C(%1, %2, %3) c:group():removeCurve(c)",
        "G(%3, %2):addCurve(C(%1, %2, %3))",
        // A stored curve into a group the script made of its length (the call above picks both
        // groups from the made ones or neither).
        "local c = C(%1, %2 % 80 + 1, %3 % 80 + 1) local g = createCurveGroup('M%4') "
        "local i = createIndex('D', 'numeric') for v = 1, c:size() do i:insert(1000 + v) end g:setIndex(i) "
        "W(%5):addCurveGroup(g) made.g[#made.g + 1] = g g:addCurve(c)",
        "C(%1, %2, %3):setName('c%4')",
        "local c = C(%1, %2, %3) if c:type() == 'text' then c:setNaValue(%4 % 2 == 0 and 'n/d' or nil) "
        "elseif c:type() == 'multiple' then c:setNaValue(1, %4 % 2 == 0 and -999.25 or nil) "
        "else c:setNaValue(%4 % 2 == 0 and -999.25 or nil) end",
        "local c = C(%1, %2, %3) if c:type() == 'numeric' then c:setUnit(({'ft', 'm', 'us/ft'})[%4 % 3 + 1]) end",
        "C(%1, %2, %3):setDescription('descrição %4')",
        "local c = C(%1, %2, %3) if c:type() == 'text' then c:replace(pick(c:size(), %4), 'v%5') "
        "elseif c:type() == 'numeric' then c:replace(pick(c:size(), %4), %5 / 7) end",
        "local c = C(%1, %2, %3) if c:type() ~= 'multiple' then c:setValid(pick(c:size(), %4), false) end",
        "local c = made.c[pick(#made.c, %1)] if c:type() == 'numeric' then c:replace(pick(c:size(), %4), -999.25) end",
        "local i = G(%1, %2):index() if i:type() == 'numeric' then i:replace(pick(i:size(), %4), 900 + %5) end",
        "G(%1, %2):index():setName('IDX%4')",
        // Zones.
        "local z = createZone('Z%4') z:setLimits(1000 + %5 / 100, 1000 + %6 / 100) W(%1):addZone(z) "
        "made.z[#made.z + 1] = z",
        "W(%1):removeZone(Z(%1, %2))",
        "Z(%1, %2):setName('Z-%4')",
        "Z(%1, %2):setLimits(%5, %6)",
        "Z(%1, %2):setAttributeGroup(%4 % 4 == 0 and nil or AG(%1, %3))",
        "W(%3):addZone(Z(%1, %2))",
        // Attribute groups and attributes.
        "local ag = createAttributeGroup('A%4') ag:addAttribute(createAttribute('q', %5 / 3)) "
        "W(%1):addAttributeGroup(ag) made.ag[#made.ag + 1] = ag",
        "W(%1):removeAttributeGroup(AG(%1, %2))",
        "W(%3):addAttributeGroup(AG(%1, %2))",
        "AG(%1, %2):setName('AG-%4')",
        "AG(%1, %2):addAttribute(createAttribute('t%4', %5))",
        "local ag = AG(%1, %2) ag:removeAttribute(A(%1, %2, %3))",
        "A(%1, %2, %3):setValue(%5 / 4)",
        "AG(%3, %4):addAttribute(A(%1, %2, %3))",
        // A stored attribute moved in two steps: its group leaves the well first (the pickers
        // reach no group out of the project).
        "local ag = AG(%1, %2 % 80 + 1) local a = A(%1, %2 % 80 + 1, %3) W(%1):removeAttributeGroup(ag) "
        "AG(%4, %5):addAttribute(a)",
        "project:setAttributeGroup(%4 % 3 == 0 and nil or createAttributeGroup('P%4'))",
        // Objects moved into an owner out of the project, which then comes back or not.
        "local w = W(%1) project:removeWell(w) if %4 % 3 == 0 then w:addZone(Z(%2, %3)) "
        "elseif %4 % 3 == 1 then w:addCurveGroup(G(%2, %3)) else w:addAttributeGroup(AG(%2, %3)) end "
        "if %5 % 2 == 0 then project:addWell(w) end",
        "local ag = AG(%1, %2 % 80 + 1) W(%1):removeAttributeGroup(ag) ag:addAttribute(A(%3, %4, %5)) "
        "if %6 % 2 == 0 then W(%1):addAttributeGroup(ag) end",
        "local g = G(%1, %2 % 80 + 1) W(%1):removeCurveGroup(g) g:addCurve(C(%3, %4, %5)) "
        "if %6 % 2 == 0 then W(%1):addCurveGroup(g) end",
        // The attributes of a global or project group, the group replaced first or not, moved
        // into a well's group; or the replaced global group itself given to a well.
        "local old = W(%1):globalAttributeGroup() local t = names(old:attributeMap()) "
        "local a = t[1] and old:attribute(t[pick(#t, %3)]) "
        "if %4 % 2 == 0 then W(%1):setGlobalAttributeGroup(createAttributeGroup('GL%4')) end "
        "if %6 % 3 == 0 then W(%5):addAttributeGroup(old) else AG(%5, %2):addAttribute(a) end",
        "local old = project:attributeGroup() local t = names(old:attributeMap()) "
        "local a = t[1] and old:attribute(t[pick(#t, %3)]) "
        "if %4 % 2 == 0 then project:setAttributeGroup(createAttributeGroup('P%4')) end AG(%5, %2):addAttribute(a)",
    };
}

// The kinds of call only the wider roads' scripts make: one vector of a stored group changing
// its length alone, and removals of what a whole write must not lose.
inline QStringList scriptFuzzWideCallKinds()
{
    return {
        "local c = C(%1, %2, %3) if c:type() == 'multiple' then c:insert(1, %5) "
        "elseif c:type() == 'text' then c:insert(pick(c:size() + 1, %4), 'i%5') else c:insert(%5) end",
        "local c = C(%1, %2, %3) if c:type() == 'numeric' then c:appendValues({%5, %6}) end",
        "local c = C(%1, %2, %3) if c:type() == 'multiple' then c:remove(1, pick(c:size(1), %4)) "
        "else c:remove(pick(c:size(), %4)) end",
        "local i = G(%1, %2):index() if i:type() == 'numeric' then i:insert(pick(i:size() + 1, %4), 1000 + %5) "
        "elseif i:type() == 'sequential' then i:setNumPoints(%4 % 9) end",
        "local g = G(%1, %2) g:index():insert(2000) g:addRows(pick(rows(g) + 1, %3), 1)",
        "local c = C(%1, %2, %3) c:removeObjAttributeGroup('estilo')",
        "G(%1, %2):index():removeObjAttributeGroup('estilo')",
        "local g = G(%1, %2) local t = names(g:curveMap()) local c = t[1] and g:curve(t[1]) g:removeCurve(c)",
    };
}

// Helpers every random script starts with: pickers that reach the model's objects by position
// (from the script's own objects now and then), so that a call names whatever is there.
inline QString scriptFuzzPrelude()
{
    return QStringLiteral(R"(
local made = {g = {}, c = {}, z = {}, ag = {}, w = {}}
local function pick(n, k) if not n or n < 1 then return nil end return (k - 1) % n + 1 end
local function W(k) local i = pick(project:numWells(), k) return i and project:well(i) end
local function G(k, j)
    if j > 85 and #made.g > 0 then return made.g[pick(#made.g, k)] end
    local w = W(k) if not w then return nil end
    local i = pick(w:numCurveGroups(), j) return i and w:curveGroup(i)
end
local function PG(k) local i = pick(project:numCurveGroups(), k) return i and project:curveGroup(i) end
local function names(m) local t = {} for n in pairs(m) do t[#t + 1] = n end table.sort(t) return t end
local function C(k, j, l)
    if l > 85 and #made.c > 0 then return made.c[pick(#made.c, k)] end
    local g = G(k, j) if not g then return nil end
    local t = names(g:curveMap()) local i = pick(#t, l) return i and g:curve(t[i])
end
local function Z(k, j)
    if j > 85 and #made.z > 0 then return made.z[pick(#made.z, k)] end
    local w = W(k) if not w then return nil end
    local i = pick(w:numZones(), j) return i and w:zone(i)
end
local function AG(k, j)
    if j > 85 and #made.ag > 0 then return made.ag[pick(#made.ag, k)] end
    local w = W(k) if not w then return nil end
    local i = pick(w:numAttributeGroups(), j) return i and w:attributeGroup(i)
end
local function A(k, j, l)
    local ag = AG(k, j) if not ag then return nil end
    local t = names(ag:attributeMap()) local i = pick(#t, l) return i and ag:attribute(t[i])
end
local function rows(g) local i = g:index() return i and i:size() or 0 end
local function try(f) pcall(f) end
)");
}

// The random script of a seed: 5 to 30 calls, each caught on its own (a refused call does not
// end the script); one script in ten stops midway on an error of its own. With wide, some
// numbers of the calls are NaN, an infinity or a denormal (one in eight values, one in twenty
// pickers), the names the calls give are not ASCII and the calls of scriptFuzzWideCallKinds are
// drawn too; the draws of a script without wide are those every earlier run made.
inline QString scriptFuzzScript(quint32 seed, QStringList *kinds = nullptr, bool wide = false)
{
    QRandomGenerator random(seed);
    QRandomGenerator odd(seed ^ 0x5eed0ddu);
    const QStringList calls = wide ? scriptFuzzCallKinds() + scriptFuzzWideCallKinds() : scriptFuzzCallKinds();
    static const char *const special[] = {"(0/0)", "(1/0)", "(-1/0)", "4.9e-324", "(-0/0)", "1e308"};
    static const QRegularExpression named(
        QStringLiteral("(setName|createWell|createCurveGroup|createZone|createAttributeGroup|createCurve|createIndex|createAttribute)\\('"));
    const int count = 5 + int(random.bounded(26));
    const int stopAt = random.bounded(10) == 0 ? int(random.bounded(count)) : -1;
    QString script = scriptFuzzPrelude();
    for (int n = 0; n < count; ++n) {
        if (n == stopAt)
            script += QStringLiteral("error('parada do script')\n");
        const int kind = int(random.bounded(int(calls.size())));
        if (kinds)
            kinds->append(QString::number(kind));
        QString call = calls.at(kind);
        for (int a = 1; a <= 6; ++a) {
            QString number = QString::number(1 + random.bounded(100));
            if (wide && odd.bounded(a >= 5 ? 8 : 20) == 0)
                number = QLatin1String(special[odd.bounded(int(std::size(special)))]);
            call.replace(QStringLiteral("%%1").arg(a), number);
        }
        if (wide)
            call.replace(named, QStringLiteral("\\1('ñ·Ω "));
        script += QStringLiteral("try(function() %1 end)\n").arg(call);
    }
    return script;
}

#endif
