#include "displayOrgTestKinds.h"

#include "displayOrgDisplay.h"
#include "displayOrgFloatDlg.h"
#include "displayOrgPage.h"
#include "displayOrgRegistry.h"
#include "displayOrgTab.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include "hangGuard.h"

// The layout state of the whole display area: pages in tabs and floating windows, written and
// read back, its error texts, and readers that survive any stored map.
class TestDisplayOrgLayoutState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabsThenFloatingRoundTrip();
    void tabsOnlyLastIsCurrent();
    void singleFloatingPage();
    void floatingSavedOnAnotherScreen();
    void headerErrors_data();
    void headerErrors();
    void everyPageFails();
    void secondPageFails();
    void gapInPageNumbers_data();
    void gapInPageNumbers();
    void displayNameGoesToEveryPage();
    void displayWithoutWidgetBecomesDefault();
    void pageWithoutDisplayLeavesNoTrace();
    void storedCountsAreNoLoopBounds();
    void mutatedStatesNeverCrash();

private:
    struct Area
    {
        Area()
        {
            organiser.kind.withData = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
            tab = std::make_unique<DisplayOrgTab>(organiser.manager.get());
            organiser.manager->setTab(tab.get());
            organiser.manager->tabToolBar(tab.get());
            tab->resize(640, 480);
            tab->show();
        }
        QList<DisplayOrgFloatDlg *> windows() const
        {
            QList<DisplayOrgFloatDlg *> result;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dlg = qobject_cast<DisplayOrgFloatDlg *>(widget);
                if (dlg && dlg->page() && dlg->page()->manager() == organiser.manager.get())
                    result.append(dlg);
            }
            return result;
        }
        TestOrganiser organiser;
        std::unique_ptr<DisplayOrgTab> tab;
    };

    void floatPage(Area &area, DisplayOrgPage *page, const QRect &geometry);
    static QVariantMap validState();
    void clearArea(Area &area);

    std::unique_ptr<Area> m_area;
};

void TestDisplayOrgLayoutState::init()
{
    m_area = std::make_unique<Area>();
    QVERIFY2(m_area->organiser.loaded, qPrintable(m_area->organiser.loadError));
}

void TestDisplayOrgLayoutState::clearArea(Area &area)
{
    for (DisplayOrgFloatDlg *dlg : area.windows())
        delete dlg;
    area.tab.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDisplayOrgLayoutState::cleanup()
{
    if (m_area)
        clearArea(*m_area);
    m_area.reset();
}

void TestDisplayOrgLayoutState::floatPage(Area &area, DisplayOrgPage *page, const QRect &geometry)
{
    const int index = area.tab->indexOf(page->parentWidget());
    QVERIFY(index >= 0);
    area.tab->setCurrentIndex(index);
    area.tab->action(DisplayOrgTab::FloatAction)->trigger();
    QVERIFY(area.organiser.manager->isFloating(page));
    QWidget *window = page->window();
    window->setGeometry(geometry);
}

// A header any page can follow, with one page of the display type A.
QVariantMap TestDisplayOrgLayoutState::validState()
{
    Area source;
    source.tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    return source.organiser.manager->saveState();
}

void TestDisplayOrgLayoutState::tabsThenFloatingRoundTrip()
{
    Area &area = *m_area;
    area.tab->addDisplayTab(QStringLiteral("A"), QVariantList(), QStringLiteral("Primeira"));
    DisplayOrgPage *floating = area.tab->addDisplayTab(QStringLiteral("C"), QVariantList());
    area.tab->addDisplayTab(QStringLiteral("Pair"), QVariantList());
    floatPage(area, floating, QRect(120, 90, 420, 310));
    QCOMPARE(area.tab->count(), 2);

    const QVariantMap state = area.organiser.manager->saveState();
    QCOMPARE(state.value("CheckTag").toString(), QStringLiteral("DO_1234"));
    QCOMPARE(state.value("Version").toString(), QStringLiteral("v1.0"));
    QCOMPARE(state.value("NumPages").toInt(), 3);
    QCOMPARE(state.value("Page1_Floating"), QVariant(false));
    QCOMPARE(state.value("Page2_Floating"), QVariant(false));
    QCOMPARE(state.value("Page3_Floating"), QVariant(true));
    QVERIFY(!state.contains("Page1_Floating_Geo") && !state.contains("Page2_Floating_Dock"));
    QVERIFY(!state.value("Page3_Floating_Geo").toByteArray().isEmpty());
    QVERIFY(!state.value("Page3_Floating_Dock").toByteArray().isEmpty());
    // The tab order, and the floating page after the tabs.
    QCOMPARE(state.value("Page1_Data0_Type").toString(), QStringLiteral("A"));
    QCOMPARE(state.value("Page2_NumChildren").toInt(), 2);
    QCOMPARE(state.value("Page3_Data0_Type").toString(), QStringLiteral("C"));

    Area fresh;
    QString error = QStringLiteral("old");
    QVERIFY(fresh.organiser.manager->restoreState(state, &error));
    QCOMPARE(error, QString());
    QCOMPARE(fresh.tab->count(), 2);
    QCOMPARE(fresh.tab->pageAt(0)->treeText(), QStringLiteral("A"));
    QCOMPARE(fresh.tab->pageAt(1)->treeText(), QStringLiteral("H[A, B]"));
    // The last page read floats, so no tab was chosen: the first stays current.
    QCOMPARE(fresh.tab->currentIndex(), 0);
    const QList<DisplayOrgFloatDlg *> windows = fresh.windows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->page()->treeText(), QStringLiteral("C"));
    QVERIFY(windows.first()->isVisible());
    QCOMPARE(windows.first()->size(), QSize(420, 310));
    QVERIFY(fresh.organiser.manager->isFloating(windows.first()->page()));
    clearArea(fresh);
}

