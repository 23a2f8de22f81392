// SPDX-License-Identifier: MIT
// The animation control: frames 1 to 4 over and over, the clip's background
// drawn in the window's colour, the control taking the clip's size at its
// place, and clips it cannot play refused with "Cannot open AVI".
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <fstream>
#include <string>

#include "avi/AviClip.h"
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

// In a window scaled by its layout the clip grows with it: the control and
// every frame it shows.
TEST_F(TAnimateTest, GrowsWithTheLayoutsScale) {
    QWidget window;
    window.resize(100, 100);
    TAnimate animate(&window);
    animate.move(10, 20);
    animate.ChangeScale(1.5);
    animate.setFileName(Write(NumberedClip(4)));
    animate.SetActive(true);
    window.show();
    EXPECT_EQ(animate.geometry(), QRect(10, 20, 12, 9));
    const QImage shown = animate.grab().toImage();
    EXPECT_EQ(shown.pixel(6, 4), 0xFF000000u | kOrange);
    EXPECT_EQ(shown.pixel(11, 8), 0xFF000000u | kOrange);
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

// Frames that paint only part of the picture leave the rest as the previous
// frame left it, so the first round differs from the later ones; the player
// keeps the frames of a round to show them again, and must show each round
// exactly as painting the clip in order would.
TEST_F(TAnimateTest, ShowsEveryRoundAsTheClipPaintsIt) {
    ClipPlan plan = avi::test::Rle8Clip();
    plan.microSecPerFrame = 50'000;
    const avi::AviClip clip = avi::ReadAviClip(WriteClip(plan));
    QWidget window;
    window.resize(100, 100);
    TAnimate animate(&window);
    animate.setFileName(Write(plan));
    animate.setStopFrame(3);
    animate.SetActive(true);
    window.show();

    const QRgb background = animate.palette().color(animate.backgroundRole()).rgb();
    std::vector<std::uint32_t> canvas = clip.BlankCanvas();
    for (int shown = 0; shown < 12; ++shown) {
        SCOPED_TRACE("frame shown " + std::to_string(shown + 1));
        clip.PaintFrame(static_cast<std::size_t>(shown % 3), canvas);
        if (shown > 0) {
            const int previous = animate.CurrentFrame();
            ASSERT_TRUE(QTest::qWaitFor([&] { return animate.CurrentFrame() != previous; }, 5000));
        }
        const QImage image = animate.grab().toImage();
        for (int i = 0; i < static_cast<int>(canvas.size()); ++i) {
            const QRgb painted = canvas[static_cast<std::size_t>(i)];
            const QRgb expected = painted == clip.TransparentColour() ? background : painted;
            ASSERT_EQ(image.pixel(i % 4, i / 4), expected) << "pixel " << i;
        }
    }
}

// The flame is a small picture in a corner of the window: a clip larger than
// the window's client area is refused like any clip the player cannot show.
TEST_F(TAnimateTest, RefusesAClipLargerThanItsWindow) {
    const struct {
        const char* name;
        int width;
        int height;
        bool opens;
    } cases[] = {
        {"as large as the window", 100, 80, true},
        {"one pixel wider", 101, 80, false},
        {"one pixel taller", 100, 81, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(100, 80);
        TAnimate animate(&window);
        animate.setFileName(Write(NumberedClip(1, c.width, c.height)));
        if (c.opens) {
            animate.SetActive(true);
            EXPECT_EQ(animate.size(), QSize(c.width, c.height));
        } else {
            EXPECT_THROW(animate.SetActive(true), avi::CannotOpenAvi);
            EXPECT_FALSE(animate.Active());
        }
    }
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
