/*
 * Checks how a text file, split at separators or at fixed columns, becomes typed columns with a
 * depth index. A test reads a small text into SpsTextFileReader, most often through readerOf(),
 * then sets types, index and nulls on the columns found, or lets the reader propose them.
 * convertContentFields() gives an SpsConvertedContent, whose status, message and values are
 * compared. A failed conversion has no fields, a warning keeps them, and rows without a depth go
 * before the index order is judged. A few tests call the content class, the depth rule or the
 * number and date functions directly.
 */
#include <QTest>

#include "depthlessRowsFixture.h"
#include "spsConvertedContent.h"
#include "spsDateTimeText.h"
#include "spsDepthlessRows.h"
#include "spsNumberText.h"
#include "spsTextFileReader.h"

#include <algorithm>
#include <cmath>

namespace {

// A ';'-separated file with its names line, read (with the text qualifier given).
SpsTextFileReader readerOf(const QString &text, QChar qualifier = QChar())
{
    SpsTextFileReader reader;
    // The name given here comes back in the messages, which is why the expected texts say
    // "poco.csv".
    reader.setFileText(text, QStringLiteral("poco.csv"));
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(';'));
    reader.setTextQualifier(qualifier);
    reader.setNamesInFirstLine(true);
    // The separators, qualifier and names line have to be set before this call, because it is the
    // read that splits the lines; field settings come after it, on the columns found.
    reader.readFile();
    return reader;
}

// Gives both ends of every interval, as in "100/200 200/300", so an index can be compared as one
// string.
QString starts(const SpsConvertedField &field)
{
    QStringList list;
    for (const SpsConvertedField::Interval &i : field.intervalValues())
        list << QString::number(i.first) + QLatin1Char('/') + QString::number(i.second);
    return list.join(QLatin1Char(' '));
}

// Builds an index column without a reader. A single depth is stored as an interval with equal
// ends, as {1, 1}.
SpsConvertedField indexField(const QString &name, const QList<SpsConvertedField::Interval> &values)
{
    SpsConvertedField field(SpsFieldMetadata(name, false, true, SpsFieldNumber, QString(), QString()));
    for (const SpsConvertedField::Interval &v : values)
        field.appendInterval(v.first, v.second);
    return field;
}

} // namespace

class TstSpsConversion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot ending in _data first and then its namesake once for each row.
    void typeProposal();
    void indexProposal();
    void metadataCheck_data();
    void metadataCheck();
    void intervals_data();
    void intervals();
    void conversionWarnings();
    void quotedEmptyCells();
    void fatalErrors_data();
    void fatalErrors();
    void twoIndexColumnsJoin();
    void indexOrder_data();
    void indexOrder();
    void depthlessRows_data();
    void depthlessRows();
    void depthlessEdges_data();
    void depthlessEdges();
    void depthlessRuns_data();
    void depthlessRuns();
    void badCellsOfRowsLeftOut();
    void intervalsWithoutDepth();
    void contentRules();
    void asciiAndOtherLinesAgree_data();
    void asciiAndOtherLinesAgree();
    void numbersAtLineEnds_data();
    void numbersAtLineEnds();
    void blankLinesInAnIndexedFile();
    void twoDigitYears_data();
    void twoDigitYears();
    void repeatedTexts_data();
    void repeatedTexts();
};

// The reader has one pair of separators for the whole file, and the first column whose sample
// tells decimal from thousands fixes it for the columns that follow. In the first text that is B:
// 1,5 makes the comma decimal and the point thousands, so C's 1.234 reads as 1234.
void TstSpsConversion::typeProposal()
{
    SpsTextFileReader reader = readerOf(QStringLiteral("A;B;C;D;E;F\n"
                                                       ";1,5;1.234;2016-10-07;07/10/16;x\n"
                                                       "7;;;;;\n"));
    reader.suggestColumnType();
    const QList<SpsFieldMetadata> &f = reader.fieldMetadata();
    // A's sample is the first non-empty one, in the second row; 123-like samples fix nothing.
    QCOMPARE(f.at(0).type, int(SpsFieldNumber));
    QCOMPARE(f.at(1).type, int(SpsFieldNumber));
    QCOMPARE(reader.decimalSeparator(), QChar(QLatin1Char(',')));
    QCOMPARE(reader.thousandsSeparator(), QChar(QLatin1Char('.')));
    QCOMPARE(f.at(2).type, int(SpsFieldNumber)); // 1.234 read with the fixed pair: 1234
    QCOMPARE(f.at(3).type, int(SpsFieldText));
    QCOMPARE(f.at(4).type, int(SpsFieldDateTime));
    QCOMPARE(f.at(4).dateTimeMask, QStringLiteral("dd/MM/yy"));
    QCOMPARE(f.at(5).type, int(SpsFieldText));

    // Here the sample decides the other way: 1,234 has three digits after the comma, so the comma
    // is taken as thousands and the point as decimal.
    SpsTextFileReader first = readerOf(QStringLiteral("A;B\n1,234;1,5\n"));
    first.suggestColumnType();
    QCOMPARE(first.decimalSeparator(), QChar(QLatin1Char('.')));
    QCOMPARE(first.thousandsSeparator(), QChar(QLatin1Char(',')));
    // 1,5 does not read with the fixed pair: the column keeps its type.
    QCOMPARE(first.fieldMetadata().at(1).type, int(SpsFieldText));
}

// Names are matched without regard to case or outer blanks, so " Depth " finds DEPTH. TXT is in
// the list too but stays unmarked because its column is text, so the types must be proposed before
// the index.
void TstSpsConversion::indexProposal()
{
    SpsTextFileReader reader = readerOf(QStringLiteral("DEPTH;GR;DEPTH2;TXT\n1;2;3;a\n"));
    reader.setIndexNames({QStringLiteral(" Depth "), QStringLiteral("depth2"), QStringLiteral("txt")});
    reader.suggestColumnType();
    // Marked by hand to show that a proposal starts afresh: GR is not in the list and loses its
    // mark.
    reader.setFieldIndex(1, true);
    reader.suggestIndex();
    QList<bool> marked;
    for (const SpsFieldMetadata &f : reader.fieldMetadata())
        marked << f.isIndex;
    QCOMPARE(marked, (QList<bool>{true, false, true, false}));
    // With an index separator one column holds both ends of the interval, so only the first match,
    // DEPTH, stays marked.
    reader.setIndexSeparator(QLatin1Char('-'));
    reader.suggestIndex();
    marked.clear();
    for (const SpsFieldMetadata &f : reader.fieldMetadata())
        marked << f.isIndex;
    QCOMPARE(marked, (QList<bool>{true, false, false, false}));
}

