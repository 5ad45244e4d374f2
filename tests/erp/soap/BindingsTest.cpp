// The bindings' registration data and record trees, checked through what
// they put on the wire.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>

#include "erp/soap/SoapSimFixture.h"
#include "erp/soap/registers/SOAPAjusteEstoque.h"
#include "erp/soap/registers/SOAPBoleto.h"
#include "erp/soap/registers/SOAPCaracteristicasCadastro.h"
#include "erp/soap/registers/SOAPCategorias.h"
#include "erp/soap/registers/SOAPClientesCadastro.h"
#include "erp/soap/registers/SOAPConsultaEstoque.h"
#include "erp/soap/registers/SOAPContaCorrenteCadastro.h"
#include "erp/soap/registers/SOAPContaCorrenteLancamentos.h"
#include "erp/soap/registers/SOAPContaReceberBoleto.h"
#include "erp/soap/registers/SOAPContasPagar.h"
#include "erp/soap/registers/SOAPDepartamentos.h"
#include "erp/soap/registers/SOAPDocumentoAnexo.h"
#include "erp/soap/registers/SOAPEmpresa.h"
#include "erp/soap/registers/SOAPFamiliasCadastro.h"
#include "erp/soap/registers/SOAPLancContasCorrentes.h"
#include "erp/soap/registers/SOAPLancamentoContaPagar.h"
#include "erp/soap/registers/SOAPLancamentoContaReceber.h"
#include "erp/soap/registers/SOAPLocalEstoque.h"
#include "erp/soap/registers/SOAPPesquisarTitulos.h"
#include "erp/soap/registers/SOAPProdutoCaracteristicas.h"
#include "erp/soap/registers/SOAPProdutoFornecedor.h"
#include "erp/soap/registers/SOAPProdutosCadastro.h"
#include "erp/soap/registers/SOAPProjetos.h"
#include "erp/soap/registers/SOAPResumoEstoque.h"
#include "erp/soap/registers/SOAPServicos.h"
#include "erp/soap/registers/SOAPVendedoresCadastro.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/soap/FakePoster.h"
#include "platform/soap/SoapWireForm.h"

