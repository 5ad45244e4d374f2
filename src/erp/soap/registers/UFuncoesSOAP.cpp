/*
 * Looks up one client or product in the ERP over SOAP and flattens the answer into a list of name
 * and value texts. Each lookup clears the last error, installs a fresh transport, fills a request
 * and runs it through callSwallowing, which turns exceptions into a null response. The transport
 * and the error text are shared by all lookups, so a caller has to read pubSOAPUltimoErro before
 * starting the next one.
 */
#include "erp/soap/registers/UFuncoesSOAP.h"

#include <exception>

#include "core/UFuncoes.h"
#include "erp/soap/registers/SOAPCategorias.h"
#include "erp/soap/registers/SOAPClientesCadastro.h"
#include "erp/soap/registers/SOAPProdutosCadastro.h"
#include "platform/regional/Regional.h"
#include "platform/soap/SoapErrors.h"

namespace zefra {

// Empty after a lookup means that no call failed, which includes the case where nothing was found.
QString pubSOAPUltimoErro;

namespace {

// Four minutes: 240000 ms / 1000 = 240 s.
constexpr int kTimeoutMs = 240000;

// Returns a reference, so InserirChave can replace the shared pointer in place. It is null until
// InserirChave has run once.
std::shared_ptr<THTTPRIO>& transport() {
    static std::shared_ptr<THTTPRIO> value;
    return value;
}

// Runs one service call; a failure leaves no response and keeps its text.
// The ERP answers "no such record" and "no records on this page" with faults
// too; those are results, not failures.
template <class Call>
auto callSwallowing(Call&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const soap::ESOAPFault& e) {
        // A fault that only means "no records" leaves the error text as it was, so the caller sees
        // a null response without an error.
        if (!fSemRegistros(e)) pubSOAPUltimoErro = e.text();
    } catch (const std::exception& e) {
        pubSOAPUltimoErro = QString::fromUtf8(e.what());
    } catch (...) {
        pubSOAPUltimoErro = QStringLiteral("Falha desconhecida na chamada SOAP.");
    }
    // Reached only after a caught exception, so the call's return type must be constructible from
    // nullptr, as unique_ptr is.
    return nullptr;
}

void setProductNames(ListaNomeValor& list,
                     const SOAPProdutosCadastro::produto_servico_cadastro& p) {
    list.setValue(QStringLiteral("codigo_produto"), QString::number(p.codigo_produto()));
    list.setValue(QStringLiteral("codigo"), p.codigo());
    list.setValue(QStringLiteral("descricao"), p.descricao());
    list.setValue(QStringLiteral("ean"), p.ean());
    list.setValue(QStringLiteral("ncm"), p.ncm());
    list.setValue(QStringLiteral("unidade"), p.unidade());
    list.setValue(QStringLiteral("valor_unitario"), decimalText(p.valor_unitario()));
    list.setValue(QStringLiteral("tipoItem"), p.tipoItem());
    list.setValue(QStringLiteral("descricao_familia"), p.descricao_familia());
    list.setValue(QStringLiteral("descr_detalhada"), p.descr_detalhada());
    list.setValue(QStringLiteral("obs_internas"), p.obs_internas());
    list.setValue(QStringLiteral("quantidade_estoque"), decimalText(p.quantidade_estoque()));
    list.setValue(QStringLiteral("peso_liq"), decimalText(p.peso_liq()));
    list.setValue(QStringLiteral("peso_bruto"), decimalText(p.peso_bruto()));
    list.setValue(QStringLiteral("altura"), decimalText(p.altura()));
    list.setValue(QStringLiteral("largura"), decimalText(p.largura()));
    list.setValue(QStringLiteral("profundidade"), decimalText(p.profundidade()));
    list.setValue(QStringLiteral("marca"), p.marca());
}

// "name: content - name: content"; with volumeRules, a characteristic named
// VOLUME... or EMBALAGEM... also gives the volume count or the pack size.
QString characteristics(ListaNomeValor& list,
                        const SOAPProdutosCadastro::produto_servico_cadastro& p, bool volumeRules) {
    QString out;
    for (const auto& c : p.caracteristicas()) {
        if (!Empty(out)) out += QStringLiteral(" - ");
        out += c.cNomeCaract() + QStringLiteral(": ") + c.cConteudo();
        if (!volumeRules) continue;
        // Upper case makes the prefix test ignore case. With "Volumes" = "3" and "Cor" = "Azul"
        // the result is "Volumes: 3 - Cor: Azul" and caract_volumes becomes 3.
        const QString name = c.cNomeCaract().toUpper();
        const char* target = name.startsWith(QLatin1String("VOLUME"))      ? "caract_volumes"
                             : name.startsWith(QLatin1String("EMBALAGEM")) ? "caract_embalagemcom"
                                                                           : nullptr;
        // A content that is not a whole number keeps the earlier value.
        if (target)
            if (const auto n = TryStrToInt(fDecodeUTF8(c.cConteudo())))
                list.setValue(QString::fromLatin1(target), QString::number(*n));
    }
    return out;
}

}  // namespace

// Compares only the end of the code, hyphen included: a code ending in "-105" matches, one ending
// in "-5105" does not.
bool fSemRegistros(const soap::ESOAPFault& fault) {
    return fault.faultCode().endsWith(QLatin1String("-105")) ||
           fault.faultCode().endsWith(QLatin1String("-5113"));
}