void TestDisplayOrgLayoutState::tabsOnlyLastIsCurrent()
{
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    m_area->tab->setCurrentIndex(0);
    const QVariantMap state = m_area->organiser.manager->saveState();
    Area fresh;
    QString error;
    QVERIFY(fresh.organiser.manager->restoreState(state, &error));
    QCOMPARE(fresh.tab->count(), 2);
    QCOMPARE(fresh.tab->currentIndex(), 1);
    QCOMPARE(fresh.tab->currentPage()->treeText(), QStringLiteral("B"));
    QVERIFY(fresh.windows().isEmpty());
    clearArea(fresh);
}

void TestDisplayOrgLayoutState::singleFloatingPage()
{
    DisplayOrgPage *page = m_area->tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    floatPage(*m_area, page, QRect(50, 50, 333, 222));
    const QVariantMap state = m_area->organiser.manager->savePageState(page);
    QCOMPARE(state.value("NumPages").toInt(), 1);
    QCOMPARE(state.value("Page1_Floating"), QVariant(true));
    QVERIFY(!state.contains("Page1_Floating_Geo"));
    QVERIFY(!state.contains("Page1_Floating_Dock"));
    QCOMPARE(state.value("Page1_Data0_Type").toString(), QStringLiteral("B"));

    Area fresh;
    QString error;
    QVERIFY(fresh.organiser.manager->restoreState(state, &error));
    QCOMPARE(fresh.tab->count(), 0);
    QCOMPARE(fresh.windows().size(), 1);
    QCOMPARE(fresh.windows().first()->page()->treeText(), QStringLiteral("B"));
    clearArea(fresh);
}

