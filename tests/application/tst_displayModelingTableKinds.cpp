// The stratigraphy, modelling table and report display kinds: which data lists give a viewer
// (resolved by their length: a model or a group), the data list written back and its text form
// reopened, the question before saving an invalid table, and a page that comes back.
#include "modalAnswerer.h"
#include "modelingKindTestSupport.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayModelingReportInterface.h"
#include "displayModelingStratiInterface.h"
#include "displayModelingTableInterface.h"
#include "displayViewerModelingReportWidget.h"
#include "displayViewerModelingStratiTableWidget.h"
#include "displayViewerModelingTableWidget.h"
#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"

#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A model group with an ascending (or not) numeric index and the named curves.
PdmSharedCurveGroup rowGroup(ProjectTreeFixture *f, const QString &name, const QString &modelName,
                             const QVector<double> &index, const QStringList &numeric, const QStringList &text)
{
    // The data manager belongs to the fixture's project, so the group made here is found by its id
    // when a kind later resolves a data list.
    PdmDataManager *dm = f->dm;
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    // With an empty model name the attribute is left off. That is what makes "Results" a plain
    // group, which the stratigraphy kind turns down and the table kind still shows.
    if (!modelName.isEmpty())
        group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), modelName);
    // The plain pointer is kept beside the shared one made from it two lines below, because the
    // index values are set through it at the end. The shared index owns the object, so this
    // pointer must not be deleted.
    auto *keys = new PdmNumericIndex(QStringLiteral("Top"), dm);
    keys->setUnit(Unit(QStringLiteral("m")));
    group->setIndex(dm->createShared<PdmIndex>(keys), group);
    // Columns are added before the rows, so that appendRows finds them and fills them: numeric
    // cells with PdmDefaultNaValue, the same number set here as the curve's no-value mark, and
    // text cells with an empty string.
    for (const QString &n : numeric) {
        auto *curve = new PdmNumericCurve(n, dm);
        curve->setNaValue(true, PdmDefaultNaValue);
        group->addCurve(dm->createShared<PdmCurve>(curve), group);
    }
    for (const QString &n : text)
        group->addCurve(dm->createShared<PdmCurve>(new PdmTextCurve(n, dm)), group);
    group->loadData(nullptr);
    // The row count comes from the index list, so three keys such as 100, 200, 300 give three
    // rows. The keys themselves are written afterwards, once there are rows to hold them.
    group->appendRows(int(index.size()), PdmDefaultNaValue, QString());
    {
        // The block ends with the inner braces, so the group has left its update state before it
        // is hung under the project root and returned.
        PdmCurveGroupUpdateBlock block(group);
        keys->setData(index);
    }
    f->root->addCurveGroup(PdmCurveGroupHandle(group));
    return group;
}

// Column names of a stratigraphy table, split by curve type: rowGroup makes numeric curves of the
// first list and text curves of the second. The names are matched as text, so spelling and spaces
// count.
const QStringList kStratiNumeric = {"ID", "Eroded Thickness", "Deposition Age Begin", "Deposition Age End",
                                    "Erosion Age Begin", "Erosion Age End", "Lithology"};
const QStringList kStratiText = {"Name", "Style", "Element", "Kinetics"};

} // namespace

// Drives three display kinds through their common DisplayTypeInterface. The data tables hold short
// names, which kind, typeName and idOf turn into the interface, the type string and the object id
// of the current test. Everything but the settings sandbox is rebuilt for each row, so one row
// can't leave a changed table to the next.
class TstDisplayModelingTableKinds : public QObject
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
    void invalidTableAsks_data();
    void invalidTableAsks();
    void pageComesBack_data();
    void pageComesBack();

