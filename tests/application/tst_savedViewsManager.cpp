#include <QSignalSpy>
#include <QTest>

#include "modalAnswerer.h"
#include "savedViewsFixture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmapCache>
#include <QRegularExpression>
#include "hangGuard.h"

class TestSavedViewsManager : public QObject
{
    Q_OBJECT

private slots:
    void firstViewIsStoredWithThumbnail();
    void updatesReplaceThumbnailAtSave();
    void loadErrors_data();
    void loadErrors();
    void damagedIndexListSurvivesSave();
    void openingReadsStateOnce();
    void hostilePageTextIsNeverRun_data();
    void hostilePageTextIsNeverRun();
    void pageLinking();
    void overwriteQuestion();
    void copyAndRemove();
    void groupChanges();

private:
    // A page script carries the time it was written; two writes may fall in different seconds.
    static QVariantMap withoutScriptTime(QVariantMap state)
    {
        static const QRegularExpression time(QStringLiteral("description = \"[^\"]*\""));
        for (auto it = state.begin(); it != state.end(); ++it) {
            if (it.key().endsWith(QLatin1String("_Script")))
                it.value() = it.value().toString().replace(time, QStringLiteral("description = \"\""));
        }
        return state;
    }

    static SavedViewsData named(const QString &name)
    {
        SavedViewsData data(name);
        data.setCreation(QStringLiteral("ana"), QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
        data.setChange(QStringLiteral("ana"), QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
        return data;
    }
};

void TestSavedViewsManager::firstViewIsStoredWithThumbnail()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    QVERIFY(!f.root()->hasObjectAttribute(QStringLiteral("SavedViewsIndexList")));
    DisplayOrgPage *page = f.addPage();
    QVERIFY2(f.manager->saveNewView(named(QStringLiteral("Nova visão 01")), page, error), qPrintable(error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(f.root()->objectAttribute(QStringLiteral("SavedViewsIndexList")).toString(), QStringLiteral("1"));
    const auto control = f.root()->objectAttributeGroup(QStringLiteral("SavedViewsState1"));
    QVERIFY(control);
    QCOMPARE(control->objectAttributes().keys(),
             QStringList({"author", "chAuthor", "chDate", "date", "desc", "group", "imgFile", "name"}));
    QCOMPARE(control->objectAttribute(QStringLiteral("name")).toString(), QStringLiteral("Nova visão 01"));
    const auto stateGroup = f.root()->objectAttributeGroup(QStringLiteral("SavedViewsStateData1"));
    QVERIFY(stateGroup);
    QCOMPARE(withoutScriptTime(QVariantMap(stateGroup->objectAttributes())),
             withoutScriptTime(f.organiser.manager->savePageState(page)));
    // The page now shows the view.
    QCOMPARE(page->displayName(), QStringLiteral("Nova visão 01"));
    QCOMPARE(f.manager->openPage(QStringLiteral("Nova visão 01")), page);

    const QString thumbnail = f.dir.path() + QStringLiteral("/Thumbnails/state1_1.png");
    QCOMPARE(f.project->fileManager()->filePath(control->objectAttribute(QStringLiteral("imgFile")).toString()),
             thumbnail);
    QImage image(thumbnail);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() <= 150 && image.height() <= 150);
    QVERIFY(image.width() == 150 || image.height() == 150);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 2), QColor(Qt::black));
}

