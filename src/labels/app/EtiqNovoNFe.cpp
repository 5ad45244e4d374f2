// Invoice loading: an NF-e from the ERP (by access key or number) or from an
// NF-e XML file, as header data and item rows.
#include <QHash>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesAcentos.h"
#include "core/UFuncoesTexto.h"
#include "erp/json/conta/OmieContaAtual.h"
#include "labels/UNFeXML.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

// An invalid date becomes empty text, so a date missing from the file leaves its box, tree leaf or
// row value blank.
QString data(const QDate& d) {
    return d.isValid() ? DateToStr(d) : QString();
}
// Drops the time of day. The header's issue and exit dates and the matching tree leaves go through
// here, while receipt and contingency stamps keep their time through dataHora.
QString data(const QDateTime& d) {
    return d.isValid() ? DateToStr(d.date()) : QString();
}
QString dataHora(const QDateTime& d) {
    return d.isValid() ? DateTimeToStr(d) : QString();
}
// Serves the tree leaves only. Amounts bound for the boxes and the item rows go through CurrToStr
// instead.
QString numero(double v) {
    return FloatToStr(v);
}

}  // namespace

// Reads one invoice from the ERP as a flat list of names and values, fills the header boxes from
// it and appends one CDSProduto row per invoice line. An error or an empty answer returns before
// any header box is written. With `porChave` the digits of the search text are the access key;
// otherwise the text is the invoice number.
void TEtiqNovoLogica::LoadJSONNFe(bool porChave) {
    const QString pesquisa = c_.texto(u"ePesquisa"_s);
    esperaTexto(u"Nota Fiscal "_s + pesquisa);
    // The datasets are created before the query because pCDSproduto does nothing on a closed
    // CDSProduto: without this step the lines would be dropped silently.
    produtos().CreateDataSet();
    dm_.CDSImagens->CreateDataSet();
    // By number only outgoing invoices (type "1"); by key any invoice.
    const ListaNomeValor doc =
        porChave ? fGetNFJSON(QString(), OnlyDigit(pesquisa), QString(), u"S"_s, u"1"_s)
                 : fGetNFJSON(pesquisa, QString(), u"1"_s, u"S"_s, u"1"_s);
    // A failed query comes back as a list holding an "erro" item, not as an exception, so it must
    // be tested before any other value is used.
    const QString erro = doc.value(u"erro"_s);
    if (!erro.isEmpty()) {
        ShowMessage(pubMSGOmie + u"\r\n"_s + erro);
        log(erro);
        return;
    }
    // An answer without items ends the load with no message from here; the new datasets stay
    // without rows.
    if (doc.isEmpty()) return;

    // Names are upper-cased on both insert and lookup, so their case in the answer does not
    // matter. Of two names differing only in case, the later value stays.
    QHash<QString, QString> mapa;
    for (int i = 0; i < doc.count(); ++i) mapa.insert(doc.name(i).toUpper(), doc.valueFromIndex(i));
    auto fNF = [&](const QString& nome) { return mapa.value(nome.toUpper()); };
    // For ids: a blank value turns into "0", so the id boxes and id fields hold a number even when
    // the invoice links to nothing.
    auto fNFInt = [&](const QString& nome) { return FDefault(fNF(nome), u"0"_s); };
    auto fNFCur = [&](const QString& nome) { return fValorOmie(fNF(nome)); };

    // The linked order, customer and carrier ids are parked in boxes. LoadJSONPedidoVenda takes a
    // code of 0 or less as a search by number, so the "0" of an unlinked invoice must not be
    // passed to it as an order code.
    c_.setTexto(u"ePedidoOmie"_s, fNFInt(u"compl_nIdPedido"_s));
    c_.setTexto(u"eClienteOmie"_s, fNFInt(u"nfDestInt_nCodCli"_s));
    c_.setTexto(u"eTranspOmie"_s, fNFInt(u"compl_nIdTransp"_s));
    c_.setTexto(u"entDOCUMENTO"_s, fNF(u"ide_nNF"_s));
    c_.setTexto(u"entDATA_EMISSAO"_s, fNF(u"ide_dEmi"_s));
    c_.setTexto(u"entSAIDA"_s, fNF(u"ide_dSaiEnt"_s));
    c_.setTexto(u"entSERIE"_s, fNF(u"ide_serie"_s));
    c_.setTexto(u"entCHAVE_NFE"_s, fNF(u"compl_cChaveNFe"_s));
    c_.setTexto(u"entTOTAL_NFE"_s, CurrToStr(fNFCur(u"total_ICMSTot_vNF"_s)));
    // Only "1" counts as outgoing; every other value, blank included, is shown as incoming.
    c_.setTexto(u"entTPnf"_s, fNF(u"ide_tpNF"_s) == "1"_L1 ? u"SAIDA"_s : u"ENTRADA"_s);
    c_.setTexto(u"entAMBIENTE"_s, fNF(u"ide_tpAmb"_s) == "1"_L1 ? u"PRODU  O"_s : u"HOMOLOGA  O"_s);
    c_.setTexto(u"entPEDIDO"_s, fNF(u"pedido_cNumPedido"_s));

    // A missing or non-numeric item count is taken as 0: the header stays filled and no row is
    // appended.
    const int linhas = TryStrToInt(fNF(u"qtde_itens"_s).trimmed()).value_or(0);
    // Lines are numbered from 1 in the flattened names: the description of the second line is read
    // from "det_2_prod_xProd".
    for (int n = 1; n <= linhas; ++n) {
        const QString p = u"det_%1_"_s.arg(n);
        // A fresh list for each line, so no value of the previous line can carry over. The prefix
        // of each name tells pCDSproduto the type to convert to.
        ListaNomeValor l;
        // The order line the invoice line comes from: how the linked order's
        // purchase-order data finds its rows.
        l.setValue(u"S-IDItemOmie"_s, fNFInt(p + u"itempedido_nIdItemPedido"_s));
        // Rows from the ERP start with no labels to print, unlike rows from an XML file, which
        // start with the whole units of the line.
        l.setValue(u"I-QtdEtq"_s, u"0"_s);
        l.setValue(u"S-PROcodigo_produto"_s, fNFInt(p + u"nfProdInt_nCodProd"_s));
        l.setValue(u"S-PROdescricao"_s, fNF(p + u"prod_xProd"_s));
        l.setValue(u"S-PROcodigo"_s, fNF(p + u"prod_cProd"_s));
        l.setValue(u"S-PROcodigo_nf"_s, fNF(p + u"prod_cProd"_s));
        l.setValue(u"S-PROunidade"_s, fNF(p + u"prod_uCom"_s));
        l.setValue(u"S-PROean"_s, fNF(p + u"prod_cEAN"_s));
        l.setValue(u"S-PROncm"_s, fNF(p + u"prod_NCM"_s));
        // The unit value: a line whose product the register does not return
        // keeps it (vProd is the line's total).
        l.setValue(u"C-PROvalor_unitario"_s, CurrToStr(fNFCur(p + u"prod_vUnCom"_s)));
        // No weights are read from the invoice lines, so both start at 0.
        l.setValue(u"C-PROpeso_liq"_s, u"0"_s);
        l.setValue(u"C-PROpeso_bruto"_s, u"0"_s);
        l.setValue(u"S-PROvalortab2"_s, u"0"_s);
        l.setValue(u"C-PROquantidade"_s, CurrToStr(fNFCur(p + u"prod_qCom"_s)));
        l.setValue(u"I-PROvolume_de"_s, u"1"_s);
        l.setValue(u"I-PROvolume_ate"_s, u"1"_s);
        l.setValue(u"S-PROcaractVOLUMES"_s, u"1"_s);
        l.setValue(u"S-PROobs_peditem"_s, fNF(p + u"prod_xProd"_s).left(512));
        // Posts the row at once. If a value cannot be converted, the exception leaves this method
        // with the header and the earlier rows already in place.
        pCDSproduto(u"APPEND"_s, l);
    }
}

