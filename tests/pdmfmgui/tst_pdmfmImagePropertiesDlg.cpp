// The properties of one image or several: what the form shows, its checks, and the one undo step
// its apply pushes, read back through the manager.
#include "imageFixture.h"
#include "modalAnswerer.h"
#include "pdmGroupIndexRef.h"
#include "pdmfmImagePropertiesDlg.h"
#include "pdmuUndoManager.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TstPdmfmImagePropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneImageShown();
    void severalImagesShown();
    void validation_data();
    void validation();
    void commonUpperLimitTyped();
    void differentDatumsKept();
    void datumChoices_data();
    void datumChoices();
    void offsetNotANumberRefused();
    void wellsListedAndChosenById();
    void missingPictureDisablesTheButtons();
    void dialogShowsTheCheckFailure();

private:
    PdmfmImageProperties stored(const QString &id) const { return m_p->images->imageData(id); }
    std::unique_ptr<PdmfmImagePropertiesWidget> form(const QStringList &ids);
    PdmuUndoStack *stack() const { return PdmuUndoManager::instance()->undoStack(); }

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    PdmSharedWell m_w1, m_w2, m_w3;
    QString m_a, m_b;
};

void TstPdmfmImagePropertiesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmImagePropertiesDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QVERIFY2(m_p->open(&message), qPrintable(message));
    m_w1 = m_p->dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_w2 = m_p->dm->createShared(new PdmWell(QStringLiteral("W2")));
    m_w3 = m_p->dm->createShared(new PdmWell(QStringLiteral("W3")));
    for (const PdmSharedWell &w : {m_w1, m_w2, m_w3})
        m_p->project->addWell(PdmWellHandle(w));
    m_a = tstAddImage(m_p->images.get(), m_p->path(QString()), QStringLiteral("a"), m_w1);
    m_b = tstAddImage(m_p->images.get(), m_p->path(QString()), QStringLiteral("b"), m_w2);
    tstPlaceImage(m_p->images.get(), m_a, 1000, 1100, QStringLiteral("m"), 8);
    tstPlaceImage(m_p->images.get(), m_b, 1000, 1200, QStringLiteral("m"), 4);
    PdmuUndoManager::instance()->clear();
}

void TstPdmfmImagePropertiesDlg::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_w1.reset();
    m_w2.reset();
    m_w3.reset();
    m_p.reset();
}

std::unique_ptr<PdmfmImagePropertiesWidget> TstPdmfmImagePropertiesDlg::form(const QStringList &ids)
{
    QList<PdmSharedGroupIndexRef> refs;
    for (const QString &id : ids)
        refs << m_p->images->imageRef(id);
    return std::make_unique<PdmfmImagePropertiesWidget>(m_p->project, m_p->images.get(), refs);
}

void TstPdmfmImagePropertiesDlg::oneImageShown()
{
    auto f = form({m_a});
    QCOMPARE(f->nameLineEdit->text(), QStringLiteral("a"));
    QVERIFY(!f->nameLineEdit->isReadOnly());
    QCOMPARE(f->upperLimitLine->text(), QStringLiteral("1000"));
    QCOMPARE(f->lowerLimitLine->text(), QStringLiteral("1100"));
    QCOMPARE(f->upperUnitComboBox->currentText(), QStringLiteral("m"));
    QCOMPARE(f->leftLimitLine->text(), QString());
    QCOMPARE(f->wellComboBox->currentText(), QStringLiteral("W1"));
    QCOMPARE(f->datumCombo->currentIndex(), 1);
    QCOMPARE(f->datumCombo->count(), 5);
    QVERIFY(!f->verticalLogCheckBox->isHidden());
    QVERIFY(!f->editImageButton->isHidden());
    QVERIFY(f->offsetLabel->isHidden());
    // Nothing changed: no step.
    f->apply();
    QCOMPARE(stack()->count(), 0);
}