// The stored view names its old thumbnail until the project is saved, so the old file stays
// until then; afterwards only the latest is left.
void TestSavedViewsManager::updatesReplaceThumbnailAtSave()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    DisplayOrgPage *page = f.addPage();
    QVERIFY(f.manager->saveNewView(named(QStringLiteral("V")), page, error));
    f.manager->refreshSavedView(QStringLiteral("V"));
    f.manager->refreshSavedView(QStringLiteral("V"));
    const QString folder = f.dir.path() + QStringLiteral("/Thumbnails/");
    const SavedViewsData &data = f.manager->savedViewData(QStringLiteral("V"));
    QCOMPARE(f.project->fileManager()->filePath(data.imageFile), folder + QStringLiteral("state1_3.png"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("state1_1.png")));
    QCOMPARE(f.root()->objectAttributeGroup(QStringLiteral("SavedViewsState1"))
                 ->objectAttribute(QStringLiteral("imgFile")).toString(),
             data.imageFile);
    f.project->fileManager()->commitSave(false, QString());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(QStringLiteral("state1_3.png")));
    QVERIFY(!f.manager->savedViewImage(data).isNull());
    QCOMPARE(SavedViewsManager::nextThumbnailName(QStringLiteral("T"), 7, QStringLiteral("x/state7_2.png")),
             QStringLiteral("T/state7_3.png"));
    QCOMPARE(SavedViewsManager::nextThumbnailName(QStringLiteral("T"), 7, QStringLiteral("x/_5.png")),
             QStringLiteral("T/state7_1.png"));
}

void TestSavedViewsManager::loadErrors_data()
{
    QTest::addColumn<QString>("indexList");
    QTest::addColumn<QStringList>("stored");   // index=name[=group], name "-" for no control group
    QTest::addColumn<QString>("groupList");
    QTest::addColumn<QStringList>("loaded");   // name=group
    QTest::addColumn<QString>("message");
    const QString heading = QStringLiteral("Erro carregando dados de controle da visão salva com índice 4\n");
    QTest::newRow("missing control group")
        << "1;4" << QStringList{"1=A"} << "" << QStringList{"A="}
        << heading + "Dados da visão não foram encontrados\n";
    QTest::newRow("empty name") << "1;4" << QStringList{"1=A", "4="} << "" << QStringList{"A="}
                                << heading + "Nome vazio\n";
    QTest::newRow("repeated name, listed under a free one")
        << "1;4" << QStringList{"1=A", "4=A"} << "" << QStringList{"A=", "A (2)="}
        << heading + "Nome repetido (A)\n";
    QTest::newRow("not a number") << "1;x;3" << QStringList{"1=A", "3=C"} << "" << QStringList{"A=", "C="}
                                  << "Indice inválido: 'x'\n";
    QTest::newRow("group not listed is none")
        << "1;3" << QStringList{"1=A=G", "3=C=H"} << "G" << QStringList{"A=G", "C="} << "";
}

void TestSavedViewsManager::loadErrors()
{
    QFETCH(QString, indexList);
    QFETCH(QStringList, stored);
    QFETCH(QString, groupList);
    QFETCH(QStringList, loaded);
    QFETCH(QString, message);
    SavedViewsFixture f;
    for (const QString &entry : stored) {
        const QStringList parts = entry.split(QLatin1Char('='));
        f.storeView(parts.at(0).toInt(), parts.at(1), parts.value(2));
    }
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), indexList);
    if (!groupList.isEmpty())
        f.root()->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), groupList);
    QString error;
    QCOMPARE(f.manager->setProject(f.project.get(), error), message.isEmpty());
    QCOMPARE(error, message);
    QStringList names;
    for (const SavedViewsData &view : f.manager->savedViews())
        names.append(view.name + QLatin1Char('=') + view.group);
    QCOMPARE(names, loaded);
    // The stored group of a view is kept even when it is not listed.
    if (QTest::currentDataTag() == QByteArray("group not listed is none"))
        QCOMPARE(f.root()->objectAttributeGroup(QStringLiteral("SavedViewsState3"))
                     ->objectAttribute(QStringLiteral("group")).toString(),
                 QStringLiteral("H"));
}

