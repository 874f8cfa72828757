// The chart configuration's font dialog writes the font and the two text sizes on "Ok" only,
// through the font's setters so that the change marks show the edit. It starts from the font, so
// an "Ok" without edits leaves it as it was, and a family the machine resolves to another one
// (or does not have) is kept unless the user picks a family.
#include "pdmvFontConfigDlg.h"
#include "modalAnswerer.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgFontEditionWgt.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QTest>

// Drives the dialog without showing it: each test builds a PdmvFontConfigDlg over a local font and
// local ints, edits through the dialog's own spin boxes and combo boxes, then calls accept() or
// reject() directly and compares the locals. The dialog gets pointers to those locals, so they are
// declared before it and outlive it. Where a test asks about the font's change marks, it clears
// them before the dialog is built, so the marks read afterwards come from the dialog. Either size
// pointer may be null, which leaves that size out of the edit.
class TstPdmvFontConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void writesOnOkOnly_data();
    void writesOnOkOnly();
    void okWithoutEditKeepsFont_data();
    void okWithoutEditKeepsFont();
    void chosenFamilyIsWritten();
    void minimumSize_data();
    void minimumSize();
    void unstyledFontIsWrittenPlain();
};

void TstPdmvFontConfigDlg::writesOnOkOnly_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TstPdmvFontConfigDlg::writesOnOkOnly()
{
    QFETCH(bool, accepted);
    SgFont font("Arial", 12);
    font.resetModified();
    int desired = 10, minimum = 4;
    PdmvFontConfigDlg dialog(&font, &desired, &minimum);
    QCOMPARE(dialog.desiredSizeSpinBox()->value(), 10);
    QCOMPARE(dialog.minimumSizeSpinBox()->value(), 4);
    dialog.fontEditor()->sizeSpinBox()->setValue(20);
    dialog.desiredSizeSpinBox()->setValue(14);
    dialog.minimumSizeSpinBox()->setValue(6);
    if (accepted)
        dialog.accept();
    else
        dialog.reject();
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(font.size(), accepted ? 20 : 12);
    // The family was not edited, so the name must survive the Ok even on a machine that shows
    // another family in its place.
    QCOMPARE(QString::fromStdString(font.family()), QStringLiteral("Arial"));
    QCOMPARE(font.hasChanges(), accepted);
    QCOMPARE(desired, accepted ? 14 : 10);
    QCOMPARE(minimum, accepted ? 6 : 4);
}

void TstPdmvFontConfigDlg::okWithoutEditKeepsFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("a family the machine may resolve to another") << "Arial";
    QTest::newRow("a family the machine lacks") << "Zorna Missing Family";
    QTest::newRow("an installed family") << QFontComboBox().itemText(0);
}

void TstPdmvFontConfigDlg::okWithoutEditKeepsFont()
{
    QFETCH(QString, family);
    SgFont font(family.toStdString(), 15, SgColor::dark_red, TS_BOLD_ITALIC);
    font.clearChanges();
    // Copied after the marks are cleared, so it is the font exactly as the dialog receives it.
    const SgFont before(font);
    int desired = 12, minimum = 6;
    PdmvFontConfigDlg dialog(&font, &desired, &minimum);
    // The editor shows the font: a family from the list, the size, the style.
    QVERIFY(!dialog.fontEditor()->familyComboBox()->currentText().isEmpty());
    QCOMPARE(dialog.fontEditor()->sizeSpinBox()->value(), 15);
    // The combo's rows count from 0 and the styles they show from 1, so the row is the style
    // constant minus one.
    QCOMPARE(dialog.fontEditor()->textStyleComboBox()->currentIndex(), int(TS_BOLD_ITALIC) - 1);
    dialog.accept();
    QCOMPARE(QString::fromStdString(font.family()), family);
    QVERIFY(font == before);
    QCOMPARE(font.changeBits(), 0u);
    QCOMPARE(desired, 12);
    QCOMPARE(minimum, 6);
}

void TstPdmvFontConfigDlg::chosenFamilyIsWritten()
{
    SgFont font("Arial", 12);
    font.clearChanges();
    PdmvFontConfigDlg dialog(&font, nullptr, nullptr);
    QFontComboBox *families = dialog.fontEditor()->familyComboBox();
    if (families->count() < 2)
        QSKIP("one font family on this machine");
    // Picks a row that differs from the current one, as setting the current row again would change
    // nothing: from row 0 it goes to 1, from any other row to 0.
    const int other = families->currentIndex() == 0 ? 1 : 0;
    families->setCurrentIndex(other);
    dialog.accept();
    QCOMPARE(QString::fromStdString(font.family()), families->itemText(other));
    QVERIFY(font.hasChanges());
    QCOMPARE(font.size(), 12);
}

void TstPdmvFontConfigDlg::minimumSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("minimum above the size") << 8 << 10 << false;
    QTest::newRow("equal sizes") << 10 << 10 << true;
    QTest::newRow("minimum below the size") << 12 << 6 << true;
}

void TstPdmvFontConfigDlg::minimumSize()
{
    QFETCH(int, size);
    QFETCH(int, minimum);
    QFETCH(bool, accepted);
    SgFont font("Arial", 12);
    int desired = 12, least = 6;
    PdmvFontConfigDlg dialog(&font, &desired, &least);
    dialog.desiredSizeSpinBox()->setValue(size);
    dialog.minimumSizeSpinBox()->setValue(minimum);
    // Has to exist before accept(): a refused Ok reports through a modal message, which the
    // answerer closes and whose text and title it records.
    ModalAnswerer answerer;
    dialog.accept();
    // A refused Ok leaves the dialog open, and result() keeps its initial 0, which is
    // QDialog::Rejected.
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(answerer.texts, accepted ? QStringList()
                                      : QStringList{QStringLiteral("Tamanho mínimo da fonte deve ser menor ou igual ao tamanho.")});
    if (!accepted)
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro...")});
    // A refused Ok writes neither value: with 8 and 10 entered, the ints stay 12 and 6.
    QCOMPARE(desired, accepted ? size : 12);
    QCOMPARE(least, accepted ? minimum : 6);
    // Without a minimum size there is no check and no minimum editor.
    int only = 3;
    PdmvFontConfigDlg single(&font, &only, nullptr);
    // The dialog is not on screen, so isVisible() would be false for every child; isVisibleTo()
    // asks whether the editor would show along with the dialog.
    QVERIFY(!single.minimumSizeSpinBox()->isVisibleTo(&single));
    single.accept();
    QCOMPARE(single.result(), int(QDialog::Accepted));
}

void TstPdmvFontConfigDlg::unstyledFontIsWrittenPlain()
{
    SgFont font("Arial", 12);
    font.setStyle(TS_NOTEXT);
    PdmvFontConfigDlg dialog(&font, nullptr, nullptr);
    dialog.accept();
    // The no-text style is not kept by an Ok without edits, unlike the styles the combo can show:
    // it comes back as plain.
    QCOMPARE(font.style(), int(TS_PLAIN));
}

QTEST_MAIN(TstPdmvFontConfigDlg)
#include "tst_pdmvFontConfigDlg.moc"
