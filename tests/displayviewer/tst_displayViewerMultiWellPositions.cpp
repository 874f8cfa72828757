// Where the multi-well display places its wells in the viewer's project (distances in the
// project's reference, along sections one value per well) and how a marker aligns them.
#include "pdmvGraphic.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvMultiWellPositionAxe.h"
#include "pdmvMultiWellPositionDlg.h"

#include "geoData.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "unit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

typedef QMap<int, double> TstDepths;

class TstDisplayViewerMultiWellPositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void markerDatum_data();
    void markerDatum();
    void removedMarkerClearsTheDatum();
    void wellsReprojectedBeforeMeasuring();
    void sectionsGiveOnePositionPerWell_data();
    void sectionsGiveOnePositionPerWell();
    void positioningDialog();
    void typedPositions_data();
    void typedPositions();
    void coincidentWellsRefuseProportional();

private:
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer(const QList<PdmSharedSection> &sections = {});
    PdmSharedMarker marker(const QString &name, const TstDepths &depths);
    QList<PdmSharedWell> wells() const { return {m_f->w1, m_f->w2, m_w3}; }

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    PdmMarkerManager *m_markers = nullptr;
    QStringList m_messages;
};

void TstDisplayViewerMultiWellPositions::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
    PdmvMultiWellPositionDlg::setMessageSink([this](const QString &title, const QString &text) {
        m_messages << title + QLatin1Char('|') + text;
    });
}

void TstDisplayViewerMultiWellPositions::cleanupTestCase()
{
    DisplayViewerMultiWellWidget::setMessageSink(DisplayViewerMultiWellWidget::MessageSink());
    PdmvMultiWellPositionDlg::setMessageSink(PdmvMultiWellPositionDlg::MessageSink());
}

void TstDisplayViewerMultiWellPositions::init()
{
    m_f = buildProjectTreeFixture(false);
    m_w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    const PdmSharedCurveGroup run =
        projectTreeFixtureGroup(m_f->dm, m_w3, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1100, 1900, 1, m_f->depth);
    projectTreeFixtureNumericCurves(m_f->dm, run, {QStringLiteral("GR")}, QStringLiteral("gAPI"));
    m_f->root->addWell(PdmWellHandle(m_w3));
    m_markers = m_f->project->markerManager();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
}

void TstDisplayViewerMultiWellPositions::cleanup()
{
    m_messages.clear();
    m_markers = nullptr;
    m_w3.clear();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget>
TstDisplayViewerMultiWellPositions::viewer(const QList<PdmSharedSection> &sections)
{
    return std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), m_markers, nullptr, QString(), wells(), sections,
        QList<PdmSharedCurve>(), DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(),
        QVariantMap());
}

PdmSharedMarker TstDisplayViewerMultiWellPositions::marker(const QString &name, const TstDepths &depths)
{
    bool created = false;
    const PdmSharedMarker m = m_markers->createMarker(name, QStringLiteral("Topo"), {}, QString(), &created, true);
    for (auto it = depths.cbegin(); it != depths.cend(); ++it)
        m_markers->setWellDepth(m->key(), wells().at(it.key()), it.value(), Unit(QStringLiteral("m")), 1);
    return m;
}

void TstDisplayViewerMultiWellPositions::markerDatum_data()
{
    QTest::addColumn<TstDepths>("depths");
    QTest::addColumn<QList<double>>("datum");
    QTest::addColumn<int>("base");
    QTest::newRow("every well") << TstDepths{{0, 1200}, {1, 1250}, {2, 1300}}
                                << QList<double>({1200, 1250, 1300}) << 0;
    QTest::newRow("wells 2 and 3") << TstDepths{{1, 1250}, {2, 1300}} << QList<double>({1250, 1250, 1300}) << 1;
    QTest::newRow("well 2 only") << TstDepths{{1, 1250}} << QList<double>() << -1;
    QTest::newRow("nowhere") << TstDepths() << QList<double>() << -1;
}

