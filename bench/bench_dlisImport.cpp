// A generated DLIS file of about 130 MB (740,000 frames x 39 channels in one frame) imported end
// to end as the wizard does it: the well list, the decoding, the structure with proposed
// semantics, the attributes, the finish into one undo command (the frame read, the curves
// built); then undo and redo. The well list is a step of its own the user waits for (the wizard
// shows it before the user chooses), a pass over the whole file: it is measured against a floor of
// its own, a plain loop that reads the same file in the library's block size, walks its visible
// record and segment headers and takes the ORIGINs' WELL-NAMEs (just before the list, every run);
// the rest of the import against a plain loop that reads the same file and joins its segments and
// byte-swaps the same values into arrays of the same size, in the same run (processor time, the
// file in the page cache); the two together against the two floors together. The wells listed are
// compared with the list floor's and with the well written, the floor's samples and the imported
// curves with the values written, every import and again after its redo (exit 1 on a
// difference). One frame's samples are held at a time: the peak above the start
// is compared with that frame's decoded doubles. Before the floor and before each import the
// memory the process freed goes back to the system (malloc_trim): otherwise a later import reuses
// pages the process kept, its peak above the start tells nothing of its memory, and the floor
// (mostly page faults on a first run) gets faster than the import it is set against.
//
// Both take their pages in the same state. The floor's arrays are blocks of the same kind as the
// import's (a QVector's, with the same 2 MB page more and the same advice), so both fault in as many
// huge pages. And just before each, as many huge pages as the frame takes are faulted in and freed:
// on a virtual machine that hands free memory back to its host (free page reporting), a huge page
// the guest has not used for a few seconds costs several milliseconds to fault in again, against
// about 0.1 ms for one just freed, so whichever of the two met such pages first, and how many,
// decided the ratio (the floor of a first run, or an import that took more huge pages than the
// floor before it had freed).
#include "benchMemory.h"
#include "dlisBenchFile.h"
#include "dlisFile.h"
#include "dlisImportRunner.h"
#include "dlisWell.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"

#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QArrayData>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>
#include <ctime>
#include <memory>
#include <sys/mman.h>

namespace {

// Minor page faults of the process so far.
long benchImportFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// System time of the process so far, seconds.
double benchImportSys()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
}

// Transparent huge pages the system faulted in so far (all processes; /proc/vmstat).
long benchImportThp()
{
    std::FILE *f = std::fopen("/proc/vmstat", "r");
    if (!f)
        return -1;
    char key[64];
    long value = -1, found = -1;
    while (std::fscanf(f, "%63s %ld", key, &value) == 2)
        if (std::strcmp(key, "thp_fault_alloc") == 0)
            found = value;
    std::fclose(f);
    return found;
}

double benchImportCpu()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Wall time beside: the library faults its arrays in on threads of its own, whose
// processor time adds to the process's while the user waits less.
double benchImportWall()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The floor's sample arrays in blocks of the kind the import gives the library (dlisFile.cpp): a
// QVector's block, its header at the start.
void *benchImportAllocateBlock(size_t bytes, void *)
{
    const auto block = QTypedArrayData<double>::allocate(qsizetype((bytes + 16 + 7) / 8));
    if (!block.second)
        return nullptr;
    std::memcpy(block.second, &block.first, sizeof block.first);
    return reinterpret_cast<char *>(block.second) + 16;
}

void benchImportReleaseBlock(void *block, void *)
{
    QTypedArrayData<double> *header;
    std::memcpy(&header, static_cast<char *>(block) - 16, sizeof header);
    QTypedArrayData<double>::deallocate(header);
}

