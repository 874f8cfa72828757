// "Seleção de Imagem": the project's images by well, what choosing one shows, the ticked ids,
// and the checks of its buttons.
#include "imageFixture.h"
#include "modalAnswerer.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImageWidgetDialogs.h"
#include "pdmfmSelectImageDlg.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TstPdmfmSelectImageDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void treeByWell();
    void oneWellsImages();
    void choosingShowsPreviewAndInfo();
    void tickedIds_data();
    void tickedIds();
    void buttonsCheckTheChoice();
    void managerRunsTheDialog();
    void notAPictureRefused();

private:
    std::unique_ptr<PdmfmSelectImageDlg> dialog(const PdmSharedWell &well, bool infoMode,
                                                const QStringList &ticked = QStringList());
    QTreeWidgetItem *item(PdmfmSelectImageDlg *d, const QString &text) const;

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    PdmSharedWell m_w1, m_w2;
    QString m_loose, m_a1, m_b1, m_a2;
};

void TstPdmfmSelectImageDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmSelectImageDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QVERIFY2(m_p->open(&message), qPrintable(message));
    m_w1 = m_p->dm->createShared(new PdmWell(QStringLiteral("Poço A")));
    m_w2 = m_p->dm->createShared(new PdmWell(QStringLiteral("Poço B")));
    m_p->project->addWell(PdmWellHandle(m_w1));
    m_p->project->addWell(PdmWellHandle(m_w2));
    const QString dir = m_p->path(QString());
    m_a1 = tstAddImage(m_p->images.get(), dir, QStringLiteral("a1"), m_w1);
    m_b1 = tstAddImage(m_p->images.get(), dir, QStringLiteral("b1"), m_w2);
    m_loose = tstAddImage(m_p->images.get(), dir, QStringLiteral("logo"), PdmSharedWell());
    m_a2 = tstImportImage(m_p->images.get(), tstWritePicture(dir, QStringLiteral("a2"), 900, 60), m_w1);
    PdmuUndoManager::instance()->clear();
}

void TstPdmfmSelectImageDlg::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_w1.reset();
    m_w2.reset();
    m_p.reset();
}

std::unique_ptr<PdmfmSelectImageDlg> TstPdmfmSelectImageDlg::dialog(const PdmSharedWell &well, bool infoMode,
                                                                    const QStringList &ticked)
{
    auto d = std::make_unique<PdmfmSelectImageDlg>(m_p->project, m_p->dm.get(), m_p->images.get(), well, infoMode,
                                                   nullptr, ticked);
    d->show();
    return d;
}

QTreeWidgetItem *TstPdmfmSelectImageDlg::item(PdmfmSelectImageDlg *d, const QString &text) const
{
    const QList<QTreeWidgetItem *> found = d->treeWidget->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The loose image first, then a node per well in the order of the wells' ids.
void TstPdmfmSelectImageDlg::treeByWell()
{
    auto d = dialog(PdmSharedWell(), false);
    QCOMPARE(d->windowTitle(), QStringLiteral("Seleção de Imagem"));
    QStringList tree;
    for (int i = 0; i < d->treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = d->treeWidget->topLevelItem(i);
        QStringList children;
        for (int c = 0; c < top->childCount(); ++c)
            children << top->child(c)->text(0);
        tree << top->text(0) + (children.isEmpty() ? QString() : QLatin1Char('[') + children.join(',') + QLatin1Char(']'));
    }
    QCOMPARE(tree, (QStringList{"logo", "Poço A[a1,a2]", "Poço B[b1]"}));
    QVERIFY(!d->pathPushButton->isHidden());
    QVERIFY(d->propertiesBtn->isHidden());
    QVERIFY(d->infoPlainTextEdit->isHidden());
}

void TstPdmfmSelectImageDlg::oneWellsImages()
{
    auto d = dialog(m_w1, false);
    QCOMPARE(d->treeWidget->topLevelItemCount(), 2);
    QCOMPARE(d->treeWidget->topLevelItem(0)->text(0), QStringLiteral("a1"));
    QVERIFY(d->pathPushButton->isHidden());
    QVERIFY(!d->propertiesBtn->isHidden());
    QVERIFY(!d->infoPlainTextEdit->isHidden());
}

void TstPdmfmSelectImageDlg::choosingShowsPreviewAndInfo()
{
    m_p->images->setUpperLimit(m_a2, 1000);
    m_p->images->setVerticalUnit(m_a2, Unit(QStringLiteral("m")));
    auto d = dialog(PdmSharedWell(), true);
    d->resize(680, 402);
    QApplication::processEvents();
    d->treeWidget->setCurrentItem(item(d.get(), QStringLiteral("a2")));
    QCOMPARE(d->imageId(), m_a2);
    QCOMPARE(d->imageName(), QStringLiteral("a2"));
    QCOMPARE(d->filePath(), m_p->images->imageFilePath(m_a2));
    QCOMPARE(d->infoPlainTextEdit->toPlainText(),
             QStringLiteral("Limites verticais\nLimite superior: 1000\nLimite inferior: \nUnidade de medida: m\n\n"
                            "Limites horizontais\nLimite esquerdo: \nLimite direito: \nUnidade de medida: \n"));
    // Wider than the preview: scaled to its width.
    const QPixmap shown = d->previewLabel->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.width(), d->scrollArea->viewport()->width());
    // A well node empties the choice.
    d->treeWidget->setCurrentItem(item(d.get(), QStringLiteral("Poço B")));
    QVERIFY(d->filePath().isEmpty() && d->imageId().isEmpty());
    QVERIFY(d->previewLabel->pixmap().isNull());
    QVERIFY(d->infoPlainTextEdit->toPlainText().isEmpty());
}

