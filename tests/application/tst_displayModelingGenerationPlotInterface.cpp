// The generation plot display kind and the four modelling page templates: the lists a template
// gives each display, the fixed 0-100 scale, the link of the first two plots after the generation
// template (closed plots skipped, the link dropped once the page is made), the curve names and the
// viewer's state kept in the saved attributes, and the generation page made by the organiser.
#include "modalAnswerer.h"
#include "modelingKindTestSupport.h"
#include "pendingDisplayKinds.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayModelingGenerationPlotInterface.h"
#include "displayModelingTemplateInterface.h"
#include "displayOrgManager.h"
#include "displayOrgTab.h"
#include "displayViewerModelingGenerationPlotWidget.h"
#include "displayViewerModelingPlotWidget.h"
#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "pdmvPlotDisplay.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgTextArea.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <initializer_list>

#include <memory>

using GenerationKind = DisplayModelingGenerationPlotInterface;

// Tests plots made one by one through open(), then the page templates, then a complete page built
// by an organiser. The plots of a page are linked through state that belongs to the GenerationKind
// class and not to an object: a template's split sets a link count, plots made afterwards join the
// link list, and the link ends when the page is complete. That state would pass from one test to
// the next, so init() and cleanup() both reset it. All plots draw the same two curves, which
// init() writes into the model's output group.
class TstDisplayModelingGenerationPlotInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void templateSplit_data();
    void templateSplit();
    void createInstance_data();
    void createInstance();
    void fixedScale();
    void templatePlotsLinked_data();
    void templatePlotsLinked();
    void closedPlotNotLinked();
    void linkDroppedOncePageMade();
    void dataAndStateRoundTrip();
    void generationPageMakesLinkedPlots_data();
    void generationPageMakesLinkedPlots();

private:
    // The tail is what follows the display name and number: an id and, if wanted, curve names.
    std::unique_ptr<QWidget> open(const QVariantList &tail, const QVariantMap &attributes = {});
    DisplayViewerModelingSharedPlotWidget *plot(const std::unique_ptr<QWidget> &widget) const
    {
        // Gives null for a null widget as well as for one of another class, so callers can verify
        // it directly.
        return qobject_cast<DisplayViewerModelingSharedPlotWidget *>(widget.get());
    }
    // The names a generation viewer was made with (its display plots the first).
    QStringList namesOf(const std::unique_ptr<QWidget> &widget) const
    {
        // For a viewer that is not a generation viewer the names come from the shared plot class.
        // That path uses the result of plot() unchecked, so callers verify the widget first.
        auto *generation = qobject_cast<DisplayViewerModelingGenerationPlotWidget *>(widget.get());
        return generation ? generation->stateCurveNames() : plot(widget)->curveNames();
    }

    // Lives for the whole run; the other members are made again in init().
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<GenerationKind> m_kind;
    // The last group has no model name and is used for the refused case. The others are the tables
    // that the model refers to by id.
    PdmSharedCurveGroup m_output, m_strati, m_pwd, m_hf, m_swit, m_unnamed;
    QSharedPointer<BmiMain::SessionModelGroups> m_model;
};

