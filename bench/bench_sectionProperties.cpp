// The section page: opened on a section of a project in EPSG:31983 whose 5,000 wells are stored
// in EPSG:4674, beside the floor of 5,000 plain OGR transforms of the same points in the same run;
// promoting 200 selected rows of a 2,000-vertex table; and loading a 10,000-line attribute
// template into the attribute editor's rows. Best of a few rounds, wall and processor.

#include "benchTiming.h"
#include "zornaTestUnits.h"

#include "attributeEditorRows.h"
#include "attributeTemplate.h"
#include "geoData.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "sectionWidget.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QTableWidget>

#include <ogr_spatialref.h>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {
QString wktOf(int epsg)
{
    OGRSpatialReference reference;
    reference.importFromEPSG(epsg);
    return spatialReferenceToWkt(reference);
}

void report(const char *what, const BenchBestTimes &times)
{
    std::printf("%-58s wall %9.2f ms  cpu %9.2f ms\n", what, times.wallNs / 1e6, times.cpuNs / 1e6);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // "page": only the page, once (for callgrind).
    const bool pageOnly = app.arguments().contains(QStringLiteral("page"));
    const int rounds = pageOnly ? 1 : 5;
    PdmfmAppFolders folders;
    Project project(&folders, nullptr);
    PdmDataManager *dm = project.dataManager();
    const PdmSharedProject root = dm->createShared(new PdmProject);
    project.setProject(root);
    const QString utm = wktOf(31983), sirgas = wktOf(4674);
    root->setProjection(utm);
    const int wellCount = 5000;
    QVector<double> xs(wellCount), ys(wellCount);
    for (int i = 0; i < wellCount; ++i) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'))));
        xs[i] = -44.0 + (i % 100) * 0.01;
        ys[i] = -23.0 + (i / 100) * 0.01;
        well->setPos(xs[i], ys[i]);
        well->setProjection(sirgas);
        root->addWell(PdmWellHandle(well));
    }
    const PdmSharedSection section = dm->createShared(new PdmSection(root, QStringLiteral("S1")));
    root->addSection(PdmSectionHandle(section));

    // The page's fixed cost: its form, vertex dialog and style button, on a project without wells.
    BenchBestTimes empty;
    {
        const PdmSharedProject bare = dm->createShared(new PdmProject);
        bare->setProjection(utm);
        const PdmSharedSection lone = dm->createShared(new PdmSection(bare, QStringLiteral("S0")));
        for (int round = 0; round < rounds; ++round)
            empty.take([&] { SectionWidget widget(bare, dm, {lone}, nullptr); });
    }
    BenchBestTimes page, floor, naive, items;
    int listed = 0;
    if (pageOnly) {
        page.take([&] { SectionWidget widget(root, dm, {section}, nullptr); });
        report("section page, 5,000 geographic wells, projected project", page);
        return 0;
    }
    for (int round = 0; round < rounds; ++round) {
        page.take([&] {
            SectionWidget widget(root, dm, {section}, nullptr);
            listed = widget.wellList->count();
        });
        floor.take([&] {
            OGRSpatialReference source = spatialReferenceFromWkt(sirgas), target = spatialReferenceFromWkt(utm);
            source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&source, &target));
            double sum = 0.0;
            for (int i = 0; i < wellCount; ++i) {
                double x = xs[i], y = ys[i];
                transform->Transform(1, &x, &y);
                sum += x + y;
            }
            if (sum == 0.0)
                std::printf("!");
        });
        // What the page shows besides: 5,000 named items with one icon in a list.
        items.take([&] {
            QListWidget list;
            const QIcon icon(QPixmap(22, 22));
            for (int i = 0; i < wellCount; ++i)
                list.insertItem(list.count(), new QListWidgetItem(icon, QStringLiteral("P%1").arg(i)));
        });
        // The same points each through its own transformation, as a call per well would.
        naive.take([&] {
            const OGRSpatialReference source = spatialReferenceFromWkt(sirgas), target = spatialReferenceFromWkt(utm);
            for (int i = 0; i < wellCount; ++i) {
                double x = xs[i], y = ys[i];
                transformPoint(&x, &y, source, target);
            }
        });
    }
    std::printf("wells listed: %d\n", listed);
    report("section page, 5,000 geographic wells, projected project", page);
    report("floor: 5,000 OGR transforms of the same points", floor);
    report("5,000 transformPoint calls (one transformation each)", naive);
    report("5,000 list items with an icon", items);
    report("the page on a project without wells", empty);
    std::printf("ratio to the transforms (wall): %.2f; to the per-point calls: %.2f\n",
                double(page.wallNs) / double(floor.wallNs), double(page.wallNs) / double(naive.wallNs));

    // 2,000 free vertices, rows 1, 11, 21, ... (200 of them) promoted.
    for (int i = 0; i < 2000; ++i)
        section->addVertex(680000.0 + i, 7460000.0 + i, QStringLiteral("V%1").arg(i), utm);
    BenchBestTimes promote;
    for (int round = 0; round < rounds; ++round) {
        SectionWidget widget(root, dm, {section}, nullptr);
        QTableWidget *table = widget.vertexTable;
        QItemSelection selection;
        for (int row = 1; row < 2000; row += 10)
            selection.select(table->model()->index(row, 0), table->model()->index(row, 2));
        table->selectionModel()->select(selection, QItemSelectionModel::Select);
        promote.take([&] { widget.promoteVertex(); });
    }
    report("promote 200 selected rows of a 2,000-vertex table", promote);

    QByteArray bytes = "VERSION 1.0\n";
    for (int i = 0; i < 9999; ++i)
        bytes += "Atributo " + QByteArray::number(i) + " #T#S# Descri\xc3\xa7\xc3\xa3o " + QByteArray::number(i) +
                 " #T#S# m #T#S# \n";
    const PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(QStringLiteral("G")));
    BenchBestTimes load;
    int rows = 0;
    for (int round = 0; round < rounds; ++round) {
        AttributeEditorRows editorRows(dm, {group}, QStringList(), QSet<QString>());
        load.take([&] {
            QList<AttributeTemplateLine> lines;
            readAttributeTemplate(bytes, &lines);
            editorRows.mergeTemplate(lines);
        });
        rows = editorRows.rowCount();
    }
    std::printf("template rows: %d\n", rows);
    report("load a 10,000-line template into the rows", load);
    return 0;
}