// Here the search box holds a file path. Each invoice in the file gets its own tree root and adds
// its items to the same CDSProduto, but the header boxes are overwritten each time, so with
// several invoices they end up showing the last one.
void TEtiqNovoLogica::LerXMLNFe() {
    // Cleared before the file is read, so an unreadable file leaves an empty tree and not the
    // previous invoice's.
    c_.limpaArvore(u"trvwNFe"_s);
    TXmlNotasFiscais notas;
    try {
        notas.LoadFromFile(c_.texto(u"ePesquisa"_s));
    } catch (const EZefra&) {
        ShowMessage(u"Arquivo NFe Inv lido"_s);
        return;
    }
    for (const TXmlNotaFiscal& nota : notas) {
        // Parent -1 makes a root node. The returned number is the handle under which the header
        // groups and the products are hung.
        const int raiz = c_.adicionaNo(u"trvwNFe"_s, -1, nota.NFe.infNFe.ID);
        preencheArvoreNFe(nota, raiz);
        preencheCabecalhoNFeXML(nota);
        // Counts from 1 again for each invoice, so the product nodes under every root start at
        // 001.
        int posicao = 0;
        for (const TXmlNFeDet& det : nota.NFe.Det) carregaLinhaNFeXML(det, ++posicao, raiz);
    }
}

