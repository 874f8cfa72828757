#include "projectTreeItemType.h"

#include "callStack.h"

namespace {
const int treeKindBits[ProjectTreeItemTypeCount] = {
    0x1,     0x2,     0x4,      0x8,      0x10,      0x20,      0x40,      0x80,     0x40000,
    0x100,   0x200,   0x400,    0x800,    0x1000,    0x2000,    0x4000,    0x8000,   0x10000,
    0x20000, 0x80000, 0x100000, 0x2000000, 0x4000000, 0x8000000, 0x1000000};
const char *const treeKindNames[ProjectTreeItemTypeCount] = {
    "well",      "section",   "curvegroup", "curve",       "basinmodel",   "basinmultimodel",
    "zone",      "image",     "geodata",    "markertype",  "marker",       "layertype",
    "layer",     "",          "wellroot",   "sectionroot", "imageroot",    "markerroot",
    "layerroot", "geodataroot", "modelui",  "multimodelui", "modelroot",   "modelrootmulti",
    "zonegroup"};
}

int dataItemTypeBit(int kind)
{
    CALL_STACK_SCOPE("dataItemTypeBit");
    return kind >= 0 && kind < ProjectTreeItemTypeCount ? treeKindBits[kind] : 0;
}

int dataItemTypeFromName(const QString &name)
{
    CALL_STACK_SCOPE("dataItemTypeFromName");
    const QString lower = name.toLower();
    if (lower.isEmpty())
        return -1;
    for (int kind = 0; kind < ProjectTreeItemTypeCount; ++kind) {
        if (lower == QLatin1String(treeKindNames[kind]))
            return kind;
    }
    return -1;
}

QString dataItemTypeName(int kind)
{
    CALL_STACK_SCOPE("dataItemTypeName");
    return kind >= 0 && kind < ProjectTreeItemTypeCount ? QString::fromLatin1(treeKindNames[kind]) : QString();
}
