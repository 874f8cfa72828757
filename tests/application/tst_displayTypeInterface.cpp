// The display-type base: the text form of data lists and back (names that hold the separators
// included), the check of a restored list against the project (owners loaded through a counting
// bridge, missing ids dropped, load failures reported), the event lists and the data types of a
// type's parameters, and a seeded mutation loop over the text.
#include "pdmvGraphic.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayOrgManager.h"
#include "displayOrgRegistry.h"
#include "displayTypeInterface.h"

#include "pdmCurve.h"

#include <QRandomGenerator>
#include <QTest>

// The smallest kind that can be instantiated: it fills in createInstance() and leaves the rest to
// the base class, so the base is tested without building a widget.
class TstBaseKind : public DisplayTypeInterface
{
public:
    // The name passed to the base is the one the registry lists and the one a template's class
    // field refers to. The owner may be null, which suits the tests that need no registry.
    explicit TstBaseKind(DisplayOrgManager *owner = nullptr) : DisplayTypeInterface(owner, QStringLiteral("TstBaseKind")) {}
    QWidget *createInstance(QWidget *, const QString &, const QVariantMap &, const QVariantList &,
                            const QVariantMap &) override
    {
        return nullptr;
    }
};

// Loads project-level curve groups; listed ids fail with "grupo <id> ilegível".
class TstGroupBridge : public PdmDataManagerDaoBridge<PdmCurveGroup>
{
public:
    explicit TstGroupBridge(PdmDataManager *dm) : m_dm(dm) {}
    PdmSharedCurveGroup load(const PdmCurveGroupHandle &handle) override
    {
        // Failed attempts count too, because the counter moves before the failure check. A test
        // can thus tell "asked and failed" from "not asked".
        ++loads;
        if (failing.contains(handle.id())) {
            m_error = QStringLiteral("grupo %1 ilegível").arg(handle.id().toString());
            return PdmSharedCurveGroup();
        }
        // A success wipes the previous error. An id that is in neither list yields a null group
        // with an empty error, which differs from a failed load.
        m_error.clear();
        return stash.value(handle.id());
    }
    QString lastError() const override { return m_error; }
    PdmDataManager *dataManager() const override { return m_dm; }

    // The stash shares ownership of its groups, so they stay alive while the project knows them
    // only by handle.
    QHash<PdmId, PdmSharedCurveGroup> stash;
    QSet<PdmId> failing;
    int loads = 0;

private:
    PdmDataManager *m_dm;
    QString m_error;
};

namespace {

// Wraps a bare number as an id; nothing in the project has to carry it, which is enough for the
// text tests.
QVariant tstId(quint32 value)
{
    return QVariant::fromValue(PdmId(value));
}

// Each entry with its meta type, so that an int mask and a PdmId are told apart.
QStringList tstDescribe(const QVariantList &list)
{
    QStringList out;
    for (const QVariant &value : list) {
        // Ids are written through their own toString(). The results look like "int:8" and
        // "PdmId:101", so an 8 of the wrong type does not pass as equal.
        const QString text = value.metaType() == QMetaType::fromType<PdmId>() ? value.value<PdmId>().toString()
                                                                               : value.toString();
        out << QStringLiteral("%1:%2").arg(QString::fromLatin1(value.metaType().name()), text);
    }
    return out;
}

} // namespace

// The slots cover two stages that a saved display passes through: decodeData() turns text into a
// list, and checkData() tests that list against the project, drops what is gone and strips the
// state. The fixture is rebuilt around each slot and each row, so load counters start afresh and a
// bridge told to fail affects one case only.
class TstDisplayTypeInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void encodeDecode_data();
    void encodeDecode();
    void decodeOnly_data();
    void decodeOnly();
    void decodedTypes();
    void namesWithSeparatorsSurvive_data();
    void namesWithSeparatorsSurvive();
    void references_data();
    void references();

    void checkData_data();
    void checkData();
    void checkLoadsTheNamedWellOnce();
    void failingWellReportsItsLoadError();
    void groupLookedUpUnderItsWell_data();
    void groupLookedUpUnderItsWell();
    void missingMultiModelFails();
    void markerBlockIsCompleteAtOnce();
    void twoBlocksAreCheckedEach();

    void publishedAndKnownEvents();
    void readDataTypeList_data();
    void readDataTypeList();

    void mutatedTextNeverBreaksTheReader();
    void randomListsRoundTrip();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
    // The project root holds a handle with a raw pointer to this bridge, so the bridge must go
    // after the fixture. Default member destruction would take them the other way round; cleanup()
    // sets the needed order.
    std::unique_ptr<TstGroupBridge> m_groups;
    PdmSharedCurveGroup m_projectGroup;
    PdmSharedCurve m_projectCurve;
    std::unique_ptr<TstBaseKind> m_kind;
};

