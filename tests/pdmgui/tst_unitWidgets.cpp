/*
 * Drives the unit combo box, tree model, menu and item delegate and compares what they show with
 * the lists of the UnitManager singleton. initTestCase has to succeed first: it loads the unit
 * database and looks up the category "Comprimento", whose number the tests pass on as m_length. A
 * combo box built with that number lists one category, one built with 0 shows the tree of
 * categories. Widgets are built anew in each test, while the manager is shared by all.
 */
#include "unitComboBox.h"
#include "unitDelegate.h"
#include "unitMenu.h"
#include "unitTestSetup.h"
#include "unitTreeModel.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

// Unit combo boxes, trees and menus grouped by unit category.
class TestUnitWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void categoryComboLists();
    void categoryOutsideTableLeavesEmpty();
    void textStyle_data();
    void textStyle();
    void setText_data();
    void setText();
    void emptyComboGivesEmptyUnit();

    void treeSortedByCategoryName();
    void treeComboChoosesUnits();

    void delegateRoundTrip_data();
    void delegateRoundTrip();
    void menuEntries();
    void menuChoosingAgainKeepsChecked();
    void menuWithoutCategoryIsEmpty();

private:
    // Stays 0 until initTestCase has run. Since 0 also means "no single category" to UnitComboBox,
    // the setup insists on a positive number.
    int m_length = 0;
};

void TestUnitWidgets::initTestCase()
{
    // Lets QSignalSpy record the Unit that unitChanged carries, which is read back later with
    // value<Unit>().
    qRegisterMetaType<Unit>();
    QVERIFY(setUpUnitDatabase());
    m_length = unitCategoryNamed(QStringLiteral("Comprimento"));
    QVERIFY(m_length > 0);
}

void TestUnitWidgets::categoryComboLists()
{
    QComboBox combo;
    UnitComboBox units(&combo, nullptr, true, m_length);
    QStringList listed;
    for (int i = 0; i < combo.count(); ++i)
        listed << combo.itemText(i);
    QCOMPARE(listed, UnitManager::instance().categorySymbols(m_length));
    QCOMPARE(units.category(), m_length);
    // With the default policy of an editable QComboBox, pressing Enter would add the typed text to
    // the list of units.
    QCOMPARE(combo.insertPolicy(), QComboBox::NoInsert);
}

void TestUnitWidgets::categoryOutsideTableLeavesEmpty()
{
    QComboBox combo;
    UnitComboBox units(&combo, nullptr, false, m_length);
    // Categories count from 1 to numCategories(), so this is the first number outside. The list is
    // emptied, yet category() goes on reporting the previous one.
    units.setCategory(UnitManager::instance().numCategories() + 1);
    QCOMPARE(combo.count(), 0);
    QCOMPARE(units.category(), m_length);
}

void TestUnitWidgets::textStyle_data()
{
    QTest::addColumn<bool>("treeMode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("style");
    QTest::newRow("unit of the category") << false << "km" << "";
    // Maroon marks text that is a unit, but of another category; red marks text that is no unit at
    // all.
    QTest::newRow("unit of another category") << false << "s" << "color: maroon";
    QTest::newRow("unparsable text") << false << "xq@@" << "color: red";
    QTest::newRow("cleared again") << false << "" << "";
    // The colour follows the unit's category, not the combo box's list: nmi is a length although
    // it is not listed.
    QTest::newRow("unlisted unit of the category") << false << "nmi" << "";
    QTest::newRow("tree mode, any category") << true << "s" << "";
    QTest::newRow("tree mode, unknown") << true << "xq@@" << "color: red";
}

void TestUnitWidgets::textStyle()
{
    QFETCH(bool, treeMode);
    QFETCH(QString, typed);
    QFETCH(QString, style);
    QComboBox combo;
    UnitComboBox units(&combo, nullptr, true, treeMode ? 0 : m_length);
    // Starts from red text, so a row that expects no style proves that the style was taken back
    // and not merely never set.
    combo.lineEdit()->setText(QStringLiteral("xq@@"));
    combo.lineEdit()->setText(typed);
    QCOMPARE(combo.lineEdit()->styleSheet(), style);
}

void TestUnitWidgets::setText_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("selected");
    QTest::newRow("listed symbol") << false << "ft" << "ft" << true;
    // Symbols are matched by case, so FT does not select ft.
    QTest::newRow("case differs, not editable") << false << "FT" << "" << false;
    QTest::newRow("not listed, not editable") << false << "nmi" << "" << false;
    QTest::newRow("not listed, editable shows the text") << true << "nmi" << "nmi" << false;
}

