// The stored maps of a Multi-1D model as records, the record of a new map, and the model and
// layer lists the map actions offer.
#include "bmiCommands.h"
#include "bmiMapConfigRecord.h"
#include "bmiMapResultsFixture.h"
#include "pdmIndex.h"

#include <QTest>

namespace {

// A Multi-1D model over A, B, C whose "MapConfig" rows hold texts.
void addMultiWithMaps(BmiMapResultsProject *p, const QStringList &texts)
{
    QString error;
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(p->project, &p->dm, "Multi", error);
    BmiCommandAddDelMultiModel add(false, &p->dm, p->project, "Multi", tables);
    add.redo();
    bmiSetModelNamesOf(p->project, "Multi", {"A", "B", "C"});
    const PdmSharedCurveGroup table = bmiMultiModelGroup(p->project, "Multi", 1);
    // QVERIFY leaves just the function it stands in, and needs that function to return void, so a
    // failure here is recorded while the calling test goes on.
    QVERIFY(table && table->loadData(nullptr));
    QVector<QString> values(texts.begin(), texts.end());
    // One index row per text, set before the curve gets its values so that the two lengths agree.
    // An empty list leaves a table without rows, the case firstNewMap starts from.
    qobject_cast<PdmSequentialIndex *>(table->index().data())->setNumPoints(int(texts.size()));
    qobject_cast<PdmTextCurve *>(table->curve("MapConfig").data())->setData(values);
}

// Text of a configuration with every setting that the validity of a record depends on, apart from
// the layer, which the caller picks to make the record valid or not. The gradient stays at its
// default.
QString storedText(BmiMapResultsProject *p, const QString &name, int rows, const QString &layer)
{
    BmiMapConfigSet c(p->project);
    c.data().name = name;
    c.data().dataType = 1;
    c.data().outputFormat = 3;
    c.data().boundingBoxKind = 1;
    c.data().rows = rows;
    // One more than rows, so that a mix-up of the two shows: 12 rows must come back with 13
    // columns.
    c.data().columns = rows + 1;
    c.setVerticalLocation(2);
    c.setModelNames({"A", "B", "C"});
    c.setLayerName(layer);
    c.setAge(4);
    return c.toText();
}

} // namespace

// QtTest runs each private slot as a test and calls the slot of the same name ending in _data
// first, to fill the rows that QFETCH reads.
class TstBmiMapConfigRecord : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void firstNewMap();
    void laterNewMapCopiesTheFirst();
    void modelsNotSimulated();
    void layerNames_data();
    void layerNames();
};

void TstBmiMapConfigRecord::records_data()
{
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("badText");
    QTest::addColumn<bool>("firstValid");
    QTest::addColumn<QString>("message");
    // The null second text means that one map is stored, so first() and last() in the test are the
    // same record. The same holds for the missing layer.
    QTest::newRow("valid") << "L1" << QString() << true << QString();
    QTest::newRow("layer missing from the results")
        << "L7" << QString() << false
        << "Erro: a camada 'L7' não foi encontrada no resultado da última execução do modelo 'A'.";
    // A damaged stored text is listed, not valid, with its message.
    QTest::newRow("damaged text") << "L1" << "AAAA////" << true
                                  << "Erro: a configuração armazenada do mapa não pôde ser lida.";
}

void TstBmiMapConfigRecord::records()
{
    QFETCH(QString, layer);
    QFETCH(QString, badText);
    QFETCH(bool, firstValid);
    QFETCH(QString, message);
    BmiMapResultsProject p;
    // Three simulated models with wells at distinct places, so that neither the well checks nor
    // the check for results can be what makes a record invalid.
    p.addModel("A", p.addWell("W1", 0, 0), true);
    p.addModel("B", p.addWell("W2", 10, 0), true);
    p.addModel("C", p.addWell("W3", 0, 10), true);
    QStringList texts{storedText(&p, "Mapa 1", 20, layer)};
    // Tests for null, not for empty: a null text adds no row, while an empty one would be stored
    // as a second map.
    if (!badText.isNull())
        texts.append(badText);
    addMultiWithMaps(&p, texts);
    const QList<BmiMapConfigRecord> records = bmiMapConfigRecords(p.project, "Multi");
    QCOMPARE(records.size(), texts.size());
    QCOMPARE(records.first().valid, firstValid);
    QCOMPARE(records.last().message, message);
    // The message and the flag go together: a record is valid exactly when its message is empty.
    QCOMPARE(records.last().valid, message.isEmpty());
    for (const BmiMapConfigRecord &r : records)
        QCOMPARE(r.tag, -1);
    // The record keeps the text just as stored, next to the configuration read from it.
    QCOMPARE(records.first().text, texts.first());
    QCOMPARE(records.first().config.data().rows, 20);
}

