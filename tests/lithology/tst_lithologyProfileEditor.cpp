// The lithology profile editor without widgets: the creation, lithology change, top/base and
// removal cases one by one, and 10,000 seeded action sequences against a plain reference model
// (the profile stays sorted, without overlaps or empty intervals, equal to the model, and
// every undo gives back the profile bit for bit).
#include "lithologyProfileEditor.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstring>
#include <limits>
#include <memory>

namespace {

// Depths are compared exactly. That works because the tests use whole numbers, which a double
// holds without rounding, and edits copy them without arithmetic.
struct TstInterval
{
    double top;
    double base;
    int lithology;
    bool operator==(const TstInterval &o) const { return top == o.top && base == o.base && lithology == o.lithology; }
};
using TstProfile = QVector<TstInterval>;

// The same edits on a plain list, written for clarity rather than speed.
struct TstModel
{
    // Kept sorted by depth, without overlaps or empty rows, and with no two touching rows of one
    // lithology. The methods below rely on this and keep it so.
    TstProfile rows;

    // Puts t to b in place of whatever lies there. It puts the ends in order, refuses what would
    // change nothing, cuts the rows underneath, inserts the new one and joins it to touching rows
    // of its lithology. False means the rows are unchanged.
    bool create(double t, double b, int l)
    {
        if (t > b)
            std::swap(t, b);
        if (t == b)
            return false;
        // Looking at one row at a time is enough: touching rows of one lithology are already
        // joined, so a stretch they cover is covered by a single row.
        for (const TstInterval &r : rows) {
            if (r.top <= t && b <= r.base && r.lithology == l)
                return false;
        }
        TstProfile out;
        for (const TstInterval &r : rows) {
            // A row that just touches the new interval counts as outside it and stays whole.
            if (r.base <= t || r.top >= b) {
                out << r;
                continue;
            }
            // What sticks out above and below is kept. Laying 32-35:3 over 30-40:2 leaves 30-32:2
            // and 35-40:2, while a row wholly covered leaves nothing.
            if (r.top < t)
                out << TstInterval{r.top, t, r.lithology};
            if (r.base > b)
                out << TstInterval{b, r.base, r.lithology};
        }
        // Finds the place that keeps the list sorted by skipping the rows that end at or above t.
        // With 10-20, 30-32 and 35-40 and t = 32, p becomes 2.
        int p = 0;
        while (p < out.size() && out.at(p).base <= t)
            ++p;
        out.insert(p, TstInterval{t, b, l});
        // The next row is joined first, while p still points at the new one. For 20-30:1 between
        // 10-20:1 and 30-40:1 this gives 20-40, and the step below then makes 10-40 in the row of
        // the previous interval.
        if (p + 1 < out.size() && out.at(p + 1).top == b && out.at(p + 1).lithology == l) {
            out[p].base = out.at(p + 1).base;
            out.remove(p + 1);
        }
        if (p > 0 && out.at(p - 1).base == t && out.at(p - 1).lithology == l) {
            out[p - 1].base = out.at(p).base;
            out.remove(p);
        }
        rows = out;
        return true;
    }
    // Gives the row another lithology and joins it to touching neighbours that now match. In
    // 0-10:1 10-20:2 20-30:1, changing row 1 to 1 first stretches it to 30, then row 0 takes it
    // over and 0-30:1 is left. The row's own lithology changes nothing and returns false.
    bool change(int row, int l)
    {
        if (rows.at(row).lithology == l)
            return false;
        rows[row].lithology = l;
        if (row + 1 < rows.size() && rows.at(row + 1).top == rows.at(row).base && rows.at(row + 1).lithology == l) {
            rows[row].base = rows.at(row + 1).base;
            rows.remove(row + 1);
        }
        if (row > 0 && rows.at(row - 1).base == rows.at(row).top && rows.at(row - 1).lithology == l) {
            rows[row - 1].base = rows.at(row).base;
            rows.remove(row);
        }
        return true;
    }
    // Moves the ends of a row. Reversed depths are swapped, and both an unchanged pair and zero
    // thickness are refused before anything is touched.
    bool apply(int row, double t, double b)
    {
        if (t > b)
            std::swap(t, b);
        // A copy and not a reference, since the row is removed before its lithology is used again.
        const TstInterval cur = rows.at(row);
        if ((cur.top == t && cur.base == b) || t == b)
            return false;
        // Cutting back one end while the other stays can't reach a neighbour, so the row is edited
        // in place.
        if ((cur.top == t && b < cur.base) || (cur.base == b && cur.top < t)) {
            rows[row].top = t;
            rows[row].base = b;
            return true;
        }
        // The row is taken out first so that its old extent leaves no remainder: 10-20 moved to
        // 15-25 must not keep 10-15. The result of create is not needed. If the new place lies
        // inside another row of the same lithology create adds nothing, but the removal was
        // already a change.
        rows.remove(row);
        create(t, b, cur.lithology);
        return true;
    }
};

} // namespace

