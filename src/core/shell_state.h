#pragma once

#include <string>

// What the shell has reported. Its callbacks write these on the engine's thread, and the screens poll them.

namespace quillan {

/// A sign-in or sign-out result has arrived. The screen that shows it clears this.
inline bool isSignIn_OutCalled = false;
inline std::string SignedInAccountName;

/// A pack download runs. The download popups set it, the shell's answer clears it.
inline bool isDownloadStart = false;
/// 0 to 100.
inline int DW_Percentage = 0;
/// The download popup must close.
inline bool DownloadRemove = false;
/// The last download ended by a cancel.
inline bool isDownloadCancel = false;
/// The stored flag that says a pack has arrived. The world map clears it.
inline constexpr const char* kFileDownloadedKey = "isFileDownloadSuccess";

inline bool BannerAdDisplay = false;
/// The share of the scene's height that the banner leaves, in percent.
inline float ScalePixels = 100;

inline std::string CurrentVersion;
/// The update is forced: its prompt has no close button.
inline bool isCloseBtnHide = false;
/// The picture of the more-apps button.
inline std::string MoreAppPath;

/// The star offset of restaurant unlocks.
inline float StarValue = 130;
/// The diamond factor of early unlocks.
inline float diamond_increase = 0.9f;

} // namespace quillan
