#pragma once

// Records of the commission report's services for one test: sellers, sales
// orders with their items, customers, receivables with their payments (as the
// title search answers them, and as the receivable service changes them) and
// projects, written in the ERP's reply shape and handed to the simulator.

#include <QByteArray>
#include <QString>
#include <vector>

namespace zefra::erpsim {

class SoapSimulator;

struct SimSeller {
    qint64 codigo;
    QString nome;
};

struct SimItem {
    QString codigo;         // produto.codigo
    QString valorUnitario;  // as the ERP writes it: "20.00"
    QString quantidade = QStringLiteral("1");
};

struct SimOrder {
    qint64 codigoPedido;
    QString numero;  // cabecalho.numero_pedido as sent, zero-padded
    qint64 cliente;
    qint64 vendedor;
    QString dInc;  // dd/mm/yyyy
    QString dFat;  // empty: not billed
    std::vector<SimItem> itens;
};

struct SimPayment {
    QString data;  // dDtLanc, dd/mm/yyyy
    QString valor;
};

struct SimTitle {
    qint64 codigo;  // nCodTitulo, the receivable's codigo_lancamento_omie
    QString numOS;  // cNumOS: the order number behind it
    qint64 cliente;
    QString valor;  // nValorTitulo
    std::vector<SimPayment> pagamentos;
};

struct SimCustomer {
    qint64 codigo;
    QString razaoSocial;
};

struct SimProject {
    qint64 codigo;
    QString nome;
    bool inativo = false;
};

struct CommissionRecords {
    std::vector<SimSeller> vendedores;
    std::vector<SimOrder> pedidos;
    std::vector<SimCustomer> clientes;
    std::vector<SimTitle> titulos;
    std::vector<SimProject> projetos;

    // Replaces the records of the five services in the simulator.
    void apply(SoapSimulator& sim) const;

    QByteArray sellersXml() const;
    QByteArray ordersXml() const;
    QByteArray customersXml() const;
    QByteArray titlesXml() const;
    QByteArray receivablesXml() const;
    QByteArray projectsXml() const;
};

}  // namespace zefra::erpsim
