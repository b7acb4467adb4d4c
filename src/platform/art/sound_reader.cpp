/*
 * Turns text commands into one piece of sampled sound. readSound gives the commands one by one to
 * play, which takes the options first, then lets takeNotes or takeGlide read the remaining words
 * into events. Play shifts and detunes a copy of those events for each repeat and hands them to
 * the synthesiser, which mixes them until finish is called. One synthesiser and one random source
 * serve the whole sound, so the order of commands affects their random variation.
 */
#include "platform/art/sound_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/art/command.h"
#include "platform/art/synthesiser.h"

namespace quillan::art {
namespace {

// In seconds. An event that would end later is refused, while a longer loop is quietly cut down to
// this.
constexpr float kLongestSound = 120;

/// Reads "A4", "F#5" or "Bb3" as hertz.
float readNote(const Command& command, std::string_view note) {
    // The place of a letter is its distance from C in semitones, with spaces standing for the
    // black keys: D is at 2, F at 5 and A at 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t letter = note.empty() ? kScale.npos : kScale.find(note.front());
    if (letter == kScale.npos || !isDigit(note.back()))
        command.fail("'" + std::string(note) + "' is no note");
    // The check above leaves at least two characters, so note[1] exists; in "A4" it is the octave
    // and adds nothing. "A4" gives 9 + 48 = 57, hence 440 Hz, and "Bb3" gives 11 - 1 + 36 = 46,
    // hence about 233 Hz.
    const int semitone = static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0');
    constexpr int kConcertA = 57;
    return 440 * std::exp2((semitone - kConcertA) / 12.f);
}

const Voice* takeVoice(Command& command) {
    const std::string name = command.takeWord("a voice");
    const Voice* voice = findVoice(name);
    if (!voice)
        command.fail("unknown voice '" + name + "'");
    return voice;
}

/// Starts add up and volumes multiply, so that a preset can be placed as a whole.
SoundEvent takeCommonOptions(Command& command) {
    SoundEvent event{.attack = command.takeNumber("attack", 0.004f), .steady = command.takeFlag("steady")};
    for (const float start : command.takeNumbers("at"))
        event.start += start;
    // Two volumes of 50 leave a quarter, where two starts of 1 and 0.5 give 1.5 seconds.
    for (const float percent : command.takeNumbers("vol"))
        event.volume *= percent / 100;
    return event;
}

std::vector<SoundEvent> takeGlide(Command& command, SoundEvent event) {
    // For noise the voice stays null, which is how the synthesiser tells the two apart.
    if (command.kind.text == "tone")
        event.voice = takeVoice(command);
    event.length = command.number(command.takeWord("a length"));
    const Vec2 pitches = command.pair(command.takeWord("a pitch"), '>');
    event.fromPitch = pitches.x;
    event.toPitch = pitches.y;
    // The noise filter divides by the resonance, so it must stay above zero.
    event.resonance = std::max(command.takeNumber("q", 1), 0.1f);
    return {event};
}

// With a step of 0.25, "C4+E4 - . G4" starts two notes together at 0, lengthens both by 0.25,
// rests, and starts G4 at 0.75.
std::vector<SoundEvent> takeNotes(Command& command, SoundEvent event) {
    event.voice = takeVoice(command);
    const float step = command.number(command.takeWord("a step"));
    event.length = command.takeNumber("hold", event.steady ? step : 2 * step);
    std::vector<SoundEvent> events;
    std::size_t lastChord = 0;
    for (; !command.words.empty(); event.start += step) {
        const std::string chord = command.takeWord("a note");
        if (chord == "-") {
            // Only the notes of the latest chord grow, even after a rest. Before the first chord
            // there is nothing to lengthen.
            for (std::size_t tied = lastChord; tied < events.size(); ++tied)
                events[tied].length += step;
        } else if (chord != ".") {
            lastChord = events.size();
            for (const std::string_view note : splitAt(chord, '+')) {
                event.fromPitch = event.toPitch = readNote(command, note);
                events.push_back(event);
            }
        }
    }
    return events;
}

void play(Command& command, Synthesiser& synthesiser, Random& random) {
    const SoundEvent common = takeCommonOptions(command);
    const float repeats = command.takeNumber("repeat", 1), interval = command.takeNumber("by", 0);
    const float jitter = command.takeNumber("jitter", 0) / 100;
    float transposition = 1;
    for (const float percent : command.takeNumbers("pitch"))
        transposition *= percent / 100;
    const auto events = command.kind.text == "notes" ? takeNotes(command, common) : takeGlide(command, common);

    for (int repeat = 0; repeat < repeats; ++repeat) {
        // Both random values are drawn once per repeat, so the notes of a chord stay together and
        // in tune with one another.
        const float delay = interval * (repeat + jitter * random.unit());
        const float detune = transposition * (1 + jitter * (2 * random.unit() - 1));
        // Taken by value, so that shifts and detuning do not pile up from one repeat to the next.
        for (SoundEvent event : events) {
            event.start += delay;
            event.fromPitch *= detune;
            event.toPitch *= detune;
            // Checked after jitter and detuning, on the values that the synthesiser will really
            // use: it indexes by the start and divides by the first pitch.
            if (event.start < 0 || std::min({event.length, event.fromPitch, event.toPitch}) <= 0 ||
                event.start + event.length > kLongestSound)
                command.fail("a time or a pitch is out of range");
            synthesiser.add(event);
        }
    }
}

} // namespace

Pcm readSound(Passage body, const Scope& scope) {
    Synthesiser synthesiser;
    Random random;
    float loop = 0;
    forEachExpanded(body, scope, {"tone", "noise", "notes", "loop"}, [&](Command& command, const Scope&) {
        if (command.kind.text != "loop")
            return play(command, synthesiser, random);
        // The last loop command wins. Without one the length stays 0, and finish keeps the whole
        // mix.
        loop = std::min(command.number(command.takeWord("a length")), kLongestSound);
        // Options meant for a whole preset do not concern its length.
        command.options.clear();
    });
    return synthesiser.finish(loop);
}

} // namespace quillan::art
