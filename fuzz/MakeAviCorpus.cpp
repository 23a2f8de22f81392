// SPDX-License-Identifier: MIT
// Writes the avi reader's seed corpus with the tests' clip writer: one small
// valid clip per format and layout.
//   make_avi_corpus fuzz/corpus/avi
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/avi/AviWriter.h"
#include "tests/avi/ClipFixtures.h"

namespace {

using avi::test::ClipPlan;

// Takes the plan by value, applies the change to that copy and returns it, so each variant starts
// from a fresh fixture; the lambdas below capture nothing and so convert to the function pointer.
ClipPlan Changed(ClipPlan plan, void (*change)(ClipPlan&)) {
    change(plan);
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the output folder, which must already exist; misuse exits with 2 and a
    // failed write with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_avi_corpus FOLDER\n");
        return 2;
    }
    using namespace avi::test;
    // Each name becomes "<name>.avi" in the folder, so a repeated name would make a later clip
    // overwrite an earlier one.
    const std::vector<std::pair<std::string, ClipPlan>> clips = {
        {"palette8", Palette8Clip()},
        {"palette8-topdown",
         Changed(Palette8Clip(), [](ClipPlan& plan) { plan.height = -plan.height; })},
        {"palette8-index-from-file-start",
         Changed(Palette8Clip(), [](ClipPlan& plan) { plan.indexFromFileStart = true; })},
        {"rgb16", Rgb16Clip()},
        {"rgb24", Rgb24Clip()},
        {"rgb32", Rgb32Clip()},
        {"rle8", Rle8Clip()},
        {"rle8-junk-rec-lists-no-index", Changed(Rle8Clip(),
                                                 [](ClipPlan& plan) {
                                                     plan.withJunk = true;
                                                     plan.framesInRecLists = true;
                                                     plan.withIndex = false;
                                                     plan.frameCode = "00dc";
                                                 })},
        {"rle4", Rle4Clip()},
    };
    for (const auto& [name, plan] : clips) {
        const std::vector<std::uint8_t> bytes = WriteClip(plan);
        const std::string path = std::string(argv[1]) + "/" + name + ".avi";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Opening and writing both set the stream's failure state, so one check covers both; files
        // written before a failure stay on disk.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
