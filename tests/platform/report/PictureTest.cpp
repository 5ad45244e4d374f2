/*
 * Checks how ReadPicture reads image files for printing: a large photo is reduced to the size its
 * box needs, a small one keeps its size, and a file that cannot be read gives a null image. The
 * pictures are written to a temporary folder by the test itself, in one plain colour that can be
 * checked after scaling.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "platform/report/Picture.h"
#include "platform/report/ReportModel.h"

using namespace zefra::report;

namespace {

// The image reader's memory limit, lowered for one test so that a small
// photo stands for a camera's: 3000 x 2000 pixels need 24 MB decoded, as an
// 8000 x 6000 photo needs 192 MB against the default limit.
class ScopedAllocationLimit {
public:
    // The limit is a static setting of QImageReader that holds for the whole process, so the
    // former value is kept for the destructor.
    explicit ScopedAllocationLimit(int megabytes) : saved_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(megabytes);
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests get their own limit
    // back.
    ~ScopedAllocationLimit() { QImageReader::setAllocationLimit(saved_); }

private:
    int saved_;
};

// The format serves as both the file extension and the encoder's name.
QString photo(const QTemporaryDir& dir, int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    const QString path = dir.filePath(QStringLiteral("foto.") + QLatin1String(format));
    EXPECT_TRUE(image.save(path, format, 80));
    return path;
}

}  // namespace

TEST(Picture, PhotoBeyondTheReadersLimitIsReadAtItsPrintSize) {
    QTemporaryDir dir;
    const QString path = photo(dir, 3000, 2000, "jpg");
    const ScopedAllocationLimit limit(8);
    // A plain read has to fail first; otherwise the test would pass without any reduction while
    // reading.
    ASSERT_TRUE(QImageReader(path).read().isNull()) << "the photo must exceed the limit";

    const QSizeF box(unitsFromMm(30), unitsFromMm(30));  // 709 pixels at 600 dpi
    const QImage picture = ReadPicture(path, box);
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(picture.width(), 709, 1);
    // 709 x 2 / 3 gives 472 pixels. At 4 bytes each the reduced picture takes about 1.3 MB, well
    // within the 8 MB.
    EXPECT_NEAR(picture.height(), 709 * 2 / 3, 1);  // proportions kept
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    // JPEG is lossy, so the colour may be off by a few steps.
    EXPECT_NEAR(middle.red(), 200, 12);
    EXPECT_NEAR(middle.green(), 30, 12);
}

TEST(Picture, SmallPicturesAsTheyAreAndBadFilesEmpty) {
    QTemporaryDir dir;
    const QString small = photo(dir, 40, 20, "png");
    const QImage picture = ReadPicture(small, QSizeF(unitsFromMm(30), unitsFromMm(30)));
    EXPECT_EQ(picture.size(), QSize(40, 20));  // never enlarged on reading
    // An empty box sets no print size, so the picture keeps its own.
    EXPECT_EQ(ReadPicture(small, QSizeF()).size(), QSize(40, 20));

    const QString broken = dir.filePath(QStringLiteral("quebrada.jpg"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name says JPEG but the content is plain text, so it is the decoding that fails here, not
    // the opening.
    f.write("não é uma imagem");
    f.close();
    EXPECT_TRUE(ReadPicture(broken, QSizeF(100, 100)).isNull());
    EXPECT_TRUE(
        ReadPicture(dir.filePath(QStringLiteral("nao_existe.png")), QSizeF(100, 100)).isNull());
    EXPECT_TRUE(ReadPicture(QString(), QSizeF(100, 100)).isNull());
}
