// The burial-history display kind: which data lists give a viewer (a model, or its two output
// groups named), the data list it writes back (project-level groups in the saved-state text),
// the text form of that list checked and reopened, and a page that comes back after a reopen.
#include "modalAnswerer.h"
#include "modelingKindTestSupport.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayDataSelector.h"
#include "displayModelingHistoInterface.h"
#include "displayModelingInterface.h"
#include "displayViewerModelingHistoPlotWidget.h"
#include "pdmuUndoManager.h"

#include <QTest>

#include <memory>

// Drives the display kind through its public calls, against a small project that is rebuilt before
// every test function and data row. Two curve groups of model "m1" are the fixed reference: init()
// makes them, a model object names them by id, and the tests compare what the kind opens, writes
// or restores with those same groups. Control runs from a list of ids through createInstance() to
// a viewer, and back through data() to a list. The tests share the members, but init() and
// cleanup() renew them, so nothing passes from one row to the next except the settings sandbox.
class TstDisplayModelingHistoInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createInstance_data();
    void createInstance();
    void data();
    void textFormReopens();
    void pageStateRoundTrips();
    void chosenData_data();
    void chosenData();

private:
    std::unique_ptr<QWidget> openModel();

    // Made once in initTestCase() and left alone by cleanup(). Being the first member declared, it
    // is destroyed after the others.
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayModelingHistoInterface> m_kind;
    // The first two are made with model name "m1"; the third has an empty one, to show that a
    // group can exist and still be refused.
    PdmSharedCurveGroup m_layer, m_geohistory, m_unnamed;
    QSharedPointer<BmiMain::SessionModelGroups> m_model, m_halfModel;
};

// Qt Test calls this once before everything else. A failed check here stops all tests of the
// class, so a unit setup error is reported once, with its text.
void TstDisplayModelingHistoInterface::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// The raw pointer goes straight into a unique_ptr, so the calling test owns the viewer. As a local
// of that test it is gone before cleanup() resets the kind and the project it was made from.
std::unique_ptr<QWidget> TstDisplayModelingHistoInterface::openModel()
{
    return std::unique_ptr<QWidget>(m_kind->createInstance(
        nullptr, QStringLiteral("BurialHistoryDisplay"), QVariantMap(),
        QVariantList{QStringLiteral("BurialHistoryDisplay"), 0x100000, QVariant::fromValue(m_model->id())},
        QVariantMap()));
}

void TstDisplayModelingHistoInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    m_kind = std::make_unique<DisplayModelingHistoInterface>(nullptr);
    m_kind->setProject(m_f->project.get());
    m_layer = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_LayerOutput_Data_m1"), QStringLiteral("m1"));
    m_geohistory = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_GeohistoryOutput_Data_m1"), QStringLiteral("m1"));
    m_unnamed = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_LayerOutput_Data_x"), QString());
    // Each table kind gets an entry, with a default id unless it is set below. chosenData() counts
    // on this: for the stratigraphy kind, for example, the expected entry is that default id.
    QMap<int, PdmId> groups;
    for (int kind = 0; kind < BmiTableKindCount; ++kind)
        groups.insert(kind, PdmId());
    groups[BmiLayerOutput] = m_layer->id();
    groups[BmiGeohistoryOutput] = m_geohistory->id();
    m_model = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("m1"), groups));
    // The same map serves the second model with one entry changed to an id that no group here has.
    // Its layer group can still be found, its geohistory group cannot.
    groups[BmiGeohistoryOutput] = PdmId(987654);
    m_halfModel = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("m2"), groups));
}

