/*
 * Builds a catalogue of markers and layers through the marker manager, saves it to a project file
 * and checks that a separate process reads back the same one. The comparison is on text: one dump
 * function turns the catalogue into lines, the test runs it on the model in memory, and the same
 * executable, started with "--dump" and a file, runs it on what it loads and prints the lines.
 * Because the child shares no memory with the test, what matches must have come through the file.
 * Steps that fail in the child end as an empty list in the parent.
 */
#include "markerCatalogueFixture.h"
#include "pdmdbTestProject.h"

#include "pdmCurveGroup.h"
#include "pdmIdGenerator.h"
#include "pdmQuery.h"
#include "pdmdbSQLite.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cfloat>
#include <cstdio>

namespace {

// Seventeen significant digits are enough to tell any two doubles apart, so equal text means equal
// values; 0.1 gives 0.10000000000000001.
QString tstCatalogueNumber(double value)
{
    return QString::number(value, 'g', 17);
}

// Everything the catalogue keeps, in a fixed order: groups, counters, markers with their
// depths in m below sea level, layers with their links.
QStringList tstCatalogueDump(const PdmSharedProject &project, PdmDataManager *dm, PdmMarkerManager *markers)
{
    QStringList lines;
    QStringList groups;
    for (const PdmCurveGroupHandle &handle : project->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        groups << group->name() + QLatin1Char('/') + QString::number(group->lineIds().size());
    }
    // Sorted so that the order in which the project holds its groups cannot make two equal
    // catalogues differ.
    groups.sort();
    lines << QStringLiteral("groups ") + groups.join(QLatin1Char(' '));
    // The id counters are compared too: a reopened project whose counters fell back could hand out
    // a key that is already in use.
    lines << QStringLiteral("counters %1 %2").arg(dm->idGenerator()->current("marker")).arg(dm->idGenerator()->current("layer"));
    for (const QString &key : markers->keys()) {
        lines << QStringLiteral("marker %1 [%2] [%3] [%4] [%5] [%6]")
                     .arg(key, markers->name(key), markers->description(key), markers->types(key).join(':'),
                          markers->encodeAttributeMap(markers->attributeMap(key)), markers->styleText(key));
        const QMap<QString, double> depths = markers->depths(key, Unit("m"), PdmDepthVisualizationMode(4));
        for (auto it = depths.cbegin(); it != depths.cend(); ++it)
            lines << QStringLiteral("  depth %1 %2").arg(it.key(), tstCatalogueNumber(it.value()));
    }
    PdmLayerManager *layers = markers->layerManager();
    for (const QString &key : layers->keys())
        lines << QStringLiteral("layer %1 [%2] [%3] [%4] [%5] top %6 bottom %7")
                     .arg(key, layers->name(key), layers->types(key).join(':'),
                          layers->encodeAttributeMap(layers->attributeMap(key)), layers->styleText(key),
                          layers->topMarkerKey(key), layers->bottomMarkerKey(key));
    return lines;
}

// Runs in the child process. The return value becomes its exit code: 2 for the units, 3 for
// loading, 4 for the marker manager, 0 once the dump is printed.
int tstCatalogueDumpFile(const QString &file)
{
    QString error;
    if (!zornaTestInitUnits(&error))
        return 2;
    markerTestInstallEvaluator();
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const PdmSharedProject project = db.loadDatabase(false, error);
    if (!project)
        return 3;
    PdmMarkerManager markers;
    if (!markers.setupComponent(project, &dm, nullptr, &error))
        return 4;
    QTextStream out(stdout);
    out << tstCatalogueDump(project, &dm, &markers).join(QLatin1Char('\n')) << Qt::endl;
    return 0;
}

// The dump that a fresh process makes of the file; empty when it fails.
QStringList tstCatalogueDumpInChild(const QString &file)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--dump", file});
    // Gives the child 60 seconds. One that does not start, runs over or exits with a code other
    // than 0 yields the empty list, which the callers' comparisons then reject.
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return QStringList();
    // The trim takes off the line end that closes the output; without it the split would give one
    // empty line more than the parent's dump has.
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
}

} // namespace

class TstPdmDbMarkerCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
    }

    // 50 markers (two of one name) with depths in 20 wells given in ft from the rotary table,
    // 30 layers: saved, reopened by another process, the same catalogue.
    void roundTripInAnotherProcess()
    {
        MarkerTestProject p(false);
        QList<PdmSharedWell> wells;
        for (int i = 0; i < 20; ++i) {
            PdmSharedWell well = markerTestWell(&p.dm, QStringLiteral("P-%1").arg(i), 1);
            // Rotary tables from 10 m (P-0) to 29 m (P-19), so the same depth in ft from the table
            // lands at another depth below sea level in every one of these wells.
            well->setRotaryTable(10.0 + i, Unit("m"));
            p.project->addWell(PdmWellHandle(well));
            wells << well;
        }
        QVERIFY(p.markers->setupComponent(p.project, &p.dm, nullptr, &p.message));
        QStringList keys;
        for (int i = 0; i < 49; ++i) {
            const PdmSharedMarker marker = p.markers->createMarker(QStringLiteral("Topo %1").arg(i),
                                                                   i % 3 ? "Formação" : "Zona", {{"idade", QString::number(i)}},
                                                                   "", nullptr, true);
            keys << marker->key();
        }
        QStringList twin{""};
        // Second marker named "Topo 7": names may repeat, so the test refers to markers by key.
        // The list starts with one empty entry for the one name and comes back with the key made.
        QVERIFY(p.markers->createMarkers({"Topo 7"}, wells.first(), {1234.5}, Unit("ft"), 8, "Formação", {}, &twin));
        keys << twin.first();
        // Accents and both kinds of quotes have to pass through the database and the child's
        // output unchanged.
        p.markers->setDescription(keys.at(3), "descrição com 'aspas' e \"duplas\"");
        p.markers->setStyle(keys.at(4), "return SgStyle:new(SgPen:new(red))");
        for (int w = 0; w < wells.size(); ++w) {
            // The step depends on the well: wells 0, 3, 6 and so on get all 50 markers, wells 1,
            // 4, 7 every second one (25), wells 2, 5, 8 every third (17). Marker 2 in well 1 gets
            // 1000 + 74.5 + 0.1 = 1074.6 ft.
            for (int m = 0; m < keys.size(); m += 1 + w % 3)
                QVERIFY(p.markers->setWellDepth(keys.at(m), wells.at(w), 1000.0 + 37.25 * m + 0.1 * w, Unit("ft"), 8));
        }
        for (int l = 0; l < 30; ++l) {
            const PdmSharedLayer layer = p.layers()->createLayer(QStringLiteral("Camada %1").arg(l), "Unidade", "", {}, "",
                                                                 nullptr, true);
            // Neighbouring layers share a marker: the bottom of layer 0 and the top of layer 1 are
            // both keys.at(1).
            layer->setTopMarker(keys.at(l));
            layer->setBottomMarker(keys.at(l + 1));
        }
        const QStringList before = tstCatalogueDump(p.project, &p.dm, p.markers.get());
        const QString file = m_dir.filePath("catalogue.zdb");
        {
            PdmDbSQLite db(file, &p.dm);
            QString error;
            QVERIFY2(pdmdbSaveNew(db, p.project, error), qPrintable(error));
        }
        const QStringList after = tstCatalogueDumpInChild(file);
        // The sizes come first because the loop below indexes both lists by the lines of the
        // first; an empty list from a failed child stops here.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after.at(i), before.at(i));
        QVERIFY(before.first().startsWith("groups LayerData/30 MarkerData/50 MarkerDepth/"));

        // Changes of the opened catalogue reach the file through the incremental save.
        QStringList changed;
        {
            // A data manager of its own makes this part work on what the file holds, not on the
            // objects still alive in p.
            PdmDataManager dm;
            PdmDbSQLite db(file, &dm);
            QString error;
            const PdmSharedProject project = db.loadDatabase(false, error);
            QVERIFY2(project, qPrintable(error));
            PdmMarkerManager markers;
            QVERIFY2(markers.setupComponent(project, &dm, nullptr, &error), qPrintable(error));
            // These two bound layers 9, 10 and 11 (bottom of 9, both sides of 10, top of 11), so
            // the removal also concerns layers that stay.
            markers.removeMarkers({keys.at(10), keys.at(11)});
            // The fixture's W1 to W3 come first: W3 has no datum, P-2 has one.
            const PdmSharedWell well = project->wells().at(5).data();
            QVERIFY(!markers.setWellDepth(keys.at(1), project->wells().at(2).data(), 1.0, Unit("ft"), 8));
            // The largest finite double is accepted as a depth and has to come back from the file
            // digit for digit.
            QVERIFY(markers.setWellDepth(keys.at(0), well, DBL_MAX, Unit("m"), 4));
            QVERIFY(markers.setWellDepth(keys.at(1), well, 2000.0, Unit("ft"), 8));
            QStringList added{"", ""};
            QVERIFY(markers.createMarkers({"Novo 1", "Novo 2"}, well, {10.0, 20.0}, Unit("m"), 4, "Nova", {}, &added));
            markers.layerManager()->removeObject(markers.layerManager()->keys().first());
            markers.layerManager()->createLayer("Nova camada", "Unidade", "", {}, "", nullptr, true);
            QVERIFY2(db.save(false, error), qPrintable(error));
            changed = tstCatalogueDump(project, &dm, &markers);
        }
        // Without this check the next comparison would also pass if none of the edits had taken
        // effect.
        QVERIFY(changed != before);
        QCOMPARE(tstCatalogueDumpInChild(file), changed);
    }

    // A stored project with "MarkerData" alone keeps its markers and gets one "MarkerDepth".
    void oneGroupFile()
    {
        const QString file = m_dir.filePath("one.zdb");
        QString key;
        {
            // The block ends the first project and its database before the file is opened again
            // below.
            MarkerTestProject p;
            key = p.marker("Só", "T", 100.0);
            QString error;
            const PdmSharedCurveGroup depth = PdmQuery::findProjectCurveGroup(p.project, &p.dm, "MarkerDepth", &error);
            QVERIFY(p.project->removeCurveGroup(PdmCurveGroupHandle(depth)));
            PdmDbSQLite db(file, &p.dm);
            QVERIFY2(pdmdbSaveNew(db, p.project, error), qPrintable(error));
        }
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        QString error;
        const PdmSharedProject project = db.loadDatabase(false, error);
        QVERIFY2(project, qPrintable(error));
        PdmMarkerManager markers;
        QVERIFY2(markers.setupComponent(project, &dm, nullptr, &error), qPrintable(error));
        QCOMPARE(markers.name(key), QStringLiteral("Só"));
        QStringList names;
        for (const PdmCurveGroupHandle &handle : project->curveGroups())
            names << handle.data()->name();
        names.sort();
        // The exact list shows that the missing group was made once and that the stored ones were
        // not doubled.
        QCOMPARE(names, (QStringList{"LayerData", "MarkerData", "MarkerDepth"}));
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char **argv)
{
    // The application object comes first because applicationFilePath, which the test uses to start
    // the child, needs one.
    QCoreApplication app(argc, argv);
    // Handled before QTest sees the arguments, since "--dump" is not one of its options.
    if (argc == 3 && QByteArray(argv[1]) == "--dump")
        return tstCatalogueDumpFile(QString::fromLocal8Bit(argv[2]));
    TstPdmDbMarkerCatalogue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pdmdbMarkerCatalogue.moc"
