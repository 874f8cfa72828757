/*
 * Checks an image against its golden in steps that each can end the call: rewrite the golden when
 * asked, load it, compare sizes, then count differing pixels. The message is written only on
 * failure, so callers must pass a valid pointer and read it after a false result.
 */
#include "goldenImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtGlobal>
#include <cstdlib>

namespace ZornaTest {

bool compareWithGolden(const QImage &image, const QString &goldenPath, QString *message,
                       int channelTolerance, double maxMismatchFraction)
{
  // Both images are brought to ARGB32 because the loop reads their scan lines as QRgb values.
  const QImage actual = image.convertToFormat(QImage::Format_ARGB32);
  if (qEnvironmentVariableIntValue("ZORNA_UPDATE_GOLDENS") == 1) {
    QDir().mkpath(QFileInfo(goldenPath).absolutePath());
    if (!actual.save(goldenPath, "PNG")) {
      *message = QStringLiteral("could not write golden %1").arg(goldenPath);
      return false;
    }
    return true;
  }
  QImage golden;
  if (!golden.load(goldenPath, "PNG")) {
    *message = QStringLiteral("golden %1 missing or unreadable (ZORNA_UPDATE_GOLDENS=1 writes it)").arg(goldenPath);
    return false;
  }
  golden = golden.convertToFormat(QImage::Format_ARGB32);
  const QString base = QFileInfo(goldenPath).completeBaseName();
  // Named from the golden's base name alone, so goldens of the same name in different folders
  // share one output file.
  const QString actualPath = QDir::current().absoluteFilePath(base + QStringLiteral(".actual.png"));
  // The loop indexes the golden with the actual image's dimensions, so unequal sizes must stop
  // here.
  if (golden.size() != actual.size()) {
    actual.save(actualPath, "PNG");
    *message = QStringLiteral("size %1x%2 differs from the golden's %3x%4; actual written to %5")
                   .arg(actual.width()).arg(actual.height()).arg(golden.width()).arg(golden.height()).arg(actualPath);
    return false;
  }
  QImage diff(actual.size(), QImage::Format_ARGB32);
  diff.fill(Qt::white);
  qint64 mismatches = 0;
  int worst = 0;
  for (int y = 0; y < actual.height(); ++y) {
    const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
    const QRgb *g = reinterpret_cast<const QRgb *>(golden.constScanLine(y));
    QRgb *d = reinterpret_cast<QRgb *>(diff.scanLine(y));
    for (int x = 0; x < actual.width(); ++x) {
      const int dr = std::abs(qRed(a[x]) - qRed(g[x]));
      const int dg = std::abs(qGreen(a[x]) - qGreen(g[x]));
      const int db = std::abs(qBlue(a[x]) - qBlue(g[x]));
      const int da = std::abs(qAlpha(a[x]) - qAlpha(g[x]));
      // The largest channel difference decides, not the sum: differences of 5, 8, 3 and 0 give 8,
      // which still matches at a tolerance of 8.
      const int m = qMax(qMax(dr, dg), qMax(db, da));
      // Covers tolerated pixels too.
      worst = qMax(worst, m);
      if (m > channelTolerance) {
        ++mismatches;
        d[x] = qRgb(255, 0, 0);
      }
    }
  }
  // For 100x50 pixels and a limit of 0.002, 10 mismatches pass and 11 fail. The 64-bit product
  // avoids int overflow.
  const double fraction = double(mismatches) / double(qMax<qint64>(1, qint64(actual.width()) * actual.height()));
  if (fraction > maxMismatchFraction) {
    actual.save(actualPath, "PNG");
    const QString diffPath = QDir::current().absoluteFilePath(base + QStringLiteral(".diff.png"));
    diff.save(diffPath, "PNG");
    *message = QStringLiteral("%1 pixels (%2 %) differ from %3 (worst channel difference %4); see %5 and %6")
                   .arg(mismatches).arg(fraction * 100.0, 0, 'f', 3).arg(goldenPath).arg(worst).arg(actualPath, diffPath);
    return false;
  }
  return true;
}

}
