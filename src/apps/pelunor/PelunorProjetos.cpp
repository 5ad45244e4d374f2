/*
 * Collects the projects page by page into fixed-width text items, so that one list entry carries
 * both the name shown and the code needed later. Request errors go to `falhas` instead of being
 * thrown, and the list then holds what could be read.
 */
#include "apps/pelunor/PelunorProjetos.h"

#include <exception>

#include "erp/soap/registers/SOAPProjetos.h"
#include "erp/soap/registers/UFuncoesSOAP.h"

namespace zefra {

QString fTextoAguardeProjetos() {
    return QStringLiteral(
        "\nAguarde ... Lendo Projetos ...\nNÃO utilize o terminal enquanto esta rotina está em "
        "execução ...");
}

QStringList fLerProjetos(const std::function<void(const QString&)>& aguarde, QStringList& falhas) {
    using namespace SOAPProjetos;
    QStringList itens;
    const QString texto = fTextoAguardeProjetos();
    if (aguarde) aguarde(texto);
    qint64 paginas = 1;
    // The total is known only from the first answer, so a failed page 1 ends the reading, while a
    // later failed page costs just its own projects.
    for (qint64 pagina = 1; pagina <= paginas && pagina < 1000000; ++pagina) {
        projListarRequest pedido;
        pedido.Setpagina(pagina);
        pedido.Setregistros_por_pagina(50);
        pedido.Setapenas_importado_api(QStringLiteral("N"));
        std::unique_ptr<projListarResponse> resposta;
        try {
            const auto transporte =
                fNovoTransporteSOAP<SOAPProjetos::APP_KEY, SOAPProjetos::APP_SECRET>(0);
            resposta =
                GetProjetosCadastroSoap(false, QString(), transporte)->ListarProjetos(pedido);
        } catch (const soap::ESOAPFault& e) {
            if (!fSemRegistros(e)) falhas << e.text();
            continue;
        } catch (const std::exception& e) {
            falhas << QString::fromUtf8(e.what());
            continue;
        }
        if (pagina == 1) paginas = resposta->total_de_paginas();
        if (aguarde)
            aguarde(texto + QStringLiteral("\n\nLendo lote %1 de %2").arg(pagina).arg(paginas));
        // Long names are cut as well as short ones filled, because the code must start at index
        // 100, where labCarregarClick looks for it.
        for (const cadastro& projeto : resposta->cadastro())
            if (projeto.inativo() != QLatin1String("S"))
                itens << projeto.nome().leftJustified(100, QLatin1Char(' '), true) +
                             QString::number(projeto.codigo());
    }
    return itens;
}

}  // namespace zefra
