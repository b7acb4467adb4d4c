#pragma once

#include "support/bot/outlook.h"

namespace quillan::bot {

/// The stations and counter places that are worth a tap now, the best first.
std::vector<Station*> planTaps(const Outlook& outlook, bool mayThrowAway);

} // namespace quillan::bot
