/*
 * Drives the table widget as a user does, through menus, keys, cell editors and dialogs, and
 * checks what reaches the curves, the undo stack and the screen. A test usually calls
 * makeWidget(), starts an edition if it changes data, selects cells through the harness and then
 * calls a slot or sends a key. Modal boxes would stop the run, so a ModalAnswerer or a message
 * sink is in place before a step that is expected to open one. Refused steps are checked twice
 * over: the message told, and data and undo stack left as they were.
 */
#include "displayViewerTableColumnsDlg.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableWidget.h"
#include "lithologyManager.h"
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"
#include "pdmvDatumComboButton.h"
#include "refusedEdit.h"
#include "tableFixture.h"
#include "tableWidgetHarness.h"
#include "viewEditorWarnings.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolBar>
#include <QUndoCommand>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>

#include <cfloat>
#include <memory>

// Lets the enum travel in a QVariant, which addColumn() and QFETCH need for the test tables.
Q_DECLARE_METATYPE(TableIndexKind)

class tst_DisplayViewerTableWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test: it fills the table for the slot of the same name, which then runs once per row.
    void initTestCase();
    void init();
    void cleanup();
    void toolBarAndMenus();
    void externalActions();
    void editionShowsItsActions();
    void deleteOutsideEdition();
    void deleteSkipsHiddenColumns();
    void returnOnLastRow_data();
    void returnOnLastRow();
    void returnInCellEditor_data();
    void returnInCellEditor();
    void refusedValueInCellEditor_data();
    void refusedValueInCellEditor();
    void removeRowRanges();
    void refusedRowSteps_data();
    void refusedRowSteps();
    void rowValidityWarnings();
    void rowValidity();
    void setValueOnSelection_data();
    void setValueOnSelection();
    void setValueRefusals();
    void manualSortQuestion();
    void selectionEvent();
    void columnDialogsApplyLive();
    void columnManagerFollowsMovesAndHides();
    void cellPopup();
    void emptyIndexRows_data();
    void layerFilter();
    void emptyIndexRows();
    void unitValueTexts_data();
    void unitValueTexts();
    void convertedColumnDecimals_data();
    void convertedColumnDecimals();
    void columnUnitMenu_data();
    void columnUnitMenu();

private:
    void makeWidget(TableIndexKind kind, int rows);
    static QStringList texts(const QList<QAction *> &actions);
    void press(int key);

    // Holds the data manager, group, widget, tool bar and menu the tests work on; set up and torn
    // down around each test function and data row.
    TableWidgetHarness h;
};

void tst_DisplayViewerTableWidget::initTestCase()
{
    QString error;
    // If this fails Qt Test runs none of the test functions, which would otherwise fail one by one
    // on their unit conversions.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTableWidget::init()
{
    h.setUp();
}

void tst_DisplayViewerTableWidget::cleanup()
{
    h.tearDown();
}

void tst_DisplayViewerTableWidget::makeWidget(TableIndexKind kind, int rows)
{
    // With TableNumeric the columns are 0 DEPT, 1 GR, 2 LITO, 3 to 5 the dimensions of M, 6 TXT;
    // TableInterval has two index columns, which moves the curves one to the right. The tests
    // count on GR being 10, 20 and 40 in rows 0, 1 and 3, and on DEPT starting at 1000 and growing
    // by 0.5. A second call within a test replaces the widget shown.
    h.show(tableFixtureGroup(h.dm.get(), kind, rows, h.lithoSemantic));
}


QStringList tst_DisplayViewerTableWidget::texts(const QList<QAction *> &actions)
{
    // A separator becomes "|", so one list comparison checks the entries, their order and the
    // grouping.
    QStringList out;
    for (QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

void tst_DisplayViewerTableWidget::press(int key)
{
    // The event goes straight to the widget and is handled before sendEvent() returns, so the
    // window needs neither focus nor to be shown, and the caller can check the result at once.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(h.widget.get(), &event);
}

void tst_DisplayViewerTableWidget::unitValueTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("text");

    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // 0.015 m is 1.5 cm, written with the decimal sign of the locale. Equal units and empty units
    // both leave the number as it is.
    QTest::newRow("pt converted") << pt << QVariant(0.015) << "m" << "cm" << "1,5";
    QTest::newRow("pt same unit") << pt << QVariant(2.25) << "m" << "m" << "2,25";
    QTest::newRow("pt without unit") << pt << QVariant(2.25) << "" << "" << "2,25";
    QTest::newRow("en converted") << en << QVariant(0.015) << "m" << "cm" << "1.5";
    QTest::newRow("en without unit") << en << QVariant(2.25) << "" << "" << "2.25";
    // An invalid value has nothing to convert and gives the word for undefined, even with two
    // units.
    QTest::newRow("pt undefined") << pt << QVariant() << "m" << "cm" << "indefinido";
}

// The validation limits of the status line show numbers as the table's cells do.
void tst_DisplayViewerTableWidget::unitValueTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QVariant, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, text);
    makeWidget(TableNumeric, 2);
    // unitValueText() takes no locale, so the default one is changed around the call. It is put
    // back before QCOMPARE, because a failing QCOMPARE returns at once and would leave the locale
    // set for the tests that follow.
    QLocale::setDefault(locale);
    const QString shown = h.widget->unitValueText(value, Unit(from), Unit(to), nullptr);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(shown, text);
}

void tst_DisplayViewerTableWidget::convertedColumnDecimals_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    // A column that stays in its own unit, whose number of decimals the converted one must match.
    QTest::addColumn<int>("other");

    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    // Row 0: DEPT 1000 m, GR 10 m, M 100, 200 and 300 ohm.m.
    QTest::newRow("curve m to ft, pt") << pt << 1 << "ft" << "32,8084" << 3;
    QTest::newRow("curve m to ft") << QLocale::c() << 1 << "ft" << "32.8084" << 3;
    // 1000 m is 3280.839895... ft and is cut to four decimals, 3280.8399. In the row below, 100
    // times the same factor is 328.0839895..., which rounds to 328.0840 with its last zero kept.
    QTest::newRow("index m to ft") << QLocale::c() << 0 << "ft" << "3280.8399" << 1;
    QTest::newRow("dimension ohm.m to ohm.ft") << QLocale::c() << 3 << "ohm.ft" << "328.0840" << 4;
}

