// The open display template dialog: which template files are listed on which tab, hostile files
// refused in bounded time without side effects, the default entry, deletion and the location
// filter.

#include <QSignalSpy>
#include <QTest>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTimer>

#include <lua.hpp>

#include <memory>
#include <vector>

#include "englishSession.h"
#include "closeButtonDelegate.h"
#include "openTemplateDialog.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "settingsSandbox.h"
#include "templateFilesFixture.h"
#include "templateHeaderReader.h"
#include "templateListModel.h"
#include "hangGuard.h"

namespace {
const char kKind[] = "WellTemplate";

// A template as the display writers make it; groups "gps" flags geochemistry, petrophysical,
// stratigraphy; an empty text leaves displayGroups out.
QByteArray tplText(const QString &name, const QString &groups, const QString &imageTag = QString())
{
    QString text = QStringLiteral("local header = {\n  templateName = [[%1]],\n  description = [[%2 descr]],\n"
                                  "  imageTag = '%3',\n")
                       .arg(name, name, imageTag);
    if (!groups.isEmpty()) {
        text += QStringLiteral("  displayGroups = { geochemistry = %1, petrophysical = %2, stratigraphy = %3 },\n")
                    .arg(groups.contains(QLatin1Char('g')) ? "true" : "false",
                         groups.contains(QLatin1Char('p')) ? "true" : "false",
                         groups.contains(QLatin1Char('s')) ? "true" : "false");
    }
    text += QStringLiteral("}\nlocal body = { tracks = { [1] = { templateName = 'DepthTrack' } } }\nreturn header, body\n");
    return text.toUtf8();
}

int tplDumpWriter(lua_State *, const void *p, size_t size, void *ud)
{
    static_cast<QByteArray *>(ud)->append(static_cast<const char *>(p), int(size));
    return 0;
}

// A precompiled chunk that would write the marker and return a valid header.
QByteArray tplBytecode(const QString &marker)
{
    const QByteArray source = QStringLiteral("local f = io.open([[%1]], 'w') f:write('x') f:close()\n"
                                             "return { templateName = 'bin' }, {}")
                                  .arg(marker)
                                  .toUtf8();
    lua_State *L = luaL_newstate();
    QByteArray chunk;
    if (luaL_loadbuffer(L, source.constData(), size_t(source.size()), "=bin") == 0)
        lua_dump(L, &tplDumpWriter, &chunk);
    lua_close(L);
    return chunk;
}

// Distinct 40-byte string literals that Lua 5.1's sampling hash puts in one bucket (it reads
// every second byte from the end; the others vary), filling the file up to size.
QByteArray tplCollidingLiterals(int size)
{
    QByteArray text = "local header = { templateName = '' }\nlocal body = {\n";
    const QByteArray tail = "}\nreturn header, body\n";
    for (int i = 0; text.size() + 44 + tail.size() < size; ++i) {
        QByteArray literal(40, 'x');
        int k = i;
        for (int p = 0; p < 30; p += 2) {
            literal[p] = char('a' + k % 26);
            k /= 26;
        }
        text += "'" + literal + "',\n";
    }
    return text + tail;
}

bool tplAlwaysYes(QWidget *, const QString &, const QString &)
{
    return true;
}

// Every tab's model watched while the dialog filters and deletes.
std::vector<std::unique_ptr<QAbstractItemModelTester>> tplTesters(OpenTemplateDialog &dialog)
{
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (int tab = 0; tab < 4; ++tab)
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            dialog.model(tab), QAbstractItemModelTester::FailureReportingMode::QtTest));
    return testers;
}

QStringList tplNames(QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(TemplateListModel::NameRole).toString();
    return names;
}
}

class TstOpenTemplateDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsHeaders_data();
    void readsHeaders();
    void readsWrittenTemplates_data();
    void readsWrittenTemplates();
    void refusesHostileFiles_data();
    void refusesHostileFiles();
    void defaultEntryComesFirstAndChoosesNothing();
    void orderFollowsShownNames_data();
    void orderFollowsShownNames();
    void returnsChosenTemplatePath();
    void emptyTabDisablesOk();
    void cancelCentredOnWindow_data();
    void cancelCentredOnWindow();
    void noDeleteButtonOnSystemOrDefault_data();
    void noDeleteButtonOnSystemOrDefault();
    void deleteRemovesFromEveryTab();
    void thumbnailStaysWhenTemplateCannotBeRemoved();
    void locationFilterActsOnEveryTab();
    void brokenThumbnailShowsPlaceholder();
    void defaultSizeShowsRowsOfTemplates();

