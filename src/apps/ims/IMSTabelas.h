#pragma once

// The day's customers, products and sales lines of the IMS export, and
// their completion from the company's and the ERP's registers.

#include <QDate>
#include <QString>
#include <functional>

#include "erp/json/ListaNomeValor.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Currency.h"

namespace zefra {

class TTabelasIMS {
public:
    // Creates the three tables, open and empty.
    TTabelasIMS();

    // The customers (one row per ERP customer code), the products (one row
    // per ERP product id) and the sales lines of the day.
    TClientDataSet ArqC;
    TClientDataSet ArqP;
    TClientDataSet ArqV;

    void esvaziar();

    // Adds the customer of that record unless a row has its code already;
    // `codigoOmie` is the id the document gave. Throws EConvertError for a
    // registration date that is not one.
    void pLinhaCliente(const ListaNomeValor& cliente, const QString& codigoOmie);
    // Adds the product unless a row has that ERP id already (the first sale
    // of the day gives its price). A non-empty registration date that is no
    // date throws EConvertError.
    void pLinhaProduto(const QString& codprodutoomie, const QString& codproduto,
                       const QString& codean, const QString& descricao, Currency preco,
                       const QString& classificacao, const QString& datacad);
    void pLinhaVenda(const QString& codigoclienteomie, const QString& codigocliente,
                     const QString& codigoproduto, const QString& codigoprodutoOmie,
                     Currency quantidade);

    // A customer without tax number takes the company's data (`empresa`, by
    // the company record's names); a private person is made anonymous: the
    // postal code becomes the customer code (also on the sales lines), the
    // typed company `flag` goes in, names and contact data go out.
    void pCompletarClientes(const ListaNomeValor& empresa, const QString& flag);
    // Every product takes its code, EAN, NCM, registration date and brand
    // from its record (`produto` of the ERP id; an empty record empties
    // them), and its sales lines the cleaned code. Exceptions of `produto`
    // pass through.
    void pCompletarProdutos(const std::function<ListaNomeValor(qint64 id)>& produto);

private:
    static void criar(TClientDataSet& table,
                      const std::vector<std::tuple<const char*, TFieldType, int>>& fields);
};

}  // namespace zefra
