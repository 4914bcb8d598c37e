#include "controller/PaneSizes.h"

#include <algorithm>
#include <utility>

namespace {

// Moves up to `wanted` from `from` to `to`, keeping `from` at `minimum`; returns what it moved.
int shift(int& from, int& to, int wanted, int minimum)
{
    const int moved = std::clamp(from - minimum, 0, std::max(wanted, 0));
    from -= moved;
    to += moved;
    return moved;
}

} // namespace

PaneSizes widenedPreview(PaneSizes sizes, Qt::Orientation views, int previewWidth, int minimumList, CategoryTree tree,
                         int minimumTree)
{
    if (sizes.main.size() != 2 || sizes.views.size() != 2)
        return sizes;
    const bool beside = views == Qt::Horizontal;
    int missing = previewWidth - (beside ? sizes.views[1] : sizes.main[1]);
    if (beside)
        missing -= shift(sizes.views[0], sizes.views[1], missing, minimumList);
    if (missing <= 0 || sizes.main[0] <= 0) // a hidden tree stays hidden
        return sizes;
    if (tree == CategoryTree::StaysOpen) {
        // After the preview, a list that the tree pushed below its minimum gets back to it.
        const int listShort = beside ? std::max(minimumList - sizes.views[0], 0) : 0;
        const int moved = shift(sizes.main[0], sizes.main[1], missing + listShort, minimumTree);
        if (beside) {
            const int toPreview = std::min(missing, moved);
            sizes.views[1] += toPreview;
            sizes.views[0] += moved - toPreview;
        }
        return sizes;
    }
    // A narrower tree would cut its names: it folds away whole, and what the preview does not need goes to the list.
    const int folded = std::exchange(sizes.main[0], 0);
    sizes.main[1] += folded;
    if (beside) {
        const int toPreview = std::min(missing, folded);
        sizes.views[1] += toPreview;
        sizes.views[0] += folded - toPreview;
    }
    return sizes;
}
