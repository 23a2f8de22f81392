// SPDX-License-Identifier: MIT
//
// paint-all RESOURCES: draws every picture of calcolo into the folder RESOURCES (the
// repository's resources/), replacing what is there:
//   pictures/Campfire.bmp         the main window's still picture
//   pictures/Campfire@2x.bmp      the same, drawn at twice the size for screens of twice
//                                 the pixels
//   pictures/AboutPicture.jpg     the About dialog's picture (already more than twice the
//                                 size the dialog shows it at, so it needs no larger one)
//   icons/calcolo.ico             the 32 x 32 16-colour application icon
//   icons/hicolor/NxN/apps/ID.png the desktop icon at 32, 48, 64, 128 and 256 pixels
//   icons/hicolor/scalable/apps/ID.svg
// where ID is the application id (cmake/AppId.cmake).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "resources/painters/AboutPicture.h"
#include "resources/painters/Campfire.h"
#include "resources/painters/Contrast.h"
#include "resources/painters/FlameIcon.h"
#include "resources/painters/IcoWriter.h"

namespace {

constexpr char AppId[] = CALCOLO_APP_ID;

bool MakeFolderFor(const QString& path) {
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

bool Report(bool written, const QString& path) {
    if (written)
        std::printf("%s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
    else
        std::fprintf(stderr, "paint-all: cannot write %s\n", qPrintable(path));
    return written;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return !bytes.isEmpty() && MakeFolderFor(path) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

bool WriteImage(const QString& path, const QImage& image, const char* format) {
    return !image.isNull() && MakeFolderFor(path) && image.save(path, format);
}

// The least contrast of the author line's grey on the picture as the JPEG decodes it.
double AuthorLineContrast(const QByteArray& jpeg) {
    const QImage picture = QImage::fromData(jpeg, "JPEG");
    double least = 21.0;
    const QRect ground = AuthorLineGround;
    for (int y = ground.top(); y <= ground.bottom(); ++y)
        for (int x = ground.left(); x <= ground.right(); ++x)
            least = std::min(least, ContrastRatio(AuthorLineColour, picture.pixel(x, y)));
    return least;
}

}  // namespace

int main(int argc, char** argv) {
    // Draw without a display, wherever this runs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint-all RESOURCES-FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    for (const auto& [scale, name] : {std::pair{1, "Campfire.bmp"}, {2, "Campfire@2x.bmp"}}) {
        const QString campfire = root + "/pictures/" + name;
        const QImage campfirePicture = PaintCampfire(scale);
        const int campfireColours = ColourCount(campfirePicture);
        if (campfireColours != CampfireColourCount) {
            // A palette edit that changes the count should be deliberate: say so, write nothing.
            std::fprintf(stderr, "paint-all: %s holds %d colours, not %d\n", name, campfireColours,
                         CampfireColourCount);
            return 1;
        }
        ok &= Report(WriteImage(campfire, campfirePicture, "BMP"), campfire);
    }

    const QString about = root + "/pictures/AboutPicture.jpg";
    const QImage aboutPicture = PaintAboutPicture();
    if (aboutPicture.isNull()) {
        std::fprintf(stderr, "paint-all: the font Liberation Serif is missing\n");
        return 1;
    }
    const QByteArray aboutJpeg = EncodeBaselineJpeg(aboutPicture);
    const double contrast = AuthorLineContrast(aboutJpeg);
    std::printf("the author line's grey stands out at least %.2f : 1\n", contrast);
    if (contrast < AuthorLineLeastContrast) {
        std::fprintf(stderr, "paint-all: that is less than %.1f : 1; nothing written\n",
                     AuthorLineLeastContrast);
        return 1;
    }
    ok &= Report(WriteBytes(about, aboutJpeg), about);

    const QImage icon16 = PaintFlameIcon16();
    const QString ico = root + "/icons/calcolo.ico";
    ok &= Report(WriteBytes(ico, EncodeIco4(icon16, FlameIconTransparent)), ico);

    const QString hicolor = root + "/icons/hicolor/%1x%1/apps/" + AppId + ".png";
    ok &= Report(WriteImage(hicolor.arg(32), icon16, "PNG"), hicolor.arg(32));
    for (int size : {48, 64, 128, 256})
        ok &= Report(WriteImage(hicolor.arg(size), PaintFlameIcon(size), "PNG"), hicolor.arg(size));

    const QString svg = root + "/icons/hicolor/scalable/apps/" + AppId + ".svg";
    ok &= Report(WriteBytes(svg, FlameSvg().toUtf8()), svg);

    return ok ? 0 : 1;
}
