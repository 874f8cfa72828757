/*
 * Checks how a style finds the value of an attribute and how it reports changes. A read goes
 * through the levels in order: 0 the context, 1 the object, 2 its semantic, 3 the context's
 * defaults, 4 the built-in default, and the first level with a value answers. The tests put values
 * in these places, directly or through a style, then compare the value read and the level it came
 * from. A style with a data manager also follows changes and emits styleChanged for an attribute
 * and dimension, then one stylesChanged as a summary. Without a manager the reads are the same,
 * but those two signals stay silent.
 */
#include "countedSemantic.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyle.h"
#include "pdmStyleObject.h"
#include "pdmStyleSemantic.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A data manager with two semantics in its catalogue and a persistent 3-dimensional curve of
// the first one.
struct TstStyleModel
{
    // Declared first so that it is destroyed last, after the semantics and the curve that were
    // made through it.
    PdmDataManager manager;
    PdmSharedSemantic semantic;
    PdmSharedSemantic other;
    QSharedPointer<PdmMultipleNumericCurve> curve;

    TstStyleModel()
    {
        // Both semantics are of the counting kind, which lets tests ask how many receivers are
        // connected to them; counted() relies on this.
        semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("Raios gama"), QStringLiteral("gr")));
        other = manager.addSemantic(new CountedSemantic(QStringLiteral("Densidade"), QStringLiteral("rhob")));
        // The id passed in is empty. The curve has a persistent one after createShared(), which
        // saveStyle() depends on and checks.
        curve = manager.createShared(new PdmMultipleNumericCurve(3, QStringLiteral("GR"), PdmId()));
        curve->setSemantic(semantic);
    }

    // The static cast holds because the constructor puts a CountedSemantic in this member and no
    // test replaces it.
    const CountedSemantic *counted() const { return static_cast<const CountedSemantic *>(semantic.data()); }
    // Compared before and after a style is built, to see whether the style connected itself to the
    // semantic.
    int receivers() const { return counted()->allReceivers(); }

    // The attribute group of the curve, created when absent.
    QSharedPointer<PdmBaseObject> group(const QString &name)
    {
        if (!curve->hasObjectAttributeGroup(name)) {
            const QSharedPointer<PdmBaseObject> created = manager.createShared(new PdmBaseObject());
            curve->addObjectAttributeGroup(name, PdmBaseObjectHandle(created));
        }
        // The object is looked up on the curve again, so what a test writes to it is what a style
        // of the curve finds.
        return curve->objectAttributeGroup(name);
    }
};

typedef PdmStyleObject<PdmMultipleNumericCurve> TstCurveStyle;

// A bridge whose objects never load (a damaged or missing row).
class TstStyleBrokenBridge : public PdmDataManagerDaoBridge<PdmBaseObject>
{
public:
    explicit TstStyleBrokenBridge(PdmDataManager *manager) : m_manager(manager) {}
    QSharedPointer<PdmBaseObject> load(const PdmHandle<PdmBaseObject> &) override
    {
        // Null is how this bridge reports a failed load; lastError() holds the text that goes with
        // it.
        return QSharedPointer<PdmBaseObject>();
    }
    QString lastError() const override { return QStringLiteral("Pdm: grupo ilegível"); }
    PdmDataManager *dataManager() const override { return m_manager; }

private:
    // Borrowed from the test, and handed back by dataManager().
    PdmDataManager *m_manager;
};

// The styleChanged() arguments recorded by a spy, as (attribute, dimension) pairs.
QList<QPair<int, int>> tstStyleChanges(const QSignalSpy &spy)
{
    // The list keeps the order of emission, so comparing it with an expected list also checks
    // which change was signalled first.
    QList<QPair<int, int>> changes;
    for (const QList<QVariant> &arguments : spy)
        changes.append(qMakePair(int(arguments.at(0).value<PdmStyle::Style>()), arguments.at(1).toInt()));
    return changes;
}

// Reads (object level, semantic level) and follows a change of the object, for a style of any
// object kind.
template <class T>
void tstStyleOfKind(TstStyleModel &model, const QSharedPointer<T> &object)
{
    // The caller must have put pdmSDimensionDigits with the value 2 on the model's semantic. The
    // object gets a value of its own for LimitsIdxFirst, so the two reads below are answered by
    // levels 1 and 2.
    object->setSemantic(model.semantic);
    object->addObjectAttribute(QStringLiteral("pdmSLimitsIdxFirst"), 100.0);
    PdmStyleObject<T> style(object, QStringLiteral("D"), QString(), &model.manager, 1, false);
    int level = -1;
    QCOMPARE(style.indexedAttributeValue(PdmStyle::LimitsIdxFirst, &level), QVariant(100.0));
    QCOMPARE(level, int(PdmStyle::ObjectLevel));
    QCOMPARE(style.indexedAttributeValue(PdmStyle::DimensionDigits, &level), QVariant(2));
    QCOMPARE(level, int(PdmStyle::SemanticLevel));
    // Attached after the first reads, so that it records nothing but the change made next.
    QSignalSpy changed(&style, &PdmStyle::styleChanged);
    object->addObjectAttribute(QStringLiteral("pdmSLimitsIdxInv"), true);
    // One pair and no more: the new value true differs from the built-in false, and nothing else
    // changed.
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::LimitsIdxInv, 0}}));
    // Reads through the base interface as well, without a level pointer, to check that the call
    // reaches the style of the concrete object kind.
    PdmStyleInterface *reader = &style;
    QCOMPARE(reader->indexedAttributeValue(PdmStyle::LimitsIdxInv), QVariant(true));
}

} // namespace

// A test that needs a model builds its own, so values and connections do not pass from one test to
// the next. The _data slots supply the rows of the slot with the same name.
class tst_PdmStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void attributeTable_data();
    void attributeTable();
    void attributeNames_data();
    void attributeNames();
    void resolution_data();
    void resolution();
    void readsFollowEveryChange_data();
    void readsFollowEveryChange();
    void dimensionsKeepApart();
    void writeAndRemove();
    void typedValues_data();
    void typedValues();
    void typedStores();
    void constructionAndChanges();
    void catalogueRemoval();
    void catalogueRemovalOfAnother();
    void semanticComesBack();
    void semanticReplaced();
    void semanticChangesThatConcern_data();
    void semanticChangesThatConcern();
    void semanticOwnChangesReachNoStyle();
    void cachedValueSignals();
    void withoutDataManager();
    void semanticStyle();
    void signalTypes();
    void saveStyle();
    void saveStyleTemporaryObject();
    void removeSavedValue();
    void otherObjectKinds();
    void unloadableGroup();
};

void tst_PdmStyle::initTestCase()
{
    // Has to come before the tests: signalTypes() looks types up by name, and queued signals need
    // their argument types registered.
    PdmRegisterMetaTypes();
    PdmResetTemporaryIdCounter();
}

void tst_PdmStyle::attributeTable_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QVariant>("defaultValue");

    // Short names for the types of the table below: i int, b bool, d double, s QString and y
    // QByteArray.
    const QMetaType i = QMetaType::fromType<int>();
    const QMetaType b = QMetaType::fromType<bool>();
    const QMetaType d = QMetaType::fromType<double>();
    const QMetaType s = QMetaType::fromType<QString>();
    const QMetaType y = QMetaType::fromType<QByteArray>();
    // An invalid variant: the attribute has no built-in default, which is different from a default
    // of zero or an empty text.
    const QVariant none;
    // One row for each attribute, in the order of the PdmStyle::Style values. The position is the
    // only link between a row and its attribute, so a new attribute needs its row at the same
    // place; otherwise the later rows describe their neighbours.
    const struct
    {
        const char *key;
        QMetaType type;
        // The bit that the attribute contributes to the summary signal. Attributes of one group
        // share a bit, and the bits differ between groups so that they can be combined.
        int flag;
        QVariant value;
    } rows[] = {
        {"pdmSDimensionDigits", i, 1, none},      {"pdmSStylePlotType", i, 2, none},
        {"pdmSStyleLinePen", y, 2, none},         {"pdmSStyleMarkPen", y, 2, none},
        {"pdmSStyleMarkBrush", y, 2, none},       {"pdmSStyleMarkStyle", i, 2, none},
        {"pdmSStyleMarkSize", i, 2, none},        {"pdmSStyleInterpMode", b, 2, none},
        {"pdmSStyleClassifyMode", b, 2, none},    {"pdmSStyleClassifyFilter", s, 2, none},
        {"pdmSStyleTextFont", y, 2, none},        {"pdmSStyleTextColor", y, 2, none},
        {"pdmSLimitsAuto", b, 4, true},           {"pdmSLimitsFirst", d, 4, none},
        {"pdmSLimitsLast", d, 4, none},           {"pdmSLimitsInv", b, 4, false},
        {"pdmSLimitsHasBackup", b, 4, false},     {"pdmSLimitsLeftBackup", d, 4, none},
        {"pdmSLimitsRightbackup", d, 4, none},    {"pdmSLimitsLog", b, 4, false},
        {"pdmSLimitsFormat", s, 4, none},         {"pdmSLimitsTipFormat", s, 4, none},
        {"pdmSLimitsTitle", s, 8, none},          {"pdmSLimitsIdxAuto", b, 4, true},
        {"pdmSLimitsIdxFirst", d, 4, none},       {"pdmSLimitsIdxLast", d, 4, none},
        {"pdmSLimitsIdxInv", b, 4, false},        {"pdmSWorkUnit", s, 16, none},
        {"pdmSWorkDatum", i, 16, 1},              {"pdmSWorkTvd", b, 16, false},
        {"pdmSSampleDetection", d, 32, none},     {"pdmSSampleValidMin", d, 32, none},
        {"pdmSSampleValidMax", d, 32, none},
    };
    const QMetaEnum styles = QMetaEnum::fromType<PdmStyle::Style>();
    // Both counts are checked before the loop, which would read past the end of the rows if the
    // enum had more values than the table.
    QCOMPARE(int(sizeof(rows) / sizeof(rows[0])), PdmStyle::AttributeCount);
    QCOMPARE(styles.keyCount(), PdmStyle::AttributeCount);
    for (int a = 0; a < PdmStyle::AttributeCount; ++a) {
        // The enum's own key names the row, so a failure shows the attribute and not just a
        // number.
        QTest::newRow(styles.valueToKey(a)) << a << QString::fromLatin1(rows[a].key) << rows[a].type.id()
                                            << rows[a].flag << rows[a].value;
    }
}

