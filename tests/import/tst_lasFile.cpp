// The LAS reader: header lines, sections, versions, encodings, data rows, index and curves.
#include "lasFile.h"
#include "lasLineReader.h"
#include "lasPieces.h"
#include "lasReadDump.h"
#include "lasReader.h"
#include "lasTopsFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// ZORNA_TEST_DATA has to be a string literal, since it is joined to "/import/" by the
// preprocessor's literal pasting and not at run time.
QString fixture(const char *name)
{
    return QStringLiteral(ZORNA_TEST_DATA "/import/") + QLatin1String(name);
}

// A LasFile parsed (and optionally read and built) from text.
LasFile lasFrom(const QByteArray &text, bool build = true)
{
    // Nothing is opened at this path: the text comes from setContent(). Its last part matters all
    // the same, because messages quote it, as the "test.las" that nullValue() expects.
    LasFile file(QStringLiteral("/tmp/test.las"));
    file.setContent(text);
    // The three steps have to run in this order: parse() finds the sections and curve definitions,
    // readData() reads the rows of those groups, and buildCurves() turns the rows into columns.
    // Tests that change discards, names or units pass build = false, so that they can act between
    // the steps.
    file.parse(false, false, nullptr);
    if (build) {
        file.readData();
        file.buildCurves();
    }
    return file;
}

// Builds a LAS 2.0 text section by section. Each argument but data has to end with a line end, or
// the next section's title would be glued to its last line. data comes last, so it may stop
// without one, which some tests use for a last row cut by the end of the file.
QByteArray las20(const QByteArray &curves, const QByteArray &data, const QByteArray &well = {},
                 const QByteArray &version = "VERS. 2.0 : v\n WRAP. NO : w\n")
{
    return "~V\n" + version + "~W\n" + well + "~C\n" + curves + "~A\n" + data;
}

// Four curves, so a row of the log holds four values. The row size faults in the tests below
// (three or five values, or more in a wrapped row) are counted against this number, and the
// expected messages quote it.
const QByteArray kFourCurves = "DEPT.M : d\nDT.US/F : t\nRHOB.G/C3 : r\nNPHI.V/V : n\n";

} // namespace

// Qt Test runs the private slots in the order declared. A slot named with _data fills a table, and
// the slot of the same name runs once for each row of it, fetching the columns by name. cleanup()
// runs after each of those runs, which matters because the reader's limits are static settings
// shared by the whole process.
class TestLasFile : public QObject
{
    Q_OBJECT

private slots:
    void lineEndsWithinTheLine_data();
    void lineEndsWithinTheLine();
    void parseLine_data();
    void parseLine();
    void formatKind_data();
    void formatKind();
    void split_data();
    void split();
    void version_data();
    void version();
    void sections20();
    void sections30();
    void las12WellLayout();
    void encodings_data();
    void encodings();
    void rows_data();
    void rows();
    void separators_data();
    void separators();
    void nullValue_data();
    void nullValue();
    void index_data();
    void index();
    void nulInCellsShown_data();
    void nulInCellsShown();
    void curves_data();
    void curves();
    void importable();
    void rename_data();
    void rename();
    void filter_data();
    void filter();
    void fixtures_data();
    void fixtures();
    void unreadable();
    void garbage_data();
    void garbage();
    void plainAndGeneralRows();
    void piecesAsOneThread_data();
    void piecesAsOneThread();
    void readFileInPieces_data();
    void readFileInPieces();
    void deferredAsWholeText_data();
    void deferredAsWholeText();
    void deferredKeepsNoData_data();
    void deferredKeepsNoData();
    void deferredReadAgain();
    void deferredFileGone();
    void deferredFileChanged_data();
    void deferredFileChanged();
    void deferredMixedTexts_data();
    void deferredMixedTexts();
    void longLines_data();
    void longLines();
    void numberForms_data();
    void numberForms();
    void deferredBlockEdges_data();
    void deferredBlockEdges();
    void cleanup();
};

void TestLasFile::lineEndsWithinTheLine_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    // The empty ending stands for a mix: the test then takes CR, LF and CRLF in turn, line by
    // line.
    QTest::newRow("mixed") << QByteArray();
}

// Each line's end is found within the line: the text after the page of the lines read is
// unreadable memory, which a search past the line would touch (and die of).
void TestLasFile::lineEndsWithinTheLine()
{
    QFETCH(QByteArray, end);
    // mprotect() works on whole pages from a page boundary, so the readable part of the text can
    // end at multiples of this size and nowhere else. mmap() returns memory aligned to it.
    const qsizetype page = sysconf(_SC_PAGESIZE);
    const qsizetype pages = 64;
    char *memory = static_cast<char *>(mmap(nullptr, size_t(page * pages), PROT_READ | PROT_WRITE,
                                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    QVERIFY(memory != MAP_FAILED);
    const char *const ends[] = {"\r", "\n", "\r\n"};
    QList<QPair<qsizetype, qsizetype>> lines;
    qsizetype at = 0;
    // Stopping 64 bytes before the end of the mapping leaves room for the last line: a number of
    // up to six digits, the five bytes of " 1.5 ", at most 36 letters and a two-byte end make 49.
    for (int i = 0; at < page * pages - 64; ++i) {
        const QByteArray line = QByteArray::number(1000 + i) + " 1.5 " + QByteArray(i % 37, 'x');
        const QByteArray ending = end.isEmpty() ? QByteArray(ends[i % 3]) : end;
        std::memcpy(memory + at, line.constData(), size_t(line.size()));
        std::memcpy(memory + at + line.size(), ending.constData(), size_t(ending.size()));
        // The range expected for a line is its first byte and the byte after its text, with the
        // end of line left out.
        lines.append({at, at + line.size()});
        at += line.size() + ending.size();
    }
    // fromRawData() wraps the mapped pages without copying them. With an ordinary copy the text
    // would lie in heap memory, where the protection set below has no effect and a search running
    // too far would go unnoticed.
    const QByteArray text = QByteArray::fromRawData(memory, at);
    LasLineReader reader(text);
    qsizetype begin = 0, stop = 0;
    int read = 0;
    for (qsizetype open = 1; open <= pages; ++open) {
        // Readable up to the page of the next lines' ends, and one line's end beyond it at most.
        QCOMPARE(mprotect(memory + page * open, size_t(page * (pages - open)), PROT_NONE), 0);
        // A line is read once its text, a two-byte end and one byte more fit in the open pages.
        // With pages of 4096 bytes and one page open, that takes the lines whose text stops at
        // byte 4093 or before, so that a look past "\r" for "\n" stays in readable memory.
        for (; read < lines.size() && lines.at(read).second + 2 < page * open; ++read) {
            QVERIFY(reader.readLineRange(&begin, &stop));
            QCOMPARE(begin, lines.at(read).first);
            QCOMPARE(stop, lines.at(read).second);
        }
        // The whole mapping is opened again before the next round, which closes it one page
        // farther on. Without this the page that the next round reads would still be closed.
        QCOMPARE(mprotect(memory, size_t(page * pages), PROT_READ | PROT_WRITE), 0);
    }
    for (; read < lines.size(); ++read) {
        QVERIFY(reader.readLineRange(&begin, &stop));
        QCOMPARE(stop, lines.at(read).second);
    }
    // A text that ends with an end of line has no further, empty line after it.
    QVERIFY(!reader.readLineRange(&begin, &stop));
    munmap(memory, size_t(page * pages));
}

void TestLasFile::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("associations");
    // The two arguments after the line are the LAS version and the delimiter. The delimiter is a
    // one-character string because the test takes its first character, so it must not be empty.
    QTest::newRow("plain") << "DEPT.M 1000.5 : Depth" << 2 << " " << "DEPT" << "M" << "1000.5"
                           << "Depth" << QString() << QStringList();
    QTest::newRow("no value") << "DEPT .M :" << 2 << " " << "DEPT" << "M" << "" << "" << QString()
                              << QStringList();
    // A line without a dot, without a blank after the unit or without a colon is not an entry. The
    // parser then gives back an entry with an empty mnemonic, and the test stops there without
    // comparing the other columns.
    QTest::newRow("no dot") << "DEPT M 1000 : x" << 2 << " " << "" << "" << "" << "" << QString()
                            << QStringList();
    QTest::newRow("no space after dot") << "DEPT.M:x" << 2 << " " << "" << "" << "" << ""
                                        << QString() << QStringList();
    QTest::newRow("no colon") << "DEPT.M 1000" << 2 << " " << "" << "" << "" << "" << QString()
                              << QStringList();
    // The value may hold colons itself, so the last colon of the line is the one that starts the
    // description. Splitting at the first would give the value "13" and leave the rest of the time
    // in the description.
    QTest::newRow("last colon") << "DATE. 13:45:00 : Time of day" << 2 << " " << "DATE" << ""
                                << "13:45:00" << "Time of day" << QString() << QStringList();
    // With the version 3 rules the value is split at the delimiter and written back as a list in
    // brackets with semicolons. The quotes keep "3,5" as one element, which makes three elements
    // and not four. The braces hold the format, and the names after the bar are the associations.
    QTest::newRow("3.0 array") << "ARR .m 1,2,\"3,5\" : Values {F} | DEPT" << 3 << ","
                               << "ARR" << "m" << "[1;2;3,5]" << "Values" << "F"
                               << QStringList{"DEPT"};
    // The same kind of value under a blank delimiter is not made into a list: "1 2 3" stays one
    // text.
    QTest::newRow("3.0 space stays whole") << "ARR .m 1 2 3 : Values" << 3 << " " << "ARR" << "m"
                                           << "1 2 3" << "Values" << QString() << QStringList();
    QTest::newRow("3.0 quoted") << "NAME. \"A, B\" : Name {S}" << 3 << "," << "NAME" << ""
                                << "A, B" << "Name" << "S" << QStringList();
    // The bar is found without a format before it, the associations are split at the comma with
    // their blanks dropped, and the missing value is an empty text.
    QTest::newRow("3.0 bar without format") << "RHOB.K/M3 : Density | NPHI, DT" << 3 << ","
                                            << "RHOB" << "K/M3" << "" << "Density" << QString()
                                            << QStringList{"NPHI", "DT"};
}

void TestLasFile::parseLine()
{
    QFETCH(QString, line);
    QFETCH(int, version);
    QFETCH(QString, delimiter);
    const LasParameterData entry = parseLasLine(line, version, delimiter.at(0));
    QTEST(entry.mnemonic(), "mnemonic");
    // An empty mnemonic is the mark of a line that was refused, and the fields after it have
    // nothing to be compared with.
    if (entry.mnemonic().isEmpty())
        return;
    QTEST(entry.unit(), "unit");
    QTEST(entry.value(), "value");
    QTEST(entry.description(), "description");
    QTEST(entry.format(), "format");
    QTEST(entry.associations(), "associations");
}

void TestLasFile::formatKind_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("array");
    QTest::addColumn<int>("type");
    QTest::newRow("F") << "F" << 1 << false << 1;
    // A leading A marks one element of an array, and the rest of the format gives the kind, so
    // AF10.4 is an F with the array mark.
    QTest::newRow("AF10.4") << "AF10.4" << 1 << true << 1;
    QTest::newRow("I") << "I" << 2 << false << 1;
    QTest::newRow("E") << "E" << 3 << false << 0;
    QTest::newRow("S") << "S" << 4 << false << 0;
    QTest::newRow("date") << "DD/MM/YYYY" << 5 << false << 2;
    // A curve without a format has kind 0 and is still built as numbers. Curves of LAS 2.0 texts,
    // whose definitions carry no braces, depend on this.
    QTest::newRow("empty") << "" << 0 << false << 1;
    QTest::newRow("X") << "X" << 4 << false << 0;
    QTest::newRow("lower f") << "f" << 1 << false << 1;
    // An A with nothing after it keeps the array mark, but its kind is 4, that of text, and not
    // the 0 of an empty format.
    QTest::newRow("A alone") << "A" << 4 << true << 0;
}

