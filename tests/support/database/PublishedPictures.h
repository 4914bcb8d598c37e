#pragma once

#include "support/CameraJpeg.h"

#include <QTemporaryDir>

class TestCollection;

// An item whose four pictures are what a received collection may hold: a camera's photo stored with its EXIF block, as
// an older version stored it, an edited PNG with its texts and EXIF block, as another program may have put it, a link
// to a file outside the collection, and a link to a scan inside its folder.
struct PublishedPictures {
    explicit PublishedPictures(TestCollection& collection);

    QTemporaryDir outside;
    CameraJpeg camera;
    CameraPng edited;
    QByteArray scan;
    QString photoName, editedName, outsideName, scanName; // as the store names them

    // What is wrong with the copies in `folder`: each should be the photo or the edited picture without its camera's
    // data, or the scan, and the file outside should not be there. Empty when all is well.
    [[nodiscard]] QString faultsOfCopies(const QString& folder) const;
};