// The group, curve and editor are new for each test, but the undo stack belongs to a single shared
// instance and is not cleared here. Tests therefore compare its count with an earlier one, not
// with a fixed number.
class TstLithologyProfileEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void creation_data();
    void creation();
    void lithologyChange_data();
    void lithologyChange();
    void topAndBase_data();
    void topAndBase();
    void removal();
    void codesThatNameNoLithology_data();
    void codesThatNameNoLithology();
    void seededSequences();

private:
    TstProfile profile() const;
    QByteArray bits() const;
    void build(const TstProfile &rows);
    QString text(const TstProfile &rows) const;

    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedCurveGroup m_group;
    PdmSharedNumericCurve m_curve;
    std::unique_ptr<LithologyProfileEditor> m_editor;
};

void TstLithologyProfileEditor::init()
{
    // Builds an empty profile: a group with an interval index for the tops and bases, and one
    // numeric curve for the lithology codes, with an editor over both.
    m_dm.reset(new PdmDataManager());
    m_group = m_dm->createShared(new PdmCurveGroup(QStringLiteral("Litologia")));
    auto *index = new PdmIntervalIndex(QStringLiteral("DEPT"), m_dm.get());
    const PdmSharedIndex shared = m_dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    m_group->setIndex(shared, m_group);
    // The raw pointer is used for the calls on the numeric type. The shared pointer made from it
    // owns the curve and keeps it alive.
    auto *curve = new PdmNumericCurve(QStringLiteral("LITO"), m_dm.get());
    const PdmSharedCurve sharedCurve = m_dm->createShared<PdmCurve>(curve);
    sharedCurve->loadData(nullptr);
    // The same number is used as a code in codesThatNameNoLithology, where it must read as no
    // lithology.
    curve->setNaValue(true, -999.25);
    m_group->addCurve(sharedCurve, m_group);
    // objectCast shares ownership with sharedCurve, so the member and the group hold the same
    // curve.
    m_curve = sharedCurve.objectCast<PdmNumericCurve>();
    m_editor.reset(new LithologyProfileEditor(m_group, m_curve));
    QVERIFY(m_editor->isValid());
}

void TstLithologyProfileEditor::cleanup()
{
    // Released in the reverse order of creation: the editor first, as it works on the group and
    // curve, and last the data manager, whose pointer was given to the index and the curve.
    m_editor.reset();
    m_curve.reset();
    m_group.reset();
    m_dm.reset();
}

TstProfile TstLithologyProfileEditor::profile() const
{
    TstProfile out;
    for (int r = 0; r < m_editor->rowCount(); ++r)
        out << TstInterval{m_editor->top(r), m_editor->base(r), m_editor->lithology(r)};
    return out;
}

// Takes the raw bytes of the stored depths and codes with their valid marks. Comparing bytes is
// stricter than ==: it tells 0.0 from -0.0 and finds a NaN equal to itself, so an undo must
// restore the exact stored values.
QByteArray TstLithologyProfileEditor::bits() const
{
    QByteArray out;
    auto put = [&out](double v) { out.append(reinterpret_cast<const char *>(&v), sizeof v); };
    // The plain pointer outlives the temporary shared one because the group still holds the index.
    auto *index = m_group->index().objectCast<PdmIntervalIndex>().data();
    for (int r = 0; r < index->numValues(); ++r) {
        put(index->topVector()->value(r));
        put(index->baseVector()->value(r));
        out.append(index->topVector()->isValid(r) ? '1' : '0');
    }
    // The curve is read over its own length, not that of the index, so values left behind after an
    // undo would show up.
    for (int r = 0; r < m_curve->size(); ++r) {
        put(m_curve->value(r));
        out.append(m_curve->isValid(r) ? '1' : '0');
    }
    return out;
}

