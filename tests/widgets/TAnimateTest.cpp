// SPDX-License-Identifier: MIT
// The animation control: frames 1 to 4 over and over, the clip's background
// drawn in the window's colour, the control taking the clip's size at its
// place, and clips it cannot play refused with "Cannot open AVI".
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <fstream>

#include "tests/avi/ClipFixtures.h"
#include "widgets/TAnimate.h"

using namespace avi::test;

namespace {

// A w x h clip at 8 bits whose frame n is all palette entry 1 but for its
// top-left pixel, the background (entry 0); the frames count from 1 in the
// pixel at (1, 0): entry 2 + n, so the frame shown can be read back.
ClipPlan NumberedClip(int frames, int width = 8, int height = 6) {
    ClipPlan plan;
    plan.width = width;
    plan.height = -height;  // top-down: the first stored row is the top one
    plan.bitsPerPixel = 8;
    plan.microSecPerFrame = 50'000;
    plan.palette = {kGrey, kOrange};
    for (int frame = 1; frame <= frames; ++frame) plan.palette.push_back(0x000010u * frame);
    for (int frame = 1; frame <= frames; ++frame) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 1);
        pixels[0] = 0;
        pixels[1] = static_cast<std::uint32_t>(1 + frame);
        plan.frames.push_back(PackRows(width, height, 8, pixels));
    }
    return plan;
}

class TAnimateTest : public ::testing::Test {
protected:
    QString Write(const ClipPlan& plan) { return WriteBytes(WriteClip(plan)); }

    QString WriteBytes(const std::vector<std::uint8_t>& bytes) {
        const QString path = folder_.filePath("Fuoco.avi");
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The frames shown, in order, until `count` changes have been seen.
    std::vector<int> FramesShown(TAnimate& animate, std::size_t count) {
        std::vector<int> seen{animate.CurrentFrame()};
        const bool seenAll = QTest::qWaitFor(
            [&] {
                if (animate.CurrentFrame() != seen.back()) seen.push_back(animate.CurrentFrame());
                return seen.size() >= count;
            },
            5000);
        EXPECT_TRUE(seenAll);
        return seen;
    }

    QTemporaryDir folder_;
};

TEST_F(TAnimateTest, PlaysFramesOneToFourOverAndOver) {
    TAnimate animate;
    animate.setFileName(Write(NumberedClip(6)));
    animate.setStopFrame(4);
    animate.SetActive(true);
    EXPECT_EQ(FramesShown(animate, 9), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
}

TEST_F(TAnimateTest, PlaysAllFramesOfAShorterClip) {
    TAnimate animate;
    animate.setFileName(Write(NumberedClip(2)));
    animate.setStopFrame(4);
    animate.SetActive(true);
    EXPECT_EQ(FramesShown(animate, 5), (std::vector<int>{1, 2, 1, 2, 1}));
}

TEST_F(TAnimateTest, TakesTheClipSizeAtItsPlace) {
    QWidget window;
    TAnimate animate(&window);
    animate.setGeometry(400, 336, 80, 80);
    animate.setFileName(Write(NumberedClip(4, 64, 48)));
    animate.SetActive(true);
    EXPECT_EQ(animate.geometry(), QRect(400, 336, 64, 48));
}

TEST_F(TAnimateTest, DrawsTheBackgroundInTheWindowColour) {
    QWidget window;
    window.resize(100, 100);
    TAnimate animate(&window);
    animate.setFileName(Write(NumberedClip(4)));
    animate.SetActive(true);
    window.show();
    const QImage shown = animate.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), animate.palette().color(animate.backgroundRole()).rgb());
    EXPECT_EQ(shown.pixel(3, 3), 0xFF000000u | kOrange);
    EXPECT_EQ(shown.pixel(1, 0), 0xFF000010u);  // frame 1's number
}

TEST_F(TAnimateTest, RefusesWhatItCannotPlay) {
    const std::vector<std::uint8_t> clip = WriteClip(NumberedClip(4));
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"truncated", {clip.begin(), clip.begin() + static_cast<std::ptrdiff_t>(clip.size() / 2)}},
        {"empty", {}},
        {"text", {'n', 'o', ' ', 'c', 'l', 'i', 'p'}},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        TAnimate animate;
        animate.setFileName(WriteBytes(refused.bytes));
        try {
            animate.SetActive(true);
            FAIL() << "opened";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "Cannot open AVI");
        }
        EXPECT_FALSE(animate.Active());
        EXPECT_EQ(animate.CurrentFrame(), 0);
    }
}

TEST_F(TAnimateTest, AMissingFileCannotBeOpened) {
    TAnimate animate;
    animate.setFileName(folder_.filePath("missing.avi"));
    EXPECT_THROW(animate.SetActive(true), std::exception);
}

}  // namespace
