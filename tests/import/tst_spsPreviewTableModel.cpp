// The preview of the text import's rows.
#include "spsPreviewTableModel.h"
#include "spsTextFileReader.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QIcon>
#include <QTest>

#include <memory>

namespace {

// Three columns, the second line short; names in the first line, units in the second.
SpsTextFileReader tstReader()
{
    SpsTextFileReader reader;
    // Five lines, of which the first two go to names and units, so three data rows remain: 1;2;3,
    // then 4, then 5;6;7. The trailing separators in the first two lines leave the third column
    // without a name or unit, which header() relies on.
    reader.setFileText(QStringLiteral("DEPT;GR;\nm;gapi;\n1;2;3\n4\n5;6;7\n"), QStringLiteral("a.csv"));
    reader.setCharSeparated(true);
    reader.addCharSeparator(QChar(u';'));
    reader.setNamesInFirstLine(true);
    reader.setUnitLocation(2);
    reader.readFile();
    return reader;
}

} // namespace

// Qt Test runs each private slot as a test, except marking_data(), which supplies the rows for
// marking(). Every test builds its own reader, so changes made in one don't reach another.
class TestSpsPreviewTableModel : public QObject
{
    Q_OBJECT

private slots:
    void cells();
    void marking_data();
    void marking();
    void header();
    void noReader();
    void testerWhileReaderChanges();
};

void TestSpsPreviewTableModel::cells()
{
    // The model is given the reader's address, so the reader is declared first and outlives it.
    const SpsTextFileReader reader = tstReader();
    SpsPreviewTableModel model(false, &reader);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("3"));
    // The short row shows empty cells.
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("4"));
    QVERIFY(!model.data(model.index(1, 2)).isValid());
    // The comparison is exact: without marking a cell is enabled and nothing more, so it can't be
    // selected.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled);
    // Row labels count from 1, so section 2 reads 3.
    QCOMPARE(model.headerData(2, Qt::Vertical).toInt(), 3);
}

void TestSpsPreviewTableModel::marking_data()
{
    QTest::addColumn<bool>("marking");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    const QColor out(255, 150, 100, 255);
    const QColor kept(255, 255, 255, 255);
    QTest::newRow("removed row, first column") << true << 1 << 0 << out;
    // Row 1 is the short one and has no text in column 2, yet the cell still takes the colour.
    QTest::newRow("removed row, last column") << true << 1 << 2 << out;
    QTest::newRow("ignored column, first row") << true << 0 << 1 << out;
    QTest::newRow("ignored column, last row") << true << 2 << 1 << out;
    QTest::newRow("kept cell") << true << 2 << 2 << kept;
    // The cell is both removed and ignored, so only the marking switch can keep it uncoloured. The
    // invalid QColor stands for no background at all.
    QTest::newRow("no marking") << false << 1 << 1 << QColor();
}

void TestSpsPreviewTableModel::marking()
{
    QFETCH(bool, marking);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QColor, colour);
    SpsTextFileReader reader = tstReader();
    reader.setRowRemoved(1, true);
    reader.setFieldIgnored(1, true);
    SpsPreviewTableModel model(marking, &reader);
    const QVariant background = model.data(model.index(row, column), Qt::BackgroundRole);
    QCOMPARE(background.isValid(), colour.isValid());
    if (colour.isValid())
        QCOMPARE(background.value<QBrush>().color(), colour);
    QCOMPARE(model.flags(model.index(row, column)).testFlag(Qt::ItemIsSelectable), marking);
}

void TestSpsPreviewTableModel::header()
{
    SpsTextFileReader reader = tstReader();
    reader.setFieldIndex(0, true);
    SpsPreviewTableModel model(true, &reader);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("DEPT\n (m)"));
    // With an empty name the header falls back to a generated one, numbered from 0.
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("coluna_2"));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QString::fromUtf8("Esta coluna representa o índice."));
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Section 3 is one past the last column.
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
}

void TestSpsPreviewTableModel::noReader()
{
    SpsPreviewTableModel model(true, nullptr);
    // The tester is attached while the model is empty, so it also follows the changes made by
    // setReader() below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    // A reader taken and let go again.
    const SpsTextFileReader reader = tstReader();
    model.setReader(&reader);
    QCOMPARE(model.columnCount(), 3);
    // The reader was declared after the model and is destroyed before it, so the pointer is
    // cleared while the reader still exists.
    model.setReader(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
}

// Separators, breaks and removals change under the model; each change is announced by a reset.
void TestSpsPreviewTableModel::testerWhileReaderChanges()
{
    SpsTextFileReader reader = tstReader();
    SpsPreviewTableModel model(true, &reader);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // With no separator left, each line stays whole and forms a single column.
    reader.clearCharSeparators();
    reader.readFile();
    // The reset comes after readFile(), so that views and the tester query the new rows and
    // columns.
    model.reset();
    QCOMPARE(model.columnCount(), 1);
    reader.addCharSeparator(QChar(u';'));
    reader.readFile();
    model.reset();
    QCOMPARE(model.columnCount(), 3);
    reader.setCharSeparated(false);
    // One break cuts each line into two columns.
    reader.addColumnBreak(1);
    reader.readFile();
    model.reset();
    QCOMPARE(model.columnCount(), 2);
    reader.setRowRemoved(0, true);
    reader.setFieldName(0, QStringLiteral("X"));
    // A removed row stays in the model and is only marked, and a new name alters just the header,
    // so the dimensions hold and no reset is made here.
    model.refreshHeader();
    // Only the first character is compared, since a unit may follow the name.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString().left(1), QStringLiteral("X"));
    reader.setFileText(QString(), QStringLiteral("empty"));
    reader.readFile();
    model.reset();
    QCOMPARE(model.rowCount(), 0);
    // Refreshing the header must also work with no rows left; the tester is still attached.
    model.refreshHeader();
}

QTEST_MAIN(TestSpsPreviewTableModel)
#include "tst_spsPreviewTableModel.moc"
