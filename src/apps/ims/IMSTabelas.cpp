/*
 * Collects the day's customers, products and sales lines in three tables and completes them
 * afterwards. The pLinha methods add rows, passing over customers and products that are already
 * there. The completion methods then walk ArqC or ArqP and carry the new codes into the matching
 * rows of ArqV. That match uses the ERP ids, because the codes themselves are what gets replaced.
 * Completion therefore belongs after the last row of the day, and esvaziar before the rows of the
 * next.
 */
#include "apps/ims/IMSTabelas.h"

#include <tuple>
#include <vector>

#include "apps/ims/IMSCampos.h"
#include "core/UFuncoesTexto.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// Digits of a text with zeros on the left up to `width` (never cut).
QString digitos(const QString& text, int width) {
    // With width 8, "12345-67" becomes "01234567". A text without digits becomes all zeros, which
    // is how pCompletarClientes finds a customer without a tax number.
    return OnlyDigit(text).rightJustified(width, QLatin1Char('0'));
}

// The blank goes in even when a part is empty, so two empty texts give one blank.
QString juntar(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + b;
}

// A registration date of the ERP into a date field: empty clears it.
void pData(TField& field, const QString& text) {
    if (text.trimmed().isEmpty()) {
        field.Clear();
        return;
    }
    const QDate date = fDataDeTexto(text);
    // Thrown before the field is touched; the callers cancel the row they were filling and pass
    // the exception on.
    if (!date.isValid())
        throw EConvertError(
            QStringLiteral("A data de cadastro \"%1\" recebida do ERP não é uma data válida.")
                .arg(text));
    field.setAsDate(date);
}

// A person is told from a company by the tax number as registered: a CPF
// has 11 digits, a CNPJ 14 (one that begins with zeros is still a company).
bool pessoaFisica(const QString& cnpjOriginal) {
    const qsizetype n = OnlyDigit(cnpjOriginal).size();
    // 11 digits give true and 14 give false. No digits also give false, which keeps a customer who
    // has just taken the company's data from being made anonymous.
    return n > 0 && n <= 11;
}

// Codes that differ only in upper and lower case count as the same row.
const TLocateOptions kSemCaixa = loCaseInsensitive;

}  // namespace

TTabelasIMS::TTabelasIMS() {
    // The tax number is held twice: cnpj padded to 14 digits, cnpj_original with just the digits
    // registered.
    criar(ArqC, {{"cod_cliente", ftString, 50},
                 {"cnpj", ftString, 50},
                 {"flagdoc", ftString, 1},
                 {"fantasia", ftString, 50},
                 {"razao", ftString, 100},
                 {"endereco", ftString, 100},
                 {"complemento", ftString, 100},
                 {"cep", ftString, 20},
                 {"cidade", ftString, 100},
                 {"estado", ftString, 2},
                 {"telefone", ftString, 20},
                 {"fax", ftString, 20},
                 {"datacad", ftDate, 0},
                 {"email", ftString, 100},
                 {"url", ftString, 100},
                 {"cnpj_original", ftString, 20},
                 {"codigo_omie", ftString, 50}});
    criar(ArqP, {{"codproduto", ftString, 100},
                 {"codprodutoomie", ftString, 100},
                 {"codean", ftString, 20},
                 {"flagean", ftString, 1},
                 {"descricao", ftString, 200},
                 {"fabricante", ftString, 100},
                 {"precofabrica", ftCurrency, 0},
                 {"tipoproduto", ftString, 100},
                 {"classificacao", ftString, 20},
                 {"datacad", ftDate, 0}});
    // pLinhaVenda fills this table by position, so a change in the order of these columns must be
    // made there too.
    criar(ArqV, {{"codigocliente", ftString, 100},
                 {"codigoproduto", ftString, 100},
                 {"codigoprodutoOmie", ftString, 50},
                 {"flagvenda", ftString, 1},
                 {"quantidade", ftCurrency, 0},
                 {"codigoclienteomie", ftString, 50}});
}

void TTabelasIMS::criar(TClientDataSet& table,
                        const std::vector<std::tuple<const char*, TFieldType, int>>& fields) {
    for (const auto& [name, type, size] : fields)
        table.FieldDefs().Add(QString::fromLatin1(name), type, size);
    // The table is built from the definitions added above, so they must all be in place first.
    table.CreateDataSet();
}

// Removes the rows only; the columns stay, so the tables can be filled again at once.
void TTabelasIMS::esvaziar() {
    ArqC.EmptyDataSet();
    ArqP.EmptyDataSet();
    ArqV.EmptyDataSet();
}

