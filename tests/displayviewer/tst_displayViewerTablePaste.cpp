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
#include "zornaTestUnits.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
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
    void stepping();
    void updateCells();

private:
    void makeWidget(int rows);
    void select(int firstRow, int lastRow, int firstColumn, int lastColumn);
    PdmNumericCurve *numeric(const QString &name) const;
    int stackCount() const { return PdmuUndoManager::instance()->undoStack()->count(); }

    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_litho;
    PdmSharedSemantic m_lithoSemantic;
    PdmSharedCurveGroup m_group;
    std::unique_ptr<QToolBar> m_bar;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<DisplayViewerTableWidget> m_widget;
};

void tst_DisplayViewerTablePaste::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTablePaste::init()
{
    m_dm.reset(new PdmDataManager());
    m_litho.reset(new LithologyManager(m_dm.get()));
    m_litho->setLithologies(tableFixtureLithologies());
    m_lithoSemantic = tableFixtureLithologySemantic(m_dm.get());
}

void tst_DisplayViewerTablePaste::cleanup()
{
    m_widget.reset();
    m_menu.reset();
    m_bar.reset();
    PdmuUndoManager::destroyInstance();
    m_group.reset();
    m_lithoSemantic.reset();
    m_litho.reset();
    m_dm.reset();
    QApplication::clipboard()->clear();
}

// Columns: 0 DEPT, 1 GR, 2 LITO, 3 LITO2, 4-6 M, 7 TXT.
void tst_DisplayViewerTablePaste::makeWidget(int rows)
{
    m_group = tableFixtureGroup(m_dm.get(), TableNumeric, rows, m_lithoSemantic);
    auto *second = new PdmNumericCurve(QStringLiteral("LITO2"), m_dm.get());
    second->setNaValue(true, -1.0);
    PdmSharedCurve curve = m_dm->createShared<PdmCurve>(second);
    curve->loadData(nullptr);
    second->insert(0, rows, 5.0);
    QVERIFY(m_group->addCurve(curve, m_group));
    second->setSemantic(m_lithoSemantic);
    m_bar.reset(new QToolBar);
    m_menu.reset(new QMenu);
    m_widget.reset(new DisplayViewerTableWidget(m_group, nullptr, m_litho.get(), 1));
    m_widget->setupActions(m_bar.get(), m_menu.get());
    m_widget->resize(800, 400);
    m_widget->startEdition();
    QCOMPARE(m_widget->tableModel()->columns().at(2).first, QStringLiteral("LITO2"));
}

void tst_DisplayViewerTablePaste::select(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    QSortFilterProxyModel *proxy = m_widget->proxyModel();
    const QItemSelection selection(proxy->index(firstRow, firstColumn), proxy->index(lastRow, lastColumn));
    m_widget->selectionModel()->setCurrentIndex(proxy->index(firstRow, firstColumn), QItemSelectionModel::NoUpdate);
    m_widget->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

PdmNumericCurve *tst_DisplayViewerTablePaste::numeric(const QString &name) const
{
    return qobject_cast<PdmNumericCurve *>(m_group->curve(name).data());
}

void tst_DisplayViewerTablePaste::textRoundTrip()
{
    makeWidget(6);
    auto *txt = qobject_cast<PdmTextCurve *>(m_group->curve(QStringLiteral("TXT")).data());
    const QStringList texts = {QStringLiteral("a\tb"), QStringLiteral("diz \"oi\""), QStringLiteral("linha1\nlinha2")};
    for (int row = 0; row < 3; ++row)
        txt->replace(row, texts.at(row));
    m_widget->tableModel()->update(false);
    select(0, 2, 7, 7);
    m_widget->copyHandler();
    select(3, 3, 7, 7);
    m_widget->pasteHandler();
    for (int row = 0; row < 3; ++row)
        QCOMPARE(txt->value(row + 3), texts.at(row));
    QCOMPARE(stackCount(), 1);
}

void tst_DisplayViewerTablePaste::copyGivesLithologyCodes()
{
    makeWidget(4);
    select(0, 2, 2, 2);
    m_widget->copyHandler();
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
    m_group->setLineTracking(true);
    // The counter of line ids moves on (ids are never given twice); every row and value is exact.
    auto snapshot = [this] {
        QStringList lines = pdmuSnapshot(m_dm.get(), m_group);
        for (QString &line : lines)
            line.remove(QRegularExpression(QStringLiteral(" nextLineId \\d+")));
        return lines;
    };
    const QStringList before = snapshot();
    const QVector<int> lines = m_group->lineIds();
    select(0, 2, 2, 2);
    m_widget->copyHandler();
    select(3, 3, 3, 3);
    ModalAnswerer answerer;
    answerer.push(QMessageBox::Yes);
    m_widget->pasteHandler();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Não há linhas suficientes...")});
    QCOMPARE(stackCount(), 1);
    QCOMPARE(m_group->index()->numValues(), 6);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(3), 5.0);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(4), 12.0);
    QCOMPARE(numeric(QStringLiteral("LITO2"))->value(5), 7.0);
    auto *index = qobject_cast<PdmNumericIndex *>(m_group->index().data());
    QCOMPARE(index->dataVector()->value(4), DBL_MAX);
    QCOMPARE(m_widget->proxyModel()->rowCount(), 6);
    QVERIFY(!m_widget->proxyModel()->index(5, 0).data().isValid());
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
    QCOMPARE(m_group->lineIds(), lines);
    QCOMPARE(m_widget->proxyModel()->rowCount(), 4);
}

