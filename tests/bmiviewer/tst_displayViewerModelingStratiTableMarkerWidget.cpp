// The stratigraphy marker picker (availability, selection, refresh) and the layer import it
// feeds: rows at the objects' depths in one undo step.
#include "bmiModel.h"
#include "commandStratiTable.h"
#include "displayViewerModelingStratiTableMarkerWidget.h"
#include "displayViewerModelingStratiTableModel.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "stratiTableFixture.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QColor>
#include <QHashSeed>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <cmath>

using Model = DisplayViewerModelingStratiTableModel;
using Picker = DisplayViewerModelingStratiTableMarkerWidget;
using Proxy = DisplayViewerStratiTableMarkerTreeProxy;
using Viewer = DisplayViewerModelingStratiTableWidget;

// Lets a set of objects travel in a QVariant, which is how selection() reads the argument of
// addObj back from the signal spy.
Q_DECLARE_METATYPE(QSet<PdmSharedMarkerBaseObject>)

namespace {

// A stratigraphy table and a marker catalogue with the model's well W1 (depths in m below
// sea level, which is what the table's "Topo" holds here).
struct PickerFixture
{
    // The default table has four rows, L1, L2, L3 and Base, at 100, 1234.5678, 1500 and 2000.
    // Tests that name a depth without giving tops rely on these numbers.
    explicit PickerFixture(const QVector<double> &tops = QVector<double>{100.0, 1234.5678, 1500.0, 2000.0}) : strati(tops)
    {
        // The project gets the same well object that the marker catalogue uses, so a model tied to
        // it and the markers refer to one well.
        strati.project->addWell(PdmWellHandle(markers.w1));
        bmiAddModelAttributeGroup(strati.project, strati.dm.get(), QStringLiteral("A"));
    }
    // Kept out of the constructor so that a test can also have a model without a well, as
    // panelNeedsAWell() does.
    void attachWell()
    {
        bmiSetModelWell(strati.project, QStringLiteral("A"), markers.w1);
    }
    // Markers and layers have keys of their own: a layer's key is marked "layer:".
    PdmSharedMarkerBaseObject object(const QString &key) const
    {
        // The prefix "layer:" has six characters, and mid(6) leaves the catalogue's own key. Any
        // other key is looked up among the markers.
        if (key.startsWith(QLatin1String("layer:")))
            return markers.layers()->object(key.mid(6));
        return markers.markers->object(key);
    }
    // The result carries the prefix and so fits object() and objectsOf(); strip it before asking
    // the layer catalogue directly.
    QString layer(const QString &name, double top, double bottom)
    {
        return QStringLiteral("layer:") + markers.layer(name, QStringLiteral("F"), top, bottom);
    }

    // The well lives in markers and is handed to the project in strati. Since strati is declared
    // second it is destroyed first.
    MarkerTestProject markers;
    StratiFixture strati;
};

// The proxy row of the object named name (under any type); invalid when absent.
QModelIndex findObject(const QAbstractItemModel *model, const QString &name)
{
    // Walks the two levels of the tree, types and then their objects, and compares the shown text.
    // The first match wins, so a test should not give two objects the same name. The index is a
    // plain one: look it up again after the model changes.
    for (int t = 0; t < model->rowCount(); ++t) {
        const QModelIndex type = model->index(t, 0);
        for (int r = 0; r < model->rowCount(type); ++r) {
            if (model->index(r, 0, type).data().toString() == name)
                return model->index(r, 0, type);
        }
    }
    return QModelIndex();
}

// Looks at the top level only, so an object that shares its name with a type is not found here.
QModelIndex findType(const QAbstractItemModel *model, const QString &name)
{
    for (int t = 0; t < model->rowCount(); ++t) {
        if (model->index(t, 0).data().toString() == name)
            return model->index(t, 0);
    }
    return QModelIndex();
}

QStringList namesOf(const QSet<PdmSharedMarkerBaseObject> &objects)
{
    QStringList names;
    for (const PdmSharedMarkerBaseObject &object : objects)
        names << object->name();
    // A QSet has no fixed order, so the names are sorted before they can be compared with a list.
    // Expected lists must be sorted too: "Em uso", "Livre", "Sem prof".
    names.sort();
    return names;
}

// Name and top of every row, "name@top".
QStringList rowsOf(const Model *model)
{
    // Built from the cells' own text, so a depth appears as it was stored, and a row with neither
    // name nor top reads "@".
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->cell(r, Model::NameColumn) + QLatin1Char('@') + model->cell(r, Model::TopColumn);
    return rows;
}

QSet<PdmSharedMarkerBaseObject> objectsOf(const PickerFixture &f, const QStringList &keys)
{
    // A key given twice ends up as one object, and the order of the keys is lost, just as in the
    // set the picker emits.
    QSet<PdmSharedMarkerBaseObject> objects;
    for (const QString &key : keys)
        objects.insert(f.object(key));
    return objects;
}

} // namespace

