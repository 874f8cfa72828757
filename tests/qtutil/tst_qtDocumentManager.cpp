#include <QSignalSpy>
#include <QTest>

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include <memory>

#include "modalAnswerer.h"
#include "qtDocumentManager.h"
#include "settingsSandbox.h"

namespace {

// A document manager whose documents are names in a list; the file dialogs are scripted.
class FakeDocManager : public QtDocumentManager
{
public:
    using QtDocumentManager::QtDocumentManager;

    QStringList existing;
    QString newFileName;
    QString saveAnswer;
    QString openAnswer;
    QString proposedSave;
    QStringList calls;

protected:
    bool doNew(QString &fileName, QString &) override
    {
        calls << QStringLiteral("new");
        fileName = newFileName;
        return true;
    }
    bool doOpen(const QString &fileName, QString &errorMessage) override
    {
        calls << QStringLiteral("open ") + fileName;
        if (!existing.contains(fileName)) {
            errorMessage = QStringLiteral("não existe");
            return false;
        }
        return true;
    }
    bool doSave(const QString &fileName, bool asNewFile, QString &) override
    {
        calls << QStringLiteral("save %1 %2").arg(fileName).arg(asNewFile);
        return true;
    }
    void doClose() override { calls << QStringLiteral("close"); }
    QString askSaveFileName(const QString &, const QString &proposed, const QString &, QString *) override
    {
        proposedSave = proposed;
        return saveAnswer;
    }
    QString askOpenFileName(const QString &, const QString &, const QString &, QString *) override
    {
        return openAnswer;
    }
};

QList<QAction *> makeActions(QObject *owner)
{
    QList<QAction *> actions;
    for (int i = 0; i < 5; ++i)
        actions << new QAction(owner);
    return actions;
}

} // namespace

class TstQtDocumentManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanSaveWritesNothing();
    void untitledSaveAsksForName();
    void historyOrder_data();
    void historyOrder();
    void maxItemsFromSettings();
    void noMenuNoSettings();
    void recentEntryMissingFile();
    void declineThenCancelOpenKeepsDocument();
    void startUp_data();
    void startUp();
    void settingsWrittenAtEnd();

private:
    std::unique_ptr<FakeDocManager> makeManager(bool withMenu);

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QMenu> m_menu;
    QList<QAction *> m_actions;
};

void TstQtDocumentManager::initTestCase()
{
    QVERIFY(m_sandbox.holdsStore());
}

void TstQtDocumentManager::init()
{
    QSettings().clear();
    m_window = std::make_unique<QWidget>();
    m_menu = std::make_unique<QMenu>();
    m_actions = makeActions(m_window.get());
}

void TstQtDocumentManager::cleanup()
{
    m_menu.reset();
    m_window.reset();
}

std::unique_ptr<FakeDocManager> TstQtDocumentManager::makeManager(bool withMenu)
{
    return std::make_unique<FakeDocManager>(m_window.get(), m_actions, withMenu ? m_menu.get() : nullptr);
}

void TstQtDocumentManager::cleanSaveWritesNothing()
{
    auto manager = makeManager(true);
    manager->existing = {QStringLiteral("/p/a.txt")};
    manager->start(QStringLiteral("/p/a.txt"));
    QSignalSpy finished(manager.get(), &QtDocumentManager::eventFinnished);
    QVERIFY(!m_actions.at(2)->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(manager.get(), "saveDocument"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<QtDocumentManager::ActionTypes>(), QtDocumentManager::SaveDocumentAction);
    QVERIFY(!manager->calls.join(',').contains(QStringLiteral("save")));
    QVERIFY(m_actions.at(3)->isEnabled());
    manager->setDocumentChanged();
    QVERIFY(m_actions.at(2)->isEnabled());
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("a.txt[*] \u2014 Zorna"));
}

void TstQtDocumentManager::untitledSaveAsksForName()
{
    auto manager = makeManager(true);
    manager->start(QString());
    m_actions.at(0)->trigger();
    QCOMPARE(manager->currentFileName(), QStringLiteral("novo1.txt"));
    QVERIFY(manager->isUntitled());
    QVERIFY(manager->isModified());
    // Cancelled dialog: still untitled.
    manager->saveAnswer.clear();
    m_actions.at(2)->trigger();
    QCOMPARE(manager->proposedSave, QStringLiteral("./novo1.txt"));
    QVERIFY(manager->isUntitled());
    manager->saveAnswer = QStringLiteral("/p/b.txt");
    m_actions.at(2)->trigger();
    QCOMPARE(manager->calls.last(), QStringLiteral("save /p/b.txt 1"));
    QCOMPARE(manager->currentFileName(), QStringLiteral("/p/b.txt"));
    QVERIFY(!manager->isUntitled());
    QCOMPARE(manager->history(), QStringList{QStringLiteral("/p/b.txt")});
    // The next untitled document is the second.
    m_actions.at(4)->trigger();
    m_actions.at(0)->trigger();
    QCOMPARE(manager->currentFileName(), QStringLiteral("novo2.txt"));
}

void TstQtDocumentManager::historyOrder_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("reopened moves to top") << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"};
    QTest::newRow("case differs: two entries") << QStringList{"/p/A.txt", "/p/a.txt"}
                                               << QStringList{"/p/a.txt", "/p/A.txt"};
    QTest::newRow("no more than the menu holds") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6"}
                                                 << QStringList{"/6", "/5", "/4", "/3", "/2"};
}

void TstQtDocumentManager::historyOrder()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, expected);
    auto manager = makeManager(true);
    manager->existing = opened;
    manager->start(QString());
    for (const QString &path : opened) {
        manager->openAnswer = path;
        m_actions.at(1)->trigger();
    }
    QCOMPARE(manager->history(), expected);
    const QList<QAction *> entries = m_menu->actions();
    QCOMPARE(entries.first()->data().toString(), expected.first());
    QCOMPARE(entries.first()->text(), QStringLiteral("&1 ") + QFileInfo(expected.first()).fileName());
}