// A floating window saved on a screen of two thirds this one's width (a laptop's, reopened on a
// wider screen) comes back at its place and size, not at a default one.
void TestDisplayOrgLayoutState::floatingSavedOnAnotherScreen()
{
    DisplayOrgPage *page = m_area->tab->addDisplayTab(QStringLiteral("C"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    floatPage(*m_area, page, QRect(120, 90, 420, 310));
    QVariantMap state = m_area->organiser.manager->saveState();
    QByteArray geometry = state.value("Page2_Floating_Geo").toByteArray();
    QVERIFY(geometry.size() > 50);
    // The screen's width in QWidget::saveGeometry's bytes, after its flags.
    QDataStream out(&geometry, QIODevice::ReadWrite);
    out.device()->seek(46);
    out << qint32(QGuiApplication::primaryScreen()->geometry().width() * 2 / 3);
    state.insert(QStringLiteral("Page2_Floating_Geo"), geometry);

    Area fresh;
    QString error;
    QVERIFY(fresh.organiser.manager->restoreState(state, &error));
    QCOMPARE(fresh.windows().size(), 1);
    QCOMPARE(fresh.windows().first()->size(), QSize(420, 310));
    clearArea(fresh);
}

void TestDisplayOrgLayoutState::headerErrors_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("error");
    const QString invalid = QStringLiteral("Estado inválido. O estado recebido não foi gerado pelo sistema ou apresenta-se corrompido.");
    const QString version = QStringLiteral("Versão inválida. Estado não pode ser recuperado.");
    const QString noPages = QStringLiteral("Estado inválido. Nenhuma página salva.");
    QTest::newRow("no tag") << QVariantMap() << QStringList{"CheckTag"} << invalid;
    QTest::newRow("no tag, wrong version") << QVariantMap{{"Version", "v2"}} << QStringList{"CheckTag"} << invalid;
    QTest::newRow("other tag") << QVariantMap{{"CheckTag", "DO_4321"}} << QStringList() << invalid;
    QTest::newRow("no version") << QVariantMap() << QStringList{"Version"} << invalid;
    QTest::newRow("no count") << QVariantMap() << QStringList{"NumPages"} << invalid;
    QTest::newRow("version v2") << QVariantMap{{"Version", "v2"}} << QStringList() << version;
    QTest::newRow("version v2, no count") << QVariantMap{{"Version", "v2"}} << QStringList{"NumPages"} << invalid;
    QTest::newRow("no pages") << QVariantMap{{"NumPages", 0}} << QStringList() << noPages;
    QTest::newRow("negative count") << QVariantMap{{"NumPages", -3}} << QStringList() << noPages;
    QTest::newRow("count not a number") << QVariantMap{{"NumPages", "muitas"}} << QStringList() << noPages;
}

void TestDisplayOrgLayoutState::headerErrors()
{
    QFETCH(QVariantMap, changes);
    QFETCH(QStringList, removed);
    QFETCH(QString, error);
    QVariantMap state = validState();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        state.insert(it.key(), it.value());
    for (const QString &key : removed)
        state.remove(key);
    const int created = m_area->organiser.kind.created;
    QString message;
    QVERIFY(!m_area->organiser.manager->restoreState(state, &message));
    QCOMPARE(message, error);
    // Nothing was built.
    QCOMPARE(m_area->tab->count(), 0);
    QCOMPARE(m_area->organiser.kind.created, created);
    QVERIFY(m_area->organiser.manager->pages().isEmpty());
}

void TestDisplayOrgLayoutState::everyPageFails()
{
    QVariantMap state = validState();
    state.insert("Page1_Data0_Type", "Gone");
    QString message;
    QVERIFY(!m_area->organiser.manager->restoreState(state, &message));
    QCOMPARE(message, QStringLiteral("Erro recuperando estado.  Nenhuma página pode ser recuperada.\nErros reportados:\n\n"
                                     "Página 1 - 'A'\nO visualizador 1 de tipo Gone não está mais disponível.\n"
                                     "A visualização salva não poderá ser recuperada.\n"));
    QCOMPARE(m_area->tab->count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_area->organiser.manager->pages().isEmpty());
}

void TestDisplayOrgLayoutState::secondPageFails()
{
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    QVariantMap state = m_area->organiser.manager->saveState();
    state.insert("Page2_Data0_Type", "Gone");
    Area fresh;
    QString message;
    QVERIFY(fresh.organiser.manager->restoreState(state, &message));
    QCOMPARE(message, QStringLiteral("Página 2 - 'B'\nO visualizador 1 de tipo Gone não está mais disponível.\n"
                                     "A visualização salva não poderá ser recuperada.\n"));
    QCOMPARE(fresh.tab->count(), 1);
    QCOMPARE(fresh.tab->pageAt(0)->treeText(), QStringLiteral("A"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fresh.organiser.manager->pages().size(), 1);
    clearArea(fresh);
}

void TestDisplayOrgLayoutState::gapInPageNumbers_data()
{
    QTest::addColumn<QStringList>("brokenScripts");
    QTest::addColumn<int>("checkMode");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("pages 1 and 3") << QStringList() << 0 << QStringList{"A", "C"} << QStringList();
    QTest::newRow("pages 1 and 3, page 3 unreadable")
        << QStringList{"Page3_Script"} << 0 << QStringList{"A"} << QStringList{"Página 3 - 'C'\n"};
    // Page 1 comes back with a warning; page 3 warns, then fails: both of its messages stay.
    QTest::newRow("warnings kept before a failure")
        << QStringList{"Page3_Script"} << 2 << QStringList{"A"}
        << QStringList{"Página 1 - 'A'\nAlguns dos dados salvos para o visualizador 1 de tipo A",
                       "Página 3 - 'C'\nAlguns dos dados salvos para o visualizador 1 de tipo C"};
}

// A layout whose page numbers have a gap (no keys for page 2) brings back every readable page;
// each page that fails is named, and no earlier message is lost.
void TestDisplayOrgLayoutState::gapInPageNumbers()
{
    QFETCH(QStringList, brokenScripts);
    QFETCH(int, checkMode);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, named);
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("C"), QVariantList());
    QVariantMap state = m_area->organiser.manager->saveState();
    QCOMPARE(state.value("NumPages").toInt(), 3);
    for (const QString &key : state.keys()) {
        if (key.startsWith(QLatin1String("Page2_")))
            state.remove(key);
    }
    for (const QString &key : brokenScripts)
        state.insert(key, QStringLiteral("}"));
    Area fresh;
    fresh.organiser.kind.checkMode = checkMode;
    QString message;
    QVERIFY(fresh.organiser.manager->restoreState(state, &message));
    QStringList shown;
    for (int i = 0; i < fresh.tab->count(); ++i)
        shown << fresh.tab->pageAt(i)->treeText();
    QCOMPARE(shown, tabs);
    if (named.isEmpty())
        QCOMPARE(message, QString());
    int from = 0;
    for (const QString &text : named) {
        const int at = int(message.indexOf(text, from));
        QVERIFY2(at >= 0, qPrintable(message));
        from = at + int(text.size());
    }
    QVERIFY2(!message.contains(QLatin1String("Página 2")), qPrintable(message));
    clearArea(fresh);
}

