#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Reserves `capacity` bytes for `bytes`, asking the system to back a large buffer with huge
// pages. Filled 4 KB at a time, a fresh 100 MB buffer takes some 25,000 page faults, and on a
// virtual machine those cost more than reading the file into it; with 2 MB pages they are a few
// dozen. Where the system has no huge pages for us, this is a plain reserve.
void reserveLarge(std::string& bytes, std::size_t capacity);

} // namespace platform
