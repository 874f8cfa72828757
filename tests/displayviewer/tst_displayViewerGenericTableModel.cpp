#include "displayViewerGenericTableModel.h"
#include "englishSession.h"
#include "lithologyManager.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmStyleFormatScope.h"
#include "pdmStyleUtils.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveListListener.h"
#include "tableFixture.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QLocale>
#include <QPixmap>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cfloat>
#include <memory>

Q_DECLARE_METATYPE(TableIndexKind)

namespace {

QStringList gtabWarnings;

void gtabWarningSink(const QString &, const QString &text)
{
    gtabWarnings.append(text);
}

PdmSharedNumericCurve gtabNumeric(PdmDataManager *dm, const PdmSharedCurveGroup &group, const QString &name,
                                  bool hasNa, const QVector<double> &values)
{
    auto *raw = new PdmNumericCurve(name, dm);
    if (hasNa)
        raw->setNaValue(true, -999.25);
    PdmSharedNumericCurve curve = dm->createShared<PdmNumericCurve>(raw);
    curve->loadData(nullptr);
    group->addCurve(curve, group);
    curve->dataHandle().data()->vector()->rawSetData(values);
    return curve;
}

// A group of n rows with a numeric index 1..n and no curves.
PdmSharedCurveGroup gtabBareGroup(PdmDataManager *dm, int rows)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("G"), PdmId()));
    auto *n = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    n->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex index = dm->createShared<PdmIndex>(n);
    index->loadData(nullptr);
    group->setIndex(index, group);
    group->addRows(0, rows, 0.0, QString());
    for (int row = 0; row < rows; ++row)
        n->dataVector()->replace(row, row + 1.0);
    return group;
}

QString gtabText(const QAbstractItemModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

} // namespace

class tst_DisplayViewerGenericTableModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modelTester_data();
    void modelTester();
    void headers_data();
    void headers();
    void cellTexts_data();
    void cellTexts();
    void separatorFollowsTheLocale_data();
    void separatorFollowsTheLocale();
    void cellDecorations();
    void lithologyNamesShownTranslated_data();
    void lithologyNamesShownTranslated();
    void flags();
    void workUnits();
    void depthCurves_data();
    void depthCurves();
    void cellsFollowTheirStyles_data();
    void cellsFollowTheirStyles();
    void editsOfTheCopy_data();
    void editsOfTheCopy();
    void refusedEntry();
    void checks_data();
    void checks();
    void addRowsAt();
    void keptCountsAndColumnsFollowTheCopy();
    void commitScope();
    void failedCommitKeepsEdition();
    void cancelDropsCommands();
    void externalChanges();
    void externalChangesDuringEdition();
    void commitOverACurveAddedMeanwhile();
    void scriptedCellsAfterAddedRows();

private:
    DisplayViewerGenericTableModel *makeModel(const PdmSharedCurveGroup &group);

    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_litho;
    std::unique_ptr<QTableView> m_view;
    PdmSharedSemantic m_lithoSemantic;
};

void tst_DisplayViewerGenericTableModel::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    DisplayViewerGenericTableModel::setWarningSink(gtabWarningSink);
}

void tst_DisplayViewerGenericTableModel::init()
{
    m_dm.reset(new PdmDataManager());
    m_litho.reset(new LithologyManager(m_dm.get()));
    m_litho->setLithologies(tableFixtureLithologies());
    m_lithoSemantic = tableFixtureLithologySemantic(m_dm.get());
    m_view.reset(new QTableView());
    gtabWarnings.clear();
}

void tst_DisplayViewerGenericTableModel::cleanup()
{
    m_view.reset();
    PdmuUndoManager::destroyInstance();
    m_lithoSemantic.reset();
    m_litho.reset();
    m_dm.reset();
}

DisplayViewerGenericTableModel *tst_DisplayViewerGenericTableModel::makeModel(const PdmSharedCurveGroup &group)
{
    auto *model = new DisplayViewerGenericTableModel(group, PdmSharedProject(), m_dm.get(), m_litho.get(), m_view.get());
    if (!model->init(QStringLiteral("DISPLAY7"), nullptr)) {
        delete model;
        return nullptr;
    }
    return model;
}

void tst_DisplayViewerGenericTableModel::modelTester_data()
{
    QTest::addColumn<TableIndexKind>("kind");
    QTest::addColumn<int>("indexColumns");
    QTest::newRow("numeric") << TableNumeric << 1;
    QTest::newRow("interval") << TableInterval << 2;
    QTest::newRow("sequential") << TableSequential << 0;
}

