// The open display template dialog over 200 registered template files (project, user and system;
// half with thumbnails), and the share of its time that goes to reading the headers. Floor, same
// run: the same files read as the dialog did before its sandbox, all run in one shared Lua state
// with every library, once per tab. "bench_templateDialog show open|save" shows a dialog instead
// (for a screenshot), over the same files.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSortFilterProxyModel>

#include <cstdio>

#include "benchTiming.h"
#include "luaEnv.h"
#include "openTemplateDialog.h"
#include "saveTemplateDialog.h"
#include "settingsSandbox.h"
#include "templateFilesFixture.h"
#include "templateHeaderReader.h"

namespace {
// Number of templates that build() writes. The folder split there uses fixed bounds of 100 and
// 160, so raising this number enlarges the last share alone. The per-file time divides by 4 * 200
// = 800 reads.
const int kBenchTemplates = 200;

// A template as the well display writes it: header, then a depth track and two log tracks.
QByteArray benchTemplateText(int i, const QString &imageTag)
{
    // Picked by i % 4, so 200 templates give 50 of each row. The third row sets two groups and the
    // fourth none, so a template can count under several tabs or match no group.
    static const char *const groups[] = {"geochemistry = true, petrophysical = false, stratigraphy = false",
                                         "geochemistry = false, petrophysical = true, stratigraphy = false",
                                         "geochemistry = false, petrophysical = true, stratigraphy = true",
                                         "geochemistry = false, petrophysical = false, stratigraphy = false"};
    // The first arg() fills both %1 places with the number padded to three digits (7 becomes 007).
    // The two-string arg() then fills %2 and %3 in one pass, so a percent sign inside the image
    // tag is not taken for a placeholder.
    QString text = QStringLiteral("---------------------------------------------\n"
                                  "-- Arquivo de template gerado automaticamente\n"
                                  "---------------------------------------------\n\n"
                                  "local header = {\n  templateName = 'Template %1',\n"
                                  "  description = [[Perfis básicos do poço, modelo %1]],\n  imageTag = '%2',\n"
                                  "  displayGroups = { %3 },\n}\n\nlocal body = {\n  tracks = {\n"
                                  "    [1] = { templateName = 'DepthTrack', indexAutoMode = true },\n")
                       .arg(i, 3, 10, QLatin1Char('0'))
                       .arg(imageTag, QString::fromLatin1(groups[i % 4]));
    for (int track = 2; track <= 3; ++track) {
        text += QStringLiteral("    [%1] = {\n      templateName = 'LogTrack',\n      trackSize = 45,\n      curves = {\n")
                    .arg(track);
        for (int curve = 1; curve <= 4; ++curve) {
            // The curve name joins both counters: track 2, curve 3 gives C23. Two tracks of four
            // curves make eight such entries in a file.
            text += QStringLiteral("        [%1] = { name = 'C%2', type = 0, semantic = 'GR', unit = 'gAPI',\n"
                                   "          minValue = 0, maxValue = 150, logScale = false,\n"
                                   "          pen = 'local p = SgPen(dark_gray, LS_CONTINUOUS) p:setWidth(2, 0) return p' },\n")
                        .arg(curve)
                        .arg(track * 10 + curve);
        }
        text += QStringLiteral("      },\n    },\n");
    }
    // The chunk returns two values, header first. benchUnsafeRead() relies on that order when it
    // looks for the header one below the top of the stack.
    text += QStringLiteral("  },\n}\n\nreturn header, body\n");
    return text.toUtf8();
}

// Owns the fixture whose file and folder objects are lent to the dialogs as raw pointers, so it
// has to outlive them.
struct BenchTemplateProject
{
    TemplateFilesFixture fixture;
    QStringList paths;

    // Stops at the first failure and leaves what was already written in place; paths is complete
    // only when this returns true.
    bool build()
    {
        QString message;
        if (!fixture.build(&message))
            return false;
        for (int i = 0; i < kBenchTemplates; ++i) {
            // 100 project, 60 user, 40 system.
            const int location = i < 100 ? 1 : i < 160 ? 2 : 4;
            QString imageTag;
            // Even numbers get a thumbnail. Odd ones keep an empty tag, which is written to the
            // header as ''.
            if (i % 2 == 0) {
                QImage image(150, 100, QImage::Format_RGB32);
                // The remainder keeps the hue within 0 to 359: i = 60 gives 420 % 360 = 60. The
                // 100 even numbers all land on different hues.
                image.fill(QColor::fromHsv(i * 7 % 360, 120, 230));
                QPainter painter(&image);
                painter.setPen(QPen(Qt::darkBlue, 2));
                for (int x = 10; x < 150; x += 30)
                    painter.drawLine(x, 5, x + (i % 20), 95);
                // Painting must be finished before save() reads the image; the painter's own
                // destructor would run only at the end of this block.
                painter.end();
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "PNG");
                // The thumbnail goes in before its template because the tag returned here is
                // written into the template's header.
                imageTag = fixture.addFile(QStringLiteral("WellTemplateThumb"), location,
                                           QStringLiteral("well_template_%1.png").arg(i), png);
                if (imageTag.isEmpty())
                    return false;
            }
            const QString name = QStringLiteral("well_template_%1.lua").arg(i);
            if (fixture.addFile(QStringLiteral("WellTemplate"), location, name, benchTemplateText(i, imageTag)).isEmpty())
                return false;
            // The path is put together from folder and name, since the value returned by addFile()
            // serves as a tag.
            paths << fixture.templatesFolder(location) + QLatin1Char('/') + name;
        }
        return true;
    }
};

