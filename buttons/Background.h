#pragma once

namespace buttons {

// Colour of the order page that the payment service shows to the buyer ("Order Page Color...").
enum class Background { White, Black };

} // namespace buttons
