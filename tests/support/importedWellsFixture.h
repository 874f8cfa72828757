#ifndef IMPORTEDWELLSFIXTURE_H
#define IMPORTEDWELLSFIXTURE_H

// Wells of the shapes real files give, imported through the program's own LAS and LIS
// finishes: a LAS 2.0 well in feet with comma-separated data, a LAS 2.0 well in metres, a LIS
// well whose depths are in tenths of an inch, and a LAS 3.0 well whose brine table (in feet)
// sorts before its main log, and a small test table. The texts and bytes
// are built here, so that each test can vary them. Header only: it needs the import library,
// which the support library does not link. The LIS well's bytes are wlfix::lis::tenthInchFile.

#include "lasFile.h"
#include "lasImportRunner.h"
#include "lisFile.h"
#include "lisImportRunner.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuUndoCommand.h"
#include "wellLogFixtures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <memory>
#include <vector>

inline double importedWellsGr(double metres)
{
    return 75.0 + 45.0 * std::sin(metres / 7.0);
}

inline double importedWellsRhob(double metres)
{
    return 2.4 + 0.15 * std::cos(metres / 11.0);
}

// LAS 2.0, depths in feet from top to bottom (step in feet), values separated by commas, a
// null every 40 rows; the kelly bushing elevation in feet.
inline QByteArray importedWellsLas20Feet(const QString &well, double top = 3280.0, int rows = 660,
                                         double step = 0.5)
{
    QByteArray text = "~VERSION INFORMATION\n"
                      " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                      " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
                      "~WELL INFORMATION\n";
    text += " STRT.FT " + QByteArray::number(top, 'f', 2) + " : START DEPTH\n";
    text += " STOP.FT " + QByteArray::number(top + step * (rows - 1), 'f', 2) + " : STOP DEPTH\n";
    text += " STEP.FT " + QByteArray::number(step, 'f', 2) + " : STEP\n";
    text += " NULL.   -999.25 : NULL VALUE\n";
    text += " WELL.   " + well.toUtf8() + " : WELL\n";
    text += " EKB .FT 82.0 : KELLY BUSHING ELEVATION\n"
            "~CURVE INFORMATION\n"
            " DEPT.FT   : DEPTH\n"
            " GR  .GAPI : GAMMA RAY\n"
            " RHOB.G/C3 : BULK DENSITY\n"
            "~A\n";
    for (int i = 0; i < rows; ++i) {
        const double feet = top + step * i;
        const double metres = feet * 0.3048;
        const QByteArray gr = i % 40 == 39 ? QByteArray("-999.25") : QByteArray::number(importedWellsGr(metres), 'f', 3);
        text += QByteArray::number(feet, 'f', 2) + ", " + gr + ", "
            + QByteArray::number(importedWellsRhob(metres), 'f', 4) + "\n";
    }
    return text;
}

// LAS 2.0, depths in metres, space-separated; the kelly bushing elevation in metres.
inline QByteArray importedWellsLas20Metres(const QString &well, double top = 1010.0, int rows = 400,
                                           double step = 0.25)
{
    QByteArray text = "~VERSION INFORMATION\n"
                      " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                      " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
                      "~WELL INFORMATION\n";
    text += " STRT.M  " + QByteArray::number(top, 'f', 3) + " : START DEPTH\n";
    text += " STOP.M  " + QByteArray::number(top + step * (rows - 1), 'f', 3) + " : STOP DEPTH\n";
    text += " STEP.M  " + QByteArray::number(step, 'f', 3) + " : STEP\n";
    text += " NULL.   -999.25 : NULL VALUE\n";
    text += " WELL.   " + well.toUtf8() + " : WELL\n";
    text += " EKB .M  25.0 : KELLY BUSHING ELEVATION\n"
            "~CURVE INFORMATION\n"
            " DEPT.M    : DEPTH\n"
            " GR  .GAPI : GAMMA RAY\n"
            " RHOB.G/C3 : BULK DENSITY\n"
            "~A  DEPTH  GR  RHOB\n";
    for (int i = 0; i < rows; ++i) {
        const double metres = top + step * i;
        text += QByteArray::number(metres, 'f', 3) + "  " + QByteArray::number(importedWellsGr(metres), 'f', 3) + "  "
            + QByteArray::number(importedWellsRhob(metres), 'f', 4) + "\n";
    }
    return text;
}