void TTabelasIMS::pLinhaCliente(const ListaNomeValor& cliente, const QString& codigoOmie) {
    auto v = [&](const char* name) { return cliente.value(QString::fromLatin1(name)); };
    const QString codigo = v("codigo_cliente_omie");
    // The first record of a customer stands: a later document with the same code changes nothing
    // in the row, codigo_omie included.
    if (ArqC.Locate(QStringLiteral("cod_cliente"), codigo, kSemCaixa)) return;
    auto f = [&](const char* name) -> TField& {
        return ArqC.FieldByName(QString::fromLatin1(name));
    };
    ArqC.Append();
    try {
        f("codigo_omie").setAsString(codigoOmie);
        f("cod_cliente").setAsString(codigo);
        // Kept without padding because pessoaFisica counts these digits. An 11-digit number stays
        // at 11 here, while cnpj below gets three zeros in front.
        f("cnpj_original").setAsString(OnlyDigit(v("cnpj_cpf")));
        f("cnpj").setAsString(digitos(v("cnpj_cpf"), 14));
        f("flagdoc").setAsString(QStringLiteral("1"));
        f("fantasia").setAsString(v("nome_fantasia"));
        f("razao").setAsString(v("razao_social"));
        f("endereco").setAsString(juntar(v("endereco"), v("endereco_numero")));
        f("complemento").setAsString(v("complemento"));
        f("cep").setAsString(digitos(v("cep"), 8));
        f("cidade").setAsString(v("cidade"));
        f("estado").setAsString(v("estado"));
        f("telefone").setAsString(juntar(v("telefone1_ddd"), v("telefone1_numero")));
        f("fax").setAsString(QString());
        pData(f("datacad"), v("data_inc"));
        f("email").setAsString(v("email"));
        f("url").setAsString(QString());
        ArqC.Post();
    } catch (...) {
        // Drops the half-filled row, so the table is not left in the middle of an insertion when
        // the exception goes on.
        ArqC.Cancel();
        throw;
    }
}

void TTabelasIMS::pLinhaProduto(const QString& codprodutoomie, const QString& codproduto,
                                const QString& codean, const QString& descricao, Currency preco,
                                const QString& classificacao, const QString& datacad) {
    // Looked up by the ERP id, not by codproduto, which pCompletarProdutos replaces later.
    if (ArqP.Locate(QStringLiteral("codprodutoomie"), codprodutoomie, kSemCaixa)) return;
    auto f = [&](const char* name) -> TField& {
        return ArqP.FieldByName(QString::fromLatin1(name));
    };
    ArqP.Append();
    try {
        f("codproduto").setAsString(codproduto);
        f("codprodutoomie").setAsString(codprodutoomie);
        f("codean").setAsString(codean);
        f("flagean").setAsString(QStringLiteral("1"));
        f("descricao").setAsString(descricao);
        // Stays empty until pCompletarProdutos takes the brand from the product record.
        f("fabricante").setAsString(QString());
        f("precofabrica").setAsCurrency(preco);
        f("tipoproduto").setAsString(QString());
        f("classificacao").setAsString(classificacao);
        pData(f("datacad"), datacad);
        ArqP.Post();
    } catch (...) {
        ArqP.Cancel();
        throw;
    }
}

void TTabelasIMS::pLinhaVenda(const QString& codigoclienteomie, const QString& codigocliente,
                              const QString& codigoproduto, const QString& codigoprodutoOmie,
                              Currency quantidade) {
    // The values follow the column order of ArqV, not the parameter order: codigoclienteomie comes
    // first in the call and last in the row. There is no search for an existing row, so repeated
    // sales of a product each keep their own line.
    ArqV.AppendRecord({FieldValue(codigocliente), FieldValue(codigoproduto),
                       FieldValue(codigoprodutoOmie), FieldValue(QStringLiteral("N")),
                       FieldValue(quantidade), FieldValue(codigoclienteomie)});
}

