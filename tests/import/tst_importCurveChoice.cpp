/*
 * Tests the helpers that fill the curve, group and type choosers of an import and check what the
 * user picked in them. Tests that need curves attach a group with one index to a well, call a
 * helper on bare Qt widgets and compare texts, ids and current rows; the check, type and colour
 * tests use widgets alone. Units are set up once before any test, as the fixtures build units from
 * their symbols. Expected texts are the Portuguese strings shown to the user, so rewording one in
 * a helper breaks the matching row here.
 */
#include "markerCatalogueFixture.h"

#include "importCurveChoice.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {

// One group of a well: an index of the given kind and unit, and curves added by kind.
struct TstChoiceGroup
{
    // Any kind other than numeric or interval falls to the sequential index, which ignores
    // indexUnit. The index is set on the group before the group joins the well, so the well
    // receives a group that already has its index.
    TstChoiceGroup(MarkerTestProject &p, const PdmSharedWell &well, int indexKind,
                   const QString &indexUnit, const QString &name = QStringLiteral("Tops"))
        : project(p)
    {
        group = p.dm.createShared(new PdmCurveGroup(name));
        // The concrete pointer is kept beside the shared one because setUnit is called on the
        // derived index type, while the member holds the base type.
        if (indexKind == PdmIndex::NumericKind) {
            auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
            index = p.dm.createShared<PdmIndex>(numeric);
            index->loadData(nullptr);
            numeric->setUnit(Unit(indexUnit));
        } else if (indexKind == PdmIndex::IntervalKind) {
            auto *interval = new PdmIntervalIndex(QStringLiteral("ZONA"), &p.dm);
            index = p.dm.createShared<PdmIndex>(interval);
            index->loadData(nullptr);
            interval->setUnit(Unit(indexUnit));
        } else {
            index = p.dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("N"), PdmId()));
            index->loadData(nullptr);
        }
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    }

    // The order of calls matters to the tests: curves are expected in the lists in the order they
    // were added here. The returned handle lets a test compare ids later.
    PdmSharedCurve add(PdmCurve *curve)
    {
        PdmSharedCurve shared = project.dm.createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        group->addCurve(shared, group);
        return shared;
    }
    PdmSharedCurve text(const QString &name) { return add(new PdmTextCurve(name, &project.dm)); }
    PdmSharedCurve numeric(const QString &name, const QString &unit)
    {
        auto *curve = new PdmNumericCurve(name, &project.dm);
        curve->setUnit(Unit(unit));
        return add(curve);
    }
    // The number of units fixes the number of dimensions, and each unit goes to the dimension at
    // its own position, counted from 0.
    PdmSharedCurve multiple(const QString &name, const QStringList &units)
    {
        auto *curve = new PdmMultipleNumericCurve(int(units.size()), name, &project.dm);
        for (int d = 0; d < units.size(); ++d)
            curve->setUnit(d, Unit(units.at(d)));
        return add(curve);
    }

    // Held by reference, so the project must outlive this object; tests declare it first, and
    // locals are destroyed in reverse order.
    MarkerTestProject &project;
    PdmSharedCurveGroup group;
    PdmSharedIndex index;
};

// Joins text and dimension, as in "PROF|0", so that one comparison covers the entries, their order
// and their dimension. An empty list gives an empty QStringList.
QStringList entryTexts(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << QStringLiteral("%1|%2").arg(list.item(i)->text()).arg(itemDimension(list.item(i)));
    return out;
}

} // namespace

