// The temperature and vitrinite display kinds: which data lists give a viewer (a model, or its
// groups named), a model whose profile cannot be made (a frame that says why), the data list
// written back and its text form reopened, a page that comes back after a reopen, and the thermal
// analysis page filled from one chosen model.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "modalAnswerer.h"
#include "modelingKindTestSupport.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayDataSelector.h"
#include "displayModelingTemplateInterface.h"
#include "displayModelingThermalInterface.h"
#include "displayOrgRegistry.h"
#include "displayViewerModelingThermalWidget.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A group of the model run's fixture registered in the project's data manager.
void adopt(ProjectTreeFixture *f, const PdmSharedCurveGroup &group, const QString &modelName)
{
    // The new id is set before the group enters the data manager's map, where it is looked up by
    // id. Callers must also adopt a group before they copy its id into a model, or the model would
    // name the old one.
    group->setId(PdmTakeTemporaryId());
    group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), modelName);
    // The group was made by the run's own data manager. Adding it to the project's lets the
    // display kinds find it by id, though the run still holds it too.
    f->dm->addObjectToMap(group);
    f->root->addCurveGroup(PdmCurveGroupHandle(group));
}

// Makes two measurements, at 500 m and 1500 m, the deeper one twice the shallower. A value of 40
// gives 40 and 80, and 0.5 gives 0.5 and 1.0.
PdmSharedCurveGroup measuredGroup(BmTstGeohistory &m, const QString &name, const QString &curve, double value)
{
    PdmSharedCurveGroup group = m.dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("Depth"), m.dm.get());
    // From here the shared pointer owns the index. The plain one stays in use for the unit and the
    // depths, which are set through the numeric class.
    const PdmSharedIndex shared = m.dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    index->setUnit(Unit(QStringLiteral("m")));
    index->setData({500.0, 1500.0});
    group->setIndex(shared, group);
    // Two values for the two depths set above; the lists must keep the same length.
    bmTstNumeric(&m, group, curve, QString(), {value, 2 * value});
    return group;
}

} // namespace

// Tests two kinds that need a whole set of groups: temperature takes layer output, geohistory and
// BHT, and vitrinite takes Ro as well. Most checks run once for each kind, picked by a bool, with
// lists built by groupList. The last tests go one level up, to the page template that shares one
// chosen model between both displays.
class TstDisplayModelingThermalInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createInstance_data();
    void createInstance();
    void dataRoundTrips_data();
    void dataRoundTrips();
    void pageComesBack();
    void templateFromTheConfigurationOnly();
    void thermalPageSplit();
    void thermalPage_data();
    void thermalPage();

private:
    DisplayTypeInterface *kind(bool vitrinite) const
    {
        // One cast is enough: the two branches of a conditional need a common type, and the other
        // pointer then converts to the base by itself.
        return vitrinite ? static_cast<DisplayTypeInterface *>(m_vitrinite.get()) : m_temperature.get();
    }
    // Builds the data list of a kind from short names, in the order given. The order matters,
    // since a list of groups is read by position.
    QVariantList groupList(bool vitrinite, const QStringList &names) const;

    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayModelingTemperatureInterface> m_temperature;
    std::unique_ptr<DisplayModelingVitriniteInterface> m_vitrinite;
    // Each run keeps its own data manager alive together with its groups, so a run is dropped as a
    // whole by assigning an empty one.
    BmTstGeohistory m_run, m_noAges;
    PdmSharedCurveGroup m_bht, m_ro, m_noAgesBht;
    // Three models for three outcomes: m_model is complete, m_halfModel names a BHT group that
    // doesn't exist, and m_emptyModel has all its groups but a run without ages.
    QSharedPointer<BmiMain::SessionModelGroups> m_model, m_emptyModel, m_halfModel;
};