void TstQtDocumentManager::maxItemsFromSettings()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("document_history/max_items"), 0);
        settings.setValue(QStringLiteral("document_history/history"), QStringList{"/x", "/y"});
    }
    auto manager = makeManager(true);
    manager->existing = {QStringLiteral("/a")};
    manager->start(QString());
    const QList<QAction *> entries = m_menu->actions();
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries.at(0)->isSeparator());
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Limpar histórico"));
    manager->openAnswer = QStringLiteral("/a");
    m_actions.at(1)->trigger();
    QVERIFY(manager->history().isEmpty());
}

void TstQtDocumentManager::noMenuNoSettings()
{
    QSettings().setValue(QStringLiteral("document_history/history"), QStringList{"/x"});
    {
        auto manager = makeManager(false);
        manager->existing = {QStringLiteral("/a")};
        manager->start(QString());
        QVERIFY(manager->history().isEmpty());
        manager->openAnswer = QStringLiteral("/a");
        m_actions.at(1)->trigger();
        QVERIFY(manager->history().isEmpty());
    }
    QSettings settings;
    QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("document_history/history")});
    QCOMPARE(settings.value(QStringLiteral("document_history/history")).toStringList(), QStringList{"/x"});
}

void TstQtDocumentManager::recentEntryMissingFile()
{
    QSettings().setValue(QStringLiteral("document_history/history"), QStringList{"/gone.txt"});
    auto manager = makeManager(true);
    manager->existing = {QStringLiteral("/a.txt")};
    manager->start(QStringLiteral("/a.txt"));
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::Ok);
    m_menu->actions().at(1)->trigger();
    QCOMPARE(manager->calls.mid(1), (QStringList{"close", "open /gone.txt"}));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Erro abrindo arquivo"));
    QCOMPARE(answerer.seen().first().text, QStringLiteral("/gone.txt\nnão existe"));
    QVERIFY(manager->currentFileName().isEmpty());
    QVERIFY(manager->history().contains(QStringLiteral("/gone.txt")));
}

void TstQtDocumentManager::declineThenCancelOpenKeepsDocument()
{
    auto manager = makeManager(true);
    manager->existing = {QStringLiteral("/a.txt")};
    manager->start(QStringLiteral("/a.txt"));
    manager->setDocumentChanged();
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::No);
    manager->openAnswer.clear();
    m_actions.at(1)->trigger();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Arquivo modificado!"));
    QCOMPARE(manager->currentFileName(), QStringLiteral("/a.txt"));
    QVERIFY(manager->isModified());
    QVERIFY(!manager->calls.contains(QStringLiteral("close")));
    // Cancel on the question keeps it too, on close.
    answerer.push(QMessageBox::Cancel);
    m_actions.at(4)->trigger();
    QCOMPARE(manager->currentFileName(), QStringLiteral("/a.txt"));
}

void TstQtDocumentManager::startUp_data()
{
    QTest::addColumn<bool>("autoLoad");
    QTest::addColumn<bool>("lastOpened");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("lastOpenedAfter");
    QTest::newRow("reopens the last one") << true << true << QString() << "/last.txt" << true;
    QTest::newRow("no auto load") << false << true << QString() << QString() << false;
    QTest::newRow("nothing was open") << true << false << QString() << QString() << false;
    QTest::newRow("command line wins") << true << true << "/other.txt" << "/other.txt" << true;
    QTest::newRow("failed reopen clears the flag") << true << true << QString() << QString() << false;
}

void TstQtDocumentManager::startUp()
{
    QFETCH(bool, autoLoad);
    QFETCH(bool, lastOpened);
    QFETCH(QString, commandLine);
    QFETCH(QString, expected);
    QFETCH(bool, lastOpenedAfter);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("document_history/auto_load"), autoLoad);
        settings.setValue(QStringLiteral("document_history/last_opened"), lastOpened);
        settings.setValue(QStringLiteral("document_history/history"), QStringList{"/last.txt"});
    }
    auto manager = makeManager(true);
    const bool failing = QString::fromUtf8(QTest::currentDataTag()).startsWith(QLatin1String("failed"));
    manager->existing = failing ? QStringList() : QStringList{"/last.txt", "/other.txt"};
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    manager->start(commandLine);
    QCOMPARE(manager->currentFileName(), expected);
    if (failing) {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("document_history/last_opened")).toBool(), false);
    }
    manager.reset();
    QCOMPARE(QSettings().value(QStringLiteral("document_history/last_opened")).toBool(), lastOpenedAfter);
}

void TstQtDocumentManager::settingsWrittenAtEnd()
{
    QtDocumentManager::setSettingsGroup(QStringLiteral("project_history"));
    {
        auto manager = makeManager(true);
        manager->existing = {QStringLiteral("/a.zrn")};
        manager->start(QString());
        manager->setAutoLoad(true);
        manager->openAnswer = QStringLiteral("/a.zrn");
        m_actions.at(1)->trigger();
        QVERIFY(manager->closeForExit());
    }
    QtDocumentManager::setSettingsGroup(QStringLiteral("document_history"));
    QSettings settings;
    settings.beginGroup(QStringLiteral("project_history"));
    QCOMPARE(settings.value(QStringLiteral("max_items")).toInt(), 5);
    QCOMPARE(settings.value(QStringLiteral("auto_load")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("last_opened")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("history")).toStringList(), QStringList{"/a.zrn"});
}

QTEST_MAIN(TstQtDocumentManager)
#include "tst_qtDocumentManager.moc"
