/*
 * Builds the program "shop/cart", whose three nested routines offer locals, an array, objects and
 * a call chain to debug. Statements name their callee by id, while values and parents name objects
 * by index, so both have to agree with the lists in the returned program.
 */
#include "standins/vqvm/sample_program.h"

namespace vq::standin::vm {
namespace {

// Must follow the order of `.objects` below: `kCustomer` is 2, so `ObjectValue` gives the customer
// the type 0x8002.
enum ObjectIndex : std::size_t { kCart, kSession, kCustomer, kApplication };

Value Long(std::int64_t number) {
    return {.type = VmType::Long, .integer = number};
}

Value Text(const char16_t* text, VmType type = VmType::String) {
    return {.type = type, .text = text};
}

}  // namespace

Program CartProgram() {
    // The bounds 1 to 3 have to match the three elements.
    const Value quantities = {.bounds = {{.upper = 3, .lower = 1}}, .elements = {Long(2), Long(1), Long(4)}};
    const Routine checkout = {
        kCheckout,
        u"sales",
        u"n_cart",
        {{u"items", Long(6)}, {u"quantities", quantities}, {u"customer", ObjectValue(kCustomer)}},
        {{10, u"items"}, {.line = 11, .calls = kAddTax}, {12, u"items"}, {13, u"total"}},
    };
    const Routine addTax = {
        kAddTax,
        u"sales",
        u"n_cart",
        {{u"rate", Long(18)}, {u"net", Text(u"84.50", VmType::Decimal)}},
        {{20, u"rate"}, {.line = 21, .calls = kRound}, {22, u"total"}},
    };
    const Routine round = {kRound, u"common", u"n_math", {{u"digits", Long(1)}}, {{30, u"digits"}, {31}}};

    // `checkout` must stay first, because a call starts at routine 0. The third value of `n_cart`
    // makes the session its parent.
    return {
        .package = u"shop",
        .component = u"cart",
        .applicationFile = u"shop.app.vql",
        .routines = {checkout, addTax, round},
        .objects = {{u"n_cart", {{u"total", Long(100)}}, kSession},
                    {u"n_session", {{u"user", Text(u"ada")}}},
                    {u"n_customer", {{u"name", Text(u"Ada")}, {u"since", Text(u"2019-04-01", VmType::Date)}}},
                    {u"application"}},
        .globals = Variables{{u"currency", Text(u"EUR")}},
        .shared = Variables{{u"carts", Long(12)}},
        .systemGlobals = {{u"shop.app", ObjectValue(kApplication)}},
    };
}

}  // namespace vq::standin::vm
