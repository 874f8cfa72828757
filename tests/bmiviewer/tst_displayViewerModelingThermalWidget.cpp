// The temperature and vitrinite viewers of a simulated model: the age list (present first, never
// the basin age), the calibration points at the present only, their point styles and scales,
// a new run refreshing the age shown, the release of the model (a removed group, a lithology
// code the catalogue lost) after which nothing is followed, and renders at 0 and 12.5 Myr.
#include "bmGeohistoryFixture.h"
#include "goldenImage.h"
#include "lithologyCatalogueFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingThermalProfile.h"
#include "displayViewerModelingThermalWidget.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmStyleText.h"
#include "pdmvInit.h"
#include "pdmvLitoTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplay.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPen>
#include <QPoint>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Only the temperatures get a unit, degC; the reflectances are created with an empty one. The
// depths are in metres and run in parallel with the values.
PdmSharedCurveGroup calibrationGroup(BmTstGeohistory &m, const QString &name, const QString &curve,
                                     const QVector<double> &depths, const QVector<double> &values)
{
    PdmSharedCurveGroup group = m.dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("Depth"), m.dm.get());
    const PdmSharedIndex shared = m.dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    index->setUnit(Unit(QStringLiteral("m")));
    index->setData(depths);
    group->setIndex(shared, group);
    bmTstNumeric(&m, group, curve, curve == QLatin1String("BHT") ? QStringLiteral("degC") : QString(), values);
    return group;
}

// A model at 0, 10, 12.5, 20 ... 60 Myr with measured temperatures and reflectances.
struct ThermalFixture
{
    // The model is the first member and so the last destroyed, after everything below that was
    // given its data manager. The ages are uneven on purpose of the tests: 12.5 needs the decimals
    // of the labels, and positions in the list are not multiples of ten, 30 Myr being at position
    // 4.
    BmTstGeohistory m = bmTstMakeGeohistory(
        {0, 10, 12.5, 20, 30, 40, 50, 60},
        {{QStringLiteral("Topo"), 20, 300, 1, QStringLiteral("seal"), QString()},
         {QStringLiteral("Meio"), 45, 500, 2, QStringLiteral("reservoir"), QString()},
         {QStringLiteral("Base"), 60, 700, 4, QStringLiteral("generator"), QString()}});
    PdmSharedProject project = m.dm->createShared(new PdmProject());
    std::unique_ptr<LithologyManager> catalogue;
    PdmSharedCurveGroup bht, ro, aux;
    std::unique_ptr<DisplayViewerModelingThermalWidget> viewer;

    // The order matters: the viewer is handed the catalogue and the four groups when it is built,
    // so these are filled and in the project beforehand.
    explicit ThermalFixture(bool vitrinite)
    {
        catalogue = std::make_unique<LithologyManager>(m.dm.get());
        QString error;
        catalogue->setupComponent(project, nullptr, nullptr, QString(), true, error);
        lithologyFillCatalogue(catalogue.get());
        // As in the program's catalogue: the lithology track reads curves of this tag.
        m.dm->addSemantic(new PdmSemantic(QStringLiteral("Litologia"), PdmSemantic::Number,
                                          QStringLiteral("lithologyinternalcode"), false, false, 1, PdmId()));
        bht = calibrationGroup(m, QStringLiteral("Modeling_BHT_Data_m"), QStringLiteral("BHT"), {500, 1500},
                               {40, 80});
        ro = calibrationGroup(m, QStringLiteral("Modeling_RO_Data_m"), QStringLiteral("Ro"), {800, 1400},
                              {0.4, 0.6});
        // Membership in the project is what released() relies on, as it takes these groups out one
        // at a time. The profile group is left out, being temporary.
        for (const PdmSharedCurveGroup &group : {m.layerOutput, m.geohistory, bht, ro})
            project->addCurveGroup(PdmCurveGroupHandle(group));
        viewer = another(vitrinite, &aux);
    }
    // The viewer goes first because it was given plain pointers to the catalogue and the data
    // manager, which have to outlive it.
    ~ThermalFixture() { viewer.reset(); }