void TEtiqNovoLogica::preencheArvoreNFe(const TXmlNotaFiscal& nota, int raiz) {
    const TXmlNFe& nfe = nota.NFe;
    const QString arvore = u"trvwNFe"_s;
    // Adds one leaf per label and value pair under `no`. The calls below create the group node in
    // the argument itself, so its number needs no variable.
    auto folhas = [&](int no, std::initializer_list<std::pair<const char*, QString>> itens) {
        for (const auto& [rotulo, valor] : itens)
            c_.adicionaNo(arvore, no, QString::fromLatin1(rotulo) + valor);
    };
    c_.adicionaNo(arvore, raiz, u"ID= "_s + nfe.infNFe.ID);
    const TXmlNFeProc& proc = nfe.procNFe;
    folhas(c_.adicionaNo(arvore, raiz, u"procNFe"_s), {{"tpAmb= ", TpAmbToStr(proc.tpAmb)},
                                                       {"verAplic= ", proc.verAplic},
                                                       {"chNFe= ", proc.chNFe},
                                                       {"dhRecbto= ", dataHora(proc.dhRecbto)},
                                                       {"nProt= ", proc.nProt},
                                                       {"digVal= ", proc.digVal},
                                                       {"cStat= ", QString::number(proc.cStat)},
                                                       {"xMotivo= ", proc.xMotivo}});
    const TXmlNFeIde& ide = nfe.Ide;
    folhas(c_.adicionaNo(arvore, raiz, u"Ide"_s),
           {{"cNF= ", QString::number(ide.cNF)},
            {"natOp= ", ide.natOp},
            {"indPag= ", IndpagToStr(ide.indPag)},
            {"modelo= ", QString::number(ide.modelo)},
            {"serie= ", QString::number(ide.serie)},
            {"nNF= ", QString::number(ide.nNF)},
            {"dEmi= ", data(ide.dEmi)},
            {"dSaiEnt= ", data(ide.dSaiEnt)},
            {"hSaiEnt= ", ide.hSaiEnt.isValid() ? ide.hSaiEnt.toString(u"hh:mm:ss"_s) : QString()},
            {"tpNF= ", tpNFToStr(ide.tpNF)},
            {"finNFe= ", FinNFeToStr(ide.finNFe)},
            {"verProc= ", ide.verProc},
            {"cUF= ", QString::number(ide.cUF)},
            {"cMunFG= ", QString::number(ide.cMunFG)},
            {"tpImp= ", TpImpToStr(ide.tpImp)},
            {"tpEmis= ", TpEmisToStr(ide.tpEmis)},
            {"cDV= ", QString::number(ide.cDV)},
            {"tpAmb= ", TpAmbToStr(ide.tpAmb)},
            {"procEmi= ", procEmiToStr(ide.procEmi)},
            {"dhCont= ", dataHora(ide.dhCont)},
            {"xJust= ", ide.xJust}});
}