void TestLasFile::formatKind()
{
    QFETCH(QString, format);
    LasParameterData entry;
    entry.setFormat(format);
    QTEST(entry.formatKind(), "kind");
    QTEST(entry.isArray(), "array");
    QTEST(entry.getType(), "type");
}

void TestLasFile::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("values");
    // With a delimiter other than the blank, two in a row hold an empty value between them and one
    // at the end is followed by an empty value. "a,,b," is therefore four values.
    QTest::newRow("empty values") << "a,,b," << "," << QStringList{"a", "", "b", ""};
    // A run of blanks is one separator, and blanks at either end of the line add no empty value.
    QTest::newRow("space runs") << "  a   b  " << " " << QStringList{"a", "b"};
    QTest::newRow("quoted") << "\"x, y\",z" << "," << QStringList{"x, y", "z"};
    // Quotes are removed from around a text. A pair with nothing between them is kept as the two
    // characters, so it differs from an empty value.
    QTest::newRow("two quotes stay") << "\"\",a" << "," << QStringList{"\"\"", "a"};
    // Here the tab is the delimiter itself, so two of them enclose an empty value. In the rows of
    // a LAS 2.0 file, whose delimiter is the blank, tabs count as blanks and a run of them is one
    // separator, as the "tabs and blanks" row of separators_data() shows.
    QTest::newRow("tab") << "1\t2\t\t3" << "\t" << QStringList{"1", "2", "", "3"};
    QTest::newRow("quoted spaces") << "1 \"a b\" 2" << " " << QStringList{"1", "a b", "2"};
    QTest::newRow("blanks in comma values") << " 1 , 2 " << "," << QStringList{"1", "2"};
    QTest::newRow("accents") << "ação,º" << "," << QStringList{"ação", "º"};
}

void TestLasFile::split()
{
    QFETCH(QString, line);
    QFETCH(QString, delimiter);
    QTEST(splitLasValues(line, delimiter.at(0)), "values");
}

void TestLasFile::version_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("state");
    // Version 1.20 is reported as 1, and the answer to WRAP is taken in small letters too.
    QTest::newRow("1.20") << QByteArray("~V\nVERS. 1.20 : x\nWRAP. yes : x\n") << 1 << true << " "
                          << 0;
    QTest::newRow("2.0") << QByteArray("~Version\nVERS. 2.0 : x\nWRAP. NO : x\n") << 2 << false
                         << " " << 0;
    QTest::newRow("3.0 comma") << QByteArray("~V\nVERS. 3.0 : x\nDLM . comma : x\n") << 3 << false
                               << "," << 0;
    QTest::newRow("3.0 tab") << QByteArray("~V\nVERS. 3.0 : x\nDLM . TAB : x\n") << 3 << false
                             << "\t" << 0;
    QTest::newRow("3.0 space") << QByteArray("~V\nVERS. 3.0 : x\nDLM . SPACE : x\n") << 3 << false
                               << " " << 0;
    // A version number that is not known is handled like a missing version section: the file is
    // read by the rules of 2.0 and gets state 1, a warning that does not stop the reading.
    QTest::newRow("1.0") << QByteArray("~V\nVERS. 1.0 : x\n") << 2 << false << " " << 1;
    QTest::newRow("no version section") << QByteArray("~W\nWELL. A : x\n") << 2 << false << " "
                                        << 1;
}

void TestLasFile::version()
{
    QFETCH(QByteArray, section);
    const LasFile file = lasFrom(section, false);
    QTEST(file.version(), "version");
    QTEST(file.wrapped(), "wrapped");
    // QTEST() compares with a column of the same type, so the delimiter, a QChar, is made into a
    // QString first.
    QTEST(QString(file.delimiter()), "delimiter");
    QTEST(file.state(), "state");
    // The warning has to reach the user and not just be stored, hence the check on needsReport().
    if (file.state() == 1) {
        QCOMPARE(file.message(),
                 QString::fromUtf8("Não foi possível definir a versão deste arquivo.\nEste será "
                                   "importado seguindo o padrão definido na versão LAS 2.0.\n\n"));
        QVERIFY(file.needsReport());
    }
}

void TestLasFile::sections20()
{
    LasFile file(fixture("las20.las"));
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    QCOMPARE(file.version(), 2);
    QCOMPARE(file.groups().keys(), QStringList{"Log"});
    // The group is fetched here before any data is read. The reference binds to a copy that
    // value() returns, so what it shows is the state after parse().
    const LasGroupData &log = file.groups().value("Log");
    QCOMPARE(log.name(), QString("Log"));
    QCOMPARE(log.indexColumns(), QList<int>{0});
    QCOMPARE(log.curveDefinitions().size(), 4);
    QCOMPARE(log.curveDefinitions().at(1).unit(), QString("US/M"));
    QCOMPARE(log.parameters().size(), 2);
    QCOMPARE(log.parameters().at(0).mnemonic(), QString("BHT"));
    QCOMPARE(file.wellEntries().size(), 13);
    QCOMPARE(LasFile::wellName(fixture("las20.las")), QString("AAAAA_2"));
    file.readData();
    file.buildCurves();
    QCOMPARE(file.state(), 0);
    QCOMPARE(log.state(), 0);
    // value() returns a copy, so the group has to be fetched again to see what readData() and
    // buildCurves() did. A copy taken earlier has no columns.
    const LasGroupData &built = file.groups().value("Log");
    QCOMPARE(built.columns().size(), 4);
    QCOMPARE(built.columns().at(0).isIndex, 1);
    // Order 1 is a descending index and 0 an ascending one, as the rows of index_data() show with
    // 3, 2, 1 and with 1, 2.
    QCOMPARE(built.indexOrder(), 1);
    QCOMPARE(built.rowCount(), 3);
    // The cell is kept in the column as the plain number -999.25. It is not turned into NaN and
    // its row is not dropped.
    QCOMPARE(built.columns().at(2).numericValues.at(2), -999.25);
    QVERIFY(!file.needsReport());
}

void TestLasFile::sections30()
{
    LasFile file(fixture("las30.las"));
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    QCOMPARE(file.version(), 3);
    QCOMPARE(file.delimiter(), QChar(','));
    QCOMPARE(file.groups().keys(), (QStringList{"Core", "Log"}));
    const LasGroupData core = file.groups().value("Core");
    // A core group is indexed by an interval, so two columns form its index, where a log has the
    // one column 0.
    QCOMPARE(core.indexColumns(), (QList<int>{0, 1}));
    QCOMPARE(core.parameters().size(), 1);
    QCOMPARE(core.parameters().at(0).value(), QString("Rotary"));
    const LasGroupData log = file.groups().value("Log");
    // The association of a definition is also written into its description, on a line of its own
    // after the text.
    QCOMPARE(log.curveDefinitions().at(2).description(),
             QString("Density.\nReferencia curva NPHI."));
    QCOMPARE(LasFile::wellName(fixture("las30.las")), QString::fromUtf8("Poço Ação 1"));
    file.readData();
    file.buildCurves();
    const LasGroupData builtCore = file.groups().value("Core");
    QCOMPARE(builtCore.state(), 0);
    QCOMPARE(builtCore.columns().size(), 4);
    // The comma is this file's delimiter and yet stands inside a cell. The row keeps its four
    // columns because the text is split with regard to quotes.
    QCOMPARE(builtCore.columns().at(3).textValues.at(0), QString("Sandstone, fine"));
    QCOMPARE(file.groups().value("Log").rowCount(), 3);
    QCOMPARE(file.groups().value("Log").columns().at(1).numericValues.at(2), 70.5);

    // Core[2] groups choose their index like Core; a data section before its definition is not read.
    const QByteArray text = "~V\nVERS. 3.0 : x\n"
                            "~Log_Data | Log_Definition\n1, 2\n"
                            "~Log_Definition\nDEPT.M : d\nGR.GAPI : g\n"
                            "~Core[2]_Definition\nCDES. : d {S}\nCORT.M : t\nCORB.M : b\n"
                            "~Core[2]_Data | Core[2]_Definition\nx, 1, 2\n";
    // The log's data section comes before the definition it refers to, while the second core group
    // is in the right order. One text thus checks that a data section left unread does not stop
    // the sections after it.
    LasFile other = lasFrom(text);
    QVERIFY(!other.groups().contains("Log"));
    // The index is not just the first two columns: the text curve CDES stands before CORT and
    // CORB, so the index columns are 1 and 2.
    QCOMPARE(other.groups().value("Core[2]").indexColumns(), (QList<int>{1, 2}));
    QCOMPARE(other.groups().value("Core[2]").rowCount(), 1);
    // No group exists that could carry this message, so it is found in the messages of the file.
    QCOMPARE(other.dataMessages(),
             QString::fromUtf8("A seção de dados \"Log\" não foi lida porque não foi encontrada "
                               "uma seção contendo a definição de suas curvas.\n\n"));
}

void TestLasFile::las12WellLayout()
{
    LasFile file(fixture("las12wrap.las"));
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    QCOMPARE(file.version(), 1);
    QVERIFY(file.wrapped());
    const QList<LasParameterData> well = file.wellEntries();
    QCOMPARE(well.at(0).mnemonic(), QString("STRT"));
    QCOMPARE(well.at(0).value(), QString("910.0000"));
    QCOMPARE(well.at(3).value(), QString("-999.2500"));
    // In LAS 1.2 the well's texts stand after the colon and their descriptions before it, the
    // reverse of the numeric lines such as STRT and of LAS 2.0. The parser turns them round, so
    // callers find the name in value() for each version.
    QCOMPARE(well.at(5).mnemonic(), QString("WELL"));
    QCOMPARE(well.at(5).value(), QString("ANY ET AL 12-34"));
    QCOMPARE(well.at(5).description(), QString("WELL"));
    QCOMPARE(LasFile::wellName(fixture("las12wrap.las")), QString("ANY ET AL 12-34"));
    file.readData();
    file.buildCurves();
    const LasGroupData log = file.groups().value("Log");
    // The values of a wrapped row lie on several lines, so this is the number of depths and not
    // the number of lines.
    QCOMPARE(log.rowCount(), 3);
    QCOMPARE(log.columns().at(2).numericValues.at(1), 2.55);
    QCOMPARE(file.state(), 0);
}

void TestLasFile::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const QString text = QString::fromUtf8("~V\nVERS. 2.0 : v\n~W\nLOC . Açu º : Localização\n"
                                           "~C\nDEPT.M : d\n~A\n1\n");
    // These encoders write no byte-order mark unless asked to. The rows with a mark put its bytes
    // in front by hand, and the rows without one use the encoder's output as it is.
    QStringEncoder le(QStringConverter::Utf16LE);
    QStringEncoder be(QStringConverter::Utf16BE);
    QTest::newRow("utf-8") << text.toUtf8() << int(SpsTextDecoder::Utf8);
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << int(SpsTextDecoder::Utf8Bom);
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE") + QByteArray(le(text))
                               << int(SpsTextDecoder::Utf16LeBom);
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF") + QByteArray(be(text))
                               << int(SpsTextDecoder::Utf16BeBom);
    // Without a byte-order mark UTF-16 is told by its NUL bytes, before the UTF-8 rule.
    QTest::newRow("utf-16 le without bom") << QByteArray(le(text)) << int(SpsTextDecoder::Utf16Le);
    QTest::newRow("utf-16 be without bom") << QByteArray(be(text)) << int(SpsTextDecoder::Utf16Be);
    // The accented letters of the text all exist in Latin-1, so nothing is lost here. As single
    // bytes followed by ordinary letters they are not valid UTF-8, which is what tells the two
    // encodings apart.
    QTest::newRow("latin-1") << text.toLatin1() << int(SpsTextDecoder::Latin1);
    // Byte 0x93 is a control character in Latin-1 and the opening curly quote, U+201C, in
    // Windows-1252. The file is reported with the same encoding value as Latin-1, but the byte has
    // to come out as the quote.
    QByteArray cp1252 = text.toLatin1();
    cp1252.replace("Localiza", "Localiza\x93");
    QTest::newRow("cp1252") << cp1252 << int(SpsTextDecoder::Latin1);
}

