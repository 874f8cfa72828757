#ifndef POWERCUTDISK_H
#define POWERCUTDISK_H

// What a power cut leaves of a folder tree: only what was synced. A file's data is what it held
// at its last fsync or fdatasync (nothing when it was made since arming and never synced); a
// folder's entries are those it had at its last sync (a file made, removed or renamed since is
// not, or still, there). The program's syncs are seen by taking over fsync and fdatasync: SQLite,
// Qt and the program call them through the C library, and a definition in the test program comes
// first. Include this header in one source of a test program only.
//
// The durable state changes only at a sync, so the images after each sync are every image a
// power cut can leave (a write is either synced later or lost): arm, run the operation, and
// read points() — the image before the first sync and after each one.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <cerrno>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

class PowerCutDisk
{
public:
    struct Point
    {
        // What was synced last ("before the operation" for the first).
        QString after;
        // Path relative to the root -> bytes; folders are the paths' own.
        QMap<QString, QByteArray> files;
    };

    static PowerCutDisk &instance()
    {
        static PowerCutDisk disk;
        return disk;
    }

    // Syncs the file system that holds root (what a test writes before it arms): the whole
    // machine's sync() would wait on every other program's writes on every disk.
    static bool syncTree(const QString &root)
    {
        const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool synced = ::syncfs(fd) == 0;
        ::close(fd);
        return synced;
    }

    // Takes the tree under root as it is now as synced (the caller syncs it first: syncTree).
    void arm(const QString &root)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_root = QDir::cleanPath(root);
        m_listing.clear();
        m_data.clear();
        m_points.clear();
        armFolder(m_root);
        m_armed = true;
        m_points.append({QStringLiteral("before the operation"), imageLocked()});
    }
    void disarm()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_armed = false;
    }
    QList<Point> points() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_points;
    }
    // The image a power cut would leave now.
    Point now(const QString &label) const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return {label, imageLocked()};
    }
    // Writes an image under folder (which must not exist).
    static bool write(const Point &point, const QString &folder)
    {
        if (!QDir().mkpath(folder))
            return false;
        for (auto it = point.files.constBegin(); it != point.files.constEnd(); ++it) {
            const QString path = folder + QLatin1Char('/') + it.key();
            if (it.key().endsWith(QLatin1Char('/'))) {
                if (!QDir().mkpath(path))
                    return false;
                continue;
            }
            QDir().mkpath(QFileInfo(path).path());
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
                return false;
        }
        return true;
    }

    // When set, asked before each fsync and fdatasync of the test program: an errno makes the
    // sync fail with it, without syncing (0 lets it run).
    static inline int (*syncFailure)(int fd) = nullptr;

    // Called by the fsync and fdatasync of the test program, after the real one succeeded.
    void synced(int fd)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_armed)
            return;
        struct stat status;
        if (::fstat(fd, &status) != 0)
            return;
        char link[4096];
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = ::readlink(proc.constData(), link, sizeof(link) - 1);
        if (n <= 0)
            return;
        QString path = QFile::decodeName(QByteArray(link, int(n)));
        path.remove(QStringLiteral(" (deleted)"));
        if (path != m_root && !path.startsWith(m_root + QLatin1Char('/')))
            return;
        if (S_ISDIR(status.st_mode)) {
            m_listing.insert(path, listFolder(path));
        } else if (S_ISREG(status.st_mode)) {
            m_data.insert(quint64(status.st_ino), readAll(proc));
        } else {
            return;
        }
        m_points.append({QDir(m_root).relativeFilePath(path), imageLocked()});
    }

private:
    struct Entry
    {
        quint64 inode = 0;
        bool folder = false;
    };

    static QMap<QString, Entry> listFolder(const QString &folder)
    {
        QMap<QString, Entry> entries;
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return entries;
        while (dirent *e = ::readdir(dir)) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            struct stat status;
            const QByteArray full = QFile::encodeName(folder) + '/' + name;
            if (::lstat(full.constData(), &status) != 0)
                continue;
            if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode))
                continue;
            entries.insert(QFile::decodeName(name), {quint64(status.st_ino), S_ISDIR(status.st_mode)});
        }
        ::closedir(dir);
        return entries;
    }

    static QByteArray readAll(const QByteArray &path)
    {
        QByteArray bytes;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return bytes;
        char chunk[65536];
        ssize_t n;
        while ((n = ::read(fd, chunk, sizeof(chunk))) > 0)
            bytes.append(chunk, int(n));
        ::close(fd);
        return bytes;
    }

    void armFolder(const QString &folder)
    {
        const QMap<QString, Entry> entries = listFolder(folder);
        m_listing.insert(folder, entries);
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            const QString path = folder + QLatin1Char('/') + it.key();
            if (it->folder)
                armFolder(path);
            else
                m_data.insert(it->inode, readAll(QFile::encodeName(path)));
        }
    }

    void imageOf(const QString &folder, const QString &relative, QMap<QString, QByteArray> *files) const
    {
        // A folder made since arming and never synced holds nothing that lasts.
        const QMap<QString, Entry> entries = m_listing.value(folder);
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            const QString rel = relative + it.key();
            if (it->folder) {
                files->insert(rel + QLatin1Char('/'), QByteArray());
                imageOf(folder + QLatin1Char('/') + it.key(), rel + QLatin1Char('/'), files);
            } else {
                files->insert(rel, m_data.value(it->inode));
            }
        }
    }

    QMap<QString, QByteArray> imageLocked() const
    {
        QMap<QString, QByteArray> files;
        imageOf(m_root, QString(), &files);
        return files;
    }

    mutable std::mutex m_mutex;
    bool m_armed = false;
    QString m_root;
    QHash<QString, QMap<QString, Entry>> m_listing;
    QHash<quint64, QByteArray> m_data;
    QList<Point> m_points;
};

extern "C" int fsync(int fd)
{
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    if (PowerCutDisk::syncFailure) {
        if (const int failure = PowerCutDisk::syncFailure(fd)) {
            errno = failure;
            return -1;
        }
    }
    const int rc = real(fd);
    if (rc == 0)
        PowerCutDisk::instance().synced(fd);
    return rc;
}

extern "C" int fdatasync(int fd)
{
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
    if (PowerCutDisk::syncFailure) {
        if (const int failure = PowerCutDisk::syncFailure(fd)) {
            errno = failure;
            return -1;
        }
    }
    const int rc = real(fd);
    if (rc == 0)
        PowerCutDisk::instance().synced(fd);
    return rc;
}

#endif
