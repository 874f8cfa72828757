/*
 * Checks that OwnedPtr deletes and hands over objects as std::unique_ptr does. Tracked objects
 * append a line to a shared QStringList from their destructors, so the tests read the number and
 * order of deletions from that list. An object given its owner's address also reports what the
 * owner held at that moment, which shows whether the pointer was replaced before or after the
 * deletion. The list must outlive the objects that write to it.
 */
#include <QString>
#include <QStringList>
#include <QTest>

#include "platformOwnedPtr.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Records its deletion, and what its owner held while it was being deleted.
struct Tracked
{
    Tracked(QString name, QStringList *log, OwnedPtr<Tracked> *owner = nullptr)
        : name(std::move(name)), log(log), owner(owner)
    {
    }
    virtual ~Tracked()
    {
        // When the owner still points to this very object, reading its name is valid: members are
        // destroyed only after the destructor's body has run.
        const QString held = owner && owner->get() ? owner->get()->name : QStringLiteral("none");
        log->append(name + QStringLiteral(" deleted, owner holds ") + held);
    }
    QString name;
    QStringList *log;
    OwnedPtr<Tracked> *owner;
};

struct Derived : Tracked
{
    using Tracked::Tracked;
    ~Derived() override { log->append(name + QStringLiteral(" derived part deleted")); }
};

} // namespace

class TstPlatformOwnedPtr : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each object is deleted once, when its owner lets it go, in std::unique_ptr's order: a reset
    // or an assignment stores the new object before it deletes the old one.
    void deletesAsUniquePtrDoes()
    {
        // Declared outside the block so that the deletion made by the owner's own destructor can
        // still be read afterwards.
        QStringList log;
        {
            OwnedPtr<Tracked> owner;
            QVERIFY(!owner);
            QVERIFY(owner == nullptr);
            owner.reset(new Tracked(QStringLiteral("a"), &log, &owner));
            QVERIFY(owner != nullptr);
            QCOMPARE(owner->name, QStringLiteral("a"));
            owner.reset(new Tracked(QStringLiteral("b"), &log, &owner));
            QCOMPARE(log, QStringList{QStringLiteral("a deleted, owner holds b")});
            owner = std::make_unique<Derived>(QStringLiteral("c"), &log, &owner);
            QCOMPARE(log.size(), 2);
            QCOMPARE(log.at(1), QStringLiteral("b deleted, owner holds c"));
            // The owner is emptied before the deletion, hence "none". The object adds two lines,
            // the derived one first, which needs Tracked's virtual destructor.
            owner = nullptr;
            QCOMPARE(log.mid(2), (QStringList{QStringLiteral("c derived part deleted"),
                                              QStringLiteral("c deleted, owner holds none")}));
            owner.reset(new Tracked(QStringLiteral("d"), &log, &owner));
        }
        // One line each for a, b and d, and two for c. Unlike a reset, the owner's destructor
        // leaves its pointer in place while deleting, so d still finds itself there.
        QCOMPARE(log.size(), 5);
        QCOMPARE(log.at(4), QStringLiteral("d deleted, owner holds d"));
    }

    // Moves, release, swap and the conversion from std::unique_ptr hand the object over without
    // deleting it; a vector of owners moves them as it grows.
    void handsOverWithoutDeleting()
    {
        QStringList log;
        OwnedPtr<Tracked> first(new Tracked(QStringLiteral("e"), &log));
        OwnedPtr<Tracked> second(std::move(first));
        QVERIFY(!first);
        QCOMPARE(second->name, QStringLiteral("e"));
        OwnedPtr<Tracked> third(std::make_unique<Tracked>(QStringLiteral("f"), &log));
        second.swap(third);
        QCOMPARE(second->name, QStringLiteral("f"));
        QCOMPARE((*third).name, QStringLiteral("e"));
        first = std::move(third);
        QVERIFY(!third);
        Tracked *const released = first.release();
        QVERIFY(!first);
        QCOMPARE(released->name, QStringLiteral("e"));
        std::vector<OwnedPtr<Tracked>> owners;
        for (int i = 0; i < 20; ++i)
            owners.push_back(std::make_unique<Tracked>(QString::number(i), &log));
        QVERIFY(log.isEmpty());
        // The other 19 owners each move down one place; only object 0 may be deleted by this.
        owners.erase(owners.begin());
        QCOMPARE(log, QStringList{QStringLiteral("0 deleted, owner holds none")});
        delete released;
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(1), QStringLiteral("e deleted, owner holds none"));
        owners.clear();
        second.reset();
        // Two lines from before, 19 from the cleared vector and one for f, which second has held
        // since the swap.
        QCOMPARE(log.size(), 2 + 19 + 1);
        QCOMPARE(log.at(2), QStringLiteral("1 deleted, owner holds none"));
        QCOMPARE(log.last(), QStringLiteral("f deleted, owner holds none"));
    }
};

QTEST_GUILESS_MAIN(TstPlatformOwnedPtr)
#include "tst_platformOwnedPtr.moc"