// A column shown in another unit than its curve's gets the decimals of every other column,
// not every digit the conversion makes.
void tst_DisplayViewerTableWidget::convertedColumnDecimals()
{
    QFETCH(QLocale, locale);
    QFETCH(int, column);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(int, other);
    makeWidget(TableNumeric, 3);
    // columnUnit() takes just a unit: the column is the one popupColumn() found under the point,
    // two pixels inside its left edge. The popup therefore has to come first.
    h.widget->popupColumn(QPoint(h.widget->columnViewportPosition(column) + 2, 2));
    h.widget->columnUnit(Unit(unit));
    // The cell's value is passed through the column's own delegate, as the view does when it
    // paints, so the decimals come from the delegate and not from the model's number.
    const auto shown = [&](int c) {
        auto *delegate = qobject_cast<QStyledItemDelegate *>(h.widget->itemDelegateForColumn(c));
        return delegate ? delegate->displayText(h.widget->proxyModel()->index(0, c).data(), locale) : QString();
    };
    QCOMPARE(shown(column), text);
    const QString unconverted = shown(other);
    const QChar point = locale.decimalPoint().at(0);
    // The length from the decimal sign to the end is compared: "32,8084" has 7 characters with the
    // sign at 2, which gives 5, the sign and four decimals.
    QCOMPARE(unconverted.size() - unconverted.indexOf(point), text.size() - text.indexOf(point));
}

void tst_DisplayViewerTableWidget::columnUnitMenu_data()
{
    QTest::addColumn<TableIndexKind>("kind");
    QTest::addColumn<int>("column");
    // Unit given to GR before the widget is made; when empty, GR keeps the fixture's m.
    QTest::addColumn<QString>("grUnit");
    // The unit checked in "Unidade", with another of the menu; empty: the sub-menu disabled.
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("other");
    QTest::newRow("depth index in m") << TableNumeric << 0 << QString() << "m" << "ft";
    // Column 1 is the second index column here, so the menu has to work for both ends of the
    // interval.
    QTest::newRow("interval base in m") << TableInterval << 1 << QString() << "m" << "ft";
    QTest::newRow("curve in m") << TableNumeric << 1 << QString() << "m" << "ft";
    QTest::newRow("curve in gAPI") << TableNumeric << 1 << "gAPI" << "gAPI" << QString();
    // Column 4 is the second dimension of M, which shows the unit of its curve.
    QTest::newRow("dimension in ohm.m") << TableNumeric << 4 << QString() << "ohm.m" << QString();
    QTest::newRow("curve without unit") << TableNumeric << 2 << QString() << QString() << QString();
    QTest::newRow("text curve") << TableNumeric << 6 << QString() << QString() << QString();
}

// The column menu's "Unidade" offers the units of the column under the mouse, its shown unit
// checked; a unit chosen there is the column's from then on.
void tst_DisplayViewerTableWidget::columnUnitMenu()
{
    QFETCH(TableIndexKind, kind);
    QFETCH(int, column);
    QFETCH(QString, grUnit);
    QFETCH(QString, checked);
    QFETCH(QString, other);
    // The group is built here and not by makeWidget(), so that the unit of GR is set before the
    // widget first sees the curve.
    const PdmSharedCurveGroup group = tableFixtureGroup(h.dm.get(), kind, 3, h.lithoSemantic);
    if (!grUnit.isEmpty())
        qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("GR")).data())->setUnit(Unit(grUnit));
    h.show(group);
    QMenu *units = nullptr;
    // The sub-menu is found by its title among the widget's children, and the same object is read
    // again after each opening.
    for (QMenu *menu : h.widget->findChildren<QMenu *>()) {
        if (menu->title() == QStringLiteral("Unidade"))
            units = menu;
    }
    QVERIFY(units);
    // Opens the column menu, closes it again and then reads the entries, which keep their texts
    // and ticks while hidden. Gives the texts offered and the ticked ones, without separators.
    const auto open = [&] {
        h.widget->popupColumn(QPoint(h.widget->columnViewportPosition(column) + 2, 2));
        for (QMenu *menu : h.widget->findChildren<QMenu *>())
            menu->hide();
        QStringList shown, ticked;
        for (QAction *action : units->actions()) {
            if (action->isSeparator())
                continue;
            shown << action->text();
            if (action->isChecked())
                ticked << action->text();
        }
        return qMakePair(shown, ticked);
    };
    const auto [shown, ticked] = open();
    // A column without units has the sub-menu disabled, and nothing more to check.
    QCOMPARE(units->isEnabled(), !checked.isEmpty());
    if (checked.isEmpty())
        return;
    // The whole list of ticks is compared, so a second ticked unit fails as well as a wrong one.
    QCOMPARE(ticked, QStringList{checked});
    if (other.isEmpty())
        return;
    QVERIFY2(shown.contains(other), qPrintable(shown.join(QLatin1Char(' '))));
    // Triggering the entry stands for the user's click and acts on the column of the last popup.
    for (QAction *action : units->actions()) {
        if (action->text() == other)
            action->trigger();
    }
    // The menu is opened anew because its ticks are to be those of the column at that moment. The
    // new unit must be the one ticked, and must also show in the column's header.
    QCOMPARE(open().second, QStringList{other});
    QVERIFY2(h.widget->tableModel()->headerData(column, Qt::Horizontal).toString().contains(other),
             qPrintable(h.widget->tableModel()->headerData(column, Qt::Horizontal).toString()));
}

