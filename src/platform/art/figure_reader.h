#pragma once

#include "engine/skeleton_data.h"
#include "platform/art/picture_store.h"

namespace quillan::art {

/// Builds the figure of a ".json" row. The pictures of its slots go into the store, named "<name>#<slot>".
SkeletonData readFigure(std::string_view name, const ArtTables::Row& row, Scope scope, PictureStore& pictures);

} // namespace quillan::art
