// The image viewer: zoom steps within their bounds, "1:1" to the scroll area, its own size, the
// display name and tip of the path, and the placeholder until a readable picture is chosen.
#include "displayViewerImageWidget.h"
#include "windowStateWarnings.h"
#include "modalAnswerer.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A new image needs the fill, as QImage leaves its pixels uninitialised; the size is what the
// tests compare, the colour plays no part.
QSharedPointer<QImage> tstPicture(int w, int h)
{
    auto image = QSharedPointer<QImage>::create(w, h, QImage::Format_RGB32);
    image->fill(Qt::darkCyan);
    return image;
}
} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of its
// _data partner. Each test builds its own viewer and never shows it, so sizes come from the
// pictures or are set by hand. The constructor's last argument picks between the scroll area
// (false) and fill mode (true).
class TstDisplayViewerImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void zoomBounds_data();
    void zoomBounds();
    void fitToTheScrollArea();
    void ownSizeAfterZoom();
    void names_data();
    void names();
    void placeholderUntilAPicture_data();
    void placeholderUntilAPicture();
    void fitIsOffInFillMode();
    void toolBarKeptInTheWindowState();

private:
    // One folder for the whole run: each row of the placeholder test writes its two files again
    // under the same names, and the folder goes with the test object.
    QTemporaryDir m_dir;
};

void TstDisplayViewerImageWidget::zoomBounds_data()
{
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("lastChanged");
    // The rows stand on both sides of each bound: from 1.0 the 20th step in still changes the
    // factor and the 21st does not; going out, the 19th is the last that does.
    QTest::newRow("20 in") << true << 20 << true;
    QTest::newRow("21 in") << true << 21 << false;
    QTest::newRow("19 out") << false << 19 << true;
    QTest::newRow("20 out") << false << 20 << false;
}

void TstDisplayViewerImageWidget::zoomBounds()
{
    QFETCH(bool, in);
    QFETCH(int, steps);
    QFETCH(bool, lastChanged);
    DisplayViewerImageWidget viewer(tstPicture(200, 100), QStringLiteral("/mapas/area.png"), false);
    double before = 1.0;
    for (int i = 0; i < steps; ++i) {
        // Overwritten on each pass, so after the loop it holds the factor just before the last
        // step, the only step the row judges.
        before = viewer.zoomFactor();
        (in ? viewer.zoomInAction() : viewer.zoomOutAction())->trigger();
    }
    QCOMPARE(viewer.zoomFactor() != before, lastChanged);
    const QSize shown = viewer.label()->pixmap().size();
    // Width and height are each cut to whole pixels from the original 200 by 100, so repeated
    // steps add up no rounding loss.
    QCOMPARE(shown, QSize(int(200 * viewer.zoomFactor()), int(100 * viewer.zoomFactor())));
}

void TstDisplayViewerImageWidget::fitToTheScrollArea()
{
    DisplayViewerImageWidget viewer(tstPicture(300, 300), QStringLiteral("a.png"), false);
    viewer.scrollArea()->resize(1000, 500);
    // Moves the factor off 1.0 first, so that the check below shows the fit resetting it.
    viewer.zoomInAction()->trigger();
    viewer.fitAction()->trigger();
    QCOMPARE(viewer.zoomFactor(), 1.0);
    // 99 % of the area on each side: 1000 gives 990 and 500 gives 495. The square picture comes
    // out twice as wide as high, so the fit does not keep proportions.
    QCOMPARE(viewer.label()->pixmap().size(), QSize(990, 495));
}

void TstDisplayViewerImageWidget::ownSizeAfterZoom()
{
    DisplayViewerImageWidget viewer(tstPicture(321, 123), QStringLiteral("a.png"), false);
    for (int i = 0; i < 3; ++i)
        viewer.zoomOutAction()->trigger();
    viewer.zoomExtentAction()->trigger();
    QCOMPARE(viewer.zoomFactor(), 1.0);
    // The exact odd size returns after three reductions, which a pixmap enlarged from its reduced
    // copy could miss by a pixel.
    QCOMPARE(viewer.label()->pixmap().size(), QSize(321, 123));
}

void TstDisplayViewerImageWidget::names_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    // The name is cut from the last slash and keeps it; a path without a slash is used whole, and
    // without a picture the path is ignored.
    QTest::newRow("path") << "C:/maps/area.png" << true << "/area.png" << "Visualizador de imagens: /area.png.";
    QTest::newRow("no folder") << "area.png" << true << "area.png" << "Visualizador de imagens: area.png.";
    QTest::newRow("no picture") << "C:/maps/area.png" << false << ""
                                << "Visualizador de imagens: nenhuma imagem carregada.";
}