void tst_PdmStyle::attributeTable()
{
    QFETCH(int, attribute);
    QFETCH(QString, key);
    QFETCH(int, type);
    QFETCH(int, flag);
    QFETCH(QVariant, defaultValue);

    // The key is part of the stored attribute names. A changed spelling would leave values saved
    // under the old one unread.
    QCOMPARE(PdmStyle::attributeKey(attribute), key);
    QCOMPARE(PdmStyle::attributeType(attribute).id(), type);
    QCOMPARE(PdmStyle::attributeChangeFlag(attribute), flag);
    const QVariant builtIn = PdmStyle::attributeDefault(attribute);
    // Validity comes first, so that an attribute without a default is not confused with one whose
    // default is zero or false.
    QCOMPARE(builtIn.isValid(), defaultValue.isValid());
    if (defaultValue.isValid()) {
        // The types are compared apart from the values because QVariant can treat numeric types as
        // equal after conversion: the integer 1 of WorkDatum and a true would not be told apart.
        QCOMPARE(builtIn.metaType(), defaultValue.metaType());
        QCOMPARE(builtIn, defaultValue);
    }

    // A curve nobody styled reads the built-in default at level 4.
    TstStyleModel model;
    // The curve has 3 dimensions and the read below asks for 2, the last of them: the built-in
    // default holds for a higher dimension just as for 0.
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), nullptr, 3, false);
    int level = -1;
    QCOMPARE(style.indexedAttributeValue(PdmStyle::Style(attribute), &level, 2), builtIn);
    QCOMPARE(level, int(PdmStyle::BuiltInLevel));
}

void tst_PdmStyle::attributeNames_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<QString>("name");

    // The stored key has a small b in "backup", unlike the enum name and unlike the left backup's
    // key. Names are matched letter by letter, so the difference has to stay.
    QTest::newRow("right backup at 3") << int(PdmStyle::LimitsRightBackup) << 3 << "pdmSLimitsRightbackup3";
    QTest::newRow("right backup at 0") << int(PdmStyle::LimitsRightBackup) << 0 << "pdmSLimitsRightbackup";
    // Dimensions 0 and -1 both give the key without a number; a positive dimension is appended to
    // it.
    QTest::newRow("right backup at -1") << int(PdmStyle::LimitsRightBackup) << -1 << "pdmSLimitsRightbackup";
    QTest::newRow("left backup at 1") << int(PdmStyle::LimitsLeftBackup) << 1 << "pdmSLimitsLeftBackup1";
    QTest::newRow("first at 2") << int(PdmStyle::LimitsFirst) << 2 << "pdmSLimitsFirst2";
    // A large dimension gets its number in the same way as a small one, and the functions need no
    // object to build the name.
    QTest::newRow("past the named dimensions") << int(PdmStyle::SampleValidMax) << 250 << "pdmSSampleValidMax250";
}

void tst_PdmStyle::attributeNames()
{
    QFETCH(int, attribute);
    QFETCH(int, dimension);
    QFETCH(QString, name);

    QCOMPARE(PdmStyle::attributeName(attribute, dimension), name);
    // The name can also be built from the sub key, the text form of a dimension. Both ways must
    // agree, since some calls take a number and others a text.
    QCOMPARE(PdmStyle::attributeName(attribute, PdmStyle::subKey(dimension)), name);
}

// Where a test puts a value before reading.
enum TstStylePlace {
    PlaceGroup = 0x1,          // "PDMSTYLE_<context>", under the full name
    PlaceObject = 0x2,         // the curve, under the attribute name
    PlaceSemantic = 0x4,       // the curve's semantic
    PlaceDefaultGroup = 0x8,   // "PDMSTYLE_<context>_DEFAULT"
    PlaceCached = 0x10,        // the style's unsaved level-0 values
    PlaceCachedDefault = 0x20, // the style's unsaved level-3 values
    PlaceGroupPlainName = 0x40, // the context group, under the plain attribute name
    SemanticOutOfCatalogue = 0x100,
    IgnoreObjectLevel = 0x200
};

void tst_PdmStyle::resolution_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("itemKey");
    QTest::addColumn<int>("places");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("level");

    // LimitsTitle has no built-in default, so a row in which no place answers expects an invalid
    // value at level 4.
    const int title = PdmStyle::LimitsTitle;
    const QString d = QStringLiteral("D");
    // The values are texts that name the place they were put in, so the value itself shows which
    // place answered.
    QTest::newRow("context group") << title << d << QString() << int(PlaceGroup) << QVariant("group") << 0;
    QTest::newRow("context group over object")
        << title << d << QString() << int(PlaceGroup | PlaceObject) << QVariant("group") << 0;
    // Within level 0 the value not yet saved wins over the one stored in the group.
    QTest::newRow("unsaved context value over group")
        << title << d << QString() << int(PlaceCached | PlaceGroup) << QVariant("cached") << 0;
    QTest::newRow("object") << title << d << QString() << int(PlaceObject) << QVariant("object") << 1;
    QTest::newRow("object over semantic")
        << title << d << QString() << int(PlaceObject | PlaceSemantic) << QVariant("object") << 1;
    QTest::newRow("semantic") << title << d << QString() << int(PlaceSemantic) << QVariant("semantic") << 2;
    // The curve still points to the semantic, but one that is not in the catalogue counts as
    // absent and the search goes on to the next levels.
    QTest::newRow("semantic out of the catalogue")
        << title << d << QString() << int(PlaceSemantic | SemanticOutOfCatalogue) << QVariant() << 4;
    QTest::newRow("semantic out of the catalogue, context default")
        << title << d << QString() << int(PlaceSemantic | SemanticOutOfCatalogue | PlaceDefaultGroup)
        << QVariant("defaultGroup") << 3;
    // With the object level ignored, the value on the curve is passed over and the semantic
    // answers.
    QTest::newRow("ignore object level")
        << title << d << QString() << int(PlaceObject | PlaceSemantic | IgnoreObjectLevel)
        << QVariant("semantic") << 2;
    QTest::newRow("ignore object level, nothing else")
        << title << d << QString() << int(PlaceObject | IgnoreObjectLevel) << QVariant() << 4;
    // The context's defaults are a fallback: they answer after the semantic, whereas the context's
    // own values answer before the object.
    QTest::newRow("semantic over context default")
        << title << d << QString() << int(PlaceSemantic | PlaceDefaultGroup) << QVariant("semantic") << 2;
    QTest::newRow("context default group")
        << title << d << QString() << int(PlaceDefaultGroup) << QVariant("defaultGroup") << 3;
    // At level 3 the order is the reverse of level 0: here the stored group wins over the unsaved
    // value.
    QTest::newRow("default group over unsaved default")
        << title << d << QString() << int(PlaceDefaultGroup | PlaceCachedDefault)
        << QVariant("defaultGroup") << 3;
    QTest::newRow("unsaved default") << title << d << QString() << int(PlaceCachedDefault)
                                     << QVariant("cachedDefault") << 3;
    QTest::newRow("nothing") << title << d << QString() << 0 << QVariant() << 4;
    // Without a context there is no level 0, so the unsaved value is passed over even though it
    // was set.
    QTest::newRow("no context: unsaved level 0 not read")
        << title << QString() << QString() << int(PlaceCached | PlaceObject) << QVariant("object") << 1;
    QTest::newRow("no context: unsaved level 0 alone")
        << title << QString() << QString() << int(PlaceCached) << QVariant() << 4;
    // The unsaved defaults of level 3, on the other hand, are read without a context too.
    QTest::newRow("no context: unsaved default read")
        << title << QString() << QString() << int(PlaceCachedDefault) << QVariant("cachedDefault") << 3;
    // LimitsAuto has the built-in default true, so a lookup that finds nothing still gives a valid
    // value, with level 4.
    QTest::newRow("built-in default") << int(PdmStyle::LimitsAuto) << d << QString() << 0 << QVariant(true) << 4;
    // The attribute is a bool but the value stored is a text, and it comes back as a text: these
    // reads do not convert.
    QTest::newRow("item key: group") << int(PdmStyle::LimitsAuto) << d << QStringLiteral("k")
                                     << int(PlaceGroup) << QVariant("group") << 0;
    // With the item key k the group is searched for pdmSLimitsAuto_k. The plain name in the group
    // belongs to no item and is skipped, while the curve is read under the plain name.
    QTest::newRow("item key: plain name in the group not read")
        << int(PdmStyle::LimitsAuto) << d << QStringLiteral("k") << int(PlaceGroupPlainName | PlaceObject)
        << QVariant("object") << 1;
    QTest::newRow("item key: unsaved value") << int(PdmStyle::LimitsAuto) << d << QStringLiteral("k")
                                             << int(PlaceCached) << QVariant("cached") << 0;
    QTest::newRow("item key: default group") << int(PdmStyle::LimitsAuto) << d << QStringLiteral("k")
                                             << int(PlaceDefaultGroup) << QVariant("defaultGroup") << 3;
}

