// The well display kind over fake viewers that record what the kind gives them: the well and
// curves a data list opens, what a viewer's data list says (with and without state), the round
// trip through the text form and the check, the viewer dropped when its display fails, and the
// one "Salvar template..." action all well viewers share.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "dataActionDialogs.h"
#include "dataActions.h"
#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgTab.h"
#include "displayViewerWellWidget.h"
#include "displayWellInterface.h"
#include "pdmuUndoManager.h"
#include "projectTreeDock.h"

#include "pdmCurve.h"

#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

// Records the constructor's arguments and shows them back as its well and curves.
class TstFakeWellViewer : public DisplayViewerWellWidget
{
    Q_OBJECT

public:
    // The arguments are stored untouched, so a test can compare what the kind worked out from a
    // data list with what it expected.
    TstFakeWellViewer(const PdmSharedWell &well, const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                      const QString &templateName, QWidget *parent)
        : DisplayViewerWellWidget(parent), givenWell(well), givenCurves(curves), givenState(state),
          givenTemplate(templateName)
    {
    }
    // Both answers come from displayBuilt, so one flag makes the viewer look built or failed.
    bool hasWellDisplay() const override { return displayBuilt; }
    bool setupDisplay() override { return displayBuilt; }
    void setExternalActions(const QList<QAction *> &actions) override
    {
        // Actions are appended, not replaced, so a second hand-over to the same viewer would show
        // as a longer list. The base call still runs, because the tests also look for the action
        // in the real tool bar and menu.
        external += actions;
        DisplayViewerWellWidget::setExternalActions(actions);
    }
    PdmSharedWell well() const override { return givenWell; }
    QList<PdmSharedCurve> curves() const override { return givenCurves; }
    // The value 3 differs from the 8 that createInstance() passes in, so a state read from the
    // viewer cannot be mistaken for one given to it.
    QVariantMap saveStateAttributes() const override { return QVariantMap{{QStringLiteral("tagId"), 3}}; }

    PdmSharedWell givenWell;
    QList<PdmSharedCurve> givenCurves;
    QVariantMap givenState;
    QString givenTemplate;
    QList<QAction *> external;
    // createViewer() changes this only after the constructor has returned, so a failure shows up
    // in the later calls to setupDisplay() or hasWellDisplay(), not during construction.
    bool displayBuilt = true;
};

// Records the viewers the save-as-template dialog is opened for, and cancels it.
class TstTemplateDialogs : public DataActionDialogs
{
public:
    // The object is the dialogs instance from construction to destruction, so it has to be alive
    // while an action that may open the dialog is triggered.
    TstTemplateDialogs() { DataActionDialogs::setInstance(this); }
    ~TstTemplateDialogs() override { DataActionDialogs::setInstance(nullptr); }
    void saveDisplayAsTemplate(QWidget *viewer, PdmfmFileManager *, const QString &, int, DisplayTemplateAnswer *) override
    {
        // The answer argument is left as it came, which stands for a cancelled dialog; only the
        // viewer is kept.
        viewers << viewer;
    }
    QList<QWidget *> viewers;
};

// Only the making of the viewer is replaced. Reading data lists, writing state and handing out
// actions stay the code of DisplayWellInterface, which is what the tests exercise.
class TstWellKind : public DisplayWellInterface
{
public:
    using DisplayWellInterface::DisplayWellInterface;
    bool buildsDisplays = true;
    // A QPointer turns null when the viewer is deleted. The failure test relies on that, and so
    // does cleanup(), which may run after the viewer has gone. Each new viewer overwrites it.
    QPointer<TstFakeWellViewer> last;

protected:
    DisplayViewerWellWidget *createViewer(const PdmSharedProject &, PdmDataManager *, PdmMarkerManager *,
                                          PdmfmImageManager *, LithologyManager *, const QString &templateName,
                                          const PdmSharedWell &well, const QList<PdmSharedCurve> &curves,
                                          const QVariantMap &state, QtBusyProgressBar *, QWidget *parent) override
    {
        auto *viewer = new TstFakeWellViewer(well, curves, state, templateName, parent);
        viewer->displayBuilt = buildsDisplays;
        last = viewer;
        return viewer;
    }
};

