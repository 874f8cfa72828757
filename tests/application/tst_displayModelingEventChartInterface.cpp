// The event chart display kind: which data lists give a viewer (a model, or its event table and
// stratigraphy named), a viewer missing a group, the data list it writes back (project-level
// groups in the saved-state text), its text form checked, and a page that comes back.
#include "modalAnswerer.h"
#include "modelingKindTestSupport.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayModelingEventChartInterface.h"
#include "displayViewerModelingEventChartWidget.h"
#include "pdmuUndoManager.h"

#include <QTest>

#include <memory>

// Drives the event chart kind through a fixture with three curve groups and a model object that
// refers to two of them by id. The tests pass ids through open(), which adds the display name and
// mask, and then look at the viewer or at its absence. createInstance() covers the accepted and
// refused id lists, dataReopens() the list written back from a model, and pageStateRoundTrips() a
// whole page. init() and cleanup() rebuild the project objects around a test, while the settings
// sandbox lasts for the whole run.
class TstDisplayModelingEventChartInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createInstance_data();
    void createInstance();
    void dataReopens();
    void pageStateRoundTrips();

private:
    // The ids go in from the third entry on. An empty list is allowed and leaves the name and mask
    // alone.
    std::unique_ptr<QWidget> open(const QVariantList &ids);

    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayModelingEventChartInterface> m_kind;
    // The third group has an empty model name and serves the row that must be refused for it.
    PdmSharedCurveGroup m_events, m_strati, m_unnamed;
    QSharedPointer<BmiMain::SessionModelGroups> m_model;
};

void TstDisplayModelingEventChartInterface::initTestCase()
{
    // Made before anything else and held as a member, so the sandbox is in place for the set-up
    // below and for all the tests.
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

std::unique_ptr<QWidget> TstDisplayModelingEventChartInterface::open(const QVariantList &ids)
{
    // Adding two lists joins their entries, so one model id gives a list of three. The widget has
    // no parent, so the unique pointer is its owner.
    return std::unique_ptr<QWidget>(
        m_kind->createInstance(nullptr, QStringLiteral("EventChartDisplay"), QVariantMap(),
                               QVariantList{QStringLiteral("EventChartDisplay"), 0x100000} + ids, QVariantMap()));
}

void TstDisplayModelingEventChartInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    m_kind = std::make_unique<DisplayModelingEventChartInterface>(nullptr);
    m_kind->setProject(m_f->project.get());
    m_events = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_EventChart_Data_m1"), QStringLiteral("m1"));
    m_strati =
        modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_Stratigraphic_Data_m1"), QStringLiteral("m1"));
    m_unnamed = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_EventChart_Data_x"), QString());
    QMap<int, PdmId> groups;
    // Gives all table kinds an entry with an invalid id first; the event chart and the
    // stratigraphy are then overwritten. The other kinds stay present in the map but lead to no
    // group.
    for (int kind = 0; kind < BmiTableKindCount; ++kind)
        groups.insert(kind, PdmId());
    groups[BmiEventChart] = m_events->id();
    groups[BmiStratigraphy] = m_strati->id();
    m_model = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("m1"), groups));
}

