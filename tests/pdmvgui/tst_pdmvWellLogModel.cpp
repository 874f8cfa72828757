// The curves a log fill may use: which curves of a well are listed and how, the none row, the
// lookups by curve and by row, and the filter through which the fill dialog's lists show them.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmvWellLogModel.h"
#include "unit.h"

#include <QAbstractItemModelTester>

#include <QTest>

// Builds PdmvWellLogModel over a synthetic well and compares its rows, texts and lookups with
// values known from how that well was made. init rebuilds the well before each test function and
// each data row, so a test may change m_well freely and then build its model. Setting a none text
// puts an extra row at 0 and shifts the curves down by one, which the expected row numbers in the
// later tests count in. The last two tests put PdmvLogFillConfigDlgModelFilter on top of the model
// and sort through it.
class TstPdmvWellLogModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsOfTheWell();
    void unitWrittenForNoUnitIsBlank();
    void noneRow();
    void spacing_data();
    void spacing();
    void lookups();
    void modelTester();
    void filterHidesSemanticAndKeepsNoneFirst();

private:
    // Reads the display text of column c from top to bottom, in the order the model has now.
    // Taking the abstract base lets it serve both the log model and the sorted filter.
    QStringList column(const QAbstractItemModel &model, int c) const
    {
        QStringList texts;
        for (int r = 0; r < model.rowCount(); ++r)
            texts << model.data(model.index(r, c)).toString();
        return texts;
    }

    PdmvTstWell m_well;
};

// Runs once, before the other tests. A failed check here makes Qt Test skip them, so missing units
// are reported once with their error text.
void TstPdmvWellLogModel::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmvWellLogModel::init()
{
    PdmvTstWellOptions options;
    // Depths start at 1000.0 and step by 0.5, so the 20th row lies at 1000 + 19 * 0.5 = 1009.5,
    // the final depth that rowsOfTheWell expects.
    options.rows = 20;
    options.top = 1000.0;
    options.step = 0.5;
    m_well = pdmvTstMakeWell(options);
    m_well.index->setSpacing(0.5);
}

// "NONE", as files write it for a curve without unit, reads as no unit; a real unit stays.
void TstPdmvWellLogModel::unitWrittenForNoUnitIsBlank()
{
    // Set before the model is built, so the result does not depend on whether the model reads
    // units when constructed or when asked.
    m_well.gr->setUnit(Unit(QStringLiteral("NONE")));
    const PdmvWellLogModel logs(m_well.well);
    QCOMPARE(logs.data(logs.index(0, 0)).toString(), QStringLiteral("GR"));
    QCOMPARE(logs.data(logs.index(0, 3)).toString(), QString());
    QCOMPARE(logs.data(logs.index(3, 3)).toString(), QStringLiteral("ohm.m"));
}

