// The two report models of a Multi-1D model: three 1-D models, one with two layers swapped and
// one lacking a layer; cell texts, missing cells, conflicts, check modes, orders, rebuilds, and
// models whose tables or columns are missing.
#include "bmMultiReportFixture.h"
#include "contextTranslator.h"

#include "displayViewerModelingStatsReportModel.h"
#include "displayViewerModelingStratiReportModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using Strati = DisplayViewerModelingStratiReportModel;
using Stats = DisplayViewerModelingStatsReportModel;

namespace {

// The row of a layer's block plus a kind.
int tstRowOf(const Strati &model, const QString &layer, int kind)
{
    // The name row opens each block, so stepping by kBlockRows compares names alone. With the
    // layers in age order, Meio opens the second block at row 6, and its lithology (kind 5) is row
    // 11.
    for (int row = 0; row < model.rowCount(); row += Strati::kBlockRows) {
        if (model.index(row, 0).data().toString() == layer)
            return row + kind;
    }
    // The kind is not added here, so an unknown layer gives row -1 for any kind, and index() then
    // returns an invalid index.
    return -1;
}

// Columns are looked up by header text because their positions follow the member list, which some
// tests change.
int tstColumnOf(const QAbstractItemModel &model, const QString &name)
{
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() == name)
            return c;
    }
    return -1;
}

// A cell counts as dotted when its brush has a texture tile holding at least one gray pixel and at
// least one pixel of the paper colour. A tile of one flat colour fails, since it can supply just
// one of the two.
bool tstIsDotted(const QVariant &background, QRgb paper)
{
    const QBrush brush = background.value<QBrush>();
    const QImage tile = brush.texture().toImage();
    // A plain colour converts to a brush without a texture, so its tile is null and the cell is
    // not dotted.
    if (tile.isNull())
        return false;
    bool gray = false;
    bool plain = false;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            gray = gray || QColor(tile.pixel(x, y)) == QColor(Qt::gray);
            // The mask drops the alpha byte, so the colours match whether or not the tile's format
            // stores opacity.
            plain = plain || (tile.pixel(x, y) & 0xffffff) == (paper & 0xffffff);
        }
    }
    return gray && plain;
}

} // namespace

// Each test builds its own report models over a fresh fixture and compares cells, signals and
// selections. The blocks are six rows per layer in the stratigraphy report and seven rows per
// table type in the statistics report, and the row arithmetic in the tests rests on those sizes.
class TstReportModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stratiLayout();
    void stratiCells_data();
    void stratiCells();
    void lithologyShownInTheInterfaceLanguage_data();
    void lithologyShownInTheInterfaceLanguage();
    void lithologyDecoration();
    void missingLayerIsDotted();
    void conflictsAreRed();
    void checkModes_data();
    void checkModes();
    void checkEdits();
    void orderModes();
    void rebuildTriggers_data();
    void rebuildTriggers();
    void renameFollows();
    void missingPieces_data();
    void missingPieces();
    void statsLayout();
    void statsCells();
    void statsChecks();
    void modelTester();

private:
    std::unique_ptr<BmTstMultiReport> m_p;
};

// Qt Test calls this before each test function and again before each data row, so a test may
// rename groups, remove curves or shorten the member list without touching the next one.
void TstReportModels::init()
{
    m_p = std::make_unique<BmTstMultiReport>();
    m_p->buildThree();
}

// Runs after the test function has returned. The report models are locals of that function, so
// they are gone before the project and catalogue they point to.
void TstReportModels::cleanup()
{
    m_p.reset();
}