// "1;;3": views 1 and 3 load; a view saved later neither takes an index in use nor drops one
// that did not load.
void TestSavedViewsManager::damagedIndexListSurvivesSave()
{
    SavedViewsFixture f;
    f.storeView(1, QStringLiteral("A"));
    f.storeView(3, QStringLiteral("C"));
    f.storeView(4, QString());
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), QStringLiteral("1;;3;4"));
    QString error;
    QVERIFY(!f.manager->setProject(f.project.get(), error));
    QVERIFY2(error.startsWith(QStringLiteral("Indice inválido: ''\n")), qPrintable(error));
    QCOMPARE(f.manager->savedViews().keys(), QStringList({"A", "C"}));
    QVERIFY(f.manager->saveNewView(named(QStringLiteral("B")), f.addPage(), error));
    const int index = f.manager->savedViews().value(QStringLiteral("B")).index;
    QVERIFY(index != 1 && index != 3 && index != 4);
    QCOMPARE(f.root()->objectAttribute(QStringLiteral("SavedViewsIndexList")).toString(),
             QStringLiteral("1;%1;3;4").arg(index));
    f.manager->removeSavedView(QStringLiteral("A"));
    QCOMPARE(f.root()->objectAttribute(QStringLiteral("SavedViewsIndexList")).toString(),
             QStringLiteral("%1;3;4").arg(index));
    // Reopened, view 3 is still there.
    QVERIFY(!f.manager->setProject(f.project.get(), error));
    QCOMPARE(f.manager->savedViews().keys(), QStringList({"B", "C"}));
}

// The layout is read on the first opening only and kept; an open view is raised, not rebuilt.
void TestSavedViewsManager::openingReadsStateOnce()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    DisplayOrgPage *page = f.addPage(QStringLiteral("B"));
    QVERIFY(f.manager->saveNewView(named(QStringLiteral("V")), page, error));
    const QVariantMap state = f.manager->savedViewData(QStringLiteral("V")).state;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    QVERIFY(f.manager->savedViewData(QStringLiteral("V")).state.isEmpty());
    const int pages = f.tab->count();
    QVERIFY(f.manager->restoreSavedView(QStringLiteral("V"), error));
    QCOMPARE(f.tab->count(), pages + 1);
    QCOMPARE(f.manager->savedViewData(QStringLiteral("V")).state, state);
    DisplayOrgPage *restored = f.tab->pageAt(f.tab->count() - 1);
    QCOMPARE(restored->displayName(), QStringLiteral("V"));
    QCOMPARE(f.manager->openPage(QStringLiteral("V")), restored);
    f.tab->setCurrentIndex(0);
    QVERIFY(f.manager->restoreSavedView(QStringLiteral("V"), error));
    QCOMPARE(f.tab->count(), pages + 1);
    QCOMPARE(f.tab->currentIndex(), f.tab->count() - 1);
    // A view whose layout group is gone says so and opens nothing.
    f.root()->removeObjectAttributeGroup(QStringLiteral("SavedViewsStateData1"));
    f.manager->savedViewData(QStringLiteral("V")).state.clear();
    delete restored;
    error.clear();
    QVERIFY(!f.manager->restoreSavedView(QStringLiteral("V"), error));
    QCOMPARE(error, QStringLiteral("Erro carregando dados da visão salva 'V'\nDados da visão não foram encontrados"));
}

void TestSavedViewsManager::hostilePageTextIsNeverRun_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("os.execute") << "os.execute('touch %1') return { type = 'A' }";
    QTest::newRow("endless loop") << "while true do end";
    QTest::newRow("io.open") << "local f = io.open('%1', 'w') f:write('x') f:close()";
    QTest::newRow("binary chunk") << QStringLiteral("\x1bLuaQ\x00\x01\x04\x08");
}

// The pages of a view arrive with the project: they are read as literals, never run.
void TestSavedViewsManager::hostilePageTextIsNeverRun()
{
    QFETCH(QString, script);
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    QVariantMap state = f.organiser.manager->savePageState(f.addPage());
    const QString marker = f.dir.path() + QStringLiteral("/marker");
    state.insert(QStringLiteral("Page1_Script"), script.contains(QLatin1String("%1")) ? script.arg(marker) : script);
    f.storeView(7, QStringLiteral("H"), QString(), state);
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), QStringLiteral("7"));
    QVERIFY(f.manager->setProject(f.project.get(), error));
    const int pages = f.tab->count();
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!f.manager->restoreSavedView(QStringLiteral("H"), error));
    QVERIFY(timer.elapsed() < kTstHangGuardMs);
    QVERIFY(!error.isEmpty());
    QCOMPARE(f.tab->count(), pages);
    QVERIFY(!QFileInfo::exists(marker));
}

