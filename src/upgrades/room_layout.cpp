#include "upgrades/room_layout.h"

namespace quillan {

RoomLayout TruckConfig(int) {
    return {};
}

} // namespace quillan