// The tests up to proxyPassesModelTester() put a picker directly on a table model; the later ones
// go through the whole viewer, with its panel, messages and undo steps. In each test the fixture
// is the first local and so outlives the model, picker or viewer built on it.
class TstModelingStratiTableMarkerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy has to know the signal's argument type at run time to record it, so the type
        // is registered before any spy is made.
        qRegisterMetaType<QSet<PdmSharedMarkerBaseObject>>();
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // The undo manager is shared by the whole process. Clearing it here lets the tests count steps
    // from zero, for each data row too.
    void init() { PdmuUndoManager::instance()->clear(); }

    void form();
    void availability_data();
    void availability();
    void emptyOrTextCellsHoldNoDepth();
    void layerAvailability_data();
    void layerAvailability();
    void selection_data();
    void selection();
    void followsTheTable();
    void orderButtonsExclusive();
    void proxyPassesModelTester();
    void panelNeedsAWell();
    void panelOpensAndCloses();
    void panelClosesWhenTheWellChanges();
    void import_data();
    void import();
    void importIntoAnEmptyTable();
    void importRefusedOnABadTable();
    void importDoesNotDependOnHashOrder();
};

void TstModelingStratiTableMarkerWidget::form()
{
    PickerFixture f;
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    Picker picker(f.markers.w1, &model, f.markers.markers.get());
    QCOMPARE(picker.objectName(), QStringLiteral("DisplayViewerModelingStratiTableMarkerWidget"));
    // The texts hold accented letters as UTF-8 bytes, so they are compared through fromUtf8().
    // QLatin1String is enough for the object names, which are plain ASCII.
    const QList<std::pair<const char *, const char *>> tips = {{"addBtn", "Inserir seleção na tabela"},
                                                             {"filterBtn", "Filtrar por tipo"},
                                                             {"orderByDepthBtn", "Ordenar pela profundidade"},
                                                             {"orderByNameBtn", "Ordenar pelo nome"}};
    for (const auto &tip : tips) {
        auto *button = picker.findChild<QPushButton *>(QLatin1String(tip.first));
        QVERIFY2(button, tip.first);
        QCOMPARE(button->toolTip(), QString::fromUtf8(tip.second));
        // The buttons carry an icon and no text, so the tooltip checked above is the only wording
        // a user gets.
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }
    QVERIFY(picker.treeView()->isHeaderHidden());
    QCOMPARE(picker.treeView()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(picker.treeView()->indentation(), 10);
    QCOMPARE(picker.treeView()->model(), picker.proxy());
}

void TstModelingStratiTableMarkerWidget::availability_data()
{
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("unavailable");
    const double undefined = qQNaN();
    QTest::newRow("empty table") << QVector<double>{} << 1000.0 << false;
    // Without a depth an object cannot be placed, so it is unavailable even when no table row
    // competes with it.
    QTest::newRow("empty table, no depth") << QVector<double>{} << undefined << true;
    QTest::newRow("no depth") << QVector<double>{500, 2000} << undefined << true;
    QTest::newRow("at a top") << QVector<double>{1000, 2000} << 1000.0 << true;
    // 1e-9 off at 1000 is a relative difference of 1e-12 and counts as the same depth. In the next
    // row 1e-4 off is 1e-7 of the depth, and the marker stays available.
    QTest::newRow("relative 1e-12 off") << QVector<double>{1000, 2000} << 1000.000000001 << true;
    QTest::newRow("relative 1e-7 off") << QVector<double>{1000, 2000} << 1000.0001 << false;
    // Against a top at 0 a relative comparison alone never matches, since 5e-13 differs from 0 by
    // its full size. This row needs an absolute tolerance as well.
    QTest::newRow("absolute near 0") << QVector<double>{0, 2000} << 5e-13 << true;
    QTest::newRow("between tops") << QVector<double>{1000, 2000} << 1500.0 << false;
}

void TstModelingStratiTableMarkerWidget::availability()
{
    QFETCH(QVector<double>, tops);
    QFETCH(double, depth);
    QFETCH(bool, unavailable);
    PickerFixture f(tops);
    f.markers.marker(QStringLiteral("Topo X"), QStringLiteral("T"), depth);
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    Picker picker(f.markers.w1, &model, f.markers.markers.get());
    // The marker is still listed when it is unavailable: it is greyed, not hidden, so the lookup
    // must succeed in every row.
    const QModelIndex index = findObject(picker.proxy(), QStringLiteral("Topo X"));
    QVERIFY(index.isValid());
    QCOMPARE(index.data(Proxy::unavailableRole).toBool(), unavailable);
    if (unavailable) {
        QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
        QCOMPARE(index.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Profundidade já presente na tabela ou profundidade indefinida."));
    } else {
        QVERIFY(index.data(Qt::ForegroundRole).value<QColor>() != QColor(Qt::lightGray));
    }
    // A type row is never grey.
    QVERIFY(!index.parent().data(Proxy::unavailableRole).toBool());
}

void TstModelingStratiTableMarkerWidget::emptyOrTextCellsHoldNoDepth()
{
    // The marker below is at depth 0, the number a failed text-to-double conversion returns. If an
    // empty or non-numeric top were read that way, the marker would turn grey.
    PickerFixture f({100.0, 500.0, 2000.0});
    f.markers.marker(QStringLiteral("Fundo do mar"), QStringLiteral("T"), 0.0);
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    Picker picker(f.markers.w1, &model, f.markers.markers.get());
    // An empty top and a text: neither stands for depth 0.
    model.setCell(0, Model::TopColumn, QString());
    model.setCell(1, Model::TopColumn, QStringLiteral("abc"));
    model.signalLayout();
    // Of the tops 100, 500 and 2000 the first two have just been overwritten, so one depth is
    // left.
    QCOMPARE(picker.proxy()->tableDepths(), QList<double>{2000.0});
    QVERIFY(!findObject(picker.proxy(), QStringLiteral("Fundo do mar")).data(Proxy::unavailableRole).toBool());
}

// The table is the default one, with 1500 and 2000 among its tops. A layer is greyed when both of
// its depths are taken or when either is undefined; one free depth is enough to keep it available,
// because importing it still adds a row.
void TstModelingStratiTableMarkerWidget::layerAvailability_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<bool>("unavailable");
    QTest::newRow("top in table only") << 1500.0 << 1800.0 << false;
    QTest::newRow("bottom in table only") << 1300.0 << 1500.0 << false;
    QTest::newRow("both in table") << 1500.0 << 2000.0 << true;
    QTest::newRow("neither") << 1600.0 << 1800.0 << false;
    QTest::newRow("no top depth") << qQNaN() << 1800.0 << true;
    QTest::newRow("no bottom depth") << 1600.0 << qQNaN() << true;
}

void TstModelingStratiTableMarkerWidget::layerAvailability()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(bool, unavailable);
    PickerFixture f;
    f.markers.layer(QStringLiteral("Camada X"), QStringLiteral("Formação"), top, bottom);
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    // The same picker class serves layers: it is handed the layer catalogue in place of the marker
    // catalogue.
    Picker picker(f.markers.w1, &model, f.markers.layers());
    const QModelIndex index = findObject(picker.proxy(), QStringLiteral("Camada X"));
    QVERIFY(index.isValid());
    QCOMPARE(index.data(Proxy::unavailableRole).toBool(), unavailable);
}

