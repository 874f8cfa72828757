// "Seleção de poço": the wells the tree offers, the refusal of an empty choice, and the well a
// chosen row yields (none for the folder).
#include "modalAnswerer.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "wellSelectionDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

class TstWellSelectionDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offersWellsOnly();
    void okWithoutSelection();
    void chosenRow_data();
    void chosenRow();
    void cancelCloses();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstWellSelectionDlg::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstWellSelectionDlg::init()
{
    m_f = buildProjectTreeFixture(false);
}

void TstWellSelectionDlg::cleanup()
{
    m_f.reset();
}

void TstWellSelectionDlg::offersWellsOnly()
{
    WellSelectionDlg dialog(m_f->project.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Seleção de poço"));
    QAbstractItemModel *model = dialog.wellTree->model();
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex wells = model->index(0, 0);
    QCOMPARE(wells.data().toString(), QStringLiteral("Poços"));
    QStringList names;
    for (int row = 0; row < model->rowCount(wells); ++row) {
        const QModelIndex well = model->index(row, 0, wells);
        names << well.data().toString();
        QCOMPARE(model->rowCount(well), 0);
    }
    QCOMPARE(names, (QStringList{QStringLiteral("W1"), QStringLiteral("W2")}));
}

void TstWellSelectionDlg::okWithoutSelection()
{
    WellSelectionDlg dialog(m_f->project.get());
    dialog.show();
    ModalAnswerer answerer;
    dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro!")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Nenhum poço foi selecionado.")});
    QVERIFY(dialog.isVisible());
}

void TstWellSelectionDlg::chosenRow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("well");
    QTest::newRow("a well") << "Poços/W2" << "W2";
    QTest::newRow("the folder yields no well") << "Poços" << "";
}

void TstWellSelectionDlg::chosenRow()
{
    QFETCH(QString, path);
    QFETCH(QString, well);
    WellSelectionDlg dialog(m_f->project.get());
    dialog.show();
    const QModelIndex index = projectTreeFixturePath(dialog.wellTree->model(), path);
    QVERIFY(index.isValid());
    dialog.wellTree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    ModalAnswerer answerer;
    dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const PdmSharedWell chosen = dialog.selectedWell();
    QCOMPARE(chosen ? chosen->name() : QString(), well);
    // Run again, the selection is still there.
    QCOMPARE(dialog.wellTree->selectionModel()->selectedIndexes().size(), 1);
}

void TstWellSelectionDlg::cancelCloses()
{
    WellSelectionDlg dialog(m_f->project.get());
    dialog.show();
    dialog.buttonBox->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TstWellSelectionDlg)
#include "tst_wellSelectionDlg.moc"
