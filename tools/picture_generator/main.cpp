// SPDX-License-Identifier: GPL-2.0-or-later
// Paints every picture the program shows and writes them as JPEG files, and its icon as PNG:
//   picture_generator OUTPUT_DIR [FILE_NAME ...]
// With file names, only those pictures are written.
#include "picture_recipe.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>
#include <cstdio>

// Returns 2 for missing arguments, 1 if at least one picture failed and 0 otherwise.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: picture_generator OUTPUT_DIR [FILE_NAME ...]\n");
        return 2;
    }
    const QDir outputDir(args.at(1));
    // With just the directory given, mid(2) is empty, which the loop below takes to mean every
    // picture.
    const QStringList only = args.mid(2);

    std::vector<PictureRecipe> recipes;
    // The group functions return recipes, and painting waits for recipe.paint(), so a picture left
    // out by name is not painted in the loop below.
    for (auto group : {badgePictures, devicePictures, aboutPictures, slidePictures, iconPictures}) {
        for (PictureRecipe& recipe : group())
            recipes.push_back(std::move(recipe));
    }

    int failures = 0;
    for (const PictureRecipe& recipe : recipes) {
        // The name must match the recipe's in full, folder included, such as
        // icons/ruby_laser-48.png.
        if (!only.isEmpty() && !only.contains(recipe.fileName))
            continue;
        const bool png = recipe.fileName.endsWith(QStringLiteral(".png"));
        // JPEG has no transparency, so alpha is kept for PNG alone.
        const QImage image = recipe.paint().convertToFormat(png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // A picture of the wrong size counts as a failure and is not written, and the rest still
        // get their turn.
        if (image.size() != recipe.size) {
            std::fprintf(stderr, "%s: painted %dx%d, must be %dx%d\n", qPrintable(recipe.fileName), image.width(),
                         image.height(), recipe.size.width(), recipe.size.height());
            ++failures;
            continue;
        }
        const QString path = outputDir.filePath(recipe.fileName);
        // QImageWriter does not create folders, and the icons' names contain one.
        QDir().mkpath(QFileInfo(path).path());
        QImageWriter writer(path, png ? "png" : "jpeg");
        if (!png) {
            writer.setQuality(92);
            writer.setOptimizedWrite(true);
        }
        if (!writer.write(image)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(recipe.fileName), qPrintable(writer.errorString()));
            ++failures;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(recipe.fileName), image.width(), image.height());
    }
    return failures == 0 ? 0 : 1;
}