void TstReportModels::stratiLayout()
{
    Strati model(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    // Three layers of six rows each: the name, then thickness, period, element, style and
    // lithology.
    QCOMPARE(model.rowCount(), 18);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.modelNames(), (QStringList{"Poço A", "Poço B", "Poço C"}));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Poço C"));
    const QStringList titles{"Espessura", "Período de deposição", "Sistema petrolífero", "Estilo", "Litologia"};
    // The remainder gives the kind, and titles starts at kind 1. Row 8, for instance, has 8 % 6 =
    // 2 and takes titles[1], the deposition period. Name rows have no title.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant title = model.headerData(row, Qt::Vertical);
        if (row % 6 == 0)
            QVERIFY(!title.isValid());
        else
            QCOMPARE(title.toString(), titles.at(row % 6 - 1));
    }
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Kinds run from 0 to 5, so 6 is the first value past the end and must give a null string.
    QVERIFY(Strati::getLayerInfoTitle(6).isNull());
    QCOMPARE(Strati::getLayerInfoTitle(0), QStringLiteral("Nome"));
    // The base row of every model is no layer.
    QCOMPARE(tstRowOf(model, QStringLiteral("Base"), 0), -1);
}

// The kind column is the offset inside a layer's block: 0 name, 1 thickness, 2 period, 3 element,
// 4 style, 5 lithology.
void TstReportModels::stratiCells_data()
{
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("text");
    // Poço C has no Meio layer, yet its column still shows the name, because the name row belongs
    // to the layer and not to one model.
    QTest::newRow("name") << "Meio" << "Poço C" << 0 << QVariant(QStringLiteral("Meio"));
    QTest::newRow("thickness") << "Topo" << "Poço B" << 1 << QVariant(QStringLiteral("100 m"));
    // The same layer is 100 m thick in Poço B and 180 m here, so the thickness has to come from
    // the column's own model.
    QTest::newRow("thickness swapped") << "Topo" << "Poço A" << 1 << QVariant(QStringLiteral("180 m"));
    // A present layer whose thickness cannot be given reads as a question mark. That is a valid
    // text, unlike the invalid value of a missing cell.
    QTest::newRow("last row") << "arenito" << "Poço C" << 1 << QVariant(QStringLiteral("?"));
    QTest::newRow("period") << "Meio" << "Poço B" << 2
                            << QVariant(QStringLiteral("de 20 Myr a 10 Myr"));
    QTest::newRow("element") << "Meio" << "Poço A" << 3 << QVariant(QStringLiteral("Rocha Geradora"));
    // The expected value is an invalid QVariant, not an empty string: the style cell has no
    // display text, and its stored string is read through Qt::UserRole.
    QTest::newRow("style drawn by the delegate") << "Topo" << "Poço B" << 4 << QVariant();
    QTest::newRow("mixed lithology") << "Topo" << "Poço B" << 5 << QVariant(QStringLiteral("Litologia misturada"));
    QTest::newRow("catalogue lithology") << "Meio" << "Poço B" << 5 << QVariant(QStringLiteral("Arn"));
}

void TstReportModels::stratiCells()
{
    QFETCH(QString, layer);
    QFETCH(QString, model);
    QFETCH(int, kind);
    QFETCH(QVariant, text);
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    const QModelIndex index = report.index(tstRowOf(report, layer, kind), tstColumnOf(report, model));
    // Must come before the data check. A mistyped layer or model gives an invalid index whose data
    // is also invalid, which would pass for the style row's expected value.
    QVERIFY(index.isValid());
    // Comparing variants instead of strings keeps an invalid value apart from an empty text.
    QCOMPARE(index.data(), text);
    // Just the name row carries a check box; it stands for the whole block.
    QCOMPARE(report.flags(index).testFlag(Qt::ItemIsUserCheckable), kind == 0);
    QVERIFY(!(report.flags(index) & Qt::ItemIsEditable));
}

// A short name takes precedence and is shown untranslated; with an empty one the full name is
// translated. The "EN " of the second row marks a text that went through the translator.
void TstReportModels::lithologyShownInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short name as typed") << QString::fromUtf8("Clásticas:Arenito") << "Arn" << "Arn";
    QTest::newRow("name in the interface language") << "Folhelho" << "" << "EN Folhelho";
    // Translated whole, then cut to its leaf: the translations hold whole names ("Arenito:Fino").
    QTest::newRow("name under a parent") << QString::fromUtf8("Clásticas:Arenito") << "" << "Arenito";
}