// Browsing, edits, added and removed rows, an external change and disabling, all under the
// tester; the copy shows the source's four curves (M as three columns).
void tst_DisplayViewerGenericTableModel::modelTester()
{
    QFETCH(TableIndexKind, kind);
    QFETCH(int, indexColumns);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), kind, 6, m_lithoSemantic);
    QVERIFY(group);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(model->columnCount(), indexColumns + 6);
    // The kept counts are the table's only: a cell has no rows or columns under it.
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    QCOMPARE(model->columnCount(model->index(0, 0)), 0);
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            for (int role : {0, 1, 2, 3, 6, 7, 8, 32})
                model->data(model->index(r, c), role);

    model->setEditable(true);
    const int gr = indexColumns; // curves in name order: GR, LITO, M (3), TXT
    QVERIFY(model->setData(model->index(1, gr), QStringLiteral("42")));
    QCOMPARE(gtabText(*model, 1, gr), QStringLiteral("42.0000"));
    model->addRowsAt(2, 3);
    QCOMPARE(model->rowCount(), 9);
    QCOMPARE(gtabText(*model, 2, gr), QString());
    QMetaObject::invokeMethod(model.get(), "removeRows", Q_ARG(QModelIndex, QModelIndex()), Q_ARG(int, 2), Q_ARG(int, 4));
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(gtabText(*model, 1, gr), QStringLiteral("42.0000"));
    // The source is untouched by the edits.
    QCOMPARE(group->curve(QStringLiteral("GR")).staticCast<PdmNumericCurve>()->value(1), 20.0);

    model->setEditable(false);
    model->reloadCopy();
    group->curve(QStringLiteral("GR")).staticCast<PdmNumericCurve>()->replace(0, 7.5);
    QCOMPARE(gtabText(*model, 0, gr), QStringLiteral("7.5000"));
    QCOMPARE(model->columnCount(), indexColumns + 6);

    QSignalSpy disabled(model.get(), &DisplayViewerGenericTableModel::modelDisabled);
    QMetaObject::invokeMethod(model.get(), "removeGroup", Q_ARG(PdmCurveGroupHandle, PdmCurveGroupHandle(group)));
    QCOMPARE(disabled.count(), 1);
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 0);
    group->curve(QStringLiteral("GR")).staticCast<PdmNumericCurve>()->replace(0, 8.5);
    QCOMPARE(model->columnCount(), 0);
}

void tst_DisplayViewerGenericTableModel::headers_data()
{
    QTest::addColumn<TableIndexKind>("kind");
    QTest::addColumn<QString>("indexWorkUnit");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("title");
    QTest::newRow("interval top") << TableInterval << QString() << 0 << QStringLiteral("DEPT - Inicial \n (m)");
    QTest::newRow("interval base") << TableInterval << QString() << 1 << QStringLiteral("DEPT - Final \n (m)");
    QTest::newRow("numeric in ft") << TableNumeric << QStringLiteral("ft") << 0 << QStringLiteral("DEPT \n (ft)");
    QTest::newRow("unconvertible unit") << TableNumeric << QStringLiteral("s") << 0 << QStringLiteral("DEPT \n (m)");
    QTest::newRow("numeric curve") << TableNumeric << QString() << 1 << QStringLiteral("GR \n (m)");
    QTest::newRow("named dimension") << TableNumeric << QString() << 3 << QStringLiteral("M \n curta \n (ohm.m)");
    QTest::newRow("unnamed dimension") << TableNumeric << QString() << 4 << QStringLiteral("M \n 1 \n (ohm.m)");
    QTest::newRow("text curve") << TableNumeric << QString() << 6 << QStringLiteral("TXT");
}

void tst_DisplayViewerGenericTableModel::headers()
{
    QFETCH(TableIndexKind, kind);
    QFETCH(QString, indexWorkUnit);
    QFETCH(int, section);
    QFETCH(QString, title);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), kind, 4, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    if (!indexWorkUnit.isEmpty())
        model->setIndexWorkUnit(Unit(indexWorkUnit));
    QCOMPARE(model->headerData(section, Qt::Horizontal).toString(), title);
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
}

void tst_DisplayViewerGenericTableModel::cellTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");
    QTest::newRow("default decimals") << 3.14159 << -1 << false << QStringLiteral("3.1416");
    QTest::newRow("two decimals") << 3.14159 << 2 << false << QStringLiteral("3.14");
    QTest::newRow("full precision") << 2.0 / 3.0 << -1 << true << QStringLiteral("0.66666666666667");
}

void tst_DisplayViewerGenericTableModel::cellTexts()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(bool, full);
    QFETCH(QString, text);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    group->curve(QStringLiteral("GR")).staticCast<PdmNumericCurve>()->replace(0, value);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    if (digits >= 0)
        model->curveStyle(model->curveAt(0))->setIntAttribute(PdmStyle::DimensionDigits, digits, PdmStyle::ContextLevel);
    PdmStyleUtils::FormatScope scope(full, 0);
    QCOMPARE(gtabText(*model, 0, 1), text);
    // The editor opens with every digit and leaves the user's precision as it was.
    QCOMPARE(gtabText(*model, 0, 1, Qt::EditRole), QString::number(value, 'g', 14));
    QCOMPARE(PdmStyleUtils::fullPrecision(), full);
}

void tst_DisplayViewerGenericTableModel::lithologyNamesShownTranslated_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Portuguese") << false << "Folhelho";
    QTest::newRow("English") << true << "Shale";
}

// A shipped lithology's name is shown in the interface language, in the cell and its tip; a user's
// own name shows as typed.
void tst_DisplayViewerGenericTableModel::lithologyNamesShownTranslated()
{
    QFETCH(bool, english);
    QFETCH(QString, shown);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    QCOMPARE(gtabText(*model, 0, 2), shown);
    QCOMPARE(gtabText(*model, 0, 2, Qt::ToolTipRole), shown);
    QCOMPARE(gtabText(*model, 1, 2), QStringLiteral("Arenito"));
}