void tst_PdmStyle::resolution()
{
    QFETCH(int, attribute);
    QFETCH(QString, context);
    QFETCH(QString, itemKey);
    QFETCH(int, places);
    QFETCH(QVariant, expected);
    QFETCH(int, level);

    const PdmStyle::Style style = PdmStyle::Style(attribute);
    const QString name = PdmStyle::attributeKey(attribute);
    // The name used inside the context groups, for example pdmSLimitsAuto_k for the key k. Without
    // an item key it is the plain attribute name.
    const QString full = itemKey.isEmpty() ? name : name + QLatin1Char('_') + itemKey;
    // Written by hand, not by the style, so that the stored names themselves are checked.
    const QString groupName = QStringLiteral("PDMSTYLE_D");
    const QString defaultGroupName = QStringLiteral("PDMSTYLE_D_DEFAULT");

    // The same answers with and without a data manager.
    for (int withManager = 0; withManager < 2; ++withManager) {
        // A new model for each pass, so that the second pass does not find what the first one
        // stored.
        TstStyleModel model;
        if (places & PlaceGroup)
            model.group(groupName)->addObjectAttribute(full, QStringLiteral("group"));
        if (places & PlaceGroupPlainName)
            model.group(groupName)->addObjectAttribute(name, QStringLiteral("groupPlain"));
        // The curve and the semantic hold the value under the plain name even in rows with an item
        // key: the key applies to the context's values.
        if (places & PlaceObject)
            model.curve->addObjectAttribute(name, QStringLiteral("object"));
        if (places & PlaceSemantic)
            model.semantic->addObjectAttribute(name, QStringLiteral("semantic"));
        if (places & PlaceDefaultGroup)
            model.group(defaultGroupName)->addObjectAttribute(full, QStringLiteral("defaultGroup"));
        if (places & SemanticOutOfCatalogue)
            QVERIFY(model.manager.semanticManager()->removeSemantic(model.semantic));

        // The manager is optional. The last argument turns the bit 0x200 into a bool, true when it
        // is set.
        TstCurveStyle curveStyle(model.curve, context, itemKey, withManager ? &model.manager : nullptr,
                                 3, places & IgnoreObjectLevel);
        QCOMPARE(curveStyle.fullName(style, QString()), full);
        // Unsaved values live in the style object itself, so they can be set only now that it
        // exists.
        if (places & PlaceCached)
            curveStyle.setStyleValue(style, QString(), QStringLiteral("cached"), PdmStyle::ContextLevel);
        if (places & PlaceCachedDefault)
            curveStyle.setStyleValue(style, QString(), QStringLiteral("cachedDefault"),
                                     PdmStyle::ContextDefaultLevel);

        // Starts at a value that is no level, so a call that did not fill it in would be noticed.
        int found = -1;
        QCOMPARE(curveStyle.attributeValue(style, QString(), &found), expected);
        QCOMPARE(found, level);
        // An empty sub key and dimension 0 mean the same attribute, so both calls must give the
        // same value and level.
        QCOMPARE(curveStyle.indexedAttributeValue(style, &found, 0), expected);
        QCOMPARE(found, level);
    }
}

void tst_PdmStyle::readsFollowEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("level");
    // Each change made after a first read, which the style may keep: the second read must see it.
    QTest::newRow("object value added") << QStringLiteral("object") << QVariant("object") << 1;
    // In the rows that take a value away, the semantic's value is what remains below it, hence
    // level 2.
    QTest::newRow("object value removed") << QStringLiteral("object removed") << QVariant("semantic") << 2;
    QTest::newRow("object values cleared") << QStringLiteral("object cleared") << QVariant("semantic") << 2;
    QTest::newRow("context group value added") << QStringLiteral("group") << QVariant("group") << 0;
    // Differs from the row before: this group already holds its value when it joins the curve, so
    // the joining is the only change to notice.
    QTest::newRow("context group added") << QStringLiteral("new group") << QVariant("group") << 0;
    QTest::newRow("context group removed") << QStringLiteral("group removed") << QVariant("semantic") << 2;
    QTest::newRow("context group renamed") << QStringLiteral("group renamed") << QVariant("semantic") << 2;
    QTest::newRow("unsaved context value") << QStringLiteral("cached") << QVariant("cached") << 0;
    QTest::newRow("unsaved context value removed") << QStringLiteral("cached removed") << QVariant("semantic") << 2;
    QTest::newRow("semantic value added") << QStringLiteral("semantic") << QVariant("semantic 2") << 2;
    QTest::newRow("semantic replaced") << QStringLiteral("other semantic") << QVariant("other") << 2;
    // The semantic was the one place with a value and LimitsTitle has no built-in default, so
    // nothing is left.
    QTest::newRow("semantic left the catalogue") << QStringLiteral("out of catalogue") << QVariant() << 4;
    QTest::newRow("context default group value") << QStringLiteral("default group") << QVariant("defaultGroup") << 3;
}

