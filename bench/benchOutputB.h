#ifndef BENCHOUTPUTB_H
#define BENCHOUTPUTB_H

// A benchmark's output checked against its floor's, or against what its input was made with:
// every difference is printed, and the run exits 1 when there was one.
//
// ZORNA_BENCH_TAMPER=1 alters the product's output once before the first comparison (through
// benchTamper), so that a run shows its comparison does catch a difference.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

class BenchOutputCheck
{
public:
    // Records a difference when ok is false.
    bool expect(bool ok, const char *what)
    {
        if (!ok) {
            std::fprintf(stderr, "output differs: %s\n", what);
            m_failed = true;
        }
        return ok;
    }
    bool expectEqual(const QString &got, const QString &want, const char *what)
    {
        if (got == want)
            return true;
        std::fprintf(stderr, "output differs: %s: \"%s\" against \"%s\"\n", what, qPrintable(got.left(200)),
                     qPrintable(want.left(200)));
        m_failed = true;
        return false;
    }
    bool expectEqual(double got, double want, const char *what, double tolerance = 0.0)
    {
        if (got == want || std::fabs(got - want) <= tolerance * std::max(1.0, std::fabs(want)))
            return true;
        std::fprintf(stderr, "output differs: %s: %.17g against %.17g\n", what, got, want);
        m_failed = true;
        return false;
    }
    // Element by element; a NaN matches a NaN.
    template <class A, class B>
    bool expectSame(const A &got, const B &want, const char *what, double tolerance = 0.0)
    {
        if (qsizetype(got.size()) != qsizetype(want.size())) {
            std::fprintf(stderr, "output differs: %s: %lld values against %lld\n", what,
                         static_cast<long long>(got.size()), static_cast<long long>(want.size()));
            m_failed = true;
            return false;
        }
        for (qsizetype i = 0; i < qsizetype(got.size()); ++i) {
            const double g = double(got[i]);
            const double w = double(want[i]);
            if ((std::isnan(g) && std::isnan(w)) || g == w
                || std::fabs(g - w) <= tolerance * std::max(1.0, std::fabs(w)))
                continue;
            std::fprintf(stderr, "output differs: %s at %lld: %.17g against %.17g\n", what,
                         static_cast<long long>(i), g, w);
            m_failed = true;
            return false;
        }
        return true;
    }
    bool failed() const { return m_failed; }
    // 1 on a difference, otherwise the code the timing gave.
    int exitCode(int otherwise = 0) const
    {
        if (m_failed)
            std::fprintf(stderr, "exit 1: the output differs\n");
        return m_failed ? 1 : otherwise;
    }

private:
    bool m_failed = false;
};

inline bool benchTampering()
{
    static const bool on = qgetenv("ZORNA_BENCH_TAMPER") == "1";
    return on;
}

// Alters a value of the product's output, once per process, when tampering is asked for.
inline void benchTamper(double &value)
{
    static bool done = false;
    if (benchTampering() && !done) {
        done = true;
        value = value * 1.5 + 1.0;
    }
}
inline void benchTamper(QString &value)
{
    static bool done = false;
    if (benchTampering() && !done) {
        done = true;
        value += QLatin1Char('#');
    }
}
inline void benchTamper(int &value)
{
    static bool done = false;
    if (benchTampering() && !done) {
        done = true;
        value += 1;
    }
}
inline void benchTamper(qint64 &value)
{
    static bool done = false;
    if (benchTampering() && !done) {
        done = true;
        value += 1;
    }
}

#endif