private:
    DisplayTypeInterface *kind(const QString &name) const;
    QString typeName(const QString &name) const;
    PdmId idOf(const QString &name) const;

    // Declared first and so destroyed last: C++ destroys members in reverse order, which keeps the
    // sandbox in place while the rest of the test object goes.
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayModelingStratiInterface> m_strati;
    std::unique_ptr<DisplayModelingTableInterface> m_table;
    std::unique_ptr<DisplayModelingReportInterface> m_report;
    // The "bad" groups differ from their good partners in model name and in having a descending
    // index, which is what makes the table invalid.
    PdmSharedCurveGroup m_stratiGroup, m_badStrati, m_pwd, m_badPwd, m_plain, m_geohistory;
    // The model of "m1", holding three groups: stratigraphy, palaeobathymetry and geohistory
    // output. Since it has more than one, the table kind can't tell which is meant and gives no
    // viewer for it.
    QSharedPointer<BmiMain::SessionModelGroups> m_model;
    // The tree's palaeobathymetry table: a model object of that one group.
    QSharedPointer<BmiMain::SessionModelGroups> m_pwdTable;
};

void TstDisplayModelingTableKinds::initTestCase()
{
    // The sandbox comes before the other setup steps, so settings touched from here on go to it.
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayModelingTableKinds::init()
{
    // The fixture comes first: the interfaces need its project, and the groups need its data
    // manager and root.
    m_f = buildProjectTreeFixture(false);
    m_strati = std::make_unique<DisplayModelingStratiInterface>(nullptr);
    m_table = std::make_unique<DisplayModelingTableInterface>(nullptr);
    m_report = std::make_unique<DisplayModelingReportInterface>(nullptr);
    // The casts give the list a single element type. The three pointers have different classes,
    // and a braced list in a range-for can't be deduced from mixed types.
    for (DisplayTypeInterface *k : {static_cast<DisplayTypeInterface *>(m_strati.get()),
                                    static_cast<DisplayTypeInterface *>(m_table.get()),
                                    static_cast<DisplayTypeInterface *>(m_report.get())})
        k->setProject(m_f->project.get());
    // Ascending keys 100, 200, 300 make a valid table, so saving it raises no question.
    m_stratiGroup = rowGroup(m_f.get(), QStringLiteral("Modeling_Stratigraphic_Data_m1"), QStringLiteral("m1"),
                             {100.0, 200.0, 300.0}, kStratiNumeric, kStratiText);
    // The same columns with keys 300, 200, 100. The descending order is the sole reason this table
    // counts as invalid in invalidTableAsks.
    m_badStrati = rowGroup(m_f.get(), QStringLiteral("Modeling_Stratigraphic_Data_m2"), QStringLiteral("m2"),
                           {300.0, 200.0, 100.0}, kStratiNumeric, kStratiText);
    m_pwd = rowGroup(m_f.get(), QStringLiteral("Modeling_PWD_Data_m1"), QStringLiteral("m1"), {0.0, 10.0, 20.0},
                     {QStringLiteral("PWD")}, {});
    m_badPwd = rowGroup(m_f.get(), QStringLiteral("Modeling_PWD_Data_m2"), QStringLiteral("m2"), {20.0, 10.0, 0.0},
                        {QStringLiteral("PWD")}, {});
    // No model name is passed, so this group carries no Modeling::ModelName attribute.
    m_plain = rowGroup(m_f.get(), QStringLiteral("Results"), QString(), {0.0, 1.0}, {QStringLiteral("X")}, {});
    m_geohistory = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_GeohistoryOutput_Data_m1"),
                                            QStringLiteral("m1"));
    // Every table kind gets an entry, an empty id to begin with, and then three are overwritten.
    // The ids are read here, so the groups must already exist.
    QMap<int, PdmId> groups;
    for (int k = 0; k < BmiTableKindCount; ++k)
        groups.insert(k, PdmId());
    groups[BmiStratigraphy] = m_stratiGroup->id();
    groups[BmiPaleoBathymetry] = m_pwd->id();
    groups[BmiGeohistoryOutput] = m_geohistory->id();
    m_model = m_f->dm->createShared(new BmiMain::SessionModelGroups(m_f->root, QStringLiteral("m1"), groups));
    // Its map has a single entry and it shares the palaeobathymetry group with m_model. With one
    // group there is no doubt which table is meant, so the table kind accepts this object.
    m_pwdTable = m_f->dm->createShared(new BmiMain::SessionModelGroups(
        m_f->root, QStringLiteral("m1"), QMap<int, PdmId>{{BmiPaleoBathymetry, m_pwd->id()}}));
}

