/*
 * Reads picture files at no more pixels than their use needs. ReadPicture converts a box in report
 * units to a pixel bound and hands it to ReadPictureWithin, which asks the decoder to scale while
 * reading; an invalid bound means full size.
 */
#include "platform/report/Picture.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

#include "platform/report/ReportModel.h"

namespace zefra::report {

QImage ReadPictureWithin(const QString& path, const QSize& maxPixels) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && maxPixels.isValid() && !maxPixels.isEmpty()) {
        // The scaled size applies to the picture as stored, before it is
        // turned upright: a quarter turn exchanges the bound's sides.
        QSize bound = maxPixels;
        // All transformations that include a quarter turn carry this bit, the 270-degree one too.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90) bound.transpose();
        // A 4000 by 3000 picture bounded by 1200 by 1200 is read at 1200 by 900. A very thin
        // picture could round to a side of 0, hence the minimum of 1. The test below keeps small
        // pictures from being enlarged.
        const QSize wanted = stored.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (wanted.width() <= stored.width() && wanted.height() <= stored.height() &&
            wanted != stored)
            reader.setScaledSize(wanted);
    }
    return reader.read();
}

QImage ReadPicture(const QString& path, const QSizeF& boxUnits) {
    if (boxUnits.width() <= 0 || boxUnits.height() <= 0) return ReadPictureWithin(path, QSize());
    const QSizeF pixels = boxUnits * (kPictureDpi / kUnitsPerInch);
    // A tiny box could round to 0 pixels, and ReadPictureWithin takes an empty bound as no bound,
    // so each side is kept at 1 or more.
    return ReadPictureWithin(path, pixels.toSize().expandedTo(QSize(1, 1)));
}

}  // namespace zefra::report