void TestSavedViewsManager::pageLinking()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    DisplayOrgPage *page = f.addPage();
    QVERIFY(f.manager->saveNewView(named(QStringLiteral("V")), page, error));
    QSignalSpy changed(f.manager.get(), &SavedViewsManager::savedViewChanged);
    QSignalSpy updated(f.manager.get(), &SavedViewsManager::savedViewUpdated);
    auto *viewer = page->findChild<TestFakeViewer *>();
    QVERIFY(viewer);
    viewer->announceChange();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.manager->savedViewData(QStringLiteral("V")).modified, 1);
    // Refreshing tells the dock while the page is still linked, then stores the page.
    connect(f.manager.get(), &SavedViewsManager::savedViewUpdated, this,
            [&f](const QString &name) { QVERIFY(f.manager->openPage(name)); });
    f.manager->refreshSavedView(QStringLiteral("V"));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(f.manager->savedViewData(QStringLiteral("V")).modified, 0);
    QVERIFY(!page->isModified());
    // Renaming the view renames its page.
    SavedViewsData data = f.manager->savedViewData(QStringLiteral("V"));
    data.name = QStringLiteral("W");
    QSignalSpy edited(f.manager.get(), &SavedViewsManager::savedViewDataChanged);
    f.manager->changeSavedViewData(QStringLiteral("V"), data);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(page->displayName(), QStringLiteral("W"));
    QCOMPARE(f.manager->openPage(QStringLiteral("W")), page);
    // An edit that changes nothing says nothing.
    f.manager->changeSavedViewData(QStringLiteral("W"), f.manager->savedViewData(QStringLiteral("W")));
    QCOMPARE(edited.count(), 1);
    // Removing the view leaves the page open with no name.
    f.manager->removeSavedView(QStringLiteral("W"));
    QCOMPARE(page->displayName(), QString());
    QVERIFY(!f.manager->openPage(QStringLiteral("W")));
    QVERIFY(!f.root()->hasObjectAttributeGroup(QStringLiteral("SavedViewsState1")));
    QCOMPARE(f.root()->objectAttribute(QStringLiteral("SavedViewsIndexList")).toString(), QString());
    // Closing a linked page unlinks it.
    DisplayOrgPage *other = f.addPage();
    QVERIFY(f.manager->saveNewView(named(QStringLiteral("X")), other, error));
    updated.clear();
    delete other;
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toString(), QStringLiteral("X"));
    QVERIFY(!f.manager->openPage(QStringLiteral("X")));
}

void TestSavedViewsManager::overwriteQuestion()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    DisplayOrgPage *page = f.addPage();
    QVERIFY(f.manager->saveNewView(named(QStringLiteral("V")), page, error));
    QSignalSpy updated(f.manager.get(), &SavedViewsManager::updateSavedView);
    ModalAnswerer answerer;
    answerer.answers = {QMessageBox::Yes};
    f.manager->savePageRequested(page);
    QCOMPARE(answerer.titles, QStringList(QStringLiteral("Salvar Visualização")));
    QCOMPARE(answerer.texts,
             QStringList(QStringLiteral("Esta visualização já foi salva anteriormente, deseja sobrescrever?")));
    QCOMPARE(updated.count(), 1);
    // No: the new-view dialog comes, proposing the next free name.
    answerer.answers = {QMessageBox::No};
    QString proposed;
    answerer.dialogHandler = [&proposed](QDialog *dialog) {
        proposed = dialog->findChild<QLineEdit *>(QStringLiteral("nameLed"))->text();
        dialog->reject();
    };
    f.manager->savePageRequested(page);
    QCOMPARE(proposed, QStringLiteral("Nova visão 01"));
    QCOMPARE(f.manager->savedViews().size(), 1);
    // Saved as B instead: the page shows B, and V stays as it was, unlinked.
    answerer.answers = {QMessageBox::No};
    answerer.dialogHandler = [](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("nameLed"))->setText(QStringLiteral("B"));
        dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    };
    const SavedViewsData before = f.manager->savedViewData(QStringLiteral("V"));
    QSignalSpy unlinked(f.manager.get(), &SavedViewsManager::savedViewUpdated);
    f.manager->savePageRequested(page);
    QCOMPARE(page->displayName(), QStringLiteral("B"));
    QCOMPARE(f.manager->openPage(QStringLiteral("B")), page);
    QVERIFY(!f.manager->openPage(QStringLiteral("V")));
    QCOMPARE(f.manager->savedViewData(QStringLiteral("V")).imageFile, before.imageFile);
    QCOMPARE(unlinked.count(), 1);
    QCOMPARE(unlinked.at(0).at(0).toString(), QStringLiteral("B"));
}

