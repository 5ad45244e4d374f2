#pragma once

// What the passes of one IMS export share: the choices of the window, the
// company data, the log, the line buffers and the files' names and writing.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "apps/ims/IMSRegistro.h"
#include "erp/json/ListaNomeValor.h"
#include "platform/error/EZefra.h"

namespace zefra {

// The window's choices for one run.
struct TParametrosIMS {
    QString codIMS;  // eCodIMS as typed
    QString flag;    // eFlag: the company flag written for private persons
    QDate dataIni;
    QDate dataFim;
    QString pasta;  // the output folder
};

// An ERP request that failed (not the ERP's "no records" answer); the text
// says what was asked and what the ERP or the connection answered.
class EFalhaERPIMS : public EZefra {
public:
    using EZefra::EZefra;
};

class TContextoIMS {
public:
    // Adds one line to the log (the window repaints in it).
    using Log = std::function<void(const QString& linha)>;

    // The company's legal name and tax number live outside the context (the
    // module keeps them from run to run); the context writes through the
    // references, which must outlive it.
    TContextoIMS(QString& empRazao, QString& empCNPJ, Log log);

    TParametrosIMS parametros;
    QString& sEmpRazao;  // 30 characters
    QString& sEmpCNPJ;   // 14 characters
    // The company's register data, by the names of the company record.
    ListaNomeValor TEmpresa;
    // The lines of the B and S files and of the C, P or V file being built.
    QStringList mBlocoB;
    QStringList mBlocoS;
    QStringList mCorpo;

    // One log line: prefix, " - ", text; a blank text gives a line of one blank.
    void pMessage(const QString& prefixo, const QString& texto);
    // Empties the three line buffers.
    void pCriaMemo();
    // Puts a new transport into objHTTPRIO for the next request: the account's
    // key and secret in the company binding's headers, 240-second time-outs.
    void InserirChave();

    // The IMS code as its field of four digits.
    QString codigoIMS() const;
    // Today's date text, from the clock.
    QString hoje() const;
    // A day's file: its name, and its full path in the output folder.
    QString fNomeArquivo(QChar letra, const QString& dia) const;
    QString fCaminhoArquivo(QChar letra, const QString& dia) const;
    // The path as the log shows it.
    QString fCaminhoLog(QChar letra, const QString& dia) const;
    // Writes the B ("B") or S ("S") file of the day from its buffer, then logs
    // it; any other letter writes nothing. Throws EArquivoIMS.
    void pSalvaArquivo(QChar letra, const QString& dia);
    // Writes a buffer into the day's file of that letter; throws EArquivoIMS.
    void pGravar(QChar letra, const QString& dia, const QStringList& linhas);

    // Reports a number too long for its field in record `registro` (from 1)
    // of the day's file `letra`.
    TRegistroIMS::Estouro estouro(QChar letra, const QString& dia, qsizetype registro);

private:
    Log log_;
};

}  // namespace zefra
