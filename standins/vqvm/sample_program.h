#pragma once

#include <cstdint>

#include "standins/vqvm/program.h"

namespace vq::standin::vm {

inline constexpr std::uint32_t kCheckout = 101;
inline constexpr std::uint32_t kAddTax = 102;
inline constexpr std::uint32_t kRound = 103;

// The component "shop/cart". A call runs the lines 10, 11, 20, 21, 30, 31, 22, 12 and 13:
//
//   sales.n_cart.checkout       sales.n_cart.add_tax       common.n_math.round
//   10  items++                 20  rate++                 30  digits++
//   11  add_tax()               21  round()                31  return
//   12  items++                 22  total++
//   13  total++
//
// `items`, `rate` and `digits` are locals; `total` belongs to the object.
VQ_VISIBLE Program CartProgram();

}  // namespace vq::standin::vm