void TstDisplayModelingTableKinds::cleanup()
{
    // Users go before what they use: the interfaces first, then the models and groups, and the
    // project fixture last.
    m_strati.reset();
    m_table.reset();
    m_report.reset();
    m_model.reset();
    m_pwdTable.reset();
    m_stratiGroup.reset();
    m_badStrati.reset();
    m_pwd.reset();
    m_badPwd.reset();
    m_plain.reset();
    m_geohistory.reset();
    // The undo manager is a single instance that outlives the test. Its stack is emptied while the
    // project still exists, so no command is left that refers to a project already destroyed.
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

DisplayTypeInterface *TstDisplayModelingTableKinds::kind(const QString &name) const
{
    if (name == QLatin1String("strati"))
        return m_strati.get();
    if (name == QLatin1String("table"))
        return m_table.get();
    // Any name other than "strati" and "table" falls through to the report kind, here and in
    // typeName. The two must stay in step, or a row would pass one kind the type string of
    // another.
    return m_report.get();
}

QString TstDisplayModelingTableKinds::typeName(const QString &name) const
{
    if (name == QLatin1String("strati"))
        return QStringLiteral("StratigraphicDisplay");
    if (name == QLatin1String("table"))
        return QStringLiteral("ModelingTableDisplay");
    return QStringLiteral("AnalysisReportDisplay");
}

PdmId TstDisplayModelingTableKinds::idOf(const QString &name) const
{
    // The map is built on each call because init makes new objects, and so new ids, for every row.
    // "none" is an id that belongs to no object of the fixture.
    const QMap<QString, PdmId> named{{QStringLiteral("model"), m_model->id()},
                                     {QStringLiteral("pwd table"), m_pwdTable->id()},
                                     {QStringLiteral("strati"), m_stratiGroup->id()},
                                     {QStringLiteral("pwd"), m_pwd->id()},
                                     {QStringLiteral("plain"), m_plain->id()},
                                     {QStringLiteral("geohistory"), m_geohistory->id()},
                                     {QStringLiteral("none"), PdmId(987655)}};
    // A name missing from the map gives a default PdmId rather than an error, so a misspelt row
    // name shows up as an unknown id.
    return named.value(name);
}

void TstDisplayModelingTableKinds::createInstance_data()
{
    // ids: names of idOf; group: the group the viewer shows ("" = no viewer).
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("group");
    QTest::newRow("strati: model gives its stratigraphy") << "strati" << QStringList{"model"} << "strati";
    QTest::newRow("strati: the group itself") << "strati" << QStringList{"strati"} << "strati";
    // The stratigraphy kind asks for a model name, not for stratigraphy columns: the
    // palaeobathymetry group has the attribute and is accepted as it is.
    QTest::newRow("strati: any model group") << "strati" << QStringList{"pwd"} << "pwd";
    QTest::newRow("strati: not a model group") << "strati" << QStringList{"plain"} << "";
    QTest::newRow("strati: unknown id") << "strati" << QStringList{"none"} << "";
    // A stratigraphy list must hold exactly one id. Even the same valid group given twice is
    // refused, which shows that the length decides and not the ids.
    QTest::newRow("strati: two ids") << "strati" << QStringList{"strati", "strati"} << "";
    QTest::newRow("strati: no id") << "strati" << QStringList() << "";
    QTest::newRow("table: a model group") << "table" << QStringList{"pwd"} << "pwd";
    // Unlike the stratigraphy kind, the table kind doesn't need the model name attribute, so the
    // same plain group gives a viewer here.
    QTest::newRow("table: not a model group") << "table" << QStringList{"plain"} << "plain";
    QTest::newRow("table: a model is no group") << "table" << QStringList{"model"} << "";
    QTest::newRow("table: a table of one group gives it") << "table" << QStringList{"pwd table"} << "pwd";
    QTest::newRow("table: two ids") << "table" << QStringList{"pwd", "pwd"} << "";
    QTest::newRow("report: model gives its geohistory") << "report" << QStringList{"model"} << "geohistory";
    QTest::newRow("report: the group itself") << "report" << QStringList{"strati"} << "strati";
    QTest::newRow("report: unknown id") << "report" << QStringList{"none"} << "";
    QTest::newRow("report: no id") << "report" << QStringList() << "";
}

void TstDisplayModelingTableKinds::createInstance()
{
    QFETCH(QString, kindName);
    QFETCH(QStringList, ids);
    QFETCH(QString, group);
    // A data list is the type string, a number, then the ids. The row with two ids therefore makes
    // a list of four entries, and the row with none a list of two.
    QVariantList list{typeName(kindName), 0x100000};
    for (const QString &id : ids)
        list << QVariant::fromValue(idOf(id));
    ModalAnswerer answerer;
    DisplayTypeInterface *k = kind(kindName);
    std::unique_ptr<QWidget> widget(k->createInstance(nullptr, typeName(kindName), QVariantMap(), list, QVariantMap()));
    // An empty group name in the row means that a null widget is expected; the remaining checks
    // need a viewer and are skipped.
    QCOMPARE(bool(widget), !group.isEmpty());
    if (!widget)
        return;
    const QVariantList described = k->data(widget.get(), false);
    QCOMPARE(described.size(), 3);
    // The viewer describes itself by the group it shows, not by what it was opened with. Opened
    // with the id of "model", the stratigraphy viewer writes back the id of its stratigraphy
    // group.
    QCOMPARE(described.at(2).value<PdmId>(), idOf(group));
    QVERIFY(k->toolBar(widget.get()));
    QCOMPARE(k->menu(widget.get()), qobject_cast<DisplayViewerWidget *>(widget.get())->menu());
    // The clipboard questions go to the table viewers; another widget answers no.
    QWidget other;
    QVERIFY(!k->canCut(&other));
    QVERIFY(!k->canCopy(&other));
    QVERIFY(!k->canPaste(&other));
    // A widget the kind doesn't know must not hold up a save, so this answer is yes where the
    // clipboard answers are no.
    QVERIFY(k->canSaveState(&other));
    // The kind has to pass on the viewer's own answer, whatever it is at this moment. A report
    // viewer matches neither cast, so it gets no clipboard check here.
    if (auto *strati = qobject_cast<DisplayViewerModelingStratiTableWidget *>(widget.get())) {
        QCOMPARE(k->canCut(strati), strati->canCut());
        QCOMPARE(k->canCopy(strati), strati->canCopy());
        QCOMPARE(k->canPaste(strati), strati->canPaste());
    } else if (auto *table = qobject_cast<DisplayViewerModelingTableWidget *>(widget.get())) {
        QCOMPARE(k->canCut(table), table->canCut());
        QCOMPARE(k->canCopy(table), table->canCopy());
        QCOMPARE(k->canPaste(table), table->canPaste());
    }
}

void TstDisplayModelingTableKinds::dataRoundTrips_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("group");
    // The list's second entry. The rows use different numbers, 4 and 0x100000, to show that it is
    // kept as given and not replaced by a constant.
    QTest::addColumn<int>("bits");
    QTest::newRow("stratigraphy") << "strati" << "model" << "strati" << 0x100000;
    QTest::newRow("table") << "table" << "pwd" << "pwd" << 4;
    QTest::newRow("report") << "report" << "model" << "geohistory" << 0x100000;
}

