#pragma once

namespace quillan {

enum class CustomerType {
    Plain = 1234,
    /// Cheered up: the patience refills and holds for a while.
    Blue,
    /// Never loses patience.
    White,
    /// Turns the others blue on arrival.
    Funny,
    /// The others lose no patience while she plays.
    Musician,
    /// Turns the others blue once she is served.
    Singer,
    SlowMeter,
    /// Always tips, and double.
    VIP,
    /// Makes everybody angry when he has waited too long.
    Red,
    /// Fails the level if he leaves unserved.
    Inspector,
    /// Hides his order.
    QuestionMark,
    /// Pays only when tapped.
    Sleep,
};
inline constexpr int kCustomerTypeCount = 12;

constexpr int customerTypeIndex(CustomerType type) {
    return static_cast<int>(type) - static_cast<int>(CustomerType::Plain);
}

/// A character index counts the plain characters first, then the patient one, then the special ones.
inline constexpr int kPlainCharacterCount = 5;
inline constexpr int kPatientCharacter = 5;
inline constexpr int kFirstSpecialCharacter = 6;
inline constexpr int kCharacterCount = 16;
inline constexpr int kNoCharacter = -1;

enum class Voice { Female, Male };

struct CharacterKind {
    /// The skeleton's file name without its ending.
    const char* stem;
    CustomerType type;
    Voice voice = Voice::Male;
};

const CharacterKind& characterKind(int characterIndex);
CustomerType getCustomerTypeGL(int characterIndex);
/// A character that plays the type, drawn by lot where there are several.
int getCustomerIndex(CustomerType type);

/// The first level in which the type may come.
int getCustomerUnlockLevel(CustomerType type);
bool isCustomerTypeUnlocked(CustomerType type);
/// What the player is told on first meeting the type, in English. Null for a plain customer.
const char* customerIntroduction(CustomerType type);

} // namespace quillan
