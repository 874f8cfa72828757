/*
 * Checks how PdmStyleUtils turns numbers into text: how many decimals a value gets, which decimal
 * separator it carries, and when full precision replaces both a style's digits and the built-in 4.
 * Most tests build a PdmDataManager, hang digit attributes on a curve, index or semantic, and
 * compare the formatted text with a literal. Precision and separator are shared settings outside
 * the objects under test, so tests change them through a FormatScope or rely on cleanup() to reset
 * them. The remaining tests cover style sheets by level, icon information copied from a semantic,
 * and formatting leaving the semantic's signal receivers as they were.
 */
#include "countedSemantic.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticIconInfo.h"
#include "pdmSemanticManager.h"
#include "pdmStyleFormatScope.h"
#include "pdmStyleUtils.h"

#include <QLocale>
#include <QTest>

#include <stdexcept>

namespace {

// Where the digits of a row come from.
enum TstDigitsSource { NoSource, FromSemantic, FromCurve, FromCurveAndSemantic, FromIndex };

// A table export that gives up half way: returns early or throws inside its format scope.
bool tstUtilsExport(bool throwing, QString *text)
{
    // As a local object the scope ends on both ways out, the return and the throw, so its
    // destructor puts the earlier settings back without any code in the caller.
    PdmStyleUtils::FormatScope scope(true, ',');
    *text = PdmStyleUtils::formatValue(0.5, Unit(), PdmSharedSemantic());
    // The text is written before this point, so a caller gets "0,5" even when the call ends in the
    // exception.
    if (throwing)
        throw std::runtime_error("disk full");
    return false;
}

} // namespace

// Qt Test stores column values by their metatype, so the enum has to be declared as one, outside
// any namespace and before addColumn and QFETCH name it.
Q_DECLARE_METATYPE(TstDigitsSource)

class tst_PdmStyleUtils : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object. initTestCase runs once before the tests,
    // cleanup runs after each test function and each of its data rows, and a slot ending in _data
    // only fills the table for the slot it is named after.
    void initTestCase();
    void cleanup();
    void format_data();
    void format();
    void multipleCurveDimensions();
    void styledValue_data();
    void styledValue();
    void semanticOutOfCatalogue();
    void digitsFollowChanges_data();
    void digitsFollowChanges();
    void applyDecimalSeparator();
    void interfaceSeparator_data();
    void interfaceSeparator();
    void formatScopeRestores();
    void formattingMakesNoConnection();
    void levelStyleSheet_data();
    void levelStyleSheet();
    void semanticIconInfo();
};

void tst_PdmStyleUtils::initTestCase()
{
    PdmRegisterMetaTypes();
}

// Also runs after a row that failed, since a failing QCOMPARE just returns from the test function.
// Without it a comma or a Portuguese default locale set by one test would leak into the next and
// turn expected points into commas.
void tst_PdmStyleUtils::cleanup()
{
    PdmStyleUtils::setFullPrecision(false);
    PdmStyleUtils::setDecimalSeparator(0);
    QLocale::setDefault(QLocale::c());
}