void tst_DisplayViewerGenericTableModel::cellDecorations()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    auto lito = group->curve(QStringLiteral("LITO")).staticCast<PdmNumericCurve>();
    lito->replace(0, 12.7);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    // Lithology code 12.7 is code 12: the name after the last ":", the tool tip and a swatch.
    QCOMPARE(gtabText(*model, 0, 2), QStringLiteral("Arenito"));
    QCOMPARE(gtabText(*model, 0, 2, Qt::ToolTipRole), QStringLiteral("Clástica:Arenito"));
    QCOMPARE(model->data(model->index(0, 2), Qt::DecorationRole).value<QPixmap>().size(), QSize(20, 15));
    QCOMPARE(model->data(model->index(0, 2), Qt::UserRole).toDouble(), 12.7);
    QVERIFY(!model->data(model->index(0, 1), Qt::DecorationRole).isValid());
    // A code written through the user role is one command on the copy.
    QVERIFY(model->setData(model->index(1, 2), 7, Qt::UserRole));
    QCOMPARE(gtabText(*model, 1, 2), QStringLiteral("Calcário"));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    QVERIFY(!model->setData(model->index(1, 1), 7, Qt::UserRole));
    // Backgrounds: index light cyan, valid transparent, invalid (row 2 of GR) dotted reddish.
    auto ground = [&](int row, int column) {
        return model->data(model->index(row, column), Qt::BackgroundRole).value<QBrush>().textureImage().pixelColor(0, 0);
    };
    QCOMPARE(ground(0, 0), QColor(QStringLiteral("#ccffff")));
    QCOMPARE(ground(0, 1).alpha(), 0);
    const QImage invalid = model->data(model->index(2, 1), Qt::BackgroundRole).value<QBrush>().textureImage();
    bool reddish = false;
    for (int x = 0; x < invalid.width(); ++x)
        for (int y = 0; y < invalid.height(); ++y)
            reddish = reddish || invalid.pixelColor(x, y) == QColor(255, 127, 127);
    QVERIFY(reddish);
    QCOMPARE(model->data(model->index(0, 6), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(model->data(model->index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
}

void tst_DisplayViewerGenericTableModel::flags()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    auto *raw = new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId());
    raw->setScript(QStringLiteral("return 1"));
    PdmSharedCurve scripted = m_dm->createShared<PdmCurve>(raw);
    QVERIFY(group->addCurve(scripted, group));
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    const int s = 1 + 5; // DEPT, GR, LITO, M x3, then S before TXT
    QCOMPARE(model->headerData(s, Qt::Horizontal).toString(), QStringLiteral("S"));
    for (int c = 0; c < model->columnCount(); ++c)
        QVERIFY(!(model->flags(model->index(0, c)) & Qt::ItemIsEditable));
    model->setEditable(true);
    for (int c = 0; c < model->columnCount(); ++c) {
        const Qt::ItemFlags f = model->flags(model->index(0, c));
        if (c == s)
            QCOMPARE(f, Qt::ItemFlags(Qt::ItemIsEnabled));
        else
            QVERIFY(f & Qt::ItemIsEditable);
    }
}

// A curve shown in another unit reads and writes in that unit; the copy keeps its own unit.
void tst_DisplayViewerGenericTableModel::separatorFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("text");
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    QTest::newRow("Brazilian locale") << pt << char(0) << true << "3,1416";
    QTest::newRow("Brazilian locale, no reset") << pt << char(0) << false << "3,1416";
    QTest::newRow("American locale") << QLocale(QLocale::English, QLocale::UnitedStates) << char(0) << true << "3.1416";
    QTest::newRow("point set for a copy") << pt << '.' << true << "3.1416";
    QTest::newRow("point set for a copy, no reset") << pt << '.' << false << "3.1416";
    QTest::newRow("comma set for an export") << QLocale::c() << ',' << true << "3,1416";
}

// The locale's separator is kept between cells, and follows every change of the default locale,
// with or without a reset of the model in between.
void tst_DisplayViewerGenericTableModel::separatorFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QFETCH(bool, reset);
    QFETCH(QString, text);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    group->curve(QStringLiteral("GR")).staticCast<PdmNumericCurve>()->replace(0, 3.14159);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    QCOMPARE(gtabText(*model, 0, 1), QStringLiteral("3.1416"));
    QLocale::setDefault(locale);
    if (reset)
        model->setCurveWorkUnit(0, Unit(QStringLiteral("m")));
    QString shown;
    {
        PdmStyleUtils::FormatScope scope(false, separator);
        shown = gtabText(*model, 0, 1);
    }
    QLocale::setDefault(QLocale::c());
    QCOMPARE(shown, text);
    // Back in the C locale, without a reset.
    QCOMPARE(gtabText(*model, 0, 1), QStringLiteral("3.1416"));
}

