// The statistics settings dialog: list operations, multi-selection editing, validation with its
// texts and corrections, what OK, Apply and Cancel write into the statistics data, the outlier
// boxes under the Brazilian locale, and the layer choice.
#include "dialogScript.h"
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsDlg.h"
#include "displayViewerCurveStatsLayerDlg.h"
#include "markerStyleTextEvaluator.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmuUndoManager.h"
#include "qtOptionalMessageBox.h"
#include "qtTriCheckBox.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

typedef PdmxuCurveStatistics S;
typedef DisplayViewerCurveStatsBaseData D;
typedef DisplayViewerCurveStatsDlg Dlg;

// A group of rows every 10 m from 1000 m to 1100 m in a well, with numeric curves named with
// their units ("GR:gAPI"), a multiple curve "NMR*<dimensions>" or a text curve "LITO#".
struct TstDlgGroup
{
    PdmSharedCurveGroup group;
    // Holds the curves in the order of their specs, whatever their kind, so a test picks one by
    // position: with {"NMR*3", "T2*4", "GR:gAPI"} curves.at(2) is GR.
    QList<PdmSharedCurve> curves;

    // sequential: rows numbered from 0 instead of depths.
    TstDlgGroup(MarkerTestProject &p, const PdmSharedWell &well, const QString &name, const QStringList &specs,
                bool sequential = false)
    {
        group = p.dm.createShared(new PdmCurveGroup(name));
        // Stays null for a sequential index; the row loop below relies on that to leave the row
        // numbers alone and write depths only into a numeric index.
        PdmNumericIndex *numeric = nullptr;
        PdmSharedIndex index;
        if (sequential) {
            index = p.dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
        } else {
            numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
            index = p.dm.createShared<PdmIndex>(numeric);
            numeric->setUnit(Unit(QStringLiteral("m")));
        }
        index->loadData(nullptr);
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        for (const QString &spec : specs) {
            // The marks are tried in a fixed order: a '#' at the end wins, then a '*' anywhere,
            // and the rest is numeric. "LITO#" gives a text curve LITO, "NMR*3" a multiple curve
            // NMR with 3 dimensions, "GR:gAPI" a numeric curve GR.
            PdmCurve *raw = nullptr;
            if (spec.endsWith(QLatin1Char('#')))
                raw = new PdmTextCurve(spec.chopped(1), &p.dm);
            else if (spec.contains(QLatin1Char('*'))) {
                auto *multiple = new PdmMultipleNumericCurve(spec.section(QLatin1Char('*'), 1).toInt(),
                                                             spec.section(QLatin1Char('*'), 0, 0), &p.dm);
                // Names count from 1 while indices count from 0, so index 1 is "d2". The
                // dimensions test depends on this: it expects "NMR[d2]" for the value 2 in the
                // box.
                for (int d = 0; d < multiple->dimensions(); ++d)
                    multiple->setDimName(d, QStringLiteral("d%1").arg(d + 1));
                raw = multiple;
            }
            else
                raw = new PdmNumericCurve(spec.section(QLatin1Char(':'), 0, 0), &p.dm);
            PdmSharedCurve curve = p.dm.createShared<PdmCurve>(raw);
            // A temporary id is taken only when the new curve has none, so no curve enters the
            // group with a null id.
            if (curve->id().isNull())
                curve->setId(PdmTakeTemporaryId());
            curve->loadData(nullptr);
            // The cast picks out the numeric curves, since raw may be any of the three kinds. The
            // unit is the text after the colon: "RHOB:g/cm3" gives g/cm3.
            if (auto *n = qobject_cast<PdmNumericCurve *>(raw))
                n->setUnit(Unit(spec.section(QLatin1Char(':'), 1)));
            group->addCurve(curve, group);
            curves << curve;
        }
        // Eleven rows come before any value is written, because the replace calls below need
        // existing rows. Rows 0 to 10 at 1000 + 10 * row end at 1100, which is where the
        // "1000-1100" expected for a whole curve comes from.
        group->addRows(0, 11, 1.0, QString());
        for (int row = 0; row < 11; ++row) {
            if (numeric)
                numeric->dataVector()->replace(row, 1000.0 + 10.0 * row);
            // Values differ by row and by curve: row 3 of the second curve (c = 1) holds 50 + 3 +
            // 10 = 63.
            for (int c = 0; c < curves.size(); ++c)
                if (auto *n = qobject_cast<PdmNumericCurve *>(curves.at(c).data()))
                    n->replace(row, 50.0 + row + 10 * c);
        }
    }
};

// The project with real styles before any layer is made: the interval cells read the layers'
// colours.
struct TstDlgProject : MarkerTestProject
{
    // The member evaluator is already constructed when the constructor body runs, so a valid
    // pointer is installed, and that happens before a test can add its first layer to the project.
    TstDlgProject() { PdmStyleTextEvaluator::install(&evaluator); }
    // The body runs before the members are destroyed, so the globally installed pointer is cleared
    // while the evaluator still exists and never dangles into the next test.
    ~TstDlgProject() { PdmStyleTextEvaluator::install(nullptr); }
    MarkerStyleTextEvaluator evaluator;
};

// The data, the dialog on it and its widgets; the add action hands over `offered`.
struct TstDlg
{
    // Held by reference: the project has to be declared before this struct in a test, so that it
    // outlives the data and the dialog that use its markers.
    MarkerTestProject &p;
    std::unique_ptr<D> data;
    QAction add;
    QList<PdmSharedCurve> offered;
    // Declared last on purpose of lifetime: members are destroyed in reverse order, so the dialog
    // goes first, while the data and the action whose raw pointers it was given still exist.
    std::unique_ptr<Dlg> dlg;

    TstDlg(MarkerTestProject &project, const QList<PdmSharedCurve> &curves, bool boxplot = false,
           const QVariantMap &state = {})
        : p(project)
    {
        data = std::make_unique<D>(p.markers.get(), curves, state, p.project, &p.dm);
        // The lambda reads dlg and offered when the action fires, not when it is connected, so it
        // keeps working after open() has replaced the dialog. An empty offered list hands over
        // nothing, which stands for a choice the user cancelled.
        QObject::connect(&add, &QAction::triggered, [this] {
            if (!offered.isEmpty())
                dlg->setPendingCurves(offered);
        });
        open(boxplot);
    }