    // A viewer of the same model, with its own profile group (given back in aux when asked).
    std::unique_ptr<DisplayViewerModelingThermalWidget> another(bool vitrinite, PdmSharedCurveGroup *auxOut = nullptr)
    {
        // Filled by the creation of the profile and passed on to the viewer, so it decides which
        // curves there are to show: those of the profile followed by the measured ones.
        QList<PdmSharedCurve> curves;
        const QString dir = QStringLiteral(ZORNA_CONFIG_DIR);
        std::unique_ptr<DisplayViewerModelingThermalWidget> made;
        PdmSharedCurveGroup profile;
        // The two kinds differ in the profile they need, in their template and in the reflectance
        // group, which only the vitrinite viewer takes. Both come back as the common base class,
        // so the tests can treat them alike.
        if (vitrinite) {
            profile = createAuxVitriniteGroup(m.dm.get(), QStringLiteral("m"), m.layerOutput, m.geohistory, ro, bht,
                                              &curves);
            made = std::make_unique<DisplayViewerModelingVitriniteWidget>(
                project, m.dm.get(), nullptr, nullptr, catalogue.get(), QStringLiteral("m"),
                dir + QStringLiteral("/modelingVitriniteTemplate.lua"), m.layerOutput, m.geohistory, ro, bht, profile,
                curves, nullptr);
        } else {
            profile = createAuxTemperatureGroup(m.dm.get(), QStringLiteral("m"), m.layerOutput, m.geohistory, bht,
                                                &curves);
            made = std::make_unique<DisplayViewerModelingTemperatureWidget>(
                project, m.dm.get(), nullptr, nullptr, catalogue.get(), QStringLiteral("m"),
                dir + QStringLiteral("/modelingTemperatureTemplate.lua"), m.layerOutput, m.geohistory, bht, profile,
                curves, nullptr);
        }
        if (auxOut)
            *auxOut = profile;
        return made;
    }

    // Gives the labels in track order, and an empty list both for a track without curves and for
    // no track at all. Tests that expect curves to be gone therefore check first that the display
    // was built.
    QStringList firstTrackCurves() const
    {
        QStringList names;
        if (const QSharedPointer<PdmvLogTrack> track = viewer->firstLogTrack()) {
            for (const PdmvCurveDim &log : track->curveList())
                names << DisplayViewerModelingThermalWidget::trackCurveLabel(log);
        }
        return names;
    }
    // A style belongs to a curve within a track, so the lookup needs both. The display must have a
    // log track, as the first one is taken without asking.
    PdmvStyleCurveStyle *style(const PdmSharedCurve &curve) const
    {
        const QSharedPointer<PdmvWellDisplay> display = viewer->wellDisplay();
        const QList<PdmvWellDisplay::SharedTrack> tracks = display->trackListByType(PdmvTrack::LogType);
        return display->styleManager()->curveStyle(curve, tracks.first());
    }
    QStringList ageLabels() const
    {
        QStringList labels;
        for (int i = 0; i < viewer->ageList()->count(); ++i)
            labels << viewer->ageList()->itemText(i);
        return labels;
    }
};

} // namespace

class TstDisplayViewerModelingThermalWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtViewer_data();
    void builtViewer();
    void calibrationAtPresentOnly_data();
    void calibrationAtPresentOnly();
    void bhtPointsAndScale();
    void reflectanceScale();
    void newRunRefreshes();
    void oneRefreshPerRun();
    void released_data();
    void released();
    void renders_data();
    void renders();
};

// Both steps come before any viewer: the fixture creates curves with units, and the display
// library has to be initialised from the configuration folder. If one fails, QtTest skips the
// remaining functions.
void TstDisplayViewerModelingThermalWidget::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstDisplayViewerModelingThermalWidget::builtViewer_data()
{
    QTest::addColumn<bool>("vitrinite");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("firstTrack");
    QTest::newRow("temperature") << false << "DisplayViewerModelingTemperatureWidget" << "Temperatura. Modelo: m"
                                 << QStringList{"Temp", "BHT"};
    // This is the order as built, where Ro follows EasyRo. It is not the order after a visit to a
    // past age, which calibrationAtPresentOnly() states separately.
    QTest::newRow("vitrinite") << true << "DisplayViewerModelingVitriniteWidget" << "Vitrinita. Modelo: m"
                               << QStringList{"EasyRo", "Ro", "Temp", "BHT"};
}