// Each row gives the settings, the object that holds the digits, the digits themselves and the
// expected text. An invalid QVariant goes with NoSource, where no attribute is set.
void tst_PdmStyleUtils::format_data()
{
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<char>("separator");
    QTest::addColumn<TstDigitsSource>("source");
    QTest::addColumn<QVariant>("digits");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Typed as char because the column is char and a row's values must have exactly the column's
    // type; a plain 0 would be an int. Zero asks for no particular separator, which leaves the
    // choice to the default locale.
    const char none = 0;
    QTest::newRow("full precision 0.1") << true << none << FromSemantic << QVariant(2) << 0.1 << "0.1";
    // Full precision ignores the semantic's 2 digits, which would give "0.33". It does not pad
    // either: the row above expects "0.1", not "0.10".
    QTest::newRow("full precision 1/3") << true << none << FromSemantic << QVariant(2) << 1.0 / 3 << "0.33333333333333";
    QTest::newRow("full precision large") << true << none << NoSource << QVariant() << 123456789.125 << "123456789.125";
    QTest::newRow("semantic digits 2") << false << none << FromSemantic << QVariant(2) << 3.14159 << "3.14";
    QTest::newRow("semantic digits 0") << false << none << FromSemantic << QVariant(0) << 2.4 << "2";
    // A negative count is not taken as digits: the result falls back to the built-in 4 decimals,
    // so 3.14159 becomes "3.1416".
    QTest::newRow("negative digits") << false << none << FromSemantic << QVariant(-1) << 3.14159 << "3.1416";
    QTest::newRow("digits read from a catalogue (double)") << false << none << FromSemantic << QVariant(3.0)
                                                           << 3.14159 << "3.142";
    QTest::newRow("no semantic") << false << none << NoSource << QVariant() << 3.14159 << "3.1416";
    QTest::newRow("separator with 2 digits") << false << ',' << FromSemantic << QVariant(2) << 3.5 << "3,50";
    QTest::newRow("no separator with 2 digits") << false << none << FromSemantic << QVariant(2) << 3.5 << "3.50";
    QTest::newRow("separator with full precision") << true << ',' << NoSource << QVariant() << 0.25 << "0,25";
    QTest::newRow("curve digits") << false << none << FromCurve << QVariant(1) << 3.14159 << "3.1";
    QTest::newRow("curve digits beat the semantic's") << false << none << FromCurveAndSemantic << QVariant(1)
                                                      << 3.14159 << "3.1";
    // The semantic holds 5 digits in this case, so "1234.57" shows that the index's own 2 win; the
    // semantic's digits would give "1234.56780".
    QTest::newRow("index digits") << false << none << FromIndex << QVariant(2) << 1234.5678 << "1234.57";
    QTest::newRow("negative value") << false << none << FromCurve << QVariant(2) << -1.236 << "-1.24";
}

// Sets the digits on the object the row names, then formats through the functions that should find
// them there.
void tst_PdmStyleUtils::format()
{
    QFETCH(bool, fullPrecision);
    QFETCH(char, separator);
    QFETCH(TstDigitsSource, source);
    QFETCH(QVariant, digits);
    QFETCH(double, value);
    QFETCH(QString, text);

    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("gr"), QStringLiteral("gr")));
    const QSharedPointer<PdmNumericCurve> curve = manager.createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    const QSharedPointer<PdmNumericIndex> index = manager.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
    // Curve and index both share the semantic in all rows, so digits set only on the semantic must
    // reach them by inheritance, and digits set on the object itself must take precedence.
    curve->setSemantic(semantic);
    index->setSemantic(semantic);
    const QString key = QStringLiteral("pdmSDimensionDigits");
    switch (source) {
    case FromSemantic:
        semantic->addObjectAttribute(key, digits);
        break;
    case FromCurve:
        curve->addObjectAttribute(key, digits);
        break;
    case FromCurveAndSemantic:
        curve->addObjectAttribute(key, digits);
        // A competing value that must lose: with 1 digit on the curve the text is "3.1", while
        // these 5 would give "3.14159".
        semantic->addObjectAttribute(key, 5);
        break;
    case FromIndex:
        index->addObjectAttribute(key, digits);
        semantic->addObjectAttribute(key, 5);
        break;
    case NoSource:
        break;
    }
    PdmStyleUtils::FormatScope scope(fullPrecision, separator);

    const Unit unit;
    if (source == FromIndex) {
        QCOMPARE(PdmStyleUtils::formatIndexValue(value, unit, index), text);
    } else if (source == FromCurve || source == FromCurveAndSemantic) {
        QCOMPARE(PdmStyleUtils::formatCurveValue(value, unit, curve, 0), text);
    } else if (source == FromSemantic) {
        QCOMPARE(PdmStyleUtils::formatValue(value, unit, semantic), text);
        // A curve of the semantic without digits of its own formats the same.
        QCOMPARE(PdmStyleUtils::formatCurveValue(value, unit, curve, 0), text);
        QCOMPARE(PdmStyleUtils::formatIndexValue(value, unit, index), text);
    } else {
        // With neither object nor semantic, all three functions accept a null pointer and agree on
        // the text: 4 decimals, or full precision when the scope asks for it.
        QCOMPARE(PdmStyleUtils::formatValue(value, unit, PdmSharedSemantic()), text);
        QCOMPARE(PdmStyleUtils::formatCurveValue(value, unit, PdmSharedCurve(), 0), text);
        QCOMPARE(PdmStyleUtils::formatIndexValue(value, unit, PdmSharedIndex()), text);
    }
}