void TestDisplayOrgLayoutState::displayNameGoesToEveryPage()
{
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("Pair"), QVariantList());
    const QVariantMap state = m_area->organiser.manager->saveState();
    Area fresh;
    QString message;
    QVERIFY(fresh.organiser.manager->restoreState(state, &message, QStringLiteral("Visão norte")));
    QCOMPARE(fresh.tab->count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(fresh.tab->pageAt(i)->displayName(), QStringLiteral("Visão norte"));
        QCOMPARE(fresh.tab->tabText(i), QStringLiteral("Visão norte"));
    }
    clearArea(fresh);
}

// A kind that gives no widget any more costs its display, not the page: the rest comes back and
// the user is told.
void TestDisplayOrgLayoutState::displayWithoutWidgetBecomesDefault()
{
    m_area->tab->addDisplayTab(QStringLiteral("C"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("Pair"), QVariantList());
    const QVariantMap state = m_area->organiser.manager->saveState();
    Area fresh;
    fresh.organiser.kind.noWidget.insert(QStringLiteral("B"));
    QString message;
    QVERIFY(fresh.organiser.manager->restoreState(state, &message));
    QCOMPARE(fresh.tab->count(), 2);
    QCOMPARE(fresh.tab->pageAt(1)->treeText(), QStringLiteral("H[A, DefaultDisplay]"));
    QCOMPARE(message, QStringLiteral("Página 2 - 'Par'\nO visualizador 2 de tipo B não pôde ser criado e foi substituído "
                                     "por um visualizador padrão.\n"));
    // Saved again, the page keeps its place and its other display.
    const QVariantMap again = fresh.organiser.manager->saveState();
    QCOMPARE(again.value("NumPages").toInt(), 2);
    QCOMPARE(again.value("Page2_Data0_Type").toString(), QStringLiteral("A"));
    clearArea(fresh);
}

// A kind that gives no display (its creation failed, or the user cancelled a question) leaves
// no empty page; an empty page (as older sessions wrote one) is neither written nor, read back,
// said to be lost ("Campo obrigatório 'type' não foi encontrado na tabela templateList[-1]").
void TestDisplayOrgLayoutState::pageWithoutDisplayLeavesNoTrace()
{
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    QVERIFY(!m_area->tab->addDisplayTab(QStringLiteral("Null"), QVariantList()));
    QCOMPARE(m_area->tab->count(), 1);
    auto *container = new QWidget;
    DisplayOrgPage *empty = m_area->organiser.manager->createPage(m_area->tab.get(), container);
    m_area->tab->addPage(container, empty, QStringLiteral("Display"), false, QString(), false);
    m_area->tab->addDisplayTab(QStringLiteral("B"), QVariantList());
    QCOMPARE(m_area->tab->count(), 3);
    QVariantMap state = m_area->organiser.manager->saveState();
    QVERIFY(!state.contains("Page2_Script"));
    // As an older session wrote the empty page.
    state.insert("Page2_Floating", false);
    state.insert("Page2_Title", QStringLiteral("Display"));
    state.insert("Page2_NumChildren", 0);
    state.insert("Page2_NumSplitters", 0);
    state.insert("Page2_CurrDisplay", -1);
    state.insert("Page2_Script", DisplayOrgRegistry::templateText(QStringLiteral("Display"), QStringLiteral("dummy"), nullptr));
    Area fresh;
    QString message;
    QVERIFY(fresh.organiser.manager->restoreState(state, &message));
    QCOMPARE(message, QString());
    QCOMPARE(fresh.tab->count(), 2);
    QCOMPARE(fresh.tab->pageAt(0)->treeText(), QStringLiteral("A"));
    QCOMPARE(fresh.tab->pageAt(1)->treeText(), QStringLiteral("B"));
    clearArea(fresh);
}

void TestDisplayOrgLayoutState::storedCountsAreNoLoopBounds()
{
    QVariantMap state = validState();
    state.insert("NumPages", std::numeric_limits<int>::max());
    state.insert("Page1_NumChildren", std::numeric_limits<int>::max());
    state.insert("Page1_NumSplitters", std::numeric_limits<int>::max());
    QElapsedTimer timer;
    timer.start();
    QString message;
    QVERIFY(m_area->organiser.manager->restoreState(state, &message));
    QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_area->tab->count(), 1);
    QCOMPARE(m_area->tab->pageAt(0)->treeText(), QStringLiteral("A"));
}

