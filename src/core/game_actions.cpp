/*
 * Starts the effect when the action begins and returns a closure that keeps its handle, to stop
 * that very sound.
 */
#include "core/game_actions.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/node.h"

namespace quillan {

Action SoundAction(std::string file, float seconds, bool loop) {
    return act::during(seconds, [file = std::move(file), loop](Node&) -> std::function<void()> {
        return [sound = audio().playEffect(file, loop)] { audio().stopEffect(sound); };
    });
}

} // namespace quillan
