#pragma once

namespace quillan {
class Kitchen;
}

namespace quillan::afghanistan {

// The two sources at which dough is rolled out whenever they are used.

void createMantuDough(Kitchen& kitchen);
void createGoshEFilDough(Kitchen& kitchen);

} // namespace quillan::afghanistan
