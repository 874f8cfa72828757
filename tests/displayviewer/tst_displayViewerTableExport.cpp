/*
 * Builds small tables in memory, exports them through DisplayViewerTableExport and compares the
 * text, the clipboard or the bytes on disk with exact expected strings. Most tests share one model
 * and one view, which init puts back to two rows and two columns before a test starts. Where no
 * expected text is stored, a second route supplies it: QVariant's conversion for numbers, a small
 * CSV reader for quoting, and the same table seen through a proxy for curve groups. The last part
 * drives the export dialog without showing it and collects its warnings in a list.
 */
#include "displayViewerExportTableAction.h"
#include "displayViewerExportTableDlg.h"
#include "displayViewerTableExport.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmStyleUtils.h"
#include "tableWidgetHarness.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// The CSV export of a view: the text built from the model, fields as RFC 4180 writes them, and
// the dialog's checks.
class tst_DisplayViewerTableExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, and again for each data row. A slot ending in
    // _data is not a test: it fills the rows for the function of the same name, which reads them
    // with QFETCH.
    void init();
    void exampleIsExact();
    void escaping_data();
    void escaping();
    void numberText_data();
    void numberText();
    void readerGetsCellsBack();
    void selectionGivesItsRowsAndColumns();
    void hiddenDraggedAndExcludedColumns();
    void curveTableGivesItsCellsText_data();
    void curveTableGivesItsCellsText();
    void fileHasNoFinalLineEnd();
    void formattingIsRestored();
    void unwritableFile();
    void dialogChecks();

private:
    // Takes a single record: a line feed outside quotes is kept as an ordinary character, so a
    // text of several rows would run together.
    static QStringList readRfc4180Row(const QString &text, QChar separator);

    // Declared before m_view so that it is destroyed after it; the view only refers to the model
    // and does not own it.
    QStandardItemModel m_model;
    QTableView m_view;
};

void tst_DisplayViewerTableExport::init()
{
    // Clearing removes rows, columns and header labels, so a third column added by one test does
    // not reach the next.
    m_model.clear();
    m_model.setColumnCount(2);
    m_model.setHorizontalHeaderLabels({QStringLiteral("DEPT"), QStringLiteral("GR")});
    // The model takes ownership of the items passed to appendRow, so they are not deleted here.
    m_model.appendRow({new QStandardItem(QStringLiteral("1000.5")), new QStandardItem(QStringLiteral("87"))});
    m_model.appendRow({new QStandardItem(QStringLiteral("1001")), new QStandardItem(QStringLiteral("92.25"))});
    m_model.setVerticalHeaderLabels({QStringLiteral("1"), QStringLiteral("2")});
    m_view.setModel(&m_model);
    // The view is shared between tests, and hiddenDraggedAndExcludedColumns leaves column 1
    // hidden. Hiding is set on the view, so it is undone here.
    for (int c = 0; c < m_model.columnCount(); ++c)
        m_view.setColumnHidden(c, false);
}

void tst_DisplayViewerTableExport::exampleIsExact()
{
    // With both kinds of titles on, the header line starts with an empty field above the row
    // titles, hence the leading separator before DEPT. Rows are joined by a bare line feed, with
    // none after the last.
    QCOMPARE(DisplayViewerTableExport::buildExportText(&m_view, false, true, true, ';', QSet<int>()),
             QStringLiteral(";DEPT;GR\n1;1000.5;87\n2;1001;92.25"));
}

void tst_DisplayViewerTableExport::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << QStringLiteral("87") << QStringLiteral("87");
    QTest::newRow("separator") << QStringLiteral("a;b") << QStringLiteral("\"a;b\"");
    // A quote inside a field is doubled and the whole field is quoted: 5" casing becomes "5""
    // casing".
    QTest::newRow("quote") << QStringLiteral("5\" casing") << QStringLiteral("\"5\"\" casing\"");
    QTest::newRow("line feed") << QStringLiteral("um\ndois") << QStringLiteral("\"um\ndois\"");
    QTest::newRow("carriage return") << QStringLiteral("um\r\ndois") << QStringLiteral("\"um\r\ndois\"");
    // The export separator in this test is ';', so a comma is plain text and causes no quoting.
    QTest::newRow("other separator") << QStringLiteral("a,b") << QStringLiteral("a,b");
}