// Dimension 0 reads the plain key and a higher dimension the key with its number appended, looked
// up on the curve first and then on its semantic. So dimension 0 takes the semantic's 3 ("2.718"),
// dimension 1 the curve's 1 ("2.7") and dimension 2 the semantic's 0 ("3").
void tst_PdmStyleUtils::multipleCurveDimensions()
{
    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("t2"), QStringLiteral("t2")));
    const QSharedPointer<PdmMultipleNumericCurve> curve =
        manager.createShared(new PdmMultipleNumericCurve(3, QStringLiteral("T2"), PdmId()));
    curve->setSemantic(semantic);
    semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 3);
    curve->addObjectAttribute(QStringLiteral("pdmSDimensionDigits1"), 1);
    semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits2"), 0);

    const Unit unit;
    QCOMPARE(PdmStyleUtils::formatCurveValue(2.71828, unit, curve, 0), QStringLiteral("2.718"));
    QCOMPARE(PdmStyleUtils::formatCurveValue(2.71828, unit, curve, 1), QStringLiteral("2.7"));
    QCOMPARE(PdmStyleUtils::formatCurveValue(2.71828, unit, curve, 2), QStringLiteral("3"));
}

void tst_PdmStyleUtils::styledValue_data()
{
    QTest::addColumn<QVariant>("digits");
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    const char none = 0;
    QTest::newRow("no digits") << QVariant() << false << none << "1234.5679";
    QTest::newRow("digits 2") << QVariant(2) << false << none << "1234.57";
    QTest::newRow("digits 0") << QVariant(0) << false << none << "1235";
    // Text that does not convert to an integer counts as no digits at all, so the result has the
    // built-in 4 decimals rather than 0.
    QTest::newRow("digits that are no integer") << QVariant(QStringLiteral("dois")) << false << none << "1234.5679";
    QTest::newRow("negative digits") << QVariant(-3) << false << none << "1234.5679";
    QTest::newRow("full precision") << QVariant(2) << true << none << "1234.56789";
    QTest::newRow("comma") << QVariant(2) << false << ',' << "1234,57";
}

// The value in the digits of a one-off style of the object: the index forms and the curve form,
// a curve's dimension by its own key.
void tst_PdmStyleUtils::styledValue()
{
    QFETCH(QVariant, digits);
    QFETCH(bool, fullPrecision);
    QFETCH(char, separator);
    QFETCH(QString, text);
    PdmDataManager manager;
    const QSharedPointer<PdmNumericIndex> index = manager.createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
    const QSharedPointer<PdmMultipleNumericCurve> curve =
        manager.createShared(new PdmMultipleNumericCurve(4, QStringLiteral("T2"), PdmId()));
    // No attribute is set for the row without digits. Neither object gets a semantic, so the
    // digits can only come from these attributes or the built-in default.
    if (digits.isValid()) {
        index->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), digits);
        curve->addObjectAttribute(QStringLiteral("pdmSDimensionDigits3"), digits);
    }
    PdmStyleUtils::FormatScope scope(fullPrecision, separator);
    QCOMPARE(PdmStyleUtils::formatStyledValue(index, 1234.56789, QString(), 1, 0), text);
    QCOMPARE(PdmStyleUtils::formatStyledValue(PdmSharedIndex(index), 1234.56789, QString(), 1, 0), text);
    // The last two arguments are the number of dimensions and the zero-based dimension: 4 and 3
    // address the last one, whose digits are under the key ending in 3.
    QCOMPARE(PdmStyleUtils::formatStyledValue(PdmSharedCurve(curve), 1234.56789, QString(), 4, 3), text);
    // Dimension 0 must not pick up the digits of dimension 3. It has none of its own, so
    // 1234.56789 shows 4 decimals whatever the row's digits are. Full precision is left out
    // because there the text would be "1234.56789".
    if (digits.isValid() && !fullPrecision)
        QCOMPARE(PdmStyleUtils::formatStyledValue(PdmSharedCurve(curve), 1234.56789, QString(), 4, 0),
                 QString(separator ? "1234,5679" : "1234.5679"));
}

