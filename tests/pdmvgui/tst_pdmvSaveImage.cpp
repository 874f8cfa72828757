// The save-image dialog over the synthetic well's display: the Ok button, the size in pixels of
// a save in millimetres and dpi, the picture against the screen's, the ".bmp" default, a target
// that cannot be written, sizes refused before anything is allocated, and the screen display put
// back every time.
#include "modalAnswerer.h"
#include "pdmvRenderWell.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvSaveImage.h"
#include "qtItemViewUtils.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QToolButton>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include "settingsSandbox.h"

namespace {

// The peak resident memory of the process so far, in kB.
long tstPeakKb()
{
    // This file exists on Linux; where it cannot be opened the function gives -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read in one go instead of looping until
    // atEnd().
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmHWM:" is 6 characters long. From "VmHWM:   5432 kB" the cut and the trim leave "5432
        // kB", whose first word gives 5432.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// What the screen shows of a host: the canvas size, the origin and the picture.
struct TstScreen
{
    // Two of these, taken before and after a save, are compared field by field to prove that the
    // display was put back.
    QSize size;
    int originX = 0;
    int originY = 0;
    QImage image;
};

TstScreen tstScreen(PdmvGraphic *host)
{
    TstScreen s;
    s.size = host->canvas()->size();
    // The call needs this variable, but its value is not kept.
    bool fromTop = false;
    s.originY = host->graphic()->originY(fromTop);
    s.originX = host->graphic()->originX();
    // repaint() draws immediately, without waiting for the event loop, so the image copied next
    // shows the present state. One fixed format lets two such images be compared directly.
    host->canvas()->repaint();
    s.image = host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    return s;
}

// The mean difference of two pictures of one size brought to a quarter of it in grey, where
// smoothing and line widths matter little and the layout much (0 to 255).
double tstMeanDifference(const QImage &a, const QImage &b)
{
    // Both pictures are scaled to the quarter of the first, so the loops below stay inside the
    // second as well. 800 x 500 becomes 200 x 125.
    const QSize quarter = a.size() / 4;
    const QImage p = a.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    const QImage q = b.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < p.height(); ++y) {
        // Grey images hold one byte per pixel, but rows may be padded, so the row pointer is
        // fetched anew for each y.
        const uchar *r = p.constScanLine(y);
        const uchar *s = q.constScanLine(y);
        for (int x = 0; x < p.width(); ++x)
            sum += std::abs(int(r[x]) - int(s[x]));
    }
    // The cast makes the product a double, so a large pixel count cannot overflow. Equal pictures
    // give 0, black against white 255.
    return sum / (double(p.width()) * p.height());
}

// Types a save into the dialog; a negative height or resolution leaves the dialog's value.
void tstFill(pdmvSaveImage &dialog, const QString &path, double widthMm, double heightMm = -1, int dpi = -1)
{
    // The fields are found by object name, and a name that is not in the dialog gives a null
    // pointer. Renaming a widget there means changing it here too.
    dialog.findChild<QLineEdit *>(QStringLiteral("localLineEdit"))->setText(path);
    // A spin box clamps what it is given to its range, so sizes out of range cannot be tried this
    // way; refusedBeforeAllocating() calls saveTo() directly.
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("widthSpn"))->setValue(widthMm);
    if (heightMm >= 0)
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("heightSpn"))->setValue(heightMm);
    if (dpi >= 0)
        dialog.findChild<QSpinBox *>(QStringLiteral("resolutionSpin"))->setValue(dpi);
}

// Runs the check on the synthetic well's display, once it is on the screen.
bool tstOnDisplay(const std::function<void(PdmvGraphic *)> &check, QString *error)
{
    PdmvRenderOptions options;
    // The check runs inside pdmvRenderWell(), so it may capture the caller's locals by reference.
    // A QVERIFY in it would return from the check alone, not from the test, which is why the tests
    // copy values out and compare them afterwards.
    options.afterRender = check;
    PdmvRenderResult result;
    return pdmvRenderWell(options, &result, error);
}

} // namespace

class TstPdmvSaveImage : public QObject
{
    Q_OBJECT
    // The file dialogs' settings (Qt's own) stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;


private slots:
    void initTestCase();
    void okNeedsAPath();
    void fileDialogShowsTheSharedFilter();
    void startsFromTheScreen();
    void savesAtTheChosenSize_data();
    void savesAtTheChosenSize();
    void looksLikeTheScreen();
    void unwritableTarget();
    void refusedBeforeAllocating_data();
    void refusedBeforeAllocating();

private:
    // The tests share this folder and use different file names in it. It is deleted with its
    // contents when the test object goes.
    QTemporaryDir m_dir;
};