void TstDisplayViewerImageWidget::names()
{
    QFETCH(QString, path);
    QFETCH(bool, withPicture);
    QFETCH(QString, name);
    QFETCH(QString, tip);
    DisplayViewerImageWidget viewer(withPicture ? tstPicture(10, 10) : QSharedPointer<QImage>(), path, false);
    QCOMPARE(viewer.property("className").toString(), QStringLiteral("DisplayViewerImageWidget"));
    QCOMPARE(viewer.property("solo").toString(), name);
    QCOMPARE(viewer.property("shared").toString(), name);
    QCOMPARE(viewer.property("tip").toString(), tip);
}

void TstDisplayViewerImageWidget::placeholderUntilAPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("description");
    QTest::newRow("no file") << QString() << "Clique para selecionar a imagem a ser mostrada.";
    QTest::newRow("unreadable file")
        << "/nao/existe.png"
        << "Arquivo '/nao/existe.png' não pode ser carregado.\nClique para selecionar a imagem a ser mostrada.";
}

void TstDisplayViewerImageWidget::placeholderUntilAPicture()
{
    QFETCH(QString, path);
    QFETCH(QString, description);
    // This file exists but holds no image, while the path in the "unreadable file" row does not
    // exist at all.
    const QString bad = m_dir.filePath(QStringLiteral("ruim.png"));
    QFile junk(bad);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    const QString good = m_dir.filePath(QStringLiteral("boa.png"));
    QVERIFY(tstPicture(40, 30)->save(good));
    QString next = bad;
    // The lambda holds a reference to next, so assigning next later changes what the following
    // click picks.
    DisplayViewerImageWidget::setFileChooser([&next](QWidget *) { return next; });
    DisplayViewerImageWidget viewer(QSharedPointer<QImage>(), path, false);
    QVERIFY(viewer.placeholder());
    QCOMPARE(viewer.placeholder()->description(), description);
    QVERIFY(!viewer.zoomInAction()->isEnabled());
    QVERIFY(!viewer.fitAction()->isEnabled());
    {
        // Lives only around the click that fails, and holds the titles and texts of the messages
        // raised meanwhile.
        ModalAnswerer answers;
        viewer.placeholder()->click();
        QCOMPARE(answers.titles, QStringList{QStringLiteral("Erro...")});
        QCOMPARE(answers.texts, QStringList{QStringLiteral("Arquivo '%1' não pode ser carregado.").arg(bad)});
    }
    QVERIFY(viewer.placeholder());
    // A failed choice leaves the former path in place, empty or not, and the placeholder stays for
    // another try.
    QCOMPARE(viewer.imageFile(), path);
    next = good;
    viewer.placeholder()->click();
    QVERIFY(!viewer.placeholder());
    QCOMPARE(viewer.imageFile(), good);
    QCOMPARE(viewer.label()->pixmap().size(), QSize(40, 30));
    QVERIFY(viewer.zoomInAction()->isEnabled());
    QVERIFY(viewer.fitAction()->isEnabled());
    QCOMPARE(viewer.property("solo").toString(), QStringLiteral("/boa.png"));
    // The chooser is static and refers to a local of this test, so it is cleared before that local
    // goes.
    DisplayViewerImageWidget::setFileChooser({});
}

void TstDisplayViewerImageWidget::fitIsOffInFillMode()
{
    DisplayViewerImageWidget viewer(tstPicture(50, 40), QStringLiteral("a.png"), true);
    QVERIFY(!viewer.scrollArea());
    QVERIFY(viewer.label()->hasScaledContents());
    QVERIFY(!viewer.fitAction()->isEnabled());
    // Triggering a disabled QAction does nothing, so the factor stays as it was.
    viewer.fitAction()->trigger();
    QCOMPARE(viewer.zoomFactor(), 1.0);
}

// The main window writes its state with the viewer's tool bar shown, without a word on the
// terminal.
void TstDisplayViewerImageWidget::toolBarKeptInTheWindowState()
{
    DisplayViewerImageWidget viewer(tstPicture(20, 10), QStringLiteral("a.png"), false);
    QVERIFY(viewer.toolBar());
    const QStringList warnings = windowStateWarnings(viewer.toolBar());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
}

QTEST_MAIN(TstDisplayViewerImageWidget)
#include "tst_displayViewerImageWidget.moc"
