/*
 * Drives copy, cut and paste of the table widget through the system clipboard and checks the
 * curves, the message boxes and the undo stack afterwards. Most tests call makeWidget(), which
 * shows a fixture group and starts an edition, then fill the clipboard, select cells and call a
 * handler. Boxes are answered by a ModalAnswerer that also records their titles and texts. A paste
 * that changes something must leave exactly one undo entry and a refused one none. The last test
 * carries a paste through undo, redo, the end of the edition and a database file.
 */
#include "displayViewerTableModel.h"
#include "displayViewerTableWidget.h"
#include "lithologyManager.h"
#include "modalAnswerer.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "qtCopyPaste.h"
#include "tableFixture.h"
#include "tableWidgetHarness.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cfloat>
#include <memory>

// Needs a clipboard, so it works on state shared with the whole application; cleanup() empties it
// so that one test's data cannot reach the next.
class tst_DisplayViewerTablePaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textRoundTrip();
    void copyGivesLithologyCodes();
    void pasteLithologyAddsRowsAndUndoes();
    void plainTextIntoLithologyColumn();
    void reservedCodeIsSkipped();
    void pastedNumbers_data();
    void pastedNumbers();
    void unsupportedClipboard();
    void rowsRefusedUnderManualSort();
    void cutEmptiesCellsInOneEntry();
    void pasteIntoEmptyTable();
    void noCurrentCell();
    void oddClipboardTexts_data();
    void oddClipboardTexts();
    void stepping();
    void updateCells();
    void pasteSavedAndReopened_data();
    void pasteSavedAndReopened();

private:
    // Must run before numeric() or any use of h.widget in a test, because it is what shows the
    // group.
    void makeWidget(int rows);
    PdmNumericCurve *numeric(const QString &name) const;

    TableWidgetHarness h;
};

void tst_DisplayViewerTablePaste::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTablePaste::init()
{
    h.setUp();
}

void tst_DisplayViewerTablePaste::cleanup()
{
    // The widget goes first, while the clipboard still has its content; the clipboard is emptied
    // after that.
    h.tearDown();
    QApplication::clipboard()->clear();
}

// Columns: 0 DEPT, 1 GR, 2 LITO, 3 LITO2, 4-6 M, 7 TXT.
void tst_DisplayViewerTablePaste::makeWidget(int rows)
{
    PdmSharedCurveGroup group = tableFixtureGroup(h.dm.get(), TableNumeric, rows, h.lithoSemantic);
    auto *second = new PdmNumericCurve(QStringLiteral("LITO2"), h.dm.get());
    // Gives this column its own NA value, -1, so an emptied cell here differs from one in GR,
    // which uses -999.25.
    second->setNaValue(true, -1.0);
    PdmSharedCurve curve = h.dm->createShared<PdmCurve>(second);
    curve->loadData(nullptr);
    // All rows start at 5, so a pasted 12 or 7 is easy to tell from a cell left alone.
    second->insert(0, rows, 5.0);
    QVERIFY(group->addCurve(curve, group));
    // This turns the column into a lithology one, which then takes codes and not plain numbers.
    second->setSemantic(h.lithoSemantic);
    h.show(group);
    h.widget->startEdition();
    // Guards the column numbers listed above. The index is not in this list, so position 2 here is
    // table column 3.
    QCOMPARE(h.widget->tableModel()->columns().at(2).first, QStringLiteral("LITO2"));
}


// Looks the curve up in shownGroup() at each call, so it reads the data the edition is working on.
// The result is null when the name is missing or the curve is of another kind.
PdmNumericCurve *tst_DisplayViewerTablePaste::numeric(const QString &name) const
{
    return qobject_cast<PdmNumericCurve *>(h.widget->shownGroup()->curve(name).data());
}

