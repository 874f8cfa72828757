// The type tree of a catalogue and its proxy: rows that follow every change (checked against a
// freshly built model through a seeded random run with undo and redo), renames through the undo
// stack, flags, the depth order with its conflicts in red, and the type filter.
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "refusedEdit.h"
#include "sgStyle.h"

#include "pdmMarkerTreeModel.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmuLayerCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <limits>

namespace {

// Each type shown, with its objects as "name|key", sorted: the content, whatever the row order.
QStringList treeContent(const QAbstractItemModel *model)
{
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex type = model->index(row, 0);
        QStringList objects;
        for (int child = 0; child < model->rowCount(type); ++child) {
            const QModelIndex object = model->index(child, 0, type);
            objects << object.data().toString() + QLatin1Char('|') + object.data(Qt::UserRole + 1).toString();
        }
        // Both levels are sorted because the proxy and a plain model order their rows differently.
        // The key keeps namesakes apart: "A1|7" and "A1|9" stay two entries.
        objects.sort();
        // A type T1 holding A0 with key 5 and b2 with key 7 gives "T1: A0|5,b2|7". A type with no
        // objects still gives its line, so a lost or extra empty type row shows up in a comparison
        // too.
        lines << type.data().toString() + QStringLiteral(": ") + objects.join(QLatin1Char(','));
    }
    lines.sort();
    return lines;
}

// Looks through the direct rows of parent and returns the first with this text; an invalid parent
// means the type rows. When nothing matches, the result is an invalid index, which the tests use
// to prove a row is gone. Check it before using it as a parent, or the type rows would be searched
// instead.
QModelIndex treeChild(const QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == text)
            return index;
    }
    return QModelIndex();
}

// The names under a type row of the proxy, in the order shown.
QStringList treeModelTypeRows(const QAbstractItemModel &proxy, const QModelIndex &type)
{
    // The rows are read from the proxy at each call, so the list shows the order after the latest
    // sort. An invalid type would list the type names.
    QStringList list;
    for (int row = 0; row < proxy.rowCount(type); ++row)
        list << proxy.index(row, 0, type).data().toString();
    return list;
}

} // namespace

