/*
 * Builds in memory the lithology catalogue, the lithology semantic and the curve group that the
 * table tests share. tableFixtureGroup sets the index first, then adds the curves, then the rows,
 * and writes the values last, because replace() needs rows that exist. The codes it writes to LITO
 * are those listed by tableFixtureLithologies, so a manager given that list has an entry for each
 * of them. Shared objects are made through the caller's data manager.
 */
#ifndef TABLEFIXTURE_H
#define TABLEFIXTURE_H

// A small curve group for the table viewer tests: an index of the asked kind (unit m), a
// numeric curve "GR" (NA -999.25, unit m), a lithology curve "LITO" (codes 5, 12, 7, ...), a
// three-dimensional curve "M" (dimension 1 unnamed) and a text curve "TXT". Row 2 of GR is
// invalid; LITO's catalogue names 12 "Clástica:Arenito".

#include "lithologyManager.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmVector.h"
#include "unit.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QVector>

enum TableIndexKind { TableNumeric, TableSequential, TableInterval };

// An 8 by 8 white tile with one mark in the ink colour: a rising diagonal for kind 0, a horizontal
// line for 1, a single dot for any other value.
inline QImage tableFixturePattern(const QColor &ink, int kind)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(ink);
    if (kind == 0)
        p.drawLine(0, 7, 7, 0);
    else if (kind == 1)
        p.drawLine(0, 4, 7, 4);
    else
        p.drawPoint(3, 3);
    return image;
}

inline QVector<LithologyManager::Lithology> tableFixtureLithologies()
{
    QVector<LithologyManager::Lithology> list;
    list.append({5, QStringLiteral("Folhelho"), tableFixturePattern(QColor(0, 128, 0), 1), Qt::white});
    list.append({7, QStringLiteral("Carbonática:Calcário"), tableFixturePattern(QColor(0, 0, 200), 0), Qt::white});
    list.append({12, QStringLiteral("Clástica:Arenito"), tableFixturePattern(QColor(200, 120, 0), 2), Qt::white});
    return list;
}

// Returns a null group if the index or a curve is refused, not a partly filled one. A null
// lithology leaves LITO a plain numeric curve, and rows of 0 gives a group with its columns but no
// values.
inline PdmSharedCurveGroup tableFixtureGroup(PdmDataManager *dm, TableIndexKind kind, int rows,
                                             const PdmSharedSemantic &lithology,
                                             const QString &name = QStringLiteral("Perfil"), PdmId id = PdmId())
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name, id));
    PdmSharedIndex index;
    if (kind == TableNumeric) {
        auto *n = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
        n->setUnit(Unit(QStringLiteral("m")));
        index = dm->createShared<PdmIndex>(n);
    } else if (kind == TableInterval) {
        auto *n = new PdmIntervalIndex(QStringLiteral("DEPT"), dm);
        n->setUnit(Unit(QStringLiteral("m")));
        index = dm->createShared<PdmIndex>(n);
    } else {
        index = dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    }
    index->loadData(nullptr);
    if (!group->setIndex(index, group))
        return PdmSharedCurveGroup();
    auto *gr = new PdmNumericCurve(QStringLiteral("GR"), dm);
    gr->setNaValue(true, -999.25);
    gr->setUnit(Unit(QStringLiteral("m")));
    auto *lito = new PdmNumericCurve(QStringLiteral("LITO"), dm);
    lito->setNaValue(true, -1.0);
    auto *m = new PdmMultipleNumericCurve(3, QStringLiteral("M"), dm);
    for (int d = 0; d < 3; ++d)
        m->setUnit(d, Unit(QStringLiteral("ohm.m")));
    m->setDimName(0, QStringLiteral("curta"));
    m->setDimName(2, QStringLiteral("longa"));
    auto *txt = new PdmTextCurve(QStringLiteral("TXT"), dm);
    txt->setNaValue(true, QString());
    // The casts give the braced list one element type; four different pointer types would not
    // compile here. The raw pointers are used again below, after each turn's shared pointer is
    // gone, so they rely on the group holding the curves.
    for (PdmCurve *raw : {static_cast<PdmCurve *>(gr), static_cast<PdmCurve *>(lito), static_cast<PdmCurve *>(m),
                          static_cast<PdmCurve *>(txt)}) {
        PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        if (!group->addCurve(curve, group))
            return PdmSharedCurveGroup();
    }
    if (lithology)
        lito->setSemantic(lithology);
    if (rows > 0)
        group->addRows(0, rows, 0.0, QString());
    // Unsorted and with repeats; the list starts over after six rows, so row 7 gets codes[1],
    // which is 12.
    const int codes[] = {5, 12, 7, 12, 5, 7};
    for (int row = 0; row < rows; ++row) {
        // The casts choose by index kind, and a sequential index matches neither, so nothing is
        // written to it. Row 3 is 1001.5 on a numeric index, and 1003 to 1003.5 on an interval
        // one, which leaves half a metre between neighbouring intervals.
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            numeric->dataVector()->replace(row, 1000.0 + row * 0.5);
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            interval->topVector()->replace(row, 1000.0 + row);
            interval->baseVector()->replace(row, 1000.5 + row);
        }
        gr->replace(row, 10.0 * (row + 1));
        lito->replace(row, codes[row % 6]);
        // replace() writes to the current dimension, so that is chosen first: row 3 holds 103, 203
        // and 303.
        for (int d = 0; d < 3; ++d) {
            m->setCurrentDimension(d);
            m->replace(row, 100.0 * (d + 1) + row);
        }
        txt->replace(row, QStringLiteral("t%1").arg(row));
    }
    // Back to the first dimension, or later readers would start on the last one written.
    m->setCurrentDimension(0);
    // Row 2 exists only from three rows on; smaller groups skip the mark.
    if (rows > 2)
        gr->setValid(2, false);
    return group;
}

// Meant as the lithology argument of tableFixtureGroup. Each call makes a new semantic, so keep
// the result where several groups are to share one.
inline PdmSharedSemantic tableFixtureLithologySemantic(PdmDataManager *dm)
{
    return dm->createShared(new PdmSemantic(QStringLiteral("Litologia"), 0, lithologyInternalCodeTag(), false, false, 0,
                                            PdmId()));
}

#endif
