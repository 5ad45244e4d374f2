// Product, stock and production-order loading: products of the ERP register
// as item rows (or completing one), with their characteristics and images;
// the stock balance of a row; one production order as a row.
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesAcentos.h"
#include "core/UFuncoesTexto.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieGlobais.h"
#include "erp/json/OmieLog.h"
#include "erp/json/conta/OmieContaAtual.h"
#include "erp/json/queries/OmieValores.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

const QString kAscendente = u"OrdenarAscendenteoNomedx"_s;
const QString kDescendente = u"OrdenarDescendenteoNomedx"_s;

// What one product's characteristics give its row.
struct Caracteristicas {
    // An empty member means that no usable characteristic of that kind was read. fabricacao holds
    // a parsed date written back as text, while validade keeps the register's wording; caract[0]
    // to caract[2] answer the names typed in eCARACT1 to eCARACT3.
    QString cor, tamanho, lote, fabricacao, validade, caract[3], texto;
    QString volumes = u"1"_s;
};

// Every line break as one blank.
QString semQuebras(QString texto) {
    // CR LF goes first so that the pair gives one blank: "A\r\nB" becomes "A B", where replacing
    // the single characters first would leave two.
    texto.replace(u"\r\n"_s, u" "_s);
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

// The product's characteristics into `cds` (CDSCaract, recreated) and what
// they give its row; a failure is logged and leaves what was read so far.
Caracteristicas carregaCaracteristicas(TClientDataSet& cds, TControlesEtq& c,
                                       const std::function<QString(const QString&)>& v,
                                       const QString& codigo) {
    Caracteristicas car;
    try {
        // The dataset is reused for each product: closing and recreating it leaves only the
        // current product's rows. The index definitions are added only when Find misses them,
        // since they may still be there from the previous product.
        cds.Close();
        cds.setIndexName(QString());
        if (!cds.IndexDefs().Find(kAscendente))
            cds.IndexDefs().Add(kAscendente, u"Nome"_s, ixCaseInsensitive);
        if (!cds.IndexDefs().Find(kDescendente))
            cds.IndexDefs().Add(kDescendente, u"Nome"_s, ixCaseInsensitive | ixDescending);
        cds.CreateDataSet();
        const bool mostraNome = c.marcado(u"ckCaractNome"_s);
        QString ajustes[3];
        for (int i = 0; i < 3; ++i)
            ajustes[i] = c.texto(u"eCARACT%1"_s.arg(i + 1)).trimmed().toUpper();
        const int n = TryStrToInt(v(u"qtde_caract"_s).trimmed()).value_or(0);
        for (int i = 1; i <= n; ++i) {
            const QString nome = v(u"caract_%1_nome"_s.arg(i));
            const QString conteudo = v(u"caract_%1_conteudo"_s.arg(i));
            const QString N = nome.trimmed().toUpper();
            cds.Append();
            cds.FieldByName(u"Nome"_s).setAsString(nome);
            cds.FieldByName(u"Conteudo"_s)
                .setAsString(mostraNome ? nome + u": "_s + conteudo : conteudo);
            if (N == "COR"_L1) {
                cds.FieldByName(u"Cor"_s).setAsString(conteudo);
                car.cor = conteudo;
            }
            if (N == "TAMANHO"_L1) {
                cds.FieldByName(u"Tamanho"_s).setAsString(conteudo);
                car.tamanho = conteudo;
            }
            // VOLUME, FAB and VAL match by prefix, so "Volumes" counts too, while COR, TAMANHO and
            // LOTE must match in full. Content that is not a whole number gives 1 volume. When two
            // characteristics match, the later one wins in car.
            if (N.startsWith("VOLUME"_L1)) {
                const int volumes = TryStrToInt(conteudo.trimmed()).value_or(1);
                cds.FieldByName(u"Volumes"_s).setAsInteger(volumes);
                car.volumes = QString::number(volumes);
            }
            if (N == "LOTE"_L1) {
                cds.FieldByName(u"Lote"_s).setAsString(conteudo);
                car.lote = conteudo;
            }
            if (N.startsWith("FAB"_L1)) {
                // Text that does not parse as a date leaves Fabricacao and car.fabricacao unset,
                // but it still stands in Conteudo and so in the joined text.
                if (const auto d = TryStrToDate(conteudo.trimmed())) {
                    cds.FieldByName(u"Fabricacao"_s).setAsDate(*d);
                    car.fabricacao = DateToStr(*d);
                }
            }
            if (N.startsWith("VAL"_L1)) {
                cds.FieldByName(u"Validade"_s).setAsString(conteudo);
                car.validade = conteudo;
            }
            // These tests are independent of those above: a characteristic named "Cor" fills Cor
            // and, if eCARACT2 says "cor", Caract2 as well.
            for (int k = 0; k < 3; ++k) {
                if (ajustes[k].isEmpty() || ajustes[k] != N) continue;
                cds.FieldByName(u"Caract%1"_s.arg(k + 1)).setAsString(conteudo);
                car.caract[k] = conteudo;
            }
            cds.Post();
        }
        // The index is chosen after all rows are in, and the joined text follows its order. With
        // ckCaractNome ticked and ascending order, Cor = Azul and Tamanho = M give "Cor: Azul
        // Tamanho: M"; CkCaractLinha puts a carriage return between them instead of the blank.
        cds.setIndexName(c.marcado(u"CkCaractOrdem"_s) ? kDescendente : kAscendente);
        const QString separador = c.marcado(u"CkCaractLinha"_s) ? u"\r"_s : u" "_s;
        for (cds.First(); !cds.Eof(); cds.Next()) {
            if (!car.texto.isEmpty()) car.texto += separador;
            car.texto += cds.FieldByName(u"Conteudo"_s).AsString();
        }
        cds.First();
    } catch (const std::exception& e) {
        // Drops a half-written row. car keeps the single values read before the failure, but texto
        // is built after the loop and so is empty when the loop fails.
        if (cds.State() != dsBrowse && cds.Active()) cds.Cancel();
        pGravaLogOmie(u"Caracteristicas do produto "_s + codigo + u": "_s +
                      QString::fromUtf8(e.what()));
    }

    return car;
}

// The product's image addresses into `img` (CDSImagens); a failure is
// logged and keeps the images read so far.
void carregaImagens(TClientDataSet& img, const std::function<QString(const QString&)>& v,
                    const QString& codigo) {
    // Unlike CDSCaract, img is neither closed nor recreated here, so the images of successive
    // products add up in it.
    try {
        const int n = TryStrToInt(v(u"qtde_imagens"_s).trimmed()).value_or(0);
        int seq = 0;
        for (int i = 1; i <= n; ++i) {
            const QString url = v(u"imagens_%1_url_imagem"_s.arg(i));
            if (url.trimmed().isEmpty()) continue;
            img.Append();
            img.FieldByName(u"codigo_produto"_s).setAsString(v(u"codigo_produto"_s));
            img.FieldByName(u"codigo"_s).setAsString(codigo);
            // Seq counts only stored images and starts anew for each product: with image 2 of 3
            // blank, the other two get 1 and 2.
            img.FieldByName(u"Seq"_s).setAsInteger(++seq);
            img.FieldByName(u"url"_s).setAsString(url);
            img.Post();
        }
    } catch (const std::exception& e) {
        if (img.Active() && img.State() != dsBrowse) img.Cancel();
        pGravaLogOmie(u"Imagens do produto "_s + codigo + u": "_s + QString::fromUtf8(e.what()));
    }
}
}  // namespace