namespace zefra {
namespace {

using soap::SoapModuleDesc;

// A transport with the key headers of the binding M.
#define RIO(M) fNovoTransporteSOAP<M::APP_KEY, M::APP_SECRET>(0)

// One service as its binding must register it. operations: "name request
// response" per slot, in slot order ("-": no request; string_: a text answer);
// classes: in declaration order, "*" after an incomplete one.
struct ModuleCase {
    // Called again by each test that walks the table, since the namespaces and the address are
    // expected to follow the endpoint then in force. The tests keep the address of the result as
    // the module's identity, so repeated calls have to return the same object.
    soap::SoapModuleRef module;
    // Compared with moduleName(), and also put in the scope trace, so that a failure in the loop
    // tells which row it came from.
    const char* name;
    // Must be the service name followed by Soap: DocumentoAnexo gives DocumentoAnexoSoap. It is
    // not unique in the table, because two services are registered in two revisions each under one
    // interface name.
    const char* interface;
    // Starts and ends with a slash, since the tests put the host directly before it and ?WSDL
    // directly after it.
    const char* path;
    const char* headerScheme;  // "" without headers
    // Says which action form the module registers. The SOAPAction value is expected to be the same
    // for either form, so this flag has no part in the header check.
    bool finishedAction;
    // Only the name is compared, as Get followed by the interface name; the table does not call
    // the function. An empty string means that hasFactory() must be false.
    const char* factory;  // "" without
    const char* operations;
    // The order is part of the expectation, as the list is compared with classes() position by
    // position. The star is compared too: completing a class in a binding makes the registration
    // test fail until its star is removed here.
    const char* classes;
    // Order is free here, because the test sorts these names before comparing. An empty string
    // stands for a module without array types.
    const char* arrays;
};

// One row per module, so a service with two revisions has two rows. Long lists are adjacent string
// literals that the compiler joins, so each piece has to end with a space where the next one
// begins a new word; without it two names would fuse into one. Adding a row or an entry also means
// changing the totals at the end of RegistrationDataOfEveryService and, for operations, those of
// EveryOperationGoesOutOnlyOverCompleteClasses. ListarDepatartamentos is a slot of its own beside
// ListarDepartamentos, spelt as the binding registers it.
const ModuleCase kModules[] = {
    {&SOAPDocumentoAnexo::soapModule, "SOAPDocumentoAnexo", "DocumentoAnexoSoap",
     "/api/v1/geral/anexo/", "https://", false, "GetDocumentoAnexoSoap",
     "IncluirAnexo docIncluirAnexoRequest docIncluirAnexoResponse; ConsultarAnexo "
     "docConsultarAnexoRequest docConsultarAnexoResponse; ExcluirAnexo docExcluirAnexoRequest "
     "docExcluirAnexoResponse; ListarAnexo docListarAnexosRequest docListarAnexosResponse; "
     "ObterAnexo docObterAnexoRequest docObterAnexoResponse",
     "docIncluirAnexoRequest docIncluirAnexoResponse docConsultarAnexoRequest "
     "docConsultarAnexoResponse docExcluirAnexoRequest docExcluirAnexoResponse "
     "docListarAnexosRequest docListarAnexosResponse listaAnexos docObterAnexoRequest "
     "docObterAnexoResponse info",
     "listaAnexosArray"},
    {&SOAPEmpresa::soapModule, "SOAPEmpresa", "EmpresasCadastroSoap", "/api/v1/geral/empresas/",
     "http://", false, "GetEmpresasCadastroSoap",
     "ConsultarEmpresa empresas_consultar empresas_cadastro; ListarEmpresas empresas_list_request "
     "empresas_list_response",
     "empresas_cadastro empresas_list_request empresas_list_response empresas_consultar*",
     "empresas_cadastroArray"},
    {&SOAPClientesCadastro::soapModule, "SOAPClientesCadastro", "ClientesCadastroSoap",
     "/api/v1/geral/clientes/", "https://", false, "GetClientesCadastroSoap",
     "IncluirCliente clientes_cadastro clientes_status; AlterarCliente clientes_cadastro "
     "clientes_status; ExcluirCliente clientes_cadastro_chave clientes_status; ConsultarCliente "
     "clientes_cadastro_chave clientes_cadastro; ListarClientes clientes_list_request "
     "clientes_listfull_response; ListarClientesResumido clientes_list_request "
     "clientes_list_response; IncluirClientesPorLote clientes_lote_request clientes_lote_response; "
     "UpsertCliente clientes_cadastro clientes_status; UpsertClientesPorLote clientes_lote_request "
     "clientes_lote_response; UpsertClienteCpfCnpj clientes_cadastro clientes_status; "
     "AssociarCodIntCliente clientes_cadastro_chave clientes_status",
     "clientes_cadastro tags recomendacoes enderecoEntrega dadosBancarios caracteristicas info "
     "clientes_cadastro_chave clientes_status clientes_list_request* clientesFiltro* "
     "clientesPorCodigo* clientes_listfull_response clientes_list_response "
     "clientes_cadastro_resumido clientes_lote_request clientes_lote_response",
     "tagsArray caracteristicasArray clientesPorCodigoArray clientes_cadastroArray "
     "clientes_cadastro_resumidoArray"},
    {&SOAPVendedoresCadastro::soapModule, "SOAPVendedoresCadastro", "VendedoresCadastroSoap",
     "/api/v1/geral/vendedores/", "http://", false, "GetVendedoresCadastroSoap",
     "IncluirVendedor vendincluirRequest vendIncluirResponse; AlterarVendedor vendAlterarRequest "
     "vendAlterarResponse; UpsertVendedor vendUpsertRequest vendUpsertResponse; ExcluirVendedor "
     "vendExcluirRequest vendExcluirResponse; ConsultarVendedor vendConsultarRequest "
     "vendConsultarResponse; ListarVendedores vendListarRequest vendListarResponse",
     "vendListarRequest vendListarResponse cadastro vendincluirRequest* vendIncluirResponse* "
     "vendAlterarRequest* vendAlterarResponse* vendUpsertRequest* vendUpsertResponse* "
     "vendExcluirRequest* vendExcluirResponse* vendConsultarRequest* vendConsultarResponse*",
     "cadastroArray"},
    {&SOAPProjetos::soapModule, "SOAPProjetos", "ProjetosCadastroSoap", "/api/v1/geral/projetos/",
     "http://", false, "GetProjetosCadastroSoap",
     "IncluirProjeto projIncluirRequest projIncluirResponse; AlterarProjeto projAlterarRequest "
     "projAlterarResponse; UpsertProjeto projUpsertRequest projUpsertResponse; ExcluirProjeto "
     "projExcluirRequest projExcluirResponse; ConsultarProjeto projConsultarRequest "
     "projConsultarResponse; ListarProjetos projListarRequest projListarResponse",
     "projListarRequest projListarResponse cadastro projIncluirRequest* projIncluirResponse* "
     "projAlterarRequest* projAlterarResponse* projUpsertRequest* projUpsertResponse* "
     "projExcluirRequest* projExcluirResponse* projConsultarRequest* projConsultarResponse*",
     "cadastroArray"},
    {&SOAPDepartamentos::soapModule, "SOAPDepartamentos", "DepartamentosCadastroSoap",
     "/api/v1/geral/departamentos/", "http://", false, "",
     "ConsultarDepartamento departamento_consultar departamentos; ListarDepartamentos "
     "departamento_listar_request departamento_listar_response; ListarDepatartamentos "
     "departamento_listar_request departamento_listar_response",
     "departamento_consultar* departamentos* departamento_listar_request* "
     "departamento_listar_response*",
     "departamentosArray"},
    {&SOAPCategorias::soapModule, "SOAPCategorias", "CategoriasCadastroSoap",
     "/api/v1/geral/categorias/", "https://", false, "",
     "ConsultarCategoria categoria_consultar categoria_cadastro; ListarCategorias "
     "categoria_list_request categoria_listfull_response",
     "categoria_consultar* categoria_cadastro* dadosDRE* categoria_list_request* "
     "categoria_listfull_response*",
     "categoria_cadastroArray"},
    {&SOAPServicos::soapModule, "SOAPServicos", "ServicosSoap", "/api/v1/servicos/servico/",
     "http://", false, "",
     "IncluirCadastroServico srvIncluirRequest srvIncluirResponse; AlterarCadastroServico "
     "srvEditarRequest srvEditarResponse; UpsertCadastroServico srvUpsertRequest "
     "srvUpsertResponse; ExcluirCadastroServico srvExcluirRequest srvExcluirResponse; "
     "ConsultarCadastroServico srvConsultarRequest srvConsultarResponse; ListarCadastroServico "
     "srvListarRequest srvListarResponse; AssociarCodIntServico srvAssociarRequest "
     "srvAssociarResponse",
     "srvIncluirRequest* intIncluir* cabecalho* descricao* impostos* srvIncluirResponse* "
     "srvEditarRequest* intEditar* srvEditarResponse* srvUpsertRequest* srvUpsertResponse* "
     "srvExcluirRequest* srvExcluirResponse* srvConsultarRequest* srvConsultarResponse* intListar* "
     "info* srvListarRequest* srvListarResponse* cadastros* srvAssociarRequest* "
     "srvAssociarResponse*",
     "cadastrosArray"},
    {&SOAPProdutosCadastro::soapModule, "SOAPProdutosCadastro", "ProdutosCadastroSoap",
     "/api/v1/geral/produtos/", "http://", false, "GetProdutosCadastroSoap",
     "IncluirProduto produto_servico_cadastro produto_servico_status; AlterarProduto "
     "produto_servico_cadastro produto_servico_status; ExcluirProduto "
     "produto_servico_cadastro_chave produto_servico_status; ConsultarProduto "
     "produto_servico_cadastro_chave produto_servico_cadastro; IncluirProdutosPorLote "
     "produto_servico_lote_request produto_servico_lote_response; ListarProdutos "
     "produto_servico_list_request produto_servico_listfull_response; ListarProdutosResumido "
     "produto_servico_list_request produto_servico_list_response; UpsertProduto "
     "produto_servico_cadastro produto_servico_status; UpsertProdutosPorLote "
     "produto_servico_lote_request produto_servico_lote_response; AssociarCodIntProduto "
     "produto_servico_cadastro_chave produto_servico_status",
     "produto_servico_cadastro recomendacoes_fiscais imagens videos caracteristicas tabelas_preco "
     "info medicamento combustivel veiculo armamento dadosIbpt componentes_kit "
     "produto_servico_cadastro_chave produto_servico_list_request produtosPorCodigo "
     "produto_servico_listfull_response produto_servico_status* produto_servico_lote_request* "
     "produto_servico_lote_response* produto_servico_list_response* produto_servico_resumido*",
     "imagensArray videosArray caracteristicasArray tabelas_precoArray componentes_kitArray "
     "produto_servico_cadastroArray produtosPorCodigoArray produto_servico_resumidoArray"},
    {&SOAPProdutoCaracteristicas::soapModule, "SOAPProdutoCaracteristicas",
     "ProdutosCaracteristicasSoap", "/api/v1/geral/prodcaract/", "http://", false, "",
     "IncluirCaractProduto prcIncluirCaractRequest prcIncluirCaractResponse; AlterarCaractProduto "
     "prcAlterarCaractRequest prcAlterarCaractResponse; ExcluirCaractProduto "
     "prcExcluirCaractRequest prcExcluirCaractResponse; ConsultarCaractProduto "
     "prcConsultarCaractRequest prcConsultarCaractResponse; ListarCaractProduto "
     "prcListarCaractRequest prcListarCaractResponse",
     "prcIncluirCaractRequest* prcIncluirCaractResponse* prcAlterarCaractRequest* "
     "prcAlterarCaractResponse* prcExcluirCaractRequest* prcExcluirCaractResponse* "
     "prcConsultarCaractRequest* prcConsultarCaractResponse* info* prcListarCaractRequest* "
     "prcListarCaractResponse* listaCaracteristicas*",
     "listaCaracteristicasArray"},
    {&SOAPCaracteristicasCadastro::soapModule, "SOAPCaracteristicasCadastro",
     "CaracteristicasCadastroSoap", "/api/v1/geral/caracteristicas/", "", false, "",
     "IncluirCaracteristica caractIncluirRequest caractIncluirResponse; AlterarCaracteristica "
     "caractAlterarRequest caractAlterarResponse; ExcluirCaracteristica caractExcluirRequest "
     "caractExcluirResponse; ConsultarCaracteristica caractConsultarRequest "
     "caractConsultarResponse; ListarCaracteristicas caractListarRequest caractListarResponse",
     "caractIncluirRequest* caractIncluirResponse* caractAlterarRequest* caractAlterarResponse* "
     "caractExcluirRequest* caractExcluirResponse* caractConsultarRequest* "
     "caractConsultarResponse* info* caractListarRequest* caractListarResponse* "
     "listaCaracteristicas*",
     "listaCaracteristicasArray"},
    {&SOAPFamiliasCadastro::soapModule, "SOAPFamiliasCadastro", "FamiliasCadastroSoap",
     "/api/v1/geral/familias/", "http://", false, "",
     "GetVersion - string_; IncluirFamilia famCadastro famStatus; AlterarFamilia famCadastro "
     "famStatus; UpsertFamilia famCadastro famStatus; ExcluirFamilia famChave famStatus; "
     "ConsultarFamilia famConsultarRequest famConsultarResponse; PesquisarFamilias "
     "famListarRequest famListarResponse",
     "famCadastro* famStatus* famChave* famConsultarRequest* famConsultarResponse* "
     "famListarRequest* famListarResponse*",
     "famCadastroArray"},
    {&SOAPProdutoFornecedor::soapModule, "SOAPProdutoFornecedor", "ProdutosPorFornecedorSoap",
     "/api/v1/estoque/produtofornecedor/", "http://", true, "",
     "ListarProdutoFornecedor pfListarRequest pfListarResponse",
     "pfListarRequest* pfListarResponse* cadastros* produtos*", "cadastrosArray produtosArray"},
    {&SOAPAjusteEstoque::soapModule, "SOAPAjusteEstoque", "AjusteEstoqueSoap",
     "/api/v1/estoque/ajuste/", "http://", false, "GetAjusteEstoqueSoap",
     "IncluirAjusteEstoque estoque_mov_ajuste_cadastro estoque_mov_ajuste_cadastro_resposta; "
     "ExcluirAjusteEstoque estoque_mov_ajuste_cadastro_id_ajuste "
     "estoque_mov_ajuste_cadastro_resposta; AlterarEstoqueMinimo estoque_mov_ajuste_estoque_minimo "
     "estoque_mov_ajuste_estoque_minimo_resposta",
     "estoque_mov_ajuste_cadastro estoque_mov_ajuste_cadastro_resposta "
     "estoque_mov_ajuste_cadastro_id_ajuste* estoque_mov_ajuste_estoque_minimo* "
     "estoque_mov_ajuste_estoque_minimo_resposta*",
     ""},
    {&SOAPConsultaEstoque::soapModule, "SOAPConsultaEstoque", "ConsultaEstoqueSoap",
     "/api/v1/estoque/consulta/", "http://", false, "GetConsultaEstoqueSoap",
     "PosicaoEstoque estoque_mov_consulta_cadastro estoque_mov_consulta_cadastro_resposta; "
     "MovimentoEstoque estoqueMovimentoRequest estoqueMovimentoResponse; ListarPosEstoque "
     "ListarEstPosRequest ListarEstPosResponse; ListarSaldoPendente "
     "estoque_listar_pendente_request estoque_listar_pendente_response; ListarMovimentoEstoque "
     "ListarMovEstoqueRequest ListarMovEstoqueResponse",
     "ListarEstPosRequest lista_produtos ListarEstPosResponse produtos "
     "estoque_mov_consulta_cadastro* estoque_mov_consulta_cadastro_resposta* "
     "estoqueMovimentoRequest* estoqueMovimentoResponse* movProduto* movPeriodo* "
     "estoque_listar_pendente_request* estoque_listar_pendente_response* saldo_pendente_lista* "
     "ListarMovEstoqueRequest* ListarMovEstoqueResponse* movProdutoListar*",
     "movProdutoArray movPeriodoArray lista_produtosArray produtosArray saldo_pendente_listaArray "
     "movProdutoListarArray"},
    {&SOAPLocalEstoque::soapModule, "SOAPLocalEstoque", "LocalEstoqueSoap",
     "/api/v1/estoque/local/", "http://", true, "GetLocalEstoqueSoap",
     "ListarLocaisEstoque locaisListarRequest locaisListarResponse",
     "locaisListarRequest locaisListarResponse locaisEncontrados", "locaisEncontradosArray"},
    {&SOAPResumoEstoque::soapModule, "SOAPResumoEstoque", "ResumoEstoqueSoap",
     "/api/v1/estoque/resumo/", "http://", true, "",
     "ObterEstoqueProduto ObterEstoqueProdRequest ObterEstoqueProdResponse",
     "ObterEstoqueProdRequest* ObterEstoqueProdResponse* listaEstoque*", "listaEstoqueArray"},
    {&SOAPContaCorrenteCadastro::soapModule, "SOAPContaCorrenteCadastro",
     "ContaCorrenteCadastroSoap", "/api/v1/geral/contacorrente/", "https://", false, "",
     "IncluirContaCorrente ListarContasCorrentes fin_conta_corrente_cadastro_response; "
     "AlterarContaCorrente ListarContasCorrentes fin_conta_corrente_cadastro_response; "
     "ExcluirContaCorrente fin_conta_corrente_chave fin_conta_corrente_cadastro_response; "
     "ConsultarContaCorrente fin_conta_corrente_chave ListarContasCorrentes; "
     "PesquisarContaCorrente fin_conta_corrente_pesquisar fin_conta_corrente_pesquisar_resposta; "
     "UpsertContaCorrente ListarContasCorrentes fin_conta_corrente_cadastro_response; "
     "UpsertContaCorrentePorLote fin_conta_corrente_lote_request fin_conta_corrente_lote_response; "
     "ListarContasCorrentes fin_conta_corrente_listar_request fin_conta_corrente_listar_response; "
     "ListarResumoContasCorrentes fin_conta_corrente_resumo_request "
     "fin_conta_corrente_resumo_response",
     "ListarContasCorrentes* fin_conta_corrente_cadastro_response* fin_conta_corrente_chave* "
     "fin_conta_corrente_pesquisar* fin_conta_corrente_pesquisar_resposta* conta_corrente_lista* "
     "fin_conta_corrente_lote_request* fin_conta_corrente_cadastro* "
     "fin_conta_corrente_lote_response* fin_conta_corrente_listar_request* "
     "fin_conta_corrente_listar_response* fin_conta_corrente_resumo_request* "
     "fin_conta_corrente_resumo_response*",
     "conta_corrente_listaArray fin_conta_corrente_cadastroArray ListarContasCorrentesArray"},
    {&SOAPLancContasCorrentes::soapModule, "SOAPLancContasCorrentes",
     "ContaCorrenteLancamentosSoap", "/api/v1/financas/contacorrentelancamentos/", "http://", false,
     "",
     "IncluirLancCC lanccIncluirRequest lanccIncluirResponse; AlterarLancCC lanccAlterarRequest "
     "lanccAlterarResponse; ExcluirLancCC lanccExcluirRequest lanccExcluirResponse; ConsultaLancCC "
     "lanccConsultarRequest lanccConsultarResponse; ListarLancCC lanccListarRequest "
     "lanccListarResponse",
     "lanccIncluirRequest* cabecalho* detalhes* transferencia* departamentos* "
     "lanccIncluirResponse* lanccAlterarRequest* lanccAlterarResponse* lanccExcluirRequest* "
     "lanccExcluirResponse* lanccConsultarRequest* lanccConsultarResponse* diversos* info* "
     "lanccListarRequest* lanccListarResponse* listaLancamentos*",
     "departamentosArray listaLancamentosArray"},
    {&SOAPContaCorrenteLancamentos::soapModule, "SOAPContaCorrenteLancamentos",
     "ContaCorrenteLancamentosSoap", "/api/v1/financas/contacorrentelancamentos/", "https://",
     false, "",
     "IncluirLancCC lanccIncluirRequest lanccIncluirResponse; AlterarLancCC lanccAlterarRequest "
     "lanccAlterarResponse; ExcluirLancCC lanccExcluirRequest lanccExcluirResponse; ConsultaLancCC "
     "lanccConsultarRequest lanccConsultarResponse; ListarLancCC lanccListarRequest "
     "lanccListarResponse",
     "lanccIncluirRequest* cabecalho* detalhes* transferencia* departamentos* aCodCateg* "
     "lanccIncluirResponse* lanccAlterarRequest* lanccAlterarResponse* lanccExcluirRequest* "
     "lanccExcluirResponse* lanccConsultarRequest* lanccConsultarResponse* diversos* info* "
     "lanccListarRequest* lanccListarResponse* listaLancamentos*",
     "departamentosArray aCodCategArray listaLancamentosArray"},
    {&SOAPLancamentoContaReceber::soapModule, "SOAPLancamentoContaReceber",
     "LancamentoContaReceberSoap", "/api/v1/financas/contareceber/", "http://", false,
     "GetLancamentoContaReceberSoap",
     "IncluirContaReceber conta_receber_cadastro conta_receber_cadastro_response; "
     "AlterarContaReceber conta_receber_cadastro conta_receber_cadastro_response; "
     "ExcluirContaReceber conta_receber_cadastro_chave conta_receber_cadastro_response; "
     "IncluirDistribuicaoDepartamento rateio_cadastro conta_receber_cadastro_chave; "
     "AlterarDistribuicaoDepartamento rateio_cadastro conta_receber_cadastro_chave; "
     "ExcluirDistribuicaoDepartamento conta_receber_cadastro_chave "
     "conta_receber_cadastro_response; LancarRecebimento conta_receber_lancar_recebimento "
     "conta_receber_lancar_recebimento_resposta; CancelarRecebimento "
     "conta_receber_cancelar_recebimento conta_receber_cancelar_recebimento_resposta; "
     "ConciliarRecebimento conta_receber_conciliar_request conta_receber_conciliar_response; "
     "DesconciliarRecebimento conta_receber_conciliar_request conta_receber_conciliar_response; "
     "IncluirContaReceberPorLote conta_receber_lote conta_receber_lote_response; "
     "UpsertContaReceber conta_receber_cadastro conta_receber_cadastro_response; "
     "UpsertContaReceberPorLote conta_receber_lote conta_receber_lote_response; "
     "ConsultarContaReceber lcrChave conta_receber_cadastro; ListarContasReceber lcrListarRequest "
     "lcrListarResponse",
     "conta_receber_cadastro lancamento_detalhe distribuicao info boleto "
     "conta_receber_cadastro_response conta_receber_cadastro_chave* rateio_cadastro* "
     "conta_receber_lancar_recebimento* conta_receber_lancar_recebimento_resposta* "
     "conta_receber_cancelar_recebimento* conta_receber_cancelar_recebimento_resposta* "
     "conta_receber_conciliar_request* conta_receber_conciliar_response* conta_receber_lote* "
     "conta_receber_lote_response* lcrChave* lcrListarRequest* lcrListarResponse*",
     "lancamento_detalheArray distribuicaoArray conta_receber_cadastroArray"},
    {&SOAPContaReceberBoleto::soapModule, "SOAPContaReceberBoleto", "ContaReceberBoletoSoap",
     "/api/v1/financas/contareceberboleto/", "http://", false, "",
     "GerarBoleto boletoGerarRequest boletoGerarResponse; ObterBoleto boletoObterRequest "
     "boletoObterResponse; ProrrogarBoleto boletoProrrogarRequest boletoProrrogarResponse; "
     "CancelarBoleto boletoCancelarRequest boletoCancelarResponse",
     "boletoGerarRequest* boletoGerarResponse* boletoObterRequest* boletoObterResponse* "
     "boletoProrrogarRequest* boletoProrrogarResponse* boletoCancelarRequest* "
     "boletoCancelarResponse*",
     ""},
    {&SOAPBoleto::soapModule, "SOAPBoleto", "BoletoSoap", "/api/v1/financas/boleto/", "http://",
     true, "", "Listar boleto_listar_request boleto_listar_response",
     "boleto_listar_request* boleto_listar_response* boletos* DadosPagador*", "boletosArray"},
    {&SOAPPesquisarTitulos::soapModule, "SOAPPesquisarTitulos", "PesquisarTitulosSoap",
     "/api/v1/financas/pesquisartitulos/", "http://", false, "GetPesquisarTitulosSoap",
     "PesquisarLancamentos ltPesquisarRequest ltPesquisarResponse; PesquisarExcluidos "
     "ltListarExcluidosRequest ltListarExcluidosResponse; ObterURLBoleto ltLinkBoletoRequest "
     "ltLinkBoletoResponse",
     "ltPesquisarRequest ltPesquisarResponse titulosEncontrados cabecTitulo lancamentos resumo "
     "aCodCateg departamentos ltListarExcluidosRequest* ltListarExcluidosResponse* "
     "titulosExcluidos* ltLinkBoletoRequest* ltLinkBoletoResponse*",
     "titulosEncontradosArray lancamentosArray aCodCategArray departamentosArray "
     "titulosExcluidosArray"},
    {&SOAPContasPagar::soapModule, "SOAPContasPagar", "LancamentoContaPagarSoap",
     "/api/v1/financas/contapagar/", "http://", false, "",
     "IncluirContaPagar conta_pagar_cadastro conta_pagar_cadastro_response; AlterarContaPagar "
     "conta_pagar_cadastro conta_pagar_cadastro_response; ExcluirContaPagar "
     "conta_pagar_cadastro_chave conta_pagar_cadastro_response; ConsultarContaPagar "
     "conta_pagar_cadastro_chave conta_pagar_cadastro; LancarPagamento "
     "conta_pagar_lancar_pagamento conta_pagar_lancar_pagamento_resposta; CancelarPagamento "
     "conta_pagar_cancelar_pagamento conta_pagar_cancelar_pagamento_resposta; "
     "IncluirContaPagarPorLote conta_pagar_lote conta_pagar_lote_response; UpsertContaPagar "
     "conta_pagar_cadastro conta_pagar_cadastro_response; UpsertContaPagarPorLote conta_pagar_lote "
     "conta_pagar_lote_response; ListarContasPagar lcpListarRequest lcpListarResponse",
     "conta_pagar_cadastro* distribuicao* info* conta_pagar_cadastro_response* "
     "conta_pagar_cadastro_chave* conta_pagar_lancar_pagamento* "
     "conta_pagar_lancar_pagamento_resposta* conta_pagar_cancelar_pagamento* "
     "conta_pagar_cancelar_pagamento_resposta* conta_pagar_lote* conta_pagar_lote_response* "
     "lcpListarRequest* lcpListarResponse*",
     "distribuicaoArray conta_pagar_cadastroArray"},
    {&SOAPLancamentoContaPagar::soapModule, "SOAPLancamentoContaPagar", "LancamentoContaPagarSoap",
     "/api/v1/financas/contapagar/", "http://", false, "",
     "IncluirContaPagar conta_pagar_cadastro conta_pagar_cadastro_response; AlterarContaPagar "
     "conta_pagar_cadastro conta_pagar_cadastro_response; ExcluirContaPagar "
     "conta_pagar_cadastro_chave conta_pagar_cadastro_response; ConsultarContaPagar "
     "conta_pagar_cadastro_chave conta_pagar_cadastro; LancarPagamento "
     "conta_pagar_lancar_pagamento conta_pagar_lancar_pagamento_resposta; CancelarPagamento "
     "conta_pagar_cancelar_pagamento conta_pagar_cancelar_pagamento_resposta; "
     "IncluirContaPagarPorLote conta_pagar_lote conta_pagar_lote_response; UpsertContaPagar "
     "conta_pagar_cadastro conta_pagar_cadastro_response; UpsertContaPagarPorLote conta_pagar_lote "
     "conta_pagar_lote_response; ListarContasPagar lcpListarRequest lcpListarResponse",
     "conta_pagar_cadastro* categorias* distribuicao* info* cnab_integracao_bancaria* "
     "conta_pagar_cadastro_response* conta_pagar_cadastro_chave* conta_pagar_lancar_pagamento* "
     "conta_pagar_lancar_pagamento_resposta* conta_pagar_cancelar_pagamento* "
     "conta_pagar_cancelar_pagamento_resposta* conta_pagar_lote* conta_pagar_lote_response* "
     "lcpListarRequest* lcpListarResponse*",
     "categoriasArray distribuicaoArray conta_pagar_cadastroArray"},
};

// The classes listed element by element: "name kind" per element, kind T
// text, I integer, D decimal, O(class) object, L(class) list; "!" required.
struct ClassCase {
    // Needed beside the name because names such as info, cadastro and caracteristicas occur in
    // several modules with different elements.
    soap::SoapModuleRef module;
    const char* name;
    // Compared as a list, so the order of the elements is checked as well. It is also the order in
    // which they are written to the wire.
    const char* elements;
};

// Each class without a star in kModules has its row here. No test compares the two tables, so
// finishing a class means dropping its star there and adding its elements here. A starred class
// cannot be listed, since the test demands that isComplete() holds. Entries are separated by
// commas and trimmed, so a line may break after a comma, but the space between an element and its
// kind has to survive the joining of the literals.
const ClassCase kClasses[] = {
    {&SOAPDocumentoAnexo::soapModule, "docIncluirAnexoRequest",
     "cCodIntAnexo T, cTabela T, nId I, cNomeArquivo T, cTipoArquivo T, cArquivo T, cMd5 T"},
    {&SOAPDocumentoAnexo::soapModule, "docIncluirAnexoResponse",
     "cCodIntAnexo T, cTabela T, nId I, nIdAnexo I, cNomeArquivo T, cCodStatus T!, cDesStatus T!"},
    {&SOAPDocumentoAnexo::soapModule, "docConsultarAnexoRequest",
     "cCodIntAnexo T, cTabela T, nId I, nIdAnexo I, cNomeArquivo T"},
    {&SOAPDocumentoAnexo::soapModule, "docConsultarAnexoResponse",
     "cCodIntAnexo T, cTabela T, nId I, nIdAnexo I, cNomeArquivo T, cTipoArquivo T, info O(info)"},
    {&SOAPDocumentoAnexo::soapModule, "docExcluirAnexoRequest",
     "cCodIntAnexo T, cTabela T, nId I, nIdAnexo I, cNomeArquivo T"},
    {&SOAPDocumentoAnexo::soapModule, "docExcluirAnexoResponse",
     "cCodIntAnexo T, cTabela T, nId I, nIdAnexo I, cNomeArquivo T, cCodStatus T!, cDesStatus T!"},
    {&SOAPDocumentoAnexo::soapModule, "docListarAnexosRequest",
     "nPagina I!, nRegPorPagina I!, cOrdenarPor T, cOrdemDecrescente T, dDtIncDe T, dDtIncAte T, "
     "dDtAltDe T, dDtAltAte T, nId I, cTabela T"},
    {&SOAPDocumentoAnexo::soapModule, "docListarAnexosResponse",
     "nPagina I!, nTotPaginas I!, nRegistros I!, nTotRegistros I!, listaAnexos L(listaAnexos)"},
    {&SOAPDocumentoAnexo::soapModule, "listaAnexos",
     "cCodIntAnexo T, cTipoArquivo T, nId I, nIdAnexo I, cNomeArquivo T, cTabela T, info O(info)"},
    {&SOAPDocumentoAnexo::soapModule, "docObterAnexoRequest",
     "cCodIntAnexo T, cTabela T, nId I, nIdAnexo I, cNomeArquivo T"},
    {&SOAPDocumentoAnexo::soapModule, "docObterAnexoResponse",
     "cCodIntAnexo T, cTabela T, nId I, nIdAnexo I, cNomeArquivo T, cLinkDownload T, dDtExpiracao "
     "T, cCodStatus T!, cDesStatus T!"},
    {&SOAPDocumentoAnexo::soapModule, "info",
     "dInc T, hInc T, uInc T, dAlt T, hAlt T, uAlt T, cImpAPI T"},
    {&SOAPEmpresa::soapModule, "empresas_cadastro",
     "codigo_empresa I, codigo_empresa_integracao T, cnpj T, razao_social T, nome_fantasia T, "
     "logradouro T, endereco T, endereco_numero T, complemento T, bairro T, cidade T, estado T, "
     "cep T, codigo_pais T, data_adesao_sn T, telefone1_ddd T, telefone1_numero T, telefone2_ddd "
     "T, telefone2_numero T, fax_ddd T, fax_numero T, email T, website T, cnae T, cnae_municipal "
     "T, inscricao_estadual T, inscricao_municipal T, inscricao_suframa T, regime_tributario T, "
     "inativa T, gera_nfse T, optante_simples_nacional T, sped_codigo_incidencia_tributaria T, "
     "sped_codigo_tipo_contribuicao T, sped_cpf_contador T, sped_crc_contador T, "
     "sped_usa_contabilidade_terceirizada T, sped_email_contador T, "
     "sped_codigo_indicador_apropriacao_credito T, sped_codigo_tipo_atividade T, "
     "sped_natureza_pessoa_juridica T, sped_codigo_criterio_escrituracao T, sped_junta_comercial "
     "T, sped_matriz T, sped_nome_contador T, sped_registro_junta_comercial T, "
     "efd_atividade_industrial T, efd_perfil_arquivo_fiscal T, ecd_codigo_cadastral T, "
     "ecd_codigo_instituicao_responsavel T, gera_nfe T, inclusao_data T, inclusao_hora T, "
     "alteracao_data T, alteracao_hora T, bloqueado T, importado_api T, pdv_sincr_analitica T, "
     "dt_adesao_simpnac T, ie_st T, recibo_ide T, gera_recibo T, recibo_tipo T, recibo_num_vias T"},
    {&SOAPEmpresa::soapModule, "empresas_list_request",
     "pagina I!, registros_por_pagina I!, apenas_importado_api T, ordenar_por T, "
     "ordem_descrescente T, filtrar_por_data_de T, filtrar_por_data_ate T, filtrar_apenas_inclusao "
     "T, filtrar_apenas_alteracao T"},
    {&SOAPEmpresa::soapModule, "empresas_list_response",
     "pagina I!, total_de_paginas I!, registros I!, total_de_registros I!, empresas_cadastro "
     "L(empresas_cadastro)!"},
    {&SOAPClientesCadastro::soapModule, "clientes_cadastro",
     "codigo_cliente_omie I, codigo_cliente_integracao T, razao_social T, cnpj_cpf T, "
     "nome_fantasia T, telefone1_ddd T, telefone1_numero T, contato T, endereco T, endereco_numero "
     "T, bairro T, complemento T, estado T, cidade T, cep T, codigo_pais T!, separar_endereco T, "
     "pesquisar_cep T, telefone2_ddd T, telefone2_numero T, fax_ddd T, fax_numero T, email T, "
     "homepage T, inscricao_estadual T, inscricao_municipal T, inscricao_suframa T, "
     "optante_simples_nacional T, tipo_atividade T, cnae T, produtor_rural T, contribuinte T, "
     "observacao T, obs_detalhadas T, recomendacao_atraso T, tags L(tags), pessoa_fisica T, "
     "exterior T, logradouro T, importado_api T, bloqueado T, cidade_ibge T, valor_limite_credito "
     "D, bloquear_faturamento T, recomendacoes O(recomendacoes), enderecoEntrega "
     "O(enderecoEntrega), nif T, documento_exterior T, inativo T, dadosBancarios "
     "O(dadosBancarios), caracteristicas L(caracteristicas), enviar_anexos T, info O(info), "
     "bloquear_exclusao T"},
    {&SOAPClientesCadastro::soapModule, "tags", "tag T!"},
    {&SOAPClientesCadastro::soapModule, "recomendacoes",
     "numero_parcelas T, codigo_vendedor I, email_fatura T, gerar_boletos T, codigo_transportadora "
     "I, tipo_assinante T"},
    {&SOAPClientesCadastro::soapModule, "enderecoEntrega",
     "entRazaoSocial T, entCnpjCpf T, entEndereco T, entNumero T, entComplemento T, entBairro T, "
     "entCEP T, entEstado T, entCidade T, entSepararEndereco T, entTelefone T, entIE T"},
    {&SOAPClientesCadastro::soapModule, "dadosBancarios",
     "codigo_banco T, agencia T, conta_corrente T, doc_titular T, nome_titular T, transf_padrao T, "
     "cChavePix T"},
    {&SOAPClientesCadastro::soapModule, "caracteristicas", "campo T, conteudo T"},
    {&SOAPClientesCadastro::soapModule, "info",
     "dInc T, hInc T, uInc T, dAlt T, hAlt T, uAlt T, cImpAPI T"},
    {&SOAPClientesCadastro::soapModule, "clientes_cadastro_chave",
     "codigo_cliente_omie I, codigo_cliente_integracao T"},
    {&SOAPVendedoresCadastro::soapModule, "vendListarRequest",
     "pagina I!, registros_por_pagina I!, apenas_importado_api T, ordenar_por T, "
     "ordem_descrescente T, filtrar_por_data_de T, filtrar_por_data_ate T, filtrar_apenas_inclusao "
     "T, filtrar_apenas_alteracao T"},
    {&SOAPVendedoresCadastro::soapModule, "vendListarResponse",
     "pagina I!, total_de_paginas I!, registros I!, total_de_registros I!, cadastro L(cadastro)!"},
    {&SOAPVendedoresCadastro::soapModule, "cadastro",
     "codigo I, codInt T, nome T, inativo T, email T, fatura_pedido T, visualiza_pedido T, "
     "comissao D"},
    {&SOAPProjetos::soapModule, "projListarRequest",
     "pagina I!, registros_por_pagina I!, apenas_importado_api T, ordenar_por T, "
     "ordem_descrescente T, filtrar_por_data_de T, filtrar_por_data_ate T, filtrar_apenas_inclusao "
     "T, filtrar_apenas_alteracao T"},
    {&SOAPProjetos::soapModule, "projListarResponse",
     "pagina I!, total_de_paginas I!, registros I!, total_de_registros I!, cadastro L(cadastro)!"},
    {&SOAPProjetos::soapModule, "cadastro", "codigo I, codInt T, nome T, inativo T"},
    {&SOAPProdutosCadastro::soapModule, "produto_servico_cadastro",
     "codigo_produto I, codigo_produto_integracao T, codigo T, descricao T, unidade T, ncm T, ean "
     "T, valor_unitario D, codigo_familia I, tipoItem T, produto_variacao T, produto_lote T!, "
     "variacao T, id_produto_variacao I, recomendacoes_fiscais O(recomendacoes_fiscais), peso_liq "
     "D, peso_bruto D, altura D, largura D, profundidade D, marca T, modelo T, dias_garantia I, "
     "dias_crossdocking I, descr_detalhada T, obs_internas T, imagens L(imagens), videos "
     "L(videos), caracteristicas L(caracteristicas), tabelas_preco L(tabelas_preco), info O(info), "
     "exibir_descricao_nfe T, exibir_descricao_pedido T, medicamento O(medicamento)!, combustivel "
     "O(combustivel)!, veiculo O(veiculo)!, armamento O(armamento)!, cst_icms T, modalidade_icms "
     "T, csosn_icms T, aliquota_icms D, red_base_icms D, motivo_deson_icms T, per_icms_fcp D, "
     "codigo_beneficio T, cst_pis T, aliquota_pis D, red_base_pis D, cst_cofins T, aliquota_cofins "
     "D, red_base_cofins D, cfop T, dadosIbpt O(dadosIbpt), codInt_familia T, descricao_familia T, "
     "bloqueado T, bloquear_exclusao T, importado_api T, inativo T, componentes_kit "
     "L(componentes_kit), lead_time I, aliquota_ibpt D, cest T, quantidade_estoque D, "
     "estoque_minimo D, origem_imposto T, cst_ibs_cbs T, class_trib T, aliquota_ibs_uf D, "
     "aliquota_ibs_mun D, perc_reducao_ibs_uf D, perc_reducao_ibs_mun D, aliquota_cbs D, "
     "perc_reducao_cbs D"},
    {&SOAPProdutosCadastro::soapModule, "recomendacoes_fiscais",
     "origem_mercadoria T, id_preco_tabelado I, id_cest T, cupom_fiscal T, market_place T, "
     "indicador_escala T, cnpj_fabricante T"},
    {&SOAPProdutosCadastro::soapModule, "imagens", "url_imagem T"},
    {&SOAPProdutosCadastro::soapModule, "videos", "url_video T"},
    {&SOAPProdutosCadastro::soapModule, "caracteristicas",
     "nCodCaract I, cCodIntCaract T, cNomeCaract T, cConteudo T, cExibirItemNF T, "
     "cExibirItemPedido T, cExibirOrdemProd T"},
    {&SOAPProdutosCadastro::soapModule, "tabelas_preco",
     "nCodTabPreco I, cNomeTabPreco T, nValorTabPreco D"},
    {&SOAPProdutosCadastro::soapModule, "info",
     "dInc T, hInc T, uInc T, dAlt T, hAlt T, uAlt T, cImpAPI T"},
    {&SOAPProdutosCadastro::soapModule, "medicamento", "cod_anvisa T, preco_max_cons D"},
    {&SOAPProdutosCadastro::soapModule, "combustivel",
     "codigo_anp T, descr_anp T, percent_glp D, percent_gas_nac D, percent_gas_imp D, valor_part "
     "D"},
    {&SOAPProdutosCadastro::soapModule, "veiculo",
     "ano_fabr T, ano_modelo T, chassi T, cilin T, cmt T, cond_veic T, cod_cor_veic T, cod_cor_den "
     "T, descr_cor T, dist_eixo T, especie_veic T, lota_max T, cod_modelo T, motor T, "
     "peso_bruto_veic T, peso_liquido_veic T, potencia T, serie_veic T, tipo_comb T, tipo_oper T, "
     "tipo_pintura T, tipo_restricao T, tipo_veic T, cond_vin T"},
    {&SOAPProdutosCadastro::soapModule, "armamento",
     "serie_cano T, descr_arma T, serie_arma T, tipo_arma T"},
    {&SOAPProdutosCadastro::soapModule, "dadosIbpt",
     "aliqFederal D, aliqEstadual D, aliqMunicipal D, fonte T, chave T, versao T, valido_de T, "
     "valido_ate T"},
    {&SOAPProdutosCadastro::soapModule, "componentes_kit",
     "codigo_componente I, codigo_produto_componente I, quantidade_componente D, "
     "valor_unitario_componente D, local_estoque_componente I"},
    {&SOAPProdutosCadastro::soapModule, "produto_servico_cadastro_chave",
     "codigo_produto I, codigo_produto_integracao T, codigo T"},
    {&SOAPProdutosCadastro::soapModule, "produto_servico_list_request",
     "pagina I!, registros_por_pagina I!, apenas_importado_api T, ordenar_por T, ordem_decrescente "
     "T, filtrar_por_data_de T, filtrar_por_hora_de T, filtrar_por_data_ate T, "
     "filtrar_por_hora_ate T, filtrar_apenas_inclusao T, filtrar_apenas_alteracao T, "
     "filtrar_apenas_omiepdv T, filtrar_apenas_familia T, filtrar_apenas_tipo T, "
     "filtrar_apenas_descricao T, filtrar_apenas_marketplace T, filtrar_apenas_pdv T, "
     "exibir_caracteristicas T, exibir_tabelas_preco T, caracteristicas L(caracteristicas), "
     "produtosPorCodigo L(produtosPorCodigo), inativo T, ncm T, ean T, ordem_descrescente T, "
     "exibir_obs T, exibir_kit T, exibir_info_variacoes T"},
    {&SOAPProdutosCadastro::soapModule, "produtosPorCodigo",
     "codigo_produto I, codigo_produto_integracao T, codigo T"},
    {&SOAPProdutosCadastro::soapModule, "produto_servico_listfull_response",
     "pagina I!, total_de_paginas I!, registros I!, total_de_registros I!, "
     "produto_servico_cadastro L(produto_servico_cadastro)"},
    {&SOAPAjusteEstoque::soapModule, "estoque_mov_ajuste_cadastro",
     "codigo_local_estoque I, id_prod I, cod_int T, data T!, tipo T!, quan D!, valor D!, obs T, "
     "origem T, motivo T, empresa I!"},
    {&SOAPAjusteEstoque::soapModule, "estoque_mov_ajuste_cadastro_resposta",
     "codigo_status T!, descricao_status T!, id_movest I!, id_ajuste I!"},
    {&SOAPConsultaEstoque::soapModule, "ListarEstPosRequest",
     "nPagina I!, nRegPorPagina I!, dDataPosicao T, cExibeTodos T, cExibeApenasPDV T, "
     "cExibeApenasMarketplace T, codigo_local_estoque I, lista_local_estoque T, cTipoItem T, "
     "lista_produtos L(lista_produtos)"},
    {&SOAPConsultaEstoque::soapModule, "lista_produtos", "nCodProd I, cCodInt T, cCodigo T"},
    {&SOAPConsultaEstoque::soapModule, "ListarEstPosResponse",
     "nPagina I!, nTotPaginas I!, nRegistros I!, nTotRegistros I!, dDataPosicao T, produtos "
     "L(produtos)"},
    {&SOAPConsultaEstoque::soapModule, "produtos",
     "nCodProd I, cCodInt T, cCodigo T, cDescricao T, nPrecoUnitario D, nSaldo D, nCMC D, "
     "nPendente D, estoque_minimo D, codigo_local_estoque I, reservado D, fisico D"},
    {&SOAPLocalEstoque::soapModule, "locaisListarRequest", "nPagina I!, nRegPorPagina I!"},
    {&SOAPLocalEstoque::soapModule, "locaisListarResponse",
     "nPagina I!, nTotPaginas I!, nRegistros I!, nTotRegistros I!, locaisEncontrados "
     "L(locaisEncontrados)!"},
    {&SOAPLocalEstoque::soapModule, "locaisEncontrados",
     "codigo_local_estoque I, codigo T, descricao T, tipo T, padrao T, inativo T, codigo_cliente "
     "I, dispOrdemProducao T, dispConsumoOP T, dispRemessa T, dispVenda T, dInc T, hInc T, uInc T, "
     "dAlt T, hAlt T, uAlt T"},
    // Typed from the receivable and title-search records, element by element.
    {&SOAPLancamentoContaReceber::soapModule, "conta_receber_cadastro",
     "codigo_lancamento_omie I, codigo_lancamento_integracao T, codigo_cliente_fornecedor I, "
     "codigo_cliente_fornecedor_integracao T, data_vencimento T, valor_documento D!, "
     "codigo_categoria T, data_previsao T, id_conta_corrente I, numero_documento T, "
     "numero_parcela T, codigo_tipo_documento T, numero_documento_fiscal T, numero_pedido T, "
     "chave_nfe T, observacao T, codigo_barras_ficha_compensacao T, codigo_cmc7_cheque T, "
     "data_emissao T, id_origem T, operacao T, valor_pis D, retem_pis T, valor_cofins D, "
     "retem_cofins T, valor_csll D, retem_csll T, valor_ir D, retem_ir T, valor_iss D, "
     "retem_iss T, valor_inss D, retem_inss T, bloqueado T, bloquear_baixa T, importado_api T, "
     "baixar_documento T, conciliar_documento T, acao T!, "
     "lancamento_detalhe L(lancamento_detalhe), distribuicao L(distribuicao), status_titulo T, "
     "codigo_vendedor I, codigo_projeto I, nsu T, data_registro T, tipo_agrupamento T, "
     "info O(info), boleto O(boleto)"},
    {&SOAPLancamentoContaReceber::soapModule, "lancamento_detalhe", "nCodInt T, COO T, CCF T"},
    {&SOAPLancamentoContaReceber::soapModule, "distribuicao",
     "cCodDep T, cDesDep T, nValDep D, nPerDep D"},
    {&SOAPLancamentoContaReceber::soapModule, "info",
     "dInc T, hInc T, uInc T, dAlt T, hAlt T, uAlt T, cImpAPI T"},
    {&SOAPLancamentoContaReceber::soapModule, "boleto",
     "cGerado T, dDtEmBol T, cNumBoleto T, cNumBancario T, nPerJuros D, nPerMulta D"},
    {&SOAPLancamentoContaReceber::soapModule, "conta_receber_cadastro_response",
     "codigo_lancamento_omie I, codigo_lancamento_integracao T, codigo_status T!, "
     "descricao_status T!"},
    {&SOAPPesquisarTitulos::soapModule, "ltPesquisarRequest",
     "nPagina I!, nRegPorPagina I!, cOrdenarPor T, cOrdemDecrescente T, nCodTitulo I, "
     "cCodIntTitulo T, cNumTitulo T, dDtEmisDe T, dDtEmisAte T, dDtVencDe T, dDtVencAte T, "
     "dDtPagtoDe T, dDtPagtoAte T, dDtPrevDe T, dDtPrevAte T, dDtRegDe T, dDtRegAte T, "
     "nCodCliente I, cCPFCNPJCliente T, nCodCtr I, cNumCtr T, nCodOS I, cNumOS T, nCodCC I, "
     "cStatus T, cNatureza T, cTipo T, cOperacao T, cNumDocFiscal T, cCodigoBarras T, "
     "nCodProjeto I, nCodVendedor I, nCodComprador I, cCodCateg T, dDtIncDe T, dDtIncAte T, "
     "dDtAltDe T, dDtAltAte T, dDtCancDe T, dDtCancAte T, cChaveNFe T"},
    {&SOAPPesquisarTitulos::soapModule, "ltPesquisarResponse",
     "nPagina I!, nTotPaginas I!, nRegistros I!, nTotRegistros I!, "
     "titulosEncontrados L(titulosEncontrados)!"},
    {&SOAPPesquisarTitulos::soapModule, "titulosEncontrados",
     "cabecTitulo O(cabecTitulo)!, lancamentos L(lancamentos)!, resumo O(resumo)!"},
    {&SOAPPesquisarTitulos::soapModule, "cabecTitulo",
     "nCodTitulo I, cCodIntTitulo T, cNumTitulo T, dDtEmissao T, dDtVenc T, dDtPrevisao T, "
     "dDtPagamento T, nCodCliente I, cCPFCNPJCliente T, nCodCtr I, cNumCtr T, nCodOS I, "
     "cNumOS T, nCodCC I, cStatus T, cNatureza T, cTipo T, cOperacao T, cNumDocFiscal T, "
     "cCodCateg T, aCodCateg L(aCodCateg), cNumParcela T, nValorTitulo D!, nValorPIS D, "
     "cRetPIS T, nValorCOFINS D, cRetCOFINS T, nValorCSLL D, cRetCSLL T, nValorIR D, cRetIR T, "
     "nValorISS D, cRetISS T, nValorINSS D, cRetINSS T, observacao T, cCodProjeto I, "
     "cCodVendedor I, nCodComprador I, cCodigoBarras T, cNSU T, nCodNF I, dDtRegistro T, "
     "cNumBoleto T, cChaveNFe T, cOrigem T, nCodTitRepet I, dDtCanc T, "
     "departamentos L(departamentos)"},
    {&SOAPPesquisarTitulos::soapModule, "lancamentos",
     "nCodLanc I, cCodIntLanc T, nIdLancCC I, dDtLanc T, nValLanc D, nMulta D, nDesconto D, "
     "nJuros D, nCodCC I, cNatureza T, cObsLanc T"},
    {&SOAPPesquisarTitulos::soapModule, "resumo",
     "cLiquidado T, nValPago D, nValAberto D, nDesconto D, nJuros D, nMulta D, nValLiquido D"},
    {&SOAPPesquisarTitulos::soapModule, "aCodCateg", "cCodCateg T, nValor D!, nPerc D!"},
    {&SOAPPesquisarTitulos::soapModule, "departamentos",
     "cCodDepartamento T, nDistrPercentual D, nDistrValor D, nValorFixo T"},
    // Typed from the customer service's published description.
    {&SOAPClientesCadastro::soapModule, "clientes_status",
     "codigo_cliente_omie I, codigo_cliente_integracao T, codigo_status T!, descricao_status T!"},
    {&SOAPClientesCadastro::soapModule, "clientes_cadastro_resumido",
     "codigo_cliente I, codigo_cliente_integracao T, razao_social T, nome_fantasia T, cnpj_cpf T"},
    {&SOAPClientesCadastro::soapModule, "clientes_lote_request",
     "lote I!, clientes_cadastro L(clientes_cadastro)!"},
    {&SOAPClientesCadastro::soapModule, "clientes_lote_response",
     "lote I!, codigo_status T!, descricao_status T!"},
    {&SOAPClientesCadastro::soapModule, "clientes_list_response",
     "pagina I!, total_de_paginas I!, registros I!, total_de_registros I!, "
     "clientes_cadastro_resumido L(clientes_cadastro_resumido)!"},
    {&SOAPClientesCadastro::soapModule, "clientes_listfull_response",
     "pagina I!, total_de_paginas I!, registros I!, total_de_registros I!, "
     "clientes_cadastro L(clientes_cadastro)!"},
};

QStringList words(const char* text) {
    // Runs of spaces and an empty string do no harm, because empty parts are dropped: the empty
    // arrays text of SOAPAjusteEstoque gives an empty list, not a list with one empty name.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList items(const char* text, QChar separator) {
    QStringList out;
    // Trimming takes off the space that follows each separator. For example nPagina I!,
    // nRegPorPagina I! split at the comma gives the two items nPagina I! and nRegPorPagina I!,
    // each with its inner space kept for the comparison with elementText().
    for (const QString& item : QString::fromUtf8(text).split(separator, Qt::SkipEmptyParts))
        out << item.trimmed();
    return out;
}

// How an element reads in the class table.
QString elementText(const soap::SoapElementDesc& e) {
    // Indexed by the numeric value of the element's kind, so the letters have to stay in the order
    // of that enumeration: text, integer, decimal, object, list. A new kind needs its letter here,
    // or the lookup would run past the array.
    static const char* kinds[] = {"T", "I", "D", "O", "L"};
    QString out = e.name + QLatin1Char(' ') + QLatin1String(kinds[int(e.kind)]);
    // The nested class is held as a function and not as a reference, so it is tested first and
    // then called to get the descriptor. Objects and lists therefore read as info O(info) or tags
    // L(tags).
    if (e.nested) out += QLatin1Char('(') + e.nested().name() + QLatin1Char(')');
    // The mark comes last, after the nested class. A required list of cadastro records reads
    // cadastro L(cadastro)!, and the table has to be written in the same order.
    if (e.required) out += QLatin1Char('!');
    return out;
}

TEST(SoapBindings, RegistrationDataOfEveryService) {
    // A port that is not the default shows that the host is carried over whole: it must appear in
    // the namespace, the header namespace, the service address and the SOAPAction.
    test::ScopedErpEndpoint endpoint(QStringLiteral("https://app.omie.com.br:8443"), QString());
    const QString host = QStringLiteral("app.omie.com.br:8443");
    int classes = 0, arrays = 0, slotCount = 0;
    // Holds addresses, so that two rows leading to the same module are noticed even when their
    // names and paths agree.
    std::set<const SoapModuleDesc*> modules;
    for (const ModuleCase& c : kModules) {
        const SoapModuleDesc& m = c.module();
        SCOPED_TRACE(c.name);
        // The insertion fails for an address seen before. This is what keeps the two revisions of
        // a service from being one module registered under two names.
        EXPECT_TRUE(modules.insert(&m).second);
        EXPECT_EQ(m.moduleName(), c.name);
        EXPECT_EQ(m.interfaceName(), c.interface);
        EXPECT_EQ(m.serviceName() + "Soap", c.interface);
        EXPECT_EQ(m.path(), c.path);
        EXPECT_EQ(m.namespaceUri(), "http://" + host + c.path + "?WSDL");
        // Built like the service namespace but with the row's own scheme and without ?WSDL. A row
        // with an empty scheme expects an empty namespace, and the next check ties that to
        // HeaderScheme::None in both directions.
        EXPECT_EQ(m.headerNamespace(),
                  *c.headerScheme ? c.headerScheme + host + c.path : QString());
        EXPECT_EQ(m.headerScheme() == soap::HeaderScheme::None, !*c.headerScheme);
        // The scheme follows the endpoint here, whatever the row says about its headers.
        EXPECT_EQ(m.serviceAddress(), "https://" + host + c.path);
        EXPECT_EQ(m.actionForm() == soap::ActionForm::Finished, c.finishedAction);
        EXPECT_EQ(m.hasFactory(), *c.factory != 0);
        if (*c.factory) {
            EXPECT_EQ(QString::fromUtf8(c.factory), "Get" + m.interfaceName());
        }

        const QStringList slotsOf = items(c.operations, QLatin1Char(';'));
        // An ASSERT, because the loop below indexes operations() by the position in the row; with
        // fewer operations than expected it would read past the end. It leaves the whole test, so
        // later modules go unchecked and the totals are not reached.
        ASSERT_EQ(int(m.operations().size()), slotsOf.size());
        for (int i = 0; i < slotsOf.size(); ++i) {
            // Splits into name, request and response at single spaces, and the three parts are
            // used without a check. A doubled space inside an entry would add an empty part and
            // shift the ones after it.
            const QStringList op = slotsOf[i].split(QLatin1Char(' '));
            const soap::SoapOperationDesc& desc = m.operations()[std::size_t(i)];
            SCOPED_TRACE(desc.name.toStdString());
            EXPECT_EQ(desc.name, op[0]);
            // A dash in the table stands for an operation without a request, whose descriptor has
            // an empty request name. GetVersion is the one such entry.
            EXPECT_EQ(desc.request, op[1] == "-" ? QString() : op[1]);
            EXPECT_EQ(desc.response, op[2]);
            // Compares addresses: the lookup by name has to return the very entry stored in this
            // slot. A second operation of the same name in one module would make it fail for one
            // of the two.
            EXPECT_EQ(m.operation(op[0]), &desc);
            EXPECT_EQ(soap::wire::soapActionHeader(m, op[0]),
                      ("\"http://" + host + c.path + "?WSDL" + op[0] + "\"").toUtf8());
        }
        slotCount += slotsOf.size();

        QStringList names, expected = words(c.classes);
        for (const soap::SoapClassDesc* cls : m.classes()) {
            // Adds the star in the same form as the table, so one comparison of lists covers the
            // names, their order and which classes are complete.
            names << cls->name() + (cls->isComplete() ? "" : "*");
            EXPECT_EQ(&cls->module(), &m) << cls->name().toStdString();
            // Finding by name must lead back to this same descriptor. Since it holds for each
            // class in the list, no name can occur twice within a module.
            EXPECT_EQ(m.findClass(cls->name()), cls);
            // Goes round once: the descriptor makes a record, and the record must report a class
            // of the same name. The temporary record lives until the end of the statement, long
            // enough for the comparison.
            EXPECT_EQ(cls->create()->soapClass().name(), cls->name());
            for (const soap::SoapElementDesc& e : cls->elements())
                if (e.nested) {
                    // A nested class has to belong to the same service. Several services have
                    // classes with equal names, such as info, and a binding wired to another
                    // service's info would otherwise look right by name.
                    EXPECT_EQ(&e.nested().module(), &m) << e.name.toStdString();
                }
        }
        EXPECT_EQ(names, expected);
        classes += expected.size();

        QStringList arrayTypes = words(c.arrays);
        // Only the expected side is sorted here, so arrayTypes() has to return its names in sorted
        // order by itself.
        arrayTypes.sort();
        EXPECT_EQ(m.arrayTypes(), arrayTypes);
        arrays += arrayTypes.size();
    }
    // Totals over the whole table. They catch what the checks per row cannot: a row removed from
    // the table, or an entry taken out of both the table and the binding at once.
    EXPECT_EQ(modules.size(), 26u);
    EXPECT_EQ(classes, 294);
    EXPECT_EQ(arrays, 55);
    EXPECT_EQ(slotCount, 142);
}

TEST(SoapBindings, ListedClassesElementByElement) {
    for (const ClassCase& c : kClasses) {
        const SoapModuleDesc& m = c.module();
        // The trace carries module and class, as the class name alone would not say which of
        // several services failed.
        SCOPED_TRACE((m.moduleName() + "." + c.name).toStdString());
        const soap::SoapClassDesc* cls = m.findClass(QString::fromUtf8(c.name));
        // Stops here on an unknown name because the lines below use the pointer. The remaining
        // rows are then not looked at.
        ASSERT_NE(cls, nullptr);
        // Guards the meaning of the comparison below: a class still marked incomplete must not
        // pass as fully described just because the elements it has so far agree.
        EXPECT_TRUE(cls->isComplete());
        QStringList got;
        for (const soap::SoapElementDesc& e : cls->elements()) got << elementText(e);
        // Name, kind, nested class, required mark and order are all compared at once, since each
        // is part of the text that elementText() builds.
        EXPECT_EQ(got, items(c.elements, QLatin1Char(',')));
    }
}

// The revision pairs share interface, namespace and operations, yet stand
// as two modules each; no other interface name repeats.
TEST(SoapBindings, RevisionPairsAreDistinctModules) {
    // Keyed by interface name, so rows that share one end up in the same vector, in table order.
    // In both pairs the first revision stands before the later one in kModules, and the test
    // relies on that for its names first and later.
    std::map<QString, std::vector<const SoapModuleDesc*>> byInterface;
    for (const ModuleCase& c : kModules)
        byInterface[c.module().interfaceName()].push_back(&c.module());
    for (const auto& [interface, modules] : byInterface) {
        SCOPED_TRACE(interface.toStdString());
        if (interface == "LancamentoContaPagarSoap" ||
            interface == "ContaCorrenteLancamentosSoap") {
            // Has to hold before the two references are taken, as they index the vector directly.
            ASSERT_EQ(modules.size(), 2u);
            const SoapModuleDesc& first = *modules[0];
            const SoapModuleDesc& later = *modules[1];
            EXPECT_EQ(first.namespaceUri(), later.namespaceUri());
            // Needed before the loop, which runs over the first list and uses the same index in
            // the second.
            ASSERT_EQ(first.operations().size(), later.operations().size());
            for (std::size_t i = 0; i < first.operations().size(); ++i) {
                EXPECT_EQ(first.operations()[i].name, later.operations()[i].name);
                // With equal actions and equal namespaces the server cannot tell the revisions
                // apart by the envelope's addressing. The difference lies in the classes each
                // module writes and reads.
                EXPECT_EQ(first.soapAction(first.operations()[i].name),
                          later.soapAction(later.operations()[i].name));
            }
            // Each module reads its own classes, whatever the other holds.
            for (const soap::SoapClassDesc* cls : first.classes())
                if (const soap::SoapClassDesc* twin = later.findClass(cls->name())) {
                    // Most names occur in both revisions, but each must have its own descriptor.
                    // With a shared one, the elements of the later revision would show up in the
                    // first. Classes only one side has, such as aCodCateg, find no twin and are
                    // skipped.
                    EXPECT_NE(cls, twin);
                }
        } else {
            // Any interface name outside the two pairs must come from a single row, so a third
            // service registered twice would be noticed here.
            EXPECT_EQ(modules.size(), 1u);
        }
    }
    // The current account pair does differ in one registered value: the scheme of the header
    // namespace. The two payables rows agree in that too, so nothing similar is checked for them.
    EXPECT_EQ(SOAPLancContasCorrentes::soapModule().headerScheme(), soap::HeaderScheme::Http);
    EXPECT_EQ(SOAPContaCorrenteLancamentos::soapModule().headerScheme(), soap::HeaderScheme::Https);
}

// Operations that change ERP data are marked so, and go on a new connection.
TEST(SoapBindings, WritesAreMarkedInEveryModule) {
    // Matched as prefixes, so IncluirClientesPorLote is caught by Incluir. Desconciliar needs its
    // own entry, because it does not begin with Conciliar. A service that brings a new verb for
    // changing data has to have it added here.
    static const QStringList kWrites{"Incluir",  "Alterar",  "Excluir",   "Upsert",
                                     "Lancar",   "Cancelar", "Conciliar", "Desconciliar",
                                     "Associar", "Gerar",    "Prorrogar"};
    for (const ModuleCase& c : kModules)
        for (const soap::SoapOperationDesc& op : c.module().operations()) {
            bool write = false;
            for (const QString& verb : kWrites) write = write || op.name.startsWith(verb);
            // Checked in both directions: a write without the mark fails, and so does a read that
            // carries it. The mark decides whether a request goes out on a fresh connection, so a
            // missing one would let a write use a kept connection.
            EXPECT_EQ(op.changesData, write) << c.name << "." << op.name.toStdString();
        }
}

// What the program calls stands on classes known whole.
TEST(SoapBindings, TheProgramsCallsReachCompleteClassesOnly) {
    // Operations the program needs to work. Each must have complete classes on both sides, because
    // invoke() refuses an operation otherwise. Marking one of these classes incomplete again would
    // show here by operation name.
    const std::pair<soap::SoapModuleRef, const char*> calls[] = {
        {&SOAPEmpresa::soapModule, "ListarEmpresas"},
        {&SOAPClientesCadastro::soapModule, "ConsultarCliente"},
        {&SOAPVendedoresCadastro::soapModule, "ListarVendedores"},
        {&SOAPProjetos::soapModule, "ListarProjetos"},
        {&SOAPProdutosCadastro::soapModule, "ConsultarProduto"},
        {&SOAPProdutosCadastro::soapModule, "ListarProdutos"},
        {&SOAPAjusteEstoque::soapModule, "IncluirAjusteEstoque"},
        {&SOAPConsultaEstoque::soapModule, "ListarPosEstoque"},
        {&SOAPLocalEstoque::soapModule, "ListarLocaisEstoque"},
        {&SOAPPesquisarTitulos::soapModule, "PesquisarLancamentos"},
        {&SOAPLancamentoContaReceber::soapModule, "AlterarContaReceber"},
    };
    for (const auto& [module, name] : calls) {
        const SoapModuleDesc& m = module();
        const soap::SoapOperationDesc* op = m.operation(QString::fromUtf8(name));
        ASSERT_NE(op, nullptr) << name;
        // Asks for the whole tree and not just the class itself: records nested at some depth have
        // to be complete too. findClass() is dereferenced unchecked, so this list takes only
        // operations that have both a request and a response record.
        EXPECT_TRUE(m.findClass(op->request)->isCompleteTree()) << name;
        EXPECT_TRUE(m.findClass(op->response)->isCompleteTree()) << name;
    }
}

// Every slot of every service: over complete classes it posts once (a write
// on a new connection) and reads its own response class; over an incomplete
// request or response tree it sends nothing and says so.
TEST(SoapBindings, EveryOperationGoesOutOnlyOverCompleteClasses) {
    test::ScopedErpEndpoint endpoint(QStringLiteral("https://app.omie.com.br"), QString());
    // The services below are given only a transport object, yet their traffic is read from this
    // fake, so it has to exist before the first call and outlive the last one. It serves all
    // modules in turn, which is why the counts are taken relative to before.
    test::FakePoster poster;
    int sent = 0, refused = 0;
    for (const ModuleCase& c : kModules) {
        const SoapModuleDesc& m = c.module();
        auto rio = std::make_shared<THTTPRIO>();
        rio->URL = m.serviceAddress();
        SoapInterface service(m, rio);
        for (const soap::SoapOperationDesc& op : m.operations()) {
            SCOPED_TRACE((m.interfaceName() + "." + op.name).toStdString());
            // Taken anew for each operation, since posts of earlier operations stay in the list.
            const std::size_t before = poster.posts.size();
            if (m.answersText(op)) {
                // The envelope uses the prefix E instead of SOAP-ENV, and the response element has
                // no prefix at all. That the reply is still read shows that the reader does not
                // depend on the prefixes the ERP happens to use.
                poster.reply(200, "<E:Envelope xmlns:E=\"" + QByteArray(soap::wire::kEnvelopeNs) +
                                      "\"><E:Body><" + op.name.toUtf8() +
                                      "Response><string>v"
                                      "</string></" +
                                      op.name.toUtf8() + "Response></E:Body></E:Envelope>");
                // Text answers go through invokeText(), and have to be handled before the class
                // lookups below: string_ is not among the module's classes, and an operation
                // without a request has no class name to find.
                EXPECT_EQ(service.invokeText(op.name), "v");
                ++sent;
                continue;
            }
            // Safe to dereference only because text answers were taken out above; the remaining
            // operations name a class of this module on each side.
            const soap::SoapClassDesc& req = *m.findClass(op.request);
            const soap::SoapClassDesc& resp = *m.findClass(op.response);
            const std::unique_ptr<TRemotable> request = req.create();
            // Both trees count. ListarClientes is refused for its request, although its response
            // is complete, and IncluirProduto is refused for its response, although its request is
            // complete.
            if (req.isCompleteTree() && resp.isCompleteTree()) {
                // The answer is a single empty element named after the response class. It is
                // accepted even for classes with required elements, such as locaisListarResponse,
                // so required is a rule for writing and not a condition for reading.
                poster.reply(200, "<E:Envelope xmlns:E=\"" + QByteArray(soap::wire::kEnvelopeNs) +
                                      "\"><E:Body><" + op.name.toUtf8() + "Response><" +
                                      op.response.toUtf8() + "/></" + op.name.toUtf8() +
                                      "Response></E:Body></E:Envelope>");
                // The class of the record returned is compared by address, as class names repeat
                // between services.
                EXPECT_EQ(&service.invoke(op.name, request.get())->soapClass(), &resp);
                // Exactly one post for each call. It is an ASSERT because the next line takes the
                // last post, which would otherwise be that of an earlier operation.
                ASSERT_EQ(poster.posts.size(), before + 1);
                const soap::SoapPost& post = poster.posts.back();
                EXPECT_EQ(post.freshConnection, op.changesData);
                EXPECT_EQ(post.url, m.serviceAddress());
                // The space after the name keeps longer names from matching: without it, looking
                // for IncluirCliente would also find IncluirClientesPorLote. It is there because
                // the opening tag goes on with an attribute.
                EXPECT_TRUE(post.body.contains("<NS1:" + op.name.toUtf8() + " "));
                EXPECT_TRUE(post.body.contains("<" + op.request.toUtf8() + " "));
                ++sent;
            } else {
                try {
                    service.invoke(op.name, request.get());
                    // Reached when an operation over incomplete classes went through. The loop
                    // continues, so all such operations are reported in one run.
                    ADD_FAILURE();
                } catch (const soap::ESOAPError& e) {
                    EXPECT_EQ(e.text(), "A operação " + m.interfaceName() + "." + op.name +
                                            " ainda não está disponível.");
                }
                // The refusal has to come before the transport is used, not after a failed reply.
                EXPECT_EQ(poster.posts.size(), before);
                ++refused;
            }
        }
    }
    // Every slot must end in one of the two counters, so this agrees with the total of the
    // registration test.
    EXPECT_EQ(sent + refused, 142);
    // The 27 are GetVersion, the 5 operations on attachments, 9 on customers, 3 on receivables, 2
    // on products, and one each for companies, sellers, projects, stock adjustment, stock
    // position, stock locations and title search. The other 115 are refused. Completing a class
    // can raise this number by more than one, as several operations may share it.
    EXPECT_EQ(sent, 27);
}

// Classes of the same name in two services are different classes.
TEST(SoapBindings, RepeatedClassNamesAreDistinctPerService) {
    EXPECT_NE(&SOAPVendedoresCadastro::cadastro::descriptor(),
              &SOAPProjetos::cadastro::descriptor());
    // The sizes show that the two are really different and not copies: the seller record has four
    // elements more than the project record, from email to comissao. Both start with codigo,
    // codInt, nome and inativo.
    EXPECT_EQ(SOAPVendedoresCadastro::cadastro::descriptor().size(), 8);
    EXPECT_EQ(SOAPProjetos::cadastro::descriptor().size(), 4);
    // The same name again with different contents: the customer's characteristic has campo and
    // conteudo, the product's has nCodCaract, cNomeCaract and others. indexOf() gives -1 for an
    // element the class does not have.
    EXPECT_NE(SOAPClientesCadastro::caracteristicas::descriptor().indexOf("campo"), -1);
    EXPECT_EQ(SOAPProdutosCadastro::caracteristicas::descriptor().indexOf("campo"), -1);
    // The product list filter and a product's characteristics share one class.
    SOAPProdutosCadastro::produto_servico_list_request filter;
    // The Add method appends an item and returns a reference to it, which stays owned by the
    // filter.
    SOAPProdutosCadastro::caracteristicas& c = filter.Addcaracteristicas();
    EXPECT_EQ(&c.soapClass(), &SOAPProdutosCadastro::caracteristicas::descriptor());
}

// Adds nothing to the simulator fixture; it only gives these tests a suite name of their own. The
// members sim and host() and the check expectWellFormed() used below come from the base.
class SoapWireOfBindings : public test::SoapSimTest {};

// Lists the names of the elements directly inside the request record, in the order written. Nested
// records count as one name, their contents are not entered. Tests use it where the presence and
// order of elements matter but their values do not.
QStringList partElements(const QByteArray& body) {
    pugi::xml_document doc;
    doc.load_buffer(body.constData(), std::size_t(body.size()));
    QStringList out;
    // Goes down envelope, Body, operation, part. pugixml does not resolve namespaces, so the Body
    // is found by its literal prefix SOAP-ENV, which is what the writer uses. If a level is
    // missing, pugixml hands on null nodes and the result is an empty list.
    pugi::xml_node part = doc.document_element().child("SOAP-ENV:Body").first_child().first_child();
    for (pugi::xml_node c = part.first_child(); c; c = c.next_sibling())
        out << QString::fromUtf8(c.name());
    return out;
}

TEST_F(SoapWireOfBindings, AdjustmentWritesTheSetAndTheRequiredInClassOrder) {
    using namespace SOAPAjusteEstoque;
    estoque_mov_ajuste_cadastro a;
    // Set in the reverse of the class order on purpose of the check below: the writer has to go by
    // the order of the class and not by that of the setters. The decimal comma in the text becomes
    // a point on the wire, 6,33 going out as 6.33.
    a.Setvalor(fStrToDecimal(QStringLiteral("6,33")));
    a.Setquan(fStrToDecimal(QStringLiteral("2,5")));
    a.Settipo(QStringLiteral("SAI"));
    a.Setdata(QStringLiteral("15/12/2026"));
    const QByteArray body = soap::wire::writeRequest(
        soapModule(), *soapModule().operation("IncluirAjusteEstoque"), &a, {});
    // Four elements were set, and empresa appears without having been set because it is required.
    // The optional ones, such as obs and origem, are left out.
    EXPECT_EQ(partElements(body), (QStringList{"data", "tipo", "quan", "valor", "empresa"}));
    EXPECT_TRUE(body.contains("<quan xsi:type=\"xsd:decimal\">2.5</quan>"));
    EXPECT_TRUE(body.contains("<valor xsi:type=\"xsd:decimal\">6.33</valor>"));
    // A required integer that was never set goes as 0. Required decimals and records go as nil
    // instead, so a caller who forgets an integer sends a real number to the ERP.
    EXPECT_TRUE(body.contains("<empresa xsi:type=\"xsd:long\">0</empresa>"));

    // Through the service, the simulator books it and answers the ids.
    a.Setcodigo_local_estoque(4152890);
    a.Setobs(QStringLiteral("Contagem"));
    auto r =
        GetAjusteEstoqueSoap(false, QString(), RIO(SOAPAjusteEstoque))->IncluirAjusteEstoque(a);
    EXPECT_EQ(r->codigo_status(), "0");
    EXPECT_GT(r->id_ajuste(), 0);
    // One call only, because writeRequest() above merely produced bytes and did not send them.
    ASSERT_EQ(sim.calls().size(), 1u);
    EXPECT_EQ(sim.calls()[0].partElements, (QStringList{"codigo_local_estoque", "data", "tipo",
                                                        "quan", "valor", "obs", "empresa"}));
    expectWellFormed();
}

TEST_F(SoapWireOfBindings, CustomerRecordAlwaysCarriesItsCountryCode) {
    using namespace SOAPClientesCadastro;
    clientes_cadastro c;
    const QByteArray body =
        soap::wire::writeRequest(soapModule(), *soapModule().operation("UpsertCliente"), &c, {});
    // Of all the elements of this record only codigo_pais is required, so an untouched record is
    // written with that one element.
    EXPECT_EQ(partElements(body), QStringList{"codigo_pais"});
}

TEST_F(SoapWireOfBindings, PagingElementsAreAlwaysSent) {
    SOAPVendedoresCadastro::vendListarRequest v;
    // Both paging elements are required integers, so they are written even when the caller sets
    // neither.
    EXPECT_EQ(partElements(soap::wire::writeRequest(
                  SOAPVendedoresCadastro::soapModule(),
                  *SOAPVendedoresCadastro::soapModule().operation("ListarVendedores"), &v, {})),
              (QStringList{"pagina", "registros_por_pagina"}));
    SOAPLocalEstoque::locaisListarRequest l;
    const QByteArray body = soap::wire::writeRequest(
        SOAPLocalEstoque::soapModule(),
        *SOAPLocalEstoque::soapModule().operation("ListarLocaisEstoque"), &l, {});
    EXPECT_EQ(partElements(body), (QStringList{"nPagina", "nRegPorPagina"}));
    // The value sent for a page never set is 0, not 1: callers have to set the first page
    // themselves.
    EXPECT_TRUE(body.contains("<nPagina xsi:type=\"xsd:long\">0</nPagina>"));
}

TEST_F(SoapWireOfBindings, ListsPageAndReadBackTheirRecords) {
    using namespace SOAPLocalEstoque;
    locaisListarRequest req;
    req.SetnPagina(1);
    // Chosen smaller than the number of records so that paging shows: with 4 locations and 3 to a
    // page there are 2 pages, and the first one holds 3 records.
    req.SetnRegPorPagina(3);
    auto r = GetLocalEstoqueSoap(false, QString(), RIO(SOAPLocalEstoque))->ListarLocaisEstoque(req);
    EXPECT_EQ(r->nTotPaginas(), 2);
    EXPECT_EQ(r->nTotRegistros(), 4);
    ASSERT_EQ(r->locaisEncontrados().size(), 3);
    EXPECT_EQ(r->locaisEncontrados()[0]->codigo_local_estoque(), 4152890);
    EXPECT_EQ(r->locaisEncontrados()[0]->descricao(), "Estoque Principal");
    // Tells an empty element from a missing one. The second location has inativo in the reply
    // without text, so it counts as specified and reads as an empty string; dInc is not in the
    // reply at all and is not specified.
    EXPECT_TRUE(r->locaisEncontrados()[1]->inativo_Specified());
    EXPECT_EQ(r->locaisEncontrados()[1]->inativo(), "");
    EXPECT_FALSE(r->locaisEncontrados()[1]->dInc_Specified());

    using namespace SOAPConsultaEstoque;
    // The using directives pile up within this block, so only names that a single module has can
    // be written without a qualifier. An unqualified soapModule() would be ambiguous from here on,
    // which is why RIO is given the module by name.
    ListarEstPosRequest pos;
    pos.SetnPagina(1);
    pos.SetnRegPorPagina(50);
    pos.SetdDataPosicao(QStringLiteral("15/12/2026"));
    pos.SetcExibeTodos(QStringLiteral("N"));
    pos.Setcodigo_local_estoque(4152890);
    auto p =
        GetConsultaEstoqueSoap(false, QString(), RIO(SOAPConsultaEstoque))->ListarPosEstoque(pos);
    ASSERT_EQ(p->produtos().size(), 2);
    EXPECT_EQ(p->produtos()[0]->nCodProd(), 42);
    EXPECT_EQ(decimalText(p->produtos()[0]->nSaldo()), "150");
    // All four decimal places of the cost arrive; nothing is rounded to cents on the way.
    EXPECT_EQ(decimalText(p->produtos()[0]->nCMC()), "6.3275");

    using namespace SOAPEmpresa;
    empresas_list_request e;
    e.Setpagina(1);
    e.Setregistros_por_pagina(50);
    e.Setapenas_importado_api(QStringLiteral("N"));
    auto emp = GetEmpresasCadastroSoap(false, QString(), RIO(SOAPEmpresa))->ListarEmpresas(e);
    ASSERT_EQ(emp->empresas_cadastro().size(), 1);
    EXPECT_EQ(emp->empresas_cadastro()[0]->cnpj(), "98.765.432/0001-10");
    EXPECT_EQ(emp->empresas_cadastro()[0]->website(), "www.exemplo.com.br");

    using namespace SOAPProjetos;
    projListarRequest pr;
    pr.Setpagina(1);
    pr.Setregistros_por_pagina(100);
    auto proj = GetProjetosCadastroSoap(false, QString(), RIO(SOAPProjetos))->ListarProjetos(pr);
    // The simulator has two projects. The second one is inactive, so the list returns inactive
    // records too and leaves it to the caller to sort them out.
    ASSERT_EQ(proj->cadastro().size(), 2);
    EXPECT_EQ(proj->cadastro()[1]->inativo(), "S");
    expectWellFormed();
}

TEST_F(SoapWireOfBindings, AttachmentUploadAndFaults) {
    using namespace SOAPDocumentoAnexo;
    docIncluirAnexoRequest a;
    a.SetcTabela(QStringLiteral("pedido"));
    a.SetnId(1287);
    a.SetcNomeArquivo(QStringLiteral("nota.zip"));
    // Sent as a text element like the file name; the binding has no separate kind for file
    // contents, so the caller has to supply text that is already encoded.
    a.SetcArquivo(QStringLiteral("UEsDBA=="));
    a.SetcMd5(QStringLiteral("0123456789abcdef0123456789abcdef"));
    auto r = GetDocumentoAnexoSoap(false, QString(), RIO(SOAPDocumentoAnexo))->IncluirAnexo(a);
    EXPECT_EQ(r->cCodStatus(), "0");
    EXPECT_EQ(r->nId(), 1287);
    // Attachments are among the modules whose header namespace has https. The simulator reports
    // the namespace as it arrived, so this checks the headers on the wire and not just the
    // registration data.
    EXPECT_EQ(sim.calls()[0].keyNamespace, "https://" + host() + "/api/v1/geral/anexo/");

    // The number says which call of this operation is to fail, counted from 1 with those already
    // made. One upload went through above, so the next is the second; the HTTP failure further
    // down is set for the third.
    sim.failCall(QStringLiteral("IncluirAnexo"), 2, erpsim::SoapFaultMode::SoapFault);
    try {
        GetDocumentoAnexoSoap(false, QString(), RIO(SOAPDocumentoAnexo))->IncluirAnexo(a);
        FAIL();
    } catch (const soap::ESOAPFault& f) {
        // The caller gets the server's own fault text unchanged. Errors found on this side, in
        // contrast, have Portuguese texts of the layer.
        EXPECT_EQ(f.text(), "Broken response from Application Server");
    }
    sim.failCall(QStringLiteral("IncluirAnexo"), 3, erpsim::SoapFaultMode::Http500);
    // A plain HTTP failure has an exception type of its own, apart from the SOAP fault above, so
    // callers can tell a refusal by the ERP from a broken server.
    EXPECT_THROW(GetDocumentoAnexoSoap(false, QString(), RIO(SOAPDocumentoAnexo))->IncluirAnexo(a),
                 soap::ESOAPHttpError);
    // Without the key headers the ERP refuses the call.
    try {
        // Without the transport that RIO builds there are no key headers. The request is still
        // sent, and the refusal comes back from the simulator as a fault.
        GetDocumentoAnexoSoap()->IncluirAnexo(a);
        FAIL();
    } catch (const soap::ESOAPFault& f) {
        EXPECT_EQ(f.text(), "ERROR: A chave de acesso não está preenchida ou não é válida!");
    }
    expectWellFormed();
}

// The server booked the adjustment, then the kept connection died before the
// reply: reported, not booked twice.
TEST_F(SoapWireOfBindings, AWriteAfterAReadGoesOnceOnANewConnection) {
    SOAPLocalEstoque::locaisListarRequest l;
    l.SetnPagina(1);
    l.SetnRegPorPagina(50);
    // This read comes first so that there can be a kept connection when the write follows; without
    // it the test would not show that the write avoids that connection.
    SOAPLocalEstoque::GetLocalEstoqueSoap(false, QString(), RIO(SOAPLocalEstoque))
        ->ListarLocaisEstoque(l);
    // Counted per operation: the adjustment is the second call of the test, but the first of its
    // name. Reset drops the connection after the call has been taken in.
    sim.failCall(QStringLiteral("IncluirAjusteEstoque"), 1, erpsim::SoapFaultMode::Reset);
    SOAPAjusteEstoque::estoque_mov_ajuste_cadastro a;
    a.Setid_prod(42);
    a.Settipo(QStringLiteral("ENT"));
    EXPECT_THROW(SOAPAjusteEstoque::GetAjusteEstoqueSoap(false, QString(), RIO(SOAPAjusteEstoque))
                     ->IncluirAjusteEstoque(a),
                 soap::ESOAPTransportError);
    // The simulator has seen the adjustment exactly once, although the caller got an error.
    // Sending it again by itself could book the stock movement twice, so the decision is left to
    // the caller.
    EXPECT_EQ(sim.callsOf(QStringLiteral("IncluirAjusteEstoque")).size(), 1u);
    // Reads after it go on as before.
    SOAPLocalEstoque::GetLocalEstoqueSoap(false, QString(), RIO(SOAPLocalEstoque))
        ->ListarLocaisEstoque(l);
    // The three are the first list, the adjustment that was cut off and the second list. The
    // failed write left nothing behind that disturbs later reads.
    EXPECT_EQ(sim.calls().size(), 3u);
    expectWellFormed();
}

TEST_F(SoapWireOfBindings, ASlowAnswerTimesOutWithoutRetry) {
    sim.failCall(QStringLiteral("ListarLocaisEstoque"), 1, erpsim::SoapFaultMode::Timeout);
    // Kept in a variable, unlike in the other tests, because the timeout is a setting of the
    // transport and has to be in place before the service makes its call.
    auto rio = RIO(SOAPLocalEstoque);
    rio->HTTPWebNode.ReceiveTimeout = 300;
    SOAPLocalEstoque::locaisListarRequest req;
    req.SetnPagina(1);
    req.SetnRegPorPagina(50);
    try {
        SOAPLocalEstoque::GetLocalEstoqueSoap(false, QString(), rio)->ListarLocaisEstoque(req);
        FAIL();
    } catch (const soap::ESOAPTransportError& e) {
        // The text names the host that did not answer, including the simulator's port, so it is
        // put together from host() and not written out.
        EXPECT_EQ(e.text(), "Tempo esgotado aguardando a resposta da Omie (" + host() + ").");
    }
    // One call, even though listing changes no data and could be repeated: a timeout is reported
    // at once, and the caller does not wait a second time.
    EXPECT_EQ(sim.calls().size(), 1u);
}

}  // namespace
}  // namespace zefra
