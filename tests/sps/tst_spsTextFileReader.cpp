/*
 * Checks SpsTextFileReader from raw text or bytes through to rows, column records and converted
 * values, with Qt Test tables of small inputs and one long run over random texts. Most cases take
 * the same path: give the reader its text, set separators, qualifier and header options, call
 * readFile(), then compare the rows, fieldMetadata() and often the result of
 * convertContentFields(). The order counts, because a read builds the column records anew, so
 * field types and names are set after it. The random run measures the reader against modelRead(),
 * a plain splitter kept here as the reference. Messages are compared as whole Portuguese strings,
 * so new wording in the reader needs the same change here.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <random>

#include "spsNumberText.h"
#include "spsProgressSink.h"
#include "spsTextFileReader.h"
#include "settingsSandbox.h"

namespace {

// Returns a reader that is in separator mode and has already read the text. The result of
// readFile() is dropped here, so a caller that expects a refusal has to call readFile() again on
// the returned reader. The default null qualifier makes quotes plain characters.
SpsTextFileReader separated(const QString &text, const QString &separators, bool merge, QChar qualifier = QChar())
{
    SpsTextFileReader reader;
    reader.setFileText(text, QStringLiteral("f.txt"));
    reader.setCharSeparated(true);
    // Each character is a separator of its own: ";," splits at a semicolon and at a comma, not at
    // the pair.
    for (const QChar c : separators)
        reader.addCharSeparator(c);
    reader.setMergeSeparators(merge);
    reader.setTextQualifier(qualifier);
    reader.readFile();
    return reader;
}

// Writes the columns as name[unit] joined by '|', so one comparison covers their number, order,
// names and units. A column without a unit shows empty brackets, as in "GR[]".
QString names(const SpsTextFileReader &reader)
{
    QStringList list;
    for (const SpsFieldMetadata &field : reader.fieldMetadata())
        list << field.name + QLatin1Char('[') + field.unit + QLatin1Char(']');
    return list.join(QLatin1Char('|'));
}

// Progress sink that asks for a stop on call number stopAt by returning false. With stopAt at 2,
// the first call tests 1 < 2 and goes on, the second tests 2 < 2 and stops.
struct StopAfter : SpsProgressSink
{
    int calls = 0;
    int stopAt = 1;
    bool progress(qint64, qint64) override { return ++calls < stopAt; }
};

// The separator split written plainly, character by character over the whole text, quoted
// fields running on over line ends: the reference the reader's quick paths are checked against.
// False when a quote stays open to the end of the text.
bool modelRead(const QString &text, const QString &separators, bool merge, QChar qualifier,
               QVector<QStringList> *rows)
{
    // Lines end at a line feed alone here, so the text handed in must hold no carriage returns.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Ends a field: trims it, takes off an outer pair of qualifiers and turns doubled ones inside
    // into one, so "a""b" becomes a"b. The size test keeps a lone qualifier from counting as both
    // ends. The second trim makes a quoted run of blanks an empty field.
    const auto finish = [&](QString &field, QStringList &row) {
        field = field.trimmed();
        if (!qualifier.isNull() && field.size() >= 2 && field.front() == qualifier && field.back() == qualifier)
            field = field.mid(1, field.size() - 2).replace(QString(2, qualifier), QString(qualifier)).trimmed();
        row.append(field);
        field.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blankness is tested where a record starts. A blank line inside an open quote is reached
        // by the inner loop instead and stays part of the field.
        if (lines.at(i).trimmed().isEmpty())
            continue;
        QStringList row;
        QString field;
        // Set once the field has a character other than a space; from then on a qualifier can
        // close a quote but no longer open one.
        bool started = false;
        bool quoted = false;
        // Moves the outer index too, so the lines a quoted field runs over are used up by this
        // record and the outer loop goes on after them.
        for (;; ++i) {
            const QString &line = lines.at(i);
            for (qsizetype k = 0; k < line.size(); ++k) {
                const QChar c = line.at(k);
                if (separators.contains(c)) {
                    // Merging skips a separator while nothing has been gathered, which drops
                    // leading ones and runs. A blank between two of them is enough to stop that:
                    // merged "a; ;b" still gives an empty middle field. A quoted field holds its
                    // opening qualifier already, so it is not empty here.
                    if (field.isEmpty() && merge)
                        continue;
                    if (quoted) {
                        field += c;
                        continue;
                    }
                    finish(field, row);
                    started = quoted = false;
                } else if (qualifier.isNull() || started) {
                    // A doubled qualifier keeps the quote open: the first is added and stepped
                    // over here, the second by the line below, and finish() makes them one. A
                    // single qualifier closes the quote, and separators split again from there.
                    if (quoted && c == qualifier) {
                        if (k + 1 < line.size() && line.at(k + 1) == qualifier)
                            field += line.at(k++);
                        else
                            quoted = false;
                    }
                    field += c;
                } else {
                    // Spaces ahead of a field do not start it, so a qualifier after them still
                    // opens a quote. Just the space counts: a TAB starts the field and a qualifier
                    // after it is plain.
                    if (c != QLatin1Char(' ')) {
                        started = true;
                        quoted = c == qualifier;
                    }
                    field += c;
                }
            }
            if (!quoted)
                break;
            // The quote is still open on the last line. Rows found so far stay in the output list,
            // so the caller must look at the result before using them.
            if (i + 1 == lines.size())
                return false;
            // Puts back the line feed that split() took out, since it belongs to the quoted text.
            field += QLatin1Char('\n');
        }
        // What follows the last separator makes a field just when it has characters, so "a;" gives
        // one field. A closing pair of qualifiers does count, because finish() has not yet removed
        // them.
        if (!field.isEmpty())
            finish(field, row);
        // With merging, a line such as ";;" yields a row without fields, and that row is kept.
        rows->append(row);
    }
    return true;
}

// Opens without the Text flag, so line ends reach the disk byte for byte on each platform. The
// file is closed when the function returns, before a reader opens it. A short write counts as a
// failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot with
// the same name then runs once per row of it.
class TstSpsTextFileReader : public QObject
{
    Q_OBJECT
    // The settings the code under test writes stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;

private Q_SLOTS:
    void separatorSplit_data();
    void separatorSplit();
    void fixedWidthSplit_data();
    void fixedWidthSplit();
    void namesAndUnits_data();
    void namesAndUnits();
    void takenLines();
    void separatorProposal_data();
    void separatorProposal();
    void fieldSetters();
    void encodings_data();
    void encodings();
    void otherCharactersLate_data();
    void otherCharactersLate();
    void refusedFiles();
    void readStops();
    void quotedLineBreaks_data();
    void quotedLineBreaks();
    void unclosedQuote_data();
    void unclosedQuote();
    void loneCarriageReturns();
    void randomFilesAgainstAModel();
};

void TstSpsTextFileReader::separatorSplit_data()
{
    // One line; the fields joined by '|'.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QString>("qualifier");
    QTest::addColumn<QString>("fields");
    // The count stands beside the joined text because joining hides differences: one field "a|b"
    // looks like the two fields a and b.
    QTest::addColumn<int>("count");
    QTest::newRow("empty field") << "a;;b" << false << "" << "a||b" << 3;
    QTest::newRow("merged") << "a;;b" << true << "" << "a|b" << 2;
    QTest::newRow("leading separator") << ";a" << false << "" << "|a" << 2;
    QTest::newRow("leading separator, merged") << ";a" << true << "" << "a" << 1;
    // The ends are not treated alike: a leading separator gives an empty field before it, a
    // trailing one gives none after it.
    QTest::newRow("trailing separator") << "a;" << false << "" << "a" << 1;
    QTest::newRow("quoted separator") << "\"x;y\";z" << false << "\"" << "x;y|z" << 2;
    // As Python's csv module and spreadsheets that quote every cell write an empty cell.
    QTest::newRow("two qualifiers alone: an empty field") << "\"\";z" << false << "\"" << "|z" << 2;
    // The last cell counts although it is empty, as its text is two qualifiers and not nothing;
    // compare the trailing separator above.
    QTest::newRow("every field quoted, the last ones empty") << "\"2\";\"\";\"\"" << false << "\"" << "2||" << 3;
    QTest::newRow("quoted blanks") << "\"  \";z" << false << "\"" << "|z" << 2;
    QTest::newRow("doubled qualifier") << "\"a\"\"b\";c" << false << "\"" << "a\"b|c" << 2;
    QTest::newRow("qualifier after a blank opens") << "  \"a;b\" ;c" << false << "\"" << "a;b|c" << 2;
    // The qualifier is not the first character of its field, so it opens nothing and the separator
    // after b splits.
    QTest::newRow("qualifier inside is plain") << "a\"b;c\";d" << false << "\"" << "a\"b|c\"|d" << 3;
    // The quote closes ahead of b and cannot open again, so the third qualifier is plain text. It
    // still ends the field, and the outer pair is removed, leaving a"b.
    QTest::newRow("closed quote, later qualifiers plain") << "\"a\"b\";c" << false << "\"" << "a\"b|c" << 2;
    QTest::newRow("blanks trimmed") << " a ; b " << false << "" << "a|b" << 2;
    // As spreadsheets write a qualifier inside a quoted cell: doubled, the quote staying open.
    QTest::newRow("escaped qualifier before a separator") << "1;\"x\"\"y;z\";w" << false << "\"" << "1|x\"y;z|w" << 3;
    QTest::newRow("escaped qualifier before the closing one") << "\"a\"\"\";b" << false << "\"" << "a\"|b" << 2;
    QTest::newRow("only an escaped qualifier") << "\"\"\"\";z" << false << "\"" << "\"|z" << 2;
    // Merging does not reach into a quote: both separators before b are kept, while the two before
    // c count as one.
    QTest::newRow("escaped qualifiers, merged separators") << "\"a\"\";;b\";;c" << true << "\"" << "a\";;b|c" << 2;
}

void TstSpsTextFileReader::separatorSplit()
{
    QFETCH(QString, line);
    QFETCH(bool, merge);
    QFETCH(QString, qualifier);
    QFETCH(QString, fields);
    QFETCH(int, count);
    // An empty qualifier cell in the table means none and becomes a null QChar.
    const SpsTextFileReader reader =
        separated(line, QStringLiteral(";"), merge, qualifier.isEmpty() ? QChar() : qualifier.at(0));
    QCOMPARE(reader.rowCount(), 1);
    QCOMPARE(reader.row(0).join(QLatin1Char('|')), fields);
    QCOMPARE(reader.row(0).size(), count);
    QCOMPARE(reader.fieldMetadata().size(), count);
    // The conversion, which splits ASCII lines as bytes, reads the same texts.
    QStringList converted;
    const SpsConvertedContent content = reader.convertContentFields();
    // value(0) gives an empty text for a field without values, where at(0) would read out of
    // range.
    for (const SpsConvertedField &field : content.fields())
        converted << field.textValues().value(0);
    QCOMPARE(converted.join(QLatin1Char('|')), fields);
}

void TstSpsTextFileReader::fixedWidthSplit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("breaks");
    QTest::addColumn<QString>("fields");
    // A break is the position at which the next field starts: 3 and 6 cut eight characters into 0
    // to 2, 3 to 5 and 6 to the end.
    QTest::newRow("two breaks") << "abcdefgh" << QList<int>{3, 6} << "abc|def|gh";
    // A line that ends before a break gets no field for it, so short lines make short rows.
    QTest::newRow("short line") << "ab" << QList<int>{3, 6} << "ab";
    QTest::newRow("break at zero") << "abc" << QList<int>{0} << "|abc";
    // The line does reach past the break, if just with blanks, so it has a second field, which is
    // empty after trimming.
    QTest::newRow("tail of blanks") << "abc   " << QList<int>{3} << "abc|";
    QTest::newRow("blank field") << "ab   cd" << QList<int>{2, 5} << "ab||cd";
}

void TstSpsTextFileReader::fixedWidthSplit()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, breaks);
    QFETCH(QString, fields);
    SpsTextFileReader reader;
    reader.setFileText(line, QStringLiteral("f.txt"));
    // Separator mode is off in a new reader, so the column breaks decide the split here.
    for (const int b : breaks)
        reader.addColumnBreak(b);
    reader.readFile();
    QCOMPARE(reader.row(0).join(QLatin1Char('|')), fields);
}

void TstSpsTextFileReader::namesAndUnits_data()
{
    QTest::addColumn<QString>("text");
    // In these cases 1 goes with a unit written inside the name, 2 with a line of units after the
    // names, and 0 with no units.
    QTest::addColumn<int>("unitLocation");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("rows");
    QTest::newRow("unit in the name") << "DEPT (m);GR\n1;2" << 1 << "()" << "DEPT[m]|GR[]" << 1;
    // Without the closing delimiter nothing is taken out: the whole cell stays the name and the
    // unit is empty.
    QTest::newRow("unclosed unit") << "DEPT (m;GR\n1;2" << 1 << "()" << "DEPT (m[]|GR[]" << 1;
    QTest::newRow("unit in the name, no delimiters") << "DEPT (m);GR\n1;2" << 1 << "" << "DEPT (m)[]|GR[]" << 1;
    QTest::newRow("units line") << "DEPT;GR\nm;gAPI\n1;2" << 2 << "" << "DEPT[m]|GR[gAPI]" << 1;
    // Once delimiters are set, a cell of the units line has to carry them: [m] gives m, while the
    // bare gAPI gives no unit.
    QTest::newRow("units line, delimited") << "DEPT;GR\n[m];gAPI\n1;2" << 2 << "[]" << "DEPT[m]|GR[]" << 1;
    // The data row is wider than the names line and sets the number of columns. Unnamed columns
    // are numbered by position from zero, so the second one is coluna_1.
    QTest::newRow("more fields than names") << "DEPT\n1;2;3" << 0 << "" << "DEPT[]|coluna_1[]|coluna_2[]" << 1;
    QTest::newRow("an empty name") << ";GR\n1;2" << 0 << "" << "coluna_0[]|GR[]" << 1;
    // A text that ends after the names still reads, with empty units and no rows.
    QTest::newRow("units line missing") << "DEPT;GR" << 2 << "" << "DEPT[]|GR[]" << 0;
}

void TstSpsTextFileReader::namesAndUnits()
{
    QFETCH(QString, text);
    QFETCH(int, unitLocation);
    QFETCH(QString, delimiters);
    QFETCH(QString, expected);
    QFETCH(int, rows);
    SpsTextFileReader reader;
    reader.setFileText(text, QStringLiteral("f.txt"));
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(';'));
    reader.setNamesInFirstLine(true);
    reader.setUnitLocation(unitLocation);
    // The first character opens a unit and the second closes it, so a table row must give two
    // characters or none.
    if (!delimiters.isEmpty())
        reader.setUnitDelimiters(delimiters.at(0), delimiters.at(1));
    reader.readFile();
    QCOMPARE(names(reader), expected);
    QCOMPARE(reader.rowCount(), rows);

    // Without the names line every column is numbered, whatever the unit location says.
    reader.setNamesInFirstLine(false);
    reader.readFile();
    QVERIFY(names(reader).startsWith(QStringLiteral("coluna_0[]")));
}

void TstSpsTextFileReader::takenLines()
{
    SpsTextFileReader reader;
    reader.setFileText(QStringLiteral("l0\r\nl1\r\nl2\r\n\r\nl4\r\nl5\r\n"), QStringLiteral("f.txt"));
    // The argument limits how many lines come back, and 0 sets no limit. The blank line is left
    // out of the result.
    QCOMPARE(reader.getSelectedText(0), QStringLiteral("l0\nl1\nl2\nl4\nl5\n"));
    QCOMPARE(reader.getSelectedText(2), QStringLiteral("l0\nl1\n"));
    reader.setFirstLine(2);
    reader.setLastLine(4);
    QCOMPARE(reader.getSelectedText(-1), QStringLiteral("l2\nl4\n"));
    reader.readFile();
    QCOMPARE(reader.rowCount(), 2);
    QCOMPARE(reader.row(1), QStringList{QStringLiteral("l4")});
    // Asking for a row past the end gives an empty row.
    QVERIFY(reader.row(2).isEmpty());

    // A line of blanks (spaces, TABs, a no-break space) holds no row, whatever the separators.
    SpsTextFileReader blanks = separated(QStringLiteral("a b\n   \n\t \t\n\u00a0\nc d"), QStringLiteral(" "), true);
    QCOMPARE(blanks.rowCount(), 2);
    QCOMPARE(blanks.row(1), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
    QCOMPARE(blanks.fieldMetadata().size(), 2);
    SpsTextFileReader tabs = separated(QStringLiteral("a\tb\n\t\t\nc\td"), QStringLiteral("\t"), false);
    QCOMPARE(tabs.rowCount(), 2);
    QCOMPARE(tabs.getSelectedText(-1), QStringLiteral("a\tb\nc\td\n"));

    SpsTextFileReader empty;
    empty.setFileText(QStringLiteral("\n\n"), QStringLiteral("e.txt"));
    // A text without content is a good read with nothing in it, not a failure.
    QVERIFY(empty.readFile());
    QCOMPARE(empty.rowCount(), 0);
    QVERIFY(empty.fieldMetadata().isEmpty());
}

void TstSpsTextFileReader::separatorProposal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("merge");
    // The fourth line has no semicolon and the proposal still stands.
    QTest::newRow("semicolons") << "a;b\nc;d\ne;f\ng" << ";" << false;
    QTest::newRow("blanks") << "a  b\nc d\ne    f" << " " << true;
    // The TABs per line are 1, 2 and 1. Unlike the differing semicolons further down, this is
    // accepted, because merging is proposed along with the TAB and a run then counts as one.
    QTest::newRow("tabs") << "a\tb\nc\t\td\ne\tf" << "\t" << true;
    QTest::newRow("commas") << "a,b\nc,d\ne,f" << "," << false;
    QTest::newRow("a line lacks it") << "a;b\nc;d\ne" << "" << false;
    QTest::newRow("fewer than three lines") << "a;b\nc;d" << "" << false;
    QTest::newRow("counts differ") << "a;b\nc;d;e\nf;g" << "" << false;
    // Records, not lines: a quoted field runs on over a line end.
    QTest::newRow("a quoted record over two lines") << "a;\"b\nc\"\nd;e\nf;g" << ";" << false;
    QTest::newRow("escaped qualifiers over two lines") << "a,\"b \"\"x\"\"\ny\"\nd,e\nf,g" << "," << false;
    // The quoted line feed joins the first two lines, which leaves two records, one fewer than a
    // proposal needs.
    QTest::newRow("three lines, two records") << "a;\"b\nc\"\nd;e" << "" << false;
    // The reading then says where the quote opened.
    QTest::newRow("a quote that never closes ends the sample") << "a;b\n1;\"x\n2;y\n3;z\n" << ";" << false;
}

void TstSpsTextFileReader::separatorProposal()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, merge);
    SpsTextFileReader reader;
    reader.setFileText(text, QStringLiteral("f.txt"));
    // A separator chosen earlier must not survive: the list afterwards holds the proposed one
    // alone, or nothing when there is no proposal.
    reader.addCharSeparator(QLatin1Char('|'));
    reader.suggestCharSeparators();
    QCOMPARE(reader.charSeparators(), separator.isEmpty() ? QList<QChar>() : QList<QChar>{separator.at(0)});
    QCOMPARE(reader.mergeSeparators(), merge);
    QCOMPARE(reader.textQualifier(), separator.isEmpty() ? QChar() : QChar(QLatin1Char('"')));
    // A proposal does not turn separator mode on; the caller still has to call setCharSeparated().
    QVERIFY(!reader.charSeparated());
}

void TstSpsTextFileReader::fieldSetters()
{
    SpsTextFileReader reader = separated(QStringLiteral("a;b"), QStringLiteral(";"), false);
    reader.setFieldName(1, QStringLiteral("GR"));
    reader.setFieldUnit(1, QStringLiteral("gAPI"));
    reader.setFieldType(1, SpsFieldNumber);
    reader.setFieldIndex(1, true);
    reader.setFieldIgnored(0, true);
    // There is no column 5. The call is ignored and adds no column, as the size check further down
    // shows.
    reader.setFieldName(5, QStringLiteral("nothing"));
    SpsFieldMetadata record;
    QVERIFY(reader.fieldMetadataAt(1, &record));
    QCOMPARE(record.name, QStringLiteral("GR"));
    QCOMPARE(record.unit, QStringLiteral("gAPI"));
    QVERIFY(record.isIndex);
    QCOMPARE(record.type, int(SpsFieldNumber));
    QVERIFY(!reader.fieldMetadataAt(2, &record));
    QVERIFY(reader.isFieldIgnored(0));
    QVERIFY(!reader.isFieldIgnored(1));
    // A column that does not exist counts as ignored.
    QVERIFY(reader.isFieldIgnored(7));
    QCOMPARE(reader.fieldMetadata().size(), 2);

    // A copy keeps its own state.
    SpsTextFileReader copy = reader;
    // Reading again rebuilds the column records, so the name set above falls back to coluna_1.
    // Whatever the setters changed has to be set again after a read.
    reader.readFile();
    QCOMPARE(copy.fieldMetadata().at(1).name, QStringLiteral("GR"));
    QCOMPARE(reader.fieldMetadata().at(1).name, QStringLiteral("coluna_1"));
}

void TstSpsTextFileReader::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("Profundidade;Descrição\r\n1;Calcário\r\n");
    QTest::newRow("utf-8") << text.toUtf8();
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // The mark promises UTF-8 but the rest is Latin-1: the mark is dropped all the same.
    QTest::newRow("utf-8 bom, latin-1 text") << QByteArray("\xEF\xBB\xBF") + text.toLatin1();
    // In Latin-1 the accented letters are single bytes which, followed by these letters, do not
    // form valid UTF-8.
    QTest::newRow("latin-1") << text.toLatin1();
    QByteArray le("\xFF\xFE", 2);
    // Writes each UTF-16 unit low byte first: P, U+0050, becomes 50 00. The characters used here
    // fit in one unit each.
    for (const QChar c : text) {
        le.append(char(c.unicode() & 0xFF));
        le.append(char(c.unicode() >> 8));
    }
    QTest::newRow("utf-16 le") << le;
}

void TstSpsTextFileReader::encodings()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poço.txt"));
    QVERIFY(writeFile(path, bytes));
    SpsTextFileReader reader;
    QString message;
    QVERIFY(reader.loadFileText(path, &message));
    // The name comes back without its folder and with its accented letter intact.
    QCOMPARE(reader.fileName(), QStringLiteral("poço.txt"));
    QVERIFY(!reader.fileText().contains(QLatin1Char('\r')));
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(';'));
    reader.setNamesInFirstLine(true);
    reader.readFile();
    // A byte order mark left in the text would stick to the first name, so this also checks that
    // the mark was dropped.
    QCOMPARE(reader.fieldMetadata().at(0).name, QStringLiteral("Profundidade"));
    QCOMPARE(reader.fieldMetadata().at(1).name, QStringLiteral("Descrição"));
    QCOMPARE(reader.row(0).at(1), QStringLiteral("Calcário"));
}

void TstSpsTextFileReader::otherCharactersLate_data()
{
    // A file read as UTF-8 is read line by line as bytes when it is all ASCII: one character
    // beyond ASCII far into it, after a long ASCII run, must still be read as a character.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("qualifier");
    QByteArray ascii = "DEPT;LITO\n";
    for (int row = 0; row < 200; ++row)
        ascii += QByteArray::number(1000 + row) + ".25;\"Arenito fino a medio, bem selecionado\"\n";
    const QByteArray last = QStringLiteral("1200.25;\"Calcário\"\n").toUtf8();
    QTest::newRow("utf-8") << ascii + last << "\"";
    QTest::newRow("utf-8, no qualifier") << ascii + last << "";
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + ascii + last << "\"";
    QTest::newRow("latin-1") << ascii + QStringLiteral("1200.25;\"Calcário\"\n").toLatin1() << "\"";
}

void TstSpsTextFileReader::otherCharactersLate()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, qualifier);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("litologia.csv"));
    QVERIFY(writeFile(path, bytes));
    SpsTextFileReader reader;
    QVERIFY(reader.loadFileText(path));
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(';'));
    reader.setTextQualifier(qualifier.isEmpty() ? QChar() : qualifier.at(0));
    reader.setNamesInFirstLine(true);
    QVERIFY(reader.readFile());
    // 200 ASCII rows and the last one; the names line is not a row.
    QCOMPARE(reader.rowCount(), 201);
    reader.setFieldType(0, SpsFieldNumber);
    reader.setFieldIndex(0, true);
    const SpsConvertedContent content = reader.convertContentFields();
    QCOMPARE(content.rowCount(), 201);
    // Without a qualifier the quotes are the text's own.
    const QString quote = qualifier.isEmpty() ? QStringLiteral("\"") : QString();
    QCOMPARE(content.fields().at(1).textValues().last(), quote + QStringLiteral("Calcário") + quote);
    QCOMPARE(content.fields().at(1).textValues().first(),
             quote + QStringLiteral("Arenito fino a medio, bem selecionado") + quote);
    // The index column hands out its values through intervalValues(), and for a plain number the
    // value is the first of the pair.
    QCOMPARE(content.fields().at(0).intervalValues().last().first, 1200.25);
}

void TstSpsTextFileReader::refusedFiles()
{
    QTemporaryDir dir;
    SpsTextFileReader reader;
    reader.setFileText(QStringLiteral("kept"), QStringLiteral("kept.txt"));
    QString message;
    // A load that fails leaves the earlier text and name in place, which the checks below rely on.
    QVERIFY(!reader.loadFileText(dir.filePath(QStringLiteral("missing.txt")), &message));
    QCOMPARE(message, QStringLiteral("Não foi possível abrir o arquivo \"missing.txt\"."));
    QCOMPARE(reader.fileText(), QStringLiteral("kept"));

    // Over the size setting: refused before it is read.
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    QVERIFY(writeFile(big, QByteArray(3 * 1024 * 1024, 'x')));
    // The limit is shared by the whole process. It is removed right after the load and before the
    // first check, because a failing QVERIFY leaves the function at once and would pass the 2 MB
    // limit on to the later tests.
    QSettings().setValue(QStringLiteral("SPS_MAX_FILE_SIZE_MB"), 2);
    const bool loaded = reader.loadFileText(big, &message);
    QSettings().remove(QStringLiteral("SPS_MAX_FILE_SIZE_MB"));
    QVERIFY(!loaded);
    QCOMPARE(message, QStringLiteral("O arquivo \"big.txt\" tem 3 MB, mais que o limite de 2 MB para arquivos de "
                                     "texto."));
    QCOMPARE(reader.fileName(), QStringLiteral("kept.txt"));

    // More than 10,000 columns: no rows, no columns.
    SpsTextFileReader wide;
    // 10000 separators followed by x make 10001 fields, one over the limit. The good first line
    // shows that rows read before the wide one are dropped too.
    wide.setFileText(QStringLiteral("1;2\n") + QString(SpsTextFileReader::kMaximumColumns, QLatin1Char(';')) +
                         QStringLiteral("x"),
                     QStringLiteral("wide.txt"));
    wide.setCharSeparated(true);
    wide.addCharSeparator(QLatin1Char(';'));
    QVERIFY(!wide.readFile(nullptr, &message));
    QCOMPARE(message, QStringLiteral("O arquivo \"wide.txt\" tem mais de 10000 colunas e não pode ser lido."));
    QCOMPARE(wide.rowCount(), 0);
    QVERIFY(wide.fieldMetadata().isEmpty());
}

void TstSpsTextFileReader::readStops()
{
    QString text;
    // The text must be long enough for the reader to report progress at least twice, or the stop
    // below would never come.
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("%1;%2\n").arg(i).arg(i * 2);
    SpsTextFileReader reader;
    reader.setFileText(text, QStringLiteral("long.txt"));
    reader.setCharSeparated(true);
    reader.addCharSeparator(QLatin1Char(';'));
    StopAfter stop;
    stop.stopAt = 2;
    QString message;
    // A read stopped by its sink returns false with an empty message, which is how a caller tells
    // a stop from an error. The rows read until then are discarded.
    QVERIFY(!reader.readFile(&stop, &message));
    // After the sink has answered false it is not asked again.
    QCOMPARE(stop.calls, 2);
    QVERIFY(message.isEmpty());
    QCOMPARE(reader.rowCount(), 0);
    QVERIFY(reader.fieldMetadata().isEmpty());

    StopAfter never;
    // Also bounds how often the reader reports: with one report per line, the thousandth of the
    // 100000 lines would stop the read.
    never.stopAt = 1000;
    QVERIFY(reader.readFile(&never));
    QCOMPARE(reader.rowCount(), 100000);
    QVERIFY(never.calls > 0);
}

void TstSpsTextFileReader::quotedLineBreaks_data()
{
    // The rows joined by '#', their fields by '|'.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("qualifier");
    QTest::addColumn<QString>("rows");
    QTest::newRow("line break in a quoted field") << "1;\"a\nb\"\n2;c" << "\"" << "1|a\nb#2|c";
    // Blank lines within the quote are kept as they are, spaces included, although outside one
    // they would be skipped.
    QTest::newRow("two line breaks, a blank line") << "1;\"a\n\n  \nb\";x\n2;c" << "\"" << "1|a\n\n  \nb|x#2|c";
    QTest::newRow("doubled qualifiers after the break") << "1;\"a\n\"\"b\"\"\"\n2" << "\"" << "1|a\n\"b\"#2";
    // CR LF has become a line feed before the split, so the field holds a single line feed.
    QTest::newRow("CR LF inside the quote") << "1;\"a\r\nb\"\r\n2;c\r\n" << "\"" << "1|a\nb#2|c";
    QTest::newRow("separator inside the quote, next line") << "1;\"a\nb;c\";d\n2" << "\"" << "1|a\nb;c|d#2";
    QTest::newRow("single quotes") << "1;'a\nb'\n2" << "'" << "1|a\nb#2";
    QTest::newRow("qualifier inside a field opens nothing") << "1;a\"b\n2;c\"" << "\"" << "1|a\"b#2|c\"";
    QTest::newRow("closed quote, then a plain qualifier") << "\"a\"b\";c\n2;d" << "\"" << "a\"b|c#2|d";
    QTest::newRow("no qualifier: lines stay lines") << "1;\"a\nb\"\n2;c" << "" << "1|\"a#b\"#2|c";
    QTest::newRow("non-ASCII in the quote") << "1;\"ação\nçé\"\n2;c" << "\"" << "1|ação\nçé#2|c";
    QTest::newRow("escaped qualifiers before the break")
        << "1;\"say \"\"hi\"\"\nbye\";x\n2;ok;y" << "\"" << "1|say \"hi\"\nbye|x#2|ok|y";
    // The doubled qualifier right at the line end does not close the quote, so the record goes on
    // to the next line.
    QTest::newRow("one escaped qualifier before the break") << "1;\"a\"\"\nb\";x" << "\"" << "1|a\"\nb|x";
    QTest::newRow("escaped qualifier, non-ASCII") << "1;\"ç\"\"\nã\"\"\";x\n2" << "\"" << "1|ç\"\nã\"|x#2";
    // Three qualifiers at the line end are an escaped one and the closing one, so here the record
    // does end and 2;b is a row of its own.
    QTest::newRow("escaped qualifier, then the closing one at the break") << "1;\"a\"\"\"\n2;b" << "\"" << "1|a\"#2|b";
}

void TstSpsTextFileReader::quotedLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, qualifier);
    QFETCH(QString, rows);
    const SpsTextFileReader reader =
        separated(text, QStringLiteral(";"), false, qualifier.isEmpty() ? QChar() : qualifier.at(0));
    QStringList got;
    for (int r = 0; r < reader.rowCount(); ++r)
        got << reader.row(r).join(QLatin1Char('|'));
    QCOMPARE(got.join(QLatin1Char('#')), rows);

    // The joined record converts as one row; the row after it is named by its file line.
    SpsTextFileReader named;
    named.setFileText(QStringLiteral("P;T\n1;\"a\nb\"\nx;c\n"), QStringLiteral("q.csv"));
    named.setCharSeparated(true);
    named.addCharSeparator(QLatin1Char(';'));
    named.setTextQualifier(QLatin1Char('"'));
    named.setNamesInFirstLine(true);
    QVERIFY(named.readFile());
    named.setFieldType(0, SpsFieldNumber);
    named.setFieldIndex(0, true);
    const SpsConvertedContent content = named.convertContentFields();
    // A text that is not a number in the index column ends the conversion, and the reason is found
    // in message().
    QCOMPARE(content.message(), QStringLiteral("Não foi encontrado dado numérico na coluna de índices \"P\", linha "
                                               "\"4\".\nValor: \"x\". Impossível prosseguir com a importação do "
                                               "arquivo \"q.csv\"."));
}

void TstSpsTextFileReader::unclosedQuote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QString longText = QStringLiteral("a;b\n1;\"open\n");
    for (int i = 0; i < 1200; ++i)
        longText += QStringLiteral("%1;x\n").arg(i);
    longText += QStringLiteral("closed\";y\n");
    QTest::newRow("past the bound") << longText
                                    << "O texto entre aspas aberto na linha 2 do arquivo \"f.txt\" não foi fechado "
                                       "em até 1000 linhas.";
    QTest::newRow("to the end of the file")
        << "a;b\n\n1;\"open\n2;x\n3;y"
        << "O texto entre aspas aberto na linha 3 do arquivo \"f.txt\" não foi fechado em até 1000 linhas.";
    // The last line alone, whether the file ends with a line feed or not.
    QTest::newRow("last line, final line feed")
        << "a;b\n1;\"open\n"
        << "O texto entre aspas aberto na linha 2 do arquivo \"f.txt\" não foi fechado em até 1000 linhas.";
    QTest::newRow("last line, no final line feed")
        << "a;b\n1;\"open"
        << "O texto entre aspas aberto na linha 2 do arquivo \"f.txt\" não foi fechado em até 1000 linhas.";
    // The two qualifiers at the end are an escaped one, which leaves the quote open.
    QTest::newRow("escaped qualifier at the end of the file")
        << "a;b\n1;\"x\"\""
        << "O texto entre aspas aberto na linha 2 do arquivo \"f.txt\" não foi fechado em até 1000 linhas.";
    QTest::newRow("the only line")
        << "\"a;b" << "O texto entre aspas aberto na linha 1 do arquivo \"f.txt\" não foi fechado em até 1000 linhas.";
}

void TstSpsTextFileReader::unclosedQuote()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Starts from a good read, so the checks below show that a failed readFile() clears the old
    // rows and columns. A failed loadFileText(), by contrast, keeps what was there.
    SpsTextFileReader reader = separated(QStringLiteral("kept;1"), QStringLiteral(";"), false, QLatin1Char('"'));
    QCOMPARE(reader.rowCount(), 1);
    reader.setFileText(text, QStringLiteral("f.txt"));
    QString got;
    QVERIFY(!reader.readFile(nullptr, &got));
    QCOMPARE(got, message);
    QCOMPARE(reader.rowCount(), 0);
    QVERIFY(reader.fieldMetadata().isEmpty());
    // Without the qualifier the same text reads line by line.
    reader.setTextQualifier(QChar());
    QVERIFY(reader.readFile(nullptr, &got));
    // Blank lines hold no row, so the lines with content are counted, and the empty piece after a
    // final line feed does not add one.
    int lines = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines += line.trimmed().isEmpty() ? 0 : 1;
    QCOMPARE(reader.rowCount(), lines);
}

// A lone CR ends a line for the reader as it does on the file page, so the line range chosen
// there takes the same lines.
void TstSpsTextFileReader::loneCarriageReturns()
{
    const QByteArray bytes("a;1\rb;2\r\nc;3\r\rd;4\n");
    SpsTextFileReader reader;
    reader.setFileText(QString::fromLatin1(bytes), QStringLiteral("cr.txt"));
    QVERIFY(!reader.fileText().contains(QLatin1Char('\r')));
    QCOMPARE(reader.getSelectedText(-1), QStringLiteral("a;1\nb;2\nc;3\nd;4\n"));
    reader.setFirstLine(1);
    reader.setLastLine(2);
    QCOMPARE(reader.getSelectedText(-1), QStringLiteral("b;2\nc;3\n"));
    reader.setFirstLine(4);
    reader.setLastLine(4);
    QCOMPARE(reader.getSelectedText(-1), QStringLiteral("d;4\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cr.txt"));
    QVERIFY(writeFile(path, bytes));
    SpsTextFileReader loaded;
    QVERIFY(loaded.loadFileText(path));
    // fileText() keeps the blank line that getSelectedText() leaves out, so line numbers still
    // match the file.
    QCOMPARE(loaded.fileText(), QStringLiteral("a;1\nb;2\nc;3\n\nd;4\n"));
}

// Random files of separators, qualifiers (doubled and alone), blanks, line ends and non-ASCII
// characters under random settings: the rows, and the texts and numbers the conversion reads
// (through its byte paths), are the model's.
void TstSpsTextFileReader::randomFilesAgainstAModel()
{
    // Qualifiers, separators and line feeds make up much of the list so that they often meet. The
    // line feed stands twice to be drawn twice as often, and there is no carriage return because
    // the model splits at line feeds alone.
    const char *const tokens[] = {"a", "b1", "1", "2.5", "-3", " ", "  ", ";", ",", "\"", "\"\"", "'", "''",
                                  "\n", "\n", "\t", "\u00e7", "\u00a7", "x y"};
    // The section sign takes two bytes in UTF-8, so a search for a single byte cannot find this
    // separator.
    const char *const separatorSets[] = {";", ",", ";,", " ", "\t", "\u00a7", "; "};
    // The double quote stands twice: about half of the files use it, a quarter the single quote
    // and a quarter none.
    const QChar qualifiers[] = {QLatin1Char('"'), QLatin1Char('"'), QLatin1Char('\''), QChar()};
    // A fixed seed with plain remainders instead of a library distribution gives the same files on
    // each run, so a failure can be repeated.
    std::mt19937 random(20261229);
    int refused = 0;
    int joined = 0;
    for (int file = 0; file < 4000; ++file) {
        QString text;
        // At most 59 tokens with one line feed each keep the texts far below the reader's bound of
        // 1000 lines for an open quote, a bound the model does not have.
        const int count = int(random() % 60);
        for (int t = 0; t < count; ++t)
            text += QString::fromUtf8(tokens[random() % std::size(tokens)]);
        const QString separators = QString::fromUtf8(separatorSets[random() % std::size(separatorSets)]);
        const bool merge = random() % 3 == 0;
        const QChar qualifier = qualifiers[random() % std::size(qualifiers)];
        QVector<QStringList> expected;
        const bool ok = modelRead(text, separators, merge, qualifier, &expected);
        SpsTextFileReader reader = separated(text, separators, merge, qualifier);
        QString message;
        // Percent-encoding keeps line feeds, quotes and other characters readable on one line of a
        // failure message. The array has to live as long as the checks that use its data.
        const QByteArray shown = text.toUtf8().toPercentEncoding(" ;,");
        // separated() has read the text once already; this second read gives the result and the
        // message and must agree with the model as well.
        QVERIFY2(reader.readFile(nullptr, &message) == ok, shown.constData());
        refused += ok ? 0 : 1;
        if (!ok) {
            QVERIFY(!message.isEmpty());
            continue;
        }
        QVERIFY2(reader.rows() == expected, shown.constData());
        // The widest row sets the number of columns, and shorter rows are not padded.
        qsizetype widest = 0;
        for (const QStringList &row : expected)
            widest = std::max(widest, row.size());
        QVERIFY2(reader.fieldMetadata().size() == widest, shown.constData());
        for (const QStringList &row : expected)
            joined += row.join(QString()).contains(QLatin1Char('\n')) ? 1 : 0;

        // Every other column read as numbers.
        const int columns = int(reader.fieldMetadata().size());
        // The odd columns become numbers and the even ones stay text, so both kinds of conversion
        // run on the same rows. No column is made the index, as a text in it would end the
        // conversion.
        for (int c = 1; c < columns; c += 2)
            reader.setFieldType(c, SpsFieldNumber);
        const SpsConvertedContent content = reader.convertContentFields();
        QCOMPARE(content.fields().size(), columns);
        for (int c = 0; c < columns; ++c) {
            const SpsConvertedField &field = content.fields().at(c);
            for (int r = 0; r < expected.size(); ++r) {
                // value() gives an empty text where a row is shorter than the widest one.
                const QString value = expected.at(r).value(c);
                if (c % 2 == 0) {
                    QVERIFY2(field.textValues().value(r) == value, shown.constData());
                    continue;
                }
                bool number = false;
                const double v = Sps::textToNumber(value, QLatin1Char('.'), QChar(), &number);
                // The numbers must be equal exactly, not nearly, to what textToNumber() makes of
                // the same text. Where it finds no number, the conversion is expected to write
                // -999.25.
                QVERIFY2(field.numberValues().value(r) == (number ? v : -999.25), shown.constData());
            }
        }
    }
    // The files reached both ends of the rule.
    QVERIFY(refused > 100);
    // Guards the mix of tokens: if a change there made open quotes or joined lines rare, the loop
    // would still pass but test little.
    QVERIFY(joined > 100);
}

// Sets up a main() without a GUI, so the tests need no display. The moc output is included below
// the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TstSpsTextFileReader)
#include "tst_spsTextFileReader.moc"
