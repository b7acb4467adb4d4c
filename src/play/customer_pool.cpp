/*
 * Builds the customers of a level ahead of time as children of the customer layer, and applies one
 * customer's effect to the others. The pool is not stored: each call finds it again by its tag
 * range, and the effects then work on the active ones. Each effect has its own filter for who is
 * left out.
 */
#include "play/customer_pool.h"

#include <algorithm>

#include "play/character.h"

namespace quillan {
namespace {

using enum CustomerType;

/// Those in play beside `performer` whose type is none of `unmoved`.
std::vector<Character*> audienceOf(const Character& performer, std::initializer_list<CustomerType> unmoved) {
    // The performer's parent has to be the customer layer, as the others are looked for among its
    // children.
    std::vector<Character*> audience = activeCustomers(*performer.parent());
    std::erase_if(audience, [&](const Character* other) {
        return other == &performer || std::ranges::count(unmoved, other->getCustomerType()) > 0;
    });
    return audience;
}

} // namespace

// Tags run without gaps although locked characters are skipped. In level 5 indices 0 to 5 take
// tags 10000 to 10005 and the red customer, index 15, takes 10006, so a tag does not give the
// character index. A second call on the same layer would hand out the same tags again.
void createCharInAdvanceGL(Node& customerLayer) {
    CustomerEndTagGL = CustomerStartTagGL;
    for (int index = 0; index < kCharacterCount; ++index)
        if (index < kFirstSpecialCharacter || isCustomerTypeUnlocked(getCustomerTypeGL(index)))
            customerLayer.add<Character>({.depth = Character::kEnteringDepth, .tag = CustomerEndTagGL++}, index);
}

std::vector<Character*> pooledCustomers(const Node& customerLayer) {
    std::vector<Character*> pool;
    // The cast is unchecked: no child of another class may have a tag in this range.
    for (const auto& child : customerLayer.children())
        if (child->tag() >= CustomerStartTagGL && child->tag() < CustomerEndTagGL)
            pool.push_back(static_cast<Character*>(child.get()));
    return pool;
}

std::vector<Character*> activeCustomers(const Node& customerLayer) {
    std::vector<Character*> customers = pooledCustomers(customerLayer);
    std::erase_if(customers, [](const Character* customer) { return !customer->isActive(); });
    return customers;
}

void AffectAllCharByMusicianCharGL(const Node& customerLayer) {
    for (Character* customer : activeCustomers(customerLayer))
        if (customer->isUnsettled() && customer->isOrderShown() && !customer->is(White))
            customer->AffectCharByMusicianChar();
}

// Does not ask whether the order is shown, unlike the call that sets the effect.
void ReleaseAllCharByMusicianCharGL(const Node& customerLayer) {
    for (Character* customer : activeCustomers(customerLayer))
        if (customer->isUnsettled() && !customer->is(White))
            customer->ReleaseCharByMusicianChar();
}

void AffectAllCharByRedCharGL(const Node& customerLayer) {
    // A customer with actions running is passed over.
    for (Character* customer : activeCustomers(customerLayer))
        if (customer->isUnsettled() && !customer->hasActions())
            customer->EnableAngryMode();
}

// Red customers keep their own anger. Settled customers are included here, though they are not
// made angry above.
void ReleaseAllCharByRedCharGL(const Node& customerLayer) {
    for (Character* customer : activeCustomers(customerLayer))
        if (!customer->is(Red))
            customer->DisableAngryMode();
}

void amuseOtherCustomers(const Character& clown) {
    for (Character* other : audienceOf(clown, {Inspector, Red, White}))
        other->convertCharacterToBlueCharacter();
}

void singToOtherCustomers(Character& singer) {
    singer.PlayMusicParticleForMusician();
    // Unlike the clown's audience, this one leaves out musicians.
    for (Character* other : audienceOf(singer, {Inspector, Red, Musician, Singer, White})) {
        other->convertCharacterToBlueCharacter();
        other->PlayMusicParticleForAll();
    }
}

} // namespace quillan
