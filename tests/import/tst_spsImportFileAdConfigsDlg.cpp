// The advanced settings of the text import, offscreen.
#include "spsImportFileAdConfigsDlg.h"
#include "spsWizardPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstring>

// The tests drive the dialog without exec(): setFields fills the widgets, okRequested validates
// and closes, and getFields reads the values back.
class TestSpsImportFileAdConfigsDlg : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void unchangedNullIsExact_data();
    void unchangedNullIsExact();
    void ok_data();
    void ok();
    void indexSeparatorTakesOneCharacter();
    void roundTrip();
};

void TestSpsImportFileAdConfigsDlg::defaults()
{
    SpsImportFileAdConfigsDlg dialog;
    // A null QChar stands for no separator, both for thousands and for the composite index.
    dialog.setFields(QChar(u'.'), QChar(), QChar(), false, QString(), -999.25);
    QCOMPARE(dialog.decimalPointCmb->currentText(), QStringLiteral("Ponto"));
    // No thousands separator is itself an entry of the list, shown with empty text.
    QCOMPARE(dialog.groupSeparatorCmb->currentText(), QString());
    QVERIFY(!dialog.compositeIndexChk->isChecked());
    QVERIFY(dialog.compositeIndexLed->text().isEmpty());
    QVERIFY(!dialog.swapIndexChk->isChecked());
    QVERIFY(dialog.textNullValueLed->text().isEmpty());
    QCOMPARE(dialog.numberNullValueLed->text(), QStringLiteral("-999.2500"));
    QCOMPARE(dialog.decimalPointCmb->count(), 2);
    QCOMPARE(dialog.groupSeparatorCmb->count(), 4);
}

// The 4-decimal display must not round the value given.
void TestSpsImportFileAdConfigsDlg::unchangedNullIsExact_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("default") << -999.25;
    // The field shows four decimals, here -999.1235, so parsing the shown text would lose the
    // remaining digits.
    QTest::newRow("more decimals than shown") << -999.123456789;
    // At four decimals this rounds to 0.0000, and reading the text back would give 0.
    QTest::newRow("tiny") << 1e-9;
}

void TestSpsImportFileAdConfigsDlg::unchangedNullIsExact()
{
    QFETCH(double, value);
    SpsWizardPrompts prompts;
    SpsImportFileAdConfigsDlg dialog;
    dialog.setFields(QChar(u'.'), QChar(), QChar(), false, QString(), value);
    dialog.okRequested();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QChar decimal, thousands, index;
    // Starts as the opposite of the expected value, so the check fails if getFields leaves it
    // untouched.
    bool swap = true;
    QString text;
    double number = 0;
    dialog.getFields(&decimal, &thousands, &index, &swap, &text, &number);
    // The bytes are compared because QCOMPARE accepts doubles that are only nearly equal.
    QVERIFY(std::memcmp(&number, &value, sizeof number) == 0);
    QCOMPARE(decimal, QChar(u'.'));
    QVERIFY(thousands.isNull());
    QVERIFY(index.isNull());
    QVERIFY(!swap);
}

void TestSpsImportFileAdConfigsDlg::ok_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("composite");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    // An empty warning means that the dialog must accept the input.
    QTest::addColumn<QString>("warning");
    const QString invalidNull = QString::fromUtf8("Erro...|O valor nulo informado para dados numéricos é inválido.");
    const QString noSeparator = QString::fromUtf8(
        "Erro...|Defina um carácter para separar os números do intervalo que representa cada índice.");
    const QString sameSeparators =
        QString::fromUtf8("Erro...|O separador decimal e o separador de milhar devem ser diferentes.");
    QTest::newRow("exponent") << "-1e30" << false << "" << QChar(u'.') << QChar() << QString();
    QTest::newRow("blanks around") << "  12.5 " << false << "" << QChar(u'.') << QChar() << QString();
    // The null value needs a decimal point, so -999,25 is refused.
    QTest::newRow("decimal comma") << "-999,25" << false << "" << QChar(u'.') << QChar() << invalidNull;
    QTest::newRow("empty null") << "" << false << "" << QChar(u'.') << QChar() << invalidNull;
    // The null value is valid here, which leaves the missing separator as the only reason to
    // refuse.
    QTest::newRow("separator checked, empty") << "0" << true << "" << QChar(u'.') << QChar() << noSeparator;
    QTest::newRow("separator given") << "0" << true << "-" << QChar(u'.') << QChar() << QString();
    QTest::newRow("both points") << "0" << false << "" << QChar(u'.') << QChar(u'.') << sameSeparators;
    QTest::newRow("both commas") << "0" << false << "" << QChar(u',') << QChar(u',') << sameSeparators;
    QTest::newRow("comma and point") << "0" << false << "" << QChar(u',') << QChar(u'.') << QString();
}