void TstSpsConversion::metadataCheck_data()
{
    // Per column: i index, n number, t text, x ignored, e empty name.
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("warning");
    const QString noIndex = QStringLiteral("Nenhuma coluna foi selecionada para representar o índice.");
    QTest::newRow("one index") << "in t" << "" << true << "" << "";
    QTest::newRow("two indexes") << "in in t" << "" << true << "" << "";
    // A missing index is only a warning: the check still passes.
    QTest::newRow("no index") << "n t" << "" << true << "" << noIndex;
    QTest::newRow("empty name") << "in e" << "" << false
                                << "Defina um nome para todas colunas antes de iniciar a importação." << "";
    QTest::newRow("empty name ignored") << "in xe" << "" << true << "" << "";
    QTest::newRow("text index") << "it" << "" << false
                                << "As colunas que representam índices devem possuir tipo numérico." << "";
    QTest::newRow("three indexes") << "in in in" << "" << false << "No máximo 2 colunas podem representar o índice."
                                   << "";
    QTest::newRow("two with a separator")
        << "in in" << "-" << false
        << "Foi selecionado um carácter separador de índices.\nNeste caso, no máximo 1 coluna pode representar o "
           "índice."
        << "";
    // Ignored columns count for no rule: of three number indexes one is left, which is what a
    // separator allows.
    QTest::newRow("ignored indexes") << "xin xin in" << "-" << true << "" << "";
}

void TstSpsConversion::metadataCheck()
{
    QFETCH(QString, columns);
    QFETCH(QString, separator);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, warning);
    const QStringList specs = columns.split(QLatin1Char(' '));
    // One column per spec, all named "c": "in in t" gives the names line c;c;c. The names line
    // alone makes the columns, as the row below it has a single cell.
    SpsTextFileReader reader = readerOf(QStringList(specs.size(), QStringLiteral("c")).join(QLatin1Char(';')) +
                                        QStringLiteral("\n1\n"));
    for (int i = 0; i < specs.size(); ++i) {
        const QString &s = specs.at(i);
        reader.setFieldIgnored(i, s.contains(QLatin1Char('x')));
        reader.setFieldIndex(i, s.contains(QLatin1Char('i')));
        reader.setFieldType(i, s.contains(QLatin1Char('n')) ? SpsFieldNumber : SpsFieldText);
        // Two blanks, not an empty string: a name of blanks counts as empty.
        if (s.contains(QLatin1Char('e')))
            reader.setFieldName(i, QStringLiteral("  "));
    }
    if (!separator.isEmpty())
        reader.setIndexSeparator(separator.at(0));
    // A marker text, so the test can tell a message left alone from one set to empty: the check
    // writes only what it has to say.
    QString e = QStringLiteral("untouched");
    QString w = QStringLiteral("untouched");
    QCOMPARE(reader.validateFieldMetadata(&e, &w), ok);
    QCOMPARE(e, error.isEmpty() ? QStringLiteral("untouched") : error);
    QCOMPARE(w, warning.isEmpty() ? QStringLiteral("untouched") : warning);
}

// A lone number is taken for both ends, and of three numbers the first two count; both give status
// 1, a warning, and the row is kept.
void TstSpsConversion::intervals_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("status");
    QTest::newRow("pairs") << "100-200|200-300" << "100/200 200/300" << 0;
    QTest::newRow("one number") << "100|200-300" << "100/100 200/300" << 1;
    QTest::newRow("three numbers") << "100-200-300|300-400" << "100/200 300/400" << 1;
    // A '-' opening the field or following the separator is a sign.
    QTest::newRow("signs") << "-5-10|-3--1" << "-5/10 -3/-1" << 0;
}

void TstSpsConversion::intervals()
{
    QFETCH(QString, values);
    QFETCH(QString, expected);
    QFETCH(int, status);
    SpsTextFileReader reader = readerOf(QStringLiteral("PROF\n") + values.split(QLatin1Char('|')).join(QLatin1Char('\n')));
    reader.setIndexSeparator(QLatin1Char('-'));
    reader.setFieldIndex(0, true);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), status);
    QVERIFY(content.intervalIndex());
    QCOMPARE(content.fields().size(), 1);
    // No type was set by the test: the index separator and the index mark are enough to make the
    // column numeric.
    QCOMPARE(content.fields().at(0).type, int(SpsFieldNumber));
    QCOMPARE(starts(content.fields().at(0)), expected);
    if (status == 1)
        QVERIFY(content.message().contains(QStringLiteral("linha \"2\", valor \"")));
}

