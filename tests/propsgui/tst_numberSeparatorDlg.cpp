// The separator question of the text-to-number conversion: what the two combo boxes offer,
// presets, the refusal of equal characters, and what the caller reads back after Ok or Escape.
#include "modalAnswerer.h"

#include "importNumberSeparators.h"
#include "numberSeparatorDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

class TstNumberSeparatorDlg : public QObject
{
    Q_OBJECT

private slots:
    void freshDialog();
    void comboItems();
    void presets_data();
    void presets();
    void equalCharactersRefused_data();
    void equalCharactersRefused();
    void askReadsBackWhateverTheResult_data();
    void askReadsBackWhateverTheResult();
};

namespace {

// Item texts in combo order, so that one comparison covers both content and order.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The characters stored as item data, joined in order. A null character, which stands for "no
// separator", is written as '0' to stay visible: the thousands combo gives "0.,'".
QString comboChars(const QComboBox *combo)
{
    QString chars;
    for (int i = 0; i < combo->count(); ++i) {
        const QChar c = combo->itemData(i).toChar();
        chars += c.isNull() ? QChar(u'0') : c;
    }
    return chars;
}

} // namespace

void TstNumberSeparatorDlg::freshDialog()
{
    NumberSeparatorDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Separadores numéricos"));
    QCOMPARE(dialog.decimalSeparatorCmb->currentText(), QStringLiteral("Ponto"));
    QCOMPARE(dialog.groupSeparatorCmb->currentText(), QString());
    QCOMPARE(dialog.decimalSeparator(), QChar(u'.'));
    // The blank group item reads back as a null QChar, meaning that digits are not grouped.
    QCOMPARE(dialog.groupSeparator(), QChar());
}

void TstNumberSeparatorDlg::comboItems()
{
    QComboBox decimal, thousands;
    fillNumberSeparatorCombos(&decimal, &thousands);
    QCOMPARE(comboTexts(&decimal), (QStringList{QStringLiteral("Ponto"), QStringLiteral("Vírgula")}));
    QCOMPARE(comboChars(&decimal), QStringLiteral(".,"));
    QCOMPARE(comboTexts(&thousands), (QStringList{QString(), QStringLiteral("Ponto"), QStringLiteral("Vírgula"),
                                                  QStringLiteral("Apóstrofo")}));
    QCOMPARE(comboChars(&thousands), QStringLiteral("0.,'"));
    // With no items there is no current data, and the reader must give a null character.
    QComboBox empty;
    QCOMPARE(separatorOfCombo(&empty), QChar());
}

// The first two columns are what is passed to setSeparators; the others are the texts then shown
// and the characters read back.
void TstNumberSeparatorDlg::presets_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");
    QTest::addColumn<QString>("decimalText");
    QTest::addColumn<QString>("groupText");
    QTest::addColumn<QChar>("decimalRead");
    QTest::addColumn<QChar>("groupRead");
    QTest::newRow("comma and point") << QChar(u',') << QChar(u'.') << "Vírgula" << "Ponto" << QChar(u',') << QChar(u'.');
    QTest::newRow("point and apostrophe") << QChar(u'.') << QChar(u'\'') << "Ponto" << "Apóstrofo" << QChar(u'.')
                                         << QChar(u'\'');
    // ';' is in neither combo, so each falls back to its first item: the point for decimals and
    // the blank one, read as null, for groups.
    QTest::newRow("unknown: first items") << QChar(u';') << QChar(u';') << "Ponto" << "" << QChar(u'.') << QChar();
    // The apostrophe is offered for groups only. As a decimal it falls back to the point, while
    // the valid group ',' is still taken.
    QTest::newRow("apostrophe is no decimal") << QChar(u'\'') << QChar(u',') << "Ponto" << "Vírgula" << QChar(u'.')
                                             << QChar(u',');
}

void TstNumberSeparatorDlg::presets()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    QFETCH(QString, decimalText);
    QFETCH(QString, groupText);
    QFETCH(QChar, decimalRead);
    QFETCH(QChar, groupRead);
    NumberSeparatorDlg dialog;
    // Moves both combos off their first items. Without this, the fallback rows would pass even if
    // an unknown character left the combos untouched. Equal characters are accepted here, since
    // the refusal comes only on closing.
    dialog.setSeparators(QChar(u','), QChar(u','));
    dialog.setSeparators(decimal, group);
    QCOMPARE(dialog.decimalSeparatorCmb->currentText(), decimalText);
    QCOMPARE(dialog.groupSeparatorCmb->currentText(), groupText);
    QCOMPARE(dialog.decimalSeparator(), decimalRead);
    QCOMPARE(dialog.groupSeparator(), groupRead);
}

// Both ways out are tried, because cancelling with equal characters is refused as well.
void TstNumberSeparatorDlg::equalCharactersRefused_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Ok") << false;
    QTest::newRow("Escape") << true;
}

// "1,5" read with ',' for both would give 15: the dialog does not close on equal characters.
void TstNumberSeparatorDlg::equalCharactersRefused()
{
    QFETCH(bool, escape);
    NumberSeparatorDlg dialog;
    dialog.setSeparators(QChar(u','), QChar(u','));
    // Shown so that isVisible() can later tell a refused close from an accepted one.
    dialog.show();
    {
        // The answerer lives only for this block, which ends once the warning has been recorded
        // and answered.
        ModalAnswerer answerer;
        if (escape)
            dialog.reject();
        else
            dialog.okBtn->click();
        // Waits for the warning instead of expecting it at once, as the answerer works from the
        // event loop.
        QTRY_COMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.titles.first(), QStringLiteral("Aviso!"));
        QCOMPARE(answerer.texts.first(), QStringLiteral("Os separadores decimal e de milhar devem ser diferentes."));
    }
    QVERIFY(dialog.isVisible());
    // With two different characters the same Ok button closes the dialog.
    dialog.setSeparators(QChar(u','), QChar(u'.'));
    dialog.okBtn->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TstNumberSeparatorDlg::askReadsBackWhateverTheResult_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Ok") << false;
    QTest::newRow("Escape") << true;
}

void TstNumberSeparatorDlg::askReadsBackWhateverTheResult()
{
    QFETCH(bool, escape);
    // Passed by pointer, these are both the presets of the dialog and the place where ask() writes
    // the result.
    QChar decimal(u','), group(u'.');
    QList<QChar> shown;
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    // Runs while ask() is waiting on its dialog: notes the presets, picks other characters, then
    // closes by key or by button.
    answerer.dialogHandler = [&](QDialog *dialog) {
        auto *separators = qobject_cast<NumberSeparatorDlg *>(dialog);
        QVERIFY(separators);
        shown << separators->decimalSeparator() << separators->groupSeparator();
        separators->setSeparators(QChar(u'.'), QChar(u'\''));
        if (escape)
            QTest::keyClick(separators, Qt::Key_Escape);
        else
            separators->okBtn->click();
    };
    NumberSeparatorDlg::ask(nullptr, &decimal, &group);
    // Proves that the caller's values reached the combos before anything was changed.
    QCOMPARE(shown, (QList<QChar>{QChar(u','), QChar(u'.')}));
    // Expected in the Escape row too: ask() hands back what the combos show and does not restore
    // ',' and '.' on cancel.
    QCOMPARE(decimal, QChar(u'.'));
    QCOMPARE(group, QChar(u'\''));
}

QTEST_MAIN(TstNumberSeparatorDlg)
#include "tst_numberSeparatorDlg.moc"