void tst_DisplayViewerTableWidget::toolBarAndMenus()
{
    makeWidget(TableNumeric, 4);
    QCOMPARE(h.bar->objectName(), QStringLiteral("TableViewerDisplayToolBar"));
    QCOMPARE(h.menu->objectName(), QStringLiteral("TableViewerDisplayMenu"));
    // The tool bar and the menu hold the same entries in the same order, so one list serves both.
    // The last text is asked of the datum action itself and not written out.
    const QStringList bar = {QStringLiteral("Iniciar edição da tabela"), QStringLiteral("Terminar edição da tabela"),
                             QStringLiteral("Cancelar edição da tabela"), QStringLiteral("|"),
                             QStringLiteral("Gerenciar Colunas..."), QStringLiteral("|"),
                             QStringLiteral("Marcar como válido"), QStringLiteral("Marcar como inválido"),
                             QStringLiteral("Adicionar Linha"), QStringLiteral("Remover Linha"),
                             QStringLiteral("Marcar amostra como válida"), QStringLiteral("Marcar amostra como inválida"),
                             QStringLiteral("Alterar o valor das células"), QStringLiteral("|"),
                             QStringLiteral("Colorir linhas com a cor da camada"), QStringLiteral("Exportar dados..."),
                             h.widget->datumAction()->text()};
    QCOMPARE(texts(h.bar->actions()), bar);
    QCOMPARE(texts(h.menu->actions()), bar);
    QCOMPARE(texts(h.widget->rowMenu()->actions()),
             (QStringList{QStringLiteral("Adicionar Linha"), QStringLiteral("Remover Linha"),
                          QStringLiteral("Marcar amostra como válida"), QStringLiteral("Marcar amostra como inválida"),
                          QStringLiteral("Colorir linhas com a cor da camada")}));
    QCOMPARE(texts(h.widget->cellMenu()->actions()),
             (QStringList{QStringLiteral("Marcar como válido"), QStringLiteral("Marcar como inválido"), QStringLiteral("|"),
                          QStringLiteral("Iniciar edição da tabela"), QStringLiteral("Terminar edição da tabela"),
                          QStringLiteral("Cancelar edição da tabela"), QStringLiteral("|"),
                          QStringLiteral("Alterar o valor das células")}));
    QCOMPARE(texts(h.widget->columnMenu()->actions()),
             (QStringList{QStringLiteral("Largura da coluna"), QStringLiteral("|"), QStringLiteral("Unidade"),
                          QStringLiteral("|"), QStringLiteral("Ordenar"), QStringLiteral("|"), QStringLiteral("Esconder"),
                          QStringLiteral("|"), QStringLiteral("|")}));
    // The fixed entries end with a separator; the layer types follow it when there are some, as in
    // layerFilter().
    QCOMPARE(texts(h.widget->layerMenu()->actions()),
             (QStringList{QStringLiteral("Nenhum"), QStringLiteral("Todos"), QStringLiteral("|")}));
    // Keys such as Delete and Return are handled by the widget itself, see press(); the entries of
    // the bar must not claim any key.
    for (QAction *a : h.bar->actions())
        QVERIFY(a->shortcut().isEmpty());
}

void tst_DisplayViewerTableWidget::externalActions()
{
    makeWidget(TableNumeric, 4);
    QAction create(QStringLiteral("criar")), remove(QStringLiteral("remover")), properties(QStringLiteral("propriedades")),
        duplicates(QStringLiteral("duplicadas"));
    // The order of the list matters: create, remove, properties, duplicates. The widget places
    // each by its position in it.
    h.widget->setExternalActions({&create, &remove, &properties, &duplicates});
    const QStringList bar = texts(h.bar->actions());
    // Place 3 is the separator after the edition entries. Create and properties go between it and
    // the column manager, where nothing stands without external actions.
    QCOMPARE(bar.mid(3, 4), (QStringList{QStringLiteral("|"), QStringLiteral("criar"), QStringLiteral("propriedades"),
                                         QStringLiteral("Gerenciar Colunas...")}));
    // The last four entries are duplicates, the row colouring, the export and the datum; the first
    // two of them are compared.
    QCOMPARE(bar.mid(bar.size() - 4, 2), (QStringList{QStringLiteral("duplicadas"),
                                                      QStringLiteral("Colorir linhas com a cor da camada")}));
    QVERIFY(!bar.contains(QStringLiteral("remover")));
    const QStringList column = texts(h.widget->columnMenu()->actions());
    // In the column menu the properties and the duplicates each follow one of the two separators
    // that otherwise end it side by side.
    QCOMPARE(column.mid(column.size() - 3),
             (QStringList{QStringLiteral("propriedades"), QStringLiteral("|"), QStringLiteral("duplicadas")}));
    QVERIFY(duplicates.isVisible());
}

void tst_DisplayViewerTableWidget::editionShowsItsActions()
{
    makeWidget(TableNumeric, 4);
    // The menu texts have accents, so the literal is decoded as UTF-8 before the action is looked
    // up by its text.
    auto visible = [this](const char *text) { return h.widget->findAction(QString::fromUtf8(text))->isVisible(); };
    QVERIFY(visible("Iniciar edição da tabela"));
    QVERIFY(!visible("Terminar edição da tabela"));
    QVERIFY(!visible("Adicionar Linha"));
    // The edition is started and ended by the actions, not by startEdition(), so their connections
    // are tested along with what they show.
    h.widget->findAction(QStringLiteral("Iniciar edição da tabela"))->trigger();
    QVERIFY(h.widget->tableModel()->getEditionMode());
    QVERIFY(!visible("Iniciar edição da tabela"));
    QVERIFY(visible("Terminar edição da tabela"));
    QVERIFY(visible("Alterar o valor das células"));
    // Pasting depends on the edition, while copying is still possible after it has ended.
    QVERIFY(h.widget->canPaste());
    h.widget->findAction(QStringLiteral("Terminar edição da tabela"))->trigger();
    QVERIFY(!h.widget->canPaste());
    QVERIFY(h.widget->canCopy());
}

void tst_DisplayViewerTableWidget::deleteOutsideEdition()
{
    makeWidget(TableNumeric, 4);
    // The arguments of select() are first row, last row, first column, last column; this is the
    // cell of GR in row 1, whose value is 20.
    h.select(1, 1, 1, 1);
    const QModelIndex current = h.widget->currentIndex();
    press(Qt::Key_Delete);
    // Without an edition the key leaves no undo entry, does not move the current cell and does not
    // change the value.
    QCOMPARE(h.stackCount(), 0);
    QCOMPARE(h.widget->currentIndex(), current);
    QCOMPARE(qobject_cast<PdmNumericCurve *>(h.group->curve(QStringLiteral("GR")).data())->value(1), 20.0);
}

void tst_DisplayViewerTableWidget::deleteSkipsHiddenColumns()
{
    makeWidget(TableNumeric, 4);
    h.widget->startEdition();
    // LITO is hidden in the middle of the selection made next, which spans columns 1 to 3. A user
    // cannot see that those cells are selected, so they must not be emptied.
    h.widget->setColumnHidden(2, true);
    h.select(0, 1, 1, 3);
    press(Qt::Key_Backspace);
    // Two rows in the two visible columns are four cells, emptied in a single undo entry.
    QCOMPARE(h.stackCount(), 1);
    auto *gr = qobject_cast<PdmNumericCurve *>(h.widget->shownGroup()->curve(QStringLiteral("GR")).data());
    auto *lito = qobject_cast<PdmNumericCurve *>(h.widget->shownGroup()->curve(QStringLiteral("LITO")).data());
    // An emptied number is stored as the null value -999.25, and the model then gives no data for
    // it, as checked on M below.
    QCOMPARE(gr->value(0), -999.25);
    QCOMPARE(gr->value(1), -999.25);
    QCOMPARE(lito->value(0), 5.0);
    QVERIFY(!h.widget->proxyModel()->index(0, 3).data().isValid());
}