// The catalogue keeps the lithology's Portuguese name; the report shows it in the interface
// language.
void TstReportModels::lithologyShownInTheInterfaceLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QFETCH(QString, shown);
    // Meio of Poço B refers to lithology 5, so the entry put under that id decides what the cell
    // read below shows.
    m_p->catalogue.addLithology(Lithology(5, -1, name, shortName, QStringLiteral("redPattern"), Qt::yellow), true);
    ContextTranslator english("luaContext");
    // Installed before the cell is read. The text is copied out while the translator is active.
    QVERIFY(QCoreApplication::installTranslator(&english));
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    const QString text =
        report.index(tstRowOf(report, QStringLiteral("Meio"), 5), tstColumnOf(report, QStringLiteral("Poço B")))
            .data()
            .toString();
    // Taken off ahead of the comparisons, because a failing QCOMPARE leaves the function at once.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(text, shown);
    // Translation happens on the way to the screen, so the catalogue entry must keep the name it
    // was given.
    QCOMPARE(m_p->catalogue.lithology(5).name(), name);
}

void TstReportModels::lithologyDecoration()
{
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    const int column = tstColumnOf(report, QStringLiteral("Poço B"));
    const QPixmap mixed = report.index(tstRowOf(report, "Topo", 5), column).data(Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(mixed.size(), QSize(20, 15));
    // Compared as images, pixel by pixel, since a mixed lithology has a fixed icon and no pattern
    // of its own.
    QCOMPARE(mixed.toImage(), Lithology::mixLithologyIcon(QSize(20, 15)).toImage());
    const QImage swatch =
        report.index(tstRowOf(report, "Meio", 5), column).data(Qt::DecorationRole).value<QPixmap>().toImage();
    QCOMPARE(swatch.size(), QSize(20, 15));
    // Opposite corners of the 20 by 15 swatch are black, which shows that the frame lies inside
    // the requested size. The pixel at (8, 7) lies in the interior and has the pattern's colour.
    QCOMPARE(QColor(swatch.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(swatch.pixel(19, 14)), QColor(Qt::black));
    QCOMPARE(QColor(swatch.pixel(8, 7)), QColor(Qt::red));
    // The style text reaches the delegate as it is stored.
    QCOMPARE(report.index(tstRowOf(report, "Topo", 4), column).data(Qt::UserRole).toString(), bmTstRedStyle());
}

// Meio is absent from Poço C, so kinds 1 to 5 of that block have neither text nor decoration in
// its column, and a dotted white background instead.
void TstReportModels::missingLayerIsDotted()
{
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    const int column = tstColumnOf(report, QStringLiteral("Poço C"));
    for (int kind = 1; kind < 6; ++kind) {
        const QModelIndex index = report.index(tstRowOf(report, "Meio", kind), column);
        QVERIFY(!index.data().isValid());
        QVERIFY(!index.data(Qt::DecorationRole).isValid());
        QVERIFY(tstIsDotted(index.data(Qt::BackgroundRole), qRgb(255, 255, 255)));
    }
    const QModelIndex name = report.index(tstRowOf(report, "Meio", 0), column);
    // The name cell keeps the ordinary name colour even where the model lacks the layer, so the
    // block's heading looks the same across the columns.
    QCOMPARE(name.data(Qt::BackgroundRole).value<QColor>(), QColor(224, 238, 255));
    // A present cell has no background of its own.
    QVERIFY(!report.index(tstRowOf(report, "Meio", 1), 0).data(Qt::BackgroundRole).isValid());
}

// Poço A holds Topo and Meio in the opposite order to the other models, so these two conflict with
// each other, while arenito agrees everywhere.
void TstReportModels::conflictsAreRed()
{
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    // The three cells are taken from three different columns, because a conflict belongs to the
    // layer and shows in whichever model's column is asked.
    const QModelIndex topo = report.index(tstRowOf(report, "Topo", 0), 0);
    const QModelIndex meio = report.index(tstRowOf(report, "Meio", 0), 1);
    const QModelIndex arenito = report.index(tstRowOf(report, "arenito", 0), 2);
    QCOMPARE(topo.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(meio.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!arenito.data(Qt::ForegroundRole).isValid());
    // The tooltip names the asked layer first and its partner second, so the two conflicting
    // layers have mirrored texts.
    QCOMPARE(topo.data(Qt::ToolTipRole).toString(),
             QStringLiteral("- \"Topo\" e \"Meio\" não aparecem na mesma ordem para todos os modelos."));
    QCOMPARE(meio.data(Qt::ToolTipRole).toString(),
             QStringLiteral("- \"Meio\" e \"Topo\" não aparecem na mesma ordem para todos os modelos."));
    QVERIFY(!arenito.data(Qt::ToolTipRole).isValid());
    // The thickness row right below the red name stays uncoloured: the mark is limited to the name
    // row.
    QVERIFY(!report.index(topo.row() + 1, 0).data(Qt::ForegroundRole).isValid());
    // Seeded with a leftover entry to prove that layerHasCycle empties the set even when it finds
    // no conflict.
    QSet<QString> partners{"stale"};
    QVERIFY(!report.layerHasCycle(QStringLiteral("arenito"), &partners));
    QVERIFY(partners.isEmpty());
}

// A complete layer is one that all three models have. Meio is missing from Poço C, so it is the
// one incomplete layer.
void TstReportModels::checkModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("checked");
    // Rows by age: Topo, Meio, arenito.
    QTest::newRow("all") << int(SelectModeAction::ShowAllLayers) << QStringList{"Topo", "Meio", "arenito"};
    QTest::newRow("complete") << int(SelectModeAction::ShowCompleteLayers) << QStringList{"Topo", "arenito"};
    QTest::newRow("incomplete") << int(SelectModeAction::ShowIncompleteLayers) << QStringList{"Meio"};
    QTest::newRow("none") << int(SelectModeAction::HideAllLayers) << QStringList();
    // Custom selection picks nothing by itself. It leaves the list that the test set beforehand,
    // which is arenito.
    QTest::newRow("custom keeps") << int(SelectModeAction::CustomSelection) << QStringList{"arenito"};
}

void TstReportModels::checkModes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, checked);
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    // The starting selection differs from the expected result of the other four modes, so a mode
    // that did nothing would fail there.
    report.setLayersChecked(QStringList{"arenito"});
    // The spies are created after the first selection, so they count the signals of the mode
    // change alone.
    QSignalSpy before(&report, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy after(&report, &QAbstractItemModel::layoutChanged);
    report.setLayersChecked(SelectModeAction::Mode(mode));
    // One pair of layout signals is expected in each mode, custom selection included, even though
    // its list stays the same.
    QCOMPARE(before.size(), 1);
    QCOMPARE(after.size(), 1);
    QCOMPARE(report.layersChecked(), checked);
    // Walks all rows, not just the name rows. The layer's name is found under key 0 of the first
    // model's data whichever row of the block is asked, and the six rows must agree with it.
    for (int row = 0; row < report.rowCount(); ++row)
        QCOMPARE(report.rowIsChecked(row), checked.contains(report.layerDataAtRow(row).first().value(0).toString()));
}

void TstReportModels::checkEdits()
{
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    QSignalSpy toggled(&report, &Strati::layerCheckChanged);
    QSignalSpy changed(&report, &QAbstractItemModel::dataChanged);
    const QModelIndex meio = report.index(tstRowOf(report, "Meio", 0), 2);
    // Two refused edits: the wrong role on a name cell, and the right role on the thickness row
    // below it. Neither may announce a changed layer.
    QVERIFY(!report.setData(meio, 0, Qt::EditRole));
    QVERIFY(!report.setData(report.index(meio.row() + 1, 2), 0, Qt::CheckStateRole));
    QCOMPARE(toggled.size(), 0);
    // The click lands in the column of Poço C, which lacks Meio, so a layer can be switched off
    // from any column that shows its name.
    QVERIFY(report.setData(meio, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(changed.size(), 1);
    // dataChanged starts at the edited cell, while the rest of the block is checked by asking the
    // model again.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), meio);
    QCOMPARE(report.layersChecked(), (QStringList{"Topo", "arenito"}));
    // The whole block follows, in every column.
    QCOMPARE(report.index(meio.row(), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!report.rowIsChecked(meio.row() + 3));
}

void TstReportModels::orderModes()
{
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    // Reads the first cell of each six-row block, which gives the layer names in their present
    // order.
    const auto names = [&report] {
        QStringList out;
        for (int row = 0; row < report.rowCount(); row += 6)
            out << report.index(row, 0).data().toString();
        return out;
    };
    QCOMPARE(names(), (QStringList{"Topo", "Meio", "arenito"}));
    QSignalSpy after(&report, &QAbstractItemModel::layoutChanged);
    // Mode 0 sorts by name and mode 1 by age. The report starts in age order, as the comparison
    // above shows.
    report.setOrderMode(0);
    QCOMPARE(after.size(), 1);
    // Code-unit order: upper case first.
    QCOMPARE(names(), (QStringList{"Meio", "Topo", "arenito"}));
    // Going back to mode 1 must restore the age order from the data, as the name order says
    // nothing about it.
    report.setOrderMode(1);
    QCOMPARE(names(), (QStringList{"Topo", "Meio", "arenito"}));
}

void TstReportModels::rebuildTriggers_data()
{
    QTest::addColumn<bool>("leftProject");
    QTest::newRow("member left the Multi-1D model") << false;
    // The project no longer lists the model, whose table still lives.
    QTest::newRow("model left the project") << true;
}

// Two kinds of change are told apart: a new member list is applied later, through the event loop,
// and a changed index of a member table is applied at once.
void TstReportModels::rebuildTriggers()
{
    QFETCH(bool, leftProject);
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    Stats stats(m_p->project, QStringLiteral("Multi"), {1, 2, 3});
    QSignalSpy resets(&report, &QAbstractItemModel::modelReset);
    if (leftProject)
        m_p->project->addObjectAttribute(QStringLiteral("Modeling::ModelNames"), QStringLiteral("Poço B;Poço C"));
    QVERIFY(bmiSetModelNamesOf(m_p->project, QStringLiteral("Multi"), {QStringLiteral("Poço B")}));
    // The member list is taken once control is back in the event loop.
    QCOMPARE(report.columnCount(), 3);
    QCOMPARE(stats.columnCount(), 3);
    QTRY_COMPARE(report.columnCount(), 1);
    QTRY_COMPARE(stats.columnCount(), 1);
    // One reset in both data rows, although the second row changes the project's list as well as
    // the member list.
    QCOMPARE(resets.size(), 1);
    // A change of a member's index rebuilds at once.
    const PdmSharedCurveGroup strati = bmiModelGroup(m_p->project, QStringLiteral("Poço B"), BmiStratigraphy);
    // setData belongs to the numeric index class, so the shared base pointer has to be cast first.
    auto *index = qobject_cast<PdmNumericIndex *>(strati->index().data());
    // Poço B is now column 0. Topo lies between the first two depths, so its thickness becomes 50
    // - 0 = 50 m.
    index->setData(QVector<double>{0, 50, 250, 400});
    QCOMPARE(resets.size(), 2);
    QCOMPARE(report.index(tstRowOf(report, "Topo", 1), 0).data().toString(), QStringLiteral("50 m"));
    // A model that left the list no longer rebuilds the report.
    const PdmSharedCurveGroup gone = bmiModelGroup(m_p->project, QStringLiteral("Poço A"), BmiStratigraphy);
    qobject_cast<PdmNumericIndex *>(gone->index().data())->setData(QVector<double>{0, 1, 2, 3});
    // The count stays at two, which shows that the connection to the table of Poço A was dropped
    // when it left the list.
    QCOMPARE(resets.size(), 2);
    // Every rebuild checks every layer again.
    report.setLayersChecked(SelectModeAction::HideAllLayers);
    index->setData(QVector<double>{0, 60, 250, 400});
    // All layers were hidden just before the index changed, so three checked layers can come from
    // the rebuild alone.
    QCOMPARE(report.layersChecked().size(), 3);
}

void TstReportModels::renameFollows()
{
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    Stats stats(m_p->project, QStringLiteral("Multi"), {4, 5});
    // The model's name is the part after the prefix "Modeling::Multi1DModel::". Both reports pick
    // up the new one from the project, with no call from the test.
    QVERIFY(m_p->project->renameObjectAttributeGroup(QStringLiteral("Modeling::Multi1DModel::Multi"),
                                                     QStringLiteral("Modeling::Multi1DModel::Novo nome")));
    QCOMPARE(report.multiModelName(), QStringLiteral("Novo nome"));
    QCOMPARE(stats.multiModelName(), QStringLiteral("Novo nome"));
    // Another group's rename is not the report's.
    report.modelNameChanged(QStringLiteral("Modeling::Multi1DModel::Outro"), QStringLiteral("Modeling::Multi1DModel::X"));
    QCOMPARE(report.multiModelName(), QStringLiteral("Novo nome"));
    // The members are read again under the new name. Finding all three shows that the report uses
    // it for lookups as well as for display.
    report.rebuildModel();
    QCOMPARE(report.columnCount(), 3);
}

// Each row names the curve to remove and the kind of row that then goes missing. Without the name
// curve no layer of that model can be recognised, so even its thickness is missing. An empty curve
// name selects the case of a member that does not exist.
void TstReportModels::missingPieces_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<int>("kind");
    QTest::newRow("no element") << "Element" << 3;
    QTest::newRow("no style") << "Style" << 4;
    QTest::newRow("no lithology") << "Lithology" << 5;
    QTest::newRow("no period") << "Deposition Age End" << 2;
    QTest::newRow("no names") << "Name" << 1;
    QTest::newRow("no group") << "" << 1;
}

// Pieces a model lacks show as missing cells of that model; the others stay.
void TstReportModels::missingPieces()
{
    QFETCH(QString, curve);
    QFETCH(int, kind);
    const PdmSharedCurveGroup strati = bmiModelGroup(m_p->project, QStringLiteral("Poço B"), BmiStratigraphy);
    if (curve.isEmpty()) {
        // The member list names a model that does not exist.
        QVERIFY(bmiSetModelNamesOf(m_p->project, QStringLiteral("Multi"),
                                   {QStringLiteral("Poço A"), QStringLiteral("Poço C"), QStringLiteral("Poço B"),
                                    QStringLiteral("Fantasma")}));
    } else {
        // The curve is taken out before the reports are built, so this tests building from an
        // incomplete table, not reacting to a removal.
        QVERIFY(strati->removeCurveObject(strati->curve(curve), &m_p->dm));
    }
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    Stats stats(m_p->project, QStringLiteral("Multi"), {1, 2, 3});
    // Built over the incomplete report, so Qt's own consistency checks run on the missing cells
    // too.
    QAbstractItemModelTester tester(&report, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int column = tstColumnOf(report, curve.isEmpty() ? QStringLiteral("Fantasma") : QStringLiteral("Poço B"));
    QVERIFY(column >= 0);
    // arenito exists in all three real models, so a missing cell here can come from the removed
    // piece or the absent model alone.
    const QModelIndex cell = report.index(tstRowOf(report, "arenito", kind), column);
    QVERIFY(cell.isValid());
    QVERIFY(!cell.data().isValid());
    QVERIFY(tstIsDotted(cell.data(Qt::BackgroundRole), qRgb(255, 255, 255)));
    // Poço A is untouched and must keep its value, so a gap in one model does not spread to its
    // neighbours.
    QCOMPARE(report.index(tstRowOf(report, "arenito", 1), tstColumnOf(report, "Poço A")).data().toString(),
             QStringLiteral("150 m"));
    // Reads the background of each statistics cell with no expected value: the point is that
    // painting gets through for a model without tables.
    for (int row = 0; row < stats.rowCount(); ++row) {
        for (int c = 0; c < stats.columnCount(); ++c)
            stats.index(row, c).data(Qt::BackgroundRole);
    }
}

void TstReportModels::statsLayout()
{
    Stats stats(m_p->project, QStringLiteral("Multi"), {1, 2, 3});
    // Three table types of seven rows each: the name and six statistics.
    QCOMPARE(stats.rowCount(), 21);
    QCOMPARE(stats.columnCount(), 3);
    const QStringList titles{"Paleobatimetria", "Fluxo térmico", "Temperatura na superfície"};
    const QList<QColor> nameBack{QColor(196, 215, 155), QColor(177, 160, 199), QColor(146, 205, 220)};
    const QList<QColor> nameFore{Qt::black, Qt::white, Qt::black};
    // The name rows are 0, 7 and 14. They are read in column 1, as the type's name is shown in
    // each model's column.
    for (int block = 0; block < 3; ++block) {
        const QModelIndex name = stats.index(block * 7, 1);
        QCOMPARE(name.data().toString(), titles.at(block));
        QCOMPARE(name.data(Qt::BackgroundRole).value<QColor>(), nameBack.at(block));
        QCOMPARE(name.data(Qt::ForegroundRole).value<QColor>(), nameFore.at(block));
        QCOMPARE(name.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!stats.headerData(block * 7, Qt::Vertical).isValid());
    }
    const QStringList statTitles{"Num. pontos total da curva", "Valor mínimo", "Valor máximo", "Média",
                                 "Índice superior", "Índice inferior"};
    // Offset 7 reads the titles from the second block, showing that they repeat in each block and
    // do not depend on the table type.
    for (int kind = 1; kind < 7; ++kind)
        QCOMPARE(stats.headerData(7 + kind, Qt::Vertical).toString(), statTitles.at(kind - 1));
    Stats calibration(m_p->project, QStringLiteral("Multi"), {4, 5});
    // Two types give 2 x 7 = 14 rows, and row 7 is the name of the second one.
    QCOMPARE(calibration.rowCount(), 14);
    QCOMPARE(calibration.index(7, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(83, 141, 213));
    Stats nobody(m_p->project, QStringLiteral("Sem modelo"), {1, 2, 3});
    // An unknown Multi-1D model gives an empty report, with neither rows nor columns, even though
    // table types were asked for.
    QCOMPARE(nobody.rowCount(), 0);
    QCOMPARE(nobody.columnCount(), 0);
}

void TstReportModels::statsCells()
{
    // Three points with values 100, 250 and 400 give a mean of 750 / 3 = 250, and the last index
    // value is 20.
    m_p->setTable(QStringLiteral("Poço A"), BmiPaleoBathymetry, {0, 10, 20}, {100, 250, 400});
    // A table whose first curve by name is text has no statistics.
    const PdmSharedCurveGroup heatFlow = bmiModelGroup(m_p->project, QStringLiteral("Poço B"), BmiHeatFlow);
    // The name is chosen to sort ahead of the table's own curves, so this text curve is the one
    // the statistics look at.
    auto *text = new PdmTextCurve(QStringLiteral("AAA"), &m_p->dm);
    const PdmSharedCurve textCurve = m_p->dm.createShared<PdmCurve>(text);
    textCurve->loadData(nullptr);
    QVERIFY(heatFlow->addCurve(textCurve, heatFlow));
    Stats stats(m_p->project, QStringLiteral("Multi"), {1, 2, 3});
    const int a = tstColumnOf(stats, QStringLiteral("Poço A"));
    const int b = tstColumnOf(stats, QStringLiteral("Poço B"));
    QCOMPARE(stats.index(1, a).data().toString(), QStringLiteral("3"));
    // Just the start of the text is compared, so decimals or a unit after the number do not
    // matter.
    QVERIFY(stats.index(2, a).data().toString().startsWith(QStringLiteral("100")));
    QVERIFY(stats.index(3, a).data().toString().startsWith(QStringLiteral("400")));
    QVERIFY(stats.index(4, a).data().toString().startsWith(QStringLiteral("250")));
    QVERIFY(stats.index(6, a).data().toString().startsWith(QStringLiteral("20")));
    // A statistic with a text has the plain light colour, an empty one the dotted pattern.
    const QBrush plain = stats.index(2, a).data(Qt::BackgroundRole).value<QBrush>();
    QCOMPARE(plain.style(), Qt::SolidPattern);
    QCOMPARE(plain.color(), QColor(235, 241, 222));
    QCOMPARE(stats.index(2, a).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // Heat flow is the second block, so its six statistics are rows 8 to 13. They stay empty,
    // dotted over that block's light colour.
    for (int kind = 1; kind < 7; ++kind) {
        QVERIFY(stats.index(7 + kind, b).data().toString().isEmpty());
        QVERIFY(tstIsDotted(stats.index(7 + kind, b).data(Qt::BackgroundRole), qRgb(228, 223, 236)));
    }
}

void TstReportModels::statsChecks()
{
    Stats stats(m_p->project, QStringLiteral("Multi"), {1, 2, 3});
    // The list holds table types, not row numbers. Type 2 is the second block, rows 7 to 13, so
    // row 3 of the first block is unchecked.
    stats.setGroupTypesChecked({2});
    QCOMPARE(stats.groupTypesChecked(), QList<int>{2});
    QVERIFY(!stats.rowIsChecked(3));
    QVERIFY(stats.rowIsChecked(7));
    QSignalSpy before(&stats, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy after(&stats, &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(&stats, &QAbstractItemModel::dataChanged);
    // Row 8 is a statistic, which has no check box, so the edit is refused. Row 7 is the name and
    // accepts it from any column; the value 0 is Qt::Unchecked.
    QVERIFY(!stats.setData(stats.index(8, 0), 0, Qt::CheckStateRole));
    QVERIFY(stats.setData(stats.index(7, 2), 0, Qt::CheckStateRole));
    // The refused edit adds nothing to the counts: one accepted edit gives one layout pair and one
    // dataChanged.
    QCOMPARE(before.size(), 1);
    QCOMPARE(after.size(), 1);
    QCOMPARE(changed.size(), 1);
    QVERIFY(stats.groupTypesChecked().isEmpty());
    QVERIFY(stats.flags(stats.index(7, 0)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!stats.flags(stats.index(8, 0)).testFlag(Qt::ItemIsUserCheckable));
}

void TstReportModels::modelTester()
{
    Strati report(m_p->project, &m_p->catalogue, QStringLiteral("Multi"), 1);
    Stats stats(m_p->project, QStringLiteral("Multi"), {1, 2, 3});
    // The testers check the models when they are attached and again on each signal, and report
    // violations as test failures. They have to exist before the changes below.
    QAbstractItemModelTester testStrati(&report, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester testStats(&stats, QAbstractItemModelTester::FailureReportingMode::QtTest);
    report.setOrderMode(0);
    report.setLayersChecked(SelectModeAction::ShowIncompleteLayers);
    stats.setGroupTypesChecked({1});
    // Ends with a reset that also removes columns. Waiting for it keeps the testers alive while
    // the deferred rebuild runs.
    QVERIFY(bmiSetModelNamesOf(m_p->project, QStringLiteral("Multi"), {QStringLiteral("Poço A")}));
    QTRY_COMPARE(report.columnCount(), 1);
    QTRY_COMPARE(stats.columnCount(), 1);
}

// Supplies the application object that QPixmap and the event loop need. The moc file is included
// below because the test class is declared in this source file.
QTEST_MAIN(TstReportModels)
#include "tst_displayViewerModelingReportModels.moc"