void tst_PdmStyleUtils::semanticOutOfCatalogue()
{
    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("gr"), QStringLiteral("gr")));
    const QSharedPointer<PdmNumericCurve> curve = manager.createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    curve->setSemantic(semantic);
    semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 1);
    // Formatting once before the removal matters: it gives the curve's digits a chance to be kept,
    // so the comparison after it also shows that a kept 1 is not reused.
    QCOMPARE(PdmStyleUtils::formatCurveValue(1.24, Unit(), curve, 0), QStringLiteral("1.2"));
    // The local shared pointer keeps the semantic alive after it leaves the catalogue, so it can
    // still be formatted with directly.
    QVERIFY(manager.semanticManager()->removeSemantic(semantic));
    // The curve no longer takes the semantic's digits; the semantic itself still has them.
    QCOMPARE(PdmStyleUtils::formatCurveValue(1.24, Unit(), curve, 0), QStringLiteral("1.2400"));
    QCOMPARE(PdmStyleUtils::formatValue(1.24, Unit(), semantic), QStringLiteral("1.2"));
}

namespace {
// Each value selects one branch of the switch in digitsFollowChanges(). The table carries them as
// int, so this enum needs no metatype declaration.
enum DigitsChange {
    CurveAttributeAdded,
    CurveAttributeChanged,
    CurveAttributeRemoved,
    CurveAttributesCleared,
    OtherDimensionChanged,
    SemanticAttributeChanged,
    SemanticAttributeRemoved,
    SemanticAttributesCleared,
    OtherSemantic,
    NoSemantic,
    SemanticOutOfCatalogue
};
}

void tst_PdmStyleUtils::digitsFollowChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<QString>("text");
    // Before each change: the semantic gives 2 digits, the curve's own attribute 1 to dimension 1,
    // the other semantic 5; no attribute gives the built-in 4.
    QTest::newRow("curve attribute added over the semantic's") << int(CurveAttributeAdded) << 0 << "2.718";
    QTest::newRow("curve attribute changed") << int(CurveAttributeChanged) << 1 << "2.718";
    // Dimension 1 does not fall back to the semantic's 2 digits, because those are under the plain
    // key, which serves dimension 0. With its own key gone it gets the built-in 4: "2.7183", not
    // "2.72".
    QTest::newRow("curve attribute removed") << int(CurveAttributeRemoved) << 1 << "2.7183";
    QTest::newRow("curve attributes cleared") << int(CurveAttributesCleared) << 1 << "2.7183";
    // Changing the digits of dimension 1 to 0 must leave dimension 0 at the semantic's 2, hence
    // the unchanged "2.72".
    QTest::newRow("another dimension's attribute") << int(OtherDimensionChanged) << 0 << "2.72";
    QTest::newRow("semantic attribute changed") << int(SemanticAttributeChanged) << 0 << "3";
    QTest::newRow("semantic attribute removed") << int(SemanticAttributeRemoved) << 0 << "2.7183";
    QTest::newRow("semantic attributes cleared") << int(SemanticAttributesCleared) << 0 << "2.7183";
    QTest::newRow("curve given another semantic") << int(OtherSemantic) << 0 << "2.71828";
    QTest::newRow("curve without semantic") << int(NoSemantic) << 0 << "2.7183";
    QTest::newRow("semantic out of the catalogue") << int(SemanticOutOfCatalogue) << 0 << "2.7183";
}

// The digits of a curve's cells are kept between cells: the next cell after a change at any
// level takes the new digits.
void tst_PdmStyleUtils::digitsFollowChanges()
{
    QFETCH(int, change);
    QFETCH(int, dimension);
    QFETCH(QString, text);
    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("t2"), QStringLiteral("t2")));
    const PdmSharedSemantic other = manager.addSemantic(new CountedSemantic(QStringLiteral("t1"), QStringLiteral("t1")));
    const QSharedPointer<PdmMultipleNumericCurve> curve =
        manager.createShared(new PdmMultipleNumericCurve(2, QStringLiteral("T2"), PdmId()));
    curve->setSemantic(semantic);
    semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);
    other->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 5);
    curve->addObjectAttribute(QStringLiteral("pdmSDimensionDigits1"), 1);
    const Unit unit;
    // These two calls read the digits of both dimensions before the change. Without them nothing
    // could have been kept yet, and the final comparison would pass even if outdated digits were
    // returned.
    QCOMPARE(PdmStyleUtils::formatCurveValue(2.71828, unit, curve, 0), QStringLiteral("2.72"));
    QCOMPARE(PdmStyleUtils::formatCurveValue(2.71828, unit, curve, 1), QStringLiteral("2.7"));

    switch (change) {
    case CurveAttributeAdded:
        // The attribute on the curve now hides the semantic's 2 for dimension 0, so digits already
        // found on the semantic must be looked up again from the curve down.
        curve->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 3);
        break;
    case CurveAttributeChanged:
        curve->addObjectAttribute(QStringLiteral("pdmSDimensionDigits1"), 3);
        break;
    case CurveAttributeRemoved:
        curve->removeObjectAttribute(QStringLiteral("pdmSDimensionDigits1"));
        break;
    case CurveAttributesCleared:
        curve->clearObjectAttributes();
        break;
    case OtherDimensionChanged:
        curve->addObjectAttribute(QStringLiteral("pdmSDimensionDigits1"), 0);
        break;
    case SemanticAttributeChanged:
        semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 0);
        break;
    case SemanticAttributeRemoved:
        semantic->removeObjectAttribute(QStringLiteral("pdmSDimensionDigits"));
        break;
    case SemanticAttributesCleared:
        semantic->clearObjectAttributes();
        break;
    case OtherSemantic:
        // Neither semantic is modified here; only the curve's link moves. The digits go from 2 to
        // 5, so the text becomes "2.71828".
        curve->setSemantic(other);
        break;
    case NoSemantic:
        curve->setSemantic(PdmSharedSemantic());
        break;
    case SemanticOutOfCatalogue:
        QVERIFY(manager.semanticManager()->removeSemantic(semantic));
        break;
    }
    QCOMPARE(PdmStyleUtils::formatCurveValue(2.71828, unit, curve, dimension), text);
}

