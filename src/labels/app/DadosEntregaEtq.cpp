// The company, document-header and fixed fields of a print row.
#include <QFileInfo>

#include "core/UDMGlobals.h"
#include "core/UFuncoesAcentos.h"
#include "core/UFuncoesTexto.h"
#include "labels/app/LinhasEtiqueta.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/error/EZefra.h"
#include "platform/regional/Regional.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

// How a box's text is turned into a field value. Texto stores it unchanged, SoDigitos keeps what
// OnlyDigit returns, Cep goes through fCepEmpresa, and Numero converts it to a currency value
// unless it is blank.
enum Regra { Texto, SoDigitos, Numero, Cep };

// Ties a field of the print row to the header box it is filled from. A row that names no rule is
// copied as Texto, and each row added to kCopias also extends the list TCabecalhoEtq::Caixas
// returns.
struct Copia {
    const char* campo;
    const char* caixa;
    Regra regra = Texto;
};

// In the order of copying. The field's size cuts what is too long.
const Copia kCopias[] = {
    {"ENTpedido", "entPEDIDO"},
    {"ENTcontrato", "entCONTRATO"},
    {"EMPcnpj", "eEMPcnpj"},
    {"EMPFantasia", "eEMPFantasia"},
    {"EMPRazao", "eEMPRazao"},
    {"EMPEndereco", "eEMPEndereco"},
    {"EMPbairro", "eEMPBairro"},
    {"EMPCidade", "eEMPCidade"},
    {"EMPTelefone", "eEMPtelefone"},
    {"EMPCEP", "eEMPCep", Cep},
    {"EMPRedeSocial1", "eEMPRede1"},
    {"EMPRedeSocial2", "eEMPRede2"},
    {"EMPInscrEstadual", "eEMPinscr"},
    {"EMPInscrEstadualSub", "eEMPinscrsub"},
    {"ENTnumero", "entDOCUMENTO"},
    {"ENTemissao", "entDATA_EMISSAO"},
    {"ENTsaida", "entSAIDA"},
    {"ENTchave", "entCHAVE_NFE"},
    {"ENTserie", "entSERIE"},
    {"ENTcnpj", "entCNPJ"},
    {"ENTdestinatario", "entDESTINATARIO"},
    {"ENTendereco", "entENDERECO"},
    {"ENTcomplemento", "entCOMPLEMENTO"},
    {"ENTcidade", "entCIDADE"},
    {"ENTbairro", "entBAIRRO"},
    {"ENTcep", "entCEP", SoDigitos},
    {"ENTtransportadora", "entTRANSPORTADORA"},
    {"ENTtranspFantasia", "entTRANSPfantasia"},
    {"ENTplaca", "entPLACA"},
    {"ENTpedido_cliente", "entNUMPEDCLIENTE"},
    {"ENTobs", "entOBS"},
    {"ENTobsinterna", "entOBSinterna"},
    {"ENTvalor_total", "entTOTAL_NFE", Numero},
    {"ENTtpNF", "entTPnf"},
    {"ENTtpAMBIENTE", "entAMBIENTE"},
    {"ENTfantasia", "entFANTASIA"},
    {"ENTtelefonedest", "entTELEFONEDEST"},
    {"ENTclienteobs", "entCLIENTEobs"},
    {"ENTclienteobsdet", "entCLIENTEobsdet"},
    {"ENTtipofrete", "entTIPOFRETE"},
    {"ENTtipovolume", "entTIPOVOLUME"},
    {"ENTcubagem", "entCUBAGEM"},
    {"ENTpesoliquido", "ENTpesoliq"},
    {"ENTpesobruto", "ENTpesobruto"},
    {"ENTprojeto", "entPROJETO"},
    {"ENTvendedor", "entVENDEDOR"},
};

// One copy; a failure leaves that field as it was and the others go on.
template <typename F>
void guardada(F&& copia) {
    // Only EZefra and its descendants are swallowed; other exceptions leave the function and end
    // the filling of the row. When one call writes several fields, those set before the failure
    // keep their new value and those after it are skipped.
    try {
        copia();
    } catch (const EZefra&) {
    }
}

}  // namespace

