#include "controller/PicturePlaceQuestion.h"

#include "database/CollectionGuard.h"
#include "database/images/PicturePlace.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDir>

namespace {

const QString kAnswerKey = QStringLiteral("picturePlace:");
const QString kOwn = QStringLiteral("own");
const QString kReadOnly = QStringLiteral("read-only");

QString nativeList(QStringList paths)
{
    for (QString& path : paths)
        path = QDir::toNativeSeparators(path);
    return paths.join(", ");
}

} // namespace

bool askPicturePlace(const QString& databasePath, CollectionGuard& guard, CAppSettings* settings, QWidget* parent)
{
    guard.choosePicturesReadOnly({});
    const QStringList places = picturePlacesOutside(databasePath);
    if (places.isEmpty())
        return true;

    // Places that another answer was given for are asked about anew.
    const QString key = kAnswerKey + realFilePath(databasePath);
    const QString where = places.join('\n');
    QString answer = settings->rememberedValues.value(key);
    if (answer != kOwn + '\n' + where && answer != kReadOnly + '\n' + where) {
        const QString text =
            translateText("The pictures of %1 do not lie in its own folder, but in %2.")
                .arg(QFileInfo(databasePath).fileName(), nativeList(places)) +
            "\r\n" +
            translateText("Pictures there that this collection does not use are deleted by its Trash, also when "
                          "another collection uses them.") +
            "\r\n" + translateText("Use them as this collection's own, or open it read-only?");
        switch (askThreeWays(translateText("Warning"), text, {"Use as its own", "Open read-only", "Cancel"}, settings,
                             parent)) {
        case CInfoDlg::Accepted:
            answer = kOwn + '\n' + where;
            break;
        case CInfoDlg::Middle:
            answer = kReadOnly + '\n' + where;
            break;
        default:
            return false;
        }
        // Saved with the list of known databases once the collection is read.
        settings->rememberedValues.insert(key, answer);
    }
    if (answer.startsWith(kReadOnly + '\n'))
        guard.choosePicturesReadOnly(nativeList(places));
    return true;
}
