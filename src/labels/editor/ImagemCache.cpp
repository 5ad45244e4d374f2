#include "labels/editor/ImagemCache.h"

#include "platform/report/Picture.h"

namespace zefra {

namespace {

// Pixels on the longest side: more than the canvas shows of a label item.
constexpr int kLadoMaximo = 2400;

}  // namespace

QImage ImagemCache::Imagem(const QString& caminho) {
    auto it = cache_.constFind(caminho);
    if (it != cache_.constEnd()) return it.value();
    // Bounded, so a camera's photo beyond the image reader's memory limit
    // still shows; a failure leaves no picture.
    const QImage imagem = report::ReadPictureWithin(caminho, QSize(kLadoMaximo, kLadoMaximo));
    cache_.insert(caminho, imagem);
    return imagem;
}

}  // namespace zefra
