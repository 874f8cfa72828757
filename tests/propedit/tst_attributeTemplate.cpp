#include "zornaTestUnits.h"

#include "attributeEditorRows.h"
#include "attributeTemplate.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QRegularExpression>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

namespace {
const QByteArray workedExample = QByteArrayLiteral("VERSION 1.0\n"
                                                   "Bacia #T#S# Bacia sedimentar #T#S#  #T#S# \n"
                                                   "Lamina #T#S# L\xc3\xa2mina d'\xc3\xa1gua #T#S# m #T#S# lamina_agua\n");

// Groups of attributes with the semantics "lamina_agua" (number, length), "bacia" (text) and
// "sys" (system use only); each object in the description is "name=value[unit]<tag>{description}".
struct TemplateModel
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    QList<PdmSharedAttributeGroup> groups;

    TemplateModel()
    {
        PdmSemantic *water =
            new PdmSemantic(QStringLiteral("Lâmina d'água"), PdmSemantic::Number, QStringLiteral("lamina_agua"), false,
                            true, 0, PdmId());
        water->setUnitCategory(QStringLiteral("m"));
        dm->addSemantic(water);
        dm->addSemantic(new PdmSemantic(QStringLiteral("Bacia"), PdmSemantic::Text, QStringLiteral("bacia"), false,
                                        true, 0, PdmId()));
    }

    PdmSharedAttributeGroup group(const QString &name)
    {
        groups.append(dm->createShared(new PdmAttributeGroup(name)));
        return groups.last();
    }

    void add(int group, const QString &name, const QVariant &value, const QString &unit, const QString &tag = QString(),
             const QString &description = QString())
    {
        PdmSharedAttribute attribute = dm->createShared(new PdmAttribute(name, value, Unit(unit)));
        attribute->setDescription(description);
        if (!tag.isEmpty())
            attribute->setSemantic(dm->semanticManager()->semanticByTag(tag));
        groups[group]->addAttribute(attribute);
    }

    std::unique_ptr<AttributeEditorRows> rows(const QSet<QString> &reserved = {})
    {
        return std::make_unique<AttributeEditorRows>(dm.get(), groups, QStringList(), reserved);
    }
};

// Per object of the row: "description|unit|tag".
QStringList objectsOf(const AttributeEditorRows &rows, const QString &name)
{
    const int index = rows.findRow(name);
    if (index < 0)
        return {QStringLiteral("<none>")};
    const AttributeEditorRow &row = rows.row(index);
    QStringList objects;
    for (int i = 0; i < row.descriptions.size(); ++i)
        objects << row.descriptions.at(i) + QLatin1Char('|') + row.units.value(i) + QLatin1Char('|') +
                       row.semanticTags.value(i);
    return objects;
}

QList<AttributeTemplateLine> linesOf(const QByteArray &bytes)
{
    QList<AttributeTemplateLine> lines;
    readAttributeTemplate(bytes, &lines);
    return lines;
}
} // namespace

class TstAttributeTemplate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheWorkedExample();
    void severalObjectsWriteOnlySingleEntryRows();
    void readerTexts_data();
    void readerTexts();
    void fieldsRoundTrip_data();
    void fieldsRoundTrip();
    void limits_data();
    void limits();
    void merge_data();
    void merge();
    void threeObjectsReportExactlyTheIncompatible();
    void mutatedFilesNeverBreakTheReader();

private:
    void oneWellModel(TemplateModel &model);
};

void TstAttributeTemplate::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstAttributeTemplate::oneWellModel(TemplateModel &model)
{
    model.group(QStringLiteral("P1"));
    model.add(0, QStringLiteral("Bacia"), QStringLiteral("Campos"), QString(), QString(), QStringLiteral("Bacia sedimentar"));
    model.add(0, QStringLiteral("Lamina"), 1200.0, QStringLiteral("m"), QStringLiteral("lamina_agua"),
              QStringLiteral("Lâmina d'água"));
}

void TstAttributeTemplate::writesTheWorkedExample()
{
    TemplateModel model;
    oneWellModel(model);
    QCOMPARE(attributeTemplateBytes(*model.rows()), workedExample);
}

void TstAttributeTemplate::severalObjectsWriteOnlySingleEntryRows()
{
    TemplateModel model;
    model.group(QStringLiteral("P1"));
    model.group(QStringLiteral("P2"));
    model.add(0, QStringLiteral("Comum"), 1, QString());
    model.add(1, QStringLiteral("Comum"), 2, QString());
    model.add(1, QStringLiteral("Só P2"), 3, QStringLiteral("m"));
    auto rows = model.rows();
    QVERIFY(rows->addRow(QStringLiteral("Nova"), QStringLiteral("nova"), QVariant(QString()), QString(), QString()));
    QCOMPARE(attributeTemplateBytes(*rows),
             QByteArray("VERSION 1.0\nS\xc3\xb3 P2 #T#S#  #T#S# m #T#S# \nNova #T#S# nova #T#S#  #T#S# \n"));
}

