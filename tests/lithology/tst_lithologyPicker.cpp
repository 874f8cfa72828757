// The lithology tree view, the picker popup and its delegate: the offered rows, preselection,
// choosing, the filter, moves by dragging, and the delegate storing only valid ids.
#include "lithologyCatalogueFixture.h"
#include "lithologyManagerBase.h"
#include "lithologyPickerDelegate.h"
#include "lithologyPickerDialog.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

namespace {

// Lists column 0 from top to bottom as the view shows it: a row first, then its children if it is
// expanded. Children of a collapsed row are left out, so the result depends on the expansion state
// as well as on the model. An invalid parent means the top level.
QStringList tstVisibleNames(const QTreeView *view, const QModelIndex &parent = QModelIndex())
{
    QStringList out;
    const QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        out << i.data().toString();
        if (view->isExpanded(i))
            out << tstVisibleNames(view, i);
    }
    return out;
}

} // namespace

class TstLithologyPicker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void offeredRows_data();
    void offeredRows();
    void preselection_data();
    void preselection();
    void doubleClickOnLithologiesDoesNothing();
    void filterKeepsAncestors();
    void drops_data();
    void drops();
    void foreignDragIsRefused();
    void delegateWritesTheChosenId();
    void delegateLeftWithoutAChoiceWritesNothing_data();
    void delegateLeftWithoutAChoiceWritesNothing();

private:
    // Made anew for each test, since the drops rename lithologies in it. Dialogs, proxies and
    // trees are given this raw pointer or its model, so they must be gone before cleanup.
    std::unique_ptr<LithologyManagerBase> m_catalogue;
};

void TstLithologyPicker::init()
{
    m_catalogue.reset(new LithologyManagerBase());
    lithologyFillCatalogue(m_catalogue.get());
}

void TstLithologyPicker::cleanup()
{
    // The widgets and proxies of a test are its locals, so they are already destroyed when the
    // catalogue goes.
    m_catalogue.reset();
}

void TstLithologyPicker::offeredRows_data()
{
    QTest::addColumn<bool>("showMixed");
    QTest::addColumn<QStringList>("rows");
    // Arenito has children, but it starts collapsed, so they do not appear among the visible rows.
    QTest::newRow("ordinary only") << false
                                   << QStringList{QStringLiteral("Litologias"), QStringLiteral("Arenito"),
                                                  QStringLiteral("Folhelho")};
    QTest::newRow("with the mixed row") << true
                                        << QStringList{QStringLiteral("Litologia misturada"), QStringLiteral("Litologias"),
                                                       QStringLiteral("Arenito"), QStringLiteral("Folhelho")};
}

