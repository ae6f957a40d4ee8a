// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures of the main window and the about window, as the program carries them: each
// a JPEG of exactly the natural size its control is laid out for.
#include "slide_table.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <cstdlib>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void naturalSize_data();
    void naturalSize();
    void pointersStandStillBetweenSlides15And16();
};

void TestPictures::naturalSize_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    // The natural sizes of the sixteen slides, in pixels, slide 1 first.
    const QSize slides[16] = {{500, 358}, {399, 566}, {600, 400}, {632, 320}, {510, 356}, {471, 314},
                              {472, 315}, {600, 400}, {480, 309}, {500, 333}, {512, 384}, {488, 400},
                              {512, 305}, {512, 341}, {600, 450}, {600, 450}};
    for (int number = 1; number <= 16; ++number)
        QTest::addRow("slide %d", number)
            << QString::asprintf(":/pictures/slide%02d.jpg", number) << slides[number - 1];
    QTest::newRow("portrait") << QStringLiteral(":/pictures/portrait.jpg") << QSize(115, 140);
    QTest::newRow("code") << QStringLiteral(":/pictures/code.jpg") << QSize(178, 178);
}

void TestPictures::naturalSize() {
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QImageReader reader(resource);
    QVERIFY2(reader.canRead(), qPrintable(resource + QStringLiteral(" is not in the program's resources")));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
}

void TestPictures::pointersStandStillBetweenSlides15And16() {
    // Slide 16 is slide 15 with the beams on. The beams leave the apertures towards the right,
    // so the left half, where the pointer bodies lie, must be the same picture in both.
    const QImage dark = QImage(slide_table::resourcePath(15)).convertToFormat(QImage::Format_RGB32);
    const QImage lit = QImage(slide_table::resourcePath(16)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!dark.isNull() && !lit.isNull());
    QCOMPARE(dark.size(), lit.size());
    const auto differingPixels = [&](const QRect& area) {
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = dark.pixel(x, y);
                const QRgb b = lit.pixel(x, y);
                const int difference = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                differing += difference > 40 ? 1 : 0;
            }
        }
        return differing;
    };
    const QRect bodies(0, 0, dark.width() / 2, dark.height());
    const QRect beams(dark.width() / 2, 0, dark.width() - dark.width() / 2, dark.height());
    const int total = bodies.width() * bodies.height();
    const int bodiesDiffer = differingPixels(bodies);
    const int beamsDiffer = differingPixels(beams);
    QVERIFY2(bodiesDiffer * 100 < total, "the pointers moved between slides 15 and 16");
    QVERIFY2(beamsDiffer * 200 > total, "slide 16 shows no beams that slide 15 lacks");
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
