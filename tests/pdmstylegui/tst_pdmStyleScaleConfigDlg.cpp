/*
 * Drives the dialog that edits the scale settings of a main and a backup axis through its widgets,
 * then checks the record it hands back in scaleConfig. Each test builds a record with
 * sampleConfig, gives it to a new dialog, changes widgets and clicks OK or Cancel. The two halves
 * of the sample record differ in every field, so a page that read or wrote the wrong half would
 * show. The default locale is shared by the whole process: the interval tests change it and
 * cleanup puts it back.
 */
#include "pdmStyleScaleConfigDlg.h"

#include "modalAnswerer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {
// The main axis is manual and linear, so its interval is in use, while the backup axis is
// automatic and logarithmic. The backup values are filled in even when hasBackup is false, so that
// a test can see them come back unchanged.
ScaleHeaderConfig sampleConfig(bool hasBackup)
{
    ScaleHeaderConfig c;
    c.showSubdivisions = true;
    c.automatic = false;
    c.logarithmic = false;
    c.interval = "10";
    // Lies below the spin box minimum of 1, which lets a test tell an untouched record (still 0)
    // from one written back from the widgets (1).
    c.subdivisions = 0;
    c.textMargin = 4;
    c.hasBackup = hasBackup;
    c.backupShowSubdivisions = false;
    c.backupAutomatic = true;
    c.backupLogarithmic = true;
    c.backupInterval = "5";
    c.backupSubdivisions = 3;
    c.backupTextMargin = 2;
    return c;
}

// Sends key presses instead of calling setText, so each character passes the field's input check:
// "x7" ends up as "7". An empty text sends no key and leaves the field empty.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}
} // namespace

class TestPdmStyleScaleConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row too, also after a failed one, so a locale set by one row does not
    // reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void showsTheRecord();
    void enabledStatesFollowModeAndScale();
    void intervalTakesEitherSeparator_data();
    void intervalTakesEitherSeparator();
    void intervalRefusedTold_data();
    void intervalRefusedTold();
    void changesAreTracked_data();
    void changesAreTracked();
    void backupUntouchedWithoutBackup();
};

void TestPdmStyleScaleConfigDlg::showsTheRecord()
{
    PdmStyleScaleConfigDlg dialog(sampleConfig(true));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuração da Escala no Cabeçalho"));
    QCOMPARE(dialog.tabWidget->tabText(0), QStringLiteral("Eixo Principal"));
    QCOMPARE(dialog.tabWidget->tabText(1), QStringLiteral("Eixo Backup"));
    QVERIFY(dialog.axe.manualRdb->isChecked());
    QCOMPARE(dialog.axe.intervalLed->text(), QStringLiteral("10"));
    // Below the spin box minimum the record shows 1.
    QCOMPARE(dialog.axe.subdivSpb->value(), 1);
    QCOMPARE(dialog.axe.marginTextSpb->value(), 4);
    QVERIFY(dialog.backup.autoRdb->isChecked());
    QVERIFY(dialog.backup.logChk->isChecked());
    QCOMPARE(dialog.backup.subdivSpb->value(), 3);
    QVERIFY(dialog.backup.tab->isEnabled());
    // OK without an edit closes the dialog as accepted but reports no change, and the record keeps
    // its 0 although the spin box shows 1.
    dialog.okBtn->click();
    QVERIFY(!dialog.changesAccepted);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.scaleConfig.subdivisions, 0);
}

void TestPdmStyleScaleConfigDlg::enabledStatesFollowModeAndScale()
{
    PdmStyleScaleConfigDlg dialog(sampleConfig(true));
    QVERIFY(dialog.axe.intervalLed->isEnabled());
    QVERIFY(dialog.axe.subdivSpb->isEnabled());
    dialog.axe.showSubdivsChk->setChecked(false);
    QVERIFY(dialog.axe.intervalLed->isEnabled());
    QVERIFY(!dialog.axe.subdivSpb->isEnabled());
    dialog.axe.showSubdivsChk->setChecked(true);
    // Manual mode and visible subdivisions are both set here, yet the logarithmic scale alone
    // disables the two fields.
    dialog.axe.logChk->setChecked(true);
    QVERIFY(!dialog.axe.intervalLed->isEnabled());
    QVERIFY(!dialog.axe.subdivSpb->isEnabled());
    dialog.axe.logChk->setChecked(false);
    dialog.axe.autoRdb->setChecked(true);
    QVERIFY(!dialog.axe.intervalLed->isEnabled());
    QVERIFY(dialog.axe.marginTextSpb->isEnabled());
    // The backup page follows its own widgets.
    QVERIFY(!dialog.backup.intervalLed->isEnabled());
    dialog.backup.logChk->setChecked(false);
    // The backup axis starts automatic and logarithmic, so both have to change before its interval
    // can be edited.
    dialog.backup.manualRdb->setChecked(true);
    QVERIFY(dialog.backup.intervalLed->isEnabled());
}

void TestPdmStyleScaleConfigDlg::intervalTakesEitherSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    // The bytes expected in the record use a point whichever separator was typed.
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("pt_BR comma") << "pt_BR" << "2,5" << QByteArray("2.5");
    QTest::newRow("pt_BR point") << "pt_BR" << "2.5" << QByteArray("2.5");
    QTest::newRow("C point") << "C" << "0.25" << QByteArray("0.25");
    QTest::newRow("letters refused") << "pt_BR" << "x7" << QByteArray("7");
}