void TstDisplayViewerMultiWellPositions::markerDatum()
{
    QFETCH(TstDepths, depths);
    QFETCH(QList<double>, datum);
    QFETCH(int, base);
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QCOMPARE(display->numWells(), 3);
    // A datum from before, which the marker must replace or clear.
    QVERIFY(display->setVerticalDatum({1, 2, 3}, 2));
    const PdmSharedMarker top = marker(QStringLiteral("TOP_A"), depths);
    display->setDatumMarker(top);
    QCOMPARE(display->datumMarkerObject(), top);
    display->updateMarkerDatumDepths();
    QCOMPARE(display->datumDepths(), datum);
    QCOMPARE(display->baseWell(), base);
    if (datum.isEmpty())
        return;
    // Aligned: the marker's depth of each well sits at the base well's.
    for (int w = 0; w < 3; ++w)
        QCOMPARE(display->datumAlignedDepth(datum.at(w), w), datum.at(base));
    // A new depth of the marker moves the datum at once.
    QSignalSpy spy(display.data(), &PdmvMultiWellDisplay::datumUpdated);
    m_markers->setWellDepth(top->key(), m_w3, 1333, Unit(QStringLiteral("m")), 1);
    QVERIFY(spy.count() >= 1);
    QCOMPARE(display->datumDepths().at(2), 1333.0);
}

void TstDisplayViewerMultiWellPositions::removedMarkerClearsTheDatum()
{
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    const PdmSharedMarker top = marker(QStringLiteral("TOP_A"), {{0, 1200}, {2, 1300}});
    const PdmSharedMarker other = marker(QStringLiteral("TOP_B"), {{0, 1400}, {2, 1500}});
    display->setDatumMarker(top);
    display->updateMarkerDatumDepths();
    QCOMPARE(display->datumDepths().size(), 3);
    // Another marker going leaves the datum.
    m_markers->removeMarkers({other->key()});
    QCOMPARE(display->datumDepths().size(), 3);
    m_markers->removeMarkers({top->key()});
    QVERIFY(display->datumDepths().isEmpty());
    QCOMPARE(display->datumMarkerObject(), top);
}

void TstDisplayViewerMultiWellPositions::wellsReprojectedBeforeMeasuring()
{
    // The project in UTM 23S; W2 given in geographic degrees 1 km east of W1, W3 in UTM 24S.
    m_f->root->setProjection(QStringLiteral("EPSG:32723"));
    m_f->w1->setProjection(QStringLiteral("EPSG:32723"));
    m_f->w1->setPos(500000, 7500000);
    double lon = 500000 + 1000, lat = 7500000;
    const OGRSpatialReference utm23 = spatialReferenceFromWkt(QStringLiteral("EPSG:32723"));
    const OGRSpatialReference wgs84 = spatialReferenceFromWkt(QStringLiteral("EPSG:4326"));
    QVERIFY(transformPoint(&lon, &lat, utm23, wgs84));
    QVERIFY(lon > -46 && lon < -44 && lat < -22 && lat > -24);
    m_f->w2->setProjection(QStringLiteral("EPSG:4326"));
    m_f->w2->setPos(lon, lat);
    double x3 = 500000 + 1000, y3 = 7500000 + 2000;
    QVERIFY(transformPoint(&x3, &y3, utm23, spatialReferenceFromWkt(QStringLiteral("EPSG:32724"))));
    m_w3->setProjection(QStringLiteral("EPSG:32724"));
    m_w3->setPos(x3, y3);
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QList<double> positions;
    double left = 0, right = 0;
    display->wellDistancePositions(wells(), &positions, &left, &right);
    QCOMPARE(positions.size(), 3);
    QCOMPARE(positions.at(0), 0.0);
    QVERIFY2(qAbs(positions.at(1) - 1000) < 0.01, qPrintable(QString::number(positions.at(1))));
    QVERIFY2(qAbs(positions.at(2) - 3000) < 0.01, qPrintable(QString::number(positions.at(2))));
    QVERIFY(qAbs(right - 3300) < 0.01);
    // A project in degrees measures along the earth, in metres, not in degrees.
    m_f->root->setProjection(QStringLiteral("EPSG:4326"));
    display->wellDistancePositions(wells(), &positions, &left, &right);
    QVERIFY2(qAbs(positions.at(1) - 1000) < 10, qPrintable(QString::number(positions.at(1))));
    QVERIFY2(qAbs(positions.at(2) - 3000) < 30, qPrintable(QString::number(positions.at(2))));
    // Proportional positions reach the position axis through the script.
    QVERIFY(display->setDisplayPosition(PdmvMultiWellDisplay::Proportional, positions, left, right));
    QCOMPARE(display->positionAxe()->wellPositions(), positions);
}

