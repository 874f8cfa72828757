// The marker picker popup and its delegate over a table of keys, and the marker combo box that
// keeps its choice by key across rebuilds: offscreen, with the popup driven directly.
#include "markerCatalogueFixture.h"

#include "pdmMarker.h"
#include "pdmMarkerComboBox.h"
#include "pdmMarkerPickerDelegate.h"
#include "pdmMarkerPickerDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A one-column table whose cell holds a key under Qt::UserRole; setData under Qt::EditRole is
// recorded, as a viewer's model would receive it.
class PickerTableModel : public QStandardItemModel
{
public:
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        written << value;
        roles << role;
        return QStandardItemModel::setData(index, value, role);
    }
    QVariantList written;
    QList<int> roles;
};

QTreeWidgetItem *pickerItem(QTreeWidget *tree, const QString &text)
{
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

// The popup the delegate opened: a window of its own.
PdmMarkerPickerDialog *visiblePicker()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *picker = qobject_cast<PdmMarkerPickerDialog *>(widget);
        if (picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

} // namespace

class TstPdmMarkerPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    void pickerLists()
    {
        MarkerTestProject p;
        const QString both = p.marker("Ambos", "A", 1.0);
        p.markers->addType(both, "B");
        p.marker("Outro", "B", 1.0);
        p.markers->declareType("Vazio");
        PdmMarkerPickerDialog all(p.markers.get(), QPoint(10, 10), QString());
        QCOMPARE(all.tree()->topLevelItemCount(), 3);
        QCOMPARE(all.tree()->topLevelItem(2)->text(0), QStringLiteral("Vazio"));
        QCOMPARE(all.tree()->topLevelItem(0)->childCount(), 1);
        QCOMPARE(all.tree()->topLevelItem(1)->childCount(), 2);
        all.setCurrentMarker(p.markers->marker(both));
        QVERIFY(all.tree()->currentItem());
        QCOMPARE(all.tree()->currentItem()->text(0), QStringLiteral("Ambos"));
        all.setCurrentMarker(PdmSharedMarker());
        QVERIFY(!all.tree()->currentItem());
        PdmMarkerPickerDialog one(p.markers.get(), QPoint(10, 10), QStringLiteral("B"));
        QCOMPARE(one.tree()->topLevelItemCount(), 2);
        QCOMPARE(one.tree()->topLevelItem(0)->childCount(), 0);
        // A type item chooses nothing; a marker item chooses it and closes.
        QList<PdmSharedMarker> chosen;
        connect(&one, &PdmMarkerPickerDialog::markerSelected, this, [&chosen](PdmSharedMarker m) { chosen << m; });
        PdmMarkerPickerDialog typed(p.markers.get(), QPoint(10, 10), QString());
        QSignalSpy typedChosen(&typed, &PdmMarkerPickerDialog::markerSelected);
        emit typed.tree()->itemDoubleClicked(typed.tree()->topLevelItem(0), 0);
        QCOMPARE(typedChosen.count(), 0);
        emit one.tree()->itemDoubleClicked(pickerItem(one.tree(), "Outro"), 0);
        QCOMPARE(chosen.count(), 1);
        const PdmSharedMarker picked = chosen.first();
        QVERIFY(picked);
        QCOMPARE(picked->name(), QStringLiteral("Outro"));
    }

    // The delegate over a table: the popup opens at the cell; what it commits, once, is the
    // chosen key (a double click, or a click and Enter), an invalid value when none was chosen;
    // Escape commits nothing. A second commit of a closed editor would warn on the console.
    void delegate_data()
    {
        QTest::addColumn<QString>("cellKey");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty, closed") << "" << "" << "hide" << "<invalid>";
        QTest::newRow("empty, marker picked") << "" << "M2" << "double click" << "M2";
        QTest::newRow("kept, type clicked") << "M1" << "T" << "double click" << "M1";
        QTest::newRow("empty, click and Enter") << "" << "M2" << "Enter" << "M2";
        QTest::newRow("kept, click and Escape") << "M1" << "M2" << "Escape" << "<none>";
    }
    void delegate()
    {
        QFETCH(QString, cellKey);
        QFETCH(QString, pick);
        QFETCH(QString, finish);
        QFETCH(QString, written);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("commitData")));
        MarkerTestProject p;
        const QString m1 = p.marker("M1", "T", 1.0);
        const QString m2 = p.marker("M2", "T", 2.0);
        PickerTableModel model;
        auto *cell = new QStandardItem(QStringLiteral("x"));
        cell->setData(cellKey == "M1" ? m1 : QString(), Qt::UserRole);
        model.appendRow(cell);
        QTableView view;
        view.setModel(&model);
        auto *delegate = new PdmMarkerPickerDelegate(p.markers.get(), Qt::UserRole, &view);
        view.setItemDelegate(delegate);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        model.written.clear();
        view.edit(model.index(0, 0));
        PdmMarkerPickerDialog *picker = nullptr;
        QTRY_VERIFY((picker = visiblePicker()) != nullptr);
        QTreeWidgetItem *item = pick.isEmpty() ? nullptr : pickerItem(picker->tree(), pick);
        QVERIFY(pick.isEmpty() || item);
        if (finish == QLatin1String("double click")) {
            emit picker->tree()->itemDoubleClicked(item, 0);
        } else if (item) {
            // What a click on the row does (the popup's rows are not laid out offscreen).
            picker->tree()->setCurrentItem(item);
            QTest::keyClick(picker->tree(), finish == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        }
        // Closed from outside (a click elsewhere hides the popup) when nothing closed it.
        if (picker->isVisible() && (finish == QLatin1String("hide") || finish == QLatin1String("double click")))
            picker->hide();
        QTRY_VERIFY(!visiblePicker());
        QTest::qWait(50);
        if (written == QLatin1String("<none>")) {
            QCOMPARE(model.written.size(), 0);
            return;
        }
        QCOMPARE(model.written.size(), 1);
        QCOMPARE(model.roles.first(), int(Qt::EditRole));
        const QVariant value = model.written.first();
        if (written == "<invalid>")
            QVERIFY(!value.isValid());
        else
            QCOMPARE(value.toString(), written == "M1" ? m1 : m2);
    }

    void comboBoxKeepsItsChoice()
    {
        MarkerTestProject p;
        const QString a = p.marker("A", "T", 1.0);
        const QString b = p.marker("B", "T", 2.0);
        QComboBox combo;
        PdmMarkerComboBox chooser(&combo, p.markers.get(), nullptr, true, {}, {});
        QSignalSpy changed(&chooser, &PdmMarkerComboBox::markerChanged);
        QCOMPARE(chooser.currentMarker()->key(), a);
        chooser.setCurrentMarkerKey(b);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(chooser.currentMarker()->key(), b);
        QCOMPARE(combo.currentText(), QStringLiteral("B"));
        chooser.setCurrentMarkerKey(QStringLiteral("999"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(chooser.currentMarker()->key(), b);
        // A namesake of the chosen marker, earlier in every order: the choice stays by key.
        QStringList keys{QString()};
        QVERIFY(p.markers->createMarkers({"B"}, p.w1, {0.5}, Unit("m"), 4, "T", {}, &keys));
        QCOMPARE(chooser.currentMarker()->key(), b);
        // Renames and creations rebuild without a signal; a depth change does not rebuild.
        QPointer<QStandardItemModel> model = chooser.model();
        p.markers->setName(a, "A2");
        QVERIFY(chooser.model() != model.data() || !model);
        QCOMPARE(chooser.currentMarker()->key(), b);
        model = chooser.model();
        p.markers->setWellDepth(b, p.w1, 5.0, Unit("m"), 4);
        QCOMPARE(chooser.model(), model.data());
        QCOMPARE(changed.count(), 1);
        // Removing the chosen marker leaves no choice, quietly.
        p.markers->removeMarkers({b});
        QVERIFY(!chooser.currentMarker() || chooser.currentMarker()->key() != b);
        QCOMPARE(changed.count(), 1);
        chooser.setCurrentMarkerKey(QStringLiteral("  "));
        QCOMPARE(combo.currentIndex(), -1);
        QVERIFY(combo.currentText().isEmpty());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!chooser.currentMarker());
    }

    void comboBoxWithoutMarkers()
    {
        MarkerTestProject p;
        p.markers->declareType("Vazio");
        QComboBox combo;
        PdmMarkerComboBox chooser(&combo, p.markers.get(), nullptr, false, {}, {});
        QVERIFY(!chooser.currentMarker());
    }
};

QTEST_MAIN(TstPdmMarkerPickers)
#include "tst_pdmMarkerPickers.moc"
