/*
 * Drives attribute rows the way a user or the model would, and checks what reaches the attribute,
 * the undo stack and the row's text. A test makes an attribute in the data manager, has the layout
 * create a row for it, then emits the row's signals or works its editor. An edit should travel
 * from the row through a command to the attribute, and a change to the attribute should travel
 * back to the row without a further command. The stack, form, layout and manager are shared by the
 * tests and renewed by init(), which has to run before each of them.
 */
#include "pdmxuAttributeLayout.h"
#include "unitTestSetup.h"
#include "modalAnswerer.h"

#include "pdmAttribute.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmStyle.h"
#include "pdmuUndoManager.h"
#include "qtComboEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QUndoCommand>
#include <QWidget>
#include <QTest>

#include <memory>

// Attribute rows bound to model attributes: labels and groups, the edits that become undo
// commands, and the model's changes that come back into the rows without new commands.
class TstPdmxuAttributeItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void labelsAndGroups_data();
    void labelsAndGroups();
    void numericEdits_data();
    void numericEdits();
    void unreadNumberRefused_data();
    void unreadNumberRefused();
    void textEdits_data();
    void textEdits();
    void unitEdits_data();
    void unitEdits();
    void undoRefreshesRow();
    void userLocaleNumber();
    void decimalsOfSemantic_data();
    void decimalsOfSemantic();

private:
    PdmSharedSemantic semantic(const QString &name, const PdmSharedSemantic &father = PdmSharedSemantic());
    PdmSharedAttribute attribute(const QString &name, const QVariant &value, const QString &unit = QString());
    // Shared by the whole process through the undo manager, so it outlives each test and has to be
    // emptied in init().
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    std::unique_ptr<PdmDataManager> m_dm;
    // Declared after the manager and so destroyed before it: the rows go while the attributes they
    // show still have their manager.
    std::unique_ptr<QWidget> m_form;
    // Valid only as long as the current form; init() replaces both together.
    PdmxuAttributeLayout *m_layout = nullptr;
};

void TstPdmxuAttributeItem::initTestCase()
{
    // The tests build units from symbols such as "m" and "ft", so the unit database has to be set
    // up first. If this fails, Qt Test runs none of them.
    QVERIFY(setUpUnitDatabase());
}

void TstPdmxuAttributeItem::init()
{
    // The commands of the previous test go first, while the manager of the attributes they refer
    // to still exists. The old form goes next, and the old manager last.
    stack()->clear();
    m_form.reset(new QWidget);
    m_layout = new PdmxuAttributeLayout(PdmxuAttributeLayout::Grouped, m_form.get());
    m_dm.reset(new PdmDataManager);
}

PdmSharedSemantic TstPdmxuAttributeItem::semantic(const QString &name, const PdmSharedSemantic &father)
{
    const PdmSharedSemantic made =
        m_dm->addSemantic(new PdmSemantic(name, 0, name.toLower(), false, true, 0, PdmId()));
    // The father is set after the semantic is registered, because setFather also takes the
    // semantic's own shared pointer. A null father leaves it at the top level.
    if (father)
        made->setFather(father, made);
    return made;
}

PdmSharedAttribute TstPdmxuAttributeItem::attribute(const QString &name, const QVariant &value, const QString &unit)
{
    // An empty unit string stands for an attribute without a unit and gives a default Unit.
    return m_dm->createShared(new PdmAttribute(name, value, unit.isEmpty() ? Unit() : Unit(unit)));
}

void TstPdmxuAttributeItem::labelsAndGroups_data()
{
    QTest::addColumn<bool>("withSemantic");
    QTest::addColumn<bool>("withFather");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("group");
    QTest::newRow("semantic with father") << true << true << "Porosidade (PHI) : " << "Petrofísica";
    QTest::newRow("semantic without father") << true << false << "Porosidade (PHI) : " << "";
    // Without a semantic the name part is empty but the rest of the pattern stays, hence the
    // leading space.
    QTest::newRow("no semantic") << false << false << " (PHI) : " << "";
}

void TstPdmxuAttributeItem::labelsAndGroups()
{
    QFETCH(bool, withSemantic);
    QFETCH(bool, withFather);
    QFETCH(QString, label);
    QFETCH(QString, group);
    const PdmSharedSemantic father = withFather ? semantic(QStringLiteral("Petrofísica")) : PdmSharedSemantic();
    const PdmSharedAttribute phi = attribute(QStringLiteral("PHI"), 0.2);
    // The semantic is set before the row is made, so that the row finds its label and group at
    // creation.
    if (withSemantic)
        phi->setSemantic(semantic(QStringLiteral("Porosidade"), father));
    PdmxuAttributeItem *item = m_layout->createItem(phi);
    QVERIFY(item);
    QCOMPARE(item->parent(), m_layout);
    QCOMPARE(item->attribute(), phi);
    QCOMPARE(item->label()->text(), label);
    // A group shows as a bold title row above its rows (an empty one for the unnamed group).
    QStringList titles;
    for (QLabel *shown : m_form->findChildren<QLabel *>()) {
        if (shown->font().bold())
            titles << shown->text();
    }
    // The list has exactly one entry, even for an empty group: one title row with an empty text is
    // expected, not the absence of a title.
    QCOMPARE(titles, QStringList(group));
}

