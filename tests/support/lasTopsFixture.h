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

#endif
