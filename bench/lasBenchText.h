#ifndef LASBENCHTEXT_H
#define LASBENCHTEXT_H

// A generated LAS 2.0 text of rows x curves (depth and curves), shared by the LAS benchmarks.
// nullEvery: every so many cells of the curves is the null value (0: none); wrapped: WRAP YES,
// the depth on a line of its own and the curves' values at most eight to a line; descending:
// the rows last depth first.

#include <QByteArray>

#include <cstdio>

inline QByteArray lasBenchText(int rows, int curves, int nullEvery = 0, bool wrapped = false, bool descending = false)
{
    QByteArray text;
    text.reserve(qsizetype(rows) * curves * 11 + 4096);
    text += "~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n";
    text += wrapped ? " WRAP. YES : Many lines per depth step\n" : " WRAP. NO : One line per depth step\n";
    text += "~WELL INFORMATION\n"
            " STRT.M 1000.0 : START\n STOP.M 3000.0 : STOP\n STEP.M 0.01 : STEP\n"
            " NULL. -999.25 : NULL VALUE\n WELL. BENCH-1 : WELL\n~CURVE INFORMATION\n"
            " DEPT.M : DEPTH\n";
    for (int c = 1; c < curves; ++c)
        text += " C" + QByteArray::number(c) + ".OHMM : curve\n";
    text += "~A\n";
    char cell[64];
    long long cells = 0;
    for (int row = 0; row < rows; ++row) {
        int n = std::snprintf(cell, sizeof cell, "%.3f", 1000.0 + (descending ? rows - 1 - row : row) * 0.01);
        text.append(cell, n);
        for (int c = 1; c < curves; ++c) {
            if (wrapped && (c - 1) % 8 == 0)
                text += '\n';
            const double value = (row % 997) * 0.731 + c * 13.25;
            if (nullEvery > 0 && ++cells % nullEvery == 0)
                n = std::snprintf(cell, sizeof cell, " %9s", "-999.25");
            else
                n = std::snprintf(cell, sizeof cell, " %9.4f", value);
            text.append(cell, n);
        }
        text += '\n';
    }
    return text;
}

#endif
