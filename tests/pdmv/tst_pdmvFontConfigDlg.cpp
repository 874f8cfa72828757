// The chart configuration's font dialog writes the font and the two text sizes on "Ok" only,
// through the font's setters so that the change marks show the edit.
#include "pdmvFontConfigDlg.h"
#include "sgFont.h"
#include "sgFontEditionWgt.h"

#include <QSpinBox>
#include <QTest>

class TstPdmvFontConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void writesOnOkOnly_data();
    void writesOnOkOnly();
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
    QCOMPARE(font.hasChanges(), accepted);
    QCOMPARE(desired, accepted ? 14 : 10);
    QCOMPARE(minimum, accepted ? 6 : 4);
}

QTEST_MAIN(TstPdmvFontConfigDlg)
#include "tst_pdmvFontConfigDlg.moc"
