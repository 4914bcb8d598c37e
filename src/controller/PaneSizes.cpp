#include "controller/PaneSizes.h"

#include <algorithm>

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

PaneSizes widenedPreview(PaneSizes sizes, Qt::Orientation views, int previewWidth, const PaneMinimums& minimums)
{
    if (sizes.main.size() != 2 || sizes.views.size() != 2)
        return sizes;
    const bool beside = views == Qt::Horizontal;
    int missing = previewWidth - (beside ? sizes.views[1] : sizes.main[1]);
    if (beside)
        missing -= shift(sizes.views[0], sizes.views[1], missing, minimums.list);
    if (sizes.main[0] > 0) { // a hidden tree stays hidden
        const int moved = shift(sizes.main[0], sizes.main[1], missing, minimums.tree);
        if (beside)
            sizes.views[1] += moved;
    }
    return sizes;
}
