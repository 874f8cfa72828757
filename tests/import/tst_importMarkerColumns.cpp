/*
 * Checks that rows of a curve group become markers and layers through ImportUtils, and that undo
 * takes them back. The typical test builds a project, puts a curve group into one of its wells,
 * wraps depth curves or the index in PdmxuSampleSource columns and hands these, with a name curve,
 * to createMarkersFromColumns or createLayersFromColumns. The outcome is then read from the marker
 * and layer managers. With a null parent the change is applied at once and lands on the shared
 * undo stack; with a parent command it takes effect when the test calls redo() on that parent.
 */
#include "markerCatalogueFixture.h"

#include "importUtils.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuOpsFixture.h"
#include "pdmxuSampleSource.h"

#include <QStandardItemModel>
#include <QTest>

namespace {

// A table of tops in one well: a depth index, names, qualities and two depth curves.
struct TstTopsTable
{
    // Sets up the index, hangs the group on the well and then fills in rows, depths and names.
    // depths and names need the same length, since the group gets its row count from depths alone.
    // Datum 4 is also the one the tests read depths back in, so by default the metres written are
    // the metres compared.
    TstTopsTable(MarkerTestProject &p, const PdmSharedWell &well, const QVector<double> &depths,
                 const QVector<QString> &names, const QString &unit = QStringLiteral("m"), int datum = 4)
    {
        group = p.dm.createShared(new PdmCurveGroup(QStringLiteral("Tops")));
        // The raw pointer is kept next to the shared handle because unit, datum and data are set
        // through the numeric type, while the group takes a PdmSharedIndex.
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
        index = p.dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(unit));
        numeric->setMeasureDatum(datum);
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        // The rows are made before the real depths are written: two depths give addRows(0, 2,
        // ...), and setData() then supplies the index values.
        group->addRows(0, int(depths.size()), 0.0, QString());
        numeric->dataVector()->setData(depths);
        nameCurve = text(p, QStringLiteral("NAME"), names);
        // From here on a name of -999 counts as missing, so such a row is skipped just like one
        // with a blank name.
        nameCurve->setNaValue(true, QStringLiteral("-999"));
    }

    // Makes a text curve with values in row order and adds it to the group. No null value is set
    // here: a caller that wants -999 to mean missing has to call setNaValue() on the result, as
    // markers() does for the quality curve.
    PdmSharedTextCurve text(MarkerTestProject &p, const QString &name, const QVector<QString> &values)
    {
        auto *curve = new PdmTextCurve(name, &p.dm);
        PdmSharedCurve shared = p.dm.createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        curve->setData(values);
        group->addCurve(shared, group);
        return pdmCast<PdmTextCurve>(shared);
    }

    // Curves made here treat -999.25 as missing. They carry a unit of their own but are given no
    // datum, so the tests expect the one of the index. values needs one entry per row of the
    // table.
    PdmSharedCurve numeric(MarkerTestProject &p, const QString &name, const QVector<double> &values,
                           const QString &unit)
    {
        auto *curve = new PdmNumericCurve(name, &p.dm);
        PdmSharedCurve shared = p.dm.createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        curve->setNaValue(true, -999.25);
        curve->setUnit(Unit(unit));
        curve->setData(values);
        group->addCurve(shared, group);
        return shared;
    }

    // Handles to the same objects the well now holds, so a test can build its columns from them.
    PdmSharedCurveGroup group;
    PdmSharedIndex index;
    PdmSharedTextCurve nameCurve;
};

// Names come in the order of keys(), so a comparison with a fixed list checks that order too,
// unless the test sorts first.
QStringList tstImportNames(const PdmMarkerManagerBase *manager)
{
    QStringList names;
    for (const QString &key : manager->keys())
        names << manager->name(key);
    return names;
}

} // namespace

// Lets addColumn() and QFETCH carry the struct in a QVariant. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace above.
Q_DECLARE_METATYPE(PdmxuOpsNullInterval)

class TstImportMarkerColumns : public QObject
{
    Q_OBJECT

private slots:
    // The tables build Unit objects from symbols such as m and ft, so the units have to be loaded
    // first. When this check fails, QtTest runs none of the tests.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Runs after each test and each data row, so the checks for 0 or 1 commands start from an
    // empty stack.
    void cleanup() { PdmuUndoManager::destroyInstance(); }

