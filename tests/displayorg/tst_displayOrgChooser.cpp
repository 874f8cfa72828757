#include "displayOrgTestKinds.h"

#include "displayOrgRegistry.h"
#include "displayOrgTemplatesDlg.h"
#include "displayOrgTypesDock.h"
#include "displayOrgTypesList.h"

#include <QListWidget>
#include <QImage>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTest>

namespace {
// Hidden entries between the shown ones, and a type that stands for a page template.
const char *chooserConfig()
{
    return R"(
local function t(name, class, selectable) return { type = name, class = class, shortTitle = "s" .. name,
  title = "t" .. name, description = "d" .. name, image = ":/display/displayOrg_icons/displayRemove.png",
  userSelectable = selectable } end
displayTypeList = { t("Hidden", "FakeKind", false), t("A", "FakeKind", true), t("Quiet", "FakeKind", false),
  t("B", "FakeKind", true),
  { type = "Both", template = TemplateListSize(), shortTitle = "sBoth", title = "tBoth", description = "dBoth",
    image = "p.png" } }
templateList = {
  { type = "Secret", shortTitle = "sSecret", title = "tSecret", description = "dSecret", image = "q.png",
    userSelectable = false, structure = { type = "HSPLITTER", { type = "A" }, { type = "B" } } },
  { type = "Both", shortTitle = "sBoth", title = "tBoth", description = "dBothTemplate", image = "p.png",
    structure = { type = "HSPLITTER", { type = "A" }, { type = "B" } } } }
)";
}

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(QStringLiteral("%1=%2").arg(list->item(i)->text(), list->item(i)->data(Qt::UserRole).toString()));
    return texts;
}
}

// The chooser of page templates and display types, and the dock of display types to drag.
class TestDisplayOrgChooser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listedEntries_data();
    void listedEntries();
    void descriptionFollowsRow();
    void doubleClickAccepts();
    void okWithoutItem();
    void defaultSizeShowsTwoRows();
    void dockShowsSelectableTypes();
    void dragCarriesFirstType();

private:
    const DisplayOrgRegistry *registry() const { return m_org->manager->registry(); }
    // Runs fn on the modal dialog as soon as it shows.
    void whenShown(const std::function<void(DisplayOrgTemplatesDlg *)> &fn);

    std::unique_ptr<TestOrganiser> m_org;
};

void TestDisplayOrgChooser::init()
{
    m_org = std::make_unique<TestOrganiser>();
    m_org->manager->registry()->clear();
    QString error;
    m_org->manager->loadTemplates(QStringList(), error);
    QVERIFY2(m_org->manager->registry()->loadTemplateText(QByteArray(chooserConfig()), QStringLiteral("chooser"), &error),
             qPrintable(error));
}

void TestDisplayOrgChooser::cleanup()
{
    m_org.reset();
}

void TestDisplayOrgChooser::whenShown(const std::function<void(DisplayOrgTemplatesDlg *)> &fn)
{
    QTimer::singleShot(0, this, [fn]() {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dlg = qobject_cast<DisplayOrgTemplatesDlg *>(widget)) {
                if (dlg->isVisible()) {
                    fn(dlg);
                    return;
                }
            }
        }
    });
}

void TestDisplayOrgChooser::listedEntries_data()
{
    QTest::addColumn<bool>("typeMode");
    QTest::addColumn<bool>("allowTemplateTypes");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("title");
    // The item data is the entry's index in the full list, hidden entries counted.
    QTest::newRow("types") << true << false << "B" << QStringList{"sA=1", "sB=3"} << 1
                           << "Selecione o tipo de visualizador...";
    QTest::newRow("types with template types") << true << true << "Both" << QStringList{"sA=1", "sB=3", "sBoth=4"} << 2
                                               << "Selecione o tipo de visualizador...";
    QTest::newRow("hidden current") << true << false << "Hidden" << QStringList{"sA=1", "sB=3"} << -1
                                    << "Selecione o tipo de visualizador...";
    QTest::newRow("templates") << false << false << "Both" << QStringList{"sBoth=1"} << 0
                               << "Selecione o template de visualização...";
}

void TestDisplayOrgChooser::listedEntries()
{
    QFETCH(bool, typeMode);
    QFETCH(bool, allowTemplateTypes);
    QFETCH(QString, current);
    QFETCH(QStringList, rows);
    QFETCH(int, currentRow);
    QFETCH(QString, title);
    QCOMPARE(registry()->templates().size(), 2);
    DisplayOrgTemplatesDlg dialog(typeMode, registry(), current, allowTemplateTypes);
    QCOMPARE(rowTexts(dialog.iconsList()), rows);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.iconsList()->iconSize(), QSize(128, 128));
    const int row = dialog.iconsList()->currentRow();
    QCOMPARE(row, currentRow);
    QCOMPARE(dialog.selectedIndex(), currentRow == -1 ? -1 : rows.at(currentRow).section('=', 1).toInt());
    QCOMPARE(dialog.iconsList()->item(0)->toolTip().left(1), QStringLiteral("t"));
}

void TestDisplayOrgChooser::descriptionFollowsRow()
{
    DisplayOrgTemplatesDlg dialog(true, registry(), QStringLiteral("A"), true);
    QCOMPARE(dialog.descriptionEdit()->toPlainText(), QStringLiteral("dA"));
    dialog.iconsList()->setCurrentRow(2);
    QCOMPARE(dialog.descriptionEdit()->toPlainText(), QStringLiteral("dBoth"));
    QVERIFY(dialog.descriptionEdit()->isReadOnly());
}

