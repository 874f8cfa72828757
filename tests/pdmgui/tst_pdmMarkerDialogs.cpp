// The type and creation dialogs of the catalogues, offscreen with scripted answers: the checks
// of okRequested() and their messages, the blue required labels, the type lists, the settings
// key of "Marcadores automáticos", and the interactive creations as undo steps.
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"

#include "pdmMarkerAddTypeDlg.h"
#include "pdmMarkerCreationDlg.h"
#include "pdmMarkerInteractive.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>

class TstPdmMarkerDialogs : public QObject
{
    Q_OBJECT

private:
    TestSettingsSandbox m_settings;

    // Plays the next modal creation dialog: fills it, presses Ok (answering any warning), then
    // cancels it when it is still open.
    static void playCreation(const QString &name, const QString &type, bool tick, QStringList *warnings)
    {
        QTimer::singleShot(0, [=]() {
            auto *dialog = qobject_cast<PdmMarkerCreationDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->nameLed->setText(name);
            dialog->typeCmb->setEditText(type);
            if (tick != dialog->autoMarkerChk->isChecked() && dialog->autoMarkerChk->isVisible())
                dialog->autoMarkerChk->click();
            ModalAnswerer answerer;
            dialog->okBtn->click();
            *warnings << answerer.texts;
            if (dialog->isVisible())
                dialog->reject();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.holdsStore());
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    void cleanup() { PdmuUndoManager::destroyInstance(); }

    void addTypeChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("warning");
        QTest::newRow("nothing") << "" << false << QString::fromUtf8("Selecione um tipo já existente ou defina um novo.");
        QTest::newRow("blanks") << "   " << false << QString::fromUtf8("Selecione um tipo já existente ou defina um novo.");
        QTest::newRow("separator") << "a:b" << false
                                   << QString::fromUtf8("O caractere \":\" não pode ser usado para definir um tipo.");
        QTest::newRow("new, trimmed") << " New " << true << QString();
        QTest::newRow("known") << "Topo" << true << QString();
    }
    void addTypeChecks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, warning);
        MarkerTestProject p;
        p.marker("A", "Topo", 1.0);
        p.marker("B", "Base", 1.0);
        PdmMarkerAddTypeDlg dialog(p.markers.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Adicionar tipo"));
        QStringList items;
        for (int i = 0; i < dialog.typeCmb->count(); ++i)
            items << dialog.typeCmb->itemText(i);
        QCOMPARE(items, p.markers->allTypes());
        QVERIFY(dialog.typeCmb->currentText().isEmpty());
        QCOMPARE(dialog.label_2->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
        QCOMPARE(dialog.label_4->text(), QString::fromUtf8("Campos obrigatórios"));
        QCOMPARE(dialog.label_4->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
        dialog.show();
        dialog.typeCmb->setEditText(typed);
        ModalAnswerer answerer;
        dialog.okBtn->click();
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(answerer.titles, warning.isEmpty() ? QStringList() : QStringList{"Erro"});
        QCOMPARE(answerer.texts, warning.isEmpty() ? QStringList() : QStringList{warning});
        if (accepted)
            QCOMPARE(dialog.type(), typed.trimmed());
        // Nothing was made by the dialog.
        QVERIFY(!p.markers->allTypes().contains("New"));
    }

    void creationChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("warning");
        QTest::newRow("blank name") << "  " << "Topo" << QString::fromUtf8("O Nome deve ser definido.");
        QTest::newRow("no type") << "N" << "" << QString::fromUtf8("Selecione um tipo já existente ou defina um novo.");
        QTest::newRow("separator") << "N" << "a:b"
                                   << QString::fromUtf8("O caractere \":\" não pode ser usado para definir um tipo.");
        QTest::newRow("name and type taken") << "A" << "Topo"
                                             << QString::fromUtf8("Já existe no projeto um objeto com o mesmo nome e tipo definidos.");
        QTest::newRow("accepted") << " N " << " Novo " << QString();
    }
    void creationChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, warning);
        MarkerTestProject p;
        p.marker("A", "Topo", 1.0);
        PdmMarkerCreationDlg dialog("Criar marcador", p.markers.get(), QString());
        dialog.show();
        dialog.nameLed->setText(name);
        dialog.typeCmb->setEditText(type);
        ModalAnswerer answerer;
        dialog.okBtn->click();
        QCOMPARE(answerer.texts, warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(dialog.isVisible(), !warning.isEmpty());
        if (warning.isEmpty()) {
            QCOMPARE(dialog.name(), QStringLiteral("N"));
            QCOMPARE(dialog.type(), QStringLiteral("Novo"));
        }
    }

