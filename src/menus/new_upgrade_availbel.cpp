/*
 * Builds the update question, whose green answer opens the store's page and leaves the popup up.
 */
#include "menus/new_upgrade_availbel.h"

#include "core/publisher_settings.h"
#include "core/shell_state.h"

namespace quillan {

NewUpgradeAvailbel::NewUpgradeAvailbel()
    : QuestionPopup(/*swallows=*/true,
                    {.titleAt = {251, 319}, .messageAt = {251, 201}, .leftAt = {137, 63}, .rightAt = {371, 61}}) {
    addQuestion("Update!", 45, "New Version Of The App Is Available, Please Update The App From Store!");
    MSSprite* update = addRightAnswer("Update");
    onTap(update, [] { openPage(Page::Store); }, {.delay = 0.4f});
    // With closing hidden, the one button moves to the middle of the panel and keeps its height.
    if (isCloseBtnHide)
        update->setPosition({panel()->centre().x, update->position().y});
    else
        closeOnTap(addLeftAnswer("Nope!"));
}

} // namespace quillan