void tst_DisplayViewerGenericTableModel::workUnits()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    Unit storage, work, semantic;
    QVERIFY(model->curveUnits(0, storage, work, semantic));
    QCOMPARE(storage.symbol(), QStringLiteral("m"));
    QVERIFY(!model->curveUnits(5, storage, work, semantic)); // the text curve has no unit
    model->setCurveWorkUnit(0, Unit(QStringLiteral("ft")));
    QVERIFY(model->curveUnits(0, storage, work, semantic));
    QCOMPARE(work.symbol(), QStringLiteral("ft"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("GR \n (ft)"));
    QCOMPARE(gtabText(*model, 0, 1), QStringLiteral("32.8084"));
    model->setEditable(true);
    QVERIFY(model->setData(model->index(1, 1), QStringLiteral("3.28084")));
    auto copy = model->curveAt(0).staticCast<PdmNumericCurve>();
    QVERIFY(qAbs(copy->value(1) - 1.0) < 1e-6);
    // The source's own unit and values are those of before.
    QCOMPARE(group->curve(QStringLiteral("GR")).staticCast<PdmNumericCurve>()->value(1), 20.0);
    QVERIFY(model->indexUnits(storage, work, semantic));
    QCOMPARE(storage.symbol(), QStringLiteral("m"));
}

void tst_DisplayViewerGenericTableModel::depthCurves_data()
{
    QTest::addColumn<int>("wellKind"); // 0 none, 1 the group's well, 2 named by "wellid"
    QTest::addColumn<QString>("shown");
    QTest::newRow("group's well") << 1 << QStringLiteral("35.0000");
    QTest::newRow("well named by the curve") << 2 << QStringLiteral("35.0000");
    QTest::newRow("no well") << 0 << QStringLiteral("10.0000");
}

// A depth curve shown from the rotary table is shifted by the well's offset from sea level.
void tst_DisplayViewerGenericTableModel::depthCurves()
{
    QFETCH(int, wellKind);
    QFETCH(QString, shown);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    PdmSharedWell well = m_dm->createShared(new PdmWell(QStringLiteral("P-1"), PdmId()));
    well->setRotaryTable(25.0, Unit(QStringLiteral("m")));
    well->setBathymetry(100.0, Unit(QStringLiteral("m")));
    PdmSharedCurve gr = group->curve(QStringLiteral("GR"));
    const PdmSharedSemantic depth =
        m_dm->createShared(new PdmSemantic(QStringLiteral("Profundidade"), 0, depthTag(), false, false, 0, PdmId()));
    gr->setSemantic(depth);
    if (wellKind == 1)
        group->setWell(well);
    if (wellKind == 2)
        gr->addObjectAttribute(QStringLiteral("wellid"), QString::number(well->id().value()));
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    QCOMPARE(gtabText(*model, 0, 1), QStringLiteral("10.0000"));
    model->setWorkDatum(PdmDepthVisualizationMode::RotaryTable, false);
    QCOMPARE(model->curveWorkDatum(model->curveAt(0)).datum(), int(PdmDepthVisualizationMode::RotaryTable));
    QCOMPARE(gtabText(*model, 0, 1), shown);
    // Curves that hold no depths keep their values.
    QCOMPARE(gtabText(*model, 0, 3), QStringLiteral("100.0000"));
}

void tst_DisplayViewerGenericTableModel::cellsFollowTheirStyles_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("digits"); // the decimals shown after the change; -1: text given
    QTest::addColumn<QString>("after");
    QTest::newRow("curve decimals set on its style") << 0 << 1 << 2 << QString();
    QTest::newRow("curve decimals set on the copy curve") << 1 << 1 << 1 << QString();
    QTest::newRow("work unit set on the style") << 2 << 1 << -1 << QStringLiteral("65.6168");
    QTest::newRow("the copy curve's own unit") << 3 << 1 << -1 << QStringLiteral("20.0000");
    QTest::newRow("index decimals set on the copy index") << 4 << 0 << 1 << QString();
    QTest::newRow("second dimension's decimals") << 5 << 4 << 2 << QString();
    QTest::newRow("depth reference set on the style") << 6 << 1 << -1 << QStringLiteral("45.0000");
    QTest::newRow("decimals set on the curve's semantic") << 7 << 1 << 3 << QString();
    // Without a data manager the styles follow nothing: every cell reads them again.
    QTest::newRow("no data manager, decimals set on the semantic") << 17 << 1 << 3 << QString();
    QTest::newRow("no data manager, the copy curve's own unit") << 13 << 1 << -1 << QStringLiteral("20.0000");
}