void TTabelasIMS::pCompletarClientes(const ListaNomeValor& empresa, const QString& flag) {
    auto e = [&](const char* name) { return empresa.value(QString::fromLatin1(name)); };
    auto f = [&](const char* name) -> TField& {
        return ArqC.FieldByName(QString::fromLatin1(name));
    };
    for (ArqC.First(); !ArqC.Eof(); ArqC.Next()) {
        // Each row is opened for editing here, and both paths below post it before the loop moves
        // on.
        ArqC.Edit();
        // Padding again makes an empty field read as 14 zeros too, so both forms of a missing
        // number are caught.
        if (digitos(f("cnpj").AsString(), 14) == QLatin1String("00000000000000")) {
            // Sold without a customer's tax number: the company's own data.
            f("cnpj").setAsString(digitos(e("cnpj"), 14));
            f("flagdoc").setAsString(QStringLiteral("1"));
            // The cuts to 50 and 100 characters here match the sizes of the columns fantasia and
            // razao.
            f("fantasia").setAsString(e("nome_fantasia").left(50));
            f("razao").setAsString(e("razao_social").left(100));
            f("endereco")
                .setAsString(
                    juntar(juntar(e("logradouro"), e("endereco")), e("endereco_numero")).left(100));
            f("complemento").setAsString(e("complemento").left(100));
            f("cep").setAsString(digitos(e("cep"), 8));
            f("telefone").setAsString(juntar(e("telefone1_ddd"), e("telefone1_numero")));
            f("fax").setAsString(QString());
            // LoadSoapEmpresa stores no registration date in the company data, so these rows get a
            // fixed one.
            f("datacad").setAsDate(QDate(2000, 1, 1));
            f("email").setAsString(e("email").left(20));
            f("url").setAsString(e("website").left(20));
        }
        // Tested on cnpj_original, since cnpj is padded and its length no longer tells a person
        // from a company. A number of 11 zeros passes both tests, and this block then overwrites
        // the company data set above.
        if (pessoaFisica(f("cnpj_original").AsString())) {
            // Held in a local because the sales lines below need it after the customer row is
            // posted.
            const QString cep = f("cep").AsString();
            f("cod_cliente").setAsString(cep);
            f("cnpj").setAsString(QString());
            f("flagdoc").setAsString(flag);
            // The postal code, city and state are not in this list and stay in the row.
            for (const char* name : {"fantasia", "razao", "endereco", "complemento", "telefone",
                                     "fax", "email", "url"})
                f(name).setAsString(QString());
            f("datacad").Clear();
            const QString omie = f("codigo_omie").AsString();
            ArqC.Post();
            TField& cliente = ArqV.FieldByName(QStringLiteral("codigocliente"));
            TField& clienteOmie = ArqV.FieldByName(QStringLiteral("codigoclienteomie"));
            for (ArqV.First(); !ArqV.Eof(); ArqV.Next()) {
                // Matched by the ERP id because the customer code is no longer unique: two persons
                // with the same postal code get the same code, and their sales lines can still be
                // told apart by id.
                if (clienteOmie.AsString() != omie) continue;
                ArqV.Edit();
                cliente.setAsString(cep);
                ArqV.Post();
            }
            // The row is already posted, so the Post below must be skipped; the loop still moves
            // to the next customer.
            continue;
        }
        ArqC.Post();
    }
}

void TTabelasIMS::pCompletarProdutos(const std::function<ListaNomeValor(qint64 id)>& produto) {
    auto f = [&](const char* name) -> TField& {
        return ArqP.FieldByName(QString::fromLatin1(name));
    };
    // The two field objects are fetched once and read the row the table stands on, so they serve
    // the whole scan.
    TField& vendaProduto = ArqV.FieldByName(QStringLiteral("codigoproduto"));
    TField& vendaProdutoOmie = ArqV.FieldByName(QStringLiteral("codigoprodutoOmie"));
    for (ArqP.First(); !ArqP.Eof(); ArqP.Next()) {
        const QString id = f("codprodutoomie").AsString();
        // Called before Edit, so an exception from the lookup leaves no row open for editing. An
        // id text that is no number is looked up as 0.
        const ListaNomeValor p = produto(id.toLongLong());
        auto v = [&](const char* name) { return p.value(QString::fromLatin1(name)); };
        ArqP.Edit();
        try {
            f("codproduto").setAsString(v("codigo"));
            f("codean").setAsString(v("ean"));
            f("classificacao").setAsString(v("ncm"));
            pData(f("datacad"), v("dInc"));
            f("fabricante").setAsString(v("marca"));
            ArqP.Post();
        } catch (...) {
            // Restores this row to what it held before Edit; products completed earlier in the
            // loop keep their new data.
            ArqP.Cancel();
            throw;
        }
        // The product row keeps the code as registered, while its sales lines get the result of
        // fRetString.
        const QString codigo = fRetString(v("codigo"));
        for (ArqV.First(); !ArqV.Eof(); ArqV.Next()) {
            // The record is read once per product and its code spread from here, so several sales
            // of one product cost a single lookup.
            if (vendaProdutoOmie.AsString() != id) continue;
            ArqV.Edit();
            vendaProduto.setAsString(codigo);
            ArqV.Post();
        }
    }
}

}  // namespace zefra