    void creationForm()
    {
        MarkerTestProject p;
        for (const char *type : {"b", "A", "a"})
            p.marker(QString("M") + type, type, 1.0);
        QSettings().remove(PdmMarkerCreationDlg::autoMarkerKey());
        PdmMarkerCreationDlg markers("Criar marcador", p.markers.get(), QStringLiteral("Desconhecido"));
        QStringList items;
        for (int i = 0; i < markers.typeCmb->count(); ++i)
            items << markers.typeCmb->itemText(i);
        QCOMPARE(items, (QStringList{"A", "a", "b"}));
        QCOMPARE(markers.typeCmb->currentText(), QStringLiteral("Desconhecido"));
        QCOMPARE(markers.label->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
        QCOMPARE(markers.label_2->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
        QCOMPARE(markers.label_4->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
        QVERIFY(markers.autoMarkerChk->isHidden());
        QVERIFY(!QSettings().contains(PdmMarkerCreationDlg::autoMarkerKey()));
        // The first layer use writes the key at once, off.
        {
            PdmMarkerCreationDlg layers("Criar camada", p.layers(), QString());
            QVERIFY(!layers.autoMarkerChk->isHidden());
            QVERIFY(!layers.autoMarkerChk->isChecked());
            QVERIFY(QSettings().contains(PdmMarkerCreationDlg::autoMarkerKey()));
            QCOMPARE(QSettings().value(PdmMarkerCreationDlg::autoMarkerKey()).toBool(), false);
            // A click then cancel keeps the click.
            layers.autoMarkerChk->click();
            layers.reject();
        }
        PdmMarkerCreationDlg again("Criar camada", p.layers(), QString());
        QVERIFY(again.autoMarkerChk->isChecked());
        QCOMPARE(QSettings().value(PdmMarkerCreationDlg::autoMarkerKey()).toBool(), true);
    }

    // "Criar camada" with the box ticked: the layer and its "_Topo"/"_Base" markers, one step.
    void interactiveLayer_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("markers");
        QTest::newRow("automatic markers") << true << QStringList{"L_Base", "L_Topo", "L_Topo (1)"};
        QTest::newRow("plain") << false << QStringList{"L_Topo"};
    }
    void interactiveLayer()
    {
        QFETCH(bool, tick);
        QFETCH(QStringList, markers);
        MarkerTestProject p;
        p.marker("L_Topo", "Outro", qQNaN());
        QSettings().setValue(PdmMarkerCreationDlg::autoMarkerKey(), !tick);
        QStringList warnings;
        playCreation("L", "Zonas", tick, &warnings);
        QString name = "untouched";
        QString type = "Zonas";
        QVERIFY(PdmMarkerInteractive::createLayerInteractive(p.layers(), &name, &type, nullptr));
        QVERIFY(warnings.isEmpty());
        QCOMPARE(name, QStringLiteral("L"));
        QCOMPARE(QSettings().value(PdmMarkerCreationDlg::autoMarkerKey()).toBool(), tick);
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->command(0)->text(), QString::fromUtf8("- Criação de camada"));
        QStringList names;
        for (const QString &key : p.markers->keys())
            names << p.markers->name(key);
        names.sort();
        QCOMPARE(names, markers);
        const PdmSharedLayer layer = p.layers()->layerByName("L");
        QVERIFY(layer);
        QCOMPARE(bool(layer->topMarker()), tick);
        if (tick) {
            QCOMPARE(layer->topMarker()->name(), QStringLiteral("L_Topo (1)"));
            QCOMPARE(layer->bottomMarker()->types(), QStringList{QString::fromUtf8("Marcadores automáticos")});
        }
        stack->undo();
        QVERIFY(!p.layers()->layerByName("L"));
        QCOMPARE(p.markers->keys().size(), 1);
    }

    void interactiveMarker()
    {
        MarkerTestProject p;
        QStringList warnings;
        // First a refusal (blank name) keeps the dialog; the script then cancels.
        playCreation("  ", "Topo", false, &warnings);
        QString name = "untouched";
        QVERIFY(!PdmMarkerInteractive::createMarkerInteractive(p.markers.get(), &name, nullptr, nullptr));
        QCOMPARE(warnings, QStringList{QString::fromUtf8("O Nome deve ser definido.")});
        QCOMPARE(name, QStringLiteral("untouched"));
        playCreation("M1", "Topo", false, &warnings);
        QVERIFY(PdmMarkerInteractive::createMarkerInteractive(p.markers.get(), &name, nullptr, nullptr));
        QCOMPARE(name, QStringLiteral("M1"));
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->command(0)->text(), QString::fromUtf8("- Criação de um marcador"));
        // Under a parent command the creation is its child and nothing is pushed.
        PdmuUndoCommand parent(QStringLiteral("lote"));
        playCreation("M2", "Topo", false, &warnings);
        QVERIFY(PdmMarkerInteractive::createMarkerInteractive(p.markers.get(), nullptr, nullptr, nullptr, &parent));
        QCOMPARE(parent.childCount(), 1);
        QCOMPARE(stack->count(), 1);
        QVERIFY(p.markers->markerByName("M2"));
        parent.redo();
        parent.undo();
        QVERIFY(!p.markers->markerByName("M2"));
    }
};

QTEST_MAIN(TstPdmMarkerDialogs)
#include "tst_pdmMarkerDialogs.moc"