    // Builds a new dialog on the same data. Tests change the data first and call this again to see
    // what a dialog shows when it starts from those settings. The new dialog is constructed before
    // the assignment deletes the old one. Called without an argument it opens the ordinary form,
    // not the box plot one.
    void open(bool boxplot = false)
    {
        dlg = std::make_unique<Dlg>(data.get(), p.markers.get(), &add, boxplot, boxplot,
                                    PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData));
    }

    // Finds a child by object name and type. A wrong name or a wrong type both give null, and
    // qFatal then ends the whole test program, so callers use the result without a check.
    template <class T>
    T *w(const char *name) const
    {
        T *found = dlg->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QTableWidget *table() const { return w<QTableWidget>("tableWidget"); }
    // QAbstractButton covers the push, tool and radio buttons alike. QAbstractButton::click() does
    // nothing on a disabled button, so a click that seems to have no effect may mean the button
    // was disabled.
    void click(const char *name) const { w<QAbstractButton>(name)->click(); }

    // Selects whole rows by moving the current cell: the first row replaces the selection and the
    // following ones add to it, so select({1, 3}) leaves both selected and row 3 current. An empty
    // list leaves nothing selected.
    void select(const QList<int> &rows) const
    {
        QTableWidget *t = table();
        t->clearSelection();
        for (int i = 0; i < rows.size(); ++i)
            t->setCurrentCell(rows.at(i), 2,
                              (i == 0 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                                  | QItemSelectionModel::Rows);
    }

    // Reads the shown texts of one column from top to bottom. Each cell must have an item, as
    // item() returns null for an empty one.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < table()->rowCount(); ++r)
            texts << table()->item(r, c)->text();
        return texts;
    }

    // The data's curves, labelled "name[dim]:top-bottom".
    QStringList dataList() const
    {
        // Built from the statistics data and not from the table, so it shows what has really been
        // written: a whole curve reads "GR[0]:1000-1100". Comparing it before and after a click
        // proves that nothing was written.
        QStringList list;
        for (int i = 0; i < data->count(); ++i) {
            const D::Statistics s = data->statistics(i);
            list << QStringLiteral("%1[%2]:%3-%4")
                        .arg(s->curve()->name())
                        .arg(s->dimension())
                        .arg(s->topValue())
                        .arg(s->bottomValue());
        }
        return list;
    }
};

// Lists the entries by curve name, with a "*" after those whose statsIndex is negative, that is,
// those not yet backed by a statistics object. A fresh copy of B reads "B*" until it is applied.
QStringList tstNames(const QList<Dlg::Entry> &entries)
{
    QStringList names;
    for (const Dlg::Entry &e : entries)
        names << QStringLiteral("%1%2").arg(e.curve->name(), e.statsIndex < 0 ? QStringLiteral("*") : QString());
    return names;
}

} // namespace

