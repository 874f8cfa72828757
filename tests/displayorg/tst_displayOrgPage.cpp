#include "displayOrgTestKinds.h"

#include "displayOrgDefaultWidget.h"
#include "displayOrgDisplay.h"
#include "displayOrgFloatDlg.h"
#include "displayOrgPage.h"
#include "displayOrgRegistry.h"
#include "templateNode.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QTimer>
#include <QTest>

#include "goldenImage.h"

namespace {
// The page's tree with "D" for the default displays.
QString tree(const DisplayOrgPage *page)
{
    return page->treeText().replace(QLatin1String("DefaultDisplay"), QLatin1String("D"));
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the action of the given text in the menu that opens next, as a click in it would.
void chooseInNextMenu(const QString &text)
{
    QTimer::singleShot(0, [text]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                menu->close();
                action->trigger();
                return;
            }
        }
        menu->close();
    });
}
}

class TestDisplayOrgPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void splitSequence();
    void splitWithoutSelectionWarns();
    void removeKeepsOuterSizes();
    void removeSelectsFirstWithoutDeselection();
    void removeOnlyDisplay();
    void objectNames();
    void titles_data();
    void titles();
    void fixedTitleStays();
    void modifiedMarker();
    void canCloseAsksForModifiedView();
    void templateWeightsAndTemplateTree();
    void kindWithoutWidget();
    void deletionFromOwnHandlers_data();
    void deletionFromOwnHandlers();
    void saveStateKeys();
    void restoreState();
    void restoreStateMessages_data();
    void restoreStateMessages();
    void selectionBorderAndTint();
    void clickThroughOverlay();
    void renderedPage();

private:
    DisplayOrgPage *newPage(const QString &type);

    std::unique_ptr<TestOrganiser> m_org;
    QList<QPointer<QWidget>> m_pages;
};

void TestDisplayOrgPage::init()
{
    qRegisterMetaType<DisplayOrgDisplay *>();
    m_org = std::make_unique<TestOrganiser>();
    QVERIFY2(m_org->loaded, qPrintable(m_org->loadError));
}

void TestDisplayOrgPage::cleanup()
{
    for (const QPointer<QWidget> &page : m_pages)
        delete page.data();
    m_pages.clear();
    flushDeletes();
    m_org.reset();
}

DisplayOrgPage *TestDisplayOrgPage::newPage(const QString &type)
{
    DisplayOrgPage *page = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(page);
    page->resize(400, 300);
    page->setDisplay(nullptr, type, -1, QVariantList());
    page->show();
    return page;
}

void TestDisplayOrgPage::splitSequence()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    DisplayOrgDisplay *a = page->selectedDisplay();
    QVERIFY(a);
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    QCOMPARE(tree(page), QStringLiteral("H[A, D]"));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    QCOMPARE(tree(page), QStringLiteral("H[A, D, D]"));
    page->splitSelectedDisplay(Qt::Vertical, true, false);
    QCOMPARE(tree(page), QStringLiteral("H[V[D, A], D, D]"));
    page->splitSelectedDisplay(Qt::Horizontal, false, true);
    QCOMPARE(tree(page), QStringLiteral("H[H[V[D, A], D, D], D]"));
    page->splitSelectedDisplay(Qt::Vertical, true, true);
    QCOMPARE(tree(page), QStringLiteral("V[D, H[H[V[D, A], D, D], D]]"));
    QCOMPARE(page->selectedDisplay(), a);
    QCOMPARE(page->currentTemplate(), -1);
    for (QSplitter *splitter : page->splitters()) {
        QCOMPARE(splitter->handleWidth(), 3);
        QVERIFY(splitter->count() >= 2);
    }
    QVERIFY(m_org->prompter.warnings.isEmpty());
}

