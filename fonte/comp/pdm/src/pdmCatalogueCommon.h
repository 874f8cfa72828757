#ifndef PDMCATALOGUECOMMON_H
#define PDMCATALOGUECOMMON_H

// What the marker and layer catalogues share beside their base class: their groups built and
// read, the depth order of their objects, and their lists cast and keyed.

#include "pdm.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

class PdmDataManager;

// A new catalogue group: its sequential index, then one text column per name, in their order.
// The set-up's errors go to error.
PdmSharedCurveGroup pdmCatalogueNewGroup(PdmDataManager *dataManager, const QString &name,
                                         const QString &indexName, const char *const *columns,
                                         int count, QString *error);

enum class PdmCatalogueGroupRead { Read, Unreadable, Lacking };

// Loads a stored catalogue group, checks its sequential index and binds its text columns by
// name, in their order. Unreadable: what gets the load's error; Lacking: what gets the name of
// the first missing one (the index, then the columns; those before it stay bound).
PdmCatalogueGroupRead pdmCatalogueReadGroup(const PdmSharedCurveGroup &group, const QString &indexName,
                                            const char *const *names, PdmSharedTextCurve *const *columns,
                                            int count, QString *what);

// A stored group that lacks some of its text columns (moved away by an earlier version, say)
// gets them back empty, one empty text a row, so that the catalogue opens with the rest of its
// data; the names made go to made. Nothing when the group cannot load or has no sequential index.
void pdmCatalogueAddMissingColumns(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                                   const char *const *names, int count, QStringList *made);

// Appends to message (a line each) that the catalogue found the group without the column and
// made it empty.
void pdmCatalogueTellMade(const QString &catalogue, const QString &group, const QString &column, QString *message);

// Binds the group to its catalogue (PdmCurveGroup::setCatalogue) with these columns.
void pdmCatalogueBindGroup(const PdmSharedCurveGroup &group, const QString &catalogue, const char *const *names,
                           int count, const QStringList &more = QStringList());

// Shallowest first, equal depths by name (case-sensitive, by code unit).
inline bool pdmCatalogueDepthLess(double depthA, const QString &nameA, double depthB, const QString &nameB)
{
    if (depthA != depthB)
        return depthA < depthB;
    return QString::compare(nameA, nameB) < 0;
}

template <class T>
struct PdmCatalogueDepthEntry
{
    double depth;
    QString name;
    T object;
};

template <class T>
void pdmCatalogueSortByDepth(std::vector<PdmCatalogueDepthEntry<T>> &entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const PdmCatalogueDepthEntry<T> &a, const PdmCatalogueDepthEntry<T> &b) {
                  return pdmCatalogueDepthLess(a.depth, a.name, b.depth, b.name);
              });
}

template <class T>
QList<T> pdmCatalogueObjects(const std::vector<PdmCatalogueDepthEntry<T>> &entries)
{
    QList<T> result;
    result.reserve(qsizetype(entries.size()));
    for (const PdmCatalogueDepthEntry<T> &entry : entries)
        result.append(entry.object);
    return result;
}

// The objects as their kind (null for any of another kind).
template <class Kind>
QList<QSharedPointer<Kind>> pdmCatalogueCast(const QList<PdmSharedMarkerBaseObject> &objects)
{
    QList<QSharedPointer<Kind>> result;
    result.reserve(objects.size());
    for (const PdmSharedMarkerBaseObject &object : objects)
        result.append(pdmCast<Kind>(object));
    return result;
}

template <class List>
QStringList pdmCatalogueKeys(const List &objects)
{
    QStringList keys;
    for (const auto &object : objects)
        keys.append(object->key());
    return keys;
}

#endif