// Goes through createInterval, so each row adds an undo entry. The rows must be sorted and must
// not join one another, or the profile read back would differ from the list.
void TstLithologyProfileEditor::build(const TstProfile &rows)
{
    for (const TstInterval &r : rows)
        QVERIFY(m_editor->createInterval(r.top, r.base, r.lithology) >= 0);
    QCOMPARE(profile(), rows);
}

// Writes a profile as in the data tables, for instance "10-20:1 30-40:2". Whole depths come out
// without decimals.
QString TstLithologyProfileEditor::text(const TstProfile &rows) const
{
    QStringList parts;
    for (const TstInterval &r : rows)
        parts << QStringLiteral("%1-%2:%3").arg(r.top).arg(r.base).arg(r.lithology);
    return parts.join(QLatin1Char(' '));
}

void TstLithologyProfileEditor::creation_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("lithology");
    QTest::addColumn<QString>("after");
    // The row createInterval must return, or -1 when nothing changes. The value -2 marks the case
    // the test handles apart.
    QTest::addColumn<int>("row");
    // Start: 10-20:1 30-40:2
    QTest::newRow("bottom first") << 60.0 << 50.0 << 3 << "10-20:1 30-40:2 50-60:3" << 2;
    QTest::newRow("above all") << 0.0 << 5.0 << 3 << "0-5:3 10-20:1 30-40:2" << 0;
    QTest::newRow("exactly over another") << 30.0 << 40.0 << 3 << "10-20:1 30-40:3" << 1;
    // The upper remainder 30-32 comes before the new interval, which is why it is row 2 and not 1.
    QTest::newRow("inside another splits it") << 32.0 << 35.0 << 3 << "10-20:1 30-32:2 32-35:3 35-40:2" << 2;
    QTest::newRow("inside its own lithology") << 12.0 << 15.0 << 1 << "10-20:1 30-40:2" << -1;
    // The new interval is taken into 10-20:1, and the row returned is that of the joined interval,
    // 0.
    QTest::newRow("touching the previous of its lithology") << 20.0 << 25.0 << 1 << "10-25:1 30-40:2" << 0;
    // It touches both neighbours, but 10-20 has lithology 1 and stays. Only 30-40:2 is joined,
    // giving 20-40:2 in row 1.
    QTest::newRow("joins both neighbours") << 20.0 << 30.0 << 2 << "10-20:1 20-40:2" << 1;
    QTest::newRow("between equal neighbours") << 20.0 << 30.0 << 1 << "10-20:1 20-30:1 30-40:2" << -2;
    QTest::newRow("overlapping two trims both") << 15.0 << 35.0 << 3 << "10-15:1 15-35:3 35-40:2" << 1;
    QTest::newRow("no thickness") << 15.0 << 15.0 << 3 << "10-20:1 30-40:2" << -1;
}

void TstLithologyProfileEditor::creation()
{
    QFETCH(double, top);
    QFETCH(double, base);
    QFETCH(int, lithology);
    QFETCH(QString, after);
    QFETCH(int, row);
    build({{10, 20, 1}, {30, 40, 2}});
    // This case has its expected row and text written here and does not read the after column.
    if (row == -2) {
        // 20-30:1 joins 10-20:1 and stops at 30-40:2.
        QCOMPARE(m_editor->createInterval(top, base, lithology), 0);
        QCOMPARE(text(profile()), QStringLiteral("10-30:1 30-40:2"));
        return;
    }
    const QByteArray before = bits();
    // Counted after build, whose own intervals have already added entries.
    const int entries = PdmuUndoManager::instance()->undoStack()->count();
    QCOMPARE(m_editor->createInterval(top, base, lithology), row);
    QCOMPARE(text(profile()), after);
    // A change is one entry however many intervals it cuts or joins, and a refused call adds none.
    // That is why the single undo below is enough.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), entries + (row >= 0 ? 1 : 0));
    if (row >= 0) {
        PdmuUndoManager::instance()->undoStack()->undo();
        QCOMPARE(bits(), before);
    }
}

