#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of a few pages, as a disk that is all but full, or one that cannot be written at all. It is mounted
// for the calling thread alone, in a mount namespace of its own, and only where the test may mount: see isValid().
class SmallDisk
{
public:
    enum Access { Writable, ReadOnly };

    explicit SmallDisk(qint64 bytes, Access access = Writable);
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    [[nodiscard]] bool isValid() const { return m_mounted; }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    // From now on nothing can be written to it: a read-only medium.
    [[nodiscard]] bool makeReadOnly();
    // Takes every byte that is left, with the file "filler". True when the disk is full.
    [[nodiscard]] bool fill() const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