class TstDisplayViewerCurveStatsDlg : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests; a failure here makes QTest skip them. The units have to be
    // loaded first because the groups build their units from text such as "gAPI".
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // Runs after each test function and each data row. It resets the remembered box answers, so
    // that the Yes remembered in rememberedAndPlain cannot suppress a box that a later test waits
    // for.
    void cleanup() { QtOptionalMessageBox::resetMessage(QString()); }

    void form()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI", "RHOB:g/cm3"});
        TstDlg t(p, g.curves);
        QCOMPARE(t.dlg->windowTitle(), QStringLiteral("Curvas e Configurações de Cálculo"));
        QCOMPARE(t.column(2), (QStringList{"GR", "RHOB"}));
        QCOMPARE(t.column(3), (QStringList{"Curva completa", "Curva completa"}));
        // The limits are shown with two decimals. The separator follows the default locale:
        // outlierParameter expects the same limit as "2,50" under the Brazilian one.
        QCOMPARE(t.w<QLineEdit>("outliersZscoreLimitLed")->text(), QStringLiteral("2.50"));
        QCOMPARE(t.w<QLineEdit>("outliersModifiedLimitLed")->text(), QStringLiteral("3.50"));
        QCOMPARE(t.w<QLineEdit>("outliersIqrKLed")->text(), QStringLiteral("1.50"));
        QVERIFY(t.w<QRadioButton>("outliersNoRdb")->isChecked());
        QVERIFY(t.w<QRadioButton>("dupNoRdb")->isChecked());
        QVERIFY(!t.w<QToolButton>("removeCurBtn")->icon().isNull());
        QVERIFY(!t.w<QToolButton>("dupCurLayersBtn")->icon().isNull());
        // A new dialog starts with row 0 selected, and since that row covers the whole curve the
        // matching radio button is checked.
        QCOMPARE(t.dlg->selectedRows(), QList<int>{0});
        QVERIFY(t.w<QRadioButton>("curAllRdb")->isChecked());
        // The treatment buttons also turn the page of examples; the maximum is on page 3.
        t.click("dupMaxRdb");
        QCOMPARE(t.w<QStackedWidget>("dupExamplesStack")->currentIndex(), 3);
        t.click("outliersIqrRdb");
        QCOMPARE(t.w<QLabel>("outliersIqrLbl")->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
        // A second dialog over the same curves, opened in box plot mode, has to offer exactly two
        // tabs.
        TstDlg boxplot(p, g.curves, true);
        QCOMPARE(boxplot.w<QTabWidget>("tabWidget")->count(), 2);
    }

    // One group: "Poço" and "Grupo" hidden and the columns button pressed.
    void columns_data()
    {
        QTest::addColumn<bool>("twoGroups");
        QTest::newRow("one group") << false;
        QTest::newRow("two wells") << true;
    }

    void columns()
    {
        QFETCH(bool, twoGroups);
        TstDlgProject p;
        TstDlgGroup a(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        // Group and curve names equal those of the first group, so the two rows can be told apart
        // only by the well column.
        TstDlgGroup b(p, p.w2, QStringLiteral("RUN1"), {"GR:gAPI"});
        TstDlg t(p, twoGroups ? a.curves + b.curves : a.curves);
        QCOMPARE(t.w<QToolButton>("columnsBtn")->isChecked(), !twoGroups);
        QCOMPARE(t.table()->isColumnHidden(0), !twoGroups);
        QCOMPARE(t.table()->isColumnHidden(1), !twoGroups);
        // The button is checked while the two columns are hidden, so one click reverses whichever
        // state the dialog chose at the start: with one group it shows them, with two wells it
        // hides them.
        t.click("columnsBtn");
        QCOMPARE(t.table()->isColumnHidden(0), twoGroups);
        if (twoGroups)
            QCOMPARE(t.column(0), (QStringList{"W1", "W2"}));
    }

    // Copies right below their rows, with no statistics object; the copied rows stay selected.
    void duplicate()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"A:m", "B:m", "C:m", "E:m"});
        TstDlg t(p, g.curves);
        // Watches the table's model during the insertions and reports inconsistent row signals or
        // indices as ordinary test failures. It has to exist before the click that changes the
        // rows.
        QAbstractItemModelTester tester(t.table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        t.select({1, 3});
        t.click("dupCurBtn");
        // Rows 1 and 3 are copied. The copy of B lands on row 2 and pushes C to 3 and E to 4, so
        // the copy of E lands on row 5 and the two originals are now rows 1 and 4.
        QCOMPARE(tstNames(t.dlg->entries()), (QStringList{"A", "B", "B*", "C", "E", "E*"}));
        QCOMPARE(t.column(2), (QStringList{"A", "B", "B", "C", "E", "E"}));
        QCOMPARE(t.dlg->selectedRows(), (QList<int>{1, 4}));
        // The view's own selection is compared apart from the dialog's selectedRows(), as the two
        // could disagree after the rows shift. selectedRows() of the selection model promises no
        // order, hence the sort.
        QList<int> selected;
        for (const QModelIndex &index : t.table()->selectionModel()->selectedRows())
            selected << index.row();
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, (QList<int>{1, 4}));
    }

    // Up with row 0 or down with the last row selected: nothing, not even storing the form.
    void moveBlocked_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("stored");
        QTest::newRow("up with row 0") << QList<int>{0, 2} << true << QStringList{"A", "B", "C"} << false;
        QTest::newRow("down with the last") << QList<int>{0, 2} << false << QStringList{"A", "B", "C"} << false;
        // The selected rows move as a block: with B and C selected, A B C becomes B C A, and the
        // row they passed ends up below them.
        QTest::newRow("up") << QList<int>{1, 2} << true << QStringList{"B", "C", "A"} << true;
        QTest::newRow("down") << QList<int>{0, 1} << false << QStringList{"C", "A", "B"} << true;
    }

    void moveBlocked()
    {
        QFETCH(QList<int>, rows);
        QFETCH(bool, up);
        QFETCH(QStringList, order);
        QFETCH(bool, stored);
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"A:m", "B:m", "C:m"});
        TstDlg t(p, g.curves);
        t.select(rows);
        // Changes only the form of the two selected rows. The entries take it over when the form
        // is stored, so counting useInvalid afterwards tells whether the move button stored the
        // form: 2 entries if it did, 0 if the move was blocked.
        t.w<QtTriCheckBox>("invalidValuesChk")->click();
        t.click(up ? "upCurBtn" : "downCurBtn");
        QCOMPARE(tstNames(t.dlg->entries()), order);
        QCOMPARE(t.column(2), order);
        int invalid = 0;
        for (const Dlg::Entry &e : t.dlg->entries())
            invalid += e.useInvalid ? 1 : 0;
        QCOMPARE(invalid, stored ? 2 : 0);
        if (stored) {
            // The selection follows the moved curves: {1, 2} moved up becomes {0, 1}, and {0, 1}
            // moved down becomes {1, 2}.
            QList<int> moved;
            for (int r : rows)
                moved << r + (up ? -1 : 1);
            QCOMPARE(t.dlg->selectedRows(), moved);
        }
    }

    void remove_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QList<int>>("selected");
        // After a removal the row above the first removed one is selected: without rows 2 and 3
        // that is row 1. With no row above, row 0 is selected, and an emptied table has no
        // selection.
        QTest::newRow("rows 2 and 3 of 5") << QList<int>{2, 3} << QStringList{"A", "B", "E"} << QList<int>{1};
        QTest::newRow("row 0") << QList<int>{0} << QStringList{"B", "C", "D", "E"} << QList<int>{0};
        QTest::newRow("every row") << QList<int>{0, 1, 2, 3, 4} << QStringList{} << QList<int>{};
    }

    void remove()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, left);
        QFETCH(QList<int>, selected);
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"A:m", "B:m", "C:m", "D:m", "E:m"});
        TstDlg t(p, g.curves);
        QAbstractItemModelTester tester(t.table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        t.select(rows);
        t.click("removeCurBtn");
        QCOMPARE(tstNames(t.dlg->entries()), left);
        QCOMPARE(t.dlg->selectedRows(), selected);
        // With no rows left there is nothing to edit, so the interval and unit controls must be
        // disabled.
        QCOMPARE(t.w<QRadioButton>("curAllRdb")->isEnabled(), !left.isEmpty());
        QCOMPARE(t.w<QComboBox>("curUnitCmb")->isEnabled(), !left.isEmpty());
        // Removing rows changes only the dialog's entries; the data keeps its five curves as
        // neither Apply nor OK was clicked.
        QCOMPARE(t.data->count(), 5);
    }

    // Text curves are skipped; three curves added to an empty table select row 0; a cancelled
    // choice keeps the dialog's curves.
    void add_data()
    {
        QTest::addColumn<bool>("startEmpty");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("only text curves") << false << QStringList{"LITO"} << QStringList{"GR"} << QList<int>{0};
        QTest::newRow("three to an empty table")
            << true << QStringList{"GR", "DT", "RHOB"} << QStringList{"GR*", "DT*", "RHOB*"} << QList<int>{0};
        QTest::newRow("cancelled") << false << QStringList{} << QStringList{"GR"} << QList<int>{0};
        QTest::newRow("appended") << false << QStringList{"DT", "LITO"} << QStringList{"GR", "DT*"} << QList<int>{0};
    }

    void add()
    {
        QFETCH(bool, startEmpty);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, selected);
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI", "DT:us/ft", "RHOB:g/cm3", "LITO#"});
        TstDlg t(p, startEmpty ? QList<PdmSharedCurve>() : QList<PdmSharedCurve>{g.curves.first()});
        QCOMPARE(t.dlg->selectedRows(), startEmpty ? QList<int>() : QList<int>{0});
        // The outer loop runs over the offered names, so the curves are handed over in that order
        // and not in the group's: GR, DT, RHOB, although each is searched for in the group's list.
        for (const QString &name : offered)
            for (const PdmSharedCurve &curve : g.curves)
                if (curve->name() == name)
                    t.offered << curve;
        // The button triggers the action made by TstDlg, whose handler passes the offered curves
        // to the dialog. They appear as entries without a statistics object, hence the "*" in the
        // expected rows.
        t.click("addCurBtn");
        QCOMPARE(tstNames(t.dlg->entries()), rows);
        QCOMPARE(t.dlg->selectedRows(), selected);
        // Safe to take, since each data row leaves at least one entry. An added curve starts as a
        // whole curve (mode 0) with the first and last depth of its index as limits; where nothing
        // was added, the last entry is the initial GR and holds the same values.
        const Dlg::Entry last = t.dlg->entries().last();
        QCOMPARE(last.mode, 0);
        QCOMPARE(last.firstValue, 1000.0);
        QCOMPARE(last.lastValue, 1100.0);
    }

    // The error texts, in the table's order, under "Erro validando dados"; the dialog stays open
    // and nothing is written.
    void errors_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("text");
        QTest::newRow("layer not chosen") << 0 << QStringLiteral("GR: Camada não foi definida.\n");
        QTest::newRow("typed top not a number")
            << 1 << QStringLiteral("GR: Limites/marcadores iniciais e/ou finais não foram definidos.\n");
        QTest::newRow("top below bottom")
            << 2 << QStringLiteral("GR: Limite inicial do intervalo deve ser menor ou igual ao limite final.\n");
        QTest::newRow("box plot: a temperature after a length")
            << 3 << QStringLiteral("TEMP: Unidade da curva é incompatível com a unidade das demais curvas.\n");
        QTest::newRow("Z-score")
            << 4 << QStringLiteral("Valor inválido para o parâmetro 'Limite' do modo de detecção de outliers 'Z-score'");
        QTest::newRow("modified Z-score")
            << 5
            << QStringLiteral(
                   "Valor inválido para o parâmetro 'Limite' do modo de detecção de outliers 'Z-score modificado'");
        QTest::newRow("IQR") << 6 << QStringLiteral("Valor inválido para o parâmetro 'K' do modo de detecção de outliers 'IQR'");
    }

    void errors()
    {
        QFETCH(int, setup);
        QFETCH(QString, text);
        TstDlgProject p;
        // GR is given a length unit here so that TEMP, a temperature, cannot share a box plot axis
        // with it. TEMP comes second and is therefore the one named in the message.
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:m", "TEMP:degC"});
        TstDlg t(p, setup == 3 ? g.curves : QList<PdmSharedCurve>{g.curves.first()}, setup == 3);
        const QStringList before = t.dataList();
        // Setup 3 needs no step of its own and falls to the default: its two curves and the box
        // plot mode already cause the error.
        switch (setup) {
        case 0:
            t.click("curLayerRdb");
            break;
        case 1:
            t.click("curUserRdb");
            t.w<QComboBox>("curFirstLimitCmb")->setEditText(QStringLiteral("abc"));
            t.w<QComboBox>("curLastLimitCmb")->setEditText(QStringLiteral("1050"));
            break;
        case 2:
            t.click("curUserRdb");
            t.w<QComboBox>("curFirstLimitCmb")->setEditText(QStringLiteral("1060"));
            t.w<QComboBox>("curLastLimitCmb")->setEditText(QStringLiteral("1050"));
            break;
        case 4:
        case 5:
        case 6: {
            // The two arrays run in parallel and are indexed by setup - 4, so setup 5 picks the
            // modified Z-score button and its box. The value 11 must be refused by each of the
            // three.
            const char *buttons[] = {"outliersZscoreRdb", "outliersModifiedRdb", "outliersIqrRdb"};
            const char *boxes[] = {"outliersZscoreLimitLed", "outliersModifiedLimitLed", "outliersIqrKLed"};
            t.click(buttons[setup - 4]);
            t.w<QLineEdit>(boxes[setup - 4])->setText(QStringLiteral("11"));
            break;
        }
        default:
            break;
        }
        // The answerer has to exist before the click, because a modal box keeps the click from
        // returning until something closes it.
        ModalAnswerer answerer;
        QSignalSpy changed(t.dlg.get(), &Dlg::displayChanged);
        t.click("okBtn");
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro validando dados")});
        QCOMPARE(answerer.texts, QStringList{text});
        // Rejected is also the initial result of a QDialog, so this shows that OK did not accept
        // the dialog.
        QCOMPARE(t.dlg->result(), int(QDialog::Rejected));
        QCOMPARE(t.dataList(), before);
        // The failed OK still announced the change; the next one does not again.
        QCOMPARE(changed.count(), 1);
        t.click("applyBtn");
        QCOMPARE(changed.count(), 1);
    }

    // Warnings, asked once; No keeps everything as it was, Yes writes the corrections.
    void warnings_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("interval");
        const QString zero = QStringLiteral(
            "GR: Marcadores inicial e/ou final não possuem profundidade válida para o poço da curva.  Intervalo será "
            "alterado para possuir espessura zero até que os marcadores sejam definidos.\n");
        // A layer with one valid depth collapses onto it: no top and a base at 1060 gives
        // 1060-1060. Without either depth the interval becomes 0-0. Answering No leaves the stored
        // 1000-1100.
        QTest::newRow("layer without top depth, Yes") << 0 << true << zero << QStringLiteral("1060-1060");
        QTest::newRow("layer without top depth, No") << 0 << false << zero << QStringLiteral("1000-1100");
        QTest::newRow("layer without depths, Yes") << 1 << true << zero << QStringLiteral("0-0");
        QTest::newRow("index display unit, Yes")
            << 2 << true << QStringLiteral("GR: Unidade de visualização inválida.  Unidade padrão do índice será utilizada.\n")
            << QStringLiteral("1000-1100");
        QTest::newRow("curve display unit, Yes")
            << 3 << true << QStringLiteral("GR: Unidade de visualização inválida.  Unidade padrão da curva será utilizada.\n")
            << QStringLiteral("1000-1100");
    }

    void warnings()
    {
        QFETCH(int, setup);
        QFETCH(bool, yes);
        QFETCH(QString, text);
        QFETCH(QString, interval);
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        // Depths below sea level; W1's rotary table is 30 m above it.
        const QString layer = p.layer(QStringLiteral("Arenito"), QStringLiteral("L"), qQNaN(), 1060.0);
        const QString empty = p.layer(QStringLiteral("Folhelho"), QStringLiteral("L"), qQNaN(), qQNaN());
        TstDlg t(p, g.curves);
        if (setup == 0 || setup == 1) {
            t.click("curLayerRdb");
            QComboBox *layers = t.w<QComboBox>("curLayerCmb");
            layers->setCurrentIndex(layers->findData(setup == 0 ? layer : empty));
        } else if (setup == 2) {
            // A temperature unit cannot display an index in metres, just as metres cannot display
            // a curve in gAPI below. Both are corrected with a warning and do not block Apply as
            // the errors do.
            t.w<QComboBox>("indexUnitCmb")->setEditText(QStringLiteral("degC"));
        } else {
            t.w<QComboBox>("curUnitCmb")->setEditText(QStringLiteral("m"));
        }
        ModalAnswerer answerer;
        // The answer is queued before the click, as the box opens and closes inside it.
        answerer.push(yes ? QMessageBox::Yes : QMessageBox::No);
        t.click("applyBtn");
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso:")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Avisos:\n\n%1\nDeseja continuar?").arg(text)});
        // No is the default button, so pressing Enter by reflex does not write the corrections.
        QCOMPARE(answerer.seen().first().defaultButtonText, QStringLiteral("&No"));
        const D::Statistics s = t.data->statistics(0);
        QCOMPARE(QStringLiteral("%1-%2").arg(s->topValue()).arg(s->bottomValue()), interval);
        if (setup == 2)
            QCOMPARE(s->indexDisplayUnit().symbol(), yes ? QStringLiteral("m") : QStringLiteral("m"));
        if (setup == 3 && yes)
            QCOMPARE(s->unitName(), QStringLiteral("gAPI"));
        // Even with a zero thickness the entry remains a layer interval (mode 1); it does not fall
        // back to the whole curve.
        if (yes && setup < 2)
            QCOMPARE(t.dlg->entries().first().mode, 1);
    }

    // A remembered Yes applies the corrections without a box; names with markup are shown as
    // text.
    void rememberedAndPlain()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"<b>GR</b>:gAPI"});
        TstDlg t(p, g.curves);
        t.w<QComboBox>("curUnitCmb")->setEditText(QStringLiteral("m"));
        // Starts at a value other than the expected one, so the comparison fails if the probe
        // never gets to see a box.
        Qt::TextFormat format = Qt::AutoText;
        QTimer probe;
        // The click blocks while the box is open, but the box runs its own event loop. The timer
        // fires there and reads the text format from the active modal widget; when no message box
        // is active it does nothing.
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                format = box->textFormat();
        });
        probe.start();
        {
            ModalAnswerer answerer;
            // The second argument makes this Yes a remembered one, which the second half of the
            // test relies on. The enclosing block ends this answerer before the next one is
            // created.
            answerer.push(QMessageBox::Yes, true);
            t.click("applyBtn");
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY(answerer.texts.first().startsWith(QStringLiteral("Avisos:\n\n<b>GR</b>: Unidade")));
        }
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(t.data->statistics(0)->unitName(), QStringLiteral("gAPI"));
        t.select({0});
        // The same invalid unit again, this time with no answer queued: no box may appear, and the
        // unit must still be corrected in both the data and the dialog's entry.
        t.w<QComboBox>("curUnitCmb")->setEditText(QStringLiteral("m"));
        ModalAnswerer answerer;
        t.click("applyBtn");
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(t.data->statistics(0)->unitName(), QStringLiteral("gAPI"));
        QCOMPARE(t.dlg->entries().first().curveDisplayUnit.symbol(), QStringLiteral("gAPI"));
    }

    // OK with no change: displayChanged once, nothing written.
    void okWithoutChange()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI", "DT:us/ft"});
        TstDlg t(p, g.curves);
        QSignalSpy changed(t.dlg.get(), &Dlg::displayChanged);
        QSignalSpy values(t.data.get(), &D::dataChanged);
        QSignalSpy list(t.data.get(), &D::dataListChanged);
        // The undo stack is shared by the whole program, so its count is compared with the value
        // before the click and not with zero.
        const int undo = PdmuUndoManager::instance()->undoStack()->count();
        t.click("okBtn");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(values.count(), 0);
        QCOMPARE(list.count(), 0);
        QCOMPARE(t.dlg->result(), int(QDialog::Accepted));
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), undo);
    }

    // Removals, moves and new entries reach the data in the table's order, once.
    void applyOrder()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"A:m", "B:m", "C:m", "E:m"});
        TstDlg t(p, g.curves);
        QAbstractItemModelTester tester(t.table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy list(t.data.get(), &D::dataListChanged);
        // The steps turn A B C E into C E, then E moves above C, then E is copied below itself,
        // which gives E, E*, C. Until Apply these changes exist only in the dialog.
        t.select({0, 1});
        t.click("removeCurBtn");
        t.select({1});
        t.click("upCurBtn");
        t.select({0});
        t.click("dupCurBtn");
        QCOMPARE(tstNames(t.dlg->entries()), (QStringList{"E", "E*", "C"}));
        t.click("applyBtn");
        // One signal covers the removals, the move and the new entry together, so listeners
        // rebuild once and do not see a half-changed list.
        QCOMPARE(list.count(), 1);
        QCOMPARE(t.dataList(), (QStringList{"E[0]:1000-1100", "E[0]:1000-1100", "C[0]:1000-1100"}));
        // The "*" is gone: Apply gave the copy a statistics object and the dialog's entry now
        // refers to it. This is why the second Apply adds no further curve and sends no signal.
        QCOMPARE(tstNames(t.dlg->entries()), (QStringList{"E", "E", "C"}));
        t.click("applyBtn");
        QCOMPARE(t.data->count(), 3);
        QCOMPARE(list.count(), 1);
    }

    // The outlier parameter, shown with the interface's decimal comma: rewritten when its text
    // differs from the two-decimal text; a point or a comma read alike, never as 0.
    void outlierParameter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written");
        QTest::addColumn<double>("parameter");
        QTest::addColumn<bool>("refused");
        QTest::newRow("2,50 as shown") << QStringLiteral("2,50") << false << 2.5 << false;
        // The value stays 2.5, yet it is written, because the comparison is between texts: "2.5"
        // differs from the shown "2,50". The untouched text of the row before is not written.
        QTest::newRow("2.5 over 2,50") << QStringLiteral("2.5") << true << 2.5 << false;
        QTest::newRow("3") << QStringLiteral("3") << true << 3.0 << false;
        QTest::newRow("3,0") << QStringLiteral("3,0") << true << 3.0 << false;
        // A refused text, here 12 or an empty one, leaves the stored 2.5 and brings up one box.
        QTest::newRow("12 is out of range") << QStringLiteral("12") << false << 2.5 << true;
        QTest::newRow("empty") << QString() << false << 2.5 << true;
    }

    void outlierParameter()
    {
        QFETCH(QString, text);
        QFETCH(bool, written);
        QFETCH(double, parameter);
        QFETCH(bool, refused);
        // A default-constructed QLocale is a copy of the current default. The guard puts it back
        // on each way out, also when a failed check returns early, so later tests do not run with
        // a decimal comma.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        TstDlg t(p, g.curves);
        // Set on the data and followed by open(), so that the dialog reads the stored mode and
        // formats the limit under the locale set above.
        t.data->setOutlierMode(S::ZScore, 2.5);
        t.open();
        QVERIFY(t.w<QRadioButton>("outliersZscoreRdb")->isChecked());
        QCOMPARE(t.w<QLineEdit>("outliersZscoreLimitLed")->text(), QStringLiteral("2,50"));
        t.w<QLineEdit>("outliersZscoreLimitLed")->setText(text);
        // Created after the mode was set, so it counts only what Apply sends.
        QSignalSpy values(t.data.get(), &D::dataChanged);
        ModalAnswerer answerer;
        t.click("applyBtn");
        QCOMPARE(answerer.texts.size(), refused ? 1 : 0);
        QCOMPARE(values.count(), written ? 1 : 0);
        QCOMPARE(t.data->statistics(0)->outlierMode(), S::ZScore);
        QCOMPARE(t.data->statistics(0)->outlierParameter(), parameter);
    }

    // The defaults of a fresh dialog are applied as they stand under the Brazilian locale.
    void outlierDefaultsApplied()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        TstDlg t(p, g.curves);
        // The limit box is left alone. Its default, shown with a comma under this locale, must be
        // read back as 3.5 and pass the range check; a parser expecting a point would refuse it or
        // cut it to 3.
        t.click("outliersModifiedRdb");
        ModalAnswerer answerer;
        t.click("okBtn");
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(t.data->statistics(0)->outlierMode(), S::ModifiedZScore);
        QCOMPARE(t.data->statistics(0)->outlierParameter(), 3.5);
    }

    // A stored treatment without its radio button checks none; OK writes "Sem tratamento".
    void userTreatment()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        TstDlg t(p, g.curves);
        // No radio button stands for this treatment, so it can only be set through the data. The
        // dialog is then reopened to read it.
        t.data->setDuplicateTreatment(S::UserValue);
        t.open();
        for (const char *name : {"dupNoRdb", "dupFirstRdb", "dupMinRdb", "dupMaxRdb", "dupMeanRdb", "dupMedianRdb"})
            QVERIFY(!t.w<QRadioButton>(name)->isChecked());
        t.click("okBtn");
        QCOMPARE(t.data->statistics(0)->duplicateTreatment(), S::NoTreatment);
    }

    // A typed limit the statistics object refuses (not a whole row on a sequential index) passes
    // the dialog's checks silently; the object keeps its interval and the dialog shows it again.
    void refusedInterval()
    {
        TstDlgProject p;
        // The last argument gives a sequential index, whose rows are numbered from 0, so typed
        // limits are row numbers and not depths.
        TstDlgGroup g(p, p.w1, QStringLiteral("ROWS"), {"GR:gAPI"}, true);
        TstDlg t(p, g.curves);
        const QStringList before = t.dataList();
        t.click("curUserRdb");
        // 2.5 is a number and lies below 6, so it passes the checks for a missing limit and for
        // the order. Only the statistics object turns it down, as there is no row 2.5.
        t.w<QComboBox>("curFirstLimitCmb")->setEditText(QStringLiteral("2.5"));
        t.w<QComboBox>("curLastLimitCmb")->setEditText(QStringLiteral("6"));
        ModalAnswerer answerer;
        t.click("applyBtn");
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(t.dataList(), before);
        // After Apply the entry is read back from the object, so it returns to the whole curve and
        // does not keep the refused text.
        QCOMPARE(t.dlg->entries().first().mode, 0);
        QVERIFY(t.w<QRadioButton>("curAllRdb")->isChecked());
        // The same dialog remains usable after the refusal: whole rows 2 and 6 are accepted and
        // written.
        t.w<QComboBox>("curFirstLimitCmb")->setEditText(QStringLiteral("2"));
        t.click("curUserRdb");
        t.w<QComboBox>("curFirstLimitCmb")->setEditText(QStringLiteral("2"));
        t.w<QComboBox>("curLastLimitCmb")->setEditText(QStringLiteral("6"));
        t.click("applyBtn");
        QCOMPARE(t.dataList(), QStringList{QStringLiteral("GR[0]:2-6")});
    }

    // Cancel writes nothing.
    void cancel()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"A:m", "B:m"});
        TstDlg t(p, g.curves);
        t.select({0});
        // The removal and the treatment are both pending in the dialog when Cancel is clicked, so
        // the checks below cover a change of the list as well as one of a setting.
        t.click("removeCurBtn");
        t.click("dupMaxRdb");
        t.click("cancelBtn");
        QCOMPARE(t.dlg->result(), int(QDialog::Rejected));
        QCOMPARE(t.data->count(), 2);
        QCOMPARE(t.data->statistics(0)->duplicateTreatment(), S::NoTreatment);
    }

    // Two multiple curves on dimensions 2 and 3: "(valores diferentes)" from 0; stepping to 1
    // relabels both and stores dimension 0. A mixed selection shows the box disabled.
    void dimensions()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"NMR*3", "T2*4", "GR:gAPI"});
        TstDlg t(p, {g.curves.at(2)});
        // GR is already in the table, so the two multiple curves become rows 1 and 2.
        t.offered = {g.curves.at(0), g.curves.at(1)};
        t.click("addCurBtn");
        t.select({1});
        QSpinBox *box = t.w<QSpinBox>("curDimensionSpb");
        QVERIFY(box->isEnabled());
        // The box counts from 1 and the entry from 0: the value 2 is stored as dimension 1 and
        // labelled d2.
        box->setValue(2);
        QCOMPARE(t.table()->item(1, 2)->text(), QStringLiteral("NMR[d2]"));
        t.select({2});
        box->setValue(3);
        // The selected rows now hold the values 2 and 3. The minimum drops to 0 because a spin box
        // shows its special text only at its minimum. The maximum is 3, the smaller of the 3 and 4
        // dimensions, so a value fits both curves.
        t.select({1, 2});
        QCOMPARE(box->specialValueText(), QStringLiteral("(valores diferentes)"));
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 3);
        QCOMPARE(box->value(), 0);
        // A real value ends the mixed state: 0 is no longer offered and both labels change at
        // once.
        box->setValue(1);
        QVERIFY(box->specialValueText().isEmpty());
        QCOMPARE(box->minimum(), 1);
        QCOMPARE(t.table()->item(1, 2)->text(), QStringLiteral("NMR[d1]"));
        QCOMPARE(t.table()->item(2, 2)->text(), QStringLiteral("T2[d1]"));
        // Selecting another row stores the form, so the entries can be checked only after this
        // step.
        t.select({0});
        QCOMPARE(t.dlg->entries().at(1).dimension, 0);
        QCOMPARE(t.dlg->entries().at(2).dimension, 0);
        t.select({0, 1});
        // isHidden() reports an explicit hide and works without the dialog being on screen, where
        // isVisible() would be false for each widget.
        QVERIFY(!box->isHidden());
        QVERIFY(!box->isEnabled());
        // setValue() works on a disabled box too. The next change of selection stores the form,
        // and the value must not reach the NMR entry, which stays at dimension 0.
        box->setValue(2);
        t.select({2});
        QCOMPARE(t.dlg->entries().at(1).dimension, 0);
    }

    // Different typed tops: the top box shows "(valores diferentes)"; changing only the
    // bottom keeps each top.
    void typedLimits()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"A:m", "B:m"});
        TstDlg t(p, g.curves);
        // Both limits differ between the two curves: 1010 to 1080 and 1020 to 1090. The dialog has
        // to be reopened to read them.
        t.data->setInterval(0, S::UserLimit, 1010.0, {}, S::UserLimit, 1080.0, {});
        t.data->setInterval(1, S::UserLimit, 1020.0, {}, S::UserLimit, 1090.0, {});
        t.open();
        t.select({0, 1});
        QVERIFY(t.w<QRadioButton>("curUserRdb")->isChecked());
        QComboBox *first = t.w<QComboBox>("curFirstLimitCmb");
        QComboBox *last = t.w<QComboBox>("curLastLimitCmb");
        QCOMPARE(first->currentText(), QStringLiteral("(valores diferentes)"));
        QVERIFY(first->isEnabled());
        // Only the bottom is typed. The top box still holds its placeholder text, which must be
        // taken as "leave each as it is" and not as an invalid number: the results are 1010-1095
        // and 1020-1095.
        last->setEditText(QStringLiteral("1095"));
        t.click("applyBtn");
        QCOMPARE(t.dataList(), (QStringList{"A[0]:1010-1095", "B[0]:1020-1095"}));
    }

    // "Camada": "Camada indef." until a layer is chosen, then the names of its markers in the
    // disabled limit boxes; layers and markers missing in a selected well are red.
    void layerChoice()
    {
        TstDlgProject p;
        TstDlgGroup a(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        TstDlgGroup b(p, p.w2, QStringLiteral("RUN1"), {"GR:gAPI"});
        // The first layer has depths in both wells, the second only in W1. With a curve of each
        // well selected, the second counts as missing in W2.
        const QString both = p.layer(QStringLiteral("Arenito"), QStringLiteral("L"), 1040.0, 1060.0, 1040.0, 1060.0);
        const QString one = p.layer(QStringLiteral("Folhelho"), QStringLiteral("L"), 1050.0, 1070.0);
        TstDlg t(p, a.curves + b.curves);
        t.select({0, 1});
        t.click("curLayerRdb");
        QCOMPARE(t.column(3), (QStringList{"Camada indef.", "Camada indef."}));
        QComboBox *layers = t.w<QComboBox>("curLayerCmb");
        QVERIFY(layers->isEnabled());
        QCOMPARE(layers->count(), 2);
        const int red = layers->findData(one);
        QCOMPARE(layers->itemData(red, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // A layer present in both wells carries no colour of its own, so it follows the palette
        // instead of being set to black.
        QVERIFY(!layers->itemData(layers->findData(both), Qt::ForegroundRole).isValid());
        QComboBox *first = t.w<QComboBox>("curFirstLimitCmb");
        const int redMarker = first->findText(QStringLiteral("Folhelho_b"));
        QVERIFY(redMarker >= 0);
        QCOMPARE(first->itemData(redMarker, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        layers->setCurrentIndex(layers->findData(both));
        QCOMPARE(t.column(3), (QStringList{"\"Arenito\"", "\"Arenito\""}));
        QCOMPARE(first->currentText(), p.layers()->layer(both)->topMarker()->name());
        QVERIFY(!first->isEnabled());
        t.click("applyBtn");
        // Index 1 is the curve in W2, so this also shows that the choice reached the second
        // selected row. topName() holds the layer's key as returned by p.layer(), not the name
        // shown in the table.
        QCOMPARE(t.data->statistics(1)->topType(), S::LayerLimit);
        QCOMPARE(t.data->statistics(1)->topName(), both);
    }

    // Shown as measured, a layer's limits are its tops where they meet the curve's logs: measured
    // from the ground or from a user datum above or below sea level.
    void layerAtTheLogs_data() { markerTestMeasuredLogRows(); }

    void layerAtTheLogs()
    {
        QFETCH(int, logDatum);
        QFETCH(double, userOffset);
        QFETCH(double, logDepth);
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        // The datum is set on the index before the dialog is opened and the layer's limits are
        // worked out, as it decides the expected logDepth.
        markerTestSetLogDatum(g.group->index(), logDatum, userOffset);
        const QString layer = p.layer(QStringLiteral("Arenito"), QStringLiteral("L"), 1040.0, 1060.0);
        TstDlg t(p, g.curves);
        t.select({0});
        t.click("curLayerRdb");
        QComboBox *layers = t.w<QComboBox>("curLayerCmb");
        layers->setCurrentIndex(layers->findData(layer));
        t.click("applyBtn");
        QCOMPARE(t.data->statistics(0)->topType(), S::LayerLimit);
        // The result passes through datum offsets, so it is compared with a tolerance. On failure
        // 17 digits are printed, enough to identify the exact double.
        QVERIFY2(qAbs(t.data->statistics(0)->topValue() - logDepth) < 1e-6,
                 qPrintable(QString::number(t.data->statistics(0)->topValue(), 'g', 17)));
        // The layer runs from 1040 to 1060, so whatever the datum, its base must lie 20 m below
        // the top: the datum shifts the layer and does not stretch it.
        QVERIFY(qAbs(t.data->statistics(0)->bottomValue() - (logDepth + 20.0)) < 1e-6);
    }

    // The scenario: add two curves, split one over three layers, IQR with k = 2, Apply, remove
    // one, OK. The data holds the table's list; settings are view state, not undoable.
    void scenario()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI", "DT:us/ft", "RHOB:g/cm3"});
        const QString l1 = p.layer(QStringLiteral("L1"), QStringLiteral("L"), 1000.0, 1020.0);
        const QString l2 = p.layer(QStringLiteral("L2"), QStringLiteral("L"), 1020.0, 1040.0);
        const QString l3 = p.layer(QStringLiteral("L3"), QStringLiteral("L"), 1040.0, 1060.0);
        TstDlg t(p, {g.curves.at(0)});
        QAbstractItemModelTester tester(t.table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int undo = PdmuUndoManager::instance()->undoStack()->count();
        QSignalSpy list(t.data.get(), &D::dataListChanged);
        t.offered = {g.curves.at(1), g.curves.at(2)};
        t.click("addCurBtn");
        t.select({1});
        // This answerer leaves ordinary dialogs alone, so that the script can operate the layer
        // dialog while unexpected message boxes are still recorded.
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        DialogScript script;
        // Queued before the click, since the layer dialog is modal and the click returns only
        // after it has closed. The step selects all the layers and confirms.
        script.push([](QDialog *dialog) {
            auto *layers = dialog->findChild<QListWidget *>(QStringLiteral("layerLst"));
            for (int r = 0; r < layers->count(); ++r)
                layers->item(r)->setSelected(true);
            dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        });
        t.click("dupCurLayersBtn");
        QCOMPARE(script.seen(), QStringList{QStringLiteral("DisplayViewerCurveStatsLayerDlg")});
        // DT on row 1 is replaced by one row per layer; the whole-curve row does not remain beside
        // them, and RHOB moves down to row 4.
        QCOMPARE(t.column(2), (QStringList{"GR", "DT", "DT", "DT", "RHOB"}));
        QCOMPARE(t.column(3), (QStringList{"Curva completa", "\"L1\"", "\"L2\"", "\"L3\"", "Curva completa"}));
        t.click("outliersIqrRdb");
        t.w<QLineEdit>("outliersIqrKLed")->setText(QStringLiteral("2"));
        t.click("applyBtn");
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(list.count(), 1);
        QStringList layers;
        for (int i = 0; i < t.data->count(); ++i)
            layers << t.data->statistics(i)->topName();
        QCOMPARE(layers, (QStringList{QString(), l1, l2, l3, QString()}));
        // The outlier settings belong to the whole dialog, so they must reach each statistics
        // object, although only part of the table was selected.
        for (int i = 0; i < t.data->count(); ++i) {
            QCOMPARE(t.data->statistics(i)->outlierMode(), S::Iqr);
            QCOMPARE(t.data->statistics(i)->outlierParameter(), 2.0);
        }
        // Index 2 is DT in L2. The expected top is asked from the layer's own marker, in the index
        // unit and the same depth mode the dialog was given, so the exact comparison holds.
        const double top = t.data->statistics(2)->topValue();
        double expected = 0.0;
        QVERIFY(p.layers()->layer(l2)->topMarker()->depth(p.w1, &expected, Unit(QStringLiteral("m")),
                                                          PdmDepthVisualizationMode::MeasuredData));
        QCOMPARE(top, expected);
        // Row 4 is RHOB after the split. Its removal makes the second list signal; the first came
        // from Apply.
        t.select({4});
        t.click("removeCurBtn");
        t.click("okBtn");
        QCOMPARE(t.dlg->result(), int(QDialog::Accepted));
        QStringList names;
        for (int i = 0; i < t.data->count(); ++i)
            names << t.data->statistics(i)->curve()->name() + QLatin1Char(':') + t.data->statistics(i)->topName();
        QCOMPARE(names, (QStringList{"GR:", "DT:" + l1, "DT:" + l2, "DT:" + l3}));
        QCOMPARE(list.count(), 2);
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), undo);
    }

    // Splitting needs layers in the project.
    void splitWithoutLayers()
    {
        TstDlgProject p;
        TstDlgGroup g(p, p.w1, QStringLiteral("RUN1"), {"GR:gAPI"});
        TstDlg t(p, g.curves);
        ModalAnswerer answerer;
        t.click("dupCurLayersBtn");
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso:")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral(
                                     "Esta funcionalidade só pode ser acessada se houverem\ncamadas cadastradas no projeto.")});
        // The refusal leaves the table as it was, with the one entry.
        QCOMPARE(t.dlg->entries().size(), 1);
    }

    // "Seleção de camadas": OK needs a layer; keys in selection order; red rows selectable.
    void layerDialog()
    {
        // The third list tells for each layer whether it is complete in the selected wells: the
        // false for B makes its row red.
        DisplayViewerCurveStatsLayerDlg dialog({"A", "B", "C"}, {"ka", "kb", "kc"}, {true, false, true});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Seleção de camadas"));
        QListWidget *list = dialog.layerList();
        QCOMPARE(list->item(1)->foreground().color(), QColor(Qt::red));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okBtn"));
        {
            ModalAnswerer answerer;
            ok->click();
            QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro:")});
            QCOMPARE(answerer.texts, QStringList{QStringLiteral("Selecione ao menos uma camada.")});
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        // Row 2 is picked before row 1, so the keys must come back as kc, kb. A result in list
        // order would be kb, kc.
        list->setCurrentItem(list->item(2), QItemSelectionModel::Select);
        list->setCurrentItem(list->item(1), QItemSelectionModel::Select);
        QCOMPARE(dialog.selectedLayers(), (QStringList{"kc", "kb"}));
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

private:
    // A member of the test object, so the sandbox is in place before the first test builds a
    // dialog and lasts until after the last one. initTestCase checks that it could be set up.
    TestSettingsSandbox m_settings;
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstDisplayViewerCurveStatsDlg)
#include "tst_displayViewerCurveStatsDlg.moc"