void TstBmiMapConfigRecord::firstNewMap()
{
    BmiMapResultsProject p;
    addMultiWithMaps(&p, {});
    QVERIFY(bmiMapConfigRecords(p.project, "Multi").isEmpty());
    // A model name that the project does not have gives an empty list, the same as a model without
    // maps.
    QVERIFY(bmiMapConfigRecords(p.project, "Nenhum").isEmpty());
    const BmiMapConfigRecord r = bmiNewMapConfigRecord(p.project, {"A", "B", "C"}, {});
    const MapConfigData &d = r.config.data();
    // Starting values of a first map: 30 by 30 cells, margin 5, 100 iterations and so on. They are
    // compared as one list, so a failure reports the index of the setting that differs.
    QCOMPARE((QList<int>{d.outputFormat, d.boundingBoxKind, d.margin, d.rows, d.columns, d.solver, d.initMode,
                         d.toleranceExponent, d.maxIterations}),
             (QList<int>{3, 1, 5, 30, 30, 0, 3, 3, 100}));
    QCOMPARE(r.config.modelNames(), (QStringList{"A", "B", "C"}));
    // A new record starts out invalid because its name is still empty, and the name is the first
    // thing checked.
    QVERIFY(!r.valid);
    QCOMPARE(r.message, QStringLiteral("Dado faltante: o nome do mapa não foi especificado."));
}

void TstBmiMapConfigRecord::laterNewMapCopiesTheFirst()
{
    BmiMapResultsProject p;
    addMultiWithMaps(&p, {storedText(&p, "Primeiro", 12, "L1"), storedText(&p, "Segundo", 40, "L2")});
    const QList<BmiMapConfigRecord> existing = bmiMapConfigRecords(p.project, "Multi");
    // The list {"X"} must lose against the models of the first existing map: with maps present,
    // the settings come from "Primeiro" (12 rows), not from "Segundo" (40) or the arguments.
    const BmiMapConfigRecord r = bmiNewMapConfigRecord(p.project, {"X"}, existing);
    QCOMPARE(r.config.data().rows, 12);
    QCOMPARE(r.config.data().columns, 13);
    QCOMPARE(r.config.modelNames(), (QStringList{"A", "B", "C"}));
    // Name, data type and layer are not copied. They are cleared, so the copy is invalid until
    // they are filled in.
    QVERIFY(r.config.data().name.isEmpty());
    QCOMPARE(r.config.data().dataType, 0);
    QVERIFY(r.config.layerName().isEmpty());
    QVERIFY(!r.valid);
}

void TstBmiMapConfigRecord::modelsNotSimulated()
{
    BmiMapResultsProject p;
    p.addModel("A", PdmSharedWell(), true);
    p.addModel("B", PdmSharedWell(), false);
    // Order and repeats of the input are kept: "B" is reported twice, "A" drops out as simulated,
    // and "Z", unknown to the project, counts as not simulated.
    QCOMPARE(bmiModelsNotSimulated(p.project, {"B", "A", "Z", "B"}), (QStringList{"B", "Z", "B"}));
}

void TstBmiMapConfigRecord::layerNames_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<bool>("common");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("common") << QStringList{"A", "B"} << true << QStringList{"L1", "L2", "L3"};
    // With common set, a layer must be in the results of every model, so "N" alone empties the
    // list. In the next row, without common, "N" adds nothing and the layers of "A" remain.
    QTest::newRow("one without results") << QStringList{"A", "N", "B"} << true << QStringList();
    QTest::newRow("any") << QStringList{"N", "A"} << false << QStringList{"L1", "L2", "L3"};
    // No models give no layers, even though the project does hold models with results.
    QTest::newRow("none") << QStringList() << false << QStringList();
}

void TstBmiMapConfigRecord::layerNames()
{
    QFETCH(QStringList, models);
    QFETCH(bool, common);
    QFETCH(QStringList, names);
    BmiMapResultsProject p;
    p.addModel("A", PdmSharedWell(), true);
    p.addModel("B", PdmSharedWell(), true);
    p.addModel("N", PdmSharedWell(), false);
    QCOMPARE(bmiLayerNamesOfModels(p.project, models, common), names);
}

QTEST_GUILESS_MAIN(TstBmiMapConfigRecord)
#include "tst_bmiMapConfigRecord.moc"
