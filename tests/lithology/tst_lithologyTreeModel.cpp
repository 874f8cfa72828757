// The lithology tree and its proxies: shape, roles, flags, renames, moves, removals, mapping
// cells, the name filter, copying ids and the rows a paste adds.
#include "englishSession.h"
#include "lithologyCatalogueFixture.h"
#include "lithologyManagerBase.h"
#include "lithologyTreeModel.h"
#include "qtClipboardValues.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Arenito (1) > Fino (2) > Micaceo (3); Folhelho (4) > Fino (5); orphan (6) under 99;
// the default (0) and a mixture (10003).
void tstFill(LithologyManagerBase *c)
{
    // The fixture writes into the catalogue alone; the closing rebuild() makes the tree take the
    // rows up, so a test that adds more through the manager calls rebuild() again.
    lithologyFillCatalogue(c);
    // Parent 99 is not in the catalogue, so 6 hangs nowhere. shape() expects no row for it, while
    // removals() still finds key 6 in the map.
    c->addLithology(Lithology(6, 99, QStringLiteral("Z:Orfã"), QStringLiteral("O")), true);
    c->treeModel()->rebuild();
}

// Walks the first column depth first and adds two blanks per level, so one flat list pins both
// order and nesting: "    Fino" is a row two levels below the starting parent. The parent itself
// is not listed, and its direct children carry no indent.
QStringList tstNames(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex(), const QString &indent = QString())
{
    QStringList out;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        out << indent + i.data().toString();
        out << tstNames(model, i, indent + QStringLiteral("  "));
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the test of the same name, which then runs once per row.
class TstLithologyTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void shape();
    void noDefaultRowWithoutTheDefaultLithology_data();
    void noDefaultRowWithoutTheDefaultLithology();
    void testerOnModelAndProxies_data();
    void testerOnModelAndProxies();
    void rolesAndFlags();
    void namesShownInTheInterfaceLanguage();
    void shippedNamesStoredInPortuguese();
    void filterOrderAndNamesGoByTheTextShown_data();
    void filterOrderAndNamesGoByTheTextShown();
    void colourCellNamesStandardColoursOnly_data();
    void colourCellNamesStandardColoursOnly();
    void propertyCells_data();
    void propertyCells();
    void renames_data();
    void renames();
    void moves();
    void removals();
    void mappingCells();
    void filterKeepsAncestors();
    void orderAndFilterOfTheShownTexts_data();
    void orderAndFilterOfTheShownTexts();
    void keystrokesChangeOnlyTheShownRows();
    void filterReadsTheCurrentNames();
    void renameUnderTheFilter_data();
    void renameUnderTheFilter();
    void copyGivesIds();
    void pastedRowsCarryTheParentsName();
    void pasteMessages();
};

// Runs before every test and every data row. The id counters are static, so they outlive a test's
// catalogue: pastedRowsCarryTheParentsName() drives the ordinary one to its limit, and later
// pastes would be refused if it stayed there.
void TstLithologyTreeModel::init()
{
    // The argument is the last id taken, not the next one to give: after nextId(40) the first
    // pasted row gets 41.
    Lithology::nextId(0);
    Lithology::nextCalcId(10000);
}

// Takes the model from unbuilt, to a catalogue holding the default alone, to the full fixture, on
// one manager.
void TstLithologyTreeModel::shape()
{
    LithologyManagerBase c;
    LithologyTreeModel *m = c.treeModel();
    // Before the first rebuild() even the structural rows are missing.
    QCOMPARE(m->rowCount(), 0);
    c.addLithology(Lithology(0, -1, QStringLiteral("Padrão")), true);
    m->rebuild();
    // The top level has a fixed order: the mixture row, "Litologias", then the default. Other
    // tests address these rows by the numbers 0, 1 and 2.
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Litologia misturada"));
    QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("Litologias"));
    QCOMPARE(m->index(2, 0).data(LithologyTreeModel::IdRole).toInt(), 0);
    QCOMPARE(m->rowCount(m->index(1, 0)), 0);
    // A proxy left at its defaults shows neither the mixture row nor the default; tests that need
    // them switch them on.
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setSourceModel(m);
    QCOMPARE(tstNames(&proxy), QStringList{QStringLiteral("Litologias")});

    tstFill(&c);
    // The default added earlier still gives a single "Padrão" row, since the catalogue is keyed by
    // id. Mixture 10003 gets no row of its own, and the two rows named Fino are different
    // lithologies, 2 and 5.
    QCOMPARE(tstNames(m), (QStringList{"Litologia misturada", "Litologias", "  Arenito", "    Fino", "      Micaceo",
                                       "  Folhelho", "    Fino", "Padrão"}));
}

void TstLithologyTreeModel::noDefaultRowWithoutTheDefaultLithology_data()
{
    QTest::addColumn<bool>("ordinary");
    QTest::newRow("empty catalogue") << false;
    QTest::newRow("a table without the default") << true;
}

// A project's stored table may hold no lithology 0: the tree shows no row for a lithology the
// catalogue lacks (it showed a blank green one), and gets it back once the catalogue has it.
void TstLithologyTreeModel::noDefaultRowWithoutTheDefaultLithology()
{
    QFETCH(bool, ordinary);
    LithologyManagerBase c;
    if (ordinary)
        c.addLithology(Lithology(1, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")), true);
    LithologyTreeModel *m = c.treeModel();
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameAndStyleColumns);
    // Both optional rows are switched on, so a default row missing from the proxy can only come
    // from the model and not from the proxy hiding it.
    proxy.setShowDefaultLithology(true);
    proxy.setShowMixedLithology(true);
    proxy.setSourceModel(m);
    // The testers are attached before the first rebuild(), so they also watch the change from an
    // empty model to a filled one, and later the return of the default row.
    QAbstractItemModelTester modelTester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m->rebuild();
    QStringList expected{QStringLiteral("Litologia misturada"), QStringLiteral("Litologias")};
    if (ordinary)
        expected << QStringLiteral("  Arenito");
    QCOMPARE(tstNames(m), expected);
    QCOMPARE(m->rowCount(), 2);
    // topLevelIndex(2) is the default's place. With no lithology 0 it must be invalid, not an
    // index to a row without a name, and the proxy must answer the same.
    QVERIFY(!m->topLevelIndex(2).isValid());
    QVERIFY(!proxy.topLevelIndex(2).isValid());
    // The dialog's pages show the default row: none of theirs names nothing.
    for (int r = 0; r < proxy.rowCount(); ++r)
        QVERIFY2(!proxy.index(r, 0).data().toString().isEmpty(), qPrintable(QString::number(r)));

    // The same model and proxy go on living here: the row has to come back through a rebuild, not
    // through a new model.
    c.addLithology(Lithology(0, -1, QStringLiteral("Padrão")), true);
    m->rebuild();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->topLevelIndex(2).data().toString(), QStringLiteral("Padrão"));
    QCOMPARE(proxy.topLevelIndex(2).data().toString(), QStringLiteral("Padrão"));
}

