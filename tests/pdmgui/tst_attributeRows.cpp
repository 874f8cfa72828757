#include "qtAttributeItem.h"
#include "qtComboEdit.h"
#include "unitTestSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// Attribute rows: label, value editor and unit combo box, placed in a grid.
class TestAttributeRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void editors_data();
    void editors();
    void lineEditEmitsOnlyChanges();
    void comboEmitsItemsAndPick();
    void setValue_data();
    void setValue();

    void unitRows_data();
    void unitRows();
    void typedUnit_data();
    void typedUnit();
    void setUnitEmitsNothing();
    void wheelChangesNothing();

    void groupedRows();
    void titleAndAppend();
};

void TestAttributeRows::initTestCase()
{
    qRegisterMetaType<Unit>();
    QVERIFY(setUpUnitDatabase());
}

void TestAttributeRows::editors_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");       // line edit text, or the current combo item
    QTest::addColumn<QStringList>("items");  // empty for the line edit form
    QTest::newRow("two decimals") << QVariant(3.14159) << 2 << "3.14" << QStringList{};
    QTest::newRow("number as text") << QVariant("2.5") << 3 << "2.500" << QStringList{};
    QTest::newRow("empty value") << QVariant(QString()) << 2 << "" << QStringList{};
    QTest::newRow("repeated value selected") << QVariant("1.5,2.0,1.5") << 2 << "1.5" << QStringList{"1.5", "2.0"};
    QTest::newRow("no repeat: first value") << QVariant("1,2,3") << 2 << "1" << QStringList{"1", "2", "3"};
    QTest::newRow("later repeat") << QVariant(QStringList{"a", "b", "b"}) << 0 << "b" << QStringList{"a", "b"};
}

void TestAttributeRows::editors()
{
    QFETCH(QVariant, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QtAttributeItem item(QStringLiteral("Topo:"), Unit(), value, decimals);
    if (items.isEmpty()) {
        QLineEdit *edit = item.editor()->lineEdit();
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        return;
    }
    QComboBox *combo = item.editor()->comboBox();
    QVERIFY(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentText(), text);
}

void TestAttributeRows::lineEditEmitsOnlyChanges()
{
    QWidget form;
    QtAttributeLayout layout(false, &form);
    QLineEdit other(&form);
    QtAttributeItem item(QStringLiteral("Topo:"), Unit(), 100.0, 1);
    layout.addItem(&item);
    layout.addWidget(&other, 5, 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy changed(&item, &QtAttributeItem::valueChanged);
    QLineEdit *edit = item.editor()->lineEdit();
    edit->setFocus();
    other.setFocus();
    QCOMPARE(changed.count(), 0);
    edit->setFocus();
    edit->setText(QStringLiteral("120.5"));
    other.setFocus();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toString(), QStringLiteral("120.5"));
    QCOMPARE(changed.first().at(1).toBool(), true);
    QCOMPARE(item.value(), QStringLiteral("120.5"));

    // The decimal comma is typed as a Brazilian user does and reported as a point.
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("12,75"));
    QCOMPARE(edit->text(), QStringLiteral("12,75"));
    other.setFocus();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("12.75"));
    // Letters never reach a numeric editor.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(edit->text(), QStringLiteral("12,75"));
}

void TestAttributeRows::comboEmitsItemsAndPick()
{
    QtAttributeItem item(QStringLiteral("Zonas:"), Unit(), QStringLiteral("A,B,C"), 0);
    QSignalSpy changed(&item, &QtAttributeItem::valueChanged);
    item.editor()->comboBox()->setCurrentIndex(2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toString(), QStringLiteral("A,B,C,C"));
    QCOMPARE(changed.first().at(1).toBool(), false);
}

void TestAttributeRows::setValue_data()
{
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line edit") << QVariant(1.0) << QVariant(2.345) << "2.35";
    QTest::newRow("combo selects the repeated part") << QVariant("x,y,z") << QVariant("x,z,z") << "z";
    QTest::newRow("combo selects the first part") << QVariant("x,y,z") << QVariant("y,x") << "y";
    QTest::newRow("combo without a match selects nothing") << QVariant("x,y,z") << QVariant("w") << "";
}

void TestAttributeRows::setValue()
{
    QFETCH(QVariant, initial);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QtAttributeItem item(QString(), Unit(), initial, 2);
    QVERIFY(!item.label());
    QSignalSpy changed(&item, &QtAttributeItem::valueChanged);
    item.setValue(value);
    if (QLineEdit *edit = item.editor()->lineEdit())
        QCOMPARE(edit->text(), shown);
    else
        QCOMPARE(item.editor()->comboBox()->currentText(), shown);
    // The combo form reports a selection made by the program as well; the line edit only edits.
    QCOMPARE(changed.count(), item.editor()->comboBox() ? 1 : 0);
}

void TestAttributeRows::unitRows_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("hasCombo");
    QTest::newRow("unit of the database") << "m" << true;
    QTest::newRow("unit the database lacks") << "xq@@" << false;
    QTest::newRow("no unit") << "" << false;
}

