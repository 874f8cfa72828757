// The curve-group table display kind: the group a data list opens, the table's data list with
// and without state, the configuration kept, the close check and the republished selection.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayTableInterface.h"
#include "displayViewerTableLayout.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "pdmuUndoManager.h"

#include "pdmCurve.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <memory>

// Qt Test runs init() and cleanup() around each slot and, for the two data-driven ones, around
// each row, so the rows share no window, selection or project. A slot with the suffix _data fills
// the table that its namesake reads with QFETCH. Rows name objects by text because ids exist only
// once init() has built the project; ref() turns the names into ids inside the test body.
class TstDisplayTableInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void createInstance_data();
    void createInstance();
    void dataLists();
    void stateComesBack();
    void republishedSelection();
    void actionParameters_data();
    void actionParameters();

private:
    QVariant ref(const QString &name) const;

    // The fixture owns the project that m_kind is pointed at through a raw pointer, so it has to
    // outlive m_kind.
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayTableInterface> m_kind;
};

void TstDisplayTableInterface::initTestCase()
{
    // This runs once before the first init(). If it fails, Qt Test skips the test functions, so a
    // unit setup error appears once with its own text.
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayTableInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    m_kind = std::make_unique<DisplayTableInterface>(nullptr);
    m_kind->setProject(m_f->project.get());
}