void TstDisplayViewerModelingThermalWidget::builtViewer()
{
    QFETCH(bool, vitrinite);
    QFETCH(QString, className);
    QFETCH(QString, tip);
    QFETCH(QStringList, firstTrack);
    ThermalFixture f(vitrinite);
    DisplayViewerModelingThermalWidget *viewer = f.viewer.get();
    // The load error is shown on failure because a template that cannot be read would otherwise
    // leave only a null display to go by.
    QVERIFY2(viewer->wellDisplay(), qPrintable(viewer->loadError()));
    // Never the basin age (60 Myr); labels right-aligned in six characters.
    QCOMPARE(f.ageLabels(), (QStringList{"  0.00 Myr", " 10.00 Myr", " 12.50 Myr", " 20.00 Myr", " 30.00 Myr",
                                         " 40.00 Myr", " 50.00 Myr"}));
    QCOMPARE(viewer->ageList()->currentIndex(), 0);
    QCOMPARE(viewer->currentAge(), 0.0);
    QCOMPARE(viewer->property("className").toString(), className);
    QCOMPARE(viewer->property("solo").toString(), QStringLiteral("m"));
    QCOMPARE(viewer->property("shared").toString(), QStringLiteral("m"));
    QCOMPARE(viewer->property("tip").toString(), tip);
    QCOMPARE(f.firstTrackCurves(), firstTrack);
    QVERIFY(viewer->toolBar()->isEnabled());
    // The common tools and the age list only: no column, log or marker actions.
    QStringList texts;
    for (QAction *action : viewer->toolBar()->actions())
        texts << action->text();
    QVERIFY(!texts.contains(QStringLiteral("Gerenciar colunas")));
    QVERIFY(!texts.contains(QStringLiteral("Marcador")));
    // Six characters are already full here, so nothing is padded, while 0 becomes 0.00 with two
    // blanks before it.
    QCOMPARE(DisplayViewerModelingThermalWidget::ageLabel(145.3), QStringLiteral("145.30 Myr"));
}

void TstDisplayViewerModelingThermalWidget::calibrationAtPresentOnly_data()
{
    QTest::addColumn<bool>("vitrinite");
    QTest::addColumn<QStringList>("past");
    QTest::addColumn<QStringList>("present");
    // The measurements were made today, so they say nothing of a past temperature and leave the
    // track when another age is chosen.
    QTest::newRow("temperature") << false << QStringList{"Temp"} << QStringList{"Temp", "BHT"};
    // Back at the present Ro comes first, then BHT.
    QTest::newRow("vitrinite") << true << QStringList{"EasyRo", "Temp"} << QStringList{"EasyRo", "Temp", "Ro", "BHT"};
}

void TstDisplayViewerModelingThermalWidget::calibrationAtPresentOnly()
{
    QFETCH(bool, vitrinite);
    QFETCH(QStringList, past);
    QFETCH(QStringList, present);
    ThermalFixture f(vitrinite);
    DisplayViewerModelingThermalWidget *viewer = f.viewer.get();
    QVERIFY(viewer->wellDisplay());
    // Position 4 is 30 Myr, because 12.5 Myr takes a place between 10 and 20. Setting the index of
    // the list goes the way a user's choice does, through its signal.
    viewer->ageList()->setCurrentIndex(4);
    QCOMPARE(viewer->currentAge(), 30.0);
    QCOMPARE(f.firstTrackCurves(), past);
    // The profile of 30 Myr: the top layer is not deposited yet.
    const QVector<QString> names =
        qobject_cast<PdmTextCurve *>(viewer->auxGroup()->curve(QStringLiteral("Name")).data())->data();
    QCOMPARE(QStringList(names.begin(), names.end()), (QStringList{"Superficie", "Meio_base", "Base_base"}));
    // Going back has to do both things: fill the profile again for the present and put the
    // measured curves back, which now land behind the modelled ones.
    viewer->ageList()->setCurrentIndex(0);
    QCOMPARE(viewer->currentAge(), 0.0);
    QCOMPARE(f.firstTrackCurves(), present);
    // An emptied list reports -1: nothing changes.
    viewer->ageChangeRequested(-1);
    QCOMPARE(viewer->currentAge(), 0.0);
    QCOMPARE(f.firstTrackCurves(), present);
}