// LAS 3.0 with comma-separated sections: the main log (four curves, 1500 m down) in metres, or
// as the CWLS samples write it in "F" (LAS 3.0's feet, the farad to the unit database), a brine
// table of five samples from 3000 to 9000 ft whose resistivity goes back and forth (in "FT"
// beside a log in metres, in the log's "F" otherwise; with brineCurves columns, the last ones
// ion concentrations), and a test table in feet. The brine table sorts before the log by name,
// as in the well's group list.
inline QByteArray importedWellsLas30(const QString &well, double top = 1500.0, int rows = 200, double step = 0.5,
                                     bool inF = false, int brineCurves = 1)
{
    const QByteArray unit = inF ? "F" : "M";
    const double scale = inF ? 1.0 / 0.3048 : 1.0;
    const int digits = inF ? 4 : 2;
    QByteArray text = "~Version\n"
                      "VERS.   3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0\n"
                      "WRAP.    NO : One line per depth step\n"
                      "DLM . COMMA : Delimiter\n"
                      "~Well\n";
    text += "STRT ." + unit + " " + QByteArray::number(top * scale, 'f', digits) + " : First index value\n";
    text += "STOP ." + unit + " " + QByteArray::number((top + step * (rows - 1)) * scale, 'f', digits)
            + " : Last index value\n";
    text += "STEP ." + unit + " " + QByteArray::number(step * scale, 'f', digits) + " : Step\n";
    text += "NULL .  -999.25 : Null value\n";
    text += "WELL .  " + well.toUtf8() + " : Well name\n";
    text += "~Log_Definition\n"
            "DEPT ." + unit + "    : Depth {F}\n"
            "GR   .GAPI : Gamma ray {F}\n"
            "RHOB .G/C3 : Density {F}\n"
            "NPHI .V/V  : Porosity {F}\n"
            "DT   .US/F : Sonic {F}\n"
            "~Log_Data | Log_Definition\n";
    for (int i = 0; i < rows; ++i) {
        const double metres = top + step * i;
        text += QByteArray::number(metres * scale, 'f', digits) + ", " + QByteArray::number(importedWellsGr(metres), 'f', 3)
            + ", " + QByteArray::number(importedWellsRhob(metres), 'f', 4) + ", "
            + QByteArray::number(0.2 + 0.05 * std::sin(metres / 5.0), 'f', 4) + ", "
            + QByteArray::number(90.0 + 10.0 * std::cos(metres / 9.0), 'f', 2) + "\n";
    }
    text += "~Brine_Definition\n"
            "BDEP ." + QByteArray(inF ? "F" : "FT") + "   : Sample depth {F}\n"
            "RW   .OHMM : Water resistivity {F}\n";
    for (int c = 2; c <= brineCurves; ++c)
        text += "ION" + QByteArray::number(c) + " .PPM : Ion concentration {F}\n";
    text += "~Brine_Data | Brine_Definition\n";
    const char *const samples[] = {"3000.0, 0.060", "4500.0, 0.030", "6000.0, 0.070", "7500.0, 0.020", "9000.0, 0.080"};
    for (const char *sample : samples) {
        text += sample;
        for (int c = 2; c <= brineCurves; ++c)
            text += ", " + QByteArray::number(100 * c);
        text += "\n";
    }
    text += "~Test_Definition\n"
            "TTOP .FT : Test top {F}\n"
            "TBOT .FT : Test bottom {F}\n"
            "~Test_Data | Test_Definition\n"
            "4980.0, 5010.0\n"
            "5200.0, 5230.0\n";
    return text;
}

// The imports into one project; the import commands live as long as the fixture.
struct ImportedWellsFixture
{
    PdmDataManager *dm = nullptr;
    PdmSharedProject project;
    QString folder;
    QString configFolder;
    std::vector<std::unique_ptr<PdmuUndoCommand>> commands;
    QStringList dropped;

    // A LAS text imported into the well (made when the project has none of that name).
    PdmSharedWell importLas(const QString &wellName, const QByteArray &text)
    {
        LasFile las(QDir(folder).filePath(wellName + QStringLiteral(".las")));
        las.setContent(text);
        las.parse(true, false, dm->semanticManager());
        las.readData();
        las.buildCurves();
        LasImportRunner runner(dm, project, nullptr);
        const QList<const LasFile *> files{&las};
        commands.emplace_back(runner.run(files, {{las.path(), wellName}}, LasImportRunner::defaultSelection(files),
                                         ImportOptions()));
        dropped << runner.droppedElevations();
        QString error;
        return project->wellByName(wellName, &error);
    }

    PdmSharedWell importLis(const QString &wellName, const wlfix::Bytes &bytes)
    {
        const QString path = QDir(folder).filePath(wellName + QStringLiteral(".lis"));
        if (!wlfix::writeFile(QFile::encodeName(path).toStdString(), bytes))
            return PdmSharedWell();
        LisFile lis(path, false, dm->semanticManager());
        if (!lis.isValid())
            return PdmSharedWell();
        LisImportRunner runner(dm, project, nullptr, configFolder);
        commands.emplace_back(runner.run({&lis}, {{lis.path(), wellName}}, ImportOptions()));
        dropped << runner.droppedElevations();
        QString error;
        return project->wellByName(wellName, &error);
    }
};

#endif