// Each test builds its own project, model and, where needed, proxy; the undo manager's singleton
// is what they share. Names and keys are read through the item roles, as a view would: text under
// the display role, the key under Qt::UserRole + 1.
class TstPdmMarkerTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Runs after each test and each data row. Without it, commands pushed on one test's manager
    // would stay on the stack, and rename() could not expect a count of exactly 0 or 1.
    void cleanup() { PdmuUndoManager::destroyInstance(); }

    // 300 seeded operations (creations, removals, type changes, renames, depths, undo, redo): the tester finds no fault in the
    // model or the proxy, and the proxy shows what a model built afresh shows.
    void randomRun_data()
    {
        // The layer row runs without the depth order, as the step that sets depths is taken for
        // markers alone.
        QTest::addColumn<bool>("layers");
        QTest::addColumn<bool>("depthOrder");
        QTest::newRow("markers") << false << false;
        QTest::newRow("markers, depth order") << false << true;
        QTest::newRow("layers") << true << false;
    }
    void randomRun()
    {
        QFETCH(bool, layers);
        QFETCH(bool, depthOrder);
        MarkerTestProject p;
        // The cast brings both branches to the common base, so the model, the proxy and the shared
        // commands below take either catalogue through one pointer.
        PdmMarkerManagerBase *manager = layers ? static_cast<PdmMarkerManagerBase *>(p.layers()) : p.markers.get();
        // A declared type keeps its row when its last object goes; declaring sends no signal, so
        // it is declared before the model is built.
        manager->declareType(QStringLiteral("T4"));
        PdmMarkerTreeModel model(manager, true);
        PdmMarkerTreeProxy proxy(manager);
        proxy.setSourceModel(&model);
        proxy.setDepthOrdering(depthOrder);
        // The testers are attached before the first operation, so they see each signal of the run.
        // In Fatal mode the program stops at the first inconsistent signal or index, which leaves
        // the guilty step on top of the call stack.
        QAbstractItemModelTester modelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // The seed is fixed so that a failing step comes back at the same place on the next run.
        // Adding, removing or reordering a draw in the loop changes every operation after it.
        QRandomGenerator random(20261217);
        const QStringList types{"T1", "T2", "T3", "T4"};
        const QStringList names{"A", "b", "C", "d", "E"};
        const Unit metres("m");
        for (int step = 0; step < 300; ++step) {
            const QStringList keys = manager->keys();
            // With an empty catalogue no number is drawn and the key stays empty; the cases that
            // need an object test for that.
            const QString key = keys.isEmpty() ? QString() : keys.at(random.bounded(int(keys.size())));
            const QString type = types.at(random.bounded(int(types.size())));
            // Five letters and four digits give only 20 names, such as "b3", so over 300 steps the
            // same names keep coming back and collisions are tried.
            const QString name = names.at(random.bounded(int(names.size()))) + QString::number(random.bounded(4));
            // The draw goes from 0 to 8. Creation holds two of the nine values against one for
            // removal, so the catalogue tends to fill up and the other cases find objects to work
            // on.
            switch (random.bounded(9)) {
            case 0:
            case 1:
                if (layers)
                    stack->push(new PdmuLayerCommand::createLayer(p.layers(), name, type, {}));
                else
                    stack->push(new PdmuUpdMarker::createMarker(p.markers.get(), name, type, {}));
                break;
            case 2:
                if (key.isEmpty())
                    break;
                if (layers)
                    stack->push(new PdmuLayerCommand::removeLayer(p.layers(), key));
                else
                    stack->push(new PdmuUpdMarker::removeMarker(p.markers.get(), key));
                break;
            case 3:
                // The drawn type may be one the object already has, so adding a duplicate is part
                // of the run.
                if (!key.isEmpty())
                    stack->push(new PdmMarkerUpdBaseObjectCommand::AddType(manager, key, type));
                break;
            case 4:
                // The drawn type may be one the object does not have, or the last one it has; in
                // each case the proxy must still agree with a fresh model.
                if (!key.isEmpty())
                    stack->push(new PdmMarkerUpdBaseObjectCommand::RemoveType(manager, key, type));
                break;
            case 5:
                // A drawn name may belong to another object. The command is pushed only for a name
                // the manager accepts, the check that comes before a rename.
                if (!key.isEmpty() && PdmMarkerManagerBase::checkNewName(manager, key, name, nullptr))
                    stack->push(new PdmMarkerUpdBaseObjectCommand::SetName(manager, key, name));
                break;
            case 6:
                if (!key.isEmpty())
                    stack->push(new PdmMarkerUpdBaseObjectCommand::SetDescription(manager, key, name));
                break;
            case 7:
                // Undo is also drawn when there may be nothing left to undo; the comparison below
                // is made all the same.
                stack->undo();
                break;
            default:
                // A draw of 8 lands here. For markers it sets a depth from 0 to 999, in W1 on odd
                // steps and in W2 on even ones, so the two wells can come to disagree on the
                // order. Layers, or an empty marker catalogue, redo instead.
                if (!layers && !key.isEmpty())
                    stack->push(new PdmuUpdMarker::setWellDepth(p.markers.get(), key, step % 2 ? p.w1 : p.w2,
                                                               random.bounded(1000), metres,
                                                               PdmDepthVisualizationMode(4)));
                else
                    stack->redo();
                break;
            }
            // This model reads the manager's present state and has seen none of the signals, while
            // the proxy reached its rows through them. A change that was signalled wrongly or not
            // at all makes the two differ at this very step.
            PdmMarkerTreeModel fresh(manager, true);
            QCOMPARE(treeContent(&proxy), treeContent(&fresh));
            if (depthOrder && proxy.rowCount() > 0) {
                // The ranks shown are those of a fresh computation.
                const QModelIndex firstType = proxy.index(0, 0);
                // The type is found by its text and not by its row, since the fresh model is not
                // sorted by a proxy.
                const QModelIndex freshType = treeChild(&fresh, QModelIndex(), firstType.data().toString());
                fresh.setDepthOrdering(true);
                for (int row = 0; row < proxy.rowCount(firstType); ++row) {
                    const QModelIndex shown = proxy.index(row, 0, firstType);
                    const QString k = shown.data(Qt::UserRole + 1).toString();
                    // Objects are matched by key, because the two sides order them differently. A
                    // key without a match would compare nothing, but the content comparison above
                    // has already shown that both sides hold the same keys. On an object
                    // Qt::UserRole gives its depth rank; on a type row it gives the type name.
                    for (int f = 0; f < fresh.rowCount(freshType); ++f) {
                        const QModelIndex other = fresh.index(f, 0, freshType);
                        if (other.data(Qt::UserRole + 1).toString() == k)
                            QCOMPARE(shown.data(Qt::UserRole), other.data(Qt::UserRole));
                    }
                }
            }
        }
    }

    void rowsAndFlags()
    {
        MarkerTestProject p;
        // A marker with two types has two rows, one under A and one under B, so each change to it
        // has to reach both.
        const QString both = p.marker("Ambos", "A", 1.0);
        p.markers->addType(both, "B");
        p.markers->declareType("Declarado");
        PdmMarkerTreeModel model(p.markers.get(), true);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const QModelIndex a = treeChild(&model, QModelIndex(), "A");
        const QModelIndex b = treeChild(&model, QModelIndex(), "B");
        QVERIFY(a.isValid() && b.isValid());
        // 0x20 is Qt::ItemIsEnabled alone: a type row can be neither selected nor edited. An
        // object adds Qt::ItemIsSelectable (1) and Qt::ItemIsEditable (2), which gives 0x23.
        QCOMPARE(int(model.flags(a)), 0x20);
        QCOMPARE(int(model.flags(model.index(0, 0, a))), 0x23);
        QCOMPARE(model.index(0, 0, a).data(Qt::UserRole + 1).toString(), both);
        QCOMPARE(a.data(Qt::UserRole).toString(), QStringLiteral("A"));
        QVERIFY(!model.index(0, 0, a).data(Qt::ToolTipRole).isValid());
        QCOMPARE(model.iconSize(), QSize(30, 18));
        // A rename repaints both rows.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        p.markers->setName(both, "Renomeado");
        // The two rows lie under different parents and a dataChanged range must stay within one
        // parent, so one rename takes two signals.
        QCOMPARE(changed.count(), 2);
        // A new object of a new type brings its type row with it; removing it takes the row away,
        // while a declared type keeps its empty row.
        const QString sill = p.marker("Sill", "Novo", 1.0);
        // The type rows are looked up again after each change, as a plain QModelIndex must not be
        // kept across inserted or removed rows.
        QVERIFY(treeChild(&model, QModelIndex(), "Novo").isValid());
        QCOMPARE(model.rowCount(treeChild(&model, QModelIndex(), "Novo")), 1);
        // One call removes both markers, and with them three type rows: Novo, and A and B, which
        // held only the marker of two types.
        p.markers->removeMarkers({sill, both});
        QVERIFY(!treeChild(&model, QModelIndex(), "Novo").isValid());
        QVERIFY(!treeChild(&model, QModelIndex(), "A").isValid());
        QVERIFY(!treeChild(&model, QModelIndex(), "B").isValid());
        QVERIFY(treeChild(&model, QModelIndex(), "Declarado").isValid());
        // Built with false, the model still follows the catalogue, as the row of X created
        // afterwards shows. Its objects lose the editable flag, 0x21 instead of 0x23, and setData
        // refuses a new name.
        PdmMarkerTreeModel readOnly(p.markers.get(), false);
        p.marker("X", "A", 1.0);
        const QModelIndex x = readOnly.index(0, 0, treeChild(&readOnly, QModelIndex(), "A"));
        QCOMPARE(int(readOnly.flags(x)), 0x21);
        QVERIFY(!readOnly.setData(x, "Y", Qt::EditRole));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("warnings");
        // The same name and a blank one are refused without a word; only a name held by another
        // marker has a message.
        QTest::newRow("same") << "X" << false << QStringList();
        QTest::newRow("blanks") << "   " << false << QStringList();
        QTest::newRow("taken") << "Y" << false << QStringList{QString::fromUtf8("Já existe outro marcador com o mesmo nome.")};
        // The blanks around the name are cut before it is stored: " Z " becomes "Z".
        QTest::newRow("free") << " Z " << true << QStringList();
    }
    void rename()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QStringList, warnings);
        MarkerTestProject p;
        const QString x = p.marker("X", "T", 1.0);
        p.marker("Y", "T", 1.0);
        PdmMarkerTreeModel model(p.markers.get(), true);
        const QModelIndex type = treeChild(&model, QModelIndex(), "T");
        const QModelIndex item = treeChild(&model, type, "X");
        // The answerer must exist before the name is set, so that it is there to collect the text
        // of a message box and close it; a modal box nobody answers would hold up the test.
        ModalAnswerer answerer;
        QCOMPARE(model.setData(item, name, Qt::EditRole), accepted);
        // The refusal is told once control is back in the event loop.
        QTRY_COMPARE(answerer.texts, warnings);
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // A refused name must leave no command behind, and an accepted one exactly one, so that
        // the rename is a single step to undo.
        QCOMPARE(stack->count(), accepted ? 1 : 0);
        QCOMPARE(p.markers->name(x), accepted ? QStringLiteral("Z") : QStringLiteral("X"));
        if (accepted)
            QCOMPARE(stack->command(0)->text(), QString::fromUtf8("- Alteração do nome de um marcador"));
    }

    void renameInEditor_data() { refusedEditEndings(); }
    // A name refused in the tree's editor is told after the editor closed, however the edition ends.
    void renameInEditor()
    {
        // The column holds the ending as an int, cast back to EditEnding where it is used.
        QFETCH(int, ending);
        MarkerTestProject p;
        // The view draws the style icons: real styles, not the model tests' stand-ins (put back
        // at the end, however the test ends).
        struct RealStyles : PdmStyleTextEvaluator
        {
            ~RealStyles() override { markerTestInstallEvaluator(); }
            PdmSharedSgStyle evaluate(const QString &) const override
            {
                return PdmSharedSgStyle(new SgStyle(nullptr, nullptr, nullptr));
            }
        } styles;
        // The evaluator is installed by address. Declared before the view and the model, styles is
        // destroyed after them, so it stays in place for as long as the view may draw an icon.
        PdmStyleTextEvaluator::install(&styles);
        const QString x = p.marker("X", "T", 1.0);
        p.marker("Y", "T", 1.0);
        QTreeView view;
        // The model is both a local and a child of the view. Declared after the view, it is
        // destroyed first and leaves the view's children, so the view does not delete it a second
        // time.
        PdmMarkerTreeModel model(p.markers.get(), true, &view);
        view.setModel(&model);
        // X lies under its type row, which has to be expanded for X to have a place in the view
        // where an editor can open.
        view.expandAll();
        const QModelIndex item = treeChild(&model, treeChild(&model, QModelIndex(), "T"), "X");
        const RefusedEditOutcome outcome = refusedEdit(&view, item, QStringLiteral("Y"), EditEnding(ending));
        QVERIFY(outcome.editorOpened);
        QCOMPARE(outcome.viewWarnings, QStringList());
        QCOMPARE(outcome.boxesOverEditor, 0);
        const QStringList told{QString::fromUtf8("Já existe outro marcador com o mesmo nome.")};
        // Escape gives the edition up, so the taken name is never submitted and nothing is told.
        // The other endings submit "Y" and get the message once. The marker stays X in both cases.
        QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
        QCOMPARE(p.markers->name(x), QStringLiteral("X"));
    }

    // W1 lists X above Y, W2 Y above X: in depth order both are red with a one-line tooltip
    // naming themselves first; a marker with no depth anywhere sorts last.
    void depthOrderConflicts()
    {
        MarkerTestProject p;
        // The two numbers are the depths in W1 and W2. Read downwards, W1 gives X 100, Z 150, Y
        // 200, while W2 gives Z 150, Y 250, X 300.
        const QString x = p.marker("X", "T", 100.0, 300.0);
        const QString y = p.marker("Y", "T", 200.0, 250.0);
        const QString z = p.marker("Z", "T", 150.0, 150.0);
        const QString none = p.marker("A sem profundidade", "T", qQNaN());
        PdmMarkerTreeModel model(p.markers.get(), true);
        PdmMarkerTreeProxy proxy(p.markers.get());
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The proxy sorts again after changes: keep the type row through them.
        const QPersistentModelIndex type = proxy.index(0, 0);
        const auto shown = [&]() { return treeModelTypeRows(proxy, type); };
        // Without the depth order the rows go by name, which puts the marker without depths first.
        QCOMPARE(shown(), (QStringList{"A sem profundidade", "X", "Y", "Z"}));
        // Row 1 is X here. Its depths already contradict those of Y, but colour and tooltip appear
        // only in depth order.
        QVERIFY(!proxy.index(1, 0, type).data(Qt::ForegroundRole).isValid());
        QVERIFY(!proxy.index(1, 0, type).data(Qt::ToolTipRole).isValid());
        // The return value tells whether the setting changed, so asking for the same order again
        // gives false.
        QVERIFY(proxy.setDepthOrdering(true));
        QVERIFY(!proxy.setDepthOrdering(true));
        QVERIFY(proxy.depthOrdering());
        // This is the order of W1: 100, 150, 200. The marker without depths moves from first to
        // last.
        QCOMPARE(shown(), (QStringList{"X", "Z", "Y", "A sem profundidade"}));
        // These indexes are taken after the sort, when X is in row 0 and Y in row 2, and used
        // before the next change moves the rows.
        const QModelIndex xi = proxy.index(0, 0, type);
        const QModelIndex yi = proxy.index(2, 0, type);
        QCOMPARE(xi.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0, 255));
        QCOMPARE(yi.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0, 255));
        QCOMPARE(xi.data(Qt::ToolTipRole).toString(),
                 QString::fromUtf8("- \"X\" e \"Y\" não aparecem na mesma ordem para todos os poços do projeto."));
        QCOMPARE(yi.data(Qt::ToolTipRole).toString(),
                 QString::fromUtf8("- \"Y\" e \"X\" não aparecem na mesma ordem para todos os poços do projeto."));
        QVERIFY(!proxy.index(1, 0, type).data(Qt::ForegroundRole).isValid());
        // A marker with no depth gets the largest int as its rank, which puts it below all the
        // markers that have a computed one.
        QCOMPARE(proxy.index(3, 0, type).data(Qt::UserRole).toInt(), std::numeric_limits<int>::max());
        QCOMPARE(type.data(Qt::ToolTipRole).toString(), QString());
        // A depth change reorders: Y first in W1 now; it stays in conflict with Z through W2.
        p.markers->setWellDepth(y, p.w1, 50.0, Unit("m"), 4);
        // W1 now reads Y 50, X 100, Z 150.
        QCOMPARE(shown(), (QStringList{"Y", "X", "Z", "A sem profundidade"}));
        QVERIFY(proxy.index(0, 0, type).data(Qt::ForegroundRole).isValid());
        // W2 leaving the project takes its conflicts with it.
        p.project->removeWell(PdmWellHandle(p.w2));
        // With W1 alone there is a single order left and nothing to contradict it. The colours go
        // as soon as the well is removed, with no depth edited.
        QVERIFY(!proxy.index(0, 0, type).data(Qt::ForegroundRole).isValid());
        QVERIFY(!proxy.index(2, 0, type).data(Qt::ForegroundRole).isValid());
        QVERIFY(proxy.setDepthOrdering(false));
        QVERIFY(!proxy.index(0, 0, type).data(Qt::ToolTipRole).isValid());
        Q_UNUSED(z);
        Q_UNUSED(none);
    }

    // Inside a multi-object edition the order waits for its end, then shows every change.
    void depthOrderAfterAnEdition()
    {
        MarkerTestProject p;
        const QString x = p.marker("X", "T", 100.0);
        const QString y = p.marker("Y", "T", 200.0);
        const QString z = p.marker("Z", "T", 300.0);
        PdmMarkerTreeModel model(p.markers.get(), true);
        PdmMarkerTreeProxy proxy(p.markers.get());
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(proxy.setDepthOrdering(true));
        const QPersistentModelIndex type = proxy.index(0, 0);
        const auto shown = [&]() { return treeModelTypeRows(proxy, type); };
        QCOMPARE(shown(), (QStringList{"X", "Y", "Z"}));
        // The edition groups the two depth changes below. Sorting after the first would show Z, X,
        // Y, an order that belongs to neither the start nor the end.
        p.markers->beginObjectsEdition();
        p.markers->setWellDepth(z, p.w1, 50.0, Unit("m"), 4);
        p.markers->setWellDepth(x, p.w1, 250.0, Unit("m"), 4);
        QCOMPARE(shown(), (QStringList{"X", "Y", "Z"}));
        p.markers->endObjectsEdition();
        // Ending the edition sorts once on the final depths: Z 50, Y 200, X 250.
        QCOMPARE(shown(), (QStringList{"Z", "Y", "X"}));
        // Outside an edition each change reorders at once.
        p.markers->setWellDepth(y, p.w1, 10.0, Unit("m"), 4);
        // Y at 10 goes above Z at 50, with no edition to wait for.
        QCOMPARE(shown(), (QStringList{"Y", "Z", "X"}));
    }

    void typeFilter()
    {
        MarkerTestProject p;
        p.marker("M1", "A", 1.0);
        p.marker("M2", "B", 1.0);
        p.marker("M3", "C", 1.0);
        PdmMarkerTreeModel model(p.markers.get(), true);
        PdmMarkerTreeProxy proxy(p.markers.get());
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy changed(&proxy, &PdmMarkerTreeProxy::useFilterChanged);
        const QStringList allTypes = p.markers->allTypes();
        const QSet<QString> all(allTypes.cbegin(), allTypes.cend());
        // A filter that names every type hides nothing, so it counts as no filter: nothing changes
        // and false is returned.
        QVERIFY(!proxy.setTypeFilter(all));
        QVERIFY(proxy.setTypeFilter({"A", "C"}));
        QCOMPARE(changed.count(), 1);
        // The same set again is no change, and sends no signal either: the count of 2 further down
        // comes from the first filter and its removal.
        QVERIFY(!proxy.setTypeFilter({"A", "C"}));
        QCOMPARE(proxy.rowCount(), 2);
        QCOMPARE(proxy.typeFilter(), (QSet<QString>{"A", "C"}));
        // Going back to all the types switches the filter off instead of keeping a set of three
        // names.
        QVERIFY(proxy.setTypeFilter(all));
        QCOMPARE(changed.count(), 2);
        QVERIFY(!proxy.useFilter());
        QCOMPARE(proxy.rowCount(), 3);
        p.marker("M4", "D", 1.0);
        // With no filter in use, typeFilter() follows the catalogue and includes a type created
        // later, so new types are not hidden.
        QVERIFY(proxy.typeFilter().contains("D"));
        // The first object row skips empty type rows.
        p.markers->declareType("0vazio");
        // A new model and proxy are built because declaring a type sends no signal to the existing
        // ones.
        PdmMarkerTreeModel again(p.markers.get(), true);
        PdmMarkerTreeProxy sorted(p.markers.get());
        sorted.setSourceModel(&again);
        QCOMPARE(sorted.index(0, 0).data().toString(), QStringLiteral("0vazio"));
        // "0vazio" sorts before "A" but has no objects, so the search goes on to M1, the first
        // object under A.
        QCOMPARE(sorted.firstObjectIndex().data().toString(), QStringLiteral("M1"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included after it;
// without that the program would not link.
QTEST_MAIN(TstPdmMarkerTreeModel)
#include "tst_pdmMarkerTreeModel.moc"
