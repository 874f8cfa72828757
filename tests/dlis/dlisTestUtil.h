#ifndef DLIS_TEST_UTIL_H
#define DLIS_TEST_UTIL_H

#include "dlis.h"
#include "wellLogFixtures.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        wd::Writer w([&out](const uint8_t *p, size_t n) { out.insert(out.end(), p, p + n); }, maxVr);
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

// The head of every fixture: a FILE-HEADER and an ORIGIN.
inline void head(wd::Writer &w, const std::string &well = "WELL-A", const std::string &fileId = "RUN1")
{
    w.record(true, 0, wd::fileHeader());
    w.record(true, 1, wd::origin(fileId, well));
}

#endif
