/*
 * Runs the rolling boards and griddles as one line. Opening the kitchen starts each free board; a
 * tap on a finished board sends its roti to a griddle through CookerRules, empties the board and
 * rolls anew. Taps on stations that aren't boards go straight to CookerRules.
 */
#include "restaurants/india/roti_line.h"

#include "restaurants/shared/kitchen.h"

namespace quillan::india {
namespace {

class RotiLineRules : public CookerRules {
public:
    // Looks the dough up at once, so its station must exist before install.
    RotiLineRules(Kitchen& kitchen, const RotiLine& line)
        : CookerRules(kitchen, line.griddles), dough_(kitchen.station(line.dough)), noBoardAt_(line.noBoardAt) {}

    bool act(Station& station) override {
        if (!sourceAt(station))
            return CookerRules::act(station);
        if (!station.getIsItemReady())
            return kitchen_.noSpace(cooker_.noSpaceAt);

        const bool sent = CookerRules::act(station);
        // Emptying must come before rollOnFreeBoards, or the board just used would not count as
        // free and would not roll again.
        if (sent)
            station.empty();
        if (!rollOnFreeBoards())
            kitchen_.noSpace(noBoardAt_);
        return sent;
    }

    void open() override {
        if (dough_.isOpen())
            rollOnFreeBoards();
    }

private:
    /// Returns whether there was one.
    bool rollOnFreeBoards() {
        bool rolls = false;
        for (const Cooker::Source& source : cooker_.sources) {
            if (Station& board = kitchen_.station(source.identity); board.isFree()) {
                board.cook({.dish = source.dish, .seconds = cookTime(source.dish)});
                rolls = true;
            }
        }
        // Announced once per call, even when two boards start together.
        if (rolls)
            dough_.announce(Event::Used);
        return rolls;
    }

    Station& dough_;
    const Vec2 noBoardAt_;
};

} // namespace

void install(Kitchen& kitchen, const RotiLine& line) {
    kitchen.addAppliance(std::make_unique<RotiLineRules>(kitchen, line));
}

} // namespace quillan::india
