// "Criar grupo de curvas" over 3 wells with a regular numeric index of 1,000,000 rows (first 0,
// last 999999, spacing 1), the values alone, and a "Templates" folder of 200 template files read
// by the curve-group template reader (each in its own sandboxed state). Best of 5, milliseconds.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "benchTiming.h"
#include "createCurveGroupDlg.h"
#include "curveGroupTemplate.h"
#include "pdmSemanticManager.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "ui_createCurveGroup.h"
#include "zornaTestUnits.h"

namespace {
const int kBenchRows = 1000000;
const int kBenchTemplateFiles = 200;

// Returns the Lua text of one template file: a templateList with a single entry of eight numeric
// fields. Only the title depends on i, so file 0 holds "Perfis 0" and file 199 holds "Perfis 199",
// while the amount to parse stays nearly the same.
QByteArray benchTemplate(int i)
{
    QByteArray text = "templateList = { { shortTitle = [[Perfis " + QByteArray::number(i) +
                      "]], indexName = [[DEPT]], indexType = [[numeric]], indexUnit = [[m]], "
                      "indexSemanticTag = [[depth]], fields = {\n";
    for (const char *name : {"GR", "SP", "ILD", "RHOB", "NPHI", "DT", "CALI", "PEF"})
        text += QByteArray("  { name = [[") + name + "]], curveType = [[numeric]], unit = [[m]], "
                "naValue = [[-999.25]], description = [[curva " + name + "]] },\n";
    return text + "} } }\n";
}
} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is picked while QApplication is constructed, so the variable has to be
    // set before that; with "offscreen" the dialog needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    auto f = buildProjectTreeFixture(false);
    f->dm->semanticManager()->addSemantic(f->depth);

    // The vector is declared inside the lambda, so each round pays for its own allocation and
    // fill. benchBestOf gives nanoseconds and the division by 1e6 makes them milliseconds.
    const double values = benchBestOf(5, [] {
        QVector<double> v;
        QString message;
        regularIndexValues(0, kBenchRows - 1, 1, &v, &message);
    }) / 1e6;
    std::printf("regular values, %d rows: %.1f ms\n", kBenchRows, values);

    int round = 0;
    const double create = benchBestOf(5, [&] {
        QList<PdmSharedWell> wells;
        // The round is part of the name (B0_0 to B0_2, then B1_0 and so on), and each round works
        // on three new wells. That is why exactly one curve group is expected in the first well
        // after create().
        for (int w = 0; w < 3; ++w)
            wells << f->dm->createShared(new PdmWell(QStringLiteral("B%1_%2").arg(round).arg(w)));
        ++round;
        CreateCurveGroupDlg dialog(f->project.get(), nullptr, wells);
        dialog.form()->indexFirstValueLed->setText(QStringLiteral("0"));
        dialog.form()->indexLastValueLed->setText(QString::number(kBenchRows - 1));
        dialog.form()->indexSpacingLed->setText(QStringLiteral("1"));
        dialog.create();
        if (wells.first()->curveGroups().size() != 1)
            std::fprintf(stderr, "no group made\n");
    }) / 1e6;
    std::printf("curve group with a %d-row regular index in 3 wells (create and push): %.1f ms\n", kBenchRows,
                create);
    // The steps pushed by the five rounds are dropped here, before the template part is measured.
    PdmuUndoManager::instance()->clear();

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < kBenchTemplateFiles; ++i) {
        // Padding to three digits gives t000.lua to t199.lua, so sorting by name and by number
        // agree.
        const QString path = dir.filePath(QStringLiteral("t%1.lua").arg(i, 3, 10, QLatin1Char('0')));
        QFile file(path);
        // The QFile closes at the end of each pass, which puts the text on disk before the reader
        // opens it.
        if (!file.open(QIODevice::WriteOnly) || file.write(benchTemplate(i)) < 0)
            return 1;
        paths << path;
    }
    int names = 0;
    const double read = benchBestOf(5, [&] {
        // A new reader in each round keeps the names of an earlier read out of the count.
        curveGroupTemplate reader;
        reader.readFiles(paths, f->dm);
        names = int(reader.names().size());
    }) / 1e6;
    std::printf("Templates folder of %d files (8 curves each) read: %.1f ms (%d templates)\n", kBenchTemplateFiles,
                read, names);
    return 0;
}