void TestLasFile::encodings()
{
    QFETCH(QByteArray, bytes);
    const LasFile file = lasFrom(bytes);
    QTEST(int(file.encoding()), "encoding");
    QCOMPARE(file.version(), 2);
    QCOMPARE(file.wellEntries().size(), 1);
    const LasParameterData loc = file.wellEntries().first();
    QCOMPARE(loc.mnemonic(), QString("LOC"));
    QCOMPARE(loc.value(), QString::fromUtf8("Açu º"));
    // Just the start of the word is compared, because the cp1252 row has a curly quote right after
    // it.
    QVERIFY(loc.description().startsWith(QString::fromUtf8("Localiza")));
    QVERIFY(!file.text().contains(QChar(0xFFFD)));
    // This is true for the cp1252 row alone: in UTF-8 the accented characters of the text give the
    // bytes C3 A7, C2 BA and C3 A3, and none of the other encodings gives 0x93.
    if (bytes.contains('\x93'))
        QVERIFY(loc.description().contains(QChar(0x201C)));
    QCOMPARE(file.groups().value("Log").rowCount(), 1);
}

void TestLasFile::rows_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("dataMessage");
    const QByteArray noWrap = "VERS. 2.0 : v\n";
    const QByteArray wrap = "VERS. 2.0 : v\nWRAP. YES : w\n";
    // Comment lines and empty lines are no rows and no faults: five lines give three rows.
    QTest::newRow("one row per line") << noWrap << QByteArray("1 2 3 4\n2 2 3 4\n# c\n\n3 2 3 4\n")
                                      << 3 << 0 << "" << "";
    // One row of the wrong size fails the whole group. The two good rows before it are not kept,
    // so the count is 0 and the state is 2, with the expected and the found number in the message.
    QTest::newRow("extra value in line 3")
        << noWrap << QByteArray("1 2 3 4\n2 2 3 4\n3 2 3 4 5\n4 2 3 4\n") << 0 << 2
        << QString::fromUtf8("Número de elementos encontrados na linha 3 da seção de dados deste "
                             "grupo de curvas é inválido.\nNúmero esperado 4; número encontrado 5.\n")
        << "";
    // In a wrapped section a row is full when it has as many values as there are curves, wherever
    // the lines end. Here 1 + 2 + 1 values on three lines make the one row of four.
    QTest::newRow("wrap") << wrap << QByteArray("1000.0\n1.0 2.0\n3.0\n") << 1 << 0 << "" << "";
    // The line number in this message counts rows of the section and not lines of text. The fifth
    // value stands on the third line, but it belongs to row 1.
    QTest::newRow("wrap fifth value") << wrap << QByteArray("1000.0\n1.0 2.0\n3.0 4.0\n") << 0 << 2
                                      << QString::fromUtf8("Número de elementos encontrados na "
                                                           "linha 1 da seção de dados deste grupo "
                                                           "de curvas é inválido.\nNúmero esperado "
                                                           "4; número encontrado 5.\n")
                                      << "";
    // A wrapped section that stops in the middle of a row loses that row alone. The second row has
    // two of its four values, so it is left out with a message of the file, and the group keeps
    // state 0 with one row.
    QTest::newRow("wrap incomplete last row")
        << wrap << QByteArray("1000.0\n1.0 2.0\n3.0\n1001.0\n1.0\n") << 1 << 0 << ""
        << QString::fromUtf8("A linha 2 da seção de dados do grupo de curvas \"Log\" está "
                             "incompleta e não foi importada.\n\n");
    // Three kinds of end appear in one section: "\r\n", a lone "\r", and no end at all on the last
    // line. A "\r\n" taken as two ends would do no harm to the count here, but a lone "\r" that is
    // missed would give a row of eight values.
    QTest::newRow("crlf and cr") << noWrap << QByteArray("1 2 3 4\r\n2 2 3 4\r3 2 3 4") << 3 << 0
                                 << "" << "";
    // Plain lines are counted by the fast path, others by the quote-aware walk: both agree.
    QTest::newRow("runs of spaces") << noWrap << QByteArray("  1   2 3  4  \n5 6 7 8\n") << 2 << 0
                                    << "" << "";
    QTest::newRow("quoted value")
        << noWrap << QByteArray("1 \" 2 \" 3 4\n5 6 7 8\n") << 2 << 0 << "" << "";
    QTest::newRow("values of one byte, a blank at the end, no last line end")
        << noWrap << QByteArray("1 2 3 4 \n5 6 7 8") << 2 << 0 << "" << "";
    QTest::newRow("three values after runs of spaces")
        << noWrap << QByteArray("1 2 3 4\n   5    6   7   \n") << 0 << 2
        << QString::fromUtf8("Número de elementos encontrados na linha 2 da seção de dados deste "
                             "grupo de curvas é inválido.\nNúmero esperado 4; número encontrado 3.\n")
        << "";
}

void TestLasFile::rows()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, data);
    const LasFile file = lasFrom(las20(kFourCurves, data, {}, version));
    const LasGroupData log = file.groups().value("Log");
    QTEST(log.rowCount(), "rows");
    QTEST(log.state(), "state");
    QTEST(log.message(), "message");
    QTEST(file.dataMessages(), "dataMessage");
    if (log.state() == 2)
        QVERIFY(log.columns().isEmpty());
}

void TestLasFile::separators_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<QVector<double>>("densities");
    const QVector<double> depths{1000, 1000.5};
    const QVector<double> densities{2.31, 2.35};
    QTest::newRow("tabs") << las20(kFourCurves, "1000\t80\t2.31\t0.2\n1000.5\t81\t2.35\t0.21\n") << depths
                          << densities;
    // Tabs and blanks mix freely as separators in LAS 2.0. The first line has blanks around a tab,
    // two tabs in a row and a tab at its end, and still holds four values.
    QTest::newRow("tabs and blanks") << las20(kFourCurves, " 1000 \t 80\t\t2.31 0.2\t\n1000.5\t81 2.35\t0.21\n")
                                     << depths << densities;
    QTest::newRow("LAS 2.0 commas") << las20(kFourCurves, "1000,80,2.31,0.2\n1000.5,81,2.35,0.21\n") << depths
                                    << densities;
    QTest::newRow("LAS 2.0 commas and blanks")
        << las20(kFourCurves, "1000, 80, 2.31, 0.2\n1000.5, 81, 2.35, 0.21\n") << depths << densities;
    const QByteArray v3 = "~V\nVERS. 3.0 : v\nWRAP. NO : w\n";
    const QByteArray log3 = "~Log_Definition\n" + kFourCurves + "~Log_Data | Log_Definition\n";
    QTest::newRow("LAS 3.0 DLM TAB") << v3 + "DLM . TAB : d\n" + log3 + "1000\t80\t2.31\t0.2\n1000.5\t81\t2.35\t0.21\n"
                                     << depths << densities;
    // The delimiter is also found when its DLM line stands in the parameter section, after the
    // version section has ended.
    QTest::newRow("LAS 3.0 DLM COMMA in ~Parameter")
        << v3 + "~Parameter\nDLM . COMMA : d\n" + log3 + "1000,80,2.31,0.2\n1000.5,81,2.35,0.21\n" << depths
        << densities;
    QTest::newRow("LAS 3.0 DLM SPACE") << v3 + "DLM . SPACE : d\n" + log3 + "1000 80 2.31 0.2\n1000.5 81 2.35 0.21\n"
                                       << depths << densities;
}

void TestLasFile::separators()
{
    QFETCH(QByteArray, text);
    QFETCH(QVector<double>, depths);
    QFETCH(QVector<double>, densities);
    const LasFile file = lasFrom(text);
    const LasGroupData log = file.groups().value("Log");
    QVERIFY2(log.state() == 0, qPrintable(log.message()));
    QCOMPARE(log.rowCount(), depths.size());
    QCOMPARE(log.columns().size(), 4);
    for (int i = 0; i < depths.size(); ++i) {
        QCOMPARE(log.columns().at(0).numericValues.at(i), depths.at(i));
        QCOMPARE(log.columns().at(2).numericValues.at(i), densities.at(i));
    }
}

void TestLasFile::nullValue_data()
{
    QTest::addColumn<QByteArray>("well");
    QTest::addColumn<double>("null");
    QTest::newRow("-9999") << QByteArray("NULL. -9999 : n\n") << -9999.0;
    // A null value that is not one finite number is ignored. The texts "none" and "nan" give the
    // same -999.25 as a header without a NULL line.
    QTest::newRow("text") << QByteArray("NULL. none : n\n") << -999.25;
    QTest::newRow("absent") << QByteArray() << -999.25;
    QTest::newRow("nan") << QByteArray("NULL. nan : n\n") << -999.25;
}

void TestLasFile::nullValue()
{
    QFETCH(QByteArray, well);
    QFETCH(double, null);
    // The three rows try a different fault each: a word, an empty cell and an infinite number in
    // GR, and -9999 as a depth. The depths 3, 2 and -9999 go down, so the index is in order
    // whether the last row is kept or not.
    const LasFile file = lasFrom("~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\n" + well
                                 + "~Curve\nDEPT.M : d\nGR.GAPI : g\nSP.MV : s\n~Ascii\n"
                                   "3, abc, 5\n2, , 6\n-9999, inf, 7\n");
    const LasGroupData log = file.groups().value("Log");
    QCOMPARE(log.state(), 1);
    const LasValues &depth = log.columns().at(0).numericValues;
    QCOMPARE(log.columns().at(0).isIndex, 1);
    // A depth that is the file's null has no depth: its row is left out, and said so. Any other
    // depth stays as it is, never nulled.
    const bool leftOut = null == -9999.0;
    QCOMPARE(depth.size(), size_t(leftOut ? 2 : 3));
    if (!leftOut)
        QCOMPARE(depth.at(2), -9999.0);
    const LasValues &gr = log.columns().at(1).numericValues;
    QCOMPARE(gr.at(0), null);
    // An empty cell becomes the null value without being counted as a failed conversion. With the
    // default null the message therefore counts two cells, "abc" and "inf"; with -9999 as null the
    // row of "inf" is gone and the count is one.
    QCOMPARE(gr.at(1), null);
    if (!leftOut)
        QCOMPARE(gr.at(2), null);
    // The cells that could not be converted are counted among the rows imported only.
    QCOMPARE(log.message(),
             QString::fromUtf8(leftOut ? "1 linha(s) sem profundidade em test.las não foram importadas.\n" : "")
                 + QString::fromUtf8("Não foi possível converter para dado numérico \"%1\" valor(es) "
                                     "encontrado(s) na curva \"GR\".\nExemplo: linha \"1\", valor \"abc\"."
                                     "\nO valor nulo deste arquivo LAS foi usado neste(s) caso(s).\n\n")
                       .arg(leftOut ? 1 : 2));
}