void TestSavedViewsManager::copyAndRemove()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    QVERIFY(f.manager->saveNewView(named(QStringLiteral("V")), f.addPage(), error));
    SavedViewsData copy = named(QStringLiteral("Cópia"));
    QVERIFY2(f.manager->copyView(QStringLiteral("V"), copy, error), qPrintable(error));
    QCOMPARE(copy.index, 2);
    QCOMPARE(copy.state, f.manager->savedViewData(QStringLiteral("V")).state);
    QVERIFY(QFileInfo::exists(f.dir.path() + QStringLiteral("/Thumbnails/state2_1.png")));
    QVERIFY(!f.manager->openPage(QStringLiteral("Cópia")));
    QCOMPARE(f.root()->objectAttribute(QStringLiteral("SavedViewsIndexList")).toString(), QStringLiteral("2;1"));
    // A copy of a view whose layout cannot be read stores nothing and keeps no entry.
    f.storeView(9, QStringLiteral("Z"));
    f.root()->removeObjectAttributeGroup(QStringLiteral("SavedViewsStateData9"));
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), QStringLiteral("2;1;9"));
    QVERIFY(f.manager->setProject(f.project.get(), error));
    SavedViewsData failed = named(QStringLiteral("Z2"));
    QVERIFY(!f.manager->copyView(QStringLiteral("Z"), failed, error));
    QCOMPARE(error, QStringLiteral("Erro carregando dados da visão salva 'Z'\nDados da visão não foram encontrados"));
    QVERIFY(!f.manager->savedViews().contains(QStringLiteral("Z2")));
    // A removed view's thumbnail goes at the save.
    const QString thumbnail = f.dir.path() + QStringLiteral("/Thumbnails/state2_1.png");
    f.manager->removeSavedView(QStringLiteral("Cópia"));
    QVERIFY(QFileInfo::exists(thumbnail));
    f.project->fileManager()->commitSave(false, QString());
    QVERIFY(!QFileInfo::exists(thumbnail));
}

void TestSavedViewsManager::groupChanges()
{
    SavedViewsFixture f;
    QString error;
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), QStringLiteral("G;H"));
    QVERIFY(f.manager->setProject(f.project.get(), error));
    QSignalSpy removed(f.manager.get(), &SavedViewsManager::savedGroupRemoved);
    QSignalSpy added(f.manager.get(), &SavedViewsManager::savedGroupAdded);
    f.manager->applyGroupChanges(QStringList{QStringLiteral("G"), QStringLiteral("K")}, QStringList{QStringLiteral("G")});
    QCOMPARE(f.manager->groupList(), QStringList({"H", "G", "K"}));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(added.count(), 2);
    QCOMPARE(f.root()->objectAttribute(QStringLiteral("SavedViewsGroupList")).toString(), QStringLiteral("H;G;K"));
}

QTEST_MAIN(TestSavedViewsManager)
#include "tst_savedViewsManager.moc"
