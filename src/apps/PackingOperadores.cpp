// The operators of the packing check: customer records of the account in the
// local table omie_clientes tagged OPERADOR, checked when an operator starts
// a check and printed as badges whose barcode types the operator code.
#include <QHash>
#include <exception>
#include <vector>

#include "apps/PackingCrachas.h"
#include "apps/PackingLogic.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "erp/json/queries/OmieValores.h"
#include "platform/report/ReportPrepare.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

const QString kFalhaCadastro = QStringLiteral("Falha ao consultar o cadastro de operadores");
const QString kTagOperador = QStringLiteral("Cad Clientes Omie - Tag: OPERADOR");

// One row of omie_clientes: every column under its name in lower case, since
// servers hand the names back in their own case.
using TLinhaCliente = QHash<QString, QString>;

// The rows of a query on the local database, through the data module's
// connection and query. Throws EZefra with the database's text when it cannot
// be read (no data module, no connection, no table).
std::vector<TLinhaCliente> fConsultaClientes(const QString& sql,
                                             const std::vector<std::pair<QString, QString>>& params,
                                             bool decodificar) {
    if (!DM || !DM->ZQuery)
        throw EDatabaseError(QStringLiteral("O banco de dados local não está disponível."));
    DM->PConnectDB();
    DbQuery& q = *DM->ZQuery;
    q.Close();
    q.setSQL(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).setAsString(valor);
    std::vector<TLinhaCliente> linhas;
    try {
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            TLinhaCliente linha;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const TField& f = q.Fields(i);
                const QString valor = f.IsNull() ? QString() : f.AsString();
                linha.insert(f.FieldName().toLower(), decodificar ? fDecodeUTF8(valor) : valor);
            }
            linhas.push_back(std::move(linha));
        }
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return linhas;
}

bool fTagOperador(const TLinhaCliente& linha) {
    return fMaiusculaASCII(linha.value(QStringLiteral("tags_array")))
        .contains(QLatin1String("OPERADOR"));
}

void pFalhaCadastro(const QString& erro) {
    ShowMessage(kFalhaCadastro + QStringLiteral("\n\n") + erro);
}

QString fTextoErro(const std::exception& e) {
    if (const auto* z = dynamic_cast<const EZefra*>(&e)) return z->text();
    return QString::fromUtf8(e.what());
}

}  // namespace

bool TPackingLogic::fValidaOPERADOR() {
    tela.eNOMEOperador.clear();
    if (Empty(tela.eOPERADOR)) return tela.cbObrigaOperador == kItemNao;

    status(QStringLiteral("Aguarde! Pesquisando cadastro do operador!"));
    // Several rows of one operator: the last one's values stand.
    TLinhaCliente cliente;
    bool achou = false;
    try {
        const auto linhas = fConsultaClientes(
            QStringLiteral("select * from omie_clientes "
                           "where cnpj_cpf_num = :cnpj_cpf and app_key = :app_key"),
            {{QStringLiteral("cnpj_cpf"), OnlyDigit(tela.eOPERADOR.trimmed())},
             {QStringLiteral("app_key"), pubAPP_KEY}},
            true);
        for (const TLinhaCliente& linha : linhas) {
            for (auto it = linha.begin(); it != linha.end(); ++it) cliente.insert(it.key(), *it);
            achou = true;
        }
    } catch (const std::exception& e) {
        // A table that cannot be read is no missing operator: say what failed.
        status(QStringLiteral("DESTROY"));
        pFalhaCadastro(fTextoErro(e));
        return false;
    }
    status(QStringLiteral("DESTROY"));

    if (!achou) {
        ShowMessage(QStringLiteral("Operador não encontrado"));
        return false;
    }
    if (cliente.value(QStringLiteral("inativo")) == QLatin1String("S")) {
        ShowMessage(
            QStringLiteral("Registro está INATIVO no cadastro, fale com seu supervisor\n\n") +
            kTagOperador);
        return false;
    }
    if (fTagOperador(cliente)) {
        tela.eNOMEOperador = cliente.value(QStringLiteral("nome_fantasia"));
        return true;
    }
    ShowMessage(QStringLiteral("Registro não pertence à um OPERADOR, fale com seu supervisor\n\n") +
                kTagOperador);
    return false;
}

void TPackingLogic::ButEtiqOperadorClick() {
    CDSOperador.EmptyDataSet();
    std::vector<TLinhaCliente> linhas;
    try {
        // A record with no value in inativo is an active one, as the
        // operator check takes it.
        linhas = fConsultaClientes(
            QStringLiteral("select * from omie_clientes where app_key = :app_key "
                           "and (inativo is null or inativo <> :inativo) order by nome_fantasia"),
            {{QStringLiteral("app_key"), pubAPP_KEY},
             {QStringLiteral("inativo"), QStringLiteral("S")}},
            false);
    } catch (const std::exception& e) {
        pFalhaCadastro(fTextoErro(e));
        return;
    }
    for (const TLinhaCliente& linha : linhas) {
        if (!fTagOperador(linha)) continue;
        CDSOperador.Append();
        CDSOperador.FieldByName(QStringLiteral("CNPJ_CPF"))
            .setAsString(linha.value(QStringLiteral("cnpj_cpf_num")));
        CDSOperador.FieldByName(QStringLiteral("NOME"))
            .setAsString(linha.value(QStringLiteral("nome_fantasia")));
        CDSOperador.FieldByName(QStringLiteral("EMPRESA")).setAsString(pubAPP_NOME);
        CDSOperador.Post();
    }
    CDSOperador.First();

    try {
        TRelatorioOperadores relatorio(CDSOperador);
        auto preparado = std::make_shared<const report::PreparedReport>(
            report::PrepareReport(relatorio.frxOPERADOR));
        CDSOperador.First();
        report::OpenPreview(std::move(preparado));
    } catch (const EZefra& e) {
        ShowMessage(QStringLiteral("Não foi possível montar as etiquetas dos operadores:\n\n") +
                    e.text());
    }
}

}  // namespace zefra