void tst_DisplayViewerTablePaste::textRoundTrip()
{
    makeWidget(6);
    auto *txt = qobject_cast<PdmTextCurve *>(h.widget->shownGroup()->curve(QStringLiteral("TXT")).data());
    // A tab, quotes and a line break are the characters that separate or quote fields in clipboard
    // text, so a copy without proper quoting would split these cells.
    const QStringList texts = {QStringLiteral("a\tb"), QStringLiteral("diz \"oi\""), QStringLiteral("linha1\nlinha2")};
    // Written straight to the curve, which adds no undo entry; the single entry counted at the end
    // is the paste's.
    for (int row = 0; row < 3; ++row)
        txt->replace(row, texts.at(row));
    h.widget->tableModel()->update(false);
    // The arguments are first row, last row, first column and last column.
    h.select(0, 2, 7, 7);
    h.widget->copyHandler();
    // One selected cell is enough as the paste's corner: three values fill rows 3 to 5, the last
    // rows of the table.
    h.select(3, 3, 7, 7);
    h.widget->pasteHandler();
    for (int row = 0; row < 3; ++row)
        QCOMPARE(txt->value(row + 3), texts.at(row));
    QCOMPARE(h.stackCount(), 1);
}

void tst_DisplayViewerTablePaste::copyGivesLithologyCodes()
{
    makeWidget(4);
    h.select(0, 2, 2, 2);
    h.widget->copyHandler();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    // The codes of rows 0 to 2 travel in a private format, joined by "@", so that another
    // lithology column can take them without going through names. Other programs get the names as
    // text.
    QCOMPARE(mime->data(displayViewerTableModel::lithologyFormat()), QByteArray("5@12@7"));
    QCOMPARE(mime->text(), QStringLiteral("Folhelho\nArenito\nCalcário"));
}

// Three lithology codes pasted at the last row but one of another lithology column: the two
// missing rows are added inside the paste's undo entry, and one undo gives the group back.
void tst_DisplayViewerTablePaste::pasteLithologyAddsRowsAndUndoes()
{
    makeWidget(4);
    // The edition copies the line ids of a group that keeps them.
    h.widget->cancelEdition();
    // Line tracking is switched on between two editions, because it must be on when startEdition()
    // runs.
    h.group->setLineTracking(true);
    h.widget->startEdition();
    // The counter of line ids moves on (ids are never given twice); every row and value is exact.
    auto snapshot = [this] {
        QStringList lines = pdmuSnapshot(h.dm.get(), h.widget->shownGroup());
        for (QString &line : lines)
            line.remove(QRegularExpression(QStringLiteral(" nextLineId \\d+")));
        return lines;
    };
    // Taken after the edition has started, so the undo is compared with the edited group's own
    // state.
    const QStringList before = snapshot();
    const QVector<int> lines = h.widget->shownGroup()->lineIds();
    h.select(0, 2, 2, 2);
    h.widget->copyHandler();
    // The paste starts at row 3, the last one: its three codes need rows 3, 4 and 5, so two rows
    // are missing.
    h.select(3, 3, 3, 3);
    ModalAnswerer answerer;
    // Accepts the offer to add rows, which is the one box expected.
    answerer.push(QMessageBox::Yes);
    h.widget->pasteHandler();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Não há linhas suficientes...")});
    QCOMPARE(h.stackCount(), 1);
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 6);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(3), 5.0);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(4), 12.0);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(5), 7.0);
    auto *index = qobject_cast<PdmNumericIndex *>(h.widget->shownGroup()->index().data());
    // Codes were pasted but no depth, so the new rows hold DBL_MAX in the index, and the view
    // shows these cells as empty.
    QCOMPARE(index->dataVector()->value(4), DBL_MAX);
    QCOMPARE(h.widget->proxyModel()->rowCount(), 6);
    QVERIFY(!h.widget->proxyModel()->index(5, 0).data().isValid());
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
    // The line ids are compared too, so the undo must restore the identity of the rows and not
    // just their values.
    QCOMPARE(h.widget->shownGroup()->lineIds(), lines);
    QCOMPARE(h.widget->proxyModel()->rowCount(), 4);
}

void tst_DisplayViewerTablePaste::plainTextIntoLithologyColumn()
{
    makeWidget(4);
    // The text has no lithology format beside it, so even a number that is a known code is not
    // taken. The paste does nothing at all: no change, no entry and no message.
    QApplication::clipboard()->setText(QStringLiteral("7\n7"));
    h.select(0, 0, 2, 2);
    ModalAnswerer answerer;
    h.widget->pasteHandler();
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(0), 5.0);
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(1), 12.0);
    QCOMPARE(h.stackCount(), 0);
    QVERIFY(answerer.texts.isEmpty());
}