void TestLasFile::index_data()
{
    QTest::addColumn<QByteArray>("curves");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("indexCurves");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstMnemonic");
    const QByteArray single = "DEPT.M : d\nGR.GAPI : g\n";
    const QString note = QString::fromUtf8("Um índice sequencial será usado.\n\n");
    QTest::newRow("ascending") << single << QByteArray("1 5\n2 6\n") << 1 << 0 << "" << "DEPT";
    QTest::newRow("descending") << single << QByteArray("3 5\n2 6\n1 7\n") << 1 << 1 << ""
                                << "DEPT";
    // One row has no direction, and its index is reported as ascending.
    QTest::newRow("one row") << single << QByteArray("3 5\n") << 1 << 0 << "" << "DEPT";
    // In an ordinary curve a word is replaced by the null value. In the depth column it means that
    // no column can serve as the index, so the count of index curves is 0 and the sequential index
    // of the note takes its place.
    QTest::newRow("fifth abc") << single << QByteArray("1 1\n2 1\n3 1\n4 1\nabc 1\n") << 0 << 0
                               << QString::fromUtf8("Não foi encontrado dado numérico na coluna de "
                                                    "índices \"DEPT\" deste grupo de curvas, linha "
                                                    "\"5\". \nValor: \"abc\".\n")
                                      + note
                               << "DEPT";
    // A NUL ends the text where a message is shown: it shows as the mark of a byte that does not
    // read, the rest of the message kept.
    QTest::newRow("third with a NUL") << single << QByteArray("1 1\n2 1\n3\0x 1\n", 14) << 0 << 0
                                      << QString::fromUtf8("Não foi encontrado dado numérico na coluna de "
                                                           "índices \"DEPT\" deste grupo de curvas, linha "
                                                           "\"3\". \nValor: \"3\uFFFDx\".\n")
                                             + note
                                      << "DEPT";
    // Repeated depths are duplicated samples: still a depth index, without a warning.
    QTest::newRow("repeated") << single << QByteArray("10 1\n10 1\n11 1\n") << 1 << 0 << "" << "DEPT";
    // Seven rows at the same last depth do not spoil the order: equal neighbours fit an ascending
    // index as well as a descending one, and 10, 11, 12 decide it.
    QTest::newRow("last depth repeated") << single
                                         << QByteArray("10 1\n11 1\n12 1\n12 2\n12 3\n12 4\n12 5\n12 6\n12 7\n")
                                         << 1 << 0 << "" << "DEPT";
    QTest::newRow("descending with repeats") << single << QByteArray("12 1\n12 1\n11 1\n") << 1 << 1 << ""
                                             << "DEPT";
    // One step up and one step down leave no order at all, so the depth curve is not used as an
    // index. It stays in the group as an ordinary curve.
    QTest::newRow("up and down") << single << QByteArray("10 1\n11 1\n10 1\n") << 0 << 0
                                 << QString::fromUtf8("O índice não está ordenado de forma crescente "
                                                      "e nem decrescente.\n")
                                        + note
                                 << "DEPT";
    const QByteArray core = "CORT.M : t\nCORB.M : b\nCPOR.% : p\n";
    // For an interval both columns are index curves. Two equal intervals in a row are allowed, as
    // repeated depths are in a log.
    QTest::newRow("interval repeated tops") << core << QByteArray("10 11 1\n10 11 1\n11 12 1\n")
                                            << 2 << 0 << "" << "CORT";
    // When every row has its larger value first, the two columns change places: CORB comes first,
    // and 10, 11 is an ascending index. A mix of both directions is an error, as in the next row
    // of the table.
    QTest::newRow("interval swapped") << core << QByteArray("11 10 1\n12 11 1\n") << 2 << 0 << ""
                                      << "CORB";
    // The message names the bad row with its values in the file's order (top, then bottom).
    QTest::newRow("interval one bad row")
        << core << QByteArray("10 11 1\n12 11 1\n") << 0 << 0
        << QString::fromUtf8("O índice não está ordenado de forma crescente e nem decrescente.\nO "
                             "primeiro valor de cada entrada do índice composto deve ser menor ou "
                             "igual ao valor final.\nErro encontrado na linha 2 da seção de dados "
                             "deste grupo de curvas. Valor inicial: 12. valor final: 11\n")
               + note
        << "CORT";
}

void TestLasFile::index()
{
    QFETCH(QByteArray, curves);
    QFETCH(QByteArray, data);
    QFETCH(int, indexCurves);
    // Core groups exist in LAS 3.0 only: build one when the curves name core depths.
    QByteArray text;
    if (curves.startsWith("CORT"))
        text = "~V\nVERS. 3.0 : v\n~Core_Definition\n" + curves + "~Core_Data | Core_Definition\n"
               + data;
    else
        text = las20(curves, data);
    const LasFile file = lasFrom(text);
    // The text defines a single group, Core or Log, so the first one is the one under test
    // whatever its name.
    const LasGroupData group = file.groups().first();
    int builtIndex = 0;
    for (const LasCurveData &curve : group.columns())
        builtIndex += curve.isIndex;
    QCOMPARE(builtIndex, indexCurves);
    // Each definition ends with a line end, so counting them counts the curves. The number has to
    // hold for a failed index too, since its columns are then built as ordinary ones.
    QCOMPARE(group.columns().size(), curves.count('\n'));
    QFETCH(QString, message);
    // A failed index column is then built as an ordinary curve, with its own warning after.
    QVERIFY2(message.isEmpty() || group.message().startsWith(message), qPrintable(group.message()));
    // Checked besides the start of the message because an empty expected text is the start of any
    // message. Without this a warning on a good index would pass.
    QCOMPARE(group.message().isEmpty(), message.isEmpty());
    QTEST(group.columns().first().definition.mnemonic(), "firstMnemonic");
    // Where no column is an index there is no direction to compare.
    if (indexCurves > 0)
        QTEST(group.indexOrder(), "order");
    int rows = 0;
    QVERIFY(group.validateColumns(&rows));
}

// A NUL in a cell, quoted by the messages of the data: a number, a date. It shows as the mark of a byte that does not read and the rest of the message stays.
void TestLasFile::nulInCellsShown_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("quoted");
    // The length is given because the bytes hold a NUL, at which a QByteArray built from a plain C
    // string would stop. It has to be changed together with the text: "1 5", NUL, "x" and the line
    // end are 6 bytes, and the second line is 4 more.
    QTest::newRow("number") << las20("DEPT.M : d\nGR.GAPI : g\n", QByteArray("1 5\0x\n2 6\n", 10))
                            << QString::fromUtf8("valor \"5\uFFFDx\".\nO valor nulo");
    const QByteArray dates = "~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Curve\nDEPT.M : d {F}\nD. : date {DD/MM/YYYY}\n~Ascii\n";
    QTest::newRow("date") << dates + QByteArray("1, 01/02/2010\0\n2, 01/03/2010\n", 29)
                          << QString::fromUtf8("valor \"01/02/2010\uFFFD\", utilizando a máscara");
}

void TestLasFile::nulInCellsShown()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, quoted);
    const LasFile file = lasFrom(text);
    // The messages of the group and of the file are joined, so the quoted cell may be in either of
    // them.
    const QString message = file.groups().first().message() + file.fullMessage();
    // If the check fails, the message is printed as a C string, which would be cut at the very NUL
    // the test is looking for. It is replaced by a visible mark first.
    QVERIFY2(message.contains(quoted), qPrintable(QString(message).replace(QChar(0), QLatin1String("<NUL>"))));
    QVERIFY(!message.contains(QChar(0)));
}

void TestLasFile::curves_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("message");
    // The text stops inside the curve section on purpose: each row of the table adds the
    // definition of its own second curve, the data title and two lines of data.
    const QByteArray v3 = "~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Curve\nDEPT.M : d {F}\n";
    // Data sections of LAS 3.0 are "~Ascii" (or named after their definitions), not "~A".
    QTest::newRow("invalid date") << v3 + "D. : date {DD/MM/YYYY}\n~Ascii\n1, 31/02/2010\n2, 01/03/2010\n"
                                  << 1 << "date" << ""
                                  << QString::fromUtf8("Não foi possível converter para data/hora "
                                                       "\"1\" valor(es) encontrado(s) na curva "
                                                       "\"D\".\nExemplo: linha \"1\", valor "
                                                       "\"31/02/2010\", utilizando a máscara "
                                                       "\"dd/MM/yyyy\".\nUma data/hora inválida foi "
                                                       "usada neste(s) caso(s).\n\n");
    // A two-digit year is placed in a century: 24 becomes 2024. For the second line, with 86, the
    // test asks for no more than a valid date.
    QTest::newRow("two-digit year") << v3 + "D. : date {DD-MM-YY}\n~Ascii\n1, 13-12-24\n2, 13-12-86\n"
                                    << 1 << "date" << "2024-12-13" << "";
    QTest::newRow("date and time") << v3 + "D. : when {DD/MM/YYYY hh:mm:ss}\n~Ascii\n1, 13/12/2024 10:20:30\n"
                                      "2, 14/12/2024 23:59:59\n"
                                   << 1 << "date" << "2024-12-13" << "";
    // A time without a date still needs one to be stored as a date and time, and gets 1 January
    // 1900.
    QTest::newRow("time only") << v3 + "D. : when {hh:mm}\n~Ascii\n1, 10:20\n2, 23:59\n" << 1
                               << "date" << "1900-01-01" << "";
    // The format {E} keeps the cell as it is written, so the column holds the text "1.5E+02" and
    // no number 150.
    QTest::newRow("exponential stays text") << v3 + "X. : x {E}\n~Ascii\n1, 1.5E+02\n2, 3\n" << 1
                                            << "text" << "1.5E+02" << "";
    QTest::newRow("string") << v3 + "X. : x {S}\n~Ascii\n1, \"a, b\"\n2, c\n" << 1 << "text" << "a, b"
                            << "";
    // The second cell, "+8", has a leading plus sign and has to be read as 8, which the test
    // compares for both numeric cells.
    QTest::newRow("integer") << v3 + "X. : x {I}\n~Ascii\n1, 7\n2, +8\n" << 1 << "number" << "7" << "";
}

void TestLasFile::curves()
{
    QFETCH(QByteArray, text);
    QFETCH(int, column);
    QFETCH(QString, kind);
    QFETCH(QString, first);
    const LasFile file = lasFrom(text);
    const LasGroupData log = file.groups().value("Log");
    QTEST(log.message(), "message");
    QCOMPARE(log.rowCount(), 2);
    const LasCurveData &curve = log.columns().at(column);
    if (kind == "date") {
        QCOMPARE(curve.dateTimeValues.size(), 2);
        // An empty expected date means that the cell could not be read: the row stays in the
        // column with an invalid date, so that the lengths of the columns still agree.
        if (first.isEmpty())
            QVERIFY(!curve.dateTimeValues.at(0).isValid());
        else
            QCOMPARE(curve.dateTimeValues.at(0).date(), QDate::fromString(first, Qt::ISODate));
        QCOMPARE(curve.dateTimeValues.at(1).isValid(), true);
    } else if (kind == "text") {
        QCOMPARE(curve.textValues.at(0), first);
        QVERIFY(curve.numericValues.empty());
    } else {
        QCOMPARE(curve.numericValues.at(0), first.toDouble());
        QCOMPARE(curve.numericValues.at(1), 8.0);
    }
}

void TestLasFile::importable()
{
    LasFile file = lasFrom(las20(kFourCurves, "1 2 3 4\n2 2 3 4\n"), false);
    // The index curve can't be left out, since the other curves have no depths without it. The
    // call returns false and changes nothing.
    QVERIFY(!file.setDiscardCurve("Log", 0, true));
    QVERIFY(!file.getDiscardCurve("Log", 0));
    QVERIFY(file.setDiscardCurve("Log", 2, true));
    QVERIFY(file.getDiscardCurve("Log", 2));
    // A question about an unknown group is answered as if the group were left out: discarded, with
    // no curves. A curve number past the end gives a null name. Callers need no check of their own
    // beforehand.
    QVERIFY(file.getDiscardCurve("None", 0));
    QVERIFY(file.isGroupDiscarded("None"));
    QCOMPARE(file.getCurvesCount("None"), 0);
    QCOMPARE(file.getCurvesCount("Log"), 4);
    QCOMPARE(file.getCurveName("Log", 1), QString("DT"));
    QVERIFY(file.getCurveName("Log", 9).isNull());
    // The new text comes first here and in setCurveName(), before the group and the curve, while
    // setDiscardCurve() takes the group first. Two of the arguments are strings, so a mix-up would
    // compile.
    file.setCurveUnit("US/M", "Log", 1);
    QCOMPARE(file.getCurveUnit("Log", 1), QString("US/M"));
    file.readData();
    file.buildCurves();
    // Three columns of the four are built, because curve 2 was left out above, between parse() and
    // readData().
    QCOMPARE(file.groups().value("Log").columns().size(), 3);

    // Every curve discarded but the index: only the index is built.
    for (int i = 1; i < 4; ++i)
        file.setDiscardCurve("Log", i, true);
    file.readData();
    file.buildCurves();
    // The same object is read and built again with other choices. The columns of the second build
    // replace those of the first and are not added to them.
    QCOMPARE(file.groups().value("Log").columns().size(), 1);
    QCOMPARE(file.groups().value("Log").columns().first().isIndex, 1);

    // A discarded group is not read: no data warnings, nothing built.
    file.setGroupDiscarded("Log", true);
    QVERIFY(!file.hasActiveGroup());
    file.readData();
    file.buildCurves();
    QVERIFY(file.groups().value("Log").columns().isEmpty());
    QCOMPARE(file.groups().value("Log").state(), 0);
}

