#pragma once

#include <QList>
#include <Qt>

// The widths of the main window's panes: the category tree and the views in the main splitter, the list and the
// preview in the view splitter.
struct PaneSizes {
    QList<int> main;
    QList<int> views;

    friend bool operator==(const PaneSizes& a, const PaneSizes& b) { return a.main == b.main && a.views == b.views; }
};

// Whether the category tree may fold away to give its room to the preview. One the user has just opened stays open.
enum class CategoryTree { MayFold, StaysOpen };

// The sizes that give the preview at least `previewWidth`: beside the list (`views` horizontal) it takes from the list
// first, down to the list's minimum. When that is not enough a category tree that is shown folds away, since a
// narrower one would cut its names; one that stays open narrows down to `minimumTree` instead. The preview may still
// fall short.
[[nodiscard]] PaneSizes widenedPreview(PaneSizes sizes, Qt::Orientation views, int previewWidth, int minimumList,
                                       CategoryTree tree = CategoryTree::MayFold, int minimumTree = 0);