void tst_DisplayViewerTablePaste::reservedCodeIsSkipped()
{
    makeWidget(4);
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("Misturada\nFolhelho"));
    // 10001 is a code the paste refuses. Its row keeps 5, while the next value is still pasted and
    // turns 12 into 5.
    mime->setData(displayViewerTableModel::lithologyFormat(), QByteArray("10001@5"));
    // The clipboard takes ownership of the mime object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    h.select(0, 0, 2, 2);
    ModalAnswerer answerer;
    h.widget->pasteHandler();
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(0), 5.0); // kept, not emptied
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(1), 5.0);
    QCOMPARE(h.stackCount(), 1);
}

void tst_DisplayViewerTablePaste::pastedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("messages");
    // GR starts as 10 and 20. Commas and points both work as decimal sign, whatever the row, so
    // "12,5" and "12.5" give the same number.
    QTest::newRow("decimal commas") << QStringLiteral("12,5\n-0,5") << 12.5 << -0.5 << 0;
    QTest::newRow("decimal points") << QStringLiteral("12.5\n1e3") << 12.5 << 1000.0 << 0;
    // The unreadable word leaves 10 in place and raises one message; the 3 after it is still
    // written.
    QTest::newRow("a word is skipped") << QStringLiteral("abc\n3") << 10.0 << 3.0 << 1;
    // A quoted empty field is a real value: it empties the cell, which GR stores as its NA value
    // -999.25, and it is no error.
    QTest::newRow("empty empties") << QStringLiteral("\"\"\n4") << -999.25 << 4.0 << 0;
}

void tst_DisplayViewerTablePaste::pastedNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(int, messages);
    makeWidget(4);
    QApplication::clipboard()->setText(text);
    h.select(0, 0, 1, 1);
    ModalAnswerer answerer;
    h.widget->pasteHandler();
    QCOMPARE(numeric(QStringLiteral("GR"))->value(0), first);
    QCOMPARE(numeric(QStringLiteral("GR"))->value(1), second);
    QCOMPARE(answerer.texts.size(), messages);
    // One entry also holds for the rows where a cell was skipped, because the other cell did
    // change.
    QCOMPARE(h.stackCount(), 1);
}

void tst_DisplayViewerTablePaste::unsupportedClipboard()
{
    makeWidget(4);
    auto *mime = new QMimeData;
    // The clipboard is not empty but offers just an image type, with no text the table could read.
    mime->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QApplication::clipboard()->setMimeData(mime);
    QString error;
    QVERIFY(!h.widget->tableModel()->supportDataType(QApplication::clipboard(), error));
    QCOMPARE(error, QStringLiteral("Tabela não suporta esse tipo de dados."));
    h.select(0, 0, 1, 1);
    ModalAnswerer answerer;
    h.widget->pasteHandler();
    // The box shows the same text that supportDataType() returned, and the paste stops before it
    // opens an undo entry.
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Tabela não suporta esse tipo de dados.")});
    QCOMPARE(h.stackCount(), 0);
}

void tst_DisplayViewerTablePaste::rowsRefusedUnderManualSort()
{
    makeWidget(4);
    // An edition starts in index order; a sort set during it is what the paste refuses.
    h.widget->popupColumn(QPoint(-1, -1));
    h.widget->tableModel()->changeOrder(1, false);
    QApplication::clipboard()->setText(QStringLiteral("1\n2\n3"));
    // Three values from row 3 need two more rows, so the offer to add rows comes first and the
    // question about the sort second.
    h.select(3, 3, 1, 1);
    ModalAnswerer answerer;
    answerer.push(QMessageBox::Yes); // add the rows
    answerer.push(QMessageBox::No);  // keep the manual sort
    h.widget->pasteHandler();
    // value() gives an empty string when a box did not appear, so a missing box fails the
    // comparison and does not stop the program.
    QCOMPARE(answerer.titles.value(1), QStringLiteral("Atenção"));
    QCOMPARE(answerer.texts.value(2), QStringLiteral("Não foi possível prosseguir com a operação."));
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 4);
    // Both the refusal and the rows already agreed to must leave nothing behind: four rows and no
    // entry.
    QCOMPARE(h.stackCount(), 0);
}

