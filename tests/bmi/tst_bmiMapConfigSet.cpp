// The map configuration of a Multi-1D model: its two checks with their messages, the wells'
// positions, and the stored text form (byte layout, round trip, damaged texts).
#include "bmiMapConfigSet.h"
#include "bmiMapResultsFixture.h"
#include "bmiModel.h"
#include "geoData.h"
#include "lithologyManagerBase.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"

#include <QDataStream>
#include <QTest>

#include <ogr_spatialref.h>

namespace {

using MapProject = BmiMapResultsProject;

// A configuration complete in every setting the checks look at.
BmiMapConfigSet completeConfig(const PdmSharedProject &project)
{
    // The gradient is not set here because a new configuration already has one. Tests that need it
    // missing reset it themselves.
    BmiMapConfigSet c(project);
    c.data().name = QStringLiteral("Temperatura base");
    c.data().dataType = 1;
    c.data().outputFormat = 3;
    c.data().boundingBoxKind = 1;
    c.data().rows = 30;
    c.data().columns = 30;
    c.setVerticalLocation(MapLocationLayerBase);
    c.setModelNames({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    c.setLayerName(QStringLiteral("L1"));
    c.setAge(10);
    return c;
}

// The stream a configuration is stored in, written field by field as the format lays it out.
QByteArray handStream(const QString &gradientText, const QStringList &models, const QString &layer,
                      const QString &component)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding, so the bytes do not depend on the default of the Qt version in use. In
    // this encoding a string is a 4-byte length in bytes followed by UTF-16 text, and a null
    // string is the length 0xffffffff alone.
    out.setVersion(12);
    // Name, output format, data type, then the gradient as script text. The order is part of the
    // format, as the stream carries no field names.
    out << QStringLiteral("Mapa") << qint32(3) << qint32(1) << gradientText;
    // Bounding box kind, margin, rows, columns, solver, initial mode, tolerance exponent and
    // maximum iterations: eight integers, 32 bytes. The values must match those set in textLayout.
    for (qint32 v : {1, 5, 30, 20, 0, 3, 3, 100})
        out << v;
    // Vertical location, then the number of models as an unsigned 32-bit count ahead of their
    // names. damagedText_data overwrites this count by its offset, so a field added before it
    // moves that offset.
    out << qint32(2) << quint32(models.size());
    for (const QString &m : models)
        out << m;
    // Layer, age and component close the stream. The component comes last, so cutting even one
    // byte damages it.
    out << layer << qint32(42) << component;
    return bytes;
}

} // namespace

class TstBmiMapConfigSet : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void checkData_data();
    void checkData();
    void wellWithoutPosition();
    void textLayout();
    void goldenText();
    void textRoundTrip_data();
    void textRoundTrip();
    void storedGradientIsNotRun_data();
    void storedGradientIsNotRun();
    void damagedText_data();
    void damagedText();
    void truncatedAtEveryByte();
    void equality();
};

// The rows follow the order of the checks: name, list of models, number of models, vertical
// location, layer. Where several settings are missing, the message names the first one in that
// order.
void TstBmiMapConfigSet::validate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    const QStringList three{"A", "B", "C"};
    QTest::newRow("no name") << QString() << three << 2 << "L" << false
                             << "Dado faltante: o nome do mapa não foi especificado.";
    QTest::newRow("no models") << "M" << QStringList() << 2 << "L" << false
                               << "Dado faltante: a lista dos nomes de modelos do mapa não foi especificado.";
    // The vertical location and the layer are not looked at with too few models.
    QTest::newRow("two models") << "M" << QStringList{"A", "B"} << 0 << QString() << false
                                << "Dado faltante: somente 2 modelo(s) encontrado(s).\nPrecisa de pelo menos 3 "
                                   "modelos para gerar um mapa.";
    // Both settings are missing but just the location is reported, which fixes that it is checked
    // before the layer.
    QTest::newRow("no location, no layer")
        << "M" << three << 0 << QString() << false
        << "Dado faltante: o complemento de referência vertical do mapa não foi especificado.";
    QTest::newRow("no layer") << "M" << three << 4 << QString() << false
                              << "Dado faltante: o nome da camada estratigráfica do mapa não foi especificado.";
    QTest::newRow("complete") << "M" << three << 3 << "L" << true << QString();
}

