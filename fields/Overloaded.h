#pragma once

namespace fields {

// One visitor made of several lambdas, for std::visit over a field's kinds of value: each kind
// goes to the lambda that takes it.
template<class... Visitors> struct Overloaded : Visitors...
{
    using Visitors::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments themselves (clang 14).
template<class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace fields
