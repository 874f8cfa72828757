#pragma once
// Comparison of a rendered image with a PNG golden that someone has looked at.
#include <QString>

class QImage;

namespace ZornaTest {

// Compares image with the PNG at goldenPath. Two pixels match when every channel differs by at
// most channelTolerance; the comparison passes when at most maxMismatchFraction of the pixels
// differ. With ZORNA_UPDATE_GOLDENS=1 in the environment the golden is (re)written instead and the
// comparison passes. On a mismatch the actual image and a difference image are written beside the
// build's working folder (<name>.actual.png, <name>.diff.png) and message says where.
bool compareWithGolden(const QImage &image, const QString &goldenPath, QString *message,
                       int channelTolerance = 8, double maxMismatchFraction = 0.002);

}
