// The classes of the document services as their field tables write them: each
// class's elements in order, a run of names taking the kind that ends the run,
// "?" after an optional name, (`cls`) or `cls` after an object, [] after a list.
// Typed apart from the bindings' field lists, which the tests check against these.
#include "erp/soap/documents/ClassNotation.h"

namespace zefra::test {

// The function parses nothing: it hands out raw notation, and a list stays plain text until
// expandNotation reads it, so a typing slip here compiles and can only show up at run time. Traced
// on pvpConsultarRequest, the first run holds one name and ends in Int64, which gives
// codigo_pedido as an optional Int64. The second run holds two names before the word text, so
// codigo_pedido_integracao and numero_pedido both become optional text. That makes three elements,
// in that order, which agrees with the 3 beside the class name.
const std::vector<ClassNotation>& classesOfPedidoVenda() {
    // The compiler joins adjacent string literals with nothing between them, so the space that
    // ends a wrapped fragment belongs to the notation; drop it and two words run together. The
    // count is typed by hand and has to move with the list. For pvpListarRequest the runs hold 2,
    // 8, 3, 1, 2 and 11 names, which add up to 27. The four classes marked -1 here,
    // pvpConsultarResponse, lista_parcelas, observacoes and observacao, have a single element
    // each. Name and list are both const char pointers, so swapping them in a row would still
    // compile.
    static const std::vector<ClassNotation> classes = {
        {"pvpConsultarRequest", 3,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`? text"},
        {"pvpConsultarResponse", -1, "`pedido_venda_produto`? (`pedido_venda_produto`)"},
        {"pvpListarRequest", 27,
         "`pagina`, `registros_por_pagina` Int64; `apenas_importado_api`?, `ordenar_por`?, "
         "`filtrar_por_data_de`?, `filtrar_por_data_ate`?, `filtrar_por_hora_de`?, "
         "`filtrar_por_hora_ate`?, `filtrar_apenas_inclusao`?, `filtrar_apenas_alteracao`? text; "
         "`filtrar_por_cliente`?, `filtrar_por_vendedor`?, `filtrar_por_projeto`? Int64; `etapa`? "
         "text; `numero_pedido_de`?, `numero_pedido_ate`? Int64; `apenas_resumo`?, "
         "`data_previsao_de`?, `data_previsao_ate`?, `data_faturamento_de`?, "
         "`data_faturamento_ate`?, `data_emissao_de`?, `data_emissao_ate`?, "
         "`data_cancelamento_de`?, `data_cancelamento_ate`?, `status_pedido`?, "
         "`ordem_descrescente`? text"},
        {"pvpListarResponse", 5,
         "`pagina`, `total_de_paginas`, `registros`, `total_de_registros` Int64; "
         "`pedido_venda_produto`? (`pedido_venda_produto`[])"},
        {"pvpExcluirRequest", 2, "`codigo_pedido`? Int64; `codigo_pedido_integracao`? text"},
        {"pvpExcluirResponse", 5,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`?, `codigo_status`, "
         "`descricao_status` text"},
        {"pvpStatusRequest", 2, "`codigo_pedido`? Int64; `codigo_pedido_integracao`? text"},
        {"pvpStatusResponse", 9,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`?, `etapa`?, "
         "`cancelada`?, `faturada`?, `ambiente`? text; `valor_total_pedido`? decimal; `ListaNfe`? "
         "(`SOAPPedidoVenda.ListaNfe`[])"},
        {"ListaNfe", 19,
         "`numero_lote`? Int64; `status_lote`? text; `recibo`? Int64; `contingencia`?, "
         "`numero_nfe`?, `serie_nfe`?, `status_nfe`?, `chave_nfe`? text; `protocolo`? Int64; "
         "`tipo`?, `data_emissao`?, `hora_emissao`?, `data_fatura`?, `hora_fatura`?, "
         "`data_saida`?, `hora_saida`? text; `mensagens`? (`SOAPPedidoVenda.mensagens`[]); "
         "`xml_distr`?, `danfe`? text"},
        {"mensagens", 3, "`cCodigo`?, `cDescricao`?, `cCorrecao`? text"},
        {"pvpTrocarEtapaRequest", 4,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`?, `etapa`? text"},
        {"pvpTrocarEtapaResponse", 5,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`?, `codigo_status`, "
         "`descricao_status` text"},
        {"pvpAlterarPedFatRequest", 6,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`?, "
         "`codigo_rastreio`?, `previsao_entrega`?, `obs_venda`? text"},
        {"pvpAlterarPedFatResponse", 5,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`?, `codigo_status`, "
         "`descricao_status` text"},
        {"pvpDevolverRequest", 3,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`? text; `itens` "
         "(`SOAPPedidoVenda.itens`)"},
        {"itens", 2, "`codigo_produto`? Int64; `quantidade`? decimal"},
        {"pvpDevolverResponse", 3, "`cCodStatus`, `cDesStatus` text; `nIdDevolucao`? Int64"},
        {"pedido_venda_produto_response", 5,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `codigo_status`, "
         "`descricao_status`, `numero_pedido`? text"},
        {"pedido_venda_produto", 13,
         "`cabecalho`? (`SOAPPedidoVenda.cabecalho`); `departamentos`? "
         "(`SOAPPedidoVenda.departamentos`[]); `frete`? (`SOAPPedidoVenda.frete`); "
         "`informacoes_adicionais`? (`informacoes_adicionais`); `lista_parcelas`? "
         "(`lista_parcelas`); `observacoes`? (`SOAPPedidoVenda.observacoes`); `det`? "
         "(`SOAPPedidoVenda.det`[]); `market_place`? (`market_place`); `total_pedido`? "
         "(`total_pedido`); `infoCadastro`? (`infoCadastro`); `exportacao`? (`exportacao`); "
         "`lancamentos`? (`SOAPPedidoVenda.lancamentos`); `agropecuario` (`agropecuario`)"},
        {"cabecalho", 26,
         "`codigo_pedido`? Int64; `codigo_pedido_integracao`?, `numero_pedido`?, `sequencial`? "
         "text; `codigo_cliente`? Int64; `codigo_cliente_integracao`?, `data_previsao`? text; "
         "`quantidade_itens`? Int64; `etapa`?, `codigo_parcela`? text; `qtde_parcelas`? Int64; "
         "`origem_pedido`? text; `codigo_cenario_impostos`? Int64; `bloqueado`?, `importado_api`? "
         "text; `codigo_empresa`? Int64; `codigo_empresa_integracao`?, `tipo_desconto_pedido`? "
         "text; `perc_desconto_pedido`?, `valor_desconto_pedido`? decimal; `encerrado`?, "
         "`enc_motivo`?, `enc_data`?, `enc_hora`?, `enc_user`?, `nao_gerar_boleto`? text"},
        {"departamentos", 4, "`cCodDepto`? text; `nPerc`?, `nValor`? decimal; `nValorFixo`? text"},
        {"frete", 21,
         "`codigo_transportadora`? Int64; `codigo_transportadora_integracao`?, `modalidade`?, "
         "`placa`?, `placa_estado`?, `registro_transportador`? text; `quantidade_volumes`? Int64; "
         "`especie_volumes`?, `marca_volumes`?, `numeracao_volumes`? text; `peso_liquido`?, "
         "`peso_bruto`?, `valor_frete`?, `valor_seguro`? decimal; `numero_lacre`? text; "
         "`outras_despesas`? decimal; `veiculo_proprio`?, `previsao_entrega`?, `codigo_rastreio`? "
         "text; `icms_retido`? (`icms_retido`); `codigo_tipo_entrega`? Int64"},
        {"icms_retido", 6,
         "`vServicoTr`?, `vBCRetencaoTr`?, `vAliquotaRetencaoTr`?, `vIcmsRetidoTr`? decimal; "
         "`cCfopTr`?, `cCidadeTr`? text"},
        {"informacoes_adicionais", 19,
         "`codigo_categoria`? text; `codigo_conta_corrente`? Int64; `numero_pedido_cliente`?, "
         "`numero_contrato`?, `contato`?, `dados_adicionais_nf`?, `consumidor_final`?, "
         "`utilizar_emails`?, `enviar_email`?, `enviar_pix`? text; `codVend`?, `codProj`? Int64; "
         "`outros_detalhes`? (`outros_detalhes`); `impostos_embutidos`?, `meio_pagamento`?, "
         "`descr_meio_pagamento`?, `tipo_documento`? text; `nfRelacionada`? "
         "(`SOAPPedidoVenda.nfRelacionada`); `nsu`? text"},
        {"outros_detalhes", 31,
         "`cNatOperacaoOd`?, `cIndicadorOd`?, `cIndicadorIntOd`?, `cCnpjIntOd`?, "
         "`cIdentificadorIntOd`?, `dDataSaidaOd`?, `cHoraSaidaOd`?, `cCnpjCpfOd`?, `cNomeOd`?, "
         "`cInscrEstadualOd`?, `cEnderecoOd`?, `cNumeroOd`?, `cComplementoOd`?, `cBairroOd`?, "
         "`cEstadoOd`?, `cCidadeOd`?, `cCEPOd`?, `cSepararEnderecoOd`?, `cTelefoneOd`?, "
         "`cCnpjCpfOdRet`?, `cNomeOdRet`?, `cInscrEstadualOdRet`?, `cEnderecoOdRet`?, "
         "`cNumeroOdRet`?, `cComplementoOdRet`?, `cBairroOdRet`?, `cEstadoOdRet`?, "
         "`cCidadeOdRet`?, `cCEPOdRet`?, `cSepararEnderecoOdRet`?, `cTelefoneOdRet`? text"},
        {"nfRelacionada", 23,
         "`cChaveRef`?, `nNFRef`?, `cSerieRef`?, `dtEmissaoRef`?, `cnpjEmitRef`?, `cUfRef`?, "
         "`nNfPR`?, `cSeriePR`?, `dtEmissaoPR`?, `cnpjPR`?, `InscrEstPR`?, `cUfPR`?, `nCOORef`?, "
         "`nECFRef`?, `indPresenca`?, `indIntermediario`?, `cnpjIntermediario`?, "
         "`identIntermediario`? text; `nrProdutorRural`? (`SOAPPedidoVenda.nrProdutorRural`[]); "
         "`nrNF`? (`SOAPPedidoVenda.nrNF`[]); `nrCupomFiscal`? "
         "(`SOAPPedidoVenda.nrCupomFiscal`[]); `nrModelo1_1A`? (`SOAPPedidoVenda.nrModelo1_1A`[]); "
         "`cSigNFRef`? text"},
        {"nrProdutorRural", 7,
         "`cAcaoItem`?, `nrNumero`?, `nrSerie`?, `nrDtEmissao`?, `nrCnpjCpf`?, `nrIE`?, `nrUF`? "
         "text"},
        {"nrNF", 2, "`cAcaoItem`?, `nrChave`? text"},
        {"nrCupomFiscal", 3, "`cAcaoItem`?, `nrCOO`?, `nrNumeroECF`? text"},
        {"nrModelo1_1A", 6,
         "`cAcaoItem`?, `nrNumero`?, `nrSerie`?, `nrDtEmissao`?, `nrCnpjCpf`?, `nrUF`? text"},
        {"lista_parcelas", -1, "`parcela`? (`parcela`[])"},
        {"parcela", 13,
         "`numero_parcela`? Int64; `valor`?, `percentual`? decimal; `data_vencimento`? text; "
         "`quantidade_dias`? Int64; `tipo_documento`?, `meio_pagamento`?, `descr_meio_pagamento`?, "
         "`nsu`?, `nao_gerar_boleto`?, `parcela_adiantamento`?, `categoria_adiantamento`? text; "
         "`conta_corrente_adiantamento`? Int64"},
        {"observacoes", -1, "`obs_venda`? text"},
        {"market_place", 2, "`nTaxa`?, `nEnvio`? decimal"},
        {"total_pedido", 15,
         "`base_calculo_icms`?, `base_calculo_st`?, `valor_pis`?, `valor_cofins`?, `valor_csll`?, "
         "`valor_icms`?, `valor_st`?, `valor_inss`?, `valor_IPI`?, `valor_ir`?, `valor_iss`?, "
         "`valor_deducoes`?, `valor_descontos`?, `valor_mercadorias`?, `valor_total_pedido`? "
         "decimal"},
        {"infoCadastro", 19,
         "`dInc`?, `hInc`?, `uInc`?, `dAlt`?, `hAlt`?, `uAlt`?, `dCan`?, `hCan`?, `uCan`?, "
         "`cancelado`?, `dFat`?, `hFat`?, `uFat`?, `faturado`?, `denegado`?, `autorizado`?, "
         "`devolvido`?, `devolvido_parcial`?, `cImpAPI`? text"},
        {"exportacao", 4,
         "`nao_exportacao`?, `local_embarque`?, `uf_embarque`?, `local_despacho`? text"},
        {"lancamentos", 11,
         "`nSequencia`? Int64; `cNaturezaDocumento`? text; `nValorDocumento`? decimal; "
         "`dDataDocumento`?, `cTipoDocumento`?, `cCategoria`? text; `nContaCorrente`? Int64; "
         "`cOrigem`?, `cObs`? text; `nProjeto`?, `nVendedor`? Int64"},
        {"agropecuario", 6,
         "`cNumReceita`?, `cCpfResponsavel`? text; `nTipoGuia`? Int64; `cUFGuia`?, `cSerieGuia`? "
         "text; `nNumGuia`? Int64"},
        {"det", 8,
         "`ide`? (`SOAPPedidoVenda.ide`); `produto`? (`produto`); `observacao`? (`observacao`); "
         "`inf_adic`? (`inf_adic`); `imposto`? (`imposto`); `rastreabilidade`? "
         "(`SOAPPedidoVenda.rastreabilidade`); `combustivel`? (`SOAPPedidoVenda.combustivel`); "
         "`tributavel` (`tributavel`)"},
        {"ide", 6,
         "`codigo_item_integracao`? text; `codigo_item`? Int64; `simples_nacional`?, `acao_item`? "
         "text; `id_ordem_producao`?, `regra_impostos`? Int64"},
        {"produto", 25,
         "`codigo_produto`? Int64; `codigo_produto_integracao`?, `codigo`?, `descricao`?, `cfop`?, "
         "`ncm`?, `ean`?, `unidade`? text; `quantidade`?, `valor_unitario`? decimal; "
         "`codigo_tabela_preco`? Int64; `valor_mercadoria`? decimal; `tipo_desconto`? text; "
         "`percentual_desconto`?, `valor_desconto`?, `valor_deducao`?, `valor_icms_desonerado`? "
         "decimal; `motivo_icms_desonerado`? text; `valor_total`? decimal; `indicador_escala`?, "
         "`cnpj_fabricante`?, `kit`?, `componente_kit`? text; `codigo_item_kit`? Int64; "
         "`reservado`? text"},
        {"observacao", -1, "`obs_item`? text"},
        {"inf_adic", 13,
         "`peso_liquido`?, `peso_bruto`? decimal; `numero_pedido_compra`? text; "
         "`item_pedido_compra`? Int64; `dados_adicionais_item`?, `nao_movimentar_estoque`?, "
         "`nao_gerar_financeiro`?, `codigo_categoria_item`?, `codigo_beneficio_fiscal`?, "
         "`numero_fci`? text; `codigo_local_estoque`?, `codigo_cenario_impostos_item`? Int64; "
         "`nao_somar_total`? text"},
        {"rastreabilidade", 5,
         "`numeroLote`? text; `qtdeProdutoLote`? decimal; `dataFabricacaoLote`?, "
         "`dataValidadeLote`?, `codigoAgregacaoLote`? text"},
        {"combustivel", 16,
         "`cCodigoANP`?, `cDescrANP`?, `cCODIF`? text; `nPercGLP`?, `nPercGasNacional`?, "
         "`nPercGasImportado`?, `nValorPartida`?, `nQtdeFatTempAmb`? decimal; `cUFConsumoComb`? "
         "text; `nBC_CIDE`?, `nAliquota_CIDE`?, `nValor_CIDE`?, `nBC_UFRem`?, `nValorUFRem`?, "
         "`nBC_UFDest`?, `nValorUFDest`? decimal"},
        {"tributavel", 4,
         "`cUnidTrib`? text; `nQuantTrib`?, `nValorTrib`? decimal; `cEanTrib`? text"},
        {"imposto", 14,
         "`icms_sn`? (`icms_sn`); `icms`? (`icms`); `icms_st`? (`icms_st`); `icms_ie`? "
         "(`icms_ie`); `icms_efet`? (`icms_efet`); `ipi`? (`ipi`); `pis_padrao`? (`pis_padrao`); "
         "`pis_st`? (`pis_st`); `cofins_padrao`? (`cofins_padrao`); `cofins_st`? (`cofins_st`); "
         "`inss`? (`inss`); `csll`? (`csll`); `irrf`? (`irrf`); `iss`? (`iss`)"},
        {"icms_sn", 6,
         "`cod_sit_trib_icms_sn`?, `origem_icms_sn`? text; `aliq_icms_sn`?, "
         "`valor_credito_icms_sn`?, `base_icms_sn`?, `valor_icms_sn`? decimal"},
        {"icms", 10,
         "`cod_sit_trib_icms`?, `origem_icms`?, `modalidade_icms`? text; `perc_red_base_icms`?, "
         "`base_icms`?, `aliq_icms`?, `valor_icms`?, `perc_fcp_icms`?, `base_fcp_icms`?, "
         "`valor_fcp_icms`? decimal"},
        {"icms_st", 13,
         "`cod_sit_trib_icms_st`?, `modalidade_icms_st`? text; `perc_red_base_icms_st`?, "
         "`base_icms_st`?, `aliq_icms_st`?, `margem_icms_st`?, `valor_icms_st`?, "
         "`aliq_icms_opprop`?, `perc_red_base_icms_op`? decimal; `cest`? text; "
         "`perc_fcp_icms_st`?, `base_fcp_icms_st`?, `valor_fcp_icms_st`? decimal"},
        {"icms_ie", 8,
         "`base_icms_uf_destino`?, `aliq_icms_FCP`?, `aliq_interna_uf_destino`?, "
         "`aliq_interestadual`?, `aliq_partilha_icms`?, `valor_fcp_icms_inter`?, "
         "`valor_icms_uf_dest`?, `valor_icms_uf_remet`? decimal"},
        {"icms_efet", 7,
         "`cod_sit_trib_icms_efet`?, `origem_icms_efet`?, `modalidade_icms_efet`? text; "
         "`perc_red_base_icms_efet`?, `base_icms_efet`?, `aliq_icms_efet`?, `valor_icms_efet`? "
         "decimal"},
        {"ipi", 8,
         "`cod_sit_trib_ipi`?, `tipo_calculo_ipi`?, `enquadramento_ipi`? text; `base_ipi`?, "
         "`aliq_ipi`?, `qtde_unid_trib_ipi`?, `valor_unid_trib_ipi`?, `valor_ipi`? decimal"},
        {"pis_padrao", 7,
         "`cod_sit_trib_pis`?, `tipo_calculo_pis`? text; `base_pis`?, `aliq_pis`?, "
         "`qtde_unid_trib_pis`?, `valor_unid_trib_pis`?, `valor_pis`? decimal"},
        {"pis_st", 8,
         "`cod_sit_trib_pis_st`?, `tipo_calculo_pis_st`? text; `base_pis_st`?, `aliq_pis_st`?, "
         "`qtde_unid_trib_pis_st`?, `valor_unid_trib_pis_st`?, `margem_pis_st`?, `valor_pis_st`? "
         "decimal"},
        {"cofins_padrao", 7,
         "`cod_sit_trib_cofins`?, `tipo_calculo_cofins`? text; `base_cofins`?, `aliq_cofins`?, "
         "`qtde_unid_trib_cofins`?, `valor_unid_trib_cofins`?, `valor_cofins`? decimal"},
        {"cofins_st", 8,
         "`cod_sit_trib_cofins_st`?, `tipo_calculo_cofins_st`? text; `base_cofins_st`?, "
         "`aliq_cofins_st`?, `qtde_unid_trib_cofins_st`?, `valor_unid_trib_cofins_st`?, "
         "`margem_cofins_st`?, `valor_cofins_st`? decimal"},
        {"inss", 2, "`aliq_inss`?, `valor_inss`? decimal"},
        {"csll", 2, "`aliq_csll`?, `valor_csll`? decimal"},
        {"irrf", 2, "`aliq_irrf`?, `valor_irrf`? decimal"},
        {"iss", 4, "`base_iss`?, `aliq_iss`?, `valor_iss`? decimal; `retem_iss`? text"},
        {"pvpSimularImpRequest", 9,
         "`codigo_cliente`? Int64; `cliente_simul` (`cliente_simul`); "
         "`codigo_cliente_integracao`?, `consumidor_final`?, `impostos_embutidos`? text; "
         "`frete_simul`? (`frete_simul`); `uf_entrega`?, `indPresenca`? text; `det_simul` "
         "(`det_simul`[])"},
        {"cliente_simul", 7,
         "`clientes_contribuinte`?, `clientes_estado`?, `cidades_codmunibge`?, "
         "`clientes_suframa`?, `clientes_cnae`?, `tipo_atividade`?, `optante_simples_nacional`? "
         "text"},
        {"frete_simul", 3, "`valor_frete`?, `valor_seguro`?, `outras_despesas`? decimal"},
        {"det_simul", 2,
         "`codigo_cenario_impostos_item`? Int64; `produto_simul` (`produto_simul`)"},
        {"produto_simul", 6,
         "`codigo_produto`? Int64; `codigo_produto_integracao`? text; `codigo_item_integracao` "
         "Int64; `quantidade`?, `valor_unitario`?, `valor_desconto`? decimal"},
        {"pvpSimularImpResponse", 7,
         "`codigo_cliente`? Int64; `codigo_cliente_integracao`?, `consumidor_final`? text; "
         "`frete_simul`? (`frete_simul`); `uf_entrega`?, `indPresenca`? text; `det_simul_resp` "
         "(`det_simul_resp`[])"},
        {"det_simul_resp", 3,
         "`codigo_cenario_impostos_item`? Int64; `produto_simul_resp` (`produto_simul_resp`); "
         "`imposto`? (`imposto`)"},
        {"produto_simul_resp", 11,
         "`codigo_produto`? Int64; `codigo_produto_integracao`? text; `codigo_item_integracao`, "
         "`codigo_item_kit` Int64; `quantidade`?, `valor_unitario`?, `valor_desconto`?, "
         "`valor_icms_desonerado`? decimal; `motivo_icms_desonerado`? text; `valor_total`? "
         "decimal; `cfop`? text"},
    };
    // Several classes above serve more than one parent, so an edit reaches further than one
    // message: imposto is nested in det and in det_simul_resp, and frete_simul in both the
    // simulation request and its response. Equal element names do not imply equal kinds either. In
    // ide, codigo_item_integracao is optional text, while in produto_simul and produto_simul_resp
    // it is a required Int64. Likewise codigo_item_kit is optional in produto and required in
    // produto_simul_resp. Copying a run from one class to another therefore needs a check of both
    // the kind and the question marks.
    return classes;
}

// This is the smallest of the tables, with four classes that form one chain: etaproListarResponse
// holds a list of cadastros, and an entry of that list holds a list of etapas. The outer list is
// required and the inner one optional, so a description has to tell the two apart even though both
// are lists of objects. The request counts 4 elements, two required Int64 for paging and two
// optional texts. The response counts 5, four required Int64 and the list.
const std::vector<ClassNotation>& classesOfEtapasFaturamento() {
    // The reference to cadastros carries the service prefix, while the first column of the row
    // that defines it has the bare name. classesOfOrdemProducao defines a class called cadastros
    // too, with quite different elements: four objects there, against two texts and a list here. A
    // bare name is therefore not unique across the tables, and a lookup by name has to stay within
    // the service it belongs to. The reference to etapas is bare, and no other table here defines
    // a class of that name.
    static const std::vector<ClassNotation> classes = {
        {"etaproListarRequest", 4,
         "`pagina`, `registros_por_pagina` Int64; `ordenar_por`?, `ordem_decrescente`? text"},
        {"etaproListarResponse", 5,
         "`pagina`, `total_de_paginas`, `registros`, `total_de_registros` Int64; `cadastros` "
         "(`SOAPEtapasFaturamento.cadastros`[])"},
        {"cadastros", 3, "`cCodOperacao`?, `cDescOperacao`? text; `etapas`? (`etapas`[])"},
        {"etapas", 3, "`cCodigo`?, `cDescricao`?, `cDescrPadrao`? text"},
    };
    // The vector is a function-local static, so it is built on the first call and later calls
    // return the same object. The language guarantees that this first construction happens once
    // even when several threads call together. The caller gets a const reference that stays valid
    // until static objects are destroyed at program exit, so holding on to it during a test run
    // needs no copy. The same holds for the other table functions, which share this shape and keep
    // no state in common.
    return classes;
}

// In this table the required elements are the six paging numbers, two in nfListarRequest and four
// in nfListarResponse; the rest carry a question mark, nested objects and lists included. Even the
// nfCadastro list of the response is optional, unlike the cadastros list in
// classesOfEtapasFaturamento. An element added here without its question mark would thus stand out
// as a new requirement. The tree runs from nfListarResponse to nfCadastro, which has 9 parts, and
// from there through det to prod, nfProdInt, itemPedido and rastreabilidade.
const std::vector<ClassNotation>& classesOfNFConsultar() {
    // Spelling is data in this table. nfListarRequest holds both ordem_decrescente, fifth in the
    // list, and ordem_descrescente, last in it; they are two separate elements, and merging them
    // would leave 33 names against a count of 34. The name mod_ in ide is written with its
    // trailing underscore. The first letter of a name does not settle its kind: nNF is text in
    // nfChave and ide, while nNFInicial and nNFFinal are Int64, and indTot in prod sits in a
    // decimal run.
    static const std::vector<ClassNotation> classes = {
        {"nfChave", 12,
         "`cCodNFInt`? text; `nCodNF`? Int64; `nNF`?, `serie`?, `dEmi`?, `tpNF`?, `cChaveNFe`? "
         "text; `nIdPedido`?, `nIdCliente`? Int64; `cnpj_cpf`?, `cDetalhesPedido`?, `tpAmb`? text"},
        {"nfListarRequest", 34,
         "`pagina`, `registros_por_pagina` Int64; `apenas_importado_api`?, `ordenar_por`?, "
         "`ordem_decrescente`?, `filtrar_por_data_de`?, `filtrar_por_data_ate`?, "
         "`filtrar_apenas_inclusao`?, `filtrar_apenas_alteracao`?, `filtrar_por_status`?, "
         "`dEmiInicial`?, `hEmiInicial`?, `dEmiFinal`?, `hEmiFinal`?, `dSaiEntInicial`?, "
         "`dSaiEntFinal`?, `dRegInicial`?, `dRegFinal`?, `dCanInicial`?, `dCanFinal`?, "
         "`dInutInicial`?, `dInutFinal`?, `tpNF`?, `tpAmb`?, `cSerie`? text; `nNFInicial`?, "
         "`nNFFinal`? Int64; `cDetalhesPedido`?, `cApenasResumo`?, `opPedido`?, "
         "`cNumeroPedidoCliente`? text; `nIdCliente`? Int64; `cnpj_cpf`?, `ordem_descrescente`? "
         "text"},
        {"nfListarResponse", 5,
         "`pagina`, `total_de_paginas`, `registros`, `total_de_registros` Int64; `nfCadastro`? "
         "(`nfCadastro`[])"},
        {"nfCadastro", 9,
         "`ide`? (`SOAPNFConsultar.ide`); `nfEmitInt`? (`nfEmitInt`); `nfDestInt`? (`nfDestInt`); "
         "`det`? (`SOAPNFConsultar.det`[]); `total`? (`total`); `info`? (`SOAPNFConsultar.info`); "
         "`compl`? (`compl`); `titulos`? (`titulos`[]); `pedido`? (`pedido`)"},
        {"ide", 15,
         "`indPag`?, `mod_`?, `serie`?, `nNF`?, `dEmi`?, `hEmi`?, `dSaiEnt`?, `hSaiEnt`?, `tpNF`?, "
         "`tpAmb`?, `finNFe`?, `dReg`?, `dCan`?, `dInut`?, `cDeneg`? text"},
        {"nfEmitInt", 2, "`nCodEmp`? Int64; `cCodEmpInt`? text"},
        {"nfDestInt", 4, "`nCodCli`? Int64; `cCodCliInt`?, `cRazao`?, `cnpj_cpf`? text"},
        {"det", 4,
         "`prod`? (`prod`); `nfProdInt`? (`nfProdInt`); `itemPedido`? (`itemPedido`); "
         "`rastreabilidade`? (`SOAPNFConsultar.rastreabilidade`)"},
        {"prod", 70,
         "`cProd`?, `cEAN`?, `xProd`?, `NCM`?, `EXTIPI`?, `CFOP`?, `uCom`? text; `qCom`?, "
         "`vUnCom`?, `vProd`? decimal; `cEANTrib`?, `uTrib`? text; `qTrib`?, `vUnTrib`?, "
         "`vFrete`?, `vSeg`?, `vDesc`?, `vOutro`?, `vII`?, `indTot`? decimal; `cProdOrig`?, "
         "`xProdOrig`? text; `nCMCUnitario`?, `nCMCTotal`?, `vTotItem`?, `vFCP`?, `pCOFINS`?, "
         "`vCOFINS`?, `pPIS`?, `vPIS`?, `pISS`?, `vISS`?, `pIPI`?, `vIPI`?, `pIR`?, `vIR`?, "
         "`pINSS`?, `vINSS`?, `pCSLL`?, `vCSLL`?, `pICMS`?, `vICMS`?, `pICMSST`?, `vICMSST`? "
         "decimal; `codigo_local_estoque`? Int64; `cCOFINSRetido`?, `cPISRetido`?, `cINSSRetido`?, "
         "`cIRRetido`?, `cISSRetido`?, `cICMSRetido`?, `cCSLLRetido`? text; `pFCPST`?, `vFCPST`?, "
         "`pFCP`?, `pMVAST`?, `pRedBC`?, `vBCCOFINS`?, `vBCST`?, `vBCIPI`?, `vBCISS`?, `vBCPIS`?, "
         "`vBCUFDest`?, `vBC`? decimal; `cOrigem`? text; `pIcmsUfDest`?, `pIcmsInterest`?, "
         "`pRedBcICMDest`?, `vICMDest`?, `vICMRemet`? decimal"},
        {"nfProdInt", 4,
         "`nCodProd`? Int64; `cCodProdInt`? text; `nCodItem`? Int64; `cCodItemInt`? text"},
        {"itemPedido", 3,
         "`nIdItemPedido`? Int64; `cItemDevolvido`? text; `nItemQtdDevolvida`? decimal"},
        {"rastreabilidade", 5,
         "`numeroLote`? text; `qtdeProdutoLote`? decimal; `dataFabricacaoLote`?, "
         "`dataValidadeLote`?, `codigoAgregacaoLote`? text"},
        {"total", 3, "`ICMSTot`? (`ICMSTot`); `ISSQNtot`? (`ISSQNtot`); `retTrib`? (`retTrib`)"},
        {"ICMSTot", 20,
         "`vBC`?, `vICMS`?, `vBCST`?, `vST`?, `vProd`?, `vFrete`?, `vSeg`?, `vDesc`?, `vII`?, "
         "`vIPI`?, `vPIS`?, `vCOFINS`?, `vOutro`?, `vNF`?, `vTotTrib`?, `vICMSDesonerado`?, "
         "`vBCFCP`?, `vFCP`?, `vBCFCPST`?, `vFCPST`? decimal"},
        {"ISSQNtot", 5, "`vServ`?, `vBC`?, `vISS`?, `vPIS`?, `vCOFINS`? decimal"},
        {"retTrib", 7,
         "`vRetPIS`?, `vRetCOFINS`?, `vRetCSLL`?, `vBCIRRF`?, `vIRRF`?, `vBCRetPrev`?, `vRetPrev`? "
         "decimal"},
        {"info", 7, "`dInc`?, `hInc`?, `uInc`?, `dAlt`?, `hAlt`?, `uAlt`?, `cImpAPI`? text"},
        {"compl", 7,
         "`nIdNF`?, `nIdPedido`? Int64; `cCodCateg`?, `cChaveNFe`? text; `nIdReceb`?, `nIdTransp`? "
         "Int64; `cModFrete`? text"},
        {"titulos", 17,
         "`nCodTitulo`? Int64; `cCodIntTitulo`?, `cNumTitulo`?, `dDtEmissao`?, `dDtVenc`?, "
         "`dDtPrevisao`? text; `nValorTitulo`? decimal; `cCodCateg`?, `dReg`? text; `nParcela`?, "
         "`nTotParc`?, `nCodProjeto`?, `nCodVendedor`?, `nCodComprador`?, `nCodTitRepet`? Int64; "
         "`cDoc`?, `cPagForma`? text"},
        {"pedido", 22,
         "`cNumPedido`?, `dIncPedido`?, `hIncPedido`?, `uIncPedido`?, `dAltPedido`?, "
         "`hAltPedido`?, `uAltPedido`?, `cCancelado`?, `dCanPedido`?, `hCanPedido`?, "
         "`uCanPedido`?, `cDevolvido`?, `cDevParcial`?, `dDevPedido`?, `hDevPedido`?, "
         "`uDevPedido`? text; `nIdVendedor`?, `nIdProjeto`? Int64; `opPedido`? text; `nIdPedDev`? "
         "Int64; `Departamentos`? (`SOAPNFConsultar.Departamentos`[]); `Categorias`? "
         "(`SOAPNFConsultar.Categorias`[])"},
        {"Departamentos", 4,
         "`cCodigoDepartamento`? text; `nPercentualDistribuicao`?, `nValorDistribuicao`? decimal; "
         "`nValorFixo`? text"},
        {"Categorias", 4,
         "`cCodigoCategoria`? text; `nPercentualDistribuicao`?, `nValorDistribuicao`? decimal; "
         "`nValorFixo`? text"},
    };
    // The longest list in the file is prod with 70 elements, where kinds alternate in long runs,
    // so an insertion in the wrong run silently changes the kind of the new element. Its runs hold
    // 7, 3, 2, 8, 2, 22, 1, 7, 12, 1 and 5 names, which add up to 70 and give a way to find a
    // miscount. Departamentos and Categorias, the last two rows, differ in their first element
    // only. Departamentos is written with a capital, which sets it apart from the departamentos
    // class of other services.
    return classes;
}

// Two listings make up this table, one of payments and one of items, each with a request, a paged
// response and a row class. The rows pagamentos and itens begin with the same 13 elements,
// nIdCupom to seqItem, with the same kinds and in the same order, and part ways after that. A
// change to this common head in one row class has to be weighed for the other, since the notation
// has no way to share a run and the names are typed twice.
const std::vector<ClassNotation>& classesOfCupomFiscal() {
    // The requests are counted from their date pairs: cfcPagamentosRequest has 2 paging numbers
    // and 6 pairs of from and to dates, which gives 14, while cfcItensRequest has 3 pairs and so
    // 8. In pagamentos one element of the 46 is required, nValorDocumento, which ends its one-name
    // decimal run without a question mark; folding it into a neighbouring optional run would lose
    // that. Some names starting with n are text here, such as nSerieCupom and nNumAutorizacaoTEF,
    // so the kind has to be read from the end of the run.
    static const std::vector<ClassNotation> classes = {
        {"cfcPagamentosRequest", 14,
         "`nPagina`, `nRegPorPagina` Int64; `dDtEmisDe`?, `dDtEmisAte`?, `dDtVencDe`?, "
         "`dDtVencAte`?, `dDtPagtoDe`?, `dDtPagtoAte`?, `dDtPrevDe`?, `dDtPrevAte`?, `dDtIncDe`?, "
         "`dDtIncAte`?, `dDtAltDe`?, `dDtAltAte`? text"},
        {"cfcPagamentosResponse", 5,
         "`nPagina`, `nTotPaginas`, `nRegistros`, `nTotRegistros` Int64; `pagamentos` "
         "(`pagamentos`[])"},
        {"pagamentos", 46,
         "`nIdCupom`? Int64; `cModeloCupom`? text; `seqCaixa`?, `seqCupom`?, `nNumCupom`? Int64; "
         "`nValorCupom`? decimal; `dDtEmissaoCupom`?, `cHrEmisaoCupom`?, `cChaveCupom`?, "
         "`nSerieCupom`?, `cCupomCancelado`?, `cCupomDevolvido`? text; `seqItem`? Int64; "
         "`cItemAgrupado`? text; `nValorItem`? decimal; `nNumAutorizacaoTEF`?, `NSU`? text; "
         "`nParcelaTEF`? Int64; `cRedeTEF`?, `cTipoCartaoTEF`? text; `nValorTEF`? decimal; "
         "`nCodTitulo`? Int64; `cCategoria`?, `xCategoria`? text; `idContaCorrente`? Int64; "
         "`xContaCorrente`?, `cTipoDoc`?, `cNumParcela`? text; `nValorDocumento` decimal; "
         "`cNumeroDocumento`?, `cNumeroDocFiscal`?, `dDtEmissao`?, `dDtRegistro`?, "
         "`dDtVencimento`?, `dDtPrevisao`?, `dDtPagamento`?, `dDtInclusao`?, `dDtAlteracao`?, "
         "`cDRE`?, `cBanco`? text; `idCliente`? Int64; `cCpfCnpjCliente`?, `cRazaoSocialCliente`?, "
         "`cLiquidado`? text; `nValPago`?, `nValAberto`? decimal"},
        {"cfcItensRequest", 8,
         "`nPagina`, `nRegPorPagina` Int64; `dDtEmisDe`?, `dDtEmisAte`?, `dDtIncDe`?, "
         "`dDtIncAte`?, `dDtAltDe`?, `dDtAltAte`? text"},
        {"cfcItensResponse", 5,
         "`nPagina`, `nTotPaginas`, `nRegistros`, `nTotRegistros` Int64; `itens` "
         "(`SOAPCupomFiscal.itens`[])"},
        {"itens", 37,
         "`nIdCupom`? Int64; `cModeloCupom`? text; `seqCaixa`?, `seqCupom`?, `nNumCupom`? Int64; "
         "`nValorCupom`? decimal; `dDtEmissaoCupom`?, `cHrEmisaoCupom`?, `cChaveCupom`?, "
         "`nSerieCupom`?, `cCupomCancelado`?, `cCupomDevolvido`? text; `seqItem`? Int64; "
         "`dDtInclusao`?, `dDtAlteracao`? text; `idCliente`? Int64; `cCpfCnpjCliente`?, "
         "`cRazaoSocialCliente`?, `cItemCancelado`?, `cItemDevolvido`? text; `idItem`?, "
         "`idProduto`?, `idMovEstoque`?, `idAjusteEstoque`?, `idLocalEstoque`?, `idAjusteCanc`?, "
         "`idMovCanc`? Int64; `cNaoMovEstoque`? text; `nQuant`?, `vUnit`?, `vDesc`?, `vAcresc`?, "
         "`vItem`?, `nQuantDev`? decimal; `emiProduto`?, `xProd`?, `cUn`? text"},
    };
    // The list reference to itens is written with the service prefix because the bare name is
    // taken twice: classesOfPedidoVenda defines an itens with 2 elements, and the one above has
    // 37. Its runs hold 1, 1, 3, 1, 6, 1, 2, 1, 4, 7, 1, 6 and 3 names. The paging names also
    // differ between services and cannot be carried over: this one writes nRegPorPagina and
    // nTotPaginas, whereas classesOfNFEntrada writes nRegistrosPorPagina and nTotalPaginas.
    return classes;
}

// Here a nested object or list is usually written without a question mark, while simple values are
// mostly optional, which is the reverse of the habit in classesOfNFConsultar. The three objects
// inside veiculos, namely potenciaMotor, pinturaCor and outrasInfVeiculo, are the exception and
// are optional. Among simple values, cModBCSN in ICMS_SN is required although its neighbours are
// not, so it forms a run of its own: 2 texts, 4 decimals, this 1 text and 4 decimals make the 11
// of that class.
const std::vector<ClassNotation>& classesOfNFEntrada() {
    // Several rows repeat a list in full and have to be edited together. neIncluirRequest and
    // neAlterarRequest share one list of 7 elements, and neConsultarResponse and notas share one
    // of 8, which is the same list with totais placed before produtos. The responses to the two
    // writes are also equal. neExcluirResponse is not a shorter copy of them: besides lacking
    // cNumeroNotaEnt it writes cDescStatus where they write cDesStatus, so the status pair cannot
    // be pasted from one to the other.
    static const std::vector<ClassNotation> classes = {
        {"neIncluirRequest", 7,
         "`cabec` (`cabec`); `frete` (`SOAPNFEntrada.frete`); `infAdic` (`SOAPNFEntrada.infAdic`); "
         "`email` (`SOAPNFEntrada.email`); `obs` (`obs`); `produtos` (`SOAPNFEntrada.produtos`[]); "
         "`departamentos` (`SOAPNFEntrada.departamentos`)"},
        {"neAlterarRequest", 7,
         "`cabec` (`cabec`); `frete` (`SOAPNFEntrada.frete`); `infAdic` (`SOAPNFEntrada.infAdic`); "
         "`email` (`SOAPNFEntrada.email`); `obs` (`obs`); `produtos` (`SOAPNFEntrada.produtos`[]); "
         "`departamentos` (`SOAPNFEntrada.departamentos`)"},
        {"neIncluirResponse", 5,
         "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`?, `cCodStatus`, `cDesStatus`, `cNumeroNotaEnt`? "
         "text"},
        {"neAlterarResponse", 5,
         "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`?, `cCodStatus`, `cDesStatus`, `cNumeroNotaEnt`? "
         "text"},
        {"neConsultarRequest", 2, "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`? text"},
        {"neStatusRequest", 2, "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`? text"},
        {"neExcluirRequest", 2, "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`? text"},
        {"neConsultarResponse", 8,
         "`cabec` (`cabec`); `frete` (`SOAPNFEntrada.frete`); `infAdic` (`SOAPNFEntrada.infAdic`); "
         "`email` (`SOAPNFEntrada.email`); `obs` (`obs`); `totais` (`totais`); `produtos` "
         "(`SOAPNFEntrada.produtos`[]); `departamentos` (`SOAPNFEntrada.departamentos`)"},
        {"neListarRequest", 9,
         "`nPagina`, `nRegistrosPorPagina` Int64; `cOrdenarPor`?, `dtAltDe`?, `dtAltAte`?, "
         "`hrAltDe`?, `hrAltAte`? text; `nIdCliente`? Int64; `cExibirDetalhes`? text"},
        {"neListarResponse", 5,
         "`nPagina`, `nTotalPaginas`, `nRegistros`, `nTotalRegistros` Int64; `notas` (`notas`[])"},
        {"notas", 8,
         "`cabec` (`cabec`); `frete` (`SOAPNFEntrada.frete`); `infAdic` (`SOAPNFEntrada.infAdic`); "
         "`email` (`SOAPNFEntrada.email`); `obs` (`obs`); `totais` (`totais`); `produtos` "
         "(`SOAPNFEntrada.produtos`[]); `departamentos` (`SOAPNFEntrada.departamentos`)"},
        {"neStatusResponse", 8,
         "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`?, `cNumeroNotaEnt`?, `cancelada`?, `faturada`?, "
         "`cAmbiente`? text; `nValorTotal`? decimal; `ListaNfe` (`SOAPNFEntrada.ListaNfe`[])"},
        {"neExcluirResponse", 4,
         "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`?, `cCodStatus`, `cDescStatus` text"},
        {"cabec", 7,
         "`nCodNotaEnt`? Int64; `cCodIntNotaEnt`? text; `nCodCli`? Int64; `cCodIntCli`?, "
         "`dPrevisao`? text; `nCodVend`? Int64; `cNumeroNotaEnt`? text"},
        {"frete", 16,
         "`nCodTransp`? Int64; `cTpFrete`?, `cPlaca`?, `cUF`? text; `nQtdVol`? Int64; `cEspVol`?, "
         "`cMarVol`?, `cNumVol`? text; `nPesoLiq`?, `nPesoBruto`?, `nValFrete`?, `nValSeguro`?, "
         "`nValOutras`? decimal; `cNumeroLacre`?, `cRegistroTransp`?, `cVeiculoProprio`? text"},
        {"infAdic", 8,
         "`cCodCateg`?, `cContato`? text; `nCodProj`? Int64; `cPedido`? text; `outrosDet` "
         "(`outrosDet`); `cDadosAdic`?, `cConsFinal`? text; `nfRelacionada` "
         "(`SOAPNFEntrada.nfRelacionada`)"},
        {"outrosDet", 7,
         "`dDataSaida`?, `cHoraSaida`?, `cNatOperacao`?, `indIntermediario`?, `indPresenca`?, "
         "`identIntermediario`?, `cnpjIntermediario`? text"},
        {"nfRelacionada", 18,
         "`cChaveRef`?, `nNFRef`?, `cSerieRef`?, `dtEmissaoRef`?, `cnpjEmitRef`?, `cUfRef`?, "
         "`nNfPR`?, `cSeriePR`?, `dtEmissaoPR`?, `cnpjPR`?, `InscrEstPR`?, `cUfPR`?, `nCOORef`?, "
         "`nECFRef`? text; `nrProdutorRural` (`SOAPNFEntrada.nrProdutorRural`[]); `nrNF` "
         "(`SOAPNFEntrada.nrNF`[]); `nrCupomFiscal` (`SOAPNFEntrada.nrCupomFiscal`[]); "
         "`nrModelo1_1A` (`SOAPNFEntrada.nrModelo1_1A`[])"},
        {"nrProdutorRural", 7,
         "`cAcaoItem`?, `nrNumero`?, `nrSerie`?, `nrDtEmissao`?, `nrCnpjCpf`?, `nrIE`?, `nrUF`? "
         "text"},
        {"nrNF", 2, "`cAcaoItem`?, `nrChave`? text"},
        {"nrCupomFiscal", 3, "`cAcaoItem`?, `nrCOO`?, `nrNumeroECF`? text"},
        {"nrModelo1_1A", 6,
         "`cAcaoItem`?, `nrNumero`?, `nrSerie`?, `nrDtEmissao`?, `nrCnpjCpf`?, `nrUF`? text"},
        {"email", -1, "`cEmail`? text"},
        {"obs", -1, "`cObs`? text"},
        {"totais", 5,
         "`nMercadorias`?, `nDescontos`?, `nIPI`?, `nICMSST`?, `nTotalNotaEnt`? decimal"},
        {"departamentos", 3, "`cCodDepto`? text; `nValor`?, `nPerc`? decimal"},
        {"ListaNfe", 19,
         "`nNumLote`? Int64; `cStatusLote`? text; `nRecibo`? Int64; `contingencia`?, `cNumNFe`?, "
         "`cSerieNFe`?, `cStatusNFe`?, `cChaveNFe`? text; `nProtocolo`? Int64; `cTipo`?, "
         "`dtEmissao`?, `hrEmissao`?, `dtFatura`?, `hrFatura`?, `dtSaida`?, `hrSaida`? text; "
         "`mensagens` (`SOAPNFEntrada.mensagens`[]); `cXmlDistribuicao`?, `cDanfe`? text"},
        {"mensagens", 3, "`cCodigo`, `cDescricao`, `cCorrecao` text"},
        {"produtos", 27,
         "`nCodIt`? Int64; `cCodItInt`? text; `nCodProd`? Int64; `cCodProdInt`?, `cCFOP`? text; "
         "`nQtde`?, `nValUnit`? decimal; `cNCM`?, `cEAN`? text; `nDesconto`? decimal; `ICMS` "
         "(`SOAPNFEntrada.ICMS`); `ICMS_ST` (`SOAPNFEntrada.ICMS_ST`); `ICMS_SN` "
         "(`SOAPNFEntrada.ICMS_SN`); `ICMS_INTER` (`ICMS_INTER`); `IPI` (`SOAPNFEntrada.IPI`); "
         "`PIS` (`PIS`); `COFINS` (`COFINS`); `infAdicItem` (`infAdicItem`); `cCest`? text; "
         "`rastreabilidade` (`SOAPNFEntrada.rastreabilidade`); `codigo_local_estoque`?, "
         "`codigo_local_estoque_saida`? Int64; `medicamentos` (`medicamentos`); `veiculos` "
         "(`veiculos`); `combustivel` (`SOAPNFEntrada.combustivel`); `custos` (`custos`); "
         "`cAcaoItem`? text"},
        {"ICMS", 15,
         "`cSitTrib`?, `cOrigem`?, `cModBC`? text; `nRedBC`?, `nBC`?, `nAliq`?, `nValor`?, "
         "`nBCRet`?, `nAliqCN`?, `nValorRetST`?, `nValorDif`?, `nValorICMD`?, `nValorICMOP`? "
         "decimal; `cMotDeson`? text; `nPercDif`? decimal"},
        {"ICMS_ST", 7,
         "`cModBCST`? text; `nMargVrAd`?, `nRedBCST`?, `nBCST`?, `nAliqST`?, `nAliqOP`?, "
         "`nValorST`? decimal"},
        {"ICMS_SN", 11,
         "`cSitTribSN`?, `cOrigem`? text; `nAliqCredSN`?, `nCredSN`?, `nBCSNST`?, `nValorSNST`? "
         "decimal; `cModBCSN` text; `nAliqRedBCSN`?, `nBCSN`?, `nAliqSN`?, `nValorSN`? decimal"},
        {"ICMS_INTER", 8,
         "`nBCUFDest`?, `nValorFCPUFDest`?, `nAliqICMSUFDest`?, `nICMSInter`?, `nRedICMSUFDest`?, "
         "`nPercFCPUFDest`?, `nValorICMSUFDest`?, `nICMSUFRemet`? decimal"},
        {"IPI", 8,
         "`cSitTribIPI`?, `cTpCalcIPI`? text; `nBCIPI`? decimal; `cEnqIPI`? text; `nAliqIPI`?, "
         "`nQtdUTIPI`?, `nValIPIUT`?, `nValIPI`? decimal"},
        {"PIS", 8,
         "`cSitTribPIS`?, `cTpCalcPIS`? text; `nBCPIS`?, `nAliqPIS`?, `nQtdUTPIS`?, `nValPISUT`?, "
         "`nValPIS`?, `nPercRedBCPIS`? decimal"},
        {"COFINS", 8,
         "`cSitTribCOFINS`?, `cTpCalcCOFINS`? text; `nBCCOFINS`?, `nAliqCOFINS`?, `nQtdUTCOFINS`?, "
         "`nVaCOFINSSUT`?, `nValCOFINS`?, `nPercRedBCCOFINS`? decimal"},
        {"infAdicItem", 7,
         "`nPesoLiq`?, `nPesoBruto`? decimal; `cPedCompra`? text; `nItemPedCompra`? Int64; "
         "`cInfItemNF`?, `cNaoMovEstoque`?, `cCodBenef`? text"},
        {"rastreabilidade", 5,
         "`numeroLote`? text; `qtdeProdutoLote`? decimal; `dataFabricacaoLote`?, "
         "`dataValidadeLote`?, `codigoAgregacaoLote`? text"},
        {"medicamentos", 2, "`cCodigoAnvisa`? text; `nValMaxCons`? decimal"},
        {"veiculos", 10,
         "`cTipoOpVeiculo`?, `cChassiVeiculo`?, `cCondVinVeiculo`?, `cModAnoFabrVeiculo`?, "
         "`cAnoFabrVeiculo`?, `cEspecieVeiculo`?, `cTipoVeiculo`? text; `potenciaMotor`? "
         "(`potenciaMotor`); `pinturaCor`? (`pinturaCor`); `outrasInfVeiculo`? "
         "(`outrasInfVeiculo`)"},
        {"potenciaMotor", 4,
         "`cPotenciaVeiculo`?, `cCilindradasVeiculo`?, `cTipoCombVeiculo`?, `cNumMotorVeiculo`? "
         "text"},
        {"pinturaCor", 4,
         "`cTipoPinVeiculo`?, `cCodCorDENATRANVeiculo`?, `cCodCorMontVeiculo`?, "
         "`cDescMontVeiculo`? text"},
        {"outrasInfVeiculo", 9,
         "`cCodMarcaModVeiculo`?, `cSerialVeiculo`?, `cMaxTracaoVeiculo`?, `cDisEixosVeiculo`?, "
         "`cCondVeiVeiculo`?, `cMaxLotVeiculo`?, `cRestVeiculo`?, `cPesoBrutoVeiculo`?, "
         "`cPesoLiqVeiculo`? text"},
        {"combustivel", 12,
         "`cCodigoANP`?, `cDescrANP`?, `cCODIF`? text; `nPercGLP`?, `nPercGasNacional`?, "
         "`nPercGasImportado`?, `nValorPartida`?, `nQtdeFatTempAmb`? decimal; `cUFConsumoComb`? "
         "text; `nBC_CIDE`?, `nAliquota_CIDE`?, `nValor_CIDE`? decimal"},
        {"custos", 11,
         "`cICMSCusto`?, `cPISCusto`?, `cICMSSTCusto`?, `cCOFINSCusto`?, `cIPICusto`?, "
         "`cFreteCusto`?, `cSeguroCusto`?, `cOutrosDespCusto`? text; `nValorICMSSTCusto`?, "
         "`nAliqCredPISCusto`?, `nAliqCredCOFINSCusto`? decimal"},
    };
    // Classes that share a name with one in classesOfPedidoVenda are not interchangeable.
    // combustivel has 12 elements here and 16 there, where four more decimals follow.
    // nfRelacionada has 18 against 23: indPresenca, indIntermediario, cnpjIntermediario and
    // identIntermediario sit in outrosDet here, and cSigNFRef does not occur. departamentos is a
    // single object in this table but a list in the other one, so the missing [] is meaningful.
    // The three texts of mensagens are required here and optional there. rastreabilidade, by
    // contrast, has the same five elements in both.
    return classes;
}

// From this table on, the notation takes its other form: each name is followed by its own kind,
// with commas instead of semicolons between elements, and a class stands in bare backquotes
// without parentheses. In com_pedido_incluir_request the first quoted word of a pair is the
// element and the second is its class, so cabecalho_incluir appears twice in a row on purpose.
// Deleting one of the two as a repetition would leave a name without a kind, which expandNotation
// rejects by throwing std::invalid_argument.
const std::vector<ClassNotation>& classesOfPedidoCompra() {
    // Every row in this table has -1 for its count, so the number gives no second check on the
    // length of a list; a name left out here has to be noticed from the list itself. The header
    // classes are stepped versions of one another. cabecalho_consulta has 19 elements;
    // cabecalho_alterar and cabecalho_upsert drop dIncData, cIncHora, cEtapa and cNumero and keep
    // 15; cabecalho_incluir also drops nCodPed and keeps 14. The order of the remaining names is
    // the same in all four.
    static const std::vector<ClassNotation> classes = {
        {"com_pedido_incluir_request", -1,
         "`cabecalho_incluir` `cabecalho_incluir`, `frete_incluir` `frete_incluir`, "
         "`produtos_incluir` `produtos_incluir`[]"},
        {"com_pedido_alterar_request", -1,
         "`cabecalho_alterar` `cabecalho_alterar`, `frete_alterar` `frete_alterar`, "
         "`produtos_alterar` `produtos_alterar`[]"},
        {"com_pedido_upsert_request", -1,
         "`cabecalho_upsert` `cabecalho_upsert`, `frete_upsert` `frete_upsert`, `produtos_upsert` "
         "`produtos_upsert`[]"},
        {"com_pedido_excluir_request", -1, "`nCodPed`? Int64, `cCodIntPed`? text"},
        {"com_pedido_consultar_request", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `cNumero`? text"},
        {"com_pedido_incluir_response", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `cCodStatus` text, `cDescStatus` text, `cNumero`? "
         "text"},
        {"com_pedido_alterar_response", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `cCodStatus` text, `cDescStatus` text, `cNumero`? "
         "text"},
        {"com_pedido_upsert_response", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `cCodStatus` text, `cDescStatus` text, `cNumero`? "
         "text"},
        {"com_pedido_excluir_response", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `cCodStatus` text, `cDescStatus` text"},
        {"pedidos_pesquisa", -1,
         "`cabecalho_consulta` `cabecalho_consulta`, `frete_consulta` `frete_consulta`, "
         "`produtos_consulta` `produtos_consulta`[], `parcelas_consulta` `parcelas_consulta`[]"},
        {"parcelas_consulta", -1,
         "`nParcela`? Int64, `dVencto`? text, `nValor`? decimal, `nDias`? Int64, `nPercent`? "
         "decimal"},
        {"frete_consulta", -1,
         "`nCodTransp`? Int64, `cCodIntTransp`? text, `cTpFrete`? text, `cPlaca`? text, `cUF`? "
         "text, `nQtdVol`? Int64, `cEspVol`? text, `cMarVol`? text, `cNumVol`? text, `nPesoLiq`? "
         "decimal, `nPesoBruto`? decimal, `nValFrete`? decimal, `nValSeguro`? decimal, `cLacre`? "
         "text, `nValOutras`? decimal"},
        {"frete_alterar", -1,
         "`nCodTransp`? Int64, `cCodIntTransp`? text, `cTpFrete`? text, `cPlaca`? text, `cUF`? "
         "text, `nQtdVol`? Int64, `cEspVol`? text, `cMarVol`? text, `cNumVol`? text, `nPesoLiq`? "
         "decimal, `nPesoBruto`? decimal, `nValFrete`? decimal, `nValSeguro`? decimal, `cLacre`? "
         "text, `nValOutras`? decimal"},
        {"frete_upsert", -1,
         "`nCodTransp`? Int64, `cCodIntTransp`? text, `cTpFrete`? text, `cPlaca`? text, `cUF`? "
         "text, `nQtdVol`? Int64, `cEspVol`? text, `cMarVol`? text, `cNumVol`? text, `nPesoLiq`? "
         "decimal, `nPesoBruto`? decimal, `nValFrete`? decimal, `nValSeguro`? decimal, `cLacre`? "
         "text, `nValOutras`? decimal"},
        {"frete_incluir", -1,
         "`nCodTransp`? Int64, `cCodIntTransp`? text, `cTpFrete`? text, `cPlaca`? text, `cUF`? "
         "text, `nQtdVol`? Int64, `cEspVol`? text, `cMarVol`? text, `cNumVol`? text, `nPesoLiq`? "
         "decimal, `nPesoBruto`? decimal, `nValFrete`? decimal, `nValSeguro`? decimal, `cLacre`? "
         "text, `nValOutras`? decimal"},
        {"com_pedido_pesquisar_request", -1,
         "`nPagina` Int64, `nRegsPorPagina` Int64, `lApenasImportadoApi`? text, "
         "`lExibirPedidosPendentes` text, `lExibirPedidosFaturados` text, "
         "`lExibirPedidosRecebidos` text, `lExibirPedidosCancelados` text, "
         "`lExibirPedidosEncerrados` text, `dDataInicial` text, `dDataFinal` text"},
        {"cabecalho_consulta", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `dIncData`? text, `cIncHora`? text, `cEtapa`? "
         "text, `cNumero`? text, `dDtPrevisao`? text, `nQtdeParc`? Int64, `nCodFor`? Int64, "
         "`cCodIntFor`? text, `cCodCateg`? text, `nCodCompr`? Int64, `cContato`? text, `nCodCC`? "
         "Int64, `nCodIntCC`? text, `nCodProj`? Int64, `cNumPedido`? text, `cObs`? text, "
         "`cObsInt`? text"},
        {"cabecalho_alterar", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `dDtPrevisao`? text, `nQtdeParc`? Int64, "
         "`nCodFor`? Int64, `cCodIntFor`? text, `cCodCateg`? text, `nCodCompr`? Int64, `cContato`? "
         "text, `nCodCC`? Int64, `nCodIntCC`? text, `nCodProj`? Int64, `cNumPedido`? text, `cObs`? "
         "text, `cObsInt`? text"},
        {"cabecalho_upsert", -1,
         "`nCodPed`? Int64, `cCodIntPed`? text, `dDtPrevisao`? text, `nQtdeParc`? Int64, "
         "`nCodFor`? Int64, `cCodIntFor`? text, `cCodCateg`? text, `nCodCompr`? Int64, `cContato`? "
         "text, `nCodCC`? Int64, `nCodIntCC`? text, `nCodProj`? Int64, `cNumPedido`? text, `cObs`? "
         "text, `cObsInt`? text"},
        {"cabecalho_incluir", -1,
         "`cCodIntPed`? text, `dDtPrevisao`? text, `nQtdeParc`? Int64, `nCodFor`? Int64, "
         "`cCodIntFor`? text, `cCodCateg`? text, `nCodCompr`? Int64, `cContato`? text, `nCodCC`? "
         "Int64, `nCodIntCC`? text, `nCodProj`? Int64, `cNumPedido`? text, `cObs`? text, "
         "`cObsInt`? text"},
        {"produtos_consulta", -1,
         "`cCodIntItem`? text, `nCodItem`? Int64, `cCodIntProd`? text, `nCodProd`? Int64, "
         "`cProduto`? text, `cDescricao`? text, `cNCM`? text, `cUnidade`? text, `cEAN`? text, "
         "`nPesoLiq`? decimal, `nPesoBruto`? decimal, `nQtde`? decimal, `nValUnit`? decimal, "
         "`nValMerc`? decimal, `nDesconto`? decimal, `nValorIcms`? decimal, `nValorSt`? decimal, "
         "`nValorIpi`? decimal, `nValorPis`? decimal, `nValorCofins`? decimal, `nFrete`? decimal, "
         "`nSeguro`? decimal, `nDespesas`? decimal, `nValTot`? decimal, `cObs`? text, `cMkpAtuPv`? "
         "text, `cMkpAtuSm`? text, `nMkpPerc`? decimal"},
        {"produtos_alterar", -1,
         "`cCodIntItem`? text, `nCodItem`? Int64, `cCodIntProd`? text, `nCodProd`? Int64, "
         "`cProduto`? text, `cDescricao`? text, `cNCM`? text, `cUnidade`? text, `cEAN`? text, "
         "`nPesoLiq`? decimal, `nPesoBruto`? decimal, `nQtde`? decimal, `nValUnit`? decimal, "
         "`nDesconto`? decimal, `nValorIcms`? decimal, `nValorSt`? decimal, `nValorIpi`? decimal, "
         "`nValorPis`? decimal, `nValorCofins`? decimal, `cObs`? text, `cMkpAtuPv`? text, "
         "`cMkpAtuSm`? text, `nMkpPerc`? decimal"},
        {"produtos_upsert", -1,
         "`cCodIntItem`? text, `nCodItem`? Int64, `cCodIntProd`? text, `nCodProd`? Int64, "
         "`cProduto`? text, `cDescricao`? text, `cNCM`? text, `cUnidade`? text, `cEAN`? text, "
         "`nPesoLiq`? decimal, `nPesoBruto`? decimal, `nQtde`? decimal, `nValUnit`? decimal, "
         "`nDesconto`? decimal, `nValorIcms`? decimal, `nValorSt`? decimal, `nValorIpi`? decimal, "
         "`nValorPis`? decimal, `nValorCofins`? decimal, `cObs`? text, `cMkpAtuPv`? text, "
         "`cMkpAtuSm`? text, `nMkpPerc`? decimal"},
        {"produtos_incluir", -1,
         "`cCodIntItem`? text, `cCodIntProd`? text, `nCodProd`? Int64, `cProduto`? text, "
         "`cDescricao`? text, `cNCM`? text, `cUnidade`? text, `cEAN`? text, `nPesoLiq`? decimal, "
         "`nPesoBruto`? decimal, `nQtde`? decimal, `nValUnit`? decimal, `nDesconto`? decimal, "
         "`nValorIcms`? decimal, `nValorSt`? decimal, `nValorIpi`? decimal, `nValorPis`? decimal, "
         "`nValorCofins`? decimal, `cObs`? text, `cMkpAtuPv`? text, `cMkpAtuSm`? text, `nMkpPerc`? "
         "decimal"},
        {"com_pedido_pesquisar_response", -1,
         "`nPagina` Int64, `nRegsPorPagina` Int64, `lApenasImportadoApi`? text, "
         "`lExibirPedidosPendentes` text, `lExibirPedidosFaturados` text, "
         "`lExibirPedidosRecebidos` text, `lExibirPedidosCancelados` text, "
         "`lExibirPedidosEncerrados` text, `dDataInicial` text, `dDataFinal` text, `nTotalPaginas` "
         "Int64, `nTotalRegistros` Int64, `pedidos_pesquisa` `pedidos_pesquisa`[]"},
    };
    // The item classes follow the same pattern as the headers. produtos_consulta has 28 elements;
    // produtos_alterar and produtos_upsert leave out nValMerc, nFrete, nSeguro, nDespesas and
    // nValTot, which gives 23; produtos_incluir leaves out nCodItem as well, which gives 22. The
    // four frete classes have identical lists of 15. com_pedido_pesquisar_response repeats the ten
    // elements of its request, then adds two totals and the pedidos_pesquisa list, so a change to
    // the request's filters concerns both rows. The lExibir elements are text in spite of their
    // yes-or-no look.
    return classes;
}

// The key pair nCodTabPreco and cCodIntTabPreco, an optional Int64 and an optional text, runs
// through the service. Four requests, to delete, consult, activate and suspend, consist of that
// pair alone, and six responses consist of the pair plus the required texts cCodStatus and
// cDesStatus. These rows are typed out one by one because a class description is checked under its
// own name; equal contents do not make them one class. tprIncluirRequest starts at
// cCodIntTabPreco, while tprAlterarRequest has nCodTabPreco before it.
const std::vector<ClassNotation>& classesOfTabelaPreco() {
    // Two class names differ by one letter and must not be mixed up. listaTabelasPreco is the row
    // of the list in tprListarResponse and has the same elements as tprConsultarResponse.
    // listaTabelaPreco is a single object in tprItensListarResponse and holds the itensTabela
    // list. The position of cOrigem also varies: it comes last in the include and alter requests,
    // but before produtos in tprConsultarResponse and listaTabelasPreco. Since ExpectedElement
    // lists are vectors, comparing two of them depends on order, and a moved name counts as a
    // difference.
    static const std::vector<ClassNotation> classes = {
        {"tprExcluirRequest", -1, "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text"},
        {"tprConsultarRequest", -1, "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text"},
        {"tprAtivarRequest", -1, "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text"},
        {"tprSuspenderRequest", -1, "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text"},
        {"tprIncluirResponse", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cCodStatus` text, `cDesStatus` text"},
        {"tprAlterarResponse", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cCodStatus` text, `cDesStatus` text"},
        {"tprExcluirResponse", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cCodStatus` text, `cDesStatus` text"},
        {"tprAtivarResponse", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cCodStatus` text, `cDesStatus` text"},
        {"tprSuspenderResponse", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cCodStatus` text, `cDesStatus` text"},
        {"tprAtualizarResponse", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cCodStatus` text, `cDesStatus` text"},
        {"tprIncluirRequest", -1,
         "`cCodIntTabPreco`? text, `cNome`? text, `cCodigo`? text, `produtos` `produtos`, "
         "`clientes` `clientes`, `outrasInfo` `outrasInfo`, `caracteristicas` `caracteristicas`, "
         "`cOrigem`? text"},
        {"tprAlterarRequest", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cNome`? text, `cCodigo`? text, "
         "`produtos` `produtos`, `clientes` `clientes`, `outrasInfo` `outrasInfo`, "
         "`caracteristicas` `caracteristicas`, `cOrigem`? text"},
        {"tprConsultarResponse", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cNome`? text, `cCodigo`? text, "
         "`cAtiva`? text, `cOrigem`? text, `produtos` `produtos`, `clientes` `clientes`, "
         "`outrasInfo` `outrasInfo`, `caracteristicas` `caracteristicas`, `info` `info`"},
        {"listaTabelasPreco", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cNome`? text, `cCodigo`? text, "
         "`cAtiva`? text, `cOrigem`? text, `produtos` `produtos`, `clientes` `clientes`, "
         "`outrasInfo` `outrasInfo`, `caracteristicas` `caracteristicas`, `info` `info`"},
        {"produtos", -1,
         "`cTodosProdutos`? text, `nCodFamilia`? Int64, `cNCM`? text, `nCodCaract`? Int64, "
         "`cConteudo`? text, `nCodFornec`? Int64"},
        {"clientes", -1, "`cTodosClientes`? text, `nCodTag`? Int64, `cTag` text, `cUF`? text"},
        {"outrasInfo", -1,
         "`nCodOrigTab`? Int64, `nPercAcrescimo`? decimal, `nPercDesconto`? decimal"},
        {"caracteristicas", -1,
         "`cTemValidade`? text, `dDtInicial`? text, `dDtFinal`? text, `cTemDesconto`? text, "
         "`nDescSugerido`? decimal, `nPercDescMax`? decimal, `cArredPreco`? text"},
        {"info", -1,
         "`dInc`? text, `hInc`? text, `uInc`? text, `dAlt`? text, `hAlt`? text, `uAlt`? text, "
         "`cImpAPI`? text"},
        {"tprListarRequest", -1,
         "`nPagina` Int64, `nRegPorPagina` Int64, `cOrdenarPor`? text, `cOrdemDecrescente`? text, "
         "`dDtIncDe`? text, `dDtIncAte`? text, `dDtAltDe`? text, `dDtAltAte`? text, `nCodTag`? "
         "Int64"},
        {"tprListarResponse", -1,
         "`nPagina` Int64, `nTotPaginas` Int64, `nRegistros` Int64, `nTotRegistros` Int64, "
         "`listaTabelasPreco` `listaTabelasPreco`[]"},
        {"tprItensListarRequest", -1,
         "`nPagina` Int64, `nRegPorPagina` Int64, `cOrdenarPor`? text, `cOrdemDecrescente`? text, "
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `dDtIncDe`? text, `dDtIncAte`? text, "
         "`dDtAltDe`? text, `dDtAltAte`? text"},
        {"tprItensListarResponse", -1,
         "`nPagina` Int64, `nTotPaginas` Int64, `nRegistros` Int64, `nTotRegistros` Int64, "
         "`listaTabelaPreco` `listaTabelaPreco`"},
        {"listaTabelaPreco", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `cNome`? text, `cCodigo`? text, "
         "`cAtiva`? text, `cOrigem`? text, `itensTabela` `itensTabela`[]"},
        {"itensTabela", -1,
         "`nCodProd`? Int64, `cCodIntProd`? text, `cCodigoProduto`? text, `cDescricaoProduto`? "
         "text, `cNCM`? text, `cEAN`? text, `nCodFamilia`? Int64, `cArredPreco`? text, "
         "`cTemDesconto`? text, `nDescMaximo`? decimal, `nDescSugerido`? decimal, `cManual`? text, "
         "`nPercDesconto`? decimal, `nPercAcrescimo`? decimal, `nValorCalculado`? decimal, "
         "`nValorOriginal`? decimal, `nValorTabela`? decimal, `itemInfo` `itemInfo`"},
        {"itemInfo", -1,
         "`dIncItem`? text, `hIncItem`? text, `uIncItem`? text, `dAltItem`? text, `hAltItem`? "
         "text, `uAltItem`? text, `cImpAPIItem`? text"},
        {"tprAtualizarRequest", -1,
         "`nCodTabPreco`? Int64, `cCodIntTabPreco`? text, `nPercAcrescimo`? decimal, "
         "`nPercDesconto`? decimal, `cArredPreco`? text"},
    };
    // Although their names are plural, produtos and clientes are single objects here, with no []
    // after the class, whereas produtos in classesOfNFEntrada is a list. In clientes the text cTag
    // is required while the other three elements are optional. The info class has the same seven
    // texts as the info in classesOfNFConsultar, yet its reference is bare here and prefixed
    // there, so a bare reference does not prove that a name is unique. itemInfo holds similar data
    // under names ending in Item, and is a class of its own.
    return classes;
}

// One body of four required objects, identificacao, infAdicionais, observacoes and outrasInf, is
// written out five times: in the include, alter and upsert requests, in copConsultarResponse and
// in cadastros, the row of the listing. What is sent and what is read back have the same form in
// this service, unlike in classesOfPedidoCompra, where the write classes drop some of the elements
// that the read classes have. Adding a part to the body means editing all five rows, while a new
// value inside one of the four objects is a single edit.
const std::vector<ClassNotation>& classesOfOrdemProducao() {
    // The rows are not in order of dependency: the requests at the top name identificacao and the
    // other parts before those are defined further down. That is harmless to the table, because a
    // nested class is just a word in a string and nothing is resolved while the vector is built.
    // It also means that the compiler cannot notice a reference to a class no row defines. The
    // name cadastros is bare in copListarResponse, although classesOfEtapasFaturamento has a class
    // of the same name with other contents.
    static const std::vector<ClassNotation> classes = {
        {"copIncluirRequest", -1,
         "`identificacao` `identificacao`, `infAdicionais` `infAdicionais`, `observacoes` "
         "`observacoes`, `outrasInf` `outrasInf`"},
        {"copAlterarRequest", -1,
         "`identificacao` `identificacao`, `infAdicionais` `infAdicionais`, `observacoes` "
         "`observacoes`, `outrasInf` `outrasInf`"},
        {"copUpsertRequest", -1,
         "`identificacao` `identificacao`, `infAdicionais` `infAdicionais`, `observacoes` "
         "`observacoes`, `outrasInf` `outrasInf`"},
        {"copConsultarResponse", -1,
         "`identificacao` `identificacao`, `infAdicionais` `infAdicionais`, `observacoes` "
         "`observacoes`, `outrasInf` `outrasInf`"},
        {"cadastros", -1,
         "`identificacao` `identificacao`, `infAdicionais` `infAdicionais`, `observacoes` "
         "`observacoes`, `outrasInf` `outrasInf`"},
        {"identificacao", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `cNumOP`? text, `nCodProduto`? Int64, `cCodIntProd`? "
         "text, `dDtPrevisao`? text, `nQtde`? decimal, `codigo_local_estoque`? Int64"},
        {"infAdicionais", -1, "`dDtInicio`? text, `dDtConclusao`? text, `nCodProjeto`? Int64"},
        {"observacoes", -1, "`cObs`? text"},
        {"outrasInf", -1,
         "`cConcluida`? text, `dConclusao`? text, `hConclusao`? text, `dInclusao`? text, "
         "`hInclusao`? text, `dAlteracao`? text, `hAlteracao`? text"},
        {"copExcluirRequest", -1, "`nCodOP`? Int64, `cCodIntOP`? text"},
        {"copConsultarRequest", -1, "`nCodOP`? Int64, `cCodIntOP`? text"},
        {"copReverterRequest", -1, "`nCodOP`? Int64, `cCodIntOP`? text"},
        {"copIncluirResponse", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `cCodStatus` text, `cDesStatus` text"},
        {"copAlterarResponse", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `cCodStatus` text, `cDesStatus` text"},
        {"copUpsertResponse", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `cCodStatus` text, `cDesStatus` text"},
        {"copExcluirResponse", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `cCodStatus` text, `cDesStatus` text"},
        {"copConcluirResponse", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `cCodStatus` text, `cDesStatus` text"},
        {"copReverterResponse", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `cCodStatus` text, `cDesStatus` text"},
        {"copConcluirRequest", -1,
         "`nCodOP`? Int64, `cCodIntOP`? text, `dDtConclusao`? text, `nQtdeProduzida`? decimal, "
         "`cObsConclusao`? text"},
        {"copListarRequest", -1,
         "`pagina` Int64, `registros_por_pagina` Int64, `apenas_importado_api`? text, "
         "`ordenar_por`? text, `ordem_decrescente`? text, `nCodProjeto`? Int64"},
        {"copListarResponse", -1,
         "`pagina` Int64, `total_de_paginas` Int64, `registros` Int64, `total_de_registros` Int64, "
         "`cadastros` `cadastros`[]"},
    };
    // Beyond the shared body, the rows fall into a few fixed forms. Three requests hold just
    // nCodOP and cCodIntOP, and six responses add cCodStatus and cDesStatus to that pair.
    // copConcluirRequest extends the pair with dDtConclusao, nQtdeProduzida and cObsConclusao.
    // Similar names keep apart: dDtConclusao also occurs in infAdicionais, while outrasInf has
    // dConclusao with hConclusao beside it. The class observacoes holds cObs here, but obs_venda
    // in classesOfPedidoVenda and cObsContrato in classesOfContratos, so the equal class name says
    // nothing about the element inside.
    return classes;
}

// Many class names in this service start with a capital, such as Cabecalho, Departamentos and
// Observacoes, and a plain string comparison treats them as different from the lower-case names in
// other tables. Departamentos has the same four elements as departamentos in classesOfPedidoVenda,
// including nValorFixo as text, but the two remain separate classes. osCadastro joins seven parts,
// three of them lists: Departamentos, ServicosPrestados and Parcelas. It is also the row type of
// the osCadastro list in osListarResponse.
const std::vector<ClassNotation>& classesOfOrdemServico() {
    // Key elements change order between rows. Cabecalho, osChave, osStatus and both status
    // messages put cCodIntOS before nCodOS, while the two osTrocarEtapa classes put nCodOS first.
    // The status pair changes too: osStatus writes cCodStatus and cDescStatus, but
    // osTrocarEtapaResponse writes codigo_status and descricao_status. In impostos a cRetem
    // element closes the group of each tax but ISS; for that one, cRetemISS stands in
    // ServicosPrestados, the class that holds impostos. Smoothing out such irregularities would
    // make a row state something other than its field table.
    static const std::vector<ClassNotation> classes = {
        {"osCadastro", -1,
         "`Cabecalho` `SOAPOrdemServico.Cabecalho`, `InformacoesAdicionais` "
         "`InformacoesAdicionais`, `Email` `SOAPOrdemServico.Email`, `Departamentos` "
         "`SOAPOrdemServico.Departamentos`[], `ServicosPrestados` `ServicosPrestados`[], "
         "`Parcelas` `Parcelas`[], `Observacoes` `SOAPOrdemServico.Observacoes`"},
        {"Cabecalho", -1,
         "`cCodIntOS`? text, `nCodOS`? Int64, `cNumOS`? text, `cCodIntCli`? text, `nCodCli`? "
         "Int64, `dDtPrevisao`? text, `cEtapa`? text, `nCodVend`? Int64, `nQtdeParc`? Int64, "
         "`cCodParc`? text"},
        {"InformacoesAdicionais", -1,
         "`cCodCateg`? text, `nCodCC`? Int64, `cNumPedido`? text, `cNumContrato`? text, "
         "`cContato`? text, `cDadosAdicNF`? text, `cCodObra`? text, `cCodART`? text, `nCodProj`? "
         "Int64, `cCidPrestServ`? text, `dDataRps`? text, `cNumRecibo`? text"},
        {"Email", -1,
         "`cEnvRecibo`? text, `cEnvLink`? text, `cEnvBoleto`? text, `cEnviarPara`? text"},
        {"Departamentos", -1,
         "`cCodDepto`? text, `nPerc`? decimal, `nValor`? decimal, `nValorFixo`? text"},
        {"ServicosPrestados", -1,
         "`nCodServico`? Int64, `cCodIntServico`? text, `cTribServ`? text, `cCodServMun`? text, "
         "`cCodServLC116`? text, `nQtde`? decimal, `nValUnit`? decimal, `cTpDesconto`? text, "
         "`nValorDesconto`? decimal, `nAliqDesconto`? decimal, `nValorOutrasRetencoes`? decimal, "
         "`nValorAcrescimos`? decimal, `cDescServ`? text, `cRetemISS`? text, `cDadosAdicItem`? "
         "text, `cNbs`? text, `impostos` `SOAPOrdemServico.impostos`, `cNaoGerarFinanceiro`? text"},
        {"impostos", -1,
         "`cFixarISS`? text, `nAliqISS`? decimal, `nBaseISS`? decimal, `nTotDeducao`? decimal, "
         "`nValorISS`? decimal, `cFixarIRRF`? text, `nAliqIRRF`? decimal, `nValorIRRF`? decimal, "
         "`cRetemIRRF`? text, `cFixarPIS`? text, `nAliqPIS`? decimal, `nValorPIS`? decimal, "
         "`cRetemPIS`? text, `cFixarCOFINS`? text, `nAliqCOFINS`? decimal, `nValorCOFINS`? "
         "decimal, `cRetemCOFINS`? text, `cFixarCSLL`? text, `nAliqCSLL`? decimal, `nValorCSLL`? "
         "decimal, `cRetemCSLL`? text, `cFixarINSS`? text, `nAliqINSS`? decimal, `nValorINSS`? "
         "decimal, `cRetemINSS`? text, `nAliqRedBaseINSS`? decimal"},
        {"Parcelas", -1,
         "`nParcela`? Int64, `dDtVenc`? text, `nValor`? decimal, `nPercentual`? decimal, `nDias`? "
         "Int64"},
        {"Observacoes", -1, "`cObsOS`? text"},
        {"osChave", -1, "`cCodIntOS`? text, `nCodOS`? Int64, `cNumOS`? text"},
        {"osStatus", -1,
         "`cCodIntOS`? text, `nCodOS`? Int64, `cNumOS`? text, `cCodStatus` text, `cDescStatus` "
         "text"},
        {"osStatusRequest", -1, "`cCodIntOS`? text, `nCodOS`? Int64"},
        {"osStatusResponse", -1,
         "`cCodIntOS`? text, `nCodOS`? Int64, `cNumOS`? text, `cNumContrato`? text, `cNumRecibo`? "
         "text, `cNumPedido`? text, `cEtapa`? text, `cCancelada`? text, `cFaturada`? text, "
         "`cAmbiente`? text, `dDtInc`? text, `cHrInc`? text, `dDtAlt`? text, `cHrAlt`? text, "
         "`dDtFat`? text, `cHrFat`? text, `nValorTot`? decimal, `ListaRpsNfse` `ListaRpsNfse`[]"},
        {"ListaRpsNfse", -1,
         "`nLote`? Int64, `cStatusLote`? text, `cProtocolo`? text, `nRps`? text, `cStatusRps`? "
         "text, `nNfse`? text, `cCodVerif`? text, `cCNPJ`? text, `cInscrMunicipal`? Int64, "
         "`mensagens` `SOAPOrdemServico.mensagens`[], `xml_distr`? text, `danfe`? text"},
        {"mensagens", -1, "`cCodigo` text, `cDescricao` text, `cCorrecao` text"},
        {"osTrocarEtapaRequest", -1,
         "`nCodOS`? Int64, `cCodIntOS`? text, `cNumOS`? text, `cEtapa`? text"},
        {"osTrocarEtapaResponse", -1,
         "`nCodOS`? Int64, `cCodIntOS`? text, `cNumOS`? text, `codigo_status` text, "
         "`descricao_status` text"},
        {"osListarRequest", -1,
         "`pagina` Int64, `registros_por_pagina` Int64, `apenas_importado_api`? text, "
         "`ordenar_por`? text, `ordem_decrescente`? text, `filtrar_por_data_de`? text, "
         "`filtrar_por_data_ate`? text, `filtrar_apenas_inclusao`? text, "
         "`filtrar_apenas_alteracao`? text, `filtrar_por_codigo` `filtrar_por_codigo`[], "
         "`filtrar_por_status`? text, `filtrar_por_etapa`? text, `ordem_descrescente`? text"},
        {"filtrar_por_codigo", -1, "`nCodOS`? Int64"},
        {"osListarResponse", -1,
         "`pagina` Int64, `total_de_paginas` Int64, `registros` Int64, `total_de_registros` Int64, "
         "`osCadastro` `osCadastro`[]"},
    };
    // Kinds in ListaRpsNfse do not follow the first letter: nLote is Int64, but nRps and nNfse are
    // text, and cInscrMunicipal is Int64. Its mensagens list takes the prefixed class, whose three
    // texts are required as in classesOfNFEntrada. In osListarRequest, filtrar_por_codigo is a
    // list of objects and not of numbers, because the notation puts a class before [], and that
    // class has nCodOS as its single element. The request has both ordem_decrescente and
    // ordem_descrescente as separate elements, as nfListarRequest does.
    return classes;
}

// contratoCadastro is the shared record of this service: csConsultarResponse holds it as one
// optional object, and csListarResponse as a required list. A change to it therefore affects the
// single read and the listing alike. Of its eight parts two are lists, departamentos and
// itensContrato. A contract item holds no values directly but five required objects, from
// itemCabecalho to itemOutrasInf, so a new item value belongs in one of those classes and not in
// itensContrato itself.
const std::vector<ClassNotation>& classesOfContratos() {
    // Prefixed references mark cabecalho, departamentos, infAdic and observacoes, names that other
    // tables define with different contents. infAdic has 9 simple values here, while in
    // classesOfNFEntrada it has 8 elements, two of which are objects. In departamentos the value
    // nValDep comes before the share nPerDep, the reverse of the order in classesOfPedidoVenda. In
    // vencTextos, cDiaIni and cDiaFim are Int64 despite their leading c. The spelling
    // aliMunicipal, next to aliqFederal and aliqEstadual, is the name as this table has it.
    static const std::vector<ClassNotation> classes = {
        {"contratoCadastro", -1,
         "`cabecalho` `SOAPContratos.cabecalho`, `departamentos` `SOAPContratos.departamentos`[], "
         "`infAdic` `SOAPContratos.infAdic`, `vencTextos` `vencTextos`, `itensContrato` "
         "`itensContrato`[], `emailCliente` `emailCliente`, `observacoes` "
         "`SOAPContratos.observacoes`, `despesasReembolsaveis` `despesasReembolsaveis`"},
        {"cabecalho", -1,
         "`nCodCtr`? Int64, `cCodIntCtr`? text, `nCodCli`? Int64, `cNumCtr`? text, `cCodSit`? "
         "text, `dVigInicial`? text, `dVigFinal`? text, `nDiaFat`? Int64, `nValTotMes`? decimal, "
         "`cTipoFat`? text"},
        {"departamentos", -1,
         "`cCodDep`? text, `cDesDep`? text, `nValDep`? decimal, `nPerDep`? decimal"},
        {"infAdic", -1,
         "`cCodCateg`? text, `nCodVend`? Int64, `nCodProj`? Int64, `nCodCC`? Int64, `cContato`? "
         "text, `cCidPrestServ`? text, `cCodObra`? text, `cCodART`? text, `cDadosAdicNF`? text"},
        {"vencTextos", -1,
         "`cTpVenc`? text, `nDias`? Int64, `nDiaFixo`? Int64, `cProxMes`? text, `cAntecipar`? "
         "text, `cPostergar`? text, `cAdPeriodo`? text, `cAdContrato`? text, `cAdVenc`? text, "
         "`cCodPerRef`? text, `cDiaIni`? Int64, `cDiaFim`? Int64"},
        {"itensContrato", -1,
         "`itemCabecalho` `itemCabecalho`, `itemDescrServ` `itemDescrServ`, `itemImpostos` "
         "`itemImpostos`, `itemLeiTranspImp` `itemLeiTranspImp`, `itemOutrasInf` `itemOutrasInf`"},
        {"itemCabecalho", -1,
         "`codItem`? Int64, `codIntItem`? text, `seq`? Int64, `codServico`? Int64, `natOperacao`? "
         "text, `codServMunic`? text, `codLC116`? text, `quant`? decimal, `valorUnit`? decimal, "
         "`cTpDesconto`? text, `valorDesconto`? decimal, `aliqDesconto`? decimal, "
         "`valorOutrasRetencoes`? decimal, `valorAcrescimo`? decimal, `codNBS`? text, "
         "`cNaoGerarFinanceiro`? text, `cCodCategItem`? text, `valorDed`? decimal, `valorTotal`? "
         "decimal"},
        {"itemDescrServ", -1, "`descrCompleta`? text"},
        {"itemImpostos", -1,
         "`aliqISS`? decimal, `valorISS`? decimal, `retISS`? text, `cUtilizaValorImposto`? text, "
         "`aliqIR`? decimal, `valorIR`? decimal, `retIR`? text, `aliqPIS`? decimal, `valorPIS`? "
         "decimal, `retPIS`? text, `aliqCOFINS`? decimal, `valorCOFINS`? decimal, `retCOFINS`? "
         "text, `aliqCSLL`? decimal, `valorCSLL`? decimal, `retCSLL`? text, `aliqINSS`? decimal, "
         "`valorINSS`? decimal, `retINSS`? text, `redBaseINSS`? decimal"},
        {"itemLeiTranspImp", -1,
         "`aliqFederal`? decimal, `aliqEstadual`? decimal, `aliMunicipal`? decimal, `chave`? text, "
         "`fonte`? text"},
        {"itemOutrasInf", -1,
         "`dItVigInicial`? text, `dItVigFinal`? text, `nTipoItVigFinal`? Int64"},
        {"emailCliente", -1,
         "`cEnviarRecibo`? text, `cEnviarLinkNfse`? text, `cEnviarBoleto`? text, "
         "`cUtilizarEmails`? text"},
        {"observacoes", -1, "`cObsContrato`? text"},
        {"despesasReembolsaveis", -1,
         "`cCodCategReemb`? text, `despesaReembolsavel`? `despesaReembolsavel`[]"},
        {"despesaReembolsavel", -1,
         "`cAcaoReemb`? text, `nCodReemb`? Int64, `dDataReemb`? text, `nValorReemb`? decimal, "
         "`cDescReemb`? text, `cRecorrenteReemb`? text"},
        {"contratoChave", -1, "`nCodCtr`? Int64, `cCodIntCtr`? text"},
        {"csStatus", -1,
         "`cCodIntCtr`? text, `nCodCtr`? Int64, `cCodStatus` text, `cDescStatus` text"},
        {"csConsultarRequest", -1, "`contratoChave` `contratoChave`"},
        {"csConsultarResponse", -1, "`contratoCadastro`? `contratoCadastro`"},
        {"csExcluirItemRequest", -1,
         "`contratoChave` `contratoChave`, `ItensExclusao` `ItensExclusao`[]"},
        {"ItensExclusao", -1, "`codItem`? Int64, `codIntItem`? text"},
        {"csExcluirItemResponse", -1,
         "`cCodIntCtr`? text, `nCodCtr`? Int64, `cCodStatus` text, `cDescStatus` text"},
        {"csListarRequest", -1,
         "`pagina` Int64, `registros_por_pagina` Int64, `apenas_importado_api`? text, "
         "`ordenar_por`? text, `ordem_descrescente`? text, `filtrar_por_data_de`? text, "
         "`filtrar_por_data_ate`? text, `filtrar_apenas_inclusao`? text, "
         "`filtrar_apenas_alteracao`? text, `filtrar_cnpj_cpf`? text, `filtrar_cliente`? Int64, "
         "`cExibeObs`? text"},
        {"csListarResponse", -1,
         "`pagina` Int64, `total_de_paginas` Int64, `registros` Int64, `total_de_registros` Int64, "
         "`contratoCadastro` `contratoCadastro`[]"},
    };
    // Singular and plural are separate classes here: despesasReembolsaveis is one required object
    // in contratoCadastro, and it holds an optional list whose rows are despesaReembolsavel. The
    // two requests that address a contract nest contratoChave as an object instead of repeating
    // its keys, whereas csStatus and csExcluirItemResponse write the keys out, with cCodIntCtr
    // first. The pointers in these rows refer to string literals, which last as long as the
    // program, so a copied ClassNotation stays usable and shares the same text.
    return classes;
}

}  // namespace zefra::test