private:
    QString addTemplate(int location, const QString &fileName, const QByteArray &text);
    QString addThumbnail(const QString &fileName, const QColor &colour);

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TemplateFilesFixture> m_f;
    QTemporaryDir *m_dir = nullptr;
    PdmfmFileManager *m_files = nullptr;
};

void TstOpenTemplateDialog::initTestCase()
{
    QVERIFY(m_sandbox.holdsStore());
    OpenTemplateDialog::setDeleteQuestion(&tplAlwaysYes);
}

void TstOpenTemplateDialog::init()
{
    QSettings().clear();
    m_f = std::make_unique<TemplateFilesFixture>();
    QString message;
    QVERIFY2(m_f->build(&message), qPrintable(message));
    m_dir = &m_f->dir;
    m_files = m_f->files.get();
}

void TstOpenTemplateDialog::cleanup()
{
    m_files = nullptr;
    m_dir = nullptr;
    m_f.reset();
}

QString TstOpenTemplateDialog::addTemplate(int location, const QString &fileName, const QByteArray &text)
{
    return m_f->addFile(QString::fromLatin1(kKind), location, fileName, text);
}

QString TstOpenTemplateDialog::addThumbnail(const QString &fileName, const QColor &colour)
{
    QImage image(150, 100, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QString();
    return m_f->addFile(QStringLiteral("WellTemplateThumb"), PdmfmAppFolders::ProjectLocation, fileName, png);
}

void TstOpenTemplateDialog::readsHeaders_data()
{
    QTest::addColumn<QByteArray>("text");
    // Rows of the four tabs, default entry not counted.
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("valid, petrophysical") << tplText("Perfil", "p") << QList<int>{1, 0, 1, 0};
    QTest::newRow("all groups") << tplText("Tudo", "gps") << QList<int>{1, 1, 1, 1};
    QTest::newRow("no displayGroups: first tab only") << tplText("Livre", QString()) << QList<int>{1, 0, 0, 0};
    QTest::newRow("empty name") << tplText(QString(), "gps") << QList<int>{0, 0, 0, 0};
    QTest::newRow("runtime error") << QByteArray("local header = { templateName = 'x' }\nerror('boom')\n")
                                   << QList<int>{0, 0, 0, 0};
    QTest::newRow("syntax error") << QByteArray("local header = { templateName = 'x' ") << QList<int>{0, 0, 0, 0};
    QTest::newRow("header is not a table") << QByteArray("return 'x', {}") << QList<int>{0, 0, 0, 0};
    QTest::newRow("header alone") << QByteArray("return { templateName = 'x' }") << QList<int>{0, 0, 0, 0};
    QTest::newRow("groups as numbers are no table")
        << QByteArray("return { templateName = 'n', displayGroups = 1 }, {}") << QList<int>{1, 0, 0, 0};
}

void TstOpenTemplateDialog::readsHeaders()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, rows);
    QVERIFY(!addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("t.lua"), text).isEmpty());
    for (int group = 0; group < 4; ++group) {
        TemplateListModel model(nullptr, m_files);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.readTemplates(QString::fromLatin1(kKind), 7, group);
        QCOMPARE(model.rowCount() - (group == 0 ? 1 : 0), rows.at(group));
    }
}

void TstOpenTemplateDialog::readsWrittenTemplates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("imageTag");
    QTest::addColumn<QList<bool>>("groups");

    QTest::newRow("single well") << "singleWell" << "Perfil basico" << "basic" << QList<bool>{false, true, false};
    QTest::newRow("multi-well") << "multiWell" << "Correlacao" << "corr" << QList<bool>{false, true, true};
    QTest::newRow("body built by concatenation") << "multiWellText" << "Texto" << "" << QList<bool>{false, false, false};
}

