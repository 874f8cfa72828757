// The selection lists of the multi-model report in a saved state: maps of int to bool and lists
// of int as Qt 4.8's QDataStream bytes, read back whole; absent keys give empty results and
// damaged bytes (huge or short counts, cut entries, trailing bytes) are refused: a map reads as
// empty, a list keeps what was read before the damage.
#include "displayViewerModelingReportState.h"

#include <QByteArray>
#include <QTest>

// Lets a QList<int> be used as a test data column and fetched back by type.
Q_DECLARE_METATYPE(QList<int>)

namespace {

const QString kKey = QStringLiteral("Strati:SelectedDataInfo");

// Puts raw bytes under the key the readers ask for. An empty text still creates the key, with zero
// bytes, which is a different case from a state without it.
QVariantMap dvTstStateOf(const QByteArray &hex)
{
    return {{kKey, QByteArray::fromHex(hex)}};
}

} // namespace

// The round trips show that reading undoes writing, the byte tests pin the stored form in both
// directions, and the damage tests fix what is left after a bad read and how it is flagged.
class TstDisplayViewerModelingReportState : public QObject
{
    Q_OBJECT

private slots:
    void mapRoundTrip_data();
    void mapRoundTrip();
    void listRoundTrip_data();
    void listRoundTrip();
    void mapBytes_data();
    void mapBytes();
    void readsQt4Bytes();
    void absentKey();
    void damagedMap_data();
    void damagedMap();
    void damagedList_data();
    void damagedList();
};

// The entries travel as a QVariantMap, so the int keys are written as text here and turned back
// into numbers in the test.
void TstDisplayViewerModelingReportState::mapRoundTrip_data()
{
    QTest::addColumn<QVariantMap>("entries");
    QTest::newRow("empty") << QVariantMap();
    QTest::newRow("one") << QVariantMap{{QStringLiteral("7"), true}};
    // A negative key, zero and the largest int, with both flag values. Three entries take 4 + 3 x
    // 5 = 19 bytes.
    QTest::newRow("mixed") << QVariantMap{{QStringLiteral("-3"), false}, {QStringLiteral("0"), true},
                                          {QStringLiteral("2147483647"), false}};
}

void TstDisplayViewerModelingReportState::mapRoundTrip()
{
    QFETCH(QVariantMap, entries);
    QMap<int, bool> map;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        map.insert(it.key().toInt(), it.value().toBool());
    QVariantMap state;
    dvModelingWriteIntBoolMap(state, kKey, map);
    // The state holds a plain byte array, not a map type, so it does not depend on a registered
    // map type to be read back.
    QCOMPARE(state.value(kKey).typeId(), QMetaType::QByteArray);
    // The count, then a 32-bit key and one byte per entry.
    QCOMPARE(state.value(kKey).toByteArray().size(), 4 + 5 * map.size());
    // Starts as false, so the check below passes only if the reader sets it.
    bool ok = false;
    QCOMPARE(dvModelingReadIntBoolMap(state, kKey, &ok), map);
    QVERIFY(ok);
}

void TstDisplayViewerModelingReportState::listRoundTrip_data()
{
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty") << QList<int>() << QByteArray("00000000");
    // Order and repeats are part of a list and must survive. In the bytes, -1 is ffffffff, the
    // two's complement form.
    QTest::newRow("ordered with a repeat") << QList<int>{5, -1, 5}
                                           << QByteArray("00000003" "00000005" "ffffffff" "00000005");
}

void TstDisplayViewerModelingReportState::listRoundTrip()
{
    QFETCH(QList<int>, list);
    QFETCH(QByteArray, hex);
    QVariantMap state;
    dvModelingWriteIntList(state, kKey, list);
    QCOMPARE(state.value(kKey).toByteArray().toHex(), hex);
    bool ok = false;
    QCOMPARE(dvModelingReadIntList(state, kKey, &ok), list);
    QVERIFY(ok);
}

// The count, then each pair from the highest kind down, big-endian, the flag as one byte.
void TstDisplayViewerModelingReportState::mapBytes_data()
{
    QTest::addColumn<QVariantMap>("entries");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty") << QVariantMap() << QByteArray("00000000");
    // The count 5 comes first, then kind 5 with flag 00, kind 4 with 01, and so on down to kind 1.
    QTest::newRow("five kinds") << QVariantMap{{"1", true}, {"2", false}, {"3", true}, {"4", true}, {"5", false}}
                                << QByteArray("00000005" "0000000500" "0000000401" "0000000301" "0000000200"
                                              "0000000101");
    // Keys are ordered as signed numbers: -2 is stored as fffffffe, yet it comes after 7 when
    // going from the highest down.
    QTest::newRow("negative last") << QVariantMap{{"-2", true}, {"7", false}}
                                   << QByteArray("00000002" "0000000700" "fffffffe01");
}

