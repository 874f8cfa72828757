// The map dialog of a Multi-1D model: the add and remove buttons on the selected rows, and the
// properties button through the registered interpolation editor.
#include "bmiInterpolationEditor.h"
#include "bmiMapCreationDlg.h"
#include "bmiMapRecordFixture.h"
#include "bmiMapResultsFixture.h"

#include <QAbstractItemView>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>

namespace {

// p is declared before rows, so the records made from p.project are destroyed before the project
// they were built on. Building one gives five rows, M0 to M4, over three processed models whose
// wells do not lie on one line.
struct Fixture
{
    BmiMapResultsProject p;
    QList<BmiMapConfigRecord> rows;

    Fixture()
    {
        p.addModel("A", p.addWell("W1", 0, 0), true);
        p.addModel("B", p.addWell("W2", 10, 0), true);
        p.addModel("C", p.addWell("W3", 0, 10), true);
        for (int i = 0; i < 5; ++i)
            rows.append(bmiTestMapRecord(p.project, QStringLiteral("M%1").arg(i)));
    }
};

QStringList names(const BmiMapCreationDlg &dlg)
{
    QStringList list;
    for (const BmiMapConfigRecord &r : dlg.records())
        list.append(r.config.data().name);
    return list;
}

// Adds to the selection row by row with the Select flag, so {4, 2} ends with both rows selected
// and an empty list leaves the selection as it was.
void selectRows(BmiMapCreationDlg *dlg, const QList<int> &rows)
{
    QItemSelectionModel *selection = dlg->tableView()->selectionModel();
    for (int row : rows)
        selection->select(dlg->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TstBmiMapCreationDlg : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, even one that failed half way. The editor registered in
    // properties() captures locals of that function by reference, so it has to be replaced before
    // anything could call it again.
    void cleanup() { bmiSetInterpolationEditor(BmiInterpolationEditor()); }
    void form();
    void rowButtons_data();
    void rowButtons();
    void properties_data();
    void properties();
};

void TstBmiMapCreationDlg::form()
{
    Fixture f;
    BmiMapCreationDlg dlg(bmiTestMapRecord(f.p.project, "T"), f.rows, {"L1", "L2"});
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Geração de mapas"));
    QCOMPARE(dlg.size(), QSize(921, 367));
    QCOMPARE(dlg.model()->columnCount(), 6);
    // The row buttons are icons, drawn from the component's resources.
    for (const char *name : {"addBtn", "removeBtn"}) {
        auto *button = dlg.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY(button->text().isEmpty());
        const QString resource = QStringLiteral(":/bmi/basinModelingInterface_icons/%1.png")
                                     .arg(QLatin1String(name) == QLatin1String("addBtn") ? "bmiAdd" : "bmiRemove");
        // Checked before the image is used: a missing file would give a null QImage of no size,
        // and the icon comparison below would have nothing to compare with.
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
        const QImage expected(resource);
        // Both sides go to ARGB32 because an image taken from a pixmap may have another format,
        // and QImage counts differing formats as unequal.
        QCOMPARE(button->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
}

void TstBmiMapCreationDlg::rowButtons_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("add without selection appends")
        << true << QList<int>{} << QStringList{"M0", "M1", "M2", "M3", "M4", "T"};
    // The number of selected rows sets the number of copies and the lowest one sets the place. Row
    // 4 is selected first, so inserting before the first row picked would give another list.
    QTest::newRow("add with rows 2 and 4 inserts two before 2")
        << true << QList<int>{4, 2} << QStringList{"M0", "M1", "T", "T", "M2", "M3", "M4"};
    // Numbers refer to the table before the call. Taking row 1 out first without adjusting would
    // shift M4 to row 3 and leave M0, M2, M3.
    QTest::newRow("remove rows 1 and 3") << false << QList<int>{1, 3} << QStringList{"M0", "M2", "M4"};
    QTest::newRow("remove without selection") << false << QList<int>{} << QStringList{"M0", "M1", "M2", "M3", "M4"};
}

void TstBmiMapCreationDlg::rowButtons()
{
    QFETCH(bool, add);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, after);
    Fixture f;
    BmiMapCreationDlg dlg(bmiTestMapRecord(f.p.project, "T"), f.rows, {"L1"});
    selectRows(&dlg, selected);
    if (add)
        dlg.insertRows();
    else
        dlg.removeSelectedRows();
    QCOMPARE(names(dlg), after);
}

void TstBmiMapCreationDlg::properties_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("columns");
    // 21 is the column count the test records start with, so it marks the cases in which nothing
    // was changed.
    QTest::newRow("accepted") << true << true << 40;
    QTest::newRow("rejected") << true << false << 21;
    QTest::newRow("no editor registered") << false << false << 21;
}

void TstBmiMapCreationDlg::properties()
{
    QFETCH(bool, registered);
    QFETCH(bool, accepted);
    QFETCH(int, columns);
    Fixture f;
    BmiMapCreationDlg dlg(bmiTestMapRecord(f.p.project, "T"), f.rows, {"L1"});
    // Stays null unless the editor is called, which is how the case with no registered editor is
    // told apart.
    QWidget *parentSeen = nullptr;
    if (registered) {
        bmiSetInterpolationEditor([&](MapConfigSet *config, QWidget *parent) {
            parentSeen = parent;
            if (accepted)
                config->data().columns = 40;
            return accepted;
        });
    }
    dlg.setProperties();
    QCOMPARE(parentSeen, registered ? &dlg : nullptr);
    for (const BmiMapConfigRecord &r : dlg.records()) {
        QCOMPARE(r.config.data().columns, columns);
        // The record keeps its text beside the config, so an edit that changed only the config
        // would fail here.
        QCOMPARE(r.text, r.config.toText());
    }
    // Names and layers stay.
    QCOMPARE(names(dlg), (QStringList{"M0", "M1", "M2", "M3", "M4"}));
    // A row added afterwards starts from the edited template.
    dlg.insertRows();
    // Nothing is selected, so insertRows() appends and last() is the new row.
    QCOMPARE(dlg.records().last().config.data().columns, columns);
}

QTEST_MAIN(TstBmiMapCreationDlg)
#include "tst_bmiMapCreationDlg.moc"
