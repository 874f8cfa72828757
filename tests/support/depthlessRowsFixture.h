#ifndef DEPTHLESSROWSFIXTURE_H
#define DEPTHLESSROWSFIXTURE_H

// Well-log files holding one row whose depth is the file's null (-999.25 unless the file says
// otherwise): the depths 1000, 1000.5, 1001 and 1001.5 m with GR 10, 20, 30 and 40, stored
// downward or upward, and the depth-less row (GR 99) first, in the middle or last. Written as a
// LAS 2.0 file, a ';'-separated text file, a DLIS file (a missing frame or an index of the null)
// and a LIS file, for each importer's tests. Then the rule's edges (depthlessEdgeCases): files where
// no row has a depth, depths that are the null, and indexes with equal depths.

#include "wellLogFixtures.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <cmath>

struct DepthlessShape
{
    enum Position { First = 0, Middle = 1, Last = 2 };
    bool upward = false;
    int position = First;

    QString name() const
    {
        static const char *const where[] = {"first", "in the middle", "last"};
        return QStringLiteral("%1, null row %2")
            .arg(upward ? QStringLiteral("upward") : QStringLiteral("downward"), QLatin1String(where[position]));
    }
    // The row of the depth-less row in stored order.
    int nullRow() const { return position == First ? 0 : position == Middle ? 2 : 4; }
    // byDepth (four values by increasing depth) in stored order with nullValue at the null row.
    QVector<double> rows(const QVector<double> &byDepth, double nullValue) const
    {
        QVector<double> out;
        for (int i = 0; i < 4; ++i)
            out << byDepth.at(upward ? 3 - i : i);
        out.insert(nullRow(), nullValue);
        return out;
    }
    QVector<double> depths(double null = -999.25) const { return rows({1000, 1000.5, 1001, 1001.5}, null); }
    QVector<double> gr() const { return rows({10, 20, 30, 40}, 99); }
};

// The six shapes, for tables of cases.
inline QList<DepthlessShape> depthlessShapes()
{
    QList<DepthlessShape> shapes;
    for (const bool upward : {false, true}) {
        for (int position = DepthlessShape::First; position <= DepthlessShape::Last; ++position)
            shapes.append(DepthlessShape{upward, position});
    }
    return shapes;
}

// What every importer must make of them: the four depths ascending and their GR.
inline QVector<double> depthlessExpectedDepths() { return {1000, 1000.5, 1001, 1001.5}; }
inline QVector<double> depthlessExpectedGr() { return {10, 20, 30, 40}; }

inline QString depthlessNumber(double v)
{
    return std::isnan(v) ? QStringLiteral("NaN") : QString::number(v, 'g', 10);
}

// A LAS 2.0 file of DEPT and GR rows, depths as written; wellExtra: more ~W lines (STRT, NULL...).
inline QByteArray depthlessLasRows(const QStringList &depths, const QVector<double> &gr, const QByteArray &wellExtra)
{
    QByteArray text = "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nWELL. W1 : well\n" + wellExtra;
    text += "~C\nDEPT.M : depth\nGR.GAPI : gamma\n~A\n";
    for (int i = 0; i < depths.size(); ++i)
        text += (depths.at(i) + QLatin1Char(' ') + depthlessNumber(gr.at(i)) + QLatin1Char('\n')).toUtf8();
    return text;
}

// A LAS 2.0 file; null: the NULL line's value (NaN: no NULL line, the rows hold -999.25);
// depthText: what the depth-less row's depth cell says (empty: the null).
inline QByteArray depthlessLas(const DepthlessShape &shape, double null = std::nan(""),
                               const QString &depthText = QString())
{
    const bool declared = !std::isnan(null);
    const double rowNull = declared ? null : -999.25;
    QByteArray well = "STRT.M " + QByteArray::number(shape.upward ? 1001.5 : 1000.0) + " : start\n";
    if (declared)
        well += "NULL. " + depthlessNumber(null).toUtf8() + " : null\n";
    const QVector<double> depths = shape.depths(rowNull);
    QStringList texts;
    for (int i = 0; i < depths.size(); ++i)
        texts << (i == shape.nullRow() && !depthText.isEmpty() ? depthText : depthlessNumber(depths.at(i)));
    return depthlessLasRows(texts, shape.gr(), well);
}

// A ';'-separated text file with a names line, DEPT;GR, depths as written.
inline QString depthlessDelimitedRows(const QStringList &depths, const QVector<double> &gr)
{
    QString text = QStringLiteral("DEPT;GR\n");
    for (int i = 0; i < depths.size(); ++i)
        text += depths.at(i) + QLatin1Char(';') + depthlessNumber(gr.at(i)) + QLatin1Char('\n');
    return text;
}