void TestLasFile::rename_data()
{
    QTest::addColumn<QByteArray>("curves");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("names");
    const QByteArray array = "DEPT.M : d {F}\nRES[1].OHMM : r {AF}\nRES[2].OHMM : r {AF}\n"
                             "RES[3].OHMM : r {AF}\nGR.GAPI : g {F}\n";
    // Renaming one element of an array renames all of them, and each keeps its own number: the 7
    // of "RT[7]" is dropped, and RES[1] to RES[3] become RT[1] to RT[3].
    QTest::newRow("array middle") << array << 2 << "RT[7]"
                                  << QStringList{"DEPT", "RT[1]", "RT[2]", "RT[3]", "GR"};
    // GR is no array element, so it takes the name as given, brackets and number included.
    QTest::newRow("plain") << array << 4 << "RT[7]"
                           << QStringList{"DEPT", "RES[1]", "RES[2]", "RES[3]", "RT[7]"};
    // An index past the last curve changes no name and does no other harm.
    QTest::newRow("outside") << array << 9 << "X"
                             << QStringList{"DEPT", "RES[1]", "RES[2]", "RES[3]", "GR"};
}

void TestLasFile::rename()
{
    QFETCH(QByteArray, curves);
    QFETCH(int, index);
    QFETCH(QString, name);
    LasFile file = lasFrom("~V\nVERS. 3.0 : v\n~Curve\n" + curves, false);
    file.setCurveName(name, "Log", index);
    QStringList names;
    for (const LasParameterData &definition : file.curveDefinitions("Log"))
        names << definition.mnemonic();
    QTEST(names, "names");
}

void TestLasFile::filter_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("onlyMain");
    QTest::addColumn<QStringList>("mnemonics");
    QTest::addColumn<QStringList>("activeGroups");
    QTest::addColumn<QList<int>>("discardedInFirst");
    const QByteArray v3 = "~V\nVERS. 3.0 : v\n"
                          "~Log_Definition\nDEPT.M : d\nGR.GAPI : g\nRHOB.G/C3 : r\n"
                          "~Log_Data | Log_Definition\n"
                          "~Log[2]_Definition\nDEPT.M : d\nRHOB.G/C3 : r\n"
                          "~Log[2]_Data | Log[2]_Definition\n"
                          "~Core_Definition\nCORT.M : t\nCORB.M : b\nGR.GAPI : g\n"
                          "~Core_Data | Core_Definition\n";
    // Names are compared without regard to capitals, so "gr" finds GR in Core and Log. Log[2] has
    // no curve of either name and is left out as a whole. In Core nothing else is left out: CORT
    // and CORB are its index, and GR was asked for.
    QTest::newRow("mnemonics") << v3 << false << QStringList{"gr", "NPHI"}
                               << QStringList{"Core", "Log"} << QList<int>{};
    QTest::newRow("only main") << v3 << true << QStringList{} << QStringList{"Log", "Log[2]"}
                               << QList<int>{};
    // Both filters apply together. Core goes because it is not a log, Log[2] because it has no GR,
    // and in Log curve 2, RHOB, goes while the depth stays although it was not named.
    QTest::newRow("both") << v3 << true << QStringList{"GR"} << QStringList{"Log"} << QList<int>{2};
    QTest::newRow("only main in 2.0") << las20("DEPT.M : d\nGR.GAPI : g\nRHOB.G/C3 : r\n", "")
                                      << true << QStringList{} << QStringList{"Log"}
                                      << QList<int>{};
    QTest::newRow("mnemonics in 2.0") << las20("DEPT.M : d\nGR.GAPI : g\nRHOB.G/C3 : r\n", "")
                                      << false << QStringList{"GR", "NPHI"} << QStringList{"Log"}
                                      << QList<int>{2};
}

void TestLasFile::filter()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, onlyMain);
    QFETCH(QStringList, mnemonics);
    QFETCH(QList<int>, discardedInFirst);
    LasFile file = lasFrom(text, false);
    file.filterCurves(onlyMain, mnemonics);
    QStringList active;
    for (auto it = file.groups().begin(); it != file.groups().end(); ++it) {
        if (!it.value().isDiscarded())
            active << it.key();
    }
    // The groups come in the order of their keys, which is why the expected lists are in
    // alphabetical order.
    QTEST(active, "activeGroups");
    const QString first = active.value(0);
    for (int i = 0; i < file.getCurvesCount(first); ++i)
        QCOMPARE(file.getDiscardCurve(first, i), discardedInFirst.contains(i));
}

void TestLasFile::fixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("2.0") << "las20.las";
    QTest::newRow("1.2 wrap") << "las12wrap.las";
    QTest::newRow("3.0") << "las30.las";
}

// Every built group satisfies the invariant of equal lengths, index curves first.
void TestLasFile::fixtures()
{
    QFETCH(QString, name);
    LasFile file(fixture(name.toUtf8().constData()));
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    file.readData();
    file.buildCurves();
    QCOMPARE(file.state(), 0);
    for (const LasGroupData &group : file.groups()) {
        QCOMPARE(group.state(), 0);
        int rows = 0;
        QVERIFY(group.validateColumns(&rows));
        QVERIFY(rows > 0);
        // Once an ordinary curve has been seen, no index curve may follow it.
        bool seenOrdinary = false;
        for (const LasCurveData &curve : group.columns()) {
            QVERIFY(!(curve.isIndex && seenOrdinary));
            seenOrdinary = seenOrdinary || !curve.isIndex;
        }
    }
}

void TestLasFile::unreadable()
{
    LasFile file(QStringLiteral("/nonexistent/folder/poço.las"));
    QVERIFY(!file.readFile());
    QCOMPARE(file.state(), 2);
    // The message gives the name of the file without its folder. The name has an accent, which has
    // to come through whole.
    QCOMPARE(file.message(),
             QString::fromUtf8("Não foi possível abrir arquivo \"poço.las\" para leitura."));
    // A failure to open the file gives a null name and no message of its own.
    QVERIFY(LasFile::wellName(file.path()).isNull());
}

void TestLasFile::garbage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary") << QByteArray("\x00\xFF\xFE\x7E\x41\x0A\x31\x00\x80", 9);
    // Seven bytes after a UTF-16 mark of two leave five, so the last unit has one byte where it
    // needs two.
    QTest::newRow("odd utf-16") << QByteArray("\xFF\xFE~\0V\0\n", 7);
    // D800 is the first half of a surrogate pair, and the unit after it is a plain "~" instead of
    // the second half.
    QTest::newRow("lone surrogate") << QByteArray("\xFF\xFE\x00\xD8~\0", 6);
    QTest::newRow("titles only") << QByteArray("~\n~A\n~C\n~~~\n~|\n~_Data|\n");
    // Sixty bytes reach exactly to the end of the second curve's line (31 for the version section,
    // 3 for each of two titles, then 11 and 12). The text has two curves and no data section.
    QTest::newRow("truncated") << las20(kFourCurves, "1 2 3").left(60);
}

void TestLasFile::garbage()
{
    QFETCH(QByteArray, bytes);
    LasFile file = lasFrom(bytes);
    // The bytes are broken in several ways, yet the decoded text must not hold the replacement
    // character.
    QVERIFY(!file.text().contains(QChar(0xFFFD)));
    for (const LasGroupData &group : file.groups()) {
        int rows = 0;
        QVERIFY(group.validateColumns(&rows));
    }
}

