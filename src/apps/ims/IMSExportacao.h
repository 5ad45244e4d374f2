#pragma once

// One IMS export: the checks of the window's choices, then the company data,
// the purchase pass and the sales pass, reported line by line in the log.

#include <QString>
#include <optional>

#include "apps/ims/IMSContexto.h"
#include "apps/ims/IMSTabelas.h"

namespace zefra {

class TExportacaoIMS {
public:
    // The choice that stops a run, with the message to show.
    enum class TCampoIMS { DataIni, CodIMS, Flag, Pasta };
    struct TRecusaIMS {
        TCampoIMS campo;
        QString mensagem;
    };

    // `empRazao` and `empCNPJ` keep the company's name and tax number from
    // run to run and must outlive the export; `log` receives every log line.
    TExportacaoIMS(QString& empRazao, QString& empCNPJ, TContextoIMS::Log log);

    // What stops a run with these choices, in the order the window checks
    // them; nothing when it can go.
    static std::optional<TRecusaIMS> fValidar(const TParametrosIMS& parametros);

    // The run, for choices fValidar accepted. Returns false without doing
    // anything while a run is in progress. An ERP failure is logged (a
    // failed company request ends the run before any file). A file that
    // cannot be written, or a registration date from the ERP that is no
    // date, is logged and ends the run: the EZefra passes to the caller.
    bool bPesquisar(const TParametrosIMS& parametros);
    bool emExecucao() const { return emExecucao_; }

    // Reads the company's data into sEmpRazao, sEmpCNPJ and TEmpresa.
    // Throws EFalhaERPIMS when the ERP gives none.
    void LoadSoapEmpresa();

    TContextoIMS& contexto() { return ctx_; }
    TTabelasIMS& tabelas() { return tabelas_; }

private:
    TContextoIMS ctx_;
    TTabelasIMS tabelas_;
    bool emExecucao_ = false;
};

}  // namespace zefra
