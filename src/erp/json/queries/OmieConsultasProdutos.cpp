/*
 * Searches the ERP's products by running one or more passes over the same paged listing until one
 * of them yields a row. FiltroProdutos holds the trimmed filters and serves both sides: parametros
 * puts them in the request and aceita checks each returned record again. The passes differ only in
 * how the description is matched: by the ERP, as typed and in upper case, or here on each record.
 * Rows gather in one table that is turned into a dataset after the last pass.
 */
#include "erp/json/queries/OmieConsultasProdutos.h"

#include <QStringList>

#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieDescricao.h"
#include "erp/json/OmieGlobais.h"
#include "erp/json/OmieLog.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/TTabelaOmie.h"
#include "erp/json/queries/OmieConsultaPaginada.h"
#include "erp/json/queries/OmieValores.h"

namespace zefra {

namespace {

const QString kProdutos = QStringLiteral("/api/v1/geral/produtos/");
// Marks the pass that matches descriptions here instead of in the request. It cannot clash with a
// typed description, as those passes begin with "%".
const QString kLocal = QStringLiteral("#LOCAL#");

// Strips percent signs from the ends only, so the caller can add exactly one on each side:
// "%%tubo%" becomes "tubo", while "tubo%20" keeps its inner sign.
QString semPorcentoNasPontas(QString text) {
    while (text.startsWith(QLatin1Char('%'))) text.remove(0, 1);
    while (text.endsWith(QLatin1Char('%'))) text.chop(1);
    return text.trimmed();
}

// Initialised by position in fGetProdutosJSON, so the order of the fields must match the order of
// the values there.
struct FiltroProdutos {
    QString familia, descricao, ean, codigo;
    qint64 id = 0;
    TOmieSituacaoProd situacao = psAtivos;

    // The record filter, on the values of the record's row.
    bool aceita(const TLinhaOmie& linha) const {
        if (!ean.isEmpty() && fLinhaValor(linha, QStringLiteral("ean")).trimmed() != ean)
            return false;
        // compare returns 0 for equal texts, so a nonzero result is a different code and rejects
        // the row. Upper and lower case count as equal here, unlike in the EAN test above.
        if (!codigo.isEmpty() && fLinhaValor(linha, QStringLiteral("codigo"))
                                     .trimmed()
                                     .compare(codigo, Qt::CaseInsensitive))
            return false;
        if (id > 0 && fLinhaValor(linha, QStringLiteral("codigo_produto")) != QString::number(id))
            return false;
        // Anything but "S", a blank flag included, counts as active.
        const bool inativo = fLinhaValor(linha, QStringLiteral("inativo"))
                                 .trimmed()
                                 .compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
        if (situacao == psAtivos && inativo) return false;
        if (situacao == psInativos && !inativo) return false;
        return true;
    }