void TstDisplayViewerMultiWellPositions::sectionsGiveOnePositionPerWell_data()
{
    // Vertices: a well (0, 1, 2 of the display) or a free point; sections split by -1 entries.
    QTest::addColumn<QList<QPointF>>("path");
    QTest::addColumn<QList<int>>("onWell");
    QTest::addColumn<QList<double>>("positions");
    // W1 (0,0), free (100,0), W2 (100,100) | free (200,100), W3 (200,200): the join counts.
    QTest::newRow("two sections") << QList<QPointF>({{0, 0}, {100, 0}, {100, 100}, {-1, -1}, {200, 100}, {200, 200}})
                                  << QList<int>({0, -2, 1, -1, -2, 2}) << QList<double>({0, 200, 400});
    // A first section without any well: the walk starts at the first well further on.
    QTest::newRow("no well first") << QList<QPointF>({{50, 50}, {-1, -1}, {0, 0}, {0, 100}, {0, 300}})
                                   << QList<int>({-2, -1, 0, 1, 2}) << QList<double>({0, 100, 300});
    // The wells in another order along the section: each display well still gets its own length.
    QTest::newRow("other order") << QList<QPointF>({{0, 300}, {0, 100}, {0, 0}})
                                 << QList<int>({2, 1, 0}) << QList<double>({300, 200, 0});
    // W2 off the section: it continues from W1 in a straight line; W2 visited twice counts once.
    QTest::newRow("a well off the section") << QList<QPointF>({{0, 0}, {0, 400}, {0, 0}})
                                            << QList<int>({0, 2, 0}) << QList<double>({0, 50, 400});
}

void TstDisplayViewerMultiWellPositions::sectionsGiveOnePositionPerWell()
{
    QFETCH(QList<QPointF>, path);
    QFETCH(QList<int>, onWell);
    QFETCH(QList<double>, positions);
    m_f->w2->setPos(0, 50); // used only where W2 is off the sections
    QList<PdmSharedSection> sections{PdmSharedSection(new PdmSection(m_f->root, QStringLiteral("S1")))};
    for (int i = 0; i < path.size(); ++i) {
        if (onWell.at(i) == -1) {
            sections << PdmSharedSection(new PdmSection(m_f->root, QStringLiteral("S%1").arg(sections.size() + 1)));
            continue;
        }
        const QPointF p = path.at(i);
        if (onWell.at(i) >= 0) {
            const PdmSharedWell well = wells().at(onWell.at(i));
            well->setPos(p.x(), p.y());
            sections.last()->addVertex(p.x(), p.y(), well->name(), QString(), PdmWellHandle(well));
        } else {
            sections.last()->addVertex(p.x(), p.y(), QStringLiteral("P%1").arg(i), QString());
        }
    }
    const auto v = viewer(sections);
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QList<double> out;
    double left = 0, right = 0;
    display->sectionDistancePositions(sections, &out, &left, &right);
    QCOMPARE(out, positions);
    QCOMPARE(display->sections().size(), sections.size());
}

