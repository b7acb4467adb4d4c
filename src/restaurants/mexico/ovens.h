#pragma once

#include "restaurants/mexico/description.h"

namespace quillan::mexico {

/// The three fire ovens and their shelves, with what goes into them and onto their bakes.
void createCommonFireOven(Kitchen& kitchen);
/// The electric oven, its basket of buns and their fillings.
void createTortaAhogada(Kitchen& kitchen);

} // namespace quillan::mexico
