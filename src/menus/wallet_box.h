#pragma once

#include "core/ms_sprite.h"
#include "records/wallet.h"

namespace quillan {

class Label;

/// One currency on the menu bar. It follows the wallet every frame, and the energy box also drives the refill clock.
class WalletBox : public MSSprite {
public:
    explicit WalletBox(Currency currency);

private:
    void addCountdown();
    void update(float) override;
    void updateCountdown();

    Currency currency_;
    int shownAmount_ = 0;
    Label* amount_;
    Node* countdownPanel_ = nullptr;
    Label* countdown_ = nullptr;
};

} // namespace quillan