void TstDisplayTypeInterface::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayTypeInterface::init()
{
    m_f = buildProjectTreeFixture(true);
    m_groups = std::make_unique<TstGroupBridge>(m_f->dm);
    // A group of the project itself, behind a bridge of its own.
    m_projectGroup = projectTreeFixtureGroup(m_f->dm, PdmSharedWell(), QStringLiteral("PROJ"), PdmIndex::NumericKind,
                                             0, 10, 1);
    projectTreeFixtureNumericCurves(m_f->dm, m_projectGroup, {QStringLiteral("P1")}, QStringLiteral("m"));
    m_projectCurve = m_projectGroup->curve(QStringLiteral("P1"));
    m_groups->stash.insert(m_projectGroup->id(), m_projectGroup);
    {
        // Listed unread, as a lazy open lists it before the components follow the project.
        const QSignalBlocker quiet(m_f->root.data());
        // The handle carries the id and the bridge, not the group, so reaching the group through
        // the project goes through TstGroupBridge::load() and is counted.
        m_f->root->addCurveGroup(PdmCurveGroupHandle(m_projectGroup->id(), m_groups.get()));
    }
    m_kind = std::make_unique<TstBaseKind>();
    m_kind->setProject(m_f->project.get());
}

void TstDisplayTypeInterface::cleanup()
{
    // The kind points at the project and is released before it. The shared curve and group are
    // dropped before the fixture that made them, and the bridge goes last because the root's
    // handle points to it.
    m_kind.reset();
    m_projectCurve.reset();
    m_projectGroup.reset();
    m_f.reset();
    m_groups.reset();
}

void TstDisplayTypeInterface::encodeDecode_data()
{
    QTest::addColumn<QVariantList>("list");
    QTest::addColumn<QString>("text");
    // A block is "SaveState;" and the state, a bar, the type and mask, a bar, and the ids joined
    // by semicolons. The semicolons within the state stay plain, because the state ends at the
    // bar.
    QTest::newRow("state, type, mask, two ids")
        << QVariantList{QStringLiteral("SaveState"), QStringLiteral("0;12;2;40"), QStringLiteral("CurveStatsGraphDisplay"), 8,
                        tstId(101), tstId(102)}
        << QStringLiteral("SaveState;0;12;2;40|CurveStatsGraphDisplay;8|101;102");
    // The closing bar is written even when no id follows.
    QTest::newRow("block without ids")
        << QVariantList{QStringLiteral("SaveState"), QStringLiteral("10;4294967295"), QStringLiteral("TreeDisplayMarker"), 65536}
        << QStringLiteral("SaveState;10;4294967295|TreeDisplayMarker;65536|");
    // Nothing separates two blocks: the last id of the first runs straight into the next word, as
    // in "12SaveState". The reader has to find the start of a block by that word, which is why
    // names containing it need care.
    QTest::newRow("two blocks back to back")
        << QVariantList{QStringLiteral("SaveState"), QStringLiteral("0;12"), QStringLiteral("MultiWellDisplay"), 1, tstId(12),
                        QStringLiteral("SaveState"), QStringLiteral("0;13;2;41"), QStringLiteral("MultiWellDisplay"), 8,
                        tstId(7), tstId(9)}
        << QStringLiteral("SaveState;0;12|MultiWellDisplay;1|12SaveState;0;13;2;41|MultiWellDisplay;8|7;9");
    // An empty state keeps its place in the list, so the type stays at index 2 and the mask at
    // index 3.
    QTest::newRow("empty state text")
        << QVariantList{QStringLiteral("SaveState"), QString(), QStringLiteral("WellDisplay"), 1, tstId(5)}
        << QStringLiteral("SaveState;|WellDisplay;1|5");
    QTest::newRow("empty list") << QVariantList() << QString();
}