void tst_PdmStyle::readsFollowEveryChange()
{
    QFETCH(QString, change);
    QFETCH(QVariant, expected);
    QFETCH(int, level);
    // The same answers with and without a data manager: without one the style follows no
    // change and only the attribute generation tells it.
    for (int withManager = 0; withManager < 2; ++withManager) {
        const PdmStyle::Style style = PdmStyle::LimitsTitle;
        // The plain name serves the curve and the semantics. The context groups use the full name,
        // here pdmSLimitsTitle_T1.
        const QString name = PdmStyle::attributeKey(style);
        const QString full = name + QStringLiteral("_T1");
        TstStyleModel model;
        model.semantic->addObjectAttribute(name, QStringLiteral("semantic"));
        model.other->addObjectAttribute(name, QStringLiteral("other"));
        // The rows that remove something need it in place before the style is built and read for
        // the first time.
        if (change == QLatin1String("object removed") || change == QLatin1String("object cleared"))
            model.curve->addObjectAttribute(name, QStringLiteral("object"));
        if (change == QLatin1String("group removed") || change == QLatin1String("group renamed"))
            model.group(QStringLiteral("PDMSTYLE_D"))->addObjectAttribute(full, QStringLiteral("group"));
        // Below the semantic's level only without it.
        if (change == QLatin1String("default group"))
            QVERIFY(model.manager.semanticManager()->removeSemantic(model.semantic));
        TstCurveStyle curveStyle(model.curve, QStringLiteral("D"), QStringLiteral("T1"),
                                 withManager ? &model.manager : nullptr, 3, false);
        // An unsaved value can be removed only if this very style was given it first.
        if (change == QLatin1String("cached removed"))
            curveStyle.setStyleValue(style, QString(), QStringLiteral("cached"), PdmStyle::ContextLevel);
        int found = -1;
        const QVariant before = curveStyle.indexedAttributeValue(style, &found, 0);
        // Reading twice before the change gives the style a chance to answer from what it kept,
        // and that answer must equal the first.
        QCOMPARE(curveStyle.indexedAttributeValue(style, &found, 0), before);
        // One branch matches the row's change. The group row is done in two steps, and its second
        // step begins the next chain of conditions.
        if (change == QLatin1String("object"))
            model.curve->addObjectAttribute(name, QStringLiteral("object"));
        else if (change == QLatin1String("object removed"))
            model.curve->removeObjectAttribute(name);
        else if (change == QLatin1String("object cleared"))
            model.curve->clearObjectAttributes();
        else if (change == QLatin1String("group"))
            model.group(QStringLiteral("PDMSTYLE_D"));
        // The group joined the curve empty, just above. Writing into it afterwards checks that a
        // change inside a group already attached is noticed.
        if (change == QLatin1String("group"))
            model.curve->objectAttributeGroup(QStringLiteral("PDMSTYLE_D"))->addObjectAttribute(full, QStringLiteral("group"));
        else if (change == QLatin1String("new group")) {
            const QSharedPointer<PdmBaseObject> group = model.manager.createShared(new PdmBaseObject());
            group->addObjectAttribute(full, QStringLiteral("group"));
            // The group's value is written before the group joins the curve.
            QCOMPARE(curveStyle.indexedAttributeValue(style, &found, 0), before);
            model.curve->addObjectAttributeGroup(QStringLiteral("PDMSTYLE_D"), PdmBaseObjectHandle(group));
        } else if (change == QLatin1String("group removed"))
            model.curve->removeObjectAttributeGroup(QStringLiteral("PDMSTYLE_D"));
        else if (change == QLatin1String("group renamed"))
            QVERIFY(model.curve->renameObjectAttributeGroup(QStringLiteral("PDMSTYLE_D"), QStringLiteral("PDMSTYLE_E")));
        else if (change == QLatin1String("cached"))
            curveStyle.setStyleValue(style, QString(), QStringLiteral("cached"), PdmStyle::ContextLevel);
        else if (change == QLatin1String("cached removed"))
            curveStyle.removeStyleValue(style, QString(), PdmStyle::ContextLevel);
        else if (change == QLatin1String("semantic"))
            model.semantic->addObjectAttribute(name, QStringLiteral("semantic 2"));
        else if (change == QLatin1String("other semantic"))
            model.curve->setSemantic(model.other);
        else if (change == QLatin1String("out of catalogue"))
            QVERIFY(model.manager.semanticManager()->removeSemantic(model.semantic));
        else if (change == QLatin1String("default group"))
            model.group(QStringLiteral("PDMSTYLE_D_DEFAULT"))->addObjectAttribute(full, QStringLiteral("defaultGroup"));
        // This read follows the change directly, with no event processing in between, so a kept
        // value must be dropped at once.
        QCOMPARE(curveStyle.indexedAttributeValue(style, &found, 0), expected);
        QCOMPARE(found, level);
        QCOMPARE(curveStyle.attributeValue(style, QString(), &found), expected);
        QCOMPARE(found, level);
    }
}

void tst_PdmStyle::dimensionsKeepApart()
{
    TstStyleModel model;
    // The curve has dimensions 0 and 2, and the semantic has dimension 1 of another attribute. The
    // gaps show whether a dimension borrows from its neighbour.
    model.curve->addObjectAttribute(QStringLiteral("pdmSLimitsFirst"), 1.0);
    model.curve->addObjectAttribute(QStringLiteral("pdmSLimitsFirst2"), 2.0);
    model.semantic->addObjectAttribute(QStringLiteral("pdmSLimitsLast1"), 10.0);
    TstCurveStyle style(model.curve, QString(), QString(), &model.manager, 3, false);

    bool found = false;
    QCOMPARE(style.doubleAttribute(PdmStyle::LimitsFirst, 0, &found), 1.0);
    QVERIFY(found);
    // Dimension 1 does not fall back to dimension 0. The typed read gives 0.0 for a missing value,
    // so the found flag is what tells it from a stored zero.
    QCOMPARE(style.doubleAttribute(PdmStyle::LimitsFirst, 1, &found), 0.0);
    QVERIFY(!found);
    QCOMPARE(style.doubleAttribute(PdmStyle::LimitsFirst, 2, &found), 2.0);
    int level = -1;
    // The semantic is searched dimension by dimension too: it has a value for 1, and the next read
    // finds none for 0.
    QCOMPARE(style.indexedAttributeValue(PdmStyle::LimitsLast, &level, 1), QVariant(10.0));
    QCOMPARE(level, int(PdmStyle::SemanticLevel));
    QCOMPARE(style.indexedAttributeValue(PdmStyle::LimitsLast, &level, 0), QVariant());
    QCOMPARE(level, int(PdmStyle::BuiltInLevel));
    // The sub key "2" reaches the value stored for dimension 2.
    QCOMPARE(style.attributeValue(PdmStyle::LimitsFirst, QStringLiteral("2"), &level), QVariant(2.0));
    QCOMPARE(style.dimensionCount(), 3);
}

void tst_PdmStyle::typedValues_data()
{
    // The stored value is read back both as a double (number) and as a bool (flag). The column
    // found says whether anything was stored for the dimension that is read.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("storeDimension");
    QTest::addColumn<int>("readDimension");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("flag");

    QTest::newRow("nothing stored") << QVariant() << 0 << 0 << false << 0.0 << false;
    QTest::newRow("double") << QVariant(2.75) << 0 << 0 << true << 2.75 << true;
    // A stored zero or false counts as found. Judging by the value instead would make it look like
    // nothing stored.
    QTest::newRow("stored zero") << QVariant(0.0) << 0 << 0 << true << 0.0 << false;
    QTest::newRow("stored false") << QVariant(false) << 0 << 0 << true << 0.0 << false;
    QTest::newRow("stored true") << QVariant(true) << 0 << 0 << true << 1.0 << true;
    QTest::newRow("number text") << QVariant(QStringLiteral("2.5")) << 0 << 0 << true << 2.5
                                 << true;
    // A text that is no number converts to 0.0, while as a bool it is true: QVariant takes a text
    // as false when it is empty, "0" or "false".
    QTest::newRow("other text") << QVariant(QStringLiteral("abc")) << 0 << 0 << true << 0.0
                                << true;
    // The length is given explicitly. The two bytes are no number, so they convert to 0.0, and to
    // true because they are neither empty nor a word for false.
    QTest::newRow("byte array") << QVariant(QByteArray("\x01\x02", 2)) << 0 << 0 << true << 0.0
                                << true;
    // A negative dimension is stored under the same name as 0; the next row does the same for
    // reading.
    QTest::newRow("dimension -1 is dimension 0") << QVariant(4.0) << -1 << 0 << true << 4.0
                                                 << true;
    QTest::newRow("dimension 0 read as -1") << QVariant(4.0) << 0 << -1 << true << 4.0 << true;
    // Dimension 0 is no default for the others: what is stored there is not found when 1 is read.
    QTest::newRow("dimension 1 apart from 0") << QVariant(4.0) << 0 << 1 << false << 0.0
                                              << false;
    QTest::newRow("dimension 1") << QVariant(6.0) << 1 << 1 << true << 6.0 << true;
    QTest::newRow("dimension 2 apart from 1") << QVariant(6.0) << 2 << 1 << false << 0.0
                                              << false;
}

void tst_PdmStyle::typedValues()
{
    QFETCH(QVariant, stored);
    QFETCH(int, storeDimension);
    QFETCH(int, readDimension);
    QFETCH(bool, found);
    QFETCH(double, number);
    QFETCH(bool, flag);

    TstStyleModel model;
    // The style is made for the base curve type over the same curve, so the typed reads are
    // checked through the base kind as well.
    PdmStyleObject<PdmCurve> style(model.curve.staticCast<PdmCurve>(), QStringLiteral("D"),
                                   QString(), &model.manager, 3, false);
    // In the row with nothing stored no write is made at all, instead of writing an invalid value.
    if (stored.isValid())
        style.setStyleValue(PdmStyle::LimitsFirst, PdmStyle::subKey(storeDimension), stored,
                            PdmStyle::ContextLevel);
    // Set to the opposite of what is expected, so that a read which left the flag untouched would
    // fail.
    bool wasFound = !found;
    QCOMPARE(style.doubleAttribute(PdmStyle::LimitsFirst, readDimension, &wasFound), number);
    QCOMPARE(wasFound, found);
    wasFound = !found;
    QCOMPARE(style.boolAttribute(PdmStyle::LimitsFirst, readDimension, &wasFound), flag);
    QCOMPARE(wasFound, found);
    // No found pointer: the value all the same.
    QCOMPARE(style.doubleAttribute(PdmStyle::LimitsFirst, readDimension, nullptr), number);
    QCOMPARE(style.boolAttribute(PdmStyle::LimitsFirst, readDimension, nullptr), flag);
}