void TstBmiMapConfigSet::validate()
{
    QFETCH(QString, name);
    QFETCH(QStringList, models);
    QFETCH(int, location);
    QFETCH(QString, layer);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    MapProject p;
    BmiMapConfigSet c = completeConfig(p.project);
    c.data().name = name;
    c.setModelNames(models);
    c.setVerticalLocation(location);
    c.setLayerName(layer);
    // Filled beforehand to show that validate replaces the text on success too: the "complete" row
    // expects it empty, not "left over".
    QString text = QStringLiteral("left over");
    QCOMPARE(c.validate(&text), valid);
    QCOMPARE(text, message);
}

// Covers the second check, which needs the project: whether the data type suits the vertical
// location, whether each model has a well of its own position, and whether it has been processed.
void TstBmiMapConfigSet::checkData_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("location");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<double>("thirdX");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    const QStringList abc{"A", "B", "C"};
    // Third well 0.02 from the one at 1000000, just outside the tolerance, so rows using it get
    // past the coincidence check.
    const double apart = 1000000.02;
    // The first three rows pair data type and location: porosity (4) is refused at the base (2)
    // but accepted over the interval (5), while temperature (1) is refused over the interval.
    QTest::newRow("porosity at the base")
        << 4 << 2 << abc << apart << false
        << "Erro: o tipo de dado 'Modelagem: Porosidade' não permite tratar com uma localização vertical do tipo "
           "'Base da camada'";
    QTest::newRow("temperature over an interval")
        << 1 << 5 << abc << apart << false
        << "Erro: o tipo de dado 'Modelagem: Temperatura' não permite tratar com uma localização vertical do tipo "
           "'Intervalo da camada'";
    QTest::newRow("porosity over an interval") << 4 << 5 << abc << apart << true << QString();
    QTest::newRow("model without well") << 1 << 2 << QStringList{"A", "D", "C"} << apart << false
                                        << "Erro: o modelo D não possui poço associado.";
    // 1e-8 of a million is 0.01: 0.005 apart coincide, 0.02 apart do not.
    QTest::newRow("coincident wells")
        << 1 << 2 << abc << 1000000.005 << false
        << "Erro: os poços 'W2' e 'W3' têm as mesmas coordenadas dentro da projeção do projeto.";
    // A name the project does not know has no well either, and the well check comes first.
    QTest::newRow("unknown model") << 1 << 2 << QStringList{"A", "B", "Z"} << apart << false
                                   << "Erro: o modelo Z não possui poço associado.";
    // "E" is the fourth model and the other three pass, so the message shows that the check does
    // not stop at the minimum of three.
    QTest::newRow("not processed") << 1 << 2 << QStringList{"A", "B", "C", "E"} << apart << false
                                   << "Erro: o modelo 'E' não esta processado.";
    QTest::newRow("processed") << 2 << 4 << abc << apart << true << QString();
}

void TstBmiMapConfigSet::checkData()
{
    QFETCH(int, dataType);
    QFETCH(int, location);
    QFETCH(QStringList, models);
    QFETCH(double, thirdX);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    MapProject p;
    // All three wells share y = 5, so their distance depends on x alone, and thirdX decides
    // whether W2 and W3 coincide.
    p.addModel("A", p.addWell("W1", 0.0, 5.0), true);
    p.addModel("B", p.addWell("W2", 1000000.0, 5.0), true);
    p.addModel("C", p.addWell("W3", thirdX, 5.0), true);
    // "D" is processed but has no well, and "E" has a well but is not processed: each one fails a
    // single check.
    p.addModel("D", PdmSharedWell(), true);
    p.addModel("E", p.addWell("W5", 7.0, 7.0), false);
    BmiMapConfigSet c = completeConfig(p.project);
    c.data().dataType = dataType;
    c.setVerticalLocation(location);
    c.setModelNames(models);
    QString text = QStringLiteral("left over");
    QCOMPARE(c.checkData(&text), valid);
    QCOMPARE(text, message);
}

