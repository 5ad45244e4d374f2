#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "labels/LayoutEtq.h"

namespace zefra {

// .etq files: a layout's text form as UTF-8 with a byte-order mark, to move
// layouts between installations. Pictures named by path are not inside.

inline constexpr qint64 kMaxArquivoEtq = 64LL * 1024 * 1024;

// Filter and extension of the editor's file dialogs.
QString FiltroArquivoEtq();
// The proposed file name: the layout name with the characters file names
// cannot hold replaced by "_", and ".etq".
QString NomeArquivoEtq(const QString& nomeLayout);

// Writes the layout to the file through a temporary file renamed over it, so
// that a failed write leaves neither a half file nor a damaged old one.
// Returns the reason of a failure, empty on success.
QString GravaArquivoEtq(const QString& caminho, const TLayoutEtq& layout);

struct LeituraEtq {
    enum Resultado { Lido, Ilegivel, Invalido };
    Resultado resultado = Invalido;
    QString erro;  // why the file could not be read (Ilegivel)
    TLayoutEtq layout;
};
// Reads a layout file. Ilegivel with the reason when the file cannot be read;
// Invalido when it is not a layout: not UTF-8 text, larger than any layout,
// or a text TextoParaLayout refuses.
LeituraEtq LeArquivoEtq(const QString& caminho);

// The field names the layout uses that the window does not offer: every
// item's Campo, and its CondCampo when it has a condition; each once
// (letter case ignored, in the case of its first use), in order of use.
QStringList CamposFaltantes(const TLayoutEtq& layout,
                            const std::function<bool(const QString&)>& campoExiste);

}  // namespace zefra
