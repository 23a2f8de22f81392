// SPDX-License-Identifier: MIT
//
// paint-all RESOURCES: draws every picture of calcolo into the folder RESOURCES (the
// repository's resources/), replacing what is there:
//   pictures/Campfire.bmp         the main window's still picture
//   pictures/AboutPicture.jpg     the About dialog's picture
//   icons/calcolo.ico             the 32 x 32 16-colour application icon
//   icons/hicolor/NxN/apps/ID.png the desktop icon at 32, 48, 64, 128 and 256 pixels
//   icons/hicolor/scalable/apps/ID.svg
// where ID is the application id io.github.calcolo.Calcolo.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>

#include "resources/painters/AboutPicture.h"
#include "resources/painters/Campfire.h"
#include "resources/painters/FlameIcon.h"
#include "resources/painters/IcoWriter.h"

namespace {

constexpr char AppId[] = "io.github.calcolo.Calcolo";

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

    const QString campfire = root + "/pictures/Campfire.bmp";
    const QImage campfirePicture = PaintCampfire();
    const int campfireColours = ColourCount(campfirePicture);
    if (campfireColours != CampfireColourCount) {
        // A palette edit that changes the count should be deliberate: say so, write nothing.
        std::fprintf(stderr, "paint-all: the campfire holds %d colours, not %d\n", campfireColours,
                     CampfireColourCount);
        return 1;
    }
    ok &= Report(WriteImage(campfire, campfirePicture, "BMP"), campfire);

    const QString about = root + "/pictures/AboutPicture.jpg";
    const QImage aboutPicture = PaintAboutPicture();
    if (aboutPicture.isNull())
        std::fprintf(stderr, "paint-all: the font Liberation Serif is missing\n");
    ok &= Report(
        !aboutPicture.isNull() && MakeFolderFor(about) && SaveBaselineJpeg(aboutPicture, about),
        about);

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
