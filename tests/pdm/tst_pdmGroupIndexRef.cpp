/*
 * Tests how a reference to one row of a curve group keeps pointing at the same line while rows
 * come and go. makeGroup builds a group whose curve values tell the original row, so a line that
 * moved can be recognised by its value. followsLine plays lists of steps against a reference on
 * row 5 and compares its row after each step, while construction and lifetime look at
 * registration, line tracking and who keeps the group alive. They share the data manager that init
 * makes anew and cleanup drops.
 */
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"

#include <QMetaMethod>
#include <QTest>

#include <memory>

namespace {

// One step on the group: add or remove count rows at row, clear the rows, or undo a removal
// as the undo command does: the rows come back and the group gets its earlier line ids again.
struct TstRowStep
{
    // Clear uses neither at nor count; its data row writes 0 for both.
    enum Kind { Add, Remove, Clear, UndoRemove } kind;
    int at;
    int count;
};

} // namespace

// addColumn and QFETCH work by metatype, so the list type of the steps column has to be known to
// Qt.
Q_DECLARE_METATYPE(TstRowStep)
Q_DECLARE_METATYPE(QList<TstRowStep>)

class tst_PdmGroupIndexRef : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void followsLine_data();
    void followsLine();
    void lifetime();

private:
    // A group with a numeric index of rows values 0..rows-1 and a numeric curve "v" holding
    // 100 + row.
    PdmSharedCurveGroup makeGroup(int rows);

    std::unique_ptr<PdmDataManager> m_dm;
};

void tst_PdmGroupIndexRef::init()
{
    // Reset before the manager is made, so that each test function and data row starts from the
    // same temporary id counter.
    PdmResetTemporaryIdCounter();
    m_dm.reset(new PdmDataManager);
}

void tst_PdmGroupIndexRef::cleanup()
{
    m_dm.reset();
}

PdmSharedCurveGroup tst_PdmGroupIndexRef::makeGroup(int rows)
{
    PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(QStringLiteral("G")));
    const PdmSharedIndex index = m_dm->createShared<PdmIndex>(
        new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    index->loadData();
    if (!group->setIndex(index, group))
        return PdmSharedCurveGroup();
    const PdmSharedCurve curve = m_dm->createShared<PdmCurve>(
        new PdmNumericCurve(QStringLiteral("v"), m_dm.get()));
    curve->loadData();
    if (!group->addCurve(curve, group))
        return PdmSharedCurveGroup();
    QVector<double> depths;
    QVector<double> values;
    for (int row = 0; row < rows; ++row) {
        depths << row;
        values << 100.0 + row;
    }
    // The shared pointers are of the base types, so the casts are needed to reach setData. Both
    // vectors are filled after they joined the group and get the same number of rows.
    qobject_cast<PdmNumericIndex *>(index.data())->setData(depths);
    qobject_cast<PdmNumericCurve *>(curve.data())->setData(values);
    return group;
}

void tst_PdmGroupIndexRef::construction()
{
    const PdmSharedCurveGroup group = makeGroup(8);
    QVERIFY(group);
    QVERIFY(!group->lineTracking());
    // Read after makeGroup, so that ids used up by the group's own objects do not matter. The
    // reference must take this id and leave the counter one lower.
    const PdmId expected = PdmTemporaryIdCounter();

    const PdmSharedGroupIndexRef ref = m_dm->createShared(new PdmGroupIndexRef(group, 5));
    QCOMPARE(ref->id(), expected);
    QVERIFY(ref->id().isTemporary());
    QCOMPARE(PdmTemporaryIdCounter(), PdmId(expected - 1));
    QCOMPARE(m_dm->typedObject<PdmGroupIndexRef>(ref->id()), ref);
    // Making the reference is what switched line tracking on; it was off before.
    QVERIFY(group->lineTracking());
    QCOMPARE(ref->group(), group);
    QCOMPARE(ref->row(), 5);
    QCOMPARE(ref->line(), group->lineId(5));

    // One private slot and no signals of its own.
    const QMetaObject &meta = PdmGroupIndexRef::staticMetaObject;
    // methodCount includes inherited methods and methodOffset is the index of the first own one,
    // so the difference counts what the class itself declares.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 1);
    const QMetaMethod slot = meta.method(meta.methodOffset());
    QCOMPARE(slot.methodSignature(), QByteArray("adjustLineReference()"));
    QCOMPARE(slot.methodType(), QMetaMethod::Slot);
    QCOMPARE(slot.access(), QMetaMethod::Private);
}