void TstAttributeTemplate::readerTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("read");
    QTest::addColumn<QStringList>("lines");
    const QStringList example{"Bacia|Bacia sedimentar||", "Lamina|Lâmina d'água|m|lamina_agua"};
    QTest::newRow("worked example") << workedExample << int(AttributeTemplateRead::Read) << example;
    QByteArray crlf = workedExample;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF") << crlf << int(AttributeTemplateRead::Read) << example;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf") + workedExample << int(AttributeTemplateRead::Read)
                                     << example;
    QTest::newRow("Latin-1 legacy file")
        << QByteArray("VERSION 1.0\nLamina #T#S# L\xe2mina d'\xe1gua #T#S# m #T#S# lamina_agua\n")
        << int(AttributeTemplateRead::Read) << QStringList{"Lamina|Lâmina d'água|m|lamina_agua"};
    QTest::newRow("header in other case") << QByteArray("version 1.0\nA #T#S# a #T#S#  #T#S# \n")
                                          << int(AttributeTemplateRead::NotATemplate) << QStringList();
    QTest::newRow("header with a trailing blank") << QByteArray("VERSION 1.0 \nA #T#S# a #T#S#  #T#S# \n")
                                                  << int(AttributeTemplateRead::NotATemplate) << QStringList();
    QTest::newRow("empty file") << QByteArray() << int(AttributeTemplateRead::NotATemplate) << QStringList();
    QTest::newRow("five fields, three fields and an empty line")
        << QByteArray("VERSION 1.0\nA #T#S# a #T#S#  #T#S#  #T#S# x\nB #T#S# b #T#S# \n\nC #T#S# c #T#S# s #T#S# t")
        << int(AttributeTemplateRead::Read) << QStringList{"C|c|s|t"};
    QTest::newRow("separator without its blanks is text")
        << QByteArray("VERSION 1.0\nA#T#S#B #T#S# a #T#S#  #T#S# \n") << int(AttributeTemplateRead::Read)
        << QStringList{"A#T#S#B|a||"};
}

void TstAttributeTemplate::readerTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, read);
    QFETCH(QStringList, lines);
    QList<AttributeTemplateLine> found;
    QCOMPARE(int(readAttributeTemplate(bytes, &found)), read);
    QStringList texts;
    for (const AttributeTemplateLine &line : found)
        texts << QStringList{line.name, line.description, line.unit, line.tag}.join(QLatin1Char('|'));
    QCOMPARE(texts, lines);
}

void TstAttributeTemplate::fieldsRoundTrip_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("line break") << "primeira linha\nsegunda linha";
    QTest::newRow("CRLF inside") << "a\r\nb";
    QTest::newRow("the separator") << "antes #T#S# depois";
    QTest::newRow("backslashes") << "C:\\dados\\n\\#";
    QTest::newRow("trailing backslash") << "fim\\";
    QTest::newRow("blanks kept") << "  dois lados  ";
}

void TstAttributeTemplate::fieldsRoundTrip()
{
    QFETCH(QString, description);
    TemplateModel model;
    model.group(QStringLiteral("P1"));
    model.add(0, QStringLiteral("Nota #1"), QStringLiteral("x"), QStringLiteral("m"), QString(), description);
    const QByteArray bytes = attributeTemplateBytes(*model.rows());
    QCOMPARE(bytes.count('\n'), 2);
    const QList<AttributeTemplateLine> lines = linesOf(bytes);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().name, QStringLiteral("Nota #1"));
    QCOMPARE(lines.first().description, description);
    QCOMPARE(lines.first().unit, QStringLiteral("m"));
}

void TstAttributeTemplate::limits_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("read");
    QTest::newRow("10,000 lines") << 9999 << 0 << int(AttributeTemplateRead::Read);
    QTest::newRow("10,001 lines") << 10000 << 0 << int(AttributeTemplateRead::TooLarge);
    QTest::newRow("above 1 MB") << 10 << 1024 * 1024 << int(AttributeTemplateRead::TooLarge);
}