void TstLithologyTreeModel::testerOnModelAndProxies_data()
{
    // Mode -1 stands for the model itself; 0 to 4 are cast to the proxy's column modes.
    QTest::addColumn<int>("mode");
    QTest::newRow("model") << -1;
    for (int mode = 0; mode <= 4; ++mode)
        QTest::newRow(qPrintable(QStringLiteral("proxy %1").arg(mode))) << mode;
}

void TstLithologyTreeModel::testerOnModelAndProxies()
{
    QFETCH(int, mode);
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    // The proxy is built in the model's run too, where qMax turns -1 into mode 0. It then follows
    // the source through every change without being the one under test.
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::FilterAcceptsColumnsMode(qMax(0, mode)));
    proxy.setShowDefaultLithology(true);
    proxy.setShowMixedLithology(true);
    proxy.setSourceModel(m);
    QAbstractItemModel *tested = mode < 0 ? static_cast<QAbstractItemModel *>(m) : &proxy;
    QAbstractItemModelTester tester(tested, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Columns each mode keeps of the model's 16, indexed by mode: mode 0 shows one, mode 4 shows
    // them all.
    static const int columns[5] = {1, 4, 11, 3, 16};
    QCOMPARE(tested->columnCount(), mode < 0 ? 16 : columns[mode]);
    // Every structural change runs under the tester.
    LithologyTreeModelInterface *tree = mode < 0 ? static_cast<LithologyTreeModelInterface *>(m) : &proxy;
    // The name handed over is the full path, parent first, with the levels joined by colons.
    // Lithology 7 starts as "Arenito:Grosso" and the next two steps change the part in front.
    tree->addLithology(Lithology(7, 1, QStringLiteral("Arenito:Grosso"), QStringLiteral("ArG")));
    // Rows are looked up by id again for each call, because every step may shift them and leave an
    // earlier QModelIndex stale.
    tree->moveLithologies({lithologyFindRow(tested, 7)}, lithologyFindRow(tested, 4));
    QVERIFY(tested->setData(lithologyFindRow(tested, 4), QStringLiteral("Argilito")));
    // The filter has to keep Fino (2) on show, or the removal below would find no row for it
    // through the proxy.
    proxy.setRowFilter(QStringLiteral("fin"));
    tree->removeLithologies({lithologyFindRow(tested, 2)});
    // No mapping of this name exists in the catalogue; choosing one must still leave the model
    // consistent.
    m->setMappingName(QStringLiteral("x"));
    m->rebuild();
    proxy.setRowFilter(QString());
    // Only 2 was removed by hand; 3 went with it as its child. Lithology 7 had moved under 4 as
    // "Folhelho:Grosso" and took on "Argilito" when 4 was renamed.
    QVERIFY(!c.lithologyMap().contains(3));
    QCOMPARE(c.lithology(7).name(), QStringLiteral("Argilito:Grosso"));
}

void TstLithologyTreeModel::rolesAndFlags()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    const QModelIndex mixed = m->index(0, 0), lithologies = m->index(1, 0), padrao = m->index(2, 0);
    const QModelIndex arenito = lithologyFindRow(m, 1), fino = lithologyFindRow(m, 2);
    // The numbers are sums of Qt::ItemFlag values: 1 selectable, 2 editable, 4 drag, 8 drop, 32
    // enabled. So 33 is a row that can be selected but not changed.
    QCOMPARE(int(m->flags(mixed)), 33);
    QCOMPARE(int(m->flags(mixed.sibling(0, 3))), 33);
    // 40 is enabled plus drop: "Litologias" takes a lithology dropped on its name, which makes it
    // top level, but cannot be selected. Its other cells are only enabled (32).
    QCOMPARE(int(m->flags(lithologies)), 40);
    QCOMPARE(int(m->flags(lithologies.sibling(1, 2))), 32);
    QCOMPARE(int(m->flags(padrao)), 33);
    // The default's name is fixed (33), yet its other cells can be edited (35 = 32 + 2 + 1).
    QCOMPARE(int(m->flags(padrao.sibling(2, 1))), 35);
    // 47 = 32 + 8 + 4 + 2 + 1: the name of an ordinary lithology can be edited, dragged and
    // dropped on. Its neighbour cell has 35, so dragging works from the name column alone.
    QCOMPARE(int(m->flags(arenito)), 47);
    QCOMPARE(int(m->flags(arenito.sibling(arenito.row(), 1))), 35);
    // Without a mapping of the current name, the mapping cells are not editable.
    QCOMPARE(int(m->flags(arenito.sibling(arenito.row(), 4))), 33);
    QCOMPARE(m->supportedDropActions(), Qt::MoveAction);
    // 129 is Qt::AlignVCenter (128) plus Qt::AlignLeft (1); the 130 of the external id column has
    // Qt::AlignRight (2) instead.
    QCOMPARE(arenito.data(Qt::TextAlignmentRole).toInt(), 129);
    QCOMPARE(arenito.sibling(arenito.row(), 5).data(Qt::TextAlignmentRole).toInt(), 130);
    // The background sets the default apart; an ordinary row returns an invalid value, which
    // leaves the view its own colour.
    QCOMPARE(padrao.data(Qt::BackgroundRole).value<QColor>(), QColor(120, 255, 140, 255));
    QVERIFY(!arenito.data(Qt::BackgroundRole).isValid());
    // The stored name is "Arenito:Fino"; a row shows the last level only, as the tree already
    // gives the rest.
    QCOMPARE(fino.data(Qt::DisplayRole).toString(), QStringLiteral("Fino"));
    QCOMPARE(fino.data(LithologyTreeModel::IdRole).toInt(), 2);
    QCOMPARE(arenito.sibling(arenito.row(), 3).data(LithologyTreeModel::ColorNameRole).toString(), QStringLiteral("#ffff00"));
    // Compares a pixel inside the swatch, away from its edge, so a border would not disturb the
    // result.
    QCOMPARE(arenito.sibling(arenito.row(), 3).data(Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(5, 5),
             QColor(Qt::yellow));
    QCOMPARE(arenito.data(LithologyTreeModel::SwatchRole).value<QPixmap>().size(), QSize(20, 15));
    QCOMPARE(arenito.sibling(arenito.row(), 2).data(Qt::DecorationRole).value<QPixmap>().size(), QSize(40, 30));
    // IdRole answers from any column of a row, here column 5. The mixture row has an id of its
    // own, while "Litologias" is no lithology and has none.
    QCOMPARE(mixed.sibling(0, 5).data(LithologyTreeModel::IdRole).toInt(), 10000);
    QVERIFY(!lithologies.data(LithologyTreeModel::IdRole).isValid());
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Id Externo"));
    // 4 is Qt::AlignHCenter. Vertical headers have no text at all.
    QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 4);
    QVERIFY(!m->headerData(0, Qt::Vertical).isValid());
    // The proxy's name column carries the swatch; the picker's mode is read-only.
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    // The model serves the swatch under SwatchRole; this proxy hands it out as the decoration of
    // its single column, so a plain view draws it beside the name.
    proxy.setSourceModel(m);
    const QModelIndex shown = lithologyFindRow(&proxy, 1);
    QCOMPARE(shown.data(Qt::DecorationRole).value<QPixmap>().size(), QSize(20, 15));
    QVERIFY(!(proxy.flags(shown) & Qt::ItemIsEditable));
}

