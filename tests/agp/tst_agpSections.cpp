/*
 * Feeds small hand-written AGP reports through the parser and the curve group builder and compares
 * what comes out with text written out in the tests. The report text goes to a temporary file,
 * parseBytes() turns it into an AgpData, and tests of single fields read its columns as joined
 * text through column(). Tests of groups, indexes, semantics and units go on through buildBytes(),
 * which runs the builder on a fresh data manager and keeps all results in a Built. The unit
 * database is shared by the whole run, so initTestCase() has to load it first. Two further tests
 * compare numbers bit for bit with Sps::textToPointNumber(), and the last compares record digests.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "agpCurveGroupBuilder.h"
#include "agpImporter.h"
#include "agpRecordCheck.h"
#include "semanticCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmuUndoCommand.h"
#include "spsNumberText.h"
#include "unit.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

// ZORNA_TEST_DATA must be a string literal set by the build, since the compiler joins it to the
// path that follows it.
const QString agpDir = QStringLiteral(ZORNA_TEST_DATA "/import/agp");

QString dashes()
{
    return QString(60, QLatin1Char('-'));
}

// A report holding one framed section: its title, the lines under it that are never read (the
// separator and headers lines more) and the data lines.
QString report(const QString &title, int headers, const QStringList &lines)
{
    // The title has to stand between two rules of dashes. With headers = 1 and one data line the
    // text is: the well line, a rule, the title, a rule, "CABECALHO 1", the data line.
    QString text = QStringLiteral("POCO 1-TST-0003-BA\n") + dashes() + QLatin1Char('\n') + title + QLatin1Char('\n') +
                   dashes() + QLatin1Char('\n');
    // The number of header lines belongs to the section: here plugged intervals, losses and
    // casings use 0, seismic 2, temperature 3 and the others 1.
    for (int i = 0; i < headers; ++i)
        text += QStringLiteral("   CABECALHO %1\n").arg(i + 1);
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// Writes the bytes as they are to a file, because the importer takes a path, and hands the parsed
// records to the caller as their owner. Taking bytes instead of a QString leaves the encoding to
// the caller, which latin1Text() depends on. A null result means that the file could not be opened
// or that parse() gave nothing. The importer's error text is dropped, so a caller sees just the
// null.
std::unique_ptr<AgpData> parseBytes(const QByteArray &bytes, QString *warnings)
{
    // The directory is declared before the file, so the file object goes first and the directory
    // is deleted last, after parsing is over.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.agp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write(bytes);
    // Closing flushes the buffered bytes to disk. The importer is given the path, so it would
    // otherwise risk finding a short or empty file.
    file.close();
    AgpImporter importer;
    QString errors;
    QString w;
    std::unique_ptr<AgpData> data(importer.parse(path, errors, w));
    // A caller that has no interest in the warnings may pass a null pointer.
    if (warnings)
        *warnings = w;
    return data;
}

// Twelve significant digits keep the expectations short: 1000.0 becomes "1000" and 1234.5 stays
// "1234.5". A difference beyond the twelfth digit is not seen here, so numberForms() and
// depthForms() compare bytes instead. The missing number is recognised by exact equality with
// kAgpNa.
QString joined(const QVector<double> &values)
{
    QStringList out;
    for (const double v : values)
        out << (v == kAgpNa ? QStringLiteral("NA") : QString::number(v, 'g', 12));
    return out.join(QLatin1Char('|'));
}

// An empty text leaves nothing between the bars, so "MISTA||MISTA" is three rows with a blank one
// in the middle. A column without rows and a column with one blank row both give an empty string.
QString joined(const QVector<QString> &values)
{
    return QStringList(values.begin(), values.end()).join(QLatin1Char('|'));
}

// Makes one entry of the table in column(): the key is spelled from the two arguments, so
// (indicios, top) gives "indicios.top", and the lambda reads that same field. The field's type
// picks the joined() overload, so number and text columns are listed alike.
#define AGP_COLUMN(rec, field)                                                                                         \
    {                                                                                                                  \
        QStringLiteral(#rec "." #field), [](const AgpData &d) { return joined(d.rec.field); }                          \
    }

// A column of a record as text: values joined by "|", NA for the missing number.
QString column(const AgpData &data, const QString &key)
{
    static const QHash<QString, std::function<QString(const AgpData &)>> columns = {
        AGP_COLUMN(indicios, type),
        AGP_COLUMN(indicios, sample),
        AGP_COLUMN(indicios, top),
        AGP_COLUMN(indicios, topSecondNegated),
        AGP_COLUMN(indicios, base),
        AGP_COLUMN(indicios, mode),
        AGP_COLUMN(indicios, rock),
        AGP_COLUMN(indicios, percentage),
        AGP_COLUMN(indicios, tctType),
        AGP_COLUMN(indicios, tctColour),
        AGP_COLUMN(indicios, tctShade),
        AGP_COLUMN(indicios, cutSpeed),
        AGP_COLUMN(indicios, cutMode),
        AGP_COLUMN(indicios, ugt),
        AGP_COLUMN(indicios, ugp),
        AGP_COLUMN(unidades, type),
        AGP_COLUMN(unidades, name),
        AGP_COLUMN(unidades, code),
        AGP_COLUMN(unidades, top),
        AGP_COLUMN(unidades, topSecondNegated),
        AGP_COLUMN(unidades, topDescription),
        AGP_COLUMN(unidades, base),
        AGP_COLUMN(unidades, baseDescription),
        AGP_COLUMN(unidades, method),
        AGP_COLUMN(unidades, source),
        AGP_COLUMN(unidades, day),
        AGP_COLUMN(unidades, month),
        AGP_COLUMN(unidades, year),
        AGP_COLUMN(litologia, top),
        AGP_COLUMN(litologia, topSecondNegated),
        AGP_COLUMN(litologia, base),
        AGP_COLUMN(litologia, baseSecondNegated),
        AGP_COLUMN(litologia, code),
        AGP_COLUMN(litologia, rock),
        AGP_COLUMN(litologia, colour),
        AGP_COLUMN(litologia, shade),
        AGP_COLUMN(litologia, grainSize),
        AGP_COLUMN(litologia, rounding),
        AGP_COLUMN(tamponados, top),
        AGP_COLUMN(tamponados, topSecondNegated),
        AGP_COLUMN(tamponados, base),
        AGP_COLUMN(tamponados, plugType),
        AGP_COLUMN(testemunhos, coreType),
        AGP_COLUMN(testemunhos, number),
        AGP_COLUMN(testemunhos, top),
        AGP_COLUMN(testemunhos, topSecondNegated),
        AGP_COLUMN(testemunhos, base),
        AGP_COLUMN(testemunhos, recovery),
        AGP_COLUMN(testemunhos, existenceFlag),
        AGP_COLUMN(testemunhos, coreStore),
        AGP_COLUMN(sismica, runNumber),
        AGP_COLUMN(sismica, logType),
        AGP_COLUMN(sismica, toolDescent),
        AGP_COLUMN(sismica, meanDepth),
        AGP_COLUMN(sismica, meanDepthSecondNegated),
        AGP_COLUMN(sismica, seismicTime),
        AGP_COLUMN(perdas, type),
        AGP_COLUMN(perdas, topSecondNegated),
        AGP_COLUMN(perdas, top),
        AGP_COLUMN(perdas, baseSecondNegated),
        AGP_COLUMN(perdas, base),
        AGP_COLUMN(perdas, lossValue),
        AGP_COLUMN(temperatura, run),
        AGP_COLUMN(temperatura, method),
        AGP_COLUMN(temperatura, temperature),
        AGP_COLUMN(temperatura, chartDepth),
        AGP_COLUMN(temperatura, chartDepthSecondNegated),
        AGP_COLUMN(temperatura, gradient)};
    // An unknown key gives "?" instead of an empty text. A misspelt key in a test row therefore
    // fails its comparison and cannot pass as a blank column. A field added to a record needs its
    // own entry above before a row can name it.
    const auto it = columns.constFind(key);
    return it == columns.constEnd() ? QStringLiteral("?") : it.value()(data);
}

// The titles are matched against the report text, so they are written without accents, unlike the
// names of the built groups, such as 'Indícios de Hidrocarbonetos'.
const QString kIndicios = QStringLiteral("INDICIOS DE HIDROCARBONETOS");
const QString kUnidades = QStringLiteral("UNID.VERTICALIZADAS");
const QString kLitologia = QStringLiteral("LITOLOGIA - DESCRICAO");
const QString kTamponados = QStringLiteral("INTERVALOS TAMPONEADOS");
const QString kTestemunhos = QStringLiteral("TESTEMUNHOS");
const QString kSismica = QStringLiteral("PERFIS: DADOS DE REFERENCIA SISMICA");
const QString kPerdas = QStringLiteral("PERDAS DE CIRCULACAO");
const QString kTemperatura = QStringLiteral("PERFIS: REGISTRO DE DADOS DE TEMPERATURA EXTRAPOLADA");

// Model line for indications. The second number of a depth group is stored with its sign reversed,
// so 1234.5(-1200.3) gives a top of 1234.5 and a topSecondNegated of 1200.3. The spacing matters
// in this and the other model lines, because the tests on learned widths compare columns from line
// to line.
const QString ihcLine = QStringLiteral("  O    L    C    1234.5(-1200.3)   1240.0(-1206.0)   S   ARENITO    50   "
                                       "TOTAL/AMARELO/CLARO  I/A   12   8");
const QString unitLine =
    QStringLiteral("  L  B  FM.TESTE  101   1520.0(-1495.0)  DISCORDANCIA  1610.0(-1585.0)  MISTA  "
                   "A  GEOLOGO ABC  12/03/1999");
const QString lithoLine =
    QStringLiteral("  1000.0(-980.0)  1010.0(-990.0)  49 ARENITO  CINZA  CLARO  FINO  SUBANGULAR");
const QString plugLine = QStringLiteral("  1500.0(-1480.0)  1520.0(-1500.0)  CIMENTO");
// The bracketed depths are positive here, as in the seismic line, so the stored value turns
// negative: 2345.0(2320.0) gives a topSecondNegated of -2320.
const QString coreLine =
    QStringLiteral("CONVENCIONAL   1   2345.0(2320.0)   2354.0(2329.0)   95.0   1   LITOTECA NORTE");
const QString seismicLine = QStringLiteral("    1    2   DESCIDA   1500.0(1480.0)   850.5");
const QString lossLine = QStringLiteral("PARCIAL       1200.0 (-1180.0)    1250.0 (-1230.0)   35.0");
const QString tempLine = QStringLiteral("    1   HORNER   85.0   2500.0 (-2480.0)   0.03");

// Takes the line by value, so the shared model line stays as it is. It replaces each occurrence of
// the text, and when the text is not found the line comes back unchanged and the row would test
// the plain model line. Changing the spacing of a model line therefore means checking the rows
// that search it.
QString replaced(QString line, const QString &from, const QString &to)
{
    return line.replace(from, to);
}

// Units, and a catalogue with the depth, lithology-code and two of the three indication tags:
// "ihctype" is left out on purpose.
void buildCatalogue(PdmDataManager *dm)
{
    // The tags are what semantics() looks for later. The catalogue has to be filled before the
    // builder runs, which buildBytes() takes care of.
    semanticCatalogueAdd(dm, QStringLiteral("Profundidade vertical"), PdmSemantic::Number,
                         QStringLiteral("verticaldepth"), QStringLiteral("m"));
    semanticCatalogueAdd(dm, QStringLiteral("Código externo"), PdmSemantic::Number,
                         QStringLiteral("lithologyexternaldata"));
    semanticCatalogueAdd(dm, QStringLiteral("Origem"), PdmSemantic::Text, QStringLiteral("ihcorigin"));
    semanticCatalogueAdd(dm, QStringLiteral("Amostra"), PdmSemantic::Text, QStringLiteral("ihcsample"));
}

// Short form of a curve's unit for the fixture's expected text: "text" for a text curve, the
// symbol for a numeric one, and "-" for a numeric curve without a symbol or for another kind of
// curve.
QString unitText(const PdmSharedCurve &curve)
{
    if (qobject_cast<PdmTextCurve *>(curve.data()))
        return QStringLiteral("text");
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    const QString symbol = numeric ? numeric->unit().symbol() : QString();
    return symbol.isEmpty() ? QStringLiteral("-") : symbol;
}

// Names the kind of index, its name and its unit, for example "interval Profundidade [m]". A
// sequential index has no unit to show. A null pointer fails the three casts and gives "none",
// without its name being asked for.
QString indexText(const PdmSharedIndex &index)
{
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        return QStringLiteral("interval %1 [%2]").arg(index->name(), interval->unit().symbol());
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        return QStringLiteral("numeric %1 [%2]").arg(index->name(), numeric->unit().symbol());
    if (qobject_cast<PdmSequentialIndex *>(index.data()))
        return QStringLiteral("sequential %1").arg(index->name());
    return QStringLiteral("none");
}

// The curves in the order they were made (ids rise with each registration).
QList<PdmSharedCurve> curvesInOrder(const PdmSharedCurveGroup &group)
{
    // Sorts a copy of the list, so the group keeps its own order. The fixed order lets the
    // expected text and the extraCurves lists name curves by position.
    QList<PdmSharedCurve> curves = group->curveList();
    std::sort(curves.begin(), curves.end(),
              [](const PdmSharedCurve &a, const PdmSharedCurve &b) { return a->id().value() < b->id().value(); });
    return curves;
}

// Everything one import needs and produces. Members are destroyed in reverse order, so the builder
// goes first, then the data, the command and at last the data manager. The builder was given raw
// pointers to the command and the manager, so they must be declared before it and outlive it.
struct Built
{
    std::unique_ptr<PdmDataManager> dm;
    std::unique_ptr<PdmuUndoCommand> command;
    std::unique_ptr<AgpData> data;
    AgpCurveGroupBuilder builder;
    QString parseWarnings, warnings, errors;
    bool ok = false;
};

// Runs a whole import into a fresh Built: manager, catalogue, undo command, parsing, then the
// builder. The builder is initialised with plain pointers to the command and the manager, so both
// must exist by then. When parsing gives no data, the && skips the builder and ok is false with
// b.errors still empty.
void buildBytes(Built &b, const QByteArray &bytes)
{
    b.dm.reset(new PdmDataManager);
    buildCatalogue(b.dm.get());
    b.command.reset(new PdmuUndoCommand(QStringLiteral("Importação AGP")));
    b.data = parseBytes(bytes, &b.parseWarnings);
    b.builder.init(b.command.get(), b.dm.get());
    b.ok = b.data && b.builder.run(b.data.get(), QStringLiteral("r.agp"), b.warnings, b.errors);
}

// Finds a built group by its exact, accented name. Without a match it returns a null pointer,
// which a test can check with QVERIFY before using the group.
PdmSharedCurveGroup groupNamed(const Built &b, const QString &name)
{
    for (const PdmSharedCurveGroup &group : b.builder.results()) {
        if (group->name() == name)
            return group;
    }
    return PdmSharedCurveGroup();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each data-driven test
// from the slot of the same name ending in _data. A new test has to be declared here as a private
// slot, or it will not be run.
class TstAgpSections : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fixtureGroups();
    void sectionFields_data();
    void sectionFields();
    void indexChoice_data();
    void indexChoice();
    void missingDepthInIndex_data();
    void missingDepthInIndex();
    void semantics();
    void temperatureUnits();
    void latin1Text();
    void numberForms();
    void depthForms_data();
    void depthForms();
    void recordDigest_data();
    void recordDigest();
};

// Loads the unit database before the first test. If the check fails, Qt Test runs none of the test
// functions, so a unit problem shows up once, with its own message.
void TstAgpSections::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// The report of all ten sections against the expectation written from the section tables.
void TstAgpSections::fixtureGroups()
{
    QFile file(agpDir + QStringLiteral("/poco_all_sections.agp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    Built b;
    buildBytes(b, file.readAll());
    QVERIFY(b.data);
    QVERIFY2(b.ok, qPrintable(b.errors));
    // The parser's warnings are held apart from the builder's. The fixture must parse without any,
    // while warnings from the builder are allowed and are compared group by group below.
    QCOMPARE(b.parseWarnings, QString());
    // Both record checks answer with text, and an empty text is the passing result. A failure
    // therefore prints what the check found.
    QCOMPARE(agpUnequalColumns(*b.data), QString());
    QCOMPARE(agpBorrowedColumn(*b.data), QString());
    QCOMPARE(b.builder.results().size(), 10);
    // Flattens the built groups into lines in the same layout as the expected file: group, index,
    // curves, then the warnings that concern the group.
    QStringList actual;
    for (const PdmSharedCurveGroup &group : b.builder.results()) {
        actual << QStringLiteral("group: ") + group->name();
        actual << QStringLiteral("index: ") + indexText(group->index());
        QStringList curves;
        for (const PdmSharedCurve &curve : curvesInOrder(group))
            curves << QStringLiteral("%1 [%2]").arg(curve->name(), unitText(curve));
        actual << QStringLiteral("curves: ") + curves.join(QStringLiteral(" | "));
        // The builder quotes the group's name in its warnings, so searching for the name with its
        // quotes avoids a match on the same word elsewhere in a message.
        const QString marker = QStringLiteral("'%1'").arg(group->name());
        for (const QString &line : b.warnings.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.contains(marker))
                actual << QStringLiteral("warning: ") + line;
        }
    }
    // The expected file is read as UTF-8 because group and curve names carry accents. Lines
    // starting with "#" are notes and are left out, as are empty lines.
    QFile expectedFile(agpDir + QStringLiteral("/poco_all_sections.expected.txt"));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    QStringList expected;
    for (const QString &line : QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1Char('#')))
            expected << line;
    }
    // The lines are compared one by one before the sizes, over the shorter of the two lists. A
    // group or curve too many is then reported at the first line that differs, and the sizes catch
    // a list that merely ends early.
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
    // The vertical lithology table ends the lithology section: only the first table's rows.
    QCOMPARE(b.data->litologia.top, (QVector<double>{1000.0, 1010.0}));
}

void TstAgpSections::sectionFields_data()
{
    // Each row gives a report, the keys to read separated by ";", their values in the same order,
    // and the expected warnings. Inside one value the rows of the column are joined by "|". For
    // two keys and two lines, "1234.5|NA;1200.3|NA" says that the second line has neither number.
    // An empty message column asks that there be no warning at all.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("messages");

    // Three report lines in one list entry. Each section is tested with it between two good data
    // lines, and the expectation of two values and no message shows that none of the three becomes
    // a row and that the section goes on behind them.
    const QString pageBreak = QStringLiteral("1 PAGINA    2 --------------------------\n   RELATORIO\n   CABECALHO");
    // Indications.
    QTest::newRow("indications: depth groups")
        << report(kIndicios, 1, {ihcLine}) << "indicios.top;indicios.topSecondNegated;indicios.base"
        << "1234.5;1200.3;1240"
        << "";
    // The text "TOTAL/AMARELO/CLARO" is cut at its slashes into type, colour and shade, and "I/A"
    // into speed and mode. The L between type and sample has no column in the table above.
    QTest::newRow("indications: codes, T/C/T, speed and mode, UGT, UGP")
        << report(kIndicios, 1, {ihcLine})
        << "indicios.type;indicios.sample;indicios.mode;indicios.rock;indicios.percentage;indicios.tctType;"
           "indicios.tctColour;indicios.tctShade;indicios.cutSpeed;indicios.cutMode;indicios.ugt;indicios.ugp"
        << "O;C;S;ARENITO;50;TOTAL;AMARELO;CLARO;I;A;12;8"
        << "";
    QTest::newRow("indications: a shade run into the speed code")
        << report(kIndicios, 1,
                  {replaced(ihcLine, "CLARO  I/A", "ALARANJADO I/A"), replaced(ihcLine, "CLARO  I/A", "CLARO     I/A")})
        << "indicios.tctShade;indicios.cutSpeed;indicios.cutMode;indicios.ugt"
        << "ALARANJADO|CLARO;I|I;A|A;12|12"
        << "";
    // A learned width: the type alone, without colour and shade.
    QTest::newRow("indications: SEM FLUORESCENCIA")
        << report(kIndicios, 1, {ihcLine, replaced(ihcLine, "TOTAL/AMARELO/CLARO  I/A", "SEM FLUORESCENCIA    N/Z")})
        << "indicios.tctType;indicios.tctColour;indicios.tctShade;indicios.cutSpeed;indicios.cutMode"
        << "TOTAL|SEM FLUORESCENCIA;AMARELO|;CLARO|;I|N;A|Z"
        << "";
    // The columns after it are shifted; only the depth group's outcome is given.
    QTest::newRow("indications: a top without brackets")
        << report(kIndicios, 1, {ihcLine, replaced(ihcLine, "1234.5(-1200.3)", "1234.5         ")})
        << "indicios.top;indicios.topSecondNegated"
        << "1234.5|NA;1200.3|NA"
        << "~Linha em Indícios de Hidrocarbonetos inesperada.";
    // A UGT of 0 is stored as the missing number and raises no message, while the UGP beside it
    // keeps its 8.
    QTest::newRow("indications: UGT 0") << report(kIndicios, 1, {replaced(ihcLine, "   12   8", "   0   8")})
                                        << "indicios.ugt;indicios.ugp"
                                        << "NA;8"
                                        << "";
    // A code outside the list empties its own column and is reported. The type before it is still
    // read, so one bad field does not cost the whole line.
    QTest::newRow("indications: sample outside its list")
        << report(kIndicios, 1, {replaced(ihcLine, "    C    ", "    Q    ")}) << "indicios.sample;indicios.type"
        << ";O"
        << "Dado inesperado para Tipo em Indícios de Hidrocarbonetos.";
    QTest::newRow("indications: page break") << report(kIndicios, 1, {ihcLine, pageBreak, ihcLine}) << "indicios.top"
                                             << "1234.5|1234.5"
                                             << "";
    // Stratigraphic units.
    QTest::newRow("units: all columns")
        << report(kUnidades, 1, {unitLine})
        << "unidades.type;unidades.name;unidades.code;unidades.top;unidades.topSecondNegated;"
           "unidades.topDescription;unidades.base;unidades.baseDescription;unidades.method;unidades.source;"
           "unidades.day;unidades.month;unidades.year"
        << "L;FM.TESTE;101;1520;1495;DISCORDANCIA;1610;MISTA;A;GEOLOGO ABC;12;3;1999"
        << "";
    // The three parts of the date are judged one by one: 12.5 is no whole day and becomes missing,
    // with a message that names the day, while month 3 and year 1999 stay.
    QTest::newRow("units: a day of 12.5")
        << report(kUnidades, 1, {replaced(unitLine, "12/03", "12.5/03")}) << "unidades.day;unidades.month;unidades.year"
        << "NA;3;1999"
        << "Dado inesperado para dia, em Data, em Unidades Verticalizadas.";
    // Without slashes the date cannot be divided, so its parts are missing and one message speaks
    // for the whole date.
    QTest::newRow("units: a date without slashes")
        << report(kUnidades, 1, {replaced(unitLine, "12/03/1999", "1999")}) << "unidades.day;unidades.year"
        << "NA;NA"
        << "Dado inesperado para Data em Unidades Verticalizadas.";
    // Both contact texts are cut out, so the base group follows the top at once and the A follows
    // the base. The A has to be read as the method, with both descriptions left blank, and not as
    // a description.
    QTest::newRow("units: a method code where the top contact stands")
        << report(kUnidades, 1, {replaced(unitLine, "DISCORDANCIA  1610.0(-1585.0)  MISTA  ", "1610.0(-1585.0)  ")})
        << "unidades.topDescription;unidades.base;unidades.baseDescription;unidades.method;unidades.source"
        << ";1610;;A;GEOLOGO ABC"
        << "";
    // A method code where the Base stands: no Base on that line, and both widths measured again.
    QTest::newRow("units: a line without its Base")
        << report(kUnidades, 1, {unitLine, replaced(unitLine, "1610.0(-1585.0)  MISTA  ", ""), unitLine})
        << "unidades.base;unidades.baseDescription;unidades.method;unidades.source;unidades.day"
        << "1610|NA|1610;MISTA||MISTA;A|A|A;GEOLOGO ABC|GEOLOGO ABC|GEOLOGO ABC;12|12|12"
        << "";
    // Codes are matched with their case: "l" is not "L", so the type is emptied and reported while
    // the name is still read.
    QTest::newRow("units: a lower-case type")
        << report(kUnidades, 1, {replaced(unitLine, "  L  B", "  l  B")}) << "unidades.type;unidades.name"
        << ";FM.TESTE"
        << "Dado inesperado para Tipo em Unidades Verticalizadas.";
    // A line of other characters and a page break between two good lines give neither a row nor a
    // message, so the code column holds exactly two values.
    QTest::newRow("units: skipped lines")
        << report(kUnidades, 1, {unitLine, QStringLiteral("@@@@@@@@@@@@@@@@@@@@"), pageBreak, unitLine})
        << "unidades.code"
        << "101|101"
        << "";
    // Lithology.
    QTest::newRow("lithology: all columns")
        << report(kLitologia, 1, {lithoLine})
        << "litologia.top;litologia.topSecondNegated;litologia.base;litologia.code;litologia.rock;litologia.colour;"
           "litologia.shade;litologia.grainSize;litologia.rounding"
        << "1000;980;1010;49;ARENITO;CINZA;CLARO;FINO;SUBANGULAR"
        << "";
    // The longer name has 16 characters against the 7 of ARENITO and pushes the colour 9 places to
    // the right. The colour must still be read whole as CINZA, and the blank inside the name must
    // not end it.
    QTest::newRow("lithology: METAMOR.NAO IDE. widened")
        << report(kLitologia, 1, {replaced(lithoLine, "49 ARENITO", "75 METAMOR.NAO IDE.")})
        << "litologia.code;litologia.rock;litologia.colour"
        << "75;METAMOR.NAO IDE.;CINZA"
        << "";
    // MEDIO is a grain size, so when it stands where a colour is due, colour and shade are left
    // blank and the word goes to the grain size. The rounding after it keeps its place.
    QTest::newRow("lithology: MEDIO in the colour slot")
        << report(kLitologia, 1, {replaced(lithoLine, "CINZA  CLARO  FINO", "MEDIO")})
        << "litologia.colour;litologia.shade;litologia.grainSize;litologia.rounding"
        << ";;MEDIO;SUBANGULAR"
        << "";
    // The two words make one grain size. Cutting at the blank would leave MUITO as the size and
    // send FINO to the rounding.
    QTest::newRow("lithology: MUITO FINO") << report(kLitologia, 1, {replaced(lithoLine, "FINO", "MUITO FINO")})
                                           << "litologia.grainSize;litologia.rounding"
                                           << "MUITO FINO;SUBANGULAR"
                                           << "";
    // The blanks keep the single depth group of the second line under the Base column, so it is
    // the base, 1030. The top is copied from the base before, both numbers of it: 1010.0(-990.0)
    // gives 1010 and 990.
    QTest::newRow("lithology: an empty top takes the base before")
        << report(kLitologia, 1,
                  {lithoLine, QStringLiteral("                  1030.0(-1010.0)  55 FOLHELHO  CINZA  ESCURO  MEDIO  "
                                             "ANGULAR")})
        << "litologia.top;litologia.topSecondNegated;litologia.base;litologia.rock"
        << "1000|1010;980|990;1010|1030;ARENITO|FOLHELHO"
        << "";
    // The first line sets the room for the rock name: 13 letters and 5 blanks, 18 characters in
    // all. CALCARIO CRISTAL fills 16 of them and 2 blanks follow, so the colour starts at the same
    // place, and the blank within the name must not be taken for the end of the column.
    QTest::newRow("lithology: CALCARIO CRISTAL within a learned width")
        << report(
               kLitologia, 1,
               {QStringLiteral("  1000.0(-980.0)  1010.0(-990.0)  49 CALCISSILTITO     CINZA  CLARO  FINO  SUBANGULAR"),
                QStringLiteral(
                    "  1010.0(-990.0)  1020.0(-999.0)  52 CALCARIO CRISTAL  CINZA  CLARO  FINO  SUBANGULAR")})
        << "litologia.code;litologia.rock;litologia.colour"
        << "49|52;CALCISSILTITO|CALCARIO CRISTAL;CINZA|CINZA"
        << "";
    // One depth group in the Topo position: the base, the top being the base before.
    QTest::newRow("lithology: the base recovered from the top position")
        << report(kLitologia, 1,
                  {lithoLine, QStringLiteral("  1030.0(-1010.0)  55 FOLHELHO  CINZA  ESCURO  MEDIO  ANGULAR")})
        << "litologia.top;litologia.base;litologia.baseSecondNegated;litologia.code;litologia.rock"
        << "1000|1010;1010|1030;990|1010;49|55;ARENITO|FOLHELHO"
        << "";
    // An unexpected text of two words is kept as the value and reported as well, unlike the next
    // row, where four words leave the column blank and give a different message.
    QTest::newRow("lithology: a rounding text of two words")
        << report(kLitologia, 1, {replaced(lithoLine, "SUBANGULAR", "MUITO ARREDONDADO")}) << "litologia.rounding"
        << "MUITO ARREDONDADO"
        << "Dado inesperado para Arredondamento em Litologia.";
    QTest::newRow("lithology: four words after the grain size")
        << report(kLitologia, 1, {replaced(lithoLine, "SUBANGULAR", "A B C D")}) << "litologia.rounding"
        << ""
        << "Linha em Litologia tem conteúdo além do esperado.";
    // The good line behind the layer count is there to prove the end of the section: were it still
    // read, the top column would hold "1000|1000".
    QTest::newRow("lithology: the layer count ends the section")
        << report(kLitologia, 1, {lithoLine, QStringLiteral("** NUMERO DE CAMADAS =          2"), lithoLine})
        << "litologia.top"
        << "1000"
        << "";
    // The line holds "=", "%" and an M and ends the section like the layer count does, though its
    // wording is different.
    QTest::newRow("lithology: a line with =, % and M ends the section")
        << report(kLitologia, 1, {lithoLine, QStringLiteral("   ARENITO = 100 % DA MEDIDA"), lithoLine})
        << "litologia.top"
        << "1000"
        << "";
    QTest::newRow("lithology: page break")
        << report(kLitologia, 1, {lithoLine, pageBreak, lithoLine}) << "litologia.code"
        << "49|49"
        << "";
    // The vertical table has its own title: it ends the lithology section.
    QTest::newRow("lithology: the vertical table stays out")
        << report(kLitologia, 1,
                  {lithoLine, QStringLiteral("LITOLOGIA - *** VALORES VERTICALIZADOS ***"), dashes(),
                   QStringLiteral("   TOPO   BASE"), replaced(lithoLine, "1000.0(-980.0)", "3000.0(-2980.0)")})
        << "litologia.top"
        << "1000"
        << "";
    // Plugged intervals.
    QTest::newRow("plugged: all columns") << report(kTamponados, 0, {plugLine})
                                          << "tamponados.top;tamponados.topSecondNegated;tamponados.base;"
                                             "tamponados.plugType"
                                          << "1500;1480;1520;CIMENTO"
                                          << "";
    // Several words without a digit are kept as one type and raise no message. The next two rows
    // show what a digit changes.
    QTest::newRow("plugged: a type of several words")
        << report(kTamponados, 0, {replaced(plugLine, "CIMENTO", "TAMPAO MECANICO")}) << "tamponados.plugType"
        << "TAMPAO MECANICO"
        << "";
    // A digit makes the type unacceptable: the text is emptied and reported, while the row and its
    // depths stay.
    QTest::newRow("plugged: a one-word type with a digit")
        << report(kTamponados, 0, {replaced(plugLine, "CIMENTO", "CIMENTO2")}) << "tamponados.plugType;tamponados.top"
        << ";1500"
        << "Dado inesperado para Tipo de Tampao em Intervalos Tamponados.";
    // Read a second time, without the Base recovery: one row that keeps its top.
    QTest::newRow("plugged: several words with a digit, read again")
        << report(kTamponados, 0, {replaced(plugLine, "CIMENTO", "TAMPAO 2 CIMENTO"), plugLine})
        << "tamponados.top;tamponados.topSecondNegated;tamponados.base;tamponados.plugType"
        << "1500|1500;1480|1480;1520|1520;|CIMENTO"
        << "Dado inesperado para Tipo de Tampao em Intervalos Tamponados.";
    // The second line stops after its top, before the place where the Base begins. The fields
    // beyond its end become the missing number and a blank text, without a message, and the line
    // still counts as a row.
    QTest::newRow("plugged: a line shorter than the learned widths")
        << report(kTamponados, 0, {plugLine, QStringLiteral("  1600.0(-1580.0)")})
        << "tamponados.top;tamponados.base;tamponados.plugType"
        << "1500|1600;1520|NA;CIMENTO|"
        << "";
    QTest::newRow("plugged: page break") << report(kTamponados, 0, {plugLine, pageBreak, plugLine}) << "tamponados.top"
                                         << "1500|1500"
                                         << "";
    // Cores.
    QTest::newRow("cores: all columns")
        << report(kTestemunhos, 1, {coreLine})
        << "testemunhos.coreType;testemunhos.number;testemunhos.top;testemunhos.topSecondNegated;testemunhos.base;"
           "testemunhos.recovery;testemunhos.existenceFlag;testemunhos.coreStore"
        << "CONVENCIONAL;1;2345;-2320;2354;95;1;LITOTECA NORTE"
        << "";
    // The flag is read as 1 although 12 was written, and the core store behind it is left blank
    // and reported.
    QTest::newRow("cores: a two-digit flag")
        << report(kTestemunhos, 1, {replaced(coreLine, "   1   LITO", "   12   LITO")})
        << "testemunhos.existenceFlag;testemunhos.coreStore"
        << "1;"
        << "Dado inesperado para Litoteca em Testemunhos.";
    // The line that starts with a digit is reported but still adds a row of missing values, so the
    // good line after it lands in the second place of each column. Dropping the row from some
    // columns and not from others would break the equal lengths that agpUnequalColumns() is called
    // to check.
    QTest::newRow("cores: a line starting with a digit")
        << report(kTestemunhos, 1, {QStringLiteral("2345.0(2320.0)   2354.0(2329.0)   95.0   1"), coreLine})
        << "testemunhos.coreType;testemunhos.number;testemunhos.top"
        << "|CONVENCIONAL;NA|1;NA|2345"
        << "Linha em Testemunhos inesperada.";
    // A number field is taken whole or refused whole: "95.0%" becomes missing and is not cut down
    // to 95.
    QTest::newRow("cores: a recovery with a percent sign")
        << report(kTestemunhos, 1, {replaced(coreLine, "95.0", "95.0%")}) << "testemunhos.recovery"
        << "NA"
        << "Dado inesperado para Recuperado em Testemunhos.";
    QTest::newRow("cores: page break") << report(kTestemunhos, 1, {coreLine, pageBreak, coreLine})
                                       << "testemunhos.number"
                                       << "1|1"
                                       << "";
    // Seismic reference.
    QTest::newRow("seismic: all columns")
        << report(kSismica, 2, {seismicLine})
        << "sismica.runNumber;sismica.logType;sismica.toolDescent;sismica.meanDepth;sismica.meanDepthSecondNegated;"
           "sismica.seismicTime"
        << "1;2;DESCIDA;1500;-1480;850.5"
        << "";
    // The decimal mark is a point, so "850,5" is refused instead of being read as 850 or 850.5.
    QTest::newRow("seismic: a time that is no number")
        << report(kSismica, 2, {replaced(seismicLine, "850.5", "850,5")}) << "sismica.seismicTime"
        << "NA"
        << "Dado inesperado para Tempo Sismico em Dados de Referencia "
           "Sisimica.";
    QTest::newRow("seismic: page break") << report(kSismica, 2, {seismicLine, pageBreak, seismicLine})
                                         << "sismica.meanDepth"
                                         << "1500|1500"
                                         << "";
    // Circulation losses.
    QTest::newRow("losses: all columns")
        << report(kPerdas, 0, {lossLine})
        << "perdas.type;perdas.topSecondNegated;perdas.top;perdas.baseSecondNegated;perdas.base;perdas.lossValue"
        << "PARCIAL;1180;1200;1230;1250;35"
        << "";
    // PARCIAL and TOTAL leave the top depth at offset 14, but CIRCULACAO PARCIAL has 18 characters
    // and moves it to 19. The middle line needs a new measure and the last one goes back to the
    // earlier place. Cutting at a fixed 14 would split the longer type and spoil its top.
    QTest::newRow("losses: a type width measured again")
        << report(kPerdas, 0,
                  {lossLine, QStringLiteral("CIRCULACAO PARCIAL 1300.0 (-1280.0)    1350.0 (-1330.0)   40.0"),
                   QStringLiteral("TOTAL         1400.0 (-1380.0)    1450.0 (-1430.0)   50.0")})
        << "perdas.type;perdas.top;perdas.base;perdas.lossValue"
        << "PARCIAL|CIRCULACAO PARCIAL|TOTAL;1200|1300|1400;1250|1350|1450;35|40|50"
        << "";
    // The text after the number makes the whole value missing. The base before it is not touched
    // by this.
    QTest::newRow("losses: a value of two words")
        << report(kPerdas, 0, {replaced(lossLine, "35.0", "35.0 M3")}) << "perdas.lossValue;perdas.base"
        << "NA;1250"
        << "Dado inesperado para Valor de Perda em Perdas de Circulacao.";
    // Without its bracket the top is no depth group and both of its numbers are missing. The Base
    // is reported too, which is why two messages, in this order, are expected.
    QTest::newRow("losses: a top without its bracket")
        << report(kPerdas, 0, {replaced(lossLine, "1200.0 (-1180.0)", "1200.0          ")})
        << "perdas.top;perdas.topSecondNegated"
        << "NA;NA"
        << "Dado inesperado para Topo em Perdas de Circulacao.\nDado inesperado para Base em Perdas de Circulacao.";
    QTest::newRow("losses: page break") << report(kPerdas, 0, {lossLine, pageBreak, lossLine}) << "perdas.top"
                                        << "1200|1200"
                                        << "";
    // Extrapolated temperature.
    QTest::newRow("temperature: all columns")
        << report(kTemperatura, 3, {tempLine})
        << "temperatura.run;temperatura.method;temperatura.temperature;temperatura.chartDepth;"
           "temperatura.chartDepthSecondNegated;temperatura.gradient"
        << "1;HORNER;85;2500;2480;0.03"
        << "";
    // As with the losses, a unit written behind the number has the whole field refused; 0.03 is
    // not kept.
    QTest::newRow("temperature: a gradient of two words")
        << report(kTemperatura, 3, {replaced(tempLine, "0.03", "0.03 C/M")}) << "temperatura.gradient"
        << "NA"
        << "Dado inesperado para Gradiente Geotermico em Temperatura Extrapolada.";
    QTest::newRow("temperature: page break")
        << report(kTemperatura, 3, {tempLine, pageBreak, tempLine}) << "temperatura.run"
        << "1|1"
        << "";
}

void TstAgpSections::sectionFields()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, values);
    QFETCH(QString, messages);
    QString warnings;
    // These two checks run for every row, even one that looks at a single column, so a faulty line
    // that upsets the shape of its record is caught by its row here.
    const std::unique_ptr<AgpData> data = parseBytes(text.toUtf8(), &warnings);
    QVERIFY(data);
    QCOMPARE(agpUnequalColumns(*data), QString());
    QCOMPARE(agpBorrowedColumn(*data), QString());
    QStringList actual;
    for (const QString &key : keys.split(QLatin1Char(';')))
        actual << column(*data, key);
    // All columns are compared as one text, so a failure shows the whole expected and actual rows.
    // The warnings follow: without "~" their entire text must match, with a line break after each
    // message, so one message too many fails the row.
    QCOMPARE(actual.join(QLatin1Char(';')), values);
    // "~" asks only that the message be among the warnings, once.
    if (messages.startsWith(QLatin1Char('~')))
        QCOMPARE(warnings.count(messages.mid(1) + QLatin1Char('\n')), 1);
    else
        QCOMPARE(warnings, messages.isEmpty() ? QString() : messages + QLatin1Char('\n'));
}

void TstAgpSections::indexChoice_data()
{
    // Each report has two data lines, and the row tells which index the builder should pick.
    // extraCurves lists the columns that stay ordinary curves because the index does not use them;
    // they are the last curves made. The warning is the builder's whole text, without its final
    // line break.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QStringList>("extraCurves");
    QTest::addColumn<QString>("warning");

    // Deeper and later than seismicLine (1600 after 1500, 910 after 850.5), so both columns rise.
    // The rows below turn one or both of them round.
    const QString seismic2 = QStringLiteral("    2    2   SUBIDA    1600.0(1580.0)   910.0");
    QTest::newRow("seismic: rising depths") << report(kSismica, 2, {seismicLine, seismic2}) << "Referencia Sismica"
                                            << "numeric Índice [m]" << QStringList{"Tempo Sismico"} << "";
    // The depths fall from 1500 to 1400 while the times rise from 850.5 to 910. The time becomes
    // the index, and the depth is not lost but kept as a curve.
    QTest::newRow("seismic: falling depths, rising times")
        << report(kSismica, 2, {seismicLine, replaced(seismic2, "1600.0(1580.0)", "1400.0(1380.0)")})
        << "Referencia Sismica"
        << "numeric Tempo Sismico [ms]" << QStringList{"Profundidade"}
        << "- Curva padrão para compor o índice não está ordenada crescentemente. Índice do grupo de curvas "
           "'Referencia Sismica' será a curva 'Tempo Sismico'.";
    // With the times falling too, from 850.5 to 800, neither column can serve. The rows are
    // numbered instead and both columns become curves.
    QTest::newRow("seismic: both falling")
        << report(kSismica, 2,
                  {seismicLine, replaced(replaced(seismic2, "1600.0(1580.0)", "1400.0(1380.0)"), "910.0", "800.0")})
        << "Referencia Sismica"
        << "sequential Índice" << QStringList{"Profundidade", "Tempo Sismico"}
        << "- Curvas padrões para compor o índice não estão ordenadas crescentemente. Grupo de curvas 'Referencia "
           "Sismica' será importado com índice sequencial.";
    // This section has no second column to fall back on, so falling chart depths, 2500 and then
    // 2400, lead straight to the sequential index.
    QTest::newRow("temperature: falling chart depths")
        << report(kTemperatura, 3, {tempLine, replaced(tempLine, "2500.0 (-2480.0)", "2400.0 (-2380.0)")})
        << "Temperatura Extrapolada"
        << "sequential Índice" << QStringList{"Profundidade definida por gráfico"}
        << "- Curva padrão para compor o índice não está ordenada crescentemente. Grupo de curvas 'Temperatura "
           "Extrapolada' será importado com índice sequencial.";
    // The tops go from 1234.5 to 1100. Each interval is sound by itself, but their order is not,
    // so top and base become curves and the rows are numbered.
    QTest::newRow("indications: falling tops")
        << report(kIndicios, 1, {ihcLine, replaced(ihcLine, "1234.5(-1200.3)   1240.0", "1100.0(-1070.0)   1120.0")})
        << "Indícios de Hidrocarbonetos"
        << "sequential Índice" << QStringList{"Topo", "Base"}
        << "- Curvas padrões para compor o índice são inválidas. Grupo de curvas 'Indícios de Hidrocarbonetos' será "
           "importado com índice sequencial.";
    QTest::newRow("losses: falling tops")
        << report(kPerdas, 0, {lossLine, replaced(lossLine, "1200.0 (-1180.0)", "1100.0 (-1080.0)")})
        << "Perdas de Circulação"
        << "sequential Índice" << QStringList{"Top", "Base"}
        << "- Curvas padrões para compor o índice são inválidas. Grupo de curvas 'Perdas de Circulação' será "
           "importado com índice sequencial.";
    // The first line has a top of 1520 and no Base, so its interval runs from 1520 to 1520. The
    // second, from 1600 to 1610, starts below it, so the depths still rise and the interval index
    // is kept without a warning.
    QTest::newRow("units: a missing base takes its top")
        << report(kUnidades, 1,
                  {replaced(unitLine, "DISCORDANCIA  1610.0(-1585.0)  MISTA  ", "DISCORDANCIA                    "),
                   replaced(unitLine, "1520.0(-1495.0)", "1600.0(-1575.0)")})
        << "Unidades Verticalizadas"
        << "interval Profundidade [m]" << QStringList() << "";
    // The first core has its top at 2345 and its base at 2300. One interval that ends above its
    // start is enough to give up the interval index for the whole group.
    QTest::newRow("cores: a top below its base")
        << report(kTestemunhos, 1, {replaced(coreLine, "2354.0(2329.0)", "2300.0(2275.0)"), coreLine}) << "Testemunhos"
        << "sequential Índice" << QStringList{"Topo", "Base"}
        << "- Curvas padrões para compor o índice são inválidas. Grupo de curvas 'Testemunhos' será importado com "
           "índice sequencial.";
}

void TstAgpSections::indexChoice()
{
    QFETCH(QString, text);
    QFETCH(QString, group);
    QFETCH(QString, index);
    QFETCH(QStringList, extraCurves);
    QFETCH(QString, warning);
    Built b;
    buildBytes(b, text.toUtf8());
    // The builder's warnings are added to the message because they may tell more about a failed
    // run than the errors alone.
    QVERIFY2(b.ok, qPrintable(b.errors + b.warnings));
    const PdmSharedCurveGroup built = groupNamed(b, group);
    QVERIFY(built);
    QCOMPARE(indexText(built->index()), index);
    // Both lines must be in the index, whichever kind was chosen: falling back to another index
    // may not drop a row.
    QCOMPARE(built->index()->numValues(), 2);
    QStringList names;
    for (const PdmSharedCurve &curve : curvesInOrder(built))
        names << curve->name();
    // Compares the tail of the curve list, as long as extraCurves is. When that list is empty the
    // tail is empty too, so the interval row asks nothing about curves here.
    QCOMPARE(names.mid(names.size() - extraCurves.size()), extraCurves);
    QCOMPARE(b.warnings, warning.isEmpty() ? QString() : warning + QLatin1Char('\n'));
    // The missing base came from its top: no row holds the missing value.
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(built->index().data())) {
        // The base may equal the top, as it does in the first row, where it was copied from there;
        // it must not be smaller.
        for (int i = 0; i < interval->numValues(); ++i) {
            QVERIFY(interval->baseVector()->value(i) != kAgpNa);
            QVERIFY(interval->baseVector()->value(i) >= interval->topVector()->value(i));
        }
    }
}

void TstAgpSections::missingDepthInIndex_data()
{
    // Each report has three lines with the depth left out of the middle one. The minimum is the
    // first depth, which is the smallest real value of the column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<double>("minimum");
    QTest::newRow("seismic") << report(kSismica, 2,
                                       {seismicLine, QStringLiteral("    2    2   SUBIDA"),
                                        QStringLiteral("    3    2   DESCIDA   1600.0(1580.0)   950.0")})
                             << "Referencia Sismica" << 1500.0;
    // Casings have no model line above, so the title and lines are written out here. The middle
    // line has a name and nothing else.
    QTest::newRow("casings") << report(QStringLiteral("REVESTIMENTOS"), 0,
                                       {QStringLiteral("CONDUTOR                30.0(   12.0)       30   BOM"),
                                        QStringLiteral("SUPERFICIE"),
                                        QStringLiteral("PRODUCAO              2500.0( 2480.0)    9 5/8")})
                             << "Revestimentos" << 30.0;
}

// A depth left out of a rising column keeps the depth index, as the index's missing value:
// never a depth of -99999.25.
void TstAgpSections::missingDepthInIndex()
{
    QFETCH(QString, text);
    QFETCH(QString, group);
    QFETCH(double, minimum);
    Built b;
    buildBytes(b, text.toUtf8());
    QVERIFY2(b.ok, qPrintable(b.errors + b.warnings));
    const PdmSharedCurveGroup built = groupNamed(b, group);
    QVERIFY(built);
    // The cast is the main check of the index choice: a sequential or interval index would give
    // null here.
    auto *index = qobject_cast<PdmNumericIndex *>(built->index().data());
    QVERIFY(index);
    QCOMPARE(index->numValues(), 3);
    const PdmNumericVector *values = index->currentVector();
    QVERIFY(values);
    QVERIFY(values->hasNa());
    // The second row has to hold the vector's own missing value, so that code reading the index
    // can recognise it.
    QCOMPARE(values->value(1), values->naValue());
    // Were the missing depth stored as an ordinary number, -99999.25 would be the minimum instead
    // of 1500 or 30.
    QCOMPARE(values->min(), minimum);
}

// A catalogue without "ihctype": the indication type curve has no semantic and no message.
void TstAgpSections::semantics()
{
    Built b;
    buildBytes(b, report(kIndicios, 1, {ihcLine}).toUtf8());
    QVERIFY(b.ok);
    QCOMPARE(b.warnings, QString());
    const PdmSharedCurveGroup group = groupNamed(b, QStringLiteral("Indícios de Hidrocarbonetos"));
    QVERIFY(group);
    // The curve itself exists and just lacks a semantic. A tag absent from the catalogue must not
    // stop the import or cause a warning, and b.warnings was compared with an empty text above.
    QVERIFY(!group->curve(QStringLiteral("Tipo"))->semantic());
    QCOMPARE(group->curve(QStringLiteral("Origem"))->semantic()->tag(), QStringLiteral("ihcorigin"));
    QCOMPARE(group->curve(QStringLiteral("Amostra"))->semantic()->tag(), QStringLiteral("ihcsample"));
    QVERIFY(!group->curve(QStringLiteral("Modo"))->semantic());
    QCOMPARE(group->index()->semantic()->tag(), QStringLiteral("verticaldepth"));

    // A second, separate import for the lithology code, with a manager and catalogue of its own.
    Built l;
    buildBytes(l, report(kLitologia, 1, {lithoLine}).toUtf8());
    QVERIFY(l.ok);
    const PdmSharedCurveGroup litho = groupNamed(l, QStringLiteral("Litologia"));
    QVERIFY(litho);
    QCOMPARE(litho->curve(QStringLiteral("Código da Litologia"))->semantic()->tag(),
             QStringLiteral("lithologyexternaldata"));
}

// The temperature converts; the seismic time is a time; the gradient and the log type keep
// symbols the unit database does not know.
void TstAgpSections::temperatureUnits()
{
    // The unit is written with the masculine ordinal sign (U+00BA) and a small c, not with the
    // degree sign. The database must know this spelling, or temperatures could not be converted.
    const Unit ordinalC(QString(QChar(0x00BA)) + QLatin1Char('c'));
    QVERIFY(ordinalC.isKnown());
    bool ok = false;
    // The boiling point of water, 100 °C and 212 °F, checks the offset of 32 as well as the factor
    // of 9/5.
    QCOMPARE(ordinalC.convertTo(100.0, Unit(QStringLiteral("degF")), &ok), 212.0);
    QVERIFY(ok);
    QVERIFY(Unit(QStringLiteral("ms")).canConvertTo(Unit(QStringLiteral("s"))));
    QVERIFY(!Unit(QStringLiteral("ms")).canConvertTo(Unit(QStringLiteral("ft/s"))));
    // An unknown symbol converts to itself but to nothing else that is tried here, so values keep
    // their unit and are not scaled by mistake.
    const Unit gradient(QStringLiteral("f/m"));
    QVERIFY(!gradient.canConvertTo(Unit(QStringLiteral("degC/m"))));
    QVERIFY(gradient.canConvertTo(gradient));
    QVERIFY(!Unit(QStringLiteral("Ondas P e S")).canConvertTo(Unit(QStringLiteral("m"))));

    Built b;
    buildBytes(b, report(kTemperatura, 3, {tempLine}).toUtf8());
    QVERIFY(b.ok);
    const PdmSharedCurveGroup group = groupNamed(b, QStringLiteral("Temperatura Extrapolada"));
    QVERIFY(group);
    auto *temperature = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("Temperatura Extrapolada")).data());
    QVERIFY(temperature);
    // The checks above test unit symbols alone. This one makes sure that the built curve carries a
    // unit which does convert to degC.
    QVERIFY(temperature->unit().canConvertTo(Unit(QStringLiteral("degC"))));
}

// A Latin-1 report: accented rock names and sources arrive as the right letters.
void TstAgpSections::latin1Text()
{
    // The second section is appended by hand, with its rules, title and header line, because
    // report() would start with another well line.
    const QString text = report(kLitologia, 1, {replaced(lithoLine, "49 ARENITO", "49 MÁRMORE")}) + dashes() +
                         QLatin1Char('\n') + kUnidades + QLatin1Char('\n') + dashes() +
                         QStringLiteral("\n   CABECALHO\n") + replaced(unitLine, "GEOLOGO ABC", "GEÓLOGO SÃO") +
                         QLatin1Char('\n');
    Built b;
    // In Latin-1 "Á" is the single byte 0xC1, which cannot occur in valid UTF-8, so reading these
    // bytes as UTF-8 would spoil the letter. The other tests pass UTF-8, so the parser has to cope
    // with both.
    buildBytes(b, text.toLatin1());
    QVERIFY(b.ok);
    QCOMPARE(b.parseWarnings, QString());
    auto *rock =
        qobject_cast<PdmTextCurve *>(groupNamed(b, QStringLiteral("Litologia"))->curve(QStringLiteral("Rocha")).data());
    QVERIFY(rock);
    QCOMPARE(rock->value(0), QStringLiteral("MÁRMORE"));
    auto *source = qobject_cast<PdmTextCurve *>(
        groupNamed(b, QStringLiteral("Unidades Verticalizadas"))->curve(QStringLiteral("Fonte")).data());
    QVERIFY(source);
    QCOMPARE(source->value(0), QStringLiteral("GEÓLOGO SÃO"));
}

// Every form a number field may take reads to the very value (and the same refusal) of the
// general reading with a point for decimals: the short ways the parser takes for plain decimals
// and whole numbers change no result.
void TstAgpSections::numberForms()
{
    // Besides plain decimals there are signed zeros, leading zeros, numbers at and beyond the
    // precision of a double, and texts that are no number. 9007199254740993 is 2^53 + 1, which no
    // double can hold, so the rounding has to match too.
    const QStringList forms = {QStringLiteral("35.0"),
                               QStringLiteral("0.1"),
                               QStringLiteral("-0.0"),
                               QStringLiteral("-0"),
                               QStringLiteral("0035.250"),
                               QStringLiteral("123456789012.345"),
                               QStringLiteral("0.000000000000001"),
                               QStringLiteral("9007199254740993"),
                               QStringLiteral("12345678901234.5678"),
                               QStringLiteral("+35.5"),
                               QStringLiteral("35."),
                               QStringLiteral(".5"),
                               QStringLiteral("-.5"),
                               QStringLiteral("1e2"),
                               QStringLiteral("3.5.1"),
                               QStringLiteral("--3"),
                               QStringLiteral("-")};
    // Each form becomes the loss value of its own line. It stands last, so its length does not
    // move another column.
    QStringList lines;
    for (const QString &form : forms)
        lines << QStringLiteral("PARCIAL       1200.0 (-1180.0)    1250.0 (-1230.0)   ") + form;
    QString warnings;
    const std::unique_ptr<AgpData> data = parseBytes(report(kPerdas, 0, lines).toLatin1(), &warnings);
    QVERIFY(data);
    // A refused form still has to leave a row. Without this check the indexes below could pair a
    // form with the value of another one.
    QCOMPARE(data->perdas.lossValue.size(), forms.size());
    for (int i = 0; i < forms.size(); ++i) {
        bool ok = false;
        // The expectation is computed, not written down: the general reading gives the value, and
        // where it refuses the text the parser must store kAgpNa.
        const double read = Sps::textToPointNumber(forms.at(i), &ok);
        const double expected = ok ? read : kAgpNa;
        const double got = data->perdas.lossValue.at(i);
        // Comparing bytes tells -0.0 from 0.0 and sees a difference in the last bit, which == or
        // the tolerant QCOMPARE for doubles would let pass. The message prints 17 digits, enough
        // to tell two doubles apart.
        QVERIFY2(std::memcmp(&got, &expected, sizeof got) == 0,
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(forms.at(i))
                                .arg(got, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)));
    }
}

// Every form of a depth group reads to the values (bit for bit) of its two parts read by the
// general number reading, the second with its sign reversed: the one-pass reading the parser takes
// for the common form changes no result, and leaves every other form to the split.
void TstAgpSections::depthForms_data()
{
    // group is the text put in the report; first and second are its parts as the general reading
    // should get them. For "1500.0 (  -1480.0)" they are "1500.0" and "-1480.0", so blanks and
    // brackets around the parts must not count.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("plain") << "1500.0(-1480.0)" << "1500.0" << "-1480.0";
    QTest::newRow("negative first, positive second") << "-1500.25(1480.75)" << "-1500.25" << "1480.75";
    QTest::newRow("whole numbers") << "1500(-1480)" << "1500" << "-1480";
    QTest::newRow("blanks around the bracket") << "1500.0 (  -1480.0)" << "1500.0" << "-1480.0";
    QTest::newRow("a tab before the bracket") << "1500.0\t(-1480.0)" << "1500.0" << "-1480.0";
    // The second part is a positive zero, so after the change of sign it must be stored as -0.0.
    // Only a bitwise comparison can see that.
    QTest::newRow("signed zeros") << "-0.0(0.0)" << "-0.0" << "0.0";
    QTest::newRow("fifteen digits") << "0.00000000000001(-1.5)" << "0.00000000000001" << "-1.5";
    QTest::newRow("sixteen digits") << "12345678901234.56(-1.5)" << "12345678901234.56" << "-1.5";
    QTest::newRow("a point without decimals") << "1500.(-1480.0)" << "1500." << "-1480.0";
    QTest::newRow("brackets before the group") << "((1500.0(-1480.0)" << "1500.0" << "-1480.0";
    QTest::newRow("a doubled bracket") << "1500.0((-1480.0)" << "1500.0" << "-1480.0";
    // The no-break space is left in the first part, so the general reading has to accept it there
    // as well; depthForms() checks that before it looks at the parser.
    QTest::newRow("a blank beyond ASCII before the bracket")
        << QStringLiteral("1500.0\u00a0(-1480.0)") << QStringLiteral("1500.0\u00a0") << "-1480.0";
}

void TstAgpSections::depthForms()
{
    QFETCH(QString, group);
    QFETCH(QString, first);
    QFETCH(QString, second);
    bool firstOk = false;
    bool secondOk = false;
    const double top = Sps::textToPointNumber(first, &firstOk);
    // The sign is turned with a minus in front of the value. Taking it from zero would give +0.0
    // for "0.0" and differ in its bits.
    const double negated = -Sps::textToPointNumber(second, &secondOk);
    // Guards the rows themselves: a part which the general reading refuses would make the
    // comparison below meaningless.
    QVERIFY(firstOk && secondOk);
    QString warnings;
    const std::unique_ptr<AgpData> data = parseBytes(
        report(kTamponados, 0, {QStringLiteral("  ") + group + QStringLiteral("  1520.0(-1500.0)  CIMENTO")}).toUtf8(),
        &warnings);
    QVERIFY(data);
    QCOMPARE(warnings, QString());
    QCOMPARE(data->tamponados.top.size(), 1);
    const double gotTop = data->tamponados.top.at(0);
    const double gotNegated = data->tamponados.topSecondNegated.at(0);
    // Both numbers are compared by their bytes, as in numberForms(), so the signed zeros and the
    // last digits count.
    QVERIFY2(std::memcmp(&gotTop, &top, sizeof top) == 0 && std::memcmp(&gotNegated, &negated, sizeof negated) == 0,
             qPrintable(QStringLiteral("%1, %2; expected %3, %4")
                            .arg(gotTop, 0, 'g', 17)
                            .arg(gotNegated, 0, 'g', 17)
                            .arg(top, 0, 'g', 17)
                            .arg(negated, 0, 'g', 17)));
    // The odd group is the first field of the line. Base and type must still be read correctly
    // after it, so its form has not shifted the columns.
    QCOMPARE(data->tamponados.base, QVector<double>{1520.0});
    QCOMPARE(data->tamponados.plugType, QVector<QString>{QStringLiteral("CIMENTO")});
}


void TstAgpSections::recordDigest_data()
{
    // a and b are the two depths to tell apart, and same says whether the digests should agree.
    // 1234.5 and 1234.501 differ by one thousandth and must be told apart. 1e99 counted in
    // thousandths is far beyond 64 bits, so such values must not all end up alike. The sign of a
    // NaN does not count, but a NaN differs from 0.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("same");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("equal") << 1234.5 << 1234.5 << true;
    QTest::newRow("a thousandth apart") << 1234.5 << 1234.501 << false;
    QTest::newRow("beyond 64-bit thousandths") << 1e99 << 2e99 << false;
    QTest::newRow("beyond, equal") << 1e99 << 1e99 << true;
    QTest::newRow("beyond, of both signs") << 1e99 << -1e99 << false;
    QTest::newRow("infinities") << inf << -inf << false;
    QTest::newRow("not a number") << nan << -nan << true;
    QTest::newRow("not a number against a number") << nan << 0.0 << false;
}

// The fuzzer's digest of the records tells values apart, huge and non-finite ones too, with no
// cast out of a 64-bit integer's range (undefined behaviour, that stops a sanitised fuzz).
void TstAgpSections::recordDigest()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, same);
    AgpData first, second;
    // Both records share the first depth and differ at most in the second, so a difference between
    // the digests can come from that value alone.
    first.revestimentos.depth = {1000, a};
    second.revestimentos.depth = {1000, b};
    QCOMPARE(agpRecordDigest(first) == agpRecordDigest(second), same);
}

// Makes the main() that runs the slots of the class. As the class with Q_OBJECT is defined in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TstAgpSections)
#include "tst_agpSections.moc"
