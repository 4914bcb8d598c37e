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

struct PaneMinimums {
    int tree = 0;
    int list = 0;
};

// The sizes that give the preview at least `previewWidth`: beside the list (`views` horizontal) it takes from the list
// first, then from a category tree that is shown; under the list, from the tree alone. No pane goes below its minimum,
// so the preview may still fall short.
[[nodiscard]] PaneSizes widenedPreview(PaneSizes sizes, Qt::Orientation views, int previewWidth,
                                       const PaneMinimums& minimums);
