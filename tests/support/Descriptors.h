#pragma once

#include <QByteArray>
#include <QStringList>

// Descriptors that this process holds open without closing them on exec, as the web engine's are: a socket pair and a
// file. A child started while they are held shows whether it inherits them.
class HeldDescriptors
{
public:
    HeldDescriptors();
    ~HeldDescriptors();
    Q_DISABLE_COPY_MOVE(HeldDescriptors)

    [[nodiscard]] bool areHeld() const;

private:
    int m_pair[2] = {-1, -1};
    int m_file = -1;
};

// The descriptors beyond the standard three in an `ls -l /proc/self/fd` of a child, less ls's own of that folder.
[[nodiscard]] QStringList inheritedOf(const QByteArray& listing);
