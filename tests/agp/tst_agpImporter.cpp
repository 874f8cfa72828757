/*
 * Checks how the text of an AGP report is cut into lines and sections and read into the records of
 * AgpData. Many of the tests go through parseText(), which has an AgpImporter parse a temporary
 * file; sectionRanges() instead calls setLines() and then splitSections(), and sectionTitles()
 * asks the static title lookup alone. Warnings are often compared as whole texts, so an added,
 * missing or repeated message fails those tests too. The columns of a record stay parallel: a bad
 * field yields an empty text or a missing-value number instead of shortening its column.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "agpImporter.h"
#include "agpRecordCheck.h"

#include <memory>
#include "hangGuard.h"
#include "settingsSandbox.h"

namespace {

const QString agpDir = QStringLiteral(ZORNA_TEST_DATA "/import/agp");

// Writes text as UTF-8 to a temporary file and parses it. Without used, the importer dies with
// this call, as the file does in either case, so the returned data must not lean on them; pass an
// importer to look at its lines or file type afterwards. Returns null if the file cannot be opened
// for writing or the parse gives nothing. The error text is dropped.
std::unique_ptr<AgpData> parseText(const QString &text, QString *warnings = nullptr, AgpImporter *used = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.agp"));
    // Opened below without QIODevice::Text, so line ends reach the file exactly as given;
    // lineEnds() relies on that.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write(text.toUtf8());
    // Closing writes out what QFile still buffers; parse() opens the path anew and could otherwise
    // find a short file.
    file.close();
    AgpImporter local;
    AgpImporter &importer = used ? *used : local;
    QString errors;
    QString w;
    std::unique_ptr<AgpData> data(importer.parse(path, errors, w));
    if (warnings)
        *warnings = w;
    return data;
}

// A line of 40 hyphens, put above and below a title to make it a framed one. The frame decides
// where the section before it ends, see sectionRanges().
QString dashes()
{
    return QString(40, QLatin1Char('-'));
}

} // namespace

class TstAgpImporter : public QObject
{
    Q_OBJECT
    // The settings the code under test writes stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;

private Q_SLOTS:
    void messageOnce();
    void sectionTitles_data();
    void sectionTitles();
    void sectionRanges();
    void fileTypes_data();
    void fileTypes();
    void unreadableFile();
    void fixtureReport();
    void casingFields_data();
    void casingFields();
    void objectiveFields();
    void attributeFields();
    void historyOutlivesImporter();
    void malformedLines_data();
    void malformedLines();
    void lineEnds_data();
    void lineEnds();
};

void TstAgpImporter::messageOnce()
{
    QString messages;
    addMessageOnce(messages, QStringLiteral("A"));
    addMessageOnce(messages, QStringLiteral("A"));
    addMessageOnce(messages, QStringLiteral("B"));
    QCOMPARE(messages, QStringLiteral("A\nB\n"));
}

// Each row pairs a line with the section id it must give; -1 means that the line is no known
// title.
void TstAgpImporter::sectionTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("id");
    QTest::newRow("casings") << "REVESTIMENTOS" << 1;
    // Case, outer blanks and the width of inner blank runs must not change the id.
    QTest::newRow("lower case, indented, doubled blanks") << "   litologia   -  descricao" << 17;
    QTest::newRow("vertical lithology table") << "LITOLOGIA - *** VALORES VERTICALIZADOS ***" << 16;
    // Accents are not folded to plain letters, so Í does not count as I.
    QTest::newRow("accented") << "INDÍCIOS DE HIDROCARBONETOS" << -1;
    QTest::newRow("no parser") << "TESTES DE FORMACAO" << 8;
    QTest::newRow("long key") << "PERFIS: REGISTRO DE DADOS DE TEMPERATURA EXTRAPOLADA (C)" << 15;
    QTest::newRow("other text") << "POCO : 1" << -1;
    // Data lines that open with a title's first letter.
    QTest::newRow("a title's first letter, another second") << "  TOTAL       1200.0 (-1180.0)" << -1;
    // O opens OBJETIVOS E RESULTADOS, so looking at the first letter alone would not rule this
    // line out.
    QTest::newRow("a title's first letter, a blank second") << "  O    L    C    1234.5(-1200.3)" << -1;
    QTest::newRow("a title's letter alone") << "  L" << -1;
    // Beyond ASCII: a blank the trim takes, and a letter upper-cased to a title's.
    QTest::newRow("a blank beyond ASCII first") << QStringLiteral("\u00a0REVESTIMENTOS") << 1;
    QTest::newRow("a second letter upper-cased to ASCII") << QStringLiteral("l\u0131tolog\u0131a - descricao") << 17;
}

void TstAgpImporter::sectionTitles()
{
    QFETCH(QString, title);
    QFETCH(int, id);
    QCOMPARE(AgpImporter::sectionIdOf(title), id);
}

// Splits text handed over by setLines(), with no file involved, and checks where the sections
// begin and end by index into lines().
void TstAgpImporter::sectionRanges()
{
    AgpImporter importer;
    QString errors;
    QString warnings;
    // 0 attributes, 1-3 framed casings, 4 plain text, 5 unframed objectives title, 6 last line.
    importer.setLines(QStringList{QStringLiteral("POCO 1"), dashes(), QStringLiteral("REVESTIMENTOS"), dashes(),
                                  QStringLiteral("   \t"), QStringLiteral("X"), QStringLiteral("OBJETIVOS E RESULTADOS"),
                                  QStringLiteral("Y"), QStringLiteral("TESTEMUNHOS")}
                          .join(QLatin1Char('\n')));
    QCOMPARE(importer.lines().size(), 8); // the blank line is no report line
    importer.splitSections(errors, warnings);
    // Nine lines went in and the one of blanks is dropped, so the indexes count eight lines:
    // casings title at 2, X at 4, objectives title at 5, TESTEMUNHOS at 7.
    const QVector<AgpSectionEntry> &s = importer.sections();
    // The title on the last line is not recognised.
    QCOMPARE(s.size(), 3);
    QCOMPARE(s.at(0).sectionId, 0);
    QCOMPARE(s.at(0).lastLine, 0); // framed casings: two lines before the title
    QCOMPARE(s.at(1).sectionId, 1);
    QVERIFY(s.at(1).framed);
    QCOMPARE(s.at(1).lastLine, 4); // unframed objectives: one line before
    QCOMPARE(s.at(2).titleLine, 5);
    QVERIFY(!s.at(2).framed);
    // TESTEMUNHOS, being no title here, stays a data line of the objectives, which run to the last
    // index.
    QCOMPARE(s.at(2).lastLine, 7);

    // A report that begins with a title has no attributes entry.
    importer.setLines(QStringLiteral("REVESTIMENTOS\n---\nA 1"));
    importer.splitSections(errors, warnings);
    QCOMPARE(importer.sections().size(), 1);
    QCOMPARE(importer.sections().at(0).sectionId, 1);

    importer.setLines(QString());
    QString empty;
    importer.splitSections(errors, empty);
    QCOMPARE(empty, QStringLiteral("Arquivo AGP vazio. Não há dados a serem importados.\n"));
}

void TstAgpImporter::fileTypes_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("type");
    QTest::newRow("poco") << "  POCO 1-X" << int(AgpPoco);
    QTest::newRow("sigla") << "SIGLA : X" << int(AgpSigla);
    // Case counts for the file type, while section titles are matched in either case.
    QTest::newRow("lower case") << "poco 1" << int(AgpUnrecognised);
    // The letters a to j fill ten lines, so POCO comes one line too late to be found.
    QTest::newRow("line eleven") << "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nPOCO 1" << int(AgpUnrecognised);
}

void TstAgpImporter::fileTypes()
{
    QFETCH(QString, header);
    QFETCH(int, type);
    AgpImporter importer;
    QString warnings;
    // The casings title is followed by its closing rule and no row, yet the section must count as
    // present.
    const std::unique_ptr<AgpData> data = parseText(header + QStringLiteral("\n") + dashes() +
                                                        QStringLiteral("\nREVESTIMENTOS\n") + dashes() + QLatin1Char('\n'),
                                                    &warnings, &importer);
    QVERIFY(data);
    QCOMPARE(int(importer.fileType()), type);
    QCOMPARE(warnings.count(QStringLiteral("Tipo de arquivo AGP desconhecido.")), type == AgpUnrecognised ? 1 : 0);
    // The sections are read whatever the type.
    QVERIFY(data->present(AgpData::Revestimentos));
}

void TstAgpImporter::unreadableFile()
{
    AgpImporter importer;
    // Both texts start out filled, to show that parse() discards what they held: errors ends up
    // with the new message alone.
    QString errors = QStringLiteral("old");
    QString warnings = QStringLiteral("old");
    QVERIFY(!importer.parse(QStringLiteral("/nonexistent/x.agp"), errors, warnings));
    QCOMPARE(errors, QStringLiteral("Erro abrindo arquivo /nonexistent/x.agp"));
    QVERIFY(warnings.isEmpty());

    // A report over the size bound: the reason follows the path.
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("grande.agp"));
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(3 * 1024 * 1024, ' ')) == 3 * 1024 * 1024);
    file.close();
    QSettings().setValue(QStringLiteral("SPS_MAX_FILE_SIZE_MB"), 2);
    errors.clear();
    const std::unique_ptr<AgpData> refused(importer.parse(big, errors, warnings));
    // Removed before the checks, because a failing QVERIFY or QCOMPARE returns at once and would
    // leave the limit set for the tests that follow.
    QSettings().remove(QStringLiteral("SPS_MAX_FILE_SIZE_MB"));
    QVERIFY(!refused);
    QCOMPARE(errors, QStringLiteral("Erro abrindo arquivo %1\nO arquivo \"grande.agp\" tem 3 MB, mais que o limite de "
                                    "2 MB para arquivos de texto.")
                         .arg(QDir::toNativeSeparators(big)));
}

// Reads a whole report from disk and compares the records column by column; the same index in the
// columns of one section's record is the same report row.
void TstAgpImporter::fixtureReport()
{
    AgpImporter importer;
    QString errors;
    QString warnings;
    const std::unique_ptr<AgpData> data(importer.parse(agpDir + QStringLiteral("/poco_casings_objectives.agp"), errors,
                                                       warnings));
    QVERIFY(data);
    QVERIFY(errors.isEmpty());
    QCOMPARE(int(importer.fileType()), int(AgpPoco));
    QVERIFY(data->present(AgpData::Revestimentos));
    QVERIFY(data->present(AgpData::Objetivos));
    QVERIFY(!data->present(AgpData::Perdas));

    const AgpRevestimentosRecord &c = data->revestimentos;
    QCOMPARE(c.type, (QVector<QString>{"CONDUTOR", "SUPERFICIE", "INTERMEDIARIO", "PRODUCAO"}));
    QCOMPARE(c.depth, (QVector<double>{30, 350.5, 1200, 2500}));
    QCOMPARE(c.depthSecondNegated, (QVector<double>{-12, -330.5, -1180, -2480}));
    QCOMPARE(c.diameter, (QVector<double>{30, 20, 13.375, 9.625}));
    // The last casing has no recovery text and gives an empty one, so the column keeps four
    // entries.
    QCOMPARE(c.recoveryIndex, (QVector<QString>{"BOM", "BOM", "REGULAR", ""}));

    const AgpObjetivosRecord &o = data->objetivos;
    QCOMPARE(o.sequence, (QVector<int>{1, 2, 3}));
    // Codes are kept as doubles and use the missing value -99999.25, while the whole-number
    // sequence uses -99999; objectiveFields() shows both.
    QCOMPARE(o.code, (QVector<double>{12345, 124, 125}));
    QCOMPARE(o.unitName, (QVector<QString>{"FM.TESTE", "FM.OUTRA", "MB.CIMAS"}));
    QCOMPARE(o.initialStatus, (QVector<QString>{"PRINCIPAL", "SECUNDARIO", "PRINCIPAL"}));
    QCOMPARE(o.result, (QVector<QString>{"ATINGIDO", "NAO ATINGIDO", "SEM RESULTADO"}));

    const AgpAtributosRecord &a = data->atributos;
    QCOMPARE(a.leftNames, (QVector<QString>{"POCO", "CAMPO", "INICIO"}));
    QCOMPARE(a.leftValues, (QVector<QString>{"1-TST-0001-BA", "CAMPO DE TESTE", "02/01/1990"}));
    QCOMPARE(a.rightNames, (QVector<QString>{"SONDA", "BACIA", "TERMINO"}));
    QCOMPARE(a.rightValues, (QVector<QString>{"SC-12", "RECONCAVO", "04/03/1990"}));
    // The title line itself splits into one part; a three-part entry has no name.
    QCOMPARE(a.historyNames, (QVector<QString>{"", "PIONEIRO", ""}));
    QCOMPARE(a.historyValues.at(1), QStringLiteral(" 02/01/1990  1A  INICIAL"));
    // Three parts are too many for a name and a value, so the whole line becomes the value.
    QCOMPARE(a.historyValues.at(2), QStringLiteral("EXTENSAO - 05/06/1991 - RECLASSIFICADO"));
    QCOMPARE(warnings, QStringLiteral("Dado inesperado para Histórico da Reclassificação de Atributos.\n"));
    // The records outlive the importer and its text.
    QCOMPARE(agpBorrowedColumn(*data), QString());
}

void TstAgpImporter::casingFields_data()
{
    // Data lines of one casings section; each gives one row.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("warning");
    QTest::newRow("blank type") << QStringList{"            100.0(   90.0)       20   BOM"} << "" << 100.0 << 20.0 << "";
    // 20.5 is refused as a diameter: the row stays, with the missing value -99999.25 in that field
    // and its depth intact.
    QTest::newRow("decimal diameter") << QStringList{"CONDUTOR    100.0(   90.0)     20.5   BOM"} << "CONDUTOR"
                                      << 100.0 << -99999.25 << "Dado inesperado para Diametro em Revestimentos.\n";
    // A division by zero must not reach the column as infinity; the field is taken as missing
    // instead.
    QTest::newRow("zero denominator") << QStringList{"CONDUTOR    100.0(   90.0)    9 5/0   BOM"} << "CONDUTOR"
                                      << 100.0 << -99999.25 << "Dado inesperado para Diametro em Revestimentos.\n";
    QTest::newRow("digit in the recovery") << QStringList{"CONDUTOR    100.0(   90.0)       20   BOM 2"}
                                           << "CONDUTOR" << 100.0 << 20.0
                                           << "Dado inesperado para Indice de Recuperação em Revestimentos.\n";
}

void TstAgpImporter::casingFields()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, type);
    QFETCH(double, depth);
    QFETCH(double, diameter);
    QFETCH(QString, warning);
    QString warnings;
    // POCO 1 makes the file type known. Without it the warning about an unknown type would join
    // the text compared at the end.
    const std::unique_ptr<AgpData> data = parseText(QStringLiteral("POCO 1\n") + dashes() + QStringLiteral("\nREVESTIMENTOS\n") +
                                                        dashes() + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                                                    &warnings);
    QVERIFY(data);
    const AgpRevestimentosRecord &c = data->revestimentos;
    QCOMPARE(c.type.size(), 1);
    QCOMPARE(c.type.at(0), type);
    QCOMPARE(c.depth.at(0), depth);
    QCOMPARE(c.diameter.at(0), diameter);
    QCOMPARE(warnings, warning);
}

// Reads three lines of one section: the first has digits in its result, the second has a number
// and nothing more, the third is sound. Three rows must come out.
void TstAgpImporter::objectiveFields()
{
    QString warnings;
    const std::unique_ptr<AgpData> data = parseText(
        QStringLiteral("POCO 1\n") + dashes() + QStringLiteral("\nOBJETIVOS E RESULTADOS\n") + dashes() +
            QStringLiteral("\n    1    123     FM.TESTE  PRINCIPAL  ATINGIDO EM 1990\n    7\n    8    124     "
                           "FM.OUTRA  PRINCIPAL  ATINGIDO\n"),
        &warnings);
    QVERIFY(data);
    const AgpObjetivosRecord &o = data->objetivos;
    // The line with 7 alone is unexpected as a whole, so even its number is given up: -99999 for
    // the sequence, not 7.
    QCOMPARE(o.sequence, (QVector<int>{1, -99999, 8}));
    QCOMPARE(o.code, (QVector<double>{123, -99999.25, 124}));
    QCOMPARE(o.result, (QVector<QString>{"", "", "ATINGIDO"}));
    QCOMPARE(warnings, QStringLiteral("Dado inesperado para Resultado do Objetivo em Objetivos e Resultados.\n"
                                      "Linha inesperada em Objetivos e Resultados.\n"));
}

void TstAgpImporter::attributeFields()
{
    QString warnings;
    // A value that holds a colon: learned again once, then the message and empty texts; the split
    // column stays, so the page-break line "1" after it is skipped.
    const std::unique_ptr<AgpData> data = parseText(QStringLiteral("POCO 1\n"
                                                                   "CAMPO   : X                       BACIA   : Y\n"
                                                                   "HORA    : 10:30                   SONDA   : S\n"
                                                                   "   1\n"
                                                                   "POCO    : P                       UF      : BA\n") +
                                                        dashes() + QStringLiteral("\nREVESTIMENTOS\n") + dashes() +
                                                        QLatin1Char('\n'),
                                                    &warnings);
    QVERIFY(data);
    const AgpAtributosRecord &a = data->atributos;
    // The opening POCO 1 and the page-break 1 give no entry, which leaves three: the CAMPO, HORA
    // and POCO lines.
    QCOMPARE(a.leftNames, (QVector<QString>{"CAMPO", "", "POCO"}));
    QCOMPARE(a.leftValues, (QVector<QString>{"X", "", "P"}));
    // In the HORA line the left half alone is lost; SONDA and S on the right are still read.
    QCOMPARE(a.rightNames, (QVector<QString>{"BACIA", "SONDA", "UF"}));
    QCOMPARE(a.rightValues, (QVector<QString>{"Y", "S", "BA"}));
    QCOMPARE(warnings, QStringLiteral("Dado inesperado para Atributos.\n"));
}

// A history line without blanks at its ends is kept whole: as a text of its own, which the
// records keep after the importer and its text are gone.
void TstAgpImporter::historyOutlivesImporter()
{
    // No importer is passed, so the one inside parseText() is gone before the records are looked
    // at.
    const std::unique_ptr<AgpData> data = parseText(QStringLiteral("POCO 1\n"
                                                                   "CAMPO   : X                       BACIA   : Y\n"
                                                                   "HISTORICO DA RECLASSIFICACAO -\n"
                                                                   "EXTENSAO - 05/06/1991 - RECLASSIFICADO\n"));
    QVERIFY(data);
    QCOMPARE(agpBorrowedColumn(*data), QString());
    QCOMPARE(data->atributos.historyValues, (QVector<QString>{"", "EXTENSAO - 05/06/1991 - RECLASSIFICADO"}));
}

void TstAgpImporter::malformedLines_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("line");
    // The empty last entry stands for no section title, which puts the lines among the attributes.
    const QStringList sections{QStringLiteral("REVESTIMENTOS"),
                               QStringLiteral("OBJETIVOS E RESULTADOS"),
                               QStringLiteral("INDICIOS DE HIDROCARBONETOS"),
                               QStringLiteral("UNID.VERTICALIZADAS"),
                               QStringLiteral("LITOLOGIA - DESCRICAO"),
                               QStringLiteral("INTERVALOS TAMPONEADOS"),
                               QStringLiteral("TESTEMUNHOS"),
                               QStringLiteral("PERFIS: DADOS DE REFERENCIA SISMICA"),
                               QStringLiteral("PERDAS DE CIRCULACAO"),
                               QStringLiteral("PERFIS: REGISTRO DE DADOS DE TEMPERATURA EXTRAPOLADA"),
                               QString()};
    // Short texts, stray or unbalanced brackets, colons and slashes, and near-miss data rows. The
    // texts of thousands of characters show up scans whose time grows with the square of the
    // length.
    const QStringList lines{QStringLiteral("x"),
                            QStringLiteral("7"),
                            QStringLiteral("1234567890"),
                            QStringLiteral("("),
                            QStringLiteral(")"),
                            QStringLiteral("\t\t1\t("),
                            QStringLiteral(":"),
                            QStringLiteral("a : b : c : d"),
                            QStringLiteral("9 9/9/9 ((( )))"),
                            QString(10000, QLatin1Char('9')),
                            QString(10000, QLatin1Char(' ')) + QStringLiteral("x"),
                            QStringLiteral("HISTORICO DA RECLASSIFICACAO - - - - -"),
                            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                            QStringLiteral("  O L C 1.0(2.0) 3.0(4.0) S / 5 TOTAL/AMARELO/CLARO  I/ 0 0"),
                            QStringLiteral("////////"),
                            QStringLiteral("  1.0(  2.0(  3.0)  4.0)  METAMOR.NAO  MUITO  MEDIO  MUITO"),
                            QStringLiteral("  1.0(-2.0)  A  MISTA  B  1/2/3/4"),
                            QStringLiteral("  1.0(-2.0)  3.0(-4.0)  A 1 B 2 C 3"),
                            QStringLiteral("-a-b/c-d(e)f.g"),
                            QStringLiteral("CIMENTO 2 3 4"),
                            QString(3000, QLatin1Char('(')) + QString(3000, QLatin1Char('/'))};
    // Every line is tried in every section, 11 * 21 = 231 rows. Twelve characters of the title are
    // enough to keep the row names apart, as in PERFIS: DADO and PERFIS: REGI.
    for (const QString &s : sections) {
        for (int i = 0; i < lines.size(); ++i)
            QTest::addRow("%s %d", s.isEmpty() ? "attributes" : qPrintable(s.left(12)), i) << s << lines.at(i);
    }
}

// Every parser ends quickly on a malformed line and gives one element per column and line.
void TstAgpImporter::malformedLines()
{
    QFETCH(QString, section);
    QFETCH(QString, line);
    QString text = QStringLiteral("POCO 1\n");
    if (!section.isEmpty())
        text += dashes() + QLatin1Char('\n') + section + QLatin1Char('\n') + dashes() + QLatin1Char('\n');
    // Three lines of the fault and a sound one after it.
    text += line + QLatin1Char('\n') + line + QLatin1Char('\n') + line +
            QStringLiteral("\nCONDUTOR    100.0(   90.0)       20   BOM\n");
    QElapsedTimer timer;
    timer.start();
    QString warnings;
    const std::unique_ptr<AgpData> data = parseText(text, &warnings);
    QVERIFY(timer.elapsed() < kTstHangGuardMs);
    QVERIFY(data);
    QCOMPARE(agpUnequalColumns(*data), QString());
    // No message twice.
    const QStringList messages = warnings.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The set folds equal messages into one, so the sizes agree if and only if none is repeated.
    // The fault stands in three lines to provoke such a repeat.
    QCOMPARE(QSet<QString>(messages.begin(), messages.end()).size(), messages.size());
}

void TstAgpImporter::lineEnds_data()
{
    // The line ends, taken in turn from line to line.
    QTest::addColumn<QStringList>("ends");
    QTest::newRow("LF") << QStringList{QStringLiteral("\n")};
    QTest::newRow("CRLF") << QStringList{QStringLiteral("\r\n")};
    QTest::newRow("CR") << QStringList{QStringLiteral("\r")};
    // Line i takes end i % 3, so the three kinds follow one another inside one file. A CR before
    // an empty line ended by LF reads as one CRLF, which changes nothing because blank lines are
    // not kept.
    QTest::newRow("mixed") << QStringList{QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")};
}

// A report reads into the same lines and records whichever line ends it was written with.
void TstAgpImporter::lineEnds()
{
    QFETCH(QStringList, ends);
    QFile fixture(agpDir + QStringLiteral("/poco_all_sections.agp"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Read without QIODevice::Text and decoded as Latin-1, one character per byte, so bytes above
    // ASCII cannot fail to decode; parseText() then writes them as UTF-8.
    const QStringList lines = QString::fromLatin1(fixture.readAll()).split(QLatin1Char('\n'));
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += lines.at(i) + ends.at(i % ends.size());

    AgpImporter expectedImporter;
    QString expectedWarnings;
    const std::unique_ptr<AgpData> expected = parseText(lines.join(QLatin1Char('\n')), &expectedWarnings,
                                                        &expectedImporter);
    QVERIFY(expected);
    // Guards against a fixture or parse that yields little: two nearly empty results would agree
    // as well.
    QVERIFY(expected->present(AgpData::Litologia));
    AgpImporter importer;
    QString warnings;
    const std::unique_ptr<AgpData> data = parseText(text, &warnings, &importer);
    QVERIFY(data);
    QCOMPARE(importer.lines(), expectedImporter.lines());
    QCOMPARE(int(importer.fileType()), int(AgpPoco));
    QCOMPARE(warnings, expectedWarnings);
    QCOMPARE(agpRecordDigest(*data), agpRecordDigest(*expected));
}

QTEST_GUILESS_MAIN(TstAgpImporter)
#include "tst_agpImporter.moc"