void TstDisplayModelingTableKinds::dataRoundTrips()
{
    QFETCH(QString, kindName);
    QFETCH(QString, opened);
    QFETCH(QString, group);
    QFETCH(int, bits);
    ModalAnswerer answerer;
    DisplayTypeInterface *k = kind(kindName);
    std::unique_ptr<QWidget> widget(
        k->createInstance(nullptr, typeName(kindName), QVariantMap(),
                          QVariantList{typeName(kindName), bits, QVariant::fromValue(idOf(opened))}, QVariantMap()));
    QVERIFY(widget);
    const PdmId id = idOf(group);
    const QVariantList plain{typeName(kindName), bits, QVariant::fromValue(id)};
    QCOMPARE(k->data(widget.get(), false), plain);
    const QVariantList withState = k->data(widget.get(), true);
    // With state, two entries are put in front of the plain list: the word "SaveState" and "2;"
    // followed by the group id. The plain list then starts at position 2, making five entries in
    // all.
    QCOMPARE(withState.mid(0, 2), (QVariantList{QStringLiteral("SaveState"), QStringLiteral("2;") + id.toString()}));
    QCOMPARE(withState.mid(2), plain);
    // Text, decode, check (the project's own group is found), then the same viewer again.
    modelingKindTextFormChecks(*k, withState, plain);
    // Not const, because checkData takes the list by reference and may alter it. The viewer below
    // is made from the list as it stands after that check.
    QVariantList decoded = k->decodeData(k->encodeData(withState));
    bool changed = false;
    QVERIFY(k->checkData(decoded, &changed, nullptr));
    std::unique_ptr<QWidget> again(k->createInstance(nullptr, typeName(kindName), QVariantMap(), decoded, QVariantMap()));
    QVERIFY(again);
    // The reopened viewer was given the long list with its state entries, yet describes itself by
    // the same three plain entries, so saving again and again doesn't make the list grow.
    QCOMPARE(k->data(again.get(), false), plain);
    QVERIFY(k->stateAttributes(again.get()).isEmpty());
}

