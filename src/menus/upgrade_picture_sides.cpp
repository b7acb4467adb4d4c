/*
 * Finds a truck's picture sides by a scan of a small table: truck 12 gets 100 for food and 115 for
 * kitchen, and an unlisted one the struct's defaults.
 */
#include "menus/upgrade_picture_sides.h"

namespace quillan {
namespace {

struct SmallerPictures {
    int truck;
    UpgradePictureSides sides;
};

constexpr SmallerPictures kSmallerPictures[] = {
    {1, {100, 100}}, {6, {115, 115}},  {7, {115, 115}},  {8, {115, 115}},
    {9, {100, 100}}, {10, {115, 115}}, {12, {100, 115}}, {15, {100, 115}},
};

} // namespace

UpgradePictureSides upgradePictureSides(int truck) {
    for (const SmallerPictures& row : kSmallerPictures)
        if (row.truck == truck)
            return row.sides;
    return {};
}

} // namespace quillan
