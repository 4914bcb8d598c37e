#include "controller/PicturePlaceQuestion.h"

#include "database/CollectionGuard.h"
#include "database/DataFile.h"
#include "database/file/DBFileInfo.h"
#include "database/images/PicturePlace.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDir>

namespace {

QString nativeList(QStringList paths)
{
    for (QString& path : paths)
        path = QDir::toNativeSeparators(path);
    return paths.join(", ");
}

// A collection as the user knows it: by its name, and by its file, since two may have one name.
QString collectionTitle(const QString& databasePath)
{
    const QString file = QFileInfo(databasePath).fileName();
    sDBFileInfo head;
    if (!CDataFile::readFileHeader(databasePath, &head) || head.docName.trimmed().isEmpty())
        return file;
    return "\"" + head.docName.trimmed() + "\" (" + file + ")";
}

// Each sentence names the collection, or, after the first, says "its": the box has room for a few lines only.
struct Sentence {
    const char* named;
    const char* its;
};

class QuestionText
{
public:
    explicit QuestionText(const QString& name) : m_name(name) {}

    // `%1` is the collection or nothing, the others follow in order.
    void add(const Sentence& sentence, const QStringList& values)
    {
        const QString text = translateText(m_lines.isEmpty() ? sentence.named : sentence.its);
        QStringList all = values;
        if (m_lines.isEmpty())
            all.prepend(m_name);
        // At once, so that a name with a "%2" in it stays as it is.
        switch (all.size()) {
        case 0:
            m_lines.append(text);
            break;
        case 1:
            m_lines.append(text.arg(all[0]));
            break;
        case 2:
            m_lines.append(text.arg(all[0], all[1]));
            break;
        default:
            m_lines.append(text.arg(all[0], all[1], all[2]));
            break;
        }
    }
    void addLine(const QString& line) { m_lines.append(line); }
    [[nodiscard]] QString text() const { return m_lines.join("\r\n"); }

private:
    const QString m_name;
    QStringList m_lines;
};

constexpr Sentence kFolderLink{"The picture folder of %1 is a link to %2.", "Its picture folder is a link to %1."};
constexpr Sentence kOneLink{"One picture of %1 is a link out of its picture folder, to %2.",
                            "One of its pictures is a link out of its picture folder, to %1."};
constexpr Sentence kLinks{"%2 pictures of %1 are links out of its picture folder, to %3.",
                          "%1 of its pictures are links out of its picture folder, to %2."};
constexpr Sentence kShared{"The picture folder of %1, %2, is also that of %3 beside it.",
                           "Its picture folder, %1, is also that of %2 beside it."};
constexpr Sentence kOneSecondName{"One picture of %1 has a second name elsewhere (a hard link).",
                                  "One of its pictures has a second name elsewhere (a hard link)."};
constexpr Sentence kSecondNames{"%2 pictures of %1 have a second name elsewhere (hard links).",
                                "%1 of its pictures have a second name elsewhere (hard links)."};

QString questionAbout(const QString& databasePath, const PicturesOutside& outside)
{
    QuestionText question(collectionTitle(databasePath));
    if (!outside.folderPlace.isEmpty())
        question.add(kFolderLink, {QDir::toNativeSeparators(outside.folderPlace)});
    if (outside.linkedPictures > 0) {
        QStringList places = outside.places;
        places.removeAll(outside.folderPlace);
        if (outside.linkedPictures == 1)
            question.add(kOneLink, {nativeList(places)});
        else
            question.add(kLinks, {QString::number(outside.linkedPictures), nativeList(places)});
    }
    if (!outside.sharingDatabases.isEmpty()) {
        const QDir folder = QFileInfo(databasePath).absoluteDir();
        QStringList others;
        for (const QString& database : outside.sharingDatabases)
            others.append(collectionTitle(folder.filePath(database)));
        question.add(kShared, {QDir::toNativeSeparators(folder.filePath(QFileInfo(databasePath).baseName())),
                               others.join(", ")});
    }
    if (outside.secondNames == 1)
        question.add(kOneSecondName, {});
    else if (outside.secondNames > 1)
        question.add(kSecondNames, {QString::number(outside.secondNames)});
    if (!outside.places.isEmpty())
        question.addLine(translateText("Its Trash deletes the pictures there that it does not use, also when another "
                                       "collection uses them."));
    else if (!outside.sharingDatabases.isEmpty())
        question.addLine(translateText("Its Trash leaves the pictures that a database beside it uses."));
    if (outside.secondNames > 0)
        question.addLine(translateText("No export hands out a picture with a second name, unless it is this "
                                       "collection's own."));
    question.addLine(translateText("Use them as this collection's own, or open it read-only?"));
    return question.text();
}

// The answer given now or before; None for Cancel.
PictureAnswer answerAbout(const QString& databasePath, const PicturesOutside& outside, CAppSettings* settings,
                          QWidget* parent)
{
    if (const PictureAnswer given = rememberedPictureAnswer(databasePath, outside, *settings);
        given != PictureAnswer::None)
        return given;
    PictureAnswer answer = PictureAnswer::None;
    switch (askThreeWays(translateText("Warning"), questionAbout(databasePath, outside),
                         {"Use as its own", "Open read-only", "Cancel"}, settings, parent)) {
    case CInfoDlg::Accepted:
        answer = PictureAnswer::Own;
        break;
    case CInfoDlg::Middle:
        answer = PictureAnswer::ReadOnly;
        break;
    default:
        return PictureAnswer::None;
    }
    // Saved with the list of known databases once the collection is read.
    rememberPictureAnswer(databasePath, outside, answer, *settings);
    return answer;
}

} // namespace

bool askPicturePlaceFirst(const QString& databasePath, CDataFile* datafile, QWidget* parent)
{
    const QString path = realFilePath(databasePath);
    if (datafile->guard.isReadOnlyAgreedFor(path))
        return true;
    const PicturesOutside outside = picturesOutside(path);
    return outside.isEmpty() || answerAbout(path, outside, datafile->settings, parent) != PictureAnswer::None;
}

bool askPicturePlace(const QString& databasePath, CollectionGuard& guard, CAppSettings* settings, QWidget* parent)
{
    guard.choosePicturesReadOnly({});
    guard.takePicturesAsOwn({});
    const PicturesOutside outside = picturesOutside(databasePath);
    if (outside.isEmpty())
        return true;
    switch (answerAbout(databasePath, outside, settings, parent)) {
    case PictureAnswer::None:
        return false;
    case PictureAnswer::Own:
        guard.takePicturesAsOwn(outside);
        break;
    case PictureAnswer::ReadOnly:
        guard.choosePicturesReadOnly(outside);
        break;
    }
    return true;
}
