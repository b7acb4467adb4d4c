#pragma once

namespace quillan {

/// The player's volumes, 0 to 1. They are not stored.
inline float music = 1;
inline float effects = 1;

/// Sets both of the device's volumes to the player's.
void restoreVolumes();
/// Silences the device and leaves the player's volumes as they are.
void muteVolumes();

void ButtonSound();
void Sound_TapSound();
void Sound_CommonTap();
void Sound_CustomerThinking();
void Sound_ItemPrepared();
void Sound_FoodBurn();
void Sound_WrongTap();
void PopupIn_SFX();
void Sound_CoinAdd();
void Sound_CoinGo();

} // namespace quillan
