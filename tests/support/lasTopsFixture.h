#ifndef LASTOPSFIXTURE_H
#define LASTOPSFIXTURE_H

// A LAS 3.0 file as a service company writes it: comma-delimited, depths in feet, a main log and
// a section of formation tops (name, top and base) with a non-ASCII name and a top without depth
// (-999.25). The tops in metres: "Formação Marília" 4053.84, "Botucatu" 4065.1176, "Serra Geral"
// 4066.032; "Itaqueri" has no depth.

#include <QByteArray>

inline QByteArray lasTopsFileText(const QByteArray &well = QByteArrayLiteral("3-TOP-1-SP"))
{
    return QByteArrayLiteral("~Version\n"
                             "VERS.  3.0   : CWLS LOG ASCII STANDARD - VERSION 3.0\n"
                             "WRAP.  NO    : One line per depth step\n"
                             "DLM.   COMMA : Column data delimiter\n"
                             "~Well\n"
                             "STRT.FT  13300.0 : First index value\n"
                             "STOP.FT  13302.0 : Last index value\n"
                             "STEP.FT  1.0     : Step\n"
                             "NULL.    -999.25 : Null value\n"
                             "WELL.    ")
           + well
           + QByteArrayLiteral(" : Well name\n"
                               "~Log_Definition\n"
                               "DEPT.FT  : Depth\n"
                               "GR.GAPI  : Gamma ray\n"
                               "~Log_Data | Log_Definition\n"
                               "13300.0, 45.0\n"
                               "13301.0, 60.0\n"
                               "13302.0, -999.25\n"
                               "~Tops_Parameter\n"
                               "TOPS.   Prism : Formation source {S}\n"
                               "~Tops_Definition\n"
                               "TOPN.     : Formation name {S}\n"
                               "TOPT.FT   : Top depth {F}\n"
                               "TOPB.FT   : Base depth {F}\n"
                               "~Tops_Data | Tops_Definition\n"
                               "Formação Marília, 13300.0, 13337.0\n"
                               "Itaqueri, -999.25, -999.25\n"
                               "Botucatu, 13337.0, 13340.0\n"
                               "Serra Geral, 13340.0, 13345.0\n");
}

// The same well as the CWLS sample files write it: units in LAS 3.0's "F" (feet, the farad to the
// unit database), the tops' columns in the standard's mnemonics after a text column of their
// rank, and the kelly bushing 100 F (30.48 m) above sea level (ground 80 F), the log and tops
// measured from it.
// The tops in metres below sea level: "Formação Marília" 4023.36, "Botucatu" 4034.6376,
// "Serra Geral" 4035.552.
inline QByteArray lasTopsCwlsFileText(const QByteArray &well = QByteArrayLiteral("3-TOP-2-SP"))
{
    return QByteArrayLiteral("~VERSION INFORMATION\n"
                             "VERS.                 3.0 : CWLS LOG ASCII STANDARD -VERSION 3.0\n"
                             "WRAP.                  NO : ONE LINE PER DEPTH STEP\n"
                             "DLM .               COMMA : DELIMITING CHARACTER\n"
                             "~WELL INFORMATION\n"
                             "STRT .F           13300.0 : START DEPTH {F}\n"
                             "STOP .F           13302.0 : STOP DEPTH {F}\n"
                             "STEP .F               1.0 : STEP {F}\n"
                             "NULL .            -999.25 : NULL VALUE\n"
                             "WELL .                    ")
           + well
           + QByteArrayLiteral(" : WELL\n"
                               "~Parameter\n"
                               "EKB  .F             100.0 : Elevation kelly bushing {F}\n"
                               "EGL  .F              80.0 : Elevation ground level {F}\n"
                               "LMF  .                 KB : Logging measured from {S}\n"
                               "~Log_Definition\n"
                               "DEPT .F                   : DEPTH {F}\n"
                               "GR   .GAPI                : GAMMA RAY {F}\n"
                               "~Log_Data | Log_Definition\n"
                               "13300.0, 45.0\n"
                               "13301.0, 60.0\n"
                               "13302.0, -999.25\n"
                               "~Tops_Parameter\n"
                               "TOPS .              Prism : Formation Source {S}\n"
                               "TOPDR.                 KB : Tops Depth Reference {S}\n"
                               "~Tops_Definition\n"
                               "RANK .                    : Rank {S}\n"
                               "TOPN .                    : Formation Name {S}\n"
                               "TOPT .F                   : Formation Top Depth {F}\n"
                               "TOPB .F                   : Formation Base Depth {F}\n"
                               "~Tops_Data | Tops_Definition\n"
                               "Primary, Formação Marília, 13300.0, 13337.0\n"
                               "Primary, Itaqueri, -999.25, -999.25\n"
                               "Secondary, Botucatu, 13337.0, 13340.0\n"
                               "Primary, Serra Geral, 13340.0, 13345.0\n");
}

#endif