void TstDisplayViewerModelingReportState::mapBytes()
{
    QFETCH(QVariantMap, entries);
    QFETCH(QByteArray, hex);
    QMap<int, bool> map;
    // Inserting into a map with int keys sorts them by number. The QVariantMap has them sorted as
    // text.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        map.insert(it.key().toInt(), it.value().toBool());
    QVariantMap state;
    dvModelingWriteIntBoolMap(state, kKey, map);
    QCOMPARE(state.value(kKey).toByteArray().toHex(), hex);
}

// Qt 4 wrote a map from its last key down: the order does not matter on reading.
void TstDisplayViewerModelingReportState::readsQt4Bytes()
{
    bool ok = false;
    // Two entries: kind 3 with the flag set, then kind 1 with it clear.
    const QMap<int, bool> map =
        dvModelingReadIntBoolMap(dvTstStateOf("00000002" "00000003" "01" "00000001" "00"), kKey, &ok);
    QVERIFY(ok);
    QCOMPARE(map, (QMap<int, bool>{{1, false}, {3, true}}));
}

void TstDisplayViewerModelingReportState::absentKey()
{
    // Another key holds well-formed map bytes, so an empty result shows that the readers look at
    // their own key and nothing else.
    const QVariantMap state{{QStringLiteral("other"), QByteArray::fromHex("00000001" "00000001" "01")}};
    bool ok = false;
    QVERIFY(dvModelingReadIntBoolMap(state, kKey, &ok).isEmpty());
    // An absent key is not damage: the result is empty and the read still counts as good.
    QVERIFY(ok);
    // Reset, so that the list reader has to report success by itself.
    ok = false;
    QVERIFY(dvModelingReadIntList(state, kKey, &ok).isEmpty());
    QVERIFY(ok);
}

void TstDisplayViewerModelingReportState::damagedMap_data()
{
    QTest::addColumn<QByteArray>("hex");
    // The key exists but not even the count can be read, which is damage, unlike an absent key.
    QTest::newRow("no bytes") << QByteArray("");
    QTest::newRow("short count") << QByteArray("0000");
    // The count claims far more entries than the nine bytes hold. The reader must stop at the end
    // of the data.
    QTest::newRow("huge count") << QByteArray("ffffffff" "00000001" "01");
    QTest::newRow("count above the entries") << QByteArray("00000002" "00000001" "01");
    QTest::newRow("cut entry") << QByteArray("00000001" "000000");
    // The one entry is complete, but a byte is left over, so the whole map is refused.
    QTest::newRow("trailing bytes") << QByteArray("00000001" "00000001" "01" "ff");
}

void TstDisplayViewerModelingReportState::damagedMap()
{
    QFETCH(QByteArray, hex);
    // Starts as true, the opposite of the good cases, so the reader has to clear it.
    bool ok = true;
    QVERIFY(dvModelingReadIntBoolMap(dvTstStateOf(hex), kKey, &ok).isEmpty());
    QVERIFY(!ok);
}

void TstDisplayViewerModelingReportState::damagedList_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("no bytes") << QByteArray("") << QList<int>();
    QTest::newRow("short count") << QByteArray("0000") << QList<int>();
    // The largest positive count with a single number behind it: that number is kept and the read
    // is still flagged as damaged.
    QTest::newRow("huge count") << QByteArray("7fffffff" "00000001") << QList<int>{1};
    QTest::newRow("count above the entries") << QByteArray("00000003" "00000001" "00000002") << QList<int>{1, 2};
    QTest::newRow("cut entry") << QByteArray("00000001" "0000") << QList<int>();
    // The first number is whole and stays; the second has two of its four bytes and is dropped.
    QTest::newRow("cut second entry") << QByteArray("00000002" "00000009" "0000") << QList<int>{9};
    // The announced number is read in full, yet the surplus byte makes the result count as
    // damaged.
    QTest::newRow("trailing bytes") << QByteArray("00000001" "00000001" "00") << QList<int>{1};
}

// Unlike a map, a damaged list still hands back the numbers read so far, so a caller has to look
// at ok to tell a partial list from a whole one.
void TstDisplayViewerModelingReportState::damagedList()
{
    QFETCH(QByteArray, hex);
    QFETCH(QList<int>, kept);
    bool ok = true;
    QCOMPARE(dvModelingReadIntList(dvTstStateOf(hex), kKey, &ok), kept);
    QVERIFY(!ok);
}

QTEST_MAIN(TstDisplayViewerModelingReportState)
#include "tst_displayViewerModelingReportState.moc"