void tst_DisplayViewerTableExport::numberText_data()
{
    // No expected text is stored with the values; numberText compares each one with what QVariant
    // gives for it.
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << 1001.0;
    QTest::newRow("fraction") << 92.25;
    QTest::newRow("negative") << -999.25;
    // Equal to 0.0 in a numeric comparison, so a sign lost in writing can be noticed only in the
    // text.
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("small plain") << 0.001;
    QTest::newRow("small exponent") << 0.0001;
    QTest::newRow("hundred") << 100.0;
    QTest::newRow("big exponent") << 100000.0;
    QTest::newRow("big plain") << 123456789012.0;
    // Lies above the largest qint64, about 9.22e18, so it cannot pass through a signed 64-bit
    // integer on the way to text.
    QTest::newRow("padded with zeros") << 12345678901234567890.0;
    QTest::newRow("whole, below 2^53") << 9007199254740991.0;
    // Past 2^53 a double no longer holds every whole number. This one is stored as
    // 123456789012345680, since neighbouring doubles are 16 apart at this size.
    QTest::newRow("whole, past 2^53") << 123456789012345678.0;
    QTest::newRow("negative, past 2^53") << -98765432109876543.0;
    // The sum is not the double nearest to 0.3: it needs 0.30000000000000004 to be read back
    // unchanged.
    QTest::newRow("seventeen digits") << 0.1 + 0.2;
    QTest::newRow("three-digit exponent") << 1.5e300;
    QTest::newRow("largest") << DBL_MAX;
    QTest::newRow("subnormal") << 5e-324;
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity();
    // Comparing texts rather than doubles lets this row pass, as a NaN is not equal even to
    // itself.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

// The table's numbers are written as a cell's text would show them.
void tst_DisplayViewerTableExport::numberText()
{
    QFETCH(double, value);
    // writeNumber is not told the size, so the buffer must hold the longest text it can write.
    // DBL_MAX in shortest form, 1.7976931348623157e+308, takes 23 characters. The returned length
    // marks the end, so no terminating zero is relied on.
    char buffer[40];
    const int length = DisplayViewerTableExport::writeNumber(value, buffer);
    QCOMPARE(QString::fromLatin1(buffer, length), QVariant(value).toString());
    // Values spread over every magnitude give the same text too.
    std::mt19937_64 random(quint64(length) + 7);
    for (int i = 0; i < 20000; ++i) {
        const quint64 bits = random();
        double any;
        // Copying the bytes reads the random bits as a double without breaking the aliasing rules.
        // The result can be any pattern, infinities, NaNs and subnormals included.
        std::memcpy(&any, &bits, sizeof any);
        // Random bits rarely give everyday values, so this adds numbers with at most two decimals,
        // from -10000000 to 9999999.99. A remainder of 1000009225 becomes 9225 and then 92.25.
        const double rounded = std::round(double(qint64(bits % 2000000000)) - 1e9) / 100.0;
        for (const double v : {any, rounded}) {
            const int n = DisplayViewerTableExport::writeNumber(v, buffer);
            QCOMPARE(QString::fromLatin1(buffer, n), QVariant(v).toString());
        }
    }
}

void tst_DisplayViewerTableExport::escaping()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(DisplayViewerTableExport::escapeCsvField(text, ';'), field);
}

// A reader as RFC 4180 describes it, for one record that may span lines.
QStringList tst_DisplayViewerTableExport::readRfc4180Row(const QString &text, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote must be tested before the closing one, or the first of the pair
            // would end the field. The size check keeps at() within the text when the quote is the
            // last character.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                // Skips the second quote of the pair, which would otherwise be looked at by itself
                // and could close the field too early.
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no separator after it, so it is added here. An empty text therefore gives
    // one empty field, and a trailing separator gives an empty last field.
    fields.append(field);
    return fields;
}

void tst_DisplayViewerTableExport::readerGetsCellsBack()
{
    const QStringList cells = {QStringLiteral("5\" casing"), QStringLiteral("primeira linha\nsegunda; linha"),
                               QStringLiteral("simples")};
    QStandardItemModel model(1, 3);
    for (int c = 0; c < 3; ++c)
        model.setItem(0, c, new QStandardItem(cells.at(c)));
    QTableView view;
    view.setModel(&model);
    for (const char separator : {';', ',', '\t'}) {
        // Titles are off and the model has one row, so the text is the single record the reader
        // expects. The line feed in the second cell must stay inside quotes with each separator.
        const QString text = DisplayViewerTableExport::buildExportText(&view, false, false, false, separator, QSet<int>());
        QCOMPARE(readRfc4180Row(text, QLatin1Char(separator)), cells);
    }
}

