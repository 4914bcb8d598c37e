#pragma once

#include "support/CameraJpeg.h"

#include <QTemporaryDir>

class TestCollection;

// An item whose eight pictures are what a received collection may hold: a camera's photo stored with its EXIF block, as
// an older version stored it, the same cut short before its end, which still shows, an edited PNG with its texts and
// EXIF block, as another program may have put it, a link to a file outside the collection, a link to a scan inside its
// picture folder, a link to a scan beside its database, which lies outside the picture folder, a picture with a second
// name outside (a hard link), and a second name of a private text file of the user's.
struct PublishedPictures {
    explicit PublishedPictures(TestCollection& collection);

    QTemporaryDir outside;
    CameraJpeg camera;
    CameraPng edited;
    QByteArray scan;
    QByteArray cutShort;
    QString photoName, editedName, outsideName, scanName, besideName, twinName, cutShortName,
        letterName; // as the store names them

    // What is wrong with the copies in `folder`: each should be the photo or the edited picture without its camera's
    // data, the photo cut short made anew from what it shows, or the scan; what lies outside should not be there,
    // unless `outsideTaken` says that the user took it for the collection's own, and the letter never. Empty when all
    // is well.
    [[nodiscard]] QString faultsOfCopies(const QString& folder, bool outsideTaken = false) const;
};