void TstPdmvSaveImage::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    // An invalid folder would make the later saves fail for a reason that has nothing to do with
    // the dialog.
    QVERIFY(m_dir.isValid());
}

void TstPdmvSaveImage::okNeedsAPath()
{
    // No display is given, as only the state of the widgets is looked at and Ok is not clicked.
    pdmvSaveImage dialog(nullptr, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Salvar Imagem"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okBtn"));
    auto *local = dialog.findChild<QLineEdit *>(QStringLiteral("localLineEdit"));
    QVERIFY(ok && local);
    QVERIFY(!ok->isEnabled());
    // Typed keys and clear() both have to reach the button. QLineEdit emits textEdited for typing
    // alone, so the button must follow changes made by code too.
    QTest::keyClicks(local, QStringLiteral("/tmp/a"));
    QVERIFY(ok->isEnabled());
    local->clear();
    QVERIFY(!ok->isEnabled());
    // No resolution below 1 dpi: it would make an empty image.
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("resolutionSpin"))->minimum(), 1);
}

// "..." opens the save dialog on the program's image filter, the one every image dialog shows
// (without the all-images entry), not on a text of its own.
void TstPdmvSaveImage::fileDialogShowsTheSharedFilter()
{
    pdmvSaveImage dialog(nullptr, nullptr);
    // A file dialog splits the filter text into a list by itself; a second one given the shared
    // text yields the expected list without repeating that split here.
    QFileDialog reference;
    reference.setNameFilter(imageFileFilter(false, true));
    QStringList filters;
    QString caption;
    ModalAnswerer answerer;
    // The handler is set before the click, because the click does not return until the modal
    // dialog closes.
    answerer.dialogHandler = [&](QDialog *shown) {
        // A dialog of another kind is rejected as well but leaves the caption empty, so the test
        // fails instead of hanging.
        if (auto *files = qobject_cast<QFileDialog *>(shown)) {
            filters = files->nameFilters();
            caption = files->windowTitle();
        }
        shown->reject();
    };
    dialog.findChild<QToolButton *>(QStringLiteral("localBtn"))->click();
    QCOMPARE(caption, QStringLiteral("Salvar Arquivo"));
    QCOMPARE(filters, reference.nameFilters());
    // Two empty lists would also be equal, so the list must hold something.
    QVERIFY(!filters.isEmpty());
    // Rejecting the file dialog must leave the path as it was.
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("localLineEdit"))->text().isEmpty());
}