// The cells (row 2, column 2) and (row 3, column 3), 1-based: two lines, each with the two
// selected columns and an empty field where the cell is not selected.
void tst_DisplayViewerTableExport::selectionGivesItsRowsAndColumns()
{
    QStandardItemModel model(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1%2").arg(r).arg(c)));
    QTableView view;
    view.setModel(&model);
    view.selectionModel()->select(model.index(1, 1), QItemSelectionModel::Select);
    // Select adds to the selection without clearing it, so the first cell stays selected.
    view.selectionModel()->select(model.index(2, 2), QItemSelectionModel::Select);
    // Cell texts are the 0-based row and column, so the selected cells read 11 and 22. The lines
    // cover rows 1 and 2 and columns 1 and 2; the unselected cells 12 and 21 come out empty, not
    // with their text.
    QCOMPARE(DisplayViewerTableExport::buildExportText(&view, true, false, false, ';', QSet<int>()),
             QStringLiteral("11;\n;22"));
    view.selectionModel()->clear();
    // An empty selection gives an empty text even with both titles requested: no header line is
    // left, and the export does not fall back to the whole table.
    QCOMPARE(DisplayViewerTableExport::buildExportText(&view, true, true, true, ';', QSet<int>()), QString());
}

void tst_DisplayViewerTableExport::hiddenDraggedAndExcludedColumns()
{
    m_model.setColumnCount(3);
    m_model.setHorizontalHeaderItem(2, new QStandardItem(QStringLiteral("RHOB")));
    m_model.setItem(0, 2, new QStandardItem(QStringLiteral("2.3")));
    m_model.setItem(1, 2, new QStandardItem(QStringLiteral("2.4")));
    // Moves RHOB to the front on screen only. The text below still follows the model's column
    // order, with RHOB last.
    m_view.horizontalHeader()->moveSection(2, 0);
    QCOMPARE(DisplayViewerTableExport::buildExportText(&m_view, false, true, false, ';', QSet<int>()),
             QStringLiteral("DEPT;GR;RHOB\n1000.5;87;2.3\n1001;92.25;2.4"));
    m_view.setColumnHidden(1, true);
    // In the excluded set, -1 stands for the row titles, which are left out although requested.
    // The 0 is a model index: it drops DEPT, not RHOB, which is first on screen. With GR hidden,
    // RHOB alone remains.
    QCOMPARE(DisplayViewerTableExport::buildExportText(&m_view, false, true, true, ';', QSet<int>{-1, 0}),
             QStringLiteral("RHOB\n2.3\n2.4"));
}

void tst_DisplayViewerTableExport::curveTableGivesItsCellsText_data()
{
    QTest::addColumn<int>("rows");
    // The test edits indexes 0 to 3, so a row count here must be at least 4.
    QTest::newRow("a few rows") << 5;
    // Longer than the rows the text's room is guessed from.
    QTest::newRow("a long table") << 3000;
}

// A curve group's table, read from its columns, gives the text of the cell-by-cell walk of the
// same view: sorted rows, an empty cell, a hidden column, texts that need quotes.
void tst_DisplayViewerTableExport::curveTableGivesItsCellsText()
{
    QFETCH(int, rows);
    // The units are read once for the rows of the table.
    static QString error;
    // A static is initialised once, so the second data row reuses the result. The error text is
    // static as well, because a later row may still need it for the failure message.
    static const bool units = zornaTestInitUnits(&error);
    QVERIFY2(units, qPrintable(error));
    TableWidgetHarness h;
    h.setUp();
    h.show(tableFixtureGroup(h.dm.get(), TableNumeric, rows, h.lithoSemantic));
    auto *gr = qobject_cast<PdmNumericCurve *>(h.group->curve(QStringLiteral("GR")).data());
    auto *txt = qobject_cast<PdmTextCurve *>(h.group->curve(QStringLiteral("TXT")).data());
    gr->replace(1, -999.25);
    // This value needs seventeen significant digits and the next is very small, so rounding in one
    // of the two routes would show as a difference.
    gr->replace(2, 0.1 + 0.2);
    gr->replace(3, 1e-7);
    txt->replace(0, QStringLiteral("5\" casing"));
    txt->replace(2, QStringLiteral("um;dois\ntrês"));
    h.widget->sortByColumn(1, Qt::DescendingOrder);
    h.widget->setColumnHidden(3, true);
    // The same rows and columns seen through another model: walked cell by cell.
    QIdentityProxyModel walked;
    // The source is the widget's own proxy, so the sorted row order is seen here too. Hidden
    // columns belong to a view and have to be set again on the plain one.
    walked.setSourceModel(h.widget->proxyModel());
    QTableView plain;
    plain.setModel(&walked);
    plain.setColumnHidden(3, true);
    // With '.' as separator, a number written with a decimal point contains the separator, so
    // numeric fields need quotes as well as texts.
    for (const char separator : {';', '.', '\t'}) {
        const QString text = DisplayViewerTableExport::buildExportText(h.widget.get(), false, true, true, separator,
                                                                      QSet<int>{2});
        QCOMPARE(text, DisplayViewerTableExport::buildExportText(&plain, false, true, true, separator, QSet<int>{2}));
        // The comparison above would also pass if both texts were empty or wrong in the same way;
        // this ties the result to a known field, quoted whatever the separator.
        QVERIFY(text.contains(QStringLiteral("\"5\"\" casing\"")));
        // The bytes a file receives: the same text in the 8-bit encoding, the accented text included.
        QCOMPARE(DisplayViewerTableExport::buildExportBytes(h.widget.get(), false, true, true, separator, QSet<int>{2}),
                 text.toLocal8Bit());
        QCOMPARE(DisplayViewerTableExport::buildExportBytes(&plain, false, true, true, separator, QSet<int>{2}),
                 text.toLocal8Bit());
    }
    h.tearDown();
}

void tst_DisplayViewerTableExport::fileHasNoFinalLineEnd()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("tabela.csv"));
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old content is longer than the 33 bytes exported below, so a file that was not truncated
    // would still end in x characters.
    old.write(QByteArray(200, 'x'));
    old.close();
    QString message;
    QVERIFY(DisplayViewerTableExport::exportTable(&m_view, true, name, false, true, true, true, '.', ';', QSet<int>(),
                                                  &message));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(";DEPT;GR\n1;1000.5;87\n2;1001;92.25"));
    // With the file flag off the text goes to the clipboard and the name may be empty. Both titles
    // are off, so the rows start directly with their cells.
    QVERIFY(DisplayViewerTableExport::exportTable(&m_view, false, QString(), false, true, false, false, '.', '\t',
                                                  QSet<int>(), &message));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1000.5\t87\n1001\t92.25"));
}