namespace {

// Symbols of the fixture's objects: "w1", "w2", "run1", "deep", "w2run1", and curves as
// "run1.GR" and the like; "gone" names nothing.
QVariant tstWellRef(const ProjectTreeFixture &f, const QString &name)
{
    const QHash<QString, PdmSharedCurveGroup> groups{{QStringLiteral("run1"), f.run1}, {QStringLiteral("deep"), f.deep},
                                                     {QStringLiteral("w2run1"), f.w2run1}};
    if (name == QLatin1String("w1"))
        return QVariant::fromValue(f.w1->id());
    if (name == QLatin1String("w2"))
        return QVariant::fromValue(f.w2->id());
    if (name == QLatin1String("gone"))
        return QVariant::fromValue(PdmId(4000000000u));
    if (groups.contains(name))
        return QVariant::fromValue(groups.value(name)->id());
    // A curve symbol is split at the first dot: "run1.GR" gives the group "run1" and the curve
    // "GR". An unknown group gives a default PdmId, but a curve name must exist in its group,
    // since id() is called on the result.
    const PdmSharedCurveGroup group = groups.value(name.section(QLatin1Char('.'), 0, 0));
    return QVariant::fromValue(group ? group->curve(name.section(QLatin1Char('.'), 1))->id() : PdmId());
}

// The reverse of tstWellRef() for curves, so that failures print symbols instead of ids. The well
// is tested before the group name, so a group of W2 always gives "w2run1". A group missing from
// the map gives an empty prefix, such as ".GR", which matches no expected name.
QString tstCurveName(const PdmSharedCurve &curve)
{
    const QHash<QString, QString> groups{{QStringLiteral("RUN1"), QStringLiteral("run1")}, {QStringLiteral("DEEP"), QStringLiteral("deep")}};
    const QString group = curve->group()->well() && curve->group()->well()->name() == QLatin1String("W2")
                              ? QStringLiteral("w2run1")
                              : groups.value(curve->group()->name());
    return group + QLatin1Char('.') + curve->name();
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, so each row gets its own fixture and
// kind. A function ending in _data fills the rows of the test with the same name.
class TstDisplayWellInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createInstance_data();
    void createInstance();
    void failedDisplayGivesNoWidget();
    void data_data();
    void data();
    void withStateRoundTrips_data();
    void withStateRoundTrips();
    void toolBarMenuAndState();
    void sharedSaveTemplateAction();
    void registeredUnderTheViewerClass();

private:
    QVariantList list(const QStringList &names, int mask) const;
    QString stateOf(const QStringList &names) const;

    // Declared before the kind, so the project is still there when the kind is destroyed.
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TstWellKind> m_kind;
};

void TstDisplayWellInterface::initTestCase()
{
    // Done once, before any row, because the ids travel inside QVariants. If the units fail to
    // load, Qt Test skips the remaining tests.
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayWellInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    // These tests call the kind directly, so it needs no organiser. The shared action test builds
    // its own kind with one.
    m_kind = std::make_unique<TstWellKind>(nullptr);
    m_kind->setProject(m_f->project.get());
}

void TstDisplayWellInterface::cleanup()
{
    // The viewer holds shared pointers to the well and curves, so it goes before the kind and the
    // fixture. Deleting null does nothing, which covers tests that left no viewer. This also runs
    // when a check has ended the test early.
    delete m_kind->last.data();
    m_kind.reset();
    // The undo manager is one instance for the whole program, so it is emptied while the fixture
    // still exists and nothing carries over to the next row.
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

QVariantList TstDisplayWellInterface::list(const QStringList &names, int mask) const
{
    // The layout is the type name, the mask, then one id per symbol: list({"w1"}, 1) gives three
    // entries, the last being the id of W1.
    QVariantList out{QStringLiteral("WellDisplay"), mask};
    for (const QString &name : names)
        out << tstWellRef(*m_f, name);
    return out;
}

// The pairs of a saved-state text with the symbols of the fixture in place of the ids.
QString TstDisplayWellInterface::stateOf(const QStringList &names) const
{
    QStringList pairs;
    for (const QString &name : names) {
        // Wells are written with 0 and groups with 2. The test for "run" is needed because
        // "w2run1" also starts with "w" but is a group. For "w1" and "run1" the text is "0;", the
        // id of W1, ";2;" and the id of run1.
        const QString kind = name.startsWith(QLatin1Char('w')) && !name.contains(QLatin1String("run")) ? QStringLiteral("0")
                                                                                                    : QStringLiteral("2");
        pairs << kind + QLatin1Char(';') + tstWellRef(*m_f, name).value<PdmId>().toString();
    }
    return pairs.join(QLatin1Char(';'));
}

void TstDisplayWellInterface::createInstance_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("well");
    QTest::addColumn<QStringList>("curves");
    // A mask of -1 marks a list with no entries at all, unlike the next row, where the type and
    // mask are present without ids. A viewer is expected in both cases, with no well.
    QTest::newRow("empty list") << QStringList() << -1 << QString() << QStringList();
    QTest::newRow("type and mask only") << QStringList() << 1 << QString() << QStringList();
    QTest::newRow("a well") << QStringList{QStringLiteral("w1")} << 1 << QStringLiteral("W1") << QStringList();
    // A list of three entries can hold a well or a curve. Here it is a curve, so the well has to
    // come from the curve.
    QTest::newRow("three entries, a curve") << QStringList{QStringLiteral("deep.DT")} << 8 << QStringLiteral("W1")
                                            << QStringList{QStringLiteral("deep.DT")};
    QTest::newRow("the same curve twice") << QStringList{QStringLiteral("run1.GR"), QStringLiteral("run1.GR")} << 8
                                          << QStringLiteral("W1") << QStringList{QStringLiteral("run1.GR")};
    // The group adds its curves after those already listed and leaves out RHOB, which is there
    // already. Five curves are expected, not six, with RHOB still first.
    QTest::newRow("a curve and its group")
        << QStringList{QStringLiteral("run1.RHOB"), QStringLiteral("run1")} << 12 << QStringLiteral("W1")
        << QStringList{QStringLiteral("run1.RHOB"), QStringLiteral("run1.GR"), QStringLiteral("run1.LITH"),
                       QStringLiteral("run1.NPHI"), QStringLiteral("run1.PERM")};
    QTest::newRow("curves of two wells: the first curve's well")
        << QStringList{QStringLiteral("w2run1.GR"), QStringLiteral("deep.DT")} << 8 << QStringLiteral("W2")
        << QStringList{QStringLiteral("w2run1.GR"), QStringLiteral("deep.DT")};
    QTest::newRow("names of nothing are skipped")
        << QStringList{QStringLiteral("gone"), QStringLiteral("deep.DT"), QStringLiteral("gone")} << 8
        << QStringLiteral("W1") << QStringList{QStringLiteral("deep.DT")};
    // Ids that find nothing are no failure: the viewer still opens, without well or curves.
    QTest::newRow("nothing known") << QStringList{QStringLiteral("gone")} << 8 << QString() << QStringList();
    // With type and mask the list has four entries, so w1 is not opened as a well. W1 is expected
    // all the same because deep.DT belongs to it.
    QTest::newRow("a well among more entries is not a well")
        << QStringList{QStringLiteral("w1"), QStringLiteral("deep.DT")} << 9 << QStringLiteral("W1")
        << QStringList{QStringLiteral("deep.DT")};
}

void TstDisplayWellInterface::createInstance()
{
    QFETCH(QStringList, ids);
    QFETCH(int, mask);
    QFETCH(QString, well);
    QFETCH(QStringList, curves);
    const QVariantList data = mask < 0 ? QVariantList() : list(ids, mask);
    const QVariantMap state{{QStringLiteral("tagId"), 8}};
    QWidget *widget = m_kind->createInstance(nullptr, QStringLiteral("WellDisplay"), QVariantMap(), data, state);
    QVERIFY(widget);
    // Ties the returned widget to the recorded one, so the checks below look at the viewer this
    // call made.
    QCOMPARE(widget, m_kind->last.data());
    QCOMPARE(m_kind->last->givenWell ? m_kind->last->givenWell->name() : QString(), well);
    QStringList names;
    for (const PdmSharedCurve &curve : m_kind->last->givenCurves)
        names << tstCurveName(curve);
    QCOMPARE(names, curves);
    QCOMPARE(m_kind->last->givenState, state);
    QVERIFY(m_kind->last->givenTemplate.isEmpty());
}

void TstDisplayWellInterface::failedDisplayGivesNoWidget()
{
    // Set before the call, because createViewer() copies the flag into the viewer it makes. No
    // event loop runs before the check on the pointer, so the viewer has to be deleted within
    // createInstance() itself.
    m_kind->buildsDisplays = false;
    QVERIFY(!m_kind->createInstance(nullptr, QStringLiteral("WellDisplay"), QVariantMap(),
                                    list({QStringLiteral("w1")}, 1), QVariantMap()));
    // The viewer without a display is not left behind.
    QVERIFY(m_kind->last.isNull());
}

// The columns well and curves are what the viewer shows; pairs is the expected saved state, and
// mask and ids are the expected plain list.
void TstDisplayWellInterface::data_data()
{
    QTest::addColumn<QString>("well");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("well without curves") << QStringLiteral("w1") << QStringList() << QStringList{QStringLiteral("w1")} << 1
                                         << QStringList{QStringLiteral("w1")};
    // With nothing shown the list is still the type and mask 1, and the state text is empty.
    QTest::newRow("no well, no curves") << QString() << QStringList() << QStringList() << 1 << QStringList();
    // Two curves of run1 give one pair. The ids keep the order of the curves, with deep.DT first,
    // while run1 comes before deep in the pairs. The well appears only in the pairs, not among the
    // ids.
    QTest::newRow("curves of two groups of one well")
        << QStringLiteral("w1") << QStringList{QStringLiteral("deep.DT"), QStringLiteral("run1.GR"), QStringLiteral("run1.NPHI")}
        << QStringList{QStringLiteral("w1"), QStringLiteral("run1"), QStringLiteral("deep")} << 8
        << QStringList{QStringLiteral("deep.DT"), QStringLiteral("run1.GR"), QStringLiteral("run1.NPHI")};
    // Each group follows its own well's pair, or the check would look it up under the first.
    QTest::newRow("curves of two wells")
        << QStringLiteral("w1") << QStringList{QStringLiteral("run1.GR"), QStringLiteral("w2run1.GR")}
        << QStringList{QStringLiteral("w1"), QStringLiteral("run1"), QStringLiteral("w2"), QStringLiteral("w2run1")} << 8
        << QStringList{QStringLiteral("run1.GR"), QStringLiteral("w2run1.GR")};
}

void TstDisplayWellInterface::data()
{
    QFETCH(QString, well);
    QFETCH(QStringList, curves);
    QFETCH(QStringList, pairs);
    QFETCH(int, mask);
    QFETCH(QStringList, ids);
    QList<PdmSharedCurve> shown;
    for (const QString &name : curves)
        shown << m_f->dm->typedObject<PdmCurve>(tstWellRef(*m_f, name).value<PdmId>());
    // Built on the stack and not through createViewer(), so the kind's last pointer stays null and
    // cleanup() does not delete it a second time. It is destroyed on return, before the fixture.
    TstFakeWellViewer viewer(well.isEmpty() ? PdmSharedWell() : m_f->dm->typedObject<PdmWell>(tstWellRef(*m_f, well).value<PdmId>()),
                             shown, QVariantMap(), QString(), nullptr);
    const QVariantList plain = m_kind->data(&viewer, false);
    QCOMPARE(plain, list(ids, mask));
    const QVariantList withState = m_kind->data(&viewer, true);
    // State only adds two entries in front. For W1 alone the list is "SaveState", the text,
    // "WellDisplay", 1 and the id of W1, so mid(2) has to equal the plain list.
    QCOMPARE(withState.mid(2), plain);
    QCOMPARE(withState.value(0).toString(), QStringLiteral("SaveState"));
    const QString text = withState.value(1).toString();
    QCOMPARE(text, stateOf(pairs));
}

void TstDisplayWellInterface::withStateRoundTrips_data()
{
    QTest::addColumn<QStringList>("curves");
    QTest::newRow("one well") << QStringList{QStringLiteral("deep.DT"), QStringLiteral("run1.GR")};
    QTest::newRow("two wells") << QStringList{QStringLiteral("w2run1.GR"), QStringLiteral("run1.RHOB")};
}

// Follows one list through every step: open a viewer, read its data with state, encode to text,
// decode, check, and open again.
void TstDisplayWellInterface::withStateRoundTrips()
{
    QFETCH(QStringList, curves);
    const QVariantList opened = list(curves, 8);
    QWidget *first = m_kind->createInstance(nullptr, QStringLiteral("WellDisplay"), QVariantMap(), opened, QVariantMap());
    QVERIFY(first);
    const QString text = m_kind->encodeData(m_kind->data(first, true));
    // Deleted by hand because the second viewer takes over the last pointer, and cleanup() deletes
    // only that one.
    delete first;
    QVariantList restored = m_kind->decodeData(text);
    // Starts as true, so the check below passes only if checkData() really sets it to false.
    bool changed = true;
    QString message;
    QVERIFY(m_kind->checkData(restored, &changed, &message));
    QVERIFY(!changed);
    // After the check the list equals the one first opened, so the two state entries are no longer
    // in it.
    QCOMPARE(restored, opened);
    QWidget *second = m_kind->createInstance(nullptr, QStringLiteral("WellDisplay"), QVariantMap(), restored, QVariantMap());
    QVERIFY(second);
    QStringList names;
    for (const PdmSharedCurve &curve : m_kind->last->givenCurves)
        names << tstCurveName(curve);
    QCOMPARE(names, curves);
}

void TstDisplayWellInterface::toolBarMenuAndState()
{
    TstFakeWellViewer viewer(m_f->w1, {}, QVariantMap(), QString(), nullptr);
    // A plain widget that is not a well viewer; for it the kind has to answer with null or empty
    // results.
    QWidget other;
    QCOMPARE(m_kind->toolBar(&viewer), viewer.toolBar());
    QVERIFY(viewer.toolBar());
    QCOMPARE(m_kind->menu(&viewer), viewer.menu());
    QCOMPARE(m_kind->stateAttributes(&viewer), (QVariantMap{{QStringLiteral("tagId"), 3}}));
    QVERIFY(!m_kind->toolBar(&other));
    QVERIFY(!m_kind->menu(&other));
    QVERIFY(m_kind->data(&other, true).isEmpty());
    QVERIFY(m_kind->stateAttributes(&other).isEmpty());
}

void TstDisplayWellInterface::sharedSaveTemplateAction()
{
    // Lets the signal spy keep the QtActionData argument as a QVariant, from which it is read back
    // below.
    qRegisterMetaType<QtActionData>();
    // Declared first, so it is destroyed after the kinds, the tab and the dock that are given its
    // address.
    DisplayOrgManager organiser;
    DisplayOrgPendingKind pending(organiser.registry());
    DisplayOrgPendingTemplate pendingTemplate;
    for (const QString &className : DisplayOrgPendingKind::classNames())
        organiser.registerType(className, &pending);
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        organiser.registerTemplateInterface(className, &pendingTemplate);
    // The kind registers itself with the organiser when built; addDisplayTab() then reaches its
    // createViewer(), which sets last.
    TstWellKind kind(&organiser);
    kind.setProject(m_f->project.get());
    QString message;
    QVERIFY2(organiser.loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua")}, message), qPrintable(message));
    DisplayOrgTab tab(&organiser);
    ProjectTreeDock dock(&tab);
    dock.setProject(m_f->project.get());
    kind.setDataActions(dock.dataActions());
    tab.resize(600, 400);
    tab.show();

    tab.addDisplayTab(QStringLiteral("WellDisplay"), list({QStringLiteral("w1")}, 1), QString(), false);
    // Kept at once, since opening the second tab overwrites last.
    QPointer<TstFakeWellViewer> first = kind.last;
    tab.addDisplayTab(QStringLiteral("WellDisplay"), list({QStringLiteral("w2")}, 1), QString(), false);
    QPointer<TstFakeWellViewer> second = kind.last;
    QVERIFY(first && second && first != second);
    QCOMPARE(first->external.size(), 1);
    // The lists hold pointers, so equality means both viewers got the very same action, not two
    // with the same text.
    QCOMPARE(second->external, first->external);
    QAction *action = first->external.first();
    QCOMPARE(action->text(), QStringLiteral("Salvar template..."));
    QVERIFY(first->toolBar()->actions().contains(action));
    QVERIFY(first->menu()->actions().contains(action));

    // The action acts on the organiser's selected display, through the data actions.
    TstTemplateDialogs dialogs;
    // The signal is named by text because the action is held as a plain QAction, whose own
    // triggered signal has only the bool.
    QSignalSpy spy(action, SIGNAL(triggered(QtActionData, bool)));
    // The tab opened last is the selected one, so the second viewer is expected as the source
    // although the action was taken from the first.
    QCOMPARE(organiser.selectedDisplayWidget(), second.data());
    action->trigger();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<QtActionData>().source, second.data());
    QVERIFY(spy.at(0).at(0).value<QtActionData>().parameters.isEmpty());
    QCOMPARE(dialogs.viewers, QList<QWidget *>{second.data()});

    // Without a selected well viewer the action does nothing.
    organiser.closeAll();
    QVERIFY(!organiser.selectedDisplayWidget());
    action->trigger();
    // Still the one viewer recorded by the first trigger.
    QCOMPARE(dialogs.viewers.size(), 1);
    // Cleared here as well, because cleanup() runs only after the local organiser, tab and dock
    // are gone.
    PdmuUndoManager::instance()->clear();
}

// Building the kind with an organiser is enough to register it; no further call is made.
void TstDisplayWellInterface::registeredUnderTheViewerClass()
{
    DisplayOrgManager organiser;
    DisplayWellInterface kind(&organiser);
    QVERIFY(organiser.registry()->registeredTypeClasses().contains(QStringLiteral("DisplayViewerWellWidget")));
}

// Creates the application object that the widgets in these tests need, then runs the test class.
QTEST_MAIN(TstDisplayWellInterface)
#include "tst_displayWellInterface.moc"