void TstDisplayModelingGenerationPlotInterface::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    // Plot set-up reads the configuration folder and comes after the units. A failure stops here
    // with the message as its text.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayModelingGenerationPlotInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    m_kind = std::make_unique<GenerationKind>(nullptr);
    m_kind->setProject(m_f->project.get());
    // Clears a count or list that an earlier test may have left, so that a first plot starts
    // without peers.
    GenerationKind::resetLinks();
    // The model's geohistory output, where a run writes the generation curves against age.
    m_output = m_f->dm->createShared(new PdmCurveGroup(QStringLiteral("Modeling_GeohistoryOutput_Data_m1")));
    // The same model name that the other tables and the model object carry.
    m_output->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("m1"));
    // The plain pointer is kept for filling in the ages later. It stays valid because the group
    // holds the shared pointer made from it.
    auto *ages = new PdmNumericIndex(QStringLiteral("Age"), m_f->dm);
    ages->setUnit(Unit(QStringLiteral("Myr")));
    m_output->setIndex(m_f->dm->createShared<PdmIndex>(ages), m_output);
    QList<PdmNumericCurve *> curves;
    for (const QString &name : {QStringLiteral("ConvFrac"), QStringLiteral("ConvRate")}) {
        auto *curve = new PdmNumericCurve(name, m_f->dm);
        curve->setNaValue(true, PdmDefaultNaValue);
        m_output->addCurve(m_f->dm->createShared<PdmCurve>(curve), m_output);
        // Plain pointers again, in the order ConvFrac, ConvRate; the group keeps the curves alive.
        curves << curve;
    }
    m_output->loadData(nullptr);
    // Three rows are added, filled with the missing value, before data is set. The index and both
    // curves below are then given three values.
    m_output->appendRows(3, PdmDefaultNaValue, QString());
    {
        // The inner braces end the update block once the three columns are filled, before the
        // group is added to the project root.
        PdmCurveGroupUpdateBlock block(m_output);
        ages->setData({0.0, 10.0, 20.0});
        // The fractions run from 30 down to 0, well short of 100. A scale that ends at 100
        // therefore cannot be the range of the data.
        curves.at(0)->setData({30.0, 20.0, 0.0});
        curves.at(1)->setData({3.0, 2.0, 0.0});
    }
    m_f->root->addCurveGroup(PdmCurveGroupHandle(m_output));
    m_strati = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_Stratigraphic_Data_m1"), QStringLiteral("m1"));
    m_pwd = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_PWD_Data_m1"), QStringLiteral("m1"));
    m_hf = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_HF_Data_m1"), QStringLiteral("m1"));
    m_swit = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_SWIT_Data_m1"), QStringLiteral("m1"));
    m_unnamed = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_Stratigraphic_Data_x"), QString());
    QMap<int, PdmId> groups;
    // All kinds start with an invalid id, and five are then given a group. The event chart, for
    // one, stays without a table in this model.
    for (int k = 0; k < BmiTableKindCount; ++k)
        groups.insert(k, PdmId());
    groups[BmiStratigraphy] = m_strati->id();
    groups[BmiGeohistoryOutput] = m_output->id();
    groups[BmiPaleoBathymetry] = m_pwd->id();
    groups[BmiHeatFlow] = m_hf->id();
    groups[BmiSurfaceTemperature] = m_swit->id();
    m_model = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("m1"), groups));
}

