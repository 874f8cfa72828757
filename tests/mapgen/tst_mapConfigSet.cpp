#include "mapConfigSet.h"
#include "mapDataTypes.h"
#include "mapgenTestSet.h"
#include "sgColor.h"
#include "sgColorGradient.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

class TstMapConfigSet : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void verticalLocation_data();
    void verticalLocation();
    void streamRoundTrip();
    void streamLayoutAndVersion();
    void brokenGradientTextReadsAsNone();
    void storedGridBeyondTheSettingsIsDamage_data();
    void storedGridBeyondTheSettingsIsDamage();
    void grid_data();
    void grid();
    void samplesUseTheShortestList();
};

void TstMapConfigSet::validation_data()
{
    QTest::addColumn<int>("filled"); // how many of the checked fields are set, in check order
    QTest::addColumn<QString>("missing");
    QTest::newRow("nothing") << 0 << "o nome do mapa não foi especificado.";
    QTest::newRow("name") << 1 << "o tipo de dado mapeado não foi especificado.";
    QTest::newRow("no gradient") << 2 << "o gradiente do mapa não foi especificado.";
    QTest::newRow("gradient") << 3 << "o formato do arquivo de saida do mapa não foi especificado.";
    QTest::newRow("format") << 4 << "o tipo de caixa delimitadora do mapa não foi especificado.";
    QTest::newRow("box, rows 0") << 5 << "o número de linhas/colunas no mapa não foi especificado.";
    QTest::newRow("rows, columns 0") << 6 << "o número de linhas/colunas no mapa não foi especificado.";
    QTest::newRow("complete") << 7 << QString();
}

void TstMapConfigSet::validation()
{
    QFETCH(int, filled);
    QFETCH(QString, missing);
    MapgenTestSet set;
    MapConfigData &d = set.data();
    d = MapConfigData();
    d.gradient = filled == 2 ? nullptr : mapDefaultGradient();
    if (filled >= 1)
        d.name = "Topo";
    if (filled >= 2)
        d.dataType = 8;
    if (filled >= 4)
        d.outputFormat = 3;
    if (filled >= 5)
        d.boundingBoxKind = 1;
    if (filled >= 6)
        d.rows = 40;
    if (filled >= 7)
        d.columns = 20;
    QString message = "old";
    QCOMPARE(set.validate(&message), missing.isEmpty());
    QCOMPARE(message, missing.isEmpty() ? QString() : QString("Dado faltante: %1").arg(missing));
}

void TstMapConfigSet::verticalLocation_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("location");
    QTest::addColumn<bool>("ok");
    QTest::newRow("thickness over the interval") << 9 << 5 << true;
    QTest::newRow("thickness at the top") << 9 << 4 << false;
    QTest::newRow("depth over the interval") << 8 << 5 << false;
    QTest::newRow("depth, location undefined") << 8 << 0 << true;
    QTest::newRow("temperature at the base") << 1 << 2 << true;
    QTest::newRow("porosity at the middle") << 4 << 3 << false;
}

void TstMapConfigSet::verticalLocation()
{
    QFETCH(int, type);
    QFETCH(int, location);
    QFETCH(bool, ok);
    QString message = "kept";
    QCOMPARE(MapConfigSet::checkVerticalLocation(type, location, &message), ok);
    if (ok)
        QCOMPARE(message, QString("kept"));
    else
        QCOMPARE(message, QString("o tipo de dado '%1' não permite tratar com uma localização vertical do tipo '%2'")
                              .arg(mapDataTypes[type].name, mapVerticalLocationName(location)));
}

static MapConfigData filledData()
{
    MapConfigData d;
    d.name = "Espessura ç";
    d.outputFormat = 6;
    d.dataType = 9;
    auto *gradient = new SgColorGradient("grad 'x'");
    gradient->addColor(SgColor(10, 20, 30));
    gradient->addColor(SgColor(200, 100, 0));
    d.gradient.reset(gradient);
    d.opacity = 128;
    d.boundingBoxKind = 1;
    d.margin = 7;
    d.rows = 40;
    d.columns = 20;
    d.solver = 1;
    d.initMode = 2;
    d.toleranceExponent = 5;
    d.maxIterations = 250;
    return d;
}