void TstDisplayViewerMultiWellPositions::positioningDialog()
{
    m_f->w1->setPos(0, 0);
    m_f->w2->setPos(300, 0);
    m_w3->setPos(300, 400);
    const auto v = viewer();
    const QSharedPointer<PdmvMultiWellDisplay> display = v->multiWellDisplay();
    QVERIFY(display);
    QAction *action = v->viewerAction(DisplayViewerMultiWellWidget::WellPositionsAct);
    QVERIFY(action && action->isEnabled());
    QCOMPARE(action->text(), QStringLiteral("Definir posição dos poços..."));
    int runs = 0;
    DisplayViewerMultiWellWidget::setDialogRunner([&](QDialog *dialog) {
        ++runs;
        auto *positions = qobject_cast<PdmvMultiWellPositionDlg *>(dialog);
        if (!positions)
            return int(QDialog::Rejected);
        // It opens in the display's mode, on the first well.
        [&] {
            QCOMPARE(positions->windowTitle(), QStringLiteral("Posicionamento dos Poços"));
            QCOMPARE(positions->mode(), 1);
            QCOMPARE(positions->currentWell(), 0);
            QCOMPARE(positions->leftLimit(), 0.0);
            QCOMPARE(positions->rightLimit(), 100.0);
            // Proportional: the distances, with their margins.
            positions->findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->click();
            QCOMPARE(positions->positions(), QList<double>({0, 300, 700}));
            QCOMPARE(positions->leftLimit(), -70.0);
            QCOMPARE(positions->rightLimit(), 770.0);
            QVERIFY(positions->applyPositions());
            QCOMPARE(display->positionAxe()->wellPositions(), QList<double>({0, 300, 700}));
            QCOMPARE(display->positionAxe()->positioningMode(), 0);
            // User: percentages of the margin range; the slider moves a well between its neighbours.
            positions->findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
            QCOMPARE(positions->positions().at(1), (300.0 + 70) / 840 * 100);
            positions->findChild<QSlider *>(QStringLiteral("positionSld"))->setValue(100);
            QCOMPARE(positions->positions().at(0), positions->positions().at(1));
            QVERIFY(!positions->applyPositions());
            QCOMPARE(m_messages, QStringList({QStringLiteral("|A posição de cada poço deve ser única.")}));
            QCOMPARE(display->positionAxe()->positioningMode(), 0);
            positions->findChild<QSlider *>(QStringLiteral("positionSld"))->setValue(0);
            QCOMPARE(positions->positions().at(0), 0.0);
        }();
        positions->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        return positions->result();
    });
    action->trigger();
    DisplayViewerMultiWellWidget::setDialogRunner(DisplayViewerMultiWellWidget::DialogRunner());
    QCOMPARE(runs, 1);
    QCOMPARE(display->positionAxe()->positioningMode(), 2);
    QCOMPARE(display->positionAxe()->wellPositions().first(), 0.0);
    QList<double> back;
    QCOMPARE(display->displayPositions(&back), 2);
    QCOMPARE(back, display->positionAxe()->wellPositions());
}

void TstDisplayViewerMultiWellPositions::typedPositions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("message");
    const QString title = QStringLiteral("Erro validando posição...|");
    // Well 2 between its neighbours at about 8.3 and 91.7.
    QTest::newRow("point") << QStringLiteral("40.5") << 40.5 << QString();
    QTest::newRow("comma") << QStringLiteral("40,5") << 40.5 << QString();
    QTest::newRow("empty") << QString() << 50.0
                           << title + QStringLiteral("Posição do poço é obrigatória e não pode ser omitida.");
    QTest::newRow("before the previous") << QStringLiteral("8") << 50.0
                                     << title + QStringLiteral("Posição do poço deve ser maior que posição do poço/margem anterior.");
    QTest::newRow("past the next") << QStringLiteral("95") << 50.0
                                   << title + QStringLiteral("Posição do poço deve ser menor que posição do poço/margem posterior.");
}

void TstDisplayViewerMultiWellPositions::typedPositions()
{
    QFETCH(QString, typed);
    QFETCH(double, position);
    QFETCH(QString, message);
    // Proportional 0, 100, 200 with margins -20 and 220: as percentages 8.3, 50, 91.7.
    m_f->w1->setPos(0, 0);
    m_f->w2->setPos(100, 0);
    m_w3->setPos(200, 0);
    const auto v = viewer();
    QVERIFY(v->multiWellDisplay());
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    dialog.findChild<QRadioButton *>(QStringLiteral("userRdb"))->click();
    QCOMPARE(dialog.mode(), 2);
    dialog.wellChanged(1);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("wellPosLed"));
    QVERIFY(edit->isEnabled());
    const QList<double> before = dialog.positions();
    edit->setText(typed);
    dialog.positionChanged();
    QCOMPARE(dialog.positions().at(1), position);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList({message}));
    QCOMPARE(dialog.positions().at(0), before.at(0));
    // A refused edit shows the stored value again.
    QCOMPARE(edit->text(), QString::number(position, 'g', 6));
}

void TstDisplayViewerMultiWellPositions::coincidentWellsRefuseProportional()
{
    m_f->w1->setPos(10, 10);
    m_f->w2->setPos(10, 10);
    m_w3->setPos(50, 10);
    const auto v = viewer();
    QVERIFY(v->multiWellDisplay());
    PdmvMultiWellPositionDlg dialog(v->multiWellDisplay().data());
    QVERIFY(!dialog.findChild<QRadioButton *>(QStringLiteral("proportionalRdb"))->isEnabled());
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("regularRdb"))->isChecked());
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("leftLed"))->isEnabled());
}

QTEST_MAIN(TstDisplayViewerMultiWellPositions)
#include "tst_displayViewerMultiWellPositions.moc"
