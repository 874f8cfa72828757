#include "displayOrgTestKinds.h"

#include "displayOrgClipboard.h"
#include "displayOrgDisplay.h"
#include "displayOrgPage.h"

#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

namespace {
class TstClipboardTarget : public DisplayOrgClipboardTarget
{
public:
    explicit TstClipboardTarget(bool able) : able(able) {}
    bool canCut() override { return able; }
    bool canCopy() override { return able; }
    bool canPaste() override { return able; }
    void cut() override { calls << QStringLiteral("cut"); }
    void copy() override { calls << QStringLiteral("copy"); }
    void paste() override { calls << QStringLiteral("paste"); }
    bool able;
    QStringList calls;
};
}

// The edit commands go to whatever holds the clipboard, and are enabled exactly when it can
// do them.
class TestDisplayOrgClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enabledByTarget_data();
    void enabledByTarget();
    void pasteFollowsClipboardData();
    void commandsReachDisplayWidget();
    void focusTakesAndGivesBack_data();
    void focusTakesAndGivesBack();
    void retypedDisplayRefreshes();
    void deletedTargetFrame_data();
    void deletedTargetFrame();
    void setActionsKeepsOtherConnections();

private:
    QString enabledText() const;
    DisplayOrgPage *newPage(const QString &type);

    std::unique_ptr<TestOrganiser> m_org;
    QAction m_cut;
    QAction m_copy;
    QAction m_paste;
    QList<QPointer<DisplayOrgPage>> m_pages;
};

void TestDisplayOrgClipboard::init()
{
    m_org = std::make_unique<TestOrganiser>();
    QVERIFY2(m_org->loaded, qPrintable(m_org->loadError));
    m_org->kind.clipboardTypes = {QStringLiteral("A")};
    m_org->manager->setupClipboard(&m_cut, &m_copy, &m_paste);
    QGuiApplication::clipboard()->setText(QStringLiteral("dados"));
}

void TestDisplayOrgClipboard::cleanup()
{
    for (const QPointer<DisplayOrgPage> &page : m_pages)
        delete page.data();
    m_pages.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_org.reset();
}

QString TestDisplayOrgClipboard::enabledText() const
{
    return QStringLiteral("%1%2%3").arg(m_cut.isEnabled() ? "X" : "-", m_copy.isEnabled() ? "C" : "-",
                                        m_paste.isEnabled() ? "V" : "-");
}

DisplayOrgPage *TestDisplayOrgClipboard::newPage(const QString &type)
{
    DisplayOrgPage *page = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(page);
    page->resize(300, 200);
    page->setDisplay(nullptr, type, -1, QVariantList());
    page->show();
    return page;
}

void TestDisplayOrgClipboard::enabledByTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("no target") << 0 << "---";
    QTest::newRow("target that can") << 1 << "XCV";
    QTest::newRow("target that cannot (the project tree)") << 2 << "---";
    QTest::newRow("display of a kind that can") << 3 << "XCV";
    QTest::newRow("display of a kind that cannot") << 4 << "---";
}

void TestDisplayOrgClipboard::enabledByTarget()
{
    QFETCH(int, target);
    QFETCH(QString, enabled);
    DisplayOrgClipboardManager *clipboard = m_org->manager->clipboardManager();
    TstClipboardTarget able(true);
    TstClipboardTarget unable(false);
    switch (target) {
    case 1:
        clipboard->setTarget(&able);
        break;
    case 2:
        clipboard->setTarget(&unable);
        break;
    case 3:
        clipboard->setDisplayTarget(newPage(QStringLiteral("A"))->displays().first());
        break;
    case 4:
        clipboard->setDisplayTarget(newPage(QStringLiteral("B"))->displays().first());
        break;
    default:
        clipboard->setTarget(nullptr);
    }
    QCOMPARE(enabledText(), enabled);
    // A trigger with the actions forced on reaches the target or nothing.
    for (QAction *action : {&m_cut, &m_copy, &m_paste}) {
        action->setEnabled(true);
        action->trigger();
    }
    QCOMPARE(able.calls, target == 1 ? (QStringList{"cut", "copy", "paste"}) : QStringList());
    QCOMPARE(unable.calls, target == 2 ? (QStringList{"cut", "copy", "paste"}) : QStringList());
    clipboard->setTarget(nullptr);
}

void TestDisplayOrgClipboard::pasteFollowsClipboardData()
{
    TstClipboardTarget able(true);
    QGuiApplication::clipboard()->clear();
    m_org->manager->clipboardManager()->setTarget(&able);
    QCOMPARE(enabledText(), QStringLiteral("XC-"));
    // Data on the clipboard is enough, with no other event.
    QGuiApplication::clipboard()->setText(QStringLiteral("Poço 1"));
    QCOMPARE(enabledText(), QStringLiteral("XCV"));
    QGuiApplication::clipboard()->clear();
    QCOMPARE(enabledText(), QStringLiteral("XC-"));
    m_org->manager->clipboardManager()->setTarget(nullptr);
}

