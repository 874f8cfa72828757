// "Movimentar curvas": the group's name inserted as it is, the box unchecked at start, and only
// Ok with the box checked means expansion.
#include "moveCurvesDlg.h"

#include "dataActionDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTest>

// Qt Test runs texts() and answers() once per row of the slot with the same name plus _data, so a
// new case needs only a new row there.
class TestMoveCurvesDlg : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void answers_data();
    void answers();
};

void TestMoveCurvesDlg::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "RUN1";
    // A name put in through chained QString::arg calls would have its own %1, %2 or %L1 replaced
    // by a later argument. The expected texts are built by plain concatenation, so such a
    // replacement shows up as a difference.
    QTest::newRow("markers in the name") << "G %1 %2 %L1";
}

void TestMoveCurvesDlg::texts()
{
    QFETCH(QString, name);
    MoveCurvesDlg dlg(name);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Movimentar curvas"));
    QCOMPARE(dlg.findChild<QLabel *>("expandLbl")->text(),
             QStringLiteral("As curvas movimentadas possuem tamanho superior ao índice do grupo \"") + name
                 + QStringLiteral("\".\n\nÉ possível adequar o índice do grupo de destino: este pode ser expandido "
                                  "para comportar o tamanho das curvas movimentadas."));
    auto *box = dlg.findChild<QCheckBox *>("expandChk");
    QCOMPARE(box->text(), QStringLiteral("Expandir o índice do grupo \"") + name
                              + QStringLiteral("\" para comportar as curvas movimentadas"));
    QVERIFY(!box->isChecked());
    QVERIFY(!dlg.expandIndex());
    QVERIFY(dlg.findChild<QPushButton *>("okBtn"));
}

void TestMoveCurvesDlg::answers_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("expand");
    QTest::newRow("Ok, checked") << true << false << true;
    QTest::newRow("Ok, unchecked") << false << false << false;
    // The same checked box gives true with Ok, so the answer has to depend on how the dialog
    // closed and not on the box alone.
    QTest::newRow("Escape, checked") << true << true << false;
}

// Through the seam the tree uses, with the dialog run for real.
void TestMoveCurvesDlg::answers()
{
    QFETCH(bool, check);
    QFETCH(bool, escape);
    QFETCH(bool, expand);
    // extendIndex() blocks in the dialog's own event loop, so the click or key press must be
    // queued before the call. The timer then fires inside that loop, while the locals captured by
    // reference are still alive.
    QTimer::singleShot(0, [&]() {
        auto *dlg = qobject_cast<MoveCurvesDlg *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        // Window buttons are off: "Ok" is the only way but the keyboard.
        QVERIFY(dlg->windowFlags().testFlag(Qt::CustomizeWindowHint));
        // CustomizeWindowHint turns off the default title bar hints, so a close button would need
        // its own flag.
        QVERIFY(!dlg->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        dlg->findChild<QCheckBox *>("expandChk")->setChecked(check);
        if (escape)
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            dlg->findChild<QPushButton *>("okBtn")->click();
    });
    QCOMPARE(DataActionDialogs::instance()->extendIndex(QStringLiteral("RUN1")), expand);
}

QTEST_MAIN(TestMoveCurvesDlg)
#include "tst_moveCurvesDlg.moc"