// A cell shows what its style resolves at the time it is read, also after a change that does
// not reset the model: of the style, of the copy object or of its unit.
void tst_DisplayViewerGenericTableModel::cellsFollowTheirStyles()
{
    QFETCH(int, change);
    QFETCH(int, column);
    QFETCH(int, digits);
    QFETCH(QString, after);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    PdmSharedWell well = m_dm->createShared(new PdmWell(QStringLiteral("P-1"), PdmId()));
    well->setRotaryTable(25.0, Unit(QStringLiteral("m")));
    well->setBathymetry(100.0, Unit(QStringLiteral("m")));
    group->setWell(well);
    const PdmSharedSemantic depth =
        m_dm->createShared(new PdmSemantic(QStringLiteral("Profundidade"), 0, depthTag(), false, false, 0, PdmId()));
    const PdmSharedSemantic gamma =
        m_dm->createShared(new PdmSemantic(QStringLiteral("Raios gama"), 0, QStringLiteral("gammaray"), false, false, 0,
                                           PdmId()));
    QVERIFY(m_dm->semanticManager()->addSemantic(gamma));
    if (change == 6)
        group->curve(QStringLiteral("GR"))->setSemantic(depth);
    if (change % 10 == 7)
        group->curve(QStringLiteral("GR"))->setSemantic(gamma);
    std::unique_ptr<DisplayViewerGenericTableModel> model;
    if (change > 10) {
        change -= 10;
        model.reset(new DisplayViewerGenericTableModel(group, PdmSharedProject(), nullptr, m_litho.get(), m_view.get()));
        QVERIFY(model->init(QStringLiteral("DISPLAY7"), nullptr));
    } else {
        model.reset(makeModel(group));
    }
    QVERIFY(model);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    const QString before = gtabText(*model, 1, column);
    QCOMPARE(gtabText(*model, 1, column), before);
    QVERIFY(!before.isEmpty());
    const PdmSharedCurve copy = model->curveAt(column - 1);
    switch (change) {
    case 0:
        model->curveStyle(copy)->setIntAttribute(PdmStyle::DimensionDigits, 2, PdmStyle::ContextLevel);
        break;
    case 1:
        copy->addObjectAttribute(PdmStyle::attributeName(PdmStyle::DimensionDigits, 0), 1);
        break;
    case 2:
        model->curveStyle(copy)->setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextLevel);
        break;
    case 3:
        copy.staticCast<PdmNumericCurve>()->setUnit(Unit(QStringLiteral("ft")));
        break;
    case 4:
        model->copiedGroup()->index()->addObjectAttribute(PdmStyle::attributeName(PdmStyle::DimensionDigits, 0), 1);
        break;
    case 5:
        model->curveStyle(copy)->setIntAttribute(PdmStyle::DimensionDigits, 1, 2, PdmStyle::ContextLevel);
        break;
    case 6:
        model->curveStyle(copy)->setIntAttribute(PdmStyle::WorkDatum, PdmDepthVisualizationMode::RotaryTable,
                                                 PdmStyle::ContextLevel);
        break;
    default:
        gamma->addObjectAttribute(PdmStyle::attributeName(PdmStyle::DimensionDigits, 0), 3);
        break;
    }
    QCOMPARE(resets.count(), 0);
    QCOMPARE(gtabText(*model, 1, column), digits >= 0 ? QString::number(before.toDouble(), 'f', digits) : after);
    // The neighbours keep what they showed.
    if (column != 1)
        QCOMPARE(gtabText(*model, 1, 1), QStringLiteral("20.0000"));
}

void tst_DisplayViewerGenericTableModel::editsOfTheCopy_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("index") << 0 << QStringLiteral("1000,25") << QStringLiteral("1000.2500")
                           << QStringLiteral("Alteração da profundidade de um marcador.");
    QTest::newRow("numeric curve") << 1 << QStringLiteral("12.5") << QStringLiteral("12.5000") << QString();
    QTest::newRow("cleared curve cell") << 1 << QString() << QString() << QString();
    QTest::newRow("second dimension") << 4 << QStringLiteral("3") << QStringLiteral("3.0000") << QString();
    QTest::newRow("text trimmed") << 6 << QStringLiteral("  abc ") << QStringLiteral("abc") << QString();
}

// One typed cell is one tag-2 command on the copy; undo gives back the copy's old text.
void tst_DisplayViewerGenericTableModel::editsOfTheCopy()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, undoText);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    const QString before = gtabText(*model, 1, column);
    QVERIFY(!model->setData(model->index(1, column), gtabText(*model, 1, column, Qt::EditRole)));
    QVERIFY(model->setData(model->index(1, column), typed));
    QCOMPARE(gtabText(*model, 1, column), shown);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    const auto *cmd = dynamic_cast<const PdmuUndoCommand *>(stack->command(0));
    QVERIFY(cmd);
    QCOMPARE(cmd->tag(), 2);
    if (!undoText.isEmpty()) {
        QCOMPARE(cmd->text(), QStringLiteral("- ") + undoText);
        QCOMPARE(cmd->childCount(), 3);
    }
    stack->undo();
    QCOMPARE(gtabText(*model, 1, column), before);
}

void tst_DisplayViewerGenericTableModel::refusedEntry()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    QSignalSpy refused(model.get(), &DisplayViewerGenericTableModel::editRefused);
    for (int column : {0, 1, 4}) {
        const QString before = gtabText(*model, 0, column);
        QVERIFY(!model->setData(model->index(0, column), QStringLiteral("abc")));
        QCOMPARE(gtabText(*model, 0, column), before);
    }
    QCOMPARE(refused.count(), 3);
    QCOMPARE(refused.first().first().toString(), QStringLiteral("O valor \"abc\" não é um número."));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