void TestDisplayOrgPage::splitWithoutSelectionWarns()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->setSelectedDisplay(nullptr);
    page->splitSelectedDisplayRight();
    page->removeSelectedDisplay();
    QCOMPARE(tree(page), QStringLiteral("A"));
    QCOMPARE(m_org->prompter.warnings,
             QStringList(2, QStringLiteral("Aviso:|Nenhum visualizador está selecionado.\nPor favor selecione um visualizador antes de executar esta operação.")));
}

void TestDisplayOrgPage::removeKeepsOuterSizes()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->splitSelectedDisplay(Qt::Vertical, false, false);
    QCOMPARE(tree(page), QStringLiteral("H[V[A, D], D]"));
    auto *outer = qobject_cast<QSplitter *>(page->rootWidget());
    outer->setSizes({150, 250});
    QCoreApplication::processEvents();
    const QList<int> sizes = outer->sizes();
    page->setSelectedDisplay(page->displays().at(1));
    page->removeSelectedDisplay();
    QCOMPARE(tree(page), QStringLiteral("H[A, D]"));
    QCOMPARE(outer->sizes(), sizes);
    QCOMPARE(page->selectedDisplayType(), QStringLiteral("A"));
    page->setSelectedDisplay(page->displays().at(1));
    page->removeSelectedDisplay();
    QCOMPARE(tree(page), QStringLiteral("A"));
    QVERIFY(qobject_cast<DisplayOrgDisplay *>(page->rootWidget()));
    QVERIFY(page->holdsSingleDisplay());
    flushDeletes();
    QVERIFY(page->splitters().isEmpty());
}

void TestDisplayOrgPage::removeSelectsFirstWithoutDeselection()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    DisplayOrgDisplay *first = page->displays().at(0);
    page->setSelectedDisplay(page->displays().at(1));
    QSignalSpy spy(page, &DisplayOrgPage::displaySelected);
    page->removeSelectedDisplay();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<DisplayOrgDisplay *>(), first);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
}

void TestDisplayOrgPage::removeOnlyDisplay()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->setDisplayName(QStringLiteral("V"));
    QSignalSpy changed(page, &DisplayOrgPage::displayChanged);
    page->removeSelectedDisplay();
    page->floatSelectedDisplay();
    QCOMPARE(tree(page), QStringLiteral("A"));
    QCOMPARE(changed.count(), 2);
    QVERIFY(page->isModified());
    // A kind that refuses keeps its display.
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    m_org->kind.refuseClose.insert(page->selectedDisplay()->widget());
    page->removeSelectedDisplay();
    QCOMPARE(tree(page), QStringLiteral("H[A, D]"));
}

void TestDisplayOrgPage::objectNames()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    const int next = DisplayOrgPage::nextObjectNumber() + 1;
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    QCOMPARE(page->rootWidget()->objectName(), QStringLiteral("%1_HSPLITTER").arg(next));
    QCOMPARE(page->displays().at(1)->widget()->objectName(), QStringLiteral("%1_DefaultDisplay").arg(next + 1));
}

void TestDisplayOrgPage::titles_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("shared");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");
    QTest::newRow("one display: solo") << QStringList{"A"} << QStringList{"S"} << "solo A" << "tip A";
    QTest::newRow("same shared") << QStringList{"A", "B"} << QStringList{"S", "S"} << "S" << "tip A\ntip B";
    QTest::newRow("different shared") << QStringList{"A", "B"} << QStringList{"S", "T"} << "Visualizador composto" << "tip A\ntip B";
    QTest::newRow("default display does not count") << QStringList{"A", "DefaultDisplay"} << QStringList{"S", ""} << "S" << "tip A";
    QTest::newRow("blank title") << QStringList{"DefaultDisplay"} << QStringList{""} << "Display" << "";
}