// A model that formats through the style settings shows them while the text is built; they are
// back to what they were afterwards.
void tst_DisplayViewerTableExport::formattingIsRestored()
{
    class Formatted : public QStandardItemModel
    {
    public:
        QVariant data(const QModelIndex &index, int role) const override
        {
            if (role == Qt::DisplayRole)
                return PdmStyleUtils::formatValue(2.0 / 3.0, Unit(), PdmSharedSemantic());
            return QStandardItemModel::data(index, role);
        }
    } model;
    model.setRowCount(1);
    model.setColumnCount(1);
    QTableView view;
    view.setModel(&model);
    // The style settings are shared by the whole program, so the test sets a known starting state
    // that differs from what the first export uses.
    PdmStyleUtils::setFullPrecision(false);
    PdmStyleUtils::setDecimalSeparator(0);
    QString message;
    // The fifth argument being false asks for full precision rather than the text as displayed,
    // and the decimal separator is a comma: 2/3 gives fourteen decimals here and 0.6667 in the
    // second export.
    QVERIFY(DisplayViewerTableExport::exportTable(&view, false, QString(), false, false, false, false, ',', ';',
                                                  QSet<int>(), &message));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0,66666666666667"));
    QVERIFY(!PdmStyleUtils::fullPrecision());
    QCOMPARE(PdmStyleUtils::decimalSeparator(), '\0');
    QVERIFY(DisplayViewerTableExport::exportTable(&view, false, QString(), false, true, false, false, '.', ';',
                                                  QSet<int>(), &message));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.6667"));
}

void tst_DisplayViewerTableExport::unwritableFile()
{
    QString message;
    // Opening a file does not create its folder, so the export must fail. It then returns false
    // and puts the full path in the message.
    const QString name = QStringLiteral("/nonexistent-folder/x.csv");
    QVERIFY(!DisplayViewerTableExport::exportTable(&m_view, true, name, false, true, true, true, '.', ';', QSet<int>(),
                                                   &message));
    QCOMPARE(message, QStringLiteral("Erro criando arquivo [/nonexistent-folder/x.csv]."));
    QVERIFY(!PdmStyleUtils::fullPrecision());
}