void TstDisplayModelingGenerationPlotInterface::cleanup()
{
    // The link state is class-wide, so it is dropped here and not left to the destruction of the
    // kind.
    GenerationKind::resetLinks();
    m_kind.reset();
    m_model.reset();
    m_output.reset();
    m_strati.reset();
    m_pwd.reset();
    m_hf.reset();
    m_swit.reset();
    m_unnamed.reset();
    // The undo stack is emptied after the test's own references are gone and before the fixture
    // goes.
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

std::unique_ptr<QWidget> TstDisplayModelingGenerationPlotInterface::open(const QVariantList &tail,
                                                                        const QVariantMap &attributes)
{
    ModalAnswerer answerer;
    // The list overload of the stream operator adds the tail's entries one by one, not as a single
    // nested list. An id and one curve name thus give four entries.
    QVariantList list{QStringLiteral("GenerationPlotDisplay"), 4};
    list << tail;
    return std::unique_ptr<QWidget>(
        m_kind->createInstance(nullptr, QStringLiteral("GenerationPlotDisplay"), QVariantMap(), list, attributes));
}

void TstDisplayModelingGenerationPlotInterface::templateSplit_data()
{
    // groups: the model's group kind per display (-1: an invalid id); entries: further texts.
    QTest::addColumn<QString>("templateClass");
    // The rows hold group kinds and not ids, because Qt Test collects them before init() has made
    // the model.
    QTest::addColumn<int>("displays");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::newRow("boundary, two") << "boundary" << 2 << QList<int>{BmiPaleoBathymetry, BmiHeatFlow}
                                   << QList<QStringList>{{}, {}};
    // The fourth display has no table left to show, so its list is expected to carry an invalid
    // id.
    QTest::newRow("boundary, four")
        << "boundary" << 4 << QList<int>{BmiPaleoBathymetry, BmiHeatFlow, BmiSurfaceTemperature, -1}
        << QList<QStringList>{{}, {}, {}, {}};
    QTest::newRow("age") << "age" << 2 << QList<int>{BmiStratigraphy, BmiStratigraphy} << QList<QStringList>{{}, {}};
    QTest::newRow("depth") << "depth" << 3 << QList<int>{BmiStratigraphy, BmiStratigraphy, BmiStratigraphy}
                           << QList<QStringList>{{}, {}, {}};
    QTest::newRow("generation, two") << "generation" << 2 << QList<int>{BmiGeohistoryOutput, BmiGeohistoryOutput}
                                     << QList<QStringList>{{"ConvFrac"}, {"ConvRate"}};
    // The third display takes both curves, the rate before the fraction; the order is part of the
    // expected list.
    QTest::newRow("generation, three")
        << "generation" << 3 << QList<int>{BmiGeohistoryOutput, BmiGeohistoryOutput, BmiGeohistoryOutput}
        << QList<QStringList>{{"ConvFrac"}, {"ConvRate"}, {"ConvRate", "ConvFrac"}};
}

void TstDisplayModelingGenerationPlotInterface::templateSplit()
{
    QFETCH(QString, templateClass);
    QFETCH(int, displays);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<QStringList>, entries);
    std::unique_ptr<DisplayModelingTemplateInterface> pageTemplate;
    // The four templates are used through their common base. A word that matches none of the three
    // tests gives the generation template.
    if (templateClass == QLatin1String("boundary"))
        pageTemplate = std::make_unique<DisplayModelingBoundaryTemplateInterface>(nullptr);
    else if (templateClass == QLatin1String("age"))
        pageTemplate = std::make_unique<DisplayModelingAgeTemplateInterface>(nullptr);
    else if (templateClass == QLatin1String("depth"))
        pageTemplate = std::make_unique<DisplayModelingDepthTemplateInterface>(nullptr);
    else
        pageTemplate = std::make_unique<DisplayModelingGenerationTemplateInterface>(nullptr);
    pageTemplate->setProject(m_f->project.get());
    QStringList types;
    // Invented type names, different for the displays, show that the split copies the names it is
    // given and in their order.
    for (int i = 0; i < displays; ++i)
        types << QStringLiteral("Type%1").arg(i);
    const QList<QVariantList> lists = pageTemplate->splitForTypes(
        types, {QStringLiteral("ModelingGenerationDisplay"), 0x100000, QVariant::fromValue(m_model->id())});
    QCOMPARE(lists.size(), displays);
    for (int i = 0; i < displays; ++i) {
        // For the fourth boundary display this gives Type3, 4 and an invalid id, so the entry is
        // kept even without a group. For the third generation display it gives Type2, 4, the
        // output group's id, ConvRate and ConvFrac.
        QVariantList expected{types.at(i), 4,
                              QVariant::fromValue(kinds.at(i) < 0 ? PdmId() : m_model->groups().value(kinds.at(i)))};
        for (const QString &entry : entries.at(i))
            expected << entry;
        QCOMPARE(lists.at(i), expected);
    }
    // The generation template sets the count to the number of displays, such as 3 for three. The
    // other templates leave it at the 0 set by init().
    QCOMPARE(GenerationKind::linkCount(), templateClass == QLatin1String("generation") ? displays : 0);
    // No choice, or a choice that names no model: one empty list per display.
    for (const QVariantList &data :
         {QVariantList(), QVariantList{QStringLiteral("X"), 4, QVariant::fromValue(m_output->id())}}) {
        // The second list has a valid id, but it belongs to a curve group and not to a model. The
        // outer list must keep its length, so that the displays still match their entries.
        const QList<QVariantList> empty = pageTemplate->splitForTypes(types, data);
        QCOMPARE(empty.size(), displays);
        for (const QVariantList &list : empty)
            QVERIFY(list.isEmpty());
    }
}

