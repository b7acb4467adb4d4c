/*
 * Gives brief feedback at a station: a tick that pops in or vanishes, and a text popup that
 * removes itself.
 */
#include "play/station_feedback.h"

#include "core/labels.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace quillan {
namespace {

constexpr int kTextPopupDepth = 999;

} // namespace

void showRightMarkGL(Node* mark) {
    mark->stopActions();
    mark->show();
    mark->run(act::sequence({act::scaleTo(0.1f, 1.05f), act::scaleTo(0.1f, 1)}));
}

void hideRightMarkGL(Node* mark) {
    mark->stopActions();
    mark->hide();
    // Back to 0 so that the next showRightMarkGL grows the tick from nothing.
    mark->setScale(0);
}

void addTextPopupGL(Node* parent, std::string_view text, Vec2 position, bool wrong) {
    // The shared tag keeps a parent to one popup, so quick repeated refusals don't pile up.
    parent->removeChildByTag(kTextPopupTag);
    auto* bubble = parent->add<Sprite>({.at = position, .depth = kTextPopupDepth, .scale = 0, .tag = kTextPopupTag},
                                       wrong ? "CommonWrongSign.png" : "CommonMiniPopup.png");
    addCaption(bubble, text, 50, {25, 20}, {-2, 0});
    bubble->run(act::sequence(
        {act::ease(Ease::BounceOut, act::scaleTo(0.2f, wrong ? 1 : 0.6f)), act::delay(0.5f), act::removeSelf()}));
}

} // namespace quillan
