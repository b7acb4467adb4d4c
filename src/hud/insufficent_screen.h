#pragma once

#include "core/popup.h"
#include "records/wallet.h"

namespace quillan {

/// Says which currency the wallet is short of, and leads to its page of the shop:
/// `add<InsufficentScreen>({.depth = 100}, Currency::Diamonds)`.
class InsufficentScreen : public Popup {
public:
    explicit InsufficentScreen(Currency currency);

private:
    void addStoreButton();
    void openStore();

    Currency currencyKind_;
};

} // namespace quillan