// Runs after each row. The kind and the shared pointers are let go first and the fixture last,
// because they all refer to the project that the fixture holds.
void TstDisplayModelingHistoInterface::cleanup()
{
    m_kind.reset();
    m_model.reset();
    m_halfModel.reset();
    m_layer.reset();
    m_geohistory.reset();
    m_unnamed.reset();
    // The undo manager is a single instance that outlives the fixture, so it is emptied while the
    // project still exists and carries no entries into the next row.
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

void TstDisplayModelingHistoInterface::createInstance_data()
{
    // Ids: "model", "half" (its geohistory is gone), "layer", "geo", "unnamed" (no model name),
    // "none" (nothing), "curve group as model".
    QTest::addColumn<QStringList>("ids");
    // Doubles as the expected outcome: an empty name means that no viewer is made.
    QTest::addColumn<QString>("modelName");
    QTest::newRow("the model") << QStringList{QStringLiteral("model")} << QStringLiteral("m1");
    QTest::newRow("the two groups") << QStringList{QStringLiteral("layer"), QStringLiteral("geo")}
                                    << QStringLiteral("m1");
    QTest::newRow("a model missing a group") << QStringList{QStringLiteral("half")} << QString();
    // The layer group is a valid object, but a list with a single id must name a model, so the
    // group alone opens nothing.
    QTest::newRow("a group where the model stands") << QStringList{QStringLiteral("layer")} << QString();
    QTest::newRow("an unknown id") << QStringList{QStringLiteral("none")} << QString();
    QTest::newRow("first group without model name") << QStringList{QStringLiteral("unnamed"), QStringLiteral("geo")}
                                                    << QString();
    QTest::newRow("second group unknown") << QStringList{QStringLiteral("layer"), QStringLiteral("none")} << QString();
    // The first two ids would open a viewer by themselves, as in "the two groups"; the surplus
    // third one makes the kind refuse the whole list.
    QTest::newRow("three groups") << QStringList{QStringLiteral("layer"), QStringLiteral("geo"), QStringLiteral("geo")}
                                  << QString();
    QTest::newRow("no ids") << QStringList() << QString();
}

void TstDisplayModelingHistoInterface::createInstance()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, modelName);
    const QMap<QString, PdmId> named{{QStringLiteral("model"), m_model->id()},
                                     {QStringLiteral("half"), m_halfModel->id()},
                                     {QStringLiteral("layer"), m_layer->id()},
                                     {QStringLiteral("geo"), m_geohistory->id()},
                                     {QStringLiteral("unnamed"), m_unnamed->id()},
                                     {QStringLiteral("none"), PdmId(987655)}};
    // The row's ids follow the type name and the bits, so "the two groups" gives four entries and
    // "no ids" gives just these two.
    QVariantList list{QStringLiteral("BurialHistoryDisplay"), 0x100000};
    for (const QString &id : ids)
        list << QVariant::fromValue(named.value(id));
    // The stand-in groups hold no output curves: the viewer says so and stays empty.
    ModalAnswerer answerer;
    std::unique_ptr<QWidget> widget(m_kind->createInstance(nullptr, QStringLiteral("BurialHistoryDisplay"),
                                                           QVariantMap(), list, QVariantMap()));
    QCOMPARE(bool(widget), !modelName.isEmpty());
    if (widget) {
        auto *viewer = qobject_cast<DisplayViewerModelingHistoPlotWidget *>(widget.get());
        QVERIFY(viewer);
        // Both accepted rows must end at the same pair of groups, whether the list named the model
        // or the groups themselves.
        QCOMPARE(viewer->layerGroup(), m_layer);
        QCOMPARE(viewer->geohistoryGroup(), m_geohistory);
        QCOMPARE(m_kind->toolBar(viewer), viewer->toolBar());
        QCOMPARE(m_kind->menu(viewer), viewer->menu());
    }
}