void TestDisplayOrgPage::titles()
{
    QFETCH(QStringList, types);
    QFETCH(QStringList, shared);
    QFETCH(QString, title);
    QFETCH(QString, tip);
    for (int i = 0; i < types.size(); ++i) {
        m_org->kind.solo.insert(types.at(i), QStringLiteral("solo ") + types.at(i));
        m_org->kind.shared.insert(types.at(i), shared.at(i));
    }
    DisplayOrgPage *page = newPage(types.first());
    QSignalSpy tips(page, &DisplayOrgPage::tipChanged);
    for (int i = 1; i < types.size(); ++i) {
        page->splitSelectedDisplay(Qt::Horizontal, false, false);
        page->setSelectedDisplay(page->displays().last());
        page->changeSelectedDisplayType(types.at(i));
    }
    QCOMPARE(page->title(), title);
    QCOMPARE(page->tip(), tip);
}

void TestDisplayOrgPage::fixedTitleStays()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->setTitle(QStringLiteral("Mine"), true);
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->setSelectedDisplay(page->displays().last());
    page->changeSelectedDisplayType(QStringLiteral("B"));
    QCOMPARE(page->title(), QStringLiteral("Mine"));
}

void TestDisplayOrgPage::modifiedMarker()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->setDisplayName(QStringLiteral("V"));
    QSignalSpy titles(page, &DisplayOrgPage::titleChanged);
    QSignalSpy changed(page, &DisplayOrgPage::displayChanged);
    auto *viewer = qobject_cast<TestFakeViewer *>(page->selectedDisplay()->widget());
    viewer->announceChange();
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("V*"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("V"));
    viewer->announceChange();
    QCOMPARE(titles.count(), 1);
    QCOMPARE(changed.count(), 1);
    page->clearModified();
    QCOMPARE(titles.last().at(0).toString(), QStringLiteral("V"));
    QVERIFY(!page->isModified());
}

void TestDisplayOrgPage::canCloseAsksForModifiedView()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    QVERIFY(page->canClose());
    QVERIFY(m_org->prompter.questions.isEmpty());
    page->setDisplayName(QStringLiteral("V"));
    qobject_cast<TestFakeViewer *>(page->selectedDisplay()->widget())->announceChange();
    m_org->prompter.answerYes = false;
    QVERIFY(!page->canClose());
    QCOMPARE(m_org->prompter.questions,
             QStringList{"Visualização modificada|Todas as modificações feitas na visão V serão perdidas,\ndeseja realmente fechar?"});
    m_org->prompter.answerYes = true;
    m_org->kind.refuseClose.insert(page->selectedDisplay()->widget());
    QVERIFY(!page->canClose());
}

void TestDisplayOrgPage::templateWeightsAndTemplateTree()
{
    // Weights 1 and 2 give the second display more room.
    DisplayOrgPage *hidden = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(hidden);
    hidden->setDisplay(nullptr, QStringLiteral("Pair"), -1, QVariantList());
    const QList<int> sizes = qobject_cast<QSplitter *>(hidden->rootWidget())->sizes();
    QVERIFY2(sizes.at(0) < sizes.at(1), qPrintable(QStringLiteral("%1 %2").arg(sizes.at(0)).arg(sizes.at(1))));
    DisplayOrgPage *page = newPage(QStringLiteral("Pair"));
    QCOMPARE(tree(page), QStringLiteral("H[A, B]"));
    QCOMPARE(page->title(), QStringLiteral("Par"));
    QCOMPARE(page->currentTemplate(), 1);
    std::unique_ptr<TemplateNode> nodes(page->templateTree());
    QCOMPARE(nodes->toText(), QStringLiteral("H[A, B]"));
    QCOMPARE(nodes->saveId, 1000);
    QCOMPARE(nodes->children.at(1)->saveId, 1);
    // A page template replaces a page of one display only.
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->changeSelectedDisplayType(QStringLiteral("Quad"));
    QCOMPARE(tree(page), QStringLiteral("H[A, D, B]"));
}