// A ';'-separated text file with a names line: DEPT;GR, the null row's depth written as null.
inline QString depthlessDelimited(const DepthlessShape &shape, const QString &null = QStringLiteral("-999.25"))
{
    const QVector<double> depths = shape.depths();
    QStringList texts;
    for (int i = 0; i < depths.size(); ++i)
        texts << (i == shape.nullRow() ? null : depthlessNumber(depths.at(i)));
    return depthlessDelimitedRows(texts, shape.gr());
}

// A DLIS file, frame MAIN indexed by DEPT (FDOUBL), GR (FSINGL); the row skipped (-1: none) is a
// frame the file does not hold (its frame number skipped; last, it is simply not there).
inline wlfix::Bytes depthlessDlisRows(const QVector<double> &depths, const QVector<double> &gr, int skipped = -1)
{
    namespace wd = wlfix::dlis;
    wlfix::Bytes out;
    {
        wd::Writer w([&out](const uint8_t *p, size_t n) { out.insert(out.end(), p, p + n); });
        w.record(true, 0, wd::fileHeader());
        w.record(true, 1, wd::origin("RUN1", "WELL-A"));
        w.record(true, 3, wd::channels({{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL, "gAPI"}}));
        wd::Frame f;
        f.channels = {"DEPT", "GR"};
        w.record(true, 4, wd::frame(f));
        for (int i = 0; i < depths.size(); ++i) {
            if (i == skipped)
                continue;
            w.record(false, 0,
                     wd::fdata("MAIN", uint32_t(i + 1), wlfix::cat({wd::fdoubl(depths.at(i)), wd::fsingl(float(gr.at(i)))})));
        }
        w.record(false, 127, wd::eod("MAIN"));
    }
    return out;
}

// A DLIS file, frame MAIN indexed by DEPT (FDOUBL), GR (FSINGL). missingFrame: the depth-less
// row is a frame the file does not hold; else the frame is there with DEPT the null.
inline wlfix::Bytes depthlessDlis(const DepthlessShape &shape, bool missingFrame, double null = -999.25)
{
    return depthlessDlisRows(shape.depths(null), shape.gr(), missingFrame ? shape.nullRow() : -1);
}

// A LIS file of one logical file: DEPT (code 68, the first channel) and GR, two frames a
// record; upward: the DFS says the depths fall; absent: the DFS's absent value (NaN: none
// given, the format's default -999.25).
inline wlfix::Bytes depthlessLisRows(const QVector<double> &depths, const QVector<double> &gr, bool upward,
                                     const std::string &name = "MAIN", double absent = std::nan(""))
{
    namespace wl = wlfix::lis;
    using wlfix::operator<<;
    wlfix::Bytes out;
    out << wl::lr(128, wl::fileHeader(name));
    std::vector<wl::DfsEntry> entries{{4, 66, wlfix::Bytes{uint8_t(upward ? 1 : 255)}}};
    if (!std::isnan(absent))
        entries.push_back({12, 68, wl::code68(absent)});
    out << wl::lr(64, wl::dfs(entries, {{"DEPT", "M", 68, 4, 1}, {"GR", "GAPI", 68, 4, 1}}));
    for (int i = 0; i < depths.size(); i += 2) {
        wlfix::Bytes d;
        for (int k = i; k < std::min(int(depths.size()), i + 2); ++k)
            d << wl::code68(depths.at(k)) << wl::code68(gr.at(k));
        out << wl::lr(0, d);
    }
    out << wl::lr(129, wl::fileHeader(name));
    return out;
}

// A LIS file of one logical file "MAIN": DEPT (code 68, the first channel) and GR, two frames a
// record; the depth-less row's DEPT is null (the absent value -999.25, the format's default).
inline wlfix::Bytes depthlessLis(const DepthlessShape &shape, const std::string &name = "MAIN",
                                 double null = -999.25)
{
    return depthlessLisRows(shape.depths(null), shape.gr(), shape.upward, name);
}

// The edges of the rule: files where no row has a depth, depths that are the null, and indexes
// with equal depths. GR is 10, 20, 30... in stored order.
struct DepthlessEdge
{
    QString name;
    QVector<double> depths; // stored order
    double null = -999.25;
    QByteArray lasGrid;     // the LAS file's STRT, STOP and STEP lines
    // What every importer makes of it, by increasing depth; empty: every row under a sequential
    // index, in stored order.
    QVector<double> expectedDepths;
    QVector<double> expectedGr;
    bool lasOnly = false; // the rule needs the declared grid only LAS has