// Faults in `bytes` of huge pages and gives them back, so that the part timed next takes pages
// just freed (see the file's head).
void benchImportWarmPages(size_t bytes)
{
    const size_t huge = size_t(1) << 21;
    bytes = (bytes + huge - 1) & ~(huge - 1);
    void *p = mmap(nullptr, bytes + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return;
    char *base = static_cast<char *>(p) + (huge - reinterpret_cast<uintptr_t>(p) % huge) % huge;
#ifdef MADV_HUGEPAGE
    madvise(base, bytes, MADV_HUGEPAGE);
#endif
    for (size_t i = 0; i < bytes; i += 4096)
        base[i] = 1;
    munmap(p, bytes + huge);
}

template <class Vector>
uint64_t benchImportDigest(uint64_t h, Vector *v, uint32_t rows, bool *sized)
{
    *sized = *sized && v && v->loadData() && v->size() == qsizetype(rows);
    if (*sized)
        for (uint32_t r = 0; r < rows; ++r)
            h = benchDlisDigestAdd(h, v->value(r));
    return h;
}

// The imported frame's index and curves, in the file's channel order, as the written digest
// takes them.
uint64_t benchImportedDigest(const PdmSharedProject &project, uint32_t rows)
{
    const PdmSharedWell well = project->wellByName(QStringLiteral("BENCH"));
    if (!well)
        return 0;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup g = handle.data();
        if (!g || g->name() != QStringLiteral("1:0:'MAIN'"))
            continue;
        bool sized = true;
        uint64_t h = benchDlisDigestStart;
        PdmIndex *index = g->index().data();
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index))
            h = benchImportDigest(h, numeric, rows, &sized);
        else
            h = benchImportDigest(h, qobject_cast<PdmSequentialIndex *>(index), rows, &sized);
        for (int i = 0; i < benchDlisChannels; ++i)
            h = benchImportDigest(h, qobject_cast<PdmNumericCurve *>(g->curve(QStringLiteral("C%1").arg(i)).data()),
                                  rows, &sized);
        return sized ? h : 0;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString message;
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)) {
        std::printf("bench_dlisImport: %s\n", qPrintable(message));
        return 1;
    }
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("bench.dlis"))).toStdString();
    const uint32_t rows = 740000;
    const double mb = double(benchDlisWriteLarge(path, rows, benchDlisChannels)) / 1e6;
    const double decodedMb = double(rows) * (benchDlisChannels + 1) * 8 / 1e6;
    std::printf("bench_dlisImport: %.1f MB, %u frames x %d channels, %.0f MB of doubles in the frame\n", mb,
                rows, benchDlisChannels + 1, decodedMb);

    // Two passes over the new file, untimed: the first timed pass of a process over it ran some 10 ms
    // slower than the next (the page cache's state after the write), and whichever of the list and
    // its floor came first paid for it.
    for (int pass = 0; pass < 2; ++pass)
        benchDlisListFloor(path);
    const uint64_t written = benchDlisWrittenDigest(rows, benchDlisChannels);
    bool same = true;
    double floor = 0, floorWall = 0;
    long floorFaults = 0, floorThp = 0;
    double floorSys = 0;
    // BENCH_DLIS_NO_TRIM=1: freed memory stays with the process, as in the application, which
    // never trims it between imports.
    const bool trim = qEnvironmentVariableIntValue("BENCH_DLIS_NO_TRIM") == 0;
    // BENCH_DLIS_COLD=1: no warming before the floor and the import; BENCH_DLIS_OWN_BLOCKS=1: the
    // floor's arrays in the library's own blocks (the benchmark as it was, to compare).
    const bool warm = qEnvironmentVariableIntValue("BENCH_DLIS_COLD") == 0;
    const bool sameBlocks = qEnvironmentVariableIntValue("BENCH_DLIS_OWN_BLOCKS") == 0;
    // The frame's arrays, each with the 2 MB page more of the import's blocks.
    const size_t frameBytes = size_t(benchDlisChannels + 1) * (size_t(rows) * 8 + (size_t(1) << 21));
    for (int run = 0; run < 3; ++run) {
        {
            // The floor before each run, so that the two alternate.
            std::vector<DlisSamples> floorOut;
            if (trim)
                malloc_trim(0);
            if (warm)
                benchImportWarmPages(frameBytes);
            DlisSampleSource source;
            if (sameBlocks) {
                source.Allocate = &benchImportAllocateBlock;
                source.Release = &benchImportReleaseBlock;
            }
            DlisSetSampleSource(&source);
            const long fFaults = benchImportFaults(), fThp = benchImportThp();
            const double fSys = benchImportSys();
            const double f0 = benchImportCpu(), fw0 = benchImportWall();
            const double values = benchDlisFloor(path, rows, benchDlisChannels, &floorOut);
            // The run's own floor, measured just before its import on the same share of the machine.
            floor = benchImportCpu() - f0;
            floorWall = benchImportWall() - fw0;
            floorSys = benchImportSys() - fSys;
            floorFaults = benchImportFaults() - fFaults;
            floorThp = benchImportThp() - fThp;
            DlisSetSampleSource(nullptr);
            const bool floorSame = values == double(rows) * (benchDlisChannels + 1) &&
                                   benchDlisDigest(floorOut, rows) == written;
            if (!floorSame)
                std::printf("  the floor's samples DIFFER from the values written\n");
            same = same && floorSame;
        }
        auto dm = std::make_unique<PdmDataManager>();
        if (!dm->semanticManager()->loadDefaultDatabase(false, &message))
            return 1;
        const PdmSharedProject project = dm->createShared(new PdmProject());
        PdmuUndoManager *undo = PdmuUndoManager::instance();
        if (trim)
            malloc_trim(0);
        // The well list's floor, just before the import's list: the same pass over the same file.
        const double l0 = benchImportCpu(), lw0 = benchImportWall();
        const std::vector<std::string> floorWells = benchDlisListFloor(path);
        const double listFloor = benchImportCpu() - l0;
        const double listFloorWall = benchImportWall() - lw0;
        const long startKb = benchStatusKb("VmRSS:");
        benchResetPeak();

        const double t0 = benchImportCpu(), w0 = benchImportWall();
        DlisFile file(QStringLiteral(ZORNA_CONFIG_DIR), QString::fromStdString(path));
        const double t1 = benchImportCpu(), w1 = benchImportWall();
        std::vector<std::string> listed;
        for (const DlisWell &w : file.wells())
            listed.push_back(w.name().toStdString());
        const bool wellsSame = listed == floorWells && listed == std::vector<std::string>{"BENCH"};
        std::printf("  run %d: wells listed %zu, the list floor's %zu: %s\n", run + 1, listed.size(), floorWells.size(),
                    wellsSame ? "equal" : "DIFFER");
        same = same && wellsSame;
        if (!file.createHandle([](double) { return true; }))
            return 1;
        const double t2 = benchImportCpu();
        file.readStructure(true, true, dm->semanticManager());
        file.loadAllAttributes();
        const double t3 = benchImportCpu(), w3 = benchImportWall();
        // Just before the frame read, which makes the arrays; not timed, and its pages are not the
        // import's peak.
        if (warm) {
            benchImportWarmPages(frameBytes);
            benchResetPeak();
        }
        const double warmed = benchImportCpu() - t3, warmedWall = benchImportWall() - w3;
        const long faults = benchImportFaults(), thp = benchImportThp();
        const double sys = benchImportSys();
        DlisImportRunner runner(dm.get(), project, nullptr);
        PdmuUndoCommand *macro = runner.run({&file}, ImportOptions());
        const double t4 = benchImportCpu() - warmed, w4 = benchImportWall() - warmedWall;
        const long finishFaults = benchImportFaults() - faults;
        const long finishThp = benchImportThp() - thp;
        const double finishSys = benchImportSys() - sys;
        if (!macro || runner.problemCount() != 0)
            return 1;
        undo->pushCommand(macro);
        const long peakKb = benchStatusKb("VmHWM:");
        // Every import, and again after its undo and redo, against the values written.
        const uint64_t imported = benchImportedDigest(project, rows);
        const double u0 = benchImportCpu();
        undo->undoStack()->undo();
        const double u1 = benchImportCpu();
        undo->undoStack()->redo();
        const double u2 = benchImportCpu();
        const uint64_t redone = benchImportedDigest(project, rows);
        std::printf("  run %d: imported samples against the values written: digest %016llx, after the redo %016llx, "
                    "written %016llx: %s\n",
                    run + 1, (unsigned long long)imported, (unsigned long long)redone, (unsigned long long)written,
                    imported == written && redone == written ? "equal" : "DIFFER");
        same = same && imported == written && redone == written;

        const double total = t4 - t0;
        std::printf("  run %d: list wells %.0f ms, decode %.0f ms, structure + attributes %.0f ms, finish "
                    "(frame read + curves) %.0f ms, %ld minor page faults; end to end %.2f s = %.0f MB/s (target 100 MB/s); undo "
                    "%.0f ms, redo %.0f ms; peak above start %.0f MB = %.2fx the frame's doubles\n",
                    run + 1, (t1 - t0) * 1e3, (t2 - t1) * 1e3, (t3 - t2) * 1e3, (t4 - t3) * 1e3, finishFaults, total,
                    mb / total, (u1 - u0) * 1e3, (u2 - u1) * 1e3, double(peakKb - startKb) / 1024 * 1.048576,
                    double(peakKb - startKb) / 1024 * 1.048576 / decodedMb);
        // The well list (a step of its own the user waits for, before choosing) against its own
        // floor; the import after it against the frame's floor; the two together against both.
        std::printf("  run %d: well list %.0f ms, its floor %.0f ms, ratio %.2f; import %.0f ms, floor %.0f ms, ratio "
                    "%.2f; list + import against both floors (%.0f ms): ratio %.2f\n",
                    run + 1, (t1 - t0) * 1e3, listFloor * 1e3, (t1 - t0) / listFloor, (t4 - t1) * 1e3, floor * 1e3,
                    (t4 - t1) / floor, (listFloor + floor) * 1e3, total / (listFloor + floor));
        std::printf("  run %d: wall time: well list %.0f ms, its floor %.0f ms, ratio %.2f; import %.0f ms, floor %.0f ms, "
                    "ratio %.2f; list + import against both floors (%.0f ms): ratio %.2f\n",
                    run + 1, (w1 - w0) * 1e3, listFloorWall * 1e3, (w1 - w0) / listFloorWall, (w4 - w1) * 1e3,
                    floorWall * 1e3, (w4 - w1) / floorWall, (listFloorWall + floorWall) * 1e3,
                    (w4 - w0) / (listFloorWall + floorWall));
        // Where the time of fresh memory goes: the kernel's share (page faults, zeroing) and the
        // huge pages faulted in (counted over the whole system, so other processes add to it).
        std::printf("  run %d: floor %ld minor page faults, %ld huge pages, system time %.0f ms; finish %ld minor "
                    "page faults, %ld huge pages, system time %.0f ms\n",
                    run + 1, floorFaults, floorThp, floorSys * 1e3, finishFaults, finishThp, finishSys * 1e3);
        undo->clear();
    }
    return same ? 0 : 1;
}