void TstLithologyTreeModel::colourCellNamesStandardColoursOnly_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("text");
    QTest::newRow("standard") << QStringLiteral("#ff0000") << QStringLiteral("Red");
    QTest::newRow("pattern's own") << QStringLiteral("#e8d46a") << QString();
    // A text that is no colour is still accepted and stored; it shows as a grey swatch without a
    // name.
    QTest::newRow("invalid") << QStringLiteral("nenhuma") << QString();
}

void TstLithologyTreeModel::colourCellNamesStandardColoursOnly()
{
    // A colour of no name shows its swatch alone, never a made-up "Custom N".
    QFETCH(QString, colour);
    QFETCH(QString, text);
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    const QModelIndex arenito = lithologyFindRow(m, 1);
    const QModelIndex cell = arenito.sibling(arenito.row(), 3);
    // Written through ColorNameRole, the role that also reads the colour back as text, and not
    // through the default edit role.
    QVERIFY(m->setData(cell, colour, LithologyTreeModel::ColorNameRole));
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), text);
    const QColor shown = cell.data(Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(5, 5);
    // The pixel follows the colour entered even when the cell shows no text, so the swatch is then
    // the only sign of which colour it is.
    QCOMPARE(shown, QColor::isValidColorName(colour) ? QColor(colour) : QColor(Qt::gray));
}

void TstLithologyTreeModel::propertyCells_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("edited");
    QTest::newRow("2.5") << "2.5" << QVariant(QStringLiteral("2.5")) << QVariant(QStringLiteral("2.5"));
    // Display and edit differ on purpose: the cell shows four decimals, while an editor opened on
    // it gets every digit, so opening and closing it loses no precision.
    QTest::newRow("many decimals") << "1234.56789" << QVariant(QStringLiteral("1234.5679")) << QVariant(QStringLiteral("1234.56789"));
    // A comma is read as the decimal sign, and the value comes back with a point in both roles.
    QTest::newRow("decimal comma") << "2,5" << QVariant(QStringLiteral("2.5")) << QVariant(QStringLiteral("2.5"));
    QTest::newRow("whole") << "100" << QVariant(QStringLiteral("100")) << QVariant(QStringLiteral("100"));
    // An emptied cell gives an invalid QVariant in both roles, not a zero or an empty string.
    QTest::newRow("empty stores the marker") << "" << QVariant() << QVariant();
}

void TstLithologyTreeModel::propertyCells()
{
    QFETCH(QString, entered);
    QFETCH(QVariant, shown);
    QFETCH(QVariant, edited);
    LithologyManagerBase c;
    tstFill(&c);
    const QModelIndex cell = lithologyFindRow(c.treeModel(), 1, QModelIndex(), 8);
    // A value goes in first, so the "empty" row has to clear a filled cell and cannot pass on one
    // that was blank from the start.
    QVERIFY(c.treeModel()->setData(cell, QStringLiteral("7")));
    QVERIFY(c.treeModel()->setData(cell, entered));
    QCOMPARE(cell.data(Qt::DisplayRole), shown);
    QCOMPARE(cell.data(Qt::EditRole), edited);
    // Text that is no number is refused and leaves the earlier value standing, also when that
    // value is the cleared one.
    QVERIFY(!c.treeModel()->setData(cell, QStringLiteral("x")));
    QCOMPARE(cell.data(Qt::DisplayRole), shown);
}

