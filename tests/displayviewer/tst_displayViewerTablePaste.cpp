#include "displayViewerTableModel.h"
#include "displayViewerTableWidget.h"
#include "lithologyManager.h"
#include "modalAnswerer.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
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
#include <QTest>
#include <QToolBar>

#include <cfloat>
#include <memory>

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

private:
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
    h.tearDown();
    QApplication::clipboard()->clear();
}

// Columns: 0 DEPT, 1 GR, 2 LITO, 3 LITO2, 4-6 M, 7 TXT.
void tst_DisplayViewerTablePaste::makeWidget(int rows)
{
    PdmSharedCurveGroup group = tableFixtureGroup(h.dm.get(), TableNumeric, rows, h.lithoSemantic);
    auto *second = new PdmNumericCurve(QStringLiteral("LITO2"), h.dm.get());
    second->setNaValue(true, -1.0);
    PdmSharedCurve curve = h.dm->createShared<PdmCurve>(second);
    curve->loadData(nullptr);
    second->insert(0, rows, 5.0);
    QVERIFY(group->addCurve(curve, group));
    second->setSemantic(h.lithoSemantic);
    h.show(group);
    h.widget->startEdition();
    QCOMPARE(h.widget->tableModel()->columns().at(2).first, QStringLiteral("LITO2"));
}


PdmNumericCurve *tst_DisplayViewerTablePaste::numeric(const QString &name) const
{
    return qobject_cast<PdmNumericCurve *>(h.widget->shownGroup()->curve(name).data());
}

void tst_DisplayViewerTablePaste::textRoundTrip()
{
    makeWidget(6);
    auto *txt = qobject_cast<PdmTextCurve *>(h.widget->shownGroup()->curve(QStringLiteral("TXT")).data());
    const QStringList texts = {QStringLiteral("a\tb"), QStringLiteral("diz \"oi\""), QStringLiteral("linha1\nlinha2")};
    for (int row = 0; row < 3; ++row)
        txt->replace(row, texts.at(row));
    h.widget->tableModel()->update(false);
    h.select(0, 2, 7, 7);
    h.widget->copyHandler();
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
    h.group->setLineTracking(true);
    h.widget->startEdition();
    // The counter of line ids moves on (ids are never given twice); every row and value is exact.
    auto snapshot = [this] {
        QStringList lines = pdmuSnapshot(h.dm.get(), h.widget->shownGroup());
        for (QString &line : lines)
            line.remove(QRegularExpression(QStringLiteral(" nextLineId \\d+")));
        return lines;
    };
    const QStringList before = snapshot();
    const QVector<int> lines = h.widget->shownGroup()->lineIds();
    h.select(0, 2, 2, 2);
    h.widget->copyHandler();
    h.select(3, 3, 3, 3);
    ModalAnswerer answerer;
    answerer.push(QMessageBox::Yes);
    h.widget->pasteHandler();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Não há linhas suficientes...")});
    QCOMPARE(h.stackCount(), 1);
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 6);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(3), 5.0);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(4), 12.0);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(5), 7.0);
    auto *index = qobject_cast<PdmNumericIndex *>(h.widget->shownGroup()->index().data());
    QCOMPARE(index->dataVector()->value(4), DBL_MAX);
    QCOMPARE(h.widget->proxyModel()->rowCount(), 6);
    QVERIFY(!h.widget->proxyModel()->index(5, 0).data().isValid());
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
    QCOMPARE(h.widget->shownGroup()->lineIds(), lines);
    QCOMPARE(h.widget->proxyModel()->rowCount(), 4);
}

void tst_DisplayViewerTablePaste::plainTextIntoLithologyColumn()
{
    makeWidget(4);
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
    mime->setData(displayViewerTableModel::lithologyFormat(), QByteArray("10001@5"));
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
    QTest::newRow("decimal commas") << QStringLiteral("12,5\n-0,5") << 12.5 << -0.5 << 0;
    QTest::newRow("decimal points") << QStringLiteral("12.5\n1e3") << 12.5 << 1000.0 << 0;
    QTest::newRow("a word is skipped") << QStringLiteral("abc\n3") << 10.0 << 3.0 << 1;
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
    QCOMPARE(h.stackCount(), 1);
}

