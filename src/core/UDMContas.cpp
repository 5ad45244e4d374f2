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
// "v2:" form the first time the program reads it, so it never stays readable.
#include <QStringList>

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

}  // namespace

void TDM::pCarregarAplicativos() {
    Aplicativos->CreateDataSet();
    IniFile file(accountsFileName());
    QStringList problems;
    for (const QString& section : file.sections()) {
        const QString key = file.readString(section, QStringLiteral("APP_KEY")).trimmed();
        if (key.isEmpty()) continue;  // a section without a key is not an account
        QString secret = file.readString(section, QStringLiteral("APP_SECRET"));
        if (enciphered(secret)) {
            QString plain = fDescriptografar(secret);
            if (plain.isEmpty())
                problems << QStringLiteral(
                                "A chave secreta (APP_SECRET) da conta [%1] não pôde ser lida: %2. "
                                "Digite-a de novo no arquivo.")
                                .arg(section, pubCriptoUltimoErro);
            secret = plain;
        } else if (!secret.isEmpty()) {
            try {
                file.writeString(section, QStringLiteral("APP_SECRET"), fCriptografar(secret));
            } catch (const EZefra& e) {  // the cipher failed, or the file could not be written
                problems << QStringLiteral(
                                "A chave secreta da conta [%1] ficou sem criptografia: %2")
                                .arg(section, e.text());
            }
        }
        Aplicativos->Append();
        Aplicativos->FieldByName(QStringLiteral("ds_app"))
            .setAsString(FDefault(file.readString(section, QStringLiteral("NOME")), section));
        Aplicativos->FieldByName(QStringLiteral("cd_key")).setAsString(key);
        Aplicativos->FieldByName(QStringLiteral("cd_secret")).setAsString(secret);
        Aplicativos->FieldByName(QStringLiteral("cd_cnpj"))
            .setAsString(file.readString(section, QStringLiteral("CNPJ")));
        Aplicativos->FieldByName(QStringLiteral("cd_codigo"))
            .setAsString(file.readString(section, QStringLiteral("CODIGO")));
        Aplicativos->FieldByName(QStringLiteral("emailcontrato"))
            .setAsString(file.readString(section, QStringLiteral("EMAIL_CONTRATO")));
        Aplicativos->Post();
    }
    Aplicativos->First();
    if (!problems.isEmpty())
        ShowMessage(QStringLiteral("%1\n\n%2")
                        .arg(accountsFileName(), problems.join(QStringLiteral("\n\n"))));
}

}  // namespace zefra