void TstPdmxuAttributeItem::numericEdits_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QVariant>("after");
    // The typed number is 1e-11 away from 2.5, a relative difference of 4e-12, so it counts as the
    // same value. In the next row 0.0001 over 2.5 is 4e-5, well above 1e-8.
    QTest::newRow("within 1e-8 relative") << QVariant(2.5) << "2.50000000001" << 0 << QVariant(2.5);
    QTest::newRow("a real change") << QVariant(2.5) << "2.5001" << 1 << QVariant(2.5001);
    // Against a stored 0 a relative difference says nothing, so a fixed limit applies: 1e-13 is
    // below 1e-12 and makes no command.
    QTest::newRow("near zero, below 1e-12") << QVariant(0.0) << "0.0000000000001" << 0 << QVariant(0.0);
    // Clearing the field stores an empty text, not 0.
    QTest::newRow("cleared") << QVariant(2.5) << "" << 1 << QVariant(QString());
    QTest::newRow("empty stays empty") << QVariant(QString()) << "" << 0 << QVariant(QString());
    QTest::newRow("first value") << QVariant(QString()) << "3" << 1 << QVariant(3.0);
}

void TstPdmxuAttributeItem::numericEdits()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, typed);
    QFETCH(int, commands);
    QFETCH(QVariant, after);
    const PdmSharedAttribute phi = attribute(QStringLiteral("PHI"), stored);
    PdmxuAttributeItem *item = m_layout->createItem(phi);
    // The field has a number validator in all these cases, also when the stored value is an empty
    // text; the row with "arenito" in textEdits() has none.
    QVERIFY(item->editor()->lineEdit()->validator());
    emit item->valueChanged(typed, true);
    QCOMPARE(stack()->count(), commands);
    if (commands)
        QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Modificação no valor de um atributo"));
    QCOMPARE(phi->value(), after);
}

void TstPdmxuAttributeItem::unreadNumberRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a sign") << "-";
    QTest::newRow("no exponent yet") << "1e";
    QTest::newRow("a separator") << ",";
}

// The beginning of a number left in a number field when the focus leaves is told, the attribute
// keeps its number and the row shows it again; it used to become the attribute's value as text.
void TstPdmxuAttributeItem::unreadNumberRefused()
{
    QFETCH(QString, typed);
    const PdmSharedAttribute phi = attribute(QStringLiteral("PHI"), QVariant(2.5));
    PdmxuAttributeItem *item = m_layout->createItem(phi);
    QLineEdit *line = item->editor()->lineEdit();
    line->setText(typed);
    // Made before the edit ends, so that it is there for the message box whenever it comes up.
    ModalAnswerer answerer;
    // Invoked by name through the meta-object, in place of really moving the focus, which an
    // offscreen run cannot be relied on to do.
    QMetaObject::invokeMethod(item->editor(), "valueEdited");
    QTest::qWait(20);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("O valor \"%1\" não é um número.").arg(typed)});
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(phi->value(), QVariant(2.5));
    // The field goes back to the stored number in the row's own format, with four decimals, and
    // not to the text it held before.
    QCOMPARE(line->text(), QStringLiteral("2.5000"));
}

void TstPdmxuAttributeItem::textEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("commands");
    QTest::newRow("same text") << "arenito" << 0;
    // Texts are compared exactly, with no trimming: a space at the end is a change worth a
    // command.
    QTest::newRow("trailing space") << "arenito " << 1;
    QTest::newRow("other text") << "folhelho" << 1;
}

void TstPdmxuAttributeItem::textEdits()
{
    QFETCH(QString, typed);
    QFETCH(int, commands);
    const PdmSharedAttribute rock = attribute(QStringLiteral("LITO"), QStringLiteral("arenito"));
    PdmxuAttributeItem *item = m_layout->createItem(rock);
    QVERIFY(!item->editor()->lineEdit()->validator());
    emit item->valueChanged(typed, false);
    QCOMPARE(stack()->count(), commands);
    QCOMPARE(rock->value().toString(), commands ? typed : QStringLiteral("arenito"));
}

void TstPdmxuAttributeItem::unitEdits_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("commands");
    // Choosing the unit the attribute already has makes no command.
    QTest::newRow("the attribute's unit") << "m" << 0;
    QTest::newRow("another unit") << "ft" << 1;
}

