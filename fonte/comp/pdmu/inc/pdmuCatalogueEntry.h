#ifndef PDMUCATALOGUEENTRY_H
#define PDMUCATALOGUEENTRY_H

#include "pdmuExport.h"

#include "pdmMarkerManagerBase.h"

#include <QPointer>
#include <QString>

// A marker or layer reached through its catalogue, by key or by name as the command using it
// says. It is the target of the catalogues' property commands: false once the catalogue is
// gone, so that a command outliving it does nothing.
struct PDMU_EXPORT PdmuCatalogueEntry
{
    QPointer<PdmMarkerManagerBase> manager;
    QString id;

    explicit operator bool() const { return !manager.isNull(); }
};

#endif