void TstDisplayModelingGenerationPlotInterface::createInstance_data()
{
    // group: "output", "model", "strati", "unnamed", "none"; curves: expected curve names ("" = no viewer).
    QTest::addColumn<QString>("group");
    // The tail holds the curve names given in the list, while the curves column holds those the
    // viewer must end up with.
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QVariantMap>("attributes");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<bool>("made");
    QTest::newRow("group and one curve") << "output" << QStringList{"ConvFrac"} << QVariantMap() << QStringList{"ConvFrac"}
                                         << true;
    QTest::newRow("group and two curves") << "output" << QStringList{"ConvRate", "ConvFrac"} << QVariantMap()
                                          << QStringList{"ConvRate", "ConvFrac"} << true;
    // The names come from a count and numbered keys: a size of 2 means CurveName_0 and CurveName_1
    // are read, in that order.
    QTest::newRow("curves from the saved attributes")
        << "output" << QStringList()
        << QVariantMap{{"CurvesNamesSize", 2}, {"CurveName_0", "ConvRate"}, {"CurveName_1", "ConvFrac"}}
        << QStringList{"ConvRate", "ConvFrac"} << true;
    // With no name in the list or the attributes the plot falls back to ConvFrac; a row below
    // expects the same when the output group's id is given.
    QTest::newRow("model, no curve named") << "model" << QStringList() << QVariantMap() << QStringList{"ConvFrac"}
                                           << true;
    QTest::newRow("model and a curve") << "model" << QStringList{"ConvRate"} << QVariantMap() << QStringList{"ConvRate"}
                                       << true;
    QTest::newRow("output group, no curve named") << "output" << QStringList() << QVariantMap()
                                                  << QStringList{"ConvFrac"} << true;
    // The curve name is given, so the missing model name is what leads to the refusal. The group
    // has no such curve either.
    QTest::newRow("no model name") << "unnamed" << QStringList{"ConvFrac"} << QVariantMap() << QStringList() << false;
    QTest::newRow("unknown id") << "none" << QStringList{"ConvFrac"} << QVariantMap() << QStringList() << false;
}

void TstDisplayModelingGenerationPlotInterface::createInstance()
{
    QFETCH(QString, group);
    QFETCH(QStringList, tail);
    QFETCH(QVariantMap, attributes);
    QFETCH(QStringList, curves);
    QFETCH(bool, made);
    // Ids are chosen here because they exist only after init(). The last branch is an id the
    // fixture gives to nothing.
    const PdmId id = group == QLatin1String("output")    ? m_output->id()
                     : group == QLatin1String("model")   ? m_model->id()
                     : group == QLatin1String("unnamed") ? m_unnamed->id()
                                                         : PdmId(987655);
    QVariantList list{QVariant::fromValue(id)};
    for (const QString &name : tail)
        list << name;
    std::unique_ptr<QWidget> widget = open(list, attributes);
    QCOMPARE(bool(widget), made);
    // For the refused rows the null result was the whole check.
    if (!widget)
        return;
    QVERIFY(plot(widget));
    // The lists are compared in order, so ConvRate, ConvFrac is not the same as ConvFrac,
    // ConvRate.
    QCOMPARE(namesOf(widget), curves);
    // A model resolves to the group its run writes the curves into.
    QCOMPARE(plot(widget)->curveGroup(), m_output);
    QCOMPARE(m_kind->toolBar(widget.get()), plot(widget)->toolBar());
    QCOMPARE(m_kind->menu(widget.get()), plot(widget)->menu());
    // Without a template nothing is linked.
    QCOMPARE(plot(widget)->peerCount(), 0);
    // A list of two entries gives no viewer.
    std::unique_ptr<QWidget> none(m_kind->createInstance(nullptr, QString(), QVariantMap(),
                                                         {QStringLiteral("GenerationPlotDisplay"), 4}, QVariantMap()));
    // The name and number without an id are not enough, although the model and its curves are
    // there.
    QVERIFY(!none);
}