void tst_DisplayViewerGenericTableModel::checks_data()
{
    QTest::addColumn<QVector<double>>("index");
    QTest::addColumn<bool>("intervalCase");
    QTest::addColumn<int>("emptyRow");
    QTest::addColumn<QString>("message");
    const QVector<double> ordered{1, 2, 2, 3};
    QTest::newRow("repeated depths pass") << ordered << false << -1 << QString();
    QTest::newRow("decrease") << QVector<double>{1, 3, 2} << false << -1 << QStringLiteral("Índice desordenado.");
    QTest::newRow("unfilled cell") << ordered << false << 2
                                   << QStringLiteral("A curva GR contém células que não foram preenchidas (linha 3).");
    QTest::newRow("top above base") << ordered << true << -1
                                    << QStringLiteral("Os valores iniciais do índice devem ser menores que os finais.");
    QTest::newRow("later dimension unfilled") << ordered << false << -2
                                              << QStringLiteral("A curva M contém células que não foram preenchidas (linha 2).");
}

void tst_DisplayViewerGenericTableModel::checks()
{
    QFETCH(QVector<double>, index);
    QFETCH(bool, intervalCase);
    QFETCH(int, emptyRow);
    QFETCH(QString, message);
    PdmSharedCurveGroup group;
    if (intervalCase) {
        group = tableFixtureGroup(m_dm.get(), TableInterval, 4, m_lithoSemantic);
        auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data());
        interval->topVector()->replace(1, 1010.0);
    } else {
        group = gtabBareGroup(m_dm.get(), index.size());
        for (int row = 0; row < index.size(); ++row)
            qobject_cast<PdmNumericIndex *>(group->index().data())->dataVector()->replace(row, index.at(row));
        gtabNumeric(m_dm.get(), group, QStringLiteral("GR"), false, QVector<double>(index.size(), 5.0));
        auto *m = new PdmMultipleNumericCurve(2, QStringLiteral("M"), m_dm.get());
        m->setNaValue(0, true, -999.25);
        PdmSharedCurve multiple = m_dm->createShared<PdmCurve>(m);
        multiple->loadData(nullptr);
        group->addCurve(multiple, group);
        for (int d = 0; d < 2; ++d)
            m->dataHandle(d).data()->vector()->rawSetData(QVector<double>(index.size(), 1.0));
    }
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    if (emptyRow >= 0)
        QVERIFY(model->setData(model->index(emptyRow, 1), QString()));
    if (emptyRow == -2) // dimension 1 of M, which has no NA value (dimension 0 has one)
        QVERIFY(model->setData(model->index(1, 3), QString()));
    QSignalSpy errors(model.get(), &DisplayViewerGenericTableModel::validateError);
    QString text = QStringLiteral("earlier text ");
    const bool valid = model->validate(text);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(valid, message.isEmpty());
    if (message.isEmpty())
        return;
    QVERIFY2(text.endsWith(message), qPrintable(text));
    if (intervalCase)
        QCOMPARE(text, message);
    // A failed save writes nothing into the source and keeps the edition's commands.
    const int commands = PdmuUndoManager::instance()->undoStack()->count();
    model->save();
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), commands);
}

void tst_DisplayViewerGenericTableModel::addRowsAt()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 6, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    model->addRowsAt(4, 1);
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(gtabText(*model, 4, 0), QString());
    QCOMPARE(gtabText(*model, 5, 0), QStringLiteral("1002.0000"));
    QCOMPARE(group->index()->numValues(), 6);
}

// The counts and what each column reads are kept between cells: they follow rows added and
// taken back, curves added to and taken from the group, and a copy curve given other values.
void tst_DisplayViewerGenericTableModel::keptCountsAndColumnsFollowTheCopy()
{
    PdmSharedCurveGroup group = gtabBareGroup(m_dm.get(), 5);
    gtabNumeric(m_dm.get(), group, QStringLiteral("A"), true, {1, 2, -999.25, 4, 5});
    gtabNumeric(m_dm.get(), group, QStringLiteral("B"), false, {10, 20, 30, 40, 50});
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    QCOMPARE(gtabText(*model, 1, 1), QStringLiteral("2.0000"));
    QCOMPARE(gtabText(*model, 2, 1), QString());
    QCOMPARE(gtabText(*model, 4, 2), QStringLiteral("50.0000"));
    QCOMPARE(model->rowCount(), 5);
    // Rows added by an edit and taken back by its undo.
    model->setEditable(true);
    model->addRowsAt(0, 2);
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(gtabText(*model, 6, 2), QStringLiteral("50.0000"));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(model->rowCount(), model->copiedGroup()->index()->numValues());
    QCOMPARE(gtabText(*model, model->rowCount() - 1, 2), QStringLiteral("50.0000"));
    model->setEditable(false);
    // A curve added to the source group and taken out again.
    const PdmSharedNumericCurve added = m_dm->createShared<PdmNumericCurve>(new PdmNumericCurve(QStringLiteral("C"), m_dm.get()));
    added->loadData(nullptr);
    added->dataHandle().data()->vector()->rawSetData({7, 8, 9, 10, 11});
    group->addCurve(added, group);
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(gtabText(*model, 0, 3), QStringLiteral("7.0000"));
    QCOMPARE(gtabText(*model, 0, 2), QStringLiteral("10.0000"));
    group->removeCurveObject(added);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(gtabText(*model, 0, 2), QStringLiteral("10.0000"));
    // The copy curve given new values in a carrier of its own.
    auto copy = model->copiedGroup()->curve(QStringLiteral("B")).staticCast<PdmNumericCurve>();
    copy->setData(PdmNumericDataHandle(PdmSharedNumericData(new PdmNumericData({5, 4, 3, 2, 1}, false, 0.0))));
    QCOMPARE(gtabText(*model, 0, 2), QStringLiteral("5.0000"));
}