// The shared template fixtures, in the form the display writers give.
void TstOpenTemplateDialog::readsWrittenTemplates()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, imageTag);
    QFETCH(QList<bool>, groups);
    const QString path = QStringLiteral(ZORNA_TEST_DATA "/templates/%1.lua").arg(file);
    QVERIFY(!path.isEmpty());
    TemplateHeaderReader::Header header;
    QString error;
    QVERIFY2(TemplateHeaderReader::read(path, &header, &error), qPrintable(error));
    QCOMPARE(header.templateName, name);
    QCOMPARE(header.imageTag, imageTag);
    QCOMPARE((QList<bool>{header.geochemistry, header.petrophysical, header.stratigraphy}), groups);
}

void TstOpenTemplateDialog::refusesHostileFiles_data()
{
    QTest::addColumn<QString>("code");

    // %1 is the marker file's path.
    QTest::newRow("os.execute") << QStringLiteral("os.execute('touch %1')\n");
    QTest::newRow("io.open") << QStringLiteral("local f = io.open([[%1]], 'w') f:write('x') f:close()\n");
    QTest::newRow("require") << QStringLiteral("local m = require('os') m.execute('touch %1')\n");
    QTest::newRow("loadstring") << QStringLiteral("loadstring('os.execute([[touch %1]])')()\n");
    QTest::newRow("endless loop") << QStringLiteral("while true do end\n");
    QTest::newRow("endless recursion") << QStringLiteral("local function f() return 1 + f() end f()\n");
    QTest::newRow("memory") << QStringLiteral("local t = {} for i = 1, 1e9 do t[i] = {i, i, i, i} end\n");
    QTest::newRow("pattern backtracking")
        << QStringLiteral("local s = ('a'):rep(40) s:find(('a-'):rep(40) .. 'b')\n");
    QTest::newRow("colliding strings made at run time")
        << QStringLiteral("local t, s = {}, ('x'):rep(1000) for i = 1, 1e9 do t[i] = s .. i end\n");
    QTest::newRow("bytecode") << QStringLiteral("@bytecode");
    QTest::newRow("colliding literals, at the size cap") << QStringLiteral("@collide");
    QTest::newRow("over the size cap") << QStringLiteral("@large");
}

void TstOpenTemplateDialog::refusesHostileFiles()
{
    QFETCH(QString, code);
    const QString marker = m_dir->path() + QStringLiteral("/marker");
    QByteArray text;
    if (code == QLatin1String("@bytecode"))
        text = tplBytecode(marker);
    else if (code == QLatin1String("@collide"))
        text = tplCollidingLiterals(int(TemplateHeaderReader::kMaxFileBytes));
    else if (code == QLatin1String("@large"))
        text = tplText("grande", "g") + QByteArray(int(TemplateHeaderReader::kMaxFileBytes), ' ');
    else
        text = QString(code).replace(QLatin1String("%1"), marker).toUtf8() + "return { templateName = 'hostile' }, {}\n";
    QVERIFY(!text.isEmpty());
    QVERIFY(!addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("hostile.lua"), text).isEmpty());
    QVERIFY(!addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("good.lua"), tplText("Bom", "g")).isEmpty());
    QElapsedTimer clock;
    clock.start();
    TemplateListModel model(nullptr, m_files);
    model.readTemplates(QString::fromLatin1(kKind), 7, 0);
    QVERIFY2(clock.elapsed() < kTstHangGuardMs, qPrintable(QString::number(clock.elapsed())));
    // The good file after it is still read: one bad file spoils nothing else.
    QCOMPARE(tplNames(&model), (QStringList{QStringLiteral("Bom"), TemplateListModel::defaultEntryName()}));
    QVERIFY(!QFileInfo::exists(marker));
}

void TstOpenTemplateDialog::defaultEntryComesFirstAndChoosesNothing()
{
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("a.lua"), tplText("0 antes", "p"));
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    QCOMPARE(dialog.tabWidget->count(), 4);
    QCOMPARE(dialog.tabWidget->tabText(0), QStringLiteral("Todos"));
    QSortFilterProxyModel *first = dialog.proxy(0);
    // A name that sorts before "Todo..." still comes after the default entry.
    QCOMPARE(tplNames(first), (QStringList{TemplateListModel::defaultEntryName(), QStringLiteral("0 antes")}));
    QCOMPARE(dialog.listView(0)->currentIndex().row(), 0);
    QVERIFY(dialog.okBtn->isEnabled());
    QCOMPARE(dialog.descriptionEdit->toPlainText(), TemplateListModel::defaultEntryDescription());
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.okBtn->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.currentTemplatePath(), QString());
}

