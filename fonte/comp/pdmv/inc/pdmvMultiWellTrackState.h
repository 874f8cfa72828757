#ifndef PDMVMULTIWELLTRACKSTATE_H
#define PDMVMULTIWELLTRACKSTATE_H

#include "pdmvExport.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <map>

class PdmvFillInfo;
class PdmvTrack;
class SgAxe;

// The keys and values of a state, put into a map that takes a key at a known place without a
// search: a state's keys share long prefixes, so each search costs a dozen long comparisons. The
// keys of a group, written under one prefix (a track's), are held until the group ends, sorted
// by what follows the prefix and placed one after the other where the prefix goes.
class PDMV_EXPORT PdmvStateWriter
{
public:
    void insert(QString key, QVariant value);
    void beginGroup(const QString &prefix);
    void endGroup();
    // The keys written, as if each had been inserted into state in writing order: a later value
    // of a key replaces an earlier one, and keys already in state are replaced. The writer is
    // left empty.
    void writeTo(QVariantMap &state);

private:
    struct Entry
    {
        QString key;
        QVariant value;
    };
    bool sortGroup();
    std::map<QString, QVariant> m_map;
    bool m_grouped = false;
    QString m_prefix;
    // Room for a track's keys without an allocation: a block above the small sizes makes the
    // allocator first sort out every small block freed since its last such request.
    QVarLengthArray<Entry, 128> m_group;
    QVarLengthArray<QStringView, 128> m_suffixes;
    // The group's order by key. Groups of one kind write their keys in one order: the orders
    // of the last groups of other sizes are kept, and the one of the group's size tried first.
    QVarLengthArray<qsizetype, 128> m_order;
    QVarLengthArray<qsizetype, 64> m_orders[4];
    int m_nextOrder = 0;
};

// The default titles of the marker and layer tracks ("Marcadores", "Camadas") are kept in a
// state as their source texts and shown in the session's language: a page saved in one language
// reopens with the other's titles. Any other title is the user's and kept as typed.
PDMV_EXPORT QString pdmvStoredTrackTitle(const QString &shown);
PDMV_EXPORT QString pdmvShownTrackTitle(const QString &stored);

// The tracks of one well of a multi-well display state, numbered from 1 under the well's prefix
// ("well1_" gives "well1_track2_"; null tracks are skipped and take no number): the head keys
// (template, id, kind, and the size unless the track sizes itself), the groups of its kind (the
// master axis of a depth track, the lithology curve, marker and layer columns and their titles,
// images, a log track's axes, curves, fills and grids, subtitles) and the title group last.
// Missing elements are left out, never written empty. Column areas are read from their first
// column and left skipping what they skipped. Returns the number of tracks written.
PDMV_EXPORT int pdmvWriteMultiWellTracks(PdmvStateWriter &state, const QString &wellPrefix,
                                         const QList<QSharedPointer<PdmvTrack>> &tracks, SgAxe *masterAxe,
                                         const QVector<double> &sizes, const QVector<bool> &autoSizes);

// The fill keys of one curve and dimension under its prefix ("well1_track2_curve12_0_").
PDMV_EXPORT void pdmvWriteCurveFillState(PdmvStateWriter &state, const QString &prefix, const PdmvFillInfo &fill);

// Minor divisions between two major ticks: 0 for a zero minor step or a logarithmic axis, else
// |major / minor| rounded, minus 1.
PDMV_EXPORT int pdmvAxeSubdivision(double major, double minor, bool logarithmic);

#endif