void TestDisplayOrgPage::kindWithoutWidget()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    QWidget *before = page->selectedDisplay()->widget();
    page->changeSelectedDisplayType(QStringLiteral("Null"));
    QCOMPARE(page->selectedDisplay()->widget(), before);
    page->changeSelectedDisplayType(QStringLiteral("NoSuchType"));
    QCOMPARE(page->lastError(), QStringLiteral("Tipo de visualizador desconhecido: NoSuchType"));
    QCOMPARE(tree(page), QStringLiteral("A"));
    DisplayOrgPage *empty = newPage(QStringLiteral("Null"));
    QVERIFY(!empty->rootWidget());
}

void TestDisplayOrgPage::deletionFromOwnHandlers_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("context menu: remove") << "remove";
    QTest::newRow("context menu: float") << "float";
    QTest::newRow("double click: page template") << "doubleClick";
    QTest::newRow("default widget button: page template") << "button";
}

// The frame (or widget) whose handler runs is freed only after the handler returns.
void TestDisplayOrgPage::deletionFromOwnHandlers()
{
    QFETCH(QString, how);
    DisplayOrgPage *page = newPage(how == QLatin1String("button") ? QStringLiteral("DefaultDisplay") : QStringLiteral("A"));
    m_org->prompter.typeAnswer = QStringLiteral("Quad");
    if (how != QLatin1String("button") && how != QLatin1String("doubleClick")) {
        page->splitSelectedDisplay(Qt::Horizontal, false, false);
        page->setSelectedDisplay(page->displays().at(0));
    }
    QPointer<DisplayOrgDisplay> frame = page->selectedDisplay();
    QPointer<QWidget> widget = frame->widget();
    if (how == QLatin1String("button")) {
        auto *defaultWidget = qobject_cast<DisplayOrgDefaultWidget *>(widget.data());
        QVERIFY(defaultWidget);
        defaultWidget->button()->click();
        QCOMPARE(m_org->prompter.chooserCalls, QStringList{"DefaultDisplay+templates"});
    } else {
        page->setDragMode(true);
        if (how == QLatin1String("doubleClick")) {
            QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &press);
        } else {
            chooseInNextMenu(how == QLatin1String("remove") ? QStringLiteral("Remover visualizador")
                                                            : QStringLiteral("Flutuar visualizador"));
            QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(widget, &menu);
        }
    }
    // Detached, but freed only once the handler has returned.
    QVERIFY(frame);
    QVERIFY(!page->displays().contains(frame.data()));
    flushDeletes();
    if (how == QLatin1String("remove")) {
        QCOMPARE(tree(page), QStringLiteral("D"));
        QVERIFY(!frame);
        QVERIFY(!widget);
    } else if (how == QLatin1String("float")) {
        QCOMPARE(tree(page), QStringLiteral("D"));
        QVERIFY(!frame);
        QVERIFY(widget);
        auto *dlg = qobject_cast<DisplayOrgFloatDlg *>(widget->window());
        QVERIFY(dlg);
        QVERIFY(m_org->manager->isFloating(dlg->page()));
        m_pages.append(dlg);
    } else {
        QCOMPARE(tree(page), QStringLiteral("H[V[D, D], V[D, D]]"));
        QVERIFY(!frame);
        // The new default displays have no title of their own.
        QCOMPARE(page->title(), QStringLiteral("Display"));
    }
}

