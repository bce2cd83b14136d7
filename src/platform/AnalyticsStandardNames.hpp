#pragma once

// The analytics service's predefined event, parameter and user-property names. The game uses
// these constants and never spells the names itself.
namespace platform::analytics_names {

inline constexpr char kEventEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kEventSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char kEventLogin[] = "login";

inline constexpr char kParameterValue[] = "value";
inline constexpr char kParameterVirtualCurrencyName[] = "virtual_currency_name";
inline constexpr char kParameterItemName[] = "item_name";

inline constexpr char kUserPropertySignUpMethod[] = "sign_up_method";

}  // namespace platform::analytics_names