void TstLithologyTreeModel::renames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    // The user types the last level only; the model puts the parent's path in front, so "Grosso"
    // on 2 is stored as "Arenito:Grosso".
    QTest::newRow("subtree follows") << 2 << "Grosso" << true << "Arenito:Grosso";
    QTest::newRow("sibling's name") << 1 << "Folhelho" << false << "Arenito";
    // Entering the unchanged name counts as refused, while an empty text in the next row counts as
    // accepted; neither changes the stored name. A caller cannot read a change out of the return
    // value alone.
    QTest::newRow("own name") << 2 << "Fino" << false << "Arenito:Fino";
    QTest::newRow("empty is a no-op") << 2 << "" << true << "Arenito:Fino";
    // The colon separates the levels of a stored name, so one inside a level would read as a
    // parent and child.
    QTest::newRow("colon") << 2 << "a:b" << false << "Arenito:Fino";
    QTest::newRow("leading blank") << 2 << " Fino2" << false << "Arenito:Fino";
    QTest::newRow("trailing blank") << 2 << "Fino2 " << false << "Arenito:Fino";
    QTest::newRow("top level") << 1 << "Arenito2" << true << "Arenito2";
}

void TstLithologyTreeModel::renames()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    LithologyManagerBase c;
    tstFill(&c);
    QCOMPARE(c.treeModel()->setData(lithologyFindRow(c.treeModel(), id), text), accepted);
    QCOMPARE(c.lithology(id).name(), name);
    // Micaceo lies below Fino and must always start with its parent's path:
    // "Arenito:Grosso:Micaceo" after the accepted rename, and still "Arenito:Fino:Micaceo" after a
    // refused one.
    if (id == 2)
        QCOMPARE(c.lithology(3).name(), name + QStringLiteral(":Micaceo"));
}

// The steps build on one another: each starts from the tree the one before it left, so their order
// matters.
void TstLithologyTreeModel::moves()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    // Onto "Litologias": the leaf name and no parent.
    m->moveLithologies({lithologyFindRow(m, 2)}, m->index(1, 0));
    // The old parent's part falls off the stored name, and the child's path is shortened to match.
    QCOMPARE(c.lithology(2).name(), QStringLiteral("Fino"));
    QCOMPARE(c.lithology(2).parent(), -1);
    QCOMPARE(c.lithology(3).name(), QStringLiteral("Fino:Micaceo"));
    // Onto Folhelho, which has a Fino already: stays.
    m->moveLithologies({lithologyFindRow(m, 2)}, lithologyFindRow(m, 4));
    // Folhelho's own Fino is lithology 5. Two siblings may not share a name, so the move is
    // dropped and 2 stays at the top level.
    QCOMPARE(c.lithology(2).parent(), -1);
    // Onto its own descendant: nothing.
    m->moveLithologies({lithologyFindRow(m, 2)}, lithologyFindRow(m, 3));
    // Such a move would cut the branch off from the root and close it into a ring, 2 under 3 and 3
    // under 2.
    QCOMPARE(c.lithology(2).parent(), -1);
    QCOMPARE(c.lithology(3).parent(), 2);
    // A row with its parent moves once, with the parent.
    m->moveLithologies({lithologyFindRow(m, 3), lithologyFindRow(m, 2)}, lithologyFindRow(m, 1));
    // The child stands before its parent in the list. Were both moved by themselves, Micaceo would
    // end directly under Arenito; its parent is still 2, so it only travelled along.
    QCOMPARE(c.lithology(2).name(), QStringLiteral("Arenito:Fino"));
    QCOMPARE(c.lithology(3).name(), QStringLiteral("Arenito:Fino:Micaceo"));
    QCOMPARE(c.lithology(3).parent(), 2);
    // Structural targets do nothing.
    m->moveLithologies({lithologyFindRow(m, 4)}, m->index(2, 0));
    m->moveLithologies({lithologyFindRow(m, 4)}, QModelIndex());
    // Neither the default's row nor an invalid index, as for a drop outside every row, can become
    // a parent.
    QCOMPARE(c.lithology(4).parent(), -1);
}

void TstLithologyTreeModel::removals()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    // The list mixes a child with its own parent, so 3 is already covered by removing 2, and adds
    // all three structural rows, which the call must pass over.
    m->removeLithologies({lithologyFindRow(m, 3), lithologyFindRow(m, 2), m->index(2, 0), m->index(1, 0), m->index(0, 0)});
    // Only 2 and 3 are gone. The default, the orphan and the mixture stay in the catalogue, though
    // the last two have no row in the tree.
    QCOMPARE(c.lithologyMap().keys(), (QList<int>{0, 1, 4, 5, 6, 10003}));
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->rowCount(lithologyFindRow(m, 1)), 0);
}

void TstLithologyTreeModel::mappingCells()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyMapping mapping(QStringLiteral("campo"));
    // The mapping leads from outside names and numbers to lithologies: "a" and "b" and number 10
    // to Arenito, "c" to Folhelho. Several keys may share a lithology, but a key leads to one
    // only.
    mapping.insert(QStringLiteral("a"), 1, false);
    mapping.insert(QStringLiteral("b"), 1, false);
    mapping.insert(QStringLiteral("c"), 4, false);
    mapping.insert(10, 1, false);
    c.addMapping(mapping, false);
    LithologyTreeModel *m = c.treeModel();
    // The mapping cells show the mapping chosen here; without one they cannot be edited, as
    // rolesAndFlags() checks.
    m->setMappingName(QStringLiteral("campo"));
    // Column 4 lists the names that lead to a lithology, column 5 the numbers, both joined by
    // semicolons.
    const QModelIndex names = lithologyFindRow(m, 1, QModelIndex(), 4), ids = lithologyFindRow(m, 1, QModelIndex(), 5);
    QVERIFY(m->flags(names) & Qt::ItemIsEditable);
    QCOMPARE(names.data().toString(), QStringLiteral("a;b"));
    // The order of the names carries no meaning, so the same two turned round are no change and
    // the edit returns false.
    QVERIFY(!m->setData(names, QStringLiteral("b;a")));
    // "c" already leads to Folhelho. One taken name refuses the whole entry; it is not moved over
    // from the other lithology.
    QVERIFY(!m->setData(names, QStringLiteral("a;c")));
    QCOMPARE(c.mapping(QStringLiteral("campo")).nameMap.value(QStringLiteral("c")), 4);
    // The entry replaces the lithology's whole list: blanks are trimmed and empty pieces dropped,
    // leaving "a" and "d". "b" disappears since it is no longer listed, and Folhelho's "c" is
    // untouched.
    QVERIFY(m->setData(names, QStringLiteral(" a ; d ;  ")));
    QCOMPARE(c.mapping(QStringLiteral("campo")).nameMap,
             (QMap<QString, int>{{QStringLiteral("a"), 1}, {QStringLiteral("c"), 4}, {QStringLiteral("d"), 1}}));
    // Trimming comes before the check for taken names, so a leading blank does not get "c" past
    // it.
    QVERIFY(!m->setData(names, QStringLiteral(" c")));
    // One piece that is no number refuses the lot: 12 is not taken either, and the cell still
    // reads 10.
    QVERIFY(!m->setData(ids, QStringLiteral("12;x")));
    QCOMPARE(ids.data().toString(), QStringLiteral("10"));
    QVERIFY(m->setData(ids, QStringLiteral("11;12")));
    QCOMPARE(c.mapping(QStringLiteral("campo")).idMap, (QMap<int, int>{{11, 1}, {12, 1}}));
}

