#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <optional>

class CAppSettings;
struct FileFailure;

// A collection's pictures belong in its picture folder, beside its file and named by the file's name up to its first
// dot. One rule says what of them lies outside the collection, for the question at its opening, its Trash, the
// exports and the restores: the picture folder when it is a link elsewhere, or when another database beside the
// collection takes the same folder (Coins.Gift.kz beside Coins.kz both take Coins); a picture that is a link leading
// out of where the folder lies; and a picture with a second name (a hard link), which belongs where that name lies
// too. What lies outside is the collection's own only when the user said so at its opening; otherwise its Trash does
// not delete it, no export hands it out and no restore replaces it.

// What lies outside a collection by that rule.
struct PicturesOutside {
    QStringList places;           // folders outside where its pictures lie, sorted: the folder's and the links'
    QString folderPlace;          // where the picture folder leads, when it is a link elsewhere
    QStringList sharingDatabases; // other databases beside it that take the same picture folder, by file name
    int linkedPictures = 0;       // pictures that are links leading out of where the folder lies
    int secondNames = 0;          // pictures with a second name

    [[nodiscard]] bool isEmpty() const { return places.isEmpty() && sharingDatabases.isEmpty() && secondNames == 0; }
};

[[nodiscard]] PicturesOutside picturesOutside(const QString& databasePath);

// Why a collection with this outside is read-only, as the end of a sentence that begins "Coins.kz was opened
// read-only, since": "its pictures lie outside its folder, in /media/disk/Coins".
[[nodiscard]] QString readOnlyCause(const PicturesOutside& outside);

// The other databases in the folder of `databasePath` that take the same picture folder as a database there would.
// Its own version copies and work files are its own. The path need not exist.
[[nodiscard]] QStringList databasesSharingPictures(const QString& databasePath);

// The rule for one picture of a collection.
class PictureRule
{
public:
    // `accepted`: what the user took for the collection's own at its opening.
    explicit PictureRule(const QString& databasePath, const PicturesOutside& accepted = {});

    // Whether the picture at this path, named in the picture folder, is the collection's own. When it is not, `cause`
    // says why.
    [[nodiscard]] bool isOwn(const QString& picturePath, QString* cause = nullptr) const;

private:
    QString m_ownFolder; // where the picture folder belongs, with no link at its own name followed
    QStringList m_sharing;
    PicturesOutside m_accepted;
};

// A picture of the collection as it may leave it, for a report or an export: its own bytes, without what a camera
// wrote beside it. A picture that is not the collection's own by the rule is not handed out; nor is anything but a
// regular file.
[[nodiscard]] std::optional<QByteArray> outgoingPicture(const QString& picturePath, const PictureRule& rule,
                                                        FileFailure* failure = nullptr);

// What goes into an output that the user hands on, a printed page or a PDF as much as a copy: only pictures that are
// the collection's own by the rule. Those that are not are held back, each named once with why, in the order met.
class OutgoingPictures
{
public:
    explicit OutgoingPictures(PictureRule rule) : m_rule(std::move(rule)) {}

    // Whether the picture at this path may go into the output; one that may not is noted.
    [[nodiscard]] bool admits(const QString& picturePath);
    [[nodiscard]] const QList<FileFailure>& heldBack() const { return m_heldBack; }

private:
    PictureRule m_rule;
    QList<FileFailure> m_heldBack;
    QSet<QString> m_told;
};

// The user's answer about pictures outside a collection, kept in the settings, never in the collection, which may
// have come from someone else. It holds for that collection and that place: for the collection's path, its identifier
// and its folder, and for the places and databases that lie outside, by what each place is on disk as well as by its
// path, so that another collection or another folder put at the same path is asked about anew.
enum class PictureAnswer { None, Own, ReadOnly };
[[nodiscard]] PictureAnswer rememberedPictureAnswer(const QString& databasePath, const PicturesOutside& outside,
                                                    const CAppSettings& settings);
void rememberPictureAnswer(const QString& databasePath, const PicturesOutside& outside, PictureAnswer answer,
                           CAppSettings& settings);