void TstOpenTemplateDialog::orderFollowsShownNames_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Portuguese") << false << QStringList{"Assinatura de perfis", "Testemunho", "Topos de formação"};
    QTest::newRow("English") << true << QStringList{"Core", "Formation tops", "Log signature"};
}

// The shipped templates' names are shown in the interface language, and the list is in the order
// of the names it shows, after the default entry.
void TstOpenTemplateDialog::orderFollowsShownNames()
{
    QFETCH(bool, english);
    QFETCH(QStringList, order);
    addTemplate(PdmfmAppFolders::SystemLocation, QStringLiteral("a.lua"), tplText("Topos de formação", "s"));
    addTemplate(PdmfmAppFolders::SystemLocation, QStringLiteral("b.lua"), tplText("Assinatura de perfis", "p"));
    addTemplate(PdmfmAppFolders::SystemLocation, QStringLiteral("c.lua"), tplText("Testemunho", "p"));
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    order.prepend(TemplateListModel::defaultEntryName());
    QCOMPARE(tplNames(dialog.proxy(0)), order);
}

void TstOpenTemplateDialog::returnsChosenTemplatePath()
{
    addTemplate(PdmfmAppFolders::UserLocation, QStringLiteral("b.lua"), tplText("Beta", "s"));
    const QString path = m_files->locationFolder(PdmfmAppFolders::UserLocation) + QStringLiteral("/Templates/b.lua");
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    dialog.tabWidget->setCurrentIndex(3);
    QCOMPARE(dialog.listView(3)->currentIndex().data(TemplateListModel::NameRole).toString(), QStringLiteral("Beta"));
    QCOMPARE(dialog.descriptionEdit->toPlainText(), QStringLiteral("Beta descr"));
    QCOMPARE(QFileInfo(dialog.currentTemplatePath()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
}

void TstOpenTemplateDialog::emptyTabDisablesOk()
{
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("a.lua"), tplText("Geo", "g"));
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    dialog.tabWidget->setCurrentIndex(1);
    QVERIFY(dialog.okBtn->isEnabled());
    QCOMPARE(dialog.descriptionEdit->toPlainText(), QStringLiteral("Geo descr"));
    dialog.tabWidget->setCurrentIndex(2);
    QVERIFY(!dialog.okBtn->isEnabled());
    QVERIFY(dialog.descriptionEdit->toPlainText().isEmpty());
    // Back on a list whose current item did not change: its description shows again.
    dialog.tabWidget->setCurrentIndex(0);
    QVERIFY(dialog.okBtn->isEnabled());
    QCOMPARE(dialog.descriptionEdit->toPlainText(), TemplateListModel::defaultEntryDescription());
}

void TstOpenTemplateDialog::noDeleteButtonOnSystemOrDefault_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("button");

    QTest::newRow("project template") << int(PdmfmAppFolders::ProjectLocation) << 1 << true;
    QTest::newRow("user template") << int(PdmfmAppFolders::UserLocation) << 1 << true;
    QTest::newRow("system template") << int(PdmfmAppFolders::SystemLocation) << 1 << false;
    QTest::newRow("default entry") << int(PdmfmAppFolders::ProjectLocation) << 0 << false;
}