void TestDisplayOrgPage::saveStateKeys()
{
    m_org->kind.withData.insert(QStringLiteral("A"));
    DisplayOrgPage *page = newPage(QStringLiteral("Pair"));
    page->setSelectedDisplay(page->displays().at(1));
    QVariantMap state;
    page->saveState(state, 1);
    QStringList keys = state.keys();
    const QStringList expected{"Page1_Attr0_k", "Page1_CurrDisplay", "Page1_Data0", "Page1_Data0_Type", "Page1_Data1_Type",
                               "Page1_DisplayName", "Page1_Fixed", "Page1_NumChildren", "Page1_NumSplitters",
                               "Page1_Script", "Page1_Split1000_State", "Page1_Title"};
    QCOMPARE(keys, expected);
    QCOMPARE(state.value("Page1_Data0_Type").toString(), QStringLiteral("A"));
    QCOMPARE(state.value("Page1_Data0").toString(), QStringLiteral("A"));
    QCOMPARE(state.value("Page1_Attr0_k").toInt(), 5);
    QCOMPARE(state.value("Page1_Data1_Type").toString(), QStringLiteral("DefaultDisplay"));
    QCOMPARE(state.value("Page1_Fixed").toBool(), false);
    QCOMPARE(state.value("Page1_NumChildren").toInt(), 2);
    QCOMPARE(state.value("Page1_NumSplitters").toInt(), 1);
    QCOMPARE(state.value("Page1_CurrDisplay").toInt(), 1);
    const QString script = state.value("Page1_Script").toString();
    QVERIFY(script.contains(QLatin1String("type = \"DefaultDisplay\", saveId = 1,")));
    QVERIFY(!script.contains(QLatin1String("\"B\"")));
}

void TestDisplayOrgPage::restoreState()
{
    m_org->kind.withData.insert(QStringLiteral("A"));
    m_org->kind.withData.insert(QStringLiteral("B"));
    DisplayOrgPage *page = newPage(QStringLiteral("Pair"));
    page->setSelectedDisplay(page->displays().at(1));
    QVariantMap state;
    page->saveState(state, 3);
    state.insert(QStringLiteral("Page3_Attr10_y"), 7);
    DisplayOrgPage *restored = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(restored);
    QString errors;
    QVERIFY2(restored->restoreState(state, 3, errors), qPrintable(errors));
    QVERIFY(errors.isEmpty());
    QCOMPARE(restored->treeText(), QStringLiteral("H[A, B]"));
    QCOMPARE(restored->selectedDisplay(), restored->displays().at(1));
    QCOMPARE(m_org->kind.lastData, (QVariantList{1, QStringLiteral("B")}));
    // No "Fixed" key: the title stays as saved.
    QVERIFY(restored->titleFixed());
    // Indexes beyond what was built are ignored.
    state.insert(QStringLiteral("Page3_CurrDisplay"), 40);
    state.insert(QStringLiteral("Page3_NumSplitters"), 9);
    DisplayOrgPage *again = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(again);
    QVERIFY(again->restoreState(state, 3, errors));
}

void TestDisplayOrgPage::restoreStateMessages_data()
{
    QTest::addColumn<int>("checkMode");
    QTest::addColumn<QString>("thirdType");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("errors");
    QTest::newRow("missing kind") << 0 << "Gone" << false
                                  << "Página 1 - 'T'\nO visualizador 3 de tipo Gone não está mais disponível.\nA visualização salva não poderá ser recuperada.\n";
    QTest::newRow("data gone") << 1 << "C" << false
                               << "Página 1 - 'T'\nDados salvos para o visualizador 1 de tipo A não estão mais disponíveis.\nA visualização salva não poderá ser recuperada.\nErro: m\n";
    QTest::newRow("part of the data gone") << 2 << "C" << true
                                           << "Página 1 - 'T'\nAlguns dos dados salvos para o visualizador 1 de tipo A não estão mais disponíveis.\nA visualização recuperada poderá ser diferente da salva originalmente.\nErro: m\n";
}

