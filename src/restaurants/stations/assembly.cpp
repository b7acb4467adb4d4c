/*
 * Lets taps on part stations build up dishes on a set of plates. Each part names what a plate must
 * hold and what that becomes, so the plate's own recipe is the one record of progress. The
 * constructor takes over the duties of plates and part stations, and check and act then answer
 * their taps.
 */
#include "restaurants/stations/assembly.h"

#include "engine/audio.h"
#include "play/chef.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class AssemblyRules : public Appliance {
public:
    AssemblyRules(Kitchen& kitchen, Assembly assembly)
        : Appliance(kitchen), assembly_(std::move(assembly)), plates_(kitchen.slots(assembly_.plates)) {
        // A cooker installed later may take over the plates' taps; parts still reach them through
        // plates_.
        for (Station* plate : plates_)
            plate->assign(*this, {Role::Slot});
        for (const Assembly::Part& part : assembly_.parts) {
            Station& station = kitchen.station(part.identity);
            // Starts from the pairs that the station already has, so one that is listed twice
            // keeps both, say 0 to 513 and 515 to 501.
            Duty duty{Role::Source, part.makes, plates_, station.duty().pairs};
            duty.pairs.push_back({part.onto, part.makes});
            station.assign(*this, std::move(duty));
        }
    }

    Readiness check(const Station& station) const override {
        return assembly_.needsFreeHand && !kitchen_.chef().isChefHandFree() ? Readiness::HandFull
                                                                            : Appliance::check(station);
    }

    bool act(Station& station) override {
        if (station.duty().role == Role::Slot) {
            pickUp(station, assembly_.takeSound);
            return true;
        }
        // Plates go before parts: an empty first plate wins over a second one with a matching
        // base, if the station has a part for each.
        for (Station* plate : plates_)
            for (const Assembly::Part& part : assembly_.parts)
                if (part.identity == station.getIdentity() && fits(part, *plate))
                    return put(part, station, *plate);
        for (const Assembly::Part& part : assembly_.parts)
            if (part.identity == station.getIdentity() && part.alwaysSounds)
                audio().playEffect(part.sound);
        // The first pair decides the answer, so the order of a station's entries matters.
        return station.duty().pairs.front().base == 0 ? kitchen_.noSpace(assembly_.noSpaceAt) : kitchen_.wrongMove();
    }

private:
    static bool fits(const Assembly::Part& part, const Station& plate) {
        return plate.isOpen() && part.onto == (plate.isFree() ? 0 : plate.getReceipe());
    }

    static bool put(const Assembly::Part& part, Station& source, Station& plate) {
        audio().playEffect(part.sound);
        source.announce(Event::Used);
        if (part.unfinished)
            plate.reserve({.dish = part.makes, .showsBar = false, .source = &source});
        else
            plate.fill(part.makes);
        return true;
    }

    const Assembly assembly_;
    const std::vector<Station*> plates_;
};

} // namespace

void install(Kitchen& kitchen, Assembly assembly) {
    kitchen.addAppliance(std::make_unique<AssemblyRules>(kitchen, std::move(assembly)));
}

} // namespace quillan
