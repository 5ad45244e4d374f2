#include "erp/soap/registers/SOAPClientesCadastro.h"

#define ZEFRA_SOAP_MODULE SOAPClientesCadastro

namespace zefra::SOAPClientesCadastro {

ZEFRA_SOAP_DEFINE(tags)
ZEFRA_SOAP_DEFINE(recomendacoes)
ZEFRA_SOAP_DEFINE(enderecoEntrega)
ZEFRA_SOAP_DEFINE(dadosBancarios)
ZEFRA_SOAP_DEFINE(caracteristicas)
ZEFRA_SOAP_DEFINE(info)
ZEFRA_SOAP_DEFINE(clientes_cadastro)
ZEFRA_SOAP_DEFINE(clientes_cadastro_chave)

const soap::SoapModuleDesc& soapModule() {
    static const soap::SoapModuleDesc module(
        QStringLiteral("SOAPClientesCadastro"), QStringLiteral("ClientesCadastroSoap"),
        QStringLiteral("/api/v1/geral/clientes/"), soap::HeaderScheme::Https,
        soap::ActionForm::Placeholder, true,
        {
            {"IncluirCliente", "clientes_cadastro", "clientes_status", true},
            {"AlterarCliente", "clientes_cadastro", "clientes_status", true},
            {"ExcluirCliente", "clientes_cadastro_chave", "clientes_status", true},
            {"ConsultarCliente", "clientes_cadastro_chave", "clientes_cadastro"},
            {"ListarClientes", "clientes_list_request", "clientes_listfull_response"},
            {"ListarClientesResumido", "clientes_list_request", "clientes_list_response"},
            {"IncluirClientesPorLote", "clientes_lote_request", "clientes_lote_response", true},
            {"UpsertCliente", "clientes_cadastro", "clientes_status", true},
            {"UpsertClientesPorLote", "clientes_lote_request", "clientes_lote_response", true},
            {"UpsertClienteCpfCnpj", "clientes_cadastro", "clientes_status", true},
            {"AssociarCodIntCliente", "clientes_cadastro_chave", "clientes_status", true},
        },
        {ZEFRA_SOAP_CLASS_REF(tags) ZEFRA_SOAP_CLASS_REF(recomendacoes)
             ZEFRA_SOAP_CLASS_REF(enderecoEntrega) ZEFRA_SOAP_CLASS_REF(dadosBancarios)
                 ZEFRA_SOAP_CLASS_REF(caracteristicas) ZEFRA_SOAP_CLASS_REF(info)
                     ZEFRA_SOAP_CLASS_REF(clientes_cadastro)
                         ZEFRA_SOAP_CLASS_REF(clientes_cadastro_chave)});
    return module;
}

}  // namespace zefra::SOAPClientesCadastro