void TstDisplayTypeInterface::encodeDecode()
{
    QFETCH(QVariantList, list);
    QFETCH(QString, text);
    QCOMPARE(m_kind->encodeData(list), text);
    // The descriptions are compared because they also hold the type of each entry.
    QCOMPARE(tstDescribe(m_kind->decodeData(text)), tstDescribe(list));
}

void TstDisplayTypeInterface::decodeOnly_data()
{
    // These texts are read in one direction only: the writer would not produce them in this form,
    // so encoding the result need not give the same text back.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    // Without the opening word there is no block, and the result is an empty list even though the
    // rest looks well formed.
    QTest::newRow("no SaveState") << QStringLiteral("WellDisplay;1|5") << QStringList();
    QTest::newRow("text before the first block is not read")
        << QStringLiteral("junk;9|1SaveState;0;3|WellDisplay;1|3")
        << QStringList{QStringLiteral("QString:SaveState"), QStringLiteral("QString:0;3"), QStringLiteral("QString:WellDisplay"),
                       QStringLiteral("int:1"), QStringLiteral("PdmId:3")};
    // A mask that is not a number reads as 0. The empty part before the semicolon in ";7" is kept
    // as id 0, so positions are not shifted and two ids come out.
    QTest::newRow("mask not a number, empty id parts")
        << QStringLiteral("SaveState;|T;x|;7")
        << QStringList{QStringLiteral("QString:SaveState"), QString::fromLatin1("QString:"), QStringLiteral("QString:T"),
                       QStringLiteral("int:0"), QStringLiteral("PdmId:0"), QStringLiteral("PdmId:7")};
    // 4294967296 is one more than an unsigned 32-bit value can hold and reads as 0, while
    // 4294967295 is the largest that passes. A trailing letter, a plus sign or a leading space
    // also gives 0, so the digits must stand alone.
    QTest::newRow("ids out of range or not decimal read as 0")
        << QStringLiteral("SaveState;|T;1|4294967296;12a;+3; 4;4294967295")
        << QStringList{QStringLiteral("QString:SaveState"), QString::fromLatin1("QString:"), QStringLiteral("QString:T"),
                       QStringLiteral("int:1"), QStringLiteral("PdmId:0"), QStringLiteral("PdmId:0"), QStringLiteral("PdmId:0"),
                       QStringLiteral("PdmId:0"), QStringLiteral("PdmId:4294967295")};
    // Missing parts are filled in: an empty type and mask 0. A block therefore still has its four
    // leading entries, and code that indexes them finds something there.
    QTest::newRow("cut after the state")
        << QStringLiteral("SaveState;0;3")
        << QStringList{QStringLiteral("QString:SaveState"), QStringLiteral("QString:0;3"), QString::fromLatin1("QString:"),
                       QStringLiteral("int:0")};
    QTest::newRow("SaveState alone")
        << QStringLiteral("SaveState")
        << QStringList{QStringLiteral("QString:SaveState"), QString::fromLatin1("QString:"), QString::fromLatin1("QString:"),
                       QStringLiteral("int:0")};
}

void TstDisplayTypeInterface::decodeOnly()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QCOMPARE(tstDescribe(m_kind->decodeData(text)), entries);
}

void TstDisplayTypeInterface::decodedTypes()
{
    const QVariantList list = m_kind->decodeData(QStringLiteral("SaveState;0;12|WellDisplay;8|101;102"));
    // The six entries are the word, the state, the type, the mask and two ids. Later code tells
    // the mask from an id by its type, so index 3 must be an int and indexes 4 and 5 must be ids.
    QCOMPARE(list.size(), 6);
    QCOMPARE(list.at(3).metaType(), QMetaType::fromType<int>());
    QCOMPARE(list.at(4).metaType(), QMetaType::fromType<PdmId>());
    QCOMPARE(list.at(5).value<PdmId>(), PdmId(102));
}

