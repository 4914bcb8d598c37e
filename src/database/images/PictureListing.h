#pragma once

#include "support/Files.h"

#include <memory>
#include <vector>

// One listing of a picture folder, with one look at each entry, shared by all that an open asks of the folder: the
// question about what lies outside the collection, asked before and again after its lock, the thumbnail cache and
// the pictures that items miss. A folder may hold a hundred thousand pictures, and each listing of it with its looks
// costs a good part of a second.
//
// A listing serves again only while it is young and its folder stayed as it was listed: the same folder, not
// changed since. A folder changed shortly before it was listed is listed anew each time, since a change within the
// same tick of the file system's clock would not show.
class PictureListing
{
public:
    // The entries of the folder, each looked at (EntryDetails::Status). Empty for a folder that cannot be listed.
    std::vector<FolderEntry> entries;

    // The entry named as the store names the picture of that number, a plain file before any other of the same
    // number; null when there is none. Quick: an open asks it for every picture of every item.
    [[nodiscard]] const FolderEntry* picture(int number) const;

    // The listing of the folder. Held in a name of its own while it is used: a listing that is not kept goes with the
    // last pointer to it.
    [[nodiscard]] static std::shared_ptr<const PictureListing> of(const QString& folder);
    // The next call lists anew, whatever the folder says.
    static void forget();

    // How long before its listing a folder must have changed last for the listing to serve again. Some file systems
    // keep a folder's times in ticks of two seconds.
    static constexpr int kSettledSeconds = 3;

private:
    explicit PictureListing(std::vector<FolderEntry> listed);

    std::vector<std::pair<int, int>> m_byNumber; // (image number, position in entries), by number
};