void tst_DisplayViewerTableWidget::returnOnLastRow_data()
{
    QTest::addColumn<bool>("edition");
    QTest::addColumn<int>("rows");
    // Return below the last of four rows adds a fifth during an edition; outside it the table
    // stays at four.
    QTest::newRow("edition") << true << 5;
    QTest::newRow("view") << false << 4;
}

void tst_DisplayViewerTableWidget::returnOnLastRow()
{
    QFETCH(bool, edition);
    QFETCH(int, rows);
    makeWidget(TableNumeric, 4);
    if (edition)
        h.widget->startEdition();
    h.select(3, 3, 1, 1);
    press(Qt::Key_Return);
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), rows);
    // In both cases the current cell ends on the last row, rows - 1: the new row 4 in an edition,
    // the old row 3 without one. The column does not change.
    QCOMPARE(h.widget->currentIndex().row(), rows - 1);
    QCOMPARE(h.widget->currentIndex().column(), 1);
    if (edition) {
        QCOMPARE(h.stackCount(), 1);
        // The new row is empty, its index value included, until the user fills it.
        QVERIFY(!h.widget->proxyModel()->index(4, 0).data().isValid());
        QVERIFY(!h.widget->proxyModel()->index(4, 1).data().isValid());
    }
    // Away from the last row the keypad's Enter goes down as Return does, from row 1 to row 2, and
    // adds nothing.
    h.select(1, 1, 2, 2);
    press(Qt::Key_Enter);
    QCOMPARE(h.widget->currentIndex(), h.widget->proxyModel()->index(2, 2));
}

void tst_DisplayViewerTableWidget::returnInCellEditor_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rows");
    QTest::newRow("middle row") << 1 << 4;
    // From row 3, the last of four, Return has to add row 4 before it can go down to it.
    QTest::newRow("last row adds one") << 3 << 5;
}

// Return in a cell's editor writes the value, then goes down (a new row below the last), and
// the view never hears of an editor it has already let go.
void tst_DisplayViewerTableWidget::returnInCellEditor()
{
    QFETCH(int, row);
    QFETCH(int, rows);
    makeWidget(TableNumeric, 4);
    h.widget->startEdition();
    // The editor is a real widget that takes focus and keys, so the window has to be on the screen
    // first.
    h.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.widget.get()));
    const QModelIndex cell = h.widget->proxyModel()->index(row, 1);
    h.widget->setCurrentIndex(cell);
    h.widget->edit(cell);
    // While a cell is being edited, indexWidget() gives its open editor.
    auto *editor = qobject_cast<QLineEdit *>(h.widget->indexWidget(cell));
    QVERIFY(editor);
    editor->setFocus();
    // With the old text selected, the typed 7 replaces it instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7"));
    // Made just before Return, so that what it records belongs to the closing of the editor.
    ViewEditorWarnings recorder;
    QTest::keyClick(editor, Qt::Key_Return);
    // Views close and delete editors partly through queued events; the wait lets these run before
    // the warnings are read.
    QTest::qWait(50);
    QCOMPARE(recorder.warnings(), QStringList());
    // The index is asked of the proxy again: a plain QModelIndex is not to be kept once a row may
    // have been added.
    QCOMPARE(h.widget->proxyModel()->index(row, 1).data(Qt::EditRole).toDouble(), 7.0);
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), rows);
    QCOMPARE(h.widget->currentIndex().row(), row + 1);
    QCOMPARE(h.widget->currentIndex().column(), 1);
}

void tst_DisplayViewerTableWidget::refusedValueInCellEditor_data()
{
    // The shared helper fills the table, with the ways to end an edition in its int column
    // "ending".
    refusedEditEndings();
}