// Follows what each kind of bad cell becomes. In GR, abc and the empty cell both turn into -1, but
// only abc is counted; in DATA, xx gives an invalid date; the empty NOME becomes NA. Empty cells
// outside the index add no warning.
void TstSpsConversion::conversionWarnings()
{
    SpsTextFileReader reader = readerOf(QStringLiteral("PROF;GR;DATA;NOME\n"
                                                       "10;abc;07/10/16;\n"
                                                       "30;5;xx;B\n"
                                                       "20;;;C\n"
                                                       "40;x;;D\n"));
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    reader.setFieldType(1, SpsFieldNumber);
    reader.setFieldType(2, SpsFieldDateTime);
    reader.setFieldDateTimeMask(2, QStringLiteral("dd/MM/yy"));
    reader.setTextNullValue(QStringLiteral("NA"));
    reader.setNumberNullValue(-1);
    // Rows are counted from 0 below the names, so this is 40;x;;D. Its x would have made the count
    // of GR 2 instead of 1.
    reader.setRowRemoved(3, true);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Warnings));
    QCOMPARE(content.rowCount(), 3);
    QCOMPARE(content.fields().at(1).numberValues(), (QVector<double>{-1, 5, -1}));
    QCOMPARE(content.fields().at(2).dateTimeValues().at(0).date(), QDate(2016, 10, 7));
    QVERIFY(!content.fields().at(2).dateTimeValues().at(1).isValid());
    QCOMPARE(content.fields().at(3).textValues(), (QVector<QString>{QStringLiteral("NA"), QStringLiteral("B"),
                                                                    QStringLiteral("C")}));
    QCOMPARE(content.indexOrder(), int(SpsConvertedContent::Unordered));
    // The rows stay in file order; this lists the positions to take them in. Depths 10, 30, 20
    // give 0, 2, 1.
    QCOMPARE(content.sortOrder(), (QVector<int>{0, 2, 1}));
    QCOMPARE(content.message(),
             QStringLiteral("Não foi possível converter para dado numérico \"1\" valor(es) encontrado(s) na coluna "
                            "\"GR\",\nutilizando o separador decimal \".\" e o separador de milhar \"\".\nExemplo: "
                            "linha \"2\", valor \"abc\".\nO valor nulo numérico foi usado neste(s) caso(s).\n\n"
                            "Não foi possível converter para data/hora \"1\" valor(es) encontrado(s) na coluna "
                            "\"DATA\".\nExemplo: linha \"3\", valor \"xx\", utilizando a máscara \"dd/MM/yy\".\nUma "
                            "data/hora inválida foi usada neste(s) caso(s).\n\n"
                            "O índice original não está ordenado de forma crescente e nem decrescente. Será "
                            "realizada a sua ordenação.\n\n"));
    // The reader is left as it was: a second conversion gives the same.
    QCOMPARE(reader.convertContentFields().message(), content.message());
}

// Every cell quoted, as Python's csv module (QUOTE_ALL) and spreadsheets write them: an empty
// cell is empty, its number the null value without a warning.
void TstSpsConversion::quotedEmptyCells()
{
    // Set up by hand because readerOf() splits at semicolons and this text uses commas.
    SpsTextFileReader reader;
    reader.setFileText(QStringLiteral("\"depth\",\"text\",\"number\"\n\"1\",\"a\",\"-999.25\"\n\"2\",\"\",\"\"\n"),
                       QStringLiteral("todas.csv"));
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(','));
    reader.setTextQualifier(QLatin1Char('"'));
    reader.setNamesInFirstLine(true);
    QVERIFY(reader.readFile());
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    reader.setFieldType(2, SpsFieldNumber);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.message(), QString());
    QCOMPARE(content.fields().at(1).textValues(), (QVector<QString>{QStringLiteral("a"), QString()}));
    // The null value was not set, so it is the default -999.25: the first value was written in the
    // file, the second stands for the empty cell.
    QCOMPARE(content.fields().at(2).numberValues(), (QVector<double>{-999.25, -999.25}));
}

void TstSpsConversion::fatalErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("message");
    // Messages name the file line: the seventh row stands on line 8, after the names line.
    QTest::newRow("empty index field, seventh row")
        << "P;V\n1;a\n2;a\n3;a\n4;a\n5;a\n6;a\n;a\n8;a" << ""
        << "Foi encontrado campo vazio na coluna de índices \"P\", linha \"8\".\nImpossível prosseguir com a "
           "importação do arquivo \"poco.csv\".";
    QTest::newRow("no number") << "P;V\n1;a\nx;a" << ""
                               << "Não foi encontrado dado numérico na coluna de índices \"P\", linha \"3\".\nValor: "
                                  "\"x\". Impossível prosseguir com a importação do arquivo \"poco.csv\".";
    // A lone '-' is a sign with no number after it, so there is not even one end to take; a single
    // number would only have warned.
    QTest::newRow("interval without a number")
        << "P;V\n1-2;a\n-;a" << "-"
        << "É esperado um intervalo numérico na coluna de índices \"P\", com o separador \"-\".\nErro: linha \"3\", "
           "valor \"-\". Impossível prosseguir com a importação do arquivo \"poco.csv\".";
    // Equal ends pass, as the message says; 20 to 15 does not.
    QTest::newRow("backwards interval") << "P;V\n10-20;a\n20-15;b" << "-"
                                        << "O primeiro valor de cada entrada do índice composto deve ser menor ou "
                                           "igual ao valor final.\nErro encontrado na linha 3. Valor inicial: 20. "
                                           "valor final: 15";
}

void TstSpsConversion::fatalErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, message);
    SpsTextFileReader reader = readerOf(text);
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    // V holds letters but is typed as a number, so its cells cannot be converted either. The
    // expected message has no word of it: an index error stands alone.
    reader.setFieldType(1, SpsFieldNumber);
    if (!separator.isEmpty())
        reader.setIndexSeparator(separator.at(0));
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Error));
    QCOMPARE(content.message(), message);
    // An error leaves no partly converted columns behind.
    QVERIFY(content.fields().isEmpty());
}

// Two index columns become one interval column, named after the first, so TOPO, BASE and V give
// two fields. Their rows pair up: 10 and 20, then 20 and 35.
void TstSpsConversion::twoIndexColumnsJoin()
{
    SpsTextFileReader reader = readerOf(QStringLiteral("TOPO;BASE;V\n10;20;1\n20;35;2\n"));
    for (int i = 0; i < 3; ++i)
        reader.setFieldType(i, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    reader.setFieldIndex(1, true);
    SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), 0);
    QVERIFY(content.intervalIndex());
    QCOMPARE(content.fields().size(), 2);
    QCOMPARE(content.fields().at(0).name, QStringLiteral("TOPO"));
    QCOMPARE(starts(content.fields().at(0)), QStringLiteral("10/20 20/35"));
    QCOMPARE(content.rowCount(), 2);

    // Swapped ends: the first row now runs backwards.
    reader.setSwapIntervalEnds(true);
    content = reader.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Error));
    QVERIFY(content.message().contains(QStringLiteral("linha 2. Valor inicial: 20. valor final: 10")));

    // A removed row is skipped by every column; the message names the file line.
    SpsTextFileReader removed = readerOf(QStringLiteral("P;V\n1;a\n;a\nx;a\n"));
    removed.setFieldType(0, SpsFieldNumber);
    removed.setFieldIndex(0, true);
    removed.setRowRemoved(1, true);
    QVERIFY(removed.convertContentFields().message().contains(QStringLiteral("linha \"4\"")));
}