// Several images: name read-only, different values marked, the per-image controls hidden, and
// each image keeps its own marks, cut and log scales.
void TstPdmfmImagePropertiesDlg::severalImagesShown()
{
    m_p->images->setPixelPoint1(m_p->images->imageRef(m_b), 4, 5);
    m_p->images->setCutImagePosition(m_p->images->imageRef(m_b), 1, 6, 0, 0);
    m_p->images->setHorizontalLog(m_p->images->imageRef(m_b), true);
    auto f = form({m_a, m_b});
    QVERIFY(f->nameLineEdit->isReadOnly());
    QCOMPARE(f->nameLineEdit->text(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(f->upperLimitLine->text(), QStringLiteral("1000"));
    QCOMPARE(f->lowerLimitLine->text(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(f->wellComboBox->itemText(0), QStringLiteral("(valores diferentes)"));
    QCOMPARE(f->wellComboBox->currentIndex(), 0);
    for (QWidget *w : std::initializer_list<QWidget *>{f->editImageButton, f->relativeLimitsBtn,
                                                       f->verticalLogCheckBox, f->horizontalLogCheckBox})
        QVERIFY(w->isHidden());
    f->upperLimitLine->setText(QStringLiteral("990"));
    f->apply();
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Alteração das propriedades das imagens."));
    QCOMPARE(stored(m_a).upperLimit, 990.0);
    QCOMPARE(stored(m_b).upperLimit, 990.0);
    QCOMPARE(stored(m_a).lowerLimit, 1100.0);
    QCOMPARE(stored(m_b).lowerLimit, 1200.0);
    QCOMPARE(stored(m_a).imageName, QStringLiteral("a"));
    QCOMPARE(stored(m_b).well, m_w2);
    QCOMPARE(stored(m_b).x1ToPixelImage, 4);
    QCOMPARE(stored(m_b).baseToPixelCutImage, 6);
    QVERIFY(stored(m_b).horizontalLog);
    stack()->undo();
    QCOMPARE(stored(m_a).upperLimit, 1000.0);
    QCOMPARE(stored(m_b).upperLimit, 1000.0);
}

void TstPdmfmImagePropertiesDlg::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    QTest::newRow("valid") << "a" << "1000" << "1100" << "" << "" << "";
    QTest::newRow("own name kept") << "a" << "" << "" << "" << "" << "";
    QTest::newRow("no name") << "  " << "1000" << "1100" << "" << "" << "A imagem não tem um nome definido.\n";
    QTest::newRow("another image's name") << "b" << "1000" << "1100" << "" << ""
                                          << "Já existe uma imagem adicionada ao projeto com o mesmo nome.\n";
    QTest::newRow("lower missing") << "a" << "1000" << "" << "" << "" << "As propriedades verticais estão incompletas.\n";
    QTest::newRow("right missing") << "a" << "" << "" << "3" << "" << "As propriedades horizontais estão incompletas.\n";
    // The beginning of a number, which the fields let through, used to be stored as no limit.
    QTest::newRow("upper only a sign") << "a" << "-" << "1100" << "" << "" << "O valor \"-\" não é um número.\n";
    QTest::newRow("right without its exponent") << "a" << "" << "" << "3" << "1e"
                                                << "O valor \"1e\" não é um número.\n";
    QTest::newRow("lower only a separator") << "a" << "1000" << "," << "" << "" << "O valor \",\" não é um número.\n";
}

void TstPdmfmImagePropertiesDlg::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, message);
    auto f = form({m_a});
    f->nameLineEdit->setText(name);
    f->upperLimitLine->setText(upper);
    f->lowerLimitLine->setText(lower);
    f->leftLimitLine->setText(left);
    f->rightLimitLine->setText(right);
    QString error;
    QCOMPARE(f->validate(error), message.isEmpty());
    QCOMPARE(error, message);
}

void TstPdmfmImagePropertiesDlg::commonUpperLimitTyped()
{
    auto f = form({m_a});
    f->upperLimitLine->setText(QStringLiteral("1010,5"));
    f->lowerLimitLine->clear();
    f->upperLimitLine->clear();
    f->leftLimitLine->setText(QStringLiteral("0"));
    f->rightLimitLine->setText(QStringLiteral("150"));
    f->verticalLogCheckBox->setChecked(true);
    f->apply();
    QCOMPARE(stored(m_a).upperLimit, -999.0);
    QCOMPARE(stored(m_a).lowerLimit, -999.0);
    QCOMPARE(stored(m_a).rightLimit, 150.0);
    QVERIFY(stored(m_a).verticalLog);
}

void TstPdmfmImagePropertiesDlg::differentDatumsKept()
{
    m_p->images->setDatum(m_b, 256, 7, Unit(QStringLiteral("ft")));
    auto f = form({m_a, m_b});
    QCOMPARE(f->datumCombo->count(), 6);
    QCOMPARE(f->datumCombo->currentText(), QStringLiteral("(valores diferentes)"));
    f->rightLimitLine->setText(QStringLiteral("10"));
    f->leftLimitLine->setText(QStringLiteral("0"));
    f->apply();
    QCOMPARE(stored(m_a).datumVertical, 8);
    QCOMPARE(stored(m_b).datumVertical, 256);
    QCOMPARE(stored(m_b).userDatumOffset, 7.0);
    QCOMPARE(stored(m_b).userDatumOffsetUnit.symbol(), QStringLiteral("ft"));
}

void TstPdmfmImagePropertiesDlg::datumChoices_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<bool>("offsetShown");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("storedOffset");
    QTest::newRow("sea level") << "m" << 2 << "" << false << 4 << -999.0;
    QTest::newRow("burial") << "m" << 3 << "" << false << 2 << -999.0;
    QTest::newRow("offset from sea level") << "m" << 4 << "12" << true << 256 << 12.0;
    QTest::newRow("offset left empty") << "m" << 4 << "" << true << 256 << 0.0;
    QTest::newRow("time unit") << "s" << 2 << "" << false << 1 << -999.0;
}