void TstDisplayViewerModelingThermalWidget::bhtPointsAndScale()
{
    ThermalFixture f(false);
    QVERIFY(f.viewer->wellDisplay());
    // The measured and the modelled curve are fetched as two styles, since each has limits of its
    // own and the viewer has to keep them equal for the points to be readable against the line.
    PdmvStyleCurveStyle *bht = f.style(f.bht->curve(QStringLiteral("BHT")));
    PdmvStyleCurveStyle *temp = f.style(f.aux->curve(QStringLiteral("Temp")));
    QVERIFY(bht);
    QVERIFY(temp);
    QCOMPARE(bht->intAttribute(PdmStyle::StyleMarkStyle, 0), 514);
    QCOMPARE(bht->intAttribute(PdmStyle::StyleMarkSize, 0), 6);
    QBrush brush;
    // Pens and brushes are stored in the style as bytes, so they are decoded before their colour
    // or line can be compared.
    QVERIFY(PdmStyleUtils::brushFromBytes(bht->attributeValue(PdmStyle::StyleMarkBrush, QString(), nullptr).toByteArray(),
                                          &brush));
    QCOMPARE(brush.color(), QColor(0, 255, 255));
    QPen line;
    QVERIFY(PdmStyleUtils::penFromBytes(bht->attributeValue(PdmStyle::StyleLinePen, QString(), nullptr).toByteArray(),
                                        &line));
    // The measurements are separate points, and a line between them would suggest temperatures
    // nobody measured.
    QCOMPARE(line.style(), Qt::NoPen);
    // BHT 40-80, modelled 20-54.5 at the present: 20-80 widened by a tenth on each side.
    for (PdmvStyleCurveStyle *style : {bht, temp}) {
        QCOMPARE(style->boolAttribute(PdmStyle::LimitsAuto, 0), false);
        QCOMPARE(style->doubleAttribute(PdmStyle::LimitsFirst, 0), 14.0);
        QCOMPARE(style->doubleAttribute(PdmStyle::LimitsLast, 0), 86.0);
    }
    // New measurements move the shared scale.
    qobject_cast<PdmNumericCurve *>(f.bht->curve(QStringLiteral("BHT")).data())->setData({10.0, 120.0});
    // The values now span 10 to 120, which covers the modelled 20 to 54.5. A tenth of 110 is 11,
    // so the limits are 10 - 11 = -1 and 120 + 11 = 131.
    QCOMPARE(temp->doubleAttribute(PdmStyle::LimitsFirst, 0), -1.0);
    QCOMPARE(temp->doubleAttribute(PdmStyle::LimitsLast, 0), 131.0);
}

// Unlike the temperatures, the reflectances have a scale that does not depend on the data.
void TstDisplayViewerModelingThermalWidget::reflectanceScale()
{
    ThermalFixture f(true);
    QVERIFY(f.viewer->wellDisplay());
    PdmvStyleCurveStyle *ro = f.style(f.ro->curve(QStringLiteral("Ro")));
    PdmvStyleCurveStyle *easyRo = f.style(f.aux->curve(QStringLiteral("EasyRo")));
    QVERIFY(ro);
    QVERIFY(easyRo);
    QBrush brush;
    QVERIFY(PdmStyleUtils::brushFromBytes(ro->attributeValue(PdmStyle::StyleMarkBrush, QString(), nullptr).toByteArray(),
                                          &brush));
    QCOMPARE(brush.color(), QColor(0, 255, 0));
    // Changed measurements leave the fixed logarithmic 0.1-4.
    qobject_cast<PdmNumericCurve *>(f.ro->curve(QStringLiteral("Ro")).data())->setData({5.0, 9.0});
    for (PdmvStyleCurveStyle *style : {ro, easyRo}) {
        QCOMPARE(style->boolAttribute(PdmStyle::LimitsAuto, 0), false);
        QCOMPARE(style->doubleAttribute(PdmStyle::LimitsFirst, 0), 0.1);
        QCOMPARE(style->doubleAttribute(PdmStyle::LimitsLast, 0), 4.0);
        // The logarithmic axis is also why the lower limit cannot be 0.
        QCOMPARE(style->boolAttribute(PdmStyle::LimitsLog, 0), true);
    }
}

