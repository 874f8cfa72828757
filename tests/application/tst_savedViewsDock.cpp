#include <QTest>

#include "modalAnswerer.h"
#include "qtCheckListDlg.h"
#include "qtCheckTreeModel.h"
#include "savedViewsDock.h"
#include "savedViewsFixture.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

class TestSavedViewsDock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void treeListsGroupsFirst();
    void actionsFollowSelection();
    void filter_data();
    void filter();
    void modifiedMarkAtTopLevelOnly();
    void propertiesAreEscaped();
    void failedRestoreOffersRemoval();
    void removalIsConfirmed();
    void newGroupUnderFilterAsks();
    void removedGroupMovesViews();

private:
    QStringList rows() const;
    void select(const QString &text);
    void applyFilter(const QStringList &checked);

    std::unique_ptr<SavedViewsFixture> m_f;
    std::unique_ptr<SavedViewsDock> m_dock;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestSavedViewsDock::init()
{
    m_f = std::make_unique<SavedViewsFixture>();
    QVariantMap state = m_f->organiser.manager->savePageState(m_f->addPage());
    m_f->storeView(1, QStringLiteral("b"), QString(), state);
    m_f->storeView(2, QStringLiteral("g2"), QStringLiteral("G"), state);
    m_f->storeView(3, QStringLiteral("a"), QString(), state);
    m_f->storeView(4, QStringLiteral("g1"), QStringLiteral("G"), state);
    m_f->storeView(5, QStringLiteral("h1"), QStringLiteral("H"), state);
    m_f->root()->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), QStringLiteral("1;2;3;4;5"));
    m_f->root()->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), QStringLiteral("H;G"));
    QString error;
    QVERIFY2(m_f->manager->setProject(m_f->project.get(), error), qPrintable(error));
    m_dock = std::make_unique<SavedViewsDock>(m_f->manager.get());
    m_dock->setProject(m_f->project.get());
    m_tester = std::make_unique<QAbstractItemModelTester>(m_dock->model(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_dock->show();
}

void TestSavedViewsDock::cleanup()
{
    m_tester.reset();
    m_dock.reset();
    m_f.reset();
}

// "G[g1,g2]": a group with its views; a plain name: a view at the top level.
QStringList TestSavedViewsDock::rows() const
{
    QStringList result;
    QStandardItemModel *model = m_dock->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *item = model->item(row);
        QString text = item->text();
        if (item->data(Qt::UserRole + 1).toBool()) {
            QStringList children;
            for (int child = 0; child < item->rowCount(); ++child)
                children.append(item->child(child)->text());
            text += QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        result.append(text);
    }
    return result;
}

void TestSavedViewsDock::select(const QString &text)
{
    const QModelIndexList found = m_dock->model()->match(m_dock->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                         Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    m_dock->savedTree->setCurrentIndex(found.first());
}

void TestSavedViewsDock::applyFilter(const QStringList &checked)
{
    ModalAnswerer answerer;
    answerer.dialogHandler = [&checked](QDialog *opened) {
        auto *dialog = qobject_cast<QtCheckListDlg *>(opened);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Grupos"));
        QAbstractItemModel *model = dialog->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            model->setData(index, checked.contains(index.data().toString()) ? Qt::Checked : Qt::Unchecked,
                           Qt::CheckStateRole);
        }
        dialog->accept();
    };
    m_dock->filterAct->trigger();
}

void TestSavedViewsDock::treeListsGroupsFirst()
{
    QCOMPARE(m_dock->windowTitle(), QStringLiteral("Visões salvas"));
    QCOMPARE(rows(), QStringList({"H[h1]", "G[g1,g2]", "a", "b"}));
    QCOMPARE(m_dock->visibleGroups(), QSet<QString>({"Sem grupo", "G", "H"}));
    m_dock->setProject(nullptr);
    QVERIFY(!m_dock->savedTree->model());
    QVERIFY(!m_dock->filterAct->isEnabled());
}

void TestSavedViewsDock::actionsFollowSelection()
{
    QList<QAction *> viewActions{m_dock->openSavedAct, m_dock->updateSavedAct, m_dock->removeSavedAct,
                                 m_dock->editSavedPropertiesAct, m_dock->copySavedAct};
    for (QAction *action : viewActions)
        QVERIFY(!action->isEnabled());
    QVERIFY(m_dock->filterAct->isEnabled());
    QVERIFY(m_dock->editGroupsAct->isEnabled());
    select(QStringLiteral("g1"));
    for (QAction *action : viewActions)
        QVERIFY(action->isEnabled());
    QVERIFY(m_dock->propertiesTed->toPlainText().contains(QStringLiteral("g1")));
    select(QStringLiteral("G"));
    for (QAction *action : viewActions)
        QVERIFY(!action->isEnabled());
    QVERIFY(m_dock->propertiesTed->toPlainText().isEmpty());
    // A double click on a group opens nothing.
    const int pages = m_f->tab->count();
    m_dock->openSavedAct->setEnabled(true);
    m_dock->openSavedAct->trigger();
    QCOMPARE(m_f->tab->count(), pages);
}

void TestSavedViewsDock::filter_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing") << QStringList() << QStringList();
    QTest::newRow("only the views without group") << QStringList{"Sem grupo"} << QStringList{"a", "b"};
    QTest::newRow("one group") << QStringList{"G"} << QStringList{"G[g1,g2]"};
    QTest::newRow("everything") << QStringList{"Sem grupo", "G", "H"} << QStringList{"H[h1]", "G[g1,g2]", "a", "b"};
}

