/*
 * Enciphers short setting values and reads them back in three stored forms, told apart by their
 * first three characters. Writing goes from the master secret through a key derivation to a
 * salted, signed "v2:" text; reading dispatches to the reader of that form and turns its exception
 * into an empty result plus a stored reason. The master passphrase is shared state: it is loaded
 * lazily from a file before the first derivation, and an empty one selects the built-in secret.
 * Keys therefore depend on the passphrase in force, so a value reads back only under the
 * passphrase it was written with.
 */
#include "core/UCriptografia.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <array>
#include <optional>

#include "platform/crypto/Crypto.h"
#include "platform/crypto/DataProtection.h"

namespace zefra {

QString pubCriptoSenha;
QString pubCriptoUltimoErro;

namespace {

using crypto::ByteView;
using crypto::SecureBytes;

// The iteration count is not stored in a "v2:" value, so it is part of the format: with another
// number the derived keys differ and every value already written fails its check.
constexpr int kIteracoes = 10000;
constexpr std::size_t kSal = 16, kVetor = 16, kCodigo = 32, kChaves = 64;

// The built-in master secret is the exclusive-or of these two tables, built at
// run time so it never stands whole in the program file. Values written under
// it depend on these bytes: never change them.
constexpr std::array<unsigned char, 32> cCHAVE_A{
    0x7c, 0xff, 0x61, 0xb9, 0x16, 0x72, 0x60, 0x3c, 0x35, 0x07, 0x1e, 0xd5, 0x47, 0x08, 0x51, 0xbb,
    0x8a, 0xa8, 0xc0, 0x62, 0x06, 0xd7, 0x74, 0xad, 0x5c, 0x27, 0x53, 0x17, 0x08, 0x58, 0x7e, 0xc8};
constexpr std::array<unsigned char, 32> cCHAVE_B{
    0x36, 0xf3, 0x5e, 0x67, 0x1c, 0x6a, 0x59, 0xab, 0xf5, 0x7c, 0xdf, 0x51, 0x13, 0x05, 0xcd, 0xb0,
    0x13, 0x0a, 0x16, 0x9f, 0xc8, 0x2d, 0x30, 0x5f, 0x27, 0xa8, 0xf2, 0x1c, 0x0c, 0xd9, 0x14, 0xe2};

// The older format's table, used cyclically; values written by the earlier
// versions depend on it.
constexpr char16_t kTabelaLegado[] =
    u"wX(7%-Yv5^,Ab)M_gRSf`hF&{3Id@Dt=ZrQi|6\"]q<*C./92[1EyjpWkcalxz}H\\;TVeo?!J:$s8+~uNU'0mG>#"
    u"KPO4BLn";
// Number of usable characters in the table, where the position starts again at 1. The assertion
// below adds one for the literal's terminating zero, so a character lost while editing the table
// stops the build.
constexpr int kTamanhoLegado = 94;
static_assert(sizeof kTabelaLegado / sizeof kTabelaLegado[0] == kTamanhoLegado + 1);

// Entropy the protected ("dp:") values were made with.
constexpr char kEntropiaDP[] = "RMTQ-VSelagemforte-KZWNB";

QString kErroV2Incompleto() {
    return QStringLiteral("Valor criptografado invalido ou incompleto");
}
QString kErroV2Alterado() {
    return QStringLiteral("Valor alterado ou chave diferente da usada para criptografar");
}
QString kErroLegado() {
    return QStringLiteral("Valor criptografado (formato antigo) invalido");
}
QString kErroDPVazio() {
    return QStringLiteral("Valor protegido invalido");
}
QString kErroDPAbrir() {
    return QStringLiteral(
        "Nao foi possivel abrir o valor protegido (outro computador ou usuario?): ");
}

// Tells "not read yet" from "read and found empty", since pubCriptoSenha is empty in both cases
// and only the second may fall back to the built-in secret.
bool gSenhaCarregada = false;

// Cuts characters of code 32 or less from both ends, so control characters go as well as blanks; a
// non-breaking space (160) stays, which trimmed() would remove.
QString aparado(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 32) ++b;
    while (e > b && text.at(e - 1).unicode() <= 32) --e;
    return text.mid(b, e - b);
}

// A failed cryptographic step, as the user reads it.
ECripto pOk(const crypto::CryptoError& error) {
    // The code is padded to eight hexadecimal digits: 5 is shown as 0x00000005.
    return ECripto(QStringLiteral("Falha na criptografia (%1): 0x%2")
                       .arg(error.operation())
                       .arg(qulonglong(error.code()), 8, 16, QLatin1Char('0')));
}

// A passphrase already in pubCriptoSenha is used without touching the file. If loading raises, the
// exception passes through here, so no key is derived from the built-in secret while a configured
// file is unreadable.
SecureBytes fChaveMestra() {
    if (pubCriptoSenha.isEmpty() && !gSenhaCarregada) pCarregarSenhaCripto();
    if (!pubCriptoSenha.isEmpty()) {
        QByteArray utf8 = pubCriptoSenha.toUtf8();
        const crypto::ScopedCleanse wipe(utf8);
        return SecureBytes(crypto::bytesOf(utf8));
    }
    SecureBytes master(cCHAVE_A.size());
    for (std::size_t i = 0; i < cCHAVE_A.size(); ++i) master[i] = cCHAVE_A[i] ^ cCHAVE_B[i];
    return master;
}

// PBKDF2 of the master secret: bytes 0-31 the AES key, 32-63 the HMAC key.
SecureBytes fChaves(ByteView sal) {
    // The same passphrase and salt give the same 64 bytes, which is how a reader rebuilds the keys
    // from the salt stored in front of the value.
    const SecureBytes master = fChaveMestra();
    return crypto::pbkdf2HmacSha256(master, sal, kIteracoes, kChaves);
}

QByteArray fDeBase64(const QString& text) {
    // Malformed text and empty text both come back as an empty array; the callers refuse that by
    // its length. A character outside Latin-1 becomes "?", which is no Base64 digit and so fails
    // the decoding too.
    auto decoded = QByteArray::fromBase64Encoding(aparado(text).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

int hexValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Reads the two digits at `at` and `at + 1` without a range check; fLegadoLer guarantees both
// exist by refusing odd lengths first.
int hexPair(const QString& text, qsizetype at) {
    const int hi = hexValue(text.at(at)), lo = hexValue(text.at(at + 1));
    if (hi < 0 || lo < 0) throw ECripto(kErroLegado());
    return hi * 16 + lo;
}

// Undoes fLegadoGravar. The first pair is the random seed and each later pair is one character,
// chained to the pair before it, so the shortest value has four digits. With "C87D" the seed is
// 200; 7D (125) xor "w" (119) gives 10, which is not above 200, so the character is 10 + 255 - 200
// = 65, "A".
QString fLegadoLer(const QString& value) {
    const QString text = aparado(value);
    if (text.size() < 4 || text.size() % 2 != 0) throw ECripto(kErroLegado());
    int previous = hexPair(text, 0);
    int position = 0;
    QString plain;
    plain.reserve(text.size() / 2 - 1);
    for (qsizetype at = 2; at < text.size(); at += 2) {
        const int current = hexPair(text, at);
        position = position == kTamanhoLegado ? 1 : position + 1;
        const int t = int(kTabelaLegado[position - 1]) ^ current;
        plain += QChar(t > previous ? t - previous : t + 255 - previous);
        // The chain runs over the stored byte, not the decoded character; the writer does the
        // same, and both must stay alike.
        previous = current;
    }
    return plain;
}

// Adds the previous stored byte to each character, wraps within 1 to 255 and mixes in the table.
// For "A" (65) after seed 200 the sum 265 becomes 10, and 10 xor 119 is stored as 7D.
QString fLegadoGravar(const QString& plain) {
    SecureBytes seed = crypto::randomBytes(1);
    int previous = seed[0];
    QString out = QStringLiteral("%1").arg(previous, 2, 16, QLatin1Char('0')).toUpper();
    int position = 0;
    for (QChar c : plain) {
        const int code = c.unicode();
        // Code 0 has no place in the wrap: it would give the same sum as 255 and read back as 255.
        if (code < 1 || code > 255)
            throw ECripto(
                QStringLiteral("O formato antigo só guarda caracteres de código 1 a 255"));
        position = position == kTamanhoLegado ? 1 : position + 1;
        int t = code + previous;
        if (t > 255) t -= 255;
        const int current = t ^ int(kTabelaLegado[position - 1]);
        out += QStringLiteral("%1").arg(current, 2, 16, QLatin1Char('0')).toUpper();
        previous = current;
    }
    return out;
}

}  // namespace

QString fArquivoSenhaCripto() {
    const QString configured = qEnvironmentVariable("ZEFRA_CRIPTO_ARQUIVO");
    if (!configured.isEmpty()) return configured;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zefra/chave-mestra.txt");
}

QString fSenhaCriptoConfigurada() {
    const QString path = fArquivoSenhaCripto();
    // A missing file is a valid state and means no passphrase. A file that exists but cannot be
    // opened raises instead, so that values are not written under the wrong secret.
    if (!QFile::exists(path)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ECripto(QStringLiteral("Não foi possível ler a chave mestra em \"%1\": %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray bytes = file.readAll();
    const crypto::ScopedCleanse wipe(bytes);
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left by a text editor would otherwise become part of the passphrase, as
    // trimmed() does not remove it, and change the keys.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    // Text after the first line is ignored: "abc " followed by a line of notes gives "abc".
    return (lineEnd < 0 ? text : text.left(lineEnd)).trimmed();
}

void pCarregarSenhaCripto() {
    // Until the setting has been read, nothing may be enciphered under the
    // built-in secret by mistake.
    gSenhaCarregada = false;
    pubCriptoSenha.clear();
    // If this raises, the flag stays false, so the next use tries the file again.
    pubCriptoSenha = fSenhaCriptoConfigurada();
    gSenhaCarregada = true;
}

QString fCriptografia(const QString& mode, const QString& text) {
    const QString m = mode.trimmed().toUpper();
    // Writing yields the "v2:" form while "D" accepts the older ones too, so a value moves to the
    // new form when it is saved again.
    if (m == QLatin1String("C")) return fCriptografar(text);
    if (m == QLatin1String("D")) return fDescriptografar(text);
    return {};
}

namespace {

// The "v2:" form of one text under keys already derived from `sal`.
QString fCifrarComChaves(const QString& text, const SecureBytes& sal, const SecureBytes& chaves) {
    // A fresh vector for each call makes equal texts under the same keys give different results.
    const SecureBytes vetor = crypto::randomBytes(kVetor);
    QByteArray plain = text.toUtf8();
    const crypto::ScopedCleanse wipe(plain);
    const QByteArray cifrado =
        crypto::aes256CbcEncrypt(chaves.view(0, 32), vetor, crypto::bytesOf(plain));
    static const unsigned char kRotulo[] = {'v', '2'};
    // The code covers the label, salt, vector and ciphertext, in that order; fDescriptografarV2
    // must feed the same parts in the same order.
    const QByteArray codigo = crypto::hmacSha256(
        chaves.view(32, 32), {ByteView(kRotulo), sal, vetor, crypto::bytesOf(cifrado)});
    // Layout: 16 bytes of salt, 16 of vector, the ciphertext, 32 of code. A ciphertext of 32 bytes
    // makes 96 in all, which is 128 Base64 characters after the prefix.
    const QByteArray corpo =
        crypto::toByteArray(sal) + crypto::toByteArray(vetor) + cifrado + codigo;
    return QStringLiteral("v2:") + QString::fromLatin1(corpo.toBase64());
}

}  // namespace

QString fCriptografar(const QString& text) {
    if (text.isEmpty()) return {};
    try {
        const SecureBytes sal = crypto::randomBytes(kSal);
        return fCifrarComChaves(text, sal, fChaves(sal));
    } catch (const crypto::CryptoError& e) {
        throw pOk(e);
    }
}

QStringList fCriptografarLote(const QStringList& texts) {
    QStringList out;
    out.reserve(texts.size());
    try {
        // The costly derivation runs once for the batch: one salt, and a
        // vector of its own for every value.
        std::optional<SecureBytes> sal, chaves;
        for (const QString& text : texts) {
            if (text.isEmpty()) {
                out << QString();
                continue;
            }
            // The keys are derived at the first text that is not empty, so a list of blanks costs
            // no derivation.
            if (!sal) {
                sal = crypto::randomBytes(kSal);
                chaves = fChaves(*sal);
            }
            out << fCifrarComChaves(text, *sal, *chaves);
        }
    } catch (const crypto::CryptoError& e) {
        throw pOk(e);
    }
    return out;
}

QString fDescriptografarV2(const QString& text) {
    const QByteArray valor = fDeBase64(text.mid(3));
    const std::size_t total = std::size_t(valor.size());
    // The shortest value is 16 + 16 + 16 + 32 = 80 bytes, and the ciphertext must be whole blocks:
    // 96 bytes pass, 90 leave 26 and are refused. This also keeps the subtractions below from
    // going under zero.
    if (total < kSal + kVetor + 16 + kCodigo || (total - kSal - kVetor - kCodigo) % 16 != 0)
        throw ECripto(kErroV2Incompleto());
    const ByteView bytes = crypto::bytesOf(valor);
    const ByteView sal = bytes.subspan(0, kSal);
    const ByteView vetor = bytes.subspan(kSal, kVetor);
    const ByteView cifrado = bytes.subspan(kSal + kVetor, total - kSal - kVetor - kCodigo);
    const ByteView codigo = bytes.subspan(total - kCodigo, kCodigo);
    try {
        const SecureBytes chaves = fChaves(sal);
        static const unsigned char kRotulo[] = {'v', '2'};
        const QByteArray esperado =
            crypto::hmacSha256(chaves.view(32, 32), {ByteView(kRotulo), sal, vetor, cifrado});
        // The code is compared before anything is decrypted, so an altered value or a wrong
        // passphrase is reported as such instead of as a padding failure or garbled text.
        if (!crypto::constantTimeEquals(crypto::bytesOf(esperado), codigo))
            throw ECripto(kErroV2Alterado());
        const SecureBytes plain = crypto::aes256CbcDecrypt(chaves.view(0, 32), vetor, cifrado);
        return QString::fromUtf8(reinterpret_cast<const char*>(plain.data()),
                                 qsizetype(plain.size()));
    } catch (const crypto::CryptoError& e) {
        throw pOk(e);
    }
}

QString fDesprotegerLocalExc(const QString& text) {
    const QByteArray blob = fDeBase64(text.mid(3));
    if (blob.isEmpty()) throw ECripto(kErroDPVazio());
    // The entropy must match byte for byte what the value was protected with; the literal's
    // terminating zero is left out of it.
    const SecureBytes entropia(
        ByteView(reinterpret_cast<const unsigned char*>(kEntropiaDP), sizeof kEntropiaDP - 1));
    try {
        const SecureBytes plain = crypto::unprotectForCurrentUser(crypto::bytesOf(blob), entropia);
        return QString::fromUtf8(reinterpret_cast<const char*>(plain.data()),
                                 qsizetype(plain.size()));
    } catch (const crypto::DataProtectionError& e) {
        throw ECripto(kErroDPAbrir() + e.systemText());
    }
}

QString fCriptoLegado(const QString& mode, const QString& text) {
    const QString m = mode.trimmed().toUpper();
    if ((m != QLatin1String("C") && m != QLatin1String("D")) || text.isEmpty()) return {};
    if (m == QLatin1String("D")) return fLegadoLer(text);
    try {
        return fLegadoGravar(text);
    } catch (const crypto::CryptoError& e) {
        throw pOk(e);
    }
}

QString fDescriptografar(const QString& text) {
    // An empty value also returns "" but leaves this empty, so a caller can tell "nothing stored"
    // from "could not be read".
    pubCriptoUltimoErro.clear();
    const QString value = aparado(text);
    if (value.isEmpty()) return {};
    try {
        const QString prefix = value.left(3);
        if (prefix.compare(QLatin1String("v2:"), Qt::CaseInsensitive) == 0)
            return fDescriptografarV2(value);
        if (prefix.compare(QLatin1String("dp:"), Qt::CaseInsensitive) == 0)
            return fDesprotegerLocalExc(value);
        // Text with neither prefix is taken as the older form; anything that is not pairs of
        // hexadecimal digits fails there and ends as a reason below.
        return fCriptoLegado(QStringLiteral("D"), value);
    } catch (const ECripto& e) {
        pubCriptoUltimoErro = e.text();
    } catch (const std::exception& e) {
        pubCriptoUltimoErro = QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace zefra
