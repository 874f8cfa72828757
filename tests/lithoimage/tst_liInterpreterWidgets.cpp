// The settings dialog (border and minima, values back), the legend viewer's zoom steps, and in
// the interpreter the settings re-segmenting the legend and the track cut replacing the track.
#include "liInputConfig.h"
#include "liInputDlg.h"
#include "liInputLegend.h"
#include "liLegendItem.h"
#include "liTestPictures.h"
#include "lithologyManagerBase.h"
#include "lithologyPromptRecorder.h"
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmfmEditImageWdg.h"
#include "imageFixture.h"
#include "pdmfmImageManager.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The interpreter over an empty catalogue whose image chooser always gives one picture.
struct TstInterpreter
{
    explicit TstInterpreter(const QString &picture)
    {
        chooser.chosenPath = picture;
        dialog.show();
    }

    TstImageDialogs chooser;

    LithologyPromptRecorder prompts;
    PdmDataManager dm;
    PdmfmImageManager images;
    LithologyManagerBase catalogue;
    LiInputDlg dialog{&dm, &images, &catalogue, dm.semanticManager()};
};

} // namespace

class TstLiInterpreterWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void borderRaisesTheMinima();
    void configValues();
    void legendZoom_data();
    void legendZoom();
    void settingsSegmentAgain();
    void cutTrack();
};

void TstLiInterpreterWidgets::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstLiInterpreterWidgets::borderRaisesTheMinima()
{
    LiInputConfig config(0.0, false, true, true, 2, 24, 30, nullptr);
    auto *border = config.findChild<QSpinBox *>(QStringLiteral("editSearchBorder"));
    auto *width = config.findChild<QSpinBox *>(QStringLiteral("editMinSearchWidth"));
    auto *height = config.findChild<QSpinBox *>(QStringLiteral("editMinSearchHeight"));
    QCOMPARE(width->minimum(), 5);
    width->setValue(12);
    border->setValue(10);
    QCOMPARE(width->minimum(), 21);
    QCOMPARE(width->value(), 21);
    QCOMPARE(height->value(), 30);
    border->setValue(2);
    QCOMPARE(width->minimum(), 5);
    QCOMPARE(width->value(), 21);
    QCOMPARE(height->value(), 30);
}

void TstLiInterpreterWidgets::configValues()
{
    LiInputConfig config(0.0, false, true, true, 3, 25, 26, nullptr);
    config.setValues(0.4, true, false, true);
    QCOMPARE(config.threshold(), 0.4);
    QVERIFY(config.laplaceFilter());
    QVERIFY(!config.showLegend());
    QVERIFY(config.showBinaryImage());
    QCOMPARE(config.searchBorder(), 3);
    QCOMPARE(config.minimumWidth(), 25);
    QCOMPARE(config.minimumHeight(), 26);
    QCOMPARE(config.windowTitle(), QStringLiteral("Conversão"));
}

void TstLiInterpreterWidgets::legendZoom_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("scale");
    QTest::newRow("in") << "zoomIn" << 1.8;
    QTest::newRow("out") << "zoomOut" << 0.2;
}

void TstLiInterpreterWidgets::legendZoom()
{
    QFETCH(QString, button);
    QFETCH(double, scale);
    LiInputLegend viewer(QStringLiteral("legenda.png"), QStringLiteral("/tmp/legenda.png"),
                         liTestLegend(100, 50, {{QRect(10, 10, 30, 30), 0xFFFF0000u}}));
    auto *b = viewer.findChild<QPushButton *>(button);
    for (int i = 0; i < 3; ++i)
        b->click();
    QVERIFY(b->isEnabled());
    b->click();
    QVERIFY(!b->isEnabled());
    QVERIFY(std::fabs(viewer.scale() - scale) < 1e-9);
    QCOMPARE(viewer.findChild<QLabel *>(QStringLiteral("_legendName"))->toolTip(), QStringLiteral("/tmp/legenda.png"));
}

void TstLiInterpreterWidgets::settingsSegmentAgain()
{
    QTemporaryDir dir;
    const QString legendPath = dir.filePath(QStringLiteral("legenda.png"));
    // Two blocks: 30 x 30 and 50 x 50.
    liTestLegend(200, 100, {{QRect(10, 10, 30, 30), 0xFFFF0000u}, {QRect(100, 10, 50, 50), 0xFF00FF00u}})
        ->save(legendPath);
    TstInterpreter interpreter(legendPath);
    LiInputDlg &dialog = interpreter.dialog;
    auto *config = dialog.findChild<QPushButton *>(QStringLiteral("configBtn"));
    QVERIFY(!config->isEnabled());
    dialog.findChild<QPushButton *>(QStringLiteral("selectLegend"))->click();
    QCOMPARE(dialog.legend().size(), 2);
    QVERIFY(config->isEnabled());
    ModalAnswerer answerer;
    answerer.dialogHandler = [](QDialog *d) {
        d->findChild<QSpinBox *>(QStringLiteral("editMinSearchWidth"))->setValue(40);
        d->findChild<QSpinBox *>(QStringLiteral("editMinSearchHeight"))->setValue(40);
        d->accept();
    };
    config->click();
    QCOMPARE(dialog.legend().size(), 1);
    QCOMPARE(dialog.legend().first()->rect.width(), 46);
}

void TstLiInterpreterWidgets::cutTrack()
{
    QTemporaryDir dir;
    const QString trackPath = dir.filePath(QStringLiteral("perfil.png"));
    liTestTrack(40, {{10, 0xFFFF0000u}, {1, 0xFF000000u}, {20, 0xFF00FF00u}})->save(trackPath);
    TstInterpreter interpreter(trackPath);
    LiInputDlg &dialog = interpreter.dialog;
    dialog.findChild<QPushButton *>(QStringLiteral("selectTrack"))->click();
    auto *edit = dialog.findChild<QPushButton *>(QStringLiteral("editTrack"));
    QVERIFY(edit->isEnabled());
    auto *editor = dialog.findChild<PdmfmEditImageWdg *>(QStringLiteral("editTrackArea"));
    edit->click();
    QVERIFY(editor->isVisible());
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("trackScrollArea"))->isVisible());
    editor->findChild<QRadioButton *>(QStringLiteral("cutTopRdb"))->setChecked(true);
    QTest::mouseClick(editor->findChild<QLabel *>(QStringLiteral("cutPicture")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 11));
    editor->findChild<QPushButton *>(QStringLiteral("cutConfirm"))->click();
    QVERIFY(!editor->isVisible());
    QVERIFY(!edit->isChecked());
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("trackScrollArea"))->isVisible());
    // The track is now the green part only: 20 rows.
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("trackImgArea"));
    QCOMPARE(label->pixmap().height(), 20);
}

QTEST_MAIN(TstLiInterpreterWidgets)
#include "tst_liInterpreterWidgets.moc"