void tst_PdmStyle::typedStores()
{
    TstStyleModel model;
    PdmStyleObject<PdmCurve> style(model.curve.staticCast<PdmCurve>(), QStringLiteral("D"),
                                   QString(), &model.manager, 3, false);
    // A double on a bool attribute stays a double; a byte array on any attribute a byte array.
    style.setDoubleAttribute(PdmStyle::LimitsLog, 2, 1.5, PdmStyle::ObjectLevel);
    const QVariant onCurve = model.curve->objectAttribute(QStringLiteral("pdmSLimitsLog2"));
    QCOMPARE(onCurve.typeId(), int(QMetaType::Double));
    QCOMPARE(onCurve.toDouble(), 1.5);
    // Five bytes, the first of them zero. The length is passed because the constructor would
    // otherwise stop at that zero and give an empty array.
    const QByteArray pen("\x00\x01pen", 5);
    style.setByteArrayAttribute(PdmStyle::StyleLinePen, 0, pen, PdmStyle::SemanticLevel);
    const QVariant onSemantic = model.semantic->objectAttribute(QStringLiteral("pdmSStyleLinePen"));
    QCOMPARE(onSemantic.typeId(), int(QMetaType::QByteArray));
    QCOMPARE(onSemantic.toByteArray(), pen);

    QSignalSpy changed(&style, &PdmStyle::styleAttributeChanged);
    // A negative dimension is written as 0, and the read of dimension 0 below finds it.
    style.setDoubleAttribute(PdmStyle::LimitsFirst, -3, 7.0, PdmStyle::ContextLevel);
    bool found = false;
    QCOMPARE(style.doubleAttribute(PdmStyle::LimitsFirst, 0, &found), 7.0);
    QVERIFY(found);
    QVERIFY(changed.count() > 0);
    // A value at the default level is found because no level before it has one for LimitsLast.
    style.setDoubleAttribute(PdmStyle::LimitsLast, 0, 9.0, PdmStyle::ContextDefaultLevel);
    QCOMPARE(style.doubleAttribute(PdmStyle::LimitsLast, 0, &found), 9.0);

    // A level outside 0 to 3 stores nothing.
    style.setDoubleAttribute(PdmStyle::LimitsRightBackup, 0, 5.0, PdmStyle::Level(7));
    // BuiltInLevel is 4, the level that can be read but not written.
    style.setByteArrayAttribute(PdmStyle::StyleMarkPen, 0, pen, PdmStyle::BuiltInLevel);
    style.doubleAttribute(PdmStyle::LimitsRightBackup, 0, &found);
    QVERIFY(!found);
    QVERIFY(!style.attributeValue(PdmStyle::StyleMarkPen, QString(), nullptr).isValid());
}

void tst_PdmStyle::writeAndRemove()
{
    TstStyleModel model;
    TstCurveStyle style(model.curve, QStringLiteral("D"), QStringLiteral("k"), &model.manager, 3, false);

    // On the curve the name carries the dimension but not the item key k. The unsaved context
    // values further down carry both, as in pdmSLimitsLog1_k.
    style.setIndexedAttributeValue(PdmStyle::LimitsFirst, 5.0, PdmStyle::ObjectLevel, 2);
    QCOMPARE(model.curve->objectAttribute(QStringLiteral("pdmSLimitsFirst2")), QVariant(5.0));
    // This call has no dimension and writes to dimension 0. It changes the shared semantic, and so
    // what other curves of that semantic read.
    style.setIntAttribute(PdmStyle::DimensionDigits, 3, PdmStyle::SemanticLevel);
    QCOMPARE(model.semantic->objectAttribute(QStringLiteral("pdmSDimensionDigits")), QVariant(3));
    style.setBoolAttribute(PdmStyle::LimitsLog, 1, true, PdmStyle::ContextLevel);
    // A write at level 0 goes to the style's unsaved values, not to a group of the curve;
    // saveStyle() is what carries it there.
    QCOMPARE(style.cachedValue(QStringLiteral("pdmSLimitsLog1_k")), QVariant(true));
    style.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextDefaultLevel);
    QCOMPARE(style.cachedDefaultValue(QStringLiteral("pdmSWorkUnit_k")), QVariant(QStringLiteral("ft")));
    // Level 4 is read only.
    style.setIntAttribute(PdmStyle::WorkDatum, 8, PdmStyle::BuiltInLevel);
    // The write of 8 left no trace: the read still gives 1, the built-in default of WorkDatum.
    QCOMPARE(style.intAttribute(PdmStyle::WorkDatum), 1);

    // Removal at level 0 also takes the name out of the stored context group.
    const QSharedPointer<PdmBaseObject> context = model.group(QStringLiteral("PDMSTYLE_D"));
    // The group holds false while the unsaved value is true. If the removal took only the unsaved
    // value, the group's would come to light.
    context->addObjectAttribute(QStringLiteral("pdmSLimitsLog1_k"), false);
    style.removeIndexedAttribute(PdmStyle::LimitsLog, 1, PdmStyle::ContextLevel);
    QVERIFY(!style.cachedValue(QStringLiteral("pdmSLimitsLog1_k")).isValid());
    QVERIFY(!context->hasObjectAttribute(QStringLiteral("pdmSLimitsLog1_k")));
    // The removal functions differ in how they take the dimension and the level, but they address
    // the same stored names.
    style.removeIndexedAttributeValue(PdmStyle::WorkUnit, PdmStyle::ContextDefaultLevel, 0);
    QVERIFY(!style.cachedDefaultValue(QStringLiteral("pdmSWorkUnit_k")).isValid());
    // The sub key is given as text here, and takes away what was written above with dimension 2.
    style.removeStyleValue(PdmStyle::LimitsFirst, QStringLiteral("2"), PdmStyle::ObjectLevel);
    QVERIFY(!model.curve->hasObjectAttribute(QStringLiteral("pdmSLimitsFirst2")));
    style.removeIndexedAttributeValue(PdmStyle::DimensionDigits, PdmStyle::SemanticLevel, 0);
    QVERIFY(!model.semantic->hasObjectAttribute(QStringLiteral("pdmSDimensionDigits")));

    // Without a semantic level 2 is neither written nor removed.
    model.curve->setSemantic(PdmSharedSemantic());
    style.setIntAttribute(PdmStyle::DimensionDigits, 6, PdmStyle::SemanticLevel);
    // Both semantics are looked at: the write must reach neither the former one nor another of the
    // catalogue.
    QVERIFY(!model.semantic->hasObjectAttribute(QStringLiteral("pdmSDimensionDigits")));
    QVERIFY(!model.other->hasObjectAttribute(QStringLiteral("pdmSDimensionDigits")));
}