void TstBmiMapConfigSet::wellWithoutPosition()
{
    // A well whose coordinates cannot be brought into the project's system gives no sample, so
    // the map cannot be made; the coincidence check alone would pass over it.
    MapProject p;
    // The project needs a projection of its own here, since the failure under test is a conversion
    // between two systems.
    p.project->setProjection(spatialReferenceToWkt(spatialReferenceFromEpsg(32723)));
    const OGRSpatialReference geographic = spatialReferenceFromEpsg(4326);
    p.addModel("A", p.addWell("W1", 300000.0, 7400000.0), true);
    p.addModel("B", p.addWell("W2", 310000.0, 7400000.0), true);
    // W3 is declared geographic, where 1e30 lies far beyond any longitude or latitude and cannot
    // be converted to the project's projected system. The other two wells keep ordinary
    // coordinates.
    const PdmSharedWell lost = p.addWell("W3", 1e30, 1e30);
    lost->setProjection(spatialReferenceToWkt(geographic));
    p.addModel("C", lost, true);
    double x = 0, y = 0;
    // Confirms the premise first: if this conversion succeeded, the checks below would be testing
    // something else.
    QVERIFY(!GeoData::wellPositionIn(lost, spatialReferenceFromWkt(p.project->projection()), &x, &y));
    QString text;
    // checkWells is called directly, so the message comes without the "Erro: " that starts the
    // messages expected from checkData.
    QVERIFY(!completeConfig(p.project).checkWells(&text));
    QCOMPARE(text, QStringLiteral("o poço 'W3' do modelo 'C' não tem coordenadas na projeção do projeto."));
}

void TstBmiMapConfigSet::textLayout()
{
    // Byte for byte the hand-written stream, a null component kept apart from an empty layer.
    MapProject p;
    auto gradient = std::make_shared<SgColorGradient>("Teste");
    gradient->addColor(SgColor(255, 0, 0));
    gradient->addColor(SgColor(0, 0, 255));
    BmiMapConfigSet c(p.project);
    c.data().name = QStringLiteral("Mapa");
    c.data().outputFormat = 3;
    c.data().dataType = 1;
    c.data().gradient = gradient;
    c.data().opacity = 200;
    c.data().boundingBoxKind = 1;
    c.data().margin = 5;
    c.data().rows = 30;
    // Unlike the rows, so that swapping the two fields in the stream changes the bytes.
    c.data().columns = 20;
    c.data().solver = 0;
    c.data().initMode = 3;
    c.data().toleranceExponent = 3;
    c.data().maxIterations = 100;
    c.setVerticalLocation(2);
    // An accented name, a null one and an empty one. The last two differ in the stream: length
    // 0xffffffff against length 0.
    c.setModelNames({QStringLiteral("Poço Á"), QString(), QStringLiteral("")});
    c.setLayerName(QStringLiteral(""));
    c.setAge(42);
    // The opacity has no field of its own: the 200 travels inside the gradient's script, and
    // reading the text back has to recover it from there.
    const QByteArray expected = handStream(gradientToLuaScript(gradient.get(), 200),
                                           {QStringLiteral("Poço Á"), QString(), QStringLiteral("")},
                                           QStringLiteral(""), QString());
    // Comparing decoded bytes checks the layout. fromBase64 skips characters outside its alphabet,
    // so the next line compares the encoded text itself.
    QCOMPARE(QByteArray::fromBase64(c.toText().toLatin1()), expected);
    QCOMPARE(c.toText(), QString::fromLatin1(expected.toBase64()));

    QString error = QStringLiteral("left over");
    const BmiMapConfigSet back = BmiMapConfigSet::fromText(c.toText(), p.project, &error);
    QCOMPARE(error, QString());
    // QCOMPARE takes a null and an empty QString as equal, so the difference has to be asked for
    // with isNull.
    QVERIFY(back.modelNames().at(1).isNull());
    QVERIFY(!back.modelNames().at(2).isNull());
    QVERIFY(!back.layerName().isNull());
    QVERIFY(back.componentName().isNull());
    QCOMPARE(back.data().opacity, 200);
    QCOMPARE(back.toText(), c.toText());
}

