#include <QTest>

#include <QPushButton>
#include <QSettings>

#include "modalAnswerer.h"
#include "qtOptionalMessageBox.h"
#include "settingsSandbox.h"

namespace {
const QString kKey = QStringLiteral("SETUP_PDM_WARNING");
}

class TstQtOptionalMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void answeredFromStore_data();
    void answeredFromStore();
    void storingAnswers_data();
    void storingAnswers();
    void checkBoxTexts_data();
    void checkBoxTexts();
    void defaultButton_data();
    void defaultButton();
    void resetMessage();
    void settingsGroupChangesKeys();
    void arrowCursorInsideWaitCursor();
    void hiddenCheckBoxStoresNothing();

private:
    TestSettingsSandbox m_sandbox;
};

void TstQtOptionalMessageBox::initTestCase()
{
    QVERIFY(m_sandbox.isValid());
    QVERIFY(m_sandbox.holdsStore());
}

void TstQtOptionalMessageBox::init()
{
    QSettings().clear();
    QtOptionalMessageBox::setSettingsGroup(QStringLiteral("dismissed_messages"));
}

void TstQtOptionalMessageBox::answeredFromStore_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    // The standard button the clicked button must be, 0 for the caller's own button "Sempre",
    // -1 for none.
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("shown");

    QTest::newRow("N16384 is Yes") << "N16384" << int(QMessageBox::Yes) << int(QMessageBox::Yes) << false;
    QTest::newRow("N65536 is No") << "N65536" << int(QMessageBox::No) << int(QMessageBox::No) << false;
    QTest::newRow("N1024 without an Ok button") << "N1024" << int(QMessageBox::Ok) << -1 << false;
    QTest::newRow("T names the caller's button") << "TSempre" << int(QMessageBox::NoButton) << 0 << false;
    QTest::newRow("T naming no button") << "TNunca" << int(QMessageBox::NoButton) << -1 << false;
    QTest::newRow("other letter ignored") << "X16384" << int(QMessageBox::No) << int(QMessageBox::No) << true;
    QTest::newRow("lower-case n ignored") << "n16384" << int(QMessageBox::No) << int(QMessageBox::No) << true;
    QTest::newRow("nothing stored") << QString() << int(QMessageBox::No) << int(QMessageBox::No) << true;
}

void TstQtOptionalMessageBox::answeredFromStore()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QFETCH(int, clicked);
    QFETCH(bool, shown);
    if (!stored.isNull())
        QSettings().setValue(QStringLiteral("dismissed_messages/") + kKey, stored);

    QtOptionalMessageBox box(kKey, QMessageBox::Question, QStringLiteral("Título"), QStringLiteral("Texto"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    QPushButton *own = box.addButton(QStringLiteral("Sempre"), QMessageBox::AcceptRole);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::No);
    QCOMPARE(box.exec(), expected);
    QCOMPARE(answerer.seen().size(), shown ? 1 : 0);
    QAbstractButton *wanted = clicked == -1 ? nullptr
                              : clicked == 0 ? own
                                             : box.button(QMessageBox::StandardButton(clicked));
    QCOMPARE(box.clickedButton(), wanted);
}

void TstQtOptionalMessageBox::storingAnswers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("cancelButton");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("press"); // a standard button, 0 for "Sempre", -1 for no button
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("storedAfter");

    const int yesNo = int(QMessageBox::Yes | QMessageBox::No);
    const int yesNoCancel = int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QTest::newRow("ticked Yes") << yesNo << int(QMessageBox::No) << true << int(QMessageBox::Yes)
                                << int(QMessageBox::Yes) << "N16384";
    QTest::newRow("unticked Yes") << yesNo << int(QMessageBox::No) << false << int(QMessageBox::Yes)
                                  << int(QMessageBox::Yes) << QString();
    QTest::newRow("ticked cancel button") << yesNo << int(QMessageBox::No) << true << int(QMessageBox::No)
                                          << int(QMessageBox::No) << QString();
    QTest::newRow("ticked No without cancel button") << yesNo << int(QMessageBox::NoButton) << true
                                                     << int(QMessageBox::No) << int(QMessageBox::No) << "N65536";
    QTest::newRow("ticked Cancel is never stored") << yesNoCancel << int(QMessageBox::NoButton) << true
                                                   << int(QMessageBox::Cancel) << int(QMessageBox::Cancel)
                                                   << QString();
    QTest::newRow("ticked own button") << yesNo << int(QMessageBox::No) << true << 0 << int(QMessageBox::NoButton)
                                       << "TSempre";
    QTest::newRow("ended without a button") << yesNo << int(QMessageBox::No) << true << -1
                                            << int(QMessageBox::Cancel) << QString();
}

void TstQtOptionalMessageBox::storingAnswers()
{
    QFETCH(int, buttons);
    QFETCH(int, cancelButton);
    QFETCH(bool, tick);
    QFETCH(int, press);
    QFETCH(int, expected);
    QFETCH(QString, storedAfter);

    QtOptionalMessageBox box(kKey, QMessageBox::Question, QStringLiteral("Título"), QStringLiteral("Texto"),
                             QMessageBox::StandardButtons(buttons), QMessageBox::StandardButton(cancelButton));
    box.addButton(QStringLiteral("Sempre"), QMessageBox::AcceptRole);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(press, tick, QStringLiteral("Sempre"));
    QCOMPARE(box.exec(), expected);
    QCOMPARE(answerer.seen().size(), 1);
    const QVariant stored = QSettings().value(QStringLiteral("dismissed_messages/") + kKey);
    QCOMPARE(stored.isValid() ? stored.toString() : QString(), storedAfter);

    // What was stored answers the next box alone.
    if (!storedAfter.isEmpty()) {
        QtOptionalMessageBox again(kKey, QMessageBox::Question, QStringLiteral("Título"), QStringLiteral("Texto"),
                                   QMessageBox::StandardButtons(buttons), QMessageBox::StandardButton(cancelButton));
        QPushButton *own = again.addButton(QStringLiteral("Sempre"), QMessageBox::AcceptRole);
        QCOMPARE(again.exec(), expected);
        QCOMPARE(answerer.seen().size(), 1);
        if (press == 0)
            QCOMPARE(again.clickedButton(), static_cast<QAbstractButton *>(own));
    }
}

