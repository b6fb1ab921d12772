#pragma once

#include <QString>

#include <vector>

// Everything below a folder, listed before anything is done to it, so a copy or a delete
// that would run past the limits fails before it has changed anything. Symbolic links (and
// junctions) are listed as links and never entered: a walk started inside the library stays
// inside it.
class FolderTreeListing {
public:
    // Deeper than any real library; a cycle of links cannot occur since links are not entered.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxEntries = 100000;

    enum class Kind { Folder, File, Link };
    struct Entry {
        QString relative; // below the listed folder, "/" between names
        Kind kind = Kind::File;
    };

    // The entries below the folder, each folder before its contents. Throws KError naming the
    // folder when it cannot be listed or holds more than the limits.
    static std::vector<Entry> List(const QString& folder);

    // Whether the path is a symbolic link or a junction, whatever it points to.
    static bool IsLink(const QString& path);
};
