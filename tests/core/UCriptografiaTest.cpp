#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/UCriptografia.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

// Points the master-passphrase setting at a file of the test's own (absent
// unless written) and reloads it; restores the built-in secret afterwards.
class ScopedMasterSetting {
public:
    ScopedMasterSetting() : path_(dir_.filePath(QStringLiteral("chave-mestra.txt"))) {
        qputenv("ZEFRA_CRIPTO_ARQUIVO", path_.toUtf8());
        reload();
    }
    ~ScopedMasterSetting() {
        qunsetenv("ZEFRA_CRIPTO_ARQUIVO");
        pubCriptoSenha.clear();
    }
    void write(const QByteArray& content) {
        test::writeFile(path_, content);
        reload();
    }
    // Makes the setting name something that exists but cannot be read as a file.
    void makeUnreadable() {
        QFile::remove(path_);
        QDir().mkpath(path_);
        EXPECT_THROW(pCarregarSenhaCripto(), ECripto);
    }
    void reload() {
        pubCriptoSenha.clear();
        pCarregarSenhaCripto();
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Made with the openssl command line (kdf PBKDF2, enc -aes-256-cbc, dgst -mac
// HMAC) from fixed salt and vector, so the layout is checked against another
// implementation: under the built-in secret and under a passphrase.
const char* kV2BuiltIn =
    "v2:AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh/Co+RP0fYCZLFql+FlGlYgsC43FWWTFEsz8mh+HJ8L8B5h"
    "wvvcwzppCItTC47tfZk=";
const char* kV2Passphrase =
    "v2:Dw4NDAsKCQgHBgUEAwIBAB8eHRwbGhkYFxYVFBMSERAZCu2mV00fc+N1F0wfGN7vGtCEwKojWLFLXByvoyw6Ds6n"
    "XAB+UnvQqwKvsrywpfA=";

QByteArray body(const QString& value) {
    return QByteArray::fromBase64(value.mid(3).toLatin1());
}
QString v2Of(const QByteArray& bytes) {
    return u("v2:") + QString::fromLatin1(bytes.toBase64());
}

QString readFailure(const QString& value) {
    pubCriptoUltimoErro = u("lixo de antes");
    const QString plain = fDescriptografar(value);
    EXPECT_EQ(plain, QString()) << value.toStdString();
    return pubCriptoUltimoErro;
}

}  // namespace

TEST(UCriptografia, V2RoundTripsAndEveryValueIsFresh) {
    ScopedMasterSetting setting;
    for (const QString& text : {u("Situação"), u("x"), u("0123456789abcdef"),
                                u("senha com ç, ã e €"), QString(1000, QLatin1Char('z'))}) {
        const QString value = fCriptografar(text);
        ASSERT_TRUE(value.startsWith(u("v2:")));
        EXPECT_EQ(fDescriptografar(value), text);
        EXPECT_EQ(pubCriptoUltimoErro, QString());
        // Salt, vector, at least one block of text and the code.
        const QByteArray raw = body(value);
        EXPECT_GE(raw.size(), 80);
        EXPECT_EQ((raw.size() - 64) % 16, 0);
    }
    const QString a = fCriptografar(u("Situação")), b = fCriptografar(u("Situação"));
    EXPECT_NE(a, b);
    EXPECT_NE(body(a).left(32), body(b).left(32));  // fresh salt and vector
    EXPECT_EQ(fCriptografar(QString()), QString());
    EXPECT_EQ(fDescriptografar(u("   ")), QString());
    EXPECT_EQ(fDescriptografar(u("  ") + a + u("\r\n")), u("Situação"));  // trimmed
}

TEST(UCriptografia, ReadsValuesMadeByAnotherImplementation) {
    ScopedMasterSetting setting;
    EXPECT_EQ(fDescriptografar(QString::fromLatin1(kV2BuiltIn)), u("Situação"));
    EXPECT_EQ(readFailure(QString::fromLatin1(kV2Passphrase)),
              u("Valor alterado ou chave diferente da usada para criptografar"));

    setting.write(u("Frase da instalação\r\noutra linha ignorada\r\n").toUtf8());
    EXPECT_EQ(pubCriptoSenha, u("Frase da instalação"));
    EXPECT_EQ(fDescriptografar(QString::fromLatin1(kV2Passphrase)), u("senha do MySQL"));
    EXPECT_EQ(readFailure(QString::fromLatin1(kV2BuiltIn)),
              u("Valor alterado ou chave diferente da usada para criptografar"));
}

TEST(UCriptografia, DamagedV2ValuesReadAsEmptyWithTheReason) {
    ScopedMasterSetting setting;
    const QString incomplete = u("Valor criptografado invalido ou incompleto");
    const QString altered = u("Valor alterado ou chave diferente da usada para criptografar");
    const QByteArray good = body(fCriptografar(u("Situação")));
    ASSERT_EQ(good.size(), 80);

    EXPECT_EQ(readFailure(v2Of(good.left(79))), incomplete);
    EXPECT_EQ(readFailure(v2Of(good + QByteArray(1, 'x'))), incomplete);
    EXPECT_EQ(readFailure(v2Of(good.left(64))), incomplete);
    EXPECT_EQ(readFailure(u("v2:")), incomplete);
    EXPECT_EQ(readFailure(u("v2:não é base64!")), incomplete);
    EXPECT_EQ(readFailure(v2Of(QByteArray(80, '\0'))), altered);  // 80 bytes reach the check

    // One flipped bit in the salt, the vector, the text or the code.
    for (int at : {0, 15, 16, 31, 32, 47, 48, 79}) {
        QByteArray damaged = good;
        damaged[at] = char(damaged[at] ^ 0x01);
        EXPECT_EQ(readFailure(v2Of(damaged)), altered) << at;
    }
    // A block moved from another value: the code covers the whole body.
    QByteArray spliced = good;
    spliced.replace(32, 16, body(fCriptografar(u("Situação"))).mid(32, 16));
    EXPECT_EQ(readFailure(v2Of(spliced)), altered);

    // Another master secret.
    const QString value = fCriptografar(u("Situação"));
    pubCriptoSenha = u("outra frase");
    EXPECT_EQ(readFailure(value), altered);
    pubCriptoSenha.clear();
    EXPECT_EQ(fDescriptografar(value), u("Situação"));
}

TEST(UCriptografia, PrefixesAndModesInAnyCase) {
    ScopedMasterSetting setting;
    const QString value = fCriptografar(u("Situação"));
    EXPECT_EQ(fDescriptografar(u("V2:") + value.mid(3)), u("Situação"));
    EXPECT_TRUE(
        readFailure(u("DP:AAAA"))
            .startsWith(
                u("Nao foi possivel abrir o valor protegido (outro computador ou usuario?): ")));

    const QString viaMode = fCriptografia(u(" c "), u("Situação"));
    EXPECT_TRUE(viaMode.startsWith(u("v2:")));
    EXPECT_EQ(fCriptografia(u("d"), viaMode), u("Situação"));
    EXPECT_EQ(fCriptografia(u("X"), u("Situação")), QString());
    EXPECT_EQ(fCriptografia(u(""), viaMode), QString());
}

TEST(UCriptografia, ProtectedValuesFailClearlyOffWindows) {
    ScopedMasterSetting setting;
    EXPECT_EQ(readFailure(u("dp:")), u("Valor protegido invalido"));
    EXPECT_EQ(readFailure(u("dp:  ")), u("Valor protegido invalido"));
#ifndef _WIN32
    EXPECT_EQ(readFailure(u("dp:AQAAANCMnd8BFdERjHoAwE/Cl+s=")),
              u("Nao foi possivel abrir o valor protegido (outro computador ou usuario?): "
                "a proteção de dados do Windows não existe neste sistema"));
#endif
}

TEST(UCriptografia, LegacyHexadecimalValues) {
    ScopedMasterSetting setting;
    // Computed apart from the program, with the same 94-character table; the
    // second one is longer than the table, which then starts over.
    EXPECT_EQ(fDescriptografar(u("5Ada18ae20a4f840d78a30b3")), u("Senha1 ação"));
    EXPECT_EQ(fDescriptografar(u("5ADA18AE20A4F840D78A30B3")), u("Senha1 ação"));
    QString longPlain;
    for (int i = 0; i < 100; ++i) longPlain += QChar(33 + (i * 7) % 94);
    EXPECT_EQ(fDescriptografar(
                  u("FF56267d84e404161e42fc48f70fa28ae97ae67ba5948299db3c9d5ee44e3a057e9997bb7f9c"
                    "3380ab5842453a5bb2c22123b053c650ba8adf72cb67d559d0649a3ffb25c6828fe56891ff2242"
                    "8a8e8e4d9de62239354bb1b45af969914fa9bdbdc4cd2e5f")),
              longPlain);

    const QString legacyError = u("Valor criptografado (formato antigo) invalido");
    for (const char* bad : {"minhasenha", "abc", "5A", "5Ad", "5Adx18", "zz18", "senha123"})
        EXPECT_EQ(readFailure(QString::fromUtf8(bad)), legacyError) << bad;

    EXPECT_EQ(fCriptoLegado(u("x"), u("5Ada18")), QString());
    EXPECT_EQ(fCriptoLegado(u("D"), QString()), QString());
    EXPECT_THROW(fCriptoLegado(u(" d "), u("abc")), ECripto);
    const QString written = fCriptoLegado(u("C"), u("Situação"));
    EXPECT_EQ(fCriptoLegado(u("D"), written), u("Situação"));
    EXPECT_THROW(fCriptoLegado(u("C"), u("€")), ECripto);
}

TEST(UCriptografia, MasterPassphraseSetting) {
    ScopedMasterSetting setting;
    EXPECT_EQ(fArquivoSenhaCripto(), setting.path());
    EXPECT_EQ(pubCriptoSenha, QString());  // no file: the built-in secret
    const QString builtIn = fCriptografar(u("Situação"));

    setting.write(QByteArray("\xEF\xBB\xBF  frase longa da loja  \n"));
    EXPECT_EQ(pubCriptoSenha, u("frase longa da loja"));
    const QString own = fCriptografar(u("Situação"));
    EXPECT_EQ(fDescriptografar(own), u("Situação"));
    EXPECT_EQ(readFailure(builtIn),
              u("Valor alterado ou chave diferente da usada para criptografar"));

    // A setting that names something unreadable never silently falls back to
    // the built-in secret: writing refuses, reading says why.
    setting.makeUnreadable();
    EXPECT_THROW(fCriptografar(u("Situação")), ECripto);
    EXPECT_TRUE(readFailure(own).startsWith(u("Não foi possível ler a chave mestra em")));
}
