#pragma once

#include <string>

namespace buttons {

// The picture of an order button: the selected radio button of a page's "Website Button" group,
// identified by its control name ("RadioButton3"). The page's image catalogue says what each
// name stands for.
struct ImageChoice
{
    std::string control;

    friend bool operator==(const ImageChoice&, const ImageChoice&) = default;
};

} // namespace buttons