void TstBmiMapConfigSet::goldenText()
{
    // The text as stored in projects: a change of layout would strand their maps.
    static const char golden[] =
        "AAAACABNAGEAcABhAAAAAwAAAAb/////AAAAAQAAAAUAAAAeAAAAHgAAAAAAAAADAAAAAwAAAGQAAAAFAAAAAwAAAAIAQQAAAAIAQgAA"
        "AAIAQwAAABAAQwBhAG0AYQBkAGEAIAAyAAAAkQAAAAgARQBIAEMAMQ==";
    MapProject p;
    BmiMapConfigSet c(p.project);
    c.data().name = QStringLiteral("Mapa");
    c.data().outputFormat = 3;
    c.data().dataType = 6;
    // Without a gradient the text does not depend on how gradients are written as script.
    c.data().gradient.reset();
    c.data().boundingBoxKind = 1;
    c.data().margin = 5;
    c.data().rows = 30;
    c.data().columns = 30;
    c.data().solver = 0;
    c.data().initMode = 3;
    c.data().toleranceExponent = 3;
    c.data().maxIterations = 100;
    c.setVerticalLocation(5);
    c.setModelNames({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    c.setLayerName(QStringLiteral("Camada 2"));
    c.setAge(145);
    c.setComponentName(QStringLiteral("EHC1"));
    // Both directions are checked: today's settings must give this exact text, and the text must
    // read back to the same settings.
    QCOMPARE(c.toText(), QString::fromLatin1(golden));
    QString error;
    const BmiMapConfigSet back = BmiMapConfigSet::fromText(QString::fromLatin1(golden), p.project, &error);
    QCOMPARE(error, QString());
    QCOMPARE(back.componentName(), QStringLiteral("EHC1"));
    QCOMPARE(back.age(), 145);
    QCOMPARE(back.data().dataType, 6);
    QCOMPARE(back.layerName(), QStringLiteral("Camada 2"));
}

void TstBmiMapConfigSet::textRoundTrip_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("component");
    QTest::addColumn<bool>("defaultGradient");
    QTest::newRow("plain") << QStringList{"A", "B", "C"} << "Camada" << QString() << true;
    // The literal "" arrives as an empty but non-null string, while QString() in the other rows is
    // null. The test expects each to come back as it was.
    QTest::newRow("empty texts") << QStringList{""} << "" << "" << true;
    QTest::newRow("no models, no gradient") << QStringList() << QString() << "C1" << false;
    // Quotes, brackets, a line feed, a backslash and accents must come back unchanged, as strings
    // are stored by length and need no escaping.
    QTest::newRow("quotes and accents") << QStringList{"a'b\"c", "]]--", "ç\n"} << "\\" << "ã" << true;
}

void TstBmiMapConfigSet::textRoundTrip()
{
    QFETCH(QStringList, models);
    QFETCH(QString, layer);
    QFETCH(QString, component);
    QFETCH(bool, defaultGradient);
    MapProject p;
    BmiMapConfigSet c = completeConfig(p.project);
    c.setModelNames(models);
    c.setLayerName(layer);
    c.setComponentName(component);
    if (!defaultGradient)
        c.data().gradient.reset();
    QString error;
    const BmiMapConfigSet back = BmiMapConfigSet::fromText(c.toText(), p.project, &error);
    QCOMPARE(error, QString());
    // The texts are compared, not the objects, because operator== would see the gradient that was
    // read back as a different one.
    QCOMPARE(back.toText(), c.toText());
    QCOMPARE(back.modelNames(), models);
    QCOMPARE(back.layerName().isNull(), layer.isNull());
    QCOMPARE(back.componentName().isNull(), component.isNull());
    // The project is not part of the text. The configuration takes the one handed to fromText.
    QCOMPARE(back.project(), p.project);
}

void TstBmiMapConfigSet::storedGradientIsNotRun_data()
{
    QTest::addColumn<QString>("gradient");
    // Each script would give itself away if it ran: this one would end the test process, the next
    // would never return, and the last would create a file.
    QTest::newRow("exit") << "os.exit(1)";
    QTest::newRow("endless") << "while true do end";
    QTest::newRow("file") << "io.open('/tmp/x', 'w')";
}

void TstBmiMapConfigSet::storedGradientIsNotRun()
{
    // Read by the restricted reader, never run: the map just has no gradient.
    QFETCH(QString, gradient);
    MapProject p;
    const QString text = QString::fromLatin1(handStream(gradient, {"A", "B", "C"}, "L", QString()).toBase64());
    QString error;
    BmiMapConfigSet c = BmiMapConfigSet::fromText(text, p.project, &error);
    // An unreadable gradient does not count as a damaged text: the error stays empty and the
    // fields after the gradient are still read.
    QCOMPARE(error, QString());
    QVERIFY(!c.data().gradient);
    QCOMPARE(c.modelNames(), (QStringList{"A", "B", "C"}));
    QString message;
    // The loss shows up later, when validate reports the gradient as missing.
    QVERIFY(!c.validate(&message));
    QCOMPARE(message, QStringLiteral("Dado faltante: o gradiente do mapa não foi especificado."));
}

void TstBmiMapConfigSet::damagedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("modelCount");
    const QByteArray good = handStream(QString(), {"A", "B", "C"}, "L", "K");
    // Offset of the model count: name (4+8), three integers... see handStream.
    const int countAt = 12 + 4 + 4 + 4 + 32 + 4;
    QByteArray hugeCount = good;
    // Integers are big-endian, so this is the highest byte: the count becomes 0x7f000003, over two
    // billion names, with a few bytes left to read. The reader must fail without reserving room
    // for them.
    hugeCount[countAt] = char(0x7f);
    QByteArray allCount = good;
    for (int i = 0; i < 4; ++i)
        allCount[countAt + i] = char(0xff);
    QByteArray oddLength = good;
    // Byte 67 is the lowest byte of the first model's length, right after the count. It turns 2
    // into 3, which cannot be a whole number of UTF-16 units.
    oddLength[countAt + 7] = char(3);
    QByteArray hugeName = good;
    // The first byte of the stream belongs to the length of the name, which becomes 0x7f000008
    // bytes.
    hugeName[0] = char(0x7f);
    QTest::newRow("not base64") << QByteArray("@@@@ não é base64") << 0;
    QTest::newRow("garbage") << QByteArray("////////////////////////////////") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("huge name") << hugeName.toBase64() << 0;
    QTest::newRow("huge count") << hugeCount.toBase64() << 0;
    QTest::newRow("count of all ones") << allCount.toBase64() << 0;
    QTest::newRow("odd string length") << oddLength.toBase64() << 0;
    // The stream has 98 bytes. Cutting 12 leaves 86, which ends right after the layer's length at
    // bytes 82 to 85, so the three models are complete but the layer has no text.
    QTest::newRow("cut in the layer") << good.left(good.size() - 12).toBase64() << 3;
}