void TestUnitWidgets::setText()
{
    QFETCH(bool, editable);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, selected);
    QComboBox combo;
    UnitComboBox units(&combo, nullptr, editable, m_length);
    units.setText(text);
    QCOMPARE(units.text(), shown);
    if (!editable)
        QCOMPARE(combo.currentIndex() >= 0, selected);
    // A null unit has a test of its own, emptyComboGivesEmptyUnit.
    if (!shown.isEmpty())
        QCOMPARE(units.unit().symbol(), shown);
}

void TestUnitWidgets::emptyComboGivesEmptyUnit()
{
    QComboBox combo;
    UnitComboBox units(&combo, nullptr, true, m_length);
    // setEditText changes the line edit and leaves the current index alone, so unit() has to
    // follow the text and not the selected row.
    combo.setEditText(QString());
    QVERIFY(units.unit().isNull());
    QCOMPARE(units.unit().symbol(), QString());
    QCOMPARE(units.unit().category(), 0);
}

void TestUnitWidgets::treeSortedByCategoryName()
{
    QAbstractItemModel *tree = sharedUnitTreeModel();
    // Both calls give the same object, so a change made through one user would show in all.
    QCOMPARE(tree, sharedUnitTreeModel());
    const UnitManager &manager = UnitManager::instance();
    QCOMPARE(tree->rowCount(), manager.numCategories());
    QStringList names;
    for (int r = 0; r < tree->rowCount(); ++r) {
        const QModelIndex category = tree->index(r, 0);
        names << category.data().toString();
        // Rows are ordered by name, so a row number says nothing about the category number;
        // CategoryRole leads back to it.
        const int number = category.data(UnitTreeModel::CategoryRole).toInt();
        QCOMPARE(category.data().toString(), manager.categoryName(number));
        // A category can be expanded but not chosen: enabled, not selectable.
        QCOMPARE(tree->flags(category), Qt::ItemFlags(Qt::ItemIsEnabled));
        QStringList symbols;
        for (int u = 0; u < tree->rowCount(category); ++u) {
            symbols << tree->index(u, 0, category).data().toString();
            QVERIFY(tree->flags(tree->index(u, 0, category)).testFlag(Qt::ItemIsSelectable));
        }
        QCOMPARE(symbols, manager.categorySymbols(number));
    }
    QStringList sorted = names;
    // QString's operator< compares character codes without regard to locale, so an accented
    // capital sorts after Z. The tree has to use the same order.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
}

void TestUnitWidgets::treeComboChoosesUnits()
{
    QComboBox combo;
    UnitComboBox units(&combo, nullptr, false, 0);
    QVERIFY(!units.isCategoryMode());
    QVERIFY(qobject_cast<QTreeView *>(combo.view()));
    // The unit's row lies below a category row, so selecting it takes more than a top-level row
    // number.
    units.setUnit(Unit(QStringLiteral("degC"), true));
    QCOMPARE(units.text(), QStringLiteral("degC"));
    QCOMPARE(units.unit().symbol(), QStringLiteral("degC"));
    // A category name is no unit: nothing is selected.
    units.setText(QStringLiteral("Comprimento"));
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(units.text(), QString());
}