void TstDisplayModelingThermalInterface::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    // Templates and display settings are read from the configured folder, which the template test
    // relies on. A failure here stops the whole test program's rows, with the reason printed.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayModelingThermalInterface::init()
{
    // Project first, then the interfaces that point to it, then the runs, whose groups are adopted
    // into it.
    m_f = buildProjectTreeFixture(false);
    m_temperature = std::make_unique<DisplayModelingTemperatureInterface>(nullptr);
    m_vitrinite = std::make_unique<DisplayModelingVitriniteInterface>(nullptr);
    m_temperature->setProject(m_f->project.get());
    m_vitrinite->setProject(m_f->project.get());
    m_run = bmTstThreeLayerModel();
    m_bht = measuredGroup(m_run, QStringLiteral("Modeling_BHT_Data_m1"), QStringLiteral("BHT"), 40.0);
    m_ro = measuredGroup(m_run, QStringLiteral("Modeling_RO_Data_m1"), QStringLiteral("Ro"), 0.5);
    // All four groups are adopted before the map below is filled, because adopt gives them the ids
    // that the map stores.
    for (const PdmSharedCurveGroup &group : {m_run.layerOutput, m_run.geohistory, m_bht, m_ro})
        adopt(m_f.get(), group, QStringLiteral("m1"));
    // A run without ages: no profile can be made.
    m_noAges = bmTstMakeGeohistory({}, {});
    m_noAgesBht = measuredGroup(m_noAges, QStringLiteral("Modeling_BHT_Data_e"), QStringLiteral("BHT"), 40.0);
    for (const PdmSharedCurveGroup &group : {m_noAges.layerOutput, m_noAges.geohistory, m_noAgesBht})
        adopt(m_f.get(), group, QStringLiteral("e"));
    // One map serves three models in turn. Each model is created from its state at that point, so
    // the order of the assignments and the createShared calls can't be changed freely.
    QMap<int, PdmId> groups;
    for (int k = 0; k < BmiTableKindCount; ++k)
        groups.insert(k, PdmId());
    groups[BmiLayerOutput] = m_run.layerOutput->id();
    groups[BmiGeohistoryOutput] = m_run.geohistory->id();
    groups[BmiBoreholeTemperature] = m_bht->id();
    groups[BmiVitrinite] = m_ro->id();
    m_model = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("m1"), groups));
    // Just the BHT entry changes, to an id that no group here has. The other three are still those
    // of the complete model, so the missing BHT alone explains why "half" gives no viewer.
    groups[BmiBoreholeTemperature] = PdmId(987654);
    m_halfModel = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("m2"), groups));
    groups[BmiLayerOutput] = m_noAges.layerOutput->id();
    groups[BmiGeohistoryOutput] = m_noAges.geohistory->id();
    groups[BmiBoreholeTemperature] = m_noAgesBht->id();
    // The same Ro group as in the complete model, so that the vitrinite kind finds all four groups
    // and fails on the missing ages and not on a missing group.
    groups[BmiVitrinite] = m_ro->id();
    m_emptyModel = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("e"), groups));
}

void TstDisplayModelingThermalInterface::cleanup()
{
    // Interfaces and models are released first, the undo stack is emptied while the project lives,
    // and the project follows. The runs come last because their data managers made the groups.
    m_temperature.reset();
    m_vitrinite.reset();
    m_model.reset();
    m_halfModel.reset();
    m_emptyModel.reset();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
    m_bht.reset();
    m_ro.reset();
    m_noAgesBht.reset();
    m_run = BmTstGeohistory();
    m_noAges = BmTstGeohistory();
}

QVariantList TstDisplayModelingThermalInterface::groupList(bool vitrinite, const QStringList &names) const
{
    // Built anew on each call, since the ids change with every init. A name not in the map would
    // give a default PdmId.
    const QMap<QString, PdmId> named{{QStringLiteral("model"), m_model->id()},
                                     {QStringLiteral("half"), m_halfModel->id()},
                                     {QStringLiteral("empty"), m_emptyModel->id()},
                                     {QStringLiteral("layer"), m_run.layerOutput->id()},
                                     {QStringLiteral("geo"), m_run.geohistory->id()},
                                     {QStringLiteral("bht"), m_bht->id()},
                                     {QStringLiteral("ro"), m_ro->id()},
                                     {QStringLiteral("none"), PdmId(987655)}};
    // The type string and a number lead the list, so the ids start at position 2: three group
    // names make a list of five entries.
    QVariantList list{vitrinite ? QStringLiteral("AnalysisVitriniteDisplay") : QStringLiteral("AnalysisTemperatureDisplay"),
                      0x100000};
    for (const QString &name : names)
        list << QVariant::fromValue(named.value(name));
    return list;
}