void TstLithologyTreeModel::filterKeepsAncestors()
{
    LithologyManagerBase c;
    tstFill(&c);
    // Adds a match two levels below a match, with Fino between them holding no "aren" itself.
    c.addLithology(Lithology(8, 2, QStringLiteral("Arenito:Fino:Aren"), QStringLiteral("x")), true);
    c.treeModel()->rebuild();
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setShowDefaultLithology(true);
    proxy.setSourceModel(c.treeModel());
    proxy.setRowFilter(QStringLiteral("aren"));
    // Fino is shown only for the sake of its child Aren. It does not work downwards: Micaceo lies
    // under the matching Arenito and is still hidden. "Padrão" stays whatever the filter says.
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Arenito", "    Fino", "      Aren", "Padrão"}));
    proxy.setRowFilter(QStringLiteral("FOLH"));
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Folhelho", "Padrão"}));
}

void TstLithologyTreeModel::orderAndFilterOfTheShownTexts_data()
{
    QTest::addColumn<QString>("filter");
    QTest::newRow("no filter") << QString();
    QTest::newRow("lower case") << QStringLiteral("aren");
    QTest::newRow("upper case accented") << QStringLiteral("ÁR");
    QTest::newRow("cedilla") << QStringLiteral("ÇÃO");
    QTest::newRow("digits") << QStringLiteral("1");
    QTest::newRow("no match") << QStringLiteral("xyz");
    // This group holds characters whose case folding is special: the Kelvin sign folds to k, the
    // final sigma to the ordinary one, and the long s to s. A filter that compared plain
    // lower-case copies could give other rows.
    QTest::newRow("kelvin sign") << QStringLiteral("\u212A");
    QTest::newRow("final sigma") << QStringLiteral("ς");
    QTest::newRow("long s") << QStringLiteral("S");
    // This letter takes two UTF-16 units, and so does its capital in the list below; folding one
    // unit at a time would miss the pair.
    QTest::newRow("outside the basic plane") << QStringLiteral("\U00010428");
}

// The proxy's rows are those a plain proxy over the model's texts gives: the same order (by
// the shown text, case ignored) and the rows whose text, or a descendant's, holds the filter.
void TstLithologyTreeModel::orderAndFilterOfTheShownTexts()
{
    QFETCH(QString, filter);
    LithologyManagerBase c;
    tstFill(&c);
    // Many entries differ only in case, such as "arenito b" and "Arenito B", and compare equal.
    // Their order then depends on how ties are settled, which must agree with the plain proxy too.
    const QStringList leaves{"arenito", "Arenito B", "ARENITO a", "arenito b", "Ármore", "argila", "Ção", "çal",
                             "Arenito 10", "Arenito 9", "Straße", "STRASSE", "İlha", "ılha", "Zeólito", "_x",
                             "ſal", "Sal", "Σίσυφος", "σίσυφος", "ςa", "\u212Aelvin", "kelvin", "ﬃ", "ffi", "Ǆ", "ǅ",
                             "ǆ", "\U00010400x", "\U00010428x", "\U00010400"};
    // Ids start well above the fixture's, so no lithology of it is replaced.
    int id = 20;
    for (int top = 0; top < 3; ++top) {
        // Picks entries 0, 5 and 10 and adds the number: "arenito0", "argila1" and "Straße2". Each
        // gets the whole list of leaves as children.
        const QString parent = leaves.at(top * 5 % leaves.size());
        const int parentId = id++;
        c.addLithology(Lithology(parentId, -1, parent + QString::number(top), QStringLiteral("t%1").arg(top)), true);
        for (const QString &leaf : leaves) {
            const int leafId = id++;
            c.addLithology(Lithology(leafId, parentId, parent + QString::number(top) + QLatin1Char(':') + leaf,
                                     QStringLiteral("s%1").arg(leafId)),
                           true);
        }
    }
    c.treeModel()->rebuild();
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setShowDefaultLithology(true);
    proxy.setShowMixedLithology(true);
    proxy.setSourceModel(c.treeModel());
    // Typed a letter at a time over a tree a view has walked (every level mapped), rubbed out
    // and typed again: the rows end as a fresh proxy's.
    for (const QString &typed : {QStringLiteral("a"), QStringLiteral("ar"), QStringLiteral("are"), QString(),
                                 QStringLiteral("xyz"), QStringLiteral("Ç"), QStringLiteral("1")}) {
        proxy.setRowFilter(typed);
        // Reading the names walks every level, so the proxy has built its rows for the current
        // filter before the next one arrives. "xyz" still leaves the structural rows.
        QVERIFY(!tstNames(&proxy).isEmpty());
    }
    proxy.setRowFilter(filter);
    // The yardstick: Qt's own proxy only sorts here, and the filter is applied by hand below, so
    // neither half relies on the proxy under test.
    QSortFilterProxyModel plain;
    plain.setSortCaseSensitivity(Qt::CaseInsensitive);
    plain.setSourceModel(c.treeModel());
    // Sorting takes in the top level as well. The structural rows keep their places there, because
    // their Portuguese names already run in that order.
    plain.sort(0, Qt::AscendingOrder);
    // The plain proxy's order, kept to the rows under "Litologias" that hold the filter.
    std::function<bool(const QModelIndex &)> holds = [&](const QModelIndex &i) {
        // A row counts when its own text holds the filter or, failing that, when some row below it
        // does.
        if (i.data().toString().contains(filter, Qt::CaseInsensitive))
            return true;
        for (int r = 0; r < plain.rowCount(i); ++r)
            if (holds(plain.index(r, 0, i)))
                return true;
        return false;
    };
    std::function<QStringList(const QModelIndex &, const QString &)> expected = [&](const QModelIndex &parent,
                                                                                     const QString &indent) {
        QStringList out;
        for (int r = 0; r < plain.rowCount(parent); ++r) {
            const QModelIndex i = plain.index(r, 0, parent);
            // Rows without a parent are exempt from the filter, which keeps the three structural
            // rows in every result.
            if (parent.isValid() && !filter.isEmpty() && !holds(i))
                continue;
            out << indent + i.data().toString();
            out << expected(i, indent + QStringLiteral("  "));
        }
        return out;
    };
    const QStringList shown = tstNames(&proxy);
    QCOMPARE(shown, expected(QModelIndex(), QString()));
    // At least the three structural rows must be there, so two empty lists cannot pass as equal.
    QVERIFY(shown.size() >= 3);
}

