#pragma once

#include <QString>

#include <optional>

// Marks a collection as open in a running program, so that no second program writes over it: the file
// "<database>.lock" beside it, locked by the system for as long as its holder runs. The system lets go of it when the
// holder ends, however it ends, so a crash leaves nothing held; the file itself names the holder.
class CollectionLock
{
public:
    struct Holder {
        QString user;
        QString host;
        qint64 pid = 0;

        // This very process, which may ask about a lock that it holds.
        [[nodiscard]] bool isThisProgram() const;
    };

    // Takes the lock unless another holds it. Within one program, one lock for each collection.
    explicit CollectionLock(const QString& databasePath);
    // Lets go, and removes the file.
    ~CollectionLock();
    Q_DISABLE_COPY_MOVE(CollectionLock)

    [[nodiscard]] const QString& databasePath() const { return m_databasePath; }
    [[nodiscard]] bool isHeld() const { return m_fd >= 0; }
    // Who holds the lock, when another program does. Neither this nor isHeld() when no lock can be made there, as in a
    // folder that nobody may write to.
    [[nodiscard]] const std::optional<Holder>& holder() const { return m_holder; }

    // Who holds the lock of a collection, without taking it.
    [[nodiscard]] static std::optional<Holder> holderOf(const QString& databasePath);
    [[nodiscard]] static QString lockPathOf(const QString& databasePath);

private:
    const QString m_databasePath;
    int m_fd = -1;
    std::optional<Holder> m_holder;
};
