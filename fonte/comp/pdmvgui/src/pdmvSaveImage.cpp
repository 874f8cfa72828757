/*
 * Asks for a path, a size in millimetres and a resolution, then renders the host's graphic off
 * screen at that size and writes it to a file. Accepting the dialog runs the save: the size is
 * turned into pixels and checked, the canvas is resized for one redraw into an image buffer, and
 * its size, origin and resolution are put back. The save borrows the live canvas and painter
 * instead of making a second graphic, so each changed state must be restored. The dialog closes
 * only after a successful write.
 */
#include "pdmvSaveImage.h"

#include "callStack.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvScrollCanvas.h"
#include "qtItemViewUtils.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPainterBuffer.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLabel *pdmvSaveImageLabel(const QString &text, const char *name, QWidget *parent)
{
    QLabel *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The canvas widget that the toolkit graphic draws for.
QWidget *pdmvSaveImageCanvas(PdmvGraphic *host)
{
    // The painter's own widget comes first, because that is the one to resize for the redraw. The
    // host's canvas serves when there is no graphic, painter or widget.
    if (host->graphic() && host->graphic()->painter() && host->graphic()->painter()->widget())
        return host->graphic()->painter()->widget();
    return host->canvas();
}

} // namespace

pdmvSaveImage::pdmvSaveImage(PdmvGraphic *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    CALL_STACK_SCOPE("pdmvSaveImage::pdmvSaveImage");
    setObjectName(QStringLiteral("pdmvSaveImage"));
    resize(250, 164);
    setWindowTitle(tr("Salvar Imagem"));
    QVBoxLayout *column = new QVBoxLayout(this);
    QGridLayout *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_local = new QLineEdit(this);
    m_local->setObjectName(QStringLiteral("localLineEdit"));
    m_localBtn = new QToolButton(this);
    m_localBtn->setObjectName(QStringLiteral("localBtn"));
    m_localBtn->setText(QStringLiteral("..."));
    m_width = new QDoubleSpinBox(this);
    m_width->setObjectName(QStringLiteral("widthSpn"));
    // A QDoubleSpinBox stops at 99.99 by default and would clamp a larger screen width set below.
    m_width->setMaximum(1000000);
    m_height = new QDoubleSpinBox(this);
    m_height->setObjectName(QStringLiteral("heightSpn"));
    m_height->setMaximum(1000000);
    m_resolution = new QSpinBox(this);
    m_resolution->setObjectName(QStringLiteral("resolutionSpin"));
    // A resolution of 0 would make an empty image: 1 dpi is the least.
    m_resolution->setRange(1, 16777215);
    // Stays only when there is no painter to ask; otherwise the screen's dpi replaces it below.
    m_resolution->setValue(300);
    grid->addWidget(pdmvSaveImageLabel(tr("Local:"), "label", this), 0, 0);
    grid->addWidget(m_local, 0, 1);
    grid->addWidget(m_localBtn, 0, 2);
    grid->addWidget(pdmvSaveImageLabel(tr("Largura:"), "label_2", this), 2, 0);
    grid->addWidget(m_width, 2, 1);
    grid->addWidget(pdmvSaveImageLabel(tr("mm"), "label_3", this), 2, 2);
    grid->addWidget(pdmvSaveImageLabel(tr("Altura:"), "label_4", this), 3, 0);
    grid->addWidget(m_height, 3, 1);
    grid->addWidget(pdmvSaveImageLabel(tr("mm"), "label_5", this), 3, 2);
    grid->addWidget(pdmvSaveImageLabel(tr("Resolução"), "label_6", this), 4, 0);
    grid->addWidget(m_resolution, 4, 1);
    grid->addWidget(pdmvSaveImageLabel(tr("dpi"), "label_7", this), 4, 2);
    column->addLayout(grid);
    QHBoxLayout *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("okBtn"));
    // The path starts empty, so Ok stays off until textChanged sees some text.
    m_ok->setEnabled(false);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    column->addLayout(buttons);
    setTabOrder(m_local, m_localBtn);
    setTabOrder(m_localBtn, m_width);
    setTabOrder(m_width, m_height);
    setTabOrder(m_height, m_resolution);
    setTabOrder(m_resolution, m_ok);
    setTabOrder(m_ok, m_cancel);

    // Starts from the screen's size and dpi, so that unchanged values give an image of about the
    // size seen on screen.
    SgPainter *painter = m_host && m_host->graphic() ? m_host->graphic()->painter() : nullptr;
    if (painter) {
        int w = 0, h = 0;
        painter->deviceSize(&w, &h);
        m_width->setValue(painter->pixelsToMmX(w));
        m_height->setValue(painter->pixelsToMmY(h));
        m_resolution->setValue(painter->dpiX());
    }
    connect(m_ok, &QPushButton::clicked, this, &pdmvSaveImage::accept);
    connect(m_cancel, &QPushButton::clicked, this, &pdmvSaveImage::reject);
    connect(m_local, &QLineEdit::textChanged, this, &pdmvSaveImage::textChanged);
    connect(m_localBtn, &QToolButton::clicked, this, &pdmvSaveImage::on_localBtn_clicked);
}