void tst_PdmStyle::constructionAndChanges()
{
    TstStyleModel model;
    // Set before the style is built, so that it belongs to the state against which later changes
    // are compared.
    model.semantic->addObjectAttribute(QStringLiteral("pdmSLimitsTitle"), QStringLiteral("GR"));
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);
    QSignalSpy summary(&style, &PdmStyle::stylesChanged);

    // Everything was resolved while the style was built: nothing differs now.
    style.refreshStyle(PdmSharedSemantic());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(summary.count(), 0);

    // A change of the object signals only what it changed.
    model.curve->addObjectAttribute(QStringLiteral("pdmSLimitsFirst2"), 5.0);
    // The name pdmSLimitsFirst2 is taken apart into attribute and dimension for the signal.
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::LimitsFirst, 2}}));
    QCOMPARE(summary.count(), 1);
    // The summary carries the combined change bits and the set of dimensions concerned, so a
    // receiver can decide at once what to redraw.
    QCOMPARE(summary.at(0).at(0).toInt(), int(PdmStyle::LimitsChanged));
    QCOMPARE(summary.at(0).at(1).value<QSet<int>>(), QSet<int>{2});

    // A change of the semantic reaches the style too.
    changed.clear();
    summary.clear();
    model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    // The value came through the semantic, yet the style signals it like a change of the curve:
    // for the reader just the resolved value counts.
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::WorkUnit, 0}}));
    QCOMPARE(summary.count(), 1);
    QCOMPARE(summary.at(0).at(0).toInt(), int(PdmStyle::WorkChanged));

    // A value equal to the one resolved changes nothing visible.
    changed.clear();
    summary.clear();
    // The curve's own value now answers at level 1 instead of the semantic's at level 2. The text
    // is GR in both cases, and the level alone is no reason to signal.
    model.curve->addObjectAttribute(QStringLiteral("pdmSLimitsTitle"), QStringLiteral("GR"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(summary.count(), 0);
}

void tst_PdmStyle::catalogueRemoval()
{
    TstStyleModel model;
    model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    // Zero on purpose: losing a stored 0.0 is still a change, because afterwards there is no value
    // at all.
    model.semantic->addObjectAttribute(QStringLiteral("pdmSLimitsFirst2"), 0.0);
    model.semantic->addObjectAttribute(QStringLiteral("pdmSLimitsFirst1"), 0.0);
    model.semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);
    model.semantic->addObjectAttribute(QStringLiteral("pdmSLimitsTitle"), QStringLiteral("GR"));
    // The curve's own value does not come from the semantic: it does not change.
    model.curve->addObjectAttribute(QStringLiteral("pdmSLimitsTitle"), QStringLiteral("own"));
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);
    QSignalSpy summary(&style, &PdmStyle::stylesChanged);
    // Every styleChanged comes before the one stylesChanged.
    QList<int> order;
    // The spies record the two signals separately; these connections write into one list, which
    // shows how they follow each other.
    connect(&style, &PdmStyle::styleChanged, this, [&order] { order.append(1); });
    connect(&style, &PdmStyle::stylesChanged, this, [&order] { order.append(2); });

    QVERIFY(model.manager.semanticManager()->removeSemantic(model.semantic));
    // The pairs come by attribute and then by dimension, not in the order in which the test wrote
    // them: LimitsFirst 2 was written before 1.
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::DimensionDigits, 0},
                                                               {PdmStyle::LimitsFirst, 1},
                                                               {PdmStyle::LimitsFirst, 2},
                                                               {PdmStyle::WorkUnit, 0}}));
    QCOMPARE(summary.count(), 1);
    // One bit for each group concerned: 1 for the digits, 4 for the limits and 16 for the work
    // unit, which together make 21.
    QCOMPARE(summary.at(0).at(0).toInt(),
             int(PdmStyle::DigitsChanged | PdmStyle::LimitsChanged | PdmStyle::WorkChanged));
    // Dimension 0 comes from the digits and the unit, 1 and 2 from the limits.
    QCOMPARE(summary.at(0).at(1).value<QSet<int>>(), (QSet<int>{0, 1, 2}));
    // Four single changes and then one summary.
    QCOMPARE(order, (QList<int>{1, 1, 1, 1, 2}));
    int level = -1;
    // The curve still refers to the semantic, but its unit is no longer read and WorkUnit has no
    // built-in default.
    QCOMPARE(style.indexedAttributeValue(PdmStyle::WorkUnit, &level), QVariant());
    QCOMPARE(level, int(PdmStyle::BuiltInLevel));
}

void tst_PdmStyle::catalogueRemovalOfAnother()
{
    TstStyleModel model;
    model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    // The other semantic has a value for the same attribute, so mixing the two up would show as a
    // change.
    model.other->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("g/cm3"));
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);
    QSignalSpy summary(&style, &PdmStyle::stylesChanged);

    // The style's curve does not use the semantic that leaves, so neither a single change nor an
    // empty summary may be sent.
    QVERIFY(model.manager.semanticManager()->removeSemantic(model.other));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(summary.count(), 0);
}

void tst_PdmStyle::semanticComesBack()
{
    // Undoing the removal of the semantic brings its values back to the style.
    TstStyleModel model;
    model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    TstCurveStyle style(model.curve, QString(), QString(), &model.manager, 1, false);
    // Done before the spy is attached, so that the spy sees the return and not the removal.
    QVERIFY(model.manager.semanticManager()->removeSemantic(model.semantic));
    QSignalSpy changed(&style, &PdmStyle::styleChanged);

    // The same object goes back into the catalogue. The curve has kept its reference to it, so
    // nothing has to be set on the curve.
    QVERIFY(model.manager.semanticManager()->addSemantic(model.semantic));
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::WorkUnit, 0}}));
    int level = -1;
    QCOMPARE(style.indexedAttributeValue(PdmStyle::WorkUnit, &level), QVariant(QStringLiteral("gAPI")));
    QCOMPARE(level, int(PdmStyle::SemanticLevel));
}

void tst_PdmStyle::semanticReplaced()
{
    TstStyleModel model;
    model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    model.other->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("g/cm3"));
    // The former semantic has no value for this attribute, so it was resolved to the built-in
    // false until now.
    model.other->addObjectAttribute(QStringLiteral("pdmSLimitsLog"), false);
    TstCurveStyle style(model.curve, QString(), QString(), &model.manager, 1, false);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);

    // The new semantic's values replace the old one's; an equal value (false, the built-in
    // default) does not signal.
    model.curve->setSemantic(model.other);
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::WorkUnit, 0}}));
    // From now on the new semantic's own changes are followed.
    changed.clear();
    model.other->addObjectAttribute(QStringLiteral("pdmSLimitsLog"), true);
    // The value goes from false to true, a real difference this time.
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::LimitsLog, 0}}));
}

void tst_PdmStyle::semanticChangesThatConcern_data()
{
    // The word selects the change made in the test. The column concerns says whether it touches
    // something the style reads from its semantic.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("concerns");
    // Each curve that takes up a semantic alters its reference count. If that triggered a refresh,
    // opening many curves would make each open style read everything again.
    QTest::newRow("another curve of the semantic") << "reference count" << false;
    QTest::newRow("semantic renamed") << "name" << false;
    QTest::newRow("semantic described") << "description" << false;
    // The curve has already moved on to another semantic, so what happens to the one it left must
    // not reach the style.
    QTest::newRow("attribute of the former semantic") << "former" << false;
    QTest::newRow("attribute added") << "add" << true;
    QTest::newRow("attribute changed") << "change" << true;
    QTest::newRow("attribute removed") << "remove" << true;
    QTest::newRow("attributes cleared") << "clear" << true;
}

void tst_PdmStyle::semanticChangesThatConcern()
{
    // A style reads everything again only on a change of what it reads from its semantic.
    // The probe: a value written straight into the context group, which signals nothing, so
    // that only a refresh shows it.
    QFETCH(QString, change);
    QFETCH(bool, concerns);
    TstStyleModel model;
    model.semantic->addObjectAttribute(QStringLiteral("pdmSLimitsTitle"), QStringLiteral("GR"));
    // Created before the style and without values, so the probe can later be written into it.
    const QSharedPointer<PdmBaseObject> context = model.group(QStringLiteral("PDMSTYLE_D"));
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    if (change == QLatin1String("former")) {
        // Done before the probe is written: changing the semantic makes the style read again,
        // which would otherwise bring out the probe too early.
        model.curve->setSemantic(model.other);
        QCOMPARE(style.styleText(PdmStyle::LimitsTitle), QString());
    }
    QSignalSpy changed(&style, &PdmStyle::styleChanged);
    context->addObjectAttribute(QStringLiteral("pdmSLimitsLog2"), true);
    // Confirms that the probe works: the value is in the group, but the style has not signalled
    // it.
    QCOMPARE(changed.count(), 0);

    QSharedPointer<PdmNumericCurve> another;
    if (change == QLatin1String("reference count")) {
        another = model.manager.createShared(new PdmNumericCurve(QStringLiteral("GR2"), PdmId()));
        another->setSemantic(model.semantic);
        // Makes sure that the row really changed the semantic; without a change the silence
        // checked below would mean nothing.
        QCOMPARE(model.semantic->referenceCount(), 2);
    } else if (change == QLatin1String("name")) {
        model.semantic->setName(QStringLiteral("Raios gama espectral"));
    } else if (change == QLatin1String("description")) {
        model.semantic->setDescription(QStringLiteral("Radioatividade natural"));
    } else if (change == QLatin1String("former") || change == QLatin1String("change")) {
        // One write for two rows. In the change row the curve still uses this semantic, in the
        // former row it does not.
        model.semantic->addObjectAttribute(QStringLiteral("pdmSLimitsTitle"), QStringLiteral("GR2"));
    } else if (change == QLatin1String("add")) {
        model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    } else if (change == QLatin1String("remove")) {
        model.semantic->removeObjectAttribute(QStringLiteral("pdmSLimitsTitle"));
    } else {
        model.semantic->clearObjectAttributes();
    }

    const QList<QPair<int, int>> changes = tstStyleChanges(changed);
    // The probe at dimension 2 is among the changes exactly when the style read everything again.
    QCOMPARE(changes.contains(qMakePair(int(PdmStyle::LimitsLog), 2)), concerns);
    // A change that does not concern the style gives no signal at all. One that does must show its
    // own attribute besides the probe: the unit when it was added, otherwise the title.
    if (!concerns)
        QCOMPARE(changes.count(), 0);
    else if (change == QLatin1String("add"))
        QVERIFY(changes.contains(qMakePair(int(PdmStyle::WorkUnit), 0)));
    else
        QVERIFY(changes.contains(qMakePair(int(PdmStyle::LimitsTitle), 0)));

    // A later change that concerns the style still reaches it.
    changed.clear();
    // Asks the curve for its semantic, because in the former row it is the other one. The check is
    // whether the list contains the change, since the probe can appear in it too.
    model.curve->semantic()->addObjectAttribute(QStringLiteral("pdmSLimitsFormat"), QStringLiteral("%.2f"));
    QCOMPARE(tstStyleChanges(changed).contains(qMakePair(int(PdmStyle::LimitsFormat), 0)), true);
}

