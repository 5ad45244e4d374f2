/*
 * Holds what the passes of one run share: the choices, the company data, the line buffers and the
 * log. pSalvaArquivo picks a buffer by the file's letter and hands it to pGravar, which writes it
 * to the path built from the folder, the letter, the IMS code and the day. Names are worked out
 * from parametros at each call, so the choices must be set before a file is named or written.
 */
#include "apps/ims/IMSContexto.h"

#include <QDir>

#include "apps/ims/IMSArquivo.h"
#include "apps/ims/IMSCampos.h"
#include "core/UFuncoesTexto.h"
#include "erp/SoapTransporte.h"
#include "erp/soap/registers/SOAPEmpresa.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/clock/Clock.h"

namespace zefra {

namespace {
// In milliseconds: 240000 / 1000 = 240 seconds.
constexpr int kTempoLimiteMs = 240000;
}

TContextoIMS::TContextoIMS(QString& empRazao, QString& empCNPJ, Log log)
    : sEmpRazao(empRazao), sEmpCNPJ(empCNPJ), log_(std::move(log)) {}

void TContextoIMS::pMessage(const QString& prefixo, const QString& texto) {
    // The prefix is dropped along with a blank text, so a separator line shows no date.
    const QString linha =
        Empty(texto) ? QStringLiteral(" ") : prefixo + QStringLiteral(" - ") + texto;
    // Calling an empty std::function throws; with this test a context without a log stays silent.
    if (log_) log_(linha);
}

// parametros and TEmpresa are left alone, so emptying the buffers does not lose the company data.
void TContextoIMS::pCriaMemo() {
    mBlocoB.clear();
    mBlocoS.clear();
    mCorpo.clear();
}

void TContextoIMS::InserirChave() {
    // Every request of the export carries the company binding's headers,
    // whatever service it goes to.
    objHTTPRIO = fNovoTransporteSOAP<SOAPEmpresa::APP_KEY, SOAPEmpresa::APP_SECRET>(kTempoLimiteMs);
}

QString TContextoIMS::codigoIMS() const {
    return fFormatar(4, QStringLiteral("I"), parametros.codIMS);
}

QString TContextoIMS::hoje() const {
    return fDataTexto(appClock().now().date());
}

QString TContextoIMS::fNomeArquivo(QChar letra, const QString& dia) const {
    return fNomeArquivoIMS(letra, codigoIMS(), dia);
}

QString TContextoIMS::fCaminhoArquivo(QChar letra, const QString& dia) const {
    return QDir(parametros.pasta).filePath(fNomeArquivo(letra, dia));
}

QString TContextoIMS::fCaminhoLog(QChar letra, const QString& dia) const {
    return QDir::toNativeSeparators(fCaminhoArquivo(letra, dia));
}

void TContextoIMS::pGravar(QChar letra, const QString& dia, const QStringList& linhas) {
    pGravarArquivoIMS(fCaminhoArquivo(letra, dia), linhas);
}

void TContextoIMS::pSalvaArquivo(QChar letra, const QString& dia) {
    // mCorpo is not reachable from here; a file built in it is written through pGravar.
    if (letra == QLatin1Char('B'))
        pGravar(letra, dia, mBlocoB);
    else if (letra == QLatin1Char('S'))
        pGravar(letra, dia, mBlocoS);
    else
        return;
    // Logged after the write, so a file that fails with an exception gets no such line.
    pMessage(dia, QStringLiteral("- Criando arquivo ") + fCaminhoLog(letra, dia));
}

TRegistroIMS::Estouro TContextoIMS::estouro(QChar letra, const QString& dia, qsizetype registro) {
    // The callback keeps the context's address and copies of the rest, so the context must outlive
    // any record that holds it.
    return [this, letra, dia, registro](const QString& valor, int largura) {
        // The nines are rebuilt from the width to show what the record holds: width 5 gives 99999.
        pMessage(dia, QStringLiteral("- Valor maior que o campo no arquivo %1, registro %2: %3 "
                                     "(gravado como %4)")
                          .arg(fNomeArquivo(letra, dia))
                          .arg(registro)
                          .arg(valor, QString(largura, QLatin1Char('9'))));
    };
}

}  // namespace zefra