void TstPdmxuAttributeItem::unitEdits()
{
    QFETCH(QString, chosen);
    QFETCH(int, commands);
    const PdmSharedAttribute top = attribute(QStringLiteral("TOPO"), 1200.0, QStringLiteral("m"));
    PdmxuAttributeItem *item = m_layout->createItem(top);
    QVERIFY(item->unitComboBox());
    emit item->unitChanged(Unit(chosen));
    QCOMPARE(stack()->count(), commands);
    QCOMPARE(top->unit().symbol(), chosen);
    if (commands) {
        QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Modificação na unidade de um atributo"));
        // Undone, the row's unit follows, and no command is made by it.
        stack()->undo();
        QCOMPARE(top->unit().symbol(), QStringLiteral("m"));
        QCOMPARE(item->unit().symbol(), QStringLiteral("m"));
        QCOMPARE(stack()->count(), 1);
        // A command pushed by the refresh would replace the undone one and leave the count at 1
        // all the same. The index, still 0, is what shows that none was pushed.
        QCOMPARE(stack()->index(), 0);
    }
}

// Undo shows the old value in the row; the row's own comparison pushes nothing back.
void TstPdmxuAttributeItem::undoRefreshesRow()
{
    const PdmSharedAttribute phi = attribute(QStringLiteral("PHI"), 2.5);
    PdmxuAttributeItem *item = m_layout->createItem(phi);
    QCOMPARE(item->value(), QStringLiteral("2.5000"));
    // The text is put in the field as typing would leave it, so the undo below has something to
    // overwrite in the editor.
    item->editor()->lineEdit()->setText(QStringLiteral("3.75"));
    emit item->valueChanged(QStringLiteral("3.75"), true);
    QCOMPARE(stack()->count(), 1);
    stack()->undo();
    QCOMPARE(phi->value().toDouble(), 2.5);
    QCOMPARE(item->value(), QStringLiteral("2.5000"));
    QCOMPARE(item->editor()->lineEdit()->text(), QStringLiteral("2.5000"));
    QCOMPARE(stack()->count(), 1);
    stack()->redo();
    // Redo can bring 3.75 back only if nothing was pushed since the undo, as a push drops the
    // undone commands.
    QCOMPARE(item->value(), QStringLiteral("3.7500"));
    QCOMPARE(stack()->count(), 1);
    // A change made elsewhere shows too.
    phi->setValue(1.0);
    QCOMPARE(item->value(), QStringLiteral("1.0000"));
    // The value was set directly on the attribute, without a command, so the row follows it and
    // the stack stays as it was.
    QCOMPARE(stack()->count(), 1);
}

// A decimal comma is a decimal comma, never a 0.
void TstPdmxuAttributeItem::userLocaleNumber()
{
    // A default-built QLocale copies the current default, kept here to be put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const PdmSharedAttribute phi = attribute(QStringLiteral("PHI"), 2.5);
    PdmxuAttributeItem *item = m_layout->createItem(phi);
    emit item->valueChanged(QStringLiteral("12,5"), true);
    // Put back before the checks: a failing QCOMPARE returns at once and would leave the Brazilian
    // locale to the tests that follow.
    QLocale::setDefault(previous);
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(phi->value(), QVariant(12.5));
    QVERIFY(!item->valueDiffers(QStringLiteral("12,5"), QVariant(12.5)));
}

void TstPdmxuAttributeItem::decimalsOfSemantic_data()
{
    QTest::addColumn<QVariant>("digits");
    QTest::addColumn<bool>("withSemantic");
    QTest::addColumn<int>("decimals");
    QTest::newRow("style gives 2") << QVariant(2) << true << 2;
    // Zero is a real number of decimals and is kept. A negative or missing number falls back to 4.
    QTest::newRow("style gives 0") << QVariant(0) << true << 0;
    QTest::newRow("no decimals in the style") << QVariant() << true << 4;
    QTest::newRow("negative") << QVariant(-1) << true << 4;
    QTest::newRow("no semantic") << QVariant() << false << 4;
}

void TstPdmxuAttributeItem::decimalsOfSemantic()
{
    QFETCH(QVariant, digits);
    QFETCH(bool, withSemantic);
    QFETCH(int, decimals);
    PdmSharedSemantic porosity;
    if (withSemantic) {
        porosity = semantic(QStringLiteral("Porosidade"));
        // An invalid variant stands for a style without decimals, so nothing is added to the
        // semantic.
        if (digits.isValid())
            porosity->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::DimensionDigits), digits);
    }
    // The semantic is null in the last row, and the function must still answer 4.
    QCOMPARE(semanticDecimals(porosity), decimals);
    const PdmSharedAttribute phi = attribute(QStringLiteral("PHI"), 0.123456);
    phi->setSemantic(porosity);
    PdmxuAttributeItem *item = m_layout->createItem(phi);
    // For 0.123456, two decimals show "0.12", none show "0" and the fallback of four shows
    // "0.1235".
    QCOMPARE(item->value(), QString::number(0.123456, 'f', decimals));
}

QTEST_MAIN(TstPdmxuAttributeItem)
#include "tst_pdmxuAttributeItem.moc"