// The expected sort lists row positions from the smallest depth up: 3, 1, 2 gives 1, 2, 0. Equal
// depths keep their file order, so 2, 1, 2, 1 gives 1, 3, 0, 2. A constant or falling index needs
// no sort, and its list is empty; a constant one counts as ascending.
void TstSpsConversion::indexOrder_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("order");
    QTest::addColumn<QVector<int>>("sort");
    QTest::newRow("unordered") << QList<double>{3, 1, 2} << 2 << QVector<int>{1, 2, 0};
    QTest::newRow("constant") << QList<double>{5, 5, 5} << 0 << QVector<int>{};
    QTest::newRow("descending") << QList<double>{9, 7, 7, 1} << 1 << QVector<int>{};
    QTest::newRow("stable ties") << QList<double>{2, 1, 2, 1} << 2 << QVector<int>{1, 3, 0, 2};
}

void TstSpsConversion::indexOrder()
{
    QFETCH(QList<double>, values);
    QFETCH(int, order);
    QFETCH(QVector<int>, sort);
    QList<SpsConvertedField::Interval> intervals;
    // Single depths as intervals with equal ends, the form the content class keeps.
    for (const double v : values)
        intervals << SpsConvertedField::Interval(v, v);
    SpsConvertedContent content(QStringLiteral("f"));
    QVERIFY(content.addField(indexField(QStringLiteral("P"), intervals)));
    QString warnings;
    // Swap asked with single numbers: nothing is swapped, nothing is checked.
    QVERIFY(content.checkIndex(true, &warnings));
    QCOMPARE(content.indexOrder(), order);
    QCOMPARE(content.sortOrder(), sort);
    // Only the unordered index, 2, is worth a warning, and even then checkIndex() returned true.
    QCOMPARE(warnings.isEmpty(), order != 2);
    QCOMPARE(content.rowCount(), int(values.size()));
}

// Makes the type storable in a QVariant, which test rows need. The macro has to stand at global
// scope, outside the class.
Q_DECLARE_METATYPE(DepthlessShape)

void TstSpsConversion::depthlessRows_data()
{
    QTest::addColumn<DepthlessShape>("shape");
    QTest::addColumn<QString>("written"); // the depth-less row's depth
    QTest::addColumn<double>("null");
    // Each shape runs with two nulls, so the rule has to follow the null it is given and not one
    // fixed number. The name goes in through "%s" so that a percent sign in it is not read as a
    // format.
    for (const DepthlessShape &shape : depthlessShapes()) {
        QTest::addRow("%s", qPrintable(shape.name())) << shape << "-999.25" << -999.25;
        QTest::addRow("%s, null -9999", qPrintable(shape.name())) << shape << "-9999" << -9999.0;
    }
    QTest::addRow("NaN depth") << DepthlessShape{false, DepthlessShape::Middle} << "NaN" << -999.25;
}

// A depth that is the null (or NaN) has no depth: the row is left out before the order is
// checked, so the index keeps the file's order, and the message says so once.
void TstSpsConversion::depthlessRows()
{
    QFETCH(DepthlessShape, shape);
    QFETCH(QString, written);
    QFETCH(double, null);
    SpsTextFileReader reader = readerOf(depthlessDelimited(shape, written));
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    reader.setFieldType(1, SpsFieldNumber);
    reader.setNumberNullValue(null);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Ok)); // told, the file stays ready to import
    QCOMPARE(content.rowCount(), 4);
    // A null depth left in the middle would have made the index unordered and asked for a sort.
    QCOMPARE(content.indexOrder(), shape.upward ? int(SpsConvertedContent::Descending)
                                                : int(SpsConvertedContent::Ascending));
    QVERIFY(content.sortOrder().isEmpty());
    QCOMPARE(content.message(), QStringLiteral("1 linha(s) sem profundidade em poco.csv não foram importadas.\n\n"));
    QVector<double> depths;
    for (const SpsConvertedField::Interval &v : content.fields().at(0).intervalValues())
        depths << v.first;
    QVector<double> gr = content.fields().at(1).numberValues();
    // A log written upwards has the same rows in falling order; turning both columns round lets
    // one expected list serve both directions.
    if (shape.upward) {
        std::reverse(depths.begin(), depths.end());
        std::reverse(gr.begin(), gr.end());
    }
    QCOMPARE(depths, depthlessExpectedDepths());
    QCOMPARE(gr, depthlessExpectedGr());
}

Q_DECLARE_METATYPE(DepthlessEdge)

void TstSpsConversion::depthlessEdges_data()
{
    QTest::addColumn<DepthlessEdge>("edge");
    for (const DepthlessEdge &edge : depthlessEdgeCases(false))
        QTest::addRow("%s", qPrintable(edge.name)) << edge;
}

// The index column shares the values' null: where no row has a depth the column becomes a
// curve of numbers (a sequential index) and every row is kept; a null that is plainly a depth
// of the index (a log from the surface, its null 0) is a depth.
void TstSpsConversion::depthlessEdges()
{
    QFETCH(DepthlessEdge, edge);
    SpsTextFileReader reader = readerOf(depthlessDelimitedRows(edge.depthTexts(), edge.gr()));
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    reader.setFieldType(1, SpsFieldNumber);
    reader.setNumberNullValue(edge.null);
    const SpsConvertedContent content = reader.convertContentFields();
    QVector<double> depths;
    QVector<double> gr = content.fields().at(1).numberValues();
    QCOMPARE(content.status(), int(SpsConvertedContent::Ok));
    if (edge.sequential()) {
        QVERIFY2(content.message().contains(QStringLiteral("Nenhuma linha de poco.csv tem profundidade")),
                 qPrintable(content.message()));
        // Position -1 means that no field is the index; the former depths stay first, as plain
        // numbers, nulls included.
        QCOMPARE(content.indexFieldPosition(), -1);
        QCOMPARE(content.fields().at(0).numberValues(), edge.depths);
    } else {
        // Counts the sentence about one row left out, so leftOut() may be only 0 or 1 in these
        // cases.
        QCOMPARE(content.message().count(QStringLiteral("1 linha(s) sem profundidade em poco.csv não foram importadas.")),
                 edge.leftOut());
        for (const SpsConvertedField::Interval &v : content.fields().at(0).intervalValues())
            depths << v.first;
        // Only falling depths are turned round; equal ones keep their order.
        QCOMPARE(content.indexOrder(), edge.upward() ? SpsConvertedContent::Descending : SpsConvertedContent::Ascending);
        if (edge.upward()) {
            std::reverse(depths.begin(), depths.end());
            std::reverse(gr.begin(), gr.end());
        }
        QCOMPARE(depths, edge.expectedDepths);
    }
    // In the sequential case this is every row of the file, otherwise the rows with a depth.
    QCOMPARE(content.rowCount(), int(edge.expectedGr.size()));
    QCOMPARE(gr, edge.expectedGr);
}

