/*
 * Looks a path up in the hash and, on a miss, decodes the file and stores the result, null images
 * included, so later calls skip the disk.
 */
#include "labels/editor/ImagemCache.h"

#include <QFileInfo>
#include <QImageReader>

namespace zefra {

QImage ImagemCache::Imagem(const QString& caminho) {
    auto it = cache_.constFind(caminho);
    if (it != cache_.constEnd()) return it.value();
    QImage imagem;
    if (!caminho.isEmpty() && QFileInfo(caminho).isFile()) {
        QImageReader leitor(caminho);
        // Applies the orientation stored in the file, such as EXIF in a JPEG, which QImageReader
        // ignores by default.
        leitor.setAutoTransform(true);
        imagem = leitor.read();  // a failure leaves no picture
    }
    cache_.insert(caminho, imagem);
    return imagem;
}

}  // namespace zefra