void TstDisplayViewerModelingThermalWidget::newRunRefreshes()
{
    ThermalFixture f(false);
    DisplayViewerModelingThermalWidget *viewer = f.viewer.get();
    QVERIFY(viewer->wellDisplay());
    // A past age is chosen first, because a refresh that fell back to the present would go
    // unnoticed if the present were already shown.
    viewer->ageList()->setCurrentIndex(4);
    QCOMPARE(viewer->currentAge(), 30.0);
    // A new run: deeper sea floors, the index rewritten.
    auto *bathymetry = qobject_cast<PdmNumericCurve *>(f.m.geohistory->curve(QStringLiteral("Bathymetry")).data());
    QVector<double> deeper = bathymetry->data();
    // Every age gets a different sea floor from before, so a profile left over from the old run
    // can be told from a new one by its first row.
    for (double &v : deeper)
        v += 1.0;
    bathymetry->setData(deeper);
    auto *ages = qobject_cast<PdmNumericIndex *>(f.m.geohistory->index().data());
    const QVector<double> sameAges = ages->data();
    // The ages are written back unchanged. It is the writing of the index that stands for a
    // finished run, and with equal ages the one on display can be kept.
    ages->setData(sameAges);
    QCOMPARE(viewer->modelName(), QStringLiteral("m"));
    QCOMPARE(viewer->currentAge(), 30.0);
    QCOMPARE(viewer->ageList()->currentText(), QStringLiteral(" 30.00 Myr"));
    // The first depth of the profile is the sea floor, here that of position 4 in the changed
    // bathymetry, which shows that the rows were filled again and not just the list.
    QCOMPARE(qobject_cast<PdmNumericIndex *>(viewer->auxGroup()->index().data())->data().first(), deeper.at(4));
}

// However many viewers of the model are open, or were, a new run refreshes the catalogue's
// patterns once: each refresh redraws every page that shows them.
void TstDisplayViewerModelingThermalWidget::oneRefreshPerRun()
{
    ThermalFixture f(false);
    QVERIFY(f.viewer->wellDisplay());
    // Declared after the fixture and so destroyed before it, as this viewer too points to the
    // fixture's catalogue.
    std::unique_ptr<DisplayViewerModelingThermalWidget> vitrinite = f.another(true);
    QVERIFY(vitrinite->wellDisplay());
    // A third viewer is made and closed at once. Were anything of it still connected, it would add
    // a refresh to the count below.
    f.another(false).reset();
    // The spy starts only now, so refreshes caused by building the viewers are not counted.
    QSignalSpy refreshed(f.catalogue.get(), &LithologyManagerBase::patternsUpdated);
    auto *ages = qobject_cast<PdmNumericIndex *>(f.m.geohistory->index().data());
    const QVector<double> sameAges = ages->data();
    ages->setData(sameAges);
    // With two open viewers, one refresh per viewer would give 2, and one counting the closed
    // viewer as well would give 3.
    QCOMPARE(refreshed.count(), 1);
    // Both viewers still follow the run.
    QCOMPARE(f.viewer->ageList()->count(), vitrinite->ageList()->count());
    QVERIFY(f.viewer->ageList()->count() > 0);
}

void TstDisplayViewerModelingThermalWidget::released_data()
{
    QTest::addColumn<bool>("vitrinite");
    QTest::addColumn<QString>("cause");
    // The cause is a key that released() turns into the group to remove; lithology is the
    // exception and touches the catalogue. A new key has to be added there too, since an unknown
    // one is taken for the geohistory.
    QTest::newRow("temperature: BHT group removed") << false << "bht";
    QTest::newRow("temperature: layer output removed") << false << "layer";
    QTest::newRow("temperature: geohistory removed") << false << "geohistory";
    QTest::newRow("temperature: a lithology lost") << false << "lithology";
    QTest::newRow("vitrinite: RO group removed") << true << "ro";
    QTest::newRow("vitrinite: BHT group removed") << true << "bht";
}