void TstSpsConversion::depthlessRuns_data()
{
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<double>("null");
    QTest::addColumn<int>("leftOut");
    // 100,000 null rows after two depths: each is judged once.
    QVector<double> longRun{1000, 1000.5};
    // The list had 2 depths, so growing it to 100002 adds 100000 nulls.
    longRun.resize(100002, -999.25);
    QTest::newRow("a long run of null rows") << longRun << -999.25 << 100000;
    // Two rows of the null side by side, though one of them would fit the index: neither is a depth.
    QTest::newRow("the null twice, one fitting") << QVector<double>{999, 999.5, 999.5, 999.75} << 999.5 << 2;
    // Here 999.25 stands once and fits between 999 and 999.5, so it is a depth though it equals
    // the null.
    QTest::newRow("the null once, fitting") << QVector<double>{999, 999.25, 999.5, 999.75} << 999.25 << 0;
}

// The rule by itself, on runs of null rows.
void TstSpsConversion::depthlessRuns()
{
    QFETCH(QVector<double>, depths);
    QFETCH(double, null);
    QFETCH(int, leftOut);
    const SpsDepthlessRows rows({depths.constData()}, size_t(depths.size()), {null});
    QCOMPARE(int(rows.leftOut()), leftOut);
    QVERIFY(!rows.noDepth());
    // leaveOut() shortens the list it is given, so it works on a copy and depths keeps its size
    // for the comparison.
    QVector<double> kept = depths;
    rows.leaveOut(kept);
    QCOMPARE(kept.size(), depths.size() - leftOut);
}

// What could not be converted is counted among the rows imported only, and the example is one
// of them (its line in the file: the names are line 1).
void TstSpsConversion::badCellsOfRowsLeftOut()
{
    SpsTextFileReader reader = readerOf("DEPT;GR\n-999.25;x\n1000;10\n1000.5;y\n1001;z\n-999.25;w\n");
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    reader.setFieldType(1, SpsFieldNumber);
    reader.setNumberNullValue(-999.25);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Warnings));
    QVERIFY2(content.message().contains(QStringLiteral("\"2\" valor(es) encontrado(s) na coluna \"GR\"")),
             qPrintable(content.message()));
    QVERIFY2(content.message().contains(QStringLiteral("Exemplo: linha \"4\", valor \"y\".")), qPrintable(content.message()));
    QVERIFY2(content.message().contains(QStringLiteral("2 linha(s) sem profundidade em poco.csv não foram importadas.")),
             qPrintable(content.message()));
    QCOMPARE(content.rowCount(), 3);
}

// An interval index where no row has a depth: its ends become the numeric columns "Topo" and
// "Base" beside the others, every row kept (a sequential index), and the log says so.
void TstSpsConversion::intervalsWithoutDepth()
{
    // Each end is either the null or NaN, so none of the three intervals has a depth.
    SpsTextFileReader reader = readerOf("PROF;GR\n-999.25/-999.25;10\nNaN/-999.25;20\n-999.25/-999.25;30\n");
    reader.setIndexSeparator(QLatin1Char('/'));
    reader.setFieldIndex(0, true);
    reader.setFieldType(1, SpsFieldNumber);
    reader.setNumberNullValue(-999.25);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Ok));
    QCOMPARE(content.message(), QString::fromUtf8("Nenhuma linha de poco.csv tem profundidade: as 3 linha(s) foram "
                                                  "importadas com um índice sequencial.\n\n"));
    QVERIFY(!content.intervalIndex());
    QCOMPARE(content.indexFieldPosition(), -1);
    // The one interval column became two, which moves GR from position 1 to 2.
    QCOMPARE(content.fields().size(), 3);
    QCOMPARE(content.fields().at(0).name, QStringLiteral("Topo"));
    QCOMPARE(content.fields().at(1).name, QStringLiteral("Base"));
    QCOMPARE(content.fields().at(1).numberValues(), (QVector<double>{-999.25, -999.25, -999.25}));
    QCOMPARE(content.fields().at(2).numberValues(), (QVector<double>{10, 20, 30}));
    QCOMPARE(content.rowCount(), 3);
}

void TstSpsConversion::contentRules()
{
    SpsConvertedContent content(QStringLiteral("f"));
    QVERIFY(content.addField(indexField(QStringLiteral("A"), {{1, 1}, {2, 2}})));
    // B has one row against A's two, so the ends cannot be paired. The refused column is not kept,
    // but A is.
    QVERIFY(!content.addField(indexField(QStringLiteral("B"), {{5, 5}})));
    QCOMPARE(content.status(), int(SpsConvertedContent::Error));
    QCOMPARE(content.message(), QStringLiteral("Não foi possível unir duas colunas de índices."));
    QCOMPARE(content.fields().size(), 1);
    // After the error the index check fails as well, and a null pointer for the warnings is
    // accepted.
    QVERIFY(!content.checkIndex(false, nullptr));

    SpsConvertedContent mixed(QStringLiteral("f"));
    SpsConvertedField text(SpsFieldMetadata(QStringLiteral("T"), false, false, SpsFieldText, QString(), QString()));
    text.appendText(QStringLiteral("a"));
    text.appendNumber(1); // a second vector filled: the counts cannot be trusted
    QVERIFY(mixed.addField(text));
    QCOMPARE(mixed.rowCount(), 0);
    mixed.setStatus(SpsConvertedContent::Warnings, QStringLiteral("w"));
    // An empty text keeps the message already there, for a warning here and for the error below;
    // only the error also drops the fields.
    mixed.setStatus(SpsConvertedContent::Warnings, QString());
    QCOMPARE(mixed.message(), QStringLiteral("w"));
    QCOMPARE(mixed.fields().size(), 1);
    mixed.setStatus(SpsConvertedContent::Error, QString());
    QVERIFY(mixed.fields().isEmpty());
    QCOMPARE(mixed.message(), QStringLiteral("w"));
}

