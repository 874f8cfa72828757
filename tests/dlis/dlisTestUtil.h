#ifndef DLIS_TEST_UTIL_H
#define DLIS_TEST_UTIL_H

#include "dlis.h"
#include "wellLogFixtures.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>

using wlfix::Bytes;
using wlfix::operator<<;
using wlfix::cat;
namespace wd = wlfix::dlis;

inline QByteArray toQ(const Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

inline Bytes hexBytes(const char *hex)
{
    QByteArray a = QByteArray::fromHex(QByteArray(hex));
    return Bytes(a.begin(), a.end());
}

// Builds a storage unit record by record.
inline Bytes buildFile(const std::function<void(wd::Writer &)> &f, size_t maxVr = 8192)
{
    Bytes out;
    {
        wd::Writer w([&out](const uint8_t *p, size_t n) { wlfix::appendBytes(out, p, n); }, maxVr);
        f(w);
    }
    return out;
}

// Writes a fixture into a temporary folder, opens it, and closes it at the end.
class DlisFixture
{
public:
    explicit DlisFixture(const Bytes &bytes, DlisProgressFunc progress = nullptr, void *user = nullptr,
                         uint32_t mask = DLIS_LOG_PROGRAM_MASK)
    {
        path = dir.filePath("f.dlis");
        logPath = dir.filePath("f.log");
        wlfix::writeFile(path.toStdString(), bytes);
        handle = DlisOpen(QFile::encodeName(path).constData(), 0, QFile::encodeName(logPath).constData(), mask, 0,
                          &error, progress, user);
    }
    ~DlisFixture()
    {
        if (handle)
            DlisClose(handle);
    }
    QByteArray log() const
    {
        QFile f(logPath);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    DlisObjNode *first(int setType, int lf = 0)
    {
        DlisSetActiveLogicalFile(handle, lf);
        return DlisFirstObject(handle, setType);
    }
    int count(int setType, int lf = 0)
    {
        int n = 0;
        for (DlisObjNode *o = first(setType, lf); o; o = o->Next)
            ++n;
        return n;
    }
    // Marks the named channels (all when empty) of logical file lf and loads them.
    int load(const QStringList &names = QStringList(), int lf = 0)
    {
        DlisSetActiveLogicalFile(handle, lf);
        DlisClearChannelMarks(handle);
        for (DlisObjNode *c = DlisFirstObject(handle, DLIS_CHANNEL); c; c = c->Next)
            if (names.isEmpty() || names.contains(QString::fromStdString(c->Name.Identifier)))
                DlisMarkChannel(handle, c->Record);
        return DlisLoadFrameData(handle, 0, [](DlisRecord *, void *) { return 0; }, nullptr);
    }
    DlisFrameData *frameData(int lf = 0)
    {
        DlisObjNode *f = first(DLIS_FRAME, lf);
        return f ? f->Record->FrameData : nullptr;
    }

    QTemporaryDir dir;
    QString path;
    QString logPath;
    DlisHandle *handle = nullptr;
    int error = -1;
};

// The CPUs the library counts for its helper threads while it lives (DlisSetHelperCpus: 0 the
// affinity mask), its counts started afresh; the mask's count given back at the end.
class HelperCpus
{
public:
    explicit HelperCpus(int cpus) { DlisSetHelperCpus(cpus); }
    ~HelperCpus() { DlisSetHelperCpus(0); }
    HelperCpus(const HelperCpus &) = delete;
    HelperCpus &operator=(const HelperCpus &) = delete;
    unsigned long started() const
    {
        unsigned long n = 0;
        DlisHelperThreadCounts(&n, nullptr);
        return n;
    }
    int together() const
    {
        int n = 0;
        DlisHelperThreadCounts(nullptr, &n);
        return n;
    }
};

// The calling thread's affinity mask cut to the first `cpus` of its CPUs (taskset's way) while it
// lives; 0 leaves it alone. ok() is false when the mask has fewer.
class PinnedCpus
{
public:
    explicit PinnedCpus(int cpus)
    {
        CPU_ZERO(&old_);
        if (cpus <= 0 || sched_getaffinity(0, sizeof(old_), &old_) != 0)
            return;
        cpu_set_t set;
        CPU_ZERO(&set);
        int n = 0;
        for (int c = 0; c < CPU_SETSIZE && n < cpus; ++c)
            if (CPU_ISSET(c, &old_)) {
                CPU_SET(c, &set);
                ++n;
            }
        pinned_ = n == cpus && sched_setaffinity(0, sizeof(set), &set) == 0;
        ok_ = pinned_;
    }
    ~PinnedCpus()
    {
        if (pinned_)
            sched_setaffinity(0, sizeof(old_), &old_);
    }
    PinnedCpus(const PinnedCpus &) = delete;
    PinnedCpus &operator=(const PinnedCpus &) = delete;
    bool ok() const { return ok_; }

private:
    cpu_set_t old_;
    bool pinned_ = false;
    bool ok_ = true;
};

// The head of every fixture: a FILE-HEADER and an ORIGIN.
inline void head(wd::Writer &w, const std::string &well = "WELL-A", const std::string &fileId = "RUN1")
{
    w.record(true, 0, wd::fileHeader());
    w.record(true, 1, wd::origin(fileId, well));
}

#endif