// Rows of plain numbers are read in one pass, other rows by the general rules: a file mixing
// both gives what the general rules give for every cell.
void TestLasFile::plainAndGeneralRows()
{
    const QByteArray data = "1 10 100 1000\n"
                            "2 +20 200 2000\n"      // a sign the fast pass leaves to the rules
                            "3 30 abc 3000\n"       // not a number: the null value, counted
                            "4 40 400 inf\n"        // not finite: the same
                            "5  50   500 5000  \n"  // runs of spaces
                            "6 60 600 6e3\n"
                            "7 \"70\" 700 7000\n";  // quoted
    const LasFile file = lasFrom(las20(kFourCurves, data, " NULL. -999.25 : n\n"));
    const LasGroupData log = file.groups().value("Log");
    QVERIFY2(log.state() != 2, qPrintable(log.message() + file.message()));
    QCOMPARE(log.rowCount(), 7);
    QCOMPARE(log.columns().size(), 4);
    // The values are copied into a std::vector because both sides of QCOMPARE() need the same
    // type, and the column's own container is a different one.
    auto column = [&](int i) {
        const LasValues &v = log.columns().at(i).numericValues;
        return std::vector<double>(v.begin(), v.end());
    };
    QCOMPARE(column(0), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(column(1), (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    QCOMPARE(column(2), (std::vector<double>{100, 200, -999.25, 400, 500, 600, 700}));
    QCOMPARE(column(3), (std::vector<double>{1000, 2000, 3000, -999.25, 5000, 6000, 7000}));
    // State 1 is a warning: two cells, "abc" and "inf", became the null value, and all seven rows
    // were kept. A row of the wrong size would have given state 2 and no columns.
    QCOMPARE(log.state(), 1);
    QVERIFY2(log.message().contains("abc"), qPrintable(log.message()));
}

void TestLasFile::cleanup()
{
    // Both limits are static, so a test that changes them changes them for the tests after it. Qt
    // Test calls cleanup() after a failed run as well, which is why the reset is here and not at
    // the end of each test.
    LasPieces::setLimits(0, 0);
    LasFile::setDeferredMinimum(0);
}

// The texts whose data sections are read in pieces and from the file, each with its faults.
static QList<QPair<QByteArray, QByteArray>> lasPieceTexts()
{
    QByteArray many;
    // Sixty rows with their faults at fixed places: the second value is the null in each row
    // divisible by 7, the third is the word "x" in the six rows 3, 14, 25, 36, 47 and 58, and a
    // comment with an empty line follows each row divisible by 9.
    for (int row = 0; row < 60; ++row)
        many += QByteArray::number(1000 + row) + " " + QByteArray::number(row % 7 ? row * 0.5 : -999.25) + " "
                + (row % 11 == 3 ? QByteArray("x") : QByteArray::number(row)) + " 4\n" + (row % 9 ? "" : "# note\n\n");
    QByteArray wrapped;
    // Each row of four values takes three lines: the depth, two values, then one. The forty rows
    // are 120 lines, so a piece can begin in the middle of a row.
    for (int row = 0; row < 40; ++row)
        wrapped += QByteArray::number(1000 + row) + "\n" + QByteArray::number(row) + " 2\n3\n";
    QList<QPair<QByteArray, QByteArray>> texts;
    for (const char *name : {"las20.las", "las12wrap.las", "las30.las"}) {
        QFile file(fixture(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("fixture %s missing", name);
        texts.append({name, file.readAll()});
    }
    texts.append({"nulls, comments, bad cells", las20(kFourCurves, many, " NULL. -999.25 : n\n")});
    // A row of the wrong size far into the section: its number in the message.
    QByteArray broken = many;
    // The search text has to keep its blank: it then matches the depth of row 37 alone. That row
    // gets five values, and thirty-seven good rows stand before it.
    broken.replace("1037 ", "1037 9 ");
    texts.append({"row size error late", las20(kFourCurves, broken)});
    texts.append({"comma delimited", las20(kFourCurves, QByteArray(many).replace(' ', ','))});
    texts.append({"comma after blanks", las20(kFourCurves, QByteArray(many).replace(' ', ", "))});
    texts.append({"crlf", las20(kFourCurves, QByteArray(many).replace("\n", "\r\n"))});
    texts.append({"cr alone", las20(kFourCurves, QByteArray(many).replace("\n", "\r"))});
    texts.append({"wrapped", las20("DEPT.M : d\nA.M : a\nB.M : b\nC.M : c\n", wrapped, {},
                                   "VERS. 2.0 : v\n WRAP. YES : w\n")});
    // The last row has the depth 1050 and one value more, two of four, so the section ends inside
    // a row.
    texts.append({"wrapped incomplete end", las20("DEPT.M : d\nA.M : a\nB.M : b\nC.M : c\n", wrapped + "1050\n7\n",
                                                  {}, "VERS. 2.0 : v\n WRAP. YES : w\n")});
    // Row 20 gets 1 + 4 + 1 = 6 values in place of four.
    texts.append({"wrapped too many", las20("DEPT.M : d\nA.M : a\nB.M : b\nC.M : c\n",
                                            QByteArray(wrapped).replace("1020\n20 2\n", "1020\n20 2 5 6\n"), {},
                                            "VERS. 2.0 : v\n WRAP. YES : w\n")});
    texts.append({"section after data", las20(kFourCurves, many + "  ~Other\n1 2 3 4\n")});
    texts.append({"unordered index", las20(kFourCurves, QByteArray(many).replace("1030 ", "1 "))});
    // Two neighbouring rows have no usable depth for different reasons: one is not a number, the
    // other is the file's null.
    texts.append({"nan and null depths", las20(kFourCurves, QByteArray(many).replace("1031 ", "nan ").replace("1032 ", "-999.25 "),
                                               " NULL. -999.25 : n\n")});
    texts.append({"bad index cell", las20(kFourCurves, QByteArray(many).replace("1033 ", "abc "))});
    texts.append({"text column", las20("DEPT.M : d\nA.M : a\nB.M : b\nC.M : c\n", QByteArray(many).replace(" 4\n", " \"a b\"\n"))});
    texts.append({"tops", lasTopsFileText()});
    texts.append({"tops cwls", lasTopsCwlsFileText()});
    // LAS 3.0: a row of the wrong size in the log's data, the tops' section after it still read.
    texts.append({"3.0 row size error, section after",
                  lasTopsFileText().replace("13301.0, 60.0\n", "13301.0, 60.0, 1\n13301.5, 61.0\n")});
    // Plain numbers, which a large file's reader converts as it reads the file.
    QByteArray plain;
    // The numbers that the replacements below look for come from here. The depth rises by 0.5 a
    // row and is followed by two blanks, so "1010  " is row 20 and no other, since row 21 reads
    // "1010.5  ". A change of the step or the blanks would leave those variants equal to the plain
    // text.
    for (int row = 0; row < 60; ++row)
        plain += QByteArray::number(1000 + row * 0.5) + "  " + QByteArray::number(row % 7 ? row * 0.25 : -999.25) + " "
                 + QByteArray::number(-row) + " 4e" + QByteArray::number(row % 5) + (row % 9 ? "\n" : "\n# note\n\n");
    const QByteArray null = " NULL. -999.25 : n\n";
    texts.append({"plain", las20(kFourCurves, plain, null)});
    texts.append({"plain, crlf", las20(kFourCurves, QByteArray(plain).replace("\n", "\r\n"), null)});
    texts.append({"plain, cr alone", las20(kFourCurves, QByteArray(plain).replace("\n", "\r"), null)});
    // The title has blanks before it and still ends the data: deferredKeepsNoData() expects 60
    // rows for this text, so "1 2 3 4" under ~Other is not one of them. The second ~W section
    // gives the reader header lines after the data.
    texts.append({"plain, sections after data",
                  las20(kFourCurves, plain + "  ~Other\n1 2 3 4\n~W\n WELL. LATE : w\n", null)});
    texts.append({"plain, null depths", las20(kFourCurves, QByteArray(plain).replace("1010  ", "-999.25  "), null)});
    texts.append({"plain, tabs", las20(kFourCurves, QByteArray(plain).replace("  ", "\t").replace(" 4e", " \t 4e"), null)});
    texts.append({"plain, signs", las20(kFourCurves, QByteArray(plain).replace(" 4e1", " +4e1"), null)});
    // The last row has no end of line and makes 61 rows, a number that deferredKeepsNoData_data()
    // looks up by the words "no end" in this name.
    texts.append({"plain, no end of line", las20(kFourCurves, plain + "1100 1 2 3", null)});
    // The accented letter is the single byte E7, and it stands in the header while the data is
    // plain ASCII.
    texts.append({"plain, Latin-1 header", las20(kFourCurves, plain, null + " WELL. Po\xe7o : w\n")});
    texts.append({"plain, UTF-8 mark", "\xEF\xBB\xBF" + las20(kFourCurves, plain, null + " WELL. Po\xc3\xa7o : w\n")});
    texts.append({"plain, descending", las20(kFourCurves, QByteArray(plain).replace("1000  ", "2000  "), null)});
    // The line end goes in after the depth of row 40, which leaves one line of a single value and
    // another of three.
    texts.append({"plain, row too short", las20(kFourCurves, QByteArray(plain).replace("1020  ", "1020 "
                                                                                              "\n"), null)});
    return texts;
}

void TestLasFile::piecesAsOneThread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pieceBytes");
    const QList<QPair<QByteArray, QByteArray>> texts = lasPieceTexts();
    for (const auto &text : texts) {
        // Pieces of one byte ask for a cut at nearly any place, 13 bytes are less than most rows,
        // and 200 hold several rows.
        for (int pieceBytes : {1, 13, 200}) {
            QTest::addRow("%s, pieces of %d bytes", text.first.constData(), pieceBytes) << text.second << pieceBytes;
        }
    }
}

// A data section read and converted in pieces on several threads gives what one thread gives,
// down to the rows, messages and line numbers of its faults.
void TestLasFile::piecesAsOneThread()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pieceBytes);
    LasPieces::setLimits(std::numeric_limits<qsizetype>::max(), 0);
    // Makes sure that the first reading really is the one without pieces: with these limits even
    // 2^40 bytes are one piece.
    QVERIFY(LasPieces::count(qsizetype(1) << 40) == 1);
    const QString one = lasParseDump(lasFrom(bytes));
    LasPieces::setLimits(1, pieceBytes);
    // The other half of the same check: four times the piece size has to give at least four
    // pieces, for example 52 bytes with pieces of 13. If the limits had no effect, the test would
    // compare one reading with itself and pass.
    QVERIFY(LasPieces::count(qsizetype(pieceBytes) * 4) >= 4);
    const QString pieces = lasParseDump(lasFrom(bytes));
    QCOMPARE(pieces, one);
}

void TestLasFile::readFileInPieces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pieceBytes");
    for (const char *name : {"las20.las", "las12wrap.las", "las30.las"}) {
        for (int pieceBytes : {1, 7, 100000})
            QTest::addRow("%s, pieces of %d bytes", name, pieceBytes) << QString::fromLatin1(name) << pieceBytes;
    }
}

// A file read in pieces on several threads holds every byte of the file, in order.
void TestLasFile::readFileInPieces()
{
    QFETCH(QString, name);
    QFETCH(int, pieceBytes);
    QFile raw(fixture(name.toUtf8().constData()));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    LasPieces::setLimits(1, pieceBytes);
    LasFile file(raw.fileName());
    QVERIFY(file.readFile());
    // The bytes are compared before anything is parsed, so a piece put in the wrong place shows
    // here and not as a puzzling fault in some column.
    QCOMPARE(file.textBytes(), bytes);
}

// A file read and parsed as the wizard does it, with its data read from the file as it is
// converted (deferred) or from the whole text on one thread; its dump without the rows' text
// (converted rows keep none).
static QString lasReadDump(const QString &path, bool deferred, int pieceBytes, bool discard)
{
    // A minimum of one byte sends any file that is not empty down the deferred road, and the
    // largest number sends none. The limits on the next line follow the same choice, so the
    // reading that serves as the reference has neither deferral nor threads.
    LasFile::setDeferredMinimum(deferred ? 1 : std::numeric_limits<qsizetype>::max());
    LasPieces::setLimits(deferred ? 1 : std::numeric_limits<qsizetype>::max(), pieceBytes);
    LasFile file(path);
    file.readFile();
    file.parse(false, false, nullptr);
    if (discard)
        file.setDiscardCurve(QStringLiteral("Log"), 2, true);
    file.readData();
    file.buildCurves();
    return lasParseDump(file, false);
}

static QByteArray lasPieceText(const char *name)
{
    // The texts are looked up by name, and a name that is not found gives empty bytes and no
    // error. Whoever renames a text in lasPieceTexts() has to rename it in the callers too.
    for (const auto &text : lasPieceTexts()) {
        if (text.first == name)
            return text.second;
    }
    return QByteArray();
}

static QString lasWrite(const QTemporaryDir &dir, const QByteArray &bytes)
{
    // The name is fixed because the expected messages quote "data.las". A failed or short write
    // returns a null path, which most callers check for; the file is closed when the function
    // ends.
    const QString path = dir.filePath(QStringLiteral("data.las"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestLasFile::deferredAsWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pieceBytes");
    QTest::addColumn<bool>("discard");
    for (const auto &text : lasPieceTexts()) {
        for (int pieceBytes : {1, 13, 200})
            QTest::addRow("%s, pieces of %d bytes", text.first.constData(), pieceBytes) << text.second << pieceBytes << false;
        QTest::addRow("%s, a curve left out", text.first.constData()) << text.second << 13 << true;
    }
    // Long texts without a line's end, before and after the data's title: read whole, in time.
    QTest::newRow("one line of 3 MB") << QByteArray(3 << 20, '7') << 4096 << false;
    // 3 << 20 is 3,145,728 digits in a single line below the data title, one value where four are
    // expected.
    QTest::newRow("data of one line of 3 MB") << las20(kFourCurves, QByteArray(3 << 20, '7')) << 4096 << false;
    // A "~" opens a section when it is the first character of a line apart from blanks. Inside a
    // line it is part of a cell, here the one in "5 6 ~7 8".
    QTest::newRow("data with a title inside a line")
        << las20(kFourCurves, "1 2 3 4\n5 6 ~7 8\n9 10 11 12\n") << 13 << false;
    QTest::newRow("data with a byte of a character") << las20(kFourCurves, "1 2 3 4\n5 6 7 \xe7\n") << 13 << false;
    // A byte that ends the plain road anywhere in the blocks the section's scan tests at a time.
    QByteArray rows;
    // Each row is 19 bytes long, so the forty rows are 760 bytes and the positions tried below, up
    // to 758, all fall inside them.
    for (int row = 0; row < 40; ++row)
        rows += QByteArray::number(1000 + row) + " 1.25 2.5 3.75\n";
    // The positions are on both sides of multiples of 16 and 64, then one far inside and one at
    // the last digit of the section. They count from the first byte of the data.
    for (int at : {0, 15, 16, 63, 64, 65, 127, 128, 500, int(rows.size()) - 2}) {
        for (const char stop : {'\xe7', '\0'}) {
            QByteArray data = rows;
            // One byte is overwritten and none inserted, so the bytes after it keep their places
            // and the section its length.
            data[at] = stop;
            QTest::addRow("data with byte %d at %d", int(static_cast<unsigned char>(stop)), at)
                << las20(kFourCurves, data) << 4096 << false;
        }
        // The title has to start a line, so it goes in at the start of the line that holds the
        // position. For 64 the last line end before it is at byte 56, and the title goes in at 57.
        // Position 0 has no line before it and is handled on its own.
        const qsizetype line = rows.lastIndexOf('\n', std::max(at - 1, 0)) + 1;
        QByteArray titled = rows;
        titled.insert(at == 0 ? 0 : line, "~Other\nnote\n");
        QTest::addRow("data ended by a title near %d", at) << las20(kFourCurves, titled) << 4096 << false;
    }
    // More cells that are not numbers than the road from the file keeps: the whole text's reader.
    QByteArray words;
    // The third value is a number in each fiftieth row alone, so 1,078 of the 1,100 cells are
    // words.
    for (int row = 0; row < 1100; ++row)
        words += QByteArray::number(1000 + row) + " 1 " + (row % 50 ? "w" : "2.5") + " 3\n";
    QTest::newRow("many cells not numbers") << las20(kFourCurves, words) << 200 << false;
    // Curve 2 is the column that holds the words, so leaving it out takes all the bad cells away.
    QTest::newRow("many cells not numbers, their curve left out") << las20(kFourCurves, words) << 200 << true;
}

// A large file's data section read from the file and converted as it is read, in pieces cut
// anywhere, gives what the whole text's reader gives: columns, states, messages and their line
// numbers (a section that is not plain numbers goes to that reader).
void TestLasFile::deferredAsWholeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pieceBytes);
    QFETCH(bool, discard);
    QTemporaryDir dir;
    const QString path = lasWrite(dir, bytes);
    QVERIFY(!path.isEmpty());
    // Both dumps come from the same path and so quote the same file name in their messages. A
    // difference between them is a difference between the two roads.
    const QString whole = lasReadDump(path, false, pieceBytes, discard);
    QCOMPARE(lasReadDump(path, true, pieceBytes, discard), whole);
}

void TestLasFile::deferredKeepsNoData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    for (const auto &text : lasPieceTexts()) {
        // The names choose the texts: those that start with "plain", except the one with the
        // broken row, have a known number of rows. A new plain text of another length needs its
        // own case here.
        if (text.first.startsWith("plain") && !text.first.contains("short"))
            QTest::newRow(text.first.constData()) << text.second << (text.first.contains("no end") ? 61 : 60);
    }
    QTest::newRow("wrapped") << lasPieceText("wrapped") << 40;
    QTest::newRow("cells not numbers") << lasPieceText("nulls, comments, bad cells") << 60;
}