void TstAttributeTemplate::limits()
{
    QFETCH(int, lines);
    QFETCH(int, padding);
    QFETCH(int, read);
    QByteArray bytes = "VERSION 1.0\n";
    for (int i = 0; i < lines; ++i)
        bytes += "A" + QByteArray::number(i) + " #T#S# d #T#S# m #T#S# \n";
    bytes += QByteArray(padding, 'x');
    QList<AttributeTemplateLine> found;
    QCOMPARE(int(readAttributeTemplate(bytes, &found)), read);
    QCOMPARE(found.size(), read == int(AttributeTemplateRead::Read) ? lines : 0);
}

void TstAttributeTemplate::merge_data()
{
    // The table: one object, with "objects" as name=value[unit]<tag>{description}; the template's
    // lines; the rows afterwards (name: description|unit|tag per object) and the names reported.
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("new attribute") << QStringList() << QByteArray("Bacia #T#S# b #T#S#  #T#S# bacia")
                                   << QStringList{"Bacia: b||bacia"} << QStringList();
    QTest::newRow("reserved name: neither added nor reported")
        << QStringList() << QByteArray("Reservado #T#S# r #T#S#  #T#S# nada") << QStringList{"Reservado: <none>"}
        << QStringList();
    QTest::newRow("unknown tag: added without semantic, reported")
        << QStringList() << QByteArray("Z #T#S# z #T#S#  #T#S# nada") << QStringList{"Z: z||"} << QStringList{"Z"};
    QTest::newRow("same name twice: the second replaces the first")
        << QStringList() << QByteArray("Z #T#S# um #T#S# m #T#S# \nZ #T#S# dois #T#S# ft #T#S# lamina_agua")
        << QStringList{"Z: dois|ft|lamina_agua"} << QStringList();
    QTest::newRow("ft against m: kept, not reported")
        << QStringList{"L=10[ft]<>{}"} << QByteArray("L #T#S#  #T#S# m #T#S# ") << QStringList{"L: |ft|"}
        << QStringList();
    QTest::newRow("s against m: reported") << QStringList{"L=10[s]<>{}"} << QByteArray("L #T#S#  #T#S# m #T#S# ")
                                           << QStringList{"L: |s|"} << QStringList{"L"};
    QTest::newRow("value and unit fit: takes the semantic")
        << QStringList{"L=10[ft]<>{}"} << QByteArray("L #T#S#  #T#S#  #T#S# lamina_agua")
        << QStringList{"L: |ft|lamina_agua"} << QStringList();
    QTest::newRow("a text value does not fit a number semantic")
        << QStringList{"L=raso[]<>{}"} << QByteArray("L #T#S#  #T#S#  #T#S# lamina_agua") << QStringList{"L: ||"}
        << QStringList{"L"};
    QTest::newRow("unit does not fit the semantic")
        << QStringList{"L=10[s]<>{}"} << QByteArray("L #T#S#  #T#S#  #T#S# lamina_agua") << QStringList{"L: |s|"}
        << QStringList{"L"};
    QTest::newRow("empty value: replaced wholesale, empty fields too")
        << QStringList{"L=[ft]<lamina_agua>{antiga}"} << QByteArray("L #T#S#  #T#S#  #T#S# ") << QStringList{"L: ||"}
        << QStringList();
    QTest::newRow("empty description takes the template's")
        << QStringList{"B=Campos[]<>{}"} << QByteArray("B #T#S# Bacia sedimentar #T#S#  #T#S# ")
        << QStringList{"B: Bacia sedimentar||"} << QStringList();
    QTest::newRow("another description: reported, kept")
        << QStringList{"B=Campos[]<>{minha}"} << QByteArray("B #T#S# Bacia sedimentar #T#S#  #T#S# bacia")
        << QStringList{"B: minha||bacia"} << QStringList{"B"};
    QTest::newRow("another semantic: reported")
        << QStringList{"B=Campos[]<bacia>{}"} << QByteArray("B #T#S#  #T#S#  #T#S# lamina_agua")
        << QStringList{"B: ||bacia"} << QStringList{"B"};
}

void TstAttributeTemplate::merge()
{
    QFETCH(QStringList, objects);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, after);
    QFETCH(QStringList, reported);
    TemplateModel model;
    model.group(QStringLiteral("P1"));
    static const QRegularExpression shape(QStringLiteral("^(.*)=(.*)\\[(.*)\\]<(.*)>\\{(.*)\\}$"));
    for (const QString &object : objects) {
        const QRegularExpressionMatch m = shape.match(object);
        QVERIFY(m.hasMatch());
        const QString value = m.captured(2);
        bool number = false;
        const double n = value.toDouble(&number);
        model.add(0, m.captured(1), number ? QVariant(n) : QVariant(value), m.captured(3), m.captured(4),
                  m.captured(5));
    }
    auto rows = model.rows({QStringLiteral("Reservado")});
    QCOMPARE(rows->mergeTemplate(linesOf("VERSION 1.0\n" + lines)), reported);
    for (const QString &line : after) {
        const QString name = line.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(name + QStringLiteral(": ") + objectsOf(*rows, name).join(QLatin1Char(';')), line);
    }
}