// Fills the same boxes as the ERP load, but from the file alone, recipient and carrier included,
// with no query.
void TEtiqNovoLogica::preencheCabecalhoNFeXML(const TXmlNotaFiscal& nota) {
    const TXmlNFe& nfe = nota.NFe;
    const TXmlNFeEndereco& end = nfe.Dest.EnderDest;
    c_.setTexto(u"entDOCUMENTO"_s, QString::number(nfe.Ide.nNF));
    c_.setTexto(u"entDATA_EMISSAO"_s, data(nfe.Ide.dEmi));
    c_.setTexto(u"entSAIDA"_s, data(nfe.Ide.dSaiEnt));
    c_.setTexto(u"entSERIE"_s, QString::number(nfe.Ide.serie));
    // The key comes from the authorisation protocol part of the file, not from the invoice's own
    // ID, which is used for the tree.
    c_.setTexto(u"entCHAVE_NFE"_s, nfe.procNFe.chNFe);
    c_.setTexto(u"entTOTAL_NFE"_s, CurrToStr(nfe.Total.ICMSTot.vNF));
    // Type and environment are written as the file's own codes, not as the words LoadJSONNFe
    // writes.
    c_.setTexto(u"entTPnf"_s, nfe.Ide.tpNF);
    c_.setTexto(u"entAMBIENTE"_s, nfe.Ide.tpAmb);
    c_.setTexto(u"entCNPJ"_s, nfe.Dest.CNPJCPF);
    c_.setTexto(u"entDESTINATARIO"_s, nfe.Dest.xNome);
    c_.setTexto(u"entENDERECO"_s, end.xLgr + u" "_s + end.nro);
    c_.setTexto(u"entCOMPLEMENTO"_s, end.xCpl);
    c_.setTexto(u"entBAIRRO"_s, end.xBairro);
    c_.setTexto(u"entCIDADE"_s, end.xMun + u" ("_s + end.UF + u")"_s);
    // The file may hold the postal code without its leading zero.
    c_.setTexto(u"entCEP"_s, StrZero(end.CEP, 8));
    c_.setTexto(u"entTRANSPORTADORA"_s, nfe.Transp.Transporta.xNome);
    c_.setTexto(u"entTRANSPfantasia"_s, nfe.Transp.Transporta.xNome);
    c_.setTexto(u"entPLACA"_s, nfe.Transp.veicTransp.placa);
    c_.setTexto(u"entOBS"_s, nfe.InfAdic.infAdFisco);
    // Emptied so that the internal note of an earlier search does not stay beside this invoice.
    c_.setTexto(u"entOBSinterna"_s, QString());
    c_.setTexto(u"entVOLUMES"_s, u"1"_s);
}