void TstDisplayModelingGenerationPlotInterface::fixedScale()
{
    std::unique_ptr<QWidget> widget = open({QVariant::fromValue(m_output->id()), QStringLiteral("ConvFrac")});
    QVERIFY(plot(widget));
    PdmvPlotDisplay *display = plot(widget)->display().data();
    QVERIFY(display);
    // Checked before its values are read, since the calls below go through this pointer.
    QVERIFY(display->yAxeController());
    // Out of automatic mode the limits are not fitted to the data, whose largest fraction is 30.
    QVERIFY(!display->yAxeController()->autoMode());
    QCOMPARE(display->yAxeController()->min(), 0.0);
    QCOMPARE(display->yAxeController()->max(), 100.0);
    // The start values lie outside the expected range, so limits() must really write both numbers
    // for the test to pass.
    double first = -1, last = -1;
    display->yAxe()->limits(&first, &last);
    QCOMPARE(first, 0.0);
    QCOMPARE(last, 100.0);
}

void TstDisplayModelingGenerationPlotInterface::templatePlotsLinked_data()
{
    QTest::addColumn<int>("displays");
    QTest::addColumn<QList<int>>("peers");
    // The numbers are the peers a plot has when it is made: none for the first, one for the
    // second.
    QTest::newRow("two displays") << 2 << QList<int>{0, 1};
    // The third is the cross plot of the derivative against the ratio, made with two peers.
    QTest::newRow("three displays") << 3 << QList<int>{0, 1, 2};
    // The fourth plot has no peers, so the link takes in three plots at most, even when the
    // template asks for four.
    QTest::newRow("four displays") << 4 << QList<int>{0, 1, 2, 0};
}

void TstDisplayModelingGenerationPlotInterface::templatePlotsLinked()
{
    QFETCH(int, displays);
    QFETCH(QList<int>, peers);
    DisplayModelingGenerationTemplateInterface pageTemplate(nullptr);
    pageTemplate.setProject(m_f->project.get());
    QStringList types;
    for (int i = 0; i < displays; ++i)
        types << QStringLiteral("GenerationPlotDisplay");
    // This call also sets the link count, so it must come before the first plot is opened.
    const QList<QVariantList> lists = pageTemplate.splitForTypes(
        types, {QStringLiteral("ModelingGenerationDisplay"), 0x100000, QVariant::fromValue(m_model->id())});
    // The plots have to stay open while the rest are made, since a closed one leaves the link
    // list. A std::vector is used because unique pointers cannot be copied.
    std::vector<std::unique_ptr<QWidget>> plots;
    QList<int> made;
    for (const QVariantList &list : lists) {
        // The first two entries are cut off because open() puts its own name and number in front.
        plots.push_back(open(list.mid(2)));
        QVERIFY(plot(plots.back()));
        // Read straight after the plot is made, so it counts the plots that were there before it.
        made << plot(plots.back())->peerCount();
    }
    QCOMPARE(made, peers);
    if (displays > 2) {
        auto *cross = qobject_cast<DisplayViewerModelingGenerationPlotWidget *>(plots.at(2).get());
        QVERIFY(cross);
        // The third plot differs in its configuration as well as in its number of peers.
        QCOMPARE(cross->configuration(), 2);
    }
    // Any later plot stands alone.
    QCOMPARE(GenerationKind::linkCount(), 0);
    QVERIFY(GenerationKind::linkList().isEmpty());
    std::unique_ptr<QWidget> later = open({QVariant::fromValue(m_output->id()), QStringLiteral("ConvFrac")});
    // The plots are still open, so the missing peers come from the ended link and not from closed
    // widgets.
    QCOMPARE(plot(later)->peerCount(), 0);
}

