// The viewer base's unit and datum checks: the exact paragraphs a viewer shows for a curve
// group's index and for a well, for each combination of work datum, index datum, index
// semantic and well geometry.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerWidget.h"
#include "pdmWorkObject.h"

#include <QTest>

namespace {

// Calls the viewer's status checks directly and compares the whole returned string, so wording,
// order and trailing line breaks all count. A fresh project tree is built before each test row and
// dropped after it, because the rows alter the index, its unit or the well. The index tests first
// change the group's index, then wrap it in a loaded work index and pass that to the viewer. One
// viewer object serves all the rows.
const QString tvdTag = QStringLiteral("verticaldepth");

// Each message ends with a blank line, so the text for two problems is their plain concatenation,
// as in datumText() + noTvdText().
QString paragraph(const QString &text)
{
    return text + QStringLiteral("\n\n");
}

QString datumText()
{
    return paragraph(QStringLiteral("O datum vertical do grupo de curvas W1::RUN1, não está configurado."));
}

QString noTvdText()
{
    return paragraph(QStringLiteral("O grupo de curvas W1::RUN1 não contém informação de profundidade verticalizada (TVD)."));
}

QString onlyTvdText()
{
    return paragraph(QStringLiteral("O grupo de curvas W1::RUN1 só contém informação de profundidade verticalizada (TVD)."));
}

// Both depth keys set: the well has vertical geometry.
void giveGeometry(const PdmSharedWell &well)
{
    well->addObjectAttribute(PdmWell::verticalDepthKey(), QStringLiteral("901"));
    well->addObjectAttribute(PdmWell::measuredDepthKey(), QStringLiteral("902"));
    // Called once both attributes are in place, so the geometry type is worked out from the pair.
    well->updateGeometryType();
}

} // namespace

class TstDisplayViewerStatusChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void indexDatum_data();
    void indexDatum();
    void indexWithoutGroup();
    void temporaryIndexIsNotChecked();
    void unit_data();
    void unit();
    void wellDatum_data();
    void wellDatum();

private:
    PdmSharedWorkIndex workIndex(const PdmSharedCurveGroup &group) const;

    // Rebuilt by init() for each row, so a datum, semantic or geometry set in one row cannot reach
    // the next.
    std::unique_ptr<ProjectTreeFixture> m_f;
    DisplayViewerWidget m_viewer;
};

void TstDisplayViewerStatusChecks::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayViewerStatusChecks::init()
{
    m_f = buildProjectTreeFixture(false);
}

void TstDisplayViewerStatusChecks::cleanup()
{
    m_f.reset();
}

// Callers finish changing the group's index before they call this, so the wrapper is created and
// loaded from the final values. A null result is passed back unloaded for the caller to check.
PdmSharedWorkIndex TstDisplayViewerStatusChecks::workIndex(const PdmSharedCurveGroup &group) const
{
    PdmSharedWorkIndex index = PdmWorkIndex::create(group->index());
    if (index)
        index->load(nullptr);
    return index;
}

