/*
 * Plays the game's short effects by file name and sets the two volumes. Callers name an occasion
 * and not a file, and the plain signature lets these functions be passed as callbacks, as the
 * sound of a Tap is.
 */
#include "core/sounds.h"

#include "engine/audio.h"

namespace quillan {

void restoreVolumes() {
    audio().setMusicVolume(music);
    audio().setEffectsVolume(effects);
}

// Leaves `music` and `effects` as they are, so that restoreVolumes can bring the same levels back.
void muteVolumes() {
    audio().setMusicVolume(0);
    audio().setEffectsVolume(0);
}

void ButtonSound() {
    // Forwards instead of naming the file, so both tap sounds stay the same.
    Sound_TapSound();
}

void Sound_TapSound() {
    audio().playEffect("ui ui sub common tap.mp3");
}

void Sound_CommonTap() {
    audio().playEffect("common tap.mp3");
}

void Sound_CustomerThinking() {
    audio().playEffect("thinking bubble.mp3");
}

void Sound_ItemPrepared() {
    audio().playEffect("food progress finish bell.mp3");
}

void Sound_FoodBurn() {
    audio().playEffect("food burn.mp3");
}

void Sound_WrongTap() {
    audio().playEffect("wrong tap.mp3");
}

void PopupIn_SFX() {
    audio().playEffect("ui stick in.mp3");
}

void Sound_CoinAdd() {
    audio().playEffect("coin go effect_play area.mp3");
}

void Sound_CoinGo() {
    audio().playEffect("coin go effect.mp3");
}

} // namespace quillan