void tst_DisplayViewerTablePaste::cutEmptiesCellsInOneEntry()
{
    makeWidget(4);
    h.select(0, 1, 1, 1);
    h.widget->cutHandler();
    // The clipboard got the numbers before the cells were emptied; afterwards both cells hold the
    // NA value of GR.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10\n20"));
    QCOMPARE(numeric(QStringLiteral("GR"))->value(0), -999.25);
    QCOMPARE(numeric(QStringLiteral("GR"))->value(1), -999.25);
    QCOMPARE(h.stackCount(), 1);
}

void tst_DisplayViewerTablePaste::pasteIntoEmptyTable()
{
    // Built without makeWidget(), so LITO2 is absent; the paste below needs just DEPT and GR.
    h.show(tableFixtureGroup(h.dm.get(), TableNumeric, 0, h.lithoSemantic));
    h.widget->startEdition();
    QApplication::clipboard()->setText(QStringLiteral("1000\t2,5\n1001\t4"));
    // A table without rows cannot have a current cell, so the paste has to start at the first
    // column by itself.
    QVERIFY(!h.widget->currentIndex().isValid());
    h.widget->pasteHandler();
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 2);
    // The two added rows and the four values written share one entry, so the single undo below
    // empties the table again.
    QCOMPARE(h.stackCount(), 1);
    QCOMPARE(h.widget->proxyModel()->index(1, 0).data().toDouble(), 1001.0);
    QCOMPARE(numeric(QStringLiteral("GR"))->value(0), 2.5);
    QCOMPARE(numeric(QStringLiteral("GR"))->value(1), 4.0);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 0);
    QCOMPARE(h.widget->proxyModel()->rowCount(), 0);
}

void tst_DisplayViewerTablePaste::noCurrentCell()
{
    makeWidget(4);
    QApplication::clipboard()->setText(QStringLiteral("1"));
    // clear() drops the current index as well as the selection. Unlike the empty table, a table
    // with rows then refuses to paste.
    h.widget->selectionModel()->clear();
    ModalAnswerer answerer;
    h.widget->cutHandler();
    h.widget->pasteHandler();
    QCOMPARE(answerer.titles, (QStringList{QStringLiteral("Aviso..."), QStringLiteral("Aviso...")}));
    QCOMPARE(answerer.texts,
             (QStringList{QStringLiteral("Não é possível recortar os dados da tabela, pois nenhuma célula foi "
                                         "selecionada. Por favor, selecione uma célula"),
                          QStringLiteral("Não é possível colar os dados na tabela, pois nenhuma célula foi "
                                         "selecionada. Por favor, selecione uma célula")}));
    QCOMPARE(h.stackCount(), 0);
    // A command left open by the early return would gather later, unrelated edits into itself.
    QVERIFY(!h.widget->tableModel()->isEditCommandOpen());
}

void tst_DisplayViewerTablePaste::oddClipboardTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("first");
    // The fields of this text cannot be told apart, so GR keeps its first value, 10.
    QTest::newRow("unterminated quote") << QStringLiteral("\"7\t8\n9") << 10.0;
    // From column 1 there is room up to column 7; the fields beyond are dropped, and the first is
    // still written.
    QTest::newRow("wider than the table") << QStringLiteral("1\t\t\t\t\t\t\t\t\t\t\t\t\t\t2\n3") << 1.0;
    // Blank lines count as empty fields, so the cell is emptied like with a quoted empty field.
    QTest::newRow("only line feeds") << QStringLiteral("\n\n\n") << -999.25;
    QTest::newRow("control characters") << QString::fromLatin1("\x01\x02\x7f") << 10.0;
    QTest::newRow("overflow") << QStringLiteral("1e999") << 10.0;
    // Number parsers commonly accept "nan" and "inf", so a successful parse is not enough: the
    // value must also be finite.
    QTest::newRow("not a number") << QStringLiteral("nan") << 10.0;
    QTest::newRow("infinity") << QStringLiteral("-inf") << 10.0;
}

// Whatever the clipboard holds, the paste neither crashes nor writes a value that is no
// number; cells it cannot read keep their values.
void tst_DisplayViewerTablePaste::oddClipboardTexts()
{
    QFETCH(QString, text);
    QFETCH(double, first);
    makeWidget(4);
    QApplication::clipboard()->setText(text);
    h.select(0, 0, 1, 1);
    ModalAnswerer answerer;
    // The first box, if one appears, is answered with No and the next two with Ok, so no row of
    // the table can hang on a box.
    answerer.answers = {QMessageBox::No, QMessageBox::Ok, QMessageBox::Ok};
    h.widget->pasteHandler();
    QCOMPARE(numeric(QStringLiteral("GR"))->value(0), first);
    for (int row = 0; row < 4; ++row)
        QVERIFY(qIsFinite(numeric(QStringLiteral("GR"))->value(row)));
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 4);
}

