// SPDX-License-Identifier: MIT
// The window reads the whole text of a field: a quantity pasted as 40,000
// zeros and a 5 is 5, not the 0 that Qt's default limit of 32,767
// characters would leave of it.
#include <gtest/gtest.h>
#include <QApplication>

#include <sstream>
#include <string>
#include <variant>

#include "app/Program.h"
#include "tools/ReplayPlayer.h"
#include "tools/ReplayScript.h"

namespace {

TEST(LongPasteTest, TheFireLoadReadsTheWholePastedQuantity) {
    const std::string script =
        "pick ComboBox3 \"Carta in pacchi\"\n"
        "type Edit8 \"1\"\n"
        "paste Edit7 \"" +
        std::string(40'000, '0') +
        "5\"\n"
        "expect Edit1 \"235,00\"\n"
        "expect Edit2 \"12,72\"\n";
    replay::ParseResult parsed = replay::ParseScript(script);
    ASSERT_TRUE(std::holds_alternative<std::vector<replay::Action>>(parsed));

    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    Program program(*qApp, "calcolo");
    std::ostringstream out;
    std::ostringstream err;
    replay::Player player(program, std::get<std::vector<replay::Action>>(std::move(parsed)), out,
                          err);
    EXPECT_EQ(player.Run(), 0) << err.str();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
