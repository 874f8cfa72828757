// Cutting a picture: the options shown, clicks moving the chosen edges, the kept part handed
// over on "Confirmar", and "Cancelar".
#include "modalAnswerer.h"
#include "pdmfmEditImageWdg.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

class TstPdmfmEditImageWdg : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void cut_data();
    void cut();
    void cancel();
    void refused_data();
    void refused();
    void cutAndClear();
};

namespace {

QSharedPointer<QImage> tstPicture()
{
    auto image = QSharedPointer<QImage>::create(60, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x)
            image->setPixel(x, y, qRgb(x * 4, y * 3, 50));
    return image;
}

} // namespace

void TstPdmfmEditImageWdg::options_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("checked");
    QTest::newRow("all") << 15 << QStringList{"cutLeftRdb", "cutRightRdb", "cutTopRdb", "cutBaseRdb"}
                         << "cutLeftRdb";
    // Without the left one the first option shown is chosen, never a hidden one.
    QTest::newRow("top and base") << 12 << QStringList{"cutTopRdb", "cutBaseRdb"} << "cutTopRdb";
    QTest::newRow("left only") << 1 << QStringList{"cutLeftRdb"} << "cutLeftRdb";
}

void TstPdmfmEditImageWdg::options()
{
    QFETCH(int, flags);
    QFETCH(QStringList, shown);
    QFETCH(QString, checked);
    PdmfmEditImageWdg editor;
    editor.setCutOptions(flags);
    editor.setImage(tstPicture(), true);
    QStringList visible;
    for (QRadioButton *b : editor.findChildren<QRadioButton *>())
        if (b->isVisible())
            visible << b->objectName();
    QCOMPARE(visible, shown);
    QCOMPARE(editor.findChild<QRadioButton *>(checked)->isChecked(), true);
    QCOMPARE(editor.cut(), QRect(0, 0, 60, 80));
}

void TstPdmfmEditImageWdg::cut_data()
{
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("left") << "cutLeftRdb" << QPoint(10, 5) << QRect(QPoint(10, 0), QPoint(59, 79));
    QTest::newRow("right") << "cutRightRdb" << QPoint(40, 5) << QRect(QPoint(0, 0), QPoint(40, 79));
    QTest::newRow("top") << "cutTopRdb" << QPoint(3, 20) << QRect(QPoint(0, 20), QPoint(59, 79));
    QTest::newRow("base") << "cutBaseRdb" << QPoint(3, 70) << QRect(QPoint(0, 0), QPoint(59, 70));
    QTest::newRow("outside the picture") << "cutLeftRdb" << QPoint(70, 5) << QRect(0, 0, 60, 80);
}

void TstPdmfmEditImageWdg::cut()
{
    QFETCH(QString, edge);
    QFETCH(QPoint, click);
    QFETCH(QRect, kept);
    PdmfmEditImageWdg editor;
    editor.resize(300, 300);
    const QSharedPointer<QImage> picture = tstPicture();
    editor.setImage(picture, true);
    editor.findChild<QRadioButton *>(edge)->setChecked(true);
    QTest::mouseClick(editor.findChild<QLabel *>(QStringLiteral("cutPicture")), Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(editor.cut(), kept);
    QSignalSpy confirmed(&editor, &PdmfmEditImageWdg::confirmed);
    QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("cutConfirm")), Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
    const auto result = confirmed.first().first().value<QSharedPointer<QImage>>();
    QVERIFY(result);
    QCOMPARE(result->size(), kept.size());
    QCOMPARE(result->pixel(0, 0), picture->pixel(kept.topLeft()));
    QVERIFY(!editor.isVisible());
    // The given picture is not changed.
    QCOMPARE(picture->size(), QSize(60, 80));
}

void TstPdmfmEditImageWdg::cancel()
{
    PdmfmEditImageWdg editor;
    editor.setImage(tstPicture(), true);
    QSignalSpy canceled(&editor, &PdmfmEditImageWdg::canceled);
    QSignalSpy confirmed(&editor, &PdmfmEditImageWdg::confirmed);
    QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("cutCancel")), Qt::LeftButton);
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(confirmed.count(), 0);
}