void tst_DisplayViewerTablePaste::stepping()
{
    makeWidget(4);
    displayViewerTableModel *model = h.widget->tableModel();
    DisplayViewerTableSortProxy *proxy = h.widget->proxyModel();
    // With LITO and LITO2 hidden, the step from GR at column 1 must land on column 4, the first of
    // M.
    h.widget->setColumnHidden(2, true);
    h.widget->setColumnHidden(3, true);
    QModelIndex index = proxy->index(0, 1);
    QVERIFY(model->nextColumn(index, proxy));
    QCOMPARE(index.column(), 4);
    index = proxy->index(0, 7);
    // At the last column, and below at the last row, the call returns false and leaves the index
    // as it was.
    QVERIFY(!model->nextColumn(index, proxy));
    QCOMPARE(index.column(), 7);
    index = proxy->index(3, 1);
    QVERIFY(!model->nextRow(index, 1, proxy));
    QCOMPARE(index.row(), 3);
    index = proxy->index(2, 1);
    // The second argument is the column to land in, so from row 2 the step goes to row 3, column
    // 4.
    QVERIFY(model->nextRow(index, 4, proxy));
    QCOMPARE(index, proxy->index(3, 4));
}

void tst_DisplayViewerTablePaste::updateCells()
{
    makeWidget(4);
    displayViewerTableModel *model = h.widget->tableModel();
    QSignalSpy spy(model, &QAbstractItemModel::dataChanged);
    // An empty list must emit nothing, since it has no cells to span.
    model->callUpdateCells({});
    QCOMPARE(spy.count(), 0);
    // The three cells span rows 0 to 2 and columns 1 to 5. One signal covers that rectangle, in
    // place of one per cell.
    model->callUpdateCells({model->index(2, 3), model->index(0, 5), model->index(1, 1)});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toModelIndex(), model->index(0, 1));
    QCOMPARE(spy.at(0).at(1).toModelIndex(), model->index(2, 5));
}

namespace {

// Every stored value of the group, curve by curve, as text.
QStringList tablePasteValues(const PdmSharedCurveGroup &group)
{
    QStringList lines;
    QStringList index;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data())) {
        // 17 significant digits are enough to tell any two doubles apart, so equal text means
        // equal values.
        for (int row = 0; row < numeric->dataVector()->size(); ++row)
            index << QString::number(numeric->dataVector()->value(row), 'g', 17);
    }
    lines << QStringLiteral("DEPT ") + index.join(QLatin1Char(' '));
    for (const PdmSharedCurve &curve : group->curveList()) {
        QStringList values;
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
            for (int row = 0; row < numeric->size(); ++row)
                values << QString::number(numeric->value(row), 'g', 17);
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
            for (int row = 0; row < text->size(); ++row)
                values << text->value(row);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            // value() reads the current dimension, which the table relies on too, so it is put
            // back after the loop.
            const int current = multiple->currentDimension();
            for (int d = 0; d < multiple->dimensions(); ++d) {
                multiple->setCurrentDimension(d);
                for (int row = 0; row < multiple->size(); ++row)
                    values << QString::number(multiple->value(row), 'g', 17);
                // Closes each dimension, so values cannot shift from one to the next unnoticed: M
                // with two rows reads "100 101 | 200 201 | 300 301 |".
                values << QStringLiteral("|");
            }
            multiple->setCurrentDimension(current);
        }
        lines << curve->name() + QLatin1Char(' ') + values.join(QLatin1Char(' '));
    }
    return lines;
}

} // namespace