void TstDisplayViewerStatusChecks::indexDatum_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("tvd");
    // -1: no "datumVertical"; 256 with offsetUnit "": no offset stored.
    QTest::addColumn<int>("measureDatum");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("offsetUnit");
    QTest::addColumn<bool>("verticalIndex");
    QTest::addColumn<bool>("geometry");
    QTest::addColumn<QString>("expected");

    // Held as int because the "kind" column is declared int, and QTest checks the type of each
    // streamed value against its column.
    const int md = PdmDepthVisualizationMode::MeasuredData;
    const int sea = PdmDepthVisualizationMode::SeaLevel;
    const int rt = PdmDepthVisualizationMode::RotaryTable;
    const QString m = QStringLiteral("m");
    QTest::newRow("measured, plain index") << md << false << -1 << 0.0 << QString() << false << false << QString();
    // The work datum decides here: with measured depth asked, a datum stored on the index makes no
    // difference.
    QTest::newRow("measured never asks for a datum") << md << false << 1 << 0.0 << QString() << false << false
                                                      << QString();
    QTest::newRow("sea level, index without datum") << sea << false << -1 << 0.0 << QString() << false << false
                                                    << datumText();
    QTest::newRow("sea level, index in rotary table") << sea << false << int(rt) << 0.0 << QString() << false
                                                      << false << QString();
    // A user offset datum without an offset counts as not configured, the same as no datum at all.
    QTest::newRow("sea level, user offset not stored") << sea << false << 256 << 0.0 << QString() << false << false
                                                       << datumText();
    // The offset is tested against a tolerance, not for exact zero: 1e-13 m is still reported as
    // missing, while 12.5 m in the next row is accepted.
    QTest::newRow("sea level, user offset zero") << sea << false << 256 << 1e-13 << m << false << false << datumText();
    QTest::newRow("sea level, user offset set") << sea << false << 256 << 12.5 << m << false << false << QString();
    // Vertical depth can be met in two ways, as this row and the next two show: by the well's
    // geometry or by an index that is itself vertical. The paragraph appears when both are absent.
    QTest::newRow("tvd asked, no geometry") << md << true << -1 << 0.0 << QString() << false << false << noTvdText();
    QTest::newRow("tvd asked, well has geometry") << md << true << -1 << 0.0 << QString() << false << true
                                                  << QString();
    QTest::newRow("tvd asked, index is tvd") << md << true << -1 << 0.0 << QString() << true << false << QString();
    // The reverse case: a vertical index cannot serve measured depth by itself, but the well's
    // geometry makes up for it in the next row.
    QTest::newRow("md asked, index only tvd") << md << false << -1 << 0.0 << QString() << true << false
                                              << onlyTvdText();
    QTest::newRow("md asked, tvd index, well has geometry") << md << false << -1 << 0.0 << QString() << true << true
                                                            << QString();
    // Stored datum 1 does not satisfy sea level, and neither geometry nor a vertical index is
    // there for TVD. The datum paragraph comes first, then the TVD one.
    QTest::newRow("both paragraphs in order") << sea << true << 1 << 0.0 << QString() << false << false
                                              << datumText() + noTvdText();
}

void TstDisplayViewerStatusChecks::indexDatum()
{
    QFETCH(int, kind);
    QFETCH(bool, tvd);
    QFETCH(int, measureDatum);
    QFETCH(double, offset);
    QFETCH(QString, offsetUnit);
    QFETCH(bool, verticalIndex);
    QFETCH(bool, geometry);
    QFETCH(QString, expected);

    // The cast gives null for an index that is not numeric, and the check below then ends the row
    // before it is used.
    auto numeric = m_f->run1->index().objectCast<PdmNumericIndex>();
    QVERIFY(numeric);
    // With -1 the setter is not called at all, so the index keeps the datum state the fixture gave
    // it.
    if (measureDatum >= 0)
        numeric->setMeasureDatum(measureDatum, true);
    // The unit acts as the switch: an empty one leaves the offset unset, whatever number the row
    // holds.
    if (!offsetUnit.isEmpty())
        numeric->setUserOffset(offset, Unit(offsetUnit));
    if (verticalIndex) {
        // The semantic's tag is what marks the index as vertical; its name and unit play no part
        // in the row's setup.
        numeric->setSemantic(m_f->dm->createShared(new PdmSemantic(QStringLiteral("Profundidade vertical"),
                                                                   PdmSemantic::Number, tvdTag, false, false, 0,
                                                                   PdmId())));
    }
    if (geometry)
        giveGeometry(m_f->w1);
    // Wrapped last, after datum, offset, semantic and geometry are all set.
    const PdmSharedWorkIndex index = workIndex(m_f->run1);
    QVERIFY(index);
    QCOMPARE(m_viewer.checkDatumStatus(index, PdmDepthVisualizationMode(kind, tvd)), expected);
}

// The index is never put into a curve group. The mode asks for both sea level and TVD, yet the one
// fixed text comes back, without the blank line that ends the other messages.
void TstDisplayViewerStatusChecks::indexWithoutGroup()
{
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), m_f->dm);
    numeric->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedIndex loose = m_f->dm->createShared<PdmIndex>(numeric);
    loose->loadData(nullptr);
    const PdmSharedWorkIndex index = PdmWorkIndex::create(loose);
    QVERIFY(index);
    QCOMPARE(m_viewer.checkDatumStatus(index, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true)),
             QStringLiteral("Grupo de curvas nulo"));
}

