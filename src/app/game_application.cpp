/*
 * Takes the game through launch, background and foreground. `launch` connects the screens and
 * resets the stored flags of the launch and the day before it shows the splash, which runs the
 * default configuration later. Going to the background pauses and mutes, then settles and commits;
 * coming back undoes the pause and the muting.
 */
#include "app/game_application.h"

#include "app/splash_screen.h"
#include "app/wiring.h"
#include "core/data_save.h"
#include "core/delivery.h"
#include "core/navigation.h"
#include "core/publisher_settings.h"
#include "core/sounds.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/format.h"
#include "engine/store.h"
#include "records/language.h"

namespace quillan {
namespace {

constexpr int kDailyItemCount = 30;

void resetBanner() {
    store().setFloat("AdScaleRatio", 1);
    store().setFloat("Scale_Ratio", 1);
    store().setBool("Ad_Gravity_Bottom", true);
}

void startDayIfNew() {
    // Only the day of the month is compared. A change clears Item1 to Item30 and offers the spin
    // again.
    const int today = localTime().tm_mday;
    if (store().getInt("CurrentDay") == today)
        return;
    store().setInt("CurrentDay", today);
    for (int item = 1; item <= kDailyItemCount; ++item)
        store().setBool(format("Item%d", item), false);
    store().setBool("IsSpinAvailable", true);
    store().setBool("SpinHint", false);
}

} // namespace

void GameApplication::launch() {
    wireNavigation();
    towerPositions = files().readTextTable("MultiLanguage.plist");
    resetBanner();
    readPublisherSettings();
    applySheetKey();
    store().setBool("isOpenNewVersionPopup", false);
    startDayIfNew();
    // The default configuration sets this flag later, from the splash, so it is still false here
    // on a new installation.
    if (!store().getBool("isFirstStart"))
        DataSave::holdLoading();
    store().setBool("isHintShowTime", true);
    store().flush();
    director().replaceScene(SplashScreen::createScene());
}

void GameApplication::enterBackground() {
    director().pause();
    audio().pauseAllEffects();
    muteVolumes();
    // The process may never come back.
    Delivery::settleAll();
    store().commit();
}

void GameApplication::enterForeground() {
    director().resume();
    // A player who left from the pause screen comes back to it, so effects and music stay paused.
    if (!isPauseScreen) {
        audio().resumeAllEffects();
        audio().resumeMusic();
    }
    restoreVolumes();
}

} // namespace quillan