void TstSpsConversion::asciiAndOtherLinesAgree_data()
{
    // Lines all ASCII are read as bytes, others as UTF-16: a "ç" in the text column moves a line
    // from one reading to the other, and the numbers, nulls and warnings must not change. With
    // the '"' qualifier too, and numbers the byte reading takes as it splits the line (plain
    // decimals to 15 digits) next to those it leaves to the general reading.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QChar>("qualifier");
    const QChar point = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    const struct
    {
        const char *name;
        QChar decimal;
        QChar thousands;
    } separators[] = {{"point", point, QChar()}, {"point-comma", point, comma}, {"comma", comma, QChar()},
                      {"comma-point", comma, point}, {"point-point", point, point}, {"none", QChar(), QChar()}};
    const char *values[] = {"1.5",  "+5",  "+-5", "-2.25", "1,5", "1.234,5", "1,234.5", "1e3", "inf",
                            "nan",  "1.2.3", "0x10", ".5",   "+",   "-",       "1 000",   "12a", "-0",
                            " 7.25 ", "\t-3,5", "5.", "5,", "0.1", "-0.0", "123456789012345", "1234567890123456",
                            "12345678.1234567", "1234567.12345678", "00000000000000000012", "\"5\"", "\"-2,5\"",
                            "\"\"", "5 x", "5\"", "1.5e-3", "-999.25", "-999,25"};
    // Each separator pair and value is read in three ways: fixed columns, split at ';', and split
    // with the '"' qualifier. The values stand on both sides of the 15-digit limit, such as
    // 123456789012345 and the same with one digit more.
    for (const auto &s : separators)
        for (const char *v : values)
            for (const bool fixed : {false, true})
                for (const QChar qualifier : {QChar(), QChar(QLatin1Char('"'))}) {
                    // The qualifier is tried with split lines only.
                    if (fixed && !qualifier.isNull())
                        continue;
                    QTest::addRow("%s %s%s%s", s.name, v, fixed ? " fixed" : "", qualifier.isNull() ? "" : " quoted")
                        << QString::fromLatin1(v) << s.decimal << s.thousands << fixed << qualifier;
                }
}

// Reads the same numbers twice, once beside an ASCII word and once beside one that is not, and
// asks for equal values and equal messages. The values are then held against Sps::textToNumber(),
// so that two readings wrong in the same way do not pass.
void TstSpsConversion::asciiAndOtherLinesAgree()
{
    QFETCH(QString, value);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(bool, fixed);
    QFETCH(QChar, qualifier);
    QList<QList<double>> numbers;
    QStringList messages;
    for (const QString &word : {QStringLiteral("abc"), QStringLiteral("açã")}) {
        SpsTextFileReader reader;
        // The value padded to 20 characters, so that the fixed columns fall at 20 and 23.
        const QString line = value.leftJustified(20) + (fixed ? QString() : QStringLiteral(";")) + QStringLiteral("7") +
                             (fixed ? QStringLiteral("  ") : QStringLiteral(";")) + word;
        // Split at ';' the value 1.5 gives 1.5, 17 blanks, then ;7;abc. With fixed columns the 7
        // starts at 20 and the word at 23. Two equal lines make each bad value count twice.
        reader.setFileText(line + QLatin1Char('\n') + line + QLatin1Char('\n'), QStringLiteral("f.csv"));
        reader.setCharSeparated(!fixed);
        reader.addCharSeparator(QLatin1Char(';'));
        reader.setTextQualifier(qualifier);
        // The column breaks and the ';' are set in both modes; setCharSeparated() picks which of
        // them splits.
        reader.addColumnBreak(20);
        reader.addColumnBreak(23);
        reader.setNumberSeparators(decimal, thousands);
        QVERIFY(reader.readFile());
        QCOMPARE(reader.fieldMetadata().size(), 3);
        reader.setFieldType(0, SpsFieldNumber);
        reader.setFieldType(1, SpsFieldNumber);
        // The 7 is the depth in both rows, so the index adds no warning of its own to the
        // messages.
        reader.setFieldIndex(1, true);
        const SpsConvertedContent content = reader.convertContentFields();
        QCOMPARE(content.rowCount(), 2);
        numbers << content.fields().at(0).numberValues();
        messages << content.message();
        QCOMPARE(content.fields().at(2).textValues(), QStringList({word, word}));
    }
    QCOMPARE(numbers.at(0), numbers.at(1));
    QCOMPARE(messages.at(0), messages.at(1));
    bool ok = false;
    QString unquoted = value;
    // Takes off the qualifiers as the reader does, except for "" alone, whose size is 2: left as
    // it is, it is no number, and the null is expected as for an empty cell.
    if (!qualifier.isNull() && value.size() > 2 && value.startsWith(qualifier) && value.endsWith(qualifier))
        unquoted = value.mid(1, value.size() - 2);
    const double expected = Sps::textToNumber(unquoted, decimal, thousands, &ok);
    QCOMPARE(numbers.at(0).value(0), ok ? expected : -999.25);
    // 0.0 and -0.0 compare equal, so the sign is compared on its own for values such as -0.
    QCOMPARE(std::signbit(numbers.at(0).value(0)), std::signbit(numbers.at(1).value(0)));
}

