/*
 * Holds the name and sales text of each restaurant, computes what it costs in stars or diamonds,
 * and opens those the player has earned. Both prices grow linearly with the truck number, counted
 * from truck 2, while the open state lives in the progress records and is read afresh on each
 * query. Nothing is cached here, so a status written by openEarnedRestaurants() is seen by the
 * next call of isRestaurantOpen() or lastOpenTruck().
 */
#include "menus/countries.h"

#include "core/shell_state.h"

namespace quillan {
namespace {

constexpr int kLastDiscountedTruck = 5;
// The diamond price rises by this much per truck, a quarter of what one truck can yield at most.
constexpr int DimmondTruckGap = MaxDiamondFromOneTruck() / 4;

// The texts are translation keys, and stay whole so that they can be searched for.
// clang-format off
constexpr Country kCountries[kTruckCount] = {
    {"USA",
     "Let's Cook Awesome Recipes From USA Like French Fries, Macaroni & Cheese, Baked Beans, Hamburger, Banana Split, Drop Biscuits, Clam Chowder, And Blueberry Cheesecake."},
    {"INDIA",
     "Let's Feed The Customer's With Awesome Indian Food Like Lassi, Tea, Jalebi, Samosa, Paan, Fried Fish, Carrot Halwa, Fried Potatoes, And Roti."},
    {"UAE",
     "Time To Make Some Famous Recipes From UAE!! Cook Delicious Recipes Like Falafel, Chicken Kabsa, Manakish, Qahwa, Sheer Khurma, And Seekh Kabab."},
    {"GERMANY",
     "Germans Love Rich And Hearty Cuisine! So Let's Cook Their Most Popular Recipes In Our Food Truck. Customers Will Go Crazy After Tasting This Food."},
    {"CANADA",
     "Get Ready To Make Some Most Famous Recipes From Canada Like Donut, Deep Dish Pizza, Hot Chocolate, Ice Cream Cone, Smoque BBQ, And Malort."},
    {"KOREA",
     "It's time For Korean Food!! So Get Ready Make Some Luscious Food From Country Korea. So Many Customers Are Waiting For The Delicious Food!!"},
    {"SINGAPORE",
     "Hey Friend!! Unlock This New Truck In The Singapore To Make Some Exotic Drinks For The Customers. Let's Go, They Are Waiting For Their Drinks!"},
    {"THAILAND",
     "Get Ready To Cook Delicious Cuisines Of Thailand! In This Food Truck, We Have Included Some Of The Most Popular Recipes From Thailand. Enjoy Cooking!!"},
    {"SOUTH AFRICA",
     "Let's Try Delicious Foods From South Africa! This Truck Contains One Of The Most Popular Recipes From South Africa Which Make Notable Contribution To Food Culture."},
    {"AUSTRALIA",
     "Prepare Yourself To Cook Awesome Recipes From The Australian Cuisine! There Is A Long Queue Outside This Food Truck. Wear Your Chef Cap Now And Start Cooking."},
    {"CHINA",
     "Let's Cook Some Chinese Recipes! We Have Included Number Of Popular Recipes To Make The Customers Happy Who Love To Have Chinese Food."},
    {"UK",
     "British Cuisine Encompasses The Cooking Styles, Traditions, And Recipes Associated With UK. So Let's Cook Some Rich Recipes From The United Kingdom."},
    {"MEXICO",
     "Mexican Food Is Actually Healthy Because It Has The Perfect Blend Of All Food Groups. So Friend, Get This Truck Now And Enjoy Mexican Cuisine."},
    {"EGYPT",
     "Egypt Is Mostly Famous For Its Pyramids, Mummies, And The Great Sphinx. But It's Also Popular For The Great Egyptian Food. Here We Brought The Best Of The Best Egyptian Recipes."},
    {"BRAZIL",
     "The Traditional Food Of Brazil Is A Combination Of Different Cultural Inheritances That Have Mixed And Created Interesting And Unique Cuisine. So Let's Start Cooking In Brazil."},
    {"ITALY",
     "It's Time To Cook Italian Food! Italian Cuisine Is Generally Characterized By Its Simplicity, With Many Dishes Having Only Two To Four Main Ingredients."},
    {"SPAIN",
     "Spanish Cuisine Is One Of The Healthiest In The World, So Consuming It Will Have A Very Positive Impact On Our Health. Time To Become Spanish Cook!"},
    {"FINLAND",
     "Finnish Cuisine Is Notable For Generally Combining Traditional Country Fare & Haute Cuisine With Contemporary Continental Style Cooking."},
    {"CAMBODIA",
     "Hey Friends! Cambodian Cuisine Has Some Delicious Food Recipes! Exploring The Cambodian Cuisine And Its Local Flavors Is A Journey Full Of Surprises."},
    {"AFGHANISTAN",
     "The Afghan Cuisine Is Known For Its Aromatic And Flavorful Dishes. So Let's Try Some Most Famous Recipes From Afghan Foods. Happy Cooking!"},
    {"INDONESIA",
     "Indonesian Food Is The Product Of The Nation’s Own Ancient Recipes, Refined By Influences From Other Cultures. Get Ready To Cook!"},
    {"FRANCE",
     "Traditional French Food Relies On Simple Combinations That Enhance The Rich, Natural Flavours Of Basic Ingredients. Enjoy Cooking!"},
    {"TURKEY",
     "Hey Friends! Now Cook Variety Of Mouth-Watering Dishes In Turkish Cuisine, Which Is Mostly The Heritage Of Ottoman Cuisine. Happy Cooking!"},
    {"POLAND",
     "Poland Food Is Actually Healthy Because It Has The Perfect Blend Of All Food Groups. So Friend, Get This Truck Now And Enjoy Poland Food."},
    {"ARGENTINA",
     "Argentina Food Is The Product Of The Nation’s Own Ancient Recipes, Refined By Influences From Other Cultures. Get Ready To Cook!"},
    {"VIETNAM",
     "Hey Friends! Vietnam Cuisine Has Some Delicious Food Recipes! Exploring The Vietnam Cuisine And Its Local Flavors Is A Journey Full Of Surprises."},
    {"MAURITIUS",
     "Let's Cook Some Mauritius Recipes! We Have Included Number Of Popular Recipes To Make The Customers Happy Who Love To Have Mauritius Food."},
};
// clang-format on

} // namespace

const Country& countryOf(int truck) {
    // Trucks count from 1 and the table from 0, so truck 1 is USA and truck 5 is CANADA. The
    // number is used as an index directly and must lie within 1 to kTruckCount. Reordering the
    // table gives a truck another name but leaves its records and prices where they were.
    return kCountries[truck - 1];
}

float starsToUnlock(int truck) {
    // Truck 2 costs exactly StarValue, and each later truck adds all the stars of one more
    // restaurant: truck 4 needs 2 * kStarsPerRestaurant + StarValue. For truck 1 the factor is -1,
    // which puts its threshold one restaurant below StarValue.
    return static_cast<float>(kStarsPerRestaurant * (truck - 2)) + StarValue;
}

int diamondsToUnlock(int truck) {
    // The remotely tuned factor lowers or raises only the base price of the trucks up to
    // kLastDiscountedTruck. The product is cut to whole diamonds before the steps are added.
    const int firstTrucksDiamonds = static_cast<int>(diamond_increase * MaxDiamondFromOneTruck());
    const int base = truck <= kLastDiscountedTruck ? firstTrucksDiamonds : MaxDiamondFromOneTruck();
    // Truck 2 pays the bare base. With M as the yield of one truck, truck 5 costs its tuned base
    // plus three quarters of M, while truck 6 costs M plus four quarters, about 2M.
    return base + (truck - 2) * DimmondTruckGap;
}

bool isRestaurantOpen(int truck) {
    // Any positive status counts as open; openEarnedRestaurants() writes 1. The records take the
    // truck number twice.
    return getTruckStatus(truck, truck) > 0;
}

int lastOpenTruck() {
    // Searches from the top down, so closed restaurants below the highest open one do not matter:
    // with 1, 2 and 5 open the answer is 5. The loop stops at 1 without asking for its status, so
    // there is always a valid truck to return.
    int truck = kTruckCount;
    while (truck > 1 && !isRestaurantOpen(truck))
        --truck;
    return truck;
}

void openEarnedRestaurants() {
    // The total is compared as a float because a threshold may have a fraction. A threshold of
    // 45.5 is met by 46 stars and not by 45.
    const auto stars = static_cast<float>(getTotalStarOfAllCountry());
    // Each truck is tested by itself, so one call can open several. Those already open are
    // skipped, which keeps whatever positive status they hold and makes repeated calls harmless to
    // the records.
    for (int truck = 1; truck <= kTruckCount; ++truck)
        if (!isRestaurantOpen(truck) && starsToUnlock(truck) <= stars)
            setTruckStatus(truck, truck, 1);
}

} // namespace quillan
