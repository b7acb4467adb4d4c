#include "driver/reports.h"

namespace quillan {

Json nodesReport() {
    std::vector<Json> nodes;
    for (const ShownItem& item : shownItems())
        nodes.push_back(Json::object(
            {{item.isText ? "text" : "picture", item.name}, {"box", item.box}, {"opacity", item.node->opacity()}}));
    return Json::list(nodes);
}

Json stateReport(Game& game) {
    Json::Members state{{"screen", game.screen()}, {"popups", Json::list(game.popups())}};
    return Json::object(state);
}

} // namespace quillan