void TstDisplayTypeInterface::namesWithSeparatorsSurvive_data()
{
    // Names come from outside the format and may contain its separators, its opening word or text
    // that looks like an escape. Each row must come back unchanged.
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("state");
    QTest::newRow("separators in the type") << QStringLiteral("Tipo;com|barra%") << QStringLiteral("0;12");
    QTest::newRow("SaveState in the type") << QStringLiteral("XSaveState;Y") << QStringLiteral("0;1");
    QTest::newRow("bar and percent in the state") << QStringLiteral("T") << QStringLiteral("5;a|b%7C;2;3");
    QTest::newRow("SaveState in the state") << QStringLiteral("T") << QStringLiteral("5;SaveState;2;SaveState|");
    // This name already looks escaped. It has to return as "%25%3B" and not be decoded once too
    // often into "%;".
    QTest::newRow("escapes as plain text") << QStringLiteral("%25%3B") << QStringLiteral("%7C%");
}

void TstDisplayTypeInterface::namesWithSeparatorsSurvive()
{
    QFETCH(QString, typeName);
    QFETCH(QString, state);
    // The same names are used in two blocks, so a separator or opening word that leaks from the
    // first one would also disturb the second.
    const QVariantList list{QStringLiteral("SaveState"), state, typeName, 33554432, tstId(4), tstId(5),
                            QStringLiteral("SaveState"), state, typeName, 4, tstId(6)};
    const QString text = m_kind->encodeData(list);
    // Two blocks have two structural bars each, hence 4. If the bar in "Tipo;com|barra%" were
    // written plainly, the count would be 6.
    QCOMPARE(text.count(QLatin1Char('|')), 4);
    QCOMPARE(tstDescribe(m_kind->decodeData(text)), tstDescribe(list));
}

void TstDisplayTypeInterface::references_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("id") << QStringLiteral("12") << QStringLiteral("12");
    QTest::newRow("separators") << QStringLiteral("M;1|2") << QStringLiteral("M%3B1%7C2");
    // The percent sign has to be escaped before the others. "50%;" becomes "50%25;" and then
    // "50%25%3B"; in the other order the percent of "%3B" would be escaped again, giving
    // "50%253B".
    QTest::newRow("percent first") << QStringLiteral("50%;") << QStringLiteral("50%25%3B");
    // Characters other than the format's own stay as they are, so this is not general URL
    // encoding.
    QTest::newRow("accents kept") << QStringLiteral("Modelo Açu") << QStringLiteral("Modelo Açu");
}

void TstDisplayTypeInterface::references()
{
    QFETCH(QString, reference);
    QFETCH(QString, encoded);
    QCOMPARE(DisplayTypeInterface::encodeReference(reference), encoded);
    QCOMPARE(DisplayTypeInterface::decodeReference(encoded), reference);
    // statePair() escapes the reference itself, so callers pass it plain; encoding it first would
    // escape it twice.
    QCOMPARE(DisplayTypeInterface::statePair(5, reference), QStringLiteral("5;") + encoded);
}

void TstDisplayTypeInterface::checkData_data()
{
    // The column ok is the return value, changed tells whether ids were dropped, and kept lists
    // the ids that must remain. %W1 and %RUN1 are placeholders, since the real ids are not fixed
    // in the row.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<quint32>>("ids");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<quint32>>("kept");
    const quint32 gone = 4000000000u;
    // When no id survives, the check fails, and it still reports the list as changed.
    QTest::newRow("all ids name deleted curves") << QStringLiteral("0;%W1") << QList<quint32>{gone, gone + 1} << false
                                                 << true << QList<quint32>();
    QTest::newRow("one id left") << QStringLiteral("0;%W1") << QList<quint32>{gone, 1} << true << true
                                 << QList<quint32>{1};
    QTest::newRow("all ids known") << QStringLiteral("0;%W1;2;%RUN1") << QList<quint32>{1, 2} << true << false
                                   << QList<quint32>{1, 2};
    // A well that is no longer in the project does not fail the check. The ids are still looked up
    // one by one, so the known curve stays and the unknown one is dropped.
    QTest::newRow("missing well still checks the ids") << QStringLiteral("0;4000000099;2;40") << QList<quint32>{1, gone}
                                                       << true << true << QList<quint32>{1};
    QTest::newRow("lone type part") << QStringLiteral("0") << QList<quint32>{1} << true << false << QList<quint32>{1};
    // The last 2 has no partner and is ignored; the complete pair before it still counts.
    QTest::newRow("odd parts after a pair") << QStringLiteral("0;%W1;2") << QList<quint32>{1} << true << false
                                            << QList<quint32>{1};
    QTest::newRow("empty text") << QString() << QList<quint32>{1} << true << false << QList<quint32>{1};
    // Keys that are not numbers, a key such as 9 and empty parts are all passed over without
    // failing the check or marking a change.
    QTest::newRow("junk pairs are carried") << QStringLiteral("x;y;9;%W1;;") << QList<quint32>{1} << true << false
                                            << QList<quint32>{1};
}