void TstDisplayModelingGenerationPlotInterface::closedPlotNotLinked()
{
    // The count is set by hand, without a template, to leave the link waiting for a second plot.
    GenerationKind::setLinkCount(2);
    std::unique_ptr<QWidget> first = open({QVariant::fromValue(m_output->id()), QStringLiteral("ConvFrac")});
    QCOMPARE(GenerationKind::linkList().size(), 1);
    // Deletes the widget while the link is unfinished, as when a page loses a plot before its
    // partner is made.
    first.reset();
    // The closed plot is dropped: the next one links to nothing deleted.
    QVERIFY(GenerationKind::linkList().isEmpty());
    std::unique_ptr<QWidget> second = open({QVariant::fromValue(m_output->id()), QStringLiteral("ConvRate")});
    QCOMPARE(plot(second)->peerCount(), 0);
}

void TstDisplayModelingGenerationPlotInterface::linkDroppedOncePageMade()
{
    DisplayModelingGenerationTemplateInterface pageTemplate(nullptr);
    pageTemplate.setProject(m_f->project.get());
    // One display gives a link count of 1, which is not enough to end the link by itself: the plot
    // is still in the list after it is made.
    const QList<QVariantList> lists = pageTemplate.splitForTypes(
        {QStringLiteral("GenerationPlotDisplay")},
        {QStringLiteral("ModelingGenerationDisplay"), 0x100000, QVariant::fromValue(m_model->id())});
    std::unique_ptr<QWidget> only = open(lists.first().mid(2));
    QCOMPARE(GenerationKind::linkList().size(), 1);
    // Tells the template that its page is done, which clears both the count and the list.
    pageTemplate.templateApplied(0);
    QCOMPARE(GenerationKind::linkCount(), 0);
    QVERIFY(GenerationKind::linkList().isEmpty());
    // A plot opened later, on another page, is not linked to the template's plot.
    std::unique_ptr<QWidget> later = open({QVariant::fromValue(m_output->id()), QStringLiteral("ConvRate")});
    // The first plot is still alive here, so 0 peers shows that the link was cleared, not that the
    // plot had gone.
    QCOMPARE(plot(later)->peerCount(), 0);
}