    QVector<double> gr() const
    {
        QVector<double> out;
        for (int i = 0; i < depths.size(); ++i)
            out << 10.0 * (i + 1);
        return out;
    }
    bool sequential() const { return expectedDepths.isEmpty(); }
    bool upward() const { return depths.size() > 1 && depths.first() > depths.last(); }
    int leftOut() const { return sequential() ? 0 : int(depths.size() - expectedDepths.size()); }
    QStringList depthTexts() const
    {
        QStringList out;
        for (const double d : depths)
            out << depthlessNumber(d);
        return out;
    }
    QByteArray las() const
    {
        return depthlessLasRows(depthTexts(), gr(), lasGrid + "NULL. " + depthlessNumber(null).toUtf8() + " : null\n");
    }
};

// withDeclaredGrid: also the cases whose rule needs the declared grid only LAS has.
inline QList<DepthlessEdge> depthlessEdgeCases(bool withDeclaredGrid = true)
{
    QList<DepthlessEdge> edges;
    edges.append({QStringLiteral("no row has a depth"), {-999.25, -999.25, -999.25}, -999.25, {}, {}, {10, 20, 30}});
    edges.append({QStringLiteral("no row has a depth, NULL -9999"), {-9999, -9999}, -9999, {}, {}, {10, 20}});
    edges.append({QStringLiteral("the null a depth of the index"), {999, 999.25, 999.5}, 999.25,
                  "STRT.M 999.00 : start\nSTOP.M 999.50 : stop\nSTEP.M 0.25 : step\n", {999, 999.25, 999.5},
                  {10, 20, 30}});
    edges.append({QStringLiteral("the null a depth of the index, upward"), {999.5, 999.25, 999}, 999.25,
                  "STRT.M 999.50 : start\nSTOP.M 999.00 : stop\nSTEP.M -0.25 : step\n", {999, 999.25, 999.5},
                  {30, 20, 10}});
    edges.append({QStringLiteral("the null 0, a log from the surface"), {0, 0.5, 1, 1.5}, 0,
                  "STRT.M 0 : start\nSTOP.M 1.5 : stop\nSTEP.M 0.5 : step\n", {0, 0.5, 1, 1.5}, {10, 20, 30, 40}});
    edges.append({QStringLiteral("the null out of the index's order"), {999, 999.5, 999.25, 1000}, 999.25, {},
                  {999, 999.5, 1000}, {10, 20, 40}});
    edges.append({QStringLiteral("the null off the index's spacing"), {999.25, 1000, 1000.5, 1001}, 999.25, {},
                  {1000, 1000.5, 1001}, {20, 30, 40}});
    // Equal depths neither rise nor fall: the rows keep their order under the depth index.
    edges.append({QStringLiteral("an index of equal values"), {1000, 1000, 1000}, -999.25, {}, {1000, 1000, 1000},
                  {10, 20, 30}});
    edges.append({QStringLiteral("repeated depths, upward"), {1001, 1000.5, 1000.5, 1000}, -999.25, {},
                  {1000, 1000.5, 1000.5, 1001}, {40, 30, 20, 10}});
    DepthlessEdge offGrid{QStringLiteral("the null off the declared grid"), {1000, 1000.25, 1000.5}, 1000.25,
                          "STRT.M 1000 : start\nSTOP.M 1000.5 : stop\nSTEP.M 0.5 : step\n", {1000, 1000.5}, {10, 30}};
    offGrid.lasOnly = true;
    // One row at the null: the depth STRT and STOP declare (a log of one sample from the surface,
    // STEP 0 as one-row files write it), or no depth where they declare another.
    DepthlessEdge oneRow{QStringLiteral("one row at the null, STRT = STOP"), {0}, 0,
                         "STRT.M 0 : start\nSTOP.M 0 : stop\nSTEP.M 0 : step\n", {0}, {10}};
    DepthlessEdge oneRowStep{QStringLiteral("one row at the null, STRT = STOP, a STEP"), {1000}, 1000,
                             "STRT.M 1000 : start\nSTOP.M 1000 : stop\nSTEP.M 0.5 : step\n", {1000}, {10}};
    DepthlessEdge oneRowOff{QStringLiteral("one row at the null, STRT another depth"), {0}, 0,
                            "STRT.M 5 : start\nSTOP.M 5 : stop\nSTEP.M 0 : step\n", {}, {10}};
    oneRow.lasOnly = oneRowStep.lasOnly = oneRowOff.lasOnly = true;
    if (withDeclaredGrid)
        edges << offGrid << oneRow << oneRowStep << oneRowOff;
    return edges;
}

// The values of an imported curve or index (anything with size() and value(i)), in stored order.
template <class Values> QVector<double> depthlessValues(const Values &values)
{
    QVector<double> out;
    for (int i = 0; i < int(values.size()); ++i)
        out << values.value(i);
    return out;
}

#endif