void TestDisplayOrgPage::restoreStateMessages()
{
    QFETCH(int, checkMode);
    QFETCH(QString, thirdType);
    QFETCH(bool, result);
    QFETCH(QString, errors);
    QVariantMap state{{"Page1_Title", "T"}, {"Page1_NumChildren", 3}, {"Page1_NumSplitters", 1}, {"Page1_CurrDisplay", -1},
                      {"Page1_Data0_Type", "A"}, {"Page1_Data0", "x"}, {"Page1_Data1_Type", "B"},
                      {"Page1_Data2_Type", thirdType},
                      {"Page1_Script", DisplayOrgRegistry::templateText("T", "dummy", nullptr)}};
    TemplateNode root(QStringLiteral("HSPLITTER"), 1000);
    root.appendChild(new TemplateNode(QStringLiteral("A"), 0));
    root.appendChild(new TemplateNode(QStringLiteral("B"), 1));
    root.appendChild(new TemplateNode(QStringLiteral("C"), 2));
    state.insert("Page1_Script", DisplayOrgRegistry::templateText("T", "dummy", &root));
    m_org->kind.checkMode = checkMode;
    DisplayOrgPage *page = m_org->manager->createPage(nullptr, nullptr);
    m_pages.append(page);
    QString message;
    QCOMPARE(page->restoreState(state, 1, message), result);
    QCOMPARE(message, errors);
    QCOMPARE(page->treeText(), result ? QStringLiteral("H[A, B, C]") : QString());
}

void TestDisplayOrgPage::selectionBorderAndTint()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    QCoreApplication::processEvents();
    DisplayOrgDisplay *first = page->displays().at(0);
    DisplayOrgDisplay *second = page->displays().at(1);
    // The new display's button may have taken the focus, and with it the selection.
    page->setSelectedDisplay(first);
    const QPoint border1 = first->mapTo(page, QPoint(1, first->height() / 2));
    const QPoint border2 = second->mapTo(page, QPoint(0, second->height() / 2));
    QVERIFY(first->isSelected());
    QImage image = page->grab().toImage();
    QCOMPARE(QColor(image.pixel(border1)), QColor(255, 0, 0));
    const QColor background = page->palette().color(QPalette::Window);
    QCOMPARE(QColor(image.pixel(border2)), background);
    page->setDragMode(true);
    QCoreApplication::processEvents();
    image = page->grab().toImage();
    const QColor tinted(image.pixel(second->mapTo(page, QPoint(second->width() / 2, second->height() / 2))));
    const int expectedGreen = background.green() * 205 / 255;
    QVERIFY2(tinted.red() >= background.red() - 1 && qAbs(tinted.green() - expectedGreen) <= 2
                 && qAbs(tinted.blue() - background.blue() * 205 / 255) <= 2,
             qPrintable(tinted.name()));
}

void TestDisplayOrgPage::clickThroughOverlay()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->setDragMode(true);
    QCoreApplication::processEvents();
    DisplayOrgDisplay *second = page->displays().at(1);
    const QPoint inside = second->mapTo(page, QPoint(second->width() / 2, second->height() / 2));
    QWidget *hit = page->childAt(inside);
    QVERIFY(hit);
    QCOMPARE(DisplayOrgPage::parentDisplay(hit), second);
    // A left press in drag mode selects the frame and goes no further.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(hit->mapFrom(page, inside)), QPointF(page->mapToGlobal(inside)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hit, &press);
    QVERIFY(press.isAccepted());
    QCOMPARE(page->selectedDisplay(), second);
}

// Three displays, the third selected, in drag mode: red border and tint, drawn at 96 dpi.
void TestDisplayOrgPage::renderedPage()
{
    DisplayOrgPage *page = newPage(QStringLiteral("A"));
    page->splitSelectedDisplay(Qt::Horizontal, false, false);
    page->setSelectedDisplay(page->displays().last());
    page->changeSelectedDisplayType(QStringLiteral("B"));
    page->splitSelectedDisplay(Qt::Vertical, false, false);
    page->setSelectedDisplay(page->displays().last());
    page->changeSelectedDisplayType(QStringLiteral("C"));
    page->resize(300, 200);
    page->setDragMode(true);
    flushDeletes();
    page->setSelectedDisplay(page->displays().at(2));
    QCOMPARE(tree(page), QStringLiteral("H[A, V[B, C]]"));
    QImage image(300, 200, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    page->render(&image);
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/displayorg/golden/pageDragMode.png"), &message),
             qPrintable(message));
}

QTEST_MAIN(TestDisplayOrgPage)
#include "tst_displayOrgPage.moc"