void TstDisplayModelingGenerationPlotInterface::dataAndStateRoundTrip()
{
    std::unique_ptr<QWidget> widget =
        open({QVariant::fromValue(m_output->id()), QStringLiteral("ConvRate"), QStringLiteral("ConvFrac")});
    QVERIFY(plot(widget));
    // The curve names are not in this list. They travel in the state attributes, which is why a
    // reopened plot needs both.
    const QVariantList plain{QStringLiteral("GenerationPlotDisplay"), 4, QVariant::fromValue(m_output->id())};
    QCOMPARE(m_kind->data(widget.get(), false), plain);
    const QVariantList withState = m_kind->data(widget.get(), true);
    // A 2, a semicolon and the group's id: an id printed as 57 would give "2;57".
    QCOMPARE(withState.at(1).toString(), QStringLiteral("2;") + m_output->id().toString());
    modelingKindTextFormChecks(*m_kind, withState, plain);
    const QVariantMap state = m_kind->stateAttributes(widget.get());
    // These are the keys the attribute row of createInstance() reads, now written by the kind
    // itself.
    QCOMPARE(state.value(QStringLiteral("CurvesNamesSize")).toInt(), 2);
    QCOMPARE(state.value(QStringLiteral("CurveName_0")).toString(), QStringLiteral("ConvRate"));
    QCOMPARE(state.value(QStringLiteral("CurveName_1")).toString(), QStringLiteral("ConvFrac"));
    // The plot's own attributes sit under the joined curve names.
    bool prefixed = false;
    // The joined names keep the order of the curves, ConvRate before ConvFrac, so a plot with the
    // curves swapped would use another prefix.
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        prefixed = prefixed || it.key().startsWith(QStringLiteral("ConvRateConvFrac"));
    QVERIFY(prefixed);
    // What remains of the plain list is the id. Without the state this would open ConvFrac alone,
    // so two names show that the attributes were used.
    std::unique_ptr<QWidget> again = open(plain.mid(2), state);
    QVERIFY(plot(again));
    QCOMPARE(namesOf(again), (QStringList{QStringLiteral("ConvRate"), QStringLiteral("ConvFrac")}));
    // The kind makes the generation viewer, and that viewer reads its state back.
    auto *generation = qobject_cast<DisplayViewerModelingGenerationPlotWidget *>(widget.get());
    QVERIFY(generation);
    QVERIFY(generation->layerChooser());
    // A changed copy is restored because the unchanged title could also be the one a new plot gets
    // by default.
    QVariantMap edited = state;
    const QString titleKey = QStringLiteral("ConvRateConvFracPlotDisplay_Title");
    // Inserting would add the key if it were missing, so its presence is checked first. This ties
    // the test to a key that the viewer really writes.
    QVERIFY(edited.contains(titleKey));
    // The title has letters outside ASCII, so the check also covers the conversion to and from the
    // UTF-8 text of the title area.
    edited.insert(titleKey, QStringLiteral("Geração salva"));
    std::unique_ptr<QWidget> restored = open(plain.mid(2), edited);
    auto *back = qobject_cast<DisplayViewerModelingGenerationPlotWidget *>(restored.get());
    QVERIFY(back);
    QVERIFY(back->display() && back->display()->titleArea());
    QCOMPARE(QString::fromStdString(back->display()->titleArea()->text()), QStringLiteral("Geração salva"));
    // Saving once more closes the circle: the title read from the attributes is written back under
    // the same key.
    QCOMPARE(m_kind->stateAttributes(restored.get()).value(titleKey).toString(), QStringLiteral("Geração salva"));
}

void TstDisplayModelingGenerationPlotInterface::generationPageMakesLinkedPlots_data()
{
    QTest::addColumn<bool>("thirdPlot");
    QTest::addColumn<QList<int>>("peers");
    // The numbers are in ascending order, because the test sorts what it finds before comparing.
    QTest::newRow("shipped page") << false << QList<int>{0, 1};
    QTest::newRow("page with a third plot") << true << QList<int>{0, 1, 2};
}

