// Writes markups and their scrambled scripts into a folder, for ScrambledScriptCheck.js to run
// in Node.js: case_N.markup holds the raw bytes, case_N.script the scrambler's output. One
// scrambler serves all cases, as in the program, so later cases use continued fillers.
#include "buttons/CartMarkup.h"
#include "buttons/CodeScrambler.h"
#include "buttons/SingleItemMarkup.h"
#include "buttons/SubscriptionMarkup.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps line-end bytes from being translated. The flush comes before the result is
// taken, so a failed open, write or flush gives false.
bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// Both ends are included. The counter is an int because an unsigned char would wrap from 0xFF to 0
// and the loop would not end.
std::string byteRange(int first, int last)
{
    std::string bytes;
    for (int b = first; b <= last; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Empties the folder so that no case files of an earlier, longer run are left over. It deletes
    // whatever the folder holds, so it must be one kept for this output; a subfolder with content
    // makes remove throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());

    buttons::SingleItemPage single;
    single.name = "A \"quoted\" 100% cotton shirt & <b>tie</b>";
    single.price = "9.99";
    buttons::SubscriptionPage subscription;
    subscription.email = "caf\xE9@example.com";
    subscription.stopAfter = true;
    buttons::CartPage cart;
    cart.includeNote = true;
    // "%41" is the percent escape of the letter A. The script has to give back the three
    // characters, not the letter.
    cart.noteTitle = "%41 is not A";

    // The position is the case number, so the blank markup is case_3. The short texts hold lone
    // quotes, percent signs and a backslash, and the byte ranges leave out zero.
    const std::vector<std::string> markups = {
        buttons::BuildSingleItemMarkup(single),
        buttons::BuildSubscriptionMarkup(subscription),
        buttons::BuildCartMarkup(cart),
        "",
        "\"",
        "%",
        "%%25%u0041\\",
        byteRange(0x80, 0xFF),
        byteRange(0x01, 0xFF),
    };
    buttons::CodeScrambler scrambler;
    for (std::size_t i = 0; i < markups.size(); ++i) {
        const std::string stem = "case_" + std::to_string(i);
        // The markup is written first. If that fails, scramble is not called and the program ends
        // with 1, while a wrong call ends with 2.
        if (!writeFile(folder / (stem + ".markup"), markups[i])
            || !writeFile(folder / (stem + ".script"), scrambler.scramble(markups[i]))) {
            std::cerr << "cannot write " << (folder / stem) << "\n";
            return 1;
        }
    }
    std::cout << markups.size() << " cases written to " << folder << "\n";
    return 0;
}
