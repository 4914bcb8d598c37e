#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of a few pages, as a disk that is all but full. It is mounted for the calling thread alone, in a
// mount namespace of its own, and only where the test may mount: see isValid().
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    [[nodiscard]] bool isValid() const { return m_mounted; }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    // From now on nothing can be written to it: a read-only medium.
    [[nodiscard]] bool makeReadOnly();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