void TstDisplayTableInterface::cleanup()
{
    // The kind goes first because it was given the project as a raw pointer. The undo manager is
    // one instance shared by the whole process, so it is emptied here, while the fixture still
    // exists, and no entry reaches the next row.
    m_kind.reset();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

// "run1", "deep", "run1.GR"...; "gone" names nothing.
QVariant TstDisplayTableInterface::ref(const QString &name) const
{
    // The number fits an unsigned 32-bit id but not a signed int, hence the suffix.
    if (name == QLatin1String("gone"))
        return QVariant::fromValue(PdmId(4000000000u));
    // Only the start of the name is tested, and a name that does not begin with "deep" means run1.
    // A row that needs a third group needs a branch here.
    const PdmSharedCurveGroup group = name.startsWith(QLatin1String("deep")) ? m_f->deep : m_f->run1;
    if (!name.contains(QLatin1Char('.')))
        return QVariant::fromValue(group->id());
    // The part after the first dot is the curve name, so "run1.GR" asks run1 for "GR". The id is
    // read straight from the result, so the curve must exist in that group.
    return QVariant::fromValue(group->curve(name.section(QLatin1Char('.'), 1))->id());
}

void TstDisplayTableInterface::createInstance_data()
{
    // An empty group means that no window may be made. The last column is the number of curves the
    // table must hold as requested, not the number of ids passed in.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("requested");
    QTest::newRow("a group") << QStringList{QStringLiteral("run1")} << QStringLiteral("RUN1") << 0;
    // The listed group wins over the group of the listed curve. GR belongs to run1, yet it still
    // counts as one requested curve of the DEEP window.
    QTest::newRow("a group and curves of another")
        << QStringList{QStringLiteral("deep"), QStringLiteral("run1.GR")} << QStringLiteral("DEEP") << 1;
    QTest::newRow("two groups: the first") << QStringList{QStringLiteral("deep"), QStringLiteral("run1")}
                                           << QStringLiteral("DEEP") << 0;
    // The unknown id in front neither stops the creation nor counts: the group comes from NPHI,
    // the first curve found, and two curves are requested.
    QTest::newRow("curves only: the first one's group")
        << QStringList{QStringLiteral("gone"), QStringLiteral("run1.NPHI"), QStringLiteral("run1.GR")}
        << QStringLiteral("RUN1") << 2;
    QTest::newRow("nothing usable") << QStringList{QStringLiteral("gone")} << QString() << 0;
}

void TstDisplayTableInterface::createInstance()
{
    QFETCH(QStringList, names);
    QFETCH(QString, group);
    QFETCH(int, requested);
    // A data list is the type name, an int mask and then the ids. The "curves only" row thus
    // passes five entries, of which the third matches nothing.
    QVariantList data{QStringLiteral("TableDisplay"), 4};
    for (const QString &name : names)
        data << ref(name);
    std::unique_ptr<QWidget> widget(m_kind->createInstance(nullptr, QStringLiteral("TableDisplay"), QVariantMap(),
                                                           data, QVariantMap()));
    auto *window = qobject_cast<DisplayViewerTableLayout *>(widget.get());
    // This checks both directions: a window must exist when the row names a group and must be
    // absent when it does not. A null widget casts to null, so a refused list needs no case of its
    // own.
    QCOMPARE(window != nullptr, !group.isEmpty());
    // A list of a single entry, with no mask and no ids, must be refused whatever the row holds.
    QVERIFY(!m_kind->createInstance(nullptr, QStringLiteral("TableDisplay"), QVariantMap(), {QStringLiteral("x")},
                                    QVariantMap()));
    // After the comparison above, a null window here belongs to a row with an empty group, and
    // nothing is left to examine.
    if (!window)
        return;
    QCOMPARE(window->curveGroup()->name(), group);
    QCOMPARE(window->table()->requestedCurves().size(), requested);
    // The property differs from the C++ class on purpose of this check: the object is a
    // DisplayViewerTableLayout but must announce itself under the widget's name.
    QCOMPARE(window->property("className").toString(), QStringLiteral("DisplayViewerTableWidget"));
    // These compare pointers, so the kind has to hand out the window's own tool bar and menu and
    // not equal copies.
    QCOMPARE(m_kind->toolBar(window), window->toolBar());
    QCOMPARE(m_kind->menu(window), window->menu());
    QVERIFY(m_kind->canCopy(window));
    QVERIFY(!m_kind->canPaste(window));
    QVERIFY(m_kind->canClose(window));
}

void TstDisplayTableInterface::dataLists()
{
    std::unique_ptr<QWidget> widget(m_kind->createInstance(nullptr, QStringLiteral("TableDisplay"), QVariantMap(),
                                                           {QStringLiteral("TableDisplay"), 4, ref(QStringLiteral("run1"))},
                                                           QVariantMap()));
    auto *window = qobject_cast<DisplayViewerTableLayout *>(widget.get());
    QVERIFY(window);
    // No visible column: the group alone.
    QCOMPARE(m_kind->data(window, false),
             (QVariantList{QStringLiteral("TableDisplay"), 4, QVariant::fromValue(m_f->run1->id())}));
    const QVariantList withState = m_kind->data(window, true);
    QCOMPARE(withState.value(0).toString(), QStringLiteral("SaveState"));
    // The state text is a run of key;id pairs: key 0 carries the well and key 2 the group. With
    // ids 12 and 40 it would read "0;12;2;40".
    QCOMPARE(withState.value(1).toString(),
             QStringLiteral("0;%1;2;%2").arg(m_f->w1->id().toString(), m_f->run1->id().toString()));
    // State only adds two entries in front; from index 2 on the list must equal the one without
    // state.
    QCOMPARE(withState.mid(2), m_kind->data(window, false));
}

void TstDisplayTableInterface::stateComesBack()
{
    QVariantList data{QStringLiteral("TableDisplay"), 4, ref(QStringLiteral("run1"))};
    std::unique_ptr<QWidget> first(m_kind->createInstance(nullptr, QStringLiteral("TableDisplay"), QVariantMap(), data,
                                                          QVariantMap()));
    auto *window = qobject_cast<DisplayViewerTableLayout *>(first.get());
    // Both changes differ from a new table, so the second window can show them only if they
    // travelled through the state map. It is built from the same data list, which carries no
    // layout.
    window->table()->setColumnHidden(2, true);
    window->table()->horizontalHeader()->resizeSection(1, 123);
    const QVariantMap state = m_kind->stateAttributes(window);
    std::unique_ptr<QWidget> second(
        m_kind->createInstance(nullptr, QStringLiteral("TableDisplay"), QVariantMap(), data, state));
    auto *again = qobject_cast<DisplayViewerTableLayout *>(second.get());
    QVERIFY(again->table()->isColumnHidden(2));
    QCOMPARE(again->table()->horizontalHeader()->sectionSize(1), 123);
    // The tag id must match too, although both windows are alive at this point.
    QCOMPARE(again->table()->tagId(), window->table()->tagId());
}

void TstDisplayTableInterface::republishedSelection()
{
    std::unique_ptr<QWidget> widget(m_kind->createInstance(nullptr, QStringLiteral("TableDisplay"), QVariantMap(),
                                                           {QStringLiteral("TableDisplay"), 4, ref(QStringLiteral("run1"))},
                                                           QVariantMap()));
    auto *window = qobject_cast<DisplayViewerTableLayout *>(widget.get());
    // The row is selected before the spy is attached, so signals raised by the selection itself
    // are not counted.
    window->table()->selectRow(2);
    QSignalSpy events(window, &DisplayViewerWidget::displayEvent);
    // A row is selected, yet this event name must publish nothing; only the depth event below has
    // something to repeat.
    m_kind->republishEvent(window, QStringLiteral("DataSelected"));
    QCOMPARE(events.count(), 0);
    m_kind->republishEvent(window, QStringLiteral("DepthSelected"));
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("DepthSelected"));
    // One selected row gives the same number under both keys. Row 2 is used because toInt()
    // returns 0 for a missing key, which row 0 could not be told from.
    const QVariantMap map = events.at(0).at(1).toMap();
    QCOMPARE(map.value(QStringLiteral("1")).toInt(), 2);
    QCOMPARE(map.value(QStringLiteral("2")).toInt(), 2);
}

