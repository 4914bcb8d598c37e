#pragma once

#include <QtGlobal>

#include <sys/resource.h>

// For its scope no file can be written beyond this size, as on a full disk. It holds for root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit m_usual{};
    void (*m_usualHandler)(int);
};