// modo goes through to pCDSproduto: "APPEND" for new rows, "EDIT" for the current one. A reset
// belongs to a fresh search; completaLinhas passes false to keep its rows.
void TEtiqNovoLogica::pRetDadosProdutos(const QString& modo, const QString& tipo,
                                        const QString& valor, bool reset) {
    if (reset) pCriaDATASET();
    LoadJSONProdutos(modo, tipo, valor, reset);
}

// Translates tipo into one filter, fetches the matching products while progress is shown and hands
// each to produtoParaLinha. An unknown tipo or an empty result ends with a message and adds no
// row.
void TEtiqNovoLogica::LoadJSONProdutos(const QString& modo, const QString& tipo,
                                       const QString& valor, bool reset) {
    if (reset) {
        pCriaDATASET();
        esperaTexto(u"Consultando cadastro de produtos"_s);
    }
    TOmieSituacaoProd situacao = psAtivos;
    if (tipo == "DESCRICAO"_L1 || tipo == "COD_FAMILIA"_L1) {
        const int status = c_.indice(u"cbStatusProduto"_s);
        // Index 1 means inactive, 2 all, and anything else, -1 included, active. The searches by
        // code, EAN or id do not read the combo and pass psAtivos.
        situacao = status == 1 ? psInativos : status == 2 ? psTodos : psAtivos;
    } else if (tipo != "CODIGO"_L1 && tipo != "EAN"_L1 && tipo != "CODIGO_PRODUTO"_L1) {
        ShowMessage(u"Opção de pesquisa não tratada: "_s + tipo);
        return;
    }

    std::unique_ptr<TClientDataSet> ds;
    pIniciaProgresso(u"Consultando cadastro de produtos"_s);
    try {
        // Each call sets one of the five filters, in the order family, description, EAN, code, id.
        // The description goes between wildcards, so "cabo" is sent as "%cabo%"; an id that is not
        // a number becomes 0.
        if (tipo == "CODIGO"_L1)
            ds = fGetProdutosJSON(QString(), QString(), QString(), valor, 0, situacao);
        else if (tipo == "EAN"_L1)
            ds = fGetProdutosJSON(QString(), QString(), valor, QString(), 0, situacao);
        else if (tipo == "DESCRICAO"_L1)
            ds = fGetProdutosJSON(QString(), u"%"_s + valor + u"%"_s, QString(), QString(), 0,
                                  situacao);
        else if (tipo == "COD_FAMILIA"_L1)
            ds = fGetProdutosJSON(valor, QString(), QString(), QString(), 0, situacao);
        else
            ds = fGetProdutosJSON(QString(), QString(), QString(), QString(),
                                  fInteiroDecimal(valor).value_or(0), situacao);
    } catch (...) {
        pFimProgresso();
        throw;
    }
    pFimProgresso();

    // An interrupted search can still deliver rows. They are loaded and the count is marked as
    // partial; without rows the message says interrupted instead of not found.
    const bool interrompida = pubOmieCancelado;
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        ShowMessage(interrompida ? u"Pesquisa interrompida."_s : u"Nenhum produto encontrado."_s);
        return;
    }
    c_.setTexto(u"lRegistros"_s,
                QString::number(ds->RecordCount()) + u" registro(s) encontrado(s)"_s +
                    (interrompida ? u" - pesquisa interrompida (parcial)"_s : QString()));
    pump();
    for (ds->First(); !ds->Eof(); ds->Next()) produtoParaLinha(*ds, modo);
}