    // An item with a curve id under Qt::UserRole selects that curve; an item without one selects
    // the index of the group. Both calls fill the same column object, so the second must replace
    // the first completely: row 1 reads 2000.0 from TOP and then 20.0 from DEPT.
    void columnFromItem()
    {
        MarkerTestProject p;
        TstTopsTable table(p, p.w1, {10.0, 20.0}, {"A", "B"});
        const PdmSharedCurve top = table.numeric(p, "TOP", {1000.0, 2000.0}, "ft");
        QStandardItemModel items;
        QStandardItem *curveItem = new QStandardItem("TOP");
        curveItem->setData(top->id().toString(), Qt::UserRole);
        QStandardItem *indexItem = new QStandardItem("DEPT");
        items.appendRow(curveItem);
        items.appendRow(indexItem);
        PdmxuSampleSource column;
        QVERIFY(ImportUtils::setColumnFromItem(column, items.index(0, 0), table.group));
        QCOMPARE(column.rawValue(1), 2000.0);
        QCOMPARE(column.unit().symbol(), QStringLiteral("ft"));
        // TOP was given no datum, so the 4 is the one set on the index of its group.
        QCOMPARE(column.measureDatum(), 4);
        QVERIFY(ImportUtils::setColumnFromItem(column, items.index(1, 0), table.group));
        QCOMPARE(column.rawValue(1), 20.0);
        QCOMPARE(column.group(), table.group);
        // The item without an id needs the group to find an index, so a null group has to make the
        // call fail.
        QVERIFY(!ImportUtils::setColumnFromItem(column, items.index(1, 0), PdmSharedCurveGroup()));
    }