class TstImportCurveChoice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and skips them if it fails, so a unit set-up error
    // is reported once, with its text.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // Which series each list offers, in the group's order, with their dimension roles.
    void choiceLists_data()
    {
        // QFETCH finds columns by name and checks their type, so both must match the fetches in
        // choiceLists.
        QTest::addColumn<int>("indexKind");
        QTest::addColumn<QString>("indexUnit");
        QTest::addColumn<int>("depthLists");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("numeric index in m, two lists")
            << int(PdmIndex::NumericKind) << "m" << 2
            << QStringList{"DEPT (Índice)|0", "PROF|0"} << QStringList{"DEPT (Índice)|0", "PROF|0"}
            << QStringList{"NOME|0"};
        // A time index cannot serve as depth, so only PROF remains. The second list is not passed
        // in for this row and stays empty.
        QTest::newRow("index in seconds gives no entry")
            << int(PdmIndex::NumericKind) << "s" << 1 << QStringList{"PROF|0"} << QStringList()
            << QStringList{"NOME|0"};
        QTest::newRow("interval index, one list: top then base")
            << int(PdmIndex::IntervalKind) << "ft" << 1
            << QStringList{"ZONA (Índice - Topo)|0", "ZONA (Índice - Base)|1", "PROF|0"}
            << QStringList() << QStringList{"NOME|0"};
        // With two lists the first takes the top (dimension 0) and the second the base (dimension
        // 1), while PROF is offered in both.
        QTest::newRow("interval index, two lists: one end each")
            << int(PdmIndex::IntervalKind) << "m" << 2
            << QStringList{"ZONA (Índice - Topo)|0", "PROF|0"}
            << QStringList{"ZONA (Índice - Base)|1", "PROF|0"} << QStringList{"NOME|0"};
        QTest::newRow("sequential index") << int(PdmIndex::SequentialKind) << "" << 1
                                          << QStringList{"PROF|0"} << QStringList()
                                          << QStringList{"NOME|0"};
    }
    void choiceLists()
    {
        QFETCH(int, indexKind);
        QFETCH(QString, indexUnit);
        QFETCH(int, depthLists);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, names);
        MarkerTestProject p;
        TstChoiceGroup g(p, p.w1, indexKind, indexUnit);
        g.text(QStringLiteral("NOME"));
        g.numeric(QStringLiteral("PROF"), QStringLiteral("m"));
        // In seconds, so no row expects it: it shows that a numeric curve without a length unit is
        // left out.
        g.numeric(QStringLiteral("TEMPO"), QStringLiteral("s"));
        QListWidget top, base, nameList;
        // Must be gone afterwards, which shows that filling replaces the old content instead of
        // appending to it.
        nameList.addItem(QStringLiteral("old entry"));
        QList<QListWidget *> lists{&top};
        if (depthLists == 2)
            lists << &base;
        fillCurveChoiceLists(lists, {&nameList}, g.group);
        QCOMPARE(entryTexts(top), first);
        QCOMPARE(entryTexts(base), second);
        QCOMPARE(entryTexts(nameList), names);
        // Index entries carry the index id, curve entries their curve's.
        const PdmId prof = g.group->curve(QStringLiteral("PROF"))->id();
        // PROF is the only depth entry that comes from a curve here; the remaining texts start
        // with the index name, so they must carry the index id.
        for (QListWidget *list : lists) {
            for (int i = 0; i < list->count(); ++i)
                QCOMPARE(itemCurveId(list->item(i)),
                         list->item(i)->text() == QLatin1String("PROF") ? prof : g.index->id());
        }
        QCOMPARE(itemCurveId(nameList.item(0)), g.group->curve(QStringLiteral("NOME"))->id());
    }

    // Only convertible dimensions of a multiple curve, numbered from 1 and carrying their number.
    void multipleCurveDimensions()
    {
        MarkerTestProject p;
        TstChoiceGroup g(p, p.w1, PdmIndex::SequentialKind, QString());
        const PdmSharedCurve multiple =
            g.multiple(QStringLiteral("MULT"), {QStringLiteral("s"), QStringLiteral("ft"), QStringLiteral("kg")});
        QListWidget depth, names;
        fillCurveChoiceLists({&depth}, {&names}, g.group);
        // Of s, ft and kg only ft is a length. It sits at position 1 counted from 0, so the text
        // shows 2 while the item carries 1.
        QCOMPARE(entryTexts(depth), QStringList{"MULT (dimensão 2)|1"});
        QCOMPARE(itemCurveId(depth.item(0)), multiple->id());
        // The depth list still holds one entry from the call above, so a count of 0 shows that a
        // null group clears it.
        fillCurveChoiceLists({&depth}, {&names}, PdmSharedCurveGroup());
        QCOMPARE(depth.count(), 0);
    }

    // A basin-model group is not offered; the others come in the well's order with their ids.
    void groupCombo()
    {
        MarkerTestProject p;
        TstChoiceGroup a(p, p.w1, PdmIndex::NumericKind, QStringLiteral("m"), QStringLiteral("Topos"));
        TstChoiceGroup model(p, p.w1, PdmIndex::NumericKind, QStringLiteral("m"), QStringLiteral("Modelo"));
        // The three groups are built alike except for their names; this attribute is what keeps
        // the group out of the combo.
        model.group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("M1"));
        TstChoiceGroup b(p, p.w1, PdmIndex::NumericKind, QStringLiteral("m"), QStringLiteral("Zonas"));
        QComboBox combo;
        ImportCurveGroupMap groups;
        fillCurveGroupCombo(&combo, groups, p.w1);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(0), QStringLiteral("Topos"));
        QCOMPARE(combo.itemText(1), QStringLiteral("Zonas"));
        QCOMPARE(PdmId(combo.itemData(1).value<quint32>()), b.group->id());
        // Keys come in ascending id order, whereas the combo follows the well's order, hence the
        // minimum and maximum.
        QCOMPARE(groups.keys(), (QList<PdmId>{qMin(a.group->id(), b.group->id()), qMax(a.group->id(), b.group->id())}));
        QVERIFY(!groups.contains(model.group->id()));
    }

    // The no-curve entry leads, is current and reads back as no curve; other kinds give null.
    void noCurveAndCurveFromItem()
    {
        MarkerTestProject p;
        TstChoiceGroup g(p, p.w1, PdmIndex::NumericKind, QStringLiteral("m"));
        const PdmSharedCurve name = g.text(QStringLiteral("NOME"));
        g.numeric(QStringLiteral("PROF"), QStringLiteral("m"));
        QListWidget depth, names;
        fillCurveChoiceLists({&depth}, {&names}, g.group);
        // Has to follow the filling, which clears the lists. The new entry takes row 0 and moves
        // the others down: depth becomes no curve, DEPT, PROF.
        addNoCurveItems({&depth, &names});
        QCOMPARE(names.item(0)->text(), QStringLiteral("Nenhuma curva selecionada"));
        QCOMPARE(names.currentRow(), 0);
        QCOMPARE(quint32(itemCurveId(names.item(0))), 0xFFFFFFFFu);
        QCOMPARE(itemCurveId(names.item(0)), noCurveId());
        QVERIFY(!curveFromItem(names.item(0), g.group));
        QVERIFY(!curveFromItem(nullptr, g.group));
        QCOMPARE(curveFromItem(names.item(1), g.group), pdmCast<PdmTextCurve>(name));
        QVERIFY(!curveFromItem(depth.item(2), g.group)); // PROF: numeric
        QCOMPARE(itemDimension(nullptr), 0);
    }

    // The checks in their order: each row breaks exactly one rule after the ones before hold.
    void checks_data()
    {
        // Says which widget state to spoil: 1 to 7 follow the order of the checks, and 0 leaves
        // the widgets complete so that only the type text decides.
        QTest::addColumn<int>("broken");
        QTest::addColumn<int>("depthLists");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("no group") << 1 << 1 << "T"
            << "Não há grupo de curvas disponível neste poço. Impossível prosseguir com a importação.";
        QTest::newRow("no depth series") << 2 << 1 << "T"
            << "Não há curva de profundidade disponível no grupo de curvas selecionado. Impossível prosseguir com a importação.";
        QTest::newRow("no name curve") << 3 << 1 << "T"
            << "Não há curva de nomes disponível no grupo de curvas selecionado. Impossível prosseguir com a importação.";
        QTest::newRow("no current group") << 4 << 1 << "T" << "Selecione um grupo de curvas.";
        QTest::newRow("no depth chosen, one list") << 5 << 1 << "T"
                                                   << "Selecione uma curva ou índice de profundidades.";
        // Same missing choice as the row above, but with two lists the message has to name tops.
        QTest::newRow("no top chosen") << 5 << 2 << "T"
            << "Selecione uma curva ou índice de profundidades (para representar topos).";
        QTest::newRow("no base chosen") << 6 << 2 << "T"
            << "Selecione uma curva ou índice de profundidades (para representar bases).";
        QTest::newRow("no name chosen") << 7 << 1 << "T" << "Selecione uma curva de nomes.";
        QTest::newRow("blank type") << 0 << 1 << "   "
                                    << "Selecione um tipo já existente ou defina um novo.";
        QTest::newRow("colon in type") << 0 << 2 << "  Topo:A  "
                                       << "O caractere \":\" não pode ser usado para definir um tipo.";
        // Blanks around the type are accepted, and an empty message stands for success.
        QTest::newRow("all complete") << 0 << 2 << " Topo " << "";
    }
    // A spoiled early state often fails later checks too: with empty depth lists nothing can be
    // chosen in them either. Expecting the earlier message therefore pins the order of the checks.
    void checks()
    {
        QFETCH(int, broken);
        QFETCH(int, depthLists);
        QFETCH(QString, type);
        QFETCH(QString, message);
        QComboBox groupCombo, typeCombo;
        typeCombo.setEditable(true);
        typeCombo.setEditText(type);
        if (broken != 1)
            groupCombo.addItem(QStringLiteral("G"));
        // Adding the first item to an empty combo makes it current, so the selection has to be
        // removed afterwards.
        if (broken == 4)
            groupCombo.setCurrentIndex(-1);
        QListWidget top, base, names;
        QList<QListWidget *> lists{&top};
        if (depthLists == 2)
            lists << &base;
        for (QListWidget *list : lists) {
            if (broken != 2)
                list->addItem(QStringLiteral("D"));
        }
        if (broken != 3)
            names.addItem(QStringLiteral("N"));
        // Adding items to a list widget sets no current row, so leaving this out is enough to mean
        // that nothing was chosen.
        if (broken != 5 && top.count())
            top.setCurrentRow(0);
        if (broken != 6 && base.count())
            base.setCurrentRow(0);
        if (broken != 7 && names.count())
            names.setCurrentRow(0);
        // Success must overwrite this too, since the last row expects an empty text.
        QString error = QStringLiteral("stale");
        QCOMPARE(checkCurveChoices(lists, &names, &groupCombo, &typeCombo, error), message.isEmpty());
        QCOMPARE(error, message);
    }

    void typeCombo_data()
    {
        QTest::addColumn<QString>("defaultType");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");
        // Index 2 because the existing entry keeps row 0 and the added types follow: Base at 1,
        // Topo at 2.
        QTest::newRow("exact match selected") << "Topo" << 2 << "Topo";
        QTest::newRow("case differs: edit text") << "topo" << -1 << "topo";
        QTest::newRow("unknown: edit text") << "Outro" << -1 << "Outro";
        QTest::newRow("empty: nothing selected") << "" << -1 << "";
    }
    void typeCombo()
    {
        QFETCH(QString, defaultType);
        QFETCH(int, current);
        QFETCH(QString, text);
        QComboBox combo;
        combo.setEditable(true);
        // This first item becomes current by itself, so the rows expecting -1 show that the helper
        // drops that selection. It also shows that types are appended, not put in place of what
        // was there.
        combo.addItem(QStringLiteral("Existente"));
        fillTypeCombo(&combo, {QStringLiteral("Base"), QStringLiteral("Topo")}, defaultType);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QStringLiteral("Existente"));
        QCOMPARE(combo.currentIndex(), current);
        QCOMPARE(combo.currentText(), text);
    }

    // The colour comes from the Mid role of the active palette, so the palette must be set before
    // the call. The style sheet is compared as exact text, spaces included, and names both the
    // active and inactive state of a selected item.
    void selectionColour()
    {
        QListWidget list;
        QPalette palette = list.palette();
        palette.setColor(QPalette::Active, QPalette::Mid, QColor(10, 20, 30));
        list.setPalette(palette);
        setSelectionColour(&list);
        QCOMPARE(list.styleSheet(),
                 QStringLiteral("QListView::item:selected:!active, QListView::item:selected:active "
                                "{background: rgb(10, 20, 30);}"));
    }
};

// Supplies main with the application object that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TstImportCurveChoice)
#include "tst_importCurveChoice.moc"
