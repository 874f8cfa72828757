#include <QTest>

#include "modalAnswerer.h"
#include "savedViewsDlg.h"
#include "savedViewsFixture.h"
#include "savedViewsGroupDlg.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>

class TestSavedViewsDlg : public QObject
{
    Q_OBJECT

private slots:
    void defaultNames_data();
    void defaultNames();
    void nameRules_data();
    void nameRules();
    void newViewIsSaved();
    void saveWithoutThumbnailWarns();
    void groupList();
    void groupRefusals_data();
    void groupRefusals();
    void groupRemovedAndAddedBack();
};

void TestSavedViewsDlg::defaultNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList() << "Nova visão 01";
    QTest::newRow("01 and 03") << QStringList{"Nova visão 01", "Nova visão 03"} << "Nova visão 04";
    QTest::newRow("09 and 12") << QStringList{"Nova visão 09", "Nova visão 12"} << "Nova visão 13";
    QTest::newRow("100") << QStringList{"Nova visão 100"} << "Nova visão 101";
    QTest::newRow("largest int") << QStringList{"Nova visão 2147483647"} << "Nova visão 2147483648";
    QTest::newRow("largest number a name may hold")
        << QStringList{"Nova visão 01", "Nova visão 9223372036854775807"} << "Nova visão 02";
    QTest::newRow("past any number") << QStringList{"Nova visão 99999999999999999999"} << "Nova visão 01";
    QTest::newRow("other names do not count")
        << QStringList{"nova visão 07", "Nova visão x", "Nova visão 2b", "Visão 5"} << "Nova visão 01";
}

void TestSavedViewsDlg::defaultNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    SavedViewsFixture f;
    QStringList indexes;
    for (int i = 0; i < names.size(); ++i) {
        f.storeView(i + 1, names.at(i));
        indexes.append(QString::number(i + 1));
    }
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsIndexList"), indexes.join(QLatin1Char(';')));
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    SavedViewsDlg dialog(f.addPage(), f.manager.get());
    QCOMPARE(dialog.nameLed->text(), expected);
    QCOMPARE(dialog.nameLed->selectedText(), expected);
}

void TestSavedViewsDlg::nameRules_data()
{
    QTest::addColumn<int>("mode"); // 0 new view, 1 properties of A, 2 copy of A
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    const QString empty = QStringLiteral("Por favor preencha o nome da visão a ser salva.\n");
    const QString star = QStringLiteral("O nome da visão não pode ter como seu último caractere *");
    const QString taken = QStringLiteral("Já existe uma visão salva com nome '%1'.\nPor favor selecione outro nome.");
    for (int mode = 0; mode < 3; ++mode) {
        const QByteArray prefix = QByteArray::number(mode) + ": ";
        QTest::newRow((prefix + "blanks only").constData()) << mode << "   " << empty;
        QTest::newRow((prefix + "trailing star").constData()) << mode << "X*" << star;
        QTest::newRow((prefix + "another view's name").constData()) << mode << " B " << taken.arg("B");
        QTest::newRow((prefix + "a free name").constData()) << mode << "  Livre " << QString();
    }
    QTest::newRow("new: A is taken") << 0 << "A" << taken.arg("A");
    QTest::newRow("properties: keeps its name") << 1 << "A" << QString();
    QTest::newRow("copy: not even the source's") << 2 << "A" << taken.arg("A");
}

// Each refusal keeps the dialog open; an accepted name is stored trimmed.
void TestSavedViewsDlg::nameRules()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    QVERIFY(f.manager->saveNewView(SavedViewsData(QStringLiteral("A")), f.addPage(), error));
    QVERIFY(f.manager->saveNewView(SavedViewsData(QStringLiteral("B")), f.addPage(), error));
    std::unique_ptr<SavedViewsDlg> dialog;
    if (mode == 0)
        dialog = std::make_unique<SavedViewsDlg>(f.addPage(), f.manager.get());
    else
        dialog = std::make_unique<SavedViewsDlg>(QStringLiteral("A"), f.manager.get(), mode == 1);
    dialog->nameLed->setText(typed);
    ModalAnswerer answerer;
    dialog->show();
    dialog->okBtn->click();
    if (refusal.isEmpty()) {
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('|')));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(f.manager->savedViews().contains(typed.trimmed()));
        if (mode == 1)
            QVERIFY(!f.manager->savedViews().contains(QStringLiteral("A")) || typed.trimmed() == QLatin1String("A"));
    } else {
        QCOMPARE(answerer.titles, QStringList(QStringLiteral("Erro...")));
        QCOMPARE(answerer.texts, QStringList(refusal));
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.manager->savedViews().size(), 2);
    }
}