// Stored maps come from files: whatever they hold, the reader answers and cleans up.
void TestDisplayOrgLayoutState::mutatedStatesNeverCrash()
{
    m_area->tab->addDisplayTab(QStringLiteral("A"), QVariantList());
    DisplayOrgPage *floating = m_area->tab->addDisplayTab(QStringLiteral("Pair"), QVariantList());
    m_area->tab->addDisplayTab(QStringLiteral("Quad"), QVariantList());
    floatPage(*m_area, floating, QRect(10, 10, 300, 200));
    const QVariantMap base = m_area->organiser.manager->saveState();
    const QStringList keys = base.keys();
    QRandomGenerator random(4111);
    const QVariantList odd{QVariant(), QVariant(-1), QVariant(std::numeric_limits<int>::max()), QVariant(1e300),
                           QVariant(QStringLiteral("")), QVariant(QStringLiteral("{")), QVariant(QByteArray("\x01\x02")),
                           QVariant(QVariantList{1, 2}), QVariant(true)};
    int restored = 0;
    for (int round = 0; round < 300; ++round) {
        QVariantMap state = base;
        const int edits = 1 + int(random.bounded(4));
        for (int e = 0; e < edits; ++e) {
            const QString key = keys.at(int(random.bounded(int(keys.size()))));
            switch (random.bounded(4)) {
            case 0:
                state.remove(key);
                break;
            case 1:
                state.insert(key, odd.at(int(random.bounded(int(odd.size())))));
                break;
            case 2: {
                // Bytes of a text or a saved window state changed or cut.
                QByteArray bytes = state.value(key).toByteArray();
                if (bytes.isEmpty())
                    bytes = state.value(key).toString().toUtf8();
                if (!bytes.isEmpty()) {
                    const int at = int(random.bounded(int(bytes.size())));
                    if (random.bounded(2))
                        bytes[at] = char(random.bounded(256));
                    else
                        bytes.truncate(at);
                }
                if (state.value(key).typeId() == QMetaType::QByteArray)
                    state.insert(key, bytes);
                else
                    state.insert(key, QString::fromUtf8(bytes));
                break;
            }
            default:
                state.insert(key, int(random.bounded(40)) - 5);
                break;
            }
        }
        Area target;
        QString message;
        if (target.organiser.manager->restoreState(state, &message))
            ++restored;
        clearArea(target);
        // Delivers what the round's widgets left in the queue, as the program's event loop
        // would: without a pass over every kind the queue is never compacted, and each widget's
        // deletion scans every event the earlier rounds posted.
        QCoreApplication::sendPostedEvents();
    }
    QVERIFY(restored > 0);
}

QTEST_MAIN(TestDisplayOrgLayoutState)
#include "tst_displayOrgLayoutState.moc"
