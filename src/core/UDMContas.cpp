// The registered ERP accounts: an INI file of the program folder that the
// user fills with any text editor, one section per account:
//
//   [Loja Centro]
//   NOME=Loja Centro
//   APP_KEY=1234567890123
//   APP_SECRET=<the secret as the ERP shows it>
//   CNPJ=12.345.678/0001-90
//   CODIGO=001
//   EMAIL_CONTRATO=contrato@empresa.com.br
//
// A secret typed in the clear is replaced in the file by its enciphered
// "v2:" form the first time the program reads it, so it never stays readable;
// it is deciphered only when its account is used.
#include <QStringList>
#include <vector>

#include "core/UCriptografia.h"
#include "core/UDM.h"
#include "core/UFuncoesTexto.h"
#include "platform/ini/IniFile.h"

namespace zefra {

namespace {

bool enciphered(const QString& value) {
    const QString v = value.trimmed();
    return v.startsWith(QLatin1String("v2:"), Qt::CaseInsensitive) ||
           v.startsWith(QLatin1String("dp:"), Qt::CaseInsensitive);
}

struct Conta {
    QString section, nome, key, secret, cnpj, codigo, email;
};

// One key of a section's values, names compared without regard to case.
QString valueOf(const std::vector<std::pair<QString, QString>>& values, const char* key) {
    for (const auto& [name, value] : values)
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0) return value;
    return {};
}

std::vector<Conta> readAccounts(const IniFile& file) {
    std::vector<Conta> contas;
    for (const QString& section : file.sections()) {
        const auto values = file.sectionValues(section);
        Conta c;
        c.key = valueOf(values, "APP_KEY").trimmed();
        if (c.key.isEmpty()) continue;  // a section without a key is not an account
        c.section = section;
        c.nome = FDefault(valueOf(values, "NOME"), section);
        c.secret = valueOf(values, "APP_SECRET");
        c.cnpj = valueOf(values, "CNPJ");
        c.codigo = valueOf(values, "CODIGO");
        c.email = valueOf(values, "EMAIL_CONTRATO");
        contas.push_back(std::move(c));
    }
    return contas;
}

// Replaces the secrets typed in the clear by their enciphered form, all in one
// rewrite of the file. On failure they stay as they were, in the file and in
// `contas`, and the reason is returned.
QString encipherPlainSecrets(IniFile& file, std::vector<Conta>& contas) {
    std::vector<std::size_t> plainAt;
    QStringList plain;
    for (std::size_t i = 0; i < contas.size(); ++i) {
        if (contas[i].secret.isEmpty() || enciphered(contas[i].secret)) continue;
        plainAt.push_back(i);
        plain << contas[i].secret;
    }
    if (plainAt.empty()) return {};
    try {
        const QStringList cipher = fCriptografarLote(plain);
        std::vector<IniValue> writes;
        writes.reserve(plainAt.size());
        for (qsizetype i = 0; i < cipher.size(); ++i)
            writes.push_back({contas[plainAt[i]].section, QStringLiteral("APP_SECRET"), cipher[i]});
        file.writeStrings(writes);
        for (qsizetype i = 0; i < cipher.size(); ++i) contas[plainAt[i]].secret = cipher[i];
    } catch (const EZefra& e) {  // the cipher failed, or the file could not be written
        QStringList sections;
        for (std::size_t i : plainAt)
            sections << QLatin1Char('[') + contas[i].section + QLatin1Char(']');
        return QStringLiteral("A chave secreta das contas %1 ficou sem criptografia: %2")
            .arg(sections.join(QStringLiteral(", ")), e.text());
    }
    return {};
}

}  // namespace

void TDM::pCarregarAplicativos() {
    Aplicativos->CreateDataSet();
    IniFile file(accountsFileName());
    if (!file.isText()) {
        ShowMessage(
            QStringLiteral("O arquivo \"%1\" não é um arquivo de texto: nenhuma conta do ERP "
                           "foi carregada. Restaure uma cópia dele ou escreva-o de novo "
                           "com um editor de texto.")
                .arg(accountsFileName()));
        return;
    }
    std::vector<Conta> contas = readAccounts(file);
    const QString problem = encipherPlainSecrets(file, contas);
    for (const Conta& c : contas) {
        Aplicativos->Append();
        Aplicativos->FieldByName(QStringLiteral("ds_app")).setAsString(c.nome);
        Aplicativos->FieldByName(QStringLiteral("cd_key")).setAsString(c.key);
        Aplicativos->FieldByName(QStringLiteral("cd_secret")).setAsString(c.secret);
        Aplicativos->FieldByName(QStringLiteral("cd_cnpj")).setAsString(c.cnpj);
        Aplicativos->FieldByName(QStringLiteral("cd_codigo")).setAsString(c.codigo);
        Aplicativos->FieldByName(QStringLiteral("emailcontrato")).setAsString(c.email);
        Aplicativos->Post();
    }
    Aplicativos->First();
    if (!problem.isEmpty())
        ShowMessage(QStringLiteral("%1\n\n%2").arg(accountsFileName(), problem));
}

QString TDM::revealSecret(const AccountRow& row) {
    if (!enciphered(row.cd_secret)) return row.cd_secret;  // left in the clear by a failed rewrite
    const QString plain = fDescriptografar(row.cd_secret);
    if (plain.isEmpty())
        ShowMessage(
            QStringLiteral("%1\n\nA chave secreta (APP_SECRET) da conta \"%2\" não pôde ser "
                           "lida: %3. Digite-a de novo no arquivo.")
                .arg(accountsFileName(), row.ds_app, pubCriptoUltimoErro));
    return plain;
}

}  // namespace zefra