void TstDisplayModelingGenerationPlotInterface::generationPageMakesLinkedPlots()
{
    QFETCH(bool, thirdPlot);
    QFETCH(QList<int>, peers);
    // The shipped configuration, or a copy whose generation page has a third display.
    QString pages = QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplatesBm.lua");
    // The folder is deleted when this object ends. It is declared before the organiser and the
    // tab, so it outlives both.
    QTemporaryDir folder;
    if (thirdPlot) {
        QFile shipped(pages);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(shipped.readAll());
        const QString second = QStringLiteral("{ type = \"GenerationPlotDisplay\", nodeId = 1, weight = 1 }");
        // A replacement that finds nothing does so silently. This check makes a changed page
        // definition fail here and not later as a wrong number of plots.
        QVERIFY(text.contains(second));
        // The second display is kept and a third with node 2 is put after it, so the rest of the
        // page definition stays as it was.
        text.replace(second, second + QStringLiteral(",\n      { type = \"GenerationPlotDisplay\", nodeId = 2, weight = 1 }"));
        pages = folder.filePath(QStringLiteral("displayTemplatesBm.lua"));
        // This file object ends with the block, which closes the file and writes out its contents
        // before loadTemplates() reads it.
        QFile copy(pages);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(text.toUtf8());
    }
    ModalAnswerer answerer;
    // The kinds and templates below are made with this organiser, unlike m_kind, which was made
    // with none. They are declared after it and are therefore destroyed before it.
    DisplayOrgManager organiser;
    PendingDisplayKinds pending(organiser);
    GenerationKind kind(&organiser);
    DisplayModelingBoundaryTemplateInterface boundary(&organiser);
    DisplayModelingAgeTemplateInterface age(&organiser);
    DisplayModelingDepthTemplateInterface depth(&organiser);
    DisplayModelingGenerationTemplateInterface generation(&organiser);
    kind.setProject(m_f->project.get());
    // The list type is spelled out because the four addresses have different types, from which a
    // common one could not be deduced.
    for (DisplayModelingTemplateInterface *each :
         std::initializer_list<DisplayModelingTemplateInterface *>{&boundary, &age, &depth, &generation})
        each->setProject(m_f->project.get());
    QString message;
    // The general templates are loaded together with the modelling ones, after the kinds are in
    // place and have their project.
    QVERIFY2(organiser.loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua"), pages}, message),
             qPrintable(message));
    // Declared last of these objects, so the tab and its plots are destroyed before the kinds and
    // the organiser they use.
    DisplayOrgTab tab(&organiser);
    tab.resize(900, 600);
    tab.show();
    const QString page = QStringLiteral("ModelingGenerationDisplay");
    // The page name serves as the template to use and as the first entry of the data. The model's
    // id is all the page is told about what to show.
    QVERIFY(tab.addDisplayTab(page, {page, 0x100000, QVariant::fromValue(m_model->id())}, QString(), false));
    // The search goes through all levels below the tab, so it does not depend on how the page
    // nests its plots.
    const QList<DisplayViewerModelingGenerationPlotWidget *> plots =
        tab.findChildren<DisplayViewerModelingGenerationPlotWidget *>();
    QCOMPARE(plots.size(), peers.size());
    QList<int> made;
    for (DisplayViewerModelingGenerationPlotWidget *each : plots) {
        // Here the count is read after the whole page is made. The expected 0, 1 shows that a
        // first plot's count does not rise when a second joins it.
        made << each->peerCount();
        // Each plot reads the curves where the run wrote them.
        QCOMPARE(each->curveGroup(), m_output);
        // The display and both axis objects are verified together, since the lines below use them
        // without further checks.
        QVERIFY(each->display() && each->display()->yAxe() && each->display()->yAxeController());
        SgAxeController *controller = each->display()->yAxeController();
        QVERIFY(!controller->autoMode());
        double first = -1, last = -1;
        each->display()->yAxe()->limits(&first, &last);
        // The ratio is on 0-100; the linked derivative keeps the scale of its own axis, fixed.
        if (each->peerCount() == 0) {
            // Reached for the first plot alone, as the linked ones have at least one peer.
            QCOMPARE(first, 0.0);
            QCOMPARE(last, 100.0);
        }
        // For linked plots no numbers are fixed in advance; the controller and the axis must
        // agree, whatever the range is.
        QCOMPARE(controller->min(), first);
        QCOMPARE(controller->max(), last);
    }
    // The order in which the plots are found is not part of the test, so the counts are sorted
    // before they are compared.
    std::sort(made.begin(), made.end());
    QCOMPARE(made, peers);
    // The page is made: no later plot joins its link.
    QCOMPARE(GenerationKind::linkCount(), 0);
    QVERIFY(GenerationKind::linkList().isEmpty());
}

// Provides main() with the application object that the tab and the plots need.
QTEST_MAIN(TstDisplayModelingGenerationPlotInterface)
#include "tst_displayModelingGenerationPlotInterface.moc"