// Adds the product's tree node with its details and traceability entries, picks one lot from those
// entries, then appends the item row with it. The tree shows every entry; the row has room for one
// lot.
void TEtiqNovoLogica::carregaLinhaNFeXML(const TXmlNFeDet& det, int posicao, int raiz) {
    const TXmlNFeProd& prod = det.Prod;
    const QString arvore = u"trvwNFe"_s;
    // Named by position in the file, padded to three digits: the seventh product is "Produto007".
    // The item number stated in the file appears as a leaf below.
    const int no = c_.adicionaNo(arvore, raiz, u"Produto"_s + StrZero(posicao, 3));
    for (const auto& [rotulo, valor] : std::initializer_list<std::pair<const char*, QString>>{
             {"nItem=", QString::number(prod.nItem)},
             {"cProd=", prod.cProd},
             {"cEAN=", prod.cEAN},
             {"xProd=", prod.xProd},
             {"NCM=", prod.NCM},
             {"CFOP=", prod.CFOP},
             {"uCom=", prod.uCom},
             {"qCom=", numero(prod.qCom)},
             {"vUnCom=", numero(prod.vUnCom)},
             {"vProd=", numero(prod.vProd)},
             {"xPed=", prod.xPed},
             {"nItemPedido=", prod.nItemPed},
             {"infAdProd=", det.infAdProd}})
        c_.adicionaNo(arvore, no, QString::fromLatin1(rotulo) + valor);

    // The lot and dates of the last traceability entry that names a lot; a
    // medicine entry wins over a traceability entry.
    QString lote, fabricacao, validade;
    // Shows one entry in the tree and, when it names a lot, makes it the current choice through
    // the captured variables. The order of the calls therefore decides which lot wins.
    auto entrada = [&](const QString& titulo, int k, const QString& nLote, double qLote,
                       const QDate& dFab, const QDate& dVal) {
        const int e = c_.adicionaNo(arvore, no, titulo + StrZero(k, 3));
        c_.adicionaNo(arvore, e, u"nLote="_s + nLote);
        c_.adicionaNo(arvore, e, u"qLote="_s + numero(qLote));
        c_.adicionaNo(arvore, e, u"dFab="_s + data(dFab));
        c_.adicionaNo(arvore, e, u"dVal="_s + data(dVal));
        // An entry without a lot number stays visible in the tree but does not displace an earlier
        // one: lots "A", "B" and blank give "B".
        if (Empty(nLote)) return;
        // Lot and dates change together, even when a date is empty, so the row never mixes one
        // entry's lot with another's dates.
        lote = nLote;
        fabricacao = data(dFab);
        validade = data(dVal);
    };
    int k = 0;
    for (const TXmlNFeRastro& r : prod.rastro)
        entrada(u"Rastro"_s, ++k, r.nLote, r.qLote, r.dFab, r.dVal);
    // Medicine entries have their own numbering, and must run after the traceability entries to
    // override them.
    k = 0;
    for (const TXmlNFeMed& m : prod.med)
        entrada(u"Medicamento"_s, ++k, m.nLote, m.qLote, m.dFab, m.dVal);

    // The label count below drops the fraction: a quantity of 12.7 starts with 12 labels, 0.5 with
    // none. PROquantidade keeps the decimals.
    ListaNomeValor l;
    // The item starts with as many labels as whole units.
    l.setValue(u"I-QtdEtq"_s, QString::number(static_cast<qint64>(prod.qCom)));
    l.setValue(u"S-PROdescricao"_s, prod.xProd);
    l.setValue(u"S-PROcodigo"_s, prod.cProd);
    l.setValue(u"S-PROunidade"_s, prod.uCom);
    l.setValue(u"S-PROean"_s, prod.cEAN);
    l.setValue(u"S-PROncm"_s, prod.NCM);
    l.setValue(u"S-PROvalortab2"_s, u"0"_s);
    l.setValue(u"C-PROquantidade"_s, CurrToStr(Currency::fromDouble(prod.qCom)));
    l.setValue(u"I-PROvolume_de"_s, u"1"_s);
    l.setValue(u"I-PROvolume_ate"_s, u"1"_s);
    l.setValue(u"S-PROauxLOTE"_s, lote);
    l.setValue(u"S-PROauxVALIDADE"_s, validade);
    // The manufacturing date goes in as a typed date, so its text must be one pCDSproduto can
    // convert; the expiry date above is stored as plain text.
    l.setValue(u"D-PROauxFABRICACAO"_s, fabricacao);
    l.setValue(u"S-PROcaractVOLUMES"_s, u"1"_s);
    // The cut comes before the decoding, so the 512 characters are counted on the raw text.
    l.setValue(u"S-PROobs_peditem"_s, fDecodeUTF8(det.infAdProd.left(512)));
    pCDSproduto(u"APPEND"_s, l);
}

}  // namespace zefra