void TstDisplayModelingHistoInterface::data()
{
    ModalAnswerer answerer;
    std::unique_ptr<QWidget> widget = openModel();
    QVERIFY(widget);
    // The viewer was opened with one model id, but the list names the two groups: three entries
    // went in and four come out, layer before geohistory.
    const QVariantList plain{QStringLiteral("BurialHistoryDisplay"), 0x100000, QVariant::fromValue(m_layer->id()),
                             QVariant::fromValue(m_geohistory->id())};
    QCOMPARE(m_kind->data(widget.get(), false), plain);
    const QVariantList withState = m_kind->data(widget.get(), true);
    // Two leading entries, the marker and the text, are put before the four plain ones.
    QCOMPARE(withState.size(), 6);
    QCOMPARE(withState.at(0).toString(), QStringLiteral("SaveState"));
    // Each group adds "2;" and its id, in the same order as in the plain list.
    QCOMPARE(withState.at(1).toString(),
             QStringLiteral("2;%1;2;%2").arg(m_layer->id().toString(), m_geohistory->id().toString()));
    QCOMPARE(withState.mid(2), plain);
    // Another widget, or a viewer whose group left the project, gives nothing.
    QWidget other;
    QVERIFY(m_kind->data(&other, true).isEmpty());
    QVERIFY(!m_kind->toolBar(&other));
    QVERIFY(!m_kind->menu(&other));
    QVERIFY(m_kind->stateAttributes(&other).isEmpty());
    auto *viewer = qobject_cast<DisplayViewerModelingHistoPlotWidget *>(widget.get());
    // The viewer is told of the removal directly; the group itself stays in the fixture. This has
    // to come last, since from here on the viewer yields no list to compare.
    viewer->groupRemovedFromProject(PdmCurveGroupHandle(m_geohistory));
    QVERIFY(m_kind->data(widget.get(), true).isEmpty());
}

void TstDisplayModelingHistoInterface::textFormReopens()
{
    ModalAnswerer answerer;
    std::unique_ptr<QWidget> widget = openModel();
    QVERIFY(widget);
    const QString text = m_kind->encodeData(m_kind->data(widget.get(), true));
    QVariantList decoded = m_kind->decodeData(text);
    // Starts as true so that the later check proves checkData() wrote false, and did not just
    // leave the variable alone.
    bool changed = true;
    QString message;
    // The groups are the project's own, not a well's: the check finds them.
    QVERIFY2(m_kind->checkData(decoded, &changed, &message), qPrintable(message));
    QVERIFY(!changed);
    // Opened from the decoded list while the first viewer is still there, so both viewers show the
    // same groups at once.
    std::unique_ptr<QWidget> again(m_kind->createInstance(nullptr, QStringLiteral("BurialHistoryDisplay"),
                                                          QVariantMap(), decoded, QVariantMap()));
    auto *viewer = qobject_cast<DisplayViewerModelingHistoPlotWidget *>(again.get());
    QVERIFY(viewer);
    QCOMPARE(viewer->layerGroup(), m_layer);
    QCOMPARE(viewer->geohistoryGroup(), m_geohistory);
    QCOMPARE(viewer->modelName(), QStringLiteral("m1"));
}

void TstDisplayModelingHistoInterface::pageStateRoundTrips()
{
    ModalAnswerer answerer;
    modelingKindPageComesBack<DisplayModelingHistoInterface, DisplayViewerModelingHistoPlotWidget>(
        m_f->project.get(), QStringLiteral("DisplayViewerModelingHistoPlotWidget"),
        QStringLiteral("BurialHistoryDisplay"),
        QVariantList{QStringLiteral("BurialHistoryDisplay"), 0x100000, QVariant::fromValue(m_model->id())},
        [this](const QList<DisplayViewerModelingHistoPlotWidget *> &viewers) {
            // Checked before first(), which needs a list that is not empty. A failed check leaves
            // only this lambda, not the test function.
            QCOMPARE(viewers.size(), 1);
            QCOMPARE(viewers.first()->geohistoryGroup(), m_geohistory);
        });
}