void TstModelingStratiTableMarkerWidget::selection_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("one available") << QStringList{"Livre"} << QStringList{"Livre"};
    // Greyed objects can be selected, but chosen one by one they are left out of what is emitted.
    QTest::newRow("only greyed") << QStringList{"Em uso", "Sem prof"} << QStringList{};
    QTest::newRow("greyed and available") << QStringList{"Em uso", "Livre"} << QStringList{"Livre"};
    // A type takes all of its objects, the greyed ones too.
    QTest::newRow("a type") << QStringList{"type:T"} << QStringList{"Em uso", "Livre", "Sem prof"};
    // The object is covered by its type already and must come out once.
    QTest::newRow("a type and one of its objects") << QStringList{"type:T", "Livre"}
                                                   << QStringList{"Em uso", "Livre", "Sem prof"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TstModelingStratiTableMarkerWidget::selection()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, emitted);
    PickerFixture f;
    f.markers.marker(QStringLiteral("Livre"), QStringLiteral("T"), 1700.0);
    // 1500 is the top of L3, which makes this marker greyed. The next one is greyed for want of a
    // depth, and "Outro" belongs to type U, so it shows that choosing type T takes nothing from
    // other types.
    f.markers.marker(QStringLiteral("Em uso"), QStringLiteral("T"), 1500.0);
    f.markers.marker(QStringLiteral("Sem prof"), QStringLiteral("T"), qQNaN());
    f.markers.marker(QStringLiteral("Outro"), QStringLiteral("U"), 1800.0);
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    Picker picker(f.markers.w1, &model, f.markers.markers.get());
    QItemSelectionModel *selection = picker.treeView()->selectionModel();
    for (const QString &name : chosen) {
        // "type:" has five characters; the rest is the name of a type row. Names without it are
        // looked up among the objects.
        const QModelIndex index = name.startsWith(QLatin1String("type:")) ? findType(picker.proxy(), name.mid(5))
                                                                         : findObject(picker.proxy(), name);
        QVERIFY2(index.isValid(), qPrintable(name));
        selection->select(index, QItemSelectionModel::Select);
    }
    // Every chosen row is really selected, greyed ones included. The greyed ones therefore drop
    // out when the button is clicked, not when the selection is made.
    QCOMPARE(selection->selectedIndexes().size(), chosen.size());
    QSignalSpy spy(&picker, &Picker::addObj);
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("addBtn")), Qt::LeftButton);
    // The signal comes once per click even with nothing to add; the rows "only greyed" and
    // "nothing" then expect an empty set.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(namesOf(spy.at(0).at(0).value<QSet<PdmSharedMarkerBaseObject>>()), emitted);
}