void tst_PdmStyle::semanticOwnChangesReachNoStyle()
{
    // The styles of a semantic hear only its attributes: its own changes (every new curve of it
    // changes its reference count) are not delivered to each of its open styles.
    TstStyleModel model;
    // The count before any style exists. The second count below must be the same, although two
    // styles have been built by then.
    const int ownChangeReceivers = model.counted()->objectChangedReceivers();
    TstCurveStyle first(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    TstCurveStyle second(model.curve, QString(), QString(), &model.manager, 3, false);
    QCOMPARE(model.counted()->objectChangedReceivers(), ownChangeReceivers);
    // Silence alone could also mean that the styles hear nothing. This spy shows that attribute
    // changes still arrive.
    QSignalSpy changed(&second, &PdmStyle::styleChanged);
    model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::WorkUnit, 0}}));
}

void tst_PdmStyle::cachedValueSignals()
{
    TstStyleModel model;
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    // Three signals with different duties: this one tells that an unsaved value was touched,
    // styleChanged that the resolved value differs.
    QSignalSpy attribute(&style, &PdmStyle::styleAttributeChanged);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);

    // The name is given as stored, with its dimension, and must be recognised as LimitsInv at 1.
    // The value goes from the built-in false to true, so both signals come.
    style.setCachedValue(QStringLiteral("pdmSLimitsInv1"), true);
    QCOMPARE(attribute.count(), 1);
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::LimitsInv, 1}}));

    // The same value again: nothing.
    style.setCachedValue(QStringLiteral("pdmSLimitsInv1"), true);
    QCOMPARE(attribute.count(), 1);
    QCOMPARE(changed.count(), 1);

    // Removing a value that was never set still tells.
    style.removeStyleValue(PdmStyle::LimitsTitle, QString(), PdmStyle::ContextLevel);
    QCOMPARE(attribute.count(), 2);
    // The title resolved to nothing before and still does, so styleChanged does not follow.
    QCOMPARE(changed.count(), 1);
    style.removeStyleValue(PdmStyle::LimitsInv, QStringLiteral("1"), PdmStyle::ContextLevel);
    QCOMPARE(attribute.count(), 3);
    // Without the unsaved true the built-in false answers again, which is a visible change:
    // styleChanged has now come twice.
    QCOMPARE(tstStyleChanges(changed).last(), qMakePair(int(PdmStyle::LimitsInv), 1));
}

void tst_PdmStyle::withoutDataManager()
{
    TstStyleModel model;
    model.semantic->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("gAPI"));
    // The starting count, since the semantic may have receivers of its own before the style
    // exists.
    const int receivers = model.receivers();
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), nullptr, 3, false);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);
    QSignalSpy summary(&style, &PdmStyle::stylesChanged);
    QSignalSpy attribute(&style, &PdmStyle::styleAttributeChanged);

    // Reads work, and make no connection to the semantic.
    int level = -1;
    QCOMPARE(style.indexedAttributeValue(PdmStyle::WorkUnit, &level), QVariant(QStringLiteral("gAPI")));
    QCOMPARE(level, int(PdmStyle::SemanticLevel));
    QCOMPARE(model.receivers(), receivers);

    // Changes on the curve, in the unsaved values and in the catalogue, followed by an explicit
    // refresh: with a manager such changes are signalled, here none of them is.
    model.curve->addObjectAttribute(QStringLiteral("pdmSLimitsFirst"), 1.0);
    style.setCachedValue(QStringLiteral("pdmSLimitsFirst"), 2.0);
    QVERIFY(model.manager.semanticManager()->removeSemantic(model.semantic));
    style.refreshStyle(PdmSharedSemantic());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(summary.count(), 0);
    // The unsaved value itself still reports its change.
    QCOMPARE(attribute.count(), 1);
    QCOMPARE(model.receivers(), receivers);
}

void tst_PdmStyle::semanticStyle()
{
    TstStyleModel model;
    model.semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);
    // Here the semantic is itself the object being styled, so its values answer at level 1 and not
    // at level 2.
    PdmStyleSemantic style(model.semantic, &model.manager);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);

    int level = -1;
    QCOMPARE(style.indexedAttributeValue(PdmStyle::DimensionDigits, &level), QVariant(2));
    QCOMPARE(level, int(PdmStyle::ObjectLevel));
    QCOMPARE(style.dimensionCount(), 1);
    // With no context there is no level 0 to read and no group to save into.
    QVERIFY(!style.hasContext());

    // Changes of the semantic's own attributes are read afresh but not signalled.
    model.semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 5);
    QCOMPARE(changed.count(), 0);
    // The read gives 5 although no signal came, so a reader of this style must ask again instead
    // of waiting for one.
    QCOMPARE(style.intAttribute(PdmStyle::DimensionDigits), 5);

    // Writing at level 1 writes the semantic; saving writes nothing anywhere.
    style.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("gAPI"), PdmStyle::ObjectLevel);
    QCOMPARE(model.semantic->objectAttribute(QStringLiteral("pdmSWorkUnit")), QVariant(QStringLiteral("gAPI")));
    // Leaves an unsaved default behind, so that saving would have something to write if it wrote
    // at all.
    style.setStringAttribute(PdmStyle::LimitsTitle, QStringLiteral("GR"), PdmStyle::ContextDefaultLevel);
    style.saveStyle(true);
    QVERIFY(model.semantic->objectAttributeGroupNames().isEmpty());

    // A semantic that is gone reads nothing.
    PdmStyleSemantic orphan(PdmSharedSemantic(), nullptr);
    // With a null semantic the read passes through the levels and ends at the built-in one instead
    // of failing.
    QCOMPARE(orphan.indexedAttributeValue(PdmStyle::DimensionDigits, &level), QVariant());
    QCOMPARE(level, int(PdmStyle::BuiltInLevel));
}

void tst_PdmStyle::signalTypes()
{
    // Looking up by name works for registered types only. Queued connections need this, because
    // they copy the arguments and deliver them later.
    QVERIFY(QMetaType::fromName("PdmStyle::Style").isValid());
    QVERIFY(QMetaType::fromName("QSet<int>").isValid());
    QCOMPARE(QMetaEnum::fromType<PdmStyle::Level>().valueToKey(PdmStyle::SemanticLevel), "SemanticLevel");

    TstStyleModel model;
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    QList<QPair<int, int>> received;
    QSet<int> dimensions;
    // Queued although sender and receiver share a thread, so that the arguments have to be copied
    // and carried by the event loop.
    connect(&style, &PdmStyle::styleChanged, this,
            [&received](PdmStyle::Style a, int d) { received.append(qMakePair(int(a), d)); },
            Qt::QueuedConnection);
    connect(&style, &PdmStyle::stylesChanged, this,
            [&dimensions](int, QSet<int> set) { dimensions = set; }, Qt::QueuedConnection);
    model.curve->addObjectAttribute(QStringLiteral("pdmSSampleValidMin1"), -1.0);
    // Nothing may have arrived yet: this shows that the delivery was in fact queued, and that the
    // next line tests the copied arguments.
    QVERIFY(received.isEmpty());
    // Processes events until the pair arrives or the time limit is over.
    QTRY_COMPARE(received, (QList<QPair<int, int>>{{PdmStyle::SampleValidMin, 1}}));
    QTRY_COMPARE(dimensions, QSet<int>{1});
}