void TstDisplayModelingHistoInterface::chosenData_data()
{
    // What the selector answers after the type name and bits: the model ("model"), a curve
    // group ("group") or nothing (cancelled); then the kinds of the model's groups expected.
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QList<int>>("kinds");
    // The order of the kinds counts, because the whole lists are compared: layer output comes
    // before geohistory output.
    QTest::newRow("burial history") << QStringLiteral("BurialHistoryDisplay") << QStringLiteral("model")
                                    << QList<int>{BmiLayerOutput, BmiGeohistoryOutput};
    QTest::newRow("generation") << QStringLiteral("AnalysisGenerationDisplay") << QStringLiteral("model")
                                << QList<int>{BmiLayerOutput, BmiGeohistoryOutput};
    QTest::newRow("stratigraphy") << QStringLiteral("StratigraphicDisplay") << QStringLiteral("model")
                                  << QList<int>{BmiStratigraphy};
    QTest::newRow("report") << QStringLiteral("AnalysisReportDisplay") << QStringLiteral("model")
                            << QList<int>{BmiGeohistoryOutput};
    QTest::newRow("temperature") << QStringLiteral("AnalysisTemperatureDisplay") << QStringLiteral("model")
                                 << QList<int>{BmiLayerOutput, BmiGeohistoryOutput, BmiBoreholeTemperature};
    QTest::newRow("vitrinite") << QStringLiteral("AnalysisVitriniteDisplay") << QStringLiteral("model")
                               << QList<int>{BmiLayerOutput, BmiGeohistoryOutput, BmiVitrinite,
                                             BmiBoreholeTemperature};
    QTest::newRow("event chart") << QStringLiteral("EventChartDisplay") << QStringLiteral("model")
                                 << QList<int>{BmiEventChart, BmiStratigraphy};
    // No kinds means that the answer must come back exactly as chosen, here with the layer group's
    // id still in third place.
    QTest::newRow("plot keeps the group") << QStringLiteral("ModelingPlotDisplay") << QStringLiteral("group")
                                          << QList<int>();
    QTest::newRow("a group, not a model") << QStringLiteral("BurialHistoryDisplay") << QStringLiteral("group")
                                          << QList<int>();
    QTest::newRow("cancelled") << QStringLiteral("BurialHistoryDisplay") << QString() << QList<int>();
}

void TstDisplayModelingHistoInterface::chosenData()
{
    QFETCH(QString, typeName);
    QFETCH(QString, chosen);
    QFETCH(QList<int>, kinds);
    // Answers with a prepared list in place of a dialog, so the test decides what the user
    // "chose".
    struct Selector : DisplayDataSelector
    {
        QVariantList answer;
        QVariantList selectDisplayData(Project *, const QString &, DisplayOrgManager *) override { return answer; }
        QVariantList selectTemplateData(Project *, int, DisplayOrgManager *) override { return {}; }
    } selector;
    // For the cancelled row the answer stays an empty list, and so does the expected one.
    if (!chosen.isEmpty())
        selector.answer = {typeName, 0x100000,
                           QVariant::fromValue(chosen == QLatin1String("model") ? m_model->id() : m_layer->id())};
    QVariantList expected = selector.answer;
    // Type name and bits are kept and the model id gives way to one id per kind. "temperature"
    // turns three entries into five: the two leading ones, the layer and geohistory ids, and the
    // default id that init() left for borehole temperature.
    if (!kinds.isEmpty()) {
        expected = expected.mid(0, 2);
        for (int kind : kinds)
            expected << QVariant::fromValue(m_model->groups().value(kind));
    }
    QCOMPARE(displayModelingChosenData(selector.answer, typeName, m_f->dm), expected);
    // The kind asks the selector and answers the same list.
    DisplayDataSelector::setCurrent(&selector);
    const QVariantList answered = m_kind->getUserData(typeName, nullptr);
    // The current selector points to a local object. It is unset before the comparison, because a
    // failing QCOMPARE returns at once and would leave the pointer behind after the object is
    // gone.
    DisplayDataSelector::setCurrent(nullptr);
    QCOMPARE(answered, expected);
}

QTEST_MAIN(TstDisplayModelingHistoInterface)
#include "tst_displayModelingHistoInterface.moc"
