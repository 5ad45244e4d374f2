#pragma once

#include <QString>
#include <QStringList>

namespace zefra {

// The edit fields of the packing window the check moves the focus to.
enum class TCampoPacking { Nenhum, eOPERADOR, eNumPedido, eVOL, eQTD, eCODPRO };

// Items of the four Sim/Não boxes of the settings page.
inline constexpr int kItemSim = 0;
inline constexpr int kItemNao = 1;
QStringList fItensSimNao();

// What the packing window shows, as the check keeps it: the window copies
// what the user types into it and shows it again after every action, so the
// check runs the same with or without a window.
struct TTelaPacking {
    // Page control PC: 0 "Conferência", 1 "Configurações", 2 "AUX" (never shown).
    int pagina = 0;

    // Work page.
    QString eOPERADOR;      // operator code (a CPF)
    QString eNOMEOperador;  // the operator's name once checked
    QString eNumPedido;     // sales order number
    QString eVOL = QStringLiteral("1");
    QString eQTD;
    QString eCODPRO;
    bool eQTDHabilitado = true;
    QString eQTDDica;  // hint shown when the quantity may not be typed
    bool pCONFERENCIAHabilitado = false;
    QString labErroItem;  // the red message of the last read
    QString labErroGeral;
    bool labErroGeralVerde = false;  // green "Conferência OK", else red
    bool bConcluirHabilitado = true;
    bool ckEtiqueta = false;          // "Gerar etiquetas ao concluir"
    bool ocultarQuantidades = false;  // blind check: the expected-quantity columns hidden
    QString eCodPedidoOmie;           // AUX page: the ERP id of the loaded order

    // Settings page.
    QString eSenhaADM;
    QStringList cbETAPAPedidoItens;
    int cbETAPAPedido = -1;  // -1: no item selected
    int cbObrigaOperador = -1;
    int cbOpDigitaQtd = -1;
    int cbConfCEGA = -1;
    int cbMostrarKIT = -1;

    // Where the focus went last, and whether that field's text was selected.
    TCampoPacking foco = TCampoPacking::Nenhum;
    bool focoSelecionado = false;

    // The selected stage text; empty when none is selected.
    QString etapaSelecionada() const {
        return cbETAPAPedido >= 0 && cbETAPAPedido < cbETAPAPedidoItens.size()
                   ? cbETAPAPedidoItens.at(cbETAPAPedido)
                   : QString();
    }
};

}  // namespace zefra