// A refused value is told once the editor has closed, however the edition ends; the cell keeps
// its value and the program goes on.
void tst_DisplayViewerTableWidget::refusedValueInCellEditor()
{
    QFETCH(int, ending);
    makeWidget(TableNumeric, 4);
    h.widget->startEdition();
    const QModelIndex cell = h.widget->proxyModel()->index(1, 1);
    // Kept from the model and compared at the end, so the test does not depend on the number
    // itself.
    const double before = cell.data(Qt::EditRole).toDouble();
    const RefusedEditOutcome outcome = refusedEdit(h.widget.get(), cell, QStringLiteral("abc"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    // No message may open while the editor is still there, since a box taking the focus would
    // itself end the edition.
    QCOMPARE(outcome.boxesOverEditor, 0);
    const QStringList told{QStringLiteral("O valor \"abc\" não é um número.")};
    // Escape drops the typed text before it is checked, so nothing is told; the other endings tell
    // the refusal exactly once.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    QCOMPARE(h.widget->proxyModel()->index(1, 1).data(Qt::EditRole).toDouble(), before);
}

void tst_DisplayViewerTableWidget::removeRowRanges()
{
    makeWidget(TableNumeric, 10);
    h.widget->startEdition();
    // Two separate blocks are selected, rows 2 to 3 and 7 to 9. The second call has no Clear in
    // its flags and so adds to the first.
    h.widget->selectionModel()->select(QItemSelection(h.widget->proxyModel()->index(2, 0), h.widget->proxyModel()->index(3, 0)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    h.widget->selectionModel()->select(QItemSelection(h.widget->proxyModel()->index(7, 0), h.widget->proxyModel()->index(9, 0)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(h.widget->selectedModelRowRanges(), (QList<QPair<int, int>>{{2, 3}, {7, 9}}));
    h.widget->rowRemove();
    // Both blocks go in one undo entry, so that one undo brings them all back.
    QCOMPARE(h.stackCount(), 1);
    const QUndoCommand *entry = PdmuUndoManager::instance()->undoStack()->command(0);
    QCOMPARE(entry->text(), QStringLiteral("- Remoção de linhas em grupo de curvas"));
    QCOMPARE(entry->childCount(), 4);
    auto *index = qobject_cast<PdmNumericIndex *>(h.widget->shownGroup()->index().data());
    QVector<double> left;
    for (int row = 0; row < index->dataVector()->size(); ++row)
        left << index->dataVector()->value(row);
    // The ten depths run from 1000.0 to 1004.5, and rows 0, 1, 4, 5 and 6 are left. The order of
    // removal matters: once rows 2 and 3 are gone, the old rows 7 to 9 stand at 5 to 7, and using
    // the old numbers would take the wrong ones.
    QCOMPARE(left, (QVector<double>{1000.0, 1000.5, 1002.0, 1002.5, 1003.0}));
    QCOMPARE(h.widget->proxyModel()->rowCount(), 5);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(h.widget->shownGroup()->index()->numValues(), 10);
}

// The ways a row step starts in refusedRowSteps(): a key, the widget's own removal, and a question
// to the model.
enum TstRowRoad { RoadReturnOnLastRow, RoadRemoveRows, RoadModelAddRows };
Q_DECLARE_METATYPE(TstRowRoad)

void tst_DisplayViewerTableWidget::refusedRowSteps_data()
{
    QTest::addColumn<TstRowRoad>("road");
    QTest::addColumn<QString>("title");
    QTest::newRow("return on the last row") << RoadReturnOnLastRow << QStringLiteral("Erro");
    QTest::newRow("rows removed") << RoadRemoveRows << QStringLiteral("Erro");
    // The model tells the same refusal under another title, so the title is part of the row.
    QTest::newRow("rows added by the model") << RoadModelAddRows << QStringLiteral("Aviso...");
}

// A group whose vectors already differ in length (a damaged source) takes no row step: the
// stack's refusal is told once, after the step, and the group and the view stay as they were.
void tst_DisplayViewerTableWidget::refusedRowSteps()
{
    QFETCH(TstRowRoad, road);
    QFETCH(QString, title);
    makeWidget(TableNumeric, 4);
    h.widget->startEdition();
    // Taken after startEdition(), so that the vector damaged below belongs to the group being
    // edited.
    const PdmSharedCurveGroup shown = h.widget->shownGroup();
    auto *gr = qobject_cast<PdmNumericCurve *>(shown->curve(QStringLiteral("GR")).data());
    QVERIFY(gr);
    // The value goes straight into the vector, past the group and the undo stack, which leaves GR
    // with 5 values against 4 in the index.
    gr->dataHandle().data()->vector()->append(-999.25);
    const QString expected = QStringLiteral("O grupo de curvas %1 tem vetores de tamanhos diferentes: o índice DEPT "
                                            "tem 4 valores e a curva GR tem 5.")
                                 .arg(shown->name());
    QStringList told;
    // The sink takes the place of message boxes: it notes title and text joined by "|" and answers
    // Ok, so nothing waits for a click.
    h.widget->setMessageSink([&](QWidget *, const QString &t, const QString &text, bool) {
        told << t + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    });
    ViewEditorWarnings warnings({QStringLiteral("")});
    // Counted before the step and compared afterwards, so that entries already there do not
    // matter.
    const int stack = h.stackCount();
    switch (road) {
    case RoadReturnOnLastRow:
        // Return on the last row would add a row, as returnOnLastRow() shows.
        h.select(3, 3, 1, 1);
        press(Qt::Key_Return);
        break;
    case RoadRemoveRows:
        h.widget->selectionModel()->select(
            QItemSelection(h.widget->proxyModel()->index(1, 0), h.widget->proxyModel()->index(2, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        h.widget->rowRemove();
        break;
    case RoadModelAddRows: {
        int count = 2;
        QString error;
        // The refusal comes back as false with the text in error, and is told through the sink as
        // well.
        QVERIFY(!h.widget->tableModel()->canAddRows(h.widget.get(), h.widget->proxyModel()->index(3, 1), count,
                                                    error));
        QCOMPARE(error, expected);
        break;
    }
    }
    // The message is told after the step has returned, so the events have to run first. The wait
    // would also let a second, unwanted message arrive.
    QTest::qWait(20);
    QCOMPARE(told, QStringList{title + QLatin1Char('|') + expected});
    QCOMPARE(shown->index()->numValues(), 4);
    // GR keeps its extra value: a refused step does not cut the vectors to one length.
    QCOMPARE(gr->dataHandle().data()->vector()->size(), qsizetype(5));
    // The proxy, the model and the row header must agree on four rows; a step announced to the
    // view but not carried out would leave them apart.
    QCOMPARE(h.widget->proxyModel()->rowCount(), 4);
    QCOMPARE(h.widget->tableModel()->rowCount(), 4);
    QCOMPARE(h.widget->verticalHeader()->count(), 4);
    QCOMPARE(h.stackCount(), stack);
    QCOMPARE(warnings.warnings(), QStringList());
}

void tst_DisplayViewerTableWidget::rowValidityWarnings()
{
    // The sequential index is refused first, before any selection is made. The second widget then
    // has an index that allows the step, but no selected row.
    makeWidget(TableSequential, 4);
    // Made before the first call, as its boxes are modal and would block the test. It gathers the
    // messages of both widgets in order.
    ModalAnswerer answerer;
    h.widget->rowInvalidate();
    makeWidget(TableNumeric, 4);
    h.widget->selectionModel()->clearSelection();
    h.widget->rowValidate();
    h.widget->rowRemove();
    QCOMPARE(answerer.titles, (QStringList{QStringLiteral("Atenção..."), QStringLiteral("Atenção..."),
                                           QStringLiteral("Atenção...")}));
    QCOMPARE(answerer.texts, (QStringList{QStringLiteral("Operação impossível em grupo baseado em índice sequencial"),
                                          QStringLiteral("Nenhuma linha selecionada"),
                                          QStringLiteral("Nenhuma linha selecionada")}));
    // The three refusals leave nothing to undo.
    QCOMPARE(h.stackCount(), 0);
}

void tst_DisplayViewerTableWidget::rowValidity()
{
    makeWidget(TableInterval, 4);
    h.widget->startEdition();
    // Whole rows 1 and 2 are selected, so row 0 can show that its neighbours are left alone.
    h.widget->selectionModel()->select(QItemSelection(h.widget->proxyModel()->index(1, 0), h.widget->proxyModel()->index(2, 0)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    h.widget->rowInvalidate();
    // An interval has a top and a base vector; both are marked for the two rows in a single undo
    // entry.
    QCOMPARE(h.stackCount(), 1);
    auto *index = qobject_cast<PdmIntervalIndex *>(h.widget->shownGroup()->index().data());
    QVERIFY(!index->topVector()->isValid(1));
    QVERIFY(!index->baseVector()->isValid(2));
    QVERIFY(index->topVector()->isValid(0));
}

void tst_DisplayViewerTableWidget::setValueOnSelection_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("entries");
    QTest::addColumn<double>("stored");
    // The entry is read in the unit the column shows: 10 ft times 0.3048 is 3.048 m, and 0,5 ft is
    // 0.1524 m.
    QTest::newRow("new value in ft, stored in m") << QStringLiteral("10") << 1 << 3.048;
    QTest::newRow("decimal comma") << QStringLiteral("0,5") << 1 << 0.1524;
    // An empty entry stores the null value as it is; -999.25 is not converted from ft to m.
    QTest::newRow("empty entry") << QString() << 1 << -999.25;
}

void tst_DisplayViewerTableWidget::setValueOnSelection()
{
    QFETCH(QString, entry);
    QFETCH(int, entries);
    QFETCH(double, stored);
    makeWidget(TableNumeric, 4);
    h.widget->startEdition();
    // The popup chooses GR as the column columnUnit() acts on. The unit is changed before the
    // value is entered, so shown and stored units differ.
    h.widget->popupColumn(QPoint(h.widget->columnViewportPosition(1) + 2, 2));
    h.widget->columnUnit(Unit(QStringLiteral("ft")));
    h.select(0, 2, 1, 1);
    ModalAnswerer answerer;
    // Runs while the input dialog is open and plays the user: types the entry and accepts. Without
    // it the modal dialog would wait for ever.
    answerer.dialogHandler = [entry](QDialog *dialog) {
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(entry);
            input->accept();
        }
    };
    h.widget->setValueAndCopyToSelection();
    QCOMPARE(h.stackCount(), entries);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->command(0)->text(), QStringLiteral("- Edição múltipla da tabela"));
    auto *gr = qobject_cast<PdmNumericCurve *>(h.widget->shownGroup()->curve(QStringLiteral("GR")).data());
    // The stored value has been through a unit conversion, so it is compared within 1e-9 and
    // printed with 17 digits if it differs.
    for (int row = 0; row < 3; ++row)
        QVERIFY2(qAbs(gr->value(row) - stored) < 1e-9, qPrintable(QString::number(gr->value(row), 'g', 17)));
    // Row 3 is outside the selection and keeps its 40.
    QCOMPARE(gr->value(3), 40.0);
    // The same value again makes no entry.
    h.widget->setValueAndCopyToSelection();
    QCOMPARE(h.stackCount(), entries);
}

void tst_DisplayViewerTableWidget::setValueRefusals()
{
    makeWidget(TableNumeric, 4);
    h.widget->startEdition();
    ModalAnswerer answerer;
    // Types a text that is no number into an input dialog. Just the third call is expected to be
    // refused for it.
    answerer.dialogHandler = [](QDialog *dialog) {
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(QStringLiteral("abc"));
            input->accept();
        }
    };
    // The three calls meet the refusals one after another: no selection, then two columns, then
    // one column with an unusable text.
    h.widget->selectionModel()->clearSelection();
    h.widget->setValueAndCopyToSelection();
    h.select(0, 1, 1, 2);
    h.widget->setValueAndCopyToSelection();
    h.select(0, 1, 1, 1);
    h.widget->setValueAndCopyToSelection();
    QCOMPARE(answerer.texts, (QStringList{QStringLiteral("A seleção está vazia."),
                                          QStringLiteral("Os itens selecionados não pertencem à mesma coluna."),
                                          QStringLiteral("O valor \"abc\" não é um número.")}));
    QCOMPARE(answerer.titles.first(), QStringLiteral("Operação impossível..."));
    // None of the three leaves an undo entry or touches the 10 in row 0 of GR.
    QCOMPARE(h.stackCount(), 0);
    QCOMPARE(qobject_cast<PdmNumericCurve *>(h.group->curve(QStringLiteral("GR")).data())->value(0), 10.0);
}

void tst_DisplayViewerTableWidget::manualSortQuestion()
{
    makeWidget(TableNumeric, 4);
    // The sort commands act on the column of the last popup, so this opens the menu over GR before
    // ordering it.
    h.widget->popupColumn(QPoint(h.widget->columnViewportPosition(1) + 2, 2));
    h.widget->columnOrderDown();
    QCOMPARE(h.widget->tableModel()->orderColumn(), 1);
    // In descending order the 40 of the last row comes to the top.
    QCOMPARE(h.widget->proxyModel()->index(0, 1).data().toDouble(), 40.0);
    ModalAnswerer answerer;
    // Two answers are queued, one for each call of canAddRows() below.
    answerer.push(QMessageBox::No);
    answerer.push(QMessageBox::Yes);
    // With No the rows cannot be added, and the sort stays for the second call to ask about again.
    QVERIFY(!h.widget->canAddRows());
    QCOMPARE(answerer.titles.value(0), QStringLiteral("Atenção"));
    QVERIFY(answerer.texts.value(0).startsWith(QStringLiteral("Para inserir linhas, nenhuma ordenação manual")));
    // No is the default button, so a hasty Return does not lose the user's sort. The "&" marks the
    // button's shortcut letter.
    QCOMPARE(answerer.seen().value(0).defaultButtonText, QStringLiteral("&No"));
    QVERIFY(h.widget->canAddRows());
    // With Yes the sort is dropped: order column -1 stands for none, and row 0 shows its own 10
    // again.
    QCOMPARE(h.widget->tableModel()->orderColumn(), -1);
    QCOMPARE(h.widget->proxyModel()->index(0, 1).data().toDouble(), 10.0);
}

void tst_DisplayViewerTableWidget::selectionEvent()
{
    makeWidget(TableNumeric, 10);
    QSignalSpy spy(h.widget.get(), &DisplayViewerTableWidget::displayEvent);
    // The second selection is added to this one, so the last event has to describe both blocks.
    h.widget->selectionModel()->select(QItemSelection(h.widget->proxyModel()->index(2, 0), h.widget->proxyModel()->index(3, 0)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    h.widget->selectionModel()->select(QItemSelection(h.widget->proxyModel()->index(7, 0), h.widget->proxyModel()->index(9, 0)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Each selection step may send more than one event, so the number is a lower bound and the
    // last event is the one examined.
    QVERIFY(spy.count() >= 2);
    QCOMPARE(spy.last().at(0).toString(), QStringLiteral("DepthSelected"));
    const QVariantMap map = spy.last().at(1).toMap();
    QCOMPARE(map.value(QStringLiteral("groupId")).toString(), h.group->id().toString());
    // The keys count up from "1" in pairs, first and last row of each block: 2 and 3, then 7 and
    // 9.
    QCOMPARE(map.value(QStringLiteral("1")).toInt(), 2);
    QCOMPARE(map.value(QStringLiteral("2")).toInt(), 3);
    QCOMPARE(map.value(QStringLiteral("3")).toInt(), 7);
    QCOMPARE(map.value(QStringLiteral("4")).toInt(), 9);
    // The group's identity and the four row numbers make five; one more entry is in the map and is
    // counted here without being read.
    QCOMPARE(map.size(), 6);
}

void tst_DisplayViewerTableWidget::columnDialogsApplyLive()
{
    makeWidget(TableNumeric, 4);
    QList<DisplayViewerTableWidget::ColumnEntry> *columns = h.widget->columnList();
    // One index column and six for the curves: GR, LITO, three dimensions of M, TXT.
    QCOMPARE(columns->size(), 1 + 6);
    // The dimensions of one curve share its name, so the list tells them apart by a suffix with
    // the number of the dimension.
    QCOMPARE(columns->at(3).first, QStringLiteral("M_zornacontrol_0"));
    QSignalSpy changed(h.widget.get(), &DisplayViewerTableWidget::displayChanged);
    h.widget->columnHide(2, true);
    QVERIFY(h.widget->isColumnHidden(2));
    // The second argument is a step, not a target: column 6 goes five places to the left and ends
    // at place 1.
    h.widget->columnChangeOrder(6, -5);
    QCOMPARE(h.widget->horizontalHeader()->logicalIndex(1), 6);
    // The hiding and the move together sent one displayChanged.
    QCOMPARE(changed.count(), 1);
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *dialog) { dialog->accept(); };
    h.widget->columnResizeToNum(); // no selected column: nothing opens
    QVERIFY(answerer.seen().isEmpty());
    h.widget->selectionModel()->select(QItemSelection(h.widget->proxyModel()->index(0, 1), h.widget->proxyModel()->index(3, 1)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
    // The width is typed into the dialog's line edit, which is found by its object name.
    answerer.dialogHandler = [](QDialog *dialog) {
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("columnWidthLed")))
            edit->setText(QStringLiteral("123"));
        dialog->accept();
    };
    h.widget->columnResizeToNum();
    // 123 pixels reach the selected column 1 once the dialog is accepted.
    QCOMPARE(h.widget->columnWidth(1), 123);
}

// The column manager is built from the header as the user left it: a section dragged on the
// header and a column hidden by "Esconder" are where they are shown, and a click in the
// manager acts on the column it names.
void tst_DisplayViewerTableWidget::columnManagerFollowsMovesAndHides()
{
    makeWidget(TableNumeric, 4);
    QHeaderView *header = h.widget->horizontalHeader();
    header->moveSection(6, 1); // TXT dragged next to the index
    DisplayViewerTableSortProxy *proxy = h.widget->proxyModel();
    // "Esconder" works on the selected columns, so LITO is selected whole first.
    h.widget->selectionModel()->select(QItemSelection(proxy->index(0, 2), proxy->index(3, 2)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
    h.widget->findAction(QStringLiteral("Esconder"))->trigger();
    QVERIFY(h.widget->isColumnHidden(2));
    typedef QList<DisplayViewerTableWidget::ColumnEntry> Entries;
    // The list follows the screen, not the column numbers: TXT, column 6, comes second. A hidden
    // column keeps its place and has false.
    const Entries expected = {{QStringLiteral("DEPT"), true},
                              {QStringLiteral("TXT"), true},
                              {QStringLiteral("GR"), true},
                              {QStringLiteral("LITO"), false},
                              {QStringLiteral("M_zornacontrol_0"), true},
                              {QStringLiteral("M_zornacontrol_1"), true},
                              {QStringLiteral("M_zornacontrol_2"), true}};
    QCOMPARE(*h.widget->columnList(), expected);

    QStringList rows;
    QList<bool> checks;
    ModalAnswerer answerer;
    // The rows and ticks are copied while the dialog is open, since columnManager() returns only
    // after it has closed. They are captured by reference and compared afterwards.
    answerer.dialogHandler = [&rows, &checks](QDialog *dialog) {
        auto *manager = qobject_cast<DisplayViewerTableColumnsDlg *>(dialog);
        if (manager) {
            QListWidget *list = manager->list();
            for (int r = 0; r < list->count(); ++r) {
                rows << list->item(r)->text();
                checks << (list->item(r)->checkState() == Qt::Checked);
            }
            // Hide GR from the manager: the row of GR, whatever row it is on.
            const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("GR"), Qt::MatchExactly);
            if (found.size() == 1) {
                // Setting the tick in code does not emit itemClicked, which a mouse click would,
                // so it is emitted by hand, after the tick has its new state.
                found.first()->setCheckState(Qt::Unchecked);
                emit list->itemClicked(found.first());
            }
        }
        dialog->accept();
    };
    h.widget->columnManager();
    // The manager shows plain curve names, so M appears three times; GR appears once and can be
    // looked up by its text.
    QCOMPARE(rows, (QStringList{QStringLiteral("DEPT"), QStringLiteral("TXT"), QStringLiteral("GR"), QStringLiteral("LITO"),
                                QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("M")}));
    // The tick of the first row, the index, is left out of the comparison.
    QCOMPARE(checks.mid(1), (QList<bool>{true, true, false, true, true, true}));
    // GR is column 1 but stands in row 2 of the manager. Had the row been taken for the column,
    // LITO would have been acted on instead.
    QVERIFY(h.widget->isColumnHidden(1));  // GR
    QVERIFY(!h.widget->isColumnHidden(6)); // TXT
    QVERIFY(h.widget->isColumnHidden(2));  // LITO stays hidden
    // The widget's own list has followed the click made in the manager.
    QCOMPARE(h.widget->columnList()->at(2), DisplayViewerTableWidget::ColumnEntry(QStringLiteral("GR"), false));
}

// The cell menu shows the validity entries for data cells while editing; the one that does
// not apply to a single cell is disabled; a selection of index cells hides them.
void tst_DisplayViewerTableWidget::cellPopup()
{
    makeWidget(TableNumeric, 4);
    h.widget->show();
    h.widget->startEdition();
    auto action = [this](const char *text) { return h.widget->findAction(QString::fromUtf8(text)); };
    // Sends the context menu event a right click on the middle of the cell would cause, with the
    // point both in the viewport and on the screen, and closes the menu so the next popup starts
    // afresh.
    auto popup = [this](int row, int column) {
        const QRect cell = h.widget->visualRect(h.widget->proxyModel()->index(row, column));
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), h.widget->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(h.widget->viewport(), &event);
        h.widget->cellMenu()->hide();
    };
    h.select(2, 2, 1, 1); // an invalid sample
    h.widget->cellMenu()->disconnect(h.widget.get()); // keep the states the popup set
    popup(2, 1);
    QVERIFY(action("Marcar como válido")->isVisible());
    // The sample is invalid already, so it can be marked valid but not invalid again.
    QVERIFY(action("Marcar como válido")->isEnabled());
    QVERIFY(!action("Marcar como inválido")->isEnabled());
    QVERIFY(action("Alterar o valor das células")->isEnabled());
    // Rows 0 and 1 in columns 1 and 2: with several cells both validity entries are offered.
    // Setting one value needs a single column, the rule setValueRefusals() also meets.
    h.select(0, 1, 1, 2);
    popup(0, 1);
    QVERIFY(action("Marcar como inválido")->isEnabled());
    QVERIFY(action("Marcar como válido")->isEnabled());
    QVERIFY(!action("Alterar o valor das células")->isEnabled()); // two columns
    // Rows 0 to 2 of the index column. Here the entries are hidden and not just disabled.
    h.select(0, 2, 0, 0);
    popup(0, 0);
    QVERIFY(!action("Marcar como válido")->isVisible());
    QVERIFY(!action("Alterar o valor das células")->isVisible());
}

void tst_DisplayViewerTableWidget::emptyIndexRows_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rows");
    // Three of the eight rows have no index value: Yes removes them and leaves 5, No keeps the 8
    // for the user to fill in.
    QTest::newRow("remove them") << int(QMessageBox::Yes) << true << 5;
    QTest::newRow("keep editing") << int(QMessageBox::No) << false << 8;
}

void tst_DisplayViewerTableWidget::emptyIndexRows()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(int, rows);
    makeWidget(TableNumeric, 8);
    auto *index = qobject_cast<PdmNumericIndex *>(h.group->index().data());
    // DBL_MAX is made the null value of the index before it is written, so that the rows changed
    // below count as empty.
    index->dataVector()->setNaValue(true, DBL_MAX);
    // Two neighbours and one apart, so the rows to be removed are not a single block.
    for (int row : {2, 3, 6})
        index->dataVector()->replace(row, DBL_MAX);
    QStringList asked;
    // Notes what is asked and gives the row's answer to a question; a plain message gets Ok.
    h.widget->setMessageSink([&](QWidget *, const QString &title, const QString &text, bool question) {
        asked << title << text;
        return question ? QMessageBox::StandardButton(answer) : QMessageBox::Ok;
    });
    QString error;
    QCOMPARE(h.widget->removeEmptyIndexRows(error, index->dataVector()), result);
    QCOMPARE(asked.value(0), QStringLiteral("Erro"));
    // The user's rows count from 1: the first empty one is row 2 in the vector and "3" in the
    // message.
    QVERIFY(asked.value(1).contains(QStringLiteral("a partir da linha \"3\"")));
    // The error text is filled just when the user refuses, and tells the caller why it cannot go
    // on.
    QCOMPARE(error, result ? QString() : QStringLiteral("Os valores dos índices devem ser preenchidos."));
    QCOMPARE(h.group->index()->numValues(), rows);
    // The two separate blocks are removed in one undo entry; a refusal leaves the stack empty.
    QCOMPARE(h.stackCount(), result ? 1 : 0);
    // Nothing to ask about once every index value is there.
    if (result) {
        asked.clear();
        QVERIFY(h.widget->removeEmptyIndexRows(error, index->dataVector()));
        QVERIFY(asked.isEmpty());
    }
}

void tst_DisplayViewerTableWidget::layerFilter()
{
    MarkerTestProject project;
    QVERIFY2(project.ok, qPrintable(project.message));
    const QString key = project.layer(QStringLiteral("L1"), QStringLiteral("Formação"), 969.0, 971.6);
    PdmSharedCurveGroup group = tableFixtureGroup(h.dm.get(), TableNumeric, 4, h.lithoSemantic);
    // The well ties the group to the project's layers, and is set before the widget is built.
    group->setWell(project.w1);
    QToolBar bar;
    QMenu menu;
    // The harness's widget is not used here, since this one has to be built with the project's
    // layers.
    DisplayViewerTableWidget widget(group, project.layers(), h.litho.get(), 1);
    widget.setupActions(&bar, &menu);
    // The entries are read by object name, which holds the layer type, and separators become "|"
    // as in texts().
    auto names = [&widget] {
        QStringList out;
        for (QAction *a : widget.layerMenu()->actions())
            out << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return out;
    };
    QCOMPARE(names(), (QStringList{QStringLiteral("Nenhum"), QStringLiteral("Todos"), QStringLiteral("|"),
                                   QStringLiteral("Formação")}));
    // The menu follows a type added to the project at once, without being opened: after the fixed
    // entries come the types in the order of allTypes().
    QVERIFY(project.layers()->addType(key, QStringLiteral("Falha")));
    QCOMPARE(names(), (QStringList{QStringLiteral("Nenhum"), QStringLiteral("Todos"), QStringLiteral("|")}
                       + project.layers()->allTypes()));
    // Asked again after the new type, because the entries listed earlier may have been replaced.
    QList<QAction *> actions = widget.layerMenu()->actions();
    actions.at(1)->trigger(); // "Todos"
    QVERIFY(widget.tableModel()->showLayers());
    for (QAction *a : widget.layerMenu()->actions()) {
        if (a->isCheckable())
            QVERIFY(a->isChecked());
    }
    // "Nenhum" is the first entry and turns the layers off again.
    widget.layerMenu()->actions().at(0)->trigger(); // "Nenhum"
    QVERIFY(!widget.tableModel()->showLayers());
}

// Supplies a main() of its own, so this test and the table state test are built as separate
// programs. The .moc follows because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_DisplayViewerTableWidget)
#include "tst_displayViewerTableWidget.moc"
