// SPDX-License-Identifier: MIT
// The About dialog's author line is grey on the dark picture: it must stand
// out at least 4.5 : 1 (WCAG) from every pixel of the picture behind it, as
// the dialog stretches and draws it.
#include <gtest/gtest.h>
#include <QApplication>

#include "app/Program.h"
#include "app/QuendraAboutUnit.h"
#include "resources/painters/Contrast.h"

namespace {

TEST(ContrastRatio, FollowsTheWcagDefinition) {
    const struct {
        const char* input;
        QRgb one;
        QRgb other;
        double ratio;
    } cases[] = {
        {"black on white", qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
        {"white on black", qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},
        {"a colour on itself", qRgb(10, 36, 106), qRgb(10, 36, 106), 1.0},
        {"grey on white", qRgb(128, 128, 128), qRgb(255, 255, 255), 3.949},
        {"grey on black", qRgb(128, 128, 128), qRgb(0, 0, 0), 5.317},
        {"grey on navy", qRgb(128, 128, 128), qRgb(0, 0, 128), 4.054},
        {"pure green weighs most", qRgb(0, 255, 0), qRgb(0, 0, 0), 15.304},
        {"pure blue weighs least", qRgb(0, 0, 255), qRgb(0, 0, 0), 2.444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_NEAR(ContrastRatio(c.one, c.other), c.ratio, 0.001);
    }
}

TEST(AuthorLine, StandsOutFromThePictureBehindIt) {
    Program program(*qApp, "calcolo");
    program.CreateForms();
    TQuendraAboutForm& about = program.AboutForm();
    // The picture as the dialog draws it, and the line's place on it (the
    // two lie side by side in the dialog's client area).
    const QImage picture = about.ProgramIcon->grab().toImage();
    const QRect line = about.Label16->geometry().translated(-about.ProgramIcon->pos());
    ASSERT_TRUE(picture.rect().contains(line));
    const QRgb grey = about.Label16->palette().color(QPalette::WindowText).rgb();
    double least = 21.0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            least = std::min(least, ContrastRatio(grey, picture.pixel(x, y)));
    EXPECT_GE(least, 4.5);
}

}  // namespace
