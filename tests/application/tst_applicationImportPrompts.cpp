// The program's import prompts behind the text import's finish question: an answer remembered
// under "SPSFINISHFILEIMPORTDLG_CANFINISHIMPORT" decides without a box.
#include "applicationImportPrompts.h"
#include "qtOptionalMessageBox.h"
#include "settingsSandbox.h"
#include "spsFinishFileImportDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

class TstApplicationImportPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rememberedAnswer_data();
    void rememberedAnswer();

private:
    TestSettingsSandbox m_settings;
};

void TstApplicationImportPrompts::initTestCase()
{
    QVERIFY(m_settings.holdsStore());
    ApplicationImportPrompts::installOnce();
}

void TstApplicationImportPrompts::cleanupTestCase()
{
    ImportPrompts::install(nullptr);
}

void TstApplicationImportPrompts::rememberedAnswer_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<bool>("finishes");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TstApplicationImportPrompts::rememberedAnswer()
{
    QFETCH(int, remembered);
    QFETCH(bool, finishes);
    const QString key = QStringLiteral("SPSFINISHFILEIMPORTDLG_CANFINISHIMPORT");
    QSettings().setValue(QtOptionalMessageBox::settingsKey(key), QStringLiteral("N%1").arg(remembered));
    // A box shown by mistake is closed and counted, so the test never blocks.
    int boxes = 0;
    QTimer guard;
    connect(&guard, &QTimer::timeout, this, [&]() {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                ++boxes;
                box->done(QMessageBox::No);
            }
        }
    });
    guard.start(50);
    QTableWidget empty;
    QCOMPARE(SpsFinishFileImportDlg::canFinishImport(&empty, 1), finishes);
    SpsFinishFileImportDlg page;
    page.show();
    page.okBtn->click();
    QCOMPARE(page.result() == QDialog::Accepted, finishes);
    QCOMPARE(page.isVisible(), !finishes);
    QCOMPARE(boxes, 0);
    QtOptionalMessageBox::resetMessage(key);
}

QTEST_MAIN(TstApplicationImportPrompts)
#include "tst_applicationImportPrompts.moc"