void tst_PdmGroupIndexRef::followsLine_data()
{
    // The two columns run in parallel: rows holds the expected row after each step, or -1 once the
    // followed line is gone.
    QTest::addColumn<QList<TstRowStep>>("steps");
    QTest::addColumn<QList<int>>("rows");

    using S = TstRowStep;
    QTest::newRow("rows inserted before") << QList<S>({{S::Add, 0, 2}}) << QList<int>({7});
    // Inserting at row 5 pushes the followed line down to 6, whereas inserting at 6 leaves it
    // alone.
    QTest::newRow("rows inserted at its row") << QList<S>({{S::Add, 5, 1}}) << QList<int>({6});
    QTest::newRow("rows inserted after") << QList<S>({{S::Add, 6, 3}}) << QList<int>({5});
    // Rows 1 to 3 go, so row 5 becomes 2; the row then added at the top makes it 3.
    QTest::newRow("rows removed before")
        << QList<S>({{S::Remove, 1, 3}, {S::Add, 0, 1}}) << QList<int>({2, 3});
    QTest::newRow("rows removed after") << QList<S>({{S::Remove, 6, 2}}) << QList<int>({5});
    // Rows 4 and 5 go, the followed one among them. Later insertions must not revive the
    // reference.
    QTest::newRow("its row removed, then rows inserted")
        << QList<S>({{S::Remove, 4, 2}, {S::Add, 0, 3}, {S::Add, 4, 1}})
        << QList<int>({-1, -1, -1});
    // The undo brings the old line id back: the reference stays dead.
    QTest::newRow("its row removed, then the removal undone")
        << QList<S>({{S::Remove, 4, 2}, {S::UndoRemove, 4, 2}, {S::Add, 0, 1}})
        << QList<int>({-1, -1, -1});
    QTest::newRow("rows cleared, then added") << QList<S>({{S::Clear, 0, 0}, {S::Add, 0, 8}})
                                              << QList<int>({-1, -1});
}

void tst_PdmGroupIndexRef::followsLine()
{
    QFETCH(QList<TstRowStep>, steps);
    QFETCH(QList<int>, rows);

    const PdmSharedCurveGroup group = makeGroup(8);
    QVERIFY(group);
    PdmGroupIndexRef ref(group, 5);
    // Ids of the untouched group. They serve to undo a removal, and ids.at(5) is the line the
    // reference must go on reporting even when its row is -1.
    const QVector<int> ids = group->lineIds();
    for (int i = 0; i < steps.size(); ++i) {
        const TstRowStep &step = steps.at(i);
        switch (step.kind) {
        case TstRowStep::Add:
            QVERIFY(group->addRows(step.at, step.count, -1.0, QString()));
            break;
        case TstRowStep::Remove:
            QVERIFY(group->removeRows(step.at, step.count));
            break;
        case TstRowStep::Clear:
            QVERIFY(group->clearRows());
            break;
        case TstRowStep::UndoRemove: {
            // Both calls belong to one block, so the old ids are back in place before the update
            // ends.
            PdmCurveGroupUpdateBlock block(group);
            QVERIFY(group->addRows(step.at, step.count, -1.0, QString()));
            group->setLineIds(ids);
            break;
        }
        }
        QCOMPARE(ref.row(), rows.at(i));
        QCOMPARE(ref.line(), ids.at(5));
        if (ref.row() >= 0) {
            // The row still holds the values of the line it follows.
            const auto *curve = qobject_cast<PdmNumericCurve *>(group->curve("v").data());
            // 105 is 100 + 5, the value makeGroup gave the followed row. Another number would mean
            // that the reference slid onto a different line.
            QCOMPARE(curve->dataHandle().loadedObject()->vector()->value(ref.row()), 105.0);
        }
    }
}

void tst_PdmGroupIndexRef::lifetime()
{
    PdmSharedCurveGroup group = makeGroup(3);
    const QWeakPointer<PdmCurveGroup> weak = group;
    auto *ref = new PdmGroupIndexRef(group, 1);
    // With the local pointer gone, the weak one stays non-null only if somebody else holds the
    // group strongly.
    group.reset();
    // The reference keeps its group alive.
    QVERIFY(weak);
    // Taken back before the delete, so that the group can still be examined after the reference is
    // gone.
    group = ref->group();
    delete ref;
    // Line tracking stays on once the reference is gone, and the rows keep their ids.
    QVERIFY(group->lineTracking());
    QCOMPARE(group->lineIds().size(), 3);
    QVERIFY(group->addRows(0, 1, 0.0, QString()));
    QCOMPARE(group->lineIds().size(), 4);
}

// The test runs on a QCoreApplication, without a GUI. The moc file is included at the end because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_PdmGroupIndexRef)
#include "tst_pdmGroupIndexRef.moc"