void TestSavedViewsDlg::newViewIsSaved()
{
    SavedViewsFixture f;
    QString error;
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), QStringLiteral("Poços;Mapas"));
    QVERIFY(f.manager->setProject(f.project.get(), error));
    DisplayOrgPage *page = f.addPage();
    SavedViewsDlg dialog(page, f.manager.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Criar nova visão salva"));
    QCOMPARE(dialog.okBtn->text(), QStringLiteral("Salvar"));
    QVERIFY(!dialog.creationDateLed->isVisibleTo(&dialog));
    dialog.groupCmb->setCurrentIndex(dialog.groupCmb->findText(QStringLiteral("Poços")));
    dialog.descriptionTed->setPlainText(QStringLiteral("  texto  "));
    dialog.authorLed->setText(QStringLiteral(" ana "));
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const SavedViewsData data = f.manager->savedViews().value(QStringLiteral("Nova visão 01"));
    QCOMPARE(data.group, QStringLiteral("Poços"));
    QCOMPARE(data.description, QStringLiteral("texto"));
    QCOMPARE(data.author, QStringLiteral("ana"));
    QCOMPARE(data.changeAuthor, QStringLiteral("ana"));
    QCOMPARE(data.date, data.changeDate);
    QCOMPARE(page->displayName(), QStringLiteral("Nova visão 01"));
    // The properties mode shows the stored values.
    SavedViewsDlg properties(QStringLiteral("Nova visão 01"), f.manager.get(), true);
    QCOMPARE(properties.windowTitle(), QStringLiteral("Propriedades da visão salva"));
    QCOMPARE(properties.groupCmb->currentText(), QStringLiteral("Poços"));
    QCOMPARE(properties.authorLed->text(), QStringLiteral("ana"));
    QVERIFY(!properties.authorLed->isEnabled());
    QVERIFY(!properties.newDescriptionFrm->isVisibleTo(&properties));
}

void TestSavedViewsDlg::saveWithoutThumbnailWarns()
{
    SavedViewsFixture f;
    QString error;
    QVERIFY(f.manager->setProject(f.project.get(), error));
    // A folder where the picture should go: it cannot be written.
    QVERIFY(QDir().mkpath(f.dir.path() + QStringLiteral("/Thumbnails/state1_1.png")));
    SavedViewsDlg dialog(f.addPage(), f.manager.get());
    ModalAnswerer answerer;
    dialog.show();
    dialog.okBtn->click();
    QCOMPARE(answerer.titles, QStringList(QStringLiteral("Aviso")));
    QVERIFY(answerer.texts.value(0).startsWith(QStringLiteral("Erro salvando miniatura do estado salvo (")));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(f.manager->savedViews().value(QStringLiteral("Nova visão 01")).imageFile.isEmpty());
}

void TestSavedViewsDlg::groupList()
{
    SavedViewsFixture f;
    QString error;
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), QStringLiteral("b;C;a"));
    QVERIFY(f.manager->setProject(f.project.get(), error));
    SavedViewsDlg dialog(f.addPage(), f.manager.get());
    QStringList items;
    for (int i = 0; i < dialog.groupCmb->count(); ++i)
        items.append(dialog.groupCmb->itemText(i));
    QCOMPARE(items, QStringList({"-- Nenhum grupo selecionado --", "C", "a", "b"}));
    QCOMPARE(dialog.selectedGroup(), QString());
    dialog.fillGroupCombo(QStringLiteral("a"));
    QCOMPARE(dialog.selectedGroup(), QStringLiteral("a"));
    // Removing the chosen group in the groups dialog falls back to none.
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *opened) {
        auto *groups = qobject_cast<SavedViewsGroupDlg *>(opened);
        QVERIFY(groups);
        QListWidget *list = groups->listWidget;
        list->setCurrentItem(list->findItems(QStringLiteral("a"), Qt::MatchExactly).value(0));
        groups->removeGroupBtn->click();
        groups->okBtn->click();
    };
    dialog.groupEditBtn->click();
    QCOMPARE(f.manager->groupList(), QStringList({"b", "C"}));
    QCOMPARE(dialog.groupCmb->currentIndex(), 0);
}