// The function works on finished text and replaces each point, not just the first, so it suits the
// text of numbers and not arbitrary strings. With no separator set and the C locale the text stays
// as it is, and an empty string stays empty.
void tst_PdmStyleUtils::applyDecimalSeparator()
{
    QCOMPARE(PdmStyleUtils::applyDecimalSeparator(QStringLiteral("1.2.3")), QStringLiteral("1.2.3"));
    PdmStyleUtils::setDecimalSeparator(',');
    QCOMPARE(PdmStyleUtils::decimalSeparator(), ',');
    QCOMPARE(PdmStyleUtils::applyDecimalSeparator(QStringLiteral("1.2.3")), QStringLiteral("1,2,3"));
    QCOMPARE(PdmStyleUtils::applyDecimalSeparator(QString()), QString());
}

// Separator 0 takes the decimal point of the default locale, with fixed digits and full precision
// alike; an explicit character overrides the locale in both directions.
void tst_PdmStyleUtils::interfaceSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<QString>("text");

    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("pt fixed") << pt << char(0) << false << QStringLiteral("1,5000");
    QTest::newRow("pt full") << pt << char(0) << true << QStringLiteral("1,5");
    QTest::newRow("en fixed") << en << char(0) << false << QStringLiteral("1.5000");
    QTest::newRow("en full") << en << char(0) << true << QStringLiteral("1.5");
    // An export that asks for the point gets it in every language.
    QTest::newRow("pt point asked") << pt << '.' << false << QStringLiteral("1.5000");
    QTest::newRow("en comma asked") << en << ',' << false << QStringLiteral("1,5000");
}

void tst_PdmStyleUtils::interfaceSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QFETCH(bool, fullPrecision);
    QFETCH(QString, text);
    // The locale has to be in place before the value is formatted. It is global to the program,
    // and cleanup() sets it back to C after each row.
    QLocale::setDefault(locale);
    PdmStyleUtils::FormatScope scope(fullPrecision, separator);
    QCOMPARE(PdmStyleUtils::formatValue(1.5, Unit(), PdmSharedSemantic()), text);
}