void TestPdmStyleScaleConfigDlg::intervalTakesEitherSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    // A QLocale takes over the default when it is constructed, so the default is set before the
    // dialog and its fields exist.
    QLocale::setDefault(QLocale(locale));
    PdmStyleScaleConfigDlg dialog(sampleConfig(false));
    typeInto(dialog.axe.intervalLed, typed);
    QVERIFY(dialog.axe.intervalLed->hasAcceptableInput());
    dialog.okBtn->click();
    QVERIFY(dialog.changesAccepted);
    QCOMPARE(dialog.scaleConfig.interval, stored);
    bool ok = false;
    QVERIFY(QString::fromLatin1(dialog.scaleConfig.interval).toDouble(&ok) > 0 && ok);
}

void TestPdmStyleScaleConfigDlg::intervalRefusedTold_data()
{
    QTest::addColumn<bool>("backupAxis");
    QTest::addColumn<QString>("typed");
    QTest::newRow("emptied") << false << "";
    QTest::newRow("zero") << false << "0";
    QTest::newRow("a sign") << false << "-";
    QTest::newRow("no exponent yet") << false << "1e";
    // Well formed, but beyond the range of a double.
    QTest::newRow("too large") << false << "1e999";
    QTest::newRow("backup axis, a separator") << true << ",";
}

// A manual interval that is no number other than zero is told and the dialog stays open, the
// record untouched.
void TestPdmStyleScaleConfigDlg::intervalRefusedTold()
{
    QFETCH(bool, backupAxis);
    QFETCH(QString, typed);
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    ScaleHeaderConfig config = sampleConfig(true);
    // Makes the backup interval editable as well; with the sample values its field would be
    // disabled and take no keys.
    config.backupAutomatic = false;
    config.backupLogarithmic = false;
    PdmStyleScaleConfigDlg dialog(config);
    QLineEdit *interval = backupAxis ? dialog.backup.intervalLed : dialog.axe.intervalLed;
    typeInto(interval, typed);
    // The field itself let the text through, so the refusal below comes from OK and not from the
    // typing.
    QCOMPARE(interval->text(), typed);
    // Must exist before the click, because the message appears while click() is still running.
    ModalAnswerer answerer;
    dialog.okBtn->click();
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("O intervalo \"%1\" não é um número diferente de zero.").arg(typed)});
    QVERIFY(!dialog.changesAccepted);
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    // The page holding the refused interval is in front: index 1 for the backup row, 0 for the
    // others.
    QCOMPARE(dialog.tabWidget->currentIndex(), backupAxis ? 1 : 0);
    QCOMPARE(dialog.scaleConfig.interval, QByteArray("10"));
    QCOMPARE(dialog.scaleConfig.backupInterval, QByteArray("5"));
}

void TestPdmStyleScaleConfigDlg::changesAreTracked_data()
{
    QTest::addColumn<bool>("toggleBack");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("toggled and back") << true << false;
    QTest::newRow("changed then cancelled") << false << true;
}

// A change counts as soon as a widget is touched: switching the logarithmic box on and off again
// still sets changesAccepted on OK. Cancel leaves both the flag and the record alone.
void TestPdmStyleScaleConfigDlg::changesAreTracked()
{
    QFETCH(bool, toggleBack);
    QFETCH(bool, cancel);
    PdmStyleScaleConfigDlg dialog(sampleConfig(true));
    dialog.axe.logChk->setChecked(true);
    if (toggleBack)
        dialog.axe.logChk->setChecked(false);
    (cancel ? dialog.cancelBtn : dialog.okBtn)->click();
    QCOMPARE(dialog.changesAccepted, !cancel);
    QCOMPARE(dialog.result(), int(cancel ? QDialog::Rejected : QDialog::Accepted));
    QCOMPARE(dialog.scaleConfig.logarithmic, false);
    // An accepted change writes the fields from the widgets, so the 0 of the record becomes the 1
    // shown by the spin box.
    if (!cancel)
        QCOMPARE(dialog.scaleConfig.subdivisions, 1);
}

void TestPdmStyleScaleConfigDlg::backupUntouchedWithoutBackup()
{
    PdmStyleScaleConfigDlg dialog(sampleConfig(false));
    QVERIFY(!dialog.backup.tab->isEnabled());
    // setValue works on a disabled widget, so the page now holds 9 while the record has to keep 3.
    dialog.backup.subdivSpb->setValue(9);
    // Without an edit on the main axis OK would write nothing, and the backup checks below would
    // prove nothing.
    dialog.axe.marginTextSpb->setValue(6);
    dialog.okBtn->click();
    QVERIFY(dialog.changesAccepted);
    QCOMPARE(dialog.scaleConfig.textMargin, 6);
    QCOMPARE(dialog.scaleConfig.backupSubdivisions, 3);
    QCOMPARE(dialog.scaleConfig.backupInterval, QByteArray("5"));
    QVERIFY(!dialog.scaleConfig.hasBackup);
}

// Creates the QApplication that the widgets need. The moc include follows because a Q_OBJECT class
// declared in a .cpp gets its meta-object from there.
QTEST_MAIN(TestPdmStyleScaleConfigDlg)
#include "tst_pdmStyleScaleConfigDlg.moc"