// The reading before the sandbox: one state with every library for all files of a tab.
int benchUnsafeRead(const QStringList &paths)
{
    // A fresh state for each call, so the floor pays for creating it and loading the libraries
    // once per tab.
    LuaEnv env;
    env.newState(LuaEnv::LibAll);
    int read = 0;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString error;
        const int top = env.top();
        // The stack is inspected only after a successful run, when the header lies at -2 and the
        // body at -1.
        if (env.doBuffer(file.readAll(), QString(), path, &error) && lua_istable(env.state(), -2))
            ++read;
        // Drops whatever the file left, results or error, so the shared state's stack does not
        // grow from file to file.
        env.setTop(top);
    }
    return read;
}
}

int main(int argc, char **argv)
{
    // Declared before the application and the fixture, so it is in place before them and is
    // destroyed after them.
    TestSettingsSandbox sandbox;
    QApplication app(argc, argv);
    BenchTemplateProject project;
    if (!project.build()) {
        std::printf("fixture failed\n");
        return 1;
    }
    const QStringList args = app.arguments();
    // "show" needs a second word: without one the measurements run, and any word other than "save"
    // opens the open dialog.
    if (args.size() >= 3 && args.at(1) == QLatin1String("show")) {
        if (args.at(2) == QLatin1String("save")) {
            SaveTemplateDialog dialog(QStringLiteral("WellTemplate"), project.fixture.files.get(), project.fixture.folders.get(), 3, true);
            dialog.nameEdit->setText(QStringLiteral("Perfil   básico"));
            dialog.descriptionEdit->setPlainText(QStringLiteral("GR, resistividades e VSH"));
            dialog.show();
            return app.exec();
        }
        OpenTemplateDialog dialog(project.fixture.files.get(), QStringLiteral("WellTemplate"), 7);
        dialog.show();
        return app.exec();
    }

    for (int run = 0; run < 3; ++run) {
        int rows = 0;
        // Construction, the row count and destruction are all timed. The dialog is not shown, so
        // no painting is included.
        const qint64 dialogNs = benchBestOf(5, [&] {
            OpenTemplateDialog dialog(project.fixture.files.get(), QStringLiteral("WellTemplate"), 7);
            rows = dialog.proxy(0)->rowCount();
        });
        int headers = 0;
        const qint64 readerNs = benchBestOf(5, [&] {
            // Reset inside the timed function because that runs repeatedly; the count then covers
            // one pass over the four tabs.
            headers = 0;
            for (int tab = 0; tab < 4; ++tab) {
                for (const QString &path : std::as_const(project.paths)) {
                    TemplateHeaderReader::Header header;
                    if (TemplateHeaderReader::read(path, &header, nullptr) && TemplateHeaderReader::inGroup(header, tab))
                        ++headers;
                }
            }
        });
        int floorRead = 0;
        const qint64 floorNs = benchBestOf(5, [&] {
            // Also restarted for each repeat. A full pass reaches 800 when all 200 files yield a
            // header table in the four calls.
            floorRead = 0;
            for (int tab = 0; tab < 4; ++tab)
                floorRead += benchUnsafeRead(project.paths);
        });
        // Nanoseconds divided by 1e6 give milliseconds, and by 1e3 microseconds: a 40 ms reader
        // pass is 50 us a file. The share of the dialog compares two separate measurements, so it
        // is not bound to stay below 100 %.
        std::printf("run %d: dialog over %d templates (%d rows on the first tab) %.1f ms; headers read %d times in "
                    "%.1f ms (%.0f %% of the dialog, %.1f us a file); floor: the same files in one state with every "
                    "library, 4 tabs, %.1f ms (%d read); dialog / floor %.2f, reader / floor %.2f\n",
                    run, kBenchTemplates, rows, dialogNs / 1e6, 4 * kBenchTemplates, readerNs / 1e6,
                    100.0 * readerNs / dialogNs, readerNs / 1e3 / (4 * kBenchTemplates), floorNs / 1e6, floorRead,
                    double(dialogNs) / floorNs, double(readerNs) / floorNs);
    }
    return 0;
}
