/*
 * Stands in for a real mixer: requests change only lists and flags, which the getters read back.
 */
#include "platform/headless/recording_audio.h"

namespace quillan {

std::vector<std::string> RecordingAudio::loops() const {
    std::vector<std::string> names;
    for (const auto& [id, loop] : loops_)
        if (!loop.paused)
            names.push_back(loop.name);
    return names;
}

void RecordingAudio::playMusic(std::string_view name, bool /*loop*/) {
    music_ = name;
    musicPaused_ = false;
}

SoundId RecordingAudio::startEffect(std::string_view name, bool loop) {
    played_.emplace_back(name);
    // Ids start at 1 and are not reused. An effect that does not loop uses one up too, though
    // nothing is kept under it.
    ++lastId_;
    if (loop)
        loops_.emplace(lastId_, Loop{.name = std::string(name)});
    return lastId_;
}

void RecordingAudio::setLoopsPaused(bool paused) {
    for (auto& [id, loop] : loops_)
        loop.paused = paused;
}

} // namespace quillan
