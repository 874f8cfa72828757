/*
 * Holds a picture as four separate byte planes of width times height, either read from a file by
 * load or handed over through adopt. The object owns the planes, and clear frees them.
 * Construction, clear and changed each take a fresh number from one process-wide counter, so a
 * differing serial tells that the content may have changed.
 */
#include "sgImageChannels.h"

#include <callStack.h>

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <new>

namespace {
// Shared by all objects and atomic, so two pictures built in different threads still get different
// serials. Numbering starts at 1 because the increment comes first.
QAtomicInteger<quint64> sgImageSerials(0);
}

SgImageChannels::SgImageChannels() : m_serial(++sgImageSerials)
{
}

SgImageChannels::~SgImageChannels()
{
    CALL_STACK_SCOPE("SgImageChannels::~SgImageChannels");
    clear();
}

void SgImageChannels::clear()
{
    CALL_STACK_SCOPE("SgImageChannels::clear");
    delete[] m_red;
    delete[] m_green;
    delete[] m_blue;
    delete[] m_alpha;
    m_red = m_green = m_blue = m_alpha = nullptr;
    m_width = m_height = 0;
    m_serial = ++sgImageSerials;
}

void SgImageChannels::changed()
{
    CALL_STACK_SCOPE("SgImageChannels::changed");
    m_serial = ++sgImageSerials;
}

// Takes ownership of the four arrays, which must come from new[], even when it refuses them: a
// null plane or a size below 1 frees them all and leaves the picture empty. They must not be the
// planes already held, since clear() frees those first.
void SgImageChannels::adopt(unsigned char *red, unsigned char *green, unsigned char *blue,
                            unsigned char *alpha, int width, int height)
{
    CALL_STACK_SCOPE("SgImageChannels::adopt");
    clear();
    if (!red || !green || !blue || !alpha || width <= 0 || height <= 0) {
        delete[] red;
        delete[] green;
        delete[] blue;
        delete[] alpha;
        return;
    }
    m_red = red;
    m_green = green;
    m_blue = blue;
    m_alpha = alpha;
    m_width = width;
    m_height = height;
}

bool SgImageChannels::load(const std::string &fileName, QString *message)
{
    CALL_STACK_SCOPE("SgImageChannels::load");
    // Clearing first means a failed load leaves an empty picture, not the previous one.
    clear();
    const QString path = QString::fromStdString(fileName);
    auto fail = [&](const QString &why) {
        if (message)
            *message = QCoreApplication::translate("SgImageChannels",
                                                   "Não foi possível ler a imagem \"%1\": %2")
                           .arg(path, why);
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(QCoreApplication::translate("SgImageChannels", "o arquivo não existe."));
    QImageReader reader(path);
    const QSize size = reader.size();
    // Tested before decoding, when the format can tell its size. The product is 64-bit: 70000 x
    // 70000 is 4.9e9, beyond an int.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
        return fail(QCoreApplication::translate("SgImageChannels", "a imagem é grande demais (%1 x %2).")
                        .arg(size.width())
                        .arg(size.height()));
    // Enough for the largest picture accepted, in 32-bit pixels.
    reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return fail(reader.errorString());
    // Repeated on the decoded image, because size() may have been invalid above.
    if (qint64(image.width()) * image.height() > kMaxPixels)
        return fail(QCoreApplication::translate("SgImageChannels", "a imagem é grande demais (%1 x %2).")
                        .arg(image.width())
                        .arg(image.height()));
    // Makes every pixel a QRgb, as the scan line cast below needs.
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return fail(QCoreApplication::translate("SgImageChannels", "memória insuficiente."));
    const int w = image.width(), h = image.height();
    const size_t n = size_t(w) * size_t(h);
    unsigned char *red = new (std::nothrow) unsigned char[n];
    unsigned char *green = new (std::nothrow) unsigned char[n];
    unsigned char *blue = new (std::nothrow) unsigned char[n];
    unsigned char *alpha = new (std::nothrow) unsigned char[n];
    if (!red || !green || !blue || !alpha) {
        delete[] red;
        delete[] green;
        delete[] blue;
        delete[] alpha;
        return fail(QCoreApplication::translate("SgImageChannels", "memória insuficiente."));
    }
    for (int r = 0; r < h; ++r) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - r));
        const size_t o = size_t(r) * size_t(w);
        for (int c = 0; c < w; ++c) {
            red[o + c] = qRed(line[c]);
            green[o + c] = qGreen(line[c]);
            blue[o + c] = qBlue(line[c]);
            alpha[o + c] = qAlpha(line[c]);
        }
    }
    adopt(red, green, blue, alpha, w, h);
    return true;
}