void TstLithologyPicker::offeredRows()
{
    QFETCH(bool, showMixed);
    QFETCH(QStringList, rows);
    LithologyPickerDialog dialog(nullptr, QPoint(10, 10), m_catalogue.get(), showMixed);
    QCOMPARE(tstVisibleNames(dialog.tree()), rows);
    // With the mixed row offered it stands at row 0, above Litologias. Choosing it must store
    // 10000, emit selectionDone once and accept the dialog.
    if (showMixed) {
        QSignalSpy done(&dialog, &LithologyPickerDialog::selectionDone);
        dialog.treeDoubleClicked(dialog.tree()->model()->index(0, 0));
        QCOMPARE(dialog.selectedLithology(), 10000);
        QCOMPARE(done.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

void TstLithologyPicker::preselection_data()
{
    QTest::addColumn<bool>("showMixed");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("current");
    // 10012 is not a row of its own: it is turned into 10000, the id of the mixed row, and that
    // row becomes current.
    QTest::newRow("a reserved id is the mixed row") << true << 10012 << 10000 << QStringLiteral("Litologia misturada");
    QTest::newRow("three levels down") << false << 3 << 3 << QStringLiteral("Micaceo");
    // An id without a row stays as the selected id, 0 here and 77 below, while no row becomes
    // current. Opening the picker thus does not replace an id it can't show.
    QTest::newRow("the default is not offered") << false << 0 << 0 << QString();
    QTest::newRow("unknown") << false << 77 << 77 << QString();
}

void TstLithologyPicker::preselection()
{
    QFETCH(bool, showMixed);
    QFETCH(int, id);
    QFETCH(int, selected);
    QFETCH(QString, current);
    LithologyPickerDialog dialog(nullptr, QPoint(10, 10), m_catalogue.get(), showMixed);
    dialog.setCurrentLithology(id);
    QCOMPARE(dialog.selectedLithology(), selected);
    // With no current row the index is invalid, its data is an empty QVariant and the text is
    // empty, which matches the QString() of the last two cases.
    QCOMPARE(dialog.tree()->currentIndex().data().toString(), current);
    if (id == 3) {
        // Micaceo's row and its ancestors are open.
        for (QModelIndex up = dialog.tree()->currentIndex(); up.isValid(); up = up.parent())
            QVERIFY(dialog.tree()->isExpanded(up));
        QCOMPARE(dialog.currentSourceIndex().data(LithologyTreeModel::IdRole).toInt(), 3);
    }
}

void TstLithologyPicker::doubleClickOnLithologiesDoesNothing()
{
    LithologyPickerDialog dialog(nullptr, QPoint(10, 10), m_catalogue.get(), false);
    // Lithology 4 is selected first so that an unwanted change would show in the last check.
    dialog.setCurrentLithology(4);
    QSignalSpy done(&dialog, &LithologyPickerDialog::selectionDone);
    // Without the mixed row, row 0 is Litologias, the heading above the lithologies, which can't
    // be chosen.
    dialog.treeDoubleClicked(dialog.tree()->model()->index(0, 0));
    QCOMPARE(done.count(), 0);
    QCOMPARE(dialog.selectedLithology(), 4);
}

void TstLithologyPicker::filterKeepsAncestors()
{
    LithologyPickerDialog dialog(nullptr, QPoint(10, 10), m_catalogue.get(), false);
    dialog.tree()->expandAll();
    dialog.filterEdit()->setText(QStringLiteral("mica"));
    // Expanded again after the filter, because tstVisibleNames goes down into expanded rows alone
    // and a row the filter has rebuilt may be collapsed. The lower case "mica" must find Micaceo,
    // keep the three rows above it and drop Folhelho.
    dialog.tree()->expandAll();
    QCOMPARE(tstVisibleNames(dialog.tree()), (QStringList{QStringLiteral("Litologias"), QStringLiteral("Arenito"),
                                                          QStringLiteral("Fino"), QStringLiteral("Micaceo")}));
}

void TstLithologyPicker::drops_data()
{
    QTest::addColumn<int>("moved");
    // A target of -1 stands for the Litologias row, which is no lithology and has no id to search
    // for.
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("name");
    // Names are paths joined by colons, so a move shows in the name: lithology 2 goes from
    // "Arenito:Fino" to "Fino" at the top.
    QTest::newRow("onto Litologias") << 2 << -1 << int(Qt::MoveAction) << QStringLiteral("Fino");
    // Moving 2 under its own child 3 would make a loop in the tree, so the name must stay as it
    // was.
    QTest::newRow("onto its own child") << 2 << 3 << int(Qt::MoveAction) << QStringLiteral("Arenito:Fino");
    QTest::newRow("a copy") << 2 << -1 << int(Qt::CopyAction) << QStringLiteral("Arenito:Fino");
    QTest::newRow("onto another lithology") << 3 << 4 << int(Qt::MoveAction) << QStringLiteral("Folhelho:Micaceo");
}

void TstLithologyPicker::drops()
{
    QFETCH(int, moved);
    QFETCH(int, target);
    QFETCH(int, action);
    QFETCH(QString, name);
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setSourceModel(m_catalogue->treeModel());
    LithologyTree tree;
    tree.setModel(&proxy);
    tree.expandAll();
    const QModelIndex row = lithologyFindRow(&proxy, moved);
    const QModelIndex onto = target < 0 ? proxy.topLevelIndex(1) : lithologyFindRow(&proxy, target);
    // moveSelectionOnto takes the moved row from the selection, so it has to be set first.
    // ClearAndSelect makes sure nothing else moves along.
    tree.selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    tree.moveSelectionOnto(onto, Qt::DropAction(action));
    // The name is read from the catalogue and not from the view, so the move must have gone
    // through the proxy to the data itself.
    QCOMPARE(m_catalogue->lithology(moved).name(), name);
}

void TstLithologyPicker::foreignDragIsRefused()
{
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setSourceModel(m_catalogue->treeModel());
    LithologyTree tree;
    tree.setModel(&proxy);
    tree.resize(300, 300);
    tree.expandAll();
    // The mime data has no format at all, like a drag that did not start in this tree.
    QMimeData data;
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event goes to the viewport, where a scroll area receives its drags. sendEvent returns
    // after the handling, so the answer can be read at once.
    QCoreApplication::sendEvent(tree.viewport(), &enter);
    QVERIFY(!enter.isAccepted());
}

void TstLithologyPicker::delegateWritesTheChosenId()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 5, Qt::UserRole);
    LithologyPickerDelegate delegate(nullptr, m_catalogue.get(), Qt::UserRole, false);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 20);
    // The editor has two owners, the unique_ptr and its parent widget. It is declared after the
    // parent and so is destroyed first, which takes it off the parent's child list and avoids a
    // second delete.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, model.index(0, 0)));
    auto *dialog = qobject_cast<LithologyPickerDialog *>(editor.get());
    QVERIFY(dialog);
    // Both spies must exist before the double click, which is expected to emit each signal once.
    QSignalSpy commit(&delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy close(&delegate, &QAbstractItemDelegate::closeEditor);
    delegate.setEditorData(editor.get(), model.index(0, 0));
    QCOMPARE(dialog->selectedLithology(), 5);
    dialog->treeDoubleClicked(lithologyFindRow(dialog->tree()->model(), 4));
    QCOMPARE(commit.count(), 1);
    QCOMPARE(close.count(), 1);
    // No view is listening to commitData here, so the test makes the call a view would make in
    // answer to it.
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toInt(), 4);
}

void TstLithologyPicker::delegateLeftWithoutAChoiceWritesNothing_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("an id of the catalogue") << QVariant(5);
    // No whole id equals 12.5, so writing back the id the picker opened on would change the cell.
    QTest::newRow("an id that is no whole number") << QVariant(12.5);
    QTest::newRow("none") << QVariant(-1);
}

// A picker closed without a choice (a click elsewhere, the view ending the edit) leaves the cell
// as it was: the id it opened on is not always the cell's exact value.
void TstLithologyPicker::delegateLeftWithoutAChoiceWritesNothing()
{
    QFETCH(QVariant, stored);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), stored, Qt::UserRole);
    LithologyPickerDelegate delegate(nullptr, m_catalogue.get(), Qt::UserRole, false);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 20);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, model.index(0, 0)));
    auto *dialog = qobject_cast<LithologyPickerDialog *>(editor.get());
    QVERIFY(dialog);
    delegate.setEditorData(editor.get(), model.index(0, 0));
    // Connected after the cell was filled and the editor loaded, so it sees changes made by
    // setModelData and nothing earlier.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole), stored);
}

QTEST_MAIN(TstLithologyPicker)
#include "tst_lithologyPicker.moc"
