#pragma once

#include <QString>

#include <optional>

// Marks a collection as open in a running program, so that no second program writes over it: the file
// "<database>.lock" beside it, locked by the system for as long as its holder runs. The system lets go of it when the
// holder ends, however it ends, so a crash leaves nothing held; the file itself names the holder. A collection reached
// through a symbolic link is locked under its real name, so that two names of one file share one lock.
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

    enum class State {
        Held,          // by this program
        HeldElsewhere, // by another program, see holder()
        Unwritable,    // the folder or its medium cannot be written: nothing can be saved there either
        NotMade,       // anything else, as a folder in the lock's place or a file system without locks
    };

    // Takes the lock unless another holds it. Within one program, one lock for each collection.
    explicit CollectionLock(const QString& databasePath);
    // Lets go, and removes the file.
    ~CollectionLock();
    Q_DISABLE_COPY_MOVE(CollectionLock)

    [[nodiscard]] const QString& databasePath() const { return m_databasePath; }
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isHeld() const { return m_state == State::Held; }
    // Who holds the lock, when another program does.
    [[nodiscard]] const std::optional<Holder>& holder() const { return m_holder; }
    // The system's error of a lock that is Unwritable or NotMade.
    [[nodiscard]] int error() const { return m_error; }
    // Why, in words: the system's error, or what lies in the lock file's place when that is no file.
    [[nodiscard]] QString cause() const;

    // Whether this program still holds the lock under its name. When the file was removed or replaced, from outside,
    // takes it again unless another program holds it now.
    [[nodiscard]] bool reassert();

    // Who holds the lock of a collection. It is taken for a moment, shared: an opener that meets it then tries again.
    [[nodiscard]] static std::optional<Holder> holderOf(const QString& databasePath);
    [[nodiscard]] static QString lockPathOf(const QString& databasePath);

private:
    void take();
    void fail(State state, int error);

    const QString m_databasePath;
    int m_fd = -1;
    State m_state = State::NotMade;
    std::optional<Holder> m_holder;
    int m_error = 0;
    unsigned m_refusedKind = 0; // the type of what lay in the lock file's place, when that was no file
};