void TestUnitWidgets::menuEntries()
{
    QMenu menu;
    UnitMenu units(&menu, Unit(QStringLiteral("m"), true), Unit(QStringLiteral("ft"), true),
                   Unit(QStringLiteral("km"), true));
    QStringList entries;
    QString checked;
    for (QAction *action : menu.actions()) {
        entries << (action->isSeparator() ? QStringLiteral("---") : action->text());
        // The texts are appended, so a second checked entry would spoil the comparison with "km".
        if (action->isChecked())
            checked += action->text();
    }
    // The default unit and the alternative lead and are left out of the category's list below the
    // separator, so neither appears twice.
    QStringList expected{"m", "ft", "---"};
    for (const QString &symbol : UnitManager::instance().categorySymbols(m_length)) {
        if (symbol != "m" && symbol != "ft")
            expected << symbol;
    }
    QCOMPARE(entries, expected);
    QCOMPARE(checked, QStringLiteral("km"));
    QCOMPARE(menu.defaultAction()->text(), QStringLiteral("m"));
    QCOMPARE(units.currentUnit().symbol(), QStringLiteral("km"));
    QVERIFY(!units.isEmpty());

    // A current unit that the category does not list comes last.
    units.setUnits(Unit(QStringLiteral("m"), true), Unit(), Unit(QStringLiteral("nmi"), true));
    QCOMPARE(menu.actions().first()->text(), QStringLiteral("m"));
    // With a null alternative only the default unit stands above the separator, which moves up to
    // position 1.
    QVERIFY(menu.actions().at(1)->isSeparator());
    QCOMPARE(menu.actions().last()->text(), QStringLiteral("nmi"));
    QVERIFY(menu.actions().last()->isChecked());
}

void TestUnitWidgets::menuChoosingAgainKeepsChecked()
{
    QMenu menu;
    UnitMenu units(&menu, Unit(QStringLiteral("m"), true), Unit(QStringLiteral("ft"), true),
                   Unit(QStringLiteral("km"), true));
    QSignalSpy changed(&units, &UnitMenu::unitChanged);
    // Looks the entry up afresh at each use, so no pointer is kept across a trigger that might
    // rebuild the menu.
    auto action = [&menu](const QString &text) {
        for (QAction *a : menu.actions()) {
            if (a->text() == text)
                return a;
        }
        return static_cast<QAction *>(nullptr);
    };
    action("ft")->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<Unit>().symbol(), QStringLiteral("ft"));
    QVERIFY(action("ft")->isChecked());
    QVERIFY(!action("km")->isChecked());

    // A checkable action outside an exclusive group toggles off when triggered again. The entry
    // must stay checked, and as the unit is the same no second signal may come.
    action("ft")->trigger();
    QCOMPARE(changed.count(), 1);
    QVERIFY(action("ft")->isChecked());
    QCOMPARE(units.currentUnit().symbol(), QStringLiteral("ft"));
}

void TestUnitWidgets::menuWithoutCategoryIsEmpty()
{
    QMenu menu;
    UnitMenu units(&menu, Unit(QStringLiteral("xq@@"), true), Unit(), Unit());
    QVERIFY(units.isEmpty());
    QVERIFY(units.currentUnit().isNull());
    // As a child of the menu, a UnitMenu on the heap would go with it; here it is destroyed first,
    // being declared later.
    QCOMPARE(units.parent(), &menu);
}

void TestUnitWidgets::delegateRoundTrip_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A null typed text means that nothing is typed; an empty one would clear the editor.
    QTest::newRow("a known unit") << "m" << QString() << "m";
    QTest::newRow("a symbol the tree lacks") << "xyz" << QString() << "xyz";
    QTest::newRow("empty stays empty") << "" << QString() << "";
    QTest::newRow("typed as it is") << "m" << "abc/q" << "abc/q";
}

// The editor opens on the cell's text and writes back what it holds, unit or not.
void TestUnitWidgets::delegateRoundTrip()
{
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), cell);
    UnitDelegate delegate;
    QWidget parent;
    QWidget *editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
    auto *combo = qobject_cast<QComboBox *>(editor);
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    delegate.setEditorData(editor, model.index(0, 0));
    QCOMPARE(combo->currentText(), cell);
    if (!typed.isNull())
        combo->setEditText(typed);
    // Overwrites the cell, so the final comparison passes only if setModelData really writes and
    // not because the old text is still there.
    model.setData(model.index(0, 0), QStringLiteral("antes"));
    delegate.setModelData(editor, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), written);
    QRect rect(3, 4, 50, 20);
    QStyleOptionViewItem option;
    option.rect = rect;
    delegate.updateEditorGeometry(editor, option, model.index(0, 0));
    QCOMPARE(editor->geometry(), rect);
}

QTEST_MAIN(TestUnitWidgets)
#include "tst_unitWidgets.moc"