void TstDisplayTableInterface::actionParameters_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("selected");
    // Masks as numbers, texts as they are, objects as "@name".
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("warning");
    const QString dup = QStringLiteral("DupSamplesTableDisplay");
    const QString gr = QStringLiteral("run1.GR");
    const QString lith = QStringLiteral("run1.LITH");
    // The curve is selected but the parameters name its group, so this action does not depend on
    // which curve is picked.
    QTest::newRow("create names the group") << 0 << QStringList{gr} << QStringList{"4", "@run1"} << QString();
    QTest::newRow("remove names the selected curves")
        << 1 << QStringList{gr, lith} << QStringList{"4", "@" + gr, "@" + lith} << QString();
    QTest::newRow("properties of a curve") << 2 << QStringList{gr} << QStringList{"8", "@" + gr} << QString();
    // The mask is still returned when nothing is selected. The warning, not an empty list, tells
    // the user why no id follows.
    QTest::newRow("properties of nothing")
        << 2 << QStringList() << QStringList{"8"} << QStringLiteral("Selecione uma ou mais curvas.");
    // The text curve is dropped without a warning as long as one numeric curve remains; the next
    // row shows the warning when none does.
    QTest::newRow("duplicates keep the numeric curves")
        << 3 << QStringList{gr, lith} << QStringList{dup, "8", "@" + gr} << QString();
    QTest::newRow("duplicates of a text curve")
        << 3 << QStringList{lith} << QStringList{dup, "8"} << QStringLiteral("Selecione uma ou mais curvas numéricas.");
}

void TstDisplayTableInterface::actionParameters()
{
    QFETCH(int, action);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, expected);
    QFETCH(QString, warning);
    std::unique_ptr<QWidget> widget(m_kind->createInstance(nullptr, QStringLiteral("TableDisplay"), QVariantMap(),
                                                           {QStringLiteral("TableDisplay"), 4, ref(QStringLiteral("run1"))},
                                                           QVariantMap()));
    auto *window = qobject_cast<DisplayViewerTableLayout *>(widget.get());
    QVERIFY(window);
    DisplayViewerTableWidget *table = window->table();
    const displayViewerTableModel *model = table->tableModel();
    // Index columns come before the curve columns, and columnName() counts from the first curve.
    // With one index column, the curve at c = 2 sits in model column 3.
    const int k = model->indexColumnCount();
    for (const QString &name : selected) {
        const QString curve = name.section(QLatin1Char('.'), 1);
        int found = -1;
        for (int c = 0; c < model->columnCount() - k && found < 0; ++c) {
            if (model->columnName(c) == curve)
                found = c + k;
        }
        QVERIFY2(found >= 0, qPrintable(curve));
        // The selection model works on the proxy shown by the view, so a source index has to be
        // mapped before it is selected. Select with Columns adds the whole column and keeps the
        // earlier ones, which lets two names give two selected curves.
        const QModelIndex cell = table->proxyModel()->mapFromSource(model->index(0, found));
        table->selectionModel()->select(cell, QItemSelectionModel::Select | QItemSelectionModel::Columns);
    }
    QStringList warnings;
    QStringList titles;
    // The warning hook is static, so it is put back straight after the call. A failing check below
    // returns from the slot early and would otherwise leave a hook that refers to dead local
    // lists.
    const auto saved = DisplayTableInterface::warn;
    DisplayTableInterface::warn = [&](const QString &title, const QString &text) {
        titles << title;
        warnings << text;
    };
    const QtActionData data = m_kind->actionDataFor(action, window);
    DisplayTableInterface::warn = saved;
    QCOMPARE(data.source, window);
    QStringList got;
    for (const QVariant &value : data.parameters) {
        // Ints and strings are compared as text; any other value is taken for an id. An id that
        // matches no candidate stays "@?", which no row expects, so the comparison fails with a
        // visible mark.
        if (value.userType() == QMetaType::Int || value.userType() == QMetaType::QString) {
            got << value.toString();
            continue;
        }
        QString name = QStringLiteral("@?");
        for (const QString &candidate : {QStringLiteral("run1"), QStringLiteral("run1.GR"), QStringLiteral("run1.LITH")}) {
            if (ref(candidate).value<PdmId>() == value.value<PdmId>())
                name = QLatin1Char('@') + candidate;
        }
        got << name;
    }
    QCOMPARE(got, expected);
    // Comparing whole lists also catches a warning that is raised twice or raised without need.
    QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    for (const QString &title : titles)
        QCOMPARE(title, QStringLiteral("Atenção..."));
}

QTEST_MAIN(TstDisplayTableInterface)
#include "tst_displayTableInterface.moc"
