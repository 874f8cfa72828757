// The cross plot's chart templates: the eight built-in records, their limits in other units,
// the references text, whether a template fits a display (with the texts of the refusals),
// applying it (swapping the axes when that fits), and keeping it in step with units and scales.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvAxeController.h"
#include "pdmvCrossPlotTemplate.h"
#include "pdmvInit.h"

#include "sgAxe.h"
#include "sgImage.h"

#include <QSignalSpy>
#include <QTest>

using Templates = QList<std::shared_ptr<PdmvCrossPlotTemplate>>;

// QTest runs the private slots in this order, and a slot named like another plus _data fills that
// one's table of rows, so a column added there needs a matching QFETCH in the test.
class TstPdmvCrossPlotTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtInList();
    void axisLimits_data();
    void axisLimits();
    void referencesText();
    void compatibility_data();
    void compatibility();
    void applyRecheckAndRemove();
    void appliedSwapped();
};

namespace {

// A pair display showing one well's curves of the given tags and units.
bool pdmvTstShow(PdmvTstCrossPlotHost *h, const QString &xTag, const QString &xUnit, const QVector<double> &x,
                 const QString &yTag, const QString &yUnit, const QVector<double> &y, QString *error)
{
    // The build comes first because the display used below is the host's; its own text in error is
    // passed on as it is.
    if (!h->build(PdmvMultiCrossPlotDisplay::CurvePair, error))
        return false;
    PdmvTstCrossPlotModel &m = h->model;
    // Both curves hang on one group of three entries, so x and y have to bring three values each;
    // the samples are paired by position to make the points.
    const PdmSharedCurveGroup group = m.group(m.well(QStringLiteral("W1")), QStringLiteral("RUN1"), {1, 2, 3});
    QStringList messages;
    const bool ok = h->display->addCurves({m.curve(group, xTag.toUpper(), xUnit, x, xTag),
                                           m.curve(group, yTag.toUpper(), yUnit, y, yTag)},
                                          &messages, false);
    // Error is written here only on failure, so on success a caller must not read it as a result.
    if (!ok)
        *error = messages.join(QLatin1Char('\n'));
    return ok;
}

} // namespace

// Runs once before the other slots. If it fails QTest runs none of them, so the tests below can
// take units and configuration for granted.
void TstPdmvCrossPlotTemplates::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Eight templates with ids 0 to 7 even without catalogue; each picture is a resource that loads.
void TstPdmvCrossPlotTemplates::builtInList()
{
    // With no semantic manager there is nothing to look the tags up in, so the records come with
    // null semantics but with their limits, units and pictures complete.
    const Templates list = PdmvCrossPlotTemplate::builtInTemplates(nullptr);
    QCOMPARE(list.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(list.at(i)->id, i);
        QCOMPARE(list.at(i)->dataKind, 0);
        QVERIFY(!list.at(i)->xAxis.semantic && !list.at(i)->yAxis.semantic);
        SgImage picture("p");
        QVERIFY2(picture.loadImage(list.at(i)->imagePath.toStdString()), qPrintable(list.at(i)->imagePath));
        // A QImage that fails to load has width 0, so the width check also proves that the icon
        // exists.
        QVERIFY2(QImage(list.at(i)->iconPath).width() == 150, qPrintable(list.at(i)->iconPath));
    }
    QCOMPARE(list.at(4)->name, QStringLiteral("RHOB x DT"));
    // The first limit is the greater one: the density axis runs from 3.0 at the bottom to 1.8 at
    // the top. Code that takes first for the minimum would turn the chart over.
    QCOMPARE(list.at(4)->yAxis.first, 3.0);
    QCOMPARE(list.at(4)->yAxis.second, 1.8);
    QCOMPARE(list.at(4)->categories, 6);
    QCOMPARE(list.at(6)->iconPath, list.at(7)->iconPath);
    PdmvTstCrossPlotModel m;
    // Only the sonic tag is made known here. The x axis of template 4 then finds its semantic
    // while the y axis stays null, which shows that each axis is looked up by itself and a missing
    // tag is no failure.
    m.semantic(QStringLiteral("sonic"));
    const Templates known = PdmvCrossPlotTemplate::builtInTemplates(m.dm->semanticManager());
    QCOMPARE(known.at(4)->xAxis.semantic, m.semantic(QStringLiteral("sonic")));
    QVERIFY(!known.at(4)->yAxis.semantic);
}