void TstModelingStratiTableMarkerWidget::followsTheTable()
{
    PickerFixture f;
    // The same depth as row 1 of the table, L2, so the marker starts greyed.
    f.markers.marker(QStringLiteral("Em L2"), QStringLiteral("T"), 1234.5678);
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    Picker picker(f.markers.w1, &model, f.markers.markers.get());
    // Finds the row afresh on each call, since an index kept from before a table change may no
    // longer be valid.
    const auto greyed = [&] {
        return findObject(picker.proxy(), QStringLiteral("Em L2")).data(Proxy::unavailableRole).toBool();
    };
    QVERIFY(greyed());
    // The row is already gone once the command is constructed: the marker is free before the
    // command is pushed. Pushing it only makes the removal undoable, and undo() then brings back
    // the row and the grey.
    auto *removal = new CommandStratiTableAddRemRow(true, &model, 1, 1, {}, nullptr, nullptr, 2);
    QVERIFY(!greyed());
    PdmuUndoManager::instance()->pushCommand(removal);
    stack()->undo();
    QVERIFY(greyed());
    // An edited top takes the depth away, and undoing the edit gives it back.
    PdmuUndoManager::instance()->pushCommand(
        new CommandStratiTableEdit(&model, 1, Model::TopColumn, QStringLiteral("1300"), Qt::EditRole, nullptr, nullptr, 2));
    // The top of L2 is now 1300, so no row holds 1234.5678 any more.
    QVERIFY(!greyed());
    stack()->undo();
    QVERIFY(greyed());
}