void TstDisplayModelingTableKinds::invalidTableAsks_data()
{
    // answer: 0 = no box expected, else the button pressed.
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("maySave");
    // Zero can stand for "no box" because the QMessageBox button values used here are not zero.
    QTest::newRow("valid stratigraphy saves") << "strati" << "good" << 0 << true;
    QTest::newRow("invalid stratigraphy, yes") << "strati" << "bad" << int(QMessageBox::Yes) << true;
    QTest::newRow("invalid stratigraphy, no") << "strati" << "bad" << int(QMessageBox::No) << false;
    QTest::newRow("valid table saves") << "table" << "good" << 0 << true;
    QTest::newRow("invalid table, yes") << "table" << "bad" << int(QMessageBox::Yes) << true;
    QTest::newRow("invalid table, no") << "table" << "bad" << int(QMessageBox::No) << false;
}

void TstDisplayModelingTableKinds::invalidTableAsks()
{
    QFETCH(QString, kindName);
    QFETCH(QString, which);
    QFETCH(int, answer);
    QFETCH(bool, maySave);
    const bool strati = kindName == QLatin1String("strati");
    const PdmSharedCurveGroup group =
        which == QLatin1String("good") ? (strati ? m_stratiGroup : m_pwd) : (strati ? m_badStrati : m_badPwd);
    std::unique_ptr<QWidget> widget;
    {
        // Opening gets an answerer of its own, gone at the closing brace. A box shown while the
        // viewer is made is then not counted among those of canSaveState.
        ModalAnswerer opening;
        widget.reset(kind(kindName)->createInstance(nullptr, typeName(kindName), QVariantMap(),
                                                    QVariantList{typeName(kindName), 4, QVariant::fromValue(group->id())},
                                                    QVariantMap()));
    }
    QVERIFY(widget);
    ModalAnswerer answerer;
    // Nothing is queued for a valid table, and the count below then requires that no box appeared.
    // For an invalid one exactly one box must appear, and its button decides the result: Yes
    // allows saving, No stops it.
    if (answer)
        answerer.push(answer);
    QCOMPARE(kind(kindName)->canSaveState(widget.get()), maySave);
    QCOMPARE(answerer.titles.size(), answer ? 1 : 0);
    if (!answer)
        return;
    QCOMPARE(answerer.titles.first(), QStringLiteral("Aviso..."));
    // Each kind has its own wording, and the comparison is exact, accents and line breaks
    // included. A change to either message has to be made here too.
    const QString text =
        strati ? QStringLiteral("O estado atual da tabela está inválido!\nSó poderá ser salvo o último estado válido "
                                "da tabela.\n\nMesmo assim, deseja realmente realizar esta operação?")
               : QStringLiteral("O estado atual da tabela esta invalido!\nSó podera ser salvo o ultimo estado valido "
                                "da tabela.\n\nMesmo assim, vôcé deseja realmente realizar esta operação?");
    QCOMPARE(answerer.texts.first(), text);
}