void TstDisplayTypeInterface::checkData()
{
    QFETCH(QString, state);
    QFETCH(QList<quint32>, ids);
    QFETCH(bool, ok);
    QFETCH(bool, changed);
    QFETCH(QList<quint32>, kept);
    // 1 and 2 stand for the GR and DT curves of W1.
    const QHash<quint32, PdmId> real{{1, m_f->run1->curve(QStringLiteral("GR"))->id()},
                                     {2, m_f->deep->curve(QStringLiteral("DT"))->id()}};
    state.replace(QStringLiteral("%W1"), m_f->w1->id().toString()).replace(QStringLiteral("%RUN1"), m_f->run1->id().toString());
    QVariantList list{QStringLiteral("SaveState"), state, QStringLiteral("WellDisplay"), 8};
    // Ids found in the map are swapped for real curve ids; others, such as 4000000000, pass
    // through as they are and match nothing.
    for (const quint32 id : ids)
        list << QVariant::fromValue(real.value(id, PdmId(id)));
    // The expected list starts at the type: a successful check removes the opening word and the
    // state text along with the missing ids.
    QVariantList expected{QStringLiteral("WellDisplay"), 8};
    for (const quint32 id : kept)
        expected << QVariant::fromValue(real.value(id, PdmId(id)));
    // Both outputs start with the wrong value, so the comparisons pass only if checkData() writes
    // them in every outcome, including a refusal.
    bool wasChanged = !changed;
    QString message = QStringLiteral("old");
    QCOMPARE(m_kind->checkData(list, &wasChanged, &message), ok);
    QCOMPARE(wasChanged, changed);
    // Dropped ids are no load error, so the message stays empty even in the row that fails.
    QVERIFY(message.isEmpty());
    // After a refusal the content of the list is not promised, so it is compared only on success.
    if (ok)
        QCOMPARE(tstDescribe(list), tstDescribe(expected));
}

void TstDisplayTypeInterface::checkLoadsTheNamedWellOnce()
{
    // The count must be zero here, otherwise the totals below would include loads made while the
    // fixture was built.
    QCOMPARE(m_f->bridge->loads, 0);
    // The well appears twice, once in the state and once as an id. One load has to serve both
    // lookups.
    QVariantList list{QStringLiteral("SaveState"), DisplayTypeInterface::statePair(0, m_f->w2->id().toString()),
                      QStringLiteral("WellDisplay"), 1, QVariant::fromValue(m_f->w2->id())};
    bool changed = true;
    QString message;
    QVERIFY(m_kind->checkData(list, &changed, &message));
    QVERIFY(!changed);
    // The total of 1 together with the count for w2 shows that no other well was read; a check
    // that walked through all wells would fail here.
    QCOMPARE(m_f->bridge->loads, 1);
    QCOMPARE(m_f->bridge->loadsById.value(m_f->w2->id()), 1);
    QCOMPARE(m_f->bridge->loadsById.value(m_f->w1->id()), 0);
}