void TstSpsConversion::numbersAtLineEnds_data()
{
    // Numbers that end a line, the last one the file's end without a line feed: read as the
    // line is split, up to the line end and no further.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("qualifier");
    QTest::addColumn<QList<double>>("values");
    // Line by line: blanks after -4.75 are ignored, the 17 digits of the fourth are more than the
    // byte reading takes, 7. ends on its point, and the empty last cell gives the default null.
    const QList<double> values{2.5, -4.75, 1234567890.12345, 12345678901234567.0, 7, -999.25};
    const QString text = QStringLiteral("P;V\n1;2.5\n2;-4.75  \n3;1234567890.12345\n4;12345678901234567\n5;7.\n6;");
    QTest::newRow("plain") << text << QChar() << values;
    QTest::newRow("quoted") << text << QChar(QLatin1Char('"')) << values;
    QTest::newRow("last without a line feed") << QStringLiteral("P;V\n1;0.1\n2;-0.3") << QChar(QLatin1Char('"'))
                                              << QList<double>{0.1, -0.3};
    // A sign with nothing after it is no number, and the text ends right there: the cell gives the
    // null.
    QTest::newRow("last a lone sign") << QStringLiteral("P;V\n1;0.1\n2;-") << QChar() << QList<double>{0.1, -999.25};
}

void TstSpsConversion::numbersAtLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QChar, qualifier);
    QFETCH(QList<double>, values);
    SpsTextFileReader reader = readerOf(text, qualifier);
    QCOMPARE(reader.fieldMetadata().size(), 2);
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    reader.setFieldType(1, SpsFieldNumber);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.rowCount(), int(values.size()));
    QCOMPARE(content.fields().at(1).numberValues(), values);
}

// Lines of blanks (spaces, TABs) among the data hold no row: the indexed file converts, and a
// later message names its file line.
void TstSpsConversion::blankLinesInAnIndexedFile()
{
    SpsTextFileReader reader = readerOf(QStringLiteral("P;V\n1;a\n   \n\t\n\n2;b\n \t \n3;c\n"));
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Ok));
    QCOMPARE(content.rowCount(), 3);
    QCOMPARE(starts(content.fields().at(0)), QStringLiteral("1/1 2/2 3/3"));

    SpsTextFileReader later = readerOf(QStringLiteral("P;V\n1;a\n\t\n\n;b\n"));
    later.setFieldType(0, SpsFieldNumber);
    later.setFieldIndex(0, true);
    content = later.convertContentFields();
    QCOMPARE(content.status(), int(SpsConvertedContent::Error));
    QCOMPARE(content.message(), QStringLiteral("Foi encontrado campo vazio na coluna de índices \"P\", linha \"5\".\n"
                                               "Impossível prosseguir com a importação do arquivo \"poco.csv\"."));
}

// An empty QDateTime means that the text must not be read. Two digits from 00 to 49 give 2000 to
// 2049, and from 50 on the 1900s. The day has to be checked in the final year: 1900 has no 29
// February, so 29/02/00 is lost if the year is first taken as 1900 and moved on later.
void TstSpsConversion::twoDigitYears_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QDateTime>("expected");
    const QTime midnight(0, 0);
    QTest::newRow("29 February 2000") << "29/02/00" << "dd/MM/yy" << QDateTime(QDate(2000, 2, 29), midnight);
    QTest::newRow("28 February 2000") << "28/02/00" << "dd/MM/yy" << QDateTime(QDate(2000, 2, 28), midnight);
    QTest::newRow("29 February 2004") << "29/02/04" << "dd/MM/yy" << QDateTime(QDate(2004, 2, 29), midnight);
    QTest::newRow("2049 has no 29 February") << "29/02/49" << "dd/MM/yy" << QDateTime();
    QTest::newRow("last day before the pivot") << "31/12/49" << "dd/MM/yy" << QDateTime(QDate(2049, 12, 31), midnight);
    QTest::newRow("the pivot year") << "01/01/50" << "dd/MM/yy" << QDateTime(QDate(1950, 1, 1), midnight);
    QTest::newRow("1950 has no 29 February") << "29/02/50" << "dd/MM/yy" << QDateTime();
    QTest::newRow("29 February 1952") << "29/02/52" << "dd/MM/yy" << QDateTime(QDate(1952, 2, 29), midnight);
    QTest::newRow("30 February") << "30/02/00" << "dd/MM/yy" << QDateTime();
    QTest::newRow("with the time") << "29-02-00 23:59:58" << "dd-MM-yy HH:mm:ss"
                                   << QDateTime(QDate(2000, 2, 29), QTime(23, 59, 58));
    QTest::newRow("month first") << "2/29/00" << "M/d/yy" << QDateTime(QDate(2000, 2, 29), midnight);
    QTest::newRow("four digits") << "29/02/2000" << "dd/MM/yyyy" << QDateTime(QDate(2000, 2, 29), midnight);
    // Four digits are taken as written, and 1900 was no leap year: divisible by 100 but not by
    // 400.
    QTest::newRow("four digits, 1900") << "29/02/1900" << "dd/MM/yyyy" << QDateTime();
    QTest::newRow("no fit") << "2000-02-29" << "dd/MM/yy" << QDateTime();
}

void TstSpsConversion::twoDigitYears()
{
    QFETCH(QString, text);
    QFETCH(QString, mask);
    QFETCH(QDateTime, expected);
    const QDateTime value = Sps::readDateTime(text, mask);
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(value, expected);

    // The type proposal and the conversion read the same.
    if (mask == QLatin1String("dd/MM/yy") && expected.isValid()) {
        // The file has no index column; the conversion still ends with status Ok, and the mask
        // comes from the proposal, not from the test.
        SpsTextFileReader reader = readerOf(QStringLiteral("DATA\n") + text + QLatin1Char('\n'));
        reader.suggestColumnType();
        QCOMPARE(reader.fieldMetadata().at(0).type, int(SpsFieldDateTime));
        QCOMPARE(reader.fieldMetadata().at(0).dateTimeMask, mask);
        const SpsConvertedContent content = reader.convertContentFields();
        QCOMPARE(content.status(), int(SpsConvertedContent::Ok));
        QCOMPARE(content.fields().at(0).dateTimeValues().value(0), expected);
    }
}