void tst_PdmStyleUtils::formatScopeRestores()
{
    // A starting separator that is neither the default nor the one the export uses: a scope that
    // reset to 0 instead of restoring the earlier value would be caught.
    PdmStyleUtils::setDecimalSeparator(';');
    QString text;
    QVERIFY(!tstUtilsExport(false, &text));
    // Inside the export the scope's comma replaces the ';' set above, and full precision gives
    // "0,5" where 4 fixed decimals would give "0,5000".
    QCOMPARE(text, QStringLiteral("0,5"));
    QCOMPARE(PdmStyleUtils::fullPrecision(), false);
    QCOMPARE(PdmStyleUtils::decimalSeparator(), ';');

    // The flag makes the test fail if no exception arrives; the checks of the settings alone would
    // pass in that case too.
    bool thrown = false;
    try {
        tstUtilsExport(true, &text);
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(PdmStyleUtils::fullPrecision(), false);
    QCOMPARE(PdmStyleUtils::decimalSeparator(), ';');

    // Scopes nest: the inner one gives back the outer one's settings.
    {
        // Separator 0 is a setting of its own here and not "keep the current one": within this
        // scope the ';' gives way to the locale's point, so 1.5 reads "1.5" once the inner scope
        // has ended.
        PdmStyleUtils::FormatScope outer(true, 0);
        {
            PdmStyleUtils::FormatScope inner(false, ',');
            QCOMPARE(PdmStyleUtils::formatValue(1.5, Unit(), PdmSharedSemantic()), QStringLiteral("1,5000"));
        }
        QCOMPARE(PdmStyleUtils::fullPrecision(), true);
        QCOMPARE(PdmStyleUtils::formatValue(1.5, Unit(), PdmSharedSemantic()), QStringLiteral("1.5"));
    }
    QCOMPARE(PdmStyleUtils::fullPrecision(), false);
}

// Formatting runs once per cell, so a signal connection made by each call would pile up on the
// semantic. A hundred calls must leave the number of receivers unchanged.
void tst_PdmStyleUtils::formattingMakesNoConnection()
{
    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("gr"), QStringLiteral("gr")));
    const QSharedPointer<PdmNumericCurve> curve = manager.createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    curve->setSemantic(semantic);
    semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);
    // The cast relies on addSemantic() handing back the very CountedSemantic passed to it above.
    const auto *counted = static_cast<CountedSemantic *>(semantic.data());
    // Counted only after the setup, so connections made while adding the semantic or giving it to
    // the curve belong to the baseline.
    const int receivers = counted->allReceivers();
    for (int i = 0; i < 100; ++i)
        QCOMPARE(PdmStyleUtils::formatCurveValue(i, Unit(), curve, 0), QString::number(i, 'f', 2));
    QCOMPARE(counted->allReceivers(), receivers);
}

// Level 1, the object's own level, is the only one of the five with no style sheet; the others
// share the same green.
void tst_PdmStyleUtils::levelStyleSheet_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("sheet");

    const QString green = QStringLiteral("color: rgb(0, 175, 0);");
    QTest::newRow("context") << 0 << green;
    QTest::newRow("object") << 1 << QString();
    QTest::newRow("semantic") << 2 << green;
    QTest::newRow("context default") << 3 << green;
    QTest::newRow("built-in") << 4 << green;
}

void tst_PdmStyleUtils::levelStyleSheet()
{
    QFETCH(int, level);
    QFETCH(QString, sheet);

    const QString result = PdmStyleUtils::levelStyleSheet(level);
    QCOMPARE(result, sheet);
    // Compared separately because QString treats a null and an empty string as equal, so the
    // comparison above cannot tell them apart.
    QCOMPARE(result.isNull(), sheet.isNull());
}

void tst_PdmStyleUtils::semanticIconInfo()
{
    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("gr"), QStringLiteral("gr")));
    // Built while the semantic has no icon attributes: the two has-functions report them as
    // absent, while the getters return an empty string and false. This lets a caller tell an unset
    // flag from one set to false.
    const PdmStyleUtils::SemanticIconInfo bare(semantic);
    QVERIFY(!bare.hasIcon());
    QVERIFY(!bare.hasIconShowInterface());
    QCOMPARE(bare.icon(), QString());
    QVERIFY(!bare.showIconInInterface());

    semantic->addObjectAttribute(QStringLiteral("pdmSIcon"), QStringLiteral("gr.png"));
    semantic->addObjectAttribute(QStringLiteral("pdmSIconShowInterface"), true);
    const PdmStyleUtils::SemanticIconInfo info(semantic);
    // A copy: later changes of the semantic are not seen.
    semantic->removeObjectAttribute(QStringLiteral("pdmSIcon"));
    // The attribute is already gone from the semantic here, so "gr.png" can only come from what
    // the object took at construction.
    QVERIFY(info.hasIcon());
    QCOMPARE(info.icon(), QStringLiteral("gr.png"));
    QVERIFY(info.hasIconShowInterface());
    QVERIFY(info.showIconInInterface());
    // The same holds the other way round: attributes added after construction do not appear in the
    // earlier object.
    QVERIFY(!bare.hasIcon());
}

// Provides main(), which runs the test object. The include below brings in the meta-object code
// that moc generates for a Q_OBJECT class defined in a .cpp file, and it has to come after the
// class definition.
QTEST_MAIN(tst_PdmStyleUtils)
#include "tst_pdmStyleUtils.moc"