void TstDisplayTypeInterface::failingWellReportsItsLoadError()
{
    // A well that is listed but cannot be read is a different case from a missing one: the check
    // fails and passes on the bridge's error text, where a missing well is tolerated.
    m_f->bridge->failing.insert(m_f->w1->id());
    QVariantList list{QStringLiteral("SaveState"), QStringLiteral("0;%1;2;%2").arg(m_f->w1->id().toString(), m_f->run1->id().toString()),
                      QStringLiteral("WellDisplay"), 8, QVariant::fromValue(m_f->run1->curve(QStringLiteral("GR"))->id())};
    bool changed = false;
    QString message;
    QVERIFY(!m_kind->checkData(list, &changed, &message));
    QCOMPARE(message, QStringLiteral("falha ao ler %1").arg(m_f->w1->id().toString()));
}

void TstDisplayTypeInterface::groupLookedUpUnderItsWell_data()
{
    QTest::addColumn<bool>("underWell");
    QTest::addColumn<bool>("ok");
    // The project group's bridge fails: only a lookup among the project's groups reaches it.
    QTest::newRow("2;g alone: the project's groups") << false << false;
    QTest::newRow("0;w;2;g: the well's groups") << true << true;
}

void TstDisplayTypeInterface::groupLookedUpUnderItsWell()
{
    QFETCH(bool, underWell);
    QFETCH(bool, ok);
    // The failure is set for both rows but shows only if the bridge is asked, which makes it a
    // probe for where the lookup goes.
    m_groups->failing.insert(m_projectGroup->id());
    QString state = DisplayTypeInterface::statePair(2, m_projectGroup->id().toString());
    // The well pair has to come first: "2;g" becomes "0;w;2;g", and the group is then searched
    // under that well.
    if (underWell)
        state.prepend(DisplayTypeInterface::statePair(0, m_f->w1->id().toString()) + QLatin1Char(';'));
    QVariantList list{QStringLiteral("SaveState"), state, QStringLiteral("TableDisplay"), 8,
                      QVariant::fromValue(m_projectCurve->id())};
    bool changed = false;
    QString message;
    // Only the difference is compared, so loads made before the check do not matter.
    const int before = m_groups->loads;
    QCOMPARE(m_kind->checkData(list, &changed, &message), ok);
    // Under the well the group is not found, the bridge is not asked, and the check still succeeds
    // because the curve id itself is known. Without the well the project's own group is loaded
    // once and its error is reported.
    QCOMPARE(m_groups->loads - before, underWell ? 0 : 1);
    QCOMPARE(message, ok ? QString() : QStringLiteral("grupo %1 ilegível").arg(m_projectGroup->id().toString()));
}

void TstDisplayTypeInterface::missingMultiModelFails()
{
    // Key 5 names a model by text instead of by id. The listed group id exists, so the refusal
    // comes from the missing "M" and not from a lost id.
    QVariantList list{QStringLiteral("SaveState"), QStringLiteral("5;M;2;40"), QStringLiteral("MultiModelReportDisplay"),
                      33554432, QVariant::fromValue(m_f->run1->id())};
    bool changed = false;
    QString message = QStringLiteral("old");
    QVERIFY(!m_kind->checkData(list, &changed, &message));
    // The refusal carries no text, and the old message must be gone so that it is not shown for
    // this failure.
    QVERIFY(message.isEmpty());
}

void TstDisplayTypeInterface::markerBlockIsCompleteAtOnce()
{
    // A block that never had ids differs from one whose ids were all dropped: four entries are
    // complete, and the check accepts them without a change.
    QVariantList list = m_kind->decodeData(QStringLiteral("SaveState;10;4294967295|TreeDisplayMarker;65536|"));
    QCOMPARE(list.size(), 4);
    bool changed = true;
    QString message;
    QVERIFY(m_kind->checkData(list, &changed, &message));
    QVERIFY(!changed);
    QCOMPARE(tstDescribe(list), tstDescribe(QVariantList{QStringLiteral("TreeDisplayMarker"), 65536}));
}