void TstMapConfigSet::streamRoundTrip()
{
    const MapConfigData d = filledData();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << d;
    }
    MapConfigData back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back.gradient);
    QVERIFY(back.gradient != d.gradient);
    QCOMPARE(back.gradient->name(), d.gradient->name());
    QCOMPARE(back.gradient->numColors(), 2);
    QCOMPARE(back.gradient->colorAt(1).r(), 200);
    QCOMPARE(back.gradient->colorAt(0).b(), 30);
    QVERIFY(back != d);
    back.gradient = d.gradient;
    QVERIFY(back == d);
}

void TstMapConfigSet::streamLayoutAndVersion()
{
    MapConfigData d = filledData();
    d.name = "Ab";
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << d;
    QCOMPARE(out.version(), int(QDataStream::Qt_6_0)); // the caller's version is kept
    // A Qt 4.6 string: byte length, then UTF-16 big-endian; then outputFormat and dataType.
    QCOMPARE(bytes.left(16).toHex(), QByteArray("00000004004100620000000600000009"));
}

void TstMapConfigSet::brokenGradientTextReadsAsNone()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << QString("Topo") << qint32(3) << qint32(8) << QString("os.exit(1) return nil")
            << qint32(1) << qint32(5) << qint32(30) << qint32(30) << qint32(0) << qint32(3) << qint32(3) << qint32(100);
    }
    MapConfigData back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(!back.gradient);
    QCOMPARE(back.rows, 30);
    QCOMPARE(back.maxIterations, 100);
}

void TstMapConfigSet::storedGridBeyondTheSettingsIsDamage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("read");
    QTest::newRow("1000 x 1000") << 1000 << 1000 << true;
    QTest::newRow("not set") << 0 << 0 << true;
    QTest::newRow("rows 1001") << 1001 << 30 << false;
    QTest::newRow("columns 2^31 - 1") << 30 << 2147483647 << false;
    QTest::newRow("negative columns") << 30 << -1 << false;
}

void TstMapConfigSet::storedGridBeyondTheSettingsIsDamage()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, read);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << QString("Topo") << qint32(3) << qint32(8) << QString() << qint32(1) << qint32(5) << qint32(rows)
            << qint32(columns) << qint32(0) << qint32(3) << qint32(3) << qint32(100);
    }
    MapConfigData back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status() == QDataStream::Ok, read);
    QCOMPARE(back.rows, read ? rows : 0);
    QCOMPARE(back.columns, read ? columns : 0);
}

void TstMapConfigSet::grid_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<double>("widening");
    QTest::newRow("margin 0: the samples' box") << 0 << 0.0;
    QTest::newRow("margin 5: 2.5 % of the larger side") << 5 << 2.5;
}

void TstMapConfigSet::grid()
{
    QFETCH(int, margin);
    QFETCH(double, widening);
    MapgenTestSet set;
    set.data().margin = margin;
    set.data().rows = 40;
    set.data().columns = 20;
    set.add(10, 20, 1);
    set.add(110, 60, 2);
    set.add(50, 30, 3);
    const std::unique_ptr<MapGrid> grid = set.makeGrid(set.collectSamples());
    QVERIFY(grid);
    QCOMPARE(grid->rows(), 40);
    QCOMPARE(grid->columns(), 20);
    QCOMPARE(grid->xmin(), 10 - widening);
    QCOMPARE(grid->ymin(), 20 - widening);
    QCOMPARE(grid->dx(), (100 + 2 * widening) / 20);
    QCOMPARE(grid->dy(), (40 + 2 * widening) / 40);
    set.data().boundingBoxKind = 2;
    QVERIFY(!set.makeGrid(set.collectSamples()));
}

void TstMapConfigSet::samplesUseTheShortestList()
{
    MapgenTestSet set;
    set.xs = {1, 2, 3, 4};
    set.ys = {5, 6, 7};
    set.vs = {8, 9, 10, 11, 12};
    const QList<MapSamplePoint> samples = set.collectSamples();
    QCOMPARE(samples.size(), 3);
    QCOMPARE(samples[2].x, 3.0);
    QCOMPARE(samples[2].y, 7.0);
    QCOMPARE(samples[2].value, 10.0);
}

QTEST_MAIN(TstMapConfigSet)
#include "tst_mapConfigSet.moc"
