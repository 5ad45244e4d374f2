/*
 * Drives one export from the check of the choices to the last pass. bPesquisar copies the choices
 * into the shared context, loads the company data, then runs the purchase pass and the sales pass
 * on that same context. It does not call fValidar itself, so the caller has to do that first.
 * Failures travel as exceptions: one in the company request ends the run with a normal return,
 * while another EZefra is logged and passed on.
 */
#include "apps/ims/IMSExportacao.h"

#include "apps/ims/IMSArquivo.h"
#include "apps/ims/IMSCampos.h"
#include "apps/ims/IMSCompras.h"
#include "apps/ims/IMSVendas.h"
#include "core/UFuncoesTexto.h"
#include "erp/SoapTransporte.h"
#include "erp/soap/registers/SOAPEmpresa.h"
#include "erp/soap/registers/UFuncoesSOAP.h"

namespace zefra {

TExportacaoIMS::TExportacaoIMS(QString& empRazao, QString& empCNPJ, TContextoIMS::Log log)
    : ctx_(empRazao, empCNPJ, std::move(log)) {}

// Stops at the first check that fails, so the caller gets one field and one message at a time.
// Equal dates pass and make a period of one day.
std::optional<TExportacaoIMS::TRecusaIMS> TExportacaoIMS::fValidar(
    const TParametrosIMS& parametros) {
    if (parametros.dataFim < parametros.dataIni)
        return TRecusaIMS{TCampoIMS::DataIni,
                          QStringLiteral("Data inicial deve ser menor ou igual a data final")};
    if (Empty(parametros.codIMS))
        return TRecusaIMS{TCampoIMS::CodIMS, QStringLiteral("Informe o código IMS")};
    if (Empty(parametros.flag))
        return TRecusaIMS{TCampoIMS::Flag, QStringLiteral("Informe a FLAG correspondente")};
    // Checked before any request, so that no ERP reading is done in vain.
    if (!fPastaGravavel(parametros.pasta))
        return TRecusaIMS{
            // A folder of blanks counts as not chosen; any other refused folder is named in the
            // message.
            TCampoIMS::Pasta,
            parametros.pasta.trimmed().isEmpty()
                ? QStringLiteral("Selecione a pasta onde salvar os arquivos")
                : QStringLiteral(
                      "Não é possível gravar arquivos na pasta %1. Selecione outra pasta.")
                      .arg(parametros.pasta)};
    return std::nullopt;
}

bool TExportacaoIMS::bPesquisar(const TParametrosIMS& parametros) {
    // A second call made while the first is still on the stack, for instance from the log
    // callback, leaves here before it touches the context.
    if (emExecucao_) return false;
    emExecucao_ = true;
    // Clears the flag on every way out, the rethrow below included. Without it an exception would
    // leave emExecucao_ set and later calls would all return false.
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{emExecucao_};

    ctx_.parametros = parametros;
    try {
        // The inner try covers the company request alone. EFalhaERPIMS is an EZefra, so one that
        // escapes from a pass lands in the outer handler and reaches the caller.
        try {
            LoadSoapEmpresa();
        } catch (const EFalhaERPIMS& e) {
            ctx_.pMessage(ctx_.hoje(), e.text());
            ctx_.pMessage(ctx_.hoje(),
                          QStringLiteral("Geração interrompida: nenhum arquivo foi gerado"));
            // True although nothing was written: false is kept for a call refused because a run is
            // in progress.
            return true;
        }
        LendoCompras(ctx_);
        LendoDados(ctx_, tabelas_);
    } catch (const EZefra& e) {
        ctx_.pMessage(ctx_.hoje(), e.text());
        ctx_.pMessage(ctx_.hoje(), QStringLiteral("Geração interrompida"));
        throw;
    }
    return true;
}

void TExportacaoIMS::LoadSoapEmpresa() {
    using namespace SOAPEmpresa;
    // Cleared before the request, so a failed reading leaves no register data of an earlier run.
    // sEmpRazao and sEmpCNPJ keep their old values until the loop below replaces them.
    ctx_.TEmpresa.clear();
    ctx_.pMessage(ctx_.hoje(), QStringLiteral("Lendo dados da empresa"));
    // Must come before the request, which is sent through the objHTTPRIO set here.
    ctx_.InserirChave();
    empresas_list_request request;
    request.Setpagina(1);
    // One page of at most ten companies is requested, so the last company below means the last of
    // this page.
    request.Setregistros_por_pagina(10);
    request.Setapenas_importado_api(QStringLiteral("N"));

    std::unique_ptr<empresas_list_response> reply;
    const QString nenhuma = QStringLiteral("O ERP não informou nenhuma empresa desta conta");
    try {
        reply = GetEmpresasCadastroSoap(false, QString(), objHTTPRIO)->ListarEmpresas(request);
    } catch (const soap::ESOAPFault& f) {
        throw EFalhaERPIMS(fSemRegistros(f)
                               ? nenhuma
                               : QStringLiteral("Falha ao ler os dados da empresa: ") + f.text());
    } catch (const std::exception& e) {
        throw EFalhaERPIMS(QStringLiteral("Falha ao ler os dados da empresa: ") +
                           QString::fromUtf8(e.what()));
    }
    // An empty list is treated like the "no records" answer; this also guards the access to
    // element 0 below.
    if (reply->empresas_cadastro().isEmpty()) throw EFalhaERPIMS(nenhuma);

    // The headers carry the last company listed, the register data the first.
    const QString s = QStringLiteral("S");
    for (const empresas_cadastro& e : reply->empresas_cadastro()) {
        // Each turn overwrites the one before. Leading zeros lost in the register are restored: 13
        // digits get one zero in front to make 14.
        ctx_.sEmpCNPJ = fFormatar(14, s, OnlyDigit(e.cnpj()).rightJustified(14, QLatin1Char('0')));
        ctx_.sEmpRazao = fFormatar(30, s, e.razao_social());
    }
    const empresas_cadastro& primeira = *reply->empresas_cadastro()[0];
    auto set = [&](const char* name, const QString& value) {
        ctx_.TEmpresa.setValue(QString::fromLatin1(name), value);
    };
    set("cnpj", primeira.cnpj());
    set("razao_social", primeira.razao_social());
    set("nome_fantasia", primeira.nome_fantasia());
    set("logradouro", primeira.logradouro());
    set("endereco", primeira.endereco());
    set("endereco_numero", primeira.endereco_numero());
    set("complemento", primeira.complemento());
    set("cep", primeira.cep());
    set("telefone1_ddd", primeira.telefone1_ddd());
    set("telefone1_numero", primeira.telefone1_numero());
    set("email", primeira.email());
    set("website", primeira.website());
    ctx_.pMessage(QString(), QString());
}

}  // namespace zefra