void TestDisplayOrgChooser::doubleClickAccepts()
{
    whenShown([](DisplayOrgTemplatesDlg *dlg) {
        QListWidget *list = dlg->iconsList();
        list->setCurrentRow(1);
        emit list->itemDoubleClicked(list->item(1));
    });
    QCOMPARE(DisplayOrgTemplatesDlg::selectDisplayType(registry(), QStringLiteral("A"), false, nullptr), QStringLiteral("B"));
    whenShown([](DisplayOrgTemplatesDlg *dlg) { dlg->cancelButton()->click(); });
    QCOMPARE(DisplayOrgTemplatesDlg::selectDisplayType(registry(), QStringLiteral("A"), false, nullptr), QString());
    whenShown([](DisplayOrgTemplatesDlg *dlg) {
        QVERIFY(dlg->windowFlags() & Qt::Tool);
        dlg->okButton()->click();
    });
    // The current template is the one at the given index.
    QCOMPARE(DisplayOrgTemplatesDlg::selectTemplate(registry(), 1, nullptr), 1);
}

void TestDisplayOrgChooser::okWithoutItem()
{
    // A shown list always gets a current item with the focus: only an empty one has none.
    DisplayOrgRegistry empty;
    whenShown([](DisplayOrgTemplatesDlg *dlg) {
        QCOMPARE(dlg->iconsList()->count(), 0);
        dlg->okButton()->click();
    });
    QCOMPARE(DisplayOrgTemplatesDlg::selectTemplate(&empty, 0, nullptr), -1);
    whenShown([](DisplayOrgTemplatesDlg *dlg) { dlg->okButton()->click(); });
    QCOMPARE(DisplayOrgTemplatesDlg::selectDisplayType(&empty, QString(), true, nullptr), QString());
}

// At the dialog's own size the list shows two rows of templates whole, three across (it showed
// one row and the top of the next over a description of one line).
void TestDisplayOrgChooser::defaultSizeShowsTwoRows()
{
    QTemporaryDir dir;
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QString image = dir.filePath(QStringLiteral("pagina.png"));
    QVERIFY(picture.save(image));
    QByteArray config = "displayTypeList = { { type = 'A', class = 'FakeKind', shortTitle = 'A', title = 'A', description = 'A', image = 'p.png' } }\ntemplateList = {";
    for (int i = 0; i < 9; ++i)
        config += QStringLiteral("{ type = 'P%1', shortTitle = 'Página %1', title = 'P%1', description = 'Página.', "
                                 "image = '%2', structure = { type = 'A' } },")
                      .arg(i)
                      .arg(image)
                      .toUtf8();
    config += "}";
    DisplayOrgRegistry *own = m_org->manager->registry();
    own->clear();
    QString error;
    QVERIFY2(own->loadTemplateText(config, QStringLiteral("pages"), &error), qPrintable(error));
    DisplayOrgTemplatesDlg dialog(false, own, QString(), false);
    QCOMPARE(dialog.size(), QSize(508, 548));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.iconsList();
    QCOMPARE(list->count(), 9);
    int whole = 0;
    for (int i = 0; i < list->count(); ++i)
        whole += list->viewport()->rect().contains(list->visualItemRect(list->item(i))) ? 1 : 0;
    QVERIFY2(whole >= 6, qPrintable(QStringLiteral("%1 whole in %2 x %3")
                                        .arg(whole)
                                        .arg(list->viewport()->width())
                                        .arg(list->viewport()->height())));
    // The description keeps room for a few lines.
    QTextEdit *description = dialog.descriptionEdit();
    QVERIFY2(description->height() >= 3 * description->fontMetrics().lineSpacing(),
             qPrintable(QString::number(description->height())));
}

void TestDisplayOrgChooser::dockShowsSelectableTypes()
{
    DisplayOrgTypesDock dock(m_org->manager.get());
    QCOMPARE(dock.windowTitle(), QStringLiteral("Visualizadores"));
    DisplayOrgTypesList *list = dock.typesList();
    QCOMPARE(list->objectName(), QStringLiteral("displayTypesLst"));
    QCOMPARE(list->iconSize(), QSize(64, 64));
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QVERIFY(list->dragEnabled());
    QCOMPARE(rowTexts(list), (QStringList{"sA=A", "sB=B", "sBoth=Both"}));
    QCOMPARE(list->item(1)->toolTip(), QStringLiteral("tB"));
}

void TestDisplayOrgChooser::dragCarriesFirstType()
{
    DisplayOrgTypesDock dock(m_org->manager.get());
    DisplayOrgTypesList *list = dock.typesList();
    QCOMPARE(list->model()->mimeTypes(), QStringList{"application/x-DisplayOrgType"});
    QModelIndexList indexes{list->model()->index(1, 0), list->model()->index(0, 0)};
    std::unique_ptr<QMimeData> data(list->model()->mimeData(indexes));
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList{"application/x-DisplayOrgType"});
    QCOMPARE(data->data("application/x-DisplayOrgType"), QByteArray("B"));
}

QTEST_MAIN(TestDisplayOrgChooser)
#include "tst_displayOrgChooser.moc"