void TstLithologyProfileEditor::lithologyChange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("lithology");
    QTest::addColumn<QString>("after");
    // Start: 0-10:1 10-20:2 20-30:1 35-40:3
    QTest::newRow("merges with both") << 1 << 1 << "0-30:1 35-40:3";
    // Row 0 becomes lithology 2 and joins 10-20:2 below it. Row 2 keeps its lithology and stays
    // apart.
    QTest::newRow("merges with the next") << 0 << 2 << "0-20:2 20-30:1 35-40:3";
    // 20-30 and 35-40 end up with the same lithology but 5 apart, so they are not joined.
    QTest::newRow("a gap is no touch") << 2 << 3 << "0-10:1 10-20:2 20-30:3 35-40:3";
    QTest::newRow("its own lithology") << 1 << 2 << "0-10:1 10-20:2 20-30:1 35-40:3";
}

void TstLithologyProfileEditor::lithologyChange()
{
    QFETCH(int, row);
    QFETCH(int, lithology);
    QFETCH(QString, after);
    build({{0, 10, 1}, {10, 20, 2}, {20, 30, 1}, {35, 40, 3}});
    const QByteArray before = bits();
    const int changed = m_editor->changeLithology(row, lithology);
    QCOMPARE(text(profile()), after);
    // A negative result means nothing was changed and no entry was added. An undo would then take
    // back the last interval of build instead.
    if (changed >= 0) {
        PdmuUndoManager::instance()->undoStack()->undo();
        QCOMPARE(bits(), before);
    }
}

void TstLithologyProfileEditor::topAndBase_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("after");
    // Start: 0-10:1 10-20:2 30-40:3, editing row 1.
    QTest::newRow("shrinking at both ends") << 12.0 << 18.0 << "0-10:1 12-18:2 30-40:3";
    QTest::newRow("shrinking from below") << 10.0 << 15.0 << "0-10:1 10-15:2 30-40:3";
    // The same interval as the case above with its ends swapped, so the result must be the same.
    QTest::newRow("reversed") << 15.0 << 10.0 << "0-10:1 10-15:2 30-40:3";
    // The part 10-15 of the old place is left empty, not kept as a remainder.
    QTest::newRow("moved partly over its old place") << 15.0 << 25.0 << "0-10:1 15-25:2 30-40:3";
    // The moved interval wins over the one it lands on: 30-40:3 loses its first five units and
    // starts at 35.
    QTest::newRow("moved onto another") << 25.0 << 35.0 << "0-10:1 25-35:2 35-40:3";
}

void TstLithologyProfileEditor::topAndBase()
{
    QFETCH(double, top);
    QFETCH(double, base);
    QFETCH(QString, after);
    build({{0, 10, 1}, {10, 20, 2}, {30, 40, 3}});
    const QByteArray before = bits();
    QVERIFY(m_editor->applyTopBase(1, top, base) >= 0);
    QCOMPARE(text(profile()), after);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(bits(), before);
}

void TstLithologyProfileEditor::removal()
{
    build({{0, 10, 1}, {10, 20, 2}, {20, 30, 1}});
    QVERIFY(m_editor->removeInterval(1));
    // The intervals around the removed one share a lithology, but the gap 10-20 stays open and
    // they are not joined.
    QCOMPARE(text(profile()), QStringLiteral("0-10:1 20-30:1"));
    // Two rows are left, so row 5 does not exist and must be refused.
    QVERIFY(!m_editor->removeInterval(5));
}

void TstLithologyProfileEditor::codesThatNameNoLithology_data()
{
    QTest::addColumn<double>("code");
    QTest::addColumn<int>("lithology");
    // A fraction is cut off, not rounded: 12.7 reads as 12.
    QTest::newRow("a lithology") << 12.7 << 12;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << -1;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << -1;
    // 1e12 does not fit a 32-bit int, and converting such a double is undefined in C++, so the
    // range must be checked before the cast.
    QTest::newRow("beyond an int") << 1e12 << -1;
    QTest::newRow("the curve's no-value") << -999.25 << -1;
}

// Codes that name no lithology are read as none, never cast blindly.
void TstLithologyProfileEditor::codesThatNameNoLithology()
{
    QFETCH(double, code);
    QFETCH(int, lithology);
    build({{0, 10, 1}});
    // Written straight into the curve, because the editor takes its lithology as an int and could
    // not store such a code.
    m_curve->replace(0, code);
    QCOMPARE(m_editor->lithology(0), lithology);
    // Such an interval takes a lithology like any other.
    QCOMPARE(m_editor->changeLithology(0, 2) >= 0, lithology != 2);
}