// Five curves, one cell edited: the commit holds one data command and touches no NA setting;
// undo and redo are exact.
void tst_DisplayViewerGenericTableModel::commitScope()
{
    PdmSharedCurveGroup group = gtabBareGroup(m_dm.get(), 5);
    QList<PdmSharedNumericCurve> list;
    for (int i = 0; i < 5; ++i)
        list.append(gtabNumeric(m_dm.get(), group, QStringLiteral("C%1").arg(i), i >= 2, {1, 2, 3, 4, 5}));
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    QVERIFY(model->setData(model->index(3, 1 + 2), QStringLiteral("40")));
    model->setEditable(false);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QSignalSpy errors(model.get(), &DisplayViewerGenericTableModel::validateError);
    model->save();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QString());
    QCOMPARE(stack->count(), 1);
    const auto *macro = dynamic_cast<const PdmuUndoCommand *>(stack->command(0));
    QVERIFY(macro);
    QCOMPARE(macro->text(), QStringLiteral("- Edição de grupo de curvas via visualizador tabular."));
    QCOMPARE(macro->tag(), 0);
    QCOMPARE(macro->childCount(), 3);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(list.at(i)->hasNa(), i >= 2);
        QCOMPARE(list.at(i)->value(3), i == 2 ? 40.0 : 4.0);
    }
    stack->undo();
    QCOMPARE(list.at(2)->value(3), 4.0);
    QCOMPARE(list.at(2)->naValue(), -999.25);
    stack->redo();
    QCOMPARE(list.at(2)->value(3), 40.0);
    QVERIFY(list.at(2)->hasNa());
    QVERIFY(!list.at(0)->hasNa());
    // Saving again without changes pushes nothing.
    model->save();
    QCOMPARE(stack->count(), 1);
}

void tst_DisplayViewerGenericTableModel::failedCommitKeepsEdition()
{
    PdmSharedCurveGroup group = gtabBareGroup(m_dm.get(), 3);
    PdmSharedNumericCurve curve = gtabNumeric(m_dm.get(), group, QStringLiteral("C"), true, {1, 2, 3});
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("9")));
    // The source's values can no longer be read: nothing is built, the edition stays.
    curve->setData(PdmNumericDataHandle(PdmId(4242), nullptr));
    model->setEditable(false);
    QSignalSpy errors(model.get(), &DisplayViewerGenericTableModel::validateError);
    model->save();
    QVERIFY(model->isEditable());
    QCOMPARE(errors.count(), 2);
    QVERIFY(!errors.last().first().toString().isEmpty());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(dynamic_cast<const PdmuUndoCommand *>(stack->command(0))->tag(), 2);
    QCOMPARE(gtabText(*model, 0, 1), QStringLiteral("9.0000"));
}

void tst_DisplayViewerGenericTableModel::cancelDropsCommands()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    const QVariant firstHeaders = model->headerData(3, Qt::Horizontal);
    model->setEditable(true);
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("5")));
    model->addRowsAt(0, 2);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 2);
    model->setEditable(false);
    model->reloadCopy();
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(gtabText(*model, 0, 1), QStringLiteral("10.0000"));
    QCOMPARE(model->headerData(3, Qt::Horizontal), firstHeaders);
    QCOMPARE(model->sourceCurves().size(), 6);
    QCOMPARE(model->sourceCurves().at(3), group->curve(QStringLiteral("M")));
}

// Changes of the source while browsing rebuild the copy in place, and the listeners keep
// their size however many come.
void tst_DisplayViewerGenericTableModel::externalChanges()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto m = group->curve(QStringLiteral("M")).staticCast<PdmMultipleNumericCurve>();
    const int sourceEntries = model->sourceListener()->count();
    const int copyEntries = model->copyListener()->count();
    for (int i = 0; i < 1000; ++i) {
        m->setCurrentDimension(1);
        m->replace(0, i);
    }
    QCOMPARE(model->sourceListener()->count(), sourceEntries);
    QCOMPARE(model->copyListener()->count(), copyEntries);
    QCOMPARE(gtabText(*model, 0, 4), QStringLiteral("999.0000"));
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("M \n 1 \n (ohm.m)"));
    QCOMPARE(model->sourceCurves().at(3), PdmSharedCurve(m));
    qobject_cast<PdmNumericIndex *>(group->index().data())->dataVector()->replace(0, 999.0);
    QCOMPARE(gtabText(*model, 0, 0), QStringLiteral("999.0000"));
    QCOMPARE(model->copyListener()->count(), copyEntries);

    PdmSharedCurve added = gtabNumeric(m_dm.get(), group, QStringLiteral("ZZ"), true, {1, 2, 3, 4});
    QCOMPARE(model->columnCount(), 8);
    QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QStringLiteral("ZZ"));
    group->removeCurveObject(added);
    QCOMPARE(model->columnCount(), 7);
    QCOMPARE(model->sourceListener()->count(), sourceEntries);
}