    // Every page's parameters after the paging members.
    void parametros(OmieParametros& param, const QString& passe) const {
        param["apenas_importado_api"] = "N";
        param["filtrar_apenas_omiepdv"] = "N";
        param["exibir_caracteristicas"] = "S";
        param["exibir_tabelas_preco"] = "N";
        param["exibir_obs"] = "S";
        // psTodos matches neither line, so the flag is not sent and records of both kinds are
        // requested.
        if (situacao == psAtivos) param["inativo"] = "N";
        if (situacao == psInativos) param["inativo"] = "S";
        if (!familia.isEmpty()) {
            // A family made only of digits, with an optional sign, is sent as a number, any other
            // as text: "12" goes as 12, "Tubos" as "Tubos".
            if (const auto n = fInteiroDecimal(familia))
                param["filtrar_apenas_familia"] = *n;
            else
                param["filtrar_apenas_familia"] = jtxt(familia);
        }
        // The local pass sends no description; it needs the unfiltered pages because the match is
        // made on each record afterwards.
        if (passe != kLocal && !passe.isEmpty()) param["filtrar_apenas_descricao"] = jtxt(passe);
        if (!ean.isEmpty()) param["ean"] = jtxt(ean);
        // Id and code share one object in a one-element array, so when both are given they
        // describe the same product instead of two.
        if (!codigo.isEmpty() || id > 0) {
            OmieParametros chave = OmieParametros::object();
            if (id > 0) chave["codigo_produto"] = id;
            if (!codigo.isEmpty()) chave["codigo"] = jtxt(codigo);
            param["produtosPorCodigo"] = OmieParametros::array({std::move(chave)});
        }
    }
};

}  // namespace

std::unique_ptr<TClientDataSet> fGetProdutosJSON(const QString& familia, const QString& descricao,
                                                 const QString& ean, const QString& codigo,
                                                 qint64 codigoProduto, const QString& key,
                                                 const QString& secret,
                                                 TOmieSituacaoProd situacao) {
    FiltroProdutos filtro{familia.trimmed(), descricao.trimmed(), ean.trimmed(),
                          codigo.trimmed(),  codigoProduto,       situacao};

    QStringList passes;
    // "tubo" gives the passes "%tubo%" and "%TUBO%", plus the local one if enabled. "M8" gives a
    // single ERP pass, since its upper-case form is identical. The other filters go along with
    // each pass.
    if (!filtro.descricao.isEmpty()) {
        const QString d = semPorcentoNasPontas(filtro.descricao);
        const QString comoDigitado = QLatin1Char('%') + d + QLatin1Char('%');
        const QString maiusculo = QLatin1Char('%') + fMaiusculaASCII(d) + QLatin1Char('%');
        passes << comoDigitado;
        if (maiusculo != comoDigitado) passes << maiusculo;
        if (pubOmieProdBuscaLocal) passes << kLocal;
    } else if (!filtro.familia.isEmpty() || !filtro.ean.isEmpty() || !filtro.codigo.isEmpty() ||
               filtro.id > 0) {
        // One pass without a description. When no filter was given at all, the list stays empty
        // and the loop below sends nothing.
        passes << QString();
    }

    TTabelaOmie tabela;
    bool abortada = false;
    for (const QString& passe : passes) {
        // Once a pass has found a row the later, broader ones are not needed; after an abort they
        // are not tried.
        if (abortada || !tabela.Linhas().empty()) break;
        const bool local = passe == kLocal;

        OmieConsultaPaginada consulta = fConsultaPaginada(
            kProdutos, QStringLiteral("ListarProdutos"), key, secret, OmieEstiloPaginas::Pagina,
            [&](OmieParametros& param, int) { filtro.parametros(param, passe); });
        if (local) {
            consulta.antesDaPagina = [](int pagina) {
                const int limite = pubOmieProdBuscaLocalMaxPag;
                // A limit below 1 means no limit. With a limit of 50, page 50 is still read and
                // the scan ends before page 51.
                if (limite < 1 || pagina <= limite) return true;
                pGravaLogOmie(
                    QStringLiteral("Varredura local de produtos encerrada no limite de %1 paginas")
                        .arg(limite));
                return false;
            };
        }
        consulta.aPagina = [&](const JsonValue& reply, int) {
            const JsonValue* produtos = fJArr(&reply, QStringLiteral("produto_servico_cadastro"));
            if (!produtos) return true;
            for (const JsonValue& produto : produtos->items()) {
                if (!produto.isObject()) continue;
                if (local && !fDescricaoConfere(fJStr(&produto, QStringLiteral("descricao")),
                                                filtro.descricao))
                    continue;
                // The row is built before the filter because aceita reads the flattened values,
                // not the JSON.
                std::unique_ptr<TLinhaOmie> linha = tabela.NovaLinha(produto);
                if (filtro.aceita(*linha)) tabela.Linhas().push_back(std::move(linha));
            }
            return true;
        };

        abortada = fOmieFalhaPaginas(fOmiePaginas(consulta));
    }

    auto dataSet = std::make_unique<TClientDataSet>();
    tabela.PreencheDataSet(*dataSet, {QStringLiteral("codigo_produto"), QStringLiteral("codigo"),
                                      QStringLiteral("descricao"), QStringLiteral("ean")});
    return dataSet;
}

}  // namespace zefra