void TstLithologyProfileEditor::seededSequences()
{
    // The fixed seed gives the same sequences on each run, so a failure can be repeated from the
    // sequence number in its message.
    QRandomGenerator random(20261219);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    int actions = 0, changes = 0;
    for (int sequence = 0; sequence < 10000; ++sequence) {
        TstModel model;
        // Empty at this point: the profile starts empty, and the check at the end of the loop
        // demands that the undos have emptied it again.
        model.rows = profile();
        QList<QByteArray> states;
        const int length = 1 + int(random.bounded(8));
        for (int step = 0; step < length; ++step) {
            const QByteArray before = bits();
            // An empty profile has no row to change, move or remove, so the action can only be a
            // creation.
            const int kind = model.rows.isEmpty() ? 0 : int(random.bounded(4));
            const int row = model.rows.isEmpty() ? 0 : int(random.bounded(int(model.rows.size())));
            // Whole depths from 0 to 40, as bounded leaves out its limit. In so small a range
            // equal, reversed, touching and overlapping ends come up often.
            const double t = double(random.bounded(41)), b = double(random.bounded(41));
            // Three lithologies, 1 to 3, so that neighbours often match and have to be joined.
            const int l = 1 + int(random.bounded(3));
            bool changed = false;
            if (kind == 0) {
                // The model and the editor get the same arguments and must agree on whether
                // anything changed, as well as on the resulting profile.
                const bool expected = model.create(t, b, l);
                changed = m_editor->createInterval(t, b, l) >= 0;
                QCOMPARE(changed, expected);
            } else if (kind == 1) {
                const bool expected = model.change(row, l);
                changed = m_editor->changeLithology(row, l) >= 0;
                QCOMPARE(changed, expected);
            } else if (kind == 2) {
                const bool expected = model.apply(row, t, b);
                changed = m_editor->applyTopBase(row, t, b) >= 0;
                QCOMPARE(changed, expected);
            } else {
                // The row was drawn from the existing ones, so a removal can't be refused.
                model.rows.remove(row);
                changed = m_editor->removeInterval(row);
                QVERIFY(changed);
            }
            ++actions;
            const TstProfile now = profile();
            // The message is written only for a failure: formatting it took a tenth of the run.
            const auto failure = [&]() {
                const QString action = kind == 0   ? QStringLiteral("create %1 %2 %3").arg(t).arg(b).arg(l)
                                       : kind == 1 ? QStringLiteral("change %1 %2").arg(row).arg(l)
                                       : kind == 2 ? QStringLiteral("apply %1 %2 %3").arg(row).arg(t).arg(b)
                                                   : QStringLiteral("remove %1").arg(row);
                return QStringLiteral("sequence %1, %2: %3 against %4")
                    .arg(sequence)
                    .arg(action, text(now), text(model.rows))
                    .toLocal8Bit();
            };
            // QVERIFY2 may evaluate its message even when the check holds, so the condition is
            // repeated to keep the formatting for failures.
            QVERIFY2(now == model.rows, now == model.rows ? "" : failure().constData());
            // Checked apart from the model, so that an error made by both alike would still be
            // found. Touching intervals are allowed, hence <= between a base and the next top.
            for (int r = 0; r < now.size(); ++r) {
                QVERIFY(now.at(r).top < now.at(r).base);
                QVERIFY(r == 0 || now.at(r - 1).base <= now.at(r).top);
            }
            // A refused action adds no undo entry, so its state is left out. The saved states and
            // the entries of this sequence then match one to one.
            if (changed) {
                ++changes;
                states << before;
            }
        }
        // Every action undone, last first, gives back the profile before it, bit for bit.
        while (!states.isEmpty()) {
            stack->undo();
            QCOMPARE(bits(), states.takeLast());
        }
        // With all changes undone nothing may be left, or the next sequence would start from
        // leftovers.
        QVERIFY(profile().isEmpty());
    }
    qInfo("%d actions, %d changes", actions, changes);
}

QTEST_MAIN(TstLithologyProfileEditor)
#include "tst_lithologyProfileEditor.moc"