void TstPdmfmEditImageWdg::refused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QPoint>("firstClick");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("left beyond the right") << "cutRightRdb" << QPoint(30, 5) << "cutLeftRdb" << QPoint(31, 5)
                                           << QRect(QPoint(0, 0), QPoint(30, 79));
    QTest::newRow("right before the left") << "cutLeftRdb" << QPoint(30, 5) << "cutRightRdb" << QPoint(29, 5)
                                           << QRect(QPoint(30, 0), QPoint(59, 79));
    QTest::newRow("top below the base") << "cutBaseRdb" << QPoint(5, 40) << "cutTopRdb" << QPoint(5, 41)
                                        << QRect(QPoint(0, 0), QPoint(59, 40));
    QTest::newRow("base above the top") << "cutTopRdb" << QPoint(5, 40) << "cutBaseRdb" << QPoint(5, 39)
                                        << QRect(QPoint(0, 40), QPoint(59, 79));
}

// An edge that would leave no picture is refused with the message and left where it was.
void TstPdmfmEditImageWdg::refused()
{
    QFETCH(QString, first);
    QFETCH(QPoint, firstClick);
    QFETCH(QString, edge);
    QFETCH(QPoint, click);
    QFETCH(QRect, kept);
    PdmfmEditImageWdg editor;
    editor.resize(300, 300);
    editor.setImage(tstPicture(), true);
    auto *label = editor.findChild<QLabel *>(QStringLiteral("cutPicture"));
    ModalAnswerer answerer;
    editor.findChild<QRadioButton *>(first)->click();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, firstClick);
    QVERIFY(answerer.texts.isEmpty());
    editor.findChild<QRadioButton *>(edge)->click();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Seleção inválida. Parte da imagem deve ser preservada.\n")});
    QCOMPARE(editor.cut(), kept);
}

// "Cortar" reports the kept part in the picture it cut and makes it the working picture;
// "Limpar " reports four zeros only while nothing was cut; the buttons follow.
void TstPdmfmEditImageWdg::cutAndClear()
{
    PdmfmEditImageWdg editor;
    editor.resize(300, 300);
    const QSharedPointer<QImage> picture = tstPicture();
    editor.setImage(picture, true);
    auto *label = editor.findChild<QLabel *>(QStringLiteral("cutPicture"));
    auto *cut = editor.findChild<QPushButton *>(QStringLiteral("cutImage"));
    auto *clear = editor.findChild<QPushButton *>(QStringLiteral("clearButton"));
    QCOMPARE(clear->text(), QStringLiteral("Limpar "));
    QSignalSpy edited(&editor, &PdmfmEditImageWdg::imageEdited);
    QVERIFY(!cut->isEnabled());
    clear->click();
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.takeFirst(), (QList<QVariant>{0, 0, 0, 0}));
    editor.findChild<QRadioButton *>(QStringLiteral("cutTopRdb"))->click();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 20));
    editor.findChild<QRadioButton *>(QStringLiteral("cutLeftRdb"))->click();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    QVERIFY(cut->isEnabled());
    cut->click();
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.takeFirst(), (QList<QVariant>{20, 80, 10, 60}));
    QVERIFY(!cut->isEnabled());
    QCOMPARE(editor.currentImage()->size(), QSize(50, 60));
    QCOMPARE(editor.currentImage()->pixel(0, 0), picture->pixel(10, 20));
    QCOMPARE(editor.cut(), QRect(0, 0, 50, 60));
    QCOMPARE(picture->size(), QSize(60, 80));
    // A second cut is in the coordinates of the cut picture.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    cut->click();
    QCOMPARE(edited.takeFirst(), (QList<QVariant>{0, 60, 5, 50}));
    QCOMPARE(editor.currentImage()->pixel(0, 0), picture->pixel(15, 20));
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(7, 5));
    clear->click();
    QCOMPARE(edited.count(), 0);
    QCOMPARE(editor.cut(), QRect(0, 0, 45, 60));
}

QTEST_MAIN(TstPdmfmEditImageWdg)
#include "tst_pdmfmEditImageWdg.moc"