void TstSpsConversion::repeatedTexts_data()
{
    // A text met again in the conversion shares the earlier one's characters: each cell must still
    // hold its own text next to texts of its length one character apart, in either column, in the
    // byte reading (ASCII lines) and the UTF-16 one, quoted (doubled qualifiers, a separator
    // inside, empty cells) or not, with CR LF line ends, and past the table of recent texts.
    // Cells as the file holds them; after the ':' of a cell, the value expected when it differs.
    QTest::addColumn<QStringList>("cellsA");
    QTest::addColumn<QStringList>("cellsB");
    QTest::addColumn<QChar>("qualifier");
    QTest::addColumn<QString>("lineEnd");
    const QChar quote = QLatin1Char('"');
    const QString lf = QStringLiteral("\n");
    // camada_1 and camada_2 differ in the last character only, and camada_10 begins like camada_1
    // but is longer. The other column gets the list reversed, so in the middle rows the two
    // columns hold different texts side by side.
    const QStringList near{QStringLiteral("camada_1"), QStringLiteral("camada_2"), QStringLiteral("camada_1"),
                           QStringLiteral("camada_2"), QStringLiteral("camada_10"), QStringLiteral("camada_1")};
    QStringList reversed = near;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("one character apart") << near << reversed << QChar() << lf;
    QTest::newRow("one character apart, CR LF") << near << reversed << QChar() << QStringLiteral("\r\n");
    QStringList quotedNear;
    // camada_1 becomes "camada_1":camada_1, the quoted cell and then the value it must give.
    for (const QString &cell : near)
        quotedNear << quote + cell + quote + QLatin1Char(':') + cell;
    QTest::newRow("quoted") << quotedNear << near << quote << lf;
    const QStringList accents{QStringLiteral("Argilito"), QStringLiteral("Argilíto"), QStringLiteral("Argilito"),
                              QStringLiteral("Argilíto"), QStringLiteral("Argilítu"), QStringLiteral("Argilíto")};
    QTest::newRow("non-ASCII beside ASCII") << accents << near << QChar() << lf;
    QTest::newRow("non-ASCII beside ASCII, quoted") << accents << quotedNear << quote << lf;
    // Inside quotes a doubled '"' is one character, so "a""b" gives a"b, while "ab" gives ab: the
    // texts differ although their letters are the same.
    QTest::newRow("doubled qualifiers")
        << QStringList{QStringLiteral("\"a\"\"b\":a\"b"), QStringLiteral("\"a\"\"b\":a\"b"),
                       QStringLiteral("\"a\"\"c\":a\"c"), QStringLiteral("\"ab\":ab"),
                       QStringLiteral("\"a\"\"b\":a\"b"), QStringLiteral("\"ab\":ab")}
        << near << quote << lf;
    QTest::newRow("separator inside quotes")
        << QStringList{QStringLiteral("\"a;b\":a;b"), QStringLiteral("\"a;c\":a;c"), QStringLiteral("\"a;b\":a;b"),
                       QStringLiteral("a"), QStringLiteral("\"a;c\":a;c"), QStringLiteral("\"a;\":a;")}
        << near << quote << lf;
    // Two ways to be empty: "": is a quoted empty cell, and a bare : is a cell with nothing
    // written; both must give an empty text.
    QTest::newRow("empty cells")
        << QStringList{QStringLiteral("\"\":"), QStringLiteral("x"), QStringLiteral(":"), QStringLiteral("\"x\":x"),
                       QStringLiteral("\"\":"), QStringLiteral("x")}
        << QStringList{QStringLiteral("x"), QStringLiteral("\"\":"), QStringLiteral("x"), QStringLiteral(":"),
                       QStringLiteral("x"), QStringLiteral("\"x\":x")}
        << quote << lf;
    QTest::newRow("the same texts in both columns") << near << near << QChar() << lf;
    // More texts than the table holds, of one length, then again in another order: many share
    // a place in it.
    QStringList many;
    QStringList manyAgain;
    for (int i = 0; i < 6000; ++i) {
        // Five digits give all texts one length, from t00000 to t05999. 7919 shares no factor with
        // 6000, so the second list has each text once, in jumps: t00000, t01919, t03838.
        many << QStringLiteral("t%1").arg(i, 5, 10, QLatin1Char('0'));
        manyAgain << QStringLiteral("t%1").arg((i * 7919) % 6000, 5, 10, QLatin1Char('0'));
    }
    // Each row pairs a text in counting order with one in jumping order, over 12000 rows.
    QTest::newRow("past the table") << many + manyAgain << manyAgain + many << QChar() << lf;
}

void TstSpsConversion::repeatedTexts()
{
    QFETCH(QStringList, cellsA);
    QFETCH(QStringList, cellsB);
    QFETCH(QChar, qualifier);
    QFETCH(QString, lineEnd);
    const QString &end = lineEnd;
    QCOMPARE(cellsA.size(), cellsB.size());
    // A cell "written:expected", or the cell itself; the ':' of a cell without one is its own.
    const auto split = [](const QString &cell, QString *written, QString *expected) {
        // The last ':' is the divider: "a;b":a;b gives the written "a;b" and the expected a;b. A
        // cell without quotes is written and expected alike, except the lone ':', which is empty
        // on both sides.
        const qsizetype colon = cell.lastIndexOf(QLatin1Char(':'));
        const bool hasExpected = cell.startsWith(QLatin1Char('"')) || cell == QStringLiteral(":");
        *written = hasExpected ? cell.left(colon) : cell;
        *expected = hasExpected ? cell.mid(colon + 1) : cell;
    };
    QString text = QStringLiteral("P;A;B") + end;
    QStringList expectedA;
    QStringList expectedB;
    for (int r = 0; r < cellsA.size(); ++r) {
        QString a, b, valueA, valueB;
        split(cellsA.at(r), &a, &valueA);
        split(cellsB.at(r), &b, &valueB);
        // The row number is the depth, so the index rises and the empty message expected below
        // holds.
        text += QString::number(r) + QLatin1Char(';') + a + QLatin1Char(';') + b + end;
        expectedA << valueA;
        expectedB << valueB;
    }
    SpsTextFileReader reader = readerOf(text, qualifier);
    QCOMPARE(reader.fieldMetadata().size(), 3);
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.message(), QString());
    QCOMPARE(content.rowCount(), int(cellsA.size()));
    QCOMPARE(QStringList(content.fields().at(1).textValues()), expectedA);
    QCOMPARE(QStringList(content.fields().at(2).textValues()), expectedB);
}

// No widget is used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstSpsConversion)
#include "tst_spsConversion.moc"
