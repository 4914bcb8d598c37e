#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// While it lives, the desktop's opener (xdg-open) is a shell script of the test's, found first on the search path.
// They nest: the newest one opens.
class DesktopOpener
{
public:
    explicit DesktopOpener(const QByteArray& script);
    ~DesktopOpener();
    Q_DISABLE_COPY_MOVE(DesktopOpener)

    // A file beside the script, which the script finds as "$(dirname "$0")/name".
    [[nodiscard]] QString pathOf(const QString& name) const { return m_folder.filePath(name); }

protected:
    // One line for each thing that the program handed over, in order.
    [[nodiscard]] QStringList handedOver() const;

private:
    QTemporaryDir m_folder;
    QByteArray m_searchPath; // the one it replaced
};

// While it lives, collects what the program would open in the user's own programs, fully encoded, in place of
// opening it.
class OpenedUrls : public DesktopOpener
{
public:
    OpenedUrls();
    [[nodiscard]] QStringList urls() const;
};

// While it lives, notes the files that the program hands to the desktop, in place of opening them.
class OpenedFiles : public DesktopOpener
{
public:
    OpenedFiles();
    [[nodiscard]] QStringList paths() const { return handedOver(); }
};

// While it lives, the desktop opens nothing, as real ones fail: the system's own opener in a home with no programs
// for files and addresses exits with 3, "no method available"; a program that it starts may itself fail.
class RefusingDesktop : public DesktopOpener
{
public:
    enum Refusal { NoProgram, ProgramFails };
    explicit RefusingDesktop(Refusal refusal = NoProgram);
};