const QStringList& TCabecalhoEtq::Caixas() {
    // Built once, on the first call. The two names added after the table are boxes that
    // pIncluirDadosEntrega reads outside kCopias.
    static const QStringList caixas = [] {
        QStringList l;
        for (const Copia& c : kCopias) l << QString::fromLatin1(c.caixa);
        l << u"eEMPLogotipo"_s << u"entVOLUMES"_s;
        return l;
    }();
    return caixas;
}

// Passes through an integer, which drops leading zeros, so the result is padded back to eight
// digits before the hyphen goes in: "1310-100" becomes 1310100, then "01310100", then "01310-100".
QString fCepEmpresa(const QString& texto) {
    const QString digitos = OnlyDigit(texto);
    const std::optional<int> numero = TryStrToInt(digitos);
    // Text with no digits, or with more than an int can hold, comes back trimmed but otherwise as
    // typed.
    if (digitos.isEmpty() || !numero) return texto.trimmed();
    const QString oito = StrZero(*numero, 8).left(8);
    return oito.left(5) + u"-"_s + oito.mid(5);
}

// Fills the current record and calls neither Edit, Append nor Post, so the caller has to open the
// record for writing first and post it afterwards.
void pIncluirDadosEntrega(TClientDataSet& print, const TCabecalhoEtq& cabecalho,
                          const TOpcoesEtq& opcoes, const TListasEtq& listas, int numero) {
    for (const Copia& c : kCopias) {
        guardada([&] {
            TField& f = print.FieldByName(QString::fromLatin1(c.campo));
            const QString texto = cabecalho(QString::fromLatin1(c.caixa));
            switch (c.regra) {
                case Texto:
                    f.setAsString(texto);
                    break;
                case SoDigitos:
                    f.setAsString(OnlyDigit(texto));
                    break;
                case Cep:
                    f.setAsString(fCepEmpresa(texto));
                    break;
                case Numero:
                    // A blank box leaves the field untouched instead of writing 0.
                    if (!texto.trimmed().isEmpty()) f.setAsCurrency(StrToCurr(texto.trimmed()));
                    break;
            }
        });
    }
    guardada(
        [&] { print.FieldByName(u"AUXtexto_fixo"_s).setAsString(fDecodeUTF8(opcoes.textoFixo)); });
    guardada([&] {
        TField& logo = print.FieldByName(u"AUXlogotipo"_s);
        // Emptied first, so a blank name or a file that does not exist leaves no earlier path in
        // the field.
        logo.setAsString(QString());
        const QString nome = cabecalho(u"eEMPLogotipo"_s);
        if (!nome.trimmed().isEmpty() && QFileInfo(pubPATH + nome).isFile())
            logo.setAsString(pubPATH + nome);
    });
    guardada([&] {
        // The four lists share one guard: a failure in one also skips those after it.
        print.FieldByName(u"AUX_c1"_s).setAsString(listas.c1.left(2048));
        print.FieldByName(u"AUX_c2"_s).setAsString(listas.c2.left(2048));
        print.FieldByName(u"AUX_c3"_s).setAsString(listas.c3.left(2048));
        print.FieldByName(u"AUX_c4"_s).setAsString(listas.c4.left(2048));
    });
    if (opcoes.volumes == 0 || opcoes.volumes == 4) {
        guardada([&] {
            // With numero 2 and "5" in the box the row gets volume 2 of 5; a blank box counts as
            // 1. The row's own number is stored before the box is converted, so a count that
            // cannot be read does not lose it.
            const QString volumes = cabecalho(u"entVOLUMES"_s).trimmed();
            print.FieldByName(u"ENTvolume_de"_s).setAsInteger(numero);
            print.FieldByName(u"ENTvolume_ate"_s)
                .setAsInteger(volumes.isEmpty() ? 1 : StrToInt(volumes));
        });
    }
}

}  // namespace zefra