// The text of a large file keeps no data line, and its rows are converted without one.
void TestLasFile::deferredKeepsNoData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QTemporaryDir dir;
    const QString path = lasWrite(dir, bytes);
    LasFile::setDeferredMinimum(1);
    LasPieces::setLimits(1, 13);
    LasFile file(path);
    QVERIFY(file.readFile());
    // The depth 1003 is in the middle of the data and would stand at the start of a line, followed
    // by a blank, or by a line end in the wrapped text. The header has no such line.
    QVERIFY2(!file.textBytes().contains("\n1003 ") && !file.textBytes().contains("\r1003 ")
                 && !file.textBytes().contains("\n1003\n"),
             file.textBytes().constData());
    // The bound also covers texts where the depth is followed by a tab, which the searches above
    // do not look for. The header is short beside the rows, so what is kept has to be under half
    // of the file.
    QVERIFY(file.textBytes().size() < bytes.size() / 2);
    file.parse(false, false, nullptr);
    file.readData();
    const LasGroupData &log = file.groups().value(QStringLiteral("Log"));
    // rowsRead() is known as soon as the data is read, before any column is built. rowCount() is
    // asked of the group fetched again after buildCurves().
    QCOMPARE(log.rowsRead(), rows);
    QVERIFY(log.rowValues(0).isEmpty()); // no text behind the rows
    file.buildCurves();
    QCOMPARE(file.groups().value(QStringLiteral("Log")).rowCount() > 0, true);
}

// "Concluir" pressed again (the status dialog cancelled) reads the data again from the file, and
// a second build without a read reads it too: the same columns each time.
void TestLasFile::deferredReadAgain()
{
    QTemporaryDir dir;
    // This text has sections behind the data, so going over the file again must not add their
    // lines a second time.
    const QString path = lasWrite(dir, lasPieceText("plain, sections after data"));
    const QString whole = lasReadDump(path, false, 13, false);
    LasFile::setDeferredMinimum(1);
    LasPieces::setLimits(1, 13);
    LasFile file(path);
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    // The dump is compared after each round, which would show rows or messages of the first round
    // left standing in the second.
    for (int round = 0; round < 2; ++round) {
        file.readData();
        file.buildCurves();
        QCOMPARE(lasParseDump(file, false), whole);
    }
    file.buildCurves();
    QCOMPARE(lasParseDump(file, false), whole);
    // The copy is taken while the file still holds its text. Releasing the text through one object
    // must leave the columns and messages of the copy as they were.
    const LasFile copy = file;
    file.releaseText();
    QCOMPARE(lasParseDump(copy, false), whole);
}

// A file gone between "Próximo >" and "Concluir": the file's error, nothing to import.
void TestLasFile::deferredFileGone()
{
    QTemporaryDir dir;
    const QString path = lasWrite(dir, lasPieceText("plain"));
    LasFile::setDeferredMinimum(1);
    LasFile file(path);
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    // The file is removed after the header was read and parsed without a fault, so the error has
    // to come from the steps below, which open it again for the data.
    QVERIFY(QFile::remove(path));
    file.readData();
    file.buildCurves();
    QCOMPARE(file.state(), 2);
    QCOMPARE(file.message(), QString::fromUtf8("Não foi possível abrir arquivo \"data.las\" para leitura."));
}

void TestLasFile::deferredFileChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("data appended") << QStringLiteral("append");
    // Same size and time (cp -p, rsync -t, a clock of 2 s): the header's bytes, or the file itself.
    QTest::newRow("header rewritten in place, time kept") << QStringLiteral("header");
    QTest::newRow("replaced by another file, time kept") << QStringLiteral("replace");
}

void TestLasFile::deferredFileChanged()
{
    // The data section is read at the finish: a file changed since its header was read is told,
    // never read under the old header.
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QByteArray bytes = lasPieceText("plain");
    const QString path = lasWrite(dir, bytes);
    LasFile::setDeferredMinimum(1);
    LasFile file(path);
    QVERIFY(file.readFile());
    file.parse(false, false, nullptr);
    // Taken before the change, so that it can be put back on the changed file.
    const QDateTime modified = QFileInfo(path).lastModified();
    if (change == QLatin1String("append")) {
        QFile changed(path);
        QVERIFY(changed.open(QIODevice::Append));
        QVERIFY(changed.write("9999 1 2 3\n") > 0);
    } else {
        QByteArray other = bytes;
        // A description of the header, or a digit of the data.
        const qsizetype at = change == QLatin1String("header") ? other.indexOf(": v") + 2 : other.lastIndexOf('1');
        // Catches a search that found nothing: a missing ": v" gives -1 + 2 = 1 and a missing "1"
        // gives -1. Without this the next line would change some other byte or write out of range.
        QVERIFY(at > 2);
        // One character takes the place of another, which keeps the size of the file as it was.
        other[at] = change == QLatin1String("header") ? 'x' : '2';
        // Writing to the same path keeps the file itself and changes its bytes. Writing to a
        // second file and renaming it over the first puts a different file under the old name.
        const QString written = change == QLatin1String("header") ? path : dir.filePath(QStringLiteral("other.las"));
        {
            QFile out(written);
            // ReadWrite does not cut the file to nothing on opening, as WriteOnly would, so the
            // header case really is a rewrite in place.
            QVERIFY(out.open(QIODevice::ReadWrite));
            QCOMPARE(out.write(other), other.size());
            // Written out first: a write at the close would set the time again.
            QVERIFY(out.flush());
            QVERIFY(out.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        // The C function replaces a file that already has the new name, while QFile::rename()
        // refuses to. The block above has ended, so the file is closed by now.
        if (written != path)
            QVERIFY(::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0);
        // These two checks are on the test itself: if the size or the time had changed, the change
        // could be told from them alone and the case would prove nothing more than the appended
        // one.
        QCOMPARE(QFileInfo(path).size(), qint64(bytes.size()));
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }
    file.readData();
    file.buildCurves();
    QCOMPARE(file.state(), 2);
    QCOMPARE(file.message(),
             QString::fromUtf8("O arquivo \"data.las\" foi alterado depois de lido; abra-o novamente para importá-lo."));
}

void TestLasFile::deferredMixedTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pieceBytes");
    QTest::addColumn<bool>("discard");
    // Data sections drawn from plain lines and the bytes that send a section to the whole text's
    // reader, with every end of line; a fixed seed a row.
    const QList<QByteArray> parts = {"1000 1 2 3", "1000.5  -999.25 2e3\t4", "  7 8 9 10  ", "# note", "", "1 2 3",
                                     "1 2 3 4 5", "+1 -2 .5 6.", "1 2 x 4", "1,2,3,4", "\"1\" 2 3 4", "~Other",
                                     "  ~A again", "1 2 ~3 4", "1 2 3 \xc3\xa7", "1 2 3 \xe7", "1e400 2 3 4",
                                     "nan 2 3 4", "1 2 3 4\x1a", "\t1\t2\t3\t4"};
    const QList<QByteArray> ends = {"\n", "\r\n", "\r"};
    for (int seed = 1; seed <= 60; ++seed) {
        // The product is meant to wrap at 32 bits, which is defined for unsigned numbers. The same
        // seed gives the same text on each run, so a failing row can be run again by its name.
        quint32 state = quint32(seed) * 2654435761u;
        auto next = [&state](int n) {
            state = state * 1664525u + 1013904223u;
            // The lowest eight bits are dropped because in a generator of this kind they repeat
            // after very few steps.
            return int((state >> 8) % quint32(n));
        };
        QByteArray data;
        // Between 5 and 44 lines. Seven draws in eight take one of the first three parts, so those
        // have to stay lines of plain cells or comments if the list is changed; the eighth takes
        // any part.
        const int lines = 5 + next(40);
        // Mostly plain lines, so that the road from the file is taken and its edges met.
        for (int i = 0; i < lines; ++i)
            data += (next(8) ? parts.at(next(3)) : parts.at(next(int(parts.size())))) + ends.at(next(3));
        const bool wrapped = next(3) == 0;
        const QByteArray text = las20(kFourCurves, data, " NULL. -999.25 : n\n",
                                      wrapped ? "VERS. 2.0 : v\n WRAP. YES : w\n" : "VERS. 2.0 : v\n WRAP. NO : w\n");
        // The pieces are 1 to 40 bytes long, and one text in four is read with curve 2 left out.
        QTest::addRow("seed %d", seed) << text << 1 + next(40) << (next(4) == 0);
    }
}

// Mixed texts read from the file as they are converted give what the whole text's reader gives.
void TestLasFile::deferredMixedTexts()
{
    // QFETCH() looks columns up by name in the table of the running test, so the other test's body
    // works on this table. The columns in deferredMixedTexts_data() must therefore keep the same
    // names and types.
    deferredAsWholeText();
}

void TestLasFile::longLines_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QByteArray>("blank");
    // Lines of hundreds of bytes: the values counted in blocks of 255 bytes, starts at their edges.
    for (int curves : {100, 127, 128, 129, 255, 256, 300, 600}) {
        // Values are one digit, so the blank sets the length of a line: with one blank, 127 curves
        // take 4 + 126 × 2 = 256 bytes, and with two bytes of blank 382. The same value thus falls
        // at different places in the blocks.
        for (const char *blank : {" ", "  ", " \t"})
            QTest::addRow("%d curves, blank \"%s\"", curves, blank) << curves << QByteArray(blank);
    }
}

