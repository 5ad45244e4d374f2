#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <stdexcept>

#include "platform/error/EZefra.h"
#include "platform/regional/Currency.h"

namespace zefra {

// Reads Brazilian electronic invoice files (NF-e 4.00, and the older dEmi,
// dSaiEnt and hSaiEnt elements) into plain objects, for the labels of an
// invoice's items. Reads only what the label app needs; checks no signature
// and validates against no schema. Text fields are empty and numbers 0 when
// their element is missing; dates that are missing or do not parse are null.

// A failure to read an NF-e file, with a text for the user.
class ENFeXML : public EZefra {
public:
    using EZefra::EZefra;
    QString texto() const { return text(); }
};

struct TXmlNFeInfNFe {
    QString ID;  // "NFe" followed by the 44-digit access key
    QString Versao;
};

struct TXmlNFeIde {
    int cUF = 0, cNF = 0, modelo = 0, serie = 0, nNF = 0, cMunFG = 0, cDV = 0;
    QString natOp, indPag, tpNF, idDest, tpImp, tpEmis, tpAmb, finNFe, indFinal, indPres, procEmi,
        verProc, xJust;
    QDateTime dEmi;     // dhEmi, or dEmi in older layouts
    QDateTime dSaiEnt;  // date (and time) of departure or entry
    QTime hSaiEnt;      // its time of day
    QDateTime dhCont;
};

struct TXmlNFeEndereco {
    QString xLgr, nro, xCpl, xBairro, xMun, UF, xPais, fone;
    int cMun = 0;
    int CEP = 0;  // as an integer: a leading zero is lost
    int cPais = 0;
};

struct TXmlNFeEmit {
    QString CNPJCPF;  // CNPJ, or CPF when CNPJ is empty
    QString xNome, xFant, IE, IEST, IM, CRT;
    TXmlNFeEndereco EnderEmit;
};

struct TXmlNFeDest {
    QString CNPJCPF, idEstrangeiro, xNome, indIEDest, IE, ISUF, email;
    TXmlNFeEndereco EnderDest;
};

struct TXmlNFeRastro {
    QString nLote, cAgreg;
    double qLote = 0;
    QDate dFab, dVal;
};

struct TXmlNFeMed {
    QString cProdANVISA, xMotivoIsencao, nLote;
    double qLote = 0, vPMC = 0;
    QDate dFab, dVal;
};

struct TXmlNFeProd {
    int nItem = 0;  // attribute of det; its position from 1 when missing or not a number
    QString cProd, cEAN, xProd, NCM, CEST, CFOP, uCom, cEANTrib, uTrib, xPed, nItemPed;
    double qCom = 0, vUnCom = 0, vProd = 0, qTrib = 0, vUnTrib = 0, vFrete = 0, vSeg = 0, vDesc = 0,
           vOutro = 0;
    QList<TXmlNFeRastro> rastro;
    QList<TXmlNFeMed> med;
};

struct TXmlNFeDet {
    TXmlNFeProd Prod;
    QString infAdProd;
};

struct TXmlNFeICMSTot {
    Currency vBC, vICMS, vICMSDeson, vFCP, vBCST, vST, vFCPST, vProd, vFrete, vSeg, vDesc, vII,
        vIPI, vPIS, vCOFINS, vOutro, vNF, vTotTrib;
};

struct TXmlNFeTotal {
    TXmlNFeICMSTot ICMSTot;
};

struct TXmlNFeTransporta {
    QString CNPJCPF, xNome, IE, xEnder, xMun, UF;
};

struct TXmlNFeVeicTransp {
    QString placa, UF, RNTC;
};

struct TXmlNFeVol {
    int qVol = 0;
    QString esp, marca, nVol;
    double pesoL = 0, pesoB = 0;
};

struct TXmlNFeTransp {
    QString modFrete;
    TXmlNFeTransporta Transporta;
    TXmlNFeVeicTransp veicTransp;
    QList<TXmlNFeVol> Vol;
};

struct TXmlNFeInfAdic {
    QString infAdFisco, infCpl;
};

// The authorisation protocol (infProt of protNFe).
struct TXmlNFeProc {
    QString tpAmb, verAplic, chNFe, nProt, digVal, xMotivo;
    int cStat = 0;
    QDateTime dhRecbto;
};

struct TXmlNFe {
    TXmlNFeInfNFe infNFe;
    TXmlNFeIde Ide;
    TXmlNFeEmit Emit;
    TXmlNFeDest Dest;
    QList<TXmlNFeDet> Det;
    TXmlNFeTotal Total;
    TXmlNFeTransp Transp;
    TXmlNFeInfAdic InfAdic;
    TXmlNFeProc procNFe;
};

struct TXmlNotaFiscal {
    TXmlNFe NFe;
    QString XMLNFe;  // the XML text of the NFe element
};

// Every NF-e of one or more files, in file order.
class TXmlNotasFiscais : public QList<TXmlNotaFiscal> {
public:
    // Files larger than this are refused before they are read into memory.
    static constexpr qint64 kTamanhoMaximo = 64LL * 1024 * 1024;

    // Appends one note per NFe element of the file, each with the protocol
    // whose key it carries. Throws ENFeXML for a missing file, a file that is
    // not XML, not an NF-e or too large, or an NFe without infNFe (the notes
    // appended before it stay).
    void LoadFromFile(const QString& arquivo);
    // The same for a document already in memory; the name is used in messages.
    void LoadFromBytes(const QByteArray& xml, const QString& arquivo);
};

// The label app shows the codes as they stand in the file.
inline QString TpAmbToStr(const QString& codigo) {
    return codigo;
}
inline QString IndpagToStr(const QString& codigo) {
    return codigo;
}
inline QString tpNFToStr(const QString& codigo) {
    return codigo;
}
inline QString FinNFeToStr(const QString& codigo) {
    return codigo;
}
inline QString TpImpToStr(const QString& codigo) {
    return codigo;
}
inline QString TpEmisToStr(const QString& codigo) {
    return codigo;
}
inline QString procEmiToStr(const QString& codigo) {
    return codigo;
}

// Date-time of an XML text: "yyyy-mm-dd" with an optional "Thh:mm:ss" (or a
// blank for the T); anything after character 19 (fractions, zone offsets) is
// ignored, times are taken as written. Null when it does not parse.
QDateTime fXmlData(const QString& texto);
// Time of day of "hh:mm:ss"; null when it does not parse.
QTime fXmlHora(const QString& texto);

}  // namespace zefra
