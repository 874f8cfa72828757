// The program's application object with GIS work asked of a GDAL that is refused: the work's
// event ends, the next one runs. Exit 0 when the sink told the refusal once and the program
// went on. Started by the GDAL refusal tests with a library path that holds a broken GDAL.
#include "applicationBody.h"
#include "lazyLibrary.h"

#include <QTimer>

#include <cpl_conv.h>
#include <cstdio>

int main(int argc, char **argv)
{
    ZornaApplication application(argc, argv);
    int told = 0;
    LazyLibrary::setFailureSink([&told](const char *, const std::string &reason) {
        ++told;
        std::printf("told: %s\n", reason.c_str());
    });
    bool wentOn = false;
    QTimer::singleShot(0, &application, [] {
        CPLGetConfigOption("GDAL_DATA", "");
        std::printf("GDAL was not refused\n");
    });
    QTimer::singleShot(0, &application, [&] {
        wentOn = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    std::printf("went on: %d, told: %d\n", int(wentOn), told);
    std::fflush(stdout);
    return wentOn && told == 1 ? 0 : 1;
}