void TstModelingStratiTableMarkerWidget::orderButtonsExclusive()
{
    PickerFixture f;
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    Picker picker(f.markers.w1, &model, f.markers.markers.get());
    auto *byDepth = picker.findChild<QPushButton *>(QStringLiteral("orderByDepthBtn"));
    auto *byName = picker.findChild<QPushButton *>(QStringLiteral("orderByNameBtn"));
    // Ordering by depth is the state a new picker starts in.
    QVERIFY(byDepth->isChecked());
    QVERIFY(!byName->isChecked());
    QVERIFY(picker.proxy()->depthOrdering());
    // The name button is clicked twice running, because a second click on a checked button must
    // not release it and leave no order chosen.
    for (QPushButton *button : {byName, byName, byDepth, byName}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        // The two booleans add up as integers, so 1 means that exactly one button is down.
        QCOMPARE(byDepth->isChecked() + byName->isChecked(), 1);
        QCOMPARE(picker.proxy()->depthOrdering(), button == byDepth);
    }
}

void TstModelingStratiTableMarkerWidget::proxyPassesModelTester()
{
    PickerFixture f;
    f.markers.marker(QStringLiteral("A1"), QStringLiteral("T"), 1700.0);
    f.markers.marker(QStringLiteral("A2"), QStringLiteral("T"), 1500.0);
    f.markers.marker(QStringLiteral("B1"), QStringLiteral("U"), qQNaN());
    Model model(f.strati.dm.get(), f.strati.catalogue.get(), f.strati.group, nullptr);
    Picker picker(f.markers.w1, &model, f.markers.markers.get());
    // The tester checks the proxy at each model signal and reports a breach as a test failure. It
    // has to be attached before the changes below, which add an object, change the order and
    // remove a table row.
    QAbstractItemModelTester tester(picker.proxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Added to the catalogue after the picker was built, so the last check also shows that the
    // proxy takes in new objects.
    f.markers.marker(QStringLiteral("A3"), QStringLiteral("T"), 1600.0);
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("orderByNameBtn")), Qt::LeftButton);
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableAddRemRow(true, &model, 1, 1, {}, nullptr, nullptr, 2));
    QVERIFY(findObject(picker.proxy(), QStringLiteral("A3")).isValid());
}

void TstModelingStratiTableMarkerWidget::panelNeedsAWell()
{
    PickerFixture f;
    Viewer viewer(f.strati.project, f.strati.dm.get(), nullptr, f.strati.catalogue.get(), f.markers.markers.get(),
                  f.strati.group);
    // Has to exist before the call: a modal message blocks until it is answered. It also records
    // the titles and texts compared below.
    ModalAnswerer answerer;
    viewer.importLayers();
    QCOMPARE(answerer.titles, QStringList{"Aviso..."});
    QCOMPARE(answerer.texts, QStringList{"Para importar camadas, o modelo deve ser associado a um poço"});
    QVERIFY(!viewer.importPanel());
    // The action must not stay checked when no panel was opened.
    QVERIFY(!viewer.viewerActions().last()->isChecked());
}

void TstModelingStratiTableMarkerWidget::panelOpensAndCloses()
{
    PickerFixture f;
    f.attachWell();
    Viewer viewer(f.strati.project, f.strati.dm.get(), nullptr, f.strati.catalogue.get(), f.markers.markers.get(),
                  f.strati.group);
    // The tests rely on the import action being the last one of the viewer.
    QAction *action = viewer.viewerActions().last();
    QCOMPARE(action->text(), QStringLiteral("Importar Camadas"));
    action->trigger();
    QTabWidget *panel = viewer.importPanel();
    QVERIFY(panel);
    QCOMPARE(panel->count(), 2);
    QCOMPARE(panel->tabText(0), QStringLiteral("Marcadores"));
    QCOMPARE(panel->tabText(1), QStringLiteral("Camadas"));
    QVERIFY(qobject_cast<Picker *>(panel->widget(0)));
    QVERIFY(qobject_cast<Picker *>(panel->widget(1)));
    QVERIFY(action->isChecked());
    // A QPointer turns null when its object is deleted. No event loop runs between the trigger and
    // the check, so the panel has to be deleted at once; hiding it or using deleteLater() would
    // fail here.
    QPointer<QTabWidget> closed(panel);
    action->trigger();
    QVERIFY(!closed);
    QVERIFY(!viewer.importPanel());
    QVERIFY(!action->isChecked());
}