// Whatever the cause, the end state must be the same: no model name, no groups, no ages, no
// curves, and the tools and menu disabled. The viewer itself stays open with its display.
void TstDisplayViewerModelingThermalWidget::released()
{
    QFETCH(bool, vitrinite);
    QFETCH(QString, cause);
    ThermalFixture f(vitrinite);
    DisplayViewerModelingThermalWidget *viewer = f.viewer.get();
    QVERIFY(viewer->wellDisplay());
    // An unrelated group leaves: nothing happens.
    const PdmSharedCurveGroup other = f.m.dm->createShared(new PdmCurveGroup(QStringLiteral("other")));
    f.project->addCurveGroup(PdmCurveGroupHandle(other));
    f.project->removeCurveGroup(PdmCurveGroupHandle(other));
    QCOMPARE(viewer->modelName(), QStringLiteral("m"));
    QVERIFY(viewer->lithologyGroup());
    // Kept before the release, because afterwards the viewer no longer gives access to the group
    // and the track could not be asked about this curve.
    const PdmSharedCurve column = viewer->lithologyGroup()->curve(QStringLiteral("Litho"));
    if (cause == QLatin1String("lithology")) {
        // Code 2 is the lithology of Meio, so the model now refers to one the catalogue lacks. The
        // signal is emitted by hand to make the viewer look at the catalogue again.
        f.catalogue->removeLithology(2);
        emit f.catalogue->patternsUpdated();
    } else {
        const PdmSharedCurveGroup gone = cause == QLatin1String("bht")     ? f.bht
                                         : cause == QLatin1String("ro")    ? f.ro
                                         : cause == QLatin1String("layer") ? f.m.layerOutput
                                                                           : f.m.geohistory;
        // The group leaves the project but stays alive, held by the fixture; that is why its
        // curves can still be written to further down.
        f.project->removeCurveGroup(PdmCurveGroupHandle(gone));
    }
    QVERIFY(viewer->modelName().isEmpty());
    QVERIFY(!viewer->auxGroup());
    QVERIFY(!viewer->bhtGroup());
    // The lithology column leaves the display with the model.
    QVERIFY(!viewer->lithologyGroup());
    // The track itself remains and only its curve goes. Trying to remove the curve again must
    // fail, which proves that it was no longer there.
    const QList<PdmvWellDisplay::SharedTrack> litho = viewer->wellDisplay()->trackListByType(PdmvTrack::LitoType);
    QCOMPARE(litho.size(), 1);
    QVERIFY(!qobject_cast<PdmvLitoTrack *>(litho.first().data())->removeCurve(column));
    QCOMPARE(viewer->ageList()->count(), 0);
    QVERIFY(!viewer->toolBar()->isEnabled());
    QVERIFY(!viewer->menu()->isEnabled());
    // The prefix of the title stays and the model name after it is empty.
    QCOMPARE(viewer->property("tip").toString(),
             vitrinite ? QStringLiteral("Vitrinita. Modelo: ") : QStringLiteral("Temperatura. Modelo: "));
    QVERIFY(f.firstTrackCurves().isEmpty());
    // Released, it follows nothing: new data, a new run or a slot called directly change nothing.
    qobject_cast<PdmNumericCurve *>(f.bht->curve(QStringLiteral("BHT")).data())->setData({1.0, 2.0});
    auto *ages = qobject_cast<PdmNumericIndex *>(f.m.geohistory->index().data());
    const QVector<double> sameAges = ages->data();
    ages->setData(sameAges);
    // Position 0 is valid in the geohistory, which may still have its ages, but the viewer has no
    // model to look it up in.
    viewer->ageChangeRequested(0);
    viewer->updateBhtScale();
    viewer->rebuildAll();
    viewer->patternListChanged();
    QCOMPARE(viewer->ageList()->count(), 0);
    QVERIFY(f.firstTrackCurves().isEmpty());
}