// Each row asks for both limits of one axis in one unit. The ok column is the expected flag, and
// first and second are expected even when ok is false.
void TstPdmvCrossPlotTemplates::axisLimits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::newRow("no unit: unchanged") << 5 << false << "us/ft" << true << 1.0 << 3.0;
    // The numbers are those of the us/m row for the same template, so a failed conversion hands
    // back the stored limits and only the flag tells the caller that they are not in the requested
    // unit.
    QTest::newRow("not convertible") << 7 << true << "us/ft" << false << 98.425 << 426.51;
    // Template 4 holds 40 and 130 us/ft. One metre is 3.28084 ft, so 40 becomes 131.2336 us/m and
    // 130 becomes 426.5092.
    QTest::newRow("converted") << 4 << true << "us/m" << true << 131.2336 << 426.5092;
    QTest::newRow("own unit") << 7 << true << "us/m" << true << 98.425 << 426.51;
}

void TstPdmvCrossPlotTemplates::axisLimits()
{
    QFETCH(int, id);
    QFETCH(bool, horizontal);
    QFETCH(QString, unit);
    QFETCH(bool, ok);
    QFETCH(double, first);
    QFETCH(double, second);
    const Templates list = PdmvCrossPlotTemplate::builtInTemplates(nullptr);
    // Both flags start as the opposite of what is expected, so an axisLimit that forgot to write
    // its flag would fail in every row.
    bool okFirst = !ok, okSecond = !ok;
    // The second argument picks the end of the axis: true gives the first limit, false the second,
    // whichever of them is greater.
    const double a = list.at(id)->axisLimit(horizontal, true, Unit(unit), &okFirst);
    const double b = list.at(id)->axisLimit(horizontal, false, Unit(unit), &okSecond);
    QCOMPARE(okFirst, ok);
    QCOMPARE(okSecond, ok);
    // The expected values are rounded to four decimals, so an exact comparison would fail on the
    // converted row.
    QVERIFY2(qAbs(a - first) < 1e-3 && qAbs(b - second) < 1e-3, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
}

void TstPdmvCrossPlotTemplates::referencesText()
{
    // QString treats null and empty as equal, so this asks for no text at all, not even the
    // heading, when the list is empty.
    QCOMPARE(PdmvCrossPlotTemplate::referencesText({}), QString());
    QCOMPARE(PdmvCrossPlotTemplate::referencesText({QStringLiteral("x")}), QStringLiteral("\n\nReferências:\n- x\n"));
}

// Every row is tried on the same sample values; only tags and units change. An empty text means
// the template fits, and swapped says whether it does so with the axes exchanged.
void TstPdmvCrossPlotTemplates::compatibility_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("xTag");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yTag");
    QTest::addColumn<QString>("yUnit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("fits") << 4 << "sonic" << "us/ft" << "density" << "g/cm3" << "" << false;
    // The units need only be convertible to those of the template, not equal to them.
    QTest::newRow("fits in other units") << 4 << "sonic" << "us/m" << "density" << "kg/m3" << "" << false;
    // The tags are right but on the wrong axes. This counts as a fit, and the caller learns of the
    // exchange through the flag alone.
    QTest::newRow("fits swapped") << 4 << "density" << "g/cm3" << "sonic" << "us/ft" << "" << true;
    // Here gAPI is no unit of slowness either, yet the text on semantics is expected: that refusal
    // comes before the one on units.
    QTest::newRow("semantics") << 4 << "gr" << "gAPI" << "density" << "g/cm3"
                               << "Este template não é compatível com as semânticas associadas aos dados exibidos pelo "
                                  "gráfico."
                               << false;
    // The tag matches, but a plain time cannot be converted to a time per length, so the refusal
    // moves on to the units.
    QTest::newRow("units") << 4 << "sonic" << "s" << "density" << "g/cm3"
                           << "Este template não é compatível com as unidades dos dados exibidos pelo gráfico." << false;
    // The density curve in the rows for template 4 holds the same 0 and is accepted there, so the
    // sample matters only for a template that demands a log scale.
    QTest::newRow("log over values at or below 0")
        << 2 << "toc" << "%" << "s1" << "mg/g"
        << "Este template não é compatível com os dados exibidos pelo gráfico. Escala logarítmica é exigida, mas "
           "valores menores ou iguais a zero estão sendo exibidos."
        << false;
}

void TstPdmvCrossPlotTemplates::compatibility()
{
    QFETCH(int, id);
    QFETCH(QString, xTag);
    QFETCH(QString, xUnit);
    QFETCH(QString, yTag);
    QFETCH(QString, yUnit);
    QFETCH(QString, text);
    QFETCH(bool, swapped);
    PdmvTstCrossPlotHost h;
    QString error;
    // Sonic-like and density-like values; the S1 sample at 0 cannot go on a log axis.
    QVERIFY2(pdmvTstShow(&h, xTag, xUnit, {60, 70, 80}, yTag, yUnit, {0, 2.3, 2.5}, &error), qPrintable(error));
    // An empty display accepts any template of its kind.
    PdmvTstCrossPlotHost empty;
    QVERIFY2(empty.build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    // The catalogue knows every tag of the template (a tag it lacks matches any data).
    for (const char *tag : {"sonic", "density", "toc", "s1"})
        h.model.semantic(QString::fromLatin1(tag));
    // The list is built after the tags are registered because the records take their semantics at
    // this call. Built earlier they could hold null ones, which match any data, and the semantics
    // row would not be refused.
    const Templates list = PdmvCrossPlotTemplate::builtInTemplates(h.model.dm->semanticManager());
    bool exchanged = false;
    QVERIFY(empty.display->isTemplateCompatible(*list.at(id), &exchanged, &error));
    // A copy is changed, since the records in the list are shared and the same one is tested again
    // below.
    PdmvCrossPlotTemplate otherKind = *list.at(id);
    otherKind.dataKind = 1;
    QVERIFY(!empty.display->isTemplateCompatible(otherKind, &exchanged, &error));
    QCOMPARE(error, QStringLiteral("Este template é compatível apenas com gráficos que exibem dados formados a partir "
                                   "de curvas e índices."));
    const bool fits = h.display->isTemplateCompatible(*list.at(id), &exchanged, &error);
    QCOMPARE(fits, text.isEmpty());
    // Error still holds the refusal of the other kind when the last call is made, so the rows with
    // an empty text also prove that a fit clears it.
    QCOMPARE(error, text);
    QCOMPARE(exchanged, swapped);
}

// Template 4 on a sonic-density display: fixed limits in its units, its picture at its limits;
// the same template again changes nothing; a unit change moves the picture, a log axis removes
// the template.
void TstPdmvCrossPlotTemplates::applyRecheckAndRemove()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(pdmvTstShow(&h, QStringLiteral("sonic"), QStringLiteral("us/ft"), {60, 70, 80}, QStringLiteral("density"),
                         QStringLiteral("g/cm3"), {2.2, 2.3, 2.5}, &error),
             qPrintable(error));
    const Templates list = PdmvCrossPlotTemplate::builtInTemplates(h.model.dm->semanticManager());
    QSignalSpy applied(h.display.get(), &PdmvMultiCrossPlotDisplay::templateApplied);
    QSignalSpy removed(h.display.get(), &PdmvMultiCrossPlotDisplay::templateRemoved);
    QVERIFY2(h.display->applyTemplate(*list.at(4), &error), qPrintable(error));
    // The repeated call still returns true; only the signal is held back, which the count of 1
    // checks.
    QVERIFY2(h.display->applyTemplate(*list.at(4), &error), qPrintable(error));
    QCOMPARE(applied.count(), 1);
    double low = 0, high = 0;
    h.display->hAxe()->limits(&low, &high);
    QCOMPARE(low, 40.0);
    QCOMPARE(high, 130.0);
    // Despite the names, low and high receive the axis's first and second limit, so the reversed
    // density axis gives 3.0 and then 1.8.
    h.display->vAxe()->limits(&low, &high);
    QCOMPARE(low, 3.0);
    QCOMPARE(high, 1.8);
    SgImage *picture = h.display->templateImage();
    QVERIFY(picture);
    QCOMPARE(picture->xleft(), 40.0);
    QCOMPARE(picture->ytop(), 1.8);
    // us/ft to us/m: the picture and the axis follow (and a zoom afterwards stays where it is put).
    QVERIFY(h.display->setWorkUnits(Unit(QStringLiteral("us/m")), Unit(QStringLiteral("g/cm3")), &error, false));
    // The picture is asked for again instead of using the pointer from above, so the check holds
    // whether the unit change moved the picture or replaced it.
    QVERIFY(qAbs(h.display->templateImage()->xleft() - 131.2336) < 1e-3);
    QVERIFY(qAbs(h.display->templateImage()->xright() - 426.5092) < 1e-3);
    h.display->hAxe()->limits(&low, &high);
    QVERIFY(qAbs(low - 131.2336) < 1e-3 && qAbs(high - 426.5092) < 1e-3);
    SgAxeController *zoom = h.display->xAxeController();
    // The range 200 to 300 lies inside the template's 131.2 to 426.5. The exact comparison below
    // shows that the template does not pull the axis back to its own limits.
    zoom->setLimits(200, 300);
    h.display->xAxeController()->apply();
    h.display->hAxe()->limits(&low, &high);
    QCOMPARE(low, 200.0);
    QCOMPARE(high, 300.0);
    QCOMPARE(removed.count(), 0);
    // A log axis under a linear template: the template goes.
    h.display->hAxe()->setLog(true);
    // The scale was changed on the axis itself, not through the display, so the refresh follows to
    // have the template checked against the axes again.
    h.display->refreshAfterDataChange();
    QCOMPARE(removed.count(), 1);
    QVERIFY(!h.display->templateImage());
    // The built-in ids start at 0, which is why -1 can stand for no template.
    QCOMPARE(h.display->currentTemplate().id, -1);
}

// A template that fits only with the axes exchanged is applied after the swap.
void TstPdmvCrossPlotTemplates::appliedSwapped()
{
    PdmvTstCrossPlotHost h;
    QString error;
    // The curves are given the wrong way round for template 4, which wants sonic on x and density
    // on y.
    QVERIFY2(pdmvTstShow(&h, QStringLiteral("density"), QStringLiteral("g/cm3"), {2.2, 2.3, 2.5},
                         QStringLiteral("sonic"), QStringLiteral("us/ft"), {60, 70, 80}, &error),
             qPrintable(error));
    const Templates list = PdmvCrossPlotTemplate::builtInTemplates(h.model.dm->semanticManager());
    QSignalSpy swapped(h.display.get(), &PdmvMultiCrossPlotDisplay::axesSwapped);
    QVERIFY2(h.display->applyTemplate(*list.at(4), &error), qPrintable(error));
    QCOMPARE(swapped.count(), 1);
    QCOMPARE(h.display->currentTemplate().id, 4);
    // The work unit has to move with its curve. Both sides go through Unit, so the comparison does
    // not depend on how the symbol is spelled.
    QCOMPARE(h.display->workUnitX().symbol(), Unit(QStringLiteral("us/ft")).symbol());
    const QList<QPointF> points = pdmvTstPoints(*h.display->dataSources().first());
    // The first sample was (2.2, 60) before the swap; its coordinates must change places along
    // with the axes.
    QCOMPARE(points.first(), QPointF(60, 2.2));
}

// The class is declared in a .cpp, so the moc file has to be included here; without it the
// meta-object of the Q_OBJECT class would be undefined.
QTEST_MAIN(TstPdmvCrossPlotTemplates)
#include "tst_pdmvCrossPlotTemplates.moc"