void TestDisplayOrgClipboard::commandsReachDisplayWidget()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    auto *viewer = qobject_cast<TestFakeViewer *>(page->displays().first()->widget());
    m_org->manager->clipboardManager()->setDisplayTarget(page->displays().first());
    m_copy.trigger();
    m_paste.trigger();
    m_cut.trigger();
    QCOMPARE(viewer->clipboardCalls, (QStringList{"copy", "paste", "cut"}));
}

void TestDisplayOrgClipboard::focusTakesAndGivesBack_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("enabledFlag");
    QTest::addColumn<bool>("kept");
    QTest::newRow("popup") << int(Qt::PopupFocusReason) << false << true;
    QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason) << false << true;
    QTest::newRow("tab key") << int(Qt::TabFocusReason) << false << false;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false << false;
    QTest::newRow("mouse while a dialog holds it") << int(Qt::MouseFocusReason) << true << true;
}

void TestDisplayOrgClipboard::focusTakesAndGivesBack()
{
    QFETCH(int, reason);
    QFETCH(bool, enabledFlag);
    QFETCH(bool, kept);
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    DisplayOrgDisplay *frame = page->displays().first();
    DisplayOrgClipboardManager *clipboard = m_org->manager->clipboardManager();
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(frame->widget(), &in);
    QCOMPARE(clipboard->displayTarget(), frame);
    QCOMPARE(enabledText(), QStringLiteral("XCV"));
    clipboard->setEnabledFlag(enabledFlag);
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QCoreApplication::sendEvent(frame->widget(), &out);
    QCOMPARE(clipboard->displayTarget(), kept ? frame : nullptr);
    QCOMPARE(enabledText(), kept ? QStringLiteral("XCV") : QStringLiteral("---"));
    clipboard->setEnabledFlag(false);
}

void TestDisplayOrgClipboard::retypedDisplayRefreshes()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    DisplayOrgDisplay *frame = page->displays().first();
    m_org->manager->clipboardManager()->setDisplayTarget(frame);
    QCOMPARE(enabledText(), QStringLiteral("XCV"));
    page->changeDisplayType(frame, QStringLiteral("B"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DisplayOrgDisplay *now = page->displays().first();
    // Whether the frame stayed or was replaced, nothing answers for a kind that cannot.
    QCOMPARE(enabledText(), QStringLiteral("---"));
    m_org->manager->clipboardManager()->setDisplayTarget(now);
    QCOMPARE(enabledText(), QStringLiteral("---"));
    page->changeDisplayType(now, QStringLiteral("A"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (page->displays().first() == now)
        QCOMPARE(enabledText(), QStringLiteral("XCV"));
}

void TestDisplayOrgClipboard::deletedTargetFrame_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("frame deleted") << 0;
    QTest::newRow("frame deleted later") << 1;
    QTest::newRow("frame gives up its widget") << 2;
    QTest::newRow("display removed from the page") << 3;
}

// The target frame goes while it holds the clipboard: the next clipboard change and the next
// Copy must not reach it.
void TestDisplayOrgClipboard::deletedTargetFrame()
{
    QFETCH(int, how);
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->changeDisplayType(page->displays().at(1), QStringLiteral("A"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<DisplayOrgDisplay> frame = page->displays().at(1);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(frame->widget(), &in);
    DisplayOrgClipboardManager *clipboard = m_org->manager->clipboardManager();
    QCOMPARE(clipboard->displayTarget(), frame.data());
    QPointer<QWidget> widget = frame->widget();
    switch (how) {
    case 0:
        delete frame.data();
        break;
    case 1:
        frame->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case 2:
        delete frame->takeWidget();
        break;
    default:
        page->setSelectedDisplay(frame);
        page->removeSelectedDisplay();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    }
    QVERIFY(!widget);
    QGuiApplication::clipboard()->setText(QStringLiteral("outro"));
    m_copy.setEnabled(true);
    m_copy.trigger();
    clipboard->updateActions();
    QCOMPARE(enabledText(), QStringLiteral("---"));
    QVERIFY(!clipboard->displayTarget());
}

void TestDisplayOrgClipboard::setActionsKeepsOtherConnections()
{
    DisplayOrgClipboardManager *clipboard = m_org->manager->clipboardManager();
    TstClipboardTarget able(true);
    clipboard->setTarget(&able);
    int foreign = 0;
    connect(&m_copy, &QAction::triggered, this, [&foreign]() { ++foreign; });
    QAction dialogCopy;
    clipboard->setActions(&m_cut, &dialogCopy, &m_paste);
    m_copy.trigger();
    QCOMPARE(foreign, 1);
    QVERIFY(able.calls.isEmpty());
    dialogCopy.trigger();
    QCOMPARE(able.calls, QStringList{"copy"});
    // The same actions again: still one call each, the other connection intact.
    clipboard->setActions(&m_cut, &m_copy, &m_paste);
    clipboard->setActions(&m_cut, &m_copy, &m_paste);
    m_copy.trigger();
    QCOMPARE(foreign, 2);
    QCOMPARE(able.calls, (QStringList{"copy", "copy"}));
    clipboard->setTarget(nullptr);
}

QTEST_MAIN(TestDisplayOrgClipboard)
#include "tst_displayOrgClipboard.moc"
