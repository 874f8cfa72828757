// Writes a small project for screenshots of the creation dialogs: well P-1 with the deviation
// survey SURVEY (DEPT 1000-2000 m every 100 m with the depth semantic; INC and AZ in degrees with
// their semantics) and well P-2 with the run RUN1 (GR, RHOB numeric; LITH text).
//   survey_project <folder>   (writes <folder>/campo.zrn)
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "toolNewProject.h"

#include <QApplication>

#include <cstdio>

namespace {

PdmSharedCurveGroup surveyGroup(PdmDataManager *dm, const PdmSharedWell &well, const QString &name)
{
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *depth = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    depth->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedIndex index = dm->createShared<PdmIndex>(depth);
    index->loadData();
    index->setSemantic(dm->semanticManager()->semanticByTag(QStringLiteral("depth")));
    group->setIndex(index, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return group;
}

// Rows 1000-2000 m every 100 m, then the curves' values.
void fillGroup(const PdmSharedCurveGroup &group, const QList<QPair<QString, QVector<double>>> &values)
{
    const int rows = 11;
    group->addRows(0, rows, 0.0, QString());
    const auto index = pdmCast<PdmNumericIndex>(group->index());
    for (int row = 0; row < rows; ++row)
        index->dataVector()->replace(row, 1000.0 + 100.0 * row);
    for (const auto &curve : values) {
        const auto numeric = pdmCast<PdmNumericCurve>(group->curve(curve.first));
        for (int row = 0; row < curve.second.size() && row < rows; ++row)
            numeric->replace(row, curve.second.at(row));
    }
}

PdmSharedNumericCurve numericCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group, const QString &name,
                                   const QString &unit, const QString &tag)
{
    auto *raw = new PdmNumericCurve(name, dm);
    raw->setUnit(Unit(unit));
    const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
    curve->loadData();
    if (!tag.isEmpty())
        curve->setSemantic(dm->semanticManager()->semanticByTag(tag));
    group->addCurve(curve, group);
    return pdmCast<PdmNumericCurve>(curve);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: survey_project <folder>\n");
        return 2;
    }
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    QString file;
    if (!toolNewProject(&manager, QString::fromLocal8Bit(argv[1]), &file, &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    Project *project = manager.project();
    PdmDataManager *dm = project->dataManager();
    const PdmSharedProject root = project->pdmProject();
    const PdmSharedWell p1 = dm->createShared(new PdmWell(QStringLiteral("P-1")));
    root->addWell(PdmWellHandle(p1));
    const PdmSharedCurveGroup survey = surveyGroup(dm, p1, QStringLiteral("SURVEY"));
    numericCurve(dm, survey, QStringLiteral("INC"), QStringLiteral("deg"), QStringLiteral("inclination"));
    numericCurve(dm, survey, QStringLiteral("AZ"), QStringLiteral("deg"), QStringLiteral("azymuth"));
    fillGroup(survey, {{QStringLiteral("INC"), {0, 2, 5, 9, 14, 20, 26, 31, 35, 38, 40}},
                       {QStringLiteral("AZ"), {0, 30, 32, 35, 40, 44, 47, 50, 52, 53, 54}}});
    const PdmSharedWell p2 = dm->createShared(new PdmWell(QStringLiteral("P-2")));
    root->addWell(PdmWellHandle(p2));
    const PdmSharedCurveGroup run = surveyGroup(dm, p2, QStringLiteral("RUN1"));
    numericCurve(dm, run, QStringLiteral("GR"), QStringLiteral("gAPI"), QString());
    numericCurve(dm, run, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), QString());
    const PdmSharedCurve lith = dm->createShared<PdmCurve>(new PdmTextCurve(QStringLiteral("LITH"), dm));
    lith->loadData();
    run->addCurve(lith, run);
    fillGroup(run, {});
    if (!manager.saveProject(message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    manager.closeProject(true);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