// Turns one register record into named values for pCDSproduto, refilling CDSCaract and adding to
// CDSImagens on the way. After several products CDSCaract holds the characteristics of the last
// one only.
void TEtiqNovoLogica::produtoParaLinha(TClientDataSet& ds, const QString& modo) {
    // A column the reply lacks reads as empty.
    auto v = [&](const QString& coluna) { return fCDSValor(&ds, coluna); };
    const QString codigo = v(u"codigo"_s);
    const QString valorUnitario = fTextoValorOmie(v(u"valor_unitario"_s));
    const QString estoque = fTextoValorOmie(v(u"quantidade_estoque"_s));
    // The register sends the net weight as "peso_liq".
    const QString pesoLiq = fTextoValorOmie(FDefault(v(u"peso_liquido"_s), v(u"peso_liq"_s)));
    const QString pesoBruto = fTextoValorOmie(v(u"peso_bruto"_s));

    const Caracteristicas car = carregaCaracteristicas(*dm_.CDSCaract, c_, v, codigo);
    carregaImagens(*dm_.CDSImagens, v, codigo);

    // Each key is a prefix and a field name. Here C- goes with amounts that passed through
    // fTextoValorOmie, I- with whole numbers and S- with the rest, so a new entry needs the prefix
    // that fits its value.
    ListaNomeValor l;
    l.setValue(u"S-PROcodigo_produto"_s, v(u"codigo_produto"_s));
    l.setValue(u"S-PROdescricao"_s, fDecodeUTF8(v(u"descricao"_s)));
    l.setValue(u"S-PROcodigo"_s, codigo);
    l.setValue(u"S-PROunidade"_s, v(u"unidade"_s));
    l.setValue(u"S-PROean"_s, v(u"ean"_s));
    l.setValue(u"S-PROncm"_s, v(u"ncm"_s));
    l.setValue(u"C-PROvalor_unitario"_s, valorUnitario);
    l.setValue(u"S-PROcodigo_familia"_s, v(u"codigo_familia"_s));
    l.setValue(u"C-PROpeso_liq"_s, pesoLiq);
    l.setValue(u"C-PROpeso_bruto"_s, pesoBruto);
    l.setValue(u"S-PROmarca"_s, fDecodeUTF8(v(u"marca"_s)));
    l.setValue(u"S-PROdescr_detalhada"_s, fDecodeUTF8(v(u"descr_detalhada"_s)));
    l.setValue(u"S-PROobs_internas"_s, fDecodeUTF8(v(u"obs_internas"_s)));
    l.setValue(u"S-PROdescricao_familia"_s, fDecodeUTF8(v(u"descricao_familia"_s)));
    l.setValue(u"S-PROcaracCOR"_s, car.cor);
    l.setValue(u"S-PROcaractTAM"_s, car.tamanho);
    l.setValue(u"S-PROcaractVOLUMES"_s, car.volumes);
    l.setValue(u"S-PROcaracteristicas"_s, car.texto);
    l.setValue(u"S-PROauxLote"_s, car.lote);
    l.setValue(u"S-PROauxFabricacao"_s, car.fabricacao);
    l.setValue(u"S-PROauxValidade"_s, car.validade);
    for (int k = 0; k < 3; ++k) l.setValue(u"S-PROcaract%1"_s.arg(k + 1), car.caract[k]);
    l.setValue(u"S-PROdias_garantia"_s, v(u"dias_garantia"_s));
    // Only new rows take the register's stock as their quantity. With "EDIT" the row keeps the
    // quantity of its order, invoice or production order.
    if (modo == "APPEND"_L1) {
        l.setValue(u"I-QtdEtq"_s, u"0"_s);
        l.setValue(u"C-PROquantidade"_s, estoque);
    }
    pCDSproduto(modo, l);
}