void TstModelingStratiTableMarkerWidget::panelClosesWhenTheWellChanges()
{
    PickerFixture f;
    f.attachWell();
    Viewer viewer(f.strati.project, f.strati.dm.get(), nullptr, f.strati.catalogue.get(), f.markers.markers.get(),
                  f.strati.group);
    viewer.importLayers();
    QVERIFY(viewer.importPanel());
    // The panel has to close during this call, since no events are processed before the check.
    bmiSetModelWell(f.strati.project, QStringLiteral("A"), f.markers.w2);
    QVERIFY(!viewer.importPanel());
}

// Objects: "m:name@depth" a marker of type T, "l:name@top:bottom" a layer (its markers
// "name_t" and "name_b"), "lt:name" a layer with its own top marker chosen too.
void TstModelingStratiTableMarkerWidget::import_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("warnings");
    // The untouched table, used as the expected result where nothing is to be added.
    const QStringList table = {"L1@100", "L2@1234.5678", "L3@1500", "Base@2000"};
    QTest::newRow("marker between tops")
        << QStringList{"m:M1700@1700"} << QStringList{"L1@100", "L2@1234.5678", "L3@1500", "M1700@1700", "Base@2000"}
        << QStringList{};
    QTest::newRow("marker above all") << QStringList{"m:Raso@50"}
                                      << QStringList{"Raso@50", "L1@100", "L2@1234.5678", "L3@1500", "Base@2000"}
                                      << QStringList{};
    QTest::newRow("marker below the base")
        << QStringList{"m:Fundo@2500"} << QStringList{"L1@100", "L2@1234.5678", "L3@1500", "Base@2000", "Fundo@2500"}
        << QStringList{};
    // A depth the table already holds is passed over without a message, unlike a name that is
    // already there.
    QTest::newRow("marker at a top") << QStringList{"m:Outro@1500"} << table << QStringList{};
    QTest::newRow("marker without depth") << QStringList{"m:Nenhum@nan"} << table << QStringList{};
    // Only the clashing marker is refused. M1800 still goes in, and the message lists the one that
    // did not.
    QTest::newRow("name already in the table")
        << QStringList{"m:L2@1700", "m:M1800@1800"}
        << QStringList{"L1@100", "L2@1234.5678", "L3@1500", "M1800@1800", "Base@2000"}
        << QStringList{"Ao menos um dado selecionado não foi adicionado à tabela:\n- L2\n\nTabela não permite que duas "
                       "camadas tenham o mesmo nome."};
    // A table row marks where a layer begins, so a new layer needs two: its own at 1600 and one at
    // 1800 for whatever lies below it, named "Nova Camada".
    QTest::newRow("layer with a new top and bottom")
        << QStringList{"l:Arenito@1600:1800"}
        << QStringList{"L1@100", "L2@1234.5678", "L3@1500", "Arenito@1600", "Nova Camada@1800", "Base@2000"}
        << QStringList{};
    // L3 already starts at 1500 and keeps its name, so "Arenito" does not appear; only the row for
    // its bottom is new.
    QTest::newRow("layer whose top is a table top")
        << QStringList{"l:Arenito@1500:1800"}
        << QStringList{"L1@100", "L2@1234.5678", "L3@1500", "Nova Camada@1800", "Base@2000"} << QStringList{};
    QTest::newRow("layer whose both depths are table tops") << QStringList{"l:Arenito@1500:2000"} << table
                                                             << QStringList{};
    // Both bottoms would be called "Nova Camada", and the table does not allow equal names, so the
    // second gets the suffix "_2".
    QTest::newRow("two layers: the bottom names are unique")
        << QStringList{"l:A@1600:1700", "l:B@1800:1900"}
        << QStringList{"L1@100",          "L2@1234.5678", "L3@1500", "A@1600", "Nova Camada@1700", "B@1800",
                       "Nova Camada_2@1900", "Base@2000"}
        << QStringList{};
    // 1700 is the bottom of A and the top of B. It gives one row, and that row bears B's name
    // rather than the default one.
    QTest::newRow("layers sharing a boundary")
        << QStringList{"l:A@1600:1700", "l:B@1700:1800"}
        << QStringList{"L1@100", "L2@1234.5678", "L3@1500", "A@1600", "B@1700", "Nova Camada@1800", "Base@2000"}
        << QStringList{};
    // The layer and its top marker lie at the same depth, 1600, and must give one row between
    // them, named after the layer.
    QTest::newRow("a layer with its own top marker")
        << QStringList{"lt:Arenito@1600:1800"}
        << QStringList{"L1@100", "L2@1234.5678", "L3@1500", "Arenito@1600", "Nova Camada@1800", "Base@2000"}
        << QStringList{};
}

