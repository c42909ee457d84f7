#pragma once

namespace engine {

class LayoutGroup;
class RectTransform;

// Layout runs once a frame, after the late-frame callbacks (the Layout phase), over the
// rectangles marked since: each mark climbs to the outermost layout group above the rectangle
// and that subtree is rebuilt whole. Marks made while a rebuild runs are dropped: the rebuild
// covers them. Root canvases re-fit to the screen first, and layout groups whose children
// changed mark themselves.
class LayoutRebuilder {
public:
    static void markLayoutForRebuild(RectTransform& rect);
    // Rebuilds the subtree of `rect` now, whatever is marked.
    static void forceRebuildLayoutImmediate(RectTransform& rect);
    // Enabled layout groups are watched: each Layout phase they check whether their children changed.
    static void watchChildren(LayoutGroup& group);
    static void unwatchChildren(LayoutGroup& group);
    static bool isRebuilding();
    // How many subtrees wait for the next Layout phase.
    static int pendingCount();
};

}  // namespace engine
