/*
 * Declares the settings popup, which handles its own touches to drag a slider and answers the
 * difficulty popup through ModeChange.
 */
#pragma once

#include "core/popup.h"
#include "core/publisher_settings.h"
#include "core/volume_slider.h"
#include "menus/difficulty_popup.h"

namespace quillan {

class DifficultySwitch;

/// The menus' settings: account, leaderboard, downloads, volumes, difficulty and the maker's pages.
class SettingScreen : public Popup, public DifficultyOwner {
public:
    SettingScreen();

    void ModeChange() override;

    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override { dragged_ = nullptr; }

private:
    void createPlayarea();
    MSSprite* addBigButton(std::string_view caption, std::string_view icon, Vec2 at);
    void addServiceButtons();
    void addSignInButton();
    void addSocialButtons();
    void addPolicyLinks();
    void addSlider(VolumeChannel channel, std::string_view name, Vec2 at);
    void addDifficultySwitch();
    void addDownloadButton();
    void linkTo(Node* button, Page page);

    void update(float) override;
    // The sign-in caption is written either way; withInfo decides whether the bubble's text is
    // too.
    void showAccount(bool withInfo);

    DifficultySwitch* difficulty_ = nullptr;
    // The slider whose knob is held, or null when there is none; onTouchesMoved then does nothing.
    VolumeSlider* dragged_ = nullptr;
    Label* signInLabel_ = nullptr;
    Label* accountInfo_ = nullptr;
};

} // namespace quillan
