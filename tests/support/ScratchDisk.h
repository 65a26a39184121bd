#pragma once
// A small tmpfs mounted in a folder of the test's own, for a disk that is full or read-only
// even for root; unmounted when it goes. Mounted() is false where the test may not mount.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

class TScratchDisk {
public:
    TScratchDisk(const QString &path, const QString &size) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = Run({"-t", "tmpfs", "-o", "size=" + size, "tmpfs", path});
    }
    ~TScratchDisk()
    {
        if (m_mounted)
            QProcess::execute("umount", {m_path});
    }
    TScratchDisk(const TScratchDisk &) = delete;
    TScratchDisk &operator=(const TScratchDisk &) = delete;

    bool Mounted() const { return m_mounted; }
    const QString &Path() const { return m_path; }
    bool MakeReadOnly() { return Run({"-o", "remount,ro", m_path}); }
    // Writes a filler file until the disk takes no more.
    void Fill()
    {
        QFile filler(QDir(m_path).filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    static bool Run(const QStringList &arguments) { return QProcess::execute("mount", arguments) == 0; }
    QString m_path;
    bool m_mounted = false;
};