// Rows of many curves give each value to its curve, on both roads.
void TestLasFile::longLines()
{
    QFETCH(int, curves);
    QFETCH(QByteArray, blank);
    QByteArray definitions = "DEPT.M : d\n";
    for (int c = 1; c < curves; ++c)
        definitions += "C" + QByteArray::number(c) + ".OHMM : c\n";
    QByteArray data;
    for (int row = 0; row < 3; ++row) {
        data += QByteArray::number(1000 + row);
        // Neighbouring curves, and the same curve in neighbouring rows, have different digits. A
        // value given to the curve beside its own shows in the comparison.
        for (int c = 1; c < curves; ++c)
            data += blank + QByteArray::number((c + row) % 10);
        data += "\n";
    }
    const QByteArray text = las20(definitions, data);
    const LasFile file = lasFrom(text);
    const LasGroupData log = file.groups().value("Log");
    QVERIFY2(log.state() == 0, qPrintable(log.message()));
    QCOMPARE(log.rowCount(), 3);
    QCOMPARE(log.columns().size(), curves);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(log.columns().at(0).numericValues.at(row), 1000.0 + row);
        for (int c = 1; c < curves; ++c)
            QCOMPARE(log.columns().at(c).numericValues.at(row), double((c + row) % 10));
    }
    QTemporaryDir dir;
    const QString path = lasWrite(dir, text);
    QVERIFY(!path.isEmpty());
    // The checks above read the text from memory. This one takes the same rows through a file, on
    // the deferred road and on the other.
    QCOMPARE(lasReadDump(path, true, 4096, false), lasReadDump(path, false, 4096, false));
}

// The value the general conversion gives a cell, a leading "+" dropped as the reader drops it; the
// null value for a cell that is not one finite number.
static double lasGeneralValue(const QByteArray &cell)
{
    const char *b = cell.constData();
    const char *e = b + cell.size();
    // std::from_chars() takes no leading plus, so one is skipped when something other than a sign
    // follows: "+5" is read as 5. "+-1", "++1" and a lone "+" keep theirs and fail in the
    // conversion.
    if (e - b > 1 && *b == '+' && b[1] != '-' && b[1] != '+')
        ++b;
    double value = 0;
    const std::from_chars_result r = std::from_chars(b, e, value);
    // The conversion has to use up the whole cell: "1e5.5" stops after "1e5" and is no number. It
    // also accepts the words "inf" and "nan", which the test for a finite value sends to the null,
    // and it reports "1e400" as out of range.
    return b < e && r.ec == std::errc() && r.ptr == e && std::isfinite(value) ? value : -999.25;
}

void TestLasFile::numberForms_data()
{
    QTest::addColumn<QByteArrayList>("cells");
    QTest::addColumn<QByteArray>("blank");
    // The forms a LAS file holds, their edges (2^53, 19 digits, 10^22) and texts near them that
    // are not numbers or need the general conversion.
    const QByteArrayList forms = {
        "-999.25", ".5", "5.", "-.5", "+.5", "+5", "-0", "0", "-0.0", "+0.000", "007.250", "-0001", "00000000000000000001",
        "1000.0500", "2.718281828459045", "0.1", "0.3", "123456.789", "1e5", "1E-5", "-2.5e+22", "1e22", "1e-22",
        "1e23", "1.5e-23", "123.456e-3", "1e0005", "4e0", "12e-10", "9007199254740992", "9007199254740993",
        "-9007199254740993", "1234567890123456789", "12345678901234567890", "0.1234567890123456789",
        "0.9007199254740993", "900719925474099.3", "18446744073709551616", "18446744073709551617.5", "1.7976931348623157e308", "4.9e-324", "1e400", "1e-400",
        "1e", "1e+", "1e-", "e5", "+-1", "-+1", "++1", "--1", "+", "-", ".", "..5", "1.2.3", "1,5", "0x10", "inf",
        "-inf", "nan", "1d5", "5-", "1e5.5", "1_000"};
    for (const char *blank : {" ", "  ", "\t"})
        QTest::addRow("forms, blank \"%s\"", blank) << forms << QByteArray(blank);
    // Numbers drawn from the forms' parts: signs, leading zeros, digits on either side of the point,
    // exponents; a fixed seed a row.
    for (int seed = 1; seed <= 4; ++seed) {
        quint32 state = quint32(seed) * 2654435761u;
        auto next = [&state](int n) {
            state = state * 1664525u + 1013904223u;
            return int((state >> 8) % quint32(n));
        };
        auto digits = [&](int n) {
            QByteArray text;
            for (int i = 0; i < n; ++i)
                text += char('0' + next(10));
            return text;
        };
        QByteArrayList cells;
        for (int i = 0; i < 3000; ++i) {
            // The empty sign is listed twice, so half of the cells have none.
            QByteArray cell = QByteArrayList{"", "", "-", "+"}.at(next(4));
            if (next(5) == 0)
                cell += QByteArray(next(4), '0');
            cell += digits(next(12));
            // Either side of the point may have no digits, so texts such as "5.", ".5" and a lone
            // "." are drawn as well. What is expected of them is decided by lasGeneralValue() and
            // not here.
            if (next(3))
                cell += "." + digits(next(12));
            if (next(4) == 0)
                cell += QByteArray(next(2) ? "e" : "E") + QByteArrayList{"", "-", "+"}.at(next(3)) + QByteArray::number(next(40));
            // An empty cell between blanks would not be a value at all: its row would have three
            // values in place of four and fail the whole section.
            if (!cell.isEmpty() && cell != "-" && cell != "+")
                cells << cell;
        }
        QTest::addRow("drawn, seed %d", seed) << cells << QByteArray(seed % 2 ? " " : "\t");
    }
}

// Every number a cell holds is read to the bits of the general conversion on both roads, the
// file's and the whole text's, in pieces cut anywhere; a cell that is not a number is the null.
void TestLasFile::numberForms()
{
    QFETCH(QByteArrayList, cells);
    QFETCH(QByteArray, blank);
    // Has to be one less than the number of curves in kFourCurves.
    constexpr int kCells = 3; // a row: the depth, then three cells
    // A first line of plain numbers stands before the cells under test. It takes row 0 of the
    // columns, so the cells of row r are found at r + 1 below.
    QByteArray data = "999 1 2 3\n";
    // Rounded up, so that a last row with one or two cells is not lost: 7 cells give (7 + 2) / 3 =
    // 3 rows. The places left over are filled with "1".
    const int rows = int((cells.size() + kCells - 1) / kCells);
    for (int row = 0; row < rows; ++row) {
        data += QByteArray::number(1000 + row);
        for (int c = 0; c < kCells; ++c) {
            const qsizetype at = qsizetype(row) * kCells + c;
            data += blank + (at < cells.size() ? cells.at(at) : QByteArray("1"));
        }
        // The last line gets no end, so the last cell is ended by the end of the file.
        data += row + 1 < rows ? "\n" : "";
    }
    QTemporaryDir dir;
    const QString path = lasWrite(dir, las20(kFourCurves, data, " NULL. -999.25 : n\n"));
    QVERIFY(!path.isEmpty());
    // Zero stands for the whole text's reader on one thread. The other sizes take the road from
    // the file, with cuts inside numbers at 1 and 13 bytes.
    for (const int pieceBytes : {0, 1, 13, 4096}) {
        const bool deferred = pieceBytes > 0;
        LasFile::setDeferredMinimum(deferred ? 1 : std::numeric_limits<qsizetype>::max());
        LasPieces::setLimits(deferred ? 1 : std::numeric_limits<qsizetype>::max(), pieceBytes);
        LasFile file(path);
        QVERIFY(file.readFile());
        file.parse(false, false, nullptr);
        file.readData();
        // The road from the file converts without keeping the rows' text.
        QCOMPARE(file.groups().value(QStringLiteral("Log")).rowValues(0).isEmpty(), deferred);
        file.buildCurves();
        const QList<LasCurveData> columns = file.groups().value(QStringLiteral("Log")).columns();
        QCOMPARE(columns.size(), kCells + 1);
        for (int c = 0; c < kCells; ++c) {
            const LasValues &values = columns.at(c + 1).numericValues;
            QCOMPARE(values.size(), rows + 1);
            for (int row = 0; row < rows; ++row) {
                const qsizetype at = qsizetype(row) * kCells + c;
                const QByteArray cell = at < cells.size() ? cells.at(at) : QByteArray("1");
                const double expected = lasGeneralValue(cell);
                const double value = values.at(row + 1);
                // The bytes are compared because -0.0 equals 0.0 under ==, and QCOMPARE() allows
                // doubles a small difference. A wrong last bit or a lost sign of zero has to fail.
                QVERIFY2(std::memcmp(&value, &expected, sizeof value) == 0,
                         qPrintable(QStringLiteral("\"%1\" (pieces of %2 bytes): %3, not %4")
                                        .arg(QString::fromLatin1(cell))
                                        .arg(pieceBytes)
                                        .arg(value, 0, 'g', 17)
                                        .arg(expected, 0, 'g', 17)));
            }
        }
    }
}

void TestLasFile::deferredBlockEdges_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pieceBytes");
    // Sections longer than the buffer a piece is read through (64 kB): the end of a line, "\r\n"
    // split, a cell, a bad cell or a sign cut by the buffer's edge, from one piece or several.
    for (const QByteArray end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        // Byte positions counted from the start of the data: on both sides of the first edge at
        // 65,536, and the last byte before the second.
        for (int at : {65533, 65534, 65535, 65536, 65537, 2 * 65536 - 1}) {
            for (const QByteArray cut : {QByteArray("-999.25"), QByteArray("x1"), QByteArray("+1.5e-3")}) {
                QByteArray data;
                int row = 0;
                // The lambda reads the current row through its reference, so each call gives the
                // line for the depth of that moment.
                auto line = [&](const QByteArray &last) {
                    return QByteArray::number(1000 + row) + " 1.25 -2.5 " + last + end;
                };
                while (data.size() < 3 * 65536) {
                    // The row whose last cell ends at the edge: blanks before it.
                    const QByteArray plain = line(cut);
                    // Where the last cell of this row would end, without the end of line, if the
                    // row were added as it is.
                    const qsizetype cellEnd = data.size() + plain.size() - end.size();
                    if (cellEnd <= at && at < cellEnd + 16 && data.size() < at) {
                        // Blanks before the last cell move its end to the position wanted. With
                        // "\n", the cell -999.25 and the edge 65,536, row 2848 starts at byte
                        // 65,504 and its cell would end at 65,526, so it gets ten blanks more.
                        // Extra blanks do not change the number of values.
                        const qsizetype pad = at - cellEnd;
                        data += line(QByteArray(pad, ' ') + cut);
                    } else {
                        data += plain;
                    }
                    ++row;
                }
                const char *name = end == "\n" ? "lf" : end == "\r" ? "cr" : "crlf";
                // A piece of 1 << 30 bytes is larger than the section of about 196 kB, so one
                // piece has to fill its buffer several times. Pieces of 70,000 bytes cut the
                // section as well. The variant without the last line end uses the two sizes the
                // other way round.
                QTest::addRow("end %s, edge %d, cell %s", name, at, cut.constData())
                    << las20(kFourCurves, data, " NULL. -999.25 : n\n") << (at % 2 ? 1 << 30 : 70000);
                // The last line without its end, read after the buffer was filled again.
                QTest::addRow("end %s, edge %d, cell %s, no last end", name, at, cut.constData())
                    << las20(kFourCurves, data.chopped(end.size()), " NULL. -999.25 : n\n") << (at % 2 ? 70000 : 1 << 30);
            }
        }
    }
}

// Reading through the pieces' buffers gives what the whole text's reader gives, wherever the
// buffers' edges fall.
void TestLasFile::deferredBlockEdges()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pieceBytes);
    QTemporaryDir dir;
    const QString path = lasWrite(dir, bytes);
    QVERIFY(!path.isEmpty());
    const QString whole = lasReadDump(path, false, pieceBytes, false);
    // Two equal dumps of a section that was refused would say nothing about the buffers. The
    // reference is therefore checked first for a Log group marked 2, the state that failed data
    // has in the other tests.
    QVERIFY2(!whole.contains(QStringLiteral("group Log 2")), qPrintable(whole.left(300)));
    QCOMPARE(lasReadDump(path, true, pieceBytes, false), whole);
}

// The class with Q_OBJECT is defined in a .cpp, so the code that moc generates for it has to be
// included at the end of the same source, after the class is complete.
QTEST_MAIN(TestLasFile)
#include "tst_lasFile.moc"