// A keystroke changes which rows show, not the order of those kept: no layout change, and a
// row shown before and after keeps its index.
void TstLithologyTreeModel::keystrokesChangeOnlyTheShownRows()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setSourceModel(c.treeModel());
    proxy.setRowFilter(QStringLiteral("i"));
    // "Folhelho" holds no "i" and is here only for its Fino.
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Arenito", "    Fino", "      Micaceo", "  Folhelho",
                                            "    Fino"}));
    // A persistent index is updated as rows come and go, and turns invalid once its row is
    // removed. It therefore tells a row that was kept from one that was taken out and put back.
    const QPersistentModelIndex kept = lithologyFindRow(&proxy, 4);
    QVERIFY(kept.isValid());
    // The spies start after the first filter, so they count the later keystrokes alone.
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&proxy, &QAbstractItemModel::rowsRemoved);
    proxy.setRowFilter(QStringLiteral("fo"));
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Folhelho"}));
    QCOMPARE(layout.count(), 0);
    // Without this, a proxy that reset itself would also pass the check for no layout change; the
    // rows have to go by ordinary removal.
    QVERIFY(removed.count() > 0);
    QVERIFY(kept.isValid());
    QCOMPARE(kept.data().toString(), QStringLiteral("Folhelho"));
    proxy.setRowFilter(QStringLiteral("f"));
    // Going back to a shorter text brings both Fino rows and Arenito in again, around the Folhelho
    // that stayed.
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Arenito", "    Fino", "  Folhelho", "    Fino"}));
    QCOMPARE(layout.count(), 0);
}

// The names the proxy sorts and filters by follow every change of the catalogue: a rename in
// the tree, a lithology replaced in the catalogue without a rebuild, one added.
void TstLithologyTreeModel::filterReadsTheCurrentNames()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setSourceModel(m);
    proxy.setRowFilter(QStringLiteral("fin"));
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Arenito", "    Fino", "  Folhelho", "    Fino"}));
    // Renamed in the source model, behind the proxy's back, while "fin" is still the filter.
    QVERIFY(m->setData(lithologyFindRow(m, 2), QStringLiteral("Grosso")));
    proxy.setRowFilter(QStringLiteral("gros"));
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Arenito", "    Grosso"}));
    // Replaced in the catalogue alone: the next keystroke reads the new name.
    c.addLithology(Lithology(5, 4, QStringLiteral("Folhelho:Grossíssimo"), QStringLiteral("FG")), true);
    proxy.setRowFilter(QStringLiteral("gross"));
    // Row 5 was called Fino when the proxy last read it; a name kept from then would leave
    // Folhelho out of this list.
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Arenito", "    Grosso", "  Folhelho", "    Grossíssimo"}));
    // Added through the tree, sorted by its name among its siblings.
    m->addLithology(Lithology(9, 4, QStringLiteral("Folhelho:Cinza grosso"), QStringLiteral("FC")));
    // No new filter is set here: the row enters by the signal of the insertion, passes the
    // standing "gross" test and lands before "Grossíssimo".
    QCOMPARE(tstNames(&proxy), (QStringList{"Litologias", "  Arenito", "    Grosso", "  Folhelho", "    Cinza grosso",
                                            "    Grossíssimo"}));
}

void TstLithologyTreeModel::renameUnderTheFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<QStringList>("shown");
    // Hidden by the filter, renamed to a name it holds: the row and its parent come in.
    QTest::newRow("hidden row now matches") << "gros" << 2 << "Grosso" << false
                                            << QStringList{"Litologias", "  Arenito", "    Grosso"};
    // Shown, renamed away from the filter: the row goes, and the parent it alone kept.
    QTest::newRow("shown row no longer matches") << "mica" << 3 << "Liso" << false << QStringList{"Litologias"};
    // Arenito becomes Folhito, which also has to move behind Folhelho, and its children stay
    // hidden since none of them holds "folh".
    QTest::newRow("parent renamed to match") << "folh" << 1 << "Folhito" << false
                                             << QStringList{"Litologias", "  Folhelho", "  Folhito"};
    // The edited row vanishes from the very tree it was edited in, and Arenito with it, as Fino
    // was its only match.
    QTest::newRow("edited in the filtered tree") << "fin" << 2 << "Grosso" << true
                                                 << QStringList{"Litologias", "  Folhelho", "    Fino"};
}

