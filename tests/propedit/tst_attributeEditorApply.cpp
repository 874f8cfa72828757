#include "zornaTestUnits.h"
#include "attributeEditorRows.h"
#include "pdmuAttributeCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "unitManager.h"

#include <QLocale>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Three groups: G1 {depth = 10 m "prof", A = "alpha", B = "beta"}, G2 {depth = 12 m "prof",
// x = 1 ft "xis" with a number semantic}, G3 {w = "1"}.
struct TstApplyModel
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    QList<PdmSharedAttributeGroup> groups;
    PdmSharedSemantic phi;

    PdmSharedAttribute add(int group, const QString &name, const QVariant &value, const QString &unit,
                           const QString &description = QString())
    {
        PdmSharedAttribute attribute = dm->createShared(new PdmAttribute(name, value, Unit(unit)));
        attribute->setDescription(description);
        groups[group]->addAttribute(attribute);
        return attribute;
    }

    TstApplyModel()
    {
        phi = dm->addSemantic(new PdmSemantic(QStringLiteral("Porosidade"), PdmSemantic::Number,
                                              QStringLiteral("phi"), false, true, 0, PdmId()));
        for (const char *name : {"G1", "G2", "G3"})
            groups.append(dm->createShared(new PdmAttributeGroup(QString::fromLatin1(name))));
        add(0, QStringLiteral("depth"), 10.0, QStringLiteral("m"), QStringLiteral("prof"));
        add(0, QStringLiteral("A"), QStringLiteral("alpha"), QString());
        add(0, QStringLiteral("B"), QStringLiteral("beta"), QString());
        add(1, QStringLiteral("depth"), 12.0, QStringLiteral("m"), QStringLiteral("prof"));
        add(1, QStringLiteral("x"), 1.0, QStringLiteral("ft"), QStringLiteral("xis"))->setSemantic(phi);
        add(2, QStringLiteral("w"), QStringLiteral("1"), QString());
    }

    QStringList snapshot() const
    {
        QStringList lines;
        for (const PdmSharedAttributeGroup &group : groups)
            lines += pdmuSnapshot(dm.get(), group, false);
        return lines;
    }

    // Per group, in name order: name=value[unit](type){description}<semantic>.
    QString state(int groupCount) const
    {
        QStringList parts;
        for (int i = 0; i < groupCount; ++i) {
            QStringList attributes;
            for (const PdmSharedAttribute &a : groups.at(i)->attributes()) {
                const PdmSharedSemantic semantic = a->semantic();
                attributes.append(QStringLiteral("%1=%2[%3](%4){%5}<%6>")
                                      .arg(a->name(), a->value().toString(), a->unit().symbol(),
                                           QString::fromLatin1(a->value().typeName()), a->description(),
                                           semantic ? semantic->tag() : QString()));
            }
            parts.append(groups.at(i)->name() + QLatin1Char(':') + attributes.join(QLatin1Char(' ')));
        }
        return parts.join(QStringLiteral(" | "));
    }

    // Every registered attribute belongs to one of the groups.
    bool registryClean() const
    {
        for (auto it = dm->registry().cbegin(); it != dm->registry().cend(); ++it) {
            const PdmSharedAttribute attribute = pdmCast<PdmAttribute>(it.value().toStrongRef());
            if (!attribute)
                continue;
            bool held = false;
            for (const PdmSharedAttributeGroup &group : groups)
                held = held || group->attribute(attribute->name()) == attribute;
            if (!held)
                return false;
        }
        return true;
    }
};

QString commandKinds(const PdmuUndoCommand *parent)
{
    QStringList kinds;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QUndoCommand *c = parent->child(i);
        if (dynamic_cast<const PdmuDelAttributeCommand *>(c))
            kinds.append(QStringLiteral("del"));
        else if (dynamic_cast<const PdmuAddAttributeCommand *>(c))
            kinds.append(QStringLiteral("add"));
        else if (dynamic_cast<const PdmuUpdAttrPropertiesCommand::SetName *>(c))
            kinds.append(QStringLiteral("name"));
        else if (dynamic_cast<const PdmuUpdAttrPropertiesCommand::SetValue *>(c))
            kinds.append(QStringLiteral("value"));
        else if (dynamic_cast<const PdmuUpdAttrPropertiesCommand::SetUnit *>(c))
            kinds.append(QStringLiteral("unit"));
        else if (dynamic_cast<const PdmuUpdAttrPropertiesCommand::SetDescription *>(c))
            kinds.append(QStringLiteral("description"));
        else if (dynamic_cast<const PdmuUpdAttrPropertiesCommand::SetSemantic *>(c))
            kinds.append(QStringLiteral("semantic"));
        else
            kinds.append(QStringLiteral("?"));
    }
    return kinds.join(QLatin1Char(' '));
}

