#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace zefra::report {

// Pixels per inch a picture is read at for the box it prints in: sharp on
// label printers (203 to 600 dpi) and in PDFs, small enough that a camera's
// photo fits in memory.
inline constexpr double kPictureDpi = 600;

// Reads the picture file for a box of that size (report units), turned as
// its EXIF data says. A picture larger than the box needs at that resolution
// is read scaled down to it, keeping its proportions, so photos beyond the
// image reader's memory limit still print; a smaller one is read as it is.
// Returns a null image when the file is missing or unreadable (the caller
// prints nothing). An empty box reads the picture at its own size.
QImage ReadPicture(const QString& path, const QSizeF& boxUnits);
// Reads the picture file no larger than `maxPixels` (proportions kept), for
// views that do not know the box yet (the layout editor's canvas); as
// ReadPicture otherwise.
QImage ReadPictureWithin(const QString& path, const QSize& maxPixels);

}  // namespace zefra::report