// A rename while the tree is filtered is filtered at once (stale rows stayed until the next
// keystroke: "gros", Fino renamed Grosso, and only the root showed).
void TstLithologyTreeModel::renameUnderTheFilter()
{
    QFETCH(QString, filter);
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(bool, throughProxy);
    QFETCH(QStringList, shown);
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::AllColumns);
    proxy.setSourceModel(m);
    // Rows enter and leave while the rename is still being reported, so the tester checks that the
    // proxy announces them in a valid order.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setRowFilter(filter);
    if (throughProxy) {
        // An edit through the proxy needs a row that the filter shows; the hidden ones are renamed
        // through the source model below.
        const QModelIndex row = lithologyFindRow(&proxy, id);
        QVERIFY(row.isValid());
        QVERIFY(proxy.setData(row, name));
    } else {
        QVERIFY(m->setData(lithologyFindRow(m, id), name));
    }
    // Read before the filter is touched again: the rename alone must have brought the rows up to
    // date.
    QCOMPARE(tstNames(&proxy), shown);
    // The same rows as a filter typed afresh.
    proxy.setRowFilter(QString());
    proxy.setRowFilter(filter);
    QCOMPARE(tstNames(&proxy), shown);
}

void TstLithologyTreeModel::copyGivesIds()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameAndMappingColumns);
    proxy.setShowDefaultLithology(true);
    proxy.setShowMixedLithology(true);
    proxy.setSourceModel(c.treeModel());
    QString mime;
    QVariant value;
    QStringList values;
    // Each id comes as a text of its own with "@" in front, "@1" and "@4", so the joined texts can
    // be split again.
    for (int id : {1, 4}) {
        QVERIFY(proxy.internalDataType(lithologyFindRow(&proxy, id), mime, value));
        QCOMPARE(mime, QStringLiteral("application/x-qt-windows-mime;value=\"lithologyId\""));
        values << value.toString();
    }
    // As the copy joins them: the first "@" dropped; the tables that take ids read them back.
    const QString joined = values.join(QString()).mid(1);
    QCOMPARE(joined, QStringLiteral("1@4"));
    QCOMPARE(QtClipboardValues::split(joined.toUtf8()), (QStringList{"1", "4"}));
    // The default can be copied as well, with id 0. The mixture row, first in this proxy, gives
    // nothing.
    QVERIFY(proxy.internalDataType(lithologyFindRow(&proxy, 0), mime, value));
    QCOMPARE(value.toString(), QStringLiteral("@0"));
    QVERIFY(!proxy.internalDataType(proxy.index(0, 0), mime, value));
    QVERIFY(!proxy.internalDataType(lithologyFindRow(&proxy, -1), mime, value));
    QCOMPARE(LithologyTreeModel::lithologyIdMimeType(), mime);
}

void TstLithologyTreeModel::pastedRowsCarryTheParentsName()
{
    LithologyManagerBase c;
    tstFill(&c);
    Lithology::nextId(40);
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameAndStyleColumns);
    proxy.setSourceModel(c.treeModel());
    int count = 2;
    QString error;
    // Despite its name, canAddRows() adds the rows itself. The index names a row to paste beside,
    // not a parent: with Fino given, the new rows become children of Arenito.
    QVERIFY(proxy.canAddRows(nullptr, lithologyFindRow(&proxy, 2), count, error));
    QCOMPARE(c.lithology(41).name(), QStringLiteral("Arenito:Nova Litologia"));
    // Siblings need different names, so the second row gets a number at the end.
    QCOMPARE(c.lithology(42).name(), QStringLiteral("Arenito:Nova Litologia_2"));
    QCOMPARE(c.lithology(42).parent(), 1);
    QCOMPARE(c.lithology(42).color(), QColor(Qt::gray));
    QVERIFY(c.lithology(42).patternName().isEmpty());
    // Fino and the two new rows.
    QCOMPARE(c.treeModel()->rowCount(lithologyFindRow(c.treeModel(), 1)), 3);
    // A rename of a pasted row keeps the rule: the parent's name stays in front.
    QVERIFY(c.treeModel()->setData(lithologyFindRow(c.treeModel(), 41), QStringLiteral("Médio")));
    QCOMPARE(c.lithology(41).name(), QStringLiteral("Arenito:Médio"));
    // The last ordinary id is given; the one after it is refused with a message.
    Lithology::nextId(9998);
    count = 2;
    // Two rows are asked for and one id is left: 9999 is used, the next would be 10000, and the
    // call returns false. The first row remains in the catalogue all the same.
    QVERIFY(!proxy.canAddRows(nullptr, lithologyFindRow(&proxy, 2), count, error));
    // "Nova Litologia" itself is free again: the first pasted row was renamed.
    QCOMPARE(c.lithology(9999).name(), QStringLiteral("Arenito:Nova Litologia"));
    QVERIFY(!c.lithologyMap().contains(10000));
    QCOMPARE(error, QStringLiteral("Não há identificador livre para novas litologias: o limite é 9999."));
}

void TstLithologyTreeModel::pasteMessages()
{
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameAndStyleColumns);
    proxy.setSourceModel(c.treeModel());
    QString error;
    // Pasting an empty text over a name is an error with a message, whereas the model's setData()
    // takes an empty text as accepted and changes nothing.
    QVERIFY(!proxy.setDataBaseModel(lithologyFindRow(&proxy, 2), QString(), {}, error));
    QCOMPARE(error, QStringLiteral("Não é possível apagar nomes de litologias."));
    QVERIFY(!proxy.setDataBaseModel(lithologyFindRow(&proxy, 1), QStringLiteral("Folhelho"), {}, error));
    QCOMPARE(error, QStringLiteral("Não foi possível alterar o nome de uma litologia para \"Folhelho\", porque já existe uma "
                                   "litologia com o mesmo nome e pai."));
    // Column 1 is the short name, which is pasted without the checks a name goes through for its
    // siblings here.
    QVERIFY(proxy.setDataBaseModel(lithologyFindRow(&proxy, 1, QModelIndex(), 1), QStringLiteral("AR"), {}, error));
    QCOMPARE(c.lithology(1).shortname(), QStringLiteral("AR"));
    QApplication::clipboard()->clear();
    // A cleared clipboard offers no format to paste; plain text, set below, is enough for the
    // table to accept it.
    QVERIFY(!proxy.supportDataType(QApplication::clipboard(), error));
    QCOMPARE(error, QStringLiteral("A tabela não suporta nenhum dos tipos de dados da área de transferência."));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QVERIFY(proxy.supportDataType(QApplication::clipboard(), error));
}

