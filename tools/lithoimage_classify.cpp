// Classifies a track picture by a legend picture without the dialog and writes what the
// interpreter would show and build:
//   lithoimage_classify <legend image> <track image> <out.csv> <out.png> [upper lower]
// The CSV has one line per interval (top, base, legend number; -1 unclassified), the PNG is the
// classification picture (strip, first and last row marks, segment numbers, candidate lists).
// The unclassified share of the non-separator rows and the times go to standard output.
#include "liClassifier.h"
#include "liImageOps.h"
#include "liLegendItem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    if (args.size() != 5 && args.size() != 7) {
        std::fprintf(stderr, "usage: lithoimage_classify legend track out.csv out.png [upper lower]\n");
        return 2;
    }
    QString message;
    const LiSharedImage legendPicture = lithoimage::loadPicture(args.at(1), &message);
    if (legendPicture->isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(1)), qPrintable(message));
        return 1;
    }
    const LiSharedImage track = lithoimage::loadPicture(args.at(2), &message);
    if (track->isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(2)), qPrintable(message));
        return 1;
    }
    double upper = 0.0;
    double lower = track->height() - 1;
    if (args.size() == 7) {
        bool okUpper = false;
        bool okLower = false;
        upper = args.at(5).toDouble(&okUpper);
        lower = args.at(6).toDouble(&okLower);
        if (!okUpper || !okLower || !(lower > upper)) {
            std::fprintf(stderr, "the limits must be numbers, the lower greater than the upper\n");
            return 2;
        }
    }
    const LiParameters parameters = LiParameters::interpreter();
    const LiClassifier classifier(parameters);
    QElapsedTimer timer;
    timer.start();
    const LiLegend legend = classifier.segmentLegend(legendPicture, 0xFFFFFFFFu, 24, 24, 2);
    classifier.prepareLegend(legend);
    const qint64 legendMs = timer.restart();
    LiRowClasses classes;
    LiSegmentList segments;
    LiSearchStats stats;
    classifier.classify(track, legend, nullptr, &classes, &segments, &stats);
    const qint64 classifyMs = timer.restart();
    const QImage picture = LiClassifier::drawClassification(track, segments, classes, legend, nullptr, &message);
    const qint64 drawMs = timer.elapsed();
    if (picture.isNull() || !picture.save(args.at(4), "PNG")) {
        std::fprintf(stderr, "%s: could not write the picture %s\n", qPrintable(args.at(4)), qPrintable(message));
        return 1;
    }
    QFile csv(args.at(3));
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(3)), qPrintable(csv.errorString()));
        return 1;
    }
    QTextStream out(&csv);
    out << "top,base,legend\n";
    for (const LiInterval &interval : lithoimage::rowIntervals(classes, upper, lower))
        out << QString::number(interval.top, 'g', 10) << ',' << QString::number(interval.base, 'g', 10) << ','
            << interval.rowClass << '\n';
    int content = 0;
    int unclassified = 0;
    for (int c : classes) {
        if (c != -2)
            ++content;
        if (c == -1)
            ++unclassified;
    }
    int unclassifiedSegments = 0;
    for (const auto &segment : segments)
        unclassifiedSegments += segment->number == -1 ? 1 : 0;
    std::printf("legend: %d items (%lld ms)\n", int(legend.size()), static_cast<long long>(legendMs));
    std::printf("track: %d x %d, %d segments, %d unclassified\n", track->width(), track->height(),
                int(segments.size()), unclassifiedSegments);
    std::printf("unclassified rows: %d of %d (%.1f %%)\n", unclassified, content,
                content ? 100.0 * unclassified / content : 0.0);
    std::printf("classify: %lld ms (%lld placements, %lld given up early); draw: %lld ms\n",
                static_cast<long long>(classifyMs), static_cast<long long>(stats.placements),
                static_cast<long long>(stats.pruned), static_cast<long long>(drawMs));
    return 0;
}