void TstDisplayViewerModelingThermalWidget::renders_data()
{
    QTest::addColumn<bool>("vitrinite");
    // The position in the age list, so 2 stands for 12.5 Myr.
    QTest::addColumn<int>("ageIndex");
    QTest::addColumn<QString>("golden");
    // Whether cyan marks must be present; false demands that there be none at all. The same holds
    // for green.
    QTest::addColumn<bool>("cyan");
    QTest::addColumn<bool>("green");
    // Pixels of the lithology column just above and just below the base of the top layer
    // (sandstone, yellow, over the grey of the next): its base row ends it, not a midpoint.
    QTest::addColumn<QPoint>("inTop");
    // Both pixels share one x and lie 11 rows apart, so the boundary between the layers has to
    // fall in that narrow gap. They are valid only for the window size set in renders() and for
    // the layout of the template, which puts the column at another x in the vitrinite viewer.
    QTest::addColumn<QPoint>("belowTop");
    QTest::newRow("temperature at the present")
        << false << 0 << "modelingTemperature0.png" << true << false << QPoint(630, 266) << QPoint(630, 277);
    // Topo dates from 20 Myr and so is present at 12.5 too, which keeps the yellow over grey check
    // valid, while the measured points must be gone.
    QTest::newRow("temperature at 12.5 Myr")
        << false << 2 << "modelingTemperature12.5.png" << false << false << QPoint(630, 228) << QPoint(630, 239);
    QTest::newRow("vitrinite at the present")
        << true << 0 << "modelingVitrinite0.png" << true << true << QPoint(335, 344) << QPoint(335, 355);
}

void TstDisplayViewerModelingThermalWidget::renders()
{
    QFETCH(bool, vitrinite);
    QFETCH(int, ageIndex);
    QFETCH(QString, golden);
    QFETCH(bool, cyan);
    QFETCH(bool, green);
    QFETCH(QPoint, inTop);
    QFETCH(QPoint, belowTop);
    ThermalFixture f(vitrinite);
    DisplayViewerModelingThermalWidget *viewer = f.viewer.get();
    QVERIFY(viewer->wellDisplay());
    // The stored images and the probed pixels depend on this size, so a change here means new
    // values for both.
    viewer->resize(700, 600);
    viewer->show();
    // The window has to be on screen before it is grabbed, or its layout might not be settled yet.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    viewer->ageList()->setCurrentIndex(ageIndex);
    // Lets the work queued by the change of age finish, so that the picture shows the age chosen.
    QApplication::processEvents();
    auto *scroll = viewer->findChild<PdmvScrollCanvas *>();
    QVERIFY(scroll);
    // Only the viewport is taken, without the tool bar, and the probed positions count from its
    // corner. In RGB32 each pixel reads as opaque, which lets it be compared directly with qRgb().
    const QImage shot = scroll->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Probed: the measured points are cyan (BHT) and green (Ro) marks, at the present only.
    int cyanPixels = 0, greenPixels = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            // The comparison yields 0 or 1 and is exact, so blended pixels at the edge of a mark
            // do not count; the solid inside of a mark is enough.
            cyanPixels += p == qRgb(0, 255, 255);
            greenPixels += p == qRgb(0, 255, 0);
        }
    }
    // Compared with the flag and not just tested for being positive, so a mark that shows at a
    // past age fails as well as one missing at the present.
    QCOMPARE(cyanPixels > 0, cyan);
    QCOMPARE(greenPixels > 0, green);
    // The catalogue's colours: sandstone yellow, a lithology without its own colour grey (Qt::gray).
    QCOMPARE(QColor(shot.pixel(inTop)), QColor(255, 255, 0));
    // These are the components of Qt::gray, 160, 160 and 164, written out.
    QCOMPARE(QColor(shot.pixel(belowTop)), QColor(0xa0, 0xa0, 0xa4));
    QString message;
    // Comes last, after the probes: those say what is wrong when a colour or a boundary is off,
    // while this catches any other difference in the picture.
    QVERIFY2(ZornaTest::compareWithGolden(shot, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/") + golden, &message),
             qPrintable(message));
}

QTEST_MAIN(TstDisplayViewerModelingThermalWidget)
#include "tst_displayViewerModelingThermalWidget.moc"