void TstPdmfmImagePropertiesDlg::datumChoices()
{
    QFETCH(QString, unit);
    QFETCH(int, index);
    QFETCH(QString, offset);
    QFETCH(bool, offsetShown);
    QFETCH(int, kind);
    QFETCH(double, storedOffset);
    auto f = form({m_a});
    f->upperUnitComboBox->setEditText(unit);
    f->datumCombo->setCurrentIndex(index);
    f->unitChanged();
    QCOMPARE(!f->datumOffset->isHidden(), offsetShown);
    QCOMPARE(!f->datumCombo->isHidden(), unit == QLatin1String("m"));
    f->datumOffset->setText(offset);
    f->apply();
    QCOMPARE(stored(m_a).datumVertical, kind);
    // The offset is written with datum 256 only.
    QCOMPARE(stored(m_a).userDatumOffset, storedOffset);
}

// An offset that is only the beginning of a number is refused; it used to be stored as 0.
void TstPdmfmImagePropertiesDlg::offsetNotANumberRefused()
{
    auto f = form({m_a});
    f->upperUnitComboBox->setEditText(QStringLiteral("m"));
    f->datumCombo->setCurrentIndex(4);
    f->unitChanged();
    QVERIFY(!f->datumOffset->isHidden());
    f->datumOffset->setText(QStringLiteral("-"));
    QString error;
    QVERIFY(!f->validate(error));
    QCOMPARE(error, QStringLiteral("O valor \"-\" não é um número.\n"));
    f->datumOffset->setText(QStringLiteral("-12,5"));
    error.clear();
    QVERIFY2(f->validate(error), qPrintable(error));
}

// Wells W1, W2, W3 list as "Global", W3, W2, W1; a well named "Global" is a well of its own.
void TstPdmfmImagePropertiesDlg::wellsListedAndChosenById()
{
    PdmSharedWell global = m_p->dm->createShared(new PdmWell(QStringLiteral("Global")));
    m_p->project->addWell(PdmWellHandle(global));
    m_p->images->setImageWell(m_a, global);
    auto f = form({m_a});
    QStringList items;
    for (int i = 0; i < f->wellComboBox->count(); ++i)
        items << f->wellComboBox->itemText(i);
    QCOMPARE(items, (QStringList{"Global", "Global", "W3", "W2", "W1"}));
    QCOMPARE(f->wellComboBox->currentIndex(), 1);
    f->lowerLimitLine->setText(QStringLiteral("1111"));
    f->apply();
    QCOMPARE(stored(m_a).well, global);
    auto g = form({m_a});
    g->wellComboBox->setCurrentIndex(0);
    g->apply();
    QVERIFY(!stored(m_a).well);
}

void TstPdmfmImagePropertiesDlg::missingPictureDisablesTheButtons()
{
    QVERIFY(QFile::remove(m_p->images->imageFilePath(m_a)));
    auto f = form({m_a});
    for (QPushButton *button : {f->editImageButton, f->relativeLimitsBtn}) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("Não foi possível localizar a imagem selecionada"));
    }
}

void TstPdmfmImagePropertiesDlg::dialogShowsTheCheckFailure()
{
    PdmfmImagePropertiesDlg dialog(m_p->project, m_p->images.get(), {m_p->images->imageRef(m_a)});
    QVERIFY(dialog.setupPages());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Propriedades"));
    QCOMPARE(dialog.propertiesTab->tabText(0), QStringLiteral("Gerais"));
    dialog.form()->lowerLimitLine->clear();
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.okBtn->click();
    QCOMPARE(answerer.titles, QStringList{"Erro validando dados."});
    QCOMPARE(answerer.texts, QStringList{"As propriedades verticais estão incompletas.\n"});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.form()->lowerLimitLine->setText(QStringLiteral("1150"));
    dialog.okBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(stored(m_a).lowerLimit, 1150.0);
    QCOMPARE(stack()->count(), 1);
    // A removed image has no page.
    m_p->images->removeImage(m_p->images->imageRef(m_b));
    PdmfmImagePropertiesDlg none(m_p->project, m_p->images.get(), {m_p->images->imageRef(m_a), PdmSharedGroupIndexRef()});
    QVERIFY(!none.setupPages());
}

QTEST_MAIN(TstPdmfmImagePropertiesDlg)
#include "tst_pdmfmImagePropertiesDlg.moc"