void tst_DisplayViewerTablePaste::unsupportedClipboard()
{
    makeWidget(4);
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QApplication::clipboard()->setMimeData(mime);
    QString error;
    QVERIFY(!h.widget->tableModel()->supportDataType(QApplication::clipboard(), error));
    QCOMPARE(error, QStringLiteral("Tabela não suporta esse tipo de dados."));
    h.select(0, 0, 1, 1);
    ModalAnswerer answerer;
    h.widget->pasteHandler();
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
    h.select(3, 3, 1, 1);
    ModalAnswerer answerer;
    answerer.push(QMessageBox::Yes); // add the rows
    answerer.push(QMessageBox::No);  // keep the manual sort
    h.widget->pasteHandler();
    QCOMPARE(answerer.titles.value(1), QStringLiteral("Atenção"));
    QCOMPARE(answerer.texts.value(2), QStringLiteral("Não foi possível prosseguir com a operação."));
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 4);
    QCOMPARE(h.stackCount(), 0);
}

void tst_DisplayViewerTablePaste::cutEmptiesCellsInOneEntry()
{
    makeWidget(4);
    h.select(0, 1, 1, 1);
    h.widget->cutHandler();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10\n20"));
    QCOMPARE(numeric(QStringLiteral("GR"))->value(0), -999.25);
    QCOMPARE(numeric(QStringLiteral("GR"))->value(1), -999.25);
    QCOMPARE(h.stackCount(), 1);
}

void tst_DisplayViewerTablePaste::pasteIntoEmptyTable()
{
    h.show(tableFixtureGroup(h.dm.get(), TableNumeric, 0, h.lithoSemantic));
    h.widget->startEdition();
    QApplication::clipboard()->setText(QStringLiteral("1000\t2,5\n1001\t4"));
    QVERIFY(!h.widget->currentIndex().isValid());
    h.widget->pasteHandler();
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 2);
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
    QVERIFY(!h.widget->tableModel()->isEditCommandOpen());
}

void tst_DisplayViewerTablePaste::oddClipboardTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("first");
    QTest::newRow("unterminated quote") << QStringLiteral("\"7\t8\n9") << 10.0;
    QTest::newRow("wider than the table") << QStringLiteral("1\t\t\t\t\t\t\t\t\t\t\t\t\t\t2\n3") << 1.0;
    QTest::newRow("only line feeds") << QStringLiteral("\n\n\n") << -999.25;
    QTest::newRow("control characters") << QString::fromLatin1("\x01\x02\x7f") << 10.0;
    QTest::newRow("overflow") << QStringLiteral("1e999") << 10.0;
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
    h.widget->setColumnHidden(2, true);
    h.widget->setColumnHidden(3, true);
    QModelIndex index = proxy->index(0, 1);
    QVERIFY(model->nextColumn(index, proxy));
    QCOMPARE(index.column(), 4);
    index = proxy->index(0, 7);
    QVERIFY(!model->nextColumn(index, proxy));
    QCOMPARE(index.column(), 7);
    index = proxy->index(3, 1);
    QVERIFY(!model->nextRow(index, 1, proxy));
    QCOMPARE(index.row(), 3);
    index = proxy->index(2, 1);
    QVERIFY(model->nextRow(index, 4, proxy));
    QCOMPARE(index, proxy->index(3, 4));
}

void tst_DisplayViewerTablePaste::updateCells()
{
    makeWidget(4);
    displayViewerTableModel *model = h.widget->tableModel();
    QSignalSpy spy(model, &QAbstractItemModel::dataChanged);
    model->callUpdateCells({});
    QCOMPARE(spy.count(), 0);
    model->callUpdateCells({model->index(2, 3), model->index(0, 5), model->index(1, 1)});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toModelIndex(), model->index(0, 1));
    QCOMPARE(spy.at(0).at(1).toModelIndex(), model->index(2, 5));
}

QTEST_MAIN(tst_DisplayViewerTablePaste)
#include "tst_displayViewerTablePaste.moc"