void TestSavedViewsDock::filter()
{
    QFETCH(QStringList, checked);
    QFETCH(QStringList, expected);
    applyFilter(checked);
    QCOMPARE(rows(), expected);
}

// A change of an open view's page marks it at the top level only; refreshing removes the mark.
void TestSavedViewsDock::modifiedMarkAtTopLevelOnly()
{
    QString error;
    QVERIFY(m_f->manager->restoreSavedView(QStringLiteral("a"), error));
    QVERIFY(m_f->manager->restoreSavedView(QStringLiteral("g1"), error));
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("g1")}) {
        auto *viewer = m_f->manager->openPage(name)->findChild<TestFakeViewer *>();
        QVERIFY(viewer);
        viewer->announceChange();
    }
    QCOMPARE(rows(), QStringList({"H[h1]", "G[g1,g2]", "a*", "b"}));
    select(QStringLiteral("a*"));
    m_dock->updateSavedAct->trigger();
    QCOMPARE(rows(), QStringList({"H[h1]", "G[g1,g2]", "a", "b"}));
    // Filled again, every modified view shows its mark.
    applyFilter({QStringLiteral("G")});
    QCOMPARE(rows(), QStringList({"G[g1*,g2]"}));
}

// A name or description that looks like markup or a placeholder shows as typed.
void TestSavedViewsDock::propertiesAreEscaped()
{
    SavedViewsData data = m_f->manager->savedViewData(QStringLiteral("a"));
    data.name = QStringLiteral("<b>x</b>");
    data.description = QStringLiteral("%AUTHOR% & <i>y</i>");
    data.changeAuthor = QStringLiteral("%NAME%");
    m_f->manager->changeSavedViewData(QStringLiteral("a"), data);
    select(QStringLiteral("<b>x</b>"));
    const QString text = m_dock->propertiesTed->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("<b>x</b>")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Descrição: %AUTHOR% & <i>y</i>")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(", por %NAME%.")), qPrintable(text));
    QVERIFY(!m_dock->propertiesTed->toHtml().contains(QStringLiteral("<b>x</b>")));
}

