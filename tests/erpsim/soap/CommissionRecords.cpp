#include "erpsim/soap/CommissionRecords.h"

#include "erpsim/soap/SoapSimulator.h"

namespace zefra::erpsim {

namespace {

QByteArray e(const char* name, const QString& value) {
    return "<" + QByteArray(name) + ">" + value.toHtmlEscaped().toUtf8() + "</" + name + ">";
}
QByteArray e(const char* name, qint64 value) {
    return e(name, QString::number(value));
}

QByteArray array(const char* name, const char* type, const QByteArray& items, int count) {
    return "<" + QByteArray(name) +
           " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns1:" + type + "[" +
           QByteArray::number(count) + "]\">" + items + "</" + name + ">";
}

QByteArray file(const QByteArray& records) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<registros xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
           records + "</registros>";
}

}  // namespace

QByteArray CommissionRecords::sellersXml() const {
    QByteArray out;
    for (const SimSeller& s : vendedores)
        out += "<cadastro>" + e("codigo", s.codigo) + e("nome", s.nome) + e("inativo", "N") +
               e("comissao", "0") + "</cadastro>";
    return file(out);
}

QByteArray CommissionRecords::ordersXml() const {
    QByteArray out;
    for (const SimOrder& o : pedidos) {
        QByteArray items;
        int n = 0;
        for (const SimItem& i : o.itens) {
            ++n;
            items += "<item>" + QByteArray("<ide>") + e("codigo_item", o.codigoPedido * 10 + n) +
                     "</ide><produto>" + e("codigo_produto", 7000 + n) + e("codigo", i.codigo) +
                     e("descricao", "Produto " + i.codigo) + e("quantidade", i.quantidade) +
                     e("valor_unitario", i.valorUnitario) + "</produto><tributavel/></item>";
        }
        out += "<pedido_venda_produto><cabecalho>" + e("codigo_pedido", o.codigoPedido) +
               e("numero_pedido", o.numero) + e("codigo_cliente", o.cliente) + e("etapa", "60") +
               "</cabecalho>" + array("det", "det", items, n) + "<informacoes_adicionais>" +
               e("codigo_categoria", "1.01.01") + e("codVend", o.vendedor) +
               "</informacoes_adicionais><infoCadastro>" + e("dInc", o.dInc) +
               e("hInc", "09:00:00") + e("dFat", o.dFat) +
               e("faturado", o.dFat.isEmpty() ? "N" : "S") +
               "</infoCadastro></pedido_venda_produto>";
    }
    return file(out);
}

QByteArray CommissionRecords::customersXml() const {
    QByteArray out;
    for (const SimCustomer& c : clientes)
        out += "<clientes_cadastro>" + e("codigo_cliente_omie", c.codigo) +
               e("razao_social", c.razaoSocial) + e("nome_fantasia", c.razaoSocial) +
               e("inativo", "N") + "</clientes_cadastro>";
    return file(out);
}

QByteArray CommissionRecords::titlesXml() const {
    QByteArray out;
    for (const SimTitle& t : titulos) {
        QByteArray payments;
        int n = 0;
        for (const SimPayment& p : t.pagamentos) {
            ++n;
            payments += "<item>" + e("nCodLanc", t.codigo * 100 + n) + e("dDtLanc", p.data) +
                        e("nValLanc", p.valor) + e("cNatureza", "R") + "</item>";
        }
        out += "<titulosEncontrados><cabecTitulo>" + e("nCodTitulo", t.codigo) +
               e("cNumTitulo", t.numOS + "/1") + e("nCodCliente", t.cliente) +
               e("cNumOS", t.numOS) + e("cStatus", n ? "RECEBIDO" : "A VENCER") +
               e("nValorTitulo", t.valor) + "</cabecTitulo>" +
               array("lancamentos", "lancamentos", payments, n) + "<resumo>" +
               e("cLiquidado", n ? "S" : "N") + "</resumo></titulosEncontrados>";
    }
    return file(out);
}

QByteArray CommissionRecords::receivablesXml() const {
    QByteArray out;
    for (const SimTitle& t : titulos)
        out += "<conta_receber_cadastro>" + e("codigo_lancamento_omie", t.codigo) +
               e("codigo_cliente_fornecedor", t.cliente) + e("valor_documento", t.valor) +
               "</conta_receber_cadastro>";
    return file(out);
}

QByteArray CommissionRecords::projectsXml() const {
    QByteArray out;
    for (const SimProject& p : projetos)
        out += "<cadastro>" + e("codigo", p.codigo) + e("nome", p.nome) +
               e("inativo", p.inativo ? "S" : "N") + "</cadastro>";
    return file(out);
}

void CommissionRecords::apply(SoapSimulator& sim) const {
    sim.setRecords(QStringLiteral("/api/v1/geral/vendedores/"), QStringLiteral("vendedores.xml"),
                   sellersXml());
    sim.setRecords(QStringLiteral("/api/v1/produtos/pedido/"), QStringLiteral("pedidos.xml"),
                   ordersXml());
    sim.setRecords(QStringLiteral("/api/v1/geral/clientes/"), QStringLiteral("clientes.xml"),
                   customersXml());
    sim.setRecords(QStringLiteral("/api/v1/financas/pesquisartitulos/"),
                   QStringLiteral("titulos.xml"), titlesXml());
    sim.setRecords(QStringLiteral("/api/v1/financas/contareceber/"),
                   QStringLiteral("contareceber.xml"), receivablesXml());
    sim.setRecords(QStringLiteral("/api/v1/geral/projetos/"), QStringLiteral("projetos.xml"),
                   projectsXml());
}

}  // namespace zefra::erpsim