void tst_DisplayViewerTablePaste::pasteSavedAndReopened_data()
{
    // Columns: 0 DEPT, 1 GR, 2 LITO (no lithology semantic here), 3-5 M, 6 TXT; 4 rows.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("two numeric curves")
        << 1 << 1 << QStringLiteral("1,5\t2\n2,5\t3")
        << QStringList{"GR 10 1.5 2.5 40", "LITO 5 2 3 12"};
    QTest::newRow("every curve kind in a row")
        << 0 << 1 << QStringLiteral("7\t8\t9\t10\t11\tx\n12\t13\t14\t15\t16\ty")
        << QStringList{"GR 7 12 30 40", "LITO 8 13 7 12", "M 9 14 102 103 | 10 15 202 203 | 11 16 302 303 |",
                       "TXT x y t2 t3"};
    QTest::newRow("rows added, index included")
        << 3 << 0 << QStringLiteral("1001,5\t31\t1\t4\t5\t6\n1002\t32\t2\t7\t8\t9\n1002,5\t33\t3\t10\t11\t12")
        << QStringList{"DEPT 1000 1000.5 1001 1001.5 1002 1002.5", "GR 10 20 30 31 32 33", "LITO 5 12 7 1 2 3",
                       "M 100 101 102 4 7 10 | 200 201 202 5 8 11 | 300 301 302 6 9 12 |"};
}

// A paste, its undo and redo, the edition's end and a save: the file reads back what the
// paste wrote, every curve kind and added rows included.
void tst_DisplayViewerTablePaste::pasteSavedAndReopened()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const PdmSharedProject project = h.dm->createShared(new PdmProject());
    const PdmSharedWell well = h.dm->createShared(new PdmWell(QStringLiteral("P1")));
    project->addWell(PdmWellHandle(well));
    // The null semantic makes LITO a plain numeric column, so it takes numbers from text; a
    // lithology column would ignore them.
    const PdmSharedCurveGroup group = tableFixtureGroup(h.dm.get(), TableNumeric, 4, PdmSharedSemantic());
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    h.show(group);
    h.widget->setProject(project);
    h.widget->startEdition();
    const QStringList before = tablePasteValues(h.widget->shownGroup());
    QApplication::clipboard()->setText(text);
    h.select(row, row, column, column);
    ModalAnswerer answerer;
    // Used only by the row that needs more rows; for the others the answer stays in the queue.
    answerer.push(QMessageBox::Yes);
    h.widget->pasteHandler();
    QCOMPARE(h.stackCount(), 1);
    const QStringList pasted = tablePasteValues(h.widget->shownGroup());
    for (const QString &line : lines)
        QVERIFY2(pasted.contains(line), qPrintable(pasted.join(QLatin1Char('\n'))));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(tablePasteValues(h.widget->shownGroup()), before);
    // Redo is compared with the full state after the paste, so rows that were added must come back
    // with their values.
    PdmuUndoManager::instance()->undoStack()->redo();
    QCOMPARE(tablePasteValues(h.widget->shownGroup()), pasted);

    h.widget->finishEdition();
    QVERIFY(!h.widget->isEditing());
    // The only box is the offer to add rows (no validation problem at the edition's end).
    answerer.titles.removeAll(QStringLiteral("Não há linhas suficientes..."));
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join(QLatin1Char('\n')) + QLatin1Char('\n')
                                                   + answerer.texts.join(QLatin1Char('\n'))));
    // Reads the group the test made, not shownGroup(), to show that the end of the edition brought
    // the changes into it.
    QCOMPARE(tablePasteValues(group), pasted);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.zdb"));
    QString error;
    {
        // The inner block destroys this connection before the file is opened again.
        PdmDbSQLite db(file, h.dm.get());
        QVERIFY2(pdmdbSaveNew(db, project, error), qPrintable(error));
    }
    // A fresh data manager, so that the values compared below come from the file and not from
    // objects still in memory.
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const PdmSharedProject reopened = db.loadDatabase(false, error);
    QVERIFY2(reopened, qPrintable(error));
    QCOMPARE(reopened->wells().size(), 1);
    const PdmSharedWell readWell = reopened->wells().first().data();
    QCOMPARE(readWell->curveGroups().size(), 1);
    const PdmSharedCurveGroup read = readWell->curveGroups().first().data();
    // The curves' values have to be loaded explicitly before they can be read and compared.
    QVERIFY(read->loadData(nullptr));
    QCOMPARE(tablePasteValues(read), pasted);
}

QTEST_MAIN(tst_DisplayViewerTablePaste)
#include "tst_displayViewerTablePaste.moc"