void TestSavedViewsDock::failedRestoreOffersRemoval()
{
    m_f->root()->removeObjectAttributeGroup(QStringLiteral("SavedViewsStateData3"));
    select(QStringLiteral("a"));
    ModalAnswerer answerer;
    answerer.answers = {QMessageBox::No};
    m_dock->openSavedAct->trigger();
    QCOMPARE(answerer.titles, QStringList(QStringLiteral("Erro...")));
    QCOMPARE(answerer.texts, QStringList(QStringLiteral(
                                 "Erro carregando dados da visão salva 'a'\nDados da visão não foram encontrados"
                                 "\nDeseja remover esta visão?")));
    QCOMPARE(answerer.seen().value(0).defaultButtonText, QStringLiteral("&No"));
    QVERIFY(m_f->manager->savedViews().contains(QStringLiteral("a")));
    answerer.answers = {QMessageBox::Yes};
    m_dock->openSavedAct->trigger();
    QVERIFY(!m_f->manager->savedViews().contains(QStringLiteral("a")));
    QCOMPARE(rows(), QStringList({"H[h1]", "G[g1,g2]", "b"}));
}

void TestSavedViewsDock::removalIsConfirmed()
{
    select(QStringLiteral("g2"));
    ModalAnswerer answerer;
    answerer.answers = {QMessageBox::No, QMessageBox::Yes};
    m_dock->removeSavedAct->trigger();
    QCOMPARE(rows(), QStringList({"H[h1]", "G[g1,g2]", "a", "b"}));
    m_dock->removeSavedAct->trigger();
    QCOMPARE(answerer.titles.value(1), QStringLiteral("Atenção:"));
    QCOMPARE(answerer.texts.value(1), QStringLiteral("Deseja realmente remover a visão salva 'g2'?\n"));
    QCOMPARE(rows(), QStringList({"H[h1]", "G[g1]", "a", "b"}));
}

void TestSavedViewsDock::newGroupUnderFilterAsks()
{
    {
        ModalAnswerer answerer;
        m_f->manager->applyGroupChanges({QStringLiteral("A")}, QStringList());
        QVERIFY(answerer.texts.isEmpty());
    }
    QCOMPARE(rows(), QStringList({"A[]", "H[h1]", "G[g1,g2]", "a", "b"}));
    applyFilter({QStringLiteral("G"), QStringLiteral("A")});
    // Filled again, the groups come in the stored order.
    QCOMPARE(rows(), QStringList({"G[g1,g2]", "A[]"}));
    ModalAnswerer answerer;
    answerer.answers = {QMessageBox::Yes};
    m_f->manager->applyGroupChanges({QStringLiteral("K")}, QStringList());
    QCOMPARE(answerer.titles, QStringList(QStringLiteral("Aviso")));
    QCOMPARE(answerer.texts,
             QStringList(QStringLiteral("O novo grupo não está presente no filtro.\nDeseja listar o grupo K também?")));
    QCOMPARE(rows(), QStringList({"G[g1,g2]", "A[]", "K[]"}));
}

// The views of a removed group move to the top level in name order, and lose their group.
void TestSavedViewsDock::removedGroupMovesViews()
{
    m_f->manager->applyGroupChanges(QStringList(), {QStringLiteral("G")});
    QCOMPARE(rows(), QStringList({"H[h1]", "a", "b", "g1", "g2"}));
    QCOMPARE(m_f->manager->savedViews().value(QStringLiteral("g1")).group, QString());
    QCOMPARE(m_f->root()->objectAttributeGroup(QStringLiteral("SavedViewsState4"))
                 ->objectAttribute(QStringLiteral("group")).toString(),
             QString());
    // Renaming a view moves it to its sorted place and makes it current.
    SavedViewsData data = m_f->manager->savedViewData(QStringLiteral("g2"));
    data.name = QStringLiteral("0");
    m_f->manager->changeSavedViewData(QStringLiteral("g2"), data);
    QCOMPARE(rows(), QStringList({"H[h1]", "0", "a", "b", "g1"}));
    QCOMPARE(m_dock->savedTree->currentIndex().data().toString(), QStringLiteral("0"));
}

QTEST_MAIN(TestSavedViewsDock)
#include "tst_savedViewsDock.moc"