void TstDisplayModelingThermalInterface::createInstance_data()
{
    // made: "viewer", "failure" (a frame saying why) or "" (nothing).
    QTest::addColumn<bool>("vitrinite");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("made");
    QTest::newRow("temperature: the model") << false << QStringList{"model"} << "viewer";
    // The temperature kind accepts one id, taken as a model, or three, taken as layer output,
    // geohistory and BHT in that order.
    QTest::newRow("temperature: the three groups") << false << QStringList{"layer", "geo", "bht"} << "viewer";
    // A group that can't be found gives no widget at all. That differs from the run without ages
    // below, where the groups are found but the profile fails and a frame explains it.
    QTest::newRow("temperature: a model missing its BHT") << false << QStringList{"half"} << "";
    QTest::newRow("temperature: four ids") << false << QStringList{"layer", "geo", "bht", "ro"} << "";
    QTest::newRow("temperature: an unknown group") << false << QStringList{"layer", "geo", "none"} << "";
    QTest::newRow("temperature: a run without ages") << false << QStringList{"empty"} << "failure";
    QTest::newRow("vitrinite: the model") << true << QStringList{"model"} << "viewer";
    // Ro stands before BHT in a vitrinite list, and four ids are needed. The three that suit the
    // temperature kind are too few here.
    QTest::newRow("vitrinite: the four groups") << true << QStringList{"layer", "geo", "ro", "bht"} << "viewer";
    QTest::newRow("vitrinite: three ids") << true << QStringList{"layer", "geo", "bht"} << "";
    QTest::newRow("vitrinite: a run without ages") << true << QStringList{"empty"} << "failure";
}

void TstDisplayModelingThermalInterface::createInstance()
{
    QFETCH(bool, vitrinite);
    QFETCH(QStringList, ids);
    QFETCH(QString, made);
    ModalAnswerer answerer;
    // The type argument is left empty on purpose of simplicity: the list's first entry already
    // names the type.
    std::unique_ptr<QWidget> widget(
        kind(vitrinite)->createInstance(nullptr, QString(), QVariantMap(), groupList(vitrinite, ids), QVariantMap()));
    QCOMPARE(bool(widget), !made.isEmpty());
    if (!widget)
        return;
    auto *viewer = qobject_cast<DisplayViewerModelingThermalWidget *>(widget.get());
    // A failure is a widget, so the caller has something to show, but it is a label and not a
    // viewer. The message names the model, here "e".
    if (made == QLatin1String("failure")) {
        QVERIFY(!viewer);
        QVERIFY(qobject_cast<QLabel *>(widget.get()));
        QVERIFY(widget->property("displayError").toString().contains(QStringLiteral("perfil do modelo e")));
        // An empty list, even with state asked for, means that the frame has nothing to be written
        // back from.
        QVERIFY(kind(vitrinite)->data(widget.get(), true).isEmpty());
        return;
    }
    QVERIFY(viewer);
    QVERIFY2(viewer->wellDisplay(), qPrintable(viewer->loadError()));
    // These checks hold for both ways of opening. Given three separate group ids, the viewer must
    // still arrive at the model name "m1", which the groups carry as an attribute.
    QCOMPARE(viewer->modelName(), QStringLiteral("m1"));
    QCOMPARE(viewer->geohistoryGroup(), m_run.geohistory);
    QCOMPARE(viewer->bhtGroup(), m_bht);
    // A temporary profile group, in no well and not in the project.
    QVERIFY(viewer->auxGroup()->id().isTemporary());
    QVERIFY(!viewer->auxGroup()->well());
    QCOMPARE(kind(vitrinite)->toolBar(widget.get()), viewer->toolBar());
}

void TstDisplayModelingThermalInterface::dataRoundTrips_data()
{
    QTest::addColumn<bool>("vitrinite");
    QTest::newRow("temperature") << false;
    QTest::newRow("vitrinite") << true;
}

void TstDisplayModelingThermalInterface::dataRoundTrips()
{
    QFETCH(bool, vitrinite);
    ModalAnswerer answerer;
    DisplayTypeInterface *k = kind(vitrinite);
    std::unique_ptr<QWidget> widget(
        k->createInstance(nullptr, QString(), QVariantMap(), groupList(vitrinite, {"model"}), QVariantMap()));
    QVERIFY(widget);
    // The viewer is opened with a single model id but written back as its groups: three ids for
    // temperature, four for vitrinite. The text form therefore doesn't depend on the model object.
    const QStringList named = vitrinite ? QStringList{"layer", "geo", "ro", "bht"} : QStringList{"layer", "geo", "bht"};
    const QVariantList plain = groupList(vitrinite, named);
    QCOMPARE(k->data(widget.get(), false), plain);
    const QVariantList withState = k->data(widget.get(), true);
    QStringList pairs;
    // Starts at 2 to skip the type string and the number. Ids a, b and c give "2;a;2;b;2;c", one
    // pair for each group in list order.
    for (int i = 2; i < plain.size(); ++i)
        pairs << QStringLiteral("2;") + plain.at(i).value<PdmId>().toString();
    QCOMPARE(withState.at(1).toString(), pairs.join(QLatin1Char(';')));
    modelingKindTextFormChecks(*k, withState, plain);
    QVariantList decoded = k->decodeData(k->encodeData(withState));
    bool changed = false;
    // The check gets the decoded list, state entries included, and may change it; the same list
    // then makes the second viewer.
    QVERIFY(k->checkData(decoded, &changed, nullptr));
    std::unique_ptr<QWidget> again(k->createInstance(nullptr, QString(), QVariantMap(), decoded, QVariantMap()));
    QVERIFY(qobject_cast<DisplayViewerModelingThermalWidget *>(again.get()));
    QCOMPARE(k->data(again.get(), false), plain);
    // A released viewer is described by nothing.
    qobject_cast<DisplayViewerModelingThermalWidget *>(again.get())
        ->groupRemovedFromProject(PdmCurveGroupHandle(m_bht));
    // Taking away the BHT group alone is enough: a viewer that has lost one of its groups gives an
    // empty list, not a shorter one.
    QVERIFY(k->data(again.get(), true).isEmpty());
}

