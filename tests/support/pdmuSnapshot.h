#ifndef PDMUSNAPSHOT_H
#define PDMUSNAPSHOT_H

// A canonical text of the model reachable from one object (a project, a well, a curve group or
// any other model object), for tests that compare the model before a change with the model
// after its undo. It reads only: nothing is loaded, no vector changes its current slot or work
// unit. Every line is deterministic (maps in key order, registry ids sorted, numbers with 17
// significant digits), so that two snapshots compare equal exactly when the models are.
//
// Covered: identity, class and registry membership of every object reached, the fields of
// each kind, free object attributes (key order, with their value types), object-attribute
// groups, origins and their fathers, attribute groups with their attributes, curve groups with
// their line ids, indexes and curves with their data carriers and vectors (values, invalid
// flags, NA settings, units, work units), zones, sections with their vertices, the semantics
// referred to (with their reference counts) and, at the end, every other live id of the
// registry. pdmuSnapshotCatalogue gives the whole semantic catalogue in the same manner. Vectors longer than pdmuSnapshotFullVectorLimit are written as their size and a
// 128-bit digest of the raw bytes (bit-exact, NaN payloads included).
//
//   const QStringList before = pdmuSnapshot(dm, well);
//   ... push, undo ...
//   QCOMPARE(pdmuSnapshot(dm, well), before);

#include "callStack.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmObject.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QBitArray>
#include <QByteArray>
#include <QHash>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <type_traits>

constexpr int pdmuSnapshotFullVectorLimit = 2000;

// A digest of bytes given in parts: two chains of Qt's hash with different seeds, 128 bits.
// Snapshots are compared within one run, and only against accidental differences; SHA-1 was
// a quarter of a million-row synchronisation test at 12 ms for each 8 MB vector. Both seeds
// are non-zero: with a seed of 0 qHashBits takes SipHash, several times slower than its AES
// hash, which a seed selects where the processor has it.
struct PdmuSnapshotDigest
{
    size_t first = size_t(0x243f6a8885a308d3ull);
    size_t second = size_t(0x9e3779b97f4a7c15ull);
    void add(const void *data, qsizetype bytes)
    {
        first = qHashBits(data, size_t(bytes), first);
        second = qHashBits(data, size_t(bytes), second);
    }
    QString text() const
    {
        return QStringLiteral("%1%2").arg(quint64(first), 16, 16, QLatin1Char('0'))
            .arg(quint64(second), 16, 16, QLatin1Char('0'));
    }
};

class PdmuSnapshot
{
public:
    explicit PdmuSnapshot(PdmDataManager *dataManager);

    // The lines of everything reachable from root; with registryTail, then every other live
    // id of the registry.
    QStringList take(const PdmSharedBaseObject &root, bool registryTail = true);

    // Every semantic of the catalogue in tag order, with all its fields, its father, its
    // children and its free object attributes.
    QStringList catalogue(const PdmSemanticManager *manager);

    static QString number(double v);
    static QString text(const QString &s);

    // Type name and value; "<invalid>" for an invalid variant.
    static QString variant(const QVariant &v);
    static QString unit(const Unit &u);

private:
    void line(const QString &s);
    struct Indent;

    // "registered", "absent", "dead", "other object" (another object under that id) or
    // "working copy" (id 0xFFFFFFFF, never registered).
    QString registryState(const PdmBaseObject *obj) const;

    // The object of a handle without loading it: the handle's own, else the registry's.
    template <class T>
    QSharedPointer<T> peek(const PdmHandle<T> &handle) const;
    template <class T>
    void handle(const QString &label, const PdmHandle<T> &h);
    QString semanticRef(const PdmSharedSemantic &s);
    template <class T>
    static QString idOf(const QSharedPointer<T> &p);

    // Generic part of every object, then its kind.
    void object(const QString &label, const PdmSharedBaseObject &obj);
    void kind(const PdmSharedBaseObject &obj);
    void project(const PdmSharedProject &p);
    void well(const PdmSharedWell &w);
    void curveGroup(const PdmSharedCurveGroup &g);
    void indexCommon(const PdmSharedIndex &i);
    void index(const PdmSharedIndex &i);
    void curve(const PdmSharedCurve &c);
    void zone(const PdmSharedZone &z);
    void section(const PdmSharedSection &s);
    void attributeGroup(const PdmSharedAttributeGroup &g);
    void attribute(const PdmSharedAttribute &a);
    void origin(const PdmSharedOrigin &o);
    void semantic(const PdmSharedSemantic &s);
    template <class T>
    void vector(const QString &label, const PdmVector<T> *v);
    static bool invalidAt(const QBitArray &mask, qsizetype i);
    void numbers(const QString &label, const QVector<double> &values, const QBitArray &mask);
    void texts(const QString &label, const QVector<QString> &values, const QBitArray &mask);

    // The invalid positions of a long vector as ranges "a-b". Read from the mask's bytes, a
    // whole byte of valid positions at a time: through testBit() this was most of a snapshot
    // of a million rows at -O0.
    static QString maskText(const QBitArray &mask, qsizetype size);

    // Every live registered object not reached from the root, by id.
    void tail();

    PdmDataManager *m_dm;
    QStringList m_lines;
    QString m_indent;
    QSet<const QObject *> m_seen;
    QList<PdmSharedSemantic> m_semantics;
};

// The snapshot of everything reachable from root, with the rest of the registry at the end.
QStringList pdmuSnapshot(PdmDataManager *dataManager, const PdmSharedBaseObject &root,
                         bool registryTail = true);

// The whole semantic catalogue of a data manager, in tag order.
QStringList pdmuSnapshotCatalogue(PdmDataManager *dataManager);

// The first lines (up to six) found only in got and only in expected, under the two labels;
// empty when both hold the same lines.
QString pdmuSnapshotDiff(const QStringList &got, const QStringList &expected,
                         const QString &gotLabel = QStringLiteral("only now:"),
                         const QString &expectedLabel = QStringLiteral("only before:"));

#endif