void TestSavedViewsDlg::groupRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    const QString empty = QStringLiteral("É preciso inserir algum nome para adicionar o grupo");
    const QString taken =
        QStringLiteral("Não foi possível adicionar um novo grupo, pois já existe um grupo com o mesmo nome inserido");
    QTest::newRow("empty") << "" << empty;
    QTest::newRow("blanks") << "   " << empty;
    QTest::newRow("semicolon") << "A;B" << QStringLiteral("O nome do grupo não pode conter ';'");
    QTest::newRow("existing") << "G" << taken;
    QTest::newRow("added in this run") << "Novo" << taken;
    QTest::newRow("other letter case") << "g" << QString();
    QTest::newRow("removed in this run") << "H" << QString();
}

void TestSavedViewsDlg::groupRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    SavedViewsFixture f;
    QString error;
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), QStringLiteral("G;H"));
    QVERIFY(f.manager->setProject(f.project.get(), error));
    SavedViewsGroupDlg dialog(f.manager.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editar grupos de visões"));
    ModalAnswerer answerer;
    QString typed = QStringLiteral("Novo");
    answerer.dialogHandler = [&typed](QDialog *opened) {
        auto *input = qobject_cast<QInputDialog *>(opened);
        QVERIFY(input);
        input->setTextValue(typed);
        input->accept();
    };
    dialog.addGroupBtn->click();
    dialog.listWidget->setCurrentItem(dialog.listWidget->findItems(QStringLiteral("H"), Qt::MatchExactly).value(0));
    dialog.removeGroupBtn->click();
    const int rows = dialog.listWidget->count();
    typed = name;
    dialog.addGroupBtn->click();
    if (refusal.isEmpty()) {
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('|')));
        QCOMPARE(dialog.listWidget->count(), rows + 1);
        QVERIFY(dialog.addedGroups().contains(name));
    } else {
        QCOMPARE(answerer.titles, QStringList(QStringLiteral("Erro")));
        QCOMPARE(answerer.texts, QStringList(refusal));
        QCOMPARE(dialog.listWidget->count(), rows);
    }
    // Nothing reaches the manager before OK.
    QCOMPARE(f.manager->groupList(), QStringList({"G", "H"}));
}

// Removed and added back in one run: removed, then appended, so it moves to the end.
void TestSavedViewsDlg::groupRemovedAndAddedBack()
{
    SavedViewsFixture f;
    QString error;
    f.root()->addObjectAttribute(QStringLiteral("SavedViewsGroupList"), QStringLiteral("G;H"));
    QVERIFY(f.manager->setProject(f.project.get(), error));
    SavedViewsGroupDlg dialog(f.manager.get());
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *opened) {
        auto *input = qobject_cast<QInputDialog *>(opened);
        QVERIFY(input);
        input->setTextValue(QStringLiteral("G"));
        input->accept();
    };
    dialog.listWidget->setCurrentItem(dialog.listWidget->findItems(QStringLiteral("G"), Qt::MatchExactly).value(0));
    dialog.removeGroupBtn->click();
    dialog.addGroupBtn->click();
    QStringList order;
    connect(f.manager.get(), &SavedViewsManager::savedGroupRemoved, this,
            [&order](const QString &name) { order.append(QStringLiteral("-") + name); });
    connect(f.manager.get(), &SavedViewsManager::savedGroupAdded, this,
            [&order](const QString &name) { order.append(QStringLiteral("+") + name); });
    dialog.okBtn->click();
    QCOMPARE(order, QStringList({"-G", "+G"}));
    QCOMPARE(f.root()->objectAttribute(QStringLiteral("SavedViewsGroupList")).toString(), QStringLiteral("H;G"));
}

QTEST_MAIN(TestSavedViewsDlg)
#include "tst_savedViewsDlg.moc"