// A null text leaves the field alone.
AttributeEditorEdit tstEdit(const QString &name, const QString &value = QString(), const QString &unit = QString())
{
    AttributeEditorEdit edit;
    if (!name.isNull())
        edit.name = name;
    if (!value.isNull())
        edit.value = value;
    if (!unit.isNull())
        edit.unit = unit;
    return edit;
}

enum TstScenario {
    NoEdit,
    EditValueOfMergedRow,
    ReplicatePartialRow,
    NewRowInThreeGroups,
    RemoveMergedRow,
    RemoveThenTakeTheName,
    RenameChain,
    EqualUnitAndValue,
    TypedNumberStaysNumber,
    RemovedAfterEdit,
    ReplicateRenamedRow,
    NumberLikeTextStaysText
};

void tstRunScenario(TstScenario scenario, AttributeEditorRows &rows)
{
    switch (scenario) {
    case NoEdit:
        break;
    case EditValueOfMergedRow:
        rows.editRows({rows.findRow(QStringLiteral("depth"))}, tstEdit(QString(), QStringLiteral("15")));
        break;
    case ReplicatePartialRow:
        rows.setReplication(rows.findRow(QStringLiteral("x")), true);
        break;
    case NewRowInThreeGroups:
        QVERIFY(rows.addRow(QStringLiteral("Bacia"), QStringLiteral("bacia"), QStringLiteral("Santos"), QString(),
                            QString()));
        break;
    case RemoveMergedRow:
        rows.removeRows({rows.findRow(QStringLiteral("depth"))});
        break;
    case RemoveThenTakeTheName:
        rows.removeRows({rows.findRow(QStringLiteral("A"))});
        rows.editRows({rows.findRow(QStringLiteral("B"))}, tstEdit(QStringLiteral("A")));
        break;
    case RenameChain:
        // The dialog lets B become C first, then A become B.
        rows.editRows({rows.findRow(QStringLiteral("B"))}, tstEdit(QStringLiteral("C")));
        rows.editRows({rows.findRow(QStringLiteral("A"))}, tstEdit(QStringLiteral("B")));
        break;
    case EqualUnitAndValue:
    {
        AttributeEditorEdit edit = tstEdit(QString(), QStringLiteral("alpha"));
        edit.unit = QString();
        rows.editRows({rows.findRow(QStringLiteral("A"))}, edit);
    }
        break;
    case TypedNumberStaysNumber:
        rows.editRows({rows.findRow(QStringLiteral("depth"))}, tstEdit(QString(), QStringLiteral("10.0"),
                                                                       QStringLiteral("m")));
        break;
    case RemovedAfterEdit:
        rows.editRows({rows.findRow(QStringLiteral("A"))}, tstEdit(QString(), QStringLiteral("gamma")));
        rows.removeRows({rows.findRow(QStringLiteral("A"))});
        break;
    case ReplicateRenamedRow:
        rows.editRows({rows.findRow(QStringLiteral("A"))}, tstEdit(QStringLiteral("Z")));
        rows.setReplication(rows.findRow(QStringLiteral("Z")), true);
        break;
    case NumberLikeTextStaysText:
        rows.editRows({rows.findRow(QStringLiteral("A"))}, tstEdit(QString(), QStringLiteral("00123")));
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(TstScenario)

// The rows applied as undo commands: the exact commands per group, then push, undo and redo.
class TstAttributeEditorApply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scenarios_data();
    void scenarios();
    void mergeOfGroups();
    void disabledWithANullGroup();
    void newRowsGetDistinctIds();
    void clashingNameMovedAside();
    void typedNumbers_data();
    void typedNumbers();
};

void TstAttributeEditorApply::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstAttributeEditorApply::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void TstAttributeEditorApply::scenarios_data()
{
    QTest::addColumn<TstScenario>("scenario");
    QTest::addColumn<int>("groupCount");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("after");

    const QString g1 = QStringLiteral("G1:A=alpha[](QString){}<> B=beta[](QString){}<> depth=10[m](double){prof}<>");
    const QString g2 = QStringLiteral("G2:depth=12[m](double){prof}<> x=1[ft](double){xis}<phi>");
    const QString sep = QStringLiteral(" | ");
    QTest::newRow("no edit") << NoEdit << 2 << QString() << g1 + sep + g2;
    QTest::newRow("10 and 12 become 15")
        << EditValueOfMergedRow << 2 << "value value"
        << "G1:A=alpha[](QString){}<> B=beta[](QString){}<> depth=15[m](double){prof}<> | "
           "G2:depth=15[m](double){prof}<> x=1[ft](double){xis}<phi>";
    QTest::newRow("partial row replicated")
        << ReplicatePartialRow << 2 << "add"
        << "G1:A=alpha[](QString){}<> B=beta[](QString){}<> depth=10[m](double){prof}<> x=1[ft](double){xis}<phi> | "
               + g2;
    QTest::newRow("new row in three groups")
        << NewRowInThreeGroups << 3 << "add add add"
        << "G1:A=alpha[](QString){}<> B=beta[](QString){}<> Bacia=Santos[](QString){bacia}<> "
           "depth=10[m](double){prof}<> | "
           "G2:Bacia=Santos[](QString){bacia}<> depth=12[m](double){prof}<> x=1[ft](double){xis}<phi> | "
           "G3:Bacia=Santos[](QString){bacia}<> w=1[](QString){}<>";
    QTest::newRow("row of two groups removed")
        << RemoveMergedRow << 2 << "del del"
        << "G1:A=alpha[](QString){}<> B=beta[](QString){}<> | G2:x=1[ft](double){xis}<phi>";
    QTest::newRow("removed name taken by another row")
        << RemoveThenTakeTheName << 2 << "del name" << "G1:A=beta[](QString){}<> depth=10[m](double){prof}<> | " + g2;
    QTest::newRow("rename chain A to B, B to C")
        << RenameChain << 2 << "name name name"
        << "G1:B=alpha[](QString){}<> C=beta[](QString){}<> depth=10[m](double){prof}<> | " + g2;
    QTest::newRow("unit and value equal to the stored ones") << EqualUnitAndValue << 2 << QString() << g1 + sep + g2;
    QTest::newRow("typed 10.0 on the number 10")
        << TypedNumberStaysNumber << 2 << "value"
        << g1 + " | G2:depth=10[m](double){prof}<> x=1[ft](double){xis}<phi>";
    QTest::newRow("edited then removed") << RemovedAfterEdit << 2 << "del"
                                         << "G1:B=beta[](QString){}<> depth=10[m](double){prof}<> | " + g2;
    QTest::newRow("renamed row replicated")
        << ReplicateRenamedRow << 2 << "name add"
        << "G1:B=beta[](QString){}<> Z=alpha[](QString){}<> depth=10[m](double){prof}<> | "
           "G2:Z=alpha[](QString){}<> depth=12[m](double){prof}<> x=1[ft](double){xis}<phi>";
    QTest::newRow("a text reading like a number stays text")
        << NumberLikeTextStaysText << 2 << "value"
        << "G1:A=00123[](QString){}<> B=beta[](QString){}<> depth=10[m](double){prof}<> | " + g2;
}

void TstAttributeEditorApply::scenarios()
{
    QFETCH(TstScenario, scenario);
    QFETCH(int, groupCount);
    QFETCH(QString, commands);
    QFETCH(QString, after);

    TstApplyModel m;
    const QStringList before = m.snapshot();
    const QString beforeState = m.state(groupCount);
    AttributeEditorRows rows(m.dm.get(), m.groups.mid(0, groupCount), QStringList(), QSet<QString>());
    tstRunScenario(scenario, rows);
    if (QTest::currentTestFailed())
        return;

    PdmuUndoManager manager;
    auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades"));
    rows.apply(parent);
    QCOMPARE(commandKinds(parent), commands);
    if (parent->childCount() == 0) {
        delete parent;
        QCOMPARE(m.snapshot(), before);
        return;
    }
    manager.pushCommand(parent);
    QCOMPARE(manager.undoStack()->count(), 1);
    QCOMPARE(m.state(groupCount), after);
    QVERIFY(m.registryClean());
    const QStringList applied = m.snapshot();

    manager.undoStack()->undo();
    QCOMPARE(m.state(groupCount), beforeState);
    QCOMPARE(m.snapshot(), before);
    QVERIFY(m.registryClean());

    manager.undoStack()->redo();
    QCOMPARE(m.state(groupCount), after);
    QCOMPARE(m.snapshot(), applied);
    QVERIFY(m.registryClean());
}

// Rows by first appearance; merged lists in group order; reserved names left out.
void TstAttributeEditorApply::mergeOfGroups()
{
    TstApplyModel m;
    AttributeEditorRows rows(m.dm.get(), m.groups.mid(0, 2), QStringList{QStringLiteral("only one label")},
                             QSet<QString>{QStringLiteral("B")});
    QCOMPARE(rows.rowCount(), 3);
    QStringList names;
    for (int r = 0; r < rows.rowCount(); ++r)
        names.append(rows.row(r).name);
    QCOMPARE(names, (QStringList{"A", "depth", "x"}));
    const int depth = rows.findRow(QStringLiteral("depth"));
    QCOMPARE(rows.columnTexts(depth, AttributeValueColumn), (QStringList{"10", "12"}));
    QVERIFY(rows.hasDifferentValues(depth, AttributeValueColumn));
    QVERIFY(!rows.hasDifferentValues(depth, AttributeUnitColumn));
    QVERIFY(!rows.hasDifferentValues(depth, AttributeNameColumn));
    QCOMPARE(rows.firstDifferentColumn(depth), int(AttributeValueColumn));
    QVERIFY(!rows.isPartial(depth));
    QVERIFY(!rows.row(depth).replicate);
    const int x = rows.findRow(QStringLiteral("x"));
    QVERIFY(rows.isPartial(x));
    QVERIFY(!rows.row(x).replicate);
    QCOMPARE(rows.row(x).semanticTags, QStringList{QStringLiteral("phi")});
    QCOMPARE(rows.findRow(QStringLiteral("B")), -1);
    QCOMPARE(rows.findRow(QString()), -1);
    QVERIFY(!rows.groupOfAttribute().contains(m.groups.at(0)->attribute(QStringLiteral("B"))->id()));
    // A label list of the wrong length: the groups' own names.
    QCOMPARE(rows.groupLabels().value(m.groups.at(1)->id()), QStringLiteral("G2"));
    // A reserved or taken name makes no row.
    QVERIFY(!rows.addRow(QStringLiteral("B"), QString(), QString(), QString(), QString()));
    QVERIFY(!rows.addRow(QStringLiteral("x"), QString(), QString(), QString(), QString()));
    // The number 1 and the text 1.0 differ; the number 1 and the text 1 do not.
    QVERIFY(rows.addRow(QStringLiteral("n"), QString(), 1.0, QString(), QString()));
    const int n = rows.findRow(QStringLiteral("n"));
    QVERIFY(rows.row(n).replicate);
    QVERIFY(!rows.isPartial(n));
    rows.editRows({n}, tstEdit(QString(), QStringLiteral("1")));
    QVERIFY(!rows.hasDifferentValues(n, AttributeValueColumn));
}

void TstAttributeEditorApply::disabledWithANullGroup()
{
    TstApplyModel m;
    AttributeEditorRows rows(m.dm.get(), {m.groups.at(0), PdmSharedAttributeGroup()}, QStringList(), QSet<QString>());
    QVERIFY(!rows.isEnabled());
    QCOMPARE(rows.rowCount(), 0);
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    rows.apply(parent.get());
    QCOMPARE(parent->childCount(), 0);
    AttributeEditorRows none(m.dm.get(), {}, QStringList(), QSet<QString>());
    QVERIFY(!none.isEnabled());
}

// A row typed in the editor gives each group an attribute of its own, and undo then redo keeps
// those identities.
void TstAttributeEditorApply::newRowsGetDistinctIds()
{
    TstApplyModel m;
    AttributeEditorRows rows(m.dm.get(), m.groups, QStringList(), QSet<QString>());
    QVERIFY(rows.addRow(QStringLiteral("Bacia"), QString(), QStringLiteral("Santos"), QString(), QString()));
    PdmuUndoManager manager;
    auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades"));
    rows.apply(parent);
    manager.pushCommand(parent);
    QSet<PdmId> ids;
    for (const PdmSharedAttributeGroup &group : m.groups)
        ids.insert(group->attribute(QStringLiteral("Bacia"))->id());
    QCOMPARE(ids.size(), 3);
    QVERIFY(!ids.contains(PdmId()));
    manager.undoStack()->undo();
    manager.undoStack()->redo();
    QSet<PdmId> again;
    for (const PdmSharedAttributeGroup &group : m.groups)
        again.insert(group->attribute(QStringLiteral("Bacia"))->id());
    QCOMPARE(again, ids);
}

// A from B while the group still holds B: B first takes the name made unique from its own.
void TstAttributeEditorApply::clashingNameMovedAside()
{
    TstApplyModel m;
    const PdmSharedAttribute b = m.groups.at(0)->attribute(QStringLiteral("B"));
    AttributeEditorRows rows(m.dm.get(), m.groups.mid(0, 1), QStringList(), QSet<QString>());
    rows.editRows({rows.findRow(QStringLiteral("B"))}, tstEdit(QStringLiteral("C")));
    rows.editRows({rows.findRow(QStringLiteral("A"))}, tstEdit(QStringLiteral("B")));
    QStringList names;
    connect(b.data(), &PdmAttribute::nameChanged, this, [&names, b](const QString &) { names.append(b->name()); });
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    rows.apply(parent.get());
    QCOMPARE(names, (QStringList{"B_2", "C"}));
}

// A number shown with the decimal comma of the Portuguese interface ("2,5000") and typed back
// the same way stays a number, whatever the locale; what is not one number stays text.
void TstAttributeEditorApply::typedNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    for (const char *locale : {"pt_BR", "C"}) {
        const QString l = QString::fromLatin1(locale);
        QTest::newRow(qPrintable(l + QStringLiteral(": decimal comma"))) << l << "3,7" << "3.7(double)";
        QTest::newRow(qPrintable(l + QStringLiteral(": decimal point"))) << l << " 3.7 " << "3.7(double)";
        QTest::newRow(qPrintable(l + QStringLiteral(": as the table shows it"))) << l << "2,5000" << "2.5(double)";
        QTest::newRow(qPrintable(l + QStringLiteral(": exponent"))) << l << "1,5e3" << "1500(double)";
        QTest::newRow(qPrintable(l + QStringLiteral(": both separators"))) << l << "1.234,5" << "1.234,5(QString)";
        QTest::newRow(qPrintable(l + QStringLiteral(": thousands groups"))) << l << "1,234,567" << "1,234,567(QString)";
        QTest::newRow(qPrintable(l + QStringLiteral(": garbage"))) << l << "3,7 m" << "3,7 m(QString)";
    }
}

void TstAttributeEditorApply::typedNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    TstApplyModel m;
    AttributeEditorRows rows(m.dm.get(), m.groups.mid(1, 1), QStringList(), QSet<QString>());
    // depth holds the number 12; x is a number with a number semantic.
    rows.editRows({rows.findRow(QStringLiteral("depth"))}, tstEdit(QString(), typed));
    rows.editRows({rows.findRow(QStringLiteral("x"))}, tstEdit(QString(), typed));
    PdmuUndoManager manager;
    auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades"));
    rows.apply(parent);
    manager.pushCommand(parent);
    QLocale::setDefault(before);
    for (const char *name : {"depth", "x"}) {
        const PdmSharedAttribute a = m.groups.at(1)->attribute(QString::fromLatin1(name));
        QVERIFY(a);
        QCOMPARE(QStringLiteral("%1(%2)").arg(a->value().toString(), QString::fromLatin1(a->value().typeName())), stored);
    }
    // The semantic's type check reads typed numbers the same way.
    QCOMPARE(AttributeEditorRows::typedValueFits(PdmSemantic::Number, typed), stored.endsWith(QLatin1String("(double)")));
}

QTEST_MAIN(TstAttributeEditorApply)
#include "tst_attributeEditorApply.moc"