void TstPdmfmSelectImageDlg::tickedIds_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("tickAlso");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("as given") << QStringList{"1", "3"} << QStringList() << QStringList{"3", "1"};
    QTest::newRow("ticked in the tree") << QStringList() << QStringList{"b1", "a2"} << QStringList{"4", "2"};
    QTest::newRow("an unknown id") << QStringList{"99"} << QStringList() << QStringList();
}

// In tree order: the loose images, then each well's.
void TstPdmfmSelectImageDlg::tickedIds()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, tickAlso);
    QFETCH(QStringList, expected);
    auto d = dialog(PdmSharedWell(), false, ticked);
    for (const QString &name : tickAlso)
        item(d.get(), name)->setCheckState(0, Qt::Checked);
    QCOMPARE(d->checkedImageIds(), expected);
    // A well is no choice: it has no check box.
    QVERIFY(!item(d.get(), QStringLiteral("Poço A"))->data(0, Qt::CheckStateRole).isValid());
}

void TstPdmfmSelectImageDlg::buttonsCheckTheChoice()
{
    auto d = dialog(PdmSharedWell(), true);
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    d->verify();
    d->propertiesBtn->click();
    QCOMPARE(answerer.titles, (QStringList{"Erro", "Erro"}));
    QCOMPARE(answerer.texts, (QStringList{"Nenhuma imagem foi selecionada.\n", "Nenhuma imagem foi selecionada"}));
    QVERIFY(d->isVisible());
    // A double click on an image accepts.
    d->treeWidget->setCurrentItem(item(d.get(), QStringLiteral("logo")));
    d->doubleClicked();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->imageId(), m_loose);
}

// The manager's selection through the widgets: accepted gives the path and id, cancelled the
// empty texts or the list given.
void TstPdmfmSelectImageDlg::managerRunsTheDialog()
{
    PdmfmImageManager::setDialogs(PdmfmImageWidgetDialogs::instance());
    ModalAnswerer answerer(ModalAnswerer::RejectDialogs);
    bool accept = true;
    answerer.dialogHandler = [&](QDialog *dialog) {
        auto *select = qobject_cast<PdmfmSelectImageDlg *>(dialog);
        if (select && accept) {
            select->treeWidget->setCurrentItem(select->treeWidget->findItems(QStringLiteral("b1"), Qt::MatchRecursive).value(0));
            select->treeWidget->findItems(QStringLiteral("a1"), Qt::MatchRecursive).value(0)->setCheckState(0, Qt::Checked);
            dialog->accept();
        } else {
            dialog->reject();
        }
    };
    QString id = QStringLiteral("x");
    QCOMPARE(m_p->images->selectImage(&id, PdmSharedWell(), false, nullptr), m_p->images->imageFilePath(m_b1));
    QCOMPARE(id, m_b1);
    QCOMPARE(m_p->images->selectImages(PdmSharedWell(), false, {m_loose}, nullptr), (QStringList{m_loose, m_a1}));
    accept = false;
    QCOMPARE(m_p->images->selectImage(&id, PdmSharedWell(), false, nullptr), QString());
    QVERIFY(id.isEmpty());
    QCOMPARE(m_p->images->selectImages(PdmSharedWell(), false, {m_loose}, nullptr), QStringList{m_loose});
    PdmfmImageManager::setDialogs(nullptr);
}

// A file that is no picture, chosen from the disk, is refused with a word (it was taken with an
// empty preview); a picture is taken.
void TstPdmfmSelectImageDlg::notAPictureRefused()
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notas.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("isto não é uma imagem\n");
    file.close();
    auto d = dialog(PdmSharedWell(), false);
    ModalAnswerer answerer;
    answerer.dialogHandler = [text](QDialog *shown) {
        if (auto *files = qobject_cast<QFileDialog *>(shown)) {
            modalTypeIntoFileDialog(files, text);
            QMetaObject::invokeMethod(files, "accept");
        }
    };
    d->pathPushButton->click();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro")});
    QVERIFY2(answerer.texts.value(0).startsWith(
                 QString::fromUtf8("O arquivo \"%1\" não é uma imagem que o programa possa ler.").arg(text)),
             qPrintable(answerer.texts.value(0)));
    QVERIFY(d->filePath().isEmpty());
}

QTEST_MAIN(TstPdmfmSelectImageDlg)
#include "tst_pdmfmSelectImageDlg.moc"
