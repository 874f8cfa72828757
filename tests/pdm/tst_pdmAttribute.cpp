/*
 * Checks how a model attribute stores and reports its changes, and how a group keeps members keyed
 * by name and passes their changes on. A typical test builds an attribute with the helpers below,
 * clears the state with maskState(0), attaches a TstAttributeLog or QSignalSpy, makes a change,
 * and compares signals, state bits and content. That order matters: a change made before clearing
 * or attaching would otherwise mix with the one under test. The semantic tests follow a reference
 * count through set, release and retain calls. Unit conversions depend on initTestCase() having
 * loaded the units.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmSemantic.h"
#include "unit.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {

// The count is written straight into the semantic, so a test can start as if others already held
// it. Two calls with one tag give two distinct objects, which groupFindBySemantic() relies on.
PdmSharedSemantic tstAttributeSemantic(const QString &tag, int referenceCount = 0)
{
    PdmSharedSemantic semantic(new PdmSemantic(tag.toUpper(), 2, tag, false, false, 0, PdmId()));
    semantic->setReferenceCount(referenceCount);
    return semantic;
}

// A stored (clean) attribute, so that the first change emits stateChanged().
PdmSharedAttribute tstStoredAttribute(const QString &name, const QVariant &value,
                                      const QString &unit, quint32 id)
{
    PdmSharedAttribute attribute(
        new PdmAttribute(name, value, unit.isEmpty() ? Unit() : Unit(unit), PdmId(id)));
    // Masking with 0 leaves no bit set, whatever the constructor put there, so a later state()
    // shows just what the test itself changed.
    attribute->maskState(0);
    return attribute;
}

} // namespace

// Records the signals of one attribute and of the groups around it, in emission order.
class TstAttributeLog : public QObject
{
    Q_OBJECT

public:
    // Direct connections run in the order they were made, so where a group also listens to the
    // attribute, calling watch() before or after addAttribute() decides the order of the entries.
    // Passing this as the context ends the connections when the log is destroyed.
    void watch(PdmAttribute *attribute)
    {
        // nameChanged carries the old name, while valueChanged and unitChanged carry the new
        // content: renaming "top" to "base" logs nameChanged(top), but going from m to ft logs
        // unitChanged(ft).
        connect(attribute, &PdmAttribute::nameChanged, this,
                [this](const QString &old) { entries << QStringLiteral("nameChanged(%1)").arg(old); });
        connect(attribute, &PdmAttribute::valueChanged, this, [this](const QVariant &v) {
            entries << QStringLiteral("valueChanged(%1)").arg(v.toString());
        });
        connect(attribute, &PdmAttribute::unitChanged, this, [this](const PdmUnit &u) {
            entries << QStringLiteral("unitChanged(%1)").arg(u.symbol());
        });
        connect(attribute, &PdmBaseObject::stateChanged, this,
                [this] { entries << QStringLiteral("stateChanged"); });
        connect(attribute, &PdmBaseObject::objectChanged, this,
                [this] { entries << QStringLiteral("objectChanged"); });
    }
    // The name is read when the signal arrives, so after a rename the entry shows the new name.
    // groupRenameMember() uses this to prove that the rename was finished before the group passed
    // it on.
    void watch(PdmAttributeGroup *group)
    {
        connect(group, &PdmAttributeGroup::attributeAdded, this, [this](PdmSharedAttribute a) {
            entries << QStringLiteral("attributeAdded(%1)").arg(a->name());
        });
        connect(group, &PdmAttributeGroup::attributeRemoved, this, [this](PdmSharedAttribute a) {
            entries << QStringLiteral("attributeRemoved(%1)").arg(a->name());
        });
        connect(group, &PdmAttributeGroup::attributeChanged, this, [this](PdmSharedAttribute a) {
            entries << QStringLiteral("attributeChanged(%1)").arg(a->name());
        });
    }

    QStringList entries;
};

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name without the ending, which then runs once per row.
class tst_PdmAttribute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void constructors();
    void setters_data();
    void setters();
    void setValueFromUnit_data();
    void setValueFromUnit();
    void toConvertedDouble_data();
    void toConvertedDouble();
    void semanticReferenceCounts();
    void semanticWhileLoading();
    void semanticOfWorkingCopy();
    void releasedReferenceIsNotTakenTwice();

    void groupAddAttribute();
    void groupNameOrder();
    void groupRenameMember();
    void groupRefusesRenameOntoTakenName();
    void groupRelaysMemberChanges();
    void groupRemoveAttribute();
    void groupRemoveAttributeObject();
    void groupFindBySemantic();
    void groupSetName();
};

// The tables below convert between feet, metres, centimetres and kilometres, so the units must be
// there first. If this check fails, Qt Test skips the test functions and reports the error text.
void tst_PdmAttribute::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
}

void tst_PdmAttribute::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void tst_PdmAttribute::constructors()
{
    const PdmAttribute empty(PdmId(3));
    QCOMPARE(empty.id(), PdmId(3));
    QVERIFY(empty.name().isEmpty());
    QVERIFY(!empty.value().isValid());
    QVERIFY(empty.unit().symbol().isEmpty());
    QVERIFY(empty.description().isEmpty());
    QVERIFY(empty.semantic().isNull());
    QVERIFY(!empty.holdsSemanticReference());

    const PdmAttribute full(QStringLiteral("depth"), QVariant(12.5), Unit(QStringLiteral("m")));
    QCOMPARE(full.name(), QStringLiteral("depth"));
    QCOMPARE(full.value(), QVariant(12.5));
    QCOMPARE(full.unit().symbol(), QStringLiteral("m"));
    QVERIFY(full.description().isEmpty());
    QVERIFY(full.semantic().isNull());
    QVERIFY(full.isNew());
}

// A row holds the property to set, its new value, the log entries expected and the state expected
// afterwards. The starting point is made in setters(): name top, value 1.5, unit m, description
// about. A row that repeats one of these expects no signal and state 0.
void tst_PdmAttribute::setters_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<quint32>("state");

    const QStringList none;
    QTest::newRow("same name") << "name" << QVariant(QStringLiteral("top")) << none << 0u;
    // The property's own signal comes first, then stateChanged, then objectChanged. A rename sets
    // bit 0x10; value, unit and description have bits of their own in the rows below.
    QTest::newRow("new name")
        << "name" << QVariant(QStringLiteral("base"))
        << QStringList{"nameChanged(top)", "stateChanged", "objectChanged"} << 0x10u;
    QTest::newRow("same value") << "value" << QVariant(1.5) << none << 0u;
    QTest::newRow("equal number of another type") << "value" << QVariant(1.5f) << none << 0u;
    QTest::newRow("new value")
        << "value" << QVariant(2.0)
        << QStringList{"valueChanged(2)", "stateChanged", "objectChanged"} << 0x20u;
    // QVariant compares a number with a numeric text by value.
    QTest::newRow("number as its text") << "value" << QVariant(QStringLiteral("1.5")) << none << 0u;
    // With the m in it the text is not numeric, so it cannot equal 1.5. It is stored whole: the
    // setter does not split off a unit.
    QTest::newRow("text")
        << "value" << QVariant(QStringLiteral("1.5 m"))
        << QStringList{"valueChanged(1.5 m)", "stateChanged", "objectChanged"} << 0x20u;
    QTest::newRow("same unit symbol") << "unit" << QVariant(QStringLiteral("m")) << none << 0u;
    QTest::newRow("new unit")
        << "unit" << QVariant(QStringLiteral("ft"))
        << QStringList{"unitChanged(ft)", "stateChanged", "objectChanged"} << 0x40u;
    QTest::newRow("same description")
        << "description" << QVariant(QStringLiteral("about")) << none << 0u;
    QTest::newRow("new description")
        << "description" << QVariant(QStringLiteral("other"))
        << QStringList{"stateChanged", "objectChanged"} << 0x80u;
}

void tst_PdmAttribute::setters()
{
    QFETCH(QString, property);
    QFETCH(QVariant, newValue);
    QFETCH(QStringList, expected);
    QFETCH(quint32, state);

    const PdmSharedAttribute attribute =
        tstStoredAttribute(QStringLiteral("top"), QVariant(1.5), QStringLiteral("m"), 7);
    // Setting the description sets bit 0x80, so the state is cleared a second time. The log is
    // attached after both steps, which keeps the set-up out of the entries.
    attribute->setDescription(QStringLiteral("about"));
    attribute->maskState(0);
    TstAttributeLog log;
    log.watch(attribute.data());

    // setName() returns true for the unchanged name as well; groupRefusesRenameOntoTakenName()
    // shows the case that gives false.
    if (property == QLatin1String("name"))
        QVERIFY(attribute->setName(newValue.toString()));
    else if (property == QLatin1String("value"))
        attribute->setValue(newValue);
    else if (property == QLatin1String("unit"))
        attribute->setUnit(Unit(newValue.toString())); // a new Unit object every time
    else
        attribute->setDescription(newValue.toString());

    QCOMPARE(log.entries, expected);
    QCOMPARE(attribute->state(), state);
}

// stored is the value expected afterwards. The attribute starts with 7.0, so the rows with ok
// false expect 7.0 again: a failed conversion must leave the old value.
void tst_PdmAttribute::setValueFromUnit_data()
{
    QTest::addColumn<QString>("attributeUnit");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("givenUnit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("stored");

    // One foot is 0.3048 m, so 3 ft is stored as 3 * 0.3048 = 0.9144 in the attribute's own unit.
    QTest::newRow("feet into metres") << "m" << 3.0 << "ft" << true << 0.9144;
    QTest::newRow("same unit") << "m" << 3.0 << "m" << true << 3.0;
    QTest::newRow("given unit empty") << "m" << 3.0 << "" << true << 3.0;
    QTest::newRow("attribute unit empty") << "" << 3.0 << "ft" << true << 3.0;
    // Equal symbols are enough: with nothing to convert, the unit need not be a known one.
    QTest::newRow("unknown unit of one symbol") << "xyz" << 3.0 << "xyz" << true << 3.0;
    QTest::newRow("incompatible") << "m" << 3.0 << "s" << false << 7.0;
    QTest::newRow("unknown given unit") << "m" << 3.0 << "xyz" << false << 7.0;
}

void tst_PdmAttribute::setValueFromUnit()
{
    QFETCH(QString, attributeUnit);
    QFETCH(double, value);
    QFETCH(QString, givenUnit);
    QFETCH(bool, ok);
    QFETCH(double, stored);

    const PdmSharedAttribute attribute =
        tstStoredAttribute(QStringLiteral("a"), QVariant(7.0), attributeUnit, 4);
    QSignalSpy valueSpy(attribute.data(), &PdmAttribute::valueChanged);
    QCOMPARE(attribute->setValueFromUnit(value, givenUnit.isEmpty() ? Unit() : Unit(givenUnit)), ok);
    QCOMPARE(attribute->value().typeId(), int(QMetaType::Double));
    QVERIFY2(std::abs(attribute->value().toDouble() - stored) < 1e-12,
             qPrintable(attribute->value().toString()));
    // A signal is expected if the call succeeds and the number differs from the starting 7.0. The
    // && binds tighter than ?:, so the whole condition picks 1 or 0: the feet row gives 1, the row
    // with seconds gives 0.
    QCOMPARE(valueSpy.count(), ok && stored != 7.0 ? 1 : 0);
    QCOMPARE(attribute->state(), ok && stored != 7.0 ? 0x20u : 0u);
}

void tst_PdmAttribute::toConvertedDouble_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("canConvert");

    // Text that is no number gives 0.0 and ok false, yet canConvert stays true: canConvertTo()
    // judges the units, not the value.
    QTest::newRow("text not a number") << QVariant(QStringLiteral("abc")) << "m" << "m" << false << 0.0 << true;
    QTest::newRow("no value") << QVariant() << "m" << "m" << false << 0.0 << true;
    QTest::newRow("metres to kilometres") << QVariant(1500.0) << "m" << "km" << true << 1.5 << true;
    QTest::newRow("numeric text") << QVariant(QStringLiteral("2.5")) << "m" << "cm" << true << 250.0 << true;
    QTest::newRow("integer") << QVariant(3) << "ft" << "m" << true << 0.9144 << true;
    // Unlike the unreadable text, an incompatible target gives back the unconverted 5.0 rather
    // than 0.0, so a caller has to look at ok to tell this from a real conversion.
    QTest::newRow("incompatible") << QVariant(5.0) << "m" << "s" << false << 5.0 << false;
    QTest::newRow("both empty") << QVariant(5.0) << "" << "" << true << 5.0 << true;
}

void tst_PdmAttribute::toConvertedDouble()
{
    QFETCH(QVariant, value);
    QFETCH(QString, unit);
    QFETCH(QString, target);
    QFETCH(bool, ok);
    QFETCH(double, result);
    QFETCH(bool, canConvert);

    const PdmAttribute attribute(QStringLiteral("a"), value, unit.isEmpty() ? Unit() : Unit(unit));
    const Unit targetUnit = target.isEmpty() ? Unit() : Unit(target);
    // Starts as the opposite of the expected outcome, so a call that does not write the flag fails
    // the comparison below.
    bool converted = !ok;
    const double number = attribute.toConvertedDouble(targetUnit, &converted);
    QCOMPARE(converted, ok);
    QVERIFY2(std::abs(number - result) < 1e-12, qPrintable(QString::number(number, 'g', 17)));
    QCOMPARE(attribute.canConvertTo(targetUnit), canConvert);
    // ok may be left out.
    attribute.toConvertedDouble(targetUnit);
}

// Follows the counts while one attribute changes its semantic. Setting one adds a count, replacing
// it moves the count (first 1 to 0, second 2 to 3), and setting null gives it back.
// holdsSemanticReference() tells whether the attribute has a count to return.
void tst_PdmAttribute::semanticReferenceCounts()
{
    const PdmSharedSemantic first = tstAttributeSemantic(QStringLiteral("gr"));
    const PdmSharedSemantic second = tstAttributeSemantic(QStringLiteral("rhob"), 2);
    PdmAttribute attribute(PdmId(9));
    attribute.maskState(0);

    attribute.setSemantic(first);
    QCOMPARE(attribute.semantic(), first);
    QCOMPARE(first->referenceCount(), 1);
    QVERIFY(attribute.holdsSemanticReference());
    QCOMPARE(attribute.state(), 0x100u);

    // The same semantic again changes nothing.
    attribute.maskState(0);
    attribute.setSemantic(first);
    QCOMPARE(first->referenceCount(), 1);
    QCOMPARE(attribute.state(), 0u);

    attribute.setSemantic(second);
    QCOMPARE(first->referenceCount(), 0);
    QCOMPARE(second->referenceCount(), 3);
    QVERIFY(attribute.holdsSemanticReference());

    attribute.setSemantic(PdmSharedSemantic());
    QCOMPARE(second->referenceCount(), 2);
    QVERIFY(!attribute.holdsSemanticReference());
    QVERIFY(attribute.semantic().isNull());
    QCOMPARE(attribute.state(), 0x100u);

    // Release and retain move exactly one count, once each.
    attribute.setSemantic(first);
    // first is back at 1 here. The first release takes it to 0 and clears the hold, so the second
    // finds nothing to give back; otherwise the count would reach -1. The retain calls mirror
    // this, from 0 to 1 and no further.
    attribute.releaseSemanticReference();
    attribute.releaseSemanticReference();
    QCOMPARE(first->referenceCount(), 0);
    QVERIFY(!attribute.holdsSemanticReference());
    attribute.retainSemanticReference();
    attribute.retainSemanticReference();
    QCOMPARE(first->referenceCount(), 1);
    QVERIFY(attribute.holdsSemanticReference());
}

void tst_PdmAttribute::semanticWhileLoading()
{
    // The stored count came back with the semantic: a loaded attribute adds nothing to it.
    const PdmSharedSemantic semantic = tstAttributeSemantic(QStringLiteral("gr"), 3);
    PdmAttribute attribute(PdmId(11));
    // With true the count is left alone but the hold is recorded; without that record the release
    // below would do nothing.
    attribute.setSemantic(semantic, true);
    QCOMPARE(semantic->referenceCount(), 3);
    QVERIFY(attribute.holdsSemanticReference());
    QCOMPARE(attribute.semantic(), semantic);

    attribute.releaseSemanticReference();
    QCOMPARE(semantic->referenceCount(), 2);
    QVERIFY(!attribute.holdsSemanticReference());
}

// A working copy shows a semantic without being one of its holders: setting it marks the copy as
// changed, yet the count stays at 1 through set, retain and clear.
void tst_PdmAttribute::semanticOfWorkingCopy()
{
    const PdmSharedSemantic semantic = tstAttributeSemantic(QStringLiteral("gr"), 1);
    // The braces are needed: with parentheses this would be read as the declaration of a function
    // named copy with a parameter named PdmWorkingCopyId.
    PdmAttribute copy{PdmId(PdmWorkingCopyId)};
    copy.maskState(0);
    copy.setSemantic(semantic);
    QCOMPARE(copy.semantic(), semantic);
    QCOMPARE(semantic->referenceCount(), 1);
    QVERIFY(!copy.holdsSemanticReference());
    QCOMPARE(copy.state(), 0x100u);
    copy.retainSemanticReference();
    QCOMPARE(semantic->referenceCount(), 1);
    copy.setSemantic(PdmSharedSemantic());
    QCOMPARE(semantic->referenceCount(), 1);
}

void tst_PdmAttribute::releasedReferenceIsNotTakenTwice()
{
    // An attribute held by an undo command has given its count back; changing its semantic
    // then must not lower the old semantic's count a second time.
    const PdmSharedSemantic first = tstAttributeSemantic(QStringLiteral("gr"));
    const PdmSharedSemantic second = tstAttributeSemantic(QStringLiteral("rhob"));
    PdmAttribute attribute(PdmId(12));
    attribute.setSemantic(first);
    attribute.releaseSemanticReference();
    QCOMPARE(first->referenceCount(), 0);

    // The release cleared the hold, so this call leaves the old semantic's count alone and just
    // takes one on the new semantic. Otherwise first would go from 0 to -1.
    attribute.setSemantic(second);
    QCOMPARE(first->referenceCount(), 0);
    QCOMPARE(second->referenceCount(), 1);
    QVERIFY(attribute.holdsSemanticReference());
}

// addAttribute() returns true if the given object is in the group afterwards, and false when the
// name belongs to another object or the pointer is null.
void tst_PdmAttribute::groupAddAttribute()
{
    PdmAttributeGroup group(QStringLiteral("well data"), PdmId(20));
    group.maskState(0);
    const PdmSharedAttribute first =
        tstStoredAttribute(QStringLiteral("elevation"), QVariant(30.0), QStringLiteral("m"), 21);
    const PdmSharedAttribute other =
        tstStoredAttribute(QStringLiteral("elevation"), QVariant(99.0), QStringLiteral("m"), 22);
    TstAttributeLog log;
    log.watch(&group);

    QVERIFY(group.addAttribute(first));
    QCOMPARE(log.entries, QStringList{"attributeAdded(elevation)"});
    QCOMPARE(group.state(), 0x20u);
    QCOMPARE(group.attribute(QStringLiteral("elevation")), first);

    // The same object again: true, silently.
    group.maskState(0);
    log.entries.clear();
    QVERIFY(group.addAttribute(first));
    // Another object under a name in use: refused, the group as it was.
    QVERIFY(!group.addAttribute(other));
    QVERIFY(!group.addAttribute(PdmSharedAttribute()));
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(group.state(), 0u);
    QCOMPARE(group.attributeCount(), 1);
    QCOMPARE(group.attribute(QStringLiteral("elevation")), first);
    QVERIFY(group.attribute(QStringLiteral("missing")).isNull());
}

void tst_PdmAttribute::groupNameOrder()
{
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(30));
    for (const char *name : {"c", "a", "b"})
        QVERIFY(group.addAttribute(tstStoredAttribute(QString::fromLatin1(name), QVariant(1), QString(), 0)));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(group.attributeNames(), (QStringList{"a", "b", "c"}));
    const QList<PdmSharedAttribute> list = group.attributeList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0)->name(), QStringLiteral("a"));
    QCOMPARE(list.at(2)->name(), QStringLiteral("c"));
}

// A member renamed directly must stay findable. nameChanged brings the old key, so the group can
// move the entry from old to new, and the old name finds nothing afterwards.
void tst_PdmAttribute::groupRenameMember()
{
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(40));
    const PdmSharedAttribute attribute =
        tstStoredAttribute(QStringLiteral("old"), QVariant(1.0), QString(), 41);
    QVERIFY(group.addAttribute(attribute));
    group.maskState(0);
    TstAttributeLog log;
    // The log is attached after addAttribute(), so the group's own connections run before the
    // log's. That is why attributeChanged(new) is expected ahead of objectChanged in the list
    // below.
    log.watch(attribute.data());
    log.watch(&group);

    QVERIFY(attribute->setName(QStringLiteral("new")));
    QCOMPARE(group.attribute(QStringLiteral("new")), attribute);
    QVERIFY(group.attribute(QStringLiteral("old")).isNull());
    QCOMPARE(group.attributeNames(), QStringList{"new"});
    // The group re-keys on nameChanged, before the change reaches it: attributeChanged names
    // the attribute under its new key.
    QCOMPARE(log.entries, (QStringList{"nameChanged(old)", "stateChanged", "attributeChanged(new)",
                                       "objectChanged"}));
    QCOMPARE(group.state(), 0u);
}

// Two members may not share a name, so setName() on a member asks its group first and gives up
// before anything changes: name, state and both entries stay as they were, without a signal.
void tst_PdmAttribute::groupRefusesRenameOntoTakenName()
{
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(50));
    const PdmSharedAttribute top = tstStoredAttribute(QStringLiteral("top"), QVariant(1.0), QString(), 51);
    const PdmSharedAttribute base = tstStoredAttribute(QStringLiteral("base"), QVariant(2.0), QString(), 52);
    QVERIFY(group.addAttribute(top));
    QVERIFY(group.addAttribute(base));
    group.maskState(0);
    TstAttributeLog log;
    log.watch(base.data());
    log.watch(&group);

    QVERIFY(!base->setName(QStringLiteral("top")));
    QCOMPARE(base->name(), QStringLiteral("base"));
    QCOMPARE(base->state(), 0u);
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(group.attribute(QStringLiteral("top")), top);
    QCOMPARE(group.attribute(QStringLiteral("base")), base);
    QCOMPARE(group.attributeCount(), 2);

    // Renaming to its own name is no clash; outside the group the name is free.
    QVERIFY(base->setName(QStringLiteral("base")));
    const PdmSharedAttribute loose = tstStoredAttribute(QStringLiteral("x"), QVariant(), QString(), 53);
    QVERIFY(loose->setName(QStringLiteral("top")));

    // Once removed, the attribute no longer asks the group.
    QVERIFY(group.removeAttribute(QStringLiteral("base")));
    QVERIFY(base->setName(QStringLiteral("top")));
    QCOMPARE(group.attribute(QStringLiteral("top")), top);
}

void tst_PdmAttribute::groupRelaysMemberChanges()
{
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(60));
    const PdmSharedAttribute attribute =
        tstStoredAttribute(QStringLiteral("a"), QVariant(1.0), QStringLiteral("m"), 61);
    QVERIFY(group.addAttribute(attribute));
    QSignalSpy changed(&group, &PdmAttributeGroup::attributeChanged);

    // Six calls, five signals: the last one sets 2.0 again, which the value already is, and stays
    // silent.
    attribute->setValue(QVariant(2.0));
    attribute->setUnit(Unit(QStringLiteral("ft")));
    attribute->setDescription(QStringLiteral("d"));
    attribute->setSemantic(tstAttributeSemantic(QStringLiteral("s")));
    attribute->addObjectAttribute(QStringLiteral("k"), QVariant(true));
    attribute->setValue(QVariant(2.0));
    QCOMPARE(changed.count(), 5);
    for (const QList<QVariant> &arguments : std::as_const(changed))
        QCOMPARE(arguments.at(0).value<PdmSharedAttribute>(), attribute);
}

// Removal emits one signal, sets bit 0x20 and cuts the connections, so a former member can change
// or be renamed without the group noticing.
void tst_PdmAttribute::groupRemoveAttribute()
{
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(70));
    const PdmSharedAttribute attribute =
        tstStoredAttribute(QStringLiteral("a"), QVariant(1.0), QString(), 71);
    QVERIFY(group.addAttribute(attribute));
    group.maskState(0);
    TstAttributeLog log;
    log.watch(&group);

    QVERIFY(!group.removeAttribute(QStringLiteral("missing")));
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(group.state(), 0u);

    QVERIFY(group.removeAttribute(QStringLiteral("a")));
    QCOMPARE(log.entries, QStringList{"attributeRemoved(a)"});
    QCOMPARE(group.state(), 0x20u);
    QCOMPARE(group.attributeCount(), 0);

    // No longer connected.
    log.entries.clear();
    attribute->setValue(QVariant(5.0));
    attribute->setName(QStringLiteral("b"));
    QVERIFY(log.entries.isEmpty());
    QVERIFY(group.attribute(QStringLiteral("b")).isNull());
}

// Removal by object has to match the object as well as its name. The member enters as a and is
// renamed, so a lookup under its first name would miss it.
void tst_PdmAttribute::groupRemoveAttributeObject()
{
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(80));
    const PdmSharedAttribute member = tstStoredAttribute(QStringLiteral("a"), QVariant(1.0), QString(), 81);
    const PdmSharedAttribute stranger = tstStoredAttribute(QStringLiteral("a"), QVariant(1.0), QString(), 82);
    QVERIFY(group.addAttribute(member));
    QVERIFY(member->setName(QStringLiteral("renamed")));

    // Another object of the member's name is not the member.
    stranger->setName(QStringLiteral("renamed"));
    QVERIFY(!group.removeAttributeObject(stranger));
    QVERIFY(!group.removeAttributeObject(PdmSharedAttribute()));
    QCOMPARE(group.attributeCount(), 1);
    // By its current name.
    QVERIFY(group.removeAttributeObject(member));
    QCOMPARE(group.attributeCount(), 0);
}

// Members a and c get gr, d gets the other semantic and b none. A search for gr should give a and
// c in name order, though c was added first.
void tst_PdmAttribute::groupFindBySemantic()
{
    const PdmSharedSemantic gr = tstAttributeSemantic(QStringLiteral("gr"));
    const PdmSharedSemantic other = tstAttributeSemantic(QStringLiteral("gr"));
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(90));
    for (const char *name : {"c", "a", "b", "d"}) {
        const PdmSharedAttribute attribute =
            tstStoredAttribute(QString::fromLatin1(name), QVariant(1), QString(), 0);
        if (qstrcmp(name, "d") == 0)
            attribute->setSemantic(other); // same tag, another object
        else if (qstrcmp(name, "b") != 0)
            attribute->setSemantic(gr);
        QVERIFY(group.addAttribute(attribute));
    }

    QList<PdmSharedAttribute> found;
    found.append(PdmSharedAttribute()); // appended to, not replaced
    group.findAttributesBySemantic(gr, &found, false);
    QCOMPARE(found.size(), 3);
    QCOMPARE(found.at(1)->name(), QStringLiteral("a"));
    QCOMPARE(found.at(2)->name(), QStringLiteral("c"));

    found.clear();
    group.findAttributesBySemantic(gr, &found, true);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.at(0)->name(), QStringLiteral("a"));

    found.clear();
    // A null semantic finds nothing, rather than the members without one: b has no semantic and
    // must not show up.
    group.findAttributesBySemantic(PdmSharedSemantic(), &found, false);
    QVERIFY(found.isEmpty());
}

void tst_PdmAttribute::groupSetName()
{
    PdmAttributeGroup group(QStringLiteral("g"), PdmId(100));
    QSignalSpy objectChanged(&group, &PdmBaseObject::objectChanged);
    group.setName(QStringLiteral("g"));
    QCOMPARE(objectChanged.count(), 0);
    QCOMPARE(group.state(), 0u);
    group.setName(QStringLiteral("h"));
    QCOMPARE(group.name(), QStringLiteral("h"));
    QCOMPARE(group.state(), 0x10u);
    QCOMPARE(objectChanged.count(), 1);
}

// No GUI application is created, as nothing here needs one. The moc file is included below because
// the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmAttribute)
#include "tst_pdmAttribute.moc"