void TstDisplayViewerStatusChecks::temporaryIndexIsNotChecked()
{
    // The same group as "both paragraphs in order", but its index has a temporary identity.
    PdmSharedCurveGroup group = m_f->dm->createShared(new PdmCurveGroup(QStringLiteral("AUX")));
    // Takes a temporary id in place of the data manager used for the loose index above, and is
    // then held by a shared pointer directly, not through createShared.
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), PdmTakeTemporaryId());
    QVERIFY(numeric->id().isTemporary());
    const PdmSharedIndex index(numeric);
    index->loadData(nullptr);
    group->setIndex(index, group);
    // The group joins the well after its index is set, so the work index made next comes from a
    // group with both a well and an index.
    m_f->w1->addCurveGroup(PdmCurveGroupHandle(group), m_f->w1);
    const PdmSharedWorkIndex view = workIndex(group);
    QVERIFY(view);
    // This mode would call for both paragraphs on an ordinary index without datum or geometry; the
    // temporary identity alone turns the answer into an empty string.
    QCOMPARE(m_viewer.checkDatumStatus(view, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true)),
             QString());
}

void TstDisplayViewerStatusChecks::unit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("known") << QStringLiteral("m") << QString();
    QTest::newRow("unknown")
        << QStringLiteral("xyzzy")
        << paragraph(QStringLiteral("A unidade do indice do grupo de curvas W1::RUN1, não está configurada adequadamente."));
    // An empty unit gives the same paragraph as an unrecognised one.
    QTest::newRow("empty")
        << QString()
        << paragraph(QStringLiteral("A unidade do indice do grupo de curvas W1::RUN1, não está configurada adequadamente."));
}

void TstDisplayViewerStatusChecks::unit()
{
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    // The unit is set before workIndex() wraps the index, so the check sees the row's unit.
    m_f->run1->index().objectCast<PdmNumericIndex>()->setUnit(Unit(unit));
    QCOMPARE(m_viewer.checkUnitStatus(workIndex(m_f->run1)), expected);
}

// Two expected texts per row: one for the call that asks for the TVD check, one for the calls that
// do not.
void TstDisplayViewerStatusChecks::wellDatum_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("tvd");
    QTest::addColumn<bool>("datumComplete");
    QTest::addColumn<bool>("geometry");
    QTest::addColumn<QString>("withTvdCheck");
    QTest::addColumn<QString>("twoArguments");

    const int md = PdmDepthVisualizationMode::MeasuredData;
    const int burial = PdmDepthVisualizationMode::Burial;
    const QString incomplete = paragraph(QStringLiteral("Informações de datum vertical do poço W1 incompletas."));
    const QString noGeometry = paragraph(QStringLiteral("O poço W1 não contém informações de geometria verticalizada."));
    QTest::newRow("measured, nothing configured") << md << false << false << false << QString() << QString();
    // Burial needs the well's datum information, so the paragraph appears whether or not the TVD
    // check is asked for.
    QTest::newRow("burial, datum incomplete") << burial << false << false << false << incomplete << incomplete;
    QTest::newRow("burial, datum complete") << burial << false << true << false << QString() << QString();
    // Missing geometry is reported only when the third argument is true; the other two calls
    // return an empty string even though the mode asks for TVD.
    QTest::newRow("tvd without geometry") << md << true << true << false << noGeometry << QString();
    QTest::newRow("tvd with geometry") << md << true << true << true << QString() << QString();
    // With the TVD check the result is the datum paragraph followed by the geometry one; without
    // it, the datum paragraph alone.
    QTest::newRow("both paragraphs") << burial << true << false << false << incomplete + noGeometry << incomplete;
}

void TstDisplayViewerStatusChecks::wellDatum()
{
    QFETCH(int, kind);
    QFETCH(bool, tvd);
    QFETCH(bool, datumComplete);
    QFETCH(bool, geometry);
    QFETCH(QString, withTvdCheck);
    QFETCH(QString, twoArguments);
    const PdmSharedWell well = m_f->w1;
    // What the "datumComplete" rows supply: an offshore well with a rotary table of 25 m and a
    // bathymetry of 100 m. In the other rows the fixture's well is left as built.
    if (datumComplete) {
        well->setIsLand(false);
        well->setRotaryTable(25.0, Unit(QStringLiteral("m")));
        well->setBathymetry(100.0, Unit(QStringLiteral("m")));
    }
    if (geometry)
        giveGeometry(well);
    const PdmDepthVisualizationMode mode(kind, tvd);
    QCOMPARE(m_viewer.checkDatumStatus(well, mode, true), withTvdCheck);
    QCOMPARE(m_viewer.checkDatumStatus(well, mode), twoArguments);
    // Leaving the third argument out must equal passing false, so this pins the default value.
    QCOMPARE(m_viewer.checkDatumStatus(well, mode, false), twoArguments);
}

QTEST_MAIN(TstDisplayViewerStatusChecks)
#include "tst_displayViewerStatusChecks.moc"
