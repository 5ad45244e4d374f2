#include "platform/report/Picture.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

#include "platform/report/ReportModel.h"

namespace zefra::report {

QImage ReadPicture(const QString& path, const QSizeF& boxUnits) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && boxUnits.width() > 0 && boxUnits.height() > 0) {
        // The scaled size applies to the picture as stored, before it is
        // turned upright: a quarter turn exchanges the box's sides.
        QSizeF box = boxUnits * (kPictureDpi / kUnitsPerInch);
        if (reader.transformation() & QImageIOHandler::TransformationRotate90) box.transpose();
        const QSize wanted =
            stored.scaled(box.toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio)
                .expandedTo(QSize(1, 1));
        if (wanted.width() <= stored.width() && wanted.height() <= stored.height() &&
            wanted != stored)
            reader.setScaledSize(wanted);
    }
    return reader.read();
}

}  // namespace zefra::report