void TstDisplayModelingTableKinds::pageComesBack_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::newRow("stratigraphy") << "strati";
    QTest::newRow("table") << "table";
    QTest::newRow("report") << "report";
}

void TstDisplayModelingTableKinds::pageComesBack()
{
    QFETCH(QString, kindName);
    ModalAnswerer answerer;
    const QString type = typeName(kindName);
    // The table kind is opened with a group, since it gives no viewer for a model of several
    // groups. The other two are opened with the model and must find their own group in it.
    const PdmId opened = kindName == QLatin1String("table") ? m_pwd->id() : m_model->id();
    const QVariantList data{type, 0x100000, QVariant::fromValue(opened)};
    const PdmSharedCurveGroup expected =
        kindName == QLatin1String("strati") ? m_stratiGroup : (kindName == QLatin1String("table") ? m_pwd : m_geohistory);
    if (kindName == QLatin1String("strati")) {
        // The interface and viewer classes are template arguments, so each kind needs its own
        // call. A failed QCOMPARE inside the lambda leaves just the lambda, but Qt Test still
        // records the failure.
        modelingKindPageComesBack<DisplayModelingStratiInterface, DisplayViewerModelingStratiTableWidget>(
            m_f->project.get(), QStringLiteral("DisplayViewerModelingStratiTableWidget"), type, data,
            [&](const QList<DisplayViewerModelingStratiTableWidget *> &viewers) {
                QCOMPARE(viewers.size(), 1);
                QCOMPARE(viewers.first()->group(), expected);
            });
    } else if (kindName == QLatin1String("table")) {
        modelingKindPageComesBack<DisplayModelingTableInterface, DisplayViewerModelingTableWidget>(
            m_f->project.get(), QStringLiteral("DisplayViewerModelingTableWidget"), type, data,
            [&](const QList<DisplayViewerModelingTableWidget *> &viewers) {
                QCOMPARE(viewers.size(), 1);
                QCOMPARE(viewers.first()->group(), expected);
            });
    } else {
        modelingKindPageComesBack<DisplayModelingReportInterface, DisplayViewerModelingReportWidget>(
            m_f->project.get(), QStringLiteral("DisplayViewerModelingReportWidget"), type, data,
            [&](const QList<DisplayViewerModelingReportWidget *> &viewers) {
                QCOMPARE(viewers.size(), 1);
                QCOMPARE(viewers.first()->group(), expected);
            });
    }
}

// The tests create widgets, so they need the application object this macro sets up. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstDisplayModelingTableKinds)
#include "tst_displayModelingTableKinds.moc"