void tst_DisplayViewerGenericTableModel::externalChangesDuringEdition()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    auto gr = group->curve(QStringLiteral("GR"));
    gr->setName(QStringLiteral("GR2"));
    QCOMPARE(gtabWarnings.size(), 1);
    QCOMPARE(gtabWarnings.first(), QStringLiteral("A curva GR2 foi alterada, os dados apresentados podem estar desatualizados."));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("GR \n (m)"));
    gtabNumeric(m_dm.get(), group, QStringLiteral("ZZ"), true, {1, 2, 3, 4});
    QVERIFY(gtabWarnings.contains(QStringLiteral(
        "Foi adicionada uma nova curva ao grupo de curvas, os dados apresentados podem estar desatualizados.")));
    QCOMPARE(model->columnCount(), 7);
}

// Rows removed in the copy while a curve joined the source: the commit would give the index and
// the copied curves 2 rows and leave the new curve with 4. It is refused whole, naming the
// curve; the source keeps its rows and the edition stays open.
void tst_DisplayViewerGenericTableModel::commitOverACurveAddedMeanwhile()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    model->setEditable(true);
    gtabNumeric(m_dm.get(), group, QStringLiteral("ZZ"), true, {1, 2, 3, 4});
    QMetaObject::invokeMethod(model.get(), "removeRows", Q_ARG(QModelIndex, QModelIndex()), Q_ARG(int, 0), Q_ARG(int, 1));
    QCOMPARE(model->rowCount(), 2);
    model->setEditable(false);
    const int commands = PdmuUndoManager::instance()->undoStack()->count();
    QSignalSpy errors(model.get(), &DisplayViewerGenericTableModel::validateError);
    model->save();
    QVERIFY2(group->rowMismatch().isEmpty(), qPrintable(group->rowMismatch()));
    QCOMPARE(group->index()->numValues(), 4);
    QVERIFY(model->isEditable());
    QVERIFY(!errors.isEmpty());
    QVERIFY2(errors.last().first().toString().contains(QStringLiteral("ZZ")),
             qPrintable(errors.last().first().toString()));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), commands);
}

// Every cell of a copy with a scripted curve and ten added rows reads safely (run under
// AddressSanitizer too).
void tst_DisplayViewerGenericTableModel::scriptedCellsAfterAddedRows()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    const PdmSharedAttributeGroup attributes(new PdmAttributeGroup(QStringLiteral("attrs"), PdmId(103)));
    const PdmSharedAttribute k(new PdmAttribute(QStringLiteral("K"), QVariant(1.5), Unit(), PdmId(104)));
    attributes->addAttribute(k);
    group->setAttributeGroup(PdmAttributeGroupHandle(attributes));
    auto *raw = new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId(105));
    PdmSharedCurve scripted(raw);
    raw->setScript(QStringLiteral("K*2"));
    PdmScriptSymbolMap symbols;
    symbols.insert(QStringLiteral("K"), PdmScriptSymbol{PdmId(104), Unit()});
    raw->setSymbols(symbols);
    QVERIFY(group->addCurve(scripted, group));
    // A script over another curve of the group: GR * 2.
    auto *rawG = new PdmScriptedNumericCurve(QStringLiteral("SG"), PdmId(106));
    PdmSharedCurve overCurve(rawG);
    rawG->setScript(QStringLiteral("G*2"));
    PdmScriptSymbolMap curveSymbols;
    curveSymbols.insert(QStringLiteral("G"), PdmScriptSymbol{group->curve(QStringLiteral("GR"))->id(), Unit()});
    rawG->setSymbols(curveSymbols);
    QVERIFY(group->addCurve(overCurve, group));
    QString error;
    QVERIFY2(scripted->loadData(&error), qPrintable(error));
    std::unique_ptr<DisplayViewerGenericTableModel> model(makeModel(group));
    QVERIFY(model);
    const int s = 6;
    QCOMPARE(gtabText(*model, 0, s), QStringLiteral("3.0000"));
    QCOMPARE(model->headerData(s + 1, Qt::Horizontal).toString(), QStringLiteral("SG"));
    // A script over curves shows the source's values: the copy's curves have no identities
    // of their own for its inputs to name.
    for (int r : {0, 1, 3})
        QCOMPARE(gtabText(*model, r, s + 1), QString::number(20.0 * (r + 1), 'f', 4));
    model->setEditable(true);
    model->addRowsAt(4, 10);
    QCOMPARE(model->rowCount(), 14);
    QCOMPARE(model->columnCount(), 9);
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            for (int role : {0, 1, 2, 3, 7, 8, 32})
                model->data(model->index(r, c), role);
    // The script is computed again over the longer copy, in the curve's own evaluation.
    for (int r = 0; r < model->rowCount(); ++r)
        QCOMPARE(gtabText(*model, r, s), QStringLiteral("3.0000"));
}

QTEST_MAIN(tst_DisplayViewerGenericTableModel)
#include "tst_displayViewerGenericTableModel.moc"