void TstPdmvSaveImage::startsFromTheScreen()
{
    double width = 0, height = 0, expectedW = 0, expectedH = 0;
    int dpi = 0;
    QString error;
    QVERIFY2(tstOnDisplay(
                 [&](PdmvGraphic *host) {
                     // The resolution is set before the dialog is made, since the dialog takes its
                     // starting values from the display.
                     host->graphic()->painter()->setResolution(96, 96);
                     pdmvSaveImage dialog(host, nullptr);
                     width = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("widthSpn"))->value();
                     height = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("heightSpn"))->value();
                     dpi = dialog.findChild<QSpinBox *>(QStringLiteral("resolutionSpin"))->value();
                     // An inch is 25.4 mm, so a canvas 800 pixels wide at 96 dpi would give 211.67
                     // mm.
                     expectedW = host->canvas()->width() * 25.4 / 96;
                     expectedH = host->canvas()->height() * 25.4 / 96;
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(dpi, 96);
    // The spin box rounds to its decimals, so the sizes can match only within a small tolerance.
    QVERIFY(qAbs(width - expectedW) < 0.01);
    QVERIFY(qAbs(height - expectedH) < 0.01);
}

void TstPdmvSaveImage::savesAtTheChosenSize_data()
{
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QSize>("pixels");
    // 100 / 25.4 * 600 is 2362.2 and 150 / 25.4 * 600 is 3543.3, rounded to 2362 x 3543.
    QTest::newRow("100 x 150 mm at 600 dpi") << 100.0 << 150.0 << 600 << "a.png" << "a.png" << QSize(2362, 3543);
    // The name typed and the file expected on disk differ here. 50 mm at 100 dpi is 196.85 pixels,
    // rounded to 197, and 40 mm is 157.48, rounded to 157.
    QTest::newRow("no suffix: bmp") << 50.0 << 40.0 << 100 << "b" << "b.bmp" << QSize(197, 157);
    QTest::newRow("A4 at 300 dpi") << 210.0 << 297.0 << 300 << "c.jpg" << "c.jpg" << QSize(2480, 3508);
}

void TstPdmvSaveImage::savesAtTheChosenSize()
{
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QFETCH(int, dpi);
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QSize, pixels);
    TstScreen before, after;
    // The result starts at -1, which is neither Accepted nor Rejected, so a dialog that never
    // finished shows up.
    int begins = 0, ends = 0, result = -1;
    QString error;
    QVERIFY2(tstOnDisplay(
                 [&](PdmvGraphic *host) {
                     before = tstScreen(host);
                     pdmvSaveImage dialog(host, nullptr);
                     // The spies must be connected before the click, as they count only what is
                     // emitted afterwards.
                     QSignalSpy begin(&dialog, &pdmvSaveImage::beginSaveImage);
                     QSignalSpy end(&dialog, &pdmvSaveImage::endSaveImage);
                     tstFill(dialog, m_dir.filePath(name), widthMm, heightMm, dpi);
                     dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
                     result = dialog.result();
                     begins = begin.count();
                     ends = end.count();
                     // The second picture is taken while the dialog still exists, so the restoring
                     // must be the work of the save and not of the dialog's destructor.
                     after = tstScreen(host);
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(begins, 1);
    QCOMPARE(ends, 1);
    // A missing or unreadable file gives a null image, so this proves both that the file was
    // written under the expected name and that it can be read back.
    const QImage saved(m_dir.filePath(written));
    QVERIFY2(!saved.isNull(), qPrintable(m_dir.filePath(written)));
    // One pixel either way is allowed for rounding from millimetres.
    QVERIFY(qAbs(saved.width() - pixels.width()) <= 1);
    QVERIFY(qAbs(saved.height() - pixels.height()) <= 1);
    QCOMPARE(after.size, before.size);
    QCOMPARE(after.originX, before.originX);
    QCOMPARE(after.originY, before.originY);
    QCOMPARE(after.image, before.image);
}

void TstPdmvSaveImage::looksLikeTheScreen()
{
    // The screen's own size in millimetres at twice its resolution, brought back to the screen's
    // size, is the screen's picture but for smoothing.
    QImage screen;
    bool written = false;
    QString error;
    const QString path = m_dir.filePath(QStringLiteral("twice.png"));
    QVERIFY2(tstOnDisplay(
                 [&](PdmvGraphic *host) {
                     host->graphic()->painter()->setResolution(96, 96);
                     // The layout is redone for the new resolution before the screen is copied, so
                     // both pictures start from the same state.
                     host->relayout();
                     screen = tstScreen(host).image;
                     pdmvSaveImage dialog(host, nullptr);
                     const double w = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("widthSpn"))->value();
                     const double h = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("heightSpn"))->value();
                     QString message;
                     // 192 is twice 96, so the same millimetres must give exactly twice the pixels
                     // on each side, which is checked below.
                     written = dialog.saveTo(path, w, h, 192, &message);
                 },
                 &error),
             qPrintable(error));
    QVERIFY(written);
    const QImage saved(path);
    QCOMPARE(saved.size(), screen.size() * 2);
    const QImage reduced = saved.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    QImage blank(screen.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Nearer to the screen than a blank picture or the screen moved by 8 pixels are.
    QImage shifted = blank.copy();
    QPainter onShifted(&shifted);
    // The picture moves right: 8 white columns stay on the left and the last 8 are cut off. The
    // painter has to end before the image is used.
    onShifted.drawImage(8, 0, screen);
    onShifted.end();
    const double toScreen = tstMeanDifference(reduced, screen);
    const double toBlank = tstMeanDifference(blank, screen);
    const double toShifted = tstMeanDifference(shifted, screen);
    // The limit is relative, so it suits a sparse picture as well as a dense one. If the blank one
    // differed by 20, the saved one would have to stay below 12.
    QVERIFY2(toScreen < 0.6 * toBlank && toScreen < 0.6 * toShifted,
             qPrintable(QStringLiteral("%1 vs %2, %3").arg(toScreen).arg(toBlank).arg(toShifted)));
}

void TstPdmvSaveImage::unwritableTarget()
{
    TstScreen before, after;
    int begins = 0, ends = 0;
    bool visible = false;
    QString path;
    double width = 0;
    QString error;
    // The error box is modal, so without an answerer in place before the click the test would wait
    // for a user.
    ModalAnswerer answerer;
    QVERIFY2(tstOnDisplay(
                 [&](PdmvGraphic *host) {
                     before = tstScreen(host);
                     pdmvSaveImage dialog(host, nullptr);
                     QSignalSpy begin(&dialog, &pdmvSaveImage::beginSaveImage);
                     QSignalSpy end(&dialog, &pdmvSaveImage::endSaveImage);
                     // The dialog is shown first; otherwise isVisible() would be false whether or
                     // not the failed save had closed it.
                     dialog.show();
                     tstFill(dialog, m_dir.filePath(QStringLiteral("no/such/folder/x.png")), 30);
                     dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
                     visible = dialog.isVisible();
                     path = dialog.findChild<QLineEdit *>(QStringLiteral("localLineEdit"))->text();
                     width = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("widthSpn"))->value();
                     // A failed save must still emit the end signal once for its begin signal, so
                     // listeners that wait for the pair are not left hanging.
                     begins = begin.count();
                     ends = end.count();
                     after = tstScreen(host);
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Falha ao salvar a Imagem.")});
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro")});
    QVERIFY(visible);
    QCOMPARE(path, m_dir.filePath(QStringLiteral("no/such/folder/x.png")));
    QCOMPARE(width, 30.0);
    QCOMPARE(begins, 1);
    QCOMPARE(ends, 1);
    QCOMPARE(after.size, before.size);
    QCOMPARE(after.originX, before.originX);
    QCOMPARE(after.originY, before.originY);
    QCOMPARE(after.image, before.image);
}

void TstPdmvSaveImage::refusedBeforeAllocating_data()
{
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<int>("dpi");
    // A side would come to about 6.6e11 pixels, far beyond a 32-bit int, so the check must not
    // overflow on the way to refusing it.
    QTest::newRow("1,000,000 mm at 16,777,215 dpi") << 1000000.0 << 1000000.0 << 16777215;
    // 3000 mm gives 35433 pixels, but 10 mm only 118, about 4 million in all, so the long side
    // alone is the reason to refuse.
    QTest::newRow("a side over the cap") << 3000.0 << 10.0 << 300;
    // Each side is 17717 pixels, half the long side of the row above, but together they make about
    // 314 million.
    QTest::newRow("too many pixels in all") << 1500.0 << 1500.0 << 300;
    // The spin box starts at 1 dpi, so only a direct call can pass 0.
    QTest::newRow("0 dpi") << 100.0 << 100.0 << 0;
    QTest::newRow("0 mm") << 0.0 << 100.0 << 300;
}

void TstPdmvSaveImage::refusedBeforeAllocating()
{
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QFETCH(int, dpi);
    TstScreen before, after;
    // These start at values that fail the checks below, so a callback that never ran cannot pass.
    bool written = true;
    QString message;
    long grown = -1;
    const QString path = m_dir.filePath(QStringLiteral("refused.png"));
    QString error;
    QVERIFY2(tstOnDisplay(
                 [&](PdmvGraphic *host) {
                     before = tstScreen(host);
                     // The peak is read after the first screen copy, so the memory of that copy is
                     // not counted as growth.
                     const long peak = tstPeakKb();
                     pdmvSaveImage dialog(host, nullptr);
                     written = dialog.saveTo(path, widthMm, heightMm, dpi, &message);
                     grown = tstPeakKb() - peak;
                     after = tstScreen(host);
                 },
                 &error),
             qPrintable(error));
    QVERIFY(!written);
    QVERIFY(!message.isEmpty());
    QVERIFY(!QFile::exists(path));
    // The limit is 20 MB in kB. At 4 bytes a pixel, 314 million pixels would take more than 1.2
    // GB.
    QVERIFY2(grown >= 0 && grown < 20 * 1024, qPrintable(QString::number(grown)));
    QCOMPARE(after.size, before.size);
    QCOMPARE(after.image, before.image);
}

QTEST_MAIN(TstPdmvSaveImage)
#include "tst_pdmvSaveImage.moc"