void TstDisplayTypeInterface::twoBlocksAreCheckedEach()
{
    const PdmId gr = m_f->run1->curve(QStringLiteral("GR"))->id();
    const PdmId w2gr = m_f->w2run1->curve(QStringLiteral("GR"))->id();
    // The unknown id sits in the first block only. It must vanish from there without shifting the
    // second block, and one loss is enough to mark the whole list as changed.
    QVariantList list{QStringLiteral("SaveState"), DisplayTypeInterface::statePair(0, m_f->w1->id().toString()),
                      QStringLiteral("MultiWellDisplay"), 8, QVariant::fromValue(gr), tstId(4000000000u),
                      QStringLiteral("SaveState"), DisplayTypeInterface::statePair(0, m_f->w2->id().toString()),
                      QStringLiteral("MultiWellDisplay"), 8, QVariant::fromValue(w2gr)};
    bool changed = false;
    QString message;
    QVERIFY(m_kind->checkData(list, &changed, &message));
    QVERIFY(changed);
    QCOMPARE(tstDescribe(list), tstDescribe(QVariantList{QStringLiteral("MultiWellDisplay"), 8, QVariant::fromValue(gr),
                                                         QStringLiteral("MultiWellDisplay"), 8, QVariant::fromValue(w2gr)}));
    // Each block names its own well, so two wells give two loads.
    QCOMPARE(m_f->bridge->loads, 2);
}

void TstDisplayTypeInterface::publishedAndKnownEvents()
{
    DisplayOrgManager manager;
    // Constructing the kind with an owner is what registers its class; no separate call is made.
    // It is declared after the manager and so is destroyed before it.
    TstBaseKind kind(&manager);
    QCOMPARE(manager.registry()->registeredTypeClasses().contains(QStringLiteral("TstBaseKind")), true);
    QString error;
    // The template ties type 'E' to the registered class. The event queries below are made by type
    // name and read that type's parameters.
    QVERIFY2(manager.registry()->loadTemplateText(
                 "displayTypeList = { { type = 'E', class = 'TstBaseKind', shortTitle = 's', title = 't',"
                 " description = 'd', image = 'i', parameters = { publishedEvents = 'A;;B;', knownEvents = ';C' } } }\n"
                 "templateList = { }",
                 QStringLiteral("events"), &error),
             qPrintable(error));
    // Empty parts are skipped, so "A;;B;" gives two names and ";C" gives one.
    QCOMPARE(kind.publishedEvents(QStringLiteral("E")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    QCOMPARE(kind.knownEvents(QStringLiteral("E")), QStringList{QStringLiteral("C")});
    // A type the registry does not know yields an empty list and not an error.
    QCOMPARE(kind.publishedEvents(QStringLiteral("Desconhecido")), QStringList());
}

void TstDisplayTypeInterface::readDataTypeList_data()
{
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QStringList>("types");
    // The keys are read in sequence from dataType1 and the reading ends at the first gap, so
    // dataType3 is not reached here. The next row shows that an empty value ends it in the same
    // way.
    QTest::newRow("keys 1 and 3") << QVariantMap{{QStringLiteral("dataType1"), QStringLiteral("well")},
                                                 {QStringLiteral("dataType3"), QStringLiteral("curve")}}
                                  << QStringList{QStringLiteral("well")};
    QTest::newRow("empty second") << QVariantMap{{QStringLiteral("dataType1"), QStringLiteral("well")},
                                                 {QStringLiteral("dataType2"), QString()},
                                                 {QStringLiteral("dataType3"), QStringLiteral("curve")}}
                                  << QStringList{QStringLiteral("well")};
    QTest::newRow("three") << QVariantMap{{QStringLiteral("dataType1"), QStringLiteral("well")},
                                          {QStringLiteral("dataType2"), QStringLiteral("(curvegroup+)w")},
                                          {QStringLiteral("dataType3"), QStringLiteral("(curve+)w")}}
                           << QStringList{QStringLiteral("well"), QStringLiteral("(curvegroup+)w"), QStringLiteral("(curve+)w")};
    QTest::newRow("none") << QVariantMap() << QStringList();
}

void TstDisplayTypeInterface::readDataTypeList()
{
    QFETCH(QVariantMap, parameters);
    QFETCH(QStringList, types);
    QCOMPARE(DisplayTypeInterface::readDataTypeList(parameters), types);
}

void TstDisplayTypeInterface::mutatedTextNeverBreaksTheReader()
{
    // Reading is total: any text decodes; a decoded list writes back to a text that reads back
    // the same; the check of any decoded list stays inside it.
    const QStringList seeds{QStringLiteral("SaveState;0;12;2;40|CurveStatsGraphDisplay;8|101;102"),
                            QStringLiteral("SaveState;10;4294967295|TreeDisplayMarker;65536|"),
                            QStringLiteral("SaveState;5;M%3B1;2;3|MultiModelReportDisplay;33554432|4;5SaveState;0;1|T;1|1")};
    const QString alphabet = QStringLiteral("SaveState;|%0123456789ABx");
    // The seed is fixed, so a failing round repeats with the same text on the next run; the
    // failure message carries both.
    QRandomGenerator random(41);
    for (int round = 0; round < 20000; ++round) {
        QString text = seeds.at(int(random.bounded(quint32(seeds.size()))));
        const int edits = 1 + int(random.bounded(6u));
        for (int e = 0; e < edits; ++e) {
            // The position is a valid index for a text that is not empty and 0 for an empty one.
            // Inserting at 0 and removing from an empty string are both allowed in Qt, but writing
            // to text[at] is not, hence the test in case 2.
            const int at = text.isEmpty() ? 0 : int(random.bounded(quint32(text.size())));
            const QChar c = alphabet.at(int(random.bounded(quint32(alphabet.size()))));
            switch (random.bounded(4u)) {
            case 0: text.insert(at, c); break;
            case 1: text.remove(at, 1); break;
            case 2: if (!text.isEmpty()) text[at] = c; break;
            // Single characters would hardly ever form the opening word, so it is inserted whole
            // to create new block starts in odd places.
            default: text.insert(at, QStringLiteral("SaveState")); break;
            }
        }
        const QVariantList decoded = m_kind->decodeData(text);
        // The lists are compared, not the texts, because reading normalizes: a mask "x" becomes 0
        // and is written back as "0". After that first reading a further round trip must change
        // nothing.
        const QVariantList again = m_kind->decodeData(m_kind->encodeData(decoded));
        if (tstDescribe(again) != tstDescribe(decoded))
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(text)));
        QVariantList checked = decoded;
        bool changed = false;
        QString message;
        // The return value is ignored, since a mutated list may rightly pass or fail. What must
        // hold is that the check removes entries and does not add any.
        m_kind->checkData(checked, &changed, &message);
        QVERIFY(checked.size() <= decoded.size());
    }
}

