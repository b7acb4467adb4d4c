/*
 * Follows a list's scrolling by comparing, in each frame, the content's height and position with
 * the list's window.
 */
#include "core/scroll_bar.h"

#include <algorithm>

#include "core/anchors.h"
#include "engine/scroll_view.h"

namespace quillan {

ScrollBar::ScrollBar(const ScrollView& list) : Sprite("ListScrollBar.png"), list_(list) {
    scheduleUpdate();
}

void ScrollBar::update(float) {
    const float overhang = list_.content()->height() - list_.height();
    setVisible(overhang > 0);
    if (!isVisible())
        return;
    // With content 900 high, a list of 600 and a bar of 100, the overhang is 300; content at -150
    // gives 0.5 and puts the bar at 250. The clamp holds it inside when the content is dragged
    // past an end. The return above rules out dividing by zero.
    const float shareBelow = std::clamp(-list_.content()->position().y / overhang, 0.0f, 1.0f);
    setPosition({position().x, shareBelow * (list_.height() - height())});
}

void addScrollBar(ScrollView* list, float margin) {
    list->add<ScrollBar>({.at = {list->width() - margin, 0}, .anchor = kFoot, .hidden = true}, *list);
}

} // namespace quillan
