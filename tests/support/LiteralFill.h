#pragma once

// The template filling done literally: every search starts again at the first character of the
// working text, and every replacement moves the whole tail. Quadratic, and endless for a value
// that keeps forming its own placeholder, hence the cap on replacements. The tests compare the
// real filler with it, and the benchmark measures against it.

#include "listing/AdSettings.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace adpage::literal {

struct LiteralFill
{
    std::string page;
    // False when the cap on replacements was reached before the last pass ended.
    bool ended = true;
    // True when, right after a replacement by a value at least as long as its placeholder, the
    // next occurrence started before the end of that value: the value contained or formed its
    // own placeholder. Only then may the real filler, which goes on behind such a value, differ.
    bool valueFormedItsPlaceholder = false;
    // True when a value shorter than its placeholder formed it with the text around it; the
    // literal search finds that, and so must the real filler.
    bool shortValueFormedItsPlaceholder = false;
};

inline std::string literalLoad(std::string_view bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += "\r\n";
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (bytes[i] == '\n') {
            text += "\r\n";
        } else {
            text += bytes[i];
        }
    }
    return text;
}

// How far the literal filling may go before it gives up (and reports ended false).
struct Limits
{
    std::size_t maxReplacements = std::numeric_limits<std::size_t>::max();
    // Give up as soon as a value is found to form its own placeholder; where only the pages
    // that must agree are wanted, the rest of such a run is wasted time.
    bool stopWhenValueFormsPlaceholder = false;
};

inline LiteralFill literalFill(
    std::string_view templateBytes, const AdSettings& settings, Limits limits = {})
{
    LiteralFill result;
    std::string& text = result.page;
    text = literalLoad(templateBytes);
    std::size_t replacements = 0;

    // Returns false when the cap was reached.
    auto pass = [&](std::string_view placeholder, auto valueFor) {
        std::size_t counter = 0;
        std::size_t valueEnd = 0;
        bool lastValueWasShort = true;
        for (;;) {
            const std::size_t at = text.find(placeholder);
            if (at == std::string::npos)
                return true;
            if (replacements++ == limits.maxReplacements)
                return false;
            if (at < valueEnd) {
                if (!lastValueWasShort) {
                    result.valueFormedItsPlaceholder = true;
                    if (limits.stopWhenValueFormsPlaceholder)
                        return false;
                } else {
                    result.shortValueFormedItsPlaceholder = true;
                }
            }
            const std::string value = valueFor(counter++);
            text.replace(at, placeholder.size(), value);
            valueEnd = at + value.size();
            lastValueWasShort = value.size() < placeholder.size();
        }
    };
    auto fixed = [](const std::string& value) { return [&value](std::size_t) { return value; }; };

    const std::string body = (settings.useBackgroundImage ? "<body background=\""
                                         + settings.backgroundImage + "\" bgcolor=\""
                                                          : std::string("<body bgcolor=\""))
        + settings.backgroundColor + "\" text=\"" + settings.textColor + "\" link=\""
        + settings.linkColor + "\">";
    const std::string image
        = settings.showImage ? "<img border=\"0\" src=\"" + settings.imageUrl + "\">" : "";
    auto picture = [&](std::size_t counter) {
        return counter < settings.pictureLinks.size() ? settings.pictureLinks[counter]
                                                      : std::string();
    };

    result.ended = pass("%name%", fixed(settings.itemName))
        && pass("%description%", fixed(settings.description))
        && pass("%shipping%", fixed(settings.shippingInfo))
        && pass("%condition%", fixed(settings.condition))
        && pass("%email%", fixed(settings.contactEmail)) && pass("%picture%", picture)
        && pass("%auction%", fixed(settings.otherAuctionsUrl)) && pass("%body%", fixed(body))
        && pass("%image%", fixed(image));
    return result;
}

} // namespace adpage::literal