void TstDisplayTypeInterface::randomListsRoundTrip()
{
    // This loop starts from lists, where the one above starts from texts, so it tests the writer's
    // escaping. The alphabet mixes separators with the pieces of an escape, so that plain text
    // such as "%7C" turns up by chance.
    const QString alphabet = QStringLiteral("aS;|%7Cv e");
    QRandomGenerator random(4141);
    // The generator is captured by reference, so each call moves the one sequence on and the words
    // differ. A word has 0 to maxLength characters, and one time in five the opening word is put
    // inside, which can make it nine characters longer.
    auto word = [&](int maxLength) {
        QString out;
        const int n = int(random.bounded(quint32(maxLength + 1)));
        for (int i = 0; i < n; ++i)
            out += alphabet.at(int(random.bounded(quint32(alphabet.size()))));
        if (random.bounded(5u) == 0)
            out.insert(out.isEmpty() ? 0 : int(random.bounded(quint32(out.size()))), QStringLiteral("SaveState"));
        return out;
    };
    for (int round = 0; round < 5000; ++round) {
        QVariantList list;
        const int blocks = 1 + int(random.bounded(3u));
        for (int b = 0; b < blocks; ++b) {
            // The state and the type may both come out empty. Masks run from 0 to 69999, past the
            // 16-bit range, and a block gets 0 to 3 ids drawn from the full 32-bit range.
            list << QStringLiteral("SaveState") << word(12) << word(8) << int(random.bounded(70000u));
            const int ids = int(random.bounded(4u));
            for (int i = 0; i < ids; ++i)
                list << QVariant::fromValue(PdmId(random.generate()));
        }
        const QString text = m_kind->encodeData(list);
        if (tstDescribe(m_kind->decodeData(text)) != tstDescribe(list))
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(text)));
    }
}

QTEST_MAIN(TstDisplayTypeInterface)
#include "tst_displayTypeInterface.moc"
