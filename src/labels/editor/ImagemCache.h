#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace zefra {

// The pictures a layout editor window shows, by file path (exact text). A
// path is read once: a file that is missing or cannot be read is remembered
// as no picture and not looked at again while the window is open.
class ImagemCache {
public:
    // The picture of the file; a null image when there is none.
    QImage Imagem(const QString& caminho);
    int Tamanho() const { return int(cache_.size()); }

private:
    QHash<QString, QImage> cache_;
};

}  // namespace zefra