// Hands out a shared owner, so a transport already in use stays alive when InserirChave installs
// the next one.
std::shared_ptr<THTTPRIO> pSOAP_objHTTPRIO() {
    return transport();
}

// Must run before pSOAP_objHTTPRIO() is used for a call. The key pair of SOAPCategorias serves the
// client and product calls as well.
void InserirChave() {
    transport() =
        fNovoTransporteSOAP<SOAPCategorias::APP_KEY, SOAPCategorias::APP_SECRET>(kTimeoutMs);
}

ListaNomeValor fGetDadosCliente(qint64 pCod_Cliente_Omie) {
    using namespace SOAPClientesCadastro;
    pubSOAPUltimoErro.clear();
    ListaNomeValor list;
    InserirChave();
    clientes_cadastro_chave request;
    request.Setcodigo_cliente_omie(pCod_Cliente_Omie);
    std::unique_ptr<clientes_cadastro> c = callSwallowing([&] {
        return GetClientesCadastroSoap(false, QString(), pSOAP_objHTTPRIO())
            ->ConsultarCliente(request);
    });
    // An empty list stands for both "not found" and "failed"; pubSOAPUltimoErro tells them apart.
    if (!c) return list;

    // Each tag is followed by the separator, the last one too: tags A and B give "A; B; ".
    QString tagText;
    for (const tags& t : c->tags()) tagText += t.tag() + QStringLiteral("; ");
    auto set = [&](const char* name, const QString& value) {
        list.setValue(QString::fromLatin1(name), value);
    };
    set("inativo", c->inativo());
    set("codigo_cliente_omie", QString::number(c->codigo_cliente_omie()));
    set("razao_social", fDecodeUTF8(c->razao_social()));
    set("nome_fantasia", fDecodeUTF8(c->nome_fantasia()));
    set("cnpj_cpf", c->cnpj_cpf());
    set("contato", fDecodeUTF8(c->contato()));
    set("tag", tagText);
    set("produtor_rural", c->produtor_rural());
    set("observacao", fDecodeUTF8(c->observacao()).left(1024));
    set("obs_detalhadas", fDecodeUTF8(c->obs_detalhadas()).left(1024));
    set("endereco", fDecodeUTF8(c->endereco()));
    set("endereco_numero", c->endereco_numero());
    set("bairro", fDecodeUTF8(c->bairro()));
    set("complemento", fDecodeUTF8(c->complemento()));
    set("cidade", fDecodeUTF8(c->cidade()));
    set("estado", c->estado());
    set("cep", c->cep());
    set("telefone1_ddd", c->telefone1_ddd());
    set("telefone1_numero", c->telefone1_numero());
    set("email", c->email());
    set("data_inc", c->info() ? c->info()->dInc() : QString());
    return list;
}

ListaNomeValor fGetProduto(qint64 pCodInt64, const QString& pCodigo, const QString& pEAN) {
    using namespace SOAPProdutosCadastro;
    // Cleared once for both steps below, so an error from the code lookup survives a successful
    // EAN search.
    pubSOAPUltimoErro.clear();
    ListaNomeValor list;

    // With no positive id, no code and no EAN, nothing is sent and the list comes back empty.
    if (pCodInt64 > 0 || !Empty(pCodigo)) {
        InserirChave();
        produto_servico_cadastro_chave request;
        // A positive id wins over pCodigo, which is used only when the id is zero or negative.
        if (pCodInt64 > 0)
            request.Setcodigo_produto(pCodInt64);
        else
            request.Setcodigo(pCodigo);
        std::unique_ptr<produto_servico_cadastro> p = callSwallowing([&] {
            return GetProdutosCadastroSoap(false, QString(), pSOAP_objHTTPRIO())
                ->ConsultarProduto(request);
        });
        if (p) {
            setProductNames(list, *p);
            list.setValue(QStringLiteral("dInc"), p->info() ? p->info()->dInc() : QString());
            // These defaults must be set before characteristics() runs, since it overwrites them
            // with the product's own numbers.
            list.setValue(QStringLiteral("caract_volumes"), QStringLiteral("1"));
            list.setValue(QStringLiteral("caract_embalagemcom"), QStringLiteral("1"));
            list.setValue(QStringLiteral("caracteristicas"), characteristics(list, *p, true));
        }
    }

    // Not an alternative to the step above: when both an id or code and an EAN are given, both
    // calls run and write to the same list.
    if (!Empty(pEAN)) {
        InserirChave();
        produto_servico_list_request request;
        // Only the first page is requested, with up to 100 products.
        request.Setpagina(1);
        request.Setregistros_por_pagina(100);
        request.Setapenas_importado_api(QStringLiteral("N"));
        request.Setfiltrar_apenas_omiepdv(QStringLiteral("N"));
        request.Setinativo(QStringLiteral("N"));
        request.Setean(pEAN);
        std::unique_ptr<produto_servico_listfull_response> page = callSwallowing([&] {
            return GetProdutosCadastroSoap(false, QString(), pSOAP_objHTTPRIO())
                ->ListarProdutos(request);
        });
        if (page) {
            // Each product is written under the same names, so the list has no separate entries
            // per product.
            for (const produto_servico_cadastro& p : page->produto_servico_cadastro()) {
                setProductNames(list, p);
                // With volumeRules off, this step leaves caract_volumes and caract_embalagemcom
                // alone, and dInc is set only by the code lookup.
                list.setValue(QStringLiteral("caracteristicas"), characteristics(list, p, false));
            }
        }
    }
    return list;
}

}  // namespace zefra