void tst_DisplayViewerTableExport::dialogChecks()
{
    // Excluding -1 means the table has no row titles to offer, which is why lineTitleChk is
    // expected to be hidden below.
    DisplayViewerExportTableDlg dialog(&m_view, QSet<int>{-1});
    QStringList warnings;
    // Warnings go to this list, title and text joined by a blank, so the test can compare them.
    // Comparing whole lists also checks that exactly one warning was given.
    dialog.setWarningSink([&warnings](QWidget *, const QString &title, const QString &text) {
        warnings.append(title + QLatin1Char(' ') + text);
    });
    struct
    {
        QCheckBox *lineTitleChk;
        QLineEdit *outputFileLed;
        QRadioButton *outputClipboardRdb;
        QRadioButton *ouptutCsvRdb;
        QComboBox *formatFieldSepCmb;
        QComboBox *formatDecimalSepCmb;
        QToolButton *outputFileSelectBtn;
    } form{dialog.findChild<QCheckBox *>(QStringLiteral("lineTitleChk")),
           dialog.findChild<QLineEdit *>(QStringLiteral("outputFileLed")),
           dialog.findChild<QRadioButton *>(QStringLiteral("outputClipboardRdb")),
           dialog.findChild<QRadioButton *>(QStringLiteral("ouptutCsvRdb")),
           dialog.findChild<QComboBox *>(QStringLiteral("formatFieldSepCmb")),
           dialog.findChild<QComboBox *>(QStringLiteral("formatDecimalSepCmb")),
           dialog.findChild<QToolButton *>(QStringLiteral("outputFileSelectBtn"))};
    auto *ui = &form;
    // findChild returns null when the object name or the widget type does not match, so the
    // pointers are checked before use.
    QVERIFY(ui->lineTitleChk && ui->outputFileLed && ui->outputClipboardRdb && ui->ouptutCsvRdb
            && ui->formatFieldSepCmb && ui->formatDecimalSepCmb && ui->outputFileSelectBtn);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Exportação de dados"));
    QCOMPARE(dialog.size(), QSize(296, 374));
    // The dialog is never shown, so isVisible would be false for each child. isHidden tells
    // whether the widget itself was hidden.
    QVERIFY(ui->lineTitleChk->isHidden());
    QVERIFY(!ui->outputFileLed->isEnabled());
    dialog.okRequested();
    QCOMPARE(warnings, QStringList{QStringLiteral("Erro: Preencha o campo do nome do arquivo a ser exportado.")});

    ui->outputClipboardRdb->setChecked(true);
    // Choosing the clipboard sets Tab and locks the choice. Going back to CSV unlocks it but keeps
    // Tab; the earlier separator does not return.
    QCOMPARE(ui->formatFieldSepCmb->currentText(), QStringLiteral("Tab"));
    QVERIFY(!ui->formatFieldSepCmb->isEnabled());
    QVERIFY(!ui->outputFileSelectBtn->isEnabled());
    ui->ouptutCsvRdb->setChecked(true);
    QCOMPARE(ui->formatFieldSepCmb->currentText(), QStringLiteral("Tab"));
    QVERIFY(ui->formatFieldSepCmb->isEnabled());

    warnings.clear();
    // Filled in so that the missing-name check passes and the separator check is reached. setText
    // works although the field is disabled for the user.
    ui->outputFileLed->setText(QStringLiteral("/tmp/x.csv"));
    ui->formatDecimalSepCmb->setCurrentIndex(1);
    ui->formatFieldSepCmb->setCurrentIndex(0);
    dialog.okRequested();
    QCOMPARE(warnings, QStringList{QStringLiteral("Erro: Separadores decimal e de campos devem ser diferentes.")});
    // Rejected is also a QDialog's initial result, so this shows that neither refused attempt
    // accepted the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    DisplayViewerExportTableAction *action = createExportAction(&m_view, &dialog);
    QCOMPARE(action->text(), QStringLiteral("Exportar dados..."));
    QCOMPARE(action->toolTip(), QStringLiteral("Exporta conteúdo da tabela"));
    QVERIFY(!action->icon().isNull());
}

// The macro creates the QApplication before the test object, which the QTableView member needs, as
// a widget cannot be built without one.
QTEST_MAIN(tst_DisplayViewerTableExport)
#include "tst_displayViewerTableExport.moc"
