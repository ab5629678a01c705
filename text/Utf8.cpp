#include "text/Utf8.h"

namespace text {

void Utf8Validator::invalid()
{
    if (!firstInvalid_)
        firstInvalid_ = start_;
    pending_ = 0;
    lower_ = 0x80;
    upper_ = 0xBF;
}

void Utf8Validator::feed(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (pending_ > 0) {
        if (b >= lower_ && b <= upper_) {
            ++fed_;
            lower_ = 0x80;
            upper_ = 0xBF;
            if (--pending_ == 0)
                multiByte_ = true;
            return;
        }
        invalid(); // the sequence is cut short; this byte may start the next one
    }
    start_ = fed_++;
    if (b < 0x80)
        return;
    if (b >= 0xC2 && b <= 0xDF) {
        pending_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        pending_ = 2;
        if (b == 0xE0)
            lower_ = 0xA0; // no overlong forms
        if (b == 0xED)
            upper_ = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        pending_ = 3;
        if (b == 0xF0)
            lower_ = 0x90;
        if (b == 0xF4)
            upper_ = 0x8F; // nothing beyond U+10FFFF
    } else {
        invalid();
    }
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace text