void TstAttributeTemplate::threeObjectsReportExactlyTheIncompatible()
{
    TemplateModel model;
    for (const char *name : {"P1", "P2", "P3"})
        model.group(QString::fromLatin1(name));
    // "Lamina" fits in P1 and P2, not in P3 (seconds); "Bacia" is described otherwise in P2;
    // "Campo" is held by P1 only and has no value there; "Nova" is new.
    model.add(0, QStringLiteral("Lamina"), 10.0, QStringLiteral("m"));
    model.add(1, QStringLiteral("Lamina"), 33.0, QStringLiteral("ft"));
    model.add(2, QStringLiteral("Lamina"), 5.0, QStringLiteral("s"));
    model.add(0, QStringLiteral("Bacia"), QStringLiteral("Campos"), QString(), QString(), QStringLiteral("Bacia sedimentar"));
    model.add(1, QStringLiteral("Bacia"), QStringLiteral("Santos"), QString(), QString(), QStringLiteral("outra"));
    model.add(0, QStringLiteral("Campo"), QString(), QString());
    auto rows = model.rows();
    const QStringList reported = rows->mergeTemplate(linesOf(
        QByteArray("VERSION 1.0\n"
                   "Lamina #T#S# L\xc3\xa2mina d'\xc3\xa1gua #T#S# m #T#S# lamina_agua\n"
                   "Bacia #T#S# Bacia sedimentar #T#S#  #T#S# bacia\n"
                   "Campo #T#S# Campo de petr\xc3\xb3leo #T#S#  #T#S# \n"
                   "Nova #T#S# nova #T#S# m #T#S# \n")));
    QCOMPARE(reported, (QStringList{"Bacia", "Lamina"}));
    QCOMPARE(objectsOf(*rows, QStringLiteral("Lamina")),
             (QStringList{"Lâmina d'água|m|lamina_agua", "Lâmina d'água|ft|lamina_agua", "Lâmina d'água|s|"}));
    QCOMPARE(objectsOf(*rows, QStringLiteral("Bacia")), (QStringList{"Bacia sedimentar||bacia", "outra||bacia"}));
    QCOMPARE(objectsOf(*rows, QStringLiteral("Campo")), QStringList{"Campo de petróleo||"});
    QCOMPARE(objectsOf(*rows, QStringLiteral("Nova")), QStringList{"nova|m|"});
    QCOMPARE(rows->changedIds().size(), 6);
}

void TstAttributeTemplate::mutatedFilesNeverBreakTheReader()
{
    // Seeded, so a failure can be replayed; run under the sanitizers in their build.
    QRandomGenerator random(82);
    const QByteArray seed = workedExample + QByteArray("Nota #T#S# a\\nb \\# c\\\\ #T#S# m #T#S# \r\n");
    TemplateModel model;
    model.group(QStringLiteral("P1"));
    model.add(0, QStringLiteral("Lamina"), 10.0, QStringLiteral("m"));
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = seed;
        const int edits = 1 + random.bounded(8);
        for (int e = 0; e < edits; ++e) {
            const int at = random.bounded(int(bytes.size()) + 1);
            switch (random.bounded(4)) {
            case 0: bytes.insert(at, char(random.bounded(256))); break;
            case 1: if (at < bytes.size()) bytes.remove(at, 1 + random.bounded(4)); break;
            case 2: if (at < bytes.size()) bytes[at] = char(random.bounded(256)); break;
            default: bytes.insert(at, random.bounded(2) ? QByteArray(" #T#S# ") : QByteArray("\\")); break;
            }
        }
        QList<AttributeTemplateLine> lines;
        readAttributeTemplate(bytes, &lines);
        auto rows = model.rows();
        rows->mergeTemplate(lines);
        // Whatever was read writes back into lines of four fields.
        const QByteArray written = attributeTemplateBytes(*rows);
        QList<AttributeTemplateLine> again;
        QCOMPARE(int(readAttributeTemplate(written, &again)), int(AttributeTemplateRead::Read));
        QCOMPARE(again.size(), rows->rowCount());
    }
}

QTEST_GUILESS_MAIN(TstAttributeTemplate)
#include "tst_attributeTemplate.moc"
