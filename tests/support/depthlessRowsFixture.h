#ifndef DEPTHLESSROWSFIXTURE_H
#define DEPTHLESSROWSFIXTURE_H

// Well-log files holding one row whose depth is the file's null (-999.25 unless the file says
// otherwise): the depths 1000, 1000.5, 1001 and 1001.5 m with GR 10, 20, 30 and 40, stored
// downward or upward, and the depth-less row (GR 99) first, in the middle or last. Written as a
// LAS 2.0 file, a ';'-separated text file, a DLIS file (a missing frame or an index of the null)
// and a LIS file, for each importer's tests.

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

// A LAS 2.0 file; null: the NULL line's value (NaN: no NULL line, the rows hold -999.25);
// depthText: what the depth-less row's depth cell says (empty: the null).
inline QByteArray depthlessLas(const DepthlessShape &shape, double null = std::nan(""),
                               const QString &depthText = QString())
{
    const bool declared = !std::isnan(null);
    const double rowNull = declared ? null : -999.25;
    QByteArray text = "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nWELL. W1 : well\n";
    text += "STRT.M " + QByteArray::number(shape.upward ? 1001.5 : 1000.0) + " : start\n";
    if (declared)
        text += "NULL. " + depthlessNumber(null).toUtf8() + " : null\n";
    text += "~C\nDEPT.M : depth\nGR.GAPI : gamma\n~A\n";
    const QVector<double> depths = shape.depths(rowNull);
    const QVector<double> gr = shape.gr();
    for (int i = 0; i < depths.size(); ++i) {
        const QString depth = i == shape.nullRow() && !depthText.isEmpty() ? depthText : depthlessNumber(depths.at(i));
        text += (depth + QLatin1Char(' ') + depthlessNumber(gr.at(i)) + QLatin1Char('\n')).toUtf8();
    }
    return text;
}

// A ';'-separated text file with a names line: DEPT;GR, the null row's depth written as null.
inline QString depthlessDelimited(const DepthlessShape &shape, const QString &null = QStringLiteral("-999.25"))
{
    QString text = QStringLiteral("DEPT;GR\n");
    const QVector<double> depths = shape.depths();
    const QVector<double> gr = shape.gr();
    for (int i = 0; i < depths.size(); ++i)
        text += (i == shape.nullRow() ? null : depthlessNumber(depths.at(i))) + QLatin1Char(';')
                + depthlessNumber(gr.at(i)) + QLatin1Char('\n');
    return text;
}

// A DLIS file, frame MAIN indexed by DEPT (FDOUBL), GR (FSINGL). missingFrame: the depth-less
// row is a frame the file does not hold (its frame number skipped; last, it is simply not
// there); else the frame is there with DEPT the null.
inline wlfix::Bytes depthlessDlis(const DepthlessShape &shape, bool missingFrame, double null = -999.25)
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
        const QVector<double> depths = shape.depths(null);
        const QVector<double> gr = shape.gr();
        for (int i = 0; i < depths.size(); ++i) {
            if (missingFrame && i == shape.nullRow())
                continue;
            w.record(false, 0,
                     wd::fdata("MAIN", uint32_t(i + 1), wlfix::cat({wd::fdoubl(depths.at(i)), wd::fsingl(float(gr.at(i)))})));
        }
        w.record(false, 127, wd::eod("MAIN"));
    }
    return out;
}

// A LIS file of one logical file "MAIN": DEPT (code 68, the first channel) and GR, two frames a
// record; the depth-less row's DEPT is null (the absent value -999.25, the format's default).
inline wlfix::Bytes depthlessLis(const DepthlessShape &shape, const std::string &name = "MAIN",
                                 double null = -999.25)
{
    namespace wl = wlfix::lis;
    using wlfix::operator<<;
    wlfix::Bytes out;
    out << wl::lr(128, wl::fileHeader(name));
    out << wl::lr(64, wl::dfs({{4, 66, wlfix::Bytes{uint8_t(shape.upward ? 1 : 255)}}},
                              {{"DEPT", "M", 68, 4, 1}, {"GR", "GAPI", 68, 4, 1}}));
    const QVector<double> depths = shape.depths(null);
    const QVector<double> gr = shape.gr();
    for (int i = 0; i < depths.size(); i += 2) {
        wlfix::Bytes d;
        for (int k = i; k < std::min(int(depths.size()), i + 2); ++k)
            d << wl::code68(depths.at(k)) << wl::code68(gr.at(k));
        out << wl::lr(0, d);
    }
    out << wl::lr(129, wl::fileHeader(name));
    return out;
}

#endif