void TstBmiMapConfigSet::damagedText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, modelCount);
    MapProject p;
    QString error;
    const BmiMapConfigSet c = BmiMapConfigSet::fromText(QString::fromLatin1(text), p.project, &error);
    // One message for every kind of damage. What was read before the damage may remain, as the
    // model count shows, while layer and age keep their defaults.
    QCOMPARE(error, QStringLiteral("Erro: a configuração armazenada do mapa não pôde ser lida."));
    QCOMPARE(c.modelNames().size(), modelCount);
    QVERIFY(c.layerName().isEmpty());
    QCOMPARE(c.age(), 0);
}

void TstBmiMapConfigSet::truncatedAtEveryByte()
{
    MapProject p;
    // 100 bytes with the one-letter gradient. Each shorter length from 0 to 99 has to be reported,
    // whether it falls inside a field or between two.
    const QByteArray good = handStream(QStringLiteral("x"), {"A", "B", "C"}, "L", "K");
    for (int n = 0; n < good.size(); ++n) {
        QString error;
        BmiMapConfigSet::fromText(QString::fromLatin1(good.left(n).toBase64()), p.project, &error);
        // The length goes into the failure message, since all passes of the loop share this line.
        QVERIFY2(!error.isEmpty(), qPrintable(QString::number(n)));
    }
    // The counter-check: the whole stream reads without error, so the failures above come from the
    // cuts alone.
    QString error;
    BmiMapConfigSet::fromText(QString::fromLatin1(good.toBase64()), p.project, &error);
    QCOMPARE(error, QString());
}

void TstBmiMapConfigSet::equality()
{
    MapProject p;
    MapProject other;
    const BmiMapConfigSet c = completeConfig(p.project);
    BmiMapConfigSet d = completeConfig(other.project);
    QVERIFY(c == d); // the project is not compared
    d.setComponentName(QStringLiteral("K"));
    QVERIFY(c != d);
    d = c;
    // Same models in another order: the order counts in the comparison.
    d.setModelNames({"A", "C", "B"});
    QVERIFY(c != d);
    // Read back, the gradient is another object.
    BmiMapConfigSet e = c;
    auto gradient = std::make_shared<SgColorGradient>("G");
    gradient->addColor(SgColor(1, 2, 3));
    e.data().gradient = gradient;
    const BmiMapConfigSet back = BmiMapConfigSet::fromText(e.toText(), p.project);
    QCOMPARE(back.toText(), e.toText());
    // The texts agree but the objects do not, so equality compares which gradient object is held,
    // not its colours. To ask whether two configurations store the same, compare their toText().
    QVERIFY(!(back == e));
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstBmiMapConfigSet)
#include "tst_bmiMapConfigSet.moc"