// Numeric curves and each dimension of a multiple one, of numeric-indexed groups; scripted and
// text curves and the groups of basin models are left out.
void TstPdmvWellLogModel::rowsOfTheWell()
{
    auto text = pdmvTstShared(&m_well, new PdmTextCurve(QStringLiteral("LITO"), m_well.dm.get()));
    m_well.group->addCurve(text, m_well.group);
    PdmvTstWell model = pdmvTstMakeWell(PdmvTstWellOptions{10, 0.0, 1.0, false, false});
    // This attribute sets the second group apart from the well's own. Were it ignored, that
    // group's GR would turn up as one more row in the list below.
    model.group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("M1"));
    m_well.well->addCurveGroup(PdmCurveGroupHandle(model.group), m_well.well);
    m_well.gr->setDescription(QStringLiteral("Raios gama"));
    const PdmvWellLogModel logs(m_well.well);
    // The list needs its own parentheses, because the macro would otherwise split its arguments at
    // the commas inside the braces. RES has three dimensions and so takes rows 2 to 4, each with
    // its dimension number in the name.
    QCOMPARE(column(logs, 0), (QStringList{QStringLiteral("GR"), QStringLiteral("NPHI"), QStringLiteral("RES (0)"),
                                           QStringLiteral("RES (1)"), QStringLiteral("RES (2)"),
                                           QStringLiteral("RHOB")}));
    QCOMPARE(logs.columnCount(), 7);
    QCOMPARE(logs.data(logs.index(0, 1)).toString(), QStringLiteral("RUN1"));
    QCOMPARE(logs.data(logs.index(0, 2)).toString(), m_well.gr->semantic()->name());
    QCOMPARE(logs.data(logs.index(0, 3)).toString(), QStringLiteral("gAPI"));
    QCOMPARE(logs.data(logs.index(3, 3)).toString(), QStringLiteral("ohm.m"));
    QCOMPARE(logs.data(logs.index(0, 4)).toDouble(), 1000.0);
    QCOMPARE(logs.data(logs.index(0, 5)).toDouble(), 1009.5);
    QCOMPARE(logs.data(logs.index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("Raios gama"));
    // The description belongs to the name column; the group column of the same row gives no
    // tooltip.
    QVERIFY(!logs.data(logs.index(0, 1), Qt::ToolTipRole).isValid());
    // One sample of each alignment: units centred, depths to the right, plain text to the left.
    QCOMPARE(logs.data(logs.index(0, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    QCOMPARE(logs.data(logs.index(0, 5), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(logs.data(logs.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QStringList headers;
    for (int c = 0; c < logs.columnCount(); ++c)
        headers << logs.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{QStringLiteral("Perfil"), QStringLiteral("Grupo"), QStringLiteral("Semántica"),
                                   QStringLiteral("Unidade"), QStringLiteral("Prof. Inicial"),
                                   QStringLiteral("Prof. Final"), QStringLiteral("Espaçamento")}));
    QVERIFY(!logs.headerData(0, Qt::Vertical).isValid());
}

void TstPdmvWellLogModel::noneRow()
{
    PdmvWellLogModel logs(m_well.well);
    QCOMPARE(logs.rowCount(), 6);
    logs.setNoneText(QStringLiteral("-- nenhum --"));
    // The second call replaces the text instead of adding a row: the count goes from 6 to 7, not
    // 8.
    logs.setNoneText(QStringLiteral("-- Nenhum perfil selecionado --"));
    QCOMPARE(logs.rowCount(), 7);
    QCOMPARE(logs.data(logs.index(0, 0)).toString(), QStringLiteral("-- Nenhum perfil selecionado --"));
    QVERIFY(!logs.data(logs.index(0, 1)).isValid());
    QVERIFY(!logs.data(logs.index(0, 0), Qt::ToolTipRole).isValid());
    // A well without listed curves: the none row alone.
    PdmvTstWell empty = pdmvTstMakeWell(PdmvTstWellOptions{5, 0.0, 1.0, false, false});
    empty.group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("M"));
    PdmvWellLogModel none(empty.well);
    // The 0 shows that the group's curves are left out, so the 1 further down can come from
    // nothing but the none row.
    QCOMPARE(none.rowCount(), 0);
    none.setNoneText(QStringLiteral("x"));
    QCOMPARE(none.rowCount(), 1);
}

void TstPdmvWellLogModel::spacing_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QString>("text");
    QTest::newRow("below 0.1") << 0.05 << QStringLiteral("__ (m)");
    QTest::newRow("a sixth of a foot in metres") << 0.1524 << QStringLiteral("0.1524 (m)");
    QTest::newRow("negative, judged by its size") << -0.05 << QStringLiteral("__ (m)");
    // This row tells size from sign. A plain comparison of -0.5 with 0.1 would print "__", while
    // its size, 0.5, is large enough to be shown with the minus sign kept.
    QTest::newRow("negative and large") << -0.5 << QStringLiteral("-0.5 (m)");
}

void TstPdmvWellLogModel::spacing()
{
    QFETCH(double, spacing);
    QFETCH(QString, text);
    m_well.index->setSpacing(spacing);
    const PdmvWellLogModel logs(m_well.well);
    QCOMPARE(logs.data(logs.index(0, 6)).toString(), text);
}

void TstPdmvWellLogModel::lookups()
{
    PdmvWellLogModel logs(m_well.well);
    logs.setNoneText(QStringLiteral("-"));
    // A null curve stands for "no curve" and finds the none row. The real curves follow from 1: GR
    // 1, NPHI 2, RES (0) 3, RES (1) 4.
    QCOMPARE(logs.curveRow(PdmSharedCurve(), 0), 0);
    QCOMPARE(logs.curveRow(m_well.gr, 0), 1);
    QCOMPARE(logs.curveRow(m_well.res, 1), 4);
    // RES ends at dimension 2, so 3 gives -1, not the row of the next curve.
    QCOMPARE(logs.curveRow(m_well.res, 3), -1);
    PdmvTstWell other = pdmvTstMakeWell(PdmvTstWellOptions{5, 0.0, 1.0, false, false});
    // This curve comes from a second well made by the same helper, so a lookup that matched by
    // name would wrongly find row 1.
    QCOMPARE(logs.curveRow(other.gr, 0), -1);
    // A value no lookup returns, so the checks can tell "left untouched" from "written". An
    // invalid index leaves it at -7, while the none row writes 0 over the 2 left by the RES
    // lookup.
    int dimension = -7;
    QCOMPARE(logs.curveAt(QModelIndex(), &dimension), PdmSharedCurve());
    QCOMPARE(dimension, -7);
    QCOMPARE(logs.curveAt(logs.index(5, 0), &dimension), PdmSharedCurve(m_well.res));
    QCOMPARE(dimension, 2);
    QCOMPARE(logs.curveAt(logs.index(0, 3), &dimension), PdmSharedCurve());
    QCOMPARE(dimension, 0);
}

void TstPdmvWellLogModel::modelTester()
{
    PdmvWellLogModel logs(m_well.well);
    logs.setNoneText(QStringLiteral("-- Nenhum perfil selecionado --"));
    // The tester checks the model when constructed and again on its signals; in QtTest mode a
    // breach of the model rules fails this test, which therefore has no comparison of its own.
    QAbstractItemModelTester tester(&logs, QAbstractItemModelTester::FailureReportingMode::QtTest);
    PdmvLogFillConfigDlgModelFilter filter;
    filter.setSourceModel(&logs);
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.sort(0, Qt::DescendingOrder);
    // Column 3 of the filter is the initial depth, source column 4, since the hidden semantic
    // column moves the later ones left by one.
    filter.sort(3, Qt::AscendingOrder);
}

// The semantic column is hidden; sorting keeps the none row first, in both orders, even when
// a name sorts before its text.
void TstPdmvWellLogModel::filterHidesSemanticAndKeepsNoneFirst()
{
    // "+" has a lower character code than "-" (43 against 45), so by text alone this curve would
    // come above the none row in ascending order.
    pdmvTstAddNumeric(&m_well, QStringLiteral("+GR"), QStringLiteral("gAPI"), QString(), pdmvTstGr);
    PdmvWellLogModel logs(m_well.well);
    logs.setNoneText(QStringLiteral("-- Nenhum perfil selecionado --"));
    PdmvLogFillConfigDlgModelFilter filter;
    filter.setSourceModel(&logs);
    QCOMPARE(filter.columnCount(), 6);
    QCOMPARE(filter.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Unidade"));
    filter.sort(0, Qt::AscendingOrder);
    QStringList names = column(filter, 0);
    QCOMPARE(names.first(), QStringLiteral("-- Nenhum perfil selecionado --"));
    QCOMPARE(names.at(1), QStringLiteral("+GR"));
    // Also when the user sorts the popup the other way.
    filter.sort(0, Qt::DescendingOrder);
    names = column(filter, 0);
    // By text alone the none row would be next to last here, with just +GR after it.
    QCOMPARE(names.first(), QStringLiteral("-- Nenhum perfil selecionado --"));
    QCOMPARE(names.last(), QStringLiteral("+GR"));
}

QTEST_MAIN(TstPdmvWellLogModel)
#include "tst_pdmvWellLogModel.moc"
