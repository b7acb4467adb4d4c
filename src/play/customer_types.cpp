/*
 * Holds the fixed tables of characters and customer types and answers questions about them.
 * Characters are found by index and types by their distance from `Plain`, so the order of the rows
 * in both tables carries meaning. Several characters may share a type, which is why going from
 * type to character can need a draw.
 */
#include "play/customer_types.h"

#include <vector>

#include "engine/random.h"
#include "records/running.h"

namespace quillan {
namespace {

using enum CustomerType;

// The row is the character index: 0 to 4 are plain, 5 is the patient one and 6 to 15 are special,
// as the constants in the header say. A row moved across those borders would break the pool and
// the choice of customers.
constexpr CharacterKind kCharacters[kCharacterCount] = {
    {"shally", Plain, Voice::Female},
    {"Twisha", Plain, Voice::Female},
    {"Grandmother", Plain},
    {"Lilly", Plain, Voice::Female},
    {"Grandfather", Plain},
    {"john", White, Voice::Female},
    {"Singer girl", Singer},
    {"Al Habibi(Lazzy)", Sleep},
    {"clown", Funny},
    {"FashionGirl(Slow)", SlowMeter},
    {"GuitarGirl", Musician},
    {"HeadPhone Boy(Question Mark)", QuestionMark},
    {"King_VIP", VIP},
    {"Queen(ViP)", VIP},
    {"PoliceMan", Inspector},
    {"Uncle(Red)", Red},
};

struct TypeTraits {
    // Not read by the lookup, which goes by position alone.
    CustomerType type;
    int unlockLevel;
    const char* introduction;
};

/// In the order of the codes.
constexpr TypeTraits kTraits[kCustomerTypeCount] = {
    {Plain, 20, nullptr},
    {Blue, 3, "This Customer Will Lose The Patience After A While."},
    {White, 1, "Take Your Time! I'll Wait For Good Food!"},
    {Funny, 15, "He's Joker Cum Patience Refueler! He'll Entertain Others When He Enters!!"},
    {Musician, 9, "When She's Playing Guitar, No Other Customers Will Lose Their Patience."},
    {Singer, 19, "This One Is A Singer! She'll Sing For Other Customers After Getting Served."},
    {SlowMeter, 20, "She's Busy With Her Make Up! So She Has Less Issue With Her Patience."},
    {VIP, 7, "This Is A VIP Customer!! You Must Serve This Customer Fast To Get Double Coins!!"},
    {Red, 5, "Serve This Customer Fast Before He Gets Angry And Will Drain Other Customer's Patience, Too."},
    {Inspector, 11, "You Must Serve Him Otherwise He Will Shut Down Your Shop."},
    {QuestionMark, 17, "He's Busy! You Better Remember His Order. Tap The Order In Case You Forget."},
    {Sleep, 13, "This One Is Sleepy!! You Need To Tap Him For Payment Otherwise He'll Slip Away."},
};

const TypeTraits& traitsOf(CustomerType type) {
    // `Red` is 8 after `Plain`, so it takes the ninth row and unlocks at level 5.
    return kTraits[customerTypeIndex(type)];
}

} // namespace

// The index is not checked and must lie from 0 to 15, so `kNoCharacter` must not be passed.
// `getCustomerTypeGL` accepts it and answers `Plain`.
const CharacterKind& characterKind(int characterIndex) {
    return kCharacters[characterIndex];
}

CustomerType getCustomerTypeGL(int characterIndex) {
    return characterIndex >= 0 && characterIndex < kCharacterCount ? kCharacters[characterIndex].type : Plain;
}

// `Plain` gives character 0 without a draw, `Blue` draws from 0 to 4, and `VIP` draws 12 or 13.
int getCustomerIndex(CustomerType type) {
    if (type == Plain)
        return 0;
    // Nobody is blue by nature: a plain character stands in.
    const CustomerType played = type == Blue ? Plain : type;
    std::vector<int> players;
    for (int index = 0; index < kCharacterCount; ++index)
        if (kCharacters[index].type == played)
            players.push_back(index);
    // The list is not tested for being empty, so each type other than `Blue` needs at least one
    // character in the table.
    return players[randomBelow(static_cast<int>(players.size()))];
}

int getCustomerUnlockLevel(CustomerType type) {
    return traitsOf(type).unlockLevel;
}

bool isCustomerTypeUnlocked(CustomerType type) {
    // The unlock level itself counts: `Red` may come in level 5.
    return getCustomerUnlockLevel(type) <= WhichLevel;
}

const char* customerIntroduction(CustomerType type) {
    return traitsOf(type).introduction;
}

} // namespace quillan