void tst_DisplayViewerTablePaste::plainTextIntoLithologyColumn()
{
    makeWidget(4);
    QApplication::clipboard()->setText(QStringLiteral("7\n7"));
    select(0, 0, 2, 2);
    ModalAnswerer answerer;
    m_widget->pasteHandler();
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(0), 5.0);
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(1), 12.0);
    QCOMPARE(stackCount(), 0);
    QVERIFY(answerer.texts.isEmpty());
}

void tst_DisplayViewerTablePaste::reservedCodeIsSkipped()
{
    makeWidget(4);
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("Misturada\nFolhelho"));
    mime->setData(displayViewerTableModel::lithologyFormat(), QByteArray("10001@5"));
    QApplication::clipboard()->setMimeData(mime);
    select(0, 0, 2, 2);
    ModalAnswerer answerer;
    m_widget->pasteHandler();
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(0), 5.0); // kept, not emptied
    QCOMPARE(numeric(QStringLiteral("LITO"))->value(1), 5.0);
    QCOMPARE(stackCount(), 1);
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
    select(0, 0, 1, 1);
    ModalAnswerer answerer;
    m_widget->pasteHandler();
    QCOMPARE(numeric(QStringLiteral("GR"))->value(0), first);
    QCOMPARE(numeric(QStringLiteral("GR"))->value(1), second);
    QCOMPARE(answerer.texts.size(), messages);
    QCOMPARE(stackCount(), 1);
}

void tst_DisplayViewerTablePaste::unsupportedClipboard()
{
    makeWidget(4);
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QApplication::clipboard()->setMimeData(mime);
    QString error;
    QVERIFY(!m_widget->tableModel()->supportDataType(QApplication::clipboard(), error));
    QCOMPARE(error, QStringLiteral("Tabela não suporta esse tipo de dados."));
    select(0, 0, 1, 1);
    ModalAnswerer answerer;
    m_widget->pasteHandler();
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Tabela não suporta esse tipo de dados.")});
    QCOMPARE(stackCount(), 0);
}

void tst_DisplayViewerTablePaste::rowsRefusedUnderManualSort()
{
    makeWidget(4);
    m_widget->finishEdition();
    m_widget->popupColumn(QPoint(-1, -1));
    m_widget->tableModel()->changeOrder(1, false);
    m_widget->startEdition();
    QApplication::clipboard()->setText(QStringLiteral("1\n2\n3"));
    select(3, 3, 1, 1);
    ModalAnswerer answerer;
    answerer.push(QMessageBox::Yes); // add the rows
    answerer.push(QMessageBox::No);  // keep the manual sort
    m_widget->pasteHandler();
    QCOMPARE(answerer.titles.value(1), QStringLiteral("Atenção"));
    QCOMPARE(answerer.texts.value(2), QStringLiteral("Não foi possível prosseguir com a operação."));
    QCOMPARE(m_group->index()->numValues(), 4);
    QCOMPARE(stackCount(), 0);
}

void tst_DisplayViewerTablePaste::cutEmptiesCellsInOneEntry()
{
    makeWidget(4);
    select(0, 1, 1, 1);
    m_widget->cutHandler();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10\n20"));
    QCOMPARE(numeric(QStringLiteral("GR"))->value(0), -999.25);
    QCOMPARE(numeric(QStringLiteral("GR"))->value(1), -999.25);
    QCOMPARE(stackCount(), 1);
}

void tst_DisplayViewerTablePaste::stepping()
{
    makeWidget(4);
    displayViewerTableModel *model = m_widget->tableModel();
    QSortFilterProxyModel *proxy = m_widget->proxyModel();
    m_widget->setColumnHidden(2, true);
    m_widget->setColumnHidden(3, true);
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
    displayViewerTableModel *model = m_widget->tableModel();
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