void TstModelingStratiTableMarkerWidget::import()
{
    QFETCH(QStringList, objects);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, warnings);
    PickerFixture f;
    f.attachWell();
    QStringList keys;
    for (const QString &text : objects) {
        // "l:Arenito@1600:1800" splits into kind "l" and rest "Arenito@1600:1800", then into the
        // name and "1600:1800". The rest runs to the end of the text, so the colon between the two
        // depths survives.
        const QString kind = text.section(QLatin1Char(':'), 0, 0);
        const QString rest = text.section(QLatin1Char(':'), 1);
        const QString name = rest.section(QLatin1Char('@'), 0, 0);
        const QString depths = rest.section(QLatin1Char('@'), 1);
        if (kind == QLatin1String("m")) {
            keys << f.markers.marker(name, QStringLiteral("T"), depths.toDouble());
            continue;
        }
        const QString layer = f.layer(name, depths.section(QLatin1Char(':'), 0, 0).toDouble(),
                                      depths.section(QLatin1Char(':'), 1).toDouble());
        keys << layer;
        // The layer catalogue wants its own key, so the six characters of "layer:" are cut off
        // first.
        if (kind == QLatin1String("lt"))
            keys << f.markers.layers()->layer(layer.mid(6))->topMarker()->key();
    }
    Viewer viewer(f.strati.project, f.strati.dm.get(), nullptr, f.strati.catalogue.get(), f.markers.markers.get(),
                  f.strati.group);
    Model *model = viewer.tableModel();
    const QStringList before = rowsOf(model);
    // rowsOf() covers names and tops only. The full cells are kept as well, to show that undo
    // restores the other columns too.
    const QMap<int, QStringList> cellsBefore = model->cells();
    ModalAnswerer answerer;
    // Hands the objects straight to the viewer, without opening the panel. The answerer above has
    // to be in place already, as some rows bring up a message.
    viewer.receiveObj(objectsOf(f, keys));
    QCOMPARE(answerer.texts, warnings);
    QCOMPARE(rowsOf(model), rows);
    // One step, undone whole.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Criação de camadas estratigráficas."));
    stack()->undo();
    QCOMPARE(rowsOf(model), before);
    QCOMPARE(model->cells(), cellsBefore);
    // Redo must reach the same rows as the first import, generated names such as "Nova Camada_2"
    // included.
    stack()->redo();
    QCOMPARE(rowsOf(model), rows);
}

void TstModelingStratiTableMarkerWidget::importIntoAnEmptyTable()
{
    PickerFixture f(QVector<double>{});
    f.attachWell();
    const QString key = f.markers.marker(QStringLiteral("Único"), QStringLiteral("T"), 800.0);
    // The marker gets a style of its own so that the check below can tell whether the new row took
    // it over.
    const QString style = QStringLiteral("return SgStyle:new()");
    f.markers.markers->object(key)->setStyle(style);
    Viewer viewer(f.strati.project, f.strati.dm.get(), nullptr, f.strati.catalogue.get(), f.markers.markers.get(),
                  f.strati.group);
    Model *model = viewer.tableModel();
    QCOMPARE(model->rowCount(), 0);
    viewer.receiveObj(objectsOf(f, {key}));
    // The layer gets its base row below it.
    QCOMPARE(rowsOf(model), (QStringList{"Único@800", "@"}));
    QCOMPARE(model->cell(0, Model::StyleColumn), style);
    QCOMPARE(stack()->count(), 1);
    // Both rows came from one step, so a single undo empties the table again.
    stack()->undo();
    QCOMPARE(model->rowCount(), 0);
}