void TestSpsImportFileAdConfigsDlg::ok()
{
    QFETCH(QString, number);
    QFETCH(bool, composite);
    QFETCH(QString, separator);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(QString, warning);
    SpsWizardPrompts prompts;
    SpsImportFileAdConfigsDlg dialog;
    dialog.setFields(decimal, thousands, QChar(), false, QString(), -999.25);
    // The edits follow setFields, which would otherwise overwrite them.
    dialog.numberNullValueLed->setText(number);
    dialog.compositeIndexChk->setChecked(composite);
    dialog.compositeIndexLed->setText(separator);
    // Shown first, because the last check tells a dialog that stayed open from one that closed; a
    // dialog never shown would be invisible in both cases.
    dialog.show();
    dialog.okRequested();
    // The whole list is compared, so a refusal must warn exactly once and an accepted input not at
    // all.
    QCOMPARE(prompts.warnings, warning.isEmpty() ? QStringList() : QStringList(warning));
    QCOMPARE(dialog.result() == QDialog::Accepted, warning.isEmpty());
    QCOMPARE(dialog.isVisible(), !warning.isEmpty());
}

void TestSpsImportFileAdConfigsDlg::indexSeparatorTakesOneCharacter()
{
    SpsImportFileAdConfigsDlg dialog;
    dialog.show();
    dialog.compositeIndexChk->setChecked(true);
    dialog.compositeIndexLed->setFocus();
    // Key events go through the field's own input limit: of "/;" the first character stays and the
    // second is dropped.
    QTest::keyClicks(dialog.compositeIndexLed, "/;");
    QCOMPARE(dialog.compositeIndexLed->text(), QStringLiteral("/"));
}

void TestSpsImportFileAdConfigsDlg::roundTrip()
{
    SpsWizardPrompts prompts;
    SpsImportFileAdConfigsDlg dialog;
    // Each field gets a value other than the one in defaults(), so an argument that is dropped or
    // lands in the wrong widget shows up.
    dialog.setFields(QChar(u','), QChar(u'\''), QChar(u'/'), true, QStringLiteral("nd"), 0.5);
    QCOMPARE(dialog.decimalPointCmb->currentText(), QString::fromUtf8("Vírgula"));
    QCOMPARE(dialog.groupSeparatorCmb->currentText(), QString::fromUtf8("Apóstrofo"));
    QVERIFY(dialog.compositeIndexChk->isChecked());
    dialog.textNullValueLed->setText(QStringLiteral("  x  "));
    // Once the text is edited, the typed number counts and the 0.5 given before must not come
    // back.
    dialog.numberNullValueLed->setText(QStringLiteral("-1e30"));
    QChar decimal, thousands, index;
    bool swap = false;
    QString text;
    double number = 0;
    // getFields reads the current widgets, so no okRequested is needed first. It also trims the
    // text null value: "  x  " becomes "x".
    dialog.getFields(&decimal, &thousands, &index, &swap, &text, &number);
    QCOMPARE(decimal, QChar(u','));
    QCOMPARE(thousands, QChar(u'\''));
    QCOMPARE(index, QChar(u'/'));
    QVERIFY(swap);
    QCOMPARE(text, QStringLiteral("x"));
    QCOMPARE(number, -1e30);
    // An unchecked separator gives none even with a character in the field.
    dialog.compositeIndexChk->setChecked(false);
    // The variable index still holds '/' from the first call, so this call must actively write a
    // null character into it.
    dialog.getFields(&decimal, &thousands, &index, &swap, &text, &number);
    QVERIFY(index.isNull());
}

// Provides main() with the application object; the moc include that follows serves the Q_OBJECT
// class declared in this source.
QTEST_MAIN(TestSpsImportFileAdConfigsDlg)
#include "tst_spsImportFileAdConfigsDlg.moc"