    // visible holds one _sys_visname per key. It is empty for a marker stored under the name as
    // read and holds that name for one that had to be suffixed. lastDepth is 1200.0 in both cases:
    // either the second marker is made there or the single one is moved there.
    void markers_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<double>("lastDepth");
        QTest::newRow("two rows, new names") << false << QStringList{"Topo A", "Topo A (1)"}
                                             << QStringList{"", "Topo A"} << 1200.0;
        QTest::newRow("two rows, update") << true << QStringList{"Topo A"} << QStringList{""} << 1200.0;
    }
    void markers()
    {
        QFETCH(bool, update);
        QFETCH(QStringList, names);
        QFETCH(QStringList, visible);
        QFETCH(double, lastDepth);
        MarkerTestProject p;
        // Of the four rows two count. The one at 1100.0 is blank and the one at 1150.0 is the null
        // -999, so both are skipped; " Topo A " at 1200.0 is trimmed and meets the name of the
        // first row.
        TstTopsTable table(p, p.w1, {1000.0, 1100.0, 1150.0, 1200.0}, {"Topo A", "  ", "-999", " Topo A "});
        // The first row has the quality boa, the last a missing one. In the update case both rows
        // reach the same marker, and the check for boa below shows that a missing quality does not
        // erase one already set.
        const PdmSharedTextCurve quality = table.text(p, "Q", {"boa", "x", "x", "-999"});
        quality->setNaValue(true, "-999");
        PdmxuSampleSource depth;
        QVERIFY(depth.setIndex(table.index));
        QSet<QString> existing = p.markers->objectsByName();
        QString message;
        // The null parent makes the function push its own command, which is why the markers can be
        // read straight after the call.
        QVERIFY2(ImportUtils::createMarkersFromColumns(p.markers.get(), p.w1, "Topos", 1000, depth, table.nameCurve,
                                                       quality, existing, update, nullptr, &message),
                 qPrintable(message));
        QCOMPARE(tstImportNames(p.markers.get()), names);
        const QStringList keys = p.markers->keys();
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(p.markers->attribute(keys.at(i), "_sys_visname"), visible.at(i));
        QCOMPARE(p.markers->attribute(keys.first(), "_sys_quality"), QStringLiteral("boa"));
        double value = 0.0;
        // With update there is one key, so first and last are the same marker and it must have
        // moved from 1000.0 to 1200.0. Without update the last key is "Topo A (1)".
        QVERIFY(p.markers->wellDepth(keys.last(), p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, lastDepth);
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // Both rows travel in one command, so a single undo() is enough to empty the manager.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), QStringLiteral("- Criação de novos marcadores"));
        stack->undo();
        QVERIFY(p.markers->keys().isEmpty());
    }

    // Crosses the two import functions with the two reasons for finding nothing, so that each
    // function has to detect each reason on its own.
    void nothingFoundPushesNothing_data()
    {
        QTest::addColumn<bool>("layers");
        QTest::addColumn<bool>("depthsMissing");
        QTest::newRow("markers, every depth -999.25") << false << true;
        QTest::newRow("markers, every name empty or NA") << false << false;
        QTest::newRow("layers, every depth -999.25") << true << true;
        QTest::newRow("layers, every name empty or NA") << true << false;
    }
    // Nothing to create or update: no command on the stack, the message says why.
    void nothingFoundPushesNothing()
    {
        QFETCH(bool, layers);
        QFETCH(bool, depthsMissing);
        MarkerTestProject p;
        // Just one side is bad per case. Missing depths come with usable names, and the usable
        // depths 1000.0 and 1200.0 come with a blank and a null name.
        const QVector<QString> names = depthsMissing ? QVector<QString>{"Topo ç", "Base"} : QVector<QString>{" ", "-999"};
        // The index values 0.0 and 1.0 are not imported here; they give the table its two rows,
        // while the depths come from TOP and BASE.
        TstTopsTable table(p, p.w1, {0.0, 1.0}, names);
        const QVector<double> depths = depthsMissing ? QVector<double>{-999.25, -999.25} : QVector<double>{1000.0, 1200.0};
        PdmxuSampleSource top, base;
        QVERIFY(top.setCurve(table.numeric(p, "TOP", depths, "m")));
        QVERIFY(base.setCurve(table.numeric(p, "BASE", depths, "m")));
        QString message;
        bool made = false;
        if (layers) {
            QMap<QString, QPair<QString, QString>> existing;
            // update is true but no layer is known, so there is nothing to change either, and the
            // option alone must not produce a command.
            made = ImportUtils::createLayersFromColumns(p.markers.get(), p.w1, "Camadas", 500, top, base, table.nameCurve,
                                                        PdmSharedTextCurve(), PdmSharedTextCurve(), PdmSharedTextCurve(),
                                                        existing, true, nullptr, &message);
        } else {
            QSet<QString> existing = p.markers->objectsByName();
            made = ImportUtils::createMarkersFromColumns(p.markers.get(), p.w1, "Topos", 1000, top, table.nameCurve,
                                                         PdmSharedTextCurve(), existing, true, nullptr, &message);
        }
        QVERIFY(!made);
        QCOMPARE(message, layers ? QStringLiteral("Nenhuma camada foi encontrada nas curvas escolhidas (profundidades "
                                                  "ausentes ou nomes vazios).")
                                 : QStringLiteral("Nenhum marcador foi encontrado nas curvas escolhidas (profundidades "
                                                  "ausentes ou nomes vazios)."));
        // A command pushed here would give the user an undo step that does nothing.
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
        QVERIFY(p.markers->keys().isEmpty());
    }

    // objectsByName() supplies the names already in the project. That is how the row "Topo A"
    // reaches the marker at 10.0 instead of creating "Topo A (1)". The new type is added after the
    // old one, while the depth is replaced.
    void existingMarkerGetsTypeAndDepth()
    {
        MarkerTestProject p;
        const QString key = p.marker("Topo A", "Outro", 10.0);
        TstTopsTable table(p, p.w1, {500.0}, {"Topo A"});
        PdmxuSampleSource depth;
        QVERIFY(depth.setIndex(table.index));
        QSet<QString> existing = p.markers->objectsByName();
        QVERIFY(ImportUtils::createMarkersFromColumns(p.markers.get(), p.w1, "Topos", 1000, depth, table.nameCurve,
                                                      PdmSharedTextCurve(), existing, true, nullptr));
        QCOMPARE(p.markers->keys(), QStringList{key});
        QCOMPARE(p.markers->types(key), (QStringList{"Outro", "Topos"}));
        double value = 0.0;
        QVERIFY(p.markers->wellDepth(key, p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, 500.0);
        // One undo has to restore both parts of the change, the list of types and the depth of
        // 10.0.
        PdmuUndoManager::instance()->undoStack()->undo();
        QCOMPARE(p.markers->types(key), QStringList{"Outro"});
        QVERIFY(p.markers->wellDepth(key, p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(value, 10.0);
    }

    // The limit of 1000 cuts the rows off, it does not make the call fail. Of 1001 rows, M0 to
    // M999 become markers, and M1000 at 2000.0 is dropped although its name and depth are valid.
    void maximum()
    {
        MarkerTestProject p;
        QVector<double> depths;
        QVector<QString> names;
        for (int i = 0; i < 1001; ++i) {
            depths << 1000.0 + i;
            names << QStringLiteral("M%1").arg(i);
        }
        TstTopsTable table(p, p.w1, depths, names);
        PdmxuSampleSource depth;
        QVERIFY(depth.setIndex(table.index));
        // The set can stay empty because the project has no markers yet and the names differ from
        // each other, so no suffix and no update comes into play.
        QSet<QString> existing;
        QVERIFY(ImportUtils::createMarkersFromColumns(p.markers.get(), p.w1, "Topos", 1000, depth, table.nameCurve,
                                                      PdmSharedTextCurve(), existing, false, nullptr));
        QCOMPARE(p.markers->keys().size(), 1000);
        QVERIFY(!p.markers->markerByName("M1000"));
    }

    // Depths in datum 8 have to be converted with the datum of the well before they are stored.
    // For w3 that is incomplete, so the whole call fails, the message names the cause and neither
    // a marker nor a command is left behind.
    void measuredFromRotaryTableNeedsDatum()
    {
        MarkerTestProject p;
        TstTopsTable table(p, p.w3, {1000.0}, {"Topo"}, "ft", 8);
        PdmxuSampleSource depth;
        QVERIFY(depth.setIndex(table.index));
        QSet<QString> existing;
        QString message;
        QVERIFY(!ImportUtils::createMarkersFromColumns(p.markers.get(), p.w3, "Topos", 1000, depth, table.nameCurve,
                                                       PdmSharedTextCurve(), existing, false, nullptr, &message));
        QCOMPARE(message, QStringLiteral("datum do poço incompleto"));
        QVERIFY(p.markers->keys().isEmpty());
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
        // With the datum the same rows are stored at sea level.
        TstTopsTable onW1(p, p.w1, {1000.0}, {"Topo"}, "ft", 8);
        // The same column object is pointed at the index in w1; the failed import does not stop it
        // from being used again.
        QVERIFY(depth.setIndex(onW1.index));
        QVERIFY(ImportUtils::createMarkersFromColumns(p.markers.get(), p.w1, "Topos", 1000, depth, onW1.nameCurve,
                                                      PdmSharedTextCurve(), existing, false, nullptr));
        double value = 0.0;
        QVERIFY(p.markers->wellDepth(p.markers->keys().first(), p.w1, &value, Unit("m"), PdmDepthVisualizationMode(4)));
        // 1000 ft are 304.8 m. The expected 274.8 m lie 30 m lower in value, which is what the
        // datum of w1 takes off.
        QVERIFY(qAbs(value - 274.8) < 1e-9);
    }

    // The third row has both depths but an empty name, so three rows give two layers. The index
    // only numbers the rows; unit and depth come from TOP and BASE.
    void layers()
    {
        MarkerTestProject p;
        TstTopsTable table(p, p.w1, {0.0, 1.0, 2.0}, {"Arenito", "Folhelho", ""});
        const PdmSharedCurve top = table.numeric(p, "TOP", {1000.0, 2000.0, 3000.0}, "ft");
        const PdmSharedCurve base = table.numeric(p, "BASE", {2000.0, 2500.0, 3100.0}, "ft");
        PdmxuSampleSource topColumn;
        PdmxuSampleSource baseColumn;
        QVERIFY(topColumn.setCurve(top));
        QVERIFY(baseColumn.setCurve(base));
        QMap<QString, QPair<QString, QString>> existing;
        PdmuUndoCommand parent(QStringLiteral("import"));
        QVERIFY(ImportUtils::createLayersFromColumns(p.markers.get(), p.w1, "Camadas", 500, topColumn, baseColumn,
                                                     table.nameCurve, PdmSharedTextCurve(), PdmSharedTextCurve(),
                                                     PdmSharedTextCurve(), existing, false, &parent));
        // With a parent given, nothing reaches the shared stack. The changes hang on the parent,
        // so parent.redo() has to come before the managers are read.
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
        parent.redo();
        QCOMPARE(tstImportNames(p.layers()), (QStringList{"Arenito", "Folhelho"}));
        const PdmSharedLayer layer = p.layers()->layerByName("Arenito");
        // The limits of a layer are markers of their own, named after it with _Topo or _Base. They
        // get the type "Marcadores importados" and not the layer type "Camadas" passed in.
        QCOMPARE(layer->topMarker()->name(), QStringLiteral("Arenito_Topo"));
        QCOMPARE(layer->bottomMarker()->name(), QStringLiteral("Arenito_Base"));
        QCOMPARE(layer->topMarker()->types(), QStringList{"Marcadores importados"});
        double depth = 0.0;
        QVERIFY(layer->bottomDepth(p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        // The base of Arenito is 2000 ft, and 2000 times 0.3048 is 609.6 m. The index has datum 4,
        // so no well offset is applied.
        QVERIFY(qAbs(depth - 609.6) < 1e-9);
        // The map is also an output: it went in empty and now holds the new layer with the names
        // of its two markers.
        QCOMPARE(existing.value("Folhelho"), qMakePair(QStringLiteral("Folhelho_Topo"), QStringLiteral("Folhelho_Base")));
        // Undoing the parent has to remove the markers made for the layers along with the layers
        // themselves.
        parent.undo();
        QVERIFY(p.layers()->keys().isEmpty());
        QVERIFY(p.markers->keys().isEmpty());
    }

    void nullIntervals_data()
    {
        QTest::addColumn<PdmxuOpsNullInterval>("shape");
        // The shape name is passed as an argument to "%s", so a percent sign in it cannot be taken
        // for a format.
        for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals())
            QTest::addRow("%s", qPrintable(shape.name())) << shape;
    }

    // Layers and markers from an interval index: a row whose top or base is the null gives no
    // layer, and a null top no marker; never one at -999.25.
    void nullIntervals()
    {
        QFETCH(PdmxuOpsNullInterval, shape);
        MarkerTestProject p;
        const PdmSharedCurveGroup group = p.dm.createShared(new PdmCurveGroup(QStringLiteral("Zonas")));
        auto *interval = new PdmIntervalIndex(QStringLiteral("INT"), &p.dm);
        const PdmSharedIndex index = p.dm.createShared<PdmIndex>(interval);
        index->loadData(nullptr);
        interval->setUnit(Unit(QStringLiteral("m")));
        interval->setMeasureDatum(4);
        group->setIndex(index, group);
        p.w1->addCurveGroup(PdmCurveGroupHandle(group), p.w1);
        group->addRows(0, 4, 0.0, QString());
        // Top and base each get the null value, as either side of the interval can be the missing
        // one.
        interval->topVector()->setNaValue(true, pdmxuOpsNullDepth);
        interval->baseVector()->setNaValue(true, pdmxuOpsNullDepth);
        interval->topVector()->setData(shape.tops());
        interval->baseVector()->setData(shape.bases());
        QVector<QString> names{"A", "B", "C"};
        // The name N has to sit on the row with the null, which is the first or the last of four.
        // nullFirst gives N, A, B, C; otherwise the list is A, B, C, N.
        names.insert(shape.nullFirst ? 0 : 3, QStringLiteral("N"));
        auto *nameRaw = new PdmTextCurve(QStringLiteral("NAME"), &p.dm);
        const PdmSharedCurve nameShared = p.dm.createShared<PdmCurve>(nameRaw);
        nameShared->loadData(nullptr);
        nameRaw->setData(names);
        group->addCurve(nameShared, group);
        const PdmSharedTextCurve nameCurve = pdmCast<PdmTextCurve>(nameShared);

        PdmxuSampleSource topColumn;
        PdmxuSampleSource baseColumn;
        // Part 0 of the interval index gives the tops and part 1 the bases, so one index feeds
        // both columns.
        QVERIFY(topColumn.setIndex(index, 0));
        QVERIFY(baseColumn.setIndex(index, 1));
        QMap<QString, QPair<QString, QString>> existing;
        PdmuUndoCommand parent(QStringLiteral("import"));
        QVERIFY(ImportUtils::createLayersFromColumns(p.markers.get(), p.w1, "Camadas", 500, topColumn, baseColumn,
                                                     nameCurve, PdmSharedTextCurve(), PdmSharedTextCurve(),
                                                     PdmSharedTextCurve(), existing, false, &parent));
        parent.redo();
        QStringList layers = tstImportNames(p.layers());
        layers.sort();
        // A layer needs both sides, so N is absent whichever one is null. A null in the first row
        // must not stop the rows after it. Sorting leaves just the set of names to compare.
        QCOMPARE(layers, (QStringList{"A", "B", "C"}));
        // The layer import made markers as well. They have to be gone before the next import, or
        // their names would appear in the marker list below.
        parent.undo();

        QSet<QString> existingMarkers = p.markers->objectsByName();
        QString message;
        QVERIFY2(ImportUtils::createMarkersFromColumns(p.markers.get(), p.w1, "Topos", 1000, topColumn, nameCurve,
                                                       PdmSharedTextCurve(), existingMarkers, false, nullptr, &message),
                 qPrintable(message));
        QStringList markers = tstImportNames(p.markers.get());
        markers.sort();
        // A marker needs the top alone. When just the base is null, N still has a usable top and
        // becomes a marker.
        QCOMPARE(markers, (shape.which & PdmxuOpsNullInterval::NullTop ? QStringList{"A", "B", "C"}
                                                                       : QStringList{"A", "B", "C", "N"}));
        for (const QString &key : p.markers->keys()) {
            double depth = 0.0;
            QVERIFY(p.markers->wellDepth(key, p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
            // A null taken for a depth would be stored as a negative number and fail this bound.
            QVERIFY2(depth >= 100.0, qPrintable(QString::number(depth)));
        }
    }

    // An existing layer whose top marker is known and base is not: the top moves, a base
    // marker is made and linked.
    void existingLayerGetsBase()
    {
        MarkerTestProject p;
        const QString topKey = p.marker("Arenito_Topo", "M", 100.0);
        // This marker bears the name the new base would get but is not linked to the layer. Its
        // depth of 999.0 would show up in the bottom depth if the import took it by name.
        p.marker("Arenito_Base", "Outro", 999.0);
        const PdmSharedLayer layer = p.layers()->createLayer("Arenito", "Camadas", "", {}, "", nullptr, true);
        // Links the top and leaves the base empty, which is the half-finished state the import has
        // to complete.
        layer->setTopMarker(topKey);
        TstTopsTable table(p, p.w1, {0.0}, {"Arenito"});
        const PdmSharedCurve top = table.numeric(p, "TOP", {150.0}, "m");
        const PdmSharedCurve base = table.numeric(p, "BASE", {250.0}, "m");
        PdmxuSampleSource topColumn;
        PdmxuSampleSource baseColumn;
        QVERIFY(topColumn.setCurve(top) && baseColumn.setCurve(base));
        // Read after the top has been linked, so the map describes the layer as the import will
        // find it.
        QMap<QString, QPair<QString, QString>> existing = p.layers()->layerMarkerNames();
        QVERIFY(ImportUtils::createLayersFromColumns(p.markers.get(), p.w1, "Novas", 500, topColumn, baseColumn,
                                                     table.nameCurve, PdmSharedTextCurve(), PdmSharedTextCurve(),
                                                     PdmSharedTextCurve(), existing, true, nullptr));
        // The row has to update the existing Arenito; a second layer would make this 2.
        QCOMPARE(p.layers()->keys().size(), 1);
        double depth = 0.0;
        QVERIFY(layer->topDepth(p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(depth, 150.0);
        // The name of an unrelated marker is not reused: the link finds the marker made here.
        QCOMPARE(layer->bottomMarker()->name(), QStringLiteral("Arenito_Base (1)"));
        QCOMPARE(layer->bottomMarker()->attribute("_sys_visname"), QStringLiteral("Arenito_Base"));
        QVERIFY(layer->bottomDepth(p.w1, &depth, Unit("m"), PdmDepthVisualizationMode(4)));
        QCOMPARE(depth, 250.0);
        // The layer keeps its old type, and the type given to the import is added behind it.
        QCOMPARE(layer->types(), (QStringList{"Camadas", "Novas"}));
        // The text speaks of new layers although the only layer existed before. The single undo
        // below has to take back the link to the new base and the added type together.
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->undoText(), QStringLiteral("- Criação de novas camadas"));
        PdmuUndoManager::instance()->undoStack()->undo();
        QVERIFY(layer->bottomMarkerKey().isEmpty());
        QCOMPARE(layer->types(), QStringList{"Camadas"});
        QVERIFY(layer->topDepth(p.w1, nullptr, Unit("m"), PdmDepthVisualizationMode(4)) == false);
    }
};

// The test class has Q_OBJECT in a source file, so its generated moc code is included after the
// class definition.
QTEST_MAIN(TstImportMarkerColumns)
#include "tst_importMarkerColumns.moc"