void TstModelingStratiTableMarkerWidget::importRefusedOnABadTable()
{
    PickerFixture f;
    f.attachWell();
    const QString key = f.markers.marker(QStringLiteral("M"), QStringLiteral("T"), 1700.0);
    Viewer viewer(f.strati.project, f.strati.dm.get(), nullptr, f.strati.catalogue.get(), f.markers.markers.get(),
                  f.strati.group);
    Model *model = viewer.tableModel();
    // Row 2 is L3. Its top goes from 1500 to 50, so the tops read 100, 1234.5678, 50, 2000 and are
    // no longer in order.
    model->setData(model->index(2, Model::TopColumn), QStringLiteral("50"));
    const QStringList before = rowsOf(model);
    // Counted after the edit, so that a step the edit itself may leave does not matter; the
    // refused import must add none.
    const int steps = stack()->count();
    ModalAnswerer answerer;
    viewer.receiveObj(objectsOf(f, {key}));
    QCOMPARE(answerer.titles, QStringList{"Tabela inconsistente."});
    QCOMPARE(answerer.texts,
             QStringList{"Erro ao inserir dados na tabela.\nVerifique a ordenação das camadas e tente novamente."});
    QCOMPARE(rowsOf(model), before);
    QCOMPARE(stack()->count(), steps);
}

// A marker exactly at a chosen layer's bottom names the row after whichever is taken first:
// the objects are taken in depth, then name order, so the hash seed changes nothing.
void TstModelingStratiTableMarkerWidget::importDoesNotDependOnHashOrder()
{
    QList<QStringList> results;
    // The four runs pair two seeds with two insertion orders: even runs use the fixed seed and odd
    // ones a random seed, while runs 2 and 3 insert the keys in reverse.
    for (int run = 0; run < 4; ++run) {
        if (run % 2)
            QHashSeed::resetRandomGlobalSeed();
        else
            QHashSeed::setDeterministicGlobalSeed();
        // init() runs once for the whole test function, so each pass of the loop has to clear the
        // steps itself.
        PdmuUndoManager::instance()->clear();
        // Built after the seed is set, so the containers of this run are filled under that seed.
        PickerFixture f;
        f.attachWell();
        // Two depths are contested. At 1700 "Marco 1700" sorts before "Marco 1700b" and gets the
        // row. At 1800 the layer, taken first because its top is 1600, has already placed its
        // bottom row, so "Marco 1800" finds the depth in use.
        QStringList keys = {f.layer(QStringLiteral("Arenito"), 1600.0, 1800.0),
                            f.markers.marker(QStringLiteral("Marco 1800"), QStringLiteral("T"), 1800.0),
                            f.markers.marker(QStringLiteral("Marco 1700"), QStringLiteral("T"), 1700.0),
                            f.markers.marker(QStringLiteral("Marco 1700b"), QStringLiteral("T"), 1700.0)};
        if (run >= 2)
            std::reverse(keys.begin(), keys.end());
        Viewer viewer(f.strati.project, f.strati.dm.get(), nullptr, f.strati.catalogue.get(), f.markers.markers.get(),
                      f.strati.group);
        viewer.receiveObj(objectsOf(f, keys));
        results << rowsOf(viewer.tableModel());
    }
    // The seed is global to the process, so it is put back to random before the comparisons, which
    // may leave the function early.
    QHashSeed::resetRandomGlobalSeed();
    const QStringList expected = {"L1@100", "L2@1234.5678", "L3@1500", "Arenito@1600", "Marco 1700@1700",
                                  "Nova Camada@1800", "Base@2000"};
    for (const QStringList &rows : results)
        QCOMPARE(rows, expected);
}

QTEST_MAIN(TstModelingStratiTableMarkerWidget)
#include "tst_displayViewerModelingStratiTableMarkerWidget.moc"