void TstDisplayModelingThermalInterface::pageComesBack()
{
    ModalAnswerer answerer;
    // The vitrinite kind stands for both here. Its page must return with one viewer that has found
    // its Ro group again and has built its display, not just an empty frame.
    modelingKindPageComesBack<DisplayModelingVitriniteInterface, DisplayViewerModelingVitriniteWidget>(
        m_f->project.get(), QStringLiteral("DisplayViewerModelingVitriniteWidget"),
        QStringLiteral("AnalysisVitriniteDisplay"), groupList(true, {"model"}),
        [this](const QList<DisplayViewerModelingVitriniteWidget *> &viewers) {
            QCOMPARE(viewers.size(), 1);
            QCOMPARE(viewers.first()->roGroup(), m_ro);
            QVERIFY(viewers.first()->wellDisplay());
        });
}

void TstDisplayModelingThermalInterface::templateFromTheConfigurationOnly()
{
    // A template of the same name planted in the working folder is never read: the display is
    // the configuration's, with the measured temperatures beside the modelled ones.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The working folder belongs to the whole process, so the old one is kept and put back for the
    // tests that follow.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    QFile planted(QStringLiteral("modelingTemperatureTemplate.lua"));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    // The planted file asks for one track with one curve, "HF". If it were read, the names
    // compared at the end would show it at once, since "Temp" and "BHT" are expected.
    planted.write("local body = { tracks = { [1] = { templateName = 'LogTrack', curves = { [1] = { name = 'HF', type = 0 } } } } }\n"
                  "return {}, body\n");
    planted.close();
    ModalAnswerer answerer;
    std::unique_ptr<QWidget> widget(
        m_temperature->createInstance(nullptr, QString(), QVariantMap(), groupList(false, {"model"}), QVariantMap()));
    // Put back before the checks below, because a failing QVERIFY returns at once and would leave
    // the process in the temporary folder.
    QDir::setCurrent(before);
    auto *viewer = qobject_cast<DisplayViewerModelingThermalWidget *>(widget.get());
    QVERIFY(viewer);
    const QSharedPointer<PdmvLogTrack> track = viewer->firstLogTrack();
    QVERIFY(track);
    QStringList names;
    for (const PdmvCurveDim &log : track->curveList())
        names << DisplayViewerModelingThermalWidget::trackCurveLabel(log);
    // The order counts as well: the modelled temperature comes first and the measured one second.
    QCOMPARE(names, (QStringList{"Temp", "BHT"}));
}

void TstDisplayModelingThermalInterface::thermalPageSplit()
{
    // No organiser is needed, as splitting a list uses the project and the list alone.
    DisplayModelingThermalTemplateInterface pageTemplate(nullptr);
    pageTemplate.setProject(m_f->project.get());
    const QStringList types{QStringLiteral("AnalysisTemperatureDisplay"), QStringLiteral("AnalysisVitriniteDisplay")};
    const QList<QVariantList> lists =
        pageTemplate.splitForTypes(types, {QStringLiteral("AnalysisThermalDisplay"), 0x10, QVariant::fromValue(m_model->id())});
    // Each display names the model's groups its type needs, not the model object.
    QCOMPARE(lists, (QList<QVariantList>{groupList(false, {"layer", "geo", "bht"}),
                                         groupList(true, {"layer", "geo", "ro", "bht"})}));
    // A choice that names no model: empty lists, so the page is still made.
    const QList<QVariantList> empty =
        pageTemplate.splitForTypes(types, {QStringLiteral("X"), 4, QVariant::fromValue(m_bht->id())});
    // There is still one list for each type, two here, both empty. Returning no lists at all would
    // lose the match between lists and displays.
    QCOMPARE(empty, (QList<QVariantList>{{}, {}}));
}