void tst_PdmStyle::saveStyle()
{
    TstStyleModel model;
    // A precondition: for an object with a temporary id nothing is saved, as
    // saveStyleTemporaryObject() shows.
    QVERIFY(model.curve->id().isPersistent());
    TstCurveStyle style(model.curve, QStringLiteral("D"), QStringLiteral("k"), &model.manager, 3, false);
    // The first number is the dimension and the second the value: mark size 4 at dimension 2,
    // stored as pdmSStyleMarkSize2_k.
    style.setIntAttribute(PdmStyle::StyleMarkSize, 2, 4, PdmStyle::ContextLevel);
    style.setBoolAttribute(PdmStyle::LimitsAuto, false, PdmStyle::ContextLevel);
    style.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextDefaultLevel);

    // With false just the context's values are saved. The unit set at the default level stays
    // unsaved, and no group is made for it.
    style.saveStyle(false);
    QCOMPARE(model.curve->objectAttributeGroupNames(), QStringList{"PDMSTYLE_D"});
    const QSharedPointer<PdmBaseObject> group = model.curve->objectAttributeGroup(QStringLiteral("PDMSTYLE_D"));
    QVERIFY(group);
    // The group is a new object of its own and must be known to the data manager, not just held by
    // the curve.
    QVERIFY(model.manager.isRegistered(group->id()));
    // The names in the group carry the dimension and the item key, so several items can share one
    // context group.
    QCOMPARE(group->objectAttributes().keys(), (QStringList{"pdmSLimitsAuto_k", "pdmSStyleMarkSize2_k"}));
    QCOMPARE(group->objectAttribute(QStringLiteral("pdmSStyleMarkSize2_k")), QVariant(4));
    // The unsaved values stay.
    QCOMPARE(style.cachedValue(QStringLiteral("pdmSLimitsAuto_k")), QVariant(false));

    style.saveStyle(true);
    QCOMPARE(model.curve->objectAttributeGroupNames(), (QStringList{"PDMSTYLE_D", "PDMSTYLE_D_DEFAULT"}));
    // Saving again writes into the group that is already there. A new object in its place would
    // cut off whoever holds the old one.
    QCOMPARE(model.curve->objectAttributeGroup(QStringLiteral("PDMSTYLE_D")), group);
    const QSharedPointer<PdmBaseObject> defaults =
        model.curve->objectAttributeGroup(QStringLiteral("PDMSTYLE_D_DEFAULT"));
    QCOMPARE(defaults->objectAttribute(QStringLiteral("pdmSWorkUnit_k")), QVariant(QStringLiteral("ft")));

    // Another style of the object reads the saved values from the groups.
    TstCurveStyle reader(model.curve, QStringLiteral("D"), QStringLiteral("k"), nullptr, 3, false);
    int level = -1;
    QCOMPARE(reader.indexedAttributeValue(PdmStyle::StyleMarkSize, &level, 2), QVariant(4));
    // Saved values answer at the same levels as unsaved ones: context at 0, context default at 3.
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    QCOMPARE(reader.indexedAttributeValue(PdmStyle::WorkUnit, &level), QVariant(QStringLiteral("ft")));
    QCOMPARE(level, int(PdmStyle::ContextDefaultLevel));
}

// A saved context value removed: gone from the unsaved values and the group before the one
// signal, so the re-check it starts sees the value gone.
void tst_PdmStyle::removeSavedValue()
{
    TstStyleModel model;
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);
    style.setBoolAttribute(PdmStyle::LimitsAuto, false, PdmStyle::ContextLevel);
    // After saving, the value is in two places: unsaved in the style, and stored in the group.
    style.saveStyle(false);
    const QSharedPointer<PdmBaseObject> group = model.curve->objectAttributeGroup(QStringLiteral("PDMSTYLE_D"));
    QVERIFY(group);
    QCOMPARE(group->objectAttribute(QStringLiteral("pdmSLimitsAuto")), QVariant(false));
    QSignalSpy attribute(&style, &PdmStyle::styleAttributeChanged);
    QSignalSpy changed(&style, &PdmStyle::styleChanged);
    QSignalSpy summary(&style, &PdmStyle::stylesChanged);
    style.removeStyleValue(PdmStyle::LimitsAuto, QString(), PdmStyle::ContextLevel);
    // Two places are cleared but one signal is sent. A signal between the two steps would start a
    // check that still finds the stored value.
    QCOMPARE(attribute.count(), 1);
    QVERIFY(!group->objectAttribute(QStringLiteral("pdmSLimitsAuto")).isValid());
    // The value goes from the saved false to the built-in true of LimitsAuto, so the removal is a
    // visible change.
    QCOMPARE(tstStyleChanges(changed), (QList<QPair<int, int>>{{PdmStyle::LimitsAuto, 0}}));
    QCOMPARE(summary.count(), 1);
    int level = -1;
    style.indexedAttributeValue(PdmStyle::LimitsAuto, &level);
    QVERIFY(level != int(PdmStyle::ContextLevel));
}

void tst_PdmStyle::saveStyleTemporaryObject()
{
    TstStyleModel model;
    // Built directly with a temporary id, without the manager's createShared(), which is what
    // gives other curves a persistent one.
    QSharedPointer<PdmNumericCurve> curve(new PdmNumericCurve(QStringLiteral("tmp"), PdmTakeTemporaryId()));
    QVERIFY(curve->id().isTemporary());
    PdmStyleObject<PdmNumericCurve> style(curve, QStringLiteral("D"), QString(), &model.manager, 1, false);
    // Both levels get a value, so that saving would have made two groups if the object allowed it.
    style.setIntAttribute(PdmStyle::DimensionDigits, 2, PdmStyle::ContextLevel);
    style.setIntAttribute(PdmStyle::DimensionDigits, 3, PdmStyle::ContextDefaultLevel);
    style.saveStyle(true);
    QVERIFY(curve->objectAttributeGroupNames().isEmpty());

    // Without a context there is no group to write either.
    PdmStyleObject<PdmMultipleNumericCurve> plain(model.curve, QString(), QString(), &model.manager, 3, false);
    plain.setIntAttribute(PdmStyle::DimensionDigits, 2, PdmStyle::ContextLevel);
    plain.saveStyle(true);
    QVERIFY(model.curve->objectAttributeGroupNames().isEmpty());
}

void tst_PdmStyle::otherObjectKinds()
{
    TstStyleModel model;
    // tstStyleOfKind() expects this value at the semantic's level for whichever object it is
    // given.
    model.semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);
    // Each call uses a new object, so the values that the helper writes on it do not meet those of
    // another kind. The semantic is shared by all of them.
    tstStyleOfKind(model, model.manager.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId())));
    tstStyleOfKind(model, model.manager.createShared(new PdmIntervalIndex(QStringLiteral("TOPO"), PdmId())));
    tstStyleOfKind(model, model.manager.createShared(new PdmScriptedNumericCurve(QStringLiteral("S"), PdmId())));
    tstStyleOfKind(model, model.manager.createShared(new PdmNumericCurve(QStringLiteral("N"), PdmId())));
    // A display style of the base kind over a numeric curve.
    const QSharedPointer<PdmNumericCurve> numeric =
        model.manager.createShared(new PdmNumericCurve(QStringLiteral("N2"), PdmId()));
    tstStyleOfKind(model, numeric.staticCast<PdmCurve>());
    const QSharedPointer<PdmNumericIndex> index =
        model.manager.createShared(new PdmNumericIndex(QStringLiteral("TIME"), PdmId()));
    // The same for an index handed over as its base type, so that both families are covered
    // through the base as well.
    tstStyleOfKind(model, index.staticCast<PdmIndex>());
}

void tst_PdmStyle::unloadableGroup()
{
    TstStyleModel model;
    TstStyleBrokenBridge bridge(&model.manager);
    // The handle is made from an id and the bridge, without an object. Adding it succeeds, and the
    // failure appears only when something tries to load the group.
    QVERIFY(model.curve->addObjectAttributeGroup(QStringLiteral("PDMSTYLE_D"),
                                                 PdmBaseObjectHandle(PdmId(4242), &bridge)));
    model.curve->addObjectAttribute(QStringLiteral("pdmSLimitsTitle"), QStringLiteral("object"));
    TstCurveStyle style(model.curve, QStringLiteral("D"), QString(), &model.manager, 3, false);

    // The group counts as absent: the next level answers.
    int level = -1;
    QCOMPARE(style.indexedAttributeValue(PdmStyle::LimitsTitle, &level), QVariant(QStringLiteral("object")));
    QCOMPARE(level, int(PdmStyle::ObjectLevel));
    style.setStringAttribute(PdmStyle::LimitsTitle, QStringLiteral("cached"), PdmStyle::ContextLevel);
    // Removing at level 0 also looks into the stored group, so it has to cope with one that does
    // not load.
    style.removeIndexedAttribute(PdmStyle::LimitsTitle, 0, PdmStyle::ContextLevel);
    // Saving cannot replace the group it cannot read: nothing is written, nothing else created.
    style.setStringAttribute(PdmStyle::LimitsTitle, QStringLiteral("cached"), PdmStyle::ContextLevel);
    style.saveStyle(false);
    QCOMPARE(model.curve->objectAttributeGroupNames(), QStringList{"PDMSTYLE_D"});
    // The unsaved value must survive the save that could not write it, otherwise the user's
    // setting would be lost.
    QCOMPARE(style.cachedValue(QStringLiteral("pdmSLimitsTitle")), QVariant(QStringLiteral("cached")));
}

// The class with Q_OBJECT is declared in this source file, so its moc output is included after it.
QTEST_MAIN(tst_PdmStyle)
#include "tst_pdmStyle.moc"