void TestAttributeRows::unitRows()
{
    QFETCH(QString, symbol);
    QFETCH(bool, hasCombo);
    QtAttributeItem item(QStringLiteral("Prof.:"), symbol.isEmpty() ? Unit() : Unit(symbol, true), 1.0, 2);
    QCOMPARE(item.unitComboBox() != nullptr, hasCombo);
    QCOMPARE(item.unit().symbol(), hasCombo ? symbol : QString());
    QWidget form;
    QtAttributeLayout layout(false, &form);
    QCOMPARE(layout.addItem(&item), 0);
    QCOMPARE(layout.itemAtPosition(0, 0)->widget(), item.label());
    QCOMPARE(layout.itemAtPosition(0, 1)->widget(), item.editorWidget());
    QCOMPARE(layout.itemAtPosition(0, 2) != nullptr, hasCombo);
}

void TestAttributeRows::typedUnit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("emitted"); // empty: nothing emitted
    QTest::newRow("convertible unit taken at once") << "ft" << "ft" << "ft";
    QTest::newRow("other dimension brings the unit back") << "s" << "m" << "";
    QTest::newRow("unknown text brings the unit back") << "xq@@" << "m" << "";
    QTest::newRow("same unit") << "m" << "m" << "";
}

void TestAttributeRows::typedUnit()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, emitted);
    QtAttributeItem item(QStringLiteral("Prof.:"), Unit(QStringLiteral("m"), true), 1.0, 2);
    QSignalSpy changed(&item, qOverload<const Unit &>(&QtAttributeItem::unitChanged));
    QComboBox *combo = item.unitComboBox();
    combo->lineEdit()->setText(typed);
    emit combo->lineEdit()->editingFinished();
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(item.unit().symbol(), shown);
    QCOMPARE(changed.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty())
        QCOMPARE(changed.first().first().value<Unit>().symbol(), emitted);
}

void TestAttributeRows::setUnitEmitsNothing()
{
    QtAttributeItem item(QStringLiteral("Prof.:"), Unit(QStringLiteral("m"), true), 1.0, 2);
    QSignalSpy changed(&item, qOverload<const Unit &>(&QtAttributeItem::unitChanged));
    item.setUnit(Unit(QStringLiteral("km"), true));
    QCOMPARE(item.unit().symbol(), QStringLiteral("km"));
    item.setUnit(Unit(QStringLiteral("s"), true));
    QCOMPARE(item.unit().symbol(), QStringLiteral("km"));
    QCOMPARE(changed.count(), 0);
    // Typing the unit set by the program again is no change.
    emit item.unitComboBox()->lineEdit()->editingFinished();
    QCOMPARE(changed.count(), 0);
}

void TestAttributeRows::wheelChangesNothing()
{
    QtAttributeItem item(QStringLiteral("Prof.:"), Unit(QStringLiteral("m"), true), QStringLiteral("1,2,3"), 2);
    for (QComboBox *combo : {item.unitComboBox(), item.editor()->comboBox()}) {
        const int before = combo->currentIndex();
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        QCOMPARE(combo->currentIndex(), before);
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
    }
}

void TestAttributeRows::groupedRows()
{
    QWidget form;
    QtAttributeLayout layout(true, &form);
    QtAttributeItem a1(QStringLiteral("a1"), Unit(), 1.0, 0);
    QtAttributeItem a2(QStringLiteral("a2"), Unit(), 2.0, 0);
    QtAttributeItem b1(QStringLiteral("b1"), Unit(), 3.0, 0);
    QCOMPARE(layout.addItem(&a1, QStringLiteral("A")), 1);
    QCOMPARE(layout.addItem(&a2, QStringLiteral("A")), 2);
    QCOMPARE(layout.addItem(&b1, QStringLiteral("B")), 4);
    QLabel *titleA = qobject_cast<QLabel *>(layout.itemAtPosition(0, 0)->widget());
    QLabel *titleB = qobject_cast<QLabel *>(layout.itemAtPosition(3, 0)->widget());
    QVERIFY(titleA && titleB);
    QCOMPARE(titleA->text(), QStringLiteral("A"));
    QCOMPARE(titleB->text(), QStringLiteral("B"));
    QVERIFY(titleB->font().bold());
    QCOMPARE(int(layout.itemAtPosition(3, 0)->alignment()), 0x44);
    QCOMPARE(layout.rowMinimumHeight(3), 4 * titleB->font().pointSize());
}

void TestAttributeRows::titleAndAppend()
{
    QWidget form;
    QtAttributeLayout layout(false, &form);
    layout.setTitle(QStringLiteral("Zona"), 75, 2);
    QLabel *title = layout.titleLabel();
    QVERIFY(title);
    QCOMPARE(title->font().weight(), QFont::Bold);
    QCOMPARE(title->font().pointSize(), 2 * QLabel().font().pointSize());
    QCOMPARE(layout.rowMinimumHeight(0), int(title->font().pointSize() * 2.5));
    QtAttributeItem item(QStringLiteral("Limite superior: "), Unit(), 10.0, 1);
    QCOMPARE(layout.addItem(&item), 1);
    QLabel extra(QStringLiteral("m"));
    layout.appendToRow(&extra, 1);
    QCOMPARE(layout.itemAtPosition(1, 2)->widget(), &extra);
    item.setLabelText(QStringLiteral("Limite inferior: "));
    QCOMPARE(item.label()->text(), QStringLiteral("Limite inferior: "));
}

QTEST_MAIN(TestAttributeRows)
#include "tst_attributeRows.moc"