void TstOpenTemplateDialog::noDeleteButtonOnSystemOrDefault()
{
    QFETCH(int, location);
    QFETCH(int, tab);
    QFETCH(bool, button);
    addTemplate(location, QStringLiteral("a.lua"), tplText("Geo", "g"));
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    QListView *view = dialog.listView(tab);
    auto *delegate = qobject_cast<CloseButtonDelegate *>(view->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex index = view->model()->index(0, 0);
    QCOMPARE(index.data(TemplateListModel::NameRole).toString(),
             tab == 0 ? TemplateListModel::defaultEntryName() : QStringLiteral("Geo"));

    // Painted under the mouse: the red button at the item's top right, or not.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = QRect(0, 0, 170, 170);
    option.state |= QStyle::State_MouseOver;
    QImage image(170, 170, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        delegate->paint(&painter, option, index);
    }
    const QRect close = delegate->closeRect(option.rect);
    QCOMPARE(close.topRight(), QPoint(169, 0));
    // Inside the red disc, off the white cross.
    const QColor centre = image.pixelColor(close.topLeft() + QPoint(7, 2));
    QCOMPARE(centre.red() > 150 && centre.green() < 80, button);

    // A click released on that place.
    QSignalSpy clicked(delegate, &CloseButtonDelegate::closeButtonClicked);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(close.center()), QPointF(close.center()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    delegate->editorEvent(&release, view->model(), option, index);
    QCOMPARE(clicked.count(), button ? 1 : 0);
    // Beside the button nothing happens.
    QMouseEvent beside(QEvent::MouseButtonRelease, QPointF(10, 100), QPointF(10, 100), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    delegate->editorEvent(&beside, view->model(), option, index);
    QCOMPARE(clicked.count(), button ? 1 : 0);
}

void TstOpenTemplateDialog::deleteRemovesFromEveryTab()
{
    const QString thumb = addThumbnail(QStringLiteral("a.png"), Qt::blue);
    const QString tag = addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("a.lua"), tplText("Geo", "gs", thumb));
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("b.lua"), tplText("Outro", "g"));
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    const auto testers = tplTesters(dialog);
    dialog.tabWidget->setCurrentIndex(1);
    QSortFilterProxyModel *geo = dialog.proxy(1);
    QCOMPARE(tplNames(geo), (QStringList{QStringLiteral("Geo"), QStringLiteral("Outro")}));
    auto *delegate = qobject_cast<CloseButtonDelegate *>(dialog.listView(1)->itemDelegate());
    emit delegate->closeButtonClicked(geo->index(0, 0));
    QCOMPARE(tplNames(geo), QStringList{QStringLiteral("Outro")});
    QCOMPARE(tplNames(dialog.proxy(0)), (QStringList{TemplateListModel::defaultEntryName(), QStringLiteral("Outro")}));
    QCOMPARE(tplNames(dialog.proxy(3)), QStringList());
    QVERIFY(!m_files->entry(tag));
    QVERIFY(!m_files->entry(thumb));
    QCOMPARE(dialog.listView(1)->currentIndex().row(), 0);
}

void TstOpenTemplateDialog::thumbnailStaysWhenTemplateCannotBeRemoved()
{
    const QString thumb = addThumbnail(QStringLiteral("a.png"), Qt::blue);
    const QString tag = addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("a.lua"), tplText("Geo", "g", thumb));
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    // Gone from the registry behind the dialog's back: its removal fails.
    QVERIFY(m_files->removeFile(tag, false));
    dialog.tabWidget->setCurrentIndex(1);
    auto *delegate = qobject_cast<CloseButtonDelegate *>(dialog.listView(1)->itemDelegate());
    emit delegate->closeButtonClicked(dialog.proxy(1)->index(0, 0));
    QCOMPARE(tplNames(dialog.proxy(1)), QStringList{QStringLiteral("Geo")});
    QVERIFY(m_files->entry(thumb));
    QVERIFY(QFileInfo::exists(m_files->filePath(thumb)));
}

void TstOpenTemplateDialog::locationFilterActsOnEveryTab()
{
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("p.lua"), tplText("Proj", "gps"));
    addTemplate(PdmfmAppFolders::UserLocation, QStringLiteral("u.lua"), tplText("User", "gps"));
    addTemplate(PdmfmAppFolders::SystemLocation, QStringLiteral("s.lua"), tplText("Sys", "gps"));
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    const auto testers = tplTesters(dialog);
    QCOMPARE(dialog.filterCb->count(), 4);
    QCOMPARE(dialog.filterCb->itemText(2), QStringLiteral("Usuário"));
    dialog.filterCb->setCurrentIndex(2);
    QCOMPARE(tplNames(dialog.proxy(0)), (QStringList{TemplateListModel::defaultEntryName(), QStringLiteral("User")}));
    for (int tab = 1; tab < 4; ++tab)
        QCOMPARE(tplNames(dialog.proxy(tab)), QStringList{QStringLiteral("User")});
    dialog.filterCb->setCurrentIndex(0);
    QCOMPARE(tplNames(dialog.proxy(2)),
             (QStringList{QStringLiteral("Proj"), QStringLiteral("Sys"), QStringLiteral("User")}));

    // Locations the caller does not allow are neither listed nor offered.
    OpenTemplateDialog userOnly(m_files, QString::fromLatin1(kKind), 2);
    QCOMPARE(userOnly.filterCb->count(), 2);
    QCOMPARE(tplNames(userOnly.proxy(1)), QStringList{QStringLiteral("User")});
}

