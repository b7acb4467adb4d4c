/*
 * Draws the difficulty as a sliding knob and keeps the global mode, the store and the picture in
 * step. toggle() changes the global first, since both the stored value and showMode() are taken
 * from it.
 */
#include "menus/difficulty_switch.h"

#include "core/labels.h"
#include "engine/store.h"
#include "records/difficulty.h"
#include "records/language.h"

namespace quillan {

DifficultySwitch::DifficultySwitch(const SwitchLook& look)
    : MSSprite(look.panel), look_(look), knob_(addSprite(this, look.knob, look.hardAt, 1)),
      knobLabel_(addCaption(knob_, "Hard", 25, {20, 20}, {0, 2})) {
    const Size captionBox{knob_->width() - 20, 30};
    createLabelTTF(
        this, "Easy",
        {.size = 25, .box = captionBox, .at = look.easyCaptionAt, .align = HAlign::Left, .anchor = {0, 0.5f}});
    createLabelTTF(
        this, "Hard",
        {.size = 25, .box = captionBox, .at = look.hardCaptionAt, .align = HAlign::Right, .anchor = {1, 0.5f}});
    knobLabel_->setTextColor(kMessageBlue);
    showMode();
}

void DifficultySwitch::toggle() {
    // Any value other than kEasyMode counts as hard, here as in showMode(), so an unexpected one
    // toggles to easy.
    DifficultyMode = DifficultyMode == kEasyMode ? kHardMode : kEasyMode;
    store().setInt("DifficultyMode", DifficultyMode);
    store().flush();
    showMode();
}

void DifficultySwitch::showMode() {
    const bool easy = DifficultyMode == kEasyMode;
    // The constructor places the knob at the hard position, and its call of showMode() corrects
    // that for easy mode.
    knob_->setPosition(easy ? look_.easyAt : look_.hardAt);
    knobLabel_->setText(MultiLanguage(easy ? "Easy" : "Hard"));
}

} // namespace quillan
