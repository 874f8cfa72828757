/*
 * Reads the EPSG systems through GDAL once per run and hands them out whole or by kind. The first
 * call builds the static list, later calls return a reference to the same one, and the overload by
 * kind copies the matching entries into a new list.
 */
#include "epsgCrsList.h"

#include "callStack.h"

#include <ogr_srs_api.h>

const QList<EpsgCrsEntry> &epsgCrsList()
{
    CALL_STACK_SCOPE("epsgCrsList");
    static const QList<EpsgCrsEntry> list = [] {
        QList<EpsgCrsEntry> entries;
        int count = 0;
        OSRCRSInfo **infos = OSRGetCRSInfoListFromDatabase("EPSG", nullptr, &count);
        for (int i = 0; infos && i < count; ++i) {
            const OSRCRSInfo *info = infos[i];
            // Deprecated systems and entries without a code or a name are left out.
            if (!info || info->bDeprecated || !info->pszCode || !info->pszName)
                continue;
            bool ok = false;
            // EPSG codes arrive as text; one that is not a whole number is skipped.
            const int code = QByteArray(info->pszCode).toInt(&ok);
            if (!ok)
                continue;
            EpsgCrsEntry entry;
            entry.code = code;
            entry.name = QString::fromUtf8(info->pszName);
            entry.kind = info->eType == OSR_CRS_TYPE_GEOGRAPHIC_2D ? EpsgCrsEntry::Geographic2D
                         : info->eType == OSR_CRS_TYPE_PROJECTED   ? EpsgCrsEntry::Projected
                                                                   : EpsgCrsEntry::Other;
            entries.append(entry);
        }
        // The names were copied into QStrings above, so the entries outlive GDAL's list.
        OSRDestroyCRSInfoList(infos);
        return entries;
    }();
    return list;
}

QList<EpsgCrsEntry> epsgCrsList(EpsgCrsEntry::Kind kind)
{
    CALL_STACK_SCOPE("epsgCrsList");
    QList<EpsgCrsEntry> entries;
    for (const EpsgCrsEntry &entry : epsgCrsList()) {
        if (entry.kind == kind)
            entries.append(entry);
    }
    return entries;
}