pdmvSaveImage::~pdmvSaveImage()
{
    CALL_STACK_SCOPE("pdmvSaveImage::~pdmvSaveImage");
}

void pdmvSaveImage::textChanged(const QString &text)
{
    CALL_STACK_SCOPE("pdmvSaveImage::textChanged");
    m_ok->setEnabled(!text.isEmpty());
}

void pdmvSaveImage::on_localBtn_clicked()
{
    CALL_STACK_SCOPE("pdmvSaveImage::on_localBtn_clicked");
    // The program's one image filter, as every image dialog shows it; no all-images entry here.
    const QString name = QFileDialog::getSaveFileName(this, tr("Salvar Arquivo"), QString(),
                                                      imageFileFilter(false, true), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // Setting the text fires textChanged, which updates Ok. A cancelled file dialog returns an
    // empty name, which clears the field and disables Ok.
    m_local->setText(QDir::toNativeSeparators(name));
}

// An inch is 25.4 mm, so 100 mm at 300 dpi is 1181.1, rounded to 1181. The result stays a double
// so that a huge product can be compared with the limits before any cast to int.
double pdmvSaveImage::pixelsFor(double mm, int dpi)
{
    CALL_STACK_SCOPE("pdmvSaveImage::pixelsFor");
    return std::round(mm * dpi / 25.4);
}

// Writes the two pixel outputs only on success; on failure the message is filled if the caller
// passed one.
bool pdmvSaveImage::checkImageSize(double widthMm, double heightMm, int dpi, int *widthPx, int *heightPx,
                                   QString *message)
{
    CALL_STACK_SCOPE("pdmvSaveImage::checkImageSize");
    const double w = pixelsFor(widthMm, dpi);
    const double h = pixelsFor(heightMm, dpi);
    // Tested after rounding: 0.04 mm at 300 dpi is 0.47, which becomes 0 pixels and is refused.
    if (dpi < 1 || !std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1) {
        if (message)
            *message = tr("Tamanho ou resolução inválidos para a imagem.");
        return false;
    }
    // Two sides within the limit can still make too large an area, hence the test on the product,
    // which is taken in double and cannot overflow an integer.
    if (w > kMaxSidePixels || h > kMaxSidePixels || w * h > double(kMaxPixels)) {
        if (message)
            *message = tr("A imagem de %1 x %2 pixels é grande demais: o máximo é %3 pixels por lado e %4 "
                          "milhões de pixels no total.")
                           .arg(w, 0, 'f', 0)
                           .arg(h, 0, 'f', 0)
                           .arg(kMaxSidePixels)
                           .arg(kMaxPixels / 1000000);
        return false;
    }
    *widthPx = int(w);
    *heightPx = int(h);
    return true;
}

// Returns true only when the painter reports the file as written.
bool pdmvSaveImage::saveTo(const QString &path, double widthMm, double heightMm, int dpi, QString *message)
{
    CALL_STACK_SCOPE("pdmvSaveImage::saveTo");
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    QWidget *canvas = m_host ? pdmvSaveImageCanvas(m_host) : nullptr;
    if (!graphic || !canvas) {
        if (message)
            *message = tr("Falha ao salvar a Imagem.");
        return false;
    }
    int widthPx = 0, heightPx = 0;
    // Checked before the painter or canvas is touched, so a refusal has nothing to restore.
    if (!checkImageSize(widthMm, heightMm, dpi, &widthPx, &heightPx, message))
        return false;
    SgPainter *painter = graphic->painter();
    // A resolution the screen display was given (a setting) comes back with it.
    const int screenDpiX = painter->resolutionOverrideX();
    const int screenDpiY = painter->resolutionOverrideY();
    // From here on the painter holds the file's dpi. A return added before the restores below
    // would leave the screen display with it.
    painter->setResolution(dpi, dpi);
    painter->beginImage(widthPx, heightPx);
    SgPainterBuffer *buffer = painter->activeBuffer();
    bool written = false;
    // A QImage that could not be allocated is null, so a failed buffer goes to the else branch.
    if (buffer && buffer->image() && !buffer->image()->isNull()) {
        const QSize oldSize = canvas->size();
        bool fromTop = false;
        // The same fromTop goes to both setOrigin calls, so the origin returns in the convention
        // it was read in.
        const int oldY = graphic->originY(fromTop);
        const int oldX = graphic->originX();
        const double dpr = painter->devicePixelRatio();
        // Nothing reaches the screen meanwhile: no paint of the widget at the saved size.
        const bool updates = canvas->updatesEnabled();
        canvas->setUpdatesEnabled(false);
        // Widget sizes are in logical pixels: 1181 image pixels at a ratio of 2 give 591. The
        // lower bound keeps a tiny image from a zero size.
        canvas->resize(qMax(1, qRound(widthPx / dpr)), qMax(1, qRound(heightPx / dpr)));
        graphic->setOrigin(0, 0, fromTop);
        graphic->resize();
        graphic->redraw();
        // The widget gets its size back before the buffer is released, so that the screen
        // image is never made at the saved size.
        graphic->setOrigin(oldX, oldY, fromTop);
        canvas->resize(oldSize);
        // Puts back the earlier flag, not plain true, so a canvas that had updates off keeps them
        // off.
        canvas->setUpdatesEnabled(updates);
        written = painter->saveImage(path.toStdString());
        painter->setResolution(screenDpiX, screenDpiY);
    } else {
        // beginImage has already run, so saveImage is called here too; its result is ignored and
        // written stays false.
        painter->saveImage(std::string());
        painter->setResolution(screenDpiX, screenDpiY);
    }
    // Needed after failure as well as success, since the resolution was changed either way. The
    // host is not null here, because a graphic was found through it.
    m_host->relayout();
    if (!written && message)
        *message = tr("Falha ao salvar a Imagem.");
    return written;
}

void pdmvSaveImage::accept()
{
    CALL_STACK_SCOPE("pdmvSaveImage::accept");
    // Override cursors stack, so this needs exactly one restore, done before the warning box to
    // show it with the normal pointer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit beginSaveImage();
    const QString path = QDir::fromNativeSeparators(m_local->text());
    QString message;
    const bool written = saveTo(path, m_width->value(), m_height->value(), m_resolution->value(), &message);
    // Sent after a failed save too, so listeners see each begin matched by an end.
    emit endSaveImage();
    QApplication::restoreOverrideCursor();
    if (written) {
        QDialog::accept();
        return;
    }
    // The dialog stays open with its values, so the user can change the path or size and try
    // again.
    QMessageBox::warning(this, tr("Erro"), message, QMessageBox::Ok, QMessageBox::NoButton);
}