void TstDisplayModelingEventChartInterface::cleanup()
{
    // The kind holds a plain project pointer and goes first. The shared objects are released and
    // the undo stack is cleared before the fixture that holds the project and data manager.
    m_kind.reset();
    m_model.reset();
    m_events.reset();
    m_strati.reset();
    m_unnamed.reset();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

void TstDisplayModelingEventChartInterface::createInstance_data()
{
    // Qt Test calls this function before init(), when the groups and the model do not exist. The
    // rows therefore carry words, and createInstance() turns them into ids.
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("withStratigraphy");
    QTest::newRow("the model") << QStringList{QStringLiteral("model")} << true << true;
    QTest::newRow("the two groups") << QStringList{QStringLiteral("events"), QStringLiteral("strati")} << true << true;
    // The viewer is made without the stratigraphy, and then describes nothing.
    QTest::newRow("stratigraphy unknown") << QStringList{QStringLiteral("events"), QStringLiteral("none")} << true
                                          << false;
    // A single id is read as a model's. The event group's id is valid, but it names no model, so
    // no viewer is made.
    QTest::newRow("a group where the model stands") << QStringList{QStringLiteral("events")} << false << false;
    QTest::newRow("events without model name") << QStringList{QStringLiteral("unnamed"), QStringLiteral("strati")}
                                               << false << false;
    QTest::newRow("events unknown") << QStringList{QStringLiteral("none"), QStringLiteral("strati")} << false << false;
    // All three ids are known, so it is their number that makes the kind refuse the list.
    QTest::newRow("three groups") << QStringList{QStringLiteral("events"), QStringLiteral("strati"),
                                                 QStringLiteral("strati")}
                                  << false << false;
    QTest::newRow("no ids") << QStringList() << false << false;
}

void TstDisplayModelingEventChartInterface::createInstance()
{
    QFETCH(QStringList, ids);
    QFETCH(bool, made);
    QFETCH(bool, withStratigraphy);
    // Built here because the ids exist only after init(). The word none stands for an id that the
    // fixture gives to no object.
    const QMap<QString, PdmId> named{{QStringLiteral("model"), m_model->id()},
                                     {QStringLiteral("events"), m_events->id()},
                                     {QStringLiteral("strati"), m_strati->id()},
                                     {QStringLiteral("unnamed"), m_unnamed->id()},
                                     {QStringLiteral("none"), PdmId(987655)}};
    QVariantList list;
    for (const QString &id : ids)
        list << QVariant::fromValue(named.value(id));
    // Declared before the widget, so it is destroyed after it.
    ModalAnswerer answerer;
    const std::unique_ptr<QWidget> widget = open(list);
    QCOMPARE(bool(widget), made);
    // In the refused rows a null widget is the right result, and the checks below would use it.
    if (!widget)
        return;
    auto *viewer = qobject_cast<DisplayViewerModelingEventChartWidget *>(widget.get());
    QVERIFY(viewer);
    // The name m1 is expected also in the rows that list groups and no model, so there it has to
    // come from the groups.
    QCOMPARE(viewer->modelName(), QStringLiteral("m1"));
    QCOMPARE(viewer->eventGroup(), m_events);
    QCOMPARE(bool(viewer->stratigraphyGroup()), withStratigraphy);
    // The list is empty exactly when the stratigraphy is missing. For "stratigraphy unknown" the
    // viewer exists, yet data() must give nothing.
    QCOMPARE(m_kind->data(viewer, false).isEmpty(), !withStratigraphy);
    QCOMPARE(m_kind->toolBar(viewer), viewer->toolBar());
    QCOMPARE(m_kind->menu(viewer), viewer->menu());
}

void TstDisplayModelingEventChartInterface::dataReopens()
{
    ModalAnswerer answerer;
    const std::unique_ptr<QWidget> widget = open({QVariant::fromValue(m_model->id())});
    QVERIFY(widget);
    // Opened from one model id, the viewer writes back two group ids, a form that createInstance()
    // accepts as well.
    const QVariantList plain{QStringLiteral("EventChartDisplay"), 0x100000, QVariant::fromValue(m_events->id()),
                             QVariant::fromValue(m_strati->id())};
    QCOMPARE(m_kind->data(widget.get(), false), plain);
    const QVariantList withState = m_kind->data(widget.get(), true);
    QCOMPARE(withState.value(0).toString(), QStringLiteral("SaveState"));
    // The text has a 2 and an id for both groups: ids printed as 57 and 58 would give "2;57;2;58".
    // The two-argument arg() fills both places in one pass, so the first id's text is not searched
    // for markers.
    QCOMPARE(withState.value(1).toString(),
             QStringLiteral("2;%1;2;%2").arg(m_events->id().toString(), m_strati->id().toString()));
    // Without its first two entries the list with state equals the plain one.
    QCOMPARE(withState.mid(2), plain);
    modelingKindTextFormChecks(*m_kind, withState, plain);
    // A failed check inside the helper returns from the helper alone, so the failure has to be
    // asked for here to stop the test.
    if (QTest::currentTestFailed())
        return;
    // A viewer whose event table left the project describes nothing.
    qobject_cast<DisplayViewerModelingEventChartWidget *>(widget.get())
        ->curveGroupRemoved(PdmCurveGroupHandle(m_events));
    // Even with state asked for, the list is wholly empty, without the SaveState entry in front.
    QVERIFY(m_kind->data(widget.get(), true).isEmpty());
}

void TstDisplayModelingEventChartInterface::pageStateRoundTrips()
{
    ModalAnswerer answerer;
    // The helper is given the kind and viewer types, and the checks on the viewers that came back
    // are passed as a function.
    modelingKindPageComesBack<DisplayModelingEventChartInterface, DisplayViewerModelingEventChartWidget>(
        m_f->project.get(), QStringLiteral("DisplayViewerEventChartWidget"), QStringLiteral("EventChartDisplay"),
        QVariantList{QStringLiteral("EventChartDisplay"), 0x100000, QVariant::fromValue(m_model->id())},
        [this](const QList<DisplayViewerModelingEventChartWidget *> &viewers) {
            // A failed comparison leaves the lambda, so first() is not reached with an empty list.
            QCOMPARE(viewers.size(), 1);
            QCOMPARE(viewers.first()->eventGroup(), m_events);
        });
}

// Widgets are made here, so main() must set up the application object first; the macro does that.
QTEST_MAIN(TstDisplayModelingEventChartInterface)
#include "tst_displayModelingEventChartInterface.moc"