void TstQtOptionalMessageBox::checkBoxTexts_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("cancelButton");
    QTest::addColumn<QString>("ownText");
    QTest::addColumn<QString>("expected");

    const QString plain = QStringLiteral("Não mostrar este diálogo novamente");
    const QString remember = QStringLiteral("Lembrar resposta e não mostrar este diálogo novamente");
    QTest::newRow("Yes/No question, No not remembered")
        << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No) << QString()
        << plain;
    QTest::newRow("Yes/No/Cancel question")
        << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        << int(QMessageBox::Cancel) << QString() << remember;
    QTest::newRow("Yes/No warning") << int(QMessageBox::Warning) << int(QMessageBox::Yes | QMessageBox::No)
                                    << int(QMessageBox::NoButton) << QString() << plain;
    QTest::newRow("caller's text") << int(QMessageBox::Question)
                                   << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                   << int(QMessageBox::Cancel)
                                   << "Lembrar resposta para o restante dos objetos selecionados"
                                   << "Lembrar resposta para o restante dos objetos selecionados";
}

void TstQtOptionalMessageBox::checkBoxTexts()
{
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, cancelButton);
    QFETCH(QString, ownText);
    QFETCH(QString, expected);
    QtOptionalMessageBox box(kKey, QMessageBox::Icon(icon), QStringLiteral("Título"), QStringLiteral("Texto"),
                             QMessageBox::StandardButtons(buttons), QMessageBox::StandardButton(cancelButton));
    if (!ownText.isEmpty())
        box.setCheckBoxText(ownText);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::Yes);
    box.exec();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().checkBoxText, expected);
}

void TstQtOptionalMessageBox::defaultButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QString>("expected");
    // Yes has the yes role, not the accept role: no default unless asked.
    QTest::newRow("Yes/No, none asked") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::NoButton)
                                        << QString();
    QTest::newRow("the one asked") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No) << "&No";
    QTest::newRow("Ok/Cancel, none asked") << int(QMessageBox::Ok | QMessageBox::Cancel)
                                           << int(QMessageBox::NoButton) << "OK";
}

void TstQtOptionalMessageBox::defaultButton()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QString, expected);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::Yes);
    QtOptionalMessageBox::question(nullptr, kKey, QStringLiteral("Título"), QStringLiteral("Texto"),
                                   QMessageBox::StandardButtons(buttons), QMessageBox::NoButton,
                                   QMessageBox::StandardButton(defaultButton));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().defaultButtonText, expected);
}

void TstQtOptionalMessageBox::resetMessage()
{
    QSettings settings;
    settings.setValue(QStringLiteral("dismissed_messages/A"), QStringLiteral("N1024"));
    settings.setValue(QStringLiteral("dismissed_messages/B"), QStringLiteral("N1024"));
    settings.setValue(QStringLiteral("other/keep"), 1);
    QtOptionalMessageBox::resetMessage(QStringLiteral("A"));
    QVERIFY(!settings.contains(QStringLiteral("dismissed_messages/A")));
    QVERIFY(settings.contains(QStringLiteral("dismissed_messages/B")));

    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::Ok);
    QCOMPARE(QtOptionalMessageBox::warning(nullptr, QStringLiteral("B"), QStringLiteral("Aviso:"), QStringLiteral("x")),
             QMessageBox::Ok);
    QCOMPARE(answerer.seen().size(), 0);
    QtOptionalMessageBox::resetMessage(QString());
    QVERIFY(!settings.contains(QStringLiteral("dismissed_messages/B")));
    QVERIFY(settings.contains(QStringLiteral("other/keep")));
    QtOptionalMessageBox::warning(nullptr, QStringLiteral("B"), QStringLiteral("Aviso:"), QStringLiteral("x"));
    QCOMPARE(answerer.seen().size(), 1);
}

void TstQtOptionalMessageBox::settingsGroupChangesKeys()
{
    QtOptionalMessageBox::setSettingsGroup(QStringLiteral("outro_grupo"));
    QSettings().setValue(QStringLiteral("dismissed_messages/") + kKey, QStringLiteral("N16384"));
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::No);
    QCOMPARE(QtOptionalMessageBox::question(nullptr, kKey, QStringLiteral("T"), QStringLiteral("x")), QMessageBox::No);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(QtOptionalMessageBox::settingsKey(kKey), QStringLiteral("outro_grupo/") + kKey);
}

void TstQtOptionalMessageBox::arrowCursorInsideWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        ArrowCursorGuard arrow;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    }
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

void TstQtOptionalMessageBox::hiddenCheckBoxStoresNothing()
{
    QtOptionalMessageBox box(kKey, QMessageBox::Question, QStringLiteral("Título"), QStringLiteral("Texto"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    box.hideCheckBox();
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::Yes, true);
    QCOMPARE(box.exec(), int(QMessageBox::Yes));
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(!QSettings().contains(QtOptionalMessageBox::settingsKey(kKey)));
}

QTEST_MAIN(TstQtOptionalMessageBox)
#include "tst_qtOptionalMessageBox.moc"