void TstOpenTemplateDialog::brokenThumbnailShowsPlaceholder()
{
    const QString thumb = addThumbnail(QStringLiteral("ok.png"), Qt::green);
    const QString brokenTag = m_f->addFile(QStringLiteral("WellTemplateThumb"), PdmfmAppFolders::ProjectLocation,
                                           QStringLiteral("broken.png"), "not a picture");
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("a.lua"), tplText("A", "g", thumb));
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("b.lua"), tplText("B", "g", brokenTag));
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("c.lua"), tplText("C", "g", QStringLiteral("ft9999")));
    TemplateListModel model(nullptr, m_files);
    model.readTemplates(QString::fromLatin1(kKind), 7, 1);
    QCOMPARE(model.rowCount(), 3);
    const QImage placeholder(QStringLiteral(":/template/icons/templatePreviewUnavailable.png"));
    QVERIFY(!placeholder.isNull());
    for (int row = 0; row < 3; ++row) {
        const QIcon icon = model.index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        const QImage image = icon.pixmap(QSize(150, 150)).toImage();
        const bool good = model.index(row, 0).data(TemplateListModel::NameRole).toString() == QLatin1String("A");
        const bool green = image.pixelColor(image.width() / 2, image.height() / 2) == QColor(Qt::green);
        QCOMPARE(green, good);
        if (!good)
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), placeholder.convertToFormat(QImage::Format_ARGB32));
    }
}

void TstOpenTemplateDialog::cancelCentredOnWindow_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancelar") << false;
    QTest::newRow("Escape") << true;
}

void TstOpenTemplateDialog::cancelCentredOnWindow()
{
    // Asked from a page that is not shown yet, the dialog centres on the window the user sees;
    // Cancelar and Escape tell the caller that nothing was chosen (no display is opened).
    QFETCH(bool, escape);
    addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("a.lua"), tplText("Geo", "g"));
    QWidget window;
    window.setGeometry(300, 200, 800, 600);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget page(&window);
    page.hide();
    QPoint centre;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<OpenTemplateDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        centre = dialog->frameGeometry().center();
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->cancelBtn->click();
    });
    bool accepted = true;
    const QString path = OpenTemplateDialog::selectDisplayTemplate(m_files, QString::fromLatin1(kKind), 7, &page,
                                                                   &accepted);
    QVERIFY(!accepted);
    QVERIFY(path.isEmpty());
    QVERIFY2((centre - window.frameGeometry().center()).manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

// At its default size the dialog shows three templates across and two rows of them, pictures
// and names whole, instead of two and a half of one row.
void TstOpenTemplateDialog::defaultSizeShowsRowsOfTemplates()
{
    const QString thumb = addThumbnail(QStringLiteral("ok.png"), Qt::green);
    for (const char *name : {"A", "B", "C", "D", "E", "F"})
        addTemplate(PdmfmAppFolders::ProjectLocation, QStringLiteral("%1.lua").arg(QLatin1String(name)),
                    tplText(name, "g", thumb));
    OpenTemplateDialog dialog(m_files, QString::fromLatin1(kKind), 7);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListView *view = dialog.listView(0);
    QCOMPARE(dialog.proxy(0)->rowCount(), 7);
    const QRect room = view->viewport()->rect();
    int whole = 0;
    for (int row = 0; row < dialog.proxy(0)->rowCount(); ++row)
        whole += room.contains(view->visualRect(dialog.proxy(0)->index(row, 0)));
    QVERIFY2(whole >= 6, qPrintable(QStringLiteral("%1 whole in %2 x %3").arg(whole).arg(room.width()).arg(room.height())));
}

QTEST_MAIN(TstOpenTemplateDialog)
#include "tst_openTemplateDialog.moc"