// Puts the balance into the current row of the item dataset, so the caller must have positioned
// it; completaLinhas does that through volta().
void TEtiqNovoLogica::LoadJSONEstoque(const QString& produto, const QString& local) {
    const std::optional<qint64> id = fInteiroDecimal(produto.trimmed());
    const bool semLocal = local.trimmed().isEmpty();
    // A blank location becomes 0 and is accepted, while one that is not a number leaves the
    // optional empty and is refused, as is a product id of 0 or less.
    const std::optional<qint64> codigoLocal = semLocal ? 0 : fInteiroDecimal(local.trimmed());
    if (!id || *id <= 0 || !codigoLocal) {
        ShowMessage(u"Verifique se as informações digitadas estão corretas"_s);
        return;
    }
    const ListaNomeValor doc = fGetPosicaoEstoqueJSON(*codigoLocal, *id);
    const QString erro = doc.value(u"erro"_s);
    if (!erro.isEmpty()) {
        // An error goes to the log and leaves the quantity alone, so the row loop is not held up
        // by a message for each row.
        log(erro);
        return;
    }
    if (doc.isEmpty()) return;
    ListaNomeValor l;
    l.setValue(u"C-PROquantidade"_s, fTextoValorOmie(doc.value(u"saldo"_s)));
    pCDSproduto(u"EDIT"_s, l);
}

// The order number comes from ePesquisa, the same box that carregaPorTipo reads for the argument.
void TEtiqNovoLogica::LoadJSONProducao(const QString&) {
    pCriaDATASET();
    // Leftovers of an earlier interruption are cleared first: FCancelado_ is tested after the
    // fetch, and a stale value would report an order that was not found as an interrupted search.
    FCancelado_ = false;
    amb_.limpaEsc();
    const QString numero = c_.texto(u"ePesquisa"_s).trimmed();
    std::unique_ptr<TClientDataSet> ds = fGetOrdemProducaoNumeroJSON(
        numero, 0,
        [this](int pagina, int total, bool& cancelar) { pProgressoOP(pagina, total, cancelar); });
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        log(pubOmieCancelado || FCancelado_
                ? u"Pesquisa da ordem de produção "_s + numero + u" interrompida."_s
                : u"Ordem de produção "_s + numero + u" não localizada."_s);
        return;
    }
    ds->First();
    auto v = [&](const char* coluna) { return fCDSValor(ds.get(), QString::fromLatin1(coluna)); };
    ListaNomeValor l;
    l.setValue(u"I-QtdEtq"_s, u"0"_s);
    // Its product's register data comes with the search's completion.
    l.setValue(u"S-PROcodigo_produto"_s, FDefault(v("identificacao_nCodProduto"), u"0"_s));
    l.setValue(u"S-PROvalortab2"_s, u"0"_s);
    l.setValue(u"C-PROquantidade"_s, fTextoValorOmie(v("identificacao_nQtde")));
    l.setValue(u"S-PROnumeroOP"_s, v("identificacao_cNumOP"));
    l.setValue(u"S-PROdtinclusaoOP"_s, v("outrasInf_dInclusao"));
    l.setValue(u"S-PROhrinclusaoOP"_s, v("outrasInf_hInclusao"));
    l.setValue(u"S-PROdtconclusaoOP"_s, v("outrasInf_dConclusao"));
    l.setValue(u"S-PROhrconclusaoOP"_s, v("outrasInf_hConclusao"));
    l.setValue(u"I-PROvolume_de"_s, u"1"_s);
    l.setValue(u"I-PROvolume_ate"_s, u"1"_s);
    l.setValue(u"S-PROcaractVOLUMES"_s, u"1"_s);
    // Breaks are replaced before the cut, so a CR LF pair takes one of the 512 characters, not
    // two.
    l.setValue(u"S-PROobs_peditem"_s, semQuebras(v("observacoes_cObs")).left(512));
    pCDSproduto(u"APPEND"_s, l);
}

}  // namespace zefra