// The catalogue's stored names are Portuguese: an English session shows the shipped ones in
// English, edits them as stored, and shows a name of the user's own as it is.
void TstLithologyTreeModel::namesShownInTheInterfaceLanguage()
{
    // A local object, so the English texts last until the end of this test and the ones after it
    // run in Portuguese again.
    EnglishSession english;
    QVERIFY(english.count() > 0);
    LithologyManagerBase c;
    tstFill(&c);
    LithologyTreeModel *m = c.treeModel();
    const QModelIndex arenito = lithologyFindRow(m, 1), fino = lithologyFindRow(m, 2), micaceo = lithologyFindRow(m, 3);
    QCOMPARE(arenito.data(Qt::DisplayRole).toString(), QStringLiteral("Sandstone"));
    QCOMPARE(fino.data(Qt::DisplayRole).toString(), QStringLiteral("Fine"));
    // This name has no translation, so it is shown as stored, even under translated parents.
    QCOMPARE(micaceo.data(Qt::DisplayRole).toString(), QStringLiteral("Micaceo"));
    // An editor opens on the stored text. Were it given "Sandstone", closing it unchanged could
    // write the English word into the catalogue.
    QCOMPARE(arenito.data(Qt::EditRole).toString(), QStringLiteral("Arenito"));
    QCOMPARE(fino.data(Qt::EditRole).toString(), QStringLiteral("Fino"));
    QCOMPARE(c.lithology(2).name(), QStringLiteral("Arenito:Fino"));
    QCOMPARE(c.lithology(2).displayName(), QStringLiteral("Sandstone:Fine"));
}

// The shipped table marks its names for translation and still stores them in Portuguese.
void TstLithologyTreeModel::shippedNamesStoredInPortuguese()
{
    EnglishSession english;
    LithologyManagerBase c;
    QString error;
    // The directory is a string macro set by the build and joined to the file name at compile
    // time. If loading fails, the loader's own message is printed.
    QVERIFY2(c.loadTable(QStringLiteral(ZORNA_CONFIG_DIR "/lithologyProperties.lua"), error), qPrintable(error));
    c.treeModel()->rebuild();
    // Two lists filled in one pass, so the same position in both belongs to the same lithology;
    // the loop at the end relies on it.
    QStringList stored, shown;
    for (const Lithology &l : c.lithologyMap()) {
        stored << l.name();
        shown << l.displayName();
    }
    QVERIFY2(stored.contains(QStringLiteral("Arenito:Fino")), qPrintable(stored.join(QLatin1Char(','))));
    QVERIFY(shown.contains(QStringLiteral("Sandstone:Fine")));
    // Every shipped name has its English.
    for (int i = 0; i < stored.size(); ++i)
        QVERIFY2(stored[i] != shown[i], qPrintable(stored[i]));
}

void TstLithologyTreeModel::filterOrderAndNamesGoByTheTextShown_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("filtered");
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<QString>("composed");
    QTest::newRow("Portuguese") << false << QStringList{"Arenito", "Calcário", "Folhelho"} << "aren"
                                << QStringList{"Arenito"} << "Arenito" << "Arenito:Meu";
    // The same three lithologies in another order: Calcário, second in Portuguese, comes first as
    // Limestone. Sorting by stored names would give Sandstone, Limestone, Shale.
    QTest::newRow("English") << true << QStringList{"Limestone", "Sandstone", "Shale"} << "sand"
                             << QStringList{"Sandstone"} << "Sandstone" << "Sandstone:Meu";
}

// Filter, order, the uniqueness of a sibling's name and a user's name under a shipped one all go
// by the text shown in the interface language, not by the stored Portuguese.
void TstLithologyTreeModel::filterOrderAndNamesGoByTheTextShown()
{
    QFETCH(bool, english);
    QFETCH(QStringList, order);
    QFETCH(QString, filter);
    QFETCH(QStringList, filtered);
    QFETCH(QString, sibling);
    QFETCH(QString, composed);
    // The session is made only for the English row, but must live to the end of the function,
    // hence a pointer here and not an object inside an if.
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    LithologyManagerBase c;
    lithologyFillCatalogue(&c);
    c.addLithology(Lithology(7, -1, QStringLiteral("Calcário"), QStringLiteral("Ca")), true);
    c.addLithology(Lithology(8, 1, QStringLiteral("Arenito:Meu"), QStringLiteral("ArM")), true);
    c.treeModel()->rebuild();
    LithologyTreeProxyModel proxy(LithologyTreeProxyModel::NameColumnOnly);
    proxy.setSourceModel(c.treeModel());
    proxy.setShowDefaultLithology(false);
    proxy.setShowMixedLithology(false);
    // With the mixture and default rows switched off, "Litologias" is the proxy's first and only
    // top row.
    const QModelIndex top = proxy.index(0, 0);
    QStringList shown;
    for (int r = 0; r < proxy.rowCount(top); ++r)
        shown << proxy.index(r, 0, top).data().toString();
    QCOMPARE(shown, order);

    proxy.setRowFilter(filter);
    // Started from "Litologias", the list leaves that row out and begins without indent. Arenito's
    // children do not hold the filter and are missing.
    QCOMPARE(tstNames(&proxy, proxy.index(0, 0)), filtered);
    proxy.setRowFilter(QString());

    // A rename to the name a sibling shows is refused, whatever the stored names.
    LithologyTreeModel *m = c.treeModel();
    // In the English row Folhelho is to be called "Sandstone". No stored name reads so, but
    // Arenito is shown that way, and two siblings would look alike.
    QVERIFY(!m->setData(lithologyFindRow(m, 4), sibling, Qt::EditRole));
    QCOMPARE(c.lithology(4).name(), QStringLiteral("Folhelho"));

    // This lithology is in no catalogue: its display name comes from its own path, the shipped
    // level translated and the user's "Meu" left as it is.
    QCOMPARE(Lithology(9, 1, QStringLiteral("Arenito:Meu")).displayName(), composed);
}

// Pixmaps and the clipboard need a running application object, which this macro creates before it
// runs the tests. The class is declared in a source file, so its moc output has to be included
// here.
QTEST_MAIN(TstLithologyTreeModel)
#include "tst_lithologyTreeModel.moc"