void TstDisplayModelingThermalInterface::thermalPage_data()
{
    // chosen: what the page's one question answers ("" cancels).
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("viewers");
    QTest::newRow("a model") << "model" << 1;
    QTest::newRow("a group, not a model") << "bht" << 0;
    QTest::newRow("cancelled") << "" << 0;
}

void TstDisplayModelingThermalInterface::thermalPage()
{
    // The page "Análise térmica" asks once for a model and shows both its thermal viewers; a
    // display of the page never asks for data of its own when the model was chosen.
    QFETCH(QString, chosen);
    QFETCH(int, viewers);
    // Stands in for the user and counts the questions. A page question gets the prepared answer; a
    // display question gets an empty list, so a display that asks for itself receives no data.
    struct Selector : DisplayDataSelector
    {
        QVariantList answer;
        int templateQuestions = 0;
        int displayQuestions = 0;
        QVariantList selectDisplayData(Project *, const QString &, DisplayOrgManager *) override
        {
            ++displayQuestions;
            return {};
        }
        QVariantList selectTemplateData(Project *, int, DisplayOrgManager *) override
        {
            ++templateQuestions;
            return answer;
        }
    } selector;
    // For the cancelled row the answer stays empty, which is how a cancelled choice looks to the
    // page.
    if (!chosen.isEmpty())
        selector.answer = groupList(false, {chosen});
    // The model's lithology codes are known: the second viewer's pattern refresh keeps the first.
    QVERIFY(m_f->project->lithologyManager());
    lithologyFillCatalogue(m_f->project->lithologyManager());
    ModalAnswerer answerer;
    // The helper sets up a page with the temperature kind. The vitrinite kind and the page
    // template are made below with the same organiser, and must exist before the page is added.
    ModelingKindOrganiser<DisplayModelingTemperatureInterface> page(m_f->project.get(),
                                                                   QStringLiteral("DisplayViewerModelingTemperatureWidget"));
    QVERIFY(page.loaded);
    DisplayModelingVitriniteInterface vitrinite(&page.organiser);
    vitrinite.setProject(m_f->project.get());
    DisplayModelingThermalTemplateInterface pageTemplate(&page.organiser);
    pageTemplate.setProject(m_f->project.get());
    const DisplayOrgRegistry *registry = page.organiser.registry();
    int templateIndex = -1;
    // addDisplayTab takes a position in the registry, so the template is looked up by its type
    // string instead of relying on a fixed position.
    for (int i = 0; i < registry->templateCount(); ++i) {
        if (registry->pageTemplate(i)->type == QLatin1String("AnalysisThermalTemplate"))
            templateIndex = i;
    }
    QVERIFY(templateIndex >= 0);
    // Confirms that the registry answers with the object made above. The question and the split
    // are then handled by this template, with this project.
    QCOMPARE(registry->templateInterface(templateIndex), &pageTemplate);
    // The current selector is a global pointer to a local object. It is cleared straight after the
    // page is made, so it doesn't outlive the object it points to.
    DisplayDataSelector::setCurrent(&selector);
    // No data lists are passed, which is what makes the page ask its question.
    page.tab->addDisplayTab(templateIndex, QList<QVariantList>(), QString(), false);
    DisplayDataSelector::setCurrent(nullptr);
    // Checked for all three rows: the page asks once even if the answer is no model or is
    // cancelled, and doesn't ask again.
    QCOMPARE(selector.templateQuestions, 1);
    const auto temperature = page.tab->findChildren<DisplayViewerModelingTemperatureWidget *>();
    const auto vitriniteViewers = page.tab->findChildren<DisplayViewerModelingVitriniteWidget *>();
    QCOMPARE(int(temperature.size()), viewers);
    QCOMPARE(int(vitriniteViewers.size()), viewers);
    // Without a model the page has no thermal viewers to look at. The display questions are not
    // checked in that case, since the rule about them applies to a chosen model.
    if (viewers == 0)
        return;
    QCOMPARE(selector.displayQuestions, 0);
    QCOMPARE(temperature.first()->modelName(), QStringLiteral("m1"));
    QCOMPARE(temperature.first()->bhtGroup(), m_bht);
    QCOMPARE(vitriniteViewers.first()->roGroup(), m_ro);
    // Both displays are checked after both viewers exist, so this also shows that making the
    // second did not empty the first.
    QVERIFY(temperature.first()->wellDisplay());
    QVERIFY(vitriniteViewers.first()->wellDisplay());
}

// Creates the application object the widgets need and runs the slots. The moc file follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstDisplayModelingThermalInterface)
#include "tst_displayModelingThermalInterface.moc"
