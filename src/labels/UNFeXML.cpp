/*
 * Reads NF-e invoices from XML into plain structures. A file is checked for size and read into
 * memory, the bytes are parsed, the NFe and protNFe elements are collected from the whole tree,
 * and each invoice is filled in, paired with its protocol and appended to the list. Small lookup
 * helpers carry all field access: a missing element gives a null node, and a null node gives empty
 * text or 0, so the filling code needs no checks of its own. Problems with the file or its basic
 * structure are thrown as ENFeXML, while an unreadable field just gets its neutral value.
 */
#include "labels/UNFeXML.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "labels/LayoutNumero.h"

namespace zefra {

namespace {

using pugi::xml_node;

// The name without its namespace prefix.
const char* nomeLocal(const xml_node& no) {
    // "nfe:det" gives "det", so files with and without prefixes are read alike.
    const char* nome = no.name();
    const char* doisPontos = std::strrchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

// The type is tested as well because processing instructions also carry a name.
bool chamado(const xml_node& no, const char* nome) {
    return no.type() == pugi::node_element && std::strcmp(nomeLocal(no), nome) == 0;
}

// Looks at direct children only and returns the first match. A null node in gives a null node out,
// which lets lookups be chained.
xml_node fNo(const xml_node& no, const char* nome) {
    if (!no) return {};
    for (xml_node filho = no.first_child(); filho; filho = filho.next_sibling())
        if (chamado(filho, nome)) return filho;
    return {};
}

// Follows a path such as "infProt/chNFe" one step at a time through fNo and ends with a null node
// at the first step that is missing. Each step takes the first match and never goes back to try a
// sibling.
xml_node fCaminho(xml_node no, const char* caminho) {
    const char* inicio = caminho;
    while (no) {
        const char* barra = std::strchr(inicio, '/');
        const std::string passo = barra ? std::string(inicio, barra) : std::string(inicio);
        no = fNo(no, passo.c_str());
        if (!barra) break;
        inicio = barra + 1;
    }
    return no;
}

// The element's text when it holds only text (comments aside); otherwise empty.
QString textoDe(const xml_node& no) {
    if (!no) return {};
    std::string texto;
    for (xml_node filho = no.first_child(); filho; filho = filho.next_sibling()) {
        switch (filho.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // Text can arrive in several pieces, split by a comment or a CDATA section, so the
                // pieces are joined: "12", a comment and "3" give "123".
                texto += filho.value();
                break;
            case pugi::node_element:
                return {};
            default:
                break;
        }
    }
    return QString::fromUtf8(texto);
}

QString fTxt(const xml_node& no, const char* caminho) {
    return textoDe(fCaminho(no, caminho));
}

// Unlike elements, attributes are compared by their full name, prefix included.
QString fAtrib(const xml_node& no, const char* nome) {
    if (!no) return {};
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute())
        if (std::strcmp(a.name(), nome) == 0) return QString::fromUtf8(a.value());
    return {};
}

// A missing element and an unreadable number both give 0, so the caller cannot tell them from a
// written 0.
double fNum(const xml_node& no, const char* caminho) {
    return LeNumeroPonto(fTxt(no, caminho)).value_or(0);
}

// A decimal integer of the text (an optional sign, digits only); 0 otherwise.
int inteiroDecimal(const QString& raw) {
    const QString t = TrimBrancos(raw);
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) ++i;
    // An empty text or a sign alone has no digits.
    if (i >= t.size()) return 0;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9')) return 0;
    bool ok = false;
    // The text has the right form by now, so this fails only when the number does not fit an int:
    // "3000000000" gives 0.
    const int v = t.toInt(&ok);
    return ok ? v : 0;
}

int fInt(const xml_node& no, const char* caminho) {
    return inteiroDecimal(fTxt(no, caminho));
}

// The amount is read as a double first. The bound is tested before the conversion and excludes
// 9.0e14 itself; an amount outside it becomes a default Currency.
Currency fMoeda(const xml_node& no, const char* caminho) {
    const double v = fNum(no, caminho);
    // Beyond the fixed-point range the value cannot be an invoice amount.
    if (!(std::fabs(v) < 9.0e14)) return Currency();
    return Currency::fromDouble(v);
}

// An empty CNPJ element counts as missing, and the CPF is then used.
QString fCNPJCPF(const xml_node& no) {
    const QString cnpj = fTxt(no, "CNPJ");
    return cnpj.isEmpty() ? fTxt(no, "CPF") : cnpj;
}

// Every element of that local name from the root down, in document order; a
// matching element's own children are not searched. Iterative, so a deeply
// nested file cannot exhaust the stack.
std::vector<xml_node> pColetaNos(const xml_node& raiz, const char* nome) {
    std::vector<xml_node> achados;
    std::vector<xml_node> pilha;
    if (raiz) pilha.push_back(raiz);
    while (!pilha.empty()) {
        const xml_node no = pilha.back();
        pilha.pop_back();
        if (chamado(no, nome)) {
            achados.push_back(no);
            // Skipping the children is what keeps a match nested inside another match out of the
            // result.
            continue;
        }
        const std::size_t antes = pilha.size();
        for (xml_node filho = no.first_child(); filho; filho = filho.next_sibling())
            if (filho.type() == pugi::node_element) pilha.push_back(filho);
        // The stack gives back the last entry first, so the children just pushed are turned round:
        // A, B, C are stored as C, B, A and A is visited next. Only the part above the old size is
        // reversed, since the rest already waits in the right order.
        std::reverse(pilha.begin() + static_cast<std::ptrdiff_t>(antes), pilha.end());
    }
    return achados;
}

// Serves both the issuer's and the recipient's address. With a null node all texts become empty
// and all numbers 0.
void pLerEndereco(const xml_node& no, TXmlNFeEndereco& e) {
    e.xLgr = fTxt(no, "xLgr");
    e.nro = fTxt(no, "nro");
    e.xCpl = fTxt(no, "xCpl");
    e.xBairro = fTxt(no, "xBairro");
    e.cMun = fInt(no, "cMun");
    e.xMun = fTxt(no, "xMun");
    e.UF = fTxt(no, "UF");
    e.CEP = fInt(no, "CEP");
    e.cPais = fInt(no, "cPais");
    e.xPais = fTxt(no, "xPais");
    e.fone = fTxt(no, "fone");
}

void pLerIde(const xml_node& inf, TXmlNFeIde& ide) {
    const xml_node no = fNo(inf, "ide");
    ide.cUF = fInt(no, "cUF");
    ide.cNF = fInt(no, "cNF");
    ide.natOp = fTxt(no, "natOp");
    ide.indPag = fTxt(no, "indPag");
    // The payment form is looked up in the payment group when "ide" has none. The path starts at
    // infNFe because "pag" is a sibling of "ide", and only the first detPag is consulted.
    if (ide.indPag.isEmpty()) ide.indPag = fTxt(inf, "pag/detPag/indPag");
    ide.modelo = fInt(no, "mod");
    ide.serie = fInt(no, "serie");
    ide.nNF = fInt(no, "nNF");
    ide.tpNF = fTxt(no, "tpNF");
    ide.idDest = fTxt(no, "idDest");
    ide.cMunFG = fInt(no, "cMunFG");
    ide.tpImp = fTxt(no, "tpImp");
    ide.tpEmis = fTxt(no, "tpEmis");
    ide.cDV = fInt(no, "cDV");
    ide.tpAmb = fTxt(no, "tpAmb");
    ide.finNFe = fTxt(no, "finNFe");
    ide.indFinal = fTxt(no, "indFinal");
    ide.indPres = fTxt(no, "indPres");
    ide.procEmi = fTxt(no, "procEmi");
    ide.verProc = fTxt(no, "verProc");
    ide.xJust = fTxt(no, "xJust");

    const QString dhEmi = fTxt(no, "dhEmi");
    // The element with date and time wins; the plain date is used only when it is absent or empty.
    ide.dEmi = fXmlData(dhEmi.isEmpty() ? fTxt(no, "dEmi") : dhEmi);
    const QString dhSaiEnt = fTxt(no, "dhSaiEnt");
    // One combined element or two separate ones can hold this moment. If the combined one has text
    // but cannot be read, the separate ones are not tried and the time is left as it was.
    if (!dhSaiEnt.isEmpty()) {
        ide.dSaiEnt = fXmlData(dhSaiEnt);
        if (ide.dSaiEnt.isValid()) ide.hSaiEnt = ide.dSaiEnt.time();
    } else {
        ide.dSaiEnt = fXmlData(fTxt(no, "dSaiEnt"));
        ide.hSaiEnt = fXmlHora(fTxt(no, "hSaiEnt"));
    }
    ide.dhCont = fXmlData(fTxt(no, "dhCont"));
}

void pLerProd(const xml_node& det, int posicao, TXmlNFeProd& p) {
    const QString nItem = fAtrib(det, "nItem");
    const int n = inteiroDecimal(nItem);
    // inteiroDecimal returns 0 for a real "0" and for an unreadable text, so the text itself
    // decides between them. "7" gives 7 and "0" gives 0, while a missing attribute or "abc" gives
    // the item's position.
    p.nItem = (n != 0 || TrimBrancos(nItem) == QLatin1String("0")) ? n : posicao;
    const xml_node prod = fNo(det, "prod");
    p.cProd = fTxt(prod, "cProd");
    p.cEAN = fTxt(prod, "cEAN");
    p.xProd = fTxt(prod, "xProd");
    p.NCM = fTxt(prod, "NCM");
    p.CEST = fTxt(prod, "CEST");
    p.CFOP = fTxt(prod, "CFOP");
    p.uCom = fTxt(prod, "uCom");
    // Quantities and values of an item stay doubles and do not pass through fMoeda, so its bound
    // applies to the invoice totals only.
    p.qCom = fNum(prod, "qCom");
    p.vUnCom = fNum(prod, "vUnCom");
    p.vProd = fNum(prod, "vProd");
    p.cEANTrib = fTxt(prod, "cEANTrib");
    p.uTrib = fTxt(prod, "uTrib");
    p.qTrib = fNum(prod, "qTrib");
    p.vUnTrib = fNum(prod, "vUnTrib");
    p.vFrete = fNum(prod, "vFrete");
    p.vSeg = fNum(prod, "vSeg");
    p.vDesc = fNum(prod, "vDesc");
    p.vOutro = fNum(prod, "vOutro");
    p.xPed = fTxt(prod, "xPed");
    p.nItemPed = fTxt(prod, "nItemPed");
    // These groups may repeat, and fNo would return only the first, so the children are walked and
    // kept in document order. Without a "prod" element the loop does not run.
    for (xml_node filho = prod.first_child(); filho; filho = filho.next_sibling()) {
        if (chamado(filho, "rastro")) {
            TXmlNFeRastro r;
            r.nLote = fTxt(filho, "nLote");
            r.qLote = fNum(filho, "qLote");
            // An unreadable date gives a null date here, and the batch is still added.
            r.dFab = fXmlData(fTxt(filho, "dFab")).date();
            r.dVal = fXmlData(fTxt(filho, "dVal")).date();
            r.cAgreg = fTxt(filho, "cAgreg");
            p.rastro.append(r);
        } else if (chamado(filho, "med")) {
            TXmlNFeMed m;
            m.cProdANVISA = fTxt(filho, "cProdANVISA");
            m.xMotivoIsencao = fTxt(filho, "xMotivoIsencao");
            m.nLote = fTxt(filho, "nLote");
            m.qLote = fNum(filho, "qLote");
            m.dFab = fXmlData(fTxt(filho, "dFab")).date();
            m.dVal = fXmlData(fTxt(filho, "dVal")).date();
            m.vPMC = fNum(filho, "vPMC");
            p.med.append(m);
        }
    }
}

void pLerNFe(const xml_node& noNFe, TXmlNFe& nfe) {
    const xml_node inf = fNo(noNFe, "infNFe");
    // This is the one group an invoice cannot do without; every other missing group only leaves
    // empty fields.
    if (!inf) throw ENFeXML(QStringLiteral("Grupo infNFe nao encontrado"));
    nfe.infNFe.ID = fAtrib(inf, "Id");
    nfe.infNFe.Versao = fAtrib(inf, "versao");
    pLerIde(inf, nfe.Ide);

    const xml_node noEmit = fNo(inf, "emit");
    nfe.Emit.CNPJCPF = fCNPJCPF(noEmit);
    nfe.Emit.xNome = fTxt(noEmit, "xNome");
    nfe.Emit.xFant = fTxt(noEmit, "xFant");
    nfe.Emit.IE = fTxt(noEmit, "IE");
    nfe.Emit.IEST = fTxt(noEmit, "IEST");
    nfe.Emit.IM = fTxt(noEmit, "IM");
    nfe.Emit.CRT = fTxt(noEmit, "CRT");
    pLerEndereco(fNo(noEmit, "enderEmit"), nfe.Emit.EnderEmit);

    const xml_node dest = fNo(inf, "dest");
    nfe.Dest.CNPJCPF = fCNPJCPF(dest);
    nfe.Dest.idEstrangeiro = fTxt(dest, "idEstrangeiro");
    nfe.Dest.xNome = fTxt(dest, "xNome");
    nfe.Dest.indIEDest = fTxt(dest, "indIEDest");
    nfe.Dest.IE = fTxt(dest, "IE");
    nfe.Dest.ISUF = fTxt(dest, "ISUF");
    nfe.Dest.email = fTxt(dest, "email");
    pLerEndereco(fNo(dest, "enderDest"), nfe.Dest.EnderDest);

    for (xml_node filho = inf.first_child(); filho; filho = filho.next_sibling()) {
        if (!chamado(filho, "det")) continue;
        TXmlNFeDet det;
        // The size is taken before the append, so the fallback position counts from 1 among the
        // "det" elements.
        pLerProd(filho, static_cast<int>(nfe.Det.size()) + 1, det.Prod);
        det.infAdProd = fTxt(filho, "infAdProd");
        nfe.Det.append(det);
    }

    // When the path is missing, each total below is read from a null node and becomes zero.
    const xml_node tot = fCaminho(inf, "total/ICMSTot");
    TXmlNFeICMSTot& t = nfe.Total.ICMSTot;
    t.vBC = fMoeda(tot, "vBC");
    t.vICMS = fMoeda(tot, "vICMS");
    t.vICMSDeson = fMoeda(tot, "vICMSDeson");
    t.vFCP = fMoeda(tot, "vFCP");
    t.vBCST = fMoeda(tot, "vBCST");
    t.vST = fMoeda(tot, "vST");
    t.vFCPST = fMoeda(tot, "vFCPST");
    t.vProd = fMoeda(tot, "vProd");
    t.vFrete = fMoeda(tot, "vFrete");
    t.vSeg = fMoeda(tot, "vSeg");
    t.vDesc = fMoeda(tot, "vDesc");
    t.vII = fMoeda(tot, "vII");
    t.vIPI = fMoeda(tot, "vIPI");
    t.vPIS = fMoeda(tot, "vPIS");
    t.vCOFINS = fMoeda(tot, "vCOFINS");
    t.vOutro = fMoeda(tot, "vOutro");
    t.vNF = fMoeda(tot, "vNF");
    t.vTotTrib = fMoeda(tot, "vTotTrib");

    const xml_node transp = fNo(inf, "transp");
    nfe.Transp.modFrete = fTxt(transp, "modFrete");
    const xml_node transporta = fNo(transp, "transporta");
    nfe.Transp.Transporta.CNPJCPF = fCNPJCPF(transporta);
    nfe.Transp.Transporta.xNome = fTxt(transporta, "xNome");
    nfe.Transp.Transporta.IE = fTxt(transporta, "IE");
    nfe.Transp.Transporta.xEnder = fTxt(transporta, "xEnder");
    nfe.Transp.Transporta.xMun = fTxt(transporta, "xMun");
    nfe.Transp.Transporta.UF = fTxt(transporta, "UF");
    const xml_node veic = fNo(transp, "veicTransp");
    nfe.Transp.veicTransp.placa = fTxt(veic, "placa");
    nfe.Transp.veicTransp.UF = fTxt(veic, "UF");
    nfe.Transp.veicTransp.RNTC = fTxt(veic, "RNTC");
    // Walks the children for the same reason as the items: there can be several volumes, and fNo
    // would find just one.
    for (xml_node filho = transp.first_child(); filho; filho = filho.next_sibling()) {
        if (!chamado(filho, "vol")) continue;
        TXmlNFeVol v;
        v.qVol = fInt(filho, "qVol");
        v.esp = fTxt(filho, "esp");
        v.marca = fTxt(filho, "marca");
        v.nVol = fTxt(filho, "nVol");
        v.pesoL = fNum(filho, "pesoL");
        v.pesoB = fNum(filho, "pesoB");
        nfe.Transp.Vol.append(v);
    }

    nfe.InfAdic.infAdFisco = fTxt(inf, "infAdic/infAdFisco");
    nfe.InfAdic.infCpl = fTxt(inf, "infAdic/infCpl");
}

void pLerProtocolo(const xml_node& prot, TXmlNFeProc& p) {
    const xml_node inf = fNo(prot, "infProt");
    // Without infProt the target keeps its initial values.
    if (!inf) return;
    p.tpAmb = fTxt(inf, "tpAmb");
    p.verAplic = fTxt(inf, "verAplic");
    p.chNFe = fTxt(inf, "chNFe");
    p.dhRecbto = fXmlData(fTxt(inf, "dhRecbto"));
    p.nProt = fTxt(inf, "nProt");
    p.digVal = fTxt(inf, "digVal");
    p.cStat = fInt(inf, "cStat");
    p.xMotivo = fTxt(inf, "xMotivo");
}

// The text is written again from the parsed tree, with no indentation or line breaks added, so it
// need not match the file byte for byte.
QString xmlDoNo(const xml_node& no) {
    std::ostringstream out;
    no.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

// Digits only, so "20a4" is not a year.
int digitos(const QString& t, qsizetype inicio, qsizetype n) {
    int v = 0;
    for (qsizetype i = inicio; i < inicio + n; ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

}  // namespace

// Takes the parts from fixed positions and does not look at the characters between them. An offset
// at the end is ignored and not converted: a time part of "T14:30:00-03:00" gives 14:30:00.
QDateTime fXmlData(const QString& texto) {
    const QString t = TrimBrancos(texto);
    if (t.size() < 10) return {};
    const QDate data(digitos(t, 0, 4), digitos(t, 5, 2), digitos(t, 8, 2));
    // The year needs its own test: "20a4" gives -1, which QDate accepts as a year before the
    // common era. A month or day of -1 already makes the date invalid.
    if (!data.isValid() || data.year() < 1) return {};
    // 19 characters are the date (10), the separator (1) and the time (8). A shorter text or an
    // invalid time does not spoil the date, which is then returned with midnight.
    if (t.size() >= 19 && (t.at(10) == QLatin1Char('T') || t.at(10) == QLatin1Char(' '))) {
        const QTime hora(digitos(t, 11, 2), digitos(t, 14, 2), digitos(t, 17, 2));
        if (hora.isValid()) return QDateTime(data, hora);
    }
    return QDateTime(data, QTime(0, 0));
}

QTime fXmlHora(const QString& texto) {
    const QString t = TrimBrancos(texto);
    // Eight characters are "hh:mm:ss"; the check keeps the fixed positions below within the text.
    if (t.size() < 8) return {};
    const QTime hora(digitos(t, 0, 2), digitos(t, 3, 2), digitos(t, 6, 2));
    return hora.isValid() ? hora : QTime();
}

void TXmlNotasFiscais::LoadFromFile(const QString& arquivo) {
    const QFileInfo info(arquivo);
    if (arquivo.isEmpty() || !info.exists())
        throw ENFeXML(QStringLiteral("Arquivo nao encontrado: ") + arquivo);
    // Checked before the file is opened, so an oversized file is refused without being read.
    if (info.size() > kTamanhoMaximo)
        throw ENFeXML(QStringLiteral("O arquivo é grande demais para ser uma NF-e (%1 MB): %2")
                          .arg(info.size() / (1024 * 1024))
                          .arg(arquivo));
    QFile f(arquivo);
    // A directory passes the existence test above, so it is turned away here.
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        throw ENFeXML(QStringLiteral("Não foi possível ler o arquivo: ") + arquivo);
    // The file can change between the size check and the read. Asking for one byte more than the
    // maximum caps the memory used and still shows that the file is too large.
    const QByteArray xml = f.read(kTamanhoMaximo + 1);
    if (xml.size() > kTamanhoMaximo)
        throw ENFeXML(QStringLiteral("O arquivo é grande demais para ser uma NF-e: ") + arquivo);
    LoadFromBytes(xml, arquivo);
}

// The name in arquivo is used only in error messages. Invoices are appended one by one, so if a
// later one throws, those before it stay in the list.
void TXmlNotasFiscais::LoadFromBytes(const QByteArray& xml, const QString& arquivo) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r =
        doc.load_buffer(xml.constData(), static_cast<std::size_t>(xml.size()));
    if (!r)
        throw ENFeXML(QStringLiteral("O arquivo não é um XML válido: %1\n%2 (posição %3)")
                          .arg(arquivo, QString::fromUtf8(r.description()))
                          .arg(r.offset));
    // The nodes collected below are only handles into doc, which must outlive them; the invoice
    // keeps texts and numbers, not nodes.
    const xml_node raiz = doc.document_element();
    const std::vector<xml_node> notas = pColetaNos(raiz, "NFe");
    // Protocols are searched from the root because a protNFe stands beside its NFe and not inside
    // it.
    const std::vector<xml_node> protocolos = pColetaNos(raiz, "protNFe");
    if (notas.empty()) throw ENFeXML(QStringLiteral("O arquivo nao contem uma NF-e: ") + arquivo);

    for (const xml_node& noNFe : notas) {
        TXmlNotaFiscal nota;
        pLerNFe(noNFe, nota.NFe);
        nota.XMLNFe = xmlDoNo(noNFe);
        bool achou = false;
        for (const xml_node& prot : protocolos) {
            const QString chave = fTxt(prot, "infProt/chNFe");
            // The Id holds the access key after the letters "NFe", so the key is searched for
            // within it. An empty key must be ruled out first, because every text contains the
            // empty text.
            if (!chave.isEmpty() && nota.NFe.infNFe.ID.contains(chave)) {
                pLerProtocolo(prot, nota.NFe.procNFe);
                achou = true;
                break;
            }
        }
        // Without a matching key, a protocol is taken only when the file has exactly one invoice
        // and one protocol. With more of either, the choice would be a guess, and procNFe keeps
        // its initial values.
        if (!achou && notas.size() == 1 && protocolos.size() == 1)
            pLerProtocolo(protocolos.front(), nota.NFe.procNFe);
        append(nota);
    }
}

}  // namespace zefra
