/*
 * Saves label layouts to files and loads them back, and lists the fields a loaded layout needs but
 * the window lacks. Writing turns the layout into text, then into file bytes, and commits them in
 * one step; reading goes the other way, checking size, zero bytes and encoding before the text is
 * parsed. File failures come back as user-readable reasons built by motivo(), not as exceptions.
 */
#include "labels/editor/ArquivoEtq.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "labels/LayoutTexto.h"

namespace zefra {

namespace {

// The reason of a file failure in words the user reads.
QString motivo(const QFileDevice& arquivo, const QString& caminho) {
    QString texto;
    switch (arquivo.error()) {
        case QFileDevice::PermissionsError:
            texto = QStringLiteral("sem permissão de acesso ao arquivo");
            break;
        case QFileDevice::ReadError:
            texto = QStringLiteral("erro ao ler o arquivo");
            break;
        case QFileDevice::WriteError:
        case QFileDevice::ResizeError:
            texto = QStringLiteral("erro ao gravar o arquivo (disco cheio ou protegido?)");
            break;
        case QFileDevice::OpenError:
            // An open error does not say why, so the file's existence decides between the two
            // wordings.
            texto = QFileInfo::exists(caminho) ? QStringLiteral("o arquivo não pôde ser aberto")
                                               : QStringLiteral("o arquivo ou a pasta não existe");
            break;
        default:
            texto = QStringLiteral("falha de acesso ao arquivo");
            break;
    }
    return QStringLiteral("%1 (%2)").arg(texto, QFileInfo(caminho).absoluteFilePath());
}

}  // namespace

// Descriptions and patterns alternate, separated by bars.
QString FiltroArquivoEtq() {
    return QStringLiteral("Layout de etiqueta (*.etq)|*.etq|Todos os arquivos (*.*)|*.*");
}

QString NomeArquivoEtq(const QString& nomeLayout) {
    QString nome = nomeLayout;
    // "A/B: 10" becomes "A_B_ 10.etq". Length and emptiness are not checked: an empty name gives
    // just ".etq".
    for (QChar& c : nome)
        if (QStringLiteral("\"*/:<>?\\|").contains(c)) c = QLatin1Char('_');
    return nome + QStringLiteral(".etq");
}

QString GravaArquivoEtq(const QString& caminho, const TLayoutEtq& layout) {
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return motivo(arquivo, caminho);
    const QByteArray bytes = EtqArquivoDeTexto(LayoutParaTexto(layout));
    // A short write counts as a failure. The reason is taken before cancelWriting(), while the
    // file object still holds the write's own error.
    if (arquivo.write(bytes) != bytes.size()) {
        const QString erro = motivo(arquivo, caminho);
        arquivo.cancelWriting();
        return erro;
    }
    // The target file is replaced at this point; until then it keeps its old content.
    if (!arquivo.commit()) return motivo(arquivo, caminho);
    return QString();
}

LeituraEtq LeArquivoEtq(const QString& caminho) {
    LeituraEtq r;
    QFile arquivo(caminho);
    // A folder gets its own message, which the general reasons of motivo() would not give.
    if (QFileInfo(caminho).isDir() || !arquivo.open(QIODevice::ReadOnly)) {
        r.resultado = LeituraEtq::Ilegivel;
        r.erro = QFileInfo(caminho).isDir() ? QStringLiteral("é uma pasta, não um arquivo (%1)")
                                                  .arg(QFileInfo(caminho).absoluteFilePath())
                                            : motivo(arquivo, caminho);
        return r;
    }
    // No layout comes near this size; reading a stray big file stops here.
    const QByteArray bytes = arquivo.read(kMaxArquivoEtq + 1);
    // A failed read also returns few or no bytes, so without this check it would pass for an
    // invalid layout.
    if (arquivo.error() != QFileDevice::NoError) {
        r.resultado = LeituraEtq::Ilegivel;
        r.erro = motivo(arquivo, caminho);
        return r;
    }
    // The file was readable, so from here each early return means Invalido, with erro left empty.
    r.resultado = LeituraEtq::Invalido;
    // The read asked for one byte above the limit to tell the cases apart: a file of exactly
    // 67,108,864 bytes passes, while a larger one yields 67,108,865 and is refused.
    if (bytes.size() > kMaxArquivoEtq || bytes.contains('\0')) return r;
    QStringDecoder utf8(QStringDecoder::Utf8);  // drops the byte-order mark
    const QString texto = utf8.decode(bytes);
    if (utf8.hasError()) return r;  // not text
    if (TextoParaLayout(texto, r.layout)) r.resultado = LeituraEtq::Lido;
    return r;
}

QStringList CamposFaltantes(const TLayoutEtq& layout,
                            const std::function<bool(const QString&)>& campoExiste) {
    QStringList faltam;
    auto confere = [&](const QString& nome) {
        if (nome.isEmpty() || campoExiste(nome) || faltam.contains(nome, Qt::CaseInsensitive))
            return;
        faltam << nome;
    };
    for (const TItemEtq& item : layout.Itens) {
        confere(item.Campo);
        // A field name left in an item whose condition is ctSempre is not reported, since it has
        // no effect on printing.
        if (item.CondTipo != ctSempre) confere(item.CondCampo);
    }
    return faltam;
}

}  // namespace zefra
