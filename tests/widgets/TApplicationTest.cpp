// SPDX-License-Identifier: MIT
#include "widgets/TApplication.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The title is the part after the last slash or backslash, with either kind accepted in one path.
// It is cut before the first point, so "a.b.c" gives "A". The first letter is upper case and the
// rest lower, accented letters included. An empty path gives an empty title.
TEST(ApplicationTitle, IsTheFileNameCutBeforeItsFirstPointInTitleCase) {
    const struct {
        const char* programPath;
        const char* title;
    } cases[] = {
        {"/usr/bin/calcolo", "Calcolo"},
        {"C:\\X\\CALCOLO.EXE", "Calcolo"},
        {"calcolo-replay", "Calcolo-replay"},
        {"a.b.c", "A"},
        {"/opt/x/CaLcOlO", "Calcolo"},
        {"C:\\Programmi/mixed\\calcolo.exe", "Calcolo"},
        {"./école.bin", "École"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplicationTitle(c.programPath), c.title) << "program path " << c.programPath;
    }
}

// A point is added only after a character ordered after "." itself. "/" comes right after it and
// gets one, while "-", which comes right before it, gets none, as do ")", "'", "!" and a space.
// Letters, digits and accented letters get one. A message already ending in "." and an empty
// message stay as they are.
TEST(ErrorBoxText, AppendsAFullStopAfterACharacterThatSortsAfterIt) {
    const struct {
        const char* message;
        const char* text;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Errore 42", "Errore 42."},
        {"Quantità", "Quantità."},
        {"perché", "perché."},
        {"a/", "a/."},
        {"Cannot open AVI.", "Cannot open AVI."},
        {"Floating point overflow (x)", "Floating point overflow (x)"},
        {"'12,3'", "'12,3'"},
        {"a-", "a-"},
        {"a!", "a!"},
        {"a ", "a "},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorBoxText(c.message), c.text) << "message \"" << c.message << '"';
    }
}

// Each handled exception reaches the presenter exactly once, as its box text, and handling it
// leaves the title as the constructor set it.
TEST(TApplication, HandleExceptionShowsTheBoxTextOnce) {
    TApplication application("Calcolo");
    std::vector<std::string> shown;
    application.SetErrorPresenter([&shown](const std::string& text) { shown.push_back(text); });

    application.HandleException(std::runtime_error("Floating point division by zero"));
    // This message already ends in a point, so its box text gains no second one.
    application.HandleException(std::runtime_error("Cannot open AVI."));

    EXPECT_EQ(shown,
              (std::vector<std::string>{"Floating point division by zero.", "Cannot open AVI."}));
    EXPECT_EQ(application.Title(), "Calcolo");
}

}  // namespace
