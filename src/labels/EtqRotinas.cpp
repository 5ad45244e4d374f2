/*
 * Lists the stored label layouts and turns one of them into a printable report. Both functions
 * open a TEtqBanco for the duration of one call, read what they need and hand it on: names and ids
 * to the caller's list, or a loaded layout to EtqGeraRelatorio. Exceptions from the store or the
 * report end here as text in the error string.
 */
#include "labels/EtqRotinas.h"

#include <QFileInfo>

#include "labels/EtqRelatorio.h"
#include "platform/report/ReportError.h"

namespace zefra {

int EtqListaLayouts(const QString& arquivo, const QString& biblioteca, TListaEtq* lista,
                    const QString& prefixo, QString* erro) {
    if (erro) erro->clear();
    if (!lista || !QFileInfo(arquivo).isFile()) return 0;
    try {
        const TEtqBanco banco(arquivo, biblioteca);
        // Read into a local list first, so a failure while reading leaves the caller's list as it
        // was.
        TListaEtq layouts;
        banco.ListaLayouts(layouts);
        for (const TLinhaEtq& l : layouts) lista->append(TLinhaEtq{prefixo + l.texto, l.id});
        return int(layouts.size());
    } catch (const EZefra& e) {
        if (erro) *erro = e.text();
    } catch (const std::exception& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
    } catch (...) {
        if (erro) *erro = QStringLiteral("Erro inesperado ao listar os layouts de etiqueta.");
    }
    return 0;
}

bool EtqMontaRelatorio(report::Report* relatorio, report::ReportDataSource* fonte, int id,
                       const QString& arquivo, const QString& biblioteca, QString& erro) {
    erro.clear();
    try {
        TLayoutEtq layout;
        bool existe = false;
        {
            const TEtqBanco banco(arquivo, biblioteca);
            existe = banco.CarregaLayout(id, layout);
        }
        if (!existe) {
            erro = QStringLiteral("Layout de etiqueta não encontrado (id %1).").arg(id);
            return false;
        }
        erro.clear();
        return EtqGeraRelatorio(relatorio, fonte, layout, erro);
    } catch (const EZefra& e) {  // the store or the report
        erro = e.text();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    } catch (...) {
        erro = QStringLiteral("Erro inesperado ao montar o layout de etiqueta.");
    }
    return false;
}

}  // namespace zefra
