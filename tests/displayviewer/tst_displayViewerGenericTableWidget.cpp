#include "displayViewerGenericTableModel.h"
#include "displayViewerGenericTableWidget.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "tableFixture.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

QStringList gtabWidgetMessages;

void gtabWidgetSink(QWidget *, const QString &, const QString &text)
{
    gtabWidgetMessages.append(text);
}

} // namespace

class tst_DisplayViewerGenericTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clearSelectedCells();
    void addRowAfterSelection();
    void saveAndRefusedSave();
    void cancelRestoresSource();

private:
    DisplayViewerGenericTableWidget *makeWidget(int rows);

    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_litho;
    PdmSharedCurveGroup m_group;
};

void tst_DisplayViewerGenericTableWidget::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    DisplayViewerGenericTableWidget::setMessageSink(gtabWidgetSink);
}

void tst_DisplayViewerGenericTableWidget::init()
{
    m_dm.reset(new PdmDataManager());
    m_litho.reset(new LithologyManager(m_dm.get()));
    m_litho->setLithologies(tableFixtureLithologies());
    gtabWidgetMessages.clear();
}

void tst_DisplayViewerGenericTableWidget::cleanup()
{
    m_group.reset();
    PdmuUndoManager::destroyInstance();
    m_litho.reset();
    m_dm.reset();
}

DisplayViewerGenericTableWidget *tst_DisplayViewerGenericTableWidget::makeWidget(int rows)
{
    m_group = tableFixtureGroup(m_dm.get(), TableNumeric, rows, tableFixtureLithologySemantic(m_dm.get()));
    auto *widget = new DisplayViewerGenericTableWidget(m_group, QList<PdmSharedCurve>(), PdmSharedProject(), m_dm.get(),
                                                       m_litho.get(), 3);
    widget->init();
    return widget;
}

// Delete on a selection of three editable cells is one undo entry; without an editable cell
// in the selection nothing is pushed.
void tst_DisplayViewerGenericTableWidget::clearSelectedCells()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    QVERIFY(widget->tableModel()->copiedGroup());
    QAbstractItemModel *shown = widget->model();
    widget->setCurrentIndex(shown->index(0, 1));
    QTest::keyClick(widget.get(), Qt::Key_Delete);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);

    widget->startEdition();
    widget->selectionModel()->select(QItemSelection(shown->index(0, 1), shown->index(2, 1)),
                                     QItemSelectionModel::ClearAndSelect);
    widget->setCurrentIndex(shown->index(0, 1));
    widget->selectionModel()->select(QItemSelection(shown->index(0, 1), shown->index(2, 1)),
                                     QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(widget.get(), Qt::Key_Delete);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("- Atualização no vetor de dados da curva"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(!shown->data(shown->index(row, 1)).isValid());
    QCOMPARE(shown->data(shown->index(3, 1)).toString(), QStringLiteral("40.0000"));
}

void tst_DisplayViewerGenericTableWidget::addRowAfterSelection()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->rowAdd();
    QCOMPARE(widget->model()->rowCount(), 4);
    widget->startEdition();
    widget->selectionModel()->select(widget->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    widget->rowAdd();
    QCOMPARE(widget->model()->rowCount(), 5);
    QVERIFY(!widget->model()->data(widget->model()->index(1, 0)).isValid());
    QCOMPARE(widget->model()->data(widget->model()->index(2, 0)).toString(), QStringLiteral("1000.5000"));
}

// A save that fails its checks keeps the edition open and says why; a good one ends it and
// leaves only the commit on the stack.
void tst_DisplayViewerGenericTableWidget::saveAndRefusedSave()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    QAbstractItemModel *shown = widget->model();
    widget->startEdition();
    QVERIFY(shown->setData(shown->index(1, 0), QStringLiteral("2000")));
    widget->finishEdition();
    QVERIFY(widget->isEditing());
    QCOMPARE(gtabWidgetMessages, QStringList(QStringLiteral("Índice desordenado.")));
    QCOMPARE(widget->validityText(), QStringLiteral("Índice desordenado."));
    QVERIFY(shown->setData(shown->index(1, 0), QStringLiteral("1000.75")));
    widget->finishEdition();
    QVERIFY(!widget->isEditing());
    QCOMPARE(widget->validityText(), QString());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(dynamic_cast<const PdmuUndoCommand *>(stack->command(0))->tag(), 0);
    QCOMPARE(qobject_cast<PdmNumericIndex *>(m_group->index().data())->dataVector()->value(1), 1000.75);
}

void tst_DisplayViewerGenericTableWidget::cancelRestoresSource()
{
    std::unique_ptr<DisplayViewerGenericTableWidget> widget(makeWidget(4));
    widget->startEdition();
    QVERIFY(widget->model()->setData(widget->model()->index(0, 1), QStringLiteral("77")));
    widget->cancelEdition();
    QVERIFY(!widget->isEditing());
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(widget->model()->data(widget->model()->index(0, 1)).toString(), QStringLiteral("10.0000"));
    QVERIFY(!(widget->model()->flags(widget->model()->index(0, 1)) & Qt::ItemIsEditable));
}

QTEST_MAIN(tst_DisplayViewerGenericTableWidget)
#include "tst_displayViewerGenericTableWidget.moc"
